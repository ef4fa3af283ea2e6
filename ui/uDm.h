#pragma once
// TDm: the data module of the screens. It loads the skin, answers the colour
// of a colour role (TColorType) in that skin, and holds the image lists:
// pictures of our own drawing at 16, 18, 24, 32 and 48 pixels, addressed by
// the indexes the screens use (0-4 the marks 1 to 5 as red, orange,
// yellow, green and blue flags, 5 no mark as an empty flag, 15 the wait
// picture, 49 a page, 77-81 the document navigation, 96 help; every other index has a
// picture of its own as well).
//
// Main thread only (the colours may be read on any thread once the skin is
// loaded).

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Colour roles of cells and controls.
enum TColorType {
  cltNode,     // normal
  cltHot,      // hot (focused selection)
  cltOdd,      // odd row
  cltEven,     // even row
  cltSelect,   // selected
  cltErr,      // error (warning colours)
  cltDel,      // deleted (alert colours)
  cltLock,     // voided
  cltRefund,   // refund
  cltGray,     // grey
  cltSilver    // silver
};

class TDm {
 public:
  TDm() = delete;

  // Loads the skin of the program folder (the application's folder when
  // empty); false when its files are missing.
  static bool Create(const QString& programFolder = QString());

  // The text colour of a role in the skin; black for any other value.
  static QColor TextColor(int pColorType);
  // The background colour of a role; white for any other value. cltEven is
  // the even-row colour with each of its three bytes raised by 4, capped at
  // 255.
  static QColor BGColor(int pColorType);
  // Each of the three colour bytes raised by pStep, capped at 255.
  static QColor RaiseBytes(const QColor& c, int pStep);

  // The colour of a mark (1 red, 2 orange, 3 yellow, 4 green, 5 blue), as
  // its flag (picture mark − 1) shows it; invalid for any other number.
  static QColor SignColor(int pSign);

  // Sizes of the image lists.
  static constexpr int kSizes[] = {16, 18, 24, 32, 48};
  // Pictures per list (indexes 0 .. kImageCount - 1).
  static constexpr int kImageCount = 100;
  // The picture of the index in the list of that size; a null pixmap for an
  // index outside the list or a size that is not a list.
  static QPixmap Image(int pSize, int pIndex);
  // The picture at every size.
  static QIcon Icon(int pIndex);
};
