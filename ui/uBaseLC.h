#pragma once
// TBaseLC: the settings of one record group's list, read from the group's
// catalogue row. The list page, its controller and the list route read
// everything that varies between lists from here: the caption, the column
// head, the row-menu tree, the tool-button tree, the query conditions and the
// class of the list route.
//
// The four JSON columns are parsed when the object is made: reg_ColHead and
// reg_QryCon must hold an object, reg_MiBtn and reg_TlBtn an array (each
// possibly empty, "{}" or "[]"). A text that is blank or of another kind
// stops at once with the column's name followed by "无效" (for example
// "reg_MiBtn无效"); nothing is made then. A group number without a row reads
// as a row of blank columns and stops the same way.
//
// Three families of indexed properties answer the rest; each reads false,
// empty or 0 for an index it does not know, and for a member or column the
// row does not have. Headless and read-only after construction, so a read
// task may ask it while the main thread does.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

class TBaseLC {
 public:
  // Keeps the number, reads and parses the group row (see above).
  explicit TBaseLC(int pTypeGID);
  virtual ~TBaseLC() = default;
  TBaseLC(const TBaseLC&) = delete;
  TBaseLC& operator=(const TBaseLC&) = delete;

  int TypeGID() const { return qTypeGID; }
  // The catalogue row of the group.
  const ISuperObject& TypeGData() const { return qTypeGData; }
  const ISuperObject& QryCon() const { return qQryCon; }
  const ISuperObject& MiBtn() const { return qMiBtn; }
  const ISuperObject& ColHead() const { return qColHead; }
  // The tool-button tree.
  const ISuperObject& Rt() const { return qTlBtn; }

  // ---- Boolean properties: members of reg_QryCon
  enum TBoolPro {
    bpIsCust, bpIsCustT, bpIsDate, bpIsDateT, bpIsDepot, bpIsDepotT, bpIsPay, bpIsCmType, bpIsGuy,
    bpIsPaySK, bpIsAcc, bpIsExp, bpIsWrOf, bpIsCrmLevel, bpIsInput, bpIsDateOpt, bpIsProType,
    bpIsProState, bpIsArrival, bpIsDeliver, bpIsOneDate, bpIsNoSort, bpIsOtherPay, bpIsSelBox,
    bpIsBrand, bpIsDIM, bpIsTag, bpIsCustType, bpIsSuppType, bpIsCrmSource
  };
  // IsProType also needs projects switched on in the account book.
  bool GetBoolPro(int Index) const;
  bool IsCust() const { return GetBoolPro(bpIsCust); }
  bool IsCustT() const { return GetBoolPro(bpIsCustT); }
  bool IsDate() const { return GetBoolPro(bpIsDate); }
  bool IsDateT() const { return GetBoolPro(bpIsDateT); }
  bool IsDepot() const { return GetBoolPro(bpIsDepot); }
  bool IsDepotT() const { return GetBoolPro(bpIsDepotT); }
  bool IsPay() const { return GetBoolPro(bpIsPay); }
  bool IsCmType() const { return GetBoolPro(bpIsCmType); }
  bool IsGuy() const { return GetBoolPro(bpIsGuy); }
  bool IsPaySK() const { return GetBoolPro(bpIsPaySK); }
  bool IsAcc() const { return GetBoolPro(bpIsAcc); }
  bool IsExp() const { return GetBoolPro(bpIsExp); }
  bool IsWrOf() const { return GetBoolPro(bpIsWrOf); }
  bool IsCrmLevel() const { return GetBoolPro(bpIsCrmLevel); }
  bool IsInput() const { return GetBoolPro(bpIsInput); }
  bool IsDateOpt() const { return GetBoolPro(bpIsDateOpt); }
  bool IsProType() const { return GetBoolPro(bpIsProType); }
  bool IsProState() const { return GetBoolPro(bpIsProState); }
  bool IsArrival() const { return GetBoolPro(bpIsArrival); }
  bool IsDeliver() const { return GetBoolPro(bpIsDeliver); }
  bool IsOneDate() const { return GetBoolPro(bpIsOneDate); }
  bool IsNoSort() const { return GetBoolPro(bpIsNoSort); }
  bool IsOtherPay() const { return GetBoolPro(bpIsOtherPay); }
  bool IsSelBox() const { return GetBoolPro(bpIsSelBox); }
  bool IsBrand() const { return GetBoolPro(bpIsBrand); }
  bool IsDIM() const { return GetBoolPro(bpIsDIM); }
  bool IsTag() const { return GetBoolPro(bpIsTag); }
  bool IsCustType() const { return GetBoolPro(bpIsCustType); }
  bool IsSuppType() const { return GetBoolPro(bpIsSuppType); }
  bool IsCrmSource() const { return GetBoolPro(bpIsCrmSource); }

  // ---- text properties: columns of the row (0, 17, 18, 22, 50) or members
  // of reg_QryCon (the others)
  enum TStrPro {
    spName = 0, spCustCpt, spCustTyp, spCustTip, spCustTCpt, spCustTTyp, spCustTTip, spDateC, spDateF,
    spDateTC, spDateTF, spDepotC, spDepotF, spDepotTC, spDepotTF, spPayP, spInvP, spReList, spQryClass,
    spGuyF, spInputCpt, spInputFld, spQryFun, spSelBoxCpt, spSelBoxList, spPrintFileName = 50
  };
  std::string GetStrPro(int Index) const;
  std::string Name() const { return GetStrPro(spName); }
  std::string CustCpt() const { return GetStrPro(spCustCpt); }
  std::string CustTyp() const { return GetStrPro(spCustTyp); }
  std::string CustTip() const { return GetStrPro(spCustTip); }
  std::string CustTCpt() const { return GetStrPro(spCustTCpt); }
  std::string CustTTyp() const { return GetStrPro(spCustTTyp); }
  std::string CustTTip() const { return GetStrPro(spCustTTip); }
  std::string DateC() const { return GetStrPro(spDateC); }
  std::string DateF() const { return GetStrPro(spDateF); }
  std::string DateTC() const { return GetStrPro(spDateTC); }
  std::string DateTF() const { return GetStrPro(spDateTF); }
  std::string DepotC() const { return GetStrPro(spDepotC); }
  std::string DepotF() const { return GetStrPro(spDepotF); }
  std::string DepotTC() const { return GetStrPro(spDepotTC); }
  std::string DepotTF() const { return GetStrPro(spDepotTF); }
  std::string PayP() const { return GetStrPro(spPayP); }
  std::string InvP() const { return GetStrPro(spInvP); }
  std::string ReList() const { return GetStrPro(spReList); }
  std::string QryClass() const { return GetStrPro(spQryClass); }
  std::string GuyF() const { return GetStrPro(spGuyF); }
  std::string InputCpt() const { return GetStrPro(spInputCpt); }
  std::string InputFld() const { return GetStrPro(spInputFld); }
  std::string QryFun() const { return GetStrPro(spQryFun); }
  std::string SelBoxCpt() const { return GetStrPro(spSelBoxCpt); }
  std::string SelBoxList() const { return GetStrPro(spSelBoxList); }
  // Group rows carry no print template: empty unless a row has the column.
  std::string PrintFileName() const { return GetStrPro(spPrintFileName); }

  // ---- integer properties
  enum TIntPro { ipSbjJS, ipInvReID, ipInvRefID, ipCustType };
  int64_t GetIntPro(int Index) const;
  // Group rows carry no fund type: 0 unless a row has the column.
  int64_t SbjJS() const { return GetIntPro(ipSbjJS); }
  // The record type a new row of the list opens: reg_ExcReID before its
  // first "," (the whole text without one), 0 when it is not a number.
  int64_t InvReID() const { return GetIntPro(ipInvReID); }
  // reg_ExcReID after its first ","; 0 without one or when not a number.
  int64_t InvRefID() const { return GetIntPro(ipInvRefID); }
  // "CustType" of reg_QryCon: 1 suppliers, 2 customers, 3 both.
  int64_t CustType() const { return GetIntPro(ipCustType); }

 private:
  int qTypeGID = 0;
  ISuperObject qTypeGData;
  ISuperObject qQryCon;
  ISuperObject qMiBtn;
  ISuperObject qTlBtn;
  ISuperObject qColHead;
};
