// Reminders on a database copy: the row the editor saves and what a stored
// row gives back, the repeat texts and other display columns of the list,
// the defaults of a new reminder, the checks that refuse reminders that can
// never show, the rights of the recipient options, and who sees which
// reminder in the own and the shared list on which day (stopped, deleted,
// addressed to a colleague).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "crm/NoticeFixture.h"
#include "crm/uNoticeC.h"
#include "crm/uNoticeDBRead.h"
#include "crm/uNoticeDBSave.h"
#include "shell/uRole.h"

namespace {

using namespace ntfx;

// Dates count in days, so kDay - 10 is ten days earlier and a fraction is the time of day: kDay +
// 14.5 / 24 is 14:30 of that Friday.
const TDateTime kDay = EncodeDate(2026, 3, 6);  // a Friday

ISuperObject J(const char* s) { return ISuperObject::Parse(s); }

// The repeat text depends on nt_Count: 3 spells out the bits of nt_ToWeek (17 = 1 + 16 is Monday
// and Friday, 64 is Sunday), 4 takes nt_ToMonth, where 0 stands for the month's end, 1 is daily,
// and 2 shows the month and day of nt_ToDate. The type text follows nt_ImgIdx from 0 to 4; 5 and
// -1 both give "其它", and a row without the member counts as 0.
TEST(NoticeRules, ListColumnsOfARow) {
  struct Case {
    const char* row;
    const char* toRm;  // nullptr: no repeat text
    const char* toTime;
    const char* type;
  } cases[] = {
      {R"({"nt_Count":3,"nt_ToWeek":17,"nt_ToTime":"09:05:00","nt_ImgIdx":1})", "每周一,五", "09时05分", "提醒"},
      {R"({"nt_Count":3,"nt_ToWeek":64,"nt_ToTime":"23:59:00","nt_ImgIdx":0})", "每周日", "23时59分", "通知"},
      {R"({"nt_Count":3,"nt_ToWeek":127,"nt_ImgIdx":2})", "每周一,二,三,四,五,六,日", "", "警告"},
      {R"({"nt_Count":4,"nt_ToMonth":0,"nt_ImgIdx":3})", "每月月末", "", "定时"},
      {R"({"nt_Count":4,"nt_ToMonth":15,"nt_ImgIdx":4})", "每月15", "", "消息"},
      {R"({"nt_Count":1,"nt_ToTime":"14:30:00","nt_ImgIdx":5})", "每天一次", "14时30分", "其它"},
      {R"({"nt_Count":2,"nt_ToDate":"2026-03-07","nt_ImgIdx":-1})", "03月07日一次", "", "其它"},
      {R"({"nt_Count":5,"nt_ToTime":"x"})", nullptr, "", "通知"},
      {R"({"nt_Count":0})", nullptr, "", "通知"},
  };
  for (const Case& c : cases) {
    ISuperObject row = J(c.row);
    // ListRow works on the row itself and puts the display text over nt_ToTime, so each case needs
    // a freshly parsed row.
    TNoticeListC::ListRow(row, true);
    if (c.toRm)
      EXPECT_EQ(row.S("ToRm"), c.toRm) << c.row;
    else
      EXPECT_FALSE(row.Has("ToRm")) << c.row;
    EXPECT_EQ(row.S("nt_ToTime"), c.toTime) << c.row;
    EXPECT_EQ(row.S("nt_Type"), c.type) << c.row;
    // The expected index comes from a second parse, as row has been changed by now. The number
    // passes through as it is, even the -1 whose type text is "其它".
    EXPECT_EQ(row.I("ImgIdx"), TJons::IV(J(c.row), "nt_ImgIdx", 0)) << c.row;
  }
}

// The links depend on isMe as well as on the state: in the own list an ended reminder still has
// "修改" and "删除", while in the shared list a running one offers "停止", an ended one "--", and
// neither has nt_Edit.
TEST(NoticeRules, RecipientStateAndLinksOfARow) {
  struct Case {
    const char* row;
    bool isMe;
    // The name in nt_ToUserNM counts for nt_NtList 2; with 0 and 3 the text is "自己" although the
    // row carries a name.
    const char* toIt;
    const char* state;
    const char* edit;  // nullptr: no member
    const char* del;
  } cases[] = {
      {R"({"nt_NtList":0,"nt_End":0,"nt_ToUserNM":"李同事"})", true, "自己", "有效", "修改", "删除"},
      {R"({"nt_NtList":2,"nt_End":1,"nt_ToUserNM":"李同事"})", true, "李同事", "结束", "修改", "删除"},
      {R"({"nt_NtList":2,"nt_End":0,"nt_ToUserNM":"李同事"})", false, "李同事", "有效", nullptr, "停止"},
      {R"({"nt_NtList":3,"nt_End":1,"nt_ToUserNM":"某部门"})", false, "自己", "结束", nullptr, "--"},
  };
  for (const Case& c : cases) {
    ISuperObject row = J(c.row);
    row.SetS("nt_Date", "2026-03-06");
    TNoticeListC::ListRow(row, c.isMe);
    EXPECT_EQ(row.S("ToIt"), c.toIt) << c.row;
    EXPECT_EQ(row.S("nt_StateNM"), c.state) << c.row;
    EXPECT_EQ(row.S("nt_Date"), "03月06日");
    if (c.edit)
      EXPECT_EQ(row.S("nt_Edit"), c.edit);
    else
      EXPECT_FALSE(row.Has("nt_Edit"));
    EXPECT_EQ(row.S("nt_Del"), c.del) << c.row;
    EXPECT_EQ(TNoticeListC::IsStopped(row), row.I("nt_End") == 1);
    // LinkOf finds the action from the text in the cell, so the words ListRow writes and the words
    // LinkOf knows have to change together.
    EXPECT_EQ(TNoticeListC::LinkOf(row.S("nt_Del")), std::string(c.del) == "--" ? nlNone
                                                         : std::string(c.del) == "停止" ? nlStop
                                                                                         : nlDel);
  }
  // The two lists differ at index 8, which holds the edit link in the own list and the creator's
  // name in the shared one. Columns are addressed by position, so one inserted earlier shifts
  // these checks.
  const auto own = TNoticeListC::Columns(true), shared = TNoticeListC::Columns(false);
  ASSERT_EQ(own.size(), 10u);
  ASSERT_EQ(shared.size(), 10u);
  EXPECT_STREQ(own[8].Field, "nt_Edit");
  EXPECT_EQ(own[8].Link, 1);
  EXPECT_STREQ(shared[8].Field, "nt_FromUserNM");
  EXPECT_STREQ(shared[8].Caption, "发起");
  EXPECT_STREQ(own[9].Field, "nt_Del");
  EXPECT_EQ(own[9].Link, 2);
}

// One input goes through BuildRow into a row and through RowToInput back. Values the chosen repeat
// does not use are stored too: this weekly reminder keeps month day 12, and the editor shows it
// again.
TEST(NoticeRules, RowFromTheEditorInputsAndBack) {
  TNoticeInput in;
  in.Title = "  回访张三 ";
  in.Node = "带样品";
  in.Kind = 2;
  in.Repeat = nrWeekly;
  in.ToDate = "2026-03-09";
  in.Hour = 9;
  in.Minute = 5;
  in.WeekBits = 1 | 16;  // Monday and Friday
  in.MonthDay = 12;
  in.Top = true;
  in.To = ntColl;
  in.ToID = COLL;
  TNoticeEditC c;
  c.FFromID = "A1000000000000000000000000000001";
  c.FDcItem = 146;
  ISuperObject row = c.BuildRow(in, kDay, ME);
  EXPECT_EQ(row.S("nt_Name"), "回访张三");
  EXPECT_EQ(row.S("nt_ToTime"), "09:05:00");
  EXPECT_EQ(row.I("nt_ToWeek"), 17);
  EXPECT_EQ(row.I("nt_ToMonth"), 12);
  EXPECT_EQ(row.I("nt_Top"), 5);
  EXPECT_EQ(row.I("nt_Count"), 3);
  EXPECT_EQ(row.I("nt_NtList"), 2);
  EXPECT_EQ(row.S("nt_ToUserID"), COLL);
  EXPECT_EQ(row.S("nt_FromUserID"), ME);
  EXPECT_EQ(row.S("nt_FromID"), "A1000000000000000000000000000001");
  EXPECT_EQ(row.I("nt_TypeID"), 146);
  EXPECT_EQ(row.S("nt_Date"), "2026-03-06");
  EXPECT_EQ(row.I("nt_End"), 0);
  EXPECT_EQ(row.I("State"), 1);
  EXPECT_EQ(row.S("nt_ID").size(), 32u);

  // and back: what the editor shows of the stored row
  TNoticeEditC back;
  // RowToInput has two results: the returned input and, in the object itself, FID, FFromID and
  // FDcItem. BuildRow takes the id from there when an opened reminder is saved, so both calls must
  // go to the same object.
  TNoticeInput out = back.RowToInput(row, kDay);
  EXPECT_EQ(back.FID, row.S("nt_ID"));
  EXPECT_EQ(back.FFromID, c.FFromID);
  EXPECT_EQ(back.FDcItem, 146);
  EXPECT_EQ(out.Title, "回访张三");
  EXPECT_EQ(out.Kind, 2);
  EXPECT_EQ(out.Repeat, nrWeekly);
  EXPECT_EQ(out.ToDate, "2026-03-09");
  EXPECT_EQ(out.Hour, 9);
  EXPECT_EQ(out.Minute, 5);
  EXPECT_EQ(out.WeekBits, 17);
  EXPECT_FALSE(out.MonthEnd);
  EXPECT_EQ(out.MonthDay, 12);
  EXPECT_TRUE(out.Top);
  EXPECT_EQ(out.To, ntColl);
  EXPECT_EQ(out.ToID, COLL);

  // saving the opened reminder keeps its id
  EXPECT_EQ(back.BuildRow(out, kDay + 1, ME).S("nt_ID"), row.S("nt_ID"));

  // the month's end, not pinned, to oneself, a repeat kind the editor lacks
  in.MonthEnd = true;
  in.Top = false;
  in.To = ntMe;
  in.Repeat = 0;
  // The input still holds month day 12 and the colleague's id. MonthEnd goes before MonthDay and
  // stores 0, which RowToInput reads back as the month's end, and ntMe empties the recipient.
  // Repeat 0 becomes nt_Count 5, for which ListRow writes no repeat text.
  row = c.BuildRow(in, kDay, ME);
  EXPECT_EQ(row.I("nt_ToMonth"), 0);
  EXPECT_EQ(row.I("nt_Top"), 10);
  EXPECT_EQ(row.S("nt_ToUserID"), "");  // the colleague picked before is not kept
  EXPECT_EQ(row.I("nt_Count"), 5);
  out = back.RowToInput(row, kDay);
  EXPECT_TRUE(out.MonthEnd);
  EXPECT_EQ(out.To, ntMe);

  // a stored row whose date and time do not read: the day and time of now
  out = back.RowToInput(J(R"({"nt_ToDate":"","nt_ToTime":"abc","nt_NtList":4,"nt_ToUserID":"D1"})"),
                        kDay + 14.5 / 24);
  EXPECT_EQ(out.ToDate, "2026-03-06");
  EXPECT_EQ(out.Hour, 14);
  EXPECT_EQ(out.Minute, 30);
  EXPECT_EQ(out.To, ntColl);  // any list above 0 reads as a colleague
}

TEST(NoticeRules, NewReminderDefaults) {
  TNoticeEditC c;
  c.FID = "stale";
  // the last day of the year at 23:40: tomorrow is in the next year
  TNoticeInput in = c.NewMeNotice(146, "请及时回访客户 张三", "备注", COLL, true, EncodeDate(2026, 12, 31) + 23.67 / 24);
  // The id of a reminder opened before has to go: BuildRow keeps the id it finds in FID, so the
  // new reminder would otherwise be saved under the old one's id.
  EXPECT_EQ(c.FID, "");
  EXPECT_EQ(c.FFromID, COLL);
  EXPECT_EQ(c.FDcItem, 146);
  EXPECT_EQ(in.Title, "请及时回访客户 张三");
  EXPECT_EQ(in.Node, "备注");
  EXPECT_EQ(in.Kind, 1);
  EXPECT_EQ(in.Repeat, nrOnce);
  EXPECT_EQ(in.ToDate, "2027-01-01");
  EXPECT_EQ(in.Hour, 23);
  // The default is tomorrow at the current hour with the minutes dropped, so 23:40 on 31 December
  // gives 23:00 on 1 January.
  EXPECT_EQ(in.Minute, 0);
  EXPECT_EQ(in.To, ntMe);
  in = c.NewMeNotice(0, "", "", ME, false, kDay + 8.2 / 24);
  // The fifth argument picks the kind: true gave 1 above, false gives 3.
  EXPECT_EQ(in.Kind, 3);
  EXPECT_EQ(in.ToDate, "2026-03-07");
  EXPECT_EQ(in.Hour, 8);
}

// Check returns a single error and looks at the title first: an empty title with neither weekday
// nor colleague chosen gives neTitle. A title of spaces counts as empty.
TEST(NoticeRules, RemindersThatCanNeverShowAreRefused) {
  struct Case {
    const char* title;
    int repeat, week, to;
    const char* toID;
    TNoticeErr err;
  } cases[] = {
      {"回访", nrOnce, 0, ntMe, "", neNone},
      {"   ", nrOnce, 0, ntMe, "", neTitle},
      {"", nrWeekly, 0, ntColl, "", neTitle},  // the title first
      {"回访", nrOnce, 0, ntColl, "", neColleague},
      {"回访", nrOnce, 0, ntColl, COLL.c_str(), neNone},
      {"回访", nrWeekly, 0, ntMe, "", neWeekDays},
      {"回访", nrWeekly, 128, ntMe, "", neWeekDays},  // no day of the week
      {"回访", nrWeekly, 64, ntMe, "", neNone},
      {"回访", nrDaily, 0, ntMe, "", neNone},
      {"回访", nrMonthly, 0, ntMe, "", neNone},
  };
  for (const Case& c : cases) {
    TNoticeInput in;
    in.Title = c.title;
    in.Repeat = c.repeat;
    // The days use the bits 1 to 64, so 128 holds none of them and is refused like 0, while 64
    // alone is enough. The other repeats pass with 0.
    in.WeekBits = c.week;
    in.To = c.to;
    in.ToID = c.toID;
    EXPECT_EQ(TNoticeEditC::Check(in), c.err) << c.title << " " << c.repeat << " " << c.to;
  }
}

TEST(NoticeRules, RecipientRightsByDataScope) {
  struct Case {
    int scope;
    bool coll, afflt, all;
  } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, true}};
  for (const Case& c : cases) {
    TRole role;
    // Each scope keeps the rights of the one below and adds one: 1 the colleague, 2 also Afflt, 3
    // also All. prv_IsMain stays 0 throughout, so prv_Me is the only value that varies.
    role.InitData(ISuperObject::Parse("{\"prv_IsMain\":0,\"prv_Me\":" + std::to_string(c.scope) + "}"), nullptr);
    const TNoticeRights r = NoticeRights(role);
    EXPECT_EQ(r.Colleague, c.coll) << c.scope;
    EXPECT_EQ(r.Afflt, c.afflt) << c.scope;
    EXPECT_EQ(r.All, c.all) << c.scope;
  }
}

// ---------------------------------------------------------------------------
// the lists

class NoticeLists : public NoticeFixture {
 protected:
  // The ids of a list read for the signed-on user on that day.
  std::set<std::string> Ids(bool isMe, TDateTime day) {
    // A set compares membership only, so the order of the list plays no part. The user is taken
    // from logon.UID, and assigning another id there switches the viewer.
    std::set<std::string> ids;
    for (const ISuperObject& r : TNoticeDBRead::ReadList(isMe, logon.UID, day)) ids.insert(r.S("nt_ID"));
    return ids;
  }
  ISuperObject RowOf(bool isMe, const std::string& id) {
    for (const ISuperObject& r : TNoticeDBRead::ReadList(isMe, logon.UID, kDay))
      if (r.S("nt_ID") == id) return r;
    return {};
  }
  static ISuperObject IdReq(const std::string& id) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("ID", id);
    return q;
  }
};

// Running reminders stay listed although their date is ten days old. For a stopped one nt_Date is
// the day of the stop, and the time it remains counts from there: that day alone in the shared
// list, three more days in the own list. The shared list takes what the user created or receives,
// the own list what the user created.
TEST_F(NoticeLists, WhoSeesWhichReminderOnWhichDay) {
  const std::string own = Save(1, ME, Input("自己的"), kDay - 10);
  const std::string toColl = Save(2, ME, Input("给同事", ntColl, COLL), kDay - 10);
  const std::string fromColl = Save(3, COLL, Input("同事给我", ntColl, ME), kDay - 10);
  const std::string collOwn = Save(4, COLL, Input("同事自己的"), kDay - 10);
  const std::string stopped = Save(5, ME, Input("今天停止"), kDay - 10);  // saved earlier
  const std::string deleted = Save(6, ME, Input("删掉的", ntColl, COLL), kDay);
  const std::string stopped3 = Save(7, ME, Input("三天前停止"), kDay - 10);
  const std::string stopped4 = Save(8, ME, Input("四天前停止"), kDay - 10);

  ASSERT_TRUE(TNoticeDBSave::Stop(IdReq(stopped), kDay).B("Result"));
  // The day given to Stop replaces the saved date, which puts these two reminders on either side
  // of the own list's limit.
  ASSERT_TRUE(TNoticeDBSave::Stop(IdReq(stopped3), kDay - 3).B("Result"));
  ASSERT_TRUE(TNoticeDBSave::Stop(IdReq(stopped4), kDay - 4).B("Result"));
  ASSERT_TRUE(DataPostEx.Save("NoticeDBSave", "ExDel", IdReq(deleted)).B("Result"));

  // the stop is the reminder's last change; the delete keeps the row
  EXPECT_EQ(Stored(stopped).I("nt_End"), 1);
  EXPECT_EQ(Stored(stopped).S("nt_Date"), "2026-03-06");
  EXPECT_EQ(Stored(deleted).I("State"), 0);
  EXPECT_EQ(Stored(stopped).I("UpdateCt"), 0);  // uploaded by the next synchronisation

  const std::set<std::string> sharedToday = {own, toColl, fromColl, stopped};
  EXPECT_EQ(Ids(false, kDay), sharedToday);
  EXPECT_EQ(Ids(false, kDay + 1), (std::set<std::string>{own, toColl, fromColl}));
  // On kDay the limit is kDay - 3: stopped3 is dated exactly there and stays, stopped4 is a day
  // older and drops out. fromColl is missing because ME receives it but did not create it.
  EXPECT_EQ(Ids(true, kDay), (std::set<std::string>{own, toColl, stopped, stopped3}));
  EXPECT_EQ(Ids(true, kDay + 3), (std::set<std::string>{own, toColl, stopped}));
  EXPECT_EQ(Ids(true, kDay + 4), (std::set<std::string>{own, toColl}));

  // the colleague's name under "提醒人" for the creator and the colleague
  ISuperObject mine = RowOf(false, toColl);
  TNoticeListC::ListRow(mine, false);
  EXPECT_EQ(mine.S("ToIt"), "李同事");
  EXPECT_EQ(mine.S("nt_FromUserNM"), "测试员");
  EXPECT_EQ(mine.S("nt_Del"), "停止");
  ISuperObject stop = RowOf(false, stopped);
  TNoticeListC::ListRow(stop, false);
  EXPECT_EQ(stop.S("nt_StateNM"), "结束");
  EXPECT_EQ(stop.S("nt_Del"), "--");

  logon.UID = COLL;
  // The colleague sees toColl as its recipient and the other two as their creator. The deleted
  // reminder was addressed to the colleague as well and stays out.
  EXPECT_EQ(Ids(false, kDay), (std::set<std::string>{toColl, fromColl, collOwn}));
  EXPECT_EQ(Ids(true, kDay), (std::set<std::string>{fromColl, collOwn}));
  ISuperObject theirs = RowOf(false, toColl);
  TNoticeListC::ListRow(theirs, false);
  EXPECT_EQ(theirs.S("ToIt"), "李同事");
  EXPECT_EQ(theirs.S("nt_FromUserNM"), "测试员");

  logon.UID = OTHER;
  EXPECT_TRUE(Ids(false, kDay).empty());
  EXPECT_TRUE(Ids(true, kDay).empty());
}

TEST_F(NoticeLists, RoutesReadAndWriteOnlyTheCompanysReminders) {
  const std::string id = Save(1, ME, Input("回访"), kDay);
  // the route by name: the own list of the signed-on user, today
  const std::string today = Save(2, ME, Input("今天"), Today());
  ISuperObject req = ISuperObject::Object();
  req.SetB("IsMe", true);
  ISuperObject rows = DataPostEx.Exe("NoticeDBRead", "ExReadList", req);
  ASSERT_TRUE(rows.IsArray());
  // The request names no day, so the route reads for today. Both reminders are running, so the one
  // dated kDay counts as well as the one saved today.
  EXPECT_EQ(rows.Length(), 2u);

  ISuperObject row = DataPostEx.Exe("NoticeDBRead", "ExReadRow", IdReq(id));
  EXPECT_EQ(row.S("nt_ID"), id);
  // ExReadRow gives the stored form that RowToInput reads, not the "09时05分" that ListRow makes of
  // it.
  EXPECT_EQ(row.S("nt_ToTime"), "09:05:00");
  EXPECT_EQ(row.S("nt_FromUserID"), ME);
  EXPECT_EQ(row.I("UserCode"), 1001);

  // a stop through the route dates the reminder today
  ASSERT_TRUE(DataPostEx.Save("NoticeDBSave", "ExStop", IdReq(id)).B("Result"));
  EXPECT_EQ(Stored(id).S("nt_Date"), TodayText());

  // another company's reminder is neither read nor written
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diNotice) + " SET UserCode = 2002, nt_End = 0 WHERE nt_ID = " +
                    TSqlMerge::X(today));
  EXPECT_TRUE(DataPostEx.Exe("NoticeDBRead", "ExReadRow", IdReq(today)).S("nt_ID").empty());
  // Both functions refuse three ids: the row now under company 2002, a text that is SQL rather
  // than an id, and a well-formed id under which nothing was saved.
  for (const char* fun : {"ExStop", "ExDel"}) {
    EXPECT_FALSE(DataPostEx.Save("NoticeDBSave", fun, IdReq(today)).B("Result")) << fun;
    EXPECT_FALSE(DataPostEx.Save("NoticeDBSave", fun, IdReq("x'00' OR 1=1")).B("Result")) << fun;
    EXPECT_FALSE(DataPostEx.Save("NoticeDBSave", fun, IdReq(Nid(99))).B("Result")) << fun;
  }
  // A false Result does not yet show that nothing was written, so the row itself is read again.
  EXPECT_EQ(Stored(today).I("nt_End"), 0);
  EXPECT_EQ(Stored(today).I("State"), 1);
}

}  // namespace
