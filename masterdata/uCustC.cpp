#include "masterdata/uCustC.h"

#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"
#include "core/uUserContext.h"
#include "masterdata/uCodeNo.h"

namespace {

// The partners' routes and members. A copy leaves empty who the partner is
// and what belongs to the partner copied (its balances, system mark, CRM
// level and counters).
const TPersonDesc kCustDesc{
    .ReadRoute = "CustDBRead", .SaveRoute = "CustDBSave", .FldAction = "GetCustFld", .IdKey = "cn_ID",
    .IdFld = "cn_ID", .NameFld = "cn_Name", .PhoneFld = "cne_PhnNum", .TelIdKey = "cne_ID", .CTimeFld = "cne_CTime",
    .FldPrefix = "cne_C_", .NewRow = NewRowCust,
    .CopyEmptied = {"cne_ID", "cne_PhnNum", "cne_TlpNum", "cne_WeChat", "cn_ID", "cn_Code", "cn_Name", "cn_Abbr",
                    "cn_UserID", "cn_Date", "cn_PriceTp", "cn_InvInfo", "cne_LTime", "cne_LevelID", "cne_LevelNM",
                    "cne_ZTime"},
    .CopyZeroed = {"cn_Sign", "cn_System", "cn_IsUser", "cn_FcAR", "cn_FcAP", "cne_CCount", "cne_CTimeAvgLen"}};

}  // namespace

TCustC::TCustC(int pTypeID) : TPersonC(pTypeID, kCustDesc) {
  if (IsCustType() && UserMainCtx()) Row().SetS("cne_UserID", UserMainCtx()->U_ID());
}

void TCustC::Clear() {
  TPersonC::Clear();
  OfferCode();
}

void TCustC::OfferCode() {
  if (!IsNew() || !TJons::S(Row(), "cn_Code").empty()) return;
  ISuperObject req = ISuperObject::Object();
  req.SetB("IsCust", IsCustType());
  std::vector<std::string> codes;
  for (const ISuperObject& row : TJons::Arr(DataPostEx.Exe("CustDBRead", "ExCodeList", req)))
    codes.push_back(TJons::S(row, "cn_Code"));
  Row().SetS("cn_Code", NewPartnerCode(codes, IsCustType()));
}

std::string TCustC::TypeName() const { return IsCustType() ? "客户" : "供应商"; }

std::string TCustC::Cpt(const std::string& zSubStr, bool IsFrist) const {
  return IsFrist ? zSubStr + TypeName() : TypeName() + zSubStr;
}

TSeal TCustC::State() const {
  return StateToSeal(static_cast<TInvState>(TJons::IV(Row(), "State", istValid)), IsNew(), false);
}

std::vector<std::string> TCustC::FixedMembers() const {
  std::vector<std::string> members = {"cn_TypeID", "cn_Code",    "cn_Name",    "cn_Abbr",   "cn_Sex",
                                      "cn_CoName", "cne_PhnNum", "cne_TlpNum", "cne_WeChat"};
  if (IsCustType()) members.insert(members.end(), {"cne_Source", "cn_PriceTp"});
  members.insert(members.end(), {"cne_Prv", "cne_City", "cne_Adr", "cne_UserID"});
  return members;
}

bool TCustC::PriceTpValid() const {
  if (!IsCustType()) return true;
  const int64_t tp = TJons::IV(Row(), "cn_PriceTp");
  return tp >= 1 && tp <= 7;
}

bool TCustC::PrepareSave() {
  if (PriceTpValid()) return true;
  TJons::ShowTip("请选择有效的价格类型！");
  return false;
}

void TCustC::AddTelKeys(const ISuperObject& zReq) const { zReq.SetB("IsCust", IsCustType()); }

void TCustC::CompleteRow() {
  Row().SetS("cne_ID", TJons::S(Row(), "cn_ID"));
  Row().SetI("cn_IsCust", IsCustType() ? 1 : 0);
  Row().SetI("cn_IsSupp", IsCustType() ? 0 : 1);
}
