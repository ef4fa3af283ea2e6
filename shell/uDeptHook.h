#pragma once
// The department dialog (岗位) as the shell reaches it. The dialog lives in
// the master-data screens (masterdata/uDeptEdit, ShowDeptEdit), above the
// shell; the users list ("T_Dept") and the user dialog ("岗位设置") call it
// through this hook, which the master-data screens install at start-up.

#include <functional>

class TDeptHook {
 public:
  // The dialog: true when it ended with "yes" (the departments were saved).
  using TShowFn = std::function<bool()>;
  // An empty function uninstalls.
  static void Set(TShowFn fn);
  // Opens the dialog; false without one installed.
  static bool ShowDeptEdit();
};
