#pragma once
// The routes of write-offs: open items of partners settled against each other
// without money moving. A write-off is a fund document (record group 6003)
// whose entries name the documents they settle; its kind (record type 301...
// 313) says which sides of which partners meet.
//   TWriteOffDBRead (request path "WriteOffDBRead"): the write-off list, the
//     open items of one side of a partner, the read answer of one write-off.
//   TWriteOffDBSave (request path "WriteOffDBSave"): save, audit, un-audit.
//
// A write-off with a second partner (fn_CustToID) moves what the first
// partner owes or is owed over to the second one: its entry without a
// document becomes an open item of the second partner (fc_ID = the write-off's
// id), which follows the write-off's State and audit.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// The sides a write-off list can show are TWrOffIO (core/uTypeUnits.h,
// re_Items WoLTyp / WoRTyp): woNode none, woDP advances paid "预付", woAP
// payables "应付", woDR advances received "预收", woAR receivables "应收";
// woBd and woNn have no open items to list.

// Whether a row of a write-off list is ticked: its "Sel" read as an integer
// is above 0. The sums shown and the entries sent both go by this one test,
// so a row is never counted without being written, nor written without
// being counted.
inline bool WoRowSel(const ISuperObject& zRow) { return zRow && zRow.I("Sel") > 0; }

// The entry subject of a side as the left and as the right list; 0 when the
// side has none there (a save with such a side is refused).
int WoSbjL(int zSide);
int WoSbjR(int zSide);
// The subject of the entry without a document that a kind without a right
// list adds: 1404 for payables, 2404 for receivables, else the left subject.
int WoSbjNoDoc(int zSideL);

class TWriteOffDBRead : public TBaseDBRoute {
 public:
  // The list query -> the write-offs, "SumAmount" halved (both sides are
  // summed there) and "CustNM" naming both partners ("A -> B") when there
  // is a second one.
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"CustID", "TypeID"} -> the partner's open items of side TypeID (0: none);
  // another side is refused with "参数调用错误".
  ISuperObject ExReadNewRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"} -> {"Fn", "FnE", "InvList", "FnC"}: the fund read answer and the
  // settled items (f_rpr_v) of the write-off's entries.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);

  static ISuperObject ReadRow(TBaseDBRoute& zRoute, const std::string& zID);
};

class TWriteOffDBSave : public TBaseDBRoute {
 public:
  // {"Fn", "FnE", "IsAudit"} -> the read answer of the saved write-off.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"fn_ID"} -> the read answer.
  ISuperObject ExAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExUnAudit(const ISuperObject& pData, const ISuperObject& pDataS);
};

// Registers the two route classes by name.
void RegisterWriteOffRoutes();
