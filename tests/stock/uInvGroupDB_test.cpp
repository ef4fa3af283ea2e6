// Assembly and disassembly through the real save road, on a copy of the
// shipped database, checked after every step against the stock, balance and
// funds figures recomputed from the base rows: products cost what their parts
// cost (also when a part arrives back-dated), by each part's own costing
// method, as the production oracle and the project report also find them,
// plus the processing fee paid with them; disassembled parts share the
// product's cost and the fee by their amounts, everything
// leaves the books again; re-saves that move the product, refusals that write
// nothing (also over a plan's or a project's own document), a save failing at
// any write; templates stored, listed, loaded and deleted.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GroupFixture.h"
#include "StockOracle.h"
#include "core/uRouteRegistry.h"
#include "reports/uRProductionDB.h"
#include "reports/uReportsRoutes.h"
#include "stock/uInvDBSave.h"
#include "stock/uReadDB_Sr.h"
#include "stock/uInvGroupDB.h"
#include "support/FundsOracle.h"
#include "support/KeptRegistry.h"
#include "support/ProductionOracle.h"
#include "support/ReportChecks.h"

using namespace groupfx;

namespace {

class InvGroupDB : public GroupFixture {
 protected:
  void Check(const std::string& step) {
    TFundsOracle o(db.DB());
    EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "") << step;
    EXPECT_EQ(stockoracle::StockDiff(), "") << step;
    EXPECT_EQ(stockoracle::BalanceDiff(), "") << step;
  }
  // A document request whose lines carry the costing method of their
  // commodities, as the editor's pick gives it.
  static ISuperObject Picked(ISuperObject req) {
    for (const ISuperObject& l : req.A("SRE")) l.SetI("sre_CostAccID", PickLine(l.S("sre_CmID"), 1).I("sre_CostAccID"));
    return req;
  }
  void Purchase(const std::string& id, int day, const std::string& cm, double num, double amount) {
    static int line = 0;
    ISuperObject ans = Run("ExSave", Picked(Doc(102, id, Day(day), kSupp, {{Id('E', 100 + ++line), cm, num, amount}})));
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
    Check("purchase");
  }
  static ISuperObject Group(const char* fun, const ISuperObject& req) {
    return DataPostEx.Save("InvGroupDBSave", fun, req);
  }
  // The saved document's id after a page save.
  std::string Save(TInvGroupC& c, TSaveType t = stpSave) {
    tips.clear();
    EXPECT_TRUE(c.Submit(t)) << (tips.empty() ? "" : tips.back());
    Check("save of " + c.SrObj()->AID());
    return c.SrObj()->AID();
  }
  static double Val(const std::string& sql) { return SQLiteDB->GetValueD(sql, "V"); }
  // Σ of a document's line column over one line type.
  static double LineSum(const std::string& sr, int type, const char* col = "sre_CostAmount") {
    return Val(std::string("SELECT IFNULL(SUM(") + col + "), 0) AS V FROM m_stockrecorde WHERE State = 1 AND sre_SRID = x'" +
               sr + "' AND sre_TypeID = " + std::to_string(type));
  }
  // Σ of the valid link amounts by which a document's lines of one type left stock.
  static double IssuedAt(const std::string& sr, int type) {
    return Val("SELECT IFNULL(SUM(a.ive_Amount), 0) AS V FROM i_invacce AS a INNER JOIN m_stockrecorde AS e ON "
               "e.sre_ID = a.ive_OutID WHERE a.State = 1 AND e.sre_SRID = x'" + sr + "' AND e.sre_TypeID = " +
               std::to_string(type));
  }
  static double StockValue() { return Val("SELECT IFNULL(SUM(i_Amount), 0) AS V FROM i_inv"); }
  static double Stock(const std::string& cm, const std::string& depot = kDepotA) {
    return Val("SELECT IFNULL(SUM(i_Num - i_Missing), 0) AS V FROM i_inv WHERE i_CmID = x'" + cm +
               "' AND i_DepotID = x'" + depot + "'");
  }
};

TEST_F(InvGroupDB, ProductsCostWhatTheirPartsCostAndDisassemblySpreadsByAmounts) {
  Purchase(Id('1', 1), -6, kCm1, 10, 50);  // 5 each
  Purchase(Id('1', 2), -6, kCm2, 4, 16);   // 4 each
  Purchase(Id('1', 3), -6, kCmVar, 1, 7);

  // assembly with scrap: the product takes the whole cost of the parts, the
  // scrap comes in at 0, the stock value stays as it was
  const double before = StockValue();
  TInvGroupC a(151);
  Fill(a, kProd, 2, {PickLine(kCm1, 4, 1), PickLine(kCm2, 2, 1)}, {PickLine(kCmVar, 1, 9)});
  const std::string asm1 = Save(a);
  EXPECT_NEAR(LineSum(asm1, 152), IssuedAt(asm1, 253), 1e-6);
  EXPECT_NEAR(LineSum(asm1, 152), 4 * 5 + 2 * 4, 1e-6);
  EXPECT_NEAR(LineSum(asm1, 154), 0, 1e-6);
  EXPECT_NEAR(StockValue(), before, 1e-6);
  EXPECT_DOUBLE_EQ(Stock(kProd), 2);

  // a part short at assembly time: the back-dated purchase raises the
  // product's cost, and the product's later sale follows
  TInvGroupC b(151);
  Fill(b, kProd, 1, {PickLine(kCm2, 4, 1)});  // 2 left of kCm2
  const std::string asm2 = Save(b);
  const double shortCost = LineSum(asm2, 152);
  ISuperObject sale = Run("ExSave", Doc(202, Id('2', 1), Day(0), kCust, {{Id('E', 50), kProd, 3, 300}}));
  ASSERT_TRUE(Ok(sale)) << sale.AsJSon();
  Check("sale of the products");
  Purchase(Id('1', 4), -5, kCm2, 2, 10);  // back-dated: 5 each
  EXPECT_GT(LineSum(asm2, 152), shortCost);
  EXPECT_NEAR(LineSum(asm2, 152), IssuedAt(asm2, 253), 1e-6);
  EXPECT_NEAR(IssuedAt(Id('2', 1), 202), LineSum(asm1, 152) + LineSum(asm2, 152), 1e-6);

  // disassembly: the product's issue cost spread by the parts' amounts
  // (10:30 → 1:3), equally when they are 0, by the new amounts after a
  // quantity edit
  Purchase(Id('1', 5), -4, kProd, 3, 120);
  struct Case {
    const char* name;
    double num1, price1, num2, price2;
    double share1;  // of the issue cost
  };
  for (const Case& k : {Case{"amounts 10:30", 1, 10, 1, 30, 0.25}, Case{"amounts 0", 1, 0, 1, 0, 0.5},
                        Case{"quantity edited: 3×10 : 1×30", 3, 10, 1, 30, 0.5}}) {
    SCOPED_TRACE(k.name);
    TInvGroupC d(251);
    Fill(d, kProd, 1, {PickLine(kCm1, 1, k.price1), PickLine(kCm2, k.num2, k.price2)});
    // the quantity typed after the pick: the amount follows it at the save
    d.SrET()->Items(0).SetD("sre_Num", k.num1);
    const std::string dis = Save(d);
    const double issued = IssuedAt(dis, 252);
    EXPECT_GT(issued, 0);
    ISuperObject parts = SQLiteDB->ExecQry("SELECT sre_CostAmount AS C FROM m_stockrecorde WHERE sre_SRID = x'" + dis +
                                           "' AND sre_TypeID = 153 ORDER BY sre_CmID");
    ASSERT_EQ(parts.Length(), 2u);
    EXPECT_NEAR(parts.At(0).D("C"), issued * k.share1, 1e-6);
    EXPECT_NEAR(parts.At(1).D("C"), issued * (1 - k.share1), 1e-6);
  }

  // un-audit, void and delete take the documents out of the books again
  AuditByHand(true);
  ASSERT_TRUE(Ok(Group("ExUnAudit", ISuperObject::Parse(R"({"sr_ID":")" + asm2 + R"("})"))));
  Check("un-audit");
  EXPECT_DOUBLE_EQ(Val("SELECT COUNT(*) AS V FROM i_invacce AS a INNER JOIN m_stockrecorde AS e ON e.sre_ID IN "
                       "(a.ive_InID, a.ive_OutID) WHERE a.State = 1 AND e.sre_SRID = x'" + asm2 + "'"),
                   0);
  ASSERT_TRUE(Ok(Run("ExState", ISuperObject::Parse(R"({"sr_ID":")" + asm2 + R"(","State":2})"))));
  Check("void");
  ASSERT_TRUE(Ok(Group("ExUnAudit", ISuperObject::Parse(R"({"sr_ID":")" + asm1 + R"("})"))));
  ASSERT_TRUE(Ok(Run("ExState", ISuperObject::Parse(R"({"sr_ID":")" + asm1 + R"(","State":0})"))));
  Check("delete");
  EXPECT_DOUBLE_EQ(Stock(kCmVar), 1);
}

// Parts costed first-in first-out beside parts at the moving average: each
// part bought twice at different prices before the assembly, so that the two
// methods differ. The product costs what its parts' issues took by their own
// methods (Σ of the valid links of its 253 lines), and so does the project's
// material in the production oracle and in the project report; a purchase
// dated before them all re-costs the parts, the product and its sale, which
// takes the product by the product's own method (an earlier unit at 100).
TEST_F(InvGroupDB, ProductsCostWhatTheirPartsTookByEachPartsCostingMethod) {
  RegisterReportsRoutes();
  enum { kAvg = 0, kFifo = 2 };
  struct TPart {
    int method;
    double used;
    double cost, costBackDated;  // of the part's issue: bought 4 at 5, then 4 at 8; then 2 at 2 before them
  };
  struct Case {
    const char* name;
    int prodMethod;
    std::vector<TPart> parts;
    double sale, saleBackDated;  // the cost of the two products sold after the assembly
  };
  const Case cases[] = {
      {"moving average", kAvg, {{kAvg, 5, 32.5, 28}}, 2 * 132.5 / 3, 2 * 128.0 / 3},
      {"first in, first out", kAvg, {{kFifo, 5, 28, 19}}, 2 * 128.0 / 3, 2 * 119.0 / 3},
      {"both methods in one assembly", kAvg, {{kFifo, 6, 36, 24}, {kAvg, 3, 19.5, 16.8}}, 2 * 155.5 / 3,
       2 * 140.8 / 3},
      {"a first-in first-out product of such parts", kFifo, {{kFifo, 5, 28, 19}}, 100 + 14, 100 + 9.5},
  };
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ++n;
    // the product, its parts and its project, of this row only
    const std::string prod = Id('C', 100 * n), project = Id('6', n);
    auto commodity = [](const std::string& id, const char* name, int method) {
      Put(diCmmdt, R"({"c_ID":")" + id + R"(","c_Name":")" + name + R"(","c_UnitBase":"个","c_IsMain":1,"c_CostAccID":)" +
                       std::to_string(method) + "}");
    };
    commodity(prod, "成品", k.prodMethod);
    Put(diProject, R"({"pr_ID":")" + project + R"(","pr_Name":"工程","pr_CustID":")" + kCust + R"(","pr_GuyID":")" +
                       kUser + R"(","pr_DepotID":")" + kDepotA + R"(","pr_Date":")" + Day(0) + R"(","State":1})");
    std::vector<std::string> parts;
    std::vector<ISuperObject> picks;
    for (size_t i = 0; i < k.parts.size(); ++i) {
      parts.push_back(Id('C', 100 * n + 1 + static_cast<int>(i)));
      commodity(parts.back(), "零件", k.parts[i].method);
      EXPECT_EQ(PickLine(parts.back(), 1).I("sre_CostAccID"), k.parts[i].method == kFifo ? 2 : 1);
      Purchase(Id('1', 100 * n + 10 * static_cast<int>(i) + 1), -6, parts.back(), 4, 20);
      Purchase(Id('1', 100 * n + 10 * static_cast<int>(i) + 2), -5, parts.back(), 4, 32);
      picks.push_back(PickLine(parts.back(), k.parts[i].used, 1));
    }
    Purchase(Id('1', 100 * n + 9), -6, prod, 1, 100);

    // the product, its parts, the production oracle and the project report agree
    auto agree = [&](const std::string& doc, const std::string& step, bool backDated) {
      SCOPED_TRACE(step);
      Check(step);
      double want = 0;
      for (const TPart& p : k.parts) want += backDated ? p.costBackDated : p.cost;
      EXPECT_NEAR(IssuedAt(doc, 253), want, 1e-6);
      EXPECT_NEAR(LineSum(doc, 152), IssuedAt(doc, 253), 1e-6);
      for (size_t i = 0; i < parts.size(); ++i) {
        const TPart& p = k.parts[i];
        EXPECT_NEAR(Val("SELECT IFNULL(SUM(a.ive_Amount), 0) AS V FROM i_invacce AS a INNER JOIN m_stockrecorde AS e "
                        "ON e.sre_ID = a.ive_OutID WHERE a.State = 1 AND e.sre_SRID = x'" + doc +
                        "' AND e.sre_CmID = x'" + parts[i] + "'"),
                    backDated ? p.costBackDated : p.cost, 1e-6)
            << "part " << i + 1;
      }
      const auto projects = productionoracle::Projects(logon.E_ID(), logon.B_ID());
      ASSERT_TRUE(projects.count(project));
      EXPECT_NEAR(projects.at(project).OutAmount, want, 1e-6);
      double reported = -1;
      for (const ISuperObject& r : reportchecks::Read(TRProjDoneDB::cName, ISuperObject()))
        if (r.S("pr_ID") == project) reported = r.Has("Sr_OutAmount") ? r.D("Sr_OutAmount") : 0;
      EXPECT_NEAR(reported, want, 1e-6);
      const auto docs = productionoracle::GroupDocs(logon.E_ID(), logon.B_ID());
      ASSERT_TRUE(docs.count(doc));
      EXPECT_EQ(docs.at(doc).CmID, prod);
      EXPECT_DOUBLE_EQ(docs.at(doc).ProdNum, 2);
    };

    TInvGroupC a(151);
    Fill(a, prod, 2, picks);
    a.SrObj()->SetProID(project);
    const std::string doc = Save(a);
    agree(doc, "assembly", false);
    const std::string sale = Id('2', 100 + n);
    ISuperObject ans = Run("ExSave", Picked(Doc(202, sale, Day(0), kCust, {{Id('E', 500 + n), prod, 2, 400}})));
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
    agree(doc, "sale of the products", false);
    EXPECT_NEAR(IssuedAt(sale, 202), k.sale, 1e-6);

    // a cheaper purchase of every part dated before the others
    for (size_t i = 0; i < parts.size(); ++i) Purchase(Id('1', 100 * n + 10 * static_cast<int>(i) + 3), -7, parts[i], 2, 4);
    agree(doc, "purchase dated back", true);
    EXPECT_NEAR(IssuedAt(sale, 202), k.saleBackDated, 1e-6);
  }
}

// The processing fee paid with an assembly is part of the product's cost:
// parts at 4.80 and 12.00 with a fee of 3.00 make a product of 19.80, which
// its sale takes (with an earlier unit at 10.00), by moving average and by
// first in, first out. A re-save with another fee, or none, costs the product
// and its sale again; un-audit, void and delete take the fee out with the
// product. The fee stays what is owed to and paid to its payee (the funds
// oracle), and the stock oracle finds every product at its parts plus fee.
TEST_F(InvGroupDB, TheFeeIsPartOfTheProductsCostUnderBothMethodsThroughEveryChange) {
  enum { kAvg = 1, kFifo = 2 };
  int n = 0;
  for (const int method : {kAvg, kFifo}) {
    SCOPED_TRACE(method == kAvg ? "moving average" : "first in, first out");
    ++n;
    AuditByHand(false);
    const std::string prod = Id('C', 300 + 10 * n), part1 = Id('C', 301 + 10 * n), part2 = Id('C', 302 + 10 * n);
    for (const auto& [id, name] : {std::pair{prod, "工具箱"}, {part1, "螺丝刀"}, {part2, "铁锤"}})
      Put(diCmmdt, R"({"c_ID":")" + id + R"(","c_Name":")" + name + R"(","c_UnitBase":"个","c_IsMain":1,"c_CostAccID":)" +
                       std::to_string(method) + "}");
    Purchase(Id('1', 300 + 10 * n), -6, part1, 1, 4.8);
    Purchase(Id('1', 301 + 10 * n), -6, part2, 1, 12);
    Purchase(Id('1', 302 + 10 * n), -6, prod, 1, 10);  // an earlier unit of the product

    TInvGroupC c(151);
    Fill(c, prod, 1, {PickLine(part1, 1, 1), PickLine(part2, 1, 1)});
    c.DataB() = ISuperObject::Array();
    Exp(c, kSupp, "李四", "加工费", 3);
    const std::string doc = Save(c);
    EXPECT_NEAR(IssuedAt(doc, 253), 4.8 + 12, 1e-6);
    EXPECT_NEAR(LineSum(doc, 152), 4.8 + 12 + 3, 1e-6) << "parts + fee";
    EXPECT_NEAR(Val("SELECT IFNULL(SUM(i_Amount), 0) AS V FROM i_inv WHERE i_CmID = x'" + prod + "'"), 10 + 19.8, 1e-6);
    const std::string sale = Id('2', 300 + n);
    ISuperObject ans = Run("ExSave", Picked(Doc(202, sale, Day(0), kCust, {{Id('E', 700 + n), prod, 2, 100}})));
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
    Check("sale of the products");
    EXPECT_NEAR(IssuedAt(sale, 202), 10 + 19.8, 1e-6) << "the sale's cost of goods carries the fee";

    struct TFee {
      const char* step;
      double fee;
    };
    for (const TFee& f : {TFee{"re-saved with a fee of 5.00", 5}, TFee{"re-saved without a fee", 0},
                          TFee{"re-saved with the fee of 3.00 again", 3}}) {
      SCOPED_TRACE(f.step);
      c.DataB() = ISuperObject::Array();
      if (f.fee > 0) Exp(c, kSupp, "李四", "加工费", f.fee);
      EXPECT_EQ(Save(c), doc);
      EXPECT_NEAR(LineSum(doc, 152), 16.8 + f.fee, 1e-6);
      EXPECT_NEAR(IssuedAt(sale, 202), 10 + 16.8 + f.fee, 1e-6);
      EXPECT_NEAR(Val("SELECT IFNULL(SUM(ABS(a.fac_Amount)), 0) AS V FROM f_acc AS a INNER JOIN f_finance AS f ON "
                      "f.fn_ID = a.fac_FNID WHERE a.State = 1 AND f.State = 1 AND f.fn_SRID = x'" + doc + "'"),
                  f.fee, 1e-6)
          << "the fee leaves the account once";
    }

    // un-audit and audit again, then void and delete: while the product is
    // out of the books the sale of two finds one unit and is left uncovered
    // (an issue is covered whole or not at all)
    AuditByHand(true);
    const ISuperObject idReq = ISuperObject::Parse(R"({"sr_ID":")" + doc + R"("})");
    ASSERT_TRUE(Ok(Group("ExUnAudit", idReq)));
    Check("un-audit");
    EXPECT_NEAR(IssuedAt(sale, 202), 0, 1e-6);
    ASSERT_TRUE(Ok(Group("ExAudit", idReq)));
    Check("audit again");
    EXPECT_NEAR(IssuedAt(sale, 202), 10 + 19.8, 1e-6);
    ASSERT_TRUE(Ok(Group("ExUnAudit", idReq)));
    ASSERT_TRUE(Ok(Run("ExState", ISuperObject::Parse(R"({"sr_ID":")" + doc + R"(","State":2})"))));
    Check("void");
    EXPECT_NEAR(IssuedAt(sale, 202), 0, 1e-6);
    ASSERT_TRUE(Ok(Run("ExState", ISuperObject::Parse(R"({"sr_ID":")" + doc + R"(","State":0})"))));
    Check("delete");
    EXPECT_NEAR(IssuedAt(sale, 202), 0, 1e-6);
    EXPECT_NEAR(Val("SELECT IFNULL(SUM(i_Amount), 0) AS V FROM i_inv WHERE i_CmID = x'" + prod + "'"), 10, 1e-6)
        << "the earlier unit stays at its own cost";
  }
}

// A disassembly's fee is spread over the parts with the product's cost, by
// the parts' amounts (10 : 30), evenly when they are 0; a later sale of the
// parts takes their cost with the fee's share.
TEST_F(InvGroupDB, ADisassemblysFeeIsSpreadOverThePartsByTheirAmounts) {
  Purchase(Id('1', 1), -6, kProd, 2, 40);  // 20 each
  struct Case {
    const char* name;
    double price1, price2, fee;
    double share1;
  };
  int n = 0;
  for (const Case& k : {Case{"amounts 10:30, fee 4", 10, 30, 4, 0.25}, Case{"amounts 0, fee 6", 0, 0, 6, 0.5}}) {
    SCOPED_TRACE(k.name);
    ++n;
    TInvGroupC d(251);
    Fill(d, kProd, 1, {PickLine(kCm1, 1, k.price1), PickLine(kCm2, 1, k.price2)});
    d.DataB() = ISuperObject::Array();
    Exp(d, kStaff, "王五", "拆卸费", k.fee, kAcc2, "银行");
    const std::string dis = Save(d);
    EXPECT_NEAR(IssuedAt(dis, 252), 20, 1e-6);
    ISuperObject parts = SQLiteDB->ExecQry("SELECT sre_CostAmount AS C FROM m_stockrecorde WHERE sre_SRID = x'" + dis +
                                           "' AND sre_TypeID = 153 ORDER BY sre_CmID");
    ASSERT_EQ(parts.Length(), 2u);
    EXPECT_NEAR(parts.At(0).D("C"), (20 + k.fee) * k.share1, 1e-6);
    EXPECT_NEAR(parts.At(1).D("C"), (20 + k.fee) * (1 - k.share1), 1e-6);
    const std::string sale = Id('2', 400 + n);
    ISuperObject ans = Run("ExSave", Picked(Doc(202, sale, Day(0), kCust, {{Id('E', 800 + n), kCm2, 1, 100}})));
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
    Check("sale of a part");
    EXPECT_NEAR(IssuedAt(sale, 202), (20 + k.fee) * (1 - k.share1), 1e-6);
  }
}

TEST_F(InvGroupDB, AResavedPostedAssemblyLeavesTheKeyItMovedFromAtItsTrueBalance) {
  Purchase(Id('1', 1), -3, kCm1, 10, 50);
  TInvGroupC a(151);
  Fill(a, kProd, 2, {PickLine(kCm1, 4, 1)});
  const std::string id = Save(a);
  EXPECT_DOUBLE_EQ(Stock(kProd, kDepotA), 2);

  // the product to the other depot, then to another commodity
  a.SrObj()->SetDepotID(kDepotB);
  Save(a);
  EXPECT_EQ(a.SrObj()->AID(), id);
  EXPECT_DOUBLE_EQ(Stock(kProd, kDepotA), 0);
  EXPECT_DOUBLE_EQ(Stock(kProd, kDepotB), 2);
  a.SrEM()->Clear();
  a.SrEM()->SetSreData(PickLine(kCm2, 2));
  Save(a);
  EXPECT_DOUBLE_EQ(Stock(kProd, kDepotB), 0);
  EXPECT_DOUBLE_EQ(Stock(kCm2, kDepotB), 2);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 6);
}

TEST_F(InvGroupDB, RefusalsAnswerTheirOwnMessageAndWriteNothing) {
  Purchase(Id('1', 1), -3, kCm1, 10, 50);
  TInvGroupC a(151);
  Fill(a, kProd, 1, {PickLine(kCm1, 2, 1)});
  const std::string posted = Save(a);
  // a plan's own stock document, and a project's material budget with its line
  Put(diSR, R"({"sr_ID":")" + Id('9', 1) + R"(","sr_TypeID":860,"sr_Date":")" + Day(0) + R"(","State":1})");
  Put(diSR, R"({"sr_ID":")" + Id('9', 2) + R"(","sr_TypeID":851,"sr_Date":")" + Day(0) +
                R"(","sr_SumMoney":300,"sr_Auditing":1,"State":1})");
  Put(diSRE, R"({"sre_ID":")" + Id('9', 3) + R"(","sre_SRID":")" + Id('9', 2) + R"(","sre_TypeID":852,"sre_CmID":")" +
                 kCm1 + R"(","sre_DepotID":")" + kDepotA + R"(","sre_Num":3,"sre_BNum":3,"State":1})");

  TInvGroupC c(151);
  Fill(c, kProd, 1, {PickLine(kCm1, 1, 1)});
  const ISuperObject good = TInvGroupRW(c).BuildRequest(false);
  auto with = [&](const std::function<void(ISuperObject&)>& f) {
    ISuperObject r = good.Clone();
    f(r);
    return r;
  };
  auto line = [](ISuperObject& r, int i) { return r.A("SRE").At(i); };
  auto expense = [](ISuperObject& r, const std::string& cust, double money) {
    ISuperObject f = ISuperObject::Parse(R"({"fn_TypeID":503,"fn_IsSR":2,"FnE":[{"fne_Somm":"运费","fne_FnAccID":")" +
                                         kAcc + R"("}]})");
    f.SetS("fn_CustID", cust);
    f.A("FnE").At(0).SetD("fne_Money", money);
    r.A("SRFS").Add(f);
  };
  std::string mess;
  ISuperObject tracked = with([&](ISuperObject& r) { line(r, 1).SetS("sre_CmID", kTracked); });
  // each line refused for its first fault in line order: a tracked part
  // before a part with a malformed commodity id is what is named
  ISuperObject trackedFirst = with([&](ISuperObject& r) {
    line(r, 1).SetS("sre_CmID", kTracked);
    ISuperObject bad = line(r, 1).Clone();
    bad.SetS("sre_ID", Id('8', 1));
    bad.SetS("sre_CmID", "not-an-id");
    r.A("SRE").Add(bad);
  });
  ISuperObject clash = with([&](ISuperObject& r) { line(r, 1).SetS("sre_CmID", kProd); });
  ISuperObject overPlan = with([&](ISuperObject& r) { r.O("SR").SetS("sr_ID", Id('9', 1)); });
  ISuperObject overBudget = with([&](ISuperObject& r) { r.O("SR").SetS("sr_ID", Id('9', 2)); });
  ISuperObject noPayee = with([&](ISuperObject& r) { expense(r, "", 30); });
  ISuperObject closed = with([&](ISuperObject& r) { r.O("SR").SetS("sr_Date", ClosedDay()); });
  struct Case {
    const char* name;
    const char* fun;
    ISuperObject req;
    std::string mess;  // "" : any refusal
  };
  std::vector<Case> cases = {
      {"tracked commodity", "ExSave", tracked, std::string("主板：") + cMsgGroupTracked},
      {"tracked part before a malformed one", "ExSave", trackedFirst, std::string("主板：") + cMsgGroupTracked},
      {"product among its parts", "ExSave", clash, "组合书柜不能包含在零件表中"},
      {"over a stored plan document", "ExSave", overPlan, cMsgGroupBadType},
      {"over a stored project budget document", "ExSave", overBudget, cMsgGroupBadType},
      {"expense without payee", "ExSave", noPayee, ""},
      {"closed period", "ExSave", closed, ""},
      {"un-audit where every save posts", "ExUnAudit", ISuperObject::Parse(R"({"sr_ID":")" + posted + R"("})"),
       cMsgNoUnAudit},
  };
  const std::string before = DumpTables();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ISuperObject ans = Group(k.fun, k.req);
    EXPECT_FALSE(Ok(ans));
    if (!k.mess.empty()) EXPECT_EQ(ans.S("ResultMess"), k.mess);
    else EXPECT_FALSE(ans.S("ResultMess").empty());
    EXPECT_NE(ans.S("ResultMess"), "保存失败，请稍后重试！");
    EXPECT_EQ(DumpTables(), before);
  }
  EXPECT_NE(Group("ExSave", noPayee).S("ResultMess").find("第1行"), std::string::npos);

  // a posted assembly in a month closed since: neither audit nor un-audit
  AuditByHand(true);
  SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + ClosedDay() + "' WHERE sr_ID = x'" + posted + "'");
  const std::string closedBefore = DumpTables();
  for (const char* fun : {"ExUnAudit", "ExAudit"}) {
    ISuperObject ans = Group(fun, ISuperObject::Parse(R"({"sr_ID":")" + posted + R"("})"));
    EXPECT_FALSE(Ok(ans)) << fun;
    EXPECT_FALSE(ans.S("ResultMess").empty()) << fun;
    EXPECT_EQ(DumpTables(), closedBefore) << fun;
  }
}

TEST_F(InvGroupDB, AnAssemblySaveFailingAtAnyWriteLeavesTheFileAsItWas) {
  Purchase(Id('1', 1), -3, kCm1, 10, 50);
  TInvGroupC c(151);
  Fill(c, kProd, 2, {PickLine(kCm1, 4, 1)}, {PickLine(kCm2, 1, 1)});
  const ISuperObject req = TInvGroupRW(c).BuildRequest(false);
  const std::string before = DumpTables();
  // every write in turn fails, until the save makes no write that can
  int k = 1;
  for (;; ++k) {
    TSQLiteDB::SetWriteFault(k);
    ISuperObject ans = Group("ExSave", req.Clone());
    TSQLiteDB::SetWriteFault(0);
    if (Ok(ans)) break;
    EXPECT_FALSE(ans.S("ResultMess").empty()) << "write " << k;
    ASSERT_EQ(DumpTables(), before) << "write " << k;
  }
  EXPECT_GT(k, 10);
  Check("after the faults");
}

TEST_F(InvGroupDB, TemplatesAreStoredListedLoadedAndDeletedPerProduct) {
  TInvGroupC c(151);
  Fill(c, kProd, 2, {PickLine(kCm1, 3, 1), PickLine(kCm2, 1, 1)}, {PickLine(kCmVar, 1, 1)});
  c.DataB() = ISuperObject::Array();
  Exp(c, kSupp, "李四", "运费", 50);
  c.AddNullFnERow(true);
  ASSERT_TRUE(c.SaveTemp());
  EXPECT_TRUE(Tipped(cMsgTempSaved));
  ASSERT_TRUE(c.SaveTemp());
  ASSERT_TRUE(c.ReadTemlList(kProd));
  ASSERT_EQ(c.TempData().Length(), 2u);
  const std::string t1 = TJons::S(c.TempData().At(0), "tp_ID"), t2 = TJons::S(c.TempData().At(1), "tp_ID");
  EXPECT_NE(t1, t2);
  const std::string node = TJons::S(c.TempData().At(0), "tp_Node");
  EXPECT_EQ(node.rfind("3个螺丝", 0), 0u) << node;
  EXPECT_NE(node.find("等2种零件;"), std::string::npos) << node;
  EXPECT_NE(node.find("等1种边角料;"), std::string::npos) << node;
  EXPECT_EQ(TJons::S(c.TempData().At(0), "tp_ADTypeNM"), "加工");
  EXPECT_EQ(TJons::S(c.TempData().At(0), "tp_Name"), "组装组合书柜2台");

  // loading: a disassembly page becomes an assembly; the stored expense rows
  // and one empty row
  TInvGroupC d(251);
  ASSERT_TRUE(d.ReadTemlList(kProd));
  ASSERT_TRUE(d.GetTemp(t1));
  EXPECT_TRUE(d.AssOrDss());
  EXPECT_EQ(TJons::S(d.MSrE(), "sre_CmID"), kProd);
  EXPECT_DOUBLE_EQ(TJons::DV(d.MSrE(), "sre_Num"), 2);
  EXPECT_EQ(d.SrET()->CountAll(), 2);
  EXPECT_EQ(d.SrEC()->CountAll(), 1);
  ASSERT_EQ(d.DataB().Length(), 3u);
  EXPECT_DOUBLE_EQ(TJons::DV(d.DataB().At(0), "fne_Money"), 50);
  EXPECT_EQ(TJons::S(d.DataB().At(2), "fn_CustID"), "");

  // a part whose commodity is gone is named in a tip, not loaded silently
  SQLiteDB->ExecSql("DELETE FROM b_cmmdt WHERE c_ID = x'" + kCm2 + "'");
  tips.clear();
  ASSERT_TRUE(d.GetTemp(t1));
  EXPECT_EQ(d.SrET()->CountAll(), 1);
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("螺母"), std::string::npos) << tips.back();

  // another company's template is not touched by this one's delete
  SQLiteDB->ExecSql("UPDATE s_adtemplate SET UserCode = UserCode + 1 WHERE tp_ID = x'" + t2 + "'");
  ASSERT_TRUE(d.DeleteTemp(t2, kProd));
  EXPECT_EQ(Val("SELECT State AS V FROM s_adtemplate WHERE tp_ID = x'" + t2 + "'"), 1);
  ASSERT_EQ(d.TempData().Length(), 1u);
  ASSERT_TRUE(d.DeleteTemp(t1, kProd));
  EXPECT_EQ(d.TempData().Length(), 0u);
}

TEST_F(InvGroupDB, ExpenseRecordsKeepTheirPayeesAcrossResavesAndPostWithTheDocument) {
  AuditByHand(true);
  Purchase(Id('1', 1), -3, kCm1, 10, 50);
  TInvGroupC c(151);
  Fill(c, kProd, 1, {PickLine(kCm1, 2, 1)});
  c.DataB() = ISuperObject::Array();
  Exp(c, kSupp, "李四", "运费", 100);
  Exp(c, kStaff, "王五", "人工", 50, kAcc2, "银行");
  Exp(c, kSupp, "李四", "装卸", 20);
  const std::string doc = Save(c);
  auto headers = [&] {
    return SQLiteDB->ExecQry("SELECT HEX(fn_ID) AS ID, HEX(fn_CustID) AS Cust, State, fn_Auditing FROM f_finance "
                             "WHERE fn_SRID = x'" + doc + "' AND fn_TypeID = 503 ORDER BY rowid");
  };
  auto moved = [&] {
    return Val("SELECT IFNULL(SUM(ABS(a.fac_Amount)), 0) AS V FROM f_acc AS a INNER JOIN f_finance AS f ON "
               "f.fn_ID = a.fac_FNID WHERE a.State = 1 AND f.fn_SRID = x'" + doc + "'");
  };
  // the live entries of the document, and how many of them are audited
  auto audited = [&] {
    return Val("SELECT IFNULL(SUM(e.fne_Auditing = 1), 0) - COUNT(*) AS V FROM f_financee AS e INNER JOIN f_finance "
               "AS f ON f.fn_ID = e.fne_FNID WHERE e.State = 1 AND f.State = 1 AND f.fn_SRID = x'" + doc + "'");
  };
  auto readBack = [&] {
    std::vector<std::string> out;
    for (const ISuperObject& r : c.DataB())
      out.push_back(TJons::S(r, "fn_CustNM") + TJons::S(r, "fne_Somm") + TFun::FloatToStrB(TJons::DV(r, "fne_Money"), 2));
    return out;
  };
  ISuperObject h = headers();
  ASSERT_EQ(h.Length(), 2u);
  EXPECT_EQ(h.At(0).S("Cust"), kSupp);
  EXPECT_EQ(h.At(1).S("Cust"), kStaff);
  const std::string fnA = h.At(0).S("ID"), fnB = h.At(1).S("ID");
  // read back record by record, with the payees' names
  EXPECT_EQ(readBack(), (std::vector<std::string>{"李四运费100", "李四装卸20", "王五人工50"}));
  // every entry has its account movement; none is audited before the audit
  EXPECT_DOUBLE_EQ(moved(), 170);

  // audit posts every record; un-audit and the list's audit are symmetric
  const ISuperObject idReq = ISuperObject::Parse(R"({"sr_ID":")" + doc + R"("})");
  ASSERT_TRUE(Ok(Group("ExAudit", idReq)));
  Check("audit");
  EXPECT_DOUBLE_EQ(audited(), 0);
  for (const ISuperObject& r : headers()) EXPECT_EQ(r.I("fn_Auditing"), 1);
  ASSERT_TRUE(Ok(Group("ExUnAudit", idReq)));
  Check("un-audit");
  EXPECT_DOUBLE_EQ(audited(), -3);
  for (const ISuperObject& r : headers()) EXPECT_EQ(r.I("fn_Auditing"), 0);
  ASSERT_TRUE(Ok(Run("ExAudit", idReq)));
  Check("audit from the list");
  EXPECT_DOUBLE_EQ(audited(), 0);
  ASSERT_TRUE(Ok(Run("ExUnAudit", idReq)));
  EXPECT_DOUBLE_EQ(audited(), -3);

  // re-saved without the staff member's row and with the supplier's amount
  // changed: the supplier keeps its record, the staff member's is void
  ASSERT_TRUE(c.SetAID(doc));
  ASSERT_EQ(TJons::S(c.DataB().At(2), "fn_CustID"), kStaff);
  c.DataB().RemoveAt(2);
  c.DataB().At(0).SetD("fne_Money", 120);
  Save(c);
  h = headers();
  ASSERT_EQ(h.Length(), 2u);
  EXPECT_EQ(h.At(0).S("ID"), fnA);
  EXPECT_EQ(h.At(0).I("State"), 1);
  EXPECT_EQ(h.At(1).S("ID"), fnB);
  EXPECT_EQ(h.At(1).I("State"), 0);
  EXPECT_EQ(Val("SELECT COUNT(*) AS V FROM f_financee WHERE State = 1 AND fne_FNID = x'" + fnB + "'"), 0);
  EXPECT_EQ(readBack(), (std::vector<std::string>{"李四运费120", "李四装卸20"}));
  ASSERT_TRUE(Ok(Group("ExAudit", idReq)));
  Check("audit after the re-save");
  EXPECT_DOUBLE_EQ(moved(), 140);
  EXPECT_DOUBLE_EQ(audited(), 0);

  // opened in a page left on disassembly, it is saved in its own kind
  ASSERT_TRUE(Ok(Group("ExUnAudit", idReq)));
  TInvGroupC d(251);
  ASSERT_TRUE(d.SetAID(doc));
  EXPECT_FALSE(d.KindEditable());
  Save(d);
  EXPECT_EQ(Val("SELECT sr_TypeID AS V FROM m_stockrecord WHERE sr_ID = x'" + doc + "'"), 151);
  EXPECT_EQ(Val("SELECT COUNT(*) AS V FROM m_stockrecorde WHERE State = 1 AND sre_SRID = x'" + doc +
                "' AND sre_TypeID NOT IN (152, 253)"),
            0);
}

// The expense rows read back in a stable order: the payees' records in the
// order they were first written (the grid order of each payee's first row),
// each record's rows in the order they were written, also after a re-save
// that adds a row to the first payee.
TEST_F(InvGroupDB, ExpenseRowsReadBackInTheOrderTheyWereWritten) {
  AuditByHand(true);
  struct TRow {
    std::string cust, name, somm;
  };
  const TRow a1{kSupp, "李四", "运费"}, a2{kSupp, "李四", "装卸"}, a3{kSupp, "李四", "保险"};
  const TRow b1{kStaff, "王五", "人工"};
  const struct {
    std::vector<TRow> typed, added;
    std::vector<std::string> read, reread;
  } cases[] = {
      {{a1, b1, a2}, {a3}, {"李四运费", "李四装卸", "王五人工"}, {"李四运费", "李四装卸", "李四保险", "王五人工"}},
      {{b1, a1}, {a2}, {"王五人工", "李四运费"}, {"王五人工", "李四运费", "李四装卸"}},
  };
  for (const auto& k : cases) {
    TInvGroupC c(151);
    Fill(c, kProd, 1, {PickLine(kCm1, 2, 1)});
    c.DataB() = ISuperObject::Array();
    for (const TRow& r : k.typed) Exp(c, r.cust, r.name, r.somm, 10);
    const std::string doc = Save(c);
    auto read = [&] {
      std::vector<std::string> out;
      for (const ISuperObject& r : c.DataB())
        if (!TJons::S(r, "fn_CustID").empty()) out.push_back(TJons::S(r, "fn_CustNM") + TJons::S(r, "fne_Somm"));
      return out;
    };
    EXPECT_EQ(read(), k.read) << doc;
    for (const TRow& r : k.added) Exp(c, r.cust, r.name, r.somm, 10);
    Save(c);
    EXPECT_EQ(read(), k.reread) << doc;
    // the route's answer itself, as the page and the print read it
    std::vector<std::string> fromRoute;
    for (const ISuperObject& r : DataPostEx.Exe("InvGroupDBRead", "ExReadRow", ISuperObject::Parse(R"({"ID":")" + doc +
                                                                                                   R"("})"))
                                     .A("SRFS"))
      fromRoute.push_back(r.S("fn_CustNM") + r.S("fne_Somm"));
    EXPECT_EQ(fromRoute, k.reread) << doc;
  }
}

// The assembly list's reader: assemblies and disassemblies of the asked
// types, each named by its kind, within the query's conditions, also when
// the query comes wrapped in "Data"; other documents stay out.
TEST_F(InvGroupDB, TheListReaderAnswersTheGroupsDocumentsByKindAndCondition) {
  // a clerk who sees every document of the book
  book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":3})"), nullptr);
  Purchase(Id('1', 1), -3, kCm1, 10, 50);
  Purchase(Id('1', 2), -3, kProd, 5, 500);
  TInvGroupC as(151), dis(251);
  Fill(as, kProd, 1, {PickLine(kCm1, 2, 1)});
  const std::string asm1 = Save(as);
  Fill(dis, kProd, 1, {PickLine(kCm1, 3, 1)});
  const std::string dis1 = Save(dis);
  auto read = [](const std::string& zQry, bool zWrapped) {
    ISuperObject q = ISuperObject::Parse(zQry);
    if (zWrapped) {
      ISuperObject w = ISuperObject::Object();
      w.SetO("Data", q);
      q = w;
    }
    std::map<std::string, std::string> out;
    for (const ISuperObject& r : DataPostEx.Exe("InvGroupDBRead", "ExReadList", q)) out[r.S("sr_ID")] = r.S("sr_TypeNM");
    return out;
  };
  const std::string today = Day(0);
  const std::string dates = R"("DateF":"sr_Date","SDate":")" + today + R"(","EDate":")" + today + R"(")";
  const struct {
    const char* name;
    std::string qry;
    std::map<std::string, std::string> want;
  } cases[] = {
      {"both kinds", R"({"ReList":"151,251",)" + dates + "}", {{asm1, "加工成品"}, {dis1, "拆解成品"}}},
      {"assemblies only", R"({"ReList":"151",)" + dates + "}", {{asm1, "加工成品"}}},
      {"the handler", R"({"ReList":"151,251","GuyID":")" + kUser + R"("})", {{asm1, "加工成品"}, {dis1, "拆解成品"}}},
      {"another handler", R"({"ReList":"151,251","GuyID":")" + kStaff + R"("})", {}},
      {"the product depot", R"({"ReList":"151,251","DepotF":"sr_DepotID","DepotID":")" + kDepotB + R"("})", {}},
      {"before today", R"({"ReList":"151,251","DateF":"sr_Date","SDate":")" + Day(-2) + R"(","EDate":")" + Day(-1) +
                            R"("})",
       {}},
  };
  for (const auto& k : cases)
    for (const bool wrapped : {false, true}) EXPECT_EQ(read(k.qry, wrapped), k.want) << k.name << " " << wrapped;
}

// The plan reader as the plan routes answer it, for a book whose plan routes
// are not registered in this test: the plan row with its own stock document,
// and the open plans of a product.
class TPlanReadStub : public TBaseDBRoute {
 public:
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject&) {
    ISuperObject plan = SQLiteDB->GetRowBy(diPlan, "pl_ID = ?", {TSqlArg::Id(GetDataS(pData, "ID"))},
                                           TSqlMerge::FA(diPlan, ""));
    ISuperObject out = ISuperObject::Object();
    if (plan.IsNil()) return out;
    out.SetO("Plan", plan);
    out.SetO("SR", GetReadDBSr()->ReadSR(TJons::S(plan, "pl_InvID")));
    out.SetO("SRE", GetReadDBSr()->ReadSrE(TJons::S(plan, "pl_InvID")));
    return out;
  }
  ISuperObject ExReadSurRow(const ISuperObject& pData, const ISuperObject&) {
    return SQLiteDB->Query("SELECT " + TSqlMerge::FA(diPlanSur, "P") + " FROM " + TSqlMerge::T(diPlanSur) +
                               " AS P WHERE P.pl_CmdID = ? AND P.State = 1 AND P.pl_IsEnd = 0 ORDER BY P.pl_Date",
                           {TSqlArg::Id(GetDataS(pData, "CmID"))});
  }
};

TEST_F(InvGroupDB, APlanLoadsAsANewDocumentNamingItAndItsOwnDocumentStaysAsItWas) {
  const TKeptRegistry kept;  // the stub goes with the test, also when it fails
  const bool stub = !RouteRegistry().HasClass("TPlanDBRead");
  if (stub)
    RouteRegistry()
        .Class<TPlanReadStub>("TPlanDBRead")
        .Op("ExReadRow", &TPlanReadStub::ExReadRow)
        .Op("ExReadSurRow", &TPlanReadStub::ExReadSurRow);
  Purchase(Id('1', 1), -3, kCm1, 10, 50);
  const std::string plan = Id('8', 1), planDoc = Id('9', 2), project = Id('5', 1);
  Put(diPlan, R"({"pl_ID":")" + plan + R"(","pl_ProjectID":")" + project + R"(","pl_InvID":")" + planDoc +
                  R"(","pl_Name":"书柜计划","pl_Date":")" + Day(-1) + R"(","pl_TypeID":860,"pl_ADType":1,"pl_DepotID":")" +
                  kDepotA + R"(","pl_CmdID":")" + kProd + R"(","pl_CmNum":3,"pl_CmUnit":"台","pl_GuyID":")" + kUser +
                  R"(","State":1})");
  Put(diSR, R"({"sr_ID":")" + planDoc + R"(","sr_TypeID":860,"sr_Code":"JH1","sr_Date":")" + Day(-1) +
                R"(","sr_DepotID":")" + kDepotA + R"(","State":1})");
  Put(diSRE, R"({"sre_ID":")" + Id('9', 3) + R"(","sre_SRID":")" + planDoc + R"(","sre_TypeID":862,"sre_CmID":")" +
                 kCm1 + R"(","sre_Num":6,"sre_BNum":6,"sre_DepotID":")" + kDepotA + R"(","State":1})");
  auto planDocRows = [&] {
    return SQLiteDB->ExecQry("SELECT * FROM m_stockrecord WHERE sr_ID = x'" + planDoc + "'").AsJSon() +
           SQLiteDB->ExecQry("SELECT * FROM m_stockrecorde WHERE sre_SRID = x'" + planDoc + "'").AsJSon();
  };
  const std::string planBefore = planDocRows();

  // offered while open, loaded as a new assembly naming the plan and its project
  TInvGroupC c(251);
  Fill(c, kProd, 1, {});
  ASSERT_TRUE(c.ReadTPList(kProd));
  ASSERT_EQ(c.PlanData().Length(), 1u);
  EXPECT_EQ(TJons::S(c.PlanData().At(0), "pl_CmDoneNum"), "0%");
  ASSERT_TRUE(c.GetPlan(plan));
  EXPECT_TRUE(c.AssOrDss());
  EXPECT_TRUE(c.IsNewSt());
  EXPECT_EQ(c.SrObj()->PlanID(), plan);
  EXPECT_EQ(c.SrObj()->ProID(), project);
  ASSERT_EQ(c.SrET()->CountAll(), 1);
  EXPECT_EQ(TJons::S(c.SrET()->Items(0), "sre_ID"), "");
  EXPECT_DOUBLE_EQ(TJons::DV(c.MSrE(), "sre_Num"), 3);

  // saved (and posted): a document of its own; the plan is done and no longer offered
  const std::string doc = Save(c);
  EXPECT_NE(doc, planDoc);
  EXPECT_EQ(planDocRows(), planBefore);
  EXPECT_EQ(Val("SELECT COUNT(*) AS V FROM m_stockrecord WHERE sr_ID = x'" + doc + "' AND sr_PlanID = x'" + plan +
                "' AND sr_ProjectID = x'" + project + "' AND sr_TypeID = 151"),
            1);
  EXPECT_EQ(Val("SELECT pl_IsEnd AS V FROM d_plan WHERE pl_ID = x'" + plan + "'"), 1);
  ASSERT_TRUE(c.ReadTPList(kProd));
  EXPECT_EQ(c.PlanData().Length(), 0u);

  // the plan's own document is never written over by an assembly request
  TInvGroupC over(151);
  Fill(over, kProd, 1, {PickLine(kCm1, 1, 1)});
  ISuperObject req = TInvGroupRW(over).BuildRequest(false);
  req.O("SR").SetS("sr_ID", planDoc);
  EXPECT_EQ(Group("ExSave", req).S("ResultMess"), cMsgGroupBadType);
  EXPECT_EQ(planDocRows(), planBefore);

  // un-audited, it no longer counts: the plan is open again
  AuditByHand(true);
  ASSERT_TRUE(Ok(Group("ExUnAudit", ISuperObject::Parse(R"({"sr_ID":")" + doc + R"("})"))));
  EXPECT_EQ(Val("SELECT pl_IsEnd AS V FROM d_plan WHERE pl_ID = x'" + plan + "'"), 0);
}

}  // namespace
