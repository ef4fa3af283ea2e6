#pragma once
// Stock documents written straight into a copy of the shipped database and
// posted with TInvAuditing: headers, lines, the fund part the save writes,
// audit and un-audit inside a transaction, and a snapshot of every figure the
// posting keeps (balance rows, valid links, issue costs, derived costs, order
// completion, open items, partner balances) for comparing states.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "StockFixture.h"
#include "StoredLine.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayDBCust.h"
#include "funds/uSaveDB_Fn.h"
#include "stock/uInvAuditing.h"
#include "stock/uStockRoutes.h"
#include "support/FundsOracle.h"
#include "support/TestDB.h"

namespace auditfx {

using namespace stockfx;

inline const std::string kSvc = Id('C', 9);     // a service
inline const std::string kCmFifo = Id('C', 8);  // costed first-in first-out
inline const std::string kCash = Id('F', 1);

class TAuditWorld {
 public:
  // The rows every audit test needs (the database must be open).
  void Prepare() {
    RegisterStockRoutes();
    RegisterFundsRoutes();
    AddMasterRows();
    Put(diCmmdt, R"({"c_ID":")" + kSvc + R"(","c_Name":"安装费","c_Nature":"服务","c_UnitBase":"次","c_IsMain":1})");
    Put(diCmmdt, R"({"c_ID":")" + kCmFifo + R"(","c_Name":"垫片","c_UnitBase":"片","c_IsMain":1,"c_CostAccID":2})");
    Put(diFnAcc, R"({"fa_ID":")" + kCash + R"(","fa_Name":"现金"})");
  }

  // A header; extra is appended inside the JSON object (",\"sr_PurID\":...").
  void Doc(const std::string& id, int type, const std::string& cust = "", int state = 1, const std::string& extra = "",
           double sum = 0) {
    Put(diSR, R"({"sr_ID":")" + id + R"(","sr_TypeID":)" + std::to_string(type) + R"(,"sr_Code":"D)" +
                  id.substr(28) + R"(","sr_Date":"2026-01-05","sr_CustID":")" + cust + R"(","sr_DepotID":")" +
                  kDepotA + R"(","sr_SumMoney":)" + TFun::FloatToStrB(sum, 6) + R"(,"State":)" +
                  std::to_string(state) + extra + "}");
  }

  struct TLine {
    std::string id, doc;
    int type = 0;
    std::string cm;
    double num = 0, amount = 0;
    int64_t time = 0;
    std::string depot = kDepotA;
    std::string purE = "";
    std::string sreID = "";  // paired line (transfer, return source)
    int state = 1;
    int costAcc = -1;        // -1: the commodity's method (2 for kCmFifo, else 0)
  };
  void Line(const TLine& l) {
    const int costAcc = l.costAcc >= 0 ? l.costAcc : (l.cm == kCmFifo ? 2 : 0);
    PutStoredLine({.ID = l.id, .Doc = l.doc, .Type = l.type, .Cm = l.cm, .Depot = l.depot, .Num = l.num,
                   .Amount = l.amount, .Time = l.time, .CostAcc = costAcc, .SREID = l.sreID, .PurEID = l.purE,
                   .State = l.state});
  }

  // The fund part the save writes for a document (after its header): its
  // open item of sr_SumMoney for its partner (held until the audit) and, when
  // paid > 0, one "paid now" entry on the cash account; then the partner's
  // balances.
  void Funds(const std::string& doc, double paid) {
    TTransaction tx;  // the save's one transaction
    TPayDBCust fc;
    TSaveDBFn fn;
    ISuperObject sr = SQLiteDB->GetRow(diSR, "sr_ID = " + TSqlMerge::X(doc), "sr_TypeID,sr_CustID,sr_SumMoney");
    const int type = static_cast<int>(TJons::IV(sr, "sr_TypeID"));
    const std::string cust = TJons::S(sr, "sr_CustID");
    const bool sell = type > 199;
    fc.ToFc(type, 1, 0, cust, doc, "2026-01-05", TJons::DV(sr, "sr_SumMoney"));
    if (paid > 0) {
      ISuperObject h = ISuperObject::Object();
      h.SetI("fn_TypeID", sell ? 601 : 501);
      h.SetI("fn_IsSR", 2);
      h.SetS("fn_SRID", doc);
      h.SetS("fn_CustID", cust);
      h.SetS("fn_Date", "2026-01-05");
      h.SetI("fn_Auditing", 0);
      h.SetI("State", 1);
      const std::string fnID = fn.SaveFn(h);
      ISuperObject e = ISuperObject::Object();
      e.SetS("fne_SRID", doc);
      e.SetI("fne_SbjCode", sell ? 2301 : 1301);
      e.SetD("fne_Money", paid);
      e.SetS("fne_FnAccID", kCash);
      e.SetS("fne_Date", "2026-01-05");
      e.SetI("fne_Auditing", 0);
      e.SetI("State", 1);
      ISuperObject es = ISuperObject::Array();
      es.Add(e);
      fn.SaveFnE(es, fnID, sell ? 601 : 501);
      fc.FneToFc(fnID);
    }
    if (type != 101 && type != 201) fc.UpdateRP(cust);
    tx.Commit();
  }

  // Audit or un-audit inside a transaction of the test, as the save does.
  static void Post(const std::string& doc, bool audit) {
    SQLiteDB->Start();
    try {
      TInvAuditing a;
      a.AccntInv(doc, audit);
    } catch (...) {
      SQLiteDB->Rollback();
      throw;
    }
    SQLiteDB->Commit();
  }

  // The void of the state change: header, lines and fund rows take State 2.
  static void SetState(const std::string& doc, int state) {
    const std::string x = TSqlMerge::X(doc);
    SQLiteDB->ExecSql("UPDATE m_stockrecord SET State = " + std::to_string(state) + " WHERE sr_ID = " + x);
    SQLiteDB->ExecSql("UPDATE m_stockrecorde SET State = " + std::to_string(state) + " WHERE sre_SRID = " + x +
                      " AND State NOT IN (0, 5)");
  }

  static ISuperObject Balance(const std::string& cm, const std::string& depot = kDepotA) {
    return SQLiteDB->GetRow(diInv, "i_CmID = " + TSqlMerge::X(cm) + " AND i_DepotID = " + TSqlMerge::X(depot));
  }
  static int64_t LineEnd(const std::string& line) {
    return SQLiteDB->GetValueI("SELECT sre_IsEnd FROM m_stockrecorde WHERE sre_ID = " + TSqlMerge::X(line), "sre_IsEnd");
  }
  static int64_t DocEnd(const std::string& doc) {
    return SQLiteDB->GetValueI("SELECT sr_IsEnd FROM m_stockrecord WHERE sr_ID = " + TSqlMerge::X(doc), "sr_IsEnd");
  }
  // The cost of an issue: the sum of its valid links.
  static double IssueCost(const std::string& line) {
    return SQLiteDB->GetValueD("SELECT IFNULL(SUM(ive_Amount), 0) AS A FROM i_invacce WHERE State = 1 AND ive_OutID = " +
                                   TSqlMerge::X(line),
                               "A");
  }

  // Every figure of the posting, one per line of text; balance rows and
  // links whose figures are all zero read as absent.
  static std::string Snapshot() {
    std::ostringstream out;
    auto num = [](double v) { return TFun::FloatToStrB(TFun::RoundFloatEx(v, 6), 6); };
    for (const ISuperObject& r : SQLiteDB->ExecQry(
             "SELECT HEX(i_CmID) AS C, HEX(i_DepotID) AS D, i_Num, i_Amount, i_Price, i_Missing, i_OderNum, i_SellNum "
             "FROM i_inv ORDER BY 1, 2")) {
      const std::string v = num(r.D("i_Num")) + " " + num(r.D("i_Amount")) + " " + num(r.D("i_Price")) + " " +
                            num(r.D("i_Missing")) + " " + num(r.D("i_OderNum")) + " " + num(r.D("i_SellNum"));
      if (v != "0 0 0 0 0 0") out << "inv " << r.S("C") << "/" << r.S("D") << ": " << v << "\n";
    }
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(ive_InID) AS I, HEX(ive_OutID) AS O, ive_Num AS N,"
                                                   " ive_Amount AS A FROM i_invacce WHERE State = 1 ORDER BY 1, 2"))
      out << "i_invacce " << r.S("I") << ">" << r.S("O") << ": " << num(r.D("N")) << " " << num(r.D("A")) << "\n";
    // A line whose cost follows another line (a product assembled, a part
    // taken apart, a transfer at cost received, a return at its source's
    // cost) has no cost of its own while it is not posted: the next audit
    // sets it anew.
    for (const ISuperObject& r : SQLiteDB->ExecQry(
             "SELECT HEX(sre_ID) AS I, sre_IsEnd, sre_CostAmount, sre_TypeID IN (152, 153, 199, 222, 223) AND NOT "
             "(sre_Auditing = 1 AND State = 1) AS Derived FROM m_stockrecorde ORDER BY 1"))
      out << "line " << r.S("I") << ": end " << r.I("sre_IsEnd") << " cost "
          << (r.I("Derived") ? std::string("-") : num(r.D("sre_CostAmount"))) << "\n";
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(sr_ID) AS I, sr_IsEnd FROM m_stockrecord ORDER BY 1"))
      out << "doc " << r.S("I") << ": end " << r.I("sr_IsEnd") << "\n";
    for (const ISuperObject& r :
         SQLiteDB->ExecQry("SELECT HEX(fc_ID) AS I, fc_RsdAmount, State FROM f_customer ORDER BY 1"))
      out << "item " << r.S("I") << ": " << num(r.D("fc_RsdAmount")) << " state " << r.I("State") << "\n";
    for (const ISuperObject& r : SQLiteDB->ExecQry(
             "SELECT HEX(fce_ID) AS I, HEX(fce_FCID) AS F, State FROM f_customee ORDER BY 1, 2"))
      out << "application " << r.S("I") << "/" << r.S("F") << ": state " << r.I("State") << "\n";
    for (const ISuperObject& r :
         SQLiteDB->ExecQry("SELECT HEX(cn_ID) AS I, cn_FcAR, cn_FcAP FROM c_customer ORDER BY 1"))
      out << "partner " << r.S("I") << ": " << num(r.D("cn_FcAR")) << " " << num(r.D("cn_FcAP")) << "\n";
    return out.str();
  }

  static std::string FundsDiff() {
    TFundsOracle o(*SQLiteDB);
    return TFundsOracle::Diff(o.Expected(), o.Stored());
  }
};

}  // namespace auditfx
