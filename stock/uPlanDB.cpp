/*
 * Reads, lists and saves processing plans and changes their state in the database. A plan row
 * points through pl_InvID to the stock document that holds its parts, so a read goes from the row
 * to the document, while a save writes the document first and then the row that refers to it.
 * Single-plan lookups are tied to the account book of the current user context. One helper makes
 * state changes, for one plan or a list, and saves and state changes alike call TPlanEnd::Update
 * before the commit. Refusals inside a transaction are thrown, and the route turns them into a
 * failed answer.
 */
#include "stock/uPlanDB.h"

#include <stdexcept>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "masterdata/uCustDBRead.h"
#include "masterdata/uMasterRead.h"
#include "stock/uPlanEnd.h"
#include "stock/uReadDB_Sr.h"
#include "stock/uSaveDB_Sr.h"

namespace {

constexpr const char* cMsgBadData = "提交数据有误！";
constexpr int cLineAsmPlan = 862, cLineDisPlan = 864;

// The request member that holds the data: the request itself, or its "Data".
ISuperObject Body(const ISuperObject& pData, const char* zProbe) {
  // A probe member at the top level wins over "Data". When neither is found the request comes back
  // as it is, so the caller still has to check what it got.
  if (pData.IsObject() && pData.Has(zProbe)) return pData;
  ISuperObject d = pData.IsObject() ? pData.O("Data") : ISuperObject();
  return d.IsObject() ? d : pData;
}

[[noreturn]] void Refuse(const std::string& zMess) { throw std::runtime_error(zMess); }

// The plan row of the book, every column; a null reference when there is none.
ISuperObject StoredPlan(const std::string& zID) {
  // A malformed id gives the null reference without a query. A plan of another book gives the same
  // result, so callers cannot tell the cases apart.
  if (!IsRowID(zID)) return {};
  return SQLiteDB->GetRowBy(diPlan, "pl_ID = ? AND AccBookID = ?", {TSqlArg::Id(zID), TSqlArg(UserMainCtx() ? UserMainCtx()->B_ID() : 0)});
}

// One plan's state change inside the caller's transaction.
void ChangeState(const std::string& zID, int zRequested) {
  // A batch request without "State" arrives as -1 and is refused here, by exception, so that the
  // caller's transaction is never committed.
  if (zRequested < 0 || zRequested > 4) Refuse(cMsgBadData);
  const ISuperObject plan = StoredPlan(zID);
  if (!plan) Refuse(cMsgBadData);
  // Going back to draft is refused once anything has been done, whatever the current state. Other
  // requests pass: with 3 units done, a submitted plan asked for state 2 gets through and is
  // stored as 3 by NextPlanState.
  if (zRequested == 4 && TFun::EqualFloat(TPlanEnd::Done(zID), 0) > 0) Refuse(cMsgPlanStarted);
  // The stored state may differ from the requested one or stay as it was: a voided plan (2) asked
  // for 3 remains 2, and the change still counts as a success.
  const int next = NextPlanState(static_cast<int>(TJons::IV(plan, "State")), zRequested);
  ISuperObject row = ISuperObject::Object();
  row.SetI("State", next);
  SQLiteDB->UpdateWhere(diPlan, "pl_ID = ?", {TSqlArg::Id(zID)}, row);
  // Runs in the same transaction as the state, so both are committed together or not at all.
  TPlanEnd::Update(zID);
}

// The date columns a plan list may be filtered on.
bool IsPlanDateColumn(const std::string& zCol) { return zCol == "pl_Date" || zCol == "P.pl_Date"; }

}  // namespace

std::string GetPlanStateNm(int zIsEnd) {
  switch (zIsEnd) {
    case 0: return "未加工";
    case 1: return "完工";
    case 2: return "停工";
    default: return "";
  }
}

std::string PlanStateCaption(int zState) {
  switch (zState) {
    case 0: return "删除";
    case 1: return "审核";
    case 2: return "作废";
    case 3: return "关闭";
    case 4: return "草稿";
    default: return "";
  }
}

// From 0 or 2, a request for 1 yields only 4, so submitting such a plan takes two requests: 2 to
// 4, then 4 to 1. From 1, anything but 1 or 4 ends in 3. A draft, like any current state not
// listed, takes the requested value unchecked, so the range must be tested before the call.
int NextPlanState(int zCurrent, int zRequested) {
  switch (zCurrent) {
    case 0: return zRequested == 1 ? 4 : 0;
    case 1: return zRequested == 1 || zRequested == 4 ? zRequested : 3;
    case 2: return zRequested == 1 ? 4 : 2;
    case 3: return zRequested == 1 ? 1 : 3;
    default: return zRequested;
  }
}

// ---- reads --------------------------------------------------------------------

ISuperObject TPlanDBRead::GetCommRow(const std::string& zID) {
  const ISuperObject plan = StoredPlan(zID);
  if (!plan) return ISuperObject::Object();
  const std::string inv = TJons::S(plan, "pl_InvID");
  ISuperObject ans = ISuperObject::Object();
  // A plan without a parts document still answers with an empty SR object and an empty SRE array,
  // so the members are the same in both cases.
  ans.SetO(reqkey::SR, inv.empty() ? ISuperObject::Object() : GetReadDBSr()->ReadSR(inv));
  ans.SetO(reqkey::SRE, inv.empty() ? ISuperObject::Array() : GetReadDBSr()->ReadSrE(inv));
  ans.SetO("Plan", plan);
  return ans;
}

ISuperObject TPlanDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  return GetCommRow(GetDataS(pData, "ID"));
}

ISuperObject TPlanDBRead::ExReadSurRow(const ISuperObject& pData, const ISuperObject&) {
  const ISuperObject q = Body(pData, "CmID");
  std::string sql = TSqlMerge::Select(diPlanSur, "*") + " WHERE " + TSqlMerge::FixWhere("", false) +
                    " AND State = 1 AND pl_IsEnd = 0";
  // The product is matched on the plan's own column, which its index serves;
  // the commodity's id comes from a LEFT JOIN the engine cannot search by.
  const std::string cm = TJons::S(q, "CmID");
  if (!cm.empty()) sql += " AND pl_CmdID = " + TSqlMerge::X(cm) + " AND c_ID = " + TSqlMerge::X(cm);
  return SQLiteDB->ExecQry(sql + " ORDER BY pl_Date, pl_BH");
}

ISuperObject TPlanDBRead::GetList(const ISuperObject& pData, const ISuperObject&) {
  const ISuperObject q = pData.IsObject() && pData.O("Data").IsObject() ? pData.O("Data") : pData;
  std::string dateCol = TJons::S(q, "DateF");
  if (dateCol.empty()) dateCol = "pl_Date";
  // The column name becomes part of the SQL text, so only the two listed spellings are let
  // through. The prefix added below turns "pl_Date" into "P.pl_Date", and both end up the same.
  if (!IsPlanDateColumn(dateCol)) return ResultFalse(cMsgBadData);
  if (dateCol.find('.') == std::string::npos) dateCol = "P." + dateCol;

  // The depot table is joined twice because a plan names two depots. The LEFT JOINs keep plans
  // whose depot, person or project is not found; the joined name is then null, and so is
  // pl_ProName if either of its parts is null.
  std::string sql = "SELECT " + TSqlMerge::FA(diPlan, "P") +
                    ", DA.dp_Name AS pl_DepotNM, DB.dp_Name AS pl_DepotToNM, G.cn_Name AS pl_GuyNM"
                    ", PR.pr_BH || '-' || PR.pr_Name AS pl_ProName FROM " +
                    TSqlMerge::T(diPlan) + " AS P LEFT JOIN " + TSqlMerge::T(diDepot) +
                    " AS DA ON DA.dp_ID = P.pl_DepotID LEFT JOIN " + TSqlMerge::T(diDepot) +
                    " AS DB ON DB.dp_ID = P.pl_DepotToID LEFT JOIN " + TSqlMerge::T(diCust) +
                    " AS G ON G.cn_ID = P.pl_GuyID LEFT JOIN " + TSqlMerge::T(diProject) +
                    " AS PR ON PR.pr_ID = P.pl_ProjectID WHERE " + TSqlMerge::FixWhere("P", true);
  const struct {
    const char* Key;
    const char* Col;
  } ids[] = {{"CustID", "P.pl_CmdID"}, {"GuyID", "P.pl_GuyID"}, {"DepotID", "P.pl_DepotID"}};
  for (const auto& k : ids) {
    const std::string v = TJons::S(q, k.Key);
    if (!v.empty()) sql += std::string(" AND ") + k.Col + " = " + TSqlMerge::X(v);
  }
  const std::string s = TJons::S(q, "SDate");
  // The start date switches the filter on; an "EDate" sent without "SDate" has no effect.
  if (!s.empty()) sql += " AND " + TSqlMerge::Between(dateCol, s, TJons::S(q, "EDate"), true);
  const std::string text = TJons::S(q, "pl_BH");
  if (!text.empty()) {
    const std::string like = CustLikeAny({"P.pl_Name", "P.pl_BH"}, text);
    if (!like.empty()) sql += " AND " + like;
  }
  return SQLiteDB->ExecQry(sql + " ORDER BY P.pl_Date DESC, P.pl_BH DESC");
}

// ---- save, state ----------------------------------------------------------------

ISuperObject TPlanDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  const ISuperObject body = Body(pData, "Plan");
  if (!body.IsObject() || !body.O("Plan").IsObject() || !body.O(reqkey::SR).IsObject()) return ResultFalse(cMsgBadData);
  ISuperObject req = ISuperObject::Object();
  // The parts are cloned because types, flags and ids are changed below, and the caller's request
  // should not change with them.
  ISuperObject sr = body.O(reqkey::SR).Clone();
  ISuperObject plan = body.O("Plan").Clone();
  ISuperObject sre = TJons::Arr(body.O(reqkey::SRE)).Clone();
  // completion is the posting's to keep, not the request's
  plan.Delete("pl_IsEnd");
  // The list query adds the first four of these as joined display names. They are dropped with the
  // other captions before the plan is written.
  for (const char* k : {"pl_DepotNM", "pl_DepotToNM", "pl_GuyNM", "pl_ProName", "StateNM", "pl_ADTypeNM"})
    plan.Delete(k);

  const std::string planID = TJons::S(plan, "pl_ID");
  const std::string srID = TJons::S(sr, col::sr_ID);
  // An empty id is accepted and stands for a new plan or document; one that is filled but
  // malformed is refused.
  if ((!planID.empty() && !IsRowID(planID)) || (!srID.empty() && !IsRowID(srID))) return ResultFalse(cMsgBadData);
  const ISuperObject stored = StoredPlan(planID);
  // the plan's parts document is its own: never another plan's, never a
  // document of another type
  if (stored && !srID.empty() && srID != TJons::S(stored, "pl_InvID")) return ResultFalse(cMsgWrongDocType);
  if (!srID.empty()) {
    const ISuperObject doc = SQLiteDB->GetRowBy(diSR, "sr_ID = ?", {TSqlArg::Id(srID)}, col::sr_TypeID);
    if (doc && TJons::IV(doc, col::sr_TypeID) != cPlanTypeID) return ResultFalse(cMsgWrongDocType);
    // With no stored plan in this book, a document that is already the parts list of some plan is
    // refused. This lookup is not limited to the book, so a plan of another book counts too.
    if (doc && !stored && SQLiteDB->GetRowBy(diPlan, "pl_InvID = ?", {TSqlArg::Id(srID)}, "State"))
      return ResultFalse(cMsgWrongDocType);
  }

  // the lines of a plan move no stock, whatever the request says
  const int lineType = TJons::IV(plan, "pl_ADType") == 1 ? cLineAsmPlan : cLineDisPlan;
  sr.SetI(col::sr_TypeID, cPlanTypeID);
  sr.SetI(col::sr_Auditing, 0);
  for (ISuperObject e : sre)
    if (e.IsObject()) e.SetI(col::sre_TypeID, lineType);
  req.SetO(reqkey::SR, sr);
  req.SetO(reqkey::SRE, sre);

  std::string id;
  try {
    TTransaction t;
    // The order matters: SaveSRE needs the header returned by SaveSR, and the plan row below takes
    // its pl_InvID from the same result.
    const TStoredHeader was = GetSaveDBSr()->SaveSR(req);
    GetSaveDBSr()->SaveSRE(req, was);
    ChkRowID(plan, "pl_ID");
    // The id is read only after ChkRowID, since a new plan comes in with an empty one, and it is
    // needed for the completion update and the final read.
    id = TJons::S(plan, "pl_ID");
    plan.SetS("pl_InvID", was.ID);
    SQLiteDB->Ignore(diPlan, plan);
    TPlanEnd::Update(id);
    t.Commit();
  } catch (const std::exception& e) {
    return ResultFalse(e.what());
  }
  // Read back after the commit, so the answer shows what is stored rather than what was sent.
  return TPlanDBRead().GetCommRow(id);
}

ISuperObject TPlanDBSave::ExState(const ISuperObject& pData, const ISuperObject&) {
  const ISuperObject body = Body(pData, "pl_ID");
  const std::string id = TJons::S(body, "pl_ID");
  if (!IsRowID(id) || !body.Has("State")) return ResultFalse(cMsgBadData);
  try {
    TTransaction t;
    ChangeState(id, static_cast<int>(TJons::IV(body, "State", -1)));
    t.Commit();
  } catch (const std::exception& e) {
    return ResultFalse(e.what());
  }
  return ResultTrue("");
}

ISuperObject TPlanDBSave::ExBatState(const ISuperObject& pData, const ISuperObject&) {
  const ISuperObject body = Body(pData, "IDList");
  const int state = static_cast<int>(TJons::IV(body, "State", -1));
  try {
    const std::vector<std::string> ids = GetIDList(body);
    TTransaction t;
    // The first refusal leaves the loop by exception and skips the commit, so plans earlier in the
    // list are not changed either.
    for (const std::string& id : ids) ChangeState(id, state);
    t.Commit();
  } catch (const std::exception& e) {
    return ResultFalse(e.what());
  }
  return ResultTrue("");
}
