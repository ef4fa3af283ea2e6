// Projects on a copy of the shipped database through the request gateway:
// the save of a project with its two budgets (types 851/852/853, drafts and
// submitted ones, budgets kept by their own project), the refusals, the state
// table and the progress history, the list with its filters, and the list
// route's rows, colours and progress commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductionReqs.h"
#include "SaveFixture.h"
#include "core/uDataPostEx.h"
#include "stock/uProRoute.h"
#include "stock/uProjectDB.h"
#include "support/TestTips.h"

using namespace savefx;

namespace {

const std::string kTypeA = Id('E', 1), kTypeB = Id('E', 2);
const std::string kCust2 = Id('A', 4);

class ProjectDB : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Put(diCust, R"({"cn_ID":")" + kCust2 + R"(","cn_Name":"王五","cn_IsCust":1})");
    for (auto [id, name] : {std::pair{kTypeA, "土建"}, {kTypeB, "装修"}})
      SQLiteDB->Ignore("b_type", ISuperObject::Parse(R"({"ct_ID":")" + id + R"(","ct_Name":")" + name +
                                                     R"(","ct_Type":12,"State":1})"));
  }
  static ISuperObject Save(const ISuperObject& req) { return DataPostEx.Save("ProjectDBSave", "ExSave", req); }
  static ISuperObject Send(const char* fun, const std::string& json) {
    return DataPostEx.Save("ProjectDBSave", fun, ISuperObject::Parse(json));
  }
  static ISuperObject List(const std::string& json) {
    return DataPostEx.Exe("ProjectDBRead", "GetList", ISuperObject::Parse(json));
  }
  static std::vector<std::string> Names(const ISuperObject& rows) {
    std::vector<std::string> out;
    for (const ISuperObject& r : TJons::Arr(rows)) out.push_back(r.S("pr_Name"));
    return out;
  }
  static ISuperObject ProRow(const std::string& id) {
    return SQLiteDB->GetRow(diProject, "pr_ID = " + TSqlMerge::X(id));
  }
  std::string SaveNew(const std::string& name, const std::string& bh, const std::string& date, int state,
                      const std::string& type = "", const std::string& cust = kCust) {
    const ISuperObject ans = Save(ProjectReq(name, bh, date, state, type, cust));
    EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
    return ans.O("Pro").S("pr_ID");
  }
};

TEST(ProjectRules, ProgressHistoryAsText) {
  const struct {
    const char* List;
    const char* Text;
  } cases[] = {
      {"2019-03-01=筹备,2019-03-05=开工,2019-04-04=竣工", "筹备>开工4天>竣工30天"},
      {"", ""},
      {"2019-03-01=筹备", "筹备"},
      // the end before the start still counts whole days
      {"2019-04-04=竣工,2019-03-05=返工", "竣工>返工30天"},
      // a date that does not parse gives no count, on either side of it
      {"2019-03-01=筹备,三月五日=开工,2019-04-04=竣工", "筹备>开工>竣工"},
      {"2019-02-30=筹备,2019-03-05=开工", "筹备>开工"},
      {"2019-03-05=开工,2019-03-05=验收", "开工>验收0天"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetProStateList(c.List), c.Text) << c.List;
}

TEST(ProjectRules, StateTable) {
  // rows: current 0..4 and one unknown; columns: asked 1, 0, 2, 3, 4
  const int asked[] = {1, 0, 2, 3, 4};
  const struct {
    int Current;
    int After[5];
  } table[] = {
      {0, {4, 0, 0, 0, 0}}, {1, {1, 3, 3, 3, 4}}, {2, {4, 2, 2, 2, 2}},
      {3, {1, 3, 3, 3, 3}}, {4, {1, 0, 2, 3, 4}}, {7, {1, 0, 2, 3, 4}},
  };
  for (const auto& row : table)
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(ProStateAfter(row.Current, asked[i]), row.After[i]) << row.Current << " asked " << asked[i];
  EXPECT_FALSE(Raised([] { ProStateAfter(1, 9); }).empty());
}

TEST_F(ProjectDB, SaveWritesDraftWithBothBudgetsAndReadsBack) {
  const ISuperObject ans = Save(ProjectReq("一号楼", "P-1", Day(0), 4, kTypeA));
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  const std::string id = ans.O("Pro").S("pr_ID");
  ASSERT_EQ(id.size(), 32u);
  const ISuperObject pro = ProRow(id);
  EXPECT_EQ(pro.I("State"), 4);
  EXPECT_EQ(pro.S("pr_SDate"), Day(0));  // the start is the project date
  EXPECT_EQ(pro.S("pr_EDate"), "");      // not finished
  EXPECT_EQ(pro.S("pr_State"), "计划");
  const std::string inv = pro.S("pr_InvID"), pay = pro.S("pr_PayID");
  EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(inv) + " AND sr_TypeID = 851 AND sr_Auditing = 0 AND sr_ProjectID = " +
                            TSqlMerge::X(id)),
            1);
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(inv) + " AND sre_TypeID = 852"), 1);
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(inv) + " AND sre_TypeID <> 852"), 0);
  EXPECT_EQ(Count(diFn, "fn_ID = " + TSqlMerge::X(pay) + " AND fn_TypeID = 853"), 1);
  // the empty row is not stored; nothing moves money or stock
  EXPECT_EQ(Count(diFnE, "fne_FNID = " + TSqlMerge::X(pay) + " AND State = 1"), 1);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM f_acc", "N"), 0);
  EXPECT_EQ(Count(diInv, "i_Num <> 0"), 0);

  // the answer is the read: budgets, lines, entries, the row
  EXPECT_EQ(ans.O("SR").S("sr_ID"), inv);
  EXPECT_EQ(ans.A("SRE").Length(), 1u);
  EXPECT_EQ(ans.A("FnE").Length(), 1u);
  EXPECT_EQ(ans.O("Fn").S("fn_ID"), pay);
  const ISuperObject read = DataPostEx.Exe("ProjectDBRead", "ExReadRow", ISuperObject::Parse(R"({"ID":")" + id + R"("})"));
  EXPECT_EQ(read.O("Pro").S("pr_Name"), "一号楼");
  EXPECT_EQ(read.O("SR").S("sr_ID"), inv);
  // an id without a project reads as an empty object
  const ISuperObject none =
      DataPostEx.Exe("ProjectDBRead", "ExReadRow", ISuperObject::Parse(R"({"ID":")" + Id('9', 9) + R"("})"));
  EXPECT_TRUE(none.IsObject() && !none.Has("Pro")) << none.AsJSon();
}

TEST_F(ProjectDB, ResaveKeepsBudgetsAndProgressAndRefusesForeignDocuments) {
  const std::string id = SaveNew("一号楼", "P-1", Day(0), 4);
  const ISuperObject stored = ProRow(id);
  ASSERT_TRUE(Ok(Send("ExPrState", R"({"pr_ID":")" + id + R"(","pr_State":"开工"})")));

  // a stale page sends other budget ids and the old progress: the project keeps its own
  ISuperObject req = ProjectReq("一号楼改", "P-1", Day(0), 1);
  req.O("Pro").SetS("pr_ID", id);
  req.O("SR").SetS("sr_ID", "");
  ASSERT_TRUE(Ok(Save(req)));
  const ISuperObject after = ProRow(id);
  EXPECT_EQ(after.S("pr_InvID"), stored.S("pr_InvID"));
  EXPECT_EQ(after.S("pr_PayID"), stored.S("pr_PayID"));
  EXPECT_EQ(after.S("pr_State"), "开工");
  EXPECT_EQ(after.I("State"), 1);
  EXPECT_EQ(Count(diSR, "sr_TypeID = 851"), 1);
  EXPECT_EQ(Count(diFn, "fn_TypeID = 853"), 1);

  // a new project naming a stored document of another kind writes nothing
  const ISuperObject sale = Run("ExSave", Doc(201, "", Day(0), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 5}}));
  ASSERT_TRUE(Ok(sale)) << sale.AsJSon();
  const std::string saleID = sale.O("SR").S("sr_ID");
  ISuperObject bad = ProjectReq("二号楼", "P-2", Day(0), 4);
  bad.O("SR").SetS("sr_ID", saleID);
  const ISuperObject refused = Save(bad);
  EXPECT_FALSE(Ok(refused));
  EXPECT_EQ(refused.S("ResultMess"), cMsgProWrongType);
  EXPECT_EQ(Count(diProject, "pr_Name = '二号楼'"), 0);
  EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(saleID) + " AND sr_TypeID = 201"), 1);

  // an amount without its category is refused, naming the row
  ISuperObject typed = ProjectReq("三号楼", "P-3", Day(0), 4);
  typed.A("FnE").At(1).SetD("fne_Money", 70);
  const ISuperObject noSbj = Save(typed);
  EXPECT_FALSE(Ok(noSbj));
  EXPECT_EQ(noSbj.S("ResultMess"), "费用预算第2行没有选择类别！");
  EXPECT_EQ(Count(diProject, "pr_Name = '三号楼'"), 0);

  // a voided project is not saved over
  ASSERT_TRUE(Ok(Send("ExState", R"({"pr_ID":")" + id + R"(","State":2})")));
  EXPECT_EQ(ProRow(id).I("State"), 3);  // a submitted one asked to void closes
  req.O("Pro").SetS("pr_Name", "再改");
  const ISuperObject locked = Save(req);
  EXPECT_FALSE(Ok(locked));
  EXPECT_EQ(ProRow(id).S("pr_Name"), "一号楼改");
}

TEST_F(ProjectDB, SaveFailingAtAnyWriteLeavesNothing) {
  const int64_t before = Count(diProject, "1 = 1") + Count(diSR, "1 = 1") + Count(diFn, "1 = 1");
  int failed = 0;
  for (int n = 1; n <= 40; ++n) {
    TSQLiteDB::SetWriteFault(n);
    const ISuperObject ans = Save(ProjectReq("故障", "F-1", Day(0), 4));
    TSQLiteDB::SetWriteFault(0);
    if (Ok(ans)) break;  // past the last write
    ++failed;
    EXPECT_EQ(Count(diProject, "1 = 1") + Count(diSR, "1 = 1") + Count(diFn, "1 = 1"), before) << n;
  }
  EXPECT_GE(failed, 4);  // header, line, fund header, entry, project row
}

TEST_F(ProjectDB, StatesAndProgress) {
  const std::string a = SaveNew("甲", "A", Day(0), 1), b = SaveNew("乙", "B", Day(0), 4);
  // delete from the list: the submitted one closes, the draft goes
  const ISuperObject bat = Send("ExBatState", R"({"IDList":")" + a + "," + b + R"(","State":0})");
  EXPECT_TRUE(bat.B("Result")) << bat.AsJSon();
  EXPECT_EQ(ProRow(a).I("State"), 3);
  EXPECT_EQ(ProRow(b).I("State"), 0);
  EXPECT_EQ(Names(List("{}")), std::vector<std::string>{"甲"});
  // a batch with an unknown id changes nothing
  const ISuperObject partial = Send("ExBatState", R"({"IDList":")" + a + "," + Id('9', 9) + R"(","State":1})");
  EXPECT_FALSE(partial.B("Result"));
  EXPECT_EQ(ProRow(a).I("State"), 3);
  EXPECT_EQ(Send("ExBatState", R"({"IDList":"","State":1})").S("ResultMess"), "请选择操作记录！");

  // progress: history only on a change, the end only when finished
  const std::string today = Day(0);
  auto setPr = [&](const char* st) { return Send("ExPrState", R"({"pr_ID":")" + a + R"(","pr_State":")" + st + "\"}"); };
  ASSERT_TRUE(Ok(setPr("开工")));
  ASSERT_TRUE(Ok(setPr("开工")));
  EXPECT_EQ(ProRow(a).S("pr_StateList"), today + "=开工");
  EXPECT_EQ(ProRow(a).S("pr_EDate"), "");
  ASSERT_TRUE(Ok(setPr("竣工")));
  EXPECT_EQ(ProRow(a).S("pr_StateList"), today + "=开工," + today + "=竣工");
  EXPECT_EQ(ProRow(a).S("pr_EDate"), today);
  ASSERT_TRUE(Ok(setPr("返工")));
  EXPECT_EQ(ProRow(a).S("pr_EDate"), "");
  EXPECT_EQ(ProRow(a).S("pr_State"), "返工");
  EXPECT_FALSE(Ok(setPr("随便")));
  EXPECT_EQ(ProRow(a).S("pr_State"), "返工");
}

TEST_F(ProjectDB, ListFilters) {
  SaveNew("50%折扣", "P-50", Day(-3), 1, kTypeA);
  SaveNew("A_1工程", "P-A", Day(-2), 4, kTypeB, kCust2);
  SaveNew("O'Neil大楼", "P-O", Day(-1), 1, kTypeA);
  SaveNew("普通", "P-X", Day(0), 1);
  const std::string id = SaveNew("五零", "Q-5", Day(0), 1);
  ASSERT_TRUE(Ok(Send("ExPrState", R"({"pr_ID":")" + id + R"(","pr_State":"开工"})")));

  const struct {
    std::string Query;
    std::vector<std::string> Names;
  } cases[] = {
      {"{}", {"50%折扣", "A_1工程", "O'Neil大楼", "普通", "五零"}},  // oldest first
      {R"({"pr_Name":"50%"})", {"50%折扣"}},
      {R"({"pr_Name":"A_1"})", {"A_1工程"}},
      {R"({"pr_Name":"O'Neil"})", {"O'Neil大楼"}},
      {R"({"pr_Name":"Q-"})", {"五零"}},  // the number too
      {R"({"pr_Name":"%"})", {"50%折扣"}},
      {R"({"Type":")" + kTypeA + "\"}", {"50%折扣", "O'Neil大楼"}},
      {R"({"Data":{"Type":")" + kTypeB + "\"}}", {"A_1工程"}},
      {R"({"CustID":")" + kCust2 + "\"}", {"A_1工程"}},
      {R"({"PRState":"开工"})", {"五零"}},
      {R"({"SDate":")" + Day(-2) + R"(","EDate":")" + Day(-1) + R"(","DateF":"pr_Date"})", {"A_1工程", "O'Neil大楼"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(List(c.Query)), c.Names) << c.Query;

  // the joined names: category by its id, customer and person from their rows
  const ISuperObject rows = List(R"({"CustID":")" + kCust2 + "\"}");
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).S("pr_TypeNM"), "装修");
  EXPECT_EQ(rows.At(0).S("pr_CustNM"), "王五");
  EXPECT_EQ(rows.At(0).S("pr_GuyNM"), "测试员");
  EXPECT_EQ(rows.At(0).S("pr_DepotNM"), "主仓");

  // a date column that is not the project's, or an id that is no id, is refused
  for (const char* q : {R"({"SDate":"2020-01-01","DateF":"pr_Date) OR (1=1"})", R"({"SDate":"2020-01-01","DateF":"sr_Date"})",
                        R"({"CustID":"x' OR 1=1 --"})"}) {
    const ISuperObject ans = List(q);
    EXPECT_FALSE(ans.IsArray()) << q;
    EXPECT_FALSE(TJons::IsValid(ans)) << q;
  }
}

TEST_F(ProjectDB, RouteRowsColoursAndProgressCommand) {
  const std::string a = SaveNew("甲", "A", Day(-1), 4);
  ASSERT_TRUE(Ok(Send("ExPrState", R"({"pr_ID":")" + a + R"(","pr_State":"筹备"})")));
  TipLog tips;
  TProRoute route(7001);
  EXPECT_EQ(route.SaveDBClass(), "ProjectDBSave");
  EXPECT_EQ(route.ReadDBClass(), "ProjectDBRead");
  EXPECT_EQ(route.ReadDBFun(), "GetList");
  EXPECT_EQ(route.IDKey(), "pr_ID");
  EXPECT_EQ(route.TypeIDValue(), 851);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(TProRoute::ProStateOf("M_ProState_" + std::to_string(i)), cProStates[i - 1]);
  for (const char* other : {"M_ProState_0", "M_ProState_7", "M_ProState_", "M_Adu"})
    EXPECT_EQ(TProRoute::ProStateOf(other), "") << other;
  const struct {
    int64_t State;
    const char* Name;
  } names[] = {{0, "删除"}, {1, "审核"}, {2, "作废"}, {3, "关闭"}, {4, "草稿"}, {5, ""}, {-1, ""}};
  for (const auto& n : names) EXPECT_EQ(TProRoute::StateNm(n.State), n.Name) << n.State;

  // "开工" from the row menu: written, the list read again, "更新完成..."
  const ISuperObject row = ISuperObject::Parse(R"({"pr_ID":")" + a + "\"}");
  const ISuperObject rows = route.ExcModule(row, "M_ProState_2");
  ASSERT_TRUE(rows.IsArray());
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).S("pr_State"), "开工");
  EXPECT_EQ(rows.At(0).S("StateNM"), "草稿");
  EXPECT_EQ(rows.At(0).S("pr_StateList"), "筹备>开工0天");
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), "更新完成...");
  // a row without id sends nothing; another command is not the route's
  EXPECT_FALSE(route.ExcModule(ISuperObject::Object(), "M_ProState_4"));
  EXPECT_FALSE(route.OnExcModule(row, "M_Other"));
  EXPECT_EQ(ProRow(a).S("pr_State"), "开工");

  // drafts blue, valid ones as the base draws them, deleted ones struck out
  for (int st : {0, 1, 2, 3, 4}) {
    TCellBrush brush;
    TCellFont font;
    route.OnCellColor(ISuperObject::Parse("{\"State\":" + std::to_string(st) + "}"), TGridDrawState{}, brush, font);
    if (st == 4)
      EXPECT_EQ(font.Color.value_or(0), TProRoute::cDraftColor);
    else
      EXPECT_NE(font.Color.value_or(0), TProRoute::cDraftColor) << st;
    if (st == 0) EXPECT_TRUE(font.StrikeOut.value_or(false));
  }
}

}  // namespace
