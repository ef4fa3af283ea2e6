/*
 * Gives settings pages their fixed size and margins, keeps their edited mark, and runs the derived
 * page's Init once after creation.
 */
#include "masterdata/uSettFrParent.h"

#include "ui/uControlFun.h"

TFrSettFrParent::TFrSettFrParent(QWidget* AOwner) : TFrFrameParent(AOwner) {
  resize(kPageW, kPageH);
  setContentsMargins(kMarginLR, kMarginTop, kMarginLR, 0);
}

void TFrSettFrParent::EditChange(QWidget* Sender) {
  if (!Sender || IsSysUpdate()) return;
  if (!TCon::EditText(Sender).empty()) SetIsEdit(true);
}

void TFrSettFrParent::MarkEdited() {
  if (!IsSysUpdate()) SetIsEdit(true);
}

TDcItem TFrSettFrParent::FTypeID() const {
  const ISuperObject& pamm = Pamm();
  // A missing parameter object or "TypeID" becomes -1 and so fails the same range test as an
  // unknown id.
  const int64_t id = pamm.IsObject() && pamm.Has("TypeID") ? pamm.I("TypeID") : -1;
  if (id < 0 || id >= TDcItemCount) TCon::Err("无效类型");
  return static_cast<TDcItem>(id);
}

void TFrSettFrParent::AfterCreation() {
  if (FInitDone) return;
  FInitDone = true;
  Init();
}
