/*
 * Fills the route registry with the data-access classes and list routes of the master data, then
 * hands three lookups to code that should not depend on this module's classes. Each operation is
 * registered under its class as a pair of a text name and a member function, and a caller reaches
 * it by those two texts. The lookups are lambdas without captures that do their work only when
 * called, so the depot cache need not exist yet at registration.
 */
#include "masterdata/uMasterdataRoutes.h"

#include "core/uInitDataRow.h"
#include "core/uRouteRegistry.h"
#include "masterdata/uCmmdtDBRead.h"
#include "masterdata/uCmmdtDBSave.h"
#include "masterdata/uCmmdtRoute.h"
#include "masterdata/uCustDBRead.h"
#include "masterdata/uCustDBSave.h"
#include "masterdata/uCustRoute.h"
#include "masterdata/uDepotDBRead.h"
#include "masterdata/uDepotDBSave.h"
#include "masterdata/uDepotRoute.h"
#include "masterdata/uDepots.h"
#include "masterdata/uEarlyDBRead.h"
#include "masterdata/uEarlyDBSave.h"
#include "masterdata/uSettingDBRead.h"
#include "masterdata/uSettingDBSave.h"
#include "masterdata/uUintClass.h"
#include "shell/uUserRoute.h"
#include "ui/uReadListData.h"

void RegisterMasterdataRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  // Each operation's text repeats the method's name. The compiler checks only the method pointer,
  // so after a rename the text and its callers have to be changed by hand.
  reg.Class<TCmmdtDBRead>("TCmmdtDBRead")
      .Op("ExCodeList", &TCmmdtDBRead::ExCodeList)
      .Op("ExBarCodeList", &TCmmdtDBRead::ExBarCodeList)
      .Op("ExProItem", &TCmmdtDBRead::ExProItem)
      .Op("ExReadList", &TCmmdtDBRead::ExReadList)
      .Op("ExReadRow", &TCmmdtDBRead::ExReadRow)
      .Op("ExReadTipRow", &TCmmdtDBRead::ExReadTipRow)
      .Op("ExTipData", &TCmmdtDBRead::ExTipData)
      .Op("ExScanCode", &TCmmdtDBRead::ExScanCode);
  // Operation names are unique only within a class: ExSave, ExState and ExBatState also stand
  // under TCustDBSave and TDepotDBSave.
  reg.Class<TCmmdtDBSave>("TCmmdtDBSave")
      .Op("ExSave", &TCmmdtDBSave::ExSave)
      .Op("ExBatState", &TCmmdtDBSave::ExBatState)
      .Op("ExBatNode", &TCmmdtDBSave::ExBatNode)
      .Op("ExState", &TCmmdtDBSave::ExState)
      .Op("ExBatImport", &TCmmdtDBSave::ExBatImport);
  reg.Class<TCustDBRead>("TCustDBRead")
      .Op("ExTipData", &TCustDBRead::ExTipData)
      .Op("ExTipAddr", &TCustDBRead::ExTipAddr)
      .Op("ExLogstRow", &TCustDBRead::ExLogstRow)
      .Op("ExLogstList", &TCustDBRead::ExLogstList)
      .Op("GetCommTel", &TCustDBRead::GetCommTel)
      .Op("ExCodeList", &TCustDBRead::ExCodeList)
      .Op("GetCustFld", &TCustDBRead::GetCustFld)
      .Op("GetCustRow", &TCustDBRead::GetCustRow)
      .Op("GetList", &TCustDBRead::GetList)
      .Op("ExInitPayList", &TCustDBRead::ExInitPayList);
  // ExInitPayList is registered here and under TCustDBRead, so the class name decides which of the
  // two runs.
  reg.Class<TCustDBSave>("TCustDBSave")
      .Op("ExLogstSave", &TCustDBSave::ExLogstSave)
      .Op("ExLogstDel", &TCustDBSave::ExLogstDel)
      .Op("ExLogstSaveDef", &TCustDBSave::ExLogstSaveDef)
      .Op("ExSave", &TCustDBSave::ExSave)
      .Op("ExState", &TCustDBSave::ExState)
      .Op("ExBatState", &TCustDBSave::ExBatState)
      .Op("ExSign", &TCustDBSave::ExSign)
      .Op("ExBatSign", &TCustDBSave::ExBatSign)
      .Op("ExNode", &TCustDBSave::ExNode)
      .Op("ExBatNode", &TCustDBSave::ExBatNode)
      .Op("ExBatImport", &TCustDBSave::ExBatImport)
      .Op("ExInitPayList", &TCustDBSave::ExInitPayList)
      .Op("ExInitSave", &TCustDBSave::ExInitSave);
  reg.Class<TDepotDBRead>("TDepotDBRead")
      .Op("ExReadList", &TDepotDBRead::ExReadList)
      .Op("ExReadRow", &TDepotDBRead::ExReadRow)
      .Op("ExReadPos", &TDepotDBRead::ExReadPos)
      .Op("ExReadPList", &TDepotDBRead::ExReadPList);
  // The opening-stock operations ExInitList and ExInitSave both belong to this class, not to
  // TDepotDBRead.
  reg.Class<TDepotDBSave>("TDepotDBSave")
      .Op("ExSave", &TDepotDBSave::ExSave)
      .Op("ExState", &TDepotDBSave::ExState)
      .Op("ExBatState", &TDepotDBSave::ExBatState)
      .Op("ExBatNode", &TDepotDBSave::ExBatNode)
      .Op("ExSavePos", &TDepotDBSave::ExSavePos)
      .Op("ExLowSave", &TDepotDBSave::ExLowSave)
      .Op("ExInitSave", &TDepotDBSave::ExInitSave)
      .Op("ExLow", &TDepotDBSave::ExLow)
      .Op("ExInitList", &TDepotDBSave::ExInitList);
  reg.Class<TSettingDBRead>("TSettingDBRead")
      .Op("Afflt", &TSettingDBRead::Afflt)
      .Op("Books", &TSettingDBRead::Books)
      .Op("DepotPosC", &TSettingDBRead::DepotPosC)
      .Op("FnAcc", &TSettingDBRead::FnAcc)
      .Op("Units", &TSettingDBRead::Units)
      .Op("SbjTypeC", &TSettingDBRead::SbjTypeC)
      .Op("EditType", &TSettingDBRead::EditType)
      .Op("GetUnit", &TSettingDBRead::GetUnit);
  // EditType is also an operation of TSettingDBRead; mixing up the two class names would still
  // find a registered operation, but a different one.
  reg.Class<TSettingDBSave>("TSettingDBSave")
      .Op("EditAfflt", &TSettingDBSave::EditAfflt)
      .Op("EditBooks", &TSettingDBSave::EditBooks)
      .Op("EditDepotPos", &TSettingDBSave::EditDepotPos)
      .Op("EditFnAcc", &TSettingDBSave::EditFnAcc)
      .Op("EditSbjType", &TSettingDBSave::EditSbjType)
      .Op("EditType", &TSettingDBSave::EditType)
      .Op("EditUnit", &TSettingDBSave::EditUnit)
      .Op("ClearData", &TSettingDBSave::ClearData);
  // TInitialAccC reads through InitialAcc, which it calls with the class name written without its
  // leading T.
  reg.Class<TEarlyDBRead>("TEarlyDBRead")
      .Op("EnInfo", &TEarlyDBRead::EnInfo)
      .Op("InitBooks", &TEarlyDBRead::InitBooks)
      .Op("InitialAcc", &TEarlyDBRead::InitialAcc);
  // The partner of the InitialAcc read is InitAcc here, a shorter name, while EnInfo and InitBooks
  // are named alike on both sides.
  reg.Class<TEarlyDBSave>("TEarlyDBSave")
      .Op("InitAllSave", &TEarlyDBSave::InitAllSave)
      .Op("InitOpenAcc", &TEarlyDBSave::InitOpenAcc)
      .Op("EnInfo", &TEarlyDBSave::EnInfo)
      .Op("InitAcc", &TEarlyDBSave::InitAcc)
      .Op("InitBooks", &TEarlyDBSave::InitBooks)
      .Op("InitCmmdt", &TEarlyDBSave::InitCmmdt)
      .Op("InitAfflt", &TEarlyDBSave::InitAfflt)
      .Op("SetNotShowWizard", &TEarlyDBSave::SetNotShowWizard);
  // the list routes of the commodity, depot, customer and supplier lists
  reg.ListRoute<TCmmdtRoute>(TCmmdtRoute::cName);
  // The key comes from the route class itself, so name and type cannot drift apart.
  reg.ListRoute<TDepotRoute>(TDepotRoute::cName);
  reg.ListRoute<TCustRoute>(TCustRoute::cName);
  // new rows of documents start in the session's default depot
  SetDefDepotFn([](std::string& zID, std::string& zName) {
    // The ID must be set before the name, which is looked up from it. Without a depot cache both
    // come back empty, which also clears whatever the caller had in them.
    zID = Depots ? Depots->Def_ID() : std::string();
    zName = Depots ? Depots->GetIDToName(zID) : std::string();
  });
  // the user list names the depots a user may work in
  TUserRoute::SetDepotNamesHook(
      [](const std::string& zIDList) { return Depots ? Depots->IDListToNameList(zIDList) : std::string(); });
  // the unit-group pick list shows each group as its units with their ratios
  TReadListData::SetUnitTextFn([](const std::string& zUnits) {
    // A fresh TUnit for each call, so no units of one group carry over into the text of the next.
    TUnit unit;
    unit.SetUnitName(zUnits);
    return unit.UnitRCaptions();
  });
}
