/*
 * Turns a document's state into a map of command names switched on or off, checks the audit right
 * for a save action, and marks or removes lines. DocCommands works in layers: a later Set
 * overwrites an earlier one, so the bans for voided, deleted and closed-month documents must stay
 * last.
 */
#include "ui/uDocRules.h"

#include <initializer_list>

namespace {

void Set(TDocCommands& zOut, std::initializer_list<const char*> zNames, bool zOn) {
  for (const char* n : zNames) zOut.Enabled[n] = zOn;
}

}  // namespace

TDocCommands DocCommands(const TDocState& zState) {
  TDocCommands out;
  const TSeal s = zState.Seal;
  const bool isNew = s == tslNode, edit = s == tslEdit, audit = s == tslAudit, closed = s == tslClose;
  if (zState.BookAudits) {
    Set(out, {"Exp", "SaveUnAdu", "Notice", "Share", "ExpToPur", "ExpToBuy"}, audit);
    Set(out, {"SaveNew", "Save", "SaveAdu", "Pro", "Logst"}, !audit);
  } else {
    Set(out, {"Exp", "Notice", "Share"}, edit);
    Set(out, {"SaveNew", "Save", "Pro", "Logst", "ExpToPur", "ExpToBuy"}, true);
    // without audit by hand a saved document stays posted
    Set(out, {"SaveAdu", "SaveUnAdu"}, false);
  }
  Set(out, {"SaveDraft"}, true);
  Set(out, {"Print", "Preview", "Log", "ToExcel"}, edit || audit);
  Set(out, {"Input"}, isNew);
  // A draft is neither new nor closed, so it gets "Close" too.
  Set(out, {"Close"}, !isNew && !closed);
  Set(out, {"UnClose"}, !isNew && closed);
  // This branch also switches off the "Exp" commands, which a closed month leaves as decided
  // above.
  if (s == tslLock || s == tslDel)
    Set(out,
        {"SaveNew", "Save", "SaveAdu", "SaveUnAdu", "SaveDraft", "Close", "UnClose", "Exp", "ExpToPur", "ExpToBuy",
         "Pro", "Logst"},
        false);
  else if (zState.MonthClosed && !isNew)
    Set(out, {"SaveNew", "Save", "SaveAdu", "SaveUnAdu", "SaveDraft", "Close", "UnClose", "Pro", "Logst"}, false);
  return out;
}

bool DocMayRun(TSaveType zType, const TDocState& zState) {
  const bool audits =
      zType == stpSaveAudit || zType == stpSaveUnAudit || zType == stpAudit || zType == stpUnAudit;
  return !audits || zState.MayAudit;
}

bool DelLineMark(const ISuperObject& zLine, bool zStored) {
  if (!zStored || zLine.IsNil()) return false;
  // Any State other than 1 becomes 1.
  zLine.SetI("State", TJons::IV(zLine, "State", 1) == 1 ? 0 : 1);
  return true;
}

bool DelLineAt(const ISuperObject& zRows, int zIdx, bool zStored) {
  if (zIdx < 0 || zIdx >= static_cast<int>(zRows.Length())) return false;
  if (DelLineMark(zRows.At(static_cast<size_t>(zIdx)), zStored)) return true;
  // Later lines move down one index, so a caller deleting several should go from the end.
  zRows.RemoveAt(static_cast<size_t>(zIdx));
  return false;
}
