/*
 * Saves a company's set-up: its information, the settings of its book, the opening balances of its
 * money accounts and the opening of a branch's accounts. Each handler runs inside InWrite, which
 * supplies the scope, the counter and the time and commits at the end; the helpers check what was
 * sent, build rows holding just the columns to store, and call Refuse on bad input, which leaves
 * before the commit. The opening period ties the parts together: it comes from the branch, or from
 * the book while the branch has none, and the opening fund documents must carry it. Once a month
 * has been closed since the opening, balances and period are fixed.
 */
#include "uSrvEarly.h"

#include <set>
#include <stdexcept>
#include <string>

#include "core/uColsCompany.h"
#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cBookTable = "b_accbook";
constexpr const char* cBranchTable = "b_afflt";
constexpr const char* cInfoTable = "a_neinfo";
constexpr const char* cAccTable = "b_fnaccount";
constexpr const char* cFnTable = "f_finance";
constexpr const char* cFnETable = "f_financee";
constexpr const char* cFnAccTable = "f_acc";
constexpr int64_t cOpeningFundType = 901;
constexpr int64_t cOpeningFundSbj = 9001;
constexpr int64_t cFnIsInit = 4;  // the kind of an opening fund document
constexpr const char* cNoDocument = "00000000000000000000000000000000";

constexpr const char* cMsgBadData = "提交数据有误！";
constexpr const char* cMsgBadPeriod = "开账时间有误！";
constexpr const char* cMsgCheckedOut = "结过账后，不能再设置期初金额！";
constexpr const char* cMsgBranchClosed = "当前总/分店已开账并已月结，不能再行修改！";

// Ends the request by throwing. Inside InWrite this skips Commit, so a check may come after some
// rows were already written.
void Refuse(const std::string& mess) { throw std::runtime_error(mess); }

using TScope = TSrvScope;
constexpr auto ScopeOf = SrvScopeOf;
constexpr auto IsHexID = SrvIsHexID;

ISuperObject BookRow(TSrvStore& store, const TScope& s, int64_t book) {
  return store.Row(cBookTable, "ab_ID = " + std::to_string(book) + " AND UserCode = " + s.UC());
}
ISuperObject BranchRow(TSrvStore& store, const TScope& s, int64_t branch) {
  return store.Row(cBranchTable, "af_ID = " + std::to_string(branch) + " AND UserCode = " + s.UC());
}
// The book of the request's scope, refused when the company has no such book. Handlers call it
// before writing a row that holds just ab_ID, so that such a row meets an existing book.
ISuperObject CheckedBook(TSrvStore& store, const TScope& s) {
  ISuperObject book = BookRow(store, s, s.Book);
  if (!book) Refuse("账套不存在或已删除！");
  return book;
}
ISuperObject CheckedBranch(TSrvStore& store, const TScope& s, int64_t branch) {
  ISuperObject row = BranchRow(store, s, branch);
  if (!row) Refuse("总/分店不存在或已删除！");
  return row;
}

bool IsOpened(const ISuperObject& branch) { return branch.I(col::af_IsBegin) == 1; }
// The branch's opening period, or the book's current one when it has none.
int64_t OpeningPeriod(const ISuperObject& branch, const ISuperObject& book) {
  // With af_PerBegin 202403 the answer is 202403 whatever the book says; with 0 it is the book's
  // ab_PerNow.
  return branch.I(col::af_PerBegin) > 0 ? branch.I(col::af_PerBegin) : book.I(col::ab_PerNow);
}
// A month has been closed since the branch's accounts were opened.
bool IsCheckedOut(const ISuperObject& branch, const ISuperObject& book) {
  // Opened in 202401 with the book now in 202402 counts as checked out; with the book still in
  // 202401 it does not. Periods are yyyymm numbers, so they compare in time order.
  return IsOpened(branch) && branch.I(col::af_PerBegin) < book.I(col::ab_PerNow);
}

// yyyymm within the years the pages offer.
int64_t CheckedPeriod(int64_t per) {
  // 202412 passes, while 202413 fails on the month and 201712 on the year. EncodeDate later relies
  // on the month being from 1 to 12.
  if (per / 100 < 2018 || per / 100 > 2030 || per % 100 < 1 || per % 100 > 12) Refuse(cMsgBadPeriod);
  return per;
}

// A value other than 1 is stored as 0, so the flag columns hold just 0 or 1.
int64_t Flag01(const ISuperObject& part, const char* key) { return SrvInt(part, key, 0) == 1 ? 1 : 0; }

// The book columns of the book-settings part; the opening period only while
// the branch's accounts are not opened.
void PutBookSettings(const ISuperObject& part, const ISuperObject& branch, ISuperObject& row) {
  if (!part.IsObject()) Refuse(cMsgBadData);
  // A part without ab_ID is taken to mean the book of the request; one that names another book is
  // refused.
  if (SrvInt(part, col::ab_ID, row.I(col::ab_ID)) != row.I(col::ab_ID)) Refuse("账套有误！");
  for (const char* key : {col::ab_IsAdu, col::ab_IsPro, col::ab_IsIvc})
    if (part.Has(key)) row.SetI(key, Flag01(part, key));
  if (part.Has(col::ab_Cost)) {
    const int64_t cost = SrvInt(part, col::ab_Cost, 0);
    if (cost != 1 && cost != 2) Refuse("核算方式有误！");
    row.SetI(col::ab_Cost, cost);
  }
  if (part.Has(col::ab_Tax)) {
    const double tax = SrvAmount(part, col::ab_Tax);
    if (tax < 0 || tax > 50) Refuse("默认税率须在0到50之间！");
    // This value is replaced by 0 below when the same part also sends ab_IsIvc as 1, so the order
    // of the two steps matters.
    row.SetD(col::ab_Tax, tax);
  }
  // with invoice management the documents carry their own tax
  if (row.Has(col::ab_IsIvc) && row.I(col::ab_IsIvc) == 1) row.SetD(col::ab_Tax, 0);
  // The settings above may change at any time. Those below define where the accounts begin, so
  // they are passed over without an error once the branch is opened.
  if (IsOpened(branch)) return;
  if (part.Has(col::ab_PerBegin)) {
    const int64_t per = CheckedPeriod(SrvInt(part, col::ab_PerBegin, 0));
    row.SetI(col::ab_PerBegin, per);
    // Before the opening the book has no closed month, so its first and its current period move
    // together. OpeningPeriod and InitOpenAcc read ab_PerNow and would otherwise use the old one.
    row.SetI(col::ab_PerNow, per);
  }
  if (part.Has(col::ab_PerBeginDay)) {
    const int64_t day = SrvInt(part, col::ab_PerBeginDay, 0);
    if (day < 0 || day > 28) Refuse("月结账日有误！");
    // Days 0 and 1 are both stored as 0, so 1 never appears in the column; 2 to 28 are kept as
    // sent. Stopping at 28 gives a day that exists in every month.
    row.SetI(col::ab_PerBeginDay, day < 2 ? 0 : day);
  }
}

// Puts the commodity settings on a row that already has its ab_ID. It looks at no opening state,
// so these columns stay changeable after the accounts are opened.
void PutCmmdtSettings(const ISuperObject& part, ISuperObject& row) {
  if (!part.IsObject()) Refuse(cMsgBadData);
  if (part.Has(col::ab_ID) && part.I(col::ab_ID) != row.I(col::ab_ID)) Refuse("账套有误！");
  if (part.Has(col::ab_IsCmS)) {
    const int64_t bits = SrvInt(part, col::ab_IsCmS, 0);
    // Accepts 16 bits, 0 to 65535, and stores them as they came.
    if (bits < 0 || bits > 0xFFFF) Refuse(cMsgBadData);
    row.SetI(col::ab_IsCmS, bits);
  }
  if (part.Has(col::ab_CmPrice)) {
    // the captions of the price levels "1" to "6", each at most four
    // characters, stored as the JSON model prints them
    const std::string text = part.S(col::ab_CmPrice);
    std::string stored;
    // An empty text skips the parse and stores an empty string, which clears the captions.
    if (!text.empty()) {
      ISuperObject captions = ParseJson(text);
      if (!captions.IsObject()) Refuse("价格名称数据有误！");
      for (const auto& m : captions.Members()) {
        int64_t level = 0;
        // A member name that is not a number becomes level 0 and so fails the range check below,
        // together with levels such as 7.
        if (!TryStrToInt64(m.first, level)) level = 0;
        if (level < 1 || level > 6 || m.second.DataType() != stString || Utf8Length(m.second.AsString()) > 4)
          Refuse("价格名称数据有误！");
      }
      stored = captions.AsJSon();
    }
    row.SetS(col::ab_CmPrice, stored);
  }
}

// A row with its key alone. Callers add the columns they mean to change, so settings that were not
// sent stay out of the write.
ISuperObject NewBookRow(const TScope& s) {
  ISuperObject row = ISuperObject::Object();
  row.SetI(col::ab_ID, s.Book);
  return row;
}

// The company information columns of the company page.
constexpr const char* cInfoTexts[] = {"cef_TaxNum", "cef_Contact", "cef_Industr", "cef_Tel",  "cef_Type", "cef_Date",
                                      "cef_MAreas", "cef_Prv",     "cef_City",    "cef_Adr", "cef_Node"};

ISuperObject InfoRow(TSrvStore& store, const TScope& s) { return store.Row(cInfoTable, "UserCode = " + s.UC()); }

// Builds the information row from the columns present in the part. The stored row is read first,
// because the name rule and the State column depend on whether there is one.
ISuperObject NewInfoRow(TSrvStore& store, const TScope& s, const ISuperObject& part) {
  if (!part.IsObject()) Refuse(cMsgBadData);
  ISuperObject old = InfoRow(store, s);
  ISuperObject row = ISuperObject::Object();
  row.SetI("UserCode", s.Acc);
  for (const char* key : cInfoTexts)
    if (part.Has(key)) row.SetS(key, part.S(key));
  if (part.Has("cef_DoneRatio")) {
    const int64_t ratio = SrvInt(part, "cef_DoneRatio", 0);
    // Out of range values are pulled to the nearest end rather than refused: -5 becomes 0 and 130
    // becomes 100.
    row.SetI("cef_DoneRatio", ratio < 0 ? 0 : ratio > 100 ? 100 : ratio);
  }
  if (part.Has("cef_CoName")) {
    const std::string name = Trim(part.S("cef_CoName"));
    if (name.empty()) Refuse("请输入企业名称！");
    const std::string oldName = old ? old.S("cef_CoName") : "";
    // Sending the stored name again, even with blanks around it, uses up no change.
    if (name != oldName) {
      // the count of name changes left is the server's own
      const int64_t left = old ? old.I("cef_CoNameEditNum") : 0;
      // With one change left, a new name is stored and the count becomes 0; the next different
      // name is refused. A first row has no count to check and starts at 0. A count sent in the
      // part is ignored.
      if (old && left <= 0) Refuse("企业名称已不能再修改！");
      row.SetS("cef_CoName", name);
      row.SetS("cef_Name", name);
      row.SetI("cef_CoNameEditNum", old ? left - 1 : 0);
    }
  }
  // Set for a first row alone, so saving an existing one does not touch its State.
  if (!old) row.SetI("State", 1);
  return row;
}

// ---- opening balances of the money accounts

// The opening fund documents of the book and branch, newest first.
ISuperObject OpeningDocs(TSrvStore& store, const TScope& s, int64_t branch) {
  return store.Rows(cFnTable,
                    "UserCode = " + s.UC() + " AND AccBookID = " + std::to_string(s.Book) + " AND AffltID = " +
                        std::to_string(branch) + " AND fn_TypeID = " + std::to_string(cOpeningFundType) +
                        " AND State > 0",
                    " ORDER BY fn_Date DESC, UpdateDate DESC");
}

// Moves the branch's opening documents into the period.
void KeepOpeningPeriod(TSrvStore& store, const TScope& s, int64_t branch, int64_t period, int64_t ct,
                       const std::string& now) {
  // Called after the branch's period was written, so that the opening documents and their lines do
  // not stay in the former period. Each row written holds its id and the columns to change, which
  // leaves amounts and accounts alone.
  ISuperObject docs = OpeningDocs(store, s, branch);
  if (!docs) return;
  for (const ISuperObject& doc : docs) {
    ISuperObject head = ISuperObject::Object();
    head.SetS(col::fn_ID, doc.S(col::fn_ID));
    head.SetI("AccPer", period);
    store.WriteRows(cFnTable, head, s.Acc, ct, now);
    ISuperObject lines = store.Rows(cFnETable, "fne_FNID = " + TSqlMerge::X(doc.S(col::fn_ID)));
    if (!lines) continue;
    for (const ISuperObject& line : lines) {
      ISuperObject l = ISuperObject::Object();
      l.SetS(col::fne_ID, line.S(col::fne_ID));
      l.SetS(col::fne_SRID, cNoDocument);
      l.SetI("AccPer", period);
      store.WriteRows(cFnETable, l, s.Acc, ct, now);
    }
  }
}

// Stores the money accounts first, then the lines, the header and the movements of the opening
// document, and answers them as read back. The accounts must come first, because each line looks
// its account up in the store and takes its name and validity from there. The header is built
// after the lines because it carries their total. It needs an open write around it: several
// refusals come after the accounts have been written.
ISuperObject WriteOpeningBalances(TSrvStore& store, const TScope& s, const ISuperObject& part, int64_t ct,
                                  const std::string& now) {
  if (!part.IsObject()) Refuse(cMsgBadData);
  ISuperObject book = CheckedBook(store, s);
  ISuperObject branch = CheckedBranch(store, s, s.Branch);
  // Later periods build on the opening amounts, so these are fixed once a month has been closed.
  if (IsCheckedOut(branch, book)) Refuse(cMsgCheckedOut);
  const int64_t period = OpeningPeriod(branch, book);

  // the accounts
  ISuperObject sentAcc = part.O("Ac");
  // The list of accounts must be there, but it may be empty; then no account is written and the
  // reply has an empty "Ac".
  if (!sentAcc.IsArray()) Refuse(cMsgBadData);
  ISuperObject accRows = ISuperObject::Array();
  std::set<std::string> names;
  std::string accIDs;
  for (const ISuperObject& in : sentAcc) {
    if (!in.IsObject() || !IsHexID(in.S(col::fa_ID))) Refuse("账户编号有误！");
    const std::string id = in.S(col::fa_ID);
    const std::string name = Trim(in.S(col::fa_Name));
    const int64_t state = SrvState(in, 0, 1, 1);
    if (name.empty()) Refuse("账户名称不能为空！");
    ISuperObject old = store.Row(cAccTable, "fa_ID = " + TSqlMerge::X(id) + " AND UserCode = " + s.UC());
    const int64_t fix = old ? old.I(col::fa_Fix) : 0;
    // A fixed account may still be sent, as long as its trimmed name equals the stored one and it
    // stays valid; its code can change. The flag comes from the stored row, so a sent fa_Fix has
    // no effect.
    if (fix == 1 && (name != old.S(col::fa_Name) || state != 1)) Refuse("系统固定账户不能删除或改名！");
    // Just valid accounts take part: an account being deleted may share its name with one that
    // stays.
    if (state == 1 && !names.insert(name).second) Refuse("「" + name + "」账户名称有重复，请修改！");
    ISuperObject row = ISuperObject::Object();
    row.SetS(col::fa_ID, id);
    row.SetS(col::fa_Name, name);
    row.SetS(col::fa_Code, in.S(col::fa_Code));
    row.SetI(col::fa_Fix, fix);
    row.SetI("State", state);
    // An existing account keeps the book, branch and period it was made in; a new one takes those
    // of this request.
    row.SetI("AccBookID", old ? old.I("AccBookID") : s.Book);
    row.SetI("AffltID", old ? old.I("AffltID") : s.Branch);
    row.SetI("AccPer", old ? old.I("AccPer") : period);
    accRows.Add(row);
    // Collected for the reply, which reads back just the accounts sent here.
    accIDs += (accIDs.empty() ? "" : ",") + TSqlMerge::X(id);
  }
  if (accRows.Length() > 0) store.WriteRows(cAccTable, accRows, s.Acc, ct, now);
  // names stay unique among the book's valid accounts, those not sent included
  ISuperObject twice = store.DB().ExecQry("SELECT fa_Name FROM " + std::string(cAccTable) + " WHERE UserCode = " +
                                          s.UC() + " AND AccBookID = " + std::to_string(s.Book) +
                                          " AND State = 1 GROUP BY fa_Name HAVING COUNT(*) > 1 LIMIT 1");
  // The query runs after the accounts were written, so the grouping sees new and renamed ones
  // beside those not sent. A name freed and reused in the same save is therefore no conflict. The
  // throw leaves before the commit.
  if (twice.Length() > 0) Refuse("「" + twice.At(0).S(col::fa_Name) + "」账户名称有重复，请修改！");

  // the document: one per book and branch, whatever id the client made
  ISuperObject sentFn = part.O("Fn");
  ISuperObject docs = OpeningDocs(store, s, s.Branch);
  // The newest stored opening document wins over the id sent, so saving again updates it instead
  // of adding a second one. The sent id serves for the first save alone.
  std::string fnID = docs && docs.Length() > 0 ? docs.At(0).S(col::fn_ID) : sentFn.S(col::fn_ID);
  if (!IsHexID(fnID)) Refuse("期初单据编号有误！");
  // The document is dated on the first day of the opening period: 202403 gives 2024-03-01.
  const std::string fnDate = FormatDateTime("yyyy-mm-dd", EncodeDate(static_cast<int>(period / 100),
                                                                      static_cast<int>(period % 100), 1));
  // Read before this save writes its lines, so the loop below finds the ids of the lines stored
  // earlier.
  ISuperObject stored = store.Rows(cFnETable, "fne_FNID = " + TSqlMerge::X(fnID));
  ISuperObject lines = ISuperObject::Array();
  double total = 0;
  ISuperObject sentLines = part.O("FnE");
  if (sentLines && !sentLines.IsArray()) Refuse(cMsgBadData);
  if (sentLines) {
    for (const ISuperObject& in : sentLines) {
      if (!in.IsObject()) Refuse(cMsgBadData);
      const std::string accID = in.S(col::fne_FnAccID);
      if (!IsHexID(accID)) Refuse("账户编号有误！");
      // Finds accounts made earlier in this same save, and sees State 0 on one just deleted.
      ISuperObject acc = store.Row(cAccTable, "fa_ID = " + TSqlMerge::X(accID) + " AND UserCode = " + s.UC());
      if (!acc) Refuse("账户不存在或已删除！");
      // one line per account: a line the document already holds keeps its id
      std::string lineID = in.S(col::fne_ID);
      if (stored)
        for (const ISuperObject& old : stored)
          if (old.S(col::fne_FnAccID) == accID) lineID = old.S(col::fne_ID);
      if (!IsHexID(lineID)) Refuse("期初明细编号有误！");
      // A line is valid when its account is valid and its own state was not sent as 0; a sent 2 is
      // stored as 1. Deleting an account thus voids its opening line when that line is sent along.
      const int64_t state = acc.I("State") == 1 && SrvState(in, 0, 2, 1) != 0 ? 1 : 0;
      const double money = SrvAmount(in, col::fne_Money);
      ISuperObject line = ISuperObject::Object();
      line.SetS(col::fne_ID, lineID);
      line.SetS(col::fne_FNID, fnID);
      line.SetS(col::fne_SRID, cNoDocument);
      line.SetI(col::fne_SbjCode, cOpeningFundSbj);
      // The text of the line is the account's stored name, so it follows a renaming made in this
      // save.
      line.SetS(col::fne_Somm, acc.S(col::fa_Name));
      line.SetD(col::fne_Money, money);
      line.SetS(col::fne_FnAccID, accID);
      line.SetS(col::fne_Date, fnDate);
      line.SetI(col::fne_Auditing, 1);
      line.SetI("State", state);
      line.SetI("AccPer", period);
      line.SetI("AccBookID", s.Book);
      line.SetI("AffltID", s.Branch);
      lines.Add(line);
      // Voided lines are stored but not counted: valid lines of 100 and 50 with a voided one of 30
      // give 150 for the header.
      if (state == 1) total += money;
    }
  }
  ISuperObject head = ISuperObject::Object();
  head.SetS(col::fn_ID, fnID);
  head.SetI(col::fn_TypeID, cOpeningFundType);
  head.SetI(col::fn_IsSR, cFnIsInit);
  // A code sent by the client is kept; the fixed one fills in when none came.
  head.SetS(col::fn_Code, sentFn.S(col::fn_Code).empty() ? "QC00000000000001" : sentFn.S(col::fn_Code));
  head.SetS(col::fn_Date, fnDate);
  head.SetD(col::fn_Amount, total);
  head.SetI(col::fn_Auditing, 1);
  head.SetI("State", 1);
  head.SetI("AccPer", period);
  head.SetI("AccBookID", s.Book);
  head.SetI("AffltID", s.Branch);
  store.WriteRows(cFnTable, head, s.Acc, ct, now);
  if (lines.Length() > 0) {
    store.WriteRows(cFnETable, lines, s.Acc, ct, now);
    // each line is a movement of its account, as every fund document's line is
    ISuperObject moves = ISuperObject::Array();
    for (const ISuperObject& line : lines) {
      ISuperObject mv = ISuperObject::Object();
      // The movement takes the id of its line, which pairs the two one to one. As a stored line
      // keeps its id over repeated saves, its movement keeps the same id too. The line's State is
      // copied below, so a voided line gets a voided movement.
      mv.SetS("fac_ID", line.S(col::fne_ID));
      mv.SetS("fac_SRID", cNoDocument);
      mv.SetS("fac_FNID", fnID);
      mv.SetS("fac_AccID", line.S(col::fne_FnAccID));
      mv.SetI("fac_TypeID", cOpeningFundType);
      mv.SetI("fac_SbjCode", cOpeningFundSbj);
      mv.SetD("fac_Amount", line.D(col::fne_Money));
      mv.SetI("State", line.I("State"));
      mv.SetI("AccPer", period);
      mv.SetI("AccBookID", s.Book);
      mv.SetI("AffltID", s.Branch);
      moves.Add(mv);
    }
    store.WriteRows(cFnAccTable, moves, s.Acc, ct, now);
  }

  ISuperObject out = ISuperObject::Object();
  // Without accounts the clause would read "IN ()", which is not standard SQL, so the query is
  // left out. Missing lists are answered as empty arrays, not as null.
  ISuperObject ac = accIDs.empty() ? ISuperObject() : store.Rows(cAccTable, "fa_ID IN (" + accIDs + ")");
  out.SetO("Ac", ac ? ac : ISuperObject::Array());
  out.SetO("Fn", store.Row(cFnTable, "fn_ID = " + TSqlMerge::X(fnID)));
  ISuperObject fne = store.Rows(cFnETable, "fne_FNID = " + TSqlMerge::X(fnID));
  out.SetO("FnE", fne ? fne : ISuperObject::Array());
  ISuperObject fna = store.Rows(cFnAccTable, "fac_FNID = " + TSqlMerge::X(fnID));
  out.SetO("FnA", fna ? fna : ISuperObject::Array());
  return out;
}

// ---- handlers

// Runs the work in one write of the store with the request's scope and the
// company's next counter.
template <class F>
ISuperObject InWrite(TSrvStore& store, const TSrvRequest& req, F&& work) {
  const TScope s = ScopeOf(store, req);
  const std::string now = NowDateTimeText();
  // Opened before the counter is taken, so the counter and the rows stamped with it belong to the
  // same write. When the work throws, Commit is not reached.
  TSrvWrite write(store);
  const int64_t ct = store.NextCounter(s.Acc, now);
  // The work also reads its reply, so the answer holds the rows as this write left them.
  ISuperObject out = work(s, ct, now);
  write.Commit();
  return out;
}

ISuperObject EnInfo(TSrvStore& store, const TSrvRequest& req) {
  return InWrite(store, req, [&](const TScope& s, int64_t ct, const std::string& now) {
    store.WriteRows(cInfoTable, NewInfoRow(store, s, req.Data), s.Acc, ct, now);
    return InfoRow(store, s);
  });
}

ISuperObject InitBooks(TSrvStore& store, const TSrvRequest& req) {
  return InWrite(store, req, [&](const TScope& s, int64_t ct, const std::string& now) {
    CheckedBook(store, s);
    ISuperObject row = NewBookRow(s);
    // The branch is the one of the request's scope; whether it is opened decides if the period and
    // the closing day may still change.
    PutBookSettings(req.Data, CheckedBranch(store, s, s.Branch), row);
    store.WriteRows(cBookTable, row, s.Acc, ct, now);
    return BookRow(store, s, s.Book);
  });
}

ISuperObject InitCmmdt(TSrvStore& store, const TSrvRequest& req) {
  return InWrite(store, req, [&](const TScope& s, int64_t ct, const std::string& now) {
    CheckedBook(store, s);
    ISuperObject row = NewBookRow(s);
    PutCmmdtSettings(req.Data, row);
    store.WriteRows(cBookTable, row, s.Acc, ct, now);
    return BookRow(store, s, s.Book);
  });
}

ISuperObject InitAcc(TSrvStore& store, const TSrvRequest& req) {
  return InWrite(store, req, [&](const TScope& s, int64_t ct, const std::string& now) {
    return WriteOpeningBalances(store, s, req.Data, ct, now);
  });
}

ISuperObject InitAfflt(TSrvStore& store, const TSrvRequest& req) {
  return InWrite(store, req, [&](const TScope& s, int64_t ct, const std::string& now) {
    // The branch comes from the data and may differ from the one in the request's scope, but
    // CheckedBranch accepts it just when it belongs to the company.
    const int64_t id = SrvNeedInt(req.Data, col::af_ID);
    ISuperObject branch = CheckedBranch(store, s, id);
    ISuperObject book = CheckedBook(store, s);
    const int64_t per = CheckedPeriod(SrvInt(req.Data, col::af_PerBegin, 0));
    // A branch opened in 202401 may still be moved while the book is in 202401, and no longer once
    // the book has reached 202402. A branch not opened yet may be moved whatever the book's period
    // is.
    if (IsCheckedOut(branch, book)) Refuse(cMsgBranchClosed);
    ISuperObject row = ISuperObject::Object();
    row.SetI(col::af_ID, id);
    row.SetI(col::af_PerBegin, per);
    store.WriteRows(cBranchTable, row, s.Acc, ct, now);
    // Moves the opening documents along with the branch; otherwise their AccPer would differ from
    // its af_PerBegin.
    KeepOpeningPeriod(store, s, id, per, ct, now);
    return BranchRow(store, s, id);
  });
}

// Saves the parts of the set-up that were sent, under one counter and one commit, so a refusal in
// a later part keeps the earlier ones from being committed. The reply has a member for each part
// saved and none for the others.
ISuperObject InitAllSave(TSrvStore& store, const TSrvRequest& req) {
  return InWrite(store, req, [&](const TScope& s, int64_t ct, const std::string& now) {
    ISuperObject out = ISuperObject::Object();
    const ISuperObject info = req.Data.O("diCcen");
    if (!TJons::IsNull(info, true)) {
      store.WriteRows(cInfoTable, NewInfoRow(store, s, info), s.Acc, ct, now);
      out.SetO("Ccen", InfoRow(store, s));
    }
    const ISuperObject books = req.Data.O("diAccBook"), cmmdt = req.Data.O("diBookCmmdt");
    const bool hasBooks = !TJons::IsNull(books, true), hasCmmdt = !TJons::IsNull(cmmdt, true);
    if (hasBooks || hasCmmdt) {
      CheckedBook(store, s);
      // Both kinds of settings go on one row, so the book is written once and answered once, even
      // when both parts were sent.
      ISuperObject row = NewBookRow(s);
      if (hasBooks) PutBookSettings(books, CheckedBranch(store, s, s.Branch), row);
      if (hasCmmdt) PutCmmdtSettings(cmmdt, row);
      store.WriteRows(cBookTable, row, s.Acc, ct, now);
      out.SetO("Book", BookRow(store, s, s.Book));
    }
    // the money accounts after the book: the opening period may have moved
    const ISuperObject acc = req.Data.O("diFnAcc");
    // WriteOpeningBalances reads book and branch afresh. If the settings above moved ab_PerNow
    // from 202401 to 202403 and the branch has no period of its own, the balances are stored in
    // 202403.
    if (!TJons::IsNull(acc, true)) out.SetO("FnAcc", WriteOpeningBalances(store, s, acc, ct, now));
    return out;
  });
}

ISuperObject InitOpenAcc(TSrvStore& store, const TSrvRequest& req) {
  return InWrite(store, req, [&](const TScope& s, int64_t ct, const std::string& now) {
    // The caller has to name the book it means to open; a different DBID is refused. Without an
    // AFID the branch of the request's scope is opened.
    if (SrvInt(req.Data, "DBID", 0) != s.Book) Refuse("账套有误！");
    const int64_t id = SrvInt(req.Data, "AFID", s.Branch);
    ISuperObject branch = CheckedBranch(store, s, id);
    ISuperObject book = CheckedBook(store, s);
    // Opening a branch twice changes nothing the second time: the rows are answered as they stand
    // and its first period is kept.
    if (!IsOpened(branch)) {
      // the accounts open in the book's current period
      const int64_t per = book.I(col::ab_PerNow);
      ISuperObject b = NewBookRow(s);
      b.SetI(col::ab_IsBegin, 1);
      store.WriteRows(cBookTable, b, s.Acc, ct, now);
      ISuperObject a = ISuperObject::Object();
      a.SetI(col::af_ID, id);
      a.SetI(col::af_IsBegin, 1);
      a.SetI(col::af_PerBegin, per);
      store.WriteRows(cBranchTable, a, s.Acc, ct, now);
      // The opening documents follow the branch into the period it was opened in, since they may
      // have been saved under another one.
      KeepOpeningPeriod(store, s, id, per, ct, now);
    }
    ISuperObject out = ISuperObject::Object();
    out.SetO("Book", BookRow(store, s, s.Book));
    out.SetO("Afflt", BranchRow(store, s, id));
    return out;
  });
}

ISuperObject SetNotShowWizard(TSrvStore& store, const TSrvRequest& req) {
  return InWrite(store, req, [&](const TScope& s, int64_t ct, const std::string& now) {
    CheckedBook(store, s);
    ISuperObject row = NewBookRow(s);
    // Clears the wizard flag of the book; no other setting is on the row.
    row.SetI(col::ab_IsWizard, 0);
    store.WriteRows(cBookTable, row, s.Acc, ct, now);
    return BookRow(store, s, s.Book);
  });
}

}  // namespace

// Binds the actions of "EarlyDBSave" to the handlers above. A new action needs the same SrvNeeds
// wrapper, since the handlers check the data and the scope but not the user's role.
void RegisterSrvEarlyRoutes(TSrvRoutes& routes) {
  // the company's set-up: its administrators'
  routes.Add("EarlyDBSave", "EnInfo", SrvNeeds(cSrvAdminOnly, EnInfo));
  routes.Add("EarlyDBSave", "InitBooks", SrvNeeds(cSrvAdminOnly, InitBooks));
  routes.Add("EarlyDBSave", "InitCmmdt", SrvNeeds(cSrvAdminOnly, InitCmmdt));
  routes.Add("EarlyDBSave", "InitAcc", SrvNeeds(cSrvAdminOnly, InitAcc));
  routes.Add("EarlyDBSave", "InitAfflt", SrvNeeds(cSrvAdminOnly, InitAfflt));
  routes.Add("EarlyDBSave", "InitAllSave", SrvNeeds(cSrvAdminOnly, InitAllSave));
  routes.Add("EarlyDBSave", "InitOpenAcc", SrvNeeds(cSrvAdminOnly, InitOpenAcc));
  routes.Add("EarlyDBSave", "SetNotShowWizard", SrvNeeds(cSrvAdminOnly, SetNotShowWizard));
}
