#pragma once
// TCrmCustC: the controller of the resource editor (record type 801). It
// owns the resource row being edited, reads it (also as a copy) and the
// custom-field definitions of resources, checks the inputs, refuses or takes
// over a resource holding the same phone and saves through "CrmDBSave".
// Headless: the editor's form logic moves values between its inputs and the
// row, and marks the input a check names.

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseC.h"

class TCrmCustC : public TBaseC {
public:
  static constexpr int cTypeID = 801;

  // The row starts as a new resource owned by the signed-on user.
  TCrmCustC();

  // A new resource row again (NewRowCrmCust with the user as owner); IsNew.
  void Clear();
  // Reads the resource zID ("CrmDBRead"/"GetCustRow"); false for an empty
  // id (the row stays new) and for an answer that is not valid. IsCopy: the
  // row loses who it is (id, name, phones, WeChat id), its mark and what
  // belongs to the person copied (customer state, contacts, last contact,
  // average length, level) and becomes a new valid resource.
  bool ReadData(const std::string& zID, bool IsCopy);
  // Reads the custom-field definitions of resources ("CrmDBRead"/
  // "GetAllFld" 801); each crf_Fld becomes "crn_C_" + slot (slots 0 to 12).
  bool ReadFld();

  // The first input a save refuses, in the order the save checks them:
  // the name, the owner, then the phone.
  enum class TInputErr { None, Name, User, Tel };
  TInputErr CheckInput() const;
  // The member of the refused input ("crn_Name", "crn_UserID", "crn_PhnNum").
  static std::string InputErrMember(TInputErr zErr);
  // "请输入有效的客户姓名！", "请选择有效的归属人！", "请输入正确的电话号码！".
  static std::string InputErrText(TInputErr zErr);

  // Saves the row (the form has copied its inputs into it): the phone must
  // be given; a phone held by another resource is refused unless the user
  // takes that resource over (GetTelRow). False with a tip when something
  // stops the save; the row stays as typed.
  bool SaveData(TSaveType zSaveType);
  // The other resource with the contact phone zTelNum ({"crn_ID",
  // "crn_Name", ...}), null when there is none. When there is one, asks
  // "联系电话已存在(<name>)，是否覆盖！": yes makes the row that resource
  // (its stored row with the members of the editor's inputs and crn_Abbr
  // written over it, so its customer state, mark, creation date, counters
  // and level stay) and the row is no longer new; no leaves the row as it
  // was.
  ISuperObject GetTelRow(const std::string& zTelNum);
  // The members the editor's inputs write: the fixed inputs and the custom
  // fields read by ReadFld.
  std::vector<std::string> InputMembers() const;

  bool IsNew() const { return FIsNew; }
  const ISuperObject& CrmCust() const { return qCrmCust; }
  void SetCrmCust(const ISuperObject& zRow) { qCrmCust = zRow; }
  const ISuperObject& CrmFld() const { return qCrmFld; }

  // The yes/no question of GetTelRow, set by the screens; without one the
  // question is shown as a tip and answered no.
  using TAskFn = std::function<bool(const std::string& zText)>;
  static void SetAskHook(TAskFn zAsk);

private:
  ISuperObject qCrmCust;
  ISuperObject qCrmFld;
  bool FIsNew = true;
};
