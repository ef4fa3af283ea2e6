/*
 * Maps the button captions of a stock document list to commands and decides from the row's audit
 * flag and type whether each may run. Audits check the user's right, ask, and go out through
 * ExeSave. Conversions and returns store nothing here: they open an editor or the batch page with
 * an id, a prepared document or a list of ids. Only an audit or un-audit that was sent has an
 * answer to hand back; the other commands give null. After a read the display texts of the rows
 * are completed, and the menu and the cell colours follow the same audit flag.
 */
#include "stock/uInvRoute.h"

#include <utility>

#include "core/uColsStock.h"
#include "core/uHook.h"
#include "core/uTypeUnits.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "stock/uInvEditC.h"
#include "stock/uInvRW.h"
#include "stock/uOrderToInv.h"

namespace {

constexpr const char* cMsgAuditFirst = "请审核后再转换";
constexpr const char* cMsgExpDone = "本订单已经转换完成！不能重复转换";
constexpr const char* cMsgNotOrder = "该单据不是订单，不能转换！";
constexpr const char* cMsgSameCust = "只能选择同一客户的订单！";
constexpr const char* cMsgSameSupp = "只能选择同一供应商的订单！";
constexpr const char* cMsgBackUnAudit = "未审核的直接删除或作废即可！不用退货处理";
constexpr const char* cMsgBackBack = "退货单不能重复退货！";

THook<void(const std::string&)> gMsg;

void ShowMsg(const std::string& zText) {
  if (!gMsg.Run(zText)) TJons::ShowTip(zText);
}

const char* Verb(bool zIsAd) { return zIsAd ? "审核" : "弃审"; }

bool IsAudited(const ISuperObject& zRow) { return TJons::IV(zRow, col::sr_Auditing) == 1; }

// The selected rows of the page data (an empty array when none).
ISuperObject SelRows(const ISuperObject& zPageData) {
  // Callers loop over the result and take its Length without a test, so a page without data or
  // without "SelData" must give an array too.
  ISuperObject rows = zPageData.IsObject() ? zPageData.A("SelData") : ISuperObject();
  return rows.IsArray() ? rows : ISuperObject::Array();
}

// The batch operations and the batch conversion page take rows keyed "ID", while the single audit
// sends its id under col::sr_ID.
ISuperObject IdRow(const std::string& zID) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("ID", zID);
  return r;
}

}  // namespace

void TInvRoute::SetMsgHook(TMsgFn fn) { gMsg.Set(std::move(fn)); }

TInvRoute::TInvRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  // These settings tell the list-route base which operations and columns its own reads and state
  // commands work with.
  SetSaveDBClass("InvDBSave");
  SetReadDBClass("InvDBRead");
  SetReadDBFun("ExReadList");
  SetTypeIDKey(col::sr_TypeID);
  SetIDKey(col::sr_ID);
  SetSignKey(col::sr_Sign);
  SetNodeKey(col::sr_Node);
  SetIsMainKey("");
}

bool TInvRoute::IsRefundType(int64_t zTypeID) {
  return (zTypeID >= 121 && zTypeID <= 123) || (zTypeID >= 221 && zTypeID <= 223);
}

// ---------------------------------------------------------------- commands

ISuperObject TInvRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  const std::string& c = zBtnCaption;
  if (c == "T_Back") {
    const int back = ReType().InvRefID();
    if (back > 0) OpenMenu(back, "", otNode, nullptr);
    return nullptr;
  }
  if (c == "M_Back") return BackOne(zRowData);
  if (c == "T_BatAdu") return AuditBat(zRowData, true);
  if (c == "T_BatUnAdu") return AuditBat(zRowData, false);
  if (c == "M_Adu") return AuditOne(zRowData, true);
  if (c == "M_UnAdu") return AuditOne(zRowData, false);
  if (c == "M_Exp") return ExpOne(zRowData);
  if (c == "T_BatExp") return ExpBat(zRowData);
  return nullptr;
}

ISuperObject TInvRoute::OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) {
  // Only a copy of an existing row is checked. CopyRefusal decides on the row's own type and its
  // order id, and an empty text lets the copy go on.
  if (isCopy && !isNew) {
    const std::string why = TInvEditC::CopyRefusal(TJons::IV(zRow, col::sr_TypeID), TJons::S(zRow, col::sr_PurID));
    if (!why.empty()) {
      TJons::ShowTip(why);
      return nullptr;
    }
  }
  return TListRouteBase::OpenEdit(zRow, isNew, zTypeID, isCopy);
}

bool TInvRoute::MayAudit() {
  if (UserMain && UserMain->U_IsNotAdu()) {
    TJons::ShowTip(cMsgRightRefused);
    return false;
  }
  return true;
}

ISuperObject TInvRoute::AuditOne(const ISuperObject& zRow, bool zIsAd) {
  if (!MayAudit()) return nullptr;
  const std::string id = TJons::S(zRow, col::sr_ID);
  if (id.empty()) return nullptr;
  if (!Ask(std::string("确定要") + Verb(zIsAd) + "所选单据吗？")) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetS(col::sr_ID, id);
  return ExeSave(data, zIsAd ? "ExAudit" : "ExUnAudit");
}

ISuperObject TInvRoute::AuditBat(const ISuperObject& zPageData, bool zIsAd) {
  if (!MayAudit()) return nullptr;
  const ISuperObject sel = SelRows(zPageData);
  // only the rows the action changes are sent; the question names every selected row
  ISuperObject ids = ISuperObject::Array();
  for (const ISuperObject& r : sel) {
    const std::string id = TJons::S(r, col::sr_ID);
    // With three rows selected and one of them audited, an audit sends two ids and an un-audit
    // sends one, while both questions name 3 documents.
    if (!id.empty() && IsAudited(r) != zIsAd) ids.Add(IdRow(id));
  }
  // Tested before the question, so the user is not asked to confirm an action that would change
  // nothing.
  if (ids.Length() == 0) {
    TJons::ShowTip(std::string("选择的行中没有需要") + Verb(zIsAd) + "记录！");
    return nullptr;
  }
  if (!Ask(std::string("确定要") + Verb(zIsAd) + "所选 " + std::to_string(sel.Length()) + " 笔单据吗？"))
    return nullptr;
  return ExeSave(ids, zIsAd ? "ExBatAudit" : "ExBatAuditUn");
}

ISuperObject TInvRoute::ExpOne(const ISuperObject& zRow) {
  const std::string id = TJons::S(zRow, col::sr_ID);
  if (id.empty()) return nullptr;
  // The target type is looked up before the audit flag is tested, so an unaudited row that is no
  // order is told that it is no order, not that it needs an audit.
  const int target = PurToInvType(static_cast<int>(TJons::IV(zRow, col::sr_TypeID)));
  if (target == 0) {
    TJons::ShowTip(cMsgNotOrder);
    return nullptr;
  }
  if (!IsAudited(zRow)) {
    TJons::ShowTip(cMsgAuditFirst);
    return nullptr;
  }
  // the order read as the editor reads it for a conversion
  TInvRW reader(nullptr, nullptr, nullptr, false);
  ISuperObject data = reader.ReadPurData(id);
  if (data.IsNil()) {
    TJons::ShowTip(cMsgExpDone);
    return nullptr;
  }
  OpenMenu(target, id, otPurToSR, data);
  return nullptr;
}

ISuperObject TInvRoute::ExpBat(const ISuperObject& zPageData) {
  const ISuperObject sel = SelRows(zPageData);
  if (!ChkSelData(sel)) return nullptr;
  // A group type above 199 counts as sales. This picks both the wording of the refusal (customer
  // or supplier) and the page opened, 209 or 109.
  const bool isSale = ReType().InvReID() > 199;
  ISuperObject ids = ISuperObject::Array();
  std::string lastCust;
  for (const ISuperObject& r : sel) {
    const std::string id = TJons::S(r, col::sr_ID);
    if (id.empty()) continue;
    const std::string cust = TJons::S(r, col::sr_CustID);
    // The first row with an id sets the partner. Since the first difference ends the command,
    // comparing with the row before is enough to compare with all of them: partners A, A, B stop
    // at the third row and no page opens. Rows without an id are passed over and do not take part.
    if (ids.Length() > 0 && cust != lastCust) {
      ShowMsg(isSale ? cMsgSameCust : cMsgSameSupp);
      return nullptr;
    }
    lastCust = cust;
    ids.Add(IdRow(id));
  }
  if (ids.Length() > 0) OpenMenu(isSale ? cBatExpS : cBatExpP, "", otPurToSR, ids);
  return nullptr;
}

ISuperObject TInvRoute::BackOne(const ISuperObject& zRow) {
  // This test comes first, so an unaudited return document gets the advice to delete or void it,
  // not the message about returning a return.
  if (!IsAudited(zRow)) {
    TJons::ShowTip(cMsgBackUnAudit);
    return nullptr;
  }
  if (IsRefundType(TJons::IV(zRow, col::sr_TypeID))) {
    TJons::ShowTip(cMsgBackBack);
    return nullptr;
  }
  // The return type belongs to the group, not to the clicked row. Without a positive type, or
  // without an id in the row, nothing opens and no tip is shown.
  const int back = ReType().InvRefID();
  const std::string id = TJons::S(zRow, col::sr_ID);
  if (back > 0 && !id.empty()) OpenMenu(back, id, otBack, nullptr);
  return nullptr;
}

// ---------------------------------------------------------------- list

ISuperObject TInvRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  const std::string verb = ReType().InvP();
  for (const ISuperObject& r : rows) {
    std::string end = TJons::S(r, "sr_IsEndNode");
    const size_t at = end.find("%s");
    // Only the first "%s" is replaced, over its two characters; a text without one is written back
    // as it was.
    if (at != std::string::npos) end.replace(at, 2, verb);
    r.SetS("sr_IsEndNode", end);
    const int64_t sign = TJons::IV(r, col::sr_Sign);
    // Signs count from 1 and their pictures from 0, so sign 3 gives "&sgn2". A row with sign 0
    // gets no picture name.
    if (sign > 0) r.SetS("sr_SignNM", "&sgn" + std::to_string(sign - 1));
  }
  return rows;
}

bool TInvRoute::MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) {
  if (!zMenu) return false;
  ShowStateItems(*zMenu, static_cast<int>(TJons::IV(zRow, "State")));
  const bool audited = IsAudited(zRow);
  zMenu->MISEnabled({cMiExp, cMiUnAdu, cMiBack}, audited);
  zMenu->MISEnabled({cMiAdu}, !audited);
  return true;
}

void TInvRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                            TCellFont& AFont) {
  // The later test wins: an unaudited return ends up blue, not red, in a book that audits by hand.
  // The base runs last, with the font as set here.
  if (IsRefundType(TJons::IV(zRowData, col::sr_TypeID))) AFont.Color = cRefundColor;
  if (UserMain && UserMain->B_IsAdu() && zRowData.IsObject() && !IsAudited(zRowData)) AFont.Color = cUnAuditColor;
  TListRouteBase::OnCellColor(zRowData, AState, ABrush, AFont);
}

bool TInvRoute::ShowValidSwitch() { return true; }
