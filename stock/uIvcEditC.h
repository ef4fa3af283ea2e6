#pragma once
// TIvcEditC: the controller of the dialog "发票登记". It takes the list rows
// the invoice is registered over (SetFData), keeps each row's amount of this
// invoice (fns_AmountIT) by the dialog's rule, checks the inputs before a
// save and builds the request of "IvcDBSave"."ExSave" (FData).
//
// A row starts ticked with its open amount (fns_AmountIW) when that is above
// 0; a fully or over-invoiced row starts unticked at 0, so that it is sent
// only when the user gives it an amount. An amount above 0 ticks its row,
// anything else unticks it at 0; the amount may exceed the open amount.

#include <string>

#include "core/uListRouteBase.h"
#include "core/uSuperObject.h"

// The inputs of the dialog the request is built from.
struct TIvcInput {
  std::string Date, CoName, Code, TaxNum, Node, GuyID;
  int Type = 0;   // cbb_Type: 0 none, 1 "普票", 2 "增票"
  int EType = 0;  // cbb_EType: 0 none, 1 "商品发票", 2 "费用发票"
};

class TIvcEditC {
 public:
  static constexpr const char* cMsgNoSum = "请选择有效的单据，发票金额要大于0！";

  explicit TIvcEditC(const TListGroup* zReType = nullptr) : FReType(zReType) {}

  // Takes one list row or an array of rows (copies); the partner from the first.
  void SetFData(const ISuperObject& zRows);
  // The request of ExSave from the inputs: the titles marked (SelIvcInfo),
  // the header, one line per ticked row, the titles (none for the walk-in
  // partner) and the partner.
  ISuperObject FData(const TIvcInput& zIn);
  void Clear();

  // A tick (zOn) gives the row its open amount when that is above 0;
  // unticking sets 0.
  void SetSel(size_t zRow, bool zOn);
  // The amount typed into a row: above 0 ticks it, else unticks it at 0.
  void SetAmount(size_t zRow, double zValue);

  // "" when the inputs may be saved; else the refusal, with zField the input
  // to mark ("edt_InvCode") or empty for a tip.
  std::string CheckSave(const TIvcInput& zIn, std::string& zField) const;

  // The sum of fns_AmountIT over the rows.
  double SumT() const;
  // The money text: SumT with at most 2 decimals + "元"; "" when not above 0.
  std::string SumText() const;
  // "0=name,1=name,..." of the titles.
  std::string CoList() const;
  // The title marked "S" 1, else the partner's company name.
  std::string CoName() const;
  // The tax number of the title of that name; "" when none.
  std::string GetTaxNum(const std::string& zCoName) const;
  // Whether zCoName is one of the partner's titles.
  bool IsKnownTitle(const std::string& zCoName) const;

  const ISuperObject& DataRows() const { return qDataRows; }
  // The rows the dialog's grid shows and edits (the same objects).
  ISuperObject* Rows() { return &qDataRows; }
  // The staff of the company for the handler box: {"ID", "Name"}, by name.
  static ISuperObject GuyRows();
  const ISuperObject& CoRows() const { return qCoRows; }
  const std::string& Caption() const { return FCaption; }
  const std::string& CustID() const { return FCustID; }
  bool IsSystem() const { return FIsSystem; }
  int64_t Refund() const { return FRefund; }
  const TListGroup* ReType() const { return FReType; }
  // "收" for a list whose PayP is "收", else "开".
  std::string PayWord() const;

 private:
  const TListGroup* FReType;
  ISuperObject qDataRows = ISuperObject::Array();
  ISuperObject qCoRows = ISuperObject::Array();
  std::string FCaption, FCoName, FCustID;
  bool FIsSystem = false;
  int64_t FRefund = 1;
};
