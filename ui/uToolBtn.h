#pragma once
// The tool-button bar without widgets: which buttons a tool-button tree
// gives, where they stand and how wide they are. TTool (ui/uTool.h) builds
// its buttons from this plan.
//
// Tool-button tree: a JSON array of items {"ID", "PID", "Data"}; top-level
// items have "PID" 0 and the children of an item are the elements of its
// "Data" whose "PID" is the item's "ID".
//
// Tool-button rows (the catalogue's): "tl_ID", "tl_Name", "tl_Cpt",
// "tl_ImgIdx", "tl_Type" (0 and 2 a button, 1 a button with a drop-down
// menu, 3 a divider) with the members "Name", "ID", "ImgIdx", "Data" the
// catalogue adds and "Idx" that resolving adds.
//
// Main thread only (resolving writes into the catalogue's rows).

#include <string>
#include <vector>

#include "core/uSuperObject.h"

// The kinds of "tl_Type".
inline constexpr int kToolBtnPlain = 0;
inline constexpr int kToolBtnDrop = 1;
inline constexpr int kToolBtnPlain2 = 2;
inline constexpr int kToolBtnDivider = 3;

// Top-level items of a tree that are never resolved.
inline constexpr int kToolTreeSkipIDs[] = {151, 167};
// Resolved buttons that never show on the bar.
inline constexpr int kToolBarSkipIDs[] = {301, 302, 709};
// Drop-down items that never show.
inline constexpr int kToolMenuSkipIDs[] = {802, 803, 806, 807};

// Left edge of the first button (right of the 5-pixel grip).
inline constexpr int kToolFirstLeft = 8;
// Bar width when no button was created.
inline constexpr int kToolEmptyWidth = 7;
// Width of a divider.
inline constexpr int kToolDividerWidth = 4;

// Resolves a tree against the tool-button rows of the catalogue: for every
// top-level item (not 151 or 167) the catalogue row of its "ID" (searched
// among the rows and, depth first, in their "Data"; "Idx" := its position
// where found) with "Data" := the rows of its children, in order; unknown
// ids are skipped. The result holds copies, independent of the catalogue.
// A null or non-array tree or catalogue gives an empty array.
ISuperObject ToToolBtn(const ISuperObject& zToolBtnData, const ISuperObject& zCatalogue);
// The same against the program's catalogue (RecCatalog); empty without one.
ISuperObject ToToolBtn(const ISuperObject& zToolBtnData);

// The key of a command (by its tl_Name) as the portable text of a key
// sequence ("Ctrl+S"); empty for a command without one. 新增 Ctrl+N, 保存
// Ctrl+S, 保存并新增 Ctrl+Shift+S, 打印 Ctrl+P, 预览 Ctrl+Shift+P, 退出
// Ctrl+W; no two commands share a key.
std::string ToolBtnKey(const std::string& zName);
// The tip of a command: its caption and its key ("保存 (Ctrl+S)"); the
// caption alone without a key.
std::string ToolBtnTip(const std::string& zCaption, const std::string& zKey);

// One entry of a drop-down menu.
struct TToolMenuEntry {
  std::string Name;     // "T_" + tl_Name
  std::string Caption;  // tl_Cpt, or "-" for a separator line
  int ImgIdx = -1;
  bool IsSeparator = false;
  std::string Key;  // ToolBtnKey of the command
};

// One button of the bar.
struct TToolBtnEntry {
  std::string Name;     // "T_" + tl_Name
  std::string BtnName;  // tl_Name
  std::string Caption;
  int ImgIdx = -1;
  int Type = kToolBtnPlain;
  int Left = 0;
  int Width = 0;
  std::string MenuName;  // "TM_" + tl_Name for a drop-down button
  std::vector<TToolMenuEntry> Menu;
  std::string Key;  // ToolBtnKey of the command (none for a drop-down button)
  int Right() const { return Left + Width; }
};

// The width of a button of the kind: plain caption characters * zFontW +
// 25, drop-down + 37, divider 4.
int ToolBtnWidth(int zType, const std::string& zCaption, int zFontW);

// Whether a tool button or row-menu command (by its name, tl_Name or
// mn_Name) audits or withdraws an audit by hand: "SaveAdu", "SaveUnAdu",
// "BatAdu", "BatUnAdu", "Adu", "UnAdu". A book that does not audit by hand
// audits every document on its save, so these are offered only in a book
// that does.
bool IsAuditCommand(const std::string& zName);

// Whether a resolved row is added to the bar after a button of kind
// zLastType: the audit commands only when documents are audited by hand,
// "Pro" only with projects, no divider right after a divider.
bool ToolBtnShown(const ISuperObject& zRow, int zLastType, bool zIsAdu, bool zIsPro);

// The entries of a drop-down menu from a row's "Data" (without 802, 803,
// 806 and 807, and without the audit commands unless zIsAdu).
std::vector<TToolMenuEntry> ToolMenuEntries(const ISuperObject& zItems, bool zIsAdu = true);

// The bar of a resolved button list: the rows not 301, 302 or 709 that
// ToolBtnShown lets through, placed from the left edge 8, each one pixel
// right of the previous one. zLastType is the kind of the last button added
// before (the bar keeps it across refreshes) and becomes the kind of the
// last one added.
std::vector<TToolBtnEntry> ToolBarPlan(const ISuperObject& zBtnList, bool zIsAdu, bool zIsPro, int zFontW,
                                       int& zLastType);

// Widths and left edges again (after a caption changed).
void ToolBarRelayout(std::vector<TToolBtnEntry>& zEntries, int zFontW);

// The width of the bar: the right edge of the last button + 1, or 7.
int ToolBarWidth(const std::vector<TToolBtnEntry>& zEntries);
