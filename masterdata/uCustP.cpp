/*
 * Builds display texts for commodities and partners, computes prices and stock figures from their
 * rows, and fills document lines. The longest path is SetCmmdtToSrE: it has ReadCmmdtTip fetch a
 * commodity, TipRowToCmmdtTip turns the answer into a tip with the help of the price and stock
 * functions, and the tip is copied into the line. Rows are changed through const references, so
 * the caller's own objects are written. The only state held here is the picker hook, guarded by a
 * mutex.
 */
#include "masterdata/uCustP.h"

#include <cmath>
#include <mutex>
#include <set>
#include <unordered_map>

#include "core/uColsCmmdt.h"
#include "core/uColsContact.h"
#include "core/uColsStock.h"
#include "core/uColsType.h"
#include "core/uMoneyText.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "masterdata/uUintClass.h"
#include "shell/uUserMain.h"

// ---------------------------------------------------------------------------
// names

std::string GetCmmdtNM(const ISuperObject& pRow, bool zIsSpec) {
  // A property value is shown in 「」; a row that has only a property name is marked 『混搭』 instead.
  // For example, name "T恤", value "红" and spec "XL" give "T恤「红」-XL" with zIsSpec, and "T恤「红」"
  // without it.
  std::string name = TJons::S(pRow, col::c_Name);
  const std::string prValue = TJons::S(pRow, col::c_PrValue);
  if (!prValue.empty())
    name += "「" + prValue + "」";
  else if (!TJons::S(pRow, col::c_PrName).empty())
    name += "『混搭』";
  if (zIsSpec) {
    const std::string spec = TJons::S(pRow, col::c_Spec);
    if (!spec.empty()) name += "-" + spec;
  }
  return name;
}

std::string GetCustNM(const ISuperObject& pRow) {
  if (!pRow.IsObject()) return "";
  std::string name = TJons::S(pRow, col::cn_Name);
  const std::string coName = TJons::S(pRow, col::cn_CoName);
  if (!coName.empty()) name += "-" + coName;
  return name;
}

std::string GetTypePath(const std::string& zTypeID, const ISuperObject& pTypeRows) {
  if (zTypeID.empty() || !TJons::IsArr(pTypeRows)) return "";
  ISuperObject row = TJons::GetJArrRow(col::ct_ID, zTypeID, pTypeRows);
  if (!row) return "";
  std::string path = TJons::S(row, col::ct_Name);
  // A parent chain that runs in a circle ends where it repeats.
  std::set<std::string> seen{zTypeID};
  // The path grows from the category upwards, each parent being put in front: "衬衫" under "服装"
  // becomes "服装>衬衫". The insert both records an id and ends the loop when that id was seen before.
  for (std::string parent = TJons::S(row, col::ct_PID); !parent.empty() && seen.insert(parent).second;
       parent = TJons::S(row, col::ct_PID)) {
    row = TJons::GetJArrRow(col::ct_ID, parent, pTypeRows);
    // A parent that is not among the rows ends the walk, and the part collected so far is
    // returned.
    if (!row) break;
    path = TJons::S(row, col::ct_Name) + ">" + path;
  }
  return path;
}

std::string GetUnitRCpt(const std::string& zUnits) {
  TUnit unit;
  unit.SetUnitName(zUnits);
  return unit.UnitRCaptions();
}

// Changes the rows in place and is meant to run once per read: afterwards c_Units holds captions
// instead of the unit string, and c_Name already contains the property value and spec, which a
// second call would append again.
void SetCmmdtListCols(const ISuperObject& pRows, const ISuperObject& pTypeRows) {
  if (!pRows.IsArray()) return;
  std::unordered_map<std::string, std::string> paths;
  if (pTypeRows.IsArray())
    for (const ISuperObject& type : pTypeRows) {
      const std::string id = TJons::S(type, col::ct_ID);
      // Each path is worked out once per category, so the loop over the commodities only needs a
      // lookup.
      if (!id.empty()) paths.emplace(id, GetTypePath(id, pTypeRows));
    }
  std::unordered_map<std::string, std::string> units;
  for (const ISuperObject& row : pRows) {
    const std::string unitText = TJons::S(row, col::c_Units);
    auto unit = units.find(unitText);
    // Commodities often share a unit string, so each distinct string is parsed once and its
    // caption reused.
    if (unit == units.end()) unit = units.emplace(unitText, GetUnitRCpt(unitText)).first;
    row.SetS(col::c_Units, unit->second);
    const auto path = paths.find(TJons::S(row, col::c_TypeID));
    row.SetS("c_Type", path == paths.end() ? std::string() : path->second);
    row.SetS(col::c_Name, GetCmmdtNM(row, true));
  }
}

std::string GetLogstInfo(const std::string& zAddr) {
  ISuperObject addr;
  if (!TJons::StrToJson(zAddr, addr)) return "";
  std::string info = Trim("物流信息：" + TJons::S(addr, "u"));
  // Trimming after each part removes the separator left by an empty one: with "u" as "A", no "t"
  // or "p", and "c" as "X", the result is "物流信息：A X". If all parts are empty, the label alone
  // remains.
  for (const auto& [sep, key] : {std::pair{"   ", "t"}, {"   ", "p"}, {" ", "c"}, {" ", "a"}})
    info = Trim(info + sep + TJons::S(addr, key));
  return info;
}

ISuperObject GetIvcInfoArr(const std::string& zText) {
  ISuperObject arr;
  if (TJons::StrToJsonA(zText, arr)) return arr;
  return ISuperObject::Array();
}

// Moves the selection mark "S" to the title with exactly this company name and clears it on the
// others. A title not yet in the list is appended as the selected one.
void SelIvcInfo(ISuperObject& pArr, const std::string& zCoName, const std::string& zTaxNum) {
  if (!pArr.IsArray()) pArr = ISuperObject::Array();
  bool found = false;
  for (const ISuperObject& row : pArr) {
    bool match = TJons::S(row, "CoName") == zCoName;
    row.SetI("S", match ? 1 : 0);
    // a corrected tax number is kept, an empty one leaves the stored one
    if (match && !zTaxNum.empty()) row.SetS("TaxNum", zTaxNum);
    found = found || match;
  }
  // With both texts empty and no match, nothing is added; the loop has by then cleared the old
  // selection.
  if (found || (zCoName.empty() && zTaxNum.empty())) return;
  ISuperObject title = ISuperObject::Object();
  title.SetS("CoName", zCoName);
  title.SetS("TaxNum", zTaxNum);
  title.SetI("S", 1);
  pArr.Add(title);
}

// ---------------------------------------------------------------------------
// price levels and partner texts

namespace {
constexpr int kPriceLevels = 6;
}

std::string GetPriTpCpt(int zPriTp) {
  // Levels outside 1 to 6 get a fixed caption, while levels inside take theirs from UserMain,
  // which gives an empty text as long as there is no UserMain.
  if (zPriTp < 1 || zPriTp > kPriceLevels) return "零售价";
  return UserMain ? UserMain->GetPriCpt(zPriTp) : std::string();
}

std::string GetPriTpList() {
  std::string list;
  for (int level = 1; level <= kPriceLevels; ++level) {
    if (level > 1) list += ",";
    // The result has the id=text form that IsListID and the price-type input read, with ids from 1
    // to 6.
    list += std::to_string(level) + "=" + GetPriTpCpt(level);
  }
  return list;
}

std::string GetFcStr(bool zIsSupp, bool zIsDash, double zFcAR, double zFcAP) {
  const double v = zIsSupp ? zFcAP : zFcAR;
  // a balance that rounds to nothing, of either sign
  if (TFun::RoundFloatEx(v, MoneyPlaces().Money) == 0) return zIsDash ? "--" : MoneyText(0);
  return MoneyText(v);
}

std::string GetRegionStr(const std::string& zPrv, const std::string& zCity) {
  return Trim(zCity).empty() ? zPrv : zPrv + ">" + zCity;
}

std::string GetTelStr(const std::string& zTel, const std::string& zOTel) {
  return Trim(zOTel).empty() ? zTel : zTel + "(" + zOTel + ")";
}

// ---------------------------------------------------------------------------
// the picker

namespace {
// The lock guards only the exchange and the copying of the hook, not the call to it.
std::mutex gSelectCustLock;
TSelectCustFn gSelectCust;
}  // namespace

void SetSelectCustHook(TSelectCustFn zFn) {
  std::lock_guard<std::mutex> g(gSelectCustLock);
  gSelectCust = std::move(zFn);
}

bool DoShowSelectCust(ISuperObject& pRow, TDataItemType zItemType) {
  TSelectCustFn fn;
  {
    std::lock_guard<std::mutex> g(gSelectCustLock);
    // The hook is copied under the lock and called after its release. Otherwise an open picker
    // would block SetSelectCustHook, and a hook that sets a new hook would deadlock.
    fn = gSelectCust;
  }
  return fn && fn(pRow, zItemType);
}

bool ShowSelectCust(ISuperObject& pRow, const std::string& zID, const std::string& zName,
                    TDataItemType zItemType) {
  // pRow goes in with the name and id to start from and is also what the hook receives to change.
  // Other members of an existing object stay; anything that is not an object is replaced by a new
  // one.
  if (!pRow.IsObject()) pRow = ISuperObject::Object();
  pRow.SetS("Name", zName);
  pRow.SetS("ID", zID);
  return DoShowSelectCust(pRow, zItemType);
}

// ---------------------------------------------------------------------------
// document lines

bool CheckSrERow(const ISuperObject& pRow, bool zIsIMEI, bool zIsDepot, bool zIsState) {
  // A line counts only with a commodity and a quantity above zero; one that differs from 0 by
  // rounding alone is refused. The three flags add conditions, and the IMEI one concerns only
  // lines whose sre_IsIMEI is set.
  if (TJons::S(pRow, col::sre_CmID).empty()) return false;
  if (TFun::EqualFloat(TJons::DV(pRow, col::sre_Num), 0) <= 0) return false;
  if (zIsState && TJons::IV(pRow, "State") != 1) return false;
  if (zIsIMEI && TJons::IV(pRow, col::sre_IsIMEI) > 0 && TJons::S(pRow, col::sre_IMEI).empty()) return false;
  if (zIsDepot && TJons::S(pRow, col::sre_DepotID).empty()) return false;
  return true;
}

double GetInvPrice(const ISuperObject& pInvData, const std::string& zDepotID) {
  if (!TJons::IsArr(pInvData)) return 0;
  // With a depot its own price is used. Without one the price is the average weighted by quantity:
  // 10 pieces for 100 and 30 for 180 give 280 / 40 = 7.
  if (!zDepotID.empty()) return TJons::DV(TJons::GetJArrRow(col::i_DepotID, zDepotID, pInvData), col::i_Price);
  double num = 0, amount = 0;
  for (const ISuperObject& row : pInvData) {
    num += TJons::DV(row, col::i_Num);
    amount += TJons::DV(row, col::i_Amount);
  }
  // A quantity that only differs from 0 by rounding has no price.
  if (TFun::EqualFloat(num, 0) == 0) return 0;
  return TFun::Divided(amount, num, 10);
}

// Counts what is available, the quantity less the missing part, in the given depot or over all
// depots if none is given: 10 with 3 missing gives "7".
std::string GetInvNum(const ISuperObject& pInvData, const std::string& zDepotID) {
  if (!TJons::IsArr(pInvData)) return "0";
  double num = 0;
  for (const ISuperObject& row : pInvData)
    if (zDepotID.empty() || TJons::S(row, col::i_DepotID) == zDepotID)
      num += TJons::DV(row, col::i_Num) - TJons::DV(row, col::i_Missing);
  // A rest left by floating-point sums is set to a true 0, so it cannot show up as a tiny or
  // negative figure.
  if (TFun::EqualFloat(num, 0) == 0) num = 0;
  return TFun::FloatToStrB(num, 6);
}

std::string GetInvPos(const ISuperObject& pInvData, const std::string& zDepotID) {
  // A storage position belongs to one depot, so without a depot there is none to return.
  if (zDepotID.empty() || !TJons::IsArr(pInvData)) return "";
  return TJons::S(TJons::GetJArrRow(col::i_DepotID, zDepotID, pInvData), col::i_DepotPost);
}

// ---------------------------------------------------------------------------
// commodity tip

namespace {

// The newest last-price row that holds a price for the side.
ISuperObject LastPriceRow(const ISuperObject& pPrices, const char* zKey) {
  // The first row with a positive price wins, so the rows have to arrive newest first. A row with
  // 0 for this side is passed over in favour of an older one.
  for (const ISuperObject& row : TJons::Arr(pPrices))
    if (TJons::DV(row, zKey) > 0) return row;
  return {};
}

// The cases are the level numbers of GetPriTpList. A level added there without a case here would
// be sold at c_Price.
double LevelPrice(const ISuperObject& pRow, int zPriTp) {
  switch (zPriTp) {
    case 2: return TJons::DV(pRow, col::c_PrcLOW);
    case 3: return TJons::DV(pRow, col::c_PrcWTO);
    case 4: return TJons::DV(pRow, col::c_PrcVIP);
    case 5: return TJons::DV(pRow, col::c_PrcNET);
    case 6: return TJons::DV(pRow, col::c_PrcCHAN);
    default: return TJons::DV(pRow, col::c_Price);  // 1, and levels without a price column
  }
}

// Costing method 0 is the book's default: moving weighted average (1).
int64_t CostAccID(int64_t zCmCostAccID) { return zCmCostAccID == 0 ? 1 : zCmCostAccID; }

}  // namespace

// For a sale to a known partner, the last selling price goes before the price of the partner's
// level; without a partner, level 1 applies whatever zPriTp says. A purchase uses the last cost
// whether or not a partner is given, and 0 if there is none.
double GetTipPrice(const ISuperObject& pRow, const std::string& zCustID, int zPriTp, bool zIsSell) {
  const ISuperObject prices = pRow.O("Price");
  if (zIsSell) {
    if (!zCustID.empty())
      if (ISuperObject last = LastPriceRow(prices, "pc_Sell")) return TJons::DV(last, "pc_Sell");
    return LevelPrice(pRow, zCustID.empty() ? 1 : zPriTp);
  }
  if (ISuperObject last = LastPriceRow(prices, "pc_Cost")) return TJons::DV(last, "pc_Cost");
  return 0;
}

// Holds the same members as the tip of TipRowToCmmdtTip, so SetCmmdtToSrE can copy either one. A
// member added to one belongs in the other as well.
ISuperObject NewCmmdtTip() {
  ISuperObject tip = ISuperObject::Object();
  for (const char* key : {"CmID", "CmNM", "Spec", "Unit", "UnitB", "Units", "UnitList", "IMEI", "ShelSDate",
                          "ShelEDate", "InvNum", "InvPos", "Code", "BarCode"})
    tip.SetS(key, "");
  for (const char* key : {"Price", "PriceB", "Num", "IsIMEI", "ShelDays", "CostAccID", col::c_TaxRate})
    tip.SetI(key, 0);
  tip.SetO("PriceData", ISuperObject::Array());
  tip.SetO("InvData", ISuperObject::Array());
  return tip;
}

ISuperObject TipRowToCmmdtTip(const ISuperObject& pRow, const std::string& zCustID, int zPriTp, bool zIsSell,
                              const std::string& zDepotID) {
  const std::string base = TJons::S(pRow, col::c_UnitBase);
  TUnit unit;
  // A commodity without a unit string is counted in its base unit alone.
  unit.SetUnitName(TJons::S(pRow, col::c_Units).empty() ? base : TJons::S(pRow, col::c_Units));
  std::string lineUnit = TJons::S(pRow, zIsSell ? col::c_UnitOut : col::c_UnitIn);
  // A default unit the group cannot convert would price the line at 0.
  if (lineUnit.empty() || unit.UnitRatio(lineUnit) <= 0) lineUnit = base;
  const double basePrice = GetTipPrice(pRow, zCustID, zPriTp, zIsSell);
  const ISuperObject inv = TJons::Arr(pRow.O("Inv"));

  ISuperObject tip = ISuperObject::Object();
  tip.SetS("CmID", TJons::S(pRow, col::c_ID));
  tip.SetS("CmNM", GetCmmdtNM(pRow, true));
  tip.SetS("Code", TJons::S(pRow, col::c_MCode));
  tip.SetS("BarCode", TJons::S(pRow, col::c_BarCode));
  tip.SetS("Spec", TJons::S(pRow, col::c_Spec));
  tip.SetS("Unit", lineUnit);
  tip.SetS("UnitB", base);
  tip.SetS("Units", TJons::S(pRow, col::c_Units));
  // Stored prices are per base unit. "Price" is converted to the line's unit, while "PriceB" keeps
  // the base figure for lines that are written in base units.
  tip.SetD("Price", unit.CnvBaseMoneyTo(lineUnit, basePrice));
  tip.SetD("PriceB", basePrice);
  tip.SetI("Num", 1);
  tip.SetS("UnitList", unit.UnitCaptions());
  tip.SetI("IsIMEI", TJons::IV(pRow, col::c_FineID));
  tip.SetS("IMEI", "");
  tip.SetS("ShelSDate", "");
  tip.SetS("ShelEDate", "");
  tip.SetI("ShelDays", TJons::IV(pRow, col::c_ShelDay));
  tip.SetD(col::c_TaxRate, TJons::DV(pRow, col::c_TaxRate));
  tip.SetI("CostAccID", CostAccID(TJons::IV(pRow, col::c_CostAccID)));
  // The unit is glued to the figure, giving for example "7件", so this member is display text;
  // calculations have to use "InvData".
  tip.SetS("InvNum", GetInvNum(inv, zDepotID) + base);
  tip.SetS("InvPos", GetInvPos(inv, zDepotID));
  tip.SetO("InvData", inv);
  tip.SetO("PriceData", TJons::Arr(pRow.O("Price")));
  return tip;
}

// Returns an empty handle when there is no id or no commodity, which callers test as a bool. The
// depot and price type are not part of the request; they are applied to the answer locally.
ISuperObject ReadCmmdtTip(const std::string& zCmID, const std::string& zCustID, int zPriTp, bool zIsSell,
                          const std::string& zDepotID) {
  if (Trim(zCmID).empty()) return {};
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", Trim(zCmID));
  data.SetS("CustID", zCustID);
  ISuperObject answer = DataPostEx.Exe("CmmdtDBRead", "ExReadTipRow", data);
  // a refusal (Result false) is no commodity either
  if (!answer.IsObject() || !TJons::IsValid(answer, true) || !answer.Has(col::c_ID)) return {};
  return TipRowToCmmdtTip(answer, zCustID, zPriTp, zIsSell, zDepotID);
}

// Overwrites the commodity members of a line and returns whether the commodity was found. When it
// was not, the line is still written, from the blank tip, so nothing of an earlier commodity stays
// behind.
bool SetCmmdtToSrE(const std::string& zCmID, const std::string& zDepotID, const std::string& zCustID,
                   const ISuperObject& pLine, int zPriTp, bool zIsBaseUnit, bool zIsSell) {
  ISuperObject tip = ReadCmmdtTip(zCmID, zCustID, zPriTp, zIsSell, zDepotID);
  // Found has to be noted before the blank tip takes the place of the empty handle, after which
  // both cases look alike.
  const bool found = static_cast<bool>(tip);
  if (!found) tip = NewCmmdtTip();
  if (!pLine.IsObject()) return found;

  // In the base unit the line is priced per base unit, so that price and
  // quantity stay in the same unit.
  const double price = zIsBaseUnit ? TJons::DV(tip, "PriceB") : TJons::DV(tip, "Price");
  const double num = TJons::DV(tip, "Num");
  pLine.SetS(col::sre_CmNM, TJons::S(tip, "CmNM"));
  pLine.SetS(col::sre_Spec, TJons::S(tip, "Spec"));
  pLine.SetS(col::sre_CmCode, TJons::S(tip, "Code"));
  pLine.SetS(col::sre_CmBarCode, TJons::S(tip, "BarCode"));
  pLine.SetS(col::sre_CmID, TJons::S(tip, "CmID"));
  pLine.SetS(col::sre_BUnit, TJons::S(tip, "UnitB"));
  pLine.SetS(col::sre_Unit, TJons::S(tip, zIsBaseUnit ? "UnitB" : "Unit"));
  pLine.SetS(col::sre_Units, TJons::S(tip, "Units"));
  pLine.SetS(col::sre_UnitList, TJons::S(tip, "UnitList"));
  pLine.SetD(col::sre_Price, price);
  pLine.SetD(col::sre_Num, num);
  // A found commodity starts with quantity 1, so the amount equals the price; the blank tip gives
  // 0 for all three.
  pLine.SetD(col::sre_Amount, price * num);
  pLine.SetI(col::sre_IsIMEI, TJons::IV(tip, "IsIMEI"));
  pLine.SetS(col::sre_IMEI, TJons::S(tip, "IMEI"));
  pLine.SetI(col::sre_ShelDays, TJons::IV(tip, "ShelDays"));
  pLine.SetS(col::sre_ShelSDate, TJons::S(tip, "ShelSDate"));
  pLine.SetS(col::sre_ShelEDate, TJons::S(tip, "ShelEDate"));
  pLine.SetD(col::sre_Tax, TJons::DV(tip, col::c_TaxRate));
  pLine.SetI(col::sre_CostAccID, TJons::IV(tip, "CostAccID"));
  pLine.SetS(col::sre_Inventory, TJons::S(tip, "InvNum"));
  pLine.SetS(col::sre_InvPos, TJons::S(tip, "InvPos"));
  // State 1 is the value CheckSrERow asks for under zIsState. A blank line gets it too, but is
  // still refused there for its empty sre_CmID.
  pLine.SetI("State", 1);
  // The price and stock rows travel with the line, so figures such as GetInvPrice or GetInvNum can
  // be worked out for another depot from the line's own data.
  pLine.SetO("PriData", TJons::Arr(tip.O("PriceData")));
  pLine.SetO("InvData", TJons::Arr(tip.O("InvData")));
  return found;
}
