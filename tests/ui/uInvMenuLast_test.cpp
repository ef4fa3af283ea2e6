/*
 * Checks how a TInvMenuLast moves through a list of document rows, using in-memory buttons instead
 * of real widgets. Each test binds a page of fakes, feeds rows in directly or through a stubbed
 * data post, then invokes the stored click handlers. The menu answers through two callbacks, one
 * taking the id to switch to and one opening the list, and the page records both for comparison.
 * The popup hook and the data-post runner outlive a single test, so the tests that set them also
 * clear them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLMerge.h"
#include "ui/uInvMenuLast.h"

namespace {

// Stores whatever the menu sets so that tests can read it back. Calling click() directly bypasses
// the enabled flag, so a handler can be run even while its button is disabled.
class TFakeBtn : public TInvNavBtn {
public:
  void SetTag(int zTag) override { tag = zTag; }
  int Tag() const override { return tag; }
  void SetEnabled(bool zEnabled) override { enabled = zEnabled; }
  void SetOnClick(std::function<void()> zClick) override { click = std::move(zClick); }
  void SetGrayColoring(bool zOn) override { gray = zOn; }
  int tag = 0;
  bool enabled = true, gray = false;
  std::function<void()> click;
};

// n rows as the data layer delivers them: newest first (ID0 the newest).
ISuperObject Rows(int n) {
  ISuperObject a = ISuperObject::Array();
  for (int i = 0; i < n; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("ID", "ID" + std::to_string(i));
    r.SetS("Code", "XS" + std::to_string(i));
    a.Add(r);
  }
  return a;
}

struct TNavPage {
  TFakeBtn fri, prv, list, next, last;
  std::vector<std::string> switched;
  int toList = 0;
  void Bind(TInvMenuLast& m) {
    // The callbacks capture this and the menu holds pointers to the buttons, so the page must
    // outlive the menu. Tests declare the page first, which makes it the last to be destroyed.
    m.SetBtn(&fri, &prv, &list, &next, &last, [this](const std::string& id) { switched.push_back(id); },
             [this] { ++toList; });
  }
  // One letter per moving button in the order fri, prv, next, last, with a dash for a disabled
  // one: "FP--" means only the two leading to older rows are on. The list button is left out.
  std::string Enabled() const {
    return std::string(fri.enabled ? "F" : "-") + (prv.enabled ? "P" : "-") + (next.enabled ? "N" : "-") +
           (last.enabled ? "L" : "-");
  }
};

}  // namespace

TEST(InvMenuLast, ButtonStatesFollowThePositionOfTheCurrentDocument) {
  struct Case { int count; std::string current; std::string enabled; int idx; };
  const Case cases[] = {
      {3, "ID0", "FP--", 0},  // the newest document: nothing newer to go to
      {3, "ID1", "FPNL", 1},
      {3, "ID2", "--NL", 2},  // the oldest document: nothing older
      {3, "", "----", -1},    // a new document: only the list button leads on
      {3, "nope", "----", -1},
      {1, "ID0", "----", 0},
      {0, "", "----", -1},    // empty list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " " + c.current);
    TNavPage page;
    TInvMenuLast m("InvDBRead", "ExNowInvList", 202);
    page.Bind(m);
    m.UpdateData(Rows(c.count));
    m.SetCurrInv(c.current);
    m.GoToBtnState();
    EXPECT_EQ(page.Enabled(), c.enabled);
    EXPECT_EQ(m.GetCurrInvIdx(), c.idx);
  }
}

TEST(InvMenuLast, MovingButtonsSwitchToTheirTargetAndClampAtTheEnds) {
  TNavPage page;
  TInvMenuLast m("InvDBRead", "ExNowInvList", 202);
  page.Bind(m);
  EXPECT_EQ(page.fri.tag, 1);
  EXPECT_EQ(page.prv.tag, 2);
  EXPECT_EQ(page.next.tag, 3);
  EXPECT_EQ(page.last.tag, 4);
  EXPECT_TRUE(page.list.gray && page.fri.gray);

  m.UpdateData(Rows(3));
  // with no current row, next leads to the newest document
  page.next.click();
  // next means newer, previous older; first is the oldest, last the newest
  m.SetCurrInv("ID2");
  page.next.click();
  page.prv.click();  // clamped at the oldest
  page.fri.click();
  m.SetCurrInv("ID0");
  page.next.click();  // clamped at the newest
  page.prv.click();
  page.last.click();
  // The first ID0 comes from the click without a current row; ID1, ID2, ID2 are next, prv and fri
  // after ID2 was set; ID0, ID1, ID0 are next, prv and last after ID0 was set.
  EXPECT_EQ(page.switched, (std::vector<std::string>{"ID0", "ID1", "ID2", "ID2", "ID0", "ID1", "ID0"}));

  // only one row is ever marked
  m.SetCurrInv("ID1");
  int marked = 0;
  // ID2 and ID0 were current earlier on these same rows, so a mark left behind would push the sum
  // above 1.
  for (const ISuperObject& r : m.InvList()) marked += r.B("Sel");
  EXPECT_EQ(marked, 1);

  // an empty list switches nowhere
  page.switched.clear();
  m.UpdateData(Rows(0));
  for (TFakeBtn* b : {&page.fri, &page.prv, &page.next, &page.last}) b->click();
  EXPECT_TRUE(page.switched.empty());
}

TEST(InvMenuLast, ListPopupSwitchesToTheChosenRowOrOpensTheList) {
  TNavPage page;
  TInvMenuLast m("InvDBRead", "ExNowInvList", 202);
  page.Bind(m);
  m.UpdateData(Rows(2));
  // Captured by reference, so assigning a new value before a click changes what the popup answers.
  ISuperObject choice;
  size_t shown = 99;
  TInvMenuLast::SetSelectInvFn([&](TInvNavBtn* owner, const ISuperObject& list,
                                   std::function<void(const ISuperObject&)> onSelect) {
    EXPECT_EQ(owner, &page.list);
    shown = list.Length();
    onSelect(choice);
  });
  choice = ISuperObject::Parse(R"({"ID":"ID1"})");
  page.list.click();
  EXPECT_EQ(shown, 2u);
  choice = ISuperObject::Parse(R"({"Goto":"Goto"})");
  page.list.click();
  EXPECT_EQ(page.switched, (std::vector<std::string>{"ID1"}));
  EXPECT_EQ(page.toList, 1);
  // The hook is static and refers to this test's locals, so it must not stay set after they are
  // gone.
  TInvMenuLast::SetSelectInvFn(nullptr);
}

TEST(InvMenuLast, ReadInvListAsksTheRouteWithTheTypeAndKeepsOnlyAnArrayAnswer) {
  std::string request;
  std::string answer;
  DataPostEx.SetLocalRunner([&](const std::string& req, std::string& ans) {
    request = req;
    ans = answer;
  });
  TInvMenuLast m("InvDBRead", "ExNowInvList", 202);
  answer = TSqlMerge::RtnData(1, "", Rows(2));
  m.ReadInvList();
  EXPECT_EQ(m.InvList().Length(), 2u);
  ISuperObject req = ISuperObject::Parse(request);
  EXPECT_EQ(req.S("Path"), "InvDBRead");
  EXPECT_EQ(req.S("Fun"), "ExNowInvList");
  // Searching the raw text proves that the type is sent as a JSON number, not as the string "202".
  EXPECT_NE(request.find("\"TypeID\":202"), std::string::npos) << request;

  // The list still holds two rows when the first bad answer arrives, so that pass also proves that
  // old rows are dropped instead of kept.
  for (std::string bad : {TSqlMerge::RtnData(1, "", ISuperObject::Parse(R"({"Result":false})")),
                          TSqlMerge::RtnData(-1, "坏了", nullptr), std::string("not json")}) {
    answer = bad;
    m.ReadInvList();
    EXPECT_EQ(m.InvList().Length(), 0u) << bad;
  }
  DataPostEx.SetLocalRunner(nullptr);
}

TEST(InvMenuLast, DestroyLeavesTheBoundButtonsWithoutEvents) {
  TNavPage page;
  {
    TInvMenuLast m("InvDBRead", "ExNowInvList", 202);
    page.Bind(m);
  }
  for (TFakeBtn* b : {&page.fri, &page.prv, &page.list, &page.next, &page.last}) {
    EXPECT_FALSE(b->click);
    EXPECT_FALSE(b->gray);
  }
}
