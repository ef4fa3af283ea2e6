/*
 * Fills one shared popup with document rows and places it by its owner. ShowSelectInv calls
 * SetData before it moves and shows the window, because the placement needs the size that SetData
 * works out. A click on a row or on the go-to button ends in Pick, which calls the handler that
 * SetData stored. Apart from this, gAnchor holds the widget to open under for owners that are no
 * widget.
 */
#include "uSelectInv.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include "platform/PopupPlace.h"

#include <algorithm>

namespace {

TSharedForm<TFSelectInv> gSelectInv;

constexpr int kWidth = 516;
constexpr int kMaxHeight = 505;
constexpr int kEmptyHeight = 60;

// Turns null by itself when the widget is destroyed, so Current() then answers null.
QPointer<QWidget> gAnchor;

// Where the window opens for Owner: on the available area of Owner's screen
// (of the screen under the cursor without an owner).
QPoint PlaceFor(QWidget* Owner, const QSize& zSize) {
  const QRect owner = Owner ? QRect(Owner->mapToGlobal(QPoint(0, 0)), Owner->size()) : QRect(QCursor::pos(), QSize());
  QScreen* s = Owner ? Owner->screen() : QGuiApplication::screenAt(QCursor::pos());
  // screenAt gives null where no screen lies under the point; the primary screen stands in then.
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? SelectInvPos(owner, zSize, s->availableGeometry()) : owner.bottomLeft() + QPoint(0, 1);
}

}  // namespace

TFSelectInv::TFSelectInv(QWidget* parent)
    : TFToolFormParent(parent), lv_Data(new QTreeWidget(this)), FList(lv_Data), FDate(ISuperObject::Array()) {
  setObjectName(QStringLiteral("FSelectInv"));
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  lv_Data->setObjectName(QStringLiteral("lv_Data"));
  lv_Data->setHeaderHidden(true);
  lv_Data->setFrameShape(QFrame::NoFrame);
  lv_Data->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  lv_Data->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // the time "mm-dd hh:mm" whole beside a full document number
  FList.SetCols({{"Code", QStringLiteral("单号"), 180, Qt::AlignLeft},
                 {"Cust", QStringLiteral("往来"), 160, Qt::AlignLeft},
                 {"Guy", QStringLiteral("制单人"), 70, Qt::AlignHCenter},
                 {"Date", QStringLiteral("制单时间"), 100, Qt::AlignHCenter}});
  btn_GoTo = new QPushButton(QStringLiteral("暂未找到今日的单据，请到单据列表中搜索..."), this);
  btn_GoTo->setObjectName(QStringLiteral("btn_GoTo"));
  btn_GoTo->setAutoDefault(false);
  connect(btn_GoTo, &QPushButton::clicked, this, [this] {
    ISuperObject go = ISuperObject::Object();
    go.SetS("Goto", "Goto");
    Pick(go);
  });
  connect(lv_Data, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (ISuperObject row = RowOf(item); row.IsObject()) Pick(row);
  });
  resize(kWidth, kEmptyHeight);
}

void TFSelectInv::SetData(const ISuperObject& zData, TTaskNotify zOnSelect) {
  FOnSelect = std::move(zOnSelect);
  // The clone keeps later changes to the caller's rows out of this window; anything but an array
  // counts as no rows and brings up the go-to button.
  FDate = zData.IsArray() ? zData.Clone() : ISuperObject::Array();
  FList.Fill(FDate);
  const int rows = lv_Data->topLevelItemCount();
  const bool has = rows > 0;
  btn_GoTo->setVisible(!has);
  lv_Data->setVisible(has);
  int h = kEmptyHeight;
  if (has) {
    // The style must be applied first, or the row height below could be measured with the wrong
    // font.
    lv_Data->ensurePolished();
    // Rows 20 high: 10 rows give 205, while 30 rows would give 605 and are cut to 505, where the
    // list scrolls. The floor of 1 covers a size hint of -1.
    h = std::min(std::max(lv_Data->sizeHintForRow(0), 1) * rows + 5, kMaxHeight);
  }
  resize(kWidth, h);
  lv_Data->setGeometry(0, 0, kWidth, h);
  btn_GoTo->setGeometry(8, 10, kWidth - 16, kEmptyHeight - 20);
}

void TFSelectInv::Pick(const ISuperObject& zRow) {
  // the caller may open a page or show this window again from its handler
  TTaskNotify onSelect = FOnSelect;
  // Closing comes before the call, so a window shown again by the handler stays open.
  close();
  if (onSelect) onSelect(zRow);
}

void ShowSelectInv(QWidget* Owner, const ISuperObject& Data, TTaskNotify OnSelect) {
  TFSelectInv* w = gSelectInv.Create();
  w->SetData(Data, std::move(OnSelect));
  w->move(PlaceFor(Owner, w->size()));
  w->show();
  w->raise();
}

QPoint SelectInvPos(const QRect& zOwner, const QSize& zSize, const QRect& zArea) {
  return hsp::PopupPlace(zOwner, zSize, zArea).topLeft();
}

// Saving the previous anchor makes nested anchors a stack, so they must end in reverse order of
// their creation, as local variables do.
TSelectInvAnchor::TSelectInvAnchor(QWidget* zWidget) : FPrev(gAnchor) { gAnchor = zWidget; }

TSelectInvAnchor::~TSelectInvAnchor() { gAnchor = FPrev; }

QWidget* TSelectInvAnchor::Current() { return gAnchor; }

TFSelectInv* FSelectInv() { return gSelectInv.Get(); }

void FreeSelectInv() { gSelectInv.Free(); }
