#pragma once
// Rows the fund tests share: a customer and two money accounts, written by id
// and name into the open test database (TTestDB); audited documents with
// their open items; the book of a signed-on user whose open period starts on
// the first of last month.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "funds/uPayDBCust.h"
#include "funds/uSaveDB_Fn.h"
#include "support/FundsOracle.h"
#include "support/OpenBook.h"

namespace fundsfx {

inline const std::string kCust = "C0000000000000000000000000000001";
inline const std::string kCash = "A0000000000000000000000000000001";
inline const std::string kBank = "A0000000000000000000000000000002";

// One row per (id, name) into item, in its id and name columns.
inline void PutNamed(TDcItem item, const char* idCol, const char* nameCol,
                     std::initializer_list<std::pair<std::string, const char*>> rows) {
  for (const auto& [id, name] : rows) {
    ISuperObject r = ISuperObject::Object();
    r.SetS(idCol, id);
    r.SetS(nameCol, name);
    SQLiteDB->Ignore(item, r);
  }
}

// An audited stock document that creates a claim (its open item and the
// partner's balances), posted as the stock save posts it.
inline void PutClaim(const std::string& id, int type, double amount, const std::string& cust,
                     const std::string& date) {
  ISuperObject sr = ISuperObject::Object();
  sr.SetS("sr_ID", id);
  sr.SetI("sr_TypeID", type);
  sr.SetS("sr_CustID", cust);
  sr.SetS("sr_Code", "D" + id.substr(id.size() - 4));
  sr.SetS("sr_Date", date);
  sr.SetD("sr_SumMoney", amount);
  sr.SetI("sr_Auditing", 1);
  sr.SetI("State", 1);
  SQLiteDB->Ignore(diSR, sr);
  RunInTransaction([&] {  // as the stock save posts it
    TPayDBCust fc;
    fc.ToFc(type, 1, 1, cust, id, date, amount);
    fc.UpdateRP(cust);
  });
}

// An audited advance (504 paid, 604 received) of one entry on zAcc, written
// as its route writes it; its open item is keyed by fn_SRID, which is zID.
inline void PutAdvance(const std::string& zID, int zType, double zAmount, const std::string& zCust,
                       const std::string& zDate, const std::string& zCode, const std::string& zAcc,
                       const std::string& zGuy) {
  ISuperObject fn = ISuperObject::Object();
  fn.SetS("fn_ID", zID);
  fn.SetS("fn_SRID", zID);
  fn.SetI("fn_TypeID", zType);
  fn.SetS("fn_Code", zCode);
  fn.SetS("fn_CustID", zCust);
  fn.SetS("fn_GuyID", zGuy);
  fn.SetS("fn_Date", zDate);
  fn.SetI("State", 1);
  ISuperObject fne = ISuperObject::Array();
  ISuperObject e = ISuperObject::Object();
  e.SetI("fne_SbjCode", zType == 504 ? 1301 : 2301);
  e.SetD("fne_Money", zAmount);
  e.SetS("fne_FnAccID", zAcc);
  e.SetI("State", 1);
  fne.Add(e);
  TTransaction tx;
  TSaveDBFn sv;
  TPayDBCust fc;
  sv.SaveFn(fn);
  sv.SaveFnE(fne, zID, zType);
  fc.FneToFc(zID);
  sv.AuditFn(zID, true);
  fc.AuditFc(zID, true);
  fc.UpdateRP(zCust);
  tx.Commit();
}

// The cash and bank accounts.
inline void PutAccounts() { PutNamed(diFnAcc, "fa_ID", "fa_Name", {{kCash, "现金"}, {kBank, "银行"}}); }

// An audited stock document of today with its open item and its partner's
// balances, as the stock save leaves them; id "D" + seq in 32 digits, code
// "D" + seq.
inline std::string AuditedDocument(int seq, int type, double amount, const std::string& cust) {
  char id[33];
  std::snprintf(id, sizeof id, "D%031d", seq);
  ISuperObject sr = ISuperObject::Object();
  sr.SetS("sr_ID", id);
  sr.SetI("sr_TypeID", type);
  sr.SetS("sr_CustID", cust);
  sr.SetS("sr_Code", "D" + std::to_string(seq));
  sr.SetS("sr_Date", TodayText());
  sr.SetD("sr_SumMoney", amount);
  sr.SetI("sr_Auditing", 1);
  sr.SetI("State", 1);
  SQLiteDB->Ignore(diSR, sr);
  RunInTransaction([&] {  // as the stock save posts it
    TPayDBCust fc;
    fc.ToFc(type, 1, 1, cust, id, TodayText(), amount);
    fc.UpdateRP(cust);
  });
  return id;
}

// A day in the closed month before the open period of the book the fund
// tests sign on with.
inline std::string ClosedDay() { return TFun::DateToStrA(openbook::OpenFrom() - 10); }

// The logon reply of that book for TUserMain::InitData: audited by hand or
// not, the user zUserID with or without the audit right.
inline ISuperObject BookReply(bool zByHand, const std::string& zUserID, bool zNoAuditRight = false) {
  ISuperObject reply = ISuperObject::Object();
  ISuperObject ab = ISuperObject::Object();
  ab.SetI("ab_ID", 1);
  ab.SetI("ab_PerNow", openbook::PeriodOf(openbook::OpenFrom()));
  ab.SetI("ab_IsAdu", zByHand ? 1 : 0);
  reply.SetO("AccBook", ab);
  ISuperObject user = ISuperObject::Object();
  user.SetS("us_CNID", zUserID);
  user.SetI("au_IsNotAdu", zNoAuditRight ? 1 : 0);
  reply.SetO("User", user);
  return reply;
}

// Where the stored fund figures differ from those of the base rows, one
// difference a line; empty when they agree.
inline std::string OracleDiff() {
  TFundsOracle o(*SQLiteDB);
  return TFundsOracle::Diff(o.Expected(), o.Stored());
}

// The residual of an open item, and a partner's receivable and payable.
inline double Residual(const std::string& id) {
  return SQLiteDB->GetValueD(diFnC, "fc_ID = " + TSqlMerge::X(id), "fc_RsdAmount");
}
inline double AR(const std::string& cust) {
  return SQLiteDB->GetValueD(diCust, "cn_ID = " + TSqlMerge::X(cust), "cn_FcAR");
}
inline double AP(const std::string& cust) {
  return SQLiteDB->GetValueD(diCust, "cn_ID = " + TSqlMerge::X(cust), "cn_FcAP");
}

}  // namespace fundsfx
