#pragma once
// TCrmCommC: the controller of the communication page (record type 810 for a
// resource, 811 for a customer). It keeps the page data of
// "CrmCommDBRead"/"ReadCrmCust" ({"CUData" the person, "CUFld" its custom
// fields, "COData" the records oldest first, "COFld" the records' custom
// fields, "CCData" the record in the input area}), the record shown (FOID,
// empty for a new one) and the person (FCID), and saves records through
// "CrmCommDBSave". Headless: the page's form logic moves values between its
// inputs and the record.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseC.h"

class TCrmCommC : public TBaseC {
public:
  explicit TCrmCommC(int pTypeID);

  // FOID := "ID" of pData (a record to show, "" for none), FCID := pCrrnID,
  // then Read.
  bool ReadData(const ISuperObject& pData, const std::string& pCrrnID);
  // Reads the page; a failed read keeps the page data as it was. The custom
  // fields take their value columns: "CUFld" "crn_C_"/"cne_C_" + slot,
  // "COFld" "crc_C_" + slot. Without a record to show, the input area holds
  // a new record (Clear).
  bool Read();
  // Reads the person again ("ReadCust") and replaces "CUData" and "CUFld".
  bool UpdateUser();
  // A new record in the input area for the person: the user, the level
  // zLevel (the person's current level when zLevel is null), today, "我方",
  // length "00:00:00", no deal, State 1, the custom values empty; FOID empty.
  void Clear(const std::string* zLevel = nullptr);

  // {"Data": the idx-th record, "Fld": the records' custom fields}; null
  // outside the records.
  ISuperObject GetCommList(int idx) const;
  int CommCount() const;

  // The first input a record fails, in the order the page checks them.
  enum TCommCheck { ccOk, ccLevel, ccInit, ccType, ccKeyword, ccLength };
  static TCommCheck CheckRecord(const ISuperObject& zRec);

  // Saves the record the page built from its inputs: the page's record
  // type, the person, the user, an id for a new record, and the old level:
  // a new record takes the person's current level, a stored one keeps its
  // own. After stpSave the page is read again (the record stays in the
  // input area); after stpSaveNew the next record starts from the saved
  // record's level without reading. A deal saved on a resource page makes
  // it a customer page (TypeID 811, SwitchedToCust) with the person read
  // again as the customer. False, with the answer's tip, when the save
  // failed; nothing is read again then.
  bool SaveData(ISuperObject zRec, TSaveType zSaveType);

  // "crn" on the resource page, "cne" on the customer page.
  std::string PersonPrefix() const;
  // The person's member zPrefix + zKey ("_PhnNum" ...).
  std::string PersonS(const std::string& zKey) const;
  std::string PersonName() const;
  std::string PersonCoName() const;
  std::string PersonLevel() const { return PersonS("_LevelID"); }
  // The caption of "T_Edit" and of the deal box.
  std::string EditCaption() const;
  std::string DealCaption() const;
  // The editor of the person: 801 on the resource page, 805 on the customer page.
  int PersonEditType() const { return TypeID() == 810 ? 801 : 805; }
  // The follow-up reminder of the person: title and note.
  std::string TimeTipTitle() const;
  std::string TimeTipNote() const;
  // The stamp of the input area: the edit stamp for a stored record.
  TSeal Seal() const;

  // A history item: characters 3 to 16 of crc_Time, "[" + minutes +
  // "分钟] " and the keywords; the image 99 deal, 72 type 820, else 47.
  static std::string ItemCaption(const ISuperObject& zRec);
  static int ItemImage(const ISuperObject& zRec);

  const ISuperObject& Data() const { return qData; }
  ISuperObject Person() const { return qData.O("CUData"); }
  ISuperObject Record() const { return qData.O("CCData"); }
  const ISuperObject& ComFld() const { return qComFld; }
  const std::string& OID() const { return FOID; }
  const std::string& CID() const { return FCID; }
  bool SwitchedToCust() const { return FSwitched; }

private:
  void PrefixFld(const char* zMember, const std::string& zPrefix);

  ISuperObject qData = ISuperObject::Object();
  ISuperObject qComFld = ISuperObject::Array();
  std::string FOID, FCID;
  bool FSwitched = false;
};
