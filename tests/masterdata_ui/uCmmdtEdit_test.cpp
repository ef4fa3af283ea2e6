// The commodity editor offscreen against the real server binary: the demo
// company signs on online (its book keeping properties, batches and serial
// numbers), and the dialog is driven by keys and clicks: the mnemonic from a
// Chinese name, the code completed from a typed prefix, a refused step that
// keeps what was typed, a commodity with properties through the three steps
// with batch changes in the variant grid, a stored variant removed and
// restored, a save retried after the server was away, and the shelf-life
// bounds. Pages 1 and 3 are rendered to /tmp/png/me/.
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/uControlFun.h"
#include "core/uDataPostEx.h"
#include "ui/uDm.h"
#include "core/uSQLMerge.h"
#include "ui/uDialog.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "ui/uVclUtils.h"
#include "masterdata/uCmmdtClass.h"
#include "masterdata/uCmmdtEdit.h"
#include "masterdata/uCmmdtEditPg_1.h"
#include "masterdata/uCmmdtEditPg_2.h"
#include "masterdata/uCmmdtEditPg_3.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/DataGrid.h"
#include "platform/WaitOverlay.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uGridStrc.h"
#include "ui/uNumEditBat.h"
#include "ui/uPopupCheckList.h"
#include "ui/uScreenClasses.h"
#include "ui/uSingleSelect.h"

namespace {

using Pg3 = TFCmmdtEditPg_3;

ISuperObject S(const std::string& v) { return ISuperObject::String(v); }
ISuperObject I(int64_t v) { return ISuperObject::Int(v); }
ISuperObject F(double v) { return ISuperObject::Double(v); }

const std::string kColor = "9C000000000000000000000000000001";
const std::string kMug = "CE000000000000000000000000000001";
const std::string kMugRed = "CE000000000000000000000000000002";
const std::string kMugBlue = "CE000000000000000000000000000003";

class CmmdtEditTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterMasterdataRoutes();
    RegisterMasterdataScreens();
  }

  void SetUp() override {
    demo = std::make_unique<TDemoServer>();
    FCtx = &demo->Ctx();
    // the book keeps properties (8), batches (4) and serial numbers (2)
    ISuperObject book = ISuperObject::Object();
    book.SetI("ab_IsCmS", FCtx->C_IsCmS() | 8 | 4 | 2);
    FCtx->UpdataData(book, nullptr, nullptr);
    ASSERT_TRUE(FCtx->C_IsPro());
    // properties 颜色 (红, 蓝) and 尺码 (S, L); codes X0001 and X0002
    const std::string size = "9C000000000000000000000000000002";
    PutRow(diType, {{"ct_ID", S(kColor)}, {"ct_Type", I(3)}, {"ct_Name", S("颜色")}});
    PutRow(diType, {{"ct_ID", S(size)}, {"ct_Type", I(3)}, {"ct_Name", S("尺码")}});
    int n = 0x10;
    for (const auto& [parent, name] : std::vector<std::pair<std::string, const char*>>{
             {kColor, "红"}, {kColor, "蓝"}, {size, "S"}, {size, "L"}}) {
      char id[40];
      snprintf(id, sizeof id, "9C0000000000000000000000000000%02X", n++);
      PutRow(diType, {{"ct_ID", S(id)}, {"ct_PID", S(parent)}, {"ct_Type", I(3)}, {"ct_Layer", I(1)},
                      {"ct_Name", S(name)}});
    }
    PutRow(diCmmdt, {{"c_ID", S("CD000000000000000000000000000001")}, {"c_IsMain", I(1)}, {"c_MCode", S("X0001")},
                     {"c_Code", S("X0001")}, {"c_Name", S("旧货一")}});
    PutRow(diCmmdt, {{"c_ID", S("CD000000000000000000000000000002")}, {"c_IsMain", I(1)}, {"c_MCode", S("X0002")},
                     {"c_Code", S("X0002")}, {"c_Name", S("旧货二")}});
    CreatePopupCheckList();
    TuPopupBox::SetCheckListPopup({[] { return static_cast<QWidget*>(FPopupCheckList()); },
                                   [](hsp::CapPopupBox* owner, ISuperObject* rows) {
                                     if (TFPopupCheckList* list = FPopupCheckList()) {
                                       list->SetOwnerControl(owner);
                                       list->SetData(*rows);
                                     }
                                   }});
  }

  void TearDown() override {
    dlg.reset();
    TuPopupBox::SetCheckListPopup({});
    FreePopupCheckList();
    FreeNumEditBat();
    demo.reset();
  }

  // A row of the signed-on company and book, written as the server's.
  void PutRow(TDcItem item, std::initializer_list<std::pair<const char*, ISuperObject>> members) {
    ISuperObject row = ISuperObject::Object();
    row.SetI("UserCode", FCtx->E_ID());
    row.SetI("AccBookID", FCtx->B_ID());
    row.SetI("AffltID", FCtx->A_ID());
    row.SetI("State", 1);
    row.SetI("UpdateCt", 1);
    for (const auto& [k, v] : members) row.SetO(k, v);
    SQLiteDB->IgnoreSync(item, row);
  }

  // The dialog made as the dispatcher makes it, shown for driving.
  TFCmmdtEdit& Open(const std::string& id = "", bool copy = false) {
    dlg.reset(static_cast<TFCmmdtEdit*>(TDialogClasses::Create("TFCmmdtEdit")));
    EXPECT_NE(dlg, nullptr);
    dlg->ReadData_(id, nullptr, 904, copy);
    ShowForDriving(dlg.get());
    return *dlg;
  }
  template <class T>
  T* Page() {
    return qobject_cast<T*>(dlg->CurrentFrame());
  }
  void Next() {
    QTest::mouseClick(dlg->SBtn_NextOk, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  // Waits for the save's completion (the overlay closes).
  bool WaitSaved() {
    for (int i = 0; i < 400 && dlg->sv_Wait->IsOpen(); ++i) QTest::qWait(25);
    return !dlg->sv_Wait->IsOpen();
  }
  void ClickCell(hsp::DataGrid* g, int col, int row, QPoint offset = {}) {
    QRect r = g->CellRect(col, row);
    r.translate(-g->pos());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, r.center() + offset));
    QCoreApplication::processEvents();
  }
  // The link of the action cell (its text is centred).
  void ClickLink(hsp::DataGrid* g, int row) { ClickCell(g, Pg3::kColAction, row); }
  static std::vector<std::string> Column(hsp::DataGrid* g, int col) {
    std::vector<std::string> out;
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r) out.push_back(g->Cells(col, r).toStdString());
    return out;
  }
  ISuperObject Variants(const std::string& mainID) {
    return SQLiteDB->ExecQry("SELECT c_PrValue, c_Price, State FROM " + TSqlMerge::T(diCmmdt) +
                             " WHERE c_PID = x'" + mainID + "' ORDER BY c_CodeIdx");
  }
  std::string MainIDOf(const std::string& name) {
    return TJons::S(SQLiteDB->ExecQry("SELECT HEX(c_ID) AS ID FROM " + TSqlMerge::T(diCmmdt) + " WHERE c_Name = '" +
                                      name + "' AND c_IsMain = 1")
                        .At(0),
                    "ID");
  }
  // Chooses properties in the shared check list by keys.
  void ChooseProperties(TFCmmdtEditPg_1* p, int count) {
    p->cbb_Pro->Button()->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(p->cbb_Pro->IsPopupOpen());
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(p->cbb_Pro, Qt::Key_Down);
      QTest::keyClick(p->cbb_Pro, Qt::Key_Space);
    }
    QTest::keyClick(p->cbb_Pro, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TDemoServer> demo;
  TUserMain* FCtx = nullptr;
  std::unique_ptr<TFCmmdtEdit> dlg;
};

// A book that keeps no properties, batches or serial numbers: the boxes
// "属性" and "精细管理" are hidden and so are their captions; the other boxes
// keep theirs beside them.
TEST_F(CmmdtEditTest, ABookWithoutPropertiesOrTrackingShowsNoEmptyCaptions) {
  ISuperObject book = ISuperObject::Object();
  book.SetI("ab_IsCmS", FCtx->C_IsCmS() & ~(8 | 4 | 2));
  FCtx->UpdataData(book, nullptr, nullptr);
  ASSERT_FALSE(FCtx->C_IsPro());
  ASSERT_FALSE(FCtx->C_IsShel() || FCtx->C_IsSN());
  Open();
  auto* p = Page<TFCmmdtEditPg_1>();
  ASSERT_NE(p, nullptr);
  GrabPng(dlg.get(), QStringLiteral("me"), QStringLiteral("cmmdt_page1_plain_book.png"));
  for (QWidget* hidden : std::vector<QWidget*>{p->cbb_Pro, p->cbb_Fine}) {
    SCOPED_TRACE(hidden->objectName().toStdString());
    EXPECT_FALSE(hidden->isVisible());
    ASSERT_NE(hsp::CaptionOf(hidden)->BoundLabel(), nullptr);
    EXPECT_FALSE(hsp::CaptionOf(hidden)->BoundLabel()->isVisible()) << "a caption with nothing beside it";
  }
  for (QWidget* shown : std::vector<QWidget*>{p->edt_Spec, p->cbb_Unit, p->cbb_CostACC}) {
    SCOPED_TRACE(shown->objectName().toStdString());
    hsp::CaptionLabel* lbl = hsp::CaptionOf(shown)->BoundLabel();
    ASSERT_NE(lbl, nullptr);
    EXPECT_TRUE(lbl->isVisible());
    EXPECT_TRUE(LeftOf(lbl, shown, hsp::BoundCaption::kLabelGap));
    EXPECT_TRUE(SameRow(lbl, shown));
  }
}

TEST_F(CmmdtEditTest, NameFillsTheMnemonicCodeCompletesAndARefusedStepKeepsTheTyping) {
  TipLog tips;
  TFCmmdtEdit& d = Open();
  EXPECT_EQ(d.windowTitle().toStdString(), "商品信息设置<新增>");
  EXPECT_EQ(d.SBtn_Set->text().toStdString(), "设置");
  EXPECT_TRUE(d.pnl_Title->isAncestorOf(d.SBtn_Set));
  auto* p = Page<TFCmmdtEditPg_1>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->cbb_Pro->isHidden());
  EXPECT_FALSE(p->cbb_Fine->isHidden());

  // a Chinese name gives its initials
  p->edt_Name->setFocus();
  TypeText(p->edt_Name, "保温水杯");
  EXPECT_EQ(p->edt_Abbr->text().toStdString(), "bwsb");

  // a code prefix completes, the caret after the prefix and the tail selected
  p->edt_Code->setFocus();
  p->edt_Code->clear();
  TypeText(p->edt_Code, "X");
  EXPECT_EQ(p->edt_Code->text().toStdString(), "X0003");
  EXPECT_EQ(p->edt_Code->selectedText().toStdString(), "0003");
  EXPECT_EQ(p->edt_Code->cursorPosition(), 1);
  TypeText(p->edt_Code, "0");  // typed over the tail
  EXPECT_EQ(p->edt_Code->text().toStdString(), "X0003");
  EXPECT_EQ(p->edt_Code->selectedText().toStdString(), "003");
  EXPECT_EQ(p->edt_Code->cursorPosition(), 2);
  // a prefix no code starts with stays as typed
  p->edt_Code->clear();
  TypeText(p->edt_Code, "QZ");
  EXPECT_EQ(p->edt_Code->text().toStdString(), "QZ");
  GrabPng(&d, "me", "cmmdt_page1.png");

  // an empty name is refused on step 1; the typed code stays
  p->edt_Name->clear();
  Next();
  EXPECT_EQ(d.Step(), 0);
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), "请录入商品名称！");
  EXPECT_EQ(p->edt_Code->text().toStdString(), "QZ");
  EXPECT_TRUE(TCon::IsEditErr(p->edt_Name));
  GrabPng(&d, "me", "cmmdt_page1_refused.png");
  // another commodity's name is refused as well
  TypeText(p->edt_Name, "旧货一");
  Next();
  EXPECT_EQ(d.Step(), 0);
  EXPECT_EQ(tips.tips.back(), "商品名称已经存在，不能重复！");

  // serial numbers with a unit group of auxiliary units
  PutRow(diUnits, {{"cu_ID", S("CC000000000000000000000000000001")}, {"cu_Unt", S("个(12:盒)")}, {"cu_isUnt", I(1)}});
  p->UpdateBoxList();
  p->edt_Name->clear();
  TypeText(p->edt_Name, "手机壳");
  p->UnitBox()->SetID("CC000000000000000000000000000001");
  p->cbb_Fine->setCurrentIndex(p->cbb_Fine->findText("含序列号"));
  Next();
  EXPECT_EQ(d.Step(), 0);
  EXPECT_EQ(tips.tips.back(), "含序列号商品，不能同时存在多单位！");
  EXPECT_TRUE(TCon::IsEditErr(p->cbb_Unit));

  // a service cannot change tracking or costing
  p->cbb_Nature->setCurrentIndex(p->cbb_Nature->findText("服务"));
  emit p->cbb_Nature->activated(p->cbb_Nature->currentIndex());
  EXPECT_FALSE(p->cbb_Fine->isEnabled());
  EXPECT_FALSE(p->cbb_CostACC->isEnabled());

  // lists closed without a choice open their dictionaries; "设置" opens the
  // categories and reads the lists of the step again
  std::vector<int> menus;
  TDlg::SetOpenMenuHook([&menus](int id, const ISuperObject&, const std::string&, TOpenType) {
    menus.push_back(id);
    return true;
  });
  p->cbb_Brand->showPopup();
  p->cbb_Brand->hidePopup();
  QTest::qWait(10);
  PutRow(diType, {{"ct_ID", S("BB000000000000000000000000000001")}, {"ct_Type", I(5)}, {"ct_Name", S("恒牌")}});
  QTest::mouseClick(d.SBtn_Set, Qt::LeftButton);
  EXPECT_EQ(menus, (std::vector<int>{9023, 9012}));
  EXPECT_GE(p->cbb_Brand->findText("恒牌"), 0);
  EXPECT_FALSE(d.sv_Wait->IsOpen());
  EXPECT_EQ(p->edt_Name->text().toStdString(), "手机壳");  // what was typed stays
  TDlg::SetOpenMenuHook(nullptr);

  // the unit list closed without a choice opens the unit-group dialog; the
  // group confirmed there is stored and chosen
  {
    TModalDriver drive([](QDialog* dd) {
      auto* u = qobject_cast<TFCmmdtUnitEdit*>(dd);
      if (!u) return 0;
      ShowForDriving(u);
      u->edt_Unit->setFocus();
      TypeText(u->edt_Unit, "件");
      QTest::mouseClick(u->SBtn_Ok, Qt::LeftButton);
      return u->result();
    });
    p->cbb_Unit->showPopup();
    p->cbb_Unit->hidePopup();
    QTest::qWait(10);
    EXPECT_EQ(drive.Shown(), 1);
    EXPECT_EQ(p->cbb_Unit->currentText().toStdString(), "件");
    EXPECT_FALSE(p->UnitBox()->ID().empty());
  }

  // Enter moves through the boxes: code -> bar code -> name -> mnemonic
  QApplication::setActiveWindow(&d);
  p->edt_Code->setFocus();
  QTest::keyClick(p->edt_Code, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p->edt_BarCode);
  QTest::keyClick(p->edt_BarCode, Qt::Key_Return);
  QTest::keyClick(p->edt_Name, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p->edt_Abbr);
}

TEST_F(CmmdtEditTest, ACommodityWithPropertiesGoesThroughPageThreeWithBatchChanges) {
  TipLog tips;
  TFCmmdtEdit& d = Open();
  auto* p1 = Page<TFCmmdtEditPg_1>();
  ASSERT_NE(p1, nullptr);
  p1->edt_Name->setFocus();
  TypeText(p1->edt_Name, "短袖衫");
  ChooseProperties(p1, 2);
  const std::string pro = p1->ProBox()->Text();
  EXPECT_TRUE(pro == "颜色,尺码" || pro == "尺码,颜色") << pro;
  Next();
  ASSERT_EQ(d.Step(), 1);
  EXPECT_EQ(d.SBtn_NextOk->text().toStdString(), "下一步");
  EXPECT_TRUE(d.SBtn_Previous->isEnabled());

  auto* p2 = Page<TFCmmdtEditPg_2>();
  ASSERT_NE(p2, nullptr);
  p2->edt_PR->setFocus();
  p2->edt_PR->selectAll();
  TypeText(p2->edt_PR, "10");
  QTest::keyClick(p2->edt_PR, Qt::Key_Return);  // to the next price
  EXPECT_TRUE(p2->edt_LOW->hasFocus());
  Next();
  ASSERT_EQ(d.Step(), 2);
  EXPECT_EQ(d.SBtn_NextOk->text().toStdString(), "保存");

  auto* p3 = Page<TFCmmdtEditPg_3>();
  ASSERT_NE(p3, nullptr);
  hsp::DataGrid* g = p3->ASG_Pro;
  // every pair of a colour and a size, once
  std::set<std::set<std::string>> pairs;
  for (const std::string& v : Column(g, Pg3::kColValue)) {
    const TStringList parts = TFun::StrToList(v, '/');
    pairs.insert(std::set<std::string>(parts.begin(), parts.end()));
  }
  EXPECT_EQ(pairs, (std::set<std::set<std::string>>{{"红", "S"}, {"红", "L"}, {"蓝", "S"}, {"蓝", "L"}}));
  EXPECT_EQ(Column(g, Pg3::kColPrice), (std::vector<std::string>(4, "10.00")));
  EXPECT_EQ(Column(g, Pg3::kColState), (std::vector<std::string>(4, "1")));
  EXPECT_EQ(p3->lbl_ProCpt->text().toStdString(), pro + "，【可用属性共4种组合】");
  EXPECT_EQ(g->Cells(Pg3::kColNo, 0).toStdString(), "序");
  EXPECT_EQ(g->EditorOf(Pg3::kColBarCode, 1), hsp::GridEditor::PositiveInt);
  EXPECT_EQ(g->EditorOf(Pg3::kColPrice, 1), hsp::GridEditor::PositiveFloat);
  EXPECT_FALSE(g->MayEdit(Pg3::kColValue, 1));

  // a click on a price opens the batch pop-up to the right of the cell
  const int r1 = g->FirstDataRow();
  ClickCell(g, Pg3::kColPrice, r1);
  TFNumEditBat* bat = FNumEditBat();
  ASSERT_NE(bat, nullptr);
  ASSERT_TRUE(bat->isVisible());
  const QRect cell = g->CellScreenRect(Pg3::kColPrice, r1);
  EXPECT_TRUE(RightOf(bat->geometry(), cell, 1)) << "clear of the cell, with a gap";
  EXPECT_NEAR(bat->geometry().top(), cell.top(), 1) << "level with the cell";
  EXPECT_EQ(bat->Title(), "10.00->销售单价");
  // 110 % of 10
  QTest::mouseClick(bat->rb2, Qt::LeftButton);
  bat->edt_Num->setValue(110);
  QTest::mouseClick(bat->SBtn_1, Qt::LeftButton);
  EXPECT_EQ(g->Cells(Pg3::kColPrice, r1).toStdString(), "11.00");
  EXPECT_EQ(g->Cells(Pg3::kColPrice, r1 + 1).toStdString(), "10.00");
  EXPECT_EQ(p3->ColorList(), QStringList{QString("3:%1").arg(r1)});
  // by amount −20 on 10, with the rows below and the prices to the right
  ClickCell(g, Pg3::kColPrice, r1 + 1);
  ASSERT_TRUE(bat->isVisible());
  QTest::mouseClick(bat->rb_JE, Qt::LeftButton);
  bat->edt_Num->setValue(-20);
  QTest::mouseClick(bat->SBtn_DOWN, Qt::LeftButton);
  QTest::mouseClick(bat->SBtn_RIGHT, Qt::LeftButton);
  QTest::mouseClick(bat->SBtn_1, Qt::LeftButton);
  EXPECT_EQ(g->Cells(Pg3::kColPrice, r1).toStdString(), "11.00");
  for (int r = r1 + 1; r <= g->LastDataRow(); ++r)
    for (int c = Pg3::kColPrice; c <= Pg3::kColLastPrice; ++c) EXPECT_EQ(g->Cells(c, r).toStdString(), "0.00");
  EXPECT_EQ(p3->ColorList().size(), 3 * 6);
  EXPECT_EQ(p3->GridStrc()->IsColorCell(Pg3::kColPrice, r1 + 2), true);
  GrabPng(&d, "me", "cmmdt_page3.png");
  GrabPng(bat, "me", "cmmdt_batch.png");
  // any other click closes it
  ClickCell(g, Pg3::kColValue, r1);
  EXPECT_FALSE(bat->isVisible());

  // the bar code of one variant typed in the grid
  QApplication::setActiveWindow(&d);
  ClickCell(g, Pg3::kColBarCode, r1);
  // a click in the selected row opens the editor once no double click can follow
  ASSERT_TRUE(QTest::qWaitFor([&] { return g->IsEditing(); }, 20000));
  QWidget* ed = g->EditorWidget();
  static_cast<QLineEdit*>(ed)->selectAll();
  TypeText(ed, "69a12");  // digits only
  QTest::keyClick(ed, Qt::Key_Return);
  EXPECT_EQ(g->Cells(Pg3::kColBarCode, r1).toStdString(), "6912");

  // save
  Next();
  ASSERT_TRUE(WaitSaved());
  EXPECT_TRUE(d.IsSaved());
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), "短袖衫的商品信息保存成功!继续录入下一商品或退出");
  EXPECT_EQ(d.Step(), 0);
  EXPECT_EQ(d.windowTitle().toStdString(), "商品信息设置<新增>");
  const std::string id = MainIDOf("短袖衫");
  ASSERT_FALSE(id.empty());
  ISuperObject rows = Variants(id);
  ASSERT_EQ(rows.Length(), 4u);
  EXPECT_DOUBLE_EQ(rows.At(0).D("c_Price"), 11);
  EXPECT_DOUBLE_EQ(rows.At(1).D("c_Price"), 0);
  d.done(2);
  EXPECT_EQ(d.result(), 6);
}

TEST_F(CmmdtEditTest, AStoredVariantIsRemovedAndRestoredAndSavedAsRemoved) {
  PutRow(diCmmdt, {{"c_ID", S(kMug)}, {"c_IsMain", I(1)}, {"c_MCode", S("M001")}, {"c_Code", S("M001")},
                   {"c_Name", S("马克杯")}, {"c_PrName", S("颜色")}, {"c_Price", F(8)}, {"c_Nature", S("商品")}});
  PutRow(diCmmdt, {{"c_ID", S(kMugRed)}, {"c_PID", S(kMug)}, {"c_IsMain", I(0)}, {"c_MCode", S("M001")},
                   {"c_Name", S("马克杯")}, {"c_PrName", S("颜色")}, {"c_PrValue", S("红")}, {"c_Price", F(8)}});
  PutRow(diCmmdt, {{"c_ID", S(kMugBlue)}, {"c_PID", S(kMug)}, {"c_IsMain", I(0)}, {"c_MCode", S("M001")},
                   {"c_Name", S("马克杯")}, {"c_PrName", S("颜色")}, {"c_PrValue", S("蓝")}, {"c_Price", F(9)},
                   {"c_CodeIdx", I(1)}});
  TMsgAnswers answers({false, true});
  TipLog tips;
  TFCmmdtEdit& d = Open(kMug);
  EXPECT_EQ(d.windowTitle().toStdString(), "商品信息设置<编辑>");
  Next();
  ASSERT_EQ(d.Step(), 1);
  Next();
  ASSERT_EQ(d.Step(), 2);
  auto* p3 = Page<TFCmmdtEditPg_3>();
  hsp::DataGrid* g = p3->ASG_Pro;
  const int r1 = g->FirstDataRow();
  ASSERT_EQ(Column(g, Pg3::kColValue), (std::vector<std::string>{"红", "蓝"}));
  EXPECT_EQ(Column(g, Pg3::kColID), (std::vector<std::string>{kMugRed, kMugBlue}));

  ClickLink(g, r1);  // "取消": nothing changes
  EXPECT_EQ(g->Cells(Pg3::kColState, r1).toStdString(), "1");
  ClickLink(g, r1);  // "确定": kept, removed
  ASSERT_EQ(answers.Count(), 2);
  EXPECT_EQ(answers.Texts()[1], "确定要删除此行吗？");
  EXPECT_EQ(g->DataRowCount(), 2);
  EXPECT_EQ(g->Cells(Pg3::kColState, r1).toStdString(), "0");
  EXPECT_TRUE(g->Cells(Pg3::kColAction, r1).contains("恢复"));
  EXPECT_FALSE(g->MayEdit(Pg3::kColPrice, r1));
  hsp::GridCellStyle st;
  st.Font = g->font();
  p3->GridStrc()->GetCellColor(Pg3::kColValue, r1, st);
  EXPECT_TRUE(st.Font.strikeOut());
  EXPECT_EQ(st.Background, TDm::BGColor(cltDel));

  ClickLink(g, r1);  // "恢复" asks nothing
  EXPECT_EQ(answers.Count(), 2);
  EXPECT_EQ(g->Cells(Pg3::kColState, r1).toStdString(), "1");
  EXPECT_TRUE(g->Cells(Pg3::kColAction, r1).contains("删除"));
  EXPECT_TRUE(g->MayEdit(Pg3::kColPrice, r1));

  ClickLink(g, r1 + 1);  // removed for the save ("确定" from here on)
  Next();
  ASSERT_TRUE(WaitSaved());
  EXPECT_TRUE(d.IsSaved()) << TFun::ListToStr(tips.tips, "|");
  ISuperObject rows = Variants(kMug);
  ASSERT_EQ(rows.Length(), 2u);
  EXPECT_EQ(rows.At(0).I("State"), 1);
  EXPECT_EQ(rows.At(1).I("State"), 0);

  // opened as a copy: a new commodity of its own name and code
  TFCmmdtEdit& copy = Open(kMug, true);
  EXPECT_EQ(copy.windowTitle().toStdString(), "商品信息设置<新增>");
  auto* p1 = Page<TFCmmdtEditPg_1>();
  EXPECT_EQ(p1->edt_Name->text().toStdString(), "马克杯_1");
  EXPECT_NE(p1->edt_Code->text().toStdString(), "M001");
  EXPECT_TRUE(copy.CommdtObj()->ID().empty());
}

TEST_F(CmmdtEditTest, ASaveRetriedAfterTheServerWasAwayStoresEachNewVariantOnce) {
  TipLog tips;
  TFCmmdtEdit& d = Open();
  auto* p1 = Page<TFCmmdtEditPg_1>();
  p1->edt_Name->setFocus();
  TypeText(p1->edt_Name, "帆布包");
  ChooseProperties(p1, 1);
  Next();
  Next();
  ASSERT_EQ(d.Step(), 2);
  hsp::DataGrid* g = Page<TFCmmdtEditPg_3>()->ASG_Pro;
  ASSERT_EQ(g->DataRowCount(), 2);
  const std::string second = g->Cells(Pg3::kColValue, 2).toStdString();
  {
    // a new row goes at once; "批量填充" offers it again and adds what is chosen
    std::vector<std::string> offered;
    TModalDriver drive([&offered](QDialog* dd) {
      if (auto* box = qobject_cast<TFMessDlg*>(dd)) {
        ShowForDriving(box);
        QTest::mouseClick(box->SBtn_Ok, Qt::LeftButton);
        return box->result();
      }
      auto* sel = qobject_cast<TFSingleSelect*>(dd);
      if (!sel) return 0;
      ShowForDriving(sel);
      for (int i = 0; i < sel->lv1->topLevelItemCount(); ++i) {
        offered.push_back(sel->lv1->topLevelItem(i)->text(0).toStdString());
        sel->lv1->topLevelItem(i)->setCheckState(0, Qt::Checked);
      }
      QTest::mouseClick(sel->sbtbtn2, Qt::LeftButton);
      return sel->result();
    });
    ClickLink(g, 2);
    ASSERT_EQ(g->DataRowCount(), 1);
    QTest::mouseClick(Page<TFCmmdtEditPg_3>()->SBtn_BatFill, Qt::LeftButton);
    EXPECT_EQ(offered, std::vector<std::string>{second});
    ASSERT_EQ(g->DataRowCount(), 2);
    EXPECT_EQ(g->Cells(Pg3::kColValue, 2).toStdString(), second);
    EXPECT_EQ(g->Cells(Pg3::kColState, 2).toStdString(), "1");
    EXPECT_EQ(g->Cells(Pg3::kColNo, 2).toStdString(), "2");
  }
  demo->Srv().Stop();
  Next();
  ASSERT_TRUE(WaitSaved());
  EXPECT_FALSE(d.IsSaved());
  EXPECT_EQ(d.Step(), 2);  // the grid as it was
  EXPECT_EQ(g->DataRowCount(), 2);
  demo->Srv().Start();
  Next();
  ASSERT_TRUE(WaitSaved());
  EXPECT_TRUE(d.IsSaved()) << TFun::ListToStr(tips.tips, "|");
  EXPECT_EQ(Variants(MainIDOf("帆布包")).Length(), 2u);
}

TEST_F(CmmdtEditTest, ShelfDaysStayBelowThirtyWithMonthsAndATrackedCommodityNeedsAShelfLife) {
  TipLog tips;
  TFCmmdtEdit& d = Open();
  auto* p1 = Page<TFCmmdtEditPg_1>();
  TypeText(p1->edt_Name, "酸奶");
  p1->cbb_Fine->setCurrentIndex(p1->cbb_Fine->findText("保质期/批号"));
  Next();
  ASSERT_EQ(d.Step(), 1);
  EXPECT_EQ(d.SBtn_NextOk->text().toStdString(), "保存");
  auto* p2 = Page<TFCmmdtEditPg_2>();
  ASSERT_FALSE(p2->spnl_Shel->isHidden());
  EXPECT_EQ(p2->edt_ShelD->maximum(), TFCmmdtEditPg_2::kMaxDaysAlone);
  Next();  // no shelf life
  EXPECT_EQ(d.Step(), 1);
  EXPECT_EQ(tips.tips.back(), "保质期天数不能 ＜= 0");
  p2->edt_ShelM->setValue(2);
  EXPECT_EQ(p2->edt_ShelD->maximum(), 29);
  p2->edt_ShelD->setValue(40);
  EXPECT_EQ(p2->edt_ShelD->value(), 29);
  GrabPng(&d, "me", "cmmdt_page2.png");
  // back and forth keeps what was typed
  QTest::mouseClick(d.SBtn_Previous, Qt::LeftButton);
  ASSERT_EQ(d.Step(), 0);
  EXPECT_FALSE(d.SBtn_Previous->isEnabled());
  EXPECT_EQ(Page<TFCmmdtEditPg_1>()->edt_Name->text().toStdString(), "酸奶");
  Next();
  p2 = Page<TFCmmdtEditPg_2>();
  EXPECT_EQ(p2->edt_ShelM->value(), 2);
  EXPECT_EQ(p2->edt_ShelD->value(), 29);
  Next();
  ASSERT_TRUE(WaitSaved());
  EXPECT_TRUE(d.IsSaved()) << TFun::ListToStr(tips.tips, "|");
}

TEST(CmmdtEditBatch, ValuesByAmountOrRatioNeverBelowZeroWithTwoDecimals) {
  struct Case {
    double old, num;
    bool amount;
    const char* text;
  } const cases[] = {
      {10, 110, false, "11.00"}, {10, -20, true, "0.00"}, {10, 5.5, true, "15.50"},
      {3, 0, false, "0.00"},     {2.5, 200, false, "5.00"}, {0.004, 100, true, "100.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Pg3::PriceText(Pg3::BatchValue(c.old, c.num, c.amount)), c.text) << c.old << " " << c.num;
}

}  // namespace

namespace {

// The price boxes show unit prices with the book's price places: two in the
// demo book ("9.00", not "9.0000"), four in a book that keeps four.
// The prices page shows its first price focused with the whole 0.00
// selected: a price typed at once replaces it (it was typed in front of it,
// and 1500 became 15000.00, a price ten times too high).
TEST_F(CmmdtEditTest, TheFirstPriceTypedOnThePricesPageReplacesItsZero) {
  TFCmmdtEdit& d = Open();
  auto* p1 = Page<TFCmmdtEditPg_1>();
  ASSERT_NE(p1, nullptr);
  TypeText(p1->edt_Name, "水杯");
  Next();
  ASSERT_EQ(d.Step(), 1);
  auto* p2 = Page<TFCmmdtEditPg_2>();
  ASSERT_NE(p2, nullptr);
  d.activateWindow();
  QCoreApplication::processEvents();
  QWidget* at = QApplication::focusWidget();
  ASSERT_TRUE(at == p2->edt_PR || p2->edt_PR->isAncestorOf(at));
  QTest::keyClicks(at, "1500");
  QTest::keyClick(at, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(p2->edt_PR->value(), 1500);
  EXPECT_TRUE(p2->edt_LOW->hasFocus()) << "Enter goes on to the next price";
}

TEST_F(CmmdtEditTest, PricesShowTheBooksPricePlaces) {
  for (int places : {2, 4}) {
    SCOPED_TRACE(places);
    ISuperObject book = ISuperObject::Object();
    book.SetI("ab_ID", FCtx->B_ID());
    book.SetI("ab_PPlace", places);
    FCtx->UpdateBooks(book);
    TFCmmdtEdit& d = Open();
    TypeText(Page<TFCmmdtEditPg_1>()->edt_Name, "水杯");
    Next();
    ASSERT_EQ(d.Step(), 1);
    auto* p2 = Page<TFCmmdtEditPg_2>();
    p2->edt_PR->setFocus();
    p2->edt_PR->selectAll();
    TypeText(p2->edt_PR, "9");
    QTest::keyClick(p2->edt_PR, Qt::Key_Return);
    EXPECT_EQ(p2->edt_PR->text().toStdString(), places == 2 ? "9.00" : "9.0000");
    EXPECT_EQ(p2->edt_LOW->text().toStdString(), places == 2 ? "0.00" : "0.0000");
    if (places == 2) GrabPng(&d, "me", "cmmdt_prices.png");
    dlg.reset();
  }
}

}  // namespace

// A unit group confirmed in the unit dialog brings the user back to the unit
// box of the editor, where the keys go on. The dialog belongs to the editor,
// so that closing it makes the editor the active window again: it belonged
// to the main window, which the editor masks, and that window took the
// activation, disabled, the keys going nowhere (the focus came back on
// 下一步 only once the user clicked the editor).
TEST_F(CmmdtEditTest, AfterANewUnitTheFocusIsBackOnTheUnitBox) {
  // the editor over the main window it masks, as the menu opens it
  QWidget main;
  main.resize(800, 600);
  main.show();
  TCon::SetMainForm(&main);
  const bool wasEnabled = TDlg::BeginDlgShow();
  TFCmmdtEdit& d = Open();
  auto* p = Page<TFCmmdtEditPg_1>();
  ASSERT_NE(p, nullptr);
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  p->edt_Name->setFocus();
  TypeText(p->edt_Name, "保温杯");
  p->cbb_Unit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), p->cbb_Unit);
  QWidget* owner = nullptr;
  {
    TModalDriver drive([&](QDialog* dd) {
      auto* u = qobject_cast<TFCmmdtUnitEdit*>(dd);
      if (!u) return 0;
      owner = u->parentWidget();
      ShowForDriving(u);
      u->edt_Unit->setFocus();
      TypeText(u->edt_Unit, "只");
      QTest::keyClick(u->edt_Unit, Qt::Key_Return);  // on to 确定
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      return u->result();
    });
    p->cbb_Unit->showPopup();
    p->cbb_Unit->hidePopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return drive.Shown() == 1; }, 30000));
  }
  EXPECT_EQ(p->cbb_Unit->currentText().toStdString(), "只");
  EXPECT_EQ(owner, &d) << "the unit dialog belongs to the editor, not to the main window behind it";
  EXPECT_EQ(d.focusWidget(), p->cbb_Unit) << "the editor's focus is the unit box when it is active again";
  dlg.reset();
  TDlg::EndDlgShow(wasEnabled);
  TCon::SetMainForm(nullptr);
}
