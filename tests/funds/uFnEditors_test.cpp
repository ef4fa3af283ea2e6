// The controllers of the fund editors without their pages, over a copy of the
// shipped database (catalogue, subjects) with stand-in routes that record what
// the controllers send: the fund header, other income and expense, transfers,
// settlements and the settlement's partner chooser. What each controller sends,
// what it refuses before sending, and what it shows after an answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FnCtlFixture.h"
#include "funds/uPayFn.h"
#include "funds/uPayOtherC.h"
#include "funds/uPaySrC.h"
#include "funds/uPaySrCust.h"
#include "funds/uTranC.h"

using namespace fnctlfx;

namespace {

// Counts from today but never goes below the first open day, so DayText(-1) stays inside the open
// period even when today is its first day.
std::string DayText(int offset) { return TFun::DateToStrA(std::max(Today() + offset, OpenFrom())); }
// Ten days before the open period begins, a date the editors' input check has to refuse; both
// closed-month cases use it.
std::string ClosedDayOfBook() { return TFun::DateToStrA(OpenFrom() - 10); }

// Prepared answers are keyed by route and function, as in "PayOtherDBSave.ExSave", and stay in
// place until replaced or erased, so one answer can serve several submits. What a controller sent
// is read back through Sent, SentCount or Calls.
class FnEditors : public FnCtlFixture {
 protected:
  // Runs the base set-up, then fakes a read route and a save route for each of the three kinds of
  // editor. Each Fake carries its own index, so a further route needs a number not yet taken.
  void SetUp() override {
    FnCtlFixture::SetUp();
    Fake<0>("PayOtherDBRead");
    Fake<1>("PayOtherDBSave");
    Fake<2>("PayTranDBRead");
    Fake<3>("PayTranDBSave");
    Fake<4>("PaySrDBRead");
    Fake<5>("PaySrDBSave");
    // An empty document list is the default for the read routes, so a test prepares ExNowInvList
    // only when the list matters to it.
    for (const char* r : {"PayOtherDBRead", "PayTranDBRead", "PaySrDBRead"})
      Answer(std::string(r) + ".ExNowInvList", "[]");
  }
  // A stored document open in each editor (F1, T1, S1).
  void OpenStored(TPayOtherC& other, TTranC& tran, TPaySrC& sr);
};

// A read answer of a fund document as the routes give it.
std::string FnAnswer(const std::string& id, int type, const std::string& entries, int audited = 0,
                     const std::string& extra = "") {
  // The arguments are spliced in as raw JSON without escaping. entries must be a complete array,
  // and extra must begin with a comma because it follows the closing bracket of InvList, as in
  // ,"FnS":[]. InvList names the document itself as its only item, which puts it at index 0 for
  // the navigator. With id F1 the code becomes C-F1.
  return R"({"Fn":{"fn_ID":")" + id + R"(","fn_TypeID":)" + std::to_string(type) +
         R"(,"fn_Code":"C-)" + id + R"(","fn_Date":")" + DayText(0) + R"(","fn_GuyID":")" + kGuy +
         R"(","fn_GuyNM":"测试员","fn_CustID":")" + kCust + R"(","fn_CustNM":"华丰商行","fn_Node":"月结",)" +
         R"("fn_Auditing":)" + std::to_string(audited) + R"(,"State":1},"FnE":)" + entries +
         R"(,"InvList":[{"ID":")" + id + R"(","Code":"C"}])" + extra + "}";
}

// The ids differ per editor, so a test can tell whose document is shown, and the types match those
// the controllers are constructed with. ASSERT_TRUE works here because the function returns void;
// on failure it leaves this helper, not the calling test.
void FnEditors::OpenStored(TPayOtherC& other, TTranC& tran, TPaySrC& sr) {
  Answer("PayOtherDBRead.ExReadRow", FnAnswer("F1", 602, "[]"));
  Answer("PayTranDBRead.ExReadRow", FnAnswer("T1", 603, "[]"));
  Answer("PaySrDBRead.ExReadRow", FnAnswer("S1", 601, "[]", 0, R"(,"FnS":[])"));
  ASSERT_TRUE(other.SetAID("F1"));
  ASSERT_TRUE(tran.SetAID("T1"));
  ASSERT_TRUE(sr.SetAID("S1"));
}

}  // namespace

// ---- the fund header ------------------------------------------------------------

TEST_F(FnEditors, HeaderCopiesAnswersKeepsItsTypeAndResets) {
  // The header is made for type 602, and the answer below carries 502, so a type taken over from
  // the answer would show.
  TPayFn fn(602, ftpNode);
  // Registers fn_Node as a print value, which lets the test see that SetPayData refreshes the
  // print values along with the row.
  fn.PrintPam().AddPrintPam("fn_Node", "备注", "", true);
  const std::string freshCode = fn.Code();
  EXPECT_FALSE(freshCode.empty());
  EXPECT_EQ(fn.GuyID(), logon.UID);
  EXPECT_EQ(fn.Seal(), tslNode);

  // Three values here must not be taken literally: the type differs from the header's, month 13
  // with day 45 is no date, and an audit value of 2 does not count as audited.
  ISuperObject answer = ISuperObject::Parse(
      R"({"fn_ID":"F1","fn_TypeID":502,"fn_Code":"X1","fn_Date":"2026-13-45","fn_Node":"月结","fn_Auditing":2,"State":1})");
  fn.SetPayData(answer);
  // Changing the object after the call shows that the header holds its own copy: Node() must still
  // give the text as it was when SetPayData ran.
  answer.SetS("fn_Node", "改了");  // the caller's object changes afterwards
  // A null object leaves the header as it is instead of emptying it; the checks that follow still
  // find the first answer's values.
  fn.SetPayData(ISuperObject());    // nothing to take
  EXPECT_EQ(fn.Node(), "月结");
  EXPECT_EQ(fn.PrintPam().GetValue("fn_Node"), "月结");
  EXPECT_EQ(fn.TypeID(), 602);
  EXPECT_EQ(TJons::IV(fn.Row(), "fn_TypeID"), 602) << "the header keeps the type it was made with";
  EXPECT_EQ(DateOf(fn.FDate()), DateOf(Today())) << "a date that does not parse reads as today";
  // The seal was tslNode for the new document and turns to tslEdit once a stored one is loaded,
  // since fn_Auditing 2 leaves it unaudited.
  EXPECT_EQ(fn.Seal(), tslEdit);

  struct {
    const char* member;
    bool audited;
  } audits[] = {{R"({})", false}, {R"({"fn_Auditing":0})", false}, {R"({"fn_Auditing":2})", false},
                {R"({"fn_Auditing":1})", true}};
  // Only the exact value 1 reads as audited. An absent member, 0 and 2 all give false, so Audt()
  // cannot be a plain test for non-zero.
  for (const auto& a : audits) {
    fn.SetPayData(ISuperObject::Parse(a.member));
    EXPECT_EQ(fn.Audt(), a.audited) << a.member;
  }

  // Loads a partner name, another handler and an old date, so that each default Clear() restores
  // differs from what was there before.
  fn.SetPayData(ISuperObject::Parse(R"({"fn_ID":"F1","fn_CustNM":"华丰商行","fn_GuyID":"X","fn_Date":"2020-01-01"})"));
  fn.Clear();
  // Clear() empties the id but gives a code again, puts the signed-on user back as handler and
  // today as date, and keeps type 602.
  EXPECT_TRUE(fn.AID().empty());
  EXPECT_FALSE(fn.Code().empty());
  EXPECT_TRUE(fn.CustNM().empty()) << "no name of the document shown before";
  EXPECT_EQ(TJons::S(fn.Row(), "fn_Date"), DayText(0));
  EXPECT_EQ(fn.GuyID(), logon.UID);
  EXPECT_EQ(TJons::IV(fn.Row(), "fn_TypeID"), 602);
}

// ---- other income and expense ---------------------------------------------------

TEST_F(FnEditors, OtherIncomeGridTotalsRemovalAndAccount) {
  TPayOtherC c(602);
  EXPECT_EQ(c.AccID(), kCash) << "the default account of the cache";
  c.AddNullRow(true);
  c.AddNullRow(true);
  c.AddNullRow(true);
  c.SetCategory(0, "运费收入");
  c.SetMoney(0, 30);
  c.SetMoney(1, 99);  // no category: not counted
  c.SetCategory(2, "服务费");
  c.SetMoney(2, 12.5);
  // Setting a category by name also stores its subject code in the row; the code is what marks a
  // row as having a category.
  EXPECT_EQ(TJons::IV(c.Rows().At(0), "fne_SbjCode"), 6101);
  EXPECT_EQ(TJons::IV(c.Rows().At(2), "fne_SbjCode"), 6102);
  // Rows 0 and 2 count, 30 + 12.5 = 42.5, while the 99 of row 1 is left out. fne_Sum is a running
  // total per row: 30.00, then "--" for the uncounted row, then 42.50.
  EXPECT_DOUBLE_EQ(c.Sum(), 42.5);
  EXPECT_EQ(TJons::S(c.Rows().At(0), "fne_Sum"), "30.00");
  EXPECT_EQ(TJons::S(c.Rows().At(1), "fne_Sum"), "--");
  EXPECT_EQ(TJons::S(c.Rows().At(2), "fne_Sum"), "42.50");

  c.SetAccID(kBank);
  // The account is kept in each row, so SetAccID has to reach every row, including the one without
  // a category.
  for (const ISuperObject& r : c.Rows()) EXPECT_EQ(TJons::S(r, "fne_FnAccID"), kBank);

  // a stored entry toggles, a new row goes; the last new row leaves an empty one
  c.Rows().At(0).SetS("fne_ID", "E1");
  // The row now has an fne_ID, so removal sets State to 0 and keeps it in the list. Its 30 drops
  // out of the sum, leaving 12.5, and Count() gives 2 because it skips the deleted row.
  c.RemoveRow(0);
  EXPECT_EQ(TJons::IV(c.Rows().At(0), "State"), 0);
  EXPECT_DOUBLE_EQ(c.Sum(), 12.5);
  EXPECT_EQ(c.Count(), 2);
  // Removing a deleted stored row again restores it, and the sum returns to 42.5.
  c.RemoveRow(0);
  EXPECT_EQ(TJons::IV(c.Rows().At(0), "State"), 1);
  EXPECT_DOUBLE_EQ(c.Sum(), 42.5);
  // This row has no fne_ID, so it really leaves the list: CountAll() goes from 3 to 2, and the
  // former row 2 moves up to index 1 for the next removal.
  c.RemoveRow(1);
  EXPECT_EQ(c.CountAll(), 2);
  c.RemoveRow(1);
  c.RemoveRow(0);  // stored: kept, toggled
  EXPECT_EQ(c.CountAll(), 1);
  // The transfer grid must not become empty: the row left behind already carries the incoming
  // subject code cSbjTranIn, ready to be filled in.
  TTranC t(603);
  t.AddNullRow(true);
  t.RemoveRow(0);
  ASSERT_EQ(t.CountAll(), 1) << "the only new row leaves an empty row behind";
  EXPECT_EQ(TJons::IV(t.Rows().At(0), "fne_SbjCode"), cSbjTranIn);
}

// Each case spoils one input and leaves the others good, so the input named by CheckInput can only
// be the spoiled one. The last case spoils nothing and must come back as fiNone.
TEST_F(FnEditors, OtherIncomeInputCheckedInPageOrder) {
  struct Case {
    const char* what;
    std::string date;
    std::string acc, guy, cust;
    double money;
    TFnInput want;
    std::string mess;
  } cases[] = {
      {"closed month", ClosedDayOfBook(), kCash, kGuy, kCust, 10, fiDate, "请在"},
      {"no account", DayText(0), "", kGuy, kCust, 10, fiAcc, "请选择有效的收款账户！"},
      {"no handler", DayText(0), kCash, "", kCust, 10, fiGuy, "请选择有效的经手人！"},
      {"no partner", DayText(0), kCash, kGuy, "", 10, fiCust, "请选择有效的往来单位！"},
      {"empty grid", DayText(0), kCash, kGuy, kCust, 0, fiGrid, "请在表格中输入记账内容！"},
      {"all right", DayText(0), kCash, kGuy, kCust, 10, fiNone, ""},
  };
  // A fresh controller per case keeps values of one case out of the next.
  for (const Case& k : cases) {
    TPayOtherC c(602);
    c.PaySRFn().SetFDate(TFun::StrToDateA(k.date));
    c.SetAccID(k.acc);
    c.PaySRFn().SetGuyID(k.guy);
    c.PaySRFn().SetCustID(k.cust);
    c.AddNullRow(true);
    c.SetCategory(0, "服务费");
    c.SetMoney(0, k.money);
    const TFnCheck chk = c.CheckInput(c.IsCust());
    EXPECT_EQ(chk.Input, k.want) << k.what;
    // Only the beginning is compared, as long as the expected text, because the closed-month
    // message goes on after its first words. For the case expecting an empty text, the Input check
    // above is what decides.
    EXPECT_EQ(chk.Mess.substr(0, k.mess.size()), k.mess) << k.what;
  }
}

TEST_F(FnEditors, OtherIncomeSendsTheTypedHeaderAndStoredRemovals) {
  // The answer differs on purpose from what is typed below: its remark is 月结 and its entry has a
  // subject code but no name. That makes it visible whether the screen shows the answer or the old
  // input.
  Answer("PayOtherDBSave.ExSave",
         FnAnswer("F1", 602, R"([{"fne_ID":"E1","fne_SbjCode":6102,"fne_Money":20,"fne_FnAccID":")" + kBank +
                                 R"(","State":1}])"));
  TPayOtherC c(602);
  c.PaySRFn().SetCustID(kCust);
  c.PaySRFn().SetNode("本月房租");
  c.PaySRFn().SetFDate(TFun::StrToDateA(DayText(-1)));
  c.SetAccID(kBank);
  // Four rows, four situations: row 0 is complete, row 1 has only a category, row 2 only an
  // amount, and row 3 is a stored entry that is removed. Rows 0 and 3 are the ones to be sent.
  for (int i = 0; i < 4; ++i) c.AddNullRow(true);
  c.SetCategory(0, "服务费");
  c.SetMoney(0, 20);
  c.SetCategory(1, "运费收入");  // a category without an amount is not sent
  c.SetMoney(2, 5);             // an amount without a category neither
  c.Rows().At(3).SetS("fne_ID", "OLD");  // a stored entry the user removed
  c.RemoveRow(3);
  ASSERT_TRUE(c.Submit(stpSaveAudit)) << c.Mess();
  EXPECT_EQ(c.Mess(), "单据保存完成...");

  std::vector<ISuperObject> sent = Sent("PayOtherDBSave", "ExSave");
  ASSERT_EQ(sent.size(), 1u);
  const ISuperObject fn = sent[0].O("Fn");
  EXPECT_EQ(TJons::S(fn, "fn_Node"), "本月房租") << "the remark reaches the header";
  EXPECT_EQ(TJons::S(fn, "fn_Date"), DayText(-1)) << "the date reaches the header";
  EXPECT_EQ(TJons::IV(sent[0], "IsAudit"), 1);
  const ISuperObject fne = sent[0].O("FnE");
  // The complete row and the removed stored entry remain. OLD has to travel with State 0, because
  // leaving it out would not tell the route that it was deleted.
  ASSERT_EQ(fne.Length(), 2u);
  EXPECT_DOUBLE_EQ(TJons::DV(fne.At(0), "fne_Money"), 20);
  EXPECT_EQ(TJons::S(fne.At(1), "fne_ID"), "OLD");
  EXPECT_EQ(TJons::IV(fne.At(1), "State"), 0);
  for (const ISuperObject& e : fne) {
    EXPECT_EQ(TJons::S(e, "fne_FnAccID"), kBank);
    // The category name serves the display only and is stripped before sending; the subject code
    // identifies the category.
    EXPECT_FALSE(e.Has("fne_SbjNM"));
  }

  // the answer is shown: header, remark, rows with names, account of the rows
  EXPECT_EQ(c.AID(), "F1");
  // The remark typed was 本月房租; after the save the header and its print value follow the answer
  // instead.
  EXPECT_EQ(c.PaySRFn().Node(), "月结");
  EXPECT_EQ(c.PaySRFn().PrintPam().GetValue("fn_Node"), "月结");
  ASSERT_EQ(c.CountAll(), 1);
  // The answer carried only code 6102, so the controller looked the name up itself.
  EXPECT_EQ(TJons::S(c.Rows().At(0), "fne_SbjNM"), "服务费");
  EXPECT_EQ(c.AccID(), kBank);
  // InvList in the answer holds F1 as its first item, so the navigator now stands on the saved
  // document.
  EXPECT_EQ(c.Nav().GetCurrInvIdx(), 0);

  // save and new: a new document with one empty row
  ASSERT_TRUE(c.Submit(stpSaveNew));
  EXPECT_EQ(c.Mess(), "单据保存完成,可继续录如下一笔");
  EXPECT_TRUE(c.IsNewSt());
  EXPECT_EQ(c.CountAll(), 1);
}

// ---- what every editor refuses or keeps ----------------------------------------

TEST_F(FnEditors, RefusedAnswersAndMissingRightsChangeNothing) {
  TPayOtherC other(602);
  TTranC tran(603);
  TPaySrC sr(601);
  OpenStored(other, tran, sr);
  // The closures hold the controllers by reference, so one loop can drive three different types
  // through the same steps; id() and mess() read the current state at each call.
  struct Editor {
    const char* name;
    std::function<bool(TSaveType)> submit;
    std::function<bool(const std::string&)> open;
    std::function<std::string()> id;
    std::function<std::string()> mess;
    const char* save;
  } editors[] = {
      {"other", [&](TSaveType t) { return other.Submit(t); }, [&](const std::string& i) { return other.SetAID(i); },
       [&] { return other.AID(); }, [&] { return other.Mess(); }, "PayOtherDBSave"},
      {"transfer", [&](TSaveType t) { return tran.Submit(t); }, [&](const std::string& i) { return tran.SetAID(i); },
       [&] { return tran.AID(); }, [&] { return tran.Mess(); }, "PayTranDBSave"},
      {"settlement", [&](TSaveType t) { return sr.Submit(t); }, [&](const std::string& i) { return sr.SetAID(i); },
       [&] { return sr.AID(); }, [&] { return sr.Mess(); }, "PaySrDBSave"},
  };
  // The transfer gets one line of 10 into the bank, so that it has money to move when it is
  // submitted.
  tran.AddNullRow(true);
  tran.SetAccount(0, "银行");
  tran.SetMoney(0, 10);
  for (const Editor& e : editors) {
    const std::string id = e.id();
    // a document that cannot be read: the one shown stays
    Calls().clear();
    EXPECT_FALSE(e.open("GONE")) << e.name;
    EXPECT_EQ(e.mess(), "单据不存在或已被删除！") << e.name;
    EXPECT_EQ(e.id(), id) << e.name;
    // the route refuses the save: its message, the document as it was
    Answer(std::string(e.save) + ".ExSave", R"({"Result":false,"ResultMess":"请在2026-01-01至2026-01-31之间"})");
    EXPECT_FALSE(e.submit(stpSave)) << e.name;
    EXPECT_EQ(e.mess(), "请在2026-01-01至2026-01-31之间") << e.name;
    EXPECT_EQ(tran.RefusedInput(), fiNone) << e.name << ": not about the lines, shown as a tip";
    EXPECT_EQ(e.id(), id) << e.name;
    // no answer at all is no success either
    Answers().erase(std::string(e.save) + ".ExSave");
    EXPECT_FALSE(e.submit(stpSave)) << e.name;
    EXPECT_EQ(e.mess(), "保存数据失败，请稍后重试！") << e.name;
  }
  // The right is withdrawn only after the loop above, whose submits must reach the route. From
  // here saving with audit and un-auditing both have to stop at the controller.
  UserMayNotAudit();
  for (const Editor& e : editors) {
    Calls().clear();
    for (TSaveType t : {stpSaveAudit, stpSaveUnAudit}) {
      EXPECT_FALSE(e.submit(t)) << e.name;
      EXPECT_EQ(e.mess(), "权限不足，请联系管理员！") << e.name;
    }
    // Calls were cleared before the two submits, so a sum of zero covers both the save and the
    // un-audit of this editor.
    EXPECT_EQ(SentCount("ExSave") + SentCount("ExUnAudit"), 0u) << e.name << ": nothing sent";
  }
}

// Every fund editor sends its save and its un-audit as one request each to
// its save route and takes a refused answer by one rule: the refusal's text,
// "保存数据失败，请稍后重试！" for a refusal without one or an answer that is
// no document; the document stays as it was.
TEST_F(FnEditors, EveryEditorSendsOnceAndTakesARefusalByOneRule) {
  TPayOtherC other(602);
  TTranC tran(603);
  TPaySrC sr(601);
  OpenStored(other, tran, sr);
  tran.AddNullRow(true);
  tran.SetAccount(0, "银行");
  tran.SetMoney(0, 10);
  // Submit, Mess and RefusedInput are called through the common base TFnEditC; the id is read by a
  // closure on the concrete controller.
  struct Editor {
    const char* name;
    TFnEditC* c;
    std::function<std::string()> id;
    const char* save;
  } editors[] = {{"other", &other, [&] { return other.AID(); }, "PayOtherDBSave"},
                 {"transfer", &tran, [&] { return tran.AID(); }, "PayTranDBSave"},
                 {"settlement", &sr, [&] { return sr.AID(); }, "PaySrDBSave"}};
  // Four shapes of failure: a refusal with a text, without one, with an empty one, and "12", which
  // is valid JSON but no document. The last three must all end in the same general message.
  struct Refusal {
    const char* what;
    const char* answer;
    const char* mess;
  } refusals[] = {
      {"with its text", R"({"Result":false,"ResultMess":"单据已被他人修改！"})", "单据已被他人修改！"},
      {"without a text", R"({"Result":false})", "保存数据失败，请稍后重试！"},
      {"with an empty text", R"({"Result":false,"ResultMess":""})", "保存数据失败，请稍后重试！"},
      {"no document", "12", "保存数据失败，请稍后重试！"},
  };
  for (const Editor& e : editors) {
    // Read once before the submits, so all sixteen refusals of an editor are compared with the
    // document it had at the start.
    const std::string id = e.id();
    for (const Refusal& r : refusals) {
      for (TSaveType t : {stpSave, stpSaveNew, stpSaveAudit, stpSaveUnAudit}) {
        SCOPED_TRACE(std::string(e.name) + ", " + r.what + ", type " + std::to_string(static_cast<int>(t)));
        const std::string fun = t == stpSaveUnAudit ? "ExUnAudit" : "ExSave";
        // Clearing every answer leaves just the one function under test with a reply, including no
        // default for the read routes.
        Answers().clear();
        Answer(std::string(e.save) + "." + fun, r.answer);
        // Cleared right before the submit, so the count of one below belongs to this submit alone;
        // a second request, such as a reload after the refusal, would fail it.
        Calls().clear();
        EXPECT_FALSE(e.c->Submit(t));
        EXPECT_EQ(e.c->Mess(), r.mess);
        EXPECT_EQ(e.c->RefusedInput(), fiNone);
        EXPECT_EQ(e.id(), id) << "the document stays";
        ASSERT_EQ(Calls().size(), 1u) << "one request";
        EXPECT_EQ(Calls()[0].Route, e.save);
        EXPECT_EQ(Calls()[0].Fun, fun);
        // An un-audit sends nothing but the id, while a save sends the whole document with IsAudit
        // 1 for stpSaveAudit and 0 for stpSave and stpSaveNew.
        if (t == stpSaveUnAudit) {
          EXPECT_EQ(Calls()[0].Data.AsJSon(), R"({"fn_ID":")" + id + R"("})");
        } else {
          EXPECT_EQ(TJons::IV(Calls()[0].Data, "IsAudit"), t == stpSaveAudit ? 1 : 0);
          EXPECT_EQ(TJons::S(Calls()[0].Data.O("Fn"), "fn_ID"), id);
        }
      }
    }
  }
}

// ---- transfers ------------------------------------------------------------------

TEST_F(FnEditors, TransferRefusesTheOutgoingAccountAndSendsOneOutgoingEntry) {
  // The transfer starts with cash as outgoing account; the rows hold the incoming side.
  TTranC c(603);
  EXPECT_EQ(c.AccID(), kCash);
  c.PaySRFn().SetNode("备用金");
  for (int i = 0; i < 3; ++i) c.AddNullRow(true);
  c.SetAccount(0, "银行");
  c.SetMoney(0, 60);
  // Row 1 points at the outgoing account itself. One such line is enough to refuse the whole
  // transfer, although row 0 is good.
  c.SetAccount(1, "现金");
  c.SetMoney(1, 40);
  EXPECT_DOUBLE_EQ(c.Sum(), 100);
  EXPECT_FALSE(c.Submit(stpSave));
  EXPECT_EQ(c.Mess(), "表格中的转入账户，不能包含转出账户\"现金\".");
  EXPECT_EQ(c.RefusedInput(), fiGrid) << "the page shows it as a refusal of the lines";
  EXPECT_TRUE(Sent("PayTranDBSave", "ExSave").empty()) << "nothing is sent";

  // the line moves to the bank as well; a stored line on cash that the user
  // removed does not stop the save
  c.SetAccount(1, "银行");
  // Row 2 is made a stored line on cash and then removed. The check for the outgoing account has
  // to skip deleted lines, or this one would block the save.
  c.Rows().At(2).SetS("fne_ID", "OLDIN");
  c.Rows().At(2).SetS("fne_FnAccID", kCash);
  c.Rows().At(2).SetS("fne_FnAccNM", "现金");
  c.RemoveRow(2);
  // The outgoing entry comes first in this answer although it is sent last, so reading it back has
  // to go by subject code 1901 and not by position.
  Answer("PayTranDBSave.ExSave", FnAnswer("T1", 603,
                                           R"([{"fne_ID":"OUT","fne_SbjCode":1901,"fne_Money":100,"fne_FnAccID":")" +
                                               kCash + R"("},{"fne_ID":"IN1","fne_SbjCode":2901,"fne_Money":60,)" +
                                               R"("fne_FnAccID":")" + kBank +
                                               R"("},{"fne_ID":"IN2","fne_SbjCode":2901,"fne_Money":40,"fne_FnAccID":")" +
                                               kBank + R"("}])"));
  ASSERT_TRUE(c.Submit(stpSave)) << c.Mess();
  EXPECT_EQ(c.RefusedInput(), fiNone);
  const ISuperObject req = Sent("PayTranDBSave", "ExSave").at(0);
  EXPECT_EQ(TJons::S(req.O("Fn"), "fn_Node"), "备用金");
  const ISuperObject fne = req.O("FnE");
  // Two live lines, the removed one, and the outgoing entry that the controller appends at the
  // end, for 60 + 40 = 100.
  ASSERT_EQ(fne.Length(), 4u);
  EXPECT_EQ(TJons::IV(fne.At(2), "State"), 0) << "the removed stored line is written deleted";
  const ISuperObject out = fne.At(3);
  EXPECT_EQ(TJons::IV(out, "fne_SbjCode"), 1901);
  EXPECT_DOUBLE_EQ(TJons::DV(out, "fne_Money"), 100);
  EXPECT_EQ(TJons::S(out, "fne_FnAccID"), kCash);

  // loaded back: the 1901 entry is the outgoing one, the rows are the incoming
  EXPECT_EQ(TJons::S(c.OutRow(), "fne_ID"), "OUT");
  // The outgoing entry is kept apart in OutRow, so only the two 2901 entries appear as rows and
  // print rows.
  ASSERT_EQ(c.CountAll(), 2);
  EXPECT_EQ(TJons::S(c.Rows().At(0), "fne_FnAccNM"), "银行");
  EXPECT_EQ(c.HPrintPam().GetValue("转出账户"), "现金");
  EXPECT_EQ(c.HPrintPam().GetValue("转出金额"), "100.00元");
  EXPECT_EQ(c.HPrintPam().GetValue("经手人"), "测试员");
  EXPECT_EQ(c.PrintRows().Length(), 2u);

  // save and new: the next transfer again sends an outgoing 1901 entry for its total
  ASSERT_TRUE(c.Submit(stpSaveNew));
  // The id OUT must be gone, or the next transfer would send its outgoing entry under the id of
  // the saved one.
  EXPECT_TRUE(TJons::S(c.OutRow(), "fne_ID").empty());
  // With the bank as outgoing account, cash is now allowed as the incoming one.
  c.SetAccID(kBank);
  c.SetAccount(0, "现金");
  c.SetMoney(0, 7);
  ASSERT_TRUE(c.Submit(stpSave));
  // Earlier requests are still recorded, hence back(). One line plus the appended outgoing entry
  // makes two, with the outgoing one at index 1.
  const ISuperObject next = Sent("PayTranDBSave", "ExSave").back().O("FnE");
  ASSERT_EQ(next.Length(), 2u);
  EXPECT_EQ(TJons::IV(next.At(1), "fne_SbjCode"), 1901);
  EXPECT_DOUBLE_EQ(TJons::DV(next.At(1), "fne_Money"), 7);
  EXPECT_TRUE(TJons::S(next.At(1), "fne_ID").empty());

  struct Case {
    const char* what;
    std::string acc, guy;
    double money;
    TFnInput want;
    const char* mess;
  } checks[] = {{"no outgoing account", "", kGuy, 5, fiAcc, "请选择转出账户！"},
                {"no handler", kCash, "", 5, fiGuy, "请选择经手人！"},
                {"nothing to move", kCash, kGuy, 0, fiGrid, "请在表格中输入记账内容！"}};
  // As with other income, each case has one wrong input on a fresh controller; here the message is
  // compared in full.
  for (const Case& k : checks) {
    TTranC t(603);
    t.SetAccID(k.acc);
    t.PaySRFn().SetGuyID(k.guy);
    t.AddNullRow(true);
    t.SetAccount(0, "银行");
    t.SetMoney(0, k.money);
    const TFnCheck chk = t.CheckInput();
    EXPECT_EQ(chk.Input, k.want) << k.what;
    EXPECT_EQ(chk.Mess, k.mess) << k.what;
  }
}

// ---- settlements ----------------------------------------------------------------

TEST_F(FnEditors, SettlementAmountsStayWithinWhatIsOpen) {
  // Two purchases open with 300 and 200, and a return open with -100. The sign of fns_AmountN
  // decides which sign a typed amount may have.
  Answer("PaySrDBRead.ExReadNewRow", R"([{"fns_SRID":"D1","fns_AmountN":300,"fns_AmountT":0},
                                          {"fns_SRID":"D2","fns_AmountN":200,"fns_AmountT":0},
                                          {"fns_SRID":"R1","fns_AmountN":-100,"fns_AmountT":0}])");
  TPaySrC c(501);
  ASSERT_TRUE(c.ReadSRCustData(kCust, "东方供应")) << c.Mess();
  EXPECT_EQ(TJons::S(Sent("PaySrDBRead", "ExReadNewRow").at(0), "SbjJS"), "1000");
  // Ticking a row fills in its whole open amount, and the amount to pay follows: 300 + 200 = 500.
  c.TickRow(0, true);
  c.TickRow(1, true);
  EXPECT_DOUBLE_EQ(c.InvSum(), 500);
  EXPECT_EQ(c.InvCount(), 2);
  EXPECT_DOUBLE_EQ(c.PayMoney(), 500);

  // The cases run in order on one controller, so each starts from what the one before left; row 0
  // goes from 300 to 0, then 120, then 300.
  struct Case {
    int row;
    double typed, stored;
    bool ticked;
  } cases[] = {
      {0, -50, 0, false},     // a negative amount on a purchase: nothing, unticked
      {0, 120, 120, true},    // part of it
      {0, 350, 300, true},    // beyond the open amount: the open amount
      {2, -40, -40, true},    // part of a return
      {2, -150, -100, true},  // beyond the return: the return
      {2, 30, 0, false},      // the wrong sign on a return: nothing
  };
  for (const Case& k : cases) {
    // A typed amount must have the sign of the open amount and may not exceed it in size: 350
    // against 300 is stored as 300, -150 against -100 as -100. With the wrong sign it becomes 0
    // and the tick goes.
    c.SetAmount(k.row, k.typed);
    EXPECT_DOUBLE_EQ(TJons::DV(c.PayList().At(k.row), "fns_AmountT"), k.stored) << k.typed;
    EXPECT_EQ(c.RowTicked(k.row), k.ticked) << k.typed;
  }
  // the purchase of 300 with its return of 100 makes a payable of 200
  c.TickRow(0, true);
  c.TickRow(1, false);
  c.TickRow(2, true);
  EXPECT_DOUBLE_EQ(c.InvSum(), 200);
  EXPECT_EQ(c.InvCount(), 2);
  EXPECT_DOUBLE_EQ(c.PayMoney(), 200);
}

TEST_F(FnEditors, SettlementChecksPartnerPeriodHandlerAndPayNow) {
  Answer("PaySrDBRead.ExReadNewRow", R"([{"fns_SRID":"D1","fns_AmountN":300},{"fns_SRID":"D2","fns_AmountN":200}])");
  struct Case {
    const char* what;
    bool cust;
    std::string date, guy;
    double payNow;
    TFnInput want;
    std::string mess;
  } cases[] = {
      {"no partner", false, DayText(0), kGuy, 500, fiCust, "请输入有效的客户！"},
      {"closed month", true, ClosedDayOfBook(), kGuy, 500, fiDate, "请在"},
      {"no handler", true, DayText(0), "", 500, fiGuy, "请选择有效的经手人！"},
      {"short", true, DayText(0), kGuy, 499.99, fiPayThis, "本次收款 额度不足，请调整上表分项金额或增加本次收款."},
      {"over", true, DayText(0), kGuy, 500.01, fiPayThis, "本次收款 金额不要大于 应收金额金额！"},
      {"all right", true, DayText(0), kGuy, 500, fiNone, ""},
  };
  // The documents add up to 500, so 499.99 and 500.01 miss by one cent on either side and must
  // both be refused, each with its own message.
  for (const Case& k : cases) {
    TPaySrC c(601);
    // Without a partner no documents are read, yet the ticks below still run.
    if (k.cust) {
      ASSERT_TRUE(c.ReadSRCustData(kCust, "华丰商行"));
    }
    c.TickRow(0, true);
    c.TickRow(1, true);
    c.SrfObj().SetFDate(TFun::StrToDateA(k.date));
    c.SrfObj().SetGuyID(k.guy);
    c.SrfObj().PTMoney().SetOneRowAcc(kCash, k.payNow);
    const TFnCheck chk = c.CheckInput();
    EXPECT_EQ(chk.Input, k.want) << k.what;
    // Compared by its beginning, as the closed-month text continues after it.
    EXPECT_EQ(chk.Mess.substr(0, k.mess.size()), k.mess) << k.what;
    EXPECT_TRUE(chk.MarkInput) << k.what;  // a wrong input is marked
  }
  // nothing settled and nothing paid: nothing to save, and no input to mark
  TPaySrC c(601);
  // No row is ticked and no money entered; the handler is set so that the check gets as far as the
  // amounts.
  ASSERT_TRUE(c.ReadSRCustData(kCust, "华丰商行"));
  c.SrfObj().SetGuyID(kGuy);
  const TFnCheck nothing = c.CheckInput();
  EXPECT_EQ(nothing.Input, fiPayThis);
  EXPECT_EQ(nothing.Mess, "请输入结算金额！");
  EXPECT_FALSE(nothing.MarkInput);
}

TEST_F(FnEditors, SettlementPartnerWithoutDocumentsAndTheSaveRequest) {
  TPaySrC c(601);
  Answer("PaySrDBRead.ExReadNewRow", "[]");
  // An empty answer counts as failure, and the chooser's partner is not put into the header, so no
  // settlement can start for one with nothing open.
  EXPECT_FALSE(c.ReadSRCustData(kCust, "华丰商行"));
  EXPECT_EQ(c.Mess(), "目前还没有需要收的库存单据！");
  EXPECT_TRUE(c.SrfObj().CustID().empty()) << "the partner is taken only with documents";

  Answer("PaySrDBRead.ExReadNewRow", R"([{"fns_SRID":"D1","fns_AmountN":300},{"fns_SRID":"D2","fns_AmountN":200}])");
  ASSERT_TRUE(c.ReadSRCustData(kCust, "华丰商行"));
  c.TickRow(0, true);
  c.TickRow(1, true);
  // Paid 300 in cash and 190 by bank, plus the discount of 10 below, makes 500 and matches the two
  // ticked documents of 300 and 200.
  c.SrfObj().PTMoney().SetEditDataAcc(
      ISuperObject::Parse(R"([{"item":")" + kCash + R"(","value":300},{"item":")" + kBank + R"(","value":190}])"));
  c.SrfObj().DiscMoney().SetOneRowSomm("折扣金额", 10);
  c.SrfObj().SetNode("二月货款");
  Answer("PaySrDBSave.ExSave",
         FnAnswer("S1", 601,
                  R"([{"fne_ID":"P1","fne_SbjCode":2303,"fne_Money":300,"fne_FnAccID":")" + kCash +
                      R"(","State":1},{"fne_ID":"P2","fne_SbjCode":2303,"fne_Money":190,"fne_FnAccID":")" + kBank +
                      R"(","State":1},{"fne_ID":"K1","fne_SbjCode":2102,"fne_Somm":"折扣金额","fne_Money":10,"State":1}])",
                  1, R"(,"FnS":[{"fns_SRID":"D1","fns_AmountN":0,"fns_AmountT":300}])"));
  ASSERT_TRUE(c.Submit(stpSave)) << c.Mess();
  const ISuperObject req = Sent("PaySrDBSave", "ExSave").at(0);
  EXPECT_EQ(TJons::S(req.O("Fn"), "fn_CustID"), kCust);
  EXPECT_EQ(TJons::S(req.O("Fn"), "fn_Node"), "二月货款");
  EXPECT_EQ(TJons::IV(req.O("Fn"), "fn_IsSR"), 1);
  // Both ticked documents go into FnS; the two payments and the discount become the three entries
  // of FnE.
  EXPECT_EQ(req.O("FnS").Length(), 2u);
  EXPECT_EQ(req.O("FnE").Length(), 3u);
  EXPECT_EQ(TJons::IV(req, "IsAudit"), 0);

  // the answer shown: header with the partner's name, groups, documents, print values
  EXPECT_EQ(c.AID(), "S1");
  EXPECT_TRUE(c.IsAuditSt());
  EXPECT_EQ(c.SrfObj().CustNM(), "华丰商行");
  // The answer has payments and discount in one FnE list; the controller sorts them into groups,
  // so this sum is 300 + 190 without the discount of 10.
  EXPECT_DOUBLE_EQ(c.SrfObj().PTMoney().Sum(), 490);
  // The answer's single FnS row replaces the two documents ticked before.
  EXPECT_EQ(c.PayList().Length(), 1u);
  EXPECT_EQ(c.HPrintPam().GetValue("fn_CustNM"), "华丰商行");
  EXPECT_EQ(c.HPrintPam().GetValue("fn_GuyNM"), "测试员");
  // With auditing by hand, the printed title depends on the document's state: the bare name here,
  // and the name with [未审核] after the un-audit further down.
  AuditByHand(true);
  TFnPrintInput in;
  ASSERT_TRUE(c.BuildPrintInput(true, in));
  EXPECT_EQ(in.Title, c.Name()) << "an audited settlement prints without the mark";

  // This answer has audit value 0, and the controller takes its state from it, so IsAuditSt()
  // turns false.
  Answer("PaySrDBSave.ExUnAudit", FnAnswer("S1", 601, "[]", 0, R"(,"FnS":[])"));
  ASSERT_TRUE(c.Submit(stpSaveUnAudit));
  EXPECT_EQ(TJons::S(Sent("PaySrDBSave", "ExUnAudit").at(0), "fn_ID"), "S1");
  EXPECT_FALSE(c.IsAuditSt());
  ASSERT_TRUE(c.BuildPrintInput(false, in));
  EXPECT_EQ(in.Title, c.Name() + "[未审核]");
}

// ---- the settlement's partner chooser -------------------------------------------

namespace {

// Answers the chooser's query with five fixed partners, chosen for the letter filter: short names
// in capitals, in small letters, starting with a digit, in Chinese, and empty.
class TFakeCustRead : public TBaseDB {
 public:
  // Static, so a test can look at the latest request without holding the object that served it;
  // each call overwrites it.
  static inline ISuperObject Last;
  ISuperObject ExTipData(const ISuperObject& d, const ISuperObject&) {
    Last = d.Clone();
    return ISuperObject::Parse(R"([
      {"cn_ID":"A1","cn_Code":"001","cn_Name":"阿里","cn_Abbr":"AL","cn_CoName":"阿里公司","cne_PhnNum":"13800000000",
       "cne_TlpNum":"0571-1","cne_Prv":"浙江","cne_City":"杭州","cn_FcAP":12.346,"cn_FcAR":1,"cne_Node":"老客户"},
      {"cn_ID":"B1","cn_Code":"002","cn_Name":"bob","cn_Abbr":"bob"},
      {"cn_ID":"C1","cn_Code":"003","cn_Name":"9号店","cn_Abbr":"9HD"},
      {"cn_ID":"C2","cn_Code":"004","cn_Name":"王五","cn_Abbr":"王五"},
      {"cn_ID":"C3","cn_Code":"005","cn_Name":"无缩写","cn_Abbr":""}])");
  }
};

// Keeps the order of the rows, so comparing with the expected ids also checks that filtering does
// not rearrange them.
std::vector<std::string> Ids(const ISuperObject& rows) {
  std::vector<std::string> out;
  for (const ISuperObject& r : rows) out.push_back(TJons::S(r, "ID"));
  return out;
}

}  // namespace

TEST_F(FnEditors, PartnerListRowsAndLetterFilter) {
  RouteRegistry().Class<TFakeCustRead>("TCustDBRead").Op("ExTipData", &TFakeCustRead::ExTipData);
  FakeNames().push_back("TCustDBRead");
  // Set before the list is read, because the numbers are cut or left whole according to the
  // group's rights; PartnerNumbersFollowThePhoneRight covers the other groups.
  book.Role().InitData(ISuperObject::Parse(R"({"prv_Price":128})"), nullptr);  // numbers whole
  TPaySrCust sup(true, "供应商");
  ASSERT_TRUE(sup.ReadByText("阿"));
  EXPECT_EQ(TJons::S(TFakeCustRead::Last, "Text"), "阿");
  EXPECT_TRUE(TFakeCustRead::Last.B("IsCustA"));
  EXPECT_TRUE(TFakeCustRead::Last.B("NoSys"));
  EXPECT_EQ(TJons::IV(TFakeCustRead::Last, "TypeID"), ditSupp);
  const ISuperObject a = sup.List().At(0);
  // The two numbers are joined with a blank, province and city without one.
  EXPECT_EQ(TJons::S(a, "Tel"), "13800000000 0571-1");
  EXPECT_EQ(TJons::S(a, "Region"), "浙江杭州");
  // A supplier list takes cn_FcAP, rounded to two decimals, 12.346 to 12.35; the customer list
  // below takes cn_FcAR of the same partner and shows 1.00.
  EXPECT_EQ(TJons::S(a, "FcOR"), "12.35") << "a supplier shows what is owed to it";
  EXPECT_EQ(TJons::S(a, "Node"), "老客户");
  EXPECT_EQ(sup.Cols()[5].Caption, "应付余额");
  EXPECT_EQ(sup.NoChoiceMess(), "请选择有效的供应商！");

  // The filter goes by the first character of the short name. A partner with an empty one, C3,
  // passes for every letter so that it cannot get lost, "@" collects names that start with no
  // Latin letter, and "清" lifts the filter.
  struct Case {
    const char* letter;
    std::vector<std::string> ids;
  } cases[] = {
      {"@", {"C1", "C2", "C3"}},  // a digit, a Chinese character, no short name
      {"A", {"A1", "C3"}},
      {"b", {"B1", "C3"}},        // either case
      {"Z", {"C3"}},
      {"清", {"A1", "B1", "C1", "C2", "C3"}},
  };
  for (const Case& k : cases) EXPECT_EQ(Ids(sup.Filter(k.letter)), k.ids) << k.letter;

  TPaySrCust cus(false, "客户");
  ASSERT_TRUE(cus.ReadByType("T1"));
  EXPECT_EQ(TJons::S(TFakeCustRead::Last, "Type"), "T1");
  EXPECT_EQ(TJons::IV(TFakeCustRead::Last, "TypeID"), ditCust);
  EXPECT_EQ(TJons::S(cus.List().At(0), "FcOR"), "1.00");
  EXPECT_EQ(cus.SearchCaption(), "<b><font Color=\"#0000FF\">客户选择</font></b>");
  EXPECT_EQ(cus.TreeRoot(), "全部客户类别");
}

// The partner chooser of a receipt shows every partner's numbers at once: a
// group without the phone right sees them cut short, as on the customer
// list; a group with it, whole.
TEST_F(FnEditors, PartnerNumbersFollowThePhoneRight) {
  RouteRegistry().Class<TFakeCustRead>("TCustDBRead").Op("ExTipData", &TFakeCustRead::ExTipData);
  FakeNames().push_back("TCustDBRead");
  // The first group sees 138****0000, the first three and last four digits, while the short 0571-1
  // keeps only its first three characters. prv_Price 128 shows both whole, and so does prv_IsMain
  // 1 even with prv_Price 0.
  struct Case {
    const char* group;
    std::string tel;
  } cases[] = {
      {R"({"prv_IsMain":0,"prv_Price":2,"prv_Me":3})", "138****0000 057****"},
      {R"({"prv_IsMain":0,"prv_Price":128,"prv_Me":3})", "13800000000 0571-1"},
      {R"({"prv_IsMain":1,"prv_Price":0,"prv_Me":3})", "13800000000 0571-1"},
  };
  for (const Case& k : cases) {
    // The group is loaded before the chooser is built and read, so its rows are made under the
    // rights of this case.
    book.Role().InitData(ISuperObject::Parse(k.group), nullptr);
    TPaySrCust cus(false, "客户");
    ASSERT_TRUE(cus.ReadByText("阿"));
    EXPECT_EQ(TJons::S(cus.List().At(0), "Tel"), k.tel) << k.group;
  }
}
