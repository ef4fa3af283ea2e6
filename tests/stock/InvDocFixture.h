#pragma once
// The document objects of one editor over a copy of the shipped database: the
// record-type catalogue installed (sales 202 track batches and serial numbers
// and have a payment box), a controller of the type, its header, lines and
// fund part, held in the controller's variables as an editor holds them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "funds/uInvPay.h"
#include "shell/uRecordNo.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "support/TestDB.h"
#include "ui/uBaseC.h"

namespace invdoc {

// One editor's objects.
struct TDoc {
  std::unique_ptr<TBaseC> ctl;
  TInvSR* sr = nullptr;
  TInvSrE* sre = nullptr;
  TInvPay* pay = nullptr;

  explicit TDoc(int type) : ctl(std::make_unique<TBaseC>(type)) {
    sr = new TInvSR(ctl.get(), 0);
    sre = new TInvSrE(&sr);
    pay = new TInvPay(static_cast<int>(ctl->SbjJS()), [this] { return sre->Sum(); }, cPayCodesSR,
                      static_cast<int>(ctl->FnTypeID()), 2);
    // the copy of the shipped file has no depots: every document gets one
    if (sr->DepotID().empty()) sr->SetDepotID("DEPOT0000000000000000000000000001");
  }
  ~TDoc() {
    delete pay;
    delete sre;
    delete sr;
  }
  TDoc(const TDoc&) = delete;
  TDoc& operator=(const TDoc&) = delete;

  // A line with a commodity in the header's depot.
  ISuperObject Line(const std::string& cm, double num, double amount, const std::string& name = "螺丝") {
    ISuperObject r = sre->AddNullCmmRow(true);
    r.SetS("sre_CmID", cm);
    r.SetS("sre_CmNM", name);
    r.SetD("sre_Num", num);
    r.SetD("sre_Amount", amount);
    r.SetS("sre_Unit", "个");
    r.SetS("sre_DepotID", sr->DepotID());
    return r;
  }
};

class InvDocTest : public ::testing::Test {
protected:
  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;

  void SetUp() override {
    logon.CodePrefix = "NO";
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diRe) +
                      " SET re_Items = '{\"IsCust\":true,\"IsPay\":true,\"IsPayBox\":true,\"IsIMEI\":true}'"
                      " WHERE re_ID = 202");
    RecCatalog = &catalog;
  }
  void TearDown() override { RecCatalog = nullptr; }
};

}  // namespace invdoc
