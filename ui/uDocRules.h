#pragma once
// The rules every document editor shares, decided once for all of them (the
// stock editor, assembly, settlements, other income and expense, transfers,
// write-offs): which tool commands the document's state allows, which save
// actions the user may run, and what deleting one of its lines does.
//
// Headless: the editors' form logics apply the answer to their bars
// (TBaseF::ApplyCommands).

#include <map>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// What the commands of an editor depend on.
struct TDocState {
  // The document's stamp (TBaseC::StateToSeal): tslNode new, tslEdit saved,
  // tslAudit audited by hand, tslClose closed, tslLock voided, tslDel
  // deleted, tslDraft a draft.
  TSeal Seal = tslNode;
  // A saved document dated in a month already closed.
  bool MonthClosed = false;
  // The account book audits by hand (TUserMain::B_IsAdu).
  bool BookAudits = false;
  // The user may audit (not TUserMain::U_IsNotAdu).
  bool MayAudit = true;
};

// The tool commands (tool-button names without "T_") a state decides, each
// enabled or not. Every command it may disable it names in every state, so
// one document's state never stays on the bar of the next; a command it
// does not name is left as the bar has it, a name an editor's bar does not
// hold is ignored there.
struct TDocCommands {
  std::map<std::string, bool> Enabled;
  // The command is named and enabled.
  bool On(const std::string& zName) const {
    const auto it = Enabled.find(zName);
    return it != Enabled.end() && it->second;
  }
  // The command is named at all.
  bool Decided(const std::string& zName) const { return Enabled.count(zName) > 0; }
};

// The commands of a document in a state:
//   the book audits by hand   "Exp", "SaveUnAdu", "Notice", "Share", "ExpToPur",
//                             "ExpToBuy" only when audited; "SaveNew", "Save",
//                             "SaveAdu", "Pro", "Logst" only when not
//   it does not               "Exp", "Notice", "Share" for a saved document;
//                             "SaveAdu", "SaveUnAdu" never (every save posts);
//                             "SaveNew", "Save", "Pro", "Logst", "ExpToPur",
//                             "ExpToBuy" in any state
//   always                    "SaveDraft" in any state; "Print", "Preview",
//                             "Log", "ToExcel" for a saved or audited
//                             document (not a closed, voided, deleted or
//                             draft one); "Input" for a new one;
//                             "Close" for a stored one not closed, "UnClose"
//                             for a closed one
//   voided or deleted         only looked at: nothing saved, audited, closed,
//                             reopened, converted or linked
//   of a closed month         nothing saved, audited, closed, reopened or
//                             linked; what it converts into is a new document
TDocCommands DocCommands(const TDocState& zState);

// The save action may run for the user: save-and-audit, un-audit, audit and
// withdrawing an audit need the audit right; every other action may.
bool DocMayRun(TSaveType zType, const TDocState& zState);

// Deleting a line of a document or list kept for a save: a stored line
// (zStored: it has an id) stays, marked deleted (State 1 → 0, a line without
// a State counting as valid) or restored (0 → 1), for the save to send; an
// unsaved line leaves. True when the line stays.
bool DelLineMark(const ISuperObject& zLine, bool zStored);
// The same for the line zIdx of zRows: an unsaved line is removed from the
// array. False for an index out of range or a line that left.
bool DelLineAt(const ISuperObject& zRows, int zIdx, bool zStored);
