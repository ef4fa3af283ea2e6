/*
 * Builds the reminder dialog, moves a set of inputs into and out of its widgets, and saves them.
 * The constructor lays out the rows top down, makes the form logic over the finished widgets and
 * then connects the signals. A new reminder is filled from prepared inputs before the dialog
 * shows; for a stored one the id is set first and the fetched row goes into the same widgets
 * later. Saving reads the widgets back, checks them, posts a row and ends the dialog with 6, the
 * result both entry functions test for.
 */
#include "crm/uNoticeEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <stdexcept>

#include "core/uDataPostEx.h"
#include "core/uUserContext.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uRole.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

constexpr int kW = 560;
constexpr int kLeft = 96;   // the inputs, their captions left of them
constexpr int kPad = 12;
constexpr int kRowH = 34;
constexpr int kBoxH = 28;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;
// Counted in code points, not in UTF-16 units: an emoji is one of the 500.
constexpr int kNodeMax = 500;

// A right-aligned label that ends kLabelGap left of the input column at kLeft, for inputs that do
// not carry a caption of their own.
QLabel* Caption(QWidget* parent, const char* zText, int zTop, int zHeight = kBoxH) {
  auto* l = new QLabel(Q(zText), parent);
  l->setGeometry(kPad, zTop, kLeft - kPad - hsp::BoundCaption::kLabelGap, zHeight);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QRadioButton* Radio(QWidget* parent, const char* zName, const char* zText, const QRect& zRect) {
  auto* r = new QRadioButton(Q(zText), parent);
  r->setObjectName(QString::fromLatin1(zName));
  r->setGeometry(zRect);
  return r;
}

QSpinBox* Spin(QWidget* parent, const char* zName, int zMin, int zMax, const QRect& zRect) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(zName));
  s->setRange(zMin, zMax);
  s->setGeometry(zRect);
  return s;
}

// Without a main window the rights are worked out from a default TRole. It is static because a
// reference to it is returned.
const TRole& UserRole() {
  static const TRole cNone;
  return UserMain ? UserMain->Role() : cNone;
}

}  // namespace

// ---------------------------------------------------------------------------
// the form logic

TNoticeEditF::TNoticeEditF(TFNoticeEdit* zFrom) : FFrom(zFrom) {
  FColl = std::make_unique<TuComboBox>(FFrom->cbb_Coll, diGuy, true);
  FDept = std::make_unique<TuComboBox>(FFrom->cbb_Dept, diDept, true);
  FDeptDown = std::make_unique<TuComboBox>(FFrom->cbb_DeptDown, *FDept);
}

// Defined here because the header merely forward-declares TuComboBox, and the unique_ptr members
// need the complete type to delete it.
TNoticeEditF::~TNoticeEditF() = default;

// Sets the recipient options the role allows, then lets SyncEnabled follow, since the colleague
// picker depends on whether its radio button is enabled. A disabled option keeps its check mark,
// so a stored recipient is not changed by it.
void TNoticeEditF::ApplyRights() {
  const TNoticeRights r = NoticeRights(UserRole());
  FFrom->rb_Coll->setEnabled(r.Colleague);
  FFrom->rb_Afflt->setEnabled(r.Afflt);
  FFrom->rb_All->setEnabled(r.All);
  FFrom->SyncEnabled();
}

void TNoticeEditF::InputToForm(const TNoticeInput& zIn) {
  TFNoticeEdit* f = FFrom;
  f->edt_Name->setText(Q(zIn.Title));
  f->mmo_Node->setPlainText(Q(zIn.Node));
  if (QAbstractButton* b = f->rg_Kind->button(zIn.Kind)) b->setChecked(true);
  if (QAbstractButton* b = f->rg_Count->button(zIn.Repeat)) {
    b->setChecked(true);
  } else {  // none of the four
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all four are cleared. Without this the option of the earlier state would stay chosen
    // and be saved.
    f->rg_Count->setExclusive(false);
    for (QAbstractButton* x : f->rg_Count->buttons()) x->setChecked(false);
    f->rg_Count->setExclusive(true);
  }
  f->edt_Date->SetDateText(Q(zIn.ToDate));
  // Bit d stands for button d, from 一 at bit 0 to 日 at bit 6. With WeekBits 69 (1 + 4 + 64) the
  // buttons 一, 三 and 日 are pressed: 69 >> 2 is 17, odd, so 三 is on; 69 >> 1 is 34, even, so 二 is
  // off.
  for (int d = 0; d < 7; ++d) f->btn_Week[d]->setChecked((zIn.WeekBits >> d) & 1);
  f->chk_MonthEnd->setChecked(zIn.MonthEnd);
  f->spn_MonthDay->setValue(zIn.MonthDay);
  f->spn_Hour->setValue(zIn.Hour);
  f->spn_Minute->setValue(zIn.Minute);
  f->chk_Top->setChecked(zIn.Top);
  if (QAbstractButton* b = f->rg_To->button(zIn.To)) b->setChecked(true);
  // The colleague picker is emptied for any other recipient kind, while the two department pickers
  // are left as they are; FormToInput reads just the picker of the chosen kind.
  FColl->SetID(zIn.To == ntColl ? zIn.ToID : std::string());
  if (zIn.To == ntDept) FDept->SetID(zIn.ToID);
  if (zIn.To == ntDeptDown) FDeptDown->SetID(zIn.ToID);
  f->SyncEnabled();
}

// The reverse of InputToForm. Values of disabled inputs are read too, such as the month day of a
// weekly reminder; sorting out what applies is left to the code that takes the result.
TNoticeInput TNoticeEditF::FormToInput() const {
  const TFNoticeEdit* f = FFrom;
  TNoticeInput in;
  in.Title = f->edt_Name->text().toStdString();
  in.Node = f->mmo_Node->toPlainText().toStdString();
  // checkedId is -1 when no button is chosen; that becomes kind 0 here, nrNone for the repeat and
  // ntMe for the recipient below.
  in.Kind = std::max(0, f->rg_Kind->checkedId());
  in.Repeat = f->rg_Count->checkedId() > 0 ? f->rg_Count->checkedId() : nrNone;
  in.ToDate = f->edt_Date->DateText().toStdString();
  in.Hour = f->spn_Hour->value();
  in.Minute = f->spn_Minute->value();
  for (int d = 0; d < 7; ++d)
    if (f->btn_Week[d]->isChecked()) in.WeekBits |= 1 << d;
  in.MonthDay = f->spn_MonthDay->value();
  in.MonthEnd = f->chk_MonthEnd->isChecked();
  in.Top = f->chk_Top->isChecked();
  in.To = f->rg_To->checkedId() >= 0 ? f->rg_To->checkedId() : ntMe;
  if (in.To == ntColl) in.ToID = FColl->ID();
  if (in.To == ntDept) in.ToID = FDept->ID();
  if (in.To == ntDeptDown) in.ToID = FDeptDown->ID();
  return in;
}

bool TNoticeEditF::SaveData() {
  const TNoticeInput in = FormToInput();
  const TNoticeErr err = Check(in);
  // Check answers one error, so at most one of these three conditions holds. A true one marks its
  // widget and leaves by an exception, which the click handler of T_Save catches; nothing is
  // posted then.
  TCon::ChkErr(err == neTitle, FFrom->edt_Name);
  TCon::ChkErr(err == neColleague, FFrom->cbb_Coll);
  TCon::ChkErr(err == neWeekDays, FFrom->pnl_Week);
  const std::string user = UserMainCtx() ? UserMainCtx()->U_ID() : std::string();
  ISuperObject row = BuildRow(in, Today(), user);
  ISuperObject answer = DataPostEx.Save("NoticeDBSave", "ExSave", row);
  // A nil answer carries no message of its own, so the tip is given here. An answer that came but
  // refuses the save is handled by IsValid.
  if (answer.IsNil()) {
    TJons::ShowTip("保存数据失败，请稍后重试！");
    return false;
  }
  if (!TJons::IsValid(answer)) return false;  // its message is shown; the inputs stay
  // Set once the save has been accepted, so a refused one leaves the earlier id in place.
  FID = TJons::S(row, "nt_ID");
  return true;
}

// ---------------------------------------------------------------------------
// the dialog

TFNoticeEdit::TFNoticeEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FNoticeEdit"));
  setWindowTitle(Q("事件提醒"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);

  // Each builder hands on the next free y. From 16 the areas start at 16, 152, 288 and 326, and
  // the buttons at 372, which gives a dialog height of 372 + 32 + 12 = 416.
  int y = 16;
  y = BuildEventRows(y);
  y = BuildRepeatRows(y);
  y = BuildTimeRow(y);
  y = BuildRecipientRows(y);
  BuildButtons(y);

  // After the rows, whose combo boxes the form logic wraps, and before ConnectInputs, which uses
  // FForm->FColl.
  FForm = std::make_unique<TNoticeEditF>(this);
  // These defaults are set before the signals are connected, so no handler runs for them; the
  // SyncEnabled call at the end brings the enabled states in line.
  rb_Date->setChecked(true);
  rb_Me->setChecked(true);
  rb_Kind[3]->setChecked(true);
  ConnectInputs();
  SyncEnabled();
}

// The event: its title, its note and its kind, from the top y; the y below them.
int TFNoticeEdit::BuildEventRows(int y) {
  edt_Name = CapInput<hsp::CapEdit>(this, "edt_Name", "提醒事件", QRect(kLeft, y, 440, kBoxH), 0);
  edt_Name->setMaxLength(50);
  edt_Name->setPlaceholderText(Q("必填项"));
  y += kRowH;

  Caption(this, "事件备注", y);
  mmo_Node = new QPlainTextEdit(this);
  mmo_Node->setObjectName(QStringLiteral("mmo_Node"));
  mmo_Node->setGeometry(kLeft, y, 440, 56);
  y += 56 + 8;

  Caption(this, "事件类型", y);
  // The radio buttons of the dialog share one parent, and Qt would make them exclude each other
  // across all rows. The groups keep kind, repeat and recipient independent.
  rg_Kind = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    rb_Kind[i] = Radio(this, "rb_Kind", NoticeKindItems[i], QRect(kLeft + i * 72, y, 70, kBoxH));
    // Radio gave all five the same object name; the index makes it unique.
    rb_Kind[i]->setObjectName(QStringLiteral("rb_Kind%1").arg(i));
    rg_Kind->addButton(rb_Kind[i], i);
  }
  return y + kRowH + 4;
}

// "提示时间": once on a date, weekly on the days pressed, daily, or monthly on a
// day or the month's end; the y below them.
int TFNoticeEdit::BuildRepeatRows(int y) {
  Caption(this, "提示时间", y);
  rg_Count = new QButtonGroup(this);
  rb_Date = Radio(this, "rb_Date", "此日提醒", QRect(kLeft, y, 90, kBoxH));
  edt_Date = CapInput<hsp::CapDateEdit>(this, "edt_Date", "", QRect(kLeft + 96, y, 120, kBoxH), 0);
  y += kRowH;
  rb_Week = Radio(this, "rb_Week", "每周提醒", QRect(kLeft, y, 90, kBoxH));
  pnl_Week = new TNoticeWeekBar(this);
  pnl_Week->setObjectName(QStringLiteral("pnl_Week"));
  // Seven buttons at a pitch of 32: the last starts at 6 * 32 + 3 = 195 and ends at 223, which
  // leaves 3 pixels on the right of the 226 wide bar, as on the left.
  pnl_Week->setGeometry(kLeft + 136, y, 7 * 32 + 2, kBoxH);
  pnl_Week->SetCaption(Q("星期"));
  // a pressed day shows as pressed; a refused week is framed in red
  pnl_Week->setStyleSheet(QStringLiteral(
      "QFrame#pnl_Week{border:1px solid transparent;border-radius:3px;}"
      "QFrame#pnl_Week[err=\"true\"]{border-color:#e04040;background:#fde8e8;}"
      "QToolButton{border:1px solid #c8ccd4;border-radius:3px;background:#ffffff;}"
      "QToolButton:checked{border-color:#2f7fe0;background:#2f7fe0;color:#ffffff;}"));
  for (int d = 0; d < 7; ++d) {
    btn_Week[d] = new QToolButton(pnl_Week);
    btn_Week[d]->setObjectName(QStringLiteral("btn_Week%1").arg(d));
    btn_Week[d]->setText(Q(WeekDayNames[d]));
    btn_Week[d]->setCheckable(true);
    btn_Week[d]->setGeometry(d * 32 + 3, 3, 28, kBoxH - 6);
    // Pressing or releasing a day takes back the red frame that a refused week has set.
    QObject::connect(btn_Week[d], &QToolButton::toggled, this, [this] { TCon::ClearEditErr(pnl_Week); });
  }
  y += kRowH;
  rb_Day = Radio(this, "rb_Day", "每日提醒", QRect(kLeft, y, 90, kBoxH));
  y += kRowH;
  rb_Month = Radio(this, "rb_Month", "每月提醒", QRect(kLeft, y, 90, kBoxH));
  // The range ends at 28, a day that exists in every month; the last day of longer months is
  // chosen with chk_MonthEnd.
  spn_MonthDay = Spin(this, "spn_MonthDay", 1, 28, QRect(kLeft + 96, y, 64, kBoxH));
  spn_MonthDay->setSuffix(Q("日"));
  chk_MonthEnd = new QCheckBox(Q("月末最后一天"), this);
  chk_MonthEnd->setObjectName(QStringLiteral("chk_MonthEnd"));
  chk_MonthEnd->setGeometry(kLeft + 172, y, 130, kBoxH);
  y += kRowH;
  // The ids are the stored repeat values and do not follow the order on screen. InputToForm finds
  // the button by them and FormToInput returns them, so they must stay above 0.
  rg_Count->addButton(rb_Date, nrOnce);
  rg_Count->addButton(rb_Week, nrWeekly);
  rg_Count->addButton(rb_Day, nrDaily);
  rg_Count->addButton(rb_Month, nrMonthly);
  return y;
}

// "提醒时间": the hour and minute, and "置顶"; the y below them.
int TFNoticeEdit::BuildTimeRow(int y) {
  Caption(this, "提醒时间", y);
  spn_Hour = Spin(this, "spn_Hour", 0, 23, QRect(kLeft, y, 64, kBoxH));
  spn_Hour->setSuffix(Q("时"));
  spn_Minute = Spin(this, "spn_Minute", 0, 59, QRect(kLeft + 72, y, 64, kBoxH));
  spn_Minute->setSuffix(Q("分"));
  chk_Top = new QCheckBox(Q("置顶"), this);
  chk_Top->setObjectName(QStringLiteral("chk_Top"));
  chk_Top->setGeometry(kLeft + 172, y, 80, kBoxH);
  return y + kRowH + 4;
}

// "提醒对象": oneself or a colleague (the options kept for stored rows made
// hidden); the y below them.
int TFNoticeEdit::BuildRecipientRows(int y) {
  Caption(this, "提醒对象", y);
  rg_To = new QButtonGroup(this);
  rb_Me = Radio(this, "rb_Me", "提醒自己", QRect(kLeft, y, 90, kBoxH));
  rb_Coll = Radio(this, "rb_Coll", "提醒同事", QRect(kLeft + 96, y, 90, kBoxH));
  cbb_Coll = CapInput<hsp::CapComboBoxEx>(this, "cbb_Coll", "同事", QRect(kLeft + 236, y, 204, kBoxH), 0);
  // kept for stored rows; not offered
  rb_Dept = Radio(this, "rb_Dept", "提醒岗位", QRect(kLeft, y + kRowH, 90, kBoxH));
  rb_DeptDown = Radio(this, "rb_DeptDown", "提醒下属", QRect(kLeft + 96, y + kRowH, 90, kBoxH));
  rb_Afflt = Radio(this, "rb_Afflt", "提醒本总/分店", QRect(kLeft + 192, y + kRowH, 110, kBoxH));
  rb_All = Radio(this, "rb_All", "提醒全部", QRect(kLeft + 308, y + kRowH, 90, kBoxH));
  cbb_Dept = CapInput<hsp::CapComboBoxEx>(this, "cbb_Dept", "", QRect(kLeft, y + 2 * kRowH, 200, kBoxH), 0);
  cbb_DeptDown = CapInput<hsp::CapComboBoxEx>(this, "cbb_DeptDown", "", QRect(kLeft + 210, y + 2 * kRowH, 200, kBoxH), 0);
  // Hidden but still in the group, so a stored row with such a recipient can be checked, and saved
  // again unchanged.
  for (QWidget* w : std::initializer_list<QWidget*>{rb_Dept, rb_DeptDown, rb_Afflt, rb_All, cbb_Dept, cbb_DeptDown})
    w->hide();
  rg_To->addButton(rb_Me, ntMe);
  rg_To->addButton(rb_Afflt, ntAfflt);
  rg_To->addButton(rb_Coll, ntColl);
  rg_To->addButton(rb_Dept, ntDept);
  rg_To->addButton(rb_DeptDown, ntDeptDown);
  rg_To->addButton(rb_All, ntAll);
  // Counts the visible row alone. The two hidden rows lie where the buttons go, so showing them
  // would take a larger y here.
  return y + kRowH + kPad;
}

// "保存" and "关闭" at y, right-aligned; the dialog's size ends under them.
void TFNoticeEdit::BuildButtons(int y) {
  T_Save = AddButton("T_Save", Q("保存"), QRect(kW - 2 * (kPad + kBtnW), y, kBtnW, kBtnH));
  SBtn_No = AddButton("SBtn_No", Q("关闭"), QRect(kW - kPad - kBtnW, y, kBtnW, kBtnH));
  // In a dialog Qt makes push buttons auto-default, and Enter in an input could then click one of
  // them.
  for (QPushButton* b : {T_Save, SBtn_No}) b->setAutoDefault(false);
  BlueGetColoring(T_Save);
  RedGetColoring(SBtn_No);
  setFixedSize(kW, y + kBtnH + kPad);
}

// What the inputs do when changed, and the buttons.
void TFNoticeEdit::ConnectInputs() {
  // the note is cut at its length as it is typed
  connect(mmo_Node, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = mmo_Node->toPlainText();
    if (Utf8Length(t.toStdString()) <= kNodeMax) return;
    const QList<uint> cps = t.toUcs4();
    // setPlainText raises textChanged again; the nested call finds 500 code points and returns at
    // the length test, so this ends after one round. Cutting the UCS-4 list cannot split a
    // surrogate pair. The cursor is put back to the end because setPlainText moves it to the
    // start.
    mmo_Node->setPlainText(QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData()), kNodeMax));
    mmo_Node->moveCursor(QTextCursor::End);
  });
  // Comes twice for one change, for the button going off and for the one going on. SyncEnabled
  // works from the current state alone, so the repeat does no harm.
  connect(rg_Count, &QButtonGroup::idToggled, this, [this](int, bool) { SyncEnabled(); });
  connect(rg_To, &QButtonGroup::idToggled, this, [this](int, bool) {
    TCon::ClearEditErr(cbb_Coll);
    SyncEnabled();
  });
  connect(chk_MonthEnd, &QCheckBox::toggled, this, [this] { SyncEnabled(); });
  FForm->FColl->SetOnChange([this](QObject*) { TCon::ClearEditErr(cbb_Coll); });
  connect(edt_Name, &QLineEdit::textEdited, this, [this] { TCon::ClearEditErr(edt_Name); });
  WatchEdits(this);

  // Three outcomes: a failed check arrives as an exception, a failed post as false, and both keep
  // the dialog open with its inputs. After a stored row the edit mark is cleared before the dialog
  // ends.
  connect(T_Save, &QPushButton::clicked, this, [this] {
    try {
      if (!FForm->SaveData()) return;
    } catch (const std::runtime_error&) {
      return;  // the check marked its input and showed its tip
    }
    TJons::ShowTip("已设置提醒成功！");
    SetIsEdit(false);
    done(6);
  });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

TFNoticeEdit::~TFNoticeEdit() = default;

// Derives the enabled states from the radio buttons and check boxes, so it can be called at any
// time and in any order. The colleague picker also needs its option to be allowed by the rights.
void TFNoticeEdit::SyncEnabled() {
  edt_Date->setEnabled(rb_Date->isChecked());
  spn_MonthDay->setEnabled(!chk_MonthEnd->isChecked());
  cbb_Coll->setEnabled(rb_Coll->isChecked() && rb_Coll->isEnabled());
  cbb_Dept->setEnabled(rb_Dept->isChecked());
  cbb_DeptDown->setEnabled(rb_DeptDown->isChecked());
}

void TFNoticeEdit::NewMeNotice(int zDcItem, const std::string& aMessTitle, const std::string& aMessNode,
                               const std::string& aFromID, bool zIsRemind, TDateTime zNow) {
  const TNoticeInput in = FForm->NewMeNotice(zDcItem, aMessTitle, aMessNode, aFromID, zIsRemind, zNow);
  // The rights come after the filling, as their last step syncs the enabled states with the
  // recipient just set. The edit mark is cleared last, so that the preset values do not count as
  // changes of the user.
  BeginUpdate();
  FForm->InputToForm(in);
  FForm->ApplyRights();
  EndUpdate();
  SetIsEdit(false);
}

// Keeps the id for ReadDBData and reads nothing itself. An empty id answers false, on which
// EditNoticeDlg gives up without showing the dialog.
bool TFNoticeEdit::InitData(const std::string& zID) {
  FForm->ApplyRights();
  FForm->FID = zID;
  return !zID.empty();
}

void TFNoticeEdit::ReadDBData(ISuperObject& Data) {
  // Without an id Data is left as it came in, and DataToForm then keeps the inputs unless that
  // holds a row with an nt_ID.
  if (FForm->FID.empty()) return;
  BeginWaitSave("正在更新...");
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", FForm->FID);
  Data = DataPostEx.Save("NoticeDBRead", "ExReadRow", req);
}

void TFNoticeEdit::DataToForm(ISuperObject& Data) {
  if (!Data.IsObject() || TJons::S(Data, "nt_ID").empty()) return;  // kept as prepared
  FForm->InputToForm(FForm->RowToInput(Data, Now()));
  FForm->ApplyRights();
  SetIsEdit(false);
}

// ---------------------------------------------------------------------------

bool NewNoticeDlg(int zDcItem, const std::string& zMessTitle, const std::string& zMessNode, bool zIsRemind,
                  const std::string& zFromID, TDateTime zNow) {
  auto dlg = std::make_unique<TFNoticeEdit>();
  dlg->NewMeNotice(zDcItem, zMessTitle, zMessNode, zFromID, zIsRemind, zNow);
  // 6 is what the T_Save handler passes to done; another result means that nothing was stored
  // through this dialog.
  if (TDlg::ShowDlgM(dlg.get(), true) != 6) return false;
  TJons::ShowTip("设置成功！");
  return true;
}

bool EditNoticeDlg(const std::string& zID) {
  auto dlg = std::make_unique<TFNoticeEdit>();
  if (!dlg->InitData(zID)) return false;
  if (TDlg::ShowDlgM(dlg.get(), true) != 6) return false;
  TJons::ShowTip("设置成功！");
  return true;
}
