#pragma once
// THomeDBRead: the home page's reads that run locally.
//
// Every method takes (pData, pDataS) and answers JSON; the figures come from
// the views "h_" + widget id (db/views/80_home.sql) through the readers of
// uHomeDBReader.

#include <cstdint>
#include <string>

#include "core/uBaseDBRoute.h"

// The text of the system warning the calendar receives ("系统预警" row).
inline constexpr const char* cHomeSysWarnName = "系统预警";
inline constexpr const char* cHomeSysWarnFmt =
    "还有%d天即将月结，还有%d条数据没有同步到服务器，请及时联网，以防该数据无效";

class THomeDBRead : public TBaseDBRoute {
 public:
  // Every widget definition row (diHomeWork) with State 1 that the
  // signed-on user's group may see (HomeWidgetGranted; the company's main
  // user sees every one, all users' rows), all columns,
  // ordered by h_ID; null when there is none. ExHomeData reads only the
  // widgets these rows define.
  ISuperObject ExHomeWorkData(const ISuperObject& pData, const ISuperObject& pDataS);
  // pData {"HWTTyep": kind 1-4, "TypeID": selection mask, "SDate", "EDate"}:
  // the object of the reader of that kind (THomeDBReadIndexes, ...Trend,
  // ...Ratio, ...List), keyed by widget id; null for any other kind.
  ISuperObject ExHomeData(const ISuperObject& pData, const ISuperObject& pDataS);
  // The reminders the calendar shows (valid reminders of the book that are
  // not ended, or are the user's own and dated from 20 days back to 10 days
  // ahead), each with "FromUser", and then the row "系统预警" while rows
  // wait for upload and the accounting period ends within 5 days or has
  // ended (DaysToPeriodEnd). Always an array.
  ISuperObject ExDayRemind(const ISuperObject& pData, const ISuperObject& pDataS);
  // The system messages (diSysMess) with State 1, all columns; an empty
  // array when there is none.
  ISuperObject ExSysMess(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"Num": the number of rows of the company changed here and not yet
  // uploaded}, or a null reference when the count cannot be read. It counts
  // every marked row of the company, as the synchroniser uploads them all.
  ISuperObject ExNotSyncNum(const ISuperObject& pData, const ISuperObject& pDataS);

  // The days left from zToday ("yyyy-mm-dd") to the period's last day
  // zMaxDate: 0 once it has passed (and for a text that is no date).
  static int DaysToPeriodEnd(const std::string& zMaxDate, const std::string& zToday);
  // The system warning row for d days left and zNum rows waiting, or a
  // null reference when none is due (d >= 5 or nothing waits).
  static ISuperObject SysWarnRow(int zDays, int64_t zNum, const std::string& zUserID, const std::string& zToday);
};

// Registers THomeDBRead with the route registry.
void RegisterHomeDBRead();
