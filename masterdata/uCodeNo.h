#pragma once
// The numbering of master-record codes (commodities, customers, suppliers):
// a new record is offered the next free code of a prefix.
//
// The next code of a prefix among the codes already given: the greatest code
// that starts with the prefix (TFun::MaxStrNum), counted on by its last group
// of digits (TFun::IncStrNum; prefix + "1" when that code has no digits). A
// result that is already taken (a gap filled by hand) starts the next round
// from there, so the offer is always free.
//
// Partners are numbered per side, each with its own first letter, so that a
// partner's code never looks like a commodity's ("C0001"): customers "K"
// (客户), suppliers "G" (供应商), the first one of a book "K0001" / "G0001".

#include <string>
#include <vector>

// The next free code of zPrefix among zCodes; "" when no code starts with
// the prefix (the caller decides how a prefix starts).
std::string NextCode(const std::vector<std::string>& zCodes, const std::string& zPrefix);

inline constexpr const char* cCustCodePrefix = "K";
inline constexpr const char* cSuppCodePrefix = "G";

// The code a new partner of the side is offered: the next free code of the
// side's prefix among the side's codes, or the prefix + "0001".
std::string NewPartnerCode(const std::vector<std::string>& zCodes, bool zIsCust);

// The codes of zCount new partners of the side, in order, all free: the
// first as NewPartnerCode offers it, each next one counted on from the one
// before (past any code already taken). The import numbers the partners of
// a sheet that come without a code this way.
std::vector<std::string> NewPartnerCodes(const std::vector<std::string>& zCodes, bool zIsCust, size_t zCount);
