/*
 * Works on person rows without knowing their kind: it merges a read answer, resets a copy, checks
 * inputs, filters custom-field definitions and overlays a take-over. Member names come mostly from
 * the caller as lists. TakePersonRead and ResetPersonCopy change the row they are given, while
 * TakeOverPerson and PersonFldDefs build new objects from clones. The question hook is the one
 * piece of state kept here.
 */
#include "masterdata/uPersonRow.h"

#include "core/uColsCrm.h"
#include "core/uFunction.h"
#include "core/uHook.h"
#include "core/uPhoneNumber.h"
#include "core/uTypeUnits.h"
#include "masterdata/uMasterRead.h"

namespace {

THook<bool(const std::string&)>& AskHook() {
  // Created on first use, so a hook can be set even during static initialisation.
  static THook<bool(const std::string&)> hook;
  return hook;
}

bool InputPasses(const std::string& zValue, TPersonInput::TKind zKind) {
  const std::string v = Trim(zValue);
  switch (zKind) {
    case TPersonInput::Text: return !v.empty();
    case TPersonInput::ID: return IsRowID(v);
    case TPersonInput::Phone: return IsPhone(v);
  }
  return false;
}

constexpr int kLastSlot = 12;

// The slot number of a definition's crf_Fld; -1 when it names none of 0 to 12.
int SlotOf(const std::string& zFld) {
  // Two digits at most, so "12" gives 12, "13" and "1a" give -1, and n cannot overflow.
  if (zFld.empty() || zFld.size() > 2) return -1;
  int n = 0;
  for (char c : zFld) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n <= kLastSlot ? n : -1;
}

}  // namespace

bool TakePersonRead(const ISuperObject& zRow, const ISuperObject& zAnswer, bool zIsCopy,
                    const std::vector<std::string>& zEmptied, const std::vector<std::string>& zZeroed) {
  if (!TJons::IsValid(zAnswer, true) || !zAnswer.IsObject()) return false;
  // Members missing from the answer keep the value zRow already had. The reset for a copy has to
  // follow, or the answer would fill the emptied members again.
  for (const auto& [name, value] : zAnswer.Members()) zRow.SetO(name, value.Clone());
  if (zIsCopy) ResetPersonCopy(zRow, zEmptied, zZeroed);
  return true;
}

ISuperObject PersonFldDefs(const ISuperObject& zDefs, const std::string& zPrefix) {
  // An invalid answer gives null, whereas an array without a usable slot gives an empty array.
  if (!TJons::IsValid(zDefs) || !zDefs.IsArray()) return {};
  ISuperObject fld = ISuperObject::Array();
  for (const ISuperObject& row : zDefs) {
    const int slot = SlotOf(TJons::S(row, col::crf_Fld));
    if (slot < 0) continue;
    ISuperObject def = row.Clone();
    // The number is written anew, so "07" becomes the prefix followed by 7.
    def.SetS(col::crf_Fld, zPrefix + std::to_string(slot));
    fld.Add(def);
  }
  return fld;
}

int FirstBadPersonInput(const ISuperObject& zRow, const std::vector<TPersonInput>& zInputs) {
  // The index refers to zInputs, so the order of that list decides which bad input is reported
  // first.
  for (size_t i = 0; i < zInputs.size(); ++i)
    if (!InputPasses(TJons::S(zRow, zInputs[i].Member), zInputs[i].Kind)) return static_cast<int>(i);
  return -1;
}

void ResetPersonCopy(const ISuperObject& zRow, const std::vector<std::string>& zEmptied,
                     const std::vector<std::string>& zZeroed) {
  for (const std::string& key : zEmptied) zRow.SetS(key, "");
  for (const std::string& key : zZeroed) zRow.SetI(key, 0);
  // Set last, so the row ends up valid even if "State" is among the zeroed members.
  zRow.SetI("State", istValid);
}

ISuperObject TakeOverPerson(const ISuperObject& zStored, const ISuperObject& zEdited,
                            const std::vector<std::string>& zInputs) {
  ISuperObject taken = zStored.Clone();
  for (const std::string& m : zInputs)
    if (const ISuperObject* v = zEdited.Find(m)) taken.SetO(m, v->Clone());
  return taken;
}

bool AskTakeOverPerson(const std::string& zName) {
  const std::string text = "联系电话已存在(" + zName + ")，是否覆盖！";
  const TPersonAskFn fn = AskHook().Get();
  if (fn) return fn(text);
  TJons::ShowTip(text);
  return false;
}

void SetPersonAskHook(TPersonAskFn zAsk) { AskHook().Set(std::move(zAsk)); }
