#pragma once
// The server's side of the spreadsheet imports of commodities and CRM
// resources, each for the company, book and branch of the request's identity:
//   "CmmdtDBSave"."ExBatImport" {"C": commodity rows (main rows and their
//       variants), "T": new dictionary entries, "U": new unit groups}
//   "CrmDBSave"."ExBatImport"   {"C": resource rows, "T": new entries}
// Every row needs its 32-digit id (a variant's c_PID the id of a main row of
// the same request); a commodity or resource needs its name, an entry its
// name and a dictionary kind, a unit group its unit string. One bad row
// refuses the whole request and nothing is written. The rows are stored in
// one write with one counter and answered as stored: {"Result": true, "C",
// "T"[, "U"]}.

class TSrvRoutes;

void RegisterSrvImportRoutes(TSrvRoutes& routes);
