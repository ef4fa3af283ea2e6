#include "reports/uRCustSumDB.h"
