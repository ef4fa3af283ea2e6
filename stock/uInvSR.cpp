/*
 * Keeps the header of one stock document as a JSON row and answers questions about its type from
 * the parent page or, without one, from the record catalog. Loading merges into the row at hand,
 * while saving and printing work on copies of it. The stored date under OldDate follows the id:
 * set when a stored document is loaded, emptied when the header becomes a new document.
 */
#include "stock/uInvSR.h"

#include "core/uColsMaster.h"
#include "core/uColsStock.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "masterdata/uDepots.h"
#include "shell/uRecordNo.h"
#include "stock/uPlanDB.h"
#include "stock/uRecTypes.h"
#include "ui/uInvMenuLast.h"
#include "ui/uBaseC.h"

TInvSR::TInvSR(TBaseC* zParent, int zTypeID) : qSR(ISuperObject::Object()), qPrn(zParent) { initData(zTypeID); }

void TInvSR::initData(int zTypeID) {
  // A type given by the caller wins over the parent's. Clear passes FTypeID back in, so an emptied
  // document keeps its type.
  FTypeID = zTypeID != 0 ? zTypeID : (qPrn ? qPrn->TypeID() : 0);
  qSR = ISuperObject::Object();
  NewRowSR(qSR, FTypeID);
}

void TInvSR::Clear() { initData(FTypeID); }

void TInvSR::ClearID() {
  SetAID("");
  TUserContext* c = UserMainCtx();
  SetCode(c ? c->GetCode(SRTypeID()) : std::string());
  SetAudt(false);
  SetState(istValid);
  qSR.SetS(col::sr_Date, NewDocDateText());
  SetArDate(std::string_view());
  // a copy is a new document: its lines get their time keys when it is saved
  qSR.SetS(reqkey::OldDate, "");
}

ISuperObject TInvSR::SRData() {
  // The type is taken from the parent again before the row is handed out, and the caller gets the
  // live row, not a copy.
  if (qPrn) SetSRTypeID(qPrn->TypeID());
  return qSR;
}

void TInvSR::SetSRData(const ISuperObject& pValue) {
  if (!pValue.IsObject()) return;
  TInvMenuLast* nav = qPrn ? qPrn->InvList() : nullptr;
  const bool hasList = pValue.Has("InvList");
  // The order matters: the list gets its new rows, the merge brings in the id, and only then can
  // SetCurrInv be given that id.
  if (hasList && nav) nav->UpdateData(pValue.O("InvList"));
  TJons::MergeJson(qSR, pValue);
  // only a stored document has a stored date
  qSR.SetS(reqkey::OldDate, AID().empty() ? std::string() : S(col::sr_Date));
  if (hasList && nav) nav->SetCurrInv(AID());
}

ISuperObject TInvSR::GetSaveData() const {
  ISuperObject c = qSR.Clone();
  ChkRowID(c, col::sr_ID);
  return c;
}

std::string TInvSR::SRTypeNM() const { return qPrn ? qPrn->Name() : std::string(); }

int TInvSR::RecFamily() const {
  if (qPrn) return static_cast<int>(qPrn->RecType());
  if (RecCatalog && RecCatalog->GetRecRow(FTypeID).IsObject()) return static_cast<int>(RecCatalog->GetRecType(FTypeID));
  return -1;
}

bool TInvSR::IsOrder() const {
  const int f = RecFamily();
  // Families 0 and 1 are the orders; the lower bound keeps out -1, which RecFamily gives for a
  // type it cannot find.
  return f >= 0 && f < 2;
}

bool TInvSR::IsSell() const {
  const int f = RecFamily();
  return f == recOrderS || f == recSell;
}

std::vector<int64_t> TInvSR::ListedTypes(int64_t zTypeID) const {
  // The document's own type comes first and the rest depend on what it refers to: with an order id
  // and a plan id, and no other case met, the list has 1 + 5 + 1 = 7 types.
  std::vector<int64_t> types{zTypeID};
  if (!PurID().empty())
    types.insert(types.end(), {rectype::kPurchaseOrder, rectype::kSalesOrder, rectype::kPurchaseReturnOrder,
                               rectype::kSalesReturnOrder, rectype::kPurchaseRequest});
  if (rectype::IsCheckResult(zTypeID) && !S(col::sr_PdID).empty()) types.push_back(rectype::kCheckSheet);
  if (!PlanID().empty()) types.push_back(cPlanTypeID);
  if (zTypeID == rectype::kAssembly || zTypeID == rectype::kDisassembly) types.push_back(rectype::kAsmExpense);
  return types;
}

void TInvSR::FillPrintData() {
  if (AID().empty()) return;
  ISuperObject row = qSR.Clone();
  row.SetS(col::sr_ArDate, TFun::DateValueDef(S(col::sr_ArDate), ""));
  // The address is stored as JSON text. When it does not parse to an object, the five address
  // fields are still set, as empty text, so the print data has the same keys either way.
  ISuperObject addr = ISuperObject::Parse(S(col::sr_LogAddr));
  for (const char* k : {"u", "t", "p", "c", "a"})
    row.SetS(std::string("sr_") + k, addr.IsObject() ? TJons::S(addr, k) : std::string());
  ISuperObject depot = Depots ? Depots->GetItemData(DepotID()) : ISuperObject();
  row.SetS("sr_DepotTel", TJons::S(depot, col::dp_Tel));
  row.SetS("sr_DepotAddr", TJons::S(depot, col::dp_Add));
  row.SetS("sr_DepotGuy", TJons::S(depot, "MngUser"));
  FPrintPam.SetPrintPamData(row);
}
