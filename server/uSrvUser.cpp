#include "uSrvUser.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uColsCompany.h"
#include "core/uColsContact.h"
#include "core/uColsType.h"
#include "core/uFunction.h"
#include "core/uPartnerBalance.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvPass.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cUserTable = "b_user";
constexpr const char* cUserBookTable = "b_userbook";
constexpr const char* cPersonTable = "c_customer";
constexpr const char* cPersonExtTable = "c_customere";
constexpr const char* cRoleTable = "b_prvlg";
constexpr int64_t cDeptType = 11;  // ct_Type of departments

constexpr const char* cMsgBadUser = "用户数据有误！";
constexpr const char* cMsgBadRole = "权限组数据有误！";
constexpr const char* cMsgNoName = "姓名不能为空！";
constexpr const char* cMsgNoInitPass = "初始密码不能为空！";
constexpr const char* cMsgNoRoleName = "请输入名称！";
constexpr const char* cMsgNoRole = "权限组不存在！";
constexpr const char* cMsgAdminOnly = "只有管理员才能指定管理员权限组！";
constexpr const char* cMsgNoPass = "请输入新密码！";
constexpr const char* cMsgMainLogin = "主账户的登录名不能为空！";
constexpr const char* cMsgBadClear = "清除选项有误！";

// The longest texts taken, in characters.
constexpr int64_t cMaxName = 64;
constexpr int64_t cMaxRoleName = 20;
constexpr int64_t cMaxText = 200;
constexpr int64_t cMaxPass = 512;   // enciphered: four digits per character typed
constexpr size_t cMaxRights = 60000;  // prv_Re, bytes

[[noreturn]] void Refuse(const std::string& mess) { throw std::runtime_error(mess); }

std::string Id(const std::string& s) { return TSqlMerge::X(s); }

using TActor = TSrvActor;
constexpr auto ActorOf = SrvActorOf;
constexpr auto Require = SrvRequire;

// Whether every right a group grants (its rights map and its bits of the
// prices shown) is the actor's own.
bool WithinOwn(const TActor& a, const ISuperObject& rights, int64_t price) {
  if (a.IsAdmin) return true;
  if (price & ~a.Price) return false;
  if (!rights.IsObject()) return true;
  for (const auto& [reg, v] : rights.Members()) {
    if (reg.empty() || reg.size() > 9 || reg.find_first_not_of("0123456789") != std::string::npos) return false;
    ISuperObject one = ISuperObject::Object();
    one.SetO(reg, v);
    const int id = std::stoi(reg);
    if (SrvRightsGrant(one, id) && !SrvGrants(a, id)) return false;
  }
  return true;
}

// A user that is not an administrator changes no user whose group grants
// more than his own (he would sign on as him after setting his initial
// password and resetting his own).
void RequireWithinOwnUser(TSrvStore& store, const TActor& a, const std::string& id) {
  if (a.IsAdmin) return;
  ISuperObject book = store.Row("b_userbook", "au_CNID = " + Id(id) + " AND UserCode = " + a.UC());
  const std::string roleID = book ? UpperCase(book.S(col::au_RoleID)) : std::string();
  if (!SrvIsHexID(roleID)) return;
  ISuperObject role = store.Row("b_prvlg", "prv_ID = " + Id(roleID) + " AND UserCode = " + a.UC());
  if (role &&
      (role.I(col::prv_IsMain) == 1 || !WithinOwn(a, ISuperObject::Parse(role.S(col::prv_Re)), role.I(col::prv_Price))))
    Refuse(cSrvMsgMoreRights);
}

// A text member of a request, trimmed, refused with mess when longer than
// maxChars characters.
std::string Text(const ISuperObject& data, const char* name, int64_t maxChars, const char* mess) {
  std::string text = StrTrim(data.S(name));
  if (Utf8Length(text) > maxChars) Refuse(mess);
  return text;
}

// The ids of a comma list, each a row identifier; refused with mess
// otherwise, and when there is none.
std::vector<std::string> IdList(const std::string& list, const char* mess) {
  std::vector<std::string> ids;
  std::set<std::string> seen;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = list.find(',', start);
    const std::string id =
        UpperCase(StrTrim(std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (!id.empty()) {
      if (!SrvIsHexID(id)) Refuse(mess);
      if (seen.insert(id).second) ids.push_back(id);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (ids.empty()) Refuse("请选择操作记录！");
  return ids;
}

std::string InIds(const std::vector<std::string>& ids) {
  std::string s;
  for (const std::string& id : ids) s += (s.empty() ? "" : ",") + Id(id);
  return s;
}

// A comma list of integer ids ("1,3"), or empty; refused otherwise.
std::string NumberList(const std::string& list) {
  const std::string t = StrTrim(list);
  if (t.find_first_not_of("0123456789, ") != std::string::npos) Refuse(cMsgBadUser);
  return t;
}

// A comma list of row identifiers, or empty; refused otherwise.
std::string HexList(const std::string& list) {
  const std::string t = StrTrim(list);
  if (t.empty()) return t;
  for (const std::string& id : IdList(t, cMsgBadUser)) (void)id;
  return t;
}

// The stored row of a company table by its identifier column, or null.
ISuperObject Stored(TSrvStore& store, const char* table, const char* idCol, const std::string& id, int64_t acc) {
  return store.Row(table, std::string(idCol) + " = " + Id(id) + " AND UserCode = " + std::to_string(acc));
}

// A row of table built over its stored version (or an empty one): the
// request's members that are columns of the table, other than the fixed
// columns and those in keep, replace the stored values.
ISuperObject Merged(const ISuperObject& stored, const ISuperObject& sent, const char* table,
                    const std::set<std::string>& keep) {
  ISuperObject row = stored ? stored.Clone() : ISuperObject::Object();
  const ISuperObject cols = TSqlMerge::ColumnsOf(table);
  for (const auto& [name, value] : sent.Members()) {
    if (!cols.Has(name) || TSqlMerge::IsFixedCol(name) || keep.count(name)) continue;
    if (value.DataType() == stObject || value.DataType() == stArray) Refuse(cMsgBadUser);
    if (value.DataType() == stString && Utf8Length(value.AsString()) > cMaxText * 20) Refuse(cMsgBadUser);
    row.SetO(name, value);
  }
  return row;
}

// The fixed columns of a row first written by this request.
void NewRowCols(const ISuperObject& row, const TActor& a, int64_t period) {
  row.SetI("AccPer", period);
  row.SetI("AffltID", a.Branch);
  row.SetI("AccBookID", a.Book);
  row.SetS("UserID", a.UserID);
  row.SetI("State", 1);
}

// The rows of a user as stored, by member of the answer.
ISuperObject UserRows(TSrvStore& store, int64_t acc, const std::vector<std::string>& ids, bool asArrays) {
  const std::string uc = std::to_string(acc), in = InIds(ids);
  struct {
    const char* Member;
    const char* Table;
    const char* IdCol;
  } const parts[] = {{"User", cUserTable, col::us_CNID},
                     {"UserBook", cUserBookTable, col::au_CNID},
                     {"Cust", cPersonTable, col::cn_ID},
                     {"CustE", cPersonExtTable, col::cne_ID}};
  ISuperObject v = SrvOk();
  for (const auto& p : parts) {
    ISuperObject rows = store.Rows(p.Table, "UserCode = " + uc + " AND " + p.IdCol + " IN (" + in + ")");
    if (!rows) rows = ISuperObject::Array();
    if (asArrays)
      v.SetO(p.Member, rows);
    else if (rows.Length())
      v.SetO(p.Member, rows.At(0));
  }
  return v;
}

// The columns of a user that only the state changes and the group and
// rights of the dialog set; the main user keeps them as stored.
const std::set<std::string> cMainUserKeeps = {col::us_IsMain,   col::us_State,    col::us_AffltID,  col::us_AffltNM,
                                              col::us_DeptID,   col::us_DeptNM,   col::au_RoleID,   col::au_Afflts,
                                              col::au_Books,    col::au_DepotP,   col::au_DefDepot, col::au_DefAcc,
                                              col::au_IsNotAdu, col::au_InitPass, col::au_State};
// Never taken from a user save: the logon password (set by its owner or a
// reset), the logon bookkeeping and the dashboard's configuration.
const std::set<std::string> cUserNeverSent = {
    col::au_LoginPass, col::au_LoginDate, col::au_FirstDate, col::au_IndexesTop, col::au_Indexes, col::au_Trend,
    col::au_Ratio,     col::au_TipList,   col::us_Idx,       col::cn_IsCust,     col::cn_IsSupp,  col::cn_System,
    col::cn_FcAR,      col::cn_FcAP,      col::us_CNID,      col::au_CNID,       col::cn_ID,      col::cne_ID};

std::set<std::string> Joined(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::set<std::string> s = a;
  s.insert(b.begin(), b.end());
  return s;
}

// Another valid user of the company already has the logon name.
bool LoginTaken(TSrvStore& store, int64_t acc, const std::string& login, const std::string& id) {
  return static_cast<bool>(store.Row(cUserBookTable, "UserCode = " + std::to_string(acc) +
                                                         " AND au_LoginName = " + SrvText(login) +
                                                         " AND au_CNID <> " + Id(id) + " AND State > 0"));
}

ISuperObject ExSave(TSrvStore& store, const TSrvRequest& req) {
  const TActor a = ActorOf(store, req);
  Require(a, cSrvRegUsers);
  const ISuperObject& d = req.Data;
  const std::string id = UpperCase(StrTrim(d.S(col::us_CNID)));
  if (!SrvIsHexID(id)) Refuse(cMsgBadUser);
  const std::string name = Text(d, col::cn_Name, cMaxName, cMsgBadUser);
  if (name.empty()) Refuse(cMsgNoName);
  const std::string login = Text(d, col::au_LoginName, cMaxName, cMsgBadUser);
  const std::string initPass = Text(d, col::au_InitPass, cMaxPass, cMsgBadUser);
  const std::string now = NowDateTimeText();
  const int64_t period = SrvPeriodOf(now);

  TSrvWrite write(store);
  ISuperObject storedUser = Stored(store, cUserTable, col::us_CNID, id, a.Acc);
  ISuperObject storedBook = Stored(store, cUserBookTable, col::au_CNID, id, a.Acc);
  ISuperObject storedPerson = Stored(store, cPersonTable, col::cn_ID, id, a.Acc);
  ISuperObject storedExt = Stored(store, cPersonExtTable, col::cne_ID, id, a.Acc);
  if (storedPerson && storedPerson.I(col::cn_IsUser) != 1) Refuse(cMsgBadUser);  // a partner, not a person of the staff
  const bool isMain = storedUser && storedUser.I(col::us_IsMain) == 1;
  if (isMain && !a.IsMain) Refuse(cSrvMsgMainOnly);
  RequireWithinOwnUser(store, a, id);
  if (!login.empty() && LoginTaken(store, a.Acc, login, id)) Refuse(cSrvMsgLoginTaken);
  // an empty initial password keeps the one stored
  if (!login.empty() && !isMain && initPass.empty() && !SrvHasInitPass(store, a.Acc, id)) Refuse(cMsgNoInitPass);
  if (isMain && login.empty()) Refuse(cMsgMainLogin);

  const std::set<std::string> keep = isMain ? Joined(cUserNeverSent, cMainUserKeeps) : cUserNeverSent;
  ISuperObject user = Merged(storedUser, d, cUserTable, keep);
  ISuperObject book = Merged(storedBook, d, cUserBookTable, keep);
  ISuperObject person = Merged(storedPerson, d, cPersonTable, keep);
  ISuperObject ext = Merged(storedExt, d, cPersonExtTable, keep);
  user.SetS(col::us_CNID, id);
  book.SetS(col::au_CNID, id);
  person.SetS(col::cn_ID, id);
  ext.SetS(col::cne_ID, id);
  book.SetS(col::au_InitPass, "");  // kept as a hash of its own, never in the row
  person.SetS(col::cn_Name, name);
  person.SetI(col::cn_IsUser, 1);
  person.SetI(col::cn_IsCust, 0);
  person.SetI(col::cn_IsSupp, 0);
  book.SetS(col::au_LoginName, login);
  // the dialog's telephone and address boxes are those of the extension row
  if (d.Has("cn_Tel")) ext.SetS(col::cne_PhnNum, Text(d, "cn_Tel", cMaxText, cMsgBadUser));
  if (d.Has("cn_Add")) ext.SetS(col::cne_Adr, Text(d, "cn_Add", cMaxText, cMsgBadUser));

  if (!isMain) {
    user.SetI(col::us_IsMain, 0);
    if (!initPass.empty()) SrvStoreInitPass(store, a.Acc, id, initPass);
    book.SetS(col::au_Afflts, NumberList(book.S(col::au_Afflts)));
    book.SetS(col::au_Books, NumberList(book.S(col::au_Books)));
    book.SetS(col::au_DepotP, HexList(book.S(col::au_DepotP)));
    const std::string roleID = UpperCase(StrTrim(book.S(col::au_RoleID)));
    if (!roleID.empty()) {
      if (!SrvIsHexID(roleID)) Refuse(cMsgBadUser);
      ISuperObject role = Stored(store, cRoleTable, col::prv_ID, roleID, a.Acc);
      if (!role || role.I("State") <= 0) Refuse(cMsgNoRole);
      const bool kept = storedBook && UpperCase(storedBook.S(col::au_RoleID)) == roleID;
      // only an administrator makes another one
      if (role.I(col::prv_IsMain) == 1 && !a.IsAdmin && !kept) Refuse(cMsgAdminOnly);
      // nobody hands out a right he lacks himself
      if (!kept && !WithinOwn(a, ISuperObject::Parse(role.S(col::prv_Re)), role.I(col::prv_Price)))
        Refuse(cSrvMsgMoreRights);
    }
    book.SetS(col::au_RoleID, roleID);
    for (const char* col : {col::au_DefDepot, col::au_DefAcc, col::us_DeptID}) {
      ISuperObject& row = std::string(col).rfind("us_", 0) == 0 ? user : book;
      const std::string v = UpperCase(StrTrim(row.S(col)));
      if (!v.empty() && !SrvIsHexID(v)) Refuse(cMsgBadUser);
      row.SetS(col, v);
    }
    if (user.I(col::us_AffltID) <= 0) user.SetI(col::us_AffltID, a.Branch);
    // the names shown with the user
    ISuperObject aff = store.Row("b_afflt", "af_ID = " + std::to_string(user.I(col::us_AffltID)) +
                                                " AND UserCode = " + a.UC());
    if (!aff) Refuse(cMsgBadUser);
    user.SetS(col::us_AffltNM, aff.S(col::af_Name));
    const std::string deptID = user.S(col::us_DeptID);
    ISuperObject dept = deptID.empty() ? ISuperObject()
                                       : store.Row("b_type", "ct_ID = " + Id(deptID) + " AND UserCode = " + a.UC() +
                                                                 " AND ct_Type = " + std::to_string(cDeptType));
    if (!deptID.empty() && !dept) Refuse(cMsgBadUser);
    user.SetS(col::us_DeptNM, dept ? dept.S(col::ct_Name) : "");
  }
  if (!storedUser) {
    for (const ISuperObject& row : {user, book, person, ext}) NewRowCols(row, a, period);
    user.SetI(col::us_State, 1);
    book.SetI(col::au_State, 1);
    book.SetS(col::au_LoginPass, "");
    book.SetS(col::au_FirstDate, TodayText());
    ISuperObject last = store.Writer().ExecQry("SELECT MAX(us_Idx) AS m FROM b_user WHERE UserCode = " + a.UC());
    user.SetI(col::us_Idx, (last.Length() ? last.At(0).I("m") : 0) + 1);
  } else {
    // the person rows follow the user row's state
    for (const ISuperObject& row : {book, person, ext}) {
      if (!row.Has("AccPer")) NewRowCols(row, a, period);
      row.SetI("State", storedUser.I("State"));
    }
  }
  const int64_t ct = store.NextCounter(a.Acc, now);
  store.WriteRows(cPersonTable, person, a.Acc, ct, now);
  store.WriteRows(cPersonExtTable, ext, a.Acc, ct, now);
  store.WriteRows(cUserTable, user, a.Acc, ct, now);
  store.WriteRows(cUserBookTable, book, a.Acc, ct, now);
  write.Commit();
  return UserRows(store, a.Acc, {id}, false);
}

// The states a list may set: deleted, valid, void.
int64_t CheckedState(const ISuperObject& data, const char* mess) {
  return SrvState(data, 0, 2, -1, mess);
}

ISuperObject SetUserStates(TSrvStore& store, const TSrvRequest& req, const std::vector<std::string>& ids) {
  const TActor a = ActorOf(store, req);
  Require(a, cSrvRegUsers);
  const int64_t state = CheckedState(req.Data, cMsgBadUser);
  const std::string now = NowDateTimeText(), in = InIds(ids);
  TSrvWrite write(store);
  ISuperObject users = store.Rows(cUserTable, "UserCode = " + a.UC() + " AND us_CNID IN (" + in + ")");
  if (!users || users.Length() != ids.size()) Refuse(cMsgBadUser);
  for (const ISuperObject& u : users)
    if (u.I(col::us_IsMain) == 1) Refuse(cSrvMsgMainUser);
  const std::string ct = std::to_string(store.NextCounter(a.Acc, now));
  const std::string stamp = ", UpdateCt = " + ct + ", UpdateDate = " + SrvText(now) + " WHERE UserCode = " + a.UC();
  const std::string s = std::to_string(state);
  store.Writer().ExecSql("UPDATE b_user SET State = " + s + ", us_State = " + s + stamp + " AND us_CNID IN (" + in + ")");
  store.Writer().ExecSql("UPDATE b_userbook SET State = " + s + ", au_State = " + s + stamp + " AND au_CNID IN (" +
                         in + ")");
  store.Writer().ExecSql("UPDATE c_customer SET State = " + s + stamp + " AND cn_ID IN (" + in + ")");
  store.Writer().ExecSql("UPDATE c_customere SET State = " + s + stamp + " AND cne_ID IN (" + in + ")");
  write.Commit();
  return UserRows(store, a.Acc, ids, true);
}

ISuperObject ExState(TSrvStore& store, const TSrvRequest& req) {
  const std::string id = UpperCase(StrTrim(req.Data.S(col::us_CNID)));
  if (!SrvIsHexID(id)) Refuse(cMsgBadUser);
  return SetUserStates(store, req, {id});
}

ISuperObject ExBatState(TSrvStore& store, const TSrvRequest& req) {
  return SetUserStates(store, req, IdList(req.Data.S("IDList"), cMsgBadUser));
}

// Writes columns of one user's logon row (and his logon password, when
// given); answers {"UserBook"}.
ISuperObject SetUserBook(TSrvStore& store, const TActor& a, const std::string& id, const std::string& sets,
                         const std::string* loginPass = nullptr) {
  const std::string now = NowDateTimeText();
  TSrvWrite write(store);
  if (!Stored(store, cUserBookTable, col::au_CNID, id, a.Acc)) Refuse(cMsgBadUser);
  if (loginPass) SrvStoreLoginPass(store, a.Acc, id, *loginPass);
  const int64_t ct = store.NextCounter(a.Acc, now);
  store.Writer().ExecSql("UPDATE b_userbook SET " + sets + ", UpdateCt = " + std::to_string(ct) +
                         ", UpdateDate = " + SrvText(now) + " WHERE UserCode = " + a.UC() + " AND au_CNID = " + Id(id));
  write.Commit();
  ISuperObject v = SrvOk();
  v.SetO("UserBook", Stored(store, cUserBookTable, col::au_CNID, id, a.Acc));
  return v;
}

ISuperObject ExEditPass(TSrvStore& store, const TSrvRequest& req) {
  const TActor a = ActorOf(store, req);
  const std::string id = UpperCase(StrTrim(req.Data.S("ID")));
  if (id != a.UserID) Refuse(cSrvMsgOwnPass);
  const std::string pass = Text(req.Data, "Ps", cMaxPass, cMsgBadUser);
  if (pass.empty()) Refuse(cMsgNoPass);
  return SetUserBook(store, a, id, "au_LoginPass = " + SrvText(SrvLoginMark(pass)), &pass);
}

ISuperObject ExResetPass(TSrvStore& store, const TSrvRequest& req) {
  const TActor a = ActorOf(store, req);
  Require(a, cSrvRegUsers);
  const std::string id = UpperCase(StrTrim(req.Data.S("ID")));
  if (!SrvIsHexID(id)) Refuse(cMsgBadUser);
  ISuperObject user = Stored(store, cUserTable, col::us_CNID, id, a.Acc);
  if (!user) Refuse(cMsgBadUser);
  if (user.I(col::us_IsMain) == 1) Refuse(cSrvMsgMainReset);
  RequireWithinOwnUser(store, a, id);
  const std::string none;
  return SetUserBook(store, a, id, "au_LoginPass = ''", &none);
}

// The dashboard's bit sets of the signed-on user's logon row.
ISuperObject ExSaveHomeCfg(TSrvStore& store, const TSrvRequest& req) {
  const TActor a = ActorOf(store, req);
  const std::string id = UpperCase(StrTrim(req.Data.S(col::au_CNID)));
  if (id != a.UserID) Refuse(cMsgBadUser);
  std::string sets;
  for (const char* col : {col::au_IndexesTop, col::au_Indexes, col::au_Trend, col::au_Ratio, col::au_TipList}) {
    if (!req.Data.Has(col)) continue;
    const ISuperObject v = req.Data.O(col);
    if (v.DataType() != stInt && v.DataType() != stDouble) Refuse(cMsgBadUser);
    sets += (sets.empty() ? "" : ", ") + std::string(col) + " = " + std::to_string(v.AsInteger());
  }
  if (sets.empty()) Refuse(cMsgBadUser);
  return SetUserBook(store, a, id, sets);
}

ISuperObject RoleRows(TSrvStore& store, int64_t acc, const std::vector<std::string>& ids, bool asArray) {
  ISuperObject rows =
      store.Rows(cRoleTable, "UserCode = " + std::to_string(acc) + " AND prv_ID IN (" + InIds(ids) + ")");
  ISuperObject v = SrvOk();
  if (!rows) rows = ISuperObject::Array();
  if (asArray)
    v.SetO("RoleG", rows);
  else if (rows.Length())
    v.SetO("RoleG", rows.At(0));
  return v;
}

ISuperObject ExRoleSave(TSrvStore& store, const TSrvRequest& req) {
  const TActor a = ActorOf(store, req);
  Require(a, cSrvRegRoles);
  const ISuperObject& d = req.Data;
  const std::string id = UpperCase(StrTrim(d.S(col::prv_ID)));
  if (!SrvIsHexID(id)) Refuse(cMsgBadRole);
  const std::string name = Text(d, col::prv_Name, cMaxRoleName, cMsgBadRole);
  if (name.empty()) Refuse(cMsgNoRoleName);
  const int64_t me = SrvInt(d, col::prv_Me, 0, cMsgBadRole), price = SrvInt(d, col::prv_Price, 0, cMsgBadRole);
  if (me < 0 || me > 3 || price < 0) Refuse(cMsgBadRole);
  std::string re = d.S(col::prv_Re);
  if (re.size() > cMaxRights) Refuse(cMsgBadRole);
  if (StrTrim(re).empty()) re = "{}";
  ISuperObject rights = ISuperObject::Parse(re);
  if (!rights.IsObject()) Refuse(cMsgBadRole);
  for (const auto& [reg, v] : rights.Members())
    if (reg.empty() || reg.find_first_not_of("0123456789") != std::string::npos ||
        (v.DataType() != stInt && v.DataType() != stBoolean))
      Refuse(cMsgBadRole);
  const std::string now = NowDateTimeText();

  if (!WithinOwn(a, rights, price)) Refuse(cSrvMsgMoreRights);

  TSrvWrite write(store);
  ISuperObject stored = Stored(store, cRoleTable, col::prv_ID, id, a.Acc);
  if (stored && stored.I(col::prv_IsMain) == 1) Refuse(cSrvMsgAdminRole);
  ISuperObject row = stored ? stored : ISuperObject::Object();
  if (!stored) NewRowCols(row, a, SrvPeriodOf(now));
  row.SetS(col::prv_ID, id);
  row.SetI(col::prv_IsMain, 0);
  row.SetS(col::prv_Name, name);
  row.SetI(col::prv_Me, me);
  row.SetI(col::prv_Price, price);  // every bit, also those the editor does not show
  row.SetS(col::prv_Re, rights.AsJSon());
  const int64_t ct = store.NextCounter(a.Acc, now);
  store.WriteRows(cRoleTable, row, a.Acc, ct, now);
  write.Commit();
  return RoleRows(store, a.Acc, {id}, false);
}

ISuperObject SetRoleStates(TSrvStore& store, const TSrvRequest& req, const std::vector<std::string>& ids, bool asArray) {
  const TActor a = ActorOf(store, req);
  Require(a, cSrvRegRoles);
  const int64_t state = CheckedState(req.Data, cMsgBadRole);
  const std::string now = NowDateTimeText(), in = InIds(ids);
  TSrvWrite write(store);
  ISuperObject roles = store.Rows(cRoleTable, "UserCode = " + a.UC() + " AND prv_ID IN (" + in + ")");
  if (!roles || roles.Length() != ids.size()) Refuse(cMsgBadRole);
  for (const ISuperObject& r : roles)
    if (r.I(col::prv_IsMain) == 1) Refuse(cSrvMsgAdminRole);
  const int64_t ct = store.NextCounter(a.Acc, now);
  store.Writer().ExecSql("UPDATE b_prvlg SET State = " + std::to_string(state) + ", UpdateCt = " + std::to_string(ct) +
                         ", UpdateDate = " + SrvText(now) + " WHERE UserCode = " + a.UC() + " AND prv_ID IN (" + in +
                         ")");
  write.Commit();
  return RoleRows(store, a.Acc, ids, asArray);
}

ISuperObject ExRoleState(TSrvStore& store, const TSrvRequest& req) {
  const std::string id = UpperCase(StrTrim(req.Data.S(col::prv_ID)));
  if (!SrvIsHexID(id)) Refuse(cMsgBadRole);
  return SetRoleStates(store, req, {id}, false);
}

ISuperObject ExBatRoleState(TSrvStore& store, const TSrvRequest& req) {
  return SetRoleStates(store, req, IdList(req.Data.S("IDList"), cMsgBadRole), true);
}

// ---- Clearing a book's operating data ----

// What one clearing marks State 0: a company table, within the book or the
// whole company, the rows matching a condition (the company's and, with
// InBook, the book's scope are added).
struct TClearPart {
  const char* Table;
  bool InBook;
  std::string Where;  // empty: every row of the scope
};

// The record type of the money accounts' opening balances.
constexpr int cAccOpeningType = 901;

// The parts of one clearing, by the request's five switches.
std::vector<TClearPart> ClearParts(const ISuperObject& d, const std::string& uc, const std::string& keptUsers,
                                   const std::string& keptRoles, const std::string& keptDepts) {
  std::vector<TClearPart> parts;
  if (d.B("I")) {  // every document of the book: orders, stock, transfers, money, projects, plans
    for (const char* t : {"m_stockrecord", "m_stockrecorde", "m_stockrecordg", "m_invoice", "m_invoicee", "i_price",
                          "d_plan", "d_project", "f_customer", "f_customee", "i_inv", "i_inve", "i_invchecks",
                          "i_invcheckse", "i_invacce", "i_invaccp"})
      parts.push_back({t, true, ""});
    // The money accounts' opening balances are set-up, not business: the
    // dialog does not name them, and they stay.
    const std::string openings = "SELECT fn_ID FROM f_finance WHERE UserCode = " + uc + " AND fn_TypeID = " +
                                 std::to_string(cAccOpeningType);
    parts.push_back({"f_finance", true, "fn_TypeID <> " + std::to_string(cAccOpeningType)});
    parts.push_back({"f_financee", true, "fne_FNID IS NULL OR fne_FNID NOT IN (" + openings + ")"});
    parts.push_back({"f_acc", true, "fac_FNID IS NULL OR fac_FNID NOT IN (" + openings + ")"});
  }
  if (d.B("C")) parts.push_back({"b_cmmdt", false, ""});
  if (d.B("S")) {  // partners (not the two every document falls back on) and CRM resources
    const std::string partners =
        "SELECT cn_ID FROM c_customer WHERE UserCode = " + uc + " AND cn_IsUser = 0 AND cn_System = 0";
    parts.push_back({"c_customer", false, "cn_IsUser = 0 AND cn_System = 0"});
    parts.push_back({"c_customere", false, "cne_ID IN (" + partners + ")"});
    parts.push_back({"c_customera", false, "ca_CustID IN (" + partners + ")"});
    for (const char* t : {"c_crmcust", "c_crmcomm", "c_crmexc"}) parts.push_back({t, false, ""});
  }
  if (d.B("U")) {  // users but the main one and the signed-on one, their groups and departments
    parts.push_back({"b_user", false, "us_CNID NOT IN (" + keptUsers + ")"});
    parts.push_back({"b_userbook", false, "au_CNID NOT IN (" + keptUsers + ")"});
    parts.push_back({"c_customer", false, "cn_IsUser = 1 AND cn_ID NOT IN (" + keptUsers + ")"});
    parts.push_back({"c_customere", false,
                     "cne_ID NOT IN (" + keptUsers + ") AND cne_ID IN (SELECT cn_ID FROM c_customer WHERE UserCode = " +
                         uc + " AND cn_IsUser = 1)"});
    parts.push_back({"b_prvlg", false, "prv_IsMain = 0 AND prv_ID NOT IN (" + keptRoles + ")"});
    parts.push_back({"b_type", false, "ct_Type = " + std::to_string(cDeptType) + " AND ct_ID NOT IN (" + keptDepts + ")"});
  }
  if (d.B("T")) {  // depots but the system one, units, and every dictionary but the departments
    parts.push_back({"b_depot", false, "dp_System = 0"});
    parts.push_back({"b_cmmdtunit", false, ""});
    parts.push_back({"b_type", false, "ct_Type <> " + std::to_string(cDeptType)});
  }
  return parts;
}

// The switches of a clearing hold together: partners and commodities go
// only with the documents, the users only with those three, the auxiliary
// data only with all four.
void CheckClearSwitches(const ISuperObject& d) {
  const bool i = d.B("I"), c = d.B("C"), s = d.B("S"), u = d.B("U"), t = d.B("T");
  if (!i && !c && !s && !u && !t) Refuse("请选择要清除的数据！");
  if (((c || s) && !i) || (u && !(i && c && s)) || (t && !(i && c && s && u))) Refuse(cMsgBadClear);
}

// The ids of a column of the rows, as an IN list ("NULL" when none).
std::string IdsOf(const ISuperObject& rows, const char* col) {
  std::set<std::string> ids;
  for (const ISuperObject& r : rows)
    if (SrvIsHexID(r.S(col))) ids.insert(UpperCase(r.S(col)));
  std::string s;
  for (const std::string& id : ids) s += (s.empty() ? "" : ",") + Id(id);
  return s.empty() ? "NULL" : s;
}

ISuperObject ClearData(TSrvStore& store, const TSrvRequest& req) {
  const TActor a = ActorOf(store, req);
  Require(a, cSrvRegClear);
  CheckClearSwitches(req.Data);
  SrvCheckPassword(store, a.Acc, a.User, StrTrim(req.Data.S("P")), req.Source);
  const std::string now = NowDateTimeText();

  TSrvWrite write(store);
  ISuperObject acc = store.Row("a_ccunt", "acc_ID = " + a.UC());
  if (!acc || acc.I("acc_ClearNum") <= 0) Refuse(cSrvMsgNoClears);
  // Kept: the main user and the signed-on one, their groups and departments
  // (with the departments above them), and the administrator group.
  ISuperObject kept = store.Rows(cUserTable, "UserCode = " + a.UC() + " AND (us_IsMain = 1 OR us_CNID = " +
                                                 Id(a.UserID) + ")");
  const std::string keptUsers = IdsOf(kept, col::us_CNID);
  const std::string keptRoles =
      IdsOf(store.Rows(cUserBookTable, "UserCode = " + a.UC() + " AND au_CNID IN (" + keptUsers + ")"), col::au_RoleID);
  ISuperObject depts = ISuperObject::Array();
  for (ISuperObject level = kept; level && level.Length();) {
    const std::string ids = IdsOf(level, depts.Length() ? col::ct_PID : col::us_DeptID);
    level = ids == "NULL" ? ISuperObject()
                          : store.Rows("b_type", "UserCode = " + a.UC() + " AND ct_ID IN (" + ids + ")");
    for (const ISuperObject& r : level) depts.Add(r);
    if (depts.Length() > 64) break;  // a tree is never this deep
  }
  const std::string keptDepts = IdsOf(depts, col::ct_ID);

  const int64_t ct = store.NextCounter(a.Acc, now);
  for (const TClearPart& p : ClearParts(req.Data, a.UC(), keptUsers, keptRoles, keptDepts)) {
    if (TSqlMerge::ColumnsOf(p.Table).Count() == 0) continue;  // a table this store does not have
    std::string sql = "UPDATE " + std::string(p.Table) + " SET State = 0, UpdateCt = " + std::to_string(ct) +
                      ", UpdateDate = " + SrvText(now) + " WHERE UserCode = " + a.UC() + " AND State <> 0";
    if (p.InBook) sql += " AND AccBookID = " + std::to_string(a.Book);
    if (!p.Where.empty()) sql += " AND (" + p.Where + ")";
    store.Writer().ExecSql(sql);
  }
  if (req.Data.B("I")) {
    // The partners' balances follow their open items, now voided with the
    // documents: each is summed again from what stays open (another book's),
    // so that the lists and the home page read what the reports read.
    const std::string from = PartnerItemsFrom("f_customer", "s_recordno", "c_customer.cn_ID", a.UC());
    store.Writer().ExecSql("UPDATE c_customer SET cn_FcAR = (SELECT " + PartnerBalanceSum(true) + from +
                           "), cn_FcAP = (SELECT " + PartnerBalanceSum(false) + from + "), UpdateCt = " +
                           std::to_string(ct) + ", UpdateDate = " + SrvText(now) + " WHERE UserCode = " + a.UC() +
                           " AND State <> 0 AND (IFNULL(cn_FcAR, 0) <> 0 OR IFNULL(cn_FcAP, 0) <> 0)");
  }
  store.Writer().ExecSql("UPDATE a_ccunt SET acc_ClearNum = acc_ClearNum - 1 WHERE acc_ID = " + a.UC());
  write.Commit();
  ISuperObject v = SrvOk();
  ISuperObject after = store.Row("a_ccunt", "acc_ID = " + a.UC());
  v.SetI("ClearNum", after.I("acc_ClearNum"));
  v.SetO("AccUnt", after);
  return v;
}

}  // namespace

void RegisterSrvUserRoutes(TSrvRoutes& routes) {
  routes.Add("UserDBSave", "ExSave", ExSave, cSrvSmallData);
  routes.Add("UserDBSave", "ExState", ExState, cSrvSmallData);
  routes.Add("UserDBSave", "ExBatState", ExBatState);
  routes.Add("UserDBSave", "ExEditPass", ExEditPass, cSrvSmallData);
  routes.Add("UserDBSave", "ExResetPass", ExResetPass, cSrvSmallData);
  routes.Add("UserDBSave", "ExSaveHomeCfg", ExSaveHomeCfg, cSrvSmallData);
  routes.Add("UserDBSave", "ExRoleSave", ExRoleSave, cSrvSmallData);
  routes.Add("UserDBSave", "ExRoleState", ExRoleState, cSrvSmallData);
  routes.Add("UserDBSave", "ExBatRoleState", ExBatRoleState);
  routes.Add("SettingDBSave", "ClearData", ClearData, cSrvSmallData);
}
