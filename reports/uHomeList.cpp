/*
 * Fills the home page's warning list from the answers to several definitions at once. SetData
 * opens the wait display, Requests asks for today's rows of each definition, and Fill shows the
 * joined rows and closes the wait. The joining is done by ListFill, either ahead of time through
 * Preparer or inside Fill when nothing was prepared. Both ways read the same definitions and
 * columns, so they give the same rows.
 */
#include "uHomeList.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTreeView>

#include "ui/uListView.h"

// The picture is made on the first call and kept, so that call must come after the application
// object exists.
QPixmap HomeEmptyPicture() {
  static QPixmap pic = [] {
    QPixmap p(QCoreApplication::applicationDirPath() + "/sys/img/home_empty.png");
    if (!p.isNull()) return p;
    p = QPixmap(96, 72);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(190, 196, 204), 2));
    g.setBrush(QColor(236, 239, 243));
    g.drawRoundedRect(QRectF(14, 10, 68, 48), 6, 6);
    g.drawLine(QPointF(26, 26), QPointF(70, 26));
    g.drawLine(QPointF(26, 36), QPointF(60, 36));
    g.drawLine(QPointF(26, 46), QPointF(50, 46));
    return p;
  }();
  return pic;
}

// Centres the picture in the space below zTop. In a host 200 high, with zTop 56 and a picture 72
// high, top is 56 + 72 / 2 = 92; a host 100 high would give 42, so the limit of 57 holds.
void PlaceEmptyPicture(QLabel* zPicture, QWidget* zHost, int zTop) {
  const QPixmap p = zPicture->pixmap();
  const int w = p.width(), h = p.height();
  const int top = std::max(zTop + 1, zTop + (zHost->height() - zTop - h) / 2);
  zPicture->setGeometry((zHost->width() - w) / 2, top, w, h);
  zPicture->raise();
}

TFrHomeList::TFrHomeList(QWidget* AOwner)
    : TFrHomeParent(AOwner), lblCount(new QLabel(this)), lvList(new QTreeView(this)), imgEmpty(new QLabel(this)) {
  AddCaption(" 提示、预警", 31);
  lblCount->setObjectName("lblCount");
  lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lvList->setObjectName("lvList");
  // one line a row: the view need not measure thousands of rows to lay them out
  lvList->setUniformRowHeights(true);
  imgEmpty->setObjectName("imgEmpty");
  imgEmpty->setPixmap(HomeEmptyPicture());
  imgEmpty->setAttribute(Qt::WA_TransparentForMouseEvents);
  FList = new TUListView(lvList, &FData);
  FList->AddCol("Item", "类别", 90);
  FList->AddCol("Caption", "标题", 260);
  FList->AddCol("Node", "备注", 190);
  FList->FillGridHeader();
  FData = ISuperObject::Array();
}

TFrHomeList::~TFrHomeList() { delete FList; }

void TFrHomeList::SetData(const ISuperObject& zData) {
  TFrHomeParent::SetData(zData);
  OpenWait();
}

std::vector<THomeRead> TFrHomeList::Requests() const {
  std::vector<THomeRead> out;
  if (FHWData.IsArray())
    for (const ISuperObject& d : FHWData) out.push_back(HomeData(d, Today(), Today()));
  return out;
}

namespace {

struct TListFill {
  ISuperObject Data;
  TUListRows Rows;
};

// Answers are matched to definitions by position, so they must come in the order of Requests. An
// answer that is no object is skipped without shifting the others.
std::shared_ptr<TListFill> ListFill(const ISuperObject& zDefs, const std::vector<TCol>& zCols,
                                    const std::vector<ISuperObject>& zAnswers) {
  auto out = std::make_shared<TListFill>();
  out->Data = ISuperObject::Array();
  for (size_t i = 0; i < zAnswers.size() && zDefs.IsArray(); ++i) {
    const ISuperObject& a = zAnswers[i];
    if (!a.IsObject()) continue;
    const ISuperObject rows = a.O(TJons::S(zDefs.At(i), "h_ID"));
    if (rows.IsArray())
      for (const ISuperObject& r : rows) out->Data.Add(r);
  }
  out->Rows = TUListView::PrepareRows(zCols, out->Data);
  return out;
}

}  // namespace

// The function captures the definitions and columns by value and not this, so it can run without
// touching the widget.
TFrHomeParent::TPrepareFn TFrHomeList::Preparer() const {
  return [defs = FHWData, cols = FList->Cols()](const std::vector<ISuperObject>& zAnswers) {
    return std::static_pointer_cast<void>(ListFill(defs, cols, zAnswers));
  };
}

void TFrHomeList::Fill(const std::vector<ISuperObject>& zAnswers) {
  std::shared_ptr<TListFill> fill = TakePrepared<TListFill>();
  if (!fill) fill = ListFill(FHWData, FList->Cols(), zAnswers);
  // FData must hold the new rows before FillRows is given its address.
  FData = fill->Data;
  lblCount->setText(QString("共%1条").arg(FData.Length()));
  LetGo(FList->FillRows(std::move(fill->Rows), &FData));
  imgEmpty->setVisible(FData.Length() == 0);
  PlaceEmptyPicture(imgEmpty, this, lvList->y() + 24);
  CloseWait();
}

void TFrHomeList::resizeEvent(QResizeEvent* e) {
  TFrHomeParent::resizeEvent(e);
  lblCount->setGeometry(width() - 90, 4, 82, 24);
  lvList->setGeometry(4, 32, std::max(0, width() - 8), std::max(0, height() - 36));
  PlaceEmptyPicture(imgEmpty, this, lvList->y() + 24);
}
