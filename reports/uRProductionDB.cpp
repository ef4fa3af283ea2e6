#include "reports/uRProductionDB.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <cmath>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uMoneyText.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "stock/uPlanDB.h"
#include "stock/uProjectDB.h"

namespace {

std::string T(TDcItem zIndex) { return TSqlMerge::T(zIndex); }

// The scope of the main table with State above 0.
void ScopeWhere(TReportSql& zSql, const std::string& zAlias) {
  zSql += " WHERE " + TSqlMerge::FixWhere(zAlias, true) + " ";
}

// Equality pairs, each only when its value is given.
void EqualWhere(TReportSql& zSql, const TSqlList& zFields, const TSqlList& zValues) {
  TSqlMerge::Part(zSql.Text, zFields, zValues, "AND", true, "AND");
}

// A quoted text compared for equality, only when given.
void TextWhere(TReportSql& zSql, const std::string& zField, const std::string& zText) {
  if (!zText.empty()) zSql.Bind(" AND " + zField + " = ? ", zText);
}

// zDateField on the day of "SDate", or between the two days; nothing
// without "SDate".
void DayWhere(TReportSql& zSql, const std::string& zDateField, const ISuperObject& zQryPam) {
  if (TReportBase::QS(zQryPam, "SDate").empty()) return;
  const TReportRange r = TReportBase::RangeOf(zQryPam);
  zSql += " AND " + zDateField + " BETWEEN '" + r.SDate + "' AND '" + r.EDate + "' ";
}

// The text anywhere in the name or the number, literally.
void NameOrNumberWhere(TReportSql& zSql, const std::string& zName, const std::string& zNumber,
                       const std::string& zText) {
  if (zText.empty()) return;
  TReportSql either;
  TReportBase::LikeWhere(either, "", zName, zText, false);
  TReportBase::LikeWhere(either, "OR", zNumber, zText, false);
  zSql += " AND (";
  zSql += either;
  zSql += ") ";
}

// The product depot of the plan report: "pl_DepotID", or the depot box's
// "DepotID" that the report page sends.
std::string PlanDepotOf(const ISuperObject& zQryPam) {
  const std::string own = TReportBase::IdOf(zQryPam, "pl_DepotID");
  return own.empty() ? TReportBase::IdOf(zQryPam, "DepotID") : own;
}

double Num(const ISuperObject& zRow, const char* zKey) { return zRow.Has(zKey) ? zRow.D(zKey) : 0.0; }

}  // namespace

std::string ProjectPeriodText(const std::string& zSDate, const std::string& zEDate) {
  TDateTime s = 0, e = 0;
  if (!TryStrToDate(zSDate, s) || !TryStrToDate(zEDate, e) || s <= 0 || e <= 0) return "--";
  return std::to_string(static_cast<long long>(std::llround(std::fabs(e - s)))) + "天";
}

ISuperObject TRProjDoneDB::ReadList(const ISuperObject& zQryPam) {
  TReportSql sql(
      "SELECT HEX(Pr.pr_ID) AS pr_ID, PrT.ct_Name, Cn.cn_Name, Cn.cn_CoName, G.cn_Name AS pr_GuyNM, Pr.pr_BH,"
      " Pr.pr_Name, Pr.pr_Date, Pr.pr_Peri, Pr.pr_SDate, Pr.pr_EDate, Pr.pr_Budget, De.dp_Name AS pr_DepotNM,"
      " Pr.pr_State, Pr.pr_StateList, Pp.NNum, Pp.DNum, Pp.SNum, Pp.Num, Ps.Sr_OutRatio, Ps.Sr_OutAmount,"
      " Pf.Sf_Money, Pr.pr_Node, Pr.State FROM " +
      T(diProject) + " AS Pr LEFT JOIN " + T(diPrjType) + " AS PrT ON HEX(PrT.ct_ID) = Pr.pr_Type INNER JOIN " +
      T(diCust) + " AS Cn ON Cn.cn_ID = Pr.pr_CustID INNER JOIN " + T(diCust) +
      " AS G ON G.cn_ID = Pr.pr_GuyID LEFT JOIN " + T(diDepot) + " AS De ON De.dp_ID = Pr.pr_DepotID LEFT JOIN " +
      T(diProjectPlan) + " AS Pp ON Pp.pl_ProjectID = Pr.pr_ID LEFT JOIN " + T(diProjectSrSum) +
      " AS Ps ON Ps.sr_ProjectID = Pr.pr_ID AND Ps.sr_DepotID = Pr.pr_DepotID LEFT JOIN " + T(diProjectFn) +
      " AS Pf ON Pf.fn_ProjectID = Pr.pr_ID");
  ScopeWhere(sql, "Pr");
  if (QS(zQryPam, "CustIdx") == "2")
    EqualWhere(sql, {"Pr.pr_GuyID"}, {IdOf(zQryPam, "GuyID")});
  else
    EqualWhere(sql, {"Pr.pr_CustID"}, {IdOf(zQryPam, "CustID")});
  TextWhere(sql, "Pr.pr_State", QS(zQryPam, "PRState"));
  TextWhere(sql, "Pr.pr_Type", QS(zQryPam, "Type"));
  DayWhere(sql, "Pr.pr_Date", zQryPam);
  NameOrNumberWhere(sql, "Pr.pr_Name", "Pr.pr_BH", QS(zQryPam, "pr_Name"));
  sql += " ORDER BY Pr.pr_Date";

  ISuperObject rows = ExecRows(sql, 8);
  for (const ISuperObject& r : rows) {
    r.SetS("pr_EPeri", ProjectPeriodText(r.S("pr_SDate"), r.S("pr_EDate")));
    SetCustNM(r, "pr_CustNM");
    const double used = Num(r, "Sr_OutAmount") + Num(r, "Sf_Money");
    r.SetD("pr_BudgetE", used);
    r.SetD("pr_BudgetC", Num(r, "pr_Budget") - used);
    r.SetS("pr_Prepar", PercentText(Num(r, "Sr_OutRatio") * 100));
    const long long all = std::llround(Num(r, "Num"));
    r.SetI("pr_PlanNum", all);
    r.SetI("pr_PlanDone", all - std::llround(Num(r, "NNum")));
    r.SetS("pr_StateList", GetProStateList(r.S("pr_StateList")));
    r.SetS("StateNM", InvStateText(r.I("State")));
  }
  return rows;
}

ISuperObject TRPlanDoneDB::ReadList(const ISuperObject& zQryPam) {
  // The handler is joined LEFT: the plan page does not ask for one.
  TReportSql sql(
      "SELECT HEX(Pl.pl_ID) AS pl_ID, Pr.pr_BH, Pr.pr_Name, Pl.pl_BH, Pl.pl_Name, Pl.pl_Date, Pl.pl_ADType,"
      " CM.c_Name, CM.c_Spec, CM.c_PrName, CM.c_PrValue, Pl.pl_CmUnit, Pl.pl_CmNum, Ps.Sr_DNum AS pl_DoneNum,"
      " Cg.cn_Name, Pl.pl_IsEnd, Pl.pl_Node, Pl.pl_CmdNM, Dc.dp_Name AS pl_DepotNM, Dl.dp_Name AS pl_DepotToNM"
      " FROM " +
      T(diPlan) + " AS Pl LEFT JOIN " + T(diCust) + " AS Cg ON Cg.cn_ID = Pl.pl_GuyID LEFT JOIN " + T(diProject) +
      " AS Pr ON Pr.pr_ID = Pl.pl_ProjectID LEFT JOIN " + T(diCmmdt) + " AS CM ON CM.c_ID = Pl.pl_CmdID LEFT JOIN " +
      T(diDepot) + " AS Dc ON Dc.dp_ID = Pl.pl_DepotID LEFT JOIN " + T(diDepot) +
      " AS Dl ON Dl.dp_ID = Pl.pl_DepotToID LEFT JOIN " + T(diPlanDone) +
      " AS Ps ON Ps.sr_PlanID = Pl.pl_ID AND Ps.sre_CmID = Pl.pl_CmdID");
  ScopeWhere(sql, "Pl");
  EqualWhere(sql, {"Pl.pl_CmdID", "Pl.pl_DepotID", "CM.c_TypeID", "Pl.State"},
             {IdOf(zQryPam, "CustID"), PlanDepotOf(zQryPam), IdOf(zQryPam, "CmTypeID"), "1"});
  DayWhere(sql, "Pl.pl_Date", zQryPam);
  NameOrNumberWhere(sql, "Pl.pl_Name", "Pl.pl_BH", QS(zQryPam, "pl_BH"));
  sql += " ORDER BY Pl.pl_Date";

  ISuperObject rows = ExecRows(sql, 5);
  for (const ISuperObject& r : rows) {
    std::string pro = Trim(r.S("pr_BH") + " " + r.S("pr_Name"));
    r.SetS("pl_ProName", pro);
    r.SetS("pl_State", GetPlanStateNm(static_cast<int>(r.I("pl_IsEnd"))));
    r.SetS("pl_ADTypeNM", r.I("pl_ADType") == 1 ? "加工成品" : "拆解成品");
    SetCmmdtNM(r, true, "pl_CmdNM");
    r.SetD("pl_NotDoneNum", Num(r, "pl_CmNum") - Num(r, "pl_DoneNum"));
  }
  return rows;
}

namespace {

// A quantity or an amount with at most 2 decimals, as the lists write it.
std::string ListNumber(double zValue) {
  const std::string s = TFun::FloatToStrB(std::round(zValue * 100) / 100, 2);
  return s == "-0" ? "0" : s;
}

// Each row of a statement over the documents zIDs (hexadecimal), read in
// parts of a few hundred ids bound to one statement text: zSql holds
// "%IDS%" where the list of places goes. The last part repeats its last id
// to fill the list, so every part runs the one prepared statement.
void ForDocs(const std::vector<std::string>& zIDs, const std::string& zSql,
             const std::function<void(sqlite3_stmt*)>& zRow) {
  if (zIDs.empty()) return;
  constexpr size_t kPart = 400;
  const size_t places = std::min(kPart, zIDs.size());
  std::string list;
  for (size_t i = 0; i < places; ++i) list += i ? ",?" : "?";
  std::string sql = zSql;
  sql.replace(sql.find("%IDS%"), 5, list);
  TSqlArgs args;
  args.reserve(places);
  for (size_t at = 0; at < zIDs.size(); at += kPart) {
    args.clear();
    for (size_t i = 0; i < places; ++i) args.push_back(TSqlArg::Id(zIDs[std::min(zIDs.size() - 1, at + i)]));
    SQLiteDB->ForEachRow(sql, args, zRow);
  }
}

// A column's text as stored; RecoverySqlStr gives it back as it was written.
std::string_view Col(sqlite3_stmt* zSt, int zCol) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(zSt, zCol));
  return t ? std::string_view(t, static_cast<size_t>(sqlite3_column_bytes(zSt, zCol))) : std::string_view();
}
std::string Text(sqlite3_stmt* zSt, int zCol) { return RecoverySqlStr(Col(zSt, zCol)); }

// What one document lists.
struct TGroupLists {
  bool HasParts = false, HasScrap = false, HasExp = false;
  std::string PartsDepot, Parts, ScrapDepot, Scrap, Exp;
  double Money = 0;
};

// The parts, scrap and expense columns of the documents' rows, built from
// their lines and expense entries read by document (the indexes of the line
// and fund tables) in the order stored: the depot of the first part line
// and of the first scrap line, the lists "name quantity unit" joined by ",",
// the expenses "payee:category amount元account" and their total. A document
// without parts, scrap or expenses has those columns empty (0 spent), as
// the views diGroupLp, diGroupBJ and diGroupFn read.
void AddGroupLists(const ISuperObject& zRows) {
  // the documents' places by id, found by the text of a statement's column
  std::unordered_map<std::string, size_t, TTextHash, std::equal_to<>> placeOf;
  std::vector<std::string> ids;
  std::vector<size_t> rowPlace;  // each row's document place
  placeOf.reserve(zRows.Length());
  rowPlace.reserve(zRows.Length());
  for (const ISuperObject& r : zRows) {
    std::string id = r.S(col::sr_ID);
    const auto [it, added] = placeOf.emplace(id, ids.size());
    if (added) ids.push_back(std::move(id));
    rowPlace.push_back(it->second);
  }
  if (ids.empty()) return;
  std::vector<TGroupLists> lists(ids.size());
  // a row of a statement handed on with the lists of its document (column 0)
  auto ofDoc = [&lists, &placeOf](void (*zFill)(TGroupLists&, sqlite3_stmt*)) {
    return [&lists, &placeOf, zFill](sqlite3_stmt* st) {
      const auto it = placeOf.find(Col(st, 0));
      if (it != placeOf.end()) zFill(lists[it->second], st);
    };
  };
  ForDocs(ids,
          "SELECT HEX(e.sre_SRID), e.sre_TypeID, e.sre_CmNM, e.sre_Num, e.sre_Unit, d.dp_Name FROM " + T(diSRE) +
              " AS e LEFT JOIN " + T(diDepot) + " AS d ON d.dp_ID = e.sre_DepotID WHERE e.sre_SRID IN (%IDS%) AND "
              "e.State = 1 AND e.sre_TypeID IN (153, 253, 154) ORDER BY e.sre_SRID, e.rowid",
          ofDoc([](TGroupLists& l, sqlite3_stmt* st) {
            const bool scrap = sqlite3_column_int64(st, 1) == 154;
            bool& has = scrap ? l.HasScrap : l.HasParts;
            std::string& list = scrap ? l.Scrap : l.Parts;
            if (!has) (scrap ? l.ScrapDepot : l.PartsDepot) = Text(st, 5);
            list += (has ? "," : "") + Text(st, 2) + ListNumber(sqlite3_column_double(st, 3)) + Text(st, 4);
            has = true;
          }));
  ForDocs(ids,
          "SELECT HEX(f.fn_SRID), c.cn_Name, e.fne_Somm, e.fne_Money, a.fa_Name FROM " + T(diFn) + " AS f INNER JOIN " +
              T(diFnE) + " AS e ON e.fne_FNID = f.fn_ID LEFT JOIN " + T(diCust) + " AS c ON c.cn_ID = f.fn_CustID "
              "LEFT JOIN " + T(diFnAcc) + " AS a ON a.fa_ID = e.fne_FnAccID WHERE f.fn_SRID IN (%IDS%) AND "
              "f.fn_TypeID = 503 AND f.State = 1 AND e.State = 1 ORDER BY f.rowid, e.rowid",
          ofDoc([](TGroupLists& l, sqlite3_stmt* st) {
            const double money = sqlite3_column_double(st, 3);
            l.Exp += (l.HasExp ? "," : "") + Text(st, 1) + ":" + Text(st, 2) + ListNumber(money) + "元" + Text(st, 4);
            l.Money += money;
            l.HasExp = true;
          }));
  // every row carries every column; a list the document lacks is empty
  size_t row = 0;
  for (const ISuperObject& r : zRows) {
    const TGroupLists& l = lists[rowPlace[row++]];
    r.SetS("零件仓库", l.PartsDepot);
    r.SetS("零件清单", l.Parts);
    r.SetS("边角料仓库", l.ScrapDepot);
    r.SetS("边角料清单", l.Scrap);
    r.SetS("费用清单", l.Exp);
    r.SetD("费用总额", l.Money);
  }
}

}  // namespace

ISuperObject TRGroupDB::ReadList(const ISuperObject& zQryPam) {
  // The product line is joined INNER: the save refuses a document without
  // one, and so the engine reaches it by its document (the product view's
  // columns, read from the line, its depot and commodity without going back
  // to the header). The unary "+" keeps a filter on one product or depot
  // from searching every line of that commodity or depot instead of the
  // document's own few. The parts, scrap and expense lists are built after,
  // for the documents read only.
  TReportSql sql(
      "SELECT HEX(Sr.sr_ID) AS sr_ID, Pl.pl_BH, Pl.pl_Name, Sr.sr_TypeID, Sr.sr_Date, D.dp_Name AS 成品仓库,"
      " C.c_Name, C.c_Spec, C.c_PrName, C.c_PrValue, M.sre_Num AS 成品数量, M.sre_Unit AS 成品单位,"
      " G.cn_Name AS 经手人, Sr.sr_Node, Sr.State FROM " +
      T(diSR) + " AS Sr INNER JOIN " + T(diCust) + " AS G ON G.cn_ID = Sr.sr_GuyID LEFT JOIN " + T(diPlan) +
      " AS Pl ON Pl.pl_ID = Sr.sr_PlanID INNER JOIN " + T(diSRE) +
      " AS M ON M.sre_SRID = Sr.sr_ID AND M.sre_TypeID IN (152, 252) AND M.State = 1 LEFT JOIN " + T(diDepot) +
      " AS D ON D.dp_ID = M.sre_DepotID LEFT JOIN " + T(diCmmdt) + " AS C ON C.c_ID = M.sre_CmID");
  ScopeWhere(sql, "Sr");
  sql += " AND Sr.sr_TypeID IN (151, 251)";
  EqualWhere(sql, {"+M.sre_CmID", "C.c_TypeID", "+M.sre_DepotID", "Sr.State"},
             {IdOf(zQryPam, "CustID"), IdOf(zQryPam, "CmTypeID"), IdOf(zQryPam, "DepotID"), "1"});
  DayWhere(sql, "Sr.sr_Date", zQryPam);
  sql += " ORDER BY Sr.sr_Date";

  ISuperObject rows = ExecRows(sql, 3);
  AddGroupLists(rows);
  for (const ISuperObject& r : rows) {
    SetCmmdtNM(r, true, "成品");
    r.SetS("加工类型", r.I(col::sr_TypeID) == 151 ? "组装" : "拆解");
    r.SetS("StateNM", InvStateText(r.I("State")));
  }
  return rows;
}

void RegisterProductionReports() {
  TReportRegistry& reg = ReportRegistry();
  reg.Register<TRProjDoneDB>(TRProjDoneDB::cName, {"Pr.pr_Date"});
  reg.Register<TRPlanDoneDB>(TRPlanDoneDB::cName, {"Pl.pl_Date"});
  reg.Register<TRGroupDB>(TRGroupDB::cName, {"Sr.sr_Date"});
}
