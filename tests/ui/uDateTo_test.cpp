// The date and depot conditions on a query panel: the range text written
// and read back through the box, required and optional ranges, the box as
// the source of the dates, the picker bound to the box, and the field menu
// of two-field conditions switching the field and the caption; the depot
// condition over a real database copy.
#include "ui/uDateTo.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uDepotTo.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uSelectDateTo.h"
#include "ui/uVclUtils.h"

namespace {

std::string Text(QWidget* w) { return static_cast<QLineEdit*>(w)->text().toStdString(); }
std::string TodayS() { return TFun::DateToStrA(Today()); }

hsp::CaptionLabel* LabelOf(QWidget* w) { return hsp::CaptionOf(w)->BoundLabel(); }

class CondTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override {
    panel.resize(900, 40);
    auto* bar = new QFrame(&panel);
    bar->setObjectName(QStringLiteral("pnlLeftBar"));
    bar->setGeometry(0, 0, 5, 40);
  }
  QFrame panel;
};

}  // namespace

TEST_F(CondTest, RangeTextsThroughTheBox) {
  TDateTo d(&panel, false, "日期", "sr_Date", "", "", true);
  hsp::CapPopupBox* box = d.DateBox();
  ASSERT_NE(box, nullptr);
  struct Case {
    const char* write;
    const char* shown;
    const char* s;  // SDateS / EDateS
    const char* e;
  } cases[] = {
      {"2020-03-05 > 2020-01-01", "2020-01-01 > 2020-03-05", "2020-01-01", "2020-03-05"},
      {"2020-01-01", "2020-01-01", "2020-01-01", "2020-01-01"},
      {"2020-01-01 > ", "2020-01-01", "2020-01-01", "2020-01-01"},
      {" 2020-01-01  >  2020-02-29 ", "2020-01-01 > 2020-02-29", "2020-01-01", "2020-02-29"},
      {"", "", "1900-01-01", "1900-01-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    d.SetDateValue(c.write);
    EXPECT_EQ(Text(box), c.shown);
    EXPECT_EQ(d.DateValue(), c.shown);
    EXPECT_EQ(d.SDateS(), c.s);
    EXPECT_EQ(d.EDateS(), c.e);
  }
  EXPECT_FALSE(TFun::IsDateValid(d.SDate())) << "an empty box reads as no range";

  // the box is the source: a text the picker wrote there is read on asking
  box->setText(QStringLiteral("2021-05-01 > 2021-04-01"));
  EXPECT_EQ(d.SDateS(), "2021-04-01");
  EXPECT_EQ(Text(box), "2021-04-01 > 2021-05-01") << "and shown normalised";
  box->setText(QString());
  EXPECT_EQ(d.DateValue(), "2021-04-01 > 2021-05-01") << "until asked, the range stays";
  EXPECT_FALSE(TFun::IsDateValid(d.EDate()));
  EXPECT_EQ(d.DateValue(), "");
}

TEST_F(CondTest, RequiredAndOptionalRanges) {
  struct Case {
    bool opt;
    int tag;
    std::string shown;
    bool clearShown;
  } cases[] = {{false, 0, TodayS(), false}, {true, -1, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opt);
    QFrame p;
    p.resize(600, 40);
    TDateTo d(&p, false, "日期", "sr_Date", "", "", c.opt);
    hsp::CapPopupBox* box = d.DateBox();
    EXPECT_EQ(box->objectName(), QStringLiteral("edtd_Date"));
    EXPECT_EQ(CtrlTag(box), c.tag);
    EXPECT_EQ(Text(box), c.shown);
    EXPECT_EQ(d.Fld(), "sr_Date");
    EXPECT_EQ(d.DateCpt(), "日期");
    EXPECT_EQ(hsp::CaptionOf(box)->Caption(), QStringLiteral("日期"));
    EXPECT_FALSE(box->DirectInput()) << "no typing into the box";
    EXPECT_EQ(box->placeholderText(), QStringLiteral("点击右侧选择日期"));
    EXPECT_EQ(box->PopupWindow(), d.SelDate());
    EXPECT_EQ(d.SelDate()->IsClear(), c.clearShown);
    EXPECT_EQ(d.FieldMenu(), nullptr) << "one field: no menu";
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 > 0000-00-00")) +
                                box->height());
    EXPECT_TRUE(SameRow(box, &p)) << "centred top to bottom in the panel";
  }

  // the object alone has no box and no picker
  TDateTo bare("日期");
  EXPECT_EQ(bare.DateBox(), nullptr);
  EXPECT_EQ(bare.SelDate(), nullptr);
  EXPECT_EQ(bare.DateCpt(), "日期");
  bare.SetDateValue("2020-02-01 > 2020-01-01");
  EXPECT_EQ(bare.SDateS(), "2020-01-01");
}

TEST_F(CondTest, ThePickerWritesIntoItsBox) {
  TDateTo d(&panel, false, "日期", "sr_Date", "", "", false);
  hsp::CapPopupBox* box = d.DateBox();
  d.SetDateValue("2020-01-01 > 2020-01-31");
  panel.show();
  box->ShowPopup();
  ASSERT_TRUE(d.SelDate()->isVisible());
  EXPECT_EQ(d.SelDate()->OwnerControl(), box) << "the picker learns its owner before it drops down";
  EXPECT_EQ(d.SelDate()->DateTo(), "2020-01-01 > 2020-01-31") << "and starts on the box's range";

  // F1 in the box while the picker is open: today, confirmed into the box
  QTest::keyClick(box, Qt::Key_F1);
  EXPECT_FALSE(d.SelDate()->isVisible());
  EXPECT_EQ(Text(box), TodayS());
  EXPECT_EQ(d.SDateS(), TodayS());
  EXPECT_EQ(d.EDateS(), TodayS());

  // closed: the key is the box's own
  QTest::keyClick(box, Qt::Key_F2);
  EXPECT_EQ(Text(box), TodayS());

  // a range confirmed in the picker
  box->ShowPopup();
  d.SelDate()->SetDateTo("2021-03-01 > 2021-03-15");
  QTest::mouseClick(d.SelDate()->SBtn_Ok, Qt::LeftButton);
  EXPECT_EQ(d.DateValue(), TodayS()) << "not read before asked";
  EXPECT_EQ(d.SDateS(), "2021-03-01");
  EXPECT_EQ(d.EDateS(), "2021-03-15");
}

TEST_F(CondTest, AConditionOnAFormsBox) {
  hsp::CapPopupBox box(&panel);
  box.SetCaption(QStringLiteral("交货日期"));
  TDateTo d(&box, "sr_DlvDate", true);
  EXPECT_EQ(d.DateBox(), &box);
  EXPECT_EQ(d.Fld(), "sr_DlvDate");
  EXPECT_EQ(d.DateCpt(), "交货日期");
  EXPECT_EQ(box.PopupWindow(), d.SelDate());
  EXPECT_TRUE(d.SelDate()->IsClear());
  EXPECT_EQ(box.text(), QString());
  d.SetDateValue("2022-02-02");
  EXPECT_EQ(box.text(), QStringLiteral("2022-02-02"));
}

TEST_F(CondTest, TheFieldMenuSwitchesFieldAndPrintCaption) {
  TDateTo d(&panel, true, "单据日期", "sr_Date", "交货日期", "sr_DlvDate", false);
  hsp::CapPopupBox* box = d.DateBox();
  ASSERT_NE(d.FieldMenu(), nullptr);
  QMenu* menu = d.FieldMenu()->Menu();
  EXPECT_EQ(menu->objectName(), QStringLiteral("DateMI_Menu"));
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->objectName(), QStringLiteral("GbmMn_Item0"));
  EXPECT_EQ(menu->actions()[1]->objectName(), QStringLiteral("GbmMn_Item1"));
  EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("交货日期"));
  EXPECT_EQ(LabelOf(box)->text(), QStringLiteral("单据日期∨"));
  EXPECT_EQ(LabelOf(box)->property("captionLink").toBool(), true);

  struct Step {
    int item;
    const char* fld;
    const char* cpt;
  } steps[] = {{-1, "sr_Date", "单据日期"}, {1, "sr_DlvDate", "交货日期"}, {0, "sr_Date", "单据日期"},
               {1, "sr_DlvDate", "交货日期"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.item);
    if (s.item >= 0) menu->actions()[s.item]->trigger();
    EXPECT_EQ(d.Fld(), s.fld) << "the query's DateF";
    EXPECT_EQ(d.DateCpt(), s.cpt) << "the caption of the print parameters";
    EXPECT_EQ(LabelOf(box)->text(), QString::fromStdString(std::string(s.cpt) + "∨"));
  }

  // a click on the caption drops the menu under the box, at the label's left
  panel.show();
  QCoreApplication::processEvents();
  QTest::mouseClick(LabelOf(box), Qt::LeftButton);
  ASSERT_TRUE(menu->isVisible());
  EXPECT_TRUE(Below(menu, box));
  EXPECT_TRUE(Near(menu, box, 0)) << "right under the box";
  // its left edge the box's less the label's width, as the caption menu is placed
  EXPECT_EQ(menu->pos().x(), box->mapToGlobal(QPoint(0, 0)).x() - LabelOf(box)->width());
  menu->hide();

  // the caption with more characters makes room: the label stays right of
  // the left bar and clear of it
  EXPECT_TRUE(RightOf(LabelOf(box), panel.findChild<QFrame*>(QStringLiteral("pnlLeftBar"))));
}

// The field menu without the mouse: Tab stops on the caption just before
// its box (and Shift+Tab from the box comes back to it), the caption lit while
// it holds the focus; Space, Enter or Down opens the menu with its first item
// lit, Down and Enter in it switch the field; a click opens it with none lit
// and leaves the focus where it was.
TEST_F(CondTest, TheFieldMenuOpensByKeysFromItsCaption) {
  auto* before = new QLineEdit(&panel);
  before->setGeometry(10, 6, 60, 26);
  TDateTo d(&panel, true, "单据日期", "sr_Date", "交货日期", "sr_DlvDate", false);
  hsp::CapPopupBox* box = d.DateBox();
  hsp::CaptionLabel* label = LabelOf(box);
  QMenu* menu = d.FieldMenu()->Menu();
  panel.show();
  panel.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
  before->setFocus();
  const QImage plain = label->grab().toImage();
  QTest::keyClick(before, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), label) << "Tab stops on the caption";
  EXPECT_NE(label->grab().toImage(), plain) << "the caption shows it holds the focus";
  QTest::keyClick(label, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), box) << "then on its box";
  QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), label);
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down}) {
    SCOPED_TRACE(key);
    QTest::keyClick(label, key);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), menu->actions()[0]) << "the first item lit";
    menu->hide();
  }
  QTest::keyClick(label, Qt::Key_Space);
  ASSERT_TRUE(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(d.Fld(), "sr_DlvDate");
  EXPECT_EQ(label->text(), QStringLiteral("交货日期∨"));
  before->setFocus();
  QTest::mouseClick(label, Qt::LeftButton);
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->activeAction(), nullptr) << "a click lights none";
  menu->hide();
  EXPECT_EQ(QApplication::focusWidget(), before) << "a click leaves the focus where it was";
}

TEST_F(CondTest, DepotConditionWithTwoFields) {
  TTestDB db;
  TTestLogon logon;
  const std::string D1 = "D1000000000000000000000000000001";
  PutCompanyRow(diDepot, {{"dp_ID", ISuperObject::String(D1)}, {"dp_Name", ISuperObject::String("主仓")}});
  TDateTo date(&panel, false, "日期", "sr_Date", "", "", false);
  TDepotTo depot(&panel, true, "仓库", "sr_DepotID", "调入仓库", "sr_ToDepotID");
  hsp::CapComboBoxEx* box = depot.DepotBox();
  EXPECT_EQ(box->objectName(), QStringLiteral("edtd_Depot"));
  EXPECT_EQ(box->width(), 120);
  EXPECT_TRUE(RightOf(LabelOf(box), date.DateBox())) << "right of the date condition";
  EXPECT_TRUE(LeftOf(LabelOf(box), box));
  EXPECT_EQ(box->itemText(0), QStringLiteral("<不选>"));
  EXPECT_EQ(box->itemText(1), QStringLiteral("主仓"));
  EXPECT_EQ(depot.DepotID(), "");
  EXPECT_EQ(depot.DepotNM(), "");
  depot.SetDepotID(D1);
  EXPECT_EQ(depot.DepotID(), D1);
  EXPECT_EQ(depot.DepotNM(), "主仓");

  EXPECT_EQ(depot.Fld(), "sr_DepotID");
  EXPECT_EQ(depot.Cpt(), "仓库");
  EXPECT_EQ(LabelOf(box)->text(), QStringLiteral("仓库∨"));
  depot.FieldMenu()->Menu()->actions()[1]->trigger();
  EXPECT_EQ(depot.Fld(), "sr_ToDepotID");
  EXPECT_EQ(depot.Cpt(), "调入仓库");
  EXPECT_EQ(LabelOf(box)->text(), QStringLiteral("调入仓库∨"));
  EXPECT_EQ(depot.DepotID(), D1) << "switching the field keeps the depot";

  TDepotTo single(&panel, false, "仓库", "DepotID", "", "");
  EXPECT_EQ(single.FieldMenu(), nullptr);
  EXPECT_EQ(LabelOf(single.DepotBox())->text(), QStringLiteral("仓库"));
}
