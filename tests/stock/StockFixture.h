#pragma once
// Rows of a small stock-document fixture written into a copy of the shipped
// database (TTestDB) under the test logon (TTestLogon): depots, commodities,
// partners, the user's person row and the record types the stock tests use.

#include <string>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

namespace stockfx {

// 32 hexadecimal digits made of one repeated digit and a tail.
inline std::string Id(char c, int n) {
  std::string tail = std::to_string(n);
  return std::string(32 - tail.size(), c) + tail;
}

inline const std::string kDepotA = Id('D', 1), kDepotB = Id('D', 2);
inline const std::string kCm1 = Id('C', 1), kCm2 = Id('C', 2), kCmVar = Id('C', 3);
inline const std::string kCust = Id('A', 1), kSupp = Id('A', 2);
inline const std::string kUser = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";  // TTestLogon's user

inline void Put(TDcItem item, const std::string& json) { SQLiteDB->Ignore(item, ISuperObject::Parse(json)); }

// Record types the transfer needs besides the shipped catalogue.
inline void AddMasterRows() {
  Put(diDepot, R"({"dp_ID":")" + kDepotA + R"(","dp_Name":"主仓","dp_Tel":"0571-1","dp_Add":"一号路"})");
  Put(diDepot, R"({"dp_ID":")" + kDepotB + R"(","dp_Name":"分仓"})");
  Put(diCmmdt, R"({"c_ID":")" + kCm1 + R"(","c_Name":"螺丝","c_Spec":"M3","c_UnitBase":"个","c_IsMain":1})");
  Put(diCmmdt, R"({"c_ID":")" + kCm2 + R"(","c_Name":"螺母","c_Spec":"","c_UnitBase":"只","c_IsMain":1})");
  Put(diCmmdt, R"({"c_ID":")" + kCmVar + R"(","c_PID":")" + kCm1 +
                   R"(","c_Name":"螺丝","c_PrValue":"红色","c_Spec":"M4","c_UnitBase":"个","c_IsMain":0})");
  Put(diCust, R"({"cn_ID":")" + kCust + R"(","cn_Name":"张三","cn_CoName":"三友商行","cn_IsCust":1})");
  Put(diCust, R"({"cn_ID":")" + kSupp + R"(","cn_Name":"李四","cn_CoName":"","cn_IsSupp":1})");
  Put(diCust, R"({"cn_ID":")" + kUser + R"(","cn_Name":"测试员","cn_IsUser":1})");
}

}  // namespace stockfx
