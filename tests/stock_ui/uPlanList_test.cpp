// The processing plan list (group 7002) on the business list page, offscreen
// on a real encrypted database: a submitted plan and a draft with their
// captions and names, the draft in blue; "删除" from the row menu closes the
// submitted plan and reports "更新完成...". Pictures go to /tmp/png/plan/.

#include <QApplication>
#include <QColor>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCustP.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/DataGrid.h"
#include "stock/QuickViewFixture.h"
#include "stock/uPlanEditC.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uInvList.h"
#include "core/uListRouteBase.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"
#include "ui/uComboxTo.h"

using namespace savefx;

namespace {

// Saves processing plans through the plan page's controller, opens the business list for group
// 7002 and checks what its grid shows. The fixture hooks in a collector for tips and a yes to the
// list's questions, and takes both out after each test. A test stores its plans first, then opens
// the page, waits for its reads and runs the query, and only then looks up rows by plan id.
class PlanList : public QuickViewFixture {
 protected:
  // A QPointer turns null once its widget is destroyed, so the delete in TearDown does nothing for
  // a page that is already gone.
  std::vector<QPointer<QWidget>> tabs;
  std::vector<std::string> tips;

  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override {
    QuickViewFixture::SetUp();
    RegisterMasterdataRoutes();
    TCustTip::Register();
    TFrInvList::InstallListHooks();
    RegisterStockScreens();
    // The lambda holds this fixture object, so TearDown has to clear the hook before the object
    // goes.
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TListRouteBase::SetAskHook([](const std::string&) { return true; });
  }
  // Pages are deleted while the hooks and the base fixture's state still stand; the base TearDown
  // comes last.
  void TearDown() override {
    for (QPointer<QWidget>& t : tabs) delete t.data();
    TListRouteBase::SetAskHook(nullptr);
    TJons::SetTipHook(nullptr);
    TFrInvList::RemoveListHooks();
    QuickViewFixture::TearDown();
  }
  // A plan of two 螺母 per 螺丝 saved by the page's controller; its id.
  std::string Plan(const std::string& zName, TSaveType zSave) {
    TPlanEditC c;
    c.SetPlanName(zName);
    // The number ends in the count of tips so far, JH-0 while there are none, so two plans get
    // different numbers only if a tip arrived between them.
    c.SetPlanCode("JH-" + std::to_string(tips.size()));
    c.SetPlanDepotID(kDepotA);
    c.SetPlanDepotToID(kDepotB);
    c.SetPlanCmdID(kCm1);
    c.SetPlanCmNM("螺丝");
    c.SetPlanCmUt("个");
    c.SetPlanCmNum(10);
    ISuperObject line = c.SreObj()->AList().At(0);
    EXPECT_TRUE(SetCmmdtToSrE(kCm2, kDepotA, "", line, 1, true, false));
    // Set after the commodity has been filled into the line, so the quantity saved is this 2.
    line.SetD("sre_Num", 2);
    // EXPECT, because gtest's ASSERT macros need a function returning void; a failed save is
    // recorded and the test runs on.
    EXPECT_TRUE(c.SaveData(zSave));
    return c.PlanID();
  }
  static int GridRow(TFrInvList* page, const std::string& id) { return ListGridRow(page, "pl_ID", id); }
  static std::string Cell(TFrInvList* page, const std::string& field, int row) { return ListCell(page, field, row); }
  static QColor TextColour(TFrInvList* page, int row) { return ListTextColour(page, row); }
};

TEST_F(PlanList, DraftsInBlueAndDeletingASubmittedPlanClosesIt) {
  const std::string sub = Plan("已提交计划", stpSaveAudit);
  const std::string draft = Plan("草稿计划", stpSave);
  TFrInvList* page = ShowListPage(7002, 1280, 520, tabs);
  ASSERT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
  ASSERT_TRUE(ClickQueryAndWait(page));
  QApplication::processEvents();
  // Rows are found by id, so the test does not depend on the order of the list. A negative row
  // means not found and must stop the test before any cell is read.
  const int subRow = GridRow(page, sub), draftRow = GridRow(page, draft);
  ASSERT_GE(subRow, 0);
  ASSERT_GE(draftRow, 0);
  EXPECT_EQ(Cell(page, "StateNM", subRow), "审核");
  EXPECT_EQ(Cell(page, "StateNM", draftRow), "草稿");
  EXPECT_EQ(Cell(page, "pl_ADTypeNM", subRow), "组装");
  EXPECT_EQ(Cell(page, "pl_DepotNM", subRow), "主仓");
  EXPECT_EQ(Cell(page, "pl_GuyNM", subRow), "测试员");
  EXPECT_EQ(TextColour(page, draftRow), QColor(0, 0, 255));
  EXPECT_EQ(TextColour(page, subRow), QColor(Qt::black));
  GrabPng(page, "plan", "plan-list.png");

  // Drops the tips from saving and opening, so that the last tip checked below can only come from
  // the delete.
  tips.clear();
  // Hands the row's data and the command name straight to the list route; no menu is opened.
  page->PurList()->ListRoute().ExcModule(page->GridE()->GridData()->GetRowData(subRow), "M_Delete");
  ASSERT_TRUE(WaitForListReads(page));
  // Reads the database rather than the grid: the plan's record is still there after the delete,
  // with State 3.
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " + TSqlMerge::X(sub),
                                "State"),
            3);
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), "更新完成...");
}

// The text box of the query panel: shown with its caption, it finds plans
// by name or by number.
TEST_F(PlanList, TheTextBoxFindsPlansByNameOrNumber) {
  const std::string shelf = Plan("十台书柜", stpSaveAudit);
  const std::string desk = Plan("五张书桌", stpSaveAudit);
  // The number is read back from the stored plan, so the search below uses what the database
  // holds.
  const std::string deskCode =
      SQLiteDB->ExecQry("SELECT pl_BH FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " + TSqlMerge::X(desk))
          .At(0)
          .S("pl_BH");
  TFrInvList* page = ShowListPage(7002, 1440, 520, tabs);  // five conditions in the query panel's row
  ASSERT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
  TEditTo* box = page->InvObj()->EditTo();
  ASSERT_NE(box, nullptr) << "the group's text condition makes a text box";
  EXPECT_TRUE(box->Edit()->isVisibleTo(page));
  EXPECT_EQ(box->Cpt(), "计划编号/名称");
  GrabPng(page, "plan", "plan-list-search.png");
  const struct {
    QString typed;
    std::vector<std::string> shown;
  } cases[] = {
      {QStringLiteral("书柜"), {shelf}},
      {QString::fromStdString(deskCode), {desk}},
      {QStringLiteral("五张"), {desk}},
      {QStringLiteral("没有"), {}},
  };
  // One page serves all the cases, so each query must show exactly its own plans. For example, 五张
  // is only in 五张书桌, while 没有 is in neither name and must leave the list empty.
  for (const auto& k : cases) {
    ASSERT_TRUE(TypeListText(page, k.typed));
    ASSERT_TRUE(ClickQueryAndWait(page));
    EXPECT_EQ(ListShown(page, "pl_ID"), k.shown) << k.typed.toStdString();
  }
}

}  // namespace
