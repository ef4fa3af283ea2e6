// The rules of the sign-up and reset frames without widgets: what each
// request carries (texts trimmed, the password enciphered as a logon sends
// it, the typed code as "VC"), and the countdown with the life of a code.

#include <gtest/gtest.h>

#include <string>

#include "core/uEncrypt.h"
#include "core/uStrFun.h"
#include "shell/uLogonC.h"
#include "shell/uLogonRegC.h"

TEST(LogonRegRules, RequestsCarryTrimmedTextsTheEncipheredPasswordAndTheTypedCode) {
  const std::string pass = EncryptStr(FilteredSqlStr("it's/1"));
  struct {
    const char* what;
    ISuperObject request;
    const char* json;
  } const cases[] = {
      {"code for a sign-up", VerCodeRegData(" 恒算商行 ", " 13912345678 "),
       R"({"C":"恒算商行","T":"13912345678","D":0,"Logon":"Logon"})"},
      {"sign-up", RegUserData("恒算商行", "13912345678", " it's/1 ", " 123456 "),
       R"({"C":"恒算商行","T":"13912345678","P":")" "PASS" R"(","Logon":"Logon","VC":"123456"})"},
      {"code for a reset", VerCodePassData("13912345678 "), R"({"T":"13912345678","Logon":"Logon"})"},
      {"reset", ResetPassData("13912345678", "it's/1", "654321"),
       R"({"T":"13912345678","P":")" "PASS" R"(","Logon":"Logon","VC":"654321"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string want = c.json;
    const size_t at = want.find("PASS");
    if (at != std::string::npos) want.replace(at, 4, pass);
    EXPECT_EQ(c.request.AsJSon(), want);
  }
  EXPECT_EQ(PassCipher(" it's/1 "), pass) << "the password of every request as a logon sends it";
}

TEST(LogonRegRules, ACodeLivesFromAnAcceptedRequestUntilTheCountdownRunsOut) {
  TVerCodeClock clock;
  EXPECT_EQ(clock.Caption(), "获取验证码");
  EXPECT_FALSE(clock.CodeLive()) << "no code asked";
  clock.Start();
  EXPECT_FALSE(clock.CodeLive()) << "asked, not yet accepted";
  EXPECT_TRUE(clock.Tick());
  EXPECT_EQ(clock.Caption(), "59秒后重新获取");
  clock.CodeSent();
  EXPECT_TRUE(clock.CodeLive());
  for (int i = 2; i < cVerCodeWait; ++i) ASSERT_TRUE(clock.Tick()) << i;
  EXPECT_EQ(clock.Caption(), "1秒后重新获取");
  EXPECT_TRUE(clock.CodeLive());
  EXPECT_FALSE(clock.Tick()) << "the sixtieth tick ends it";
  EXPECT_EQ(clock.Caption(), "获取验证码");
  EXPECT_FALSE(clock.CodeLive());
  clock.CodeSent();  // an answer after the countdown brings no code back
  EXPECT_FALSE(clock.CodeLive());
  clock.Start();
  EXPECT_FALSE(clock.CodeLive()) << "a new request: the old code is gone";
}
