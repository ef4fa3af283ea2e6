// The Enter key of input panels over real widgets: the order row by row and
// left to right with nested panels, controls never visited or passed over,
// required inputs that keep the focus, the control after the last one; the
// Tab stops of a page in reading order.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CaptionedControls.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uPnlMoveFocus.h"

using namespace hsp;

namespace {

template <class W>
W* Put(QWidget* parent, const char* name, int left, int top, int tag = cTagOptional) {
  auto* w = new W(parent);
  w->setObjectName(name);
  w->setGeometry(left, top, 80, 24);
  SetCtrlTag(w, tag);
  return w;
}

std::vector<std::string> Names(const std::vector<QWidget*>& ws) {
  std::vector<std::string> out;
  for (QWidget* w : ws) out.push_back(w->objectName().toStdString());
  return out;
}

std::string Focused() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toStdString() : "";
}

// Presses Enter in the focused control; the name focused afterwards.
std::string Enter() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  return Focused();
}

// A form with two panels. The first: tops 40 and 44 make one row (visited
// left to right), 50 the next; a nested panel between; a check box, a radio
// button, a caption label and a control marked -99 are never visited, one
// marked -2 is passed over.
class EnterOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.resize(700, 400);
    top = new QFrame(&form);
    top->setObjectName("pnlTop");
    top->setGeometry(0, 0, 700, 200);
    Put<CapEdit>(top, "edtB", 300, 44);
    Put<CapEdit>(top, "edtA", 10, 40);
    Put<QCheckBox>(top, "chkX", 400, 40);
    Put<CapEdit>(top, "edtC", 10, 50);
    auto* nested = new QFrame(top);
    nested->setObjectName("pnlNested");
    nested->setGeometry(150, 80, 400, 100);
    Put<CapComboBox>(nested, "cbxN2", 200, 10)->addItems({"甲", "乙"});
    Put<CapEdit>(nested, "edtN1", 10, 10);
    Put<CapEdit>(top, "edtSkip", 500, 50, cTagPassOver);
    Put<CapEdit>(top, "edtOut", 600, 50, cTagNotInOrder);
    Put<QRadioButton>(top, "rdoY", 400, 90);
    auto* captioned = Put<CapEdit>(top, "edtD", 100, 150);
    captioned->SetCaption("数量");
    bottom = new QFrame(&form);
    bottom->setObjectName("pnlBottom");
    bottom->setGeometry(0, 200, 700, 200);
    Put<CapEdit>(bottom, "edtE", 10, 10);
    last = Put<QPushButton>(&form, "btnOK", 600, 370);
    mf.AddPanel(top);
    mf.AddPanel(bottom);
    form.show();
    QApplication::setActiveWindow(&form);
  }
  const bool app = EnsureGuiApp() != nullptr;  // before any widget
  QWidget form;
  QFrame* top = nullptr;
  QFrame* bottom = nullptr;
  QPushButton* last = nullptr;
  TPnlMF mf;
};

TEST_F(EnterOrderTest, EnterWalksTheOrder) {
  // the nested panel's controls come where the panel is met; the control of
  // the outer panel met after it goes after them
  EXPECT_EQ(Names(mf.ConList()), (std::vector<std::string>{"edtA", "edtB", "edtC", "edtN1", "cbxN2", "edtSkip",
                                                            "edtD", "edtE"}));
  mf.SetFocus();
  ASSERT_EQ(Focused(), "edtA");
  EXPECT_EQ(Enter(), "edtB");
  EXPECT_EQ(Enter(), "edtC");
  EXPECT_EQ(Enter(), "edtN1");
  auto* combo = form.findChild<QComboBox*>("cbxN2");
  Enter();
  EXPECT_EQ(form.focusWidget(), combo);
  EXPECT_TRUE(combo->view()->isVisible()) << "a combo box drops down on arrival";
  combo->hidePopup();
  EXPECT_EQ(Enter(), "edtD") << "the control marked -2 is passed over";
  EXPECT_EQ(Enter(), "edtE") << "the next panel follows";
  // after the last one: nothing, then the control named for it
  EXPECT_EQ(Enter(), "edtE");
  mf.SetLastNextCon(last);
  EXPECT_EQ(Enter(), "btnOK");

  // disabled and read-only controls are passed over too
  form.findChild<QLineEdit*>("edtB")->setEnabled(false);
  form.findChild<QLineEdit*>("edtC")->setReadOnly(true);
  form.findChild<QWidget*>("edtA")->setFocus();
  EXPECT_EQ(Enter(), "edtN1");
}

TEST_F(EnterOrderTest, RequiredInputsKeepTheFocus) {
  auto* a = form.findChild<CapEdit*>("edtA");
  a->SetCaption("客户");
  SetCtrlTag(a, cTagRequired);
  auto* d = form.findChild<CapEdit*>("edtD");
  SetCtrlTag(d, cTagRequired);
  a->setFocus();
  {
    TipLog log;
    EXPECT_EQ(Enter(), "edtA");
    EXPECT_TRUE(TCon::IsEditErr(a));
    EXPECT_EQ(log.tips, std::vector<std::string>{"客户 必填项！"});
  }
  a->setText("  ");
  EXPECT_EQ(Enter(), "edtA") << "blanks are no value";
  a->setText("张三");
  EXPECT_EQ(Enter(), "edtB");
  EXPECT_FALSE(TCon::IsEditErr(a)) << "a filled input loses its mark";

  d->setFocus();
  TipLog log;
  EXPECT_EQ(Enter(), "edtD");
  EXPECT_EQ(log.tips, std::vector<std::string>{"数量 必填项！"});
  // an optional input moves on empty
  SetCtrlTag(d, cTagOptional);
  EXPECT_EQ(Enter(), "edtE");
}

TEST(PnlMF, RequiredKindsAndTheirValues) {
  EnsureGuiApp();
  QFrame panel;
  panel.resize(600, 100);
  auto* date = Put<CapDateEdit>(&panel, "dte", 10, 10, cTagRequired);
  auto* money = Put<CapCurrencyEdit>(&panel, "cur", 100, 10, cTagRequired);
  auto* combo = Put<CapComboBoxEx>(&panel, "cbx", 200, 10, cTagRequired);
  auto* popup = Put<CapPopupBox>(&panel, "pop", 300, 10, cTagRequired);
  auto* next = Put<CapEdit>(&panel, "edtNext", 400, 10);
  combo->addItem("甲");
  TPnlMF mf;
  mf.AddPanel(&panel);
  struct Case {
    QWidget* w;
    std::function<void()> fill;
  } cases[] = {
      {date, [&] { date->SetDateText("2026-01-05"); }},
      {money, [&] { money->SetValue(0.01); }},
      {combo, [&] { combo->setCurrentIndex(0); }},
      {popup, [&] { popup->setText("甲,乙"); }},
  };
  combo->setCurrentIndex(-1);
  money->SetValue(0.000001);  // below the tolerance
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w->objectName().toStdString());
    int key = Qt::Key_Return;
    mf.KeyPress(c.w, key);
    EXPECT_EQ(key, 0) << "an empty required input uses the key up";
    EXPECT_TRUE(TCon::IsEditErr(c.w));
    c.fill();
    key = Qt::Key_Return;
    mf.KeyPress(c.w, key);
    EXPECT_FALSE(TCon::IsEditErr(c.w));
  }
  // other keys are not the panel's
  int key = Qt::Key_A;
  mf.KeyPress(next, key);
  EXPECT_EQ(key, Qt::Key_A);
}

}  // namespace

// Tab stops in reading order, whatever order the inputs were made in: two
// group boxes side by side are read row by row across both (tops within 5
// pixels make a row), a spin box is one stop with its edit, a label or a
// frame is none, and an input hidden now comes after the shown ones.
TEST(TabStops, InReadingOrderWhateverTheOrderTheyWereMadeIn) {
  EnsureGuiApp();
  QWidget page;
  page.resize(600, 300);
  auto* right = new QGroupBox(QStringLiteral("右"), &page);
  right->setGeometry(300, 10, 280, 200);
  auto* left = new QGroupBox(QStringLiteral("左"), &page);
  left->setGeometry(10, 10, 280, 200);
  auto input = [](QWidget* parent, const char* name, int x, int y) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, 100, 28);
    return e;
  };
  input(right, "r2", 20, 72);
  input(left, "l2", 20, 70);
  input(right, "r1", 20, 30);
  auto* spin = new QSpinBox(left);
  spin->setObjectName(QStringLiteral("l1b"));
  spin->setGeometry(150, 33, 100, 24);  // 3 pixels lower: the same row
  input(left, "l1a", 20, 30);
  new QLabel(QStringLiteral("说明"), &page);
  input(&page, "bottom", 20, 250);
  input(&page, "later", 20, 220)->hide();
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

  auto names = [](const std::vector<QWidget*>& ws) {
    std::vector<std::string> out;
    for (QWidget* w : ws) out.push_back(w->objectName().toStdString());
    return out;
  };
  const std::vector<QWidget*> order = TabStopsInReadingOrder(&page);
  EXPECT_EQ(names(order), (std::vector<std::string>{"l1a", "l1b", "r1", "l2", "r2", "bottom", "later"}));

  // the chain set from it is the one Tab walks
  SetTabChain(order);
  QApplication::setActiveWindow(&page);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  order.front()->setFocus();
  std::vector<QWidget*> walked{QApplication::focusWidget()};
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(names(walked), (std::vector<std::string>{"l1a", "l1b", "r1", "l2", "r2", "bottom"}));

  // a root not laid out yet, narrower than what it holds (a logon frame
  // before its dialog sized it put 忘记密码 after 登  录 below it), is read
  // by its inputs' places alone
  QWidget unsized;
  unsized.resize(100, 30);
  input(&unsized, "a2", 20, 60);
  input(&unsized, "b1", 250, 20);
  input(&unsized, "a1", 20, 20);
  EXPECT_EQ(names(TabStopsInReadingOrder(&unsized)), (std::vector<std::string>{"a1", "b1", "a2"}));
}
