#pragma once
// TRoleEditC: the data of the permission-group editor (权限组), kept apart
// from its pages.
//
//   FData    the group row (prv_ID, prv_Name, prv_IsMain, prv_Me, prv_Price,
//            prv_Re, State); a new group starts from the template row.
//   FRGData  the function rows the rights are given on (reg_ID, reg_Name,
//            reg_MenuID, reg_QryClass, reg_Type, reg_Node), each with the
//            members the editor adds: "Role" (0/1), "Sel" (ticked) and
//            "GROUP" (= reg_Type).
//
// Rights travel in prv_Re, the JSON text of {"<reg_ID>": 0|1, ...}.
// Spreading puts them onto the function rows; the pages tick the rows in
// place (GetItems hands out the rows themselves); SaveData collects them
// again from every function row, so menus never opened keep what was read.
//
// Reads run locally ("UserDBRead"/"ExReadRoleRow"), saves go to the server
// first ("UserDBSave"/"ExRoleSave"). Headless; one thread at a time.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

class TRoleEditC {
 public:
  // The bits of prv_Price the group page shows: cost price, sales price,
  // telephone numbers in full. Other bits name further price kinds and are
  // kept as read.
  static constexpr int64_t cPrcCost = 1;
  static constexpr int64_t cPrcSell = 2;
  static constexpr int64_t cPrcPhone = 128;
  // Appended to the name of a copied group.
  static constexpr const char* cCopyMark = "副本";
  // The menu number of the group page in GetItems.
  static constexpr int cMainPage = -1;

  TRoleEditC();

  // Reads the group of zID with the function rows; a copy loses its id and
  // gets "副本" after its name. False (nothing changed) when the read route
  // does not answer validly.
  bool ReadData(const std::string& zID, bool zIsCopy);
  // Takes a read answer {"Role": group row or null, "RG": function rows} as
  // ReadData does.
  void SetReadAnswer(const ISuperObject& zAnswer, bool zIsCopy);
  // -1: the group row; otherwise the function rows of that main menu (the
  // rows themselves, so pages edit them in place), in read order.
  ISuperObject GetItems(int zMenuID) const;
  // The group's name (the window's title).
  std::string ACpation() const;
  // prv_Re rebuilt from every function row, an id for a new group, then
  // "UserDBSave"/"ExRoleSave" to the server; a valid answer replaces the
  // group row and the rights are spread again. False with the server's
  // message (TJons::IsValid) otherwise, the edits kept.
  bool SaveData();

  const ISuperObject& Data() const { return FData; }
  const ISuperObject& RGData() const { return FRGData; }

  // ---- the rules, shared with the pages
  // "Role", "Sel" and "GROUP" of every function row from the rights text
  // (empty or not JSON: nothing granted).
  static void SpreadRights(const std::string& zRe, const ISuperObject& zRGData);
  // The rights text of the function rows: one member per row, named by its
  // reg_ID, holding its "Role".
  static std::string CollectRights(const ISuperObject& zRGData);
  // prv_Price after the group page: the three shown bits as ticked, every
  // other bit of zOld as it was.
  static int64_t PriceBits(int64_t zOld, bool zCost, bool zSell, bool zPhone);

 private:
  ISuperObject FData;
  ISuperObject FRGData;
};
