/*
 * Reads and saves go through one data-access class; a state change passes local checks and a
 * confirmation before only the sheet's id is sent.
 */
#include "stock/uInvChecksRoute.h"

#include "stock/uInvChecksDBRW.h"

TInvChecksRoute::TInvChecksRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetSaveDBClass(TInvChecksDBRW::cPath);
  SetReadDBClass(TInvChecksDBRW::cPath);
  SetReadDBFun("ExReadList");
  SetIDKey("ic_ID");
  SetTypeIDValue(cTypeID);
  SetTypeIDKey("");
  SetSignKey("");
  SetNodeKey("");
  SetIsMainKey("");
}

ISuperObject TInvChecksRoute::SetState(const ISuperObject& zRow, int zState) {
  // Indexed by zState in the same order as ActionWord: 2 asks with 作废 and sends ExLock, so both
  // must change together.
  static const char* const cFun[] = {"ExDelete", "ExRecovery", "ExLock", "ExClose"};
  if (zState < 0 || zState > 3) return {};
  const std::string word = TInvChecksDBRW::ActionWord(zState);
  // Either side is enough to refuse: ic_PrSt 0 with ic_DeSt 2 stops here, before the user is
  // asked.
  if (TJons::IV(zRow, "ic_PrSt") > 1 || TJons::IV(zRow, "ic_DeSt") > 1) {
    TJons::ShowTip("已生成盈亏单，不能" + word + "!");
    return {};
  }
  const std::string id = TJons::S(zRow, "ic_ID");
  if (id.empty()) return {};
  if (!Ask("确定要 " + word + " 所选单据吗？")) return {};
  ISuperObject data = ISuperObject::Object();
  data.SetS("ic_ID", id);
  return ExeSave(data, cFun[zState]);
}

ISuperObject TInvChecksRoute::SetBatState(const ISuperObject&, int) { return {}; }
