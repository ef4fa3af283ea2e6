#pragma once
// TReadDB_Sr: the shared reader of stock documents. It reads the header and
// the visible lines of a document in the shape the editors load (the read
// answer), the navigation rows of today's documents of a type, the list rows
// of the document list with their display post-processing, the lines and fund
// entries derived from an order, and the raw rows the posting engine needs.
// It keeps no state; routes create it on first use (TBaseDBRoute::GetReadDBSr).
//
// Missing rows give empty answers; database errors raise.

#include <string>

#include "core/uBaseDB.h"
#include "core/uSuperObject.h"

class TReadDB_Sr : public TBaseDB {
public:
  TReadDB_Sr() = default;

  // The header row: every column (ids as hexadecimal text, fixed columns
  // included) with the customer's cn_Name and cn_CoName, the names of the
  // handler, logistics company, project and both depots, and sr_CustNM, the
  // customer's display name (a name whose row is missing reads empty). An
  // empty object when the document does not exist.
  ISuperObject ReadSR(const std::string& zID);
  // The lines of the document whose State is the document's own (never a
  // deleted one) without the generated transfer-in lines
  // (198/199), joined to their record type, commodity, depot, receiving depot
  // and stock row, with the display name, the code and bar code the line
  // was saved with (the commodity's own when it has none), its stock rows in the book's depots
  // ("InvData", as the commodity picker gives them) and the stock text of
  // the line's depot (on hand less missing, as the editor shows it); an
  // empty array when there are none.
  ISuperObject ReadSrE(const std::string& zID);
  // Navigation rows {ID, Code, UpdateDate, Guy, cn_Name, cn_CoName, Cust,
  // Date} of today's documents of the type, newest change first.
  ISuperObject ReadNowInvList(int64_t zTypeID);

  // The list: condition of a list query, the raw rows of a condition, and the
  // display post-processing (SbjJS: the side base of the subjects, 1000 or
  // 2000).
  std::string GetWhere(const ISuperObject& pQry);
  ISuperObject ReadListData(const std::string& zWhere);
  void DataSorting(ISuperObject& pRows, int64_t zSbjJS);

  // The last price of a commodity (for a customer or supplier when given):
  // {"Price"} of the newest purchase (zIsCost) or sale price; a null
  // reference when there is none.
  ISuperObject ReadPrice(const std::string& zCmID, const std::string& zCustID, bool zIsCost);

  // Every line (of any state) and every fund entry of the documents made from
  // the order zID.
  ISuperObject ReadPurAllE(const std::string& zID);
  ISuperObject ReadPurAllFn(const std::string& zID);

  // Raw reads for the posting engine.
  ISuperObject ReadSR_J(const std::string& zID);        // every header column; null reference when none
  std::string SrToFnID(const std::string& zID);          // fn_ID of the document's own payment part
  ISuperObject ReadSreRow_J(const std::string& zSreID);  // one raw line; null reference when none
  ISuperObject ReadSRE_J(const std::string& zID);        // all raw lines of a document (array)
  std::string FnToFnEID(const std::string& zFnID, int64_t zSbjCode);

  // Display names (the commodity's with its model text, c_Spec, when zIsSpec).
  static std::string CustDisplayName(const ISuperObject& pRow);
  static std::string CmmdtDisplayName(const ISuperObject& pRow, bool zIsSpec);
};
