#pragma once
// Rows of a small stock-document fixture written into a copy of the shipped
// database (TTestDB) under the test logon (TTestLogon): depots, commodities,
// partners, the user's person row and the record types the stock tests use.

#include <cmath>
#include <string>

#include "core/uFunction.h"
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

// Every posted sales return made from no sale whose cost is not what the
// stored books give by the rule, one per line of text: its quantity × the
// unit cost (link amount over link quantity, 10 decimals) of the earliest
// linked line of its goods and depot before it, else of the latest one after
// it, else 0. A return whose line takes its cost only from the return itself
// meets the rule with any cost, as the costing leaves it.
inline std::string SourcelessDiff(double tol = 1e-4) {
  std::string out;
  const std::string t = TSqlMerge::T(diSRE), v = TSqlMerge::T(diInvo);
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(sre_ID) AS ID, HEX(sre_CmID) AS C, HEX(sre_DepotID) AS D, sre_Time AS T, sre_CostNum AS N,"
           " sre_CostAmount AS A FROM " + t + " WHERE sre_TypeID IN (222, 223) AND LENGTH(IFNULL(sre_SREID, '')) = 0"
           " AND State = 1 AND sre_Auditing = 1")) {
    double unit = 0;
    for (const char* side : {"< ? ORDER BY l.sre_Time, l.rowid, l.sre_ID", "> ? ORDER BY l.sre_Time DESC,"
                                                                              " l.rowid DESC, l.sre_ID DESC"}) {
      ISuperObject f = SQLiteDB->Query("SELECT v.CostNum AS N, v.CostAmount AS A FROM " + t + " AS l INNER JOIN " + v +
                                           " AS v ON v.ID = l.sre_ID WHERE l.sre_CmID = ? AND l.sre_DepotID = ?"
                                           " AND l.State = 1 AND l.sre_Time " + side + " LIMIT 1",
                                       {TSqlArg::Id(r.S("C")), TSqlArg::Id(r.S("D")), r.I("T")});
      if (f.Length() == 0) continue;
      unit = TFun::Divided(f.At(0).D("A"), f.At(0).D("N"), 10);
      break;
    }
    const double want = r.D("N") * unit;
    if (std::fabs(want - r.D("A")) > tol)
      out += "return " + r.S("ID") + ": " + std::to_string(r.D("A")) + ", want " + std::to_string(want) + "\n";
  }
  return out;
}

}  // namespace stockfx
