#pragma once
// TPayOtherC: the controller of the editor of other income and expense
// (record types 502 and 602): the header, the entry rows of the grid (a
// category, a summary, an amount each), the one money account of the
// document, and loading, checking, saving and printing through
// "PayOtherDBRead" and "PayOtherDBSave".
//
// An entry row: fne_ID (empty for a new entry), fne_SbjCode (the category,
// 0 for an empty row), fne_Somm, fne_Money, fne_FnAccID (the document's
// account), State (1, or 0 for a stored entry the user removed), and for
// display fne_SbjNM (the category's name) and fne_Sum (running total).

#include <array>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnLinesC.h"
#include "funds/uPurPayC.h"

class TPayOtherC : public TFnLinesC {
 public:
  // The account starts as the default account of the money-account cache.
  explicit TPayOtherC(int pTypeID);

  std::string AccID() const override { return qAccID; }
  // A new account is written into every row.
  void SetAccID(const std::string& zAccID) override;

  // The category cell: the name and its subject code among the type's subjects.
  void SetCategory(int zIdx, const std::string& zName);

  // The rows of "FnE", the account of the first of them (else the default
  // account), the category names.
  void LoadAnswer(const ISuperObject& zAnswer) override;
  // The first wrong input before a save, in the page's order: the date in
  // the open period, the account, the handler, the partner (when its box is
  // shown) and a total above 0.
  TFnCheck CheckInput(bool zCustShown) const;

  // ---- printing
  // The grid's columns and the printed ones (with the account after "类别").
  static std::vector<TCol> Cols();
  static std::vector<TCol> PrintCols();
  // The header print parameters: fn_Code "单号", then the partner, date,
  // project, handler and remark with the captions and visibility of their
  // boxes (in that order); values from the header.
  void RegPrintPam(const std::array<TPurPayC::TPamCaption, 5>& zCaptions);
  bool BuildPrintInput(bool zIsView, TFnPrintInput& zInput) override;

 protected:
  // A row with a category.
  bool Chosen(const ISuperObject& zRow) const override;
  // On the document's account, no category.
  void FillNewRow(ISuperObject& zRow) const override;
  // The rows a save sends, on the account.
  ISuperObject SaveEntries() override;

 private:
  std::string qAccID;
};
