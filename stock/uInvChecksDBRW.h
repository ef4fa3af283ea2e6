#pragma once
// TInvChecksDBRW (request path "InvChecksDBRW"): the stock-check sheets, run
// against the local database only. A sheet is a header in i_invchecks (diIc)
// and one line per counted commodity in i_invcheckse (diIcE); saving a sheet
// moves no stock.
//
// The two sides of a sheet, gain (ic_PrSt, ic_PrID) and loss (ic_DeSt,
// ic_DeID): 0 nothing to generate, 1 to be generated, 2 generated (the
// document named by the id). Only the stock save road sets a side to 2 and
// takes it back (stock/uSaveDB_Sr, stock/uInvDBSave); ExSave keeps a stored 2
// with its document and derives 0 or 1 from the stored lines, whatever the
// request says, so a page opened before the document was saved cannot unlink
// it.
//
// Every write runs in one transaction; a failure writes nothing and answers
// "Result" false with its message.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

class TInvChecksDBRW : public TBaseDBRoute {
 public:
  static constexpr const char* cPath = "InvChecksDBRW";
  static constexpr const char* cMsgSaveFail = "保存失败，请稍后重试！";

  // {"i_DepotID", "c_TypeID", "i_CmID"}, each may be empty, and optionally
  // "CmIDs" (an array or a comma list of commodity ids: only those) -> the
  // stock rows to count, by commodity code: DepotNM, CmCD, c_ID, c_PID,
  // c_Name, c_PrName, c_PrValue, CmSpec, c_Units, CmUnit, c_UnitIn,
  // i_DepotPost and DepotP (the bin), InvNum (i_Num − i_Missing, the valid
  // audited stock), i_Max, i_Min, CmNM, ChkNum 0, ChkDff 0.
  ISuperObject ExReadNewRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IC": header, "ICE": lines} -> the sheet read back as by ExReadRow.
  // Refused ("提交数据有误！") without a header, a depot or a commodity on a
  // line; a stored sheet that is no longer valid is not written again.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ic_ID"} (at the top or under "Data") -> {"IC": the header with all its
  // columns (ids hexadecimal) and ic_DepotNM, "ICE": its counted lines (State
  // 1) by commodity code, each with Chk 1, CmNM and DepotP}.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // The list query {"CmID", "GuyID", "DepotID", "SDate", "EDate"} -> the
  // valid sheets of the book within the user's data scope, newest first,
  // with their state texts (ic_State, ic_PrCode, ic_DeCode, StateNM).
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ic_ID"} -> State 0, 1, 2 or 3 on the sheet and the lines that share its
  // state, in one transaction. Refused when a side names a valid generated
  // document ("已生成盈亏单，不能" + the action + "!"), for a sheet that is not
  // on file, and for any change of a deleted sheet.
  ISuperObject ExDelete(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExRecovery(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExLock(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExClose(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"DepotID"} -> {"Count": the valid unaudited stock documents with a valid
  // line in the depot}: in a book that audits by hand their quantities are
  // not in the book stock yet.
  ISuperObject ExUnAudited(const ISuperObject& pData, const ISuperObject& pDataS);

  // The action word of a state change (0 删除, 1 恢复, 2 作废, 3 关闭).
  static std::string ActionWord(int zState);
  // The list's status texts of a sheet row, from ic_PrSt, ic_DeSt, ic_PrCode,
  // ic_DeCode, PAdu, DAdu and State; zByHand: the book audits by hand.
  static void SetStateTexts(const ISuperObject& zRow, bool zByHand);

 private:
  ISuperObject ChangeState(const ISuperObject& pData, int zState);
};
