#pragma once
// TRoleRoute: the list route of the permission groups (权限组). Reads with
// "UserDBRead"."ExReadRoleList" (administrator group first) and adds the
// display columns "IsMain", "node" ("【不可修改】" for the administrator
// group), "Me" (the data scope), "Price" (the visibility rights) and
// "StateNM". State changes go to the server first ("UserDBSave" with
// "ExRoleState"/"ExBatRoleState"); the base refuses them for the
// administrator group (prv_IsMain). New groups and edits open the group
// editor (952); the administrator group is neither edited nor copied
// ("管理员账号不需要修改！").

#include "core/uListRouteBase.h"

class TRoleRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TRoleRoute";
  static constexpr int cEditType = 952;
  static constexpr const char* cMsgIsMain = "管理员账号不需要修改！";

  explicit TRoleRoute(int zTypeGID);

  ISuperObject AfterRead(const ISuperObject& zData) const override;
  ISuperObject OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) override;
};
