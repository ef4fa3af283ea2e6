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

class TSrvRoutes;

void RegisterSrvSyncRoutes(TSrvRoutes& routes);
