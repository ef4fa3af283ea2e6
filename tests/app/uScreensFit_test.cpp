// Every screen on a 1024 x 768 screen: the real program signed on as the demo
// company against the stand-in server, on an offscreen screen of that size.
// The main window fits the screen's available area; then every record group
// and record type of the catalogue is opened through the menu dispatcher as
// a click does: each page on its tab (every step of a wizard's stack too)
// and each dialog shows every control whole, inside its window, over no
// other control, and a dialog stands within the screen's available area.
// Pictures go to /tmp/png/fit1024/.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "SignOnDemo.h"
#include "app/uStartUp.h"
#include "core/uSQLiteDB.h"
#include "shell/uMainForm.h"
#include "shell/uRecordNo.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/LayoutFaults.h"
#include "support/StandInServer.h"
#include "ui/uDialog.h"
#include "ui/uMessDlg.h"

namespace {

const QString kWho = QStringLiteral("fit1024");
const QRect kScreen(0, 0, 1024, 768);

// The faults of a window, every step of its stacks shown in turn.
std::vector<std::string> FaultsAllSteps(QWidget* root, QWidget* shot, const std::string& png) {
  std::vector<std::string> out = geo::LayoutFaults(root);
  for (QStackedWidget* s : root->findChildren<QStackedWidget*>()) {
    if (!s->isVisibleTo(root) || geo::InsideCompound(s, root)) continue;
    const int was = s->currentIndex();
    for (int i = 0; i < s->count(); ++i) {
      if (i == was) continue;
      s->setCurrentIndex(i);
      QCoreApplication::processEvents();
      GrabPng(shot, kWho, QString::fromStdString(png + "-" + std::to_string(i) + ".png"));
      for (const std::string& f : geo::LayoutFaults(root)) out.push_back("step " + std::to_string(i) + ": " + f);
    }
    s->setCurrentIndex(was);
  }
  // one line per fault, however many steps share it
  std::set<std::string> seen;
  std::vector<std::string> once;
  for (const std::string& f : out)
    if (seen.insert(f).second) once.push_back(f);
  return once;
}

class ScreensFit : public SignOnTestBase {};

TEST_F(ScreensFit, EveryPageAndDialogOfTheCatalogueFitsA1024By768Screen) {
  std::map<std::string, std::vector<std::string>> faults;  // screen → its faults
  std::vector<std::string> opened;
  QRect avail;
  QRect frame;
  // the offscreen screen of 1024 x 768 the program starts on
  const int ran = RunSignedOnScreen(kScreen.size(), [&](TfMainForm* w) {
    ASSERT_NE(w, nullptr);
    avail = w->screen()->availableGeometry();
    QCoreApplication::processEvents();
    frame = w->frameGeometry();
    std::string current;
    {
    // each dialog: shown, looked at, closed; a message box answered no
    TModalDriver dialogs([&](QDialog* d) {
      ShowForDriving(d);
      QTest::qWait(400);  // a page sliding in has come to rest
      const std::string name = current + " › " + d->metaObject()->className() + " \"" +
                               d->windowTitle().toStdString() + "\"";
      if (!qobject_cast<TFMessDlg*>(d)) {
        opened.push_back(name);
        std::vector<std::string>& f = faults[name];
        if (!avail.contains(d->frameGeometry()))
          f.push_back("the window " + geo::Text(d->frameGeometry()) + " is not within " + geo::Text(avail));
        for (const std::string& s : FaultsAllSteps(d, d, current)) f.push_back(s);
        GrabPng(d, kWho, QString::fromStdString(current) + ".png");
      }
      d->hide();
      return 0;
    });
    std::vector<int64_t> numbers;
    for (const ISuperObject& r : TJons::Arr(RecCatalog->RecGNo()))
      if (TJons::IV(r, "reg_MenuID") > 0) numbers.push_back(TJons::IV(r, "reg_ID"));
    for (const ISuperObject& r : TJons::Arr(RecCatalog->RecNo()))
      if (TJons::IV(r, "State") == 1) numbers.push_back(TJons::IV(r, "re_ID"));
    for (int64_t n : numbers) {
      current = std::to_string(n);
      QWidget* tab = OpenAsMenu(w, n);
      if (!tab) continue;
      const std::string name = current + " " + w->sPC_Client->tabText(w->sPC_Client->currentIndex()).toStdString();
      opened.push_back(name);
      for (const std::string& s : FaultsAllSteps(tab, w, current)) faults[name].push_back(s);
      GrabPng(w, kWho, QString::fromStdString(current) + ".png");
    }
    }
    w->close();
  });
  EXPECT_EQ(ran, 0);

  EXPECT_EQ(avail.size(), kScreen.size()) << geo::Text(avail);
  EXPECT_TRUE(avail.contains(frame)) << "the main window " << geo::Text(frame);
  std::string list;
  for (const std::string& o : opened) list += "\n  " + o;
  EXPECT_GT(opened.size(), 40u) << list;
  std::printf("opened:%s\n", list.c_str());
  ExpectNoFaults(faults);
}

}  // namespace
