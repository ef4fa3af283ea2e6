#include "stock/uPurGrid.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include <algorithm>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "masterdata/uCustP.h"
#include "masterdata/uDepots.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "shell/uUserMain.h"
#include "stock/uIMEIGrid.h"
#include "stock/uInvEditC.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "ui/uBaseC.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uSelectDataTip.h"
#include "ui/uDocRules.h"

namespace {

bool HasCmmdt(const ISuperObject& zLine) { return !TJons::S(zLine, col::sre_CmID).empty(); }

}  // namespace

TPurGrid::TPurGrid() = default;

TPurGrid::~TPurGrid() {
  FIMEI.reset();
  CloseSelectDataTip();
}

// ---- set-up

TPurGrid::TDoc TPurGrid::DocOf(TInvEditC* zPIC) {
  TDoc d;
  if (!zPIC) return d;
  d.Re = zPIC;
  d.Sr = [zPIC] { return zPIC->SrObj(); };
  d.Sre = [zPIC] { return zPIC->SreObj(); };
  d.IsRefundLock = [zPIC] { return zPIC->IsRefundLock(); };
  return d;
}

void TPurGrid::Init(TGridEdit* zGridE, TInvEditC* zPIC, QComboBox* zDepotBox, hsp::CapCurrencyEdit* zSumBox,
                    std::function<void()> zOnEdited) {
  Init(zGridE, DocOf(zPIC), zDepotBox, zSumBox, std::move(zOnEdited));
}

void TPurGrid::Init(TGridEdit* zGridE, TDoc zDoc, QComboBox* zDepotBox, hsp::CapCurrencyEdit* zSumBox,
                    std::function<void()> zOnEdited) {
  FGridE = zGridE;
  FDoc = std::move(zDoc);
  FDepotBox = zDepotBox;
  FSumBox = zSumBox;
  if (zOnEdited) OnEdited = std::move(zOnEdited);
  TGridEdit& ge = *FGridE;
  FSrVar = FDoc.Sr ? FDoc.Sr() : nullptr;
  FSreVar = FDoc.Sre ? FDoc.Sre() : nullptr;
  FIMEI = std::make_unique<TIMEIGrid>(FGridE, &FSrVar, &FSreVar);
  FIMEI->OnChanged = [this](bool zDepot) {
    FRows = FSreVar ? FSreVar->AList() : FRows;
    if (zDepot && OnDepotSet) OnDepotSet();
    EnableDepotBox();
    RefreshSum();
    Edited();
  };

  ge.GridData()->SetOnCellFill(
      [this](QObject*, int c, int r, std::string& v, const ISuperObject&) { CellFill(c, r, v); });
  ge.SetSelBtnClick(1, [this](QObject*, int, int r) { return CmmdtBtnClick(r); });
  ge.SetAddDataRow([this](QObject*, int, int) { return AddRow(); });
  ge.SetRemoveGridRow([this](QObject*, int, int r) { return DelRow(r); });
  ge.SetIsCellEdit([this](QObject*, int c, int r) { return IsCellEdit(c, r); });
  ge.SetEditDone([this](QObject*, int c, int r) { return EditDone(c, r); });
  ge.SetHideCnIME(false);
  // the page's hint: "+" adds a line and "-" deletes one, in every column
  ge.SetRowKeysEverywhere(true);
  // typed on 规格型号 or 库存: the commodity's search, or on to the next cell
  FGridE->FGrid()->OnTypedElsewhere = [this](int c, int r, const QString& t) { return TypedCell(c, r, t); };
  AddColumns();
  WatchTyping();

  // a new document starts with as many empty lines as the user's setting asks
  TInvSrE* sre = FDoc.Sre ? FDoc.Sre() : nullptr;
  TInvSR* sr = FDoc.Sr ? FDoc.Sr() : nullptr;
  if (sre && sr && sr->AID().empty()) {
    int want = 1;
    if (UserMain && UserMain->GridDefRow() == 2)
      want = ge.FullGridRowCount();
    else if (UserMain && UserMain->GridDefRow() == 3)
      want = std::max(1, UserMain->GridDefRowNum());  // a damaged number (-1) still gives one line
    while (sre->CountAll() < want) sre->AddNullCmmRow(true);
  }
  FillData();
}

void TPurGrid::AddColumns() {
  TGridEdit& ge = *FGridE;
  const bool isPay = FDoc.Re && FDoc.Re->IsPay();
  for (const TLineCol& c : TInvSrE::GridCols(isPay)) {
    TGridEvent list;
    if (c.Field == col::sre_Unit) list = [this](QObject*, int, int r) { return UnitList(r); };
    ge.AddCol(c.Field, c.Caption, c.Width, c.Align, c.Types, c.Edit, std::move(list));
  }
  TGridStrc* s = ge.GridStrc();
  s->PriColClear();
  s->AddPriCol(col::sre_CmCode, "商品编号", 80, taLeftJustify, {tctPrint}, false);
  s->AddPriCol(col::sre_CmBarCode, "商品条码", 80, taLeftJustify, {tctPrint}, false);
  s->AddPriCol(col::sre_IMEI, "批号/序列号", 80, taLeftJustify, {tctPrint}, false);
  ge.FillGridHeader();
  PublishCols();
}

void TPurGrid::PublishCols() {
  if (FDoc.Re) FDoc.Re->GridCol = FGridE->GetColStrc();
}

int TPurGrid::ColOf(const std::string& zField) const {
  return FGridE ? FGridE->GridStrc()->GetFieldIndex(zField) : -1;
}

ISuperObject TPurGrid::LineOf(int ARow) const { return FGridE->GridData()->GetRowData(ARow); }

// ---- filling

void TPurGrid::FillData() {
  if (!FGridE) return;
  BeginUpdate();
  FSrVar = FDoc.Sr ? FDoc.Sr() : nullptr;
  FSreVar = FDoc.Sre ? FDoc.Sre() : nullptr;
  FRows = FSreVar ? FSreVar->AList() : ISuperObject::Array();
  FGridE->SetDataRow(&FRows);
  FGridE->FillGridData();
  if (FIMEI) FIMEI->UpdeteAllRowState();
  FGridE->SetAddBtnPost();
  FOldCol = FOldRow = -1;
  EndUpdate();
  EnableDepotBox();
}

void TPurGrid::CellFill(int ACol, int ARow, std::string& zCellValue) const {
  const ISuperObject line = LineOf(ARow);
  if (line.IsNil()) return;
  if (!HasCmmdt(line)) {
    if (zCellValue == "0") zCellValue.clear();
    return;
  }
  const std::string f = FGridE->GridStrc()->GetFieldName(ACol);
  if (f == col::sre_Price || f == col::sre_Amount) zCellValue = TInvSrE::MoneyText(f, TJons::DV(line, f.c_str()));
}

void TPurGrid::ShowDepotPost(bool zIsShow) {
  if (!FGridE) return;
  TGridStrc* s = FGridE->GridStrc();
  const bool shown = s->GetFieldIndex(col::sre_InvPos) > 0;
  if (zIsShow == shown) return;
  if (zIsShow)
    s->InsertCol("", s->GetFieldIndex(col::sre_Node), col::sre_InvPos, "货位", 80, taCenter, {tctPrint}, false);
  else
    s->RemoveCol(col::sre_InvPos);
  FGridE->GridData()->FillGridData();
  PublishCols();
}

void TPurGrid::RefreshSum() {
  TInvSrE* sre = FDoc.Sre ? FDoc.Sre() : nullptr;
  const double sum = sre ? sre->Sum() : 0;
  if (FSumBox) FSumBox->SetValue(sum);
  if (OnSumChanged) OnSumChanged(sum);
}

void TPurGrid::EnableDepotBox() {
  if (!FDepotBox) return;
  TInvSR* sr = FDoc.Sr ? FDoc.Sr() : nullptr;
  TInvSrE* sre = FDoc.Sre ? FDoc.Sre() : nullptr;
  // batches and serial numbers belong to a depot: it is frozen once needed
  const bool isNew = sr && sr->AID().empty();
  if (!isNew || (sre && sre->IsIMEI())) FDepotBox->setEnabled(false);
}

void TPurGrid::Edited() {
  if (OnEdited) OnEdited();
}

// ---- hooks of the grid

bool TPurGrid::IsCellEdit(int ACol, int ARow) const {
  const ISuperObject line = LineOf(ARow);
  if (line.IsNil()) return false;
  const int type = FDoc.Re ? FDoc.Re->TypeID() : 0;
  const bool lock = FDoc.IsRefundLock && FDoc.IsRefundLock();
  return TInvSrE::CellEditable(line, FGridE->GridStrc()->GetFieldName(ACol), type, lock);
}

QPoint TPurGrid::TypedCell(int ACol, int ARow, const QString& zText) const {
  hsp::DataGrid* g = FGridE->FGrid();
  const int goods = ColOf(col::sre_CmNM);
  if (goods > 0 && g->MayEdit(goods, ARow) && TInvSrE::TypedSeeksGoods(LineOf(ARow), zText.toStdString()))
    return {goods, ARow};
  return g->NextCellTaking(ACol, ARow, zText);
}

bool TPurGrid::AddRow() {
  TInvSrE* sre = FDoc.Sre ? FDoc.Sre() : nullptr;
  if (!sre) return false;
  sre->AddNullCmmRow(true);
  FRows = sre->AList();
  if (NotUpdating()) Edited();
  return true;
}

bool TPurGrid::DelRow(int ARow) {
  ISuperObject line = LineOf(ARow);
  if (line.IsNil()) return false;
  const bool keep = DelLineMark(line, !TJons::S(line, col::sre_ID).empty());
  // an unsaved line leaves the array with its row (the bundle removes it and
  // adds an empty line when it was the last)
  Edited();
  if (keep) {
    RefreshSum();
  } else {
    QPointer<hsp::DataGrid> g = FGridE->FGrid();
    QMetaObject::invokeMethod(
        g, [this, g] { if (g) RefreshSum(); }, Qt::QueuedConnection);
  }
  return keep;
}

bool TPurGrid::EditDone(int ACol, int ARow) {
  if (IsUpdating()) return false;
  ISuperObject line = LineOf(ARow);
  if (line.IsNil()) return false;
  hsp::DataGrid* g = FGridE->FGrid();
  const std::string text = g->Cells(ACol, ARow).toStdString();
  const std::string f = FGridE->GridStrc()->GetFieldName(ACol);
  FOldCol = ACol;
  FOldRow = ARow;
  if (f.empty()) return false;
  if (f == col::sre_CmNM) {
    // a commodity is taken from the list or the picker, never typed: text
    // left in the cell gives way to the line's own commodity, and text that
    // matched nothing taken is said and handed back to the cell's editor
    FGridE->GridData()->UpdateRowData(ARow);
    const std::string tip = TInvSrE::UntakenGoodsTip(line, text);
    if (!tip.empty()) {
      CloseSelectDataTip();
      TJons::ShowTip(tip);
      // left by a key (Enter, Tab), not by a click on another cell or input
      if (QGuiApplication::mouseButtons() == Qt::NoButton)
        ReopenGoods(ACol, ARow, QString::fromStdString(Trim(text)));
    }
    return false;
  }
  if (!TInvSrE::EditLine(line, f, text)) {
    FGridE->GridData()->UpdateRowData(ARow);
    return false;
  }
  FGridE->GridData()->UpdateRowData(ARow);
  RefreshSum();
  Edited();
  return true;
}

void TPurGrid::ReopenGoods(int ACol, int ARow, const QString& zText) {
  // after the key that committed the cell has moved the caret on; the focus
  // gone elsewhere (a click on another input) is left where the user put it
  QPointer<hsp::DataGrid> g = FGridE->FGrid();
  QMetaObject::invokeMethod(
      g,
      [this, g, ACol, ARow, zText] {
        QWidget* focus = QApplication::focusWidget();
        if (!g || !focus || !(focus == g || g->isAncestorOf(focus))) return;
        if (LineOf(ARow).IsNil() || !g->SetCurrent(ACol, ARow) || !g->EditCell(ACol, ARow)) return;
        if (auto* e = qobject_cast<QLineEdit*>(g->EditorWidget())) {
          e->setText(zText);
          e->setFocus(Qt::OtherFocusReason);
        }
      },
      Qt::QueuedConnection);
}

bool TPurGrid::UnitList(int ARow) {
  const ISuperObject line = LineOf(ARow);
  if (line.IsNil()) return false;
  for (const std::string& u : TInvSrE::UnitChoices(line)) FGridE->AddComboString(u);
  return true;
}

// ---- commodities

namespace {
// Watches the cell editors the grid's viewport gets (polished as they show,
// whether or not their window is active) and hands each once to zFn.
class TEditorWatch : public QObject {
 public:
  TEditorWatch(QWidget* zViewport, std::function<void(QLineEdit*)> zFn) : QObject(zViewport), FFn(std::move(zFn)) {
    zViewport->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ChildPolished)
      if (auto* le = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(e)->child())) FFn(le);
    return false;
  }

 private:
  std::function<void(QLineEdit*)> FFn;
};
}  // namespace

void TPurGrid::WatchTyping() {
  hsp::DataGrid* g = FGridE->FGrid();
  // the in-place editor of the commodity column opens the type-ahead list
  auto watch = [this, g](QLineEdit* e) {
    if (!e || e->property("hsPurGridWatch").toBool() || !g->isAncestorOf(e)) return;
    e->setProperty("hsPurGridWatch", true);
    QObject::connect(e, &QLineEdit::textEdited, g, [this](const QString& t) { TypeAhead(t); });
  };
  new TEditorWatch(g->viewport(), watch);
  QObject::connect(qApp, &QApplication::focusChanged, g,
                   [watch](QWidget*, QWidget* now) { watch(qobject_cast<QLineEdit*>(now)); });
}

void TPurGrid::TypeAhead(const QString& zText) {
  if (IsUpdating() || !FGridE) return;
  hsp::DataGrid* g = FGridE->FGrid();
  const int row = g->Row();
  if (g->Col() != ColOf(col::sre_CmNM) || LineOf(row).IsNil()) {
    CloseSelectDataTip();
    return;
  }
  ShowSelectDataTip(g, FDoc.CmmdtKind, zText.toStdString(), false, [this, row](ISuperObject Items) {
    CmmdtChosen(row, Items);
  });
}

bool TPurGrid::CmmdtBtnClick(int ARow) {
  if (LineOf(ARow).IsNil()) return false;
  ISuperObject chosen;
  if (!ShowSelectCust(chosen, "", "", FDoc.CmmdtKind)) return false;
  CmmdtChosen(ARow, chosen);
  // the line goes on by keys: the grid takes the focus (its editor given up
  // while the picker's window was active left it nowhere) and the next cell
  // of the line opens, as Enter on a commodity taken from the list does
  hsp::DataGrid* g = FGridE->FGrid();
  if (g->Row() == ARow && HasCmmdt(LineOf(ARow))) {
    g->setFocus(Qt::OtherFocusReason);
    if (g->MayEdit(g->Col(), ARow)) g->EditCell(g->Col(), ARow);
  }
  return true;
}

void TPurGrid::CmmdtChosen(int ARow, const ISuperObject& zItem) {
  if (zItem.IsNil()) return;
  const std::string id = TJons::S(zItem, "ID");
  if (id.empty()) return;
  TakeCmmdt(ARow, id);
}

bool TPurGrid::TakeCmmdt(int ARow, const std::string& zCmID) {
  hsp::DataGrid* g = FGridE->FGrid();
  if (g->IsEditing()) g->CancelEdit();
  const bool ok = SetCmmdt(ARow, zCmID);
  Edited();
  if (ok) {
    // a serial line on to its quantity, whose button (F4) takes its serials
    // (its quantity follows them and is not typed: the next editable cell
    // was the unit, and the keys never reached the serials)
    const int num = ColOf(col::sre_Num);
    if (TJons::IV(LineOf(ARow), col::sre_IsIMEI) == imeSN && num > 0 && g->SetCurrent(num, ARow)) return ok;
    // on to the next editable cell after the commodity
    for (int c = ColOf(col::sre_CmNM) + 1; c < g->ColCount(); ++c)
      if (g->MayEdit(c, ARow)) {
        g->SetCurrent(c, ARow);
        break;
      }
  }
  return ok;
}

bool TPurGrid::AddCmmdtLine(const std::string& zCmID) {
  TInvSrE* sre = FDoc.Sre ? FDoc.Sre() : nullptr;
  if (!FGridE || FGridE->ReadOnly() || !sre || zCmID.empty()) return false;
  hsp::DataGrid* g = FGridE->FGrid();
  if (g->IsEditing()) g->CancelEdit();
  if (!(sre->CountAll() > 0 && sre->IsLastRowEmpty())) FGridE->AddGridRow();
  const int row = g->LastDataRow();
  if (HasCmmdt(LineOf(row))) return false;
  return TakeCmmdt(row, zCmID);
}

bool TPurGrid::AddOneToLineOf(const std::string& zCmID) {
  if (!FGridE || FGridE->ReadOnly() || zCmID.empty()) return false;
  hsp::DataGrid* g = FGridE->FGrid();
  for (int row = g->LastDataRow(); row >= g->FirstDataRow(); --row) {
    ISuperObject line = LineOf(row);
    if (line.IsNil() || TJons::S(line, col::sre_CmID) != zCmID || TJons::IV(line, "State") != 1 ||
        TJons::IV(line, col::sre_IsIMEI) == imeSN)
      continue;
    if (g->IsEditing()) g->EndEdit();
    line.SetD(col::sre_Num, TJons::DV(line, col::sre_Num) + 1);
    TInvSrE::PriceTimesNum(line);
    FGridE->GridData()->UpdateRowData(row);
    RefreshSum();
    Edited();
    return true;
  }
  return false;
}

bool TPurGrid::SetCmmdt(int ARow, const std::string& zCmID) {
  ISuperObject line = LineOf(ARow);
  TInvSR* sr = FDoc.Sr ? FDoc.Sr() : nullptr;
  if (line.IsNil() || !sr) return false;
  BeginUpdate();
  line.SetS(col::sre_DepotID, sr->DepotID());
  line.SetS(col::sre_Depot, sr->DepotNM());
  line.SetS(col::sre_DepotToID, sr->DepotToID());
  line.SetS(col::sre_DepotTo, sr->DepotToNM());
  const bool ok = SetCmmdtToSrE(zCmID, sr->DepotID(), sr->CustID(), line, sr->CustPriTp(), false, sr->IsSell());
  if (ok) TInvSrE::PriceTimesNum(line);
  FGridE->GridData()->UpdateRowData(ARow);
  if (FIMEI) FIMEI->SetRowState(ARow);
  EndUpdate();
  EnableDepotBox();
  RefreshSum();
  return ok;
}
