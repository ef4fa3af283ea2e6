#pragma once
// Category rows in tree order.
//
// Categories (departments, commodity and partner kinds and the like) are flat
// JSON rows linked by a parent id. The pick boxes, the category trees and the
// dictionary editor show them as a tree: every top row (empty parent id, also
// "null" or an all-zero id) in array order, each followed depth first by its
// children in array order. TreeRows works that order out once, without
// recursion, for every view that shows such rows.
//
// Bad chains never hang a view: every row is shown at most once, and a row
// that cannot take its place is written to the error log under the caller's
// name:
//   - a null or empty row is skipped;
//   - a row without an id is shown where its parent puts it but holds no
//     children (children are found by their parent's id);
//   - of several rows with one id, the first shown holds the children, the
//     others are shown without children;
//   - rows whose parent chain runs in a circle (a row naming itself or one of
//     its own descendants as parent) are not shown, like rows whose parent is
//     missing; the circle's rows are logged, a missing parent is not (its row
//     may simply have been deleted).

#include <string_view>
#include <vector>

#include "core/uSuperObject.h"

// Indentation of a tree row in an indented list: this many steps per layer.
inline constexpr int kTreeIndentStep = 3;

struct TTreeRow {
  ISuperObject Row;  // the row itself (shared with the source array)
  int Index = 0;     // position of the row in the source array
  int Parent = -1;   // position in the tree order of the parent, -1 for a top row
  int Layer = 0;     // depth in the tree: 0 for a top row
  int Indent() const { return kTreeIndentStep * Layer; }
};
using TTreeRows = std::vector<TTreeRow>;

// The rows of zRows in tree order; zIDKey names the id member ("ID" in pick
// lists, "ct_ID" in category rows), zPIDKey the parent id ("ct_PID"), zPlace
// the caller in the error log. Not an array: nothing.
TTreeRows TreeRows(const ISuperObject& zRows, std::string_view zIDKey, std::string_view zPIDKey,
                   std::string_view zPlace);

// Whether the row with id zID is the row zAncestorID or lies below it,
// following parent ids up from zID (to the first row holding each id). A row
// must not be moved under itself or its own descendants: its chain would run
// in a circle. An empty id is below nothing; a circle met on the way up ends
// the walk.
bool IsTreeDescendant(const ISuperObject& zRows, std::string_view zIDKey, std::string_view zPIDKey,
                      const std::string& zID, const std::string& zAncestorID);
