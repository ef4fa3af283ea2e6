// The row menu of a list over the catalogue of a real database copy: the
// items a menu-button tree gives, what choosing one reports, items shown,
// hidden and renamed before the menu opens, and the row buttons the grid
// draws (no widget per row, also for 100,000 rows).
#include "ui/uGridBtnMenu.h"

#include <QContextMenuEvent>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "support/GuiTest.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"

namespace {

// An item as the test sees it: name, caption, id, separator, visible, and
// its children in the same form.
struct Item {
  std::string name, caption;
  int id;
  bool separator;
  std::vector<std::string> children;  // names
  bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Item& i) {
  os << i.name << "/" << i.caption << "/" << i.id << (i.separator ? "/-" : "") << "[";
  for (const auto& c : i.children) os << c << " ";
  return os << "]";
}

std::vector<Item> Items(QMenu* m) {
  std::vector<Item> out;
  for (QAction* a : m->actions()) {
    Item i{a->objectName().toStdString(), a->text().toStdString(), a->data().toInt(), a->isSeparator(), {}};
    if (a->menu())
      for (QAction* c : a->menu()->actions()) i.children.push_back(c->objectName().toStdString());
    out.push_back(i);
  }
  return out;
}

std::string Stop(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

class GridBtnMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecCatalog = &catalog;
    host.resize(700, 300);
    grid = new hsp::DataGrid(&host);
    grid->setGeometry(0, 0, 700, 300);
    e = std::make_unique<TGridE>(grid, "grdMenu");
    TGridStrc& s = *e->GridStrc();
    s.AddCol("", "", 35, taCenter, {}, false);
    s.AddCol("sr_Code", "单号", 120, taLeftJustify, {}, false);
    s.AddCol("Btn", "操作", 40, taCenter, {tctBtn}, false);
    s.AddCol("cu_Name", "客户", 160, taLeftJustify, {tctAutoCol}, false);
    s.FillGridHeader();
    e->GridData()->SetDataRow(&rows);
    menu = e->GridData()->BtnMenu();
  }
  void TearDown() override {
    e.reset();
    RecCatalog = nullptr;
  }
  void Fill(int n) {
    rows = ISuperObject::Array();
    rows.Reserve(n);
    for (int i = 0; i < n; ++i) {
      ISuperObject r = ISuperObject::Object();
      r.SetS("sr_Code", "XS" + std::to_string(100000 + i));
      r.SetS("cu_Name", "客户" + std::to_string(i));
      rows.Add(r);
    }
    e->GridData()->FillGridData();
  }
  int ChildWidgets() { return host.findChildren<QWidget*>().size(); }

  QApplication* app = EnsureGuiApp();
  TTestDB db;
  TRecNo catalog;
  QWidget host;
  hsp::DataGrid* grid = nullptr;
  std::unique_ptr<TGridE> e;
  TGridBtnMenu* menu = nullptr;
  ISuperObject rows = ISuperObject::Array();
};

TEST_F(GridBtnMenuTest, TheTreeGivesItemsOnlyForKnownIdsWithTheirOwnChildren) {
  menu->Refresh(ParseJson(R"([
    {"ID":1001,"PID":0},
    {"ID":1000,"PID":0},
    {"ID":9999,"PID":0,"Data":[{"ID":1002,"PID":9999}]},
    {"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019},{"ID":8888,"PID":1019},{"ID":1025,"PID":1019},
                               {"ID":1021,"PID":1000}]},
    {"ID":1020,"PID":1019},
    {"ID":1007,"PID":0}])"));
  const std::vector<Item> want = {
      {"M_Edit", "修改", 1001, false, {}},
      {"M_Line", "", 1000, true, {}},  // "-": a separator line
      {"M_Sign", "标记", 1019, false, {"M_Sign_0", "M_Sign_5"}},
      {"M_Delete", "删除", 1007, false, {}},
  };
  EXPECT_EQ(Items(menu->Menu()), want);
  EXPECT_EQ(menu->Menu()->objectName(), "GBM_Menu");
  // a null tree leaves the menu; a new tree replaces it
  menu->Refresh(ISuperObject());
  EXPECT_EQ(Items(menu->Menu()).size(), 4u);
  menu->Refresh(ParseJson(R"([{"ID":1002,"PID":0}])"));
  EXPECT_EQ(Items(menu->Menu()), (std::vector<Item>{{"M_Copy", "复制", 1002, false, {}}}));
  menu->Refresh(ParseJson("[]"));
  EXPECT_TRUE(Items(menu->Menu()).empty());
}

TEST_F(GridBtnMenuTest, ChoosingAnItemReportsItsNameAndTheCellASeparatorNothing) {
  menu->Refresh(ParseJson(R"([{"ID":1001,"PID":0},{"ID":1000,"PID":0},
                              {"ID":1019,"PID":0,"Data":[{"ID":1022,"PID":1019}]}])"));
  Fill(3);
  std::vector<std::string> chosen;
  QPoint cell;
  menu->SetOnMIClick([&](QObject* item, const std::string& name, int col, int row) {
    EXPECT_EQ(qobject_cast<QAction*>(item)->objectName().toStdString(), name);
    chosen.push_back(name);
    cell = QPoint(col, row);
  });
  menu->ShowMenu(10, 10, 2, 1);
  for (QAction* a : menu->Menu()->actions()) a->trigger();
  menu->Menu()->actions().at(2)->menu()->actions().at(0)->trigger();
  EXPECT_EQ(chosen, (std::vector<std::string>{"M_Edit", "M_Sign_2"}));
  EXPECT_EQ(cell, QPoint(1, 2));
}

TEST_F(GridBtnMenuTest, ItemsAreShownHiddenAndRenamedByIdOrCaption) {
  menu->Refresh(ParseJson(R"([{"ID":1001,"PID":0},{"ID":1004,"PID":0},{"ID":1006,"PID":0},{"ID":1007,"PID":0}])"));
  auto visible = [&] {
    std::vector<int> ids;
    for (QAction* a : menu->Menu()->actions())
      if (a->isVisible()) ids.push_back(a->data().toInt());
    return ids;
  };
  struct Step {
    TIntArr ids;
    bool show;
    std::vector<int> visible;
  };
  const std::vector<Step> steps = {
      {{1004, 1007, 5555}, false, {1001, 1006}},  // an id without an item is passed over
      {{}, true, {1001, 1006}},                    // an empty list changes nothing
      {{1001}, true, {1001, 1006}},                // hidden items stay hidden
      {{1007}, true, {1001, 1006, 1007}},          // until shown again
      {{1001, 1004, 1006, 1007}, true, {1001, 1004, 1006, 1007}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    menu->MISEnabled(steps[i].ids, steps[i].show);
    EXPECT_EQ(visible(), steps[i].visible) << i;
  }
  menu->SetMICaption("修改", "编辑");
  EXPECT_EQ(menu->GetMICaption("编辑"), "编辑");
  EXPECT_EQ(menu->GetMICaption("修改"), "");
  menu->SetMIEnabled("作废", false);
  EXPECT_FALSE(menu->GetMIEnabled("作废"));
  EXPECT_TRUE(menu->MIEnabled("关闭"));
  EXPECT_FALSE(menu->GetMIEnabled("不存在"));
  EXPECT_EQ(Stop([&] { menu->SetMICaption("修改", "x"); }), "无效菜单项");  // renamed away already
  EXPECT_EQ(Stop([&] { menu->SetMIEnabled("不存在", true); }), "无效菜单项");
  EXPECT_EQ(Stop([&] { menu->SetMICaption("编辑", "修改"); }), "");
}

TEST_F(GridBtnMenuTest, EveryDataRowGetsADrawnButtonThatOpensTheMenuUnderIt) {
  menu->Refresh(ParseJson(R"([{"ID":1001,"PID":0},{"ID":1007,"PID":0}])"));
  const int before = ChildWidgets();
  Fill(0);
  EXPECT_EQ(menu->BtnCount(), 0);  // the empty list has no buttons
  EXPECT_FALSE(menu->getButton(grid->FirstDataRow()));
  Fill(3);
  EXPECT_EQ(menu->BtnCount(), 3);
  EXPECT_EQ(menu->BtnCol(), 2);
  const int first = grid->FirstDataRow();
  for (int r = first; r < first + 3; ++r) {
    EXPECT_TRUE(menu->Btn(r)) << r;
    EXPECT_TRUE(grid->IsButtonCell(2, r)) << r;
  }
  EXPECT_FALSE(menu->Btn(0));
  EXPECT_FALSE(menu->Btn(first + 3));
  grid->SetFooterVisible(true);  // the footer row has none
  EXPECT_FALSE(menu->Btn(grid->RowCount() - 1));
  EXPECT_EQ(menu->BtnCount(), 3);
  grid->SetFooterVisible(false);
  EXPECT_EQ(ChildWidgets(), before);

  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  std::vector<QPoint> asked;
  bool allow = false;
  menu->SetFOnShowMenu([&](QObject* sender, int col, int row) {
    EXPECT_EQ(sender, menu);
    asked.emplace_back(col, row);
    return allow;
  });
  grid->SelectRow(first);
  grid->SelectRow(first + 2, true);
  const QRect cell = menu->Btn(first + 1).Rect();
  const QPoint at = grid->viewport()->mapFrom(&host, cell.center());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);  // a click on the drawn button
  EXPECT_EQ(asked, std::vector<QPoint>{QPoint(2, first + 1)});
  EXPECT_FALSE(menu->Menu()->isVisible());  // refused
  EXPECT_EQ(grid->SelectedRowCount(), 0);   // the selection was cleared for the row
  allow = true;
  menu->Btn(first + 1).Click();
  EXPECT_TRUE(menu->Menu()->isVisible());
  EXPECT_EQ(menu->Point(), QPoint(2, first + 1));
  EXPECT_EQ(grid->Row(), first + 1);
  EXPECT_EQ(grid->SelectedRows(), QVector<int>{first + 1});
  EXPECT_EQ(menu->Menu()->pos(), host.mapToGlobal(cell.bottomLeft()));
  menu->Menu()->hide();
  // a new menu takes the buttons away until the next fill
  menu->Refresh(ParseJson(R"([{"ID":1001,"PID":0}])"));
  EXPECT_EQ(menu->BtnCount(), 0);
  EXPECT_FALSE(grid->IsButtonCell(2, first));
}

// The keyboard reaches a row's menu: the menu key (a context menu asked by
// the keyboard) and Shift+F10 on the list open the current row's menu under
// its cell, as a right click does there (修改, 退货, 作废 were out of reach
// without the mouse: Enter on a row opens nothing of them), with its first
// item lit so that Enter takes it and Down goes on (it opened with none lit);
// a click opens it with none lit; other keys, and a list without rows, open
// nothing.
TEST_F(GridBtnMenuTest, TheMenuKeyAndShiftF10OpenTheCurrentRowsMenu) {
  menu->Refresh(ParseJson(R"([{"ID":1001,"PID":0},{"ID":1007,"PID":0}])"));
  Fill(3);
  host.show();
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  grid->setFocus();
  const int row = grid->FirstDataRow() + 1;
  ASSERT_TRUE(grid->SetCurrent(1, row));
  struct Case {
    const char* how;
    std::function<void()> press;
    bool opens;
  } cases[] = {
      {"the menu key", [&] {
         QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
         QApplication::sendEvent(grid, &key);
       }, true},
      {"Shift+F10", [&] { QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier); }, true},
      {"F10 alone", [&] { QTest::keyClick(grid, Qt::Key_F10); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.press();
    EXPECT_EQ(menu->Menu()->isVisible(), c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(menu->Point(), QPoint(1, row));
    EXPECT_EQ(grid->SelectedRows(), QVector<int>{row});
    EXPECT_EQ(menu->Menu()->pos(), grid->CellScreenRect(1, row).bottomLeft());
    const QList<QAction*> items = menu->Menu()->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(menu->Menu()->activeAction(), items[0]) << "the first item lit";
    QTest::keyClick(menu->Menu(), Qt::Key_Down);
    EXPECT_EQ(menu->Menu()->activeAction(), items[1]) << "Down goes on to the second";
    menu->Menu()->hide();
  }
  menu->Btn(row).Click();
  ASSERT_TRUE(menu->Menu()->isVisible());
  EXPECT_EQ(menu->Menu()->activeAction(), nullptr) << "a click lights none";
  menu->Menu()->hide();
  Fill(0);
  QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_FALSE(menu->Menu()->isVisible()) << "no row, no menu";
}

TEST_F(GridBtnMenuTest, AHundredThousandRowsAddNoWidget) {
  menu->Refresh(ParseJson(R"([{"ID":1001,"PID":0}])"));
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  const int before = ChildWidgets();
  Fill(100000);
  QCoreApplication::processEvents();
  grid->ScrollToRow(grid->LastDataRow());
  QCoreApplication::processEvents();
  EXPECT_EQ(menu->BtnCount(), 100000);
  EXPECT_TRUE(menu->Btn(grid->LastDataRow()));
  EXPECT_EQ(ChildWidgets(), before);
  EXPECT_EQ(TJons::S(e->GridData()->GetRowData(grid->LastDataRow()), "sr_Code"), "XS199999");
}

}  // namespace
