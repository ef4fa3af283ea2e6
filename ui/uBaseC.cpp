/*
 * Loads the catalogue row of a record type and answers questions about that type from it.
 * SetTypeID, which the constructor also runs, fills the row and the object parsed from its
 * re_Items; the readers then draw on these two, on fixed lists of type numbers or, for cost types,
 * on TRecNo. The StateToSeal overloads are static and need no loaded row: they choose a stamp from
 * their arguments, the first one also consulting UserMain.
 */
#include "ui/uBaseC.h"

#include "core/uFunction.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"

namespace {

bool OneOf(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

// The stamp of every state but the valid one; tslNode for a valid document
// and for a value outside the states.
TSeal StampOfState(TInvState State) {
  switch (State) {
    case istDel: return tslDel;
    case istLock:
    case istHang: return tslLock;
    case istClose: return tslClose;
    case istDraft: return tslDraft;
    default: return tslNode;
  }
}

}  // namespace

TBaseC::TBaseC(int pTypeID) { SetTypeID(pTypeID); }

void TBaseC::SetTypeID(int pTypeID) {
  qTypeID = pTypeID;
  // Without a catalogue the row is not an object, so this stops just as it does for an unknown
  // type.
  ISuperObject row = RecCatalog ? RecCatalog->GetRecRow(pTypeID) : ISuperObject();
  if (!row.IsObject()) throw std::runtime_error("单据类型错误！");
  ISuperObject items = ISuperObject::Object();
  const std::string text = Trim(TJons::S(row, "re_Items"));
  if (!text.empty()) {
    items = ISuperObject::Parse(text);
    if (!items.IsObject()) throw std::runtime_error("单据参数错误！");
  }
  // Row and items are stored together, after the last check, so they never come from different
  // types.
  qReRow = row;
  qRcItems = items;
}

std::string TBaseC::GetRs(const std::string& zKey) const {
  if (!qReRow.Has(zKey)) throw std::runtime_error(zKey + "不存在！");
  return TJons::S(qReRow, zKey);
}

int64_t TBaseC::GetRi(const std::string& zKey) const {
  if (!qReRow.Has(zKey)) throw std::runtime_error(zKey + "不存在！");
  return TJons::IV(qReRow, zKey);
}

bool TBaseC::GetRCgB(const std::string& zKey) const { return TJons::BV(qRcItems, zKey); }
std::string TBaseC::GetRCgS(const std::string& zKey) const { return TJons::S(qRcItems, zKey); }
int64_t TBaseC::GetRCgI(const std::string& zKey) const { return TJons::IV(qRcItems, zKey); }

bool TBaseC::IsRefund() const { return OneOf(qTypeID, {121, 122, 123, 221, 222, 223}); }
bool TBaseC::IsCost() const { return TRecNo::GetIsCost(qTypeID); }
bool TBaseC::IsStock() const { return TJons::IV(qReRow, "re_IsStock") == 1; }
bool TBaseC::IsOrderTo() const { return OneOf(qTypeID, {102, 202}); }
bool TBaseC::IsLogst() const { return OneOf(qTypeID, {101, 201, 202, 203}); }
bool TBaseC::IsDepotPos() const { return OneOf(qTypeID, {102, 103, 107, 202, 203, 207}); }
bool TBaseC::IsCustAddr() const { return OneOf(qTypeID, {202, 203}); }
bool TBaseC::IsCustArrears() const { return OneOf(qTypeID, {201, 202, 203}); }

std::string TBaseC::Name() const { return TFun::InsetSpaceToStr(GetRs("re_Name"), 2); }

ISuperObject TBaseC::Rt() const {
  // Parsed anew on each call, so a caller that loops over the buttons should keep the result.
  ISuperObject a = ISuperObject::Parse(TJons::S(qReRow, "re_Tool"));
  return a.IsArray() ? a : ISuperObject::Array();
}

TSeal TBaseC::StateToSeal(TInvState State, const std::string& DocID, bool IsAudit) {
  if (State != istValid) return StampOfState(State);
  if (DocID.empty()) return tslNode;
  // Without UserMain, or when B_IsAdu is false, an audited document with an id gets tslEdit.
  return IsAudit && UserMain && UserMain->B_IsAdu() ? tslAudit : tslEdit;
}

TSeal TBaseC::StateToSeal(TInvState State, bool IsNew, bool IsAudit) {
  // The state outranks the flags: a new draft still shows tslDraft. For a saved valid document
  // IsAudit alone decides here, so the result can be tslAudit where the overload above, with
  // B_IsAdu false, gives tslEdit.
  if (State != istValid) return StampOfState(State);
  if (IsNew) return tslNode;
  return IsAudit ? tslAudit : tslEdit;
}
