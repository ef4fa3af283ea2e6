/*
 * Takes a combo box back from a chosen command item to the last ordinary one, and counts nested
 * fillings of a frame so that painting resumes with the outermost EndUpdate.
 */
#include "uFrameParent.h"

#include <QComboBox>

#include "platform/CaptionedControls.h"

#include "platform/Skin.h"

void WatchCommandItems(QComboBox* box, std::function<void(QComboBox*)> onCommand) {
  if (!box) return;
  // Gives the first command a selection to return to.
  box->setProperty("lastItem", box->currentIndex());
  auto isCommand = [box](int i) {
    int id = 0;
    return hsp::ItemIdOf(box, i, id) && id < 0;
  };
  // With item 2 selected and command 5 chosen, this signal comes first and leaves lastItem at 2;
  // activated then restores 2.
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, isCommand](int i) {
    if (!isCommand(i)) box->setProperty("lastItem", i);
  });
  QObject::connect(box, &QComboBox::activated, box, [box, isCommand, onCommand](int i) {
    if (!isCommand(i)) return;
    QSignalBlocker quiet(box);
    box->setCurrentIndex(box->property("lastItem").toInt());
    // The way back is silent, but changes made by onCommand are signalled again.
    quiet.unblock();
    if (onCommand) onCommand(box);
  });
}

TFrFrameParent::TFrFrameParent(QWidget* AOwner) : QFrame(AOwner) {
  CurrentForm = AOwner;
  hsp::Skin::SetSection(this, hsp::section::Transparent);
}

TFrFrameParent::~TFrFrameParent() = default;

void TFrFrameParent::BeginUpdate() {
  if (FUpdateDepth++ == 0) setUpdatesEnabled(false);
}

void TFrFrameParent::EndUpdate() {
  // An EndUpdate without a BeginUpdate is ignored, so the depth stays at zero.
  if (FUpdateDepth == 0) return;
  if (--FUpdateDepth == 0) {
    setUpdatesEnabled(true);
    update();
  }
}

void TFrFrameParent::WatchCombo(QComboBox* box) {
  WatchCommandItems(box, [this](QComboBox* b) { ComboBoxBtn(b); });
}
