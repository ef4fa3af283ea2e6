#include "uHomeDayTip.h"

#include <QCalendarWidget>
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
  mthDay->setSelectedDate(TodayDate());
  // a day's two digits are shown whole in a narrow cell, never as dots
  if (auto* days = mthDay->findChild<QTableView*>()) days->setTextElideMode(Qt::ElideNone);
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
  connect(mthDay, &QCalendarWidget::clicked, this, [this] { mthDayChange(); });
  connect(mthDay, &QCalendarWidget::currentPageChanged, this, [this] { MarkDays(); });
  imgEmpty->setPixmap(HomeEmptyPicture());
  mthDayChange();
}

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
  MarkDays();
}

void TFrHomeDayTip::mthDayChange() {
  const QDate d = mthDay->selectedDate();
  lblDay->setText(d.toString("yyyy-MM-dd") + " 事务提醒...");
  zCData = THomeModel::DayRows(FData, d, UserID());
  if (d == TodayDate()) FRtnData = THomeModel::OpenRows(zCData);
  FList->FillData(&zCData);
  imgEmpty->setVisible(zCData.Length() == 0);
  PlaceEmptyPicture(imgEmpty, this, lvList->y() + 24);
}

void TFrHomeDayTip::MarkDays() {
  mthDay->setDateTextFormat(QDate(), QTextCharFormat());  // clears every day's format
  const QDate first(mthDay->yearShown(), mthDay->monthShown(), 1);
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

void TFrHomeDayTip::resizeEvent(QResizeEvent* e) {
  TFrHomeParent::resizeEvent(e);
  const int w = std::max(0, width() - 8);
  const int calH = std::max(0, std::min(220, height() / 2));
  mthDay->setGeometry(4, 30, w, calH);
  lblDay->setGeometry(8, 32 + calH, w, 22);
  lvList->setGeometry(4, 56 + calH, w, std::max(0, height() - 60 - calH));
  PlaceEmptyPicture(imgEmpty, this, lvList->y() + 24);
}
