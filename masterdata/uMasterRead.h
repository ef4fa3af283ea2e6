#pragma once
// Small read helpers shared by the master-data routes.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// The text can stand as a row identifier in SQL (a non-empty, even number of
// hexadecimal digits).
bool IsRowID(const std::string& zID);
// The category rows (ct_ columns) of a dictionary kind of the company and the
// current book that are not deleted.
ISuperObject ReadTypeRows(TDcItem zKind);
