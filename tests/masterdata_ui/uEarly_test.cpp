// The set-up wizard on screen, offscreen, against the real server binary for
// a newly signed-up company: made by its class name, the welcome overlay
// closes on "现在开始", the buttons walk all seven steps (steps whose page is
// not available show an empty panel), "保存" on step 5 sends the collected
// settings, the last step opens the accounts after the question and shows
// "恭喜您，开账成功！", and closing with collected data asks first. Each
// stage is rendered to PNG.
#include "masterdata/uEarly.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "masterdata/uAffltStt.h"
#include "masterdata/uEarlyBooks.h"
#include "masterdata/uEarlyCmmdt.h"
#include "masterdata/uEarlyCmmdtC.h"
#include "masterdata/uEnd.h"
#include "masterdata/uMasterdataScreens.h"
#include "masterdata/uParamL.h"
#include "masterdata/EarlyWorld.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uScreenClasses.h"

namespace {

class EarlyScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterMasterdataScreens();
  }
  void SetUp() override { World.Start(); }

  void Png(QWidget* w, const char* file) { GrabPng(w, "uEarly", file); }

  // The wizard as the dispatcher makes it, shown, its welcome closed (null
  // when it could not be made).
  std::unique_ptr<TFFormParent> OpenWizard() {
    std::unique_ptr<TFFormParent> dlg(TDialogClasses::Create("TFEarly"));
    auto* wiz = qobject_cast<TFEarly*>(dlg.get());
    if (!wiz || !wiz->ReadData_("", ISuperObject(), 9034, false)) return nullptr;
    wiz->Ctrl().SetIniFile(World.Ini());
    wiz->show();
    QTest::mouseClick(wiz->btn_Logon, Qt::LeftButton);
    return dlg;
  }

  TEarlyWorld World;
};

TEST_F(EarlyScreenTest, WalksAllStepsSavesAndOpensTheAccounts) {
  std::unique_ptr<TFFormParent> dlg(TDialogClasses::Create("TFEarly"));
  auto* wiz = qobject_cast<TFEarly*>(dlg.get());
  ASSERT_TRUE(wiz);
  wiz->Ctrl().SetIniFile(World.Ini());
  ASSERT_TRUE(wiz->ReadData_("", ISuperObject(), 9034, false));
  wiz->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(wiz->windowTitle(), "恒算宝初始化向导");
  EXPECT_TRUE(wiz->IsWelcomeOpen());
  Png(wiz, "0-welcome.png");
  // while the welcome is open the buttons only close it
  QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
  EXPECT_FALSE(wiz->IsWelcomeOpen());
  EXPECT_EQ(wiz->CurrentTag(), 0);
  EXPECT_FALSE(wiz->SBtn_Previ->isEnabled());

  while (wiz->CurrentTag() < 3) QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
  auto* books = qobject_cast<TFrEarlyBooks*>(wiz->Page());
  ASSERT_TRUE(books);
  EXPECT_TRUE(books->isVisible());
  QTest::mouseClick(books->chk_Adu, Qt::LeftButton);
  QTest::mouseClick(books->chk_FP, Qt::LeftButton);
  EXPECT_FALSE(books->edt_Tax->isEnabled());
  Png(wiz, "3-books.png");

  while (wiz->CurrentTag() < 5) QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
  EXPECT_EQ(wiz->SBtn_NextOk->text(), "保存");
  Png(wiz, "5-save.png");
  QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
  ASSERT_EQ(wiz->CurrentTag(), 6);
  EXPECT_EQ(World.Runs["InitAllSave"], 1);
  EXPECT_TRUE(World.Ctx().B_IsAdu()) << "the book part came back into the logon context";
  EXPECT_FALSE(wiz->SBtn_NextOk->isEnabled());

  auto* end = qobject_cast<TFrEnd*>(wiz->Page());
  ASSERT_TRUE(end);
  EXPECT_EQ(end->sLabelFX1->text(), "恭喜您，初始化设置成功");
  EXPECT_TRUE(end->btn_Logon->isEnabled());
  Png(wiz, "6-end.png");
  {
    TipLog tips;
    TMsgAnswers answers({true});
    QTest::mouseClick(end->btn_Logon, Qt::LeftButton);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"确定已经设置完成，立即开账吗？"}));
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"恭喜您，开账成功！"}));
  }
  EXPECT_TRUE(World.Ctx().A_IsBegin());
  EXPECT_EQ(end->sLabelFX1->text(), "恭喜您，已经开账成功");
  EXPECT_FALSE(end->btn_Logon->isEnabled());
  Png(wiz, "6-opened.png");
  // right after the save and the opening nothing would be lost: closing
  // asks nothing
  {
    TMsgAnswers none({false});
    QTest::mouseClick(wiz->SBtn_No, Qt::LeftButton);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(wiz->isVisible());
    EXPECT_EQ(wiz->result(), 2);
  }
  wiz->show();
  QCoreApplication::processEvents();

  // leaving the last step backwards makes the next "保存" send again
  QTest::mouseClick(wiz->SBtn_Previ, Qt::LeftButton);
  EXPECT_EQ(wiz->CurrentTag(), 5);
  QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
  EXPECT_EQ(World.Runs["InitAllSave"], 2);

  // an edit not saved yet: closing asks; "取消" keeps the wizard open
  QTest::mouseClick(wiz->SBtn_Previ, Qt::LeftButton);
  auto* personal = qobject_cast<TFrParamL*>(wiz->Page());
  ASSERT_TRUE(personal);
  QTest::mouseClick(personal->rb_Font_Max, Qt::LeftButton);
  {
    TMsgAnswers answers({false});
    QTest::mouseClick(wiz->SBtn_No, Qt::LeftButton);
    EXPECT_TRUE(wiz->isVisible());
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"确定要放弃修改，关闭向导吗？"}));
  }
  // collected by a move and not saved: asks as well, "确定" closes
  QTest::mouseClick(wiz->SBtn_Previ, Qt::LeftButton);
  ASSERT_EQ(wiz->CurrentTag(), 4);
  {
    TMsgAnswers answers({true});
    QTest::mouseClick(wiz->SBtn_No, Qt::LeftButton);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"确定要放弃修改，关闭向导吗？"}));
    EXPECT_EQ(wiz->result(), 2);
  }
}

// The commodity step of a book that tracks serial numbers and batches: the
// boxes show the book's switches (the wizard's part of a step not yet left
// is empty), a save keeps them, closing right after it asks nothing, and a
// wizard opened again shows them ticked.
TEST_F(EarlyScreenTest, TheCommodityStepShowsTheBooksSwitchesAndItsSaveKeepsThem) {
  TEarlyCmmdtC book;
  ASSERT_TRUE(TEarlyCmmdtC::Save(book.SaveObject(2 | 4, book.Captions()), false));
  ASSERT_TRUE(World.Ctx().C_IsSN());
  ASSERT_TRUE(World.Ctx().C_IsShel());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first run" : "opened again");
    std::unique_ptr<TFFormParent> dlg = OpenWizard();
    auto* wiz = qobject_cast<TFEarly*>(dlg.get());
    ASSERT_TRUE(wiz);
    while (wiz->CurrentTag() < 2) QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
    auto* cmmdt = qobject_cast<TFrEarlyCmmdt*>(wiz->Page());
    ASSERT_TRUE(cmmdt);
    const auto& switches = TEarlyCmmdtC::Switches();
    for (size_t i = 0; i < switches.size(); ++i)
      EXPECT_EQ(cmmdt->chk_Cms[i]->isChecked(), switches[i].Bit == 2 || switches[i].Bit == 4) << switches[i].Caption;
    if (round == 0) Png(wiz, "2-cmmdt-tracked.png");
    while (wiz->CurrentTag() < 6) QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
    EXPECT_EQ(World.Runs["InitAllSave"], round + 1);
    EXPECT_TRUE(World.Ctx().C_IsSN()) << "the save keeps the serial numbers";
    EXPECT_TRUE(World.Ctx().C_IsShel()) << "and the batches";
    TMsgAnswers none({false});
    QTest::mouseClick(wiz->SBtn_No, Qt::LeftButton);
    EXPECT_EQ(none.Count(), 0) << "saved: nothing to lose";
    EXPECT_EQ(wiz->result(), 2);
  }
}

// The demo company's save is refused: the wizard moves on to the last step,
// which says so instead of claiming success; closing then asks, as nothing
// was saved.
TEST_F(EarlyScreenTest, TheDemoCompanysRefusedSaveIsNeverShownAsSuccess) {
  ASSERT_TRUE(World.SignOnDemo());
  std::unique_ptr<TFFormParent> dlg = OpenWizard();
  auto* wiz = qobject_cast<TFEarly*>(dlg.get());
  ASSERT_TRUE(wiz);
  while (wiz->CurrentTag() < 5) QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
  {
    TipLog tips;
    QTest::mouseClick(wiz->SBtn_NextOk, Qt::LeftButton);
    EXPECT_EQ(tips.tips, (std::vector<std::string>{cMsgEarlyDemo}));
  }
  ASSERT_EQ(wiz->CurrentTag(), 6);
  EXPECT_EQ(World.Runs["InitAllSave"], 0);
  auto* end = qobject_cast<TFrEnd*>(wiz->Page());
  ASSERT_TRUE(end);
  if (!World.Ctx().A_IsBegin()) {
    EXPECT_EQ(end->sLabelFX1->text().toStdString(), cMsgEarlyDemo);
  }
  EXPECT_FALSE(end->sLabelFX1->text().contains("初始化设置成功"));
  EXPECT_FALSE(end->sLabel1->isVisible()) << "no \"您已成功完成软件的设置\"";
  Png(wiz, "6-demo.png");
  TMsgAnswers answers({true});
  QTest::mouseClick(wiz->SBtn_No, Qt::LeftButton);
  EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"确定要放弃修改，关闭向导吗？"}));
  EXPECT_EQ(wiz->result(), 2);
}

TEST_F(EarlyScreenTest, TheBranchOpeningPageLocksOnceAMonthIsClosed) {
  auto open = [] {
    std::unique_ptr<TFrFrameParent> page(TPageClasses::Create("TFrAffltStt"));
    page->SetPamm(ParseJson(R"({"Name":"开账时间","TypeID":24,"MaxLayer":0})"));
    page->resize(TFrSettFrParent::kPageW, TFrSettFrParent::kPageH);
    page->AfterCreation();
    return std::unique_ptr<TFrAffltStt>(static_cast<TFrAffltStt*>(page.release()));
  };
  std::unique_ptr<TFrAffltStt> page = open();
  EXPECT_EQ(page->lbl_Aff->text(), "总部");
  EXPECT_EQ(page->edt_AccY->value() * 100 + page->edt_AccM->value(), World.Ctx().A_PerBegin());
  EXPECT_TRUE(page->grp_accperiod->isEnabled());
  EXPECT_TRUE(page->lbl_Tip->text().isEmpty());
  page->edt_AccM->setValue(page->edt_AccM->value() == 1 ? 2 : 1);
  EXPECT_TRUE(page->IsEdit());
  ASSERT_TRUE(page->SaveData(false));
  EXPECT_EQ(World.Ctx().A_PerBegin(), page->edt_AccY->value() * 100 + page->edt_AccM->value());
  Png(page.get(), "9033-open.png");

  // opened, then a month closed: the period is locked with its tip
  ASSERT_TRUE(TEarlyC::OpenAccounts());
  World.Ctx().UpdateBooks(ParseJson(R"({"ab_PerNow":)" + std::to_string(World.Ctx().A_PerBegin() + 1) + "}"));
  page = open();
  EXPECT_FALSE(page->grp_accperiod->isEnabled());
  EXPECT_EQ(page->lbl_Tip->text(), "当前总/分店已开账并已月结，不能再行修改！");
  Png(page.get(), "9033-locked.png");
}

}  // namespace
