/*
 * Decides whether an account book can close its current period or step back to the prior one, and
 * moves the period when it can. Conditions are built as display rows whose icon number doubles as
 * the verdict. The two query handlers return those rows, while the two moving handlers rebuild
 * them inside a write, throw the first blocking one as the message, and otherwise store the new
 * period. Nothing is kept between calls, so an earlier query has no bearing on a later move.
 */
#include "uSrvCheckout.h"

#include <stdexcept>
#include <string>

#include "core/uColsCompany.h"
#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cBookTable = "b_accbook";
// More than an icon: FirstBlock reads this number as the verdict, so a row given it stops the
// move.
constexpr int cImgBlock = 33;
constexpr int cImgNote = 32;
// quantities closer than this are equal (as everywhere in the program)
constexpr const char* cTolerance = "0.000002";

ISuperObject Row(const std::string& name, const std::string& node, int img) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("Name", name);
  r.SetS("Node", node);
  r.SetI("ImgIdx", img);
  return r;
}

// ---- periods

int64_t NextPeriod(int64_t per) { return per % 100 == 12 ? (per / 100 + 1) * 100 + 1 : per + 1; }
// January steps back across the year: 202401 gives (2024 - 1) * 100 + 12 = 202312, where a plain
// minus one would give the invalid 202400.
int64_t PriorPeriod(int64_t per) { return per % 100 == 1 ? (per / 100 - 1) * 100 + 12 : per - 1; }

// The day is clamped to the month's length, so start day 31 puts the start of period 202402 on 29
// February 2024. A year outside 1900 to 9999 or a month outside 1 to 12 throws before a date is
// encoded.
TDateTime PeriodStart(int64_t per, int64_t beginDay) {
  const int y = static_cast<int>(per / 100), m = static_cast<int>(per % 100);
  if (y < 1900 || y > 9999 || m < 1 || m > 12) throw std::runtime_error("账套的会计期间无效：" + std::to_string(per));
  const int days = DaysInMonth(y, m);
  const int d = beginDay < 2 ? 1 : static_cast<int>(beginDay > days ? days : beginDay);
  return EncodeDate(y, m, d);
}

std::string FirstDay(int64_t per, int64_t beginDay) { return TFun::DateToStrA(PeriodStart(per, beginDay)); }
// Taken from the next period's start, so that periods join without gap or overlap: with start day
// 31, period 202401 runs from 31 January to 28 February 2024, as 202402 starts on the 29th.
std::string LastDay(int64_t per, int64_t beginDay) {
  return TFun::DateToStrA(PeriodStart(NextPeriod(per), beginDay) - 1);
}

// ---- the book of a request

struct TBook {
  int64_t AccID = 0;
  int64_t BookID = 0;
  ISuperObject Row;
  int64_t PerNow() const { return Row.I(col::ab_PerNow); }
  int64_t PerBegin() const { return Row.I(col::ab_PerBegin); }
  int64_t BeginDay() const { return Row.I(col::ab_PerBeginDay); }
};

TBook ReadBook(TSrvStore& store, const TSrvRequest& req) {
  TBook b;
  b.AccID = SrvCheckIdentity(store, req);
  b.BookID = req.Identity.I("B");
  // An id of zero or less skips the lookup and ends in the same refusal as an unknown one. The
  // UserCode condition keeps another company's book from being found by its number.
  if (b.BookID > 0)
    b.Row = store.Row(cBookTable,
                      "ab_ID = " + std::to_string(b.BookID) + " AND UserCode = " + std::to_string(b.AccID));
  if (!b.Row) throw std::runtime_error("找不到当前账套，请重新登录！");
  PeriodStart(b.PerNow(), b.BeginDay());  // a book without a valid period is refused here
  return b;
}

// ---- conditions of closing

// Posted issues dated up to the last day that posted receipts dated up to
// that day do not fully cover, per commodity and depot (services left out): the quantity short
// and the issues that took a later receipt.
ISuperObject ShortRows(TSrvStore& store, const TBook& b, const std::string& last) {
  // Dates are compared by their first 10 characters, so a time of day does not push a document
  // past the last day. There is no lower bound: an uncovered issue from an earlier period blocks
  // too.
  const std::string uc = std::to_string(b.AccID), book = std::to_string(b.BookID), day = SrvText(last);
  // The inner query adds up, per issue, the linked quantity from receipts dated in time (Num) and
  // counts the links to later ones (Later). The left join keeps an issue with no link, which
  // counts as wholly short. An issue of 10 with 6 linked in time and 4 later gives Short 4 and
  // Later 1. MAX with 0 works per issue, before the sum, so a surplus on one cannot hide a
  // shortage on another.
  const std::string sql =
      "SELECT MAX(IFNULL(c.c_Name, o.sre_CmNM)) AS CmNM, MAX(IFNULL(d.dp_Name, '')) AS DepotNM, "
      "SUM(MAX(o.sre_CostNum - IFNULL(k.Num, 0), 0)) AS Short, SUM(IFNULL(k.Later, 0)) AS Later "
      "FROM m_stockrecorde AS o "
      "INNER JOIN m_stockrecord AS h ON h.sr_ID = o.sre_SRID "
      "INNER JOIN s_recordno AS r ON r.re_ID = o.sre_TypeID "
      "LEFT JOIN (SELECT a.ive_OutID AS OutID, "
      "  SUM(CASE WHEN substr(hi.sr_Date, 1, 10) <= " + day + " THEN a.ive_Num ELSE 0 END) AS Num, "
      "  SUM(CASE WHEN substr(hi.sr_Date, 1, 10) <= " + day + " THEN 0 ELSE 1 END) AS Later "
      "  FROM i_invacce AS a "
      "  INNER JOIN m_stockrecorde AS i ON i.sre_ID = a.ive_InID "
      "  INNER JOIN m_stockrecord AS hi ON hi.sr_ID = i.sre_SRID "
      "  WHERE a.UserCode = " + uc + " AND a.State = 1 AND i.State = 1 AND i.sre_Auditing = 1 "
      "  GROUP BY a.ive_OutID) AS k ON k.OutID = o.sre_ID "
      "LEFT JOIN b_cmmdt AS c ON c.c_ID = o.sre_CmID "
      "LEFT JOIN b_depot AS d ON d.dp_ID = o.sre_DepotID "
      "WHERE o.UserCode = " + uc + " AND o.AccBookID = " + book +
      " AND o.State = 1 AND o.sre_Auditing = 1 AND r.re_IsStock = 1 AND r.re_Coe * r.re_Refund = 1"
      // a service is no stock: nothing receives it, so nothing can fall short
      " AND IFNULL(c.c_Nature, '') <> '服务'"
      " AND substr(h.sr_Date, 1, 10) <= " + day +
      " AND (o.sre_CostNum - IFNULL(k.Num, 0) > " + cTolerance + " OR IFNULL(k.Later, 0) > 0) "
      "GROUP BY o.sre_CmID, o.sre_DepotID ORDER BY CmNM, DepotNM";
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& s : store.DB().ExecQry(sql)) {
    const double shortNum = s.D("Short");
    // A shortage is named first; the text about later receipts appears only when the links dated
    // in time already cover the quantity. The limit must match cTolerance in the query.
    const std::string node = shortNum > 0.000002 ? "缺货" + TFun::FloatToStrB(shortNum, 6)
                                                 : "成本取自" + last + "之后的入库";
    rows.Add(Row("「" + s.S("CmNM") + "」在「" + s.S("DepotNM") + "」出库多于本期入库", node, cImgBlock));
  }
  return rows;
}

// Valid, unaudited documents dated up to the last day, per record type.
ISuperObject UnauditedRows(TSrvStore& store, const TBook& b, const std::string& last) {
  // A null audit flag counts as unaudited, and the left join keeps documents whose record type has
  // no row; those are labelled by their type number.
  const std::string sql =
      "SELECT h.sr_TypeID AS TypeID, MAX(IFNULL(r.re_Name, '')) AS TypeNM, COUNT(*) AS N "
      "FROM m_stockrecord AS h LEFT JOIN s_recordno AS r ON r.re_ID = h.sr_TypeID "
      "WHERE h.UserCode = " + std::to_string(b.AccID) + " AND h.AccBookID = " + std::to_string(b.BookID) +
      " AND h.State = 1 AND IFNULL(h.sr_Auditing, 0) <> 1 AND substr(h.sr_Date, 1, 10) <= " + SrvText(last) +
      " GROUP BY h.sr_TypeID ORDER BY h.sr_TypeID";
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& s : store.DB().ExecQry(sql)) {
    const std::string type = s.S("TypeNM").empty() ? "类型" + s.S("TypeID") : s.S("TypeNM");
    rows.Add(Row("「" + type + "」有" + s.S("N") + "张单据未审核", "请审核或作废", cImgBlock));
  }
  return rows;
}

// Every condition row of closing the book's current period.
ISuperObject CloseRows(TSrvStore& store, const TBook& b) {
  const std::string first = FirstDay(b.PerNow(), b.BeginDay()), last = LastDay(b.PerNow(), b.BeginDay());
  ISuperObject rows = ISuperObject::Array();
  rows.Add(Row("本期：" + first + "至" + last, "会计期间" + std::to_string(b.PerNow()), cImgNote));
  ISuperObject shortRows = ShortRows(store, b, last);
  for (const ISuperObject& r : shortRows) rows.Add(r);
  if (shortRows.Length() == 0) rows.Add(Row("本期出库均已由本期入库覆盖", "库存", cImgNote));
  if (b.Row.I(col::ab_IsAdu) == 1) {
    ISuperObject open = UnauditedRows(store, b, last);
    for (const ISuperObject& r : open) rows.Add(r);
    if (open.Length() == 0) rows.Add(Row("本期单据均已审核", "审核", cImgNote));
  }
  return rows;
}

// The first blocking row's name; empty when none blocks.
std::string FirstBlock(const ISuperObject& rows) {
  for (const ISuperObject& r : rows)
    if (r.I("ImgIdx") == cImgBlock) return r.S("Name");
  return "";
}

ISuperObject UnCloseRows(const TBook& b) {
  ISuperObject rows = ISuperObject::Array();
  // Tested before PriorPeriod is used, so that reopening cannot go behind the opening period: with
  // both at 202401 the answer is a blocking row, with PerNow at 202402 it is a note naming 202401.
  if (b.PerNow() <= b.PerBegin()) {
    rows.Add(Row("本账套尚未月结，不能反月结", "期初期间" + std::to_string(b.PerBegin()), cImgBlock));
    return rows;
  }
  const int64_t prior = PriorPeriod(b.PerNow());
  rows.Add(Row("反月结到：" + FirstDay(prior, b.BeginDay()) + "至" + LastDay(prior, b.BeginDay()),
               "会计期间" + std::to_string(prior), cImgNote));
  return rows;
}

// Moves the book's period to per in the caller's write; answers the stored row.
ISuperObject MovePeriod(TSrvStore& store, const TBook& b, int64_t per, const std::string& now) {
  const int64_t ct = store.NextCounter(b.AccID, now);
  ISuperObject row = ISuperObject::Object();
  row.SetI(col::ab_ID, b.BookID);
  row.SetI(col::ab_PerNow, per);
  store.WriteRows(cBookTable, row, b.AccID, ct, now);
  return store.Row(cBookTable, "ab_ID = " + std::to_string(b.BookID));
}

// The period the client saw must still be the book's.
void CheckSeen(const TSrvRequest& req, const TBook& b) {
  // Two windows open on 202401 cannot close two periods: once the first has moved the book to
  // 202402, the second still sends 202401 and is refused.
  if (SrvInt(req.Data, "PerNow", b.PerNow()) != b.PerNow())
    throw std::runtime_error("账套的会计期间已经变更为" + std::to_string(b.PerNow()) + "，请重新打开窗口！");
}

ISuperObject Answer(const ISuperObject& book) {
  ISuperObject v = SrvOk();
  v.SetO("AccBook", book);
  return v;
}

ISuperObject GetDataState(TSrvStore& store, const TSrvRequest& req) { return CloseRows(store, ReadBook(store, req)); }

ISuperObject GetUnDataState(TSrvStore& store, const TSrvRequest& req) { return UnCloseRows(ReadBook(store, req)); }

// Closes (forward) or reopens the book's current period: judged again in
// the write itself, so that nothing saved meanwhile slips by.
ISuperObject MoveChecked(TSrvStore& store, const TSrvRequest& req, bool forward) {
  const std::string now = NowDateTimeText();
  ISuperObject book;
  {
    // Opened before the book is read, so that the period, the conditions and the new value belong
    // to one write. A throw below leaves the block before Commit.
    TSrvWrite write(store);
    const TBook b = ReadBook(store, req);
    CheckSeen(req, b);
    const std::string block = FirstBlock(forward ? CloseRows(store, b) : UnCloseRows(b));
    if (!block.empty()) throw std::runtime_error(forward ? "暂未满足月结条件，不能月结：" + block : block);
    book = MovePeriod(store, b, forward ? NextPeriod(b.PerNow()) : PriorPeriod(b.PerNow()), now);
    write.Commit();
  }
  return Answer(book);
}

ISuperObject Checkout(TSrvStore& store, const TSrvRequest& req) { return MoveChecked(store, req, true); }

ISuperObject UnCheckout(TSrvStore& store, const TSrvRequest& req) { return MoveChecked(store, req, false); }

}  // namespace

void RegisterSrvCheckoutRoutes(TSrvRoutes& routes) {
  // the closing (9039) and its undoing (9040)
  routes.Add("MonthlyCheckoutDB", "GetDataState", SrvNeeds(9039, GetDataState));
  routes.Add("MonthlyCheckoutDB", "GetUnDataState", SrvNeeds(9040, GetUnDataState));
  routes.Add("MonthlyCheckoutDB", "Checkout", SrvNeeds(9039, Checkout));
  routes.Add("MonthlyCheckoutDB", "UnCheckout", SrvNeeds(9040, UnCheckout));
}
