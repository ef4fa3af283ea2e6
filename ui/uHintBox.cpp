#include "ui/uHintBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>
#include <string>

#include "ui/uHintFit.h"

namespace {

// The whole hint of a box given by SetFitHint.
constexpr const char* kPropFullHint = "fullHint";

// Fits the hint of its box again when the box changes its width or font.
class THintFitter : public QObject {
 public:
  explicit THintFitter(QLineEdit* zBox) : QObject(zBox), FBox(zBox) {
    setObjectName(QStringLiteral("hintFitter"));
    zBox->installEventFilter(this);
  }
  void Fit() {
    const QString full = HintOf(FBox);
    const QFontMetrics fm = FBox->fontMetrics();
    const auto width = [&fm](const std::string& t) { return fm.horizontalAdvance(QString::fromStdString(t)); };
    const QString shown = QString::fromStdString(FitHint(full.toStdString(), HintRoom(FBox), width));
    if (FBox->placeholderText() != shown) FBox->setPlaceholderText(shown);
    // the tip names the whole hint while it is shortened; a tip of its own stays
    const QString tip = FBox->toolTip();
    if (shown != full && (tip.isEmpty() || tip == full))
      FBox->setToolTip(full);
    else if (shown == full && tip == full)
      FBox->setToolTip(QString());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == FBox && (e->type() == QEvent::Resize || e->type() == QEvent::Show ||
                            e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange))
      Fit();
    return QObject::eventFilter(watched, e);
  }

 private:
  QLineEdit* FBox;
};

}  // namespace

void SetFitHint(QLineEdit* zBox, const QString& zHint) {
  if (!zBox) return;
  zBox->setProperty(kPropFullHint, zHint);
  auto* fitter = static_cast<THintFitter*>(
      zBox->findChild<QObject*>(QStringLiteral("hintFitter"), Qt::FindDirectChildrenOnly));
  if (!fitter) fitter = new THintFitter(zBox);
  fitter->Fit();
}

QString HintOf(const QLineEdit* zBox) {
  if (!zBox) return {};
  const QVariant full = zBox->property(kPropFullHint);
  return full.isValid() ? full.toString() : zBox->placeholderText();
}

int HintRoom(const QLineEdit* zBox) {
  if (!zBox) return 0;
  // as the line edit lays out its text: the frame's contents, less the text
  // margins, each action's button with its margin, and 2 pixels each side
  QStyleOptionFrame opt;
  opt.initFrom(zBox);
  opt.rect = zBox->rect();
  opt.lineWidth = zBox->hasFrame() ? zBox->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, zBox) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  QRect r = zBox->style()->subElementRect(QStyle::SE_LineEditContents, &opt, zBox);
  r = r.marginsRemoved(zBox->textMargins());
  int room = r.width() - 4;
  for (const QWidget* c : zBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(zBox) && c->inherits("QLineEditIconButton")) room -= c->width() + (c->width() - 6) / 4;
  return std::max(0, room);
}
