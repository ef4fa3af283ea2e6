/*
 * Answers commodity lookups by assembling SQL text with TSqlMerge, running it on the shared
 * SQLiteDB and returning the rows as ISuperObject values. The route methods take their parameters
 * from pData: ids must pass IsRowID before they enter a condition, and free text goes through
 * FilteredSqlStr before it is quoted. The tip and scan methods share the row lookup and the base
 * query of the anonymous namespace, and SetCmmdtListCols finishes their lists for display.
 * ExReadRow reuses ExCodeList, so one request can load a commodity together with the book's codes.
 * Nothing is kept between calls.
 */
#include "masterdata/uCmmdtDBRead.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uColsType.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "masterdata/uCustP.h"
#include "masterdata/uMasterRead.h"

namespace {

// The commodity row of an id, whatever its company and state; a null
// reference when there is none (also for a text that is no identifier).
ISuperObject CmmdtRow(const std::string& zCmID) {
  if (!IsRowID(zCmID)) return {};
  return SQLiteDB->GetRow(diCmmdt, "c_ID = " + TSqlMerge::X(zCmID), "*", "", false);
}

// The valid commodities of the company and book, tracked ones only when the
// request allows them ("IsIMEI"); conditions are added with " AND ".
std::string ValidCmmdtSql(const ISuperObject& pData) {
  std::string sql = TSqlMerge::Select(diCmmdt, "*") + " WHERE " + TSqlMerge::FixWhereUSB("", false);
  // Without IsIMEI both kinds of tracking, c_FineID 1 and 2, drop out; a NULL c_FineID fails the
  // comparison as well.
  if (!TJons::BV(pData, "IsIMEI")) sql += " AND c_FineID = 0";
  return sql;
}

}  // namespace

ISuperObject CmmdtInvRows(const std::vector<std::string>& zCmIDs) {
  // each commodity once, its id bound, 256 to a statement
  std::vector<std::string> ids;
  std::unordered_set<std::string> seen;
  for (const std::string& id : zCmIDs)
    if (IsRowID(id) && seen.insert(id).second) ids.push_back(id);
  ISuperObject rows = ISuperObject::Array();
  // The statement is rebuilt for each lot because the number of marks varies: 600 distinct ids run
  // as lots of 256, 256 and 88, all collected in the same array.
  ForIdLots(ids, 256, [&](const std::string& marks, TSqlArgs& args) {
    std::string inv = TSqlMerge::Select(diInv, "I.*", "I");
    TSqlMerge::IJ(inv, diDepot, "D", "I.i_DepotID", "D.dp_ID");
    // a balance cleared away (State 0) is no stock, whatever figures it kept
    inv += " WHERE I.i_CmID IN (" + marks + ") AND I.State = 1 AND " + TSqlMerge::FixWhereUSB("D", false);
    for (const ISuperObject& r : SQLiteDB->Query(inv, args)) rows.Add(r);
  });
  return rows;
}

ISuperObject TCmmdtDBRead::ExReadTipRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  ISuperObject row = CmmdtRow(id);
  // Leaving here also guards the price query below, which writes the id into its text without
  // another IsRowID test.
  if (!row) return {};
  row.SetO("Inv", CmmdtInvRows({id}));

  std::string price = TSqlMerge::Select(diPrice, "*") + " WHERE " + TSqlMerge::FixWhereUS("", false) +
                      " AND pc_CmID = " + TSqlMerge::X(id);
  const std::string custID = TJons::S(pData, "CustID");
  // A CustID that is no row id adds no condition, so the prices of all customers are answered.
  if (IsRowID(custID)) price += " AND pc_CustID = " + TSqlMerge::X(custID);
  TSqlMerge::Order(price, "UpdateDate", false);
  row.SetO("Price", SQLiteDB->ExecQry(price));
  return row;
}

ISuperObject TCmmdtDBRead::ExTipData(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  // A non-empty ID decides the mode: if it is unknown or malformed the answer is null, and the
  // list search below is not tried.
  if (!id.empty()) {
    ISuperObject row = CmmdtRow(id);
    if (!row) return {};
    // The single row gets its display texts under extra keys, so c_Units and c_Name keep their
    // stored values; in the list answer those two columns are replaced.
    row.SetS("Value", GetUnitRCpt(TJons::S(row, col::c_Units)));
    row.SetS("OName", TJons::S(row, col::c_Name));
    row.SetS("ID", TJons::S(row, col::c_ID));
    row.SetS("Name", GetCmmdtNM(row, true));
    return row;
  }

  std::string sql = ValidCmmdtSql(pData);
  const std::string text = TJons::S(pData, "Text");
  if (!text.empty())
    sql += " AND " + TSqlMerge::Like({col::c_Code, col::c_Name, col::c_Spec, col::c_Abbr}, FilteredSqlStr(text));
  const std::string type = TJons::S(pData, "Type");
  if (IsRowID(type)) sql += " AND c_TypeID = " + TSqlMerge::X(type);
  ISuperObject rows = SQLiteDB->ExecQry(sql);

  SetCmmdtListCols(rows, ReadTypeRows(diCmType));
  return rows;
}

ISuperObject TCmmdtDBRead::ExScanCode(const ISuperObject& pData, const ISuperObject&) {
  const std::string text = FilteredSqlStr(Trim(TJons::S(pData, "Text")));
  // An empty text would otherwise equal every blank bar code in the first query.
  if (text.empty()) return ISuperObject::Array();
  const std::string value = "UPPER(" + TSqlMerge::Y(text) + ")";
  // a bar code names a commodity or one of its variants; the code and the
  // mnemonic, which variants share with their commodity, the commodity
  for (const char* cond : {"UPPER(c_BarCode) = ", "c_IsMain = 1 AND UPPER(c_Code) = ",
                           "c_IsMain = 1 AND UPPER(c_Abbr) = "}) {
    ISuperObject rows = SQLiteDB->ExecQry(ValidCmmdtSql(pData) + " AND " + cond + value);
    // The first condition with a hit ends the search. If A00058 is the bar code of one commodity
    // and the code of another, only the bar code's owner is answered.
    if (rows.Length() == 0) continue;
    SetCmmdtListCols(rows, ReadTypeRows(diCmType));
    return rows;
  }
  return ISuperObject::Array();
}

bool TCmmdtDBRead::IsServerCm(const std::string& zCmID) {
  ISuperObject row;
  if (IsRowID(zCmID))
    row = SQLiteDB->GetRowBy(diCmmdt, "c_ID = ?", {TSqlArg::Id(zCmID)}, col::c_Nature, false);
  return TJons::S(row, col::c_Nature) == "服务";
}

ISuperObject TCmmdtDBRead::ExCodeList(const ISuperObject&, const ISuperObject&) {
  std::string sql = TSqlMerge::Select(diCmmdt, "c_ID,c_PID,c_MCode,c_Name,c_BarCode") + " WHERE " +
                    TSqlMerge::FixWhere("", true);
  // Rows sharing a c_MCode collapse into one. SQLite takes the ungrouped columns from an arbitrary
  // row of the group, so c_ID and c_Name may come from the main row or from a variant.
  TSqlMerge::Group(sql, col::c_MCode);
  TSqlMerge::Order(sql, col::c_MCode, true);
  ISuperObject rows = SQLiteDB->ExecQry(sql);
  return rows.Length() > 0 ? rows : ISuperObject();
}

ISuperObject TCmmdtDBRead::ExBarCodeList(const ISuperObject& pData, const ISuperObject&) {
  std::vector<std::string> codes;
  const ISuperObject given = pData.A("BarCodes");
  if (given)
    for (const ISuperObject& code : given) {
      const std::string text = FilteredSqlStr(code.AsString());
      // Blank codes are dropped, so commodities without a bar code do not conflict with each
      // other.
      if (!text.empty()) codes.push_back(TSqlMerge::Y(text));
    }
  if (codes.empty()) return ISuperObject::Array();
  std::string sql = TSqlMerge::Select(diCmmdt, "c_ID,c_PID,c_MCode,c_Name,c_BarCode") + " WHERE " +
                    TSqlMerge::FixWhereUSB("", false) + " AND c_BarCode IN (" + TFun::ListToStr(codes, ",") + ")";
  // the commodity's own rows (main and variants) are no conflict
  const std::string id = TJons::S(pData, "ID");
  // The NULL test is needed because NULL <> id is not true in SQL: without it, rows that have no
  // parent would vanish from the check. A new commodity has no id and excludes nothing.
  if (IsRowID(id))
    sql += " AND c_ID <> " + TSqlMerge::X(id) + " AND (c_PID IS NULL OR c_PID <> " + TSqlMerge::X(id) + ")";
  return SQLiteDB->ExecQry(sql);
}

ISuperObject TCmmdtDBRead::ExProItem(const ISuperObject& pData, const ISuperObject&) {
  // every name its own escaped literal: a quote in a name cannot end the list
  std::vector<std::string> names;
  for (const std::string& name : TFun::StrToList(TJons::S(pData, "ProNames"), ','))
    names.push_back(TSqlMerge::Y(FilteredSqlStr(name)));
  if (names.empty()) return ISuperObject::Array();
  // M is the property row and P its value rows, joined through ct_PID. 颜色 with the values 红 and 蓝
  // gives one row whose List holds both, comma separated; the query fixes no order among them. A
  // property without values yields no row.
  std::string sql = "SELECT group_concat(P.ct_Name) AS List, M.ct_Name AS ct_Name FROM " + TSqlMerge::T(diPro) +
                    " AS P";
  TSqlMerge::IJ(sql, diPro, "M", "P.ct_PID", "M.ct_ID");
  // the properties of this company only, without deleted values
  sql += " WHERE M.ct_Name IN (" + TFun::ListToStr(names, ",") + ") AND " + TSqlMerge::FixWhere("M", true) + " AND " +
         TSqlMerge::FixWhere("P", true);
  TSqlMerge::Group(sql, "M.ct_Name");
  return SQLiteDB->ExecQry(sql);
}

ISuperObject TCmmdtDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  std::string fields = TSqlMerge::FA(diCmmdt, "CM");
  TSqlMerge::F(fields, "DM.ct_Name", "DIM");
  TSqlMerge::F(fields, "BR.ct_Name", "Brand");
  std::string sql = TSqlMerge::SelectC(diCmmdt, fields, "CM");
  // Left joins keep commodities that have no DIM or brand.
  TSqlMerge::LJ(sql, diCmDIM, "DM", "CM.c_DIMID", "DM.ct_ID");
  TSqlMerge::LJ(sql, diCmmBrand, "BR", "CM.c_BrandID", "BR.ct_ID");
  sql += " WHERE " + TSqlMerge::FixWhere("CM", true);
  const std::string name = TJons::S(pData, col::c_Name);
  if (!name.empty())
    sql += " AND " + TSqlMerge::Like({"CM.c_Code", "CM.c_Name", "CM.c_Abbr"}, FilteredSqlStr(name));
  // The request's c_Brand and c_DIM carry ids, so they are compared with the id columns; a value
  // that is no row id sets no filter.
  for (const auto& [column, key] :
       {std::pair{"CM.c_BrandID", col::c_Brand}, {"CM.c_DIMID", col::c_DIM}, {"CM.c_TypeID", "CmTypeID"}}) {
    const std::string id = TJons::S(pData, key);
    if (IsRowID(id)) sql += std::string(" AND ") + column + " = " + TSqlMerge::X(id);
  }
  const std::string tag = TJons::S(pData, col::c_Tag);
  // The tag arrives as an id while c_Tag is searched by tag name, so the name is looked up first.
  if (IsRowID(tag)) {
    const std::string tagName =
        TJons::S(SQLiteDB->GetRow(diCmmTag, "ct_ID = " + TSqlMerge::X(tag), col::ct_Name, "", false), col::ct_Name);
    sql += " AND " + TSqlMerge::Like("CM.c_Tag", FilteredSqlStr(tagName));
  }
  if (TJons::IV(pData, "SelID") < 2) sql += " AND CM.c_IsMain = 1";
  // Variants share their commodity's code, so this order keeps them beside it when SelID lets them
  // in.
  TSqlMerge::Order(sql, "CM.c_Code, CM.c_Name", true);

  ISuperObject answer = ISuperObject::Object();
  answer.SetO("CData", SQLiteDB->ExecQry(sql));
  answer.SetO("TData", ReadTypeRows(diCmType));
  return answer;
}

ISuperObject TCmmdtDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS) {
  const std::string id = TJons::S(pData, "ID");
  ISuperObject answer = ISuperObject::Object();
  ISuperObject row;
  if (IsRowID(id)) {
    std::string fields = TSqlMerge::FA(diCmmdt, "CM");
    TSqlMerge::F(fields, "BR.ct_Name", col::c_BrandNM);
    TSqlMerge::F(fields, "DM.ct_Name", col::c_DIMNM);
    std::string sql = TSqlMerge::SelectC(diCmmdt, fields, "CM");
    TSqlMerge::LJ(sql, diCmDIM, "DM", "CM.c_DIMID", "DM.ct_ID");
    TSqlMerge::LJ(sql, diCmmBrand, "BR", "CM.c_BrandID", "BR.ct_ID");
    // The id of a variant finds nothing here, and Data is then Null.
    sql += " WHERE CM.c_ID = " + TSqlMerge::X(id) + " AND CM.c_IsMain = 1";
    row = SQLiteDB->GetRow(sql);
    // Brand and DIM names come from the joins, but the category text is a path, which GetTypePath
    // works out from the category rows.
    if (row) row.SetS(col::c_TypeNM, GetTypePath(TJons::S(row, col::c_TypeID), ReadTypeRows(diCmType)));
  }
  answer.SetO("Data", row ? row : ISuperObject::Null());
  ISuperObject pro = ISuperObject::Array();
  // There is no State condition, so variants saved with State 0 are returned too; the State column
  // lets the reader tell them apart.
  if (IsRowID(id))
    pro = SQLiteDB->ExecQry(TSqlMerge::Select(diCmmdt,
                                              "c_ID,c_PrValue,c_BarCode,c_Price,c_PrcLOW,c_PrcWTO,c_PrcVIP,c_PrcNET,"
                                              "c_PrcCHAN,State") +
                            " WHERE c_PID = " + TSqlMerge::X(id) + " AND c_IsMain = 0");
  answer.SetO("Pro", pro);
  // The list covers the whole book, so a caller that needs just the commodity can skip that query.
  if (!TJons::BV(pData, "NoCodeList")) answer.SetO("CodeList", ExCodeList(pData, pDataS));
  return answer;
}
