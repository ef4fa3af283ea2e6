#include "funds/uPayRoute.h"

#include <string>
#include <utility>
#include <vector>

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
constexpr TWriteOffBtn cWriteOffBtns[] = {{"T_ArToAp", 301}, {"T_ApToAp", 302}, {"T_DpToAp", 303},
                                          {"T_ApToAr", 311}, {"T_ArToAr", 312}, {"T_DrToAr", 313}};

// The conditions of the list on a document's entries: the account moved and
// the subject. They choose documents; a chosen document is listed whole (its
// sum, its accounts), not as the part of its entries that matched.
struct TEntryCon {
  const char* Key;  // in the query
  const char* Col;  // of the entry
  bool IsID;        // an id (else a subject code)
};
constexpr TEntryCon cEntryCons[] = {{"AccID", "fne_FnAccID", true}, {"SbjID", "fne_SbjCode", false}};

// The entry conditions the query gives (taken out of it), each as the text
// its column must hold.
std::vector<std::pair<const TEntryCon*, std::string>> TakeEntryCons(const ISuperObject& zQry) {
  std::vector<std::pair<const TEntryCon*, std::string>> cons;
  if (!zQry.IsObject()) return cons;
  for (const TEntryCon& c : cEntryCons) {
    if (!zQry.Has(c.Key)) continue;
    const std::string v = c.IsID ? UpperCase(TJons::S(zQry, c.Key)) : std::to_string(TJons::IV(zQry, c.Key));
    zQry.Delete(c.Key);
    if (c.IsID ? !v.empty() : v != "0") cons.emplace_back(&c, v);
  }
  return cons;
}

// Whether one entry of the document meets every condition.
bool MeetsEntryCons(const ISuperObject& zDoc, const std::vector<std::pair<const TEntryCon*, std::string>>& zCons) {
  for (const ISuperObject& e : TJons::Arr(zDoc.O("FnE"))) {
    bool all = true;
    for (const auto& [con, v] : zCons) {
      const std::string have = con->IsID ? UpperCase(TJons::S(e, con->Col)) : std::to_string(TJons::IV(e, con->Col));
      if (have != v) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

const char* Verb(bool zAudit) { return zAudit ? "审核" : "弃审"; }

}  // namespace

// ---------------------------------------------------------------- TPayRoute

TPayRoute::TPayRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetSaveDBClass("PayOtherDBSave");
  SetReadDBClass("PayOtherDBRead");
  SetReadDBFun("ExReadList");
  SetTypeIDKey("fn_TypeID");
  SetIDKey("fn_ID");
  SetSignKey("fn_Sign");
  SetNodeKey("fn_Node");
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

ISuperObject TPayRoute::ReadData(const ISuperObject& zQry, bool& zValid) const {
  zValid = false;
  const std::string cls = ReadClassOf(TypeGID());
  if (cls.empty()) return ISuperObject::Array();
  const ISuperObject qry = zQry.IsObject() ? zQry.Clone() : zQry;
  const auto cons = TakeEntryCons(qry);
  const ISuperObject ans = DataPostEx.Exe(cls, ReadDBFun(), qry, false, true);
  zValid = TJons::IsValid(ans);
  if (!zValid) return ISuperObject::Array();
  if (cons.empty() || !ans.IsArray()) return AfterRead(ans);
  ISuperObject docs = ISuperObject::Array();
  for (const ISuperObject& d : ans)
    if (MeetsEntryCons(d, cons)) docs.Add(d);
  return AfterRead(docs);
}

ISuperObject TPayRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  for (const ISuperObject& row : rows) {
    // sign n is picture n - 1 of the sign list; a row without a sign shows none
    const int64_t sign = TJons::IV(row, "fn_Sign");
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
  if (zRowData.IsObject() && TFnDocPost::BookAuditsByHand() && TJons::IV(zRowData, "fn_Auditing") == 0)
    AFont.Color = cUnauditedColor;
  // then the colours of the row's state
  TListRouteBase::OnCellColor(zRowData, AState, ABrush, AFont);
}

// ---------------------------------------------------------------- TTranRoute

TTranRoute::TTranRoute(int zTypeGID) : TListRouteBase(zTypeGID) { SetIDKey("fn_ID"); }

ISuperObject TTranRoute::ReadData(const ISuperObject&, bool& zValid) const {
  zValid = false;
  return ISuperObject::Array();
}
