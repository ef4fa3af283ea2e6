#include "stock/uReadDB_Sr.h"

#include <array>
#include <charconv>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>

#include "core/uColsCmmdt.h"
#include "core/uColsContact.h"
#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uColsStock.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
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

// ---- the list texts of the document list
//
// Each row of the list carries its document's lines (SREList), valid fund
// entries (SRFList) and log rows (SRLList), each a text of JSON objects
// separated by commas, which the quick view and the settlement columns parse.
// The texts are those the list views of db/views (m_ser_v, m_sfr_v,
// s_userlog_v) give, read as the row reader reads a text: built here from one
// plain read of each kind of row of the listed documents, so that the engine
// neither escapes every text by a chain of REPLACE nor builds the texts.

// A stored text inside a JSON string, escaped as the list views escape it:
// backslash and quote; their full-width forms written by the storage escape,
// "``" and "~~", as the escaped backslash, quote, carriage return and line
// feed they read back as; the control characters 1-31 (8-10, 12 and 13 by
// their short escapes, the others as \u00xx).
void AppendListEscaped(std::string& out, std::string_view t) {
  static const char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    const bool pair = i + 1 < t.size() && t[i + 1] == t[i];
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '`' && pair) {
      out += "\\r";
      ++i;
    } else if (c == '~' && pair) {
      out += "\\n";
      ++i;
    } else if (c == 0xEF && t.substr(i, 3) == "\xEF\xBC\xBC") {  // ＼
      out += "\\\\";
      i += 2;
    } else if (c == 0xEF && t.substr(i, 3) == "\xEF\xBC\x82") {  // ＂
      out += "\\\"";
      i += 2;
    } else if (c >= 1 && c < 0x20) {
      switch (c) {
        case 8: out += "\\b"; break;
        case 9: out += "\\t"; break;
        case 10: out += "\\n"; break;
        case 12: out += "\\f"; break;
        case 13: out += "\\r"; break;
        default:
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
      }
    } else {
      out += static_cast<char>(c);
    }
  }
}

// The column as the text the engine makes of it (a number in the engine's
// own writing), or nothing for NULL.
std::string_view ColumnText(sqlite3_stmt* st, int col) {
  const unsigned char* t = sqlite3_column_text(st, col);
  return t ? std::string_view(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, col)))
           : std::string_view();
}

// A number column as the engine writes it as a text: an integer in decimal;
// a real of a whole value below 10^15 as its digits and ".0", as the
// engine's "%!.15g" writes it, without running the engine's formatter; any
// other real as the engine writes it.
void AppendNumberText(std::string& out, sqlite3_stmt* st, int col) {
  char buf[24];
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: {
      const auto r = std::to_chars(buf, buf + sizeof buf, sqlite3_column_int64(st, col));
      out.append(buf, r.ptr);
      return;
    }
    case SQLITE_FLOAT: {
      const double d = sqlite3_column_double(st, col);
      if (std::fabs(d) < 1e15 && d == std::trunc(d)) {
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(d));
        out.append(buf, r.ptr);
        out += ".0";
        return;
      }
      break;
    }
    default: break;
  }
  out += ColumnText(st, col);
}

// One member of a list object: "name": and the column as a number (NULL as
// 0, as the views write IFNULL(x, 0)) or as a text (NULL as "").
struct TListMember {
  const char* Name;
  int Col;
  bool Text;
};

// The list texts of the listed documents, by the hexadecimal id of each.
class TListTexts {
public:
  static constexpr int kKinds = 3;  // SRFList, SREList, SRLList

  explicit TListTexts(const ISuperObject& rows) {
    FTexts.resize(rows.Length());
    FIndex.reserve(rows.Length() * 2);
    size_t i = 0;
    for (const ISuperObject& r : rows) FIndex.emplace(r.S(col::sr_ID), i++);
  }

  // Reads the rows of one kind: the statement gives the document's id
  // (hexadecimal) and the row's rowid first, then the members' columns.
  // Rows are kept in the order of their rowid within each document, as the
  // views read them through the index of their document id.
  void Read(int zKind, const std::string& zSql, const std::vector<TListMember>& zMembers) {
    std::vector<int64_t> last(FTexts.size(), INT64_MIN);
    bool ordered = true;
    auto each = [&](sqlite3_stmt* st) {
      const auto it = FIndex.find(std::string(ColumnText(st, 0)));
      if (it == FIndex.end()) return;
      const int64_t rowid = sqlite3_column_int64(st, 1);
      if (rowid < last[it->second]) ordered = false;
      last[it->second] = rowid;
      std::string& out = FTexts[it->second][static_cast<size_t>(zKind)];
      if (!out.empty()) out += ',';
      char open = '{';
      for (const TListMember& m : zMembers) {
        out += open;
        open = ',';
        out += '"';
        out += m.Name;
        out += "\":";
        if (m.Text) {
          out += '"';
          AppendListEscaped(out, ColumnText(st, m.Col));
          out += '"';
        } else if (sqlite3_column_type(st, m.Col) == SQLITE_NULL) {
          out += '0';
        } else {
          AppendNumberText(out, st, m.Col);
        }
      }
      out += '}';
    };
    SQLiteDB->ForEachRow(zSql, each);
    if (ordered) return;
    // a plan that met a document's rows out of their order: read them again in order
    for (auto& t : FTexts) t[static_cast<size_t>(zKind)].clear();
    SQLiteDB->ForEachRow(zSql + " ORDER BY 2", each);
  }

  // The texts as members of the rows, as the row reader reads a text.
  void AddTo(const ISuperObject& rows) const {
    static const char* const kNames[kKinds] = {"SRFList", "SREList", "SRLList"};
    size_t i = 0;
    std::string read;
    for (const ISuperObject& r : rows) {
      for (int k = 0; k < kKinds; ++k) {
        StoredTextAsRead(FTexts[i][static_cast<size_t>(k)], read);
        r.AddMember(kNames[k], ISuperObject::String(read));
      }
      ++i;
    }
  }

private:
  std::vector<std::array<std::string, kKinds>> FTexts;
  std::unordered_map<std::string, size_t> FIndex;
};

// The three list texts of the listed rows; zScope is the WHERE clause of
// the list's documents (alias SR).
void AddListTexts(const ISuperObject& rows, const std::string& zScope) {
  if (rows.Length() == 0) return;
  TListTexts texts(rows);
  // the documents first, each one's rows through the index of their document
  // id (CROSS JOIN keeps that order whatever the file's statistics say)
  const std::string docs = " FROM " + S::T(diSR) + " AS SR CROSS JOIN ";
  texts.Read(0,
             "SELECT HEX(FE.fne_SRID), FE.rowid, FE.fne_SbjCode, FE.fne_Money, FE.fne_Somm, SC.sc_Group, SC.sc_Name,"
             " FA.fa_Name" + docs + S::T(diFnE) + " AS FE ON FE.fne_SRID = SR.sr_ID"
             " INNER JOIN " + S::T(diFn) + " AS F ON F.fn_ID = FE.fne_FNID"
             " LEFT JOIN " + S::T(diSbjcode) + " AS SC ON SC.sc_ID = FE.fne_SbjCode"
             " LEFT JOIN " + S::T(diFnAcc) + " AS FA ON FA.fa_ID = FE.fne_FnAccID" + zScope +
             " AND FE.State = 1 AND F.State = 1",
             {{"fne_SbjCode", 2, false}, {"fne_Money", 3, false}, {"srf_SbjCode", 2, false}, {"srf_Somm", 4, true},
              {"srf_Money", 3, false}, {"sc_Group", 5, true}, {"sc_Name", 6, true}, {"fa_Name", 7, true}});
  texts.Read(1,
             "SELECT HEX(E.sre_SRID), E.rowid, E.sre_TypeID, E.sre_CmNM, E.sre_Unit, E.sre_Num, E.sre_Price,"
             " E.sre_Amount, E.sre_IsIMEI, E.sre_IMEI, E.sre_Node" + docs + S::T(diSRE) +
             " AS E ON E.sre_SRID = SR.sr_ID" + zScope + " AND E.State = SR.State AND E.State > 0",
             {{"sre_TypeID", 2, false}, {"sre_CmNM", 3, true}, {"sre_Unit", 4, true}, {"sre_Num", 5, false},
              {"sre_Price", 6, false}, {"sre_Amount", 7, false}, {"sre_IsIMEI", 8, false}, {"sre_IMEI", 9, true},
              {"sre_Node", 10, true}});
  texts.Read(2,
             "SELECT HEX(L.ul_SourceID), L.rowid, L.ul_Date, L.ul_EditType, U.cn_Name" + docs + S::T(diUserLog) + " AS L ON L.ul_SourceID = SR.sr_ID LEFT JOIN " + S::T(diCust) +
             " AS U ON U.cn_ID = L.UserID" + zScope,
             {{"ul_Date", 2, true}, {"ul_EditType", 3, true}, {"cn_Name", 4, true}});
  texts.AddTo(rows);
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
  // the stock rows by commodity, in the order read: each line's own list is
  // found at once instead of going over every row for every line
  std::unordered_map<std::string, std::vector<ISuperObject>> invOf;
  for (const ISuperObject& i : CmmdtInvRows(cms)) invOf[TJons::S(i, col::i_CmID)].push_back(i);
  for (const ISuperObject& r : rows) {
    r.SetS(col::sre_CmNM, CmmdtDisplayName(r, true));
    ISuperObject own = ISuperObject::Array();
    if (const auto it = invOf.find(TJons::S(r, col::sre_CmID)); it != invOf.end())
      for (const ISuperObject& i : it->second) own.Add(i);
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
  // the documents of the list: the header's scope and the page's conditions
  std::string scope;
  S::WhereUSB(scope, "SR", true);
  scope += " " + zWhere;
  std::string sql = "SELECT " + f + " FROM " + S::T(diSR) + " AS SR";
  sql += S::IJ(diRecordno, "R", "SR.sr_TypeID", "R.re_ID");
  sql += HeaderNameJoins();
  sql += S::LJ(diPlan, "PL", "SR.sr_PlanID", "PL.pl_ID");
  sql += S::LJ(diCust, "CO", "SR.sr_ContraID", "CO.cn_ID");
  sql += S::LJ(diGuy, "U", "SR.UserID", "U.cn_ID");
  sql += scope;
  sql += " ORDER BY SR.sr_Date DESC, SR.sr_Code DESC";
  // room for the three list texts and the members DataSorting adds
  ISuperObject rows = RowsOrEmpty(SQLiteDB->Query(sql, {}, 16));
  AddListTexts(rows, scope);
  return rows;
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
