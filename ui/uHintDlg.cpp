/*
 * Keeps one tip window, made on first use, and places it anew for each text. ShowHintDlg picks the
 * window to centre on, hands the text to SetMess, which restarts the timer, and then sets the
 * geometry and shows it. The timeout only hides the window, so the same object serves the next
 * tip; gHint turns null by itself once the object is deleted.
 */
#include "uHintDlg.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "platform/Skin.h"
#include "ui/uControlFun.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 92;
QPointer<TFHintDlg> gHint;

}  // namespace

TFHintDlg::TFHintDlg() : TFFormParent(nullptr) {
  setObjectName(QStringLiteral("FHintDlg"));
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  resize(kWidth, kHeight);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  // Without this the layout would raise the window's minimum width to that of a long text, and the
  // width ShowHintDlg sets would not hold.
  lay->setSizeConstraint(QLayout::SetNoConstraint);
  pnl = new QFrame(this);
  pnl->setObjectName(QStringLiteral("pnl"));
  hsp::Skin::SetSection(pnl, hsp::section::DragBar);
  lay->addWidget(pnl);
  auto* inner = new QHBoxLayout(pnl);
  inner->setContentsMargins(8, 0, 8, 0);
  inner->setSizeConstraint(QLayout::SetNoConstraint);
  lbl = new QLabel(pnl);
  lbl->setObjectName(QStringLiteral("lbl"));
  lbl->setAlignment(Qt::AlignCenter);
  lbl->setTextFormat(Qt::PlainText);
  lbl->setMinimumWidth(1);
  QFont f = lbl->font();
  f.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei")});
  f.setPixelSize(15);
  lbl->setFont(f);
  // A style sheet's font size wins over setFont, so the size is given here too.
  lbl->setStyleSheet(QStringLiteral("font-size: 15px;"));
  inner->addWidget(lbl);
  tmr1 = new QTimer(this);
  tmr1->setObjectName(QStringLiteral("tmr1"));
  tmr1->setInterval(3000);
  tmr1->setTimerType(Qt::PreciseTimer);
  tmr1->setSingleShot(true);
  connect(tmr1, &QTimer::timeout, this, [this] { hide(); });
}

TFHintDlg* TFHintDlg::Instance() {
  if (!gHint) {
    gHint = new TFHintDlg();
    // The window has no parent to delete it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, gHint.data(), &QObject::deleteLater);
  }
  return gHint;
}

TFHintDlg* TFHintDlg::Existing() { return gHint; }

void TFHintDlg::SetMess(const std::string& text) {
  lbl->setText(QString::fromStdString(text));
  tmr1->stop();
  tmr1->start();
}

void ShowHintDlg(const std::string& text) {
  TFHintDlg* tip = TFHintDlg::Instance();
  QWidget* main = TCon::MainForm();
  QWidget* active = QApplication::activeWindow();
  // The tip must not be centred on itself.
  if (active == tip) active = nullptr;
  QRect over;
  int width = kWidth;
  int top = 0;
  if (active && active != main) {
    over = active->frameGeometry();
    width = tip->lbl->fontMetrics().horizontalAdvance(QString::fromStdString(text)) + 50;
    top = over.top() + over.height() / 2;
  } else {
    if (main)
      over = main->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
      over = s->availableGeometry();
    else
      over = QRect(0, 0, kWidth, kHeight * 3);
    top = over.top() + over.height() / 3;
  }
  tip->SetMess(text);
  // An area from left 100, 1000 wide, puts a 900 wide tip at 100 + 50 = 150.
  tip->setGeometry(over.left() + (over.width() - width) / 2, top, width, kHeight);
  tip->show();
  tip->raise();
}
