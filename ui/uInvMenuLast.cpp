/*
 * Keeps a list of documents ordered newest first and lets five buttons walk through it.
 * ReadInvList or UpdateData fills the list, SetCurrInv marks the document shown, and GoToBtnState
 * then enables or disables the moving buttons; the filling and marking calls do not run it, so the
 * owner has to do so after them. A click finds the marked row, works out the neighbour's index and
 * hands that row's ID to the switch callback; the mark stays where it is until SetCurrInv is
 * called again.
 */
#include "ui/uInvMenuLast.h"

#include <algorithm>
#include <mutex>

#include "core/uDataPostEx.h"
#include "core/uHook.h"

namespace {

THook<void(TInvNavBtn* pOwner, const ISuperObject& pList, std::function<void(const ISuperObject&)> pOnSelect)>
    gSelectInv;

}  // namespace

void TInvMenuLast::SetSelectInvFn(TSelectInvFn fn) { gSelectInv.Set(std::move(fn)); }

TInvMenuLast::TInvMenuLast(const std::string& zCName, const std::string& zFName, int zTypeID)
    : FInvList(ISuperObject::Array()), FCName(zCName), FFName(zFName), FTypeID(zTypeID) {}

TInvMenuLast::~TInvMenuLast() {
  // The buttons outlive this object on the page: leave them without events.
  for (TInvNavBtn* b : {FIFri, FIPrv, FIList, FINext, FILast}) {
    if (!b) continue;
    // The handlers bound in SetBtn capture this, so a click after destruction would run on a dead
    // object.
    b->SetOnClick({});
    b->SetGrayColoring(false);
  }
}

void TInvMenuLast::ReadInvList() {
  FInvList.Clear();
  ISuperObject req = ISuperObject::Object();
  req.SetI("TypeID", FTypeID);
  UpdateData(DataPostEx.Exe(FCName, FFName, req, false, false));
}

void TInvMenuLast::UpdateData(const ISuperObject& zNewData) {
  FInvList.Clear();
  if (!zNewData.IsArray()) return;
  for (const ISuperObject& row : zNewData) FInvList.Add(row);
}

void TInvMenuLast::SetCurrInv(const std::string& zID) {
  // An empty zID clears the mark on the whole list; without that test a row lacking an "ID" would
  // match it and become current.
  for (const ISuperObject& row : FInvList)
    if (row.IsObject()) row.SetB("Sel", !zID.empty() && TJons::S(row, "ID") == zID);
}

int TInvMenuLast::GetCurrInvIdx() const {
  for (int i = 0; i < Count(); ++i)
    if (TJons::BV(FInvList.At(i), "Sel")) return i;
  return -1;
}

// The data layers deliver the list newest first (by last change, descending),
// as the popup shows it. Moving goes by time: first is the oldest document,
// previous the next older, next the next newer and last the newest; older
// documents lie at higher indexes.
bool TInvMenuLast::FristInv() const {
  // Of 5 rows, index 4 is the oldest and answers false, index 3 true. With no row marked, -1 fails
  // here and in LastInv, so the four moving buttons are disabled.
  int i = GetCurrInvIdx();
  return i >= 0 && i < Count() - 1;
}

bool TInvMenuLast::LastInv() const { return GetCurrInvIdx() > 0; }

std::string TInvMenuLast::IDAt(int zIdx) const {
  if (zIdx < 0 || zIdx >= Count()) return {};
  return TJons::S(FInvList.At(zIdx), "ID");
}

std::string TInvMenuLast::ToFristInv() const { return IDAt(Count() - 1); }

std::string TInvMenuLast::ToLastInv() const { return IDAt(0); }

// Index 3 gives 2, index 0 stays at 0, and -1 (no row marked) is raised from -2 to 0.
std::string TInvMenuLast::ToNextInv() const { return IDAt(std::max(GetCurrInvIdx() - 1, 0)); }

std::string TInvMenuLast::ToPrvInv() const {
  int i = GetCurrInvIdx();
  // Of 5 rows, index 3 gives 4 and index 4 stays at 4, so the step cannot leave the list.
  return IDAt(i < 0 ? 0 : std::min(i + 1, Count() - 1));
}

void TInvMenuLast::SetBtn(TInvNavBtn* FBtn, TInvNavBtn* PBtn, TInvNavBtn* MBtn, TInvNavBtn* NBtn,
                          TInvNavBtn* LBtn, TStrNotify SwitchFun, TNullNotify ToListFun) {
  FIFri = FBtn;
  FIPrv = PBtn;
  FIList = MBtn;
  FINext = NBtn;
  FILast = LBtn;
  FSwitchFun = std::move(SwitchFun);
  FToListFun = std::move(ToListFun);
  int tag = 0;
  for (TInvNavBtn* b : {FIFri, FIPrv, FINext, FILast}) {
    // Counted before the null test, so a missing button does not shift the tags of the ones after
    // it, which SwitchInvClick relies on.
    ++tag;
    if (!b) continue;
    b->SetTag(tag);
    b->SetOnClick([this, b] { SwitchInvClick(b->Tag()); });
  }
  if (FIList) FIList->SetOnClick([this] { ListClick(); });
  for (TInvNavBtn* b : {FIFri, FIPrv, FIList, FINext, FILast})
    if (b) b->SetGrayColoring(true);
}

void TInvMenuLast::GoToBtnState() {
  bool before = FristInv(), after = LastInv();
  if (FIFri) FIFri->SetEnabled(before);
  if (FIPrv) FIPrv->SetEnabled(before);
  if (FINext) FINext->SetEnabled(after);
  if (FILast) FILast->SetEnabled(after);
}

void TInvMenuLast::SwitchInvClick(int zTag) {
  if (!FSwitchFun) return;
  std::string id;
  switch (zTag) {
    case 1: id = ToFristInv(); break;
    case 2: id = ToPrvInv(); break;
    case 3: id = ToNextInv(); break;
    case 4: id = ToLastInv(); break;
    default: return;
  }
  // an empty list has no document to switch to
  if (!id.empty()) FSwitchFun(id);
}

void TInvMenuLast::ChooseRow(const ISuperObject& zRow) {
  // Tested before the ID, as the row that leads to the full list names no document.
  if (TJons::S(zRow, "Goto") == "Goto") {
    if (FToListFun) FToListFun();
    return;
  }
  std::string id = TJons::S(zRow, "ID");
  if (!id.empty() && FSwitchFun) FSwitchFun(id);
}

void TInvMenuLast::ListClick() {
  gSelectInv.Run(FIList, FInvList, [this](const ISuperObject& row) { ChooseRow(row); });
}
