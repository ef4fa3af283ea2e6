#include "crm/uCrmRoute.h"

#include "core/uColsCrm.h"
#include "core/uTypeUnits.h"
#include "shell/uRole.h"
#include "shell/uUserMain.h"

TCrmRoute::TCrmRoute(int zTypeGID) : TFollowRoute(zTypeGID) {
  SetSaveDBClass("CrmDBSave");
  SetReadDBClass("CrmDBRead");
  SetReadDBFun("GetCrmList");
  SetIDKey(col::crn_ID);
  SetSignKey(col::crn_Sign);
}

std::string TCrmRoute::CustNodeText(const ISuperObject& zRow) {
  return TJons::IV(zRow, col::crn_IsCust) == 1 ? "老客户" : "资源";
}

ISuperObject TCrmRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  const TRole& role = ViewerRole();
  const bool showPhone = role.ShowPhnNum();
  // the display texts, made once a read and shared by the rows (a list of
  // 100,000 rows is dressed here)
  const ISuperObject node[2] = {ISuperObject::String("资源"), ISuperObject::String("老客户")};
  ISuperObject states[istHang + 1];
  for (int st = istDel; st <= istHang; ++st) states[st] = ISuperObject::String(InvStateText(st));
  // mark n is picture n - 1 of the mark list; no mark (-1) shows none
  ISuperObject signs[7];
  for (int sg = 0; sg <= 6; ++sg) signs[sg] = ISuperObject::String("&sgn" + std::to_string(sg - 1));
  const ISuperObject noPhone = ISuperObject::String("--");
  for (const ISuperObject& row : rows) {
    // one pass over the row's members for what the dressing reads and writes
    int64_t isCust = 0, state = 0, sign = 0;
    const ISuperObject* phone = nullptr;
    bool hasNode = false, hasState = false, hasSign = false;
    int seen = 0;
    for (const auto& [name, value] : row.Members()) {
      if (name == col::crn_IsCust)
        isCust = value.AsInteger();
      else if (name == "State")
        state = value.AsInteger();
      else if (name == col::crn_Sign)
        sign = value.AsInteger();
      else if (name == col::crn_PhnNum)
        phone = &value;
      else if (name == "crn_CustNode")
        hasNode = true;
      else if (name == "StateNM")
        hasState = true;
      else if (name == "crn_SignNM")
        hasSign = true;
      else
        continue;
      if (++seen == 7) break;  // all that is read and written found
    }
    // the phone first: a member added below may move the row's members
    if (!phone || phone->DataType() == stNull || phone->TextEquals(""))
      row.SetO(col::crn_PhnNum, noPhone);
    else if (!showPhone)
      row.SetS(col::crn_PhnNum, role.GetTelCode(phone->AsString()));
    auto put = [&row](const char* key, const ISuperObject& v, bool has) {
      if (has)
        row.SetO(key, v);
      else
        row.AddMember(key, v);
    };
    put("crn_CustNode", node[isCust == 1 ? 1 : 0], hasNode);
    put("StateNM", state >= istDel && state <= istHang ? states[state] : ISuperObject::String(""), hasState);
    put("crn_SignNM",
        sign >= 0 && sign <= 6 ? signs[sign] : ISuperObject::String("&sgn" + std::to_string(sign - 1)), hasSign);
  }
  return rows;
}

ISuperObject TCrmRoute::OpenEdit(const ISuperObject& zRow, bool isNew, int, bool isCopy) {
  FTypeID = cEditType;
  FID = isNew ? std::string() : TJons::S(zRow, FIDKey);
  if (!isNew && FID.empty()) return nullptr;
  if (!OpenMenu(FTypeID, FID, isCopy && !isNew ? otCopy : otNode, nullptr)) return nullptr;
  return RefreshData();
}

ISuperObject TCrmRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  if (zBtnCaption == "T_Distr")
    return Distr(zRowData, zRowData.IsObject() ? zRowData.O("SelData") : ISuperObject(), false);
  if (zBtnCaption == "T_Custom") {
    OpenCustom();
    return nullptr;
  }
  if (zBtnCaption == "M_NewComm") {
    OpenComm(TJons::S(zRowData, FIDKey), TJons::IV(zRowData, col::crn_IsCust) == 1);
    return nullptr;
  }
  return nullptr;
}

void TCrmRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState, TCellBrush&, TCellFont& AFont) {
  // the rows already turned into customers stand out; the states are not
  // coloured in this list
  if (TJons::IV(zRowData, col::crn_IsCust) == 1) AFont.Role = cCellRoleHot;
}
