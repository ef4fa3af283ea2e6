/*
 * Signs a user on against the local database, or mirrors a server reply into it. Logon picks the
 * path: a reply with content goes to LogonOnline, which writes its parts and calls RememberLogon
 * in one transaction; without content, LogonOffline checks the request against the local tables
 * and rebuilds a reply from them. The paths meet in au_Check: the hash stored online is what the
 * offline check compares, so a user needs an online logon here first. Refusals travel as
 * ELogonRefused and become a failed result inside LogonOffline, while other exceptions pass on to
 * the caller.
 */
#include "uLogonDBSave.h"

#include <stdexcept>

#include "core/uColsCompany.h"
#include "core/uFunction.h"
#include "core/uPassHash.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"

namespace {

// An offline refusal: answered as {"Result": false, "ResultMess"}.
class ELogonRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parts of a logon reply and their tables, in the order they are written.
struct TReplyPart {
  const char* Name;
  TDcItem Item;
};
// Names and tables are not one to one: UserInfo and Cust both go to diCust, and the offline reply
// tells them apart by its conditions.
constexpr TReplyPart cReplyParts[] = {
    {"NeInfo", diNeInfo}, {"AccUnt", diAccUnt},     {"Vers", diVersion},     {"AccBook", diAccBook},
    {"Afflt", diAF},      {"User", diUser},         {"UserBook", diUserBook}, {"UserInfo", diCust},
    {"RoleG", diRoleG},   {"Cust", diCust},         {"Dept", diType},         {"Score", diScore},
};

std::string Quoted(std::string_view text) { return "'" + FilteredSqlStr(text) + "'"; }

// Only an object with members or an array with elements counts as content; null, a number or a
// string is empty.
bool IsEmptyPart(const ISuperObject& v) {
  if (!v) return true;
  if (v.IsObject()) return v.Count() == 0;
  if (v.IsArray()) return v.Length() == 0;
  return true;
}

// Compares whole trimmed items, not substrings: in "1, 12,3" the id 12 matches its second item,
// while 2 matches nothing. An empty list yields one empty item, which equals no number, so it
// grants nothing.
bool InCommaList(const std::string& list, int64_t id) {
  const std::string want = std::to_string(id);
  size_t start = 0;
  for (;;) {
    const size_t comma = list.find(',', start);
    const std::string item =
        StrTrim(std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (item == want) return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

ISuperObject Row(TDcItem item, const std::string& where) { return SQLiteDB->GetRow(item, where, "*", "", false); }

// One remembered logon row per account, book and branch, and one remembered
// user row per account and user, stamped with this machine's time of the
// logon to the millisecond: the logon dialog offers the newest first, so two
// companies signed on the same day (the server dates a logon by the day
// only) are told apart.
// check: the new hash of the offline check ("" keeps the one there).
void RememberLogon(int64_t accID, int64_t bookID, int64_t affID, const std::string& userID,
                   const std::string& userName, const std::string& pass, const std::string& check = "") {
  // Taken once, so that the logon row and the user row carry the same stamp.
  const std::string date = NowDateTimeText(TTimeText::Milliseconds);
  ISuperObject acc = ISuperObject::Object();
  acc.SetI("la_UserCode", accID);
  acc.SetI("la_BookID", bookID);
  acc.SetI("la_AffID", affID);
  acc.SetS("la_Date", date);
  acc.SetI("State", 1);
  SQLiteDB->Ignore(diLogonAcc, acc);
  ISuperObject user = ISuperObject::Object();
  user.SetI("au_UserCode", accID);
  user.SetS("au_UID", userID);
  user.SetS("au_Name", userName);
  user.SetS("au_Date", date);
  user.SetS("au_Pass", pass);
  if (!check.empty()) user.SetS("au_Check", check);
  user.SetI("State", 1);
  SQLiteDB->Ignore(diLogonUser, user);
}


}  // namespace

ISuperObject TLogonDBSave::Logon(const ISuperObject& Data, const ISuperObject& ServerData) {
  // An empty object or array, or a bare value, counts as no answer and leads to the offline check.
  // A reply with Result false still has a member, so it goes online and its refusal is not
  // bypassed by a local logon.
  if (!ServerData || ServerData.DataType() == stNull || IsEmptyPart(ServerData)) return LogonOffline(Data);
  return LogonOnline(Data, ServerData);
}

ISuperObject TLogonDBSave::LogonOnline(const ISuperObject& Data, const ISuperObject& ServerData) {
  // A refusal goes back untouched: nothing is mirrored and no logon is remembered.
  if (!ServerData.IsObject() || !ServerData.B(reqkey::Result)) return ServerData;
  RunInTransaction([&] {
    // The rows are the server's: written as sent, their UpdateCt included, so
    // that nothing mirrored here goes up again as a local change.
    for (const TReplyPart& p : cReplyParts) {
      ISuperObject part = ServerData.O(p.Name);
      // Absent, scalar and empty parts are skipped, so the local rows of that table stay as they
      // are.
      if (!part || (!part.IsObject() && !part.IsArray()) || IsEmptyPart(part)) continue;
      SQLiteDB->IgnoreSync(p.Item, part);
    }
    ISuperObject userBook = ServerData.O("UserBook");
    // The ids come from the server's parts, not from the request. The typed password is kept only
    // when IsPass is set and is otherwise written as empty; its hash is passed in both cases,
    // because the offline check depends on it.
    RememberLogon(TJons::IV(ServerData.O("AccUnt"), "acc_ID"), TJons::IV(ServerData.O("AccBook"), col::ab_ID),
                  TJons::IV(ServerData.O("Afflt"), col::af_ID), TJons::S(ServerData.O("User"), col::us_CNID),
                  TJons::S(userBook, col::au_LoginName), Data.B("IsPass") ? Data.S("UserPass") : std::string(), PassHash(Data.S("UserPass")));
  });
  ServerData.SetB(reqkey::Result, true);
  // The server sends no password, so the typed one is added here under the same member the offline
  // reply uses.
  ServerData.SetS(cLogonIdPass, Data.S("UserPass"));
  return ServerData;
}

ISuperObject TLogonDBSave::LogonOffline(const ISuperObject& Data) {
  try {
    // Throws, so each check below may rely on the earlier ones having passed, such as acc not
    // being null once its id is read.
    auto refuse = [](const char* mess) { throw ELogonRefused(mess); };
    ISuperObject acc = Row(diCcen, "acc_Lname = " + Quoted(Data.S("acc_Lname")));
    if (!acc) refuse(cMsgLogonNoAccount);
    const int64_t accID = acc.I("acc_ID");
    const std::string uc = std::to_string(accID);
    // Book, branch and user names are looked up within the account: the same name under another
    // UserCode must not match.
    ISuperObject book = Row(diAccBook, "ab_Name = " + Quoted(Data.S(col::ab_Name)) + " AND UserCode = " + uc);
    if (!book || book.I("State") != 1) refuse(cMsgLogonNoBook);
    ISuperObject aff = Row(diAF, "af_Name = " + Quoted(Data.S(col::af_Name)) + " AND UserCode = " + uc);
    if (!aff || aff.I("State") != 1) refuse(cMsgLogonNoAff);
    ISuperObject user = Row(diUserA, "au_LoginName = " + Quoted(Data.S("UserName")) + " AND UserCode = " + uc);
    if (!user) refuse(cMsgLogonNoUser);
    // the hash kept at this user's last online logon on this machine
    const std::string typed = Data.S("UserPass");
    // The remembered row is found by the user's id from the local user table, not by the name
    // typed.
    ISuperObject here = Row(diLogonUser, "au_UserCode = " + uc + " AND au_UID = " + TSqlMerge::X(user.S(col::us_CNID)));
    const std::string check = here ? here.S("au_Check") : std::string();
    // Must come before the comparison, so that a missing row or hash is reported as never signed
    // on online and not as a wrong password.
    if (check.empty()) refuse(cMsgLogonNeverOnline);
    // the logon row tells whether the user has set his own password yet
    if (!PassHashMatches(check, typed)) refuse(user.S(col::au_LoginPass).empty() ? cMsgLogonInitPass : cMsgLogonPass);
    const bool isMain = user.I(col::us_IsMain) == 1;
    const int64_t bookID = book.I(col::ab_ID), affID = aff.I(col::af_ID);
    // The main user skips this check and the two rights checks below. Another user needs State 1
    // and both ids in his lists: with branches "3,5" and branch 4 he is refused before his books
    // are looked at.
    if (!isMain && user.I(col::us_State) != 1) refuse(cMsgLogonStopped);
    if (!isMain && !InCommaList(user.S(col::au_Afflts), affID)) refuse(cMsgLogonNoAffRight);
    if (!isMain && !InCommaList(user.S(col::au_Books), bookID)) refuse(cMsgLogonNoBookRight);

    const std::string userID = user.S(col::us_CNID);
    const std::string roleID = user.S(col::au_RoleID);
    // Runs before the reply is built, so AccUnt below is read with the new date and count: a
    // stored count of 4 goes out as 5.
    RunInTransaction([&] {
      SQLiteDB->ExecSql(TSqlMerge::Update(diAccUnt, "") + "acc_Lastdate = " + Quoted(TodayText()) +
                        ", acc_Lcount = acc_Lcount + 1 WHERE acc_ID = " + uc);
      // No hash is passed, which leaves the au_Check of the last online logon in place.
      RememberLogon(accID, bookID, affID, userID, Data.S("UserName"),
                    Data.B("IsPass") ? typed : std::string());
    });

    ISuperObject reply = ISuperObject::Object();
    reply.SetB(reqkey::Result, true);
    reply.SetS(reqkey::ResultMess, "");
    reply.SetS(cLogonIdPass, typed);
    // A row that is not found goes out as an explicit Null, so every part name is present in the
    // reply.
    auto part = [&reply](const char* name, ISuperObject v) { reply.SetO(name, v ? v : ISuperObject::Null()); };
    const std::string uid = TSqlMerge::X(userID);
    part("NeInfo", Row(diNeInfo, "UserCode = " + uc));
    part("AccUnt", Row(diAccUnt, "acc_ID = " + uc));
    part("Vers", Row(diVersion, "av_ID = " + std::to_string(acc.I("acc_Type"))));
    part("AccBook", Row(diAccBook, "ab_ID = " + std::to_string(bookID)));
    part("Afflt", Row(diAF, "af_ID = " + std::to_string(affID)));
    part("User", Row(diUser, "us_CNID = " + uid));
    part("UserBook", Row(diUserBook, "au_CNID = " + uid));
    part("UserInfo", Row(diCust, "cn_ID = " + uid));
    // A user without a role gets Null here without a query.
    part("RoleG", roleID.empty() ? ISuperObject() : Row(diRoleG, "prv_ID = " + TSqlMerge::X(roleID)));
    part("Cust", SQLiteDB->GetRows(diCust, "UserCode = " + uc + " AND cn_System = 1"));
    part("Dept", SQLiteDB->GetRows(diDept, "UserCode = " + uc + " AND State = 1"));
    part("Score", Row(diScore, "UserCode = " + uc));
    return reply;
  } catch (const ELogonRefused& e) {
    return ResultFalse(e.what());
  }
}

ISuperObject TLogonDBSave::DelLocalLogonItem(const ISuperObject& Data, const ISuperObject&) {
  const std::string id = std::to_string(Data.I("ID"));
  // Both tables are cleared together, so a failure cannot leave users behind whose logons are
  // gone.
  RunInTransaction([&] {
    SQLiteDB->DeleteData(diLogonAcc, "la_UserCode = " + id);
    SQLiteDB->DeleteData(diLogonUser, "au_UserCode = " + id);
  });
  return ResultTrue("");
}

ISuperObject TLogonDBSave::VerCodeReg(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

ISuperObject TLogonDBSave::VerCodePass(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

ISuperObject TLogonDBSave::EditRememberedPass(const ISuperObject& Data, const ISuperObject&) {
  const std::string where =
      " WHERE au_UserCode = " + std::to_string(Data.I("AccID")) + " AND au_UID = " + TSqlMerge::X(Data.S("UID"));
  // Touches only a row that already holds a password; NULL and '' both count as none, so a user
  // who chose not to be remembered keeps an empty au_Pass.
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diLogonUser) + " SET au_Pass = " + Quoted(Data.S("Pass")) + where +
                    " AND IFNULL(au_Pass, '') <> ''");
  // Has no such condition: the hash must follow the new password even when au_Pass stays empty, or
  // the offline check would go on accepting the old one.
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diLogonUser) + " SET au_Check = " + Quoted(PassHash(Data.S("Pass"))) +
                    where);
  return ResultTrue("");
}

void RegisterLogonDBSave() {
  RouteRegistry()
      .Class<TLogonDBSave>("TLogonDBSave")
      .Op("Logon", &TLogonDBSave::Logon)
      .Op("DelLocalLogonItem", &TLogonDBSave::DelLocalLogonItem)
      .Op("VerCodeReg", &TLogonDBSave::VerCodeReg)
      .Op("VerCodePass", &TLogonDBSave::VerCodePass)
      .Op("EditRememberedPass", &TLogonDBSave::EditRememberedPass);
}
