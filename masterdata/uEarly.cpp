/*
 * Draws and drives the set-up wizard window: a welcome overlay above a step picture, a page panel
 * and three buttons. A step button goes to Move, which hands FCtrl a way to collect the current
 * page's data and asks it for the new step; if it agrees, ShowStep redraws the picture, sets the
 * buttons and swaps the page. FCtrl holds the step number, while FShownTypeID remembers which step
 * the panel was last filled for. Closing goes through reject, which asks before changes are
 * dropped.
 */
#include "masterdata/uEarly.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "masterdata/uSettFrParent.h"
#include "platform/WaitOverlay.h"
#include "ui/uDialog.h"
#include "ui/uScreenClasses.h"

namespace {

const QColor cGreen(0x1f, 0x7a, 0x4d);
constexpr int kStepChangeMs = 150;
const QColor cGrey(0x9a, 0xa5, 0xb1);

// The welcome overlay: our own drawing of an open ledger and the greeting.
class TWelcome : public QWidget {
 public:
  explicit TWelcome(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, QColor(0x2e, 0x9e, 0x6b));
    g.setColorAt(1, QColor(0x14, 0x5a, 0x3a));
    p.fillRect(rect(), g);
    // an open book
    const QPointF c(width() / 2.0, height() * 0.36);
    const double w = 150, h = 100;
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(255, 255, 255, 40));
    QPainterPath left, right;
    left.moveTo(c);
    left.cubicTo(c + QPointF(-w * 0.4, -20), c + QPointF(-w * 0.8, -20), c + QPointF(-w, 0));
    left.lineTo(c + QPointF(-w, h));
    left.cubicTo(c + QPointF(-w * 0.8, h - 20), c + QPointF(-w * 0.4, h - 20), c + QPointF(0, h));
    left.closeSubpath();
    // Mirrors the left page about the spine: x becomes 2 * c.x() - x and y stays. In a window 800
    // wide c.x() is 400, so the outer edge at 250 lands at 550.
    right = QTransform().translate(c.x() * 2, 0).scale(-1, 1).map(left);
    p.drawPath(left);
    p.drawPath(right);
    p.drawLine(c, c + QPointF(0, h));
    for (int i = 1; i <= 3; ++i) {
      const double y = 22.0 * i;
      p.drawLine(c + QPointF(-w * 0.8, y), c + QPointF(-w * 0.2, y));
      p.drawLine(c + QPointF(w * 0.2, y), c + QPointF(w * 0.8, y));
    }
    QFont f = font();
    f.setPixelSize(32);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Both texts hang from 0.56 of the height. resizeEvent places the button from the same mark,
    // so the two must change together.
    p.drawText(QRectF(0, height() * 0.56, width(), 50), Qt::AlignCenter, "欢迎使用恒算宝");
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(0, height() * 0.56 + 54, width(), 30), Qt::AlignCenter,
               "跟随向导完成七个步骤，即可开始记账");
  }
};

// The pictures of the step buttons: an arrow (left or right) and a tick.
QIcon ButtonPicture(int zKind) {
  // Kind 0 is the back arrow, 1 the forward arrow, any other number the tick. Coordinates are
  // pixels of this 16 by 16 picture.
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(cGreen, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath path;
  if (zKind == 0) {  // back
    path.moveTo(10, 3);
    path.lineTo(5, 8);
    path.lineTo(10, 13);
  } else if (zKind == 1) {  // forward
    path.moveTo(6, 3);
    path.lineTo(11, 8);
    path.lineTo(6, 13);
  } else {  // save
    path.moveTo(3, 8);
    path.lineTo(7, 12);
    path.lineTo(13, 4);
  }
  p.drawPath(path);
  return QIcon(pm);
}

}  // namespace

QPixmap EarlyStepPicture(int zStep, const QSize& zSize) {
  QPixmap pm(zSize);
  pm.fill(QColor(0xf4, 0xf7, 0xf5));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The circles' centres run from 30 below the top to 30 above the bottom. At the wizard's height
  // of 520 that leaves 460 for six gaps, about 76.7 each, so index 2 sits near y 183.
  const double top = 30, gap = (zSize.height() - 2 * top) / (cEarlyStepCount - 1), x = 34;
  p.setPen(QPen(cGrey, 2));
  // Drawn before the circles, whose filled insides then cover it.
  p.drawLine(QPointF(x, top), QPointF(x, top + gap * (cEarlyStepCount - 1)));
  for (int i = 0; i < cEarlyStepCount; ++i) {
    const QPointF c(x, top + gap * i);
    const bool done = i < zStep, current = i == zStep;
    p.setPen(QPen(done || current ? cGreen : cGrey, 2));
    p.setBrush(current ? cGreen : Qt::white);
    p.drawEllipse(c, current ? 14 : 11, current ? 14 : 11);
    // The painter keeps its font between turns, so bold must be switched off again as well as on.
    QFont f = p.font();
    f.setBold(current);
    p.setFont(f);
    if (done) {
      QPainterPath tick;
      tick.moveTo(c + QPointF(-5, 0));
      tick.lineTo(c + QPointF(-1, 4));
      tick.lineTo(c + QPointF(6, -4));
      p.setBrush(Qt::NoBrush);
      p.drawPath(tick);
    } else {
      p.setPen(current ? Qt::white : cGrey);
      p.drawText(QRectF(c.x() - 12, c.y() - 12, 24, 24), Qt::AlignCenter, QString::number(i + 1));
    }
    p.setPen(current ? cGreen : done ? QColor(0x33, 0x33, 0x33) : cGrey);
    p.drawText(QRectF(x + 24, c.y() - 14, zSize.width() - x - 28, 28), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8(cEarlySteps[static_cast<size_t>(i)].Caption));
  }
  return pm;
}

TFEarly::TFEarly(QWidget* parent) : TFFormParent(parent) {
  setObjectName("TFEarly");
  setWindowTitle("恒算宝初始化向导");
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  spnl_Menu = new QWidget(this);
  spnl_Menu->setFixedWidth(190);
  auto* menuLay = new QVBoxLayout(spnl_Menu);
  menuLay->setContentsMargins(0, 0, 0, 0);
  imgSpee = new QLabel(spnl_Menu);
  imgSpee->setFixedSize(190, 520);
  menuLay->addWidget(imgSpee);
  spnl_R = new QWidget(this);
  spnl_R->setFixedSize(TFrSettFrParent::kPageW, TFrSettFrParent::kPageH);
  body->addWidget(spnl_Menu);
  body->addWidget(spnl_R);
  root->addLayout(body);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(12, 8, 12, 10);
  bar->setSpacing(8);
  SBtn_Previ = new QPushButton("上一步", this);
  SBtn_NextOk = new QPushButton("下一步", this);
  SBtn_No = new QPushButton("关闭", this);
  for (QPushButton* b : {SBtn_Previ, SBtn_NextOk, SBtn_No}) b->setMinimumSize(96, 32);
  SBtn_Previ->setIcon(ButtonPicture(0));
  bar->addStretch(1);
  bar->addWidget(SBtn_Previ);
  bar->addWidget(SBtn_NextOk);
  bar->addSpacing(16);
  bar->addWidget(SBtn_No);
  root->addLayout(bar);

  // Added to no layout, so it can lie over the whole window; resizeEvent gives it its size.
  sSplitView1 = new TWelcome(this);
  btn_Logon = new QPushButton("现在开始", sSplitView1);
  btn_Logon->setMinimumSize(140, 40);
  btn_Logon->setStyleSheet(
      "QPushButton{background:white;color:#1f7a4d;border-radius:6px;font-weight:bold;}");

  connect(SBtn_Previ, &QPushButton::clicked, this, &TFEarly::SBtn_PreviClick);
  connect(SBtn_NextOk, &QPushButton::clicked, this, &TFEarly::SBtn_NextOkClick);
  connect(SBtn_No, &QPushButton::clicked, this, &TFEarly::reject);
  connect(btn_Logon, &QPushButton::clicked, this, &TFEarly::btn_LogonClick);
  // FCtrl calls this with true to open the wait overlay and false to close it. Each opening needs
  // its closing, because reject refuses to close the window while the overlay is open.
  FCtrl.SetWaitFn([this](bool open) {
    if (open)
      BeginWaitSave("正在保存，请稍后..");
    else
      EndWaitSave();
  });
  adjustSize();
  setFixedSize(sizeHint());
  sSplitView1->raise();
  Move(0);
}

bool TFEarly::ReadData(const std::string&, const ISuperObject&, int, bool) {
  TestNetState();
  return true;
}

void TFEarly::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  sSplitView1->setGeometry(rect());
  // Starts 26 below the second text line, which ends 84 under the same 0.56 mark.
  btn_Logon->move((width() - btn_Logon->width()) / 2, static_cast<int>(height() * 0.56) + 110);
}

// Qt reports a child as not visible while its window is hidden, so this is false before the wizard
// is shown, although nobody has closed the overlay yet.
bool TFEarly::IsWelcomeOpen() const { return sSplitView1->isVisible(); }

void TFEarly::btn_LogonClick() { sSplitView1->hide(); }

TFrSettFrParent* TFEarly::Page() const { return qobject_cast<TFrSettFrParent*>(CurrentFrame()); }

void TFEarly::Move(int n) {
  TEarlyC::TReturnFn collect;
  // With no page in the panel collect stays empty. Otherwise it holds a bare page pointer, good
  // only until ShowStep replaces the page.
  if (TFrSettFrParent* page = Page()) collect = [page] { return page->ReturnSaveData(); };
  // FShownTypeID is still -1 in the constructor's call. There is no step to leave then, so MoveTo
  // is skipped and ShowStep shows the step FCtrl starts with.
  const bool first = FShownTypeID < 0;
  if (!first && !FCtrl.MoveTo(n, collect)) return;
  ShowStep();
}

void TFEarly::ShowStep() {
  const int n = FCtrl.CurrentTag();
  const TEarlyStep& step = cEarlySteps[static_cast<size_t>(n)];
  imgSpee->setPixmap(EarlyStepPicture(n, imgSpee->size()));
  const TEarlyButtons b = TEarlyC::Buttons(n);
  SBtn_Previ->setEnabled(b.PrevEnabled);
  SBtn_NextOk->setText(QString::fromStdString(b.NextCaption));
  SBtn_NextOk->setIcon(ButtonPicture(b.NextPictureLeft ? 2 : 1));
  // Right-to-left puts the icon after the text: the forward arrow stands to the right of the
  // caption, the tick to its left.
  SBtn_NextOk->setLayoutDirection(b.NextPictureLeft ? Qt::LeftToRight : Qt::RightToLeft);
  SBtn_NextOk->setEnabled(b.NextEnabled);
  // The buttons are up to date by now. A page already shown for this step is kept, and with it
  // what the user has entered.
  if (FShownTypeID == step.Key && CurrentFrame()) return;
  FShownTypeID = step.Key;
  const std::string cls = step.PageClass;
  if (TPageClasses::Has(cls)) {
    CreateNewFrame({cls, [cls](QWidget* owner) { return TPageClasses::Create(cls, owner); }}, FCtrl.PageParam(n));
  } else {
    // a step whose page is not available shows an empty panel
    FreeFrame();
  }
  UpdateFrame(spnl_R, 0, kStepChangeMs);
}

void TFEarly::SBtn_NextOkClick() {
  // While the overlay is up, a click that gets here only closes it; the step stays.
  if (IsWelcomeOpen()) return btn_LogonClick();
  Move(FCtrl.CurrentTag() + 1);
}

void TFEarly::SBtn_PreviClick() {
  if (IsWelcomeOpen()) return btn_LogonClick();
  Move(FCtrl.CurrentTag() - 1);
}

void TFEarly::reject() {
  if (IsWaitOpen()) return;
  // asked only while something would be lost: collected and not saved yet,
  // or edited on the page shown (not collected yet)
  TFrSettFrParent* page = Page();
  const bool unsaved = FCtrl.HasUnsaved() || (page && page->IsEdit());
  if (unsaved && !TDlg::ShowMsgYN("确定要放弃修改，关闭向导吗？")) return;
  // The result 2 differs from QDialog's Rejected (0) and Accepted (1).
  done(2);
}
