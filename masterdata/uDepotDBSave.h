#pragma once
// TDepotDBSave (route "DepotDBSave"): saves of depots, bins, minimum stock
// and opening stock. Every operation is sent to the server first; the local
// part only handles the server's answer.
//
// Depot rows (ExSave, ExState, ExBatState, ExBatNode) and opening-stock rows
// (ExInitSave) are written as server rows and answered without the rows whose
// State is 0; a depot write also makes the depot caches read again.
//
// Bins and minimums (ExSavePos, ExLowSave) touch one column of the stock
// rows: the stock row of the company found by commodity and depot gets the
// answered i_DepotPost (or i_Min) as a local change; only when there is none
// is a new stock row inserted. Quantity, value, price and state of a stock
// row are kept by local posting and never taken from the answer, and a
// commodity keeps one stock row per depot.

#include <optional>
#include <string>

#include "core/uBaseDBRoute.h"

class TDepotDBSave : public TBaseDBRoute {
public:
  // The depot row; answers the saved rows.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"dp_ID", "State"}, {"IDList", "State"}, {"IDList", "Node"}.
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatNode(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"Data": [{"i_CmID", "i_DepotID", "i_DepotPost"}], "DepotID"}: the bins.
  ISuperObject ExSavePos(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"Data": [{"i_CmID", "i_DepotID", "i_Min", ...}], "DepotID"}: minimums.
  ISuperObject ExLowSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // Opening-stock rows.
  ISuperObject ExInitSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // The server's read, answered as it came: the commodities of the book with
  // their stock and minimum in a depot.
  ISuperObject ExLow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"DepotID"}: the opening stock of the depot {"Sr", "SrE"} (rows as
  // core/uOpeningStock reads them). The server's rows, with this client's
  // opening lines laid over them (a save not yet uploaded is seen at once);
  // without a server answer (run locally) this client's own rows.
  ISuperObject ExInitList(const ISuperObject& pData, const ISuperObject& pDataS);

  // Sets zField of the company's stock row of each answered row (found by
  // i_CmID and i_DepotID) to the row's value, inserting a stock row where
  // there is none; answers the rows without those whose State is 0.
  static ISuperObject SetStockColumn(const ISuperObject& pRows, const char* zField);

private:
  static ISuperObject SaveDepots(const ISuperObject& pDataS);
};

// What the bin and minimum-stock windows send: stock rows of a depot,
// {"Data": zRows, "DepotID"}, to "DepotDBSave" / zFun, server first; the
// answer. No rows: zEmptyTip is shown and nothing is sent (none).
std::optional<ISuperObject> SendDepotStockRows(const std::string& zFun, const std::string& zDepotID,
                                               const ISuperObject& zRows, const std::string& zEmptyTip);
