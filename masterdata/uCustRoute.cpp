/*
 * Serves the customer and the supplier list from one class, the group number deciding the side.
 * ReadData marks the query with that side, and AfterRead turns the answered rows into grid text in
 * place, so a dressed row no longer holds some of its raw values. OpenEdit and the opening-balance
 * button answer reloaded rows once their window has confirmed, and null when they stop early.
 */
#include "masterdata/uCustRoute.h"

#include <utility>

#include "core/uColsContact.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "core/uHook.h"
#include "core/uTypeUnits.h"
#include "masterdata/uCustP.h"
#include "shell/uRights.h"
#include "shell/uRole.h"
#include "shell/uUserMain.h"

namespace {

constexpr const char* cMsgNoComm = "系统默认客户不能跟踪回访！";
constexpr const char* cMsgNoRow = "请选择有效数据行！";
constexpr const char* cMsgNoEdit = "系统默认记录不能编辑！";
constexpr const char* cMsgSaved = "保存成功！";

// One hook for the whole program, shared by both lists. With none installed CallOr gives false,
// and the opening-balance button ends without a reload.
THook<bool(int, const ISuperObject&)> gCustInitial;

bool IsSystem(const ISuperObject& zRow) { return TJons::IV(zRow, col::cn_System) == 1; }

// The rows without the system partners.
ISuperObject NonSystemRows(const ISuperObject& zRows) {
  // A new array is built, so the page's own selection is not altered. Input that is no array gives
  // an empty array, not null, and Length() can be tested directly.
  ISuperObject rows = ISuperObject::Array();
  if (zRows.IsArray())
    for (const ISuperObject& row : zRows)
      if (!IsSystem(row)) rows.Add(row);
  return rows;
}

}  // namespace

std::string IvcInfoText(const std::string& zInvInfo) {
  const ISuperObject titles = GetIvcInfoArr(zInvInfo);
  if (titles.Length() == 0) return "未设置";
  // At(0) relies on the length check above. The first title is only the fallback: with "S" values
  // 0, 1, 1 the loop stops at the second.
  ISuperObject title = titles.At(0);
  for (const ISuperObject& t : titles)
    if (TJons::IV(t, "S") == 1) {
      title = t;
      break;
    }
  return "抬头:" + TJons::S(title, "CoName") + "税号:" + TJons::S(title, "TaxNum");
}

void TCustRoute::SetCustInitialHook(TCustInitialFn fn) { gCustInitial.Set(std::move(fn)); }

TCustRoute::TCustRoute(int zTypeGID) : TFollowRoute(zTypeGID) {
  SetSaveDBClass("CustDBSave");
  SetReadDBClass("CustDBRead");
  SetReadDBFun("GetList");
  SetIDKey(col::cn_ID);
  SetSignKey(col::cn_Sign);
  SetNodeKey(col::cne_Node);
  SetIsMainKey(col::cn_System);
}

ISuperObject TCustRoute::ReadData(const ISuperObject& zQry, bool& zValid) const {
  // the query stays as the page gave it; the read names the side
  ISuperObject qry = TJons::Row(zQry).Clone();
  qry.SetB("IsCust", IsCustList());
  return TListRouteBase::ReadData(qry, zValid);
}

ISuperObject TCustRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  const TRole& role = ViewerRole();
  const bool isCust = IsCustList();
  const bool showAmount = isCust ? role.ShowCostPrice() : role.ShowSellPrice();
  const char* balanceKey = isCust ? col::cn_FcAR : col::cn_FcAP;
  // the captions of the price levels are the book's settings: read once a list
  std::string priceCpt[8];
  // The slots cover levels 0 to 7. Level 7 finds the retail caption in slot 7; level 9 fits no
  // slot and asks GetPriTpCpt itself.
  for (int level = 0; level < 8; ++level) priceCpt[level] = GetPriTpCpt(level);
  for (const ISuperObject& row : rows) {
    const int64_t level = TJons::IV(row, col::cn_PriceTp);
    row.SetS("cn_PriceNM", level >= 0 && level < 8 ? priceCpt[level] : GetPriTpCpt(static_cast<int>(level)));
    row.SetS("StateNM", InvStateText(TJons::IV(row, "State")));
    // sign n is picture n - 1 of the sign list; sign 0 (-1) shows none
    row.SetS(col::cn_SignNM, "&sgn" + std::to_string(TJons::IV(row, col::cn_Sign) - 1));
    row.SetS(col::cne_PhnNum, role.GetTelCode(TJons::S(row, col::cne_PhnNum)));
    // The title array is overwritten by its caption, which is no array any more. Dressing the same
    // row twice would show 未设置, so code that needs the titles must take them from an undressed
    // row.
    row.SetS(col::cn_InvInfo, IvcInfoText(TJons::S(row, col::cn_InvInfo)));
    const double balance = TJons::DV(row, balanceKey);
    if (showAmount)
      row.SetS("cn_FcRP", MoneyText(balance) + "元");
    else
      row.SetS("cn_FcRP", TFun::EqualFloat(balance, 0) > 0 ? "有欠款" : "无");
    if (TJons::S(row, col::cn_TypeNM).empty()) row.SetS(col::cn_TypeNM, IsSystem(row) ? "系统默认" : "--");
  }
  return rows;
}

ISuperObject TCustRoute::OpenEdit(const ISuperObject& zRow, bool isNew, int, bool isCopy) {
  FTypeID = FReType->InvReID();
  if (!isNew && !isCopy && IsSystem(zRow)) {
    TJons::ShowTip(cMsgNoEdit);
    return nullptr;
  }
  // A copy keeps the id of its source, which OpenMenu needs to find the record. isNew wins over
  // isCopy: with both set the id is empty and otNode is used.
  FID = isNew ? std::string() : TJons::S(zRow, FIDKey);
  if (FTypeID <= 0 || (!isNew && FID.empty())) return nullptr;
  if (!OpenMenu(FTypeID, FID, isCopy && !isNew ? otCopy : otNode, nullptr)) return nullptr;
  ISuperObject rows = RefreshData();
  TJons::ShowTip(cMsgSaved);
  return rows;
}

ISuperObject TCustRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  if (zBtnCaption == "T_Distr")
    return Distr(zRowData, NonSystemRows(zRowData.IsObject() ? zRowData.O("SelData") : ISuperObject()), true);
  if (zBtnCaption == "T_Custom") {
    OpenCustom();
    return nullptr;
  }
  if (zBtnCaption == "M_NewComm") {
    if (IsSystem(zRowData)) {
      TJons::ShowTip(cMsgNoComm);
      return nullptr;
    }
    OpenComm(TJons::S(zRowData, FIDKey), true);
    return nullptr;
  }
  if (zBtnCaption == "T_BatInit") {
    // the opening balances are the administrators' (the server refuses
    // anyone else's save): refused before anything is typed
    if (!CheckAdmin()) return nullptr;
    // the walk-in partners have no opening balances
    const ISuperObject sel = NonSystemRows(zRowData.IsObject() ? zRowData.O("SelData") : ISuperObject());
    // Tested after the filter: a selection of one system partner counts as none, while three rows
    // with one system partner among them go on as two.
    if (sel.Length() == 0) {
      TJons::ShowTip(cMsgNoRow);
      return nullptr;
    }
    if (!gCustInitial.CallOr(false, TypeGID(), sel)) return nullptr;
    return RefreshData();
  }
  return nullptr;
}
