#pragma once
// The routes of transfers between money accounts: TPayTranDBRead (request path
// "PayTranDBRead") reads them for the editor, its navigation and the transfer
// list; TPayTranDBSave ("PayTranDBSave") saves, audits and un-audits them.
//
// A transfer is a fund document of its own: one outgoing entry (subject 1901)
// on the outgoing account for the total, one incoming entry (2901) per
// receiving account, each with its account movement. No partner is involved,
// so its audit sets the flags only.

#include "core/uSuperObject.h"
#include "funds/uPayOtherDB.h"

// The subjects of a transfer's entries.
inline constexpr int cSbjTranOut = 1901;
inline constexpr int cSbjTranIn = 2901;

// Reads as the other fund documents do (navigation, read answer); its list
// adds the transfer's own columns.
class TPayTranDBRead : public TPayOtherDBRead {
 public:
  // A list query -> the transfers, each with "AccOut" (the outgoing account's
  // name), "AccIn" (every receiving account with its amount) and "SumAmount"
  // (the money moved: half of all entries, outgoing and incoming alike).
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);

  // The display columns of one grouped list row of a transfer.
  static void AddTranColumns(ISuperObject& zDoc);
};

// Saves, audits and un-audits as the other fund documents do.
class TPayTranDBSave : public TFnDocDBSave {};
