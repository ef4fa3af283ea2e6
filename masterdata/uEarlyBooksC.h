#pragma once
// TEarlyBooksC: the account-book settings page without its widgets (the
// wizard's step "账目核算方式" and settings page 9030): what the page shows,
// which inputs are open, and the "diAccBook" part it returns and saves.
//
// The part: "ab_ID", "ab_IsAdu", "ab_IsPro", "ab_IsIvc", "ab_Cost" (1 for
// the default method, else the list entry + 1: 1 moving weighted average, 2
// first in first out), "ab_Tax" (0 with invoice management), and, only while
// the branch's accounts are not opened, "ab_PerBegin" (yyyymm) and
// "ab_PerBeginDay" (0 for the natural month, else the day 2 to 28).
//
// TAffltSttC: the branch opening page 9033 "开账时间" without its widgets.
//
// Main thread only.

#include <string>

#include "core/uSuperObject.h"

inline constexpr const char* cMsgBranchLocked = "当前总/分店已开账并已月结，不能再行修改！";

// What the book page shows and the user changes.
struct TEarlyBooksView {
  int Year = 0, Month = 0;
  bool NaturalMonth = true;
  int Day = 0;  // 0 with the natural month, else 2 to 28
  bool Adu = false, Pro = false, Ivc = false;
  bool DefCost = true;
  int CostIndex = 0;  // 0 "移动加权平均", 1 "先进先出"
  double Tax = 0;

  // The handlers' rules: ticking the default method selects the first
  // entry; invoice management sets the tax rate to 0; choosing "其它日期"
  // turns a day of 0 into 2, leaving it sets the day to 0.
  void SetDefCost(bool zOn);
  void SetIvc(bool zOn);
  void SetNaturalMonth(bool zOn);

  // The day track bar runs from 2 to 28: it shows a day of 0 (the natural
  // month) at 2, and follows the day box only to a day it shows.
  static int TrackDay(int zDay) { return zDay < 2 ? 2 : zDay; }
  static bool DayOnTrack(int zDay) { return zDay >= 2; }
};

// Which inputs of the book page are open.
struct TEarlyBooksInputs {
  bool Period = true;   // year, month and both day choices: not once opened
  bool Day = false;     // the day box and track bar: "其它日期" chosen, not opened
  bool CostList = false;  // the method list: the default method not ticked
  bool Tax = true;      // the tax rate: without invoice management
};

class TEarlyBooksC {
 public:
  // The data: zData (the step's part when the user was here before), else
  // the book of the logon context; the opening period from the book when the
  // accounts are opened or the data came from the logon context.
  void ReadData(const ISuperObject& zData);
  const ISuperObject& Data() const { return FData; }

  bool IsOpened() const;
  TEarlyBooksView View() const;
  // The inputs open for what the page shows, the accounts opened or not.
  static TEarlyBooksInputs Inputs(const TEarlyBooksView& zView, bool zOpened);
  // "核算时间设置" or, once opened, "核算时间设置(开账后不可再修改)".
  std::string PeriodCaption() const;
  std::string BookCaption() const;

  // The part the page returns.
  ISuperObject ReturnSaveData(const TEarlyBooksView& zView) const;
  // "InitBooks" server first; a valid answer goes into the logon context's
  // book and shows "保存成功！" when asked.
  bool SaveData(const TEarlyBooksView& zView, bool zIsShowTip);

 private:
  ISuperObject FData;
};

class TAffltSttC {
 public:
  // Reads the branch of the logon context: the shown period and whether the
  // inputs are locked.
  void ReadData();
  std::string BranchName() const;
  int Year() const { return static_cast<int>(FPeriod / 100); }
  int Month() const { return static_cast<int>(FPeriod % 100); }
  bool IsLocked() const { return FLocked; }
  std::string Tip() const { return FLocked ? cMsgBranchLocked : ""; }
  // "InitAfflt" server first with {"af_ID", "af_PerBegin"}; a valid answer
  // goes into the logon context's branch.
  bool SaveData(int zYear, int zMonth, bool zIsShowTip);

 private:
  int64_t FPeriod = 0;
  bool FLocked = false;
};
