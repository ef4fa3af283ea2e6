/*
 * Two modal dialogs for a customer's logistics addresses: a list to pick, edit or void one, and an
 * editor for a single address. InitData has to succeed before either is shown, since reads and
 * saves use the customer id it stores. The list dialog fills FData from the server and shows it,
 * and does so again after a change. The editor checks its inputs, posts the row and closes on a
 * valid answer. Both signal success with the dialog result 6, which the Show functions at the end
 * turn into true.
 */
#include "stock/uLogstAddr.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uResoucesMain.h"
#include "masterdata/uMasterRead.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "stock/uLogstAddrC.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uListView.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

constexpr int kPad = 12;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;

// The list: its columns and the dialog around them.
constexpr int kListW = 100 + 100 + 110 + 260 + 50 + 50 + 24;
constexpr int kListTop = 52;
constexpr int kListH = 300;

// The editor: one input a row, the captions left of the inputs.
constexpr int kEditW = 440;
constexpr int kRowH = 38;
constexpr int kTop = 18;
constexpr int kLeft = 110;
constexpr int kBoxW = 300;
constexpr int kBoxH = 28;

// The confirming button blue, the closing one red; Enter presses neither.
void OkNoButtons(QPushButton* zOk, QPushButton* zNo) {
  // Auto-default is a Qt property by which a push button in a dialog reacts to Enter, hence it is
  // switched off for both.
  for (QPushButton* b : {zOk, zNo}) b->setAutoDefault(false);
  TCon::BitBtnColor(zOk, bcBlue);
  TCon::BitBtnColor(zNo, bcRed);
}

// The addresses belong to a customer: without one, the tip and false.
bool CustGiven(const std::string& zCustID) {
  if (IsRowID(zCustID)) return true;
  TJons::ShowTip("请先选择客户！");
  return false;
}

// Places an input by its row number: row 4 sits at y = 18 + 4 * 38 = 170. The type parameter lets
// edits and combo boxes share the one grid.
template <class T>
T* Input(QWidget* parent, const char* zName, const char* zCaption, int zRow) {
  // every input is required
  return CapInput<T>(parent, zName, zCaption, QRect(kLeft, kTop + zRow * kRowH, kBoxW, kBoxH), 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// the list

TFLogstAddr::TFLogstAddr(QWidget* parent)
    : TFFormParent(parent),
      btnTitle(new QToolButton(this)),
      lvMain(new QTreeWidget(this)),
      T_Save(nullptr),
      SBtn_No(nullptr),
      FData(ISuperObject::Array()) {
  setObjectName(QStringLiteral("FLogstAddr"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);
  // The sizes follow from the constants: w = 694 + 2 * 12 = 718, btnTop = 52 + 300 + 12 = 364 and
  // the height 364 + 32 + 12 = 408. The column widths in kListW repeat those given to AddCol
  // below, so change both together.
  const int w = kListW + 2 * kPad;
  const int btnTop = kListTop + kListH + kPad;
  setFixedSize(w, btnTop + kBtnH + kPad);

  btnTitle->setObjectName(QStringLiteral("btnTitle"));
  btnTitle->setText(QStringLiteral("新增物流地址"));
  btnTitle->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnTitle->setCursor(Qt::PointingHandCursor);
  btnTitle->setGeometry(w - kPad - 130, kPad, 130, 30);
  GreenGetColoring(btnTitle);

  lvMain->setObjectName(QStringLiteral("lvMain"));
  lvMain->setGeometry(kPad, kListTop, kListW, kListH);
  lvMain->setSelectionMode(QAbstractItemView::SingleSelection);
  lvMain->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);

  // Counted from the right edge: x = 718 - 2 * 100 = 518, ending at 606, which leaves the 12 pixel
  // gap before SBtn_No at 618.
  T_Save = AddButton("T_Save", QStringLiteral("确认"), QRect(w - 2 * (kPad + kBtnW), btnTop, kBtnW, kBtnH));
  SBtn_No = AddButton("SBtn_No", QStringLiteral("取消"), QRect(w - kPad - kBtnW, btnTop, kBtnW, kBtnH));
  OkNoButtons(T_Save, SBtn_No);

  // The view is given the address of FData, so the member has to stay in place; new rows are
  // assigned to it, and FillData shows them.
  FListBox = new TUListView(lvMain, &FData);
  // The dialog becomes the parent and so deletes the list view; there is no delete elsewhere.
  FListBox->setParent(this);
  FListBox->AddCol("ca_Name", "联系人", 100);
  FListBox->AddCol("ca_Tel", "联系电话", 100);
  FListBox->AddCol("ca_Prv", "区域", 110);
  FListBox->AddCol("ca_Adr", "地址", 260, taLeftJustify, {tctAutoCol});
  // ListItemClick recognises the two link columns by these field names, not by position, so
  // columns may be moved but not renamed here alone.
  FListBox->AddCol("edit", "...", 50, taCenter, {tctEdit});
  FListBox->AddCol("del", "...", 50, taCenter, {tctRemove});
  FListBox->FillGridHeader();
  FListBox->SetOnItemClick([this](QObject*, int ACol, int ARow, const std::string&) { ListItemClick(ACol, ARow); });

  connect(btnTitle, &QToolButton::clicked, this, [this] { AddAddr(); });
  connect(T_Save, &QPushButton::clicked, this, [this] { ConfirmClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

TFLogstAddr::~TFLogstAddr() = default;

// False means that no customer was given; the tip is shown already and the caller must not open
// the dialog.
bool TFLogstAddr::InitData(const std::string& zCustID, const std::string& zCustNM) {
  if (!CustGiven(zCustID)) return false;
  FCustID = zCustID;
  FCustNM = zCustNM;
  setWindowTitle(Q("<" + zCustNM + ">物流信息"));
  return true;
}

// The argument is ignored: the rows go to the member FData, where DataToForm picks them up.
void TFLogstAddr::ReadDBData(ISuperObject&) {
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", FCustID);
  ISuperObject rows = DataPostEx.Exe("CustDBRead", "ExLogstList", data);
  if (TJons::IsValid(rows) && rows.IsArray()) {
    // Prepares the rows before they are stored, so that FData holds them in the form the columns
    // expect.
    LogstListRows(rows);
    FData = rows;
  } else {
    // A failed read empties the list, so that no rows of an earlier read can be picked or edited.
    FData = ISuperObject::Array();
  }
}

void TFLogstAddr::DataToForm(ISuperObject&) { FListBox->FillData(&FData); }

void TFLogstAddr::RefreshList() {
  // Both steps ignore their argument, so an empty object is enough. Reading has to come before
  // showing.
  ISuperObject none;
  ReadDBData(none);
  DataToForm(none);
}

void TFLogstAddr::ListItemClick(int ACol, int ARow) {
  // The column index is used on Cols() below, so clicks outside the known columns end here.
  if (ACol < 0 || ACol >= static_cast<int>(FListBox->Cols().size())) return;
  const ISuperObject row = FListBox->getDataRow(ARow);
  // Links act on the address id; a row that is missing or has none cannot be edited or voided.
  if (!row.IsObject() || row.S("ca_ID").empty()) return;
  const std::string& field = FListBox->Cols()[ACol].Field;
  // the default address carries no links
  if (row.S(field).empty()) return;
  // A click in another column does nothing here; selecting the row is left to the tree.
  if (field == "edit")
    EditAddr(row);
  else if (field == "del")
    VoidAddr(row);
}

void TFLogstAddr::EditAddr(const ISuperObject& zRow) {
  // The editor reports just that it saved, not what, so the rows are fetched again.
  if (ShowLogstAddrEdit(zRow.S("ca_ID"), FCustID, FCustNM)) RefreshList();
}

void TFLogstAddr::VoidAddr(const ISuperObject& zRow) {
  if (!TDlg::ShowMsgYN("确认要作废选择物流信息吗？")) return;
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", zRow.S("ca_ID"));
  ISuperObject answer = DataPostEx.Save("CustDBSave", "ExLogstDel", data);
  // A nil answer brings no message of its own, so a tip is shown here; an answer that is present
  // but not valid has had its message shown. In both cases the list stays as it is.
  if (answer.IsNil()) {
    TJons::ShowTip("作废失败，请稍后重试！");
    return;
  }
  if (!TJons::IsValid(answer)) return;  // its message is shown
  TJons::ShowTip("作废成功！");
  RefreshList();
}

void TFLogstAddr::AddAddr() {
  // An empty id tells the editor that this is a new address.
  if (ShowLogstAddrEdit("", FCustID, FCustNM)) RefreshList();
}

// Accepts the selected row as the choice. Without a row that has an id the dialog stays open and
// false is returned.
bool TFLogstAddr::ConfirmClick() {
  const ISuperObject row = FListBox->DataSelRow();
  if (!row.IsObject() || row.S("ca_ID").empty()) {
    TJons::ShowTip("请选择物流信息..");
    return false;
  }
  // Set before done, because ShowLogstAddr reads the id as soon as the modal loop has ended.
  FCaID = row.S("ca_ID");
  SetRtnData(row);
  done(6);
  return true;
}

// ---------------------------------------------------------------------------
// the editor

TFLogstAddrEdit::TFLogstAddrEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FLogstAddrEdit"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);
  // Room for five input rows: 18 + 5 * 38 + 4 = 212, which puts the buttons at 224 and makes the
  // dialog 224 + 32 + 12 = 268 high. A sixth input needs the factor raised.
  const int panelH = kTop + 5 * kRowH + 4;
  const int btnTop = panelH + kPad;
  setFixedSize(kEditW, btnTop + kBtnH + kPad);

  pnl_Data = new QWidget(this);
  pnl_Data->setObjectName(QStringLiteral("pnl_Data"));
  pnl_Data->setGeometry(0, 0, kEditW, panelH);
  hsp::Skin::SetSection(pnl_Data, QString::fromLatin1(hsp::section::Panel));

  edtContact = Input<hsp::CapEdit>(pnl_Data, "edtContact", "联系人", 0);
  edtTel = Input<hsp::CapEdit>(pnl_Data, "edtTel", "联系电话", 1);
  edtTel->setMaxLength(11);
  cbb_Prv = Input<hsp::CapComboBoxEx>(pnl_Data, "cbb_Prv", "所在省份", 2);
  cbb_City = Input<hsp::CapComboBoxEx>(pnl_Data, "cbb_City", "所在城市", 3);
  edt_Adr = Input<hsp::CapEdit>(pnl_Data, "edt_Adr", "公司地址", 4);
  edt_Adr->setMaxLength(100);

  SBtn_Ok = AddButton("SBtn_Ok", QStringLiteral("确定"), QRect(kEditW - 2 * (kPad + kBtnW), btnTop, kBtnW, kBtnH));
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(kEditW - kPad - kBtnW, btnTop, kBtnW, kBtnH));
  OkNoButtons(SBtn_Ok, SBtn_No);

  // Without the resource object the province box starts empty. The city box starts empty anyway,
  // as its entries depend on the province.
  FPrvBox = std::make_unique<TuComboBox>(cbb_Prv, diNode, true, ResoucesMain ? ResoucesMain->PRList() : "");
  FCityBox = std::make_unique<TuComboBox>(cbb_City, diNode, true, "");
  // The cities belong to a province, so another province reloads their list, with no city preset.
  FPrvBox->SetOnChange([this](QObject*) {
    TCon::ClearEditErr(cbb_Prv);
    SetCityList(FPrvBox->ID(), "");
  });
  FCityBox->SetOnChange([this](QObject*) { TCon::ClearEditErr(cbb_City); });

  // textChanged also fires when DataToForm sets the number, so the caption fits a loaded number as
  // well as a typed one.
  connect(edtTel, &QLineEdit::textChanged, this,
          [this](const QString& t) { TCon::Cpt(edtTel, LogstTelCaption(t.toStdString())); });
  // textEdited fires for the user's typing but not for setText, so filling the form leaves error
  // marks alone.
  for (hsp::CapEdit* e : {edtContact, edtTel, edt_Adr})
    connect(e, &QLineEdit::textEdited, this, [e] { TCon::ClearEditErr(e); });

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(pnl_Data);
  FPnlMF->SetLastNextCon(SBtn_Ok);
  WatchEdits(pnl_Data);

  connect(SBtn_Ok, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

TFLogstAddrEdit::~TFLogstAddrEdit() = default;

// zID is empty for a new address; zCustNM serves the window title alone and is not kept.
bool TFLogstAddrEdit::InitData(const std::string& zID, const std::string& zCustID, const std::string& zCustNM) {
  if (!CustGiven(zCustID)) return false;
  FID = zID;
  FCustID = zCustID;
  setWindowTitle(Q("<" + zCustNM + ">物流信息编辑"));
  return true;
}

void TFLogstAddrEdit::ReadDBData(ISuperObject& Data) {
  // A new address has nothing to read, so Data is left as the caller passed it.
  if (FID.empty()) return;
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", FID);
  ISuperObject row = DataPostEx.Exe("CustDBRead", "ExLogstRow", data);
  // An answer without ca_ID is treated like a failed read, since a row without its id could not be
  // tied to the address being edited.
  if (row.IsObject() && TJons::IsValid(row) && !row.S("ca_ID").empty()) {
    FData = row;
  } else {
    // an address that cannot be read is saved under its own id again
    FData = ISuperObject::Object();
    FData.SetS("ca_ID", FID);
  }
  Data = FData;
}

void TFLogstAddrEdit::DataToForm(ISuperObject& Data) {
  if (!Data.IsObject()) return;
  edtContact->setText(Q(Data.S("ca_Contact")));
  edtTel->setText(Q(Data.S("ca_Tel")));
  const std::string prv = Data.S("ca_Prv");
  // Reading Text() back shows whether the box took the name. If not, the name is added as an entry
  // of its own and set again, so that saving does not lose it.
  FPrvBox->SetText(prv);
  if (!prv.empty() && FPrvBox->Text() != prv) {  // a province the catalogue does not name stays
    FPrvBox->AddRow(-1, prv, prv, -1);
    FPrvBox->SetText(prv);
  }
  // Has to follow the province: the change handler of that box refills the cities without a
  // preset, which would drop a city set earlier.
  SetCityList(prv, Data.S("ca_City"));
  edt_Adr->setText(Q(Data.S("ca_Adr")));
  // Comes last, since filling the inputs is not an edit by the user.
  SetIsEdit(false);
}

void TFLogstAddrEdit::SetCityList(const std::string& zPrv, const std::string& zCity) {
  // With no province or no resource object the list is filled from an empty text. A stored city is
  // still kept: when the list lacks it, it is added below as an entry and selected.
  FCityBox->FillListData(ResoucesMain && !zPrv.empty() ? ResoucesMain->GetCityList(zPrv) : "");
  if (zCity.empty()) return;
  FCityBox->SetText(zCity);
  if (FCityBox->Text() != zCity) {
    FCityBox->AddRow(-1, zCity, zCity, -1);
    FCityBox->SetText(zCity);
  }
}

void TFLogstAddrEdit::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  // The zero timer puts the focus off until the event loop runs again, after the show event is
  // done. With this as context, Qt drops the call if the dialog is gone by then.
  QTimer::singleShot(0, this, [this] { edtContact->setFocus(); });
}

void TFLogstAddrEdit::OkClick() {
  // A click while the wait window is open is ignored, so one input is not sent twice.
  if (IsWaitOpen()) return;
  // The values here and the widgets in inputs stand in the same order, because FirstMissing
  // returns a position used for both: 2 means the province and leads to cbb_Prv, a negative value
  // means that nothing is missing. A new field has to go into both at the same place.
  TLogstAddrInput in{Text(edtContact), Text(edtTel), FPrvBox->Text(), FCityBox->Text(), Text(edt_Adr)};
  QWidget* const inputs[] = {edtContact, edtTel, cbb_Prv, cbb_City, edt_Adr};
  // Old marks go first, so that after the check just the first missing input is marked.
  for (QWidget* w : inputs) TCon::ClearEditErr(w);
  const int missing = in.FirstMissing();
  if (missing >= 0) {
    QWidget* w = inputs[missing];
    TCon::SetEditErr(w, TCon::ChkErrText(w, ""), true);
    w->setFocus();
    return;
  }
  // FData goes along so that an edited address keeps its id.
  ExeSave(in.SaveRow(FData, FCustID));
}

void TFLogstAddrEdit::DoFun(ISuperObject& Data) {
  ISuperObject answer = DataPostEx.Save("CustDBSave", "ExLogstSave", Data);
  // A nil answer is turned into a failed result with a message, so DoFunEnd has one kind of
  // failure to handle.
  if (answer.IsNil()) {
    answer = ISuperObject::Object();
    answer.SetB("Result", false);
    answer.SetS("ResultMess", "保存数据失败，请稍后重试！");
  }
  // The request is replaced by the answer; DoFunEnd reads the outcome from the same object.
  Data = answer;
}

void TFLogstAddrEdit::DoFunEnd(ISuperObject& Data) {
  if (!TJons::IsValid(Data)) return;  // its message is shown; the inputs stay
  // A new address takes over the id it was given by the save; an edited one keeps its own.
  if (FID.empty()) FID = Data.S("ca_ID");
  // The inputs are stored by now, so the edit mark is cleared before the dialog closes.
  SetIsEdit(false);
  done(6);
}

// ---------------------------------------------------------------------------

bool ShowLogstAddr(const std::string& zCustID, const std::string& zCustNM, std::string& zCaID) {
  auto dlg = std::make_unique<TFLogstAddr>();
  if (!dlg->InitData(zCustID, zCustNM)) return false;
  if (TDlg::ShowDlgM(dlg.get()) != 6) return false;
  // Copied while the dialog still exists; on the false paths zCaID keeps its old value.
  zCaID = dlg->CaID();
  return true;
}

bool ShowLogstAddrEdit(const std::string& zID, const std::string& zCustID, const std::string& zCustNM) {
  auto dlg = std::make_unique<TFLogstAddrEdit>();
  if (!dlg->InitData(zID, zCustID, zCustNM)) return false;
  return TDlg::ShowDlgM(dlg.get()) == 6;
}

// Lets the user pick an address and saves it as the customer's default. False covers a cancelled
// pick, after which nothing is sent, as well as a save that failed.
bool SwitchLogstAddr(const std::string& zCustID, const std::string& zCustNM) {
  std::string caID;
  if (!ShowLogstAddr(zCustID, zCustNM, caID)) return false;
  ISuperObject data = ISuperObject::Object();
  // ID is the picked address, CnID the customer it becomes the default of.
  data.SetS("ID", caID);
  data.SetS("CnID", zCustID);
  return TJons::IsValid(DataPostEx.Save("CustDBSave", "ExLogstSaveDef", data), true);
}
