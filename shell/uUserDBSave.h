#pragma once
// TUserDBSave (route "UserDBSave"): every change of the user administration,
// of the permission groups, of a user's own password and of the home page's
// per-user configuration. Each request goes to the server first; the route
// then writes the rows of the server's answer into the local tables as rows
// from the server (UpdateToDB) and answers what the caller shows.
//
// Rows of an answer are read under these members, each an array of rows or
// one row: "User" (diUser), "UserBook" (diUserBook), "Cust" (diCust), "CustE"
// (diCustE) and "Role" (diRoleG; also "RoleG", or "Data", or the answer
// itself when it is a group row or an array of them).

#include <string>

#include "core/uBaseDBRoute.h"

class TUserDBSave : public TBaseDBRoute {
 public:
  // Writes back the user's four row kinds; answers the company's diUserA row
  // of the saved user (the id of the answer's "Cust", else of the request's
  // us_CNID), or a refusal when there is none.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // Write back as ExSave; answer every diUserA row of the company that is not
  // deleted, main user first.
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID", "Ps"}: the user's logon password becomes Ps (enciphered);
  // {"Result": true, "ResultMess": ""}.
  ISuperObject ExEditPass(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"}: the user's logon password is emptied, so the initial password
  // signs on again; same answer.
  ISuperObject ExResetPass(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"au_CNID", the workspace columns to change (au_...)}: the server's
  // "UserBook" rows written back; without them the request's columns are
  // written into that user's workspace row. Same answer.
  ISuperObject ExSaveHomeCfg(const ISuperObject& pData, const ISuperObject& pDataS);
  // The server's group rows written back into diRoleG; answers them (an
  // array) without the deleted ones.
  ISuperObject ExRoleSave(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExRoleState(const ISuperObject& pData, const ISuperObject& pDataS);
  // Write back as ExRoleState; answers every diRoleG row of the company that
  // is not deleted, administrator group first.
  ISuperObject ExBatRoleState(const ISuperObject& pData, const ISuperObject& pDataS);

 private:
  // The four row kinds of a user answer, in one transaction.
  static void WriteUserRows(const ISuperObject& pDataS);
  // The group rows of an answer, written back; the kept rows.
  static ISuperObject WriteRoleRows(const ISuperObject& pDataS);
  // Writes the members of zCols (au_ columns only) into the workspace row of
  // user zID of the company; the rows changed (0 when none matched).
  static int SetBookColumns(const std::string& zID, const ISuperObject& zCols);
};
