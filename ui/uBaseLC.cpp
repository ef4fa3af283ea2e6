/*
 * Loads the catalogue row of a type group and serves its settings by property index. The
 * constructor parses four JSON columns and stops on the first that is not of the expected kind, so
 * a finished object has its column heads, buttons and query conditions in place. BoolProp and
 * StrProp turn an index into a key through the constant tables, whose order must therefore match
 * the index constants. InstallGroupMaker lets TListRouteBase create these objects.
 */
#include "ui/uBaseLC.h"

#include <array>
#include <memory>
#include <stdexcept>

#include "core/uFunction.h"
#include "shell/uCostCols.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"

namespace {

// Member of reg_QryCon behind each Boolean property, by index.
constexpr std::array<const char*, 30> kBoolKeys = {
    "IsCust",     "IsCustT",   "IsDate",   "IsDateT",    "IsDepot",  "IsDepotT",  "IsPay",      "IsCmType",
    "IsGuy",      "PaySK",     "IsAcc",    "IsExp",      "IsWrOf",   "CrmLevel",  "Input",      "DateOpt",
    "IsProType",  "IsProState", "IsArrival", "IsDeliver", "IsOneDate", "IsNoSort", "IsOtherPay", "IsSelBox",
    "IsBrand",    "IsDIM",     "IsTag",    "IsCustType", "IsSuppType", "IsCrmSource"};

// Member of reg_QryCon (or, with a leading '@', column of the row) behind
// each text property, by index; index 50 is handled apart.
constexpr std::array<const char*, 26> kStrKeys = {
    "@reg_Name", "CustCpt",  "CustTyp",  "CustTip", "CustTCpt",  "CustTTyp",    "CustTTip",   "DateC",    "DateF",
    "DateTC",    "DateTF",   "DepotC",   "DepotF",  "DepotTC",   "DepotTF",     "PayP",       "InvP",     "@reg_ReList",
    "@reg_QryClass", "GuyF", "InputCpt", "InputFld", "@reg_QryFun", "SelBoxCpt", "SelBoxList", "GuyC"};

// The column's text parsed as the kind wanted; stops with "<column>无效".
ISuperObject ParseColumn(const ISuperObject& row, const char* column, bool wantObject) {
  // Empty text becomes a null value, which is neither object nor array, so a missing or blank
  // column stops just like a malformed one.
  const std::string text = Trim(TJons::S(row, column));
  ISuperObject v = text.empty() ? ISuperObject() : ISuperObject::Parse(text);
  if (wantObject ? !v.IsObject() : !v.IsArray()) throw std::runtime_error(std::string(column) + "无效");
  return v;
}

int IntOr0(std::string_view s) {
  int64_t v = 0;
  return TryStrToInt64(s, v) ? static_cast<int>(v) : 0;
}

}  // namespace

void TBaseLC::InstallGroupMaker() {
  TListRouteBase::SetGroupMaker([](int zTypeGID) { return std::make_unique<TBaseLC>(zTypeGID); });
}

TBaseLC::TBaseLC(int pTypeGID) : qTypeGID(pTypeGID) {
  qTypeGData = RecCatalog ? RecCatalog->GetRecGRow(pTypeGID) : ISuperObject();
  // The empty object only keeps the column reads uniform: for a group without a row the next line
  // still stops, with "reg_ColHead无效".
  if (!qTypeGData.IsObject()) qTypeGData = ISuperObject::Object();
  qColHead = ParseColumn(qTypeGData, "reg_ColHead", true);
  // the columns valued at cost only for a group that may see cost prices
  if (UserMain) qColHead = ColHeadShown(qColHead, pTypeGID, UserMain->Role());
  qMiBtn = ParseColumn(qTypeGData, "reg_MiBtn", false);
  qQryCon = ParseColumn(qTypeGData, "reg_QryCon", true);
  qTlBtn = ParseColumn(qTypeGData, "reg_TlBtn", false);
}

bool TBaseLC::BoolProp(int Index) const {
  if (Index < 0 || Index >= static_cast<int>(kBoolKeys.size())) return false;
  const bool on = TJons::BV(qQryCon, kBoolKeys[Index]);
  // The switch in the row is not enough here: B_IsPro must hold too, and without UserMain the
  // answer is false.
  if (Index == bpIsProType) return on && UserMain && UserMain->B_IsPro();
  return on;
}

// True for the members of reg_QryCon that the property readers use. CustType is named apart
// because IntProp reads it outside the tables; entries with '@' are passed over as columns of the
// row, so "reg_Name" gives false.
bool TBaseLC::KnowsQryConKey(const std::string& zKey) {
  if (zKey == "CustType") return true;
  for (const char* k : kBoolKeys)
    if (zKey == k) return true;
  for (const char* k : kStrKeys)
    if (k[0] != '@' && zKey == k) return true;
  return false;
}

std::string TBaseLC::StrProp(int Index) const {
  // Tested before the range check, which would otherwise answer "" for an index beyond the table.
  if (Index == spPrintFileName) return TJons::S(qTypeGData, "rp_RprFile");
  if (Index < 0 || Index >= static_cast<int>(kStrKeys.size())) return "";
  const char* key = kStrKeys[Index];
  // Index 1 reads CustCpt from reg_QryCon; index 17 holds "@reg_ReList", and key + 1 drops the '@'
  // to read column reg_ReList of the row.
  return key[0] == '@' ? TJons::S(qTypeGData, key + 1) : TJons::S(qQryCon, key);
}

int TBaseLC::IntProp(int Index) const {
  switch (Index) {
    case ipSbjJS: return static_cast<int>(TJons::IV(qTypeGData, "re_FnTypeID"));
    case ipInvReID:
    case ipInvRefID: {
      // One column holds both numbers: "12,34" gives 12 for ipInvReID and 34 for ipInvRefID, while
      // "12" alone gives 12 and 0. A part that is not a number counts as 0.
      const std::string exc = TJons::S(qTypeGData, "reg_ExcReID");
      const size_t comma = exc.find(',');
      if (Index == ipInvReID) return IntOr0(comma == std::string::npos ? exc : exc.substr(0, comma));
      return comma == std::string::npos ? 0 : IntOr0(exc.substr(comma + 1));
    }
    case ipCustType: return static_cast<int>(TJons::IV(qQryCon, "CustType"));
    default: return 0;
  }
}
