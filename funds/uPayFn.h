#pragma once
// TPayFn: the header of the fund document an editor works on (one f_finance
// row, fn_ members, plus the display names a read answer adds: fn_CustNM,
// fn_CustToNM, fn_GuyNM, fn_ProjectNM) and its header print parameters. The
// editors of other income and expense, write-offs and transfers, and the
// project page, each own one: they write the edited inputs through the
// properties just before a save, send Row() as "Fn", and put the "Fn" of
// every answer back with SetPayData.
//
// It is the controller of its record type (TBaseC), so it knows the type's
// captions and switches. fn_TypeID always holds the type it was made with.

#include <string>

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "core/uPrintPamData.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseC.h"

class TPayFn : public TBaseC {
 public:
  TPayFn(int pTypeID, TFnType IsSR);

  // A new document of the same type and kind: the default fund header (no
  // id, the next code, today, the signed-on user as handler, valid, not
  // audited); display names of the document shown before are dropped.
  void Clear();
  // A copy of the row becomes the header (later changes of the row do not
  // reach it) and the print parameters take the values the row names; a
  // null row changes nothing.
  void SetPayData(const ISuperObject& Value);

  // The header row itself (sent as "Fn").
  const ISuperObject& Row() const { return qPay; }
  TFnType IsSR() const { return qIsSR; }
  TPrintPamData& PrintPam() { return FPrintPam; }
  const TPrintPamData& PrintPam() const { return FPrintPam; }

  std::string AID() const { return TJons::S(qPay, col::fn_ID); }
  void SetAID(const std::string& v) { qPay.SetS(col::fn_ID, v); }
  std::string CustID() const { return TJons::S(qPay, col::fn_CustID); }
  void SetCustID(const std::string& v) { qPay.SetS(col::fn_CustID, v); }
  std::string CustNM() const { return TJons::S(qPay, col::fn_CustNM); }
  void SetCustNM(const std::string& v) { qPay.SetS(col::fn_CustNM, v); }
  std::string CustTID() const { return TJons::S(qPay, col::fn_CustToID); }
  void SetCustTID(const std::string& v) { qPay.SetS(col::fn_CustToID, v); }
  std::string CustTNM() const { return TJons::S(qPay, "fn_CustToNM"); }
  void SetCustTNM(const std::string& v) { qPay.SetS("fn_CustToNM", v); }
  // fn_Date; today when it is not a "yyyy-mm-dd" text.
  TDateTime FDate() const { return TFun::StrToDateA(TJons::S(qPay, col::fn_Date)); }
  void SetFDate(TDateTime v) { qPay.SetS(col::fn_Date, TFun::DateToStrA(v)); }
  std::string GuyID() const { return TJons::S(qPay, col::fn_GuyID); }
  void SetGuyID(const std::string& v) { qPay.SetS(col::fn_GuyID, v); }
  std::string GuyNM() const { return TJons::S(qPay, col::fn_GuyNM); }
  double Amount() const { return TJons::DV(qPay, col::fn_Amount); }
  void SetAmount(double v) { qPay.SetD(col::fn_Amount, v); }
  std::string Node() const { return TJons::S(qPay, col::fn_Node); }
  void SetNode(const std::string& v) { qPay.SetS(col::fn_Node, v); }
  std::string ProID() const { return TJons::S(qPay, col::fn_ProjectID); }
  void SetProID(const std::string& v) { qPay.SetS(col::fn_ProjectID, v); }
  // Read only: they change through SetPayData or Clear.
  int State() const { return static_cast<int>(TJons::IV(qPay, "State")); }
  bool Audt() const { return TJons::IV(qPay, col::fn_Auditing) == 1; }
  std::string Code() const { return TJons::S(qPay, col::fn_Code); }

  // The stamp of the page: new, edited, audited (hand-audit books) or the
  // stamp of the state.
  TSeal Seal() const;

 private:
  ISuperObject qPay;
  TFnType qIsSR;
  TPrintPamData FPrintPam;
};
