/*
 * Turns reminder rows into editor inputs and back, and dresses rows for the reminder list. In the
 * editor half, NewMeNotice or RowToInput fills the inputs and remembers the id and source in the
 * object; Check then judges the inputs, and BuildRow joins them with the remembered members into
 * the row to save. In the list half, TakeRows passes each row through ListRow, whose link texts
 * LinkOf later reads back.
 */
#include "crm/uNoticeC.h"

#include "core/uColsCrm.h"
#include "core/uUserContext.h"
#include "shell/uRole.h"

namespace {

std::string Two(int v) { return TFun::IntToStr0(v, 2); }

// The repeat kinds the editor offers; anything else is saved as none.
bool IsRepeat(int v) { return v >= nrDaily && v <= nrMonthly; }

}  // namespace

// These names differ from NoticeKindItems for the same number: kind 3 is "定时" here and "提醒" in the
// editor.
std::string NoticeKindListName(int64_t zImgIdx) {
  static const char* const kNames[] = {"通知", "提醒", "警告", "定时", "消息"};
  return zImgIdx >= 0 && zImgIdx < 5 ? kNames[zImgIdx] : "其它";
}

TNoticeRights NoticeRights(const TRole& zRole) {
  TNoticeRights r;
  r.Colleague = zRole.DeptAuth();
  r.Afflt = zRole.AffltAuth();
  r.All = zRole.BookAuth();
  return r;
}

std::string NoticeToTime(int zHour, int zMinute) { return Two(zHour) + ":" + Two(zMinute) + ":00"; }

std::string NoticeWeekText(int64_t zBits) {
  std::string text;
  // Bit d stands for day d counted from Monday: 5 is 1 + 4, so it gives the names of Monday and
  // Wednesday with one comma between them.
  for (int d = 0; d < 7; ++d)
    if (zBits & (int64_t{1} << d)) text += (text.empty() ? "" : ",") + std::string(WeekDayNames[d]);
  return text;
}

// ---------------------------------------------------------------------------
// the editor

TNoticeInput TNoticeEditC::NewMeNotice(int zDcItem, const std::string& aMessTitle, const std::string& aMessNode,
                                       const std::string& aFromID, bool zIsRemind, TDateTime zNow) {
  // Forgets the reminder edited before; with FID empty, BuildRow makes a new id instead of
  // overwriting that one.
  FID.clear();
  FFromID = aFromID;
  FDcItem = zDcItem;
  FData = ISuperObject();
  TNoticeInput in;
  in.Title = aMessTitle;
  in.Node = aMessNode;
  in.Kind = zIsRemind ? 1 : 3;
  in.Repeat = nrOnce;
  // Adding one to the day part also crosses month ends: called on 31 May at 14:37, the reminder is
  // set for 1 June at 14:00, as the minutes are dropped.
  in.ToDate = TFun::DateToStrA(DateOf(zNow) + 1);
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(zNow, h, m, s, ms);
  in.Hour = h;
  in.Minute = 0;
  in.To = ntMe;
  return in;
}

TNoticeInput TNoticeEditC::RowToInput(const ISuperObject& zRow, TDateTime zNow) {
  FData = zRow;
  // A row without an id keeps the FID already set.
  FID = TJons::S(zRow, col::nt_ID, FID);
  FFromID = TJons::S(zRow, col::nt_FromID);
  FDcItem = static_cast<int>(TJons::IV(zRow, col::nt_TypeID, 0));
  TNoticeInput in;
  in.Title = TJons::S(zRow, col::nt_Name);
  in.Node = TJons::S(zRow, col::nt_Node);
  in.Kind = static_cast<int>(TJons::IV(zRow, col::nt_ImgIdx, 0));
  in.Repeat = static_cast<int>(TJons::IV(zRow, col::nt_Count, nrNone));
  TDateTime d = 0;
  // The replacement day or time only fills the inputs; the stored row is not changed by reading
  // it.
  in.ToDate = TFun::DateToStrA(TryStrToDate(TJons::S(zRow, col::nt_ToDate), d) ? d : DateOf(zNow));
  TDateTime t = 0;
  if (!TryStrToTime(TJons::S(zRow, col::nt_ToTime), t)) t = TimeOf(zNow);
  int s = 0, ms = 0;
  DecodeTime(t, in.Hour, in.Minute, s, ms);
  const int64_t month = TJons::IV(zRow, col::nt_ToMonth, 0);
  // 0 is the stored form of the month's last day, and a missing column reads the same. 15 gives
  // MonthDay 15 without MonthEnd; 0 gives MonthEnd with MonthDay at 1, a valid day should the user
  // switch MonthEnd off.
  in.MonthEnd = month == 0;
  in.MonthDay = month >= 1 && month <= 28 ? static_cast<int>(month) : 1;
  in.Top = TJons::IV(zRow, col::nt_Top, 10) == 5;
  // 127 is 1 + 2 + 4 + 8 + 16 + 32 + 64, the seven day bits; higher bits are dropped here, in
  // Check and in BuildRow alike.
  in.WeekBits = static_cast<int>(TJons::IV(zRow, col::nt_ToWeek, 0) & 127);
  in.To = TJons::IV(zRow, col::nt_NtList, 0) > 0 ? ntColl : ntMe;
  in.ToID = in.To == ntColl ? TJons::S(zRow, col::nt_ToUserID) : std::string();
  return in;
}

TNoticeErr TNoticeEditC::Check(const TNoticeInput& zIn) {
  // The title is trimmed for the test as it is in BuildRow, so one made of blanks cannot be saved
  // as an empty name.
  if (Trim(zIn.Title).empty()) return neTitle;
  // neither would ever fall on a date
  if (zIn.To == ntColl && zIn.ToID.empty()) return neColleague;
  // Days matter only for the weekly repeat; the other kinds pass with no bit set.
  if (zIn.Repeat == nrWeekly && (zIn.WeekBits & 127) == 0) return neWeekDays;
  return neNone;
}

ISuperObject TNoticeEditC::BuildRow(const TNoticeInput& zIn, TDateTime zToday, const std::string& zUserID) {
  ISuperObject row = ISuperObject::Object();
  // Source id and kind come from the object, not from zIn, so NewMeNotice or RowToInput has to run
  // on this object first.
  row.SetS(col::nt_ID, FID.empty() ? NewRecordID() : FID);
  row.SetS(col::nt_FromID, FFromID);
  row.SetI(col::nt_TypeID, FDcItem);
  row.SetI(col::nt_End, 0);
  row.SetI(col::nt_ImgIdx, zIn.Kind);
  row.SetS(col::nt_Name, Trim(zIn.Title));
  row.SetS(col::nt_Type, "");
  row.SetS(col::nt_Node, zIn.Node);
  row.SetS(col::nt_Date, TFun::DateToStrA(zToday));
  row.SetS(col::nt_ToDate, zIn.ToDate);
  row.SetS(col::nt_ToTime, NoticeToTime(zIn.Hour, zIn.Minute));
  row.SetI(col::nt_ToWeek, zIn.WeekBits & 127);
  // MonthEnd wins over MonthDay: with MonthEnd set and MonthDay 12, the row holds 0.
  row.SetI(col::nt_ToMonth, zIn.MonthEnd ? 0 : zIn.MonthDay);
  row.SetS(col::nt_FromUserID, zUserID);
  // An id left in ToID from an earlier choice is not saved when the recipients are oneself, the
  // branch or everybody.
  const bool toSomeone = zIn.To == ntColl || zIn.To == ntDept || zIn.To == ntDeptDown;
  row.SetS(col::nt_ToUserID, toSomeone ? zIn.ToID : std::string());
  // A value outside 0 to 5 falls back to oneself, the narrowest choice.
  row.SetI(col::nt_NtList, zIn.To >= ntMe && zIn.To <= ntAll ? zIn.To : ntMe);
  row.SetI(col::nt_Top, zIn.Top ? 5 : 10);
  row.SetI(col::nt_Count, IsRepeat(zIn.Repeat) ? zIn.Repeat : nrNone);
  row.SetI(col::nt_TimeLen, 0);
  row.SetI("State", 1);
  FData = row;
  return row;
}

// ---------------------------------------------------------------------------
// the list

std::vector<TNoticeCol> TNoticeListC::Columns(bool zIsMe) {
  std::vector<TNoticeCol> cols = {
      {col::nt_Name, "事件名称", 300, false, 0}, {col::nt_Node, "内容简介", 170, false, 0},
      {col::nt_Type, "类型", 40, false, 0},      {col::nt_Date, "建立日期", 70, false, 0},
      {col::nt_ToTime, "提醒时间", 70, false, 0}, {"ToRm", "提醒方式", 105, false, 0},
      {"ToIt", "提醒人", 60, false, 0},       {"nt_StateNM", "状态", 45, true, 0},
  };
  // Only the own list has an edit link; the shared list shows who sent the reminder in that place.
  if (zIsMe)
    cols.push_back({"nt_Edit", "...", 45, true, 1});
  else
    cols.push_back({"nt_FromUserNM", "发起", 45, true, 0});
  cols.push_back({"nt_Del", "...", 45, true, 2});
  return cols;
}

std::string TNoticeListC::RepeatText(const ISuperObject& zRow) {
  switch (TJons::IV(zRow, col::nt_Count, 0)) {
    case nrDaily: return "每天一次";
    case nrOnce: return TFun::StrToShortTimeStr(TJons::S(zRow, col::nt_ToDate), "") + "一次";
    case nrWeekly: return "每周" + NoticeWeekText(TJons::IV(zRow, col::nt_ToWeek, 0));
    case nrMonthly: {
      // Day 15 reads "每月15" and day 0 "每月月末".
      const int64_t day = TJons::IV(zRow, col::nt_ToMonth, 0);
      return "每月" + (day == 0 ? std::string("月末") : std::to_string(day));
    }
    default: return "";
  }
}

bool TNoticeListC::IsStopped(const ISuperObject& zRow) { return TJons::IV(zRow, col::nt_End, 0) == 1; }

void TNoticeListC::ListRow(ISuperObject& zRow, bool zIsMe) {
  if (!zRow.IsObject()) return;
  const std::string repeat = RepeatText(zRow);
  // A row without a repeat gets no "ToRm" text from here.
  if (!repeat.empty()) zRow.SetS("ToRm", repeat);
  zRow.SetS("ToIt", TJons::IV(zRow, col::nt_NtList, 0) == ntColl ? TJons::S(zRow, "nt_ToUserNM") : "自己");
  // The date, time and type columns are overwritten with their display texts, so a dressed row no
  // longer holds the stored values of these three.
  zRow.SetS(col::nt_Date, TFun::StrToShortTimeStr(TJons::S(zRow, col::nt_Date), ""));
  zRow.SetS(col::nt_ToTime, TFun::StrToShortTimeStr("", TJons::S(zRow, col::nt_ToTime)));
  const int64_t kind = TJons::IV(zRow, col::nt_ImgIdx, 0);
  zRow.SetS(col::nt_Type, NoticeKindListName(kind));
  zRow.SetI("ImgIdx", kind);
  const bool stopped = IsStopped(zRow);
  zRow.SetS("nt_StateNM", stopped ? "结束" : "有效");
  if (zIsMe) {
    zRow.SetS("nt_Edit", "修改");
    zRow.SetS("nt_Del", "删除");
  } else {
    // A stopped reminder cannot be stopped again: its cell reads "--", which LinkOf maps to no
    // link.
    zRow.SetS("nt_Del", stopped ? "--" : "停止");
  }
}

// Compares with the exact texts ListRow writes, so a change of wording has to be made in both
// places.
TNoticeLink TNoticeListC::LinkOf(const std::string& zText) {
  if (zText == "修改") return nlEdit;
  if (zText == "删除") return nlDel;
  if (zText == "停止") return nlStop;
  return nlNone;
}

bool TNoticeListC::TakeRows(const ISuperObject& zAnswer) {
  if (!zAnswer.IsArray() || !TJons::IsValid(zAnswer)) return false;
  ISuperObject rows = zAnswer;
  // The loop variable is a handle to the row, not a clone, so what ListRow sets shows up in the
  // array kept as FData.
  for (ISuperObject row : rows) ListRow(row, FIsMe);
  FData = rows;
  return true;
}
