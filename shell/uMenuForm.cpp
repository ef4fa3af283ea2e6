/*
 * Fills a pop-up with the entries of one menu, paints them and opens the number of the chosen one.
 * ShowMenuItem turns the plan of PlanMenuForm into widgets, and DropDown then places and shows the
 * form. Pointer and arrow keys share one highlight, FLit, an index that is valid for both
 * qMenuItems and the plan's items because the two lists run in step. A click and the Enter key
 * meet in BtnClick, which closes the form and passes the tag to the menu dispatcher through
 * OpenMenuTag.
 */
#include "uMenuForm.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <exception>

#include "core/uTypeUnits.h"
#include "platform/Skin.h"
#include "shell/uMainMenu.h"
#include "shell/uMenuLayout.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"

using namespace menusize;

namespace {

// Width of the strip at the left of headers and entries; a 24-pixel picture centred in it starts
// at (36 - 24) / 2 = 6.
constexpr int kBand = 36;
const QColor kHeaderBand(0xDD, 0xDD, 0xDD);  // 14540253

QColor HotBg() {
  // A skin without this colour gives an invalid one, and the fixed colour takes its place.
  const QColor c = hsp::Skin::Color(QStringLiteral("ButtonHover"));
  return c.isValid() ? c : QColor(0xEA, 0xF2, 0xFD);
}

QColor HotGlyph() {
  const QColor c = hsp::Skin::Color(hsp::PaletteEntry::FocusSelectBg);
  return c.isValid() ? c : QColor(0x26, 0x9F, 0xDA);
}

// The left edge of an entry's caption at the zoom level.
int CaptionX() {
  // Captions start right of the 36-pixel strip, with a gap of 6 pixels, 8 at level 2 and 10 at
  // level 3.
  switch (ZoomLevel) {
    case 2: return 44;
    case 3: return 46;
    default: return 42;
  }
}

// Shared by measuring and painting, so that a caption shortened in ShownCaption fits when it is
// drawn.
QFont CaptionFont(const QWidget* w, bool bold = false) {
  QFont f = w->font();
  f.setPointSize(9);
  f.setBold(bold);
  return f;
}

}  // namespace

// ---------------------------------------------------------------- helpers

int64_t MenuTag(const QObject* zControl) { return zControl ? zControl->property("tag").toLongLong() : 0; }

// Stored as a 64-bit value, which MenuTag reads back in full. A control without a tag reads as 0,
// and OpenMenuTag ignores that.
void SetMenuTag(QObject* zControl, int64_t zTag) { zControl->setProperty("tag", QVariant::fromValue<qlonglong>(zTag)); }

void OpenMenuTag(int64_t zTag) {
  if (zTag <= 0 || !MainMenu) return;
  // Open can pass on an error from a page shown again. It is caught and shown here because this
  // runs from event handlers, and Qt does not carry exceptions through its event loop.
  try {
    MainMenu->Open(zTag, "", otNode, ISuperObject());
  } catch (const std::exception& e) {
    TDlg::ShowMsgW(e.what());
  }
}

QColor QuickGlyph() { return QColor(0xA7, 0xA7, 0xA7); }

void DrawNetMark(QPainter& p, const QRect& zEntry) {
  // Before UserMain exists the mark is drawn as for no connection.
  const bool up = UserMain && UserMain->CurrentNet();
  const QPixmap pic = TDm::Image(16, up ? 13 : 12);
  if (pic.isNull()) return;
  p.save();
  // The connected mark is fainter, about 0.39 opaque against 0.78. Save and restore keep this
  // opacity away from later drawing.
  p.setOpacity((up ? 100 : 200) / 255.0);
  // The 16-pixel picture ends 6 pixels from the right edge: in an entry 200 wide starting at 0,
  // right() is 199 and the picture starts at 177.
  p.drawPixmap(zEntry.right() - 16 - 6, zEntry.top() + (zEntry.height() - 16) / 2, pic);
  p.restore();
}

QToolButton* NewMenuToolButton(QWidget* parent, const QString& zName, int64_t zTag, const QString& zCaption,
                               const QIcon& zIcon, int zIconSize, Qt::ToolButtonStyle zStyle, QObject* zFilter) {
  auto* b = new QToolButton(parent);
  b->setObjectName(zName);
  SetMenuTag(b, zTag);
  b->setText(zCaption);
  b->setIcon(zIcon);
  b->setIconSize(QSize(zIconSize, zIconSize));
  b->setToolButtonStyle(zStyle);
  b->setAutoRaise(true);
  // A click leaves the keyboard focus where it was.
  b->setFocusPolicy(Qt::NoFocus);
  b->setCursor(Qt::PointingHandCursor);
  hsp::Skin::SetSection(b, hsp::section::ToolButton);
  if (zFilter) b->installEventFilter(zFilter);
  // A child added to a parent that is already visible stays hidden until it is shown.
  b->show();
  return b;
}

// ---------------------------------------------------------------- TMenuHotBtn

TMenuHotBtn::TMenuHotBtn(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  // Without focus on its buttons, the form itself goes on receiving the arrow and Enter keys.
  setFocusPolicy(Qt::NoFocus);
}

void TMenuHotBtn::enterEvent(QEnterEvent* e) {
  FHot = true;
  update();
  // Lets the form move its highlight to the entry under the pointer, so pointer and keys continue
  // from the same place.
  emit hovered();
  QAbstractButton::enterEvent(e);
}

void TMenuHotBtn::leaveEvent(QEvent* e) {
  FHot = false;
  update();
  QAbstractButton::leaveEvent(e);
}

// ---------------------------------------------------------------- TMenuItemBtn

TMenuItemBtn::TMenuItemBtn(TKind zKind, QWidget* parent) : TMenuHotBtn(parent), FKind(zKind) {
  if (zKind == mbHeader) setCursor(Qt::ArrowCursor);
}

QRect TMenuItemBtn::CaptionRect() const {
  // The caption gets what picture, right margin and net mark leave: an entry 200 wide with a mark
  // and a caption start of 42 keeps 200 - 42 - 10 - 26 = 122. A left entry starts at 22, past its
  // 16-pixel picture. Very narrow buttons give 0, not a negative width.
  const int x = FKind == mbLeftEntry ? 2 + 16 + 2 + 2 : CaptionX();
  const int mark = FIsNet ? 26 : 0;
  return QRect(x, 0, std::max(0, width() - x - 10 - mark), height());
}

void TMenuItemBtn::SetLit(bool zLit) {
  if (FLit == zLit) return;
  FLit = zLit;
  update();
}

QString TMenuItemBtn::ShownCaption() const {
  // Uses the same font and rectangle as paintEvent, so the result is the text as it is really
  // seen.
  const QFontMetrics fm(CaptionFont(this, FKind == mbHeader));
  return fm.elidedText(text(), Qt::ElideRight, CaptionRect().width());
}

void TMenuItemBtn::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  // Pointer, keyboard highlight, press and check all look alike; a header ignores them.
  const bool hot = FKind != mbHeader && (Hot() || FLit || isDown() || isChecked());
  if (FKind == mbHeader) {
    p.fillRect(r, palette().window().color().darker(104));
    p.fillRect(QRect(0, 0, kBand, r.height()), kHeaderBand);
  } else if (FKind == mbEntry) {
    if (hot) p.fillRect(r, HotBg());
    QColor band = palette().button().color();
    // The strip is partly transparent and painted after the hot background, which therefore shows
    // through it.
    band.setAlpha(80);
    p.fillRect(QRect(0, 0, kBand, r.height()), band);
    const QPixmap pic = TDm::Image(24, static_cast<int>(FImgIdx));
    if (!pic.isNull()) p.drawPixmap((kBand - 24) / 2, (r.height() - 24) / 2, pic);
  } else {
    if (hot) p.fillRect(r, HotBg());
    const QPixmap pic = TDm::Image(16, isChecked() || isDown() ? 85 : 84);
    if (!pic.isNull()) p.drawPixmap(2, (r.height() - 16) / 2, pic);
  }
  p.setFont(CaptionFont(this, FKind == mbHeader));
  p.setPen(palette().windowText().color());
  p.drawText(CaptionRect(), Qt::AlignLeft | Qt::AlignVCenter, ShownCaption());
  if (FIsNet) DrawNetMark(p, r);
}

// ---------------------------------------------------------------- TQuickNewBtn

TQuickNewBtn::TQuickNewBtn(const QColor& zGlyph, QWidget* parent) : TMenuHotBtn(parent), FGlyph(zGlyph) {}

void TQuickNewBtn::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (Hot()) p.fillRect(rect(), HotBg());
  p.setRenderHint(QPainter::Antialiasing);
  // Round caps add half the pen width at each end, so the 10-pixel strokes of the plus come out 12
  // long.
  p.setPen(QPen(Hot() ? HotGlyph() : FGlyph, 2, Qt::SolidLine, Qt::RoundCap));
  const QPointF c(width() / 2.0, height() / 2.0);
  p.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0));
  p.drawLine(c + QPointF(0, -5), c + QPointF(0, 5));
}

// ---------------------------------------------------------------- TFMenuForm

TFMenuForm::TFMenuForm(QWidget* parent) : TFToolFormParent(parent) {
  setObjectName(QStringLiteral("FMenuForm"));
  // A pop-up closes on a click outside it and takes the mouse while shown; mouseMoveEvent relies
  // on this to see moves beyond the form.
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  // Without tracking, moves would arrive only while a button is held down.
  setMouseTracking(true);
  // A style sheet background is painted on a QWidget subclass only with this attribute.
  setAttribute(Qt::WA_StyledBackground);
  bar_Left = new QFrame(this);
  bar_Left->setObjectName(QStringLiteral("bar_Left"));
  hsp::Skin::SetSection(bar_Left, hsp::section::DragBar);
  bar_Left->setStyleSheet(QStringLiteral("QFrame#bar_Left { border-radius: 0px; }"));
  img_Img = new QLabel(bar_Left);
  img_Img->setObjectName(QStringLiteral("img_Img"));
  img_Img->setAlignment(Qt::AlignCenter);
  lbl_Caption = new QLabel(bar_Left);
  lbl_Caption->setObjectName(QStringLiteral("lbl_Caption"));
  lbl_Caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  resize(kBarLeft + kColumn, kEntryH);
}

TFMenuForm::~TFMenuForm() = default;

// The widgets are deleted at once, so list, plan and highlight are reset together; an old FLit
// would point into the next menu's items. Must not run from a signal of one of these widgets, as
// that would free the sender under its own handler.
void TFMenuForm::Clear() {
  for (QWidget* w : qMenuItems) delete w;
  qMenuItems.clear();
  FPlan = TMenuFormPlan();
  FLit = -1;
}

void TFMenuForm::ShowMenuItem(int64_t MenuID, int64_t ImgIdx, const std::string& zCaption, QSize zRoom) {
  // Painting stays off until the last line, so no half-filled menu appears when the form is
  // refilled while open.
  setUpdatesEnabled(false);
  FMenuID = MenuID;
  img_Img->setPixmap(TDm::Image(24, static_cast<int>(ImgIdx)));
  // the name written top-down, one character a line
  QStringList chars;
  for (const QChar c : QString::fromStdString(zCaption)) chars << QString(c);
  lbl_Caption->setText(chars.join('\n'));
  Clear();
  const ISuperObject groups = RecCatalog ? RecCatalog->RecGNo() : ISuperObject();
  const bool ivc = UserMain && UserMain->B_IsIvc();
  CurrentData = ISuperObject::Array();
  // Keeps the groups of this menu in catalogue order.
  for (const ISuperObject& r : TJons::Arr(groups))
    if (TJons::IV(r, "reg_MenuID") == MenuID) CurrentData.Add(r);
  // An empty room, as RoomBelow gives without a screen, means planning without limits. The limits
  // go in as height first, then width.
  FPlan = zRoom.isEmpty() ? PlanMenuForm(groups, MenuID, ivc)
                          : PlanMenuForm(groups, MenuID, ivc, zRoom.height(), zRoom.width());
  const TMenuFormPlan& plan = FPlan;
  for (const TMenuFormItem& it : plan.Items) {
    QWidget* w = nullptr;
    switch (it.Kind) {
      case TMenuFormItem::mfLine: {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setObjectName(QStringLiteral("MENULINE"));
        line->setStyleSheet(QStringLiteral("color: #d5dbe3;"));
        w = line;
        break;
      }
      case TMenuFormItem::mfHeader: {
        auto* b = new TMenuItemBtn(TMenuItemBtn::mbHeader, this);
        b->setObjectName(QStringLiteral("Line_%1").arg(it.ID));
        b->setText(QString::fromStdString(it.Caption));
        w = b;
        break;
      }
      case TMenuFormItem::mfEntry: {
        auto* b = new TMenuItemBtn(TMenuItemBtn::mbEntry, this);
        b->setObjectName(QStringLiteral("btn_%1").arg(it.ID));
        b->setText(QString::fromStdString(it.Caption));
        b->SetImgIdx(it.ImgIdx);
        b->SetIsNet(it.IsNet);
        b->setProperty("hint", QString::fromStdString(it.Hint));
        SetMenuTag(b, it.ID);
        connect(b, &QAbstractButton::clicked, this, [this, b] { BtnClick(b); });
        // Taken before the widget is appended, so it is this widget's own position. Each plan item
        // adds exactly one widget, which keeps the position equal to the item's index in FPlan.
        const int index = static_cast<int>(qMenuItems.size());
        connect(b, &TMenuHotBtn::hovered, this, [this, index] { SetHighlight(index); });
        w = b;
        break;
      }
      case TMenuFormItem::mfQuickNew: {
        auto* b = new TQuickNewBtn(QuickGlyph(), this);
        b->setObjectName(QStringLiteral("btn_s%1").arg(it.ID));
        SetMenuTag(b, it.ID);
        connect(b, &QAbstractButton::clicked, this, [this, b] { BtnClick(b); });
        w = b;
        break;
      }
    }
    w->setGeometry(it.X, it.Y, it.W, it.H);
    // Moves over a child are passed up to the form, but the child has to track them first.
    w->setMouseTracking(true);
    w->show();
    qMenuItems.push_back(w);
  }
  // the bar's picture 26 pixels above the bottom, the name 5 above it
  const int captionH = lbl_Caption->sizeHint().height();
  // The bar must hold the name, 5 pixels, the picture and 26 below it, with 8 left at the top. A
  // name 60 high needs 123, so a plan 90 high grows to 123; the picture then starts at 73 and the
  // name at 8.
  const int h = std::max(plan.Height, captionH + 26 + 24 + 5 + 8);
  const int wdt = std::max(plan.Width, kBarLeft + kColumn);
  resize(wdt, h);
  bar_Left->setGeometry(0, 0, kBarLeft, h);
  img_Img->setGeometry(0, h - 26 - 24, kBarLeft, 24);
  lbl_Caption->setGeometry(0, img_Img->y() - 5 - captionH, kBarLeft, captionH);
  // The separators were sized by the plan; they are stretched here because the form may have
  // become higher.
  for (QWidget* w : qMenuItems)
    if (w->objectName() == QLatin1String("MENULINE")) w->setFixedHeight(h);
  setUpdatesEnabled(true);
}

QSize TFMenuForm::RoomBelow(const QWidget* zBelow) {
  QScreen* s = zBelow ? zBelow->screen() : nullptr;
  if (!s) return QSize();
  const QRect avail = s->availableGeometry();
  const int top = zBelow->mapToGlobal(QPoint(0, zBelow->height())).y();
  // At least 1 each way, because ShowMenuItem would read an empty size as no limit. The +1 is
  // needed since bottom() is the last pixel row: with 1039 there and the widget ending at 80, 960
  // rows remain.
  return QSize(std::max(1, avail.width()), std::max(1, avail.bottom() + 1 - top));
}

void TFMenuForm::DropDown(QWidget* zBelow) {
  QPoint at = zBelow ? zBelow->mapToGlobal(QPoint(0, zBelow->height())) : pos();
  if (QScreen* s = zBelow ? zBelow->screen() : screen()) {
    const QRect avail = s->availableGeometry();
    // Shifts the form left when it would pass the right edge: at 1500, 600 wide, on a screen
    // ending at 1919, it moves to 1319. The left edge is applied last and wins for a form wider
    // than the screen.
    at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - width())));
  }
  move(at);
  FInside = false;
  show();
  raise();
}

void TFMenuForm::BtnClick(QObject* Sender) {
  // The tag is read first and the form closed before anything opens, so that a dialog or page does
  // not come up beneath an open pop-up.
  const int64_t tag = MenuTag(Sender);
  close();
  if (QWidget* main = TCon::MainForm()) {
    main->activateWindow();
    // the input of the page in front keeps the focus: a dialog the entry
    // opens hands it back there, a page it opens takes it for itself
    if (!main->focusWidget()) main->setFocus();
  }
  OpenMenuTag(tag);
}

QWidget* TFMenuForm::Highlighted() const {
  // FLit is -1 for no highlight; that and an index past the list give null.
  return FLit >= 0 && static_cast<size_t>(FLit) < qMenuItems.size() ? qMenuItems[static_cast<size_t>(FLit)] : nullptr;
}

void TFMenuForm::SetHighlight(int zIndex) {
  // The cast fails for separators and quick-new buttons. They have no lit state, but FLit still
  // moves to them.
  if (auto* old = qobject_cast<TMenuItemBtn*>(Highlighted())) old->SetLit(false);
  FLit = zIndex;
  if (auto* now = qobject_cast<TMenuItemBtn*>(Highlighted())) now->SetLit(true);
}

void TFMenuForm::MoveHighlight(TMenuMove zMove) { SetHighlight(MenuFormMove(FPlan, FLit, zMove)); }

// Starting from -1 makes the Down move begin from no highlight.
void TFMenuForm::HighlightFirst() { SetHighlight(MenuFormMove(FPlan, -1, TMenuMove::Down)); }

void TFMenuForm::keyPressEvent(QKeyEvent* e) {
  // The Enter key of the keypad carries the keypad flag, which would otherwise count as a modifier
  // below.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  const bool tab = e->key() == Qt::Key_Tab && mods == Qt::NoModifier;
  // Shift+Tab arrives as Backtab, usually with Shift still set, so Shift is allowed for that key
  // alone. Without a step function both keys fall through to the code below.
  if ((tab || (e->key() == Qt::Key_Backtab && (mods & ~Qt::ShiftModifier) == Qt::NoModifier)) && FStepMenu) {
    const std::function<void(int)> step = FStepMenu;  // the step refills this form
    e->accept();
    step(tab ? 1 : -1);
    return;
  }
  if (mods) {
    TFToolFormParent::keyPressEvent(e);
    return;
  }
  switch (e->key()) {
    case Qt::Key_Up: MoveHighlight(TMenuMove::Up); break;
    case Qt::Key_Down: MoveHighlight(TMenuMove::Down); break;
    case Qt::Key_Left: MoveHighlight(TMenuMove::Left); break;
    case Qt::Key_Right: MoveHighlight(TMenuMove::Right); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (QWidget* w = Highlighted()) BtnClick(w);
      break;
    // Returns before accept, so the base class decides what becomes of keys not handled here.
    default: TFToolFormParent::keyPressEvent(e); return;
  }
  e->accept();
}

void TFMenuForm::FormMouseEnter() {
  if (FFocus) FFocus();
}

void TFMenuForm::enterEvent(QEnterEvent* e) {
  TFToolFormParent::enterEvent(e);
  // FInside makes FormMouseEnter run once per visit, whether the enter event or a mouse move
  // notices the pointer first.
  if (!FInside) {
    FInside = true;
    FormMouseEnter();
  }
}

void TFMenuForm::mouseMoveEvent(QMouseEvent* e) {
  // a pop-up receives the moves over the whole screen
  const bool inside = rect().contains(e->position().toPoint());
  if (inside && !FInside) {
    FInside = true;
    FormMouseEnter();
  } else if (!inside) {
    // Clearing the flag lets the next move back inside count as a new visit. The callback gets
    // screen coordinates on each move outside, as the point lies beyond this form.
    FInside = false;
    if (FMoveOutside) FMoveOutside(e->globalPosition().toPoint());
  }
  TFToolFormParent::mouseMoveEvent(e);
}

void TFMenuForm::hideEvent(QHideEvent* e) {
  // The form may close with the pointer still over it; the next showing must count as a new visit.
  FInside = false;
  TFToolFormParent::hideEvent(e);
}
