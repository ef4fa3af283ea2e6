/*
 * Lets the user set the opening balances of the accounts in a grid over the rows of the controller
 * FC. Init reads the rows from the page's parameters and attaches the hooks through which names,
 * amounts, new rows and removals reach FC. FC decides what is accepted, and the cells or the whole
 * grid are then redrawn from its rows. FillRows also applies the frozen state, so it runs after
 * loading, removing and saving.
 */
#include "masterdata/uInitialAcc.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uFunction.h"
#include "core/uTypeUnits.h"
#include "platform/DataGrid.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridEditBtn.h"
#include "ui/uGridStrc.h"

namespace {
constexpr uint8_t kDeleteLink = 4;
constexpr uint8_t kRestoreLink = 128;
}  // namespace

TFrInitialAcc::TFrInitialAcc(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName(QStringLiteral("FrInitialAcc"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 10);
  lay->setSpacing(8);
  lbl_Book = new QLabel(this);
  lbl_Book->setObjectName(QStringLiteral("lbl_Book"));
  lbl_Book->setWordWrap(true);
  lay->addWidget(lbl_Book);
  lbl_Err = new QLabel(this);
  lbl_Err->setObjectName(QStringLiteral("lbl_Err"));
  lbl_Err->setStyleSheet(QStringLiteral("color: #d03030;"));
  lbl_Err->hide();
  lay->addWidget(lbl_Err);
  ASG_Data = new hsp::DataGrid(this);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  lay->addWidget(ASG_Data, 1);
}

// The grid helper goes first, while the rows and the grid widget it was given still exist. The
// child widgets are deleted later, by the QWidget base.
TFrInitialAcc::~TFrInitialAcc() { qGridE.reset(); }

void TFrInitialAcc::Init() {
  if (UserMain) {
    const TUserMain& u = *UserMain;
    lbl_Book->setText(QString::fromStdString(u.B_Name() + " -> " + u.A_Name() + " 的账户 " +
                                             TFun::DateToStrA(u.MPerDate(u.A_PerBegin())) + " 期初余额设置..."));
  }
  qGridE = std::make_unique<TGridEdit>(ASG_Data, "InitialAcc");
  TGridEdit& g = *qGridE;
  g.AddCol("", "序", 35, taCenter, {}, false);
  g.AddCol(col::fa_Name, "账户", 120, taLeftJustify, {}, true);
  g.AddCol(col::fne_Money, "金额", 140, taRightJustify, {tctDouble}, true);
  g.AddCol("", "", 80, taLeftJustify, {tctAutoCol}, false);
  g.AddCol("OldItem", "删除", 50, taCenter, {}, false);
  g.AddCol("State", "", 0, taLeftJustify, {tctState}, false);
  g.FillGridHeader();
  const ISuperObject& pamm = Pamm();
  // Set while the page is loaded and cleared at the end of Init. An early return added in between
  // would leave it set.
  SetIsSysUpdate(true);
  FC.ReadData(pamm.IsObject() ? pamm.O("Data") : ISuperObject());
  g.SetDataRow(&FC.FACData());
  g.SetIsCellEdit([this](QObject*, int c, int r) {
    const int idx = qGridE->GridData()->GetDataIdx(r);
    if (idx < 0 || TInitialAccC::IsFrozen()) return false;
    // While not frozen, the name is the one column that depends on the row: FC may keep an
    // account's name fixed while its amount stays editable.
    return qGridE->GridStrc()->GetFieldName(c) != col::fa_Name || FC.CanEditName(idx);
  });
  g.SetEditDone([this](QObject*, int c, int r) {
    const int idx = qGridE->GridData()->GetDataIdx(r);
    if (idx < 0) return true;
    const std::string field = qGridE->GridStrc()->GetFieldName(c);
    const std::string text = ASG_Data->Cells(c, r).toStdString();
    if (field == col::fa_Name) {
      FC.SetName(idx, text);
      // The name is read back from the row instead of trusting the typed text, so the cell shows
      // what FC really stored.
      ASG_Data->SetCells(c, r, QString::fromStdString(TJons::S(FC.FACData().At(idx), col::fa_Name)));
    } else if (field == col::fne_Money) {
      ASG_Data->SetCells(c, r, QString::fromStdString(TFun::FloatToStrB(FC.SetMoney(idx, text), 2)));
    } else {
      return true;
    }
    MarkEdited();
    return true;
  });
  g.SetAddDataRow([this](QObject*, int, int) {
    // A negative index means that no row was added, and the page is then not marked as edited.
    if (FC.AddRow() < 0) return false;
    SetIsEdit(true);
    return true;
  });
  // the remove column: "--" for a fixed account, else the link of the row's state
  qGridE->GridData()->SetOnCellFill([this](QObject*, int c, int r, std::string& text, const ISuperObject& row) {
    if (qGridE->GridStrc()->GetFieldName(c) != "OldItem") return;
    (void)r;
    switch (TInitialAccC::RowAct(row)) {
      case TInitialAccC::TRowAct::None: text = "--"; break;
      case TInitialAccC::TRowAct::Remove: text = GridBtnHtml(kDeleteLink); break;
      case TInitialAccC::TRowAct::Restore: text = GridBtnHtml(kRestoreLink); break;
    }
  });
  // removing (the row keys of the amount column, after the bundle's question):
  // the controller decides, the rows are drawn again afterwards
  g.SetRemoveGridRow([this](QObject*, int, int r) {
    const int idx = qGridE->GridData()->GetDataIdx(r);
    if (idx >= 0 && FC.RemoveRow(idx)) SetIsEdit(true);
    // The redraw waits for the event loop, so the rows are not rebuilt while the grid is still
    // inside this callback. With this frame as context, the call is dropped if the frame is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { FillRows(); });
    return true;
  });
  // the links of the remove column
  ASG_Data->OnAnchorClick = [this](int, int r, const QString&) {
    const int idx = qGridE->GridData()->GetDataIdx(r);
    // The links bypass the cell edit check, so the frozen state is tested here again.
    if (idx < 0 || TInitialAccC::IsFrozen()) return;
    const TInitialAccC::TRowAct act = TInitialAccC::RowAct(FC.FACData().At(idx));
    if (act == TInitialAccC::TRowAct::None) return;
    const bool restore = act == TInitialAccC::TRowAct::Restore;
    // The question names the number shown in the first column, for example "确定要删除第3行吗？", not the
    // index of the data row.
    const std::string number = ASG_Data->Cells(0, r).trimmed().toStdString();
    if (!TDlg::ShowMsgYN("确定要" + std::string(restore ? "恢复" : "删除") + "第" + number + "行吗？")) return;
    // RemoveRow serves both links: on a row whose action is Restore, the same call brings it back.
    // The grid is redrawn even when FC refuses.
    if (FC.RemoveRow(idx)) SetIsEdit(true);
    FillRows();
  };
  FillRows();
  SetIsSysUpdate(false);
}

void TFrInitialAcc::FillRows() {
  // Before Init there is no grid helper and nothing to draw.
  if (!qGridE) return;
  qGridE->FillGridData();
  const bool frozen = TInitialAccC::IsFrozen();
  lbl_Err->setText(QString::fromUtf8(TInitialAccC::kFrozenTip));
  lbl_Err->setVisible(frozen);
  ASG_Data->setEnabled(!frozen);
  // Disabling the grid is not enough when frozen: the add button is hidden separately. Otherwise
  // it is placed again, because the number of rows may have changed.
  if (frozen) {
    qGridE->HideAddBtn();
    if (qGridE->AddBtn() && qGridE->AddBtn()->FAddBtn) qGridE->AddBtn()->FAddBtn->hide();
  } else {
    qGridE->SetAddBtnPost();
  }
}

bool TFrInitialAcc::SaveData(bool aIsShowTip) {
  // The open cell editor is closed first, so that its text can reach the rows before FC saves
  // them.
  if (qGridE) qGridE->EndEdit();
  if (!FC.SaveData(aIsShowTip)) return false;
  // The rows are handed to the grid again after the save and then redrawn. On failure neither
  // happens, and the page keeps its edited mark so the user can correct and retry.
  if (qGridE) qGridE->SetDataRow(&FC.FACData());
  FillRows();
  SetIsEdit(false);
  return true;
}
