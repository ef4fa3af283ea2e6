/*
 * Binds operation names to the methods of the two user administration classes, one for reading and
 * one for saving, in the shared route registry.
 */
#include "shell/uShellRoutes.h"

#include "core/uRouteRegistry.h"
#include "shell/uUserDBRead.h"
#include "shell/uUserDBSave.h"

void RegisterShellRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  // The names are plain text that the compiler can't compare with callers, so renaming an
  // operation means changing its callers too.
  reg.Class<TUserDBRead>("TUserDBRead")
      .Op("ExReadList", &TUserDBRead::ExReadList)
      .Op("ExReadRow", &TUserDBRead::ExReadRow)
      .Op("ExReadRoleList", &TUserDBRead::ExReadRoleList)
      .Op("ExReadRoleRow", &TUserDBRead::ExReadRoleRow);
  reg.Class<TUserDBSave>("TUserDBSave")
      .Op("ExSave", &TUserDBSave::ExSave)
      .Op("ExState", &TUserDBSave::ExState)
      .Op("ExBatState", &TUserDBSave::ExBatState)
      .Op("ExEditPass", &TUserDBSave::ExEditPass)
      .Op("ExResetPass", &TUserDBSave::ExResetPass)
      .Op("ExSaveHomeCfg", &TUserDBSave::ExSaveHomeCfg)
      .Op("ExRoleSave", &TUserDBSave::ExRoleSave)
      .Op("ExRoleState", &TUserDBSave::ExRoleState)
      .Op("ExBatRoleState", &TUserDBSave::ExBatRoleState);
}
