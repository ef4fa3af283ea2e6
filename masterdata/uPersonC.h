#pragma once
// TPersonC: what the controllers of the two person editors share, the
// partner editor's TCustC (masterdata/uCustC.h, record types 805 and 806)
// and the CRM resource editor's TCrmCustC (crm/uCrmCustC.h, 801). It owns
// the person row being edited and the custom-field definitions, reads the
// row (also as a copy), offers the take-over of the person that already
// holds the typed phone number and saves the row. Each editor tells it its
// routes and member names (TPersonDesc) and adds its own steps through the
// virtual hooks. Headless: the editor's form logic (masterdata/uCustDlg.h
// TPersonEditF) moves values between its inputs and the row.

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseC.h"

// The routes and members of one kind of person row.
struct TPersonDesc {
  std::string ReadRoute;  // the route of "GetCustRow", "GetCommTel", FldAction
  std::string SaveRoute;  // the route of "ExSave"
  std::string FldAction;  // the custom-field definitions of the record type
  std::string IdKey;      // the id's key in a "GetCustRow" request
  std::string IdFld;      // the row's id
  std::string NameFld;
  std::string PhoneFld;   // the contact phone the duplicate check looks up
  std::string TelIdKey;   // the id's key in a "GetCommTel" request
  std::string CTimeFld;   // the creation day a new row is given
  std::string FldPrefix;  // the members of the custom values: prefix + slot
  // A new row (NewRowCust, NewRowCrmCust of core/uInitDataRow.h).
  void (*NewRow)(ISuperObject& pRow) = nullptr;
  // What a copy leaves empty (who the person is and what belongs to it
  // alone) and what it sets to 0 (marks, counters, states).
  std::vector<std::string> CopyEmptied;
  std::vector<std::string> CopyZeroed;
};

class TPersonC : public TBaseC {
 public:
  // The record type must be in the catalogue (TBaseC stops otherwise). The
  // row starts new (zDesc.NewRow).
  TPersonC(int zTypeID, TPersonDesc zDesc);

  // A new row again; IsNew.
  virtual void Clear();
  // Reads the person zID (ReadRoute/"GetCustRow"); false for an empty id
  // (the row stays new) and for an answer that is not valid. IsCopy: the
  // row loses CopyEmptied and CopyZeroed, is valid again and becomes new.
  bool ReadData(const std::string& zID, bool IsCopy);
  // Reads the custom-field definitions of the record type (ReadRoute/
  // FldAction, crf_CC the type); each crf_Fld becomes FldPrefix + slot, only
  // the slots 0 to 12 are kept (the row has no other value columns).
  bool ReadFld();

  // Saves the row (the form has copied its inputs into it): the phone must
  // be given, then PrepareSave; a phone held by another person is refused
  // unless the user takes that person over (GetTelRow). A new row gets its
  // creation day and an id. False with a tip when something stops the save;
  // the row stays as typed.
  bool SaveData(TSaveType zSaveType);
  // Judges the save answer: false when not valid; else the row is saved
  // (IsNew false), or for stpSaveNew a new row again (Clear).
  bool RetrunState(const ISuperObject& zRtnData, TSaveType zSaveType);
  // The other person with the phone zTelNum ({IdFld, NameFld, ...}), null
  // when there is none. When there is one, asks "联系电话已存在(<name>)，是否
  // 覆盖！": yes makes the row that person (its stored row with the members
  // of the editor's inputs written over it, so its states, counters,
  // creation day and balances stay) and the row is no longer new; no leaves
  // the row as it was.
  ISuperObject GetTelRow(const std::string& zTelNum);
  // The members the editor's inputs write: FixedMembers and the custom
  // fields read by ReadFld.
  std::vector<std::string> InputMembers() const;

  bool IsNew() const { return FIsNew; }
  const ISuperObject& Row() const { return FRow; }
  void SetRow(const ISuperObject& zRow) { FRow = zRow; }
  const ISuperObject& FldDefs() const { return FFldDefs; }
  const TPersonDesc& Desc() const { return FDesc; }

  // The yes/no question of GetTelRow, set by the screens (the editors'
  // views install TDlg::ShowMsgYN); without one the question is shown as a
  // tip and answered no.
  using TAskFn = std::function<bool(const std::string& zText)>;
  static void SetAskHook(TAskFn zAsk);

 protected:
  // The members of the fixed inputs (the custom fields follow them).
  virtual std::vector<std::string> FixedMembers() const = 0;
  // After the phone was found given, before the duplicate check: false (with
  // a tip) stops the save.
  virtual bool PrepareSave() { return true; }
  // Further members of the duplicate-phone request.
  virtual void AddTelKeys(const ISuperObject& zReq) const { (void)zReq; }
  // The row has its id; the last touches before it is sent.
  virtual void CompleteRow() {}

 private:
  TPersonDesc FDesc;
  ISuperObject FRow;
  ISuperObject FFldDefs;
  bool FIsNew = true;
};
