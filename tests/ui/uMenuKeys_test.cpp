// What the keys light in a menu they open, without a widget.
#include "ui/uMenuKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each unusable item fails on a single flag: hidden is still enabled, off is still shown, and line
// is both, so no flag can stand in for another.
TEST(MenuKeys, AMenuOpenedByAKeyLightsItsFirstItemThatCanBeTaken) {
  const TMenuKeyItem item, hidden{false, true, false}, off{true, false, false}, line{true, true, true};
  const struct {
    const char* what;
    std::vector<TMenuKeyItem> items;
    int lit;
  } cases[] = {
      {"the first item", {item, item}, 0},
      {"past a separator", {line, item}, 1},
      {"past a disabled item", {off, item, item}, 1},
      {"past a hidden item", {hidden, off, line, item}, 3},
      {"none can be taken", {off, line, hidden}, -1},
      {"an empty menu", {}, -1},
  };
  // The result indexes the whole list, skipped items included, hence 3 after three unusable ones;
  // EXPECT lets later cases run after a mismatch.
  for (const auto& c : cases) EXPECT_EQ(FirstLitItem(c.items), c.lit) << c.what;
}

}  // namespace
