#include "crm/uCrmCustC.h"

#include "core/uInitDataRow.h"
#include "core/uPYIndexUnit.h"
#include "masterdata/uPersonRow.h"

namespace {

// The resources' routes and members. A copy leaves empty who the person is
// and what belongs to the person copied (its level, last contact, owner name
// shown), and sets back to a new resource's values: no mark, a resource not
// yet a customer, no contacts.
const TPersonDesc kCrmCustDesc{
    .ReadRoute = "CrmDBRead", .SaveRoute = "CrmDBSave", .FldAction = "GetAllFld", .IdKey = "ID", .IdFld = "crn_ID",
    .NameFld = "crn_Name", .PhoneFld = "crn_PhnNum", .TelIdKey = "crn_ID", .CTimeFld = "crn_CTime",
    .FldPrefix = "crn_C_", .NewRow = NewRowCrmCust,
    .CopyEmptied = {"crn_ID", "crn_Name", "crn_Abbr", "crn_PhnNum", "crn_TlpNum", "crn_WeChat", "crn_LTime",
                    "crn_LevelID", "crn_LevelNM", "crn_CTime"},
    .CopyZeroed = {"crn_Sign", "crn_IsCust", "crn_CCount", "crn_CTimeAvgLen"}};

// The inputs a save requires, in the order it checks them.
const std::vector<TPersonInput> kRequired = {{"crn_Name", TPersonInput::Text},
                                             {"crn_UserID", TPersonInput::ID},
                                             {"crn_PhnNum", TPersonInput::Phone}};

}  // namespace

TCrmCustC::TCrmCustC() : TPersonC(cTypeID, kCrmCustDesc) {}

TCrmCustC::TInputErr TCrmCustC::CheckInput() const {
  switch (FirstBadPersonInput(Row(), kRequired)) {
    case 0: return TInputErr::Name;
    case 1: return TInputErr::User;
    case 2: return TInputErr::Tel;
    default: return TInputErr::None;
  }
}

std::string TCrmCustC::InputErrMember(TInputErr zErr) {
  switch (zErr) {
    case TInputErr::Name: return "crn_Name";
    case TInputErr::User: return "crn_UserID";
    case TInputErr::Tel: return "crn_PhnNum";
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

std::vector<std::string> TCrmCustC::FixedMembers() const {
  return {"crn_Name", "crn_CoName", "crn_PhnNum", "crn_TlpNum", "crn_WeChat", "crn_Source",
          "crn_Prv",  "crn_City",   "crn_Adr",    "crn_UserID", "crn_Abbr"};
}

bool TCrmCustC::PrepareSave() {
  Row().SetS("crn_Abbr", GetPYIndexStr(TJons::S(Row(), "crn_Name")));
  return true;
}
