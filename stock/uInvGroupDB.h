#pragma once
// The routes of assembly and disassembly documents and their templates:
// TInvGroupDBRead (request path "InvGroupDBRead") and TInvGroupDBSave
// ("InvGroupDBSave").
//
// A document is a stock document (header, lines) with one fund record of
// type 503 per payee of its expenses. The expenses are its processing fee:
// owed and paid to their payees as fund records, and part of the cost of
// what the document makes, which the costing adds to the product (assembly)
// or spreads over the parts (disassembly) with the issues' cost
// (TCostSession::DocCosts). It is saved through the save road of
// every stock document (checks, un-posting of a stored audited document,
// header and lines, user log, posting), with the expense records as its
// fund step. The route refuses, with its own message and nothing written:
// a request over a stored document of another record type, a product,
// part or scrap tracked by batch or serial number, a product among its own
// parts or scrap, an expense row with an amount but no payee, category or
// account, and what the save road refuses (closed periods, audited
// documents in a book that audits by hand).
//
// Templates (s_adtemplate) are rows of the company, kept per product.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

inline constexpr const char* cMsgGroupBadType = "单据类型错误！";

class TInvGroupDBRead : public TBaseDBRoute {
 public:
  // The stock-document list query, rows named "加工成品"/"拆解成品".
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"} -> {"SR", "SRE", "SRFS"}: SRFS one flat row per valid entry of
  // the document's live expense records, with fn_CustNM.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"CmID"} -> the valid templates of the product, tp_ADate ascending then
  // tp_Date descending.
  ISuperObject ExReadTempList(const ISuperObject& pData, const ISuperObject& pDataS);

  ISuperObject ReadRow(const std::string& zID);
  ISuperObject ReadTempList(const std::string& zCmID);
};

class TInvGroupDBSave : public TBaseDBRoute {
 public:
  // {"SR", "SRE", "SRFS", "IsAudit"} -> the saved document read back.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"sr_ID"} -> success; the period and the book's audit mode are tested.
  ISuperObject ExAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExUnAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  // The template row -> {}.
  ISuperObject ExTempSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID", "CmID", "State"} -> the product's remaining templates.
  ISuperObject ExTempState(const ISuperObject& pData, const ISuperObject& pDataS);

  // The refusals of a request before anything is written; "" passes.
  static std::string CheckRequest(const ISuperObject& zReq);
};
