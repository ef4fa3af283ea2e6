// The set-up wizard's rules against the real server binary, for a company
// that has just signed up: the moves collect the shown page's part both
// ways, the save is sent only when something changed and again after a
// failure, the demo company saves nothing, the network and personal parts go
// to their local places, and the answer reaches the logon context. Also the
// book page's part, the routes' local writes and the opening of the accounts.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include <string>

#include "core/uSQLiteDB.h"
#include "masterdata/uEarlyBooksC.h"
#include "masterdata/uEarlyC.h"
#include "masterdata/uEarlyDBSave.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "masterdata/EarlyWorld.h"

namespace {

// The parts the pages of a first run return, step by step.
ISuperObject Part(int step, const std::string& name = "测试商行") {
  switch (step) {
    case 0: return ParseJson(R"({"cef_CoName":")" + name + R"(","cef_Tel":"0571-1","cef_DoneRatio":20})");
    case 1: return ParseJson(R"({"Type":1,"IP":""})");
    case 2: return ParseJson(R"({"ab_IsCmS":3,"ab_CmPrice":"{\"1\":\"零售价\"}"})");
    case 3: return ParseJson(R"({"ab_PerBegin":202501,"ab_PerBeginDay":0,"ab_IsAdu":1,"ab_IsPro":0,"ab_IsIvc":0,"ab_Cost":2,"ab_Tax":13})");
    case 4: return ISuperObject::Object();
    case 5: return ParseJson(R"({"Zoom":2,"Period":5,"GridDefRow":3,"GridDefRowNum":8})");
    default: return ISuperObject::Object();
  }
}

class EarlyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureCoreApp(); }
  void SetUp() override {
    World.Start();
    Wizard.SetIniFile(World.Ini());
  }

  // Walks from the current step forward to step n, each page returning its part.
  bool WalkTo(int n, const std::string& name = "测试商行") {
    while (Wizard.CurrentTag() < n) {
      const int from = Wizard.CurrentTag();
      if (!Wizard.Next([&] { return Part(from, name); })) return false;
    }
    return true;
  }
  bool Back() {
    const int from = Wizard.CurrentTag();
    return Wizard.Previous([&] { return Part(from); });
  }
  int Sent() { return World.Runs["InitAllSave"]; }

  TEarlyWorld World;
  TEarlyC Wizard;
};

TEST_F(EarlyTest, MovesCollectBothWaysAndARefusedPartKeepsTheStep) {
  EXPECT_TRUE(Wizard.IsEmpty());
  EXPECT_EQ(Wizard.PageParam(0).AsJSon(), R"({"Name":"企业信息","TypeID":9,"MaxLayer":0,"Data":{}})");
  ASSERT_TRUE(WalkTo(2));
  EXPECT_EQ(Wizard.SaveData().O("diCcen").S("cef_CoName"), "测试商行");
  // going back collects the page it leaves
  ASSERT_TRUE(Back());
  EXPECT_EQ(Wizard.CurrentTag(), 1);
  EXPECT_EQ(Wizard.SaveData().O("diBookCmmdt").I("ab_IsCmS"), 3);
  EXPECT_EQ(Wizard.PageParam(2).O("Data").I("ab_IsCmS"), 3) << "the page gets back what it returned";
  ASSERT_TRUE(Back());
  // the company page refuses an empty name: no move either way
  const auto refused = [] { return ISuperObject(); };
  EXPECT_FALSE(Wizard.Next(refused));
  EXPECT_FALSE(Wizard.Previous(refused));
  EXPECT_EQ(Wizard.CurrentTag(), 0);
  EXPECT_FALSE(Wizard.Previous([] { return Part(0); })) << "no step before the first";
  EXPECT_EQ(Wizard.CurrentTag(), 0);

  struct {
    int step;
    bool prev;
    const char* next;
    bool left, enabled;
  } const buttons[] = {{0, false, "下一步", false, true}, {4, true, "下一步", false, true},
                       {5, true, "保存", true, true},     {6, true, "下一步", false, false}};
  for (const auto& b : buttons) {
    const TEarlyButtons got = TEarlyC::Buttons(b.step);
    EXPECT_EQ(got.PrevEnabled, b.prev) << b.step;
    EXPECT_EQ(got.NextCaption, b.next) << b.step;
    EXPECT_EQ(got.NextPictureLeft, b.left) << b.step;
    EXPECT_EQ(got.NextEnabled, b.enabled) << b.step;
  }
}

TEST_F(EarlyTest, TheSaveIsSentOnceForEachChangeAndAgainAfterAFailure) {
  ASSERT_TRUE(WalkTo(6));
  EXPECT_EQ(Sent(), 1);
  EXPECT_EQ(Wizard.OldSaveData().AsJSon(), Wizard.SaveData().AsJSon());
  // leaving the last step backwards adds its part: the next move sends again
  ASSERT_TRUE(Back());
  EXPECT_TRUE(Wizard.SaveData().Has("diOpenAcc"));
  ASSERT_TRUE(WalkTo(6));
  EXPECT_EQ(Sent(), 2);
  // nothing changed since: back and forward sends nothing
  ASSERT_TRUE(Back());
  ASSERT_TRUE(WalkTo(6));
  EXPECT_EQ(Sent(), 2);

  // a change that cannot reach the server keeps the wizard on step 5 ...
  while (Wizard.CurrentTag() > 0) ASSERT_TRUE(Back());
  World.Srv().Stop();
  {
    TipLog tips;
    EXPECT_FALSE(WalkTo(6, "新商行"));
    EXPECT_EQ(Wizard.CurrentTag(), 5);
    EXPECT_FALSE(tips.tips.empty());
  }
  // ... and the next move forward sends it
  World.Srv().Start();
  ASSERT_TRUE(WalkTo(6, "新商行"));
  EXPECT_EQ(Sent(), 3);
  EXPECT_EQ(SQLiteDB->GetRow(diNeInfo, "", "cef_CoName").S("cef_CoName"), "新商行");
  EXPECT_EQ(World.Ctx().E_Name(), "新商行");
}

TEST_F(EarlyTest, TheSaveWritesItsLocalPartsAndTheAnswerReachesTheLogonContext) {
  ASSERT_FALSE(World.Ctx().B_IsAdu());
  ASSERT_TRUE(WalkTo(6));
  // the network part: the settings table, not per user
  EXPECT_EQ(ParseJson(SQLiteDB->ReadIni("SystemNet", "Type", false)).I("Type"), 1);
  // the personal part: the local settings file
  QSettings ini(QString::fromStdString(World.Ini()), QSettings::IniFormat);
  EXPECT_EQ(ini.value("Main/Zoom").toString(), "2");
  EXPECT_EQ(ini.value("Main/Period").toString(), "5");
  EXPECT_EQ(ini.value("Main/GridDefRow").toString(), "3");
  EXPECT_EQ(ini.value("Main/GridDefRowNum").toString(), "8");
  // "AccBook" and "NeInfo" of the answer are merged into the logon context
  EXPECT_TRUE(World.Ctx().B_IsAdu());
  EXPECT_EQ(World.Ctx().B_Cost(), 2);
  EXPECT_EQ(World.Ctx().B_PerBegin(), 202501);
  EXPECT_EQ(World.Ctx().C_IsUnits(), true);
  EXPECT_EQ(World.Ctx().E_Name(), "测试商行");
  // and stored locally as the server's rows
  ISuperObject book = SQLiteDB->GetRow(diAccBook, "ab_ID = " + std::to_string(World.Ctx().B_ID()));
  EXPECT_EQ(book.I("ab_IsAdu"), 1);
  EXPECT_EQ(book.D("ab_Tax"), 13);
  EXPECT_GT(book.I("UpdateCt"), 0);
}

TEST_F(EarlyTest, TheDemoCompanySavesNothing) {
  ASSERT_TRUE(World.SignOnDemo());
  TipLog tips;
  ASSERT_TRUE(WalkTo(6));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{cMsgEarlyDemo}));
  EXPECT_EQ(Sent(), 0);
  EXPECT_EQ(SQLiteDB->ReadIni("SystemNet", "Type", false), "");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(World.Ini())));
  tips.tips.clear();
  EXPECT_FALSE(TEarlyC::OpenAccounts());
  EXPECT_EQ(tips.tips, (std::vector<std::string>{cMsgEarlyDemo}));
  EXPECT_EQ(World.Runs["InitOpenAcc"], 0);
}

TEST_F(EarlyTest, TheBookPartFollowsTheOpeningAndTheInvoiceSwitch) {
  TEarlyBooksC c;
  c.ReadData(ISuperObject());
  TEarlyBooksView v = c.View();
  EXPECT_TRUE(v.DefCost) << "a new book uses the default method";
  EXPECT_TRUE(v.NaturalMonth);
  v.Tax = 13;
  v.SetIvc(true);
  v.SetNaturalMonth(false);
  EXPECT_EQ(v.Day, 2);
  ISuperObject part = c.ReturnSaveData(v);
  EXPECT_EQ(part.D("ab_Tax"), 0);
  EXPECT_EQ(part.I("ab_Cost"), 1);
  EXPECT_EQ(part.I("ab_PerBeginDay"), 2);
  EXPECT_TRUE(part.Has("ab_PerBegin"));
  // the server keeps the rate at 0 with invoices, whatever is sent
  part.SetD("ab_Tax", 9);
  ISuperObject stored = DataPostEx.Exe("EarlyDBSave", "InitBooks", part, true);
  EXPECT_EQ(stored.D("ab_Tax"), 0) << stored.AsJSon();
  EXPECT_EQ(stored.I("ab_IsIvc"), 1);
  // the default method and "移动加权平均" store the same value
  v.SetIvc(false);
  v.SetDefCost(false);
  v.CostIndex = 0;
  EXPECT_EQ(c.ReturnSaveData(v).I("ab_Cost"), 1);
  v.CostIndex = 1;
  EXPECT_EQ(c.ReturnSaveData(v).I("ab_Cost"), 2);
  // the settings page's own save reaches the logon context's book
  {
    TipLog tips;
    ASSERT_TRUE(c.SaveData(v, true));
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"保存成功！"}));
  }
  EXPECT_EQ(World.Ctx().B_Cost(), 2);
  EXPECT_EQ(World.Ctx().B_PerBeginDay(), 2);
  EXPECT_EQ(World.Ctx().B_ID(), part.I("ab_ID")) << "the book id is never merged over";

  // once the branch is opened, the opening period is neither sent nor taken
  {
    TipLog tips;
    EXPECT_TRUE(TEarlyC::OpenAccounts());
    EXPECT_EQ(tips.tips, (std::vector<std::string>{cMsgEarlyOpened}));
  }
  EXPECT_TRUE(World.Ctx().A_IsBegin());
  EXPECT_EQ(World.Ctx().A_PerBegin(), World.Ctx().B_PerNow());
  TEarlyBooksC opened;
  opened.ReadData(ParseJson(R"({"ab_PerBegin":201901,"ab_PerBeginDay":5})"));
  EXPECT_EQ(opened.View().Year * 100 + opened.View().Month, World.Ctx().B_PerBegin()) << "the book's values";
  EXPECT_EQ(opened.PeriodCaption(), "核算时间设置(开账后不可再修改)");
  ISuperObject sent = opened.ReturnSaveData(opened.View());
  EXPECT_FALSE(sent.Has("ab_PerBegin"));
  EXPECT_FALSE(sent.Has("ab_PerBeginDay"));
  const int64_t before = World.Ctx().B_PerBegin();
  sent.SetI("ab_PerBegin", 201901);
  EXPECT_EQ(DataPostEx.Exe("EarlyDBSave", "InitBooks", sent, true).I("ab_PerBegin"), before);
}

TEST_F(EarlyTest, TheLastStepTellsThePeriodAndTheClosingDay) {
  struct {
    bool opened, demo;
    int64_t per, day;
    const char* headline;
    const char* tip;
  } const cases[] = {
      {false, false, 202503, 0, "恭喜您，初始化设置成功", "开账月份:2025年3月\n\r月结账日：每月末最后一天"},
      {true, false, 202611, 25, "恭喜您，已经开账成功", "开账月份:2026年11月\n\r月结账日：每月25日"},
      // the demo company saved nothing: no success is claimed
      {false, true, 202503, 0, "演示账号不能保存配置信息！", "开账月份:2025年3月\n\r月结账日：每月末最后一天"},
      {true, true, 202611, 25, "恭喜您，已经开账成功", "开账月份:2026年11月\n\r月结账日：每月25日"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TEarlyC::EndHeadline(c.opened, c.demo), c.headline);
    EXPECT_EQ(TEarlyC::EndTip(c.per, c.day), c.tip);
  }
}

TEST_F(EarlyTest, OpeningBalancesKeepOneDocumentThatFollowsTheOpeningPeriod) {
  const std::string acc = NewRecordID();
  auto save = [&](double money) {
    ISuperObject data = ParseJson(R"({"Fn":{"fn_ID":")" + NewRecordID() + R"("},"Ac":[],"FnE":[]})");
    data.O("Ac").Add(ParseJson(R"({"fa_ID":")" + acc + R"(","fa_Name":"工商银行","State":1})"));
    ISuperObject line = ParseJson(R"({"fne_ID":")" + NewRecordID() + R"(","fne_FnAccID":")" + acc + R"("})");
    line.SetD("fne_Money", money);
    data.O("FnE").Add(line);
    return DataPostEx.Exe("EarlyDBSave", "InitAcc", data, true);
  };
  ISuperObject first = save(100);
  ASSERT_TRUE(first.O("Fn").IsObject()) << first.AsJSon();
  ISuperObject second = save(250);
  ASSERT_TRUE(TJons::IsValid(second)) << second.AsJSon();
  EXPECT_EQ(second.O("Fn").S("fn_ID"), first.O("Fn").S("fn_ID"));
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT COUNT(*) AS n FROM f_finance WHERE fn_TypeID = 901").At(0).I("n"), 1);
  // the opening balance is the account's movement, once, with the amount saved last
  const ISuperObject moves = SQLiteDB->ExecQry("SELECT fac_Amount, fac_TypeID, State FROM f_acc WHERE fac_AccID = x'" +
                                               acc + "'");
  ASSERT_EQ(moves.Length(), 1u) << moves.AsJSon();
  EXPECT_EQ(moves.At(0).D("fac_Amount"), 250);
  EXPECT_EQ(moves.At(0).I("fac_TypeID"), 901);
  EXPECT_EQ(moves.At(0).I("State"), 1);
  ISuperObject bank = TJons::GetJArrRow("fa_ID", acc, second.O("Ac"));
  ASSERT_TRUE(bank) << second.AsJSon();
  EXPECT_EQ(bank.D("fne_Money"), 250);
  EXPECT_TRUE(bank.B("OldItem"));

  // a new opening period moves the document with it; it is still found
  TAffltSttC branch;
  branch.ReadData();
  EXPECT_FALSE(branch.IsLocked());
  ASSERT_TRUE(branch.SaveData(2025, 7, false));
  EXPECT_EQ(World.Ctx().A_PerBegin(), 202507);
  World.Srv().Stop();
  World.Srv().Start();
  ASSERT_TRUE(TJons::IsValid(save(300)));
  ISuperObject read = DataPostEx.Exe("EarlyDBRead", "InitialAcc");
  EXPECT_EQ(read.O("Fn").S("fn_ID"), first.O("Fn").S("fn_ID"));
  EXPECT_EQ(read.O("Fn").I("AccPer"), 202507);
  EXPECT_EQ(TJons::GetJArrRow("fa_ID", acc, read.O("Ac")).D("fne_Money"), 300);

  // two accounts of one name are refused by the server
  ISuperObject twice = ParseJson(R"({"Fn":{},"FnE":[],"Ac":[{"fa_ID":")" + NewRecordID() +
                                 R"(","fa_Name":"工商银行","State":1}]})");
  TipLog tips;
  EXPECT_FALSE(TJons::IsValid(DataPostEx.Exe("EarlyDBSave", "InitAcc", twice, true)));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"「工商银行」账户名称有重复，请修改！"}));
}

TEST_F(EarlyTest, TheLocalPartOfTheWizardSaveIsOneTransaction) {
  const std::string acc = NewRecordID();
  ISuperObject answer = ISuperObject::Object();
  ISuperObject fnAcc = ParseJson(R"({"Ac":[{"fa_ID":")" + acc + R"(","fa_Name":"农业银行","State":1,"UserCode":)" +
                                 World.Ctx().E_UserCode() + R"(,"AccBookID":)" + std::to_string(World.Ctx().B_ID()) +
                                 R"(}]})");
  answer.SetO("FnAcc", fnAcc);
  // the writes of the accounts alone, counted in a transaction given back
  int64_t accountWrites = 0;
  {
    TTransaction tx;
    const int64_t before = TSQLiteDB::WriteCount();
    ISuperObject onlyAcc = ISuperObject::Object();
    onlyAcc.SetO("FnAcc", fnAcc.Clone());
    TEarlyDBSave().InitAllSave(ISuperObject(), onlyAcc);
    accountWrites = TSQLiteDB::WriteCount() - before;
  }
  ASSERT_GT(accountWrites, 0);
  ISuperObject book = SQLiteDB->GetRow(diAccBook, "ab_ID = " + std::to_string(World.Ctx().B_ID()));
  book.SetI("ab_IsAdu", 1);
  answer.SetO("Book", book);
  TSQLiteDB::SetWriteFault(static_cast<int>(accountWrites) + 1);  // the book's write fails
  ISuperObject out = TEarlyDBSave().InitAllSave(ISuperObject(), answer);
  TSQLiteDB::SetWriteFault(0);
  EXPECT_FALSE(out.B("Result"));
  EXPECT_EQ(out.S("ResultMess"), cMsgEarlySaveFail);
  EXPECT_FALSE(SQLiteDB->GetRow(diFnAcc, "fa_ID = x'" + acc + "'")) << "the accounts went back with the book";
  EXPECT_EQ(SQLiteDB->GetRow(diAccBook, "ab_ID = " + std::to_string(World.Ctx().B_ID())).I("ab_IsAdu"), 0);
}

TEST_F(EarlyTest, TheSetUpGuideCanBeSwitchedOff) {
  ISuperObject out = DataPostEx.Exe("EarlyDBSave", "SetNotShowWizard", ISuperObject(), true);
  EXPECT_TRUE(out.B("Result")) << out.AsJSon();
  EXPECT_EQ(SQLiteDB->GetRow(diAccBook, "ab_ID = " + std::to_string(World.Ctx().B_ID())).I("ab_IsWizard"), 0);
}

}  // namespace
