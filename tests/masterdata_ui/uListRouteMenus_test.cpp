// The row menus of the commodity and depot lists as the list page builds
// them from the shipped catalogue, offscreen: before the menu opens on a
// row, its route hides the items that do not apply to that row, so they are
// not offered at all.
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "masterdata/uCmmdtRoute.h"
#include "masterdata/uDepotRoute.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "support/GuiTest.h"
#include "ui/uBaseLC.h"
#include "ui/uGrid.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridData.h"

namespace {

class ListRouteMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    RecCatalog = &catalog;
    grid = std::make_unique<hsp::DataGrid>();
    e = std::make_unique<TGridE>(grid.get(), "grdMenus");
    menu = e->GridData()->BtnMenu();
  }
  void TearDown() override {
    e.reset();
    RecCatalog = nullptr;
  }
  // The group's row menu, as the list page builds it.
  void Build(int zGroup) { menu->Refresh(TBaseLC(zGroup).MiBtn()); }
  // The captions of the top-level items offered on a row, dividers left out.
  std::vector<std::string> Offered(TListRouteBase& zRoute, const std::string& zRow) {
    TListRowMenuOf<TGridBtnMenu> rowMenu(*menu);
    EXPECT_TRUE(zRoute.MenuShowing(&rowMenu, ISuperObject::Parse(zRow)));
    std::vector<std::string> out;
    for (QAction* a : menu->Menu()->actions())
      if (a->isVisible() && !a->isSeparator()) out.push_back(a->text().toStdString());
    return out;
  }

  QApplication* app = EnsureGuiApp();
  TTestDB db;
  TRecNo catalog;
  std::unique_ptr<hsp::DataGrid> grid;
  std::unique_ptr<TGridE> e;
  TGridBtnMenu* menu = nullptr;
};

TEST_F(ListRouteMenus, ACommodityRowIsOfferedOnlyTheStateChangesItCanTake) {
  Build(9004);
  TCmmdtRoute route(9004);
  using V = std::vector<std::string>;
  // the menu is built once and opened on one row after the other
  const std::vector<std::pair<int, V>> cases = {
      {1, {"修改", "复制", "作废", "删除", "关闭", "备注"}},
      {2, {"修改", "复制", "恢复", "删除", "关闭", "备注"}},
      {0, {"修改", "复制", "恢复", "作废", "关闭", "备注"}},
      {3, {"修改", "复制", "恢复", "作废", "删除", "备注"}},
      {1, {"修改", "复制", "作废", "删除", "关闭", "备注"}},
  };
  for (const auto& [state, offered] : cases)
    EXPECT_EQ(Offered(route, R"({"State":)" + std::to_string(state) + "}"), offered) << "State " << state;
}

TEST_F(ListRouteMenus, BinsAreOfferedOnlyForADepotThatKeepsThem) {
  Build(9003);
  TDepotRoute route(9003);
  using V = std::vector<std::string>;
  const V withBins = {"修改", "复制", "货位管理", "最低库存设置", "恢复", "作废", "删除", "备注"};
  V without = withBins;
  without.erase(without.begin() + 2);
  EXPECT_EQ(Offered(route, R"({"dp_IsPos":0,"State":1})"), without);
  EXPECT_EQ(Offered(route, R"({"dp_IsPos":1,"State":1})"), withBins);
  EXPECT_EQ(Offered(route, R"({"State":1})"), without);
}

}  // namespace
