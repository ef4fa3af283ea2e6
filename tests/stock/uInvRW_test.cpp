// The read-and-write object of the stock document editor: the document
// request it builds from the header, lines and fund part, its check before
// sending, and what the objects show after each action. The save route is a
// stand-in here that records what it is sent and answers like the real one
// (the document read back with its navigation list).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InvDocFixture.h"
#include "core/uBaseDB.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uRouteRegistry.h"
#include "ui/uInvMenuLast.h"
#include "stock/uInvRW.h"
#include "support/KeptRegistry.h"

using invdoc::TDoc;

namespace {

const std::string kCm = "C0000000000000000000000000000001";

// What the stand-in route was sent, and how it answers.
struct TSent {
  // Method name of the save route, such as "ExSave" or "ExUnAudit"; the tests compare it to see
  // which action was really sent.
  std::string fun;
  ISuperObject data;
};
std::vector<TSent> gSent;
bool gRefuse = false;

// Accepts a request with its payload wrapped under "Data" as well as a bare payload; a "Data"
// member that is not an object counts as no wrapper.
ISuperObject Body(const ISuperObject& p) { return p.Has("Data") && p.O("Data").IsObject() ? p.O("Data") : p; }

class TStandInSave : public TBaseDB {
public:
  ISuperObject ExSave(const ISuperObject& p, const ISuperObject&) {
    ISuperObject d = Body(p).Clone();
    // Recorded before the refusal is considered, so a refused save still shows up in gSent. An
    // empty gSent therefore means that nothing reached the route.
    gSent.push_back({"ExSave", d});
    if (gRefuse) return ResultFalse("保存数据失败，请稍后重试！");
    // the document read back: posted (the book does not audit by hand), its
    // valid lines, and today's list
    ISuperObject sr = d.O("SR");
    // Set whatever IsAudit says, so a plain save that is shown as not audited cannot have taken
    // that flag from this answer.
    sr.SetI("sr_Auditing", 1);
    // "OTHER" comes first so that the saved document sits at index 1, a position that a default of
    // 0 could not match by accident.
    sr.SetO("InvList", ISuperObject::Parse(R"([{"ID":"OTHER"},{"ID":")" + sr.S("sr_ID") + R"("}])"));
    ISuperObject lines = ISuperObject::Array();
    // Deleted lines (State 0) and the blank input line (no sre_CmID) are dropped here, so the
    // answer can hold fewer lines than the request did.
    for (const ISuperObject& l : d.O("SRE"))
      if (l.I("State") == 1 && !l.S("sre_CmID").empty()) lines.Add(l);
    ISuperObject a = ISuperObject::Object();
    a.SetO("SR", sr);
    a.SetO("SRE", lines);
    a.SetO("SRF", d.O("SRF"));
    a.SetO("SRFE", d.O("SRFE"));
    return a;
  }
  // Shared by the four state changes. Success answers with an empty message and no document,
  // unlike ExSave, so the new state cannot be read from the reply.
  ISuperObject Other(const char* fun, const ISuperObject& p) {
    gSent.push_back({fun, Body(p).Clone()});
    return gRefuse ? ResultFalse("已审核的单据不能关闭！") : ResultTrue("");
  }
  ISuperObject ExUnAudit(const ISuperObject& p, const ISuperObject&) { return Other("ExUnAudit", p); }
  ISuperObject ExAudit(const ISuperObject& p, const ISuperObject&) { return Other("ExAudit", p); }
  ISuperObject ExClose(const ISuperObject& p, const ISuperObject&) { return Other("ExClose", p); }
  ISuperObject ExUnClose(const ISuperObject& p, const ISuperObject&) { return Other("ExUnClose", p); }
};

class InvRW : public invdoc::InvDocTest {
protected:
  std::vector<std::string> tips;
  std::vector<std::string> asked;
  bool answerYes = true;
  TKeptRegistry kept;  // the program's save route, for the tests that follow

  void SetUp() override {
    InvDocTest::SetUp();
    RouteRegistry()
        .Class<TStandInSave>("TInvDBSave")
        .Op("ExSave", &TStandInSave::ExSave)
        .Op("ExUnAudit", &TStandInSave::ExUnAudit)
        .Op("ExAudit", &TStandInSave::ExAudit)
        .Op("ExClose", &TStandInSave::ExClose)
        .Op("ExUnClose", &TStandInSave::ExUnClose);
    // Requests run in this process through TLocalDB instead of going to a server, which is how
    // they reach the class registered above.
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    // answerYes is read at the moment of each question, so a test can switch between yes and no
    // halfway through.
    TInvRW::SetAskHook([this](const std::string& t) {
      asked.push_back(t);
      return answerYes;
    });
    gSent.clear();
    gRefuse = false;
  }
  void TearDown() override {
    // The hooks capture this fixture; left installed, they would point at a destroyed object once
    // the test ends.
    TInvRW::SetAskHook(nullptr);
    TJons::SetTipHook(nullptr);
    DataPostEx.SetLocalRunner(nullptr);
    InvDocTest::TearDown();
  }
};

}  // namespace

TEST_F(InvRW, RequestCarriesOneDocumentIdThroughHeaderLinesAndFundPart) {
  TDoc d(202);
  TInvRW rw(&d.sr, &d.sre, &d.pay, d.ctl->IsPayBox());
  d.sr->SetCustID("CUSTOMER");
  ISuperObject a = d.Line(kCm, 2, 30, "水杯");
  // The group makes one 盒 equal to 12 个, so the quantity 2 in 盒 must become sre_BNum 2 * 12 = 24.
  a.SetS("sre_Units", "个(12:盒)");
  a.SetS("sre_Unit", "盒");
  a.SetO("InvData", ISuperObject::Array());
  // The deleted line's 5 stays out of the total, which is 30 and not 35, yet the line still counts
  // in the brief and is still sent.
  d.Line(kCm, 1, 5, "螺母").SetI("State", 0);
  // The blank row is the third line of the request, but the brief ignores it and counts 2.
  d.sre->AddNullCmmRow(true);
  d.pay->PTMoney().SetOneRowAcc("ACC1", 20);

  std::string mess;
  ISuperObject req = rw.BuildRequest(true, mess);
  ASSERT_FALSE(req.IsNil()) << mess;
  // Joining the names pins both the set of members and their order; an extra member would fail as
  // well as a missing one.
  std::string keys;
  for (const auto& [k, v] : req.Members()) keys += k + ",";
  EXPECT_EQ(keys, "SR,SRE,SRF,SRFE,IsAudit,");
  ISuperObject sr = req.O("SR");
  const std::string id = sr.S("sr_ID");
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(sr.S("sr_CmBrief"), "水杯,螺母,..2笔");
  EXPECT_DOUBLE_EQ(sr.D("sr_SumMoney"), 30);
  EXPECT_EQ(sr.S("OldDate"), "");
  ISuperObject lines = req.O("SRE");
  ASSERT_EQ(lines.Length(), 3u);
  EXPECT_EQ(lines.At(0).S("sre_SRID"), id);
  EXPECT_DOUBLE_EQ(lines.At(0).D("sre_BNum"), 24);
  EXPECT_FALSE(lines.At(0).Has("InvData"));
  EXPECT_EQ(lines.At(1).I("State"), 0) << "a deleted line travels so the save marks it";
  ISuperObject fn = req.O("SRF");
  EXPECT_EQ(fn.S("fn_SRID"), id);
  EXPECT_EQ(fn.S("fn_CustID"), "CUSTOMER");
  EXPECT_EQ(fn.S("fn_GuyID"), logon.UID);
  EXPECT_EQ(fn.S("fn_Date"), sr.S("sr_Date"));
  ASSERT_EQ(req.O("SRFE").Length(), 1u);
  // The fund entries carry two links, one to the fund header and one to the document, and both
  // must use the ids generated for this request.
  EXPECT_EQ(req.O("SRFE").At(0).S("fne_FNID"), fn.S("fn_ID"));
  EXPECT_EQ(req.O("SRFE").At(0).S("fne_SRID"), id);
  EXPECT_EQ(req.I("IsAudit"), 1);
}

TEST_F(InvRW, WithoutPaymentBoxTheFundPartStaysOut) {
  TDoc d(204);
  TInvRW rw(&d.sr, &d.sre, &d.pay, d.ctl->IsPayBox());
  d.Line(kCm, 1, 5);
  // Money is entered on purpose: the empty SRF and SRFE below then follow from the missing payment
  // box and not from missing input.
  d.pay->PTMoney().SetOneRowAcc("ACC1", 20);
  std::string mess;
  ISuperObject req = rw.BuildRequest(false, mess);
  ASSERT_FALSE(req.IsNil());
  EXPECT_EQ(req.O("SRF").AsJSon(), "{}");
  EXPECT_EQ(req.O("SRFE").AsJSon(), "[]");
  EXPECT_EQ(req.I("IsAudit"), 0);
}

// Each case gets a fresh document and must give exactly one tip, send nothing and leave the
// document without an id, so a failed check does not make it look stored.
TEST_F(InvRW, RequestCheckRefusesAndSendsNothing) {
  struct Case {
    const char* what;
    std::function<void(TDoc&)> lines;
    std::string mess;
  } cases[] = {
      {"no lines at all", [](TDoc&) {}, cMsgNoLines},
      {"every line deleted", [](TDoc& d) { d.Line(kCm, 1, 5).SetI("State", 0); }, cMsgNoValidLine},
      {"quantity 0", [](TDoc& d) { d.Line(kCm, 0, 5); }, cMsgNoValidLine},
      {"no depot on the document",
       [](TDoc& d) {
         d.sr->SetDepotID("");
         d.Line(kCm, 1, 5);
       },
       cMsgNoValidLine},
      {"a unit the group cannot convert",
       [](TDoc& d) {
         // 桶 does not occur in the unit group, so there is no factor to convert with. The message
         // counts lines from 1.
         ISuperObject r = d.Line(kCm, 1, 5);
         r.SetS("sre_Units", "个(12:盒)");
         r.SetS("sre_Unit", "桶");
       },
       "第1行单位「桶」无法换算，请重新选择单位！\n\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TDoc d(202);
    // Gives every case a depot before its own change is applied, so that only the case about the
    // missing depot fails for that reason.
    if (d.sr->DepotID().empty()) d.sr->SetDepotID("DEPOT");
    TInvRW rw(&d.sr, &d.sre, &d.pay, true);
    c.lines(d);
    tips.clear();
    EXPECT_FALSE(rw.Submit(stpSave));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], c.mess);
    EXPECT_TRUE(gSent.empty());
    EXPECT_EQ(d.sr->AID(), "");
  }
}

// One document goes through all the actions in turn, so each step starts from the state the step
// before left; moving or removing one changes what the later ones expect.
TEST_F(InvRW, ActionsLeaveTheObjectsAsTheEditorShowsThem) {
  TDoc d(202);
  d.sr->SetDepotID("DEPOT");
  TInvMenuLast nav("InvDBRead", "ExNowInvList", 202);
  d.ctl->SetInvList(&nav);
  TInvRW rw(&d.sr, &d.sre, &d.pay, true);
  d.Line(kCm, 2, 30);

  // a plain save is shown not audited although the route posted it
  ASSERT_TRUE(rw.Submit(stpSave));
  ASSERT_EQ(gSent.size(), 1u);
  const std::string id = gSent[0].data.O("SR").S("sr_ID");
  EXPECT_EQ(d.sr->AID(), id);
  EXPECT_EQ(d.sr->OldDate(), TJons::S(d.sr->SRData(), "sr_Date")) << "a stored document keeps its date";
  EXPECT_FALSE(d.sr->Audt());
  // The one saved line plus the empty line for typing.
  EXPECT_EQ(d.sre->CountAll(), 2);
  EXPECT_TRUE(d.sre->IsLastRowEmpty());
  EXPECT_EQ(nav.GetCurrInvIdx(), 1);
  EXPECT_EQ(tips.back(), cMsgSaved);

  // save and audit
  ASSERT_TRUE(rw.Submit(stpSaveAudit));
  EXPECT_EQ(gSent.back().data.I("IsAudit"), 1);
  EXPECT_EQ(gSent.back().data.O("SR").S("sr_ID"), id) << "a stored document keeps its id";
  EXPECT_TRUE(d.sr->Audt());
  EXPECT_EQ(d.sre->GetCmmdtItem(0).I("sre_Auditing"), 1);
  EXPECT_EQ(d.sre->CountAll(), 1) << "an audited document is read-only: no empty line to type into";
  EXPECT_FALSE(d.sre->IsLastRowEmpty());

  // questions: "no" sends nothing
  answerYes = false;
  const size_t sent = gSent.size();
  EXPECT_FALSE(rw.Submit(stpSaveUnAudit));
  EXPECT_FALSE(rw.Submit(stpClose));
  EXPECT_EQ(gSent.size(), sent);
  // The list has collected since SetUp, so these two entries also prove that the two saves before
  // them asked nothing.
  EXPECT_EQ(asked, (std::vector<std::string>{"确定要弃审本单据吗？", "确定要关闭本订单吗？"}));
  answerYes = true;

  ASSERT_TRUE(rw.Submit(stpSaveUnAudit));
  EXPECT_EQ(gSent.back().fun, "ExUnAudit");
  // Un-auditing sends the id alone; no header or lines travel, so unsaved edits cannot slip in
  // with it.
  EXPECT_EQ(gSent.back().data.AsJSon(), R"({"sr_ID":")" + id + R"("})");
  EXPECT_FALSE(d.sr->Audt());
  EXPECT_EQ(d.sre->CountAll(), 2) << "editable again: an empty line to type into";
  EXPECT_TRUE(d.sre->IsLastRowEmpty());
  ASSERT_TRUE(rw.Submit(stpClose));
  EXPECT_EQ(d.sr->State(), istClose);
  EXPECT_EQ(d.sre->CountAll(), 2) << "closing changes only the header state";
  ASSERT_TRUE(rw.Submit(stpUnClose));
  EXPECT_EQ(d.sr->State(), istValid);
  ASSERT_TRUE(rw.Audit());
  EXPECT_EQ(gSent.back().fun, "ExAudit");
  EXPECT_TRUE(d.sr->Audt());

  // a refusal keeps the user's input and shows the route's message
  gRefuse = true;
  // An edit that exists only in the editor: if the refused save reloaded or cleared the objects,
  // this text would be lost.
  d.sr->SetNode("改过");
  EXPECT_FALSE(rw.Submit(stpSave));
  EXPECT_EQ(tips.back(), "保存数据失败，请稍后重试！");
  EXPECT_EQ(d.sr->Node(), "改过");
  // The question is answered with yes here, so it is the route that refuses, and the state must
  // stay as it was.
  EXPECT_FALSE(rw.Submit(stpClose));
  EXPECT_EQ(d.sr->State(), istValid);
  gRefuse = false;

  // save and new: a blank document of the same type, one empty line
  ASSERT_TRUE(rw.Submit(stpSaveNew));
  EXPECT_EQ(d.sr->AID(), "");
  EXPECT_EQ(d.sr->SRTypeID(), 202);
  EXPECT_EQ(d.sr->Node(), "");
  EXPECT_EQ(d.sre->CountAll(), 1);
  EXPECT_TRUE(d.sre->IsLastRowEmpty());
  EXPECT_EQ(nav.InvList().Length(), 2u) << "the list keeps what the save answered";
}

TEST_F(InvRW, AnUnsavedDocumentIsNotSentToStateChanges) {
  TDoc d(201);
  TInvRW rw(&d.sr, &d.sre, &d.pay, false);
  // answerYes is still true, so a declined question cannot be what stops this; the missing id is.
  EXPECT_FALSE(rw.Submit(stpClose));
  EXPECT_TRUE(gSent.empty());
  EXPECT_EQ(tips.back(), "单据尚未保存！");
}

// Loads a stored document and then a prepared one into the same objects, to show that nothing of
// the first fund part survives.
TEST_F(InvRW, LoadingAnotherDocumentNeverReusesTheShownFundHeader) {
  TDoc d(202);
  TInvRW rw(&d.sr, &d.sre, &d.pay, true);
  ASSERT_TRUE(rw.ReadDataBase(R"({"SR":{"sr_ID":"STORED","sr_Date":"2026-01-02"},"SRE":[],
      "SRF":{"fn_ID":"FUNDOFSTORED","fn_SRID":"STORED"},
      "SRFE":[{"fne_ID":"E1","fne_SbjCode":2301,"fne_Money":10,"fne_FnAccID":"A","State":1}]})"));
  EXPECT_EQ(d.pay->AID(), "FUNDOFSTORED");
  EXPECT_DOUBLE_EQ(d.pay->PTMoney().Sum(), 10);

  // a prepared document without a fund part
  ASSERT_TRUE(rw.ReadDataBase(R"({"SR":{"sr_ID":"","sr_Date":"2026-01-02"},
      "SRE":[{"sre_CmID":"C","sre_Num":1,"sre_Amount":2,"sre_DepotID":"D","State":1}],"SRF":[],"SRFE":[],"TypeID":202})"));
  EXPECT_EQ(d.pay->AID(), "");
  EXPECT_DOUBLE_EQ(d.pay->PTMoney().Sum(), 0);
  // The header does carry a date, but with an empty sr_ID there is no stored document whose old
  // date could matter.
  EXPECT_EQ(d.sr->OldDate(), "");
  std::string mess;
  ISuperObject req = rw.BuildRequest(false, mess);
  ASSERT_FALSE(req.IsNil()) << mess;
  // A reused fn_ID would tie the new document's fund part to the fund header that belongs to
  // "STORED".
  EXPECT_NE(req.O("SRF").S("fn_ID"), "FUNDOFSTORED");

  // Unreadable text and a refusal answer both return false; the refusal also shows its own
  // message, and the line loaded before stays.
  EXPECT_FALSE(rw.ReadDataBase("not json"));
  EXPECT_FALSE(rw.ReadDataBase(R"({"Result":false,"ResultMess":"读取失败"})"));
  EXPECT_EQ(tips.back(), "读取失败");
  EXPECT_EQ(d.sre->CountAll(), 1) << "a refused answer is not loaded";
}
