#pragma once
// The real hengsuan-server as the client's server (header only): the child
// process of TSrvProcess on a port of 127.0.0.1 that it holds (the system
// gives it a free one at each start), with the data folder it is given, and
// the client pointed at it (SetServerHost) while it runs. Stop, and the
// destructor, leave the client on SetServerHost(""): the held, refusing
// address every test process starts with, so that nothing reaches a port
// that was merely freed.
//
// TDemoServer adds the demo company signed on online through it into a copy
// of the database, the logon context installed as UserMain; undone in
// reverse order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/uDataPostEx.h"
#include "core/uServerDB.h"
#include "server/SrvProcess.h"
#include "shell/uLogonDBSave.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

class TStandInServer : public TSrvProcess {
 public:
  explicit TStandInServer(std::string dataFolder) : TSrvProcess(std::move(dataFolder)) {}
  ~TStandInServer() override { Stop(); }

  // Starts the server on a free port and points the client at it.
  void Start() {
    TSrvProcess::Start();
    SetServerHost(HostPort());
  }
  // Stops the server; the client is left on the refusing address.
  void Stop() override {
    TSrvProcess::Stop();
    SetServerHost("");
  }
};

class TDemoServer {
 public:
  // prepareStore: run on the server's database file after its first start
  // has made the demo company and before the sign-on (the server is started
  // again for it).
  explicit TDemoServer(const std::function<void(const std::string& storeFile)>& prepareStore = {}) {
    RegisterLogonDBSave();
    if (prepareStore) {
      FSrv.Start();
      FSrv.Stop();
      prepareStore(FSrvData.Path() + "/hs-server.db");
    }
    FSrv.Start();
    FLocal = std::make_unique<TTestDB>();
    EXPECT_TRUE(SignOn()) << FReply.AsJSon();
  }
  ~TDemoServer() {
    UserMain = nullptr;
    FCtx.reset();
    SetUserMainCtx(nullptr);
    FLocal.reset();
    FSrv.Stop();
  }
  TDemoServer(const TDemoServer&) = delete;
  TDemoServer& operator=(const TDemoServer&) = delete;

  // Signs the demo company on online into the current database (a second
  // client's copy, when a test has opened one); a new logon context takes
  // the place of the last. False when the server refuses the logon.
  bool SignOn() {
    FReply = DataPostEx.Exe("LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1"), true);
    UserMain = nullptr;
    FCtx = std::make_unique<TUserMain>();
    UserMain = FCtx.get();
    FCtx->InitData(FReply);
    return FReply.B("Result");
  }

  TStandInServer& Srv() { return FSrv; }
  TUserMain& Ctx() { return *FCtx; }
  // The reply of the last logon.
  const ISuperObject& Reply() const { return FReply; }

 private:
  TTempDir FSrvData;
  TStandInServer FSrv{FSrvData.Path()};
  std::unique_ptr<TTestDB> FLocal;
  std::unique_ptr<TUserMain> FCtx;
  ISuperObject FReply;
};
