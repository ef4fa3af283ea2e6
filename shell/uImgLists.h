#pragma once
// The image lists of the main window and its menus, addressed by the numbers
// the catalogue and the screens use:
//   - Module: the 16-pixel pictures of the main menus ("mn_ImgIdx", and the
//     number + 1 for the hot and selected state);
//   - Menu: the 24-pixel pictures of the record groups ("reg_ImgIdx"), also
//     the images of the page tabs;
//   - Image: the 16-pixel pictures of the window's own buttons (20/21 the
//     quick-tool fold, 56/57 the left-menu fold, 30 the quick "new" button);
//   - Tip: the online (13) and offline (12) markers;
//   - ServerUpDown: the sync indicators, 0/1 upload off/on, 2/3 download
//     off/on;
//   - Stamp: the document stamps 1 to 7 (edited, audited, closed, draft,
//     submitted, voided, deleted), drawn here.
// A number with a name in the freedesktop icon theme (Adwaita) shows that
// icon; any other number, and every number when the theme is missing, shows
// the data module's own drawing of the number (TDm::Image).
//
// Main thread only.

#include <QIcon>
#include <QPixmap>

#include <vector>

enum class TImgList { Module, Menu, Image, Tip, ServerUpDown, Stamp };

class TImgLists {
 public:
  TImgLists() = delete;
  // The pixel size of a list's pictures.
  static int Size(TImgList zList);
  // The theme icon name of a number; nullptr when the number has none.
  static const char* IconName(TImgList zList, int zIndex);
  // Every number of a list that has a theme icon name.
  static std::vector<int> Mapped(TImgList zList);
  // The picture of a number at zSize pixels (the list's size when 0); a null
  // pixmap for a negative number.
  static QPixmap Pixmap(TImgList zList, int zIndex, int zSize = 0);
  static QIcon Icon(TImgList zList, int zIndex);
};
