/*
 * Turns the ticked rows of the lists into the entries of a save and packs them with the header
 * into a send. The entries last read go in first, each set to istDel; a ticked row then revives
 * the entry of its document and subject or adds a new one. An entry no row claims is sent still as
 * istDel, which is how an untick reaches the server.
 */
#include "funds/uWOffWr.h"

#include "core/uColsFunds.h"
#include "core/uInitDataRow.h"
#include "funds/uFnEditC.h"
#include "funds/uWriteOffDB.h"

namespace {

constexpr const char* kRoute = "WriteOffDBSave";

// The entry of zEntries for that document and subject; a new default entry
// appended when there is none.
ISuperObject EntryOf(const ISuperObject& zEntries, const std::string& zSrID, int zSbj) {
  for (const ISuperObject& e : zEntries)
    if (TJons::S(e, col::fne_SRID) == zSrID && TJons::IV(e, col::fne_SbjCode) == zSbj) return e;
  ISuperObject e = ISuperObject::Object();
  NewRowFnE(e);
  // The array and the caller share this object, so what PutRows writes into it afterwards lands in
  // the request without a second Add.
  zEntries.Add(e);
  return e;
}

// Puts the ticked rows of one list into the entries; the sum of their amounts.
double PutRows(const ISuperObject& zEntries, const ISuperObject& zRows, int zSbj) {
  double sum = 0;
  for (const ISuperObject& r : TJons::Arr(zRows)) {
    if (!WoRowSel(r)) continue;
    ISuperObject e = EntryOf(zEntries, TJons::S(r, "ID"), zSbj);
    const std::string id = TJons::S(r, col::fne_ID);
    // A row without an entry id must not blank the id of the entry found for it.
    if (!id.empty()) e.SetS(col::fne_ID, id);
    e.SetS(col::fne_SRID, TJons::S(r, "ID"));
    e.SetI(col::fne_SbjCode, zSbj);
    e.SetD(col::fne_Money, TJons::DV(r, "MoneyT"));
    e.SetI("State", istValid);
    sum += TJons::DV(r, "MoneyT");
  }
  return sum;
}

}  // namespace

TWOffWr::TWOffWr(int pTypeID) : TBaseC(pTypeID) {}

ISuperObject TWOffWr::BuildEntries(const ISuperObject& zRowsL, const ISuperObject& zRowsR, const ISuperObject& zFnE) {
  const int sideL = static_cast<int>(WoLTyp()), sideR = static_cast<int>(WoRTyp());
  const int sbjL = WoSbjL(sideL);
  const int sbjR = sideR == woNode ? WoSbjNoDoc(sideL) : WoSbjR(sideR);
  if (sbjL == 0 || sbjR == 0) {
    FMess = cMsgWoSideErr;
    return {};
  }
  ISuperObject entries = ISuperObject::Array();
  for (const ISuperObject& e : TJons::Arr(zFnE)) {
    // Cloned, because the controller still holds these entries and a save that fails must leave
    // them as read.
    ISuperObject c = e.Clone();
    c.SetI("State", istDel);
    entries.Add(c);
  }
  const double sumL = PutRows(entries, zRowsL, sbjL);
  if (sideR != woNode) {
    PutRows(entries, zRowsR, sbjR);
  } else {
    // One entry without document balances the left list: ticks of 30 and 20 give an entry of 50.
    // On a later save EntryOf finds the one read back and revives it, so no second one is added.
    ISuperObject e = EntryOf(entries, "", sbjR);
    e.SetS(col::fne_SRID, "");
    e.SetI(col::fne_SbjCode, sbjR);
    e.SetD(col::fne_Money, sumL);
    e.SetI("State", istValid);
  }
  return entries;
}

bool TWOffWr::Save(TSaveType qSaveType, const ISuperObject& zFn, const ISuperObject& zRowsL,
                   const ISuperObject& zRowsR, const ISuperObject& zFnE, TFnSend& zSend) {
  ISuperObject entries = BuildEntries(zRowsL, zRowsR, zFnE);
  if (!entries) return false;
  ISuperObject req = ISuperObject::Object();
  // The header stays with the controller while the send is under way, so the request takes a copy;
  // the entries were built for this request alone.
  req.SetO("Fn", zFn.Clone());
  req.SetO("FnE", entries);
  req.SetI("IsAudit", qSaveType == stpSaveAudit ? 1 : 0);
  zSend = FnSaveSend(qSaveType, kRoute, req);
  return true;
}

TFnSend TWOffWr::AuditUn(const std::string& zID) { return FnUnAuditSend(kRoute, zID); }
