#pragma once
// A two-state switch drawn by us: a rounded track with a round knob, the
// caption of the current state written in the track beside the knob. On: the
// knob at the right on the "on" colour; off: at the left on grey. A click or
// the space key toggles it; it starts on. The captions are the caller's.
// While it holds the focus a ring in the skin's ButtonFocus colour runs
// inside the track's edge, as round a focused push button.
//
// toggled(bool) (of QAbstractButton) and OnToggled report every change, by
// the user or by setChecked. Main thread only.

#include <QAbstractButton>
#include <QColor>

#include <functional>

namespace hsp {

class ToggleSwitch : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ToggleSwitch(QWidget* parent = nullptr);
  ToggleSwitch(const QString& onCaption, const QString& offCaption, QWidget* parent = nullptr);

  void SetCaptions(const QString& onCaption, const QString& offCaption);
  QString OnCaption() const { return FOnCaption; }
  QString OffCaption() const { return FOffCaption; }
  // The caption shown now.
  QString Caption() const { return isChecked() ? FOnCaption : FOffCaption; }
  void SetOnColor(const QColor& c);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  std::function<void(bool on)> OnToggled;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QString FOnCaption, FOffCaption;
  QColor FOnColor;
};

}  // namespace hsp
