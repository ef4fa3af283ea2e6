#include "uMasterdataScreens.h"

#include "ui/uDialog.h"
#include "masterdata/uCmmdtEdit.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "masterdata/uCust.h"
#include "masterdata/uCustC.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uSelectCust.h"
#include "masterdata/uDepotEdit.h"
#include "masterdata/uDepotLow.h"
#include "masterdata/uDepotPos.h"
#include "masterdata/uDepotRoute.h"
#include "masterdata/uDepots.h"
#include "masterdata/uCommdatImport.h"
#include "masterdata/uImportWizard.h"
#include "core/uListRouteBase.h"
#include "ui/uScreenClasses.h"

void RegisterMasterdataScreens() {
  RegisterDialogClass<TFCmmdtUnitEdit>();
  RegisterDialogClass<TFDepotEdit>();
  RegisterDialogClass<TFDepotPos>();
  // the depot list's row command "最低库存设置"
  TDepotRoute::SetLowNumHook([](const std::string& zDepotID) { return ShowDepotLow(zDepotID); });
  // document lines of a bin-managed depot without bins open the bin window
  TDepots::SetOpenPosHook([](const std::string& zDepotID, const ISuperObject& zSrEData) {
    TDlg::OpenMenu(950, zSrEData, zDepotID, otNode);
  });
  RegisterDialogClass<TFCust>();
  // the partner editor asks before it takes over a partner of the same phone
  TCustC::SetAskHook([](const std::string& zText) { return TDlg::ShowMsgYN(zText); });
  // the picker of ShowSelectCust and the lookup boxes of headers and list pages
  RegisterSelectCust();
  TCustTip::Register();
  RegisterDialogClass<TFCmmdtEdit>();
  // "T_Input" of the commodity, partner and resource lists opens the import
  // wizard; the commodity importer asks for the ratios of a multi-unit text
  // with the unit-group dialog, a refused template gets a message box
  TListRouteBase::SetImportHook([](int zTypeGID) { return ShowImportWizard(zTypeGID); });
  TCommdatImport::SetUnitAskHook(&ShowUnitEditByNames);
  TImportBase::SetMsgBoxHook([](const std::string& zText) { TDlg::ShowMsgW(zText); });
}
