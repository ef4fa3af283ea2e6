#pragma once
// The server's side of synchronisation ("DataServerSync"."DataSync"). The
// upload {"LT": the client's last counter, "Data": {table: rows}} is written
// in one transaction, every row stamped with the company's next counter; the
// answer holds every row of the company's synchronised tables stamped above
// the client's counter (the rows just uploaded included), the counter now
// in "LT" and its date in "LD".

class TSrvRoutes;

void RegisterSrvSyncRoutes(TSrvRoutes& routes);
