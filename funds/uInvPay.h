#pragma once
// TInvPay: the fund part of a document while it is edited: the fund header
// that belongs to the document and its entries, sorted into six money groups
// (discount, expenses, paid now, deposit, advance, deposit release). It
// computes the payable amount, the overpayment and the discount ratio for the
// payment panels, turns the stored entries of a document into the groups and
// back into entry rows for saving, and fills the print values of the fund
// part. The stock-document controller and the settlement controller each own one.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "core/uPrintPamData.h"
#include "core/uSuperObject.h"
#include "funds/uPayMoney.h"

// The line total of a stock document, or the sum of the selected documents of
// a settlement.
using TSumNotify = std::function<double()>;

// Subject offsets of the six groups, in group order: discount, expenses, paid
// now, deposit, advance, deposit release. 0 means the owner has no such group.
using TPayCodes = std::array<int, 6>;
inline constexpr TPayCodes cPayCodesSR = {101, 201, 301, 302, 304, 501};
inline constexpr TPayCodes cPayCodesSRF = {102, 202, 303, 0, 305, 0};

class TInvPay {
 public:
  TInvPay(int pSbjJS, TSumNotify pSumFun, const TPayCodes& pPayCodes, int pTypeID, int pIsSR);

  // ---- the groups
  TPayMoney& DiscMoney() { return *FGroups[0]; }
  TPayMoney& ExpMoney() { return *FGroups[1]; }
  TPayMoney& PTMoney() { return *FGroups[2]; }
  TPayMoney& DepsMoney() { return *FGroups[3]; }
  TPayMoney& AdvMoney() { return *FGroups[4]; }
  TPayMoney& WFAMoney() { return *FGroups[5]; }
  // Entries of the document that belong to no group (kept for display only).
  ISuperObject OtherFnE() const { return FOther; }

  // ---- amounts
  double CmSum() const;
  double DownPay();
  double PayMoney();
  double Advance();
  bool IsDisc();

  // ---- life of the fund part
  // A new default header for the fund type and kind, and no entries.
  void Clear();
  void ClearFnE();
  // The fund part of a copied document: new header id and code, valid, not
  // audited, every entry new.
  void ClearID();
  ISuperObject FnData() const { return FFnData; }
  // Copies into the header the members of pRow that the header has.
  void SetFnData(const ISuperObject& pRow);
  // The stored entries of a document into the groups and the other entries.
  void SetSrfData(const ISuperObject& pRows);
  // The rows of the six groups for a settlement save.
  ISuperObject SrfData();
  // A copy of the header with an fn_ID given when it had none.
  ISuperObject GetSaveFnData();
  // Copies of the rows of the six groups for a stock-document save (deleted
  // rows included), each with an id, fne_FNID = zFnID and fne_SRID = SrID.
  ISuperObject GetSaveFnEData(const std::string& zFnID);

  // ---- discount
  // As a ratio (the share of the goods that is paid, whole percent) or as an amount.
  double GetDiscMoney(bool pIsDisc);
  void SetDiscMoney(bool pIsDisc, double Value);

  // ---- deposit taken from the order
  // The deposit rows (DepsMoney) and their releases (WFAMoney) are edited
  // together: release row i follows deposit row i with the same amount and
  // account. The amount is spread over the deposit rows in order, each up to
  // what it held when the document was loaded, so a lower amount empties the
  // rows from the last one back; a row brought down to 0 is marked State 0
  // and counts again when raised. The amount is kept between 0 and
  // DownPayMax; the answer is the amount stored.
  double SetDownPay(double Value);
  // What the deposit rows held when the document was loaded.
  double DownPayMax() const;

  // ---- print values
  // The payment panel registers the parameters (Field, Caption, IsShow) of
  // Sum, DownPay, Disc, ExpNode, Exp, Pay, FnAcc and PayThis; FillPrintData
  // sets their values. Parameters not registered are left out.
  void FillPrintData();
  TPrintPamData& PrintPam() { return FPrintPam; }
  const TPrintPamData& PrintPam() const { return FPrintPam; }

  // ---- header members
  std::string AID() const { return TJons::S(FFnData, col::fn_ID); }
  void SetAID(const std::string& v) { FFnData.SetS(col::fn_ID, v); }
  std::string Code() const { return TJons::S(FFnData, col::fn_Code); }
  void SetCode(const std::string& v) { FFnData.SetS(col::fn_Code, v); }
  int State() const { return static_cast<int>(TJons::IV(FFnData, "State")); }
  void SetState(int v) { FFnData.SetI("State", v); }
  bool Audt() const { return TJons::IV(FFnData, col::fn_Auditing) == 1; }
  void SetAudt(bool v) { FFnData.SetI(col::fn_Auditing, v ? 1 : 0); }
  std::string CustID() const { return TJons::S(FFnData, col::fn_CustID); }
  void SetCustID(const std::string& v) { FFnData.SetS(col::fn_CustID, v); }
  std::string CustNM() const { return TJons::S(FFnData, col::fn_CustNM); }
  void SetCustNM(const std::string& v) { FFnData.SetS(col::fn_CustNM, v); }
  TDateTime FDate() const { return TFun::StrToDateA(TJons::S(FFnData, col::fn_Date)); }
  void SetFDate(TDateTime v) { FFnData.SetS(col::fn_Date, TFun::DateToStrA(v)); }
  std::string GuyID() const { return TJons::S(FFnData, col::fn_GuyID); }
  void SetGuyID(const std::string& v) { FFnData.SetS(col::fn_GuyID, v); }
  std::string Node() const { return TJons::S(FFnData, col::fn_Node); }
  void SetNode(const std::string& v) { FFnData.SetS(col::fn_Node, v); }
  std::string ProID() const { return TJons::S(FFnData, col::fn_ProjectID); }
  void SetProID(const std::string& v) { FFnData.SetS(col::fn_ProjectID, v); }
  std::string SrID() const { return TJons::S(FFnData, col::fn_SRID); }
  void SetSrID(const std::string& v) { FFnData.SetS(col::fn_SRID, v); }
  // Writes fn_TypeID; also the fund type of the next Clear.
  void SetTypeID(int v);

 private:
  ISuperObject GroupRows(const std::string& zFnID);

  TSumNotify FSumFun;
  int FTypeID;
  int FIsSR;
  ISuperObject FFnData;
  ISuperObject FOther;
  TPrintPamData FPrintPam;
  // The deposit rows' amounts when loaded, by position in DepsMoney.
  std::vector<double> FDepsLoaded;
  std::array<std::unique_ptr<TPayMoney>, 6> FGroups;
};
