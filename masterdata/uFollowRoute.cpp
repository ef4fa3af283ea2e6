/*
 * Starts the follow-up commands through OpenMenu. The hand-over alone looks at its answer, because
 * it has to read the list again after a save.
 */
#include "masterdata/uFollowRoute.h"

#include "core/uSuperObject.h"

namespace {

constexpr const char* cMsgNoDistr = "请在下表选择要分配出去的行，拖动鼠标可选多行！";
constexpr const char* cMsgDistrDone = "资源转移成功！";

}  // namespace

ISuperObject TFollowRoute::Distr(const ISuperObject& zRowData, const ISuperObject& zSel, bool zIsCust) {
  if (!zSel.IsArray() || zSel.Length() == 0 || !zRowData.IsObject()) {
    TJons::ShowTip(cMsgNoDistr);
    return nullptr;
  }
  // Both keys are written into the caller's own object and stay there even when OpenMenu answers
  // false.
  zRowData.SetO("SelData", zSel);
  zRowData.SetB("IsCust", zIsCust);
  if (!OpenMenu(cDistrType, "", otNode, zRowData)) return nullptr;
  ISuperObject rows = RefreshData();
  TJons::ShowTip(cMsgDistrDone);
  return rows;
}

void TFollowRoute::OpenCustom() { OpenMenu(cCustomType, std::to_string(FReType->InvReID()), otNode, nullptr); }

void TFollowRoute::OpenComm(const std::string& zID, bool zIsCust) {
  if (zID.empty()) return;
  OpenMenu(zIsCust ? cCustCommType : cResCommType, zID, otNode, nullptr);
}
