// TJons: tolerant getters, answer tests and the row helpers over arrays.
#include "core/uSuperObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses a fixture text. EXPECT_FALSE does not stop the test, so after a failed parse the null
// reference is still returned and the later checks run on it. The text null passes this check: it
// gives a JSON null value, which is not a null reference. The fixtures rely on the parser taking
// unquoted names and single-quoted texts.
ISuperObject P(const char* text) {
  ISuperObject v = ISuperObject::Parse(text);
  EXPECT_FALSE(v.IsNil()) << text;
  return v;
}

// The parenthesised constructor takes a count and a character, giving 32 zeros; braces would make
// a text of two characters instead.
const std::string kZeroId(32, '0');

// One member name and what the four getters must answer for it. The loop passes 7 and 5 as
// defaults, values chosen apart from most real answers, so a 7 under iv means that the default
// came back.
struct GetterCase {
  const char* key;
  const char* s;
  int64_t iv;  // default 7
  double dv;   // default 5
  bool bv;
};

// Reads one row through S, IV, DV and BV. The two number getters treat a present but unreadable
// member differently: IV falls back to its default, as it does for a missing one, while DV answers
// 0 and keeps its default for a missing member. So "word" expects 7 and 0, but "missing" expects 7
// and 5.
TEST(TJonsGetters, EveryKindAndMissingMembers) {
  ISuperObject row = P(R"({"int":3,"neg":-2.9,"cur":2.50,"zero":0,"t":true,"f":false,"n":null,
    "txt":"12","txt15":"1.5","word":"abc","fals":"false","nulltxt":"NULL","empty":"",
    "obj":{"a":1},"arr":[1]})");
  // These three are set as doubles because a literal parsed from text can get another number kind:
  // in KindTests 1.55555 is stDouble and 1.5 is not.
  row.SetD("dbl", 0.1 + 0.2);
  row.SetD("three", 3.0);
  row.SetD("negd", -7.9999);
  // IV cuts a number towards zero, so -2.9 gives -2 and -7.9999 gives -7, but it does not cut a
  // text: "1.5" gives the default 7 while DV reads it as 1.5. BV takes a text with characters in
  // it as true, even the text "false"; only the boolean false, the number 0, null, an empty text
  // and a missing member are false here.
  const GetterCase cases[] = {
      {"int", "3", 3, 3, true},
      {"neg", "-2.9", -2, -2.9, true},
      {"cur", "2.5", 2, 2.5, true},
      {"dbl", "0.3", 0, 0.1 + 0.2, true},
      {"three", "3", 3, 3, true},
      {"negd", "-7.9999", -7, -7.9999, true},
      {"zero", "0", 0, 0, false},
      {"t", "true", 7, 0, true},
      {"f", "false", 7, 0, false},
      {"n", "", 7, 0, false},
      {"txt", "12", 12, 12, true},
      {"txt15", "1.5", 7, 1.5, true},
      {"word", "abc", 7, 0, true},
      {"fals", "false", 7, 0, true},
      {"nulltxt", "", 7, 0, true},
      {"empty", "", 7, 0, false},
      {"obj", R"({"a":1})", 7, 0, true},
      {"arr", "[1]", 7, 0, true},
      {"missing", "", 7, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(TJons::S(row, c.key), c.s);
    EXPECT_EQ(TJons::IV(row, c.key, 7), c.iv);
    // Compared with a tolerance of a few units in the last place, since 0.1 + 0.2 and the decimal
    // texts have no exact binary form.
    EXPECT_DOUBLE_EQ(TJons::DV(row, c.key, 5), c.dv);
    EXPECT_EQ(TJons::BV(row, c.key), c.bv);
  }
  // A null reference reads the defaults.
  ISuperObject none;
  EXPECT_EQ(TJons::S(none, "k", "def"), "def");
  // The text null is dropped from a default as it is from a stored value; compare "nulltxt" above.
  EXPECT_EQ(TJons::S(none, "k", "null"), "");
  EXPECT_EQ(TJons::IV(none, "k", 7), 7);
  EXPECT_EQ(TJons::DV(none, "k", 5), 5);
  EXPECT_FALSE(TJons::BV(none, "k"));
  EXPECT_EQ(TJons::S(row, "missing", "默认"), "默认");
}

// All-zero identifiers read as empty; user texts that merely start with
// zeros keep their value.
TEST(TJonsGetters, ZeroIdentifiersReadEmptyButUserTextSurvives) {
  ISuperObject row = ISuperObject::Object();
  row.SetS("cn_ID", kZeroId);
  row.SetS("sre_CmID", "0000000000ABCDEF0000000000000001");
  row.SetS("ID", "00000000000000000000");
  row.SetS("Note", kZeroId);
  row.SetS("cn_Name", "0000000000abc");
  row.SetS("cn_Code", "00000000000000000001");
  row.SetS("sre_IMEI", "0000000000");
  row.SetS("cn_Memo", "0000000000000000000");  // nineteen zeros
  // The length of a zero text matters: nineteen zeros are kept and twenty read as empty. Leading
  // zeros alone do not empty a text, as cn_Name and cn_Code show, yet the value under sre_CmID,
  // which also starts with ten zeros, is expected to read as empty.
  struct {
    const char* key;
    const char* expect;
  } cases[] = {
      {"cn_ID", ""},
      {"sre_CmID", ""},
      {"ID", ""},
      {"Note", ""},
      {"cn_Name", "0000000000abc"},
      {"cn_Code", "00000000000000000001"},
      {"sre_IMEI", "0000000000"},
      {"cn_Memo", "0000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(TJons::S(row, c.key), c.expect) << c.key;
  // The rule applies to a default as well.
  EXPECT_EQ(TJons::S(row, "cn_CustID", kZeroId), "");
  EXPECT_EQ(TJons::S(row, "cn_Remark", "0000000000abc"), "0000000000abc");
  // Real identifiers are untouched.
  row.SetS("cn_ID", "3F2504E04F8911D39A0C0305E82C3301");
  // The same member as above, now replaced, so the empty answer came from the value and not from
  // the name cn_ID.
  EXPECT_EQ(TJons::S(row, "cn_ID"), "3F2504E04F8911D39A0C0305E82C3301");
}

// The forms that take the value itself follow other rules than the forms that take a row and a
// name. A boolean reads as 1 or 0 here but as true or false there, and twenty zeros are kept here
// but emptied there. An empty object or array has an empty text and still counts as true.
TEST(TJonsGetters, TextAndBooleanOfAValue) {
  struct {
    const char* json;  // nullptr: null reference
    const char* s;
    bool bv;
  } cases[] = {
      {nullptr, "", false},  {"null", "", false},        {"{}", "", true},         {"[]", "", true},
      {"true", "1", true},   {"false", "0", false},      {"2.50", "2.5", true},    {"-0.5", "-0.5", false},
      {"0", "0", false},     {"-3", "-3", true},         {"'text'", "text", true}, {"''", "", false},
      {"'00000000000000000000'", "00000000000000000000", true},
      {R"({"a":[1,"x"]})", R"({"a":[1,"x"]})", true},
  };
  for (const auto& c : cases) {
    // A null pointer stands for the null reference and must not reach SCOPED_TRACE or P, hence the
    // two choices on c.json.
    SCOPED_TRACE(c.json ? c.json : "nil");
    ISuperObject v = c.json ? P(c.json) : ISuperObject();
    EXPECT_EQ(TJons::S(v), c.s);
    EXPECT_EQ(TJons::BV(v), c.bv);
  }
  // The sum is stored as 0.30000000000000004; the text form rounds that tail away.
  EXPECT_EQ(TJons::S(ISuperObject::Double(0.1 + 0.2)), "0.3");
}

// The second argument true widens the test for null to empty objects and arrays, and narrows
// IsJson to those with content. So {} is JSON without the flag, and with it is null and no longer
// JSON. An empty text is never null in this table, with or without the flag.
TEST(TJonsTests, KindTests) {
  struct {
    const char* json;
    bool isNull, isNullChk, isArr, isJson, isJsonChk, isString;
    const char* type;
  } cases[] = {
      {nullptr, true, true, false, false, false, false, "stNull"},
      {"null", true, true, false, false, false, false, "stNull"},
      {"{}", false, true, false, true, false, false, "stObject"},
      {"[]", false, true, true, true, false, false, "stArray"},
      {"{a:1}", false, false, false, true, true, false, "stObject"},
      {"[0]", false, false, true, true, true, false, "stArray"},
      {"'x'", false, false, false, false, false, true, "stString"},
      {"''", false, false, false, false, false, true, "stString"},
      {"1", false, false, false, false, false, false, "stInt"},
      {"1.5", false, false, false, false, false, false, ""},
      {"1.55555", false, false, false, false, false, false, "stDouble"},
      {"true", false, false, false, false, false, false, "stBoolean"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json ? c.json : "nil");
    ISuperObject v = c.json ? P(c.json) : ISuperObject();
    EXPECT_EQ(TJons::IsNull(v), c.isNull);
    EXPECT_EQ(TJons::IsNull(v, true), c.isNullChk);
    EXPECT_EQ(TJons::IsNotNull(v, true), !c.isNullChk);
    EXPECT_EQ(TJons::IsArr(v), c.isArr);
    EXPECT_EQ(TJons::IsJson(v), c.isJson);
    EXPECT_EQ(TJons::IsJson(v, true), c.isJsonChk);
    EXPECT_EQ(TJons::IsString(v), c.isString);
    EXPECT_EQ(TJons::GetJsonType(v), c.type);
  }
}

// Collects the tips that IsValid shows, so that a test can check both the answer and the message.
// The hook is set through a static call and therefore outlives a single test unless it is taken
// back.
class TJonsValid : public ::testing::Test {
protected:
  void SetUp() override {
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
  }
  // The hook holds this fixture's address; left in place, it would write into a destroyed object
  // when a later test raised a tip.
  void TearDown() override { TJons::SetTipHook(nullptr); }
  std::vector<std::string> tips;
};

// An answer is refused when its Result is false or 0, and its ResultMess, if there is one, is
// shown as a tip. An object without Result is accepted, as {"Data":[1]} shows. An empty object is
// refused only when checkNull is set; JSON null and a null reference are refused without it and
// show no tip.
TEST_F(TJonsValid, AnswersAndTheirTips) {
  struct {
    const char* json;  // nullptr: null reference
    bool checkNull;
    bool valid;
    const char* tip;  // nullptr: none shown
  } cases[] = {
      {R"({"Result":false,"ResultMess":"单据已审核，不能修改！"})", false, false, "单据已审核，不能修改！"},
      {R"({"Result":0,"ResultMess":"失败"})", false, false, "失败"},
      {R"({"Result":false})", false, false, nullptr},
      {R"({"Result":true,"ResultMess":"ok"})", false, true, nullptr},
      {R"({"Data":[1]})", false, true, nullptr},
      {"{}", false, true, nullptr},
      {"{}", true, false, nullptr},
      {"[]", true, false, nullptr},
      {"null", false, false, nullptr},
      {nullptr, false, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json ? c.json : "nil");
    // Cleared for each case, or the tip of the first case would still be there for the third,
    // which expects none.
    tips.clear();
    ISuperObject v = c.json ? P(c.json) : ISuperObject();
    EXPECT_EQ(TJons::IsValid(v, c.checkNull), c.valid);
    // Comparing whole vectors also proves that the tip was shown exactly once.
    if (c.tip) EXPECT_EQ(tips, std::vector<std::string>{c.tip});
    else EXPECT_TRUE(tips.empty());
  }
  // The other two forms: a member, an index of an array.
  ISuperObject o = P("{a:null}");
  // Here only the presence of the member counts: a holds null and is still valid, while the absent
  // b is not.
  EXPECT_TRUE(TJons::IsValid(o, "a"));
  EXPECT_FALSE(TJons::IsValid(o, "b"));
  EXPECT_FALSE(TJons::IsValid(ISuperObject(), std::string("a")));
  // Indexes run from 0 to the length minus one, so 2 and -1 are out of range for two elements. An
  // index into an object is refused too.
  ISuperObject a = P("[1,2]");
  EXPECT_TRUE(TJons::IsValid(a, 0));
  EXPECT_TRUE(TJons::IsValid(a, size_t{1}));
  EXPECT_FALSE(TJons::IsValid(a, 2));
  EXPECT_FALSE(TJons::IsValid(a, -1));
  EXPECT_FALSE(TJons::IsValid(o, 0));
}

// A list fixture: rows with text, integer and number members, a null element
// and a row without some members.
class TJonsRows : public ::testing::Test {
protected:
  // Built anew for each test, so changes made by one test do not reach another. The odd rows are
  // deliberate: C has its Num as text and no Flag or Sub, the last row has neither ID nor Num, and
  // Sub holds JSON as text that must be parsed before use.
  ISuperObject rows = P(R"([
    {"ID":"A","State":0,"Num":1.5,"Grp":"a","Flag":true,"Sub":"[{\"x\":1}]"},
    {"ID":"B","State":1,"Num":2,"Grp":"b","Flag":false,"Sub":"[{\"x\":2},{\"x\":3}]"},
    null,
    {"ID":"C","State":0,"Num":"3.5","Grp":"a"},
    {"State":2}
  ])");
  // Writes an array as one short text to compare order and content at once: the ID of each row, a
  // dash for a null element, a question mark for a row without ID. The untouched fixture gives
  // AB-C?.
  static std::string Ids(const ISuperObject& arr) {
    std::string s;
    for (const auto& r : arr) s += r.DataType() == stNull ? "-" : (r.Has("ID") ? r.S("ID") : "?");
    return s;
  }
};

TEST_F(TJonsRows, FindRowsAndCells) {
  EXPECT_EQ(TJons::GetJArrRow("ID", "B", rows).I("State"), 1);
  EXPECT_EQ(TJons::GetJArrRow("State", 0, rows).S("ID"), "A");
  EXPECT_EQ(TJons::GetJArrRow("State", 2, rows).Has("ID"), false);
  EXPECT_TRUE(TJons::GetJArrRow("ID", "Z", rows).IsNil());
  EXPECT_TRUE(TJons::GetJArrRow("ID", "", rows).IsNil());  // rows without ID are passed over
  EXPECT_EQ(TJons::GetJArrRow(rows).S("ID"), "A");
  // With false the search starts from the end and returns the last row, the one whose State is 2.
  EXPECT_EQ(TJons::GetJArrRow(rows, false).I("State"), 2);
  EXPECT_TRUE(TJons::GetJArrRow(P("[]")).IsNil());

  ISuperObject zero = TJons::GetJArrRows("State", 0, rows);
  EXPECT_EQ(Ids(zero), "AC");
  zero.At(0).SetS("Mark", "seen");  // the rows themselves, not copies
  EXPECT_EQ(rows.At(0).S("Mark"), "seen");
  EXPECT_EQ(Ids(TJons::GetJArrRows("Grp", "a", rows)), "AC");
  EXPECT_EQ(Ids(TJons::GetJArrRows("Grp", "none", rows)), "");
  EXPECT_EQ(Ids(TJons::GetJArrRows({"Grp", "State"}, {"a", "0"}, rows)), "AC");
  EXPECT_EQ(Ids(TJons::GetJArrRows({"Grp", "ID"}, {"a", "C"}, rows)), "C");
  EXPECT_EQ(Ids(TJons::GetJArrRows({"Grp", "ID"}, {"a"}, rows)), "");  // a key without a value
  // No keys at all select no rows, rather than all of them.
  EXPECT_EQ(Ids(TJons::GetJArrRows(TJons::TStrings{}, TJons::TStrings{}, rows)), "");
  // Integer keys compare with the member read as an integer: A has Num 1.5, which is cut to 1 and
  // matches, while C has the text 3.5, which does not read as an integer.
  EXPECT_EQ(Ids(TJons::GetJArrRows({"State", "Num"}, {0, 1}, rows)), "A");
  EXPECT_EQ(Ids(TJons::GetJArrRows({"State"}, std::vector<int>{0}, rows)), "AC");
  EXPECT_EQ(Ids(TJons::GetJArrRows({"Num"}, std::vector<int64_t>{-999}, rows)), "-C?");  // missing or no integer: -999
  // Rows lacking the key or containing the value contribute their parsed arrays, as copies.
  ISuperObject subs = TJons::GetJArrRows("ID", "B", "Sub", rows);
  EXPECT_EQ(subs.AsJSon(), R"([{"x":2},{"x":3}])");

  EXPECT_EQ(TJons::GetJArrCellVal("ID", "C", "Num", rows), "3.5");
  EXPECT_EQ(TJons::GetJArrCellVal("ID", "A", "Num", rows), "1.5");
  EXPECT_EQ(TJons::GetJArrCellVal("ID", "C", "Flag", rows), "");
  // Both A and C match in this and the next two lines, and the last argument decides what is
  // returned: left out, both values joined by a comma; 0, the value of C; 3, the value of A.
  EXPECT_EQ(TJons::GetJArrCellVal({"Grp"}, {"a"}, "ID", rows), "A,C");
  EXPECT_EQ(TJons::GetJArrCellVal({"Grp"}, {"a"}, "ID", rows, 0), "C");
  EXPECT_EQ(TJons::GetJArrCellVal({"Grp", "State"}, {"a", "0"}, "ID", rows, 3), "A");
  EXPECT_EQ(TJons::GetIArrCellVal("ID", "B", "State", rows), 1);
  EXPECT_EQ(TJons::GetIArrCellVal("ID", "C", "Num", rows), 0);  // 3.5 is no integer
  EXPECT_EQ(TJons::GetIArrCellVal("State", 1, "Num", rows), 2);
  EXPECT_DOUBLE_EQ(TJons::GetFArrCellVal("ID", "C", "Num", rows), 3.5);
  EXPECT_DOUBLE_EQ(TJons::GetFArrCellVal("ID", "A", "Grp", rows), 0);

  // The null element counts here, though the counts by a column pass it over.
  EXPECT_EQ(TJons::GetJArrCount(rows), 5);
  EXPECT_EQ(TJons::GetJArrCount("Grp", "a", rows), 2);
  EXPECT_EQ(TJons::GetJArrCount("State", 0, rows), 2);
  EXPECT_EQ(TJons::GetJArrCount(rows, "", "x"), 5);
  EXPECT_EQ(TJons::GetJArrCount(rows, "State", "0"), 2);  // rows that have State and differ from 0

  ISuperObject view;
  EXPECT_TRUE(TJons::JsonToArr(rows, view));
  EXPECT_TRUE(view == rows);
}

// Every array helper gives its empty result for a null reference, an object
// or a text.
TEST_F(TJonsRows, NotAnArrayGivesEmptyResults) {
  // The third value is a text that looks like an array; the helpers must not parse it. The loop
  // variable shares its object with the list, so a helper that changed it would show in the text
  // compared at the end.
  for (ISuperObject v : {ISuperObject(), P("{ID:'A',State:0}"), P("'[1]'"), ISuperObject::Null()}) {
    SCOPED_TRACE(v.AsJSon());
    std::string before = v.AsJSon();
    EXPECT_TRUE(TJons::GetJArrRow("ID", "A", v).IsNil());
    EXPECT_TRUE(TJons::GetJArrRow("State", 0, v).IsNil());
    EXPECT_TRUE(TJons::GetJArrRow(v).IsNil());
    EXPECT_EQ(TJons::GetJArrRows("ID", "A", v).AsJSon(), "[]");
    EXPECT_EQ(TJons::GetJArrRows({"State"}, std::vector<int64_t>{0}, v).AsJSon(), "[]");
    EXPECT_EQ(TJons::GetJArrCellVal("ID", "A", "State", v), "");
    EXPECT_EQ(TJons::GetJArrCellVal({"ID"}, {"A"}, "State", v), "");
    EXPECT_EQ(TJons::GetIArrCellVal("ID", "A", "State", v), 0);
    EXPECT_EQ(TJons::GetJArrCount(v), 0);
    EXPECT_EQ(TJons::GetJArrCount("ID", "A", v), 0);
    EXPECT_EQ(TJons::GetJArrCount(v, "ID", "x"), 0);
    ISuperObject out;
    EXPECT_FALSE(TJons::JsonToArr(v, out));
    EXPECT_EQ(TJons::SumJArrCol(v, "State"), 0);
    EXPECT_TRUE(TJons::JArrToList(v, "ID", "").empty());
    EXPECT_EQ(TJons::JArrToList(v, "ID"), "");
    EXPECT_EQ(TJons::MergeSum(v, "ID", "State").AsJSon(), "[]");
    TJons::SetJArrCellVal("X", "1", v);
    TJons::DelJArrRowV(v, "State", 0);
    TJons::DelJArrCol(v, {"State"});
    // Merging into something that is no array gives a null reference, even though the second
    // argument is a proper array.
    EXPECT_TRUE(TJons::MergeArr(v, P("[1]")).IsNil());
    EXPECT_EQ(v.AsJSon(), before);
  }
  EXPECT_EQ(TJons::Arr(ISuperObject()).AsJSon(), "[]");
  EXPECT_EQ(TJons::Row(ISuperObject()).AsJSon(), "{}");
  EXPECT_EQ(TJons::Row(ISuperObject::Null()).AsJSon(), "{}");
  EXPECT_TRUE(TJons::Arr(rows) == rows);
}

TEST_F(TJonsRows, ChangeRows) {
  TJons::SetJArrCellVal("Chk", true, rows);
  TJons::SetJArrCellVal("Qty", 5, rows, "Grp", "a");
  TJons::SetJArrCellVal("Tag", "无组", rows, "Grp", "");  // a row without Grp reads as empty text
  // New members go to the end of the row in the order of the calls, Chk before Qty. Tag is absent
  // because this row has a Grp.
  EXPECT_EQ(rows.At(0).AsJSon(),
            R"({"ID":"A","State":0,"Num":1.5,"Grp":"a","Flag":true,"Sub":"[{\"x\":1}]","Chk":true,"Qty":5})");
  EXPECT_FALSE(rows.At(1).Has("Qty"));
  EXPECT_EQ(rows.At(4).S("Tag"), "无组");
  EXPECT_EQ(rows.At(2).DataType(), stNull);  // a null element is left alone

  ISuperObject states = P("[{State:0,n:1},{State:1,n:2},{State:0,n:3}]");
  TJons::DelJArrRowV(states, "State", 0);
  EXPECT_EQ(states.AsJSon(), R"([{"State":1,"n":2}])");

  ISuperObject nums = P("[{v:1.0000001},{v:2},{w:1},{v:'1'}]");
  // Numbers are compared with a small tolerance and texts are read as numbers, so 1.0000001 and
  // the text 1 both go. The row without v stays: a missing member is not taken as a match.
  TJons::DelJArrRowV(nums, "v", 1.0);
  EXPECT_EQ(nums.AsJSon(), R"([{"v":2},{"w":1}])");
  TJons::DelJArrRowV(rows, "ID", "B");
  EXPECT_EQ(Ids(rows), "A-C?");

  // Mark was never set in this test; names that a row lacks are passed over.
  TJons::DelJArrCol(rows, {"Sub", "Flag", "Chk", "Qty", "Tag", "Mark"});
  // Removes the member Grp from the rows where it is a, not the rows themselves; A and C therefore
  // remain, without it.
  TJons::DelJArrColV(rows, "Grp", "a");
  EXPECT_EQ(rows.AsJSon(), R"([{"ID":"A","State":0,"Num":1.5},null,{"ID":"C","State":0,"Num":"3.5"},{"State":2}])");
  ISuperObject o = P("{a:1,b:2}");
  TJons::DelJsonKey(o, {"a", "zz"});
  EXPECT_EQ(o.AsJSon(), R"({"b":2})");
}

TEST(TJonsMerge, ArraysObjectsAndSums) {
  ISuperObject m = P("[{id:1}]");
  ISuperObject add = P("[{id:2},{id:3}]");
  EXPECT_TRUE(TJons::MergeArr(m, add) == m);
  EXPECT_EQ(m.AsJSon(), R"([{"id":1},{"id":2},{"id":3}])");
  add.At(0).SetI("id", 9);  // copies were appended
  EXPECT_EQ(m.At(1).I("id"), 2);
  // The source grows while it is read, so the merge must stop at the length it had at the start:
  // three elements plus their three copies make six. Following the growing length would never end.
  TJons::MergeArr(m, m);
  EXPECT_EQ(m.Length(), 6u);

  ISuperObject dst = P(R"({"n":1,"s":"x","b":false,"o":{"k":1},"a":[1],"z":5,"c":1.5})");
  ISuperObject src = P(R"({"n":2,"s":"y","b":true,"o":{"k":2},"a":[2],"z":null,"c":2.25,"new":1})");
  EXPECT_TRUE(TJons::MergeJson(dst, src) == dst);
  // Only members that the target already has are replaced. The array a keeps [1], the null in z
  // does not overwrite 5, and new is not added.
  EXPECT_EQ(dst.AsJSon(), R"({"n":2,"s":"y","b":true,"o":{"k":2},"a":[1],"z":5,"c":2.25})");
  src.O("o").SetI("k", 3);  // objects are shared
  EXPECT_EQ(dst.O("o").I("k"), 3);
  // A null reference on either side gives a null reference back, not the other object.
  EXPECT_TRUE(TJons::MergeJson(ISuperObject(), src).IsNil());
  EXPECT_TRUE(TJons::MergeJson(dst, ISuperObject()).IsNil());

  // Rows are grouped by g in the order in which each group first appears; a collects 1 + 3.5 =
  // 4.5.
  ISuperObject groups = TJons::MergeSum(P("[{g:'a',v:1},{g:'b',v:2},{g:'a',v:3.5}]"), "g", "v");
  EXPECT_EQ(groups.AsJSon(), R"([{"g":"a","v":4.5},{"g":"b","v":2}])");
  EXPECT_EQ(groups.At(0).O("v").DataType(), stDouble);
}

TEST(TJonsSums, SumColumn) {
  ISuperObject rows = P(R"([{m:1,k:'x',f:true},{m:2.5,k:'y',f:false},{m:'4',k:'x'},{m:'abc',k:'z',f:1},{k:'x',f:true},
    {m:8,f:'no'}])");
  // The text nil means that no condition is set. Without one the sum is 1 + 2.5 + 4 + 8 = 15.5,
  // where the text abc and the missing m add 0. Leaving out x gives 2.5 + 0 + 8 = 10.5, so a row
  // without k is kept; taking only x gives 1 + 4 + 0 = 5.
  struct {
    const char* qryCol;
    const char* notValue;
    const char* value;
    double sum;
  } cases[] = {
      {"", "nil", "nil", 15.5},  {"k", "x", "nil", 10.5}, {"k", "nil", "x", 5},
      {"k", "x", "y", 2.5},      {"k", "nil", "w", 0},    {"", "x", "x", 15.5},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(TJons::SumJArrCol(rows, "m", c.qryCol, c.notValue, c.value), c.sum) << c.qryCol << c.notValue << c.value;
  EXPECT_DOUBLE_EQ(TJons::SumJArrCol(rows, "m"), 15.5);
  EXPECT_DOUBLE_EQ(TJons::SumJArrCol(rows, "m", "k", "x"), 10.5);  // a text is the value to leave out
  // Unlike a text in this place, an integer is the value to include: the rows with s equal to 1
  // add up to 1 + 4 = 5.
  EXPECT_DOUBLE_EQ(TJons::SumJArrCol(P("[{m:1,s:1},{m:2,s:2},{m:4,s:1}]"), "m", "s", 1), 5);
  EXPECT_DOUBLE_EQ(TJons::SumJArrCol(rows, "m", "f", true), 9);  // f true, 1 and 'no' count
}

TEST(TJonsLists, ListsAndTheirStops) {
  ISuperObject rows = P("[{ID:'A',N:'甲'},{ID:'B',N:'乙'},{ID:'A',N:'丙'}]");
  // With no second member the list holds each ID once, so the second A is dropped. The comma text
  // of a column further down keeps it and gives A,B,A.
  EXPECT_EQ(TJons::JArrToList(rows, "ID", ""), (TJons::TStrings{"A", "B"}));
  EXPECT_EQ(TJons::JArrToList(rows, "ID", "N"), (TJons::TStrings{"A=甲", "B=乙", "A=丙"}));
  // In this order of arguments the first name gives the part before the equals sign.
  EXPECT_EQ(TJons::JArrToList("N", "ID", rows), (TJons::TStrings{"甲=A", "乙=B", "丙=A"}));
  EXPECT_EQ(TJons::JArrToList("ID", "N", ",", rows), "A=甲,B=乙,A=丙");
  EXPECT_EQ(TJons::JArrToList(P("[{ID:'A'},{ID:'B'}]"), "ID", "", "", "'"), "'A','B'");
  // The last two arguments are a condition: N is listed for the rows whose ID is A.
  EXPECT_EQ(TJons::JArrToList(rows, "N", "ID", "A"), "甲,丙");
  EXPECT_EQ(TJons::JArrToList(rows, "ID"), "A,B,A");

  // A row that lacks a member stops the walk; the text forms keep their last separator.
  ISuperObject gap = P("[{ID:'A',N:'甲'},{N:'乙'},{ID:'C',N:'丙'}]");
  EXPECT_EQ(TJons::JArrToList(gap, "ID", ""), (TJons::TStrings{"A"}));
  EXPECT_EQ(TJons::JArrToList("ID", "N", gap), (TJons::TStrings{"A=甲"}));
  EXPECT_EQ(TJons::JArrToList("ID", "N", ",", gap), "A=甲,");
  EXPECT_EQ(TJons::JArrToList(gap, "ID"), "A,");
}

TEST(TJonsObjects, ParsingAndBuilding) {
  struct {
    const char* text;
    bool obj, arr, either;
  } cases[] = {
      {"{a:1}", true, false, true}, {"[1]", false, true, true},     {"'x'", false, false, false},
      {"oops", false, false, false}, {"   ", false, false, false},  {"", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Fresh references for each case, so that no parser finds the result of an earlier one.
    ISuperObject a, b, e;
    EXPECT_EQ(TJons::StrToJson(c.text, a), c.obj);
    EXPECT_EQ(TJons::StrToJsonA(c.text, b), c.arr);
    EXPECT_EQ(TJons::StrToJsonAJ(c.text, e), c.either);
  }
  ISuperObject keep = P("{k:1}");
  EXPECT_FALSE(TJons::StrToJson(" ", keep));
  EXPECT_EQ(keep.I("k"), 1);  // a blank text is not parsed

  // There are fewer values than names; the names left over get an empty text instead of being
  // dropped.
  EXPECT_EQ(TJons::StrArrToISO({"a", "b", "c"}, {"1", "it's"}).AsJSon(), R"({"a":"1","b":"it's","c":""})");
  EXPECT_EQ(TJons::ISO_Str({TJons::SORec("a", "1"), TJons::SORec("", "x"), TJons::SORec("b", "")}, ""),
            R"({"a":"1"})");
  EXPECT_EQ(TJons::ISO_Str({TJons::SORec("b", "")}, ""), "{}");
  // Positions follow the order in which members were written, not the alphabet, so b is at 0 and a
  // at 1. Positions outside the object give an empty text.
  ISuperObject o = P("{b:1,a:'x'}");
  EXPECT_EQ(TJons::AsName(o, 1), "a");
  EXPECT_EQ(TJons::AsValue(o, 0), "1");
  EXPECT_EQ(TJons::AsName(o, 2), "");
  EXPECT_EQ(TJons::AsValue(o, -1), "");
  EXPECT_EQ(TJons::AsName(ISuperObject(), 0), "");
  EXPECT_EQ(TJons::AsString(o), R"({"b":1,"a":"x"})");
  EXPECT_EQ(TJons::AsString(ISuperObject()), "");
}

// The first column marks the rows to check, and a marked row is incomplete when one of the other
// columns equals the value given for it. The last argument is the number reported for the first
// row.
TEST(TJonsCheck, IncompleteMarkedRows) {
  std::string mess = "old";
  ISuperObject rows = P("[{sel:'1',name:''},{sel:'0',name:''},{sel:'1',name:'ok'},{sel:'1'}]");
  // Only the first row is reported: the second is not marked, the third has a name, and the fourth
  // is marked but has no member name at all.
  EXPECT_FALSE(TJons::ChkArr(rows, {"sel", "name"}, {"1", ""}, mess, 1));
  EXPECT_EQ(mess, "第1行数据不完整！<BR>");
  // No marked row has the name x, so the check passes and the old message is cleared.
  EXPECT_TRUE(TJons::ChkArr(rows, {"sel", "name"}, {"1", "x"}, mess, 1));
  EXPECT_EQ(mess, "");
  // Numbering starts at 10. The second row has a filled in but b empty, and one such column is
  // enough to report it as 11.
  EXPECT_FALSE(TJons::ChkArr(P("[{s:1,a:'',b:''},{s:1,a:'x',b:''}]"), {"s", "a", "b"}, {"1", "", ""}, mess, 10));
  EXPECT_EQ(mess, "第10行数据不完整！<BR>第11行数据不完整！<BR>");
  EXPECT_FALSE(TJons::ChkArr(P("{}"), {"s"}, {"1"}, mess, 1));
  EXPECT_EQ(mess, "数据不能为空！");
}

}  // namespace
