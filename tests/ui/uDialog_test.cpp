// The dialog facade: message boxes with markup, the yes/no question, the
// tip (its timer, empty texts, other threads), the text input and amount
// dialogs, modal showing that always gives the background back, the hooks
// of the headless layers.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "core/uMTimerTask.h"
#include "core/uSQLiteDB.h"
#include "platform/CaptionedControls.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uHintDlg.h"
#include "ui/uInputNumSel.h"
#include "ui/uInputTextDlg.h"
#include "ui/uMessDlg.h"

using namespace hsp;

namespace {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    TDlg::InstallHooks();
  }
  void TearDown() override {
    TDlg::RemoveHooks();
    if (TFHintDlg* t = TFHintDlg::Existing()) t->hide();
    TCon::SetMainForm(nullptr);
  }
};

// Answers the text input dialog: types text into the edit, clicks "确定", and
// records what lbl_Mess said; then "取消" when the dialog stayed open.
struct InputAnswer {
  std::string typed;
  std::string mess;
  std::string editText;
  bool marked = false;
  int operator()(QDialog* d) {
    auto* dlg = qobject_cast<TFInputTextDlg*>(d);
    if (!dlg) return 0;
    ShowForDriving(dlg);
    dlg->edt_Text->clear();
    TypeText(dlg->edt_Text, QString::fromStdString(typed));
    editText = dlg->edt_Text->text().toStdString();
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    mess = dlg->lbl_Mess->toolTip().toStdString();
    marked = TCon::IsEditErr(dlg->edt_Text);
    if (dlg->isVisible()) QTest::mouseClick(dlg->SBtn_No, Qt::LeftButton);
    return dlg->result();
  }
};

}  // namespace

TEST(StripMarkup, RemovesTagsAndNeverHangs) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"<b>库存不足</b>，请检查！", "库存不足，请检查！"},
      {"第1行数据不完整！<BR>第3行数据不完整！<BR>", "第1行数据不完整！第3行数据不完整！"},
      {"数量>0 <i>且</i> 单价<100", "数量>0 且 单价<100"},
      {"a>b<c>d", "a>bd"},
      {"结尾<", "结尾<"},
      {"<", "<"},
      {"<<>>", ">"},
      {"无标记", "无标记"},
      {"", ""},
      {"请输入有效的数量！\r\n不能小于0", "请输入有效的数量！\n不能小于0"},
  };
  for (const auto& c : cases) EXPECT_EQ(StripMarkup(c.in), c.out) << c.in;
}

TEST_F(DialogTest, MessagesShowStrippedWithTheirPictureAndButtons) {
  TMsgAnswers answers;
  const char* texts[] = {"<b>库存不足</b>", "数量>0 <i>且</i> 单价<", "<font color=red>删除</font>后不能恢复"};
  for (const char* t : texts) TDlg::ShowMsgW(t);
  ASSERT_EQ(answers.Count(), 3);
  EXPECT_EQ(answers.Texts()[0], "库存不足");
  EXPECT_EQ(answers.Texts()[1], "数量>0 且 单价<");
  EXPECT_EQ(answers.Texts()[2], "删除后不能恢复");
  EXPECT_EQ(answers.Images()[0], 2) << "warning picture";

  TModalDriver look([](QDialog* d) {
    auto* box = qobject_cast<TFMessDlg*>(d);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
    EXPECT_TRUE(box->SBtn_Cancel->isHidden());
    EXPECT_TRUE(CentredIn(box->SBtn_Ok, box));
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    return 1;
  });
  TDlg::ShowMsgW("只有确定");
  EXPECT_EQ(look.Shown(), 1);
}

TEST_F(DialogTest, QuestionIsTrueOnlyForConfirm) {
  struct Case {
    const char* how;
    std::function<void(TFMessDlg*)> act;
    bool want;
  } cases[] = {
      {"确定", [](TFMessDlg* b) { QTest::mouseClick(b->SBtn_Ok, Qt::LeftButton); }, true},
      {"取消", [](TFMessDlg* b) { QTest::mouseClick(b->SBtn_Cancel, Qt::LeftButton); }, false},
      {"close box", [](TFMessDlg* b) { b->close(); }, false},
      {"Escape", [](TFMessDlg* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TModalDriver drive([&](QDialog* d) {
      auto* box = qobject_cast<TFMessDlg*>(d);
      EXPECT_FALSE(box->SBtn_Cancel->isHidden());
      EXPECT_EQ(box->ImageIndex(), 3) << "confirmation picture";
      // 确定 15 pixels left of 取消, on its row
      EXPECT_EQ(box->SBtn_Ok->x() + box->SBtn_Ok->width() + 15, box->SBtn_Cancel->x());
      EXPECT_TRUE(SameRow(box->SBtn_Ok, box->SBtn_Cancel));
      ShowForDriving(box);
      c.act(box);
      EXPECT_FALSE(box->isVisible());
      return box->result();
    });
    EXPECT_EQ(TDlg::ShowMsgYN("确定要删除吗？"), c.want);
  }
}

// With no window active (the question just answered took the activation
// with it) a question or an input dialog still belongs to the main window,
// so it shows over it, not wherever the screen's middle is.
TEST_F(DialogTest, WithNoActiveWindowADialogBelongsToTheMainWindow) {
  QWidget main;
  TCon::SetMainForm(&main);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  QWidget* parent = nullptr;
  TModalDriver drive([&](QDialog* d) {
    parent = d->parentWidget();
    return 0;
  });
  TDlg::ShowMsgYN("确定已经设置完成，进入工作台吗？");
  EXPECT_EQ(parent, &main) << "the question";
  parent = nullptr;
  std::string value;
  TDlg::ShowInputStr("名称", "请输入名称", value, false, 20, nullptr);
  EXPECT_EQ(parent, &main) << "the text input";
}

TEST_F(DialogTest, ALongMessageMakesTheBoxTaller) {
  TModalDriver drive([](QDialog* d) {
    auto* box = qobject_cast<TFMessDlg*>(d);
    EXPECT_GT(box->height(), 175);
    EXPECT_TRUE(Below(box->SBtn_Ok, box->lbl_Mess));
    EXPECT_TRUE(WithinWindow(box->SBtn_Ok));
    return 1;
  });
  std::string names;
  for (int i = 0; i < 12; ++i) names += "可乐、雪碧、橙汁、矿泉水、苏打水、";
  TDlg::ShowMsgW("以下商品库存不足：" + names);
  EXPECT_EQ(drive.Shown(), 1);
}

TEST_F(DialogTest, EmptyTipsShowNothing) {
  if (TFHintDlg* t = TFHintDlg::Existing()) t->hide();
  for (const char* t : {"", "[]"}) {
    TDlg::SetTipText(t);
    TJons::ShowTip(t);
    QCoreApplication::processEvents();
    TFHintDlg* tip = TFHintDlg::Existing();
    EXPECT_TRUE(!tip || !tip->isVisible()) << t;
  }
}

TEST_F(DialogTest, ASecondTipReplacesTheFirstAndRestartsTheTimer) {
  TDlg::SetTipText("单据保存完成...");
  TFHintDlg* tip = TFHintDlg::Existing();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->lbl->text(), QStringLiteral("单据保存完成..."));
  EXPECT_EQ(tip->tmr1->interval(), 3000);
  // Shown for ten minutes here, so that the first tip cannot close while a
  // second of its time passes; then the second tip comes.
  constexpr int kLong = 600000;
  tip->tmr1->setInterval(kLong);
  struct TRestore {
    QTimer* t;
    ~TRestore() { t->setInterval(3000); }
  } restore{tip->tmr1};
  TDlg::SetTipText("单据保存完成...");
  ASSERT_TRUE(PumpEventsUntil([&] { return tip->tmr1->remainingTime() < kLong - 1000; }, std::chrono::seconds(20)));
  ASSERT_TRUE(tip->tmr1->isActive());
  const int left = tip->tmr1->remainingTime();
  TDlg::SetTipText("请选择有效的客户！");
  EXPECT_EQ(tip->lbl->text(), QStringLiteral("请选择有效的客户！"));
  EXPECT_GT(tip->tmr1->remainingTime(), left) << "its time counts from its own arrival";
  EXPECT_TRUE(tip->isVisible());
  EXPECT_TRUE(tip->tmr1->isActive());
  QMetaObject::invokeMethod(tip->tmr1, "timeout");
  EXPECT_FALSE(tip->isVisible()) << "the timer closes the tip";
}

TEST_F(DialogTest, ATipAskedForOnAWorkerThreadShowsOnTheMainThread) {
  if (TFHintDlg* t = TFHintDlg::Existing()) t->hide();
  std::thread worker([] { TJons::ShowTip("与云服务器无法连接，请检查互联网连接是否通畅！"); });
  worker.join();
  TFHintDlg* tip = TFHintDlg::Existing();
  EXPECT_TRUE(!tip || !tip->isVisible()) << "nothing is touched on the worker thread";
  ASSERT_TRUE(PumpEventsUntil([] { return TFHintDlg::Existing() && TFHintDlg::Existing()->isVisible(); }));
  tip = TFHintDlg::Existing();
  EXPECT_EQ(tip->thread(), QCoreApplication::instance()->thread());
  EXPECT_EQ(tip->lbl->text(), QStringLiteral("与云服务器无法连接，请检查互联网连接是否通畅！"));
}

TEST_F(DialogTest, TipPlacementOverADialogAndOverTheMainWindow) {
  QWidget main;
  main.setGeometry(50, 50, 700, 500);
  main.show();
  TCon::SetMainForm(&main);
  QApplication::setActiveWindow(&main);
  TDlg::SetTipText("保存成功");
  TFHintDlg* tip = TFHintDlg::Existing();
  EXPECT_EQ(tip->width(), 900);
  EXPECT_EQ(tip->y(), main.frameGeometry().top() + main.frameGeometry().height() / 3);

  QDialog dlg;
  dlg.setGeometry(150, 100, 500, 400);
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  TDlg::SetTipText("保存成功");
  EXPECT_EQ(tip->width(), tip->lbl->fontMetrics().horizontalAdvance(QStringLiteral("保存成功")) + 50);
  EXPECT_EQ(tip->y(), dlg.frameGeometry().top() + dlg.frameGeometry().height() / 2);
  EXPECT_TRUE(CentredIn(tip->frameGeometry(), dlg.frameGeometry()));
}

TEST_F(DialogTest, TextInputRefusesEmptyBlankAndTakenTexts) {
  struct Case {
    std::string typed;
    bool allowEmpty;
    std::string mess;  // "" when accepted
  } cases[] = {
      {"", false, "不能为空，请输入内容！"},
      {"   ", false, "不能为空，请输入内容！"},
      {"饮料", false, "输入的内容已经存在，不能重名！"},
      {"果汁", false, ""},
      {"", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    InputAnswer answer{c.typed};
    TModalDriver drive(std::ref(answer));
    std::string value = "旧名";
    bool ok = TDlg::ShowInputStr("新增分类", "名称：", value, c.allowEmpty, 25,
                                 [](const std::string& s) { return s == "饮料"; });
    EXPECT_EQ(ok, c.mess.empty());
    EXPECT_EQ(answer.mess, c.mess);
    EXPECT_EQ(answer.marked, !c.mess.empty());
    EXPECT_EQ(value, ok ? Trim(c.typed) : "旧名");
  }
}

TEST_F(DialogTest, TextInputTakesItsLimitInWholeCharacters) {
  const std::string twentyFive = "一二三四五六七八九十一二三四五六七八九十一二三四五";
  struct Case {
    std::string typed;
    std::string kept;
  } cases[] = {
      {twentyFive, twentyFive},
      {twentyFive + "六七八", twentyFive},
      {"𠀀𠀁𠀂" + std::string(22, 'a') + "𠀃", "𠀀𠀁𠀂" + std::string(22, 'a')},  // four-byte characters stay whole
  };
  for (const auto& c : cases) {
    InputAnswer answer{c.typed};
    TModalDriver drive(std::ref(answer));
    std::string value;
    ASSERT_TRUE(TDlg::ShowInputStr("", "名称：", value, false, 25));
    EXPECT_EQ(answer.editText, c.kept);
    EXPECT_EQ(value, c.kept);
    EXPECT_EQ(QString::fromStdString(value).toUcs4().size(), 25);
  }
}

TEST_F(DialogTest, EachInputCallOwnsItsDialog) {
  // a second input asked for from inside the first one's check
  int depth = 0;
  std::string inner;
  TModalDriver drive([&](QDialog* d) {
    auto* dlg = qobject_cast<TFInputTextDlg*>(d);
    ShowForDriving(dlg);
    ++depth;
    dlg->edt_Text->setText(depth == 1 ? QStringLiteral("外层") : QStringLiteral("内层"));
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    return dlg->result();
  });
  std::string outer;
  bool ok = TDlg::ShowInputStr("外", "名称：", outer, false, 0, [&](const std::string&) {
    EXPECT_TRUE(TDlg::ShowInputStr("内", "名称：", inner, false, 0));
    return false;
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(outer, "外层");
  EXPECT_EQ(inner, "内层");
}

TEST_F(DialogTest, TextInputWindowTitleEnterAndLayout) {
  TModalDriver drive([](QDialog* d) {
    auto* dlg = qobject_cast<TFInputTextDlg*>(d);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("请输入内容"));
    // the edit right after its prompt, running out over 取消 under it
    EXPECT_TRUE(LeftOf(dlg->lbl_Prompt, dlg->edt_Text));
    EXPECT_TRUE(Near(dlg->lbl_Prompt, dlg->edt_Text, 2));
    EXPECT_TRUE(Above(dlg->edt_Text, dlg->SBtn_No));
    EXPECT_TRUE(EndsOver(dlg->edt_Text, dlg->SBtn_No));
    EXPECT_TRUE(WithinWindow(dlg->edt_Text));
    ShowForDriving(dlg);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg->edt_Text->hasFocus());
    EXPECT_EQ(dlg->edt_Text->selectedText(), QStringLiteral("原值"));
    dlg->edt_Text->clear();
    QTest::keyClick(dlg->edt_Text, Qt::Key_Return);
    EXPECT_TRUE(TCon::IsEditErr(dlg->edt_Text)) << "Enter on an empty text marks it";
    EXPECT_TRUE(dlg->isVisible());
    TypeText(dlg->edt_Text, QStringLiteral("新值"));
    QTest::keyClick(dlg->edt_Text, Qt::Key_Return);
    EXPECT_TRUE(dlg->SBtn_Ok->hasFocus());
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    return dlg->result();
  });
  std::string v = "原值";
  EXPECT_FALSE(TDlg::ShowInputStr("", "名称：", v, false, 0));
  EXPECT_EQ(v, "原值");
}

namespace {

std::vector<TNumSelItem> Expenses() {
  return {{"<无>", 0}, {"运费", 11}, {"装卸费", 12}, {"保险费", 13}, {"(最后一项不列出)", 99}};
}

}  // namespace

TEST_F(DialogTest, AmountDialogRefusesAChosenItemWithoutAmount) {
  TModalDriver drive([](QDialog* d) {
    auto* dlg = qobject_cast<TFInputNumSel*>(d);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("多项目录入"));
    EXPECT_EQ(dlg->cbb[0]->count(), 4) << "the last entry is left out";
    EXPECT_EQ(dlg->cbb[3]->currentIndex(), 0);
    ShowForDriving(dlg);
    dlg->cbb[0]->setCurrentIndex(1);
    dlg->edt[0]->SetValue(35.5);
    dlg->cbb[1]->setCurrentIndex(2);  // chosen, amount left at 0
    dlg->edt[2]->SetValue(80);        // an amount without an item
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible()) << "stays open";
    EXPECT_TRUE(TCon::IsEditErr(dlg->edt[1]));
    EXPECT_FALSE(TCon::IsEditErr(dlg->edt[0]));
    dlg->edt[1]->SetValue(12);
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    return dlg->result();
  });
  std::vector<std::string> tips;
  TJons::SetTipHook([&](const std::string& t) { tips.push_back(t); });
  ISuperObject data = ISuperObject::Array();
  ASSERT_TRUE(TDlg::ShowInputNumSel(data, Expenses(), true));
  EXPECT_EQ(tips, std::vector<std::string>{"请录入有效金额！"});
  EXPECT_EQ(data.AsJSon(), R"([{"item":"11","value":35.5},{"item":"12","value":12}])");
}

TEST_F(DialogTest, AmountDialogReadsOldRowsByIdOrByText) {
  struct Case {
    bool byId;
    const char* old;
    const char* want;
  } cases[] = {
      {true, R"([{"item":"13","value":5},{"item":"11","value":7.25}])",
       R"([{"item":"13","value":5},{"item":"11","value":7.25}])"},
      {false, R"([{"item":"装卸费","value":9}])", R"([{"item":"装卸费","value":9}])"},
      {true, R"([{"item":"77","value":9}])", "[]"},  // an unknown item is no item
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.old);
    TModalDriver drive([](QDialog* d) {
      auto* dlg = qobject_cast<TFInputNumSel*>(d);
      ShowForDriving(dlg);
      QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
      return dlg->result();
    });
    ISuperObject data = ISuperObject::Parse(c.old);
    ASSERT_TRUE(TDlg::ShowInputNumSel(data, Expenses(), c.byId));
    EXPECT_EQ(data.AsJSon(), c.want);
  }
  // cancelled: the rows stay as they were
  TModalDriver cancel([](QDialog* d) {
    auto* dlg = qobject_cast<TFInputNumSel*>(d);
    ShowForDriving(dlg);
    QTest::mouseClick(dlg->SBtn_sbtbtn2, Qt::LeftButton);
    return dlg->result();
  });
  ISuperObject data = ISuperObject::Parse(R"([{"item":"11","value":1}])");
  EXPECT_FALSE(TDlg::ShowInputNumSel(data, Expenses(), true));
  EXPECT_EQ(data.AsJSon(), R"([{"item":"11","value":1}])");
}

TEST_F(DialogTest, AmountDialogEnterMovesAlongTheRows) {
  TModalDriver drive([](QDialog* d) {
    auto* dlg = qobject_cast<TFInputNumSel*>(d);
    ShowForDriving(dlg);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg->cbb[0]->hasFocus());
    QTest::keyClick(dlg->cbb[0], Qt::Key_Return);
    EXPECT_TRUE(dlg->cbb[0]->hasFocus()) << "no item chosen in the first list: stays";
    dlg->cbb[0]->setCurrentIndex(1);
    QTest::keyClick(dlg->cbb[0], Qt::Key_Return);
    EXPECT_TRUE(dlg->edt[0]->hasFocus());
    QTest::keyClick(dlg->edt[0], Qt::Key_Return);
    EXPECT_TRUE(dlg->edt[0]->hasFocus()) << "the first amount at 0: stays";
    QTest::keyClicks(dlg->edt[0], "20");
    QTest::keyClick(dlg->edt[0], Qt::Key_Return);
    EXPECT_TRUE(dlg->cbb[1]->view()->isVisible()) << "the next row's list drops down";
    dlg->cbb[1]->hidePopup();
    dlg->edt[5]->setFocus();
    QTest::keyClick(dlg->edt[5], Qt::Key_Return);
    EXPECT_TRUE(dlg->SBtn_Ok->hasFocus());
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    return dlg->result();
  });
  ISuperObject data = ISuperObject::Array();
  ASSERT_TRUE(TDlg::ShowInputNumSel(data, Expenses(), false));
  EXPECT_EQ(data.AsJSon(), R"([{"item":"运费","value":20}])");
}

// One owner rule for every dialog of the facade: the active window, else
// the main window.
TEST_F(DialogTest, EveryInputDialogBelongsToTheActiveWindowElseTheMainWindow) {
  struct Case {
    const char* what;
    std::function<void()> show;
  } cases[] = {
      {"the question", [] { TDlg::ShowMsgYN("确定要删除吗？"); }},
      {"the text input",
       [] {
         std::string value;
         TDlg::ShowInputStr("名称", "请输入名称", value, false, 20, nullptr);
       }},
      {"the amount input",
       [] {
         ISuperObject rows = ISuperObject::Array();
         TDlg::ShowInputNumSel(rows, Expenses(), true);
       }},
  };
  QWidget main;
  TCon::SetMainForm(&main);
  QWidget* parent = nullptr;
  TModalDriver drive([&](QDialog* d) {
    parent = d->parentWidget();
    return 0;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    parent = nullptr;
    c.show();
    EXPECT_EQ(parent, &main) << "no window active";
    EXPECT_TRUE(main.isEnabled()) << "given back";
    QDialog form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_EQ(QApplication::activeWindow(), &form);
    parent = nullptr;
    c.show();
    EXPECT_EQ(parent, &form) << "a window active";
  }
}

// A framing window manager keeps a dialog above the window it belongs to.
// A dialog made without a parent belonged to the whole program, so a click
// on the main window while a dialog had a dialog open of its own put the
// middle one under the main window. Every modal dialog now belongs to the
// window the user was on: the dialog in front, else the active window, else
// its own parent's window.
TEST_F(DialogTest, ADialogBelongsToTheWindowItOpenedOver) {
  QMainWindow main;
  main.resize(400, 300);
  main.show();
  TCon::SetMainForm(&main);
  QDialog outer;    // made without a parent, as the pages' editors are
  QDialog preview;  // never shown: a preview that only prints
  outer.resize(300, 200);
  struct Case {
    const char* what;
    bool outerModal;  // the outer dialog shown and in front
    QWidget* parent;  // the inner dialog's parent
    QWidget* active;
    QWidget* owner;
  } cases[] = {
      {"no parent, the main window active", false, nullptr, &main, &main},
      {"no parent, a dialog in front", true, nullptr, &main, &outer},
      {"the main window as parent, a dialog in front", true, &main, &main, &outer},
      {"the main window as parent, nothing active", false, &main, nullptr, &main},
      {"a parent never shown, nothing active", false, &preview, nullptr, &main},
      {"no parent, nothing active", false, nullptr, nullptr, &main},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    outer.setWindowModality(c.outerModal ? Qt::ApplicationModal : Qt::NonModal);
    outer.setVisible(c.outerModal);
    QApplication::setActiveWindow(c.outerModal ? &outer : c.active);
    QDialog inner(c.parent);
    QWindow* owner = nullptr;
    TModalDriver drive([&](QDialog* d) {
      owner = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
      return 0;
    });
    TDlg::ExecModal(&inner);
    ASSERT_NE(c.owner->windowHandle(), nullptr);
    EXPECT_EQ(owner, c.owner->windowHandle());
  }
  outer.hide();
  TCon::SetMainForm(nullptr);
}

TEST_F(DialogTest, TheBackgroundComesBackInEveryCase) {
  QWidget main;
  main.show();
  TCon::SetMainForm(&main);
  // the amount dialog disables the main window while it is shown over
  // another window (it belongs to the active one: DialogOwner; over the main
  // window itself its modality keeps input from it, since a disabled parent
  // would disable the dialog with it)
  {
    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    bool enabledMeanwhile = true;
    TModalDriver drive([&](QDialog*) {
      enabledMeanwhile = main.isEnabled();
      throw std::runtime_error("绘制失败");
      return 0;
    });
    ISuperObject data = ISuperObject::Array();
    EXPECT_THROW(TDlg::ShowInputNumSel(data, Expenses(), true), std::runtime_error);
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(main.isEnabled()) << "given back although the dialog raised";
  }
  // ShowDlgM: the active form is disabled meanwhile; an error becomes 7
  QDialog form;
  form.show();
  QApplication::setActiveWindow(&form);
  QDialog child;
  child.setObjectName("tlg_904");
  bool formEnabled = true;
  TModalDriver drive([&](QDialog*) -> int {
    formEnabled = form.isEnabled();
    throw std::runtime_error("读取失败");
  });
  EXPECT_EQ(TDlg::ShowDlgM(&child), 7);
  EXPECT_FALSE(formEnabled);
  EXPECT_TRUE(form.isEnabled());
  // a main window that was disabled before stays disabled
  main.setEnabled(false);
  bool was = TDlg::BeginDlgShow();
  TDlg::EndDlgShow(was);
  EXPECT_FALSE(main.isEnabled());
}

// Shown for real (the dialog's own modal loop, no hook) over a window that
// the background mask disables: a dialog whose parent is that window (the
// main window, or a dialog above it) takes keys and closes with Esc, and the
// main window takes input again afterwards. Qt disables a child window with
// its parent, so without the lift the dialog would sit there disabled and
// its loop would never end (the hang time-out here ends it instead).
TEST_F(DialogTest, ADialogOverAMaskedParentTakesKeysInItsOwnLoop) {
  struct Case {
    const char* how;
    bool overInner;  // the dialog's parent: a dialog above the main window
    std::function<int(QDialog*)> show;
  };
  const std::vector<Case> cases = {
      {"ShowDlgM, the main window as parent", false, [](QDialog* d) { return TDlg::ShowDlgM(d); }},
      {"main window masked, the main window as parent", false,
       [](QDialog* d) {
         TDlgShowGuard mask;
         return TDlg::ExecModal(d);
       }},
      {"ShowDlgM, a dialog over the main window as parent", true, [](QDialog* d) { return TDlg::ShowDlgM(d); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QWidget main;
    auto* mainEdit = new QLineEdit(&main);
    main.resize(400, 300);
    main.show();
    TCon::SetMainForm(&main);
    QDialog inner(&main);
    QWidget* parent = &main;
    if (c.overInner) {
      inner.resize(300, 200);
      inner.show();
      parent = &inner;
    }
    parent->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(parent));
    QDialog dlg(parent);
    auto* edit = new QLineEdit(&dlg);
    dlg.resize(200, 100);
    bool enabledInLoop = false;
    QTimer::singleShot(0, &dlg, [&] {
      QTest::qWaitForWindowActive(&dlg);
      enabledInLoop = dlg.isEnabled() && edit->isEnabled();
      edit->setFocus();
      QTest::keyClick(dlg.windowHandle(), 'a');
      QTest::keyClick(dlg.windowHandle(), Qt::Key_Escape);
    });
    // the hang time-out: a dialog that took no key is ended here
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, &dlg, [&] { dlg.done(99); });
    hang.start(20000);
    const int result = c.show(&dlg);
    EXPECT_TRUE(enabledInLoop);
    EXPECT_EQ(edit->text(), "a") << "the dialog took the key";
    EXPECT_EQ(result, QDialog::Rejected) << "Esc closed it";
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(inner.isEnabled());
    if (c.overInner) inner.hide();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    mainEdit->setFocus();
    QTest::keyClick(main.windowHandle(), 'z');
    EXPECT_EQ(mainEdit->text(), "z") << "the main window takes input again";
    TCon::SetMainForm(nullptr);
  }
}

// The window a dialog masks gives up its focus while it is disabled; when the
// dialog is done, the input that had it takes it again, so the next key goes
// where the user was typing (it used to land on the window's first button).
// An input gone meanwhile (its page closed by the dialog's work) is left
// alone.
TEST_F(DialogTest, TheMaskedWindowsFocusComesBackWhenTheDialogIsDone) {
  struct Case {
    const char* how;
    bool inputGone;  // the dialog's work frees the input that had the focus
    std::function<int(QDialog*)> show;
  };
  const std::vector<Case> cases = {
      {"ShowDlgM (the active form masked)", false, [](QDialog* d) { return TDlg::ShowDlgM(d); }},
      {"the main window masked", false,
       [](QDialog* d) {
         TDlgShowGuard mask;
         return TDlg::ExecModal(d);
       }},
      {"a mask inside a mask", false,
       [](QDialog* d) {
         TDlgShowGuard outer;
         TDlgShowGuard inner;
         return TDlg::ShowDlgM(d);
       }},
      {"the input is gone when the dialog is done", true,
       [](QDialog* d) {
         TDlgShowGuard mask;
         return TDlg::ExecModal(d);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QWidget main;
    auto* first = new QPushButton(QStringLiteral("颜色"), &main);
    QPointer<QLineEdit> typing = new QLineEdit(&main);
    first->setGeometry(0, 0, 80, 24);
    typing->setGeometry(0, 30, 80, 24);
    main.resize(300, 200);
    main.show();
    TCon::SetMainForm(&main);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    typing->setFocus();
    ASSERT_TRUE(typing->hasFocus());
    QDialog dlg;
    TModalDriver drive([&](QDialog*) {
      EXPECT_FALSE(main.isEnabled());
      if (c.inputGone) delete typing.data();
      return 1;
    });
    c.show(&dlg);
    EXPECT_TRUE(main.isEnabled());
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    if (c.inputGone) {
      EXPECT_TRUE(typing.isNull());
    } else {
      EXPECT_EQ(QApplication::focusWidget(), typing.data())
          << "focus on "
          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
      QTest::keyClick(main.windowHandle(), 'k');
      EXPECT_EQ(typing->text(), "k") << "the next key goes where the user was typing";
    }
    TCon::SetMainForm(nullptr);
  }
}

TEST_F(DialogTest, ErrorsGoToTheLocalErrorTable) {
  TTestDB db;
  TDlg::ShowErrTip("ShowDlgM 读取失败", "tlg_904");
  ShowErrTipHook("bTypeIdx  TDcItem越界");  // what the headless layers write
  ISuperObject rows = db->GetRows(diErr, "1 = 1", "err_Text, err_node");
  ASSERT_TRUE(rows.IsArray());
  std::vector<std::string> texts;
  for (const ISuperObject& r : rows.Elements()) texts.push_back(r.S("err_Text"));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "ShowDlgM 读取失败"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "bTypeIdx  TDcItem越界"), texts.end());
}

TEST_F(DialogTest, OtherScreensOpenThroughTheMenuOpener) {
  EXPECT_FALSE(TDlg::ShowCmmdtEdit("A1")) << "no opener yet";
  std::vector<std::pair<int, std::string>> opened;
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject&, const std::string& crrn, TOpenType t) {
    EXPECT_EQ(t, otNode);
    opened.emplace_back(id, crrn);
    return true;
  });
  EXPECT_TRUE(TDlg::ShowCmmdtEdit("A1"));
  EXPECT_TRUE(TDlg::ShowCmmdtPro());
  EXPECT_TRUE(TDlg::ShowCmmdtType());
  EXPECT_TRUE(TDlg::ShowCmmdtUnit());
  TDlg::SetOpenMenuHook(nullptr);
  std::vector<std::pair<int, std::string>> want = {{904, "A1"}, {9022, ""}, {9012, ""}, {9025, ""}};
  EXPECT_EQ(opened, want);
}
