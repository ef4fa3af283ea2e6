/*
 * Renders one row of a document list as an HTML page. RowPage checks the record group, then
 * ToHTMLString loads the record type's row and its parsed re_Items into FTypeID, FTypeData and
 * FTypeCfgData. The block builders read these fields, so they have to run after that step. The
 * settlement and line blocks parse their own list text from the row and drop out by returning an
 * empty THtml.
 */
#include "stock/uInvToHTML.h"

#include <vector>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "stock/uRecTypes.h"

namespace {

// Subject codes of a document's fund entries, after the side's base.
constexpr int64_t kSbjDisc = 101, kSbjExp = 201, kSbjPaid = 301, kSbjDeposit = 302, kSbjAdvance = 304;

// A list text of comma-separated JSON objects as an array; null when it is
// empty or does not parse.
ISuperObject ListArray(const std::string& zText) {
  // The stored text has no brackets of its own: {"a":1},{"a":2} becomes an array of two once they
  // are put around it.
  ISuperObject arr;
  if (zText.empty() || !TJons::StrToJsonA("[" + zText + "]", arr) || !arr.IsArray()) return ISuperObject();
  return arr;
}

std::string Yuan(double zMoney) { return MoneyText(zMoney) + "元"; }
std::string YuanPadded(double zMoney) { return TFun::FloatToStrKG(zMoney, 9, MoneyPlaces().Money) + "元"; }

double SumOf(const ISuperObject& zEntries, int64_t zCode) {
  double sum = 0;
  // Several entries with the same code add up; without a match the sum is 0.
  for (const ISuperObject& e : zEntries)
    if (TJons::IV(e, col::fne_SbjCode) == zCode) sum += TJons::DV(e, col::fne_Money);
  return sum;
}

bool IsTransfer(int64_t zType) { return zType == 198 || zType == 199 || zType == 298 || zType == 299; }
bool IsOrder(int64_t zType) { return zType == 101 || zType == 201; }

// A caption and value of the document block, with its column span.
struct TCell {
  std::string Caption;
  std::string Value;
  int Span = 1;
};

}  // namespace

bool TInvToHTML::HasQuickView(int64_t zTypeGID) {
  return (zTypeGID >= 1001 && zTypeGID <= 1006) || (zTypeGID >= 2001 && zTypeGID <= 2006) ||
         (zTypeGID >= 3001 && zTypeGID <= 3010);
}

std::string TInvToHTML::RowPage(int64_t zTypeGID, int zDataRowIndex, const ISuperObject& pData) {
  if (pData.IsNil() || !HasQuickView(zTypeGID)) return {};
  // The group only decides whether there is a page. Its content follows the row's own sr_TypeID.
  TInvToHTML page;
  return page.ToHTMLString(pData, zDataRowIndex);
}

// Example with zSbjJS 1000, a total of 200 and the entries 1101: 10, 1201: 5, 1301: 50, 1302: 20.
// Due is 200 - 10 + 5 = 195, paid is 50 + 20 = 70, and open is 125.
TInvToHTML::TSettle TInvToHTML::Settle(double zSumMoney, const ISuperObject& zEntries, int64_t zSbjJS) {
  TSettle s;
  s.Total = zSumMoney;
  s.Disc = SumOf(zEntries, zSbjJS + kSbjDisc);
  s.Exp = SumOf(zEntries, zSbjJS + kSbjExp);
  s.Due = s.Total - s.Disc + s.Exp;
  s.Paid = SumOf(zEntries, zSbjJS + kSbjPaid) + SumOf(zEntries, zSbjJS + kSbjDeposit) +
           SumOf(zEntries, zSbjJS + kSbjAdvance);
  s.Open = s.Due - s.Paid;
  // An overpaid document and a rest within the tolerance of EqualFloat both become exactly 0,
  // which lets SettleBlock compare with == for its stamp.
  if (s.Open < 0 || TFun::EqualFloat(s.Open, 0) == 0) s.Open = 0;
  return s;
}

std::string TInvToHTML::Cfg(const char* zKey) const { return TJons::S(FTypeCfgData, zKey); }

bool TInvToHTML::MaySeePrices() const {
  if (!UserMain) return false;
  // Types below 200 follow the right to cost prices, all others the right to sell prices: 101 asks
  // for the first, 201 and 299 for the second. Without a signed-on user no price is shown.
  return FTypeID < 200 ? UserMain->Role().ShowCostPrice() : UserMain->Role().ShowSellPrice();
}

std::string TInvToHTML::ToHTMLString(const ISuperObject& pData, int zDataRowIndex) {
  FTypeID = TJons::IV(pData, col::sr_TypeID);
  FTypeData = RecCatalog ? RecCatalog->GetRecRow(FTypeID) : ISuperObject();
  // Emptied before the checks, so that an early return leaves no configuration of a former type
  // behind.
  FTypeCfgData = ISuperObject();
  if (FTypeData.IsNil() || !FTypeData.IsObject()) return {};
  ISuperObject cfg;
  if (!TJons::StrToJson(TJons::S(FTypeData, "re_Items"), cfg) || !cfg.IsObject()) return {};
  FTypeCfgData = cfg;

  TDateTime at = 0;
  // A date that does not parse leaves the text after the caption empty; the page is still built.
  const std::string when =
      TryStrToDateTime(TJons::S(pData, "UpdateDate"), at) ? TFun::StrToShortTimeStr(at) : std::string();
  THtml body = inLineText({THtml("录入人：" + TJons::S(pData, "UserNM")), THtml("录入时间：" + when),
                           THtml("账期：" + TJons::S(pData, "AccPerNM"))},
                          0);
  body += DocBlock(pData);
  body += SettleBlock(pData);
  body += LinesTable(pData);
  body += LogRow(TJons::S(pData, "SRLList"), true);
  return HTMLCRowFluid(body, {THtml("进销存单据"), THtml(TJons::S(pData, col::sr_TypeNM)),
                              THtml("第" + std::to_string(zDataRowIndex) + "行")})
      .str();
}

THtml TInvToHTML::DocBlock(const ISuperObject& pData) {
  auto S = [&](const char* k) { return TJons::S(pData, k); };
  std::vector<TCell> cells;
  if (!S(col::sr_CustNM).empty()) cells.push_back({Cfg("CustCpt"), S(col::sr_CustNM), 4});
  cells.push_back({"单号", S(col::sr_Code)});
  cells.push_back({"订单号", S(col::sr_PurCode)});
  if (IsOrder(FTypeID)) {
    cells.push_back({"订货日期", S(col::sr_Date)});
    cells.push_back({Cfg("DateTC"), S(col::sr_ArDate)});
    const std::string logst = S(col::sr_LogstNM);
    // Shown as name[code]. Without a name the code is dropped too.
    cells.push_back({"物流", logst.empty() ? std::string() : logst + "[" + S(col::sr_LogCode) + "]"});
  } else if (IsTransfer(FTypeID)) {
    cells.push_back({"调拨日期", S(col::sr_Date)});
    cells.push_back({"调入仓库", S(col::sr_DepotToNM)});
  } else {
    cells.push_back({Cfg("DateC") + "日期", S(col::sr_Date)});
    // The empty cell fills the fourth column beside number, order number and date, so the depot
    // starts a new row.
    cells.push_back({"", ""});
  }
  cells.push_back({"仓库", S(col::sr_DepotNM)});
  cells.push_back({"经手人", S(col::sr_GuyNM)});
  const std::string project = S("sr_PrNM");
  cells.push_back({"工程", project.empty() ? std::string() : "[" + S("sr_PrCD") + "]" + project, 2});

  // four columns a row; a cell that does not fit starts the next row
  THtml table = BeginFieldT(true);
  int used = 0;
  table += BeginFieldRowT();
  for (const TCell& c : cells) {
    // An order shows the wrap: logistics, depot and handler use 3 columns, the project needs 2,
    // and 3 + 2 > 4 moves it to the next row. The test used > 0 keeps a wide first cell from
    // leaving an empty row above it.
    if (used > 0 && used + c.Span > 4) {
      table += EndFieldRowT(true);
      used = 0;
    }
    table += FieldTextT(c.Caption, THtml(c.Value), c.Span);
    used += c.Span;
  }
  table += EndFieldRowT(false);
  table += EndFieldT(false);
  // The stamp needs both B_IsAdu of the signed-on user and sr_Auditing 1 on the document.
  if (UserMain && UserMain->B_IsAdu() && TJons::IV(pData, col::sr_Auditing) == 1) table += AuditImg();
  return Panel("单据信息", table);
}

THtml TInvToHTML::SettleBlock(const ISuperObject& pData) {
  if (!MaySeePrices()) return {};
  // a document without fund entries (nothing paid, no discount) still shows
  // what it leaves open; only a list that does not parse leaves the block out
  const std::string list = TJons::S(pData, "SRFList");
  const ISuperObject entries = list.empty() ? ISuperObject::Array() : ListArray(list);
  if (entries.IsNil()) return {};
  // a record type without a payment (a transfer, a stock check) settles
  // nothing: unless fund entries were stored, there is no block to show
  if (!TJons::BV(FTypeCfgData, "IsPayBox") && entries.Length() == 0) return {};
  const int64_t sbj = TJons::IV(FTypeData, "re_SbjJS");
  const TSettle s = Settle(TJons::DV(pData, col::sr_SumMoney), entries, sbj);
  std::string exp = Yuan(s.Exp);
  // The test is on the formatted text, so an expense that prints as 0.00 gets no list of names.
  // Otherwise the names of all expense entries follow in brackets, as in (A,B).
  if (exp != "0.00元") {
    std::string names;
    for (const ISuperObject& e : entries)
      if (TJons::IV(e, col::fne_SbjCode) == sbj + kSbjExp) names += (names.empty() ? "" : ",") + TJons::S(e, "sc_Name");
    exp += "(" + names + ")";
  }
  // PayP is the word set into two captions: with 付 they read 应付额 and 已付额.
  const std::string payP = Cfg("PayP");
  THtml table = BeginFieldT(true);
  table += BeginFieldRowT();
  table += FieldTextT("总金额", THtml(YuanPadded(s.Total)));
  table += FieldTextT("折扣额", THtml(Yuan(s.Disc)));
  table += FieldTextT("费用", THtml(exp));
  table += EndFieldRowT(true);
  table += FieldTextT("应" + payP + "额", THtml(Yuan(s.Due)));
  table += FieldTextT("已" + payP + "额", THtml(Yuan(s.Paid)));
  table += FieldTextT("未结金额", THtml(YuanPadded(s.Open)));
  table += EndFieldRowT(false);
  table += EndFieldT(false);
  // Settle has already turned small rests into 0. A document whose total is 0 and that has no
  // entries is stamped as well.
  if (s.Open == 0) table += SettleImg();
  return Panel("结算信息", table);
}

THtml TInvToHTML::LinesTable(const ISuperObject& pData) {
  const ISuperObject lines = ListArray(TJons::S(pData, "SREList"));
  if (lines.IsNil()) return {};
  const bool prices = MaySeePrices();
  THtml table = TableHead({THtml("品名"), THtml("单位"), THtml("数量"), THtml("单价"), THtml("金额"), THtml("备注")});
  for (const ISuperObject& l : lines) {
    // Lines that do not belong to this record type are skipped, so the table can have fewer rows
    // than SREList, down to its head alone.
    if (!rectype::IsLineOf(FTypeID, TJons::IV(l, col::sre_TypeID))) continue;
    std::string remark;
    // Each part of the remark ends with a semicolon: sre_IMEI "123" and the note "abc" give
    // 123;abc;. The sre_IMEI text is added only when sre_IsIMEI is 2.
    if (TJons::IV(l, col::sre_IsIMEI) == 2) remark += TJons::S(l, col::sre_IMEI) + ";";
    const std::string node = TJons::S(l, col::sre_Node);
    if (!node.empty()) remark += node + ";";
    // Without the price right the two cells show -- and stay in place, because the head and the
    // alignment list both count six columns.
    table += TableFillRow({THtml(TJons::S(l, col::sre_CmNM)), THtml(TJons::S(l, col::sre_Unit)),
                           THtml(TFun::FloatToStrB(TJons::DV(l, col::sre_Num), 10)),
                           THtml(prices ? PriceText(TJons::DV(l, col::sre_Price)) : "--"),
                           THtml(prices ? MoneyText(TJons::DV(l, col::sre_Amount)) : "--"), THtml(remark)},
                          {0, 1, 2, 2, 2, 0});
  }
  table += TableEnd(false);
  return table;
}
