/*
 * Sorts controls by one number, left + band index * panel width, so that row outweighs column. In
 * a panel 400 wide, left 200 in the first band gives 200 and left 20 in the second gives 420. All
 * bands of a panel must stand before its first key is computed, because a band inserted later
 * would shift the indices; AddPanel and the nested case both keep to that.
 */
#include "ui/uPnlOrder.h"

namespace {

constexpr int cBandReach = 5;  // pixels above and below the top that opened a band

// A control refused here can still fall into a band another one opened. Panels, radio buttons and
// check boxes do open bands, though they are not visited.
bool HasOwnBand(const TPnlCtrl& c) {
  return c.Kind != pckGraphic && c.Kind != pckCaption && c.Kind != pckBadge && !c.AnchorRight;
}

bool IsVisited(const TPnlCtrl& c) { return c.Kind == pckInput && c.Tag != cTagNotInOrder; }

}  // namespace

void TPnlOrder::AddPanel(const std::string& zPanel, int zPanelWidth, const std::vector<TPnlCtrl>& zCtrls) {
  AddBands(zPanel, zCtrls);
  AddControls(zPanel, zPanelWidth, zCtrls);
}

void TPnlOrder::AddBands(const std::string& zPanel, const std::vector<TPnlCtrl>& zCtrls) {
  for (const TPnlCtrl& c : zCtrls) {
    if (c.Parent != zPanel || !HasOwnBand(c) || BandOf(zPanel, c.Top) >= 0) continue;
    const TBand band{c.Top - cBandReach, c.Top + cBandReach, zPanel};
    // right after the last band of the panel that starts higher, else first
    size_t at = 0;
    // With no higher band of this panel the new one goes to the very front, even before other
    // panels' bands, which is harmless as BandOf counts one panel's bands only.
    for (size_t i = FBands.size(); i-- > 0;)
      if (FBands[i].Panel == zPanel && FBands[i].MinTop < band.MinTop) {
        at = i + 1;
        break;
      }
    FBands.insert(FBands.begin() + static_cast<std::ptrdiff_t>(at), band);
  }
}

int TPnlOrder::BandOf(const std::string& zPanel, int zTop) const {
  int idx = 0;
  for (const TBand& b : FBands) {
    if (b.Panel != zPanel) continue;
    // Bands can overlap: tops 100 and 108 open 95..105 and 103..113, and a top of 104 belongs to
    // the upper one.
    if (b.MinTop <= zTop && zTop <= b.MaxTop) return idx;
    ++idx;
  }
  return -1;
}

void TPnlOrder::AddControls(const std::string& zPanel, int zPanelWidth, const std::vector<TPnlCtrl>& zCtrls) {
  for (const TPnlCtrl& c : zCtrls) {
    if (c.Parent != zPanel) continue;
    if (c.Kind == pckPanel) {
      AddBands(c.Name, zCtrls);
      AddControls(c.Name, c.Width, zCtrls);
      continue;
    }
    if (!IsVisited(c)) continue;
    const int key = c.Left + BandOf(zPanel, c.Top) * zPanelWidth;
    // before the control of the same panel with the smallest key above its own
    size_t at = FOrder.size();
    // Equal keys do not count as above, so such controls keep their child order.
    for (size_t i = 0; i < FKeys.size(); ++i)
      if (FKeys[i].Panel == zPanel && FKeys[i].Key > key && (at == FOrder.size() || FKeys[i].Key < FKeys[at].Key))
        at = i;
    // Both lists take the insertion at the same index, as FKeys[i] must describe FOrder[i].
    FOrder.insert(FOrder.begin() + static_cast<std::ptrdiff_t>(at), c);
    FKeys.insert(FKeys.begin() + static_cast<std::ptrdiff_t>(at), TEntry{key, zPanel});
  }
}

std::vector<std::string> TPnlOrder::Names() const {
  std::vector<std::string> names;
  for (const TPnlCtrl& c : FOrder) names.push_back(c.Name);
  return names;
}

std::string TPnlOrder::NextName(const std::string& zFrom, const std::function<bool(const TPnlCtrl&)>& zCanFocus) const {
  size_t i = 0;
  while (i < FOrder.size() && FOrder[i].Name != zFrom) ++i;
  // For an unknown zFrom, i is already past the end and the loop never runs.
  for (++i; i < FOrder.size(); ++i)
    if (FOrder[i].Tag != cTagPassOver && (!zCanFocus || zCanFocus(FOrder[i]))) return FOrder[i].Name;
  return {};
}

bool PnlMakesCtrl(TCtrlType zType) {
  return zType == ctrEdit || zType == ctrEditTel || zType == ctrComBox || zType == ctrLine;
}
