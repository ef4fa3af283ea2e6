// Static helpers shared by every part of the program: separated lists held in
// one text, text cutting, numbers with a fixed number of decimals, the
// program-wide float comparison, dates as "yyyy-mm-dd" text, document-code
// numbering and the coded shelf life of tracked goods.
//
// Dates are TDateTime values: days since 1899-12-30, the fraction being the
// time of day. Every date text is read and written by the code here, never
// through the system locale. The run-time formats are fixed: dates
// "yyyy-mm-dd" (separator "-"), times "hh:nn:ss" (separator ":"), decimal
// point ".".
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// A list of texts (the items of a separated list, or name=value pairs).
using TStringList = std::vector<std::string>;

// Check callback of the text input dialog.
using TBollStrNotify = std::function<bool(const std::string& zStr)>;

// Calendar and clock primitives (our own, locale free).
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);  // throws std::runtime_error for a day that does not exist
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec);
TDateTime DateOf(TDateTime d);  // the day without its time
TDateTime TimeOf(TDateTime d);  // the time of day only
TDateTime IncMonth(TDateTime d, int months);  // calendar months; the day is clipped to the month's end
TDateTime Now();
TDateTime Today();

// Reading and writing in the fixed run-time formats.
bool TryStrToDate(std::string_view s, TDateTime& out);      // "yyyy-mm-dd" (an optional time after a blank is ignored)
bool TryStrToTime(std::string_view s, TDateTime& out);      // "hh:nn[:ss[.zzz]]"
bool TryStrToDateTime(std::string_view s, TDateTime& out);  // a date, a time, or a date, a blank and a time
// Tokens: yyyy yy (year), mm (month), dd (day), hh (hour), nn (minute),
// ss (second), zzz (millisecond); every other character is copied.
std::string FormatDateTime(std::string_view fmt, TDateTime d);
bool TryStrToFloat(std::string_view s, double& out);        // decimal point "."; blanks around are allowed
double StrToFloatDef(std::string_view s, double def);
bool TryStrToInt64(std::string_view s, int64_t& out);       // decimal (a leading sign allowed); blanks around are allowed
std::string Trim(std::string_view s);                        // drops blanks and control characters at both ends
std::string LowerCase(std::string_view s);                   // ASCII letters only
std::string UpperCase(std::string_view s);
int64_t Utf8Length(std::string_view s);                      // characters (code points)
// The caption of an input that counts what is typed: caption + "(" + the
// characters of text + ")"; the caption alone for an empty text.
std::string CountedCaption(std::string_view caption, std::string_view text);

class TFun {
public:
  TFun() = delete;

  // ---- separated lists ----
  static TStringList StrToList(std::string_view pSource, char pSeparator = ',');
  static void StrToList(TStringList& pTerms, std::string_view pSource, char pSeparator = ',');
  static std::string ListToStr(const TStringList* pTerms, std::string_view pSeparator = ",");
  static std::string ListToStr(const TStringList& pTerms, std::string_view pSeparator = ",");
  static TStringList StrToList2(std::string_view pStrList, char pSeparator = ',');
  // The items of a delimited text: items end at the separator and at blanks
  // or control characters; a double-quoted item is kept whole ("" inside is
  // one quote); a separator at the very end adds an empty item.
  static TStringList DelimitedToList(std::string_view pStrList, char pSeparator = ',');
  static void FreeStrList(TStringList*& pStrList);
  static std::string GetStrListItem(std::string_view pList, int Idx, char pSeparator = ',');
  static std::string GetSunStr(std::string_view pList, int Idx, bool zIsNotToNull = false);
  static std::string GetSunStr(std::string_view pSource, char pSeparator, bool pQ);
  static std::string GetSunStr(std::string_view pSource, std::string_view pSeparator, bool pQ,
                               std::string_view pDefStr = "nil");
  static int StrListCount(std::string_view pList, char pSeparator = ',');
  static bool StrIsList(std::string_view pStr, std::string_view pList, std::string_view pSeparator = ",");
  static bool StrIsList(int64_t pStr, std::string_view pList, std::string_view pSeparator = ",");
  static std::string AddStrToList(std::string_view pStrList, std::string_view pSubStr,
                                  std::string_view pSeparator = ",");
  static std::string DelSubStr(std::string_view cString, std::string_view sSubStr,
                               std::string_view pSeparator = ",");
  static std::string RepSubStr(std::string_view cString, std::string_view sOldSubStr,
                               std::string_view sNewSubStr, std::string_view pSeparator);
  static void DelLastSep(std::string& pTxt, std::string_view pSeparator = ",", bool pIsFrist = false);
  static std::string StrListToIdName(std::string_view pList, char pSeparator = ',');
  static bool doExchange(TStringList& doubleArrays, std::string_view fgf);

  // ---- text ----
  static std::string StrLeft(std::string_view zStr, int zCount);
  static int StrCounts(std::string_view ASubStr, std::string_view AStr);
  static bool StrEmpty(std::string_view zStr);
  static bool StrEmpty(std::initializer_list<std::string_view> zStrs);
  static std::string InsetSpaceToStr(std::string_view cString, int zNum);
  static std::string RepSubStr(std::string_view cString, std::string_view sNewSubStr, int pStart,
                               std::string_view pNullValue);
  static bool StrToBool(std::string_view pTxt, std::string_view pDefTrueValue = "1");
  static std::string BoolToStr(bool pBool, std::string_view pDefTrueValue = "1");
  static int BoolToInt(bool pBool, int pDefTrueValue = 1);
  static std::string StrToNum(std::string_view zStr, bool aIsFloat = false, bool aIsMinus = false);
  // The older SQL text escape pair (uStrFun has the one in use): the
  // apostrophe and backslash become ＇ and ＼, line breaks "``" and "~~";
  // the slash is left alone.
  static std::string FilterStr(std::string_view zStr);
  static std::string FilterRecoveryStr(std::string_view zStr);

  // ---- numbers ----
  static int EqualFloat(long double a, long double b);
  static std::string FloatToStrA(double pDouble, int pDecimal = 2);
  static std::string FloatToStrB(double pDouble, int pDecimal = 10);
  static std::string FloatToStrB(std::string_view pDouble, int pDecimal = 10);
  static std::string FloatToStrB(const char* pDouble, int pDecimal = 10) {
    return FloatToStrB(std::string_view(pDouble), pDecimal);
  }
  static std::string FloatToStrKG(double pNum, int pLenght, int pDecimal = 2);
  static std::string FormatFloatStr(std::string_view zStr, bool aIsFloat = true, int pDecimal = 10);
  static double RoundFloatEx(double f, int i);
  static double Divided(double pAValue, double pBValue, int pDecimal = 2);
  static std::string DoubleDiv(double pDouble1, double pDouble2, int pDecimal = 2,
                               std::string_view pTry = "0");
  static std::string IntToStr0(int64_t pNum, int pLenght);
  static int64_t IncExp(int64_t& n, int64_t pAddValue = 1);
  static double IncExp(double& n, double pAddValue);
  static std::string MaxStrNum(std::string_view zStrNum1, std::string_view zStrNum2);
  static std::string IncStrNum(std::string_view zStrNum);

  // ---- dates ----
  static std::string DateToStrA(TDateTime pDate);
  static std::string DateTimeToStrA(TDateTime pDate, TDateTime pTime);
  static std::string DateTwoToStr(TDateTime zSDate, TDateTime zEDate);
  static TDateTime StrToDateA(std::string_view pDate);
  static TDateTime StrToDateA(std::string_view pYear, std::string_view pMonth, std::string_view pDay);
  static TDateTime StrToTimeA(std::string_view pTime);
  static int StrToTimeLen(std::string_view pTime);
  static void StrToDateTwo(std::string_view zDateStr, std::string& zSDate, std::string& zEDate);
  static void StrToDateTwo(std::string_view zDateStr, TDateTime& zSDate, TDateTime& zEDate);
  static std::string StrToShortTimeStr(std::string_view pDate, std::string_view pTime);
  static std::string StrToShortTimeStr(TDateTime pDateTime);
  static std::string TimeValueD(std::string_view zDateTime, bool zIsYear = false);
  static std::string DateValue(std::string_view zDate);
  static std::string DateValueD(std::string_view zDate);
  static std::string DateValueDef(std::string_view zDate, std::string_view zDefValue);
  static bool IsDateValid(TDateTime zDate);
  static int EqualDate(TDateTime a, TDateTime b);
  static int EqualDate(std::string_view a, std::string_view b);
  static int EqualDateTime(TDateTime a, TDateTime b);
  static TDateTime DateMonthStart(TDateTime D);
  static TDateTime DateMonthEnd(TDateTime D);
  static TDateTime DateQuarterStart(TDateTime D);
  static TDateTime DateQuarterEnd(TDateTime D);

  // ---- shelf life ----
  static int ShelMonthTo(int Month, int Day);
  static void ShelMonthFrom(int Shel, int& Month, int& Day);
  static int DayToShelDay(int Shel);
  static std::string ShelToMonthCn(int DayNum);
  static TDateTime ShelToMonthDt(TDateTime SDate, int DayNum);
  static TDateTime ShelFromMonthDt(TDateTime SDate, int DayNum);
};
