// The plans of the statements a save, its audit and the costing run: every
// statement that reads the line, link, document or balance tables (directly,
// through the costing views or in a trigger) finds its rows through an index
// and scans none of those tables, whose rows grow with the history. The
// statements are the ones the program really runs, taken from the connection
// while everyday documents are saved and audited, a purchase is dated back, a
// sale is saved again and another is voided; the file holds no statistics,
// as a new file or a table grown since its statistics has none, so the plans
// are those of any history size.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AsmDocFixture.h"
#include "SaveFixture.h"
#include "bench/ProductionBook.h"
#include "core/uServerSyncDBSave.h"
#include "reports/uRProductionDB.h"
#include "reports/uReportsRoutes.h"
#include "stock/uInvIMEIList.h"
#include "support/ReportChecks.h"
#include "support/StatementLog.h"

using namespace savefx;

namespace {

// The tables whose rows grow with the history.
const std::set<std::string> kBigTables = {"m_stockrecorde", "m_stockrecord", "i_invacce", "i_invaccp", "i_inv",
                                          "i_invckpt", "f_customer", "i_price", "f_finance", "f_financee"};

// The statements of the triggers on the big tables, their NEW. and OLD.
// values taken as parameters.
std::vector<std::string> TriggerStatements() {
  std::vector<std::string> out;
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT tbl_name, sql FROM sqlite_master WHERE type = 'trigger'")) {
    if (!kBigTables.count(r.S("tbl_name"))) continue;
    std::string sql = r.S("sql");
    const size_t begin = sql.find("BEGIN"), end = sql.rfind("END");
    if (begin == std::string::npos || end == std::string::npos) continue;
    const std::string body =
        std::regex_replace(sql.substr(begin + 5, end - begin - 5), std::regex(R"(\b(NEW|OLD)\.\w+)"), "?");
    size_t from = 0;
    for (size_t semi; (semi = body.find(';', from)) != std::string::npos; from = semi + 1) out.push_back(body.substr(from, semi - from));
  }
  return out;
}

bool IsQuery(const std::string& sql) {
  static const std::regex dml(R"(^\s*(SELECT|INSERT|UPDATE|DELETE|REPLACE|WITH)\b)", std::regex::icase);
  return std::regex_search(sql, dml);
}

// The lines of the plan that read a big table whole ("SCAN TABLE x", with or
// without an index to walk, or a search of it by the company alone: every
// row of a file's one company), and the big tables the plan searches.
struct TPlan {
  std::vector<std::string> Scans;
  std::set<std::string> Searched;
  std::string Text;  // every line of the plan
};

TPlan PlanOf(sqlite3* db, const std::string& sql) {
  TPlan p;
  sqlite3_stmt* st = nullptr;
  const std::string text = "EXPLAIN QUERY PLAN " + sql;
  EXPECT_EQ(sqlite3_prepare_v2(db, text.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << "\n" << sql;
  static const std::regex line(R"(^(SCAN|SEARCH) TABLE (\w+))");
  static const std::regex companyAlone(R"(INDEX \w+ \(UserCode=\?\)$)");
  while (st && sqlite3_step(st) == SQLITE_ROW) {
    const std::string detail = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
    p.Text += detail + "\n";
    std::smatch m;
    if (!std::regex_search(detail, m, line) || !kBigTables.count(m[2])) continue;
    if (m[1] == "SCAN" || std::regex_search(detail, companyAlone))
      p.Scans.push_back(detail);
    else
      p.Searched.insert(m[2]);
  }
  sqlite3_finalize(st);
  return p;
}

// A query the run must have made, by its text, with the indexes its plan
// must use ("COVERING INDEX x": x without the table's rows).
struct THotQuery {
  const char* What;
  const char* Text;
  std::vector<std::string> Indexes;
};

// The statements of the run and the triggers each plan without a scan of a
// big table, and every hot query uses its indexes; the big tables searched.
std::set<std::string> CheckPlans(sqlite3* h, const std::set<std::string>& texts,
                                 const std::vector<THotQuery>& hot) {
  std::vector<std::string> statements(texts.begin(), texts.end());
  for (const std::string& t : TriggerStatements()) statements.push_back(t);
  std::set<std::string> searched;
  for (const std::string& sql : statements) {
    if (!IsQuery(sql)) continue;
    const TPlan p = PlanOf(h, sql);
    EXPECT_TRUE(p.Scans.empty()) << p.Scans.front() << "\n  in: " << sql;
    searched.insert(p.Searched.begin(), p.Searched.end());
  }
  for (const THotQuery& q : hot) {
    SCOPED_TRACE(q.What);
    const std::regex text(q.Text);
    size_t seen = 0;
    for (const std::string& sql : statements) {
      if (!std::regex_search(sql, text)) continue;
      ++seen;
      const std::string plan = PlanOf(h, sql).Text;
      for (const std::string& ix : q.Indexes) {
        // "COVERING INDEX x": x alone answers, without the table's rows
        const bool covering = ix.rfind("COVERING ", 0) == 0;
        const std::string pattern = covering ? ix : "INDEX " + ix;
        EXPECT_TRUE(std::regex_search(plan, std::regex(pattern + "\\b"))) << ix << " not used by: " << sql << "\n"
                                                                         << plan;
      }
    }
    EXPECT_GT(seen, 0u) << "the run did not read it";
  }
  return searched;
}

class StockQueryPlans : public SaveFixture {};

TEST_F(StockQueryPlans, SavesAuditsAndCostingFindTheirRowsThroughIndexes) {
  sqlite3* h = HandleOf(db.DB());
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM sqlite_master WHERE name LIKE 'sqlite_stat%'", "n"), 0);
  std::set<std::string> texts;
  {
    TStatementLog log(h);
    auto save = [](const ISuperObject& req, const char* step) {
      ISuperObject r = req;
      r.SetI("IsAudit", 1);
      const ISuperObject ans = DataPostEx.Save("InvDBSave", "ExSave", r);
      ASSERT_TRUE(ans.IsObject() && !(ans.Has("Result") && !ans.B("Result"))) << step << ": " << ans.AsJSon();
    };
    const std::string p1 = Id('1', 1), p2 = Id('1', 2), s1 = Id('2', 1), s2 = Id('2', 2), tr = Id('3', 1);
    save(Doc(102, p1, Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}, {Id('E', 2), kCm2, 5, 20}}, {{1301, 30}}),
         "purchase");
    save(Doc(202, s1, Day(0), kCust, {{Id('E', 3), kCm1, 4, 48}}, {{2301, 20}}), "sale");
    save(Doc(102, p2, Day(-3), kSupp, {{Id('E', 4), kCm1, 6, 24}}), "back-dated purchase");
    save(Doc(202, s1, Day(0), kCust, {{Id('E', 3), kCm1, 5, 60}}, {{2301, 20}}, Day(0)), "sale saved again");
    save(Doc(298, tr, Day(0), "", {{Id('E', 5), kCm1, 3, 0}}), "transfer");
    save(Doc(202, s2, Day(0), kCust, {{Id('E', 7), kCm2, 2, 20}}), "sale to void");
    // a sales order and a delivery of part of it
    const std::string so = Id('4', 1), dl = Id('4', 2);
    save(Doc(201, so, Day(0), kCust, {{Id('E', 8), kCm1, 3, 36}}), "sales order");
    TLine delivered{Id('E', 9), kCm1, 1, 12};
    delivered.PurEID = Id('E', 8);
    save(Doc(202, dl, Day(0), kCust, {delivered}), "delivery");
    // a return entered without its sale, then a sale after it
    save(Doc(222, Id('5', 1), Day(0), kCust, {{Id('E', 10), kCm1, 1, 12}}), "return without its sale");
    save(Doc(202, Id('5', 2), Day(0), kCust, {{Id('E', 11), kCm1, 1, 12}}), "sale after it");
    ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + s2 + R"(","State":2})")));
    texts = log.Texts();
  }
  EXPECT_GT(texts.size(), 50u);
  const std::set<std::string> searched = CheckPlans(
      h, texts,
      {
          {"the lines of a costing key", R"(FROM i_inve_vn WHERE sre_CmID = )", {"ix_m_stockrecorde_key"}},
          {"the links of a key's issues", R"(ON a\.ive_OutID = e\.sre_ID)",
           {"ix_m_stockrecorde_key", "ix_i_invacce_out_sums"}},
          {"the links into a key's receipts from before its window", R"(ON a\.ive_InID = e\.sre_ID)",
           {"ix_m_stockrecorde_key", "ix_i_invacce_in_sums", "sqlite_autoindex_m_stockrecorde_1"}},
          {"the links of the line whose posting started the run", R"(FROM i_invacce WHERE ive_InID = )",
           {"ix_i_invacce_in_sums"}},
          // by their sources: every return of the commodity would be read
          // at every posting of it
          {"the returns of a commodity", R"(sre_TypeID IN \(222,223\))",
           {R"(ix_m_stockrecorde_returns \(sre_CmID=\? AND sre_SREID)"}},
          // each side of the line that returns without their sale follow
          // by its own index: together, every link of the file is read
          {"the links of the line returns without their sale follow", R"(WHERE a\.ive_InID = \? AND)",
           {"ix_i_invacce_in_sums", "ix_i_invacce_out_sums", "sqlite_autoindex_m_stockrecorde_1"}},
          {"the first lines of a key", R"(ORDER BY e\.sre_Time, e\.sre_Seq)", {"ix_m_stockrecorde_key"}},
          {"a posted line by its id", R"(FROM i_inve_vn WHERE sre_ID = )", {"sqlite_autoindex_m_stockrecorde_1"}},
          {"the checkpoint of a key", R"(FROM i_invckpt WHERE)", {"sqlite_autoindex_i_invckpt_1"}},
          {"the stored lines of a document", R"(FROM m_stockrecorde WHERE sre_SRID = )", {"ix_m_stockrecorde_sr"}},
          {"the balance row of a commodity in a depot", R"(FROM i_inv\s+WHERE .*i_CmID = )", {"ix_i_inv_cm"}},
          // through the commodity's index it would read every partner's row
          {"the latest cost price of a commodity", R"(FROM i_price WHERE pc_CmID = )", {"ix_i_price_cost"}},
          // every open order line of the commodity and depot among all its
          // lines; what each delivered among every delivery of the file, or
          // from a table page a delivery
          {"the open order lines of a commodity in a depot", R"(o\.sre_TypeID IN \(101, 121, 201, 221\))",
           {"ix_m_stockrecorde_open", "COVERING INDEX ix_m_stockrecorde_pure"}},
          {"what an order line's deliveries carried out", R"(o\.sre_TypeID WHERE o\.sre_ID = \?)",
           {"COVERING INDEX ix_m_stockrecorde_pure"}},
          // every item a partner ever had (one a document) would be read
          // through the partner's index
          // every open item's row visited for its type and what is left of it
          {"the open items a partner's balance sums", R"(c\.fc_RsdAmount > 0 AND)",
           {"COVERING INDEX ix_f_customer_open"}},
          // through the upload's index of the company: every fund row of the file
          {"the fund part of a document", R"(FROM f_finance\s+WHERE \+UserCode = \? AND \(fn_SRID = )",
           {"ix_f_finance_sr"}},
          {"the entries of a fund document counted", R"(COUNT\(\*\) FROM f_financee\s+WHERE .*fne_FNID = )",
           {"ix_f_financee_fn"}},
      });
  // Every big table was read in the run, so none of them escaped the check.
  for (const std::string& t : kBigTables)
    if (t != "i_invaccp") {
      EXPECT_TRUE(searched.count(t)) << t << " was never read";
    }
}

// Taking in the synchronisation's answer: the rows still marked for upload
// are found by their keys (an index of the mark would walk every marked row
// of the table for each chunk of keys), and the answer's rows by theirs.
TEST_F(StockQueryPlans, AnAnswerOfTheSynchronisationFindsItsRowsByTheirKeys) {
  sqlite3* h = HandleOf(db.DB());
  ISuperObject lines = ISuperObject::Array(), links = ISuperObject::Array();
  for (int i = 1; i <= 3; ++i) {
    lines.Add(ISuperObject::Parse("{'sre_ID':'" + Id('E', i) + "','sre_CmID':'" + kCm1 + "','sre_DepotID':'" +
                                  kDepotA + "','sre_Num':" + std::to_string(i) + ",'State':1}"));
    links.Add(ISuperObject::Parse("{'ive_InID':'" + Id('E', i) + "','ive_OutID':'" + Id('F', i) + "','ive_Num':1,'State':1}"));
  }
  SQLiteDB->Ignore(diSRE, lines.Clone());
  SQLiteDB->Ignore(diInvacce, links.Clone());
  // the rows as the upload read them
  ISuperObject uploaded = ISuperObject::Object();
  for (const char* table : {"m_stockrecorde", "i_invacce"}) uploaded.SetO(table, SQLiteDB->GetRows(table, "UpdateCt = 0"));
  ISuperObject data = ISuperObject::Object();
  for (const auto& [table, rows] : uploaded.Members()) {
    ISuperObject back = rows.Clone();
    for (const ISuperObject& r : back) {
      r.SetI("UpdateCt", 5);
      r.SetI("UserCode", 1001);
    }
    data.SetO(table, back);
  }
  ISuperObject answer = ISuperObject::Object();
  answer.SetO("Data", data);
  answer.SetI("LT", 5);
  answer.SetS("LD", "2026-01-31 10:00:00");
  std::set<std::string> texts;
  {
    TStatementLog log(h);
    ASSERT_TRUE(TServerSyncDBSave().WriteData(answer, ISuperObject::Object(), uploaded));
    texts = log.Texts();
  }
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM m_stockrecorde WHERE UpdateCt = 5", "n"), 3);
  CheckPlans(h, texts,
             {
                 {"the uploaded lines still marked", R"(FROM m_stockrecorde\s+WHERE .*sre_ID\s+IN \()",
                  {"sqlite_autoindex_m_stockrecorde_1"}},
                 {"the uploaded links still marked", R"(FROM i_invacce\s+WHERE .*\(ive_InID = )",
                  {"sqlite_autoindex_i_invacce_1"}},
             });
}

}  // namespace

// The document list reads the list texts of the documents it returns by their
// keys, and the batch and serial pick lists read the lines of their
// commodity's numbers in their depot: nothing walks the history.
TEST_F(StockQueryPlans, TheListAndThePickListsReadOnlyTheirDocumentsAndNumbers) {
  sqlite3* h = HandleOf(db.DB());
  ASSERT_NE(h, nullptr);
  book.Role().InitData(ISuperObject::Parse(R"({"prv_Me":3})"), nullptr);  // the whole book's documents
  ISuperObject p = Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}, {Id('E', 2), kCm2, 1, 20}}, {{1301, 30}});
  p.A("SRE").At(0).SetS("sre_IMEI", "B1");
  p.A("SRE").At(1).SetS("sre_IMEI", "S1");
  ASSERT_TRUE(Ok(Run("ExSave", p)));
  ISuperObject s = Doc(202, Id('2', 1), Day(0), kCust, {{Id('E', 3), kCm1, 4, 48}}, {{2301, 20}});
  s.A("SRE").At(0).SetS("sre_IMEI", "B1");
  ASSERT_TRUE(Ok(Run("ExSave", s)));
  std::set<std::string> texts;
  {
    TStatementLog log(h);
    ISuperObject q = ISuperObject::Parse(R"({"ReList":"102,202","SbjJS":2000,"DateF":"sr_Date"})");
    q.SetS("SDate", Day(-1));
    q.SetS("EDate", Day(0));
    ASSERT_EQ(DataPostEx.Exe("InvDBRead", "ExReadList", q).Length(), 2u);
    ISuperObject lines = s.A("SRE").Clone();
    lines.At(0).SetS("sre_SRID", Id('2', 1));  // the stored sale edited again
    TInvShelList batches;
    batches.SetSreData(0, lines);
    batches.ReadDataDB(kDepotA);
    EXPECT_EQ(batches.ShelList().Length(), 1u);
    TInvSNList serials;
    ISuperObject one = ISuperObject::Parse(R"([{"sre_CmID":")" + kCm2 + R"("}])");
    serials.SetSreData(0, one);
    serials.ReadDataDB(kDepotA);
    EXPECT_EQ(serials.SNList().Length(), 1u);
    EXPECT_EQ(TInvSNList::InStock(kCm2, {"S1"}, "").size(), 1u);
    texts = log.Texts();
  }
  CheckPlans(h, texts,
             {
                 {"the month's headers", R"(FROM m_stockrecord AS SR)", {"ix_m_stockrecord_scope"}},
                 {"the lines of the listed documents", R"(CROSS JOIN m_stockrecorde AS E ON E.sre_SRID = SR.sr_ID)",
                  {"ix_m_stockrecord_scope", "ix_m_stockrecorde_sr"}},
                 {"the fund entries of the listed documents", R"(CROSS JOIN f_financee AS FE ON FE.fne_SRID = SR.sr_ID)",
                  {"ix_m_stockrecord_scope", "ix_f_financee_sr"}},
                 {"the log of the listed documents", R"(CROSS JOIN s_userlog AS L ON L.ul_SourceID = SR.sr_ID)",
                  {"ix_m_stockrecord_scope", "ix_s_userlog_source"}},
                 {"the numbers of a commodity in stock", R"(FROM i_invsnend_v AS I)", {"ix_m_stockrecorde_sn"}},
                 {"what the stored document posted of them", R"(FROM i_inve_v WHERE sre_SRID = )",
                  {"ix_m_stockrecorde_sr"}},
             });
}

// The plan routes: the open plans of a product (with their done quantity),
// the plan list and a state change reach the documents naming a plan through
// the plan index, and their lines through the document index.
TEST_F(StockQueryPlans, PlanReadersFindDocumentsThroughThePlanIndex) {
  sqlite3* h = HandleOf(db.DB());
  ASSERT_NE(h, nullptr);
  ISuperObject req = ISuperObject::Parse(R"({"SR":{"sr_ID":"","sr_Date":")" + Day(0) + R"(","sr_DepotID":")" + kDepotA +
                                         R"(","State":1},"SRE":[],"Plan":{"pl_ID":"","pl_Name":"计划","pl_Date":")" +
                                         Day(0) + R"(","pl_ADType":1,"pl_CmdID":")" + kCm1 +
                                         R"(","pl_CmNum":10,"State":1}})");
  req.A("SRE").Add(Line(862, TLine{"", kCm2, 2, 0}));
  const ISuperObject saved = DataPostEx.Save("PlanDBSave", "ExSave", req);
  const std::string plan = TJons::S(saved.O("Plan"), "pl_ID");
  ASSERT_FALSE(plan.empty()) << saved.AsJSon();
  std::set<std::string> texts;
  {
    TStatementLog log(h);
    ISuperObject q = ISuperObject::Object();
    q.SetS("CmID", kCm1);
    EXPECT_EQ(DataPostEx.Exe("PlanDBRead", "ExReadSurRow", q).Length(), 1u);
    q = ISuperObject::Object();
    q.SetS("CustID", kCm1);
    q.SetS("pl_BH", "计划");
    EXPECT_EQ(DataPostEx.Exe("PlanDBRead", "GetList", q).Length(), 1u);
    EXPECT_TRUE(Ok(DataPostEx.Save("PlanDBSave", "ExState", ISuperObject::Parse(R"({"pl_ID":")" + plan +
                                                                              R"(","State":4})"))));
    texts = log.Texts();
  }
  CheckPlans(h, texts,
             {
                 {"the open plans of a product", R"(FROM d_plansur)", {"ix_m_stockrecord_plan", "ix_m_stockrecorde_sr"}},
                 {"the done quantity of a plan", R"(FROM d_plandone)", {"ix_m_stockrecord_plan"}},
             });
}

// The production readers: the completion of a plan recounted by the posting
// of its documents, the open plans of a product, and the figures of the
// plan, project and assembly reports find the documents, lines and links of
// their plans, projects and documents by their keys.
TEST_F(StockQueryPlans, ProductionReadersFindTheirDocumentsThroughTheirKeys) {
  sqlite3* h = HandleOf(db.DB());
  ASSERT_NE(h, nullptr);
  const std::string plan = Id('7', 1), project = Id('9', 1);
  asmfx::AddScrapCommodity();
  Put(diProject, R"({"pr_ID":")" + project + R"(","pr_Name":"工程","pr_DepotID":")" + kDepotA + R"("})");
  Put(diPlan, R"({"pl_ID":")" + plan + R"(","pl_ProjectID":")" + project + R"(","pl_CmdID":")" + kCm2 +
                  R"(","pl_CmNum":3,"pl_ADType":1,"State":1})");
  ISuperObject p = Doc(102, Id('1', 1), Day(-1), kSupp, {{Id('E', 1), kCm1, 10, 50}});
  p.SetI("IsAudit", 1);
  ASSERT_TRUE(Ok(Run("ExSave", p)));
  std::set<std::string> texts;
  {
    TStatementLog log(h);
    const std::string a = Id('5', 1);
    ASSERT_EQ(asmfx::Store(asmfx::AsmDoc(151, a, {Id('6', 1), kCm2, 1, 0}, {{Id('6', 2), kCm1, 2, 0}},
                                         {{Id('6', 3), asmfx::kCmScrap, 1, 0}}, {{kSupp, 40, "运费"}}, plan, project),
                           true),
              "");
    ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + a + R"(","State":2})")));
    ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + a + R"(","State":1})")));
    const std::string x = " = x'";
    for (const std::string& sql : std::vector<std::string>{
             "SELECT * FROM d_plansur WHERE pl_IsEnd = 0 AND State = 1 AND c_ID" + x + kCm2 + "' ORDER BY pl_Date",
             "SELECT Pl.pl_ID, Ps.Sr_DNum FROM d_plan AS Pl LEFT JOIN d_plandone AS Ps ON Ps.sr_PlanID = Pl.pl_ID "
             "AND Ps.sre_CmID = Pl.pl_CmdID WHERE Pl.State = 1",
             "SELECT Pr.pr_ID, Pp.Num, Ps.Sr_OutAmount, Ps.Sr_OutRatio, Pf.Sf_Money FROM d_project AS Pr "
             "LEFT JOIN d_projectplan AS Pp ON Pp.pl_ProjectID = Pr.pr_ID LEFT JOIN d_projectsrsum AS Ps ON "
             "Ps.sr_ProjectID = Pr.pr_ID AND Ps.sr_DepotID = Pr.pr_DepotID LEFT JOIN d_projectfn AS Pf ON "
             "Pf.fn_ProjectID = Pr.pr_ID",
             "SELECT Sr.sr_ID, M.dp_Name, M.c_Name, L.cmList, B.cmList, F.exList, F.Money FROM m_stockrecord AS Sr "
             "LEFT JOIN m_groupmain AS M ON M.sre_SRID = Sr.sr_ID LEFT JOIN m_grouplp AS L ON L.sre_SRID = Sr.sr_ID "
             "LEFT JOIN m_groupbj AS B ON B.sre_SRID = Sr.sr_ID LEFT JOIN m_groupfn AS F ON F.fn_SRID = Sr.sr_ID "
             "WHERE Sr.UserCode = 1 AND Sr.AccBookID = 1 AND Sr.sr_TypeID IN (151, 251) AND Sr.State = 1",
         })
      SQLiteDB->ExecQry(sql);
    texts = log.Texts();
  }
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT pl_IsEnd AS n FROM d_plan WHERE pl_ID = x'" + plan + "'", "n"), 0);
  CheckPlans(h, texts,
             {
                 {"the done quantity of a plan", R"(FROM d_plandoneline_v WHERE sr_PlanID = )",
                  {"ix_m_stockrecord_plan", "ix_m_stockrecorde_sr"}},
                 {"the open plans of a product", R"(FROM d_plansur WHERE)",
                  {"ix_m_stockrecord_plan", "ix_m_stockrecorde_sr"}},
                 {"the material and money of projects", R"(LEFT JOIN d_projectsrsum)",
                  {"ix_m_stockrecord_project", "ix_f_finance_project", "ix_i_invacce_out_sums"}},
                 {"the texts of assembly documents", R"(LEFT JOIN m_grouplp)",
                  {"ix_m_stockrecorde_sr", "ix_f_finance_sr"}},
             });
}

// The assembly document reader (a document with its lines and expense
// records, the list, the templates of a product), the project reader (the
// list under each of its conditions, a project with its budgets) and the
// three production reports (plain and filtered, through "ReportDB" as their
// pages read them) in a book of 3,000 documents of five lines, 600 assembly
// documents, 120 plans and 24 projects, the sales and the parts linked to
// what they took: nothing walks the history, neither with the file's missing
// statistics nor once ANALYZE has measured this book.
TEST_F(StockQueryPlans, AssemblyProjectAndProductionReadersFindTheirRowsByTheirKeys) {
  sqlite3* h = HandleOf(db.DB());
  ASSERT_NE(h, nullptr);
  RegisterReportsRoutes();
  book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":3})"), nullptr);  // every document
  bench::TProductionSize size;
  size.Docs = 3000, size.LinesPerDoc = 5, size.Cms = 300, size.Custs = 60;
  size.Asm = 600, size.Plans = 120, size.Projects = 24;
  bench::WriteProductionBook(size);
  // the book links every sale line and every part to a purchase line
  const std::string fixed = "1001, 1, 1, 1";
  // a payment of every document, and the costing checkpoints of every key
  SQLiteDB->ExecSql(bench::Counter(size.Docs) +
                    "INSERT INTO f_finance (fn_ID, fn_TypeID, fn_SRID, fn_CustID, fn_Date, fn_Auditing, UserCode, "
                    "AccBookID, AffltID, State) SELECT " + bench::IdOf('V', "i") + ", CASE WHEN i % 2 = 0 THEN 501 "
                    "ELSE 601 END, " + bench::IdOf('S', "i") + ", " + bench::IdOf('A', "i % 60") + ", '2025-06-01', 1, " +
                    fixed + " FROM n");
  SQLiteDB->ExecSql(bench::Counter(size.Docs) +
                    "INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Money, fne_FnAccID, "
                    "UserCode, AccBookID, AffltID, State) SELECT " + bench::IdOf('W', "i") + ", " +
                    bench::IdOf('V', "i") + ", " + bench::IdOf('S', "i") + ", 1301, 20, " + bench::IdOf('F', "0") +
                    ", " + fixed + " FROM n");
  SQLiteDB->ExecSql(bench::Counter(size.Cms * 20) +
                    "INSERT INTO i_invckpt (ick_CmID, ick_DepotID, ick_Time, ick_Num, ick_Amount, ick_Kept, UserCode, "
                    "AccBookID, AffltID, State) SELECT " + bench::IdOf('C', "i / 20") + ", " +
                    bench::IdOf('D', "(i / 5) % 4") + ", (i % 5) * 1000, 10, 100, 1, " + fixed + " FROM n");
  SQLiteDB->ExecSql(bench::Counter(size.Cms * 4) +
                    "INSERT INTO i_inv (i_ID, i_CmID, i_DepotID, i_Num, i_Amount, UserCode, AccBookID, AffltID, State) "
                    "SELECT " + bench::IdOf('I', "i") + ", " + bench::IdOf('C', "i / 4") + ", " + bench::IdOf('D', "i % 4") + ", 10, 100, " + fixed +
                    " FROM n");

  // one assembly of this book's own, saved through the save road, with a
  // plan, a project, scrap and expenses
  const std::string plan = Id('7', 1), project = Id('9', 1), doc = Id('5', 1);
  asmfx::AddScrapCommodity();
  Put(diProject, R"({"pr_ID":")" + project + R"(","pr_BH":"P-X","pr_Name":"工程","pr_CustID":")" + kCust +
                     R"(","pr_GuyID":")" + kUser + R"(","pr_DepotID":")" + kDepotA + R"(","pr_Date":")" + Day(0) +
                     R"("})");
  Put(diPlan, R"({"pl_ID":")" + plan + R"(","pl_ProjectID":")" + project + R"(","pl_CmdID":")" + kCm2 +
                  R"(","pl_CmNum":3,"pl_ADType":1,"pl_Date":")" + Day(0) + R"(","State":1})");
  ISuperObject p = Doc(102, Id('1', 1), Day(-1), kSupp, {{Id('E', 1), kCm1, 10, 50}});
  p.SetI("IsAudit", 1);
  ASSERT_TRUE(Ok(Run("ExSave", p)));
  ASSERT_EQ(asmfx::Store(asmfx::AsmDoc(151, doc, {Id('6', 1), kCm2, 1, 0}, {{Id('6', 2), kCm1, 2, 0}},
                                       {{Id('6', 3), asmfx::kCmScrap, 1, 0}}, {{kSupp, 40, "运费"}}, plan, project),
                         true),
            "");

  std::set<std::string> texts;
  {
    TStatementLog log(h);
    auto read = [](const char* route, const char* fun, const std::string& json) {
      return DataPostEx.Exe(route, fun, ISuperObject::Parse(json), false, false);
    };
    const ISuperObject row = read("InvGroupDBRead", "ExReadRow", R"({"ID":")" + doc + R"("})");
    EXPECT_EQ(row.A("SRE").Length(), 3u) << row.AsJSon();
    EXPECT_EQ(row.A("SRFS").Length(), 1u) << row.AsJSon();
    const std::string days = R"("DateF":"sr_Date","SDate":")" + Day(-1) + R"(","EDate":")" + Day(0) + R"(")";
    EXPECT_EQ(read("InvGroupDBRead", "ExReadList", R"({"ReList":"151,251",)" + days + "}").Length(), 1u);
    EXPECT_TRUE(read("InvGroupDBRead", "ExReadTempList", R"({"CmID":")" + kCm2 + R"("})").IsArray());
    EXPECT_EQ(read("ProjectDBRead", "GetList", "{}").Length(), size_t(size.Projects) + 1);
    for (const std::string& q : std::vector<std::string>{
             R"({"CustID":")" + kCust + R"(","GuyID":")" + kUser + R"(","DepotID":")" + kDepotA + R"("})",
          R"({"PRState":"开工","Type":"x","pr_Name":"P-"})", R"({"DateF":"pr_SDate","SDate":"2025-01-01"})"})
      EXPECT_TRUE(read("ProjectDBRead", "GetList", q).IsArray()) << q;
    const ISuperObject pro = read("ProjectDBRead", "ExReadRow", R"({"ID":")" + project + R"("})");
    EXPECT_TRUE(pro.IsObject()) << pro.AsJSon();
    struct TReport {
      const char* Class;
      std::string Query;
    };
    const std::string cm = bench::IdOf('C', "7");
    for (const TReport& r : std::vector<TReport>{
             {TRProjDoneDB::cName, "{}"},
             {TRProjDoneDB::cName, R"({"CustIdx":"2","GuyID":")" + kUser + R"(","pr_Name":"工程"})"},
             {TRProjDoneDB::cName, R"({"CustID":")" + kCust + R"(","DateF":"Pr.pr_Date","SDate":")" + Day(0) + R"("})"},
             {TRPlanDoneDB::cName, "{}"},
             {TRPlanDoneDB::cName, R"({"CustID":")" + kCm2 + R"(","DepotID":")" + kDepotA + R"("})"},
             {TRPlanDoneDB::cName, R"({"CmTypeID":")" + kCm1 + R"(","pl_BH":"PL-1"})"},
             {TRGroupDB::cName, "{}"},
             {TRGroupDB::cName, R"({"CustID":")" + kCm2 + R"(","DepotID":")" + kDepotA + R"("})"},
             {TRGroupDB::cName, R"({"CmTypeID":")" + kCm1 + R"(","DateF":"Sr.sr_Date","SDate":"2025-02-01",)"
                                R"("EDate":"2025-03-01"})"},
         }) {
      ISuperObject q = ISuperObject::Parse(r.Query);
      q.SetS("Class", r.Class);
      EXPECT_TRUE(DataPostEx.Exe("ReportDB", "ExReadList", q, false, false).IsArray()) << r.Class << r.Query;
    }
    EXPECT_EQ(reportchecks::Read(TRProjDoneDB::cName, ISuperObject()).Length(), size_t(size.Projects) + 1);
    EXPECT_GT(reportchecks::Read(TRPlanDoneDB::cName, ISuperObject()).Length(), size_t(size.Plans) / 2);
    EXPECT_EQ(reportchecks::Read(TRGroupDB::cName, ISuperObject()).Length(), size_t(size.Asm) + 1);
    texts = log.Texts();
  }
  // the headers of a book and record type, by date or by the date of the open item
  const std::string kScopeIndex = "(ix_m_stockrecord_scope|ix_m_stockrecord_ardate)";
  const std::vector<THotQuery> hot = {
      {"the header of the assembly", R"(FROM m_stockrecord\b.*sr_ID = )", {"sqlite_autoindex_m_stockrecord_1"}},
      {"the lines of the assembly", R"(CROSS JOIN m_stockrecorde AS E ON E\.sre_SRID = SR\.sr_ID)",
       {"ix_m_stockrecorde_sr"}},
      {"the expense records of the assembly", R"(fn_SRID = )", {"ix_f_finance_sr"}},
      {"the assembly list's headers", R"(FROM m_stockrecord AS SR\b(?!.*sr_ID = \?))", {kScopeIndex}},
      {"the material and money of projects", R"(LEFT JOIN d_projectsrsum)",
       {"ix_m_stockrecord_project", "ix_f_finance_project", "ix_i_invacce_out_sums"}},
      {"the done quantity of plans", R"(LEFT JOIN d_plandone)", {"ix_m_stockrecord_plan", "ix_m_stockrecorde_sr"}},
      {"the assembly documents with their products", R"(AS M ON M\.sre_SRID = Sr\.sr_ID AND M\.sre_TypeID)",
       {kScopeIndex, "ix_m_stockrecorde_sr"}},
      {"the parts and scrap of the listed documents", R"(e\.sre_SRID IN \()", {"ix_m_stockrecorde_sr"}},
      {"the expenses of the listed documents", R"(f\.fn_SRID IN \()", {"ix_f_finance_sr", "ix_f_financee_fn"}},
  };
  {
    SCOPED_TRACE("without statistics, as the program's file");
    CheckPlans(h, texts, hot);
  }
  SQLiteDB->ExecSql("ANALYZE");
  {
    SCOPED_TRACE("with the statistics of this book");
    CheckPlans(h, texts, hot);
  }
}
