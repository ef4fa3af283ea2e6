#pragma once
// The Enter-key order of the input panels of a dialog or page, worked out
// from the controls' places alone, so that the rules can be tested without
// widgets; the focus mover of the panels feeds it its controls.
//
// Rows: the controls of one panel whose tops lie within 5 pixels of the
// first control met at that height form one row band; the bands of a panel
// are ordered by height. Within a panel the controls are visited row by row,
// left to right. A nested panel is not visited itself: its controls are
// ordered among themselves where the panel comes in its parent's child order.
// Bound caption labels, badge buttons, radio buttons and check boxes are
// never visited, nor a control marked -99; a control marked -2 keeps its
// place in the order but the Enter key passes over it.

#include <functional>
#include <string>
#include <vector>

#include "core/uTypeUnits.h"

// Control marks kept in a control's tag.
inline constexpr int cTagRequired = 0;   // Enter stops on it while it is empty
inline constexpr int cTagOptional = -1;  // no empty-value check
inline constexpr int cTagPassOver = -2;  // in the order, passed over by Enter
inline constexpr int cTagNotInOrder = -99;

enum TPnlCtrlKind {
  pckInput,    // an input control (edit, combo box, date edit, grid, ...)
  pckPanel,    // a nested panel: its own controls are ordered
  pckCaption,  // the bound caption label of a control
  pckBadge,    // a badge button
  pckRadio,
  pckCheck,
  pckGraphic,  // drawn on its parent, never focused (a plain label, a bevel)
};

struct TPnlCtrl {
  std::string Name;
  std::string Parent;  // the name of the panel holding it
  int Top = 0;
  int Left = 0;
  int Width = 0;  // read for panels: a panel's width spaces its row bands
  int Tag = cTagRequired;
  TPnlCtrlKind Kind = pckInput;
  bool AnchorRight = false;  // anchored to the right edge: no row band of its own
};

class TPnlOrder {
public:
  // Adds the controls of the panel zPanel (zCtrls holds the controls of every
  // panel, each panel's children in child order, the panels themselves among
  // them; zPanelWidth is the width of zPanel) to the order. Panels added
  // later are visited after the ones added before.
  void AddPanel(const std::string& zPanel, int zPanelWidth, const std::vector<TPnlCtrl>& zCtrls);

  // The controls in Enter order.
  const std::vector<TPnlCtrl>& Order() const { return FOrder; }
  std::vector<std::string> Names() const;

  // The control the Enter key moves to from zFrom: the next one in the order
  // that is not marked -2 and that zCanFocus accepts (enabled, not
  // read-only); empty after the last one or for a control not in the order.
  std::string NextName(const std::string& zFrom, const std::function<bool(const TPnlCtrl&)>& zCanFocus) const;

private:
  struct TBand {
    int MinTop, MaxTop;
    std::string Panel;
  };
  struct TEntry {
    int Key;
    std::string Panel;
  };
  void AddBands(const std::string& zPanel, const std::vector<TPnlCtrl>& zCtrls);
  void AddControls(const std::string& zPanel, int zPanelWidth, const std::vector<TPnlCtrl>& zCtrls);
  int BandOf(const std::string& zPanel, int zTop) const;

  std::vector<TBand> FBands;
  std::vector<TPnlCtrl> FOrder;
  std::vector<TEntry> FKeys;  // beside FOrder: sort key and panel of each control
};

// Whether a generated input panel makes a control of a kind: edits,
// telephone edits, combo boxes and separator lines; any other kind (a date
// box among them) is passed over.
bool PnlMakesCtrl(TCtrlType zType);
