/*
 * Holds the lines of one stock document as JSON rows and does the arithmetic on them, from loading
 * through cell edits to the save request and the print copy. Loading clones rows into one array;
 * the editing methods change those rows in place, and the save and print methods hand out clones.
 * The static functions work on a single row and need no document, while other methods consult the
 * header for its type, depots and flags. GetSaveData copies the rows as they stand, so DepotToCmmt
 * and UpCmPrice must run before it if their values are to be saved.
 */
#include "stock/uInvSrE.h"

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uMoneyText.h"
#include "core/uInitDataRow.h"
#include "core/uStrFun.h"
#include "core/uTypeUnits.h"
#include "masterdata/uCustP.h"
#include "masterdata/uDepots.h"
#include "masterdata/uUintClass.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "stock/uRecTypes.h"
#include "ui/uBaseC.h"

#include <QString>
#include <cmath>

namespace {

// The id decides, not the name: a line with typed text but no commodity taken still counts as
// empty.
bool HasCmmdt(const ISuperObject& r) { return !TJons::S(r, col::sre_CmID).empty(); }

// The number of a cell's text: grouping commas dropped, 0 for no number.
double CellNumber(const std::string& zText) {
  bool ok = false;
  const double v = QString::fromStdString(zText).trimmed().remove(',').toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0;
}

// Members of a line that belong to its stored row only.
void DropStoredKeys(const ISuperObject& r) {
  // The time key is removed as a member, since an emptied one would still be there for the save to
  // see. sre_ID is left alone; both callers clear it themselves.
  r.Delete(col::sre_Time);
  r.SetS(col::sre_SREID, "");
}

// The first n characters (code points) of a UTF-8 text.
std::string Utf8Left(const std::string& s, int64_t n) {
  // Stepping by code point keeps the cut from falling inside a multi-byte character. A text
  // shorter than n comes back whole.
  std::size_t pos = 0;
  for (int64_t i = 0; i < n && pos < s.size(); ++i) Utf8Next(s, pos);
  return s.substr(0, pos);
}

}  // namespace

// The variable must outlive this object, because Header() reads through it at each call. A null
// pointer, or a null in the variable, means no header, and the methods then work without its
// values.
TInvSrE::TInvSrE(PInvSR pSrObj) : qSRE(ISuperObject::Array()), FPrintData(ISuperObject::Array()), qSrObj(pSrObj) {}

bool TInvSrE::TypeIsIMEI() const {
  TInvSR* h = Header();
  return h && h->FRe() && h->FRe()->IsIMEI();
}

// ---- the arithmetic of one line

std::string TInvSrE::MoneyText(const std::string& zField, double zValue) {
  // The leading :: is needed: inside the class the plain name finds this two-argument member,
  // which hides the global one-argument function.
  return zField == col::sre_Price ? ::PriceText(zValue) : ::MoneyText(zValue);
}

void TInvSrE::PriceTimesNum(const ISuperObject& zLine) {
  // the amount is kept as worked out; cells and prints show it at the book's places
  zLine.SetD(col::sre_Amount, TJons::DV(zLine, col::sre_Price) * TJons::DV(zLine, col::sre_Num));
}

bool TInvSrE::EditLine(const ISuperObject& zLine, const std::string& zField, const std::string& zText) {
  if (zLine.IsNil() || zField.empty()) return false;
  // Example: 7 units with a typed amount of 100 have the price 14.29. Without the equality test,
  // merely leaving the quantity cell would turn the amount into 100.03.
  if (zField == col::sre_Num) {
    const double v = CellNumber(zText);
    // a quantity left as it stands changes nothing: an amount typed before
    // keeps its value
    if (TFun::EqualFloat(v, TJons::DV(zLine, col::sre_Num)) == 0) return false;
    zLine.SetD(col::sre_Num, v);
    PriceTimesNum(zLine);
    return true;
  }
  // The test compares texts, not numbers. A loaded price of 3.3333333333 shows shortened, and
  // parsing the shown text back would lose the hidden digits.
  if (zField == col::sre_Price || zField == col::sre_Amount) {
    // a cell shows at most 2 decimals: leaving it as shown keeps the value
    if (zText == MoneyText(zField, TJons::DV(zLine, zField.c_str()))) return false;
    const double v = CellNumber(zText);
    if (zField == col::sre_Price) {
      zLine.SetD(col::sre_Price, v);
      PriceTimesNum(zLine);
    } else {
      const double amount = v;
      const double num = TJons::DV(zLine, col::sre_Num);
      zLine.SetD(col::sre_Amount, amount);
      // The amount is not worked out again from the rounded price, so the typed total stands.
      // Quantity 0 gives price 0 instead of a division by zero.
      zLine.SetD(col::sre_Price, TFun::EqualFloat(num, 0) == 0 ? 0 : TFun::RoundFloatEx(amount / num, 2));
    }
    return true;
  }
  // Choosing another unit stores just its text; quantity, price and amount stay. The base quantity
  // follows when UpCmPrice runs.
  if (TJons::S(zLine, zField.c_str()) == zText) return false;
  zLine.SetS(zField, zText);
  return true;
}

// The commodity column is decided by its own return; the later tests can only refuse, so a column
// they don't name is editable. The column's Edit flag is not looked at here, which is why
// EnterOrder tests it first.
bool TInvSrE::CellEditable(const ISuperObject& zLine, const std::string& zField, int64_t zTypeID,
                           bool zIsRefundLock) {
  if (zLine.IsNil()) return false;
  const bool isNew = TJons::S(zLine, col::sre_ID).empty();
  const bool fromOrder = !TJons::S(zLine, col::sre_PurEID).empty();
  const int64_t tracking = TJons::IV(zLine, col::sre_IsIMEI);
  if (zField == col::sre_CmNM)
    return isNew && !fromOrder && !zIsRefundLock && !rectype::IsCheckResult(zTypeID);
  if (zField == col::sre_Unit && tracking != imeNode && rectype::PicksTrackedStock(zTypeID)) return false;
  // a commodity's line with no unit to offer: nothing to choose there
  if (zField == col::sre_Unit && !TJons::S(zLine, col::sre_CmID).empty() && UnitChoices(zLine).empty()) return false;
  // one serial number is one unit: more serials are more lines
  if (zField == col::sre_Num && tracking == imeSN) return false;
  return true;
}

// A later source is asked only when the earlier ones gave no non-empty name, so the sources are
// not merged. A line with no list, group or unit gets an empty result, which locks the unit cell
// of a commodity's line in CellEditable.
std::vector<std::string> TInvSrE::UnitChoices(const ISuperObject& zLine) {
  std::vector<std::string> out;
  if (zLine.IsNil()) return out;
  for (const std::string& u : TFun::DelimitedToList(TJons::S(zLine, col::sre_UnitList), ','))
    if (!u.empty()) out.push_back(u);
  if (!out.empty()) return out;
  const std::string units = TJons::S(zLine, col::sre_Units);
  if (!units.empty()) {
    TUnit group;
    group.SetUnitName(units);
    for (const std::string& u : group.UnitList())
      if (!u.empty()) out.push_back(u);
  }
  if (out.empty() && !TJons::S(zLine, col::sre_Unit).empty()) out.push_back(TJons::S(zLine, col::sre_Unit));
  return out;
}

// EnterOrder walks this same list, so moving a column also moves the Enter path. The row number
// and delete columns have no field name and stay out of that path because their Edit is false.
std::vector<TLineCol> TInvSrE::GridCols(bool zPrices) {
  std::vector<TLineCol> c = {
      {"", "序", 35, taCenter, {}, false},
      {col::sre_CmNM, "商品名称", 260, taLeftJustify, {tctPrint}, true},
      {col::sre_Spec, "规格型号", 130, taCenter, {tctPrint}, false},
      {col::sre_Num, "数量", 100, taRightJustify, {tctDouble, tctPrint}, true},
      {col::sre_Unit, "单位", 60, taCenter, {tctDownList, tctPrint}, true},
  };
  if (zPrices) {
    c.push_back({col::sre_Price, "单价", 100, taRightJustify, {tctDouble, tctPrint}, true});
    c.push_back({col::sre_Amount, "金额", 100, taRightJustify, {tctDouble, tctPrint}, true});
  }
  c.push_back({col::sre_Inventory, "库存", 80, taRightJustify, {tctPrint}, false});
  c.push_back({col::sre_Node, "备注", 150, taLeftJustify, {tctAutoCol, tctPrint}, true});
  c.push_back({"", "删除", 50, taLeftJustify, {tctRemove}, false});
  c.push_back({"State", "", 0, taLeftJustify, {tctState}, false});
  c.push_back({"tp", "", 0, taLeftJustify, {}, false});
  return c;
}

// The path belongs to one line and can differ between rows: a serial line passes over the
// quantity, which CellEditable refuses.
std::vector<std::string> TInvSrE::EnterOrder(const ISuperObject& zLine, bool zPrices, int64_t zTypeID,
                                             bool zIsRefundLock) {
  std::vector<std::string> out;
  for (const TLineCol& c : GridCols(zPrices))
    if (c.Edit && CellEditable(zLine, c.Field, zTypeID, zIsRefundLock)) out.push_back(c.Field);
  return out;
}

// Looking at the first byte is enough, since the bytes of a Chinese character never equal a digit
// or a point. On a line with a commodity, "5" and ".5" give false, while "a" and "-" start a
// search.
bool TInvSrE::TypedSeeksGoods(const ISuperObject& zLine, const std::string& zText) {
  if (zLine.IsNil() || zText.empty()) return false;
  if (TJons::S(zLine, "sre_CmID").empty()) return true;
  const char c = zText.front();
  return !((c >= '0' && c <= '9') || c == '.');
}

std::string TInvSrE::UntakenGoodsTip(const ISuperObject& zLine, const std::string& zText) {
  const std::string text = Trim(zText);
  if (zLine.IsNil() || text.empty() || text == TJons::S(zLine, col::sre_CmNM)) return "";
  return "没有找到名称、编号或助记码为“" + text + "”的商品，请修改后从下拉列表中选择，或点击按钮选择商品！";
}

bool TInvSrE::IsValidRow(const ISuperObject& pRow) const { return CheckSrERow(pRow, TypeIsIMEI(), false, true); }

// Multiply a quantity by this ratio to get base units: with 12 bottles to a box, 2 boxes are 24.
double TInvSrE::LineUnitRatio(const ISuperObject& pRow) {
  const std::string units = TJons::S(pRow, col::sre_Units);
  const std::string unit = TJons::S(pRow, col::sre_Unit);
  if (units.empty() || unit.empty()) return 1;
  TUnit u;
  u.SetUnitName(units);
  return u.UnitRatio(unit);
}

// An empty array empties the document, while an empty object adds nothing.
void TInvSrE::SetSreData(const ISuperObject& pValue) {
  if (pValue.IsNil()) return;
  if (pValue.IsArray()) {
    qSRE = ISuperObject::Array();
    // Cloning keeps later cell edits out of the answer the rows came from.
    for (const ISuperObject& r : pValue) qSRE.Add(r.Clone());
  } else if (pValue.IsObject() && pValue.Count() > 0) {
    qSRE.Add(pValue.Clone());
  }
  // Amounts lead and prices follow: 10 over 4 units gives 2.5, whatever price the row brought.
  // This also runs over lines that were there before an append, so a price on a line without
  // quantity becomes 0.
  for (const ISuperObject& r : qSRE) {
    r.SetD(col::sre_Price, TFun::Divided(TJons::DV(r, col::sre_Amount), TJons::DV(r, col::sre_Num), 10));
    r.SetD(col::sre_BPrice, TFun::Divided(TJons::DV(r, col::sre_BAmount), TJons::DV(r, col::sre_BNum), 10));
    r.SetD(col::sre_CostPrice, TFun::Divided(TJons::DV(r, col::sre_CostAmount), TJons::DV(r, col::sre_CostNum), 10));
  }
  BuildPrintData();
}

void TInvSrE::Clear() { qSRE = ISuperObject::Array(); }

// Commodity, quantity, prices and depots stay. In a tracking type a tracked line then fails
// CheckCmmList until a batch or serial is picked again.
void TInvSrE::ClearID() {
  for (const ISuperObject& r : qSRE) {
    for (const char* k : {col::sre_ID, col::sre_SRID, col::sre_ShelSDate, col::sre_ShelEDate, col::sre_IMEI})
      r.SetS(k, "");
    for (const char* k : {col::sre_IsAccnt, col::sre_Auditing, col::sre_IsEnd}) r.SetI(k, 0);
    r.SetI("State", istValid);
    DropStoredKeys(r);
  }
}

// The value crosses over as text even when the source member holds a number, and lines without a
// commodity are included.
void TInvSrE::CopyColToCol(const std::string& zFromKey, const std::string& zToKey) {
  for (const ISuperObject& r : qSRE) r.SetS(zToKey, TJons::S(r, zFromKey));
}

// Pass pMess in empty: messages are appended to it and the result is read from it, so leftover
// text would make a good document fail. One faulty line is enough to fail the check, even beside
// good ones.
bool TInvSrE::CheckCmmList(std::string& pMess) const {
  const bool tracks = TypeIsIMEI();
  bool anyGood = false;
  int lineNo = 0;
  for (const ISuperObject& r : qSRE) {
    // Counted before empty lines are skipped, so the number in the message matches the row's place
    // in the list.
    ++lineNo;
    if (!HasCmmdt(r)) continue;
    std::string m;
    if (TFun::EqualFloat(TJons::DV(r, col::sre_Num), 0) <= 0) m += ",数量要＞0";
    const int64_t kind = TJons::IV(r, col::sre_IsIMEI);
    if (tracks && TJons::S(r, col::sre_IMEI).empty()) {
      if (kind == imeShel)
        m += ",需要选择批号";
      else if (kind == imeSN)
        m += ",需要选择序列号";
    }
    // one serial number is one unit: more units take more lines
    if (tracks && kind == imeSN && TFun::EqualFloat(TJons::DV(r, col::sre_Num), 1) != 0) m += cMsgSNOne;
    if (m.empty())
      anyGood = true;
    else
      pMess += "第" + std::to_string(lineNo) + "行" + m + "\n\r";
  }
  // With no good line the general message replaces the messages gathered per line.
  if (!anyGood) pMess = "请录入有效的商品信息！";
  return Trim(pMess).empty();
}

// With cIsToArr false the document is unchanged and the caller just gets the row. Header values
// are taken at this moment; Depot and DepotToCmmt skip lines without a commodity, so an empty line
// keeps the depots it was made with.
ISuperObject TInvSrE::AddNullCmmRow(bool cIsToArr) {
  ISuperObject r;
  NewRowSRE(r);
  if (TInvSR* h = Header()) {
    r.SetS(col::sre_SRID, h->AID());
    r.SetI(col::sre_TypeID, h->SRTypeID());
    r.SetS(col::sre_DepotID, h->DepotID());
    r.SetS(col::sre_Depot, h->DepotNM());
    r.SetS(col::sre_DepotToID, h->DepotToID());
    r.SetS(col::sre_DepotTo, h->DepotToNM());
  }
  if (cIsToArr) qSRE.Add(r);
  return r;
}

// Lines after the removed one move up, so row indexes held by a caller must be read again. An
// index out of range does nothing.
void TInvSrE::DelCmmRow(int RowIdx) {
  if (RowIdx >= 0 && RowIdx < CountAll()) qSRE.RemoveAt(static_cast<size_t>(RowIdx));
}

bool TInvSrE::IsLastRowEmpty() const {
  if (qSRE.Length() == 0) return true;
  return !HasCmmdt(qSRE.At(qSRE.Length() - 1));
}

// Hands out the row itself, not a copy; EditShel and EditSN change the document through it. An
// index out of range gives a nil object, which callers must test for.
ISuperObject TInvSrE::GetCmmdtItem(int pIndex) const {
  if (pIndex < 0 || pIndex >= CountAll()) return ISuperObject();
  return qSRE.At(static_cast<size_t>(pIndex));
}

// The commas count towards the 10 characters, and n counts lines, not distinct commodities.
// Example: 苹果汁 and 面包 make 7 characters and give "苹果汁,面包,..2笔"; without a commodity the result is
// "..0笔".
std::string TInvSrE::GetCmBrief() const {
  std::string names;
  int n = 0;
  for (const ISuperObject& r : qSRE)
    if (HasCmmdt(r)) {
      names += TJons::S(r, col::sre_CmNM) + ",";
      ++n;
    }
  if (Utf8Length(names) <= 10) return names + ".." + std::to_string(n) + "笔";
  return Utf8Left(names, 10) + ".." + std::to_string(n) + "种";
}

ISuperObject TInvSrE::GetSaveData(const std::string& zSRID) const {
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& r : qSRE) {
    ISuperObject c = r.Clone();
    // Lines that fail the test still go into the result, but get no document id or new id. A new
    // id is written to the copy, so the editor's own line stays without one.
    if (IsValidRow(c)) {
      c.SetS(col::sre_SRID, zSRID);
      ChkRowID(c, col::sre_ID);
    }
    // Removed from the copy only: Depot and GetInvCostPrice still read "InvData" from the live
    // rows.
    c.Delete("PriData");
    c.Delete("InvData");
    out.Add(c);
  }
  return out;
}

// The stock price is per base unit, so it is scaled up before rounding: 1.234 at 12 to the box
// gives 14.81. Rounding first would give 14.76.
double TInvSrE::GetInvCostPrice(const ISuperObject& zSreRow) const {
  const double base = GetInvPrice(zSreRow.O("InvData"), TJons::S(zSreRow, col::sre_DepotID));
  return TFun::RoundFloatEx(base * LineUnitRatio(zSreRow), 2);
}

void TInvSrE::Depot(const std::string& zDepotID, const std::string& zDepotNm, bool aIsTo, bool aIsCostAmount) {
  for (const ISuperObject& r : qSRE) {
    if (!HasCmmdt(r)) continue;
    // The shown stock and the cost belong to the source depot, so a change of target depot leaves
    // them alone.
    if (aIsTo) {
      r.SetS(col::sre_DepotToID, zDepotID);
      r.SetS(col::sre_DepotTo, zDepotNm);
      continue;
    }
    // The depot id must be set before the cost is worked out, because GetInvCostPrice reads it
    // from the row.
    r.SetS(col::sre_DepotID, zDepotID);
    r.SetS(col::sre_Depot, zDepotNm);
    r.SetS(col::sre_Inventory, GetInvNum(r.O("InvData"), zDepotID) + TJons::S(r, col::sre_BUnit));
    if (aIsCostAmount) {
      const double price = GetInvCostPrice(r);
      r.SetD(col::sre_InvPrice, price);
      r.SetD(col::sre_InvAmount, TJons::DV(r, col::sre_Num) * price);
    }
  }
}

// Depots set on single lines, by EditSN for example, are overwritten. Names are not touched here,
// in contrast to Depot.
void TInvSrE::DepotToCmmt(const std::string& zDepotID, const std::string& zDepotToID) {
  TInvSR* h = Header();
  const std::string from = !zDepotID.empty() ? zDepotID : (h ? h->DepotID() : std::string());
  const std::string to = !zDepotToID.empty() ? zDepotToID : (h ? h->DepotToID() : std::string());
  for (const ISuperObject& r : qSRE) {
    if (!HasCmmdt(r)) continue;
    r.SetS(col::sre_DepotID, from);
    r.SetS(col::sre_DepotToID, to);
  }
  if (h && h->IsCheckDepotPost && Depots) {
    Depots->CheckInputPosSrE(from, qSRE);
    Depots->CheckInputPosSrE(to, qSRE);
  }
}

// Each line's own sre_TypeID decides about its cost, so SetTypeID must come first when the type
// changes. Line types matched by neither cost branch keep the cost amount they had.
void TInvSrE::UpCmPrice() {
  TInvSR* h = Header();
  const bool headValued = h && h->IsValued();
  for (const ISuperObject& r : qSRE) {
    if (!HasCmmdt(r)) continue;
    const double num = TJons::DV(r, col::sre_Num);
    // Converting the unit changes the quantity and not the money: 2 boxes of 12 for 60 become 24
    // base units for the same 60.
    const double base = TJons::S(r, col::sre_Units).empty() ? num : num * LineUnitRatio(r);
    const int64_t type = TJons::IV(r, col::sre_TypeID);
    const bool isCost = TRecNo::GetIsCost(type);
    if (isCost)
      r.SetD(col::sre_CostAmount, TJons::DV(r, col::sre_Amount));
    else if (type == 154)
      r.SetD(col::sre_CostAmount, 0);
    r.SetD(col::sre_CostNum, base);
    r.SetD(col::sre_BNum, base);
    r.SetD(col::sre_BAmount, TJons::DV(r, col::sre_Amount));
    r.SetI(col::sre_IsValued, headValued || isCost ? 1 : 0);
  }
}

void TInvSrE::EditShel(int zDataIdx, const ISuperObject& pValue) {
  ISuperObject r = GetCmmdtItem(zDataIdx);
  if (r.IsNil() || !pValue.IsObject()) return;
  // Both values must be read before the batch's members overwrite the line. Example: 10 units for
  // 25 with 4 taken from the batch gives 25 × 4 / 10 = 10.
  const double amount = TJons::DV(r, col::sre_Amount);
  const double num = TJons::DV(r, col::sre_Num);
  for (const auto& [k, v] : pValue.Members()) r.SetO(k, v.Clone());
  // the batch's share of the amount in proportion to its quantity, not by a
  // price cut at ten places (1.00 over 3 units stays 1.00)
  r.SetD(col::sre_Amount, TFun::Divided(amount * TJons::DV(r, col::sre_Num), num, 10));
}

// The chosen line takes the first serial and the others become clones at the end of the list, so
// row indexes before them stay valid. A list of blanks leaves the line as it was.
void TInvSrE::EditSN(int zDataIdx, const std::string& zList, double zPrice, const std::string& zDepotID) {
  ISuperObject r = GetCmmdtItem(zDataIdx);
  if (r.IsNil()) return;
  std::vector<std::string> serials;
  for (const std::string& s : TFun::StrToList(zList, ','))
    if (!Trim(s).empty()) serials.push_back(Trim(s));
  if (serials.empty()) return;
  r.SetS(col::sre_IMEI, serials[0]);
  r.SetD(col::sre_Num, 1);
  r.SetD(col::sre_Price, zPrice);
  r.SetD(col::sre_Amount, zPrice);
  r.SetS(col::sre_DepotID, zDepotID);
  r.SetS(col::sre_Depot, Depots ? Depots->GetIDToName(zDepotID) : std::string());
  const std::string cm = TJons::S(r, col::sre_CmID);
  for (size_t i = 1; i < serials.size(); ++i) {
    // Clones already added are searched too, so a serial repeated in the list yields one line:
    // "A1,A2,A2" adds a single line for A2.
    bool known = false;
    for (const ISuperObject& o : qSRE)
      if (TJons::S(o, col::sre_CmID) == cm && TJons::S(o, col::sre_IMEI) == serials[i]) known = true;
    if (known) continue;
    // Cloned after the first line was filled, so quantity 1, price, amount and depot carry over.
    // The id is emptied because two lines must not share one; GetSaveData then gives the clone its
    // own.
    ISuperObject c = r.Clone();
    c.SetS(col::sre_IMEI, serials[i]);
    c.SetS(col::sre_ID, "");
    // a new line of the document: no stored key
    DropStoredKeys(c);
    qSRE.Add(c);
  }
}

// Changes the lines alone; the header's type has to be set separately.
void TInvSrE::SetTypeID(int v) {
  for (const ISuperObject& r : qSRE) r.SetI(col::sre_TypeID, v);
}

void TInvSrE::SetAudt(bool v) {
  for (const ISuperObject& r : qSRE) r.SetI(col::sre_Auditing, v ? 1 : 0);
}

// Leaves out empty and invalid lines, so it can't serve as a bound for row indexes; CountAll does
// that.
int TInvSrE::Count() const {
  int n = 0;
  for (const ISuperObject& r : qSRE)
    if (IsValidRow(r)) ++n;
  return n;
}

// The amount of a line that fails the test is left out, even though its cell may show one.
double TInvSrE::Sum() const {
  double s = 0;
  for (const ISuperObject& r : qSRE)
    if (IsValidRow(r)) s += TJons::DV(r, col::sre_Amount);
  return s;
}

// Asks the lines and not the record type, so it can be true in a type that does not track.
bool TInvSrE::IsIMEI() const {
  for (const ISuperObject& r : qSRE)
    if (TJons::IV(r, col::sre_IsIMEI) != 0) return true;
  return false;
}

void TInvSrE::BuildPrintData() {
  FPrintData = ISuperObject::Array();
  for (const ISuperObject& r : qSRE) {
    // A line without an id is not stored yet and stays off the print.
    if (TJons::S(r, col::sre_ID).empty()) continue;
    // The prefix goes into a clone; in the live row it would be saved with the remark and added
    // again at the next build. Example: batch B01 with the remark 易碎 prints as "[B01]易碎".
    ISuperObject c = r.Clone();
    const std::string imei = TJons::S(c, col::sre_IMEI);
    if (!imei.empty()) c.SetS(col::sre_Node, "[" + imei + "]" + TJons::S(c, col::sre_Node));
    FPrintData.Add(c);
  }
}

// Rebuilt at each call, so that edits made since loading reach the print.
ISuperObject TInvSrE::PrintData() {
  BuildPrintData();
  return FPrintData;
}
