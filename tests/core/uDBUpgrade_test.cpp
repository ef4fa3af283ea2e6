// The upgrade of database files made by earlier builds, on the file the
// build before the schema stamp made (a dump of it with rows in every area,
// tests/db/data/main-v1.sql): such a file is recognised as version 1; files
// of builds before it (made from it by taking back what they lacked) are
// brought to version 1 with their rows; a next version planted here is
// reached with nothing lost; a file of a later version, or one whose upgrade
// fails, is refused and stays byte for byte as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/uDBKey.h"
#include "core/uDBUpgrade.h"
#include "core/uSQLiteDB.h"
#include "support/DBFileDump.h"
#include "support/FileBytes.h"
#include "support/TestDB.h"

namespace fs = std::filesystem;

namespace {

// The file of the build before the stamp, with its rows, made anew in dir.
std::string MainFile(const TTempDir& dir, const std::string& name = "ZIDerezi.dll") {
  static const std::string dump = [] {
    const std::string text = ReadAll(std::string(HS_SOURCE_DIR) + "/tests/db/data/main-v1.sql");
    EXPECT_FALSE(text.empty()) << "tests/db/data/main-v1.sql under HS_SOURCE_DIR";
    return text;
  }();
  const std::string file = dir.File(name);
  dbfile::Load(dump, file);
  return file;
}

// The layout of version 1 as its build made it (no rows).
std::string V1Layout() {
  static const std::string layout = [] {
    TTempDir dir;
    std::string text;
    for (const std::string& sql : DBSchemaV1()) text += sql + ";\n";
    dbfile::Load(text, dir.File("v1"));
    return dbfile::Layout(dir.File("v1"));
  }();
  return layout;
}

int Stamp(const std::string& file) { return std::stoi(dbfile::Value(file, "PRAGMA user_version")); }

// The main file brought to zVersion by the program's steps up to it.
std::string MainFileOf(const TTempDir& dir, int zVersion) {
  const std::string file = MainFile(dir);
  std::vector<TDBUpgradeStep> steps = DBUpgradeSteps();
  steps.resize(static_cast<size_t>(zVersion));
  UpgradeDBFile(file, steps);
  return file;
}

// The main file at zVersion, and a copy of it upgraded by the program, which
// must come from zVersion to this build's version with the layout of a new
// file.
std::pair<std::string, std::string> FileAtAndUpgraded(const TTempDir& dir, int zVersion) {
  const std::string at = MainFileOf(dir, zVersion);
  EXPECT_EQ(Stamp(at), zVersion);
  dbfile::Exec(at, "PRAGMA wal_checkpoint(TRUNCATE);");
  const std::string upgraded = dir.File("upgraded.dll");
  fs::copy_file(at, upgraded);
  const TDBUpgradeResult r = UpgradeDBFile(upgraded);
  EXPECT_EQ(r.From, zVersion);
  EXPECT_EQ(r.To, cDBSchemaVersion);
  EXPECT_EQ(dbfile::Layout(upgraded), dbfile::Layout(BuiltDBFile()));
  return {at, upgraded};
}

// The CREATE text of an object of version 1.
std::string V1Sql(const std::string& name) {
  for (const std::string& sql : DBSchemaV1())
    for (const char* type : {"TABLE ", "INDEX ", "TRIGGER ", "VIEW "})
      if (sql.rfind("CREATE " + std::string(type) + name + " ", 0) == 0) return sql;
  return "";
}

// A step that makes the next version of the file: a column of the company
// page, a table, an index, and a trigger made anew with its condition.
TDBUpgradeStep PlantedStep(int version) {
  return SqlUpgradeStep(version, "企业信息增加网址",
                        "ALTER TABLE a_neinfo ADD COLUMN cef_Web TEXT DEFAULT '';"
                        "CREATE TABLE i_planted (pl_ID INTEGER NOT NULL PRIMARY KEY, pl_Text TEXT);"
                        "CREATE INDEX ix_planted_web ON a_neinfo (cef_Web) WHERE cef_Web <> '';"
                        "DROP TRIGGER IF EXISTS tr_m_stockrecorde_ckpt_rep;" +
                            V1Sql("tr_m_stockrecorde_ckpt_rep") + ";");
}

std::vector<TDBUpgradeStep> WithPlanted(std::vector<TDBUpgradeStep> more) {
  std::vector<TDBUpgradeStep> steps = DBUpgradeSteps();
  for (auto& s : more) steps.push_back(std::move(s));
  return steps;
}

std::vector<std::string> Backups(const TTempDir& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir.Path()))
    if (e.path().filename().string().find(".bak") != std::string::npos) out.push_back(e.path().filename().string());
  return out;
}

// A write made on a file as an earlier version left it and on the same
// file upgraded, and whether it must drop checkpoints.
struct TDropCase {
  const char* What;
  std::string Before;  // made on both files before the checkpoints are laid
  std::string Sql;
  bool Drops;
};

// Each case on both files over checkpoints of every key of the files' lines
// just before, at and after each line's time (a plain key, a serial number,
// a number under no flag and a flag below 0): both drop the same ones, any
// only where the case must, and a key's serial numbers' and flags'
// checkpoints with its plain ones. `undo` runs on both after each case.
void ExpectSameCheckpointDrops(const std::string& older, const std::string& upgraded,
                               const std::vector<TDropCase>& cases, const std::string& undo = "") {
  const std::string lay =
      "DELETE FROM i_invckpt; INSERT OR IGNORE INTO i_invckpt (ick_CmID, ick_DepotID, ick_Serial, ick_IMEI, ick_Time)"
      " SELECT sre_CmID, sre_DepotID, s, n, IFNULL(sre_Time, 0) + d FROM m_stockrecorde, (SELECT -1 AS d UNION ALL"
      " SELECT 0 UNION ALL SELECT 1), (SELECT 0 AS s, '' AS n UNION ALL SELECT 1, 'SN-1' UNION ALL SELECT 0, 'SN-2'"
      " UNION ALL SELECT -1, '') WHERE sre_CmID IS NOT NULL AND sre_DepotID IS NOT NULL;";
  const std::string checkpoints =
      "SELECT COUNT(*) || ':' || IFNULL(group_concat(k, ';'), '') FROM (SELECT HEX(ick_CmID) || '/' || "
      "HEX(ick_DepotID) || '/' || ick_Serial || '/' || ick_IMEI || '/' || ick_Time AS k FROM i_invckpt ORDER BY 1)";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    for (const std::string& file : {older, upgraded}) {
      if (!c.Before.empty()) dbfile::Exec(file, c.Before);
      dbfile::Exec(file, lay);
    }
    const std::string laid = dbfile::Value(upgraded, checkpoints);
    ASSERT_EQ(dbfile::Value(older, checkpoints), laid);
    for (const std::string& file : {older, upgraded}) dbfile::Exec(file, c.Sql);
    const std::string left = dbfile::Value(upgraded, checkpoints);
    EXPECT_EQ(left, dbfile::Value(older, checkpoints));
    EXPECT_EQ(left != laid, c.Drops);
    if (c.Drops) {
      EXPECT_LT(std::stoi(left), std::stoi(laid) - 3);
    }
    if (!undo.empty())
      for (const std::string& file : {older, upgraded}) dbfile::Exec(file, undo);
  }
}

}  // namespace

TEST(DBUpgrade, TheProgramsStepsReachItsVersionAndTheBuiltFileIsStamped) {
  ASSERT_FALSE(DBUpgradeSteps().empty());
  for (size_t i = 0; i < DBUpgradeSteps().size(); ++i) EXPECT_EQ(DBUpgradeSteps()[i].Version, static_cast<int>(i) + 1);
  EXPECT_EQ(DBUpgradeSteps().back().Version, cDBSchemaVersion);
  EXPECT_EQ(Stamp(BuiltDBFile()), cDBSchemaVersion);
}

// Every change to the schema comes with its step: the file of version 1
// upgraded by the program's steps has the layout and the table map of the
// file the build makes now.
TEST(DBUpgrade, TheMainFileUpgradedHasTheLayoutOfTheBuiltFile) {
  TTempDir dir;
  const std::string file = MainFile(dir);
  const TDBUpgradeResult r = UpgradeDBFile(file);
  EXPECT_EQ(r.From, 1);
  EXPECT_EQ(r.To, cDBSchemaVersion);
  EXPECT_EQ(Stamp(file), cDBSchemaVersion);
  EXPECT_EQ(dbfile::Layout(file), dbfile::Layout(BuiltDBFile()));
  const char* map = "SELECT group_concat(T_Key || '=' || T_TableName || ',' || T_ToClient || ',' || T_IsAccPer, ';') "
                    "FROM (SELECT * FROM s_table ORDER BY T_Key)";
  EXPECT_EQ(dbfile::Value(file, map), dbfile::Value(BuiltDBFile(), map));
  // the stock kept by month is filled from the file's lines: summed per
  // commodity, depot, company and book it gives what the report view sums
  // from every line, and nothing is left marked
  const auto perKey = [&](const std::string& rows) {
    return dbfile::Value(file, "SELECT group_concat(k, ';') FROM (SELECT HEX(CmID) || '/' || HEX(DepotID) || '/' ||"
                               " UserCode || '/' || AccBookID || '=' || printf('%.6f/%.6f', SUM(Num), SUM(Amount)) AS k"
                               " FROM (" + rows + ") GROUP BY CmID, DepotID, UserCode, AccBookID ORDER BY 1)");
  };
  const std::string kept = perKey(
      "SELECT im_CmID AS CmID, im_DepotID AS DepotID, K.UserCode, K.AccBookID, im_Num AS Num, im_Amount AS Amount"
      " FROM i_invmonth AS K LEFT JOIN b_cmmdt AS M ON M.c_ID = K.im_CmID WHERE IFNULL(M.c_Nature, '') <> '服务'");
  EXPECT_NE(kept, "");
  EXPECT_EQ(kept, perKey("SELECT CmID, DepotID, UserCode, AccBookID, Num, Amount FROM i_invend_v WHERE SRDate IS NOT NULL"));
  EXPECT_EQ(dbfile::Value(file, "SELECT COUNT(*) FROM i_invmonthdirty"), "0");
}

TEST(DBUpgrade, FilesOfThisVersionAndFilesOfOtherProgramsAreLeftAsTheyAre) {
  TTempDir dir;
  // the build before the stamp: recognised, stamped, nothing else
  const std::string main = MainFile(dir);
  ASSERT_EQ(Stamp(main), 0);
  const auto rows = dbfile::Rows(main);
  TDBUpgradeResult r = UpgradeDBFile(main, {DBUpgradeSteps().front()});
  EXPECT_EQ(r.From, 1);
  EXPECT_EQ(r.To, 1);
  EXPECT_EQ(r.Backup, "");
  EXPECT_EQ(Stamp(main), 1);
  EXPECT_EQ(dbfile::Rows(main), rows);
  EXPECT_EQ(dbfile::Layout(main), V1Layout());
  // stamped: not even opened for writing
  const std::string bytes = ReadAll(main);
  r = UpgradeDBFile(main, {DBUpgradeSteps().front()});
  EXPECT_EQ(r.From, 1);
  EXPECT_EQ(ReadAll(main), bytes);
  // a database that is not this program's
  const std::string other = dir.File("other.db");
  dbfile::Load("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);", other);
  const std::string otherBytes = ReadAll(other);
  r = UpgradeDBFile(other);
  EXPECT_EQ(r.From, -1);
  EXPECT_EQ(ReadAll(other), otherBytes);
  EXPECT_TRUE(Backups(dir).empty());
}

// Files of builds before version 1, each made from the main file by taking
// back what that build lacked: brought to version 1's layout, every row kept.
TEST(DBUpgrade, OlderFilesAreBroughtToVersion1WithEveryRow) {
  const std::string pure = V1Sql("ix_m_stockrecorde_pure");
  const std::string rep = V1Sql("tr_m_stockrecorde_ckpt_rep");
  ASSERT_NE(pure.find(" WHERE "), std::string::npos);
  ASSERT_NE(rep.find("WHEN"), std::string::npos);
  const std::string fullPure = pure.substr(0, pure.find(" WHERE "));
  const std::string repNoWhen = rep.substr(0, rep.find("WHEN")) + rep.substr(rep.find("BEGIN"));

  struct Case {
    const char* what;
    std::string change;
  };
  const std::vector<Case> cases = {
      {"the company page's columns missing", "(company page)"},
      {"a full index where version 1 has a partial one",
       "DROP INDEX ix_m_stockrecorde_pure; " + fullPure + ";"},
      {"a trigger without the condition version 1 gives it",
       "DROP TRIGGER tr_m_stockrecorde_ckpt_rep; " + repNoWhen + ";"},
      {"an index version 1 no longer has",
       "CREATE INDEX ix_m_stockrecorde_cm ON m_stockrecorde (sre_CmID);"},
      {"a view as an earlier build made it", "DROP VIEW v_usera; CREATE VIEW v_usera AS SELECT 1 AS au_ID;"},
      {"a table and its row of the table map missing",
       "DROP TABLE s_notice; DELETE FROM s_table WHERE T_Key = 'diNotice';"},
      {"no layout version kept", "DROP TABLE z_var;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTempDir dir;
    const std::string file = MainFile(dir);
    if (c.change == "(company page)")
      dbfile::TakeBackCompanyPage(file);
    else
      dbfile::Exec(file, c.change);
    ASSERT_NE(dbfile::Layout(file), V1Layout());
    const auto rows = dbfile::Rows(file);
    const std::string before = ReadAll(file);
    const std::string older = dir.File("older");
    fs::copy_file(file, older);

    const TDBUpgradeResult r = UpgradeDBFile(file, {DBUpgradeSteps().front()});
    EXPECT_EQ(r.From, 0);
    EXPECT_EQ(r.To, 1);
    EXPECT_EQ(Stamp(file), 1);
    EXPECT_EQ(dbfile::Layout(file), V1Layout());
    // every row the older file held (the table map may gain its missing rows)
    const auto after = dbfile::RowsAs(file, older);
    for (const auto& [table, had] : rows) {
      std::vector<std::string> a = after.at(table), b = had;
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      EXPECT_TRUE(std::includes(a.begin(), a.end(), b.begin(), b.end())) << table;
      if (table != "s_table") EXPECT_EQ(a.size(), b.size()) << table;
    }
    EXPECT_EQ(dbfile::Value(file, "PRAGMA integrity_check"), "ok");
    ASSERT_FALSE(r.Backup.empty());
    EXPECT_EQ(ReadAll(r.Backup), before) << "the copy kept before the first step";
  }
}

// The next version, planted here, reached from the main file: the stamp, the
// new objects, every row, the copy of the file as it was; the program's
// connection opens it and reads the company's rows.
TEST(DBUpgrade, TheNextVersionIsReachedFromTheMainFileWithNothingLost) {
  TTempDir dir;
  const std::string file = MainFile(dir);
  const std::string before = ReadAll(file);
  const auto rows = dbfile::Rows(file);
  ASSERT_GT(rows.at("m_stockrecorde").size(), 10u);
  ASSERT_GT(rows.at("f_finance").size(), 3u);

  const TDBUpgradeResult r = UpgradeDBFile(file, WithPlanted({PlantedStep(cDBSchemaVersion + 1)}));
  EXPECT_EQ(r.From, 1);
  EXPECT_EQ(r.To, cDBSchemaVersion + 1);
  EXPECT_EQ(Stamp(file), cDBSchemaVersion + 1);
  EXPECT_EQ(ReadAll(r.Backup), before);
  EXPECT_EQ(dbfile::RowsAs(file, r.Backup), rows);
  EXPECT_EQ(dbfile::Value(file, "PRAGMA integrity_check"), "ok");
  const std::string layout = dbfile::Layout(file);
  EXPECT_NE(layout.find("table a_neinfo.cef_Web TEXT DEFAULT ''"), std::string::npos);
  EXPECT_NE(layout.find("table i_planted.pl_ID INTEGER NOT NULL KEY 1"), std::string::npos);
  EXPECT_NE(layout.find("index ix_planted_web: "), std::string::npos);
  EXPECT_NE(layout.find("trigger tr_m_stockrecorde_ckpt_rep: " + V1Sql("tr_m_stockrecorde_ckpt_rep")),
            std::string::npos);

  TSQLiteDB db(file);
  db.Open();
  EXPECT_EQ(db.ExecQry("SELECT * FROM m_stockrecorde").Length(), rows.at("m_stockrecorde").size());
  EXPECT_EQ(db.ExecQry("SELECT * FROM a_neinfo WHERE cef_Web = ''").Length(), rows.at("a_neinfo").size());
}

// A file of version 5 kept its months without what came in and went out and
// the balance at each month's end: upgraded, its kept months hold the same
// sums, what came in less what went out equal to them, each month the balance
// of its key's months up to it and its key's next month, nothing is left
// marked, and the balance at the end of every month read from one row a key
// is what summing the version 5 months gave.
TEST(DBUpgrade, AVersion5FilesKeptMonthsGiveTheSameBalancesFromOneRowAKey) {
  TTempDir dir;
  const std::string file = MainFileOf(dir, 5);
  ASSERT_EQ(Stamp(file), 5);
  // the kept months as version 5 made them, one of them marked
  dbfile::Exec(file,
               "CREATE TABLE v5 (im_CmID BLOB NOT NULL, im_DepotID BLOB NOT NULL, im_Month TEXT NOT NULL,"
               " UserCode INTEGER NOT NULL, AccBookID INTEGER NOT NULL, im_Num REAL DEFAULT 0, im_Amount REAL DEFAULT 0,"
               " PRIMARY KEY (im_CmID, im_DepotID, im_Month, UserCode, AccBookID));"
               "INSERT INTO v5 SELECT im_CmID, im_DepotID, im_Month, UserCode, AccBookID, im_Num, im_Amount"
               " FROM i_invmonth;"
               "DROP TABLE i_invmonth; ALTER TABLE v5 RENAME TO i_invmonth;"
               "CREATE INDEX ix_i_invmonth_sum ON i_invmonth (im_CmID, im_DepotID, UserCode, AccBookID, im_Month,"
               " im_Num, im_Amount);"
               "INSERT INTO i_invmonthdirty SELECT im_CmID, im_DepotID, im_Month FROM i_invmonth LIMIT 1;");
  ASSERT_EQ(Stamp(file), 5);
  const std::string key = "HEX(K.im_CmID) || '/' || HEX(K.im_DepotID) || '/' || K.UserCode || '/' || K.AccBookID";
  const auto months = [&] {
    return dbfile::Column(dbfile::Open(file, true).get(), "SELECT DISTINCT im_Month FROM i_invmonth ORDER BY 1");
  };
  // per key, the version 5 months summed up to each month
  const auto summed = [&](const std::string& m) {
    return dbfile::Value(file, "SELECT group_concat(k, ';') FROM (SELECT " + key +
                                   " || '=' || printf('%.6f/%.6f', SUM(K.im_Num), SUM(K.im_Amount)) AS k FROM i_invmonth"
                                   " AS K WHERE K.im_Month <= '" + m + "' GROUP BY K.im_CmID, K.im_DepotID, K.UserCode, K.AccBookID ORDER BY 1)");
  };
  std::vector<std::pair<std::string, std::string>> before;
  for (const std::string& m : months()) before.push_back({m, summed(m)});
  ASSERT_GE(before.size(), 2u);
  const std::string rowsBefore = dbfile::Value(file, "SELECT COUNT(*) FROM i_invmonth");

  const TDBUpgradeResult r = UpgradeDBFile(file);
  EXPECT_EQ(r.From, 5);
  EXPECT_EQ(r.To, cDBSchemaVersion);
  EXPECT_EQ(dbfile::Layout(file), dbfile::Layout(BuiltDBFile()));
  EXPECT_EQ(dbfile::Value(file, "SELECT COUNT(*) FROM i_invmonth"), rowsBefore);
  EXPECT_EQ(dbfile::Value(file, "SELECT COUNT(*) FROM i_invmonthdirty"), "0");
  EXPECT_EQ(months().size(), before.size());
  // what came in less what went out is each month's sum
  EXPECT_EQ(dbfile::Value(file, "SELECT COUNT(*) FROM i_invmonth WHERE printf('%.6f', im_InNum - im_OutNum) <>"
                                " printf('%.6f', im_Num) OR printf('%.6f', im_InAmount - im_OutAmount) <>"
                                " printf('%.6f', im_Amount)"),
            "0");
  for (const auto& [m, sums] : before) {
    SCOPED_TRACE(m);
    EXPECT_EQ(summed(m), sums);  // the same months and sums
    EXPECT_EQ(dbfile::Value(file, "SELECT group_concat(k, ';') FROM (SELECT " + key +
                                      " || '=' || printf('%.6f/%.6f', K.im_EndNum, K.im_EndAmount) AS k FROM"
                                      " i_invmonth AS K WHERE K.im_Month <= '" + m + "' AND K.im_NextMonth > '" + m +
                                      "' ORDER BY 1)"),
              sums);
  }
}

// A file of version 6 gets the purchases and sales kept by month from its
// lines: per commodity, depot, month and side, and over every month together,
// the kept sums are what the summaries by commodity sum from the lines, and
// the triggers are made as a new file has them; its stock kept by day adds
// up to each kept month's sums.
TEST(DBUpgrade, AVersion6FilesSalesMonthsGiveTheSameSummariesAsItsLines) {
  TTempDir dir;
  const std::string file = MainFileOf(dir, 6);
  ASSERT_EQ(Stamp(file), 6);
  // the summaries' own road: valid lines of valid, audited documents of a
  // side, signed by the type's refund sign, of commodities the file holds
  const auto lines = [&](const std::string& zGroup) {
    return dbfile::Value(
        file, "SELECT group_concat(k, ';') FROM (SELECT " + zGroup +
                  " || '=' || printf('%.6f/%.6f/%.6f', SUM(e.sre_BNum * r.re_Refund), SUM(e.sre_BAmount * r.re_Refund),"
                  " SUM(e.sre_CostAmount * r.re_Refund)) AS k FROM m_stockrecord AS h INNER JOIN m_stockrecorde AS e ON"
                  " e.sre_SRID = h.sr_ID INNER JOIN s_recordno AS r ON r.re_ID = h.sr_TypeID INNER JOIN b_cmmdt AS CM ON"
                  " CM.c_ID = e.sre_CmID WHERE h.State = 1 AND e.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN"
                  " (102, 103, 122, 123, 202, 203, 222, 223) AND e.sre_DepotID IS NOT NULL GROUP BY " + zGroup + " ORDER BY 1)");
  };
  const std::string side = "CASE WHEN h.sr_TypeID > 200 THEN 'C' ELSE 'P' END";
  const std::string byMonth = "HEX(e.sre_CmID) || '/' || HEX(e.sre_DepotID) || '/' || SUBSTR(h.sr_Date, 1, 7) || '/' || " +
                              side + " || '/' || h.UserCode || '/' || h.AccBookID";
  const std::string byKey = "HEX(e.sre_CmID) || '/' || HEX(e.sre_DepotID) || '/' || " + side +
                            " || '/' || h.UserCode || '/' || h.AccBookID";
  const std::string perMonth = lines(byMonth), whole = lines(byKey);
  ASSERT_NE(perMonth, "");
  ASSERT_NE(perMonth.find("/C/"), std::string::npos);  // the file holds sales

  const TDBUpgradeResult r = UpgradeDBFile(file);
  EXPECT_EQ(r.From, 6);
  EXPECT_EQ(r.To, cDBSchemaVersion);
  EXPECT_EQ(dbfile::Layout(file), dbfile::Layout(BuiltDBFile()));
  const auto kept = [&](const std::string& zGroup) {
    return dbfile::Value(
        file, "SELECT group_concat(k, ';') FROM (SELECT " + zGroup +
                  " || '=' || printf('%.6f/%.6f/%.6f', SUM(K.sm_Num), SUM(K.sm_BAmount), SUM(K.sm_CostAmount)) AS k"
                  " FROM i_salemonth AS K INNER JOIN b_cmmdt AS CM ON CM.c_ID = K.sm_CmID GROUP BY " + zGroup + " ORDER BY 1)");
  };
  const std::string keptSide = "CASE WHEN K.sm_TypeID > 200 THEN 'C' ELSE 'P' END";
  EXPECT_EQ(kept("HEX(K.sm_CmID) || '/' || HEX(K.sm_DepotID) || '/' || K.sm_Month || '/' || " + keptSide +
                 " || '/' || K.UserCode || '/' || K.AccBookID"),
            perMonth);
  EXPECT_EQ(kept("HEX(K.sm_CmID) || '/' || HEX(K.sm_DepotID) || '/' || " + keptSide +
                 " || '/' || K.UserCode || '/' || K.AccBookID"),
            whole);
  // the stock kept by day: each kept month's dates add up to the month's sums
  EXPECT_NE(dbfile::Value(file, "SELECT COUNT(*) FROM i_invday"), "0");
  EXPECT_EQ(dbfile::Value(file, "SELECT COUNT(*) FROM i_invmonth AS K WHERE printf('%.6f/%.6f', K.im_Num, K.im_Amount)"
                                " IS NOT (SELECT printf('%.6f/%.6f', SUM(Y.id_Num), SUM(Y.id_Amount)) FROM i_invday AS Y"
                                " WHERE Y.id_CmID = K.im_CmID AND Y.id_DepotID = K.im_DepotID AND Y.id_Month = K.im_Month"
                                " AND Y.UserCode = K.UserCode AND Y.AccBookID = K.AccBookID)"),
            "0");
}

// A file of version 7 had four insert triggers on the line table, the
// costing checkpoints' two and the kept months' two; version 8 has one after
// an insert and one before it. Upgraded, the file has the layout of a new
// one, and the same inserts made on the file as version 7 left it and on the
// file upgraded (new lines and lines written again under their id, of every
// kind the triggers tell apart) drop the same checkpoints and mark the same
// months, each case what it must drop and mark.
TEST(DBUpgrade, AVersion7FilesLineInsertTriggersAreMadeOneWithTheSameEffects) {
  TTempDir dir;
  const auto [v7, v8] = FileAtAndUpgraded(dir, 7);
  const std::string triggers = "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = "
                               "'trigger' AND tbl_name = 'm_stockrecorde' AND sql LIKE '% INSERT ON %' ORDER BY name)";
  ASSERT_EQ(dbfile::Value(v7, triggers), "tr_m_stockrecorde_ckpt_ins tr_m_stockrecorde_ckpt_rep "
                                         "tr_m_stockrecorde_month_ins tr_m_stockrecorde_month_rep");
  EXPECT_EQ(dbfile::Value(v8, triggers), "tr_m_stockrecorde_ins tr_m_stockrecorde_rep");

  // a line of the file (the first by id the condition picks) written again
  // with changes by the verb given
  const std::string from = " FROM m_stockrecorde AS e LEFT JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID WHERE ";
  const std::string posted = "e.State = 1 AND e.sre_Auditing = 1 AND h.sr_Date IS NOT NULL AND e.sre_Time > 0";
  const std::string sales = "e.State = 1 AND h.State = 1 AND h.sr_Auditing = 1 AND h.sr_Date IS NOT NULL AND "
                            "h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)";
  const std::string others = "e.State = 1 AND h.sr_Date IS NOT NULL AND h.sr_TypeID NOT IN (102, 103, 122, 123, "
                             "202, 203, 222, 223)";
  const std::string newId = "sre_ID = X'FEED0000000000000000000000000001'";
  const std::string other = "X'FEED0000000000000000000000000002'";
  auto line = [&](const std::string& zWhere) { return "(SELECT e.sre_ID" + from + zWhere + " ORDER BY e.sre_ID LIMIT 1)"; };
  auto again = [&](const std::string& zVerb, const std::string& zWhere, const std::string& zSet) {
    return "CREATE TEMP TABLE x AS SELECT e.*" + from + zWhere + " ORDER BY e.sre_ID LIMIT 1;" +
           (zSet.empty() ? "" : "UPDATE x SET " + zSet + ";") + zVerb + " INTO m_stockrecorde SELECT * FROM x; DROP TABLE x;";
  };
  struct {
    const char* What;
    std::string Before;  // made on both files before the checkpoints are laid
    std::string Where;   // the line the case starts from, which the file must hold
    std::string Sql;
    bool Drops, Marks;
  } cases[] = {
      {"a new posted line", "", posted, again("INSERT", posted, newId), true, true},
      {"a new posted line after every checkpoint", "", posted,
       again("INSERT", posted, newId + ", sre_Time = sre_Time + 1000000000000000"), false, true},
      {"a new posted line without a time", "", posted, again("INSERT", posted, newId + ", sre_Time = NULL"), true, true},
      {"a new posted line before its document", "", posted, again("INSERT", posted, newId + ", sre_SRID = " + other),
       true, false},
      {"a new posted line without goods", "", posted, again("INSERT", posted, newId + ", sre_CmID = NULL"), false,
       false},
      {"a new line of a draft", "", posted, again("INSERT", posted, newId + ", State = 0"), false, false},
      {"a new line not audited of an audited purchase or sale", "", sales,
       again("INSERT", sales, newId + ", sre_Auditing = 0"), false, true},
      {"a new line not audited of another document", "", others,
       again("INSERT", others, newId + ", sre_Auditing = 0"), false, false},
      {"a posted line replaced by a draft line of other goods", "", posted,
       again("INSERT OR REPLACE", posted, "State = 0, sre_CmID = " + other), true, true},
      {"a posted line written again and ignored", "", posted, again("INSERT OR IGNORE", posted, ""), true, true},
      {"a posted line replaced by itself", "", posted, again("INSERT OR REPLACE", posted, ""), true, true},
      {"a line not audited of an audited sale replaced by itself",
       "UPDATE m_stockrecorde SET sre_Auditing = 0 WHERE sre_ID = " + line(sales + " AND h.sr_TypeID > 200"),
       sales + " AND e.sre_Auditing = 0", again("INSERT OR REPLACE", sales + " AND e.sre_Auditing = 0", ""), false,
       true},
      {"a draft line replaced by itself",
       "UPDATE m_stockrecorde SET State = 0 WHERE sre_ID = " + line(posted + " AND h.sr_TypeID < 200"),
       "e.State = 0", again("INSERT OR REPLACE", "e.State = 0", ""), false, false},
      {"every line replaced by itself", "", "1", "INSERT OR REPLACE INTO m_stockrecorde SELECT * FROM m_stockrecorde;",
       true, true},
  };
  // checkpoints of every key of the file's lines just before, at and after
  // each line's time, and no month marked
  const std::string lay =
      "DELETE FROM i_invmonthdirty; DELETE FROM i_invckpt; INSERT OR IGNORE INTO i_invckpt (ick_CmID, ick_DepotID,"
      " ick_Time) SELECT sre_CmID, sre_DepotID, IFNULL(sre_Time, 0) + d FROM m_stockrecorde, (SELECT -1 AS d UNION ALL"
      " SELECT 0 UNION ALL SELECT 1) WHERE sre_CmID IS NOT NULL AND sre_DepotID IS NOT NULL;";
  const std::string checkpoints = "SELECT COUNT(*) || ':' || IFNULL(group_concat(k, ';'), '') FROM (SELECT HEX(ick_CmID)"
                                  " || '/' || HEX(ick_DepotID) || '/' || ick_Time AS k FROM i_invckpt ORDER BY 1)";
  const std::string marks = "SELECT IFNULL(group_concat(k, ';'), '') FROM (SELECT HEX(imd_CmID) || '/' ||"
                            " HEX(imd_DepotID) || '/' || imd_Month AS k FROM i_invmonthdirty ORDER BY 1)";
  const std::string lines = "SELECT COUNT(*) || '/' || total(State) || '/' || total(sre_Auditing) FROM m_stockrecorde";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    for (const std::string& file : {v7, v8}) {
      if (!c.Before.empty()) dbfile::Exec(file, c.Before);
      ASSERT_NE(dbfile::Value(file, "SELECT COUNT(*)" + from + c.Where), "0");
      dbfile::Exec(file, lay);
    }
    const std::string laid = dbfile::Value(v8, checkpoints);
    ASSERT_EQ(dbfile::Value(v7, checkpoints), laid);
    for (const std::string& file : {v7, v8}) dbfile::Exec(file, c.Sql);
    EXPECT_EQ(dbfile::Value(v8, checkpoints), dbfile::Value(v7, checkpoints));
    EXPECT_EQ(dbfile::Value(v8, marks), dbfile::Value(v7, marks));
    EXPECT_EQ(dbfile::Value(v8, lines), dbfile::Value(v7, lines));
    EXPECT_EQ(dbfile::Value(v8, checkpoints) != laid, c.Drops);
    EXPECT_EQ(dbfile::Value(v8, marks) != "", c.Marks);
    // the new line goes again before the next case
    for (const std::string& file : {v7, v8}) dbfile::Exec(file, "DELETE FROM m_stockrecorde WHERE " + newId + ";");
  }
}

// A file of version 8 had the line table's update trigger of the
// checkpoints read every checkpoint of the commodity and depot; version 9
// finds them by ranges of the primary key. Upgraded, the file has the layout
// of a new one, and the same changes made on the file as version 8 left it
// and on the file upgraded drop the same checkpoints (of plain keys, of
// serial numbers, and of flags and numbers no key of the program has), each
// case what it must drop.
TEST(DBUpgrade, AVersion8FilesCheckpointUpdateTriggerDropsTheSameCheckpoints) {
  TTempDir dir;
  const auto [v8, v9] = FileAtAndUpgraded(dir, 8);
  const std::string trigger = "SELECT sql FROM sqlite_master WHERE name = 'tr_m_stockrecorde_ckpt_upd'";
  ASSERT_EQ(dbfile::Value(v8, trigger).find("ick_Serial"), std::string::npos);
  EXPECT_NE(dbfile::Value(v9, trigger).find("ick_Serial"), std::string::npos);

  const std::string posted = "State = 1 AND sre_Auditing = 1 AND sre_Time > 0 AND sre_CmID IS NOT NULL"
                             " AND sre_DepotID IS NOT NULL";
  // the line each case changes: the first posted line by id
  const std::string id = dbfile::Value(v8, "SELECT HEX(sre_ID) FROM m_stockrecorde WHERE " + posted +
                                               " ORDER BY sre_ID LIMIT 1");
  ASSERT_FALSE(id.empty());
  const std::string first = "sre_ID = X'" + id + "'";
  const std::string otherGoods = "(SELECT o.sre_CmID FROM m_stockrecorde AS o WHERE o.sre_CmID IS NOT NULL AND "
                                 "o.sre_CmID <> m_stockrecorde.sre_CmID ORDER BY o.sre_ID LIMIT 1)";
  // the line posted again (an earlier case may have left it not posted)
  const std::string post = "UPDATE m_stockrecorde SET State = 1, sre_Auditing = 1 WHERE " + first;
  const std::vector<TDropCase> cases = {
      {"a posted line audited again", "", "UPDATE m_stockrecorde SET sre_Auditing = 1 WHERE " + first, true},
      {"a line audited", "UPDATE m_stockrecorde SET sre_Auditing = 0 WHERE " + first,
       "UPDATE m_stockrecorde SET sre_Auditing = 1 WHERE " + first, true},
      {"a posted line un-audited", "", "UPDATE m_stockrecorde SET sre_Auditing = 0 WHERE " + first, true},
      {"a posted line dated back", post, "UPDATE m_stockrecorde SET sre_Time = sre_Time - 1 WHERE " + first, true},
      {"a posted line dated later than every checkpoint", post,
       "UPDATE m_stockrecorde SET sre_Time = sre_Time + 1000000000000000 WHERE " + first, true},
      {"a posted line moved to other goods", post,
       "UPDATE m_stockrecorde SET sre_CmID = " + otherGoods + " WHERE " + first, true},
      {"a posted line without a time", post, "UPDATE m_stockrecorde SET sre_Time = NULL WHERE " + first, true},
      {"a draft line changed", "UPDATE m_stockrecorde SET State = 0 WHERE " + first,
       "UPDATE m_stockrecorde SET sre_CostAmount = 7 WHERE " + first, false},
      {"a line not audited changed", "UPDATE m_stockrecorde SET State = 1, sre_Auditing = 0 WHERE " + first,
       "UPDATE m_stockrecorde SET sre_CostAmount = 7 WHERE " + first, false},
      {"every line audited again", post, "UPDATE m_stockrecorde SET sre_Auditing = sre_Auditing", true},
  };
  ExpectSameCheckpointDrops(v8, v9, cases);
}

// A file of version 16 had the other triggers that drop the checkpoints of a
// line's commodity and depot read every checkpoint of the pair (a line
// inserted, replaced or deleted, a link changed, deleted or written by the
// synchronisation); version 17 finds them by ranges of the primary key, as
// version 9 made the update trigger. Upgraded, the same writes made on the
// file as version 16 left it and on the file upgraded drop the same
// checkpoints (of plain keys, of serial numbers, and of flags and numbers no
// key of the program has), each case what it must drop.
TEST(DBUpgrade, AVersion16FilesCheckpointTriggersDropTheSameCheckpoints) {
  TTempDir dir;
  const auto [v16, v17] = FileAtAndUpgraded(dir, 16);
  const std::string triggers =
      "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'trigger' AND name IN "
      "('tr_m_stockrecorde_ins', 'tr_m_stockrecorde_rep', 'tr_m_stockrecorde_ckpt_del', 'tr_i_invacce_ckpt_upd', "
      "'tr_i_invacce_ckpt_del', 'tr_i_invacce_sync_ins') AND sql LIKE '%ick_Serial%' ORDER BY name)";
  ASSERT_EQ(dbfile::Value(v16, triggers), "");
  EXPECT_EQ(dbfile::Value(v17, triggers), "tr_i_invacce_ckpt_del tr_i_invacce_ckpt_upd tr_i_invacce_sync_ins "
                                          "tr_m_stockrecorde_ckpt_del tr_m_stockrecorde_ins tr_m_stockrecorde_rep");

  const std::string posted = "State = 1 AND sre_Auditing = 1 AND sre_Time > 0 AND sre_CmID IS NOT NULL"
                             " AND sre_DepotID IS NOT NULL";
  // the first posted line by id, a copy of it under a new id, and links to it
  const std::string line = "(SELECT sre_ID FROM m_stockrecorde WHERE " + posted + " ORDER BY sre_ID LIMIT 1)";
  const std::string newId = "X'FEED0000000000000000000000000001'";
  const std::string linkIn = "X'FEED0000000000000000000000000003'";
  auto copy = [&](const std::string& zVerb, const std::string& zSet) {
    return "CREATE TEMP TABLE x AS SELECT * FROM m_stockrecorde WHERE sre_ID = " + line + "; UPDATE x SET " + zSet +
           ";" + zVerb + " INTO m_stockrecorde SELECT * FROM x; DROP TABLE x;";
  };
  auto link = [&](int zUpdateCt) {
    return "INSERT INTO i_invacce (ive_InID, ive_OutID, ive_Num, ive_Amount, UpdateCt, State) VALUES (" + linkIn +
           ", " + line + ", 1, 2, " + std::to_string(zUpdateCt) + ", 1);";
  };
  const std::string otherGoods = "(SELECT o.sre_CmID FROM m_stockrecorde AS o WHERE o.sre_CmID IS NOT NULL AND "
                                 "o.sre_CmID <> x.sre_CmID ORDER BY o.sre_ID LIMIT 1)";
  const std::vector<TDropCase> cases = {
      {"a new posted line", "", copy("INSERT", "sre_ID = " + newId), true},
      {"a new posted line after every checkpoint", "",
       copy("INSERT", "sre_ID = " + newId + ", sre_Time = sre_Time + 1000000000000000"), false},
      {"a new posted line without a time", "", copy("INSERT", "sre_ID = " + newId + ", sre_Time = NULL"), true},
      {"a new line not audited", "", copy("INSERT", "sre_ID = " + newId + ", sre_Auditing = 0"), false},
      {"a posted line replaced by a draft line of other goods", "",
       copy("INSERT OR REPLACE", "State = 0, sre_CmID = " + otherGoods), true},
      {"a posted line deleted", copy("INSERT", "sre_ID = " + newId),
       "DELETE FROM m_stockrecorde WHERE sre_ID = " + newId, true},
      {"a line not audited deleted", copy("INSERT", "sre_ID = " + newId + ", sre_Auditing = 0"),
       "DELETE FROM m_stockrecorde WHERE sre_ID = " + newId, false},
      {"a link changed", link(0), "UPDATE i_invacce SET ive_Num = 3 WHERE ive_InID = " + linkIn, true},
      {"a link deleted", link(0), "DELETE FROM i_invacce WHERE ive_InID = " + linkIn, true},
      {"a link the synchronisation writes", "", link(7), true},
      {"a link the costing writes", "", link(0), false},
  };
  ExpectSameCheckpointDrops(v16, v17, cases,
                            "DELETE FROM i_invacce WHERE ive_InID = " + linkIn +
                                "; DELETE FROM m_stockrecorde WHERE sre_ID = " + newId + ";");
}

// Refused files stay as they were, byte for byte, and the message says why.
TEST(DBUpgrade, ALaterFileOrAFailedUpgradeIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* what;
    std::string change;                // made to the main file before
    std::vector<TDBUpgradeStep> more;  // steps after the program's
    const char* says;
    bool backup;                       // a copy was taken (a step ran)
  };
  const std::vector<Case> cases = {
      {"a file of a later version", "PRAGMA user_version = " + std::to_string(cDBSchemaVersion + 5), {}, "较新版本的恒算宝",
       false},
      {"a failing step after a good one",
       "",
       {PlantedStep(cDBSchemaVersion + 1), SqlUpgradeStep(cDBSchemaVersion + 2, "坏的一步", "SELECT * FROM no_table")},
       "无法升级到版本",
       true},
      {"an older file whose table lacks a key column",
       "DROP TABLE s_syslog; CREATE TABLE s_syslog (sl_Type INTEGER DEFAULT 0, sl_Text TEXT);",
       {},
       "缺少主键或必填列 sl_ID",
       true},
      {"an older file failing in the next step",
       "DROP INDEX ix_m_stockrecorde_pure;",
       {SqlUpgradeStep(cDBSchemaVersion + 1, "坏的一步", "CREATE TABLE a_neinfo (x)")},
       "已恢复为升级前的样子",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTempDir dir;
    const std::string file = MainFile(dir);
    if (!c.change.empty()) dbfile::Exec(file, c.change);
    const std::string before = ReadAll(file);
    try {
      UpgradeDBFile(file, WithPlanted(c.more));
      ADD_FAILURE() << "not refused";
    } catch (const EDBError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_FALSE(fs::exists(file + "-wal") && fs::file_size(file + "-wal") > 0);
    EXPECT_EQ(Backups(dir).size(), c.backup ? 1u : 0u);
  }
}
