#pragma once
// Small helpers shared by the master-data routes and controllers.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// The text can stand as a row identifier in SQL (a non-empty, even number of
// hexadecimal digits).
bool IsRowID(const std::string& zID);
// The category rows (ct_ columns) of a dictionary kind of the company and the
// current book that are not deleted.
ISuperObject ReadTypeRows(TDcItem zKind);

// zCaption + the sum of member zKey over the rows with 2 decimals + "元"
// (the total lines of the opening-balance dialogs: 期初合计：12.50元).
std::string SumText(const std::string& zCaption, const ISuperObject& zRows, const char* zKey);
// A typed amount or quantity that may not be negative: a number below 0, or
// a text that is no number, is 0; rounded to zDecimals.
double NotNegative(const std::string& zText, int zDecimals);
