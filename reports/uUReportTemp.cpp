/*
 * Lets a user decide which print template a record type prints with, and import, edit, export or
 * delete templates. The data object reads modules, record types and templates from the server,
 * then cuts the template list down to the record type picked in the tree. The page draws that list
 * and loads the current row's text into one report engine, which the designer edits in place. A
 * tick changes the choice in memory; the save button sends the choices to the server, while
 * designer saves, imports and deletes go there at once. Templates are told apart by id, and an
 * empty id means the built-in default.
 */
#include "reports/uUReportTemp.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/uDataPostEx.h"
#include "core/uUserContext.h"
#include "platform/uReportChooser.h"
#include "platform/uReportDesigner.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"

namespace {

// The data rows hold std::string and the widgets QString; both helpers convert through UTF-8, so
// Chinese names and template texts survive the trip.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

const char* const kMsgSaved = "保存成功！";
const char* const kMsgSaveFailed = "保存失败，请稍后重试！";
const char* const kMsgChooseFirst = "请先在左侧选择模块及在上面选择报表!";

// Whether the comma list of ids holds the id.
bool ListHas(const std::string& zList, int zID) {
  // Whole items are compared, not substrings: in "3,12" the id 12 is found but 1 is not. Blanks
  // around an item are ignored, and a text such as "--" matches no id.
  const QStringList items = Q(zList).split(u',');
  for (const QString& item : items)
    if (item.trimmed() == QString::number(zID)) return true;
  return false;
}

QTreeWidget* NewList(QWidget* parent, const char* name, const QStringList& captions, const QList<int>& widths) {
  auto* lv = new QTreeWidget(parent);
  lv->setObjectName(QString::fromLatin1(name));
  lv->setRootIsDecorated(false);
  lv->setHeaderLabels(captions);
  // Widths may be fewer than captions; the remaining columns keep Qt's own width.
  for (int i = 0; i < widths.size(); ++i) lv->setColumnWidth(i, widths.at(i));
  return lv;
}

}  // namespace

// ---------------------------------------------------------------- TUReportTempC

ISuperObject TUReportTempC::DefaultRow() {
  // The default has no record on the server, so its row is made here in the shape of a template
  // row. Its empty rp_ID marks it as the default, and UserCode 0 makes the page refuse to edit or
  // delete it.
  ISuperObject row = ISuperObject::Object();
  row.SetS("Name", cDefaultTempRowName);
  row.SetS("rp_Type", "系统");
  row.SetS("rp_TypeIDs", "--");
  row.SetI("rp_IsG", 0);
  row.SetI("UserCode", 0);
  for (const char* k : {"rp_ID", "rp_RprFile", "rp_Date", "rp_Node", "List"}) row.SetS(k, "");
  return row;
}

bool TUReportTempC::ReadURData() {
  const ISuperObject answer = DataPostEx.Exe("PrintDBRead", "ExReadList", ISuperObject::Object());
  // Both lists are emptied before the answer is checked, so a failed read leaves no rows of an
  // earlier one behind.
  FData = ISuperObject::Array();
  FRData = ISuperObject::Array();
  if (!TJons::IsValid(answer, true)) return false;
  FData = answer.O("M").IsArray() ? answer.O("M") : ISuperObject::Array();
  // The default must be row 0 of FRData: GetTempList takes it from there and looks for the other
  // templates from row 1 on.
  FRData.Add(DefaultRow());
  const ISuperObject temps = answer.O("P");
  if (temps.IsArray())
    for (const ISuperObject& t : temps) FRData.Add(t);
  return true;
}

// Searches the record types of the modules and gives the first with this ID, or a null object. Ids
// of 0 or less stand for "no record type" and find nothing. Callers change the found row to change
// FData.
ISuperObject TUReportTempC::RecType(int zTypeID) const {
  if (zTypeID <= 0 || !FData.IsArray()) return ISuperObject();
  for (const ISuperObject& m : FData) {
    const ISuperObject data = m.O("Data");
    if (!data.IsArray()) continue;
    for (const ISuperObject& re : data)
      if (TJons::IV(re, "ID") == zTypeID) return re;
  }
  return ISuperObject();
}

ISuperObject TUReportTempC::TempRow(const std::string& zID) const {
  // The default row also has an empty rp_ID; the test for an empty zID keeps it from being found
  // and overwritten as if it were a stored template.
  for (const ISuperObject& t : FRData)
    if (!zID.empty() && TJons::S(t, "rp_ID") == zID) return t;
  return ISuperObject();
}

// Builds the choice list of one record type: the default first, then the templates whose
// rp_TypeIDs hold the type. With type 12 and Report "A", a template "A" for "3,12" is listed and
// ticked, and the default loses its tick. If the chosen id is empty or matches no listed template,
// the default stays ticked. An unknown type gets the default alone.
void TUReportTempC::GetTempList(int zTypeID) {
  FRDataSelect = ISuperObject::Array();
  ISuperObject def = FRData.Length() > 0 ? FRData.At(0) : DefaultRow();
  def.SetB("Sel", true);
  FRDataSelect.Add(def);
  const ISuperObject re = RecType(zTypeID);
  if (!re) return;
  const std::string chosen = TJons::S(re, "Report");
  for (int i = 1; i < static_cast<int>(FRData.Length()); ++i) {
    ISuperObject t = FRData.At(i);
    if (!ListHas(TJons::S(t, "rp_TypeIDs"), zTypeID)) continue;
    const bool sel = !chosen.empty() && TJons::S(t, "rp_ID") == chosen;
    // Sel is written anew on each listing, because one template can serve several record types and
    // be chosen for just some of them.
    t.SetB("Sel", sel);
    if (sel) def.SetB("Sel", false);
    FRDataSelect.Add(t);
  }
}

void TUReportTempC::SetRenoTempID(int zTypeID, const std::string& zID) {
  const ISuperObject re = RecType(zTypeID);
  // Changes the choice in memory; it reaches the server with SaveRecordnoReport. An empty zID
  // chooses the default.
  if (re) re.SetS("Report", zID);
}

void TUReportTempC::ReadTempDBData(const ISuperObject& zNewTempData) {
  // Appending keeps the default at row 0. The new row shows up in the page's list after the next
  // GetTempList.
  if (zNewTempData) FRData.Add(zNewTempData);
}

// Overwrites a stored template. The server is asked first, and the row in memory changes after it
// accepted, so a failed save leaves the old text for a reset. The request calls the title rp_Name,
// while the rows in memory call it Name.
bool TUReportTempC::SaveTempData(const std::string& zID, const std::string& zCaption, const std::string& zNode,
                                 const std::string& zTempData) {
  ISuperObject row = ISuperObject::Object();
  row.SetS("rp_ID", zID);
  row.SetS("rp_Name", zCaption);
  row.SetS("rp_Node", zNode);
  row.SetS("rp_RprFile", zTempData);
  if (!TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExSaveTemp", row), true)) return false;
  const ISuperObject t = TempRow(zID);
  if (t) {
    t.SetS("Name", zCaption);
    t.SetS("rp_Node", zNode);
    t.SetS("rp_RprFile", zTempData);
  }
  return true;
}

// Deletes on the server first, then drops the id from the full list and the list on show. zID must
// not be empty: the default row has an empty id and would be dropped too, leaving row 0 to another
// template. DeleteTemp meets this by refusing rows with UserCode 0.
bool TUReportTempC::DeleteTempData(const std::string& zID) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zID);
  if (!TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExDelTemp", req), true)) return false;
  for (ISuperObject* list : {&FRData, &FRDataSelect}) {
    ISuperObject kept = ISuperObject::Array();
    for (const ISuperObject& t : *list)
      if (TJons::S(t, "rp_ID") != zID) kept.Add(t);
    *list = kept;
  }
  return true;
}

// Makes one row per record type with its template id, whether or not the choice was changed; an
// empty id stands for the default. Modules without a Data array add nothing.
ISuperObject TUReportTempC::GetRecordnoReport() const {
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& m : FData) {
    const ISuperObject data = m.O("Data");
    if (!data.IsArray()) continue;
    for (const ISuperObject& re : data) {
      ISuperObject r = ISuperObject::Object();
      r.SetI("ur_ID", TJons::IV(re, "ID"));
      r.SetS("ur_ReportID", TJons::S(re, "Report"));
      r.SetI("State", 1);
      r.SetS("ur_Date", TodayText());
      rows.Add(r);
    }
  }
  return rows;
}

bool TUReportTempC::SaveRecordnoReport() {
  return TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExSaveReR", GetRecordnoReport()), true);
}

// ---------------------------------------------------------------- TFrUReportTemp

TFrUReportTemp::TFrUReportTemp(QWidget* AOwner)
    : TFrFrameParentClient(AOwner), FURC(std::make_unique<TUReportTempC>()), FURF(std::make_unique<TUReportTempF>()) {
  setObjectName(QStringLiteral("FrUReportTemp"));
  qPageCaption = "打 印 模 板 设 置";
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  BuildToolBar(lay);
  BuildTemplateArea(lay);
  ConnectActions();

  // opening: nothing to reset, the designer on the engine's report in its preview
  btnReset->setEnabled(false);
  // The designer works on grTemp itself, not on a text handed over. Code that clears or loads
  // grTemp therefore calls Reload afterwards to bring the designer in step.
  grTempDesi->Bind(&grTemp);
  // Needs the designer and both view buttons, so it comes after the build steps.
  SetViewMode(1);
  btnRDesi->setEnabled(false);
  edtCaption->setEnabled(false);
  edtNode->setEnabled(false);
}

// Save, import and delete, over the page.
void TFrUReportTemp::BuildToolBar(QVBoxLayout* lay) {
  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto tool = [&](const char* name, const char* caption) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    b->setAutoRaise(true);
    bar->addWidget(b);
    // The tool buttons share one handler, which tells them apart by their pointers.
    connect(b, &QToolButton::clicked, this, [this, b] { ToolBtnClick(b); });
    return b;
  };
  T_Edit = tool("T_Edit", "保存");
  T_Exp = tool("T_Exp", "导入模板");
  T_Out = tool("T_Out", "导出模板");
  T_Delete = tool("T_Delete", "删除");
  lay->addWidget(bar);
}

// The record types on the left; on the right the templates of the chosen
// type over the designer and the row of view buttons, title and note.
void TFrUReportTemp::BuildTemplateArea(QVBoxLayout* lay) {
  auto* split = new QSplitter(Qt::Horizontal, this);
  lay->addWidget(split, 1);
  tvList = new QTreeWidget(split);
  tvList->setObjectName(QStringLiteral("tvList"));
  tvList->setHeaderHidden(true);
  auto* right = new QWidget(split);
  auto* rlay = new QVBoxLayout(right);
  rlay->setContentsMargins(4, 0, 0, 0);
  lvList = NewList(right, "lvList", {QStringLiteral("名称"), QStringLiteral("类别"), QStringLiteral("上线时间"),
                                     QStringLiteral("适用模块"), QStringLiteral("备注")},
                   {300, 50, 120, 320, 160});
  lvList->setMaximumHeight(160);
  rlay->addWidget(lvList);
  grTempDesi = new hsp::ReportDesigner(right);
  grTempDesi->setObjectName(QStringLiteral("grTempDesi"));
  rlay->addWidget(grTempDesi, 1);
  BuildBottomRow(right, rlay);
  // The right side takes the extra width when the window grows; the tree keeps its own.
  split->setStretchFactor(1, 1);
  split->setSizes({220, 800});
}

void TFrUReportTemp::BuildBottomRow(QWidget* right, QVBoxLayout* rlay) {
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 4, 180, 4);
  btnReset = new QPushButton(QStringLiteral("重置报表"), right);
  btnRDesi = new QPushButton(QStringLiteral("设计视图"), right);
  btnRPrint = new QPushButton(QStringLiteral("预览视图"), right);
  // A click on a checkable button flips its own state. SetViewMode then sets both, so a second
  // click on the active view does not leave it unchecked.
  for (QPushButton* b : {btnRDesi, btnRPrint}) b->setCheckable(true);
  btnRDesi->setProperty("tag", 0);
  btnRPrint->setProperty("tag", 1);
  edtCaption = new QLineEdit(right);
  edtCaption->setObjectName(QStringLiteral("edtCaption"));
  edtNode = new QLineEdit(right);
  edtNode->setObjectName(QStringLiteral("edtNode"));
  bottom->addWidget(btnReset);
  bottom->addWidget(btnRDesi);
  bottom->addWidget(btnRPrint);
  bottom->addSpacing(12);
  // a template's name shows whole: the title as wide as the remark
  bottom->addWidget(new QLabel(QStringLiteral("标题"), right));
  bottom->addWidget(edtCaption, 1);
  bottom->addWidget(new QLabel(QStringLiteral("备注"), right));
  bottom->addWidget(edtNode, 1);
  rlay->addLayout(bottom);
}

// Three ways lead into the template list: ticking the first column or double-clicking chooses a
// template for the record type, while moving the current row just shows it. The lambdas turn an
// item into its row number, which works because row n of lvList is entry n of FRDataSelect.
void TFrUReportTemp::ConnectActions() {
  connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
  connect(btnRDesi, &QPushButton::clicked, this, [this] { SetViewMode(0); });
  connect(btnRPrint, &QPushButton::clicked, this, [this] { SetViewMode(1); });
  connect(tvList, &QTreeWidget::currentItemChanged, this, [this] { tvListChange(); });
  connect(lvList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int col) {
    // This signal also comes when code sets the check boxes. FFilling shuts those changes out;
    // otherwise filling the list would be taken for a choice by the user.
    if (FURF->FFilling || col != 0 || it->checkState(0) != Qt::Checked) return;
    ChooseRow(lvList->indexOfTopLevelItem(it));
  });
  connect(lvList, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* it) { ChooseRow(lvList->indexOfTopLevelItem(it)); });
  connect(lvList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it) {
    // The item is null when the list has no current row, for instance once it is cleared.
    if (!FURF->FFilling && it) ShowTemp(FURC->FRDataSelect.At(lvList->indexOfTopLevelItem(it)));
  });
  // The answer goes back to the designer through the reference: false stops its own action.
  connect(grTempDesi, &hsp::ReportDesigner::OpenReport, this, [this](bool& d) { grTempDesiOpenReport(d); });
  connect(grTempDesi, &hsp::ReportDesigner::SaveReport, this, [this](bool& d) { grTempDesiSaveReport(d); });
}

TFrUReportTemp::~TFrUReportTemp() = default;

// Reads the data and builds the tree, modules on top and record types below. After a failed read
// the tree stays empty.
void TFrUReportTemp::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  tvList->clear();
  if (!FURC->ReadURData()) return;
  for (const ISuperObject& m : FURC->FData) {
    auto* node = new QTreeWidgetItem(tvList, {Q(TJons::S(m, "Name"))});
    // Modules carry 0 and record types their ID, the value tvListChange reads back.
    node->setData(0, Qt::UserRole, 0);
    const ISuperObject data = m.O("Data");
    if (!data.IsArray()) continue;
    for (const ISuperObject& re : data) {
      auto* child = new QTreeWidgetItem(node, {Q(TJons::S(re, "Name"))});
      child->setData(0, Qt::UserRole, static_cast<int>(TJons::IV(re, "ID")));
    }
  }
  tvList->expandAll();
}

void TFrUReportTemp::tvListChange() {
  QTreeWidgetItem* node = tvList->currentItem();
  // A module node, or no node at all, counts as type 0, which lists the default alone.
  const int typeID = node && node->parent() ? node->data(0, Qt::UserRole).toInt() : 0;
  // With FOldID empty, ShowTemp loads the ticked template again even when it is the one already in
  // the designer.
  FURF->FOldID.clear();
  FURC->GetTempList(typeID);
  FillList();
  FURF->FRenoID = typeID;
}

// Redraws lvList from FRDataSelect in the same order, which the row numbers used elsewhere rely
// on. It must run after that list changes, as GetTempList and DeleteTempData change it.
void TFrUReportTemp::FillList() {
  // Clearing, ticking and setting the current row emit signals; the flag silences their handlers
  // until the list is complete.
  FURF->FFilling = true;
  lvList->clear();
  int checked = -1;
  for (int i = 0; i < static_cast<int>(FURC->FRDataSelect.Length()); ++i) {
    const ISuperObject t = FURC->FRDataSelect.At(i);
    auto* it = new QTreeWidgetItem(lvList, {Q(TJons::S(t, "Name")), Q(TJons::S(t, "rp_Type")),
                                            Q(TJons::S(t, "rp_Date")), Q(TJons::S(t, "List")),
                                            Q(TJons::S(t, "rp_Node"))});
    const bool sel = t.B("Sel");
    it->setCheckState(0, sel ? Qt::Checked : Qt::Unchecked);
    if (sel) checked = i;
  }
  if (checked >= 0) lvList->setCurrentItem(lvList->topLevelItem(checked));
  FURF->FFilling = false;
  // The handler of the current row was silenced above, so the ticked template is shown here by a
  // direct call.
  if (checked >= 0) ShowTemp(FURC->FRDataSelect.At(checked));
}

int TFrUReportTemp::SelectedRow() const {
  QTreeWidgetItem* it = lvList->currentItem();
  return it ? lvList->indexOfTopLevelItem(it) : -1;
}

// Puts a template row into the title, the note and the engine. A row whose id is already loaded is
// not loaded again, which keeps unsaved designer changes when, say, a row just viewed is then
// ticked. zForce loads it regardless, as the reset needs.
void TFrUReportTemp::ShowTemp(const ISuperObject& zRow, bool zForce) {
  if (!zRow) return;
  edtCaption->setText(Q(TJons::S(zRow, "Name")));
  edtNode->setText(Q(TJons::S(zRow, "rp_Node")));
  const std::string id = TJons::S(zRow, "rp_ID");
  if (!zForce && !FURF->FOldID.empty() && id == FURF->FOldID) return;
  FURF->FOldID = id;
  grTemp.Clear();
  grTempDesi->Reload();
  // Editing is switched off first and given back at the end, so the early returns for the default
  // and for a text that does not load leave it off.
  for (QWidget* w : std::initializer_list<QWidget*>{btnRDesi, btnReset, edtCaption, edtNode}) w->setEnabled(false);
  if (FURF->FOldID.empty()) return;
  if (!grTemp.LoadFromText(QByteArray::fromStdString(TJons::S(zRow, "rp_RprFile")))) {
    grTemp.Clear();  // a text that does not load leaves the engine cleared
    return;
  }
  grTempDesi->Reload();
  SetViewMode(1);
  // A UserCode above 0 marks a template made by a user; system templates can be previewed but not
  // edited. The state of btnRDesi set here is also what the open and save handlers test.
  const bool own = TJons::IV(zRow, "UserCode") > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{btnRDesi, btnReset, edtCaption, edtNode}) w->setEnabled(own);
}

void TFrUReportTemp::ChooseRow(int zRow) {
  // Also turns away -1, which indexOfTopLevelItem gives for an item that is not in the list.
  if (FURF->FFilling || zRow < 0 || zRow >= static_cast<int>(FURC->FRDataSelect.Length())) return;
  // The loop sets check boxes, and each newly ticked one would call this method again without the
  // flag.
  FURF->FFilling = true;
  for (int i = 0; i < lvList->topLevelItemCount(); ++i) {
    lvList->topLevelItem(i)->setCheckState(0, i == zRow ? Qt::Checked : Qt::Unchecked);
    // The tick is kept in the data row too: FillList redraws from it and DeleteTemp refuses a row
    // that has it.
    FURC->FRDataSelect.At(i).SetB("Sel", i == zRow);
  }
  lvList->setCurrentItem(lvList->topLevelItem(zRow));
  FURF->FFilling = false;
  const ISuperObject row = FURC->FRDataSelect.At(zRow);
  ShowTemp(row);
  // Stores the choice for the record type last picked in the tree; type 0 matches none, so nothing
  // is stored.
  FURC->SetRenoTempID(FURF->FRenoID, TJons::S(row, "rp_ID"));
}

void TFrUReportTemp::ToolBtnClick(QToolButton* Sender) {
  if (Sender == T_Edit) {
    TJons::ShowTip(FURC->SaveRecordnoReport() ? kMsgSaved : kMsgSaveFailed);
  } else if (Sender == T_Exp) {
    ISuperObject row;
    // False means the dialog was closed without saving or the user lacks the right; the lists then
    // stay as they are.
    if (!ShowReportImput(row)) return;
    FURC->ReadTempDBData(row);
    // Lists the templates of the current record type anew. The import appears there if that type
    // was among those ticked in the dialog.
    tvListChange();
  } else if (Sender == T_Delete) {
    DeleteTemp();
  } else if (Sender == T_Out) {
    ExportTemp();
  }
}

// Any template with a file, the system's too, is written as it is stored:
// the file the import reads, to be edited and imported back.
void TFrUReportTemp::ExportTemp() {
  const int r = SelectedRow();
  const ISuperObject row = r >= 0 ? FURC->FRDataSelect.At(r) : ISuperObject();
  const std::string text = row ? TJons::S(row, "rp_RprFile") : std::string();
  // The default has neither id nor text and is refused here, as is an empty selection.
  if (TJons::S(row, "rp_ID").empty() || text.empty()) {
    TJons::ShowTip("请在报表模板里选择有模板文件的记录！");
    return;
  }
  const QString file = hsp::ChooseSaveFile(this, Q(TJons::S(row, "Name")) + QStringLiteral(".grf"),
                                           QStringLiteral("报表文件(*.grf)|*.grf"));
  if (file.isEmpty()) return;
  QFile f(file);
  const QByteArray bytes = QByteArray::fromStdString(text);
  // QFile buffers its writes, so a full disk may show up no earlier than flush; all three steps
  // must succeed before success is reported.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
    TJons::ShowTip("模板文件写入失败，请检查保存位置！");
    return;
  }
  TJons::ShowTip("导出成功！");
}

void TFrUReportTemp::DeleteTemp() {
  const int r = SelectedRow();
  if (r < 0) {
    TJons::ShowTip("请在报表模板里选择有效的记录！");
    return;
  }
  const ISuperObject row = FURC->FRDataSelect.At(r);
  // The checks run before the question, so the user is not asked to confirm a delete that would be
  // refused.
  if (TJons::IV(row, "UserCode") == 0) {
    TJons::ShowTip("系统通用报表不能删除！");
    return;
  }
  if (row.B("Sel")) {
    TJons::ShowTip("正在选择使用的模板，不能删除！");
    return;
  }
  if (!TDlg::ShowMsgYN("确定要删除 \"" + TJons::S(row, "Name") + "\" 模板吗？")) return;
  const std::string id = TJons::S(row, "rp_ID");
  // When the server does not accept the delete, list, engine and selection stay unchanged.
  if (!FURC->DeleteTempData(id)) return;
  if (FURF->FOldID == id) {
    // the engine no longer shows a template: a later designer save cannot bring it back
    FURF->FOldID.clear();
    grTemp.Clear();
    grTempDesi->Reload();
    for (QWidget* w : std::initializer_list<QWidget*>{btnRDesi, btnReset, edtCaption, edtNode}) w->setEnabled(false);
  }
  // The row numbers have shifted, so the list is redrawn; this also shows the ticked template
  // again.
  FillList();
}

void TFrUReportTemp::SetViewMode(int zTag) {
  // The page counts 0 for design and 1 for preview, while the designer takes 1 and 4 for them.
  grTempDesi->SetViewMode(zTag == 0 ? 1 : 4);
  btnRDesi->setChecked(zTag == 0);
  btnRPrint->setChecked(zTag == 1);
}

void TFrUReportTemp::grTempDesiOpenReport(bool& DefaultAction) {
  if (grTempDesi->IsBlank()) {
    TJons::ShowTip(kMsgChooseFirst);
    DefaultAction = false;
  } else if (!btnRDesi->isEnabled()) {
    TJons::ShowTip("系统报表不能打开替换！\n\r如要使用自定义报表，请先点左上角导入模板，然后再编辑!");
    DefaultAction = false;
  } else {
    DefaultAction = true;
  }
}

void TFrUReportTemp::grTempDesiSaveReport(bool& DefaultAction) {
  // Set before any check, so the designer never saves by itself; the text goes to the server
  // through SaveTempData instead.
  DefaultAction = false;
  if (grTempDesi->IsBlank()) {
    TJons::ShowTip(kMsgChooseFirst);
    return;
  }
  if (edtCaption->text().trimmed().isEmpty()) {
    TJons::ShowTip("请录入报表名称！");
    edtCaption->setFocus();
    return;
  }
  if (!btnRDesi->isEnabled()) {
    TJons::ShowTip("系统报表不能保存覆盖！");
    return;
  }
  grTempDesi->hide();
  const bool yes = TDlg::ShowMsgYN("确定要保存修改，覆盖原有报表吗？");
  grTempDesi->show();
  if (!yes) return;
  // FOldID is the record that gets overwritten; without it there is nothing to save to.
  if (FURF->FOldID.empty()) {
    TJons::ShowTip("当前报表无效，请重新读取修改！");
    return;
  }
  // the text goes as it is: spaces inside its texts are part of them
  if (FURC->SaveTempData(FURF->FOldID, S(edtCaption->text()), S(edtNode->text()), grTemp.SaveToText().toStdString()))
    TJons::ShowTip(kMsgSaved);
}

void TFrUReportTemp::btnResetClick() {
  if (!TDlg::ShowMsgYN("确定要放弃修改，恢复原报表吗？")) return;
  const int r = SelectedRow();
  // The forced load is needed because the row's id equals FOldID. It brings back the text held in
  // the row, which after a successful save is the saved one.
  if (r >= 0) ShowTemp(FURC->FRDataSelect.At(r), true);
}

// ---------------------------------------------------------------- TFReportImput

TFReportImput::TFReportImput(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FReportImput"));
  setWindowTitle(QStringLiteral("导入打印模板"));
  resize(520, 440);
  auto* lay = new QVBoxLayout(this);
  // Adds one line to the form: caption, input box taking the spare width, and an optional button
  // behind it.
  auto row = [&](const char* caption, QWidget* w, QWidget* extra = nullptr) {
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(QString::fromUtf8(caption), this);
    l->setMinimumWidth(64);
    h->addWidget(l);
    h->addWidget(w, 1);
    if (extra) h->addWidget(extra);
    lay->addLayout(h);
  };
  edtFile = new QLineEdit(this);
  edtFile->setObjectName(QStringLiteral("edtFile"));
  sBitBtn1 = new QPushButton(QStringLiteral("选择文件"), this);
  edtCaption = new QLineEdit(this);
  edtCaption->setObjectName(QStringLiteral("edtCaption"));
  edtNode = new QLineEdit(this);
  edtNode->setObjectName(QStringLiteral("edtNode"));
  row("报表文件", edtFile, sBitBtn1);
  row("报表名称", edtCaption);
  row("备注", edtNode);
  lay->addWidget(new QLabel(QStringLiteral("适用模块"), this));
  lvList = NewList(this, "lvList", {QStringLiteral("名称")}, {200});
  lay->addWidget(lvList, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  T_Save = new QPushButton(QStringLiteral("保存"), this);
  SBtn_No = new QPushButton(QStringLiteral("关闭"), this);
  buttons->addWidget(T_Save);
  buttons->addWidget(SBtn_No);
  lay->addLayout(buttons);
  connect(sBitBtn1, &QPushButton::clicked, this, [this] { sBitBtn1Click(); });
  connect(T_Save, &QPushButton::clicked, this, [this] { T_SaveClick(); });
  // ShowReportImput takes the result 6 as saved and any other as given up, so 2 returns no
  // template.
  connect(SBtn_No, &QPushButton::clicked, this, [this] { done(2); });

  const ISuperObject answer = DataPostEx.Exe("PrintDBRead", "ExReadRe", ISuperObject::Object());
  FData = answer.IsArray() ? answer : ISuperObject::Array();
  // Row n of the list is entry n of FData; T_SaveClick uses this to get from a ticked row to its
  // record type.
  for (const ISuperObject& re : FData) {
    auto* it = new QTreeWidgetItem(lvList, {Q(TJons::S(re, "Name"))});
    it->setCheckState(0, Qt::Unchecked);
  }
}

void TFReportImput::sBitBtn1Click() {
  const QString file = hsp::ChooseOpenFile(this, QStringLiteral("报表文件(*.grf)|*.grf"));
  if (file.isEmpty()) return;
  // Loading is the test of the file. One that fails also empties the path box, so that saving asks
  // for a file again.
  if (!grTemp.LoadFromFile(file)) {
    TJons::ShowTip(cMsgBadTempFile);
    edtFile->clear();
    return;
  }
  edtFile->setText(file);
  // a name already typed stays; the file's name only fills an empty box
  if (edtCaption->text().trimmed().isEmpty()) edtCaption->setText(QFileInfo(file).completeBaseName());
}

// Checks the input, saves the new template on the server and puts its list row into FRtnData. A
// failed check or save returns with the dialog still open, so nothing typed is lost.
void TFReportImput::T_SaveClick() {
  if (edtCaption->text().trimmed().isEmpty()) {
    TJons::ShowTip("请输入有效的报表名称！");
    return;
  }
  if (edtFile->text().isEmpty()) {
    TJons::ShowTip("请输入有效的报表文件！");
    return;
  }
  // the file is stored as it is, once it loads
  QByteArray text;
  QFile f(edtFile->text());
  // The path can be typed by hand, so the file is read and tested again here. A file that is too
  // large, missing or unreadable leaves text empty and gets the same tip as a broken one.
  if (f.size() <= hsp::kMaxTemplateBytes && f.open(QIODevice::ReadOnly)) text = f.readAll();
  hsp::TReportTemplate check;
  if (text.trimmed().isEmpty() || !check.LoadFromText(text)) {
    TJons::ShowTip(cMsgBadTempFile);
    return;
  }
  std::string ids, names;
  for (int i = 0; i < lvList->topLevelItemCount(); ++i) {
    if (lvList->topLevelItem(i)->checkState(0) != Qt::Checked) continue;
    const ISuperObject re = FData.At(i);
    // Ticked types with the IDs 3 and 12 give "3,12", the form ListHas takes apart.
    ids += (ids.empty() ? "" : ",") + TJons::S(re, "ID");
    names += (names.empty() ? "" : ",") + TJons::S(re, "Name");
  }
  if (ids.empty()) {
    TJons::ShowTip("请选择该报表适用的模块！");
    return;
  }
  ISuperObject row = ISuperObject::Object();
  row.SetS("rp_TypeIDs", ids);
  row.SetI("rp_IsG", 0);
  row.SetS("rp_Name", S(edtCaption->text().trimmed()));
  row.SetS("rp_RprFile", text.toStdString());
  row.SetS("rp_imgFile", S(edtFile->text()));
  row.SetS("rp_Date", TodayText());
  row.SetS("rp_Node", S(edtNode->text()));
  row.SetI("State", 1);
  // The id is made here, not by the server, so the saved record and the row handed back carry the
  // same one.
  row.SetS("rp_ID", NewRecordID());
  if (!TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExSaveTemp", row), true)) return;
  // The page's list uses other names than the server record: Name for rp_Name, and List for the
  // names of the record types. Building the row here spares a new read of all templates.
  FRtnData = ISuperObject::Object();
  FRtnData.SetB("Sel", false);
  FRtnData.SetS("rp_ID", TJons::S(row, "rp_ID"));
  FRtnData.SetS("Name", TJons::S(row, "rp_Name"));
  FRtnData.SetS("rp_Type", "自定义");
  FRtnData.SetS("rp_TypeIDs", ids);
  FRtnData.SetS("List", names);
  FRtnData.SetI("rp_IsG", 0);
  FRtnData.SetS("rp_RprFile", text.toStdString());
  FRtnData.SetS("rp_Date", TJons::S(row, "rp_Date"));
  FRtnData.SetS("rp_Node", TJons::S(row, "rp_Node"));
  // Makes the import count as the user's own, to be edited and deleted. Without UserMain it gets 0
  // and the page treats it like a system template.
  FRtnData.SetI("UserCode", UserMain ? UserMain->UserCodeI() : 0);
  TJons::ShowTip(kMsgSaved);
  done(6);
}

// Checks the right before the dialog is built. zNewRow is written just after a successful save and
// otherwise keeps its value.
bool ShowReportImput(ISuperObject& zNewRow) {
  if (!CheckRightG(cReportTempGID)) return false;
  TFReportImput dlg;
  if (TDlg::ShowDlgM(&dlg) != 6) return false;
  zNewRow = dlg.FRtnData;
  return true;
}
