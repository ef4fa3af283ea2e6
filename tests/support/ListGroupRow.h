#pragma once
// A record group written into the test's database copy, with the columns
// that configure its list page (header only). The program's catalogue
// (RecCatalog) is read again afterwards when one is installed.

#include <string>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "shell/uRecordNo.h"

struct TListGroupRow {
  std::string Name = "测试列表";
  std::string ColHead = "{}";
  std::string MiBtn = "[]";
  std::string QryCon = "{}";
  std::string TlBtn = "[]";
  std::string ExcReID = "101,121";
  std::string ReList = "101,102";
  std::string QryClass = "";
  std::string QryFun = "";
};

// A column head of a sales document list in two header rows: "单据" over
// the code, date and type; the other captions span both rows; the row-menu
// button column last.
inline constexpr const char* kSalesListColHead =
    R"({"Count":2,"Col":[{"fld":"","cpt":"序","w":35},
    {"fld":"sr_Code","cpt":"单号","ColH":"单据","w":120},{"fld":"sr_Date","cpt":"日期","ColH":"单据","w":90},
    {"fld":"sr_TypeNM","cpt":"类型","ColH":"单据","w":80},{"fld":"sr_CustNM","cpt":"往来单位","w":140},
    {"fld":"sr_DepotNM","cpt":"仓库","w":80},{"fld":"sr_SumMoney","cpt":"金额","alg":"右对齐","w":90},
    {"fld":"sr_Node","cpt":"备注","auto":true,"w":120},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]})";

inline std::string SqlText(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// Adds or replaces the group row.
inline void PutListGroup(int zID, const TListGroupRow& g) {
  SQLiteDB->ExecSql("INSERT OR REPLACE INTO " + TSqlMerge::T(diReG) +
                    " (reg_ID, reg_Name, reg_ExcReID, reg_MenuID, reg_Idx, State, reg_ReList, reg_ColHead,"
                    " reg_MiBtn, reg_QryCon, reg_TlBtn, reg_QryClass, reg_QryFun) VALUES (" +
                    std::to_string(zID) + ", " + SqlText(g.Name) + ", " + SqlText(g.ExcReID) + ", 2, 999, 1, " +
                    SqlText(g.ReList) + ", " + SqlText(g.ColHead) + ", " + SqlText(g.MiBtn) + ", " +
                    SqlText(g.QryCon) + ", " + SqlText(g.TlBtn) + ", " + SqlText(g.QryClass) + ", " +
                    SqlText(g.QryFun) + ")");
  if (RecCatalog) RecCatalog->ReadDB();
}
