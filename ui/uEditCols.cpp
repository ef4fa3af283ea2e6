#include "ui/uEditCols.h"

namespace {

constexpr int cWideFrom = 1300;  // pixels
constexpr int cWideMore = 2;     // one input more

}  // namespace

int EditHeaderCols(int zWidth, int zNarrow) { return zWidth >= cWideFrom ? zNarrow + cWideMore : zNarrow; }
