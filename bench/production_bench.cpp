// The production reports ("ReportDB"/"ExReadList", as their pages read them)
// and the assembly page's open-plan read (PlanDBRead/ExReadSurRow for one
// product) in a book of 100,000 documents and 1,000,000 lines, with 5,000
// assembly and disassembly documents (a product line, four parts, a scrap
// line on assemblies; an expense record on every fifth), 1,000 plans and
// 200 projects, each beside plain indexed SELECTs of the same base rows
// stepped with sqlite3_step on a connection with the program's settings
// (BenchRaw.h), in the same run.
//
// The history is written straight into the file with INSERT ... SELECT
// (ProductionBook.h): purchases and sales of ten lines, every fiftieth sale
// naming a project.
// Before timing, each read's row count is compared with its baseline's; a
// difference makes the program fail.
//
// Counters: report_ms, raw_ms (medians), ratio, rows. Goal: each read at most
// 3 times its baseline.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "ProductionBook.h"
#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "reports/uReportsRoutes.h"
#include "shell/uUserMain.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"

namespace {

using bench::IdOf;
using bench::Median;
using bench::Seconds;
using bench::TClock;

bool gCountFailed = false;

struct TBook {
  std::unique_ptr<TTestDB> DB;
  std::unique_ptr<TTestLogon> Logon;
  std::unique_ptr<TUserMain> Book;
  std::unique_ptr<bench::TRawDB> Raw;
};

TBook& Book() {
  static TBook b;
  if (b.DB) return b;
  b.DB = std::make_unique<TTestDB>();
  b.Logon = std::make_unique<TTestLogon>();
  b.Book = std::make_unique<TUserMain>();
  ISuperObject reply = ISuperObject::Object();
  reply.SetO("AccBook", ISuperObject::Parse(R"({"ab_ID":1,"ab_IsAdu":0,"ab_IsPro":1})"));
  b.Book->InitData(reply);
  UserMainDB = b.Book.get();
  RegisterReportsRoutes();
  RegisterStockRoutes();
  bench::WriteProductionBook({});
  bench::AsTheProgramKeepsIt(b.DB->DB());
  b.Raw = std::make_unique<bench::TRawDB>(b.DB->FileName());
  return b;
}

std::string Scope(const std::string& a) { return " " + a + ".UserCode = 1001 AND " + a + ".AccBookID = 1 "; }
// The plain SELECTs of each read: the base rows it stands on, by their indexes.
struct TCase {
  const char* Name;
  std::function<ISuperObject()> Read;
  std::vector<std::string> Raw;  // the first statement's rows are the read's rows
};

std::vector<TCase> Cases() {
  auto report = [](const char* cls) {
    return [cls] {
      ISuperObject q = ISuperObject::Object();
      q.SetS("Class", cls);
      return DataPostEx.Exe("ReportDB", "ExReadList", q, false, false);
    };
  };
  const std::string prod = IdOf('C', "7");
  return {
      {"project completion (TRProjDoneDB)", report("TRProjDoneDB"),
       {"SELECT p.pr_ID, p.pr_Name, c.cn_Name, g.cn_Name FROM d_project AS p JOIN c_customer AS c ON c.cn_ID = "
        "p.pr_CustID JOIN c_customer AS g ON g.cn_ID = p.pr_GuyID WHERE p.State > 0 AND" + Scope("p"),
        "SELECT pl_ProjectID, pl_IsEnd FROM d_plan WHERE State = 1 AND pl_ProjectID IS NOT NULL",
        "SELECT s.sr_ProjectID, e.sre_DepotID, e.sre_CostAmount, (SELECT SUM(a.ive_Amount) FROM i_invacce AS a "
        "WHERE a.ive_OutID = e.sre_ID AND a.State = 1) FROM d_project AS p JOIN m_stockrecord AS s ON "
        "s.sr_ProjectID = p.pr_ID JOIN m_stockrecorde AS e ON e.sre_SRID = s.sr_ID WHERE s.State = 1",
        "SELECT f.fn_ProjectID, e.fne_Money, e.fne_SbjCode FROM d_project AS p JOIN f_finance AS f ON "
        "f.fn_ProjectID = p.pr_ID JOIN f_financee AS e ON e.fne_FNID = f.fn_ID WHERE f.State = 1"}},
      {"plan completion (TRPlanDoneDB)", report("TRPlanDoneDB"),
       {"SELECT l.pl_ID, l.pl_BH, l.pl_CmNum, c.c_Name FROM d_plan AS l LEFT JOIN b_cmmdt AS c ON c.c_ID = l.pl_CmdID "
        "WHERE l.State = 1 AND" + Scope("l"),
        "SELECT s.sr_PlanID, e.sre_BNum FROM d_plan AS l JOIN m_stockrecord AS s ON s.sr_PlanID = l.pl_ID JOIN "
        "m_stockrecorde AS e ON e.sre_SRID = s.sr_ID WHERE s.State = 1 AND e.sre_TypeID IN (152, 252)"}},
      {"assembly documents (TRGroupDB)", report("TRGroupDB"),
       {"SELECT s.sr_ID, s.sr_Date, g.cn_Name FROM m_stockrecord AS s JOIN c_customer AS g ON g.cn_ID = s.sr_GuyID "
        "WHERE s.sr_TypeID IN (151, 251) AND s.State = 1 AND" + Scope("s"),
        "SELECT e.sre_SRID, e.sre_TypeID, e.sre_CmNM, e.sre_Num, e.sre_Unit, d.dp_Name FROM m_stockrecord AS s JOIN "
        "m_stockrecorde AS e ON e.sre_SRID = s.sr_ID LEFT JOIN b_depot AS d ON d.dp_ID = e.sre_DepotID WHERE "
        "s.sr_TypeID IN (151, 251) AND s.State = 1",
        "SELECT f.fn_SRID, e.fne_Somm, e.fne_Money FROM f_finance AS f JOIN f_financee AS e ON e.fne_FNID = f.fn_ID "
        "WHERE f.fn_TypeID = 503 AND f.State = 1"}},
      {"open plans of one product (ExReadSurRow)",
       [] {
         return DataPostEx.Exe("PlanDBRead", "ExReadSurRow",
                               ISuperObject::Parse(R"({"CmID":"43303030303030303030303030303037"})"), false, false);
       },
       {"SELECT l.*, c.c_Name FROM d_plan AS l JOIN b_cmmdt AS c ON c.c_ID = l.pl_CmdID WHERE l.pl_CmdID = " + prod +
            " AND l.State = 1 AND l.pl_IsEnd = 0 AND" + Scope("l"),
        "SELECT e.sre_BNum FROM d_plan AS l JOIN m_stockrecord AS s ON s.sr_PlanID = l.pl_ID JOIN m_stockrecorde AS e "
        "ON e.sre_SRID = s.sr_ID WHERE l.pl_CmdID = " + prod + " AND s.State = 1 AND e.sre_TypeID IN (152, 252)"}},
  };
}

void BM_Production(benchmark::State& state) {
  TBook& b = Book();
  const TCase c = Cases()[static_cast<size_t>(state.range(0))];
  state.SetLabel(c.Name);
  auto raw = [&](size_t& first) {
    double s = 0;
    for (size_t i = 0; i < c.Raw.size(); ++i) {
      size_t n = 0;
      s += bench::RawScan(*b.Raw, c.Raw[i], n);
      if (i == 0) first = n;
    }
    return s;
  };
  for (const std::string& sql : c.Raw) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(b.Raw->Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "BASELINE FAILS %s: %s\n", sqlite3_errmsg(b.Raw->Handle()), sql.c_str());
      gCountFailed = true;
    }
    sqlite3_finalize(st);
  }
  size_t rawRows = 0;
  raw(rawRows);
  const ISuperObject check = c.Read();
  const size_t rows = check.IsArray() ? check.Length() : 0;
  if (rows != rawRows || rows == 0) {
    std::fprintf(stderr, "ROWS DIFFER %s: read %zu, raw %zu\n", c.Name, rows, rawRows);
    gCountFailed = true;
  }
  std::vector<double> reads, raws;
  for (auto _ : state) {
    const auto t0 = TClock::now();
    ISuperObject r = c.Read();
    const double s = Seconds(t0);
    r = ISuperObject();
    size_t n = 0;
    raws.push_back(raw(n));
    reads.push_back(s);
    state.SetIterationTime(s);
  }
  const double ratio = Median(reads) / Median(raws);
  state.counters["report_ms"] = Median(reads) * 1e3;
  state.counters["raw_ms"] = Median(raws) * 1e3;
  state.counters["ratio"] = ratio;
  state.counters["rows"] = static_cast<double>(rows);
  bench::Goal(std::string(c.Name) + " / plain indexed SELECTs", ratio, 3.0);
}

}  // namespace

BENCHMARK(BM_Production)->DenseRange(0, 3)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const int rc = bench::RunWithGoals(argc, argv);
  if (gCountFailed) {
    std::fprintf(stderr, "a read's rows differ from its baseline's (see ROWS DIFFER above)\n");
    return 1;
  }
  return rc;
}
