// The type-ahead list over the commodity and partner reads of a real
// database copy: where and how wide it opens, Up and Down typed in the field
// moving the list's selection, Enter handing back the row, the field's own
// keys afterwards, a grid as the owner, the third column, answers that are
// not arrays, and no list for a text that matches nothing.
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/uSQLMerge.h"
#include "masterdata/MasterFixture.h"
#include "platform/CaptionedControls.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uSelectDataTip.h"

namespace {

// A window holding a combo edit (the header field) and a grid.
class SelectDataTipTest : public fx::MasterFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    fx::MasterFixture::SetUp();
    host = std::make_unique<QWidget>();
    QWidget& win = *host;
    win.resize(700, 400);
    edit = new hsp::CapComboEdit(&win);
    edit->setObjectName("edt_Cust");
    edit->setGeometry(60, 20, 200, 28);
    grid = new QTableWidget(6, 4, &win);
    grid->setObjectName("ASG_Data");
    grid->setGeometry(20, 80, 600, 260);
    grid->setCurrentCell(1, 2);
    win.show();
  }
  void TearDown() override {
    CloseSelectDataTip();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // The texts of column 0 of the list.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < Tip()->lv_Data->topLevelItemCount(); ++i)
      names.push_back(Tip()->lv_Data->topLevelItem(i)->text(0).toStdString());
    return names;
  }
  static TFSelectDataTip* Tip() { return FSelectDataTip(); }
  static int SelIdx() {
    QTreeWidgetItem* cur = Tip()->lv_Data->currentItem();
    return cur && cur->isSelected() ? Tip()->lv_Data->indexOfTopLevelItem(cur) : -1;
  }

  std::unique_ptr<QWidget> host;
  hsp::CapComboEdit* edit;
  QTableWidget* grid;
};

}  // namespace

TEST_F(SelectDataTipTest, WidthAndPlaceByOwner) {
  auto* wide = new hsp::CapComboEdit(host.get());
  wide->setGeometry(60, 50, 400, 28);
  struct Case {
    QWidget* owner;
    int width;
  } cases[] = {{edit, 350}, {wide, 400}, {grid, 355}};
  for (const Case& c : cases) {
    QRect r = TFSelectDataTip::PlaceFor(c.owner);
    EXPECT_EQ(r.width(), c.width) << c.owner->objectName().toStdString();
    EXPECT_EQ(r.height(), 480);
  }
  EXPECT_EQ(TFSelectDataTip::PlaceFor(edit).topLeft(), edit->mapToGlobal(QPoint(0, edit->height() + 2)));
  QRect cell = grid->visualRect(grid->currentIndex());
  EXPECT_EQ(TFSelectDataTip::PlaceFor(grid).topLeft(),
            grid->viewport()->mapToGlobal(QPoint(cell.left(), cell.top() + cell.height() + 2)))
      << "under the current cell";

  ShowSelectDataTip(edit, ditCust, "", false, nullptr);
  ASSERT_TRUE(Tip()->isVisible());
  EXPECT_EQ(Tip()->pos(), TFSelectDataTip::PlaceFor(edit).topLeft());
  EXPECT_EQ(Tip()->width(), TFSelectDataTip::PlaceFor(edit).width());
  EXPECT_EQ(Tip()->height(), Tip()->FitHeight()) << "as high as its rows";
  EXPECT_TRUE(DropsUnder(Tip(), edit, 2)) << "under the field, clear of it";
  EXPECT_TRUE(Inside(geo::OnScreen(Tip()), Tip()->screen()->geometry())) << "on the screen";
  ShowSelectDataTip(nullptr, ditCust, "", false, nullptr);
  EXPECT_FALSE(Tip()->isVisible()) << "no owner: closed";
}

TEST_F(SelectDataTipTest, KeysOfTheFieldMoveAndTakeThenAreItsOwnAgain) {
  std::vector<ISuperObject> taken;
  auto typed = [&] { ShowSelectDataTip(edit, ditCmmdt, "", false, [&](ISuperObject row) { taken.push_back(row); }); };
  QObject::connect(edit, &QLineEdit::textEdited, typed);
  edit->setFocus();

  // typing keeps one list open at one place and narrows it
  TypeText(edit, QStringLiteral("杯"));
  ASSERT_TRUE(Tip()->isVisible());
  const QPoint at = Tip()->pos();
  EXPECT_EQ(Names().size(), 2u) << "水杯 and 手机杯架 (serial numbers allowed)";
  TypeText(edit, QStringLiteral("架"));
  EXPECT_EQ(Tip()->pos(), at);
  EXPECT_EQ(Names().size(), 1u);
  edit->setText(QStringLiteral("杯"));
  typed();
  EXPECT_EQ(SelIdx(), 0) << "the first row selected";

  struct Step {
    Qt::Key key;
    int sel;
  } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}};
  for (const Step& s : steps) {
    QTest::keyClick(edit, s.key);
    EXPECT_EQ(SelIdx(), s.sel);
  }
  EXPECT_EQ(edit->text(), QStringLiteral("杯")) << "the field's text stays";

  int entered = 0;
  QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++entered; });
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(entered, 0) << "Enter was the list's";
  ASSERT_EQ(taken.size(), 1u);
  const ISuperObject row = taken[0];
  const ISuperObject shown = Tip()->Data().At(1);
  EXPECT_EQ(row.S("ID"), shown.S("c_ID"));
  EXPECT_FALSE(row.S("ID").empty());
  EXPECT_EQ(row.S("Name"), shown.S("c_Name"));
  EXPECT_EQ(row.S("Col_1"), shown.S("c_Name"));
  EXPECT_EQ(row.S("Value"), shown.S("c_Units"));
  EXPECT_EQ(row.S("Col_2"), shown.S("c_Units"));
  EXPECT_EQ(row.S("Col_3"), "");
  EXPECT_EQ(row.S("ObjName"), "edt_Cust");
  EXPECT_FALSE(Tip()->isVisible());

  // closed: Enter and the arrows are the field's own again
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(entered, 1);
  edit->setCursorPosition(0);
  QTest::keyClick(edit, Qt::Key_End);
  EXPECT_EQ(edit->cursorPosition(), edit->text().size());

  // a double click in the list takes a row too
  typed();
  QTreeWidgetItem* first = Tip()->lv_Data->topLevelItem(0);
  QRect r = Tip()->lv_Data->visualItemRect(first);
  QTest::mouseClick(Tip()->lv_Data->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(Tip()->lv_Data->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[1].S("ID"), Tip()->Data().At(0).S("c_ID"));
  EXPECT_FALSE(Tip()->isVisible());

  // without serial-number commodities only the cup is offered
  ShowSelectDataTip(edit, ditCmmdtNotIMEI, "", false, nullptr);
  EXPECT_EQ(Names().size(), 1u);
  EXPECT_EQ(Tip()->Data().At(0).S("c_ID"), fx::CUP);
}

TEST_F(SelectDataTipTest, AGridOwnerAndTheThirdColumn) {
  fx::Put(diCust, {{"cn_ID", fx::S("A5000000000000000000000000000005")},
                   {"cn_Code", fx::S("K005")},
                   {"cn_Name", fx::S("张五")},
                   {"cn_IsCust", fx::I(1)},
                   {"cn_InvInfo", fx::S("税号 9133")}});
  ISuperObject got;
  for (bool col3 : {false, true}) {
    got = nullptr;
    grid->setCurrentCell(1, 2);
    ShowSelectDataTip(grid, ditCust, "张五", col3, [&](ISuperObject row) { got = row; });
    ASSERT_EQ(Names().size(), 1u);
    EXPECT_EQ(Tip()->width(), 355);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 1) << "the list took Down";
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(got.IsObject());
    EXPECT_EQ(got.S("ID"), "A5000000000000000000000000000005");
    EXPECT_EQ(got.S("Value"), "K005");
    EXPECT_EQ(got.S("ObjName"), "ASG_Data");
    EXPECT_EQ(got.S("Col_3"), col3 ? "税号 9133" : "") << col3;
    EXPECT_FALSE(Tip()->isVisible());
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 2) << "closed: the grid moves again";
  }

  // moving to another owner moves the hook: the grid keeps its keys
  grid->setCurrentCell(1, 2);
  ShowSelectDataTip(grid, ditCust, "张", false, nullptr);
  ShowSelectDataTip(edit, ditCust, "", false, nullptr);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->currentRow(), 2);
}

TEST_F(SelectDataTipTest, RequestsAndAnswersThatAreNoArrays) {
  std::string request, answer;
  DataPostEx.SetLocalRunner([&](const std::string& req, std::string& ans) {
    request = req;
    ans = answer;
  });
  answer = TSqlMerge::RtnData(1, "", ISuperObject::Parse(R"([{"cn_ID":"X1","cn_Name":"甲","cn_Code":"K1"},null])"));
  struct Case {
    QWidget* owner;
    TDataItemType kind;
    const char* path;
    const char* data;
  } cases[] = {
      {edit, ditCmmdt, "CmmdtDBRead", R"({"Text":"水","IsIMEI":true})"},
      {edit, ditCmmdtNotIMEI, "CmmdtDBRead", R"({"Text":"水","IsIMEI":false})"},
      {edit, ditSuppAndUser, "CustDBRead", R"({"Text":"水","TypeID":6})"},
      {grid, ditAll, "CustDBRead", R"({"Text":"格","TypeID":0})"},  // a grid searches the value handed in
  };
  edit->setText(QStringLiteral("水"));
  for (const Case& c : cases) {
    ShowSelectDataTip(c.owner, c.kind, "格", false, nullptr);
    ISuperObject req = ISuperObject::Parse(request);
    EXPECT_EQ(req.S("Path"), c.path);
    EXPECT_EQ(req.S("Fun"), "ExTipData");
    EXPECT_EQ(req.O("Data").AsJSon(), c.data) << c.path;
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"甲"}) << "a null row is passed over";

  // a plain edit searches nothing, and does not lend its keys
  QLineEdit plain(host.get());
  plain.setText(QStringLiteral("水"));
  ShowSelectDataTip(&plain, ditCust, "格", false, nullptr);
  EXPECT_EQ(ISuperObject::Parse(request).O("Data").S("Text"), "");

  // answers that are not arrays list nothing: the list shown closes, and
  // Enter is the field's own (no row handed back)
  const std::string good = answer;
  ISuperObject got;
  int entered = 0;
  QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++entered; });
  for (std::string bad : {TSqlMerge::RtnData(1, "", ISuperObject::Parse(R"({"Result":false,"ResultMess":"坏"})")),
                          TSqlMerge::RtnData(1, "", ISuperObject::String("文本")), TSqlMerge::RtnData(-1, "坏了", nullptr),
                          std::string("not json")}) {
    answer = good;
    ShowSelectDataTip(edit, ditCust, "", false, nullptr);
    ASSERT_TRUE(Tip()->isVisible());
    answer = bad;
    got = nullptr;
    entered = 0;
    ShowSelectDataTip(edit, ditCust, "", false, [&](ISuperObject row) { got = row; });
    EXPECT_FALSE(Tip()->isVisible()) << bad;
    EXPECT_TRUE(Names().empty()) << bad;
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(got.IsNil()) << bad;
    EXPECT_EQ(entered, 1) << bad;
  }
}

// A text that matches nothing shows no list: under a header field of either
// kind and under a grid's cell, a list already shown closes and the field's
// keys are its own (Enter in the field, Down in the grid); a text that
// matches again brings the list back at its place.
TEST_F(SelectDataTipTest, ATextThatMatchesNothingShowsNoList) {
  int entered = 0;
  QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++entered; });
  struct TCase {
    QWidget* owner;
    TDataItemType kind;
    const char* matches;
    const char* none;
  } cases[] = {
      {edit, ditCmmdt, "杯", "杯子没有"},
      {edit, ditCust, "", "没有这个客户"},
      {grid, ditCmmdt, "杯", "杯子没有"},
      {grid, ditSuppAndUser, "", "没有这个人"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.owner->objectName().toStdString() + " " + c.none);
    grid->setCurrentCell(1, 2);
    auto show = [&](const char* text) {
      edit->setText(QString::fromUtf8(text));
      ShowSelectDataTip(c.owner, c.kind, text, false, [](ISuperObject) { ADD_FAILURE() << "a row taken"; });
    };
    show(c.matches);
    ASSERT_TRUE(Tip()->isVisible());
    ASSERT_FALSE(Names().empty());
    const QRect at = Tip()->geometry();
    show(c.none);
    EXPECT_FALSE(Tip()->isVisible()) << "no empty box";
    entered = 0;
    if (c.owner == edit) {
      QTest::keyClick(edit, Qt::Key_Return);
      EXPECT_EQ(entered, 1) << "Enter is the field's";
    } else {
      QTest::keyClick(grid, Qt::Key_Down);
      EXPECT_EQ(grid->currentRow(), 2) << "Down is the grid's";
      grid->setCurrentCell(1, 2);
    }
    show(c.matches);
    EXPECT_TRUE(Tip()->isVisible()) << "matching again";
    EXPECT_EQ(Tip()->geometry(), at);
    CloseSelectDataTip();
  }
}

// The list is as high as its rows and leaves with what it was opened from:
// Esc in the field, the cell editor closing, the page hidden, the owner gone.
TEST_F(SelectDataTipTest, TheListFitsItsRowsAndClosesWithItsFieldEditorAndPage) {
  ShowSelectDataTip(edit, ditCmmdt, "", false, nullptr);
  edit->setText(QStringLiteral("杯"));
  ShowSelectDataTip(edit, ditCmmdt, "", false, nullptr);
  ASSERT_EQ(Names().size(), 2u);
  const int two = Tip()->height();
  edit->setText(QStringLiteral("杯架"));
  ShowSelectDataTip(edit, ditCmmdt, "", false, nullptr);
  ASSERT_EQ(Names().size(), 1u);
  const int rowH = Tip()->lv_Data->visualItemRect(Tip()->lv_Data->topLevelItem(0)).height();
  EXPECT_EQ(Tip()->height(), two - rowH) << "one row fewer, one row lower";
  EXPECT_LT(Tip()->height(), 2 * rowH + 10) << "one row high, not 480";
  EXPECT_GE(Tip()->lv_Data->viewport()->height(), rowH) << "the row is whole";
  edit->setText(QStringLiteral("没有的东西"));
  ShowSelectDataTip(edit, ditCmmdt, "", false, nullptr);
  EXPECT_TRUE(Names().empty());
  EXPECT_FALSE(Tip()->isVisible()) << "an empty list is no white box";
  edit->setText(QStringLiteral("杯"));

  struct TCase {
    const char* what;
    std::function<void()> open, leave;
  };
  QLineEdit* cellEditor = nullptr;
  std::unique_ptr<QWidget> page;
  grid->setItem(1, 2, new QTableWidgetItem(QStringLiteral("杯")));
  // the list opened from the grid's cell editor, which has the focus
  auto fromCell = [&] {
    grid->setCurrentCell(1, 2);
    grid->editItem(grid->item(1, 2));
    cellEditor = grid->findChild<QLineEdit*>();
    ASSERT_NE(cellEditor, nullptr);
    host->activateWindow();
    cellEditor->setFocus();
    QCoreApplication::processEvents();
    ShowSelectDataTip(grid, ditCmmdt, "杯", false, nullptr);
  };
  const TCase cases[] = {
      {"Esc typed in the field", [&] { ShowSelectDataTip(edit, ditCmmdt, "", false, nullptr); },
       [&] { QTest::keyClick(edit, Qt::Key_Escape); }},
      {"Esc typed in a grid's cell editor", fromCell, [&] { QTest::keyClick(cellEditor, Qt::Key_Escape); }},
      {"the cell editor closed (another cell made current)", fromCell, [&] { grid->setCurrentCell(3, 1); }},
      {"the page hidden (another tab)", [&] { ShowSelectDataTip(edit, ditCmmdt, "", false, nullptr); },
       [&] { host->hide(); }},
      {"the owner gone with its page",
       [&] {
         page = std::make_unique<QWidget>();
         auto* field = new hsp::CapComboEdit(page.get());
         page->show();
         ShowSelectDataTip(field, ditCmmdt, "", false, nullptr);
       },
       [&] { page.reset(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    host->show();
    c.open();
    ASSERT_TRUE(Tip()->isVisible());
    c.leave();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Tip()->isVisible());
  }
}
