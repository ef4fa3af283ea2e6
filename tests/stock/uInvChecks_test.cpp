// Stock-check sheets over a copy of the shipped database with the real routes
// and the stock save road: the sheet routes (book stock to count, save and
// read back, the list and its state texts, the data scope, state changes),
// every failing write of a save, and a clerk's count turned into gain and
// loss documents that post through the editor, with the sheet's sides kept
// right through second generations, copies, stale pages, voids and restores.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "StockOracle.h"
#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"
#include "core/uListRouteBase.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/uIcToInv.h"
#include "stock/uInvChecksDBRW.h"
#include "stock/uInvChecksRoute.h"
#include "stock/uInvEditC.h"
#include "support/FundsOracle.h"

using namespace savefx;

namespace {

// Every sheet request in these tests goes to this class through DataPostEx. The list route has to
// report the same text from SaveDBClass, or its state changes would go elsewhere.
constexpr const char* kPath = "InvChecksDBRW";

// Fixture for a signed-on user who sees the whole book. Its helpers mirror the page: read rows,
// tick counts, build the save request, then open a prepared document in the editor. Tests read
// results straight from the tables, so a wrong answer and a wrong write show up separately.
class StockCheck : public SaveFixture {
 protected:
  // RecCatalog points at this member for the length of a test, so TearDown has to clear that
  // pointer before the fixture goes.
  TRecNo catalog;
  // Texts shown to the user through the tip hook, in order. The editor and the list route put
  // their refusals here rather than in an answer, so tests read tips.back() after a refused step.
  std::vector<std::string> tips;

  void SetUp() override {
    SaveFixture::SetUp();
    RegisterMasterdataRoutes();
    // Shows up in prepared documents as the start of their code: type 204 becomes NO204, which the
    // posting test expects in both sr_Code and a later message.
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    // a user who sees the whole book
    openbook::SignOn(book, kUser);
    // The list test later lowers both values to 0 to check that the same user then sees only their
    // own sheets.
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":1,"prv_Me":3})"), nullptr);
    UserMain = &book;
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    // commodity codes that do not sort like the ids
    SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_MCode = 'B01' WHERE c_ID = " + TSqlMerge::X(kCm1));
    // The codes now sort as kCm2, kCm1, kCmVar. Tests that pick rows or lines by index depend on
    // this order, for example At(1) for kCm1.
    SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_MCode = 'A01' WHERE c_ID = " + TSqlMerge::X(kCm2));
    SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_MCode = 'C01' WHERE c_ID = " + TSqlMerge::X(kCmVar));
  }
  // The tip hook captures this fixture and the globals point into it, so all of them are cleared
  // before the base class takes the database down.
  void TearDown() override {
    TListRouteBase::SetAskHook(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  // Writing commands go through Save with an object, while reads go through Exe with JSON text.
  // Both use the real dispatch, so a command is reached by name just as a page reaches it.
  static ISuperObject Sheet(const char* fun, const ISuperObject& data) { return DataPostEx.Save(kPath, fun, data); }
  static ISuperObject Read(const char* fun, const std::string& json) {
    return DataPostEx.Exe(kPath, fun, ISuperObject::Parse(json));
  }
  static std::string Mess(const ISuperObject& ans) { return TJons::S(ans, reqkey::ResultMess); }
  static ISuperObject IdData(const char* key, const std::string& id) {
    ISuperObject d = ISuperObject::Object();
    d.SetS(key, id);
    return d;
  }

  // Recomputes funds, stock and balances and compares them with what is stored. An empty
  // difference means they agree. Call it after each posting, void or restore, so that a failure
  // names the step that caused it.
  void Check(const std::string& step) {
    TFundsOracle o(db.DB());
    EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "") << step;
    EXPECT_EQ(StockDiff(), "") << step;
    EXPECT_EQ(BalanceDiff(), "") << step;
  }
  // Reads one balance row. The col argument goes into the SQL as an expression, not as a quoted
  // value: the default gives the quantity less what is missing, and i_Amount gives the value of
  // the stock.
  static double Stock(const std::string& cm, const std::string& depot = kDepotA, const char* col = "i_Num - i_Missing") {
    return SQLiteDB->GetValueD("SELECT " + std::string(col) + " AS N FROM i_inv WHERE i_CmID = " + TSqlMerge::X(cm) +
                                   " AND i_DepotID = " + TSqlMerge::X(depot),
                               "N");
  }
  // A purchase of num pieces worth amount into depot A, saved and posted.
  void Buy(int n, const std::string& cm, double num, double amount) {
    // The document id and its line id both come from n, so each purchase within a test needs its
    // own n. A failed ASSERT leaves only this helper, and the test itself goes on.
    ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('1', n), Day(0), kSupp, {{Id('E', n), cm, num, amount}}))));
  }
  // A new sheet header of depot A.
  static ISuperObject NewSheet() {
    ISuperObject ic;
    NewRowIc(ic);
    ic.SetS("ic_Code", "PD-1");
    ic.SetS("ic_DepotID", kDepotA);
    ic.SetS("ic_GuyID", kUser);
    ic.SetS("ic_Date", Day(0));
    return ic;
  }
  // The count: the rows of these commodities ticked with these quantities.
  static void Tick(const ISuperObject& rows, const std::map<std::string, double>& counted) {
    // Changes the given rows in place, as typing into the page's grid would. A commodity absent
    // from the map stays unticked, which differs from one counted as 0. A book stock of 7 counted
    // as 6.5 gets a ChkDff of -0.5.
    for (const ISuperObject& r : rows) {
      auto it = counted.find(r.S("c_ID"));
      if (it == counted.end()) continue;
      r.SetI("Chk", 1);
      r.SetD("ChkNum", it->second);
      r.SetD("ChkDff", it->second - r.D("InvNum"));
    }
  }
  // The save request as the page sends it: the counted rows and every row
  // saved before, as lines.
  static ISuperObject SaveRequest(const ISuperObject& ic, const ISuperObject& rows) {
    ISuperObject lines = ISuperObject::Array();
    for (const ISuperObject& r : rows) {
      // A row neither ticked nor saved before has nothing to tell the server. A row that was saved
      // and is now unticked must still be sent, or the save would not learn that it was taken out.
      if (r.I("Chk") != 1 && r.S("ice_ID").empty()) continue;
      // A copy, so that the line fields set below do not end up in the caller's rows, which some
      // tests send more than once.
      ISuperObject l = r.Clone();
      // The tick becomes the line's State: 1 keeps the line in the count, 0 takes it out.
      l.SetI("State", r.I("Chk") != 0 ? 1 : 0);
      l.SetS("ice_DepotID", ic.S("ic_DepotID"));
      l.SetS("ice_CmID", r.S("c_ID"));
      l.SetD("ice_InvNum", r.D("InvNum"));
      l.SetD("ice_ChkNum", r.D("ChkNum"));
      lines.Add(l);
    }
    ISuperObject req = ISuperObject::Object();
    req.SetO("IC", ic);
    req.SetO("ICE", lines);
    return req;
  }
  // The column name goes into the SQL as it is. A sheet that does not exist reads as -1, which the
  // state test uses to tell a missing sheet from a deleted one, whose State is 0.
  static int64_t SheetValue(const std::string& id, const std::string& col) {
    return SQLiteDB->GetValueI("SELECT " + col + " AS V FROM i_invchecks WHERE ic_ID = " + TSqlMerge::X(id), "V");
  }
  // Reads an id column through HEX so that it compares directly with the ids used in the tests. A
  // side that names no document gives an empty string, since HEX of NULL is empty in SQLite.
  static std::string SheetDoc(const std::string& id, const char* col) {
    return SQLiteDB->GetValueS("SELECT HEX(" + std::string(col) + ") AS V FROM i_invchecks WHERE ic_ID = " +
                                   TSqlMerge::X(id),
                               "V");
  }
  // The prepared document opened in the editor as the page opens it, and
  // saved there; its id, empty when the save was refused.
  std::string Post(const ISuperObject& doc) {
    // The document's own TypeID picks the editor: 204 for a loss, for instance. A refused Submit
    // gives an empty id instead of failing the test, so callers can also use this to check
    // refusals and then read the reason from tips.
    TInvEditC c(static_cast<int>(doc.I("TypeID")));
    EXPECT_TRUE(c.ReadData(Param(otChkToSr, "", doc)));
    EXPECT_FALSE(c.IsDepotEnabled()) << "the counted depot is locked";
    if (!c.Submit(stpSave)) return "";
    return c.SrObj()->AID();
  }
  static ISuperObject DocState(const std::string& id, int state) {
    ISuperObject d = ISuperObject::Object();
    d.SetS("sr_ID", id);
    d.SetI("State", state);
    return d;
  }
};

// ---- the sheet routes ----------------------------------------------------------------

TEST_F(StockCheck, ReadNewRowOffersTheValidBookStockByCode) {
  // Four balance rows: kCm1 in both depots, kCm2 in depot A, and kCmVar with State 0. The last is
  // not valid stock and must not turn up under any filter below.
  Put(diInv, R"({"i_ID":")" + Id('9', 1) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotA +
                 R"(","i_Num":10,"i_Missing":3,"i_DepotPost":"A-1-1","i_Max":20,"i_Min":2})");
  Put(diInv, R"({"i_ID":")" + Id('9', 2) + R"(","i_CmID":")" + kCm2 + R"(","i_DepotID":")" + kDepotA +
                 R"(","i_Num":5})");
  Put(diInv, R"({"i_ID":")" + Id('9', 3) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotB +
                 R"(","i_Num":2})");
  Put(diInv, R"({"i_ID":")" + Id('9', 4) + R"(","i_CmID":")" + kCmVar + R"(","i_DepotID":")" + kDepotA +
                 R"(","i_Num":4,"State":0})");
  const std::string type = Id('7', 1);
  // Only kCm2 gets this category, so the category filter must return exactly one row.
  SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_TypeID = " + TSqlMerge::X(type) + " WHERE c_ID = " + TSqlMerge::X(kCm2));

  struct TCase {
    const char* what;
    std::string query;
    const char* rows;  // code@depot of each row, in order
  } cases[] = {
      {"everything", "{}", "A01@主仓,B01@主仓,B01@分仓,"},
      {"empty values", R"({"i_DepotID":"","c_TypeID":"","i_CmID":""})", "A01@主仓,B01@主仓,B01@分仓,"},
      {"a depot", R"({"i_DepotID":")" + kDepotA + R"("})", "A01@主仓,B01@主仓,"},
      {"a commodity", R"({"i_CmID":")" + kCm1 + R"("})", "B01@主仓,B01@分仓,"},
      {"a category, exactly", R"({"c_TypeID":")" + type + R"("})", "A01@主仓,"},
      {"under Data", R"({"Data":{"i_DepotID":")" + kDepotB + R"("}})", "B01@分仓,"},
      {"counted commodities", R"({"i_DepotID":")" + kDepotA + R"(","CmIDs":[")" + kCm1 + R"("]})", "B01@主仓,"},
      {"counted commodities as a list", R"({"CmIDs":")" + kCm2 + "," + kCm1 + R"("})",
       "A01@主仓,B01@主仓,B01@分仓,"},
      {"no counted commodity", R"({"CmIDs":[]})", ""},
  };
  // Each answer is flattened to one string, so a missing row, an extra row and a wrong order all
  // fail the same comparison. Empty filter values count as no filter, but an empty CmIDs array
  // means that nothing was counted and gives no rows.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject rows = Read("ExReadNewRow", c.query);
    ASSERT_TRUE(rows.IsArray()) << rows.AsJSon();
    std::string got;
    for (const ISuperObject& r : rows) got += r.S("CmCD") + "@" + r.S("DepotNM") + ",";
    EXPECT_EQ(got, c.rows);
  }
  // Index 1, because kCm2 with code A01 comes first and kCm1 with code B01 second.
  ISuperObject row = Read("ExReadNewRow", R"({"i_DepotID":")" + kDepotA + R"("})").At(1);
  EXPECT_EQ(row.S("c_ID"), kCm1);
  EXPECT_DOUBLE_EQ(row.D("InvNum"), 7) << "10 with 3 missing";
  EXPECT_EQ(row.S("CmNM"), "螺丝-M3");
  EXPECT_EQ(row.S("CmUnit"), "个");
  EXPECT_EQ(row.S("i_DepotPost"), "A-1-1");
  EXPECT_EQ(row.S("DepotP"), "A-1-1") << "the bin column reads the balance row's bin";
  EXPECT_DOUBLE_EQ(row.D("i_Max"), 20);
  // The count starts at 0 and so does the difference, although the book holds 7: a difference
  // appears only once the row is counted.
  EXPECT_DOUBLE_EQ(row.D("ChkNum"), 0);
  EXPECT_DOUBLE_EQ(row.D("ChkDff"), 0);
  // A CmIDs value that is not a proper id makes the whole read fail, rather than passing as a
  // filter that matches nothing.
  EXPECT_FALSE(TJons::IsValid(Read("ExReadNewRow", R"({"CmIDs":"12"})"))) << "ids are checked";
}

// Follows one sheet through a first save, a read back and a second save, then checks that another
// sheet and refused requests leave it alone.
TEST_F(StockCheck, SaveAndReadBackKeepTheCountsAndTheSidesFromTheLines) {
  Buy(1, kCm1, 7, 14);
  Buy(2, kCm2, 5, 10);
  Buy(3, kCmVar, 4, 8);
  ISuperObject rows = Read("ExReadNewRow", R"({"i_DepotID":")" + kDepotA + R"("})");
  ASSERT_EQ(rows.Length(), 3u);
  // Against book stocks of 7, 5 and 4 this gives a loss of 0.5, a loss of 5 and no difference. The
  // 0 for kCm2 is a real count and must not be taken for a row left blank.
  Tick(rows, {{kCm1, 6.5}, {kCm2, 0}, {kCmVar, 4}});
  ISuperObject ic = NewSheet();
  ISuperObject req = SaveRequest(ic, rows);
  // Index 2 is kCmVar, last by code. Its Chk is still 1, so this also shows that the line's State
  // decides whether it stays.
  req.O("ICE").At(2).SetI("State", 0);  // taken out of the count
  // what a stale page would send: the sides are not the page's to write
  ic.SetI("ic_PrSt", 2);
  ic.SetS("ic_PrID", Id('5', 5));
  ISuperObject ans = Sheet("ExSave", req);
  ASSERT_TRUE(TJons::IsValid(ans)) << ans.AsJSon();
  const std::string id = ans.O("IC").S("ic_ID");
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(ans.O("IC").S("ic_DepotNM"), "主仓");

  // Expected lines in code order, kCm2 before kCm1. The difference is count less book: 0 - 5 = -5
  // and 6.5 - 7 = -0.5.
  struct TLineWant {
    std::string cm;
    double inv, chk, dff;
  } want[] = {{kCm2, 5, 0, -5}, {kCm1, 7, 6.5, -0.5}};
  ISuperObject lines = ans.O("ICE");
  ASSERT_EQ(lines.Length(), 2u) << "the line sent with State 0 is gone";
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ISuperObject l = lines.At(i);
    EXPECT_EQ(l.S("c_ID"), want[i].cm);
    EXPECT_EQ(l.S("ice_ID").size(), 32u);
    EXPECT_EQ(l.S("ice_IcID"), id);
    EXPECT_EQ(l.S("ice_DepotID"), kDepotA);
    EXPECT_EQ(l.I("Chk"), 1);
    EXPECT_EQ(l.I("State"), 1);
    EXPECT_DOUBLE_EQ(l.D("InvNum"), want[i].inv);
    EXPECT_DOUBLE_EQ(l.D("ChkNum"), want[i].chk) << "a count of 0 survives";
    EXPECT_DOUBLE_EQ(l.D("ChkDff"), want[i].dff);
  }
  EXPECT_EQ(SheetValue(id, "ic_PrSt"), 0) << "no gain line: nothing to generate, whatever the page said";
  EXPECT_EQ(SheetDoc(id, "ic_PrID"), "");
  // 1 means that there is a loss to generate and no document for it yet. It follows from the two
  // lines with a negative difference.
  EXPECT_EQ(SheetValue(id, "ic_DeSt"), 1);
  // The id is passed under Data here and at the top level further down; both forms must find the
  // sheet.
  EXPECT_EQ(Read("ExReadRow", R"({"Data":{"ic_ID":")" + id + R"("}})").AsJSon(), ans.AsJSon())
      << "the save answers the sheet as it reads";

  // saved again from the answer: the same lines, one of them taken out, one counted up to a gain
  ISuperObject again = ans.O("ICE");
  again.At(0).SetI("Chk", 0);
  // Only the count changes, while the row still carries the old ChkDff of -0.5. The answer must
  // show 9 - 7 = 2, so the save works the difference out itself.
  again.At(1).SetD("ChkNum", 9);
  ans = Sheet("ExSave", SaveRequest(ans.O("IC"), again));
  ASSERT_TRUE(TJons::IsValid(ans)) << ans.AsJSon();
  ASSERT_EQ(ans.O("ICE").Length(), 1u);
  EXPECT_DOUBLE_EQ(ans.O("ICE").At(0).D("ChkDff"), 2);
  // Taken-out lines stay in the table with State 0 and are only left out of the answer. The three
  // rows are one for each commodity. Saving again must reuse them, or this number would grow with
  // every save.
  EXPECT_EQ(Count(diIcE, "ice_IcID = " + TSqlMerge::X(id)), 3) << "no second line per commodity";
  // The one line left is a gain of 2, so the sides swap: a gain is now to be generated and the
  // earlier loss is no longer due.
  EXPECT_EQ(SheetValue(id, "ic_PrSt"), 1);
  EXPECT_EQ(SheetValue(id, "ic_DeSt"), 0);

  // a new sheet counted over the same stock leaves the first one as it was
  ISuperObject fresh = Read("ExReadNewRow", R"({"i_DepotID":")" + kDepotA + R"("})");
  // The same commodity is counted as 1 on a second sheet. Reading the first sheet again must give
  // exactly its last answer, so lines are matched within their own sheet and not by commodity
  // alone.
  Tick(fresh, {{kCm1, 1}});
  ISuperObject second = Sheet("ExSave", SaveRequest(NewSheet(), fresh));
  ASSERT_TRUE(TJons::IsValid(second));
  EXPECT_NE(second.O("IC").S("ic_ID"), id);
  EXPECT_EQ(second.O("ICE").Length(), 1u);
  EXPECT_EQ(Read("ExReadRow", R"({"ic_ID":")" + id + R"("})").AsJSon(), ans.AsJSon());

  // refused requests write nothing
  const std::string before = DumpTables();
  // Three requests that must be refused: an empty depot, no header at all, and a line whose
  // commodity is not an id. All get the same message, and the dump afterwards shows that no part
  // of them was written.
  for (const char* bad : {R"({"IC":{"ic_DepotID":""},"ICE":[]})", R"({"ICE":[]})",
                          R"({"IC":{"ic_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD1"},"ICE":[{"ice_CmID":"x"}]})"}) {
    SCOPED_TRACE(bad);
    ISuperObject a = Sheet("ExSave", ISuperObject::Parse(bad));
    EXPECT_FALSE(TJons::IsValid(a));
    EXPECT_EQ(Mess(a), "提交数据有误！");
  }
  EXPECT_EQ(DumpTables(), before);
}

TEST_F(StockCheck, TheListNamesBothSidesInTheirNineCombinations) {
  // the generated documents the sides name: audited and not
  Put(diSR, R"({"sr_ID":")" + Id('6', 1) + R"(","sr_TypeID":104,"sr_Code":"PY-1","sr_Auditing":1,"State":1})");
  Put(diSR, R"({"sr_ID":")" + Id('6', 2) + R"(","sr_TypeID":204,"sr_Code":"PK-1","sr_Auditing":0,"State":1})");
  // Each side holds 0 for nothing to generate, 1 for still to generate and 2 for generated. In the
  // list these show as a dash, a waiting text and the code of the document the side names. A book
  // that audits by hand also marks a document that is not yet audited.
  struct TCase {
    int pr, de;
    const char* state;
    const char* prCode;
    const char* deCode;
    const char* deCodeByHand;  // in a book that audits by hand
  } cases[] = {
      {1, 1, "未生成盈亏单", "待生成", "待生成", "待生成"},
      {0, 1, "未生成盘亏单", "--", "待生成", "待生成"},
      {2, 1, "未生成盘亏单", "PY-1", "待生成", "待生成"},
      {1, 0, "未生成盘盈单", "待生成", "--", "--"},
      {1, 2, "未生成盘盈单", "待生成", "PK-1", "[未审核]PK-1"},
      {0, 2, "已生成盈亏单据", "--", "PK-1", "[未审核]PK-1"},
      {2, 2, "已生成盈亏单据", "PY-1", "PK-1", "[未审核]PK-1"},
      {2, 0, "已生成盈亏单据", "PY-1", "--", "--"},
      {0, 0, "无需生成盈亏单据", "--", "--", "--"},
  };
  int n = 0;
  for (const TCase& c : cases) {
    // Each sheet is dated one day before the previous one, so the newest-first list returns them
    // in the order of the cases. Only a side with value 2 gets a document id.
    ++n;
    Put(diIc, R"({"ic_ID":")" + Id('5', n) + R"(","ic_Code":"PD-)" + std::to_string(n) + R"(","ic_DepotID":")" +
                  kDepotA + R"(","ic_GuyID":")" + kUser + R"(","ic_Date":")" + Day(-n) + R"(","ic_PrSt":)" +
                  std::to_string(c.pr) + R"(,"ic_DeSt":)" + std::to_string(c.de) + R"(,"ic_PrID":")" +
                  (c.pr == 2 ? Id('6', 1) : "") + R"(","ic_DeID":")" + (c.de == 2 ? Id('6', 2) : "") + R"("})");
  }
  for (bool byHand : {false, true}) {
    SCOPED_TRACE(byHand ? "audits by hand" : "audits on save");
    AuditByHand(byHand);
    ISuperObject rows = Read("ExReadList", "{}");
    ASSERT_EQ(rows.Length(), 9u);
    for (size_t i = 0; i < 9; ++i) {
      const TCase& c = cases[i];
      SCOPED_TRACE(std::to_string(c.pr) + "/" + std::to_string(c.de));
      const ISuperObject r = rows.At(i);  // newest first
      EXPECT_EQ(r.S("ic_Code"), "PD-" + std::to_string(i + 1));
      EXPECT_EQ(r.S("ic_State"), c.state);
      EXPECT_EQ(r.S("ic_PrCode"), c.prCode) << "the audited gain is never marked";
      EXPECT_EQ(r.S("ic_DeCode"), byHand ? c.deCodeByHand : c.deCode);
      EXPECT_EQ(r.S("StateNM"), "有效");
      EXPECT_EQ(r.S("ic_DepotNM"), "主仓");
      EXPECT_EQ(r.S("ic_GuyNM"), "测试员");
    }
  }
  // Back to auditing on save, so that the filters below run under the fixture's usual setting.
  AuditByHand(false);

  // filters: depot, handler, date range, commodity (a valid line of it)
  Put(diIcE, R"({"ice_ID":")" + Id('4', 1) + R"(","ice_IcID":")" + Id('5', 2) + R"(","ice_CmID":")" + kCm1 + R"("})");
  Put(diIcE, R"({"ice_ID":")" + Id('4', 2) + R"(","ice_IcID":")" + Id('5', 3) + R"(","ice_CmID":")" + kCm1 +
                 R"(","State":0})");
  // The sheets are dated from Day(-1) to Day(-9), and both ends of a date range count, so -3 to -2
  // gives two. Sheets 2 and 3 both have a kCm1 line, but the one on sheet 3 has State 0, so the
  // commodity filter finds only sheet 2.
  struct TFilter {
    const char* what;
    std::string query;
    size_t count;
  } filters[] = {
      {"depot", R"({"DepotID":")" + kDepotA + R"("})", 9},
      {"another depot", R"({"DepotID":")" + kDepotB + R"("})", 0},
      {"handler", R"({"GuyID":")" + kUser + R"("})", 9},
      {"dates", R"({"SDate":")" + Day(-3) + R"(","EDate":")" + Day(-2) + R"("})", 2},
      {"commodity", R"({"CmID":")" + kCm1 + R"("})", 1},
      {"commodity from the lookup", R"({"CustID":")" + kCm1 + R"("})", 1},
      {"commodity without lines", R"({"CmID":")" + kCm2 + R"("})", 0},
  };
  for (const TFilter& f : filters) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(Read("ExReadList", f.query).Length(), f.count);
  }

  // a clerk who sees only their own sheets
  SQLiteDB->ExecSql("UPDATE i_invchecks SET UserID = " + TSqlMerge::X(Id('3', 3)) + " WHERE ic_ID <> " +
                    TSqlMerge::X(Id('5', 4)));
  // All sheets but one now belong to another user. Without the rights set in SetUp, the same
  // unfiltered read must shrink from nine sheets to that one.
  book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":0})"), nullptr);
  ISuperObject own = Read("ExReadList", "{}");
  ASSERT_EQ(own.Length(), 1u);
  EXPECT_EQ(own.At(0).S("ic_ID"), Id('5', 4));
}

TEST_F(StockCheck, StateChangesMoveSheetAndLinesTogetherAndSparePostedSides) {
  Put(diSR, R"({"sr_ID":")" + Id('6', 1) + R"(","sr_TypeID":104,"sr_Code":"PY-1","State":1})");
  Put(diSR, R"({"sr_ID":")" + Id('6', 2) + R"(","sr_TypeID":104,"sr_Code":"PY-2","State":2})");
  // Three kinds of sheet: one with a gain still to generate, one whose gain names a valid
  // document, and one whose gain names a voided document. Only the second may be protected, so it
  // is the document's state that counts and not the side's value of 2 alone.
  const std::string free = Id('5', 1), posted = Id('5', 2), lapsed = Id('5', 3);
  Put(diIc, R"({"ic_ID":")" + free + R"(","ic_DepotID":")" + kDepotA + R"(","ic_PrSt":1})");
  Put(diIc, R"({"ic_ID":")" + posted + R"(","ic_DepotID":")" + kDepotA + R"(","ic_PrSt":2,"ic_PrID":")" + Id('6', 1) +
                 R"("})");
  // a side left naming a voided document
  Put(diIc, R"({"ic_ID":")" + lapsed + R"(","ic_DepotID":")" + kDepotA + R"(","ic_PrSt":2,"ic_PrID":")" + Id('6', 2) +
                 R"("})");
  Put(diIcE, R"({"ice_ID":")" + Id('4', 1) + R"(","ice_IcID":")" + free + R"(","ice_CmID":")" + kCm1 + R"("})");
  Put(diIcE, R"({"ice_ID":")" + Id('4', 2) + R"(","ice_IcID":")" + free + R"(","ice_CmID":")" + kCm2 +
                 R"(","State":0})");
  // Writes the sheet's state, a colon, then the states of its lines in id order. So 2:20 is a
  // voided sheet whose first line was voided with it and whose second line, taken out earlier,
  // stayed at 0.
  auto states = [&](const std::string& id) {
    std::string s = std::to_string(SheetValue(id, "State")) + ":";
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT State FROM i_invcheckse WHERE ice_IcID = " +
                                                   TSqlMerge::X(id) + " ORDER BY ice_ID"))
      s += r.S("State");
    return s;
  };
  // The steps run in this order on the same sheets, and each starts from the state the one before
  // left. Deleting the free sheet comes last among its changes because a deleted sheet cannot be
  // restored.
  struct TStep {
    const char* fun;
    std::string id;
    const char* mess;  // empty: done
    const char* after;
  } steps[] = {
      {"ExLock", free, "", "2:20"},
      {"ExRecovery", free, "", "1:10"},  // the line taken out stays out
      {"ExClose", free, "", "3:30"},
      {"ExRecovery", free, "", "1:10"},
      {"ExRecovery", free, "", "1:10"},  // unchanged
      {"ExDelete", free, "", "0:00"},
      {"ExRecovery", free, "盘点单已删除，不能恢复！", "0:00"},
      {"ExDelete", posted, "已生成盈亏单，不能删除!", "1:"},
      {"ExLock", posted, "已生成盈亏单，不能作废!", "1:"},
      {"ExClose", posted, "已生成盈亏单，不能关闭!", "1:"},
      {"ExLock", lapsed, "", "2:"},
      {"ExDelete", Id('5', 9), "盘点单不存在！", "-1:"},
  };
  for (const TStep& s : steps) {
    // The last character of the id is enough to tell the sheets apart in a failure message.
    SCOPED_TRACE(std::string(s.fun) + " " + s.id.substr(31));
    ISuperObject ans = Sheet(s.fun, IdData("ic_ID", s.id));
    EXPECT_EQ(TJons::IsValid(ans), std::string(s.mess).empty());
    EXPECT_EQ(Mess(ans), s.mess);
    EXPECT_EQ(states(s.id), s.after);
  }

  // the list route: refused by the row's sides before it asks; asked, then written
  std::vector<std::string> asked;
  bool answer = false;
  // Stands in for the yes or no dialog: it records the question and gives whatever answer the test
  // has set at that moment.
  TListRouteBase::SetAskHook([&](const std::string& q) {
    asked.push_back(q);
    return answer;
  });
  TInvChecksRoute route(3002);
  EXPECT_EQ(route.SaveDBClass(), kPath);
  EXPECT_EQ(route.ReadDBFun(), "ExReadList");
  EXPECT_EQ(route.IDKey(), "ic_ID");
  EXPECT_EQ(route.TypeIDValue(), 702);
  // The route judges by the row it is handed, so a side at 2 is refused with a tip before any
  // question is asked. A nil result means that nothing changed.
  ISuperObject row = ISuperObject::Parse(R"({"ic_ID":")" + posted + R"(","ic_PrSt":2,"ic_DeSt":0})");
  EXPECT_TRUE(route.SetState(row, 2).IsNil());
  EXPECT_EQ(tips.back(), "已生成盈亏单，不能作废!");
  EXPECT_TRUE(asked.empty());
  // This sheet has to exist in the database as well as in the row, because the confirmed change
  // below is really written.
  Put(diIc, R"({"ic_ID":")" + Id('5', 7) + R"(","ic_DepotID":")" + kDepotA + R"(","ic_DeSt":1})");
  row = ISuperObject::Parse(R"({"ic_ID":")" + Id('5', 7) + R"(","ic_PrSt":0,"ic_DeSt":1})");
  EXPECT_TRUE(route.SetState(row, 3).IsNil());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "确定要 关闭 所选单据吗？");
  EXPECT_EQ(SheetValue(Id('5', 7), "State"), 1) << "answered no";
  answer = true;
  EXPECT_FALSE(route.SetState(row, 3).IsNil()) << "the list is read again";
  EXPECT_EQ(SheetValue(Id('5', 7), "State"), 3);
  EXPECT_EQ(tips.back(), "更新完成...");
  EXPECT_TRUE(route.SetBatState(ISuperObject::Object(), 0).IsNil());
}

// Shows that a save or a state change is all or nothing: whichever of its writes fails, the tables
// must be exactly as they were.
TEST_F(StockCheck, EveryFailedWriteOfASaveOrAStateChangeLeavesTheFileAsItWas) {
  Buy(1, kCm1, 10, 40);
  Buy(2, kCm2, 5, 10);
  ISuperObject rows = Read("ExReadNewRow", R"({"i_DepotID":")" + kDepotA + R"("})");
  // One loss of 2 and one gain of 1, so the save has both sides to set.
  Tick(rows, {{kCm1, 8}, {kCm2, 6}});
  ISuperObject saved = Sheet("ExSave", SaveRequest(NewSheet(), rows));
  ASSERT_TRUE(TJons::IsValid(saved));
  const std::string id = saved.O("IC").S("ic_ID");
  // a second save: the stored lines again, one of them counted anew
  ISuperObject again = saved.O("ICE");
  again.At(0).SetD("ChkNum", 2);
  // Makes the first write fail, then the second, and so on until the command succeeds because k
  // has passed its last write. A command with three writes fails for k of 1 to 3 and succeeds at
  // 4. The data comes from a function so that each attempt starts from a fresh request.
  const auto everyWrite = [&](const char* fun, const std::function<ISuperObject()>& data) {
    SCOPED_TRACE(fun);
    const std::string before = DumpTables();
    for (int k = 1;; ++k) {
      TSQLiteDB::SetWriteFault(k);
      ISuperObject ans = Sheet(fun, data());
      // Switched off at once, so that the dump and whatever the test does next are not hit by it.
      TSQLiteDB::SetWriteFault(0);
      if (TJons::IsValid(ans)) {
        EXPECT_GT(k, 1) << "the command writes";
        break;
      }
      EXPECT_EQ(Mess(ans), TInvChecksDBRW::cMsgSaveFail) << "write " << k;
      ASSERT_EQ(DumpTables(), before) << "write " << k;
      // Keeps the loop from running forever if a command never succeeds.
      ASSERT_LT(k, 100);
    }
  };
  // The first call saves a new sheet, the second saves one that already has stored lines, so both
  // ways of writing are tried at each of their writes.
  everyWrite("ExSave", [&] { return SaveRequest(NewSheet(), rows); });
  everyWrite("ExSave", [&] { return SaveRequest(saved.O("IC"), again); });
  // Each round ends with the command carried out, so the order matters: the restore needs a voided
  // sheet to have something to write, and the delete goes last because it cannot be undone.
  for (const char* fun : {"ExLock", "ExRecovery", "ExClose", "ExDelete"})
    everyWrite(fun, [&] { return IdData("ic_ID", id); });
}

// ---- a count posted ---------------------------------------------------------------------

TEST_F(StockCheck, AClerkCountsAndPostsTheDifference) {
  Buy(1, kCm1, 10, 50);
  Buy(2, kCm2, 2, 8);  // the last purchase price of a nut: 4
  Check("purchases");
  ISuperObject rows = Read("ExReadNewRow", R"({"i_DepotID":")" + kDepotA + R"("})");
  // Of 10 pieces 6.5 are counted and of 2 pieces 5.5, so the sheet holds a loss and a gain of 3.5
  // each and needs two documents.
  Tick(rows, {{kCm1, 6.5}, {kCm2, 5.5}});
  ISuperObject ic = NewSheet();
  ISuperObject sheet = Sheet("ExSave", SaveRequest(ic, rows));
  ASSERT_TRUE(TJons::IsValid(sheet));
  const std::string sid = sheet.O("IC").S("ic_ID");
  // Copied before any document is posted, so it keeps both sides as still to generate. It is saved
  // again later, when that is no longer true.
  const ISuperObject stale = sheet.O("IC").Clone();  // a page that stays open
  // The sheet in the shape the two converters take. It is kept unchanged and used again for the
  // second loss, after the first one is voided.
  ISuperObject in = ISuperObject::Object();
  in.SetO("IC", sheet.O("IC"));
  in.SetO("ICE", sheet.O("ICE"));
  in.SetO("ICF", ISuperObject::Null());

  // the loss: a line of 3.5 dated and stored like the sheet
  ISuperObject loss;
  // Keeps only the lines counted below the book and turns the difference into a positive quantity:
  // 6.5 - 10 becomes 3.5. The sheet's id goes into sr_PdID, which is the link that lets posting
  // mark the sheet.
  IcToDeficit(in, loss);
  EXPECT_EQ(loss.I("TypeID"), 204);
  EXPECT_EQ(loss.O("SR").S("sr_PdID"), sid);
  EXPECT_EQ(loss.O("SR").I("sr_TypeID"), 204);
  EXPECT_EQ(loss.O("SR").S("sr_Code"), "NO204");
  EXPECT_EQ(loss.O("SR").S("sr_Date"), ic.S("ic_Date"));
  EXPECT_EQ(loss.O("SR").S("sr_DepotID"), kDepotA);
  EXPECT_EQ(loss.O("SR").S("sr_DepotNM"), "主仓");
  EXPECT_EQ(loss.O("SR").S("sr_GuyID"), kUser);
  EXPECT_EQ(loss.O("SRF").AsJSon() + loss.O("SRFE").AsJSon(), "[][]");
  ASSERT_EQ(loss.O("SRE").Length(), 1u);
  EXPECT_EQ(loss.O("SRE").At(0).S("sre_CmID"), kCm1);
  EXPECT_DOUBLE_EQ(loss.O("SRE").At(0).D("sre_Num"), 3.5);
  EXPECT_EQ(loss.O("SRE").At(0).S("sre_DepotID"), kDepotA);
  EXPECT_EQ(loss.O("SRE").At(0).I("sre_TypeID"), 204);
  const std::string l1 = Post(loss);
  ASSERT_FALSE(l1.empty()) << (tips.empty() ? "" : tips.back());
  // Saving the document also writes to the sheet: its loss side goes to 2 and names the new
  // document, while stock drops from 10 to 6.5.
  EXPECT_EQ(SheetValue(sid, "ic_DeSt"), 2);
  EXPECT_EQ(SheetDoc(sid, "ic_DeID"), l1);
  EXPECT_DOUBLE_EQ(Stock(kCm1), 6.5);
  Check("loss posted");

  // the gain: worth its quantity at the last purchase price
  ISuperObject gain;
  IcToProfit(in, gain);
  ASSERT_EQ(gain.O("SRE").Length(), 1u);
  const ISuperObject g = gain.O("SRE").At(0);
  EXPECT_EQ(g.S("sre_CmID"), kCm2);
  EXPECT_EQ(g.S("sre_Unit"), "只");
  EXPECT_DOUBLE_EQ(g.D("sre_Num"), 3.5);
  // The purchase of 2 pieces for 8 gives a price of 4, so the gain is worth 3.5 * 4 = 14.
  EXPECT_DOUBLE_EQ(g.D("sre_Price"), 4);
  EXPECT_DOUBLE_EQ(g.D("sre_Amount"), 14);
  const double valueBefore = Stock(kCm2, kDepotA, "i_Amount");
  ASSERT_FALSE(Post(gain).empty()) << (tips.empty() ? "" : tips.back());
  EXPECT_DOUBLE_EQ(Stock(kCm2), 5.5);
  EXPECT_NEAR(Stock(kCm2, kDepotA, "i_Amount") - valueBefore, 14, 1e-9) << "3.5 at 4, not one unit";
  EXPECT_EQ(SheetValue(sid, "ic_PrSt"), 2);
  Check("gain posted");

  // the same loss a second time is refused by the save road; a copy posts unlinked
  tips.clear();
  // The prepared document still names the sheet, whose loss side is already taken. The save
  // refuses it and stock stays at 6.5.
  EXPECT_EQ(Post(loss), "");
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), "不能重复生成盘亏单！");
  EXPECT_DOUBLE_EQ(Stock(kCm1), 6.5);
  std::string copy;
  {
    // Copying drops the link to the sheet, so the copy posts as an ordinary loss of 3.5 and brings
    // stock from 6.5 to 3. Voiding it afterwards must not free a side that belongs to the
    // original.
    TInvEditC c(204);
    ASSERT_TRUE(c.ReadData(Param(otCopy, l1)));
    EXPECT_EQ(c.SrObj()->SRData().S("sr_PdID"), "") << "a copy is no longer the sheet's difference";
    ASSERT_TRUE(c.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
    copy = c.SrObj()->AID();
  }
  EXPECT_EQ(SheetDoc(sid, "ic_DeID"), l1);
  EXPECT_DOUBLE_EQ(Stock(kCm1), 3);
  ASSERT_TRUE(Ok(Run("ExState", DocState(copy, istLock))));
  EXPECT_EQ(SheetDoc(sid, "ic_DeID"), l1) << "the copy's void leaves the sheet alone";
  Check("copy posted and voided");

  // a stale page saves the sheet: the sides stay with their documents
  ISuperObject after = Sheet("ExSave", SaveRequest(stale, sheet.O("ICE")));
  ASSERT_TRUE(TJons::IsValid(after));
  // The stale header said both sides were still to generate. Had the save taken that over, the
  // same difference could have been posted twice.
  EXPECT_EQ(SheetValue(sid, "ic_DeSt"), 2);
  EXPECT_EQ(SheetDoc(sid, "ic_DeID"), l1);
  EXPECT_EQ(SheetValue(sid, "ic_PrSt"), 2);
  // nor can the sheet be voided while its documents stand
  EXPECT_EQ(Mess(Sheet("ExLock", IdData("ic_ID", sid))), "已生成盈亏单，不能作废!");
  ISuperObject listed = Read("ExReadList", "{}");
  ASSERT_EQ(listed.Length(), 1u);
  EXPECT_EQ(listed.At(0).S("ic_State"), "已生成盈亏单据");

  // the loss voided: the side is free again, and a new loss posts
  ASSERT_TRUE(Ok(Run("ExState", DocState(l1, istLock))));
  EXPECT_EQ(SheetValue(sid, "ic_DeSt"), 1);
  EXPECT_EQ(SheetDoc(sid, "ic_DeID"), "");
  // Back to the full 10, since the copy was voided earlier and no loss stands any more.
  EXPECT_DOUBLE_EQ(Stock(kCm1), 10);
  Check("loss voided");
  EXPECT_EQ(Read("ExReadList", "{}").At(0).S("ic_State"), "未生成盘亏单");
  ISuperObject loss2;
  IcToDeficit(in, loss2);
  const std::string l2 = Post(loss2);
  ASSERT_FALSE(l2.empty()) << (tips.empty() ? "" : tips.back());
  EXPECT_EQ(SheetDoc(sid, "ic_DeID"), l2);
  EXPECT_DOUBLE_EQ(Stock(kCm1), 6.5);
  // the voided one cannot come back beside it
  ISuperObject back = Run("ExState", DocState(l1, istValid));
  // The sheet's loss side now names the second loss. Restoring the first one beside it would take
  // the same 3.5 out of stock twice, so it is refused.
  EXPECT_FALSE(Ok(back));
  EXPECT_EQ(Mess(back), "NO204盘点单已重新生成盘亏单，不能恢复！");
  EXPECT_DOUBLE_EQ(Stock(kCm1), 6.5);
  Check("second loss posted");

  // deleted, the new loss frees the side; the old one restored takes it again
  ASSERT_TRUE(Ok(Run("ExState", DocState(l2, istDel))));
  // Deleting frees the side just as voiding does. Only then can the first loss be restored, and it
  // takes over the side and the stock effect again.
  EXPECT_EQ(SheetValue(sid, "ic_DeSt"), 1);
  ASSERT_TRUE(Ok(Run("ExState", DocState(l1, istValid))));
  EXPECT_EQ(SheetValue(sid, "ic_DeSt"), 2);
  EXPECT_EQ(SheetDoc(sid, "ic_DeID"), l1);
  EXPECT_DOUBLE_EQ(Stock(kCm1), 6.5);
  Check("first loss restored");
}

// Auditing by hand leaves saved documents waiting. Four purchases are made: one waiting in each
// depot, and two more in depot A that are then audited and voided, so each depot must report one.
TEST_F(StockCheck, UnauditedDocumentsOfADepotAreCounted) {
  AuditByHand(true);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 4, 8}}))));
  ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('1', 2), Day(0), kSupp, {{Id('E', 2), kCm2, 4, 8, kDepotB}}))));
  ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('1', 3), Day(0), kSupp, {{Id('E', 3), kCm1, 1, 2}}))));
  ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('1', 4), Day(0), kSupp, {{Id('E', 4), kCm1, 1, 2}}))));
  ASSERT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + Id('1', 3) + R"("})")));
  ASSERT_TRUE(Ok(Run("ExState", DocState(Id('1', 4), istLock))));
  auto count = [&](const std::string& depot) {
    return Read("ExUnAudited", R"({"DepotID":")" + depot + R"("})").I("Count");
  };
  EXPECT_EQ(count(kDepotA), 1) << "audited and voided documents are not waiting";
  EXPECT_EQ(count(kDepotB), 1);
  EXPECT_EQ(count(Id('D', 9)), 0);
  // Without a depot the request is refused, so a caller cannot mistake it for a count of 0.
  EXPECT_FALSE(TJons::IsValid(Read("ExUnAudited", "{}")));
}

// ---- invoiced documents ------------------------------------------------------------------

TEST_F(StockCheck, AnInvoicedDocumentIsNeitherVoidedNorDeleted) {
  // Brings in the stock that the sale below takes from.
  ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 4, 8}}))));
  const std::string sale = Id('2', 1);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, sale, Day(0), kCust, {{Id('E', 2), kCm1, 1, 5}}))));
  const std::string ivc = Id('8', 1);
  // The invoice is tied to the sale through its detail row: mie_ID repeats the invoice id and
  // mie_SRID names the sale.
  Put(diInvoice, R"({"mi_ID":")" + ivc + R"(","mi_Money":5,"mi_Code":"FP1"})");
  Put(diInvoiceE, R"({"mie_ID":")" + ivc + R"(","mie_SRID":")" + sale + R"(","mie_Money":5})");
  // The message starts with the sale's own code, made of its type and the last four characters of
  // its id.
  const std::string mess = "D202-" + sale.substr(28) + "单据发票已经绑定，不能继续编辑单据！";
  // Both ways of changing a state have to refuse, alone and as a batch. The batch also lists the
  // refused document, and the sale must still be valid after each attempt.
  for (int to : {istLock, istDel}) {
    SCOPED_TRACE(to);
    ISuperObject one = Run("ExState", DocState(sale, to));
    EXPECT_FALSE(Ok(one));
    EXPECT_EQ(Mess(one), mess);
    ISuperObject bat = Run("ExBatState", R"({"IDList":")" + sale + R"(","State":)" + std::to_string(to) + "}");
    EXPECT_EQ(bat.O("Refused").Length(), 1u);
    EXPECT_EQ(Mess(bat), mess);
    EXPECT_EQ(Count(diSR, "State = 1 AND sr_ID = " + TSqlMerge::X(sale)), 1);
  }
  // a deleted invoice binds nothing
  SQLiteDB->ExecSql("UPDATE m_invoice SET State = 0");
  // Only the invoice header was set to State 0 and its detail row is untouched, so the check must
  // look at the header's state and not just at whether a detail row names the sale.
  EXPECT_TRUE(Ok(Run("ExState", DocState(sale, istLock))));
  Check("voided once the invoice is gone");
}

}  // namespace
