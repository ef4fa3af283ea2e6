#pragma once
// Monthly closing ("月结") and reopening ("反月结") of the account book.
//
// The server does both: it judges whether the current period may be closed,
// moves the book's current period on or back, and answers the book row.
// This unit is the client's end:
//
//   TMonthlyCheckoutDB  the route "MonthlyCheckoutDB". Every method is sent
//                       to the server first (TDataPostEx::Exe with the server
//                       flag) and answers the server's answer unchanged.
//                       Checkout and UnCheckout also write the book row the
//                       server answered ("AccBook") into the local book table
//                       and hand it to both logon contexts, so that the
//                       editor's date check and the save road's period check
//                       follow the new period at once, before any
//                       synchronisation.
//   TMonthlyCheckoutC   the closing dialog's controller: the condition rows
//                       (record group 9039 closes, 9040 reopens), whether
//                       the operation may start, and the run.
//
// Condition rows: {"Name", "Node", "ImgIdx"}; ImgIdx 33 blocks (a row
// without ImgIdx blocks as well), 15 is an error or a refusal, 32 a note.

#include <cstdint>
#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uFunction.h"
#include "core/uSuperObject.h"

inline constexpr int cImgBlock = 33;
inline constexpr int cImgErr = 15;
inline constexpr int cImgNote = 32;

inline constexpr int cGroupCheckout = 9039;
inline constexpr int cGroupUnCheckout = 9040;

class TMonthlyCheckoutDB : public TBaseDBRoute {
 public:
  // Conditions for closing the current period: the server's rows.
  ISuperObject GetDataState(const ISuperObject& pData, const ISuperObject& pDataS);
  // Conditions for reopening the last closed period: the server's rows.
  ISuperObject GetUnDataState(const ISuperObject& pData, const ISuperObject& pDataS);
  // Closes the period {"PerNow": the period the user saw}; writes the
  // answered book row here.
  ISuperObject Checkout(const ISuperObject& pData, const ISuperObject& pDataS);
  // Reopens the last closed period; writes the answered book row here.
  ISuperObject UnCheckout(const ISuperObject& pData, const ISuperObject& pDataS);

 private:
  static ISuperObject TakeBook(const ISuperObject& pDataS);
};

// Whether a condition row blocks the operation (no ImgIdx counts as blocking).
bool IsCheckoutBlockRow(const ISuperObject& zRow);

// The dialog's list from the server's answer of the condition request:
// the server's rows (or one error row when the answer is not valid), a
// blocking row while this computer holds rows not uploaded (closing only),
// then the refusal row when anything blocks, else the reminder and the
// ready row. zNotSyncNum < 0: the count could not be read (blocks too).
ISuperObject CompleteCheckoutRows(int zTypeGID, const ISuperObject& zAnswer, int64_t zNotSyncNum);

class TMonthlyCheckoutC {
 public:
  // 9039: close the month; any other number: reopen.
  explicit TMonthlyCheckoutC(int zTypeGID);

  int TypeGID() const { return FTypeGID; }
  bool IsClosing() const { return FTypeGID == cGroupCheckout; }
  const ISuperObject& ListData() const { return FListData; }

  // Asks the server for the conditions and completes the rows.
  void GetInitData();
  // "月结" for 9039, "反月结" otherwise.
  std::string GetTip() const;
  // No row blocks.
  bool IsCheckout() const;
  // Closing the current period on zToday, before its last day has passed:
  // the question asked before the others (EarlyCloseQuestion); empty when
  // the period is over, for a reopening, and without a signed-on book.
  std::string EarlyQuestion(TDateTime zToday) const;
  // Runs the operation on the server; on success asks for a synchronisation
  // that reports its end, and answers true.
  bool Start();
  // What the last successful Start did, in the user's words: "月结完成！" or
  // "反月结完成！", followed, when the book's current period moved, by
  // "当前会计期间：" + the period as yyyy年mm月 + its dates in brackets
  // ("26-12-01 -> 26-12-31"); empty before a successful Start.
  std::string Outcome() const { return FOutcome; }

 private:
  int FTypeGID;
  ISuperObject FListData;
  std::string FOutcome;
};

// The outcome text of a closing (zClosing) or reopening that moved the
// current period from zPerBefore to zPerNow (yyyymm) whose dates read
// zRange; see TMonthlyCheckoutC::Outcome.
std::string CheckoutOutcome(bool zClosing, int64_t zPerBefore, int64_t zPerNow, const std::string& zRange);

// The question before a month is closed on zToday while its period, ending
// on zLastDay, has not ended yet (zToday up to zLastDay): "本月尚未结束…"
// with the period's last day; empty once zLastDay has passed.
std::string EarlyCloseQuestion(TDateTime zLastDay, TDateTime zToday);

// Registers the route by name (called by RegisterStockRoutes).
void RegisterMonthlyCheckoutDB();
