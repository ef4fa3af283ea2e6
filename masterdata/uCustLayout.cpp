/*
 * Describes the editor's inputs as plain records and checks a partner record before it is saved.
 * The fixed inputs have hand-set places, while the custom fields flow from a first row the caller
 * gives, skipping definitions whose member is not a known slot. CheckCustInput reports the first
 * refusal as a code, which CustInputErrText turns into a message. No state is kept between calls.
 */
#include "masterdata/uCustLayout.h"

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uFunction.h"
#include "masterdata/uPersonRow.h"

namespace {

constexpr int kCols = 6;
constexpr int kFldSpan = 2;
constexpr int kLastSlot = 12;
constexpr const char* kRequired = "必填项";

TCustCtrl Ctrl(const std::string& zName, TCtrlType zType, const std::string& zCpt, const std::string& zFld,
               const std::string& zList, int zRow, int zCol, int zColS, bool zCheck, TDcItem zDataType,
               TCtrlLType zLType) {
  // The hint follows from the required flag, so an optional input always has an empty one.
  return {zName, zType, zCpt, zFld, zList, zRow, zCol, zColS, zCheck, zCheck ? kRequired : "", zDataType, zLType};
}

}  // namespace

// Places are set by hand on the six-column grid: in every row the column plus the span must stay
// within 6, and no two inputs may overlap. A supplier has no source or price type, so province and
// city move to columns 0 and 2 of row 4.
std::vector<TCustCtrl> CustFixedCtrls(bool zIsCust, const std::string& zTypeName, const std::string& zPriTpList,
                                      const std::string& zPrvList) {
  // province and city take the columns of source and price type on a supplier
  const int prvCol = zIsCust ? 2 : 0;
  std::vector<TCustCtrl> out;
  auto add = [&out](const char* zName, TCtrlType zType, const std::string& zCpt, const char* zFld,
                    const std::string& zList, int zRow, int zCol, int zColS, bool zCheck = false,
                    TDcItem zDataType = diNode, TCtrlLType zLType = tctlNode) {
    out.push_back(Ctrl(zName, zType, zCpt, zFld, zList, zRow, zCol, zColS, zCheck, zDataType, zLType));
  };
  add("TypeID", ctrComBox, zTypeName + "类别", col::cn_TypeID, "", 0, 0, 4, false, zIsCust ? diCustType : diSuppType);
  add("Code", ctrEdit, zTypeName + "编号", col::cn_Code, "", 0, 4, 2);
  add("Name", ctrEdit, zTypeName + "姓名", col::cn_Name, "", 1, 0, 2, true);
  add("Abbr", ctrEdit, "姓名缩写", col::cn_Abbr, "", 1, 2, 2, true);
  add("Sex", ctrComBox, "性别", col::cn_Sex, "男=男,女=女", 1, 4, 2);
  add("CoName", ctrEdit, "公司名称", col::cn_CoName, "", 2, 0, 4);
  // The input names do not match the members: "Tel" edits cne_PhnNum, the number CheckCustInput
  // tests, while the input named "PhnNum" edits cne_TlpNum.
  add("Tel", ctrEditTel, "联系电话", col::cne_PhnNum, "", 2, 4, 2, true);
  add("PhnNum", ctrEditTel, "其它电话", col::cne_TlpNum, "", 3, 0, 2);
  add("WeChat", ctrEdit, "微信号", col::cne_WeChat, "", 3, 2, 2);
  if (zIsCust) {
    add("Source", ctrComBox, "客户来源", col::cne_Source, "", 3, 4, 2, false, diCrmSource);
    add("PriceTp", ctrComBox, "价格类型", col::cn_PriceTp, zPriTpList, 4, 0, 2, true);
  }
  add("Prv", ctrComBox, "省份", col::cne_Prv, TFun::StrListToIdName(zPrvList), 4, prvCol, 2);
  add("City", ctrComBox, "城市", col::cne_City, "", 4, prvCol + 2, 2);
  add("Add", ctrEdit, "地址", col::cne_Adr, "", 5, 0, 4);
  add("UserID", ctrComBox, "归属人", col::cne_UserID, "", 5, 4, 2, false, diGuy);
  // This line closes the fixed part on row 6. kCustFldFirstRow is 7, so a further fixed row would
  // need that constant raised, or the custom fields would land on it.
  add("Line_1", ctrLine, "", "", "", 6, 0, 6, false, diNode, tctlNotCaption);
  return out;
}

std::string CustFldMember(int zSlot) { return kCustFldPrefix + std::to_string(zSlot); }

// Whole strings are compared, so with the prefix "cne_C_" the member "cne_C_12" matches, while
// "cne_C_13" and "cne_C_01" do not.
bool IsFldMember(const std::string& zFld, const std::string& zPrefix) {
  for (int slot = 0; slot <= kLastSlot; ++slot)
    if (zFld == zPrefix + std::to_string(slot)) return true;
  return false;
}

bool IsCustFldMember(const std::string& zFld) { return IsFldMember(zFld, kCustFldPrefix); }

std::vector<TCustCtrl> CustFldCtrls(const ISuperObject& zFldData, int zFirstRow, const std::string& zPrefix) {
  std::vector<TCustCtrl> out;
  int row = zFirstRow;
  int col = 0;
  for (const ISuperObject& fld : zFldData) {
    const std::string member = fld.S(col::crf_Fld);
    // Skipping before the position advances means a refused definition leaves no gap in the panel.
    if (!IsFldMember(member, zPrefix)) continue;
    const auto type = static_cast<TCtrlType>(fld.I(col::crf_Type));
    out.push_back(Ctrl(member, type, fld.S(col::crf_Cpt), member, TFun::StrListToIdName(fld.S(col::crf_List)), row, col,
                       kFldSpan, false, diNode, tctlNode));
    col += kFldSpan;
    // Three fields of two columns fill a row: starting at row 7, the fields take columns 0, 2 and
    // 4, and the fourth goes to row 8, column 0.
    if (col >= kCols) {
      col = 0;
      ++row;
    }
  }
  return out;
}

bool IsListID(const std::string& zID, const std::string& zList) {
  // An empty id is refused up front, since an empty item in the list would otherwise match it.
  if (zID.empty()) return false;
  for (const std::string& item : TFun::StrToList(zList, ','))
    if (item.substr(0, item.find('=')) == zID) return true;
  return false;
}

TCustInputErr CheckCustInput(const ISuperObject& zRec, bool zIsCust, const std::string& zPriTpList) {
  // The result is read as a position in this list, so the cases below depend on its order: 0 is
  // the name, 1 the phone number. Adding or moving an entry means changing the cases too.
  switch (FirstBadPersonInput(zRec, {{col::cn_Name, TPersonInput::Text}, {col::cne_PhnNum, TPersonInput::Phone}})) {
    case 0: return TCustInputErr::Name;
    case 1: return TCustInputErr::Tel;
    default: break;
  }
  // The price type is looked at last and only for customers, so a bad name or phone number is
  // reported before it.
  if (zIsCust && !IsListID(zRec.S(col::cn_PriceTp), zPriTpList)) return TCustInputErr::PriceTp;
  return TCustInputErr::None;
}

std::string CustInputErrText(TCustInputErr zErr) {
  switch (zErr) {
    case TCustInputErr::Name: return "请输入正确姓名！";
    case TCustInputErr::Tel: return "请输入正确的电话号码！";
    default: return "";
  }
}
