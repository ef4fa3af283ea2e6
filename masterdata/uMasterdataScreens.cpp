#include "uMasterdataScreens.h"

#include "ui/uDialog.h"
#include "masterdata/uCmmdtEdit.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "masterdata/uCust.h"
#include "masterdata/uCustC.h"
#include "masterdata/uCustInitial.h"
#include "masterdata/uCustRoute.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uSelectCust.h"
#include "masterdata/uDepotEdit.h"
#include "masterdata/uDepotLow.h"
#include "masterdata/uDepotPos.h"
#include "masterdata/uDepotRoute.h"
#include "masterdata/uDepots.h"
#include "masterdata/uBooks.h"
#include "masterdata/uIPConn.h"
#include "masterdata/uParam.h"
#include "masterdata/uParamAfflt.h"
#include "masterdata/uParamEnInfo.h"
#include "masterdata/uAffltStt.h"
#include "masterdata/uEarly.h"
#include "masterdata/uEarlyBooks.h"
#include "masterdata/uEnd.h"
#include "masterdata/uDict.h"
#include "masterdata/uDeptEdit.h"
#include "shell/uUserRoute.h"
#include "masterdata/uEarlyCmmdt.h"
#include "masterdata/uParamL.h"
#include "masterdata/uSettLParam.h"
#include "shell/uMainForm.h"
#include "masterdata/uInitInv.h"
#include "masterdata/uInitialAcc.h"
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
  // the settings window and the pages it makes by class name
  RegisterDialogClass<TFParam>();
  RegisterPageClass<TFrParamEnInfo>();
  RegisterPageClass<TFrIPConn>();
  RegisterPageClass<TFrBooks>();
  RegisterPageClass<TFrParamAfflt>();
  // the set-up wizard (9034) and the set-up pages it and the settings window host
  RegisterDialogClass<TFEarly>();
  RegisterPageClass<TFrEarlyBooks>();
  RegisterPageClass<TFrAffltStt>();
  RegisterPageClass<TFrEnd>();
  // the dictionary window, the commodity and personal settings pages (made
  // by name by the settings window and the set-up wizard), and the main
  // window's appearance dialog
  RegisterDialogClass<TFDict>();
  // the department dialog (953), also reached from the user administration
  RegisterDialogClass<TFDeptEdit>();
  TUserRoute::SetDeptEditHook(&ShowDeptEdit);
  RegisterPageClass<TFrEarlyCmmdt>();
  RegisterPageClass<TFrParamL>();
  TfMainForm::UpdateScreens([](TMainFormScreens& s) { s.SettLParam = [] { ShowSettLParam(); }; });
  // the opening balances: the money-account page of the settings and the
  // set-up, the depot list's "T_InitInv" and the partner lists' "T_BatInit"
  RegisterPageClass<TFrInitialAcc>();
  TDepotRoute::SetInitInvHook([](const std::string& zDepotID) { return ShowInitInv(zDepotID); });
  TCustRoute::SetCustInitialHook([](int zTypeGID, const ISuperObject& zRows) { return ShowCustInitial(zTypeGID, zRows); });
  // "T_Input" of the commodity, partner and resource lists opens the import
  // wizard; the commodity importer asks for the ratios of a multi-unit text
  // with the unit-group dialog, a refused template gets a message box
  TListRouteBase::SetImportHook([](int zTypeGID) { return ShowImportWizard(zTypeGID); });
  TCommdatImport::SetUnitAskHook(&ShowUnitEditByNames);
  TImportBase::SetMsgBoxHook([](const std::string& zText) { TDlg::ShowMsgW(zText); });
}
