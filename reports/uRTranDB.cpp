#include "reports/uRTranDB.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSuperObjectText.h"
#include "reports/uReportPartners.h"

namespace {

// The entries the journal reads: valid, audited, of the partner and account asked for.
void EntryWhere(TReportSql& zSql, const ISuperObject& zQryPam, bool zWithGuy) {
  TSqlList fields{"Fn.State", "FnE.State", "Fn.fn_Auditing", "Fn.fn_CustID", "FnE.fne_FnAccID"};
  TSqlList values{"1", "1", "1", TReportBase::IdOf(zQryPam, "CustID"), TReportBase::IdOf(zQryPam, "AccID")};
  if (zWithGuy) {
    fields.push_back("Fn.fn_GuyID");
    values.push_back(TReportBase::IdOf(zQryPam, "GuyID"));
  }
  TSqlMerge::Part(zSql.Text, fields, values, "AND", true, "AND");
}

// The type of the opening balances of the accounts.
constexpr int cOpeningType = 901;

// The opening of each account: the entries of the opening documents whatever
// their date, and those dated before the start day (with no start day only
// the former). The two parts are read apart so that the index of the book's
// documents by type and date serves each: the first by its type, the second
// by every other type the book holds and the date. One condition "before the
// start or of the opening type" would read every document of the book. The
// second part steps through the types first (CROSS JOIN keeps that order):
// with the file's statistics the engine would otherwise read every document
// of the book and test the type and date of each.
TReportSql OpeningSql(const ISuperObject& zQryPam) {
  const std::string scope = TSqlMerge::FixWhere("", false);
  const std::string opening = std::to_string(cOpeningType);
  auto part = [&](TReportSql& zSql, const std::string& zCond, const std::string& zTypes = {}) {
    zSql += "SELECT FnE.fne_FnAccID AS AccID, FnE.fne_Money * SJ.sc_IO AS Money FROM " + zTypes +
            TSqlMerge::T(diFn) + " AS Fn " + (zTypes.empty() ? "INNER" : "CROSS") + " JOIN " + TSqlMerge::T(diFnE) +
            " AS FnE ON FnE.fne_FNID = Fn.fn_ID INNER JOIN " + TSqlMerge::T(diSbjcode) +
            " AS SJ ON SJ.sc_ID = FnE.fne_SbjCode";
    TReportBase::DefWhere(zSql, zQryPam, "Fn");
    EntryWhere(zSql, zQryPam, false);
    zSql += " AND " + zCond;
  };
  TReportSql sql("SELECT HEX(O.AccID) AS fne_FnAccID, SUM(O.Money) AS Money, AC.fa_Name AS 账户 FROM (");
  part(sql, "Fn.fn_TypeID = " + opening);
  if (!TReportBase::QS(zQryPam, "SDate").empty()) {
    sql += " UNION ALL ";
    part(sql, "Fn.fn_TypeID = TY.TypeID AND Fn.fn_Date < '" + TReportBase::RangeOf(zQryPam).SDate + "'",
         "(SELECT DISTINCT fn_TypeID AS TypeID FROM " + TSqlMerge::T(diFn) + " WHERE " + scope + " AND fn_TypeID <> " +
             opening + ") AS TY CROSS JOIN ");
  }
  sql += ") AS O INNER JOIN " + TSqlMerge::T(diFnAcc) +
         " AS AC ON AC.fa_ID = O.AccID GROUP BY O.AccID, AC.fa_Name ORDER BY O.AccID";
  return sql;
}

}  // namespace

ISuperObject TRTranDB::ReadList(const ISuperObject& zQryPam) {
  const std::string from = " FROM " + TSqlMerge::T(diFn) + " AS Fn INNER JOIN " + TSqlMerge::T(diFnE) +
                           " AS FnE ON FnE.fne_FNID = Fn.fn_ID INNER JOIN " + TSqlMerge::T(diSbjcode) +
                           " AS SJ ON SJ.sc_ID = FnE.fne_SbjCode INNER JOIN " + TSqlMerge::T(diFnAcc) +
                           " AS AC ON AC.fa_ID = FnE.fne_FnAccID ";
  const ISuperObject opens = ExecRows(OpeningSql(zQryPam));

  // The handler's and the partner's ids stand where their names go: the
  // names are put in from the partners read apart (an id of no partner
  // shows as empty, as the outer joins read it). The account's id is read as
  // stored (the row's text of a blob id is its hexadecimal, made once for
  // each account's run of rows).
  TReportSql sql(
      "SELECT AC.fa_Name AS 账户, AC.fa_ID AS fa_ID, Fn.fn_Date AS 日期, RE.re_Name AS 单据类型,"
      " Fn.fn_GuyID AS 经手人, Fn.fn_CustID AS cn_ID, '' AS cn_CoName, '' AS cn_Name,"
      " CASE WHEN SJ.sc_IO < 0 THEN FnE.fne_Money ELSE 0 END AS 支出,"
      " CASE WHEN SJ.sc_IO > 0 THEN FnE.fne_Money ELSE 0 END AS 收入, FnE.fne_Somm AS 备注" +
      from + " INNER JOIN " + TSqlMerge::T(diRecordno) + " AS RE ON RE.re_ID = Fn.fn_TypeID");
  DefWhere(sql, zQryPam, "Fn");
  EntryWhere(sql, zQryPam, true);
  DateWhere(sql, "AND", zQryPam);
  ClosingWhere(sql, "AND", "Fn.fn_Date", zQryPam);
  // A day's entries in the order their documents were made (the row order
  // of the documents: a save updates a document in place), never by their
  // codes, whose prefixes differ by type.
  sql += " AND Fn.fn_TypeID < " + std::to_string(cOpeningType) +
         " ORDER BY FnE.fne_FnAccID, Fn.fn_Date, Fn.rowid, FnE.rowid";
  // each row's handler and partner, found as the row is read (their names
  // are read after, all at once)
  TReportPartners partners;
  std::vector<const TReportPartner*> of;  // two a row: the handler, the partner
  std::string made;
  auto idText = [&](const ISuperObject& zID) -> std::string_view {
    if (const std::string* t = SuperTextOf(zID)) return *t;
    return made = zID.AsString();
  };
  size_t guyAt = 0, custAt = 0;
  // room for the name and the balance
  const ISuperObject rows = ExecRows(sql, 2, [&](const ISuperObject& zRow) {
    if (of.empty()) {
      guyAt = PlaceOf(zRow, "经手人");
      custAt = PlaceOf(zRow, col::cn_ID);
    }
    const TMembers m = zRow.Members();
    for (const size_t at : {guyAt, custAt}) of.push_back(partners.Note(idText(m[at].second)));
  });

  std::map<std::string, double> opening;
  for (const ISuperObject& o : opens) opening[o.S(col::fne_FnAccID)] = TFun::RoundFloatEx(o.D("Money"), 2);
  // the running balance per account, and each account's first row
  std::map<std::string, size_t> first;
  std::string acc;
  double balance = 0;
  // the statement's columns by their place in every row, found once
  auto place = [&](std::string_view zKey) { return rows.Length() > 0 ? PlaceOf(rows.Elements()[0], zKey) : 0; };
  const size_t idAt = place(col::fa_ID), typeAt = place("单据类型"), inAt = place("收入"), outAt = place("支出");
  partners.Read();
  const ISuperObject none = ISuperObject::String("");
  for (size_t i = 0; i < rows.Length(); ++i) {
    const ISuperObject& r = rows.Elements()[i];
    const TReportPartner* guy = of[i * 2] && of[i * 2]->ID ? of[i * 2] : nullptr;
    const TReportPartner* cust = of[i * 2 + 1] && of[i * 2 + 1]->ID ? of[i * 2 + 1] : nullptr;
    r.SetO("经手人", guy ? guy->Name : none);
    // a partner's id reads as the row holds it already (the same text):
    // replaced only where no partner is (the value made for it is freed)
    if (!cust) r.SetO(col::cn_ID, none);
    r.SetO(col::cn_CoName, cust ? cust->CoName : none);
    r.SetO(col::cn_Name, cust ? cust->Name : none);
    const TMembers m = r.Members();
    const ISuperObject& id = m[idAt].second;
    if (!id.TextEquals(acc)) {
      acc = id.AsString();
      const auto it = opening.find(acc);
      balance = it == opening.end() ? 0 : it->second;
    }
    if (!m[typeAt].second.TextEquals("期初")) first.try_emplace(acc, i);
    balance = TFun::RoundFloatEx(balance + m[inAt].second.AsDouble() - m[outAt].second.AsDouble(), 2);
    // neither is a column of the statement (adding may move the members: last)
    r.AddMember("往来单位", cust ? cust->Shown : none);
    r.AddMember("余额", ISuperObject::Double(balance));
  }
  // each opening right before its account's first row, or at the end
  std::vector<std::vector<ISuperObject>> before(rows.Length() + 1);
  for (const ISuperObject& o : opens) {
    const std::string id = o.S(col::fne_FnAccID);
    if (id.empty()) continue;
    o.SetS("单据类型", "期初");
    o.SetD("Money", opening[id]);
    o.SetD("余额", opening[id]);
    const auto it = first.find(id);
    before[it == first.end() ? rows.Length() : it->second].push_back(o);
  }
  ISuperObject out = ISuperObject::Array();
  out.Reserve(rows.Length() + opens.Length());
  for (size_t i = 0; i <= rows.Length(); ++i) {
    for (const ISuperObject& o : before[i]) out.Add(o);
    if (i < rows.Length()) out.Add(rows.Elements()[i]);
  }
  return out;
}
