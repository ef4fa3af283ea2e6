// Settlements of receipts and payments through their routes, on a copy of the
// shipped database with a signed-on book: a settlement's whole life in both
// book modes, the spread of its money rows over its documents, returns,
// refusals and a save failing at every write, with the open items, partner
// balances and account movements checked against the base rows after every
// step.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uFnDocPost.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayDBCust.h"
#include "funds/uPayOtherDB.h"
#include "funds/uPaySrDB.h"
#include "funds/uSaveDB_Fn.h"
#include "FundsFixture.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "support/FundsOracle.h"
#include "support/OpenBook.h"
#include "support/TestDB.h"

namespace {

using namespace fundsfx;

const std::string kSupp = "C0000000000000000000000000000002";
const std::string kAcc3 = "A0000000000000000000000000000003";
const std::string kAcc4 = "A0000000000000000000000000000004";
const std::string kAcc5 = "A0000000000000000000000000000005";

using openbook::OpenFrom;

long long Units(double money) { return std::llround(money * 1e6); }

// One money row of the editor: the offset of its subject on the type's side,
// the amount, the account, the name, and its State in the editor.
struct TRow {
  int off;
  double money;
  std::string acc;
  std::string somm;
  int state = 1;
  std::string id;
};
struct TDoc {
  std::string id;
  double t;
};

class PaySrRoutes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFundsRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}, {kSupp, "东方供应"}, {logon.UID, "经手人"}});
    PutAccounts();
    PutNamed(diFnAcc, "fa_ID", "fa_Name", {{kAcc3, "微信"}, {kAcc4, "支付宝"}, {kAcc5, "备用金"}});
    openbook::SignOn(book, logon.UID);
  }
  void TearDown() override { UserMainDB = nullptr; }

  void AuditByHand(bool on) { openbook::AuditByHand(book, on); }
  void MayNotAudit(bool on) {
    book.SwitchUser(ParseJson("{\"User\":{\"us_CNID\":\"" + logon.UID + "\",\"au_IsNotAdu\":" + (on ? "1" : "0") +
                              "}}"));
  }

  // An audited stock document with its open item, as the stock save leaves it.
  std::string Document(int type, double amount, const std::string& cust) {
    return AuditedDocument(++FSeq, type, amount, cust);
  }

  ISuperObject Request(int type, const std::string& cust, const std::string& fnID, const std::vector<TDoc>& docs,
                       const std::vector<TRow>& rows, int isAudit = 0, const std::string& date = TodayText()) {
    const int side = type == 501 ? 1000 : 2000;
    ISuperObject fn = ISuperObject::Object();
    fn.SetS("fn_ID", fnID);
    fn.SetI("fn_TypeID", type);
    fn.SetS("fn_Code", "JS" + std::to_string(type));
    fn.SetS("fn_CustID", cust);
    fn.SetS("fn_GuyID", logon.UID);
    fn.SetS("fn_Date", date);
    fn.SetI("fn_IsSR", 1);
    fn.SetI("State", 1);
    ISuperObject fns = ISuperObject::Array();
    for (const TDoc& d : docs) {
      ISuperObject s = ISuperObject::Object();
      s.SetS("fns_SRID", d.id);
      s.SetD("fns_AmountT", d.t);
      fns.Add(s);
    }
    ISuperObject fne = ISuperObject::Array();
    for (const TRow& r : rows) {
      ISuperObject e = ISuperObject::Object();
      e.SetS("fne_ID", r.id);
      e.SetI("fne_SbjCode", side + r.off);
      e.SetD("fne_Money", r.money);
      e.SetS("fne_FnAccID", r.acc);
      e.SetS("fne_Somm", r.somm);
      e.SetI("State", r.state);
      fne.Add(e);
    }
    ISuperObject req = ISuperObject::Object();
    req.SetO("Fn", fn);
    req.SetO("FnS", fns);
    req.SetO("FnE", fne);
    req.SetI("IsAudit", isAudit);
    return req;
  }

  static ISuperObject Save(const char* fun, const ISuperObject& data) {
    return DataPostEx.Save("PaySrDBSave", fun, data.Clone());
  }
  static ISuperObject Id(const std::string& fnID) { return ParseJson("{\"fn_ID\":\"" + fnID + "\"}"); }
  static bool Ok(const ISuperObject& ans) { return ans.IsObject() && !(ans.Has("Result") && !ans.B("Result")); }
  static std::string Mess(const ISuperObject& ans) { return ans.IsObject() ? ans.S("ResultMess") : ""; }

  // Saves and answers the settlement's id; a refusal fails the test.
  std::string SaveOk(const ISuperObject& req, const char* step) {
    ISuperObject ans = Save("ExSave", req);
    EXPECT_TRUE(Ok(ans)) << step << ": " << (ans ? ans.AsJSon() : "nil");
    return ans ? ans.O("Fn").S("fn_ID") : "";
  }

  // What the account gained (+) or lost (-) by the valid entries, as the fund reports count it.
  double AccFlow(const std::string& acc) {
    return db->GetValueD("SELECT IFNULL(SUM(e.fne_Money * s.sc_IO), 0) AS M FROM f_financee AS e INNER JOIN s_sbjcode "
                         "AS s ON s.sc_ID = e.fne_SbjCode WHERE e.State = 1 AND e.fne_FnAccID = " + TSqlMerge::X(acc),
                         "M");
  }
  int64_t Entries(const std::string& fnID, const std::string& where) {
    return db->GetValueI("SELECT COUNT(*) AS N FROM f_financee WHERE fne_FNID = " + TSqlMerge::X(fnID) + " AND " +
                             where, "N");
  }
  // (entry id, document[, more]) of a settlement's entries that satisfy where.
  std::set<std::string> EntryKeys(const std::string& fnID, const std::string& where, const std::string& more = "''") {
    std::set<std::string> keys;
    for (const ISuperObject& r : db->ExecQry("SELECT HEX(fne_ID) || '/' || HEX(fne_SRID) || '/' || " + more +
                                             " AS K FROM f_financee WHERE fne_FNID = " + TSqlMerge::X(fnID) +
                                             " AND " + where))
      keys.insert(r.S("K"));
    return keys;
  }
  // A settled-document row of a list, or of a read answer's "FnS", by its document.
  static ISuperObject DocRow(const ISuperObject& rows, const std::string& doc) {
    for (const ISuperObject& r : TJons::Arr(rows))
      if (r.S("fns_SRID") == doc) return r;
    return ISuperObject();
  }
  static ISuperObject FnsRow(const ISuperObject& ans, const std::string& doc) { return DocRow(ans.O("FnS"), doc); }
  // The fund list's change of State.
  static ISuperObject ListState(const std::string& fnID, int state) {
    return DataPostEx.Save("PayOtherDBSave", "ExState",
                           ParseJson("{\"fn_ID\":\"" + fnID + "\",\"State\":" + std::to_string(state) + "}"));
  }

  TTestLogon logon;
  TTestDB db;
  TUserMain book;
  int FSeq = 0;
};

class PaySrLife : public PaySrRoutes, public ::testing::WithParamInterface<bool> {};

// Documents of 300 and 200 settled with pay-now over two accounts, a
// discount and two named expenses: saved, audited, un-audited, saved again
// without one document, saved again with both, voided and deleted.
TEST_P(PaySrLife, ASettlementThroughItsWholeLifeAgreesWithTheBaseRowsAfterEveryStep) {
  const bool byHand = GetParam();
  AuditByHand(byHand);
  const std::string d1 = Document(202, 300, kCust);
  const std::string d2 = Document(202, 200, kCust);
  const std::vector<TRow> rows = {
      {303, 300, kCash, ""}, {303, 198, kBank, ""}, {102, 10, "", "折扣"}, {202, 5, "", "运费"}, {202, 3, "", "装卸费"}};
  const std::string fn = SaveOk(Request(601, kCust, "", {{d1, 300}, {d2, 200}}, rows), "save");
  ASSERT_FALSE(fn.empty());
  EXPECT_EQ(OracleDiff(), "") << "saved";
  EXPECT_EQ(Entries(fn, "State = 1"), 10);
  EXPECT_DOUBLE_EQ(Residual(d1), byHand ? 300 : 0);  // a hand-audit book waits for the audit
  EXPECT_DOUBLE_EQ(AR(kCust), byHand ? 500 : 0);
  EXPECT_DOUBLE_EQ(AccFlow(kCash), 300);
  EXPECT_DOUBLE_EQ(AccFlow(kBank), 198);
  // the list of settlements, the navigation and the editor's read find it
  const ISuperObject list = DataPostEx.Exe("PaySrDBRead", "ExReadList", ParseJson("{\"ReList\":\"601\"}"));
  ASSERT_EQ(list.Length(), 1u);
  EXPECT_EQ(list.At(0).S("fn_ID"), fn);
  EXPECT_DOUBLE_EQ(TJons::DV(list.At(0), "SumAmount"), 500);
  EXPECT_DOUBLE_EQ(TJons::DV(list.At(0), "DiscMoney"), 10);
  EXPECT_DOUBLE_EQ(TJons::DV(list.At(0), "ExpMoney"), 8);
  EXPECT_EQ(DataPostEx.Exe("PaySrDBRead", "ExNowInvList", ParseJson("{\"TypeID\":601}")).At(0).S("ID"), fn);
  EXPECT_EQ(DataPostEx.Exe("PaySrDBRead", "ExReadRow", ParseJson("{\"Data\":{\"ID\":\"" + fn + "\"}}"))
                .O("FnS")
                .Length(),
            2u);

  const ISuperObject audited = Save("ExAudit", Id(fn));
  ASSERT_TRUE(Ok(audited)) << Mess(audited);
  EXPECT_EQ(OracleDiff(), "") << "audited";
  EXPECT_NEAR(Residual(d1), 0, 1e-9);
  EXPECT_NEAR(Residual(d2), 0, 1e-9);
  EXPECT_NEAR(AR(kCust), 0, 1e-9);

  const ISuperObject unaudited = Save("ExUnAudit", Id(fn));
  ASSERT_TRUE(Ok(unaudited)) << Mess(unaudited);
  EXPECT_EQ(OracleDiff(), "") << "un-audited";
  EXPECT_DOUBLE_EQ(Residual(d1), 300);
  EXPECT_DOUBLE_EQ(AR(kCust), 500);
  // the audited settlement reads back the figures it had before its audit
  for (const std::string& d : {d1, d2})
    for (const char* col : {"fns_AmountN", "fns_AmountT", "fns_AmountY"})
      EXPECT_NEAR(TJons::DV(FnsRow(audited, d), col), TJons::DV(FnsRow(unaudited, d), col), 1e-9) << col;
  EXPECT_DOUBLE_EQ(TJons::DV(FnsRow(audited, d1), "fns_AmountN"), 300);
  EXPECT_DOUBLE_EQ(TJons::DV(FnsRow(audited, d1), "fns_AmountT"), 300);

  // saved again without the second document, and audited
  SaveOk(Request(601, kCust, fn, {{d1, 300}},
                 {{303, 298, kCash, ""}, {102, 10, "", "折扣"}, {202, 5, "", "运费"}, {202, 3, "", "装卸费"}}, 1),
         "without the second document");
  EXPECT_EQ(OracleDiff(), "") << "without the second document";
  EXPECT_EQ(Entries(fn, "fne_SRID = " + TSqlMerge::X(d2) + " AND State = 1"), 0);
  EXPECT_EQ(Entries(fn, "fne_SRID = " + TSqlMerge::X(d2) + " AND State = 0"), 5);
  EXPECT_NEAR(Residual(d1), 0, 1e-9);
  EXPECT_DOUBLE_EQ(Residual(d2), 200);
  EXPECT_DOUBLE_EQ(AR(kCust), 200);
  EXPECT_DOUBLE_EQ(AccFlow(kCash), 298);
  EXPECT_DOUBLE_EQ(AccFlow(kBank), 0);

  // saved again with both documents, the expenses in the other order: both
  // expenses of one subject keep their own stored rows and names, and no
  // stored row is left over or added
  const std::set<std::string> before = EntryKeys(fn, "1");
  const std::set<std::string> named = EntryKeys(fn, "fne_SbjCode = 2202 AND fne_SRID = " + TSqlMerge::X(d1),
                                                "fne_Somm");
  const std::vector<TRow> swapped = {rows[0], rows[1], rows[2], rows[4], rows[3]};
  const ISuperObject both = Save("ExSave", Request(601, kCust, fn, {{d1, 300}, {d2, 200}}, swapped, 1));
  ASSERT_TRUE(Ok(both)) << Mess(both);
  EXPECT_EQ(OracleDiff(), "") << "with both expenses";
  EXPECT_EQ(EntryKeys(fn, "State = 1"), before);
  EXPECT_EQ(EntryKeys(fn, "fne_SbjCode = 2202 AND fne_SRID = " + TSqlMerge::X(d1), "fne_Somm"), named);
  std::map<std::string, double> expenses;
  for (const ISuperObject& e : TJons::Arr(both.O("FnE")))
    if (TJons::IV(e, "fne_SbjCode") == 2202) expenses[e.S("fne_Somm")] += TJons::DV(e, "fne_Money");
  EXPECT_EQ(expenses.size(), 2u);
  EXPECT_NEAR(expenses["运费"], 5, 1e-9);
  EXPECT_NEAR(expenses["装卸费"], 3, 1e-9);
  EXPECT_NEAR(AR(kCust), 0, 1e-9);

  // un-audited and voided from the list (the list voids no audited document
  // in a book that audits by hand): applications, residuals, balances and
  // accounts all let go of it
  ASSERT_TRUE(Ok(Save("ExUnAudit", Id(fn))));
  EXPECT_DOUBLE_EQ(AccFlow(kBank), 198);
  const ISuperObject voided = ListState(fn, 2);
  ASSERT_TRUE(Ok(voided)) << Mess(voided);
  EXPECT_EQ(OracleDiff(), "") << "voided";
  EXPECT_DOUBLE_EQ(Residual(d1), 300);
  EXPECT_DOUBLE_EQ(Residual(d2), 200);
  EXPECT_DOUBLE_EQ(AR(kCust), 500);
  EXPECT_DOUBLE_EQ(AccFlow(kCash), 0);
  EXPECT_DOUBLE_EQ(AccFlow(kBank), 0);
  // deleted, and then not restored
  const ISuperObject deleted = ListState(fn, 0);
  ASSERT_TRUE(Ok(deleted)) << Mess(deleted);
  EXPECT_EQ(OracleDiff(), "") << "deleted";
  EXPECT_DOUBLE_EQ(AR(kCust), 500);
  const std::string restore = Mess(ListState(fn, 1));
  EXPECT_NE(restore.find(cMsgFnDeleted), std::string::npos) << restore;
  EXPECT_EQ(OracleDiff(), "") << "restore refused";
  // a voided or deleted settlement is not saved back to life
  const ISuperObject again = Save("ExSave", Request(601, kCust, fn, {{d1, 300}, {d2, 200}}, rows));
  EXPECT_EQ(Mess(again), SQLiteDB->GetValue(diFn, "fn_ID = " + TSqlMerge::X(fn), "fn_Code") + cMsgFnNotValid);
  EXPECT_DOUBLE_EQ(AR(kCust), 500);
}

INSTANTIATE_TEST_SUITE_P(BookModes, PaySrLife, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "ByHand" : "OnSave"; });

// Every row's shares add up to it exactly, every document's net equals its
// own amount exactly, and a full settlement leaves nothing open.
TEST_F(PaySrRoutes, TheSpreadKeepsEveryRowAndEveryDocumentExact) {
  struct Case {
    const char* name;
    std::vector<double> docs;
    std::vector<TRow> rows;  // the last paid-now row is filled up to the payable
    std::vector<double> discShares;  // when given: the discount's shares, document by document
  };
  const std::vector<Case> cases = {
      {"1+2 with a discount of 10", {100, 200}, {{102, 10, "", "折扣"}, {303, 0, kCash, ""}}, {3.333333, 6.666667}},
      {"three equal documents with a discount of 1",
       {100, 100, 100},
       {{102, 1, "", "折扣"}, {303, 0, kCash, ""}},
       {0.333334, 0.333333, 0.333333}},
      {"seven odd documents, five accounts, a discount and two expenses",
       {123.45, 67.891, 250.003, 19.99, 88.88, 301.17, 45.607},
       {{303, 100, kCash, ""},
        {303, 200.01, kBank, ""},
        {303, 150.5, kAcc3, ""},
        {303, 77.77, kAcc4, ""},
        {102, 7.77, "", "折扣"},
        {202, 3.33, "", "运费"},
        {202, 1.11, "", "杂费"},
        {303, 0, kAcc5, ""}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TDoc> docs;
    double total = 0;
    for (double t : c.docs) {
      docs.push_back({Document(202, t, kCust), t});
      total += t;
    }
    std::vector<TRow> rows = c.rows;
    double payable = total;
    for (const TRow& r : rows) payable += r.off == 102 ? -r.money : r.off == 202 ? r.money : 0;
    for (size_t k = 0; k < rows.size(); ++k) {
      rows[k].id = NewRecordID();
      if (rows[k].off == 303) payable -= rows[k].money;
    }
    rows.back().money = TFun::RoundFloatEx(payable, 6);
    const std::string fn = SaveOk(Request(601, kCust, "", docs, rows), "save");
    ASSERT_FALSE(fn.empty());

    for (const TRow& r : rows) {
      long long sum = 0;
      for (const ISuperObject& e : db->ExecQry("SELECT fne_Money FROM f_financee WHERE State = 1 AND fne_ID = " +
                                               TSqlMerge::X(r.id)))
        sum += Units(e.D("fne_Money"));
      EXPECT_EQ(sum, Units(r.money)) << r.off << " " << r.money;
    }
    for (size_t d = 0; d < docs.size(); ++d) {
      const long long net = db->GetValueI(
          "SELECT IFNULL(SUM(-ROUND(e.fne_Money * 1000000) * s.sc_Coe), 0) AS N FROM f_financee AS e INNER JOIN "
          "s_sbjcode AS s ON s.sc_ID = e.fne_SbjCode WHERE e.State = 1 AND e.fne_FNID = " + TSqlMerge::X(fn) +
              " AND e.fne_SRID = " + TSqlMerge::X(docs[d].id), "N");
      EXPECT_EQ(net, Units(docs[d].t)) << "document " << d;
      EXPECT_NEAR(Residual(docs[d].id), 0, 1e-9) << "document " << d;
    }
    for (size_t d = 0; d < c.discShares.size(); ++d)
      EXPECT_DOUBLE_EQ(db->GetValueD("SELECT fne_Money FROM f_financee WHERE fne_ID = " + TSqlMerge::X(rows[0].id) +
                                         " AND fne_SRID = " + TSqlMerge::X(docs[d].id), "fne_Money"),
                       c.discShares[d])
          << "discount share " << d;
    EXPECT_EQ(OracleDiff(), "");
  }
}

// A return settles against its side: a purchase of 300 and its return of 100
// are settled by 200, and a settlement of nothing to pay is refused.
TEST_F(PaySrRoutes, AReturnCountsAgainstItsSide) {
  const std::string purchase = Document(102, 300, kSupp);
  const std::string ret = Document(122, 100, kSupp);
  EXPECT_DOUBLE_EQ(AP(kSupp), 200);
  const ISuperObject open =
      DataPostEx.Exe("PaySrDBRead", "ExReadNewRow", ParseJson("{\"CustID\":\"" + kSupp + "\",\"SbjJS\":1000}"));
  EXPECT_DOUBLE_EQ(TJons::DV(DocRow(open, ret), "fns_AmountN"), -100);
  EXPECT_DOUBLE_EQ(TJons::DV(DocRow(open, purchase), "fns_AmountN"), 300);

  const std::string before = DumpTables();
  for (const std::vector<TDoc>& docs : std::vector<std::vector<TDoc>>{{{ret, -100}}, {{purchase, 50}, {ret, -100}}}) {
    ISuperObject ans = Save("ExSave", Request(501, kSupp, "", docs, {{303, 0.01, kCash, ""}}));
    EXPECT_EQ(Mess(ans), cMsgPaySrNotAbove0);
    EXPECT_EQ(DumpTables(), before);
  }

  const ISuperObject ans = Save("ExSave", Request(501, kSupp, "", {{purchase, 300}, {ret, -100}}, {{303, 200, kCash, ""}}));
  ASSERT_TRUE(Ok(ans)) << Mess(ans);
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(Residual(purchase), 0, 1e-9);
  EXPECT_NEAR(Residual(ret), 0, 1e-9);
  EXPECT_NEAR(AP(kSupp), 0, 1e-9);
  EXPECT_DOUBLE_EQ(AccFlow(kCash), -200);  // 200 leaves the account
  const ISuperObject back = FnsRow(ans, ret);
  EXPECT_DOUBLE_EQ(TJons::DV(back, "fns_AmountT"), -100);
  EXPECT_DOUBLE_EQ(TJons::DV(back, "fns_AmountN"), -100);
  EXPECT_NEAR(TJons::DV(back, "fns_AmountY"), 0, 1e-9);
  // nothing of the pair is offered again
  EXPECT_EQ(DataPostEx.Exe("PaySrDBRead", "ExReadNewRow", ParseJson("{\"CustID\":\"" + kSupp + "\",\"SbjJS\":1000}"))
                .Length(),
            0u);
}

// Rows the editor removed stay removed, an advance is stored once without a
// document, and an audited settlement saved again counts as a whole.
TEST_F(PaySrRoutes, SavingAgainKeepsRemovedRowsOutAndTheAuditWhole) {
  AuditByHand(true);
  const std::string d1 = Document(202, 300, kCust);
  const std::string d2 = Document(202, 200, kCust);
  const std::string fn = SaveOk(Request(601, kCust, "", {{d1, 300}, {d2, 200}},
                                        {{303, 503, kCash, ""}, {202, 3, "", "运费"}, {305, 50, "", ""}}, 1),
                                "save and audit");
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_EQ(Entries(fn, "fne_SbjCode = 2305"), 1);
  EXPECT_EQ(Entries(fn, "fne_SbjCode = 2305 AND fne_SRID = x'" + std::string(cNoDocID) + "' AND fne_Money = 50"), 1);

  struct Step {
    const char* name;
    int isAudit;
    int expense;  // the State the editor gives the expense row
    int audited;  // what header and entries must all say afterwards
  } steps[] = {{"saved again, not audited", 0, 1, 0}, {"expense removed, audited", 1, 0, 1},
               {"saved again, audited", 1, 1, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    SaveOk(Request(601, kCust, fn, {{d1, 300}, {d2, 200}},
                   {{303, s.expense ? 503.0 : 500.0, kCash, ""}, {202, 3, "", "运费", s.expense}, {305, 50, "", ""}},
                   s.isAudit),
           s.name);
    EXPECT_EQ(OracleDiff(), "");
    EXPECT_EQ(db->GetValueI(diFn, "fn_ID = " + TSqlMerge::X(fn), "fn_Auditing"), s.audited);
    EXPECT_EQ(Entries(fn, "State = 1 AND fne_Auditing <> " + std::to_string(s.audited)), 0);
    EXPECT_EQ(Entries(fn, "State = 1 AND fne_SbjCode = 2202"), s.expense ? 2 : 0);
    EXPECT_EQ(Entries(fn, "State = 1 AND fne_SbjCode = 2305"), 1);
    EXPECT_DOUBLE_EQ(AR(kCust), s.audited ? 0 : 500);
  }
}

// The period, the audit right and the state of a stored settlement refuse
// an operation with their message and leave every table as it was.
TEST_F(PaySrRoutes, RefusalsLeaveEveryTableAsItWas) {
  AuditByHand(true);
  const std::string d1 = Document(202, 300, kCust);
  const std::string open = SaveOk(Request(601, kCust, "", {{d1, 100}}, {{303, 100, kCash, ""}}), "open");
  const std::string closed = SaveOk(Request(601, kCust, "", {{d1, 100}}, {{303, 100, kCash, ""}}), "closed");
  db->ExecSql("UPDATE f_finance SET fn_Date = '" + TFun::DateToStrA(OpenFrom() - 3) + "' WHERE fn_ID = x'" + closed +
              "'");
  std::string period;
  ASSERT_FALSE(book.DateBetween(OpenFrom() - 1, period));
  ASSERT_NE(period.find("请在"), std::string::npos);

  struct Case {
    const char* name;
    bool noRight;
    const char* fun;
    ISuperObject data;
    std::string mess;
  };
  const std::vector<Case> cases = {
      {"a new date in a closed month", false, "ExSave",
       Request(601, kCust, "", {{d1, 100}}, {{303, 100, kCash, ""}}, 0, TFun::DateToStrA(OpenFrom() - 1)), period},
      {"a stored date in a closed month", false, "ExSave",
       Request(601, kCust, closed, {{d1, 100}}, {{303, 100, kCash, ""}}), period},
      {"audit in a closed month", false, "ExAudit", Id(closed), period},
      {"un-audit in a closed month", false, "ExUnAudit", Id(closed), period},
      {"audit without the right", true, "ExAudit", Id(open), cMsgRightRefused},
      {"un-audit without the right", true, "ExUnAudit", Id(open), cMsgRightRefused},
      {"save and audit without the right", true, "ExSave",
       Request(601, kCust, open, {{d1, 100}}, {{303, 100, kCash, ""}}, 1), cMsgRightRefused},
      {"a settlement of another book's day", false, "ExSave",
       Request(601, kCust, "", {{d1, 100}}, {{303, 100, kCash, ""}}, 0, "2026-13-45"), "单据日期无效：2026-13-45"},
  };
  const std::string before = DumpTables();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MayNotAudit(c.noRight);
    const ISuperObject ans = Save(c.fun, c.data);
    EXPECT_FALSE(Ok(ans));
    EXPECT_EQ(Mess(ans), c.mess);
    EXPECT_EQ(DumpTables(), before);
  }
  // without the right a settlement is still saved when nothing is audited
  MayNotAudit(true);
  SaveOk(Request(601, kCust, open, {{d1, 120}}, {{303, 120, kCash, ""}}), "saved without auditing");
  EXPECT_EQ(OracleDiff(), "");
}

// The audit and the state change of any fund document go through one road:
// a write-off takes its applications and partner balances along, other
// income only its flags and movements, and entries removed before stay so.
TEST_F(PaySrRoutes, AuditAndStateChangesFollowTheKindOfTheDocument) {
  const std::string sale = Document(202, 400, kCust);
  const std::string purchase = Document(102, 150, kCust);
  TSaveDBFn sv;
  auto store = [&](int type, const std::vector<std::tuple<int, double, std::string, std::string, int>>& entries) {
    ISuperObject fn = ISuperObject::Object();
    fn.SetI("fn_TypeID", type);
    fn.SetS("fn_CustID", kCust);
    fn.SetS("fn_GuyID", logon.UID);
    fn.SetS("fn_Date", TodayText());
    TTransaction tx;  // as a route writes it
    const std::string id = sv.SaveFn(fn);
    ISuperObject fne = ISuperObject::Array();
    for (const auto& [sbj, money, doc, acc, state] : entries) {
      ISuperObject e = ISuperObject::Object();
      e.SetI("fne_SbjCode", sbj);
      e.SetD("fne_Money", money);
      e.SetS("fne_SRID", doc);
      e.SetS("fne_FnAccID", acc);
      e.SetI("State", state);
      fne.Add(e);
    }
    sv.SaveFnE(fne, id, type);
    TPayDBCust().FneToFc(id);
    tx.Commit();
    return id;
  };
  const std::string woff = store(301, {{2401, 150, sale, "", 1}, {1401, 150, purchase, "", 1}});
  const std::string other = store(602, {{6101, 80, "", kCash, 1}, {6102, 20, "", kBank, 1}});
  // an entry removed from the other income before: it never comes back
  db->ExecSql("UPDATE f_financee SET State = 0 WHERE fne_FNID = x'" + other + "' AND fne_SbjCode = 6102");
  db->ExecSql("UPDATE f_acc SET State = 0 WHERE fac_FNID = x'" + other + "' AND fac_SbjCode = 6102");
  ASSERT_EQ(OracleDiff(), "");

  struct Step {
    const char* name;
    std::string id;
    int audit;  // 1 audit, 0 un-audit, -1 a change of State
    int state;
    double ar, ap, cash;
  } steps[] = {
      {"write-off audited", woff, 1, 0, 250, 0, 80},   {"other income audited", other, 1, 0, 250, 0, 80},
      {"write-off voided", woff, -1, 2, 400, 150, 80}, {"other income voided", other, -1, 2, 400, 150, 0},
      {"write-off restored", woff, -1, 1, 250, 0, 0},  {"other income restored", other, -1, 1, 250, 0, 80},
      {"write-off un-audited", woff, 0, 0, 400, 150, 80},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.name);
    std::string mess;
    ASSERT_TRUE(TFnDocPost::InOneTransaction(
        [&] {
          TFnDocPost post;
          if (st.audit >= 0)
            post.Audit(st.id, st.audit == 1);
          else
            post.SetState(st.id, st.state);
        },
        mess))
        << mess;
    EXPECT_EQ(OracleDiff(), "");
    EXPECT_DOUBLE_EQ(AR(kCust), st.ar);
    EXPECT_DOUBLE_EQ(AP(kCust), st.ap);
    EXPECT_DOUBLE_EQ(AccFlow(kCash), st.cash);
    EXPECT_EQ(Entries(other, "fne_SbjCode = 6102 AND State = 0"), 1);
    EXPECT_DOUBLE_EQ(AccFlow(kBank), 0);
  }
  std::string mess;
  EXPECT_FALSE(TFnDocPost::InOneTransaction([&] { TFnDocPost().Audit(NewRecordID(), true); }, mess));
  EXPECT_EQ(mess, "财务单据没找到！");
}

// A save and audit of an audited settlement failing at any single write
// answers the failure and leaves every table as it was.
TEST_F(PaySrRoutes, ASaveFailingAtAnyWriteLeavesTheDatabaseAsItWas) {
  const std::string d1 = Document(202, 300, kCust);
  const std::string d2 = Document(202, 200, kCust);
  const std::string fn =
      SaveOk(Request(601, kCust, "", {{d1, 300}, {d2, 200}}, {{303, 495, kCash, ""}, {102, 5, "", "折扣"}}), "save");
  const ISuperObject again = Request(601, kCust, fn, {{d1, 300}, {d2, 150}},
                                     {{303, 300, kCash, ""}, {303, 145, kBank, ""}, {102, 5, "", "折扣"}});
  const std::string before = DumpTables();
  int k = 1;
  for (;; ++k) {
    TSQLiteDB::SetWriteFault(k);
    const ISuperObject ans = Save("ExSave", again);
    TSQLiteDB::SetWriteFault(0);
    if (Ok(ans)) break;  // the k-th write lies beyond the save
    EXPECT_FALSE(Mess(ans).empty()) << "write " << k;
    ASSERT_EQ(DumpTables(), before) << "write " << k;
    ASSERT_LT(k, 500);
  }
  EXPECT_GT(k, 10);
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_DOUBLE_EQ(Residual(d2), 50);
}

}  // namespace
