// The top menu bar with its drop-down form, the left menu and the quick
// tools, offscreen on a copy of the shipped database with a signed-on user
// and a dispatcher that records what it opens: buttons per menu (projects),
// the invoice rows of menu 6, a 99 row in both menus, clicks and quick "new"
// buttons through the rights check, the 200 ms hover switch, the quick tools
// with their remove button. Pictures go to /tmp/png/nm/.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/uActiveTool.h"
#include "shell/uMenuForm.h"
#include "shell/uMenuLeftBar.h"
#include "shell/uMenuTopBar.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/MenuWorld.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"

namespace {

const QString kPng = QStringLiteral("nm");

void Enter(QWidget* w) {
  const QPointF local(w->width() / 2.0, w->height() / 2.0);
  QEnterEvent e(local, local, w->mapToGlobal(local));
  QApplication::sendEvent(w, &e);
}

void Leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}

// A move of the mouse that the open pop-up form receives, over the widget.
void MoveOver(QWidget* form, QWidget* over) {
  const QPointF global = over->mapToGlobal(QPointF(over->width() / 2.0, over->height() / 2.0));
  QMouseEvent e(QEvent::MouseMove, form->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(form, &e);
}

// A main window stand-in: the coloured top panel with the quick-tool fold
// button, the drop-down form of the run, and the top menu bar on them.
struct TTopWindow {
  QWidget win;
  QWidget* top;
  QToolButton* hide;
  TFMenuForm* form;
  std::unique_ptr<TMenuTopBar> bar;
  std::vector<int64_t> shown;  // the menu of every showing of the form

  TTopWindow() {
    win.resize(1100, 720);
    top = new QWidget(&win);
    top->setObjectName(QStringLiteral("spnl_TopMenu"));
    top->setGeometry(0, 0, 1100, 26);
    top->setAutoFillBackground(true);
    top->setStyleSheet(QStringLiteral("QWidget#spnl_TopMenu { background-color: %1; }")
                           .arg(TDm::TextColor(cltLock).name()));
    hide = new QToolButton(top);
    hide->setGeometry(0, 0, 26, 26);
    form = new TFMenuForm(&win);
    form->installEventFilter(&FShowWatch);
    FShowWatch.onShow = [this] { shown.push_back(form->MenuID()); };
    bar = std::make_unique<TMenuTopBar>(top, hide, form);
    TCon::SetMainForm(&win);
    win.show();
    QApplication::setActiveWindow(&win);
  }
  ~TTopWindow() {
    bar.reset();
    TCon::SetMainForm(nullptr);
  }
  QToolButton* Btn(int64_t id) const { return bar->MenuButton(id); }
  template <class T = QWidget>
  T* Item(const QString& name) const {
    return form->findChild<T*>(name);
  }

  // The top panel with the open form below its button, as one picture.
  void Picture(const QString& file) {
    const QImage panel = top->grab().toImage();
    const QImage drop = form->grab().toImage();
    const int x = form->x() - win.mapToGlobal(QPoint(0, 0)).x();
    QImage all(std::max(panel.width(), x + drop.width()) + 8, panel.height() + drop.height() + 8,
               QImage::Format_ARGB32);
    all.fill(QColor(0xF3, 0xF5, 0xF8));
    QPainter p(&all);
    p.drawImage(0, 0, panel);
    p.drawImage(x, panel.height(), drop);
    p.setPen(QColor(0xC9, 0xD1, 0xDB));
    p.drawRect(x, panel.height(), drop.width() - 1, drop.height() - 1);
    p.end();
    all.save(PngDir(kPng) + file);
  }

 private:
  struct TShowWatch : QObject {
    std::function<void()> onShow;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show && onShow) onShow();
      return false;
    }
  } FShowWatch;
};

std::vector<std::string> Names(const std::vector<QToolButton*>& buttons) {
  std::vector<std::string> r;
  for (QToolButton* b : buttons) r.push_back(b->objectName().toStdString());
  return r;
}

class MenuScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
};

}  // namespace

TEST_F(MenuScreens, TopBarHasOneButtonPerMenuAndTheProjectsMenuOnlyWithProjects) {
  struct Case { const char* book; std::vector<std::string> names; } cases[] = {
      {"{}", {"tmn_0", "tmn_1", "tmn_2", "tmn_3", "tmn_5", "tmn_6", "tmn_9", "tmn_10"}},
      {"{\"ab_IsPro\":1}", {"tmn_0", "tmn_1", "tmn_2", "tmn_3", "tmn_5", "tmn_6", "tmn_7", "tmn_9", "tmn_10"}},
  };
  for (const Case& c : cases) {
    TMenuWorld w(1001, cAdminRole, c.book);
    TTopWindow t;
    t.bar->InitTopMenu();
    EXPECT_EQ(Names(t.bar->MenuItems()), c.names) << c.book;
    // right of the fold button, one after the other on one row, each wide
    // enough for its caption
    QWidget* prev = t.hide;
    ASSERT_GT(t.bar->FontW(), 0);
    for (QToolButton* b : t.bar->MenuItems()) {
      SCOPED_TRACE(b->objectName().toStdString());
      EXPECT_TRUE(RightOf(b, prev));
      EXPECT_EQ(b->x(), prev->x() + prev->width()) << "no gap between the buttons";
      if (prev != t.hide) {
        EXPECT_TRUE(SameRow(b, prev));
      }
      EXPECT_EQ(b->y(), 0) << "along the top of the bar";
      EXPECT_TRUE(FitsText(b, b->text()));
      EXPECT_GE(b->width(), static_cast<int>(b->text().size()) * t.bar->FontW()) << "room for each character";
      prev = b;
    }
    EXPECT_EQ(t.Btn(9)->text(), QStringLiteral("基础信息设置"));
    // building again replaces the buttons
    t.bar->InitTopMenu();
    EXPECT_EQ(t.top->findChildren<QToolButton*>(QRegularExpression("^tmn_")).size(), c.names.size());
  }
}

TEST_F(MenuScreens, DropDownFormListsTheMenuAndOpensEntriesAndQuickButtons) {
  TMenuWorld w;
  TTopWindow t;
  t.bar->InitTopMenu();
  QTest::mouseClick(t.Btn(6), Qt::LeftButton);
  ASSERT_TRUE(t.form->isVisible());
  EXPECT_EQ(t.form->MenuID(), 6);
  // without invoice management the six invoice rows are not there
  for (const char* gone : {"btn_1009", "btn_2007", "btn_5003", "btn_6005", "Line_6013", "Line_9918"})
    EXPECT_EQ(t.Item(gone), nullptr) << gone;
  ASSERT_NE(t.Item("btn_6001"), nullptr);
  ASSERT_NE(t.Item("Line_5000"), nullptr);
  // a group's title line over its entries, each entry with its quick
  // button on its right on the same row, right of the form's caption, and
  // the form as tall as its rows
  QWidget* line = t.Item("Line_5000");
  QWidget* entry = t.Item("btn_5001");
  QWidget* quick = t.Item("btn_s501");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(RightOf(line, t.form->lbl_Caption));
  EXPECT_TRUE(Below(entry, line));
  EXPECT_TRUE(SameColumn(entry, line));
  EXPECT_TRUE(RightOf(quick, entry));
  EXPECT_TRUE(SameRow(quick, entry));
  EXPECT_EQ(quick->geometry().right(), line->geometry().right()) << "the row ends where its title line ends";
  EXPECT_TRUE(Inside(quick, t.form));
  if (auto* b = qobject_cast<QAbstractButton*>(entry)) {
    EXPECT_TRUE(FitsText(entry, b->text()));
  }
  EXPECT_EQ(t.form->height(), 4 * line->height() + 12 * entry->height()) << "four title lines and twelve entries";
  EXPECT_EQ(t.form->lbl_Caption->text(), QStringLiteral("财\n务"));
  EXPECT_EQ(TJons::GetJArrCount(t.form->CurrentData), 22);
  // an entry: the form closes and the group opens and counts
  QTest::mouseClick(t.Item("btn_6001"), Qt::LeftButton);
  EXPECT_FALSE(t.form->isVisible());
  // the quick "new" button opens the record type
  QTest::mouseClick(t.Btn(6), Qt::LeftButton);
  QTest::mouseClick(t.Item("btn_s601"), Qt::LeftButton);
  EXPECT_EQ(w.Opened, (std::vector<TOpened>{{"mtTFrInvList", 6001}, {"mtTFrPaySR", 601}}));
  EXPECT_EQ(w.Rate(6001), 1);
  EXPECT_EQ(w.Rate(601), 1);
  t.Picture("topbar_menu6.png");

  // with invoice management the rows come back, in a second column
  w.SignOn(1001, cAdminRole, "{\"ab_IsIvc\":1}");
  QTest::mouseClick(t.Btn(6), Qt::LeftButton);
  ASSERT_NE(t.Item("btn_1009"), nullptr);
  auto* divider = t.form->findChild<QFrame*>("MENULINE");
  ASSERT_NE(divider, nullptr);
  EXPECT_TRUE(RightOf(divider, t.Item("btn_6001")));
  EXPECT_TRUE(RightOf(t.Item("btn_6105"), divider));
  EXPECT_TRUE(Inside(t.Item("btn_6105"), t.form));
  t.Picture("topbar_menu6_invoices.png");
  // functions that need the server carry the marker of the network state
  QTest::mouseClick(t.Btn(10), Qt::LeftButton);
  auto* net = t.Item<TMenuItemBtn>("btn_9001");
  ASSERT_NE(net, nullptr);
  EXPECT_TRUE(net->IsNet());
  EXPECT_FALSE(t.Item<TMenuItemBtn>("btn_9029")->IsNet());
  t.Picture("topbar_menu10.png");
  t.form->close();

  // a clerk's quick button of a record type the clerk may not open
  w.SignOn(1001, "{\"prv_Re\":\"{\\\"2002\\\":0,\\\"2001\\\":1}\"}");
  w.Opened.clear();
  QTest::mouseClick(t.Btn(3), Qt::LeftButton);
  QTest::mouseClick(t.Item("btn_s203"), Qt::LeftButton);  // 销售出库: group 2002
  QTest::mouseClick(t.Btn(3), Qt::LeftButton);
  QTest::mouseClick(t.Item("btn_s201"), Qt::LeftButton);  // 销售订单: group 2001
  EXPECT_EQ(w.Opened, (std::vector<TOpened>{{"mtTFrPurEdit", 201}}));
  EXPECT_EQ(w.Rate(203), 0);
}

// The drop-down form by keys: the arrows move one drawn highlight over the
// entries (never a title line), Left and Right across the columns, the
// mouse over an entry takes it there, and Enter opens the highlighted entry
// as a click does. Keys go where the keyboard sends them, to the pop-up.
TEST_F(MenuScreens, ArrowKeysHighlightTheEntriesAndEnterOpensOne) {
  TMenuWorld w;
  TTopWindow t;
  w.SignOn(1001, cAdminRole, "{\"ab_IsIvc\":1}");
  t.bar->InitTopMenu();
  QTest::mouseClick(t.Btn(6), Qt::LeftButton);
  ASSERT_TRUE(t.form->isVisible());
  EXPECT_EQ(t.form->Highlighted(), nullptr) << "nothing highlighted until a key";
  auto key = [&](Qt::Key k) {
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : t.form;
    QTest::keyClick(to, k);
    QCoreApplication::processEvents();
  };
  auto lit = [&] {
    auto* b = qobject_cast<TMenuItemBtn*>(t.form->Highlighted());
    return b ? b->objectName().toStdString() : std::string("(none)");
  };
  // every entry reached by Down, once each, in the order of the plan, and
  // only the highlighted one drawn lit
  std::vector<std::string> walked;
  size_t entries = 0;
  std::string first;  // the plan's first entry
  for (QWidget* i : t.form->MenuItems())
    if (auto* b = qobject_cast<TMenuItemBtn*>(i); b && b->Kind() == TMenuItemBtn::mbEntry)
      if (++entries == 1) first = b->objectName().toStdString();
  ASSERT_GT(entries, 2u);
  ASSERT_NE(t.form->findChild<QFrame*>("MENULINE"), nullptr) << "two columns";
  for (size_t n = 0; n < entries; ++n) {
    key(Qt::Key_Down);
    walked.push_back(lit());
    int shown = 0;
    for (QWidget* i : t.form->MenuItems())
      if (auto* b = qobject_cast<TMenuItemBtn*>(i); b && b->Lit()) ++shown;
    EXPECT_EQ(shown, 1) << walked.back();
  }
  EXPECT_EQ(std::set<std::string>(walked.begin(), walked.end()).size(), entries);
  EXPECT_EQ(walked.front(), first);
  key(Qt::Key_Down);
  EXPECT_EQ(lit(), first) << "round to the first";
  key(Qt::Key_Up);
  EXPECT_EQ(lit(), walked.back()) << "and back to the last";
  // across the columns at the same height
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  QWidget* left = t.form->Highlighted();
  const QImage plain = t.Item("btn_6105")->grab().toImage();
  key(Qt::Key_Right);
  QWidget* right = t.form->Highlighted();
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(RightOf(right, left));
  EXPECT_LE(std::abs(right->y() - left->y()), right->height() + 26);
  key(Qt::Key_Left);
  EXPECT_EQ(t.form->Highlighted(), left);
  // the highlight is drawn
  while (lit() != "btn_6105") key(Qt::Key_Down);
  EXPECT_NE(t.Item("btn_6105")->grab().toImage(), plain);
  t.Picture("topbar_menu6_keys.png");
  // the mouse takes the highlight, the keys go on from there
  Enter(t.Item("btn_6003"));
  EXPECT_EQ(lit(), "btn_6003");
  EXPECT_FALSE(t.Item<TMenuItemBtn>("btn_6105")->Lit());
  Leave(t.Item("btn_6003"));
  key(Qt::Key_Up);
  const std::string chosen = lit();
  EXPECT_NE(chosen, "btn_6003");
  const int64_t tag = MenuTag(t.form->Highlighted());
  w.Opened.clear();
  key(Qt::Key_Return);
  EXPECT_FALSE(t.form->isVisible()) << "Enter opens as a click does";
  ASSERT_EQ(w.Opened.size(), 1u);
  EXPECT_EQ(w.Opened[0].ID, tag) << chosen;
  // Enter with nothing highlighted opens nothing; Esc still closes
  QTest::mouseClick(t.Btn(6), Qt::LeftButton);
  ASSERT_TRUE(t.form->isVisible());
  EXPECT_EQ(t.form->Highlighted(), nullptr) << "each opening starts unhighlighted";
  key(Qt::Key_Return);
  EXPECT_EQ(w.Opened.size(), 1u);
  key(Qt::Key_Escape);
  EXPECT_FALSE(t.form->isVisible());
}

// The menus without the mouse: F10 in the main window drops down the first
// top menu with its first entry lit (the buttons take no focus, so no other
// key reaches them); Tab and Shift+Tab go on to the next and previous
// menu's drop-down, round; the arrows and Enter then open an entry; Esc
// closes. F10 in another window opens nothing.
TEST_F(MenuScreens, F10OpensTheFirstMenuAndTabWalksTheOthers) {
  TMenuWorld w;
  TTopWindow t;
  w.SignOn(1001, cAdminRole, "{\"ab_IsIvc\":1}");
  t.bar->InitTopMenu();
  const std::vector<QToolButton*>& menus = t.bar->MenuItems();
  ASSERT_GT(menus.size(), 2u);
  auto* input = new QLineEdit(&t.win);
  input->setGeometry(10, 60, 200, 26);
  input->show();
  input->setFocus();
  QCoreApplication::processEvents();
  auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, k, m);
    QCoreApplication::processEvents();
  };
  auto firstEntry = [&] {
    for (QWidget* i : t.form->MenuItems())
      if (auto* b = qobject_cast<TMenuItemBtn*>(i); b && b->Kind() == TMenuItemBtn::mbEntry) return i;
    return static_cast<QWidget*>(nullptr);
  };
  key(Qt::Key_F10);
  ASSERT_TRUE(t.form->isVisible()) << "F10 drops a menu down";
  EXPECT_EQ(t.form->MenuID(), MenuTag(menus.front()));
  EXPECT_NE(t.form->Highlighted(), nullptr);
  EXPECT_EQ(t.form->Highlighted(), firstEntry()) << "its first entry lit";
  // Tab through every menu and round, Shift+Tab back
  for (size_t n = 1; n <= menus.size(); ++n) {
    key(Qt::Key_Tab);
    ASSERT_TRUE(t.form->isVisible());
    EXPECT_EQ(t.form->MenuID(), MenuTag(menus[n % menus.size()])) << n;
    EXPECT_EQ(t.form->Highlighted(), firstEntry()) << n;
  }
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(t.form->MenuID(), MenuTag(menus.back())) << "Shift+Tab round to the last";
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(t.form->MenuID(), MenuTag(menus[menus.size() - 2]));
  // the arrows and Enter open an entry of the menu reached
  key(Qt::Key_Down);
  const int64_t tag = MenuTag(t.form->Highlighted());
  ASSERT_GT(tag, 0);
  w.Opened.clear();
  key(Qt::Key_Return);
  EXPECT_FALSE(t.form->isVisible());
  ASSERT_EQ(w.Opened.size(), 1u);
  EXPECT_EQ(w.Opened[0].ID, tag);
  // Esc closes a drop-down opened by F10
  input->setFocus();
  key(Qt::Key_F10);
  ASSERT_TRUE(t.form->isVisible());
  key(Qt::Key_Escape);
  EXPECT_FALSE(t.form->isVisible());
  // another window's F10 is not the main window's
  QWidget other;
  other.resize(200, 100);
  auto* otherInput = new QLineEdit(&other);
  other.show();
  QApplication::setActiveWindow(&other);
  otherInput->setFocus();
  QCoreApplication::processEvents();
  QTest::keyClick(otherInput, Qt::Key_F10);
  QCoreApplication::processEvents();
  EXPECT_FALSE(t.form->isVisible());
}

// Every top menu (projects on), for the owner and for a clerk who may only
// sell, with and without invoice management: each entry of the drop-down form stands in
// the column of its group's title, under it (系统设置's 系统工具 went on in
// the second column without its title), each caption is shown whole, and
// the form is no wider than a 1024-pixel screen. Pictures of each form.
TEST_F(MenuScreens, EveryTopMenuShowsEachEntryUnderItsGroupTitle) {
  TMenuWorld w;
  TTopWindow t;
  struct User { const char* who; std::string role; } users[] = {
      {"owner", cAdminRole},
      {"clerk", "{\"prv_Re\":\"{\\\"2001\\\":1,\\\"2002\\\":1}\"}"},
  };
  for (const User& u : users)
    for (const bool ivc : {false, true}) {
      w.SignOn(1001, u.role, ivc ? "{\"ab_IsPro\":1,\"ab_IsIvc\":1}" : "{\"ab_IsPro\":1}");
      t.bar->InitTopMenu();
      for (const ISuperObject& m : TJons::Arr(RecCatalog->MenuList())) {
        const int64_t menu = TJons::IV(m, "mn_ID");
        QToolButton* btn = t.Btn(menu);
        if (!btn) continue;
        const std::string what = std::string(u.who) + (ivc ? " with invoices, menu " : ", menu ") + std::to_string(menu);
        QTest::mouseClick(btn, Qt::LeftButton);
        ASSERT_TRUE(t.form->isVisible()) << what;
        ASSERT_EQ(t.form->MenuID(), menu) << what;
        EXPECT_LE(t.form->width(), 1024) << what;
        int64_t title = 0;
        int entries = 0;
        for (const ISuperObject& r : TJons::Arr(RecCatalog->RecGNo())) {
          if (TJons::IV(r, "reg_MenuID") != menu) continue;
          const int64_t id = TJons::IV(r, "reg_ID");
          if (TJons::IV(r, "reg_Type") == 1) {
            title = id;
            continue;
          }
          auto* entry = t.Item<TMenuItemBtn>(QStringLiteral("btn_%1").arg(id));
          if (!entry) continue;  // an invoice row while invoices are off
          ++entries;
          EXPECT_EQ(entry->ShownCaption(), entry->text()) << what;
          bool under = false;
          for (QWidget* line : t.form->findChildren<QWidget*>(QStringLiteral("Line_%1").arg(title)))
            under = under || (line->x() == entry->x() && line->y() < entry->y());
          EXPECT_TRUE(under) << what << ": " << entry->text().toStdString() << " not under its group's title " << title;
        }
        EXPECT_GT(entries, 0) << what;
        for (auto* line : t.form->findChildren<TMenuItemBtn*>(QRegularExpression(QStringLiteral("^Line_"))))
          EXPECT_EQ(line->ShownCaption(), line->text()) << what;
        t.Picture(QStringLiteral("menu%1_%2%3.png").arg(menu).arg(u.who).arg(ivc ? "_ivc" : ""));
        t.form->close();
      }
    }
}

// A click on an entry closes the form and leaves the focus on the input of
// the page in front: a dialog the entry opens hands it back there (it used
// to go to the main window itself, then to its first button, and the page's
// keys did nothing until a click).
TEST_F(MenuScreens, AnEntryLeavesTheFocusOnThePagesInput) {
  TMenuWorld w;
  TTopWindow t;
  t.bar->InitTopMenu();
  auto* input = new QLineEdit(&t.win);
  input->setGeometry(40, 300, 160, 26);
  input->show();
  t.win.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&t.win));
  input->setFocus();
  QTest::mouseClick(t.Btn(6), Qt::LeftButton);
  ASSERT_TRUE(t.form->isVisible());
  QTest::mouseClick(t.Item("btn_6001"), Qt::LeftButton);
  EXPECT_FALSE(t.form->isVisible());
  EXPECT_EQ(w.Opened, (std::vector<TOpened>{{"mtTFrInvList", 6001}}));
  EXPECT_EQ(t.win.focusWidget(), input);
}

// A top menu drops its form down on the press of the mouse: a press without
// its release opens it, and the button is not left pressed; a whole click
// opens it as before; with a box's list open on the page, the one press on
// the menu that closes the list opens the menu too (the transfer's "+" was
// out of reach for a first click after a depot list had been opened).
TEST_F(MenuScreens, ATopMenuDropsDownOnThePressAlone) {
  TMenuWorld w;
  TTopWindow t;
  t.bar->InitTopMenu();
  QTest::mousePress(t.Btn(5), Qt::LeftButton);
  ASSERT_TRUE(t.form->isVisible()) << "opened by the press";
  EXPECT_EQ(t.form->MenuID(), 5);
  EXPECT_FALSE(t.Btn(5)->isDown());
  EXPECT_NE(t.Item("btn_s299"), nullptr) << "the quick new button of 调拨单 ready for the next click";
  t.form->close();
  QTest::mouseClick(t.Btn(6), Qt::LeftButton);
  ASSERT_TRUE(t.form->isVisible());
  EXPECT_EQ(t.form->MenuID(), 6);
  t.form->close();

  // a box's list open on the page: the press on 库存 closes it and opens the
  // menu (the press reaches only the list, and is not given again)
  auto* box = new QComboBox(&t.win);
  box->addItems({QStringLiteral("主仓"), QStringLiteral("分仓")});
  box->setGeometry(400, 200, 160, 27);
  box->show();
  box->showPopup();
  QWidget* list = QApplication::activePopupWidget();
  ASSERT_NE(list, nullptr);
  const QPoint over = t.Btn(5)->mapToGlobal(t.Btn(5)->rect().center());
  QTest::mousePress(list->windowHandle(), Qt::LeftButton, {}, list->mapFromGlobal(over));
  QTest::mouseRelease(list->windowHandle(), Qt::LeftButton, {}, list->mapFromGlobal(over));
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.form->isVisible(); }, 5000)) << "the menu opened by the press that closed the list";
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_EQ(t.form->MenuID(), 5);
}

// The form held the mouse while it was open, so the button it dropped from
// is still lit as the windowing system left it when the form closes: it
// goes dark when the mouse is elsewhere (the page the entry opened), and
// stays lit when the mouse is still on it.
TEST_F(MenuScreens, ATopMenuIsNotLeftLitOnceItsFormCloses) {
  struct Case {
    const char* what;
    bool mouseOnButton;
    bool byEntry;  // closed by an entry, else by the form's own close
  } cases[] = {
      {"an entry picked, the mouse on the page", false, true},
      {"closed, the mouse on the page", false, false},
      {"closed, the mouse back on the button", true, false},
  };
  TMenuWorld w;
  const QPoint mouseWas = QCursor::pos();
  const auto putBack = qScopeGuard([&] { QCursor::setPos(mouseWas); });
  for (const Case& c : cases) {
    TTopWindow t;
    t.bar->InitTopMenu();
    QToolButton* b = t.Btn(3);
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
    ASSERT_TRUE(t.form->isVisible()) << c.what;
    b->setAttribute(Qt::WA_UnderMouse, true);
    QCursor::setPos(c.mouseOnButton ? b->mapToGlobal(b->rect().center()) : t.win.mapToGlobal(QPoint(500, 400)));
    if (c.byEntry)
      QTest::mouseClick(t.Item("btn_2001"), Qt::LeftButton);
    else
      t.form->close();
    ASSERT_FALSE(t.form->isVisible()) << c.what;
    EXPECT_EQ(b->underMouse(), c.mouseOnButton) << c.what;
    for (QToolButton* other : t.bar->MenuItems())
      if (other != b) EXPECT_FALSE(other->underMouse()) << c.what << ": " << other->objectName().toStdString();
  }
}

TEST_F(MenuScreens, TheHoverSwitchWaitsAndIsCancelledByTheForm) {
  // the moves come as direct events, so the switch's timer runs out only
  // where the test lets it: at the end of the steps
  enum TAct { aEnter, aEnterForm, aMoveOver, aMoveInForm };
  struct Step { TAct act; int64_t menu = 0; };
  struct Case {
    const char* what;
    bool open;  // menu 2 open first
    std::vector<Step> steps;
    std::vector<int64_t> shown;  // once the pause has passed
  } cases[] = {
      {"another button: its menu after the pause", true, {{aEnter, 3}}, {2, 3}},
      {"across another button into the form: the first menu stays", true, {{aEnter, 3}, {aEnterForm}}, {2}},
      {"on to a third button: only the third opens", true, {{aEnter, 3}, {aEnter, 5}}, {2, 5}},
      {"back onto the open menu's button: nothing changes", true, {{aEnter, 3}, {aEnter, 2}}, {2}},
      {"moves the open form receives over another button", true, {{aMoveOver, 3}}, {2, 3}},
      {"moves over another button and back into the form", true, {{aMoveOver, 3}, {aMoveInForm}}, {2}},
      {"no form open: hovering opens nothing", false, {{aEnter, 3}}, {}},
  };
  TMenuWorld w;
  for (const Case& c : cases) {
    TTopWindow t;
    t.bar->InitTopMenu();
    auto* pause = t.bar->findChild<QTimer*>(QStringLiteral("tmr_Switch"));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->interval(), 200);
    if (c.open) QTest::mouseClick(t.Btn(2), Qt::LeftButton);
    const std::vector<int64_t> before = t.shown;
    for (const Step& s : c.steps) {
      switch (s.act) {
        case aEnter: Enter(t.Btn(s.menu)); break;
        case aEnterForm: Enter(t.form); break;
        case aMoveOver: MoveOver(t.form, t.Btn(s.menu)); break;
        case aMoveInForm: MoveOver(t.form, t.form); break;
      }
    }
    EXPECT_EQ(t.shown, before) << c.what << ": nothing switches before the pause";
    if (pause->isActive()) {  // the pause passes
      pause->stop();
      QMetaObject::invokeMethod(pause, "timeout");
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(t.shown, c.shown) << c.what;
    EXPECT_EQ(t.form->isVisible(), !c.shown.empty()) << c.what;
    t.form->close();
  }
}

TEST_F(MenuScreens, ARowThatBreaksTheColumnIsAnEntryOfTheLeftMenu) {
  TMenuWorld w;
  for (const ISuperObject& r : w.Cat.RecGNo())
    if (TJons::IV(r, "reg_ID") == 1004) r.SetI("reg_Type", 99);
  // the drop-down form starts a new column at it
  TTopWindow t;
  t.bar->InitTopMenu();
  QTest::mouseClick(t.Btn(2), Qt::LeftButton);
  QWidget* starts = t.Item("btn_1004");
  ASSERT_NE(starts, nullptr);
  auto* divider = t.form->findChild<QFrame*>("MENULINE");
  ASSERT_NE(divider, nullptr);
  for (const char* before : {"Line_1000", "btn_1001", "btn_1003"}) {
    EXPECT_TRUE(RightOf(divider, t.Item(before))) << before;
  }
  EXPECT_TRUE(RightOf(starts, divider));
  // under its group's title again, at the top as the first column starts
  QWidget* title = nullptr;
  for (QWidget* line : t.form->findChildren<QWidget*>("Line_1000"))
    if (line->x() > divider->x()) title = line;
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->y(), t.Item("Line_1000")->y());
  EXPECT_TRUE(Below(starts, title));
  EXPECT_TRUE(SameColumn(starts, title));
  EXPECT_EQ(starts->y(), title->height());
  EXPECT_TRUE(Below(t.Item("btn_1005"), starts));
  EXPECT_TRUE(SameColumn(t.Item("btn_1005"), starts));
  t.form->close();
  // the left menu shows it as an entry in its row
  TFrMenuLeftBar left;
  left.resize(200, 100);
  left.CreateMenus(2);
  auto* e = left.spnl_Menu->findChild<TMenuItemBtn*>("btn_1004");
  ASSERT_NE(e, nullptr);
  auto* above = left.spnl_Menu->findChild<TMenuItemBtn*>("btn_1003");
  auto* below = left.spnl_Menu->findChild<TMenuItemBtn*>("btn_1005");
  ASSERT_TRUE(above && below);
  EXPECT_TRUE(Below(e, above));
  EXPECT_TRUE(SameColumn(e, above));
  EXPECT_TRUE(Above(e, below));
  EXPECT_EQ(e->text(), QStringLiteral("其它入库"));
}

TEST_F(MenuScreens, LeftMenuSectionEntriesQuickButtonsAndSize) {
  TMenuWorld w;  // no projects: menu 7 is still a section of the left menu
  struct Case { int64_t menu; const char* first; const char* quick; int64_t opens; const char* page; } cases[] = {
      {2, "btn_1001", "btn_s101", 101, "mtTFrPurEdit"},
      {7, "btn_7001", "btn_s851", 851, "mtTFrProject"},
      {10, "btn_9001", nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    TFrMenuLeftBar left;
    left.resize(200, 100);
    left.show();
    left.CreateMenus(c.menu);
    EXPECT_EQ(left.ManuID(), c.menu);
    const int inner = left.spnl_Menu->width();
    EXPECT_EQ(inner, left.width());
    // the leading header leaves no gap
    auto* first = left.spnl_Menu->findChild<TMenuItemBtn*>(c.first);
    ASSERT_NE(first, nullptr) << c.menu;
    EXPECT_EQ(first->y(), 0);
    int bottom = 0;
    for (QWidget* it : left.MenuItems()) bottom = std::max(bottom, it->geometry().bottom() + 1);
    EXPECT_EQ(left.FHeight(), bottom + 20) << c.menu;
    EXPECT_EQ(left.height(), left.FHeight());
    if (c.quick) {
      auto* q = left.spnl_Menu->findChild<QAbstractButton*>(c.quick);
      ASSERT_NE(q, nullptr) << c.quick;
      // right beside its entry on its row, at the panel's right edge
      auto besideTheEntry = [&] {
        EXPECT_TRUE(RightOf(q, first));
        EXPECT_TRUE(Near(q, first, 2));
        EXPECT_TRUE(SameRow(q, first));
        EXPECT_TRUE(Inside(q, left.spnl_Menu));
      };
      besideTheEntry();
      const int fromRight = inner - q->x();
      const int entryW = first->width();
      // anchored right: a wider frame moves the button and widens the entry
      left.resize(inner + 60, left.height());
      besideTheEntry();
      EXPECT_EQ(left.spnl_Menu->width() - q->x(), fromRight);
      EXPECT_EQ(first->width(), entryW + 60);
      w.Opened.clear();
      QTest::mouseClick(q, Qt::LeftButton);
      EXPECT_EQ(w.Opened, (std::vector<TOpened>{{c.page, c.opens}}));
    }
    w.Opened.clear();
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(w.Opened.size(), 1u);
    left.resize(200, left.height());
    GrabPng(&left, kPng, QStringLiteral("leftmenu_%1.png").arg(c.menu));
  }
}

TEST_F(MenuScreens, QuickToolsFromTheCountersWithTheirRemoveButton) {
  TMenuWorld w;
  w.DB->ExecSql("UPDATE s_recordno SET re_Rate = 5 WHERE re_ID = 203");
  w.DB->ExecSql("UPDATE s_recordno SET re_Rate = 2 WHERE re_ID = 805");
  w.DB->ExecSql("UPDATE s_recordnog SET reg_Rate = 4 WHERE reg_ID = 1001");
  w.DB->ExecSql("UPDATE s_recordnog SET reg_Rate = 3 WHERE reg_ID = 9004");
  w.DB->ExecSql("UPDATE s_recordnog SET reg_Rate = 1 WHERE reg_ID = 3002");
  QWidget win;
  win.resize(900, 90);
  auto* scroller = new QScrollArea(&win);
  scroller->setGeometry(0, 0, 900, 90);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* panel = new QWidget;
  panel->resize(100, 72);
  auto* mark = new QFrame(panel);
  mark->setGeometry(0, 0, 4, 72);
  scroller->setWidget(panel);
  win.show();
  TActiveTool tools(panel, mark, scroller);
  tools.Refresh();
  std::vector<std::string> got;
  for (QWidget* it : tools.ToolItems()) got.push_back(it->objectName().toStdString());
  // by menu, a divider where the menu changes; from right of the mark, one
  // after the other on the bar's row, each as tall as the bar
  EXPECT_EQ(got, (std::vector<std::string>{"tool_805", "SPEEDBUTTON", "tool_1001", "SPEEDBUTTON", "tool_203",
                                           "SPEEDBUTTON", "tool_3002", "SPEEDBUTTON", "tool_9004"}));
  QWidget* prev = mark;
  for (QWidget* it : tools.ToolItems()) {
    SCOPED_TRACE(it->objectName().toStdString());
    EXPECT_TRUE(RightOf(it, prev));
    EXPECT_TRUE(Inside(it, panel));
    if (it->objectName().startsWith("tool_")) {
      EXPECT_EQ(it->height(), panel->height());
    }
    prev = it;
  }
  EXPECT_EQ(tools.ToolOf(203)->text(), QStringLiteral("新增\n销售出库"));
  EXPECT_EQ(tools.ToolWidth(), prev->geometry().right() + 1) << "the tools end with the last";
  EXPECT_EQ(panel->width(), scroller->viewport()->width());  // the view is wider than the tools

  // the remove button over the tool entered
  Enter(tools.ToolOf(203));
  ASSERT_TRUE(tools.ToolBtnClose->isVisible());
  // in the tool's top-right corner
  QWidget* entered = tools.ToolOf(203);
  QWidget* remove = tools.ToolBtnClose;
  EXPECT_TRUE(Inside(remove, entered));
  EXPECT_LT(geo::InWindow(entered).right() - geo::InWindow(remove).right(), remove->width());
  EXPECT_LT(geo::InWindow(remove).top() - geo::InWindow(entered).top(), remove->height());
  EXPECT_LT(remove->width(), entered->width() / 2) << "small beside the tool";
  GrabPng(scroller, kPng, "quicktools.png");
  Leave(tools.ToolOf(203));
  EXPECT_FALSE(tools.ToolBtnClose->isVisible());

  struct Case { int64_t id; bool yes; std::string question; int64_t rateAfter; } cases[] = {
      {203, false, "确定要移除“新增销售出库”功能按钮吗？", 5},
      {203, true, "确定要移除“新增销售出库”功能按钮吗？", 0},
      {9004, true, "确定要移除“商品维护”功能按钮吗？", 0},
  };
  for (const Case& c : cases) {
    Enter(tools.ToolOf(c.id));
    TMsgAnswers answers({c.yes});
    QTest::mouseClick(tools.ToolBtnClose, Qt::LeftButton);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{c.question}) << c.id;
    EXPECT_EQ(w.Rate(c.id), c.rateAfter) << c.id;
    EXPECT_EQ(tools.ToolOf(c.id) != nullptr, !c.yes) << c.id;
    // (the mouse still over the bar may show it again, over the tool there now)
    if (tools.ToolBtnClose->isVisible()) {
      EXPECT_NE(tools.ToolOf(MenuTag(tools.ToolBtnClose)), nullptr) << c.id;
    }
  }
  EXPECT_EQ(w.Rate(1001), 4);
  EXPECT_NE(tools.ToolOf(1001), nullptr);
  // a tool opens its number
  QTest::mouseClick(tools.ToolOf(1001), Qt::LeftButton);
  EXPECT_EQ(w.Opened, (std::vector<TOpened>{{"mtTFrInvList", 1001}}));
  EXPECT_EQ(w.Rate(1001), 5);
  // a narrow view scrolls over the full width of the tools
  scroller->resize(200, 90);
  QApplication::processEvents();
  EXPECT_EQ(panel->width(), tools.ToolWidth());
}
