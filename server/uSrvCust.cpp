/*
 * Reads and stores the opening balances of partners and imports partners in bulk. Both opening
 * requests get a partner through Partner, which joins it to its opening item; InitSave works out
 * the new residual and balance from that row, writes items and partners under one counter and
 * reads them back before the commit. BatImport splits each record by member prefix into a partner
 * row and an extension row, passes both through SrvOrdinaryPeople and hands them to WriteInRuns
 * with the categories.
 */
#include "uSrvCust.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsType.h"
#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvPeople.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cMsgBadRows = "请选择有效数据行！";
constexpr const char* cMsgBadItems = "期初数据有误！";
constexpr const char* cMsgBelowSettled = "期初金额不可小于期初已结算金额！";

// One id of a list: 32 hexadecimal digits, bare or as the literal x'…'.
std::string ListID(std::string item) {
  item = Trim(item);
  // The literal form is 35 characters long: the x, two quotes and 32 digits, which substr cuts
  // out. Any other text goes unchanged to the hexadecimal check and fails there unless it is a
  // bare id.
  if (item.size() == 35 && (item[0] == 'x' || item[0] == 'X') && item[1] == '\'' && item.back() == '\'')
    item = item.substr(2, 32);
  if (!SrvIsHexID(item)) throw std::runtime_error(cMsgBadRows);
  return UpperCase(item);
}

// The parameters are bound by position, the id first and then the company. An opening item with
// State 0 is not joined, so its amount, residual and type read 0, just as for a partner that never
// had one.
const char* const cPartnerSql =
    "SELECT HEX(C.cn_ID) AS cn_ID, C.cn_Name, C.cn_Sex, C.cn_CoName, IFNULL(C.cn_System, 0) AS cn_System, "
    "IFNULL(C.cn_FcAR, 0) AS cn_FcAR, IFNULL(C.cn_FcAP, 0) AS cn_FcAP, IFNULL(E.cne_PhnNum, '') AS cne_PhnNum, "
    "IFNULL(F.fc_Amount, 0) AS fc_Amount, IFNULL(F.fc_RsdAmount, 0) AS fc_RsdAmount, "
    "IFNULL(F.fc_TypeID, 0) AS fc_TypeID FROM c_customer AS C "
    "LEFT JOIN c_customere AS E ON E.cne_ID = C.cn_ID "
    "LEFT JOIN f_customer AS F ON F.fc_ID = C.cn_ID AND F.State > 0 "
    "WHERE C.cn_ID = ? AND C.UserCode = ?";

// The partner of the company with its opening item; a null reference when
// the company has no such partner.
ISuperObject Partner(TSrvStore& store, int64_t acc, const std::string& id) {
  return store.DB().QueryRow(cPartnerSql, {TSqlArg::Id(id), acc});
}

ISuperObject InitPayList(TSrvStore& store, const TSrvRequest& req) {
  const TSrvScope s = SrvScopeOf(store, req);
  std::vector<std::string> ids;
  // Blank pieces are dropped, so a list with a trailing comma is accepted, but one malformed id
  // refuses the whole request.
  for (const std::string& item : TFun::StrToList(req.Data.S("IDList"), ','))
    if (!Trim(item).empty()) ids.push_back(ListID(item));
  if (ids.empty()) throw std::runtime_error(cMsgBadRows);
  ISuperObject out = ISuperObject::Array();
  // A well-formed id that is not a partner of the company is left out without an error, so the
  // answer can be shorter than the list.
  for (const std::string& id : ids)
    if (ISuperObject row = Partner(store, s.Acc, id)) out.Add(row);
  return out;
}

ISuperObject InitSave(TSrvStore& store, const TSrvRequest& req) {
  const TSrvScope s = SrvScopeOf(store, req);
  ISuperObject items = req.Data.A("Data");
  if (!items || items.Length() == 0) throw std::runtime_error(cMsgBadItems);
  const std::string now = NowDateTimeText();
  TSrvWrite write(store);
  // Items and partners share this one counter, as they change together.
  const int64_t ct = store.NextCounter(s.Acc, now);
  ISuperObject fcRows = ISuperObject::Array(), cnRows = ISuperObject::Array();
  std::vector<std::string> ids;
  for (const ISuperObject& in : items) {
    if (!in.IsObject()) throw std::runtime_error(cMsgBadItems);
    const std::string id = in.S("fc_ID");
    const int64_t type = SrvInt(in, "fc_TypeID", 0, cMsgBadItems);
    const double amount = SrvAmount(in, "fc_Amount", cMsgBadItems);
    // fc_ID and fc_CustID must be the same id, compared without regard to case. An amount of 0
    // passes here, and is refused further down only if part of the item is already settled.
    if (!SrvIsHexID(id) || UpperCase(in.S("fc_CustID")) != UpperCase(id) || (type != 905 && type != 906) ||
        !std::isfinite(amount) || amount < 0)
      throw std::runtime_error(cMsgBadItems);
    ISuperObject partner = Partner(store, s.Acc, id);
    if (!partner) throw std::runtime_error("往来单位不存在或已删除！");
    // the walk-in customer and supplier carry no opening balance
    if (partner.I(col::cn_System) == 1) throw std::runtime_error("系统往来单位不能设置期初！");
    // Settled is what has been paid off the stored item. With 1000 stored and 400 still open, 600
    // is settled: a new amount of 800 leaves a residual of 200, and 500 is refused. Without an
    // item both values are 0, so the whole new amount is open.
    const double oldAmount = partner.D("fc_Amount"), oldRsd = partner.D("fc_RsdAmount");
    const double settled = oldAmount - oldRsd;
    if (TFun::EqualFloat(amount, settled) < 0) throw std::runtime_error(cMsgBelowSettled);
    const double rsd = TFun::RoundFloatEx(amount - settled, 6);
    ISuperObject fc = ISuperObject::Object();
    // The partner's id serves as the item's id too, which ties a partner to a single opening item.
    fc.SetS("fc_ID", id);
    fc.SetI("fc_TypeID", type);
    fc.SetS("fc_CustID", id);
    fc.SetS("fc_Date", TodayText());
    fc.SetD("fc_Amount", amount);
    fc.SetD("fc_RsdAmount", rsd);
    fc.SetI("AccPer", SrvPeriodOf(now));
    fc.SetI("AffltID", s.Branch);
    fc.SetI("AccBookID", s.Book);
    fc.SetS("UserID", req.Identity.S("U"));
    fc.SetI("State", 1);
    fcRows.Add(fc);
    // the balance moves by the change of what is still open
    const char* balance = type == 906 ? col::cn_FcAR : col::cn_FcAP;
    ISuperObject cn = ISuperObject::Object();
    cn.SetS(col::cn_ID, id);
    // Continuing the example with an unchanged type, a balance of 900 becomes 900 + 200 - 400 =
    // 700. A first opening item has no old residual to take off, so its full residual is added.
    // Rounding to 6 places keeps floating-point remainders out of the stored balance.
    cn.SetD(balance, TFun::RoundFloatEx(partner.D(balance) + rsd - (partner.I("fc_TypeID") == type ? oldRsd : 0), 6));
    cnRows.Add(cn);
    ids.push_back(id);
  }
  store.WriteRows("f_customer", fcRows, s.Acc, ct, now);
  store.WriteRows("c_customer", cnRows, s.Acc, ct, now);
  // The rows are read back before Commit, so the answer shows what this write stored, including
  // its stamps. The ids have passed SrvIsHexID and can therefore stand in the x'…' literals.
  ISuperObject out = ISuperObject::Object(), f = ISuperObject::Array(), c = ISuperObject::Array();
  for (const std::string& id : ids) {
    f.Add(store.Row("f_customer", "fc_ID = x'" + id + "'"));
    c.Add(store.Row("c_customer", "cn_ID = x'" + id + "'"));
  }
  write.Commit();
  out.SetO("F", f);
  out.SetO("C", c);
  return out;
}

// The members of a record that start with zPrefix.
ISuperObject Part(const ISuperObject& row, const std::string& zPrefix) {
  ISuperObject out = ISuperObject::Object();
  // rfind from position 0 tests the start of the name only. The underscore in the prefix matters:
  // "cn_" does not match "cne_PhnNum", so the two tables' members stay apart. Values are cloned,
  // so changes to the new row leave the request as it was.
  for (const auto& [name, value] : row.Members())
    if (name.rfind(zPrefix, 0) == 0) out.SetO(name, value.Clone());
  return out;
}

ISuperObject BatImport(TSrvStore& store, const TSrvRequest& req) {
  const TSrvScope s = SrvScopeOf(store, req);
  ISuperObject records = req.Data.A("C"), types = req.Data.A("T");
  if (!records) throw std::runtime_error("没有可导入的数据！");
  // The book is always the one of the request's scope, whatever the record says; a branch is kept
  // when it is positive, and a state when one was sent.
  auto scoped = [&](ISuperObject row) {
    row.SetI("AccBookID", s.Book);
    if (!row.Has("AffltID") || row.I("AffltID") <= 0) row.SetI("AffltID", s.Branch);
    if (!row.Has("State")) row.SetI("State", 1);
    return row;
  };
  ISuperObject cn = ISuperObject::Array(), ce = ISuperObject::Array(), t = ISuperObject::Array();
  // Records and categories are all checked before the first row is written. The rows go out in
  // runs, so a bad id found later could leave earlier runs stored.
  for (const ISuperObject& r : records) {
    if (!r.IsObject() || !SrvIsHexID(r.S(col::cn_ID))) throw std::runtime_error(cMsgBadRows);
    ISuperObject p = scoped(Part(r, "cn_"));
    // the balances and the system and staff marks are never imported
    for (const char* n : {col::cn_FcAR, col::cn_FcAP, col::cn_System, col::cn_IsUser}) p.SetI(n, 0);
    cn.Add(p);
    ISuperObject e = scoped(Part(r, "cne_"));
    // The extension row takes its id from the partner and overrides any cne_ID sent, because the
    // two tables are joined on equal ids.
    e.SetS(col::cne_ID, r.S(col::cn_ID));
    ce.Add(e);
  }
  // Categories are optional; without them "T" is answered as an empty array.
  if (types)
    for (const ISuperObject& r : types) {
      if (!r.IsObject() || !SrvIsHexID(r.S(col::ct_ID))) throw std::runtime_error(cMsgBadRows);
      t.Add(scoped(Part(r, "ct_")));
    }
  // never a user's person row nor a system partner
  cn = SrvOrdinaryPeople(store, "c_customer", cn, s.Acc, true);
  ce = SrvOrdinaryPeople(store, "c_customere", ce, s.Acc, true);
  // written in runs (other companies write between them), answered as
  // written: the rows sent with their stamps
  const std::vector<std::pair<std::string, ISuperObject>> parts = {
      {"b_type", t}, {"c_customer", cn}, {"c_customere", ce}};
  SrvTakeAnswer(req, parts);
  store.WriteInRuns(parts, s.Acc, NowDateTimeText());
  ISuperObject out = ISuperObject::Object();
  out.SetO("CN", cn);
  out.SetO("CE", ce);
  out.SetO("T", t);
  return out;
}

}  // namespace

void RegisterSrvCustRoutes(TSrvRoutes& routes) {
  // Reading the opening items is registered without SrvNeeds, while both writing requests are
  // limited by cSrvAdminOnly.
  routes.Add("CustDBSave", "ExInitPayList", InitPayList);
  routes.Add("CustDBSave", "ExInitSave", SrvNeeds(cSrvAdminOnly, InitSave));
  routes.Add("CustDBSave", "ExBatImport", SrvNeeds(cSrvAdminOnly, BatImport));
}
