#pragma once
// A fixture over the real server binary for the company's own requests:
// requests sent as the client packs them, a company signed up with the code
// of the outbox, a logon.

#include <gtest/gtest.h>

#include <string>

#include "core/uEncrypt.h"
#include "server/SrvProcess.h"
#include "server/uSrvLogon.h"
#include "support/TestDB.h"

class TSrvCompanyTest : public ::testing::Test {
 protected:
  void SetUp() override { Srv.Start(); }
  void TearDown() override { Srv.Stop(); }

  // The "val" of the answer (an empty object when there is none).
  ISuperObject Call(const std::string& path, const std::string& fun, const ISuperObject& data,
                    const std::string& key = "") {
    ISuperObject v = SrvPost(Srv, path, fun, data.AsJSon(), key);
    return v ? v : ISuperObject::Object();
  }
  ISuperObject Logon(const std::string& account, const std::string& user, const std::string& pass) {
    return Call("LogonDBSave", "Logon", SrvLogonRequest(account, user, pass));
  }
  // A company signed up with the number and the main user's password; the
  // sign-up answer.
  ISuperObject SignUp(const std::string& phone, const std::string& pass, const std::string& company = "测试商行") {
    ISuperObject d = ISuperObject::Object();
    d.SetS("T", phone);
    d.SetS("C", company);
    EXPECT_TRUE(Call("LogonDBSave", "VerCodeReg", d).B("Result"));
    d.SetS("P", EncryptStr(pass));
    d.SetS("VC", SrvSentCode(Srv, phone, cSrvCodeReg));
    ISuperObject r = Call("RegDBSave", "RegUser", d);
    EXPECT_TRUE(r.B("Result")) << r.AsJSon();
    return r;
  }

  TTempDir Dir;
  TSrvProcess Srv{Dir.File("srv")};
};
