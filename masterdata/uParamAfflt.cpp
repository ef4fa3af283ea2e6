/*
 * Lets the user add, change and delete branches through a list page and a modal dialog that share
 * no widgets, only row objects. A page button takes the selected row, or null for a new branch, to
 * ShowAffltEdit, which checks the right, fills the dialog and waits. The dialog validates its
 * inputs and leaves them in its result object, which the page passes on to FDtC. Changed() follows
 * each change to FDtC, so a refusal or a cancelled dialog leaves both the rows and the page's
 * state alone.
 */
#include "masterdata/uParamAfflt.h"

#include <QPushButton>

#include "core/uColsCompany.h"
#include "core/uStrFun.h"
#include "platform/CaptionedControls.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uListView.h"

namespace {
constexpr int64_t kAffltRight = 9007;
}  // namespace

// ---------------------------------------------------------------- TFParamAffltEdit

TFParamAffltEdit::TFParamAffltEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FParamAffltEdit"));
  setWindowTitle(QStringLiteral("分支机构"));
  // The inputs run from x 120 to 390 (120 + 270) and SBtn_No ends at 390 too (300 + 90), so a new
  // width needs both changed.
  setFixedSize(420, 210);
  auto input = [this](const char* name, const char* caption, int y, int maxLen) {
    auto* e = new hsp::CapEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->SetCaption(QString::fromUtf8(caption));
    e->setGeometry(120, y, 270, 27);
    e->setMaxLength(maxLen);
    return e;
  };
  edt_Name = input("edt_Name", "分支机构名称", 24, 20);
  edt_Tel = input("edt_Tel", "联系电话", 64, 30);
  edt_Add = input("edt_Add", "地址", 104, 100);
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(300, 156, 90, 32));
  SBtn_Ok = AddButton("SBtn_Ok", QStringLiteral("确定"), QRect(198, 156, 90, 32));
  BlueGetColoring(SBtn_Ok);
  // Push buttons in a dialog are auto-default in Qt, so Enter in an input could press one of them;
  // both are switched off.
  SBtn_Ok->setAutoDefault(false);
  SBtn_No->setAutoDefault(false);
  connect(SBtn_Ok, &QPushButton::clicked, this, [this] { SBtn_OkClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  FResult = ISuperObject::Object();
  // SetRow overwrites this 0 only when it gets a row, so a new branch keeps it.
  FResult.SetI(col::af_ID, 0);
  WatchEdits(this);
}

// With a null row the inputs and FOldName stay empty, so any name typed counts as changed and is
// checked against the other branches.
void TFParamAffltEdit::SetRow(const ISuperObject& zRow, TAffltNameCheck zIsNameUsed) {
  FIsNameUsed = std::move(zIsNameUsed);
  BeginUpdate();
  if (zRow.IsObject()) {
    FOldName = TJons::S(zRow, col::af_Name);
    edt_Name->setText(QString::fromStdString(FOldName));
    edt_Tel->setText(QString::fromStdString(TJons::S(zRow, col::af_Tel)));
    edt_Add->setText(QString::fromStdString(TJons::S(zRow, col::af_Add)));
    // SBtn_OkClick still reads the disabled input; its text equals FOldName, so the duplicate
    // check is passed over.
    edt_Name->setEnabled(TJons::IV(zRow, col::af_IsMain) == 0);
    FResult.SetI(col::af_ID, TJons::IV(zRow, col::af_ID));
  }
  EndUpdate();
  SetIsEdit(false);
}

// A fault returns before FResult is touched and keeps the dialog open. The name is stored trimmed,
// telephone and address as typed.
void TFParamAffltEdit::SBtn_OkClick() {
  const std::string name = StrTrim(edt_Name->text().toStdString());
  switch (TParamAffltC::NameFault(name, FOldName, FIsNameUsed)) {
    case TParamAffltC::TNameFault::Empty:
      TCon::ChkInput(true, edt_Name);
      return;
    case TParamAffltC::TNameFault::Used:
      TCon::InputErr(true, edt_Name, TParamAffltC::cMsgNameUsed);
      return;
    case TParamAffltC::TNameFault::None:
      break;
  }
  FResult.SetS(col::af_Name, name);
  FResult.SetS(col::af_Tel, edt_Tel->text().toStdString());
  FResult.SetS(col::af_Add, edt_Add->text().toStdString());
  // ShowAffltEdit compares with this same 6; any other code counts as cancelled.
  done(6);
}

bool ShowAffltEdit(const ISuperObject& zRow, const TAffltNameCheck& zIsNameUsed, ISuperObject& zResult) {
  if (!CheckRightG(kAffltRight)) return false;
  auto dlg = std::make_unique<TFParamAffltEdit>(TCon::DialogOwner());
  dlg->SetRow(zRow, zIsNameUsed);
  if (TDlg::ShowDlgM(dlg.get()) != 6) return false;
  // Assigned only on success, and while dlg lives, because Result() returns a reference into the
  // dialog.
  zResult = dlg->Result();
  return true;
}

// ---------------------------------------------------------------- TFrParamAfflt

TFrParamAfflt::TFrParamAfflt(QWidget* AOwner) : TFrSettRowsPage(AOwner) {
  setObjectName(QStringLiteral("FrParamAfflt"));
  btn_New = AddButton("btn_New", QStringLiteral("新增分支机构"), 120);
  btn_Edit = AddButton("btn_Edit", QStringLiteral("修改选择项"), 100);
  btn_Del = AddButton("btn_Del", QStringLiteral("删除选择项"), 100);
  BlueGetColoring(btn_New);
  RedGetColoring(btn_Del);
  // No row is selected yet; SelChange enables both once a live one is.
  btn_Edit->setEnabled(false);
  btn_Del->setEnabled(false);
  connect(btn_New, &QPushButton::clicked, this, [this] { NewClick(); });
  connect(btn_Edit, &QPushButton::clicked, this, [this] { EditClick(); });
  connect(btn_Del, &QPushButton::clicked, this, [this] { DelClick(); });
}

void TFrParamAfflt::Init() {
  TUListView& lv = NewList();
  lv.AddCol("Name", "分支机构名称", 180);
  lv.AddCol(col::af_PerBegin, "开账期间", 120);
  lv.AddCol(col::af_Tel, "电话", 120);
  lv.AddCol(col::af_Add, "地址", 120, taLeftJustify, {tctAutoCol});
  lv.AddCol("State", "", 0, taLeftJustify, {tctState});
  lv.FillGridHeader();
  // The columns and the header have to be set up before the rows are read into them.
  ReadRows();
}

void TFrParamAfflt::SelChange(const ISuperObject& zRow) {
  // A row with no State counts as 1. A live head office row gives edit on and delete off; State 0
  // turns both off.
  const bool live = zRow && TJons::IV(zRow, "State", 1) != 0;
  btn_Edit->setEnabled(live);
  btn_Del->setEnabled(live && !FDtC.IsMain(zRow));
}

TAffltNameCheck TFrParamAfflt::NameCheck(const ISuperObject& zExcept) {
  // The row is captured by value because the reference would end with this call. The function also
  // holds this page, so it must not outlive it. Passing the edited row lets IsNameUsed leave that
  // row's own name out.
  return [this, zExcept](const std::string& zName) { return FDtC.IsNameUsed(zName, zExcept); };
}

void TFrParamAfflt::NewClick() {
  ISuperObject result;
  if (!ShowAffltEdit(ISuperObject(), NameCheck(ISuperObject()), result)) return;
  FDtC.AddRow(result);
  Changed();
}

void TFrParamAfflt::EditClick() {
  ISuperObject row = SelRow();
  if (!row) return;
  ISuperObject result;
  if (!ShowAffltEdit(row, NameCheck(row), result)) return;
  FDtC.EditRow(row, result);
  Changed();
}

void TFrParamAfflt::DelClick() {
  ISuperObject row = SelRow();
  if (!row) return;
  // The head office is tested here as well as in SelChange, since DelClick is public and can run
  // without the button. The refusal comes before the question, so nobody confirms a deletion that
  // is then denied.
  if (const std::string refusal = FDtC.DelRefusal(row); !refusal.empty()) {
    TJons::ShowTip(refusal);
    return;
  }
  if (!TDlg::ShowMsgYN(TParamAffltC::DelQuestion(row))) return;
  FDtC.DelRow(row);
  Changed();
}
