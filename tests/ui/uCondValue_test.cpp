// The values of the query conditions without widgets: the range text and
// its dates, the single date read in the fixed format, the field menu's
// items and the two-field caption, and which pick lists offer "<不选>".
#include "ui/uCondValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads an expected date for the tables. A helper that returns a value cannot use ASSERT, so a bad
// literal is reported with its text and the test goes on.
TDateTime D(const char* text) {
  TDateTime d = 0;
  EXPECT_TRUE(TryStrToDate(text, d)) << text;
  return d;
}

// A fixed day handed to the functions as today, which keeps the fallback results independent of
// the clock.
const TDateTime kToday = EncodeDate(2026, 1, 15);

}  // namespace

// Each text is read into two dates and written back in its normal form. "昨天 > 2020-01-31" shows
// two rules at once: the unreadable start becomes 2026-01-15, which is later than the end, so the
// two are swapped.
TEST(DateRange, RangeTextsAreReadAndWrittenBack) {
  struct Case {
    const char* text;
    const char* start;  // "" : no valid start
    const char* end;
    // The normal form has the earlier date first and blanks around ">", and a range of one day is
    // written as a single date. With no range it is empty.
    const char* shown;
  } cases[] = {
      {"2020-03-05 > 2020-01-01", "2020-01-01", "2020-03-05", "2020-01-01 > 2020-03-05"},  // swapped
      {"2020-01-01 > 2020-03-05", "2020-01-01", "2020-03-05", "2020-01-01 > 2020-03-05"},
      {"2020-01-01", "2020-01-01", "2020-01-01", "2020-01-01"},                             // a single day
      {"2020-01-01 > ", "2020-01-01", "2020-01-01", "2020-01-01"},                          // nothing after " > "
      {"2020-01-01 >", "2020-01-01", "2020-01-01", "2020-01-01"},
      {"2020-01-01>2020-01-31", "2020-01-01", "2020-01-31", "2020-01-01 > 2020-01-31"},     // no blanks
      {"  2020-01-01   >   2020-01-31  ", "2020-01-01", "2020-01-31", "2020-01-01 > 2020-01-31"},
      {"2020-02-02 > 2020-02-02", "2020-02-02", "2020-02-02", "2020-02-02"},
      {"", "", "", ""},                                                                     // no range
      {"   ", "", "", ""},
      {" > 2020-01-31", "", "", ""},                                                        // no start
      {"昨天 > 2020-01-31", "2020-01-31", "2026-01-15", "2020-01-31 > 2026-01-15"},          // not a date: today
      {"2020-13-45", "2026-01-15", "2026-01-15", "2026-01-15"},
      {"2020-01-01 > 2020-02-01 > 2020-03-01", "2020-01-01", "2026-01-15", "2020-01-01 > 2026-01-15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TDateRange r = DateRangeOf(c.text, kToday);
    // Tests for an empty string: without an expected start only the marks of "no range" are
    // checked, and the end is left alone.
    if (*c.start) {
      EXPECT_EQ(r.SDate, D(c.start));
      EXPECT_EQ(r.EDate, D(c.end));
    } else {
      EXPECT_FALSE(TFun::IsDateValid(r.SDate)) << "the start of no range is no date";
      EXPECT_EQ(TFun::DateToStrA(r.SDate), cNoRangeDate);
    }
    EXPECT_EQ(DateRangeText(r.SDate, r.EDate), c.shown);
    // Reading and writing in one call has to agree with the two separate steps above.
    EXPECT_EQ(NormalRangeText(c.text, kToday), c.shown);
  }
  EXPECT_EQ(DateRangeText(0, 0), "");
  EXPECT_EQ(DateRangeText(D("1990-01-01"), D("2020-01-01")), "") << "1990-01-01 is not a valid start";
  // Together with the check above this pins the limit: 1990-01-01 still counts as no start, the
  // day after is the first that does.
  EXPECT_EQ(DateRangeText(D("1990-01-02"), D("1990-01-02")), "1990-01-02");
}

// Only year-month-day with dashes is read, with blanks around it allowed. Everything else, even
// "2021/03/04" with the same order of parts, gives the day passed as today.
TEST(DateRange, TheSingleDateIsReadInTheFixedFormat) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"2021-03-04", "2021-03-04"},
      {" 2021-03-04 ", "2021-03-04"},
      {"2024-02-29", "2024-02-29"},
      {"2023-02-29", "2026-01-15"},  // no such day
      {"04.03.2021", "2026-01-15"},  // a locale's writing is no date here
      {"3/4/21", "2026-01-15"},
      {"2021/03/04", "2026-01-15"},
      {"", "2026-01-15"},
      {"    -  -  ", "2026-01-15"},  // an emptied date edit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateEditText(c.text, kToday), c.want);
  }
}

TEST(CondField, TheFieldMenuSwitchesFieldAndCaption) {
  // The second caption carries an image index after the colon: "交货日期:12" becomes the caption
  // "交货日期" and index 12 in the menu.
  TCondField f(true, "单据日期", "sr_Date", "交货日期:12", "sr_DlvDate");
  EXPECT_TRUE(f.IsTwo());
  EXPECT_EQ(f.Fld(), "sr_Date") << "starts on the first field";
  EXPECT_EQ(f.Cpt(), "单据日期");
  EXPECT_EQ(f.LabelText(), "单据日期∨");
  // Stops the test before the items are indexed.
  ASSERT_EQ(f.MenuItems().size(), 2u);
  EXPECT_EQ(f.MenuItems()[1].Caption, "交货日期");
  EXPECT_EQ(f.MenuItems()[1].ImgIdx, 12);
  // The width is taken from the caption as given, with its ":12": 7 characters against the 4 of
  // "单据日期".
  EXPECT_EQ(f.WidthText(), "交货日期:12∨") << "the caption with more characters";

  // The steps act on one object, so each starts from the field the step before left. After item 0
  // the indexes 2 and -1 are refused and "sr_Date" stays chosen; choosing the current item again
  // counts as taken.
  struct Step {
    int item;
    bool taken;
    const char* fld;
    const char* cpt;
    const char* label;
  } steps[] = {
      {1, true, "sr_DlvDate", "交货日期", "交货日期∨"},
      {1, true, "sr_DlvDate", "交货日期", "交货日期∨"},
      {0, true, "sr_Date", "单据日期", "单据日期∨"},
      {2, false, "sr_Date", "单据日期", "单据日期∨"},
      {-1, false, "sr_Date", "单据日期", "单据日期∨"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.item);
    EXPECT_EQ(f.Select(s.item), s.taken);
    EXPECT_EQ(f.Fld(), s.fld);
    EXPECT_EQ(f.Cpt(), s.cpt);
    EXPECT_EQ(f.LabelText(), s.label);
  }

  // With the first argument false the second caption and field are ignored: no mark behind the
  // caption, no menu, and item 1 cannot be selected.
  TCondField one(false, "仓库", "DepotID", "调入仓库", "ToDepotID");
  EXPECT_EQ(one.LabelText(), "仓库");
  EXPECT_EQ(one.WidthText(), "仓库");
  EXPECT_TRUE(one.MenuItems().empty());
  EXPECT_FALSE(one.Select(1));
  EXPECT_EQ(one.Fld(), "DepotID");

  // equally long captions: the second sets the width
  EXPECT_EQ(TCondField(true, "出库", "a", "入库", "b").WidthText(), "入库∨");
  // a "-" item is a line that selects nothing
  TCondField dash(true, "-", "a", "入库", "b");
  // Being a separator belongs to the item itself, and Select refuses it even though index 0 is in
  // range.
  EXPECT_FALSE(dash.MenuItems()[0].Selectable);
  EXPECT_FALSE(dash.Select(0));
}

// The text is split at the first colon. What follows must be a whole number to count as an image
// index: "a:1:2" leaves "1:2", which is none, so the index is -1. Only the caption "-" makes an
// item unselectable, with or without an index; an empty caption does not.
TEST(CondField, MenuItemTexts) {
  struct Case {
    const char* text;
    const char* caption;
    int img;
    bool selectable;
  } cases[] = {
      {"单据日期", "单据日期", -1, true}, {"单据日期:7", "单据日期", 7, true}, {"单据日期:", "单据日期", -1, true},
      {"单据日期:x", "单据日期", -1, true}, {"a:1:2", "a", -1, true},          {"-", "-", -1, false},
      {"-:3", "-", 3, false},               {"", "", -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TFieldMenuItem m = FieldMenuItem(c.text);
    EXPECT_EQ(m.Caption, c.caption);
    EXPECT_EQ(m.ImgIdx, c.img);
    EXPECT_EQ(m.Selectable, c.selectable);
  }
}

TEST(CondField, PickListsAndTheirStart) {
  // These lists stand on a real row from the start, so they have no row for "nothing chosen".
  for (TDcItem d : {diNode, diArrival, diDeliver}) EXPECT_FALSE(CondHasNullRow(d)) << TDcItemName(d);
  for (TDcItem d : {diFnAcc, diGuy, diDepot, diCustType, diPrjState, diSbjOtAll})
    EXPECT_TRUE(CondHasNullRow(d)) << TDcItemName(d);
  // The signed-on user's id is passed in for every kind, but of these three only the staff list
  // starts on it.
  EXPECT_EQ(CondStartID(diGuy, "U1"), "U1");
  EXPECT_EQ(CondStartID(diFnAcc, "U1"), "");
  EXPECT_EQ(CondStartID(diDepot, "U1"), "");
}

TEST(CondField, ConditionsStandRightOfEachOther) {
  EXPECT_GT(CondLeft(10, 30), 10 + 30 + 2) << "room for the label's gap";
  // The gap is constant: moving the previous control by 90 moves the next one by exactly 90.
  EXPECT_EQ(CondLeft(100, 30) - CondLeft(10, 30), 90);
  // Half of the free height, rounded down: (40 - 27) / 2 = 6.
  EXPECT_EQ(CondTop(40, 27), 6);
  EXPECT_EQ(CondTop(27, 27), 0);
}
