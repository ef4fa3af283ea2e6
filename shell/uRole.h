// The permission group of the signed-on user: which record groups the user
// may open, which rows the user may see (the data scope), and whether cost
// prices, sales prices and phone numbers are shown.
//
// Each logon context owns one, filled from the member "RoleG" of the logon
// reply and filled again after a user switch. Group rows have the columns
// prv_IsMain (1: administrator group), prv_Re (JSON text: record-group number
// -> 1 granted / 0 not), prv_Me (data scope 0..3) and prv_Price (bit set of
// visibility rights).
#pragma once

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

class TUserMain;

class TRole {
public:
  // pOwner: the logon context whose user, branch and book the data scope
  // names (nullptr: the global UserMain).
  explicit TRole(const TUserMain* pOwner = nullptr);

  // Takes the group row, a pointer to the owning context's department rows
  // (ct_ID, ct_PID) and the rights map parsed from prv_Re.
  void InitData(ISuperObject zServerData, const ISuperObject* zDept);

  const ISuperObject& Data() const { return FData; }

  bool IsMain() const;
  // The right to open a record group (administrators: always).
  bool GetRoleG(int64_t TypeGID) const;
  // The right to open a record type: the right of the record group that
  // grants it in the catalogue; a type whose granting group is below 0 is
  // always granted.
  bool GetRole(int64_t TypeID) const;

  // data scope
  bool MeAuth() const { return Scope() >= 0; }
  bool DeptAuth() const { return Scope() >= 1; }
  bool AffltAuth() const { return Scope() >= 2; }
  bool BookAuth() const { return Scope() >= 3; }
  // visibility (administrators see everything)
  bool ShowCostPrice() const { return PriceRight(1); }
  bool ShowSellPrice() const { return PriceRight(2); }
  bool ShowPhnNum() const { return PriceRight(128); }

  // The phone number as the user may see it: from the fourth character on
  // overwritten by "****" without the phone right; "--" for an empty number.
  std::string GetTelCode(const std::string& zTelCode) const;

  // Appends " " + zAndOr + " " + the data-scope condition to zSql; Aliases is
  // the alias of the queried table (empty for none). A scope outside 0..3
  // appends nothing at all. zUserKey is the column that names the user a row
  // belongs to (the writer's UserID; the owner for partners).
  void UserWhere(std::string& zSql, const std::string& Aliases, const std::string& zAndOr,
                 const std::string& zUserKey = "UserID") const;

  // All departments below zDeptID: a child's own sub-departments come
  // before the child, children in the order of the rows.
  void GetSubDeptIds(const std::string& zDeptID, std::string& zList) const;

private:
  int64_t Scope() const;
  bool PriceRight(int64_t bit) const;
  const TUserMain* Owner() const;

  const TUserMain* FOwner;
  ISuperObject FData;
  const ISuperObject* FDept = nullptr;
  ISuperObject FTypeG;
};

// The permission group of the signed-on user (UserMain), whom a list or a
// chooser is shown to; a group with no rights when nobody is signed on.
const TRole& ViewerRole();
