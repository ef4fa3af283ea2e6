// The JSON value model: lenient parsing, number kinds, printing, sharing.
#include "core/uSuperObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Each row checks the reader and the printer at once: the text goes through Parse, and what AsJSon
// prints must equal json. That is why single-quoted and bare names in the input stand
// double-quoted in the expected writing.
struct ParseCase {
  const char* text;
  const char* json;  // compact writing of the value; nullptr: does not parse
};

TEST(SuperObjectParse, LenientTextsAndFailures) {
  // Reading ends with the first complete value, so "[1,2] and more" gives [1,2]. That does not let
  // a bad number through as a shorter good one: 00012.5 fails instead of yielding 0 with the rest
  // left over. Bare names may start with a digit or hold non-ASCII letters, as 1001 and 名称 do.
  const ParseCase cases[] = {
      {R"({"a":1})", R"({"a":1})"},
      {"{'a':'x'}", R"({"a":"x"})"},
      {"{a:1,b_2:'y',$c:true}", R"({"a":1,"b_2":"y","$c":true})"},
      {"{1001:1,名称:'甲'}", R"({"1001":1,"名称":"甲"})"},
      {"{'a':\"it's\"}", R"({"a":"it's"})"},
      {R"({"a":'say "hi"'})", R"({"a":"say \"hi\""})"},
      {R"({'a':'it\'s'})", R"({"a":"it's"})"},
      {"  \r\n\t{ \"a\" : [ ] , \"b\" : { } }  ", R"({"a":[],"b":{}})"},
      {"[1,2] and more", "[1,2]"},
      {R"({"a":1}}}garbage)", R"({"a":1})"},
      {"\xEF\xBB\xBF[true,false,null]", "[true,false,null]"},
      {"'text'", R"("text")"},
      {"-0", "0"},
      {R"("\u4e2d\ud83d\ude00\/")", "\"中😀/\""},
      {R"("\ud800x")", "\"\xEF\xBF\xBDx\""},  // lone surrogate becomes U+FFFD
      // failures
      {"", nullptr},
      {"   ", nullptr},
      {"abc", nullptr},
      {"{", nullptr},
      {"{a:}", nullptr},
      {"{a 1}", nullptr},
      {"[1,", nullptr},
      {"[1 2]", nullptr},
      {"{'a':1", nullptr},
      {"'abc", nullptr},
      {"{,}", nullptr},
      {"[,]", nullptr},
      {R"({"a":1,})", nullptr},
      {"[1,]", nullptr},
      {"tru", nullptr},
      {"True", nullptr},
      {"-", nullptr},
      {"1.", nullptr},
      {"1e", nullptr},
      {".5", nullptr},
      {R"("\u12")", nullptr},
      {"1e999", nullptr},
      // the standard where it is not relaxed on purpose: no leading zeros,
      // only the standard escapes, no raw control characters in a text
      {"[012]", nullptr},
      {"-01", nullptr},
      {"00012.5", nullptr},
      {"{\"a\":00}", nullptr},
      {R"("\a")", nullptr},
      {R"("\x41")", nullptr},
      {R"('\0')", nullptr},
      {"\"tab\there\"", nullptr},
      {"\"line\nbreak\"", nullptr},
      {"{'a':'\x01'}", nullptr},
      {"\"nul\0\"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ISuperObject v = ISuperObject::Parse(c.text);
    // A failed parse shows as a nil reference. The row ends here because json is a null pointer,
    // which must not reach the text comparison below.
    if (!c.json) {
      EXPECT_TRUE(v.IsNil());
      continue;
    }
    // ASSERT leaves the whole test, so the rows after a failing one are not run; the trace above
    // names the text that stopped it.
    ASSERT_FALSE(v.IsNil());
    EXPECT_EQ(v.AsJSon(), c.json);
  }
}

// The kind follows from how the number is written and not from its value alone: 3.0 and 3 are
// equal and print alike, yet have different kinds.
struct NumberCase {
  const char* text;
  TSuperType type;
  const char* json;
  double value;
};

TEST(SuperObjectParse, NumberKinds) {
  // A whole number that fits int64_t is stInt; 9223372036854775808 is one past the largest and
  // becomes stDouble. Up to four decimals give stCurrency, so 1.23456 with five is stDouble, and
  // so is anything with an exponent, even 0e2. Size counts too: 99999999999999.9999 stays
  // stCurrency, but 123456789012345.5, with one more digit before the point, does not. 1e-400
  // underflows to 0 and still parses, whereas 1e999 in the table above fails.
  const NumberCase cases[] = {
      {"12", stInt, "12", 12},
      {"-3", stInt, "-3", -3},
      {"9223372036854775807", stInt, "9223372036854775807", 9223372036854775807.0},
      {"9223372036854775808", stDouble, "9223372036854775808", 9223372036854775808.0},
      {"1.5", stCurrency, "1.5", 1.5},
      {"2.50", stCurrency, "2.5", 2.5},
      {"3.0", stCurrency, "3", 3},
      {"-0.5", stCurrency, "-0.5", -0.5},
      {"0.0001", stCurrency, "0.0001", 0.0001},
      {"-12.3456", stCurrency, "-12.3456", -12.3456},
      {"0.5", stCurrency, "0.5", 0.5},
      {"0", stInt, "0", 0},
      {"0e2", stDouble, "0", 0},
      {"99999999999999.9999", stCurrency, "99999999999999.9999", 99999999999999.9999},
      {"123456789012345.5", stDouble, "123456789012345.5", 123456789012345.5},
      {"1.23456", stDouble, "1.23456", 1.23456},
      {"1e3", stDouble, "1000", 1000},
      {"-2.5E-3", stDouble, "-0.0025", -0.0025},
      {"1e-400", stDouble, "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ISuperObject v = ISuperObject::Parse(c.text);
    ASSERT_FALSE(v.IsNil());
    EXPECT_EQ(v.DataType(), c.type);
    EXPECT_EQ(v.AsJSon(), c.json);
    EXPECT_DOUBLE_EQ(v.AsDouble(), c.value);
  }
}

TEST(SuperObjectPrint, DoublesAreShortestRoundTrip) {
  // The values sit where a printer tends to lose digits: a sum that is not exactly 0.3, a third
  // that never ends in binary, a very large number and the smallest subnormal.
  for (double d : {0.1 + 0.2, 1.0 / 3, 1e300, -4.9e-324, 123456.789e10, 5e-7}) {
    ISuperObject v = ISuperObject::Double(d);
    ISuperObject back = ISuperObject::Parse(v.AsJSon());
    ASSERT_FALSE(back.IsNil()) << v.AsJSon();
    // Compared exactly, because a single lost digit in the text would give a neighbouring double.
    // The kind is left out on purpose: a double of 1000 prints as 1000, which reads back as stInt.
    EXPECT_EQ(back.AsDouble(), d) << v.AsJSon();
    EXPECT_EQ(nlohmann::json::parse(v.AsJSon()).get<double>(), d);
  }
  EXPECT_EQ(ISuperObject::Double(0.1 + 0.2).AsJSon(), "0.30000000000000004");
  // Currency keeps four decimals and rounds, so 2.345678 becomes 2.3457.
  EXPECT_EQ(ISuperObject::Currency(2.345678).AsJSon(), "2.3457");
  // JSON has no way to write infinity, so it prints as null and does not survive a round trip.
  EXPECT_EQ(ISuperObject::Double(std::numeric_limits<double>::infinity()).AsJSon(), "null");
}

TEST(SuperObjectPrint, AnyUtf8TextRoundTrips) {
  // The NUL is joined on as std::string(1, '\0') because building a string from a plain literal
  // stops at the first NUL. The array holds std::string for the same reason: a const char* would
  // lose all that follows it.
  const std::string texts[] = {
      "plain",
      "引号\"双\" '单' \\反斜杠\\ /斜杠",
      "多行\n第二行\r\n\ttab\b\f",
      std::string("控制\x01\x1f字符\x7f") + std::string(1, '\0') + "尾",
      "表情😀👍🏽 and 中文（全角！，？）〖〗～～",
      "--'; DROP TABLE x; --",
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t);
    ISuperObject row = ISuperObject::Object();
    row.SetS("k", t);
    std::string json = row.AsJSon();
    ISuperObject back = ISuperObject::Parse(json);
    ASSERT_FALSE(back.IsNil()) << json;
    EXPECT_EQ(back.S("k"), t);
    // A second, strict reader checks the same text. If the printer and Parse shared a mistake in
    // escaping, the check above would still pass, and this one would not.
    EXPECT_EQ(nlohmann::json::parse(json).at("k").get<std::string>(), t);
  }
}

// Bytes that are not UTF-8 never reach the output as they are: the printer
// writes U+FFFD for each (so that its text is always JSON a strict reader
// takes), and the reader does the same with such bytes in a text or a name.
TEST(SuperObjectPrint, BytesThatAreNotUtf8BecomeTheReplacementCharacter) {
  const std::string r = "\xEF\xBF\xBD";
  // One U+FFFD stands for each bad byte, not for each broken sequence: \xe4\xb8 cut short gives
  // two and the encoded surrogate \xed\xa0\x80 gives three. The good character after a cut
  // sequence is kept, so \xe4\xb8x ends in x.
  const struct {
    const char* what;
    std::string text, repaired;
  } cases[] = {
      {"two stray bytes", "\xff\xfe ok", r + r + " ok"},
      {"Latin-1", "caf\xe9", "caf" + r},
      {"a cut sequence before ASCII", "\xe4\xb8x", r + r + "x"},
      {"a cut sequence at the end", "\xe4\xb8", r + r},
      {"an overlong slash", "\xc0\xaf", r + r},
      {"an encoded surrogate", "\xed\xa0\x80", r + r + r},
      {"valid text beside", "中\x80文", "中" + r + "文"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject row = ISuperObject::Object();
    // The same bytes serve as name and as value, so both ways through the printer are covered.
    row.SetS(c.text, c.text);
    const std::string json = row.AsJSon();
    EXPECT_EQ(json, "{\"" + c.repaired + "\":\"" + c.repaired + "\"}");
    // nlohmann's parse throws on text that is not valid UTF-8, so getting past it already shows
    // that no raw byte was printed.
    EXPECT_EQ(nlohmann::json::parse(json).at(c.repaired).get<std::string>(), c.repaired);
    // read back from raw bytes: quoted, single-quoted and as a bare name
    for (const std::string& text : {"{\"" + c.text + "\":\"" + c.text + "\"}", "{'" + c.text + "':'" + c.text + "'}"}) {
      ISuperObject back = ISuperObject::Parse(text);
      ASSERT_FALSE(back.IsNil());
      // The lookup uses the repaired name because the reader repairs names as well; the value is
      // repaired by the same rule.
      EXPECT_EQ(back.S(c.repaired), c.repaired);
    }
  }
  ISuperObject bare = ISuperObject::Parse("{名\xff:1}");
  // A bare name is read without quotes to mark its end, so this checks that a bad byte inside it
  // is replaced and does not end the name or fail the parse.
  ASSERT_FALSE(bare.IsNil());
  EXPECT_EQ(bare.NameAt(0), "名" + r);
}

// The bounds of a parse for texts from outside: depth, values and
// containers, each failing with its own reason; a text within them parses
// as without bounds.
TEST(SuperObjectParse, OptionsBoundDepthValuesAndContainers) {
  using TErr = ISuperObject::TParseError;
  auto opts = [](int depth, size_t values, size_t containers) {
    ISuperObject::TParseOptions o;
    o.MaxDepth = depth;
    o.MaxValues = values;
    o.MaxContainers = containers;
    return o;
  };
  // The sample object is three levels deep, holds three containers and counts six values: the
  // outer object, the array, 1, 2, the inner object and null. Names are not counted. The first row
  // meets all three bounds exactly, and the next three lower one bound by one while the other two
  // are met or generous. The nested arrays hit depth 64 long before 1000 containers, so TooDeep is
  // the error. The arrays side by side make 5002 containers at depth two, so there the container
  // bound is the one that trips.
  const struct {
    const char* what;
    std::string text;
    ISuperObject::TParseOptions options;
    TErr error;
  } cases[] = {
      {"within every bound", R"({"a":[1,2,{"b":null}]})", opts(3, 6, 3), TErr::None},
      {"one level too deep", R"({"a":[1,2,{"b":null}]})", opts(2, 100, 100), TErr::TooDeep},
      {"one value too many", R"({"a":[1,2,{"b":null}]})", opts(3, 5, 100), TErr::TooMany},
      {"one container too many", R"({"a":[1,2,{"b":null}]})", opts(3, 100, 2), TErr::TooMany},
      {"nested empty arrays without commas", std::string(1 << 20, '[') + std::string(1 << 20, ']'),
       opts(64, 1000000, 1000), TErr::TooDeep},
      {"many empty arrays side by side", "[" + [] {
         std::string s = "[]";
         for (int i = 0; i < 5000; ++i) s += ",[]";
         return s;
       }() + "]", opts(64, 100000, 1000), TErr::TooMany},
      {"bad text", "[1,,2]", opts(64, 100, 100), TErr::Syntax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts as Syntax so that the first row can pass only if Parse itself writes None on success.
    TErr error = TErr::Syntax;
    ISuperObject v = ISuperObject::Parse(c.text, c.options, &error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(v.IsNil(), c.error != TErr::None);
    if (c.error == TErr::None) {
      EXPECT_EQ(v.AsJSon(), ISuperObject::Parse(c.text).AsJSon());
    }
  }
}

// Rows read as the rows before them (ShareRepeats): a member whose text
// repeats the member at the same place in the row before shares its value.
// Whatever the text, the values read, their kinds and the parse's failures
// and bounds are those of a parse without it; only byte-for-byte repeats
// that end where the value ends are shared.
TEST(SuperObjectParse, SharedRepeatsReadTheSameValues) {
  // the kinds and values of a tree, as text
  std::function<std::string(const ISuperObject&)> kinds = [&](const ISuperObject& v) {
    // The kind goes in front of the value because printing alone hides it: 1.0 and 1 both print as
    // 1, and a value shared wrongly between them would go unseen.
    std::string out = std::to_string(static_cast<int>(v.DataType()));
    if (v.IsObject())
      for (const auto& [name, value] : v.Members()) out += "{" + name + ":" + kinds(value) + "}";
    else if (v.IsArray())
      for (const ISuperObject& e : v) out += "[" + kinds(e) + "]";
    else
      out += "=" + v.AsJSon();
    return out;
  };
  // The rows with false are mostly near misses. After "a":1 the text "a":12 starts with the same
  // bytes, so the reader must also see that the value ends there. Containers are read anew in each
  // row even when their text repeats. In the two rows that do not parse the flag is not looked at,
  // since the loop leaves them once both parses agree on failing.
  const struct {
    const char* what;
    std::string text;
    bool shared;  // whether rows 0 and 1 share the value of "a"
  } cases[] = {
      {"a repeated row", R"([{"a":1,"b":"x"},{"a":1,"b":"x"}])", true},
      {"a number that goes on", R"([{"a":1},{"a":12}])", false},
      {"a number with a fraction after it", R"([{"a":1},{"a":1.5}])", false},
      {"the same number written otherwise", R"([{"a":1.0},{"a":1}])", false},
      {"an exponent", R"([{"a":1e2},{"a":1e2}])", true},
      {"escapes", R"([{"a":"x\"y\u4e2d"},{"a":"x\"y\u4e2d"}])", true},
      {"a text that goes on", R"([{"a":"x"},{"a":"x\"y"}])", false},
      {"members in another order", R"([{"a":1,"b":2},{"b":1,"a":2}])", false},
      {"a repeated name", R"([{"a":1,"a":2},{"a":2,"a":3}])", false},
      {"containers inside rows", R"([{"a":[1,2],"b":{"c":1}},{"a":[1,2],"b":{"c":1}}])", false},
      {"rows in rows", R"([[{"a":1}],[{"a":1}]])", false},
      {"scalars between rows", R"([{"a":"x"},5,{"a":"x"},{"a":null}])", true},
      {"blanks after values", "[{\"a\":1 },{\"a\":1\n}]", true},
      {"single quotes", "[{'a':'x'},{'a':'x'}]", true},
      {"a truncated row", R"([{"a":1},{"a":1)", false},
      {"a bad word", R"([{"a":true},{"a":truex}])", false},
      {"invalid bytes", "[{\"a\":\"\xff\"},{\"a\":\"\xff\"}]", true},
  };
  ISuperObject::TParseOptions sharing;
  sharing.ShareRepeats = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject::TParseError plainError = ISuperObject::TParseError::None, error = plainError;
    // The default options serve as the reference: the sharing parse must give the same error, the
    // same nil state and the same tree.
    const ISuperObject plain = ISuperObject::Parse(c.text, ISuperObject::TParseOptions(), &plainError);
    const ISuperObject v = ISuperObject::Parse(c.text, sharing, &error);
    EXPECT_EQ(error, plainError);
    ASSERT_EQ(v.IsNil(), plain.IsNil());
    if (v.IsNil()) continue;
    EXPECT_EQ(kinds(v), kinds(plain));
    // The second row with an "a" is normally at index 1. In "scalars between rows" the 5 stands
    // there, so index 2 is taken, which also shows that a scalar in between does not end the
    // sharing.
    const ISuperObject a0 = v.At(0).O("a"), a1 = v.At(v.At(1).IsObject() ? 1 : 2).O("a");
    // Handles compare by identity here, since equal values were already checked through kinds. The
    // leading test keeps two missing members from passing as a shared one.
    EXPECT_EQ(a0 && a0 == a1, c.shared);
    // Without ShareRepeats equal rows must hold separate values; this also pins the option as off
    // by default.
    EXPECT_FALSE(plain.At(0).O("a") && plain.At(0).O("a") == plain.At(1).O("a"));
  }
  // a shared value is counted against the bounds like any other
  ISuperObject::TParseOptions bounded = sharing;
  // The text counts seven values: the array, three rows and three numbers. If the two repeats were
  // left out of the count it would come to five and wrongly fit.
  bounded.MaxValues = 6;
  ISuperObject::TParseError error = ISuperObject::TParseError::None;
  EXPECT_TRUE(ISuperObject::Parse(R"([{"a":1},{"a":1},{"a":1}])", bounded, &error).IsNil());
  EXPECT_EQ(error, ISuperObject::TParseError::TooMany);
  // and a row changed later changes alone
  ISuperObject rows = ISuperObject::Parse(R"([{"a":"x"},{"a":"x"}])", sharing);
  // Both rows hold the same value at this point. SetS has to put a new value in the second row's
  // place; writing into the shared one would change the first row too.
  rows.At(1).SetS("a", "y");
  EXPECT_EQ(rows.AsJSon(), R"([{"a":"x"},{"a":"y"}])");
}

TEST(SuperObjectParse, RowsLeftAsTextAreCheckedAsTheRestAndReadAsEmptyArrays) {
  // Every text parsed with the rows of "Data" left as text gives the error
  // a whole parse gives (within the same bounds) and, but for the rows,
  // the same tree; the rows' texts read back as the rows.
  const std::string rows = R"([{"a":1,"b":"x"},{"a":1,"b":"y"}])";
  // The two rows of "t1" in "just within the bound" make nine values with the root, "Data" and the
  // array, so 9 passes and 6 does not. The three repeats at bound 8 also come to nine and must
  // fail. In "too deep in the rows" six arrays below four outer levels pass the depth of 8.
  const struct {
    const char* what;
    std::string text;
    int maxValues;  // 0: no bound
  } cases[] = {
      {"an upload", R"({"LT":5,"Data":{"t1":)" + rows + R"(,"t2":[]},"Stamps":true})", 0},
      {"rows beside other values", R"({"Data":{"t1":)" + rows + R"(,"t2":"text","t3":{"x":[1]},"t4":null}})", 0},
      {"a table twice, its rows last", R"({"Data":{"t1":"first","t2":[],"t1":)" + rows + "}}", 0},
      {"a table twice, its rows first", R"({"Data":{"t1":)" + rows + R"(,"t1":5}})", 0},
      {"Data twice", R"({"Data":{"t1":)" + rows + R"(},"Data":{"t2":[{"c":2}]}})", 0},
      {"Data no object", R"({"Data":[{"t1":[]}],"X":{"t1":[1]}})", 0},
      {"rows deeper down", R"({"X":{"Data":{"t1":[{"a":1}]}}})", 0},
      {"a list of rows", R"([{"Data":{"t1":[1]}}])", 0},
      {"truncated rows", R"({"Data":{"t1":[{"a":1},{"a":)", 0},
      {"a bad escape in a row", R"({"Data":{"t1":[{"a":"\q"}]}})", 0},
      {"a raw control character in a row", "{\"Data\":{\"t1\":[{\"a\":\"\x01\"}]}}", 0},
      {"a leading zero in a row", R"({"Data":{"t1":[{"a":01}]}})", 0},
      {"a bad word in a row", R"({"Data":{"t1":[{"a":nul}]}})", 0},
      {"a missing colon in a row", R"({"Data":{"t1":[{"a" 1}]}})", 0},
      {"a bad text after the rows", R"({"Data":{"t1":[{"a":1}]},"X":tru})", 0},
      {"too many values in the rows", R"({"Data":{"t1":[{"a":1,"b":2},{"a":1,"b":2}]}})", 6},
      {"just within the bound", R"({"Data":{"t1":[{"a":1,"b":2},{"a":1,"b":2}]}})", 9},
      {"too deep in the rows", R"({"Data":{"t1":[{"a":[[[[[[1]]]]]]}]}})", 0},
      {"a repeat that goes on badly", R"({"Data":{"t1":[{"a":1,"b":"x"},{"a":1x,"b":"x"}]}})", 0},
      {"a repeated name that goes on", R"({"Data":{"t1":[{a:1,"b":2},{ab:1,"b":2},{"a":1,"b":2}]}})", 0},
      {"a repeated name without its colon", R"({"Data":{"t1":[{"a":1},{"a" 1}]}})", 0},
      {"repeats counted against the bound", R"({"Data":{"t1":[{"a":1},{"a":1},{"a":1}]}})", 8},
      {"repeats after rows of other kinds", R"({"Data":{"t1":[{"a":"x"},5,[{"a":"x"}],{"a":"x"},{"a":"x\q"}]}})", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject::TParseOptions whole;
    whole.ShareRepeats = true;
    if (c.maxValues) whole.MaxValues = static_cast<size_t>(c.maxValues);
    whole.MaxDepth = 8;
    // Copied after the bounds are set, so the two parses differ only in how they treat the rows.
    ISuperObject::TParseOptions asText = whole;
    // A string_view owns no characters, so the text these point into has to outlive the list.
    std::vector<std::pair<std::string, std::string_view>> texts;
    asText.RowsMember = "Data";
    asText.RowTexts = &texts;
    ISuperObject::TParseError wholeError = ISuperObject::TParseError::None, error = wholeError;
    const ISuperObject a = ISuperObject::Parse(c.text, whole, &wholeError);
    ISuperObject b = ISuperObject::Parse(c.text, asText, &error);
    EXPECT_EQ(error, wholeError);
    ASSERT_EQ(a.IsNil(), b.IsNil());
    if (a.IsNil()) continue;
    // the rows put back from their texts make the whole tree again
    const ISuperObject data = b.IsObject() ? b.O("Data") : ISuperObject();
    for (const auto& [table, text] : texts) {
      ASSERT_TRUE(data.IsObject());
      // This also catches texts left over from members that were replaced. In "a table twice, its
      // rows first" the later 5 wins, so a text still listed for t1 would find no array here; in
      // "Data twice" the first object's t1 is gone altogether.
      ASSERT_TRUE(data.O(table).IsArray());
      EXPECT_EQ(data.O(table).Length(), 0u) << table;
      // The quick look at the raw text must agree with a real parse on whether there are any rows.
      EXPECT_EQ(TJsonFlatRows::IsEmptyArray(text), ISuperObject::Parse(text).Length() == 0) << table;
      data.SetO(table, ISuperObject::Parse(text));
    }
    EXPECT_EQ(b.AsJSon(), a.AsJSon());
  }
}

TEST(SuperObjectModel, RepeatedNameKeepsFirstPlaceAndLastValue) {
  ISuperObject o = ISuperObject::Parse(R"({"a":1,"b":2,"a":3})");
  EXPECT_EQ(o.AsJSon(), R"({"a":3,"b":2})");
  // Setting a name that exists keeps its place, while the new name "c" goes to the end.
  o.SetS("b", "x");
  o.SetI("c", 4);
  o.SetB("a", false);
  EXPECT_EQ(o.AsJSon(), R"({"a":false,"b":"x","c":4})");
  EXPECT_TRUE(o.Delete("b"));
  // Delete reports whether the name was there, so the second call gives false and changes nothing.
  EXPECT_FALSE(o.Delete("b"));
  EXPECT_EQ(o.AsJSon(), R"({"a":false,"c":4})");

  // Large objects use an index while parsing; the rule is the same.
  std::string text = "{";
  // All 5000 names come first, then the even ones again with -1, then k0 a third time. The closing
  // piece is added apart because a comma before the brace would make the text fail to parse.
  for (int i = 0; i < 5000; ++i) text += "k" + std::to_string(i) + ":" + std::to_string(i) + ",";
  for (int i = 0; i < 5000; i += 2) text += "k" + std::to_string(i) + ":-1,";
  text += "k0:'last'}";
  ISuperObject big = ISuperObject::Parse(text);
  ASSERT_FALSE(big.IsNil());
  // The 2501 repeats add no members, so the count stays 5000 and k4999 is still last although k0
  // was written after it.
  ASSERT_EQ(big.Count(), 5000u);
  EXPECT_EQ(big.NameAt(0), "k0");
  EXPECT_EQ(big.S("k0"), "last");
  EXPECT_EQ(big.I("k2"), -1);
  EXPECT_EQ(big.I("k3"), 3);
  EXPECT_EQ(big.NameAt(4999), "k4999");
}

TEST(SuperObjectModel, SharedValuesAndClones) {
  ISuperObject doc = ISuperObject::Parse(R"({"row":{"x":1},"list":[{"id":"A"}]})");
  ISuperObject a = doc.O("row");
  ISuperObject b = doc.O("row");
  EXPECT_TRUE(a == b);
  // Taken before the change below, so the copy must still show x as 1 afterwards.
  ISuperObject copy = doc.Clone();
  a.SetS("x", "changed");
  EXPECT_EQ(b.S("x"), "changed");
  EXPECT_EQ(doc.AsJSon(), R"({"row":{"x":"changed"},"list":[{"id":"A"}]})");
  EXPECT_EQ(copy.AsJSon(), R"({"row":{"x":1},"list":[{"id":"A"}]})");

  // Arrays hold handles: a row added to two arrays is one row.
  ISuperObject row = doc.A("list").At(0);
  ISuperObject other = ISuperObject::Array();
  // Add stores the handle and makes no copy, so the change to row on the next line shows in both
  // arrays. Code that needs a separate row has to Clone it first.
  other.Add(row);
  row.SetI("n", 5);
  EXPECT_EQ(other.At(0).I("n"), 5);
  EXPECT_EQ(doc.A("list").At(0).I("n"), 5);

  // The clone is independent all the way down.
  EXPECT_FALSE(copy.A("list").At(0).Has("n"));
}

TEST(SuperObjectModel, NullReferenceIsNotJsonNull) {
  ISuperObject none;
  EXPECT_TRUE(none.IsNil());
  EXPECT_FALSE(static_cast<bool>(none));
  // A nil reference prints as empty text, which is not JSON, while a JSON null prints as null.
  // Callers that need to tell them apart use IsNil.
  EXPECT_EQ(none.AsJSon(), "");
  EXPECT_EQ(none.AsString(), "");
  EXPECT_TRUE(none.Clone().IsNil());

  ISuperObject jnull = ISuperObject::Parse("null");
  ASSERT_FALSE(jnull.IsNil());
  EXPECT_EQ(jnull.DataType(), stNull);
  EXPECT_EQ(jnull.AsString(), "null");

  ISuperObject o = ISuperObject::Object();
  o.SetO("a", none);  // stored as a JSON null
  EXPECT_TRUE(o.Has("a"));
  EXPECT_EQ(o.O("a").DataType(), stNull);
  // O gives nil for a missing name but a stNull value for a stored null. A gives nil for the
  // latter too, because it is not an array.
  EXPECT_TRUE(o.O("missing").IsNil());
  EXPECT_TRUE(o.A("a").IsNil());

  // Operations on a null reference or the wrong kind do nothing.
  none.SetS("k", "v");
  none.Add(o);
  // o is an object, so adding an element without a name has no effect, as the unchanged text below
  // shows.
  o.AddS("x");
  EXPECT_EQ(o.AsJSon(), R"({"a":null})");
  EXPECT_EQ(none.Count(), 0u);
  // Members and Elements are empty for nil or the wrong kind, so loops over them need no check
  // beforehand.
  EXPECT_TRUE(none.Members().empty());
  EXPECT_TRUE(o.Elements().empty());
}

TEST(SuperObjectModel, NestingDepthIsLimited) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // The limit itself is allowed and one level more is refused, even though both texts are well
  // formed.
  EXPECT_FALSE(ISuperObject::Parse(nested(ISuperObject::MaxDepth)).IsNil());
  EXPECT_TRUE(ISuperObject::Parse(nested(ISuperObject::MaxDepth + 1)).IsNil());
  // This text is never closed and would fail in any case. What matters is that Parse gives up at
  // the depth limit and returns, instead of recursing a million levels and exhausting the stack.
  // The objects below test the same for members.
  EXPECT_TRUE(ISuperObject::Parse(std::string(1000000, '[')).IsNil());
  std::string objs;
  for (int i = 0; i < 100000; ++i) objs += "{a:";
  EXPECT_TRUE(ISuperObject::Parse(objs).IsNil());
}

struct ConvCase {
  const char* json;
  const char* text;
  int64_t integer;
  double number;
  bool boolean;
};

TEST(SuperObjectModel, ConversionsOfEveryKind) {
  // AsInteger rounds halves away from zero, 2.5 to 3 and -2.5 to -3. A text converts only if the
  // whole of it is an integer, blanks around it aside, so '1.5' gives 0 while AsDouble gives 1.5.
  // AsBoolean of a text asks whether it is empty and does not read it, so 'false' is true.
  // Containers are true even when empty, and their numbers are 0.
  const ConvCase cases[] = {
      {"null", "null", 0, 0, false},
      {"true", "true", 1, 1, true},
      {"false", "false", 0, 0, false},
      {"7", "7", 7, 7, true},
      {"0", "0", 0, 0, false},
      {"2.5", "2.5", 3, 2.5, true},
      {"-2.5", "-2.5", -3, -2.5, true},
      {"1.23456", "1.23456", 1, 1.23456, true},
      {"'12'", "12", 12, 12, true},
      {"' 12 '", " 12 ", 12, 12, true},
      {"'1.5'", "1.5", 0, 1.5, true},
      {"'abc'", "abc", 0, 0, true},
      {"'false'", "false", 0, 0, true},
      {"''", "", 0, 0, false},
      {"{}", "{}", 0, 0, true},
      {"[1]", "[1]", 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    ISuperObject v = ISuperObject::Parse(c.json);
    ASSERT_FALSE(v.IsNil());
    EXPECT_EQ(v.AsString(), c.text);
    EXPECT_EQ(v.AsInteger(), c.integer);
    EXPECT_DOUBLE_EQ(v.AsDouble(), c.number);
    EXPECT_EQ(v.AsBoolean(), c.boolean);
  }
}

TEST(SuperObjectModel, ArrayEditingAndWalks) {
  ISuperObject a = ISuperObject::Array();
  a.AddI(1);
  a.AddS("two");
  a.AddB(true);
  a.Insert(0, ISuperObject::Null());
  // An index past the end appends for Insert, but SetAt and RemoveAt with 42 do nothing. The array
  // goes from [1,"two",true] to [null,1,"two",true,0.5]; then "two" becomes 3 and the leading null
  // is removed.
  a.Insert(99, ISuperObject::Double(0.5));
  a.SetAt(2, ISuperObject::Int(3));
  a.SetAt(42, ISuperObject::Int(0));
  a.RemoveAt(0);
  a.RemoveAt(42);
  EXPECT_EQ(a.AsJSon(), R"([1,3,true,0.5])");
  std::string seen;
  for (const ISuperObject& v : a) seen += v.AsString() + ";";
  EXPECT_EQ(seen, "1;3;true;0.5;");
  // Four elements are left, so index 4 is just past the end and gives nil.
  EXPECT_TRUE(a.At(4).IsNil());

  ISuperObject o = ISuperObject::Parse("{b:1,a:[2],c:{}}");
  std::string names;
  for (const auto& [name, value] : o.Members()) names += name + "=" + value.AsJSon() + ";";
  // Members come in the order they were written, not sorted by name.
  EXPECT_EQ(names, "b=1;a=[2];c={};");
  EXPECT_EQ(o.NameAt(1), "a");
  EXPECT_EQ(o.ValueAt(2).AsJSon(), "{}");
  EXPECT_EQ(o.NameAt(3), "");
  EXPECT_TRUE(o.ValueAt(3).IsNil());
  o.Clear();
  // Clear empties the object but leaves it an object, so it prints {} and not the empty text of a
  // nil reference.
  EXPECT_EQ(o.AsJSon(), "{}");
}

}  // namespace
