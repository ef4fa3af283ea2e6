#pragma once
// A partner's balances as its open items make them, one rule for the client
// (funds/uPayDBCust, after every document that moves an item) and the server
// (a clearing of the operating data, which voids the items): the receivable
// cn_FcAR sums the residuals of the valid open items of customer-side types,
// the payable cn_FcAP those of supplier-side types; a return's residual
// counts against its side. Orders keep an item for their deposits, advances
// keep theirs for the write-offs: neither is a receivable or a payable of the
// partner.

#include <string>

// The sum of one side ("AR": the customer side, "AP": the supplier side)
// over the rows of PartnerItemsFrom, as an SQL expression.
std::string PartnerBalanceSum(bool zReceivable);
// " FROM <items> AS c INNER JOIN <types> AS r ... WHERE ...": the open items
// of zPartner (an SQL expression: "?" or a column of an outer statement) in
// zCompany (likewise); zItems and zTypes the tables of the open items and of
// the record types.
std::string PartnerItemsFrom(const std::string& zItems, const std::string& zTypes, const std::string& zPartner,
                             const std::string& zCompany);
