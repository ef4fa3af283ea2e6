#pragma once
// The demo company of the real stand-in server, its book opened in January
// 2026 (calendar months), signed on online into a copy of the database with
// both logon contexts (UserMain, and UserMainDB on a copy of the logon reply),
// the stock routes and the synchroniser; and a January with a shortfall:
// what was received, issued and moved, and the figures of January that a
// closed month must keep.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <string>

#include "SaveFixture.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "core/uServerSync.h"
#include "core/uServerSyncDBRead.h"
#include "core/uServerSyncDBSave.h"
#include "reports/uHomeDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uUserMain.h"
#include "stock/uMonthlyCheckoutDB.h"
#include "stock/uStockRoutes.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"

namespace checkoutfx {

using namespace savefx;

inline constexpr int64_t kJan = 202601, kFeb = 202602;
inline const std::string kJanEnd = "2026-01-31";

// Documents of the January with a shortfall (ids) and their lines.
inline const std::string kP1 = Id('1', 1), kS1 = Id('2', 1), kT1 = Id('3', 1), kS2 = Id('2', 2), kS3 = Id('2', 3);
inline const std::string kP2 = Id('1', 2);  // the receipt that covers the shortfall

class CheckoutServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) EnsureCoreApp();
    RegisterLogonDBSave();
    RegisterHomeDBRead();
    RegisterStockRoutes();
  }

  void SetUp() override { Open(false); }

  // bookAuditsByHand: the book's ab_IsAdu.
  void Open(bool bookAuditsByHand) {
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    // the server's first start makes the demo company; its book then opens in January
    FDemo = std::make_unique<TDemoServer>([bookAuditsByHand](const std::string& storeFile) {
      TSQLiteDB store(storeFile);
      store.ExecSql("UPDATE b_accbook SET ab_PerBegin = 202601, ab_PerNow = 202601, ab_PerBeginDay = 1, ab_IsAdu = " +
                    std::string(bookAuditsByHand ? "1" : "0") + " WHERE UserCode = 1");
    });
    ASSERT_TRUE(FDemo->Reply().B("Result"));
    FCtx = &FDemo->Ctx();
    // the data layer's context keeps objects of its own, so that each one is
    // seen to follow the new period by itself
    FCtxDB = std::make_unique<TUserMain>();
    FCtxDB->InitData(FDemo->Reply().Clone());
    UserMainDB = FCtxDB.get();
    ASSERT_EQ(FCtx->B_PerNow(), kJan);
    FSync = std::make_unique<TServerSync>();
    ServerSync = FSync.get();
    AddMasterRows();
  }

  void TearDown() override {
    ServerSync = nullptr;
    FSync.reset();
    UserMainDB = nullptr;
    FCtxDB.reset();
    FCtx = nullptr;
    FDemo.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // Uploads what was written here and takes the server's rows, as a run of
  // the synchroniser does, except that this computer's cost links stay as
  // they are: the synchroniser holds marked links back and writes them here
  // as void, which would leave this computer without its costing.
  void Sync() {
    for (int run = 0; run < 10; ++run) {
      ISuperObject up = TServerSyncDBRead().LocalData(false);
      ASSERT_TRUE(up.IsObject());
      up.Delete("NotData");
      TPostResult posted = TServerDB().JsonPostEx(GetPostJson("DataServerSync", "DataSync", up));
      ISuperObject val;
      ASSERT_TRUE(ParseRtnData(posted.Text, val)) << posted.Text;
      ASSERT_TRUE(TServerSyncDBSave().WriteData(val, ISuperObject(), up.O("Data"))) << val.AsJSon();
      // the answer comes in pages: the next ones are asked for from where
      // the last stopped, uploading nothing (as the synchroniser does); the
      // upload's rows come back on whichever page holds their table
      for (ISuperObject page = val.O(cSyncPage); page.IsObject(); page = val.O(cSyncPage)) {
        posted = TServerDB().JsonPostEx(GetPostJson("DataServerSync", "DataSync", TServerSyncDBRead::NextPageAsk(page)));
        ASSERT_TRUE(ParseRtnData(posted.Text, val)) << posted.Text;
        ASSERT_TRUE(TServerSyncDBSave().WriteData(val, ISuperObject(), up.O("Data"))) << val.AsJSon();
      }
      if (!up.B("More")) break;
    }
    ISuperObject left = DataPostEx.Exe("HomeDBRead", "ExNotSyncNum", nullptr, false);
    ASSERT_EQ(left.I("Num"), 0) << "left here: " << SQLiteDB->ExecQry("SELECT tbl, num FROM v_notsyncnum").AsJSon();
  }
  // Runs the operation; true when it was done and the synchronisation it
  // asks for ran to its end.
  bool StartAndSync(TMonthlyCheckoutC& c) {
    const int64_t runs = FSync->RunCount();
    if (!c.Start()) return false;
    return PumpEventsUntil([&] { return FSync->RunCount() > runs && !FSync->IsRun(); }, std::chrono::seconds(30));
  }

  static bool Ok(const ISuperObject& ans) {
    return ans.IsObject() && !(ans.Has(reqkey::Result) && !ans.B(reqkey::Result));
  }
  static ISuperObject Save(const ISuperObject& doc) { return DataPostEx.Exe("InvDBSave", "ExSave", doc, false); }
  static void MustSave(const ISuperObject& doc, const char* step) {
    ISuperObject ans = Save(doc);
    ASSERT_TRUE(Ok(ans)) << step << ": " << ans.AsJSon();
  }
  static void MustVoid(const std::string& id, const char* step) {
    ISuperObject ans =
        DataPostEx.Exe("InvDBSave", "ExState", ISuperObject::Parse(R"({"sr_ID":")" + id + R"(","State":2})"));
    ASSERT_TRUE(Ok(ans)) << step << ": " << ans.AsJSon();
  }
  // A document of depot B alone.
  static ISuperObject InDepotB(ISuperObject doc) {
    doc.O(reqkey::SR).SetS("sr_DepotID", kDepotB);
    return doc;
  }

  // January: 10 in, 6 sold, 3 moved to the other depot and 2 sold there,
  // then 4 sold with 1 left: 3 short at the month's end.
  void ShortJanuary() {
    MustSave(Doc(102, kP1, "2026-01-05", kSupp, {{Id('E', 1), kCm1, 10, 100}}), "purchase");
    MustSave(Doc(202, kS1, "2026-01-15", kCust, {{Id('E', 2), kCm1, 6, 90}}), "sale");
    MustSave(Doc(299, kT1, "2026-01-20", "", {{Id('E', 3), kCm1, 3, 0}}), "transfer at cost");
    MustSave(InDepotB(Doc(202, kS2, "2026-01-25", kCust, {{Id('E', 4), kCm1, 2, 40, kDepotB}})),
             "sale from the other depot");
    MustSave(Doc(202, kS3, "2026-01-28", kCust, {{Id('E', 5), kCm1, 4, 60}}), "sale beyond the stock");
  }
  // The January receipt that covers the shortfall.
  void CoverJanuary() { MustSave(Doc(102, kP2, "2026-01-30", kSupp, {{Id('E', 6), kCm1, 5, 60}}), "late purchase"); }
  // The short January, covered, sent and closed: the book is in February.
  void CloseCoveredJanuary() {
    ShortJanuary();
    CoverJanuary();
    Sync();
    TMonthlyCheckoutC c = Conditions();
    ASSERT_TRUE(c.IsCheckout()) << Text(c.ListData());
    ServerSync = nullptr;  // uploads go through Sync() alone (see there)
    ASSERT_TRUE(c.Start());
    ASSERT_EQ(UserMainDB->B_PerNow(), kFeb);
  }

  static TMonthlyCheckoutC Conditions(int group = cGroupCheckout) {
    TMonthlyCheckoutC c(group);
    c.GetInitData();
    return c;
  }
  // The rows' names and nodes, one row a line, for messages.
  static std::string Text(const ISuperObject& rows) {
    std::string out;
    for (const ISuperObject& r : rows) out += r.S("Name") + " | " + r.S("Node") + " | " + r.S("ImgIdx") + "\n";
    return out;
  }
  static ISuperObject Checkout(const char* fun, int64_t seen) {
    ISuperObject data = ISuperObject::Object();
    data.SetI("PerNow", seen);
    return DataPostEx.Exe("MonthlyCheckoutDB", fun, data, true);
  }
  static int64_t LocalPerNow() {
    return SQLiteDB->GetValueI("SELECT ab_PerNow AS P FROM b_accbook WHERE ab_ID = " +
                                   std::to_string(UserMain->B_ID()),
                               "P");
  }

  // ---- the figures of January, as text (quantities and amounts to 6 decimals)

  // The valid links of the issues dated in January.
  static std::string JanLinks() {
    return Rows("SELECT HEX(a.ive_InID) AS I, HEX(a.ive_OutID) AS O, printf('%.6f', a.ive_Num) AS N, "
                "printf('%.6f', a.ive_Amount) AS A FROM i_invacce AS a "
                "JOIN m_stockrecorde AS o ON o.sre_ID = a.ive_OutID JOIN m_stockrecord AS h ON h.sr_ID = o.sre_SRID "
                "WHERE a.State = 1 AND substr(h.sr_Date, 1, 10) <= '" + kJanEnd + "' ORDER BY I, O");
  }
  // The cost of every January issue as the costing view diInvo gives it.
  static std::string JanIssueCosts() {
    return Rows("SELECT HEX(v.ID) AS ID, printf('%.6f', v.CostNum) AS N, printf('%.6f', v.CostAmount) AS A "
                "FROM " + TSqlMerge::T(diInvo) + " AS v JOIN i_inve_v AS l ON l.sre_ID = v.ID "
                "JOIN m_stockrecord AS h ON h.sr_ID = l.sre_SRID "
                "WHERE l.re_InOut = 1 AND substr(h.sr_Date, 1, 10) <= '" + kJanEnd + "' ORDER BY ID");
  }
  // What each posted January receipt had left at the month's end.
  static std::string JanRemainders() {
    return Rows("SELECT ID, printf('%.6f', N) AS N, printf('%.6f', A) AS A FROM (" + RemainderSql() + ") ORDER BY ID");
  }
  // Stock of every commodity and depot at the month's end: quantity, value
  // and what was issued in the month.
  static std::string JanStock() {
    return Rows("SELECT HEX(r.Cm) AS Cm, HEX(r.Depot) AS Depot, printf('%.6f', SUM(r.N)) AS N, "
                "printf('%.6f', SUM(r.A)) AS A, printf('%.6f', IFNULL((SELECT SUM(o.sre_CostNum) FROM i_inve_v AS o "
                "JOIN m_stockrecord AS h ON h.sr_ID = o.sre_SRID WHERE o.re_InOut = 1 AND o.State = 1 AND "
                "o.sre_Auditing = 1 AND o.sre_CmID = r.Cm AND o.sre_DepotID = r.Depot AND substr(h.sr_Date, 1, 10) "
                "<= '" + kJanEnd + "'), 0)) AS Issued FROM (" + RemainderSql() +
                ") AS r GROUP BY r.Cm, r.Depot ORDER BY Cm, Depot");
  }

 private:
  static std::string RemainderSql() {
    const std::string janOut = "FROM i_invacce AS a JOIN m_stockrecorde AS o ON o.sre_ID = a.ive_OutID "
                               "JOIN m_stockrecord AS ho ON ho.sr_ID = o.sre_SRID WHERE a.ive_InID = l.sre_ID "
                               "AND a.State = 1 AND substr(ho.sr_Date, 1, 10) <= '" + kJanEnd + "'";
    return "SELECT HEX(l.sre_ID) AS ID, l.sre_CmID AS Cm, l.sre_DepotID AS Depot, "
           "l.sre_CostNum - IFNULL((SELECT SUM(a.ive_Num) " + janOut + "), 0) AS N, "
           "l.sre_CostAmount - IFNULL((SELECT SUM(a.ive_Amount) " + janOut + "), 0) AS A "
           "FROM i_inve_v AS l JOIN m_stockrecord AS h ON h.sr_ID = l.sre_SRID "
           "WHERE l.re_InOut = -1 AND l.State = 1 AND l.sre_Auditing = 1 AND substr(h.sr_Date, 1, 10) <= '" +
           kJanEnd + "'";
  }
  static std::string Rows(const std::string& sql) {
    std::string out;
    for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) out += r.AsJSon() + "\n";
    return out;
  }

 protected:
  std::unique_ptr<TDemoServer> FDemo;
  TUserMain* FCtx = nullptr;
  std::unique_ptr<TUserMain> FCtxDB;
  std::unique_ptr<TServerSync> FSync;
};

}  // namespace checkoutfx
