/*
 * Holds the thirteen custom-field rows of one record type and moves them between storage and the
 * dialog. ReadFld starts from fresh rows and lays the stored definitions over them by slot;
 * SetCheck and SetCell apply edits; SaveData normalizes the rows, turns them into definition rows
 * and posts them. Rows carry display names such as "Cpt" and "Type" while being edited, and
 * SaveRows translates these to the stored columns.
 */
#include "crm/uCrmColC.h"

#include "core/uColsCrm.h"
#include "core/uDataPostEx.h"
#include "core/uUserContext.h"
#include "crm/uCrmColDBRead.h"

namespace {

ISuperObject FreshRow(int zSlot) {
  ISuperObject row = ISuperObject::Object();
  row.SetB("Sel", false);
  row.SetS("Cpt", "");
  row.SetS("Type", TCrmColC::cTypeText);
  row.SetS("List", "");
  row.SetS(col::crf_Fld, std::to_string(zSlot));
  return row;
}

// The text with every full-width comma made an ASCII one.
std::string AsciiCommas(std::string zText) {
  // The full-width comma takes several bytes, so its whole byte length is replaced by one
  // character; the search goes on just after the new comma.
  static const std::string wide = "，";
  for (size_t at = zText.find(wide); at != std::string::npos; at = zText.find(wide, at + 1))
    zText.replace(at, wide.size(), ",");
  return zText;
}

}  // namespace

TCrmColC::TCrmColC(int zFldTypeID) : TBaseC(zFldTypeID), FFldTypeID(zFldTypeID) { Clear(); }

std::string TCrmColC::Group() const { return TCrmColDBRead::TypeToCC(FFldTypeID); }

std::string TCrmColC::Title() const {
  if (FFldTypeID == 801 || FFldTypeID == 805) return "客户资源与管理——自定义列";
  return OldName() + "——自定义列";
}

void TCrmColC::Clear() {
  FCustData = ISuperObject::Array();
  for (int n = 0; n < cSlots; ++n) FCustData.Add(FreshRow(n));
}

ISuperObject TCrmColC::Row(int zSlot) const {
  // An empty object marks a slot outside 0 to 12; SetCheck and SetCell test for it and do nothing.
  if (zSlot < 0 || zSlot >= cSlots) return {};
  return FCustData.At(zSlot);
}

bool TCrmColC::ReadFld() {
  Clear();
  ISuperObject req = ISuperObject::Object();
  // The record type itself is sent under crf_CC; the reader translates it to the field group.
  req.SetI(col::crf_CC, FFldTypeID);
  const ISuperObject rows = DataPostEx.Exe("CrmColDBRead", "GetAllFld", req);
  if (!TJons::IsValid(rows) || !rows.IsArray()) return false;
  for (const ISuperObject& def : rows) {
    const std::string fld = TJons::S(def, col::crf_Fld);
    for (const ISuperObject& row : FCustData) {
      // Rows are matched by slot text, so a definition with an unknown slot is dropped, and of two
      // for the same slot the later one wins.
      if (TJons::S(row, col::crf_Fld) != fld) continue;
      // The stored members are copied first, so the display fields set below have the last word
      // over members of the same name.
      for (const auto& [name, value] : def.Members()) row.SetO(name, value.Clone());
      row.SetB("Sel", true);
      row.SetS("Cpt", TJons::S(def, col::crf_Cpt));
      row.SetS("Type", TJons::IV(def, col::crf_Type) == 0 ? cTypeText : cTypeList);
      row.SetS("List", TJons::S(def, col::crf_List));
    }
  }
  return true;
}

void TCrmColC::SetCheck(int zSlot, bool zChecked) {
  if (const ISuperObject row = Row(zSlot)) row.SetB("Sel", zChecked);
}

void TCrmColC::SetCell(int zSlot, const std::string& zField, const std::string& zText) {
  const ISuperObject row = Row(zSlot);
  if (!row) return;
  if (zField == "Sel") {
    row.SetB("Sel", zText == "1" || zText == "true");
    return;
  }
  row.SetS(zField, AsciiCommas(zText));
  // The tick follows the caption after an edit of any text column: choosing a kind in a row
  // without a caption leaves it unticked.
  row.SetB("Sel", !TJons::S(row, "Cpt").empty());
}

bool TCrmColC::CanEditList(int zSlot) const { return TJons::S(Row(zSlot), "Type") == cTypeList; }

void TCrmColC::Normalize() {
  for (const ISuperObject& row : FCustData) {
    // This test comes first so that a row without a caption is already unticked when the next step
    // clears its choices. An unticked row with caption "A" loses "A"; the kind is kept.
    if (TJons::S(row, "Cpt").empty()) row.SetB("Sel", false);
    if (!TJons::BV(row, "Sel")) {
      row.SetS("Cpt", "");
      row.SetS("List", "");
    }
    row.SetS("List", AsciiCommas(TJons::S(row, "List")));
  }
}

ISuperObject TCrmColC::SaveRows() const {
  const std::string group = Group();
  const TUserContext* ctx = UserMainCtx();
  ISuperObject rows = ISuperObject::Array();
  // All thirteen slots are sent, the unticked ones with State 0, so a removed field is reported
  // too. Without a signed-on user the company columns become 0 or empty.
  for (const ISuperObject& r : FCustData) {
    ISuperObject def = ISuperObject::Object();
    def.SetS(col::crf_CC, group);
    def.SetS(col::crf_Fld, TJons::S(r, col::crf_Fld));
    def.SetS(col::crf_Cpt, TJons::S(r, "Cpt"));
    def.SetI(col::crf_Type, TJons::S(r, "Type") == cTypeList ? 1 : 0);
    def.SetS(col::crf_List, TJons::S(r, "List"));
    def.SetI("State", TJons::BV(r, "Sel") ? 1 : 0);
    def.SetI("AccBookID", ctx ? ctx->B_ID() : 0);
    def.SetI("AffltID", ctx ? ctx->A_ID() : 0);
    def.SetS("UserID", ctx ? ctx->U_ID() : "");
    def.SetS("UserDID", ctx ? ctx->U_DeptID() : "");
    def.SetI("UserCode", ctx ? ctx->E_ID() : 0);
    rows.Add(def);
  }
  return rows;
}

bool TCrmColC::SaveData() {
  // The rows themselves are changed, so the caller must refresh its grid even when the save fails.
  Normalize();
  const ISuperObject answer = DataPostEx.Exe("CrmColDBSave", "ExSave", SaveRows(), true);
  if (!TJons::IsValid(answer, true)) return false;
  TJons::ShowTip("保存完毕");
  return true;
}
