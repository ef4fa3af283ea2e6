#pragma once
// TProRoute: the list route of the project list (record group 7001). It reads
// the list with "ProjectDBRead"."GetList", changes document states through
// "ProjectDBSave" and sets a project's progress from the row menu:
// "M_ProState_1" ... "M_ProState_6" send {"pr_ID", "pr_State"} as
// "ExPrState" ("筹备", "开工", "验收", "竣工", "返工", "停工"). Each row is
// given its state caption (StateNM) and its progress history as a text
// (pr_StateList, GetProStateList). Drafts are drawn in blue.

#include <string>

#include "core/uListRouteBase.h"

class TProRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TProRoute";
  // The font of a draft: blue ($FF0000 in the blue-green-red order of TCellFont).
  static constexpr uint32_t cDraftColor = 0xFF0000;

  explicit TProRoute(int zTypeGID);

  // The caption of a document state: 0 "删除", 1 "审核", 2 "作废", 3 "关闭",
  // 4 "草稿"; "" for any other.
  static std::string StateNm(int64_t zState);
  // The progress state of a row-menu command; "" for any other command.
  static std::string ProStateOf(const std::string& zBtnCaption);

  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                   TCellFont& AFont) override;

  // Sends the progress zPrState of the row's project; the re-read list when
  // it was written, else nil (no id: nothing is sent).
  ISuperObject MInvState(const ISuperObject& zQryPam, const std::string& zPrState);
};
