/*
 * Holds the rules for book rows: adding, renaming, state changes, and the texts and actions that
 * fit a row. Reading and saving come from TSettRowsC, set up with cKind. Renaming, locking and
 * enabling write to the row itself, then ToItem rebuilds its display members.
 */
#include "masterdata/uBooksC.h"

#include <string>

#include "core/uColsCompany.h"
#include "core/uInitDataRow.h"

namespace {
const TSettRowsKind cKind{"Books", "EditBooks", col::ab_ID, col::ab_Name, col::ab_IsMain};
}  // namespace

TBooksC::TBooksC() : TSettRowsC(cKind) {}

void TBooksC::ToItem(const ISuperObject& zRow) const {
  TSettRowsC::ToItem(zRow);
  const int64_t day = TJons::IV(zRow, col::ab_PerBeginDay);
  // Day 25 gives "每月25日"; day 0 gives the calendar month text.
  zRow.SetS("ab_PerBeginD", day == 0 ? std::string("自然月") : "每月" + std::to_string(day) + "日");
}

ISuperObject TBooksC::AddRow(const std::string& zName) {
  ISuperObject row;
  // Runs before the name is set because it prepares the row.
  NewRowAccBook(row);
  row.SetS(col::ab_Name, zName);
  return Append(row);
}

void TBooksC::Rename(const ISuperObject& zRow, const std::string& zName) {
  if (!zRow) return;
  zRow.SetS(col::ab_Name, zName);
  ToItem(zRow);
}

void TBooksC::SetState(const ISuperObject& zRow, TBookAction zAction) {
  if (!zRow) return;
  if (zAction == baDelete) {
    // A new row leaves the list here, so ToItem is skipped.
    DelRow(zRow);
    return;
  }
  zRow.SetI("State", zAction == baLock ? 2 : 1);
  ToItem(zRow);
}

std::string TBooksC::RenameRefusal(const ISuperObject& zRow) const {
  return IsMain(zRow) ? "主账套不能修改！" : "";
}

std::string TBooksC::StateRefusal(const ISuperObject& zRow) const {
  return IsMain(zRow) ? "主账套不能删除或锁定！" : "";
}

std::string TBooksC::StateQuestion(const ISuperObject& zRow, TBookAction zAction) {
  const char* verb = zAction == baLock ? "锁定" : zAction == baEnable ? "启用" : "删除";
  return std::string("确定要") + verb + TJons::S(zRow, col::ab_Name) + "账套吗？";
}

TBookAction TBooksC::LockAction(const ISuperObject& zRow) {
  // A row without State counts as 1 and is offered the lock.
  return TJons::IV(zRow, "State", 1) == 2 ? baEnable : baLock;
}

const char* TBooksC::LockCaption(const ISuperObject& zRow) {
  return LockAction(zRow) == baEnable ? "解除锁定账套" : "锁定选择账套";
}
