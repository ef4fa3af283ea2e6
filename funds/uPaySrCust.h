#pragma once
// TPaySrCust: the partner chooser of the settlement editor's first page,
// without widgets: the suppliers of a payment (501) or the customers of a
// receipt (601) as list rows, read by category or by a typed text, the
// initial-letter filter over the last list read, the category rows of the
// tree and the captions of the page.
//
// A list row: "ID" (cn_ID), "Code", "Name" (the display name, name and
// company, the one the settlement takes), "PName" (the partner's own name,
// shown in the column "姓名" beside "CoName", so the company is not shown
// twice), "CoName", "Tel" (mobile and telephone, each cut short with "****"
// for a group without the phone right, TRole::GetTelCode), "Region" (province and
// city), "FcOR" (the payable of a supplier or the receivable of a customer,
// two decimals), "Node", "Abbr".

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uColFit.h"

class TPaySrCust {
 public:
  // zIsSupp: suppliers (payments) or customers (receipts); zCustCpt: the
  // type's word for the partner ("供应商", "客户").
  TPaySrCust(bool zIsSupp, const std::string& zCustCpt);

  // The search box's coloured caption.
  std::string SearchCaption() const;
  // The root of the category tree.
  std::string TreeRoot() const;
  // The columns of the partner list.
  std::vector<TCol> Cols() const;
  // How each of them gives way in a list narrower than the columns
  // (uColFit): the code, the name and the balance read whole, the company,
  // telephone, region and note cut.
  static std::vector<TColGive> ColGives();
  // "请选择有效的" + the partner word + "！": choosing with none selected.
  std::string NoChoiceMess() const;

  // The partner categories ("SettingDBRead"."EditType"), first the row
  // {"ct_ID": "0", "ct_PID": "", "ct_Name": "未分类"}.
  ISuperObject ReadTypes() const;
  // The partners of a category (zType) or matching a typed text (zText),
  // without the system partner; they become the full list. False when the
  // read is refused (the list is then empty).
  bool ReadByType(const std::string& zType);
  bool ReadByText(const std::string& zText);
  const ISuperObject& List() const { return FList; }

  // The letter bar: "清" the full list; "@" the partners whose Abbr does not
  // begin with a letter A to Z; a letter those whose Abbr begins with it
  // (either case) and those without Abbr.
  ISuperObject Filter(const std::string& zLetter) const;

 private:
  bool Read(const char* zKey, const std::string& zValue);

  bool FIsSupp;
  std::string FCustCpt;
  ISuperObject FList;
};
