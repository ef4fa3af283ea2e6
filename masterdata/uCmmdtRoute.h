#pragma once
// TCmmdtRoute: the list route of the commodity list. Reads with
// "CmmdtDBRead"."ExReadList" and dresses the rows for the grid ("c_Units" as
// the display form of the unit string, "c_Type" as the category path,
// "c_Name" with the property values and the model text c_Spec); changes go to
// the server first ("CmmdtDBSave"). A variant row opens the editor of its
// main commodity; the row menu offers only the state commands that would
// change the row's state.

#include <string>

#include "core/uListRouteBase.h"

class TCmmdtRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TCmmdtRoute";
  // The commodity editor's record type.
  static constexpr int cEditType = 904;

  explicit TCmmdtRoute(int zTypeGID);

  // {"CData": commodity rows, "TData": category rows} -> the dressed "CData".
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  ISuperObject OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) override;
  bool MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) override;
};
