/*
 * Collects the distinct partners that report rows name, then loads them in batches. Callers first
 * pass ids to Note and may keep the pointers; Read then assigns into those same map entries, so
 * the pointers see the values. An entry noted after Read stays empty until Read runs again.
 */
#include "reports/uReportPartners.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/uColsContact.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCustP.h"

namespace {

// Whether zID is an id as a row reads a stored one (hexadecimal digits, two a byte).
bool IsHexID(std::string_view zID) {
  // Two digits make a byte: "0A1F" passes, "0A1" and an empty text do not.
  if (zID.empty() || zID.size() % 2 != 0) return false;
  return std::all_of(zID.begin(), zID.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

TReportPartner* TReportPartners::Note(std::string_view zID) {
  auto it = FByID.find(zID);
  if (it == FByID.end()) {
    if (!IsHexID(zID)) return nullptr;
    it = FByID.emplace(std::string(zID), TReportPartner{}).first;
  }
  return &it->second;
}

void TReportPartners::Read() {
  constexpr size_t cLot = 200;  // bound values of one statement, well below the engine's 999
  std::vector<std::string> ids;
  ids.reserve(FByID.size());
  for (const auto& [id, partner] : FByID) ids.push_back(id);
  ForIdLots(ids, cLot, [&](const std::string& marks, TSqlArgs& args) {
    const ISuperObject rows = SQLiteDB->Query(
        "SELECT HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName AS cn_CoName, CU.cn_Name AS cn_Name, CT.ct_Name AS 类别 FROM " +
            TSqlMerge::T(diCust) + " AS CU LEFT JOIN " + TSqlMerge::T(diType) +
            " AS CT ON CT.ct_ID = CU.cn_TypeID WHERE CU.cn_ID IN (" + marks + ")",
        args);
    for (const ISuperObject& r : rows) {
      // HEX writes capitals and the map compares exactly, so an id must be noted in capitals to be
      // filled.
      const auto it = FByID.find(r.S(col::cn_ID));
      if (it != FByID.end())
        it->second = {r.O(col::cn_ID), r.O(col::cn_Name), r.O(col::cn_CoName), r.O("类别"),
                      ISuperObject::String(GetCustNM(r))};
    }
  });
}
