// The project list page over the project list route, offscreen on a copy of
// the shipped database: the projects with the group's columns (category,
// customer, progress history), drafts drawn in blue, and "开工" from the row
// menu written and read again with "更新完成...". Pictures under /tmp/png/proj/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <string>
#include <vector>

#include "masterdata/uCustTip.h"
#include "stock/QuickViewFixture.h"
#include "stock/uProRoute.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "ui/uGridData.h"
#include "ui/uGrid.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uInvList.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"
#include "ui/uComboxTo.h"
#include "platform/DataGrid.h"

using namespace savefx;

namespace {

// Puts ready-made project records into the database, opens the business list for group 7001 over
// them and checks names, colours, progress text and search. The fixture first sets up the book and
// the category that the records point to. Open then shows the page, waits for its reads and runs
// the query, so a test must store its projects before calling it.
const std::string kType = Id('E', 1);

// Every test runs on a fresh fixture object and stores its own projects. Pages gather in tabs and
// are deleted before the list hooks are removed.
class ProjectList : public QuickViewFixture {
 protected:
  std::vector<QPointer<QWidget>> tabs;

  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override {
    QuickViewFixture::SetUp();
    ISuperObject ab = ISuperObject::Object();
    ab.SetI("ab_IsPro", 1);
    book.UpdateBooks(ab);
    TCustTip::Register();  // the customer condition
    TFrInvList::InstallListHooks();
    RegisterStockScreens();
    // Projects carry only this category's id; the name 土建 given here is what the list must show in
    // pr_TypeNM.
    SQLiteDB->Ignore("b_type", ISuperObject::Parse(R"({"ct_ID":")" + kType +
                                                   R"(","ct_Name":"土建","ct_Type":12,"State":1})"));
  }
  void TearDown() override {
    for (QPointer<QWidget>& t : tabs) delete t.data();
    TFrInvList::RemoveListHooks();
    QuickViewFixture::TearDown();
  }
  // Stores one project and returns its id. The same n makes the id and the number, so it must
  // differ within a test: 1 gives GC-001, and numbers keep three digits up to 9. Name and history
  // are pasted into the JSON unescaped, so they must hold no quotes or backslashes. The tests pass
  // state 4 for a draft and 1 for a live project.
  std::string Project(int n, const char* name, int state, const char* history) {
    const std::string id = Id('7', n);
    Put(diProject, R"({"pr_ID":")" + id + R"(","pr_BH":"GC-00)" + std::to_string(n) + R"(","pr_Name":")" + name +
                       R"(","pr_Type":")" + kType + R"(","pr_Date":")" + Day(0) + R"(","pr_CustID":")" + kCust +
                       R"(","pr_DepotID":")" + kDepotA + R"(","pr_GuyID":")" + kUser +
                       R"(","pr_Peri":30,"pr_Budget":5000,"pr_State":"筹备","pr_StateList":")" + history +
                       R"(","State":)" + std::to_string(state) + "}");
    return id;
  }
  // Returns a value, so it can only use EXPECT: a wait that runs out is recorded as a failure, yet
  // the caller still gets the page.
  TFrInvList* Open(int zWidth = 1280) {
    TFrInvList* page = ShowListPage(7001, zWidth, 420, tabs);
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
    EXPECT_TRUE(ClickQueryAndWait(page));
    QApplication::processEvents();
    return page;
  }
  static int GridRow(TFrInvList* page, const std::string& id) { return ListGridRow(page, "pr_ID", id); }
};

TEST_F(ProjectList, DraftsBlueAndProgressFromTheRowMenu) {
  const std::string draft = Project(1, "一号楼", 4, "");
  // The history is a comma-separated list of date=step pairs, oldest first.
  const std::string live = Project(2, "二号楼", 1, "2026-01-01=筹备,2026-01-05=开工");
  TFrInvList* page = Open();
  int liveRow = GridRow(page, live), draftRow = GridRow(page, draft);
  ASSERT_GE(liveRow, 0);
  ASSERT_GE(draftRow, 0);
  EXPECT_EQ(ListCell(page, "pr_TypeNM", liveRow), "土建");
  EXPECT_EQ(ListCell(page, "pr_CustNM", liveRow), "张三");
  // The list drops the dates, joins the steps with > and adds the days between them: from the 1st
  // to the 5th makes 4天.
  EXPECT_EQ(ListCell(page, "pr_StateList", liveRow), "筹备>开工4天");
  EXPECT_EQ(ListCell(page, "StateNM", draftRow), "草稿");
  EXPECT_EQ(ListTextColour(page, draftRow), QColor(0, 0, 255));
  EXPECT_EQ(ListTextColour(page, liveRow), QColor(Qt::black));
  EXPECT_FALSE(GrabPng(page, "proj", "project_list.png").isNull());

  TipLog tips;
  // Calls the menu's click handler directly, with the draft's row as the target; no menu is
  // opened.
  page->InvObj()->MIClick(nullptr, "M_ProState_2", 2, draftRow);
  EXPECT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), "更新完成...");
  // The list has been read again, so the old row number may no longer fit and the draft is looked
  // up anew.
  draftRow = GridRow(page, draft);
  ASSERT_GE(draftRow, 0);
  // Project stored 筹备 here, so 开工 shows that the change was written and read back.
  EXPECT_EQ(ListCell(page, "pr_State", draftRow), "开工");
  // The draft began with an empty history, so there is a single step now, with no > and no day
  // count.
  EXPECT_EQ(ListCell(page, "pr_StateList", draftRow), "开工");
  EXPECT_FALSE(GrabPng(page, "proj", "project_list_started.png").isNull());
}

// The text box of the query panel: shown with its caption, it finds
// projects by name or by number.
TEST_F(ProjectList, TheTextBoxFindsProjectsByNameOrNumber) {
  const std::string one = Project(1, "一号楼", 1, "");
  const std::string two = Project(2, "二号楼", 1, "");
  TFrInvList* page = Open(1600);  // the query panel's one row holds six conditions
  TEditTo* box = page->InvObj()->EditTo();
  ASSERT_NE(box, nullptr) << "the group's text condition makes a text box";
  EXPECT_TRUE(box->Edit()->isVisibleTo(page));
  EXPECT_EQ(box->Cpt(), "工程名称/编号");
  EXPECT_FALSE(GrabPng(page, "proj", "project_list_search.png").isNull());
  // The shown ids are compared as a whole list, order included: 楼 is in both names and must give
  // one before two. GC-001 occurs in no name, so that case can only match by number.
  const struct {
    QString typed;
    std::vector<std::string> shown;
  } cases[] = {
      {QStringLiteral("二号"), {two}},
      {QStringLiteral("GC-001"), {one}},
      {QStringLiteral("楼"), {one, two}},
      {QStringLiteral("三号"), {}},
  };
  for (const auto& k : cases) {
    ASSERT_TRUE(TypeListText(page, k.typed));
    ASSERT_TRUE(ClickQueryAndWait(page));
    // EXPECT lets the remaining cases run after a mismatch, and the typed text in the message
    // tells which one failed.
    EXPECT_EQ(ListShown(page, "pr_ID"), k.shown) << k.typed.toStdString();
  }
}

}  // namespace
