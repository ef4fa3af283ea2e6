#pragma once
// TCrmRoute: the list route of the CRM resource list (group 8010). Reads with
// "CrmDBRead"/"GetCrmList", writes states and marks through "CrmDBSave",
// dresses the rows for the grid (customer or resource, state name, mark
// image, the phone as the user may see it), draws the resources already
// turned into customers in the highlight colour and opens the resource
// editor (801), the allocation (804), the custom fields (802) and the
// communication page (810/811).

#include <string>

#include "masterdata/uFollowRoute.h"

class TCrmRoute : public TFollowRoute {
 public:
  static constexpr const char* cName = "TCrmRoute";
  static constexpr int cEditType = 801;

  explicit TCrmRoute(int zTypeGID);

  // "M_NewComm", "T_Distr", "T_Custom"; any other name: nothing.
  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  // Each row gains "crn_CustNode" ("老客户"/"资源"), "StateNM", "crn_SignNM"
  // ("&sgn" + (crn_Sign - 1)) and its crn_PhnNum as the user may see it
  // ("--" when empty).
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  // The resource editor 801: new (no id), edit or copy of the row; when it
  // ends with a save the list is read again.
  ISuperObject OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) override;
  // A converted resource (crn_IsCust 1) is written in the skin's highlight
  // colour, every other row in the normal text colour; no state colours.
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                   TCellFont& AFont) override;
  bool ShowValidSwitch() override { return true; }
  bool IsActionReadFromDB() override { return true; }

  // The display column "crn_CustNode" of a row.
  static std::string CustNodeText(const ISuperObject& zRow);
};
