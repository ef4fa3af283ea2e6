/*
 * Serves the project list: reads it, gives its rows captions and turns six row-menu commands into
 * progress changes. A command goes to the base route first; only one it does not answer is matched
 * here and sent by MInvState.
 */
#include "stock/uProRoute.h"

#include "core/uFunction.h"
#include "stock/uProjectDB.h"

TProRoute::TProRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetSaveDBClass("ProjectDBSave");
  SetReadDBClass("ProjectDBRead");
  SetReadDBFun("GetList");
  SetTypeIDValue(851);
  SetIDKey("pr_ID");
}

std::string TProRoute::StateNm(int64_t zState) {
  static constexpr const char* kNames[] = {"删除", "审核", "作废", "关闭", "草稿"};
  return zState >= 0 && zState <= 4 ? kNames[zState] : "";
}

std::string TProRoute::ProStateOf(const std::string& zBtnCaption) {
  const std::string prefix = "M_ProState_";
  // The name must be the prefix plus one character, so "M_ProState_10" is refused; "M_ProState_3"
  // passes and gives index 2, the third progress state.
  if (zBtnCaption.size() != prefix.size() + 1 || zBtnCaption.compare(0, prefix.size(), prefix) != 0) return {};
  const char n = zBtnCaption.back();
  if (n < '1' || n > '6') return {};
  return cProStates[n - '1'];
}

ISuperObject TProRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  // A nil answer from the base lets the command through to the progress states.
  if (ISuperObject ans = TListRouteBase::OnExcModule(zRowData, zBtnCaption)) return ans;
  const std::string state = ProStateOf(zBtnCaption);
  if (state.empty()) return nullptr;
  return MInvState(zRowData, state);
}

ISuperObject TProRoute::MInvState(const ISuperObject& zQryPam, const std::string& zPrState) {
  const std::string id = TJons::S(zQryPam, FIDKey);
  if (id.empty()) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetS("pr_ID", id);
  data.SetS("pr_State", zPrState);
  return ExeSave(data, "ExPrState");
}

ISuperObject TProRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  for (const ISuperObject& row : rows) {
    // A row without a State reads as -1 and gets an empty caption, not that of state 0.
    row.SetS("StateNM", StateNm(TJons::IV(row, "State", -1)));
    row.SetS("pr_StateList", GetProStateList(TJons::S(row, "pr_StateList")));
  }
  return rows;
}

void TProRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                            TCellFont& AFont) {
  // The base sets its colours first, or it could overwrite the draft colour.
  TListRouteBase::OnCellColor(zRowData, AState, ABrush, AFont);
  if (zRowData.IsObject() && TJons::IV(zRowData, "State") == 4) AFont.Color = cDraftColor;
}
