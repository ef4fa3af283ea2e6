// The database builder on small source folders: a fault in a catalogue file
// stops the build and says where; button trees are resolved by name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "support/TestDB.h"

namespace {

namespace fs = std::filesystem;

// Runs the built tool as a child process on a source tree that each test writes into its own
// temporary folder, then judges it by exit code, printed text and the database file. SetUp lays
// down the schema and the button catalogue, and a test adds its own files. It then calls Built to
// build and open the result, or Mkdb directly where a failure is expected. Files must be written
// before the tool runs, since it reads them from disk.
struct MkdbRun {
  int rc;
  std::string out;
};

// Runs the built mkdb on src, writing out; answers its exit code and output.
MkdbRun Mkdb(const fs::path& src, const fs::path& out) {
  // popen captures standard output alone, so 2>&1 brings error messages into the same pipe.
  const std::string cmd = TestBuildDir() + "/tools/hs_mkdb '" + src.string() + "' '" +
                          out.string() + "' 2>&1";
  // -1 means there is no exit code: the pipe did not open, or the child did not exit normally.
  MkdbRun r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  const int st = pclose(p);
  // pclose gives a wait status, not the exit code; WEXITSTATUS has meaning only after WIFEXITED
  // holds.
  r.rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

void Write(const fs::path& p, const std::string& text) {
  // An existing file is replaced, and the temporary stream closes within its statement, so the
  // text is complete before the tool starts.
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

class MkdbTest : public ::testing::Test {
protected:
  void SetUp() override {
    Write(src / "schema/00.sql",
          "CREATE TABLE s_tlbtn (tl_ID INTEGER PRIMARY KEY, tl_Name TEXT, tl_Cpt TEXT, tl_Type INTEGER DEFAULT 0);\n"
          "CREATE TABLE s_mnbtn (mn_ID INTEGER PRIMARY KEY, mn_Name TEXT, mn_Cpt TEXT);\n"
          "CREATE TABLE s_recordno (re_ID INTEGER PRIMARY KEY, re_Name TEXT, re_Items TEXT, re_Tool TEXT);\n"
          "CREATE TABLE s_rereport (rp_ID BLOB PRIMARY KEY, rp_Name TEXT, rp_RprFile TEXT);\n");
    Write(src / "catalogue/tlbtn.json",
          "{\"table\": \"s_tlbtn\", \"rows\": [\n"
          "  {\"tl_ID\": 12, \"tl_Name\": \"Save\", \"tl_Cpt\": \"保存\"},\n"
          "  {\"tl_ID\": 40, \"tl_Name\": \"Bat\", \"tl_Cpt\": \"批量\", \"tl_Type\": 1},\n"
          "  {\"tl_ID\": 41, \"tl_Name\": \"BatAdu\", \"tl_Cpt\": \"批量审核\"},\n"
          "  {\"tl_ID\": 99, \"tl_Name\": \"Line\", \"tl_Cpt\": \"\", \"tl_Type\": 3}\n"
          "]}\n");
  }
  // Builds the file from src and opens it; a failed build fails the test.
  std::unique_ptr<TSQLiteDB> Built() {
    const MkdbRun r = Mkdb(src, out);
    // EXPECT, because a fatal ASSERT cannot be used in a function that returns a value; opening is
    // therefore tried even after a failed build.
    EXPECT_EQ(r.rc, 0) << r.out;
    auto db = std::make_unique<TSQLiteDB>(out.string());
    db->Open();
    return db;
  }
  TTempDir dir;
  // Both paths are initialised from dir, so dir must stay declared above them.
  fs::path src = fs::path(dir.Path()) / "db";
  fs::path out = fs::path(dir.Path()) / "out.dll";
};

TEST_F(MkdbTest, TreesAreResolvedByNameAndJsonIsStoredCompact) {
  Write(src / "catalogue/recordno.json",
        "{\"table\": \"s_recordno\", \"rows\": [\n"
        "  {\"re_ID\": 202, \"//\": \"a note\", \"re_Name\": \"销售出库\", \"re_Items\": {\"IsCust\": true},\n"
        "   \"re_Tool\": [\"Save\", \"|\", {\"Bat\": [\"BatAdu\", 12]}]}\n"
        "]}\n");
  ISuperObject row = Built()->GetRow("SELECT re_Name, re_Items, re_Tool FROM s_recordno WHERE re_ID = 202");
  EXPECT_EQ(TJons::S(row, "re_Name"), "销售出库");
  EXPECT_EQ(TJons::S(row, "re_Items"), "{\"IsCust\":true}");
  // "Save" becomes 12 and "|" becomes 99; "Bat" becomes 40, whose children carry PID 40. A plain
  // number such as 12 is taken as an id, and one button may appear under several parents.
  EXPECT_EQ(TJons::S(row, "re_Tool"),
            "[{\"ID\":12,\"PID\":0,\"Data\":[]},{\"ID\":99,\"PID\":0,\"Data\":[]},"
            "{\"ID\":40,\"PID\":0,\"Data\":[{\"ID\":41,\"PID\":40,\"Data\":[]},{\"ID\":12,\"PID\":40,\"Data\":[]}]}]");
}

// A file's text reads back through the program exactly as the file holds it;
// an identifier column holds the bytes of its digits.
TEST_F(MkdbTest, FileTextsAndIdentifiersAreStoredAsTheProgramReadsThem) {
  const std::string text = "\n{\"T\": \"付  款  单\",\t\"P\": \"a/b \\\\ it's （全角）！ ~~ ``\"}\r\n";
  Write(src / "templates/t.grf", text);
  Write(src / "catalogue/rereport.json",
        "{\"table\": \"s_rereport\", \"rows\": [\n"
        "  {\"rp_ID\": \"5A1E0202C0DE4B1C9F2A000000000001\", \"rp_RprFile\": {\"@file\": \"templates/t.grf\"}}\n"
        "]}\n");
  std::string stored;
  Built()->ForEachRow("SELECT HEX(rp_ID), rp_RprFile FROM s_rereport", [&](sqlite3_stmt* st) {
    // HEX gives 32 digits for 16 stored bytes; digits stored as text would give 64.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "5A1E0202C0DE4B1C9F2A000000000001");
    // SQLite's pointer does not outlive the row, so the bytes are copied here.
    stored.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                  static_cast<size_t>(sqlite3_column_bytes(st, 1)));
  });
  EXPECT_EQ(SqlUnescape(stored, TSqlEscTable::sqlFull), text);
  EXPECT_EQ(stored, SqlEscape(text, TSqlEscTable::sqlFull));
}

// Each fault stops the build, leaves no output file and names its place.
TEST_F(MkdbTest, FaultsStopTheBuildAndSayWhere) {
  struct Case {
    const char* what;
    const char* text;
    // A fragment the output must contain; ":2:" is the line of the fault.
    const char* says;
  };
  const Case cases[] = {
      {"syntax error", "{\"table\": \"s_recordno\", \"rows\": [\n  {\"re_ID\": 1,}\n]}\n",
       "catalogue/recordno.json:2:"},
      {"comment", "{\"table\": \"s_recordno\", \"rows\": [\n // no\n]}\n", "catalogue/recordno.json:2:"},
      {"unknown button", "{\"table\": \"s_recordno\", \"rows\": [{\"re_ID\": 7, \"re_Tool\": [\"Sav\"]}]}",
       "no s_tlbtn row named \"Sav\""},
      {"unknown id", "{\"table\": \"s_recordno\", \"rows\": [{\"re_ID\": 7, \"re_Tool\": [13]}]}",
       "no s_tlbtn row with id 13"},
      {"unknown column", "{\"table\": \"s_recordno\", \"rows\": [{\"re_ID\": 7, \"re_Nmae\": \"x\"}]}",
       "row 1 (re_ID 7)"},
      {"not a row file", "[1, 2]", "expected an object"},
      {"missing file", "{\"table\": \"s_rereport\", \"rows\": [{\"rp_RprFile\": {\"@file\": \"none.grf\"}}]}",
       "cannot read none.grf"},
      {"bad identifier", "{\"table\": \"s_rereport\", \"rows\": [{\"rp_ID\": \"12AB\"}]}",
       "an identifier is 32 hexadecimal digits"},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file, so no earlier fault remains. The s_rereport cases use it
    // too, as the table is named inside the file.
    Write(src / "catalogue/recordno.json", c.text);
    const MkdbRun r = Mkdb(src, out);
    EXPECT_NE(r.rc, 0) << c.what;
    // A tool that never started also gives a nonzero code; the message shows the intended fault
    // was met.
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.what << ": " << r.out;
    EXPECT_FALSE(fs::exists(out)) << c.what;
  }
}

}  // namespace
