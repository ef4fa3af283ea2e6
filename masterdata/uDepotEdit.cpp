/*
 * Builds the depot form and moves values between its inputs and the row held by DEC. ReadData must
 * run first, since it creates the three combo box helpers that DataToControls and btn_SaveClick
 * use. On "保存" the inputs are copied into the row on the main thread, and only then does the save
 * start, so SaveData works from the row and needs no widget.
 */
#include "masterdata/uDepotEdit.h"

#include <QPushButton>
#include <QTimer>

#include "core/uColsMaster.h"
#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kClientW = 420;
constexpr int kRowH = 36;
constexpr int kTop = 16;
constexpr int kLeft = 96;  // the captions sit left of the controls
constexpr int kBoxW = 290;
constexpr int kBoxH = 28;

template <class T>
T* Input(QWidget* parent, const char* zName, const char* zCaption, int zRow, int zTag) {
  // Row 2, for example, starts at 16 + 2 * 36 = 88; boxes 28 high leave 8 between rows.
  return CapInput<T>(parent, zName, zCaption, QRect(kLeft, kTop + zRow * kRowH, kBoxW, kBoxH), zTag);
}

}  // namespace

TFDepotEdit::TFDepotEdit(QWidget* parent) : TFDepotDlg(parent, "FDepotEdit", "仓库设置") {
  const int rows = 7;
  // Seven rows give 16 + 252 + 4 = 272, so the window is 328 high.
  const int panelH = kTop + rows * kRowH + 4;
  setFixedSize(kClientW, panelH + 56);

  pnl_Data = new QWidget(this);
  pnl_Data->setObjectName(QStringLiteral("pnl_Data"));
  pnl_Data->setGeometry(0, 0, kClientW, panelH);
  hsp::Skin::SetSection(pnl_Data, QString::fromLatin1(hsp::section::Panel));

  cbb_Af = Input<hsp::CapComboBoxEx>(pnl_Data, "cbb_Af", "机构名称", 0, -1);
  edt_Name = Input<hsp::CapEdit>(pnl_Data, "edt_Name", "仓库名称", 1, 0);
  edt_Name->setMaxLength(20);
  edt_Name->setPlaceholderText(QStringLiteral("必填项"));
  cbb_Post = Input<hsp::CapComboBoxEx>(pnl_Data, "cbb_Post", "货位管理", 2, -1);
  cbb_Mng = Input<hsp::CapComboBoxEx>(pnl_Data, "cbb_Mng", "负责人", 3, -1);
  edt_Tel = Input<hsp::CapEdit>(pnl_Data, "edt_Tel", "联系电话", 4, -1);
  edt_Tel->setMaxLength(30);
  edt_Add = Input<hsp::CapEdit>(pnl_Data, "edt_Add", "地址", 5, -1);
  edt_Add->setMaxLength(100);
  edt_Node = Input<hsp::CapEdit>(pnl_Data, "edt_Node", "备注", 6, -1);
  edt_Node->setMaxLength(200);

  // The button line ends at 272 + 12 + 32 = 316: 12 below the panel, the button height of 32, and
  // 12 left under it.
  PlaceButtons(panelH + 12 + 32);

  // the mark of an empty name goes once a name is typed
  connect(edt_Name, &QLineEdit::textEdited, this, [this] { TCon::ClearEditErr(edt_Name); });

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(pnl_Data);
  FPnlMF->SetLastNextCon(btn_Save);
  WatchEdits(pnl_Data);
}

// Defined here because the header only forward-declares the types the unique_ptr members delete.
TFDepotEdit::~TFDepotEdit() = default;

bool TFDepotEdit::ReadData(const std::string& zCurrentID, const ISuperObject&, int, bool zIsCopy) {
  FAfBox = std::make_unique<TuComboBox>(cbb_Af, diAF);
  FPostBox = std::make_unique<TuComboBox>(cbb_Post, diDepotP);
  FMngBox = std::make_unique<TuComboBox>(cbb_Mng, diGuy, true);
  TUserContext* ctx = UserMainCtx();
  // The user's own id and branch are the defaults for a new depot; DataToControls replaces them
  // when a row was read.
  FMngBox->SetID(ctx ? ctx->U_ID() : std::string());
  FAfBox->SetID(ctx ? std::to_string(ctx->A_ID()) : std::string());
  // An empty id skips the read and leaves a new depot. A failed read ends here, before the inputs
  // are filled.
  if (!zCurrentID.empty() && !DEC.ReadDepot(zCurrentID, zIsCopy)) return false;
  BeginUpdate();
  DataToControls();
  if (DEC.IsEditing()) {
    setWindowTitle(QString::fromStdString("仓库：" + TJons::S(DEC.FData(), col::dp_Name) + " 编辑"));
    // Only an existing depot has its branch fixed; for a new one or a copy it can still be chosen.
    cbb_Af->setEnabled(false);
  }
  EndUpdate();
  // Cleared after the filling, so that a dialog just opened counts as unchanged.
  SetIsEdit(false);
  return true;
}

void TFDepotEdit::DataToControls() {
  const ISuperObject& d = DEC.FData();
  // A new depot's row is an empty object without an id field, so the defaults from ReadData stay.
  if (!d.IsObject() || !d.Has(col::dp_ID)) return;
  // A row without a branch above 0 keeps the user's branch.
  if (TJons::IV(d, "AffltID", 0) > 0) FAfBox->SetID(TJons::S(d, "AffltID"));
  edt_Name->setText(QString::fromStdString(TJons::S(d, col::dp_Name)));
  FPostBox->SetID(std::to_string(TJons::IV(d, col::dp_IsPos, 0)));
  FMngBox->SetID(TJons::S(d, col::dp_MngUserID));
  edt_Tel->setText(QString::fromStdString(TJons::S(d, col::dp_Tel)));
  edt_Add->setText(QString::fromStdString(TJons::S(d, col::dp_Add)));
  edt_Node->setText(QString::fromStdString(TJons::S(d, col::dp_Node)));
}

void TFDepotEdit::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  // The zero timer sets the focus from the event loop, after the show event has been handled. For
  // an existing depot the branch box is disabled, so the name gets it.
  QTimer::singleShot(0, this, [this] {
    if (cbb_Af->isEnabled() && cbb_Af->isVisible())
      cbb_Af->setFocus();
    else
      edt_Name->setFocus();
  });
}

void TFDepotEdit::btn_SaveClick() {
  if (IsWaitOpen()) return;
  // Trimmed first, so a name of blanks alone counts as empty.
  const std::string name = Trim(edt_Name->text().toStdString());
  if (name.empty()) {
    TCon::SetEditErr(edt_Name, TCon::ChkErrText(edt_Name, ""), true);
    edt_Name->setFocus();
    return;
  }
  TCon::ClearEditErr(edt_Name);
  // Changed in place, so fields without an input, such as the id and "State", go along to the
  // save.
  ISuperObject& d = DEC.FData();
  if (!d.IsObject()) d = ISuperObject::Object();
  int64_t af = 0;
  TryStrToInt64(FAfBox->ID(), af);
  d.SetI("AffltID", af);
  d.SetS(col::dp_Name, name);
  int64_t pos = 0;
  if (!TryStrToInt64(FPostBox->ID(), pos)) pos = 0;
  d.SetI(col::dp_IsPos, pos);
  d.SetS(col::dp_MngUserID, FMngBox->ID());
  d.SetS(col::dp_Tel, Trim(edt_Tel->text().toStdString()));
  d.SetS(col::dp_Add, Trim(edt_Add->text().toStdString()));
  d.SetS(col::dp_Node, Trim(edt_Node->text().toStdString()));
  StartSave();
}
