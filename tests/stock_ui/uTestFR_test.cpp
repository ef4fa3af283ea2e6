// The developer's test page offscreen on a real encrypted database, made by
// its class name as the screens tool makes it: one empty line carrying every
// line key under the editor's columns; "63" adds ten rows with drawn cell
// buttons and a picture on the button column; "IEMI" puts the date, partner
// and depot conditions beside the buttons, once; a cell button pops the menu
// up at the right edge of its cell; the cell of column 1, row 3 is painted
// in its colour. Pictures go to /tmp/png/st-testfr/.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uInvEditC.h"
#include "stock/uStockScreens.h"
#include "stock/uTestFR.h"
#include "support/GuiTest.h"
#include "ui/uDateTo.h"
#include "ui/uDepotTo.h"
#include "ui/uFrameParentClient.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"

namespace {

using namespace savefx;

const QString kWho = QStringLiteral("st-testfr");

class TestPage : public SaveFixture {
 protected:
  TRecNo catalog;
  std::unique_ptr<QTabWidget> pages;
  TFruTestFR* page = nullptr;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    RecCatalog = &catalog;
    catalog.CheckDB();
    UserMain = &book;
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
    pages = std::make_unique<QTabWidget>();
    pages->resize(1280, 700);
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("mtTFruTestFR0"));
    pages->addTab(tab, QStringLiteral("测试"));
    page = dynamic_cast<TFruTestFR*>(TPageFrames::Create("TFruTestFR", tab));
    ASSERT_NE(page, nullptr) << "the page is made by its class name";
    page->setObjectName(QStringLiteral("FrmtTFruTestFR0"));
    page->setGeometry(0, 0, 1280, 670);
    pages->show();
    page->Init(ISuperObject::Parse(R"({"TypeID":0,"CrrnID":"","OpenType":0,"Data":null})"));
    page->Action();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    pages.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  int Col(const char* field) const { return page->GridE()->GridStrc()->GetFieldIndex(field); }
  std::string Cell(const char* field, int row) const { return page->ASG_Data->Cells(Col(field), row).toStdString(); }
};

TEST_F(TestPage, ButtonsFillTheGridAndTheConditions) {
  hsp::DataGrid* g = page->ASG_Data;
  const int first = g->FirstDataRow();
  // one empty line with every line key, the purchase controller on an empty document
  ASSERT_EQ(page->aItemRows.Length(), 1u);
  for (const std::string& k : TFruTestFR::LineKeys())
    EXPECT_TRUE(page->aItemRows.At(0).Has(k)) << k;
  EXPECT_EQ(TFruTestFR::LineKeys().size(), 37u);
  ASSERT_NE(page->PurObj(), nullptr);
  EXPECT_EQ(page->PurObj()->TypeID(), 103);
  EXPECT_TRUE(page->PurObj()->SrObj()->AID().empty());
  EXPECT_EQ(g->LastDataRow(), first);
  for (const char* f : {"sre", "sre_CmNM", "sre_Spec", "sre_Num", "sre_Price", "sre_Amount", "sre_Inventory",
                        "sre_Node", "State"})
    EXPECT_GT(Col(f), 0) << f;
  GrabPng(pages.get(), kWho, "test_page.png");

  // "63": ten rows "1" to "10" with their button cells
  QTest::mouseClick(page->Button1, Qt::LeftButton);
  ASSERT_EQ(g->LastDataRow(), first + 10);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Cell("sre_CmNM", first + i), std::to_string(i)) << i;
  int buttons = 0;
  for (int r = first; r <= g->LastDataRow(); ++r) buttons += g->IsButtonCell(Col("sre_Node"), r) ? 1 : 0;
  EXPECT_GT(buttons, 0) << "sample buttons drawn in cells";
  EXPECT_EQ(g->ColumnKind(Col("sre")), hsp::GridColumnKind::Button);
  // every cell may be edited
  EXPECT_TRUE(page->GridE()->CanEditCell(Col("sre_Spec"), first + 2));
  EXPECT_TRUE(page->GridE()->CanEditCell(Col("sre_CmNM"), first + 5));

  // the painted cell in its colour: $EACAB6 read blue-green-red
  EXPECT_EQ(TFruTestFR::PaintColor(), QColor(182, 202, 234));
  const QRect painted = g->ViewCellRect(TFruTestFR::kPaintCol, TFruTestFR::kPaintRow);
  ASSERT_FALSE(painted.isEmpty());
  const QImage shot = g->viewport()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(painted.center()), QColor(182, 202, 234));
  const QRect other = g->ViewCellRect(TFruTestFR::kPaintCol, TFruTestFR::kPaintRow + 1);
  EXPECT_NE(shot.pixelColor(other.center() + QPoint(0, other.height() / 3)), QColor(182, 202, 234));

  // "IEMI": the three conditions beside the buttons, made once
  QTest::mouseClick(page->btn1, Qt::LeftButton);
  ASSERT_NE(page->DateTo(), nullptr);
  ASSERT_NE(page->CustTip(), nullptr);
  ASSERT_NE(page->DepotTo(), nullptr);
  EXPECT_EQ(page->DateTo()->DateCpt(), "到货日期");
  EXPECT_EQ(page->DateTo()->Fld(), "ToDate");
  EXPECT_EQ(page->DepotTo()->Cpt(), "调出仓库");
  TDateTo* date = page->DateTo();
  QTest::mouseClick(page->btn1, Qt::LeftButton);
  EXPECT_EQ(page->DateTo(), date) << "a second click adds nothing";
  // each right of the one before, all inside the bar
  QWidget* bar = page->spnl_TopInput;
  int right = page->btn1->geometry().right();
  for (QWidget* w : {static_cast<QWidget*>(date->DateBox()), static_cast<QWidget*>(page->CustTip()->CustInput()),
                     static_cast<QWidget*>(page->DepotTo()->DepotBox())}) {
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_GT(w->geometry().left(), right);
    EXPECT_LE(w->geometry().right(), bar->width());
    right = w->geometry().right();
  }
  GrabPng(pages.get(), kWho, "test_page_filled.png");

  // a cell button pops the menu up at the right edge of its cell
  ASSERT_TRUE(g->OnButtonClick);
  g->OnButtonClick(Col("sre"), first + 1);
  ASSERT_TRUE(page->pm_Out->isVisible());
  EXPECT_EQ(page->pm_Out->pos(), g->CellScreenRect(Col("sre"), first + 1).topRight());
  std::vector<std::string> items;
  for (QAction* a : page->pm_Out->actions()) items.push_back(a->text().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"历史出库查询", "订单执行跟踪表"}));
  page->pm_Out->hide();
}

}  // namespace
