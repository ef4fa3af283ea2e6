#pragma once
// TClerkWorld: the world of a clerk's scenario (header only; for test
// programs that link the stock, funds and masterdata screens): the demo
// company signed on online through the real stand-in server into an
// encrypted database copy, the local routes and the screens of stock, funds
// and masterdata registered by name, the dialogs going through the
// replaceable hooks, and a synchroniser run to its end on demand. The money
// accounts and the depot cache are read by the scenario once the first
// synchronisation brought the company's rows (ReadCaches).

#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSync.h"
#include "funds/uFnAccount.h"
#include "funds/uFundsRoutes.h"
#include "funds/uFundsScreens.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepotEdit.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "stock/uStockRoutes.h"
#include "stock/uStockScreens.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uDialog.h"

class TClerkWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    RegisterStockRoutes();
    RegisterFundsRoutes();
    RegisterMasterdataRoutes();
    Demo = std::make_unique<TDemoServer>();
    UserMainDB = &Demo->Ctx();
    RecCatalog = &Catalog;
    TCustTip::Register();
    RegisterMasterdataScreens();
    RegisterStockScreens();
    RegisterFundsScreens();
    TDlg::InstallHooks();
    Sync = std::make_unique<TServerSync>();
  }
  void TearDown() override {
    TDlg::RemoveHooks();
    Depots = nullptr;
    FnAccount = nullptr;
    RecCatalog = nullptr;
    UserMainDB = nullptr;
    Sync.reset();
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // A synchronisation run to its end, as the program runs one after the logon.
  void SyncNow() {
    Sync->ImmedSync(false, false);
    ASSERT_TRUE(PumpEventsUntil([this] { return !Sync->IsRun(); }, std::chrono::seconds(60)));
  }
  // The money accounts and the depots as stored, made the session's.
  void ReadCaches() {
    Accounts.ReadDB();
    FnAccount = &Accounts;
    DepotCache.ReadDBList();
    Depots = &DepotCache;
  }

  // The first row's column of a query on the database, empty without a row.
  static std::string One(const std::string& sql, const char* col) {
    ISuperObject rows = SQLiteDB->ExecQry(sql);
    return rows.Length() > 0 ? rows.At(0).S(col) : std::string();
  }
  // The id (hex) of the commodity of that name.
  static std::string CmmdtID(const char* name) {
    return One(std::string("SELECT HEX(c_ID) AS ID FROM b_cmmdt WHERE c_IsMain = 1 AND State = 1 AND c_Name = '") +
                   name + "'",
               "ID");
  }
  // The stock of a commodity in a depot as stored.
  static double StockIn(const std::string& cm, const std::string& depot) {
    return SQLiteDB->GetValueD("SELECT TOTAL(i_Num) AS N FROM i_inv WHERE i_CmID = x'" + cm + "' AND i_DepotID = x'" +
                                   depot + "'",
                               "N");
  }

  // A depot entered through its editor: the name typed, zBeforeSave run
  // (a picture, say), saved; the depot cache read again and the new id in
  // zID.
  void NewDepot(const QString& zName, std::string& zID, const std::function<void(TFDepotEdit&)>& zBeforeSave = {}) {
    TFDepotEdit dlg;
    ASSERT_TRUE(dlg.ReadData_("", ISuperObject(), 903, false));
    ShowForDriving(&dlg);
    QTest::mouseClick(dlg.edt_Name, Qt::LeftButton);
    TypeText(dlg.edt_Name, zName);
    if (zBeforeSave) zBeforeSave(dlg);
    TipLog tips;
    QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.IsWaitOpen(); }, 60000));
    ASSERT_EQ(dlg.result(), 6) << TFun::ListToStr(tips.tips, "|");
    DepotCache.ReadDBList();
    zID = DepotCache.GetNameToID(zName.toStdString());
    ASSERT_EQ(zID.size(), 32u);
  }

  std::unique_ptr<TDemoServer> Demo;
  std::unique_ptr<TServerSync> Sync;
  TRecNo Catalog;
  TFnAccount Accounts;
  TDepots DepotCache;
};
