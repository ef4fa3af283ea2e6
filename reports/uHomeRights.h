#pragma once
// Which widgets of the home page a user's permission group may see, decided
// without widgets. A widget's figures are read over the whole book, so a
// widget shows only to a group that holds a right of every business its
// figures come from (purchases, sales, stock, payables, receivables,
// invoices, CRM resources, customers, suppliers), and, when a figure is
// valued at cost (stock value, gross profit, the costs of transfers, stock
// checks and assembly), to a group that sees cost prices. Administrators see
// every widget; a widget id the home page does not know shows to everyone.

#include <cstdint>

#include "core/uSuperObject.h"

class TRole;

// Whether a user of zRole may see the home widget zHomeID (h_ID).
bool HomeWidgetGranted(const TRole& zRole, int64_t zHomeID);

// Whether a user of zRole reads the home figures of his own rows only.
bool HomeOwnRowsOnly(const TRole& zRole);

// The definition rows (h_ID, ...) a user of zRole may see, in their order;
// null when none is left or zDefs holds none.
ISuperObject HomeWidgetsGranted(const TRole& zRole, const ISuperObject& zDefs);
