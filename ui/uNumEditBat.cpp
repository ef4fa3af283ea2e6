/*
 * Runs one shared tool window that collects a batch change for a grid cell and passes it to a
 * callback. ShowNumEditBat fills in the title, cell and callback while the window is hidden,
 * places it and shows it; showEvent then clears the previous choices. From there a click on the
 * confirm button packs the state of the widgets into an object through Result and calls the stored
 * callback.
 */
#include "uNumEditBat.h"

#include <QApplication>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

#include "platform/Labels.h"
#include "platform/Skin.h"
#include "ui/uDm.h"
#include "ui/uPopupList.h"

namespace {

TSharedForm<TFNumEditBat> gNumEditBat;

constexpr int kImgAmount = 92;
constexpr int kImgRatio = 91;

QPushButton* ToggleButton(QWidget* parent, const char* zName, const QString& zCaption, const QRect& zRect) {
  auto* b = new QPushButton(zCaption, parent);
  b->setObjectName(QString::fromLatin1(zName));
  b->setGeometry(zRect);
  b->setCheckable(true);
  b->setAutoDefault(false);
  // Without focus, a click on a direction leaves the keyboard in the number box.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

TFNumEditBat::TFNumEditBat(QWidget* parent) : TFToolFormParent(parent) {
  setObjectName(QStringLiteral("FNumEditBat"));
  setFixedSize(196, 228);
  // the cross of buttons is narrow: smaller text and padding than elsewhere;
  // a button that is down shows the selection colours
  setStyleSheet(QStringLiteral("QPushButton { padding: 2px 1px; font-size: 12px; }"
                               "QPushButton:checked { color: %1; background-color: %2; border-color: %3; }")
                    .arg(hsp::Skin::Color(hsp::PaletteEntry::SelectText).name(),
                         hsp::Skin::Color(hsp::PaletteEntry::SelectBg).name(),
                         hsp::Skin::Color(hsp::PaletteEntry::FocusSelectBg).name()));

  dBar_Top = new QFrame(this);
  dBar_Top->setObjectName(QStringLiteral("dBar_Top"));
  hsp::Skin::SetSection(dBar_Top, hsp::section::DragBar);
  dBar_Top->setGeometry(0, 0, 196, 26);
  dBar_Top->setCursor(Qt::SizeAllCursor);
  lbl_Title = new hsp::ImageLabel(dBar_Top);
  lbl_Title->setObjectName(QStringLiteral("lbl_Title"));
  lbl_Title->setGeometry(6, 3, 184, 20);
  lbl_Title->setAttribute(Qt::WA_TransparentForMouseEvents);  // drags the window

  SBtn_UP = ToggleButton(this, "SBtn_UP", QStringLiteral("含上面"), QRect(58, 32, 80, 28));
  SBtn_LEFT = ToggleButton(this, "SBtn_LEFT", QStringLiteral("含左面"), QRect(2, 64, 54, 28));
  SBtn_2 = ToggleButton(this, "SBtn_2", QStringLiteral("含当前单元格"), QRect(58, 64, 80, 28));
  SBtn_2->setChecked(true);
  // Checking the button again emits toggled once more, this time with down true, so the nesting
  // ends after one step.
  connect(SBtn_2, &QPushButton::toggled, SBtn_2, [this](bool down) {
    if (!down) SBtn_2->setChecked(true);  // always down
  });
  SBtn_RIGHT = ToggleButton(this, "SBtn_RIGHT", QStringLiteral("含右面"), QRect(140, 64, 54, 28));
  SBtn_DOWN = ToggleButton(this, "SBtn_DOWN", QStringLiteral("含下面"), QRect(58, 96, 80, 28));

  rb_JE = new QRadioButton(QStringLiteral("按金额"), this);
  rb_JE->setObjectName(QStringLiteral("rb_JE"));
  rb_JE->setGeometry(16, 130, 80, 24);
  rb_JE->setChecked(true);
  rb2 = new QRadioButton(QStringLiteral("按比率"), this);
  rb2->setObjectName(QStringLiteral("rb2"));
  rb2->setGeometry(104, 130, 80, 24);
  // The two radio buttons share a parent and exclude each other, so rb_JE toggles on every change
  // of mode and one connection is enough. It is made after setChecked(true), because ApplyMode
  // needs lbl_Num and edt_Num, which are created below.
  connect(rb_JE, &QRadioButton::toggled, this, [this] { ApplyMode(); });

  lbl_Num = new hsp::ImageLabel(this);
  lbl_Num->setObjectName(QStringLiteral("lbl_Num"));
  lbl_Num->setGeometry(4, 160, 84, 26);
  edt_Num = new QDoubleSpinBox(this);
  edt_Num->setObjectName(QStringLiteral("edt_Num"));
  edt_Num->setGeometry(90, 160, 100, 26);
  edt_Num->setDecimals(2);
  edt_Num->setSingleStep(1);  // the arrow keys step by 1
  edt_Num->setButtonSymbols(QAbstractSpinBox::NoButtons);

  SBtn_1 = new QPushButton(QStringLiteral("确认增减"), this);
  SBtn_1->setObjectName(QStringLiteral("SBtn_1"));
  SBtn_1->setGeometry(6, 194, 184, 28);
  SBtn_1->setAutoDefault(false);
  BlueGetColoring(SBtn_1);
  connect(SBtn_1, &QPushButton::clicked, this, [this] {
    // The callback is looked up at the click, so the one from the latest SetCell is called; an
    // empty one is skipped.
    if (OnRtnFun) OnRtnFun(Result());
  });
  ApplyMode();
}

// The label holds only the shortened text, cut to 184 - 24 = 160 pixels, so the full title is kept
// in a property for Title() and in the tooltip.
void TFNumEditBat::SetTitle(const std::string& zTitle) {
  QString t = QString::fromStdString(zTitle);
  lbl_Title->setToolTip(t);
  lbl_Title->setText(lbl_Title->fontMetrics().elidedText(t, Qt::ElideRight, lbl_Title->width() - 24));
  lbl_Title->setProperty("fullText", t);
}

std::string TFNumEditBat::Title() const { return lbl_Title->property("fullText").toString().toStdString(); }

void TFNumEditBat::SetCell(int ACol, int ARow, const QRect& OwnerRect, TTaskNotify RtnFun) {
  qCol = ACol;
  qRow = ARow;
  qOwnerRect = OwnerRect;
  OnRtnFun = std::move(RtnFun);
}

// For a cell at (300, 250), 80 by 20, and a window of 196 by 228: left gives (84, 251), right
// (400, 251), above (300, 12) and below (300, 280).
QPoint TFNumEditBat::PlaceFor(const QRect& zRect, int ArrowType, const QSize& zSize, const QPoint& zCursor) {
  // right and bottom edges as the cell's own: one past its last pixel
  const int right = zRect.x() + zRect.width(), bottom = zRect.y() + zRect.height();
  switch (ArrowType) {
    case naLeft: return {zRect.x() - zSize.width() - 20, zRect.y() + 1};
    case naRight: return {right + 20, zRect.y() + 1};
    case naAbove: return {zRect.x(), zRect.y() - zSize.height() - 10};
    case naBelow: return {zRect.x(), bottom + 10};
    default: return zCursor;
  }
}

// Each call overwrites the number, so an amount typed before a change of mode is lost. Amounts may
// be negative; ratios may not.
void TFNumEditBat::ApplyMode() {
  const bool amount = rb_JE->isChecked();
  if (amount) {
    edt_Num->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    edt_Num->setValue(0);
  } else {
    edt_Num->setRange(0, 200);
    edt_Num->setValue(100);
  }
  lbl_Num->setText(amount ? QStringLiteral("增减金额") : QStringLiteral("增减比率"));
  lbl_Num->SetImage(TDm::Image(16, amount ? kImgAmount : kImgRatio));
}

ISuperObject TFNumEditBat::Result() const {
  ISuperObject r = ISuperObject::Object();
  r.SetB("UP", SBtn_UP->isChecked());
  r.SetB("DOWN", SBtn_DOWN->isChecked());
  r.SetB("LEFT", SBtn_LEFT->isChecked());
  r.SetB("RIGHT", SBtn_RIGHT->isChecked());
  r.SetB("ISJE", rb_JE->isChecked());
  // The number goes out as shown: a ratio of 100 percent is 100, not 1. The caller must read ISJE
  // to know which kind it is.
  r.SetD("NUM", edt_Num->value());
  r.SetI("ROW", qRow);
  r.SetI("COL", qCol);
  return r;
}

// The mode itself is not reset: after a ratio was used, the next opening is again by ratio, with
// the number back at 100.
void TFNumEditBat::showEvent(QShowEvent* e) {
  for (QPushButton* b : {SBtn_UP, SBtn_DOWN, SBtn_LEFT, SBtn_RIGHT}) b->setChecked(false);
  ApplyMode();
  TFToolFormParent::showEvent(e);
}

void ShowNumEditBat(const std::string& Title, int ACol, int ARow, bool IsAutoClose, int ArrowType,
                    TTaskNotify RtnFun, const QRect& OwnerRect) {
  TFNumEditBat* w = gNumEditBat.Create();
  if (w->isVisible()) {
    // On this return the new title, cell numbers and callback are dropped, and the window keeps
    // those of its first opening.
    if (w->OwnerRect() == OwnerRect) return;
    // Closing first makes the later show() send a show event, which is what resets the direction
    // buttons and the number.
    w->close();
  }
  w->IsAutoClose = IsAutoClose;
  w->SetTitle(Title);
  w->SetCell(ACol, ARow, OwnerRect, std::move(RtnFun));
  // The arrow type doubles as the picture number in list 16, so changing the values of
  // TNumEditArrow changes the title's picture too.
  w->lbl_Title->SetImage(TDm::Image(16, ArrowType));
  w->move(TFNumEditBat::PlaceFor(OwnerRect, ArrowType, w->size(), QCursor::pos()));
  // other drop-downs close first (one that stays open ends the round)
  for (QWidget* p = QApplication::activePopupWidget(); p;) {
    p->close();
    QWidget* next = QApplication::activePopupWidget();
    p = next == p ? nullptr : next;
  }
  w->show();
  w->raise();
}

void CloseNumEditBat() { gNumEditBat.Close(); }

TFNumEditBat* FNumEditBat() { return gNumEditBat.Get(); }

void FreeNumEditBat() { gNumEditBat.Free(); }
