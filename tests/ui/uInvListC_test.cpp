// The list page's controller on a database copy with a test group row and
// the stock list route: the route made once by the group's class name, the
// rows replaced only by an answer, a background read that changes nothing
// until it is taken, and print parameters that stay with the query they
// were handed out with.
#include "ui/uInvListC.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/uReleaseLater.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "shell/uRecordNo.h"
#include "stock/StockFixture.h"
#include "stock/uStockRoutes.h"
#include "support/ListGroupRow.h"
#include "support/StockListRoute.h"
#include "support/TestDB.h"
#include "support/TestTips.h"

using namespace stockfx;

namespace {

constexpr int kGroup = 3200;
constexpr int kUnknownClassGroup = 3201;
// The two documents as the list reads them (the newest first).
const std::string kListed = "XS102,XS101,";

class InvListCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecCatalog = &catalog;
    RegisterStockRoutes();
    TStockListRoute::Register();
    TBaseLC::InstallGroupMaker();
    AddMasterRows();
    TListGroupRow g;
    g.Name = "销售单";
    g.ReList = "202";
    g.QryClass = TStockListRoute::cName;
    PutListGroup(kGroup, g);
    g.QryClass = "TNoSuchListRoute";
    PutListGroup(kUnknownClassGroup, g);
    for (const auto& [id, code] : {std::pair{Id('6', 1), "XS101"}, {Id('6', 2), "XS102"}})
      Put(diSR, R"({"sr_ID":")" + id + R"(","sr_TypeID":202,"sr_Code":")" + code + R"(","sr_Date":")" +
                    TodayText() + R"(","sr_CustID":")" + kCust + R"(","sr_DepotID":")" + kDepotA +
                    R"(","State":1})");
  }
  void TearDown() override {
    TListRouteBase::SetGroupMaker(nullptr);
    RouteRegistry().RemoveListRoute(TStockListRoute::cName);
    RecCatalog = nullptr;
  }
  static ISuperObject Query() {
    return ISuperObject::Parse(
        R"({"DateF":"","Valid":true,"ReList":"202","SbjJS":0,"PrintPam":[{"Field":"DateF","Caption":"日期","Value":""}]})");
  }
  static std::string Codes(const ISuperObject& rows) {
    std::string s;
    for (const ISuperObject& r : rows) s += r.S("sr_Code") + ",";
    return s;
  }
  std::string StoredQuery() { return SQLiteDB->ReadIni("SaveLastQuery", std::to_string(kGroup), true); }

  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;
  TipLog tips;
};

TEST_F(InvListCTest, TheRouteIsTheGroupsClassMadeOnce) {
  TInvListC c(kGroup);
  EXPECT_FALSE(c.HasRoute());
  TListRouteBase& route = c.ListRoute();
  EXPECT_EQ(&route, &c.ListRoute());
  EXPECT_NE(dynamic_cast<TStockListRoute*>(&route), nullptr);
  // the route reads its group through the list settings of the same row
  EXPECT_EQ(route.ReType().Name(), "销售单");
  EXPECT_EQ(route.TypeGID(), kGroup);

  TInvListC unknown(kUnknownClassGroup);
  EXPECT_NE(Raised([&] { unknown.CreateClass(); }), "");
  EXPECT_FALSE(unknown.HasRoute());
}

TEST_F(InvListCTest, OnlyAnAnswerReplacesTheRows) {
  TInvListC c(kGroup);
  EXPECT_TRUE(c.DataList().IsNil());
  // no stored last query: nothing read, nothing changed
  EXPECT_FALSE(c.ShowLastQueryData());
  EXPECT_TRUE(c.DataList().IsNil());

  ISuperObject q = Query();
  EXPECT_TRUE(c.QryData(q));
  EXPECT_EQ(c.LastQryData(), q);
  EXPECT_EQ(Codes(c.DataList()), kListed);
  const ISuperObject shown = c.DataList();

  struct TCase {
    const char* what;
    std::function<bool()> run;
    bool answered;
  };
  const std::vector<TCase> cases = {
      {"a command the route does not know", [&] { return c.ExcFun(ISuperObject(), "T_Nothing"); }, false},
      {"the current query again", [&] { return c.ShowTempQueryData(); }, true},
      {"the stored last query", [&] { return c.ShowLastQueryData(); }, true},
  };
  for (const TCase& k : cases) {
    c.SetDataList(shown);
    EXPECT_EQ(k.run(), k.answered) << k.what;
    EXPECT_EQ(c.DataList() == shown, !k.answered) << k.what;
    EXPECT_EQ(Codes(c.DataList()), kListed) << k.what;
  }
  // a nil row reached the route as an object
  ASSERT_FALSE(static_cast<TStockListRoute&>(c.ListRoute()).Unknown.empty());
  EXPECT_EQ(static_cast<TStockListRoute&>(c.ListRoute()).Unknown.back(), "T_Nothing");
}

TEST_F(InvListCTest, ABackgroundReadChangesNothingUntilTaken) {
  TInvListC c(kGroup);
  const ISuperObject before = ISuperObject::Array();
  c.SetDataList(before);
  ISuperObject q = Query();
  std::shared_ptr<TListRead> read = c.PrepareRead(TInvListC::rdQuery, q);
  EXPECT_EQ(c.LastQryData(), q);
  std::thread task([&] { c.RunRead(*read); });
  task.join();
  EXPECT_EQ(c.DataList(), before);
  EXPECT_TRUE(c.ListRoute().QryData().IsNil() || c.ListRoute().QryData().Count() == 0);
  EXPECT_EQ(StoredQuery(), "");

  EXPECT_TRUE(c.TakeRead(*read));
  EXPECT_EQ(Codes(c.DataList()), kListed);
  EXPECT_EQ(c.ListRoute().QryData().S("ReList"), "202");
  EXPECT_NE(StoredQuery(), "");

  // the stored query read in the background, then the current one again
  for (TInvListC::TReadKind kind : {TInvListC::rdLast, TInvListC::rdTemp}) {
    c.SetDataList(before);
    std::shared_ptr<TListRead> again = c.PrepareRead(kind);
    std::thread t([&] { c.RunRead(*again); });
    t.join();
    EXPECT_EQ(c.DataList(), before) << kind;
    EXPECT_TRUE(c.TakeRead(*again)) << kind;
    EXPECT_EQ(Codes(c.DataList()), kListed) << kind;
  }
}

// A long list the page showed is freed off the thread that takes the next
// read (the main thread), and when the page goes; the rows taken stay.
TEST_F(InvListCTest, ALongListLetGoOfIsFreedOffThePagesThread) {
  ISuperObject longList = ISuperObject::Array();
  for (size_t i = 0; i < kReleaseLaterFrom + 1; ++i) longList.Add(ISuperObject::Parse(R"({"sr_Code":"XS1"})"));
  ReleaseLater(ISuperObject());  // the last let go of: here
  {
    TInvListC c(kGroup);
    c.SetDataList(longList);
    longList = ISuperObject();
    // the same rows again are kept, not let go of
    c.SetDataList(c.DataList());
    EXPECT_EQ(c.DataList().Length(), kReleaseLaterFrom + 1);
    EXPECT_TRUE(c.QryData(Query()));
    WaitReleased();
    EXPECT_NE(LastReleaseThread(), std::this_thread::get_id());
    EXPECT_EQ(Codes(c.DataList()), kListed);

    c.SetDataList(ISuperObject::Parse(R"([{"sr_Code":"XS9"}])"));
    WaitReleased();
    EXPECT_EQ(LastReleaseThread(), std::this_thread::get_id());  // a short list at once
    for (size_t i = 0; i < kReleaseLaterFrom; ++i) c.DataList().Add(ISuperObject::Parse(R"({"sr_Code":"XS2"})"));
  }
  WaitReleased();
  EXPECT_NE(LastReleaseThread(), std::this_thread::get_id());
}

TEST_F(InvListCTest, PrintParametersStayWithTheQueryTheyWentWith) {
  TInvListC c(kGroup);
  c.AddPrintPam("DateF", "日期", "2026-01-01");
  c.AddPrintPam("DepotF", "仓库", "主仓");
  const ISuperObject handedOut = c.PrintPam();
  c.ClearPrintPam();
  c.AddPrintPam("SbjID", "费用类别", "运费");
  EXPECT_EQ(handedOut.AsJSon(),
            R"([{"Field":"DateF","Caption":"日期","Value":"2026-01-01","IsShow":true},{"Field":"DepotF","Caption":"仓库","Value":"主仓","IsShow":true}])");
  EXPECT_EQ(c.PrintPam().AsJSon(), R"([{"Field":"SbjID","Caption":"费用类别","Value":"运费","IsShow":true}])");
}

TEST_F(InvListCTest, TheQuickViewAsksTheRouteWithTheGroup) {
  TInvListC c(kGroup);
  ISuperObject row;
  EXPECT_TRUE(c.OpenInfoDlg(row));
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.I("TypeGID"), kGroup);
}

}  // namespace

// A list's tab and title say "表" once: a document list gets it, a report
// whose name already ends with it keeps its name, a note in brackets after it
// or not.
TEST(InvListCaption, SaysTableOnce) {
  const struct {
    const char* Name;
    const char* Caption;
  } cases[] = {
      {"采购单", "采购单表"},
      {"库存余额表", "库存余额表"},
      {"销售利润表", "销售利润表"},
      {"表", "表"},
      {"", "表"},
      {"销售汇总表(按商品)", "销售汇总表(按商品)"},
      {"销售汇总表（按客户）", "销售汇总表（按客户）"},
      {"销售明细(按单据)", "销售明细(按单据)表"},
      {"进货单(", "进货单(表"},
      {"(按商品)", "(按商品)表"},
      {"应收表)", "应收表)表"},
  };
  for (const auto& c : cases) EXPECT_EQ(TInvListC::CaptionOf(c.Name), c.Caption) << c.Name;
}
