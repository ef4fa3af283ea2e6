// Processing plans on a copy of the shipped database: the plan routes
// ("PlanDBRead", "PlanDBSave") through the request gateway, the plan page's
// controller and the plan list route with the real catalogue group.
//
//   - the state table, the completion and list captions as one table;
//   - a plan saved by its controller: a parts document of type 860 with 862
//     or 864 lines that moves no stock, re-saved under the same ids;
//   - refusals that write nothing: another type's document, another plan's
//     parts document, a withdrawal once production has started, a batch
//     with one refused plan;
//   - a new plan saved after showing another leaves the other intact;
//   - the list: filters, literal text, the refused date column, captions,
//     colours; the open plans offered to the assembly page.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ProductionReqs.h"
#include "SaveFixture.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "masterdata/uCustP.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/uInvRW.h"
#include "stock/uPlanDB.h"
#include "stock/uPlanEditC.h"
#include "stock/uPlanEnd.h"
#include "stock/uPlanRoute.h"
#include "ui/uBaseLC.h"

using namespace savefx;

namespace {

// Each test gets a catalogue, a book and recorded dialogues of its own. SetUp points the program's
// globals at members of this object, and TearDown detaches them before the base fixture closes
// down. Requests go through Read and Save to the routes, while StateOf and plain SQL look at the
// stored rows, so a test compares what a route answers with what it wrote.
class PlanDB : public SaveFixture {
 protected:
  TRecNo catalog;
  // tips holds each message the program shows, asked each question TInvRW puts to the user. Both
  // grow over a whole test, so checks use back() or the size.
  std::vector<std::string> tips, asked;
  // Read when a question is asked, not when the hook is set, so a test can switch to declining
  // halfway through.
  bool answerYes = true;

  void SetUp() override {
    SaveFixture::SetUp();
    // the commodity picks read through the master-data routes
    RegisterMasterdataRoutes();
    RecCatalog = &catalog;
    UserMain = &book;
    TBaseLC::InstallGroupMaker();
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TInvRW::SetAskHook([this](const std::string& t) {
      asked.push_back(t);
      return answerYes;
    });
  }
  // The hooks capture this and the globals hold addresses of members. Left set, they would point
  // into a destroyed fixture when the next test runs.
  void TearDown() override {
    TInvRW::SetAskHook(nullptr);
    TListRouteBase::SetGroupMaker(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  static ISuperObject Read(const char* fun, const ISuperObject& q) { return DataPostEx.Exe("PlanDBRead", fun, q); }
  static ISuperObject Save(const char* fun, const ISuperObject& q) { return DataPostEx.Save("PlanDBSave", fun, q); }
  static ISuperObject Obj(const std::string& json) { return ISuperObject::Parse(json); }

  // Saves a plan and answers its id.
  std::string NewPlan(const std::string& zName, const std::string& zBH, const std::string& zDate,
                      const std::string& zCm = kCm1, int zState = 1, double zNum = 10) {
    // The defaults give a submitted plan for 10 of the product with one parts line, 2 of kCm2. The
    // route also takes kCm2 as the product here; the rule that a product may not be among its own
    // parts is checked by the controller's CheckInput.
    const ISuperObject ans = Save("ExSave", PlanReq(zName, zBH, zDate, zCm, zNum, zState, {{kCm2, 2}}));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this method must
    // answer an id.
    EXPECT_TRUE(Ok(ans)) << zName << " " << ans.AsJSon();
    return TJons::S(ans.O("Plan"), "pl_ID");
  }
  static int StateOf(const std::string& zPlanID) {
    return static_cast<int>(SQLiteDB->GetValueI(
        "SELECT State FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " + TSqlMerge::X(zPlanID), "State"));
  }
  // The answer is an array of rows, or on refusal an object whose Result is false. Names suits
  // only the first form.
  static ISuperObject ListOf(const ISuperObject& q) { return Read("GetList", q); }
  static std::vector<std::string> Names(const ISuperObject& rows) {
    std::vector<std::string> out;
    for (const ISuperObject& r : TJons::Arr(rows)) out.push_back(TJons::S(r, "pl_Name"));
    return out;
  }
};

TEST(PlanStates, TableCaptionsAndCompletionNames) {
  // rows: current state; columns: requested 1, 0, 2, 3, 4
  const int table[5][5] = {{4, 0, 0, 0, 0}, {1, 3, 3, 3, 4}, {4, 2, 2, 2, 2}, {1, 3, 3, 3, 3}, {1, 0, 2, 3, 4}};
  // The columns follow this order, not the numeric one, so table[cur][r] must be read through
  // requested[r]. For example table[1][1] is a submitted plan asked to be deleted (0) and gives 3,
  // closed, while table[4][1] is a draft asked the same and gives 0, deleted.
  const int requested[5] = {1, 0, 2, 3, 4};
  for (int cur = 0; cur < 5; ++cur)
    for (int r = 0; r < 5; ++r)
      EXPECT_EQ(NextPlanState(cur, requested[r]), table[cur][r]) << "state " << cur << " asked " << requested[r];
  // any other current state behaves as a draft
  EXPECT_EQ(NextPlanState(7, 2), 2);
  // Two vocabularies share these numbers: the caption belongs to State, the last text to pl_IsEnd.
  // A 2 is voided as a state but stopped as a completion; completions outside 0 to 2 have an empty
  // text.
  const std::vector<std::tuple<int, const char*, const char*>> names = {
      {0, "删除", "未加工"}, {1, "审核", "完工"}, {2, "作废", "停工"}, {3, "关闭", ""}, {4, "草稿", ""}, {-1, "", ""}};
  for (const auto& [v, caption, done] : names) {
    EXPECT_EQ(PlanStateCaption(v), caption) << v;
    EXPECT_EQ(GetPlanStateNm(v), done) << v;
  }
}

TEST_F(PlanDB, ControllerSavesAPartsDocumentThatMovesNoStock) {
  TPlanEditC c;
  ASSERT_TRUE(c.ReadData(ISuperObject::Object()));
  // a new plan: today, the default depots, the signed-on handler, assembly
  EXPECT_EQ(c.PlanDate(), Day(0));
  EXPECT_EQ(c.PlanGuyID(), kUser);
  EXPECT_TRUE(c.IsADType());
  EXPECT_FALSE(c.IsEditSt());
  EXPECT_TRUE(c.IsEditable());
  c.SetPlanName("装配螺丝");
  c.SetPlanCode("P-1");
  c.SetPlanDepotID(kDepotA);
  c.SetPlanDepotToID(kDepotB);
  c.SetPlanCmdID(kCmVar);
  c.SetPlanCmNM("螺丝");
  c.SetPlanCmNum(5);
  // A new plan already offers an empty first line. The handle refers to the controller's own list,
  // so filling it here fills the document that SaveData sends.
  ISuperObject line = c.SreObj()->AList().At(0);
  ASSERT_TRUE(SetCmmdtToSrE(kCm2, kDepotA, "", line, 1, true, false));
  line.SetD("sre_Num", 3);

  // the checks before a save, in order
  EXPECT_EQ(c.CheckInput().Item, 0);
  c.SetPlanCmdID(kCm2);
  c.SetPlanCmNM("螺母");
  EXPECT_EQ(c.CheckInput().Item, 5);
  EXPECT_EQ(c.CheckInput().Mess, "成品 螺母 不能再零件表中存在！");
  c.SetPlanCmdID(kCmVar);
  c.SetPlanCmNum(0);
  EXPECT_EQ(c.CheckInput().Item, 3);
  c.SetPlanCmNum(5);

  // Counts the whole stock table, so a movement for any commodity or depot would show after the
  // save.
  const int64_t invBefore = Count(diInv, "1 = 1");
  ASSERT_TRUE(c.SaveData(stpSave));
  EXPECT_EQ(tips.back(), cMsgSaved);
  const std::string planID = c.PlanID(), srID = c.SrObj()->AID();
  ASSERT_FALSE(planID.empty());
  ASSERT_FALSE(srID.empty());
  EXPECT_EQ(c.PlanState(), 4) << "a plain save is a draft";
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_TypeID FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " + TSqlMerge::X(srID),
                                "sr_TypeID"),
            860);
  ISuperObject lines = Lines(srID);
  ASSERT_EQ(lines.Length(), 1u);
  EXPECT_EQ(TJons::IV(lines.At(0), "sre_TypeID"), 862);
  EXPECT_EQ(TJons::IV(lines.At(0), "sre_Auditing"), 0);
  EXPECT_EQ(Count(diInv, "1 = 1"), invBefore) << "a plan moves no stock";
  // Ids are stored as binary, hence HEX to compare with the text id the controller holds.
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT HEX(pl_InvID) AS I FROM " + TSqlMerge::T(diPlan) +
                                    " WHERE pl_ID = " + TSqlMerge::X(planID),
                                "I"),
            srID);

  // submitted as a disassembly plan: the same header and line, now 864
  const std::string lineID = TJons::S(lines.At(0), "ID");
  c.SetIsADType(false);
  ASSERT_TRUE(c.SaveData(stpSaveAudit));
  EXPECT_TRUE(c.IsSubmit());
  EXPECT_FALSE(c.IsEditable());
  EXPECT_EQ(c.SrObj()->AID(), srID);
  lines = Lines(srID);
  ASSERT_EQ(lines.Length(), 1u);
  // The same line id shows that the second save updated the line in place. Only its type changes,
  // from 862 to 864.
  EXPECT_EQ(TJons::S(lines.At(0), "ID"), lineID);
  EXPECT_EQ(TJons::IV(lines.At(0), "sre_TypeID"), 864);
  EXPECT_EQ(Count(diSR, "sr_TypeID = 860"), 1);

  // withdrawn after the question: a draft again
  ASSERT_TRUE(c.SaveData(stpSaveUnAudit));
  // Two saves went before, one plain and one submitting, so a single question means that only the
  // withdrawal asks.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "确定要弃审本单据吗？");
  EXPECT_EQ(StateOf(planID), 4);
  EXPECT_TRUE(c.IsEditable());
  // declined: nothing sent
  c.SaveData(stpSaveAudit);
  answerYes = false;
  EXPECT_FALSE(c.SaveData(stpSaveUnAudit));
  EXPECT_EQ(StateOf(planID), 1);
}

// One controller shows plan A and then a new plan. If the plan id or the parts document id of A
// stayed behind in it, the next save would overwrite A, so both ids must be empty before that save
// and differ from A's after it.
TEST_F(PlanDB, ANewPlanAfterAnotherLeavesTheOtherIntact) {
  TPlanEditC c;
  const std::string a = NewPlan("甲计划", "A", Day(0));
  ISuperObject parm = ISuperObject::Object();
  parm.SetS("CrrnID", a);
  ASSERT_TRUE(c.ReadData(parm));
  EXPECT_EQ(c.PlanName(), "甲计划");
  const std::string aDoc = c.SrObj()->AID();
  // Kept as text so that any changed field of A's parts lines shows up, not just a changed count.
  const std::string aLines = Lines(aDoc).AsJSon();

  // shown without an id: a new plan, nothing of the one before
  ASSERT_TRUE(c.ReadData(ISuperObject::Object()));
  EXPECT_EQ(c.PlanID(), "");
  EXPECT_EQ(c.SrObj()->AID(), "");
  EXPECT_EQ(c.PlanName(), "");
  c.SetPlanName("乙计划");
  c.SetPlanCmdID(kCm1);
  c.SetPlanCmNum(2);
  ISuperObject line = c.SreObj()->AList().At(0);
  ASSERT_TRUE(SetCmmdtToSrE(kCm2, kDepotA, "", line, 1, true, false));
  ASSERT_TRUE(c.SaveData(stpSave));
  EXPECT_NE(c.PlanID(), a);
  EXPECT_NE(c.SrObj()->AID(), aDoc);
  EXPECT_EQ(Lines(aDoc).AsJSon(), aLines);
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT pl_Name FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " + TSqlMerge::X(a),
                                "pl_Name"),
            "甲计划");
  // "save and new" starts from a new plan as well
  c.SetPlanName("乙计划二");
  ASSERT_TRUE(c.SaveData(stpSaveNew));
  EXPECT_EQ(tips.back(), cMsgPlanSavedNew);
  EXPECT_EQ(c.PlanID(), "");
  // Still two plans: "save and new" first stored the new name under the second plan's existing id,
  // and only then cleared the form.
  EXPECT_EQ(Count(diPlan, "1 = 1"), 2);
}

TEST_F(PlanDB, SavesOverAnotherDocumentAreRefusedAndWriteNothing) {
  // a stored purchase, and a plan with its own parts document
  ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('9', 1), Day(0), kSupp, {{Id('8', 1), kCm1, 2, 20}}))));
  const std::string a = NewPlan("甲计划", "A", Day(0));
  const std::string aDoc =
      SQLiteDB->GetValueS("SELECT HEX(pl_InvID) AS I FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " + TSqlMerge::X(a), "I");
  // Headers, lines and plans are compared as a whole after all the refused saves. A route that
  // wrote one table before refusing over another would be caught here.
  const std::string before = SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diSR)).AsJSon() +
                             SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diSRE)).AsJSon() +
                             SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diPlan)).AsJSon();
  // An empty PlanID asks for a new plan. The last case names an id no document has: a stored plan
  // must keep the parts document it was first saved with, so even a free id is refused.
  const struct {
    const char* Who;
    std::string PlanID, SrID;
  } cases[] = {
      {"a new plan over the purchase", "", Id('9', 1)},
      {"a new plan over another plan's parts", "", aDoc},
      {"the plan over the purchase", a, Id('9', 1)},
      {"the plan over another new id", a, Id('9', 7)},
  };
  for (const auto& k : cases) {
    const ISuperObject ans = Save("ExSave", PlanReq("乙", "B", Day(0), kCm1, 3, 4, {{kCm2, 1}}, k.PlanID, k.SrID));
    EXPECT_FALSE(Ok(ans)) << k.Who;
    EXPECT_EQ(TJons::S(ans, "ResultMess"), cMsgWrongDocType) << k.Who;
  }
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diSR)).AsJSon() +
                SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diSRE)).AsJSon() +
                SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diPlan)).AsJSon(),
            before);
}

TEST_F(PlanDB, ListFiltersMatchTextLiterallyAndRefuseOtherColumns) {
  NewPlan("普通计划", "P-1", Day(-3));
  NewPlan("打折50%计划", "P-2", Day(-2), kCm2);
  NewPlan("批次A_1", "P-3", Day(-1));
  NewPlan("O'Neil计划", "P-4", Day(0), kCm1, 4);
  // Saved as a draft on purpose. Asking state 0 of a submitted plan closes it, and it would not
  // count as deleted.
  const std::string gone = NewPlan("已删计划", "P-5", Day(0), kCm1, 4);
  ASSERT_TRUE(Ok(Save("ExState", Obj(R"({"pl_ID":")" + gone + R"(","State":0})"))));  // a draft deleted

  ISuperObject q = ISuperObject::Object();
  // An empty DateF switches the date filter off, so no SDate or EDate is needed.
  q.SetS("DateF", "");
  const ISuperObject all = ListOf(q);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"O'Neil计划", "批次A_1", "打折50%计划", "普通计划"}))
      << "newest first, deleted plans left out";
  const ISuperObject row = all.At(0);
  EXPECT_EQ(TJons::S(row, "pl_DepotNM"), "主仓");
  EXPECT_EQ(TJons::S(row, "pl_DepotToNM"), "分仓");
  EXPECT_EQ(TJons::S(row, "pl_GuyNM"), "测试员");

  // In an SQL LIKE pattern % and _ are wildcards: an unescaped "_" would match all four plans
  // instead of one, and the quote in O'Neil would end an SQL string. "P-1" finds a plan by its
  // code, so the one text searches both name and code.
  const std::vector<std::pair<std::string, std::vector<std::string>>> texts = {
      {"50%", {"打折50%计划"}}, {"A_1", {"批次A_1"}}, {"O'Neil", {"O'Neil计划"}}, {"_", {"批次A_1"}}, {"P-1", {"普通计划"}}};
  for (const auto& [text, want] : texts) {
    q.SetS("pl_BH", text);
    EXPECT_EQ(Names(ListOf(q)), want) << text;
  }
  q.SetS("pl_BH", "");
  // CustID carries a commodity here and filters on the product. Every plan in this test has kCm2
  // among its parts, yet only the plan that makes it is listed.
  q.SetS("CustID", kCm2);
  EXPECT_EQ(Names(ListOf(q)), std::vector<std::string>{"打折50%计划"});
  q.SetS("CustID", "");
  q.SetS("DateF", "pl_Date");
  // Both ends of the range count: the plans of two days ago and of yesterday are listed, those of
  // three days ago and of today are not.
  q.SetS("SDate", Day(-2));
  q.SetS("EDate", Day(-1));
  EXPECT_EQ(Names(ListOf(q)), (std::vector<std::string>{"批次A_1", "打折50%计划"}));
  // A real column such as pl_Name is refused just like an injected expression. The answer is then
  // an object with Result false, not an empty list.
  for (const char* bad : {"pl_Name", "pl_Date) OR (1=1", "UpdateDate"}) {
    q.SetS("DateF", bad);
    const ISuperObject ans = ListOf(q);
    EXPECT_TRUE(ans.IsObject() && ans.Has("Result") && !ans.B("Result")) << bad;
  }
  // Cleared first, so that the refusal below can only come from GuyID.
  q.SetS("DateF", "");
  q.SetS("GuyID", "not-hex");
  const ISuperObject badID = ListOf(q);
  EXPECT_TRUE(badID.IsObject() && badID.Has("Result") && !badID.B("Result")) << "an id that is no id is refused";
}

TEST_F(PlanDB, RouteCaptionsColoursAndStateCommands) {
  const std::string sub = NewPlan("已提交", "S", Day(-1));
  const std::string draft = NewPlan("草稿计划", "D", Day(0), kCm1, 4);
  std::vector<std::string> routeAsked;
  // A separate hook from the one SetUp installs on TInvRW. It refers to a local of this test and
  // TearDown does not clear it, so the test removes it itself at the end.
  TListRouteBase::SetAskHook([&](const std::string& t) {
    routeAsked.push_back(t);
    return true;
  });
  TPlanRoute route(7002);
  EXPECT_EQ(route.TypeIDValue(), 860);
  EXPECT_EQ(route.IDKey(), "pl_ID");
  ISuperObject q = ISuperObject::Object();
  q.SetS("DateF", "");
  ISuperObject rows = route.ExcModule(q, "QryData");
  ASSERT_EQ(rows.Length(), 2u);
  for (const ISuperObject& r : rows) {
    const bool isDraft = TJons::S(r, "pl_ID") == draft;
    EXPECT_EQ(TJons::S(r, "StateNM"), isDraft ? "草稿" : "审核");
    EXPECT_EQ(TJons::S(r, "pl_ADTypeNM"), "组装");
    // Fresh for each row, because OnCellColor leaves the colour unset for a submitted plan and a
    // reused font would still carry the draft colour.
    TCellBrush brush;
    TCellFont font;
    route.OnCellColor(r, TGridDrawState{}, brush, font);
    if (isDraft) {
      ASSERT_TRUE(font.Color.has_value());
      EXPECT_EQ(*font.Color, TPlanRoute::cDraftColor);
    } else {
      EXPECT_FALSE(font.Color.has_value());
    }
  }
  // deleting a submitted plan from the list closes it; the closed row is grey
  route.ExcModule(TJons::GetJArrRow("pl_ID", std::string_view(sub), rows), "M_Delete");
  // The list's delete command asks for state 0, and the state table turns that into 3 for a
  // submitted plan.
  EXPECT_EQ(StateOf(sub), 3);
  TCellBrush brush;
  TCellFont font;
  ISuperObject closed = ISuperObject::Object();
  closed.SetI("State", 3);
  route.OnCellColor(closed, TGridDrawState{}, brush, font);
  EXPECT_EQ(font.Color.value_or(0), cCellGrey);
  EXPECT_EQ(route.OnExcModule(q, "M_Anything"), nullptr);
  TListRouteBase::SetAskHook(nullptr);
}

TEST_F(PlanDB, OpenPlansAndWithdrawalFollowWhatIsDone) {
  const std::string p1 = NewPlan("计划一", "1", Day(-3));
  const std::string p2 = NewPlan("计划二", "2", Day(-5));
  NewPlan("草稿", "3", Day(-6), kCm1, 4);
  const std::string p4 = NewPlan("计划四", "4", Day(-4), kCm2);
  const std::string p5 = NewPlan("已关闭", "5", Day(-7));
  ASSERT_TRUE(Ok(Save("ExState", Obj(R"({"pl_ID":")" + p5 + R"(","State":2})"))));
  EXPECT_EQ(StateOf(p5), 3) << "a submitted plan is closed, not voided";

  // Without a commodity the query covers the open plans of all products.
  const auto open = [](const std::string& zCm) {
    ISuperObject q = ISuperObject::Object();
    if (!zCm.empty()) q.SetS("CmID", zCm);
    return Names(Read("ExReadSurRow", q));
  };
  // submitted and unfinished only, oldest first
  EXPECT_EQ(open(kCm1), (std::vector<std::string>{"计划二", "计划一"}));
  EXPECT_EQ(open(""), (std::vector<std::string>{"计划二", "计划四", "计划一"}));

  // a posted assembly naming the plan makes 4 of its 10
  int docs = 0;
  // Writes a type 151 header and its 152 product line straight into the tables, past the save
  // route. The plan's completion is therefore brought up to date by the explicit UpdateOfDoc call,
  // and docs gives each document ids of its own.
  const auto made = [&](const std::string& zPlan, double zNum, int zAudited) {
    ++docs;
    const std::string sr = Id('7', docs), line = Id('6', docs);
    Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":151,"sr_Date":")" + Day(0) + R"(","sr_PlanID":")" + zPlan +
                  R"(","sr_Auditing":)" + std::to_string(zAudited) + R"(,"State":1})");
    Put(diSRE, R"({"sre_ID":")" + line + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":152,"sre_CmID":")" + kCm1 +
                   R"(","sre_Num":)" + std::to_string(zNum) + R"(,"sre_BNum":)" + std::to_string(zNum) +
                   R"(,"State":1})");
    TPlanEnd::UpdateOfDoc(sr);
  };
  made(p1, 9, 0);  // a draft makes nothing
  ISuperObject q = ISuperObject::Object();
  q.SetS("CmID", kCm1);
  // Row 1 is p1, since p2 has the earlier date and comes first.
  EXPECT_DOUBLE_EQ(TJons::DV(Read("ExReadSurRow", q).At(1), "Sr_DNum"), 0);
  made(p1, 4, 1);
  EXPECT_DOUBLE_EQ(TJons::DV(Read("ExReadSurRow", q).At(1), "Sr_DNum"), 4);

  // withdrawal refused once something is done, alone or in a batch; voiding allowed
  ISuperObject ans = Save("ExState", Obj(R"({"pl_ID":")" + p1 + R"(","State":4})"));
  EXPECT_FALSE(TJons::BV(ans, "Result"));
  EXPECT_EQ(TJons::S(ans, "ResultMess"), cMsgPlanStarted);
  // p2 has nothing done and could be withdrawn alone. It stands first in the list, so a batch that
  // worked row by row would already have changed it before p1 is refused.
  ans = Save("ExBatState", Obj(R"({"IDList":")" + p2 + "," + p1 + R"(","State":4})"));
  EXPECT_EQ(TJons::S(ans, "ResultMess"), cMsgPlanStarted);
  EXPECT_EQ(StateOf(p1), 1);
  EXPECT_EQ(StateOf(p2), 1) << "a batch is all or nothing";
  ans = Save("ExBatState", Obj(R"({"IDList":"","State":4})"));
  EXPECT_EQ(TJons::S(ans, "ResultMess"), "请选择操作记录！");
  const auto isEnd = [](const std::string& zPlan) {
    return SQLiteDB->GetValueI("SELECT pl_IsEnd FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " + TSqlMerge::X(zPlan),
                               "pl_IsEnd");
  };
  EXPECT_TRUE(TJons::BV(Save("ExState", Obj(R"({"pl_ID":")" + p1 + R"(","State":2})")), "Result"));
  EXPECT_EQ(StateOf(p1), 3);
  // Closed with 4 of 10 made, so the completion is 2 and not 1.
  EXPECT_EQ(isEnd(p1), 2) << "stopped before it was finished";
  EXPECT_EQ(open(kCm1), std::vector<std::string>{"计划二"});
  // submitted again it is open again; reaching its quantity completes it
  EXPECT_TRUE(TJons::BV(Save("ExState", Obj(R"({"pl_ID":")" + p1 + R"(","State":1})")), "Result"));
  // Submitting again works the completion out anew: 4 of 10 is unfinished, so the stop mark is
  // gone.
  EXPECT_EQ(isEnd(p1), 0);
  // 4 + 6 reaches the planned 10. The draft of 9 stays out of the sum; with it the plan would
  // already have been complete at 9 + 4 = 13.
  made(p1, 6, 1);
  EXPECT_EQ(isEnd(p1), 1);
  // p1 drops out through its completion alone, as no state command was sent since it was submitted
  // again.
  EXPECT_EQ(open(kCm1), std::vector<std::string>{"计划二"});
  // a submitted plan with nothing done is withdrawn to a draft
  EXPECT_TRUE(TJons::BV(Save("ExState", Obj(R"({"pl_ID":")" + p4 + R"(","State":4})")), "Result"));
  EXPECT_EQ(StateOf(p4), 4);
}

}  // namespace
