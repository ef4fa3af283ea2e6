/*
 * Shows one user's data in a fixed-size dialog and saves it through the controller UEC. ReadData
 * makes the list boxes, loads UEC and fills the inputs. A save click collects the inputs, checks
 * them, puts them into UEC and starts ExeSave; DoFun then does the saving, and DoFunEnd either
 * closes the dialog or starts a blank user. FAgain carries that choice from the click to the end,
 * and FSaved makes done report 6 from the first successful save on.
 */
#include "shell/uUserEdit.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "core/uPYIndexUnit.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uUserMain.h"
#include "shell/uUserRoute.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kClientW = 640;
constexpr int kTitleH = 36;  // the strip of the title-bar items
constexpr int kRowH = 36;
constexpr int kTop = 10;
constexpr int kCol1 = 96;    // the captions sit left of the controls
constexpr int kCol2 = 416;
constexpr int kBoxW = 200;
// From the left edge of the first column to the right edge of the second: 416 + 200 - 96 = 520.
constexpr int kWideW = kCol2 + kBoxW - kCol1;
constexpr int kBoxH = 28;
// Starting at 96 this ends at 316, which leaves 100 pixels for the caption of the audit box at
// 416.
constexpr int kRoleWideW = 220;  // the group box beside a shown audit box
constexpr int kBtnH = 32;
constexpr int kPad = 8;
constexpr const char* kMsgNoName = "姓名不能为空！";
constexpr const char* kMsgNoPass = "初始密码不能为空！";
constexpr const char* kMsgSaved = "保存成功！";
constexpr const char* kLoginHint = "非使用软件的员工，请忽略本项";
// The depot editor's record type.
constexpr int kDepotEdit = 903;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string U8(const QString& s) { return s.toStdString(); }

template <class T>
T* Input(QWidget* parent, const char* zName, const char* zCaption, int zRow, int zCol, int zWidth, int zTag) {
  return CapInput<T>(parent, zName, zCaption, QRect(zCol, kTop + zRow * kRowH, zWidth, kBoxH), zTag);
}

}  // namespace

TFUserEdit::TFUserEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FUserEdit"));
  setWindowTitle(QStringLiteral("员工（用户）设置"));
  // The last row used is 12, so 13 rows give a panel of 10 + 13 * 36 = 478 and a dialog height of
  // 36 + 478 + 32 + 16 = 562. A further row of inputs needs this count raised.
  const int rows = 13;
  const int panelH = kTop + rows * kRowH;
  setFixedSize(kClientW, kTitleH + panelH + kBtnH + 2 * kPad);

  BuildTitleButtons();
  BuildPersonInputs(panelH);
  BuildLogonInputs();
  BuildButtons(panelH);
  ConnectButtons();

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(spnl_Top);
  FPnlMF->SetLastNextCon(btn_Save);
  WatchEdits(spnl_Top);
}

// "岗位设置" and "仓库设置" in the strip of the title bar, at its right.
void TFUserEdit::BuildTitleButtons() {
  btn_Dept = new QToolButton(this);
  btn_Dept->setObjectName(QStringLiteral("btn_Dept"));
  btn_Dept->setText(QStringLiteral("岗位设置"));
  btn_Depot = new QToolButton(this);
  btn_Depot->setObjectName(QStringLiteral("btn_Depot"));
  btn_Depot->setText(QStringLiteral("仓库设置"));
  for (QToolButton* b : {btn_Dept, btn_Depot}) {
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    TCon::BitBtnColor(b, bcGreen);
  }
  btn_Depot->setGeometry(kClientW - kPad - 88, 4, 88, 28);
  btn_Dept->setGeometry(btn_Depot->x() - kPad - 88, 4, 88, 28);
}

// The panel of the inputs under the title strip, zPanelH high, in two
// columns of rows, the wide ones across both; on it the person, rows 0 to 6.
void TFUserEdit::BuildPersonInputs(int zPanelH) {
  spnl_Top = new QWidget(this);
  spnl_Top->setObjectName(QStringLiteral("spnl_Top"));
  spnl_Top->setGeometry(0, kTitleH, kClientW, zPanelH);
  hsp::Skin::SetSection(spnl_Top, QString::fromLatin1(hsp::section::Panel));

  edt_Code = Input<hsp::CapEdit>(spnl_Top, "edt_Code", "工号", 0, kCol1, kBoxW, -1);
  edt_Code->setMaxLength(20);
  edt_Name = Input<hsp::CapEdit>(spnl_Top, "edt_Name", "姓名", 0, kCol2, kBoxW, 0);
  edt_Name->setMaxLength(20);
  edt_Name->setPlaceholderText(QStringLiteral("必填项"));
  edt_Abbr = Input<hsp::CapEdit>(spnl_Top, "edt_Abbr", "缩写", 1, kCol1, kBoxW, -1);
  edt_Abbr->setMaxLength(20);
  cbb_Sex = Input<hsp::CapComboBoxEx>(spnl_Top, "cbb_Sex", "性别", 1, kCol2, kBoxW, -1);
  cbb_Sex->addItems({QStringLiteral("男"), QStringLiteral("女")});
  edt_Tel = Input<hsp::CapEdit>(spnl_Top, "edt_Tel", "电话", 2, kCol1, kBoxW, -1);
  edt_Tel->setMaxLength(30);
  edt_IDcard = Input<hsp::CapEdit>(spnl_Top, "edt_IDcard", "身份证号", 2, kCol2, kBoxW, -1);
  edt_IDcard->setMaxLength(20);
  edt_Date = Input<hsp::CapDateEdit>(spnl_Top, "edt_Date", "入职时间", 3, kCol1, kBoxW, -1);
  edt_Ice = Input<hsp::CapEdit>(spnl_Top, "edt_Ice", "紧急联系人", 3, kCol2, kBoxW, -1);
  edt_Ice->setMaxLength(20);
  edt_IceTel = Input<hsp::CapEdit>(spnl_Top, "edt_IceTel", "紧急电话", 4, kCol1, kBoxW, -1);
  edt_IceTel->setMaxLength(30);
  cbb_Afflt = Input<hsp::CapComboBoxEx>(spnl_Top, "cbb_Afflt", "所属机构", 4, kCol2, kBoxW, -1);
  edt_Add = Input<hsp::CapEdit>(spnl_Top, "edt_Add", "家庭地址", 5, kCol1, kWideW, -1);
  edt_Add->setMaxLength(100);
  cbb_Dept = Input<hsp::CapComboBoxEx>(spnl_Top, "cbb_Dept", "岗位", 6, kCol1, kBoxW, -1);
}

// The logon and its rights, rows 7 to 12 of the panel: the logon name and
// first password with their hint, the rights group and the audit right, the
// depots, books and branches the user may work in.
void TFUserEdit::BuildLogonInputs() {
  edt_LoginName = Input<hsp::CapEdit>(spnl_Top, "edt_LoginName", "登录名", 7, kCol1, kBoxW, -1);
  edt_LoginName->setMaxLength(30);
  edt_LoginPass = Input<hsp::CapEdit>(spnl_Top, "edt_LoginPass", "初始密码", 7, kCol2, kBoxW, -1);
  edt_LoginPass->setMaxLength(30);
  for (hsp::CapEdit* e : {edt_LoginName, edt_LoginPass}) {
    e->setPlaceholderText(QString::fromUtf8(kLoginHint));
    e->setToolTip(QString::fromUtf8(kLoginHint));
  }
  lbl_Hint = new QLabel(QString::fromUtf8(kLoginHint), spnl_Top);
  lbl_Hint->setObjectName(QStringLiteral("lbl_Hint"));
  lbl_Hint->setGeometry(kCol1, kTop + 8 * kRowH, kWideW, kBoxH - 6);
  lbl_Hint->setStyleSheet(QStringLiteral("color: #808080;"));
  cbb_RoleID = Input<hsp::CapComboBoxEx>(spnl_Top, "cbb_RoleID", "权限组", 9, kCol1, kBoxW, -1);
  cbb_Adu = Input<hsp::CapComboBoxEx>(spnl_Top, "cbb_Adu", "审核权限", 9, kCol2, kBoxW, -1);
  // The order matters: index 0 or 1 is stored as au_IsNotAdu, so the item for having the right
  // must stay first.
  cbb_Adu->addItems({QStringLiteral("有"), QStringLiteral("无")});
  pb_Depot = Input<hsp::CapPopupBox>(spnl_Top, "pb_Depot", "可操作仓库", 10, kCol1, kWideW, -1);
  pb_Books = Input<hsp::CapPopupBox>(spnl_Top, "pb_Books", "可登录账套", 11, kCol1, kWideW, -1);
  pb_Aff = Input<hsp::CapPopupBox>(spnl_Top, "pb_Aff", "可登录机构", 12, kCol1, kWideW, -1);
}

// "保存并再录一位", "保存" and "关闭" under the panel (zPanelH high), at the
// right.
void TFUserEdit::BuildButtons(int zPanelH) {
  const int btnY = kTitleH + zPanelH + kPad;
  // Laid out from the right: 544, then 448, then 312 for the wider btn_SaveNew. Each x is taken
  // from the button made before, so the order must stay.
  btn_Close = AddButton("btn_Close", QStringLiteral("关闭"), QRect(kClientW - kPad - 88, btnY, 88, kBtnH));
  btn_Save = AddButton("btn_Save", QStringLiteral("保存"), QRect(btn_Close->x() - kPad - 88, btnY, 88, kBtnH));
  btn_SaveNew =
      AddButton("btn_SaveNew", QStringLiteral("保存并再录一位"), QRect(btn_Save->x() - kPad - 128, btnY, 128, kBtnH));
  // Push buttons in a QDialog are auto-default, so Enter in an input could press one of them if
  // this were left on.
  for (QPushButton* b : {btn_Save, btn_SaveNew, btn_Close}) b->setAutoDefault(false);
  BlueGetColoring(btn_Save);
  GreenGetColoring(btn_SaveNew);
  RedGetColoring(btn_Close);
}

// What the buttons and the name and password inputs do.
void TFUserEdit::ConnectButtons() {
  connect(btn_Save, &QPushButton::clicked, this, [this] { SaveClick(false); });
  connect(btn_SaveNew, &QPushButton::clicked, this, [this] { SaveClick(true); });
  connect(btn_Close, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  // the search initials follow the name
  connect(edt_Name, &QLineEdit::textChanged, this, [this](const QString& t) {
    // textChanged also fires for setText, so loading a name overwrites edt_Abbr too;
    // DataToControls has to set the stored abbreviation after the name.
    edt_Abbr->setText(Q(GetPYIndexStr(U8(t))));
    TCon::ClearEditErr(edt_Name);
  });
  connect(edt_LoginPass, &QLineEdit::textEdited, this, [this] { TCon::ClearEditErr(edt_LoginPass); });
  connect(btn_Dept, &QToolButton::clicked, this, [this] {
    // The boxes are made in ReadData and are null until then. The list is read anew only when the
    // editor returned true.
    if (TUserRoute::ShowDeptEdit() && FDeptBox) FDeptBox->RefreshList(true);
  });
  connect(btn_Depot, &QToolButton::clicked, this, [this] {
    if (TDlg::OpenMenu(kDepotEdit, ISuperObject(), "", otNode) && FDepotBox) FDepotBox->RefreshList(true);
  });
}

// Defined here because the unique_ptr members need the full types, which the header only declares
// forward.
TFUserEdit::~TFUserEdit() = default;

bool TFUserEdit::ReadData(const std::string& zCurrentID, const ISuperObject&, int, bool zIsCopy) {
  // Made anew on each call, and before DataToControls, which sets ids on all six boxes without a
  // null check.
  FAffltBox = std::make_unique<TuComboBox>(cbb_Afflt, diAF);
  FDeptBox = std::make_unique<TuComboBox>(cbb_Dept, diDept, true);
  FRoleBox = std::make_unique<TuComboBox>(cbb_RoleID, diRoleG, true);
  FDepotBox = std::make_unique<TuPopupBox>(pb_Depot, diDepot);
  FBooksBox = std::make_unique<TuPopupBox>(pb_Books, diAccBook);
  FAffBox = std::make_unique<TuPopupBox>(pb_Aff, diAF);
  // the audit right only where documents are audited by hand
  const bool audits = UserMain && UserMain->B_IsAdu();
  cbb_Adu->setVisible(audits);
  cbb_RoleID->resize(audits ? kRoleWideW : edt_LoginName->width(), kBoxH);

  // The blank user is the starting point: an empty id keeps it, otherwise the stored row replaces
  // it. If that read fails, false is returned before the inputs are filled.
  UEC.Clear();
  if (!zCurrentID.empty() && !UEC.ReadData(zCurrentID, zIsCopy)) return false;
  const bool editing = !zCurrentID.empty() && !zIsCopy;
  // A copy has an id too but is saved as a new user, so it keeps btn_SaveNew and the default
  // title.
  btn_SaveNew->setVisible(!editing);
  BeginUpdate();
  DataToControls();
  EndUpdate();
  if (editing) setWindowTitle(Q("用户(员工)：" + TJons::S(UEC.FData(), "cn_Name") + " 编辑"));
  SetIsEdit(false);
  TestNetState();
  return true;
}

void TFUserEdit::DataToControls() {
  const TUserInput in = UEC.ToInput();
  edt_Code->setText(Q(in.Code));
  edt_Name->setText(Q(in.Name));
  edt_Abbr->setText(Q(in.Abbr));  // as stored, after the name's initials
  cbb_Sex->setCurrentIndex(in.Sex == "女" ? 1 : 0);
  edt_Tel->setText(Q(in.Tel));
  edt_IDcard->setText(Q(in.IDcard));
  // Only a user without an id gets today's date; a stored user with no date stays empty, so
  // opening and saving the record does not invent one. A copy keeps the date of its source if
  // there is one.
  if (in.Date.empty() && UEC.AID().empty())
    edt_Date->SetDate(QDate::currentDate());
  else
    edt_Date->SetDateText(Q(in.Date));
  edt_Ice->setText(Q(in.Ice));
  edt_IceTel->setText(Q(in.IceTel));
  edt_Add->setText(Q(in.Add));
  edt_LoginName->setText(Q(in.LoginName));
  edt_LoginPass->setText(Q(in.LoginPass));
  edt_LoginPass->setPlaceholderText(UEC.PassKept() ? Q("不修改请留空") : QString());
  FAffltBox->SetID(in.AffltID);
  FDeptBox->SetID(in.DeptID);
  FRoleBox->SetID(in.RoleID);
  FDepotBox->SetID(in.Depots);
  FBooksBox->SetID(in.Books);
  FAffBox->SetID(in.Affs);
  cbb_Adu->setCurrentIndex(in.AduIndex);
  // The main user's inputs are locked here. SaveClick later takes the enabled state of cbb_Afflt
  // as the flag for these rights, so that box must stay in this list.
  const bool rights = !UEC.IsMain();
  for (QWidget* w : std::initializer_list<QWidget*>{cbb_Afflt, cbb_RoleID, cbb_Dept, pb_Depot, pb_Books, pb_Aff,
                                                    edt_LoginPass, cbb_Adu})
    w->setEnabled(rights);
}

TUserInput TFUserEdit::Inputs() const {
  TUserInput in;
  in.Code = U8(edt_Code->text());
  in.Name = U8(edt_Name->text());
  in.Abbr = U8(edt_Abbr->text());
  in.Sex = U8(cbb_Sex->currentText());
  in.Tel = U8(edt_Tel->text());
  in.Add = U8(edt_Add->text());
  in.IDcard = U8(edt_IDcard->text());
  in.Date = U8(edt_Date->DateText());
  in.Ice = U8(edt_Ice->text());
  in.IceTel = U8(edt_IceTel->text());
  in.LoginName = U8(edt_LoginName->text());
  in.LoginPass = U8(edt_LoginPass->text());
  in.AffltID = FAffltBox ? FAffltBox->ID() : std::string();
  in.DeptID = FDeptBox ? FDeptBox->ID() : std::string();
  in.RoleID = FRoleBox ? FRoleBox->ID() : std::string();
  in.Depots = FDepotBox ? FDepotBox->ID() : std::string();
  in.Books = FBooksBox ? FBooksBox->ID() : std::string();
  in.Affs = FAffBox ? FAffBox->ID() : std::string();
  // A combo box with nothing chosen has index -1, which counts as 0.
  in.AduIndex = cbb_Adu->currentIndex() < 0 ? 0 : cbb_Adu->currentIndex();
  return in;
}

void TFUserEdit::SaveClick(bool zAgain) {
  // A click while the wait overlay is open is dropped, so UEC is not changed under a running save.
  if (IsWaitOpen()) return;
  const TUserInput in = Inputs();
  switch (TUserEditC::Check(in, UEC.PassKept())) {
    case TUserEditC::ckName:
      TCon::SetEditErr(edt_Name, kMsgNoName, true);
      edt_Name->setFocus();
      return;
    case TUserEditC::ckPass:
      TCon::SetEditErr(edt_LoginPass, kMsgNoPass, true);
      edt_LoginPass->setFocus();
      return;
    case TUserEditC::ckOk:
      break;
  }
  TCon::ClearEditErr(edt_Name);
  TCon::ClearEditErr(edt_LoginPass);
  // The widget values go into UEC before the task starts, because DoFun must not touch widgets
  // from its thread.
  UEC.FromInput(in, cbb_Afflt->isEnabled());
  // Set before ExeSave, since DoFunEnd reads it when the save has ended.
  FAgain = zAgain;
  ExeSave(ISuperObject::Object());
}

// Runs on the task thread, so it uses UEC alone; the result travels to DoFunEnd in Data.
void TFUserEdit::DoFun(ISuperObject& Data) { Data.SetB("Result", UEC.SaveData()); }

void TFUserEdit::DoFunEnd(ISuperObject& Data) {
  // After a failed save the dialog stays open with its inputs as they are, so the user can try
  // again.
  if (!TJons::BV(Data, "Result")) return;
  FSaved = true;
  SetIsEdit(false);
  if (!FAgain) {
    TJons::ShowTip(kMsgSaved);
    done(6);
    return;
  }
  // Clear comes first, because DataToControls reads from UEC. The blank user has no id, which
  // brings today's date, and is not the main user, so the inputs are enabled.
  UEC.Clear();
  BeginUpdate();
  DataToControls();
  EndUpdate();
  SetIsEdit(false);
  // after the wait overlay has closed
  QTimer::singleShot(0, this, [this] { edt_Code->setFocus(); });
}

// After a save that started a new user, closing with 0 still ends with 6, because FSaved stays
// set. Without a successful save r passes unchanged.
void TFUserEdit::done(int r) { TFFormParent::done(FSaved && r != 6 ? 6 : r); }

void TFUserEdit::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  QTimer::singleShot(0, this, [this] { edt_Code->setFocus(); });
}
