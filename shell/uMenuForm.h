#pragma once
// TFMenuForm: the drop-down form of a main menu. It lists the record groups
// of one main menu in columns (PlanMenuForm of shell/uMenuLayout.h): group
// headers "Line_" + reg_ID, entries "btn_" + reg_ID and beside an entry its
// quick "new" button "btn_s" + record type. On its left a drag bar shows the
// menu's picture and its name written top-down. A click on an entry or a
// quick button closes the form, activates the main window (the input that
// had its focus keeps it) and opens the number through the dispatcher
// (MainMenu). The arrow keys move a highlight over the entries
// (MenuFormMove: Up and Down along them, Left and Right across the columns)
// and Enter opens the highlighted entry as a click does; the mouse over an
// entry takes the highlight there too. Esc closes. Tab and Shift+Tab ask
// FStepMenu for the next or previous top menu's drop-down.
//
// One form lives for the whole run and is refilled on every opening; it
// drops down as a pop-up window below the main-menu button. FFocus is
// called when the mouse enters the form, FMoveOutside when it moves outside
// the open form (the pop-up receives those moves; the top menu bar turns
// them into the hover switch between its buttons).
//
// Also here, shared by the menus and quick tools: the painted entries, the
// quick "new" button, the server marker of reg_IsNet, the opening of a tag.
//
// Main thread only.

#include <QAbstractButton>
#include <QColor>
#include <QSize>
#include <QIcon>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "shell/uMenuLayout.h"
#include "ui/uToolFormParent.h"

class QFrame;
class QLabel;
class QPainter;
class QToolButton;

// The number a menu control opens (its property "tag"); 0 when none.
int64_t MenuTag(const QObject* zControl);
void SetMenuTag(QObject* zControl, int64_t zTag);
// Opens the number through the dispatcher when it is above 0; an error that
// reaches the menu is shown as a message.
void OpenMenuTag(int64_t zTag);
// A flat tool button of the menus and quick tools on the parent: named,
// tagged, with its caption and picture (zIconSize pixels, placed by
// zStyle), no focus, the hand cursor, skin section "TOOLBUTTON"; its events
// pass zFilter first. Shown.
QToolButton* NewMenuToolButton(QWidget* parent, const QString& zName, int64_t zTag, const QString& zCaption,
                               const QIcon& zIcon, int zIconSize, Qt::ToolButtonStyle zStyle, QObject* zFilter);
// The glyph colour of the quick "new" buttons (10987431), in the drop-down
// form and in the left menu alike (over the light skin a lighter grey would
// not show).
QColor QuickGlyph();
// The server marker at the right end of an entry of a function that needs
// the server: tip picture 13 while the network is up, 12 while it is down.
void DrawNetMark(QPainter& p, const QRect& zEntry);

// A painted button of the menus that knows whether the mouse is over it.
class TMenuHotBtn : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TMenuHotBtn(QWidget* parent);
  bool Hot() const { return FHot; }

 signals:
  // The mouse came over the button.
  void hovered();

 protected:
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  bool FHot = false;
};

// An entry or group header of a menu, painted: a 36-pixel band on its left,
// the picture in the band, the caption cut with "..." to the entry's width.
class TMenuItemBtn : public TMenuHotBtn {
  Q_OBJECT
 public:
  enum TKind { mbHeader, mbEntry, mbLeftEntry };
  TMenuItemBtn(TKind zKind, QWidget* parent);

  TKind Kind() const { return FKind; }
  void SetImgIdx(int64_t zIdx) { FImgIdx = zIdx; }
  void SetIsNet(bool zIsNet) { FIsNet = zIsNet; }
  bool IsNet() const { return FIsNet; }
  // Drawn as under the mouse: the highlight of the keys.
  void SetLit(bool zLit);
  bool Lit() const { return FLit; }
  // The caption as painted in the entry's current width.
  QString ShownCaption() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRect CaptionRect() const;
  TKind FKind;
  int64_t FImgIdx = 0;
  bool FIsNet = false;
  bool FLit = false;
};

// The quick "new" button beside an entry: a "+" glyph in its colour (the hot
// colour under the mouse).
class TQuickNewBtn : public TMenuHotBtn {
  Q_OBJECT
 public:
  TQuickNewBtn(const QColor& zGlyph, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor FGlyph;
};

class TFMenuForm : public TFToolFormParent {
  Q_OBJECT
 public:
  explicit TFMenuForm(QWidget* parent = nullptr);
  ~TFMenuForm() override;

  QFrame* bar_Left;
  QLabel* img_Img;
  QLabel* lbl_Caption;

  std::function<void()> FFocus;
  std::function<void(const QPoint& zGlobal)> FMoveOutside;
  // Tab (1) or Shift+Tab (-1) in the open form.
  std::function<void(int zStep)> FStepMenu;
  // The record groups shown.
  ISuperObject CurrentData;

  // Fills the form with the groups of one main menu (ImgIdx: the menu's
  // picture, zCaption: its name) within zRoom (PlanMenuForm's limits; an
  // empty size: none).
  void ShowMenuItem(int64_t MenuID, int64_t ImgIdx, const std::string& zCaption, QSize zRoom = QSize());
  // Shows the filled form as a pop-up below the widget.
  void DropDown(QWidget* zBelow);
  // The room below zBelow on its screen: the screen's width and the height
  // under the widget (an empty size when no screen is known).
  static QSize RoomBelow(const QWidget* zBelow);
  void BtnClick(QObject* Sender);
  void FormMouseEnter();
  // Frees every entry.
  void Clear();

  int64_t MenuID() const { return FMenuID; }
  const std::vector<QWidget*>& MenuItems() const { return qMenuItems; }
  // The highlighted entry (one of MenuItems); null when none.
  QWidget* Highlighted() const;
  // Moves the highlight by an arrow key.
  void MoveHighlight(TMenuMove zMove);
  // The highlight on the first entry (a drop-down opened by a key).
  void HighlightFirst();

 protected:
  void enterEvent(QEnterEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The highlight on the item of that index (-1: none).
  void SetHighlight(int zIndex);

  std::vector<QWidget*> qMenuItems;  // one per item of FPlan, in its order
  TMenuFormPlan FPlan;
  int FLit = -1;
  int64_t FMenuID = -1;
  bool FInside = false;
};
