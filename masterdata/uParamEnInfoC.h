#pragma once
// TEnInfoC: the company information of the company page (企业信息) without
// its widgets: the row read, the save object and its save.
//
// The save object: "UserCode" (the company account id); "cef_CoName" and
// "cef_CoNameEditNum" while the remaining count of name changes stays at 0
// or above; then the other columns as shown, in cEnInfoCols order; last
// "cef_DoneRatio". The remaining count: the count read when the trimmed name
// is the one read, one less otherwise. The completeness ratio counts every
// member but itself (the id and the count too): the whole part of
// filled / counted x 100, a member being filled when its text is not empty.
//
// The save goes to the server first ("EarlyDBSave" / "EnInfo"); the stored
// row answered becomes the row read (and the logon context's company
// information). Headless; one thread at a time.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

// The columns the page shows besides the name, in the save object's order.
inline constexpr const char* cEnInfoCols[] = {"cef_TaxNum", "cef_Type",   "cef_Contact", "cef_Industr",
                                              "cef_Tel",    "cef_Date",   "cef_MAreas",  "cef_Prv",
                                              "cef_City",   "cef_Adr",    "cef_Node"};

// Where the page's inputs stand in its panel, two columns of captioned
// inputs (the captions' room kEnInfoCptW left of each) and inputs across
// both: at the panel's design width the columns are kEnInfoColW wide; a
// narrower panel (the settings window cut by an 800 x 600 screen) narrows
// both columns alike down to kEnInfoLeastColW, below which the panel stays
// at its least width.
inline constexpr int kEnInfoCptW = 92;
inline constexpr int kEnInfoColW = 240;
inline constexpr int kEnInfoGap = 20;
inline constexpr int kEnInfoPanelW = 684;
inline constexpr int kEnInfoLeastColW = 160;

struct TEnInfoColumns {
  int Panel = 0;   // the panel's width: the width given, within the least and the design width
  int Left = 0;    // the width of an input of the left column
  int RightX = 0;  // where an input of the right column starts
  int Right = 0;   // its width (the rest of the panel)
  int Full = 0;    // the width of an input across both columns
};
TEnInfoColumns EnInfoColumns(int zPanelW);

class TEnInfoC {
 public:
  // The row to show: zGiven when it is an object with members (the set-up
  // passes what the user entered before), otherwise "EarlyDBRead" / "EnInfo"
  // run locally. False when neither gives a row.
  bool ReadData(const ISuperObject& zGiven = ISuperObject());
  // Takes the row as the one read (name and count included).
  void SetRow(const ISuperObject& zRow);
  const ISuperObject& Row() const { return FRow; }

  const std::string& OldCoName() const { return FOldCoName; }
  int64_t OldCoNameEditNum() const { return FOldCoNameEditNum; }
  // Whether the name may be edited at all.
  bool CanRename() const { return FOldCoNameEditNum > 0; }
  // The count that saving this name would leave.
  int64_t RemainCount(const std::string& zName) const;

  // What is wrong with the shown texts (zShown: "cef_CoName" and the columns
  // of cEnInfoCols): "请输入公司名称！" for an empty trimmed name, a caption +
  // "不能超过N个字！" for a text longer than its column takes; empty when
  // nothing is.
  static std::string CheckShown(const ISuperObject& zShown);
  // The save object from the shown texts; null when CheckShown finds fault.
  ISuperObject SaveObject(const ISuperObject& zShown) const;
  static int64_t DoneRatio(const ISuperObject& zSave);

  // Sends the save object; false when the server cannot be reached or
  // refuses (nothing stored then).
  bool Save(const ISuperObject& zSave);

 private:
  ISuperObject FRow;
  std::string FOldCoName;
  int64_t FOldCoNameEditNum = 0;
};
