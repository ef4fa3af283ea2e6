/*
 * Builds and runs the dialog that registers an invoice over chosen documents. TFIvcEdit holds the
 * widgets and owns the controller TIvcEditC and the binder TIvcEditF, both made in SetData, which
 * has to run before the dialog is shown. Grid edits pass through SumCell to the controller, which
 * keeps the amounts, and FillData then redraws grid and total from it. SaveClick only checks the
 * input and closes with code 6; ShowIvcEdit then builds the request for its caller.
 */
#include "stock/uIvcEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/uFunction.h"
#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {

constexpr int kPad = 10;
constexpr int kLblW = 70;
constexpr int kEdtW = 150;
constexpr int kRowH = 26;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;
constexpr int kCoNameLength = 30;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------- TIvcEditF

TIvcEditF::TIvcEditF(TFIvcEdit& zForm, TIvcEditC& zCtrl) : FForm(zForm), FCtrl(zCtrl) {}

TIvcEditF::~TIvcEditF() { qGridE.reset(); }

void TIvcEditF::Init() {
  TFIvcEdit& f = FForm;
  const std::string word = FCtrl.PayWord();
  f.setWindowTitle(Q(FCtrl.Caption() + "发票登记"));
  f.lbl_Caption->setText(Q(FCtrl.Caption() + "发票登记"));
  f.edt_Date->setText(Q(TFun::DateToStrA(Today())));
  f.lbl_CoName->setText(Q(word + "款单位"));
  // the handler box: the staff, the signed-on user first chosen
  FGuys = TIvcEditC::GuyRows();
  f.cbb_Guy->clear();
  // The first item added to an empty box becomes the current one, so the order of GuyRows decides
  // the first choice. The ID travels as item data, from which Input reads it.
  for (const ISuperObject& g : FGuys) f.cbb_Guy->addItem(Q(TJons::S(g, "Name")), Q(TJons::S(g, "ID")));
  // the title box over the partner's titles
  f.cbb_CoName->clear();
  for (const ISuperObject& t : FCtrl.CoRows()) f.cbb_CoName->addItem(Q(TJons::S(t, "CoName")));
  f.cbb_CoName->setEditText(Q(FCtrl.CoName()));
  // Connected after the box is filled, so that filling it does not fire the handler. The direct
  // call below sets the tax number for the first title.
  QObject::connect(f.cbb_CoName, &QComboBox::editTextChanged, &f, [this] { OnCoNameChange(); });
  OnCoNameChange();

  const std::string amount = word + "发票金额";
  qGridE = std::make_unique<TGridTEdit>(f.ASG_Data, "FIvcEdit");
  TGridTEdit& g = *qGridE;
  g.AddCol("", "序", 35, taCenter, {}, false);
  g.AddCol("Sel", "选", 35, taCenter, {tctCheck}, true);
  g.AddCol("fns_Code", "单据编号", 150, taLeftJustify, {}, false);
  g.AddCol("fns_TypeNM", "单据类型", 90, taLeftJustify, {}, false);
  g.AddCol("fns_AmountIW", "未" + amount, 100, taRightJustify, {tctDouble, tctOldDataCol}, false);
  // SumCell looks this column up by tctMInput, so no other column should carry that flag.
  g.AddCol("fns_AmountIT", "本次" + amount, 100, taRightJustify, {tctDouble, tctMInput}, true);
  g.AddCol("LastCol", "", 100, taLeftJustify, {tctAutoCol}, false);
  g.FillGridHeader();
  g.SetDataRow(FCtrl.Rows());
  // Grid rows without a data row behind them cannot be edited.
  g.SetIsCellEdit([this](QObject*, int, int r) { return !qGridE->GridData()->GetRowData(r).IsNil(); });
  g.SetEditDone([this](QObject*, int c, int r) {
    SumCell(c, r);
    return true;
  });
  g.SetLastNextCon(f.SBtn_NextOk);
  FillData();
}

// Redraws the grid too, not just the total, because the controller may keep another amount than
// the one typed.
void TIvcEditF::FillData() {
  if (qGridE) qGridE->FillGridData();
  FForm.edt_Money->setText(Q(FCtrl.SumText()));
}

void TIvcEditF::SumCell(int zCol, int zRow) {
  if (!qGridE) return;
  const int idx = qGridE->GridData()->GetDataIdx(zRow);
  // A negative index means that the grid row has no data row; the check also has to come before
  // the cast to size_t.
  if (idx < 0) return;
  const int amountCol = qGridE->GridStrc()->GetColTypeIndex(tctMInput);
  const std::string field = qGridE->GridStrc()->GetFieldName(zCol);
  if (field != "Sel" && field != "fns_AmountIT") return;
  // a tick copied the open amount into the amount cell, an untick wrote 0:
  // the controller decides what the row keeps
  double v = 0;
  // The amount cell is read whichever of the two columns was edited, since a tick changes it as
  // well.
  TryStrToFloat(FForm.ASG_Data->Cells(amountCol, zRow).toStdString(), v);
  FCtrl.SetAmount(static_cast<size_t>(idx), v);
  FillData();
  // Marks the form as changed; SaveClick takes the mark back before it closes.
  FForm.SetIsEdit(true);
}

// Runs on each change of the title text. A known title brings its tax number and locks the field;
// any other text empties and unlocks it, so a number typed before the title is changed again is
// lost.
void TIvcEditF::OnCoNameChange() {
  const std::string name = FForm.cbb_CoName->currentText().trimmed().toStdString();
  const bool known = FCtrl.IsKnownTitle(name);
  FForm.edt_TaxNum->setText(known ? Q(FCtrl.GetTaxNum(name)) : QString());
  FForm.edt_TaxNum->setEnabled(!known);
}

TIvcInput TIvcEditF::Input() const {
  const TFIvcEdit& f = FForm;
  TIvcInput in;
  in.Date = f.edt_Date->text().trimmed().toStdString();
  in.CoName = f.cbb_CoName->currentText().toStdString();
  in.Code = f.edt_InvCode->text().toStdString();
  in.TaxNum = f.edt_TaxNum->text().toStdString();
  in.Node = f.edt_Node->text().toStdString();
  // With no handler chosen the item data is invalid and the ID becomes an empty text.
  in.GuyID = f.cbb_Guy->currentData().toString().toStdString();
  // A box without a selection reports -1, which is sent as 0, the same as its first item <不选>.
  in.Type = std::max(0, f.cbb_Type->currentIndex());
  in.EType = std::max(0, f.cbb_EType->currentIndex());
  return in;
}

// ---------------------------------------------------------------- TFIvcEdit

TFIvcEdit::TFIvcEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FIvcEdit"));
  resize(720, 480);
  lbl_Caption = new QLabel(this);
  lbl_Caption->setObjectName(QStringLiteral("lbl_Caption"));
  QFont big = lbl_Caption->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.2);
  lbl_Caption->setFont(big);
  lbl_Caption->setGeometry(kPad, kPad, width() - 2 * kPad, 28);

  // three columns of captioned inputs
  const auto place = [this](QWidget* w, const char* zName, const QString& zCaption, int zRow, int zCol,
                            int zSpan = 1) -> QLabel* {
    // A column is 70 + 150 + 10 = 230 pixels wide and a row 26 + 8 = 34 high, so column 1 starts
    // at x 240 and row 2 at y 114.
    const int x = kPad + zCol * (kLblW + kEdtW + kPad);
    const int y = 46 + zRow * (kRowH + 8);
    auto* l = new QLabel(zCaption, this);
    l->setGeometry(x, y, kLblW - 4, kRowH);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w->setObjectName(QString::fromLatin1(zName));
    // A wider input also takes the caption space of the columns it covers: span 2 gives 300 + 80 =
    // 380, which ends level with the input of the next column.
    w->setGeometry(x + kLblW, y, kEdtW * zSpan + (zSpan - 1) * (kLblW + kPad), kRowH);
    return l;
  };
  edt_Date = new QLineEdit(this);
  place(edt_Date, "edt_Date", QStringLiteral("发票日期"), 0, 0);
  edt_InvCode = new QLineEdit(this);
  place(edt_InvCode, "edt_InvCode", QStringLiteral("发票号"), 0, 1);
  cbb_Type = new QComboBox(this);
  cbb_Type->addItems({QStringLiteral("<不选>"), QStringLiteral("普票"), QStringLiteral("增票")});
  place(cbb_Type, "cbb_Type", QStringLiteral("发票种类"), 0, 2);
  cbb_CoName = new QComboBox(this);
  // Has to come before the next line, because a combo box that is not editable has no line edit.
  cbb_CoName->setEditable(true);
  cbb_CoName->lineEdit()->setMaxLength(kCoNameLength);
  // The caption stays empty until Init sets it with the controller's pay word.
  lbl_CoName = place(cbb_CoName, "cbb_CoName", QString(), 1, 0, 2);
  edt_TaxNum = new QLineEdit(this);
  place(edt_TaxNum, "edt_TaxNum", QStringLiteral("税号"), 1, 2);
  cbb_EType = new QComboBox(this);
  cbb_EType->addItems({QStringLiteral("<不选>"), QStringLiteral("商品发票"), QStringLiteral("费用发票")});
  place(cbb_EType, "cbb_EType", QStringLiteral("明细"), 2, 0);
  cbb_Guy = new QComboBox(this);
  place(cbb_Guy, "cbb_Guy", QStringLiteral("经手人"), 2, 1);
  edt_Money = new QLineEdit(this);
  edt_Money->setReadOnly(true);
  edt_Money->setPlaceholderText(QStringLiteral("金额自动核算"));
  edt_Money->setToolTip(QStringLiteral("金额自动核算"));
  place(edt_Money, "edt_Money", QStringLiteral("发票金额"), 2, 2);
  edt_Node = new QLineEdit(this);
  place(edt_Node, "edt_Node", QStringLiteral("备注"), 3, 0, 3);

  ASG_Data = new hsp::DataGrid(this);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  // Four input rows end at 46 + 4 * 34 = 182, so the grid starts at 186. At a height of 480 that
  // leaves it 242 pixels above the buttons.
  const int gridTop = 46 + 4 * (kRowH + 8) + 4;
  ASG_Data->setGeometry(kPad, gridTop, width() - 2 * kPad, height() - gridTop - kBtnH - 2 * kPad);
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"),
                      QRect(width() - kPad - kBtnW, height() - kPad - kBtnH, kBtnW, kBtnH));
  // Placed from the position of SBtn_No, which therefore has to exist first.
  SBtn_NextOk = AddButton("SBtn_NextOk", QStringLiteral("保存"),
                          QRect(SBtn_No->x() - kPad - kBtnW, SBtn_No->y(), kBtnW, kBtnH));
  // Keeps the Enter key in an input from pressing either button as the dialog's default.
  SBtn_NextOk->setAutoDefault(false);
  SBtn_No->setAutoDefault(false);
  BlueGetColoring(SBtn_NextOk);
  RedGetColoring(SBtn_No);
  connect(SBtn_NextOk, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

TFIvcEdit::~TFIvcEdit() {
  // The binder holds a reference to the controller, so it goes first.
  qIEF.reset();
  qIEC.reset();
}

void TFIvcEdit::SetData(const TListGroup& zReType, const ISuperObject& zRows) {
  // The controller has to exist and hold its rows before the binder is made, because Init reads
  // captions, titles and rows from it.
  qIEC = std::make_unique<TIvcEditC>(&zReType);
  qIEC->SetFData(zRows);
  qIEF = std::make_unique<TIvcEditF>(*this, *qIEC);
  qIEF->Init();
}

void TFIvcEdit::SaveClick() {
  if (!qIEC || !qIEF) return;
  // Ends a cell edit that is still open, so that CheckSave does not work on the amount from before
  // it.
  if (qIEF->FGrid()) qIEF->FGrid()->EndEdit();
  std::string field;
  const std::string mess = qIEC->CheckSave(qIEF->Input(), field);
  // Clears the mark of an earlier attempt, also when the error is now in another field.
  TCon::ClearEditErr(edt_InvCode);
  if (!mess.empty()) {
    // Only a fault of the invoice number is shown at its input; any other message appears as a
    // tip. In both cases the dialog stays open.
    if (field == "edt_InvCode") {
      TCon::InputErr(true, edt_InvCode, mess);
      edt_InvCode->setFocus();
    } else {
      TJons::ShowTip(mess);
    }
    return;
  }
  SetIsEdit(false);
  // ShowIvcEdit takes 6 as saved and any other result as cancelled.
  done(6);
}

bool ShowIvcEdit(const TListGroup& zReType, const ISuperObject& zRows, ISuperObject& zRequest) {
  auto dlg = std::make_unique<TFIvcEdit>(TCon::MainForm());
  dlg->SetData(zReType, zRows);
  if (TDlg::ShowDlgM(dlg.get(), true) != 6) return false;
  // The dialog object lives until the function returns, so its inputs can still be read after it
  // has closed. On a cancel zRequest keeps its former value.
  zRequest = dlg->IEC()->FData(dlg->IEF()->Input());
  return true;
}
