// Controls with a bound caption: the label stays left of its control, the
// kinds keep their data (ids, indentation, dates, amounts), the pop-up box
// opens its window under itself.
#include <QCheckBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "platform/CaptionedControls.h"
#include "platform/PopupPlace.h"
#include "platform/Labels.h"
#include "platform/Skin.h"

using namespace hsp;

TEST(CaptionedControls, TheLabelStaysLeftOfItsControl) {
  EnsureGuiApp();
  QWidget panel;
  panel.resize(500, 200);
  std::vector<QWidget*> controls = {new CapEdit(&panel),      new CapComboBox(&panel), new CapComboBoxEx(&panel),
                                    new CapDateEdit(&panel),  new CapCurrencyEdit(&panel), new CapComboEdit(&panel),
                                    new CapTimeEdit(&panel),  new CapPopupBox(&panel)};
  panel.show();
  for (QWidget* c : controls) {
    SCOPED_TRACE(c->metaObject()->className());
    BoundCaption* cap = CaptionOf(c);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(Skin::Section(c), "EDIT");
    EXPECT_EQ(cap->BoundLabel(), nullptr);
    c->setGeometry(200, 40, 120, 27);
    cap->SetCaption(QStringLiteral("客户"));
    CaptionLabel* lbl = cap->BoundLabel();
    ASSERT_NE(lbl, nullptr);
    EXPECT_EQ(lbl->parentWidget(), &panel);
    EXPECT_EQ(lbl->text(), QStringLiteral("客户"));
    // right beside its box on the box's row, the whole caption shown
    auto besideItsBox = [&] {
      EXPECT_TRUE(LeftOf(lbl, c));
      EXPECT_TRUE(Near(lbl, c, BoundCaption::kLabelGap));
      EXPECT_TRUE(SameRow(lbl, c));
      EXPECT_TRUE(FitsText(lbl, lbl->text()));
    };
    besideItsBox();
    EXPECT_TRUE(lbl->isVisible());

    c->move(260, 100);
    besideItsBox();
    c->hide();
    EXPECT_FALSE(lbl->isVisible());
    c->show();
    EXPECT_TRUE(lbl->isVisible());
    cap->SetCaption(QString());
    EXPECT_FALSE(lbl->isVisible());
  }
  QLineEdit plain;
  QCheckBox check;
  EXPECT_EQ(CaptionOf(&plain), nullptr);
  EXPECT_EQ(CaptionOf(&check), nullptr);
  EXPECT_EQ(CaptionOf(nullptr), nullptr);
}

// A rich-text caption: the label is as wide as the text it shows (not its
// markup), so it does not reach over the control to its left, and a font size
// beyond HTML's seven steps is shown as that many points; the caption itself
// is kept as given.
TEST(CaptionedControls, RichTextCaptionsTakeTheirShownWidth) {
  EnsureGuiApp();
  QWidget panel;
  panel.resize(600, 100);
  auto* e = new CapCurrencyEdit(&panel);
  e->setGeometry(400, 20, 150, 27);
  panel.show();
  const QString html = QStringLiteral("<b><font Color=\"#FF0000\"  size=13> 本次收款</font></b>");
  e->SetCaption(html);
  CaptionLabel* lbl = e->BoundLabel();
  ASSERT_NE(lbl, nullptr);
  EXPECT_EQ(e->Caption(), html);
  EXPECT_EQ(lbl->text(), QStringLiteral("<b><font Color=\"#FF0000\"  style=\"font-size:13pt\"> 本次收款</font></b>"));
  EXPECT_TRUE(LeftOf(lbl, e));
  EXPECT_TRUE(Near(lbl, e, BoundCaption::kLabelGap));
  EXPECT_LT(lbl->width(), 120);  // the markup alone would measure far more
  EXPECT_GT(lbl->width(), lbl->fontMetrics().horizontalAdvance(QStringLiteral("本次收款")));  // bold and larger
  EXPECT_LE(lbl->sizeHint().height(), 27);
  // the seven HTML steps stay as they are; plain captions are untouched
  e->SetCaption(QStringLiteral("<font size=5>数量</font>"));
  EXPECT_EQ(lbl->text(), QStringLiteral("<font size=5>数量</font>"));
  e->SetCaption(QStringLiteral("size=13 客户"));
  EXPECT_EQ(lbl->text(), QStringLiteral("size=13 客户"));
}

TEST(CaptionedControls, TheLabelGoesWithItsControl) {
  EnsureGuiApp();
  QWidget a, b;
  auto* e = new CapEdit(&a);
  e->SetCaption(QStringLiteral("数量"));
  QPointer<CaptionLabel> lbl = e->BoundLabel();
  e->setParent(&b);
  EXPECT_EQ(lbl->parentWidget(), &b);
  delete e;
  EXPECT_TRUE(lbl.isNull());
}

// A control hidden before its page is first shown takes its caption with it,
// and brings it back when shown again (a form hides the boxes a book does not
// use while it is built).
TEST(CaptionedControls, AControlHiddenBeforeItsPageShowsHidesItsCaption) {
  EnsureGuiApp();
  QWidget page;
  page.resize(300, 100);
  auto* used = new CapEdit(&page);
  used->setGeometry(100, 10, 120, 22);
  used->SetCaption(QStringLiteral("规格/型号"));
  auto* unused = new CapEdit(&page);
  unused->setGeometry(100, 40, 120, 22);
  unused->SetCaption(QStringLiteral("属性"));
  unused->setVisible(false);
  page.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(used->BoundLabel()->isVisible());
  EXPECT_FALSE(unused->BoundLabel()->isVisible()) << "no caption without its box";
  unused->setVisible(true);
  EXPECT_TRUE(unused->BoundLabel()->isVisible());
  unused->setVisible(false);
  EXPECT_FALSE(unused->BoundLabel()->isVisible());
}

TEST(CaptionedControls, ComboItemsCarryIdsAndIndentation) {
  EnsureGuiApp();
  CapComboBox c;
  c.AddItem(QStringLiteral("<不选>"), -1);
  c.AddItem(QStringLiteral("总仓"), 7);
  c.addItem(QStringLiteral("无编号"));
  int id = 0;
  EXPECT_TRUE(c.ItemId(0, id));
  EXPECT_EQ(id, -1);
  EXPECT_TRUE(c.ItemId(1, id));
  EXPECT_EQ(id, 7);
  EXPECT_FALSE(c.ItemId(2, id));
  EXPECT_FALSE(c.ItemId(9, id));

  CapComboBoxEx x;
  x.AddItem(QStringLiteral("销售部"), QIcon(), 0, 3);
  x.AddItem(QStringLiteral("华东组"), QIcon(), 1, 4);
  EXPECT_TRUE(x.ItemId(1, id));
  EXPECT_EQ(id, 4);
  EXPECT_EQ(x.ItemIndent(0), 0);
  EXPECT_EQ(x.ItemIndent(1), 1);
}

TEST(CaptionedControls, DateEditTextIsYearMonthDay) {
  EnsureGuiApp();
  CapDateEdit d;
  EXPECT_EQ(d.DateText(), "");
  EXPECT_FALSE(d.Date().isValid());
  d.SetDate(QDate(2024, 2, 29));
  EXPECT_EQ(d.DateText(), "2024-02-29");
  EXPECT_EQ(d.Date(), QDate(2024, 2, 29));
  d.SetDate(QDate());
  EXPECT_EQ(d.DateText(), "");
  QTest::keyClicks(&d, "20230105");
  EXPECT_EQ(d.DateText(), "2023-01-05");
  d.SetDateText("2023-02-30");
  EXPECT_FALSE(d.Date().isValid());
}

// Tab leaves a time box from whichever of its parts the cursor is in, as it
// leaves any other input (Qt's own box walks its parts first); the cursor
// keys still reach the minutes.
TEST(CaptionedControls, TabLeavesATimeBoxFromAnyPart) {
  EnsureGuiApp();
  QWidget host;
  auto* before = new CapEdit(&host);
  auto* time = new CapTimeEdit(&host);
  auto* after = new CapEdit(&host);
  before->setGeometry(0, 0, 100, 27);
  time->setGeometry(0, 30, 100, 27);
  after->setGeometry(0, 60, 100, 27);
  host.resize(120, 100);
  host.show();
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  time->setTime(QTime(9, 30, 0));
  for (const auto section : {QDateTimeEdit::HourSection, QDateTimeEdit::MinuteSection}) {
    SCOPED_TRACE(section);
    time->setFocus();
    time->setCurrentSection(section);
    QTest::keyClick(time, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus()) << "Tab";
    time->setFocus();
    time->setCurrentSection(section);
    QTest::keyClick(time, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus()) << "Shift+Tab";
  }
  time->setFocus();
  time->setCurrentSection(QDateTimeEdit::HourSection);
  QTest::keyClick(time, Qt::Key_Right);
  QTest::keyClick(time, Qt::Key_Right);
  QTest::keyClick(time, Qt::Key_Right);
  QTest::keyClick(time, Qt::Key_Up);
  EXPECT_EQ(time->time(), QTime(9, 31, 0)) << "the cursor keys reach the minutes";
}

TEST(CaptionedControls, CurrencyFormatAndParse) {
  struct Case {
    double v;
    const char* shown;
  } cases[] = {
      {0, "0"},          {0.004, "0"},        {1, "¥1.00"},           {12.5, "¥12.50"},
      {1234.56, "¥1,234.56"}, {1234567.891, "¥1,234,567.89"}, {999, "¥999.00"}, {1000, "¥1,000.00"},
      {-1234.5, "-¥1,234.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(CapCurrencyEdit::Format(c.v).toStdString(), c.shown);
    EXPECT_NEAR(CapCurrencyEdit::Parse(QString::fromUtf8(c.shown)), std::round(c.v * 100) / 100, 1e-9);
  }
  EXPECT_EQ(CapCurrencyEdit::Parse("abc"), 0);
  EXPECT_EQ(CapCurrencyEdit::Parse(""), 0);
  // the book's money places when a source tells them
  for (const auto& [places, v, shown] : {std::tuple{0, 12.5, "¥13"}, std::tuple{4, 1234.5, "¥1,234.5000"},
                                         std::tuple{3, 0.0004, "0"}, std::tuple{3, 0.0006, "¥0.001"}}) {
    SCOPED_TRACE(shown);
    CapCurrencyEdit::SetPlacesSource([p = places] { return p; });
    EXPECT_EQ(CapCurrencyEdit::Format(v).toStdString(), shown);
  }
  CapCurrencyEdit::SetPlacesSource(nullptr);
}

TEST(CaptionedControls, CurrencyEditShowsTheAmountWhenItLosesTheFocus) {
  EnsureGuiApp();
  QWidget w;
  auto* other = new QLineEdit(&w);
  auto* m = new CapCurrencyEdit(&w);
  m->move(0, 40);
  w.show();
  QApplication::setActiveWindow(&w);
  other->setFocus();
  EXPECT_EQ(m->text(), "0");
  m->setFocus();
  EXPECT_EQ(m->text(), "") << "the plain number while typing";
  QTest::keyClicks(m, "2500.5");
  EXPECT_DOUBLE_EQ(m->Value(), 2500.5);
  other->setFocus();
  EXPECT_EQ(m->text(), QStringLiteral("¥2,500.50"));
  m->SetValue(0);
  EXPECT_EQ(m->text(), "0");
}

TEST(CaptionedControls, ButtonEditsClickWithoutDirectInput) {
  EnsureGuiApp();
  CapComboEdit e;
  e.resize(150, 27);
  e.show();
  QSignalSpy spy(&e, &ButtonEdit::buttonClicked);
  e.SetDirectInput(false);
  EXPECT_FALSE(e.DirectInput());
  QTest::keyClicks(&e, "x");
  EXPECT_EQ(e.text(), "");
  QTest::mouseClick(e.Button(), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
  e.SetButtonVisible(false);
  EXPECT_FALSE(e.ButtonVisible());
}

// The button of an edit takes no focus, so keys press it: F4 and Alt+Down,
// whether the text may be typed or not; a hidden or disabled button, other
// keys and other modifiers press nothing. (A popup box by the keys: below.)
TEST(CaptionedControls, F4OrAltDownPressesTheButtonOfAnEdit) {
  EnsureGuiApp();
  struct TCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool direct, hidden, disabled;
    int clicks;
  } cases[] = {
      {"F4", Qt::Key_F4, Qt::NoModifier, true, false, false, 1},
      {"F4 without typing", Qt::Key_F4, Qt::NoModifier, false, false, false, 1},
      {"Alt+Down", Qt::Key_Down, Qt::AltModifier, true, false, false, 1},
      {"Down alone", Qt::Key_Down, Qt::NoModifier, true, false, false, 0},
      {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier, true, false, false, 0},
      {"F3", Qt::Key_F3, Qt::NoModifier, true, false, false, 0},
      {"a hidden button", Qt::Key_F4, Qt::NoModifier, true, true, false, 0},
      {"a disabled button", Qt::Key_F4, Qt::NoModifier, true, false, true, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    CapComboEdit e;
    e.resize(150, 27);
    e.SetDirectInput(c.direct);
    e.SetButtonVisible(!c.hidden);
    e.Button()->setEnabled(!c.disabled);
    e.show();
    QSignalSpy spy(&e, &ButtonEdit::buttonClicked);
    QTest::keyClick(&e, c.key, c.mods);
    EXPECT_EQ(spy.count(), c.clicks);
  }
}

// A window stands whole on the screen's available area: one that fits stays
// where it is; one too large (the preview, the partner picker on an 800 x
// 600 screen) is cut to the area inside its frame and moved in, the frame
// (title bar and borders) included; an unknown frame counts as none.
TEST(CaptionedControls, WindowOnAreaKeepsAWindowWholeOnTheScreen) {
  const QRect area(0, 0, 800, 570);  // 800 x 600 less a panel
  const QMargins frame(1, 30, 1, 1);
  struct TCase {
    const char* what;
    QRect client;
    QMargins frame;
    QRect area, to;
  } cases[] = {
      {"fits: unchanged", {100, 80, 400, 300}, frame, area, {100, 80, 400, 300}},
      {"too wide: cut, from the left edge", {2, 40, 1020, 300}, frame, area, {1, 40, 798, 300}},
      {"too tall: cut under its title bar", {2, 40, 600, 680}, frame, area, {2, 30, 600, 539}},
      {"both, the preview's design size", {0, 38, 1000, 680}, frame, area, {1, 30, 798, 539}},
      {"fits but runs past the right edge: moved in", {500, 40, 400, 300}, frame, area, {399, 40, 400, 300}},
      {"above the area: moved down under it", {10, -20, 400, 300}, frame, area, {10, 30, 400, 300}},
      {"frame unknown", {0, 0, 1020, 600}, QMargins(), area, {0, 0, 800, 570}},
      {"an area off the origin", {0, 0, 1020, 600}, QMargins(), QRect(800, 0, 1024, 740), {800, 0, 1020, 600}},
      {"no area: unchanged", {0, 0, 1020, 600}, frame, QRect(), {0, 0, 1020, 600}},
  };
  for (const TCase& c : cases) EXPECT_EQ(hsp::WindowOnArea(c.client, c.frame, c.area), c.to) << c.what;
}

// The drop-down of a box stays on the screen's available area wherever the
// box stands: under the box where there is room, above it where there is
// none below, moved in from the right edge, and cut to the area's height
// when it is taller than the screen. A table of (where the box stands from
// the area's bottom-right, the window's size) → where the window opens.
TEST(CaptionedControls, PopupBoxWindowStaysOnTheScreen) {
  EnsureGuiApp();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  struct TCase {
    const char* name;
    int fromBottom;  // the box's bottom this far above the area's bottom
    int fromRight;   // the box's left edge this far left of the area's right edge
    QSize size;
    const char* where;  // "under", "above" or "cut"
  } cases[] = {
      {"room below", 300, 400, {160, 120}, "under"},
      {"no room below", 20, 400, {160, 240}, "above"},
      {"at the right edge", 300, 60, {160, 120}, "under"},
      {"taller than the screen", 20, 400, {160, 5000}, "cut"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.resize(200, 60);
    auto* box = new CapPopupBox(&w);
    box->setGeometry(10, 20, 160, 27);
    w.move(area.right() + 1 - c.fromRight - 10, area.bottom() + 1 - c.fromBottom - 47);
    QListWidget list;
    list.resize(c.size);
    box->SetPopupWindow(&list);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect owner(box->mapToGlobal(QPoint(0, 0)), box->size());
    box->ShowPopup();
    ASSERT_TRUE(box->IsPopupOpen());
    const QRect got = list.frameGeometry();
    EXPECT_TRUE(area.contains(got)) << got.x() << "," << got.y() << " " << got.width() << "x" << got.height();
    const std::string where = c.where;
    if (where == "under") EXPECT_EQ(got.top(), owner.bottom() + 1);
    if (where == "above") EXPECT_EQ(got.bottom(), owner.top() - 1);
    if (where == "cut") EXPECT_EQ(got.height(), area.height());
    box->ClosePopup();
  }
}

// In a dialog the drop-down stays within the dialog's height where the
// dialog has room for it (the user form's 可操作仓库 near its bottom): above
// the box when there is no room below inside the window, cut to the larger
// room when it fits neither way; a window too small for a few lines leaves
// it to the screen. A table of (box's top in a window 300 high, the list's
// height) → where it opens.
TEST(CaptionedControls, PopupBoxWindowStaysWithinItsDialog) {
  EnsureGuiApp();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  struct TCase {
    const char* name;
    int boxTop;
    int height;
    const char* where;  // "under", "above", "cut above"
  } cases[] = {
      {"room below in the window", 40, 200, "under"},
      {"near the window's bottom", 240, 200, "above"},
      {"taller than either room", 150, 260, "cut above"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.resize(400, 300);
    w.move(area.left() + 20, area.top() + std::max(0, (area.height() - 300) / 2));
    auto* box = new CapPopupBox(&w);
    box->setGeometry(20, c.boxTop, 160, 27);
    QListWidget list;
    list.resize(160, c.height);
    box->SetPopupWindow(&list);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect owner(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect window = w.geometry();
    box->ShowPopup();
    ASSERT_TRUE(box->IsPopupOpen());
    const QRect got = list.frameGeometry();
    EXPECT_TRUE(area.contains(got));
    EXPECT_GE(got.top(), window.top()) << geo::Text(got) << " in " << geo::Text(window);
    EXPECT_LE(got.bottom(), window.bottom()) << geo::Text(got) << " in " << geo::Text(window);
    const std::string where = c.where;
    if (where == "under") EXPECT_EQ(got.top(), owner.bottom() + 1);
    if (where != "under") EXPECT_EQ(got.bottom(), owner.top() - 1);
    if (where == "cut above") EXPECT_EQ(got.height(), owner.top() - window.top());
    box->ClosePopup();
  }
}

TEST(CaptionedControls, PopupBoxOpensItsWindowUnderItself) {
  EnsureGuiApp();
  QWidget w;
  w.resize(300, 200);
  auto* box = new CapPopupBox(&w);
  box->setGeometry(20, 30, 160, 27);
  QListWidget list;
  list.resize(160, 120);
  box->SetPopupWindow(&list);
  w.show();
  EXPECT_TRUE(list.windowFlags() & Qt::Popup);
  EXPECT_FALSE(box->IsPopupOpen());
  QTest::mouseClick(box->Button(), Qt::LeftButton);
  EXPECT_TRUE(box->IsPopupOpen());
  EXPECT_TRUE(DropsUnder(&list, box));
  box->ClosePopup();
  EXPECT_FALSE(box->IsPopupOpen());
  // by keys as by the button: F4 opens it, Alt+Down again closes it
  QTest::keyClick(box, Qt::Key_F4);
  EXPECT_TRUE(box->IsPopupOpen());
  EXPECT_TRUE(DropsUnder(&list, box));
  QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
  EXPECT_FALSE(box->IsPopupOpen());
  CapPopupBox none;
  none.ShowPopup();  // no window: nothing
  EXPECT_FALSE(none.IsPopupOpen());
}
