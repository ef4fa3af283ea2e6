#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uUserContext.h"
#include "core/uTypeUnits.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

ISuperObject FixtureReply() {
  std::string file = std::string(HS_SOURCE_DIR) + "/tests/shell/data/logon_reply.json";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  ISuperObject reply = ParseJson(text.str());
  if (!reply.IsObject()) throw std::runtime_error("cannot read " + file);
  return reply;
}

// A context over a reply with only an account book.
void InitBook(TUserMain& um, int64_t perNow, int64_t beginDay) {
  ISuperObject reply = NewJson();
  ISuperObject book = NewJson();
  book.SetI("ab_ID", 5);
  book.SetI("ab_PerNow", perNow);
  book.SetI("ab_PerBeginDay", beginDay);
  reply.SetO("AccBook", book);
  um.InitData(reply);
}

TDateTime At(int y, int m, int d, int hh = 0, int nn = 0, int ss = 0) {
  TDateTime t = 0;
  TryEncodeTime(hh, nn, ss, 0, t);
  return EncodeDate(y, m, d) + t;
}

std::string Day(TDateTime d) { return TFun::DateToStrA(d); }

}  // namespace

TEST(UserMain, GettersReadTheMergedLogonReply) {
  TUserMain um;
  ISuperObject reply = FixtureReply();
  um.InitData(reply);

  // account book and its commodity switches (ab_IsCmS 133 = 1 + 4 + 128)
  EXPECT_EQ(um.B_ID(), 11);
  EXPECT_EQ(um.B_Name(), "默认账套");
  EXPECT_TRUE(um.B_IsMain());
  EXPECT_EQ(um.B_PerNow(), 202402);
  EXPECT_TRUE(um.B_IsAdu());
  EXPECT_FALSE(um.B_IsPro());
  EXPECT_EQ(um.B_PPlace(), 4);
  EXPECT_DOUBLE_EQ(um.B_Tax(), 0.13);
  EXPECT_FALSE(um.B_IsWizard());
  EXPECT_TRUE(um.C_IsUnits());
  EXPECT_FALSE(um.C_IsSN());
  EXPECT_TRUE(um.C_IsShel());
  EXPECT_FALSE(um.C_IsPro());
  EXPECT_TRUE(um.C_IsUnit());
  EXPECT_TRUE(um.C_IsOutShel());
  EXPECT_EQ(um.C_IsCmS(), 133);
  // captions: a named level, a level named empty, a level not named
  EXPECT_EQ(um.C_PrCpt(), "门店价");
  EXPECT_EQ(um.C_LowCpt(), "最低限价");
  EXPECT_EQ(um.C_WtoCpt(), "批发价");
  EXPECT_EQ(um.GetPriCpt(2, "{\"2\":\"会员价\"}"), "会员价");
  EXPECT_EQ(um.GetPriCpt(3, "{\"2\":\"会员价\"}"), "批发价");
  EXPECT_EQ(um.GetPriCpt(4, "no json"), "Vip价");
  EXPECT_EQ(um.GetPriCpt(7, ""), "");

  // branch
  EXPECT_EQ(um.A_ID(), 21);
  EXPECT_EQ(um.A_Name(), "总部");
  EXPECT_EQ(Day(um.A_Date()), "2023-03-02");
  EXPECT_TRUE(um.A_IsBegin());
  EXPECT_TRUE(um.IsFirstCheckout());  // opened in 202303, now in 202402

  // company: NeInfo with AccUnt merged into it
  EXPECT_EQ(um.E_ID(), 1001);
  EXPECT_EQ(um.E_UserCode(), "1001");
  EXPECT_EQ(um.UserCodeI(), 1001);
  EXPECT_EQ(um.E_Name(), "恒算测试商行");
  EXPECT_EQ(um.E_Lname(), "13800138000");
  EXPECT_EQ(um.E_Lcount(), 17);
  EXPECT_EQ(um.E_ClearData(), 3);
  EXPECT_EQ(um.E_CoNameEditNum(), 2);

  // user: User with UserBook and UserInfo merged into it
  EXPECT_EQ(um.U_ID(), "8F0E0C7A1B2C4D5E9F00112233445566");
  EXPECT_FALSE(um.U_IsMain());
  EXPECT_EQ(um.U_Name(), "王小明");
  EXPECT_EQ(um.U_LoginName(), "小王");
  EXPECT_EQ(um.U_DeptID(), "AA000000000000000000000000000001");
  EXPECT_EQ(Day(um.U_LoginDate()), "2024-05-06");
  EXPECT_EQ(Day(um.U_FirstDate()), "2023-03-05");
  EXPECT_EQ(um.U_LoginPass(), "*") << "only the mark of a password set";
  EXPECT_EQ(um.U_Idx(), 7);
  EXPECT_EQ(um.U_Indexes(), 15);
  EXPECT_TRUE(um.U_IsNotAdu());
  EXPECT_EQ(um.U_DefCustID(), "CC000000000000000000000000000001");
  EXPECT_EQ(um.U_DefCustNM(), "零售客户");
  EXPECT_EQ(um.U_DefSuppID(), "CC000000000000000000000000000002");
  EXPECT_EQ(um.U_DefSuppNM(), "临时供应商");
  EXPECT_EQ(TJons::S(reply.O("User"), "cn_Name"), "王小明");  // the reply's own User object is merged

  EXPECT_EQ(um.ScoreNum(), 345);
  EXPECT_EQ(TJons::IV(um.Ver(), "av_GoldRate"), 2);
  EXPECT_EQ(um.NetType(), ntpNet);
  EXPECT_EQ(um.GetUserData(),
            "{\"E\":1001,\"U\":\"8F0E0C7A1B2C4D5E9F00112233445566\",\"B\":11,\"A\":21,\"P\":\"00AB11CD\","
            "\"I\":\"\"}")
      << "the password typed at the logon, as carried";
}

TEST(UserMain, BeforeTheLogonOnlyTheSafePartsAnswer) {
  TUserMain um;
  EXPECT_EQ(um.GetUserData(), "");
  EXPECT_EQ(um.E_ID(), 0);
  EXPECT_EQ(um.U_ID(), "");
  EXPECT_FALSE(um.B_IsAdu());
  std::string id = um.SysCode();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(id, um.NewUID());
  EXPECT_EQ(um.UpdateTime().size(), 19u);
  EXPECT_THROW(um.A_Date(), std::runtime_error);  // no branch date: the conversion error
}

TEST(UserMain, BothContextsShareTheReplyAndSeeMergedChanges) {
  TUserMain ui, db;
  ui.InitData(FixtureReply());
  db.InitData(ui.ServerData());

  ISuperObject change = NewJson();
  change.SetI("ab_ID", 999);
  change.SetI("ab_PerNow", 202405);
  change.SetI("ab_IsAdu", 0);
  ui.UpdateBooks(change);
  EXPECT_FALSE(change.Has("ab_ID"));  // removed from the caller's object
  EXPECT_EQ(db.B_ID(), 11);           // the book keeps its own id
  EXPECT_EQ(db.B_PerNow(), 202405);
  EXPECT_FALSE(db.B_IsAdu());
  EXPECT_EQ(Day(db.B_MinDate()), "2024-05-01");
  EXPECT_EQ(Day(db.B_MaxDate()), "2024-05-31");

  ISuperObject aff = NewJson();
  aff.SetS("af_Name", "二店");
  ui.UpdataData(ISuperObject(), aff, ISuperObject());
  EXPECT_EQ(db.A_Name(), "二店");
}

TEST(UserMain, SwitchUserTakesOverTheUserPartOnly) {
  TUserMain ui, db;
  ui.InitData(FixtureReply());
  db.InitData(ui.ServerData());

  ISuperObject answer = NewJson();
  ISuperObject user = NewJson();
  user.SetS("us_CNID", "DD000000000000000000000000000001");
  user.SetS("us_DeptID", "AA000000000000000000000000000009");
  user.SetI("us_IsMain", 1);
  answer.SetO("User", user);
  ISuperObject info = NewJson();
  info.SetS("cn_Name", "老板");
  answer.SetO("UserInfo", info);
  ISuperObject role = NewJson();
  role.SetI("prv_IsMain", 1);
  role.SetI("prv_Me", 3);
  answer.SetO("RoleG", role);
  ui.SwitchUser(answer);
  db.InitData(ui.ServerData());

  EXPECT_EQ(db.U_ID(), "DD000000000000000000000000000001");
  EXPECT_EQ(db.U_DeptID(), "AA000000000000000000000000000009");
  EXPECT_EQ(db.U_Name(), "老板");
  EXPECT_TRUE(db.Role().IsMain());
  EXPECT_TRUE(db.Role().BookAuth());
  EXPECT_EQ(db.B_ID(), 11);  // book, branch and company stay
  EXPECT_EQ(db.E_ID(), 1001);
  EXPECT_TRUE(TJons::IsNull(ui.ServerData().O("UserBook")));  // missing in the answer: null
}

TEST(UserMain, SettingsComeFromTheMainSectionOfTheIniFile) {
  TTempDir dir;
  std::ofstream(dir.File("lm.ini")) << "[Other]\nPeriod=4\n[Main]\nZoom=2\nPeriod=5\nGridDefRow = 3\nGridDefRowNum=x\n";
  TUserMain um(dir.File("lm.ini"));
  EXPECT_EQ(um.Period(), 5);
  EXPECT_EQ(um.GridDefRow(), 3);
  EXPECT_EQ(um.GridDefRowNum(), -1);  // not a whole number: matches no choice
  TUserMain none(dir.File("missing.ini"));
  EXPECT_EQ(none.Period(), 1);
}

TEST(UserMain, DatePeriodFollowsTheSetting) {
  TTempDir dir;
  std::string today = Day(Today());
  struct Case { int period; std::string expected; } cases[] = {
      {1, today},
      {2, Day(Today() - 1) + " > " + today},
      {3, Day(Today() - 2) + " > " + today},
      {4, Day(Today() - 7) + " > " + today},
      {5, TFun::DateTwoToStr(TFun::DateMonthStart(Today()), Today())},
      {0, ""},
      {6, ""},
  };
  for (const Case& c : cases) {
    std::string ini = dir.File("lm" + std::to_string(c.period) + ".ini");
    std::ofstream(ini) << "[Main]\nPeriod=" << c.period << "\n";
    TUserMain um(ini);
    EXPECT_EQ(um.DatePeriod(), c.expected) << "Period=" << c.period;
  }
}

// Periods: a period starts on the book's start day of its month (clamped to
// the month's last day) and ends the day before the next one starts.
TEST(UserMain, PeriodRangesAtMonthEndsAndLateStartDays) {
  struct Case { int64_t day, per; const char* min; const char* max; } cases[] = {
      {0, 202402, "2024-02-01", "2024-02-29"},
      {1, 202302, "2023-02-01", "2023-02-28"},
      {1, 202312, "2023-12-01", "2023-12-31"},
      {10, 202402, "2024-02-10", "2024-03-09"},
      {28, 202302, "2023-02-28", "2023-03-27"},
      {29, 202302, "2023-02-28", "2023-03-28"},
      {29, 202402, "2024-02-29", "2024-03-28"},
      {30, 202402, "2024-02-29", "2024-03-29"},
      {31, 202402, "2024-02-29", "2024-03-30"},
      {31, 202404, "2024-04-30", "2024-05-30"},
      {31, 202312, "2023-12-31", "2024-01-30"},
      {30, 202401, "2024-01-30", "2024-02-28"},
  };
  for (const Case& c : cases) {
    TUserMain um;
    InitBook(um, c.per, c.day);
    SCOPED_TRACE("start day " + std::to_string(c.day) + ", period " + std::to_string(c.per));
    EXPECT_EQ(Day(um.MPerDate(0)), c.min);
    EXPECT_EQ(Day(um.B_MinDate()), c.min);
    EXPECT_EQ(Day(um.B_MaxDate()), c.max);
    EXPECT_EQ(um.GetAccPerID(um.B_MinDate()), c.per);
    EXPECT_EQ(um.GetAccPerID(um.B_MaxDate() + 0.99), c.per);
    EXPECT_NE(um.GetAccPerID(um.B_MinDate() - 1), c.per);
    EXPECT_NE(um.GetAccPerID(um.B_MaxDate() + 1), c.per);
    std::string mess;
    EXPECT_TRUE(um.DateBetween(um.B_MinDate(), mess));
    EXPECT_TRUE(um.DateBetween(um.B_MaxDate() + 0.5, mess));  // any time of the last day
    EXPECT_FALSE(um.DateBetween(um.B_MaxDate() + 1, mess));
    EXPECT_EQ(mess, std::string("请在") + c.min + "至" + c.max + "之间");
  }
}

// Every day of three years belongs to exactly the period whose range holds
// it, for every start day.
TEST(UserMain, EveryDayFallsInsideTheRangeOfItsPeriod) {
  for (int64_t startDay = 0; startDay <= 31; ++startDay) {
    TUserMain um;
    InitBook(um, 202301, startDay);
    for (TDateTime d = EncodeDate(2023, 1, 1); d < EncodeDate(2026, 1, 1); d += 1) {
      int64_t per = um.GetAccPerID(d);
      ASSERT_LE(um.MPerDate(per), d) << Day(d) << " start day " << startDay;
      ASSERT_GE(um.PeriodEnd(per), d) << Day(d) << " start day " << startDay;
    }
    if (startDay < 2) {
      EXPECT_EQ(um.GetAccPerID(EncodeDate(2024, 3, 1)), 202403);  // calendar months never move back
      EXPECT_EQ(um.GetAccPerID(EncodeDate(2024, 1, 1)), 202401);
    }
  }
  TUserMain um;
  InitBook(um, 202401, 5);
  EXPECT_EQ(um.GetAccPerID(EncodeDate(2024, 1, 4)), 202312);
  EXPECT_EQ(um.GetAccPerID(EncodeDate(2024, 1, 5)), 202401);
  EXPECT_EQ(um.GetAccPerID(EncodeDate(2024, 2, 4)), 202401);
  EXPECT_EQ(um.GetAccPerID("2024-02-05"), 202402);
  EXPECT_EQ(um.GetAccPerID("not a date"), um.GetAccPerID(Today()));
}

TEST(UserMain, AnInvalidCurrentPeriodLeavesNoRange) {
  TUserMain um;
  InitBook(um, 202413, 0);
  EXPECT_THROW(um.MPerDate(0), std::runtime_error);
  EXPECT_EQ(Day(um.B_MinDate()), Day(Today()));
  EXPECT_EQ(Day(um.B_MaxDate()), Day(Today()));
  EXPECT_EQ(um.BoolAccPerCn(), " -> ");
  InitBook(um, 202402, 0);
  EXPECT_EQ(um.BoolAccPerCn(), "24-02-01 -> 24-02-29");
}

// The stamp counts milliseconds to the local time of China (UTC+8).
TEST(UserMain, TimeStampIsUtcOfChinaLocalTime) {
  EXPECT_EQ(TUserMain::LocalToStamp(At(1970, 1, 1, 8)), 0);
  EXPECT_EQ(TUserMain::LocalToStamp(At(2024, 5, 6, 7, 8, 9)), 1714950489000LL);
  EXPECT_EQ(TUserMain::LocalToStamp(At(2000, 1, 1)), 946656000000LL);

  TUserMain um;
  int64_t before = TUserMain::LocalToStamp(EncodeDate(2024, 5, 6) + TimeOf(Now()));
  int64_t stamp = um.GetTimeStamp(EncodeDate(2024, 5, 6) + 0.75);  // the date's own time is ignored
  int64_t after = TUserMain::LocalToStamp(EncodeDate(2024, 5, 6) + TimeOf(Now()));
  EXPECT_LE(before, stamp);
  EXPECT_LE(stamp, after);
  before = TUserMain::LocalToStamp(Now());
  int64_t now = um.Timestamp();
  after = TUserMain::LocalToStamp(Now());
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

TEST(UserMain, DocumentCodesCarryTheUserIndexAndTheTime) {
  struct Case { int64_t idx; const char* expected; } cases[] = {
      {7, "XS07240506070809"},
      {123, "XS123240506070809"},
      {0, "XS00240506070809"},
  };
  for (const Case& c : cases) {
    TUserMain um;
    ISuperObject reply = NewJson();
    ISuperObject user = NewJson();
    user.SetI("us_Idx", c.idx);
    reply.SetO("User", user);
    um.InitData(reply);
    EXPECT_EQ(um.GetCodeAt("XS", At(2024, 5, 6, 7, 8, 9)), c.expected);
  }
}

// Codes made within one second must not collide: each takes the next free
// second, and the codes stay real date-times in issue order.
TEST(UserMain, DocumentCodesWithinOneSecondAreUnique) {
  TUserMain um;
  um.InitData(FixtureReply());
  const TDateTime at = At(2024, 12, 31, 23, 59, 30);
  std::set<std::string> codes;
  std::string last;
  for (int i = 0; i < 2000; ++i) {
    std::string code = um.GetCodeAt("UQ", at);
    ASSERT_EQ(code.size(), 16u);
    ASSERT_TRUE(codes.insert(code).second) << code;
    ASSERT_LT(last, code);
    last = code;
    std::string t = code.substr(4);
    TDateTime parsed = 0;
    ASSERT_TRUE(TryStrToDateTime("20" + t.substr(0, 2) + "-" + t.substr(2, 2) + "-" + t.substr(4, 2) + " " +
                                     t.substr(6, 2) + ":" + t.substr(8, 2) + ":" + t.substr(10, 2),
                                 parsed))
        << code;
  }
  EXPECT_EQ(*codes.begin(), "UQ07241231235930");
  EXPECT_TRUE(codes.count("UQ07250101000000"));  // the run crosses midnight into a real new day
  // a code of another prefix at the same moment is not pushed on
  EXPECT_EQ(um.GetCodeAt("UR", at), "UR07241231235930");
  // codes made now by the clock differ as well
  std::string a = um.GetCode("NW"), b = um.GetCode("NW");
  EXPECT_NE(a, b);
}

TEST(UserMain, OnlyTheGlobalContextFeedsTheDataLayer) {
  TUserMain* before = UserMain;
  TUserMain* um = new TUserMain();
  UserMain = um;
  um->InitData(FixtureReply());
  EXPECT_EQ(UserMainCtx(), um);
  EXPECT_EQ(UserMainCtx()->E_ID(), 1001);
  EXPECT_EQ(UserMainCtx()->B_PerNow(), 202402);
  UserMain = before;
  delete um;
  EXPECT_EQ(UserMainCtx(), nullptr);
}

// A new document starts today, unless today lies in a month already closed
// (the current month closed before its end): then on the first day of the
// open period. A today after the open period stays (the month still waits to
// be closed); a book without a period starts today. The new-row templates of
// documents take it.
TEST(UserMain, ANewDocumentStartsInTheOpenPeriod) {
  int y, m, d;
  DecodeDate(Today(), y, m, d);
  const int64_t thisPer = y * 100LL + m;
  const int64_t nextPer = m == 12 ? (y + 1) * 100LL + 1 : thisPer + 1;
  const int64_t lastPer = m == 1 ? (y - 1) * 100LL + 12 : thisPer - 1;
  const std::string today = Day(Today());
  const std::string nextFirst = m == 12 ? Day(EncodeDate(y + 1, 1, 1)) : Day(EncodeDate(y, m + 1, 1));
  const struct {
    int64_t per;
    std::string date;
  } cases[] = {{thisPer, today}, {nextPer, nextFirst}, {lastPer, today}, {0, today}};
  for (const auto& c : cases) {
    TUserMain um;
    InitBook(um, c.per, 0);
    SCOPED_TRACE(c.per);
    EXPECT_EQ(um.NewDocDate(), c.date);
    SetUserMainCtx(&um);
    EXPECT_EQ(NewDocDateText(), c.date);
    ISuperObject sr = ISuperObject::Object(), fn = ISuperObject::Object(), ic;
    NewRowSR(sr, 103);
    NewRowFn(fn, 601, 1);
    NewRowIc(ic);
    EXPECT_EQ(sr.S("sr_Date"), c.date);
    EXPECT_EQ(fn.S("fn_Date"), c.date);
    EXPECT_EQ(ic.S("ic_Date"), c.date);
    SetUserMainCtx(nullptr);
  }
}
