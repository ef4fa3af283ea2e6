#pragma once
// TCustDBRead (route "CustDBRead"): reads of customers, suppliers and staff
// persons (partner rows of diCust with their extension diCustE), run locally.

#include "core/uBaseDBRoute.h"

class TCustDBRead : public TBaseDBRoute {
public:
  // {"ID"}: that partner (any company) with "OName" (its stored name),
  // cn_Name as its display name, "ID", "Name" (display name) and "Value"
  // (cn_Code); refused with "往来单位无效！" for an unknown id.
  // {"Text", "TypeID", "Type", "IsCustA", "NoSys"}: the valid partners of the
  // company and book of the kind TypeID (a TDataItemType), whose code, name or
  // mnemonic contains the text, of the category Type, without the system
  // partners when NoSys; from the partner view with the extension columns when
  // IsCustA. Each row gets "OName" and its display name in cn_Name.
  ISuperObject ExTipData(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": partner}: the partner's default delivery address (ca_Contact,
  // ca_Tel, ca_Prv, ca_City, ca_Adr), else its own phone and address under
  // the ca_ names without a contact; null when there is neither.
  ISuperObject ExTipAddr(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": address}: that delivery address of the company; null when none.
  ISuperObject ExLogstRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": partner}: the partner's valid delivery addresses.
  ISuperObject ExLogstList(const ISuperObject& pData, const ISuperObject& pDataS);
};
