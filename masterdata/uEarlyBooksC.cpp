/*
 * Turns stored account-book fields into the state a settings page shows and back into the part
 * that is posted, and does a smaller version of the same for a branch's opening period. ReadData
 * fills FData, View derives the page state from it, the view's setters keep dependent fields
 * consistent during editing, and ReturnSaveData builds the part that SaveData posts and then keeps
 * as the new FData. Both classes read the logon context through UserMain, which may be null, and
 * both encode a period as year * 100 + month.
 */
#include "masterdata/uEarlyBooksC.h"

#include "core/uColsCompany.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "shell/uUserMain.h"

namespace {

// The 100LL makes the sum 64-bit; a date in March 2024 gives 202403.
int64_t TodayPeriod() {
  int y, m, d;
  DecodeDate(Today(), y, m, d);
  return y * 100LL + m;
}

}  // namespace

// Clearing the tick leaves CostIndex alone, so the list opens on entry 0 after a tick was removed.
void TEarlyBooksView::SetDefCost(bool zOn) {
  DefCost = zOn;
  if (zOn) CostIndex = 0;
}

void TEarlyBooksView::SetIvc(bool zOn) {
  Ivc = zOn;
  if (zOn) Tax = 0;
}

// Only a day below 2 is raised, so passing false to a view that already holds day 15 keeps 15.
void TEarlyBooksView::SetNaturalMonth(bool zOn) {
  NaturalMonth = zOn;
  if (zOn)
    Day = 0;
  else if (Day < 2)
    Day = 2;
}

// ---------------------------------------------------------------------------

bool TEarlyBooksC::IsOpened() const { return UserMain && UserMain->A_IsBegin(); }

TEarlyBooksInputs TEarlyBooksC::Inputs(const TEarlyBooksView& zView, bool zOpened) {
  TEarlyBooksInputs in;
  in.Period = !zOpened;
  in.Day = !zOpened && !zView.NaturalMonth;
  in.CostList = !zView.DefCost;
  in.Tax = !zView.Ivc;
  return in;
}

void TEarlyBooksC::ReadData(const ISuperObject& zData) {
  const bool fromContext = TJons::IsNull(zData, true);
  if (!fromContext) {
    // The clone keeps later changes to FData away from the caller's object.
    FData = zData.Clone();
  } else {
    FData = ISuperObject::Object();
    if (UserMain) {
      FData.SetI(col::ab_ID, UserMain->B_ID());
      FData.SetI(col::ab_IsAdu, UserMain->B_IsAdu() ? 1 : 0);
      FData.SetI(col::ab_IsPro, UserMain->B_IsPro() ? 1 : 0);
      FData.SetI(col::ab_IsIvc, UserMain->B_IsIvc() ? 1 : 0);
      FData.SetI(col::ab_Cost, UserMain->B_Cost());
      FData.SetD(col::ab_Tax, UserMain->B_Tax());
    }
  }
  // The case left out is a part handed in while the accounts are not opened: its period is the
  // user's own unsaved choice and must survive a return to the page.
  if ((IsOpened() || fromContext) && UserMain) {
    FData.SetI(col::ab_PerBegin, UserMain->B_PerBegin());
    FData.SetI(col::ab_PerBeginDay, UserMain->B_PerBeginDay());
  }
}

TEarlyBooksView TEarlyBooksC::View() const {
  TEarlyBooksView v;
  const std::string per = TJons::S(FData, col::ab_PerBegin);
  // An empty or "0" period falls back to the current month. 202403 then splits into year 2024 and
  // month 3.
  int64_t period = per.empty() || per == "0" ? TodayPeriod() : TJons::IV(FData, col::ab_PerBegin, 0);
  v.Year = static_cast<int>(period / 100);
  v.Month = static_cast<int>(period % 100);
  const int64_t day = TJons::IV(FData, col::ab_PerBeginDay, 0);
  // Days 0 and 1 both count as the natural month, so the view never holds a day of 1.
  v.NaturalMonth = day < 2;
  v.Day = v.NaturalMonth ? 0 : static_cast<int>(day);
  v.Adu = TJons::IV(FData, col::ab_IsAdu, 0) == 1;
  v.Pro = TJons::IV(FData, col::ab_IsPro, 0) == 1;
  v.Ivc = TJons::IV(FData, col::ab_IsIvc, 0) == 1;
  const int64_t cost = TJons::IV(FData, col::ab_Cost, 1);
  // Cost 1 and the first list entry share one stored value: a page saved with the tick cleared and
  // entry 0 selected writes 1 and comes back with the default method ticked. Cost 2 gives entry 1.
  v.DefCost = cost <= 1;
  v.CostIndex = cost == 2 ? 1 : 0;
  v.Tax = TJons::DV(FData, col::ab_Tax, 0);
  return v;
}

std::string TEarlyBooksC::PeriodCaption() const {
  return IsOpened() ? "核算时间设置(开账后不可再修改)" : "核算时间设置";
}

std::string TEarlyBooksC::BookCaption() const { return (UserMain ? UserMain->B_Name() : std::string()) + " 设置"; }

ISuperObject TEarlyBooksC::ReturnSaveData(const TEarlyBooksView& zView) const {
  ISuperObject r = ISuperObject::Object();
  r.SetI(col::ab_ID, UserMain ? UserMain->B_ID() : TJons::IV(FData, col::ab_ID, 0));
  if (!IsOpened()) {
    r.SetI(col::ab_PerBegin, zView.Year * 100LL + zView.Month);
    r.SetI(col::ab_PerBeginDay, zView.NaturalMonth ? 0 : zView.Day);
  }
  r.SetI(col::ab_IsAdu, zView.Adu ? 1 : 0);
  r.SetI(col::ab_IsPro, zView.Pro ? 1 : 0);
  r.SetI(col::ab_IsIvc, zView.Ivc ? 1 : 0);
  r.SetI(col::ab_Cost, zView.DefCost ? 1 : zView.CostIndex + 1);
  // Forced to 0 again because Ivc is a plain field that can be set without going through SetIvc.
  r.SetD(col::ab_Tax, zView.Ivc ? 0 : zView.Tax);
  return r;
}

bool TEarlyBooksC::SaveData(const TEarlyBooksView& zView, bool zIsShowTip) {
  ISuperObject part = ReturnSaveData(zView);
  ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "InitBooks", part, true);
  if (!TJons::IsValid(answer, true)) return false;
  // A rejected answer has already returned, so the context and FData change only after the
  // server's answer proved valid.
  if (UserMain) UserMain->UpdateBooks(answer.Clone());
  FData = part;
  if (zIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}

// ---------------------------------------------------------------------------

void TAffltSttC::ReadData() {
  // Cleared first so that a repeated call cannot keep an old lock; without a logon context the
  // page shows the current month, unlocked.
  FLocked = false;
  FPeriod = TodayPeriod();
  if (!UserMain) return;
  // The period shown is the opening period if there is one, else the book's current period, else
  // today's month. With opened accounts, begin 202401 and current period 202403 lock the page,
  // while 202401 for both leaves it editable.
  const int64_t begin = UserMain->A_PerBegin();
  // locked once a month has been closed since the accounts were opened
  if (UserMain->A_IsBegin() && begin > 0 && begin != UserMain->B_PerNow()) {
    FPeriod = begin;
    FLocked = true;
  } else if (begin > 0) {
    FPeriod = begin;
  } else if (UserMain->B_PerNow() > 0) {
    FPeriod = UserMain->B_PerNow();
  }
}

std::string TAffltSttC::BranchName() const { return UserMain ? UserMain->A_Name() : std::string(); }

bool TAffltSttC::SaveData(int zYear, int zMonth, bool zIsShowTip) {
  if (!UserMain) return false;
  ISuperObject data = ISuperObject::Object();
  data.SetI(col::af_ID, UserMain->A_ID());
  data.SetI(col::af_PerBegin, zYear * 100LL + zMonth);
  ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "InitAfflt", data, true);
  if (!TJons::IsValid(answer, true)) return false;
  UserMain->UpdataData(ISuperObject(), answer, ISuperObject());
  FPeriod = zYear * 100LL + zMonth;
  if (zIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}
