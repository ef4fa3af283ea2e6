#pragma once
// New-row templates: a screen that starts a new record, and a route that
// writes a new row, fill the JSON row with the defaults of its table here, so
// that every member the screen and the statement builder expect is present.
//
// Three ways a template treats the caller's variable:
//   new            - replaces it by a new object first;
//   given          - fills the object passed in (a null reference gets a new
//                    object rather than failing);
//   new when empty - creates an object only when the variable holds none.
// The logon values come from UserMainCtx() (empty texts and zeros while no
// one is signed on); the record-type family and the default depot come from
// the sources that the catalogue and the depot cache register below.

#include <functional>
#include <string>

#include "core/uSuperObject.h"

// When the row's member pKey reads as empty text, sets it to a new record
// identifier (32 hexadecimal digits).
void ChkRowID(ISuperObject& pRow, const std::string& pKey);

void NewRowFn(ISuperObject& pRow, int zTypeID, int zFnType);   // given
void NewRowFnAcc(ISuperObject& pRow);                          // new
void NewRowFnE(ISuperObject& pRow);                            // given
void NewRowAF(ISuperObject& pRow);                             // new
void NewRowAccBook(ISuperObject& pRow);                        // new
void NewRowCmmdt(ISuperObject& pRow);                          // new (no State member)
void NewRowCrmCust(ISuperObject& pRow);                        // new when empty
void NewRowCust(ISuperObject& pRow);                           // new (partner row and its first contact)
void NewRowFnC(ISuperObject& pRow, int zTypeID);               // given
void NewRowFnCe(ISuperObject& pRow);                           // given
void NewRowSbjcode(ISuperObject& pRow);                        // new when empty
void NewRowSR(ISuperObject& pRow, int zTypeID);                // given
void NewRowSRE(ISuperObject& pRow);                            // new
void NewRowInv(ISuperObject& pRow);                            // new
void NewRowIc(ISuperObject& pRow);                             // new
void NewRowHomeItem(ISuperObject& pRow);                       // new
void NewRowSRG(const std::string& zGuyID, ISuperObject& pRows);  // new array of one row
void NewRowPlan(ISuperObject& pRow);                           // given
void NewRowProject(ISuperObject& pRow);                        // given
void NewRowRoleG(ISuperObject& pRow);                          // new
void NewRowInvoice(ISuperObject& pRow);                        // new
void NewRowInvoiceE(ISuperObject& pRow);                       // new

// The family (TRecType ordinal) of a record type; -1 when unknown. Set by the
// record-type catalogue when it is loaded.
using TRecFamilyFn = std::function<int(int zTypeID)>;
void SetRecFamilyFn(TRecFamilyFn fn);
// Id and name of the default depot. Set by the depot cache.
using TDefDepotFn = std::function<void(std::string& zID, std::string& zName)>;
void SetDefDepotFn(TDefDepotFn fn);
