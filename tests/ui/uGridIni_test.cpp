// The settings of a grid in the settings table of a real database copy:
// what a stored row gives, what is written back when the settings go, and
// that every user of the company shares them.
#include "ui/uGridIni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uTypeUnits.h"
#include "support/TestDB.h"

namespace {

class GridIniTest : public ::testing::Test {
 protected:
  std::string Stored(const std::string& name) { return db->ReadIni("ColW", name, false); }
  void Store(const std::string& name, const std::string& text) { db->SaveIni("ColW", name, text, false); }

  TTestDB db;
  TTestLogon logon;
};

TEST_F(GridIniTest, AStoredRowGivesWidthsAndOptionsAndAnythingElseIsIgnored) {
  struct Case {
    std::string stored;
    int widthA;      // Width("sr_Code")
    bool hintOff;    // HOpenHintMode
    int fontSize;    // ToolFontSize
    bool showPost;   // ToolShowPost
  };
  const std::vector<Case> cases = {
      {R"({"sr_Code":140,"OpenHintMode":true,"FontSize":12,"ToolShowPost":true})", 140, true, 12, true},
      {R"({"sr_Code":90})", 90, false, 10, false},  // options default
      {R"({"sr_Code":"wide"})", -1, false, 10, false},  // a width must be a number
      {"[140]", -1, false, 10, false},                 // not an object
      {"not json", -1, false, 10, false},
      {"", -1, false, 10, false},
  };
  for (const Case& c : cases) {
    Store("grdCase", c.stored);
    TGridIni ini("grdCase");
    EXPECT_EQ(ini.Width("sr_Code"), c.widthA) << c.stored;
    EXPECT_EQ(ini.Width(""), -1) << c.stored;
    EXPECT_EQ(ini.HOpenHintMode(), c.hintOff) << c.stored;
    EXPECT_EQ(ini.ToolFontSize(), c.fontSize) << c.stored;
    EXPECT_EQ(ini.ToolShowPost(), c.showPost) << c.stored;
    EXPECT_TRUE(ini.ColWidth().IsObject()) << c.stored;
  }
}

TEST_F(GridIniTest, TheSettingsAreWrittenWhenTheyGoAndReadBackByAnyUser) {
  {
    TGridIni ini("FrList1001");
    ini.SetColWidth(ParseJson(R"({"sr_Code":150,"sr_Date":88})"));
    ini.SetColWidth(ParseJson(R"({"sr_Code":160})"));  // replaces, keeps sr_Date
    ini.SetHOpenHintMode(true);
    EXPECT_EQ(Stored("FrList1001"), "");  // nothing written yet
  }
  ISuperObject saved = ParseJson(Stored("FrList1001"));
  ASSERT_TRUE(saved.IsObject());
  EXPECT_EQ(saved.I("sr_Code"), 160);
  EXPECT_EQ(saved.I("sr_Date"), 88);
  EXPECT_TRUE(saved.B("OpenHintMode"));
  EXPECT_EQ(db->ReadIni("ColW", "FrList1001", true), "");  // not a row of the user

  logon.UID = "FFFF0000FFFF0000FFFF0000FFFF0000";  // another user of the company
  TGridIni again("FrList1001");
  EXPECT_EQ(again.Width("sr_Code"), 160);
  EXPECT_EQ(again.Width("sr_Date"), 88);
  EXPECT_TRUE(again.HOpenHintMode());
  EXPECT_EQ(TGridIni("FrList1002").Width("sr_Code"), -1);  // each key its own row
}

TEST_F(GridIniTest, ANewKeyReadsItsRowOverWhatIsHeld) {
  Store("grdB", R"({"a":30})");
  TGridIni ini("grdA");
  ini.SetColWidth(ParseJson(R"({"a":10,"b":20})"));
  ini.FName("grdB");
  EXPECT_EQ(ini.Width("a"), 30);  // the stored member replaces the one held
  EXPECT_EQ(ini.Width("b"), 20);
}

TEST_F(GridIniTest, SettingsWithoutAKeyAreNeverWritten) {
  const int64_t before = db->GetValueI("SELECT COUNT(*) AS n FROM cs_ini", "n");
  {
    TGridIni ini;
    ini.SetColWidth(ParseJson(R"({"a":10})"));
  }
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS n FROM cs_ini", "n"), before);
}

}  // namespace
