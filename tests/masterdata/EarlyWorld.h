#pragma once
// A new company, signed up on the stand-in server and signed on online into a
// copy of the database (header only; for tests that link hs_masterdata): what
// the set-up wizard meets on its first run. The demo company of TDemoServer
// stays on the server; SignOnDemo switches to it. The local settings file is
// a temporary "lm.ini", and every request that the local router runs is
// counted by its operation name.

#include <map>
#include <memory>
#include <string>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uLocalDB.h"
#include "masterdata/uMasterdataRoutes.h"
#include "server/uSrvLogon.h"
#include "shell/uRegDBSave.h"
#include "shell/uUserMain.h"
#include "support/StandInServer.h"

class TEarlyWorld {
 public:
  // Call from the test's SetUp (it asserts).
  void Start() {
    RegisterMasterdataRoutes();
    RegisterRegDBSave();
    FDemo = std::make_unique<TDemoServer>();
    DataPostEx.SetLocalRunner([this](const std::string& req, std::string& ans) {
      ++Runs[ParseJson(req).S("Fun")];
      TLocalDB().LocalData(req, ans);
    });
    ISuperObject reg = ISuperObject::Object();
    reg.SetS("C", "测试商行");
    reg.SetS("T", "13800138000");
    reg.SetI("D", 0);
    reg.SetS("Logon", "Logon");
    ASSERT_TRUE(DataPostEx.Exe("LogonDBSave", "VerCodeReg", reg, true).B("Result"));
    reg.SetS("P", EncryptStr("secret"));
    reg.SetS("VC", SrvSentCode(FDemo->Srv(), "13800138000", cSrvCodeReg));
    ISuperObject signedUp = DataPostEx.Exe("RegDBSave", "RegUser", reg, true);
    ASSERT_TRUE(signedUp.B("Result")) << signedUp.AsJSon();
    ASSERT_TRUE(SignOn(SrvLogonRequest(signedUp.S("N"), signedUp.S("UN"), "secret")));
    Runs.clear();
  }

  ~TEarlyWorld() {
    DataPostEx.SetLocalRunner(nullptr);
    UserMain = nullptr;
    FCtx.reset();
    FDemo.reset();
  }

  // Signs on with the request; the new logon context becomes UserMain.
  bool SignOn(const ISuperObject& request) {
    ISuperObject reply = DataPostEx.Exe("LogonDBSave", "Logon", request, true);
    UserMain = nullptr;
    FCtx = std::make_unique<TUserMain>(Ini());
    UserMain = FCtx.get();
    FCtx->InitData(reply);
    return reply.B("Result");
  }
  bool SignOnDemo() { return SignOn(SrvLogonRequest(cDemoAccount, cDemoUser, cDemoPass)); }

  std::string Ini() const { return FDir.File("lm.ini"); }
  TStandInServer& Srv() { return FDemo->Srv(); }
  TUserMain& Ctx() { return *FCtx; }

  // Requests run locally, by operation name.
  std::map<std::string, int> Runs;

 private:
  TTempDir FDir;
  std::unique_ptr<TDemoServer> FDemo;
  std::unique_ptr<TUserMain> FCtx;
};
