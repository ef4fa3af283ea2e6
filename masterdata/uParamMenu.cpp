/*
 * Holds the fixed table of settings pages and answers the questions around it: which entry an id
 * opens, how high its button is, and what a click does. A click is judged by the right first and
 * by the shown page second.
 */
#include "masterdata/uParamMenu.h"

#include <algorithm>

#include "masterdata/uMenuPage.h"
#include "shell/uUserMain.h"

const std::vector<TParamMenuItem>& ParamMenu() {
  // Built once and kept until the program ends, so pointers to its entries stay valid.
  static const std::vector<TParamMenuItem> menu = {
      {"btn_EnInfo", "企业信息", "TFrParamEnInfo", 9001, "企业信息", diCcen, 0},
      {"btn_Net", "网络设置", "TFrIPConn", 9029, "网络设置", diNet, 0},
      {"btn_Books", "多账套管理", "TFrBooks", 9006, "多账套管理", diAccBook, 4},
      {"btn_Afflt", "总/分店管理", "TFrParamAfflt", 9007, "总/分店管理", diAF, 0},
      {"btn_Cmm", "商品管理方式", "TFrEarlyCmmdt", 9032, "商品管理方式", diBookCmmdt, 0},
      {"btn_BookStt", "账目核算方式", "TFrEarlyBooks", 9030, "账目核算方式", diAccBook, 0},
      {"btn_Acc", "财务账户期初", "TFrInitialAcc", 9031, "财务账户期初", diFnAcc, 0},
      {"btn_AffSett", "开账时间", "TFrAffltStt", 9033, "开账时间", diOpenAcc, 0},
      {"btn_Pam", "个性化参数", "TFrParamL", 9005, "个性化操作设置", diUser, 0},
  };
  return menu;
}

int ParamMenuBtnHeight(int zMenuH, int zCount, int zBtnH, int zLeast) {
  if (zCount <= 0 || zMenuH >= zCount * zBtnH) return zBtnH;
  // Nine buttons of 40 with a least of 30: a menu 300 high gives 33 each, one 200 high gives 30
  // rather than 22.
  return std::max(zMenuH / zCount, std::min(zLeast, zBtnH));
}

const TParamMenuItem* ParamMenuByID(int64_t zID) { return MenuEntryByID(ParamMenu(), zID); }

ISuperObject ParamPamm(const TParamMenuItem& zItem) { return MenuPagePamm(zItem); }

bool ParamHasRight(const TParamMenuItem& zItem) {
  if (zItem.ID <= 0) return true;
  // Without a signed-on user context an entry with a positive id is refused.
  return UserMain && UserMain->Role().GetRoleG(zItem.ID);
}

TParamClick ParamClickOf(const TParamMenuItem& zItem, const std::string& zShownCaption,
                         const std::function<bool(const TParamMenuItem&)>& zHasRight) {
  if (zHasRight && !zHasRight(zItem)) return pckNone;
  if (!zShownCaption.empty() && zShownCaption == zItem.Name) return pckSame;
  return pckNew;
}
