#pragma once
// TInvChecksRoute: the list route of the stock-check sheets (record group
// 3002). Reads with "InvChecksDBRW"."ExReadList"; a row or a new sheet opens
// the stock-check page (record type 702). Its own state change asks, then
// sends ExDelete, ExRecovery, ExLock or ExClose; a sheet whose gain or loss
// document has been generated is refused with "已生成盈亏单，不能" + the
// action + "!" (the data-access class refuses it too). Batch state changes
// do nothing on this list.

#include "core/uListRouteBase.h"
#include "stock/uRecTypes.h"

class TInvChecksRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TInvChecksRoute";
  static constexpr int cTypeID = static_cast<int>(rectype::kCheckSheet);

  explicit TInvChecksRoute(int zTypeGID);

  // zState: 0 delete, 1 restore, 2 void, 3 close.
  ISuperObject SetState(const ISuperObject& zRow, int zState) override;
  ISuperObject SetBatState(const ISuperObject& zPageData, int zState) override;
};
