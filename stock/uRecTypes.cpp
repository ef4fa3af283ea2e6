/*
 * Answers questions about a record type from one catalogue row read per call, except the price
 * side, which goes by fixed type numbers; nothing is cached, so each call sees the row as it
 * stands.
 */
#include "stock/uRecTypes.h"

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

namespace rectype {

TRecFacts Facts(int64_t zTypeID) {
  TRecFacts f;
  ISuperObject r = SQLiteDB->QueryRow("SELECT re_Type, re_Refund, re_IsStock, re_IsRP, re_FnTypeID FROM " +
                                          TSqlMerge::T(diRecordno) + " WHERE re_ID = ?",
                                      {zTypeID});
  if (!r) return f;
  f.Known = true;
  const int64_t family = r.I("re_Type");
  // A re_Type outside recOrderP to recOther becomes recOther, so the cast cannot yield a value
  // without a family.
  f.Family = family >= recOrderP && family <= recOther ? static_cast<TRecType>(family) : recOther;
  f.Return = r.I("re_Refund") == -1;
  f.Stock = r.I("re_IsStock") == 1;
  f.RP = r.I("re_IsRP") == 1;
  f.FnType = r.I("re_FnTypeID");
  return f;
}

namespace {
bool IsOrderFamily(TRecType f) { return f == recOrderP || f == recOrderS; }
bool HoldsDeposits(const TRecFacts& f) { return IsOrderFamily(f.Family) && !f.Return && f.FnType > 0; }
}  // namespace

bool IsOrder(int64_t zTypeID) { return IsOrderFamily(Facts(zTypeID).Family); }

bool HoldsDeposits(int64_t zTypeID) { return HoldsDeposits(Facts(zTypeID)); }

bool MakesPartnerItem(int64_t zTypeID) {
  // One read serves both tests; HoldsDeposits(zTypeID) here would query the row again.
  const TRecFacts f = Facts(zTypeID);
  return f.RP || HoldsDeposits(f);
}

// Unlisted types, such as the request 111 or the return order 121, give None.
TPriceSide PriceSideOf(int64_t zTypeID) {
  switch (zTypeID) {
    case 101: case 102: case 103: case 107: return TPriceSide::Cost;
    case 201: case 202: case 203: case 207: return TPriceSide::Sell;
    default: return TPriceSide::None;
  }
}

}  // namespace rectype
