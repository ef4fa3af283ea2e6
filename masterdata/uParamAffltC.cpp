/*
 * Turns the branch dialog's result into changes of the branch rows, and decides which names and
 * deletions to turn down; loading and saving are left to the base class.
 */
#include "masterdata/uParamAffltC.h"

#include "core/uColsCompany.h"
#include "core/uInitDataRow.h"
#include "core/uStrFun.h"

namespace {
const TSettRowsKind cKind{"Afflt", "EditAfflt", col::af_ID, col::af_Name, col::af_IsMain};

// The branch columns the dialog edits.
void TakeResult(const ISuperObject& zRow, const ISuperObject& zResult) {
  // A column the result lacks keeps the row's value. The id is not in the list, so a result can't
  // change it.
  for (const char* key : {col::af_Name, col::af_Tel, col::af_Add})
    if (zResult.IsObject() && zResult.Has(key)) zRow.SetS(key, TJons::S(zResult, key));
}
}  // namespace

TParamAffltC::TParamAffltC() : TSettRowsC(cKind) {}

TParamAffltC::TNameFault TParamAffltC::NameFault(const std::string& zTyped, const std::string& zOldName,
                                                 const std::function<bool(const std::string&)>& zIsUsed) {
  const std::string name = StrTrim(zTyped);
  if (name.empty()) return TNameFault::Empty;
  // With old name "A", typing " A " trims to "A" and zIsUsed is not called.
  if (name != StrTrim(zOldName) && zIsUsed && zIsUsed(name)) return TNameFault::Used;
  return TNameFault::None;
}

ISuperObject TParamAffltC::AddRow(const ISuperObject& zResult) {
  ISuperObject row;
  NewRowAF(row);
  TakeResult(row, zResult);
  return Append(row);
}

void TParamAffltC::EditRow(const ISuperObject& zRow, const ISuperObject& zResult) {
  if (!zRow) return;
  TakeResult(zRow, zResult);
  // Must follow the merge, so that it works on the new values.
  ToItem(zRow);
}

std::string TParamAffltC::DelRefusal(const ISuperObject& zRow) const {
  return IsMain(zRow) ? "主机构不能删除！" : "";
}

std::string TParamAffltC::DelQuestion(const ISuperObject& zRow) {
  return "确定要删除" + TJons::S(zRow, col::af_Name) + "机构吗？";
}
