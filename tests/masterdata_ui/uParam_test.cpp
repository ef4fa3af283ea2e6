// The settings window offscreen against the real server binary, driven by
// clicks and keys: the page of the id it opens with, "企业信息" and
// "多账套管理"; leaving an edited page and answering no keeps the page and its
// pressed button; a page the user has no right to does not open and nothing
// is said; a page class not registered opens nothing; the demo company
// cannot save; the branch dialog refuses another branch's name; the book
// page's changes mark it edited; Tab runs over each page as it is laid out.
// Pictures in /tmp/set1-png/.
#include "masterdata/uParam.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/uResoucesMain.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uBooks.h"
#include "masterdata/uEarlyBooks.h"
#include "masterdata/uIPConn.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "masterdata/uParamAfflt.h"
#include "masterdata/uParamEnInfo.h"
#include "masterdata/uParamMenu.h"
#include "platform/CaptionedControls.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/LayoutFaults.h"
#include "support/LocalPort.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uInputTextDlg.h"
#include "ui/uListView.h"
#include "ui/uScreenClasses.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

void Png(QWidget* w, const char* file) {
  QDir().mkpath(QStringLiteral("/tmp/set1-png"));
  w->grab().save(QStringLiteral("/tmp/set1-png/") + QString::fromLatin1(file));
}

class ParamWindow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterMasterdataRoutes();
    RegisterMasterdataScreens();
  }
  void SetUp() override {
    ResoucesMain = &Resouces;
    Dlg = std::make_unique<TFParam>();
    Dlg->show();
  }
  void TearDown() override {
    Dlg.reset();
    ResoucesMain = nullptr;
  }
  // Opens the window as the menu dispatcher does.
  void Open(int64_t id) { ASSERT_TRUE(Dlg->ReadData_("", ISuperObject(), static_cast<int>(id), false)); }
  void Click(int64_t id) { QTest::mouseClick(Dlg->MenuBtn(id), Qt::LeftButton); }
  template <class T>
  T* Page() const {
    return qobject_cast<T*>(Dlg->CurrentFrame());
  }
  std::vector<int64_t> Checked() const {
    std::vector<int64_t> out;
    for (TParamMenuBtn* b : Dlg->MenuBtns)
      if (b->isChecked()) out.push_back(b->Item().ID);
    return out;
  }

  TDemoServer Demo;
  TResoucesMain Resouces;
  std::unique_ptr<TFParam> Dlg;
};

TEST_F(ParamWindow, OpensThePageOfItsIdAndSwitchesPagesByTheMenu) {
  // the menu: nine buttons of 160 x 55 one under the other, the page host
  // beside them, the buttons below, nothing overlapping
  ASSERT_EQ(Dlg->MenuBtns.size(), 9u);
  for (size_t i = 0; i < Dlg->MenuBtns.size(); ++i) {
    TParamMenuBtn* b = Dlg->MenuBtns[i];
    EXPECT_EQ(b->size(), QSize(160, 55));
    EXPECT_EQ(b->y(), static_cast<int>(i) * 55);
    EXPECT_TRUE(b->isCheckable());
  }
  // at its design size (a smaller screen cuts the window: see below)
  Dlg->resize(TFParam::kMenuW + 1 + TFParam::kPageW, TFParam::kPageH + 1 + TFParam::kBarH);
  QApplication::processEvents();
  EXPECT_EQ(Dlg->spnl_R->size(), QSize(724, 518));
  EXPECT_FALSE(Overlaps(Dlg->spnl_Menu, Dlg->spnl_R));
  EXPECT_FALSE(Overlaps(Dlg->SBtn_NextOk, Dlg->SBtn_No));
  EXPECT_TRUE(FitsText(Dlg->SBtn_NextOk, Dlg->SBtn_NextOk->text()));

  // 9005: the personal page, made anew on every click (its "Name" is not its
  // caption); where its class is not registered, nothing shows
  Open(9005);
  EXPECT_EQ(Dlg->TypeGID(), 9005);
  if (TPageClasses::Has("TFrParamL")) {
    TFrFrameParent* personal = Dlg->CurrentFrame();
    ASSERT_NE(personal, nullptr);
    EXPECT_EQ(Checked(), (std::vector<int64_t>{9005}));
    QPointer<TFrFrameParent> first(personal);
    Click(9005);
    EXPECT_TRUE(first.isNull()) << "the personal page is made again";
    EXPECT_NE(Dlg->CurrentFrame(), nullptr);
  } else {
    EXPECT_EQ(Dlg->CurrentFrame(), nullptr);
    EXPECT_TRUE(Checked().empty());
  }

  Open(9001);
  auto* info = Page<TFrParamEnInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Checked(), (std::vector<int64_t>{9001}));
  EXPECT_EQ(Dlg->CurrentTypeID(), 9001);
  EXPECT_EQ(Dlg->windowTitle(), Q("参数设置 - 企业信息"));
  EXPECT_EQ(info->size(), QSize(724, 518));
  EXPECT_FALSE(info->edt_EnName->text().isEmpty());
  EXPECT_EQ(info->edt_Lname->text(), Q("演示账户"));
  EXPECT_TRUE(info->lblCoNameTip->text().startsWith(Q("提示：公司名称还可修改")));
  EXPECT_GT(info->cbb_Prv->count(), 30) << "the provinces are offered";
  EXPECT_FALSE(info->IsEdit());
  // the inputs inside the page, none over another
  std::vector<QWidget*> inputs = {info->edt_Lname,  info->edt_PhNum, info->edt_EnName, info->edt_TaxNum,
                                  info->edt_Contact, info->cbb_Industr, info->edt_Tel,  info->cbb_Type,
                                  info->edt_Date,   info->edt_MAreas, info->cbb_Prv,    info->cbb_City,
                                  info->edt_Adr,    info->mmo_Node};
  for (QWidget* a : inputs) {
    EXPECT_TRUE(Inside(a, info)) << a->objectName().toStdString();
    for (QWidget* b : inputs)
      if (a != b) EXPECT_FALSE(Overlaps(a, b)) << a->objectName().toStdString() << " " << b->objectName().toStdString();
  }
  Png(Dlg.get(), "param-eninfo.png");
  // the pressed button carries the marker bar, the others do not
  const QColor marker = hsp::Skin::Color(hsp::PaletteEntry::FocusSelectBg);
  EXPECT_TRUE(HasColour(Dlg->MenuBtn(9001)->grab().toImage().copy(0, 0, 4, 55), marker, 4));
  EXPECT_FALSE(HasColour(Dlg->MenuBtn(9006)->grab().toImage().copy(0, 0, 4, 55), marker, 4));

  // clicking the pressed button keeps the same page
  Click(9001);
  EXPECT_EQ(Page<TFrParamEnInfo>(), info);

  // choosing a province offers its cities
  const int prv = info->cbb_Prv->findText(Q("浙江省"));
  ASSERT_GE(prv, 0);
  info->cbb_Prv->setCurrentIndex(prv);
  emit info->cbb_Prv->activated(prv);
  EXPECT_GE(info->cbb_City->findText(Q("杭州市")), 0);
  EXPECT_FALSE(info->IsEdit()) << "the province does not mark the page edited";

  Click(9006);
  auto* books = Page<TFrBooks>();
  ASSERT_NE(books, nullptr);
  EXPECT_EQ(Checked(), (std::vector<int64_t>{9006}));
  ASSERT_GE(books->lv_Data->topLevelItemCount(), 1);
  EXPECT_EQ(books->lv_Data->topLevelItem(0)->text(0), Q("[主]默认账套"));
  EXPECT_EQ(books->lv_Data->headerItem()->text(4), Q("结算周期"));
  Png(Dlg.get(), "param-books.png");

  Click(9007);
  auto* branches = Page<TFrParamAfflt>();
  ASSERT_NE(branches, nullptr);
  EXPECT_EQ(branches->lv_Data->topLevelItem(0)->text(0), Q("[主]总部"));
  Png(Dlg.get(), "param-afflt.png");

  Click(9029);
  auto* net = Page<TFrIPConn>();
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->geometry(), QRect(0, 0, 724, 518)) << "the page fills its host at once";
  EXPECT_TRUE(net->rb_Type[0]->isChecked()) << "nothing stored: every site goes online directly";
  EXPECT_TRUE(net->grp_proxy->isHidden());
  QTest::mouseClick(net->rb_Type[2], Qt::LeftButton, {}, QPoint(8, net->rb_Type[2]->height() / 2));
  EXPECT_FALSE(net->grp_proxy->isHidden());
  EXPECT_TRUE(net->IsEdit());
  Png(Dlg.get(), "param-net.png");
  // an intranet site whose proxy does not answer is not saved; the page keeps
  // what was entered
  {
    TLocalPort silent(true);
    net->edt_IP->setText(QString::fromStdString(silent.Host()));
    TipLog tips;
    EXPECT_FALSE(net->SaveData(true));
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"与代理服务器网络不通，请检查IP地址或代理服务器是否开机！"}));
    EXPECT_TRUE(net->IsEdit());
    EXPECT_EQ(net->edt_IP->text(), QString::fromStdString(silent.Host()));
    EXPECT_EQ(SQLiteDB->ReadIni("SystemNet", "Type", false), "");
  }
  QTest::mouseClick(net->rb_Type[1], Qt::LeftButton, {}, QPoint(8, net->rb_Type[1]->height() / 2));
  EXPECT_TRUE(net->grp_proxy->isHidden());
  EXPECT_TRUE(net->SaveData(false));
  EXPECT_FALSE(net->IsEdit());
  EXPECT_EQ(ISuperObject::Parse(SQLiteDB->ReadIni("SystemNet", "Type", false)).I("Type"), 1);

  // the pages of other units, where registered, open in the same host
  for (int64_t id : {9030, 9031, 9032, 9033}) {
    const TParamMenuItem* item = ParamMenuByID(id);
    if (!TPageClasses::Has(item->PageClass)) continue;
    SCOPED_TRACE(item->PageClass);
    TMsgAnswers leave({true});
    Click(id);
    ASSERT_NE(Dlg->CurrentFrame(), nullptr);
    EXPECT_EQ(Dlg->CurrentFrame()->metaObject()->className(), std::string(item->PageClass));
    EXPECT_EQ(Checked(), (std::vector<int64_t>{id}));
    Png(Dlg.get(), (std::string("param-") + std::to_string(id) + ".png").c_str());
  }
}

// Cut by an 800 x 600 screen (less its frame and a panel) or less, the
// window keeps 保存 and 关闭 inside itself at the bottom right, under the
// page, and the page beside the menu fills what is left.
TEST_F(ParamWindow, CutByASmallScreenItsButtonsStayInTheWindow) {
  Open(9001);
  for (const QSize size : {QSize(798, 539), QSize(700, 480)}) {
    SCOPED_TRACE(size.width());
    Dlg->setMinimumSize(0, 0);
    Dlg->resize(size);
    QApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{Dlg->SBtn_NextOk, Dlg->SBtn_No, Dlg->spnl_R, Dlg->spnl_Menu})
      EXPECT_TRUE(WithinWindow(w)) << w->objectName().toStdString();
    EXPECT_TRUE(LeftOf(Dlg->SBtn_NextOk, Dlg->SBtn_No));
    EXPECT_TRUE(Above(Dlg->spnl_R, Dlg->SBtn_No));
    EXPECT_TRUE(LeftOf(Dlg->spnl_Menu, Dlg->spnl_R));
    EXPECT_EQ(Dlg->width() - Dlg->SBtn_No->geometry().right() - 1, 20);
    EXPECT_EQ(Dlg->spnl_R->geometry().right(), Dlg->width() - 1);
    // the menu's buttons share its height: the last one (个性化参数) whole
    for (QWidget* b : Dlg->MenuBtns) EXPECT_TRUE(Dlg->spnl_Menu->rect().contains(b->geometry())) << b->objectName().toStdString();
  }
  Dlg->resize(Dlg->maximumSize());
  QApplication::processEvents();
  for (QWidget* b : Dlg->MenuBtns) EXPECT_EQ(b->height(), TFParam::kBtnH) << "at its designed size as before";
}

TEST(ParamMenuRule, ButtonsShareASmallMenuAlikeDownToTheirLeast) {
  const struct {
    int menuH, count, expect;
  } cases[] = {{518, 9, 55}, {495, 9, 55}, {486, 9, 54}, {427, 9, 47}, {100, 9, 32}, {0, 0, 55}};
  for (const auto& c : cases)
    EXPECT_EQ(ParamMenuBtnHeight(c.menuH, c.count, 55, 32), c.expect) << c.menuH << " / " << c.count;
}

// On an 800 x 600 screen (the window cut to 798 x 539) the company page
// narrows its two columns of inputs to what the window leaves it: every
// input, caption and tip whole inside the page and the window, none over
// another; back at its full size each stands where it stood.
TEST_F(ParamWindow, CutByAnEightHundredScreenTheCompanyPageNarrowsItsInputs) {
  Open(9001);
  auto* info = Page<TFrParamEnInfo>();
  ASSERT_NE(info, nullptr);
  const QSize full = Dlg->size();
  std::vector<QRect> designed;
  const auto inputs = info->sPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : inputs) designed.push_back(w->geometry());
  Dlg->setMinimumSize(0, 0);
  Dlg->resize(798, 539);
  QApplication::processEvents();
  EXPECT_EQ(geo::LayoutFaults(info), std::vector<std::string>{});
  const QRect shown(info->mapTo(Dlg.get(), QPoint(0, 0)), info->size());
  for (QWidget* w : inputs) {
    if (!w->isVisibleTo(info)) continue;
    const QRect at(w->mapTo(Dlg.get(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(Dlg->spnl_R->geometry().contains(at)) << w->objectName().toStdString() << " " << geo::Text(at);
  }
  EXPECT_LE(info->edt_TaxNum->width(), kEnInfoColW);
  EXPECT_GE(info->edt_TaxNum->width(), kEnInfoLeastColW);
  EXPECT_TRUE(shown.contains(info->lblCoNameTip->geometry().translated(shown.topLeft())));
  Png(Dlg.get(), "param-9001-798x539.png");

  Dlg->resize(full);
  QApplication::processEvents();
  for (size_t i = 0; i < inputs.size(); ++i)
    EXPECT_EQ(inputs[i]->geometry(), designed[i]) << inputs[i]->objectName().toStdString();
}

TEST_F(ParamWindow, LeavingAnEditedPageAndAnsweringNoKeepsThePageAndItsButton) {
  Open(9001);
  auto* info = Page<TFrParamEnInfo>();
  ASSERT_NE(info, nullptr);
  info->edt_Contact->setFocus();
  TypeText(info->edt_Contact, Q("王小明"));
  ASSERT_TRUE(info->IsEdit());
  {
    TMsgAnswers answers({false});
    Click(9006);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"确定要放弃修改吗！"}));
  }
  EXPECT_EQ(Page<TFrParamEnInfo>(), info);
  EXPECT_EQ(Checked(), (std::vector<int64_t>{9001}));
  EXPECT_EQ(Dlg->CurrentDownBtn(), Dlg->MenuBtn(9001));
  EXPECT_EQ(info->edt_Contact->text(), Q("王小明")) << "nothing typed is lost";

  // closing asks the same, and no keeps the window open
  {
    TMsgAnswers answers({false});
    QTest::mouseClick(Dlg->SBtn_No, Qt::LeftButton);
    EXPECT_EQ(answers.Count(), 1);
  }
  EXPECT_TRUE(Dlg->isVisible());

  {
    TMsgAnswers answers({true});
    Click(9006);
    EXPECT_EQ(answers.Count(), 1);
  }
  ASSERT_NE(Page<TFrBooks>(), nullptr);
  EXPECT_EQ(Checked(), (std::vector<int64_t>{9006}));

  // an unedited page closes without a question
  TMsgAnswers none;
  QTest::mouseClick(Dlg->SBtn_No, Qt::LeftButton);
  EXPECT_EQ(none.Count(), 0);
  EXPECT_FALSE(Dlg->isVisible());
}

TEST_F(ParamWindow, AUserWithoutTheRightCannotOpenThePageAndIsToldWhy) {
  Demo.Ctx().Role().InitData(ISuperObject::Parse(R"({"prv_Re":"{\"9001\":1,\"9007\":1,\"9006\":0}"})"), nullptr);
  Open(9001);
  ASSERT_NE(Page<TFrParamEnInfo>(), nullptr);
  TMsgAnswers answers;
  TipLog tips;
  Click(9006);
  EXPECT_EQ(answers.Count(), 0);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"权限不足，请联系管理员！"});
  EXPECT_NE(Page<TFrParamEnInfo>(), nullptr);
  EXPECT_EQ(Checked(), (std::vector<int64_t>{9001}));

  // opened with that id, the window shows no page at all, and says why
  auto fresh = std::make_unique<TFParam>();
  ASSERT_TRUE(fresh->ReadData_("", ISuperObject(), 9006, false));
  EXPECT_EQ(fresh->CurrentFrame(), nullptr);
  EXPECT_EQ(answers.Count(), 0);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"权限不足，请联系管理员！", "权限不足，请联系管理员！"}));
}

TEST_F(ParamWindow, BookChangesMarkThePageAndTheDemoCompanyCannotSave) {
  Open(9006);
  auto* books = Page<TFrBooks>();
  ASSERT_NE(books, nullptr);
  {
    TModalDriver typing([](QDialog* d) {
      auto* input = qobject_cast<TFInputTextDlg*>(d);
      if (!input) return 0;
      ShowForDriving(input);
      TypeText(input->edt_Text, Q("门店账套"));
      QTest::mouseClick(input->SBtn_Ok, Qt::LeftButton);
      return input->result();
    });
    QTest::mouseClick(books->btn_New, Qt::LeftButton);
    EXPECT_EQ(typing.Shown(), 1);
  }
  ASSERT_EQ(books->lv_Data->topLevelItemCount(), 2);
  EXPECT_EQ(books->lv_Data->topLevelItem(1)->text(0), Q("门店账套"));
  EXPECT_TRUE(books->IsEdit()) << "a new book marks the page edited";

  // the main book: its buttons stay off; the new one can be locked
  books->ListView()->SetDataSelIdx(0);
  EXPECT_FALSE(books->btn_Lock->isEnabled());
  books->ListView()->SetDataSelIdx(1);
  EXPECT_TRUE(books->btn_Lock->isEnabled());
  EXPECT_EQ(books->btn_Lock->text(), Q("锁定选择账套"));
  {
    TMsgAnswers yes({true});
    QTest::mouseClick(books->btn_Lock, Qt::LeftButton);
    EXPECT_EQ(yes.Texts(), (std::vector<std::string>{"确定要锁定门店账套账套吗？"}));
  }
  EXPECT_EQ(books->DtC().Data().At(1).I("State"), 2);
  Png(Dlg.get(), "param-books-edited.png");

  TipLog tips;
  QTest::mouseClick(Dlg->SBtn_NextOk, Qt::LeftButton);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"演示账号不能完成此项操作！"}));
  EXPECT_TRUE(books->IsEdit()) << "nothing was saved";
  EXPECT_EQ(books->DtC().Data().At(1).I("ab_ID"), 0);
}

// "账目核算方式" follows invoice management: the book opened with it on shows
// the default tax rate disabled (invoices carry their own rate); unticking
// enables the rate, ticking again disables it at 0.
TEST_F(ParamWindow, TheTaxRateIsOffWhileInvoiceManagementIsOn) {
  ISuperObject book = ISuperObject::Object();
  book.SetI("ab_ID", Demo.Ctx().B_ID());
  book.SetI("ab_IsIvc", 1);
  book.SetD("ab_Tax", 0);
  Demo.Ctx().UpdateBooks(book);
  ASSERT_TRUE(Demo.Ctx().B_IsIvc());
  Open(9030);
  auto* page = Page<TFrEarlyBooks>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->chk_FP->isChecked());
  EXPECT_FALSE(page->edt_Tax->isEnabled()) << "opened with invoice management on";
  EXPECT_FALSE(page->IsEdit());

  QTest::mouseClick(page->chk_FP, Qt::LeftButton);
  EXPECT_TRUE(page->edt_Tax->isEnabled());
  page->edt_Tax->setValue(13);
  QTest::mouseClick(page->chk_FP, Qt::LeftButton);
  EXPECT_FALSE(page->edt_Tax->isEnabled());
  EXPECT_DOUBLE_EQ(page->edt_Tax->value(), 0);
  EXPECT_TRUE(page->IsEdit());
  Png(Dlg.get(), "param-books-invoices.png");
}

TEST_F(ParamWindow, TheBranchDialogRefusesAnotherBranchsName) {
  Open(9007);
  auto* page = Page<TFrParamAfflt>();
  ASSERT_NE(page, nullptr);
  bool nameMarked = false;
  auto add = [&](const char* name) {
    std::vector<std::string> tipsShown;
    TModalDriver typing([&](QDialog* d) {
      auto* dlg = qobject_cast<TFParamAffltEdit*>(d);
      if (!dlg) return 0;
      // it belongs to the settings window, which is active again once it closes
      EXPECT_EQ(dlg->parentWidget(), Dlg.get());
      ShowForDriving(dlg);
      TypeText(dlg->edt_Name, Q(name));
      TypeText(dlg->edt_Tel, Q("0571-8888"));
      Png(dlg, "param-afflt-edit.png");
      QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
      nameMarked = TCon::IsEditErr(dlg->edt_Name);
      if (dlg->isVisible()) {
        EXPECT_EQ(dlg->edt_Name->text(), Q(name)) << "what was typed stays";
        dlg->done(2);
      }
      return dlg->result();
    });
    QApplication::setActiveWindow(Dlg.get());  // (offscreen, nothing is active after a dialog)
    QTest::mouseClick(page->btn_New, Qt::LeftButton);
  };
  add("城东店");
  ASSERT_EQ(page->lv_Data->topLevelItemCount(), 2);
  EXPECT_TRUE(page->IsEdit());
  {
    TipLog tips;
    add(" 城东店 ");
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"机构名称不能重复！"}));
  }
  EXPECT_EQ(page->lv_Data->topLevelItemCount(), 2);
  {
    // an empty name: marked with its tip, the dialog stays open, nothing added
    TipLog tips;
    add("  ");
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"请输入有效的分支机构名称！"}));
    EXPECT_TRUE(nameMarked);
  }
  EXPECT_EQ(page->lv_Data->topLevelItemCount(), 2);

  // the head office cannot be deleted: its button stays off
  page->ListView()->SetDataSelIdx(0);
  EXPECT_FALSE(page->btn_Del->isEnabled());
  page->ListView()->SetDataSelIdx(1);
  EXPECT_TRUE(page->btn_Del->isEnabled());
  {
    TMsgAnswers yes({true});
    QTest::mouseClick(page->btn_Del, Qt::LeftButton);
    EXPECT_EQ(yes.Texts(), (std::vector<std::string>{"确定要删除城东店机构吗？"}));
  }
  EXPECT_EQ(page->lv_Data->topLevelItemCount(), 1) << "a branch never saved leaves at once";
}

TEST_F(ParamWindow, TheCompanyPageSavesThroughTheServerAndKeepsWhatWasTyped) {
  Open(9001);
  auto* info = Page<TFrParamEnInfo>();
  ASSERT_NE(info, nullptr);
  // Enter goes row by row, left to right, past the read-only account inputs
  QApplication::setActiveWindow(Dlg.get());
  info->edt_EnName->setFocus();
  QTest::keyClick(info->edt_EnName, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), info->edt_TaxNum);
  QTest::keyClick(info->edt_TaxNum, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), info->edt_Contact);
  EXPECT_FALSE(info->IsEdit()) << "moving marks nothing";
  TypeText(info->edt_Contact, Q("李四"));
  info->mmo_Node->setFocus();
  TypeText(info->mmo_Node, Q("五金批发"));
  ASSERT_TRUE(info->IsEdit());
  {
    TipLog tips;
    EXPECT_TRUE(info->SaveData(true));
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"保存成功！"}));
  }
  EXPECT_FALSE(info->IsEdit());
  ISuperObject stored = SQLiteDB->GetRow(diNeInfo, "1 = 1");
  EXPECT_EQ(stored.S("cef_Contact"), "李四");
  EXPECT_EQ(stored.S("cef_Node"), "五金批发");
  EXPECT_GT(stored.I("cef_DoneRatio"), 0);
  EXPECT_EQ(info->edt_Contact->text(), Q("李四")) << "refilled from what was stored";

  // an empty name: a message, nothing sent, the focus on the name
  info->edt_EnName->clear();
  {
    TMsgAnswers answers;
    EXPECT_FALSE(info->SaveData(true));
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"请输入公司名称！"}));
  }
  EXPECT_EQ(SQLiteDB->GetRow(diNeInfo, "1 = 1").S("cef_CoName"), stored.S("cef_CoName"));

  // the server gone: the message, and what was typed stays on the page
  info->edt_EnName->setText(QString::fromStdString(stored.S("cef_CoName")));
  info->edt_Tel->setFocus();
  TypeText(info->edt_Tel, Q("0571-1234"));
  Demo.Srv().Stop();
  {
    TMsgAnswers answers;
    EXPECT_FALSE(info->SaveData(true));
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"网络不通，不能继续保存设置！"}));
  }
  EXPECT_EQ(info->edt_Tel->text(), Q("0571-1234"));
  EXPECT_EQ(SQLiteDB->GetRow(diNeInfo, "1 = 1").S("cef_Tel"), stored.S("cef_Tel"));
}

TEST_F(ParamWindow, AClerkCannotChangeTheCompanyAndANameWithoutChangesLeftStays) {
  // the company row with no name change left, read by a user who is not the
  // company's main user
  SQLiteDB->ExecSql("UPDATE a_neinfo SET cef_CoNameEditNum = 0");
  ISuperObject reply = Demo.Reply().Clone();
  reply.O("User").SetI("us_IsMain", 0);
  Demo.Ctx().InitData(reply);
  Open(9001);
  auto* info = Page<TFrParamEnInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->edt_EnName->isReadOnly());
  EXPECT_EQ(info->lblCoNameTip->text(), Q("提示：公司名称还可修改0次！"));
  EXPECT_FALSE(info->lblMainTip->isHidden());
  EXPECT_EQ(info->lblMainTip->text(), Q("请用主账户登录设置"));
  for (QWidget* w : {static_cast<QWidget*>(info->edt_EnName), static_cast<QWidget*>(info->edt_Contact),
                     static_cast<QWidget*>(info->cbb_Prv), static_cast<QWidget*>(info->mmo_Node)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  Png(Dlg.get(), "param-eninfo-clerk.png");
  // what it would send: the unchanged name with the count 0
  ISuperObject save = info->ReturnSaveData();
  ASSERT_TRUE(save);
  EXPECT_EQ(save.I("cef_CoNameEditNum"), 0);
  EXPECT_EQ(save.S("cef_CoName"), info->DtC().OldCoName());
}

// Tab on every page: the page's inputs first, as laid out (row by row from
// the top, left to right in a row), then 保存, 关闭 and the menu's pressed
// button, each once a round; a page opens with the focus on an input of its own. On the company
// page the order is named in full.
TEST_F(ParamWindow, TabFollowsThePageAsLaidOutThenTheButtonsAndTheMenu) {
  QApplication::setActiveWindow(Dlg.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Dlg.get()));
  for (const TParamMenuItem& item : ParamMenu()) {
    if (!TPageClasses::Has(item.PageClass)) continue;
    SCOPED_TRACE(item.PageClass);
    TMsgAnswers leave({true, true});
    Click(item.ID);
    TFrFrameParent* page = Dlg->CurrentFrame();
    ASSERT_NE(page, nullptr);
    // (a page's tip may have taken the activation meanwhile)
    QApplication::setActiveWindow(Dlg.get());
    QWidget* start = Dlg->focusWidget();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(page->isAncestorOf(start)) << "the page's own input has the focus, not "
                                           << start->objectName().toStdString();
    ASSERT_EQ(QApplication::focusWidget(), start);
    // one round of Tab from there
    std::vector<QWidget*> ring{start};
    for (int i = 0; i < 120; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget() == start) break;
      ring.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(QApplication::focusWidget(), start) << "Tab comes round";
    // the round from the page's first stop: the one after the menu (one
    // stop, its pressed button, as a group of radio buttons is)
    const auto menu = std::find(ring.begin(), ring.end(), Dlg->CurrentDownBtn());
    ASSERT_NE(menu, ring.end());
    std::rotate(ring.begin(), menu + 1, ring.end());
    const std::vector<QWidget*> expectTail{Dlg->SBtn_NextOk, Dlg->SBtn_No, Dlg->CurrentDownBtn()};
    ASSERT_GT(ring.size(), expectTail.size()) << "the page has inputs";
    const std::vector<QWidget*> inPage(ring.begin(), ring.end() - static_cast<std::ptrdiff_t>(expectTail.size()));
    EXPECT_EQ(std::vector<QWidget*>(ring.end() - static_cast<std::ptrdiff_t>(expectTail.size()), ring.end()),
              expectTail)
        << "保存, 关闭 and the menu come after the page";
    for (size_t i = 0; i < inPage.size(); ++i) {
      ASSERT_TRUE(page->isAncestorOf(inPage[i])) << inPage[i]->objectName().toStdString();
      if (i == 0) continue;
      const QPoint a = inPage[i - 1]->mapTo(page, QPoint(0, 0)), b = inPage[i]->mapTo(page, QPoint(0, 0));
      EXPECT_TRUE(b.y() > a.y() + 5 || (std::abs(b.y() - a.y()) <= 10 && b.x() > a.x()))
          << inPage[i - 1]->objectName().toStdString() << " (" << a.x() << "," << a.y() << ") then "
          << inPage[i]->objectName().toStdString() << " (" << b.x() << "," << b.y() << ")";
    }
    if (auto* info = qobject_cast<TFrParamEnInfo*>(page)) {
      const std::vector<QWidget*> laidOut = {info->edt_Lname,  info->edt_PhNum,   info->edt_EnName, info->edt_TaxNum,
                                             info->edt_Contact, info->cbb_Industr, info->edt_Tel,    info->cbb_Type,
                                             info->edt_Date,   info->edt_MAreas,  info->cbb_Prv,    info->cbb_City,
                                             info->edt_Adr,    info->mmo_Node};
      std::vector<QWidget*> focusable;
      for (QWidget* w : laidOut)
        if (w->isEnabled()) focusable.push_back(w);
      EXPECT_EQ(inPage, focusable);
    }
  }
}

TEST_F(ParamWindow, AnUnregisteredPageClassOpensNothing) {
  // what the menu dispatcher and the set-up find by name
  EXPECT_TRUE(TDialogClasses::Has("TFParam"));
  for (const char* page : {"TFrParamEnInfo", "TFrIPConn", "TFrBooks", "TFrParamAfflt"})
    EXPECT_TRUE(TPageClasses::Has(page)) << page;

  // only the network page registered
  TPageClasses::Clear();
  RegisterPageClass<TFrIPConn>();
  Open(9001);
  EXPECT_EQ(Dlg->CurrentFrame(), nullptr);
  EXPECT_TRUE(Checked().empty());
  Open(9029);
  ASSERT_NE(Page<TFrIPConn>(), nullptr);
  TMsgAnswers answers;
  Click(9006);
  EXPECT_NE(Page<TFrIPConn>(), nullptr) << "the page shown stays";
  EXPECT_EQ(Checked(), (std::vector<int64_t>{9029}));
  EXPECT_EQ(answers.Count(), 0);
  RegisterPageClass<TFrParamEnInfo>();
  RegisterPageClass<TFrBooks>();
  RegisterPageClass<TFrParamAfflt>();
}

}  // namespace
