#pragma once
// TSys: the program-wide formats set once at start-up, and paths under the
// program folder.
//
// The date and time texts of the program are written and read by TFun
// (core/uFunction.h), never through a locale; SetSysDateFormat fixes what the
// toolkit shows on its own (names of months and days, week start, number
// grouping) to the Chinese locale, whose decimal point is ".", and the
// formats below are the ones every date and time control of the screens is
// given. First call of the program block, on the main thread.

#include <string>

class TSys {
 public:
  TSys() = delete;

  // The run-time formats: short and long dates, short and long times, and
  // their separators (in the toolkit's format letters).
  static constexpr const char* ShortDateFormat = "yyyy-MM-dd";
  static constexpr const char* LongDateFormat = "yyyy-MM-dd";
  static constexpr const char* ShortTimeFormat = "hh:mm:ss";
  static constexpr const char* LongTimeFormat = "hh:mm:ss";
  static constexpr char DateSeparator = '-';
  static constexpr char TimeSeparator = ':';

  // Makes the Chinese locale the default of the process.
  static void SetSysDateFormat();

  // The program folder + pDirName, ending in "/" when pLast; for an empty
  // pDirName the program folder itself, ending in "/" only when pLast.
  static std::string GetAppPath(const std::string& pDirName, bool pLast);
};
