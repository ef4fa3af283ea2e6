#pragma once
// The server's side of signing on: the logon check and the logon reply, the
// sign-up of a company account (with its book, branch, main user,
// administrator group, the two system partners, the book's system depot and
// the fixed money account "现金"), the text-message codes,
// the password reset of a main user and the switch of the signed-on user.
// Also the demo company that a new server ships with.
//
// A sign-up ("RegUser") and a reset ("ResetPass") carry the code the user
// typed in "VC"; it must be the code issued for that number and purpose
// ("VerCodeReg" / "VerCodePass"), within its life and tries. The stand-in
// sends no SMS: a code is appended to the outbox file of the data folder and
// printed on the console, and never put into an answer.
//
// Wrong passwords are answered more slowly after a few and then lock the user
// for a while: the typed ones (of a logon or a switch of user) and those of a
// request's identity are counted apart, so that a client still sending an old
// password cannot lock its user out of signing on.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

class TSrvStore;
class TSrvRoutes;

// The outbox file of the data folder: one line per code sent, "date time",
// mobile number, purpose and code, separated by tabs.
inline constexpr const char* cSrvOutboxFile = "sms-outbox.txt";
inline constexpr const char* cSrvCodeReg = "注册验证码";
inline constexpr const char* cSrvCodePass = "找回密码验证码";

// A company to create; identifiers are 32 hexadecimal digits.
struct TSrvCompany {
  int64_t AccID = 0, BookID = 0, AffID = 0;
  std::string CoName;     // company name
  std::string Phone;      // mobile number
  std::string LName;      // logon name of the company account
  std::string UserName;   // logon name of the main user
  std::string PersonName; // the main user's name as a person (the logon name when empty)
  std::string Pass;       // the main user's password, enciphered
  bool PassIsInit = false;  // the password is the initial one (no logon password set yet)
  bool ShowWizard = true;   // the home page shows the set-up guide
  std::string UserID, RoleID, CustID, SuppID, DeptID;
  std::string DepotID, CashID;  // the system depot and the account "现金"
};

// The names of what every new company starts with besides its users.
inline constexpr const char* cSrvSysDepot = "默认仓库";
inline constexpr const char* cSrvCashAcc = "现金";

// Writes every row of a new company in the caller's transaction.
void SrvCreateCompany(TSrvStore& store, const TSrvCompany& c);

// The demo company: account 1 "演示账户", book "默认账套", branch "总部",
// main user "演示" with the initial password "1".
inline constexpr const char* cDemoAccount = "演示账户";
inline constexpr const char* cDemoUser = "演示";
inline constexpr const char* cDemoPass = "1";
// Adds the demo company when account 1 is not there; a demo company seeded
// without a system depot and a fixed money account gets both.
void SrvSeedDemo(TSrvStore& store);

struct TSrvRequest;
// The company account of a request's identity ("Key"): the user "U" must be
// a user of company "E", not deleted, whose stored password matches "P" (or,
// while no logon password is set, the initial password "I"). Refuses
// otherwise.
int64_t SrvCheckIdentity(TSrvStore& store, const TSrvRequest& request);

// The company account (checked as above), book and branch of a request.
struct TSrvScope {
  int64_t Acc = 0, Book = 0, Branch = 0;
  std::string UC() const { return std::to_string(Acc); }
};
TSrvScope SrvScopeOf(TSrvStore& store, const TSrvRequest& request);

// Checks a password typed by a user (a logon, a switch, a confirmation) against
// the stored one: the logon password once set, else the initial one. Wrong
// ones are answered more slowly after a few, as at the logon.
void SrvCheckPassword(TSrvStore& store, int64_t accID, const ISuperObject& user, const std::string& typed,
                      const std::string& source);

// The logon name of a new company's main user; its person is "管理员".
inline constexpr const char* cSrvAdminLogon = "admin";

// 32 hexadecimal digits: the form of every row identifier.
bool SrvIsHexID(const std::string& id);

void RegisterSrvLogonRoutes(TSrvRoutes& routes);
