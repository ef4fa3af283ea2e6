#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFixture.h"
#include "stock/uSaveDB_Sr.h"
#include "StockOracle.h"
#include "support/FundsOracle.h"

using namespace savefx;

namespace {

const std::string kPur = Id('1', 1), kSale = Id('2', 1), kTrf = Id('3', 1), kOrder = Id('4', 1);
const std::string kL1 = Id('E', 1), kL2 = Id('E', 2), kL3 = Id('E', 3);

class InvDBSave : public SaveFixture {
 protected:
  void ExpectFundsAgree() {
    TFundsOracle o(db.DB());
    EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "");
  }
  static int64_t Key(const std::string& lineID) {
    return SQLiteDB->GetValueI("SELECT sre_Time FROM " + TSqlMerge::T(diSRE) + " WHERE sre_ID = " +
                                   TSqlMerge::X(lineID),
                               "sre_Time");
  }
};

}  // namespace

TEST_F(InvDBSave, PurchaseAndSaleWriteHeaderLinesFundPartOpenItemAndAnswerTheDocument) {
  ISuperObject pur = Doc(102, kPur, Day(0), kSupp, {{kL1, kCm1, 10, 50}, {kL2, kCm2, 4, 20}},
                         {{1301, 30}, {1101, 5}});
  ISuperObject ans = Run("ExSave", pur);
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  EXPECT_EQ(ans.O("SR").S("sr_ID"), kPur);
  EXPECT_EQ(ans.A("SRE").Length(), 2u);
  EXPECT_EQ(ans.O("SRF").S("fn_SRID"), kPur);
  EXPECT_EQ(ans.A("SRFE").Length(), 2u);

  ISuperObject l = Lines(kPur);
  ASSERT_EQ(l.Length(), 2u);
  for (const ISuperObject& e : l) {
    EXPECT_GT(e.I("sre_Time"), 0);
    EXPECT_EQ(e.I("sre_Time"), l.At(0).I("sre_Time"));  // one save, one key
    EXPECT_DOUBLE_EQ(e.D("sre_CostNum"), e.D("sre_BNum"));
    EXPECT_DOUBLE_EQ(e.D("sre_CostAmount"), e.D("sre_BAmount"));  // a purchase is its own cost
  }
  EXPECT_EQ(Count(diFnE, "fne_SRID = " + TSqlMerge::X(kPur) + " AND State = 1"), 2);
  EXPECT_EQ(Count(diFnA, "State = 1"), 2);
  EXPECT_EQ(Count(diFnC, "fc_ID = " + TSqlMerge::X(kPur)), 1);
  ExpectFundsAgree();

  // the sale takes the purchase price remembered for the commodity as its provisional cost
  ISuperObject sale = Doc(202, kSale, Day(0), kCust, {{kL3, kCm1, 3, 36}}, {{2301, 36}});
  ASSERT_TRUE(Ok(Run("ExSave", sale)));
  ISuperObject s = Lines(kSale);
  ASSERT_EQ(s.Length(), 1u);
  EXPECT_DOUBLE_EQ(s.At(0).D("sre_CostAmount"), 15);  // 3 × 5
  EXPECT_EQ(Count(diFnC, "fc_ID = " + TSqlMerge::X(kSale)), 1);
  ExpectFundsAgree();
  // saved with the user log; a book without manual audit audits every save
  EXPECT_EQ(LogTypes(kSale), (std::vector<std::string>{"保存", "审核"}));
}

TEST_F(InvDBSave, RemovedLinesAreWrittenWithStateZeroAndUnusableLinesNotAtAll) {
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, kSale, Day(0), kCust, {{kL1, kCm1, 2, 20}, {kL2, kCm2, 1, 5}}))));
  ISuperObject again = Doc(202, kSale, Day(0), kCust,
                           {{kL1, kCm1, 2, 20},
                            {kL2, kCm2, 1, 5, kDepotA, 0},         // removed in the editor
                            {kL3, kCm2, 0, 0},                     // quantity 0
                            {Id('E', 4), kCm2, 1, 1, ""}},         // no depot
                           {}, Day(0));
  ASSERT_TRUE(Ok(Run("ExSave", again)));
  ISuperObject l = Lines(kSale);
  ASSERT_EQ(l.Length(), 2u);
  EXPECT_EQ(l.At(0).I("State"), 1);
  EXPECT_EQ(l.At(1).S("ID"), kL2);
  EXPECT_EQ(l.At(1).I("State"), 0);
}

TEST_F(InvDBSave, TimeKeysComeFromWhatIsStoredNotFromTheRequest) {
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, kSale, Day(0), kCust, {{kL1, kCm1, 1, 1}}))));
  const int64_t first = Key(kL1);
  ASSERT_GT(first, 0);

  // saved again on its date: the stored key stays, whatever the request says;
  // a line added now gets a fresh, later key
  ISuperObject again = Doc(202, kSale, Day(0), kCust, {{kL1, kCm1, 1, 1}, {kL2, kCm2, 1, 1}}, {}, Day(0));
  again.A("SRE").At(0).SetI("sre_Time", 5);
  ASSERT_TRUE(Ok(Run("ExSave", again)));
  EXPECT_EQ(Key(kL1), first);
  EXPECT_GT(Key(kL2), first);

  // re-dated: every line takes one new key of the new date
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, kSale, Day(-1), kCust, {{kL1, kCm1, 1, 1}, {kL2, kCm2, 1, 1}}, {}, Day(0)))));
  EXPECT_EQ(Key(kL1), Key(kL2));
  EXPECT_LT(Key(kL1), first);

  // a prepared document (an order converted today) arrives with the order
  // lines' old keys and its date as "loaded date": it is new, so it is stamped
  ISuperObject prepared = Doc(202, kPur, Day(0), kCust, {{kL3, kCm1, 1, 1}}, {}, Day(0));
  prepared.A("SRE").At(0).SetI("sre_Time", 1000);
  ASSERT_TRUE(Ok(Run("ExSave", prepared)));
  EXPECT_GT(Key(kL3), first);

  // saves of one date follow each other strictly; a day earlier is a day less
  int64_t last = 0;
  for (int i = 0; i < 5; ++i) {
    const int64_t k = TSaveDB_Sr::NewTimeKey(Today());
    EXPECT_GT(k, last);
    last = k;
  }
  const int64_t yesterday = TSaveDB_Sr::NewTimeKey(Today() - 1);
  EXPECT_NEAR(static_cast<double>(last - yesterday), 86400000.0, 60000.0);
}

TEST_F(InvDBSave, TransferSavedTwiceKeepsOneReceivingLinePerLineWithTheSameIds) {
  ISuperObject trf = Doc(298, kTrf, Day(0), "", {{kL1, kCm1, 3, 0}, {kL2, kCm2, 2, 0}});
  ASSERT_TRUE(Ok(Run("ExSave", trf)));
  auto receiving = [&] {
    return SQLiteDB->ExecQry("SELECT HEX(sre_ID) AS ID, HEX(sre_SREID) AS SREID, HEX(sre_DepotID) AS Depot, "
                             "HEX(sre_DepotToID) AS DepotTo, sre_IsValued, sre_Num FROM " + TSqlMerge::T(diSRE) +
                             " WHERE sre_TypeID = 198 ORDER BY sre_ID");
  };
  ISuperObject first = receiving();
  ASSERT_EQ(first.Length(), 2u);
  for (const ISuperObject& r : first) {
    EXPECT_EQ(r.S("Depot"), kDepotB);
    EXPECT_EQ(r.S("DepotTo"), kDepotA);
    EXPECT_EQ(r.I("sre_IsValued"), 1);
    // the pair points at each other
    EXPECT_EQ(SQLiteDB->GetValue("SELECT HEX(sre_SREID) AS S FROM m_stockrecorde WHERE sre_ID = x'" + r.S("SREID") +
                                 "'"),
              r.S("ID"));
  }

  // the editor sends the document back with a new quantity, once with the
  // receiving line's id on the line and once without it, and a copy of a
  // receiving line
  ISuperObject back = Doc(298, kTrf, Day(0), "", {{kL1, kCm1, 5, 0}, {kL2, kCm2, 2, 0}}, {}, Day(0));
  back.A("SRE").At(0).SetS("sre_SREID", SQLiteDB->GetValue("SELECT HEX(sre_SREID) FROM m_stockrecorde WHERE sre_ID = " +
                                                           TSqlMerge::X(kL1)));
  back.A("SRE").Add(Line(198, {Id('E', 9), kCm1, 3, 0, kDepotB}));
  ASSERT_TRUE(Ok(Run("ExSave", back)));
  ISuperObject second = receiving();
  ASSERT_EQ(second.Length(), 2u);
  EXPECT_EQ(second.At(0).S("ID"), first.At(0).S("ID"));
  EXPECT_EQ(second.At(1).S("ID"), first.At(1).S("ID"));
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(kTrf)), 4);
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT sre_Num FROM m_stockrecorde WHERE sre_TypeID = 198 AND sre_SREID = " +
                                           TSqlMerge::X(kL1),
                                       "sre_Num"),
                   5);
}

TEST_F(InvDBSave, PriceMemoryKeepsTheNewestDocumentsPricePerSide) {
  auto cost = [] {
    return SQLiteDB->GetValueD("SELECT pc_Cost FROM i_price WHERE pc_CmID = x'" + kCm1 + "' AND pc_CustID = x'" + kSupp +
                                   "'",
                               "pc_Cost");
  };
  ASSERT_TRUE(Ok(Run("ExSave", Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}}))));
  EXPECT_DOUBLE_EQ(cost(), 5);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(102, Id('1', 2), Day(-3), kSupp, {{Id('E', 2), kCm1, 10, 70}}))));
  EXPECT_DOUBLE_EQ(cost(), 5);  // an older document does not overwrite
  ASSERT_TRUE(Ok(Run("ExSave", Doc(102, Id('1', 3), Day(0), kSupp, {{Id('E', 3), kCm1, 10, 60}}))));
  EXPECT_DOUBLE_EQ(cost(), 6);  // the same date does
  // a line removed from a document leaves no price
  ASSERT_TRUE(Ok(Run("ExSave", Doc(102, Id('1', 4), Day(1), kSupp, {{Id('E', 4), kCm1, 10, 90, kDepotA, 0},
                                                                      {Id('E', 5), kCm2, 1, 1}}))));
  EXPECT_DOUBLE_EQ(cost(), 6);
  // the sale side keeps its own column beside it
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, Id('2', 1), Day(0), kSupp, {{Id('E', 6), kCm1, 2, 30}}))));
  ISuperObject row = SQLiteDB->GetRow("SELECT pc_Cost, pc_Sell, pc_SellDate FROM i_price WHERE pc_CmID = x'" + kCm1 +
                                      "' AND pc_CustID = x'" + kSupp + "'");
  EXPECT_DOUBLE_EQ(row.D("pc_Cost"), 6);
  EXPECT_DOUBLE_EQ(row.D("pc_Sell"), 15);
  EXPECT_EQ(row.S("pc_SellDate"), Day(0));
}

TEST_F(InvDBSave, PreSaveChecksRefuseWithTheirMessageAndWriteNothing) {
  // a completed order, a closed order, an audited and a voided stored document,
  // a settled one and one with an invoice
  Put(diSR, R"({"sr_ID":")" + Id('4', 1) + R"(","sr_TypeID":201,"sr_Date":")" + Day(0) + R"(","sr_IsEnd":2})");
  Put(diSR, R"({"sr_ID":")" + Id('4', 2) + R"(","sr_TypeID":201,"sr_Date":")" + Day(0) + R"(","State":3})");
  Put(diSR, R"({"sr_ID":")" + Id('2', 7) + R"(","sr_TypeID":202,"sr_Date":")" + Day(0) + R"(","sr_Auditing":1})");
  Put(diSR, R"({"sr_ID":")" + Id('2', 8) + R"(","sr_TypeID":202,"sr_Date":")" + Day(0) + R"(","State":2})");
  Put(diSR, R"({"sr_ID":")" + Id('2', 9) + R"(","sr_TypeID":202,"sr_Date":")" + Day(0) + R"("})");
  Put(diFn, R"({"fn_ID":")" + Id('6', 1) + R"(","fn_TypeID":601,"fn_IsSR":1})");
  Put(diFnE, R"({"fne_ID":")" + Id('6', 2) + R"(","fne_FNID":")" + Id('6', 1) + R"(","fne_SRID":")" + Id('2', 9) +
                 R"(","fne_SbjCode":2303,"fne_Money":1})");
  Put(diSR, R"({"sr_ID":")" + Id('2', 6) + R"(","sr_TypeID":202,"sr_Date":")" + Day(0) + R"("})");
  Put(diInvoiceE, R"({"mie_ID":")" + Id('6', 3) + R"(","mie_SRID":")" + Id('2', 6) + R"("})");

  struct TCase {
    const char* name;
    std::string id;
    int type;
    std::string cust;
    std::string purID;
    std::string date;
    bool byHand;
    std::string mess;
  };
  const std::vector<TCase> cases = {
      {"unknown partner", Id('2', 1), 202, Id('A', 9), "", Day(0), false, "往来单位无效！"},
      {"completed order", Id('2', 1), 202, kCust, Id('4', 1), Day(0), false, "订单已完结，不能继续操作！"},
      {"closed order", Id('2', 1), 202, kCust, Id('4', 2), Day(0), false, "订单被关闭或作废，不能继续操作！"},
      {"missing order", Id('2', 1), 202, kCust, Id('4', 9), Day(0), false, "订单已经不存在了！"},
      {"audited in audit mode", Id('2', 7), 202, kCust, "", Day(0), true, "单据已经审核，不能继续操作！"},
      {"voided", Id('2', 8), 202, kCust, "", Day(0), false, "单据被关闭或作废，不能继续操作！"},
      {"settled", Id('2', 9), 202, kCust, "", Day(0), false, "本单据已被财务核销，不能继续编辑！"},
      {"invoice bound", Id('2', 6), 202, kCust, "", Day(0), false, "单据发票已经绑定，不能继续编辑单据！"},
      {"closed period", Id('2', 1), 202, kCust, "", ClosedDay(), false,
       "单据日期" + ClosedDay() + "所在的会计期间已经结账，不能继续操作！"},
      {"not a date", Id('2', 1), 202, kCust, "", "2026-13-40", false, "单据日期无效：2026-13-40"},
  };
  const int64_t lines = Count(diSRE, "1 = 1"), logs = Count(diUserLog, "1 = 1");
  for (const TCase& c : cases) {
    AuditByHand(c.byHand);
    ISuperObject req = Doc(c.type, c.id, c.date, c.cust, {{Id('E', 1), kCm1, 1, 1}});
    req.O("SR").SetS("sr_PurID", c.purID);
    ISuperObject ans = Run("ExSave", req);
    EXPECT_FALSE(Ok(ans)) << c.name;
    EXPECT_EQ(ans.S("ResultMess"), c.mess) << c.name;
  }
  EXPECT_EQ(Count(diSRE, "1 = 1"), lines);
  EXPECT_EQ(Count(diUserLog, "1 = 1"), logs);
  EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(Id('2', 1))), 0);

  // a stored document may not be moved out of a closed period either
  Put(diSR, R"({"sr_ID":")" + Id('2', 5) + R"(","sr_TypeID":202,"sr_Date":")" + ClosedDay() + R"("})");
  AuditByHand(false);
  ISuperObject ans = Run("ExSave", Doc(202, Id('2', 5), Day(0), kCust, {{Id('E', 5), kCm1, 1, 1}}, {}, ClosedDay()));
  EXPECT_FALSE(Ok(ans));
  EXPECT_NE(ans.S("ResultMess").find("已经结账"), std::string::npos);

  // a new document without an id passes every check and gets one
  ISuperObject fresh = Doc(202, "", Day(0), kCust, {{"", kCm1, 1, 1}});
  ISuperObject done = Run("ExSave", fresh);
  ASSERT_TRUE(Ok(done)) << done.AsJSon();
  EXPECT_EQ(done.O("SR").S("sr_ID").size(), 32u);
  EXPECT_EQ(done.A("SRE").Length(), 1u);
}

// Lines are keyed by their own id: a request that carries the id of another
// document's line (stale or made up), or an id that is no identifier, is
// refused and moves nothing; the document's own ids and new lines save.
TEST_F(InvDBSave, ALineIdOfAnotherDocumentIsRefusedAndTheLineStaysWhereItIs) {
  AuditByHand(false);
  const std::string a = Id('2', 1), b = Id('2', 2);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(203, a, Day(0), kCust, {{Id('E', 1), kCm1, 2, 20}}))));
  ASSERT_TRUE(Ok(Run("ExSave", Doc(203, b, Day(0), kCust, {{Id('E', 2), kCm1, 1, 10}}))));
  auto lineOf = [](const std::string& line) {
    return SQLiteDB->ExecQry("SELECT HEX(sre_SRID) AS SR, sre_Num, sre_Amount, State FROM " + TSqlMerge::T(diSRE) +
                             " WHERE sre_ID = " + TSqlMerge::X(line))
        .AsJSon();
  };
  const std::string bLine = lineOf(Id('E', 2)), aLine = lineOf(Id('E', 1));
  const int64_t logs = Count(diUserLog, "1 = 1");
  // the ids are looked up a few hundred at a time: the other document's
  // line past the first lot is found as well
  std::vector<TLine> many;
  for (int i = 0; i < 300; ++i) many.push_back({Id('F', 100 + i), kCm1, 1, 10});
  many.push_back({Id('E', 2), kCm1, 5, 50});
  const struct {
    const char* name;
    std::vector<TLine> lines;
  } cases[] = {
      {"another document's line", {{Id('E', 2), kCm1, 5, 50}}},
      {"after 300 new lines", many},
      {"beside its own line", {{Id('E', 1), kCm1, 2, 20}, {Id('E', 2), kCm1, 5, 50}}},
      {"no identifier", {{"E2'; --", kCm1, 5, 50}}},
  };
  for (const auto& k : cases) {
    const ISuperObject ans = Run("ExSave", Doc(203, a, Day(0), kCust, k.lines));
    EXPECT_FALSE(Ok(ans)) << k.name;
    EXPECT_EQ(ans.S("ResultMess"), cMsgForeignLine) << k.name;
  }
  EXPECT_EQ(lineOf(Id('E', 2)), bLine) << "the other document keeps its line";
  EXPECT_EQ(lineOf(Id('E', 1)), aLine);
  EXPECT_EQ(Count(diUserLog, "1 = 1"), logs);
  EXPECT_EQ(stockoracle::StockDiff(), "");
  // its own line changed and a new one: saved
  const ISuperObject ok = Run("ExSave", Doc(203, a, Day(0), kCust, {{Id('E', 1), kCm1, 3, 30}, {Id('E', 3), kCm2, 1, 5}}));
  ASSERT_TRUE(Ok(ok)) << ok.AsJSon();
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(a) + " AND State = 1"), 2);
}

TEST_F(InvDBSave, AuditModeAuditsOnlyWhenAskedAndRefusesToChangeAuditedDocuments) {
  AuditByHand(true);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, kSale, Day(0), kCust, {{kL1, kCm1, 1, 1}}))));
  EXPECT_EQ(LogTypes(kSale), (std::vector<std::string>{"保存"}));
  ISuperObject ask = Doc(202, kSale, Day(0), kCust, {{kL1, kCm1, 1, 1}}, {}, Day(0));
  ask.SetI("IsAudit", 1);
  ASSERT_TRUE(Ok(Run("ExSave", ask)));
  EXPECT_EQ(LogTypes(kSale), (std::vector<std::string>{"保存", "保存", "审核"}));
  ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + kSale + R"("})")));
  ASSERT_TRUE(Ok(Run("ExAudit", R"({"Data":{"sr_ID":")" + kSale + R"("}})")));
  EXPECT_EQ(LogTypes(kSale).back(), "审核");
  EXPECT_EQ(Run("ExAudit", "{}").S("ResultMess"), "提交数据有误！");
}

// A save that posts writes its lines posted and the posting writes them no
// more: every line of the document ends as an audit by hand leaves it
// (flagged with today's date, its costing time kept, waiting for upload), a
// stored line the request left out too, and the books agree with the lines.
TEST_F(InvDBSave, LinesPostedAsTheyAreSavedEndAsAnAuditByHandLeavesThem) {
  const auto flags = [](const std::string& srID) {
    std::vector<std::string> out;
    for (const ISuperObject& r : SQLiteDB->ExecQry(
             "SELECT sre_Auditing || ' ' || IFNULL(sre_AudDate, '') || ' ' || IFNULL(sre_OldTime = sre_Time, 0) || ' ' ||"
             " UpdateCt || ' ' || State AS F FROM " + TSqlMerge::T(diSRE) + " WHERE sre_SRID = " + TSqlMerge::X(srID) + " ORDER BY rowid"))
      out.push_back(r.S("F"));
    return out;
  };
  const std::string today = TodayText(), posted = "1 " + today + " 1 0 1";
  ASSERT_TRUE(Ok(Run("ExSave", Doc(102, kPur, Day(-2), kSupp, {{Id('E', 9), kCm1, 10, 100}, {Id('E', 8), kCm2, 10, 50}}))));

  AuditByHand(true);
  ISuperObject atSave = Doc(202, kSale, Day(0), kCust, {{kL1, kCm1, 2, 30}, {kL2, kCm2, 1, 8}});
  atSave.SetI("IsAudit", 1);
  ASSERT_TRUE(Ok(Run("ExSave", atSave)));
  const std::string byHand = Id('2', 2);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, byHand, Day(0), kCust, {{Id('E', 4), kCm1, 2, 30}, {Id('E', 5), kCm2, 1, 8}}))));
  EXPECT_EQ(flags(byHand), (std::vector<std::string>{"0  0 0 1", "0  0 0 1"})) << "saved, not posted";
  ASSERT_TRUE(Ok(Run("ExAudit", R"({"Data":{"sr_ID":")" + byHand + R"("}})")));
  EXPECT_EQ(flags(kSale), (std::vector<std::string>{posted, posted}));
  EXPECT_EQ(flags(byHand), flags(kSale));
  EXPECT_EQ(LogTypes(kSale), LogTypes(byHand));

  // saved again a day back with its second line left out of the request:
  // the stored line stays in the document and is posted with it
  AuditByHand(false);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, kSale, Day(-1), kCust, {{kL1, kCm1, 3, 45}}, {}, Day(0)))));
  EXPECT_EQ(flags(kSale), (std::vector<std::string>{posted, posted}));
  EXPECT_LT(Key(kL1), Key(kL2)) << "the line sent took the new date's key";
  EXPECT_EQ(stockoracle::StockDiff(), "");
  EXPECT_EQ(stockoracle::BalanceDiff(), "");
  ExpectFundsAgree();
}

TEST_F(InvDBSave, ClosedPeriodRefusesAuditUnAuditAndStateChanges) {
  Put(diSR, R"({"sr_ID":")" + kSale + R"(","sr_TypeID":202,"sr_Code":"XS9","sr_Date":")" + ClosedDay() +
                R"(","sr_Auditing":1})");
  Put(diSRE, R"({"sre_ID":")" + kL1 + R"(","sre_SRID":")" + kSale + R"(","sre_TypeID":202,"sre_CmID":")" + kCm1 +
                 R"(","sre_DepotID":")" + kDepotA + R"(","sre_Num":1,"sre_BNum":1,"sre_Auditing":1})");
  const std::string id = R"({"sr_ID":")" + kSale + R"(")";
  for (const auto& [fun, data] : std::vector<std::pair<const char*, std::string>>{
           {"ExAudit", id + "}"}, {"ExUnAudit", id + "}"}, {"ExState", id + R"(,"State":2})"},
           {"ExState", id + R"(,"State":0})"}}) {
    ISuperObject ans = Run(fun, data);
    EXPECT_FALSE(Ok(ans)) << fun << data;
    EXPECT_NE(ans.S("ResultMess").find("已经结账"), std::string::npos) << fun << data;
  }
  ISuperObject bat = Run("ExBatAudit", R"([{"ID":")" + kSale + R"("}])");
  EXPECT_FALSE(Ok(bat));
  EXPECT_EQ(bat.S("ResultMess").rfind("批审失败，请单独审核！", 0), 0u);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM m_stockrecord WHERE sr_ID = x'" + kSale + "'", "State"), 1);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Auditing FROM m_stockrecord WHERE sr_ID = x'" + kSale + "'", "sr_Auditing"),
            1);
  EXPECT_TRUE(LogTypes(kSale).empty());
}

TEST_F(InvDBSave, OnlyOrdersCloseAndClosingAndReopeningFollowTheState) {
  ASSERT_TRUE(Ok(Run("ExSave", Doc(201, kOrder, Day(0), kCust, {{kL1, kCm1, 5, 50}}))));
  ASSERT_TRUE(Ok(Run("ExSave", Doc(102, kPur, Day(0), kSupp, {{kL2, kCm1, 5, 50}}))));
  ISuperObject refused = Run("ExClose", R"({"sr_ID":")" + kPur + R"("})");
  EXPECT_FALSE(Ok(refused));
  EXPECT_NE(refused.S("ResultMess").find("不是订单，不能关闭！"), std::string::npos);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM m_stockrecord WHERE sr_ID = x'" + kPur + "'", "State"), 1);

  ASSERT_TRUE(Ok(Run("ExClose", R"({"sr_ID":")" + kOrder + R"("})")));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM m_stockrecord WHERE sr_ID = x'" + kOrder + "'", "State"), 3);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM m_stockrecorde WHERE sre_ID = x'" + kL1 + "'", "State"), 3);
  EXPECT_EQ(LogTypes(kOrder).back(), "关闭");
  ASSERT_TRUE(Ok(Run("ExUnClose", R"({"sr_ID":")" + kOrder + R"("})")));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM m_stockrecord WHERE sr_ID = x'" + kOrder + "'", "State"), 1);
  EXPECT_EQ(LogTypes(kOrder).back(), "恢复");
  // the same state again changes nothing and is no error
  const size_t logs = LogTypes(kOrder).size();
  ASSERT_TRUE(Ok(Run("ExUnClose", R"({"sr_ID":")" + kOrder + R"("})")));
  EXPECT_EQ(LogTypes(kOrder).size(), logs);
  EXPECT_FALSE(Ok(Run("ExState", R"({"sr_ID":")" + Id('9', 9) + R"(","State":2})")));
}

TEST_F(InvDBSave, VoidCarriesTheStateIntoLinesFundPartAndOpenItem) {
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, kSale, Day(0), kCust, {{kL1, kCm1, 2, 40}, {kL2, kCm2, 1, 5, kDepotA, 0}},
                                   {{2301, 20}}))));
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + kSale + R"(","State":2})")));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM m_stockrecorde WHERE sre_ID = x'" + kL1 + "'", "State"), 2);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM m_stockrecorde WHERE sre_ID = x'" + kL2 + "'", "State"), 0);
  EXPECT_EQ(Count(diFnE, "fne_SRID = " + TSqlMerge::X(kSale) + " AND State = 2"), 1);
  EXPECT_EQ(Count(diFnA, "State = 1"), 0);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM f_customer WHERE fc_ID = x'" + kSale + "'", "State"), 2);
  ExpectFundsAgree();
  EXPECT_EQ(LogTypes(kSale).back(), "作废");
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + kSale + R"(","State":1})")));
  ExpectFundsAgree();
}

TEST_F(InvDBSave, BatchStateChangeReportsEveryRefusedDocument) {
  AuditByHand(true);
  for (int i = 1; i <= 3; ++i) {
    ISuperObject d = Doc(202, Id('2', i), Day(0), kCust, {{Id('E', i), kCm1, 1, 1}});
    d.O("SR").SetS("sr_Code", "XS00" + std::to_string(i));
    d.SetI("IsAudit", i == 2 ? 0 : 1);  // the first and the last are audited
    ASSERT_TRUE(Ok(Run("ExSave", d)));
  }
  ISuperObject ans = Run("ExBatState", R"({"IDList":")" + Id('2', 1) + "," + Id('2', 2) + "," + Id('2', 3) +
                                           R"(","State":2})");
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  EXPECT_EQ(ans.S("ResultMess"), "XS001审核模式下不能作废或删除，请先弃审！\r\nXS003审核模式下不能作废或删除，请先弃审！");
  ASSERT_EQ(ans.A("Refused").Length(), 2u);
  EXPECT_EQ(ans.A("Refused").At(0).S("ID"), Id('2', 1));
  EXPECT_EQ(ans.A("Refused").At(1).S("ID"), Id('2', 3));
  EXPECT_EQ(Count(diSR, "State = 2"), 1);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM m_stockrecord WHERE sr_ID = x'" + Id('2', 2) + "'", "State"), 2);
  EXPECT_EQ(Run("ExBatState", R"({"IDList":"","State":2})").S("ResultMess"), "请选择操作记录！");
}

TEST_F(InvDBSave, SignAndRemarkChangeOnlyTheHeader) {
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, Id('2', 1), Day(0), kCust, {{Id('E', 1), kCm1, 1, 1}}))));
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, Id('2', 2), Day(0), kCust, {{Id('E', 2), kCm1, 1, 1}}))));
  const int64_t logs = Count(diUserLog, "1 = 1");
  ASSERT_TRUE(Ok(Run("ExBatSign", R"({"IDList":")" + Id('2', 1) + "," + Id('2', 2) + R"(","sr_Sign":3})")));
  ASSERT_TRUE(Ok(Run("ExSign", R"({"sr_ID":")" + Id('2', 2) + R"(","sr_Sign":0})")));
  ASSERT_TRUE(Ok(Run("ExBatNode", R"({"IDList":")" + Id('2', 1) + R"(","sr_Node":"加急"})")));
  ASSERT_TRUE(Ok(Run("ExNode", R"({"sr_ID":")" + Id('2', 2) + R"(","sr_Node":"它's"})")));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Sign FROM m_stockrecord WHERE sr_ID = x'" + Id('2', 1) + "'", "sr_Sign"), 3);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Sign FROM m_stockrecord WHERE sr_ID = x'" + Id('2', 2) + "'", "sr_Sign"), 0);
  EXPECT_EQ(SQLiteDB->GetValue("SELECT sr_Node FROM m_stockrecord WHERE sr_ID = x'" + Id('2', 1) + "'"), "加急");
  EXPECT_EQ(SQLiteDB->GetValue("SELECT sr_Node FROM m_stockrecord WHERE sr_ID = x'" + Id('2', 2) + "'"), "它's");
  EXPECT_EQ(Count(diUserLog, "1 = 1"), logs);
}

// Nothing paid now on an account chosen: the entry of no money is none, the
// document saves unpaid; paid on a re-save, then set back to nothing, the
// stored entry stops counting and the whole amount is open again.
TEST_F(InvDBSave, AnEntryOfNoMoneySavesTheDocumentUnpaid) {
  // what the partner still owes or is owed
  auto balance = [](const std::string& cust) {
    return SQLiteDB->GetValueD("SELECT cn_FcAR + cn_FcAP AS B FROM c_customer WHERE cn_ID = x'" + cust + "'", "B");
  };
  struct Case {
    const char* what;
    int type;
    std::string id, cust, line;
    int sbj;
  } const cases[] = {{"purchase", 102, kPur, kSupp, kL1, 1301}, {"sale", 202, kSale, kCust, kL2, 2301}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string entry = Id('D', c.type);
    for (double paid : {0.0, 30.0, 0.0}) {
      SCOPED_TRACE(paid);
      ISuperObject ans = Run("ExSave", Doc(c.type, c.id, Day(0), c.cust, {{c.line, kCm1, 2, 100}},
                                           {{c.sbj, paid, kAcc, entry}}));
      ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
      EXPECT_EQ(Count(diFnE, "fne_SRID = " + TSqlMerge::X(c.id) + " AND State = 1"), paid > 0 ? 1 : 0);
      if (paid == 0) EXPECT_NEAR(balance(c.cust), 100, 1e-9) << "the whole amount is open";
      ExpectFundsAgree();
    }
  }
}
