#pragma once
// The server's side of synchronisation ("DataServerSync"."DataSync"). The
// upload {"LT": the client's last counter, "Data": {table: rows}} is written
// in one transaction, every row stamped with the company's next counter; the
// answer holds every row of the company's synchronised tables stamped above
// the client's counter, the counter now in "LT" and its date in "LD".
//
// The rows just uploaded come back whole, unless the upload asks for stamps
// ("Stamps": true): then they are left out and "Own" {"UpdateCt",
// "UpdateDate"} gives the stamp every one of them was stored with; a row of
// the upload that another request changed since comes whole with its newer
// stamp, as every row changed by others does.
//
// An upload that asks for pages ("Paged": true) is answered at most
// cSrvSyncPageRows rows at a time, each page's memory taken from the
// request's budget first. The rows stamped above the client's counter and up
// to the counter of the first page are sent table by table in the order of
// their row numbers; an answer that stops short holds "Page", the point
// reached (the counters, the table and row number, the upload's own stamp,
// the rows sent and in all), with "Sent" and "Total", and no "LT". The client
// asks again with {"Paged": true, "Page": that point} and nothing uploaded,
// and so on; the last page carries "LT" and "LD". A row changed while the
// pages go out is stamped above that counter and comes with the next run.
// An upload without "Paged" is answered whole, as before.

#include <cstddef>
#include <cstdint>

class TSrvRoutes;

// Rows of one paged answer at most, and what a row is reckoned to cost in
// memory while it is read, packed and sent (for the budget).
inline constexpr int64_t cSrvSyncPageRows = 2500;
inline constexpr std::size_t cSrvSyncRowCost = std::size_t{6} << 10;

class TSrvStore;

// Makes, where a table lacks it, the index of the company's stamps that pages
// walk (UserCode, UpdateCt) on every table an answer holds.
void SrvPrepareSync(TSrvStore& store);

void RegisterSrvSyncRoutes(TSrvRoutes& routes);
