/*
 * Turns address rows into what the list shows, and the editor's inputs into the row to save,
 * without touching a widget or the database.
 */
#include "stock/uLogstAddrC.h"

#include <array>

#include "core/uFunction.h"
#include "core/uInitDataRow.h"

void LogstListRows(const ISuperObject& zRows) {
  if (!zRows.IsArray()) return;
  for (const ISuperObject& row : zRows) {
    if (!row.IsObject()) continue;
    const bool isDef = row.I("ca_IsDef") == 1;
    row.SetS("ca_Name", row.S("ca_Contact") + (isDef ? "-默认" : ""));
    const std::string city = row.S("ca_City");
    // Appends to ca_Prv itself, so the rows must come fresh from a read: a second pass over
    // "浙江>杭州" would make it "浙江>杭州>杭州".
    if (!city.empty()) row.SetS("ca_Prv", row.S("ca_Prv") + ">" + city);
    row.SetS("edit", isDef ? "" : "编辑");
    row.SetS("del", isDef ? "" : "作废");
  }
}

std::string LogstTelCaption(const std::string& zTel) {
  return CountedCaption("联系电话", zTel);
}

int TLogstAddrInput::FirstMissing() const {
  // This order fixes the index returned: with contact and phone given and a province of spaces
  // only, the loop stops at 2.
  const std::array<const std::string*, 5> inputs{&Contact, &Tel, &Prv, &City, &Adr};
  for (size_t i = 0; i < inputs.size(); ++i)
    if (Trim(*inputs[i]).empty()) return static_cast<int>(i);
  return -1;
}

ISuperObject TLogstAddrInput::SaveRow(const ISuperObject& zRow, const std::string& zCustID) const {
  // Cloning also carries over the fields that are not inputs, so an edited address keeps its
  // ca_ID.
  ISuperObject row = zRow.IsObject() ? zRow.Clone() : ISuperObject::Object();
  row.SetS("ca_CnID", zCustID);
  row.SetS("ca_Contact", Trim(Contact));
  row.SetS("ca_Tel", Trim(Tel));
  row.SetS("ca_Prv", Trim(Prv));
  row.SetS("ca_City", Trim(City));
  row.SetS("ca_Adr", Trim(Adr));
  row.SetI("ca_IsDef", 0);
  row.SetI("State", 1);
  ChkRowID(row, "ca_ID");
  return row;
}
