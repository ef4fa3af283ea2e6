#include "ui/uTool.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QPainter>

#include "core/uControlFun.h"
#include "core/uDm.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uUserMain.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A divider of the bar: a flat button drawn as a thin vertical line.
class TToolDivider : public hsp::SpeedButton {
 public:
  using hsp::SpeedButton::SpeedButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QColor c = palette().color(QPalette::Mid);
    p.setPen(c);
    const int x = width() / 2;
    p.drawLine(x, 3, x, height() - 4);
  }
};

}  // namespace

TTool::TTool(QWidget* zPanel, TNotifyEvent zOnBtnClick) : qPanel(zPanel), FOnBtnClick(std::move(zOnBtnClick)) {
  auto* bar = new QFrame(zPanel);
  bar->setObjectName(QStringLiteral("pnl_MainTool"));
  bar->setFrameShape(QFrame::NoFrame);
  hsp::Skin::SetSection(bar, QString::fromLatin1(hsp::section::TrackBar));
  bar->setContentsMargins(0, 0, 0, kBarBottomPad);
  bar->setFixedHeight(kBarHeight);
  bar->resize(kToolEmptyWidth, kBarHeight);
  auto* grip = new QFrame(bar);
  grip->setObjectName(QStringLiteral("pnl_MTWLine"));
  grip->setFrameShape(QFrame::NoFrame);
  hsp::Skin::SetSection(grip, QString::fromLatin1(hsp::section::Griph));
  grip->setGeometry(0, 0, kGripWidth, kBarHeight);
  qToolPanel = bar;
  if (zPanel) {
    zPanel->ensurePolished();
    qFontW = TCon::GetTextWidth(zPanel, "测");
    zPanel->installEventFilter(this);
  }
  bar->show();
  UpdatePost();
}

TTool::~TTool() {
  Clear();
  if (qPanel) qPanel->removeEventFilter(this);
  delete qToolPanel.data();
}

ISuperObject TTool::ToToolBtn(const ISuperObject& zToolBtnData) { return ::ToToolBtn(zToolBtnData); }

void TTool::Refresh(const ISuperObject& zBtnList) {
  Clear();
  if (!zBtnList) return;
  qBtnList = ::ToToolBtn(zBtnList);
  const bool isAdu = UserMain && UserMain->B_IsAdu();
  const bool isPro = UserMain && UserMain->B_IsPro();
  FEntries = ToolBarPlan(qBtnList, isAdu, isPro, qFontW, FTypeIdx);
  for (const TToolBtnEntry& e : FEntries) FButtons.emplace_back(AddBtn(e));
  if (qToolPanel) qToolPanel->resize(ToolBarWidth(FEntries), kBarHeight);
  UpdatePost();
}

void TTool::Clear() {
  for (const QPointer<QObject>& c : FToolCon)
    if (c && !qobject_cast<QAction*>(c.data())) delete c.data();
  FToolCon.clear();
  FEntries.clear();
  FButtons.clear();
  FBatMenu = nullptr;
}

hsp::SpeedButton* TTool::AddBtn(const TToolBtnEntry& zEntry) {
  hsp::SpeedButton* b = zEntry.Type == kToolBtnDivider ? new TToolDivider(qToolPanel) : new hsp::SpeedButton(qToolPanel);
  b->setObjectName(Q(zEntry.Name));
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setProperty("toolType", zEntry.Type);
  if (zEntry.Type != kToolBtnDivider) {
    b->setText(Q(zEntry.Caption));
    if (zEntry.ImgIdx >= 0) b->setIcon(TDm::Icon(zEntry.ImgIdx));
    b->setIconSize(QSize(16, 16));
  }
  if (zEntry.Type == kToolBtnDrop) {
    b->setMenu(AddMunu(zEntry));
    b->setPopupMode(QToolButton::InstantPopup);
  } else if (zEntry.Type != kToolBtnDivider) {
    connect(b, &QToolButton::clicked, this, [this, b] { Click(b); });
  }
  b->setGeometry(zEntry.Left, 0, zEntry.Width, GetPHeight());
  b->show();
  FToolCon.emplace_back(b);
  return b;
}

QMenu* TTool::AddMunu(const TToolBtnEntry& zEntry) {
  auto* menu = new QMenu(qToolPanel);
  menu->setObjectName(Q(zEntry.MenuName));
  FToolCon.emplace_back(menu);
  for (const TToolMenuEntry& m : zEntry.Menu) {
    QAction* a = m.IsSeparator ? menu->addSeparator() : menu->addAction(Q(m.Caption));
    a->setObjectName(Q(m.Name));
    if (!m.IsSeparator) {
      if (m.ImgIdx >= 0) a->setIcon(TDm::Icon(m.ImgIdx));
      connect(a, &QAction::triggered, this, [this, a] { Click(a); });
    }
    FToolCon.emplace_back(a);
  }
  if (zEntry.BtnName == "Bat") FBatMenu = menu;
  return menu;
}

void TTool::Click(QObject* Sender) {
  if (FOnBtnClick) FOnBtnClick(Sender);
}

QObject* TTool::Find(const std::string& zName) const {
  const QString name = Q(zName);
  for (const QPointer<QObject>& c : FToolCon)
    if (c && c->objectName() == name) return c.data();
  return nullptr;
}

bool TTool::IsBtn(const std::string& zBtnName) const { return Find("T_" + zBtnName) != nullptr; }

hsp::SpeedButton* TTool::GetSpeedButton(const std::string& zCaption) const {
  return qobject_cast<hsp::SpeedButton*>(Find("T_" + zCaption));
}

void TTool::Enabled(QObject* Sender, bool zEnabled) {
  if (auto* w = qobject_cast<QWidget*>(Sender))
    w->setEnabled(zEnabled);
  else if (auto* a = qobject_cast<QAction*>(Sender))
    a->setEnabled(zEnabled);
}

void TTool::Enabled(const std::vector<std::string>& zBtnNames, bool zEnabled) {
  for (const std::string& n : zBtnNames) Enabled(Find("T_" + n), zEnabled);
}

void TTool::SttCaption(const std::string& zBtnName, const std::string& zNewCaption) {
  QObject* c = Find("T_" + zBtnName);
  if (auto* a = qobject_cast<QAction*>(c)) {
    a->setText(Q(zNewCaption));
    return;
  }
  auto* b = qobject_cast<hsp::SpeedButton*>(c);
  if (!b) return;
  b->setText(Q(zNewCaption));
  for (size_t i = 0; i < FButtons.size(); ++i)
    if (FButtons[i] == b) FEntries[i].Caption = zNewCaption;
  Relayout();
}

void TTool::Relayout() {
  ToolBarRelayout(FEntries, qFontW);
  for (size_t i = 0; i < FButtons.size(); ++i)
    if (FButtons[i]) FButtons[i]->setGeometry(FEntries[i].Left, 0, FEntries[i].Width, GetPHeight());
  if (qToolPanel) qToolPanel->resize(ToolBarWidth(FEntries), kBarHeight);
}

bool TTool::ShowMenu(int X, int Y, int ACol, int ARow) {
  (void)ACol;
  (void)ARow;
  if (!FBatMenu) return false;
  FBatMenu->popup(QPoint(X, Y));
  return true;
}

void TTool::UpdatePost() {
  if (!qPanel || !qToolPanel) return;
  const QMargins pad = qPanel->contentsMargins();
  qToolPanel->move(pad.left(), qPanel->height() - qToolPanel->height() - pad.bottom());
}

int TTool::GetPHeight() const {
  if (!qToolPanel) return kBarHeight - kBarBottomPad;
  const QMargins pad = qToolPanel->contentsMargins();
  return qToolPanel->height() - pad.top() - pad.bottom();
}

bool TTool::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qPanel && event->type() == QEvent::Resize) UpdatePost();
  return QObject::eventFilter(watched, event);
}
