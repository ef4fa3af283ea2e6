#pragma once
// TCustRoute: the list route of the customer list (group 8001) and the
// supplier list (any other group). Reads with "CustDBRead"."GetList"
// (the query says which side), dresses the rows for the grid (price type,
// state, sign image, phone number as the user may see it, the selected
// invoice title, the balance, the category); changes are written locally
// ("CustDBSave") and synchronised. System partners (cn_System 1) keep their
// state, cannot be edited (a copy can), get no follow-up and are left out
// of the allocation and of the opening balances.
//
// The opening receivables/payables window is a screen reached through a
// hook it installs (without one nothing opens).

#include <functional>
#include <string>

#include "masterdata/uFollowRoute.h"

class TCustRoute : public TFollowRoute {
 public:
  static constexpr const char* cName = "TCustRoute";
  // The customer list; every other group lists suppliers.
  static constexpr int cCustGroup = 8001;

  // The opening balances of the partners zRows for group zTypeGID: true
  // when the window ended with "yes".
  using TCustInitialFn = std::function<bool(int zTypeGID, const ISuperObject& zRows)>;
  static void SetCustInitialHook(TCustInitialFn fn);

  explicit TCustRoute(int zTypeGID);

  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  // The query with "IsCust" (the customer list or not), read as the base reads.
  ISuperObject ReadData(const ISuperObject& zQry, bool& zValid) const override;
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  ISuperObject OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) override;
  bool ShowValidSwitch() override { return true; }

  bool IsCustList() const { return TypeGID() == cCustGroup; }
};

// The invoice title shown for a cn_InvInfo text (an array of titles): the
// selected title ("S" 1), else the first, as "抬头:" + CoName + "税号:" +
// TaxNum; "未设置" when there is none.
std::string IvcInfoText(const std::string& zInvInfo);
