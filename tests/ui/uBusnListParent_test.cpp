// The layout of record lists offscreen: its panels, the grid's settings,
// widths kept per page name, and pictures of a list with two header rows
// and of its open row menu (/tmp/png/gl/).
#include "ui/uBusnListParent.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/BgrColor.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"
#include "ui/uGrid.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridData.h"
#include "ui/uGridIni.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTipForm.h"
#include "ui/uTool.h"

namespace {

const char* kHead = R"({"Count":2,"Col":[
  {"fld":"","cpt":"","w":35},
  {"fld":"Sign","cpt":"标记","w":44,"alg":"居中对齐"},
  {"fld":"sr_Code","cpt":"单号","ColH":"单据信息","w":150},
  {"fld":"sr_Date","cpt":"日期","ColH":"单据信息","w":96,"alg":"居中对齐"},
  {"fld":"re_Name","cpt":"类型","ColH":"单据信息","w":80},
  {"fld":"cu_Name","cpt":"往来单位","w":180,"auto":true},
  {"fld":"sr_Amount","cpt":"金额","ColH":"金额","w":96,"alg":"右对齐"},
  {"fld":"sr_Paid","cpt":"已付","ColH":"金额","w":90,"alg":"右对齐"},
  {"fld":"State","cpt":"状态","w":56,"IsState":true,"alg":"居中对齐"},
  {"fld":"Btn","cpt":"操作","w":44,"IsBtn":true}]})";

const char* kRows = R"([
  {"Sign":"&sgn1","sr_Code":"XS-20260105-001","sr_Date":"2026-01-05","re_Name":"销售单","cu_Name":"华东五金批发部","sr_Amount":1280.5,"sr_Paid":1280.5,"State":1,"UpdateCt":5},
  {"Sign":"&sgn0","sr_Code":"XS-20260105-002","sr_Date":"2026-01-05","re_Name":"销售单","cu_Name":"城南建材商行","sr_Amount":-360,"sr_Paid":0,"State":1,"UpdateCt":0},
  {"Sign":"","sr_Code":"XT-20260106-001","sr_Date":"2026-01-06","re_Name":"销售退货","cu_Name":"永兴机电","sr_Amount":-95.2,"sr_Paid":-95.2,"State":2,"UpdateCt":5},
  {"Sign":"&sgn3","sr_Code":"XS-20260107-004","sr_Date":"2026-01-07","re_Name":"销售单","cu_Name":"恒达工贸有限公司","sr_Amount":4500,"sr_Paid":2000,"State":0,"UpdateCt":5},
  {"Sign":"","sr_Code":"XS-20260108-002","sr_Date":"2026-01-08","re_Name":"销售单","cu_Name":"散客","sr_Amount":66,"sr_Paid":66,"State":1,"UpdateCt":5}])";

class BusnListParentTest : public ::testing::Test {
 protected:
  void SetUp() override { RecCatalog = &catalog; }
  void TearDown() override { RecCatalog = nullptr; }

  QApplication* app = EnsureGuiApp();
  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;
};

TEST_F(BusnListParentTest, ThePanelsAndTheGridOfTheLayout) {
  TFrBusnListParent page;
  page.resize(1024, 600);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  EXPECT_EQ(page.spnl_TopTool->height(), 41);
  EXPECT_EQ(page.spnl_TopInput->height(), 48);
  EXPECT_TRUE(page.spnl_Page->isHidden());
  EXPECT_EQ(page.sPanel1->layout()->contentsMargins().left(), 10);
  EXPECT_EQ(page.sPanel1->layout()->contentsMargins().right(), 10);
  EXPECT_GT(page.spnl_Grid->height(), 400);  // the grid takes the rest
  EXPECT_TRUE(Above(page.spnl_TopTool, page.spnl_TopInput));
  EXPECT_TRUE(Above(page.spnl_TopInput, page.spnl_Grid));
  EXPECT_TRUE(WithinWindow(page.spnl_Grid));
  hsp::DataGrid* g = page.ASG_Data;
  EXPECT_EQ(g, page.GridE()->FGrid());
  EXPECT_EQ(g->DefaultRowHeight(), TGridE::kRowHeight);  // the list bundle's rows
  EXPECT_EQ(g->FixedRowHeight(), 26);
  EXPECT_EQ(g->FixedColWidth(), TGridE::kFixedColWidth);
  EXPECT_TRUE(g->RowSelect());
  EXPECT_EQ(g->SelectionColor(), hsp::BgrToColor(TFrBusnListParent::kSelectionBgr));
  EXPECT_EQ(g->SelectionTextColor(), QColor(Qt::white));
  EXPECT_NE(page.GridE()->TipForm(), nullptr);  // the quick view is on
  // the caption stays centred when the panel changes its width
  page.lbl_Caption->setText("销售单列表");
  page.resize(800, 600);
  QCoreApplication::processEvents();
  EXPECT_TRUE(CentredIn(page.lbl_Caption, page.spnl_TopTool));
  EXPECT_TRUE(Inside(page.lbl_Caption, page.spnl_TopTool));
  EXPECT_TRUE(FitsText(page.lbl_Caption, page.lbl_Caption->text()));
  // the settings key is the page's name once it has one
  EXPECT_EQ(page.GridE()->GridIni()->Name(), "FrBusnListParent");
  page.setObjectName("FrInvList2001");
  EXPECT_EQ(page.GridE()->GridIni()->Name(), "FrInvList2001");
}

// A list brought to the front by a menu entry, with the window's focus
// outside it, takes the focus on its grid, although its query inputs stand
// before the grid in the Tab chain: the arrows and the tool keys act at
// once. A list whose query input holds the focus keeps it there.
TEST_F(BusnListParentTest, AListTakesTheFocusOnItsGridUnlessItHoldsItAlready) {
  QWidget window;
  auto* outside = new QPushButton(QStringLiteral("颜色"), &window);
  outside->setGeometry(0, 0, 60, 24);
  auto* page = new TFrBusnListParent(&window);
  page->setGeometry(0, 30, 1000, 560);
  auto* query = new QLineEdit(page->spnl_TopInput);
  query->setGeometry(10, 10, 120, 26);
  window.resize(1000, 600);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  outside->setFocus();
  EXPECT_EQ(page->FirstInput(), page->ASG_Data);
  page->SetFocusControl();
  EXPECT_EQ(QApplication::focusWidget(), page->ASG_Data);
  query->setFocus();
  page->SetFocusControl();
  EXPECT_EQ(QApplication::focusWidget(), query) << "the page's own focus stays where it is";
}

// A spaced title beside the tool bar of the supplier list, on a page as wide
// as the main window leaves it with the navigation open: the title keeps a
// clear gap from the last button (or gives way where there is no room).
TEST_F(BusnListParentTest, ALongTitleKeepsClearOfAWideToolBar) {
  for (int width : {1070, 1250}) {
    SCOPED_TRACE(width);
    TFrBusnListParent page;
    page.resize(width, 300);
    page.lbl_Caption->setText(QStringLiteral("供 应 商 维 护 表"));
    TTool tool(page.spnl_TopTool, [](QObject*) {});
    tool.Refresh(TTool::ToToolBtn(ParseJson(
        R"([{"ID":10,"PID":0},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60},{"ID":62,"PID":60}]},{"ID":48,"PID":0},
            {"ID":45,"PID":0},{"ID":90,"PID":0},{"ID":25,"PID":0},{"ID":26,"PID":0},{"ID":32,"PID":0},
            {"ID":33,"PID":0},{"ID":90,"PID":0},{"ID":99,"PID":0}])")));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.resize(width + 1, 300);  // laid out again with the bar in place
    QCoreApplication::processEvents();
    GrabPng(&page, "gl", QStringLiteral("list_title_%1.png").arg(width));
    ASSERT_TRUE(tool.IsBtn("Exit"));
    QWidget* last = tool.GetSpeedButton("Exit");
    ASSERT_NE(last, nullptr);
    if (page.lbl_Caption->isHidden()) continue;
    EXPECT_TRUE(RightOf(page.lbl_Caption, last, 16)) << "the title squeezes against the tool bar";
    // centred in the room beside the bar, not pressed against its end
    const QRect cap = geo::InWindow(page.lbl_Caption), bar = geo::InWindow(page.spnl_TopTool);
    const int rightGap = bar.right() - cap.right();
    EXPECT_GT(cap.left() - geo::InWindow(last).right(), rightGap / 2);
    EXPECT_TRUE(Inside(page.lbl_Caption, page.spnl_TopTool));
    EXPECT_TRUE(FitsText(page.lbl_Caption, page.lbl_Caption->text()));
  }
}

TEST_F(BusnListParentTest, PicturesOfAListWithTwoHeaderRowsAndOfItsOpenRowMenu) {
  TFrBusnListParent page;
  page.setObjectName("FrInvList2002");
  page.resize(1000, 380);
  page.lbl_Caption->setText("销售单列表");
  TGridE& e = *page.GridE();
  e.GridStrc()->AddCol(ParseJson(kHead));
  ISuperObject rows = ParseJson(kRows);
  e.GridData()->SetDataRow(&rows);
  TGridBtnMenu* menu = e.GridData()->BtnMenu();
  menu->Refresh(ParseJson(R"([{"ID":1001,"PID":0},{"ID":1002,"PID":0},{"ID":1000,"PID":0},
    {"ID":1006,"PID":0},{"ID":1007,"PID":0},{"ID":1008,"PID":0},
    {"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019},{"ID":1021,"PID":1019},{"ID":1025,"PID":1019}]}])"));
  e.GridData()->FillGridData();
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  hsp::DataGrid* g = page.ASG_Data;
  g->setFocus();
  const int first = g->FirstDataRow();
  g->SetCurrent(2, first + 1);
  QCoreApplication::processEvents();
  const QImage list = GrabPng(&page, "gl", "list_grid.png");
  EXPECT_TRUE(HasColour(list, hsp::BgrToColor(TFrBusnListParent::kSelectionBgr), 6));  // the selected row
  EXPECT_TRUE(HasColour(list, TDm::BGColor(cltDel), 3));                              // the voided and deleted rows
  EXPECT_EQ(g->Cells(2, 0), "单据信息");
  EXPECT_EQ(g->CellSpan(6, 0), QSize(2, 1));

  // the row menu opened by a right click on the third row (the drawn button opens it
  // under its cell, which the 800-pixel offscreen screen would push aside)
  const QRect cell = g->CellRect(5, first + 2);
  QTest::mouseClick(g->viewport(), Qt::RightButton, Qt::NoModifier,
                    g->viewport()->mapFrom(page.spnl_Grid, cell.center()));
  QCoreApplication::processEvents();
  ASSERT_TRUE(menu->Menu()->isVisible());
  QImage shot = page.grab().toImage();
  const QImage pop = menu->Menu()->grab().toImage();
  {
    QPainter p(&shot);
    p.drawImage(page.mapFromGlobal(menu->Menu()->pos()), pop);
  }
  shot.save(PngDir("gl") + "row_menu.png");
  EXPECT_EQ(menu->Menu()->actions().size(), 7);
  EXPECT_EQ(menu->Point(), QPoint(5, first + 2));
  EXPECT_EQ(g->SelectedRows(), QVector<int>{first + 2});
  EXPECT_EQ(menu->Menu()->actions().at(0)->text(), "修改");
  menu->Menu()->hide();
}

}  // namespace
