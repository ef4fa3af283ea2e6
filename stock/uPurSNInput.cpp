/*
 * Lets the user gather serial numbers for one stock line, with a price, and hands them back as a
 * comma-separated list. Serials are generated from a start value, typed or imported into an upper
 * tick list, then the ticked ones are copied to a lower list, whose ticked entries are the result.
 * Accepting first unticks serials that other lines hold or that are in stock, and is refused if
 * none stays ticked. ShowPurSNInput runs the whole exchange: it fills the dialog, shows it, and
 * reads list and price back only after acceptance.
 */
#include "stock/uPurSNInput.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "core/uFunction.h"
#include "platform/FileDialogs.h"
#include "stock/uInvIMEIList.h"
#include "ui/uDialog.h"

namespace {

// The static inside the function gives the setter and the import button one shared hook, whichever
// dialog instance is open. While it is empty, the import button uses the ordinary file dialog.
TFPurSNInput::TOpenFileHook& FileHook() {
  static TFPurSNInput::TOpenFileHook hook;
  return hook;
}

constexpr int kBtnRowH = 28;

// A caption label at r.
QLabel* Caption(QWidget* p, const char* text, const QRect& r) {
  auto* l = new QLabel(QString::fromUtf8(text), p);
  l->setGeometry(r);
  return l;
}

}  // namespace

QDoubleSpinBox* NewSNPriceEdit(QWidget* zParent, const QRect& zRect) {
  auto* e = new QDoubleSpinBox(zParent);
  e->setObjectName(QStringLiteral("edt_Price"));
  e->setGeometry(zRect);
  // The spin box holds its value to this range and rounds it to the six decimals set below, so a
  // price set from outside can come back changed: -5 becomes 0.
  e->setRange(0, 99999999);
  e->setDecimals(6);
  e->setButtonSymbols(QAbstractSpinBox::NoButtons);
  return e;
}

void FocusSNPrice(QDoubleSpinBox* zPrice) {
  zPrice->setFocus(Qt::OtherFocusReason);
  // With the old price selected, the first digit typed replaces it instead of being added to it.
  zPrice->selectAll();
}

// ---------------------------------------------------------------- TSNCheckList

TSNCheckList::TSNCheckList(QWidget* parent, const QString& zName) : QWidget(parent) {
  setObjectName(zName);
  List = new QListWidget(this);
  List->setObjectName(zName + QStringLiteral("_List"));
  btn_All = new QPushButton(QStringLiteral("全选"), this);
  btn_None = new QPushButton(QStringLiteral("不选"), this);
  btn_Inv = new QPushButton(QStringLiteral("反选"), this);
  // Push buttons inside a dialog are auto-default unless told otherwise, and Enter in an input
  // could then press one of these and change the ticks.
  for (QPushButton* b : {btn_All, btn_None, btn_Inv}) b->setAutoDefault(false);
  connect(btn_All, &QPushButton::clicked, this, [this] { CheckAll(1); });
  connect(btn_None, &QPushButton::clicked, this, [this] { CheckAll(0); });
  connect(btn_Inv, &QPushButton::clicked, this, [this] { CheckAll(-1); });
}

// The button row is taken off the bottom and the list gets the rest, less a gap of 4. At height
// 190 the list is 158 high and the buttons start at y 162, with x at 0, 62 and 124.
void TSNCheckList::resizeEvent(QResizeEvent*) {
  List->setGeometry(0, 0, width(), height() - kBtnRowH - 4);
  int x = 0;
  for (QPushButton* b : {btn_All, btn_None, btn_Inv}) {
    b->setGeometry(x, height() - kBtnRowH, 56, kBtnRowH);
    x += 62;
  }
}

void TSNCheckList::Clear() { List->clear(); }

// Compares the whole text, case included, so "a1" and "A1" are two serials. Callers trim before
// asking, as spaces count too.
bool TSNCheckList::Has(const std::string& zSN) const {
  const QString sn = QString::fromStdString(zSN);
  for (int i = 0; i < List->count(); ++i)
    if (List->item(i)->text() == sn) return true;
  return false;
}

// Keeps the list free of empty and repeated serials. False means nothing was added, and a repeated
// serial keeps the tick it already has; callers count the true results to learn how many were new.
bool TSNCheckList::Add(const std::string& zSN, bool zChecked) {
  if (zSN.empty() || Has(zSN)) return false;
  // Constructing the item with List as its parent appends it and gives List its ownership.
  auto* it = new QListWidgetItem(QString::fromStdString(zSN), List);
  it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  it->setCheckState(zChecked ? Qt::Checked : Qt::Unchecked);
  return true;
}

std::vector<std::string> TSNCheckList::All() const {
  std::vector<std::string> out;
  for (int i = 0; i < List->count(); ++i) out.push_back(List->item(i)->text().toStdString());
  return out;
}

std::vector<std::string> TSNCheckList::Checked() const {
  std::vector<std::string> out;
  for (int i = 0; i < List->count(); ++i)
    if (List->item(i)->checkState() == Qt::Checked) out.push_back(List->item(i)->text().toStdString());
  return out;
}

// Joins in list order without a trailing comma: A1 and A3 ticked out of A1, A2, A3 gives "A1,A3".
// Nothing ticked gives an empty string. SetData splits at the same comma.
std::string TSNCheckList::CheckedText() const {
  std::string out;
  for (const std::string& s : Checked()) out += (out.empty() ? "" : ",") + s;
  return out;
}

void TSNCheckList::SetChecked(const std::string& zSN, bool zOn) {
  const QString sn = QString::fromStdString(zSN);
  for (int i = 0; i < List->count(); ++i)
    if (List->item(i)->text() == sn) List->item(i)->setCheckState(zOn ? Qt::Checked : Qt::Unchecked);
}

// zHow above 0 ticks all, 0 unticks all, and below 0 reverses each item's own state.
void TSNCheckList::CheckAll(int zHow) {
  for (int i = 0; i < List->count(); ++i) {
    QListWidgetItem* it = List->item(i);
    const bool on = zHow < 0 ? it->checkState() != Qt::Checked : zHow > 0;
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
}

void TSNCheckList::RemoveUnchecked() {
  // Runs from the end because taking an item out shifts the later ones up, and a forward loop
  // would skip the next. takeItem gives up ownership, hence the delete.
  for (int i = List->count() - 1; i >= 0; --i)
    if (List->item(i)->checkState() != Qt::Checked) delete List->takeItem(i);
}

// ---------------------------------------------------------------- TFPurSNInput

TFPurSNInput::TFPurSNInput(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FPurSNInput"));
  setWindowTitle(QStringLiteral("录入序列号"));
  setFixedSize(640, 640);
  BuildGenerator();
  BuildLists();
  btn_Ok = AddButton("btn_Ok", QStringLiteral("确定"), QRect(440, 592, 84, 32));
  btn_Cancel = AddButton("btn_Cancel", QStringLiteral("取消"), QRect(540, 592, 84, 32));
  BlueGetColoring(btn_Ok);
  RedGetColoring(btn_Cancel);
  // Connected last, so the ranges and start values set while building do not set off Generate
  // before lst_Gen exists.
  ConnectActions();
}

// The batch generation: start value, count and the position of the number
// that counts up.
void TFPurSNInput::BuildGenerator() {
  grp_Gen = new QGroupBox(QStringLiteral("批量生成（有规律的序列号）"), this);
  grp_Gen->setObjectName(QStringLiteral("grp_Gen"));
  grp_Gen->setGeometry(16, 10, 608, 96);
  Caption(grp_Gen, "序列号起始值", QRect(12, 26, 200, 22));
  edt_Start = new QLineEdit(grp_Gen);
  edt_Start->setObjectName(QStringLiteral("edt_Start"));
  edt_Start->setGeometry(12, 52, 260, 30);
  edt_Start->setMaxLength(50);
  Caption(grp_Gen, "生成数量", QRect(290, 26, 120, 22));
  edt_Count = new QSpinBox(grp_Gen);
  edt_Count->setObjectName(QStringLiteral("edt_Count"));
  edt_Count->setGeometry(290, 52, 120, 30);
  edt_Count->setRange(1, 50);
  edt_Count->setValue(1);
  Caption(grp_Gen, "自增数字位置", QRect(428, 26, 160, 22));
  edt_Pos = new QSpinBox(grp_Gen);
  edt_Pos->setObjectName(QStringLiteral("edt_Pos"));
  edt_Pos->setGeometry(428, 52, 120, 30);
  // The upper limit matches the 50 characters edt_Start accepts, since StartChanged puts the
  // length of that text in here.
  edt_Pos->setRange(0, 50);
}

// The generated list with typed entry and import beside it, the insert
// button, the chosen list and the price.
void TFPurSNInput::BuildLists() {
  lst_Gen = new TSNCheckList(this, QStringLiteral("lst_Gen"));
  lst_Gen->setGeometry(16, 114, 380, 190);
  Caption(this, "手动录入序列号", QRect(412, 114, 200, 22));
  edt_Hand = new QLineEdit(this);
  edt_Hand->setObjectName(QStringLiteral("edt_Hand"));
  edt_Hand->setGeometry(412, 140, 212, 30);
  edt_Hand->setMaxLength(50);
  btn_Hand = new QPushButton(QStringLiteral("插入到上表"), this);
  btn_Hand->setObjectName(QStringLiteral("btn_Hand"));
  btn_Hand->setGeometry(412, 176, 212, 30);
  btn_Import = new QPushButton(QStringLiteral("从外部表格导入"), this);
  btn_Import->setObjectName(QStringLiteral("btn_Import"));
  btn_Import->setGeometry(412, 226, 212, 30);

  btn_Insert = new QPushButton(QStringLiteral("插入到下方“所选序列号”列表"), this);
  btn_Insert->setObjectName(QStringLiteral("btn_Insert"));
  btn_Insert->setGeometry(16, 312, 380, 32);
  BlueGetColoring(btn_Insert);

  Caption(this, "所选序列号", QRect(16, 352, 200, 22));
  lst_Sel = new TSNCheckList(this, QStringLiteral("lst_Sel"));
  lst_Sel->setGeometry(16, 376, 380, 190);
  btn_Remove = new QPushButton(QStringLiteral("移除\r\n未选择"), this);
  btn_Remove->setObjectName(QStringLiteral("btn_Remove"));
  btn_Remove->setGeometry(412, 376, 100, 50);
  lbl_Price = Caption(this, "商品单价", QRect(412, 440, 200, 22));
  edt_Price = NewSNPriceEdit(this, QRect(412, 466, 212, 30));
}

void TFPurSNInput::ConnectActions() {
  connect(edt_Start, &QLineEdit::textChanged, this, [this] { StartChanged(); });
  connect(edt_Count, &QSpinBox::valueChanged, this, [this] { Generate(); });
  // StartChanged and Generate set this box themselves. Without the flag their own setValue would
  // call Generate again from within.
  connect(edt_Pos, &QSpinBox::valueChanged, this, [this] {
    if (!qGenerating) Generate();
  });
  connect(btn_Hand, &QPushButton::clicked, this, [this] { AddTyped(); });
  connect(edt_Hand, &QLineEdit::returnPressed, this, [this] { AddTyped(); });
  connect(btn_Insert, &QPushButton::clicked, this, [this] { InsertChecked(); });
  connect(btn_Remove, &QPushButton::clicked, this, [this] { lst_Sel->RemoveUnchecked(); });
  connect(btn_Import, &QPushButton::clicked, this, [this] {
    // An empty path means no file was picked, and nothing is imported.
    const QString file = FileHook() ? FileHook()(this, ImportFilter())
                                    : hsp::OpenFileName(this, QStringLiteral("从外部表格导入"), QString(),
                                                        ImportFilter());
    if (!file.isEmpty()) ImportFile(file);
  });
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    // 6 is the result ShowPurSNInput takes as accepted; a failed check leaves the dialog open with
    // its lists as the check left them.
    if (CheckInput()) done(6);
  });
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { done(2); });
  // Enter: start → count → position → the insert button; price → OK
  connect(edt_Start, &QLineEdit::returnPressed, this, [this] { edt_Count->setFocus(); });
  // editingFinished comes on Enter and also when the box loses focus. Only on Enter does the box
  // still have focus, so the test keeps a click or Tab elsewhere from being redirected.
  connect(edt_Count, &QSpinBox::editingFinished, this, [this] {
    if (edt_Count->hasFocus()) edt_Pos->setFocus();
  });
  connect(edt_Pos, &QSpinBox::editingFinished, this, [this] {
    if (edt_Pos->hasFocus()) btn_Insert->setFocus();
  });
  connect(edt_Price, &QDoubleSpinBox::editingFinished, this, [this] {
    if (edt_Price->hasFocus() && edt_Price->value() > 0) btn_Ok->setFocus();
  });
}

// Must run before the dialog is shown. The list is split at commas and each part trimmed; Add
// drops blanks and repeats, so "A1, A2,A1" shows A1 and A2, both ticked. The last three arguments
// are only kept for CheckInput.
void TFPurSNInput::SetData(const std::string& zList, double zPrice, const std::vector<std::string>& zOthers,
                           const std::string& zCmID, const std::string& zSRID) {
  lst_Sel->Clear();
  for (const std::string& s : TFun::StrToList(zList, ',')) lst_Sel->Add(Trim(s), true);
  edt_Price->setValue(zPrice);
  qOthers = zOthers;
  qCmID = zCmID;
  qSRID = zSRID;
}

void TFPurSNInput::StartChanged() {
  // Moves the counter position to the end of the new text. The flag silences the box, and Generate
  // is then called once by hand, which also covers a new text of the same length, where the box
  // would report no change.
  qGenerating = true;
  edt_Pos->setValue(static_cast<int>(Utf8Length(edt_Start->text().toStdString())));
  qGenerating = false;
  Generate();
}

void TFPurSNInput::Generate() {
  // Cleared before the test for an empty start, so erasing the start value empties the list as
  // well.
  lst_Gen->Clear();
  const std::string start = Trim(edt_Start->text().toStdString());
  if (start.empty()) return;
  int pos = edt_Pos->value();
  const std::vector<std::string> sns = GenerateSerials(start, edt_Count->value(), pos);
  qGenerating = true;
  // Shows the position as it stands after GenerateSerials, with the flag set so that this does not
  // start another round.
  edt_Pos->setValue(pos);
  qGenerating = false;
  // copies of a start without a counter show once
  for (const std::string& s : sns) lst_Gen->Add(s, true);
}

void TFPurSNInput::AddTyped() {
  const std::string sn = Trim(edt_Hand->text().toStdString());
  // A serial already in the list stays in the input, so the user sees it was not taken; the input
  // is cleared only after an insert.
  if (sn.empty() || lst_Gen->Has(sn)) return;
  lst_Gen->Add(sn, true);
  edt_Hand->clear();
}

// Copies, so the upper list keeps its items. Only serials new to the lower list count: with three
// ticked and one already below, two are added. If none is new, the message appears and the focus
// does not move to the price.
void TFPurSNInput::InsertChecked() {
  int added = 0;
  for (const std::string& s : lst_Gen->Checked())
    if (lst_Sel->Add(s, true)) ++added;
  if (added == 0) {
    TDlg::ShowMsgW("请选择上表项目！");
    return;
  }
  FocusSNPrice(edt_Price);
}

QString TFPurSNInput::ImportFilter() {
  return QStringLiteral("表格或文本(*.xls *.xlsx *.txt);;表格(*.xls *.xlsx);;文本文件(*.txt)");
}

// Puts the file's serials, ticked, into the upper list; they still have to be inserted below,
// hence the focus on that button at the end. False when the file can't be read or when it holds
// nothing the list lacks.
bool TFPurSNInput::ImportFile(const QString& zFile) {
  std::vector<std::string> serials;
  std::string err;
  if (!ReadSerialFile(zFile.toStdString(), serials, err)) {
    TDlg::ShowMsgW(err);
    return false;
  }
  int added = 0;
  for (const std::string& sn : serials)
    if (lst_Gen->Add(sn, true)) ++added;
  if (added == 0) {
    TDlg::ShowMsgW("文件中没有可导入的序列号！");
    return false;
  }
  btn_Insert->setFocus();
  return true;
}

// Unticks unusable serials instead of refusing them, and fails only if none is left. With five
// ticked, one on another line and two in stock, two messages appear and the remaining two are
// accepted.
bool TFPurSNInput::CheckInput() {
  int onOthers = 0;
  // Checked() returns a copy, so unticking inside the loop does not disturb it.
  for (const std::string& s : lst_Sel->Checked())
    if (std::find(qOthers.begin(), qOthers.end(), s) != qOthers.end()) {
      lst_Sel->SetChecked(s, false);
      ++onOthers;
    }
  if (onOthers > 0)
    TDlg::ShowMsgW("有" + std::to_string(onOthers) + "个序列号已存在本单其它记录中，已自动取消选择！");
  // Read again after the first pass, so serials just unticked are not looked up in stock or
  // counted twice.
  const std::vector<std::string> checked = lst_Sel->Checked();
  if (!qCmID.empty() && !checked.empty()) {
    const std::vector<std::string> inStock = TInvSNList::InStock(qCmID, checked, qSRID);
    for (const std::string& s : inStock) lst_Sel->SetChecked(s, false);
    if (!inStock.empty()) TDlg::ShowMsgW(TInvSNList::InStockMess(static_cast<int>(inStock.size())));
  }
  if (lst_Sel->Checked().empty()) {
    TDlg::ShowMsgW("请在下边列表中，选择有效的序列号！");
    return false;
  }
  return true;
}

std::string TFPurSNInput::SNList() const { return lst_Sel->CheckedText(); }

double TFPurSNInput::Price() const { return edt_Price->value(); }

// Replaces the file dialog for all instances; an empty hook brings the ordinary dialog back.
void TFPurSNInput::SetOpenFileHook(TOpenFileHook zHook) { FileHook() = std::move(zHook); }

// zList and zPrice are both input and output. They are written only when the dialog ends with 6;
// on any other result the caller's values stay as they were.
bool ShowPurSNInput(std::string& zList, double& zPrice, const std::vector<std::string>& zOthers,
                    const std::string& zCmID, const std::string& zSRID) {
  TFPurSNInput dlg;
  dlg.SetData(zList, zPrice, zOthers, zCmID, zSRID);
  if (TDlg::ShowDlgM(&dlg) != 6) return false;
  zList = dlg.SNList();
  zPrice = dlg.Price();
  return true;
}
