#pragma once
// The master-data set with the services the partner routes reach through
// their hooks (the CRM resources and custom fields, the recomputation of
// open items and balances), and small helpers to read partners back and to
// post a sale's open item the way the funds side does.
#include <string>

#include "MasterFixture.h"
#include "core/uSQLMerge.h"
#include "crm/uCrmRoutes.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayDBCust.h"

namespace fx {

class CustFixture : public MasterFixture {
protected:
  void SetUp() override {
    MasterFixture::SetUp();
    RegisterFundsRoutes();
    RegisterCrmRoutes();
  }

  static ISuperObject Req(const std::string& json) { return ISuperObject::Parse(json); }
  static ISuperObject Read(const std::string& fun, const std::string& json) {
    return DataPostEx.Exe("CustDBRead", fun, Req(json));
  }
  static ISuperObject Save(const std::string& fun, const std::string& json) {
    return DataPostEx.Exe("CustDBSave", fun, Req(json));
  }
  // The partner as stored (diCust with its extension).
  static ISuperObject Stored(const std::string& id) {
    return SQLiteDB->GetRow(diCustA, "cn_ID = " + TSqlMerge::X(id), "*", "", false);
  }
  static std::string Col(const std::string& id, const char* col) { return TJons::S(Stored(id), col); }
  static double Num(const std::string& id, const char* col) { return TJons::DV(Stored(id), col); }

  // A sale of zMoney to the partner, audited, with its open item and the
  // partner's balances recomputed, as the stock posting does.
  static void PostSale(const std::string& zCustID, const std::string& zDocID, double zMoney) {
    RunInTransaction([&] {
      TPayDBCust fc;
      fc.ToFc(202, 1, 1, zCustID, zDocID, "2026-01-10", zMoney);
      fc.UpdateRP(zCustID);
    });
  }
};

}  // namespace fx
