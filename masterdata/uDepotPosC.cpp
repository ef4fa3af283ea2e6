/*
 * Holds the bins of a depot's commodities as pairs of "OldPos" and "NewPos" and sends the changed
 * ones. ReadDepot takes the rows from the server, while ReadLines builds them from document lines
 * and keeps those lines in qSrEData. After a valid save the bins go back into the kept lines, and
 * the new bins become the old ones.
 */
#include "masterdata/uDepotPosC.h"

#include <map>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "masterdata/uCustP.h"
#include "masterdata/uDepotDBSave.h"
#include "masterdata/uDepots.h"
#include "masterdata/uUintClass.h"

namespace {

std::string UnitCaptions(const std::string& zUnits) {
  TUnit unit;
  unit.SetUnitName(zUnits);
  return unit.UnitRCaptions();
}

}  // namespace

TDepotPosC::TDepotPosC() : qData(ISuperObject::Array()) {}

bool TDepotPosC::ReadDepot(const std::string& zDepotID) {
  qDepotID = zDepotID;
  // Lines kept from an earlier ReadLines are dropped, so a save for the depot does not write bins
  // into them.
  qSrEData = ISuperObject();
  qData = ISuperObject::Array();
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zDepotID);
  ISuperObject rows = DataPostEx.Exe("DepotDBRead", "ExReadPos", req);
  if (!TJons::IsValid(rows) || !rows.IsArray()) return false;
  for (const ISuperObject& row : rows) {
    if (!row.IsObject()) continue;
    row.SetS("CmNM", GetCmmdtNM(row, false));
    row.SetS("CmUnit", UnitCaptions(TJons::S(row, col::c_Units)));
    // Both bins start equal, which is how SaveRows knows a row nobody has changed.
    row.SetS("NewPos", TJons::S(row, "OldPos"));
    qData.Add(row);
  }
  return true;
}

void TDepotPosC::ReadLines(const std::string& zDepotID, const ISuperObject& zSrEData) {
  qDepotID = zDepotID;
  qSrEData = zSrEData.IsArray() ? zSrEData : ISuperObject::Array();
  qData = ISuperObject::Array();
  const std::string depotNM = Depots ? Depots->GetIDToName(zDepotID) : std::string();
  std::map<std::string, ISuperObject> byCm;
  for (const ISuperObject& line : qSrEData) {
    const std::string cm = TJons::S(line, col::sre_CmID);
    if (cm.empty()) continue;
    const std::string pos = TJons::S(line, col::sre_InvPos);
    auto it = byCm.find(cm);
    if (it != byCm.end()) {
      // the commodity's first bin stands for all its lines
      if (TJons::S(it->second, "OldPos").empty() && !pos.empty()) {
        it->second.SetS("OldPos", pos);
        it->second.SetS("NewPos", pos);
      }
      continue;
    }
    ISuperObject row = ISuperObject::Object();
    row.SetS(col::c_ID, cm);
    row.SetS("DepotNM", depotNM);
    row.SetS("CmNM", TJons::S(line, col::sre_CmNM));
    row.SetS("CmSpec", TJons::S(line, col::sre_Spec));
    row.SetS("CmUnit", UnitCaptions(TJons::S(line, col::sre_Units)));
    row.SetS("OldPos", pos);
    row.SetS("NewPos", pos);
    byCm.emplace(cm, row);
    qData.Add(row);
  }
}

void TDepotPosC::SetNewPos(int zIdx, const std::string& zText) {
  // GetDataIdx may give a negative index for a grid row without data; such a call changes nothing.
  if (zIdx < 0 || static_cast<size_t>(zIdx) >= qData.Length()) return;
  qData.At(static_cast<size_t>(zIdx)).SetS("NewPos", Trim(zText));
}

ISuperObject TDepotPosC::SaveRows() const {
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& row : qData) {
    const std::string pos = TJons::S(row, "NewPos");
    // With the old bin "A1", a new bin "B2" is sent, while "A1" again or an empty text is left
    // out.
    if (pos.empty() || pos == TJons::S(row, "OldPos")) continue;
    ISuperObject r = ISuperObject::Object();
    r.SetS(col::i_CmID, TJons::S(row, col::c_ID));
    r.SetS(col::i_DepotID, qDepotID);
    r.SetS(col::i_DepotPost, pos);
    rows.Add(r);
  }
  return rows;
}

bool TDepotPosC::SaveData() {
  std::optional<ISuperObject> answer = SendDepotStockRows("ExSavePos", qDepotID, SaveRows(), "录入有效数据后再保存！");
  // No answer at all ends without a tip from here; an answer that is not valid gets the one below.
  if (!answer) return false;
  if (!TJons::IsValid(*answer)) {
    TJons::ShowTip("保存失败，请稍后重试！");
    return false;
  }
  TJons::ShowTip("保存成功！");
  // Each line of a commodity gets the same bin, even where the lines had different ones before. A
  // line without a commodity id, or with one not among the rows, gets an empty bin.
  for (const ISuperObject& line : qSrEData) {
    std::string pos;
    const std::string cm = TJons::S(line, col::sre_CmID);
    for (const ISuperObject& row : qData)
      if (!cm.empty() && TJons::S(row, col::c_ID) == cm) {
        pos = TJons::S(row, "NewPos");
        break;
      }
    line.SetS(col::sre_InvPos, pos);
  }
  // what was saved is the old bin now
  for (const ISuperObject& row : qData) row.SetS("OldPos", TJons::S(row, "NewPos"));
  return true;
}
