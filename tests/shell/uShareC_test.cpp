/*
 * Checks the data side of sharing the program with friends: the display columns of the friend
 * grid, the input for a new friend and the link that is handed out. FillShareRows works on the
 * rows in place, while TShareInput first judges the input with Check and then builds the row to
 * store with SaveRow. The link test goes the whole way round: it builds a link, cuts off the part
 * behind the hash and decrypts it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/uEncrypt.h"
#include "shell/uShareC.h"
#include "support/RewardRows.h"

namespace {

// A friend whose state the server sent as "服务器状态".
ISuperObject Friend(int64_t zToID, int64_t zDayDiff, const std::string& zPrv, const std::string& zCity) {
  ISuperObject r = FriendRow("A1", zToID, zDayDiff, zPrv, zCity);
  // A recognisable text, so that a case can tell a state left alone from one written by
  // FillShareRows.
  r.SetS("as_State", "服务器状态");
  r.SetS("av_LevelName", "V1");
  return r;
}

}  // namespace

// The friend grid's states and regions, one row per case.
TEST(ShareRows, StateAndRegionFollowSignUpAndDaysLeft) {
  // The state counts down from 90 days: 30 days gone leave 60, 89 leave 1, and from 91 on the
  // invitation has expired. A friend with an as_ToID is signed up whatever the days. A city
  // without a province still gives 未知.
  struct TCase {
    int64_t ToID, DayDiff;
    const char *Prv, *City;
    const char *State, *ToState, *Qy;
  } cases[] = {
      {0, 30, "广东", "深圳", "60天过期", "未注册", "广东>深圳"},
      {0, 0, "", "", "90天过期", "未注册", "未知"},
      {0, 89, "广东", "", "1天过期", "未注册", "广东"},
      // exactly the last day keeps what the server sent
      {0, 90, "", "深圳", "服务器状态", "未注册", "未知"},
      {0, 91, "浙江", "杭州", "已过期", "未注册", "浙江>杭州"},
      {0, 400, "", "", "已过期", "未注册", "未知"},
      // a friend who signed up, whatever the days
      {7, 91, "", "", "已注册", "标准版(V1)", "未知"},
      {7, 30, "江苏", "南京", "已注册", "标准版(V1)", "江苏>南京"},
  };
  ISuperObject rows = ISuperObject::Array();
  for (const TCase& c : cases) rows.Add(Friend(c.ToID, c.DayDiff, c.Prv, c.City));
  FillShareRows(rows);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TCase& c = cases[i];
    SCOPED_TRACE("as_ToID " + std::to_string(c.ToID) + " DayDiff " + std::to_string(c.DayDiff));
    const ISuperObject r = rows.At(i);
    EXPECT_EQ(r.S("as_State"), c.State);
    EXPECT_EQ(r.S("av_ToState"), c.ToState);
    EXPECT_EQ(r.S("as_Qy"), c.Qy);
  }
  // elements that are no rows are left alone
  ISuperObject mixed = ISuperObject::Array();
  // A plain string among the rows must neither be changed nor stop the run.
  mixed.AddS("x");
  FillShareRows(mixed);
  EXPECT_EQ(mixed.At(0).AsString(), "x");
}

// Ten digits are refused, eleven are accepted, and so is a landline number with a dash. Blanks
// around the number do not matter, and the name is checked first: with both inputs empty the
// answer is scNoName.
TEST(ShareInput, TheNumberMustBeAPhoneNumberAndRequiredInputsGiven) {
  struct TCase {
    const char *Name, *Tel;
    TShareInput::TCheck Check;
  } cases[] = {
      {"张三", "12345", TShareInput::scBadTel},       {"张三", "1380013800", TShareInput::scBadTel},
      {"张三", "13800138000", TShareInput::scOk},     {"张三", " 13800138000 ", TShareInput::scOk},
      {"张三", "0755-8888888", TShareInput::scOk},    {"  ", "13800138000", TShareInput::scNoName},
      {"张三", "   ", TShareInput::scNoTel},          {"", "", TShareInput::scNoName},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + "/" + c.Tel);
    // The values go by position: name, number, company, province, city.
    TShareInput in{c.Name, c.Tel, "", "", ""};
    EXPECT_EQ(in.Check(), c.Check);
  }
  EXPECT_EQ(ShareCheckText(TShareInput::scBadTel), "请输入正确的电话号码！");
  EXPECT_EQ(ShareCheckText(TShareInput::scOk), "");
}

TEST(ShareInput, TheSavedRowIsTrimmedAndGetsANewId) {
  TShareInput in{" 张三 ", " 13800138000", " 某某商贸 ", "广东", "深圳"};
  // Saving the same input twice must give two ids, so the id is made at each call and not kept in
  // the input.
  const ISuperObject a = in.SaveRow();
  const ISuperObject b = in.SaveRow();
  EXPECT_EQ(a.S("as_ID").size(), 32u);
  EXPECT_NE(a.S("as_ID"), b.S("as_ID"));
  EXPECT_EQ(a.S("as_ToCustName"), "张三");
  EXPECT_EQ(a.S("as_ToTel"), "13800138000");
  EXPECT_EQ(a.S("as_ToCoName"), "某某商贸");
  EXPECT_EQ(a.S("as_Prv"), "广东");
  EXPECT_EQ(a.S("as_City"), "深圳");
}

TEST(ShareInput, TheNumberCaptionCountsCharacters) {
  // An empty number shows the bare caption without "(0)".
  EXPECT_EQ(ShareTelCaption(""), "手机号");
  EXPECT_EQ(ShareTelCaption("138"), "手机号(3)");
  EXPECT_EQ(ShareTelCaption("13800138000"), "手机号(11)");
}

// Behind the "#" the link carries only scrambled text, which the second
// key turns back into the company's number and the user's id.
TEST(ShareLink, CarriesTheScrambledIdentityBehindTheHash) {
  const std::string link = ShareLink("https://hengsuan.example", "13800138000", "U-42");
  const std::string head = "https://hengsuan.example/deziriru.html#";
  // rfind with position 0 matches at the start only, so this tests for a prefix.
  ASSERT_EQ(link.rfind(head, 0), 0u) << link;
  const std::string tail = link.substr(head.size());
  // Upper-case hex digits need no escaping in a link.
  EXPECT_EQ(tail.find_first_not_of("0123456789ABCDEF"), std::string::npos) << tail;
  EXPECT_EQ(tail.find("13800138000"), std::string::npos);
  const auto plain = DecryptWithKey(tail, kCipherKeyB);
  // Stops the test before an empty result is dereferenced in the next step.
  ASSERT_TRUE(plain.has_value());
  const ISuperObject who = ISuperObject::Parse(*plain);
  EXPECT_EQ(who.S("T"), "13800138000");
  EXPECT_EQ(who.S("U"), "U-42");
  // Exactly two members, so nothing else about the user travels in the link.
  EXPECT_EQ(who.Count(), 2u);
}
