/*
 * Answers permission questions from one group row and builds the SQL condition that limits a query
 * to the user's data scope. InitData supplies the row, the departments and the rights map that the
 * other methods read. The user, branch and book named in the condition come from the owning
 * context, or from UserMain when there is none.
 */
#include "uRole.h"

#include <set>

#include "core/uColsCompany.h"
#include "core/uColsType.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uTypeUnits.h"
#include "uRecordNo.h"
#include "uUserMain.h"

TRole::TRole(const TUserMain* pOwner) : FOwner(pOwner) {}

void TRole::InitData(ISuperObject zServerData, const ISuperObject* zDept) {
  FData = zServerData;
  FDept = zDept;
  // Cleared first, so that unreadable rights text after a user switch does not leave the previous
  // group's map in force.
  FTypeG = ISuperObject();
  ISuperObject map;
  if (TJons::StrToJson(TJons::S(FData, col::prv_Re), map) && map.IsObject()) FTypeG = map;
}

const TUserMain* TRole::Owner() const { return FOwner ? FOwner : UserMain; }

bool TRole::IsMain() const { return TJons::IV(FData, col::prv_IsMain) == 1; }

int64_t TRole::Scope() const { return TJons::IV(FData, col::prv_Me); }

bool TRole::PriceRight(int64_t bit) const { return IsMain() || HasBit(bit, TJons::IV(FData, col::prv_Price)); }

bool TRole::GetRoleG(int64_t TypeGID) const {
  if (IsMain()) return true;
  if (FTypeG.IsNil()) return false;
  return TJons::IV(FTypeG, std::to_string(TypeGID)) == 1;
}

bool TRole::GetRole(int64_t TypeID) const {
  // Without a catalogue the group is 0, which passes only for administrators or a map that grants
  // "0".
  int64_t group = RecCatalog ? RecCatalog->GetReTypeToGID(TypeID) : 0;
  if (group < 0) return true;
  return GetRoleG(group);
}

std::string TRole::GetTelCode(const std::string& zTelCode) const {
  if (ShowPhnNum()) return zTelCode;
  return TFun::RepSubStr(zTelCode, "****", 4, "--");
}

// zDeptID itself is not added; UserWhere puts it in front of the list.
void TRole::GetSubDeptIds(const std::string& zDeptID, std::string& zList) const {
  if (!FDept || zDeptID.empty()) return;
  // Department rows come from the server; a parent loop in them must not
  // recurse without end, so every department is listed once at most.
  std::set<std::string> seen{zDeptID};
  auto walk = [&](auto&& self, const std::string& parent) -> void {
    for (const ISuperObject& row : TJons::Arr(*FDept)) {
      if (TJons::S(row, col::ct_PID) != parent) continue;
      std::string id = TJons::S(row, col::ct_ID);
      if (id.empty() || !seen.insert(id).second) continue;
      // Descends before appending: for A with child B and grandchild C the list becomes C, B.
      self(self, id);
      if (!zList.empty()) zList += ",";
      zList += TSqlMerge::X(id);
    }
  };
  walk(walk, zDeptID);
}

void TRole::UserWhere(std::string& zSql, const std::string& Aliases, const std::string& zAndOr,
                      const std::string& zUserKey) const {
  const TUserMain* user = Owner();
  if (!user) return;
  const std::string p = Aliases.empty() ? "" : Aliases + ".";
  std::string cond;
  switch (Scope()) {
    case 0:
      cond = p + zUserKey + " = " + TSqlMerge::X(user->U_ID());
      break;
    case 1: {
      std::string dept = user->U_DeptID();
      // Without a department the scope falls back to the user's own rows, still limited to the
      // branch below.
      if (dept.empty()) {
        cond = p + zUserKey + " = " + TSqlMerge::X(user->U_ID());
      } else {
        std::string list = TSqlMerge::X(dept);
        std::string subs;
        GetSubDeptIds(dept, subs);
        if (!subs.empty()) list += "," + subs;
        cond = p + "UserDID" + " in (" + list + ")";
      }
      cond += " AND " + p + "AffltID" + " = " + std::to_string(user->A_ID());
      break;
    }
    case 2:
      cond = p + "AffltID" + " = " + std::to_string(user->A_ID());
      break;
    case 3:
      cond = p + "AccBookID" + " = " + std::to_string(user->B_ID());
      break;
    default:
      return;  // an unknown scope adds no condition and no connective
  }
  // Scope 2 with alias "a", connective "AND" and branch 7 appends " AND a.AffltID = 7".
  zSql += " " + zAndOr + " " + cond;
}

const TRole& ViewerRole() {
  // Static, so the returned reference stays valid after the call.
  static const TRole cNone;
  return UserMain ? UserMain->Role() : cNone;
}
