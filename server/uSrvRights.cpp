/*
 * Works out who sent a request and whether he may run the route. SrvActorOf builds the actor from
 * the stored user row and permission group, SrvGrants decides from that actor alone, and
 * SrvRequire turns a no into an exception. SrvNeeds puts these steps in front of a handler. No
 * state is kept here between calls.
 */
#include "uSrvRights.h"

#include <stdexcept>

#include "core/uColsCompany.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "uSrvLogon.h"
#include "uSrvStore.h"

TSrvActor SrvActorOf(TSrvStore& store, const TSrvRequest& req) {
  TSrvActor a;
  const TSrvScope scope = SrvScopeOf(store, req);
  a.Acc = scope.Acc;
  a.Book = scope.Book;
  a.Branch = scope.Branch;
  a.UserID = UpperCase(req.Identity.S("U"));
  a.User = store.Row("v_usera", "us_CNID = " + TSqlMerge::X(a.UserID) + " AND UserCode = " + a.UC());
  if (!a.User) throw std::runtime_error("身份校验失败，请重新登录！");
  a.Rights = ISuperObject::Object();
  a.IsMain = a.User.I(col::us_IsMain) == 1;
  a.IsAdmin = a.IsMain;
  a.RoleID = UpperCase(a.User.S(col::au_RoleID));
  // Without a valid group id, or with a group whose State is not above 0, Rights stays empty and
  // Price and Scope stay 0.
  if (SrvIsHexID(a.RoleID)) {
    ISuperObject role = store.Row("b_prvlg", "prv_ID = " + TSqlMerge::X(a.RoleID) + " AND UserCode = " + a.UC() +
                                                 " AND State > 0");
    if (role) {
      if (role.I(col::prv_IsMain) == 1) a.IsAdmin = true;
      a.Price = role.I(col::prv_Price);
      a.Scope = role.I(col::prv_Me);
      ISuperObject re = ISuperObject::Parse(role.S(col::prv_Re));
      // Text that does not parse to an object leaves Rights empty, so it grants nothing.
      if (re.IsObject()) a.Rights = re;
    }
  }
  return a;
}

bool SrvRightsGrant(const ISuperObject& rights, int regID) {
  const std::string key = std::to_string(regID);
  if (!rights.IsObject() || !rights.Has(key)) return false;
  const ISuperObject v = rights.O(key);
  // Text grants only as "1" after trimming, so "2" does not, while the integer 2 does.
  switch (v.DataType()) {
    case stString: return StrTrim(v.AsString()) == "1";
    case stInt:
    case stBoolean: return v.AsInteger() != 0;
    default: return false;
  }
}

bool SrvGrants(const TSrvActor& a, int regID) {
  if (a.IsAdmin) return true;
  if (regID == cSrvAnyUser) return true;
  // Keeps cSrvAdminOnly (-1) from being granted by a "-1" key in the group's rights.
  if (regID < 0) return false;
  return SrvRightsGrant(a.Rights, regID);
}

void SrvRequire(const TSrvActor& a, int regID) {
  if (!SrvGrants(a, regID)) throw std::runtime_error(cSrvMsgNoRight);
}

TSrvHandler SrvNeeds(int right, TSrvHandler handler) {
  return SrvNeeds([right](const TSrvRequest&) { return right; }, std::move(handler));
}

TSrvHandler SrvNeeds(TSrvRightOf right, TSrvHandler handler) {
  return [right = std::move(right), handler = std::move(handler)](TSrvStore& store, const TSrvRequest& req) {
    // C++ leaves the order of these two arguments open, so right(req) may run before the identity
    // check.
    SrvRequire(SrvActorOf(store, req), right(req));
    return handler(store, req);
  };
}

int SrvDictRight(int64_t kind) {
  switch (kind) {
    case 0: return 9012;   // commodity categories
    case 1: return 9011;   // supplier categories
    case 2: return 9010;   // customer categories
    case 3: return 9022;   // commodity properties
    case 4: return 9021;   // places of origin
    case 5: return 9023;   // brands
    case 6: return 9024;   // tags
    case 7: return 9019;   // follow-up states
    case 8: return 9020;   // follow-up ways
    case 9: return 9013;   // purchase costs
    case 10: return 9014;  // sales costs
    case 11: return 9028;  // departments
    case 12: return 9027;  // project kinds
    case 15: return 9037;  // customer sources
    case 16: return 9036;  // carriers
    // Kind 13, for example, ends here.
    default: return cSrvAdminOnly;
  }
}
