// The settings pages' checks without their widgets: the branch dialog's
// name, the book page's open inputs and day track bar, and the remove column
// of the opening balances of the money accounts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "masterdata/uEarlyBooksC.h"
#include "masterdata/uInitialAccC.h"
#include "masterdata/uParamAffltC.h"

TEST(SettingsChecks, BranchNameIsTypedAndNotAnotherBranchs) {
  using F = TParamAffltC::TNameFault;
  const std::function<bool(const std::string&)> used = [](const std::string& n) { return n == "东城店" || n == "总店"; };
  struct {
    const char* typed;
    const char* old;
    bool withCheck;
    F want;
  } const rows[] = {
      {"", "", true, F::Empty},
      {"   ", "东城店", true, F::Empty},
      {"西城店", "", true, F::None},
      {"东城店", "", true, F::Used},             // a new branch of a taken name
      {" 东城店 ", "", true, F::Used},           // trimmed before it is looked up
      {"东城店", "东城店 ", true, F::None},      // its own name kept
      {"总店", "东城店", true, F::Used},         // renamed to another's
      {"东城店", "", false, F::None},            // nothing to look up in
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.typed) + "|" + r.old);
    EXPECT_EQ(TParamAffltC::NameFault(r.typed, r.old, r.withCheck ? used : nullptr), r.want);
  }
}

TEST(SettingsChecks, BookInputsFollowTheOpeningAndTheSwitches) {
  struct {
    const char* name;
    bool opened, natural, defCost, ivc;
    bool period, day, costList, tax;
  } const rows[] = {
      {"not opened, natural month", false, true, true, false, true, false, false, true},
      {"not opened, other day", false, false, true, false, true, true, false, true},
      {"opened, other day", true, false, true, false, false, false, false, true},
      {"method chosen", false, true, false, false, true, false, true, true},
      {"invoices kept", true, true, true, true, false, false, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    TEarlyBooksView v;
    v.NaturalMonth = r.natural;
    v.DefCost = r.defCost;
    v.Ivc = r.ivc;
    const TEarlyBooksInputs in = TEarlyBooksC::Inputs(v, r.opened);
    EXPECT_EQ(in.Period, r.period);
    EXPECT_EQ(in.Day, r.day);
    EXPECT_EQ(in.CostList, r.costList);
    EXPECT_EQ(in.Tax, r.tax);
  }
  // the track bar shows 2 to 28: the natural month (day 0) at 2
  for (const auto& [day, track, follows] : {std::tuple{0, 2, false}, {1, 2, false}, {2, 2, true}, {17, 17, true}}) {
    EXPECT_EQ(TEarlyBooksView::TrackDay(day), track) << day;
    EXPECT_EQ(TEarlyBooksView::DayOnTrack(day), follows) << day;
  }
}

TEST(SettingsChecks, RemoveColumnOffersWhatTheRowAllows) {
  using A = TInitialAccC::TRowAct;
  struct {
    const char* row;
    A want;
  } const rows[] = {
      {R"({"fa_Fix":1,"State":1})", A::None},
      {R"({"fa_Fix":1,"State":0})", A::None},
      {R"({"fa_Fix":0,"State":1})", A::Remove},
      {R"({"State":0})", A::Restore},
      {R"({})", A::Remove},  // a row without a State is valid
  };
  for (const auto& r : rows) EXPECT_EQ(TInitialAccC::RowAct(ISuperObject::Parse(r.row)), r.want) << r.row;
  EXPECT_EQ(TInitialAccC::RowAct(ISuperObject()), A::None);
}
