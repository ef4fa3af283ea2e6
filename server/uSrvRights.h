#pragma once
// Who may do what on the server. Every request but the logon's own is made
// by a signed-on user (its identity, checked by SrvCheckIdentity, with his
// company, book and branch); a save asks, besides, for the right of the
// record group whose menu item the client opens it from, granted by the
// user's permission group ("prv_Re") or by being an administrator (the
// company's main user, or a user of the administrator group). Setting up
// the company, its books, branches and money accounts, opening the
// accounts, the partners' opening balances, the imports and the reward's
// cash-out are the administrators' alone.
//
// A route states its right where it is registered: SrvNeeds wraps its
// handler with the check, made before the handler reads anything.

#include <cstdint>
#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "uSrvRoutes.h"

class TSrvStore;

inline constexpr const char* cSrvMsgNoRight = "您没有该功能的操作权限！";

// The signed-on user of a request, his company, book and branch, and what
// his group grants.
struct TSrvActor {
  int64_t Acc = 0, Book = 0, Branch = 0;
  std::string UserID;
  ISuperObject User;     // the v_usera row
  bool IsMain = false;   // the company's main user
  bool IsAdmin = false;  // the main user, or a user of the administrator group
  ISuperObject Rights;   // prv_Re of his group, parsed (an object)
  int64_t Price = 0;     // prv_Price of his group: the prices shown, one bit each
  int64_t Scope = 0;     // prv_Me of his group: the rows he works on (0 his own ... 3 the book's)
  std::string RoleID;
  std::string UC() const { return std::to_string(Acc); }
};

// The actor of a request (the identity checked first); refused otherwise.
TSrvActor SrvActorOf(TSrvStore& store, const TSrvRequest& req);
// Whether the actor holds the right of the record group.
bool SrvGrants(const TSrvActor& a, int regID);
// Whether a group's rights (prv_Re, parsed) grant the record group.
bool SrvRightsGrant(const ISuperObject& rights, int regID);
// Refuses (cSrvMsgNoRight) unless the actor holds the right.
void SrvRequire(const TSrvActor& a, int regID);

// What a route asks for.
inline constexpr int cSrvAnyUser = 0;    // a signed-on user of the company
inline constexpr int cSrvAdminOnly = -1; // an administrator
// The right a request asks for (a record group, cSrvAnyUser or cSrvAdminOnly).
using TSrvRightOf = std::function<int(const TSrvRequest&)>;
// The handler behind the check of a fixed right, or of the right a request
// asks for.
TSrvHandler SrvNeeds(int right, TSrvHandler handler);
TSrvHandler SrvNeeds(TSrvRightOf right, TSrvHandler handler);

// The record group of a dictionary kind (ct_Type of b_type); cSrvAdminOnly
// for a kind no menu item edits.
int SrvDictRight(int64_t kind);
