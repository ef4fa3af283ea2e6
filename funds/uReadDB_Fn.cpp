/*
 * Reads funds documents, their entries and the documents they settle from the SQLite database and
 * returns them as object trees. The SQL text is put together from TSqlMerge pieces and run on
 * SQLiteDB, and several reads then add computed members to the rows. ReadPayList and ReadPaySRList
 * both start from ReadGrouped, which folds joined rows into one document per header with its
 * entries under FnE, and then total those entries. Company and account book are taken from the
 * user context at the time of the call, so a read follows whichever book is current.
 */
#include "funds/uReadDB_Fn.h"

#include <iterator>
#include <map>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "funds/uFnAccount.h"
#include "shell/uUserMain.h"

namespace {

// The order is shared: HeadKeysLast puts these columns at the end of the select in this order, and
// ReadGrouped copies them to the document and deletes them from the row in reverse. A key added
// here takes part in both.
const char* const cHeadKeys[] = {col::fn_ID,      col::fn_TypeID, col::fn_Code,  col::fn_CustID, col::fn_Date,
                                 col::fn_IsSR,    col::fn_Smm,    col::fn_GuyID, col::fn_AttNum, col::fn_Auditing,
                                 col::fn_AudDate, col::fn_Amount, col::fn_Node};

// The header's columns as TSqlMerge lists them ("F.x" or "HEX(F.x) AS x",
// comma-separated), the keys a document takes (cHeadKeys) moved last in
// their order, so that each row can give them up from its end.
std::string HeadKeysLast(const std::string& zCols) {
  // For example "F.fn_Node,F.fn_Sign,HEX(F.fn_ID) AS fn_ID" becomes "F.fn_Sign,HEX(F.fn_ID) AS
  // fn_ID,F.fn_Node": fn_Sign is no document key and goes first, the two keys follow in the order
  // of cHeadKeys.
  std::string rest;
  std::vector<std::string> head(std::size(cHeadKeys));
  size_t from = 0;
  // The text is cut at every comma, so a column expression must not hold a comma of its own.
  while (from <= zCols.size()) {
    size_t to = zCols.find(',', from);
    if (to == std::string::npos) to = zCols.size();
    const std::string item = zCols.substr(from, to - from);
    // The output name is what follows the last dot or space. For a bare name the search gives
    // npos, and npos + 1 wraps to 0, which takes the whole item.
    const std::string name = item.substr(item.find_last_of(". ") + 1);
    size_t k = 0;
    while (k < head.size() && name != cHeadKeys[k]) ++k;
    if (k < head.size()) head[k] = item;
    else if (!item.empty()) rest += (rest.empty() ? "" : ",") + item;
    from = to + 1;
  }
  // A key the column list did not hold left its slot empty and is skipped.
  for (const std::string& item : head)
    if (!item.empty()) rest += (rest.empty() ? "" : ",") + item;
  return rest;
}

// With no user context the ID is 0, so the SQL stays well formed and asks for company 0.
std::string CompanyText() { return TSqlMerge::IV(UserMainCtx() ? UserMainCtx()->E_ID() : 0); }
std::string BookText() { return TSqlMerge::IV(UserMainCtx() ? UserMainCtx()->B_ID() : 0); }

// Company and account-book scope of an alias.
std::string Scope(const std::string& a) {
  // The result carries no leading or trailing AND; the caller joins it to its other conditions.
  return a + ".UserCode = " + CompanyText() + " AND " + a + ".AccBookID = " + BookText();
}

// A comma list of record types as integers (anything else is dropped).
std::vector<int64_t> TypeList(const std::string& text) {
  // Spaces are not trimmed: "101, 102,x,201" gives 101 and 201, because " 102" holds a space and
  // "x" is no digit. An empty text gives an empty list, which the callers treat in their own way.
  std::vector<int64_t> v;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string item = text.substr(start, comma - start);
    bool digits = !item.empty();
    for (char c : item) digits = digits && c >= '0' && c <= '9';
    if (digits) v.push_back(std::stoll(item));
    start = comma + 1;
  }
  return v;
}

// States 0 to 5 index the name table; a value outside gives an empty name.
std::string StateName(int64_t st) { return st >= 0 && st <= 5 ? InvStateNames[st] : ""; }
std::string AuditName(int64_t au) { return AuditNames[au == 1 ? 1 : 0]; }

// The type and account names of a list, each looked up once per list read.
class TListNames {
 public:
  const std::string& TypeName(int64_t zTypeID) {
    auto it = FTypes.find(zTypeID);
    // A name that comes back empty is stored too, so an unknown type is not asked for again. The
    // returned reference stays valid while further names are added, since std::map does not move
    // its elements.
    if (it == FTypes.end())
      it = FTypes
               .emplace(zTypeID, SQLiteDB->GetValue("SELECT re_Name FROM " + TSqlMerge::T(diRecordno) +
                                                    " WHERE re_ID = " + TSqlMerge::IV(zTypeID)))
               .first;
    return it->second;
  }
  const std::string& Account(const std::string& zAccID) {
    auto it = FAccs.find(zAccID);
    if (it == FAccs.end()) it = FAccs.emplace(zAccID, FnAccName(zAccID)).first;
    return it->second;
  }

 private:
  // The caches live as long as the object. The list reads make a new one per call, so a renamed
  // type or account shows at the next read.
  std::map<int64_t, std::string> FTypes;
  std::map<std::string, std::string> FAccs;
};

// The settled-document keys of the settlement view. A return settles against
// its side: its amounts read negative, so that it lowers what is paid
// (zSigned); an invoice is registered over the amounts as stored.
std::string FnsFields(const std::string& v, bool zSigned = true) {
  // With re_Refund = -1 an amount of 300 reads as -300. A null re_Refund falls to the ELSE branch
  // and keeps the stored sign.
  const std::string sign = zSigned ? " * (CASE WHEN " + v + ".re_Refund < 0 THEN -1 ELSE 1 END)" : "";
  auto amount = [&](const char* col) {
    // The alias repeats the column's own name, so that callers read the same keys whether signed
    // or not. A null amount becomes 0 before the sign is applied.
    return "IFNULL(" + v + "." + col + ", 0)" + sign + " AS " + col;
  };
  return "HEX(" + v + ".fns_SRID) AS fns_SRID, " + v + ".fns_TypeID, " + v + ".fns_TypeNM, " + v + ".fns_Code, " +
         v + ".fns_Date, " + v + ".AffltID AS fns_SRAffltID, " + v + ".fns_SRAffltNM, " + amount("fns_Amount") +
         ", " + amount("fns_AmountE") + ", " + amount("fns_AmountD") + ", " + amount("fns_AmountY") + ", " + v +
         ".re_Refund, " + v + ".fns_SRBrief";
}

// The data scope of the user's permission group on an alias (own records,
// department tree, branch or whole book); nothing before the logon.
std::string DataScope(const std::string& a) {
  // The condition is joined with AND, so callers append it straight after at least one condition
  // of their own.
  std::string where;
  if (UserMainDB) UserMainDB->Role().UserWhere(where, a, "AND");
  return where;
}

// For amounts of 1000, 50 and 30 the payable is 1000 + 50 - 30 = 1020. A signed return turns all
// three terms round and gives -1020.
double Payable(const ISuperObject& r) {
  return TJons::DV(r, "fns_Amount") + TJons::DV(r, "fns_AmountE") - TJons::DV(r, "fns_AmountD");
}

}  // namespace

ISuperObject TReadDB_Fn::ReadFnHead(const std::string& pFNID) {
  if (pFNID.empty()) return ISuperObject::Object();
  // The contact table is joined three times, for the customer, the counter-customer and the
  // handler. These and the project are left joins, so a header that lacks one of them is still
  // read. The filter tests the company but not the account book, unlike Scope.
  const std::string cu = TSqlMerge::T(diCust);
  std::string sql = "SELECT " + TSqlMerge::FA(diFn, "F", true) +
                    ", C.cn_Name AS fn_CustNM, CT.cn_Name AS fn_CustToNM, G.cn_Name AS fn_GuyNM, "
                    "P.pr_Name AS fn_ProjectNM FROM " + TSqlMerge::T(diFn) + " AS F LEFT JOIN " + cu +
                    " AS C ON C.cn_ID = F.fn_CustID LEFT JOIN " + cu + " AS CT ON CT.cn_ID = F.fn_CustToID LEFT JOIN " +
                    cu + " AS G ON G.cn_ID = F.fn_GuyID LEFT JOIN " + TSqlMerge::T(diProject) +
                    " AS P ON P.pr_ID = F.fn_ProjectID WHERE F.fn_ID = " + TSqlMerge::X(pFNID) +
                    " AND F.UserCode = " + CompanyText();
  ISuperObject row = SQLiteDB->GetRow(sql);
  // No match gives an empty object instead of a null, so that callers can store it and read
  // members from it directly.
  return row ? row : ISuperObject::Object();
}

ISuperObject TReadDB_Fn::ReadPayRow(const std::string& pFNID) {
  ISuperObject answer = ISuperObject::Object();
  // An empty ID returns an object without the members Fn, FnE and InvList.
  if (pFNID.empty()) return answer;
  ISuperObject fn = ReadFnHead(pFNID);
  answer.SetO("Fn", fn);
  // Only entries in State 1 are taken. The account is left-joined, so an entry that names no
  // account still appears, with no account name.
  answer.SetO("FnE", SQLiteDB->ExecQry("SELECT " + TSqlMerge::FA(diFnE, "E", true) +
                                       ", A.fa_Name AS fn_AccNM FROM " + TSqlMerge::T(diFnE) + " AS E LEFT JOIN " +
                                       TSqlMerge::T(diFnAcc) + " AS A ON A.fa_ID = E.fne_FnAccID WHERE E.fne_FNID = " +
                                       TSqlMerge::X(pFNID) + " AND E.State = 1"));
  // The record type comes from the header just read, so the header has to be read first.
  answer.SetO("InvList", NowInvList(static_cast<int>(TJons::IV(fn, col::fn_TypeID))));
  return answer;
}

namespace {

// zFldList goes into the SQL as written and has to fit the alias E; an empty one selects the full
// column list. zStateWhere is appended to the WHERE clause, so it is either empty or starts with "
// AND".
ISuperObject ReadEntries(const std::string& pFNID, const std::string& zFldList, const char* zStateWhere) {
  const std::string fields = zFldList.empty() ? TSqlMerge::FA(diFnE, "E", true) : zFldList;
  return SQLiteDB->ExecQry("SELECT " + fields + " FROM " + TSqlMerge::T(diFnE) + " AS E WHERE E.fne_FNID = " +
                           TSqlMerge::X(pFNID) + zStateWhere);
}

}  // namespace

ISuperObject TReadDB_Fn::ReadSrERow(const std::string& pFNID, const std::string& zFldList) {
  return ReadEntries(pFNID, zFldList, " AND E.State = 1");
}

// Entries of every state come back here, so a caller that wants the current ones has to look at
// State itself or use ReadSrERow.
ISuperObject TReadDB_Fn::ReadFnEAll(const std::string& pFNID, const std::string& zFldList) {
  return ReadEntries(pFNID, zFldList, "");
}

ISuperObject TReadDB_Fn::ReadSrIDToFn(const std::string& pSrID) {
  ISuperObject answer = ISuperObject::Object();
  // The document is found through the stock document it belongs to, and fn_IsSR = 2 keeps out
  // others that carry the same fn_SRID. An empty ID skips the database and is handled like no
  // match.
  ISuperObject fn =
      pSrID.empty() ? ISuperObject() : SQLiteDB->GetRowBy(diFn, "fn_SRID = ? AND fn_IsSR = 2", {TSqlArg::Id(pSrID)});
  // Without a match the answer has an empty Fn and no FnE member at all, so a reader must not
  // expect FnE to be there.
  if (TJons::IsNull(fn)) {
    answer.SetO("Fn", ISuperObject::Object());
    return answer;
  }
  answer.SetO("Fn", fn);
  // No State condition here: entries of other states are included, unlike in ReadSrIDToFns.
  answer.SetO("FnE", TJons::Arr(SQLiteDB->GetRowsBy(diFnE, "fne_FNID = ?", {TSqlArg::Id(TJons::S(fn, col::fn_ID))})));
  return answer;
}

ISuperObject TReadDB_Fn::ReadSrIDToFns(const std::string& pSrID) {
  if (pSrID.empty()) return ISuperObject::Array();
  // Returns one flat row per entry, with the header columns repeated on it, for as many documents
  // as share the fn_SRID. The inner join leaves out a document with no State 1 entry. The rowid
  // order keeps a document's entries together. The two arguments stand in the order of the
  // question marks.
  return SQLiteDB->Query("SELECT " + TSqlMerge::FA(diFn, "F", false) + ", " + TSqlMerge::FA(diFnE, "E", false) +
                             ", C.cn_Name AS fn_CustNM, E.State FROM " + TSqlMerge::T(diFn) + " AS F INNER JOIN " +
                             TSqlMerge::T(diFnE) + " AS E ON E.fne_FNID = F.fn_ID LEFT JOIN " + TSqlMerge::T(diCust) +
                             " AS C ON C.cn_ID = F.fn_CustID WHERE F.fn_SRID = ? AND F.fn_IsSR = 2 AND F.UserCode = ?"
                             " AND E.State = 1 ORDER BY F.rowid, E.rowid",
                         {TSqlArg::Id(pSrID), TSqlArg(UserMainCtx() ? UserMainCtx()->E_ID() : 0)});
}

ISuperObject TReadDB_Fn::ReadSrNList(const std::string& pCustID, int pSbjJS) {
  ISuperObject out = ISuperObject::Array();
  if (pCustID.empty()) return out;
  // voided documents (State 2) are no longer owed
  ISuperObject rows = SQLiteDB->ExecQry(
      "SELECT " + FnsFields("V") + " FROM " + TSqlMerge::T(diSRFPay_V) + " AS V WHERE " + Scope("V") +
      " AND V.State > 0 AND V.State <> 2 AND V.re_SbjJS = " + TSqlMerge::IV(pSbjJS) +
      " AND V.sr_CustID = " + TSqlMerge::X(pCustID) + " AND V.fns_TypeID NOT IN (101, 201) ORDER BY V.fns_Date");
  for (ISuperObject r : rows) {
    // A payable of 1020 with 400 settled leaves 620 and the row stays; with 1020 settled it leaves
    // 0 and is dropped. A return of -200 with nothing settled leaves -200 and stays as well,
    // because the test is for zero and not for a positive rest.
    const double p = Payable(r);
    const double n = p - TJons::DV(r, "fns_AmountY");
    if (TFun::EqualFloat(n, 0) == 0) continue;
    // These rows are not yet part of a settlement, so the ID is empty and the amount taken by this
    // settlement, fns_AmountT, starts at 0.
    r.SetS("fns_ID", "");
    r.SetD("fns_AmountP", p);
    r.SetD("fns_AmountN", n);
    r.SetD("fns_AmountT", 0);
    out.Add(r);
  }
  return out;
}

ISuperObject TReadDB_Fn::ReadFnSList(const std::string& pFNID) {
  ISuperObject answer = ISuperObject::Object();
  ISuperObject fn = ReadFnHead(pFNID);
  answer.SetO("Fn", fn);
  const std::string fe = TSqlMerge::T(diFnE);
  // Entries that agree in subject, account and note are added up: 100 and 50 posted for two
  // different documents show as one row of 150. The split by document is read separately below.
  answer.SetO("FnE", SQLiteDB->ExecQry("SELECT HEX(fne_FNID) AS fne_FNID, fne_SbjCode, SUM(fne_Money) AS fne_Money, "
                                       "HEX(fne_FnAccID) AS fne_FnAccID, fne_Somm, State FROM " + fe +
                                       " WHERE fne_FNID = " + TSqlMerge::X(pFNID) +
                                       " AND State = 1 GROUP BY fne_FNID, fne_SbjCode, fne_FnAccID, fne_Somm"));
  // Gives what this settlement takes from each settled document. The minus sign turns the
  // subject's coefficient round: 300 on a subject with coefficient -1 counts as 300, on one with
  // coefficient 1 as -300. ReadPaySRList weighs its SumAmount the same way.
  const std::string sub = "(SELECT e.fne_SRID AS SRID, -SUM(e.fne_Money * sc.sc_Coe) AS AmountT FROM " + fe +
                          " AS e INNER JOIN " + TSqlMerge::T(diSbjcode) +
                          " AS sc ON sc.sc_ID = e.fne_SbjCode WHERE e.fne_FNID = " + TSqlMerge::X(pFNID) +
                          " AND e.State = 1 GROUP BY e.fne_SRID)";
  // The inner join keeps only settled documents that the view knows; entries without a document
  // reference drop out here but are still in FnE.
  ISuperObject fns = SQLiteDB->ExecQry("SELECT " + FnsFields("V") + ", T.AmountT AS fns_AmountT FROM " + sub +
                                       " AS T INNER JOIN " + TSqlMerge::T(diSRFPay_V) +
                                       " AS V ON V.fns_SRID = T.SRID ORDER BY V.fns_Date");
  const bool audited = TJons::IV(fn, col::fn_Auditing) == 1;
  for (ISuperObject r : fns) {
    const double p = Payable(r), y = TJons::DV(r, "fns_AmountY"), t = TJons::DV(r, "fns_AmountT");
    r.SetD("fns_AmountP", p);
    // Both branches show the state before this settlement. Payable 1000, settled earlier 400, this
    // one 300: once audited the view reports 700, so the open amount is 1000 - 700 + 300 = 600 and
    // the settled one 700 - 300 = 400. Before the audit the view reports 400, and 1000 - 400 gives
    // the same 600.
    if (audited) {
      // the view's settled amount already holds this settlement
      r.SetD("fns_AmountN", p - y + t);
      r.SetD("fns_AmountY", y - t);
    } else {
      r.SetD("fns_AmountN", p - y);
    }
  }
  answer.SetO("FnS", fns);
  answer.SetO("InvList", NowInvList(static_cast<int>(TJons::IV(fn, col::fn_TypeID))));
  return answer;
}

ISuperObject TReadDB_Fn::ReadCustRP(const std::string& zCustID, const char* zRPType) {
  // Without a customer nothing is read, so the answer is an empty array and not the rows of the
  // whole book.
  if (zCustID.empty()) return ISuperObject::Array();
  return SQLiteDB->ExecQry(
      "SELECT HEX(R.ID) AS ID, R.fne_ID, R.Sel, R.Code, R.Type, R.Date, R.Money, R.ExpMoney, R.MoneyN, R.MoneyT, "
      "HEX(R.fc_CustID) AS fc_CustID, R.fc_TypeID, R.RPType FROM " + TSqlMerge::T(diRP_V) + " AS R WHERE " +
      Scope("R") + " AND R.fc_CustID = " + TSqlMerge::X(zCustID) + " AND R.RPType = " + TSqlMerge::Y(zRPType) +
      " ORDER BY R.Date");
}

// The four reads differ only in the RPType text, which has to equal the value in the view
// character for character.
ISuperObject TReadDB_Fn::ReadCustAP(const std::string& zCustID) { return ReadCustRP(zCustID, "应付"); }
ISuperObject TReadDB_Fn::ReadCustAR(const std::string& zCustID) { return ReadCustRP(zCustID, "应收"); }
ISuperObject TReadDB_Fn::ReadCustDP(const std::string& zCustID) { return ReadCustRP(zCustID, "预付"); }
ISuperObject TReadDB_Fn::ReadCustDR(const std::string& zCustID) { return ReadCustRP(zCustID, "预收"); }

ISuperObject TReadDB_Fn::ReadIvcList(const ISuperObject& q) {
  const std::vector<int64_t> types = TypeList(TJons::S(q, "TypeIDs"));
  // With no usable type in TypeIDs the answer is empty; it does not fall back to all types.
  if (types.empty()) return ISuperObject::Array();
  // The arguments are matched to the question marks by position, so each condition below that adds
  // a mark must add its argument at the same point in the sequence.
  TSqlArgs args;
  std::string sql = "SELECT " + FnsFields("V", false) +
                    ", IFNULL(V.fns_AmountI, 0) AS fns_AmountI, V.sr_IsIcvEnd, HEX(V.sr_CustID) AS sr_CustID, "
                    "V.re_Coe, C.cn_Name, C.cn_CoName, C.cn_InvInfo, C.cn_System, "
                    // the numbers of the shown documents only: a join to the view
                    // would be read whole for every row
                    "(SELECT IC.codeList FROM " + TSqlMerge::T(diIvcSrCode) +
                    " AS IC WHERE IC.mie_SRID = V.fns_SRID) AS codeList FROM " + TSqlMerge::T(diSRFPay_V) +
                    " AS V INNER JOIN " + TSqlMerge::T(diCust) + " AS C ON C.cn_ID = V.sr_CustID WHERE " +
                    Scope("V") + " AND V.State = 1 AND " +
                    TSqlMerge::InList("V.fns_TypeID", types);
  // Adds the condition and its argument together, or neither when the key is empty.
  auto idFilter = [&](const char* zKey, const char* zCol) {
    const std::string id = TJons::S(q, zKey);
    if (id.empty()) return;
    sql += std::string(" AND V.") + zCol + " = ?";
    args.push_back(TSqlArg::Id(id));
  };
  idFilter("CustID", col::sr_CustID);
  idFilter("GuyID", col::sr_GuyID);
  // SelID is the index: "0" takes the values below 2, and "1" to "4" the value of the same number.
  // Anything else, a longer text included, sets no condition.
  static const char* const cStateWhere[] = {" < 2", " = 1", " = 2", " = 3", " = 4"};
  const std::string sel = TJons::S(q, "SelID");
  if (sel.size() == 1 && sel[0] >= '0' && sel[0] <= '4') sql += " AND V.sr_IsIcvEnd" + std::string(cStateWhere[sel[0] - '0']);
  const std::string code = CustLikeAny({"V.fns_Code"}, TJons::S(q, "Code"), true);
  if (!code.empty()) sql += " AND " + code;
  const std::string sDate = TJons::S(q, "SDate"), eDate = TJons::S(q, "EDate");
  // Each end of the date range is optional, and an empty one leaves that side open. ReadGrouped
  // differs: there a missing date becomes today.
  if (!sDate.empty()) {
    sql += " AND V.fns_Date >= ?";
    args.emplace_back(sDate);
  }
  if (!eDate.empty()) {
    sql += " AND V.fns_Date <= ?";
    args.emplace_back(eDate);
  }
  // The permission scope has to follow the last condition and come before ORDER BY.
  sql += DataScope("V") + " ORDER BY V.fns_Date, V.fns_Code";
  return SQLiteDB->Query(sql, args, 4);
}

ISuperObject TReadDB_Fn::NowInvList(int zTypeID) {
  const std::string cu = TSqlMerge::T(diCust);
  // Lists today's documents of one type in the current book, latest update first. fn_IsSR < 2
  // leaves out the documents that ReadSrIDToFn looks for. The inner join on UserID needs a contact
  // row for the user, while a missing customer only leaves the name empty.
  ISuperObject rows = SQLiteDB->ExecQry(
      "SELECT HEX(F.fn_ID) AS ID, F.fn_Code AS Code, F.UpdateDate, U.cn_Name AS Guy, C.cn_Name, C.cn_CoName FROM " +
      TSqlMerge::T(diFn) + " AS F INNER JOIN " + cu + " AS U ON U.cn_ID = F.UserID LEFT JOIN " + cu +
      " AS C ON C.cn_ID = F.fn_CustID WHERE F.fn_TypeID = " + TSqlMerge::IV(zTypeID) + " AND F.fn_Date = " +
      TSqlMerge::Y(TodayText()) + " AND F.fn_IsSR < 2 AND F.State > 0 AND " + Scope("F") + DataScope("F") +
      " ORDER BY F.UpdateDate DESC");
  for (ISuperObject r : rows) {
    std::string cust = TJons::S(r, col::cn_Name);
    const std::string co = TJons::S(r, col::cn_CoName);
    // The company name is added only when there is one: "A" and "B" give "A-B", and "A" alone
    // stays "A".
    if (!co.empty()) cust += "-" + co;
    r.SetS("Cust", cust);
    r.SetS("Date", TFun::TimeValueD(TJons::S(r, "UpdateDate")));
  }
  return rows;
}

std::string TReadDB_Fn::FnIDToCustID(const std::string& pFNID) {
  if (pFNID.empty()) return "";
  // Reads the one column needed instead of the whole header with its joins.
  return TJons::S(SQLiteDB->GetRow(diFn, "fn_ID = " + TSqlMerge::X(pFNID), "HEX(fn_CustID) AS fn_CustID"),
                  col::fn_CustID);
}

ISuperObject TReadDB_Fn::ReadGrouped(const ISuperObject& q) {
  // Entries are joined on the header's own State, so a document in State 2 comes with its State 2
  // entries. A document without an entry in its state yields no row and is absent from the result,
  // and so is one whose handler has no contact row.
  const std::string cu = TSqlMerge::T(diCust);
  // the document's keys last: each row gives them up to its document from
  // its end, which moves no other member and leaves the row on the names its
  // result's rows share
  std::string sql = "SELECT " + TSqlMerge::FA(diFnE, "FE", false) + ", " + TSqlMerge::FA(diSR, "SR", false) +
                    ", F.UpdateCt, C.cn_Name AS CustNM, CT.cn_Name AS CustTNM, G.cn_Name AS GuyNM, " +
                    HeadKeysLast(TSqlMerge::FA(diFn, "F", false) + ",F.State") + " FROM " +
                    TSqlMerge::T(diFn) + " AS F INNER JOIN " + TSqlMerge::T(diFnE) +
                    " AS FE ON FE.fne_FNID = F.fn_ID AND FE.State = F.State LEFT JOIN " + TSqlMerge::T(diSR) +
                    " AS SR ON SR.sr_ID = FE.fne_SRID LEFT JOIN " + cu + " AS C ON C.cn_ID = F.fn_CustID LEFT JOIN " +
                    cu + " AS CT ON CT.cn_ID = F.fn_CustToID INNER JOIN " + cu + " AS G ON G.cn_ID = F.fn_GuyID";
  std::string where = "F.UserCode = " + CompanyText() + " AND F.AccBookID = " + BookText();
  // Unless IsDell is set, documents with State 0 or below stay out.
  if (!TJons::BV(q, "IsDell")) where += " AND F.State > 0";
  const std::pair<const char*, const char*> ids[] = {{"CustID", "F.fn_CustID"}, {"GuyID", "F.fn_GuyID"}};
  for (const auto& [key, col] : ids) {
    const std::string v = TJons::S(q, key);
    if (!v.empty()) where += std::string(" AND ") + col + " = " + TSqlMerge::X(v);
  }
  // the account and the subject choose documents that have such an entry; a
  // chosen document is read whole (its sum, all its accounts)
  std::string entryCon;
  if (const std::string acc = TJons::S(q, "AccID"); !acc.empty())
    entryCon += " AND EC.fne_FnAccID = " + TSqlMerge::X(acc);
  if (TJons::IV(q, "SbjID") > 0) entryCon += " AND EC.fne_SbjCode = " + TSqlMerge::IV(TJons::IV(q, "SbjID"));
  // Both conditions sit in one EXISTS, so a single entry has to meet them together. A document
  // with account A on subject 1 and account B on subject 2 is not found when A and subject 2 are
  // asked for.
  if (!entryCon.empty())
    where += " AND EXISTS (SELECT 1 FROM " + TSqlMerge::T(diFnE) +
             " AS EC WHERE EC.fne_FNID = F.fn_ID AND EC.State = F.State" + entryCon + ")";
  if (TJons::IV(q, "TypeID") > 0) where += " AND F.fn_TypeID = " + TSqlMerge::IV(TJons::IV(q, "TypeID"));
  const std::string today = TodayText();
  // A missing date becomes today. With neither given the list covers today alone; with just a
  // start date it runs from there to today.
  std::string sd = TFun::DateValue(TJons::S(q, "SDate")), ed = TFun::DateValue(TJons::S(q, "EDate"));
  if (sd.empty()) sd = today;
  if (ed.empty()) ed = today;
  TSqlMerge::Between(where, "F.fn_Date", sd, ed, "AND");
  // ShowSR has three cases: absent or null asks for fn_IsSR 0, true for 1 and 2, false for 1 only.
  // Sending false is therefore not the same as leaving the key out.
  if (!q.Has("ShowSR") || q.O("ShowSR").DataType() == stNull) where += " AND F.fn_IsSR = 0";
  else if (TJons::BV(q, "ShowSR")) where += " AND F.fn_IsSR IN (1, 2)";
  else where += " AND F.fn_IsSR = 1";
  // ReList narrows in addition to TypeID; when both are given a document has to satisfy both.
  const std::vector<int64_t> types = TypeList(TJons::S(q, "ReList"));
  if (!types.empty()) where += TSqlMerge::InList("F.fn_TypeID", types, true, " AND ");
  if (TJons::BV(q, "Valid")) where += " AND F.State = 1";
  ISuperObject rows = SQLiteDB->ExecQry(sql + " WHERE " + where + " ORDER BY F.fn_Date DESC");

  ISuperObject docs = ISuperObject::Array();
  // The map only finds a document again by its ID. The order of the result comes from docs, which
  // takes a document at its first row and so keeps the date order of the query.
  std::map<std::string, ISuperObject> byID;
  for (const ISuperObject& r : rows) {
    const std::string id = TJons::S(r, col::fn_ID);
    // For a new ID the map makes an empty handle, and that emptiness marks the document's first
    // row. Since doc is a reference, the assignment below also fills the map.
    ISuperObject& doc = byID[id];
    if (!doc) {
      doc = ISuperObject::Object();
      // The keys are copied before the loop below deletes them from the row. A key missing from
      // the row becomes an empty string, so the document has the full set.
      for (const char* k : cHeadKeys) {
        const ISuperObject* v = r.Find(k);
        doc.SetO(k, v ? *v : ISuperObject::String(""));
      }
      // fn_Sign, State and the names are not in cHeadKeys, so they are copied here and remain on
      // the entry rows too.
      doc.SetI(col::fn_Sign, TJons::IV(r, col::fn_Sign));
      doc.SetI("AccPer", 0);
      doc.SetI("State", TJons::IV(r, "State"));
      doc.SetS("CustNM", TJons::S(r, "CustNM"));
      doc.SetS("CustTNM", TJons::S(r, "CustTNM"));
      doc.SetS("GuyNM", TJons::S(r, "GuyNM"));
      doc.SetS("StateNM", StateName(TJons::IV(r, "State")));
      doc.SetS("fn_AdtingNM", AuditName(TJons::IV(r, col::fn_Auditing)));
      doc.SetO("FnE", ISuperObject::Array());
      // The document joins the list before its entries are added; later rows of the same ID reach
      // it through the map.
      docs.Add(doc);
    }
    // the read's own row becomes the entry part: the header keys move to the
    // document, the last first
    for (size_t k = std::size(cHeadKeys); k-- > 0;) r.Delete(cHeadKeys[k]);
    doc.O("FnE").Add(r);
  }
  return docs;
}

ISuperObject TReadDB_Fn::ReadPayList(const ISuperObject& pQryData) {
  ISuperObject docs = ReadGrouped(pQryData);
  TListNames names;
  for (ISuperObject d : docs) {
    double sum = 0;
    // A plain sum of the entries' money, without the subject coefficients that ReadPaySRList
    // applies.
    for (const ISuperObject& e : TJons::Arr(d.O("FnE"))) sum += TJons::DV(e, col::fne_Money);
    d.SetD("SumAmount", sum);
    d.SetS("fn_TypeNM", names.TypeName(TJons::IV(d, col::fn_TypeID)));
  }
  return docs;
}

ISuperObject TReadDB_Fn::ReadPaySRList(const ISuperObject& pQryData) {
  ISuperObject docs = ReadGrouped(pQryData);
  // The coefficients are read once, before the loop, instead of once per entry.
  std::map<int64_t, int64_t> coe;
  for (const ISuperObject& s : TJons::Arr(SQLiteDB->ExecQry("SELECT sc_ID, sc_Coe FROM " + TSqlMerge::T(diSbjcode))))
    coe[TJons::IV(s, "sc_ID")] = TJons::IV(s, "sc_Coe");
  TListNames names;
  for (ISuperObject d : docs) {
    double sum = 0, exp = 0, disc = 0, down = 0, paid = 0;
    std::vector<std::string> accOrder;
    std::map<std::string, double> accSum;
    for (const ISuperObject& e : TJons::Arr(d.O("FnE"))) {
      const int64_t sbj = TJons::IV(e, col::fne_SbjCode);
      const double m = TJons::DV(e, col::fne_Money);
      // 500 on a subject with coefficient -1 adds 500, with coefficient 1 it takes 500 off. A
      // subject not in the table gets 0 from the map and leaves the sum as it is.
      sum += m * -static_cast<double>(coe[sbj]);
      // The last three digits choose the part, so 1201 and 2201 both count as expense. The parts
      // add the money as stored, without the coefficient, so they need not add up to SumAmount.
      // Other subjects count in SumAmount alone.
      switch (sbj % 1000) {
        case 201: case 202: exp += m; break;
        case 101: case 102: disc += m; break;
        case 302: case 304: case 305: down += m; break;
        case 301: case 303: paid += m; break;
        default: break;
      }
      const std::string acc = TJons::S(e, col::fne_FnAccID);
      // An entry without an account has already been counted in the sums; it is left out of the
      // account list only.
      if (acc.empty()) continue;
      // The map sorts by account ID, so accOrder remembers the order in which the accounts first
      // appear among the entries.
      if (!accSum.count(acc)) accOrder.push_back(acc);
      accSum[acc] += m;
    }
    std::string accList;
    // Builds "name:amount元" for each account, joined by commas. Two entries on one account show as
    // a single item with their total.
    for (const std::string& acc : accOrder) {
      if (!accList.empty()) accList += ",";
      accList += names.Account(acc) + ":" + MoneyText(accSum[acc]) + "元";
    }
    d.SetS("fn_TypeNM", names.TypeName(TJons::IV(d, col::fn_TypeID)));
    d.SetD("SumAmount", sum);
    d.SetD("ExpMoney", exp);
    d.SetD("DiscMoney", disc);
    d.SetD("DownPay", down);
    d.SetD("PTMoney", paid);
    d.SetS("AccList", accList);
  }
  return docs;
}
