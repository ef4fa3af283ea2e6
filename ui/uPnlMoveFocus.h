#pragma once
// TPnlMF: the Enter key of the input panels of a dialog or page. The
// controls of one or more panels (nested panels included) are put in the
// Enter order of TPnlOrder: row by row, left to right. Enter in an input
// checks that a required input is filled, then moves to the next control of
// the order and opens it (a pop-up box or a combo box drops down, a grid
// starts editing); after the last one the focus goes to LastNextCon.
//
// Control marks are kept in a control's tag (the dynamic property "tag";
// a control without one is 0, required): see ui/uPnlOrder.h.
//
// The order is taken when a panel is added; Rebuild takes it again from the
// same panels as their controls now stand (a page that places or adds its
// inputs after the panels were added). Main thread only.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "platform/CaptionedControls.h"
#include "ui/uPnlOrder.h"

// The property holding a control's mark.
inline constexpr const char* kPropTag = "tag";
int CtrlTag(const QWidget* w);
void SetCtrlTag(QWidget* w, int zTag);

// A new captioned input T (a control with SetCaption) of a dialog's panel,
// with its object name, caption, place and mark.
template <class T>
T* CapInput(QWidget* zParent, const char* zName, const char* zCaption, const QRect& zRect, int zTag) {
  T* w = hsp::NewCaptioned<T>(zParent, zName, QString::fromUtf8(zCaption));
  w->setGeometry(zRect);
  SetCtrlTag(w, zTag);
  return w;
}

// The widgets under zRoot that Tab stops on, in the window's focus chain
// (the parts of a compound input, such as a spin box's edit, go with it).
std::vector<QWidget*> TabStops(QWidget* zRoot);
// The same stops in reading order, wherever their containers place them:
// the shown ones row by row from the top (tops within 5 pixels of a row's
// first make one row, as TPnlOrder bands them), left to right in a row; the
// hidden ones after them, in chain order.
std::vector<QWidget*> TabStopsInReadingOrder(QWidget* zRoot);
// Tab goes from each widget of zChain to the next.
void SetTabChain(const std::vector<QWidget*>& zChain);

class TPnlMF : public QObject {
  Q_OBJECT
 public:
  TPnlMF();
  ~TPnlMF() override;
  TPnlMF(const TPnlMF&) = delete;
  TPnlMF& operator=(const TPnlMF&) = delete;

  // Adds the controls of the panel to the order, after those of the panels
  // added before, and hooks the Enter key of its inputs.
  void AddPanel(QWidget* pParentPanel);
  // The order again from the panels added, in the order they were added:
  // controls placed, shown or added since count in their new places, and
  // controls gone from the panels leave the order.
  void Rebuild();
  // Focuses the first shown control of the order when it is enabled.
  void SetFocus();
  // The Enter key in Sender; Key becomes 0 when the key is used up (a
  // required input left empty, or the focus moved on).
  void KeyPress(QWidget* Sender, int& Key);
  // The control focused after the last one.
  void SetLastNextCon(QWidget* Value) { qLastNextCon = Value; }
  QWidget* LastNextCon() const { return qLastNextCon; }

  // The controls in Enter order.
  std::vector<QWidget*> ConList() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Collect(QWidget* zPanel, std::vector<TPnlCtrl>& zCtrls);
  void Take(QWidget* zPanel);
  void Hook();
  std::string Key(QWidget* w);
  QWidget* Widget(const std::string& zKey) const;
  // Whether a required input holds a value (an input marked -1 always does).
  static bool Filled(QWidget* w);
  static void Arrive(QWidget* w);

  TPnlOrder FOrder;
  std::vector<QPointer<QWidget>> FPanels;
  std::map<std::string, QPointer<QWidget>> FWidgets;
  std::vector<QPointer<QWidget>> FHooked;
  QPointer<QWidget> qLastNextCon;
};
