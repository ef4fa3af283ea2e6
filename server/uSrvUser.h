#pragma once
// The server's side of the company's users and permission groups
// ("UserDBSave") and of clearing a book's operating data
// ("SettingDBSave"."ClearData").
//
// Every change is written in one write of the store, its rows stamped with
// the company's next counter, so that the synchronisation brings them to
// every client of the company; the answer carries the rows as stored:
// - "ExSave": {"User", "UserBook", "Cust", "CustE"} (one row each);
// - "ExState", "ExBatState": the same members, each an array of rows;
// - "ExEditPass", "ExResetPass", "ExSaveHomeCfg": {"UserBook"};
// - "ExRoleSave": {"RoleG"} (the group row); "ExRoleState",
//   "ExBatRoleState": {"RoleG"} (an array of rows);
// - "ClearData": {"ClearNum"} (the clears left) and "AccUnt" (the account
//   row); the cleared rows are kept with State 0, never deleted.
//
// Who may do what: a user changes his own password and his own home-page
// configuration only; saving users, their states and resets need the user
// list (record group 9002), group saves and states the group list (9018),
// clearing the right 9038, each granted by the user's group or by the
// administrator group. The company's main user keeps his state, group and
// rights, and the administrator group is never changed; only the main user
// edits the main user. Nobody but an administrator hands out a right he
// lacks himself: a group granting more is neither saved nor given to a user. A logon name is used
// once within a company.

#include "uSrvRights.h"

class TSrvRoutes;

// The record groups whose rights these saves ask for.
inline constexpr int cSrvRegUsers = 9002;
inline constexpr int cSrvRegRoles = 9018;
inline constexpr int cSrvRegClear = 9038;

inline constexpr const char* cSrvMsgLoginTaken = "登录名已存在，请更换！";
inline constexpr const char* cSrvMsgMainUser = "主账户的状态和权限不能修改！";
inline constexpr const char* cSrvMsgMainReset = "主账户不能重置密码！";
inline constexpr const char* cSrvMsgAdminRole = "管理员权限组不能修改！";
inline constexpr const char* cSrvMsgMainOnly = "只有主账户本人才能修改主账户！";
inline constexpr const char* cSrvMsgMoreRights = "不能授予超出本人权限的权限！";
inline constexpr const char* cSrvMsgOwnPass = "只能修改本人的密码！";
inline constexpr const char* cSrvMsgNoClears = "清除次数已用完！";

void RegisterSrvUserRoutes(TSrvRoutes& routes);
