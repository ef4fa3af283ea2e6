#pragma once
// TCrmCustC: the controller of the resource editor (record type 801). It
// owns the resource row being edited through the person controller TPersonC
// (masterdata/uPersonC.h: the read, also as a copy, the custom-field
// definitions of resources, the take-over of a resource holding the same
// phone and the save through "CrmDBSave"), and adds the resources' own
// checks of the inputs and the mnemonic of the name.
// Headless: the editor's form logic moves values between its inputs and the
// row, and marks the input a check names.

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "masterdata/uPersonC.h"

class TCrmCustC : public TPersonC {
public:
  static constexpr int cTypeID = 801;

  // The row starts as a new resource owned by the signed-on user
  // (NewRowCrmCust); Clear makes it one again.
  TCrmCustC();

  // ReadData ("CrmDBRead"/"GetCustRow" by ID; a copy loses who it is (id,
  // name, phones, WeChat id), its mark and what belongs to the person copied
  // (customer state, contacts, last contact, average length, level) and
  // becomes a new valid resource), ReadFld ("CrmDBRead"/"GetAllFld" 801,
  // members "crn_C_" + slot), GetTelRow (the other resource with the contact
  // phone, {"crn_ID", "crn_Name", ...}) and SaveData come from TPersonC. The
  // save writes the mnemonic of the name into crn_Abbr before the phone is
  // looked up.

  // The first input a save refuses, in the order the save checks them:
  // the name, the owner, then the phone.
  enum class TInputErr { None, Name, User, Tel };
  TInputErr CheckInput() const;
  // The member of the refused input ("crn_Name", "crn_UserID", "crn_PhnNum").
  static std::string InputErrMember(TInputErr zErr);
  // "请输入有效的客户姓名！", "请选择有效的归属人！", "请输入正确的电话号码！".
  static std::string InputErrText(TInputErr zErr);

  const ISuperObject& CrmCust() const { return Row(); }
  void SetCrmCust(const ISuperObject& zRow) { SetRow(zRow); }
  const ISuperObject& CrmFld() const { return FldDefs(); }

protected:
  // The fixed inputs and crn_Abbr.
  std::vector<std::string> FixedMembers() const override;
  // crn_Abbr from the name.
  bool PrepareSave() override;
};
