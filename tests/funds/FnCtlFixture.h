#pragma once
// A signed-on book over a copy of the shipped database for the controllers of
// the fund editors: the record-type catalogue, the cash and bank accounts in
// the account cache, a book open in this month, and
// stand-in routes that record every request a controller sends and answer
// what the test prepared (a route left unprepared answers nothing); audited
// stock documents with their open items, and the funds oracle.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FundsFixture.h"
#include "core/uBaseDB.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "funds/uFnAccount.h"
#include "funds/uPayDBCust.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/FundsOracle.h"
#include "support/TestDB.h"

namespace fnctlfx {

using namespace fundsfx;

struct TCall {
  std::string Route, Fun;
  ISuperObject Data;
};

inline std::vector<TCall>& Calls() {
  static std::vector<TCall> c;
  return c;
}
// "Route.Fun" -> the answer to give.
inline std::map<std::string, ISuperObject>& Answers() {
  static std::map<std::string, ISuperObject> a;
  return a;
}

// A stand-in route: every operation records its request and answers a copy
// of what was prepared for it.
class TFakeRoute : public TBaseDB {
 public:
  ISuperObject Run(const char* zFun, const ISuperObject& d) {
    Calls().push_back({FName, zFun, d.Clone()});
    auto it = Answers().find(FName + "." + zFun);
    return it == Answers().end() ? ISuperObject() : it->second.Clone();
  }
  std::string FName;
};

template <int K>
class TFake : public TFakeRoute {
 public:
  static inline std::string Path;
  TFake() { FName = Path; }
  ISuperObject ExSave(const ISuperObject& d, const ISuperObject&) { return Run("ExSave", d); }
  ISuperObject ExUnAudit(const ISuperObject& d, const ISuperObject&) { return Run("ExUnAudit", d); }
  ISuperObject ExReadRow(const ISuperObject& d, const ISuperObject&) { return Run("ExReadRow", d); }
  ISuperObject ExNowInvList(const ISuperObject& d, const ISuperObject&) { return Run("ExNowInvList", d); }
  ISuperObject ExReadNewRow(const ISuperObject& d, const ISuperObject&) { return Run("ExReadNewRow", d); }
};

inline std::vector<std::string>& FakeNames() {
  static std::vector<std::string> n;
  return n;
}

template <int K>
void Fake(const std::string& zPath) {
  TFake<K>::Path = zPath;
  FakeNames().push_back("T" + zPath);
  RouteRegistry()
      .Class<TFake<K>>("T" + zPath)
      .Op("ExSave", &TFake<K>::ExSave)
      .Op("ExUnAudit", &TFake<K>::ExUnAudit)
      .Op("ExReadRow", &TFake<K>::ExReadRow)
      .Op("ExNowInvList", &TFake<K>::ExNowInvList)
      .Op("ExReadNewRow", &TFake<K>::ExReadNewRow);
}

inline const std::string kWx = "A0000000000000000000000000000003";

// The settings read of the money accounts: cash first.
class TFakeAccRead : public TBaseDB {
 public:
  ISuperObject FnAcc(const ISuperObject&, const ISuperObject&) {
    return ISuperObject::Parse(R"([{"fa_ID":")" + kCash + R"(","fa_Code":"01","fa_Name":"现金"},
                                   {"fa_ID":")" + kBank + R"(","fa_Code":"02","fa_Name":"银行"},
                                   {"fa_ID":")" + kWx + R"(","fa_Code":"03","fa_Name":"微信"}])");
  }
};

// The first day of the open period (this month).
inline TDateTime OpenFrom() {
  int y, m, d;
  DecodeDate(Today(), y, m, d);
  return EncodeDate(y, m, 1);
}
inline int64_t PeriodOf(TDateTime d) {
  int y, m, dd;
  DecodeDate(d, y, m, dd);
  return y * 100LL + m;
}

inline const std::string kGuy = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";

class FnCtlFixture : public ::testing::Test {
 protected:
  TTestDB db;
  TTestLogon logon;
  TUserMain book;
  TRecNo catalog;
  TFnAccount accounts;
  int FSeq = 0;

  void SetUp() override {
    Calls().clear();
    Answers().clear();
    RouteRegistry().Class<TFakeAccRead>("TSettingDBRead").Op("FnAcc", &TFakeAccRead::FnAcc);
    ISuperObject reply = ISuperObject::Object();
    ISuperObject ab = ISuperObject::Object();
    ab.SetI("ab_ID", 1);
    ab.SetI("ab_PerNow", PeriodOf(OpenFrom()));
    ab.SetI("ab_IsAdu", 0);
    reply.SetO("AccBook", ab);
    reply.SetO("User", ISuperObject::Parse(R"({"us_CNID":")" + logon.UID + R"("})"));
    book.InitData(reply);
    UserMain = &book;
    UserMainDB = &book;
    RecCatalog = &catalog;
    FnAccount = &accounts;
  }
  void TearDown() override {
    FnAccount = nullptr;
    RecCatalog = nullptr;
    UserMain = nullptr;
    UserMainDB = nullptr;
    RouteRegistry().RemoveClass("TSettingDBRead");
    for (const std::string& n : FakeNames()) RouteRegistry().RemoveClass(n);
    FakeNames().clear();
  }

  void AuditByHand(bool on) {
    ISuperObject ab = ISuperObject::Object();
    ab.SetI("ab_IsAdu", on ? 1 : 0);
    book.UpdateBooks(ab);
  }
  void UserMayNotAudit() {
    ISuperObject reply = ISuperObject::Object();
    ISuperObject user = ISuperObject::Object();
    user.SetS("us_CNID", logon.UID);
    user.SetI("au_IsNotAdu", 1);
    reply.SetO("User", user);
    book.SwitchUser(reply);
  }
  static void Answer(const std::string& zRouteFun, const std::string& zJson) {
    Answers()[zRouteFun] = ISuperObject::Parse(zJson);
  }
  // The requests sent to that route and operation.
  static std::vector<ISuperObject> Sent(const std::string& zRoute, const std::string& zFun) {
    std::vector<ISuperObject> out;
    for (const TCall& c : Calls())
      if (c.Route == zRoute && c.Fun == zFun) out.push_back(c.Data);
    return out;
  }
  // An audited stock document with its open item, as the stock save leaves it.
  std::string Document(int type, double amount, const std::string& cust) {
    char id32[33];
    std::snprintf(id32, sizeof id32, "D%031d", ++FSeq);
    ISuperObject sr = ISuperObject::Object();
    sr.SetS("sr_ID", id32);
    sr.SetI("sr_TypeID", type);
    sr.SetS("sr_CustID", cust);
    sr.SetS("sr_Code", "D" + std::to_string(FSeq));
    sr.SetS("sr_Date", TodayText());
    sr.SetD("sr_SumMoney", amount);
    sr.SetI("sr_Auditing", 1);
    sr.SetI("State", 1);
    db->Ignore(diSR, sr);
    TPayDBCust fc;
    fc.ToFc(type, 1, 1, cust, id32, TodayText(), amount);
    fc.UpdateRP(cust);
    return id32;
  }
  std::string OracleDiff() {
    TFundsOracle o(db.DB());
    return TFundsOracle::Diff(o.Expected(), o.Stored());
  }
  double Residual(const std::string& id) { return db->GetValueD(diFnC, "fc_ID = " + TSqlMerge::X(id), "fc_RsdAmount"); }

  static size_t SentCount(const std::string& zFun) {
    size_t n = 0;
    for (const TCall& c : Calls())
      if (c.Fun == zFun) ++n;
    return n;
  }
};

}  // namespace fnctlfx
