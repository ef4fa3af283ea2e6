/*
 * Places input controls on a panel in a grid of equal columns and fixed-height rows. Controls come
 * in two ways: descriptions are queued by AddCtrl and built later by CreatCtrls, while finished
 * widgets are wrapped at once. Both end up in FIBList, whose order gives the index used by the
 * accessors. Layout does the placing and runs again on each resize of the panel, through an event
 * filter. CreatCtrls does not empty the queue, so it should run once, after the descriptions are
 * in.
 */
#include "ui/uPanel.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <map>

#include "platform/CaptionedControls.h"
#include "ui/uColFit.h"
#include "ui/uControlFun.h"
#include "ui/uPnlOrder.h"

namespace {

// Room between two cells.
constexpr int kCellGap = 10;
// Left margin of a control inside its cell.
constexpr int kCellIndent = 5;
// The text whose width is the caption area of a cell.
constexpr const char* kCaptionSample = "题文字宽度";

// The least width of a box that gives way: its text cut, its frame and a
// few characters left.
constexpr int kLeastBox = 60;

}  // namespace

// At least one column is kept because PanelResize divides by the count. The caption width is
// measured before that call, since Layout already uses it.
TUPanel::TUPanel(QWidget* zPanel, int zColCount, int zRowHight)
    : FColCount(std::max(zColCount, 1)), FRowHight(zRowHight), FPanel(zPanel), FCtrlsArr(ISuperObject::Array()) {
  if (FPanel) {
    FPanel->installEventFilter(this);
    FCptW = TCon::GetTextWidth(FPanel, kCaptionSample);
  }
  PanelResize();
}

TUPanel::~TUPanel() {
  // The filter comes off first, so a resize during teardown cannot start Layout on a list that is
  // being cleared.
  if (FPanel) FPanel->removeEventFilter(this);
  FIBList.clear();
}

bool TUPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FPanel && event->type() == QEvent::Resize) PanelResize();
  // The event is only observed; the base class lets it go on to the panel.
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// controls

void TUPanel::AddCtrl(const std::string& zName, TCtrlType zCtrlType, const std::string& zCaption,
                      const std::string& zFld, const std::string& zList, int zRow, int zRowSpan, int zCol,
                      int zColSpan, const std::string& TextHint, bool isCheckNull, TCtrlLType ConType,
                      TDcItem DataType) {
  // Only the description is stored. Until CreatCtrls runs there is no control to find by field or
  // index, and GetPnlHeight does not count its row.
  ISuperObject desc = ISuperObject::Object();
  desc.SetS("Name", zName);
  desc.SetI("Type", zCtrlType);
  desc.SetS("Cpt", zCaption);
  desc.SetS("Fld", zFld);
  desc.SetS("list", zList);
  desc.SetI("Row", zRow);
  desc.SetI("RowS", zRowSpan);
  desc.SetI("Col", zCol);
  desc.SetI("ColS", zColSpan);
  desc.SetB("Check", isCheckNull);
  desc.SetS("TH", TextHint);
  desc.SetI("CLTp", ConType);
  desc.SetI("DataType", DataType);
  FCtrlsArr.Add(desc);
}

// No layout happens here: the widget is placed by the next CreatCtrls, SetWhole or panel resize.
// The returned pointer belongs to FIBList and stays valid as the list grows, since the list holds
// owning pointers.
TICBase* TUPanel::Wrap(QWidget* aCon, const std::string& zFld, int zRow, int zRowSpan, int zCol, int zColSpan,
                       bool isCheckNull, TCtrlLType ConType, TDcItem DataType) {
  if (!aCon) return nullptr;
  auto other = std::make_unique<TICOther>(FPanel, aCon);
  other->SetLType(ConType);
  other->SetFld(zFld);
  other->SetText("");
  other->SetRow(zRow);
  other->SetRowSpan(zRowSpan);
  other->SetCol(zCol);
  other->SetColSpan(zColSpan);
  other->SetCheck(isCheckNull);
  other->SetCptW(FCptW);
  other->SetDataType(DataType);
  FRowCount = std::max(FRowCount, zRow);
  FIBList.push_back(std::move(other));
  return FIBList.back().get();
}

TICBase* TUPanel::AddCtrl(QWidget* aCon, const std::string& zFld, int zRow, int zRowSpan, int zCol, int zColSpan,
                          bool isCheckNull, TCtrlLType ConType, TDcItem DataType) {
  return Wrap(aCon, zFld, zRow, zRowSpan, zCol, zColSpan, isCheckNull, ConType, DataType);
}

TICBase* TUPanel::AddCtrl(QWidget* aCon, int zRow, int zRowSpan, int zCol, int zColSpan, bool isCheckNull,
                          TCtrlLType ConType, TDcItem DataType) {
  // The name is read before Wrap can test for null, hence the check here.
  return Wrap(aCon, aCon ? aCon->objectName().toStdString() : "", zRow, zRowSpan, zCol, zColSpan, isCheckNull,
              ConType, DataType);
}

std::unique_ptr<TICBase> TUPanel::Make(const ISuperObject& zDesc) {
  const auto type = static_cast<TCtrlType>(TJons::IV(zDesc, "Type"));
  std::unique_ptr<TICBase> c;
  switch (type) {
    case ctrEdit:
    case ctrEditTel: c = std::make_unique<TICEdit>(FPanel); break;
    case ctrComBox: c = std::make_unique<TICComboBox>(FPanel); break;
    case ctrLine: c = std::make_unique<TICLine>(FPanel); break;
    default: return nullptr;  // a date box and the other kinds are made by the screen itself
  }
  c->SetCheck(TJons::BV(zDesc, "Check"));
  c->SetCType(type);
  c->SetLType(static_cast<TCtrlLType>(TJons::IV(zDesc, "CLTp")));
  c->SetName(TJons::S(zDesc, "Name"));
  c->SetCpt(TJons::S(zDesc, "Cpt"));
  c->SetFld(TJons::S(zDesc, "Fld"));
  c->SetText("");
  c->SetRow(static_cast<int>(TJons::IV(zDesc, "Row")));
  // A missing span counts as 1. A column span of 0 would give a cell width of 0 - 10, which Layout
  // passes over.
  c->SetRowSpan(static_cast<int>(TJons::IV(zDesc, "RowS", 1)));
  c->SetCol(static_cast<int>(TJons::IV(zDesc, "Col")));
  c->SetColSpan(static_cast<int>(TJons::IV(zDesc, "ColS", 1)));
  c->SetList(TJons::S(zDesc, "list"));
  c->SetTextHint(TJons::S(zDesc, "TH"));
  c->SetCptW(FCptW);
  c->SetDataType(static_cast<TDcItem>(TJons::IV(zDesc, "DataType")));
  return c;
}

void TUPanel::CreatCtrls() {
  for (const ISuperObject& desc : FCtrlsArr) {
    // Skipped descriptions take no place in FIBList, so a control's index can be lower than the
    // position of its AddCtrl call.
    if (!PnlMakesCtrl(static_cast<TCtrlType>(TJons::IV(desc, "Type")))) continue;
    std::unique_ptr<TICBase> c = Make(desc);
    if (!c) continue;
    FRowCount = std::max(FRowCount, c->Row());
    FIBList.push_back(std::move(c));
  }
  Layout();
}

// ---------------------------------------------------------------------------
// layout

void TUPanel::PanelResize() {
  if (!FPanel) return;
  const QMargins pad = FPanel->contentsMargins();
  // Whole pixels only: 980 usable pixels in 3 columns give 326 each, and 2 stay free at the right.
  FColWidth = (FPanel->width() - pad.left() - pad.right()) / FColCount;
  Layout();
}

void TUPanel::SetWhole(QWidget* zCtrl) {
  if (zCtrl) FWhole.emplace_back(zCtrl);
  Layout();
}

// The least width a cell may shrink to. A plain box without caption in a 200 pixel column can go
// down to 60 + 10 = 70, but in a 50 pixel column it asks for 50, its share. A button 80 wide needs
// 80 + 5 + 10 = 95. A box from SetWhole may ask for more than its share, which is what makes its
// neighbours give way.
int TUPanel::CellLeast(const TICBase& zCtrl) const {
  QWidget* w = zCtrl.Ctrl();
  const int share = FColWidth * zCtrl.ColSpan();
  if (zCtrl.LType() == tctlBtn) return w->width() + kCellIndent + kCellGap;
  const int caption = zCtrl.LType() == tctlNode ? zCtrl.CaptionRoom() : 0;
  const bool whole = std::find(FWhole.begin(), FWhole.end(), w) != FWhole.end();
  if (whole) return caption + TCon::WholeBoxWidth(w, TCon::wholeSteady) + kCellGap;
  return std::min(share, caption + kLeastBox + kCellGap);
}

// Starts from the plain grid and changes only rows that hold a SetWhole control, so other rows
// keep their columns aligned.
std::vector<TUPanel::TCellFit> TUPanel::FitCells() const {
  std::vector<TCellFit> out(FIBList.size());
  for (size_t i = 0; i < FIBList.size(); ++i)
    out[i] = {FIBList[i]->Col() * FColWidth, FColWidth * FIBList[i]->ColSpan()};
  if (FWhole.empty() || FColWidth <= 0) return out;
  // the cells of each one-line row in column order, the columns no control
  // takes as fillers that give all they have
  std::map<int, std::vector<size_t>> rows;
  for (size_t i = 0; i < FIBList.size(); ++i) {
    const TICBase& c = *FIBList[i];
    // isHidden() is true for a control hidden itself, not for one merely waiting for its panel to
    // show, so the fit also works beforehand. The columns of a hidden control become filler.
    if (!c.Ctrl() || c.RowSpan() > 1 || c.Ctrl()->isHidden()) continue;
    if (c.LType() != tctlNode && c.LType() != tctlNotCaption && c.LType() != tctlBtn) continue;
    rows[c.Row()].push_back(i);
  }
  for (auto& [row, idx] : rows) {
    const bool holdsWhole = std::any_of(idx.begin(), idx.end(), [this](size_t i) {
      return std::find(FWhole.begin(), FWhole.end(), FIBList[i]->Ctrl()) != FWhole.end();
    });
    if (!holdsWhole) continue;
    std::sort(idx.begin(), idx.end(), [this](size_t a, size_t b) { return FIBList[a]->Col() < FIBList[b]->Col(); });
    std::vector<TColFitItem> cells;
    std::vector<int> cellOf(idx.size(), -1);
    int col = 0;
    bool overlap = false;
    for (size_t k = 0; k < idx.size(); ++k) {
      const TICBase& c = *FIBList[idx[k]];
      // A control at column 0 spanning 2 sets col to 2; another at column 1 then overlaps it, and
      // the row keeps its grid places.
      if (c.Col() < col) overlap = true;
      if (c.Col() > col) cells.push_back({(c.Col() - col) * FColWidth, 0});
      // Fillers shift the numbering: controls at columns 0 and 2 become cells 0 and 2, with the
      // filler as cell 1. cellOf leads back from control to cell.
      cellOf[k] = static_cast<int>(cells.size());
      cells.push_back({FColWidth * c.ColSpan(), CellLeast(c)});
      col = c.Col() + c.ColSpan();
    }
    if (overlap) continue;
    // A row reaching past the last column gets room for its own columns: 5 used of 4 means 5
    // column widths.
    const std::vector<int> widths = FitRowCells(cells, FColWidth * std::max(FColCount, col));
    std::vector<int> lefts(widths.size(), 0);
    for (size_t j = 1; j < widths.size(); ++j) lefts[j] = lefts[j - 1] + widths[j - 1];
    for (size_t k = 0; k < idx.size(); ++k) out[idx[k]] = {lefts[cellOf[k]], widths[cellOf[k]]};
  }
  return out;
}

void TUPanel::Layout() {
  if (!FPanel) return;
  const QMargins pad = FPanel->contentsMargins();
  const std::vector<TCellFit> cells = FitCells();
  for (size_t i = 0; i < FIBList.size(); ++i) {
    const auto& c = FIBList[i];
    if (!c->Ctrl()) continue;
    // A value of -1 means the layout type sets no width, and the control keeps its left edge and
    // width; only top and height are set.
    int cell = -1;
    switch (c->LType()) {
      case tctlCaption: cell = FCptW; break;
      case tctlBtn: cell = c->Ctrl()->width(); break;
      case tctlNode:
      // Together with the indent of 5 this centres the control: in a cell of 200 it runs from 5 to
      // 195.
      case tctlNotCaption: cell = cells[i].Width - kCellGap; break;
      default: break;
    }
    if (cell >= 0) {
      c->SetWidth(cell);
      c->SetLeft(cells[i].Left + pad.left() + kCellIndent);
    }
    const int h = c->IsLine() ? c->Height() : kCtrlHeight;
    c->SetTop(c->Row() * FRowHight + pad.top() + (FRowHight - h) / 2);
    // A spanning control ends level with the bottom of an ordinary control in its last row.
    if (c->RowSpan() > 1)
      c->SetHeight((c->RowSpan() - 1) * FRowHight + kCtrlHeight);
    else if (!c->IsLine())
      c->SetHeight(kCtrlHeight);
  }
}

int TUPanel::GetPnlHeight() const {
  const QMargins pad = FPanel ? FPanel->contentsMargins() : QMargins();
  // Rows count from 0 and FRowCount is the highest one used, hence the + 1: rows 0 to 2 at 30
  // pixels give 90 plus margins.
  return FRowHight * (FRowCount + 1) + pad.top() + pad.bottom();
}

// ---------------------------------------------------------------------------
// access by field and position

TICBase* TUPanel::GetInputBox(const std::string& zFld) const {
  for (const auto& c : FIBList)
    if (c->Fld() == zFld) return c.get();
  return nullptr;
}

// The index accessors below rely on this range check: outside it, reads give an empty string and
// writes do nothing.
TICBase* TUPanel::GetItem(int Idx) const {
  return Idx >= 0 && Idx < Count() ? FIBList[static_cast<size_t>(Idx)].get() : nullptr;
}

std::string TUPanel::GetFld(int Idx) const {
  TICBase* c = GetItem(Idx);
  return c ? c->Fld() : "";
}

std::string TUPanel::GetValue(int Idx) const {
  TICBase* c = GetItem(Idx);
  return c ? c->GetText() : "";
}

void TUPanel::SetValue(int Idx, const std::string& Value) {
  if (TICBase* c = GetItem(Idx)) c->SetText(Value);
}

std::string TUPanel::GetID(int Idx) const {
  TICBase* c = GetItem(Idx);
  return c ? c->GetID() : "";
}

void TUPanel::SetID(int Idx, const std::string& Value) {
  if (TICBase* c = GetItem(Idx)) c->SetID(Value);
}

std::string TUPanel::GetTextOrID(int Idx) const {
  TICBase* c = GetItem(Idx);
  if (!c) return "";
  return c->CType() == ctrComBox ? c->GetID() : c->GetText();
}

void TUPanel::SetTextOrID(int Idx, const std::string& Value) {
  TICBase* c = GetItem(Idx);
  if (!c) return;
  if (c->CType() == ctrComBox)
    c->SetID(Value);
  else
    c->SetText(Value);
}

// True means the field is empty and the user has been told, so a caller should stop on true. A
// filled field also loses any earlier error mark.
bool TUPanel::CheckNull(const std::string& Fld) {
  TICBase* c = GetInputBox(Fld);
  if (!c) TCon::Err("错误");
  if (!c->GetText().empty()) {
    TCon::ClearEditErr(c->Ctrl());
    return false;
  }
  const std::string mess = "请输入 " + c->GetCpt() + " 内容!";
  TJons::ShowTip(mess);
  TCon::SetEditErr(c->Ctrl(), mess, false);
  return true;
}

// Goes by the order of adding, not by row and column. When nothing qualifies, the focus stays
// where it was.
void TUPanel::SetFocus() {
  for (const auto& c : FIBList) {
    QWidget* w = c->Ctrl();
    if (!w || c->IsLine() || qobject_cast<QLabel*>(w) || !TCon::IsEnabled(w)) continue;
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
}

void TUPanel::UpdateAllList() {
  for (const auto& c : FIBList) c->UpdateList();
}
