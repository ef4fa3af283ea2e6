#pragma once
// TReportDB: the route behind every report page ("ReportDB"/"ExReadList").
// It creates the report class the query names in "Class" (only classes of
// the report registry), checks the query against the class and answers the
// class's rows. It reads the local database only and changes nothing.

#include "core/uBaseDBRoute.h"

class TReportDB : public TBaseDBRoute {
 public:
  static constexpr const char* cName = "TReportDB";

  // The rows of the report named by "Class" for the query (the request data
  // itself, or its "Data"). A refused condition answers "Result" false with
  // "报表查询条件无效！"; any other failure (a class that is no report
  // class, an error of the statement) answers "Result" false with
  // "报表读取失败，请稍后重试！" and writes the detail to the local error table.
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
};

// Registers TReportDB with the route registry.
void RegisterReportDB();
