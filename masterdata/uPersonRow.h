#pragma once
// Rules the editors of people share (the partner editor and the CRM resource
// editor), each told the member names of its own row: the required inputs,
// the copy of a stored person, and the take-over of the person that already
// holds the typed phone number. Headless.

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"

// One required input of a person row, checked before a save.
struct TPersonInput {
  enum TKind {
    Text,   // a text that may not be blank
    ID,     // a picked row (a row identifier)
    Phone   // a mobile or fixed-line number (IsPhone)
  };
  std::string Member;
  TKind Kind = Text;
};
// The index in zInputs of the first input whose value in zRow fails its
// test (blanks around a text do not count), -1 when all pass.
int FirstBadPersonInput(const ISuperObject& zRow, const std::vector<TPersonInput>& zInputs);

// A person read for its editor: the members of the read's answer zAnswer go
// into zRow (false, nothing taken, when the answer is not a valid row); for
// a copy (zIsCopy) ResetPersonCopy follows with zEmptied and zZeroed.
bool TakePersonRead(const ISuperObject& zRow, const ISuperObject& zAnswer, bool zIsCopy,
                    const std::vector<std::string>& zEmptied, const std::vector<std::string>& zZeroed);

// The custom-field definitions zDefs (a read's answer) as an editor keeps
// them: only those of the slots 0 to 12 (a row has no other value columns),
// each crf_Fld made its member zPrefix + slot ("cne_C_3"); null when the
// answer is not a valid array.
ISuperObject PersonFldDefs(const ISuperObject& zDefs, const std::string& zPrefix);

// A copy of a stored person: zEmptied become "", zZeroed 0 and the row is
// valid again (State 1). The caller names who the person is and what
// belongs to it alone (ids, name, phones, counters, customer state).
void ResetPersonCopy(const ISuperObject& zRow, const std::vector<std::string>& zEmptied,
                     const std::vector<std::string>& zZeroed);

// The person zStored with the members zInputs of the edited row zEdited
// written over it (a member zEdited lacks stays as stored): what the editor's
// inputs say replaces the stored values, every other column (state,
// counters, creation date, balances) stays.
ISuperObject TakeOverPerson(const ISuperObject& zStored, const ISuperObject& zEdited,
                            const std::vector<std::string>& zInputs);

// The question "联系电话已存在(<name>)，是否覆盖！" of a duplicate phone,
// through the hook the screens install (yes true); without one it is shown
// as a tip and answered no.
bool AskTakeOverPerson(const std::string& zName);
using TPersonAskFn = std::function<bool(const std::string& zText)>;
void SetPersonAskHook(TPersonAskFn zAsk);
