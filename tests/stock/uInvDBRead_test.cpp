#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StockFixture.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "stock/uInvDBRead.h"
#include "ui/uInvMenuLast.h"
#include "stock/uReadDB_Sr.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"

using namespace stockfx;

namespace {

const std::string kSale = Id('5', 1), kTransfer = Id('5', 2), kOld = Id('5', 3), kVoid = Id('5', 4),
                  kOther = Id('5', 5), kPurchase = Id('5', 6);

class InvDBRead : public ::testing::Test {
protected:
  TTestDB db;
  TTestLogon logon;
  std::unique_ptr<TBaseDB> route;

  void SetUp() override {
    RegisterStockRoutes();
    route = RouteRegistry().Create("TInvDBRead");
    AddMasterRows();
    // the fixture's own names and groups over the shipped subjects
    SQLiteDB->ExecSql("INSERT OR REPLACE INTO " + TSqlMerge::T(diSbjcode) +
                      " (sc_ID, sc_Name, sc_Type, sc_Group, State) VALUES"
                      " (2101, '优惠', 2, 2, 1), (2201, '运费', 2, 0, 1), (2301, '现结', 2, 1, 1)");
  }

  static std::string Today_() { return TodayText(); }

  void Header(const std::string& id, int type, const std::string& code, const std::string& date, int state = 1,
              const std::string& cust = kCust, const std::string& extra = "") {
    Put(diSR, R"({"sr_ID":")" + id + R"(","sr_TypeID":)" + std::to_string(type) + R"(,"sr_Code":")" + code +
                  R"(","sr_Date":")" + date + R"(","sr_CustID":")" + cust + R"(","sr_DepotID":")" + kDepotA +
                  R"(","sr_DepotToID":")" + kDepotB + R"(","sr_GuyID":")" + kUser + R"(","State":)" +
                  std::to_string(state) + extra + "}");
  }
  void Line(const std::string& id, const std::string& sr, int type, const std::string& cm, double num,
            double amount, int state = 1, const std::string& depot = kDepotA) {
    Put(diSRE, R"({"sre_ID":")" + id + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" + std::to_string(type) +
                   R"(,"sre_CmID":")" + cm + R"(","sre_DepotID":")" + depot + R"(","sre_DepotToID":")" + kDepotB +
                   R"(","sre_Unit":"个","sre_Num":)" + std::to_string(num) + R"(,"sre_Amount":)" +
                   std::to_string(amount) + R"(,"sre_BNum":)" + std::to_string(num) + R"(,"sre_BAmount":)" +
                   std::to_string(amount) + R"(,"State":)" + std::to_string(state) + "}");
  }
  ISuperObject Ask(const char* fun, const std::string& json) {
    return route->ExecFun(fun, ISuperObject::Parse(json), ISuperObject());
  }
};

}  // namespace

TEST_F(InvDBRead, ReadRowAnswersTheDocumentInItsDocumentedShape) {
  Header(kSale, 202, "XS001", Today_(), 1, kCust, R"(,"sr_Node":"急")");
  Line(Id('E', 1), kSale, 202, kCm1, 2, 30);
  Line(Id('E', 2), kSale, 202, kCmVar, 1, 8);
  Put(diInv, R"({"i_ID":")" + Id('9', 1) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotA +
                 R"(","i_Num":12.5,"i_DepotPost":"A-01"})");

  ISuperObject a = Ask("ExReadRow", R"({"ID":")" + kSale + R"("})");
  ASSERT_TRUE(a.IsObject());
  std::string keys;
  for (const auto& [k, v] : a.Members()) keys += k + ",";
  EXPECT_EQ(keys, "SR,SRE,SRF,SRFE,");

  ISuperObject sr = a.O("SR");
  EXPECT_EQ(sr.S("sr_ID"), kSale);
  EXPECT_EQ(sr.S("sr_Code"), "XS001");
  EXPECT_EQ(sr.S("sr_Node"), "急");
  EXPECT_EQ(sr.I("UserCode"), 1001);  // fixed columns come along
  EXPECT_EQ(sr.S("cn_Name"), "张三");
  EXPECT_EQ(sr.S("cn_CoName"), "三友商行");
  EXPECT_EQ(sr.S("sr_CustNM"), "张三-三友商行");
  EXPECT_EQ(sr.S("sr_GuyNM"), "测试员");
  EXPECT_EQ(sr.S("sr_DepotNM"), "主仓");
  EXPECT_EQ(sr.S("sr_DepotToNM"), "分仓");
  ASSERT_TRUE(sr.A("InvList"));
  EXPECT_EQ(sr.A("InvList").Length(), 1u);
  EXPECT_EQ(sr.A("InvList").At(0).S("ID"), kSale);

  ISuperObject sre = a.A("SRE");
  ASSERT_EQ(sre.Length(), 2u);
  ISuperObject l1 = sre.At(0), l2 = sre.At(1);
  EXPECT_EQ(l1.S("sre_ID"), Id('E', 1));
  EXPECT_EQ(l1.S("sre_SRID"), kSale);
  EXPECT_EQ(l1.S("sre_CmID"), kCm1);
  EXPECT_EQ(l1.S("sre_TypeNM"), "销售出库");
  EXPECT_EQ(l1.S("sre_CmNM"), "螺丝-M3");
  EXPECT_EQ(l1.S("sre_Spec"), "M3");
  EXPECT_EQ(l1.S("sre_BUnit"), "个");
  EXPECT_EQ(l1.S("sre_Depot"), "主仓");
  EXPECT_EQ(l1.S("sre_DepotTo"), "分仓");
  EXPECT_EQ(l1.S("sre_InvPos"), "A-01");
  EXPECT_EQ(l1.S("sre_Inventory"), "12.5个");
  EXPECT_DOUBLE_EQ(l1.D("sre_Amount"), 30);
  EXPECT_FALSE(l1.Has("c_PrValue"));
  EXPECT_FALSE(l1.Has("c_PID"));
  for (const char* k : {"sre_Time", "sre_IsEnd", "sre_Auditing", "sre_AudDate", "sre_SREID", "sre_PurEID", "i_Num"})
    EXPECT_TRUE(l1.Has(k)) << k;
  // a variant shows its property value; without a stock row the stock is 0
  EXPECT_EQ(l2.S("sre_CmNM"), "螺丝「红色」-M4");
  EXPECT_EQ(l2.S("sre_Inventory"), "0个");

  // a document without a payment has an empty fund part
  EXPECT_TRUE(a.O("SRF").IsObject());
  EXPECT_EQ(a.O("SRF").Count(), 0u);
  EXPECT_TRUE(a.O("SRFE").IsArray());
  EXPECT_EQ(a.O("SRFE").Length(), 0u);

  // with one, its two parts; ExReadSwt adds what was made from the order
  // (the program's reader put back after, for the tests that follow)
  const TInvDBRead::TSrFnReader program = TInvDBRead::SrFnReader();
  TInvDBRead::SetSrFnReader([](TBaseDBRoute&, const std::string& id) {
    return ISuperObject::Parse(R"({"Fn":{"fn_SRID":")" + id + R"("},"FnE":[{"fne_Money":5}]})");
  });
  ISuperObject b = Ask("ExReadSwt", R"({"Data":{"ID":")" + kSale + R"("}})");
  TInvDBRead::SetSrFnReader(program);
  EXPECT_EQ(b.O("SRF").S("fn_SRID"), kSale);
  EXPECT_EQ(b.A("SRFE").Length(), 1u);
  EXPECT_TRUE(b.A("PurE") && b.A("PurF"));
}

TEST_F(InvDBRead, VisibleLinesLeaveOutGeneratedTransferInDeletedAndUnjoinableLines) {
  Header(kTransfer, 298, "DB001", Today_(), 1, "");
  Line(Id('E', 1), kTransfer, 298, kCm1, 3, 0);
  Line(Id('E', 2), kTransfer, 198, kCm1, 3, 0, 1, kDepotB);  // the generated receiving line
  Line(Id('E', 3), kTransfer, 298, kCm2, 1, 0, 0);            // deleted
  Line(Id('E', 4), kTransfer, 298, Id('C', 99), 1, 0);        // commodity row missing
  Line(Id('E', 5), kTransfer, 298, kCm2, 1, 0, 1, Id('D', 99));  // depot row missing
  Line(Id('E', 6), kTransfer, 298, kCm2, 4, 0, 2);            // voided line

  ISuperObject sre = Ask("ExReadRow", R"({"ID":")" + kTransfer + R"("})").A("SRE");
  ASSERT_EQ(sre.Length(), 1u);
  EXPECT_EQ(sre.At(0).S("sre_ID"), Id('E', 1));
  EXPECT_EQ(sre.At(0).I("sre_TypeID"), 298);

  // the raw reads of the posting engine still see every line
  TReadDB_Sr raw;
  EXPECT_EQ(raw.ReadSRE_J(kTransfer).Length(), 6u);
  EXPECT_EQ(TJons::S(raw.ReadSreRow_J(Id('E', 2)), "sre_TypeID"), "198");
  EXPECT_EQ(TJons::S(raw.ReadSR_J(kTransfer), "sr_Code"), "DB001");
}

TEST_F(InvDBRead, AMissingDocumentGivesEmptyPartsAndNoError) {
  ISuperObject a = Ask("ExReadRow", R"({"ID":")" + Id('5', 99) + R"("})");
  ASSERT_TRUE(a.IsObject());
  EXPECT_EQ(a.O("SR").Count(), 0u);
  EXPECT_EQ(a.A("SRE").Length(), 0u);
  // a header whose depot row is missing is found, its depot's name empty
  Put(diSR, R"({"sr_ID":")" + kOld + R"(","sr_TypeID":202,"sr_DepotID":")" + Id('D', 99) + R"("})");
  ISuperObject orphan = Ask("ExReadRow", R"({"ID":")" + kOld + R"("})").O("SR");
  EXPECT_EQ(orphan.S("sr_ID"), kOld);
  EXPECT_EQ(orphan.S("sr_DepotNM"), "");
}

TEST_F(InvDBRead, TodaysDocumentsFeedTheNavigationObjectNewestFirst) {
  Header(kSale, 202, "XS001", Today_());
  Header(kOther, 202, "XS002", Today_(), 1, "");
  Header(kVoid, 202, "XS003", Today_(), 2);                 // voided: still listed
  Header(kOld, 202, "XS000", "2020-01-01");                 // not today
  Header(kPurchase, 102, "CG001", Today_(), 1, kSupp);      // another type
  Header(Id('5', 7), 202, "XS009", Today_(), 0);            // deleted
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET UpdateDate = CASE sr_Code WHEN 'XS001' THEN "
                    "'2026-01-01 08:00:00' WHEN 'XS002' THEN '2026-01-01 09:30:00' ELSE '2026-01-01 07:00:00' END");
  // another company's document of today stays out
  Put(diSR, R"({"sr_ID":")" + Id('5', 8) + R"(","sr_TypeID":202,"sr_Code":"X","sr_Date":")" + Today_() + R"("})");
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET UserCode = 7 WHERE sr_Code = 'X'");

  ISuperObject rows = Ask("ExNowInvList", R"({"TypeID":202})");
  ASSERT_EQ(rows.Length(), 3u);
  EXPECT_EQ(rows.At(0).S("Code"), "XS002");
  EXPECT_EQ(rows.At(1).S("Code"), "XS001");
  EXPECT_EQ(rows.At(2).S("Code"), "XS003");
  EXPECT_EQ(rows.At(1).S("ID"), kSale);
  EXPECT_EQ(rows.At(1).S("Cust"), "张三-三友商行");
  EXPECT_EQ(rows.At(0).S("Cust"), "");
  EXPECT_EQ(rows.At(1).S("Guy"), "测试员");
  EXPECT_EQ(rows.At(1).S("Date"), "01-01 08:00");

  // the editor's navigation object reads the same list through the router
  TInvMenuLast nav("InvDBRead", "ExNowInvList", 202);
  nav.ReadInvList();
  ASSERT_EQ(nav.InvList().Length(), 3u);
  nav.SetCurrInv(kSale);
  EXPECT_EQ(nav.GetCurrInvIdx(), 1);
  // previous is the older document, next the newer one
  EXPECT_EQ(nav.ToPrvInv(), kVoid);
  EXPECT_EQ(nav.ToNextInv(), kOther);
  EXPECT_TRUE(nav.FristInv());
  EXPECT_TRUE(nav.LastInv());
}

TEST_F(InvDBRead, LastPriceIsTheNewestOfItsSideForTheCommodityAndOptionallyThePartner) {
  auto price = [&](const std::string& cust, double cost, const std::string& costDate, double sell,
                   const std::string& sellDate) {
    Put(diPrice, R"({"pc_CmID":")" + kCm1 + R"(","pc_CustID":")" + cust + R"(","pc_Cost":)" + std::to_string(cost) +
                     R"(,"pc_CostDate":")" + costDate + R"(","pc_Sell":)" + std::to_string(sell) +
                     R"(,"pc_SellDate":")" + sellDate + R"("})");
  };
  price(kSupp, 5, "2026-01-03", 0, "");
  price(kCust, 4, "2026-01-01", 9, "2026-01-05");
  price(Id('A', 3), 0, "", 7, "2026-01-02");  // sold only: no purchase price
  struct Case { std::string json; bool found; double want; };
  const Case cases[] = {
      {R"({"CmID":")" + kCm1 + R"(","IsCost":true})", true, 5},                      // over all partners
      {R"({"CmID":")" + kCm1 + R"(","CustID":")" + kCust + R"(","IsCost":"1"})", true, 4},
      {R"({"CmID":")" + kCm1 + R"(","IsCost":false})", true, 9},
      {R"({"CmID":")" + kCm1 + R"(","CustID":")" + kSupp + R"(","IsCost":false})", false, 0},  // never sold to
      {R"({"CmID":")" + kCm2 + R"(","IsCost":true})", false, 0},
  };
  for (const Case& c : cases) {
    ISuperObject r = Ask("ExPrice", c.json);
    EXPECT_EQ(r.IsObject(), c.found) << c.json;
    if (c.found) { EXPECT_DOUBLE_EQ(r.D("Price"), c.want) << c.json; }
  }
}

TEST_F(InvDBRead, ListFiltersAndPreparesItsRowsForDisplay) {
  Header(kSale, 202, "XS001", "2026-01-10", 1, kCust, R"(,"sr_IsEnd":1,"sr_ArDate":"2026-01-12")");
  Header(kOther, 202, "XS002", "2026-01-11", 3, kSupp);  // closed
  Header(kPurchase, 102, "CG001", "2026-01-10", 1, kSupp);
  Header(kOld, 202, "XS000", "2025-12-01", 1, kCust, R"(,"sr_IsEnd":2)");
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET AccPer = 202601");
  const std::string fn = Id('6', 1);
  Put(diFn, R"({"fn_ID":")" + fn + R"(","fn_SRID":")" + kSale + R"(","fn_IsSR":2})");
  Put(diFnAcc, R"({"fa_ID":")" + Id('9', 1) + R"(","fa_Name":"现金"})");
  auto entry = [&](int n, int sbj, double money, const std::string& somm, const std::string& acc = "") {
    Put(diFnE, R"({"fne_ID":")" + Id('6', 10 + n) + R"(","fne_FNID":")" + fn + R"(","fne_SRID":")" + kSale +
                   R"(","fne_SbjCode":)" + std::to_string(sbj) + R"(,"fne_Money":)" + std::to_string(money) +
                   R"(,"fne_Somm":")" + somm + R"(","fne_FnAccID":")" + acc + R"("})");
  };
  entry(1, 2301, 100, "现结", Id('9', 1));
  entry(2, 2101, 10, "优惠");
  entry(3, 2201, 6.5, "运费");

  auto codes = [&](const std::string& qry) {
    std::string out;
    for (const ISuperObject& r : Ask("ExReadList", qry)) out += r.S("sr_Code") + ",";
    return out;
  };
  EXPECT_EQ(codes(R"({"ReList":"202","SbjJS":2000})"), "XS002,XS001,XS000,");
  EXPECT_EQ(codes(R"({"ReList":"202,102","Valid":true})"), "XS001,CG001,XS000,");
  EXPECT_EQ(codes(R"({"ReList":"202","IsEnd":1})"), "XS002,XS001,");  // open and partly done
  EXPECT_EQ(codes(R"({"ReList":"202","IsEnd":2})"), "XS001,");
  EXPECT_EQ(codes(R"({"ReList":"202","IsEnd":3})"), "XS000,");
  EXPECT_EQ(codes(R"({"ReList":"202,102","CustID":")" + kSupp + R"("})"), "XS002,CG001,");
  EXPECT_EQ(codes(R"({"ReList":"202","DateF":"sr_Date","SDate":"2026-01-11","EDate":"2026-01-01"})"),
            "XS002,XS001,");
  // a column name is taken only as a plain name: anything else adds no condition
  EXPECT_EQ(codes(R"({"ReList":"202","DateF":"sr_Date = sr_Date OR 1","SDate":"2026-01-11"})"),
            "XS002,XS001,XS000,");
  EXPECT_EQ(codes(R"({"Data":{"ReList":"102"}})"), "CG001,");

  ISuperObject rows = Ask("ExReadList", R"({"ReList":"202","SbjJS":2000})");
  ISuperObject r = TJons::GetJArrRow("sr_Code", std::string_view("XS001"), rows);
  ASSERT_TRUE(r);
  EXPECT_EQ(r.S("sr_ID"), kSale);
  EXPECT_EQ(r.S("sr_TypeNM"), "销售出库");
  EXPECT_EQ(r.S("sr_CustNM"), "张三");
  EXPECT_EQ(r.S("sr_DepotNM"), "主仓");
  EXPECT_EQ(r.S("sr_Date"), "26-01-10");
  EXPECT_EQ(r.S("sr_ArDate"), "26-01-12");
  EXPECT_EQ(r.S("AccPerNM"), "2026年01月");
  EXPECT_EQ(r.S("StateNM"), "有效");
  EXPECT_EQ(r.S("sr_IsEndNode"), "部分%s货");
  EXPECT_DOUBLE_EQ(r.D("sr_PaySum"), 110);  // paid now and discount; the expense does not count
  // money with the book's two places
  EXPECT_EQ(r.S("sr_PayList"), "现金100.00元");
  EXPECT_EQ(r.S("sr_ExpList"), "运费6.50元");
  EXPECT_EQ(r.S("sr_SbjList"), "优惠10.00元");
  ISuperObject closed = TJons::GetJArrRow("sr_Code", std::string_view("XS002"), rows);
  EXPECT_EQ(closed.S("StateNM"), "关闭");
  EXPECT_DOUBLE_EQ(closed.D("sr_PaySum"), 0);
  EXPECT_EQ(closed.S("sr_PayList"), "");
}

// The list texts of each row (lines, fund entries, log rows) are the texts
// the list views give for its document, byte for byte, whatever the stored
// texts and numbers hold: quotes, backslashes, the storage escape's forms,
// control characters, blanks at either end, NULLs, numbers stored as reals,
// integers or text, rows of other states and of deleted fund documents.
TEST_F(InvDBRead, ListTextsAreTheListViewsTexts) {
  const std::string voided = kVoid, empty = kOld;
  Header(kSale, 202, "XS001", "2026-01-10");
  Header(voided, 202, "XS002", "2026-01-11", 2);
  Header(kOther, 202, "XS003", "2026-01-12");
  Header(empty, 202, "XS004", "2026-01-13");
  const std::vector<std::string> texts = {
      "商品A", "带\"引号\"和\\反斜杠", "全角＼和＂", "``回车~~换行```~~~", std::string("\x01\x08\t\n\x0b\x0c\r\x0e\x0f", 9),
      "\x10\x1a\x1f末", "  前后空格  ", std::string(kSqlEscMark) + "＼" + std::string(kSqlEscMark) + "～", "~`", ""};
  // numbers as the engine holds them: reals with and without a fraction
  // (whole ones of either sign, negative zero, the largest below 10^15 and
  // 10^15 itself), integers, NULL, and a text in a number column
  const std::vector<TSqlArg> numbers = {0.1 + 0.2, 10.0, 1e20,       -5,   nullptr, "12a", 123456789.125, 2.5e-7,
                                        -42.0,     -0.0, 999999999999999.0, 1e15, int64_t{9007199254740993}};
  int n = 0;
  auto line = [&](const std::string& sr, int state, size_t k) {
    const TSqlArg text = k % 4 == 3 ? TSqlArg(nullptr) : TSqlArg(texts[k % texts.size()]);
    SQLiteDB->Exec("INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmNM, sre_Unit, sre_Num, sre_Price,"
                   " sre_Amount, sre_IsIMEI, sre_IMEI, sre_Node, State) VALUES (?, ?, 202, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {TSqlArg::Id(Id('E', ++n)), TSqlArg::Id(sr), TSqlArg(texts[(k + 1) % texts.size()]), text,
                    numbers[k % numbers.size()], numbers[(k + 1) % numbers.size()], numbers[(k + 2) % numbers.size()],
                    k % 3 == 0 ? TSqlArg(2) : TSqlArg(nullptr), TSqlArg(texts[(k + 2) % texts.size()]),
                    TSqlArg(texts[(k + 3) % texts.size()]), state});
  };
  for (size_t k = 0; k < 12; ++k) line(kSale, k % 5 == 4 ? 0 : 1, k);   // deleted lines among them
  for (size_t k = 0; k < 4; ++k) line(voided, k % 2 == 0 ? 2 : 1, k);  // only the voided ones show
  line(kOther, 1, 7);
  const std::string fn = Id('6', 1), fnGone = Id('6', 2);
  Put(diFn, R"({"fn_ID":")" + fn + R"(","fn_SRID":")" + kSale + R"(","fn_IsSR":2})");
  Put(diFn, R"({"fn_ID":")" + fnGone + R"(","fn_SRID":")" + kOther + R"(","fn_IsSR":2,"State":0})");
  SQLiteDB->Exec("INSERT INTO b_fnaccount (fa_ID, fa_Name, State) VALUES (?, ?, 1)",
                 {TSqlArg::Id(Id('9', 1)), TSqlArg(texts[1])});
  SQLiteDB->Exec("INSERT OR REPLACE INTO s_sbjcode (sc_ID, sc_Name, sc_Type, sc_Group, State) VALUES (2301, ?, 2, 1, 1)",
                 {TSqlArg(texts[4])});
  auto entry = [&](const std::string& f, const std::string& sr, const TSqlArg& sbj, size_t k, int state) {
    SQLiteDB->Exec("INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Money, fne_Somm,"
                   " fne_FnAccID, State) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {TSqlArg::Id(Id('7', ++n)), TSqlArg::Id(f), TSqlArg::Id(sr), sbj, numbers[k % numbers.size()],
                    TSqlArg(texts[k % texts.size()]), TSqlArg::Id(k % 2 ? Id('9', 1) : Id('9', 2)), state});
  };
  for (size_t k = 0; k < 6; ++k) entry(fn, kSale, k == 5 ? TSqlArg(nullptr) : TSqlArg(2301 - int(k % 2) * 200), k, k == 3 ? 0 : 1);
  entry(fnGone, kOther, TSqlArg(2301), 1, 1);  // its fund document is deleted
  for (size_t k = 0; k < 5; ++k)
    SQLiteDB->Exec("INSERT INTO s_userlog (ul_ID, ul_SourceID, ul_Date, ul_EditType, UserID, State) VALUES (?, ?, ?, ?, ?, 1)",
                   {TSqlArg::Id(Id('8', ++n)), TSqlArg::Id(k == 4 ? voided : kSale), TSqlArg(texts[(k + 5) % texts.size()]),
                    TSqlArg(texts[k]), TSqlArg::Id(k % 2 ? kUser : Id('A', 99))});

  const ISuperObject views = SQLiteDB->ExecQry(
      "SELECT HEX(SR.sr_ID) AS id,"
      " (SELECT V.List FROM m_sfr_v AS V WHERE V.fne_SRID = SR.sr_ID) AS SRFList,"
      " (SELECT V.List FROM m_ser_v AS V WHERE V.sre_SRID = SR.sr_ID) AS SREList,"
      " (SELECT V.List FROM s_userlog_v AS V WHERE V.ul_SourceID = SR.sr_ID) AS SRLList FROM m_stockrecord AS SR");
  const ISuperObject rows = Ask("ExReadList", R"({"ReList":"202","SbjJS":2000})");
  ASSERT_EQ(rows.Length(), 4u);
  for (const ISuperObject& r : rows) {
    const ISuperObject v = TJons::GetJArrRow("id", r.S("sr_ID"), views);
    ASSERT_TRUE(v) << r.S("sr_Code");
    for (const char* list : {"SRFList", "SREList", "SRLList"}) {
      EXPECT_EQ(r.O(list).DataType(), stString) << r.S("sr_Code") << " " << list;
      EXPECT_EQ(r.S(list), v.S(list)) << r.S("sr_Code") << " " << list;
    }
  }
  // the fixture reaches every kind of row, and the texts parse where the views' do
  const ISuperObject sale = TJons::GetJArrRow("sr_Code", std::string_view("XS001"), rows);
  EXPECT_NE(sale.S("SRLList"), "");
  EXPECT_NE(sale.S("SRFList"), "");
  EXPECT_EQ(TJons::GetJArrRow("sr_Code", std::string_view("XS004"), rows).S("SREList"), "");
  EXPECT_EQ(TJons::GetJArrRow("sr_Code", std::string_view("XS003"), rows).S("SRFList"), "");
}

TEST_F(InvDBRead, OrderDerivedLinesAndEntriesAreReadForConversion) {
  const std::string order = Id('5', 20);
  Header(order, 201, "XD001", Today_());
  Header(kSale, 202, "XS001", Today_(), 1, kCust, R"(,"sr_PurID":")" + order + R"(")");
  Header(kOther, 202, "XS002", Today_(), 0, kCust, R"(,"sr_PurID":")" + order + R"(")");  // deleted document
  Line(Id('E', 1), kSale, 202, kCm1, 2, 30);
  Line(Id('E', 2), kSale, 202, kCm2, 1, 5, 0);  // a deleted line still counts here
  Line(Id('E', 3), kOther, 202, kCm2, 1, 5);
  Put(diFnE, R"({"fne_ID":")" + Id('6', 1) + R"(","fne_SRID":")" + kSale + R"(","fne_Money":3})");
  ISuperObject a = Ask("ExReadSwt", R"({"ID":")" + order + R"("})");
  std::set<std::string> ids;
  for (const ISuperObject& l : a.A("PurE")) ids.insert(l.S("sre_ID"));
  EXPECT_EQ(ids, (std::set<std::string>{Id('E', 1), Id('E', 2)}));
  ASSERT_EQ(a.A("PurF").Length(), 1u);
  EXPECT_EQ(a.A("PurF").At(0).S("fne_ID"), Id('6', 1));
}

// The stock text of a line follows its own stock row whatever the line before
// it shows: a first line without a stock row does not cut the next one's 12.5.
TEST_F(InvDBRead, EachLineShowsItsOwnStockAfterALineWithoutStock) {
  Header(kSale, 202, "XS002", Today_());
  Line(Id('E', 1), kSale, 202, kCm2, 1, 5);  // no stock row
  Line(Id('E', 2), kSale, 202, kCm1, 2, 30);
  Put(diInv, R"({"i_ID":")" + Id('9', 1) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotA +
                 R"(","i_Num":12.5})");

  ISuperObject sre = Ask("ExReadRow", R"({"ID":")" + kSale + R"("})").A("SRE");
  ASSERT_EQ(sre.Length(), 2u);
  EXPECT_EQ(sre.At(0).S("sre_Inventory"), "0只");
  EXPECT_DOUBLE_EQ(sre.At(1).D("i_Num"), 12.5);
  EXPECT_EQ(sre.At(1).S("sre_Inventory"), "12.5个");
}

// A header whose depot row is gone still reads, in the editor's answer as in
// the list, with the depot's name empty.
TEST_F(InvDBRead, AHeaderWhoseDepotIsMissingStillReads) {
  const std::string gone = Id('D', 99);
  Put(diSR, R"({"sr_ID":")" + kOther + R"(","sr_TypeID":202,"sr_Code":"XS009","sr_Date":")" + Today_() +
                R"(","sr_CustID":")" + kCust + R"(","sr_DepotID":")" + gone + R"(","sr_GuyID":")" + kUser +
                R"(","State":1})");
  ISuperObject sr = Ask("ExReadRow", R"({"ID":")" + kOther + R"("})").O("SR");
  EXPECT_EQ(sr.S("sr_ID"), kOther);
  EXPECT_EQ(sr.S("sr_Code"), "XS009");
  EXPECT_EQ(sr.S("sr_DepotID"), gone);
  EXPECT_EQ(sr.S("sr_DepotNM"), "");
  EXPECT_EQ(sr.S("sr_CustNM"), "张三-三友商行");
  EXPECT_EQ(sr.S("sr_GuyNM"), "测试员");

  TReadDB_Sr rd;
  ISuperObject list = rd.ReadListData(" AND SR.sr_ID = " + TSqlMerge::X(kOther));
  ASSERT_EQ(list.Length(), 1u);
  EXPECT_EQ(list.At(0).S("sr_Code"), "XS009");
  EXPECT_EQ(list.At(0).S("sr_DepotNM"), "");
  EXPECT_EQ(list.At(0).S("sr_CustNM"), "张三");
}

namespace {

// A line keeps the code it was saved with; a line saved without one shows
// its commodity's. Each line brings the stock rows of its commodity in the
// book's depots, and its stock text is what the line's depot holds on hand
// (less what is missing), as the editor shows it.
TEST_F(InvDBRead, LinesCarryTheirCodeAndTheStockRowsOfTheirCommodity) {
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCmmdt) + " SET c_MCode = 'C0001', c_BarCode = '6900001' WHERE c_ID = " +
                    TSqlMerge::X(kCm1));
  Header(kSale, 202, "XS009", Today_());
  Line(Id('E', 1), kSale, 202, kCm1, 2, 30);
  Line(Id('E', 2), kSale, 202, kCm1, 1, 15, 1, kDepotB);
  Line(Id('E', 3), kSale, 202, kCm2, 1, 5);
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_CmCode = 'OLD-1' WHERE sre_ID = " +
                    TSqlMerge::X(Id('E', 2)));
  Put(diInv, R"({"i_ID":")" + Id('9', 1) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotA +
                 R"(","i_Num":9,"i_Missing":2})");
  Put(diInv, R"({"i_ID":")" + Id('9', 2) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotB +
                 R"(","i_Num":4})");
  Put(diInv, R"({"i_ID":")" + Id('9', 3) + R"(","i_CmID":")" + kCm2 + R"(","i_DepotID":")" + kDepotA +
                 R"(","i_Num":5})");

  ISuperObject sre = Ask("ExReadRow", R"({"ID":")" + kSale + R"("})").A("SRE");
  ASSERT_EQ(sre.Length(), 3u);
  EXPECT_EQ(sre.At(0).S("sre_CmCode"), "C0001");
  EXPECT_EQ(sre.At(0).S("sre_CmBarCode"), "6900001");
  EXPECT_EQ(sre.At(1).S("sre_CmCode"), "OLD-1");
  // the lines of one commodity bring its two rows, in the book's order; the
  // other commodity's line its own row alone
  for (int i = 0; i < 2; ++i) {
    const ISuperObject inv = sre.At(i).A("InvData");
    ASSERT_TRUE(inv) << i;
    ASSERT_EQ(inv.Length(), 2u) << i;
    EXPECT_EQ(inv.At(0).S("i_ID"), Id('9', 1)) << i;
    EXPECT_EQ(inv.At(1).S("i_ID"), Id('9', 2)) << i;
  }
  ASSERT_TRUE(sre.At(2).A("InvData"));
  ASSERT_EQ(sre.At(2).A("InvData").Length(), 1u);
  EXPECT_EQ(sre.At(2).A("InvData").At(0).S("i_ID"), Id('9', 3));
  EXPECT_EQ(sre.At(0).S("sre_Inventory"), "7个");
  EXPECT_EQ(sre.At(1).S("sre_Inventory"), "4个");
  EXPECT_EQ(sre.At(2).S("sre_Inventory"), "5只");
}

}  // namespace
