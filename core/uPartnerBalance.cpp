/*
 * Builds two SQL pieces for one SELECT: the sum uses the aliases c and r that PartnerItemsFrom
 * declares, so they must change together.
 */
#include "core/uPartnerBalance.h"

namespace {
// An item's residual as it counts in its partner's balance.
constexpr const char* cSignedResidual = "(CASE WHEN r.re_Refund < 0 THEN -c.fc_RsdAmount ELSE c.fc_RsdAmount END)";
}  // namespace

std::string PartnerBalanceSum(bool zReceivable) {
  // Residuals of 100 and a refund's 30 on one side sum to 70; IFNULL covers SUM's NULL over no
  // rows.
  return std::string("IFNULL(SUM(CASE WHEN r.re_Coe ") + (zReceivable ? "> 0" : "< 0") + " THEN " + cSignedResidual +
         " ELSE 0 END), 0)";
}

std::string PartnerItemsFrom(const std::string& zItems, const std::string& zTypes, const std::string& zPartner,
                             const std::string& zCompany) {
  return " FROM " + zItems + " AS c INNER JOIN " + zTypes + " AS r ON r.re_ID = c.fc_TypeID WHERE c.fc_CustID = " +
         zPartner + " AND c.State = 1 AND c.fc_RsdAmount > 0 AND c.fc_TypeID NOT IN (101, 201, 504, 604) AND c.UserCode = " +
         zCompany;
}
