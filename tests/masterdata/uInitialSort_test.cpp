// The letter bar's entries and HTML, and the letter and mnemonic filter of the
// picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/uInitialSort.h"

namespace {

TEST(InitialSort, EntriesAndTheirHtml) {
  TInitialSort bar;
  bar.FillABCD(false);
  ASSERT_EQ(bar.List().size(), 27u);
  EXPECT_EQ(bar.List().front(), "@");
  EXPECT_EQ(bar.List().back(), "Z");
  const std::string html = bar.HTMLList();
  EXPECT_EQ(html.substr(0, 40), "<a href = \"@\" >@</a><BR><a href = \"A\" >A");
  EXPECT_EQ(html.substr(html.size() - 24), "<a href = \"Z\" >Z</a><BR>");

  TInitialSort withClear;
  withClear.FillABCD(true);
  ASSERT_EQ(withClear.List().size(), 29u);
  EXPECT_EQ(withClear.HTMLList().substr(0, 32), "<a href = \"清\" >清</a><BR><BR>");

  // AddStr keeps the first character of each text once, whole
  TInitialSort initials;
  for (const char* s : {"张三", "张飞", "Abc", "李四", "A"}) initials.AddStr(s);
  EXPECT_EQ(initials.List(), (std::vector<std::string>{"张", "A", "李"}));
  EXPECT_EQ(initials.HTMLList(), "<a href = \"张\" >张</a><BR><a href = \"A\" >A</a><BR><a href = \"李\" >李</a><BR>");
}

// A bar cut short lays its entries down columns of the lines that fit, in
// order, the blank line after "清" kept; one that fits stays one column.
TEST(InitialSort, EntriesDownColumnsOfTheLinesThatFit) {
  TInitialSort bar;
  bar.FillABCD(true);  // 29 entries
  struct TCase {
    int height, lineHeight, rows;
    size_t columns;
  } cases[] = {{490, 16, 30, 1}, {464, 16, 29, 1}, {463, 16, 28, 2}, {300, 16, 18, 2},
               {150, 16, 9, 4},  {10, 16, 1, 29},  {0, 0, 1, 29}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + "/" + std::to_string(c.lineHeight));
    const int rows = TInitialSort::RowsThatFit(c.height, c.lineHeight);
    EXPECT_EQ(rows, c.rows);
    const std::string html = bar.HTMLColumns(rows);
    if (c.columns == 1) {
      EXPECT_EQ(html, bar.HTMLList());
      continue;
    }
    size_t columns = 0, links = 0;
    for (size_t at = html.find("<td"); at != std::string::npos; at = html.find("<td", at + 1)) ++columns;
    for (size_t at = html.find("<a href"); at != std::string::npos; at = html.find("<a href", at + 1)) ++links;
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(links, 28u);
    // down the columns in order: "清", the blank line, "@", A … Z
    EXPECT_LT(html.find(">清<"), html.find(">@<"));
    EXPECT_LT(html.find(">@<"), html.find(">A<"));
    EXPECT_LT(html.find(">Y<"), html.find(">Z<"));
  }
  // the first column of 18 lines ends with O, the second begins with P
  const std::string two = bar.HTMLColumns(18);
  EXPECT_NE(two.find(">O</a><BR></td><td"), std::string::npos);
}

TEST(InitialSort, FilterByLetterMnemonicCodeAndName) {
  ISuperObject rows = ISuperObject::Parse(R"([
    {"ID":"1","Abbr":"ABC","Code":"K001","Name":"安保仓储"},{"ID":"2","Abbr":"abd","Code":"K002","Name":"安达"},
    {"ID":"3","Abbr":"A","Code":"K003","Name":"阿"},{"ID":"4","Abbr":"AC","Code":"K004","Name":"奥创"},
    {"ID":"5","Abbr":"B","Code":"K005","Name":"北"},{"ID":"6","Abbr":"1HD","Code":"K006","Name":"一号店"},
    {"ID":"7","Abbr":"北京","Code":"K007","Name":"北京顺发商贸"},{"ID":"8","Abbr":"","Code":"K008","Name":"零售客户"},
    {"ID":"9","Abbr":"zs","Code":"K009","Name":"张三"},{"ID":"10","Abbr":"_x","Code":"K010","Name":"下划线"},
    {"ID":"11","Abbr":"ljc","Code":"K011","Name":"李建成"}])");
  struct Case {
    const char* text;
    const char* kept;  // the ids kept, in order
  } cases[] = {
      {"@", "6,7,8,10"},                   // no letter first: digits, Chinese, empty, signs
      {"AB", "1,2"},                       // AB…, ab…; a shorter or empty mnemonic does not pass
      {"ab", "1,2"},                       // regardless of case
      {"A", "1,2,3,4"},                    // the letter bar
      {"Z", "9"},                          // a lower-case mnemonic under its letter
      {"ABCD", ""},                        // longer than every mnemonic
      {"", "1,2,3,4,5,6,7,8,9,10,11"},     // nothing typed keeps everything
      {"北", "5,7"},                       // a Chinese mnemonic, or the name
      {"X", ""},
      {"李", "11"},                        // a name typed as it is
      {"顺发", "7"},                       // a part of the name
      {"ljc", "11"},                       // the mnemonic narrows
      {"k00", "1,2,3,4,5,6,7,8,9"},        // the code's start, regardless of case
  };
  for (const auto& c : cases) {
    ISuperObject kept = TInitialSort::FilterRows(rows, c.text);
    std::string ids;
    for (const ISuperObject& r : kept) ids += (ids.empty() ? "" : ",") + r.S("ID");
    EXPECT_EQ(ids, c.kept) << "filter \"" << c.text << "\"";
  }
  // the kept rows are copies: the whole list is never changed by a filter
  ISuperObject kept = TInitialSort::FilterRows(rows, "B");
  kept.At(0).SetS("Abbr", "changed");
  EXPECT_EQ(rows.At(4).S("Abbr"), "B");
  EXPECT_EQ(TInitialSort::FilterRows(ISuperObject(), "A").Length(), 0u);
}

}  // namespace
