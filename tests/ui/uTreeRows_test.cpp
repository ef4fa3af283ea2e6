// Category rows in tree order, bad chains logged, over a real database copy
// (the error log is a table of it).
#include "ui/uTreeRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uTypeUnits.h"
#include "support/TestDB.h"

namespace {

// Supplies each test with its own database and logon, plus a way to read just the error-log
// entries a single call added. gtest builds a new fixture object per test, so seen starts at 0
// each time, and within one test it carries over from call to call.
class TreeRowsTest : public ::testing::Test {
protected:
  // The error-log entries written since the last call, as "reason|node".
  std::vector<std::string> NewLogs() {
    // Reads the whole log table every time and returns the rows from position seen onward. This
    // works because the rows come in rowid order and the tests only let the table grow.
    std::vector<std::string> out;
    ISuperObject rows = db->ExecQry("SELECT err_Text, err_node FROM " + TSqlMerge::T(diErr) + " ORDER BY rowid");
    for (size_t i = seen; i < rows.Length(); ++i) {
      // Keeps the text before the first full-width colon, so the expected values need not repeat
      // the details after it. Without a colon, find gives npos and the whole text stays.
      const std::string text = TJons::S(rows.At(i), "err_Text");
      out.push_back(text.substr(0, text.find("：")) + "|" + TJons::S(rows.At(i), "err_node"));
    }
    seen = rows.Length();
    return out;
  }
  // "ID:layer" of every row in tree order, with the parent's ID after "<".
  static std::string Shown(const TTreeRows& tree) {
    // Parent is an index into the tree itself, negative for a top row. A row with an empty ID
    // prints as ":0".
    std::string s;
    for (const TTreeRow& r : tree) {
      if (!s.empty()) s += ",";
      s += TJons::S(r.Row, "ID") + ":" + std::to_string(r.Layer);
      if (r.Parent >= 0) s += "<" + TJons::S(tree[r.Parent].Row, "ID");
    }
    return s;
  }

  TTestDB db;
  TTestLogon logon;
  // Count of log rows already returned, not a rowid.
  size_t seen = 0;
};

TEST_F(TreeRowsTest, OrdersRowsAndLogsBadChains) {
  struct Case {
    const char* what;
    const char* rows;
    const char* shown;
    std::vector<std::string> logs;
  };
  // In the first case C comes before P in the input, yet the result is depth first with siblings
  // in input order: P, C, then C's child G, and only then C2. In the twin cases both rows print as
  // X, so K's layer 1 is what shows that it hangs under the top twin and not under the nested one.
  const std::vector<Case> cases = {
      {"a department tree listed child before parent",
       R"([{"ID":"C","ct_PID":"P"},{"ID":"G","ct_PID":"C"},{"ID":"P","ct_PID":""},{"ID":"Q"},
           {"ID":"C2","ct_PID":"P"}])",
       "P:0,C:1<P,G:2<C,C2:1<P,Q:0",
       {}},
      {"top rows by a null or an all-zero parent; a missing parent hides its row quietly",
       R"([{"ID":"A","ct_PID":"null"},{"ID":"B","ct_PID":"00000000000000000000000000000000"},
           {"ID":"O","ct_PID":"GONE"},{"ID":"O2","ct_PID":"O"}])",
       "A:0,B:0",
       {}},
      {"a duplicate id naming its twin as parent",
       R"([{"ID":"X","ct_PID":""},{"ID":"X","ct_PID":"X"},{"ID":"K","ct_PID":"X"}])",
       "X:0,X:1<X,K:1<X",
       {"分类编号重复|Fill"}},
      {"a duplicate id listed first, naming itself",
       R"([{"ID":"X","ct_PID":"X"},{"ID":"X","ct_PID":""},{"ID":"K","ct_PID":"X"}])",
       "X:0,X:1<X,K:1<X",
       {"分类编号重复|Fill"}},
      {"empty id and parent",
       R"([{"ID":"","ct_PID":""},{"ID":"T","ct_PID":""},{"Text":"no id"},{"ID":"U","ct_PID":"T"}])",
       ":0,T:0,U:1<T,:0",
       {"分类行没有编号|Fill", "分类行没有编号|Fill"}},
      {"an empty id under a parent holds no children",
       R"([{"ID":"T"},{"ID":"","ct_PID":"T"},{"ID":"V","ct_PID":""}])",
       "T:0,:1<T,V:0",
       {"分类行没有编号|Fill"}},
      {"circles: two rows, a row naming itself; a row under a circle is quiet",
       R"([{"ID":"M","ct_PID":"N"},{"ID":"N","ct_PID":"M"},{"ID":"S","ct_PID":"S"},{"ID":"D","ct_PID":"M"},
           {"ID":"T"}])",
       "T:0",
       {"分类的上级是它自己的下级|Fill", "分类的上级是它自己的下级|Fill", "分类的上级是它自己的下级|Fill"}},
      {"null and empty rows are skipped",
       R"([null,{},{"ID":"T"},[]])",
       "T:0",
       {"空的分类行|Fill", "空的分类行|Fill", "空的分类行|Fill"}},
      {"not an array", R"({"ID":"T"})", "", {}},
  };
  // Skips whatever the log already holds, so the first case is compared with its own entries only.
  NewLogs();
  for (const Case& c : cases) {
    TTreeRows tree = TreeRows(ParseJson(c.rows), "ID", "ct_PID", "Fill");
    EXPECT_EQ(Shown(tree), c.shown) << c.what;
    // Runs for every case, even those expecting no entries, which moves seen on and keeps one
    // case's entries out of the next.
    EXPECT_EQ(NewLogs(), c.logs) << c.what;
  }
}

TEST_F(TreeRowsTest, IndentsThreeStepsPerLayerAndKeepsTheRowsShared) {
  ISuperObject rows = ParseJson(R"([{"ct_ID":"B","ct_PID":"A"},{"ct_ID":"A"},{"ct_ID":"C","ct_PID":"B"}])");
  TTreeRows tree = TreeRows(rows, "ct_ID", "ct_PID", "TUTreeView.FillTypeList");
  ASSERT_EQ(tree.size(), 3u);
  // Three steps per layer: A, B and C sit on layers 0, 1 and 2, giving 0, 3 and 6. Index is the
  // position in the input array, so A, listed second, has 1.
  EXPECT_EQ(tree[0].Indent(), 0);
  EXPECT_EQ(tree[1].Indent(), 3);
  EXPECT_EQ(tree[2].Indent(), 6);
  EXPECT_EQ(tree[0].Index, 1);
  EXPECT_EQ(tree[1].Index, 0);
  EXPECT_TRUE(tree[1].Row == rows.At(0));  // the row itself, not a copy
}

TEST(TreeDescendant, ARowIsBelowItselfAndItsAncestorsOnly) {
  ISuperObject rows = ParseJson(R"([{"ct_ID":"C","ct_PID":"B"},{"ct_ID":"B","ct_PID":"A"},{"ct_ID":"A"},
      {"ct_ID":"Z","ct_PID":"null"},{"ct_ID":"M","ct_PID":"N"},{"ct_ID":"N","ct_PID":"M"}])");
  struct Case {
    const char *id, *ancestor;
    bool want;
  };
  // C reaches A by way of B. An unknown id, or an empty one on either side, gives false. M to N is
  // found at the first step, while M to A would go round M and N forever if the walk did not stop.
  const std::vector<Case> cases = {
      {"C", "A", true},  {"C", "B", true},  {"B", "B", true},  {"A", "C", false},
      {"B", "C", false}, {"C", "Z", false}, {"Z", "A", false}, {"", "A", false},
      {"C", "", false},  {"Q", "A", false}, {"M", "N", true},  {"M", "A", false},  // a circle ends the walk
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsTreeDescendant(rows, "ct_ID", "ct_PID", c.id, c.ancestor), c.want) << c.id << " below " << c.ancestor;
}

TEST_F(TreeRowsTest, DeepChainsAndManyTwinsDoNotExhaustTheStack) {
  // a chain 200000 deep listed deepest first, and 2000 rows of one id each
  // naming that id as parent
  ISuperObject rows = ISuperObject::Array();
  const int depth = 200000;
  // Counting down puts each row ahead of its parent; N0, added last, is the only top row.
  for (int i = depth - 1; i >= 0; --i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("ID", "N" + std::to_string(i));
    r.SetS("ct_PID", i == 0 ? "" : "N" + std::to_string(i - 1));
    rows.Add(r);
  }
  TTreeRows tree = TreeRows(rows, "ID", "ct_PID", "Fill");
  // An assertion that ends the test, because back() on an empty result would be undefined.
  ASSERT_EQ(tree.size(), static_cast<size_t>(depth));
  EXPECT_EQ(tree.back().Layer, depth - 1);
  EXPECT_EQ(TJons::S(tree.back().Row, "ID"), "N" + std::to_string(depth - 1));

  ISuperObject twins = ParseJson(R"([{"ID":"X"}])");
  for (int i = 0; i < 2000; ++i) twins.Add(ParseJson(R"({"ID":"X","ct_PID":"X"})"));
  // The one top row plus 2000 twins: none is lost or shown twice.
  EXPECT_EQ(TreeRows(twins, "ID", "ct_PID", "Fill").size(), 2001u);
}

}  // namespace
