/*
 * Lists the account books and turns button clicks into changes of FDtC's rows. Selecting a row
 * enables or disables the buttons and sets the lock button's caption and tag for that book. A
 * click on an existing book first checks for a refusal, then asks the user, changes the row
 * through FDtC and calls Changed. A cancelled dialog leaves the rows untouched.
 */
#include "masterdata/uBooks.h"

#include <QPushButton>

#include "core/uColsCompany.h"
#include "ui/uDialog.h"
#include "ui/uListView.h"

namespace {
constexpr const char* kTag = "tag";
}  // namespace

TFrBooks::TFrBooks(QWidget* AOwner) : TFrSettRowsPage(AOwner) {
  setObjectName(QStringLiteral("FrBooks"));
  btn_New = AddButton("btn_New", QStringLiteral("新增账套"), 96);
  btn_Edit = AddButton("btn_Edit", QStringLiteral("修改选择账套"), 116);
  btn_Lock = AddButton("btn_Lock", QStringLiteral("锁定选择账套"), 116);
  btn_Del = AddButton("btn_Del", QStringLiteral("删除选择账套"), 116);
  btn_Lock->setProperty(kTag, static_cast<int>(baLock));
  btn_Del->setProperty(kTag, static_cast<int>(baDelete));
  BlueGetColoring(btn_New);
  RedGetColoring(btn_Del);
  // No row is selected yet; SelChange enables these three once an open book is picked.
  for (QPushButton* b : {btn_Edit, btn_Lock, btn_Del}) b->setEnabled(false);
  connect(btn_New, &QPushButton::clicked, this, [this] { NewClick(); });
  connect(btn_Edit, &QPushButton::clicked, this, [this] { EditClick(); });
  connect(btn_Lock, &QPushButton::clicked, this, [this] { StateClick(btn_Lock); });
  connect(btn_Del, &QPushButton::clicked, this, [this] { StateClick(btn_Del); });
}

void TFrBooks::Init() {
  TUListView& lv = NewList();
  lv.AddCol("Name", "账套名称", 180);
  lv.AddCol(col::ab_Date, "建账时间", 80);
  lv.AddCol(col::ab_PerBegin, "开账期间", 80);
  lv.AddCol(col::ab_PerNow, "当前期间", 80);
  lv.AddCol("ab_PerBeginD", "结算周期", 80);
  lv.AddCol("StateNM", "状态", 60, taLeftJustify, {tctAutoCol});
  lv.AddCol("State", "", 0, taLeftJustify, {tctState});
  lv.AddCol(col::ab_ID, "", 0);
  lv.FillGridHeader();
  ReadRows();
}

void TFrBooks::SelChange(const ISuperObject& zRow) {
  // State 0 is a deleted book and disables the buttons; a locked one (2) keeps them, or it could
  // not be unlocked here. A missing State counts as 1.
  const bool open = zRow && !FDtC.IsMain(zRow) && TJons::IV(zRow, "State", 1) != 0;
  for (QPushButton* b : {btn_Edit, btn_Lock, btn_Del}) b->setEnabled(open);
  btn_Lock->setText(QString::fromUtf8(zRow ? TBooksC::LockCaption(zRow) : "锁定选择账套"));
  // The tag follows the selection because StateClick takes its action from it: State 2 sets 1
  // (enable), State 1 sets 0 (lock).
  btn_Lock->setProperty(kTag, static_cast<int>(zRow ? TBooksC::LockAction(zRow) : baLock));
}

void TFrBooks::NewClick() {
  std::string name;
  if (!TDlg::ShowInputStr("新建账套", "账套名称", name, false, 20,
                          [this](const std::string& zName) { return FDtC.IsNameUsed(zName); }))
    return;
  FDtC.AddRow(name);
  Changed();
}

void TFrBooks::EditClick() {
  ISuperObject row = SelRow();
  if (!row) return;
  if (const std::string refusal = FDtC.RenameRefusal(row); !refusal.empty()) {
    TJons::ShowTip(refusal);
    return;
  }
  std::string name = TJons::S(row, col::ab_Name);
  // The row goes along so the name check can tell this book from the others.
  if (!TDlg::ShowInputStr("修改账套名称", "账套名称", name, false, 20,
                          [this, row](const std::string& zName) { return FDtC.IsNameUsed(zName, row); }))
    return;
  FDtC.Rename(row, name);
  Changed();
}

void TFrBooks::StateClick(QPushButton* zBtn) {
  ISuperObject row = SelRow();
  if (!row || !zBtn) return;
  if (const std::string refusal = FDtC.StateRefusal(row); !refusal.empty()) {
    TJons::ShowTip(refusal);
    return;
  }
  // The delete button's tag stays baDelete, while the lock button's depends on the selected row.
  const auto action = static_cast<TBookAction>(zBtn->property(kTag).toInt());
  if (!TDlg::ShowMsgYN(TBooksC::StateQuestion(row, action))) return;
  FDtC.SetState(row, action);
  Changed();
}
