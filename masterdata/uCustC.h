#pragma once
// TCustC: the controller of the customer and supplier editor (record type
// 805 customer, 806 supplier). It owns the partner record (the diCust and
// diCustE columns in one JSON object), reads it and the custom-field
// definitions of the module, checks the main phone number against the other
// partners of the same side and saves the record through "CustDBSave".
// Headless: the editor's form logic moves values between its inputs and the
// record, and shows the marks on its inputs.

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseC.h"

class TCustC : public TBaseC {
public:
  // The record type must be 805 or 806 in the catalogue (TBaseC stops
  // otherwise). The record starts as a new-partner template; a new customer
  // belongs to the signed-on user.
  explicit TCustC(int pTypeID);

  // The record becomes a fresh template (without an owner) with the next
  // code of its side offered (OfferCode); IsNew.
  void Clear();
  // A new record without a code is offered the next free code of its side
  // (NewPartnerCode over "CustDBRead"/"ExCodeList": customers K0001, K0002…,
  // suppliers G0001…). A stored record keeps its code.
  void OfferCode();
  // zSubStr + TypeName when IsFrist, else TypeName + zSubStr.
  std::string Cpt(const std::string& zSubStr, bool IsFrist) const;
  // "客户" for 805, "供应商" otherwise.
  std::string TypeName() const;

  // Reads the partner zID over the record ("CustDBRead"/"GetCustRow"); false
  // for an empty id (the record stays new) and for an answer that is not
  // valid. IsCopy: the record loses its identity, its balances, its system
  // mark and its CRM counters and becomes new.
  bool ReadData(const std::string& zID, bool IsCopy);
  // Reads the custom-field definitions of the module ("CustDBRead"/
  // "GetCustFld"); each row's crf_Fld becomes its member "cne_C_" + slot.
  // Only the slots 0 to 12 are kept (the record has no other columns).
  bool ReadFld();

  // Saves the record (the form has copied its inputs into it): the main phone
  // number must be given, a customer needs a price type, the phone number
  // must not belong to another partner of the same side unless the user
  // takes that partner over. False with a tip when something stops the save.
  bool SaveData(TSaveType zSaveType);
  // Judges the save answer: false when not valid; else the record is saved
  // (IsNew false), or for stpSaveNew a fresh template.
  bool RetrunState(const ISuperObject& zRtnData, TSaveType zSaveType);
  // The other partner of the same side with the main phone number zTelNum
  // ({"cn_ID", "cn_Name"}), null when there is none. When there is one, asks
  // "联系电话已存在(<name>)，是否覆盖！": "确定" makes the record that partner
  // (its stored row with the members of the editor's inputs written over it,
  // so its counters, level, creation date and balances stay) and the record
  // is no longer new; "取消" leaves the record as it was.
  ISuperObject GetTelRow(const std::string& zTelNum);

  // The members the editor's inputs write: the fixed inputs of the record
  // type and the custom fields read by ReadFld.
  std::vector<std::string> InputMembers() const;
  // A customer's price type is one of 1 to 7 (a supplier has none to check).
  bool PriceTpValid() const;

  bool IsCustType() const { return TypeID() == 805; }
  // The stamp of the record: its State, new or saved, never audited.
  TSeal State() const;
  bool IsNew() const { return FIsNew; }

  const ISuperObject& CustData() const { return FCustData; }
  void SetCustData(const ISuperObject& zData) { FCustData = zData; }
  const ISuperObject& FldData() const { return FFldData; }

  // The yes/no question of GetTelRow ("确定" true), set by the screens (the
  // editor's view installs TDlg::ShowMsgYN); without one the question is shown
  // as a tip and answered "取消". Tips go through TJons::ShowTip.
  using TAskFn = std::function<bool(const std::string& zText)>;
  static void SetAskHook(TAskFn zAsk);

private:
  ISuperObject FCustData;
  ISuperObject FFldData;
  bool FIsNew = true;
};
