#include "reports/uRSaleSumDB.h"
