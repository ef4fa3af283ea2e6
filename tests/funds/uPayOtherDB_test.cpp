// Other income and expense and transfers through their routes, and the
// commands of the fund lists ("PayOtherDBSave") on every fund kind, on a copy
// of the shipped database: the partners' items and balances and the account
// movements are compared after every step with figures recomputed from the
// base rows (the funds oracle).

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uFundsRoutes.h"
#include "funds/uFnDocPost.h"
#include "funds/uPayDBCust.h"
#include "funds/uSaveDB_Fn.h"
#include "FundsFixture.h"
#include "shell/uUserMain.h"
#include "support/OpenBook.h"
#include "support/TestDB.h"

namespace {

using namespace fundsfx;

const std::string kCard = "A0000000000000000000000000000003";
const std::string kSupp = "C0000000000000000000000000000002";
constexpr const char* kOther = "PayOtherDBSave";
constexpr const char* kTran = "PayTranDBSave";

// A line of an editor: subject, amount, account, and for a stored entry its id and State.
struct TLine {
  int Sbj = 0;
  double Money = 0;
  std::string Acc;
  std::string ID;
  int State = 1;
};

class FundRoutes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFundsRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}, {kSupp, "东方供应"}, {logon.UID, "测试员"}});
    PutAccounts();
    PutNamed(diFnAcc, "fa_ID", "fa_Name", {{kCard, "银行卡"}});
    SetBook(false);
  }
  void TearDown() override { UserMainDB = nullptr; }

  // The book: audited by hand or not; the user with or without the audit right.
  void SetBook(bool byHand, bool noAuditRight = false) {
    openbook::SignOn(book, logon.UID);
    openbook::AuditByHand(book, byHand);
    if (noAuditRight) book.InitData(ISuperObject::Parse(R"({"User":{"us_CNID":")" + logon.UID + R"(","au_IsNotAdu":1}})"));
  }

  static ISuperObject Run(const char* path, const char* fun, const ISuperObject& data) {
    return DataPostEx.Save(path, fun, data);
  }
  static ISuperObject Run(const char* path, const char* fun, const std::string& json) {
    return Run(path, fun, ISuperObject::Parse(json));
  }
  static bool Ok(const ISuperObject& ans) {
    return ans.IsObject() && !(ans.Has(reqkey::Result) && !ans.B(reqkey::Result));
  }
  static std::string Mess(const ISuperObject& ans) { return TJons::S(ans, reqkey::ResultMess); }

  // A document as its editor sends it.
  ISuperObject Request(int type, const std::string& id, const std::string& date, const std::vector<TLine>& lines,
                       int isAudit = 0) {
    ISuperObject fn = ISuperObject::Object();
    fn.SetS("fn_ID", id);
    fn.SetI("fn_TypeID", type);
    fn.SetS("fn_Code", "F" + std::to_string(type) + "-" + std::to_string(++FSeq));
    fn.SetI("fn_IsSR", 0);
    if (type != 603) fn.SetS("fn_CustID", kCust);
    fn.SetS("fn_GuyID", logon.UID);
    fn.SetS("fn_Date", date);
    fn.SetI("fn_Auditing", 0);
    fn.SetI("State", 1);
    ISuperObject fne = ISuperObject::Array();
    for (const TLine& l : lines) {
      ISuperObject e = ISuperObject::Object();
      e.SetS("fne_ID", l.ID);
      e.SetI("fne_SbjCode", l.Sbj);
      e.SetD("fne_Money", l.Money);
      e.SetS("fne_FnAccID", l.Acc);
      e.SetI("State", l.State);
      fne.Add(e);
    }
    ISuperObject req = ISuperObject::Object();
    req.SetO("Fn", fn);
    req.SetO("FnE", fne);
    req.SetI(reqkey::IsAudit, isAudit);
    return req;
  }
  // Saved through the route; the document's id.
  std::string Save(const char* path, const ISuperObject& req) {
    ISuperObject ans = Run(path, "ExSave", req);
    EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
    return TJons::S(ans.O("Fn"), "fn_ID");
  }

  // The stored entries of a document, by subject and amount.
  static ISuperObject Entries(const std::string& fnID) {
    return SQLiteDB->ExecQry("SELECT HEX(fne_ID) AS ID, fne_SbjCode, fne_Money, HEX(fne_FnAccID) AS Acc, fne_Date, "
                             "fne_Auditing, State FROM f_financee WHERE fne_FNID = " + TSqlMerge::X(fnID) +
                             " ORDER BY fne_SbjCode, fne_Money");
  }
  static std::string EntryID(const std::string& fnID, int sbj) {
    return SQLiteDB->GetValueS("SELECT HEX(fne_ID) AS ID FROM f_financee WHERE fne_FNID = " + TSqlMerge::X(fnID) +
                              " AND fne_SbjCode = " + std::to_string(sbj), "ID");
  }
  // The States of the entries, the header first, then by subject.
  static std::string States(const std::string& fnID) {
    std::string s = std::to_string(Head(fnID, "State")) + ":";
    for (const ISuperObject& e : Entries(fnID)) s += std::to_string(TJons::IV(e, "State"));
    s += "/";
    for (const ISuperObject& m : SQLiteDB->ExecQry("SELECT A.State FROM f_acc AS A INNER JOIN f_financee AS E ON "
                                                   "E.fne_ID = A.fac_ID WHERE E.fne_FNID = " + TSqlMerge::X(fnID) +
                                                   " ORDER BY E.fne_SbjCode, E.fne_Money"))
      s += std::to_string(TJons::IV(m, "State"));
    return s;
  }
  static int64_t Head(const std::string& fnID, const char* col) {
    return SQLiteDB->GetValueI(diFn, "fn_ID = " + TSqlMerge::X(fnID), col);
  }
  // Header and entries carry one audit flag.
  static void ExpectAudited(const std::string& fnID, bool audited) {
    EXPECT_EQ(Head(fnID, "fn_Auditing"), audited ? 1 : 0);
    for (const ISuperObject& e : Entries(fnID))
      EXPECT_EQ(TJons::IV(e, "fne_Auditing"), audited ? 1 : 0) << e.AsJSon();
  }




  static double AccSum(const std::string& acc) {
    return SQLiteDB->GetValueD("SELECT IFNULL(SUM(fac_Amount), 0) AS M FROM f_acc WHERE State = 1 AND fac_AccID = " +
                                   TSqlMerge::X(acc), "M");
  }

  // A sale of the customer with its audited open item, as the stock save leaves it.
  std::string Sale(double amount) {
    char id[33];
    std::snprintf(id, sizeof id, "D%031d", ++FSeq);
    PutClaim(id, 202, amount, kCust, TodayText());
    return id;
  }
  // A receipt of one cash row settling those sales in full, through the
  // settlement route (not audited where the book audits by hand).
  std::string Settlement(const std::vector<std::pair<std::string, double>>& docs) {
    ISuperObject req = Request(601, "", TodayText(), {{2303, 0, kCash}});
    req.O("Fn").SetI("fn_IsSR", 1);
    ISuperObject fns = ISuperObject::Array();
    double total = 0;
    for (const auto& [doc, money] : docs) {
      ISuperObject d = ISuperObject::Object();
      d.SetS("fns_SRID", doc);
      d.SetD("fns_AmountT", money);
      fns.Add(d);
      total += money;
    }
    req.SetO("FnS", fns);
    req.O("FnE").At(0).SetD("fne_Money", total);
    ISuperObject ans = Run("PaySrDBSave", "ExSave", req);
    EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
    return TJons::S(ans.O("Fn"), "fn_ID");
  }

  TTestLogon logon;
  TTestDB db;
  TUserMain book;
  int FSeq = 0;
};

}  // namespace

// Saved, audited, un-audited, saved again audited and with a removed line,
// audited in a batch from the list: in both book modes.
TEST_F(FundRoutes, OtherIncomeAndExpenseThroughItsRoutesInBothBookModes) {
  for (const bool byHand : {false, true}) {
    SCOPED_TRACE(byHand ? "audited by hand" : "posted on save");
    SetBook(byHand);
    const std::string today = TodayText();
    ISuperObject ans = Run(kOther, "ExSave", Request(602, "", today, {{6101, 100, kCash}, {6102, 50, kCash}, {0, 0, kCash}}));
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
    const std::string id = TJons::S(ans.O("Fn"), "fn_ID");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(ans.O("FnE").Length(), 2u);  // the empty line is no entry
    EXPECT_EQ(TJons::GetJArrCount("ID", id, ans.O("InvList")), 1);
    for (const ISuperObject& e : Entries(id)) EXPECT_EQ(TJons::S(e, "fne_Date"), today);
    ExpectAudited(id, !byHand);
    EXPECT_EQ(OracleDiff(), "") << "saved";

    if (byHand) {
      ASSERT_TRUE(Ok(Run(kOther, "ExAudit", R"({"fn_ID":")" + id + R"("})")));
      ExpectAudited(id, true);
      // the id may stand under "Data", as the list sends it
      ASSERT_TRUE(Ok(Run(kOther, "ExUnAudit", R"({"Data":{"fn_ID":")" + id + R"("}})")));
      ExpectAudited(id, false);
      ASSERT_TRUE(Ok(Run(kOther, "ExAudit", R"({"fn_ID":")" + id + R"("})")));
    }

    // an audited document saved again, one line removed, one changed, one
    // added: the new and the kept entries count alike under the header
    const std::string e1 = EntryID(id, 6101), e2 = EntryID(id, 6102);
    ans = Run(kOther, "ExSave", Request(602, id, today, {{6101, 100, kCash, e1, 0}, {6102, 70, kBank, e2}, {6101, 30, kCash}},
                                        byHand ? 1 : 0));
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
    EXPECT_EQ(States(id), "1:101/101");
    ExpectAudited(id, true);
    EXPECT_EQ(ans.O("FnE").Length(), 2u);
    EXPECT_EQ(OracleDiff(), "") << "saved again";
    if (byHand) {  // saved again without the audit, the header as loaded: out of the books as a whole
      ISuperObject again = Request(602, id, today, {{6102, 70, kBank, e2}});
      again.O("Fn").SetI("fn_Auditing", 1);
      ASSERT_TRUE(Ok(Run(kOther, "ExSave", again)));
      ExpectAudited(id, false);
    }

    ISuperObject list = DataPostEx.Exe("PayOtherDBRead", "ExReadList", ISuperObject::Parse(R"({"TypeID":602})"));
    ISuperObject row = TJons::GetJArrRow("fn_ID", id, list);
    ASSERT_TRUE(row.IsObject()) << list.AsJSon();
    EXPECT_DOUBLE_EQ(TJons::DV(row, "SumAmount"), 100);

    // the list's batch: the expense beside it, one row without change
    const std::string other = Save(kOther, Request(502, "", today, {{5101, 12, kCash}}));
    ASSERT_TRUE(Ok(Run(kOther, "ExBatAudit", R"([{"ID":")" + id + R"("},{"ID":")" + other + R"("}])")));
    ExpectAudited(id, true);
    ExpectAudited(other, true);
    ASSERT_TRUE(Ok(Run(kOther, "ExBatAuditUn", R"([{"ID":")" + id + R"("}])")));
    ExpectAudited(id, false);
    ExpectAudited(other, true);
    EXPECT_EQ(OracleDiff(), "") << "batch";
  }
}

// Void, restore, delete and a refused restore; the entries already deleted
// (0) or held (5) stay as they are; in a book that audits by hand an audited
// document is neither voided nor deleted, and a batch with one is refused whole.
TEST_F(FundRoutes, StateChangesFromTheList) {
  const std::string today = TodayText();
  const std::string id = Save(kOther, Request(502, "", today, {{5101, 10, kCash}, {5102, 20, kCash}, {5101, 30, kBank}}));
  // the 10 removed by the editor, the 30 held
  const std::string e10 = SQLiteDB->GetValueS("SELECT HEX(fne_ID) AS ID FROM f_financee WHERE fne_Money = 10", "ID");
  ASSERT_TRUE(Ok(Run(kOther, "ExSave", Request(502, id, today, {{5101, 10, kCash, e10, 0}, {5102, 20, kCash,
                                                                  EntryID(id, 5102)}}))));
  ISuperObject held = ISuperObject::Object();
  held.SetI("State", 5);
  SQLiteDB->UpdateData(diFnE, "fne_FNID = " + TSqlMerge::X(id) + " AND fne_Money = 30", held);
  EXPECT_EQ(States(id), "1:051/011") << "the held entry's movement is not yet in line";

  struct TStep {
    int State;
    bool Done;
    const char* States;  // header:entries/movements
    const char* Mess;
  };
  const TStep steps[] = {
      {2, true, "2:052/052", ""},  // every movement follows its entry
      {1, true, "1:051/051", ""},
      {0, true, "0:050/050", ""},
      {1, false, "0:050/050", "单据已删除，不能恢复！"},
      {2, false, "0:050/050", "单据已删除，不能恢复！"},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE("to " + std::to_string(s.State));
    ISuperObject ans = Run(kOther, "ExState", R"({"fn_ID":")" + id + R"(","State":)" + std::to_string(s.State) + "}");
    EXPECT_EQ(Ok(ans), s.Done) << ans.AsJSon();
    if (!s.Done) {
      EXPECT_NE(Mess(ans).find(s.Mess), std::string::npos) << Mess(ans);
    }
    EXPECT_EQ(States(id), s.States);
    EXPECT_EQ(OracleDiff(), "");
  }

  // posted on save: voiding takes the document out of the books, restoring puts it back
  const std::string posted = Save(kOther, Request(502, "", today, {{5101, 40, kCash}}));
  ExpectAudited(posted, true);
  ASSERT_TRUE(Ok(Run(kOther, "ExBatState", R"({"IDList":")" + posted + R"(","State":2})")));
  ExpectAudited(posted, false);
  ASSERT_TRUE(Ok(Run(kOther, "ExBatState", R"({"IDList":")" + posted + R"(","State":1})")));
  ExpectAudited(posted, true);
  EXPECT_EQ(States(posted), "1:1/1");

  SetBook(true);
  const std::string open = Save(kOther, Request(502, "", today, {{5101, 50, kCash}}));
  ISuperObject ans = Run(kOther, "ExState", R"({"fn_ID":")" + posted + R"(","State":0})");
  EXPECT_FALSE(Ok(ans));
  EXPECT_EQ(Mess(ans), "审核模式下，审核单据不能删除，请先弃审！");
  ans = Run(kOther, "ExBatState", R"({"IDList":")" + open + "," + posted + R"(","State":2})");
  EXPECT_FALSE(Ok(ans));
  EXPECT_EQ(Mess(ans), "审核模式下，审核单据不能删除，请先弃审！");
  EXPECT_EQ(States(open), "1:1/1") << "the batch is rolled back whole";
  EXPECT_EQ(States(posted), "1:1/1");
  EXPECT_EQ(Mess(Run(kOther, "ExBatState", R"({"IDList":"","State":2})")), "请选择操作记录！");
}

// A receipt settling two sales, audited, voided, restored and deleted from
// the list: the sales' residuals, the customer's balance and the account
// follow every step (they did not: the list set the flags and States only).
TEST_F(FundRoutes, ASettlementChangedFromTheListMovesItsDocumentsAndItsPartner) {
  for (const bool byHand : {false, true}) {
    SCOPED_TRACE(byHand ? "audited by hand" : "posted on save");
    SetBook(byHand);
    const std::string d1 = Sale(300), d2 = Sale(200);
    const double ar = AR(kCust);
    const std::string fn = Settlement({{d1, 300}, {d2, 200}});
    const double cash = AccSum(kCash);
    EXPECT_EQ(OracleDiff(), "") << "saved";
    EXPECT_DOUBLE_EQ(Residual(d1), byHand ? 300 : 0);

    struct TStep {
      const char* Fun;
      const char* Data;  // %s: the settlement's id
      bool Settled;      // the sales are settled after it
      bool Moved;        // the money is in the account after it
    };
    const std::vector<TStep> steps =
        byHand ? std::vector<TStep>{{"ExBatAudit", R"([{"ID":"%s"}])", true, true},
                                    {"ExBatAuditUn", R"([{"ID":"%s"}])", false, true},
                                    {"ExState", R"({"fn_ID":"%s","State":2})", false, false},  // voided un-audited
                                    {"ExState", R"({"fn_ID":"%s","State":1})", false, true},
                                    {"ExAudit", R"({"fn_ID":"%s"})", true, true}}
               : std::vector<TStep>{{"ExAudit", R"({"fn_ID":"%s"})", true, true},
                                    {"ExState", R"({"fn_ID":"%s","State":2})", false, false},
                                    {"ExBatState", R"({"IDList":"%s","State":1})", true, true},
                                    {"ExState", R"({"fn_ID":"%s","State":0})", false, false}};
    for (const TStep& s : steps) {
      char data[200];
      std::snprintf(data, sizeof data, s.Data, fn.c_str());
      SCOPED_TRACE(std::string(s.Fun) + " " + data);
      ISuperObject ans = Run(kOther, s.Fun, std::string(data));
      ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
      EXPECT_EQ(OracleDiff(), "");
      EXPECT_DOUBLE_EQ(Residual(d1), s.Settled ? 0 : 300);
      EXPECT_DOUBLE_EQ(Residual(d2), s.Settled ? 0 : 200);
      EXPECT_DOUBLE_EQ(AR(kCust), s.Settled ? ar - 500 : ar);
      EXPECT_DOUBLE_EQ(AccSum(kCash), s.Moved ? cash : cash - 500);
    }
  }
}

// Cash 100 to the bank (60) and the card (40): three entries, the list's
// columns, audit from the editor's route and from the list, flags only.
TEST_F(FundRoutes, ATransferThroughItsRoutes) {
  SetBook(true);
  const std::string id = Save(kTran, Request(603, "", TodayText(), {{2901, 60, kBank}, {2901, 40, kCard}, {1901, 100, kCash}}));
  ISuperObject e = Entries(id);
  ASSERT_EQ(e.Length(), 3u);
  EXPECT_EQ(TJons::IV(e.At(0), "fne_SbjCode"), 1901);
  EXPECT_EQ(TJons::S(e.At(0), "Acc"), kCash);
  EXPECT_DOUBLE_EQ(TJons::DV(e.At(0), "fne_Money"), 100);
  EXPECT_EQ(TJons::S(e.At(1), "Acc"), kCard);
  EXPECT_EQ(TJons::S(e.At(2), "Acc"), kBank);
  EXPECT_EQ(OracleDiff(), "") << "account movements";
  EXPECT_DOUBLE_EQ(AccSum(kBank) + AccSum(kCard), AccSum(kCash));

  ISuperObject list = DataPostEx.Exe("PayTranDBRead", "ExReadList", ISuperObject::Parse(R"({"TypeID":603})"));
  ASSERT_EQ(list.Length(), 1u) << list.AsJSon();
  ISuperObject row = list.At(0);
  EXPECT_EQ(TJons::S(row, "AccOut"), "现金");
  const std::string in = TJons::S(row, "AccIn");
  EXPECT_NE(in.find("银行：60.00元; "), std::string::npos) << in;
  EXPECT_NE(in.find("银行卡：40.00元; "), std::string::npos) << in;
  EXPECT_EQ(in.size(), std::string("银行：60.00元; 银行卡：40.00元; ").size()) << in;
  EXPECT_DOUBLE_EQ(TJons::DV(row, "SumAmount"), 100);
  ISuperObject read = DataPostEx.Exe("PayTranDBRead", "ExReadRow", ISuperObject::Parse(R"({"ID":")" + id + R"("})"));
  EXPECT_EQ(read.O("FnE").Length(), 3u);
  for (const ISuperObject& r : read.O("FnE"))
    if (TJons::IV(r, "fne_SbjCode") == 1901) {
      EXPECT_EQ(TJons::S(r, "fn_AccNM"), "现金");
    }

  ExpectAudited(id, false);
  ASSERT_TRUE(Ok(Run(kTran, "ExAudit", R"({"fn_ID":")" + id + R"("})")));
  ExpectAudited(id, true);
  ASSERT_TRUE(Ok(Run(kTran, "ExUnAudit", R"({"fn_ID":")" + id + R"("})")));
  ASSERT_TRUE(Ok(Run(kOther, "ExBatAudit", R"([{"ID":")" + id + R"("}])")));
  ExpectAudited(id, true);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM f_customee WHERE fce_TypeID = 603", "N"), 0);
  EXPECT_EQ(OracleDiff(), "");
}

// What the routes refuse, leaving every table as it was: a date in a closed
// month, an audit without the right, and a sign or a remark that carries
// other members.
TEST_F(FundRoutes, RefusalsLeaveEverythingAsItWas) {
  SetBook(true);
  const std::string today = TodayText();
  // a stored document of a closed month, audited
  const std::string closed = Save(kOther, Request(602, "", today, {{6101, 10, kCash}}, 1));
  ISuperObject back = ISuperObject::Object();
  back.SetS("fn_Date", ClosedDay());
  SQLiteDB->UpdateData(diFn, "fn_ID = " + TSqlMerge::X(closed), back);
  const std::string open = Save(kOther, Request(602, "", today, {{6101, 20, kCash}}));
  const std::string x = R"({"fn_ID":")" + closed + R"("})";

  struct TCase {
    const char* Path;
    const char* Fun;
    std::function<ISuperObject()> Data;
    bool Refused = true;
  };
  const auto json = [](const std::string& s) { return [s] { return ISuperObject::Parse(s); }; };
  const TCase periodCases[] = {
      {kOther, "ExSave", [&] { return Request(602, "", ClosedDay(), {{6101, 5, kCash}}); }},
      {kTran, "ExSave", [&] { return Request(603, "", ClosedDay(), {{2901, 5, kBank}, {1901, 5, kCash}}); }},
      {kOther, "ExSave", [&] { return Request(602, closed, today, {{6101, 5, kCash}}); }},
      {kOther, "ExUnAudit", json(x)},
      {kTran, "ExUnAudit", json(x)},
      {kOther, "ExState", json(R"({"fn_ID":")" + closed + R"(","State":1})"), false},  // no change: nothing to refuse
      {kOther, "ExState", json(R"({"fn_ID":")" + closed + R"(","State":3})")},
      {kOther, "ExBatAuditUn", json(R"([{"ID":")" + open + R"("},{"ID":")" + closed + R"("}])")},
      {kOther, "ExBatState", json(R"({"IDList":")" + open + "," + closed + R"(","State":3})")},
  };
  const std::string before = DumpTables();
  for (const TCase& c : periodCases) {
    SCOPED_TRACE(std::string(c.Path) + "." + c.Fun + " " + c.Data().AsJSon());
    ISuperObject ans = Run(c.Path, c.Fun, c.Data());
    EXPECT_EQ(DumpTables(), before);
    if (!c.Refused) {
      EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
      continue;
    }
    EXPECT_FALSE(Ok(ans));
    EXPECT_NE(Mess(ans).find("请在" + TFun::DateToStrA(openbook::OpenFrom()) + "至"), std::string::npos) << Mess(ans);
  }

  SetBook(true, true);  // no audit right
  const TCase rightCases[] = {
      {kOther, "ExAudit", json(R"({"fn_ID":")" + open + R"("})")},
      {kTran, "ExAudit", json(R"({"fn_ID":")" + open + R"("})")},
      {kOther, "ExUnAudit", json(x)},
      {kOther, "ExBatAudit", json(R"([{"ID":")" + open + R"("}])")},
      {kOther, "ExBatAuditUn", json(R"([{"ID":")" + closed + R"("}])")},
      {kOther, "ExSave", [&] { return Request(602, "", today, {{6101, 5, kCash}}, 1); }},
  };
  for (const TCase& c : rightCases) {
    SCOPED_TRACE(std::string(c.Path) + "." + c.Fun);
    ISuperObject ans = Run(c.Path, c.Fun, c.Data());
    EXPECT_FALSE(Ok(ans));
    EXPECT_EQ(Mess(ans), "权限不足，请联系管理员！");
    EXPECT_EQ(DumpTables(), before);
  }
  // saving without the audit needs no right
  EXPECT_FALSE(Save(kOther, Request(602, "", today, {{6101, 5, kCash}})).empty());

  // a colour sign or a remark writes its one column, whatever else comes along
  const std::string extra = R"("State":0,"fn_Auditing":1,"fn_CustID":")" + kSupp + R"(","fn_Date":"2020-01-01")";
  const struct {
    const char* Fun;
    std::string Data;
    const char* Col;
    const char* Want;
  } marks[] = {
      {"ExSign", R"({"fn_ID":")" + open + R"(","fn_Sign":3,"fn_Node":"x",)" + extra + "}", "fn_Sign", "3"},
      {"ExBatSign", R"({"IDList":")" + open + R"(","fn_Sign":4,"fn_Node":"x",)" + extra + "}", "fn_Sign", "4"},
      {"ExNode", R"({"fn_ID":")" + open + R"(","fn_Node":"已对账","fn_Sign":1,)" + extra + "}", "fn_Node", "已对账"},
      {"ExBatNode", R"({"IDList":")" + open + R"(","fn_Node":"复核","fn_Sign":1,)" + extra + "}", "fn_Node", "复核"},
  };
  const auto headRow = [&](const char* skip) {
    ISuperObject r = SQLiteDB->GetRow(diFn, "fn_ID = " + TSqlMerge::X(open));
    for (const char* k : {"UpdateDate", "UpdateCt", skip}) r.Delete(k);
    return r.AsJSon();
  };
  for (const auto& m : marks) {
    SCOPED_TRACE(m.Fun);
    const std::string was = headRow(m.Col);
    ASSERT_TRUE(Ok(Run(kOther, m.Fun, m.Data)));
    EXPECT_EQ(SQLiteDB->GetValue(diFn, "fn_ID = " + TSqlMerge::X(open), m.Col), m.Want);
    EXPECT_EQ(headRow(m.Col), was);
  }
  EXPECT_EQ(States(open), "1:1/1");

  // a voided document is not written again
  SetBook(true);
  ASSERT_TRUE(Ok(Run(kOther, "ExState", R"({"fn_ID":")" + open + R"(","State":2})")));
  const std::string voided = DumpTables();
  EXPECT_FALSE(Ok(Run(kOther, "ExSave", Request(602, open, today, {{6101, 25, kCash}}))));
  EXPECT_EQ(DumpTables(), voided);
}

// A void from the list and a batch audit failing at every single write
// answer "Result" false with a message and leave every table as it was.
TEST_F(FundRoutes, ListCommandsFailingAtAnyWriteLeaveTheDatabaseAsItWas) {
  const std::string d1 = Sale(300), d2 = Sale(200);
  const std::string fn = Settlement({{d1, 300}, {d2, 200}});
  ASSERT_TRUE(Ok(Run(kOther, "ExAudit", R"({"fn_ID":")" + fn + R"("})")));
  const std::string income = Save(kOther, Request(602, "", TodayText(), {{6101, 80, kCash}, {6102, 20, kBank}}));

  const auto everyWrite = [&](const char* fun, const std::string& data, const std::function<void()>& prepare) {
    SCOPED_TRACE(fun);
    prepare();
    const std::string before = DumpTables();
    for (int k = 1;; ++k) {
      TSQLiteDB::SetWriteFault(k);
      ISuperObject ans = Run(kOther, fun, data);
      TSQLiteDB::SetWriteFault(0);
      if (Ok(ans)) {
        EXPECT_GT(k, 3) << "the command writes";
        break;
      }
      EXPECT_FALSE(Mess(ans).empty()) << "write " << k;
      ASSERT_EQ(DumpTables(), before) << "write " << k;
      ASSERT_LT(k, 500);
    }
    EXPECT_EQ(OracleDiff(), "");
  };
  everyWrite("ExState", R"({"fn_ID":")" + fn + R"(","State":2})", [] {});
  EXPECT_DOUBLE_EQ(Residual(d1), 300);
  everyWrite("ExBatAudit", R"([{"ID":")" + fn + R"("},{"ID":")" + income + R"("}])", [&] {
    SetBook(true);
    ASSERT_TRUE(Ok(Run(kOther, "ExState", R"({"fn_ID":")" + fn + R"(","State":1})")));
    ASSERT_TRUE(Ok(Run(kOther, "ExBatAuditUn", R"([{"ID":")" + fn + R"("},{"ID":")" + income + R"("}])")));
  });
  ExpectAudited(income, true);
  EXPECT_DOUBLE_EQ(Residual(d2), 0);
}

// Every fund save route refuses to write a voided or deleted document again,
// with one text after its code, and writes nothing: settlements, other income
// and expense, transfers and write-offs.
TEST_F(FundRoutes, EverySaveRouteRefusesAVoidedOrDeletedDocument) {
  const struct {
    const char* Path;
    int Type;
  } kinds[] = {{"PaySrDBSave", 601}, {kOther, 602}, {kTran, 603}, {"WriteOffDBSave", 301}};
  for (const bool byHand : {false, true}) {
    SetBook(byHand);
    for (const auto& k : kinds) {
      for (const int state : {istLock, istDel}) {
        SCOPED_TRACE(std::string(k.Path) + " State " + std::to_string(state) + (byHand ? " by hand" : ""));
        char id[33];
        std::snprintf(id, sizeof id, "E%031d", ++FSeq);
        const std::string code = "FD-" + std::to_string(FSeq);
        PutCompanyRow(diFn, {{"fn_ID", ISuperObject::String(id)}, {"fn_TypeID", ISuperObject::Int(k.Type)},
                             {"fn_Code", ISuperObject::String(code)}, {"fn_Date", ISuperObject::String(TodayText())},
                             {"fn_CustID", ISuperObject::String(kCust)}, {"State", ISuperObject::Int(state)}});
        ISuperObject req = Request(k.Type, id, TodayText(), {{k.Type == 301 ? 2401 : 6101, 10, kCash}});
        req.SetO("FnS", ISuperObject::Array());
        const std::string before = DumpTables();
        const ISuperObject ans = Run(k.Path, "ExSave", req);
        EXPECT_FALSE(Ok(ans)) << ans.AsJSon();
        EXPECT_EQ(Mess(ans), code + cMsgFnNotValid);
        EXPECT_EQ(DumpTables(), before);
      }
    }
  }
}

// The fund writers that write a part of their caller's change refuse at
// entry, writing nothing, when no transaction is open; inside one they write.
TEST_F(FundRoutes, FundWritersRefuseOutsideATransaction) {
  const std::string fn = Save(kOther, Request(502, "", TodayText(), {{5101, 10, kCash}}));
  ISuperObject head = SQLiteDB->GetRow(diFn, "fn_ID = " + TSqlMerge::X(fn), "HEX(fn_ID) AS fn_ID, fn_TypeID, fn_Date");
  ISuperObject entries = ISuperObject::Parse(R"([{"fne_SbjCode":5101,"fne_Money":20,"fne_FnAccID":")" + kCash + R"("}])");
  const struct {
    const char* Who;
    std::function<void()> Write;
  } writers[] = {
      {"TSaveDBFn::SaveFn", [&] { ISuperObject h = head.Clone(); TSaveDBFn().SaveFn(h); }},
      {"TSaveDBFn::SaveFnE", [&] { ISuperObject e = entries.Clone(); TSaveDBFn().SaveFnE(e, fn, 502); }},
      {"TSaveDBFn::AuditFn", [&] { TSaveDBFn().AuditFn(fn, false); }},
      {"TSaveDBFn::ClearFnE", [&] { TSaveDBFn().ClearFnE(fn); }},
      {"TSaveDBFn::SetFnState", [&] { TSaveDBFn().SetFnState(fn, istLock); }},
      {"TSaveDBFn::SetSrFnState", [&] { TSaveDBFn().SetSrFnState(fn, istLock); }},
      {"TFnDocPost::Audit", [&] { TFnDocPost().Audit(fn, false); }},
      {"TFnDocPost::SetState", [&] { TFnDocPost().SetState(fn, istLock); }},
      {"TFnDocPost::Repost", [&] { TFnDocPost().Repost(fn); }},
      {"TPayDBCust::ToFc", [&] { TPayDBCust().ToFc(202, 1, 1, kCust, NewRecordID(), TodayText(), 10); }},
      {"TPayDBCust::FneToFc", [&] { TPayDBCust().FneToFc(fn); }},
      {"TPayDBCust::FneToFce", [&] { TPayDBCust().FneToFce(entries, 502); }},
      {"TPayDBCust::SumToFc", [&] { TPayDBCust().SumToFc(fn); }},
      {"TPayDBCust::SumToFc", [&] { TPayDBCust().SumToFc(entries); }},
      {"TPayDBCust::AuditFc", [&] { TPayDBCust().AuditFc(fn, true); }},
      {"TPayDBCust::AuditFc", [&] { TPayDBCust().AuditFc(fn, entries, true); }},
      {"TPayDBCust::FollowEntries", [&] { TPayDBCust().FollowEntries("1 = 1"); }},
      {"TPayDBCust::UpdateRP", [&] { TPayDBCust().UpdateRP(kCust); }},
      {"TPartnerBalances::Flush", [&] { TPartnerBalances().Flush(); }},
  };
  for (const auto& w : writers) {
    SCOPED_TRACE(w.Who);
    const std::string before = DumpTables();
    try {
      w.Write();
      ADD_FAILURE() << "written outside a transaction";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(w.Who), std::string::npos) << e.what();
    }
    EXPECT_EQ(DumpTables(), before);
  }
  // the same writers inside their caller's transaction
  RunInTransaction([&] { TSaveDBFn().AuditFn(fn, false); });
  ExpectAudited(fn, false);
  RunInTransaction([&] { TPayDBCust().UpdateRP(kCust); });
}
