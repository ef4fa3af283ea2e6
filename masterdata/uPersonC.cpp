/*
 * Keeps one person row through new, read, duplicate check and save, with routes and member names
 * taken from the TPersonDesc. SaveData drives the order: phone, PrepareSave, GetTelRow, creation
 * day, id, CompleteRow, send. GetTelRow may exchange FRow for another person's row on the way, so
 * the steps after it work on whichever row is then held. FIsNew follows the row and decides
 * whether a creation day is set.
 */
#include "masterdata/uPersonC.h"

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uUserContext.h"
#include "masterdata/uPersonRow.h"

namespace {

ISuperObject NewRow(const TPersonDesc& zDesc) {
  ISuperObject row;
  if (zDesc.NewRow) zDesc.NewRow(row);
  return row;
}

}  // namespace

void TPersonC::SetAskHook(TAskFn zAsk) { SetPersonAskHook(std::move(zAsk)); }

// FRow is built from FDesc, since zDesc has been moved from by then; FDesc must stay declared
// before FRow.
TPersonC::TPersonC(int zTypeID, TPersonDesc zDesc)
    : TBaseC(zTypeID), FDesc(std::move(zDesc)), FRow(NewRow(FDesc)), FFldDefs(ISuperObject::Array()) {}

void TPersonC::Clear() {
  FRow = NewRow(FDesc);
  FIsNew = true;
}

bool TPersonC::ReadData(const std::string& zID, bool IsCopy) {
  if (zID.empty()) {
    FIsNew = true;
    return false;
  }
  ISuperObject req = ISuperObject::Object();
  req.SetS(FDesc.IdKey, zID);
  if (!TakePersonRead(FRow, DataPostEx.Exe(FDesc.ReadRoute, "GetCustRow", req), IsCopy, FDesc.CopyEmptied,
                      FDesc.CopyZeroed))
    return false;
  FIsNew = IsCopy;
  return true;
}

bool TPersonC::ReadFld() {
  ISuperObject req = ISuperObject::Object();
  req.SetI("crf_CC", TypeID());
  ISuperObject fld = PersonFldDefs(DataPostEx.Exe(FDesc.ReadRoute, FDesc.FldAction, req), FDesc.FldPrefix);
  // A failed read keeps the definitions read before.
  if (!fld) return false;
  FFldDefs = fld;
  return true;
}

std::vector<std::string> TPersonC::InputMembers() const {
  std::vector<std::string> members = FixedMembers();
  for (const ISuperObject& def : FFldDefs) members.push_back(TJons::S(def, "crf_Fld"));
  return members;
}

ISuperObject TPersonC::GetTelRow(const std::string& zTelNum) {
  ISuperObject req = ISuperObject::Object();
  req.SetS(FDesc.PhoneFld, zTelNum);
  req.SetS(FDesc.TelIdKey, TJons::S(FRow, FDesc.IdFld));
  AddTelKeys(req);
  const ISuperObject row = DataPostEx.Exe(FDesc.ReadRoute, "GetCommTel", req);
  // A valid answer without an id means that nobody else holds the number.
  if (!TJons::IsValid(row, true) || TJons::S(row, FDesc.IdFld).empty()) return {};
  if (!AskTakeOverPerson(TJons::S(row, FDesc.NameFld))) return row;
  // the stored person stays what it is but for what the editor's inputs say
  ISuperObject idReq = ISuperObject::Object();
  idReq.SetS(FDesc.IdKey, TJons::S(row, FDesc.IdFld));
  const ISuperObject stored = DataPostEx.Exe(FDesc.ReadRoute, "GetCustRow", idReq);
  // When the stored row cannot be read, FRow is untouched and the found person is returned, which
  // SaveData treats like a "no".
  if (!TJons::IsValid(stored, true) || !stored.IsObject()) return row;
  FRow = TakeOverPerson(stored, FRow, InputMembers());
  FIsNew = false;
  return row;
}

bool TPersonC::SaveData(TSaveType zSaveType) {
  const std::string tel = Trim(TJons::S(FRow, FDesc.PhoneFld));
  if (tel.empty()) {
    TJons::ShowTip("请录入联系电话！");
    return false;
  }
  if (!PrepareSave()) return false;
  // With row A and the phone held by B, "no" leaves A, the ids differ and the save stops. "Yes"
  // puts B's id into FRow, so they match; InputMembers must therefore not name the id field.
  const ISuperObject dup = GetTelRow(tel);
  // "no" on the question: the row did not take the other person over
  if (dup && TJons::S(dup, FDesc.IdFld) != TJons::S(FRow, FDesc.IdFld)) return false;
  // A take-over has cleared FIsNew by now, so the stored person keeps its creation day.
  if (FIsNew) FRow.SetS(FDesc.CTimeFld, TodayText());
  ChkRowID(FRow, FDesc.IdFld);
  CompleteRow();
  return RetrunState(DataPostEx.Save(FDesc.SaveRoute, "ExSave", FRow), zSaveType);
}

bool TPersonC::RetrunState(const ISuperObject& zRtnData, TSaveType zSaveType) {
  if (!TJons::IsValid(zRtnData, true)) return false;
  if (zSaveType == stpSaveNew)
    Clear();
  else
    FIsNew = false;
  return true;
}
