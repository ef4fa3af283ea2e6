#include "reports/uReportsRoutes.h"

#include "reports/uHomeDBRead.h"
#include "reports/uPrintDB.h"

void RegisterReportsRoutes() {
  RegisterHomeDBRead();
  RegisterPrintDB();
}
