#pragma once
// The server's side of signing on: the logon check and the logon reply, the
// sign-up of a company account (with its book, branch, main user,
// administrator group and the two system partners), the SMS codes (no SMS is
// sent: the code goes back in the answer), the password reset of a main user
// and the switch of the signed-on user. Also the demo company that a new
// server ships with.

#include <cstdint>
#include <string>

class TSrvStore;
class TSrvRoutes;

// A company to create; identifiers are 32 hexadecimal digits.
struct TSrvCompany {
  int64_t AccID = 0, BookID = 0, AffID = 0;
  std::string CoName;     // company name
  std::string Phone;      // mobile number
  std::string LName;      // logon name of the company account
  std::string UserName;   // logon name of the main user
  std::string Pass;       // the main user's password, enciphered
  bool PassIsInit = false;  // the password is the initial one (no logon password set yet)
  bool ShowWizard = true;   // the home page shows the set-up guide
  std::string UserID, RoleID, CustID, SuppID, DeptID;
};

// Writes every row of a new company in the caller's transaction.
void SrvCreateCompany(TSrvStore& store, const TSrvCompany& c);

// The demo company: account 1 "演示账户", book "默认账套", branch "总部",
// main user "演示" with the initial password "1".
inline constexpr const char* cDemoAccount = "演示账户";
inline constexpr const char* cDemoUser = "演示";
inline constexpr const char* cDemoPass = "1";
// Adds the demo company when account 1 is not there.
void SrvSeedDemo(TSrvStore& store);

struct TSrvRequest;
// The company account of a request's identity ("Key"): the user "U" must be
// a user of company "E" whose stored password matches "P" (or, while no
// logon password is set, the initial password "I"). Refuses otherwise.
int64_t SrvCheckIdentity(TSrvStore& store, const TSrvRequest& request);

void RegisterSrvLogonRoutes(TSrvRoutes& routes);
