#pragma once
// The list routes of the fund documents.
//
// TPayRoute: the list of the settlements (record groups 5001 purchase side,
// 6001 sale side), other expense and income (5002, 6002), write-offs (6003)
// and transfers (6004). It reads each group's list with "ExReadList" of the
// group's own read route, locally:
//   5001, 6001  "PaySrDBRead"
//   5002, 6002  "PayOtherDBRead"
//   6003        "WriteOffDBRead"
//   6004        "PayTranDBRead"
// (any other group lists nothing) and gives a row with a colour sign its
// sign text ("&sgn" + (fn_Sign - 1), the grid's picture of that sign). The
// conditions on entries, the account "AccID" and the subject "SbjID", choose
// whole documents: a document with an entry meeting them is listed with all
// its entries (its sum, both sides of a transfer), one without is left out. Every
// change of the list goes to "PayOtherDBSave", whatever the kind: the base's
// state, sign and remark commands, and the route's own audit and un-audit of
// one row ("M_Adu", "M_UnAdu": {"fn_ID"} as "ExAudit"/"ExUnAudit") or of the
// selected rows ("T_BatAdu", "T_BatUnAdu": [{"ID"}] as
// "ExBatAudit"/"ExBatAuditUn"), each after a question, and refused with
// "权限不足，请联系管理员！" to a user who may not audit. The row menu offers
// only the state commands that change the row's State. Its six write-off
// buttons open a new write-off of their kind (301 ... 313) through the
// base's editor hook. In a book that audits by hand, documents not yet
// audited are drawn in blue.
//
// TTranRoute: a list route over transfers that names no read or save route
// (only its id column, fn_ID) and reads nothing; the transfer list of group
// 6004 is TPayRoute's.

#include <string>

#include "core/uListRouteBase.h"

class TPayRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TPayRoute";
  // The colour of the text of a document not yet audited: blue ($FF0000 in
  // the blue-green-red order of TCellFont).
  static constexpr uint32_t cUnauditedColor = 0xFF0000;

  explicit TPayRoute(int zTypeGID);

  // The read route of a record group; empty for a group that is not a fund list.
  static std::string ReadClassOf(int zTypeGID);
  // The record type of a new write-off a button opens; 0 for any other button.
  static int WriteOffTypeOf(const std::string& zBtnCaption);

  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  ISuperObject ReadData(const ISuperObject& zQry, bool& zValid) const override;
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                   TCellFont& AFont) override;
  bool ShowValidSwitch() override { return true; }
  // The row menu offers the state commands that would change the row's
  // State (no "恢复" on a valid document, no "作废" on a voided one).
  bool MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) override;

 private:
  // True when the user may audit; else the tip and false.
  static bool MayAudit();
  ISuperObject BatAudit(const ISuperObject& zPageData, bool zAudit);
  ISuperObject RowAudit(const ISuperObject& zRow, bool zAudit);
};

class TTranRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TTranRoute";
  explicit TTranRoute(int zTypeGID);
  // Reads nothing: an empty list, nothing sent.
  ISuperObject ReadData(const ISuperObject& zQry, bool& zValid) const override;
};
