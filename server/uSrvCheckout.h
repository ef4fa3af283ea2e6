#pragma once
// The server's monthly closing of an account book ("MonthlyCheckoutDB").
//
// A book's current period (ab_PerNow, yyyymm) starts on the book's start day
// (ab_PerBeginDay; below 2 means calendar months) of its month, clamped to
// the month's last day, and ends the day before the next period starts.
//
// GetDataState answers the condition rows {"Name", "Node", "ImgIdx"} of
// closing the current period; ImgIdx 33 blocks, 32 is a note. Closing is
// blocked
//   - while a posted issue dated up to the period's last day is not fully
//     covered by valid cost links from posted receipts dated up to that day
//     (stock was short at the period's end, or the issue took a later
//     receipt): a later costing run could then still change its cost, and
//     with it the closed period's figures; one row per commodity and depot;
//   - in a book that audits by hand, while documents dated up to that day
//     are valid and unaudited (once closed they could never be audited);
//     one row per record type.
// Checkout ({"PerNow": the period the client saw}) judges the same again in
// its own write, refuses when anything blocks or when the book's period is
// no longer the one the client saw, moves the period on by one and answers
// {"Result": true, "AccBook": the book row}.
// GetUnDataState answers a blocking row while no period has been closed
// since the book's opening period (ab_PerBegin); UnCheckout refuses then,
// and otherwise moves the period back by one and answers the book row.

class TSrvRoutes;

void RegisterSrvCheckoutRoutes(TSrvRoutes& routes);
