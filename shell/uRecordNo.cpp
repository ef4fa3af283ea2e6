/*
 * Loads the configuration tables into memory and answers questions about them by number. A row
 * getter makes sure the catalogue is loaded, then FindRow looks the number up in an index built on
 * first use; the value getters read one column of that row, and the questions about types and
 * subjects build on them. ReadDB replaces the lists, which makes the indexes rebuild at the next
 * lookup. RecGNo and GetRecToRecG do not load anything, so they need an earlier call that does.
 */
#include "uRecordNo.h"

#include <cstdlib>

#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

TRecNo* RecCatalog = nullptr;

namespace {

ISuperObject ReadRows(TDcItem item, const std::string& where, const std::string& order) {
  return SQLiteDB->GetRows(item, where, "*", TSqlMerge::Order(order, true));
}

// Display members of a button row: Name = the joined texts, ID and ImgIdx
// as integers, and an empty Data array for the tool-bar tree.
void AddButtonMembers(const ISuperObject& rows, const char* id, const char* cpt, const char* name,
                      const char* img) {
  for (ISuperObject row : TJons::Arr(rows)) {
    // With ID 12, caption "New" and name "add" the text becomes "12New[add]". Row-menu buttons
    // pass no name column and get "12New".
    std::string text = TJons::S(row, id) + TJons::S(row, cpt);
    if (name) text += "[" + TJons::S(row, name) + "]";
    row.SetS("Name", text);
    row.SetI("ID", TJons::IV(row, id));
    row.SetI("ImgIdx", TJons::IV(row, img));
    row.SetO("Data", ISuperObject::Array());
  }
}

}  // namespace

void TRecNo::CheckDB() {
  // The lock covers test and load together, so two threads cannot both load. It has to be
  // recursive, because ReadDB takes it again.
  std::lock_guard<std::recursive_mutex> g(FLoad);
  if (qRecordno.IsNil()) ReadDB();
}

void TRecNo::ReadDB() {
  std::lock_guard<std::recursive_mutex> g(FLoad);
  // Record types and subjects are read without the State filter, unlike the menus, groups and
  // buttons below, so a number can be looked up whatever its state.
  qRecordno = TJons::Arr(ReadRows(diRe, "", "re_ID"));
  qSbjCode = TJons::Arr(ReadRows(diSbjcode, "", "sc_ID"));
  qMenuList = TJons::Arr(ReadRows(diMainMenu, "State = 1", "mn_ID"));
  // This order matters beyond display: GetRecToRecG returns the first match in it.
  qRecordnG = TJons::Arr(ReadRows(diReG, "State = 1", "reg_MenuID,reg_Idx"));
  qToolBtn = TJons::Arr(ReadRows(diTlbtn, "State = 1", "tl_ID"));
  AddButtonMembers(qToolBtn, "tl_ID", "tl_Cpt", "tl_Name", "tl_ImgIdx");
  qMenuBtn = TJons::Arr(ReadRows(diMnbtn, "State = 1", "mn_ID"));
  AddButtonMembers(qMenuBtn, "mn_ID", "mn_Cpt", nullptr, "mn_ImgIdx");
  // the new-row templates ask the catalogue for the family of a record type
  SetRecFamilyFn([](int zTypeID) {
    // The row is tested first because GetRecType answers recOther for an unknown number too; -1
    // keeps "no such type" apart from a real recOther.
    if (!RecCatalog || TJons::IsNull(RecCatalog->GetRecRow(zTypeID))) return -1;
    return static_cast<int>(RecCatalog->GetRecType(zTypeID));
  });
}

ISuperObject TRecNo::RecNo() {
  CheckDB();
  return qRecordno;
}

ISuperObject TRecNo::MenuList() {
  CheckDB();
  return qMenuList;
}

ISuperObject TRecNo::ToolBtn() {
  CheckDB();
  return qToolBtn;
}

ISuperObject TRecNo::MenuBtn() {
  CheckDB();
  return qMenuBtn;
}

// A row is found by the text of its number, as a search of the list by
// that text finds it: a number stored otherwise (a text "07") is no row of 7.
ISuperObject TRecNo::FindRow(TRowIndex& index, const ISuperObject& rows, const char* key, int64_t id) {
  // Even a lookup may rebuild the index, so reading needs the lock as well.
  std::lock_guard<std::recursive_mutex> g(FLoad);
  if (index.List != rows || index.Length != rows.Length()) {
    index.Rows.clear();
    for (const ISuperObject& row : rows) {
      const ISuperObject* m = row.Find(key);
      if (!m) continue;
      const std::string text = m->AsString();
      if (text.empty()) continue;
      char* end = nullptr;
      const long long n = std::strtoll(text.c_str(), &end, 10);
      // The number must give back its own text: "07" parses to 7 but prints as "7", and "7a" stops
      // at the letter, so neither row is indexed.
      if (*end != '\0' || std::to_string(n) != text) continue;
      // emplace leaves an existing key alone, so of several rows with one number the first in list
      // order wins.
      index.Rows.emplace(n, row);
    }
    index.List = rows;
    index.Length = rows.Length();
  }
  auto it = index.Rows.find(id);
  return it == index.Rows.end() ? ISuperObject() : it->second;
}

ISuperObject TRecNo::GetRecRow(int64_t pReID) {
  CheckDB();
  return FindRow(FRecIndex, qRecordno, "re_ID", pReID);
}

std::string TRecNo::GetRecValue(int64_t pReID, const std::string& pColKey) {
  return TJons::S(GetRecRow(pReID), pColKey);
}

int64_t TRecNo::GetRecValueI(int64_t pReID, const std::string& pColKey) {
  return TJons::IV(GetRecRow(pReID), pColKey);
}

ISuperObject TRecNo::GetRecGRow(int64_t pReGID) {
  CheckDB();
  return FindRow(FRecGIndex, qRecordnG, "reg_ID", pReGID);
}

std::string TRecNo::GetRecGValue(int64_t pReGID, const std::string& pColKey) {
  return TJons::S(GetRecGRow(pReGID), pColKey);
}

int64_t TRecNo::GetRecGValueI(int64_t pReGID, const std::string& pColKey) {
  return TJons::IV(GetRecGRow(pReGID), pColKey);
}

ISuperObject TRecNo::GetSbjRow(int64_t pScID) {
  CheckDB();
  return FindRow(FSbjIndex, qSbjCode, "sc_ID", pScID);
}

std::string TRecNo::GetSbjValue(int64_t pScID, const std::string& pColKey) {
  return TJons::S(GetSbjRow(pScID), pColKey);
}

int64_t TRecNo::GetSbjValueI(int64_t pScID, const std::string& pColKey) {
  return TJons::IV(GetSbjRow(pScID), pColKey);
}

TRecType TRecNo::GetRecType(int64_t pReID) {
  int64_t t = GetRecValueI(pReID, "re_Type");
  // The range is tested before the cast, so a stored value outside the enumeration becomes
  // recOther instead of an unnamed value.
  return t >= recOrderP && t <= recOther ? static_cast<TRecType>(t) : recOther;
}

// Decided by the number alone, without the catalogue: 199 is false, 200 is true.
bool TRecNo::GetIsCell(int64_t pReID) { return pReID > 199; }

bool TRecNo::GetIsCost(int64_t pReID) {
  switch (pReID) {
    case 102: case 103: case 104: case 105: case 106: case 107: case 109: case 190: case 198:
      return true;
    default:
      return false;
  }
}

bool TRecNo::GetIsInInv(int64_t pReID) {
  ISuperObject row = GetRecRow(pReID);
  // True for 1 and -1 in either order. An unknown type gives 0 * 0 = 0 and so false.
  return TJons::IV(row, "re_Coe") * TJons::IV(row, "re_Refund") == -1;
}

bool TRecNo::GetIsRP(int64_t pReID) { return GetRecValueI(pReID, "re_IsRP") == 1; }

bool TRecNo::GetIsStock(int64_t pReID) { return GetRecValueI(pReID, "re_IsStock") == 1; }

int64_t TRecNo::GetReSbjJs(int64_t pReID) { return GetRecValueI(pReID, "re_SbjJS"); }

int64_t TRecNo::GetReTypeToGID(int64_t pReID) { return GetRecValueI(pReID, "re_RegID"); }

int64_t TRecNo::GetReFnTypeID(int64_t pReID) { return GetRecValueI(pReID, "re_FnTypeID"); }

std::string TRecNo::GetReClassNM(int64_t pReID) { return GetRecValue(pReID, "re_Class"); }

bool TRecNo::ReItemsB(int64_t pReID, const std::string& pKeyName) {
  ISuperObject items;
  // re_Items holds a JSON object as text. Text that does not parse, or parses to something else,
  // answers false for every key.
  if (!TJons::StrToJson(GetRecValue(pReID, "re_Items"), items) || !items.IsObject()) return false;
  return TJons::BV(items, pKeyName);
}

std::string TRecNo::GetRGCaption(int64_t id) {
  // The number itself tells the table: 999 is looked up as a record type, 1000 as a record group.
  return id >= 1000 ? GetRecGValue(id, "reg_Name") : GetRecValue(id, "re_Name");
}

int64_t TRecNo::GetRGImgIdx(int64_t id) {
  return id >= 1000 ? GetRecGValueI(id, "reg_ImgIdx") : GetRecValueI(id, "re_ImgIdx");
}

int64_t TRecNo::GetRecToRecG(int64_t pReID) {
  // Walks the groups one by one, since reg_ReList is a list in text form and has no index.
  for (const ISuperObject& row : TJons::Arr(qRecordnG))
    if (TFun::StrIsList(pReID, TJons::S(row, "reg_ReList"))) return TJons::IV(row, "reg_ID");
  return 0;
}

ISuperObject TRecNo::SbjList(int64_t TypeID) {
  CheckDB();
  ISuperObject list = ISuperObject::Array();
  std::string coe = GetRecValue(TypeID, "re_Coe");
  // The coefficients are compared as texts, so "1" and "1.0" would differ. An unknown type has the
  // text "" and can match only subjects whose sc_Coe is empty too.
  for (const ISuperObject& row : TJons::Arr(qSbjCode))
    if (TJons::S(row, "sc_Type") == "2" && TJons::S(row, "sc_Coe") == coe) list.Add(row);
  return list;
}

int64_t TRecNo::SbjListID(int64_t TypeID, const std::string& zItemNM) {
  // The name is searched only among the subjects of this type, so the same name under another
  // coefficient is not picked up.
  return TJons::IV(TJons::GetJArrRow("sc_Name", zItemNM, SbjList(TypeID)), "sc_ID");
}

std::string TRecNo::SbjListValue(int64_t TypeID, int64_t SbjCode) {
  // The number is turned into text for the search, and a subject that does not belong to the type
  // is not found even if it exists.
  return TJons::S(TJons::GetJArrRow("sc_ID", std::to_string(SbjCode), SbjList(TypeID)), "sc_Name");
}

int64_t TRecNo::GetSbjType(int64_t pScID) { return GetSbjValueI(pScID, "sc_CoeCur"); }
