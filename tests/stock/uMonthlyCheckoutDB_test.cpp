// Monthly closing: the dialog's condition rows from the server's answer; the
// closing against the real stand-in server over HTTP (a January short of
// stock blocks, also when the server is asked directly, until a January
// receipt covers it; the closed book's new period reaches this computer at
// once; reopening); and a closed January keeps its costing whatever
// February does.

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "CheckoutServer.h"
#include "core/uEncrypt.h"
#include "core/uSQLMerge.h"
#include "support/LocalHttpServer.h"
#include "support/OpenBook.h"
#include "shell/uUserMain.h"

namespace {

using namespace checkoutfx;

ISuperObject J(const char* text) { return ISuperObject::Parse(text); }

bool Blocks(const ISuperObject& rows) {
  for (const ISuperObject& r : rows)
    if (IsCheckoutBlockRow(r)) return true;
  return false;
}
std::vector<std::string> Names(const ISuperObject& rows) {
  std::vector<std::string> out;
  for (const ISuperObject& r : rows) out.push_back(r.S("Name"));
  return out;
}
bool HasName(const ISuperObject& rows, const std::string& part) {
  for (const ISuperObject& r : rows)
    if (r.S("Name").find(part) != std::string::npos) return true;
  return false;
}

constexpr const char* kRefuse = "暂未满足月结条件，请处理完后再执行月结..";
constexpr const char* kRemind = "其他用户确定已经联网并数据同步，且已暂停录入工作";
constexpr const char* kReady = "月结条件满足，现在即可执行月结..";
constexpr const char* kFail = "读取服务器数据失败！";

TEST(CheckoutRows, TheServerRowsAreCompletedAndOnlyBlockingRowsKeepTheButtonOff) {
  const struct {
    const char* what;
    int group;
    const char* answer;  // nullptr: no answer
    int64_t notSent;
    std::vector<std::string> names;
    bool blocks;
  } cases[] = {
      {"a blocking row", 9039, R"([{"Name":"缺货","Node":"3","ImgIdx":33}])", 0, {"缺货", kRefuse}, true},
      {"a row without a picture blocks in both", 9039, R"([{"Name":"旧行","Node":""}])", 0, {"旧行", kRefuse}, true},
      {"a picture that is null", 9039, R"([{"Name":"空","ImgIdx":null}])", 0, {"空", kRefuse}, true},
      {"notes only", 9039, R"([{"Name":"通过","ImgIdx":32}])", 0, {"通过", kRemind, kReady}, false},
      {"rows not uploaded", 9039, R"([{"Name":"通过","ImgIdx":32}])", 5,
       {"通过", "本机还有5条数据未上传到服务器", kRefuse}, true},
      {"an unknown upload count", 9039, R"([])", -1, {"无法确认本机数据是否已全部上传到服务器", kRefuse}, true},
      {"reopening ignores the upload count", 9040, R"([{"Name":"通过","ImgIdx":32}])", 5,
       {"通过", kRemind, "现在即可反月结..."}, false},
      {"reopening refused", 9040, R"([{"Name":"未月结","ImgIdx":33}])", 0, {"未月结", "不能反月结.."}, true},
      {"no answer", 9039, nullptr, 0, {kFail}, false},
      {"a refusal", 9039, R"({"Result":false,"ResultMess":"服务器忙"})", 0, {kFail}, false},
      {"an answer that is no list", 9039, R"({"Result":true})", 0, {kFail}, false},
      {"no answer with rows not uploaded", 9039, nullptr, 2, {kFail, "本机还有2条数据未上传到服务器"}, true},
  };
  for (const auto& c : cases) {
    ISuperObject rows = CompleteCheckoutRows(c.group, c.answer ? J(c.answer) : ISuperObject(), c.notSent);
    EXPECT_EQ(Names(rows), c.names) << c.what;
    EXPECT_EQ(Blocks(rows), c.blocks) << c.what;
    // the error and refusal rows are never blocking rows themselves
    for (const ISuperObject& r : rows)
      if (r.S("Name") == kFail || r.S("Name") == kRefuse) {
        EXPECT_EQ(r.I("ImgIdx"), cImgErr) << c.what;
      }
  }
  TMonthlyCheckoutC closing(9039), reopening(9040);
  EXPECT_EQ(closing.GetTip(), "月结");
  EXPECT_EQ(reopening.GetTip(), "反月结");
}

// A server of our own answering the condition request with given rows.
class CraftedServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterStockRoutes();
    RegisterHomeDBRead();
  }
  void SetUp() override {
    Http.Server().Post(std::string(cServerPath), [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> g(Lock);
      ++Requests;
      res.set_content(ZipBase64(TSqlMerge::RtnData(1, "", ISuperObject::Parse(Answer))), "text/html");
    });
    Http.Start();
  }
  void TearDown() override { SetServerHost(""); }
  void Answers(const std::string& json) {
    std::lock_guard<std::mutex> g(Lock);
    Answer = json;
  }

  TTestDB Db;
  TLocalHttpServer Http;
  std::mutex Lock;
  std::string Answer = "[]";
  int Requests = 0;
};

// A month closed before its period has ended is asked about first (on its
// last day too: the day is not over); once the period is over, and for a
// reopening, nothing more is asked.
TEST(CheckoutEarly, AMonthNotYetOverIsAskedAboutBeforeItIsClosed) {
  const TDateTime last = EncodeDate(2026, 12, 31);
  for (const TDateTime today : {EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 14), last}) {
    const std::string q = EarlyCloseQuestion(last, today);
    EXPECT_EQ(q.rfind("本月尚未结束（本期至2026-12-31）", 0), 0u) << q;
    EXPECT_NE(q.find("确定要提前月结吗？"), std::string::npos) << q;
  }
  EXPECT_EQ(EarlyCloseQuestion(last, EncodeDate(2027, 1, 1)), "");
  EXPECT_EQ(EarlyCloseQuestion(last, EncodeDate(2027, 2, 3)), "");

  // the signed-on book's current period: this month, or last month
  TUserMain book;
  TUserMain* const was = UserMain;
  UserMain = &book;
  int y, m, d;
  DecodeDate(Today(), y, m, d);
  openbook::SignOn(book, "", EncodeDate(y, m, 1));
  EXPECT_NE(TMonthlyCheckoutC(cGroupCheckout).EarlyQuestion(Today()), "");
  EXPECT_EQ(TMonthlyCheckoutC(cGroupUnCheckout).EarlyQuestion(Today()), "") << "reopening asks nothing more";
  openbook::SignOn(book, "", m == 1 ? EncodeDate(y - 1, 12, 1) : EncodeDate(y, m - 1, 1));
  EXPECT_EQ(TMonthlyCheckoutC(cGroupCheckout).EarlyQuestion(Today()), "") << "last month is over";
  UserMain = was;
  UserMainDB = nullptr;
}

TEST(CheckoutOutcome, SaysWhatWasDoneAndThePeriodTheBookMovedTo) {
  struct TCase {
    bool closing;
    int64_t before, now;
    const char* range;
    const char* text;
  };
  for (const TCase& c : {
           TCase{true, 202612, 202701, "27-01-01 -> 27-01-31", "月结完成！当前会计期间：2027年01月（27-01-01 -> 27-01-31）"},
           TCase{false, 202610, 202609, "26-09-01 -> 26-09-30", "反月结完成！当前会计期间：2026年09月（26-09-01 -> 26-09-30）"},
           TCase{true, 202611, 202612, "", "月结完成！当前会计期间：2026年12月"},
           // the period did not move here (the book row comes later): no period is claimed
           TCase{true, 202612, 202612, "26-12-01 -> 26-12-31", "月结完成！"},
           TCase{false, 202612, 0, "", "反月结完成！"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CheckoutOutcome(c.closing, c.before, c.now, c.range), c.text);
  }
}

TEST_F(CraftedServer, ARowWithoutPictureKeepsTheButtonOffAndAnUnreachableServerFailsTheRun) {
  Answers(R"([{"Name":"旧版服务器的条件","Node":"没有图片"}])");
  TMonthlyCheckoutC c(9039);
  c.GetInitData();
  EXPECT_EQ(Names(c.ListData()), (std::vector<std::string>{"旧版服务器的条件", kRefuse}));
  EXPECT_FALSE(c.IsCheckout()) << "a row counted as blocking in the list blocks the button too";

  Answers(R"([{"Name":"期间","Node":"202601","ImgIdx":32}])");
  c.GetInitData();
  EXPECT_TRUE(c.IsCheckout());
  EXPECT_EQ(Requests, 2);

  // the server gone: one error row, the button stays on, and the run fails
  Http.Stop();
  c.GetInitData();
  EXPECT_EQ(Names(c.ListData()), std::vector<std::string>{kFail});
  EXPECT_TRUE(c.IsCheckout());
  EXPECT_FALSE(c.Start());
}

// ---- against the stand-in server

TEST_F(CheckoutServer, AJanuaryShortOfStockBlocksUntilAJanuaryReceiptCoversItThenBothContextsMoveToFebruary) {
  ShortJanuary();
  // a service sold, which nothing receives: no stock, so never short
  const std::string service = Id('C', 9);
  Put(diCmmdt, R"({"c_ID":")" + service + R"(","c_Name":"安装费","c_UnitBase":"次","c_Nature":"服务","c_IsMain":1})");
  MustSave(Doc(202, Id('2', 9), "2026-01-16", kCust, {{Id('E', 9), service, 2, 50}}), "service sold");
  Sync();
  TMonthlyCheckoutC c = Conditions();
  const ISuperObject rows = c.ListData();
  EXPECT_TRUE(HasName(rows, "「螺丝」在「主仓」出库多于本期入库")) << Text(rows);
  EXPECT_EQ(Text(rows).find("安装费"), std::string::npos) << Text(rows);
  EXPECT_FALSE(HasName(rows, "分仓")) << "the other depot's sale is covered by the transfer\n" << Text(rows);
  for (const ISuperObject& r : rows)
    if (r.S("Name").find("主仓") != std::string::npos) {
      EXPECT_EQ(r.S("Node"), "缺货4") << "the sale that stock cannot cover takes nothing";
      EXPECT_EQ(r.I("ImgIdx"), cImgBlock);
    }
  EXPECT_EQ(Names(rows).back(), kRefuse);
  EXPECT_FALSE(c.IsCheckout());

  // the server does not trust the button: asked directly it refuses, and
  // nothing moves here or there
  ISuperObject direct = Checkout("Checkout", kJan);
  EXPECT_FALSE(direct.B("Result")) << direct.AsJSon();
  EXPECT_NE(direct.S("ResultMess").find("暂未满足月结条件"), std::string::npos) << direct.AsJSon();
  EXPECT_FALSE(c.Start());
  EXPECT_EQ(UserMain->B_PerNow(), kJan);
  EXPECT_EQ(LocalPerNow(), kJan);

  // a February receipt covers the shortfall in the costing, but from after
  // the month's end: the January sale's cost would still follow February, so
  // January receipts still lack 3
  const std::string feb = Id('1', 9);
  MustSave(Doc(102, feb, "2026-02-03", kSupp, {{Id('E', 19), kCm1, 5, 75}}), "February purchase");
  EXPECT_NE(JanLinks().find(Id('E', 19)), std::string::npos) << "the January sale now takes the February receipt";
  Sync();
  c = Conditions();
  EXPECT_TRUE(HasName(c.ListData(), "「螺丝」在「主仓」")) << Text(c.ListData());
  for (const ISuperObject& r : c.ListData())
    if (r.S("Name").find("主仓") != std::string::npos) {
      EXPECT_EQ(r.S("Node"), "缺货3");
    }
  EXPECT_FALSE(c.IsCheckout());
  MustVoid(feb, "February purchase voided");

  // a January receipt covers it, but this computer has not sent it yet
  CoverJanuary();
  c = Conditions();
  EXPECT_TRUE(HasName(c.ListData(), "条数据未上传到服务器")) << Text(c.ListData());
  EXPECT_FALSE(c.IsCheckout());

  Sync();
  c = Conditions();
  EXPECT_FALSE(HasName(c.ListData(), "主仓")) << Text(c.ListData());
  EXPECT_EQ(Names(c.ListData()).back(), kReady) << Text(c.ListData());
  EXPECT_TRUE(c.IsCheckout());
  // a client that saw another period is refused
  EXPECT_FALSE(Checkout("Checkout", kFeb).B("Result"));

  ASSERT_TRUE(StartAndSync(c)) << "closed, and a synchronisation was asked for";
  // the new period here at once: both logon contexts and the book row
  EXPECT_EQ(UserMain->B_PerNow(), kFeb);
  EXPECT_EQ(UserMainDB->B_PerNow(), kFeb);
  EXPECT_EQ(TFun::DateToStrA(UserMainDB->MPerDate(0)), "2026-02-01");
  EXPECT_EQ(LocalPerNow(), kFeb);
  std::string mess;
  EXPECT_FALSE(UserMain->DateBetween(EncodeDate(2026, 1, 31), mess)) << "the editor's range";
  EXPECT_EQ(mess, "请在2026-02-01至2026-02-28之间");
  EXPECT_TRUE(UserMain->DateBetween(EncodeDate(2026, 2, 1), mess));

  // the save road refuses January now: a new document and a stored one
  ISuperObject ans = Save(Doc(102, Id('1', 7), "2026-01-31", kSupp, {{Id('E', 7), kCm1, 1, 10}}));
  EXPECT_FALSE(Ok(ans));
  EXPECT_EQ(ans.S("ResultMess"), "单据日期2026-01-31所在的会计期间已经结账，不能继续操作！");
  EXPECT_FALSE(Ok(Save(Doc(102, kP2, "2026-01-30", kSupp, {{Id('E', 6), kCm1, 5, 66}}))));
  MustSave(Doc(102, Id('1', 8), "2026-02-01", kSupp, {{Id('E', 8), kCm1, 1, 10}}), "February is open");
}

TEST_F(CheckoutServer, ReopeningBringsJanuaryBackAndIsRefusedBeforeAnyMonthWasClosed) {
  Sync();
  TMonthlyCheckoutC u = Conditions(cGroupUnCheckout);
  EXPECT_EQ(Names(u.ListData()), (std::vector<std::string>{"本账套尚未月结，不能反月结", "不能反月结.."}));
  EXPECT_FALSE(u.IsCheckout());
  ISuperObject direct = Checkout("UnCheckout", kJan);
  EXPECT_FALSE(direct.B("Result"));
  EXPECT_EQ(direct.S("ResultMess"), "本账套尚未月结，不能反月结");

  TMonthlyCheckoutC c = Conditions();
  ASSERT_TRUE(c.IsCheckout()) << Text(c.ListData());
  EXPECT_EQ(c.Outcome(), "") << "nothing done yet";
  ASSERT_TRUE(StartAndSync(c));
  ASSERT_EQ(UserMainDB->B_PerNow(), kFeb);
  // the closing tells what it did, with the period the book is in now
  EXPECT_EQ(c.Outcome(), "月结完成！当前会计期间：2026年02月（26-02-01 -> 26-02-28）");
  ISuperObject refused = Doc(102, kP1, "2026-01-05", kSupp, {{Id('E', 1), kCm1, 10, 100}});
  EXPECT_FALSE(Ok(Save(refused)));

  u = Conditions(cGroupUnCheckout);
  EXPECT_FALSE(HasName(u.ListData(), "不能反月结")) << Text(u.ListData());
  EXPECT_EQ(Names(u.ListData()).back(), "现在即可反月结...");
  ASSERT_TRUE(u.IsCheckout());
  ASSERT_TRUE(StartAndSync(u));
  EXPECT_EQ(u.Outcome(), "反月结完成！当前会计期间：2026年01月（26-01-01 -> 26-01-31）");
  EXPECT_EQ(UserMain->B_PerNow(), kJan);
  EXPECT_EQ(UserMainDB->B_PerNow(), kJan);
  EXPECT_EQ(LocalPerNow(), kJan);
  MustSave(refused, "January is open again");
}

// A book that audits by hand: unaudited January documents block.
class CheckoutAuditByHand : public CheckoutServer {
 protected:
  void SetUp() override { Open(true); }
};

TEST_F(CheckoutAuditByHand, UnauditedDocumentsOfTheMonthBlockUntilAudited) {
  ASSERT_TRUE(UserMainDB->B_IsAdu());
  MustSave(Doc(102, kP1, "2026-01-05", kSupp, {{Id('E', 1), kCm1, 10, 100}}), "purchase, not audited");
  Sync();
  TMonthlyCheckoutC c = Conditions();
  EXPECT_TRUE(HasName(c.ListData(), "有1张单据未审核")) << Text(c.ListData());
  EXPECT_FALSE(c.IsCheckout());
  EXPECT_FALSE(Checkout("Checkout", kJan).B("Result"));

  ISuperObject ans = DataPostEx.Exe("InvDBSave", "ExAudit", ISuperObject::Parse(R"({"sr_ID":")" + kP1 + R"("})"));
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  Sync();
  c = Conditions();
  EXPECT_TRUE(HasName(c.ListData(), "本期单据均已审核")) << Text(c.ListData());
  EXPECT_TRUE(c.IsCheckout());
}

// The main proof: once January is closed, nothing February does to receipts
// and transfers reaches January's costing.
TEST_F(CheckoutServer, AClosedJanuaryKeepsItsLinksCostsRemaindersAndStockWhateverFebruaryDoes) {
  CloseCoveredJanuary();
  if (HasFatalFailure()) return;

  const std::string links = JanLinks(), costs = JanIssueCosts(), rests = JanRemainders(), stock = JanStock();
  ASSERT_NE(links, "");
  ASSERT_NE(costs, "");

  const std::string p3 = Id('1', 3), p4 = Id('1', 4), s4 = Id('2', 4), t2 = Id('3', 2);
  const std::string s4Line = Id('E', 11);
  auto s4Cost = [&] {
    return SQLiteDB->GetValueD("SELECT CostAmount FROM " + TSqlMerge::T(diInvo) + " WHERE ID = x'" + s4Line + "'",
                               "CostAmount");
  };
  MustSave(Doc(102, p3, "2026-02-03", kSupp, {{Id('E', 10), kCm1, 10, 150}}), "February purchase");
  MustSave(Doc(202, s4, "2026-02-05", kCust, {{s4Line, kCm1, 6, 120}}), "February sale across the months");
  const double before = s4Cost();
  MustSave(Doc(102, p3, "2026-02-03", kSupp, {{Id('E', 10), kCm1, 10, 250}}), "re-priced");
  EXPECT_GT(s4Cost(), before + 1) << "the February sale follows the new price";
  MustSave(Doc(102, p3, "2026-02-01", kSupp, {{Id('E', 10), kCm1, 10, 250}}, {}, "2026-02-03"), "re-dated");
  MustSave(Doc(102, p4, "2026-02-08", kSupp, {{Id('E', 12), kCm1, 4, 80}}), "another purchase");
  MustSave(Doc(299, t2, "2026-02-10", "", {{Id('E', 13), kCm1, 2, 0}}), "February transfer");
  MustSave(InDepotB(Doc(202, Id('2', 5), "2026-02-12", kCust, {{Id('E', 14), kCm1, 3, 60, kDepotB}})),
           "sale from the other depot");
  MustVoid(p4, "purchase voided");
  MustVoid(t2, "transfer voided");
  MustVoid(p3, "first purchase voided");
  Sync();

  EXPECT_EQ(JanLinks(), links);
  EXPECT_EQ(JanIssueCosts(), costs);
  EXPECT_EQ(JanRemainders(), rests);
  EXPECT_EQ(JanStock(), stock);
}

// Assemblies in February that consume January receipts: saved, re-saved and
// voided, they leave January's links, costs, remainders and stock alone.
TEST_F(CheckoutServer, FebruaryAssembliesConsumingJanuaryReceiptsLeaveTheClosedJanuaryAlone) {
  CloseCoveredJanuary();
  if (HasFatalFailure()) return;
  const std::string links = JanLinks(), costs = JanIssueCosts(), rests = JanRemainders(), stock = JanStock();
  ASSERT_NE(links, "");

  // an assembly of the product kCm2 from parts kCm1 (two were left at January's end)
  auto assembly = [](const std::string& id, const std::string& date, int n, double parts) {
    ISuperObject req = Doc(151, id, date, "", {});
    req.O(reqkey::SR).SetS("sr_DepotToID", "");
    ISuperObject product = Line(152, {Id('E', 40 + n), kCm2, 1, 0});
    ISuperObject part = Line(253, {Id('E', 50 + n), kCm1, parts, 0});
    product.SetS("sre_SREID", Id('E', 40 + n));
    part.SetS("sre_SREID", Id('E', 40 + n));
    req.A(reqkey::SRE).Add(product);
    req.A(reqkey::SRE).Add(part);
    req.SetO(reqkey::SRFS, ISuperObject::Array());
    return req;
  };
  auto mustSave = [](const ISuperObject& req, const char* step) {
    ISuperObject ans = DataPostEx.Exe("InvGroupDBSave", "ExSave", req, false);
    ASSERT_TRUE(Ok(ans)) << step << ": " << ans.AsJSon();
  };
  const std::string a1 = Id('4', 1), a2 = Id('4', 2);
  mustSave(assembly(a1, "2026-02-02", 1, 2), "February assembly");
  EXPECT_GT(SQLiteDB->GetValueD("SELECT sre_CostAmount AS V FROM m_stockrecorde WHERE sre_ID = x'" + Id('E', 41) + "'",
                                "V"),
            0)
      << "the product takes the January receipts' cost";
  mustSave(assembly(a1, "2026-02-02", 1, 1), "re-saved with one part");
  mustSave(assembly(a2, "2026-02-04", 2, 3), "a second assembly beyond the stock");
  MustVoid(a1, "first assembly voided");
  Sync();

  EXPECT_EQ(JanLinks(), links);
  EXPECT_EQ(JanIssueCosts(), costs);
  EXPECT_EQ(JanRemainders(), rests);
  EXPECT_EQ(JanStock(), stock);
  // January cannot take one
  ISuperObject jan = DataPostEx.Exe("InvGroupDBSave", "ExSave", assembly(Id('4', 3), "2026-01-31", 3, 1), false);
  EXPECT_FALSE(Ok(jan));
  EXPECT_EQ(jan.S("ResultMess"), "单据日期2026-01-31所在的会计期间已经结账，不能继续操作！");
}

}  // namespace
