#pragma once
// What the keys do on the menus a page pops up (a list row's menu, a
// condition caption's field menu, the tool bar's commands), decided without
// a widget.

#include <vector>

// One item of a menu as the keys see it.
struct TMenuKeyItem {
  bool Visible = true;
  bool Enabled = true;
  bool Separator = false;
};

// The item lit when a menu is opened by a key (the menu key, Shift+F10, F6,
// Space or Enter on a caption), so that Enter takes it and the arrows go on
// from it: the first shown, enabled item that is no separator; -1 when the
// menu has none. A menu opened by the mouse lights none.
int FirstLitItem(const std::vector<TMenuKeyItem>& zItems);
