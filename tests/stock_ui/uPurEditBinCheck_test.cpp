// The bin check switch of the document editor page: what a user sets stays
// with that user and that document type, and the page's controller follows it.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

#include "core/uSQLiteDB.h"
#include "platform/ToggleSwitch.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uInvEditC.h"
#include "stock/uPurEdit.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "ui/uFrameParentClient.h"

namespace {

using namespace savefx;

class PurEditBinCheck : public SaveFixture {
 protected:
  TRecNo catalog;

  static void SetUpTestSuite() { EnsureGuiApp(); }

  void SetUp() override {
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    RegisterStockScreens();
  }
  void TearDown() override {
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
  // The settings are kept for the user the data layer has signed on.
  void SignOnAs(const std::string& zUser) { logon.UID = zUser; }
  // The page of a type as the page manager makes it; what its switch and its
  // controller say.
  static std::string Checks(int zType, bool zClick = false) {
    auto* page = dynamic_cast<TFrPurEdit*>(TPageFrames::Create("TFrPurEdit", nullptr));
    EXPECT_NE(page, nullptr);
    if (!page) return "";
    page->Init(NewJson(("TypeID:" + std::to_string(zType)).c_str()));
    QCoreApplication::processEvents();
    if (zClick) page->swVirtual->click();
    const std::string s = std::string(page->swVirtual->isChecked() ? "on" : "off") + "/" +
                          (page->PIC()->IsCheckDepotPost() ? "on" : "off");
    delete page;
    return s;
  }
};

TEST_F(PurEditBinCheck, TheSwitchStaysWithTheUserAndTheType) {
  EXPECT_EQ(Checks(103), "on/on");  // nothing set: the bins are checked
  EXPECT_EQ(Checks(103, true), "off/off");
  EXPECT_EQ(SQLiteDB->ReadIni("FrmtTFrPurEdit103", "IsCheckDepotPos", true), "0");
  EXPECT_EQ(Checks(103), "off/off");  // read again by the next page of the type
  EXPECT_EQ(Checks(203), "on/on");    // another type keeps its own
  const std::string me = logon.UID;
  SignOnAs(Id('B', 7));
  EXPECT_EQ(Checks(103), "on/on");  // another user keeps his own
  EXPECT_EQ(Checks(103, true), "off/off");
  EXPECT_EQ(Checks(103, true), "on/on");
  SignOnAs(me);
  EXPECT_EQ(Checks(103), "off/off");
}

}  // namespace
