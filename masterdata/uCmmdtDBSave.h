#pragma once
// TCmmdtDBSave (route "CmmdtDBSave"): saves of commodities. The callers send
// them to the server first; the local part writes the rows of the server's
// answer as server rows (uploaded by nobody, stamped by the server) and
// reads nothing else of the request.

#include "core/uBaseDBRoute.h"

class TCmmdtDBSave : public TBaseDBRoute {
public:
  // Server answer {"Data": main row, "Pro": variant rows}: writes the main
  // row, then the variant rows, in one transaction. Answers the server's
  // answer without the variant rows of State 0 (removed ones), with
  // "CodeList" read after the write (as "CmmdtDBRead" / "ExCodeList").
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // Server answer: the changed commodity row or rows; written, answered as
  // they came. State of rows ("IDList"/"State"), of one row ("c_ID"/"State")
  // and the remark of rows ("IDList"/"Node").
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatNode(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  // Server answer {"C": commodity rows, "T": category rows, "U": unit-group
  // rows} of the commodity import: all written in one transaction; answers
  // {"Result": true, "ResultMess": ""}.
  ISuperObject ExBatImport(const ISuperObject& pData, const ISuperObject& pDataS);
};
