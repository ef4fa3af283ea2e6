#pragma once
// The server's side of the depot saves ("DepotDBSave"), each for the company
// and book of the request's identity:
//   ExSave      stores a depot row; a new depot is never the system depot,
//               and an existing one keeps its system flag and book;
//               answers the stored row.
//   ExState     {"dp_ID", "State"}; ExBatState {"IDList", "State"};
//   ExBatNode   {"IDList", "Node"} (the remark, dp_Node): answer the rows.
//   ExSavePos   {"Data": [{"i_CmID", "i_DepotID", "i_DepotPost"}]} and
//   ExLowSave   {"Data": [{"i_CmID", "i_DepotID", "i_Min"}]}: set the bin or
//               the minimum (below 0 stored as 0) on the stock row of the
//               commodity in the depot, making one when there is none;
//               answer the stock rows.
//   ExLow       {"DepotID"}: every valid commodity of the book with its
//               stock in the depot: c_ID, c_MCode, c_Name, c_PrName,
//               c_PrValue, c_Spec, c_UnitBase, "InvNum" (on hand minus
//               missing), i_Min and State (the stock row's, 0 without one).
//   ExInitList  {"DepotID", "AccPer"}: the opening stock of the depot,
//               {"Sr": its opening document (type 191, id = the depot's) or
//               {}, "SrE": one row per valid commodity of the book kept in
//               stock (no services, no main rows of commodities with
//               variants): sre_CmID, CCode, c_MCode, c_Name, c_PrName,
//               c_PrValue, Spec, sre_Units, c_UnitIn, c_UnitBase,
//               sre_CostAccID and the commodity's opening line sre_ID,
//               sre_Unit, sre_Num, sre_Amount, sre_Price ("" and 0 without
//               one; a voided line keeps its id and reads 0)}.
// Ids must be hexadecimal; anything else is refused and nothing is written.

class TSrvRoutes;

void RegisterSrvDepotRoutes(TSrvRoutes& routes);
