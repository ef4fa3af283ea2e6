#pragma once
// TInvRoute: the list route of the record groups that list stock documents
// (purchases, sales, their orders and returns, other receipts and issues,
// transfers). Reads with "InvDBRead"."ExReadList"; state, sign and note
// changes go to "InvDBSave" (locally, then synchronised). Its own commands:
//   "T_Back"      a new return (the group's return type, InvRefID);
//   "M_Back"      a return of the clicked audited document;
//   "M_Adu", "M_UnAdu"         audit or un-audit the clicked document;
//   "T_BatAdu", "T_BatUnAdu"   the same for the selected rows;
//   "M_Exp"       the clicked audited order converted into the document that
//                 delivers the rest of it (opened in its editor);
//   "T_BatExp"    the selected orders of one partner on the batch
//                 conversion page (209 for sales orders, else 109).
//   "M_Copy"      as the base, but a delivery whose order is done is not
//                 copied (the copy would keep that order).
// After a read each row's order-state text takes the group's goods verb
// (InvP) and a signed row names its sign picture. Return documents are drawn
// in red, unaudited ones in blue where the book audits by hand.
//
// Headless: questions and the editors go through the hooks of the list-route
// base; a message box through SetMsgHook (without one it shows as a tip).
// Main thread only, except reads (see core/uListRouteBase.h).

#include <functional>
#include <string>

#include "core/uListRouteBase.h"

class TInvRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TInvRoute";
  // Row-menu items enabled by the audit flag of the row: audit (unaudited
  // rows only), un-audit, return and conversion (audited rows only).
  static constexpr int cMiAdu = 1038;
  static constexpr int cMiUnAdu = 1035;
  static constexpr int cMiBack = 1036;
  static constexpr int cMiExp = 1039;
  // Row-menu items of the state commands: close, enable, void, delete.
  static constexpr int cMiClose = 1004;
  static constexpr int cMiEnable = 1005;
  static constexpr int cMiVoid = 1006;
  static constexpr int cMiDelete = 1007;
  // The batch conversion pages of purchase and sales orders.
  static constexpr int cBatExpP = 109;
  static constexpr int cBatExpS = 209;
  // Text colours of return rows (red) and of unaudited rows (blue), blue-green-red.
  static constexpr uint32_t cRefundColor = 0x0000FF;
  static constexpr uint32_t cUnAuditColor = 0xFF0000;

  // The message box (warning, "确定"); an empty function uninstalls.
  using TMsgFn = std::function<void(const std::string& zText)>;
  static void SetMsgHook(TMsgFn fn);

  explicit TInvRoute(int zTypeGID);

  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  bool MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) override;
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                   TCellFont& AFont) override;
  bool ShowValidSwitch() override;
  // A copy of a delivery whose order can take no more is refused at once
  // with the tip its save would meet (TInvEditC::CopyRefusal); everything
  // else opens as the base opens it.
  ISuperObject OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) override;

  // A return document (its own type among 121-123 and 221-223).
  static bool IsRefundType(int64_t zTypeID);

 private:
  // The user may audit; else the tip and false.
  static bool MayAudit();
  ISuperObject AuditOne(const ISuperObject& zRow, bool zIsAd);
  ISuperObject AuditBat(const ISuperObject& zPageData, bool zIsAd);
  ISuperObject ExpOne(const ISuperObject& zRow);
  ISuperObject ExpBat(const ISuperObject& zPageData);
  ISuperObject BackOne(const ISuperObject& zRow);
};
