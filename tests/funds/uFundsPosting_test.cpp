// Fund postings, open items and partner balances on a copy of the shipped
// database file: a settlement of one entry over two documents through its
// whole life, checked after every step against figures recomputed from the
// base rows alone, and the faults of the posting road that must stay mended.

#include <gtest/gtest.h>

#include <cstdio>

#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uInvPay.h"
#include "funds/uPayDBCust.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"
#include "FundsFixture.h"
#include "support/FundsOracle.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

using namespace fundsfx;

const std::string kSupp = "C0000000000000000000000000000002";

class FundsPosting : public ::testing::Test {
 protected:
  void SetUp() override {
    PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}, {kSupp, "东方供应"}});
    PutAccounts();
  }

  // A stock document of the given type and amount, saved and audited the way
  // the stock save does it: its open item, then the partner's balances.
  std::string Document(int type, double amount, const std::string& cust, bool audited = true) {
    ISuperObject sr = ISuperObject::Object();
    // ids in the order of creation, so that a document made earlier sorts first
    char id32[33];
    std::snprintf(id32, sizeof id32, "D%031d", FSeq + 1);
    const std::string id = id32;
    sr.SetS("sr_ID", id);
    sr.SetI("sr_TypeID", type);
    sr.SetS("sr_CustID", cust);
    sr.SetS("sr_Code", "D" + std::to_string(++FSeq));
    sr.SetS("sr_Date", "2026-01-0" + std::to_string(FSeq));
    sr.SetD("sr_SumMoney", amount);
    sr.SetI("sr_Auditing", audited ? 1 : 0);
    sr.SetI("State", 1);
    db->Ignore(diSR, sr);
    fc.ToFc(type, 1, audited ? 1 : 0, cust, id, TJons::S(sr, "sr_Date"), amount);
    if (type != 101 && type != 201) fc.UpdateRP(cust);
    return id;
  }

  // Un-audit or audit of a stock document: its flag, its item, the balances.
  void AuditDocument(const std::string& id, bool audited) {
    ISuperObject row = ISuperObject::Object();
    row.SetI("sr_Auditing", audited ? 1 : 0);
    db->UpdateData(diSR, "sr_ID = " + TSqlMerge::X(id), row);
    fc.AuditFc(id, audited);
    fc.UpdateRP(TJons::S(db->GetRow(diSR, "sr_ID = " + TSqlMerge::X(id), "sr_CustID"), "sr_CustID"));
  }

  // The settlement save: one editor entry spread over the settled documents
  // by their share, earlier entries of the settlement dropped first.
  std::string SaveSettlement(std::string fnID, int type, const std::string& cust, const std::string& entryID,
                             int sbj, double money, const std::string& acc,
                             const std::vector<std::pair<std::string, double>>& docs) {
    ISuperObject fn = ISuperObject::Object();
    if (!fnID.empty()) fn.SetS("fn_ID", fnID);
    fn.SetI("fn_TypeID", type);
    fn.SetI("fn_IsSR", 1);
    fn.SetS("fn_CustID", cust);
    fn.SetS("fn_GuyID", kCust);
    fn.SetS("fn_Date", TodayText());
    fn.SetI("State", 1);
    if (!fnID.empty()) sv.ClearFnE(fnID);
    double total = 0;
    for (const auto& d : docs) total += d.second;
    ISuperObject fne = ISuperObject::Array();
    for (const auto& [doc, t] : docs) {
      ISuperObject e = ISuperObject::Object();
      e.SetS("fne_ID", entryID);
      e.SetS("fne_SRID", doc);
      e.SetI("fne_SbjCode", sbj);
      e.SetD("fne_Money", TFun::RoundFloatEx(money * TFun::Divided(t, total, 20), 6));
      e.SetS("fne_FnAccID", acc);
      e.SetS("fne_Date", TodayText());
      e.SetI("State", 1);
      fne.Add(e);
    }
    const std::string id = sv.SaveFn(fn);
    sv.SaveFnE(fne, id, type);
    fc.FneToFc(id);
    return id;
  }

  void AuditSettlement(const std::string& id, bool audited) {
    sv.AuditFn(id, audited);
    ISuperObject entries = rd.ReadSrERow(id, "HEX(fne_ID) AS fne_ID, HEX(fne_SRID) AS fne_SRID, fne_Auditing, State");
    fc.AuditFc(id, entries, audited);
    fc.UpdateRP(rd.FnIDToCustID(id));
  }

  // The list route's void or delete: the new state, then the postings again.
  void SetSettlementState(const std::string& id, int state) {
    sv.SetFnState(id, state);
    fc.FneToFc(id);
  }

  double AccSum(const std::string& acc) {
    return db->GetValueD("SELECT IFNULL(SUM(fac_Amount), 0) AS M FROM f_acc WHERE State = 1 AND fac_AccID = " +
                             TSqlMerge::X(acc), "M");
  }

  TTestLogon logon;
  TTestDB db;
  // the writers post parts of their caller's change: the test is that
  // caller, with its one transaction open (and rolled back at the end)
  TTransaction tx{*SQLiteDB};
  TSaveDBFn sv;
  TPayDBCust fc;
  TReadDB_Fn rd;
  int FSeq = 0;
};

// Documents of 300 and 200, one entry of 500 settled against both: saved,
// audited, un-audited, saved again without one document, voided.
TEST_F(FundsPosting, ASettlementThroughItsLifeAgreesWithTheBaseRowsAfterEveryStep) {
  const std::string d1 = Document(202, 300, kCust);
  const std::string d2 = Document(202, 200, kCust);
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_DOUBLE_EQ(AR(kCust), 500);

  const std::string entry = NewRecordID();
  const std::string fn = SaveSettlement("", 601, kCust, entry, 2303, 500, kCash, {{d1, 300}, {d2, 200}});
  EXPECT_EQ(OracleDiff(), "") << "saved, not audited";
  EXPECT_DOUBLE_EQ(Residual(d1), 300);  // applications wait for the audit
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM f_financee WHERE fne_ID = x'" + entry + "'", "N"), 2);
  EXPECT_DOUBLE_EQ(AccSum(kCash), 500);  // both shares of the spread entry move the account

  AuditSettlement(fn, true);
  EXPECT_EQ(OracleDiff(), "") << "audited";
  EXPECT_DOUBLE_EQ(Residual(d1), 0);
  EXPECT_DOUBLE_EQ(Residual(d2), 0);
  EXPECT_DOUBLE_EQ(AR(kCust), 0);

  AuditSettlement(fn, false);
  EXPECT_EQ(OracleDiff(), "") << "un-audited";
  EXPECT_DOUBLE_EQ(AR(kCust), 500);

  SaveSettlement(fn, 601, kCust, entry, 2303, 300, kCash, {{d1, 300}});
  AuditSettlement(fn, true);
  EXPECT_EQ(OracleDiff(), "") << "saved again without the second document, audited";
  EXPECT_DOUBLE_EQ(Residual(d1), 0);
  EXPECT_DOUBLE_EQ(Residual(d2), 200);  // its application stays dropped
  EXPECT_DOUBLE_EQ(AR(kCust), 200);
  EXPECT_DOUBLE_EQ(AccSum(kCash), 300);

  // the second document audited again finds its dropped application dropped
  AuditDocument(d2, false);
  AuditDocument(d2, true);
  EXPECT_EQ(OracleDiff(), "") << "second document audited again";
  EXPECT_DOUBLE_EQ(Residual(d2), 200);

  SetSettlementState(fn, 2);
  EXPECT_EQ(OracleDiff(), "") << "voided";
  EXPECT_DOUBLE_EQ(Residual(d1), 300);
  EXPECT_DOUBLE_EQ(AR(kCust), 500);
  EXPECT_DOUBLE_EQ(AccSum(kCash), 0);
}

// Orders keep an item for their deposits, but never count as a receivable or
// payable, also after a later balance refresh.
TEST_F(FundsPosting, OrdersNeverEnterThePartnerBalances) {
  const std::string order = Document(201, 800, kCust);
  const std::string purOrder = Document(101, 700, kSupp);
  Document(202, 100, kCust);
  fc.UpdateRP(kCust);
  fc.UpdateRP(kSupp);
  EXPECT_DOUBLE_EQ(Residual(order), 800);
  EXPECT_DOUBLE_EQ(Residual(purOrder), 700);
  EXPECT_DOUBLE_EQ(AR(kCust), 100);
  EXPECT_DOUBLE_EQ(AP(kSupp), 0);
  EXPECT_EQ(OracleDiff(), "");
}

TEST_F(FundsPosting, SidesAdvancesAndUnauditedItemsInTheBalances) {
  const std::string purchase = Document(102, 400, kSupp);
  const std::string pending = Document(202, 90, kCust, false);
  EXPECT_EQ(db->GetValueI(diFnC, "fc_ID = " + TSqlMerge::X(pending), "State"), 5);
  EXPECT_DOUBLE_EQ(AP(kSupp), 400);
  EXPECT_DOUBLE_EQ(AR(kSupp), 0);
  EXPECT_DOUBLE_EQ(AR(kCust), 0);  // not audited: counts nowhere

  // an advance received keeps its own item and stays out of the balances
  ISuperObject fn = ISuperObject::Object();
  const std::string item = NewRecordID();
  fn.SetI("fn_TypeID", 604);
  fn.SetS("fn_SRID", item);
  fn.SetS("fn_CustID", kCust);
  fn.SetS("fn_Date", TodayText());
  ISuperObject fne = ISuperObject::Array();
  ISuperObject e = ISuperObject::Object();
  e.SetI("fne_SbjCode", 2301);
  e.SetD("fne_Money", 250);
  e.SetS("fne_FnAccID", kBank);
  e.SetI("fne_Auditing", 1);
  fne.Add(e);
  const std::string id = sv.SaveFn(fn);
  sv.SaveFnE(fne, id, 604);
  fc.FneToFc(id);
  EXPECT_DOUBLE_EQ(Residual(item), 250);
  EXPECT_EQ(db->GetValueI(diFnC, "fc_ID = " + TSqlMerge::X(item), "fc_TypeID"), 604);
  EXPECT_DOUBLE_EQ(AR(kCust), 0);
  EXPECT_EQ(OracleDiff(), "");
}

// A stored entry the user set to 0 must stop counting: the pay-now cleared,
// an expense removed, a whole group cleared.
TEST_F(FundsPosting, AStoredEntrySetToZeroIsWrittenDeleted) {
  const std::string doc = Document(202, 1000, kCust);
  TInvPay pay(2000, [] { return 1000.0; }, cPayCodesSR, 601, 2);
  pay.SetSrID(doc);
  pay.SetCustID(kCust);
  pay.PTMoney().SetOneRowAcc(kCash, 600);
  pay.ExpMoney().SetOneRowSomm("运费", 50);
  pay.DiscMoney().SetOneRowSomm("折扣金额", 30);

  auto save = [&] {
    ISuperObject fnRow = pay.GetSaveFnData();
    const std::string fnID = sv.SaveFn(fnRow);
    pay.SetAID(fnID);
    ISuperObject fne = pay.GetSaveFnEData(fnID);
    for (const ISuperObject& r : fne) r.SetI("fne_Auditing", 1);
    sv.SaveFnE(fne, fnID, 601);
    fc.FneToFc(fnID);
    pay.SetSrfData(rd.ReadSrIDToFn(doc).O("FnE"));  // the editor reloads what was stored
  };
  save();
  EXPECT_DOUBLE_EQ(Residual(doc), 1000 + 50 - 30 - 600);
  EXPECT_DOUBLE_EQ(AccSum(kCash), 600);
  EXPECT_EQ(OracleDiff(), "");

  pay.PTMoney().SetOneRowAcc(kCash, 0);              // pay-now cleared
  pay.ExpMoney().SetEditDataSomm(ISuperObject::Array());  // expense removed
  pay.DiscMoney().SetOneRowSomm("", 0);              // discount group cleared
  save();
  EXPECT_DOUBLE_EQ(Residual(doc), 1000);
  EXPECT_DOUBLE_EQ(AccSum(kCash), 0);
  EXPECT_DOUBLE_EQ(AR(kCust), 1000);
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM f_financee WHERE State = 1", "N"), 0);
  EXPECT_EQ(OracleDiff(), "");

  // an entry that was never stored and is 0 is simply not written
  ISuperObject fresh = ISuperObject::Array();
  ISuperObject z = ISuperObject::Object();
  z.SetS("fne_ID", NewRecordID());
  z.SetI("fne_SbjCode", 2301);
  z.SetD("fne_Money", 0);
  fresh.Add(z);
  const int before = static_cast<int>(db->GetValueI("SELECT COUNT(*) AS N FROM f_financee", "N"));
  sv.SaveFnE(fresh, pay.AID(), 601);
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM f_financee", "N"), before);
}

// A stock document voided with its paid-now part and a settlement that paid
// it: the entries drop out of the item and of the accounts alike.
TEST_F(FundsPosting, AVoidedDocumentTakesItsEntriesAndMovementsWithIt) {
  const std::string doc = Document(202, 500, kCust);
  ISuperObject fn = ISuperObject::Object();
  fn.SetI("fn_TypeID", 601);
  fn.SetI("fn_IsSR", 2);
  fn.SetS("fn_SRID", doc);
  fn.SetS("fn_CustID", kCust);
  const std::string part = sv.SaveFn(fn);
  ISuperObject fne = ISuperObject::Array();
  ISuperObject e = ISuperObject::Object();
  e.SetS("fne_SRID", doc);
  e.SetI("fne_SbjCode", 2301);
  e.SetD("fne_Money", 100);
  e.SetS("fne_FnAccID", kCash);
  e.SetI("fne_Auditing", 1);
  fne.Add(e);
  sv.SaveFnE(fne, part, 601);
  fc.FneToFc(part);
  const std::string settle = SaveSettlement("", 601, kCust, NewRecordID(), 2303, 150, kBank, {{doc, 150}});
  AuditSettlement(settle, true);
  EXPECT_DOUBLE_EQ(Residual(doc), 250);
  EXPECT_EQ(OracleDiff(), "");

  sv.SetSrFnState(doc, 2);
  ISuperObject voided = ISuperObject::Object();
  voided.SetI("State", 2);
  db->UpdateData(diSR, "sr_ID = " + TSqlMerge::X(doc), voided);
  fc.ToFc(202, 2, 1, kCust, doc, "2026-01-01", 500);
  fc.FneToFc(part);
  fc.FneToFc(settle);
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_DOUBLE_EQ(AccSum(kCash), 0);
  EXPECT_DOUBLE_EQ(AccSum(kBank), 0);
  EXPECT_DOUBLE_EQ(AR(kCust), 0);
}

TEST_F(FundsPosting, EntriesThatAreNoEntriesAreSkippedAndOnlyAccountsMove) {
  ISuperObject fn = ISuperObject::Object();
  fn.SetI("fn_TypeID", 602);
  const std::string id = sv.SaveFn(fn);
  EXPECT_EQ(TJons::S(fn, "fn_ID"), id);  // the caller's row carries the new id
  EXPECT_EQ(sv.SaveFn(fn), id);          // and a second save updates it
  struct Case {
    int sbj;
    double money;
    const char* acc;
    bool written;
    bool moves;
  } cases[] = {
      {2303, 0, kCash.c_str(), false, false},        {2303, -5, kCash.c_str(), false, false},
      {0, 10, kCash.c_str(), false, false},          {2303, 0.000001, kCash.c_str(), false, false},
      {2303, 10, "", true, false},                   {2303, 10, "000000000000000000000000", true, false},
      {2303, 10, kBank.c_str(), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sbj) + " " + std::to_string(c.money) + " " + c.acc);
    ISuperObject fne = ISuperObject::Array();
    ISuperObject e = ISuperObject::Object();
    e.SetI("fne_SbjCode", c.sbj);
    e.SetD("fne_Money", c.money);
    e.SetS("fne_FnAccID", c.acc);
    fne.Add(e);
    sv.SaveFnE(fne, id, 602);
    const std::string eid = TJons::S(e, "fne_ID");
    EXPECT_EQ(!eid.empty(), c.written);
    if (eid.empty()) continue;
    EXPECT_EQ(TJons::S(e, "fne_FNID"), id);
    EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM f_acc WHERE fac_ID = x'" + eid + "'", "N"), c.moves ? 1 : 0);
  }
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM f_acc WHERE fac_FNID = x'" + id + "'", "N"), 1);
  ISuperObject empty = ISuperObject::Array();
  sv.SaveFnE(empty, id, 602);  // writes nothing
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM f_financee WHERE fne_FNID = x'" + id + "'", "N"), 3);

  sv.AuditFn(id, true);
  sv.AuditFn(id, false);
  ISuperObject head = db->GetRow(diFn, "fn_ID = " + TSqlMerge::X(id), "fn_Auditing, fn_AudDate");
  EXPECT_EQ(TJons::IV(head, "fn_Auditing"), 0);
  EXPECT_EQ(TJons::S(head, "fn_AudDate"), TodayText());  // clearing also dates the flag
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM f_financee WHERE fne_FNID = x'" + id +
                              "' AND fne_Auditing = 0 AND fne_AudDate = '" + TodayText() + "'", "N"),
            3);
}

TEST_F(FundsPosting, AnItemCannotBeSettledTwice) {
  const std::string doc = Document(202, 100, kCust);
  auto pay = [&](double money) {
    ISuperObject fn = ISuperObject::Object();
    fn.SetI("fn_TypeID", 601);
    fn.SetS("fn_CustID", kCust);
    const std::string id = sv.SaveFn(fn);
    ISuperObject fne = ISuperObject::Array();
    ISuperObject e = ISuperObject::Object();
    e.SetS("fne_SRID", doc);
    e.SetI("fne_SbjCode", 2303);
    e.SetD("fne_Money", money);
    e.SetI("fne_Auditing", 1);
    fne.Add(e);
    sv.SaveFnE(fne, id, 601);
    fc.FneToFc(id);
  };
  pay(30);
  pay(70.000001);  // rounded shares may pass the amount by a hair
  EXPECT_DOUBLE_EQ(Residual(doc), 0);
  try {
    pay(0.01);
    FAIL() << "a settled item took a further payment";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "已核销完成，不能重复核销！");
  }
  // ToFc itself stores residual 0 when the applications exceed the amount
  fc.ToFc(202, 1, 1, kCust, doc, "2026-01-01", 50);
  EXPECT_DOUBLE_EQ(Residual(doc), 0);
  fc.ToFc(202, 1, 1, "", NewRecordID(), "2026-01-01", 50);  // no partner: nothing
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM f_customer", "N"), 1);
}

TEST_F(FundsPosting, PostingsOfAMissingOrEmptyFundDocumentAreRefused) {
  struct Case {
    bool header;
    const char* message;
  } cases[] = {{false, "财务单据未保存成功！"}, {true, "FneToFc空错误"}};
  for (const Case& c : cases) {
    std::string id = NewRecordID();
    if (c.header) {
      ISuperObject fn = ISuperObject::Object();
      fn.SetS("fn_ID", id);
      sv.SaveFn(fn);
    }
    try {
      fc.FneToFc(id);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A new settlement offers the partner's open documents of its side only; the
// read-back of an audited settlement shows the figures it showed before.
TEST_F(FundsPosting, SettlementReadsOfferOpenDocumentsAndKeepTheirFigures) {
  const std::string d1 = Document(202, 300, kCust);
  const std::string d2 = Document(202, 200, kCust);
  const std::string paid = Document(202, 50, kCust);
  Document(201, 999, kCust);  // an order
  Document(102, 77, kCust);   // the other side
  const std::string other = SaveSettlement("", 601, kCust, NewRecordID(), 2303, 50, kBank, {{paid, 50}});
  AuditSettlement(other, true);

  ISuperObject offer = rd.ReadSrNList(kCust, 2000);
  ASSERT_EQ(offer.Length(), 2u);
  EXPECT_EQ(TJons::S(offer.At(0), "fns_SRID"), d1);
  EXPECT_DOUBLE_EQ(TJons::DV(offer.At(0), "fns_AmountN"), 300);
  EXPECT_EQ(TJons::S(offer.At(1), "fns_SRID"), d2);

  const std::string fn = SaveSettlement("", 601, kCust, NewRecordID(), 2303, 400, kCash, {{d1, 300}, {d2, 100}});
  ISuperObject before = rd.ReadFnSList(fn).O("FnS");
  AuditSettlement(fn, true);
  ISuperObject after = rd.ReadFnSList(fn).O("FnS");
  ASSERT_EQ(before.Length(), 2u);
  ASSERT_EQ(after.Length(), 2u);
  for (size_t i = 0; i < 2; ++i)
    for (const char* k : {"fns_AmountP", "fns_AmountY", "fns_AmountN", "fns_AmountT"})
      EXPECT_NEAR(TJons::DV(before.At(i), k), TJons::DV(after.At(i), k), 0.000002) << i << " " << k;
  EXPECT_DOUBLE_EQ(TJons::DV(after.At(1), "fns_AmountT"), 100);
  EXPECT_DOUBLE_EQ(TJons::DV(after.At(1), "fns_AmountN"), 200);
  EXPECT_DOUBLE_EQ(Residual(d2), 100);
  // the write-off lists: only what is still open, by side, without orders
  ISuperObject ar = rd.ReadCustAR(kCust);
  ASSERT_EQ(ar.Length(), 1u);
  EXPECT_EQ(TJons::S(ar.At(0), "ID"), d2);
  EXPECT_DOUBLE_EQ(TJons::DV(ar.At(0), "MoneyN"), 100);
  EXPECT_EQ(rd.ReadCustAP(kCust).Length(), 1u);
  EXPECT_EQ(rd.ReadCustDR(kCust).Length(), 0u);
  EXPECT_EQ(OracleDiff(), "");
}

// The settled part of a document below one with nothing settled keeps its
// fraction: the first row's whole 0 sets no kind for the rows after it.
TEST_F(FundsPosting, SettledFractionsReadWholeAfterADocumentWithNothingSettled) {
  const std::string d1 = Document(202, 300, kCust);
  const std::string d2 = Document(202, 200, kCust);
  const std::string fn = SaveSettlement("", 601, kCust, NewRecordID(), 2303, 2.5, kCash, {{d2, 2.5}});
  AuditSettlement(fn, true);

  ISuperObject offer = rd.ReadSrNList(kCust, 2000);
  ASSERT_EQ(offer.Length(), 2u);
  EXPECT_EQ(TJons::S(offer.At(0), "fns_SRID"), d1);
  EXPECT_DOUBLE_EQ(TJons::DV(offer.At(0), "fns_AmountY"), 0);
  EXPECT_EQ(TJons::S(offer.At(1), "fns_SRID"), d2);
  EXPECT_DOUBLE_EQ(TJons::DV(offer.At(1), "fns_AmountY"), 2.5);
  EXPECT_DOUBLE_EQ(TJons::DV(offer.At(1), "fns_AmountN"), 197.5);
  // a second settlement over both shows the same figures of the second one
  const std::string next = SaveSettlement("", 601, kCust, NewRecordID(), 2303, 10, kBank, {{d1, 5}, {d2, 5}});
  ISuperObject fns = rd.ReadFnSList(next).O("FnS");
  ASSERT_EQ(fns.Length(), 2u);
  EXPECT_DOUBLE_EQ(TJons::DV(fns.At(1), "fns_AmountY"), 2.5);
  EXPECT_DOUBLE_EQ(TJons::DV(fns.At(1), "fns_AmountN"), 197.5);
  // the write-off list: the expenses applied to the second item after a
  // first item without any
  const std::string exp = SaveSettlement("", 601, kCust, NewRecordID(), 2202, 1.5, kCash, {{d2, 1.5}});
  AuditSettlement(exp, true);
  ISuperObject ar = rd.ReadCustAR(kCust);
  ASSERT_EQ(ar.Length(), 2u);
  EXPECT_DOUBLE_EQ(TJons::DV(ar.At(0), "ExpMoney"), 0);
  EXPECT_DOUBLE_EQ(TJons::DV(ar.At(1), "ExpMoney"), 1.5);
  EXPECT_EQ(OracleDiff(), "");
}

// Today's documents of a type for the editors' navigation: free fund
// documents only, newest change first, narrowed to the user's data scope.
TEST_F(FundsPosting, NavigationListsTodaysDocumentsWithinTheDataScope) {
  const std::string other = "B0000000000000000000000000000009";
  for (const auto& [id, name] : {std::pair{logon.UID, "测试员"}, std::pair{other, "同事"}}) {
    ISuperObject c = ISuperObject::Object();
    c.SetS("cn_ID", id);
    c.SetS("cn_Name", name);
    db->Ignore(diCust, c);
  }
  auto doc = [&](int isSR, const std::string& date) {
    ISuperObject fn = ISuperObject::Object();
    fn.SetI("fn_TypeID", 602);
    fn.SetI("fn_IsSR", isSR);
    fn.SetS("fn_Code", "SR" + std::to_string(++FSeq));
    fn.SetS("fn_Date", date);
    fn.SetS("fn_CustID", kCust);
    return sv.SaveFn(fn);
  };
  const std::string mine = doc(0, TodayText());
  const std::string theirs = doc(0, TodayText());
  doc(2, TodayText());      // the fund part of a stock document
  doc(0, "2020-01-01");     // another day
  db->ExecSql("UPDATE f_finance SET UserID = x'" + other + "', UpdateDate = '2099-01-01 00:00:00' WHERE fn_ID = x'" +
              theirs + "'");

  ISuperObject all = rd.NowInvList(602);
  ASSERT_EQ(all.Length(), 2u);
  EXPECT_EQ(TJons::S(all.At(0), "ID"), theirs);  // newest change first
  EXPECT_EQ(TJons::S(all.At(0), "Guy"), "同事");
  EXPECT_EQ(TJons::S(all.At(0), "Cust"), "华丰商行");

  TUserMain scoped;
  scoped.InitData(ParseJson("{\"User\":{\"us_CNID\":\"" + logon.UID + "\"},\"RoleG\":{\"prv_Me\":0}}"));
  UserMainDB = &scoped;
  ISuperObject own = rd.NowInvList(602);
  UserMainDB = nullptr;
  ASSERT_EQ(own.Length(), 1u);
  EXPECT_EQ(TJons::S(own.At(0), "ID"), mine);
}

}  // namespace
