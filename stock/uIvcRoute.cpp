/*
 * Carries out the commands of the invoice lists. A command picks its rows, checks them, asks the
 * user or opens the dialog, and ends in Send, which posts to the save class and hands back the
 * list read again. A nil result means that the command was refused, cancelled or failed, so there
 * is no new list to show. The dialog is reached through one hook shared by all routes, which has
 * to be installed before registering can work.
 */
#include "stock/uIvcRoute.h"

#include <utility>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uHook.h"
#include "stock/uInvRoute.h"

namespace {

constexpr const char* cSaveClass = "IvcDBSave";
constexpr const char* cIDKey = "fns_SRID";
constexpr int cMiDelete = 1007;
const TIntArr cMiIvc = {1050, 1051, 1052, 1053, 1054};

THook<bool(const TListGroup&, const ISuperObject&, ISuperObject&)> gEdit;

// The state word of a hand-set invoice state.
std::string NoWord(int zState) { return zState == 4 ? "无法收到发票" : "暂不要发票"; }

// {fns_SRID} of a row: what the save route reads of it.
ISuperObject IdRow(const ISuperObject& zRow) {
  ISuperObject r = ISuperObject::Object();
  r.SetS(cIDKey, TJons::S(zRow, cIDKey));
  return r;
}

bool FullyInvoiced(const ISuperObject& zRow) { return TJons::IV(zRow, col::sr_IsIcvEnd) == 2; }

// The rows a tool button works on: those ticked in the "选" column, else
// the rows selected in the grid.
ISuperObject Chosen(const ISuperObject& zPageData) {
  // Page data that is no object gives nil, which the callers pass on to their own selection
  // checks.
  if (!zPageData.IsObject()) return ISuperObject();
  ISuperObject ticked = ISuperObject::Array();
  const ISuperObject all = zPageData.A("Data");
  if (all.IsArray())
    for (const ISuperObject& r : all)
      if (TJons::BV(r, "Sel")) ticked.Add(r);
  // Ticks replace the grid selection and are not added to it: with 2 rows ticked and 5 selected,
  // the command works on the 2.
  return ticked.Length() > 0 ? ticked : zPageData.A("SelData");
}

}  // namespace

void TIvcRoute::SetEditHook(TEditFn fn) { gEdit.Set(std::move(fn)); }

TIvcRoute::TIvcRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetSaveDBClass(cSaveClass);
  SetReadDBClass("IvcDBRead");
  SetReadDBFun("ExReadNewRow");
  SetTypeIDKey(col::fn_TypeID);
  SetIDKey("mi_ID");
  SetNodeKey("mi_Node");
}

// The common end of the changing commands. The list is read again only after a valid answer; nil
// tells the caller that nothing was changed on screen.
ISuperObject TIvcRoute::Send(const std::string& zFun, const ISuperObject& zData, const std::string& zTip) {
  const ISuperObject ans = DataPostEx.Save(cSaveClass, zFun, zData);
  if (!TJons::IsValid(ans)) return nullptr;  // its message is shown
  TJons::ShowTip(zTip);
  return ShowTempQueryData();
}

// The state argument is ignored: for this list the call means deleting the registrations of the
// row's document. A row without an id is dropped before the question.
ISuperObject TIvcRoute::SetState(const ISuperObject& zRow, int) {
  if (TJons::S(zRow, cIDKey).empty()) return nullptr;
  if (!Ask("确定要删除所选发票记录吗？")) return nullptr;
  return Send("ExDelete", IdRow(zRow), "所选发票记录已被删除!");
}

ISuperObject TIvcRoute::SetBatState(const ISuperObject& zPageData, int) {
  const ISuperObject sel = Chosen(zPageData);
  if (!ChkSelData(sel)) return nullptr;
  if (!Ask("确定要删除所选" + std::to_string(sel.Length()) + "笔发票记录吗？")) return nullptr;
  // Just the ids are sent, so display fields and the "Sel" mark stay out of the request.
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& r : sel) rows.Add(IdRow(r));
  ISuperObject data = ISuperObject::Object();
  data.SetO("Data", rows);
  return Send("ExBatDelete", data, "所选发票记录已全部删除!");
}

// zState is sent as it is and also picks the wording: 4 reads "无法收到发票", another value "暂不要发票".
ISuperObject TIvcRoute::MarkRow(const ISuperObject& zRow, int zState) {
  if (TJons::S(zRow, cIDKey).empty()) return nullptr;
  const std::string word = NoWord(zState);
  if (!Ask("确定将所选记录，改为" + word + "吗？")) return nullptr;
  ISuperObject data = IdRow(zRow);
  data.SetI("IsIcvEnd", zState);
  return Send("ExNo", data, "所选已改为" + word + "!");
}

ISuperObject TIvcRoute::MarkBat(const ISuperObject& zPageData) {
  const ISuperObject sel = Chosen(zPageData);
  if (!ChkSelData(sel)) return nullptr;
  ISuperObject rows = ISuperObject::Array();
  // Fully invoiced rows are left out without a message as long as others remain: of 5 chosen rows
  // with 2 settled, the question and the request cover 3.
  for (const ISuperObject& r : sel)
    if (!FullyInvoiced(r)) rows.Add(IdRow(r));
  if (rows.Length() == 0) {
    TJons::ShowTip("发票结清的记录，不能改为暂不要发票");
    return nullptr;
  }
  if (!Ask("确定要将所选" + std::to_string(rows.Length()) + "笔记录，改为暂不要发票吗？")) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetO("Data", rows);
  data.SetI("IsIcvEnd", 3);
  return Send("ExBatNo", data, "所选已全部改为暂不要发票!");
}

// Maps the caption of a button or menu item to its action; a caption not listed here returns nil.
// zRowData is a single row for the M_ commands and the page data for the T_ ones, which is why the
// latter go through Chosen.
ISuperObject TIvcRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  const std::string& c = zBtnCaption;
  if (c == "M_New") return OpenEdit(zRowData, true, 0, false);
  if (c == "T_BatDrw") {
    const ISuperObject sel = Chosen(zRowData);
    if (!CheckBatRows(sel)) return nullptr;
    return OpenEdit(sel, true, 0, false);
  }
  if (c == "T_BatNo") return MarkBat(zRowData);
  if (c == "M_No") return MarkRow(zRowData, 3);
  if (c == "M_Unable") return MarkRow(zRowData, 4);
  return nullptr;
}

bool TIvcRoute::CheckBatRows(const ISuperObject& zRows) const {
  if (!zRows.IsArray() || zRows.Length() == 0) {
    TJons::ShowTip("所选择的单据可能有误，请刷新后重试!");
    return false;
  }
  // The first row sets the partner and the refund flag that the others have to match, so a single
  // row passes.
  const std::string cust = TJons::S(zRows.At(0), col::sr_CustID);
  const int64_t refund = TJons::IV(zRows.At(0), "re_Refund");
  // The partner is compared over all rows before the refund flag, so a selection that breaks both
  // rules gets the partner tip.
  for (const ISuperObject& r : zRows) {
    if (TJons::S(r, col::sr_CustID) != cust) {
      const std::string cpt = ReType().StrProp(TListGroup::spCustCpt);
      TJons::ShowTip("所选择的" + cpt + "不一致，请选择同一" + cpt + "的单据合并开票!");
      return false;
    }
  }
  for (const ISuperObject& r : zRows) {
    if (TJons::IV(r, "re_Refund") != refund) {
      TJons::ShowTip("正常单据与退货单据不能一起合并!");
      return false;
    }
  }
  return true;
}

ISuperObject TIvcRoute::OpenEdit(const ISuperObject& zRow, bool, int, bool) {
  // An array passes without a look at its rows; the "T_BatDrw" branch has run CheckBatRows on it
  // by then. A single row needs its id.
  if (zRow.IsNil() || (!zRow.IsArray() && TJons::S(zRow, cIDKey).empty())) return nullptr;
  ISuperObject request;
  // False covers both a dialog closed without saving and a hook that is not set; in either case
  // nothing is sent.
  if (!gEdit.CallOr(false, ReType(), zRow, request)) return nullptr;
  return Send("ExSave", request, "保存成功!");
}

ISuperObject TIvcRoute::ReadData(const ISuperObject& zQry, bool& zValid) const {
  // Stays false on the refusal below, so the caller can tell a refused or failed read from a valid
  // one without rows.
  zValid = false;
  // an open date range over every fully invoiced document is refused
  if (TJons::S(zQry, "SelID") == "2" && TJons::S(zQry, "DateF").empty()) {
    TJons::ShowTip(cMsgNeedDate);
    return ISuperObject::Array();
  }
  // The query is copied since TypeIDs is added to it, and the caller's object has to stay as it
  // was.
  ISuperObject q = zQry.IsObject() ? zQry.Clone() : ISuperObject::Object();
  q.SetS("TypeIDs", ReType().ReList());
  const ISuperObject ans = DataPostEx.Exe(ReadDBClass(), ReadDBFun(), q, false, true);
  zValid = TJons::IsValid(ans);
  return zValid ? AfterRead(ans) : ISuperObject::Array();
}

bool TIvcRoute::MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) {
  if (!zMenu) return false;
  zMenu->MISEnabled({cMiDelete}, !TJons::S(zRow, "codeList").empty());
  // The opposite of FullyInvoiced: state 2 greys these items, any other state enables them.
  zMenu->MISEnabled(cMiIvc, !FullyInvoiced(zRow));
  return true;
}

void TIvcRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                            TCellFont& AFont) {
  // The base colours come first; the red is set afterwards so that it wins on return rows.
  TListRouteBase::OnCellColor(zRowData, AState, ABrush, AFont);
  if (zRowData.IsObject() && TInvRoute::IsRefundType(TJons::IV(zRowData, "fns_TypeID")))
    AFont.Color = cReturnColor;
}
