#pragma once
// The server's side of commodity saves ("CmmdtDBSave"): a commodity with its
// variants ("ExSave"), the state of one or several commodities ("ExState",
// "ExBatState") and their remark ("ExBatNode"). Every write is one
// transaction stamped with the company's next counter; the answers hold the
// rows as stored, which the client writes over its own.

class TSrvRoutes;

void RegisterSrvCmmdtRoutes(TSrvRoutes& routes);
