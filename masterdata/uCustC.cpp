/*
 * Keeps one partner record in memory for the editor and exchanges it with the routes CustDBRead
 * and CustDBSave. FIsNew goes with the record: a template or a copy is new, while a plain read, a
 * take-over or an ordinary save makes it a stored one, and the flag decides whether a code is
 * offered and a creation day is set. SaveData checks the inputs first, then settles a duplicate
 * phone, and fills the ids and side flags last, since the take-over can replace the whole record.
 */
#include "masterdata/uCustC.h"

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "masterdata/uCodeNo.h"
#include "masterdata/uPersonRow.h"

namespace {

ISuperObject NewCust() {
  ISuperObject row;
  NewRowCust(row);
  return row;
}

// The members a copy leaves empty: who the partner is, and what belongs to
// the partner copied (its balances, system mark, CRM level and counters).
const std::vector<std::string> kCopyEmptied = {col::cne_ID,    col::cne_PhnNum,  col::cne_TlpNum,  col::cne_WeChat,
                                               col::cn_ID,     col::cn_Code,     col::cn_Name,     col::cn_Abbr,
                                               col::cn_UserID, "cn_Date",        col::cn_PriceTp,  col::cn_InvInfo,
                                               col::cne_LTime, col::cne_LevelID, col::cne_LevelNM, col::cne_ZTime};
const std::vector<std::string> kCopyZeroed = {col::cn_Sign, col::cn_System,  col::cn_IsUser,      col::cn_FcAR,
                                              col::cn_FcAP, col::cne_CCount, col::cne_CTimeAvgLen};

}  // namespace

void TCustC::SetAskHook(TAskFn zAsk) { SetPersonAskHook(std::move(zAsk)); }

// No code is offered here; that waits for OfferCode, which needs the route to list the codes in
// use.
TCustC::TCustC(int pTypeID) : TBaseC(pTypeID), FCustData(NewCust()), FFldData(ISuperObject::Array()) {
  if (IsCustType() && UserMainCtx()) FCustData.SetS(col::cne_UserID, UserMainCtx()->U_ID());
}

void TCustC::Clear() {
  FCustData = NewCust();
  // Must be set before OfferCode, which does nothing for a stored record.
  FIsNew = true;
  OfferCode();
}

void TCustC::OfferCode() {
  if (!FIsNew || !TJons::S(FCustData, col::cn_Code).empty()) return;
  ISuperObject req = ISuperObject::Object();
  req.SetB("IsCust", IsCustType());
  std::vector<std::string> codes;
  for (const ISuperObject& row : TJons::Arr(DataPostEx.Exe("CustDBRead", "ExCodeList", req)))
    codes.push_back(TJons::S(row, col::cn_Code));
  // The code comes from the codes saved so far on this side and is stored only when the record
  // itself is saved.
  FCustData.SetS(col::cn_Code, NewPartnerCode(codes, IsCustType()));
}

std::string TCustC::TypeName() const { return IsCustType() ? "客户" : "供应商"; }

std::string TCustC::Cpt(const std::string& zSubStr, bool IsFrist) const {
  // For type 805, Cpt("新增", true) gives "新增客户" and Cpt("资料", false) gives "客户资料".
  return IsFrist ? zSubStr + TypeName() : TypeName() + zSubStr;
}

TSeal TCustC::State() const {
  // A record without a State counts as valid.
  return StateToSeal(static_cast<TInvState>(TJons::IV(FCustData, "State", istValid)), FIsNew, false);
}

bool TCustC::ReadData(const std::string& zID, bool IsCopy) {
  // Without an id the record in memory stays as it is and merely counts as new; the false tells
  // the caller that nothing was read.
  if (zID.empty()) {
    FIsNew = true;
    return false;
  }
  ISuperObject req = ISuperObject::Object();
  req.SetS(col::cn_ID, zID);
  if (!TakePersonRead(FCustData, DataPostEx.Exe("CustDBRead", "GetCustRow", req), IsCopy, kCopyEmptied, kCopyZeroed))
    return false;
  // Set only after the row was taken, so a failed read keeps the earlier flag.
  FIsNew = IsCopy;
  return true;
}

bool TCustC::ReadFld() {
  ISuperObject req = ISuperObject::Object();
  // The record type is the key, so customers and suppliers can have different custom fields.
  req.SetI(col::crf_CC, TypeID());
  const ISuperObject rows = DataPostEx.Exe("CustDBRead", "GetCustFld", req);
  ISuperObject fld = PersonFldDefs(rows, "cne_C_");
  // Definitions read earlier stay in place when the answer holds none.
  if (!fld) return false;
  FFldData = fld;
  return true;
}

std::vector<std::string> TCustC::InputMembers() const {
  // These members are what a take-over carries from the editor onto the stored partner. An input
  // missing from this list would lose its typed value there, because the stored one is kept.
  std::vector<std::string> members = {col::cn_TypeID, col::cn_Code, col::cn_Name, col::cn_Abbr, col::cn_Sex,
                                      col::cn_CoName, col::cne_PhnNum, col::cne_TlpNum, col::cne_WeChat};
  if (IsCustType()) members.insert(members.end(), {col::cne_Source, col::cn_PriceTp});
  members.insert(members.end(), {col::cne_Prv, col::cne_City, col::cne_Adr, col::cne_UserID});
  for (const ISuperObject& def : FFldData) members.push_back(TJons::S(def, col::crf_Fld));
  return members;
}

bool TCustC::PriceTpValid() const {
  if (!IsCustType()) return true;
  const int64_t tp = TJons::IV(FCustData, col::cn_PriceTp);
  return tp >= 1 && tp <= 7;
}

// An empty result means the number is free. Otherwise the other partner comes back, and the caller
// compares ids to learn the answer: after a take-over FCustData carries that partner's cn_ID,
// after a refusal it still has its own.
ISuperObject TCustC::GetTelRow(const std::string& zTelNum) {
  ISuperObject req = ISuperObject::Object();
  req.SetS(col::cne_PhnNum, zTelNum);
  // GetCommTel leaves out the partner with this id, so a stored partner does not match itself.
  req.SetS(col::cne_ID, TJons::S(FCustData, col::cn_ID));
  req.SetB("IsCust", IsCustType());
  const ISuperObject row = DataPostEx.Exe("CustDBRead", "GetCommTel", req);
  if (!TJons::IsValid(row, true) || TJons::S(row, col::cn_ID).empty()) return {};
  if (!AskTakeOverPerson(TJons::S(row, col::cn_Name))) return row;
  // the stored partner stays what it is but for what the editor's inputs say
  ISuperObject idReq = ISuperObject::Object();
  idReq.SetS(col::cn_ID, TJons::S(row, col::cn_ID));
  const ISuperObject stored = DataPostEx.Exe("CustDBRead", "GetCustRow", idReq);
  if (!TJons::IsValid(stored, true) || !stored.IsObject()) return row;
  FCustData = TakeOverPerson(stored, FCustData, InputMembers());
  // As a stored record it keeps its creation day; SaveData would otherwise write today over it.
  FIsNew = false;
  return row;
}

bool TCustC::SaveData(TSaveType zSaveType) {
  const std::string tel = StrTrim(TJons::S(FCustData, col::cne_PhnNum));
  if (tel.empty()) {
    TJons::ShowTip("请录入联系电话！");
    return false;
  }
  if (!PriceTpValid()) {
    TJons::ShowTip("请选择有效的价格类型！");
    return false;
  }
  const ISuperObject dup = GetTelRow(tel);
  // "取消" on the question: the record did not take the other partner over
  if (dup && TJons::S(dup, col::cn_ID) != TJons::S(FCustData, col::cn_ID)) return false;
  if (FIsNew) FCustData.SetS(col::cne_CTime, TodayText());
  // The id has to be settled first, because the extension row carries the same one in cne_ID.
  ChkRowID(FCustData, col::cn_ID);
  FCustData.SetS(col::cne_ID, TJons::S(FCustData, col::cn_ID));
  FCustData.SetI(col::cn_IsCust, IsCustType() ? 1 : 0);
  FCustData.SetI(col::cn_IsSupp, IsCustType() ? 0 : 1);
  return RetrunState(DataPostEx.Save("CustDBSave", "ExSave", FCustData), zSaveType);
}

bool TCustC::RetrunState(const ISuperObject& zRtnData, TSaveType zSaveType) {
  // A refused answer leaves the record and FIsNew untouched, so the same values can be saved
  // again.
  if (!TJons::IsValid(zRtnData, true)) return false;
  if (zSaveType == stpSaveNew)
    Clear();
  else
    FIsNew = false;
  return true;
}
