#pragma once
// The rules of reminders that need no widget: the row the editor saves, what
// a stored row gives back to the editor, the rights of the recipient
// options, and the display columns, links and colours of the reminder list.
//
// A reminder row (diNotice, prefix nt_): nt_ImgIdx the kind 0..4, nt_Count
// the repeat (1 daily, 2 once on nt_ToDate, 3 weekly on the nt_ToWeek bits,
// 4 monthly on nt_ToMonth, 0 = the month's last day; 5 none), nt_ToTime
// "hh:mm:00", nt_NtList the recipients (0 oneself, 1 own branch, 2 a
// colleague nt_ToUserID, 3 a department, 4 a department with its
// sub-departments, 5 everybody), nt_Top 5 pinned / 10 not, nt_End 1 stopped,
// State 0 deleted.
//
// TNoticeEditC and TNoticeListC are the headless halves of the editor and
// the list (crm/uNoticeEdit, crm/uNoticeList).

#include <string>
#include <vector>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TRole;

// Repeat kinds (nt_Count).
enum TNoticeRepeat { nrDaily = 1, nrOnce = 2, nrWeekly = 3, nrMonthly = 4, nrNone = 5 };
// Recipients (nt_NtList).
enum TNoticeTo { ntMe = 0, ntAfflt = 1, ntColl = 2, ntDept = 3, ntDeptDown = 4, ntAll = 5 };

// The editor's kind items and the list's names of the same stored kinds.
inline constexpr const char* NoticeKindItems[] = {"通知", "重要", "警示", "提醒", "消息"};
// "其它" for a kind outside 0..4.
std::string NoticeKindListName(int64_t zImgIdx);

// What the editor's inputs hold.
struct TNoticeInput {
  std::string Title, Node;
  int Kind = 3;              // nt_ImgIdx
  int Repeat = nrOnce;       // nt_Count; another value saves nrNone
  std::string ToDate;        // "yyyy-mm-dd"
  int Hour = 0, Minute = 0;
  int WeekBits = 0;          // 1 Monday .. 64 Sunday
  int MonthDay = 1;          // 1..28
  bool MonthEnd = false;     // "月末最后一天"
  bool Top = false;          // "置顶"
  int To = ntMe;             // nt_NtList
  std::string ToID;          // the colleague (or department) of To
};

// Which input a check refuses.
enum TNoticeErr { neNone, neTitle, neColleague, neWeekDays };

// The recipient options the user's data scope allows.
struct TNoticeRights {
  bool Colleague = false;  // "提醒同事": own department tree or more
  bool Afflt = false;      // "提醒本总/分店": own branch or more
  bool All = false;        // "提醒全部": the whole book
};
TNoticeRights NoticeRights(const TRole& zRole);

// "hh:mm:00" with two digits each.
std::string NoticeToTime(int zHour, int zMinute);
// The names of the set week-day bits, Monday first, joined by ",".
std::string NoticeWeekText(int64_t zBits);

class TNoticeEditC {
 public:
  TNoticeEditC() = default;
  virtual ~TNoticeEditC() = default;

  // A new reminder from a source (kind of source as its TDcItem ordinal):
  // the given title and note, kind "重要" (1) with zIsRemind, else "提醒" (3),
  // once on the day after zNow at zNow's hour, to oneself.
  TNoticeInput NewMeNotice(int zDcItem, const std::string& aMessTitle, const std::string& aMessNode,
                           const std::string& aFromID, bool zIsRemind, TDateTime zNow);
  // The inputs of a stored row (FID, the source and FData taken from it): a
  // date that does not read gives zNow's day, a time that does not read
  // zNow's hour and minute; a recipient list above 0 reads as a colleague.
  TNoticeInput RowToInput(const ISuperObject& zRow, TDateTime zNow);
  // The first input the inputs cannot be saved with: a blank title, "提醒同事"
  // without a colleague, "每周提醒" without a day.
  static TNoticeErr Check(const TNoticeInput& zIn);
  // The row to save (FID kept, or a new id), dated zToday, from zUserID;
  // also kept in FData.
  ISuperObject BuildRow(const TNoticeInput& zIn, TDateTime zToday, const std::string& zUserID);

  std::string FID;         // the reminder being edited; empty for a new one
  std::string FFromID;     // the source record
  int FDcItem = 0;         // the source kind
  ISuperObject FData;      // the row last read or built
};

// One column of the reminder list.
struct TNoticeCol {
  const char* Field;
  const char* Caption;
  int Width;
  bool Centre;
  int Link;  // 0 none, 1 edit link, 2 remove link
};

// What a link cell asks for.
enum TNoticeLink { nlNone, nlEdit, nlDel, nlStop };

class TNoticeListC {
 public:
  explicit TNoticeListC(bool zIsMe = false) : FIsMe(zIsMe) {}
  virtual ~TNoticeListC() = default;

  // The columns of the own list (zIsMe) or the shared list.
  static std::vector<TNoticeCol> Columns(bool zIsMe);
  // Adds the display columns to a row read by "NoticeDBRead"."ExReadList".
  static void ListRow(ISuperObject& zRow, bool zIsMe);
  // The repeat text "ToRm"; empty for a kind without one.
  static std::string RepeatText(const ISuperObject& zRow);
  // A stopped row, drawn in the error colours.
  static bool IsStopped(const ISuperObject& zRow);
  // The link of a cell text ("修改", "删除", "停止"; "--" and others none).
  static TNoticeLink LinkOf(const std::string& zText);
  // A valid answer of the list read: its rows completed become FData (true);
  // any other answer leaves FData as it was (false).
  bool TakeRows(const ISuperObject& zAnswer);

  bool FIsMe;
  ISuperObject FData = ISuperObject::Array();
};
