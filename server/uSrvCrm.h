#pragma once
// The server's side of the CRM requests that go to it first: the custom-field
// definitions ("CrmColDBSave"/"ExSave"). The resource import
// ("CrmDBSave"/"ExBatImport") is the import unit's (uSrvImport). Also the
// demo company's CRM dictionaries, so its screens can be used at once.

class TSrvRoutes;
class TSrvStore;

void RegisterSrvCrmRoutes(TSrvRoutes& routes);

// The demo company (account 1, book 1) gets a few levels, contact ways and
// sources when it has none of a kind.
void SrvSeedDemoCrm(TSrvStore& store);
