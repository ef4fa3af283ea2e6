// The line grid of the document editor (the arithmetic of one line and which
// cells a line lets the user edit are tested headless with the lines,
// tests/stock/uInvSrE_test.cpp): the grid driven by keys offscreen over a
// sale's lines (commodity, quantity, price, goods total,
// delete and restore, the bin column, edits reported and fills not).
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "stock/InvDocFixture.h"
#include "stock/StockFixture.h"
#include "stock/uPurGrid.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "ui/uBusnEditParent.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uSelectDataTip.h"

using invdoc::InvDocTest;

namespace {

// Text typed as the keyboard of an input method hands it over.
void ImeText(QWidget* w, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

// A sale's lines in the editor frame's grid.
class PurGridTest : public InvDocTest {
 protected:
  void SetUp() override {
    InvDocTest::SetUp();
    EnsureGuiApp();
    stockfx::AddMasterRows();
    RegisterMasterdataRoutes();
    doc = std::make_unique<invdoc::TDoc>(202);
    page = new TFrBusnEditParent();
    page->resize(1100, 560);
    sum = new hsp::CapCurrencyEdit(page);
    grid = std::make_unique<TPurGrid>();
    TPurGrid::TDoc d;
    d.Re = doc->ctl.get();
    d.Sr = [this] { return doc->sr; };
    d.Sre = [this] { return doc->sre; };
    d.IsRefundLock = [] { return false; };
    grid->Init(page->GridE(), d, nullptr, sum, [this] { ++edits; });
    grid->OnSumChanged = [this](double v) { sums = v; };
    page->show();
    g = page->ASG_Data;
  }
  void TearDown() override {
    grid.reset();
    delete page;
    doc.reset();
    InvDocTest::TearDown();
  }

  // Types the text into the cell and leaves it.
  void Type(int col, int row, const QString& text) {
    ASSERT_TRUE(g->SetCurrent(col, row));
    ASSERT_TRUE(g->EditCell(col, row)) << col << ":" << row;
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, text);
    g->EndEdit();
  }
  ISuperObject Line(int i) const { return doc->sre->Items(i); }

  std::unique_ptr<invdoc::TDoc> doc;
  TFrBusnEditParent* page = nullptr;
  hsp::CapCurrencyEdit* sum = nullptr;
  std::unique_ptr<TPurGrid> grid;
  hsp::DataGrid* g = nullptr;
  int edits = 0;
  double sums = -1;
};

TEST_F(PurGridTest, ColumnsFollowTheTypeAndTheBinColumnComesAndGoes) {
  const char* want[] = {"sre_CmNM", "sre_Spec", "sre_Num", "sre_Unit", "sre_Price", "sre_Amount",
                        "sre_Inventory", "sre_Node"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(grid->ColOf(want[i]), i + 1) << want[i];
  EXPECT_EQ(g->Cells(1, 0).toStdString(), "商品名称");
  // the controller holds the description, print-only columns included
  std::string cols = doc->ctl->GridCol.AsJSon();
  EXPECT_NE(cols.find("批号/序列号"), std::string::npos);
  EXPECT_EQ(cols.find("sre_InvPos"), std::string::npos);
  grid->ShowDepotPost(true);
  EXPECT_EQ(grid->ColOf("sre_InvPos"), grid->ColOf("sre_Node") - 1);
  EXPECT_NE(doc->ctl->GridCol.AsJSon().find("sre_InvPos"), std::string::npos);
  grid->ShowDepotPost(false);
  EXPECT_EQ(grid->ColOf("sre_InvPos"), -1);
  EXPECT_EQ(doc->ctl->GridCol.AsJSon().find("sre_InvPos"), std::string::npos);
  EXPECT_EQ(edits, 0) << "building and filling report no edit";
}

TEST_F(PurGridTest, CommodityQuantityAndPriceGiveTheAmountAndTheGoodsTotal) {
  ASSERT_EQ(doc->sre->CountAll(), 1) << "a new document starts with one empty line";
  const int r = g->FirstDataRow();
  EXPECT_TRUE(g->Cells(grid->ColOf("sre_Num"), r).isEmpty()) << "0 shown empty without a commodity";
  // the type-ahead list under the cell, its row taken
  ASSERT_TRUE(g->SetCurrent(grid->ColOf("sre_CmNM"), r));
  ASSERT_TRUE(g->EditCell(grid->ColOf("sre_CmNM"), r));
  auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
  ASSERT_NE(e, nullptr);
  e->setFocus();
  QCoreApplication::processEvents();
  ImeText(e, QStringLiteral("螺丝"));
  ASSERT_NE(FSelectDataTip(), nullptr);
  ASSERT_TRUE(FSelectDataTip()->isVisible());
  ASSERT_GT(FSelectDataTip()->lv_Data->topLevelItemCount(), 0);
  FSelectDataTip()->lv_Data->setCurrentItem(FSelectDataTip()->lv_Data->topLevelItem(0));
  FSelectDataTip()->TakeRow();
  EXPECT_EQ(TJons::S(Line(0), "sre_CmID"), stockfx::kCm1);
  EXPECT_EQ(edits, 1) << "a commodity chosen is a change";
  EXPECT_EQ(TJons::S(Line(0), "sre_DepotID"), doc->sr->DepotID());
  Type(grid->ColOf("sre_Num"), r, "3");
  Type(grid->ColOf("sre_Price"), r, "0.125");
  EXPECT_DOUBLE_EQ(TJons::DV(Line(0), "sre_Amount"), 0.375) << "kept as worked out";
  EXPECT_EQ(g->Cells(grid->ColOf("sre_Amount"), r).toStdString(), "0.38");
  EXPECT_DOUBLE_EQ(sums, 0.375);
  EXPECT_DOUBLE_EQ(sum->Value(), 0.375);
  // leaving the amount cell as shown keeps the amount and the price
  Type(grid->ColOf("sre_Amount"), r, "0.38");
  EXPECT_DOUBLE_EQ(TJons::DV(Line(0), "sre_Amount"), 0.375);
  EXPECT_DOUBLE_EQ(TJons::DV(Line(0), "sre_Price"), 0.125);
  Type(grid->ColOf("sre_Amount"), r, "10");
  EXPECT_DOUBLE_EQ(TJons::DV(Line(0), "sre_Price"), 3.33);
  EXPECT_GE(edits, 3);
  Type(grid->ColOf("sre_Node"), r, "urgent");
  EXPECT_EQ(TJons::S(Line(0), "sre_Node"), "urgent");

  grid->SetCmmdt(r, stockfx::kCm2);
  grid->FillData();
  GrabPng(page, "sg", "purgrid.png");
}

TEST_F(PurGridTest, DeleteMarksASavedLineAndRemovesAnUnsavedOne) {
  doc->sre->Clear();
  ISuperObject saved = doc->Line(stockfx::kCm1, 2, 20);
  saved.SetS("sre_ID", stockfx::Id('E', 1));
  doc->Line(stockfx::kCm2, 1, 5, "螺母");
  grid->FillData();
  const int r0 = g->FirstDataRow();
  TMsgAnswers answers;  // every question answered yes
  const int del = page->GridE()->GridStrc()->GetColTypeIndex(tctRemove);
  const int before = edits;
  page->GridE()->DeleteGridRow(del, r0);
  EXPECT_EQ(TJons::IV(Line(0), "State"), 0) << "the saved line is marked deleted";
  EXPECT_DOUBLE_EQ(sums, 5);
  EXPECT_FALSE(g->MayEdit(grid->ColOf("sre_Num"), r0)) << "a deleted line is not edited";
  page->GridE()->RestoreGridRow(del, r0);
  EXPECT_EQ(TJons::IV(Line(0), "State"), 1);
  EXPECT_DOUBLE_EQ(sums, 25);
  EXPECT_EQ(doc->sre->CountAll(), 2);

  page->GridE()->DeleteGridRow(del, r0 + 1);
  EXPECT_EQ(doc->sre->CountAll(), 1) << "the unsaved line leaves the lines";
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(sums, 20);
  EXPECT_EQ(edits, before + 3);

  // the only unsaved line deleted: one empty line remains
  doc->sre->Clear();
  doc->Line(stockfx::kCm2, 1, 5, "螺母");
  grid->FillData();
  page->GridE()->DeleteGridRow(del, r0);
  ASSERT_EQ(doc->sre->CountAll(), 1);
  EXPECT_TRUE(TJons::S(Line(0), "sre_CmID").empty());
}

}  // namespace
