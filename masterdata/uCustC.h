#pragma once
// TCustC: the controller of the customer and supplier editor (record type
// 805 customer, 806 supplier). It owns the partner record (the diCust and
// diCustE columns in one JSON object) through the person controller
// TPersonC (masterdata/uPersonC.h: the read, the copy, the custom fields,
// the duplicate-phone take-over against the other partners of the same side
// and the save through "CustDBSave"), and adds what is the partners' own:
// the code offered to a new partner, the price type a customer needs, the
// side's flags on the saved record.
// Headless: the editor's form logic moves values between its inputs and the
// record, and shows the marks on its inputs.

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "masterdata/uPersonC.h"

class TCustC : public TPersonC {
public:
  // The record type must be 805 or 806 in the catalogue (TBaseC stops
  // otherwise). The record starts as a new-partner template; a new customer
  // belongs to the signed-on user.
  explicit TCustC(int pTypeID);

  // The record becomes a fresh template (without an owner) with the next
  // code of its side offered (OfferCode); IsNew.
  void Clear() override;
  // A new record without a code is offered the next free code of its side
  // (NewPartnerCode over "CustDBRead"/"ExCodeList": customers K0001, K0002…,
  // suppliers G0001…). A stored record keeps its code.
  void OfferCode();
  // zSubStr + TypeName when IsFrist, else TypeName + zSubStr.
  std::string Cpt(const std::string& zSubStr, bool IsFrist) const;
  // "客户" for 805, "供应商" otherwise.
  std::string TypeName() const;

  // The partner record and the custom-field definitions.
  const ISuperObject& CustData() const { return Row(); }
  void SetCustData(const ISuperObject& zData) { SetRow(zData); }
  const ISuperObject& FldData() const { return FldDefs(); }

  // ReadData (the partner over "CustDBRead"/"GetCustRow" by cn_ID; a copy
  // loses its identity, its balances, its system mark and its CRM counters),
  // ReadFld ("CustDBRead"/"GetCustFld", members "cne_C_" + slot), GetTelRow
  // (the other partner of the same side with the main phone number,
  // {"cn_ID", "cn_Name"}) and SaveData come from TPersonC. The save also
  // needs a customer's price type (PriceTpValid), and stores the record with
  // cne_ID its cn_ID and the side's cn_IsCust/cn_IsSupp.

  // A customer's price type is one of 1 to 7 (a supplier has none to check).
  bool PriceTpValid() const;

  bool IsCustType() const { return TypeID() == 805; }
  // The stamp of the record: its State, new or saved, never audited.
  TSeal State() const;

protected:
  // The fixed inputs of the record type.
  std::vector<std::string> FixedMembers() const override;
  // A customer's price type must be valid.
  bool PrepareSave() override;
  // The side: only partners of the same side count as duplicates.
  void AddTelKeys(const ISuperObject& zReq) const override;
  // cne_ID, cn_IsCust, cn_IsSupp.
  void CompleteRow() override;
};
