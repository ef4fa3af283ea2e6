#pragma once
// What the tests of the payment panels share (header only): a world of two
// money accounts (现金, 银行), as company rows and as the settings read
// answers them, the expense names 运费 and 装卸费 of both sides, the account
// cache and the record-type catalogue installed for as long as it lives; and
// the user's choice in a list and typing into an edit. Make it after the test
// database and the logon, and free the panel before it.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "core/uBaseDB.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uRouteRegistry.h"
#include "funds/uFnAccount.h"
#include "shell/uRecordNo.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"

inline const std::string kPayFA1 = "FA000000000000000000000000000001";  // 现金
inline const std::string kPayFA2 = "FA000000000000000000000000000002";  // 银行

// The money accounts as the settings read answers them.
class TPayPanelSettingDBRead : public TBaseDB {
 public:
  ISuperObject FnAcc(const ISuperObject&, const ISuperObject&) {
    return ParseJson("[{\"fa_ID\":\"" + kPayFA1 + "\",\"fa_Code\":\"01\",\"fa_Name\":\"现金\"},{\"fa_ID\":\"" + kPayFA2 +
                     "\",\"fa_Code\":\"02\",\"fa_Name\":\"银行\"}]");
  }
};

class TPayPanelWorld {
 public:
  TPayPanelWorld() {
    auto s = [](const std::string& v) { return ISuperObject::String(v); };
    PutCompanyRow(diFnAcc, {{"fa_ID", s(kPayFA1)}, {"fa_Name", s("现金")}});
    PutCompanyRow(diFnAcc, {{"fa_ID", s(kPayFA2)}, {"fa_Name", s("银行")}});
    // the expense names of both sides
    int n = 1;
    for (int side : {9, 10})
      for (const char* name : {"运费", "装卸费"})
        PutCompanyRow(diType, {{"ct_ID", s("7E00000000000000000000000000100" + std::to_string(n++))},
                               {"ct_PID", s("")},
                               {"ct_Layer", ISuperObject::Int(0)},
                               {"ct_Type", ISuperObject::Int(side)},
                               {"ct_Name", s(name)}});
    RouteRegistry().Class<TPayPanelSettingDBRead>("TSettingDBRead").Op("FnAcc", &TPayPanelSettingDBRead::FnAcc);
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    FnAccount = &FAccounts;
    RecCatalog = &FCatalog;
  }
  ~TPayPanelWorld() {
    FnAccount = nullptr;
    RecCatalog = nullptr;
    RouteRegistry().RemoveClass("TSettingDBRead");
    DataPostEx.SetLocalRunner(nullptr);
  }
  TPayPanelWorld(const TPayPanelWorld&) = delete;
  TPayPanelWorld& operator=(const TPayPanelWorld&) = delete;

 private:
  TFnAccount FAccounts;
  TRecNo FCatalog;
};

// Typing into an edit as the user does (replacing its text).
inline void Type(QLineEdit* e, const QString& text) {
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
}
