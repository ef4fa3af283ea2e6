/*
 * Gives a grid one menu, opened from a button column or at a given point. Refresh builds the
 * entries from a list of ids looked up in the catalogue, and FillColBtn then chooses the button
 * column, which Refresh clears. Clicks come through the grid's OnButtonClick to BtnClick, which
 * stores the cell in qPoint, asks qOnShowMenu and opens the menu. A chosen entry ends in
 * ItemClick, which hands on its name with that stored cell.
 */
#include "uGridBtnMenu.h"

#include <QAction>
#include <QMenu>

#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"
#include "ui/uToolBtn.h"

namespace {

// The catalogue's menu-button row of an id; a null reference when none.
ISuperObject MenuBtnRow(const ISuperObject& rows, int64_t id) {
  return TJons::GetJArrRow("mn_ID", std::to_string(id), rows);
}

}  // namespace

QRect TGridRowBtn::Rect() const {
  if (!FMenu || !FMenu->Grid()) return {};
  return FMenu->Grid()->CellRect(FCol, FRow);
}

void TGridRowBtn::Click() const {
  if (FMenu) FMenu->BtnClick(FCol, FRow);
}

TGridBtnMenu::TGridBtnMenu(hsp::DataGrid* zGrid) : qGrid(zGrid) {
  qMenu = new QMenu();
  qMenu->setObjectName(QStringLiteral("GBM_Menu"));
  if (qGrid) {
    // Clicks outside this menu's column go on to the earlier handler. The destructor puts that
    // handler back, so wrappers on one grid must come off in the reverse order.
    FPrevButtonClick = qGrid->OnButtonClick;
    qGrid->OnButtonClick = [this](int c, int r) {
      if (qCol >= 0 && c == qCol && getButton(r)) {
        BtnClick(c, r);
      } else if (FPrevButtonClick) {
        FPrevButtonClick(c, r);
      }
    };
  }
}

TGridBtnMenu::~TGridBtnMenu() {
  ClearColBtn();
  if (qGrid) qGrid->OnButtonClick = FPrevButtonClick;
  delete qMenu;
}

// ---- the menu

QAction* TGridBtnMenu::AddItem(QMenu* zMenu, const ISuperObject& zBtnRow) {
  const QString caption = QString::fromStdString(TJons::S(zBtnRow, "mn_Cpt"));
  QAction* item = nullptr;
  const ISuperObject children = zBtnRow.A("Data");
  // A separator is recognised first, whatever its Data holds. Only entries without children are
  // connected to ItemClick; mn_Name "Copy" reaches the handler as "M_Copy".
  if (caption == QLatin1String("-")) {
    item = zMenu->addSeparator();
  } else if (children.Length() > 0) {
    QMenu* sub = zMenu->addMenu(TDm::Icon(static_cast<int>(TJons::IV(zBtnRow, "mn_ImgIdx"))), caption);
    sub->setObjectName(QStringLiteral("TM_") + QString::fromStdString(TJons::S(zBtnRow, "mn_Name")));
    item = sub->menuAction();
    for (const ISuperObject& child : children) AddItem(sub, child);
  } else {
    item = zMenu->addAction(TDm::Icon(static_cast<int>(TJons::IV(zBtnRow, "mn_ImgIdx"))), caption);
    connect(item, &QAction::triggered, this, [this, item] { ItemClick(item); });
  }
  item->setObjectName(QStringLiteral("M_") + QString::fromStdString(TJons::S(zBtnRow, "mn_Name")));
  item->setData(static_cast<int>(TJons::IV(zBtnRow, "mn_ID")));
  return item;
}

void TGridBtnMenu::Refresh(const ISuperObject& zBtnList) {
  ClearColBtn();
  // A null list has lost the button column by now but keeps the old entries.
  if (TJons::IsNull(zBtnList)) return;
  qMenu->clear();
  for (QObject* o : qMenu->children())
    if (auto* sub = qobject_cast<QMenu*>(o)) sub->deleteLater();
  const ISuperObject rows = RecCatalog ? RecCatalog->MenuBtn() : ISuperObject::Array();
  // audits by hand only in a book that audits by hand: elsewhere every save audits
  const bool isAdu = UserMain && UserMain->B_IsAdu();
  auto offered = [isAdu](const ISuperObject& btnRow) {
    return isAdu || !IsAuditCommand(TJons::S(btnRow, "mn_Name"));
  };
  for (const ISuperObject& node : TJons::Arr(zBtnList)) {
    // Two levels are built: {ID 5, PID 0} becomes a top entry, and {ID 7, PID 5} in its Data goes
    // beneath it. A top entry that is not offered takes its children with it.
    if (TJons::IV(node, "PID") != 0) continue;
    const int64_t id = TJons::IV(node, "ID");
    const ISuperObject parentRow = MenuBtnRow(rows, id);
    if (parentRow.IsNil() || !offered(parentRow)) continue;
    // Cloned because setting Data below would otherwise change the catalogue's row.
    ISuperObject parent = parentRow.Clone();
    ISuperObject kids = ISuperObject::Array();
    for (const ISuperObject& child : TJons::Arr(node.A("Data"))) {
      if (TJons::IV(child, "PID") != id) continue;
      const ISuperObject childRow = MenuBtnRow(rows, TJons::IV(child, "ID"));
      if (!childRow.IsNil() && offered(childRow)) kids.Add(childRow.Clone());
    }
    // Set even when no child is left; the parent then becomes a plain entry that can be clicked.
    parent.SetO("Data", kids);
    AddItem(qMenu, parent);
  }
}

// Matches the current caption on the top level only, so after SetMICaption an entry is found under
// its new text.
QAction* TGridBtnMenu::TopItem(const std::string& aCpt) const {
  const QString caption = QString::fromStdString(aCpt);
  for (QAction* a : qMenu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

void TGridBtnMenu::MISEnabled(const TIntArr& BtnID, bool isEnabled) {
  // Shows or hides top-level entries by mn_ID, despite the method's name; the grey state is left
  // to SetMIEnabled.
  for (QAction* a : qMenu->actions())
    if (ArrHasInt(BtnID, a->data().toInt())) a->setVisible(isEnabled);
}

void TGridBtnMenu::SetMICaption(const std::string& aCpt, const std::string& Value) {
  QAction* a = TopItem(aCpt);
  // Relies on TCon::Err not returning, as the entry is used next; the getters answer empty or
  // false instead.
  if (!a) TCon::Err(kNoItemText);
  a->setText(QString::fromStdString(Value));
}

void TGridBtnMenu::SetMIEnabled(const std::string& aCpt, bool Value) {
  QAction* a = TopItem(aCpt);
  if (!a) TCon::Err(kNoItemText);
  a->setEnabled(Value);
}

std::string TGridBtnMenu::GetMICaption(const std::string& aCpt) const {
  QAction* a = TopItem(aCpt);
  return a ? a->text().toStdString() : std::string();
}

bool TGridBtnMenu::GetMIEnabled(const std::string& aCpt) const {
  QAction* a = TopItem(aCpt);
  return a && a->isEnabled();
}

void TGridBtnMenu::ItemClick(QAction* zItem) {
  if (qOnBtnClick) qOnBtnClick(zItem, zItem->objectName().toStdString(), qPoint.x(), qPoint.y());
}

// ---- the row buttons

void TGridBtnMenu::FillColBtn(int zCol) {
  if (!qGrid) return;
  // Comes before qCol is set, because it resets qCol and returns the former column to text.
  ClearColBtn();
  qCol = zCol;
  qGrid->SetColumnKind(zCol, hsp::GridColumnKind::Button);
  qGrid->SetColumnButton(zCol, QString(), qImageIndex);
}

void TGridBtnMenu::ClearColBtn() {
  if (qCol < 0) return;
  // The grid may have fewer columns now than when the button was set.
  if (qGrid && qCol < qGrid->ColCount()) qGrid->SetColumnKind(qCol, hsp::GridColumnKind::Text);
  qCol = -1;
}

TGridRowBtn TGridBtnMenu::getButton(int ARow) const {
  if (qCol < 0 || !qGrid || ARow < qGrid->FirstDataRow() || ARow > qGrid->LastDataRow()) return {};
  return TGridRowBtn(const_cast<TGridBtnMenu*>(this), qCol, ARow);
}

int TGridBtnMenu::BtnCount() const { return qCol < 0 || !qGrid ? 0 : qGrid->DataRowCount(); }

// The row becomes the current row and the only one selected.
void TGridBtnMenu::MakeCurrent(int ACol, int ARow) {
  qGrid->SetCurrent(ACol, ARow);
  qGrid->SelectRow(ARow);
}

void TGridBtnMenu::Popup(const QPoint& zGlobal, bool zByKey) {
  if (zByKey)
    TCon::PopupByKey(qMenu, zGlobal);
  else
    qMenu->popup(zGlobal);
}

void TGridBtnMenu::BtnClick(int ACol, int ARow) {
  if (!qGrid) return;
  // Done before qOnShowMenu is asked, so a refusal leaves no row selected.
  qGrid->ClearRowSelection();
  qPoint = QPoint(ACol, ARow);
  if (qOnShowMenu && !qOnShowMenu(this, ACol, ARow)) return;
  MakeCurrent(ACol, ARow);
  const QRect cell = qGrid->CellRect(ACol, ARow);
  QWidget* base = qGrid->parentWidget() ? qGrid->parentWidget() : qGrid.data();
  Popup(base->mapToGlobal(cell.bottomLeft()));
}

void TGridBtnMenu::ShowMenu(int X, int Y, int ARow, int ACol, bool zByKey) {
  // Row comes before column in this signature, the other way round from BtnClick. The menu needs a
  // button column and a data row, but ACol may be another column.
  qPoint = QPoint(ACol, ARow);
  if (!getButton(ARow)) return;
  if (qOnShowMenu && !qOnShowMenu(this, ACol, ARow)) return;
  MakeCurrent(ACol, ARow);
  Popup(QPoint(X, Y), zByKey);
}
