#include "masterdata/uCustC.h"

#include "core/uDataPostEx.h"
#include "core/uHook.h"
#include "core/uInitDataRow.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "masterdata/uCodeNo.h"

namespace {

THook<bool(const std::string&)>& AskHook() {
  static THook<bool(const std::string&)> hook;
  return hook;
}

// Without a question box the answer is "取消", and the user still reads why
// the save stopped.
bool Ask(const std::string& zText) {
  const TCustC::TAskFn fn = AskHook().Get();
  if (fn) return fn(zText);
  TJons::ShowTip(zText);
  return false;
}

ISuperObject NewCust() {
  ISuperObject row;
  NewRowCust(row);
  return row;
}

// The members a copy leaves empty: who the partner is, and what belongs to
// the partner copied (its balances, system mark, CRM level and counters).
const char* const kCopyEmptied[] = {"cne_ID",    "cne_PhnNum",  "cne_TlpNum", "cne_WeChat", "cn_ID",
                                    "cn_Code",   "cn_Name",     "cn_Abbr",    "cn_UserID",  "cn_Date",
                                    "cn_PriceTp", "cn_InvInfo", "cne_LTime",  "cne_LevelID", "cne_LevelNM",
                                    "cne_ZTime"};
const char* const kCopyZeroed[] = {"cn_Sign",  "cn_System", "cn_IsUser",  "cn_FcAR",
                                   "cn_FcAP", "cne_CCount", "cne_CTimeAvgLen"};

// The custom slots the record has columns for.
constexpr int kLastSlot = 12;

// The slot number of a custom-field definition's crf_Fld; -1 when it names
// none of 0 to 12.
int SlotOf(const std::string& zFld) {
  if (zFld.empty() || zFld.size() > 2) return -1;
  int n = 0;
  for (char c : zFld) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n <= kLastSlot ? n : -1;
}

}  // namespace

void TCustC::SetAskHook(TAskFn zAsk) { AskHook().Set(std::move(zAsk)); }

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
  const ISuperObject row = DataPostEx.Exe("CustDBRead", "GetCustRow", req);
  if (!TJons::IsValid(row, true) || !row.IsObject()) return false;
  for (const auto& [name, value] : row.Members()) FCustData.SetO(name, value.Clone());
  FIsNew = false;
  if (IsCopy) {
    for (const char* key : kCopyEmptied) FCustData.SetS(key, "");
    for (const char* key : kCopyZeroed) FCustData.SetI(key, 0);
    FCustData.SetI("State", istValid);
    FIsNew = true;
  }
  return true;
}

bool TCustC::ReadFld() {
  ISuperObject req = ISuperObject::Object();
  req.SetI("crf_CC", TypeID());
  const ISuperObject rows = DataPostEx.Exe("CustDBRead", "GetCustFld", req);
  if (!TJons::IsValid(rows) || !rows.IsArray()) return false;
  ISuperObject fld = ISuperObject::Array();
  for (const ISuperObject& row : rows) {
    // a definition outside the thirteen slots has no column to keep its value
    const int slot = SlotOf(TJons::S(row, "crf_Fld"));
    if (slot < 0) continue;
    ISuperObject def = row.Clone();
    def.SetS("crf_Fld", "cne_C_" + std::to_string(slot));
    fld.Add(def);
  }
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
  if (!Ask("联系电话已存在(" + TJons::S(row, "cn_Name") + ")，是否覆盖！")) return row;
  // the stored partner stays what it is but for what the editor's inputs say
  ISuperObject idReq = ISuperObject::Object();
  idReq.SetS("cn_ID", TJons::S(row, "cn_ID"));
  const ISuperObject stored = DataPostEx.Exe("CustDBRead", "GetCustRow", idReq);
  if (!TJons::IsValid(stored, true) || !stored.IsObject()) return row;
  ISuperObject taken = stored.Clone();
  for (const std::string& m : InputMembers())
    if (const ISuperObject* v = FCustData.Find(m)) taken.SetO(m, v->Clone());
  FCustData = taken;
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
