/*
 * Turns a group's rights into refusal texts, where an empty string means allowed. The variants
 * without a role argument take it from UserMain and refuse when that is null. The two Check
 * functions also show the tip, so a caller only has to stop on false.
 */
#include "shell/uRights.h"

#include "core/uSuperObject.h"
#include "shell/uRole.h"
#include "shell/uUserMain.h"

namespace {

constexpr int64_t kDemoAccount = 1;
constexpr int64_t kUserAdmin = 9002;  // refused for the demo company

bool IsDemo() { return UserMain && UserMain->E_ID() == kDemoAccount; }

}  // namespace

std::string OpenRefusal(const TRole& zRole, int64_t zTypeID, bool zIsDemo) {
  if (zTypeID <= 0) return {};  // names nothing: there is nothing to refuse
  // Tested before the grant, because an administrator group would pass GetRoleG.
  if (zTypeID == kUserAdmin && zIsDemo) return cMsgDemoRefused;
  // 1000 is asked directly as a group; 999 is first mapped to its granting group.
  const bool granted = zTypeID >= 1000 ? zRole.GetRoleG(zTypeID) : zRole.GetRole(zTypeID);
  return granted ? std::string() : std::string(cMsgRightRefused);
}

std::string OpenRefusal(int64_t zTypeID) {
  if (!UserMain) return cMsgRightRefused;
  return OpenRefusal(UserMain->Role(), zTypeID, IsDemo());
}

bool CheckRightG(int64_t zGroupID) {
  if (UserMain && UserMain->Role().GetRoleG(zGroupID)) return true;
  TJons::ShowTip(cMsgRightRefused);
  return false;
}

std::string AdminRefusal(const TRole& zRole, bool zIsMainUser) {
  return zIsMainUser || zRole.IsMain() ? std::string() : std::string(cMsgRightRefused);
}

bool CheckAdmin() {
  const std::string refusal = UserMain ? AdminRefusal(UserMain->Role(), UserMain->U_IsMain()) : cMsgRightRefused;
  if (refusal.empty()) return true;
  TJons::ShowTip(refusal);
  return false;
}
