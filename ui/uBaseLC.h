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
// The column head is the one the signed-on user may see: without the
// columns valued at cost for a group lacking the cost-price right
// (shell/uCostCols).
//
// Three families of indexed properties answer the rest; each reads false,
// empty or 0 for an index it does not know, and for a member or column the
// row does not have. Headless and read-only after construction, so a read
// task may ask it while the main thread does.

#include <cstdint>
#include <string>

#include "core/uListRouteBase.h"
#include "core/uSuperObject.h"

// The list routes read their group through this class: InstallGroupMaker
// makes it their group maker (TListRouteBase::SetGroupMaker).
class TBaseLC : public TListGroup {
 public:
  static void InstallGroupMaker();
  // True for a member of reg_QryCon this class reads; a member it does not
  // know switches nothing on the list page.
  static bool KnowsQryConKey(const std::string& zKey);

  // Keeps the number, reads and parses the group row (see above).
  explicit TBaseLC(int pTypeGID);
  ~TBaseLC() override = default;
  TBaseLC(const TBaseLC&) = delete;
  TBaseLC& operator=(const TBaseLC&) = delete;

  int TypeGID() const override { return qTypeGID; }
  // The catalogue row of the group.
  const ISuperObject& TypeGData() const { return qTypeGData; }
  const ISuperObject& QryCon() const { return qQryCon; }
  const ISuperObject& MiBtn() const { return qMiBtn; }
  const ISuperObject& ColHead() const { return qColHead; }
  // The tool-button tree.
  const ISuperObject& Rt() const { return qTlBtn; }

  // ---- Boolean properties: members of reg_QryCon
  // IsProType also needs projects switched on in the account book.
  bool BoolProp(int Index) const override;
  bool IsCust() const { return BoolProp(bpIsCust); }
  bool IsCustT() const { return BoolProp(bpIsCustT); }
  bool IsDate() const { return BoolProp(bpIsDate); }
  bool IsDateT() const { return BoolProp(bpIsDateT); }
  bool IsDepot() const { return BoolProp(bpIsDepot); }
  bool IsDepotT() const { return BoolProp(bpIsDepotT); }
  bool IsCmType() const { return BoolProp(bpIsCmType); }
  bool IsGuy() const { return BoolProp(bpIsGuy); }
  bool IsPaySK() const { return BoolProp(bpIsPaySK); }
  bool IsAcc() const { return BoolProp(bpIsAcc); }
  bool IsExp() const { return BoolProp(bpIsExp); }
  bool IsWrOf() const { return BoolProp(bpIsWrOf); }
  bool IsCrmLevel() const { return BoolProp(bpIsCrmLevel); }
  bool IsInput() const { return BoolProp(bpIsInput); }
  bool IsDateOpt() const { return BoolProp(bpIsDateOpt); }
  bool IsProType() const { return BoolProp(bpIsProType); }
  bool IsProState() const { return BoolProp(bpIsProState); }
  bool IsArrival() const { return BoolProp(bpIsArrival); }
  bool IsDeliver() const { return BoolProp(bpIsDeliver); }
  bool IsOneDate() const { return BoolProp(bpIsOneDate); }
  bool IsOtherPay() const { return BoolProp(bpIsOtherPay); }
  bool IsSelBox() const { return BoolProp(bpIsSelBox); }
  bool IsBrand() const { return BoolProp(bpIsBrand); }
  bool IsDIM() const { return BoolProp(bpIsDIM); }
  bool IsTag() const { return BoolProp(bpIsTag); }
  bool IsCustType() const { return BoolProp(bpIsCustType); }
  bool IsSuppType() const { return BoolProp(bpIsSuppType); }
  bool IsCrmSource() const { return BoolProp(bpIsCrmSource); }

  // ---- text properties: columns of the row (0, 17, 18, 22, 50) or members
  // of reg_QryCon (the others)
  std::string StrProp(int Index) const override;
  std::string CustCpt() const { return StrProp(spCustCpt); }
  std::string CustTyp() const { return StrProp(spCustTyp); }
  std::string CustTip() const { return StrProp(spCustTip); }
  std::string CustTCpt() const { return StrProp(spCustTCpt); }
  std::string CustTTyp() const { return StrProp(spCustTTyp); }
  std::string CustTTip() const { return StrProp(spCustTTip); }
  std::string DateC() const { return StrProp(spDateC); }
  std::string DateF() const { return StrProp(spDateF); }
  std::string DateTC() const { return StrProp(spDateTC); }
  std::string DateTF() const { return StrProp(spDateTF); }
  std::string DepotC() const { return StrProp(spDepotC); }
  std::string DepotF() const { return StrProp(spDepotF); }
  std::string DepotTC() const { return StrProp(spDepotTC); }
  std::string DepotTF() const { return StrProp(spDepotTF); }
  std::string GuyF() const { return StrProp(spGuyF); }
  // The caption of the staff condition; empty: "经手人".
  std::string GuyC() const { return StrProp(spGuyC); }
  std::string InputCpt() const { return StrProp(spInputCpt); }
  std::string InputFld() const { return StrProp(spInputFld); }
  std::string QryFun() const { return StrProp(spQryFun); }
  std::string SelBoxCpt() const { return StrProp(spSelBoxCpt); }
  std::string SelBoxList() const { return StrProp(spSelBoxList); }

  // Integers: SbjJS (the group row's re_FnTypeID: the subject side of a
  // document list, 1000 purchases or 2000 sales; 0 for the others), InvReID
  // (the record type a new row of the list opens: reg_ExcReID before its
  // first ",", the whole text without one; 0 when not a number), InvRefID
  // (reg_ExcReID after its first ","; 0 without one or when not a number),
  // CustType ("CustType" of reg_QryCon: 1 suppliers, 2 customers, 3 both).
  // PrintFileName (rp_RprFile) is empty for group rows, which carry no print
  // template.
  int IntProp(int Index) const override;

 private:
  int qTypeGID = 0;
  ISuperObject qTypeGData;
  ISuperObject qQryCon;
  ISuperObject qMiBtn;
  ISuperObject qTlBtn;
  ISuperObject qColHead;
};
