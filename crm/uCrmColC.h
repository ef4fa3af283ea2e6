#pragma once
// TCrmColC: the controller of the custom-field dialog (record type 802),
// created with the record type whose fields are edited (801 or 805
// resources and customers, 806 suppliers, 810/811 communication records).
// It holds the thirteen grid rows (one per slot 0 to 12), reads the stored
// definitions into them, applies the cell rules and saves the thirteen
// definition rows to the server first ("CrmColDBSave"/"ExSave").
// Headless: the dialog's form logic moves cells to and from the rows.

#include <string>

#include "core/uSuperObject.h"
#include "ui/uBaseC.h"

class TCrmColC : public TBaseC {
public:
  static constexpr int cSlots = 13;
  // the input kinds as the grid shows them
  static constexpr const char* cTypeText = "文本";
  static constexpr const char* cTypeList = "下拉选择列表";

  // zFldTypeID: the record type whose fields are edited. The rows start
  // fresh.
  explicit TCrmColC(int zFldTypeID);

  int FldTypeID() const { return FFldTypeID; }
  // The field group of the edited record type ("0", "1", "2" or "").
  std::string Group() const;
  // "客户资源与管理——自定义列" for 801 and 805, else the record type's name
  // followed by "——自定义列".
  std::string Title() const;

  // The thirteen rows {"Sel", "Cpt", "Type", "List", "crf_Fld"}.
  const ISuperObject& CustData() const { return FCustData; }
  ISuperObject Row(int zSlot) const;
  // Thirteen fresh rows: unticked, no caption or choices, "文本".
  void Clear();
  // Reads the stored definitions ("CrmColDBRead"/"GetAllFld", locally): the
  // rows are rebuilt fresh and each slot with a definition takes it (ticked,
  // caption, kind, choices). False when the read fails (rows fresh).
  bool ReadFld();

  // A cell edit of slot zSlot: "Sel" takes the check state; any other column
  // takes the text with each full-width "，" made ",", and "Sel" then follows
  // whether the caption is empty.
  void SetCheck(int zSlot, bool zChecked);
  void SetCell(int zSlot, const std::string& zField, const std::string& zText);
  // The choices may be edited only while the kind is the drop-down list.
  bool CanEditList(int zSlot) const;

  // The rows made ready for saving: an empty caption unticks its row and
  // clears its choices; an unticked row loses caption and choices.
  void Normalize();
  // The thirteen definition rows in slot order (after Normalize): crf_CC,
  // crf_Fld, crf_Cpt, crf_Type (1 for the list), crf_List, State (1 when
  // ticked, else 0) and the company columns of the signed-on user.
  ISuperObject SaveRows() const;
  // Normalize, then the save to the server first; the answer (the stored
  // rows) is written locally. False with the gateway's message as a tip when
  // the answer is not valid; "保存完毕" otherwise.
  bool SaveData();

private:
  int FFldTypeID;
  ISuperObject FCustData;
};
