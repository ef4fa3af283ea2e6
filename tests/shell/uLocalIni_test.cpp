// The local settings file as every reader takes it: section "Main" of a
// temporary "lm.ini" (never the program folder's), integers with their
// default and -1 for damage, texts that QSettings splits at commas joined
// again, and the logon context reading what was written.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "shell/uLocalIni.h"
#include "shell/uMainFormRules.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

std::string FileText(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LocalIni, IntegersTakeTheirDefaultWhenMissingAndMinusOneWhenDamaged) {
  TTempDir dir;
  const TLocalIni none(dir.File("lm.ini"));
  EXPECT_EQ(none.ReadInt("Zoom", 1), 1);
  EXPECT_EQ(none.ReadInt("Period", 3), 3);
  EXPECT_EQ(none.ReadText("Color"), "");

  struct Case {
    const char* line;  // as written by hand under [Main]
    int32_t expected;
  } cases[] = {
      {"Zoom=2", 2},       {"Zoom= 3 ", 3}, {"Zoom=", 7},      {"Zoom=x", -1},
      {"Zoom=2.5", -1},    {"Zoom=1e2", -1}, {"Zoom=-4", -4},  {"Zoom=2,3", -1},
  };
  for (const Case& c : cases) {
    std::ofstream(dir.File("hand.ini")) << "[Other]\nZoom=9\n[Main]\n" << c.line << "\n";
    EXPECT_EQ(TLocalIni(dir.File("hand.ini")).ReadInt("Zoom", 7), c.expected) << c.line;
  }
}

TEST(LocalIni, WritesMakeSectionMainAndTextsSurviveARoundTrip) {
  TTempDir dir;
  const std::string file = dir.File("lm.ini");
  const TLocalIni ini(file);
  ini.WriteInt("Period", 5);
  EXPECT_NE(FileText(file).find("[Main]"), std::string::npos) << FileText(file);
  EXPECT_EQ(ini.ReadInt("Period", 1), 5);

  // the skin's colour is JSON with commas: what is written is read back
  const std::string color = ColorJson({200, -30, 12});
  ini.WriteText("Color", color);
  EXPECT_EQ(ini.ReadText("Color"), color);
  EXPECT_EQ(ParseColor(TLocalIni(file).ReadText("Color")), (TSkinColor{200, -30, 12}));
  ini.WriteText("TopOpen", "1");
  EXPECT_EQ(ini.ReadText("Color"), color) << "one key written, the others kept";

  // written by hand without quotes, QSettings splits it at the commas
  std::ofstream(dir.File("hand.ini")) << "[Main]\nColor={\"H\":60, \"S\":-50, \"B\":0}\n";
  EXPECT_EQ(ParseColor(TLocalIni(dir.File("hand.ini")).ReadText("Color")), (TSkinColor{60, -50, 0}));
}

// Every declared key: its default when missing or empty, a round trip of a
// value in range, and a damaged value (not a number, out of range) taken as
// declared: -1, which matches no choice.
TEST(LocalIni, EveryDeclaredKeyHasItsDefaultRoundTripAndDamagedValue) {
  struct Case {
    const TLocalIntKey& key;
    int32_t expectedDefault;
    int32_t written;      // a value in range
    int32_t outOfRange;   // outside the range (when the key has one)
    int32_t expectedBad;  // what a damaged value gives
  } cases[] = {
      {LocalKey::Zoom, 1, 3, 4, -1},
      {LocalKey::Period, 1, 5, 5, -1},
      {LocalKey::GridDefRow, 1, 3, 3, -1},
      {LocalKey::GridDefRowNum, 1, 12, 12, -1},
  };
  ASSERT_EQ(std::size(cases), std::size(LocalKey::IntKeys)) << "a declared key without a case";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.Name);
    TTempDir dir;
    const TLocalIni ini(dir.File("lm.ini"));
    EXPECT_EQ(ini.Read(c.key), c.expectedDefault) << "missing file";
    ini.Write(LocalKey::Color, "{}");
    EXPECT_EQ(ini.Read(c.key), c.expectedDefault) << "missing key";
    ini.WriteText(c.key.Name, " ");
    EXPECT_EQ(ini.Read(c.key), c.expectedDefault) << "empty";
    ini.Write(c.key, c.written);
    EXPECT_EQ(ini.Read(c.key), c.written) << "round trip";
    EXPECT_EQ(TLocalIni(ini.File()).ReadInt(c.key.Name, 0), c.written) << "written under its name";
    for (const char* bad : {"x", "2.5", "七日内", "2,3"}) {
      ini.WriteText(c.key.Name, bad);
      EXPECT_EQ(ini.Read(c.key), c.expectedBad) << bad;
    }
    ini.Write(c.key, c.outOfRange);
    EXPECT_EQ(ini.Read(c.key), c.outOfRange == c.written ? c.written : c.expectedBad) << "out of range";
  }
  // the names are distinct (two keys sharing a line would overwrite each other)
  std::set<std::string> names;
  for (const TLocalIntKey& k : LocalKey::IntKeys) names.insert(k.Name);
  for (const TLocalTextKey& k : LocalKey::TextKeys) names.insert(k.Name);
  EXPECT_EQ(names.size(), std::size(LocalKey::IntKeys) + std::size(LocalKey::TextKeys));
}

TEST(LocalIni, TextKeysRoundTripAndAreEmptyWhenMissing) {
  TTempDir dir;
  const TLocalIni ini(dir.File("lm.ini"));
  for (const TLocalTextKey& k : LocalKey::TextKeys) {
    EXPECT_EQ(ini.Read(k), "") << k.Name;
    ini.Write(k, std::string(k.Name) + ",1");
  }
  for (const TLocalTextKey& k : LocalKey::TextKeys) EXPECT_EQ(TLocalIni(ini.File()).Read(k), std::string(k.Name) + ",1");
}

TEST(LocalIni, TheLogonContextReadsWhatWasWritten) {
  TTempDir dir;
  const TLocalIni ini(dir.File("lm.ini"));
  ini.WriteInt("Period", 4);
  ini.WriteInt("GridDefRow", 3);
  ini.WriteInt("GridDefRowNum", 12);
  TUserMain um(ini.File());
  EXPECT_EQ(um.Period(), 4);
  EXPECT_EQ(um.GridDefRow(), 3);
  EXPECT_EQ(um.GridDefRowNum(), 12);

  ini.WriteText("Period", "七日内");
  EXPECT_EQ(TUserMain(ini.File()).Period(), -1) << "damaged: matches no choice";
  EXPECT_EQ(TUserMain(ini.File()).DatePeriod(), "");
}

}  // namespace
