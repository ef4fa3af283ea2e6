/*
 * Reads and sets the choice in combo boxes by item id or text, steps through list views, opens and
 * closes pop-up boxes and finds rows in a data grid. No state is kept between calls: the functions
 * work on the widget they are given and answer a null one with a fallback value or do nothing.
 * Setting a choice by id runs through SelectById, and the "S0" and "S1" texts of SetBoxText end
 * there too.
 */
#include "uControlUtils.h"

#include <QComboBox>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

int GetNodeID(QTreeWidgetItem* pNode) { return pNode ? pNode->data(0, hsp::kItemIdRole).toInt() : 0; }

// An item whose id is -1 reads the same as no selection here; GetBoxExIDStr tells them apart, "-1"
// against an empty string.
int GetBoxExID(QComboBox* pBox) {
  if (!pBox || pBox->currentIndex() < 0) return -1;
  int id = 0;
  return hsp::ItemIdOf(pBox, pBox->currentIndex(), id) ? id : 0;
}

std::string GetBoxExIDStr(QComboBox* pBox) {
  int id = 0;
  if (!pBox || pBox->currentIndex() < 0 || !hsp::ItemIdOf(pBox, pBox->currentIndex(), id)) return "";
  return std::to_string(id);
}

int GetBoxID(QComboBox* pBox) {
  int id = 0;
  if (!pBox || pBox->currentIndex() < 0 || !hsp::ItemIdOf(pBox, pBox->currentIndex(), id)) return 0;
  return id;
}

std::string GetBoxText(QComboBox* pBox) {
  if (!pBox || pBox->currentIndex() < 0) return "";
  QString t = pBox->itemText(pBox->currentIndex());
  return t == QStringLiteral("<不选>") ? "" : t.toStdString();
}

namespace {

// Selects the first item whose id passes the test; no selection when none does.
void SelectById(QComboBox* pBox, const std::function<bool(int)>& pMatch) {
  if (!pBox) return;
  for (int i = 0; i < pBox->count(); ++i) {
    int id = 0;
    // The test is asked only for items that carry an id, so looking for 0 cannot land on an item
    // without one.
    if (hsp::ItemIdOf(pBox, i, id) && pMatch(id)) {
      pBox->setCurrentIndex(i);
      return;
    }
  }
  pBox->setCurrentIndex(-1);
}

}  // namespace

void SetBoxID(QComboBox* pBox, int pID) {
  SelectById(pBox, [pID](int id) { return id == pID; });
}

void SetBoxIDStr(QComboBox* pBox, const std::string& pID) {
  // The ids are compared as decimal text and pID is not parsed: "5" finds the id 5, while "05" or
  // an empty string matches nothing and clears the selection.
  SelectById(pBox, [&pID](int id) { return std::to_string(id) == pID; });
}

void SetBoxText(QComboBox* pBox, const std::string& pText) {
  if (!pBox) return;
  if (pText == "S0" || pText == "S1") {
    SetBoxID(pBox, pText == "S0" ? -2 : -1);
    return;
  }
  if (pText.empty()) pBox->setCurrentIndex(-1);
  pBox->setCurrentIndex(pBox->findText(Q(pText), Qt::MatchExactly));
}

void DelBoxItem(QComboBox* pBox, const std::string& pText) {
  if (!pBox) return;
  QString t = Q(pText);
  for (int i = 0; i < pBox->count(); ++i)
    if (pBox->itemText(i).compare(t, Qt::CaseInsensitive) == 0) {
      // Only the first match goes; returning at once also keeps the loop from running on with
      // shifted indexes.
      pBox->removeItem(i);
      return;
    }
}

namespace {

// Without a current item a forward step starts at the first top-level item and a backward step
// does nothing. At either end the selection stays, with no wrap-around.
void StepList(QTreeWidget* pList, int step) {
  if (!pList) return;
  QTreeWidgetItem* cur = pList->currentItem();
  QTreeWidgetItem* next = nullptr;
  if (!cur)
    next = step > 0 ? pList->topLevelItem(0) : nullptr;
  else
    next = step > 0 ? pList->itemBelow(cur) : pList->itemAbove(cur);
  if (!next) return;
  pList->setCurrentItem(next);
  pList->scrollToItem(next);
}

}  // namespace

void ListViewNext(QTreeWidget* pList) { StepList(pList, 1); }

void ListViewPrior(QTreeWidget* pList) { StepList(pList, -1); }

void ShowPopupCtrl(QWidget* pPopupBox) {
  if (auto* b = qobject_cast<hsp::CapPopupBox*>(pPopupBox)) b->ShowPopup();
}

void ClosePopupCtrl(QWidget* pPopupBox) {
  if (auto* b = qobject_cast<hsp::CapPopupBox*>(pPopupBox)) b->ClosePopup();
}

int GridFixRowCount(hsp::DataGrid* pGrid) {
  if (!pGrid) return 0;
  return pGrid->FixedRows() + (pGrid->FooterVisible() ? 1 : 0);
}

int GridFreeRow(hsp::DataGrid* pGrid, int pCol) {
  if (!pGrid) return -1;
  const int first = pGrid->FirstDataRow();
  int last = pGrid->LastDataRow();
  if (last < first) {
    pGrid->SetRowCount(pGrid->RowCount() + 1);
    return pGrid->FirstDataRow();
  }
  // Searches upwards, so gaps above the last filled cell are not reused: with data rows 1 to 5 and
  // cells 1 and 3 filled, the answer is 4.
  int filled = last;
  while (filled >= first && pGrid->Cells(pCol, filled).isEmpty()) --filled;
  if (filled < first) return first;
  if (filled < last) return filled + 1;
  return pGrid->AddRow();
}

int GridFindRow(hsp::DataGrid* pGrid, const std::string& pText, int pCol, int pFirstRow, int pLastRow) {
  if (!pGrid) return -1;
  const int lastRow = pGrid->RowCount() - 1;
  const int to = pLastRow == 0 ? lastRow : std::min(pLastRow, lastRow);
  // A start past the end is pulled back to the last row: 12 in a grid of 10 rows searches row 9.
  // In a grid without rows the end is -1, so the loop does not run.
  const int from = std::max(0, std::min(pFirstRow, lastRow));
  const QString text = Q(pText);
  for (int r = from; r <= to; ++r)
    if (pGrid->Cells(pCol, r) == text) return r;
  return -1;
}
