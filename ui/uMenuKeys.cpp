/*
 * Scans the items in menu order and stops at the first usable one.
 */
#include "ui/uMenuKeys.h"

#include <cstddef>

int FirstLitItem(const std::vector<TMenuKeyItem>& zItems) {
  for (std::size_t i = 0; i < zItems.size(); ++i)
    if (zItems[i].Visible && zItems[i].Enabled && !zItems[i].Separator) return static_cast<int>(i);
  return -1;
}
