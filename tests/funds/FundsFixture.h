#pragma once
// Rows the fund tests share: a customer and two money accounts, written by id
// and name into the open test database (TTestDB).

#include <initializer_list>
#include <string>
#include <utility>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uPayDBCust.h"
#include "support/FundsOracle.h"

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
  TPayDBCust fc;
  fc.ToFc(type, 1, 1, cust, id, date, amount);
  fc.UpdateRP(cust);
}

// The cash and bank accounts.
inline void PutAccounts() { PutNamed(diFnAcc, "fa_ID", "fa_Name", {{kCash, "现金"}, {kBank, "银行"}}); }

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
