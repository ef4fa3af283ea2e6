#pragma once
// A company's users against the real server binary: signed-on sessions,
// their requests, the synchronisation's rows, and the users and permission
// groups as the dialogs send them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uEncrypt.h"
#include "core/uUserContext.h"
#include "server/SrvCompanyTest.h"
#include "server/SrvProcess.h"
#include "server/uSrvLogon.h"

// A signed-on user: his identity and logon reply.
struct TSession {
  ISuperObject Reply;
  std::string Key;
  std::string UserID() const { return Reply.O("User").S("us_CNID"); }
};

class TSrvUserWorld : public TSrvCompanyTest {
 protected:
  ISuperObject Save(const TSession& s, const std::string& fun, const ISuperObject& data) {
    return Call("UserDBSave", fun, data, s.Key);
  }
  TSession SignOn(const std::string& account, const std::string& user, const std::string& pass) {
    TSession s;
    s.Reply = Logon(account, user, pass);
    EXPECT_TRUE(s.Reply.B("Result")) << s.Reply.AsJSon();
    s.Key = SrvIdentity(s.Reply, pass);
    return s;
  }
  TSession Company(const std::string& phone, const std::string& pass = "boss") {
    SignUp(phone, pass);
    return SignOn(phone, cSrvAdminLogon, pass);
  }

  // The rows the synchronisation brings a client that last saw counter lt:
  // {table: [rows]}; its new counter in *counter.
  ISuperObject Sync(const TSession& s, int64_t lt, int64_t* counter = nullptr) {
    ISuperObject v = SrvPost(Srv, "DataServerSync", "DataSync", "{\"LT\":" + std::to_string(lt) + "}", s.Key);
    EXPECT_TRUE(v && v.B("Result")) << (v ? v.AsJSon() : "");
    if (counter) *counter = v.I("LT");
    return v.O("Data");
  }
  int64_t Counter(const TSession& s) {
    int64_t ct = 0;
    Sync(s, 1 << 30, &ct);
    return ct;
  }
  // The row of a table with the key among rows the synchronisation brought.
  static ISuperObject RowOf(const ISuperObject& data, const char* table, const char* key, const std::string& id) {
    for (const ISuperObject& r : TJons::Arr(data.O(table)))
      if (r.S(key) == id) return r;
    return ISuperObject();
  }

  // A clerk of the session's company: a new user object as the dialog sends it.
  ISuperObject Clerk(const TSession& boss, const std::string& login, const std::string& pass,
                     const std::string& roleID = "") {
    ISuperObject u = ISuperObject::Object();
    u.SetS("us_CNID", NewRecordID());
    u.SetS("cn_Code", "Y01");
    u.SetS("cn_Name", "店员" + login);
    u.SetS("cn_Tel", "0571-1234");
    u.SetS("cn_Add", "杭州");
    u.SetI("cn_IsUser", 1);
    u.SetS("au_LoginName", login);
    u.SetS("au_InitPass", pass.empty() ? "" : EncryptStr(pass));
    u.SetS("au_RoleID", roleID);
    u.SetS("au_Books", std::to_string(boss.Reply.O("AccBook").I("ab_ID")));
    u.SetS("au_Afflts", std::to_string(boss.Reply.O("Afflt").I("af_ID")));
    u.SetS("au_DepotP", "");
    u.SetI("us_IsMain", 0);
    u.SetI("us_AffltID", boss.Reply.O("Afflt").I("af_ID"));
    u.SetI("State", 1);
    return u;
  }
  // A permission group granting the record groups given.
  ISuperObject Group(const std::string& name, const std::vector<int>& grants, int64_t price = 3) {
    ISuperObject g = ISuperObject::Object();
    g.SetS("prv_ID", NewRecordID());
    g.SetS("prv_Name", name);
    g.SetI("prv_Me", 2);
    g.SetI("prv_Price", price);
    ISuperObject re = ISuperObject::Object();
    for (int reg : grants) re.SetI(std::to_string(reg), 1);
    re.SetI("1001", 0);
    g.SetS("prv_Re", re.AsJSon());
    return g;
  }
  static ISuperObject Obj(const std::string& json) { return ISuperObject::Parse(json); }
  static ISuperObject State(const char* key, const std::string& id, int state) {
    ISuperObject d = ISuperObject::Object();
    d.SetS(key, id);
    d.SetI("State", state);
    return d;
  }
  static ISuperObject IdOnly(const char* key, const std::string& id) {
    ISuperObject d = ISuperObject::Object();
    d.SetS(key, id);
    return d;
  }
};
