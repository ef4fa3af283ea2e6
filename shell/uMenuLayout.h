#pragma once
// Where the entries of the menus and the quick tools go, decided without
// widgets from the catalogue's rows; the screens (uMenuTopBar, uMenuForm,
// uMenuLeftBar, uActiveTool) only place what these plans say.
//
// Record-group rows carry reg_ID, reg_Name, reg_MenuID, reg_Type (1 a group
// header, 99 an entry that starts a new column of the drop-down form, 0 and
// 2 plain entries), reg_ImgIdx, reg_ExcReID (the first number of this comma
// list is the record type of the quick "new" button beside the entry),
// reg_Node (hint) and reg_IsNet (1: the function needs the server).

#include <cstdint>
#include <string>
#include <vector>

#include "core/uSuperObject.h"

// ---------------------------------------------------------------- sizes

namespace menusize {
inline constexpr int kBarLeft = 33;      // the drag bar of the drop-down form
inline constexpr int kColumn = 350;      // a column of the drop-down form
inline constexpr int kColumnLeast = 220; // its least width on a narrow screen
inline constexpr int kColumnGap = 4;     // its divider
inline constexpr int kColumnRows = 17;   // entries and headers per column
inline constexpr int kHeaderH = 26;
inline constexpr int kEntryH = 40;
inline constexpr int kQuickNewW = 30;    // the quick "new" button beside an entry
inline constexpr int kLeftStep = 28;     // a row of the left menu
inline constexpr int kLeftEntryH = 25;
inline constexpr int kLeftLineY = 11;    // a separator line inside its row
inline constexpr int kLeftQuickNewW = 28;
inline constexpr int kLeftQuickNewIn = 30;
inline constexpr int kLeftPadding = 10;  // top and bottom of the left-menu frame
inline constexpr int kToolW = 80;
inline constexpr int kToolLineW = 4;
}  // namespace menusize

// The record type of an entry's quick "new" button: the first element of the
// comma list reg_ExcReID (trimmed) when it is a number other than 0; else 0.
int64_t QuickNewType(const std::string& zExcReID);

// ---------------------------------------------------------------- top menu bar

// The main menus that get a button, in order: every row of the menu list
// except main menu 7 (projects) while projects are off.
std::vector<ISuperObject> TopMenuRows(const ISuperObject& zMenuList, bool zIsPro);

// ---------------------------------------------------------------- drop-down form

// The record groups of menu 6 that belong to invoice management.
bool IsInvoiceGroup(int64_t zRegID);

struct TMenuFormItem {
  enum TKind { mfHeader, mfEntry, mfQuickNew, mfLine };
  TKind Kind = mfEntry;
  int64_t ID = 0;  // reg_ID; the record type for mfQuickNew; 0 for a line
  std::string Caption;
  int64_t ImgIdx = 0;
  std::string Hint;
  bool IsNet = false;
  int X = 0, Y = 0, W = 0, H = 0;
};

struct TMenuFormPlan {
  std::vector<TMenuFormItem> Items;
  int Width = 0;   // the right edge of the right-most entry
  int Height = 0;  // the bottom edge of the lowest entry
};

// The drop-down form of one main menu: the groups of zMenuID in catalogue
// order, in columns of at most 17 rows, headers 26 and entries 40 pixels
// high, 350 wide (320 beside a quick "new" button of 30). A group (a header
// and the entries up to the next one) that fits a column is never split: its
// header starts a new column when the rest of the current one cannot hold
// the whole group, and a header never ends a column. A row of reg_Type 99
// starts a new column once the current one holds anything but its own
// group's header (a header whose first entry is a 99 goes with it). Where a
// group must go on in the next column (taller than a column, or broken by a
// 99), its header is repeated at the top of the continuation. In menu 6 the
// invoice groups are left out while invoice management is off, and do not
// count for the columns. Dividers (mfLine) run the form's full height.
// zMaxHeight above 0 is the room below the menu bar on its screen: a row
// that would end below it starts a new column too (a group header when its
// first entry would); zMaxWidth above 0 the screen's width: columns that
// would not fit side by side in it are made narrower alike, down to 220
// (a quick "new" button keeps its 30 at the column's right edge). So every
// entry stays on a small screen.
TMenuFormPlan PlanMenuForm(const ISuperObject& zGroups, int64_t zMenuID, bool zIsIvc, int zMaxHeight = 0,
                           int zMaxWidth = 0);

// The keys that move the highlight over the entries of the drop-down form.
enum class TMenuMove { Up, Down, Left, Right };

// The entry (an index into zPlan.Items, always an mfEntry) the highlight
// goes to from zFrom by the key; -1 when the plan has no entry. Up and Down
// walk the entries in the plan's order (column by column, top to bottom),
// round from the last to the first and back. Left and Right go to the
// column before or after (round from the last column to the first and
// back), to its entry nearest in height to zFrom's (the upper of two as
// near); a form of one column stays where it is. Without an entry
// highlighted (zFrom -1 or not an entry) Down and Right take the first
// entry, Up and Left the last.
int MenuFormMove(const TMenuFormPlan& zPlan, int zFrom, TMenuMove zMove);

// The top menu whose drop-down the keys go on to from the open one of index
// zFrom among zCount menus: zStep 1 (Tab) the next, -1 (Shift+Tab) the one
// before, round from the last to the first and back. zFrom outside the
// menus: the first (1) or the last (-1); -1 when there is no menu.
int TopMenuStep(int zCount, int zFrom, int zStep);

// ---------------------------------------------------------------- left menu

struct TLeftMenuItem {
  enum TKind { lmEntry, lmLine };
  TKind Kind = lmEntry;
  int64_t ID = 0;
  std::string Caption;
  bool IsNet = false;
  bool HasExc = false;     // reg_ExcReID not blank: the entry leaves room for the quick button
  int64_t QuickNew = 0;    // the quick "new" button's record type; 0 for none
  int Y = 0;
};

// The left-menu section of zMenuID: a leading header is left out; reg_Type
// 0, 2 and 99 are entries (99 only breaks columns of the drop-down form),
// every other value a separator line; row n sits at n * 28 (a line 11
// pixels lower).
std::vector<TLeftMenuItem> PlanLeftMenu(const ISuperObject& zGroups, int64_t zMenuID);

// The height of a left-menu section: its lowest bottom edge plus the
// frame's top and bottom padding.
int LeftMenuHeight(const std::vector<TLeftMenuItem>& zItems);

// ---------------------------------------------------------------- quick tools

// A quick-tool caption as shown on its button, "/" removed and lines broken:
// "新增" + rest gives "新增" and the rest on its own line, a rest of 5 to 7
// characters broken after its second, of 8 or 9 after its fourth and
// eighth; any other caption of 4 or 5 characters breaks after the second,
// of 6 or 7 after the third, of 8 after the fourth, of 9 after the fourth
// and eighth. Lines are joined by "\n"; no line ends a caption.
std::string WrapToolCaption(const std::string& zCaption);

struct TToolItem {
  enum TKind { ttTool, ttLine };
  TKind Kind = ttTool;
  int64_t ID = 0;
  std::string Caption;  // wrapped
  int64_t ImgIdx = 0;
  int X = 0;
};

struct TToolPlan {
  std::vector<TToolItem> Items;
  int Width = 0;  // the right edge of the last tool
};

// The quick tools of the diMainTool rows (ID, Cpt, ImgIdx, Type) from
// zStartX on: 80 pixels and one of space per tool, and a divider of 4 where
// "Type" changes after a row whose "Type" is above 0.
TToolPlan PlanQuickTools(const ISuperObject& zRows, int zStartX);
