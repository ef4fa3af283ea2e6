// The settings pages of this machine and of the book, and the appearance
// dialog, offscreen: the personal page against a temporary "lm.ini" (the
// program folder's is never touched), the commodity page against the real
// server binary, the appearance dialog opened from the main window's
// "个性化外观设置" with its colour kept for the next start. Pictures go to
// /tmp/set2-png/.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "masterdata/uEarlyCmmdt.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "masterdata/uParamL.h"
#include "masterdata/uSettLParam.h"
#include "shell/uLocalIni.h"
#include "shell/uMainForm.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uScreenClasses.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

void SavePng(QWidget* w, const char* file) {
  QDir().mkpath(QStringLiteral("/tmp/set2-png"));
  w->grab().save(QStringLiteral("/tmp/set2-png/") + QString::fromLatin1(file));
}

std::string FileText(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The local settings of this test: a temporary "lm.ini" in place of the
// program folder's while it lives.
struct TTempIni {
  TTempDir Dir;
  std::string File = Dir.File("lm.ini");
  TTempIni() { TLocalIni::SetDefaultFile(File); }
  ~TTempIni() { TLocalIni::SetDefaultFile(""); }
};

template <class T>
std::unique_ptr<T> NewPage(const char* zName, TDcItem zType, const ISuperObject& zData = nullptr) {
  auto page = std::make_unique<T>();
  ISuperObject pamm = ISuperObject::Object();
  pamm.SetS("Name", zName);
  pamm.SetI("TypeID", zType);
  pamm.SetI("MaxLayer", 0);
  if (zData) pamm.SetO("Data", zData);
  page->SetPamm(pamm);
  page->AfterCreation();
  page->show();
  QCoreApplication::processEvents();
  return page;
}

class PersonalPage : public ::testing::Test {
protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  TTempIni Ini;
};

TEST_F(PersonalPage, WithoutTheFileTheFirstOptionsShowAndASaveMakesSectionMain) {
  auto page = NewPage<TFrParamL>("个性化操作设置", diUser);
  EXPECT_TRUE(page->rb_Font_Normal->isChecked());
  EXPECT_TRUE(page->rb_Date_One->isChecked());
  EXPECT_TRUE(page->rb_DefRow_One->isChecked());
  EXPECT_EQ(page->edt_DefRow_Num->value(), 1);
  EXPECT_FALSE(page->edt_DefRow_Num->isEnabled());
  EXPECT_FALSE(page->IsEdit());
  // the options of a group on one row, wide enough for their captions
  for (QRadioButton* rb : page->findChildren<QRadioButton*>()) {
    EXPECT_TRUE(FitsText(rb, rb->text())) << rb->text().toStdString();
    EXPECT_TRUE(Inside(rb, page.get())) << rb->text().toStdString();
  }
  EXPECT_TRUE(SameRow(page->rb_DefRow_Custom, page->edt_DefRow_Num));
  EXPECT_TRUE(LeftOf(page->rb_DefRow_Custom, page->edt_DefRow_Num));
  SavePng(page.get(), "param-personal-start.png");

  QTest::mouseClick(page->rb_Date_Week, Qt::LeftButton);
  EXPECT_TRUE(page->IsEdit());
  QTest::mouseClick(page->rb_Font_Large, Qt::LeftButton);
  QTest::mouseClick(page->rb_DefRow_Custom, Qt::LeftButton);
  EXPECT_FALSE(page->edt_DefRow_Num->isEnabled()) << "enabled only when the page is opened again";
  const ISuperObject back = page->ReturnSaveData();
  EXPECT_EQ(back.AsJSon(), R"({"Zoom":3,"Period":4,"GridDefRow":3,"GridDefRowNum":1})");
  {
    TipLog tips;
    EXPECT_TRUE(page->SaveData(true));
    EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"});
  }
  EXPECT_FALSE(page->IsEdit());
  const std::string text = FileText(Ini.File);
  EXPECT_NE(text.find("[Main]"), std::string::npos) << text;

  // opened again: what was saved, the number box open for "自定义"
  auto again = NewPage<TFrParamL>("个性化操作设置", diUser);
  EXPECT_TRUE(again->rb_Date_Week->isChecked());
  EXPECT_TRUE(again->rb_Font_Large->isChecked());
  EXPECT_TRUE(again->rb_DefRow_Custom->isChecked());
  EXPECT_TRUE(again->edt_DefRow_Num->isEnabled());
  again->edt_DefRow_Num->selectAll();
  QTest::keyClicks(again->edt_DefRow_Num, "12");
  EXPECT_TRUE(again->IsEdit());
  ASSERT_TRUE(again->SaveData(false));
  SavePng(again.get(), "param-personal-custom.png");

  // the logon context of the next start reads what the page wrote
  TUserMain next;
  EXPECT_EQ(next.Period(), 4);
  EXPECT_EQ(next.GridDefRow(), 3);
  EXPECT_EQ(next.GridDefRowNum(), 12);
}

TEST_F(PersonalPage, ADamagedValueChecksNoOptionOfItsGroup) {
  std::ofstream(Ini.File) << "[Main]\nZoom=大\nPeriod=5\nGridDefRow=2.0\nGridDefRowNum=\n";
  auto page = NewPage<TFrParamL>("个性化操作设置", diUser);
  for (QRadioButton* rb : {page->rb_Font_Normal, page->rb_Font_Max, page->rb_Font_Large, page->rb_DefRow_One,
                           page->rb_DefRow_Full, page->rb_DefRow_Custom})
    EXPECT_FALSE(rb->isChecked()) << rb->text().toStdString();
  EXPECT_TRUE(page->rb_Date_Month->isChecked());
  EXPECT_EQ(page->edt_DefRow_Num->value(), 1) << "empty: the default";
  EXPECT_EQ(page->ReturnSaveData().AsJSon(), R"({"Zoom":0,"Period":5,"GridDefRow":0,"GridDefRowNum":1})");
}

class CommodityPage : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterMasterdataRoutes();
  }
  TDemoServer Demo;
};

TEST_F(CommodityPage, SwitchesAndCaptionsTypedAreSavedIntoTheSession) {
  auto page = NewPage<TFrEarlyCmmdt>("商品管理方式", diBookCmmdt);
  EXPECT_EQ(page->edt_Pr->text(), Q("零售价"));
  EXPECT_EQ(page->edt_CHAN->text(), Q("渠道价"));
  EXPECT_FALSE(page->chk_Cms[8]->isVisibleTo(page.get())) << "the last switch is only kept";
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_FALSE(page->chk_Cms[i]->isChecked());
    EXPECT_TRUE(FitsText(page->chk_Cms[i], page->chk_Cms[i]->text(), 20));
    EXPECT_TRUE(Inside(page->chk_Cms[i], page.get()));
  }
  EXPECT_FALSE(page->IsEdit());

  // a click on the box, as a user aims at it
  auto tick = [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); };
  tick(page->chk_Cms[0]);  // 开启多计量单位
  tick(page->chk_Cms[6]);  // 检查销售最低限价
  EXPECT_TRUE(page->IsEdit());
  page->edt_Pr->clear();
  TypeText(page->edt_Pr, Q("门\"市价格超长"));
  EXPECT_EQ(page->edt_Pr->text(), Q("门\"市价")) << "four characters at most";
  page->edt_VIP->selectAll();
  QTest::keyClick(page->edt_VIP, Qt::Key_Delete);
  SavePng(page.get(), "param-commodity.png");
  {
    TipLog tips;
    ASSERT_TRUE(page->SaveData(true)) << TFun::ListToStr(tips.tips, "|");
    EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"});
  }
  EXPECT_FALSE(page->IsEdit());
  EXPECT_TRUE(Demo.Ctx().C_IsUnits());
  EXPECT_TRUE(Demo.Ctx().C_IsLowp());
  EXPECT_FALSE(Demo.Ctx().C_IsSN());
  EXPECT_EQ(Demo.Ctx().GetPriCpt(1), "门\"市价");
  EXPECT_EQ(ISuperObject::Parse(Demo.Ctx().C_CmPrice()).S("4"), "") << "an empty box stores an empty caption";

  auto again = NewPage<TFrEarlyCmmdt>("商品管理方式", diBookCmmdt);
  EXPECT_TRUE(again->chk_Cms[0]->isChecked());
  EXPECT_TRUE(again->chk_Cms[6]->isChecked());
  EXPECT_EQ(again->edt_Pr->text(), Q("门\"市价"));

  // the wizard hands its own data in
  ISuperObject data = ISuperObject::Parse(R"({"ab_IsCmS":2,"ab_CmPrice":"{\"2\":\"底价\"}"})");
  auto wizard = NewPage<TFrEarlyCmmdt>("商品管理方式", diBookCmmdt, data);
  EXPECT_TRUE(wizard->chk_Cms[1]->isChecked());
  EXPECT_FALSE(wizard->chk_Cms[0]->isChecked());
  EXPECT_EQ(wizard->edt_LOW->text(), Q("底价"));
}

// What the settings window, the set-up wizard and the menu dispatcher find
// by name once the library's screens are registered.
TEST(SettingsScreensByName, PagesAndTheDictionaryWindowAreRegistered) {
  EnsureGuiApp();
  RegisterMasterdataScreens();
  for (const char* page : {"TFrEarlyCmmdt", "TFrParamL"}) {
    std::unique_ptr<TFrFrameParent> made(TPageClasses::Create(page));
    ASSERT_TRUE(made) << page;
    EXPECT_STREQ(made->metaObject()->className(), page);
  }
  EXPECT_TRUE(TDialogClasses::Has("TFDict"));
  TfMainForm::SetScreens({});
}

// The appearance dialog as the main window opens it: a moved hue recolours
// the skin, "保存" keeps it in "Color", and the next main window reads it.
class AppearanceDialog : public ::testing::Test {
protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override { RegisterMasterdataScreens(); }
  void TearDown() override { TfMainForm::SetScreens({}); }
  TTempIni Ini;
};

TEST_F(AppearanceDialog, AHueMovesTheSkinAndIsReadBackAtTheNextStart) {
  const QString ini = QString::fromStdString(Ini.File);
  auto main = std::make_unique<TfMainForm>(ini);
  const TSkinColor start = main->Color();
  const QString startSheet = qApp->styleSheet();
  int shown = 0;
  int result = -1;
  TModalDriver driver([&](QDialog* d) {
    auto* dlg = qobject_cast<TFSettLParam*>(d);
    if (!dlg) return 0;
    ++shown;
    ShowForDriving(dlg);
    EXPECT_EQ(dlg->BarColor(), start) << "the bars start at the skin's colour";
    EXPECT_EQ(dlg->lbl_Hue->text(), QString::number(start.H));
    for (QLabel* l : dlg->findChildren<QLabel*>())
      if (l->isVisible()) EXPECT_TRUE(FitsText(l, l->text())) << l->text().toStdString();
    EXPECT_TRUE(Above(dlg->tb_Hue, dlg->pnl_HueStrip));
    SavePng(dlg, "appearance-start.png");
    // by keys: to the start, then up by pages to 200
    dlg->tb_Hue->setFocus();
    QTest::keyClick(dlg->tb_Hue, Qt::Key_Home);
    for (int i = 0; i < 20; ++i) QTest::keyClick(dlg->tb_Hue, Qt::Key_PageUp);
    EXPECT_EQ(dlg->tb_Hue->value(), 200);
    EXPECT_EQ(dlg->lbl_Hue->text(), Q("200"));
    QTest::keyClick(dlg->tb_Bri, Qt::Key_PageUp);
    // the skin follows once the bars rest
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->Color().H == 200; }, 10000));
    EXPECT_EQ(main->Color(), (TSkinColor{200, start.S, 10}));
    EXPECT_NE(qApp->styleSheet(), startSheet);
    SavePng(dlg, "appearance-moved.png");
    TipLog tips;
    QTest::mouseClick(dlg->btn_Save, Qt::LeftButton);
    EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"});
    result = dlg->result();
    return result;
  });
  QAction* item = main->MenuAction("MI_Replace");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), Q("个性化外观设置"));
  item->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(result, 6);
  EXPECT_EQ(ParseColor(TLocalIni(Ini.File).ReadText("Color")), (TSkinColor{200, start.S, 10}));
  EXPECT_EQ(main->OldColor(), main->Color()) << "read back after the save";
  main.reset();

  TfMainForm next(ini);
  EXPECT_EQ(next.Color(), (TSkinColor{200, start.S, 10}));
  EXPECT_TRUE(next.tb_Color_4->isChecked()) << "a hue of no tab: the own colour";
}

TEST_F(AppearanceDialog, ClosingKeepsTheColourForThisRunOnly) {
  const QString ini = QString::fromStdString(Ini.File);
  TfMainForm main(ini);
  const std::string before = TLocalIni(Ini.File).ReadText("Color");
  TFSettLParam dlg(&main);
  ShowForDriving(&dlg);
  QTest::keyClick(dlg.tb_Sat, Qt::Key_PageDown);
  dlg.ApplyBars();
  EXPECT_EQ(main.Color().S, dlg.tb_Sat->value());
  QTest::mouseClick(dlg.btn_Close, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), 2);
  EXPECT_EQ(main.Color().S, dlg.tb_Sat->value()) << "drawn for this run";
  EXPECT_EQ(TLocalIni(Ini.File).ReadText("Color"), before) << "not kept";
  // the strip under the hue bar: at each position the colour the skin's main colour takes there
  EXPECT_EQ(TFSettLParam::SkinHueAt(DefaultSkinColor().H),
            hsp::Skin::Color(hsp::PaletteEntry::BtnBlue).hsvHue());
  EXPECT_EQ(TFSettLParam::SkinHueAt(DefaultSkinColor().H + 360), TFSettLParam::SkinHueAt(DefaultSkinColor().H));
}

}  // namespace
