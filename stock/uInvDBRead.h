#pragma once
// TInvDBRead: the read route of stock documents (request path "InvDBRead").
// It answers the read answer of one document (header with the navigation list
// of today's documents of its type, visible lines, fund part), the navigation
// rows of today's documents, the document list and the last price of a
// commodity.

#include <functional>
#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

class TInvDBRead : public TBaseDBRoute {
public:
  // The fund part of a document: {"Fn": fund header, "FnE": fund entries}.
  // RegisterStockRoutes installs the funds folder's reader; without one the
  // part is empty.
  using TSrFnReader = std::function<ISuperObject(TBaseDBRoute& pRoute, const std::string& zSRID)>;
  static void SetSrFnReader(TSrFnReader fn);
  // The reader installed now (empty when none is), for one who stands in
  // for it for a while and puts it back.
  static TSrFnReader SrFnReader();

  // {"ID"} -> the read answer {SR (with InvList), SRE, SRF, SRFE}.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"} -> the read answer with PurE and PurF (what was made from the order).
  ISuperObject ExReadSwt(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"TypeID"} -> navigation rows of today's documents of the type.
  ISuperObject ExNowInvList(const ISuperObject& pData, const ISuperObject& pDataS);
  // The list query with "SbjJS" -> list rows.
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"CmID", "CustID", "IsCost"} -> {"Price"}, or nothing when there is none.
  ISuperObject ExPrice(const ISuperObject& pData, const ISuperObject& pDataS);

  // The read answer of a document; with pIsPur also PurE and PurF.
  ISuperObject ReadArrData(const std::string& zID, bool pIsPur);
};
