/*
 * Loads and stores one permission group together with the function rows it may grant. Reading
 * spreads the JSON rights text over the function rows as Role and Sel; the pages then edit those
 * rows in place. Saving gathers Role back into the text, sends the group row alone and merges the
 * stored row into it.
 */
#include "shell/uRoleEditC.h"

#include "core/uColsCompany.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"

namespace {

constexpr const char* kReadClass = "UserDBRead";
constexpr const char* kReadFun = "ExReadRoleRow";
constexpr const char* kSaveClass = "UserDBSave";
constexpr const char* kSaveFun = "ExRoleSave";

// The saved group in the server's answer: the row of that id among the rows
// written back, or the answer itself when it is a single row.
ISuperObject SavedRow(const ISuperObject& zAnswer, const std::string& zID) {
  // An object without an id is not taken for a row; SaveData then keeps its own values.
  if (zAnswer.IsObject()) return zAnswer.Has(col::prv_ID) ? zAnswer : ISuperObject();
  if (!zAnswer.IsArray()) return {};
  for (const ISuperObject& row : zAnswer)
    if (row.IsObject() && UpperCase(row.S(col::prv_ID)) == UpperCase(zID)) return row;
  return {};
}

}  // namespace

TRoleEditC::TRoleEditC() : FData(), FRGData(ISuperObject::Array()) { NewRowRoleG(FData); }

bool TRoleEditC::ReadData(const std::string& zID, bool zIsCopy) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zID);
  const ISuperObject answer = DataPostEx.Exe(kReadClass, kReadFun, req, false);
  if (!TJons::IsValid(answer) || !answer.IsObject()) return false;
  SetReadAnswer(answer, zIsCopy);
  return true;
}

void TRoleEditC::SetReadAnswer(const ISuperObject& zAnswer, bool zIsCopy) {
  const ISuperObject rg = zAnswer.A("RG");
  FRGData = rg.IsArray() ? rg : ISuperObject::Array();
  const ISuperObject role = zAnswer.O("Role");
  if (role.IsObject())
    FData = role;
  else
    NewRowRoleG(FData);
  SpreadRights(FData.S(col::prv_Re), FRGData);
  if (zIsCopy) {
    FData.SetS(col::prv_ID, "");
    FData.SetS(col::prv_Name, FData.S(col::prv_Name) + cCopyMark);
    // a copy is an ordinary group, whatever it was made from
    FData.SetI(col::prv_IsMain, 0);
  }
}

ISuperObject TRoleEditC::GetItems(int zMenuID) const {
  if (zMenuID == cMainPage) return FData;
  ISuperObject out = ISuperObject::Array();
  // The array is new but its rows are the controller's own, so a page's ticks reach CollectRights.
  // The default -100 keeps rows without a reg_MenuID off the pages, where 0 would put them in the
  // first menu.
  for (const ISuperObject& row : FRGData)
    if (TJons::IV(row, "reg_MenuID", -100) == zMenuID) out.Add(row);
  return out;
}

std::string TRoleEditC::ACpation() const { return FData.S(col::prv_Name); }

bool TRoleEditC::SaveData() {
  FData.SetS(col::prv_Re, CollectRights(FRGData));
  // Comes before the send, because the stored row is looked up by this id afterwards.
  ChkRowID(FData, col::prv_ID);
  const ISuperObject answer = DataPostEx.Exe(kSaveClass, kSaveFun, FData, true);
  if (!TJons::IsValid(answer)) return false;
  // the stored row replaces the group row in place: the pages hold it
  const ISuperObject saved = SavedRow(answer, FData.S(col::prv_ID));
  // Fields missing from the answer keep their local values.
  if (saved.IsObject())
    for (const auto& [name, value] : saved.Members()) FData.SetO(name, value);
  // The server's rights text may differ from the one sent, so the rows are set from it again.
  SpreadRights(FData.S(col::prv_Re), FRGData);
  return true;
}

void TRoleEditC::SpreadRights(const std::string& zRe, const ISuperObject& zRGData) {
  ISuperObject map;
  // Unreadable text counts as an empty map, which gives each row Role 0.
  if (!TJons::StrToJson(zRe, map)) map = ISuperObject::Object();
  for (const ISuperObject& row : zRGData) {
    if (!row.IsObject()) continue;
    const ISuperObject* v = map.Find(row.S("reg_ID"));
    const int64_t role = v ? v->AsInteger() : 0;
    row.SetI("Role", role);
    row.SetB("Sel", role != 0);
    row.SetI("GROUP", row.I("reg_Type"));
  }
}

// Rows 101 with Role 1 and 102 with Role 0 give an entry 1 and an entry 0, so refusals are written
// too. Entries of the old text that have no row are not carried over.
std::string TRoleEditC::CollectRights(const ISuperObject& zRGData) {
  ISuperObject map = ISuperObject::Object();
  for (const ISuperObject& row : zRGData) {
    if (!row.IsObject()) continue;
    const std::string id = row.S("reg_ID");
    if (!id.empty()) map.SetI(id, row.I("Role"));
  }
  return map.AsJSon();
}

int64_t TRoleEditC::PriceBits(int64_t zOld, bool zCost, bool zSell, bool zPhone) {
  // Clears the three bits this editor controls and keeps the others, so an unticked box really
  // removes its right.
  int64_t v = zOld & ~(cPrcCost | cPrcSell | cPrcPhone);
  if (zCost) v |= cPrcCost;
  if (zSell) v |= cPrcSell;
  if (zPhone) v |= cPrcPhone;
  return v;
}
