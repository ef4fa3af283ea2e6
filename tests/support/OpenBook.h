#pragma once
// A signed-on book for the data layer (UserMainDB): its accounting period is
// open from the first day of last month, so that earlier dates lie in a
// closed period, and it does not audit by hand until a test says so.

#include <cstdint>
#include <string>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "shell/uUserMain.h"

namespace openbook {

// yyyymm of a day.
inline int64_t PeriodOf(TDateTime d) {
  int y, m, dd;
  DecodeDate(d, y, m, dd);
  return y * 100LL + m;
}

// The first day of the open period.
inline TDateTime OpenFrom() {
  int y, m, d;
  DecodeDate(Today(), y, m, d);
  return m == 1 ? EncodeDate(y - 1, 12, 1) : EncodeDate(y, m - 1, 1);
}

// Fills book as book 1 whose period is open from the month of zOpenFrom
// (OpenFrom() when not given), its user zUserID when given, and makes it the
// data layer's context.
inline void SignOn(TUserMain& book, const std::string& zUserID = "", TDateTime zOpenFrom = 0) {
  ISuperObject reply = ISuperObject::Object();
  ISuperObject ab = ISuperObject::Object();
  ab.SetI("ab_ID", 1);
  ab.SetI("ab_PerNow", PeriodOf(zOpenFrom > 0 ? zOpenFrom : OpenFrom()));
  ab.SetI("ab_IsAdu", 0);
  reply.SetO("AccBook", ab);
  if (!zUserID.empty()) {
    ISuperObject user = ISuperObject::Object();
    user.SetS("us_CNID", zUserID);
    reply.SetO("User", user);
  }
  book.InitData(reply);
  UserMainDB = &book;
}

inline void AuditByHand(TUserMain& book, bool on) {
  ISuperObject ab = ISuperObject::Object();
  ab.SetI("ab_IsAdu", on ? 1 : 0);
  book.UpdateBooks(ab);
}

}  // namespace openbook
