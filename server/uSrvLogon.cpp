#include "uSrvLogon.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "core/uColsCompany.h"
#include "core/uColsContact.h"
#include "core/uColsMaster.h"
#include "core/uColsType.h"
#include "core/uEncrypt.h"
#include "core/uFunction.h"
#include "core/uPhoneNumber.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "uSrvGuard.h"
#include "uSrvPass.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"
#include "uSrvUpdate.h"
#include "uSrvWelfare.h"

namespace {

constexpr const char* cBookName = "默认账套";
constexpr const char* cAffName = "总部";
constexpr const char* cAdminRole = "系统管理员";
constexpr const char* cMainUserName = "管理员";
constexpr const char* cDefCust = "零售客户";
constexpr const char* cDefSupp = "默认供应商";
constexpr const char* cDefDept = "综合部";
constexpr int64_t cDeptType = 11;  // ct_Type of departments

// The longest texts taken, in characters: names go into SQL conditions.
constexpr size_t cMaxName = 64;
constexpr size_t cMaxCoName = 100;
constexpr size_t cMaxPhone = 20;
constexpr size_t cMaxCode = 16;
constexpr size_t cMaxPass = 512;  // enciphered: four digits per character typed

[[noreturn]] void Refuse(const std::string& mess) { throw std::runtime_error(mess); }

TSrvPassGuard& PassGuard() {
  static TSrvPassGuard guard;
  return guard;
}

TSrvCodeBook& Codes() {
  static TSrvCodeBook book;
  return book;
}

// A text member of a request, refused when it is longer than maxChars
// characters (the request's texts are well-formed UTF-8).
std::string Text(const ISuperObject& data, const char* name, const char* label, size_t maxChars) {
  std::string text = data.S(name);
  size_t chars = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  if (chars > maxChars) Refuse(std::string(label) + "过长（最多" + std::to_string(maxChars) + "个字符）！");
  return text;
}

// The ways a password reaches the server, each guarded on its own: a client
// that still sends an identity with an old password locks that identity for
// a while, but not the user's logon.
enum class TPassWay { Typed, Identity };

std::string GuardKey(TPassWay way, int64_t accID, const std::string& userID) {
  return (way == TPassWay::Typed ? "typed:" : "identity:") + std::to_string(accID) + ":" + UpperCase(userID);
}

// One password check of a user from a source: a wrong password is refused
// with mess, after a pause once there were several for the user or from the
// source; a right one is answered at once.
void GuardedCheck(TPassWay way, int64_t accID, const std::string& userID, const std::string& source, bool right,
                  const std::string& mess) {
  const std::string key = GuardKey(way, accID, userID), from = "source:" + source;
  const TSrvClock::time_point now = TSrvClock::now();
  PassGuard().Begin(key, now);
  PassGuard().Begin(from, now);
  if (right) {
    PassGuard().Passed(key);
    PassGuard().Abandoned(from);  // a source's count is not cleared by one account it knows
    return;
  }
  const TSrvClock::duration pause = std::max(PassGuard().Failed(key, now), PassGuard().Failed(from, now));
  throw ESrvSlowRefusal(mess, pause);
}

std::string Id(const std::string& s) { return TSqlMerge::X(s); }

// The fixed columns of a company row made by the server.
ISuperObject CompanyRow(const TSrvCompany& c, int64_t period) {
  ISuperObject r = ISuperObject::Object();
  r.SetI("AccPer", period);
  r.SetI("AffltID", c.AffID);
  r.SetI("AccBookID", c.BookID);
  r.SetS("UserID", c.UserID);
  r.SetI("State", 1);
  return r;
}

bool InList(const std::string& list, int64_t id) {
  const std::string want = std::to_string(id);
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (StrTrim(std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start)) ==
        want)
      return true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return false;
}

// The stored password a typed one must match: the logon password once set,
// else the initial one.
void CheckPassword(TSrvStore& store, int64_t accID, const ISuperObject& user, const std::string& typed,
                   const std::string& source) {
  bool initial = false;
  const bool right = SrvPassMatches(store, accID, user.S(col::us_CNID), typed, &initial);
  GuardedCheck(TPassWay::Typed, accID, user.S(col::us_CNID), source, right,
               initial ? "初始密码不正确！" : "密码不正确！");
}

// State and rights of a user who is not the company's main user.
void CheckUserRights(const ISuperObject& user, int64_t bookID, int64_t affID) {
  if (user.I(col::us_IsMain) == 1) return;
  if (user.I(col::us_State) != 1) Refuse("该用户被停用！");
  if (!InList(user.S(col::au_Afflts), affID)) Refuse("该用户没有登录当前分店权限！");
  if (!InList(user.S(col::au_Books), bookID)) Refuse("该用户没有登录当前账套权限！");
}

// A user of the company by logon name; deleted users (State 0) sign on no more.
ISuperObject FindUser(TSrvStore& store, int64_t accID, const std::string& loginName) {
  ISuperObject user = store.Row("v_usera", "au_LoginName = " + SrvText(loginName) + " AND UserCode = " +
                                               std::to_string(accID) + " AND State > 0");
  if (!user) Refuse("用户账号不存在！");
  return user;
}

void SetPart(const ISuperObject& reply, const char* name, const ISuperObject& part) {
  reply.SetO(name, part ? part : ISuperObject::Null());
}

// The logon reply of a user of a company, book and branch.
ISuperObject BuildReply(TSrvStore& store, int64_t accID, int64_t bookID, int64_t affID, const std::string& userID,
                        const std::string& roleID) {
  const std::string uc = std::to_string(accID);
  ISuperObject acc = store.Row("a_ccunt", "acc_ID = " + uc);
  ISuperObject reply = SrvOk();
  SetPart(reply, "NeInfo", store.Row("a_neinfo", "UserCode = " + uc));
  SetPart(reply, "AccUnt", acc);
  SetPart(reply, "Vers", store.Row("a_version", "av_ID = " + std::to_string(acc ? acc.I("acc_Type") : 0)));
  // every row by its id within the company
  const std::string mine = " AND UserCode = " + uc;
  SetPart(reply, "AccBook", store.Row("b_accbook", "ab_ID = " + std::to_string(bookID) + mine));
  SetPart(reply, "Afflt", store.Row("b_afflt", "af_ID = " + std::to_string(affID) + mine));
  SetPart(reply, "User", store.Row("b_user", "us_CNID = " + Id(userID) + mine));
  SetPart(reply, "UserBook", store.Row("b_userbook", "au_CNID = " + Id(userID) + mine));
  SetPart(reply, "UserInfo", store.Row("c_customer", "cn_ID = " + Id(userID) + mine));
  SetPart(reply, "RoleG", roleID.empty() ? ISuperObject() : store.Row("b_prvlg", "prv_ID = " + Id(roleID) + mine));
  ISuperObject cust = store.Rows("c_customer", "UserCode = " + uc + " AND cn_System = 1", " ORDER BY cn_Code");
  SetPart(reply, "Cust", cust ? cust : ISuperObject::Array());
  ISuperObject dept = store.Rows("v_dept", "UserCode = " + uc + " AND State = 1", " ORDER BY ct_Idx");
  SetPart(reply, "Dept", dept ? dept : ISuperObject::Array());
  SetPart(reply, "Score", store.Row("a_score", "UserCode = " + uc));
  return reply;
}

// Stamps the user's logon date (a company row: it takes the counter).
void TouchLogin(TSrvStore& store, int64_t accID, const std::string& userID) {
  const std::string now = NowDateTimeText();
  const int64_t ct = store.NextCounter(accID, now);
  store.Writer().ExecSql("UPDATE b_userbook SET au_LoginDate = " + SrvText(TodayText()) +
                     ", UpdateCt = " + std::to_string(ct) + ", UpdateDate = " + SrvText(now) +
                     " WHERE au_CNID = " + Id(userID));
}

ISuperObject Logon(TSrvStore& store, const TSrvRequest& req) {
  const ISuperObject& d = req.Data;
  const std::string account = StrTrim(Text(d, "acc_Lname", "企业账户", cMaxName));
  const std::string bookName = Text(d, col::ab_Name, "账套名称", cMaxName);
  const std::string affName = Text(d, col::af_Name, "机构名称", cMaxName);
  const std::string userName = Text(d, "UserName", "用户账号", cMaxName);
  const std::string pass = Text(d, "UserPass", "密码", cMaxPass);
  ISuperObject acc = store.Row("a_ccunt", "acc_Lname = " + SrvText(account));
  if (!acc) Refuse("企业账户不存在！");
  const int64_t accID = acc.I("acc_ID");
  if (acc.Has("acc_State") && acc.I("acc_State") != 1) Refuse("企业账户已被停用！");
  const std::string uc = std::to_string(accID);
  ISuperObject book = store.Row("b_accbook", "ab_Name = " + SrvText(bookName) + " AND UserCode = " + uc);
  if (!book || book.I("State") != 1) Refuse("账套不存在或被禁用！");
  ISuperObject aff = store.Row("b_afflt", "af_Name = " + SrvText(affName) + " AND UserCode = " + uc);
  if (!aff || aff.I("State") != 1) Refuse("机构不存在或被禁用！");
  ISuperObject user = FindUser(store, accID, userName);
  CheckPassword(store, accID, user, pass, req.Source);
  CheckUserRights(user, book.I(col::ab_ID), aff.I(col::af_ID));

  // The logon's date and count: written now, or after an upload under way
  // (the logon does not wait for it).
  const std::string userID = user.S(col::us_CNID);
  store.WriteSoon([&store, accID, userID] {
    store.Writer().ExecSql("UPDATE a_ccunt SET acc_Lastdate = " + SrvText(TodayText()) +
                           ", acc_Lcount = acc_Lcount + 1 WHERE acc_ID = " + std::to_string(accID));
    TouchLogin(store, accID, userID);
  });
  ISuperObject reply = BuildReply(store, accID, book.I(col::ab_ID), aff.I(col::af_ID), userID, user.S(col::au_RoleID));
  // a newer program on offer
  if (ISuperObject up = SrvUpdateOffer(store.DataFolder(), d.I("VarNum"))) reply.SetO("Up", up);
  return reply;
}

ISuperObject SwitchUser(TSrvStore& store, const TSrvRequest& req) {
  const int64_t accID = SrvCheckIdentity(store, req);
  const int64_t bookID = req.Identity.I("B"), affID = req.Identity.I("A");
  ISuperObject user = FindUser(store, accID, Text(req.Data, "N", "用户账号", cMaxName));
  CheckPassword(store, accID, user, Text(req.Data, "P", "密码", cMaxPass), req.Source);
  CheckUserRights(user, bookID, affID);
  const std::string userID = user.S(col::us_CNID);
  store.WriteSoon([&store, accID, userID] { TouchLogin(store, accID, userID); });
  ISuperObject reply = BuildReply(store, accID, bookID, affID, userID, user.S(col::au_RoleID));
  reply.SetB("ResultNotUpdate", true);
  return reply;
}

ISuperObject AccountByPhone(TSrvStore& store, const std::string& phone) {
  return store.Row("a_ccunt", "acc_PhNum = " + SrvText(phone) + " OR acc_Lname = " + SrvText(phone));
}

std::string CheckedPhone(const ISuperObject& data) {
  std::string phone = StrTrim(Text(data, "T", "手机号码", cMaxPhone));
  if (phone.empty() || !IsPhone(phone)) Refuse("请输入有效的手机号码！");
  return phone;
}

// Writes a line to the console unless that would wait: a console that nobody
// reads (a full pipe) drops the line. Lines are not cut: one that does not
// fit is dropped whole.
void SrvConsoleLine(const std::string& text) {
  static std::mutex lock;
  const std::string line = text + '\n';
  std::lock_guard<std::mutex> g(lock);  // only ever held for a look and one write that does not wait
  pollfd p{STDOUT_FILENO, POLLOUT, 0};
  if (::poll(&p, 1, 0) != 1 || !(p.revents & POLLOUT)) return;
  const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
  if (flags < 0) return;
  // The console's own blocking mode is kept for everyone else sharing it;
  // a pipe takes a line under its atomic size whole or not at all.
  if (line.size() <= PIPE_BUF || (flags & O_NONBLOCK)) {
    const ssize_t n = ::write(STDOUT_FILENO, line.data(), line.size());
    (void)n;
  }
}

// "Sends" a code: the stand-in has no SMS gateway, so the message goes to the
// outbox file of its data folder (readable by the server's user only), the
// record, and to its console, which must never hold a request up: the line
// is written after the file, outside its lock, and dropped when the console
// does not take it at once.
void SendCode(TSrvStore& store, const std::string& phone, const char* purpose, const std::string& source) {
  static std::mutex lock;
  const std::string code = Codes().Issue(purpose, phone, TSrvClock::now(), source);
  const std::string line = NowDateTimeText() + '\t' + phone + '\t' + purpose + '\t' + code + '\n';
  {
    std::lock_guard<std::mutex> g(lock);
    const std::string file = (std::filesystem::path(store.DataFolder()) / cSrvOutboxFile).string();
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("短信验证码发送失败，请稍后再试！");
    ::fchmod(fd, 0600);
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    if (!written) throw std::runtime_error("短信验证码发送失败，请稍后再试！");
  }
  SrvConsoleLine("hengsuan-server: 短信 " + phone + " " + purpose + " " + code);
}

// Uses up the code the request carries for its number and purpose.
void UseCode(const TSrvRequest& req, const std::string& phone, const char* purpose) {
  Codes().Use(purpose, phone, StrTrim(Text(req.Data, "VC", "验证码", cMaxCode)), req.Source, TSrvClock::now());
}

ISuperObject VerCodeReg(TSrvStore& store, const TSrvRequest& req) {
  const std::string phone = CheckedPhone(req.Data);
  if (StrTrim(Text(req.Data, "C", "公司名称", cMaxCoName)).empty()) Refuse("请输入公司名称！");
  Codes().Allow(req.Source, TSrvClock::now());
  if (AccountByPhone(store, phone)) Refuse("该手机号码已注册，请直接登录或找回密码！");
  SendCode(store, phone, cSrvCodeReg, req.Source);
  return SrvOk();
}

ISuperObject VerCodePass(TSrvStore& store, const TSrvRequest& req) {
  const std::string phone = CheckedPhone(req.Data);
  Codes().Allow(req.Source, TSrvClock::now());
  if (!AccountByPhone(store, phone)) Refuse("该手机号码未注册！");
  SendCode(store, phone, cSrvCodePass, req.Source);
  return SrvOk();
}

// A reset answers a number that is not signed up as it answers a signed-up
// one without a current code: the code is looked at first.
ISuperObject ResetPass(TSrvStore& store, const TSrvRequest& req) {
  const std::string phone = CheckedPhone(req.Data);
  const std::string pass = StrTrim(Text(req.Data, "P", "新登录密码", cMaxPass));
  if (pass.empty()) Refuse("请输入新登录密码！");
  ISuperObject acc = AccountByPhone(store, phone);
  UseCode(req, phone, cSrvCodePass);
  if (!acc) Refuse(TSrvCodeBook::cMsgWrong);  // never reached: no code goes to such a number
  const int64_t accID = acc.I("acc_ID");
  ISuperObject main = store.Row("v_usera", "us_IsMain = 1 AND UserCode = " + std::to_string(accID));
  if (!main) Refuse("找不到该企业账户的主账号！");

  const std::string now = NowDateTimeText();
  TSrvWrite write(store);
  const int64_t ct = store.NextCounter(accID, now);
  SrvStoreLoginPass(store, accID, main.S(col::us_CNID), pass);
  store.Writer().ExecSql("UPDATE b_userbook SET au_LoginPass = " + SrvText(SrvLoginMark(pass)) +
                         ", UpdateCt = " + std::to_string(ct) + ", UpdateDate = " + SrvText(now) +
                         " WHERE au_CNID = " + Id(main.S(col::us_CNID)) + " AND UserCode = " + std::to_string(accID));
  write.Commit();
  // The owner proved who they are: earlier wrong passwords slow them no more.
  for (TPassWay way : {TPassWay::Typed, TPassWay::Identity})
    PassGuard().Clear(GuardKey(way, accID, main.S(col::us_CNID)));
  ISuperObject v = SrvOk();
  v.SetB("ResultNotUpdate", true);
  return v;
}

ISuperObject RegUser(TSrvStore& store, const TSrvRequest& req) {
  const std::string coName = StrTrim(Text(req.Data, "C", "公司名称", cMaxCoName));
  if (coName.empty()) Refuse("请输入公司名称！");
  const std::string phone = CheckedPhone(req.Data);
  const std::string pass = StrTrim(Text(req.Data, "P", "登录密码", cMaxPass));
  if (pass.empty()) Refuse("请输入登录密码！");
  constexpr const char* cMsgTaken = "该手机号码已注册，请直接登录或找回密码！";
  if (AccountByPhone(store, phone)) Refuse(cMsgTaken);
  UseCode(req, phone, cSrvCodeReg);
  TSrvCompany c;
  c.CoName = coName;
  c.Phone = phone;
  c.LName = phone;
  c.UserName = cSrvAdminLogon;
  c.PersonName = cMainUserName;
  c.Pass = pass;
  c.UserID = NewRecordID();
  c.RoleID = NewRecordID();
  c.CustID = NewRecordID();
  c.SuppID = NewRecordID();
  c.DeptID = NewRecordID();
  c.DepotID = NewRecordID();
  c.CashID = NewRecordID();
  TSrvWrite write(store);
  // Checked again in the write: a sign-up of the same number may have gone first.
  if (AccountByPhone(store, phone)) Refuse(cMsgTaken);
  c.AccID = store.NextID("a_ccunt", "acc_ID");
  c.BookID = store.NextID("b_accbook", col::ab_ID);
  c.AffID = store.NextID("b_afflt", col::af_ID);
  SrvCreateCompany(store, c);
  SrvCreditReferral(store, phone, c.AccID);
  write.Commit();
  ISuperObject v = SrvOk();
  v.SetI("U", c.AccID);
  v.SetS("P", c.Phone);
  v.SetS("N", c.LName);
  v.SetI("B", c.BookID);
  v.SetS("BN", cBookName);
  v.SetI("A", c.AffID);
  v.SetS("AN", cAffName);
  v.SetS("UN", c.UserName);
  v.SetS("PS", c.Pass);
  return v;
}

}  // namespace

int64_t SrvCheckIdentity(TSrvStore& store, const TSrvRequest& req) {
  constexpr const char* cMsg = "身份校验失败，请重新登录！";
  if (!req.Identity) Refuse(cMsg);
  const int64_t accID = req.Identity.I("E");
  const std::string userID = req.Identity.S("U");
  if (accID <= 0 || userID.size() != 32 || userID.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
    Refuse(cMsg);
  // a deleted user's identity is no longer taken
  ISuperObject user = store.Row("v_usera", "us_CNID = " + Id(userID) + " AND UserCode = " + std::to_string(accID) +
                                               " AND State > 0");
  if (!user) Refuse(cMsg);
  // the password its user typed, as carried ("P"; "I" of earlier clients)
  const std::string pass = req.Identity.S("P").empty() ? req.Identity.S("I") : req.Identity.S("P");
  const bool ok = SrvPassMatches(store, accID, userID, pass);
  GuardedCheck(TPassWay::Identity, accID, userID, req.Source, ok, cMsg);
  // its book and branch are the company's, valid, and the user's to sign on to
  const int64_t bookID = req.Identity.I("B"), affID = req.Identity.I("A");
  const std::string uc = std::to_string(accID);
  if (bookID <= 0 || affID <= 0 ||
      !store.Row("b_accbook", "ab_ID = " + std::to_string(bookID) + " AND UserCode = " + uc + " AND State = 1") ||
      !store.Row("b_afflt", "af_ID = " + std::to_string(affID) + " AND UserCode = " + uc + " AND State = 1") ||
      (user.I(col::us_IsMain) != 1 &&
       (!InList(user.S(col::au_Books), bookID) || !InList(user.S(col::au_Afflts), affID))))
    Refuse(cMsg);
  return accID;
}

TSrvScope SrvScopeOf(TSrvStore& store, const TSrvRequest& req) {
  TSrvScope s;
  s.Acc = SrvCheckIdentity(store, req);
  s.Book = req.Identity.I("B");
  s.Branch = req.Identity.I("A");
  return s;
}

void SrvCheckPassword(TSrvStore& store, int64_t accID, const ISuperObject& user, const std::string& typed,
                      const std::string& source) {
  CheckPassword(store, accID, user, typed, source);
}

bool SrvIsHexID(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

namespace {

// Writes one row or an array of rows of the new company, stamped with its
// change counter.
using TCompanyWrite = std::function<void(const char* table, const ISuperObject& rows)>;

// The program version row (once for the server) and the company account.
void NewAccountRows(TSrvStore& store, const TSrvCompany& c, const std::string& today) {
  if (!store.Row("a_version", "av_ID = 1")) {
    ISuperObject v = ISuperObject::Object();
    v.SetI("av_ID", 1);
    v.SetS("av_Name", "标准版");
    v.SetI("State", 1);
    store.Writer().IgnoreSync("a_version", v);
  }
  ISuperObject acc = ISuperObject::Object();
  acc.SetI("acc_ID", c.AccID);
  acc.SetI("acc_Type", 1);
  acc.SetS("acc_Lname", c.LName);
  acc.SetS("acc_PhNum", c.Phone);
  acc.SetS("acc_Lastdate", "");
  acc.SetI("acc_Lcount", 0);
  acc.SetS("acc_Regdate", today);
  acc.SetI("acc_State", 1);
  acc.SetI("acc_ClearNum", 3);
  acc.SetI("State", 1);
  store.Writer().IgnoreSync("a_ccunt", acc);
}

// The company's information, reward points, main account book and head office.
void NewCompanyRows(const TSrvCompany& c, const std::string& today, int64_t period, const TCompanyWrite& write) {
  ISuperObject info = CompanyRow(c, period);
  info.SetS("cef_Name", c.CoName);
  info.SetS("cef_CoName", c.CoName);
  info.SetS("cef_Tel", c.Phone);
  info.SetI("cef_CoNameEditNum", 3);
  write("a_neinfo", info);

  ISuperObject score = CompanyRow(c, period);
  score.SetI("ar_Gold", 0);
  write("a_score", score);

  ISuperObject book = CompanyRow(c, period);
  book.SetI(col::ab_ID, c.BookID);
  book.SetI(col::ab_IsMain, 1);
  book.SetS(col::ab_Name, cBookName);
  book.SetS(col::ab_Date, today);
  book.SetI(col::ab_PerBegin, period);
  book.SetI(col::ab_PerNow, period);
  book.SetI(col::ab_PerBeginDay, 1);
  book.SetI(col::ab_IsWizard, c.ShowWizard ? 1 : 0);
  book.SetI(col::ab_FPlace, 2);
  book.SetI(col::ab_PPlace, 2);
  book.SetI(col::ab_Cost, 1);
  book.SetD(col::ab_Tax, 0);
  book.SetS(col::ab_CmPrice, "");
  write("b_accbook", book);

  ISuperObject aff = CompanyRow(c, period);
  aff.SetI(col::af_ID, c.AffID);
  aff.SetI(col::af_IsMain, 1);
  aff.SetS(col::af_Name, cAffName);
  aff.SetS(col::af_Tel, c.Phone);
  aff.SetS(col::af_Date, today);
  aff.SetI(col::af_PerBegin, period);
  aff.SetI(col::af_IsBegin, 0);
  write("b_afflt", aff);
}

// The administrator: permission group, department, person, user and their
// rights in the book and branch.
void NewAdminRows(const TSrvCompany& c, const std::string& today, int64_t period, const TCompanyWrite& write) {
  ISuperObject role = CompanyRow(c, period);
  role.SetS(col::prv_ID, c.RoleID);
  role.SetI(col::prv_IsMain, 1);
  role.SetS(col::prv_Name, cAdminRole);
  role.SetI(col::prv_Price, 255);
  role.SetI(col::prv_Me, 3);
  role.SetS(col::prv_Re, "{}");
  write("b_prvlg", role);

  ISuperObject dept = CompanyRow(c, period);
  dept.SetS(col::ct_ID, c.DeptID);
  dept.SetI(col::ct_Type, cDeptType);
  dept.SetS(col::ct_Code, "01");
  dept.SetS(col::ct_Name, cDefDept);
  dept.SetI(col::ct_Idx, 1);
  write("b_type", dept);

  ISuperObject person = CompanyRow(c, period);
  person.SetS(col::cn_ID, c.UserID);
  person.SetS(col::cn_Code, "U0001");
  person.SetS(col::cn_Name, c.PersonName.empty() ? c.UserName : c.PersonName);
  person.SetI(col::cn_IsUser, 1);
  write("c_customer", person);

  ISuperObject user = CompanyRow(c, period);
  user.SetS(col::us_CNID, c.UserID);
  user.SetI(col::us_State, 1);
  user.SetI(col::us_IsMain, 1);
  user.SetI(col::us_AffltID, c.AffID);
  user.SetS(col::us_AffltNM, cAffName);
  user.SetS(col::us_DeptID, c.DeptID);
  user.SetS(col::us_DeptNM, cDefDept);
  user.SetI(col::us_Idx, 1);
  write("b_user", user);

  ISuperObject ub = CompanyRow(c, period);
  ub.SetS(col::au_CNID, c.UserID);
  ub.SetS(col::au_LoginName, c.UserName);
  ub.SetS(col::au_LoginDate, today);
  ub.SetS(col::au_LoginPass, SrvLoginMark(c.PassIsInit ? "" : c.Pass));
  ub.SetS(col::au_InitPass, "");
  ub.SetS(col::au_RoleID, c.RoleID);
  ub.SetS(col::au_Afflts, std::to_string(c.AffID));
  ub.SetS(col::au_Books, std::to_string(c.BookID));
  ub.SetI(col::au_State, 1);
  ub.SetS(col::au_FirstDate, today);
  write("b_userbook", ub);
}

// The walk-in customer and supplier every document may fall back on, the
// first partners of their sides (codes K0001 and G0001: the client numbers
// customers with "K" and suppliers with "G", commodities with "C").
void NewPartnerRows(const TSrvCompany& c, int64_t period, const TCompanyWrite& write) {
  ISuperObject partners = ISuperObject::Array();
  ISuperObject cust = CompanyRow(c, period);
  cust.SetS(col::cn_ID, c.CustID);
  cust.SetS(col::cn_Code, "K0001");
  cust.SetS(col::cn_Name, cDefCust);
  cust.SetI(col::cn_IsCust, 1);
  cust.SetI(col::cn_System, 1);
  partners.Add(cust);
  ISuperObject supp = CompanyRow(c, period);
  supp.SetS(col::cn_ID, c.SuppID);
  supp.SetS(col::cn_Code, "G0001");
  supp.SetS(col::cn_Name, cDefSupp);
  supp.SetI(col::cn_IsSupp, 1);
  supp.SetI(col::cn_System, 1);
  partners.Add(supp);
  write("c_customer", partners);
}

// The book's system depot and the fixed money account "现金": what a
// purchase, a sale and a receipt fall back on before anything is set up.
void NewBookRows(const TSrvCompany& c, int64_t period, const TCompanyWrite& write) {
  ISuperObject depot = CompanyRow(c, period);
  depot.SetS(col::dp_ID, c.DepotID);
  depot.SetS(col::dp_Name, cSrvSysDepot);
  depot.SetI(col::dp_IsPos, 0);
  depot.SetI(col::dp_System, 1);
  write("b_depot", depot);
  ISuperObject cash = CompanyRow(c, period);
  cash.SetS(col::fa_ID, c.CashID);
  cash.SetI(col::fa_Fix, 1);
  cash.SetS(col::fa_Code, "01");
  cash.SetS(col::fa_Name, cSrvCashAcc);
  write("b_fnaccount", cash);
}

}  // namespace

void SrvCreateCompany(TSrvStore& store, const TSrvCompany& c) {
  const std::string today = TodayText();
  const std::string now = NowDateTimeText();
  const int64_t period = SrvPeriodOf(today);
  const int64_t ct = store.NextCounter(c.AccID, now);
  const TCompanyWrite write = [&](const char* table, const ISuperObject& rows) {
    store.WriteRows(table, rows, c.AccID, ct, now);
  };
  NewAccountRows(store, c, today);
  NewCompanyRows(c, today, period, write);
  NewAdminRows(c, today, period, write);
  SrvStoreInitPass(store, c.AccID, c.UserID, c.Pass);
  if (!c.PassIsInit) SrvStoreLoginPass(store, c.AccID, c.UserID, c.Pass);
  NewPartnerRows(c, period, write);
  NewBookRows(c, period, write);
}

void SrvSeedDemo(TSrvStore& store) {
  TSrvCompany c;
  c.AccID = 1;
  c.BookID = 1;
  c.AffID = 1;
  c.CoName = "演示公司";
  c.Phone = "";
  c.LName = cDemoAccount;
  c.UserName = cDemoUser;
  c.Pass = EncryptStr(cDemoPass);
  c.PassIsInit = true;
  c.ShowWizard = false;
  // Fixed identifiers: every server seeds the same demo company.
  c.UserID = "D0000000000000000000000000000001";
  c.RoleID = "D0000000000000000000000000000002";
  c.CustID = "D0000000000000000000000000000003";
  c.SuppID = "D0000000000000000000000000000004";
  c.DeptID = "D0000000000000000000000000000005";
  c.DepotID = "D0000000000000000000000000000006";
  c.CashID = "D0000000000000000000000000000007";
  TSrvWrite write(store);
  if (!store.Row("a_ccunt", "acc_ID = 1")) {
    SrvCreateCompany(store, c);
  } else if (!store.Row("b_depot", "UserCode = 1 AND dp_System = 1") &&
             !store.Row("b_fnaccount", "UserCode = 1 AND fa_Fix = 1")) {
    // a demo company seeded before it came with its depot and money account
    const std::string now = NowDateTimeText();
    const int64_t ct = store.NextCounter(c.AccID, now);
    NewBookRows(c, SrvPeriodOf(TodayText()), [&](const char* table, const ISuperObject& rows) {
      store.WriteRows(table, rows, c.AccID, ct, now);
    });
  } else {
    return;
  }
  write.Commit();
}

void RegisterSrvLogonRoutes(TSrvRoutes& routes) {
  // a few hundred bytes each: their "Data" may unpack to no more than a small cap
  routes.Add("LogonDBSave", "Logon", Logon, cSrvSmallData);
  routes.Add("LogonDBSave", "VerCodeReg", VerCodeReg, cSrvSmallData);
  routes.Add("LogonDBSave", "VerCodePass", VerCodePass, cSrvSmallData);
  routes.Add("LogonDBSave", "ResetPass", ResetPass, cSrvSmallData);
  routes.Add("LogonDBSave", "SwitchUser", SwitchUser, cSrvSmallData);
  routes.Add("RegDBSave", "RegUser", RegUser, cSrvSmallData);
}
