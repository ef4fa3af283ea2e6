/*
 * Stores the opening balances of a branch's money accounts as one fund document with its lines.
 * The accounts are worked out first, because the lines take their name and state from the map that
 * loop fills; the document's id is settled next, since the lines carry it, and the lines then give
 * its amount. All rows are written with one counter and time inside a single TSrvWrite, which is
 * committed after the stored rows are read back for the reply. A failed check throws and so leaves
 * before the commit.
 */
#include "uSrvInitAcc.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cMsgBad = "账户期初数据有误！";
constexpr int64_t cInitFnType = 901;
// The document part of the key of an entry that belongs to no stock document.
constexpr const char* cNoDocID = "00000000000000000000000000000000";

bool IsHex32(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

// The form check lets the id stand in an x'...' literal of a condition; the upper case makes
// "ab.." and "AB.." the same key in the map and set that look for duplicates.
std::string CheckedID(const std::string& id) {
  if (!IsHex32(id)) throw std::runtime_error(cMsgBad);
  return UpperCase(id);
}

// The first day of period yyyymm with the book's start day (clamped to the
// month's length), as "yyyy-mm-dd".
std::string PeriodFirstDay(int64_t per, int64_t startDay) {
  const int y = static_cast<int>(per / 100), m = static_cast<int>(per % 100);
  // A value that is no yyyymm, such as 0 or 202413, gives today's date instead.
  if (y < 1900 || m < 1 || m > 12) return TodayText();
  // Period 202402 with start day 31 gives 2024-02-29, with start day 0 it gives 2024-02-01.
  const int d = static_cast<int>(std::clamp<int64_t>(startDay, 1, DaysInMonth(y, m)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  return buf;
}

// Two digits are the least, not the most: 7 gives "07", 123 gives "123".
std::string TwoDigits(int64_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(n));
  return buf;
}

ISuperObject InitAcc(TSrvStore& store, const TSrvRequest& req) {
  const int64_t acc = SrvCheckIdentity(store, req);
  const int64_t book = req.Identity.I("B"), branch = req.Identity.I("A");
  // The scope text begins with " AND", so a condition has to stand before it; the count below uses
  // "1 = 1" for that.
  const std::string uc = std::to_string(acc), scope = " AND UserCode = " + uc + " AND AccBookID = " +
                                                      std::to_string(book);
  ISuperObject bookRow = store.Row("b_accbook", "ab_ID = " + std::to_string(book) + " AND UserCode = " + uc);
  ISuperObject aff = store.Row("b_afflt", "af_ID = " + std::to_string(branch) + " AND UserCode = " + uc);
  if (!bookRow || !aff) throw std::runtime_error(cMsgBad);
  const int64_t perBegin = aff.I("af_PerBegin");
  // With an opening period of 202401 the book may still be at 202401; once it has moved on to
  // 202402 an opened branch is refused.
  if (aff.I("af_IsBegin") == 1 && perBegin < bookRow.I("ab_PerNow"))
    throw std::runtime_error("结过账后，不能再设置期初金额！");

  ISuperObject sentAc = req.Data.A("Ac"), sentFnE = req.Data.A("FnE"), sentFn = req.Data.O("Fn");
  if (!sentAc || !sentFnE || !sentFn.IsObject()) throw std::runtime_error(cMsgBad);

  const std::string now = NowDateTimeText();
  TSrvWrite write(store);
  const int64_t ct = store.NextCounter(acc, now);

  // the accounts
  ISuperObject accounts = ISuperObject::Array();
  std::map<std::string, ISuperObject> byID;
  std::set<std::string> names;
  // Counts the stored accounts of the book whatever their State: with 3 stored, two new ones get
  // "04" and "05".
  int64_t nextCode = store.DB().ExecQry("SELECT COUNT(*) AS N FROM b_fnaccount WHERE 1 = 1" + scope).At(0).I("N");
  for (const ISuperObject& in : sentAc) {
    if (!in.IsObject()) throw std::runtime_error(cMsgBad);
    const std::string id = CheckedID(in.S("fa_ID"));
    if (byID.count(id)) throw std::runtime_error(cMsgBad);
    ISuperObject old = store.Row("b_fnaccount", "fa_ID = x'" + id + "'" + scope);
    ISuperObject row = ISuperObject::Object();
    row.SetS("fa_ID", id);
    std::string name = Trim(in.S("fa_Name"));
    int64_t state = in.Has("State") ? in.I("State") : 1;
    if (state != 0 && state != 1) throw std::runtime_error(cMsgBad);
    // Runs after the sent state was checked, so a State of 0 for a fixed account is overruled
    // rather than refused.
    if (old && old.I("fa_Fix") == 1) {
      name = old.S("fa_Name");  // a fixed account keeps its name and stays
      state = 1;
    }
    if (name.empty()) throw std::runtime_error("账户名称不能为空！");
    // Names are gathered for valid accounts only, so a voided account may share its name with a
    // valid one.
    if (state == 1 && !names.insert(name).second) throw std::runtime_error("「" + name + "」账户名称有重复，请修改！");
    row.SetS("fa_Name", name);
    row.SetI("fa_Fix", old ? old.I("fa_Fix") : 0);
    row.SetS("fa_Code", old ? old.S("fa_Code") : TwoDigits(++nextCode));
    row.SetI("State", state);
    row.SetI("AccBookID", book);
    // A stored account keeps the branch and period it was created with; only a new one takes those
    // of this request.
    row.SetI("AffltID", old ? old.I("AffltID") : branch);
    row.SetI("AccPer", old ? old.I("AccPer") : perBegin);
    accounts.Add(row);
    byID[id] = row;
  }

  // the one opening document of the book and branch
  const std::string docs = "fn_TypeID = " + std::to_string(cInitFnType) + " AND AffltID = " +
                           std::to_string(branch) + scope + " AND State > 0";
  ISuperObject stored = store.Rows("f_finance", docs, " ORDER BY fn_Date DESC, UpdateCt DESC");
  // The newest stored document wins and its id is reused, so saving again updates it. The sent id
  // is checked and used only when none is stored.
  std::string docID = stored && stored.Length() ? stored.At(0).S("fn_ID") : CheckedID(sentFn.S("fn_ID"));
  const std::string date = PeriodFirstDay(perBegin, bookRow.I("ab_PerBeginDay"));
  // The remaining stored documents, from the second on, get State 0.
  ISuperObject voided = ISuperObject::Array();
  if (stored)
    for (size_t i = 1; i < stored.Length(); ++i) {
      ISuperObject v = ISuperObject::Object();
      v.SetS("fn_ID", stored.At(i).S("fn_ID"));
      v.SetI("State", 0);
      voided.Add(v);
    }

  ISuperObject lines = ISuperObject::Array();
  double sum = 0;
  std::set<std::string> lineIDs;
  for (const ISuperObject& in : sentFnE) {
    if (!in.IsObject()) throw std::runtime_error(cMsgBad);
    const std::string accID = CheckedID(in.S("fne_FnAccID"));
    auto it = byID.find(accID);
    // A line may only name an account sent in this same request, even if another one is stored.
    if (it == byID.end()) throw std::runtime_error(cMsgBad);
    const std::string id = CheckedID(in.S("fne_ID"));
    if (!lineIDs.insert(id).second) throw std::runtime_error(cMsgBad);
    const double money = in.D("fne_Money");
    // A NaN or infinite amount would spoil the sum of the whole document.
    if (!std::isfinite(money)) throw std::runtime_error(cMsgBad);
    ISuperObject line = ISuperObject::Object();
    line.SetS("fne_ID", id);
    line.SetS("fne_FNID", docID);
    line.SetS("fne_SRID", cNoDocID);
    line.SetI("fne_SbjCode", 9001);
    line.SetS("fne_Somm", it->second.S("fa_Name"));
    // Rounded before it is summed, so the document's amount agrees with its stored lines: 10.004
    // twice adds up to 20.00, not 20.01.
    line.SetD("fne_Money", TFun::RoundFloatEx(money, 2));
    line.SetS("fne_FnAccID", accID);
    line.SetS("fne_Date", date);
    line.SetI("fne_Auditing", 1);
    // The line of a voided account is voided with it and left out of the sum: 100 on a valid
    // account and 50 on a voided one make an amount of 100.
    line.SetI("State", it->second.I("State"));
    line.SetI("AccBookID", book);
    line.SetI("AffltID", branch);
    line.SetI("AccPer", perBegin);
    if (line.I("State") == 1) sum += line.D("fne_Money");
    lines.Add(line);
  }

  ISuperObject doc = stored && stored.Length() ? stored.At(0).Clone() : ISuperObject::Object();
  // These four keep what the stored document already has; the sent text only fills an empty one.
  for (const char* n : {"fn_Code", "fn_GuyID", "fn_Smm", "fn_Node"})
    if (!doc.Has(n) || doc.S(n).empty()) doc.SetS(n, sentFn.S(n));
  doc.SetS("fn_ID", docID);
  doc.SetI("fn_TypeID", cInitFnType);
  doc.SetI("fn_IsSR", 4);
  doc.SetS("fn_Date", date);
  doc.SetD("fn_Amount", TFun::RoundFloatEx(sum, 2));
  doc.SetI("fn_Auditing", 1);
  doc.SetI("State", 1);
  doc.SetI("AccBookID", book);
  doc.SetI("AffltID", branch);
  doc.SetI("AccPer", perBegin);
  // A cloned document still carries its old stamps; they are taken out because the company,
  // counter and time are passed to WriteRows.
  for (const char* n : {"UserCode", "UpdateCt", "UpdateDate"}) doc.Delete(n);

  store.WriteRows("b_fnaccount", accounts, acc, ct, now);
  store.WriteRows("f_finance", doc, acc, ct, now);
  store.WriteRows("f_finance", voided, acc, ct, now);
  store.WriteRows("f_financee", lines, acc, ct, now);

  ISuperObject out = ISuperObject::Object();
  out.SetO("Fn", store.Row("f_finance", "fn_ID = x'" + docID + "'"));
  ISuperObject fne = store.Rows("f_financee", "fne_FNID = x'" + docID + "' AND UserCode = " + uc);
  // Without lines the reply holds an empty array, not a null.
  out.SetO("FnE", fne ? fne : ISuperObject::Array());
  ISuperObject ac = ISuperObject::Array();
  // Read back one by one, so the reply lists the accounts in the order they were sent.
  for (const ISuperObject& r : accounts) ac.Add(store.Row("b_fnaccount", "fa_ID = x'" + r.S("fa_ID") + "'"));
  out.SetO("Ac", ac);
  write.Commit();
  return out;
}

}  // namespace

void RegisterSrvInitAccRoutes(TSrvRoutes& routes) { routes.Add("EarlyDBSave", "InitAcc", InitAcc); }
