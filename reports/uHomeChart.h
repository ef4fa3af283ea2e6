#pragma once
// The chart widgets of the home page: TFrHomePie, a ratio as a donut of the
// last 30 days with a legend in the slices' colours, and TFrHomeLine, the
// trend curves of the last 30 days with their legend captions and the day
// labels the model's DayTicks fits to the plot's width (again whenever the
// plot changes size).

#include <QList>

#include <QDate>

#include <cstdint>
#include <utility>
#include <vector>

#include "reports/uHomeParent.h"

class QChart;
class QChartView;
class QLabel;
class QPieSeries;
class QSplineSeries;
class QValueAxis;
class QCategoryAxis;

class TFrHomePie : public TFrHomeParent {
  Q_OBJECT
 public:
  explicit TFrHomePie(QWidget* AOwner = nullptr);
  void SetData(const ISuperObject& zData) override;
  std::vector<THomeRead> Requests() const override;
  void Fill(const std::vector<ISuperObject>& zAnswers) override;
  // The seed of the placeholder slices (tests fix it).
  static void SetSeed(uint32_t zSeed);

  QChartView* chtView;
  QPieSeries* Series;

  void Settle() override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool SameAnswersSame() const override { return true; }

 private:
  // The slices in order, coloured by the series palette.
  void SetSlices(const std::vector<std::pair<QString, double>>& zSlices);
};

class TFrHomeLine : public TFrHomeParent {
  Q_OBJECT
 public:
  static constexpr int kSeries = 5;
  explicit TFrHomeLine(QWidget* AOwner = nullptr);
  void SetData(const ISuperObject& zData) override;
  std::vector<THomeRead> Requests() const override;
  // The curves' points, captions and days made where the answers are read.
  TPrepareFn Preparer() const override;
  void Fill(const std::vector<ISuperObject>& zAnswers) override;

  QChartView* chtView;
  QSplineSeries* Series[kSeries];
  QLabel* lblLegend[kSeries];
  QValueAxis* AxisY;
  QCategoryAxis* AxisX;

  void Settle() override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool SameAnswersSame() const override { return true; }

 private:
  // The day labels for the days shown and the plot's width (kept when they
  // do not change).
  void PlaceDayTicks();
  std::vector<QDate> FDays;  // the first curve's days
};
