#pragma once
// The inner state of the data grid, shared by its units (model, headers,
// delegate); no other unit includes it.

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QTextDocument>
#include <QVector>

#include "platform/DataGrid.h"

namespace hsp {

struct DataGrid::Impl {
  int FixedCols = 1;
  int FixedColWidth = 35;
  int ShownNumberWidth = 0;  // the row-number column's width as last laid out
  int DefaultRowHeight = 26;
  int FixedRowHeight = 26;
  int DefaultColWidth = 64;
  int StretchCol = -1;
  QHash<int, int> BaseWidths;  // widths set by code, the stretch column's floor
  bool ColumnSizing = true;
  bool RowSelect = true;
  bool ShowSelection = true;
  bool SelOnlyWithFocus = true;
  bool Editing = false;
  bool ReadOnly = false;
  bool Banding = false;
  bool GridLines = true;
  bool WordWrap = false;
  bool SortOnClick = false;
  bool SortIndicator = false;
  int SortCol = -1;
  Qt::SortOrder SortOrder = Qt::AscendingOrder;
  int UpdateDepth = 0;
  bool Inside = false;  // the focus is on the grid or its editor
  int HoverRow = -1;
  bool SettingWidth = false;
  QColor SelBg, SelText, HoverBg, OddBg, EvenBg, LineColor, FixedBg, FixedText, FixedLine, LinkColor;
  QFont FixedFont;
  QVector<QPixmap> Images;
  QVector<QRect> HeadMerges;  // header merges: x col, y row, width colSpan, height rowSpan
  // The open editor and its cell.
  QPointer<QWidget> Editor;
  int EditCol = -1, EditRow = -1;
  bool EditCommitted = false;
  QString EditText;  // the text the open editor was given
  bool DropDownOnOpen = false;
  const void* KeyHandled = nullptr;  // a key event the hooks already saw
  // Press cell of a click, for releases on the same cell.
  int PressCol = -1, PressRow = -1;
  bool Reverting = false;
  bool RowHeightsSet = false;  // a data row was given its own height
  // HTML cells laid out, by text, width and the style they were laid out in
  // (DataGridDelegate::CachedHtml): a repaint or a scroll back lays out no
  // cell again. Bounded; an entry evicted is laid out again when needed.
  QCache<QString, QTextDocument> HtmlLayouts{2000};
  int HtmlLayoutsMade = 0;
};

// Counts changes of the <IMG src> pictures: a laid-out cell of another
// generation is laid out again.
int& GridNamedImagesGeneration();

// The pictures of <IMG src> names and the image list shared by every grid.
QHash<QString, QPixmap>& GridNamedImages();
QVector<QPixmap>& GridSharedImages();

}  // namespace hsp
