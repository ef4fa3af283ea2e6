// The depot screens offscreen against the stand-in server, driven by keys and
// clicks and rendered to /tmp/png/md/: the depot dialog (new, edited, copied),
// the bin window opened for document lines, and the minimum-stock window.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "ui/uControlFun.h"
#include "masterdata/uDepotEdit.h"
#include "masterdata/uDepotLow.h"
#include "masterdata/uDepotPos.h"
#include "masterdata/uMasterdataScreens.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "masterdata/DepotWorld.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uScreenClasses.h"

namespace {

// The ratio stands before the name: 12 个 make one 盒.
const std::string kBox = "个(12:盒)";  // a unit group

using namespace depotworld;

QString Q(const char* s) { return QString::fromUtf8(s); }

// The tests share one pattern: a dialog is filled and shown, keys and clicks work on it, SaveDone
// waits for the answer, and the result is then read from the dialog, from the depot cache or from
// the local stock.
class DepotScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { W.Start(); }
  // Waits until a save started by the dialog has come back.
  static bool SaveDone(TFFormParent& d) {
    // The save is answered after the click has returned. qWaitFor keeps the event loop running,
    // without which the answer could not be handled; after 30 seconds it gives false, and the
    // caller's ASSERT stops the test.
    return QTest::qWaitFor([&] { return !d.IsWaitOpen(); }, 30000);
  }
  // Null when no editor is open or when the open one is not a line edit; TypeCell checks for that
  // before typing.
  static QLineEdit* CellEditor(hsp::DataGrid* g) { return qobject_cast<QLineEdit*>(g->EditorWidget()); }
  // Types text into a cell's editor and leaves it with Enter.
  static void TypeCell(hsp::DataGrid* g, int col, int row, const char* text) {
    // Column and row are given in that order, and data rows count from 1. A failed ASSERT leaves
    // this helper but not the calling test, whose next check then fails on the unchanged value.
    ASSERT_TRUE(g->EditCell(col, row));
    ASSERT_NE(CellEditor(g), nullptr);
    CellEditor(g)->selectAll();
    QTest::keyClicks(CellEditor(g), Q(text));
    QTest::keyClick(CellEditor(g), Qt::Key_Return);
  }

  // Members are initialised in the order they are declared, so the application exists before the
  // world and the tip log. Moved below them it would come too late.
  const bool app = EnsureGuiApp() != nullptr;
  TDepotWorld W;
  // Collects through the whole test, so the checks look at the last tip and not at the complete
  // list.
  TipLog tips;
};

// Opens the same dialog in its three modes. An empty id means a new depot, an id means an edit,
// and an id with a last argument of true means a copy.
TEST_F(DepotScreensTest, DepotDialogNewEditAndCopy) {
  TFDepotEdit dlg;
  ASSERT_TRUE(dlg.ReadData_("", ISuperObject(), 903, false));
  ShowForDriving(&dlg);
  // Lets the events queued by showing run, so that the focus has settled before it is checked.
  QTest::qWait(20);
  EXPECT_EQ(dlg.windowTitle(), Q("仓库设置"));
  EXPECT_EQ(QApplication::focusWidget(), dlg.cbb_Af) << "the branch box is usable";
  EXPECT_EQ(dlg.cbb_Af->currentText(), Q("总部"));
  EXPECT_FALSE(dlg.IsEdit());

  // an empty name is marked and nothing is saved
  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  EXPECT_TRUE(TCon::IsEditErr(dlg.edt_Name));
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), "请输入有效的仓库名称！");

  QTest::mouseClick(dlg.edt_Name, Qt::LeftButton);
  TypeText(dlg.edt_Name, Q("三号仓"));
  EXPECT_FALSE(TCon::IsEditErr(dlg.edt_Name)) << "the mark goes with the typing";
  // Down picks the next entry of the closed box. The choice 有 is what GetIsPost reads back after
  // the save.
  QTest::keyClick(dlg.cbb_Post, Qt::Key_Down);
  EXPECT_EQ(dlg.cbb_Post->currentText(), Q("有"));
  QTest::mouseClick(dlg.edt_Tel, Qt::LeftButton);
  QTest::keyClicks(dlg.edt_Tel, "0571-3");
  // Enter runs through the inputs to "保存"
  QTest::keyClick(dlg.edt_Tel, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), dlg.edt_Add);
  QTest::keyClick(dlg.edt_Add, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), dlg.edt_Node);
  QTest::keyClick(dlg.edt_Node, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), dlg.btn_Save);
  EXPECT_TRUE(dlg.IsEdit());
  GrabPng(&dlg, "md", "depot_edit_new.png");

  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(dlg));
  // A finished save ends these dialogs with 6; the tests close a dialog without saving by done(2).
  EXPECT_EQ(dlg.result(), 6);
  // The new depot's id is not known beforehand, so it is looked up by name; the checks after it
  // need it, hence the ASSERT.
  const std::string id = W.Cache.GetNameToID("三号仓");
  ASSERT_FALSE(id.empty()) << "known to the depot cache at once";
  EXPECT_TRUE(W.Cache.GetIsPost(id));
  EXPECT_EQ(W.Cache.GetItemData(id).S("dp_Tel"), "0571-3");

  // editing keeps the branch
  TFDepotEdit edit;
  ASSERT_TRUE(edit.ReadData_(kSys, ISuperObject(), 903, false));
  ShowForDriving(&edit);
  QTest::qWait(20);
  EXPECT_EQ(edit.windowTitle(), Q("仓库：总仓 编辑"));
  EXPECT_FALSE(edit.cbb_Af->isEnabled());
  // The branch box is disabled here, so the focus starts on the name, while a new depot starts on
  // the branch.
  EXPECT_EQ(QApplication::focusWidget(), edit.edt_Name);
  EXPECT_EQ(edit.edt_Name->text(), Q("总仓"));
  GrabPng(&edit, "md", "depot_edit_system.png");
  // Left without saving, so the copy below is made from an unchanged system depot.
  edit.done(2);

  // the copy of the system depot: no name, and an ordinary depot when saved
  TFDepotEdit copy;
  ASSERT_TRUE(copy.ReadData_(kSys, ISuperObject(), 903, true));
  ShowForDriving(&copy);
  EXPECT_EQ(copy.windowTitle(), Q("仓库设置"));
  EXPECT_TRUE(copy.edt_Name->text().isEmpty());
  // The phone is taken over while the name is not: a new name has to be typed, since a save with
  // an empty one was refused above.
  EXPECT_EQ(copy.edt_Tel->text(), Q("0571-8"));
  QTest::mouseClick(copy.edt_Name, Qt::LeftButton);
  TypeText(copy.edt_Name, Q("总仓副本"));
  QTest::mouseClick(copy.btn_Save, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(copy));
  EXPECT_EQ(copy.result(), 6);
  const std::string copyID = W.Cache.GetNameToID("总仓副本");
  ASSERT_FALSE(copyID.empty());
  EXPECT_NE(copyID, kSys);
  EXPECT_EQ(W.Cache.GetItemData(copyID).I("dp_System"), 0);
  // Copying the system depot does not move the default: it stays with the original, and the copy
  // has dp_System 0 and an id of its own.
  EXPECT_EQ(W.Cache.Def_ID(), kSys);
}

TEST_F(DepotScreensTest, BinWindowForDocumentLines) {
  ISuperObject lines = ISuperObject::Parse(
      (R"([{"sre_CmID":")" + kCup + R"(","sre_CmNM":"水杯","sre_Spec":"500ml","sre_Units":")" + kBox + R"(","sre_InvPos":""},)"
       R"({"sre_CmID":")" + kPen + R"(","sre_CmNM":"笔","sre_Units":"支","sre_InvPos":"P-1"},)"
       R"({"sre_CmID":")" + kCup + R"(","sre_CmNM":"水杯","sre_Spec":"500ml","sre_Units":")" + kBox + R"(","sre_InvPos":""},)"
       R"({"sre_CmID":"","sre_InvPos":""}])").c_str());
  TFDepotPos dlg;
  ASSERT_TRUE(dlg.ReadData_(kBins, lines, 950, false));
  ShowForDriving(&dlg);
  hsp::DataGrid* g = dlg.ASG_Data;
  TGridStrc* s = dlg.FGrid()->GridStrc();
  EXPECT_EQ(s->GetFieldIndex("CmCD"), -1) << "lines carry no code";
  ASSERT_EQ(g->DataRowCount(), 2) << "one row per commodity";
  // Columns are looked up by field name because their set changes: with document lines there is no
  // CmCD column, with a whole depot there is, and fixed numbers would then point at other fields.
  const int cNew = s->GetFieldIndex("NewPos"), cOld = s->GetFieldIndex("OldPos");
  EXPECT_EQ(g->Cells(s->GetFieldIndex("CmNM"), 1), Q("水杯"));
  EXPECT_EQ(g->Cells(s->GetFieldIndex("DepotNM"), 1), Q("货架仓"));
  EXPECT_EQ(g->Cells(cOld, 2), Q("P-1"));
  EXPECT_FALSE(dlg.FGrid()->CanEditCell(cOld, 1)) << "the old bin is kept";

  // nothing changed: nothing to save
  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  EXPECT_EQ(tips.tips.back(), "录入有效数据后再保存！");
  EXPECT_TRUE(dlg.isVisible());

  TypeCell(g, cNew, 1, "B-07");
  // The typed bin is in the data as soon as the editor is left, before the save. Grid row 1 is
  // element 0 here.
  EXPECT_EQ(dlg.DPC.FData().At(0).S("NewPos"), "B-07");
  GrabPng(&dlg, "md", "depot_pos_lines.png");
  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(dlg));
  EXPECT_EQ(dlg.result(), 6);
  EXPECT_EQ(tips.tips.back(), "保存成功！");
  // The window writes saved bins back into the object it was given, so the caller's own lines
  // change. The pen got no new bin and keeps P-1.
  EXPECT_EQ(lines.At(0).S("sre_InvPos"), "B-07");
  EXPECT_EQ(lines.At(2).S("sre_InvPos"), "B-07") << "a saved bin reaches every line of the commodity";
  EXPECT_EQ(lines.At(1).S("sre_InvPos"), "P-1");
  ISuperObject stock = LocalStock(kCup, kBins);
  ASSERT_EQ(stock.Length(), 1u);
  EXPECT_EQ(stock.At(0).S("i_DepotPost"), "B-07");
  // Saving a bin leaves the quantity alone.
  EXPECT_DOUBLE_EQ(stock.At(0).D("i_Num"), 100);

  // opened for the depot: every commodity of the book, with its code
  TFDepotPos depot;
  ASSERT_TRUE(depot.ReadData_(kBins, ISuperObject(), 950, false));
  ShowForDriving(&depot);
  TGridStrc* ds = depot.FGrid()->GridStrc();
  // Without lines the rows come from the book. The old bin is now B-07, so this window sees what
  // the first one saved.
  ASSERT_EQ(depot.ASG_Data->DataRowCount(), 2);
  EXPECT_EQ(depot.ASG_Data->Cells(ds->GetFieldIndex("CmCD"), 1), Q("A001"));
  EXPECT_EQ(depot.ASG_Data->Cells(ds->GetFieldIndex("OldPos"), 1), Q("B-07"));
  GrabPng(&depot, "md", "depot_pos_depot.png");
  depot.done(2);
}

// Filled by Init and an answer from the server that arrives later, which is why the grid is waited
// for before it is read.
TEST_F(DepotScreensTest, MinimumStockWindow) {
  TFDepotLow dlg;
  dlg.Init(kBins);
  EXPECT_EQ(dlg.windowTitle(), Q("货架仓最低库存设置"));
  ShowForDriving(&dlg);
  hsp::DataGrid* g = dlg.ASG_Data;
  // Waits for text as well as for the row count, because two rows could be there before their
  // cells are filled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return g->DataRowCount() == 2 && !g->Cells(1, 1).isEmpty(); }, 30000));
  TGridStrc* s = dlg.FGrid()->GridStrc();
  const int cMin = s->GetFieldIndex("i_Min");
  EXPECT_EQ(g->Cells(s->GetFieldIndex("CName"), 1), Q("水杯"));
  EXPECT_EQ(g->Cells(s->GetFieldIndex("InvNum"), 1), Q("3")) << "the server's figure";

  // the editor takes no minus sign; a negative that reaches the row reads 0
  TypeCell(g, cMin, 1, "-5");
  EXPECT_DOUBLE_EQ(dlg.FIC.FDataRows().At(0).D("i_Min"), 5);
  // Calls the setter directly, past the editor, to reach the case of a negative: "-5" gives 0
  // here, while the same keys in the cell gave 5. The 8 typed next replaces it.
  EXPECT_DOUBLE_EQ(dlg.FIC.SetMin(0, "-5"), 0);
  TypeCell(g, cMin, 1, "8");
  TypeCell(g, cMin, 2, "2.5");
  EXPECT_DOUBLE_EQ(dlg.FIC.FDataRows().At(1).D("i_Min"), 2.5);
  GrabPng(&dlg, "md", "depot_low.png");
  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(dlg));
  EXPECT_EQ(dlg.result(), 6);
  EXPECT_EQ(tips.tips.back(), "设置成功！");
  ISuperObject cup = LocalStock(kCup, kBins);
  ASSERT_EQ(cup.Length(), 1u);
  EXPECT_DOUBLE_EQ(cup.At(0).D("i_Min"), 8);
  // The window showed 3 from the server, yet the local quantity is still 100: the save writes the
  // minimum and not the figure on display.
  EXPECT_DOUBLE_EQ(cup.At(0).D("i_Num"), 100);
  EXPECT_DOUBLE_EQ(LocalStock(kPen, kBins).At(0).D("i_Min"), 2.5);

  // ShowDepotLow: nothing for no depot; the window shown modally otherwise
  EXPECT_FALSE(ShowDepotLow(""));
  // Calls ShowDepotLow again from inside its own modal loop. The inner call has to return false at
  // once, and the count of 1 at the end shows that it opened no second window.
  TModalDriver driver([](QDialog* d) {
    ShowForDriving(d);
    auto* low = qobject_cast<TFDepotLow*>(d);
    EXPECT_NE(low, nullptr);
    EXPECT_FALSE(ShowDepotLow(kBins)) << "already open";
    d->done(2);
    return d->result();
  });
  EXPECT_FALSE(ShowDepotLow(kBins));
  EXPECT_EQ(driver.Shown(), 1);
}

// Covers two ways into these windows: created by class name, and opened by the depot cache when
// document lines lack a bin.
TEST_F(DepotScreensTest, TheDispatcherFindsTheDialogsAndLinesWithoutBinsOpenTheBinWindow) {
  RegisterMasterdataScreens();
  for (const char* cls : {"TFDepotEdit", "TFDepotPos"}) {
    std::unique_ptr<TFFormParent> d(TDialogClasses::Create(cls));
    ASSERT_NE(d, nullptr) << cls;
    EXPECT_EQ(std::string(d->metaObject()->className()), cls);
  }
  // Keeps what the hook was called with; id 0 at the end would mean that it was not called.
  struct {
    int id = 0;
    std::string depot;
    ISuperObject lines;
  } opened;
  // Stands in for the menu: it records the request and returns true as if the window had opened,
  // so nothing modal appears in this test.
  TDlg::SetOpenMenuHook([&](int zMenuID, const ISuperObject& zData, const std::string& zCrrnID, TOpenType) {
    opened = {zMenuID, zCrrnID, zData};
    return true;
  });
  ISuperObject lines = ISuperObject::Parse((R"([{"sre_CmID":")" + kCup + R"(","sre_InvPos":""}])").c_str());
  EXPECT_TRUE(W.Cache.CheckInputPosSrE(kBins, lines));
  // The hook is static and refers to the local opened, so it must be gone before the test ends.
  // The bin hook is cleared as well, so that it does not stay behind for later tests.
  TDlg::SetOpenMenuHook(nullptr);
  TDepots::SetOpenPosHook(nullptr);
  // 950 is the number the bin window test passes to ReadData_.
  EXPECT_EQ(opened.id, 950);
  EXPECT_EQ(opened.depot, kBins);
  EXPECT_EQ(opened.lines.AsJSon(), lines.AsJSon());
}

}  // namespace
