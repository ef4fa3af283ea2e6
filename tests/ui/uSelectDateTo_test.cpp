// The date-range picker: ranges read from texts (swapped dates, a single
// date, blanks around ">", empty parts), the presets on a fixed day, and the
// picker driven as the drop-down of a pop-up box: F4 from its date edit,
// "确定" writing one date or a range, "清除".
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/CaptionedControls.h"
#include "support/GuiTest.h"
#include "ui/uSelectDateTo.h"

namespace {

std::string D(TDateTime d) { return TFun::DateToStrA(d); }
TDateTime Day(const char* s) { return TFun::StrToDateA(s); }

}  // namespace

TEST(TFSelectDateTo, RangeOfAText) {
  const TDateTime today = Day("2026-05-14");
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* written;  // DateTo of the range
  } cases[] = {
      {"2026-03-10 > 2026-03-01", "2026-03-01", "2026-03-10", "2026-03-01 > 2026-03-10"},  // swapped
      {"2026-03-05", "2026-03-05", "2026-03-05", "2026-03-05"},                             // one date
      {"2026-03-05 > 2026-03-05", "2026-03-05", "2026-03-05", "2026-03-05"},
      {"  2026-03-01>2026-03-04  ", "2026-03-01", "2026-03-04", "2026-03-01 > 2026-03-04"},  // blanks
      {"2026-03-01 >   ", "2026-03-01", "2026-03-01", "2026-03-01"},  // no second date: the first
      {" > 2026-03-04", "2026-03-04", "2026-05-14", "2026-03-04 > 2026-05-14"},  // no first date: today
      {"", "2026-05-14", "2026-05-14", "2026-05-14"},
      {"上周 > 2026-03-04", "2026-03-04", "2026-05-14", "2026-03-04 > 2026-05-14"},  // not a date: today
  };
  for (const Case& c : cases) {
    TDateTime s, e;
    TFSelectDateTo::TextToRange(c.text, today, s, e);
    EXPECT_EQ(D(s), c.from) << c.text;
    EXPECT_EQ(D(e), c.to) << c.text;
    EXPECT_EQ(TFun::DateTwoToStr(s, e), c.written) << c.text;
  }
}

TEST(TFSelectDateTo, PresetsOnAFixedDay) {
  struct Case {
    const char* today;
    int key;  // F1 = 0
    const char* from;
    const char* to;
  } cases[] = {
      {"2026-05-14", 0, "2026-05-14", "2026-05-14"},  // 今天 (a Thursday)
      {"2026-05-14", 1, "2026-05-13", "2026-05-13"},  // 昨天
      {"2026-05-14", 2, "2026-05-12", "2026-05-12"},  // 前天
      {"2026-05-14", 3, "2026-05-11", "2026-05-14"},  // 三天内
      {"2026-05-14", 4, "2026-05-11", "2026-05-14"},  // 本周 from Monday
      {"2026-05-11", 4, "2026-05-11", "2026-05-11"},  // on a Monday
      {"2026-05-17", 4, "2026-05-11", "2026-05-17"},  // on a Sunday
      {"2026-05-14", 5, "2026-05-01", "2026-05-14"},  // 本月
      {"2026-05-14", 6, "2026-04-01", "2026-05-14"},  // 本季
      {"2026-03-31", 6, "2026-01-01", "2026-03-31"},
      {"2026-05-14", 7, "2026-01-01", "2026-05-14"},  // 本年
      {"2026-03-01", 1, "2026-02-28", "2026-02-28"},  // over a month's end
  };
  for (const Case& c : cases) {
    TDateTime s, e;
    ASSERT_TRUE(TFSelectDateTo::PresetRange(c.key, Day(c.today) + 0.75, s, e)) << c.key;
    EXPECT_EQ(D(s), c.from) << c.today << " F" << c.key + 1;
    EXPECT_EQ(D(e), c.to) << c.today << " F" << c.key + 1;
  }
  TDateTime s, e;
  EXPECT_FALSE(TFSelectDateTo::PresetRange(8, Day("2026-05-14"), s, e));
  EXPECT_FALSE(TFSelectDateTo::PresetRange(-1, Day("2026-05-14"), s, e));
}

TEST(TFSelectDateTo, AsTheDropDownOfAPopupBox) {
  EnsureGuiApp();
  TFSelectDateTo* pick = CreateSelectDateTo();
  ASSERT_EQ(FSelectDateTo(), pick);
  QWidget win;
  win.resize(400, 100);
  auto* box = new hsp::CapPopupBox(&win);
  box->setGeometry(40, 20, 240, 28);
  box->SetPopupWindow(pick);
  win.show();
  QObject::connect(box, &hsp::CapPopupBox::popupOpening, [&] { pick->SetOwnerControl(box); });

  // a swapped range loads the earlier date into 从 and is written back in order
  box->setText("2026-03-10 > 2026-03-01");
  box->ShowPopup();
  ASSERT_TRUE(box->IsPopupOpen());
  EXPECT_EQ(pick->edtSDate->DateText(), QStringLiteral("2026-03-01"));
  EXPECT_EQ(pick->edtEDate->DateText(), QStringLiteral("2026-03-10"));
  QTest::mouseClick(pick->SBtn_Ok, Qt::LeftButton);
  EXPECT_FALSE(box->IsPopupOpen());
  EXPECT_EQ(box->text(), QStringLiteral("2026-03-01 > 2026-03-10"));

  // one date in both edits, written back without " > "
  box->setText("2026-03-05");
  box->ShowPopup();
  EXPECT_EQ(pick->edtSDate->DateText(), pick->edtEDate->DateText());
  QTest::mouseClick(pick->SBtn_Ok, Qt::LeftButton);
  EXPECT_EQ(box->text(), QStringLiteral("2026-03-05"));

  // F4 typed in a date edit: three days ago to today, and the picker closes
  box->ShowPopup();
  QTest::keyClick(pick->edtSDate, Qt::Key_F4);
  EXPECT_FALSE(box->IsPopupOpen());
  TDateTime s, e;
  TFSelectDateTo::PresetRange(3, Today(), s, e);
  EXPECT_EQ(box->text().toStdString(), D(s) + " > " + D(e));

  // the shared picker takes keys forwarded by condition boxes only while shown
  box->setText("2026-03-05");
  SelectDateToKey(Qt::Key_F1);
  EXPECT_EQ(box->text(), QStringLiteral("2026-03-05"));
  box->ShowPopup();
  SelectDateToKey(Qt::Key_F1);
  EXPECT_EQ(box->text().toStdString(), D(Today()));
  EXPECT_FALSE(box->IsPopupOpen());

  // 关闭 leaves the owner as it was; 清除 (when shown) empties it
  EXPECT_FALSE(pick->IsClear());
  pick->SetIsClear(true);
  box->ShowPopup();
  pick->edtSDate->SetDateText("2020-01-01");
  QTest::mouseClick(pick->SBtn_No, Qt::LeftButton);
  EXPECT_FALSE(box->IsPopupOpen());
  EXPECT_EQ(box->text().toStdString(), D(Today()));
  box->ShowPopup();
  QTest::mouseClick(pick->SBtn_Clear, Qt::LeftButton);
  EXPECT_TRUE(box->text().isEmpty());
  EXPECT_TRUE(pick->edtSDate->DateText().isEmpty());
  EXPECT_FALSE(box->IsPopupOpen());
  pick->SetIsClear(false);

  // a preset button does what its key does
  box->ShowPopup();
  QTest::mouseClick(pick->SBtn_Pre[1], Qt::LeftButton);
  EXPECT_EQ(pick->SBtn_Pre[1]->text(), QStringLiteral("昨天"));
  EXPECT_EQ(box->text().toStdString(), D(Today() - 1));
}
