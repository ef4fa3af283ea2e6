#include "uHomeIndexes.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include "shell/uUserMain.h"
#include "ui/uDm.h"
#include "ui/uListView.h"

namespace {

QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  return l;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A figure's size in points, bold; also as the label's own style, which
// outranks the font sizes of the skin's sheet.
void SetFigureFont(QLabel* l, int pt) {
  QFont f = l->font();
  f.setPointSize(pt);
  f.setBold(true);
  l->setFont(f);
  const QString sheet = QString("font-size: %1pt; font-weight: bold;").arg(pt);
  if (l->styleSheet() != sheet) l->setStyleSheet(sheet);
  l->ensurePolished();
}

// The width a label's text needs at the label's font; 0 when it shows none.
int TextW(const QLabel* l) {
  if (l->text().isEmpty()) return 0;
  l->ensurePolished();
  return std::max(l->sizeHint().width(), QFontMetrics(l->font()).horizontalAdvance(l->text()));
}

int64_t UserMask(int64_t (TUserMain::*get)() const) { return UserMain ? (UserMain->*get)() : 0; }

}  // namespace

// ---------------------------------------------------------------- TFrHomeIndexes

TFrHomeIndexes::TFrHomeIndexes(QWidget* AOwner)
    : TFrHomeParent(AOwner), lblCount(NewLabel(this, "lblCount")), lvList(new QTreeWidget(this)) {
  AddCaption("今日经营指标", 30);
  lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lvList->setObjectName("lvList");
  FList = new TUListView(lvList, &FData);
  FList->AddCol("Item", "类别", 110);
  FList->AddCol("Num", "值", 60, taRightJustify, {tctAutoCol});
  FList->FillGridHeader();
  // the values whole, the categories in the rest (cut when the list is
  // narrow, never below five characters); a value wider than the room the
  // category leaves wraps (SizeColumns)
  lvList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  lvList->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  lvList->setUniformRowHeights(false);
  lvList->setWordWrap(true);
  lvList->viewport()->installEventFilter(this);
  FData = ISuperObject::Array();
}

TFrHomeIndexes::~TFrHomeIndexes() { delete FList; }

void TFrHomeIndexes::SetData(const ISuperObject& zData) {
  TFrHomeParent::SetData(zData);
  OpenWait();
}

std::vector<THomeRead> TFrHomeIndexes::Requests() const {
  ISuperObject d = ISuperObject::Object();
  d.SetS("SDate", Today());
  d.SetS("EDate", Today());
  d.SetI("HWTTyep", 1);
  d.SetI("TypeID", THomeModel::IndicatorRequestMask(UserMask(&TUserMain::U_Indexes),
                                                      UserMask(&TUserMain::U_IndexesTop)));
  return {{"ExHomeData", d}};
}

void TFrHomeIndexes::Fill(const std::vector<ISuperObject>& zAnswers) {
  const ISuperObject answer = zAnswers.empty() ? ISuperObject() : zAnswers[0];
  THomeModel::TIndicatorRows rows;
  if (TJons::IsValid(answer)) rows = THomeModel::IndicatorRows(answer, FHWData, UserMask(&TUserMain::U_Indexes));
  FData = rows.List;
  FRtnData = rows.Forward;
  lblCount->setText(QString("共%1条").arg(FData.Length()));
  FList->FillData(&FData);
  SizeColumns();
  CloseWait();
}

QString TFrHomeIndexes::SizingKey() const {
  QString key = QString::number(lvList->viewport()->width()) + QChar(0x1f) + lvList->font().key() + QChar(0x1f) +
                QString::number(reinterpret_cast<quintptr>(lvList->style())) + QChar(0x1f) +
                lvList->headerItem()->text(1) + QChar(0x1e);
  for (int i = 0; i < lvList->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* it = lvList->topLevelItem(i);
    key += it->text(0) + QChar(0x1f) + it->text(1) + QChar(0x1f) + it->font(1).key() + QChar(0x1e);
  }
  return key;
}

void TFrHomeIndexes::SizeColumns() {
  constexpr int icon = 16;  // the groups' flags
  // the measure of a value takes a row's size hint into account: kept is only
  // the sizing of rows that have none yet (rows of a fill)
  const int rows = lvList->topLevelItemCount();
  bool fresh = true;
  for (int i = 0; fresh && i < rows; ++i) {
    const QTreeWidgetItem* it = lvList->topLevelItem(i);
    fresh = !it->sizeHint(0).isValid() && !it->sizeHint(1).isValid();
  }
  QString key = fresh ? SizingKey() : QString();
  if (fresh && key == FSizing.Key && FSizing.Hints.size() == static_cast<size_t>(rows)) {
    if (lvList->columnWidth(1) != FSizing.Value) lvList->setColumnWidth(1, FSizing.Value);
    lvList->setIconSize(FSizing.Flags ? QSize(icon, icon) : QSize(0, 0));
    for (int i = 0; i < rows; ++i) {
      QTreeWidgetItem* it = lvList->topLevelItem(i);
      const auto& [hint0, hint] = FSizing.Hints[static_cast<size_t>(i)];
      if (it->sizeHint(1) != hint) it->setSizeHint(1, hint);
      if (it->sizeHint(0) != hint0) it->setSizeHint(0, hint0);
    }
    return;
  }
  FSizing.Key.clear();
  FSizing.Hints.clear();
  const int margins = 2 * (lvList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lvList) + 1);
  const QFontMetrics fm(lvList->font());
  // the icon and a caption of five characters ("今日销售额") where the list
  // has room, so that every value says what it counts; a longer value wraps
  // between its figure and its words, never inside a figure and its unit
  const int category = icon + 12 + fm.horizontalAdvance(QStringLiteral("今日销售额"));
  static const QRegularExpression figure(QStringLiteral("^[-+0-9.,%]+.?"));
  int token = 0;
  for (int i = 0; i < lvList->topLevelItemCount(); ++i)
    token = std::max(token, fm.horizontalAdvance(figure.match(lvList->topLevelItem(i)->text(1)).captured(0)));
  const int whole = std::max(static_cast<QAbstractItemView*>(lvList)->sizeHintForColumn(1),
                              lvList->header()->sectionSizeHint(1));
  const int room = std::max(token + margins + 4, lvList->viewport()->width() - category);
  const int value = std::min({whole, room, std::max(0, lvList->viewport()->width() - icon - 12)});
  lvList->setColumnWidth(1, value);
  // a category too wide for the rest is written in lines rather than cut
  // ("销…" for 销售单数 on a 1024 screen); where the flags would leave it
  // less than two characters a line, the flags go
  const int rest = lvList->viewport()->width() - value;
  // the room of a category's text as the style lays out its cell
  auto textRoom = [&](bool zFlag) {
    QStyleOptionViewItem opt;
    opt.initFrom(lvList->viewport());
    opt.rect = QRect(0, 0, std::max(1, rest), fm.height() + 4);
    opt.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
    if (zFlag) opt.features |= QStyleOptionViewItem::HasDecoration;
    opt.decorationSize = zFlag ? QSize(icon, icon) : QSize(0, 0);
    opt.text = QString(40, QChar(0x6D4B));  // wider than the cell: the room there is
    return lvList->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, lvList).width() - margins;
  };
  const bool flags = textRoom(true) >= fm.horizontalAdvance(QStringLiteral("销售"));
  lvList->setIconSize(flags ? QSize(icon, icon) : QSize(0, 0));
  const int categoryRoom = std::max(1, textRoom(flags));
  // a row whose value or category wraps is as tall as its lines
  for (int i = 0; i < lvList->topLevelItemCount(); ++i) {
    QTreeWidgetItem* it = lvList->topLevelItem(i);
    const int one = fm.horizontalAdvance(it->text(1)) + margins;
    const int h = fm.boundingRect(QRect(0, 0, std::max(1, value - margins), 10000), Qt::TextWordWrap, it->text(1)).height();
    const QSize hint = one > value ? QSize(one, h + 4) : QSize();
    if (it->sizeHint(1) != hint) it->setSizeHint(1, hint);
    const bool cut = fm.horizontalAdvance(it->text(0)) > categoryRoom;
    const int h0 = fm.boundingRect(QRect(0, 0, categoryRoom, 10000), Qt::TextWordWrap, it->text(0)).height();
    const QSize hint0 = cut ? QSize(1, h0 + 4) : QSize();
    if (it->sizeHint(0) != hint0) it->setSizeHint(0, hint0);
    if (fresh) FSizing.Hints.emplace_back(hint0, hint);
  }
  if (!fresh) return;
  FSizing.Value = value;
  FSizing.Flags = flags;
  FSizing.Key = std::move(key);
}

bool TFrHomeIndexes::eventFilter(QObject* o, QEvent* e) {
  if (o == lvList->viewport() && e->type() == QEvent::Resize) SizeColumns();
  return TFrHomeParent::eventFilter(o, e);
}

std::string TFrHomeIndexes::FillContext() const { return std::to_string(UserMask(&TUserMain::U_Indexes)); }

void TFrHomeIndexes::resizeEvent(QResizeEvent* e) {
  TFrHomeParent::resizeEvent(e);
  lblCount->setGeometry(width() - 90, 4, 82, 24);
  lvList->setGeometry(4, 32, std::max(0, width() - 8), std::max(0, height() - 36));
}

// ---------------------------------------------------------------- tiles

TFHomeTopBarItemBase::TFHomeTopBarItemBase(QWidget* AOwner)
    : QFrame(AOwner),
      imgIcon(new QLabel(this)),
      lblCpt1(NewLabel(this, "lblCpt1")),
      lblNum1(NewLabel(this, "lblNum1")),
      lblUnt1(NewLabel(this, "lblUnt1")),
      lblTip1(NewLabel(this, "lblTip1")) {
  imgIcon->setObjectName("imgIcon");
  SetFigureFont(lblNum1, 22);
  setFrameShape(QFrame::StyledPanel);
}

void TFHomeTopBarItemBase::SetHomeWorkRowData(const ISuperObject& zData, const ISuperObject& zHomeWorkRow) {
  const THomeModel::TTile t = THomeModel::Tile(zHomeWorkRow, zData);
  FIsOne = t.IsOne;
  imgIcon->setPixmap(TDm::Image(32, t.ImgIdx));
  lblCpt1->setText(Q(t.Cpt1));
  lblNum1->setText(Q(t.Num1));
  lblUnt1->setText(Q(t.Unt1));
  lblTip1->setText(Q(t.Tip1));
  SetFigureFont(lblNum1, t.FontSize);
  ReLayout();
}

int TFHomeTopBarItemBase::NeededWidth(int zMin) const {
  return THomeModel::TileWidth(true, {TextW(lblCpt1), TextW(lblNum1), TextW(lblUnt1), TextW(lblTip1)}, {}, zMin);
}

void TFHomeTopBarItemBase::ReLayout() {
  const int icon = 32, left = THomeModel::TileLeft;
  imgIcon->setGeometry(6, std::max(0, (height() - icon) / 2 - 5), icon, icon);
  const int w = std::max(0, width() - left - THomeModel::TileRight);
  const int numH = lblNum1->sizeHint().height();
  const int top = std::max(0, (height() - numH) / 2);
  lblCpt1->setGeometry(left, std::max(0, top - 22), w, 20);
  const int numW = std::min(w, TextW(lblNum1));
  lblNum1->setGeometry(left, top, numW, numH);
  const int untX = numW + THomeModel::TileGapNumUnt;
  lblUnt1->setGeometry(left + untX, top + numH - 22, std::max(0, w - untX), 20);
  lblTip1->setGeometry(left, top + numH, w, 18);
}

void TFHomeTopBarItemBase::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  ReLayout();
}

TFHomeTopBarItemTwo::TFHomeTopBarItemTwo(QWidget* AOwner)
    : TFHomeTopBarItemBase(AOwner),
      lblCpt2(NewLabel(this, "lblCpt2")),
      lblNum2(NewLabel(this, "lblNum2")),
      lblUnt2(NewLabel(this, "lblUnt2")),
      lblTip2(NewLabel(this, "lblTip2")) {
  SetFigureFont(lblNum2, 16);
}

void TFHomeTopBarItemTwo::SetHomeWorkRowData(const ISuperObject& zData, const ISuperObject& zHomeWorkRow) {
  const THomeModel::TTile t = THomeModel::Tile(zHomeWorkRow, zData);
  lblCpt2->setText(Q(t.Cpt2));
  lblNum2->setText(Q(t.Num2));
  lblUnt2->setText(Q(t.Unt2));
  lblTip2->setText(Q(t.Tip2));
  TFHomeTopBarItemBase::SetHomeWorkRowData(zData, zHomeWorkRow);
}

int TFHomeTopBarItemTwo::NeededWidth(int zMin) const {
  if (FIsOne) return TFHomeTopBarItemBase::NeededWidth(zMin);
  return THomeModel::TileWidth(false, {TextW(lblCpt1), TextW(lblNum1), TextW(lblUnt1), TextW(lblTip1)},
                               {TextW(lblCpt2), TextW(lblNum2), TextW(lblUnt2), TextW(lblTip2)}, zMin);
}

void TFHomeTopBarItemTwo::ReLayout() {
  for (QLabel* l : {lblCpt2, lblNum2, lblUnt2, lblTip2}) l->setVisible(!FIsOne);
  if (FIsOne) {
    TFHomeTopBarItemBase::ReLayout();
    return;
  }
  const int icon = 32, left = THomeModel::TileLeft;
  imgIcon->setGeometry(6, std::max(0, (height() - icon) / 2 - 5), icon, icon);
  const int right = std::max(left, width() - THomeModel::TileRight);
  const int half = height() / 2;
  // side by side as the model measures a line, each cut only where the tile
  // is narrower than the model's width
  auto line = [&](QLabel* cpt, QLabel* num, QLabel* unt, QLabel* tip, int top) {
    int x = left;
    auto put = [&](QLabel* l, int want, int gap) {
      const int lw = std::clamp(want, 0, std::max(0, right - x));
      l->setGeometry(x, top, lw, half - 4);
      x += lw + gap;
    };
    put(cpt, TextW(cpt), THomeModel::TileGapCptNum);
    put(num, TextW(num), THomeModel::TileGapNumUnt);
    put(unt, TextW(unt), THomeModel::TileGapUntTip);
    put(tip, right - x, 0);
  };
  SetFigureFont(lblNum1, 16);
  line(lblCpt1, lblNum1, lblUnt1, lblTip1, 4);
  line(lblCpt2, lblNum2, lblUnt2, lblTip2, half);
}

// ---------------------------------------------------------------- TFrHomeTopBar

TFrHomeTopBar::TFrHomeTopBar(QWidget* AOwner)
    : TFrHomeParent(AOwner), scPage(new QScrollArea(this)), pnlTiles(new QWidget) {
  scPage->setObjectName("scPage");
  scPage->setFrameShape(QFrame::NoFrame);
  scPage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scPage->setWidget(pnlTiles);
  pnlTiles->setObjectName("pnlTiles");
}

std::vector<TFHomeTopBarItemTwo*> TFrHomeTopBar::Tiles() const {
  std::vector<TFHomeTopBarItemTwo*> out;
  for (QObject* o : pnlTiles->children())
    if (auto* t = qobject_cast<TFHomeTopBarItemTwo*>(o)) out.push_back(t);
  return out;
}

void TFrHomeTopBar::FillData(const ISuperObject& zData) {
  const int64_t mask = UserMask(&TUserMain::U_IndexesTop);
  if (zData && zData == FShownRows && mask == FShownMask) return;
  FShownRows = zData;
  FShownMask = mask;
  const auto rows = THomeModel::TopBarRows(zData, FHWData, mask);
  std::vector<TFHomeTopBarItemTwo*> tiles = Tiles();
  // the same indicators in the same order: the tiles there take their new
  // figures; else they are made anew
  bool same = tiles.size() == rows.size();
  for (size_t i = 0; same && i < rows.size(); ++i)
    same = tiles[i]->objectName() == QString("Item_%1").arg(rows[i].first.I("TypeID"));
  if (!same) {
    for (TFHomeTopBarItemTwo* t : tiles) delete t;
    tiles.clear();
    for (const auto& r : rows) {
      auto* tile = new TFHomeTopBarItemTwo(pnlTiles);
      tile->setObjectName(QString("Item_%1").arg(r.first.I("TypeID")));
      tiles.push_back(tile);
    }
  }
  for (size_t i = 0; i < rows.size(); ++i) tiles[i]->SetHomeWorkRowData(rows[i].first, rows[i].second);
  if (!same)
    for (TFHomeTopBarItemTwo* t : tiles) t->show();
  PlaceTiles();
}

void TFrHomeTopBar::PlaceTiles() {
  scPage->setGeometry(0, 0, width(), height());
  // tiles of one width, a sixth of the bar, or wider where a tile's texts
  // need more (then the bar scrolls): no caption or figure is cut
  const int minW = scPage->width() / 6;
  const auto tiles = Tiles();
  int tileW = minW;
  for (TFHomeTopBarItemTwo* t : tiles) tileW = std::max(tileW, t->NeededWidth(minW));
  const int total = tileW * static_cast<int>(tiles.size());
  const int barH = std::max(0, scPage->height() - (total > scPage->width() ? scPage->horizontalScrollBar()->sizeHint().height() : 0));
  pnlTiles->resize(total, barH);
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->setGeometry(tileW * static_cast<int>(i), 0, tileW, barH);
}

void TFrHomeTopBar::resizeEvent(QResizeEvent* e) {
  TFrHomeParent::resizeEvent(e);
  PlaceTiles();
}
