// The header lookup box offscreen on a real database copy: typing opens the
// suggestion list and Enter binds its row, the trailing button opens the
// picker, leaving with a text never picked, clearing a customer with a
// receivable, and the box on a query panel with its caption menu.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "masterdata/MasterFixture.h"
#include "masterdata/uCustP.h"
#include "masterdata/uCustTip.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uSelectDataTip.h"

namespace {

using fx::I;
using fx::S;

const std::string K5 = "A5000000000000000000000000000005";

class CustTipTest : public fx::MasterFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    MasterFixture::SetUp();
    fx::Put(diCust, {{"cn_ID", S(K5)}, {"cn_Code", S("K005")}, {"cn_Name", S("孙七")}, {"cn_Abbr", S("SQ")},
                     {"cn_IsCust", I(1)}, {"cn_PriceTp", I(3)}, {"cn_FcAR", fx::F(500)}});
    host = std::make_unique<QWidget>();
    host->resize(520, 120);
    box = new hsp::CapComboEdit(host.get());
    box->setObjectName("edt_Cust");
    box->setGeometry(80, 20, 220, 28);
    other = new QLineEdit(host.get());
    other->setGeometry(80, 70, 220, 28);
    host->show();
    QApplication::setActiveWindow(host.get());
  }
  void TearDown() override {
    CloseSelectDataTip();
    SetSelectCustHook(nullptr);
  }
  // The binding on the box for customers, the caller's returns recorded.
  std::unique_ptr<TCustTip> Bind() {
    return std::make_unique<TCustTip>(
        box, "客户", "ditCust", [this] { return mayAct; }, [this](ISuperObject row) { handed.push_back(row); },
        "输入客户名称", false);
  }
  // Types a text as the input method hands it over (QTest types ASCII only).
  static void Type(QLineEdit* w, const QString& text) {
    for (const QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &press);
    }
  }
  // Moves the focus from the box to the other field of the window (the
  // offscreen list may have taken the activation meanwhile).
  void Leave() {
    QApplication::processEvents();
    QApplication::setActiveWindow(host.get());
    QApplication::processEvents();
    box->setFocus();
    QApplication::processEvents();
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  std::unique_ptr<QWidget> host;
  hsp::CapComboEdit* box;
  QLineEdit* other;
  bool mayAct = true;
  std::vector<ISuperObject> handed;
};

TEST_F(CustTipTest, TypingBindsAndClearingLeavesNoBalanceOrRow) {
  auto tip = Bind();
  EXPECT_TRUE(handed.empty()) << "making the binding is no change the caller hears of";
  EXPECT_EQ(box->placeholderText(), "输入客户名称");
  EXPECT_EQ(box->Caption(), "客户");
  ASSERT_NE(tip->SelectAction(), nullptr);
  EXPECT_FALSE(box->ButtonVisible());

  box->setFocus();
  Type(box, "孙");
  TFSelectDataTip* list = FSelectDataTip();
  ASSERT_TRUE(list && list->isVisible());
  ASSERT_EQ(list->lv_Data->topLevelItemCount(), 1);
  GrabPng(host.get(), "mp", "CustTip_typing.png");
  GrabPng(list, "mp", "CustTip_list.png");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(tip->CustID(), K5);
  EXPECT_EQ(box->text(), "孙七");
  EXPECT_DOUBLE_EQ(tip->CustFcPR(), 500);
  EXPECT_EQ(tip->CustPriTp(), 3);
  ASSERT_FALSE(handed.empty());
  EXPECT_EQ(handed.back().S("ID"), K5);

  // the box emptied and left: nothing of 孙七 stays
  box->clear();
  Leave();
  EXPECT_EQ(tip->CustID(), "");
  EXPECT_DOUBLE_EQ(tip->CustFcPR(), 0);
  EXPECT_FALSE(tip->CustItem());
  EXPECT_EQ(handed.back().S("ID"), "");

  // while the form fills, typing opens nothing
  mayAct = false;
  box->setFocus();
  Type(box, "张");
  EXPECT_FALSE(list->isVisible());
}

TEST_F(CustTipTest, LeavingWithATypedTextShowsTheBoundPartner) {
  auto tip = Bind();
  tip->Init(fx::K1);
  EXPECT_EQ(box->text(), "张三-三和商行");
  // typed over, never picked, then left: the box shows who is bound
  box->setFocus();
  box->selectAll();
  Type(box, "李四");
  ASSERT_TRUE(FSelectDataTip()->isVisible());
  Leave();
  EXPECT_FALSE(FSelectDataTip()->isVisible()) << "the list of a box that was left";
  EXPECT_EQ(box->text(), "张三-三和商行");
  EXPECT_EQ(tip->CustID(), fx::K1);

  // nothing bound: the typed text goes
  tip->Init("");
  box->setFocus();
  Type(box, "李四");
  CloseSelectDataTip();
  Leave();
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(tip->CustID(), "");
}

// A box the page locks while the caret stands in it (a return made from a
// sale keeps its customer) loses the focus without being left by the user:
// what the page filled in stays (it was cleared, and the return could not be
// saved for want of a customer it did not let the user give).
TEST_F(CustTipTest, ABoxLockedUnderTheCaretKeepsWhatThePageFilledIn) {
  auto tip = Bind();
  tip->Init("");
  box->setText(QStringLiteral("零售客户"));  // as the page fills its document in
  QApplication::setActiveWindow(host.get());
  box->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(box->hasFocus());
  box->setEnabled(false);
  QApplication::processEvents();
  EXPECT_FALSE(box->hasFocus());
  EXPECT_EQ(box->text(), QStringLiteral("零售客户"));
}

TEST_F(CustTipTest, TheTrailingButtonOpensThePicker) {
  auto tip = Bind();
  tip->Init(fx::K1);
  std::string presetID;
  TDataItemType asked = ditAll;
  bool pickingMeanwhile = false;
  SetSelectCustHook([&](ISuperObject& row, TDataItemType kind) {
    presetID = row.S("ID");
    asked = kind;
    pickingMeanwhile = tip->IsPicking();
    row = ISuperObject::Parse(R"({"ID":")" + K5 + R"(","Name":"孙七","cn_FcAR":500,"cn_PriceTp":3})");
    return true;
  });
  tip->SelectAction()->trigger();
  EXPECT_EQ(presetID, fx::K1);
  EXPECT_EQ(asked, ditCust);
  EXPECT_TRUE(pickingMeanwhile);
  EXPECT_FALSE(tip->IsPicking());
  EXPECT_EQ(tip->CustID(), K5);
  EXPECT_EQ(box->text(), "孙七");

  // the picker closed without a choice keeps the binding
  SetSelectCustHook([](ISuperObject&, TDataItemType) { return false; });
  tip->SelectAction()->trigger();
  EXPECT_EQ(tip->CustID(), K5);

  // the button takes no focus: F4 and Alt+Down in the box press it; other
  // keys, a disabled box or a disabled button do not
  int asks = 0;
  SetSelectCustHook([&](ISuperObject&, TDataItemType) {
    ++asks;
    return false;
  });
  struct TKey {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool boxOn, buttonOn;
    int asks;
  } keys[] = {
      {"F4", Qt::Key_F4, Qt::NoModifier, true, true, 1},
      {"Alt+Down", Qt::Key_Down, Qt::AltModifier, true, true, 1},
      {"Down alone", Qt::Key_Down, Qt::NoModifier, true, true, 0},
      {"Shift+F4", Qt::Key_F4, Qt::ShiftModifier, true, true, 0},
      {"a disabled box", Qt::Key_F4, Qt::NoModifier, false, true, 0},
      {"a disabled button", Qt::Key_F4, Qt::NoModifier, true, false, 0},
  };
  for (const TKey& k : keys) {
    SCOPED_TRACE(k.what);
    asks = 0;
    box->setEnabled(k.boxOn);
    tip->SelectAction()->setEnabled(k.buttonOn);
    QTest::keyClick(box, k.key, k.mods);
    EXPECT_EQ(asks, k.asks);
    box->setEnabled(true);
    tip->SelectAction()->setEnabled(true);
  }
}

TEST_F(CustTipTest, QueryPanelBoxWithTheCaptionMenu) {
  QWidget panel;
  panel.resize(560, 40);
  auto* first = new QLineEdit(&panel);
  first->setGeometry(10, 6, 120, 28);
  panel.show();
  TCustTip tip(&panel, true, "供应商", "ditSupp", "输入供应商", "客户", "ditCust", "输入客户", [] { return true; });
  QLineEdit* box = tip.CustInput();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->objectName(), "cmb_Cost");
  EXPECT_EQ(box->width(), 160);
  auto* cap = hsp::CaptionOf(box);
  ASSERT_TRUE(cap && cap->BoundLabel());
  // after the panel's last control, its caption between them, centred top to bottom
  EXPECT_TRUE(RightOf(cap->BoundLabel(), first));
  EXPECT_TRUE(LeftOf(cap->BoundLabel(), box));
  EXPECT_TRUE(SameRow(box, &panel));
  EXPECT_TRUE(Inside(box, &panel));
  EXPECT_EQ(cap->Caption(), "供应商∨");
  EXPECT_EQ(tip.Fld(), "1");
  EXPECT_EQ(tip.Cpt(), "供应商");
  ASSERT_NE(tip.Menu(), nullptr);
  ASSERT_EQ(tip.Menu()->actions().size(), 2);
  EXPECT_EQ(tip.Menu()->actions()[1]->text(), "客户");
  GrabPng(&panel, "mp", "CustTip_panel.png");

  tip.Init(fx::S1);
  EXPECT_EQ(box->text(), "王五");
  // the second kind: caption, hint and the next lookup's kind change, the
  // partner bound stays
  tip.Menu()->actions()[1]->trigger();
  EXPECT_EQ(cap->Caption(), "客户∨");
  EXPECT_EQ(tip.Fld(), "2");
  EXPECT_EQ(tip.Cpt(), "客户");
  EXPECT_EQ(tip.CustTp(), "ditCust");
  EXPECT_EQ(box->placeholderText(), "输入客户");
  EXPECT_EQ(tip.CustID(), fx::S1);
  box->setFocus();
  box->clear();
  Type(box, "张");
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  // customers now: 张三 (张飞 is voided)
  ASSERT_EQ(FSelectDataTip()->lv_Data->topLevelItemCount(), 1);
  EXPECT_EQ(FSelectDataTip()->lv_Data->topLevelItem(0)->text(0), "张三-三和商行");
}

}  // namespace
