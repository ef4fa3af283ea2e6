#pragma once
// The real server binary on 127.0.0.1 with a data folder of its own, a copy
// of the database as the program's connection, and the demo company signed
// on online through it (the logon context installed as UserMain), for the
// tests of saves that go to the server first. Undone in reverse order. The
// server can be stopped, the client then pointed at a held port where
// nothing listens, and started again on a new port.
#include <gtest/gtest.h>

#include <memory>

#include "core/uDataPostEx.h"
#include "core/uServerDB.h"
#include "server/SrvProcess.h"
#include "shell/uLogonDBSave.h"
#include "shell/uUserMain.h"
#include "support/RefusingPort.h"
#include "support/TestDB.h"

class TDemoServer {
public:
  TDemoServer() {
    RegisterLogonDBSave();
    FSrv.Start();
    SetServerHost(FSrv.HostPort());
    FLocal = std::make_unique<TTestDB>();
    ISuperObject reply = DataPostEx.Exe("LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1"), true);
    EXPECT_TRUE(reply.B("Result")) << reply.AsJSon();
    FCtx = std::make_unique<TUserMain>();
    UserMain = FCtx.get();
    FCtx->InitData(reply);
  }
  ~TDemoServer() {
    UserMain = nullptr;
    FCtx.reset();
    SetUserMainCtx(nullptr);
    FLocal.reset();
    FSrv.Stop();
    SetServerHost("");
  }
  TDemoServer(const TDemoServer&) = delete;
  TDemoServer& operator=(const TDemoServer&) = delete;

  TSrvProcess& Srv() { return FSrv; }
  // Stops the server; requests are refused at once.
  void StopServer() {
    FSrv.Stop();
    SetServerHost(FRefusing.Host());
  }
  // Starts the server again, on a new port, and points the client at it.
  void RestartServer() {
    FSrv.Start();
    SetServerHost(FSrv.HostPort());
  }
  TUserMain& Ctx() { return *FCtx; }

private:
  TRefusingPort FRefusing;
  TTempDir FSrvData;
  TSrvProcess FSrv{FSrvData.Path()};
  std::unique_ptr<TTestDB> FLocal;
  std::unique_ptr<TUserMain> FCtx;
};
