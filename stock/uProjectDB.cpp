/*
 * Serves the request routes that read, list, save and change the state of projects, each a
 * d_project row tied by id to a stock document and a fund document. A save stamps the record types
 * itself, writes both budgets first and the project row last, because that row carries the ids the
 * two writers return, all in one transaction. State changes go through a fixed transition table.
 * The progress history is appended as dated pairs, and GetProStateList turns those pairs into
 * readable text with day counts. Reads and saves share one routine, so both answer with the same
 * shape.
 */
#include "stock/uProjectDB.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"
#include "masterdata/uCustDBRead.h"
#include "stock/uReadDB_Sr.h"
#include "stock/uSaveDB_Sr.h"

namespace {

// Three record types tell the documents apart in their tables. ExSave stamps them on what it
// writes, and compares 851 and 853 with what is already stored under an id.
constexpr int kProjectType = 851;   // the project and its material budget's header
constexpr int kBudgetLine = 852;    // the material budget's lines
constexpr int kExpenseBudget = 853; // the expense budget

// The day number of a "yyyy-mm-dd" text; none when it is no such date.
std::optional<long> DayOf(const std::string& zText) {
  // The length and both dashes are checked before any substr, so the fixed offsets below are in
  // range.
  if (zText.size() != 10 || zText[4] != '-' || zText[7] != '-') return std::nullopt;
  // Only digits may stand in the other eight places; atoi would otherwise accept blanks, signs or
  // trailing letters and give a wrong number.
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (zText[i] < '0' || zText[i] > '9') return std::nullopt;
  const int y = std::atoi(zText.substr(0, 4).c_str());
  const unsigned m = static_cast<unsigned>(std::atoi(zText.substr(5, 2).c_str()));
  const unsigned d = static_cast<unsigned>(std::atoi(zText.substr(8, 2).c_str()));
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  // The calendar check drops days that do not exist, such as 2023-02-29 or 2023-04-31, and year 0
  // is refused as well.
  if (y < 1 || !ymd.ok()) return std::nullopt;
  // Counts days from 1970-01-01; the caller uses just the difference of two such numbers, so the
  // starting point does not matter.
  return static_cast<long>(std::chrono::sys_days{ymd}.time_since_epoch().count());
}

// The query of a list: the request itself or its "Data".
ISuperObject QueryOf(const ISuperObject& pData) {
  // An empty "Data" object counts as absent, and the filters are then looked up in the request
  // itself.
  const ISuperObject inner = pData.IsObject() ? pData.O("Data") : ISuperObject();
  return inner.IsObject() && inner.Count() > 0 ? inner : pData;
}

// A text compared as a quoted literal (escaped as stored texts are).
std::string Quoted(const std::string& zText) { return TSqlMerge::Y(FilteredSqlStr(zText)); }

ISuperObject StateAnswer(bool zOk, const std::string& zMess) {
  ISuperObject ans = ISuperObject::Object();
  ans.SetB(reqkey::Result, zOk);
  ans.SetS(reqkey::ResultMess, zMess);
  return ans;
}

// The company's stored project row of zID (those columns); null when none.
ISuperObject StoredProject(const std::string& zID, const std::string& zFields) {
  // An empty id gives the null object without a query; callers test IsObject() and treat it like a
  // project that was not found.
  if (zID.empty()) return ISuperObject();
  return SQLiteDB->GetRowBy(diProject, "pr_ID = ?", {TSqlArg::Id(zID)}, zFields);
}

// Writes members of the company's project row zID.
void UpdateProject(const std::string& zID, const ISuperObject& zSet) {
  // The company joins the condition, so a row of another company with the same pr_ID stays
  // untouched. Without a user context the company is 0.
  const int64_t company = UserMainCtx() ? UserMainCtx()->E_ID() : 0;
  SQLiteDB->UpdateWhere(diProject, "pr_ID = ? AND UserCode = ?", {TSqlArg::Id(zID), company}, zSet);
}

// The project of zID with its budgets, as the read route answers it.
ISuperObject ReadProjectBy(TBaseDBRoute& zRoute, const std::string& zID) {
  ISuperObject ans = ISuperObject::Object();
  const ISuperObject pro = StoredProject(zID, "*");
  if (!pro.IsObject()) return ans;
  const ISuperObject pay = zRoute.GetReadDBFn()->ReadPayRow(TJons::S(pro, "pr_PayID"));
  // The defaults keep the answer's shape steady for an existing project: "Fn" is an object and
  // "FnE" an array even when the fund document is missing.
  ans.SetO("Fn", pay.O("Fn").IsObject() ? pay.O("Fn") : ISuperObject::Object());
  ans.SetO("FnE", pay.O("FnE").IsArray() ? pay.O("FnE") : ISuperObject::Array());
  const std::string invID = TJons::S(pro, "pr_InvID");
  ans.SetO("SR", invID.empty() ? ISuperObject::Object() : zRoute.GetReadDBSr()->ReadSR(invID));
  ans.SetO("SRE", invID.empty() ? ISuperObject::Array() : zRoute.GetReadDBSr()->ReadSrE(invID));
  ans.SetO("Pro", pro);
  return ans;
}

}  // namespace

// Walks the pairs in order and remembers the day of the previous one. A date that does not parse
// drops the count on both sides of it: "2019-03-01=筹备,x=开工,2019-03-05=验收" gives "筹备>开工>验收".
std::string GetProStateList(const std::string& zStateList) {
  std::string out;
  std::optional<long> prev;
  bool first = true;
  for (const std::string& pair : TFun::DelimitedToList(zStateList, ',')) {
    if (pair.empty()) continue;
    // Split at the first "="; a piece without one is taken as a date with an empty state.
    const size_t eq = pair.find('=');
    const std::string date = eq == std::string::npos ? pair : pair.substr(0, eq);
    const std::string state = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
    const std::optional<long> day = DayOf(date);
    out += state;
    // The distance is absolute, so pairs out of date order still show a positive count.
    if (!first && prev && day) out += std::to_string(std::labs(*day - *prev)) + "天";
    out += ">";
    prev = day;
    first = false;
  }
  // Each pair added a ">", so the last one is taken off; an empty history has none to take.
  if (!out.empty()) out.pop_back();
  return out;
}

int ProStateAfter(int zCurrent, int zWanted) {
  // rows: the current state; columns: the state asked, 1, 0, 2, 3, 4
  static constexpr int kTable[5][5] = {
      {4, 0, 0, 0, 0},  // 0 deleted
      {1, 3, 3, 3, 4},  // 1 submitted
      {4, 2, 2, 2, 2},  // 2 voided
      {1, 3, 3, 3, 3},  // 3 closed
      {1, 0, 2, 3, 4},  // 4 draft (and any other)
  };
  // The columns start with 1 and then 0, so the wanted state is mapped to its column, not used as
  // the index. A submitted project (1) asked for 0 reads row 1, column 1 and becomes 3; a voided
  // one (2) asked for 1 reads row 2, column 0 and becomes 4.
  int col = -1;
  switch (zWanted) {
    case 1: col = 0; break;
    case 0: col = 1; break;
    case 2: col = 2; break;
    case 3: col = 3; break;
    case 4: col = 4; break;
    default: throw std::runtime_error(cMsgProBadState);
  }
  // A stored state outside 0 to 3 is handled as a draft, which keeps the row index within the
  // table.
  const int row = zCurrent >= 0 && zCurrent <= 3 ? zCurrent : 4;
  return kTable[row][col];
}

// ------------------------------------------------------------ TProjectDBRead

ISuperObject TProjectDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  return ReadProjectBy(*this, TJons::S(pData, "ID"));
}

ISuperObject TProjectDBRead::GetCommRow(const ISuperObject& pData, const ISuperObject& pDataS) {
  return ExReadRow(pData, pDataS);
}

ISuperObject TProjectDBRead::GetList(const ISuperObject& pData, const ISuperObject&) {
  const ISuperObject q = QueryOf(pData);
  auto arg = [&](const char* zKey) { return TJons::S(q, zKey); };
  // the date column comes from the request: only the project's own dates
  std::string dateF = arg("DateF");
  // The name is joined into the SQL as a column and cannot be bound or quoted like a value, hence
  // the comparison with fixed names.
  if (!dateF.empty() && dateF != "pr_Date" && dateF != "pr_SDate" && dateF != "pr_EDate")
    return StateAnswer(false, cMsgProBadDateF);
  if (dateF.empty()) dateF = "pr_Date";

  std::string sql = "SELECT " + TSqlMerge::FA(diProject, "P", true) +
                    ", D.dp_Name AS pr_DepotNM, C.cn_Name AS pr_CustNM, G.cn_Name AS pr_GuyNM, "
                    "T.ct_Name AS pr_TypeNM FROM " +
                    TSqlMerge::T(diProject) + " AS P";
  TSqlMerge::LJ(sql, diDepot, "D", "D.dp_ID", "P.pr_DepotID");
  TSqlMerge::LJ(sql, diCust, "C", "C.cn_ID", "P.pr_CustID");
  TSqlMerge::LJ(sql, diCust, "G", "G.cn_ID", "P.pr_GuyID");
  TSqlMerge::LJ(sql, diPrjType, "T", "HEX(T.ct_ID)", "P.pr_Type");
  // FixWhere supplies the first condition, which is why each filter below can begin with AND.
  sql += " WHERE" + TSqlMerge::FixWhere("P", true);
  if (!arg("CustID").empty()) sql += " AND P.pr_CustID = " + TSqlMerge::X(arg("CustID"));
  if (!arg("GuyID").empty()) sql += " AND P.pr_GuyID = " + TSqlMerge::X(arg("GuyID"));
  if (!arg("DepotID").empty()) sql += " AND P.pr_DepotID = " + TSqlMerge::X(arg("DepotID"));
  if (!arg("PRState").empty()) sql += " AND P.pr_State = " + Quoted(arg("PRState"));
  if (!arg("Type").empty()) sql += " AND P.pr_Type = " + Quoted(arg("Type"));
  // The range depends on the start date: an "EDate" sent without "SDate" filters nothing.
  if (!arg("SDate").empty()) sql += " " + TSqlMerge::Between("P." + dateF, arg("SDate"), arg("EDate"), true, "AND");
  // One search text is tried on both pr_Name and pr_BH.
  if (!arg("pr_Name").empty()) sql += " AND " + CustLikeAny({"P.pr_Name", "P.pr_BH"}, arg("pr_Name"));
  sql += " ORDER BY P.pr_Date ASC";
  return SQLiteDB->ExecQry(sql);
}

// ------------------------------------------------------------ TProjectDBSave

ISuperObject TProjectDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  // Ids, types and links are written into the request below, so the work is done on a copy and the
  // caller's object keeps its content.
  ISuperObject req = pData.Clone();
  ISuperObject pro = req.O("Pro");
  if (!pro.IsObject()) throw std::runtime_error("提交数据有误！");
  // A missing header is created and put back into req, because SaveSR receives the whole request
  // and must find the type and ids set on sr later.
  ISuperObject sr = req.O(reqkey::SR);
  if (!sr.IsObject()) {
    sr = ISuperObject::Object();
    req.SetO(reqkey::SR, sr);
  }
  ISuperObject fn = req.O("Fn");
  if (!fn.IsObject()) {
    fn = ISuperObject::Object();
    req.SetO("Fn", fn);
  }
  ISuperObject fne = req.O("FnE").IsArray() ? req.O("FnE") : ISuperObject::Array();
  ISuperObject sre = req.O(reqkey::SRE).IsArray() ? req.O(reqkey::SRE) : ISuperObject::Array();
  req.SetO(reqkey::SRE, sre);

  // an amount typed without its category would vanish: refused, naming the row
  int rowNo = 0;
  for (const ISuperObject& e : fne) {
    // A row without "State" counts as 1. Rows in another state or with a zero amount pass without
    // a category, yet rowNo still counts them, so the message gives the row's place in the array.
    ++rowNo;
    if (TJons::IV(e, "State", 1) == 1 && TFun::EqualFloat(TJons::DV(e, col::fne_Money), 0) != 0 &&
        TJons::IV(e, col::fne_SbjCode) <= 0)
      throw std::runtime_error("费用预算第" + std::to_string(rowNo) + "行没有选择类别！");
  }

  TTransaction tx(*SQLiteDB);
  // Must come before pr_ID is read, as that id drives the lookup, the budget's project link and
  // the final read.
  ChkRowID(pro, "pr_ID");
  const std::string proID = TJons::S(pro, "pr_ID");
  const ISuperObject stored = StoredProject(proID, "State, HEX(pr_InvID) AS pr_InvID, HEX(pr_PayID) AS pr_PayID");
  if (stored.IsObject()) {
    const int64_t st = TJons::IV(stored, "State");
    // Saving is open to submitted (1) and draft (4) projects; a new project has no stored row and
    // skips this check.
    if (st != 1 && st != 4) throw std::runtime_error(cMsgProLocked);
    // a project keeps its own budgets: the ids sent never take another document
    if (!TJons::S(stored, "pr_InvID").empty()) sr.SetS(col::sr_ID, TJons::S(stored, "pr_InvID"));
    // Read as HEX text above, the stored id replaces whatever the request sent; a project without
    // a stored id keeps the sent one, which the type checks below then examine.
    if (!TJons::S(stored, "pr_PayID").empty()) fn.SetS(col::fn_ID, TJons::S(stored, "pr_PayID"));
  }
  // never write over a stored document of another kind
  const std::string srID = TJons::S(sr, col::sr_ID);
  // An empty id, or one with no stored row, passes: there is nothing to overwrite.
  if (!srID.empty()) {
    const ISuperObject was = SQLiteDB->GetRowBy(diSR, "sr_ID = ?", {TSqlArg::Id(srID)}, col::sr_TypeID);
    if (was.IsObject() && TJons::IV(was, col::sr_TypeID) != kProjectType) throw std::runtime_error(cMsgProWrongType);
  }
  const std::string fnID = TJons::S(fn, col::fn_ID);
  if (!fnID.empty()) {
    const ISuperObject was = SQLiteDB->GetRowBy(diFn, "fn_ID = ?", {TSqlArg::Id(fnID)}, col::fn_TypeID);
    if (was.IsObject() && TJons::IV(was, col::fn_TypeID) != kExpenseBudget) throw std::runtime_error(cMsgProWrongType);
  }

  // the material budget: a stock document that is never audited
  sr.SetI(col::sr_TypeID, kProjectType);
  sr.SetS(col::sr_ProjectID, proID);
  for (const ISuperObject& e : sre) e.SetI(col::sre_TypeID, kBudgetLine);
  TSaveDB_Sr* srw = GetSaveDBSr();
  // The header goes first, since SaveSRE needs the result of SaveSR, whose ID also becomes
  // pr_InvID.
  const TStoredHeader was = srw->SaveSR(req);
  srw->SaveSRE(req, was);

  // the expense budget: a fund document whose entries name no account
  fn.SetI(col::fn_TypeID, kExpenseBudget);
  TSaveDBFn* fnw = GetSaveDBFn();
  const std::string payID = fnw->SaveFn(fn);
  // Account ids sent by the client are blanked before the entries are written, which keeps the
  // expense budget off any account.
  for (const ISuperObject& e : fne) e.SetS(col::fne_FnAccID, "");
  fnw->SaveFnE(fne, payID, kExpenseBudget);

  pro.SetS("pr_InvID", was.ID);
  pro.SetS("pr_PayID", payID);
  // the start the page shows is the project date
  if (!TJons::S(pro, "pr_Date").empty()) pro.SetS("pr_SDate", TJons::S(pro, "pr_Date"));
  if (stored.IsObject()) {
    // progress, end and history are the progress command's
    for (const char* k : {"pr_State", "pr_StateList", "pr_EDate"}) pro.Delete(k);
  } else {
    if (TJons::S(pro, "pr_State").empty()) pro.SetS("pr_State", "计划");
    pro.SetS("pr_EDate", "");
  }
  // Written after both documents, when pr_InvID and pr_PayID are known; an exception before Commit
  // leaves none of the three committed.
  SQLiteDB->Ignore(diProject, pro);
  tx.Commit();
  return ReadProjectBy(*this, proID);
}

// Throws for an unknown project or wanted state, leaving it to the caller to abandon its
// transaction.
void TProjectDBSave::ChangeState(const std::string& zID, int zWanted) {
  const ISuperObject stored = StoredProject(zID, "State");
  if (!stored.IsObject()) throw std::runtime_error(cMsgProNotFound);
  ISuperObject set = ISuperObject::Object();
  set.SetI("State", ProStateAfter(static_cast<int>(TJons::IV(stored, "State")), zWanted));
  UpdateProject(zID, set);
}

ISuperObject TProjectDBSave::ExState(const ISuperObject& pData, const ISuperObject&) {
  try {
    TTransaction tx(*SQLiteDB);
    // A request without "State" yields -1, which ProStateAfter refuses. The transaction lives
    // inside the try, so it has ended before the handler builds the answer.
    ChangeState(TJons::S(pData, "pr_ID"), static_cast<int>(TJons::IV(pData, "State", -1)));
    tx.Commit();
    return StateAnswer(true, "");
  } catch (const std::exception& e) {
    return StateAnswer(false, e.what());
  }
}

ISuperObject TProjectDBSave::ExBatState(const ISuperObject& pData, const ISuperObject&) {
  try {
    const std::vector<std::string> ids = GetIDList(pData);
    const int wanted = static_cast<int>(TJons::IV(pData, "State", -1));
    TTransaction tx(*SQLiteDB);
    // The first project that fails ends the loop before Commit, so earlier changes in the batch
    // are not kept and the answer carries that project's message.
    for (const std::string& id : ids) ChangeState(id, wanted);
    tx.Commit();
    return StateAnswer(true, "");
  } catch (const std::exception& e) {
    return StateAnswer(false, e.what());
  }
}

ISuperObject TProjectDBSave::ExPrState(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "pr_ID");
  const std::string state = TJons::S(pData, "pr_State");
  // "计划" is not among cProStates, so a project that has left it cannot be set back. Errors here
  // are thrown to the caller, not turned into a "Result" answer as in ExState.
  bool known = false;
  for (const char* s : cProStates) known = known || state == s;
  if (!known) throw std::runtime_error(cMsgProBadState);
  TTransaction tx(*SQLiteDB);
  const ISuperObject stored = StoredProject(id, "pr_State, pr_StateList");
  if (!stored.IsObject()) throw std::runtime_error(cMsgProNotFound);
  ISuperObject set = ISuperObject::Object();
  set.SetS("pr_State", state);
  // Written on every call, so leaving "竣工" clears the end date again.
  set.SetS("pr_EDate", state == cProStateDone ? TFun::DateToStrA(Today()) : std::string());
  // Repeating the current state adds no entry. Moving "2019-03-01=筹备" to 开工 on 2019-03-05 stores
  // "2019-03-01=筹备,2019-03-05=开工", the form GetProStateList reads.
  if (TJons::S(stored, "pr_State") != state) {
    std::string list = TJons::S(stored, "pr_StateList");
    if (!list.empty()) list += ",";
    set.SetS("pr_StateList", list + TFun::DateToStrA(Today()) + "=" + state);
  }
  UpdateProject(id, set);
  tx.Commit();
  return ISuperObject::Object();
}
