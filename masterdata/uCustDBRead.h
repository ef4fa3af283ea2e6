#pragma once
// TCustDBRead (route "CustDBRead"): reads of customers, suppliers and staff
// persons (partner rows of diCust with their extension diCustE), run locally.

#include <string>
#include <vector>

#include "core/uBaseDBRoute.h"
#include "core/uSQLMerge.h"

class TCustDBRead : public TBaseDBRoute {
public:
  // {"ID"}: that partner (any company) with "OName" (its stored name),
  // cn_Name as its display name, "ID", "Name" (display name) and "Value"
  // (cn_Code); refused with "往来单位无效！" for an unknown id.
  // {"Text", "TypeID", "Type", "IsCustA", "NoSys"}: the valid partners of the
  // company and book of the kind TypeID (a TDataItemType), whose code, name or
  // mnemonic contains the text, of the category Type, without the system
  // partners when NoSys; from the partner view with the extension columns when
  // IsCustA, within the user's data scope (CustUserScope). Each row gets
  // "OName" and its display name in cn_Name.
  ISuperObject ExTipData(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": partner}: the partner's default delivery address (ca_Contact,
  // ca_Tel, ca_Prv, ca_City, ca_Adr), else its own phone and address under
  // the ca_ names without a contact; null when there is neither.
  ISuperObject ExTipAddr(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": address}: that delivery address of the company; null when none.
  ISuperObject ExLogstRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": partner}: the partner's valid delivery addresses.
  ISuperObject ExLogstList(const ISuperObject& pData, const ISuperObject& pDataS);

  // {"cne_PhnNum", "cne_ID", "IsCust"}: the other partner of the same side
  // (not deleted, this company and book) with that main phone number, as
  // {"cn_ID", "cn_Name"}; null when there is none.
  ISuperObject GetCommTel(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IsCust"}: the codes given to the partners of that side (customers when
  // IsCust, else suppliers) of the company and book, not deleted, as rows
  // {"cn_Code"} in code order; an empty array when there are none.
  ISuperObject ExCodeList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"crf_CC": 805 or 806}: the custom-field definitions of the module.
  ISuperObject GetCustFld(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"cn_ID"}: the partner row with its extension, "cne_UserNM" (owner name)
  // and "cne_LevelNM" (CRM level name); null when there is none.
  ISuperObject GetCustRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // The same partner as {"Data": the row, "Fld": the custom-field
  // definitions of the customers}, for the readers of other libraries.
  ISuperObject GetCustRow(const std::string& zCustID);
  // The partner list {"Valid", "CustID", "SDate", "EDate", "TlpNum",
  // "CustType", "IsCust"}: the partners of one side, not deleted, of the
  // owner CustID and the category CustType when given, created between the
  // two days (the date part of cne_CTime), whose phone number or name holds
  // the text TlpNum, within the user's data scope; each row with
  // "cne_UserNM" and "cn_TypeNM".
  ISuperObject GetList(const ISuperObject& pData, const ISuperObject& pDataS);
  // The server's answer as it came (the open items of the opening balances).
  ISuperObject ExInitPayList(const ISuperObject& pData, const ISuperObject& pDataS);
};

// Helpers the partner routes share.
// The literal LIKE condition CustLikeAny lives in core/uSQLMerge.h.
// " AND (...)": the partners of a row source that the signed-on user's data
// scope lets the user see (their owner cne_UserID; the system and staff rows
// always). zAlias qualifies cn_System, cn_IsUser and the extension columns;
// IsExt false: the source has no extension columns and the owner is looked
// up in the extension table. "" when no scope applies.
std::string CustUserScope(const std::string& zAlias, bool IsExt);
// The partner ids of the request's "IDList" (a comma list); false when the
// list is empty or any id is not a row identifier (nothing must change then).
bool CustIDList(const ISuperObject& pData, std::vector<std::string>& zIDs);
