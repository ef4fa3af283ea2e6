#pragma once
// Rows the fund tests share: a customer and two money accounts, written by id
// and name into the open test database (TTestDB); audited documents with
// their open items; the book of a signed-on user whose open period starts on
// the first of last month.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/uFunction.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "funds/uPayDBCust.h"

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
  TPayDBCust fc;
  fc.ToFc(type, 1, 1, cust, id, TodayText(), amount);
  fc.UpdateRP(cust);
  return id;
}

// The first day of the open period (the first of last month), the period
// of a day (yyyymm), and a day in the closed month before the open period.
inline TDateTime OpenFrom() {
  int y, m, d;
  DecodeDate(Today(), y, m, d);
  return m == 1 ? EncodeDate(y - 1, 12, 1) : EncodeDate(y, m - 1, 1);
}
inline int64_t PeriodOf(TDateTime day) {
  int y, m, d;
  DecodeDate(day, y, m, d);
  return y * 100LL + m;
}
inline std::string ClosedDay() { return TFun::DateToStrA(OpenFrom() - 10); }

// The logon reply of that book for TUserMain::InitData: audited by hand or
// not, the user zUserID with or without the audit right.
inline ISuperObject BookReply(bool zByHand, const std::string& zUserID, bool zNoAuditRight = false) {
  ISuperObject reply = ISuperObject::Object();
  ISuperObject ab = ISuperObject::Object();
  ab.SetI("ab_ID", 1);
  ab.SetI("ab_PerNow", PeriodOf(OpenFrom()));
  ab.SetI("ab_IsAdu", zByHand ? 1 : 0);
  reply.SetO("AccBook", ab);
  ISuperObject user = ISuperObject::Object();
  user.SetS("us_CNID", zUserID);
  user.SetI("au_IsNotAdu", zNoAuditRight ? 1 : 0);
  reply.SetO("User", user);
  return reply;
}

}  // namespace fundsfx
