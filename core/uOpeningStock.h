#pragma once
// The opening stock of a depot as one query, read the same way by the local
// route and by the stand-in server: one row per valid commodity of a book
// that is kept in stock (no services, no main row of a commodity with
// variants), with the commodity's line of the depot's opening document
// (type 191, whose id is the depot's): sre_CmID, CCode, c_MCode, c_Name,
// c_PrName, c_PrValue, Spec, sre_Units, c_UnitIn, c_UnitBase, sre_CostAccID,
// and sre_ID, sre_Unit, sre_Num, sre_Amount, sre_Price ("" and 0 without a
// line; a voided line keeps its id and reads 0), ordered by code and name.

#include <cstdint>
#include <string>

// zDepotHex: the depot's 32 hexadecimal digits (checked by the caller).
std::string OpeningStockSql(int64_t zUserCode, int64_t zBookID, const std::string& zDepotHex);
