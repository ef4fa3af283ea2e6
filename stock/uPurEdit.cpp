/*
 * Builds the widgets of a stock document page and decides when it shows which document. The
 * constructor makes the inputs, Init makes the controller and then the form logic. Showing a
 * document ends in FillFormData, which enables the frame, lets FPIF fill the inputs and clears the
 * edited mark. Stored documents are read on a task: FReadNo tells the newest read from older ones,
 * FReadsPending counts those still running. FPIF reaches the controller through the page, so FPIC
 * has to exist before it and outlive it.
 */
#include "stock/uPurEdit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "core/uSQLiteDB.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/ToggleSwitch.h"
#include "stock/uInvEditC.h"
#include "ui/uInvMenuLast.h"
#include "stock/uPurEditF.h"
#include "stock/uPurGrid.h"
#include "ui/uGridEdit.h"

using namespace hsp;

TFrPurEdit::TFrPurEdit(QWidget* AOwner) : TFrBusnEditParent(AOwner) {
  QWidget* top = spnl_TopInput;
  // These captions are defaults: TPurEditF::Layout puts the record type's own over those of the
  // partner, the dates and the depots, unless the type's is empty.
  edt_Cust = NewCaptioned<CapComboEdit>(top, "edt_Cust", QStringLiteral("供应商"));
  edt_Order = NewCaptioned<CapDateEdit>(top, "edt_Order", QStringLiteral("订货"));
  edt_Arrival = NewCaptioned<CapDateEdit>(top, "edt_Arrival", QStringLiteral("到货"));
  cbb_Depot = NewCaptioned<CapComboBoxEx>(top, "cbb_Depot", QStringLiteral("仓库"));
  cbb_DepotTo = NewCaptioned<CapComboBoxEx>(top, "cbb_DepotTo", QStringLiteral("仓库"));
  cbb_Guy = NewCaptioned<CapComboBoxEx>(top, "cbb_Guy", QStringLiteral("经手人"));
  cbb_Project = NewCaptioned<CapComboBoxEx>(top, "cbb_Project", QStringLiteral("工程"));
  cbb_Logst = NewCaptioned<CapComboBoxEx>(top, "cbb_Logst", QStringLiteral("物流方式"));
  edt_LogCode = NewCaptioned<CapEdit>(top, "edt_LogCode", QStringLiteral("物流单号"));
  lblAddress = Named(new QLabel(top), "lblAddress");
  lblAddress->setStyleSheet(QStringLiteral("color: #808080;"));
  lblAddress->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so eventFilter turns a mouse release on it into SwitchLogst.
  lblAddress->installEventFilter(this);

  // beside the note under the grid: arrears, bin check, bar code
  QWidget* btt = spnl_BttGrid;
  edt_BarCode = NewCaptioned<CapEdit>(btt, "edt_BarCode", QStringLiteral("条码扫码"));
  edt_BarCode->setPlaceholderText(QStringLiteral("商品条码/单据条码"));
  edt_BarCode->setFixedSize(160, 27);
  lblArrears = Named(new QLabel(btt), "lblArrears");
  lblArrears->setStyleSheet(QStringLiteral("color: #FF0000;"));
  lblArrears->hide();
  swVirtual = Named(new ToggleSwitch(QStringLiteral("检查货位"), QStringLiteral("不检查货位"), btt), "swVirtual");
  if (auto* row = qobject_cast<QHBoxLayout*>(btt->layout())) {
    row->addSpacing(12);
    row->addWidget(lblArrears);
    row->addSpacing(12);
    row->addWidget(swVirtual);
    row->addSpacing(70);
    row->addWidget(edt_BarCode);
  }
  swVirtual->OnToggled = [this](bool on) { swVirtualChange(on); };
}

TFrPurEdit::~TFrPurEdit() {
  // the form logic first, then the controller
  FPIF.reset();
  FPIC.reset();
}

// One settings row per record type: type 3 gives "FrmtTFrPurEdit3". Before Init has made the
// controller the number is 0.
std::string TFrPurEdit::IniItemType() const {
  return "FrmtTFrPurEdit" + std::to_string(FPIC ? FPIC->TypeID() : 0);
}

void TFrPurEdit::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  FPIC = std::make_unique<TInvEditC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  FPIC->SetIsEditFn([this] { return IsEdit(); });
  const bool stored = TInvEditC::ReadsStored(pParm);
  if (!stored) FPIC->ReadData(pParm);
  FPIF = std::make_unique<TPurEditF>(this);
  FPIF->Init();
  BindNav(FPIC->InvList(), [this](const std::string& id) { FPIF->SwitchInv(id); }, [this] { FPIF->OpenOldList(); });
  // the bin check as the user left it
  SetIsSysUpdate(true);
  const std::string ini = SQLiteDB ? SQLiteDB->ReadIni(IniItemType(), "IsCheckDepotPos", true) : "";
  swVirtual->setChecked(ini != "0");
  FPIC->SetIsCheckDepotPost(swVirtual->isChecked());
  SetIsSysUpdate(false);
  // a stored document fills the page when its read comes back
  if (stored)
    ReadDocument(pParm);
  else
    FillFormData();
}

void TFrPurEdit::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  if (!FPIC) return;
  ReadDocument(pParm);
}

void TFrPurEdit::ReadDocument(const ISuperObject& pParm) {
  // With two reads running FReadNo is 2: read 1 coming back only lowers the count, read 2 fills
  // the page, and whichever comes back last takes the overlay away.
  const int no = ++FReadNo;  // supersedes every read still running
  if (!TInvEditC::ReadsStored(pParm)) {
    FPIC->ReadData(pParm);
    FillFormData();
    return;
  }
  ++FReadsPending;
  BeginWaitSave("正在读取单据，请稍后...");  // the overlay stays while any read runs
  Tasks().Exe(
      nullptr,
      [this, no, pParm](ISuperObject& ans) {
        // Counted down before the number is compared, so a superseded read gives back its share
        // too; otherwise Reading() would stay true and the page busy.
        if (--FReadsPending == 0) EndWaitSave();
        if (no != FReadNo) return;  // a later document is the one to show
        // a read that failed shows what the page holds (its tip said why)
        FPIC->TakeStored(pParm, ans);
        FillFormData();
      },
      [id = TJons::S(pParm, "CrrnID")](ISuperObject& ans) { ans = TInvEditC::ReadStored(id); });
}

void TFrPurEdit::Action() {
  // a document whose state changed meanwhile (voided or audited from its
  // list) is shown as it now stands
  if (FPIC && FPIF && !IsWaitOpen() && FPIC->ReReadChanged()) FillFormData();
  // a depot added or removed while the page was behind another tab
  if (FPIF) FPIF->ReadDepotsAgain();
  TFrBusnEditParent::Action();
}

void TFrPurEdit::MessRefreshList() {
  if (FPIF) FPIF->RefreshComBoxList();
}

void TFrPurEdit::FillFormData() {
  // FPIF being set means FPIC is too, since Init makes it first, and EnabledFrame needs it.
  if (!FPIF) return;
  EnabledFrame();
  FPIF->FillData();
  ShowEdit(FPIC->PurState());
  // Run again because the fill has by now handed the depot to SreObj and filled the grid, and the
  // last lock in EnabledFrame asks SreObj.
  EnabledFrame();
  spnl_TopToolResize();
  SetIsEdit(false);
}

void TFrPurEdit::EnabledFrame() {
  TInvEditC* c = FPIC.get();
  const bool editable = !c->IsReadOnlySt();
  SetCaption(QString::fromStdString(c->PageCaption()));
  SetIsRefund(c->IsRefund());
  GridE()->SetReadOnly(!editable);
  // Qt keeps a child disabled while its parent is, so the calls for single inputs below can only
  // narrow an editable header, never open a read-only one.
  spnl_TopInput->setEnabled(editable);
  spnl_BttInput->setEnabled(editable);
  spnl_BttGrid->setEnabled(editable);
  const bool lock = c->IsRefundLock();
  cbb_Depot->setEnabled(c->IsDepotEnabled() && !lock);
  cbb_DepotTo->setEnabled(c->IsDepotEnabled() && !lock);
  edt_Cust->setEnabled(c->IsCustEnabled() && !lock);
  // Comes last to override the line for cbb_Depot above; cbb_DepotTo keeps what it was given.
  if (editable && FPIF && FPIF->PurGrid() && FPIC->SreObj()->IsIMEI()) cbb_Depot->setEnabled(false);
}

void TFrPurEdit::swVirtualChange(bool on) {
  if (IsSysUpdate() || !FPIC) return;
  FPIC->SetIsCheckDepotPost(on);
  if (SQLiteDB) SQLiteDB->SaveIni(IniItemType(), "IsCheckDepotPos", on ? "1" : "0", true);
}

bool TFrPurEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblAddress) {
    switch (event->type()) {
      case QEvent::MouseButtonRelease:
        if (FPIF) FPIF->SwitchLogst();
        // The release ends here, while Enter and Leave only recolour the text and go on to the
        // base class.
        return true;
      case QEvent::Enter:
        lblAddress->setStyleSheet(QStringLiteral("color: #0000FF;"));
        break;
      case QEvent::Leave:
        lblAddress->setStyleSheet(QStringLiteral("color: #808080;"));
        break;
      default:
        break;
    }
  }
  return TFrBusnEditParent::eventFilter(watched, event);
}
