// TPrintPamData is defined in full in its header (see there).
#include "core/uPrintPamData.h"
