#pragma once
// What the signed-on user may run, decided without widgets: the one rule
// behind the menu dispatcher and every screen that asks before it runs a
// function of a record group (settings and dictionary windows, the unit,
// branch, department, import and print-template dialogs).
//
// The menus, the left menu, the quick tools and the home page's guide show
// every entry of the catalogue, whatever the user's group grants; an entry
// the group does not grant is refused when it is clicked, and a refusal is
// never silent: it shows its text as a tip ("权限不足，请联系管理员！", or
// "演示账号不能完成此项操作！" for the user administration of the demo
// company, which is refused to every group).
//
// Record groups (1000 and up) are granted by the group's rights map
// (TRole::GetRoleG), record types (below 1000) by the record group that
// grants them in the catalogue (TRole::GetRole; a type whose granting group
// is below 0 is always granted). Administrator groups are granted everything.
//
// Main thread (the tips); the verdicts themselves only read.

#include <cstdint>
#include <string>

class TRole;

inline constexpr const char* cMsgRightRefused = "权限不足，请联系管理员！";
inline constexpr const char* cMsgDemoRefused = "演示账号不能完成此项操作！";

// The refusal of opening number zTypeID for a user of zRole in the demo
// company (zIsDemo) or another: empty when the user may open it, else the
// text the user is shown. A number of 0 or below names nothing and is not
// refused (it opens nothing either).
std::string OpenRefusal(const TRole& zRole, int64_t zTypeID, bool zIsDemo);
// The same for the signed-on user (UserMain); nobody signed on is refused.
std::string OpenRefusal(int64_t zTypeID);

// Whether the signed-on user may run the function of record group
// zGroupID; a refusal shows its tip. Screens ask it before they run a
// function that does not pass the dispatcher.
bool CheckRightG(int64_t zGroupID);

// The refusal of a function the server leaves to administrators (the
// partners' opening balances, the imports): empty for the company's main
// user (zIsMainUser) or a user of the administrator group, else
// cMsgRightRefused.
std::string AdminRefusal(const TRole& zRole, bool zIsMainUser);
// The same for the signed-on user, asked before such a window opens (so that
// nothing is typed only to be refused); a refusal shows its tip.
bool CheckAdmin();
