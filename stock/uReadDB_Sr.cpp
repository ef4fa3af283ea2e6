#include "stock/uReadDB_Sr.h"

#include <cctype>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uColsContact.h"
#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uColsStock.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "masterdata/uCmmdtDBRead.h"
#include "masterdata/uCustP.h"
#include "shell/uUserMain.h"
#include "stock/uRecTypes.h"

namespace {

using S = TSqlMerge;

// A column name sent by a list page: letters, digits and "_" only.
bool IsColumnName(const std::string& z) {
  if (z.empty() || !(std::isalpha(static_cast<unsigned char>(z[0])) || z[0] == '_')) return false;
  for (char c : z)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// The signed-on user's data scope on the alias (nothing before the logon).
void AddDataScope(std::string& zSql, const std::string& zAlias) {
  if (UserMainDB) UserMainDB->Role().UserWhere(zSql, zAlias, "AND");
}

// The joins of the names a document header (alias SR) shows: partner C,
// handler G, depot D, receiving depot DT, logistics company L and project P.
// All left joins: a header whose named row is gone still reads, that name
// empty.
std::string HeaderNameJoins() {
  return S::LJ(diCust, "C", "SR.sr_CustID", "C.cn_ID") + S::LJ(diGuy, "G", "SR.sr_GuyID", "G.cn_ID") +
         S::LJ(diDepot, "D", "SR.sr_DepotID", "D.dp_ID") + S::LJ(diDepot, "DT", "SR.sr_DepotToID", "DT.dp_ID") +
         S::LJ(diLogst, "L", "SR.sr_LogstID", "L.ct_ID") + S::LJ(diProject, "P", "SR.sr_ProjectID", "P.pr_ID");
}

ISuperObject RowsOrEmpty(const ISuperObject& rows) { return rows.IsArray() ? rows : ISuperObject::Array(); }

// Money with at most 2 decimals + "元,", per row of the list that passes.
template <class Pred, class Name>
std::string MoneyList(const ISuperObject& rows, Pred pass, Name name) {
  std::string out;
  for (const ISuperObject& r : rows) {
    if (!pass(r)) continue;
    out += name(r) + MoneyText(TJons::DV(r, "srf_Money")) + "元,";
  }
  TFun::DelLastSep(out, ",");
  return out;
}

}  // namespace

std::string TReadDB_Sr::CustDisplayName(const ISuperObject& pRow) {
  if (TJons::IsNull(pRow, true)) return {};
  std::string name = TJons::S(pRow, col::cn_Name);
  std::string co = TJons::S(pRow, col::cn_CoName);
  return co.empty() ? name : name + "-" + co;
}

std::string TReadDB_Sr::CmmdtDisplayName(const ISuperObject& pRow, bool zIsSpec) {
  std::string name = TJons::S(pRow, col::c_Name);
  if (!TJons::S(pRow, col::c_PID).empty())
    name += "「" + TJons::S(pRow, col::c_PrValue) + "」";
  else if (!TJons::S(pRow, col::c_PrName).empty())
    name += "『混搭』";
  std::string spec = TJons::S(pRow, col::c_Spec);
  if (zIsSpec && !spec.empty()) name += "-" + spec;
  return name;
}

ISuperObject TReadDB_Sr::ReadSR(const std::string& zID) {
  std::string f = S::FormatFieldsV(diSR, "SR", true);
  S::F(f, "C.cn_Name");
  S::F(f, "C.cn_CoName");
  S::F(f, "G.cn_Name", col::sr_GuyNM);
  S::F(f, "L.ct_Name", col::sr_LogstNM);
  S::F(f, "P.pr_Name", "sr_ProjectNM");
  S::F(f, "D.dp_Name", col::sr_DepotNM);
  S::F(f, "DT.dp_Name", col::sr_DepotToNM);
  std::string sql = "SELECT " + f + " FROM " + S::T(diSR) + " AS SR" + HeaderNameJoins();
  sql += " WHERE SR.sr_ID = ? LIMIT 1";
  ISuperObject rows = SQLiteDB->Query(sql, {TSqlArg::Id(zID)});
  if (rows.Length() == 0) return ISuperObject::Object();
  ISuperObject row = rows.At(0);
  row.SetS(col::sr_CustNM, CustDisplayName(row));
  return row;
}

ISuperObject TReadDB_Sr::ReadSrE(const std::string& zID) {
  std::string f;
  for (const char* id : {"sre_ID", "sre_SRID", "sre_SREID", "sre_PurEID", "sre_CmID", "sre_DepotID", "sre_DepotToID"})
    S::F(f, S::H(std::string("E.") + id, id));
  S::F(f, "E.sre_TypeID");
  S::F(f, "R.re_Name", "sre_TypeNM");
  for (const char* c : {"sre_Time", "sre_Unit", "sre_Units", "sre_UnitList", "sre_PriceDN", "sre_Num", "sre_ExpMoney",
                        "sre_Amount", "sre_ShelDays", "sre_ShelSDate", "sre_ShelEDate", "sre_IMEI", "sre_IsIMEI",
                        "sre_BNum", "sre_BAmount", "sre_CostNum", "sre_CostAmount", "sre_Tax", "sre_Node",
                        "sre_IsAccnt", "sre_Logst", "sre_LogstCode", "sre_AudDate", "sre_Auditing", "sre_IsEnd",
                        "State"})
    S::F(f, std::string("E.") + c);
  S::F(f, "C.c_Name");
  S::F(f, "C.c_Spec", col::sre_Spec);
  S::F(f, "C.c_Spec");
  S::F(f, "C.c_PrName");
  S::F(f, "C.c_IsMain");
  S::F(f, "C.c_PrValue");
  S::F(f, S::H("C.c_PID", col::c_PID));
  // the code and bar code the line was saved with; the commodity's own for a
  // line saved without them
  S::F(f, "COALESCE(NULLIF(E.sre_CmCode, ''), C.c_MCode)", col::sre_CmCode);
  S::F(f, "COALESCE(NULLIF(E.sre_CmBarCode, ''), C.c_BarCode)", col::sre_CmBarCode);
  S::F(f, "C.c_UnitBase", col::sre_BUnit);
  S::F(f, "D.dp_Name", col::sre_Depot);
  S::F(f, "DT.dp_Name", col::sre_DepotTo);
  S::F(f, "IFNULL(I.i_Num, 0)", col::i_Num);
  S::F(f, "I.i_DepotPost", col::sre_InvPos);
  std::string sql = "SELECT " + f + " FROM " + S::T(diSRE) + " AS E";
  sql += S::IJ(diRecordno, "R", "E.sre_TypeID", "R.re_ID");
  sql += S::IJ(diCmmdt, "C", "E.sre_CmID", "C.c_ID");
  sql += S::IJ(diDepot, "D", "E.sre_DepotID", "D.dp_ID");
  sql += S::LJ(diDepot, "DT", "E.sre_DepotToID", "DT.dp_ID");
  sql += " LEFT JOIN " + S::T(diInv) + " AS I ON I.i_CmID = E.sre_CmID AND I.i_DepotID = E.sre_DepotID AND I.State = 1";
  // the lines that share the document's State: a closed order and a voided
  // document show theirs; deleted lines (0) never show
  sql += " WHERE E.sre_SRID = ? AND E.State > 0 AND E.State = IFNULL((SELECT H.State FROM " +
         S::T(diSR) + " AS H WHERE H.sr_ID = E.sre_SRID), 1) AND E.sre_TypeID NOT IN (" +
         rectype::TransferInList() + ")";
  sql += " ORDER BY E.rowid";
  ISuperObject rows = RowsOrEmpty(SQLiteDB->Query(sql, {TSqlArg::Id(zID)}));
  // Each line carries the stock rows of its commodity ("InvData"), as a line
  // the editor fills from the commodity picker does: the stock column is
  // worked out from them, now and whenever the page sets the depot again.
  std::vector<std::string> cms;
  for (const ISuperObject& r : rows) cms.push_back(TJons::S(r, col::sre_CmID));
  const ISuperObject inv = CmmdtInvRows(cms);
  for (const ISuperObject& r : rows) {
    r.SetS(col::sre_CmNM, CmmdtDisplayName(r, true));
    ISuperObject own = ISuperObject::Array();
    for (const ISuperObject& i : inv)
      if (TJons::S(i, col::i_CmID) == TJons::S(r, col::sre_CmID)) own.Add(i);
    r.SetO("InvData", own);
    r.SetS(col::sre_Inventory, GetInvNum(own, TJons::S(r, col::sre_DepotID)) + TJons::S(r, col::sre_BUnit));
    r.Delete(col::c_PrValue);
    r.Delete(col::c_PID);
  }
  return rows;
}

ISuperObject TReadDB_Sr::ReadNowInvList(int64_t zTypeID) {
  std::string sql = "SELECT " + S::H("SR.sr_ID", "ID") + ", SR.sr_Code AS Code, SR.UpdateDate, U.cn_Name AS Guy," +
                    " C.cn_Name, C.cn_CoName FROM " + S::T(diSR) + " AS SR";
  sql += S::IJ(diGuy, "U", "SR.UserID", "U.cn_ID");
  sql += S::LJ(diCust, "C", "SR.sr_CustID", "C.cn_ID");
  S::WhereUSB(sql, "SR", true);
  sql += " AND SR.sr_TypeID = " + S::IV(zTypeID) + " AND SR.sr_Date = " + S::Y(TodayText());
  AddDataScope(sql, "SR");
  S::Order(sql, "SR.UpdateDate", false);
  ISuperObject rows = SQLiteDB->ExecQry(sql);
  for (const ISuperObject& r : rows) {
    r.SetS("Cust", CustDisplayName(r));
    r.SetS("Date", TFun::TimeValueD(TJons::S(r, "UpdateDate"), false));
  }
  return RowsOrEmpty(rows);
}

std::string TReadDB_Sr::GetWhere(const ISuperObject& pQry) {
  std::string w;
  std::vector<int64_t> types;
  for (const std::string& t : TFun::StrToList(TJons::S(pQry, "ReList"))) {
    int64_t n = 0;
    if (TryStrToInt64(t, n)) types.push_back(n);
  }
  if (!types.empty()) w += S::InList("SR.sr_TypeID", types, true, "AND");
  AddDataScope(w, "SR");
  auto idCond = [&](const std::string& zCol, const std::string& zKey) {
    std::string id = TJons::S(pQry, zKey);
    if (!id.empty()) w += " AND SR." + zCol + " = " + S::X(id);
  };
  idCond(col::sr_CustID, "CustID");
  idCond(col::sr_GuyID, "GuyID");
  // the page names the header's depot or date column; only a plain column name
  // of the header is taken
  std::string depotF = TJons::S(pQry, "DepotF");
  if (IsColumnName(depotF)) idCond(depotF, "DepotID");
  if (TJons::BV(pQry, "Valid")) w += " AND SR.State = 1";
  std::string dateF = TJons::S(pQry, "DateF");
  if (IsColumnName(dateF)) S::Between(w, "SR." + dateF, TJons::S(pQry, "SDate"), TJons::S(pQry, "EDate"), "AND");
  switch (TJons::IV(pQry, "IsEnd")) {
    case 1: w += " AND SR.sr_IsEnd IN (0, 1)"; break;
    case 2: w += " AND SR.sr_IsEnd = 1"; break;
    case 3: w += " AND SR.sr_IsEnd = 2"; break;
    default: break;
  }
  return w;
}

ISuperObject TReadDB_Sr::ReadListData(const std::string& zWhere) {
  std::string f;
  for (const char* id : {"sr_ID", "sr_PurID", "sr_CustID", "sr_GuyID", "sr_DepotID", "sr_DepotToID", "sr_LogstID",
                         "sr_ProjectID", "sr_ContraID", "sr_PlanID"})
    S::F(f, S::H(std::string("SR.") + id, id));
  for (const char* c : {"sr_TypeID", "sr_Sign", "sr_Code", "sr_PurCode", "sr_Date", "sr_ArDate", "sr_SumMoney",
                        "sr_Node", "sr_CmBrief", "sr_AudDate", "sr_Auditing", "sr_IsEnd", "sr_LogCode", "State",
                        "AccPer", "UpdateDate", "AccBookID", "AffltID", "UpdateCt"})
    S::F(f, std::string("SR.") + c);
  S::F(f, S::H("SR.UserID", "UserID"));
  S::F(f, S::H("SR.UserDID", "UserDID"));
  S::F(f, "R.re_Name", col::sr_TypeNM);
  S::F(f, "C.cn_Name", col::sr_CustNM);
  S::F(f, "G.cn_Name", col::sr_GuyNM);
  S::F(f, "D.dp_Name", col::sr_DepotNM);
  S::F(f, "DT.dp_Name", col::sr_DepotToNM);
  S::F(f, "L.ct_Name", col::sr_LogstNM);
  S::F(f, "P.pr_BH", "sr_PrCD");
  S::F(f, "P.pr_Name", "sr_PrNM");
  S::F(f, "PL.pl_BH", "sr_PlCD");
  S::F(f, "PL.pl_Name", "sr_PlNM");
  S::F(f, "CO.cn_Code", "sr_CoCD");
  S::F(f, "CO.cn_Name", "sr_CoNM");
  S::F(f, "U.cn_Name", "UserNM");
  // the list texts of the documents the list returns, each read by its key
  // (a join would make the database work them out for every document first)
  auto listText = [](TDcItem zView, const char* zKey) {
    return "(SELECT V.List FROM " + S::T(zView) + " AS V WHERE V." + zKey + " = SR.sr_ID)";
  };
  S::F(f, listText(diSFR_V, col::fne_SRID), "SRFList");
  S::F(f, listText(diSER_V, col::sre_SRID), "SREList");
  S::F(f, listText(diUserLog_V, "ul_SourceID"), "SRLList");
  std::string sql = "SELECT " + f + " FROM " + S::T(diSR) + " AS SR";
  sql += S::IJ(diRecordno, "R", "SR.sr_TypeID", "R.re_ID");
  sql += HeaderNameJoins();
  sql += S::LJ(diPlan, "PL", "SR.sr_PlanID", "PL.pl_ID");
  sql += S::LJ(diCust, "CO", "SR.sr_ContraID", "CO.cn_ID");
  sql += S::LJ(diGuy, "U", "SR.UserID", "U.cn_ID");
  S::WhereUSB(sql, "SR", true);
  sql += " " + zWhere;
  sql += " ORDER BY SR.sr_Date DESC, SR.sr_Code DESC";
  return RowsOrEmpty(SQLiteDB->ExecQry(sql));
}

void TReadDB_Sr::DataSorting(ISuperObject& pRows, int64_t zSbjJS) {
  const bool isPro = UserMainDB && UserMainDB->B_IsPro();
  const bool isAdu = UserMainDB && UserMainDB->B_IsAdu();
  for (const ISuperObject& r : pRows) {
    if (isPro) {
      std::string ppc;
      for (auto [cd, nm] : {std::pair{"sr_PrCD", "sr_PrNM"}, std::pair{"sr_PlCD", "sr_PlNM"},
                            std::pair{"sr_CoCD", "sr_CoNM"}}) {
        std::string name = TJons::S(r, nm);
        if (!name.empty()) ppc += "[" + TJons::S(r, cd) + "]" + name + ";";
      }
      r.SetS("sr_PPC", ppc);
    }
    if (isAdu) r.SetS("sr_AuditingNM", AuditNames[TJons::IV(r, col::sr_Auditing) == 1 ? 1 : 0]);
    std::string per = TJons::S(r, "AccPer");
    if (per.size() >= 6) r.SetS("AccPerNM", per.substr(0, 4) + "年" + per.substr(per.size() - 2) + "月");
    r.SetS("sr_IsEndNode", GetEndStateFmt(static_cast<int>(TJons::IV(r, col::sr_IsEnd))));

    ISuperObject pays;
    std::string list = TJons::S(r, "SRFList");
    if (list.empty() || !TJons::StrToJsonA("[" + list + "]", pays)) pays = ISuperObject::Array();
    auto sbj = [](const ISuperObject& p) { return TJons::IV(p, "srf_SbjCode"); };
    auto group = [](const ISuperObject& p) { return TJons::S(p, "sc_Group"); };
    r.SetS("sr_ExpList", MoneyList(pays, [&](const ISuperObject& p) { return sbj(p) == zSbjJS + 201; },
                                   [](const ISuperObject& p) { return TJons::S(p, "srf_Somm"); }));
    double paySum = 0;
    for (const ISuperObject& p : pays)
      if (group(p) == "1" || group(p) == "2") paySum += TJons::DV(p, "srf_Money");
    r.SetD("sr_PaySum", paySum);
    r.SetS("sr_SbjList", MoneyList(pays, [&](const ISuperObject& p) { return group(p) == "2"; },
                                   [](const ISuperObject& p) { return TJons::S(p, "sc_Name"); }));
    r.SetS("sr_PayList", MoneyList(pays, [&](const ISuperObject& p) { return sbj(p) == zSbjJS + 301; },
                                   [](const ISuperObject& p) { return TJons::S(p, col::fa_Name); }));

    int64_t st = TJons::IV(r, "State", -1);
    r.SetS("StateNM", st >= 0 && st < TInvStateCount ? InvStateNames[st] : "");
    r.SetS(col::sr_Date, TFun::DateValueD(TJons::S(r, col::sr_Date)));
    r.SetS(col::sr_ArDate, TFun::DateValueD(TJons::S(r, col::sr_ArDate)));
  }
}

ISuperObject TReadDB_Sr::ReadPrice(const std::string& zCmID, const std::string& zCustID, bool zIsCost) {
  const std::string price = zIsCost ? "pc_Cost" : "pc_Sell";
  const std::string date = zIsCost ? "pc_CostDate" : "pc_SellDate";
  std::string w = "1 = 1";
  if (!zCmID.empty()) w += " AND pc_CmID = " + S::X(zCmID);
  if (!zCustID.empty()) w += " AND pc_CustID = " + S::X(zCustID);
  // only rows that carry a price of that side
  w += " AND " + date + " IS NOT NULL AND " + date + " <> ''";
  return SQLiteDB->GetRow(diPrice, w, price + " AS Price", " ORDER BY " + date + " DESC, UpdateDate DESC", true);
}

ISuperObject TReadDB_Sr::ReadPurAllE(const std::string& zID) {
  std::string sql = "SELECT " + S::FormatFieldsV(diSRE, "E", true) + " FROM " + S::T(diSRE) + " AS E";
  sql += S::IJ(diSR, "SR", "E.sre_SRID", "SR.sr_ID");
  S::WhereUSB(sql, "SR", true);
  sql += " AND SR.sr_PurID = " + S::X(zID);
  return RowsOrEmpty(SQLiteDB->ExecQry(sql));
}

ISuperObject TReadDB_Sr::ReadPurAllFn(const std::string& zID) {
  std::string sql = "SELECT " + S::FormatFieldsV(diFnE, "FE", true) + " FROM " + S::T(diFnE) + " AS FE";
  sql += S::IJ(diSR, "SR", "FE.fne_SRID", "SR.sr_ID");
  S::WhereUSB(sql, "SR", true);
  sql += " AND SR.sr_PurID = " + S::X(zID);
  return RowsOrEmpty(SQLiteDB->ExecQry(sql));
}

ISuperObject TReadDB_Sr::ReadSR_J(const std::string& zID) {
  return SQLiteDB->GetRowBy(diSR, "sr_ID = ?", {TSqlArg::Id(zID)}, "*", false);
}

std::string TReadDB_Sr::SrToFnID(const std::string& zID) {
  return TJons::S(SQLiteDB->GetRowBy(diFn, "fn_SRID = ? AND fn_IsSR = 2", {TSqlArg::Id(zID)}, col::fn_ID, false),
                  col::fn_ID);
}

ISuperObject TReadDB_Sr::ReadSreRow_J(const std::string& zSreID) {
  return SQLiteDB->GetRow(diSRE, "sre_ID = " + S::X(zSreID), "*", "", false);
}

ISuperObject TReadDB_Sr::ReadSRE_J(const std::string& zID) {
  return RowsOrEmpty(SQLiteDB->GetRows(diSRE, "sre_SRID = " + S::X(zID), "*", "ORDER BY rowid"));
}

std::string TReadDB_Sr::FnToFnEID(const std::string& zFnID, int64_t zSbjCode) {
  return TJons::S(SQLiteDB->GetRow(diFnE, "fne_FNID = " + S::X(zFnID) + " AND fne_SbjCode = " + S::IV(zSbjCode),
                                   col::fne_ID, "", false),
                  col::fne_ID);
}
