// The drop-down list and the check list as the drop-downs of a pop-up box:
// what they select and mark from the owner's text, the owner's keys while
// they are open (and not after), choosing, deleting, the comma list written
// back, clearing.
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <set>

#include "platform/CaptionedControls.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"
#include "ui/uPopupCheckList.h"
#include "ui/uPopupList.h"

using hsp::CapPopupBox;

namespace {

// A pop-up box on a window of its own, with the drop-down as its window.
struct TOwnerBox {
  QWidget win;
  CapPopupBox* box;
  explicit TOwnerBox(QWidget* dropDown, const QString& text = {}) {
    EnsureGuiApp();
    win.resize(400, 120);
    box = new CapPopupBox(&win);
    box->setObjectName("pb_Type");
    box->setGeometry(40, 20, 240, 28);
    box->setText(text);
    box->SetPopupWindow(dropDown);
    win.show();
    QApplication::setActiveWindow(&win);
  }
  ~TOwnerBox() { box->ClosePopup(); }
};

ISuperObject Rows(std::initializer_list<const char*> names) {
  ISuperObject rows = ISuperObject::Array();
  for (const char* n : names) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("Name", n);
    rows.Add(r);
  }
  return rows;
}

std::set<std::string> Checked(QTreeWidget* lv) {
  std::set<std::string> on;
  for (int i = 0; i < lv->topLevelItemCount(); ++i)
    if (lv->topLevelItem(i)->checkState(0) == Qt::Checked) on.insert(lv->topLevelItem(i)->text(0).toStdString());
  return on;
}

std::string CurrentText(QTreeWidget* lv) {
  QTreeWidgetItem* sel = SelectedItem(lv);
  return sel ? sel->text(0).toStdString() : std::string("<none>");
}

}  // namespace

TEST(InCommaList, ComparesWholeItems) {
  struct Case {
    const char* item;
    const char* list;
    bool in;
  } cases[] = {
      {"1", "10,2", false}, {"10", "1,10", true},  {"红", "红色,蓝", false}, {"蓝", "红色,蓝", true},
      {"", "", false},      {"a", "", false},      {"", "a,,b", true},      {"a b", "a b,c", true},
  };
  for (const Case& c : cases) EXPECT_EQ(InCommaList(c.item, c.list), c.in) << c.item << " in " << c.list;
}

TEST(TFPopupList, SelectsTheOwnersRowAndMarksTheOthersForDeleting) {
  EnsureGuiApp();
  TFPopupList* list = CreatePopupList();
  ASSERT_EQ(FPopupList(), list);
  EXPECT_EQ(CreatePopupList(), list) << "one shared instance";
  TOwnerBox owner(list, "乙类");
  list->SetOwnerControl(owner.box);
  ISuperObject rows = Rows({"甲类", "乙类", "丙类"});
  std::vector<std::string> deleted;
  list->SetData(rows, "Name", [&](ISuperObject row) { deleted.push_back(row.S("Name")); });

  EXPECT_EQ(CurrentText(list->lvMain), "乙类");
  ASSERT_EQ(list->lvMain->topLevelItemCount(), 3);
  for (int i = 0; i < 3; ++i) {
    QTreeWidgetItem* it = list->lvMain->topLevelItem(i);
    EXPECT_EQ(it->text(1), it->text(0) == QStringLiteral("乙类") ? QString() : QStringLiteral("x")) << i;
  }
  EXPECT_FALSE(rows.At(0).Has("Caption")) << "the caller's rows are copied";
  EXPECT_EQ(list->Data().At(2).S("Caption"), "丙类");

  // the "x" of a row closes the drop-down and hands the row over
  owner.box->ShowPopup();
  ASSERT_TRUE(owner.box->IsPopupOpen());
  EXPECT_EQ(list->width(), owner.box->width()) << "as wide as its owner";
  QRect x = list->lvMain->visualItemRect(list->lvMain->topLevelItem(0));
  QTest::mouseClick(list->lvMain->viewport(), Qt::LeftButton, {}, QPoint(x.right() - 5, x.center().y()));
  EXPECT_EQ(deleted, std::vector<std::string>{"甲类"});
  EXPECT_FALSE(owner.box->IsPopupOpen());
  EXPECT_EQ(owner.box->text(), QStringLiteral("乙类")) << "deleting chooses nothing";

  // without a callback nothing is marked
  list->SetData(rows, "Name");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list->lvMain->topLevelItem(i)->text(1).isEmpty());
  // not an array: an empty list
  list->SetData(ISuperObject::Parse(R"({"Name":"甲类"})"), "Name");
  EXPECT_EQ(list->lvMain->topLevelItemCount(), 0);
}

TEST(TFPopupList, OwnerKeysMoveAndChooseOnlyWhileOpen) {
  EnsureGuiApp();
  TFPopupList* list = CreatePopupList();
  TOwnerBox owner(list, "");
  list->SetOwnerControl(owner.box);
  list->SetData(Rows({"甲类", "乙类", "丙类"}), "Name");
  EXPECT_EQ(CurrentText(list->lvMain), "<none>");

  // closed: the owner's keys are its own
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  EXPECT_FALSE(list->OwnerKeyDown(&down));

  owner.box->ShowPopup();
  QTest::keyClick(owner.box, Qt::Key_Up);
  EXPECT_EQ(CurrentText(list->lvMain), "甲类") << "Up without a selection takes the first";
  struct Step {
    Qt::Key key;
    const char* now;
  } steps[] = {{Qt::Key_Up, "甲类"}, {Qt::Key_Down, "乙类"}, {Qt::Key_Down, "丙类"}, {Qt::Key_Down, "丙类"}};
  for (const Step& s : steps) {
    QTest::keyClick(owner.box, s.key);
    EXPECT_EQ(CurrentText(list->lvMain), s.now);
  }
  // keys typed in the list itself work the same
  QTest::keyClick(list->lvMain, Qt::Key_Up);
  EXPECT_EQ(CurrentText(list->lvMain), "乙类");
  QTest::keyClick(owner.box, Qt::Key_Return);
  EXPECT_EQ(owner.box->text(), QStringLiteral("乙类"));
  EXPECT_FALSE(owner.box->IsPopupOpen());

  // after closing the owner's keys reach it again: Enter is its own
  int entered = 0;
  QObject::connect(owner.box, &QLineEdit::returnPressed, [&] { ++entered; });
  QTest::keyClick(owner.box, Qt::Key_Return);
  EXPECT_EQ(entered, 1);

  // a click on a row chooses it
  owner.box->ShowPopup();
  QRect r = list->lvMain->visualItemRect(list->lvMain->topLevelItem(2));
  QTest::mouseClick(list->lvMain->viewport(), Qt::LeftButton, {}, QPoint(20, r.center().y()));
  EXPECT_EQ(owner.box->text(), QStringLiteral("丙类"));
  EXPECT_FALSE(owner.box->IsPopupOpen());
}

TEST(TFPopupCheckList, ChecksExactlyTheOwnersItems) {
  EnsureGuiApp();
  TFPopupCheckList* cl = CreatePopupCheckList();
  ASSERT_EQ(FPopupCheckList(), cl);
  struct Case {
    const char* owner;
    std::set<std::string> checked;
  } cases[] = {
      {"红,蓝", {"红", "蓝"}},     // not 红色 nor 深蓝, which merely contain them
      {"红色", {"红色"}},          // not 红, which it contains
      {"深蓝,绿,红", {"深蓝", "红"}},  // an item not in the list is passed over
      {"", {}},
      {"红 ,蓝", {"蓝"}},          // items are compared as they stand
  };
  for (const Case& c : cases) {
    TOwnerBox owner(cl, QString::fromUtf8(c.owner));
    cl->SetOwnerControl(owner.box);
    ISuperObject rows = ISuperObject::Parse(
        R"([{"ID":"1","Text":"红"},{"ID":"2","Text":"红色"},{"ID":"3","Text":"蓝"},{"ID":"4","Text":"深蓝"}])");
    cl->SetData(rows);
    EXPECT_EQ(Checked(cl->lv_Data), c.checked) << c.owner;
    EXPECT_TRUE(cl->NewBitBtn()->isHidden());
  }
}

TEST(TFPopupCheckList, ChangesWriteTheCommaListAndTheRowsSel) {
  EnsureGuiApp();
  TFPopupCheckList* cl = CreatePopupCheckList();
  TOwnerBox owner(cl, "蓝");
  cl->SetOwnerControl(owner.box);
  ISuperObject rows = ISuperObject::Parse(
      R"([{"ID":"1","Text":"蓝"},{"ID":"2","Text":"白"},{"ID":"3","Text":"红"}])");
  cl->SetData(rows);
  owner.box->ShowPopup();
  ASSERT_TRUE(owner.box->IsPopupOpen());

  // the list is sorted by text; Space toggles the selected item
  QStringList order;
  for (int i = 0; i < 3; ++i) order << cl->lv_Data->topLevelItem(i)->text(0);
  QStringList sorted = order;
  sorted.sort();
  EXPECT_EQ(order, sorted);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  EXPECT_TRUE(cl->OwnerKeyDown(&space)) << "swallowed also without a selection";
  EXPECT_EQ(owner.box->text(), QStringLiteral("蓝"));
  QTest::keyClick(owner.box, Qt::Key_Down);
  const QString first = SelectedItem(cl->lv_Data)->text(0);
  QTest::keyClick(owner.box, Qt::Key_Space);
  std::vector<QString> want;  // list order of the checked captions
  for (const QString& t : order)
    if (t == first || t == QStringLiteral("蓝")) want.push_back(t);
  QString joined;
  for (const QString& t : want) joined += (joined.isEmpty() ? "" : ",") + t;
  EXPECT_EQ(owner.box->text(), joined);
  for (const ISuperObject& r : rows)
    EXPECT_EQ(r.B("Sel"), r.S("Text") == "蓝" || QString::fromStdString(r.S("Text")) == first) << r.S("Text");

  // a double click toggles, Enter writes and closes
  QRect rc = cl->lv_Data->visualItemRect(SelectedItem(cl->lv_Data));
  const QPoint at(60, rc.center().y());
  QTest::mouseClick(cl->lv_Data->viewport(), Qt::LeftButton, {}, at);  // a double click starts with a click
  QTest::mouseDClick(cl->lv_Data->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(owner.box->text(), QStringLiteral("蓝"));
  QTest::keyClick(owner.box, Qt::Key_Return);
  EXPECT_FALSE(owner.box->IsPopupOpen());
  EXPECT_EQ(owner.box->text(), QStringLiteral("蓝"));

  // 清除: nothing checked, the owner emptied, closed
  owner.box->ShowPopup();
  QTest::mouseClick(cl->SBtn_Clear, Qt::LeftButton);
  EXPECT_TRUE(Checked(cl->lv_Data).empty());
  EXPECT_TRUE(owner.box->text().isEmpty());
  EXPECT_FALSE(owner.box->IsPopupOpen());
  for (const ISuperObject& r : rows) EXPECT_FALSE(r.B("Sel"));
}

TEST(TFPopupCheckList, ListsFromTextsAndTheNewButton) {
  EnsureGuiApp();
  TFPopupCheckList* cl = CreatePopupCheckList();
  TOwnerBox owner(cl, "现金,支票");
  cl->SetOwnerControl(owner.box);

  cl->SetData(std::string("现金,转账,支票"), "新增结算方式");
  EXPECT_EQ(Checked(cl->lv_Data), (std::set<std::string>{"现金", "支票"}));
  EXPECT_EQ(cl->Data().AsJSon(), R"([{"ID":"0","Text":"现金"},{"ID":"1","Text":"转账"},{"ID":"2","Text":"支票"}])");
  EXPECT_FALSE(cl->NewBitBtn()->isHidden());
  EXPECT_EQ(cl->NewBitBtn()->text(), QStringLiteral("新增结算方式"));

  TStringList lines{"A=现金", "B=汇票", "支票"};
  cl->SetData(&lines, "");
  EXPECT_EQ(cl->Data().AsJSon(), R"([{"ID":"A","Text":"现金"},{"ID":"B","Text":"汇票"},{"ID":"支票","Text":"支票"}])");
  EXPECT_EQ(Checked(cl->lv_Data), (std::set<std::string>{"现金", "支票"}));
  EXPECT_TRUE(cl->NewBitBtn()->isHidden());

  cl->SetData(nullptr, "x");
  EXPECT_EQ(cl->lv_Data->topLevelItemCount(), 3) << "a null list does nothing";

  // 确定 writes the checks in list order
  owner.box->ShowPopup();
  for (int i = 0; i < cl->lv_Data->topLevelItemCount(); ++i) cl->lv_Data->topLevelItem(i)->setCheckState(0, Qt::Checked);
  QTest::mouseClick(cl->SBtn_Ok, Qt::LeftButton);
  EXPECT_FALSE(owner.box->IsPopupOpen());
  QStringList texts;
  for (int i = 0; i < 3; ++i) texts << cl->lv_Data->topLevelItem(i)->text(0);
  EXPECT_EQ(owner.box->text(), texts.join(','));

  // rows alternate their backgrounds
  EXPECT_EQ(cl->lv_Data->topLevelItem(0)->background(0).color(), TDm::BGColor(cltOdd));
  EXPECT_EQ(cl->lv_Data->topLevelItem(1)->background(0).color(), TDm::BGColor(cltEven));
}
