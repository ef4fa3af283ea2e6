// Every document editor on a screen of 800 x 600: the real program signed on
// as the demo company against the stand-in server, on an offscreen screen of
// that size. A page taller than its tab scrolls, and opens at its top: its
// title and tool bar (新增, 保存 …) in sight, the focus on its first input,
// not scrolled down by the focus going to that input before the tab had
// given the page its room.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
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
#include "ui/uDialog.h"

namespace {

class PagesOpenAtTop : public SignOnTestBase {};

TEST_F(PagesOpenAtTop, EveryEditorThatScrollsOn800x600OpensAtItsTop) {
  std::map<std::string, std::vector<std::string>> faults;  // page → its faults
  std::vector<std::string> scrolling;
  const int ran = RunSignedOnScreen(QSize(800, 600), [&](TfMainForm* w) {
    ASSERT_NE(w, nullptr);
    {
      // a dialog a record type opens is not a page: closed at once
      TModalDriver dialogs([](QDialog* d) {
        d->hide();
        return 0;
      });
      for (const ISuperObject& r : TJons::Arr(RecCatalog->RecNo())) {
        if (TJons::IV(r, "State") != 1) continue;
        const int64_t n = TJons::IV(r, "re_ID");
        QWidget* tab = OpenAsMenu(w, n);
        if (!tab) continue;
        auto* scroll = tab->findChild<QScrollArea*>(QStringLiteral("sbx_Page"));
        if (!scroll || scroll->verticalScrollBar()->maximum() <= 0) continue;
        const std::string name =
            std::to_string(n) + " " + w->sPC_Client->tabText(w->sPC_Client->currentIndex()).toStdString();
        scrolling.push_back(name);
        if (scroll->verticalScrollBar()->value() != 0)
          faults[name].push_back("opens scrolled down by " + std::to_string(scroll->verticalScrollBar()->value()) +
                                 " of " + std::to_string(scroll->verticalScrollBar()->maximum()));
        QWidget* focus = QApplication::focusWidget();
        if (focus && scroll->widget()->isAncestorOf(focus)) {
          const QRect at(focus->mapTo(scroll->viewport(), QPoint(0, 0)), focus->size());
          if (!scroll->viewport()->rect().contains(at))
            faults[name].push_back(geo::Name(focus) + ", which has the focus, is out of sight at " + geo::Text(at));
        }
        GrabPng(w, QStringLiteral("top800"), QString::number(n) + ".png");
      }
    }
    w->close();
  });
  EXPECT_EQ(ran, 0);

  std::string list;
  for (const std::string& s : scrolling) list += "\n  " + s;
  std::printf("the editors that scroll on 800 x 600:%s\n", list.c_str());
  EXPECT_FALSE(scrolling.empty()) << "the sale's editor scrolls on 800 x 600";
  ExpectNoFaults(faults, "800x600 ");
}

}  // namespace
