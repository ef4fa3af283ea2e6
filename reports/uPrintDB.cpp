#include "reports/uPrintDB.h"

#include <map>
#include <stdexcept>

#include "core/uFunction.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "masterdata/uMasterRead.h"

namespace {

// The main menus whose record types print.
constexpr const char* kPrintMenus = "2, 3, 5, 6, 7";
// The image of a record type in the page's tree.
constexpr int64_t kRecTypeImg = 24;

int64_t CompanyID() { return UserMainCtx() ? UserMainCtx()->E_ID() : 0; }

std::string Company() { return TSqlMerge::IV(CompanyID()); }

// Template texts by id, exactly as saved, of the templates the condition
// (on the template table, unaliased) selects. The condition holds no text
// from outside: ids go in as checked x'..' literals.
std::map<std::string, std::string> ReadTexts(const std::string& zWhere) {
  std::map<std::string, std::string> texts;
  SQLiteDB->ForEachRow("SELECT HEX(rp_ID), rp_RprFile FROM " + TSqlMerge::T(diRereport) + " WHERE " + zWhere,
                       [&](sqlite3_stmt* st) {
                         const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                         const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                         if (!id) return;
                         texts[id] = text ? SqlUnescape(std::string(text, static_cast<size_t>(
                                                                                 sqlite3_column_bytes(st, 1))),
                                                        TSqlEscTable::sqlFull)
                                          : std::string();
                       });
  return texts;
}

// Stores the text of a template as it is: escaped like every stored text,
// but neither trimmed nor otherwise changed.
void WriteText(const std::string& zID, const std::string& zText) {
  if (zText.find('\0') != std::string::npos)
    throw std::runtime_error("数据中含有空字符，无法保存：" + TSqlMerge::T(diRereport) + ".rp_RprFile");
  SQLiteDB->Query("UPDATE " + TSqlMerge::T(diRereport) + " SET rp_RprFile = ? WHERE rp_ID = ?",
                  {SqlEscape(zText, TSqlEscTable::sqlFull), TSqlArg::Id(zID)});
}

// The shown record types, each with the company's chosen template.
ISuperObject ReadRecTypes() {
  return SQLiteDB->Query("SELECT a.re_ID AS ID, a.re_MenuID, a.re_Name AS Name, HEX(b.ur_ReportID) AS Report FROM " +
                             TSqlMerge::T(diRe) + " a LEFT JOIN " + TSqlMerge::T(diReR) +
                             " b ON b.ur_ID = a.re_ID AND b.UserCode = ? AND b.State = 1"
                             " WHERE a.State = 1 AND a.re_IsShow = 1 ORDER BY a.re_ID",
                         {CompanyID()});
}

// The names of the record types of a comma list of ids, joined with ",";
// ids that are not among the shown record types are left out.
std::string TypeNames(const std::string& zTypeIDs, const ISuperObject& zRecTypes) {
  std::string names;
  for (const std::string& item : TFun::StrToList(zTypeIDs)) {
    const std::string id = Trim(item);
    for (const ISuperObject& re : zRecTypes) {
      if (!id.empty() && TJons::S(re, "ID") == id) {
        names += (names.empty() ? "" : ",") + re.S("Name");
        break;
      }
    }
  }
  return names;
}

// The stored row of a template the company may see (its own or a system
// template); a null reference when there is none.
ISuperObject StoredTemplate(const std::string& zID) {
  return SQLiteDB->QueryRow("SELECT rp_Name, UserCode, State FROM " + TSqlMerge::T(diRereport) +
                                " WHERE rp_ID = ? AND UserCode IN (0, ?)",
                            {TSqlArg::Id(zID), CompanyID()});
}

}  // namespace

std::string ReadTemplateText(const std::string& zID) {
  if (!IsRowID(zID)) return "";
  const auto texts = ReadTexts("rp_ID = " + TSqlMerge::X(zID));
  const auto it = texts.find(UpperCase(zID));
  return it == texts.end() ? std::string() : it->second;
}

// ---------------------------------------------------------------- TPrintDBRead

ISuperObject TPrintDBRead::ExReadRe(const ISuperObject&, const ISuperObject&) { return ReadRecTypes(); }

ISuperObject TPrintDBRead::ExReadRert(const ISuperObject& pData, const ISuperObject&) {
  const int64_t typeID = TJons::IV(pData, "ur_ID");
  if (typeID <= 0) return ISuperObject();
  ISuperObject answer = ISuperObject::Object();
  answer.SetS("rp_RprFile", "");
  answer.SetS("rp_Name", "");
  // a template deleted here or elsewhere (and synchronised in) prints no more
  ISuperObject row = SQLiteDB->QueryRow(
      "SELECT HEX(t.rp_ID) AS rp_ID, t.rp_Name FROM " + TSqlMerge::T(diReR) + " r JOIN " +
          TSqlMerge::T(diRereport) +
          " t ON t.rp_ID = r.ur_ReportID AND t.State = 1 AND t.UserCode IN (0, r.UserCode)"
          " WHERE r.ur_ID = ? AND r.UserCode = ? AND r.State = 1",
      {typeID, CompanyID()});
  if (!row) return answer;
  answer.SetS("rp_RprFile", ReadTemplateText(row.S("rp_ID")));
  answer.SetS("rp_Name", row.S("rp_Name"));
  return answer;
}

ISuperObject TPrintDBRead::ExReadList(const ISuperObject&, const ISuperObject&) {
  const ISuperObject recTypes = ReadRecTypes();
  ISuperObject menus = SQLiteDB->ExecQry("SELECT mn_ID AS ID, mn_Name AS Name, mn_ImgIdx + 1 AS ImgIdx FROM " +
                                         TSqlMerge::T(diMainMenu) + " WHERE mn_ID IN (" + kPrintMenus +
                                         ") ORDER BY mn_ID");
  for (const ISuperObject& menu : menus) {
    ISuperObject data = ISuperObject::Array();
    for (const ISuperObject& re : recTypes) {
      if (re.I("re_MenuID") != menu.I("ID")) continue;
      ISuperObject item = re.Clone();
      item.SetI("ImgIdx", kRecTypeImg);
      data.Add(item);
    }
    menu.SetO("Data", data);
  }

  const std::string scope = "State = 1 AND UserCode IN (0, " + Company() + ")";
  ISuperObject temps = SQLiteDB->ExecQry(
      "SELECT HEX(rp_ID) AS rp_ID, rp_Name AS Name, rp_TypeIDs, rp_IsG, rp_Date, rp_Node, UserCode FROM " +
      TSqlMerge::T(diRereport) + " WHERE " + scope + " ORDER BY UserCode, rp_Name");
  const auto texts = ReadTexts(scope);
  for (const ISuperObject& t : temps) {
    const auto it = texts.find(t.S("rp_ID"));
    t.SetS("rp_RprFile", it == texts.end() ? std::string() : it->second);
    t.SetS("List", TypeNames(t.S("rp_TypeIDs"), recTypes));
    t.SetS("rp_Type", t.I("UserCode") == 0 ? "系统" : "自定义");
  }

  ISuperObject answer = ISuperObject::Object();
  answer.SetO("M", menus);
  answer.SetO("P", temps);
  return answer;
}

// ---------------------------------------------------------------- TPrintDBSave

ISuperObject TPrintDBSave::ExSaveTemp(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "rp_ID");
  if (!pData.IsObject() || !IsRowID(id)) return ResultFalse(cMsgNoTemp);
  // the stored owner decides, whatever the request says
  ISuperObject stored = SQLiteDB->QueryRow("SELECT UserCode FROM " + TSqlMerge::T(diRereport) + " WHERE rp_ID = ?",
                                           {TSqlArg::Id(id)});
  if (stored && stored.I("UserCode") == 0) return ResultFalse(cMsgSysTempSave);
  if (stored && stored.I("UserCode") != CompanyID()) return ResultFalse(cMsgNoTemp);  // another company's

  ISuperObject row = pData.Clone();
  const bool hasText = row.Has("rp_RprFile");
  const std::string text = hasText ? TJons::S(row, "rp_RprFile") : std::string();
  row.Delete("rp_RprFile");  // the common write trims every text; the template text goes in whole below
  RunInTransaction([&] {
    SQLiteDB->Ignore(diRereport, row);
    if (hasText) WriteText(id, text);
  });
  return ResultTrue("");
}

ISuperObject TPrintDBSave::ExSaveReR(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject rows = ISuperObject::Array();
  if (pData.IsArray()) {
    rows = pData.Clone();
  } else if (pData.IsObject()) {
    rows.Add(pData.Clone());
  }
  for (const ISuperObject& r : rows)
    if (!r.IsObject() || TJons::IV(r, "ur_ID") <= 0) return ResultFalse("请选择有效的模块！");
  // every row takes the company of the signed-on user (the fixed columns):
  // one company's choice never replaces another's
  RunInTransaction([&] { SQLiteDB->Ignore(diReR, rows); });
  return ResultTrue("");
}

ISuperObject TPrintDBSave::ExDelTemp(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return ResultFalse(cMsgNoTemp);
  ISuperObject stored = StoredTemplate(id);
  if (!stored || stored.I("State") == 0) return ResultFalse(cMsgNoTemp);
  if (stored.I("UserCode") == 0) return ResultFalse(cMsgSysTempDel);
  // only the company's valid choices hold the template
  ISuperObject user = SQLiteDB->QueryRow(
      "SELECT r.ur_ID, IFNULL(e.re_Name, r.ur_ID) AS re_Name FROM " + TSqlMerge::T(diReR) + " r LEFT JOIN " +
          TSqlMerge::T(diRe) +
          " e ON e.re_ID = r.ur_ID"
          " WHERE r.ur_ReportID = ? AND r.UserCode = ? AND r.State = 1 ORDER BY r.ur_ID LIMIT 1",
      {TSqlArg::Id(id), CompanyID()});
  if (user) return ResultFalse(TJons::S(user, "re_Name") + cMsgTempInUse);
  ISuperObject row = ISuperObject::Object();
  row.SetI("State", 0);
  SQLiteDB->UpdateData(diRereport, "rp_ID = " + TSqlMerge::X(id), row);
  return ResultTrue("");
}

void RegisterPrintDB() {
  RouteRegistry()
      .Class<TPrintDBRead>("TPrintDBRead")
      .Op("ExReadRe", &TPrintDBRead::ExReadRe)
      .Op("ExReadRert", &TPrintDBRead::ExReadRert)
      .Op("ExReadList", &TPrintDBRead::ExReadList);
  RouteRegistry()
      .Class<TPrintDBSave>("TPrintDBSave")
      .Op("ExSaveTemp", &TPrintDBSave::ExSaveTemp)
      .Op("ExSaveReR", &TPrintDBSave::ExSaveReR)
      .Op("ExDelTemp", &TPrintDBSave::ExDelTemp);
}
