// Today's documents under a list button: the go-to button alone without
// rows (answering {"Goto": "Goto"}), the list sized by its rows with a cap,
// a click handing back its row, and the owner reached through an interface
// of a headless layer.
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uSelectInv.h"

namespace {

ISuperObject Docs(int n) {
  ISuperObject rows = ISuperObject::Array();
  for (int i = 0; i < n; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("ID", "ID" + std::to_string(i));
    r.SetS("Code", "XS2026051400" + std::to_string(i));
    r.SetS("Cust", "三和商行");
    r.SetS("Guy", "张三");
    r.SetS("Date", "10:2" + std::to_string(i % 10));
    rows.Add(r);
  }
  return rows;
}

// A navigation button as a headless layer sees it, being a widget as well.
class TNavIface {
 public:
  virtual ~TNavIface() = default;
  virtual int Tag() const = 0;
};
class TNavButton : public QPushButton, public TNavIface {
 public:
  using QPushButton::QPushButton;
  int Tag() const override { return 0; }
};
class TNotAWidget : public TNavIface {
 public:
  int Tag() const override { return 1; }
};

// A shown page of zSize with a list button at zBtn; the button.
QPushButton* PageWithButton(QWidget& page, QSize zSize, QRect zBtn) {
  page.resize(zSize);
  auto* btn = new QPushButton(QStringLiteral("列表"), &page);
  btn->setGeometry(zBtn);
  page.show();
  return btn;
}

}  // namespace

TEST(ShowSelectInv, WithoutRowsOnlyTheGoToButton) {
  EnsureGuiApp();
  QWidget page;
  QPushButton* btn = PageWithButton(page, {600, 300}, {100, 200, 60, 28});

  std::vector<std::string> got;
  ShowSelectInv(btn, ISuperObject::Array(), [&](ISuperObject row) { got.push_back(row.AsJSon()); });
  TFSelectInv* w = FSelectInv();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->btn_GoTo->isHidden());
  EXPECT_TRUE(w->lv_Data->isHidden());
  EXPECT_EQ(w->height(), 60);
  EXPECT_TRUE(DropsUnder(w, btn)) << "under its owner";
  EXPECT_TRUE(Inside(w->btn_GoTo, w));
  QTest::mouseClick(w->btn_GoTo, Qt::LeftButton);
  EXPECT_EQ(got, std::vector<std::string>{R"({"Goto":"Goto"})"});
  EXPECT_FALSE(w->isVisible());

  // not an array counts as no rows
  ShowSelectInv(btn, ISuperObject::Parse(R"({"ID":"1"})"), nullptr);
  EXPECT_FALSE(w->btn_GoTo->isHidden());
  QTest::mouseClick(w->btn_GoTo, Qt::LeftButton) /* no callback: nothing to call */;
  EXPECT_FALSE(w->isVisible());
}

TEST(ShowSelectInv, RowsListedAndOneHandedBack) {
  EnsureGuiApp();
  QPushButton btn(QStringLiteral("列表"));
  btn.show();
  ISuperObject docs = Docs(3);
  ISuperObject got;
  ShowSelectInv(&btn, docs, [&](ISuperObject row) { got = row; });
  TFSelectInv* w = FSelectInv();
  EXPECT_TRUE(w->btn_GoTo->isHidden());
  ASSERT_EQ(w->lv_Data->topLevelItemCount(), 3);
  const int rowH = w->lv_Data->visualItemRect(w->lv_Data->topLevelItem(0)).height();
  EXPECT_GT(rowH, 10);
  EXPECT_EQ(w->height(), rowH * 3 + 5);
  EXPECT_EQ(w->lv_Data->topLevelItem(1)->text(0), QStringLiteral("XS20260514001"));
  EXPECT_EQ(w->lv_Data->topLevelItem(1)->text(2), QStringLiteral("张三"));
  // every row shows whole, none cut at the bottom
  EXPECT_LE(w->lv_Data->visualItemRect(w->lv_Data->topLevelItem(2)).bottom(), w->lv_Data->viewport()->height());

  QRect r = w->lv_Data->visualItemRect(w->lv_Data->topLevelItem(1));
  QTest::mouseClick(w->lv_Data->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_TRUE(got.IsObject());
  EXPECT_EQ(got.S("ID"), "ID1");
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(docs.At(1) == got) << "the window shows a copy of the rows";

  // many rows: at most 505 high
  ShowSelectInv(&btn, Docs(200), nullptr);
  EXPECT_EQ(w->height(), 505);
  w->close();
}

TEST(ShowSelectInv, OwnerThroughAnInterface) {
  EnsureGuiApp();
  QWidget page;
  auto* nav = new TNavButton(QStringLiteral("列表"), &page);
  nav->setGeometry(30, 40, 60, 28);
  page.show();
  std::string got;
  TNavIface* asIface = nav;
  ShowSelectInvOf<TNavIface>(asIface, ISuperObject::Array(), [&](const ISuperObject& row) { got = row.S("Goto"); });
  EXPECT_TRUE(DropsUnder(FSelectInv(), nav));
  QTest::mouseClick(FSelectInv()->btn_GoTo, Qt::LeftButton);
  EXPECT_EQ(got, "Goto");

  // an owner that is no widget still gets its drop-down (at the cursor)
  TNotAWidget plain;
  ShowSelectInvOf<TNavIface>(&plain, Docs(1), nullptr);
  EXPECT_TRUE(FSelectInv()->isVisible());
  FSelectInv()->close();
  // ... and under the button pressed while an anchor names it
  {
    TSelectInvAnchor under(nav);
    ShowSelectInvOf<TNavIface>(&plain, Docs(1), nullptr);
  }
  EXPECT_TRUE(DropsUnder(FSelectInv(), nav));
  EXPECT_EQ(TSelectInvAnchor::Current(), nullptr) << "the anchor ends with its scope";
  FSelectInv()->close();
}

// A list button near the bottom of the screen: the drop-down opens above it,
// and near the right edge it moves left; it never leaves the screen.
TEST(ShowSelectInv, StaysOnTheScreenNearItsEdges) {
  EnsureGuiApp();
  QWidget page;
  QPushButton* btn = PageWithButton(page, {400, 120}, {340, 80, 30, 28});
  const QRect area = page.screen()->availableGeometry();
  page.move(area.right() + 1 - page.width(), area.bottom() + 1 - page.height());
  QCoreApplication::processEvents();
  for (int rows : {0, 5}) {
    SCOPED_TRACE(rows);
    ShowSelectInv(btn, Docs(rows), nullptr);
    TFSelectInv* w = FSelectInv();
    const QRect popup(w->pos(), w->size());
    EXPECT_TRUE(area.contains(popup)) << geo::Text(popup) << " on " << geo::Text(area);
    EXPECT_LE(popup.bottom(), btn->mapToGlobal(QPoint(0, 0)).y()) << "above its button";
    w->close();
  }
}

// A pop-up opens under its owner, above it where the area has no room below,
// and is kept inside the area in every case.
TEST(ShowSelectInv, ItsPlaceStaysInsideTheScreenArea) {
  const QRect area(0, 0, 1024, 738);  // 1024 x 768 less a task bar
  const QSize size(516, 200);
  struct Case {
    const char* what;
    QRect owner;
    QPoint at;
  };
  const Case cases[] = {
      {"room below: under the owner", QRect(100, 200, 30, 28), QPoint(100, 228)},
      {"just fits below", QRect(100, 510, 30, 28), QPoint(100, 538)},
      {"near the bottom: above the owner", QRect(100, 700, 30, 28), QPoint(100, 500)},
      {"near the right edge: moved left", QRect(900, 200, 30, 28), QPoint(1024 - 516, 228)},
      {"bottom right corner", QRect(1000, 720, 30, 28), QPoint(1024 - 516, 520)},
      {"owner below the area: pulled up into it", QRect(100, 900, 30, 28), QPoint(100, 738 - 200)},
      {"left of the area: pushed right", QRect(-80, 100, 30, 28), QPoint(0, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QPoint at = SelectInvPos(c.owner, size, area);
    EXPECT_EQ(at, c.at);
    EXPECT_TRUE(area.contains(QRect(at, size))) << at.x() << "," << at.y();
  }
  // no room above or below: as high as it fits, top edge on the area
  EXPECT_EQ(SelectInvPos(QRect(10, 300, 30, 28), QSize(100, 800), area), QPoint(10, 0));
  // an area on a second screen to the right
  EXPECT_EQ(SelectInvPos(QRect(1900, 700, 30, 28), size, QRect(1024, 0, 1280, 800)), QPoint(1024 + 1280 - 516, 500));
}
