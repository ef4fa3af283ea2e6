#pragma once
// TFrFrameParent: the base of every frame, the embedded frames of dialogs
// (wizard steps) and the tab pages alike (TFrFrameParentClient derives from
// it). It carries the parameter object its creator hands in, the edited flag,
// the flag of programmatic filling, and the virtual steps a hosting dialog
// calls. Skin section "TRANSPARENT".
//
// Also here, shared by dialogs and frames:
// - TFrameClass: a frame class as a value (its class name and a factory), the
//   stand-in of "class of TFrFrameParent" (CreateNewFrame, the page registry);
// - WatchCommandItems: combo boxes whose command items (negative id) run a
//   command instead of changing the selection.

#include <QFrame>
#include <QPointer>

#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "ui/uControlFun.h"

class QComboBox;
class TFrFrameParent;

// A frame class: Name is the class name (as its meta object gives it).
struct TFrameClass {
  std::string Name;
  std::function<TFrFrameParent*(QWidget* owner)> Create;
};

// The frame class of T (a TFrFrameParent with Q_OBJECT and a constructor
// taking the owner).
template <class T>
TFrameClass FrameClassOf() {
  return {T::staticMetaObject.className(), [](QWidget* owner) -> TFrFrameParent* { return new T(owner); }};
}

// A combo box whose items with a negative id are commands: choosing one
// brings the previous selection back and calls onCommand(box).
void WatchCommandItems(QComboBox* box, std::function<void(QComboBox*)> onCommand);

class TFrFrameParent : public QFrame {
  Q_OBJECT
 public:
  explicit TFrFrameParent(QWidget* AOwner = nullptr);
  ~TFrFrameParent() override;

  bool InInit = false;
  // The parameter object of the creator.
  const ISuperObject& Pamm() const { return zPamm; }
  void SetPamm(const ISuperObject& p) { zPamm = p; }
  bool IsEdit() const { return FIsEdit; }
  void SetIsEdit(bool b) { FIsEdit = b; }
  // Set by code that fills the frame, so change handlers know the change is
  // not the user's.
  bool IsSysUpdate() const { return FIsSysUpdate; }
  void SetIsSysUpdate(bool b) { FIsSysUpdate = b; }
  // The control that takes the focus after the last input (set by the host).
  QPointer<QWidget> BtnFocus;
  // The owner when it is a widget.
  QPointer<QWidget> CurrentForm;

  // Filling: painting is held until EndUpdate.
  void BeginUpdate();
  void EndUpdate();
  void IsEditState(bool pIsOk) { FIsEdit = pIsOk; }

  // ---- steps, empty in the base unless stated
  virtual void AfterCreation() {}   // placed in its container
  virtual void BeforeDestruct() {}  // about to be freed by its host
  virtual void AfterSkinChange() {}
  virtual void BeforeSkinChange() {}
  virtual void SkinActiveChanged() {}
  virtual void InitData(QObject* Sender) {}
  virtual bool CheckData() { return true; }
  virtual void SetFocusControl() {}  // focus the first input
  virtual void ReadData(const ISuperObject& pData) {}
  virtual void UpdateBoxList() {}
  virtual void ComboBoxBtn(QComboBox* Sender) {}
  virtual void SetCurrentFrameCaption(const std::string& zCaption) {}

  // Combo boxes of the frame with command items (calls ComboBoxBtn).
  void WatchCombo(QComboBox* box);
  // Button tones; the sheet shows a tone only while the button is enabled.
  static void BlueGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcBlue); }
  static void GrayGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcGray); }
  static void GreenGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcGreen); }
  static void RedGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcRed); }

 private:
  ISuperObject zPamm;
  bool FIsEdit = false;
  bool FIsSysUpdate = false;
  int FUpdateDepth = 0;
};
