// The Enter-key order of input panels from the controls' places.
#include "ui/uPnlOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Top comes before left, the reverse of the usual x, y. The defaults make a required input
// directly on "pnl", so a case spells out only what it tests.
TPnlCtrl C(const char* name, int top, int left, const char* parent = "pnl", int tag = cTagRequired,
           TPnlCtrlKind kind = pckInput) {
  TPnlCtrl c;
  c.Name = name;
  c.Parent = parent;
  c.Top = top;
  c.Left = left;
  c.Tag = tag;
  c.Kind = kind;
  return c;
}

// Children join this panel by giving its name as their parent, as "s1" does with "sub". Its own
// top and left place it in the outer panel.
TPnlCtrl Panel(const char* name, int top, int left, int width, const char* parent = "pnl") {
  TPnlCtrl c = C(name, top, left, parent, cTagRequired, pckPanel);
  c.Width = width;
  return c;
}

TPnlCtrl Anchored(TPnlCtrl c) {
  c.AnchorRight = true;
  return c;
}

// The panel's name must equal the default parent in C, since AddPanel takes in only controls whose
// parent leads back to it.
Names OrderOf(const std::vector<TPnlCtrl>& ctrls, int width = 600) {
  TPnlOrder order;
  order.AddPanel("pnl", width, ctrls);
  return order.Names();
}

TEST(PnlOrder, RowBandsThenLeftToRight) {
  struct Case {
    const char* what;
    std::vector<TPnlCtrl> ctrls;
    Names want;
  };
  // The list order of the controls matters, because a control opens a band only when its top is
  // more than 5 from those already open. In the second case 40 opens one, 45 and 35 fit it, and 46
  // and 34 open their own. Placing then takes the first band from the top that fits, so 35 goes
  // with 34 while 45 stays with 40. In the anchored case 44 opens the only band and 46 joins it,
  // giving y, x, r; had "r" opened one at 40, "y" would come last.
  const std::vector<Case> cases = {
      {"tops 40 and 44 share a band, 50 opens the next",
       {C("c50", 50, 10), C("b44", 44, 300), C("a40", 40, 200)},
       {"a40", "b44", "c50"}},
      {"a band reaches 5 pixels either way of the top that opened it",
       {C("a", 40, 300), C("b", 45, 100), C("c", 35, 200), C("d", 46, 50), C("e", 34, 400)},
       // 35 falls into the band that 34 opened, listed before the one of 40
       {"c", "e", "b", "a", "d"}},
      {"rows listed bottom first",
       {C("r3a", 120, 10), C("r2", 80, 10), C("r1b", 40, 300), C("r1a", 40, 10), C("r3b", 120, 300)},
       {"r1a", "r1b", "r2", "r3a", "r3b"}},
      {"check boxes, radio buttons, captions, badges, drawn controls and -99 are never visited",
       {C("chk", 40, 10, "pnl", cTagRequired, pckCheck), C("rad", 40, 60, "pnl", cTagRequired, pckRadio),
        C("lbl", 40, 100, "pnl", cTagRequired, pckCaption), C("bdg", 40, 150, "pnl", cTagRequired, pckBadge),
        C("gfx", 40, 180, "pnl", cTagRequired, pckGraphic), C("out", 40, 200, "pnl", cTagNotInOrder), C("edt", 40, 300),
        C("opt", 40, 400, "pnl", cTagOptional), C("pass", 40, 500, "pnl", cTagPassOver)},
       {"edt", "opt", "pass"}},
      {"a check box, never visited, still opens a row band",
       {C("chk", 40, 10, "pnl", cTagRequired, pckCheck), C("x", 44, 300), C("y", 46, 10)},
       {"x", "y"}},
      {"a bound caption label opens none",
       {C("lbl", 40, 10, "pnl", cTagRequired, pckCaption), C("x", 44, 300), C("y", 46, 10)},
       {"y", "x"}},
      {"a nested panel's controls in its own rows, after the controls met before it; "
       "an outer control met after it is placed among the outer ones only",
       {C("a", 40, 10), Panel("sub", 80, 0, 400), C("s2", 40, 200, "sub"), C("s1", 10, 300, "sub"),
        C("s3", 44, 10, "sub"), C("b", 40, 300), C("first", 40, 5)},
       {"first", "a", "s1", "s3", "s2", "b"}},
      {"a control anchored to the right opens no band but takes the band it falls in",
       {Anchored(C("r", 40, 500)), C("x", 44, 300), C("y", 46, 10)},
       {"y", "x", "r"}},
      {"a control in no band goes first", {Anchored(C("r", 90, 500)), C("x", 44, 300)}, {"r", "x"}},
      {"controls of another panel are not added", {C("a", 40, 10), C("x", 40, 5, "other")}, {"a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(OrderOf(c.ctrls), c.want) << c.what;
}

// The order of the AddPanel calls decides, not the tops: "p1" at 10 still follows "q2" at 40.
TEST(PnlOrder, PanelsAddedLaterComeAfter) {
  TPnlOrder order;
  order.AddPanel("query", 600, {C("q2", 40, 300, "query"), C("q1", 40, 10, "query")});
  order.AddPanel("pnl", 600, {C("p1", 10, 10), C("p2", 10, 300)});
  EXPECT_EQ(order.Names(), (Names{"q1", "q2", "p1", "p2"}));
}

TEST(PnlOrder, EnterPassesOverMarkedAndUnfocusableControls) {
  TPnlOrder order;
  order.AddPanel(
      "pnl", 600,
      {C("a", 40, 10), C("skip", 40, 100, "pnl", cTagPassOver), C("off", 40, 200), C("b", 40, 300), C("last", 80, 10)});
  // Stands in for the check of a live control, so the walk can be tested without widgets.
  auto canFocus = [](const TPnlCtrl& c) { return c.Name != "off"; };
  // Two are skipped for different reasons: "skip" by its tag, "off" by the callback.
  EXPECT_EQ(order.NextName("a", canFocus), "b");
  EXPECT_EQ(order.NextName("skip", canFocus), "b");  // reached by a click, Enter still moves on
  EXPECT_EQ(order.NextName("b", canFocus), "last");
  EXPECT_EQ(order.NextName("last", canFocus), "");
  // An unknown name gives the same empty answer as the last control, so a caller cannot tell the
  // two apart.
  EXPECT_EQ(order.NextName("nowhere", canFocus), "");
  // A null callback lets every control take the focus, yet the tag still rules out "skip".
  EXPECT_EQ(order.NextName("a", nullptr), "off");
}

TEST(PnlOrder, GeneratedPanelsMakeEditsCombosAndLinesOnly) {
  // Running over the whole enum makes a newly added kind fail here if PnlMakesCtrl accepts it
  // without being listed in want.
  for (int t = 0; t < TCtrlTypeCount; ++t) {
    const TCtrlType type = static_cast<TCtrlType>(t);
    const bool want = type == ctrEdit || type == ctrEditTel || type == ctrComBox || type == ctrLine;
    EXPECT_EQ(PnlMakesCtrl(type), want) << TCtrlTypeName(type);
  }
  EXPECT_FALSE(PnlMakesCtrl(ctrDateBox));
}

}  // namespace
