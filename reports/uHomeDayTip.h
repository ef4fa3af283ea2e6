#pragma once
// TFrHomeDayTip: the reminder calendar "日程": a month calendar whose days
// with reminders are marked, and the list of the chosen day's reminders. It
// forwards today's open reminders to the page for the user ticker.

#include <QDate>

#include "reports/uHomeParent.h"

class QCalendarWidget;
class QLabel;
class QTableView;
class QTreeWidget;
class TUListView;

class TFrHomeDayTip : public TFrHomeParent {
  Q_OBJECT
 public:
  explicit TFrHomeDayTip(QWidget* AOwner = nullptr);
  ~TFrHomeDayTip() override;
  std::vector<THomeRead> Requests() const override;
  void Fill(const std::vector<ISuperObject>& zAnswers) override;
  // The calendar's date changed (also on every click).
  void mthDayChange();
  // Today, for tests that pin the day.
  static void SetToday(QDate zToday);
  static QDate TodayDate();

  QCalendarWidget* mthDay;
  QLabel* lblDay;
  QTreeWidget* lvList;
  QLabel* imgEmpty;
  const ISuperObject& DayData() const { return zCData; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MarkDays();
  // The day grid of the calendar, and the sizing of its columns and numbers.
  QTableView* DaysView() const;
  void FitDays();
  std::string UserID() const;
  TUListView* FList;
  ISuperObject zCData;
};
