/*
 * Keeps one depot row through reading, editing and saving. ReadDepot replaces it only after a
 * valid answer, and SaveData sends it and then takes over the row that comes back. qIsEditing is
 * false for a new or copied depot until a save succeeds.
 */
#include "masterdata/uDepotEditC.h"

#include "core/uColsMaster.h"
#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"

TDepotEditC::TDepotEditC() : qData(ISuperObject::Object()) {}

bool TDepotEditC::ReadDepot(const std::string& zID, bool zIsCopy) {
  if (zID.empty()) return false;
  ISuperObject req = ISuperObject::Object();
  req.SetS(col::dp_ID, zID);
  ISuperObject row = DataPostEx.Exe("DepotDBRead", "ExReadRow", req);
  if (!row.IsObject()) {
    TJons::ShowTip("仓库不存在或已删除！");
    return false;
  }
  if (!TJons::IsValid(row)) return false;
  qData = row;
  qIsEditing = !zIsCopy;
  if (zIsCopy) {
    qData.SetS(col::dp_ID, "");
    qData.SetS(col::dp_Name, "");
    // the book has one system depot; its copy is an ordinary one
    qData.SetI(col::dp_System, 0);
    qData.SetI("State", 1);
  }
  return true;
}

bool TDepotEditC::SaveData() {
  if (!qData.IsObject()) qData = ISuperObject::Object();
  ChkRowID(qData, col::dp_ID);
  if (!qData.Has("State")) qData.SetI("State", 1);
  ISuperObject answer = DataPostEx.Exe("DepotDBSave", "ExSave", qData, true);
  if (!TJons::IsValid(answer)) return false;
  // The answer may be an array or a single row; an empty array gives no object, and qData then
  // stays as it was sent.
  ISuperObject row = answer.IsArray() ? (answer.Length() ? answer.At(0) : ISuperObject()) : answer;
  TJons::ShowTip("保存成功！");
  if (row.IsObject()) qData = row.Clone();
  qIsEditing = true;
  return true;
}
