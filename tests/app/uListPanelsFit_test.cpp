// The query panel of every list and report page on the small screens users
// have: the real program signed on as the demo company against the stand-in
// server, on an offscreen screen of 800 x 600 and of 1024 x 768, every
// record group of the menus opened through the dispatcher as a click does.
// Each page with query conditions shows every condition and its 查询 button
// whole, inside the panel and the page, over no other control, a date and a
// chosen item whole in its box. On 800 x 600 a row too long for the page
// flows onto a second row; on 1024 x 768 every panel keeps its one row.
// Pictures of each page go to /tmp/png/panels800/ and /tmp/png/panels1024/.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "SignOnDemo.h"
#include "app/uStartUp.h"
#include "shell/uMainForm.h"
#include "shell/uRecordNo.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/LayoutFaults.h"
#include "support/StandInServer.h"
#include "ui/uDialog.h"
#include "ui/uInvList.h"
#include "ui/uInvListF.h"
#include "ui/uPanelRows.h"

namespace {

struct TScreenSize {
  int W, H;
  int MaxRows;  // the rows a query panel may take on it
};

class ListPanelsFit : public SignOnTestBase, public ::testing::WithParamInterface<TScreenSize> {};

TEST_P(ListPanelsFit, EveryQueryPanelShowsItsConditionsAndButtonWhole) {
  const TScreenSize size = GetParam();
  const std::string tag = std::to_string(size.W) + "x" + std::to_string(size.H);
  const QString who = QStringLiteral("panels%1").arg(size.W);
  std::map<std::string, std::vector<std::string>> faults;  // page → its faults
  std::vector<std::string> checked;
  const int ran = RunSignedOnScreen(QSize(size.W, size.H), [&](TfMainForm* w) {
    ASSERT_NE(w, nullptr);
    {
    // a dialog a group opens is not a list page: closed at once
    TModalDriver dialogs([](QDialog* d) {
      d->hide();
      return 0;
    });
    for (const ISuperObject& r : TJons::Arr(RecCatalog->RecGNo())) {
      // a folder of the menus (type 1) opens no list
      if (TJons::IV(r, "reg_MenuID") <= 0 || TJons::IV(r, "reg_Type") == 1) continue;
      const int64_t n = TJons::IV(r, "reg_ID");
      QWidget* tab = OpenAsMenu(w, n, 50);
      if (!tab) continue;
      auto* page = tab->findChild<TFrInvList*>();
      if (!page) continue;
      // a group whose list cannot be set up (no controller) shows no query
      if (!QTest::qWaitFor([page] { return page->InvObj() != nullptr; }, 5000)) {
        std::printf("%lld: no list set up\n", static_cast<long long>(n));
        continue;
      }
      EXPECT_TRUE(QTest::qWaitFor([page] { return page->InvObj()->ReadsPending() == 0; }, kHangMs)) << n;
      QCoreApplication::processEvents();
      QWidget* panel = page->spnl_TopInput;
      if (!panel->isVisibleTo(page)) continue;
      const std::string name = std::to_string(n) + " " + w->sPC_Client->tabText(w->sPC_Client->currentIndex()).toStdString();
      checked.push_back(name);
      std::vector<std::string>& f = faults[name];
      for (const std::string& s : geo::LayoutFaults(panel)) f.push_back(s);
      // the panel and what it shows inside what the tab shows
      const QRect shownByTab = tab->rect();
      for (QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisibleTo(panel) || !geo::IsControl(c)) continue;
        const QRect at(c->mapTo(tab, QPoint(0, 0)), c->size());
        if (!shownByTab.contains(at)) f.push_back(geo::Name(c) + " at " + geo::Text(at) + " is outside the page");
      }
      QPushButton* ok = page->InvObj()->SBtn_Ok();
      if (!ok || !ok->isVisibleTo(panel)) f.push_back("no 查询 button shown");
      const int rows = (panel->height() - 48) / kPanelRowPitch + 1;
      if (rows > size.MaxRows)
        f.push_back("the panel is " + std::to_string(panel->height()) + " high: " + std::to_string(rows) + " rows");
      GrabPng(w, who, QString::number(n) + ".png");
    }
    }
    w->close();
  });
  EXPECT_EQ(ran, 0);

  std::string list;
  for (const std::string& c : checked) list += "\n  " + c;
  std::printf("%s, the query panels checked:%s\n", tag.c_str(), list.c_str());
  EXPECT_GT(checked.size(), 30u) << list;
  ExpectNoFaults(faults, tag + " ");
}

INSTANTIATE_TEST_SUITE_P(Screens, ListPanelsFit, ::testing::Values(TScreenSize{800, 600, 2}, TScreenSize{1024, 768, 1}),
                         [](const ::testing::TestParamInfo<TScreenSize>& i) {
                           return "s" + std::to_string(i.param.W) + "x" + std::to_string(i.param.H);
                         });

}  // namespace
