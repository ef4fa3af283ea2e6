/*
 * Builds stock-document requests, sends them through the gateway and reads back what was stored. A
 * test describes its lines as TLine and its payment entries as TEntry; Doc turns them into one
 * request of header, lines, fund record and fund entries. Run posts that request under
 * "InvDBSave", Ok judges the answer, and Count, Lines and LogTypes query the database directly, so
 * a test checks stored rows and not just the reply. The master rows that the default ids point to
 * are written in SetUp, so a derived fixture has to call it before using them.
 */
#pragma once
// A signed-on book over a copy of the shipped database for the save road of
// stock documents: the stock fixture's master rows, the stock routes, a logon
// context whose book is open from the first day of last month (earlier dates
// lie in a closed period), and builders of document requests that go through
// the request gateway as the editor sends them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StockFixture.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "shell/uUserMain.h"
#include "stock/uStockRoutes.h"
#include "support/OpenBook.h"
#include "support/TestDB.h"

namespace savefx {

using namespace stockfx;

inline const std::string kAcc = Id('F', 1);  // a money account

using openbook::OpenFrom;
using openbook::PeriodOf;
inline std::string Day(int offset) { return TFun::DateToStrA(Today() + offset); }
// A day in the closed period before the open one.
inline std::string ClosedDay() { return TFun::DateToStrA(OpenFrom() - 10); }

// Initialised both by position (PlanReq passes ID, Cm, Num, Amount) and by designator
// (ProjectReq), so reordering the fields changes or breaks those callers.
struct TLine {
  std::string ID;
  std::string Cm = kCm1;
  double Num = 1;
  // The total of the line, not a unit price; Line derives the price from it.
  double Amount = 0;
  std::string Depot = kDepotA;
  int State = 1;
  std::string DepotTo = kDepotB;
  std::string PurEID;
  std::string SN;  // a tracked line's serial number (Track 2) or batch (Track 1)
  int Track = 2;
};

struct TEntry {
  int Sbj = 0;
  double Money = 0;
  std::string Acc = kAcc;
  std::string ID;
};

inline ISuperObject Line(int type, const TLine& l) {
  ISuperObject e = ISuperObject::Object();
  e.SetS("sre_ID", l.ID);
  e.SetI("sre_TypeID", type);
  e.SetS("sre_CmID", l.Cm);
  e.SetS("sre_CmNM", "商品");
  e.SetS("sre_Unit", "个");
  e.SetD("sre_Num", l.Num);
  // Three pieces for 10 give a price of about 3.33; a quantity of zero or less gives 0 instead of
  // a division by zero.
  e.SetD("sre_Price", l.Num > 0 ? l.Amount / l.Num : 0);
  e.SetD("sre_Amount", l.Amount);
  // StockDiff sums sre_BNum, so it carries the same quantity as sre_Num.
  e.SetD("sre_BNum", l.Num);
  e.SetD("sre_BAmount", l.Amount);
  e.SetS("sre_DepotID", l.Depot);
  e.SetS("sre_Depot", "仓");
  e.SetS("sre_DepotToID", l.DepotTo);
  e.SetS("sre_PurEID", l.PurEID);
  e.SetI("State", l.State);
  // Without a serial number both fields stay out of the row, so the default Track of 2 has no
  // effect on ordinary lines.
  if (!l.SN.empty()) {
    e.SetS("sre_IMEI", l.SN);
    e.SetI("sre_IsIMEI", l.Track);
  }
  return e;
}

// A document request as the editor builds it.
inline ISuperObject Doc(int type, const std::string& id, const std::string& date, const std::string& cust,
                        const std::vector<TLine>& lines, const std::vector<TEntry>& entries = {},
                        const std::string& oldDate = "") {
  ISuperObject sr = ISuperObject::Object();
  sr.SetS("sr_ID", id);
  sr.SetI("sr_TypeID", type);
  // The code ends in the last four characters of the id: type 202 with an id ending in 0012 gives
  // D202-0012. An empty id gives just D202-, so new documents of one type share a code.
  sr.SetS("sr_Code", "D" + std::to_string(type) + "-" + id.substr(id.size() > 4 ? id.size() - 4 : 0));
  sr.SetS("sr_CustID", cust);
  sr.SetS("sr_CustNM", "往来");
  sr.SetS("sr_Date", date);
  sr.SetS("sr_DepotID", kDepotA);
  sr.SetS("sr_DepotToID", kDepotB);
  sr.SetS("sr_GuyID", kUser);
  sr.SetS(reqkey::OldDate, oldDate);
  sr.SetI("State", 1);
  double sum = 0;
  ISuperObject sre = ISuperObject::Array();
  for (const TLine& l : lines) {
    sre.Add(Line(type, l));
    // Lines in another state are still sent but don't count: amounts 10 (State 1) and 5 (State 0)
    // give a header sum of 10.
    if (l.State == 1) sum += l.Amount;
  }
  sr.SetD("sr_SumMoney", sum);
  ISuperObject req = ISuperObject::Object();
  req.SetO(reqkey::SR, sr);
  req.SetO(reqkey::SRE, sre);
  ISuperObject srf = ISuperObject::Object();
  ISuperObject srfe = ISuperObject::Array();
  // With no entries the fund record stays an empty object and its entries an empty array, yet both
  // keys are still sent.
  if (!entries.empty()) {
    // Types from 200 up get fund type 601, lower ones 501: 202 gives 601, 101 gives 501.
    const int fnType = type > 199 ? 601 : 501;
    srf.SetS("fn_ID", "");
    srf.SetI("fn_TypeID", fnType);
    srf.SetS("fn_Code", "F" + std::to_string(fnType));
    srf.SetI("fn_IsSR", 2);
    srf.SetS("fn_GuyID", kUser);
    srf.SetI("State", 1);
    for (const TEntry& t : entries) {
      ISuperObject e = ISuperObject::Object();
      e.SetS("fne_ID", t.ID);
      e.SetI("fne_SbjCode", t.Sbj);
      e.SetD("fne_Money", t.Money);
      e.SetS("fne_FnAccID", t.Acc);
      e.SetI("State", 1);
      srfe.Add(e);
    }
  }
  req.SetO(reqkey::SRF, srf);
  req.SetO(reqkey::SRFE, srfe);
  req.SetI(reqkey::IsAudit, 0);
  return req;
}

// The page parameter object an editor is opened with.
inline ISuperObject Param(int zOpen, const std::string& zID = "", const ISuperObject& zData = ISuperObject()) {
  ISuperObject p = ISuperObject::Object();
  p.SetI("OpenType", zOpen);
  p.SetS("CrrnID", zID);
  // A null zData leaves the key out altogether.
  if (zData) p.SetO("Data", zData);
  return p;
}

class SaveFixture : public ::testing::Test {
 protected:
  TTestDB db;
  TTestLogon logon;
  TUserMain book;

  void SetUp() override {
    RegisterStockRoutes();
    AddMasterRows();
    Put(diFnAcc, R"({"fa_ID":")" + kAcc + R"(","fa_Name":"现金","fa_Code":"01"})");
    openbook::SignOn(book);
  }
  // Runs before the member book is destroyed, so the global can't be left pointing at it.
  void TearDown() override { UserMainDB = nullptr; }

  void AuditByHand(bool on) { openbook::AuditByHand(book, on); }

  static ISuperObject Run(const char* fun, const ISuperObject& data) { return DataPostEx.Save("InvDBSave", fun, data); }
  static ISuperObject Run(const char* fun, const std::string& json) { return Run(fun, ISuperObject::Parse(json)); }
  // An object without a Result key counts as success; a reply that is no object, or a Result of
  // false, is a failure.
  static bool Ok(const ISuperObject& ans) {
    return ans.IsObject() && !(ans.Has(reqkey::Result) && !ans.B(reqkey::Result));
  }

  // The condition goes into the SQL as it stands, so ids in it must already be written as SQL
  // literals, as TSqlMerge::X does.
  static int64_t Count(TDcItem item, const std::string& where) {
    return SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(item) + " WHERE " + where, "N");
  }
  // The HEX aliases give binary ids as text beside the raw columns. Rows come by type and id, not
  // in the order the request listed them.
  static ISuperObject Lines(const std::string& srID) {
    return SQLiteDB->ExecQry("SELECT HEX(sre_ID) AS ID, HEX(sre_SREID) AS SREID, HEX(sre_DepotID) AS Depot, "
                             "HEX(sre_DepotToID) AS DepotTo, * FROM " + TSqlMerge::T(diSRE) +
                             " WHERE sre_SRID = " + TSqlMerge::X(srID) + " ORDER BY sre_TypeID, sre_ID");
  }
  // Sorting by rowid returns the edit types in the order the log rows were added.
  static std::vector<std::string> LogTypes(const std::string& srID) {
    std::vector<std::string> out;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT ul_EditType FROM " + TSqlMerge::T(diUserLog) +
                                                   " WHERE ul_SourceID = " + TSqlMerge::X(srID) + " ORDER BY rowid"))
      out.push_back(r.S("ul_EditType"));
    return out;
  }
};

}  // namespace savefx
