/*
 * Shows reminders by day. One server answer is kept whole in FData and the display is derived from
 * it: mthDayChange filters it down to the chosen day's rows in zCData, and MarkDays formats the
 * days that have reminders. Choosing a day or turning the month therefore works on the rows
 * already held. The calendar's column widths and digit size follow the resizes of its inner grid,
 * through eventFilter and FitDays.
 */
#include "uHomeDayTip.h"

#include <algorithm>
#include <cmath>

#include <QCalendarWidget>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QLabel>
#include <QTextCharFormat>
#include <QTreeWidget>

#include "core/uColsCrm.h"
#include "platform/BgrColor.h"
#include "reports/uHomeList.h"
#include "shell/uUserMain.h"
#include "ui/uListView.h"

namespace {
// Invalid until SetToday pins a day, and while it is invalid TodayDate reads the clock; the value
// is shared by every calendar in the process.
QDate gToday;
}

void TFrHomeDayTip::SetToday(QDate zToday) { gToday = zToday; }
QDate TFrHomeDayTip::TodayDate() { return gToday.isValid() ? gToday : QDate::currentDate(); }

TFrHomeDayTip::TFrHomeDayTip(QWidget* AOwner)
    : TFrHomeParent(AOwner),
      mthDay(new QCalendarWidget(this)),
      lblDay(new QLabel(this)),
      lvList(new QTreeWidget(this)),
      imgEmpty(new QLabel(this)) {
  AddCaption("日程", 32);
  mthDay->setObjectName("mthDay");
  mthDay->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  mthDay->setLocale(QLocale(QLocale::Chinese, QLocale::China));
  mthDay->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  // Set before the signals are connected, so it runs no handler; the constructor calls
  // mthDayChange itself once the list and the picture exist.
  mthDay->setSelectedDate(TodayDate());
  // a day's two digits are shown whole in a narrow cell, never as dots: the
  // columns share the width evenly and the numbers shrink when even so a
  // cell is too narrow for them
  if (QTableView* days = DaysView()) {
    days->setTextElideMode(Qt::ElideNone);
    days->viewport()->installEventFilter(this);
  }
  lblDay->setObjectName("lblDay");
  lvList->setObjectName("lvList");
  imgEmpty->setObjectName("imgEmpty");
  imgEmpty->setAttribute(Qt::WA_TransparentForMouseEvents);
  FList = new TUListView(lvList, &zCData);
  FList->AddCol(col::nt_Name, "标题", 100);
  FList->AddCol(col::nt_Node, "内容", 160);
  FList->AddCol(col::nt_ToTime, "...", 70, taCenter);
  FList->FillGridHeader();
  FData = ISuperObject::Array();
  zCData = ISuperObject::Array();
  connect(mthDay, &QCalendarWidget::selectionChanged, this, [this] { mthDayChange(); });
  // selectionChanged is silent when the selected day is clicked again; clicked covers that. A new
  // day may run the handler twice, with the same result, since it rebuilds from FData.
  connect(mthDay, &QCalendarWidget::clicked, this, [this] { mthDayChange(); });
  connect(mthDay, &QCalendarWidget::currentPageChanged, this, [this] { MarkDays(); });
  imgEmpty->setPixmap(HomeEmptyPicture());
  mthDayChange();
}

// Deleted in the body, while lvList and zCData, whose addresses it was given, still exist.
TFrHomeDayTip::~TFrHomeDayTip() { delete FList; }

std::string TFrHomeDayTip::UserID() const { return UserMain ? UserMain->U_ID() : std::string(); }

std::vector<THomeRead> TFrHomeDayTip::Requests() const { return {{"ExDayRemind", ISuperObject::Object()}}; }

void TFrHomeDayTip::Fill(const std::vector<ISuperObject>& zAnswers) {
  const ISuperObject a = zAnswers.empty() ? ISuperObject() : zAnswers[0];
  if (a.IsArray()) {  // an invalid answer keeps the previous rows
    THomeModel::PrepareReminders(a);
    FData = a;
  }
  mthDayChange();
  // mthDayChange leaves the marks alone, so new rows need this as well.
  MarkDays();
}

void TFrHomeDayTip::mthDayChange() {
  const QDate d = mthDay->selectedDate();
  lblDay->setText(d.toString("yyyy-MM-dd") + " 事务提醒...");
  zCData = THomeModel::DayRows(FData, d, UserID());
  // The forwarded rows are renewed only while today is selected; looking at another day leaves the
  // last ones in place.
  if (d == TodayDate()) FRtnData = THomeModel::OpenRows(zCData);
  FList->FillData(&zCData);
  imgEmpty->setVisible(zCData.Length() == 0);
  PlaceEmptyPicture(imgEmpty, this, lvList->y() + 24);
}

void TFrHomeDayTip::MarkDays() {
  mthDay->setDateTextFormat(QDate(), QTextCharFormat());  // clears every day's format
  const QDate first(mthDay->yearShown(), mthDay->monthShown(), 1);
  // Covers the days of the neighbouring months that the six-week grid also shows: for March 2024
  // the range is 23 February to 15 April.
  const QDate from = first.addDays(-7), to = first.addMonths(1).addDays(14);
  const QDate today = TodayDate();
  const QColor base = mthDay->palette().color(QPalette::Base);
  for (const QDate& d : THomeModel::MarkedDays(FData, from, to, UserID())) {
    const THomeModel::TDayMark m = THomeModel::DayMark(d, today);
    QTextCharFormat f;
    f.setFontUnderline(true);
    if (m.Bold) f.setFontWeight(QFont::Bold);
    f.setForeground(hsp::BgrToColor(m.FontBgr));
    f.setBackground(hsp::BgrToColor(THomeModel::ReduceBgr(hsp::ColorToBgr(base), m.Reduce)));
    mthDay->setDateTextFormat(d, f);
  }
}

QTableView* TFrHomeDayTip::DaysView() const { return mthDay->findChild<QTableView*>(); }

bool TFrHomeDayTip::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Resize) {
    QTableView* days = DaysView();
    if (days && o == days->viewport()) FitDays();
  }
  return TFrHomeParent::eventFilter(o, e);
}

void TFrHomeDayTip::FitDays() {
  QTableView* days = DaysView();
  if (!days) return;
  QHeaderView* head = days->horizontalHeader();
  const std::vector<int> cols = THomeModel::DayColumns(days->viewport()->width());
  // Sections in stretch mode ignore resizeSection, so the mode has to change first.
  head->setSectionResizeMode(QHeaderView::Fixed);
  for (int c = 0; c < head->count() && c < static_cast<int>(cols.size()); ++c)
    head->resizeSection(c, cols[static_cast<size_t>(c)]);
  // measured in bold: a day with reminders is drawn so
  const QFont base = mthDay->font();
  // QFont::pixelSize is -1 for a font set in points; QFontInfo gives the size really used.
  const int pixels = QFontInfo(base).pixelSize();
  const int margin = 2 * (days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
  const auto widest = [&base](int px) {
    QFont f = base;
    f.setPixelSize(px);
    f.setBold(true);
    const QFontMetricsF fm(f);
    qreal w = 0;
    for (int d = 1; d <= 31; ++d) w = std::max(w, fm.horizontalAdvance(QString::number(d)));
    return static_cast<int>(std::ceil(w));
  };
  const int px = THomeModel::DayFontPixels(*std::min_element(cols.begin(), cols.end()), margin, pixels, widest);
  // Starts from the calendar's font, not from the grid's already shrunk one, so a wider grid gets
  // the full size back.
  QFont f = base;
  if (px != pixels) f.setPixelSize(px);
  if (days->font() != f) days->setFont(f);
}

void TFrHomeDayTip::resizeEvent(QResizeEvent* e) {
  TFrHomeParent::resizeEvent(e);
  const int w = std::max(0, width() - 8);
  // The calendar takes half the height, 220 pixels at most. At a height of 400 it gets 200, the
  // label starts at 232 and the list at 256 with 140 left, ending 4 above the bottom edge.
  const int calH = std::max(0, std::min(220, height() / 2));
  mthDay->setGeometry(4, 30, w, calH);
  lblDay->setGeometry(8, 32 + calH, w, 22);
  lvList->setGeometry(4, 56 + calH, w, std::max(0, height() - 60 - calH));
  PlaceEmptyPicture(imgEmpty, this, lvList->y() + 24);
}
