// The pick-list, free-text and single-date conditions over a real database
// copy: which lists offer "<不选>" and what they start on, the single date
// written and read back under other locales, the empty-value marks, the
// conditions standing side by side, and a picture of a query panel with a
// date, a depot, pick lists, a text and a single date (/tmp/png/tc/).
#include "ui/uComboxTo.h"

#include <QFrame>
#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uControlFun.h"
#include "ui/uDateTo.h"
#include "ui/uDepotTo.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

ISuperObject S(const std::string& v) { return ISuperObject::String(v); }
ISuperObject I(int64_t v) { return ISuperObject::Int(v); }

const std::string FA1 = "FA000000000000000000000000000001";
const std::string FA2 = "FA000000000000000000000000000002";
const std::string U2 = "E2000000000000000000000000000002";

// The texts come out in row order, so comparing with a list also checks the order of the rows and
// the place of "<不选>".
std::vector<std::string> Items(const hsp::CapComboBoxEx* box) {
  std::vector<std::string> out;
  for (int i = 0; i < box->count(); ++i) out.push_back(box->itemText(i).toStdString());
  return out;
}

// Restores the default locale at the end of a test.
struct LocaleGuard {
  // A default-made QLocale copies the current default, so the guard has to be created before the
  // first QLocale::setDefault of a test.
  QLocale saved;
  ~LocaleGuard() { QLocale::setDefault(saved); }
};

// Each test gets its own database copy, logon and panel. SetUp fills in the accounts, staff and
// depot, and the test bodies then build conditions on the panel and read the lists right after
// construction.
class ConditionTest : public ::testing::Test {
 protected:
  // Runs once before the first fixture object exists; the QFrame member needs the application to
  // be there already.
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override {
    PutCompanyRow(diFnAcc, {{"fa_ID", S(FA1)}, {"fa_Name", S("现金")}});
    PutCompanyRow(diFnAcc, {{"fa_ID", S(FA2)}, {"fa_Name", S("工商银行")}});
    // two staff members; the signed-on user is the second
    PutCompanyRow(diCust, {{"cn_ID", S(U2)}, {"cn_Name", S("钱二")}, {"cn_IsUser", I(1)}});
    // A staff member is a pair of rows sharing one id: cn_ID in diCust and us_CNID in diUser.
    PutCompanyRow(diUser, {{"us_CNID", S(U2)}, {"us_AffltID", I(1)}});
    PutCompanyRow(diCust, {{"cn_ID", S(logon.UID)}, {"cn_Name", S("测试员")}, {"cn_IsUser", I(1)}});
    PutCompanyRow(diUser, {{"us_CNID", S(logon.UID)}, {"us_AffltID", I(1)}});
    PutCompanyRow(diDepot, {{"dp_ID", S("D1000000000000000000000000000001")}, {"dp_Name", S("主仓")}});
    panel.resize(1200, 40);
  }
  // Members are destroyed in reverse order, so the panel and the widgets on it go before the logon
  // and the database copy.
  TTestDB db;
  TTestLogon logon;
  QFrame panel;
};

}  // namespace

// Each kind of list is built on the same panel and compared whole: name of the box, width, rows in
// order, and the starting choice as id and as text.
TEST_F(ConditionTest, PickListsTheirNullRowAndTheirStart) {
  struct Case {
    TDcItem type;
    // Empty for the kinds that bring their own rows. For diNode it carries them as id=text pairs:
    // "1=全部,2=未结清" gives two rows and the start id "1".
    const char* list;
    const char* name;
    std::vector<std::string> items;
    std::string id;  // chosen at the start
    std::string text;
  } cases[] = {
      {diArrival, "", "edtd_diArrival", {"未到货", "部分到货", "已到货"}, "1", "未到货"},
      {diDeliver, "", "edtd_diDeliver", {"未发货", "部分发货", "已发货"}, "1", "未发货"},
      {diFnAcc, "", "edtd_diFnAcc", {"<不选>", "现金", "工商银行"}, "", ""},
      {diGuy, "", "edtd_diGuy", {"<不选>", "钱二", "测试员"}, logon.UID, "测试员"},
      {diNode, "1=全部,2=未结清", "edtd_diNode", {"全部", "未结清"}, "1", "全部"},
      {diPrjState, "", "edtd_diPrjState", {"<不选>", "筹备", "开工", "验收", "竣工", "返工", "停工"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TDcItemName(c.type));
    TComboxTo cond(&panel, c.type, "条件", "Key", c.list);
    hsp::CapComboBoxEx* box = cond.CmBox();
    EXPECT_EQ(box->objectName(), QString::fromLatin1(c.name));
    // 80 wide, or as wide as its longest item needs with the arrow
    EXPECT_GE(box->width(), 80);
    EXPECT_LE(box->width(), 160);
    // 28 pixels on top of the text are the room for the drop-down arrow and the frame. Every row
    // is measured, not just the chosen one, so that no later choice is cut.
    for (int i = 0; i < box->count(); ++i)
      EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->itemText(i)) + 28) << box->itemText(i).toStdString();
    EXPECT_EQ(Items(box), c.items);
    EXPECT_EQ(cond.ID(), c.id);
    // On "<不选>" both the id and the text read as empty, so a query built from the condition never
    // sees the caption of that row.
    EXPECT_EQ(cond.Text(), c.text);
    EXPECT_EQ(cond.Fld(), "Key");
    EXPECT_EQ(cond.Cpt(), "条件");
  }

  // diFnAcc: an account chosen and "<不选>" again
  TComboxTo acc(&panel, diFnAcc, "账户", "AccID");
  // Id and text are two ways to set one choice: FA2 is read back as its name, the name "现金" as
  // FA1, and an empty id leads back to row 0.
  acc.SetID(FA2);
  EXPECT_EQ(acc.Text(), "工商银行");
  acc.SetText("现金");
  EXPECT_EQ(acc.ID(), FA1);
  acc.SetID("");
  EXPECT_EQ(acc.ID(), "");
  EXPECT_EQ(acc.CmBox()->currentIndex(), 0);

  // a user who is not among the staff: the staff list starts on "<不选>"
  logon.UID = "FFFF0000000000000000000000000000";
  // The changed UID is in place before this box is made, since the starting choice is read
  // straight after construction.
  TComboxTo guy(&panel, diGuy, "经手人", "sr_GuyID");
  EXPECT_EQ(guy.ID(), "");
  // Row 0 is selected, rather than index -1 with nothing selected.
  EXPECT_EQ(guy.CmBox()->currentIndex(), 0);
}

TEST_F(ConditionTest, TheSingleDateRoundTripsUnderOtherLocales) {
  LocaleGuard keep;
  const std::string today = TFun::DateToStrA(Today());
  // The cases run in order on one edit. "04.03.2021" comes right after "2024-02-29" and must give
  // today, which shows that an unreadable text replaces the earlier date instead of leaving it.
  struct Case {
    const char* write;
    std::string read;
  } cases[] = {
      {"2021-03-04", "2021-03-04"}, {"1999-12-31", "1999-12-31"}, {"2024-02-29", "2024-02-29"},
      {"04.03.2021", today},        {"3/4/21", today},             {"", today},
      {"2023-02-30", today},
  };
  for (const char* locale : {"en_US", "de_DE", "zh_CN", "C"}) {
    SCOPED_TRACE(locale);
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    // A fresh frame and edit for each locale, made after setDefault, so that construction runs
    // under that locale too.
    QFrame p;
    TDateEditTo d(&p, "日期", "EDate");
    EXPECT_EQ(d.Edit()->objectName(), QStringLiteral("edda_Input"));
    EXPECT_EQ(d.Text(), today) << "starts on today";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.write);
      d.SetText(c.write);
      EXPECT_EQ(d.Text(), c.read);
      EXPECT_EQ(d.Edit()->DateText().toStdString(), c.read) << "the edit shows it";
    }
    // Empties the widget directly, past the condition's SetText, as a user clearing the field
    // would.
    d.Edit()->SetDateText(QString());
    EXPECT_EQ(d.Text(), today) << "an emptied edit reads as today";
  }
}

TEST_F(ConditionTest, TextConditionAndTheEmptyValueMarks) {
  TEditTo text(&panel, "单号", "sr_Code");
  EXPECT_EQ(text.Edit()->objectName(), QStringLiteral("edtd_Input"));
  EXPECT_EQ(text.Text(), "");
  // The limit is 20 characters; the 14 characters of the text set below fit and come back
  // unchanged, the Chinese one included.
  EXPECT_EQ(text.Edit()->maxLength(), 20);
  text.SetText("SO-2026-0001_补");
  EXPECT_EQ(text.Text(), "SO-2026-0001_补");
  EXPECT_EQ(text.Cpt(), "单号");
  EXPECT_EQ(text.Fld(), "sr_Code");

  TComboxTo pick(&panel, diArrival, "到货状态", "IsEnd");
  TDateEditTo date(&panel, "日期", "EDate");
  // Pairs each condition with its own control, because the flag is set on the condition and must
  // show up in the tag of the control.
  struct Ctl {
    TInputConBase* cond;
    QWidget* w;
  } ctls[] = {{&text, text.Edit()}, {&pick, pick.CmBox()}, {&date, date.Edit()}};
  for (const Ctl& c : ctls) {
    SCOPED_TRACE(c.w->objectName().toStdString());
    EXPECT_FALSE(c.cond->IsCheckNull());
    EXPECT_EQ(CtrlTag(c.w), -1) << "optional as made";
    // The tag follows the flag both ways: -1 while it is false, 0 while it is true, and -1 again
    // after it is reset.
    c.cond->SetIsCheckNull(true);
    EXPECT_TRUE(c.cond->IsCheckNull());
    EXPECT_EQ(CtrlTag(c.w), 0);
    c.cond->SetIsCheckNull(false);
    EXPECT_EQ(CtrlTag(c.w), -1);
  }
}

// The conditions are made in the order in which they should stand; none is given a position, so
// their places come from what is already on the panel.
TEST_F(ConditionTest, AQueryPanelOfEveryKind) {
  panel.resize(1180, 40);
  // The bar takes the first 5 pixels, and the first caption has to stay clear of it.
  auto* bar = new QFrame(&panel);
  bar->setObjectName(QStringLiteral("pnlLeftBar"));
  bar->setGeometry(0, 0, 5, 40);
  TDateTo date(&panel, true, "单据日期", "sr_Date", "交货日期", "sr_DlvDate", false);
  date.SetDateValue("2026-01-01 > 2026-01-31");
  TDepotTo depot(&panel, false, "仓库", "DepotID", "", "");
  TComboxTo acc(&panel, diFnAcc, "账户", "AccID");
  TComboxTo guy(&panel, diGuy, "经手人", "sr_GuyID");
  TEditTo text(&panel, "单号", "sr_Code");
  text.SetText("SO-0001");
  TDateEditTo one(&panel, "日期", "EDate");
  one.SetText("2026-01-15");
  auto* ok = new QPushButton(QStringLiteral("查询"), &panel);
  // PanelMaxPos looks at what already stands on the panel, so the button is placed after the last
  // condition. (40 - 27) / 2 gives a top of 6.
  ok->setGeometry(TCon::PanelMaxPos(&panel) + 5, (40 - 27) / 2, 100, 27);
  panel.show();
  QCoreApplication::processEvents();

  // left to right, each caption clear of what stands before it, every
  // control and caption inside the panel and centred
  std::vector<QWidget*> ctrls = {date.DateBox(), depot.DepotBox(), acc.CmBox(), guy.CmBox(), text.Edit(), one.Edit()};
  // Holds the control to the left of the one being checked: the bar at first, then each control in
  // turn, and at the end the last edit, which the button must clear.
  QWidget* before = bar;
  for (QWidget* w : ctrls) {
    SCOPED_TRACE(w->objectName().toStdString());
    hsp::CaptionLabel* label = hsp::CaptionOf(w)->BoundLabel();
    // Has to stop the test here, as the checks below dereference the label.
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(RightOf(label, before)) << "the caption clear of the control (or the bar) before";
    EXPECT_TRUE(LeftOf(label, w)) << "the caption left of its control";
    EXPECT_GE(label->width(), label->sizeHint().width()) << "the caption not cut";
    EXPECT_TRUE(Inside(label, &panel));
    EXPECT_TRUE(Inside(w, &panel));
    EXPECT_TRUE(SameRow(w, &panel)) << "centred top to bottom";
    before = w;
  }
  EXPECT_TRUE(RightOf(ok, before));
  EXPECT_TRUE(Inside(ok, &panel));
  EXPECT_TRUE(FitsText(one.Edit(), QStringLiteral("2026-01-15"))) << "the date readable in its 80 pixels";

  QImage img = GrabPng(&panel, "tc", "query_panel.png");
  EXPECT_FALSE(img.isNull());
}
