#include "core/uStrFun.h"

#include "core/uFunction.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <random>
#include <string>
#include <vector>

namespace {

const std::string M(kSqlEscMark);  // the escape mark, for expected texts

std::string Esc(std::string s) {
  FilterSqlStr(s);
  return s;
}

// Texts a user may type that the escape must carry through unchanged.
const std::vector<std::string> kHostile = {
    "it's",
    "a'); DROP TABLE t; --",
    "O''Brien -- ; /* x */",
    "C:\\tmp\\a/b",
    "（全角）！，？＂〖备注〗",
    "～～",
    "~~ and `` typed",
    "``~~``",
    "第一行\r\n第二行\n第三行\r末行",
    "tab\tin the middle",
    "emoji 😀 and 𠀀 outside the BMP",
    "{\"name\":\"恒算宝\",\"memo\":\"a/b\\\\c\",\"list\":[1,2],\"q\":\"？！\"}",
    "＇＼／ already full width",
    "^＾^",
    "mark " + M + " inside, and at the end " + M,
    M + M + M,
    "％＿＠＆＃｜｛｝［］〈〉＄",
};

TEST(FilterSqlStr, EscapesQuoteSlashBackslashAndLineBreaks) {
  // Trimmed, ' \ / replaced by look-alikes, CR LF written as `` then ~~.
  EXPECT_EQ(Esc("  it's a/b\\c\r\nnext  "), "it＇s a／b＼c``~~next");
  EXPECT_EQ(Esc(""), "");
  EXPECT_EQ(Esc(" \t\r\n "), "");
}

// Plain ASCII texts take a shorter road: every ASCII byte, alone, inside a
// text and at either end, is escaped and trimmed as the full escape does.
TEST(FilterSqlStr, EveryAsciiByteAsTheFullEscape) {
  for (int c = 0; c < 0x80; ++c) {
    const std::string b(1, static_cast<char>(c));
    for (const std::string& t : {b, "ab" + b + "cd", b + "ab", "ab" + b, "2026-12-14" + b + b}) {
      SCOPED_TRACE(c);
      EXPECT_EQ(Esc(t), StrTrim(SqlEscape(StrTrim(t), TSqlEscTable::sqlFull)));
    }
  }
}

TEST(FilterSqlStr, MarksTypedLookAlikesSoTheyReadBackAsTyped) {
  const struct {
    const char* typed;
    std::string stored;
  } cases[] = {
      {"（", M + "（"},
      {"～～", M + "～" + M + "～"},
      {"~~", M + "~" + M + "~"},
      {"a`b", "a" + M + "`b"},
      {"〖", M + "〖"},
      {"＇", M + "＇"},
      {"^", "^"},    // reads back as itself anyway
      {"，", "，"},  // not a look-alike
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Esc(c.typed), c.stored) << c.typed;
    EXPECT_EQ(RecoverySqlStr(c.stored), c.typed) << c.typed;
  }
  EXPECT_EQ(Esc(M), M + M);
}

TEST(FilterSqlStr, RoundTripOfHostileTexts) {
  for (const std::string& x : kHostile) {
    const std::string stored = Esc(x);
    EXPECT_EQ(RecoverySqlStr(stored), StrTrim(x)) << x;
    for (char bad : {'\'', '\\', '/', '\r', '\n'})
      EXPECT_EQ(stored.find(bad), std::string::npos) << x;
  }
}

// Random texts over an alphabet of everything the escape treats specially.
TEST(FilterSqlStr, RoundTripPropertyOverRandomTexts) {
  const std::vector<std::string> alphabet = {
      "'", "\"", "-", "--", ";", "\\", "/", "（", "）", "！", "，", "？", "＂", "〖", "〗", "～",
      "~", "`", "^", "＾", "＇", "＼", "／", "％", "＿", "＠", "｛", "〈", "\n", "\r", "\t", " ",
      "😀", "恒", "a", "0", M,
  };
  std::mt19937 rng(20261212);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), len(0, 40);
  for (int i = 0; i < 20000; ++i) {
    std::string x;
    for (std::size_t n = len(rng); n > 0; --n) x += alphabet[pick(rng)];
    const std::string stored = Esc(x);
    ASSERT_EQ(RecoverySqlStr(stored), StrTrim(x)) << "input: " << x << "\nstored: " << stored;
    ASSERT_EQ(stored.find('\''), std::string::npos) << x;
  }
}

TEST(FilterSqlStr, InvalidUtf8BytesPassThrough) {
  const std::string x = std::string("a\xFF") + "'" + "\xC3(" + "\xE6\x81";
  EXPECT_EQ(RecoverySqlStr(Esc(x)), x);
}

// The escaped text, put between quotes in real SQL, stores and selects back
// byte for byte, and no statement smuggled into it runs.
TEST(FilterSqlStr, EscapedTextIsASafeSqlLiteral) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (id INTEGER, v TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);

  std::vector<std::string> texts = kHostile;
  std::mt19937 rng(7);
  for (int i = 0; i < 200; ++i) {  // a few random ones too
    std::string x;
    for (int n = 0; n < 12; ++n) x += kHostile[rng() % kHostile.size()].substr(0, 3 + rng() % 6);
    texts.push_back(x);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string sql =
        "INSERT INTO t (id, v) VALUES (" + std::to_string(i) + ", '" + Esc(texts[i]) + "')";
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK)
        << (err ? err : "") << "\n" << sql;
  }

  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT id, v FROM t ORDER BY id", -1, &st, nullptr), SQLITE_OK);
  std::size_t rows = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const auto i = static_cast<std::size_t>(sqlite3_column_int(st, 0));
    const std::string v(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                        static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
    ASSERT_LT(i, texts.size());
    EXPECT_EQ(v, Esc(texts[i]));
    EXPECT_EQ(RecoverySqlStr(v), StrTrim(texts[i]));
    ++rows;
  }
  sqlite3_finalize(st);
  EXPECT_EQ(rows, texts.size());  // one row each, the table still there
  sqlite3_close(db);
}

// Texts stored by older clients or by the server, without the mark.
TEST(RecoverySqlStr, ReadsUnmarkedStoredTexts) {
  const struct {
    const char* stored;
    const char* read;
  } cases[] = {
      {"（备注）", "(备注)"},
      {"〖", ","},
      {"1／2＼3", "1/2\\3"},
      {"it＇s", "it's"},
      {"x``y~~z", "x\ry\nz"},
      {"a````~~~~b", "a\r\r\n\nb"},
      {"~~首尾``", "首尾"},  // line breaks at the ends are trimmed
      {"～～", "~~"},  // two typed tildes, no longer a line break
      {"＾", "＾"},
      {"  padded  ", "padded"},
      {"", ""},
      {"00000000000000000000000000000000", ""},
      {"000000000000000000000000000000A1", ""},
      {"00000000000000000000", ""},
      {"0000000000000000000", "0000000000000000000"},
      {"000000000001", "000000000001"},
      {"00000000000000000000 件", "00000000000000000000 件"},
      {"00000000000000000000备注", "00000000000000000000备注"},
      {"dangling mark at the end \xEF\xB7\x90", "dangling mark at the end \xEF\xB7\x90"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecoverySqlStr(c.stored), c.read) << c.stored;
    std::string out = "old";
    RecoverySqlStr(c.stored, out);
    EXPECT_EQ(out, c.read);
  }
}

TEST(SqlEscape, OlderTableLeavesTheSlashAlone) {
  const std::string x = "a/b\\c'd ／ （ \r\n";
  const std::string stored = SqlEscape(x, TSqlEscTable::sqlOld);
  EXPECT_EQ(stored, "a/b＼c＇d ／ " + M + "（ ``~~");
  EXPECT_EQ(SqlUnescape(stored, TSqlEscTable::sqlOld), x);
  EXPECT_EQ(SqlUnescape("／", TSqlEscTable::sqlOld), "／");
  EXPECT_EQ(SqlUnescape("／", TSqlEscTable::sqlFull), "/");
}

// Every ASCII byte as it is stored, alone, in a run of ASCII and between
// characters outside ASCII (where the escape reads code point by code
// point), by both tables: kept, replaced by its look-alike or marked.
TEST(SqlEscape, EveryAsciiByteIsStoredAsItsRuleSaysInAnyCompany) {
  for (const TSqlEscTable table : {TSqlEscTable::sqlFull, TSqlEscTable::sqlOld}) {
    for (int c = 0; c < 0x80; ++c) {
      const std::string b(1, static_cast<char>(c));
      std::string stored = b;
      if (c == '\r') stored = "``";
      else if (c == '\n') stored = "~~";
      else if (c == '`' || c == '~') stored = M + b;
      else if (c == '\'') stored = "＇";
      else if (c == '\\') stored = "＼";
      else if (c == '/' && table == TSqlEscTable::sqlFull) stored = "／";
      SCOPED_TRACE(c);
      EXPECT_EQ(SqlEscape(b, table), stored);
      EXPECT_EQ(SqlEscape("ab" + b + b + "cd", table), "ab" + stored + stored + "cd");
      EXPECT_EQ(SqlEscape("恒" + b + "（" + b + "x", table), "恒" + stored + M + "（" + stored + "x");
      EXPECT_EQ(SqlUnescape(SqlEscape("中" + b + "a" + b, table), table), "中" + b + "a" + b);
    }
  }
}

TEST(SqlEscape, OlderPairOfTFunRoundTrips) {
  EXPECT_EQ(TFun::FilterStr("  it's a/b\\c\r\n "), "it＇s a/b＼c");
  EXPECT_EQ(TFun::FilterRecoveryStr(" it＇s a/b＼c``~~x ／ "), "it's a/b\\c\r\nx ／");
  for (const std::string& x : kHostile)
    EXPECT_EQ(TFun::FilterRecoveryStr(TFun::FilterStr(x)), StrTrim(x)) << x;
}

TEST(StrFun, SmallTextRoutines) {
  EXPECT_EQ(StrTrim("\t a b \r\n"), "a b");
  EXPECT_EQ(StrTrim("　全角空格　"), "　全角空格　");  // only code 0..32 is blank
  EXPECT_EQ(StrLower("AbC 恒 Ä"), "abc 恒 Ä");
  EXPECT_TRUE(StrIsEmpty(" \t\r\n"));
  EXPECT_TRUE(StrIsEmpty(""));
  EXPECT_FALSE(StrIsEmpty(" x "));

  const struct {
    const char* text;
    const char* ending;
    const char* after;
  } ends[] = {
      {"a,b,", ",", "a,b"}, {"a,b,,", ",", "a,b,"}, {"a,b", ",", "a,b"},
      {"", ",", ""},        {"AND ", "AND ", ""},   {"x", "", "x"},
  };
  for (const auto& e : ends) {
    std::string s = e.text;
    DelEndStr(s, e.ending);
    EXPECT_EQ(s, e.after) << e.text;
  }

  EXPECT_EQ(StrPosInList("1,2,3", "2"), 3);
  EXPECT_EQ(StrPosInList("1,2,3", "1"), 1);
  EXPECT_EQ(StrPosInList("11,2", "1"), 0);
  EXPECT_EQ(StrPosInList("1,2,3", ""), -1);
  EXPECT_EQ(StrPosInList("甲;乙;丙", "丙", ";"), 5);
  EXPECT_EQ(StrPosInList("", "a"), 0);
}

TEST(Utf, ConversionsKeepEveryCodePoint) {
  const std::string s = "a恒😀\xEF\xB7\x90";
  const std::u16string u = Utf8ToUtf16(s);
  EXPECT_EQ(u, (std::u16string{u'a', 0x6052, 0xD83D, 0xDE00, 0xFDD0}));
  EXPECT_EQ(Utf16ToUtf8(u), s);
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(Utf8ToUtf16("\xC0\x80"), (std::u16string{0xFFFD, 0xFFFD}));  // overlong
}

}  // namespace
