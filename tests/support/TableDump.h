#pragma once
// Every table of the open test database as sorted row texts (DumpTables of
// the test database helpers).

#include "support/TestDB.h"
