#pragma once
// TInvSR: the header of the stock document an editor works on, kept as one
// JSON row in the column vocabulary of the document headers (sr_ members).
// It never touches the database: the read-and-write object loads it from a
// read answer or a prepared document and builds the save request from it.
//
// The row starts as the new-document template of its record type and keeps
// that template's members; loading takes only the values of members the row
// already has. A member outside the template exists only after one of the
// setters below writes it (sr_CustPriTp).
//
// OldDate is the document date as it was stored: it is set on loading a
// stored document (one with an sr_ID) and is empty for a new one, a prepared
// one (a converted order) and a copy, so that the save gives the lines of a
// new document a fresh time key instead of keeping none.

#include <cstdint>
#include <string>
#include <vector>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uPrintPamData.h"
#include "core/uRequestKeys.h"
#include "core/uSuperObject.h"

class TBaseC;

class TInvSR {
public:
  // zTypeID 0 means the controller's type.
  TInvSR(TBaseC* zParent, int zTypeID);
  TInvSR(const TInvSR&) = delete;
  TInvSR& operator=(const TInvSR&) = delete;

  void initData(int zTypeID);
  // A fresh new-document header of the same type.
  void Clear();
  // A loaded header becomes a new one: no id, a new code, not audited, valid,
  // dated today, no arrival date, no stored date; everything else kept.
  void ClearID();

  // The row itself (no copy), after sr_TypeID is set to the controller's type.
  ISuperObject SRData();
  // Loads a header (nothing for a null value); "InvList" goes into the
  // controller's navigation list, which then marks this document current.
  void SetSRData(const ISuperObject& pValue);
  // A copy of the row with an sr_ID given when it had none.
  ISuperObject GetSaveData() const;
  bool IsEdit() const { return !AID().empty(); }
  bool IsOrder() const;
  bool IsSell() const;
  // The header print parameters (nothing for a header without sr_ID).
  void FillPrintData();
  // The record types whose lists show this document, saved as zTypeID, or
  // what saving it changes (for TFrInvList::DocSaved): its own type; every
  // order and request kind when it was made from one (what the source has
  // left); the stock-check sheet of a gain or loss made from one (its side's
  // document); the processing plan it was made from (its completion); the
  // expense records (503) of an assembly or disassembly. Taken before the
  // save: a save-and-new clears the header.
  std::vector<int64_t> ListedTypes(int64_t zTypeID) const;

  TPrintPamData& PrintPam() { return FPrintPam; }
  TBaseC* FRe() const { return qPrn; }
  int TypeID() const { return FTypeID; }
  // Completing the lines for a save also asks for missing bins.
  bool IsCheckDepotPost = false;

  // ---- members of the row
  std::string SRTypeNM() const;  // the controller's type name
  int SRTypeID() const { return static_cast<int>(TJons::IV(qSR, col::sr_TypeID)); }
  void SetSRTypeID(int v) { qSR.SetI(col::sr_TypeID, v); }
  std::string AID() const { return S(col::sr_ID); }
  void SetAID(const std::string& v) { qSR.SetS(col::sr_ID, v); }
  std::string Code() const { return S(col::sr_Code); }
  void SetCode(const std::string& v) { qSR.SetS(col::sr_Code, v); }
  std::string PurCode() const { return S(col::sr_PurCode); }
  void SetPurCode(const std::string& v) { qSR.SetS(col::sr_PurCode, v); }
  std::string PurID() const { return S(col::sr_PurID); }
  void SetPurID(const std::string& v) { qSR.SetS(col::sr_PurID, v); }
  void SetPdID(const std::string& v) { qSR.SetS(col::sr_PdID, v); }
  std::string CustID() const { return S(col::sr_CustID); }
  void SetCustID(const std::string& v) { qSR.SetS(col::sr_CustID, v); }
  std::string CustNM() const { return S(col::sr_CustNM); }
  void SetCustNM(const std::string& v) { qSR.SetS(col::sr_CustNM, v); }
  TDateTime SrDate() const { return TFun::StrToDateA(S(col::sr_Date)); }
  void SetSrDate(TDateTime v) { qSR.SetS(col::sr_Date, TFun::DateToStrA(v)); }
  TDateTime ArDate() const { return TFun::StrToDateA(S(col::sr_ArDate)); }
  void SetArDate(TDateTime v) { qSR.SetS(col::sr_ArDate, TFun::DateToStrA(v)); }
  // A text value clears the arrival date.
  void SetArDate(std::string_view) { qSR.SetS(col::sr_ArDate, ""); }
  std::string DepotID() const { return S(col::sr_DepotID); }
  void SetDepotID(const std::string& v) { qSR.SetS(col::sr_DepotID, v); }
  std::string DepotNM() const { return S(col::sr_DepotNM); }
  void SetDepotNM(const std::string& v) { qSR.SetS(col::sr_DepotNM, v); }
  std::string DepotToID() const { return S(col::sr_DepotToID); }
  void SetDepotToID(const std::string& v) { qSR.SetS(col::sr_DepotToID, v); }
  std::string DepotToNM() const { return S(col::sr_DepotToNM); }
  void SetDepotToNM(const std::string& v) { qSR.SetS(col::sr_DepotToNM, v); }
  std::string Node() const { return S(col::sr_Node); }
  void SetNode(const std::string& v) { qSR.SetS(col::sr_Node, v); }
  std::string CmBrief() const { return S(col::sr_CmBrief); }
  void SetCmBrief(const std::string& v) { qSR.SetS(col::sr_CmBrief, v); }
  bool Audt() const { return TJons::IV(qSR, col::sr_Auditing) == 1; }
  void SetAudt(bool v) { qSR.SetI(col::sr_Auditing, v ? 1 : 0); }
  int State() const { return static_cast<int>(TJons::IV(qSR, "State")); }
  void SetState(int v) { qSR.SetI("State", v); }
  std::string LogID() const { return S(col::sr_LogstID); }
  void SetLogID(const std::string& v) { qSR.SetS(col::sr_LogstID, v); }
  std::string LogCode() const { return S(col::sr_LogCode); }
  void SetLogCode(const std::string& v) { qSR.SetS(col::sr_LogCode, v); }
  std::string ProID() const { return S(col::sr_ProjectID); }
  void SetProID(const std::string& v) { qSR.SetS(col::sr_ProjectID, v); }
  std::string PlanID() const { return S(col::sr_PlanID); }
  void SetPlanID(const std::string& v) { qSR.SetS(col::sr_PlanID, v); }
  std::string ContID() const { return S(col::sr_ContraID); }
  void SetContID(const std::string& v) { qSR.SetS(col::sr_ContraID, v); }
  void SetSumMoney(double v) { qSR.SetD(col::sr_SumMoney, v); }
  bool IsValued() const { return TJons::IV(qSR, col::sr_IsValued) == 1; }
  void SetIsValued(bool v) { qSR.SetI(col::sr_IsValued, v ? 1 : 0); }
  std::string GuyID() const { return S(col::sr_GuyID); }
  void SetGuyID(const std::string& v) { qSR.SetS(col::sr_GuyID, v); }
  std::string GuyNM() const { return S(col::sr_GuyNM); }
  void SetGuyNM(const std::string& v) { qSR.SetS(col::sr_GuyNM, v); }
  int CustPriTp() const { return static_cast<int>(TJons::IV(qSR, "sr_CustPriTp")); }
  void SetCustPriTp(int v) { qSR.SetI("sr_CustPriTp", v); }
  std::string CustAddr() const { return S(col::sr_LogAddr); }
  void SetCustAddr(const std::string& v) { qSR.SetS(col::sr_LogAddr, v); }
  std::string BackID() const { return S(col::sr_BackID); }
  void SetBackID(const std::string& v) { qSR.SetS(col::sr_BackID, v); }
  std::string OldDate() const { return S(reqkey::OldDate); }

private:
  std::string S(const char* zKey) const { return TJons::S(qSR, zKey); }
  int RecFamily() const;

  ISuperObject qSR;
  TBaseC* qPrn;
  TPrintPamData FPrintPam;
  int FTypeID = 0;
};

// The controller's variable that holds the header object.
using PInvSR = TInvSR* const*;
