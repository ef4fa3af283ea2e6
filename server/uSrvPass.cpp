/*
 * Keeps each user's two password hashes in srv_pass and checks carried passwords against them.
 * Storing and checking both pass the password through Carried and the user id through UpperCase,
 * so differences in case or outer blanks do not matter. SrvPreparePasswords creates the table the
 * other functions query, so it has to run before them. Successful checks are shared by all threads
 * in gSeen, under gSeenLock.
 */
#include "uSrvPass.h"

#include <mutex>
#include <unordered_set>

#include "core/uColsCompany.h"
#include "core/uPassHash.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "uSrvStore.h"

namespace {

// Checks already made: the password as carried together with the hash it
// matched. A changed hash is a new check.
std::mutex gSeenLock;
std::unordered_set<std::string> gSeen;
constexpr size_t cMaxSeen = 20000;

std::string SeenKey(const std::string& hash, const std::string& pass) { return hash + '\n' + pass; }

// The lock is let go during the slow hash, so one check does not hold up the others. Two threads
// may then verify the same pair at once, which is harmless because the set keeps one entry. Only
// matches are remembered; a wrong password costs a full hash each time.
bool Matches(const std::string& hash, const std::string& pass) {
  if (hash.empty() || pass.empty()) return false;
  const std::string key = SeenKey(hash, pass);
  {
    std::lock_guard<std::mutex> g(gSeenLock);
    if (gSeen.count(key)) return true;
  }
  if (!PassHashMatches(hash, pass)) return false;
  std::lock_guard<std::mutex> g(gSeenLock);
  // At the limit the whole set is dropped; the only cost is that later checks hash again.
  if (gSeen.size() >= cMaxSeen) gSeen.clear();
  gSeen.insert(key);
  return true;
}

std::string Where(int64_t accID, const std::string& userID) {
  return "UserCode = " + std::to_string(accID) + " AND pa_CNID = " + SrvText(UpperCase(userID));
}

// The password as carried, in one form: the cipher's digits in upper case.
std::string Carried(const std::string& pass) { return UpperCase(StrTrim(pass)); }

// The insert makes sure the row exists and the update then touches one column, so storing one
// password leaves the other's hash alone. The column name goes into the SQL unquoted and must stay
// a fixed name from the code.
void Store(TSrvStore& store, int64_t accID, const std::string& userID, const char* col, const std::string& pass) {
  const std::string hash = PassHash(Carried(pass));
  store.Writer().ExecSql("INSERT OR IGNORE INTO srv_pass (UserCode, pa_CNID) VALUES (" + std::to_string(accID) +
                         ", " + SrvText(UpperCase(userID)) + ")");
  store.Writer().ExecSql("UPDATE srv_pass SET " + std::string(col) + " = " + SrvText(hash) + " WHERE " +
                         Where(accID, userID));
}

}  // namespace

void SrvPreparePasswords(TSrvStore& store) {
  TSrvWrite write(store);
  store.Writer().ExecSql(
      "CREATE TABLE IF NOT EXISTS srv_pass (UserCode INTEGER NOT NULL, pa_CNID TEXT NOT NULL, "
      "pa_Login TEXT NOT NULL DEFAULT '', pa_Init TEXT NOT NULL DEFAULT '', PRIMARY KEY (UserCode, pa_CNID))");
  // Picks only rows still holding a password. A converted row has the mark or nothing in
  // au_LoginPass and an empty au_InitPass, so a later start finds nothing to do.
  ISuperObject rows = store.Writer().GetRows(
      "b_userbook", "(IFNULL(au_LoginPass, '') NOT IN ('', '" + std::string(cSrvPassSet) +
                        "') OR IFNULL(au_InitPass, '') <> '') AND UserCode IS NOT NULL");
  const std::string now = NowDateTimeText();
  if (!rows) rows = ISuperObject::Array();
  for (const ISuperObject& r : rows) {
    const int64_t acc = r.I("UserCode");
    const std::string id = r.S(col::au_CNID);
    const std::string login = r.S(col::au_LoginPass), init = r.S(col::au_InitPass);
    // The mark is no password: hashing it would overwrite the user's real hash. Such a row can
    // still be here because of its initial password.
    if (!login.empty() && login != cSrvPassSet) SrvStoreLoginPass(store, acc, id, login);
    if (!init.empty()) SrvStoreInitPass(store, acc, id, init);
    // True for the mark as well, so a user already converted keeps it.
    const bool set = !login.empty();
    const int64_t ct = store.NextCounter(acc, now);
    store.Writer().ExecSql("UPDATE b_userbook SET au_LoginPass = '" + std::string(set ? cSrvPassSet : "") +
                           "', au_InitPass = '', UpdateCt = " + std::to_string(ct) + ", UpdateDate = " +
                           SrvText(now) + " WHERE UserCode = " + std::to_string(acc) +
                           " AND au_CNID = " + TSqlMerge::X(id));
  }
  write.Commit();
}

void SrvStoreLoginPass(TSrvStore& store, int64_t accID, const std::string& userID, const std::string& pass) {
  Store(store, accID, userID, "pa_Login", pass);
}

void SrvStoreInitPass(TSrvStore& store, int64_t accID, const std::string& userID, const std::string& pass) {
  Store(store, accID, userID, "pa_Init", pass);
}

bool SrvHasInitPass(TSrvStore& store, int64_t accID, const std::string& userID) {
  ISuperObject r = store.DB().ExecQry("SELECT pa_Init FROM srv_pass WHERE " + Where(accID, userID));
  return r.Length() && !r.At(0).S("pa_Init").empty();
}

bool SrvPassMatches(TSrvStore& store, int64_t accID, const std::string& userID, const std::string& pass,
                    bool* initial) {
  ISuperObject r = store.DB().ExecQry("SELECT pa_Login, pa_Init FROM srv_pass WHERE " + Where(accID, userID));
  const std::string login = r.Length() ? r.At(0).S("pa_Login") : "";
  const std::string init = r.Length() ? r.At(0).S("pa_Init") : "";
  // Tells which password applies, not whether it matched; it is also true when the user has no
  // row. In that case both hashes are empty and Matches answers false.
  if (initial) *initial = login.empty();
  return Matches(login.empty() ? init : login, Carried(pass));
}
