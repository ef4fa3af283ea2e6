#pragma once
// Rows the fund tests share: a customer and two money accounts, written by id
// and name into the open test database (TTestDB).

#include <initializer_list>
#include <string>
#include <utility>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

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

}  // namespace fundsfx
