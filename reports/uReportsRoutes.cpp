#include "reports/uReportsRoutes.h"

#include "reports/uHomeDBRead.h"
#include "reports/uPrintDB.h"
#include "reports/uReportDB.h"
#include "reports/uReportRoute.h"

void RegisterReportsRoutes() {
  RegisterHomeDBRead();
  RegisterPrintDB();
  RegisterReportDB();
  RegisterReportRoute();
}
