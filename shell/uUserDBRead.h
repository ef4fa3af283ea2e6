#pragma once
// TUserDBRead (route "UserDBRead"): local reads of the user administration:
// the company's users with their logon and workspace rows (view diUserA) and
// the permission groups with the functions a group can grant.

#include <string>

#include "core/uBaseDBRoute.h"

class TUserDBRead : public TBaseDBRoute {
 public:
  // The diUserA rows of the company that are not deleted (State > 0), main
  // user first, then by staff number.
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"}: the diUserA row of that user within the company (any state);
  // null when the id is empty, not an id or unknown.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // The diRoleG rows of the company that are not deleted, administrator
  // group first, then by name.
  ISuperObject ExReadRoleList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"} -> {"Role": that group of the company or null, "RG": the
  // functions a group can grant: reg_ID, reg_Name, reg_MenuID, reg_QryClass,
  // reg_Type, reg_Node of the valid record groups of the kinds 0, 2 and 99
  // (an item that starts a new menu column is an item too), by menu and
  // place}.
  ISuperObject ExReadRoleRow(const ISuperObject& pData, const ISuperObject& pDataS);

  // Whether a text is a row id: hexadecimal digits, an even number of them.
  static bool IsID(const std::string& zID);
};
