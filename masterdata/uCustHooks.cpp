/*
 * Builds the hook set on first call, independent of static initialisation order.
 */
#include "masterdata/uCustHooks.h"

TCustHooks& CustHooks() {
  static TCustHooks hooks;
  return hooks;
}
