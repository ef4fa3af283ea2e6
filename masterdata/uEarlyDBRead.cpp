/*
 * Reads set-up data from the local database for the book, branch and user of the current logon.
 * The three entry points with two parameters ignore them and forward to the Read methods, so the
 * logon context alone selects the rows. The opening balances take three queries: the document, its
 * lines, and the accounts, into which the amounts are then merged.
 */
#include "masterdata/uEarlyDBRead.h"

#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"

namespace {

constexpr int cOpeningFundType = 901;

// Throwing here spares the readers a null check and stops them before a query is built without its
// ids.
TUserContext& Ctx() {
  TUserContext* ctx = UserMainCtx();
  if (!ctx) throw std::runtime_error("请先登录！");
  return *ctx;
}

}  // namespace

ISuperObject TEarlyDBRead::ReadEnInfo() {
  return SQLiteDB->GetRow(diNeInfo, "UserCode = " + Ctx().E_UserCode(), "*", "", false);
}

ISuperObject TEarlyDBRead::ReadBook() {
  TUserContext& ctx = Ctx();
  return SQLiteDB->GetRow(diAccBook, "ab_ID = " + std::to_string(ctx.B_ID()));
}

ISuperObject TEarlyDBRead::ReadInitialAcc() {
  TUserContext& ctx = Ctx();
  const std::string book = std::to_string(ctx.B_ID());
  // the document is found by book, branch and type: its period follows the
  // branch's opening period, which may change after it was saved
  ISuperObject fn = SQLiteDB->GetRow(diFn,
                                     "AccBookID = " + book + " AND AffltID = " + std::to_string(ctx.A_ID()) +
                                         " AND fn_TypeID = " + std::to_string(cOpeningFundType) + " AND State > 0",
                                     "*", " ORDER BY fn_Date DESC, UpdateDate DESC");
  // Starting from an empty array keeps "FnE" an array when there is no document or its query
  // returns nothing.
  ISuperObject lines = ISuperObject::Array();
  if (fn) {
    ISuperObject read = SQLiteDB->ExecQry(TSqlMerge::Select(diFnE, "*") + " WHERE fne_FNID = " +
                                          TSqlMerge::X(fn.S(col::fn_ID)));
    if (read) lines = read;
  }
  // Accounts are read even without an opening document; each then gets an amount of 0.
  ISuperObject accounts = SQLiteDB->ExecQry(TSqlMerge::Select(diFnAcc, "*") + " WHERE AccBookID = " + book +
                                            " AND UserCode = " + ctx.E_UserCode() +
                                            " AND State = 1 ORDER BY fa_Fix DESC, fa_Code, fa_Name");
  if (!accounts) accounts = ISuperObject::Array();
  for (ISuperObject acc : accounts) {
    // Reset for each account, so one without a matching line shows 0. Lines with State 0 are
    // skipped, and the amount is assigned, not added up: matching lines of 100 and 250 give 250.
    double money = 0;
    for (const ISuperObject& line : lines)
      if (line.S(col::fne_FnAccID) == acc.S(col::fa_ID) && line.I("State") != 0) money = line.D(col::fne_Money);
    acc.SetD(col::fne_Money, money);
    acc.SetB("OldItem", true);
  }
  ISuperObject out = ISuperObject::Object();
  // "Fn" is absent when no document was found, while "FnE" and "Ac" are present in every result.
  if (fn) out.SetO("Fn", fn);
  out.SetO("FnE", lines);
  out.SetO("Ac", accounts);
  return out;
}

ISuperObject TEarlyDBRead::EnInfo(const ISuperObject&, const ISuperObject&) { return ReadEnInfo(); }

ISuperObject TEarlyDBRead::InitBooks(const ISuperObject&, const ISuperObject&) { return ReadBook(); }

ISuperObject TEarlyDBRead::InitialAcc(const ISuperObject&, const ISuperObject&) { return ReadInitialAcc(); }
