/*
 * Keeps the friends a company registers and its points ledger in SQL tables, and answers the
 * requests of two screens on them. Each handler takes the company number from SrvCheckIdentity
 * before it reads or writes. Changes run inside a TSrvWrite that ends in Commit, and a refusal is
 * an exception thrown before that point. A registration stored by SaveShareRow waits until
 * SrvCreditReferral matches its phone number, marks the row and books the reward through Book,
 * which CashOut also uses to take points out. SrvPrepareWelfare has to make the tables before the
 * rest can work.
 */
#include "uSrvWelfare.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/uFunction.h"
#include "core/uPhoneNumber.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cMsgBadFriend = "好友信息有误！";
constexpr const char* cMsgNoFriend = "该好友不存在！";
constexpr const char* cMsgBadPhone = "请输入正确的电话号码！";
constexpr const char* cMsgFriendTaken = "该好友已登记！";
constexpr const char* cMsgFriendSigned = "该手机号码已注册！";

// These words are stored in the ledger's Dire and IsTake columns, so a new wording would leave
// older rows with the old one.
constexpr const char* cIn = "收入";
constexpr const char* cOut = "支出";
constexpr const char* cTaken = "已到账";
constexpr const char* cPending = "审核中";

// Because it never returns, callers need no else branch: FriendRow reads rows.At(0) straight after
// refusing an empty result.
[[noreturn]] void Refuse(const std::string& mess) { throw std::runtime_error(mess); }

std::string Num(int64_t n) { return std::to_string(n); }

// A trimmed text member, refused when longer than maxChars characters.
std::string Text(const ISuperObject& data, const char* name, int64_t maxChars) {
  // Blanks at the ends are cut first and do not count towards the limit, which is in characters: a
  // name of 20 Chinese characters (60 bytes) still passes a limit of 20.
  std::string text = StrTrim(data.S(name));
  if (Utf8Length(text) > maxChars) Refuse(cMsgBadFriend);
  return text;
}

// The query must call its count column "n".
int64_t CountOf(TSrvStore& store, const std::string& sql) {
  ISuperObject r = store.DB().ExecQry(sql);
  return r.Length() ? r.At(0).I("n") : 0;
}

// A registration still waiting for its friend: not signed up, within its life.
std::string WaitingFriend() {
  // The age is a fraction of days: 89.5 passes, 90.5 does not. An as_Date that SQLite cannot parse
  // gives NULL, so such a row is not waiting. The text has no brackets of its own, so it may only
  // be joined to other conditions with AND.
  return "State = 1 AND as_ToID = 0 AND julianday('now', 'localtime') - julianday(as_Date) <= " + Num(cSrvShareDays);
}

// The friend rows of a company as the screens read them; one row when id is given.
ISuperObject FriendRows(TSrvStore& store, int64_t acc, const std::string& id = "") {
  // the registration's state as of today: signed up, expired, or the days left
  std::string sql =
      "SELECT f.*, CASE WHEN f.as_ToID > 0 THEN '已注册' WHEN f.DayDiff > " + Num(cSrvShareDays) +
      " THEN '已过期' WHEN f.DayDiff = " + Num(cSrvShareDays) + " THEN '今天过期' ELSE (" + Num(cSrvShareDays) +
      " - f.DayDiff) || '天过期' END AS as_State FROM (SELECT s.as_ID, s.as_ToCustName, s.as_ToTel, s.as_ToCoName, "
      "s.as_Prv, s.as_City, s.as_Date, s.as_ToID, s.as_Gold, s.as_YuanBao, s.State, "
      "CAST(julianday('now', 'localtime') - julianday(s.as_Date) AS INTEGER) AS DayDiff, "
      "IFNULL(v.av_Name, '') AS av_NameSuffix, CASE WHEN s.as_ToID > 0 THEN '普通' ELSE '' END AS av_LevelName "
      "FROM srv_share AS s LEFT JOIN a_ccunt AS a ON a.acc_ID = s.as_ToID "
      "LEFT JOIN a_version AS v ON v.av_ID = a.acc_Type WHERE s.UserCode = " +
      Num(acc) + " AND s.State = 1";
  // Goes into the inner select beside the company condition, so the ID of another company's friend
  // finds nothing.
  if (!id.empty()) sql += " AND s.as_ID = " + SrvText(id);
  // Closes the inner select, which exists so that the outer CASE can use DayDiff by name. With 90
  // days, a DayDiff of 30 reads "60天过期", 90 reads "今天过期" and 91 "已过期". as_ID settles the order of
  // rows with the same date.
  return store.DB().ExecQry(sql + ") AS f ORDER BY f.as_Date DESC, f.as_ID");
}

ISuperObject FriendRow(TSrvStore& store, int64_t acc, const std::string& id) {
  ISuperObject rows = FriendRows(store, acc, id);
  if (!rows.Length()) Refuse(cMsgNoFriend);
  ISuperObject row = rows.At(0);
  // A single row carries the success fields itself, whereas the list is returned as a bare array.
  row.SetB("Result", true);
  row.SetS("ResultMess", "");
  return row;
}

std::string FriendID(const ISuperObject& data, const char* key) {
  // Upper case comes before the check and the lookup, since SQLite compares text case-sensitively
  // by default and a lower-case ID would miss its row.
  const std::string id = UpperCase(StrTrim(data.S(key)));
  if (!SrvIsHexID(id)) Refuse(cMsgBadFriend);
  return id;
}

ISuperObject GetShareList(TSrvStore& store, const TSrvRequest& req) {
  return FriendRows(store, SrvCheckIdentity(store, req));
}

ISuperObject GetShareRow(TSrvStore& store, const TSrvRequest& req) {
  const int64_t acc = SrvCheckIdentity(store, req);
  return FriendRow(store, acc, FriendID(req.Data, "ID"));
}

ISuperObject SaveShareRow(TSrvStore& store, const TSrvRequest& req) {
  const int64_t acc = SrvCheckIdentity(store, req);
  const ISuperObject& d = req.Data;
  const std::string id = FriendID(d, "as_ID");
  // The phone number does not go through Text, so that a bad one gets its own message below.
  const std::string name = Text(d, "as_ToCustName", 20), tel = StrTrim(d.S("as_ToTel"));
  const std::string co = Text(d, "as_ToCoName", 100), prv = Text(d, "as_Prv", 40), city = Text(d, "as_City", 40);
  if (name.empty()) Refuse(cMsgBadFriend);
  if (tel.size() > 20 || !IsPhone(tel)) Refuse(cMsgBadPhone);
  // The lookups that decide whether the friend may be stored run inside the write, together with
  // the statement they allow.
  TSrvWrite write(store);
  if (store.Row("a_ccunt", "acc_PhNum = " + SrvText(tel) + " OR acc_Lname = " + SrvText(tel)))
    Refuse(cMsgFriendSigned);
  // The row being saved is left out, or saving a friend again with an unchanged number would be
  // refused as its own duplicate. Only this company's rows are searched: two companies may
  // register the same number, and SrvCreditReferral picks between them.
  ISuperObject same = store.DB().ExecQry("SELECT as_ID FROM srv_share WHERE UserCode = " + Num(acc) +
                                         " AND State = 1 AND as_ToTel = " + SrvText(tel) + " AND as_ID <> " +
                                         SrvText(id));
  if (same.Length()) Refuse(cMsgFriendTaken);
  // Searched by ID alone, because as_ID is the primary key over all companies and removed rows
  // too. Another company's row must be refused, and a removed row must be updated, as an INSERT
  // would collide with it.
  ISuperObject other = store.DB().ExecQry("SELECT UserCode FROM srv_share WHERE as_ID = " + SrvText(id));
  if (other.Length() && other.At(0).I("UserCode") != acc) Refuse(cMsgBadFriend);
  // A row that already waits takes no new place, so it can still be edited when the limit is
  // reached. A new or removed one needs a free place: with 99 waiting it becomes the 100th, with
  // 100 it is refused.
  const bool waiting = other.Length() && store.DB()
                                             .ExecQry("SELECT as_ID FROM srv_share WHERE as_ID = " + SrvText(id) +
                                                      " AND " + WaitingFriend())
                                             .Length();
  if (!waiting && CountOf(store, "SELECT COUNT(*) AS n FROM srv_share WHERE UserCode = " + Num(acc) + " AND " +
                                     WaitingFriend()) >= cSrvMaxWaitingFriends)
    Refuse(cSrvMsgTooManyFriends);
  const std::string sets = "as_ToCustName = " + SrvText(name) + ", as_ToTel = " + SrvText(tel) +
                           ", as_ToCoName = " + SrvText(co) + ", as_Prv = " + SrvText(prv) +
                           ", as_City = " + SrvText(city);
  // The UPDATE leaves as_Date alone, so correcting a friend's details does not prolong the
  // registration, and State = 1 brings back a removed row. The INSERT relies on the table's
  // defaults, as_ToID 0 and State 1, to make the row a waiting one.
  if (other.Length())
    store.Writer().ExecSql("UPDATE srv_share SET " + sets + ", State = 1 WHERE as_ID = " + SrvText(id));
  else
    store.Writer().ExecSql(
        "INSERT INTO srv_share (as_ID, UserCode, as_ToCustName, as_ToTel, as_ToCoName, as_Prv, as_City, as_Date) "
        "VALUES (" + SrvText(id) + ", " + Num(acc) + ", " + SrvText(name) + ", " + SrvText(tel) + ", " +
        SrvText(co) + ", " + SrvText(prv) + ", " + SrvText(city) + ", " + SrvText(NowDateTimeText()) + ")");
  write.Commit();
  // Read back instead of echoing the request, so that the answer has the computed DayDiff and
  // as_State.
  return FriendRow(store, acc, id);
}

ISuperObject DelShareRow(TSrvStore& store, const TSrvRequest& req) {
  const int64_t acc = SrvCheckIdentity(store, req);
  const std::string id = FriendID(req.Data, "ID");
  {
    TSrvWrite write(store);
    // Shared by the check and the UPDATE, so both mean the same row.
    const std::string where = " WHERE UserCode = " + Num(acc) + " AND State = 1 AND as_ID = " + SrvText(id);
    if (!store.DB().ExecQry("SELECT as_ID FROM srv_share" + where).Length()) Refuse(cMsgNoFriend);
    // The row is only marked. State 0 takes it out of the lists, the waiting count and the
    // referral match, but its ID stays taken and SaveShareRow can revive it.
    store.Writer().ExecSql("UPDATE srv_share SET State = 0" + where);
    write.Commit();
  }
  return FriendRows(store, acc);
}

// ---- Points ----

ISuperObject Ledger(TSrvStore& store, int64_t acc) {
  // Sorted by the growing are_ID, which keeps the booking order even for rows with the same
  // are_Date.
  return store.DB().ExecQry("SELECT IsTake, are_Date, Dire, Num, Bala, are_Somm FROM srv_scorelog WHERE UserCode = " +
                            Num(acc) + " ORDER BY are_ID DESC");
}

int64_t Balance(TSrvStore& store, int64_t acc) {
  ISuperObject score = store.Row("a_score", "UserCode = " + Num(acc));
  // A company without an a_score row has a balance of 0.
  return score ? score.I("ar_Gold") : 0;
}

// In the caller's write: moves the balance by delta 恒币 (stamped with the
// company's counter) and writes the ledger row.
void Book(TSrvStore& store, int64_t acc, int64_t delta, const std::string& note, const char* isTake) {
  // One time serves the counter, the balance row and the ledger row, so they agree.
  const std::string now = NowDateTimeText();
  // The new balance is written as an absolute figure, so this read and the UPDATE must stay in one
  // write, or a booking made in between would be lost.
  const int64_t bala = Balance(store, acc) + delta;
  const int64_t ct = store.NextCounter(acc, now);
  store.Writer().ExecSql("UPDATE a_score SET ar_Gold = " + Num(bala) + ", UpdateCt = " + Num(ct) +
                         ", UpdateDate = " + SrvText(now) + " WHERE UserCode = " + Num(acc));
  // Num has no sign, Dire tells the direction: -1200 on a balance of 1250 is stored as 支出, 1200
  // and a Bala of 50.
  store.Writer().ExecSql("INSERT INTO srv_scorelog (UserCode, are_Date, Dire, Num, Bala, are_Somm, IsTake) VALUES (" +
                         Num(acc) + ", " + SrvText(now) + ", " + SrvText(delta >= 0 ? cIn : cOut) + ", " +
                         Num(delta >= 0 ? delta : -delta) + ", " + Num(bala) + ", " + SrvText(note) + ", " +
                         SrvText(isTake) + ")");
}


// Mind which field takes which figure: quota, the points, goes to art_StageQuota, and target, the
// number to reach, to art_StageReward. For rule 1002 these are 500 and 100.
ISuperObject Rule(int64_t id, const char* name, const char* node, bool staged, int64_t quota, int64_t target,
                  const char* counts, int64_t value, int64_t sum) {
  ISuperObject r = ISuperObject::Object();
  r.SetI("art_ID", id);
  r.SetS("art_Name", name);
  r.SetS("art_Node", node);
  r.SetI("art_IsStage", staged ? 1 : 0);
  r.SetI("art_StageQuota", quota);
  r.SetI("art_StageReward", target);
  r.SetS("re_Name", counts);
  r.SetI("Value", value);
  r.SetI("Sum", sum);
  return r;
}

// The reward rules with the company's progress: two without stages (one
// earned once, one for every friend) and two with a progress bar.
ISuperObject Rules(TSrvStore& store, int64_t acc) {
  const std::string uc = Num(acc);
  // Counts friends who signed up, however old the registration; removed ones drop out.
  const int64_t friends = CountOf(store, "SELECT COUNT(*) AS n FROM srv_share WHERE UserCode = " + uc +
                                             " AND State = 1 AND as_ToID > 0");
  const int64_t docs = CountOf(store, "SELECT COUNT(*) AS n FROM m_stockrecord WHERE UserCode = " + uc +
                                          " AND State > 0");
  ISuperObject info = store.Row("a_neinfo", "UserCode = " + uc);
  const bool infoDone = info && info.I("cef_DoneRatio") >= 100;
  constexpr int64_t cDocTarget = 100, cFriendTarget = 10;
  ISuperObject rules = ISuperObject::Array();
  // Sum stays at the full reward because this rule can be earned again with the next friend; the
  // other three fall to 0 once they are met.
  rules.Add(Rule(1001, "好友注册", "好友通过分享注册即得，次数不封顶", false, cSrvShareReward, 0, "好友注册",
                 friends > 0 ? 1 : 0, cSrvShareReward));
  // Value is capped at the target: 40 documents give Value 40 and Sum 500, 250 documents give 100
  // and 0.
  rules.Add(Rule(1002, "开单达人", "累计录入单据", true, 500, cDocTarget, "单据", std::min(docs, cDocTarget),
                 docs >= cDocTarget ? 0 : 500));
  rules.Add(Rule(2001, "完善企业信息", "企业信息填写完整", false, 200, 0, "企业信息", infoDone ? 1 : 0,
                 infoDone ? 0 : 200));
  rules.Add(Rule(2002, "推荐达人", "累计推荐好友注册", true, 2000, cFriendTarget, "好友注册",
                 std::min(friends, cFriendTarget), friends >= cFriendTarget ? 0 : 2000));
  return rules;
}

ISuperObject ScoreList(TSrvStore& store, const TSrvRequest& req) {
  const int64_t acc = SrvCheckIdentity(store, req);
  ISuperObject v = SrvOk();
  v.SetO("List", Ledger(store, acc));
  v.SetO("Rule", Rules(store, acc));
  return v;
}

ISuperObject CashOut(TSrvStore& store, const TSrvRequest& req) {
  const int64_t acc = SrvCheckIdentity(store, req);
  ISuperObject account = store.Row("a_ccunt", "acc_ID = " + Num(acc));
  if (acc == 1 || (account && account.S("acc_Lname") == cDemoAccount)) Refuse(cSrvMsgDemoRefused);
  {
    TSrvWrite write(store);
    // Integer division keeps whole 恒锭 only: 1250 恒币 give 12, and 50 stay in the balance. Zero or a
    // negative balance is refused below.
    const int64_t ingots = Balance(store, acc) / cSrvGoldPerIngot;
    if (ingots <= 0) Refuse(cSrvMsgNoIngot);
    // The points leave the balance at once, although the row is marked as pending, so a second
    // request cannot ask for them again.
    Book(store, acc, -ingots * cSrvGoldPerIngot,
         "申请提现" + Num(ingots) + "恒锭（" + Num(ingots) + "元）", cPending);
    write.Commit();
  }
  return Ledger(store, acc);
}

}  // namespace

// May run again on an existing database: tables already there are left as they are, so a column
// added to these statements would not reach them.
void SrvPrepareWelfare(TSrvStore& store) {
  TSrvWrite write(store);
  store.Writer().ExecSql(
      "CREATE TABLE IF NOT EXISTS srv_share (as_ID TEXT NOT NULL PRIMARY KEY, UserCode INTEGER NOT NULL, "
      "as_ToCustName TEXT, as_ToTel TEXT, as_ToCoName TEXT, as_Prv TEXT, as_City TEXT, as_Date TEXT, "
      "as_ToID INTEGER DEFAULT 0, as_Gold INTEGER DEFAULT 0, "
      "as_YuanBao INTEGER DEFAULT 0, State INTEGER DEFAULT 1)");
  // Serves the search by phone number in SrvCreditReferral.
  store.Writer().ExecSql("CREATE INDEX IF NOT EXISTS ix_srv_share_tel ON srv_share (as_ToTel)");
  store.Writer().ExecSql(
      "CREATE TABLE IF NOT EXISTS srv_scorelog (are_ID INTEGER PRIMARY KEY AUTOINCREMENT, UserCode INTEGER NOT NULL, "
      "are_Date TEXT, Dire TEXT, Num INTEGER, Bala INTEGER, are_Somm TEXT, IsTake TEXT)");
  store.Writer().ExecSql("CREATE INDEX IF NOT EXISTS ix_srv_scorelog_user ON srv_scorelog (UserCode)");
  write.Commit();
}

void SrvCreditReferral(TSrvStore& store, const std::string& phone, int64_t accID) {
  // When several companies registered the number, the earliest registration wins and one reward is
  // paid.
  ISuperObject rows = store.Writer().ExecQry(
      "SELECT as_ID, UserCode, as_ToCustName FROM srv_share WHERE as_ToTel = " + SrvText(phone) +
      " AND " + WaitingFriend() + " ORDER BY as_Date, as_ID LIMIT 1");
  // A number that no company has waiting is no error; nothing is booked.
  if (!rows.Length()) return;
  const ISuperObject f = rows.At(0);
  const int64_t referrer = f.I("UserCode");
  // A set as_ToID ends the waiting state, so the same registration cannot be rewarded twice.
  store.Writer().ExecSql("UPDATE srv_share SET as_ToID = " + Num(accID) + ", as_Gold = " + Num(cSrvShareReward) +
                         " WHERE as_ID = " + SrvText(f.S("as_ID")));
  Book(store, referrer, cSrvShareReward, "好友注册：" + f.S("as_ToCustName"), cTaken);
}

void RegisterSrvWelfareRoutes(TSrvRoutes& routes) {
  routes.Add("WelfareDB", "GetShareList", GetShareList, cSrvSmallData);
  routes.Add("WelfareDB", "GetShareRow", GetShareRow, cSrvSmallData);
  // claims on the company's reward and its cash-out: its administrators'
  routes.Add("WelfareDB", "SaveShareRow", SrvNeeds(cSrvAdminOnly, SaveShareRow), cSrvSmallData);
  routes.Add("WelfareDB", "DelShareRow", SrvNeeds(cSrvAdminOnly, DelShareRow), cSrvSmallData);
  routes.Add("ScoreDB", "ScoreList", ScoreList, cSrvSmallData);
  routes.Add("ScoreDB", "CashOut", SrvNeeds(cSrvAdminOnly, CashOut), cSrvSmallData);
}
