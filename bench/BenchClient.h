#pragma once
// The client side of the benchmarks that go through the stand-in server: the
// demo company signed on online into the current database, its logon
// context installed as UserMain.

#include <memory>

#include "core/uDataPostEx.h"
#include "server/SrvProcess.h"
#include "shell/uUserMain.h"

namespace bench {

// The logon reply; ctx holds the new logon context, or nothing when the
// server refused (the reply says why).
inline ISuperObject SignOnDemo(std::unique_ptr<TUserMain>& ctx) {
  ISuperObject reply = DataPostEx.Exe("LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1"), true);
  UserMain = nullptr;
  ctx.reset();
  if (!reply.B("Result")) return reply;
  ctx = std::make_unique<TUserMain>();
  UserMain = ctx.get();
  ctx->InitData(reply);
  return reply;
}

}  // namespace bench
