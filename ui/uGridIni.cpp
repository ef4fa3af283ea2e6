/*
 * Keeps one grid's settings as a JSON object: setting the name reads the stored row and merges it
 * in, setters change the object in memory, and the destructor writes it back whole. Reading and
 * writing do nothing while the name is empty or SQLiteDB is not there. Widths and options are
 * members of the same object.
 */
#include "uGridIni.h"

#include <exception>

#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"

namespace {

void MergeInto(const ISuperObject& target, const ISuperObject& source) {
  if (!source.IsObject()) return;
  for (const auto& [name, value] : source.Members()) target.SetO(name, value);
}

}  // namespace

TGridIni::TGridIni(const std::string& pName) : qIniData(ISuperObject::Object()) { FName(pName); }

TGridIni::~TGridIni() {
  // An exception leaving a destructor would end the program, so each one is caught and reported.
  try {
    SaveColWidth();
  } catch (const std::exception& e) {
    ShowErrTipHook(std::string("TGridIni.SaveColWidth ") + qName + ": " + e.what());
  } catch (...) {
    ShowErrTipHook("TGridIni.SaveColWidth " + qName);
  }
}

void TGridIni::FName(const std::string& pName) {
  qName = pName;
  ReadColWidth();
}

void TGridIni::ReadColWidth() {
  if (qName.empty() || !SQLiteDB) return;
  ISuperObject stored = ParseJson(SQLiteDB->ReadIni(kItemType, qName, false));
  MergeInto(qIniData, stored);
}

void TGridIni::SaveColWidth() {
  if (qName.empty() || !SQLiteDB) return;
  SQLiteDB->SaveIni(kItemType, qName, qIniData.AsJSon(), false);
}

void TGridIni::SetColWidth(const ISuperObject& pValue) { MergeInto(qIniData, pValue); }

int TGridIni::Width(const std::string& pField) const {
  const ISuperObject* v = qIniData.Find(pField);
  if (!v || pField.empty()) return -1;
  TSuperType t = v->DataType();
  // Only a number counts as a width. TGridStrc::SavedWidth takes the -1 as "none saved" and falls
  // back to the column's described width.
  if (t != stInt && t != stDouble && t != stCurrency) return -1;
  return static_cast<int>(v->AsInteger());
}

bool TGridIni::HOpenHintMode() const { return qIniData.Has("OpenHintMode") && qIniData.B("OpenHintMode"); }
void TGridIni::SetHOpenHintMode(bool v) { qIniData.SetB("OpenHintMode", v); }
bool TGridIni::ToolShowPost() const { return qIniData.Has("ToolShowPost") && qIniData.B("ToolShowPost"); }
void TGridIni::SetToolShowPost(bool v) { qIniData.SetB("ToolShowPost", v); }
int TGridIni::ToolFontSize() const {
  return qIniData.Has("FontSize") ? static_cast<int>(qIniData.I("FontSize")) : 10;
}
void TGridIni::SetToolFontSize(int v) { qIniData.SetI("FontSize", v); }
