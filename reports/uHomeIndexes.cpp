#include "uHomeIndexes.h"

#include <QLabel>
#include <QScrollArea>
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
  CloseWait();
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

void TFHomeTopBarItemBase::ReLayout() {
  const int icon = 32, left = 6 + icon + 6;
  imgIcon->setGeometry(6, std::max(0, (height() - icon) / 2 - 5), icon, icon);
  const int w = std::max(0, width() - left - 4);
  const int numH = lblNum1->sizeHint().height();
  const int top = std::max(0, (height() - numH) / 2);
  lblCpt1->setGeometry(left, std::max(0, top - 22), w, 20);
  const int numW = std::min(w, lblNum1->sizeHint().width());
  lblNum1->setGeometry(left, top, numW, numH);
  lblUnt1->setGeometry(left + numW + 2, top + numH - 22, std::max(0, w - numW - 2), 20);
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

void TFHomeTopBarItemTwo::ReLayout() {
  for (QLabel* l : {lblCpt2, lblNum2, lblUnt2, lblTip2}) l->setVisible(!FIsOne);
  if (FIsOne) {
    TFHomeTopBarItemBase::ReLayout();
    return;
  }
  const int icon = 32, left = 6 + icon + 6;
  imgIcon->setGeometry(6, std::max(0, (height() - icon) / 2 - 5), icon, icon);
  const int w = std::max(0, width() - left - 4);
  const int half = height() / 2;
  auto line = [&](QLabel* cpt, QLabel* num, QLabel* unt, QLabel* tip, int top) {
    const int cw = std::min(w / 2, cpt->sizeHint().width());
    cpt->setGeometry(left, top, cw, half - 4);
    const int nw = std::min(std::max(0, w - cw - 4), num->sizeHint().width());
    num->setGeometry(left + cw + 4, top, nw, half - 4);
    const int uw = std::min(std::max(0, w - cw - nw - 6), unt->sizeHint().width());
    unt->setGeometry(left + cw + nw + 6, top, uw, half - 4);
    tip->setGeometry(left + cw + nw + uw + 8, top, std::max(0, w - cw - nw - uw - 8), half - 4);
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
  const int tileW = scPage->viewport()->width() / 6;
  const int barH = scPage->viewport()->height();
  const auto tiles = Tiles();
  pnlTiles->resize(static_cast<int>(tiles.size()) * tileW, barH);
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->setGeometry(tileW * static_cast<int>(i), 0, tileW, barH);
}

void TFrHomeTopBar::resizeEvent(QResizeEvent* e) {
  TFrHomeParent::resizeEvent(e);
  PlaceTiles();
}
