#pragma once
// TFollowRoute: the list route base of the lists whose people are followed
// up by the sales staff (the customer list and the CRM resource list). It
// carries the three commands they share: handing the selected people over to
// a colleague ("T_Distr", the allocation dialog 804), the custom-field
// dialog 802 ("T_Custom") and the communication page ("M_NewComm": 810 for
// a resource, 811 for a customer).

#include <string>

#include "core/uListRouteBase.h"

class TFollowRoute : public TListRouteBase {
 public:
  // the screens these commands open
  static constexpr int cCustomType = 802;
  static constexpr int cDistrType = 804;
  static constexpr int cResCommType = 810;
  static constexpr int cCustCommType = 811;

  using TListRouteBase::TListRouteBase;

 protected:
  // "T_Distr" on the people zSel (the caller has left out who may not be
  // handed over): none shows "请在下表选择要分配出去的行，拖动鼠标可选多行！";
  // else the page data zRowData, with "SelData" zSel and "IsCust", opens the
  // allocation dialog, and when it ends with a save the list is read again
  // and "资源转移成功！" shown. The new rows, or null when nothing changed.
  ISuperObject Distr(const ISuperObject& zRowData, const ISuperObject& zSel, bool zIsCust);
  // "T_Custom": the custom-field dialog for the list's record type (the
  // first number of the group's reg_ExcReID).
  void OpenCustom();
  // "M_NewComm": the communication page of the person zID (nothing for an
  // empty id), as a customer's page or a resource's.
  void OpenComm(const std::string& zID, bool zIsCust);
};
