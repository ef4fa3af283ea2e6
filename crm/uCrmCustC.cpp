/*
 * Keeps the resource row being edited and its field definitions, and exchanges them with the
 * routes "CrmDBRead" and "CrmDBSave". The methods share FIsNew, which decides whether SaveData
 * stamps a creation time; reading, clearing, taking over and saving all set it. SaveData calls
 * GetTelRow before it writes, and that call may replace the whole row with a stored resource
 * holding the same phone.
 */
#include "crm/uCrmCustC.h"

#include "core/uColsCrm.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uPYIndexUnit.h"
#include "core/uUserContext.h"
#include "masterdata/uPersonRow.h"

namespace {

// What a copy leaves empty: who the person is, and what belongs to the
// person copied (its level, last contact, owner name shown).
const std::vector<std::string> kCopyEmptied = {col::crn_ID,      col::crn_Name,   col::crn_Abbr,  col::crn_PhnNum,
                                               col::crn_TlpNum,  col::crn_WeChat, col::crn_LTime, col::crn_LevelID,
                                               col::crn_LevelNM, col::crn_CTime};
// ... and what it sets back to a new resource's values: no mark, a resource
// not yet a customer, no contacts.
const std::vector<std::string> kCopyZeroed = {col::crn_Sign, col::crn_IsCust, col::crn_CCount, col::crn_CTimeAvgLen};

// The inputs a save requires, in the order it checks them.
const std::vector<TPersonInput> kRequired = {{col::crn_Name, TPersonInput::Text},
                                             {col::crn_UserID, TPersonInput::ID},
                                             {col::crn_PhnNum, TPersonInput::Phone}};


ISuperObject NewCrmCust() {
  ISuperObject row;
  NewRowCrmCust(row);
  return row;
}

}  // namespace

void TCrmCustC::SetAskHook(TAskFn zAsk) { SetPersonAskHook(std::move(zAsk)); }

// The definitions start as an empty array, so InputMembers can loop over them before ReadFld has
// run.
TCrmCustC::TCrmCustC() : TBaseC(cTypeID), qCrmCust(NewCrmCust()), qCrmFld(ISuperObject::Array()) {}

void TCrmCustC::Clear() {
  // Only the row is renewed; the loaded field definitions stay valid for the next resource.
  qCrmCust = NewCrmCust();
  FIsNew = true;
}

bool TCrmCustC::ReadData(const std::string& zID, bool IsCopy) {
  // An empty id stands for a new resource: the result is false although no read failed, and the
  // row is left as it is, not cleared.
  if (zID.empty()) {
    FIsNew = true;
    return false;
  }
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zID);
  if (!TakePersonRead(qCrmCust, DataPostEx.Exe("CrmDBRead", "GetCustRow", req), IsCopy, kCopyEmptied, kCopyZeroed))
    return false;
  // A copy counts as new because its id and creation time were emptied, so SaveData must supply
  // both. The flag changes only after a successful read.
  FIsNew = IsCopy;
  return true;
}

bool TCrmCustC::ReadFld() {
  ISuperObject req = ISuperObject::Object();
  req.SetI(col::crf_CC, cTypeID);
  const ISuperObject rows = DataPostEx.Exe("CrmDBRead", "GetAllFld", req);
  ISuperObject fld = PersonFldDefs(rows, "crn_C_");
  // The member is replaced only once the new definitions are accepted, so a failed read keeps the
  // earlier ones.
  if (!fld) return false;
  qCrmFld = fld;
  return true;
}

TCrmCustC::TInputErr TCrmCustC::CheckInput() const {
  // The case numbers are positions in kRequired: 0 the name, 1 the owner, 2 the phone. Reordering
  // that list without this switch would blame the wrong input.
  switch (FirstBadPersonInput(qCrmCust, kRequired)) {
    case 0: return TInputErr::Name;
    case 1: return TInputErr::User;
    case 2: return TInputErr::Tel;
    default: return TInputErr::None;
  }
}

std::string TCrmCustC::InputErrMember(TInputErr zErr) {
  switch (zErr) {
    case TInputErr::Name: return col::crn_Name;
    case TInputErr::User: return col::crn_UserID;
    case TInputErr::Tel: return col::crn_PhnNum;
    case TInputErr::None: break;
  }
  return "";
}

std::string TCrmCustC::InputErrText(TInputErr zErr) {
  switch (zErr) {
    case TInputErr::Name: return "请输入有效的客户姓名！";
    case TInputErr::User: return "请选择有效的归属人！";
    case TInputErr::Tel: return "请输入正确的电话号码！";
    case TInputErr::None: break;
  }
  return "";
}

std::vector<std::string> TCrmCustC::InputMembers() const {
  // These members decide what a take-over carries from the editor into the stored resource; one
  // left out would keep its stored value. crn_ID is absent on purpose of that rule: the stored id
  // must survive.
  std::vector<std::string> members = {col::crn_Name,   col::crn_CoName, col::crn_PhnNum, col::crn_TlpNum,
                                      col::crn_WeChat, col::crn_Source, col::crn_Prv,    col::crn_City,
                                      col::crn_Adr,    col::crn_UserID, col::crn_Abbr};
  for (const ISuperObject& def : qCrmFld) members.push_back(TJons::S(def, col::crf_Fld));
  return members;
}

ISuperObject TCrmCustC::GetTelRow(const std::string& zTelNum) {
  ISuperObject req = ISuperObject::Object();
  req.SetS(col::crn_PhnNum, zTelNum);
  // The row's own id goes along so that GetCommTel leaves it out of the search; otherwise a saved
  // resource would find itself as the holder of its phone. With an empty id that condition is
  // dropped.
  req.SetS(col::crn_ID, TJons::S(qCrmCust, col::crn_ID));
  const ISuperObject row = DataPostEx.Exe("CrmDBRead", "GetCommTel", req);
  if (!TJons::IsValid(row, true) || TJons::S(row, col::crn_ID).empty()) return {};
  // The found row is returned whether the user agrees or not, so the caller must compare ids: they
  // differ after a refusal and match after a take-over.
  if (!AskTakeOverPerson(TJons::S(row, col::crn_Name))) return row;
  // the stored resource stays what it is but for what the editor's inputs say
  ISuperObject idReq = ISuperObject::Object();
  idReq.SetS("ID", TJons::S(row, col::crn_ID));
  const ISuperObject stored = DataPostEx.Exe("CrmDBRead", "GetCustRow", idReq);
  // If the full row cannot be read, the edited row stays untouched and the differing ids make
  // SaveData stop, as after a refusal.
  if (!TJons::IsValid(stored, true) || !stored.IsObject()) return row;
  qCrmCust = TakeOverPerson(stored, qCrmCust, InputMembers());
  // The row now stands for an existing resource. SaveData tests the flag after this call, so the
  // stored creation time is kept.
  FIsNew = false;
  return row;
}

bool TCrmCustC::SaveData(TSaveType zSaveType) {
  const std::string tel = Trim(TJons::S(qCrmCust, col::crn_PhnNum));
  if (tel.empty()) {
    TJons::ShowTip("请录入联系电话！");
    return false;
  }
  // Set before GetTelRow because crn_Abbr is among the members a take-over carries along; the
  // stored resource then gets the abbreviation that fits the edited name.
  qCrmCust.SetS(col::crn_Abbr, GetPYIndexStr(TJons::S(qCrmCust, col::crn_Name)));
  const ISuperObject dup = GetTelRow(tel);
  // "no" on the question: the row did not take the other resource over
  if (dup && TJons::S(dup, col::crn_ID) != TJons::S(qCrmCust, col::crn_ID)) return false;
  if (FIsNew) qCrmCust.SetS(col::crn_CTime, TodayText());
  ChkRowID(qCrmCust, col::crn_ID);
  const ISuperObject answer = DataPostEx.Save("CrmDBSave", "ExSave", qCrmCust);
  // A refused save leaves the row and FIsNew as they are, so the user can correct the input and
  // save again.
  if (!TJons::IsValid(answer, true)) return false;
  // After stpSaveNew the editor goes on with an empty new row; otherwise the saved row stays, and
  // saving it again does not renew its creation time.
  if (zSaveType == stpSaveNew)
    Clear();
  else
    FIsNew = false;
  return true;
}
