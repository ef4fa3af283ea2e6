#include "masterdata/uCustC.h"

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
const std::vector<std::string> kCopyEmptied = {"cne_ID",     "cne_PhnNum", "cne_TlpNum", "cne_WeChat",  "cn_ID",
                                               "cn_Code",    "cn_Name",    "cn_Abbr",    "cn_UserID",   "cn_Date",
                                               "cn_PriceTp", "cn_InvInfo", "cne_LTime",  "cne_LevelID", "cne_LevelNM",
                                               "cne_ZTime"};
const std::vector<std::string> kCopyZeroed = {"cn_Sign", "cn_System",  "cn_IsUser",      "cn_FcAR",
                                              "cn_FcAP", "cne_CCount", "cne_CTimeAvgLen"};

}  // namespace

void TCustC::SetAskHook(TAskFn zAsk) { SetPersonAskHook(std::move(zAsk)); }

TCustC::TCustC(int pTypeID) : TBaseC(pTypeID), FCustData(NewCust()), FFldData(ISuperObject::Array()) {
  if (IsCustType() && UserMainCtx()) FCustData.SetS("cne_UserID", UserMainCtx()->U_ID());
}

void TCustC::Clear() {
  FCustData = NewCust();
  FIsNew = true;
  OfferCode();
}

void TCustC::OfferCode() {
  if (!FIsNew || !TJons::S(FCustData, "cn_Code").empty()) return;
  ISuperObject req = ISuperObject::Object();
  req.SetB("IsCust", IsCustType());
  std::vector<std::string> codes;
  for (const ISuperObject& row : TJons::Arr(DataPostEx.Exe("CustDBRead", "ExCodeList", req)))
    codes.push_back(TJons::S(row, "cn_Code"));
  FCustData.SetS("cn_Code", NewPartnerCode(codes, IsCustType()));
}

std::string TCustC::TypeName() const { return IsCustType() ? "客户" : "供应商"; }

std::string TCustC::Cpt(const std::string& zSubStr, bool IsFrist) const {
  return IsFrist ? zSubStr + TypeName() : TypeName() + zSubStr;
}

TSeal TCustC::State() const {
  return StateToSeal(static_cast<TInvState>(TJons::IV(FCustData, "State", istValid)), FIsNew, false);
}

bool TCustC::ReadData(const std::string& zID, bool IsCopy) {
  if (zID.empty()) {
    FIsNew = true;
    return false;
  }
  ISuperObject req = ISuperObject::Object();
  req.SetS("cn_ID", zID);
  if (!TakePersonRead(FCustData, DataPostEx.Exe("CustDBRead", "GetCustRow", req), IsCopy, kCopyEmptied, kCopyZeroed))
    return false;
  FIsNew = IsCopy;
  return true;
}

bool TCustC::ReadFld() {
  ISuperObject req = ISuperObject::Object();
  req.SetI("crf_CC", TypeID());
  const ISuperObject rows = DataPostEx.Exe("CustDBRead", "GetCustFld", req);
  ISuperObject fld = PersonFldDefs(rows, "cne_C_");
  if (!fld) return false;
  FFldData = fld;
  return true;
}

std::vector<std::string> TCustC::InputMembers() const {
  std::vector<std::string> members = {"cn_TypeID", "cn_Code", "cn_Name", "cn_Abbr", "cn_Sex",
                                      "cn_CoName", "cne_PhnNum", "cne_TlpNum", "cne_WeChat"};
  if (IsCustType()) members.insert(members.end(), {"cne_Source", "cn_PriceTp"});
  members.insert(members.end(), {"cne_Prv", "cne_City", "cne_Adr", "cne_UserID"});
  for (const ISuperObject& def : FFldData) members.push_back(TJons::S(def, "crf_Fld"));
  return members;
}

bool TCustC::PriceTpValid() const {
  if (!IsCustType()) return true;
  const int64_t tp = TJons::IV(FCustData, "cn_PriceTp");
  return tp >= 1 && tp <= 7;
}

ISuperObject TCustC::GetTelRow(const std::string& zTelNum) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("cne_PhnNum", zTelNum);
  req.SetS("cne_ID", TJons::S(FCustData, "cn_ID"));
  req.SetB("IsCust", IsCustType());
  const ISuperObject row = DataPostEx.Exe("CustDBRead", "GetCommTel", req);
  if (!TJons::IsValid(row, true) || TJons::S(row, "cn_ID").empty()) return {};
  if (!AskTakeOverPerson(TJons::S(row, "cn_Name"))) return row;
  // the stored partner stays what it is but for what the editor's inputs say
  ISuperObject idReq = ISuperObject::Object();
  idReq.SetS("cn_ID", TJons::S(row, "cn_ID"));
  const ISuperObject stored = DataPostEx.Exe("CustDBRead", "GetCustRow", idReq);
  if (!TJons::IsValid(stored, true) || !stored.IsObject()) return row;
  FCustData = TakeOverPerson(stored, FCustData, InputMembers());
  FIsNew = false;
  return row;
}

bool TCustC::SaveData(TSaveType zSaveType) {
  const std::string tel = StrTrim(TJons::S(FCustData, "cne_PhnNum"));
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
  if (dup && TJons::S(dup, "cn_ID") != TJons::S(FCustData, "cn_ID")) return false;
  if (FIsNew) FCustData.SetS("cne_CTime", TodayText());
  ChkRowID(FCustData, "cn_ID");
  FCustData.SetS("cne_ID", TJons::S(FCustData, "cn_ID"));
  FCustData.SetI("cn_IsCust", IsCustType() ? 1 : 0);
  FCustData.SetI("cn_IsSupp", IsCustType() ? 0 : 1);
  return RetrunState(DataPostEx.Save("CustDBSave", "ExSave", FCustData), zSaveType);
}

bool TCustC::RetrunState(const ISuperObject& zRtnData, TSaveType zSaveType) {
  if (!TJons::IsValid(zRtnData, true)) return false;
  if (zSaveType == stpSaveNew)
    Clear();
  else
    FIsNew = false;
  return true;
}
