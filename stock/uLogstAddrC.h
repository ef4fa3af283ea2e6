#pragma once
// What the delivery-address dialogs decide without widgets (the dialogs are
// stock/uLogstAddr).
//
// An address row is a row of diCustAddr: ca_ID, ca_CnID (the customer),
// ca_Contact, ca_Tel, ca_Prv, ca_City, ca_Adr, ca_IsDef (1 for the
// customer's default address) and State (1 valid, 0 voided).
//
//   LogstListRows   completes the rows of a customer's list as the list shows
//                   them: ca_Name (the contact, "-默认" added for the default
//                   address), ca_Prv as province + ">" + city when there is a
//                   city, and the links edit "编辑" and del "作废" on every row
//                   but the default one (it is neither edited nor voided from
//                   the list).
//   LogstTelCaption the caption of the phone input while it is typed.
//   TLogstAddrInput the five inputs of the editor: which one is missing
//                   first, and the row they make for the save.

#include <string>

#include "core/uSuperObject.h"

// Completes every object of the array in place (other elements are left).
void LogstListRows(const ISuperObject& zRows);

// "联系电话(" + the number of characters + ")"; "联系电话" for an empty text.
std::string LogstTelCaption(const std::string& zTel);

struct TLogstAddrInput {
  std::string Contact, Tel, Prv, City, Adr;

  // The index (0 contact, 1 phone, 2 province, 3 city, 4 address) of the
  // first input that is empty or blank; -1 when all are given.
  int FirstMissing() const;
  // zRow (the row read for an edit, or a null reference for a new address)
  // made into the row to save: the customer, the five values trimmed, not the
  // default, valid, and a new ca_ID when it has none. The caller's row is not
  // changed.
  ISuperObject SaveRow(const ISuperObject& zRow, const std::string& zCustID) const;
};
