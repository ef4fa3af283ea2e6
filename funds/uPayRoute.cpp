/*
 * Reads the rows of the fund lists, acts on their buttons and colours their rows. A button name
 * enters at OnExcModule, which opens a write-off editor or starts an audit; audits pass a check of
 * the right and a question before ExeSave sends them. Constant tables give the read class of a
 * group and the type of a write-off button, so a new list or button starts there.
 */
#include "funds/uPayRoute.h"

#include <string>
#include <utility>
#include <vector>

#include "core/uColsFunds.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "funds/uFnDocPost.h"

namespace {

// The read route of each fund list.
struct TGroupRead {
  int Group;
  const char* ReadClass;
};
constexpr TGroupRead cGroupReads[] = {{5001, "PaySrDBRead"},    {6001, "PaySrDBRead"},    {5002, "PayOtherDBRead"},
                                      {6002, "PayOtherDBRead"}, {6003, "WriteOffDBRead"}, {6004, "PayTranDBRead"}};

// The write-off buttons and the kind each opens.
struct TWriteOffBtn {
  const char* Btn;
  int TypeID;
};
// Btn is compared exactly with the name OnExcModule receives. TypeID must not be 0, the value
// WriteOffTypeOf returns for a name outside the table.
constexpr TWriteOffBtn cWriteOffBtns[] = {{"T_ArToAp", 301}, {"T_ApToAp", 302}, {"T_DpToAp", 303},
                                          {"T_ApToAr", 311}, {"T_ArToAr", 312}, {"T_DrToAr", 313}};

const char* Verb(bool zAudit) { return zAudit ? "审核" : "弃审"; }

}  // namespace

// ---------------------------------------------------------------- TPayRoute

TPayRoute::TPayRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  // One save class takes the audit commands of every group. The read class differs by group, so
  // ReadData looks it up in cGroupReads and takes just the function name from the settings here.
  SetSaveDBClass("PayOtherDBSave");
  SetReadDBClass("PayOtherDBRead");
  SetReadDBFun("ExReadList");
  SetTypeIDKey(col::fn_TypeID);
  SetIDKey(col::fn_ID);
  SetSignKey(col::fn_Sign);
  SetNodeKey(col::fn_Node);
}

std::string TPayRoute::ReadClassOf(int zTypeGID) {
  for (const TGroupRead& g : cGroupReads)
    if (g.Group == zTypeGID) return g.ReadClass;
  return {};
}

int TPayRoute::WriteOffTypeOf(const std::string& zBtnCaption) {
  for (const TWriteOffBtn& b : cWriteOffBtns)
    if (zBtnCaption == b.Btn) return b.TypeID;
  return 0;
}

// zValid separates a failed read from a list that is empty: both give an empty array, but only a
// valid answer sets it true. A group outside the table is answered without a request.
ISuperObject TPayRoute::ReadData(const ISuperObject& zQry, bool& zValid) const {
  zValid = false;
  const std::string cls = ReadClassOf(TypeGID());
  if (cls.empty()) return ISuperObject::Array();
  const ISuperObject ans = DataPostEx.Exe(cls, ReadDBFun(), zQry, false, true);
  zValid = TJons::IsValid(ans);
  if (!zValid) return ISuperObject::Array();
  return AfterRead(ans);
}

ISuperObject TPayRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  for (const ISuperObject& row : rows) {
    // sign n is picture n - 1 of the sign list; a row without a sign shows none
    const int64_t sign = TJons::IV(row, col::fn_Sign);
    if (sign > 0) row.SetS("fn_SignNM", "&sgn" + std::to_string(sign - 1));
  }
  return rows;
}

bool TPayRoute::MayAudit() {
  std::string mess;
  if (TFnDocPost::MayAudit(mess)) return true;
  TJons::ShowTip(mess);
  return false;
}

// The shape of zRowData depends on the button: the batch audits expect a page object with SelData,
// the row audits the row itself. An unknown name gives null.
ISuperObject TPayRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  if (const int woType = WriteOffTypeOf(zBtnCaption)) return OpenEdit(zRowData, true, woType, false);
  if (zBtnCaption == "T_BatAdu") return BatAudit(zRowData, true);
  if (zBtnCaption == "T_BatUnAdu") return BatAudit(zRowData, false);
  if (zBtnCaption == "M_Adu") return RowAudit(zRowData, true);
  if (zBtnCaption == "M_UnAdu") return RowAudit(zRowData, false);
  return nullptr;
}

ISuperObject TPayRoute::BatAudit(const ISuperObject& zPageData, bool zAudit) {
  if (!MayAudit()) return nullptr;
  const ISuperObject sel = zPageData.IsObject() ? zPageData.A("SelData") : ISuperObject();
  if (!ChkSelData(sel)) return nullptr;
  // the question counts every selected row; only rows with an id are sent
  if (!Ask(std::string("确定要") + Verb(zAudit) + "所选 " + std::to_string(sel.Length()) + " 笔单据吗？"))
    return nullptr;
  ISuperObject ids = ISuperObject::Array();
  for (const ISuperObject& row : sel) {
    const std::string id = TJons::S(row, FIDKey);
    if (id.empty()) continue;
    ISuperObject item = ISuperObject::Object();
    // The batch audit on the save side reads the key "ID", whatever the list's own key is.
    // RowAudit sends FIDKey instead, because AuditAnswer looks for fn_ID.
    item.SetS("ID", id);
    ids.Add(item);
  }
  return ExeSave(ids, zAudit ? "ExBatAudit" : "ExBatAuditUn");
}

ISuperObject TPayRoute::RowAudit(const ISuperObject& zRow, bool zAudit) {
  if (!MayAudit()) return nullptr;
  const std::string id = TJons::S(zRow, FIDKey);
  if (id.empty()) return nullptr;
  if (!Ask(std::string("确定要") + Verb(zAudit) + "所选单据吗？")) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetS(FIDKey, id);
  return ExeSave(data, zAudit ? "ExAudit" : "ExUnAudit");
}

void TPayRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                            TCellFont& AFont) {
  // Set before the base class call, so that a colour the base gives for the row's state can
  // replace this one.
  if (zRowData.IsObject() && TFnDocPost::BookAuditsByHand() && TJons::IV(zRowData, col::fn_Auditing) == 0)
    AFont.Color = cUnauditedColor;
  // then the colours of the row's state
  TListRouteBase::OnCellColor(zRowData, AState, ABrush, AFont);
}

bool TPayRoute::MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) {
  if (!zMenu) return false;
  // A row without State is taken as valid, so it gets the menu items of a valid document.
  ShowStateItems(*zMenu, static_cast<int>(TJons::IV(zRow, "State", istValid)));
  return true;
}

// ---------------------------------------------------------------- TTranRoute

TTranRoute::TTranRoute(int zTypeGID) : TListRouteBase(zTypeGID) { SetIDKey(col::fn_ID); }

ISuperObject TTranRoute::ReadData(const ISuperObject&, bool& zValid) const {
  zValid = false;
  return ISuperObject::Array();
}
