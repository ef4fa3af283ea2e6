#pragma once
// TFrMenuLeftBar: one section of the left menu of the main window, the
// record groups of one main menu as a column of flat entries (PlanLeftMenu
// of shell/uMenuLayout.h): a leading group header is left out, entries of
// reg_Type 0, 2 and 99 are "btn_" + reg_ID (25 pixels high, one row every 28
// pixels), every other row is a separator line, and an entry with a record
// type in reg_ExcReID has its quick "new" button "btn_s" + that number at the
// right edge. The entry under the mouse and the pressed one are drawn hot.
// A click opens the number through the dispatcher (MainMenu).
//
// The main window creates a section when its frame bar unfolds that menu's
// title for the first time and sizes it by FHeight.
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "core/uSuperObject.h"
#include "ui/uFrameParent.h"

class QButtonGroup;
class QWidget;
class TMenuItemBtn;

class TFrMenuLeftBar : public TFrFrameParent {
  Q_OBJECT
 public:
  explicit TFrMenuLeftBar(QWidget* AOwner = nullptr);
  ~TFrMenuLeftBar() override;

  QWidget* spnl_Menu;

  // Builds the entries of one main menu.
  void CreateMenus(int64_t zManuID);
  // The lowest bottom edge of the entries plus the top and bottom padding.
  int FHeight() const;
  void BtnClick(QObject* Sender);

  int64_t ManuID() const { return qManuID; }
  const std::vector<QWidget*>& MenuItems() const { return qMenuItems; }
  // The entry under the mouse; null when none.
  TMenuItemBtn* CurrentMenuBtn() const { return FCurrent; }
  ISuperObject CurrentData;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void LayoutWidths();

  int64_t qManuID = -1;
  ISuperObject qMenuList;  // the catalogue's record groups, taken at creation
  std::vector<QWidget*> qMenuItems;
  QButtonGroup* FGroup;
  TMenuItemBtn* FCurrent = nullptr;
  int FHeightNow = 0;
};
