// The catalogue of the data that configures the screens: record types
// (numbers below 1000), record groups (1000 and up, the menu items), main
// menus, tool buttons, row-menu buttons and accounting subjects. Read from
// the local database once, on the first question, and answered from memory.
// The catalogue is not limited to the signed-on company.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TRecNo {
public:
  TRecNo() = default;

  // The loaded rows (null references while nothing is loaded).
  ISuperObject qRecordno;  // record types, ordered by re_ID
  ISuperObject qRecordnG;  // valid record groups, ordered by reg_MenuID, reg_Idx
  ISuperObject qMenuList;  // valid main menus, ordered by mn_ID
  ISuperObject qSbjCode;   // subjects, ordered by sc_ID
  ISuperObject qToolBtn;   // valid tool buttons with Name, ID, ImgIdx, Data
  // valid row-menu buttons: every column of the table (mn_ID, mn_Name the
  // name the row menu's items are named after, mn_Cpt, mn_ImgIdx) with Name,
  // ID, ImgIdx, Data
  ISuperObject qMenuBtn;

  // Loads the catalogue when the record types are not loaded yet.
  void CheckDB();
  // (Re)reads everything: record types, subjects, main menus, record
  // groups, tool buttons, row-menu buttons.
  void ReadDB();

  ISuperObject RecNo();
  ISuperObject RecGNo() const { return qRecordnG; }
  ISuperObject MenuList();
  ISuperObject ToolBtn();
  ISuperObject MenuBtn();

  // Row access: a number without a row gives a null reference, "" or 0.
  ISuperObject GetRecRow(int64_t pReID);
  std::string GetRecValue(int64_t pReID, const std::string& pColKey);
  int64_t GetRecValueI(int64_t pReID, const std::string& pColKey);
  ISuperObject GetRecGRow(int64_t pReGID);
  std::string GetRecGValue(int64_t pReGID, const std::string& pColKey);
  int64_t GetRecGValueI(int64_t pReGID, const std::string& pColKey);
  ISuperObject GetSbjRow(int64_t pScID);
  std::string GetSbjValue(int64_t pScID, const std::string& pColKey);
  int64_t GetSbjValueI(int64_t pScID, const std::string& pColKey);

  // Questions about a record type.
  TRecType GetRecType(int64_t pReID);
  static bool GetIsCell(int64_t pReID);  // the sales side: above 199
  static bool GetIsCost(int64_t pReID);  // lines carry a cost
  bool GetIsInInv(int64_t pReID);        // re_Coe * re_Refund = -1
  bool GetIsRP(int64_t pReID);
  bool GetIsStock(int64_t pReID);
  int64_t GetReSbjJs(int64_t pReID);
  int64_t GetReTypeToGID(int64_t pReID);
  int64_t GetReFnTypeID(int64_t pReID);
  std::string GetReClassNM(int64_t pReID);
  bool ReItemsB(int64_t pReID, const std::string& pKeyName);

  // Caption and image of a record group (1000 and up) or record type.
  std::string GetRGCaption(int64_t id);
  int64_t GetRGImgIdx(int64_t id);
  // The first record group whose reg_ReList holds the record type; 0 when none.
  int64_t GetRecToRecG(int64_t pReID);

  // Subjects of a record type: sc_Type 2 and sc_Coe equal to the type's re_Coe.
  ISuperObject SbjList(int64_t TypeID);
  int64_t SbjListID(int64_t TypeID, const std::string& zItemNM);
  std::string SbjListValue(int64_t TypeID, int64_t SbjCode);
  int64_t GetSbjType(int64_t pScID);

private:
  // The rows of a loaded list by their number, the first row of each number
  // as the list holds it; made again when the list is another one or holds
  // another number of rows than when it was made.
  struct TRowIndex {
    ISuperObject List;
    size_t Length = 0;
    std::unordered_map<int64_t, ISuperObject> Rows;
  };
  ISuperObject FindRow(TRowIndex& index, const ISuperObject& rows, const char* key, int64_t id);
  TRowIndex FRecIndex, FRecGIndex, FSbjIndex;
  std::recursive_mutex FLoad;
};

// The one catalogue of the program, created after the logon.
extern TRecNo* RecCatalog;
