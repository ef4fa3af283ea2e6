/*
 * Hosts the department tree editor in a dialog of fixed size and turns its end into a yes or no.
 * ShowDeptEdit checks the right, runs the dialog and compares the end code with 6, which SaveClick
 * sets after a successful save; CloseClick ends with 2. Both fetch the editor through FDept as the
 * current frame.
 */
#include "masterdata/uDeptEdit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "masterdata/uDictEdit.h"
#include "masterdata/uMenuPage.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"

namespace {
constexpr const char* kAskDrop = "确定要放弃修改吗！";
constexpr int kPageW = 480;
constexpr int kPageH = 460;
}  // namespace

TFDeptEdit::TFDeptEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FDeptEdit"));
  setWindowTitle(QStringLiteral("岗位"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 10, 0, 10);
  lay->setSpacing(10);
  spnl_R = new QWidget(this);
  spnl_R->setObjectName(QStringLiteral("spnl_R"));
  spnl_R->setFixedSize(kPageW, kPageH);
  lay->addWidget(spnl_R);
  lay->addLayout(AddSaveCloseBar("SBtn_Save", SBtn_Save, SBtn_No, [this] { SaveClick(); }, [this] { CloseClick(); }));
  // The 72 below the panel hold the two outer margins of 10, the spacing of 10 and 42 for the
  // button bar.
  setFixedSize(kPageW, kPageH + 72);

  // the editor, filled once it is placed
  if (TFrFrameParent* f = CreateNewFrame(FrameClassOf<TFrDictEdit>(), DeptPamm())) f->setObjectName(QStringLiteral("FDept"));
  UpdateFrame(spnl_R);
}

TFDeptEdit::~TFDeptEdit() = default;

ISuperObject TFDeptEdit::DeptPamm() { return MenuPagePamm(cName, diDept, cMaxLayer); }

TFrDictEdit* TFDeptEdit::FDept() const { return qobject_cast<TFrDictEdit*>(CurrentFrame()); }

bool TFDeptEdit::ReadData(const std::string&, const ISuperObject&, int, bool) {
  TestNetState();
  return true;
}

void TFDeptEdit::SaveClick() {
  TFrDictEdit* editor = FDept();
  // A save that fails leaves the dialog open with the edits still in the tree.
  if (editor && editor->SaveData(true)) done(6);
}

void TFDeptEdit::CloseClick() {
  TFrDictEdit* editor = FDept();
  // The question comes only for an edited tree; an untouched or absent editor lets the dialog
  // close at once.
  if (editor && editor->IsEdit() && !TDlg::ShowMsgYN(kAskDrop)) return;
  done(2);
}

void TFDeptEdit::reject() { CloseClick(); }

bool ShowDeptEdit() {
  if (!CheckRightG(TFDeptEdit::cRightID)) return false;
  TFDeptEdit dlg(TCon::MainForm());
  if (!dlg.ReadData_("", nullptr, 953, false)) return false;
  return TDlg::ShowDlgM(&dlg, true) == 6;
}
