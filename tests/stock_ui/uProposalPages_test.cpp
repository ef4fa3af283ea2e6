// The purchase-proposal pages on tabs of the main window, offscreen on a real
// encrypted database: the proposal from open orders (1008) reads multi-line
// rows whose heights follow their lines, a tick fills the quantity and
// "生成采购订单" opens a purchase order in the stock editor; the
// replenishment from minimum stock (1007) asks for a depot first.
// Pictures go to /tmp/png/st-prop/.
#include <QAbstractButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "funds/uFnAccount.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "shell/uMainForm.h"
#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uCRP.h"
#include "stock/uCRPC.h"
#include "stock/uInvEditC.h"
#include "stock/uPurEdit.h"
#include "stock/uSaleToPur.h"
#include "stock/uSaleToPurC.h"
#include "stock/uStockScreens.h"
#include "stock_ui/EditorPage.h"
#include "support/GuiTest.h"
#include "support/LayoutFaults.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uDepotTo.h"
#include "ui/uHintBox.h"
#include "ui/uDialog.h"
#include "ui/uPanelRows.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {

using namespace savefx;

const QString kWho = QStringLiteral("st-prop");
const std::string kDoz = Id('C', 11);

class ProposalPages : public SaveFixture {
 protected:
  TRecNo catalog;
  TFnAccount accounts;
  TDepots depots;
  TTempDir dir;
  TMainMenu menu;
  std::unique_ptr<TfMainForm> form;
  TipLog tips;
  int seq = 0;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    catalog.CheckDB();
    UserMain = &book;
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":1})"), nullptr);
    Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                    std::to_string(logon.A_ID()) + "}");
    Put(diCmmdt, R"J({"c_ID":")J" + kDoz +
                     R"J(","c_Name":"铅笔","c_Spec":"HB","c_UnitBase":"个","c_Units":"个(12:打)","c_UnitIn":"打","c_IsMain":1})J");
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
    FnAccount = &accounts;
    depots.ReadDBList();
    Depots = &depots;
    editorpage::SignOnHandler(book, kUser);
    TfMainForm::SetNetTestWork([] {});
    form = std::make_unique<TfMainForm>(QString::fromStdString(dir.File("lm.ini")));
    MainOpenPage = new TMainOpenPage(form->sPC_Client);
    menu.SetOpeners({[](TMenuPageType t, int64_t id, const std::string& crrn, TOpenType ot, const ISuperObject& data) {
                       MainOpenPage->OpenPage(t, static_cast<int>(id), crrn, ot, data);
                     },
                     {}});
    MainMenu = &menu;
    TDlg::SetOpenMenuHook([](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
      return MainMenu->Open(id, crrn, ot, data);
    });
    form->resize(1280, 800);
    form->show();
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    TDlg::SetOpenMenuHook(nullptr);
    MainMenu = nullptr;
    FreeNil(MainOpenPage);
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TfMainForm::SetNetTestWork(nullptr);
    Depots = nullptr;
    FnAccount = nullptr;
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  void Save(int type, const std::vector<TLine>& lines) {
    const std::string id = Id('9', ++seq);
    std::vector<TLine> ls = lines;
    for (size_t i = 0; i < ls.size(); ++i) {
      ls[i].ID = Id('E', seq * 10 + static_cast<int>(i));
      ls[i].Amount = ls[i].Num * 2;
    }
    ASSERT_TRUE(Ok(Run("ExSave", Doc(type, id, Day(0), type >= 200 ? kCust : kSupp, ls)))) << type;
  }
  template <class TPage>
  TPage* Page(TMenuPageType t, int group) const {
    return dynamic_cast<TPage*>(TMainOpenPage::PageFrame(MainOpenPage->FindTab(TMainOpenPage::TabName(t, group))));
  }
  static QAbstractButton* ToolButton(TFrProposalPage* p, const char* name) {
    return p->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
  }
  // A click on the tick of a data row (scrolled into sight first).
  static void Tick(hsp::DataGrid* g, int col, int row) {
    ASSERT_TRUE(g->SetCurrent(col, row));
    const QRect r = g->CellRect(col, row);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g->parentWidget(), r.center()));
    QCoreApplication::processEvents();
  }
  bool Tipped(const std::string& t) const {
    for (const std::string& s : tips.tips)
      if (s == t) return true;
    return false;
  }
};

// 开始统计 shows a row per commodity missing something, as high as its lines;
// with nothing to order the order is refused with the tip; a tick fills the
// suggestion and 生成采购订单 opens the purchase order on its own tab.
TEST_F(ProposalPages, SaleOrdersProposeAPurchaseOrderThatOpensInTheEditor) {
  Save(201, {{.Cm = kCm1, .Num = 10}, {.Cm = kCm1, .Num = 3}});
  Save(221, {{.Cm = kCm1, .Num = 2}});
  Save(101, {{.Cm = kCm1, .Num = 4}});
  Save(201, {{.Cm = kDoz, .Num = 30}});
  MainMenu->Open(1008, "", otNode, ISuperObject());
  auto* p = Page<TFrSaleToPur>(mtTFrSaleToPur, 1008);
  ASSERT_NE(p, nullptr) << "the page opened on its tab";
  p->Action();
  QCoreApplication::processEvents();
  GrabPng(p, kWho, "saletopur_empty.png");
  QAbstractButton* exp = ToolButton(p, "T_ExpToPur");
  ASSERT_NE(exp, nullptr);
  EXPECT_FALSE(exp->isEnabled());

  Choose(p->STPF()->DepotBox()->DepotBox(), QStringLiteral("主仓"));
  QTest::mouseClick(p->SBtn_Next, Qt::LeftButton);
  QCoreApplication::processEvents();
  hsp::DataGrid* g = p->ASG_Data;
  ASSERT_EQ(g->DataRowCount(), 2);
  TGridStrc* strc = p->STPF()->GridE()->GridStrc();
  const int cName = strc->GetFieldIndex("c_Name"), cSel = strc->GetFieldIndex("Sel");
  const int cNum = strc->GetFieldIndex("NumSumT"), cSug = strc->GetFieldIndex("CNumSumD");
  ASSERT_GE(cSel, 0);
  ASSERT_EQ(cSug + 1, cNum) << "the suggestion stands just left of the quantity";
  int rowScrew = -1, rowPencil = -1;
  for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
    (g->Cells(cName, r).startsWith(QStringLiteral("铅笔")) ? rowPencil : rowScrew) = r;
  ASSERT_GT(rowScrew, 0);
  ASSERT_GT(rowPencil, 0);
  // three sale-side lines against one: the row is taller by two lines
  EXPECT_GT(g->RowHeights(rowScrew), g->RowHeights(rowPencil));
  EXPECT_EQ(g->Cells(cSug, rowPencil), QStringLiteral("3"));  // 30 个 in 打 of 12

  // nothing to order yet
  p->STPF()->OnToolBtnClick(exp);
  EXPECT_TRUE(Tipped(TSaleToPurC::cNothingToOrder));

  Tick(g, cSel, rowPencil);
  EXPECT_TRUE(g->Checked(cSel, rowPencil));
  EXPECT_EQ(g->Cells(cNum, rowPencil), QStringLiteral("3"));
  EXPECT_TRUE(exp->isEnabled());
  GrabPng(p, kWho, "saletopur_rows.png");

  QTest::mouseClick(exp, Qt::LeftButton);
  QCoreApplication::processEvents();
  auto* ed = Page<TFrPurEdit>(mtTFrPurEdit, 101);
  ASSERT_NE(ed, nullptr) << "the purchase order opened on its tab";
  ASSERT_EQ(ed->PIC()->SreObj()->CountAll() >= 1, true);
  const ISuperObject line = ed->PIC()->SreObj()->Items(0);
  EXPECT_EQ(TJons::S(line, "sre_CmID"), kDoz);
  EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Num"), 3);
  EXPECT_EQ(TJons::S(line, "sre_Unit"), "打");
  EXPECT_EQ(ed->PIC()->SrObj()->DepotID(), kDepotA);
  GrabPng(ed, kWho, "saletopur_order.png");
  // the proposal page is still there as it was
  EXPECT_EQ(p->ASG_Data->DataRowCount(), 2);
}

// Without a depot the replenishment page tells and reads nothing; with one
// it lists what to order, ticked rows in red.
TEST_F(ProposalPages, ReplenishmentAsksForADepotThenListsWhatToOrder) {
  Save(105, {{.Cm = kCm1, .Num = 12}, {.Cm = kDoz, .Num = 12}});
  Save(201, {{.Cm = kCm1, .Num = 5}});
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diInv) + " SET i_Min = 20");
  MainMenu->Open(1007, "", otNode, ISuperObject());
  auto* p = Page<TFrCRP>(mtTFrCRP, 1007);
  ASSERT_NE(p, nullptr);
  p->Action();
  QCoreApplication::processEvents();
  QTest::mouseClick(p->SBtn_Next, Qt::LeftButton);
  EXPECT_TRUE(Tipped(TCRPC::cNoDepot));
  EXPECT_EQ(p->STPC()->DataRows().Length(), 0u);

  Choose(p->STPF()->DepotBox()->DepotBox(), QStringLiteral("主仓"));
  QTest::mouseClick(p->SBtn_Next, Qt::LeftButton);
  QCoreApplication::processEvents();
  hsp::DataGrid* g = p->ASG_Data;
  ASSERT_EQ(g->DataRowCount(), 2);
  TGridStrc* strc = p->STPF()->GridE()->GridStrc();
  const int cName = strc->GetFieldIndex("c_Name"), cSel = strc->GetFieldIndex("Sel");
  const int cNum = strc->GetFieldIndex("NumSumT"), cMin = strc->GetFieldIndex("s_Min");
  int rowPencil = -1;
  for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
    if (g->Cells(cName, r) == QStringLiteral("铅笔")) rowPencil = r;
  ASSERT_GT(rowPencil, 0);
  EXPECT_EQ(g->Cells(cNum, rowPencil), QStringLiteral("1"));  // 8 个 short: 1 打
  EXPECT_EQ(g->Cells(cMin, rowPencil), QStringLiteral("1打+8个"));
  Tick(g, cSel, rowPencil);
  EXPECT_TRUE(ToolButton(p, "T_ExpToPur")->isEnabled());
  GrabPng(p, kWho, "crp_rows.png");
}

// On the screens clerks have, the selection row of both pages fits its page:
// on 800 x 600 the conditions that find no room go on a second row, each
// condition (the whole date range) and 开始统计 whole inside the panel and the page, over no other
// control, the commodity box's hint whole or shortened with the whole in its
// tip; on 1024 x 768 and wider the row stays one.
TEST_F(ProposalPages, TheSelectionRowFitsTheScreensClerksHave) {
  for (const int group : {1008, 1007}) {
    MainMenu->Open(group, "", otNode, ISuperObject());
    TFrProposalPage* p = group == 1008 ? static_cast<TFrProposalPage*>(Page<TFrSaleToPur>(mtTFrSaleToPur, group))
                                       : static_cast<TFrProposalPage*>(Page<TFrCRP>(mtTFrCRP, group));
    ASSERT_NE(p, nullptr) << group;
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 800)}) {
      const std::string at = std::to_string(group) + " " + std::to_string(screen.width()) + "x" +
                             std::to_string(screen.height());
      SCOPED_TRACE(at);
      form->FitInto(QRect(QPoint(0, 0), screen));
      QCoreApplication::processEvents();
      p->Action();
      QCoreApplication::processEvents();
      QWidget* panel = p->spnl_Input;
      EXPECT_EQ(geo::LayoutFaults(panel), std::vector<std::string>{});
      for (QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisibleTo(panel) || !geo::IsControl(c)) continue;
        const QRect where(c->mapTo(p, QPoint(0, 0)), c->size());
        EXPECT_TRUE(p->rect().contains(where)) << geo::Name(c) << " at " << geo::Text(where) << " outside the page";
      }
      EXPECT_TRUE(p->SBtn_Next->isVisibleTo(p));
      // the date range whole, its first digits too: what the edit's size
      // hint adds to the 17 characters it is made for, and the range
      for (const hsp::CapPopupBox* box : panel->findChildren<hsp::CapPopupBox*>()) {
        const QFontMetrics fm = box->fontMetrics();
        EXPECT_GE(box->width(), box->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')) +
                                    fm.horizontalAdvance(box->text()))
            << box->text().toStdString() << " cut";
      }
      if (screen.width() >= 1024) {
        EXPECT_EQ(panel->height(), 40) << "one row";
      } else {
        EXPECT_LE(panel->height(), 40 + kPanelRowPitch) << "two rows at most";
      }
      // the commodity box's hint
      hsp::CapComboEdit* box = p->edt_Cmd;
      const QString full = HintOf(box);
      EXPECT_EQ(full, QStringLiteral("编号/名称/缩写"));
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->placeholderText()), HintRoom(box))
          << box->placeholderText().toStdString() << " cut";
      if (box->placeholderText() != full) {
        EXPECT_EQ(box->toolTip(), full);
      }
      GrabPng(form.get(), kWho, QString::fromStdString("fit_" + at + ".png").replace(' ', '_'));
    }
    MainOpenPage->ClosePage(MainOpenPage->FindTab(TMainOpenPage::TabName(group == 1008 ? mtTFrSaleToPur : mtTFrCRP,
                                                                          group)));
    QCoreApplication::processEvents();
  }
}

}  // namespace
