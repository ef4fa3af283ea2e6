/*
 * Answers a report query by creating the class it names, checking the query and returning the
 * rows. The failures ExReadList handles end in Failed, which logs the detail and returns a fixed
 * message. The report object lives for one call, so no state is kept between requests.
 */
#include "reports/uReportDB.h"

#include <exception>

#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "reports/uReportBase.h"

namespace {

constexpr const char* cErrNode = "TReportDB.ExReadList";

// The failure answer, with its detail in the error table.
ISuperObject Failed(const std::string& zMess, const std::string& zDetail) {
  try {
    if (SQLiteDB) SQLiteDB->ErrLog(zDetail, cErrNode);
  } catch (...) {
    // the answer stands even when the error table cannot be written
  }
  return TBaseDB::ResultFalse(zMess);
}

}  // namespace

ISuperObject TReportDB::ExReadList(const ISuperObject& pData, const ISuperObject& pDataS) {
  (void)pDataS;
  const ISuperObject inner = pData.O("Data");
  // An empty "Data" object counts as absent, and the request itself is then the query.
  const ISuperObject qry = inner.IsObject() && inner.Count() > 0 ? inner : TJons::Row(pData);
  const std::string name = TJons::S(qry, "Class");
  std::unique_ptr<TReportBase> report = ReportRegistry().Create(name);
  if (!report) return Failed(cMsgReportFail, "未注册的报表类：" + name);
  try {
    report->CheckQuery(qry);
    ISuperObject rows = report->ReadList(qry);
    // Anything but an array becomes an empty one, so a report without rows still answers a list.
    return rows.IsArray() ? rows : ISuperObject::Array();
  } catch (const EReportQuery& e) {
    return Failed(cMsgReportQryBad, name + "：" + e.what());
  } catch (const std::exception& e) {
    return Failed(cMsgReportFail, name + "：" + e.what());
  }
}

void RegisterReportDB() {
  RouteRegistry().Class<TReportDB>(TReportDB::cName).Op("ExReadList", &TReportDB::ExReadList);
}
