// The opening balances against the stand-in server, on a copy of the
// database: the money accounts of the opening fund document, the opening
// stock of a depot (a stock document of type 191 saved locally) and the
// opening receivables of partners, each through its controller as the
// screens use it; and the partner import the server stores.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DepotWorld.h"
#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"
#include "core/uOpeningStock.h"
#include "core/uSQLMerge.h"
#include "masterdata/uCustInitialC.h"
#include "masterdata/uInitInvC.h"
#include "masterdata/uInitialAccC.h"
#include "reports/uReportsRoutes.h"
#include "shell/uUserMain.h"
#include "stock/uStockRoutes.h"
#include "support/FundsOracle.h"
#include "support/ReportChecks.h"
#include "support/TestTips.h"

namespace {

using namespace depotworld;

const std::string kBoxed = "5C000000000000000000000000000003";    // 个(12:盒)
const std::string kService = "5C000000000000000000000000000004";  // a service
const std::string kShirt = "5C000000000000000000000000000005";    // main row with a variant
const std::string kShirtRed = "5C000000000000000000000000000006"; // its variant
// In the partner tests Anna is a customer and Bob a supplier. The stock balance test seeds Anna as
// both, because it books a purchase as well as sales on her.
const std::string kAnna = "5E000000000000000000000000000001";
const std::string kBob = "5E000000000000000000000000000002";

// The statement must name its result column N and yield at least one row, which a plain COUNT(*)
// does even when nothing matches.
int64_t Count(const std::string& sql) { return SQLiteDB->ExecQry(sql).At(0).I("N"); }

// Shared ground of the opening tests: a started client and server pair, the global UserMainDB
// pointing at that client's context, and the log of the tips shown. A test drives a controller,
// then compares what the local database and the server each hold.
class OpeningTest : public ::testing::Test {
protected:
  // The world has to be started before its context's address is taken and before its server can be
  // asked for rows.
  void SetUp() override {
    RegisterStockRoutes();
    W.Start();
    UserMainDB = &W.FDemo->Ctx();
    // what a synchronisation brings down: the company's accounts and partners
    Pull("b_fnaccount");
    Pull("c_customer");
  }
  // UserMainDB points into W, which is destroyed after TearDown, so the global is cleared while
  // the object behind it still exists.
  void TearDown() override { UserMainDB = nullptr; }

  // Feeds each server row of the table into the local database, so that the controllers find the
  // same accounts and partners on both sides.
  void Pull(const char* table) {
    for (const ISuperObject& r : TJons::Arr(W.ServerRows(table))) SQLiteDB->IgnoreSync(std::string(table), r);
  }
  // Rows of the server of a table that satisfy pred.
  std::vector<ISuperObject> ServerWhere(const char* table, const std::function<bool(const ISuperObject&)>& pred) {
    // The filter runs here in the test, over the rows the server returned. It does not look at
    // State by itself, so a test that wants valid rows must ask for that in pred.
    std::vector<ISuperObject> out;
    for (const ISuperObject& r : TJons::Arr(W.ServerRows(table)))
      if (pred(r)) out.push_back(r);
    return out;
  }
  // A stock document of one line in the system depot dated today, saved and
  // audited through the stock route as the editor saves it.
  static void SaveDoc(int type, const std::string& cust, const std::string& cm, double num, double amount) {
    // The ID given to the header is repeated in the line's sre_SRID, which ties the two together.
    // A refused save is reported through EXPECT, so the calling test carries on and its later
    // figures fail as well.
    ISuperObject sr;
    NewRowSR(sr, type);
    sr.SetS("sr_ID", NewRecordID());
    sr.SetS("sr_Code", "T" + std::to_string(type));
    sr.SetS("sr_Date", TodayText());
    sr.SetS("sr_DepotID", kSys);
    sr.SetS("sr_CustID", cust);
    sr.SetD("sr_SumMoney", amount);
    sr.SetI("sr_Auditing", 1);
    ISuperObject e;
    NewRowSRE(e);
    e.SetS("sre_ID", NewRecordID());
    e.SetS("sre_SRID", sr.S("sr_ID"));
    e.SetI("sre_TypeID", type);
    e.SetS("sre_CmID", cm);
    e.SetS("sre_Unit", "个");
    e.SetD("sre_Num", num);
    // The price is derived from the amount: 3 pieces for 27 make 9 each. num must therefore not be
    // 0.
    e.SetD("sre_Price", amount / num);
    e.SetD("sre_Amount", amount);
    // Base quantity and base amount equal the typed ones because the line is in 个. A line in 盒
    // would need its quantity converted first.
    e.SetD("sre_BNum", num);
    e.SetD("sre_BAmount", amount);
    e.SetS("sre_DepotID", kSys);
    e.SetI("sre_CostAccID", 1);
    ISuperObject lines = ISuperObject::Array();
    lines.Add(e);
    ISuperObject req = ISuperObject::Object();
    req.SetO("SR", sr);
    req.SetO("SRE", lines);
    req.SetO("SRF", ISuperObject::Object());
    req.SetO("SRFE", ISuperObject::Array());
    req.SetI("IsAudit", 1);
    const ISuperObject ans = DataPostEx.Save("InvDBSave", "ExSave", req);
    EXPECT_TRUE(TJons::IsValid(ans)) << type << " " << ans.AsJSon();
  }
  // The account row of that name in the controller; -1 when none.
  static int RowOf(TInitialAccC& c, const std::string& name) {
    // The first match wins when a name occurs twice. Most callers use the result directly as an
    // index, so they must name an account that is present.
    for (size_t i = 0; i < c.FACData().Length(); ++i)
      if (TJons::S(c.FACData().At(i), "fa_Name") == name) return static_cast<int>(i);
    return -1;
  }
  // Gives -1 for a commodity that is not listed, such as the service or the main shirt row. Rows
  // are looked up by commodity ID so that the tests do not depend on positions.
  static int RowOfCm(TInitInvC& c, const std::string& cm) {
    for (size_t i = 0; i < c.FDataRows().Length(); ++i)
      if (TJons::S(c.FDataRows().At(i), "sre_CmID") == cm) return static_cast<int>(i);
    return -1;
  }
  // Runs a statement on the server's own database (the server stopped
  // meanwhile and started again).
  void ServerSql(const std::string& sql) {
    // The inner block closes this connection before the server starts again, so the two do not
    // hold the database file open together.
    W.FDemo->Srv().Stop();
    {
      TSQLiteDB db(W.FDemo->Srv().DataFolder() + "/hs-server.db");
      db.ExecSql(sql);
    }
    W.FDemo->Srv().Start();
  }
  // Branch 1's opening period and opened flag, on both sides.
  void SetOpening(int64_t per, bool opened) {
    // Client and server each judge by their own copy whether opening balances may still change.
    // Setting one alone would have them disagree. The client's copy goes through its context, the
    // server's through SQL on the stopped server.
    ISuperObject aff = ISuperObject::Object();
    aff.SetI("af_PerBegin", per);
    aff.SetI("af_IsBegin", opened ? 1 : 0);
    W.FDemo->Ctx().UpdataData(ISuperObject(), aff, ISuperObject());
    ServerSql("UPDATE b_afflt SET af_PerBegin = " + std::to_string(per) + ", af_IsBegin = " +
              std::to_string(opened ? 1 : 0) + " WHERE UserCode = 1 AND af_ID = 1");
  }
  // Counts opening fund documents, type 901, whose State is above 0. Voided ones are left out, so
  // a result of 1 means that one document is in force, however many were voided.
  int64_t ValidInitDocs(bool server) {
    if (server)
      return static_cast<int64_t>(
          ServerWhere("f_finance", [](const ISuperObject& r) { return r.I("fn_TypeID") == 901 && r.I("State") > 0; })
              .size());
    return Count("SELECT COUNT(*) AS N FROM f_finance WHERE fn_TypeID = 901 AND State > 0");
  }

  TDepotWorld W;
  // The tests take tips.tips.back() as the latest message. Where an earlier message could be
  // mistaken for it, the list is cleared first.
  TipLog tips;
};

// The cases share one world and each takes a fresh controller. An account stored by one case by
// mistake would therefore also upset the counts of the cases after it.
TEST_F(OpeningTest, AccountNamesMustBeGivenAndDifferAndNothingIsSentOtherwise) {
  struct Case {
    const char* what;
    std::vector<std::string> added;  // names of accounts added beside 现金
    const char* tip;
  } cases[] = {
      {"two accounts of one name", {"银行", "银行"}, "「银行」账户名称有重复，请修改！"},
      {"a new account named like the fixed one", {"现金"}, "「现金」账户名称有重复，请修改！"},
      {"a single new account without a name", {"  "}, "账户名称不能为空！"},
  };
  for (const Case& c : cases) {
    TInitialAccC acc;
    ASSERT_TRUE(acc.ReadData()) << c.what;
    for (const std::string& name : c.added) acc.SetName(acc.AddRow(), name);
    // Without this, the tip of the case before could satisfy the checks below.
    tips.tips.clear();
    EXPECT_FALSE(acc.SaveData(true)) << c.what;
    ASSERT_FALSE(tips.tips.empty()) << c.what;
    EXPECT_EQ(tips.tips.back(), c.tip) << c.what;
    // The predicate accepts every row, voided ones included, so the one account left is the cash
    // account the company started with.
    EXPECT_EQ(ServerWhere("b_fnaccount", [](const ISuperObject&) { return true; }).size(), 1u) << c.what;
    EXPECT_EQ(ValidInitDocs(true), 0) << c.what;
  }
}

// Follows one set of accounts through four steps: a first save, a fresh read, a change of the
// opening period and a second save. Each read uses a new controller, so the figures come from
// storage and not from the rows of the controller that saved them.
TEST_F(OpeningTest, AccountsAddedRemovedAndSavedKeepOneOpeningDocumentInStepWithTheOpeningPeriod) {
  TInitialAccC acc;
  ASSERT_TRUE(acc.ReadData());
  ASSERT_EQ(acc.FACData().Length(), 1u) << "a new company starts with its cash account";
  const int cash = RowOf(acc, "现金");
  ASSERT_EQ(cash, 0);
  EXPECT_TRUE(acc.IsFixed(cash));
  EXPECT_FALSE(acc.CanEditName(cash));
  EXPECT_FALSE(acc.RemoveRow(cash)) << "a fixed account is not removed";
  // Renaming a fixed account has no effect and raises no error; the next check finds the old name.
  acc.SetName(cash, "零钱");
  EXPECT_EQ(TJons::S(acc.FACData().At(0), "fa_Name"), "现金");

  // added and removed again before the save: no trace
  const int gone = acc.AddRow();
  acc.SetName(gone, "临时");
  acc.SetMoney(gone, "9");
  EXPECT_TRUE(acc.RemoveRow(gone));
  // Money is rounded to two decimals, so 100.456 is kept as 100.46. With the 50 of the bank
  // account the document must total 150.46.
  acc.SetMoney(cash, "100.456");
  // The blanks around the name are trimmed. The next line finds the row as 银行, and would get -1 if
  // they were kept.
  acc.SetName(acc.AddRow(), " 银行 ");
  acc.SetMoney(RowOf(acc, "银行"), "50");
  ASSERT_TRUE(acc.SaveData(true)) << (tips.tips.empty() ? "" : tips.tips.back());
  EXPECT_EQ(tips.tips.back(), "保存成功！");
  EXPECT_TRUE(ServerWhere("b_fnaccount", [](const ISuperObject& r) { return r.S("fa_Name") == "临时"; }).empty());
  // There is no condition on State here, so even a voided row of the dropped account would be
  // counted.
  EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM b_fnaccount WHERE fa_Name = '临时'"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM f_financee WHERE fne_Somm = '临时'"), 0);

  // read again: the balances as saved
  TInitialAccC again;
  ASSERT_TRUE(again.ReadData());
  ASSERT_EQ(again.FACData().Length(), 2u);
  EXPECT_DOUBLE_EQ(TJons::DV(again.FACData().At(RowOf(again, "现金")), "fne_Money"), 100.46);
  EXPECT_DOUBLE_EQ(TJons::DV(again.FACData().At(RowOf(again, "银行")), "fne_Money"), 50);
  // OldItem marks an account that came from storage. For such a row RemoveRow switches the State,
  // as the next steps show.
  EXPECT_TRUE(TJons::BV(again.FACData().At(RowOf(again, "银行")), "OldItem"));
  EXPECT_EQ(ValidInitDocs(true), 1);
  EXPECT_EQ(ValidInitDocs(false), 1);
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT fn_Amount FROM f_finance WHERE fn_TypeID = 901 AND State > 0",
                                       "fn_Amount"),
                   150.46);

  // a stored account removed twice is back; removed once it is voided
  const int bank = RowOf(again, "银行");
  // The first call marks the row as voided and the second takes the mark off again. Both report
  // true, so the State has to be read to tell which of the two holds.
  EXPECT_TRUE(again.RemoveRow(bank));
  EXPECT_TRUE(again.RemoveRow(bank));
  EXPECT_EQ(TJons::IV(again.FACData().At(bank), "State"), 1);

  // the opening period changes: still one opening document, in that period
  const int64_t before = W.FDemo->Ctx().A_PerBegin();
  // Periods are numbers of the form year times 100 plus month. Going back from January has to skip
  // to December: 202501 - 89 = 202412. From other months 1 is enough: 202506 - 1 = 202505.
  const int64_t moved = before % 100 == 1 ? before - 89 : before - 1;
  // The period moves but the branch is left as not opened, so the edits and the save below are
  // still accepted.
  SetOpening(moved, false);
  TInitialAccC later;
  ASSERT_TRUE(later.ReadData());
  EXPECT_DOUBLE_EQ(TJons::DV(later.FACData().At(RowOf(later, "现金")), "fne_Money"), 100.46)
      << "the document is found whatever its period";
  later.SetMoney(RowOf(later, "现金"), "80");
  // A single removal this time, so the save voids the account. The document is then left with the
  // 80 of the cash account.
  EXPECT_TRUE(later.RemoveRow(RowOf(later, "银行")));
  ASSERT_TRUE(later.SaveData(false));
  EXPECT_EQ(ValidInitDocs(true), 1);
  EXPECT_EQ(ValidInitDocs(false), 1);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT AccPer FROM f_finance WHERE fn_TypeID = 901 AND State > 0", "AccPer"), moved);
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT fn_Amount FROM f_finance WHERE fn_TypeID = 901 AND State > 0",
                                       "fn_Amount"),
                   80) << "a removed account's line no longer counts";
  // The removed account stays in the table with State 0, where older lines can still refer to it.
  EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM b_fnaccount WHERE fa_Name = '银行' AND State = 0"), 1);
}

// The controller is filled before the period is closed. Its rows are already loaded when the edits
// are tried, so the refusal has to come from a check made at each call and not from the read.
TEST_F(OpeningTest, AfterTheFirstClosingNothingIsEditedOrSaved) {
  TInitialAccC acc;
  ASSERT_TRUE(acc.ReadData());
  const int64_t now = W.FDemo->Ctx().B_PerNow();
  // An opening period one month before the current one, together with the opened flag, is what
  // makes IsFirstCheckout true. The subtraction of 89 again leads from January to December.
  SetOpening(now % 100 == 1 ? now - 89 : now - 1, true);
  ASSERT_TRUE(W.FDemo->Ctx().IsFirstCheckout());
  EXPECT_TRUE(TInitialAccC::IsFrozen());
  EXPECT_EQ(acc.AddRow(), -1);
  EXPECT_FALSE(acc.CanEditName(0));
  // SetMoney gives no answer that is checked here, so the amount is read back to show that it
  // stayed 0.
  acc.SetMoney(0, "5");
  EXPECT_DOUBLE_EQ(TJons::DV(acc.FACData().At(0), "fne_Money"), 0);
  EXPECT_EQ(acc.ReturnSaveData().AsJSon(), "{}");
  EXPECT_FALSE(acc.SaveData(true));
  EXPECT_EQ(tips.tips.back(), "结过账后，不能再设置期初金额！");
  EXPECT_EQ(ValidInitDocs(true), 0);
  // the server refuses it too
  ISuperObject sent = ISuperObject::Parse(R"({"Fn":{"fn_ID":"5A000000000000000000000000000001"},"FnE":[],"Ac":[]})");
  // Posted without the controller, which would have stopped the save itself. The server has to
  // reach the same refusal from its own copy of the period.
  ISuperObject ans = DataPostEx.Exe("EarlyDBSave", "InitAcc", sent, true);
  EXPECT_FALSE(TJons::BV(ans, "Result"));
  EXPECT_EQ(TJons::S(ans, "ResultMess"), "结过账后，不能再设置期初金额！") << ans.AsJSon();
}

// Adds to the world's single-unit cup and pen the commodities that the opening list treats
// differently: one in two units, a service, and a main row with its variant.
class OpeningStockTest : public OpeningTest {
protected:
  void SetUp() override {
    OpeningTest::SetUp();
    ISuperObject boxed = Cmmdt(kBoxed, "A003", "纸巾");
    // One 盒 holds 12 个, and 个 is the base unit. As goods are bought in 盒, a quantity typed as 2 is
    // stored as 24 in base units.
    boxed.SetS("c_Units", "个(12:盒)");
    boxed.SetS("c_UnitIn", "盒");
    ISuperObject service = Cmmdt(kService, "A004", "安装");
    service.SetS("c_Nature", "服务");
    ISuperObject shirt = Cmmdt(kShirt, "A005", "衬衫");
    shirt.SetS("c_PrName", "颜色");
    ISuperObject red = Cmmdt(kShirtRed, "A005-1", "衬衫");
    // The variant is no main row and points to the shirt through c_PID. The list is expected to
    // show this row in place of its main row.
    red.SetI("c_IsMain", 0);
    red.SetS("c_PID", kShirt);
    red.SetS("c_PrValue", "红");
    W.Seed("b_cmmdt", {boxed, service, shirt, red});
  }
  // The opening document of a depot has the depot's own ID, so the lines are found by kSys. State
  // is returned but not filtered, which keeps voided lines visible. HEX turns the stored bytes
  // into the upper-case text used by the ID constants.
  static ISuperObject Lines() {
    return SQLiteDB->ExecQry("SELECT HEX(sre_CmID) AS cm, sre_Num, sre_Price, sre_Amount, sre_BNum, sre_BPrice, "
                             "sre_Unit, State FROM m_stockrecorde WHERE sre_TypeID = 191 AND sre_SRID = x'" + kSys +
                             "' ORDER BY sre_CmCode, sre_CmID");
  }
  // Queries again on each call, so it shows the state after the latest save. An empty object means
  // there is no line at all, which differs from a voided line.
  static ISuperObject LineOf(const std::string& cm) {
    for (const ISuperObject& l : Lines())
      if (l.S("cm") == cm) return l;
    return ISuperObject();
  }
};

TEST_F(OpeningStockTest, ListHoldsStockedCommoditiesWithTheirUnits) {
  TInitInvC inv;
  ASSERT_TRUE(inv.ToInitData(kSys));
  std::vector<std::string> listed;
  for (const ISuperObject& r : inv.FDataRows()) listed.push_back(r.S("sre_CmID"));
  // The order is compared too, with the variant last.
  EXPECT_EQ(listed, (std::vector<std::string>{kCup, kPen, kBoxed, kShirtRed}))
      << "no service, no main row of a commodity with variants";
  const ISuperObject boxed = inv.FDataRows().At(RowOfCm(inv, kBoxed));
  EXPECT_EQ(boxed.S("sre_Unit"), "盒") << "the purchase unit first";
  EXPECT_EQ(boxed.S("c_UnitList"), "个,盒");
  EXPECT_TRUE(boxed.B("IsUnitSel"));
  const ISuperObject cup = inv.FDataRows().At(RowOfCm(inv, kCup));
  EXPECT_EQ(cup.S("sre_Unit"), "个");
  EXPECT_FALSE(cup.B("IsUnitSel"));
  EXPECT_FALSE(inv.SetUnit(RowOfCm(inv, kCup), "盒")) << "a single unit stays";
  EXPECT_FALSE(inv.SetUnit(RowOfCm(inv, kBoxed), "箱")) << "only a unit of the commodity";
  EXPECT_TRUE(inv.SetUnit(RowOfCm(inv, kBoxed), "个"));
  // The name shown for a variant is the commodity's name with the variant's value in brackets.
  EXPECT_EQ(inv.FDataRows().At(RowOfCm(inv, kShirtRed)).S("CName"), "衬衫「红」");

  // nothing typed: nothing to save
  TInitInvC empty;
  ASSERT_TRUE(empty.ToInitData(kSys));
  // A negative quantity is turned into 0, and SetNum returns the value it kept. The row then holds
  // nothing to save, and SaveData refuses without creating a document.
  EXPECT_DOUBLE_EQ(empty.SetNum(0, "-3"), 0);
  EXPECT_FALSE(empty.SaveData());
  EXPECT_EQ(tips.tips.back(), "没有可保存的数据！请输入有效的期初数量及金额..");
  EXPECT_EQ(Lines().Length(), 0u);
}

// Each commodity's opening line is found among the commodity's own lines and
// the commodities with variants are read once: not every line, or every
// commodity, of the company again for each commodity (a file without
// statistics took the upload's index of the company's rows for both).
TEST_F(OpeningStockTest, TheListReadsEachCommoditysLinesAndTheVariantsOnce) {
  // The details of all the plan's rows are joined into one text, so a search does not depend on
  // which step holds the phrase.
  std::string plan;
  for (const ISuperObject& r : SQLiteDB->ExecQry("EXPLAIN QUERY PLAN " + OpeningStockSql(1001, 1, kSys)))
    plan += r.S("detail") + "\n";
  EXPECT_NE(plan.find("m_stockrecorde AS L USING INDEX ix_m_stockrecorde_key (sre_CmID=?"), std::string::npos) << plan;
  // This phrase is also part of CORRELATED LIST SUBQUERY, so finding it does not show that the
  // list is read once. The next check rules out the correlated form, which would run again for
  // each row.
  EXPECT_NE(plan.find("LIST SUBQUERY"), std::string::npos) << plan;
  EXPECT_EQ(plan.find("CORRELATED LIST SUBQUERY"), std::string::npos) << plan;
}

// Opens the same depot with one controller after another. Each must pick up the lines stored by
// the one before and overwrite them, so that the depot keeps a single document and one line for
// each commodity.
TEST_F(OpeningStockTest, SavedTwiceIsOneDocumentAtTheTypedPriceAndAZeroLineIsVoided) {
  TInitInvC inv;
  ASSERT_TRUE(inv.ToInitData(kSys));
  inv.SetNum(RowOfCm(inv, kCup), "10");
  EXPECT_DOUBLE_EQ(inv.SetPri(RowOfCm(inv, kCup), "2.5"), 2.5);
  inv.SetNum(RowOfCm(inv, kBoxed), "2");
  inv.SetPri(RowOfCm(inv, kBoxed), "-1");
  inv.SetPri(RowOfCm(inv, kBoxed), "24");
  // 10 个 at 2.5 make 25 and 2 盒 at 24 make 48, together 73. The price of -1 typed before the 24
  // leaves no trace.
  EXPECT_EQ(inv.GetSumMenoy(), "期初合计：73.00元");
  ASSERT_TRUE(inv.SaveData());
  EXPECT_EQ(tips.tips.back(), "设置成功！");
  EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM m_stockrecord WHERE sr_TypeID = 191"), 1);
  // The document is found by the depot's ID. Because that ID is the same at each save, a second
  // save meets the first document instead of adding another.
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT sr_Code FROM m_stockrecord WHERE sr_ID = x'" + kSys + "'", "sr_Code"),
            "QC00000000000001");
  ISuperObject boxed = LineOf(kBoxed);
  ASSERT_TRUE(boxed);
  EXPECT_DOUBLE_EQ(boxed.D("sre_BNum"), 24) << "2 盒 of 12";
  // The line's 48 spread over 24 pieces gives 2 a piece, while sre_Price keeps the 24 typed for a
  // 盒.
  EXPECT_DOUBLE_EQ(boxed.D("sre_BPrice"), 2);
  EXPECT_DOUBLE_EQ(boxed.D("sre_Price"), 24);

  // reopened before any upload: the lines just saved, at the typed price
  TInitInvC again;
  ASSERT_TRUE(again.ToInitData(kSys));
  const ISuperObject cup = again.FDataRows().At(RowOfCm(again, kCup));
  EXPECT_DOUBLE_EQ(cup.D("sre_Num"), 10);
  EXPECT_DOUBLE_EQ(cup.D("Pri"), 2.5);
  // The row carries the ID of its stored line, by which the next save can overwrite that line.
  EXPECT_FALSE(cup.S("sre_ID").empty());
  // a new price is what the line keeps
  again.SetPri(RowOfCm(again, kCup), "3.2");
  again.SetNum(RowOfCm(again, kPen), "5");
  again.SetPri(RowOfCm(again, kPen), "1");
  ASSERT_TRUE(again.SaveData());
  EXPECT_DOUBLE_EQ(LineOf(kCup).D("sre_Price"), 3.2);
  // Only the price was typed again, yet the amount follows: 10 at 3.2 make 32.
  EXPECT_DOUBLE_EQ(LineOf(kCup).D("sre_Amount"), 32);
  EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM m_stockrecord WHERE sr_TypeID = 191"), 1);
  // Cup, box and pen. The cup was overwritten and the pen is new.
  EXPECT_EQ(Lines().Length(), 3u);

  // set to 0: the line is voided, not deleted
  TInitInvC third;
  ASSERT_TRUE(third.ToInitData(kSys));
  third.SetNum(RowOfCm(third, kCup), "0");
  ASSERT_TRUE(third.SaveData());
  ASSERT_TRUE(LineOf(kCup));
  EXPECT_EQ(LineOf(kCup).I("State"), 0);
  EXPECT_EQ(Lines().Length(), 3u);

  // without the server: what this client saved
  W.FDemo->Srv().Stop();
  TInitInvC offline;
  ASSERT_TRUE(offline.ToInitData(kSys));
  EXPECT_DOUBLE_EQ(offline.FDataRows().At(RowOfCm(offline, kPen)).D("sre_Num"), 5);
  // The voided line counts as quantity 0, but its ID is still loaded, so a quantity typed later
  // can go back into the same line.
  EXPECT_DOUBLE_EQ(offline.FDataRows().At(RowOfCm(offline, kCup)).D("sre_Num"), 0);
  EXPECT_FALSE(offline.FDataRows().At(RowOfCm(offline, kCup)).S("sre_ID").empty());
}

// The stock balance report read through the report route as its page reads
// it: the opening stock is valued at the cost typed for it, and later
// movements are costed on top of it.
TEST_F(OpeningStockTest, StockBalanceValuesTheOpeningStockAtItsTypedCost) {
  RegisterReportsRoutes();
  // The stock fixture seeds no partners of its own. Anna needs both roles here because the
  // documents below include a purchase and sales.
  W.Seed("c_customer", {Company([] {
           ISuperObject r = ISuperObject::Object();
           r.SetS("cn_ID", kAnna);
           r.SetS("cn_Name", "安娜");
           r.SetI("cn_IsCust", 1);
           r.SetI("cn_IsSupp", 1);
           return r;
         }())});
  TInitInvC inv;
  ASSERT_TRUE(inv.ToInitData(kSys));
  inv.SetNum(RowOfCm(inv, kCup), "48");
  inv.SetPri(RowOfCm(inv, kCup), "5");
  inv.SetNum(RowOfCm(inv, kPen), "10");
  inv.SetPri(RowOfCm(inv, kPen), "8");
  inv.SetNum(RowOfCm(inv, kBoxed), "2");
  inv.SetPri(RowOfCm(inv, kBoxed), "24");
  // 48 at 5, 10 at 8 and 2 盒 at 24 give 240 + 80 + 48 = 368.
  EXPECT_EQ(inv.GetSumMenoy(), "期初合计：368.00元");
  ASSERT_TRUE(inv.SaveData());

  // Reads the report afresh on each call and keeps the rows of the system depot. A commodity
  // missing from the report comes out of the map as 0 and 0, so its check fails instead of
  // crashing.
  const auto balance = [] {
    std::map<std::string, std::pair<double, double>> out;  // commodity: quantity, amount
    for (const ISuperObject& r : reportchecks::Read("TRInvBalanDB", ISuperObject::Object()))
      if (r.S("dp_ID") == kSys) out[r.S("c_ID")] = {r.D("数量"), r.D("金额")};
    return out;
  };
  struct TCase {
    std::string Cm;
    double Num, Amount;
  };
  // The report counts base units: the 2 盒 appear as 24 pieces, with their value of 48 unchanged.
  for (const TCase& c : {TCase{kCup, 48, 240}, TCase{kPen, 10, 80}, TCase{kBoxed, 24, 48}}) {
    EXPECT_NEAR(balance()[c.Cm].first, c.Num, 1e-6) << c.Cm;
    EXPECT_NEAR(balance()[c.Cm].second, c.Amount, 1e-6) << c.Cm << " at the typed cost";
  }
  reportchecks::ExpectStock(1, 1, {});

  // a purchase of 10 at 5, a sale of 3 and a return of 1 of the cup: all at 5 a piece
  SaveDoc(103, kAnna, kCup, 10, 50);
  // Sale and return are priced at 9 a piece, but stock is valued at cost, so the 27 and the 9 must
  // not show up in the balance.
  SaveDoc(203, kAnna, kCup, 3, 27);
  SaveDoc(223, kAnna, kCup, 1, 9);
  // 48 + 10 - 3 + 1 = 56 pieces. The purchase also cost 5 a piece, so the unit cost stays at 5 and
  // the value is 56 * 5 = 280.
  EXPECT_NEAR(balance()[kCup].first, 56, 1e-6);
  EXPECT_NEAR(balance()[kCup].second, 280, 1e-6);
  EXPECT_NEAR(balance()[kPen].second, 80, 1e-6) << "no movement: the opening value";
  reportchecks::ExpectStock(1, 1, {});
}

class OpeningPartnerTest : public OpeningTest {
protected:
  void SetUp() override {
    OpeningTest::SetUp();
    W.Seed("c_customer", {Partner(kAnna, "安娜", 1, 0), Partner(kBob, "鲍勃", 0, 1)});
  }
  // Builds a partner row that serves two ends: seeding the databases, and standing for the
  // selection a screen hands to ToInitData.
  static ISuperObject Partner(const std::string& id, const char* name, int cust, int supp) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("cn_ID", id);
    r.SetS("cn_Name", name);
    r.SetI("cn_IsCust", cust);
    r.SetI("cn_IsSupp", supp);
    return Company(r);
  }
  static ISuperObject Rows(std::vector<ISuperObject> rows) {
    ISuperObject a = ISuperObject::Array();
    for (const ISuperObject& r : rows) a.Add(r);
    return a;
  }
};

// Carries one customer's opening receivable through entry, overwriting and partial settlement,
// with a supplier's payable in between. After each of the first three saves the stored balances
// are compared with recomputed ones, since the partner's total and the open item must move
// together.
TEST_F(OpeningPartnerTest, SystemPartnersLeftOutBalancesRecomputedAndSettledPartGuarded) {
  const std::string walkIn = W.FDemo->Ctx().U_DefCustID();
  ISuperObject sys = Partner(walkIn.empty() ? "D0000000000000000000000000000003" : walkIn, "零售客户", 1, 0);
  // The mark decides, not the name: rows with cn_System set are dropped by ToInitData.
  sys.SetI("cn_System", 1);
  TCustInitialC c;
  // 8001 selects the customers and their receivables, 8002 further down the suppliers and their
  // payables.
  ASSERT_TRUE(c.ToInitData(8001, Rows({Partner(kAnna, "安娜", 1, 0), sys}))) << (tips.tips.empty() ? "" : tips.tips.back());
  ASSERT_EQ(c.FDataRows().Length(), 1u) << "the walk-in customer carries no opening balance";
  // nor does the server give it one
  ISuperObject walk = ISuperObject::Parse(R"({"Data":[{"fc_ID":"D0000000000000000000000000000003","fc_CustID":"D0000000000000000000000000000003","fc_TypeID":906,"fc_Amount":5}]})");
  // Sent past the controller, which leaves such partners out by itself, to show that the server
  // refuses them too.
  ISuperObject refused = DataPostEx.Exe("CustDBSave", "ExInitSave", walk, true);
  EXPECT_FALSE(TJons::BV(refused, "Result"));
  EXPECT_EQ(TJons::S(refused, "ResultMess"), "系统往来单位不能设置期初！");
  EXPECT_EQ(c.FDataRows().At(0).S("Name"), "安娜");
  EXPECT_DOUBLE_EQ(c.SetInit(0, "-5"), 0);
  c.SetInit(0, "300");
  EXPECT_DOUBLE_EQ(c.FDataRows().At(0).D("InitY"), 300) << "the open balance follows the typed amount";
  EXPECT_EQ(c.GetSumMenoy(), "期初应收合计：300.00元");
  ASSERT_TRUE(c.SaveData());
  EXPECT_EQ(tips.tips.back(), "保存成功！");
  TFundsOracle oracle(*SQLiteDB);
  // An empty text means that the two sides agree; otherwise the text shows up in the failure
  // message.
  EXPECT_EQ(TFundsOracle::Diff(oracle.Expected(), oracle.Stored()), "");
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD(diCust, "cn_ID = x'" + kAnna + "'", "cn_FcAR"), 300);

  // saved again: the same open item, overwritten
  TCustInitialC again;
  ASSERT_TRUE(again.ToInitData(8001, Rows({Partner(kAnna, "安娜", 1, 0)})));
  EXPECT_DOUBLE_EQ(again.FDataRows().At(0).D("Init"), 300);
  again.SetInit(0, "250");
  ASSERT_TRUE(again.SaveData());
  // The second save replaces the first amount. If it were added as another item, the balance
  // checked below would be 550 instead of 250.
  EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM f_customer WHERE fc_CustID = x'" + kAnna + "'"), 1);
  EXPECT_EQ(TFundsOracle::Diff(oracle.Expected(), oracle.Stored()), "");
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD(diCust, "cn_ID = x'" + kAnna + "'", "cn_FcAR"), 250);

  // suppliers: the payable, 905
  TCustInitialC supp;
  ASSERT_TRUE(supp.ToInitData(8002, Rows({Partner(kBob, "鲍勃", 0, 1)})));
  supp.SetInit(0, "40");
  EXPECT_EQ(supp.GetSumMenoy(), "期初应付合计：40.00元");
  ASSERT_TRUE(supp.SaveData());
  // The item is looked up by the partner's own ID. One partner thus has one opening item, which is
  // why saving again overwrites it.
  EXPECT_EQ(SQLiteDB->GetValueI(diFnC, "fc_ID = x'" + kBob + "'", "fc_TypeID"), 905);
  EXPECT_EQ(TFundsOracle::Diff(oracle.Expected(), oracle.Stored()), "");

  // 100 of it settled on the server: less than that is refused on both sides
  for (const ISuperObject& r : TJons::Arr(W.ServerRows("f_customer")))
    if (r.S("fc_ID") == kAnna) {
      // Of the 250, 150 stay open, so 100 count as settled. The change is made on the server
      // alone, and the controller has to learn it from there when it loads.
      r.SetD("fc_RsdAmount", 150);
      W.SeedServer("f_customer", {r});
    }
  TCustInitialC settled;
  ASSERT_TRUE(settled.ToInitData(8001, Rows({Partner(kAnna, "安娜", 1, 0)})));
  EXPECT_DOUBLE_EQ(settled.FDataRows().At(0).D("InitJ"), 100);
  EXPECT_DOUBLE_EQ(settled.FDataRows().At(0).D("InitY"), 150);
  settled.SetInit(0, "99.99");
  EXPECT_TRUE(TCustInitialC::IsBelowSettled(settled.FDataRows().At(0)));
  EXPECT_FALSE(settled.SaveData());
  EXPECT_EQ(tips.tips.back(), "期初金额不可小于期初已结算金额！");
  ISuperObject direct = ISuperObject::Object();
  // The same rows the controller has just refused are posted directly, so the server's own
  // comparison is what answers.
  direct.SetO("Data", settled.SaveItems());
  ISuperObject ans = DataPostEx.Exe("CustDBSave", "ExInitSave", direct, true);
  EXPECT_FALSE(TJons::BV(ans, "Result"));
  EXPECT_EQ(TJons::S(ans, "ResultMess"), "期初金额不可小于期初已结算金额！");
  settled.SetInit(0, "100");
  EXPECT_DOUBLE_EQ(settled.FDataRows().At(0).D("InitY"), 0) << "all of it settled: nothing open";
  // The open part is the typed amount less the settled part: 180.5 - 100 = 80.5.
  settled.SetInit(0, "180.5");
  EXPECT_DOUBLE_EQ(settled.FDataRows().At(0).D("InitY"), 80.5);
  EXPECT_TRUE(settled.SaveData()) << "the settled part itself is allowed";
}

// The receivables statement read through the report route: a partner's
// opening balance, dated the day it was typed, opens the statement whatever
// the range, so that its balance is the open amount the partner carries.
TEST_F(OpeningPartnerTest, ReceivablesStatementOpensWithThePartnersOpeningBalance) {
  RegisterReportsRoutes();
  TCustInitialC c;
  ASSERT_TRUE(c.ToInitData(8001, Rows({Partner(kAnna, "安娜", 1, 0)})));
  c.SetInit(0, "100");
  ASSERT_TRUE(c.SaveData());
  // Bob's purchase brings in the cups. It also puts a second partner into the data, whose rows the
  // filter on the name below must leave out.
  SaveDoc(103, kBob, kCup, 10, 50);
  SaveDoc(203, kAnna, kCup, 3, 27);
  SaveDoc(223, kAnna, kCup, 1, 9);
  // The opening 100 plus the sale of 27 less the return of 9.
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD(diCust, "cn_ID = x'" + kAnna + "'", "cn_FcAR"), 118);

  const std::string today = TodayText();
  // No limits, an end without a start, and today alone. The statement must read the same for all
  // three, as everything was entered today.
  for (const reportchecks::TRange& range :
       {reportchecks::TRange{}, reportchecks::TRange{"", today}, reportchecks::TRange{today, today}}) {
    const std::string who = range.S + " .. " + range.E;
    std::vector<std::string> kinds;
    std::vector<double> balances;
    for (const ISuperObject& r : reportchecks::Read("TRPayRecDB_R", reportchecks::RangeQuery("FC.fc_Date", range)))
      if (r.S("往来单位") == "安娜") {
        kinds.push_back(r.S("单据类型"));
        balances.push_back(r.D("余额"));
      }
    // Opening, sale, return and subtotal. This is an ASSERT because front() and back() below need
    // rows to look at.
    ASSERT_EQ(kinds.size(), 4u) << who;
    EXPECT_EQ(kinds.front(), "期初") << who;
    EXPECT_EQ(kinds.back(), "小计") << who;
    // A running balance: 100, then 100 + 27 = 127, then 127 - 9 = 118. The subtotal repeats the
    // last figure.
    EXPECT_EQ(balances, (std::vector<double>{100, 127, 118, 118})) << who;
    reportchecks::ExpectFunds(1, 1, range);
  }
}

// The list is text made of IDs parted by commas. One entry that is not exactly an ID has the whole
// request refused, and an empty literal or an empty list is refused with the same message.
TEST_F(OpeningPartnerTest, PartnerIdsAreCheckedOneByOneByTheServer) {
  const std::string bad[] = {"x'00' OR 1=1", "x'" + kAnna + "') OR (1=1", kAnna + "' OR '1'='1", "x''", ""};
  for (const std::string& list : bad) {
    ISuperObject req = ISuperObject::Object();
    req.SetS("IDList", list);
    ISuperObject ans = SrvPost(W.FDemo->Srv(), "CustDBSave", "ExInitPayList", req.AsJSon(), W.FKey);
    EXPECT_FALSE(ans.B("Result")) << list;
    EXPECT_EQ(ans.S("ResultMess"), "请选择有效数据行！") << list;
  }
  ISuperObject ok = ISuperObject::Object();
  // The first ID is written as an x'' literal and the second as bare digits, with a blank after
  // the comma.
  ok.SetS("IDList", "x'" + kAnna + "', " + kBob);
  ISuperObject rows = SrvPost(W.FDemo->Srv(), "CustDBSave", "ExInitPayList", ok.AsJSon(), W.FKey);
  // On success the answer is the bare array of rows, whereas a refusal is an object with Result
  // and ResultMess.
  ASSERT_TRUE(rows.IsArray()) << rows.AsJSon();
  EXPECT_EQ(rows.Length(), 2u) << "both forms of an id are read";
}

}  // namespace

namespace {

// The request sends a balance of 999 and a system mark on purpose. The partner must be stored with
// 0 for both, since an import may not create a balance that no open item backs.
TEST_F(OpeningPartnerTest, ImportedPartnersComeWithoutBalancesOrMarksAndBadIdsAreRefused) {
  const std::string id = "5E000000000000000000000000000009", type = "5B000000000000000000000000000009";
  ISuperObject req = ISuperObject::Parse(
      R"({"C":[{"cn_ID":")" + id + R"(","cn_Name":"导入户","cn_IsCust":1,"cn_FcAR":999,"cn_System":1,
              "cne_PhnNum":"13800000011"}],
          "T":[{"ct_ID":")" + type + R"(","ct_Name":"批发","ct_Type":1,"ct_Layer":0,"State":1}]})");
  ISuperObject ans = DataPostEx.Exe("CustDBSave", "ExBatImport", req, true);
  ASSERT_TRUE(TJons::BV(ans, "Result")) << ans.AsJSon();
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT cn_Name FROM c_customer WHERE cn_ID = x'" + id + "'", "cn_Name"), "导入户");
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD(diCust, "cn_ID = x'" + id + "'", "cn_FcAR"), 0);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT cn_System FROM c_customer WHERE cn_ID = x'" + id + "'", "cn_System"), 0);
  // The phone number is sent within the partner's row but is stored in c_customere, under the same
  // ID as the partner.
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT cne_PhnNum FROM c_customere WHERE cne_ID = x'" + id + "'", "cne_PhnNum"),
            "13800000011");
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT ct_Name FROM b_type WHERE ct_ID = x'" + type + "'", "ct_Name"), "批发");

  ISuperObject bad = ISuperObject::Parse(R"({"C":[{"cn_ID":"1 OR 1=1","cn_Name":"坏"}]})");
  ISuperObject refused = DataPostEx.Exe("CustDBSave", "ExBatImport", bad, true);
  EXPECT_FALSE(TJons::BV(refused, "Result"));
  EXPECT_EQ(TJons::S(refused, "ResultMess"), "请选择有效数据行！");
  // Searched by name because the ID sent could not identify a row. The refusal must leave nothing
  // behind.
  EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM c_customer WHERE cn_Name = '坏'"), 0);
}

}  // namespace
