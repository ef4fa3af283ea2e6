#pragma once
// The input panel of the customer and supplier editor as the inputs of the
// generated panel (ui/uPanel.h TUPanel::AddCtrl, each one row high), and the
// checks of its inputs before a save. Headless: the editor (masterdata/uCust)
// adds the inputs to its panel in order.
//
// Panel: six columns. Rows 0 to 5 hold the fixed inputs, row 6 a line, and
// the custom fields follow from row 7, two columns each, three per row. The
// resource editor (crm/uCrmCust) lays its custom fields out the same way from
// its own first row.

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// One input: its name, kind, caption, member, list text (id=text), place
// (row, column, columns), required flag with its hint, pick-list kind and
// caption placement.
struct TCustCtrl {
  std::string Name;
  TCtrlType Type = ctrEdit;
  std::string Cpt;
  std::string Fld;
  std::string List;
  int Row = 0;
  int Col = 0;
  int ColS = 1;
  bool Check = false;
  std::string Hint;  // "必填项" on a required input
  TDcItem DataType = diNode;
  TCtrlLType LType = tctlNode;
};

// The fixed inputs of a customer (zIsCust) or supplier: category, code,
// name, mnemonic, sex, company, phones, WeChat id, (customer only: source and
// price type), province, city, address, owner and the line. zTypeName is
// "客户" or "供应商"; zPriTpList the price-type list ("1=...,2=..."); zPrvList
// the provinces as a comma list.
std::vector<TCustCtrl> CustFixedCtrls(bool zIsCust, const std::string& zTypeName, const std::string& zPriTpList,
                                      const std::string& zPrvList);

// The prefix of the partners' custom values, and the first panel row of the
// partner editor's custom fields.
inline constexpr const char* kCustFldPrefix = "cne_C_";
inline constexpr int kCustFldFirstRow = 7;

// The member of a custom-field slot: "cne_C_" + slot.
std::string CustFldMember(int zSlot);
// Whether the member is the value column of a slot 0 to 12 (the partner
// tables have no other).
bool IsCustFldMember(const std::string& zFld);
// The same for the value columns of another prefix ("crn_C_" of resources).
bool IsFldMember(const std::string& zFld, const std::string& zPrefix);

// One input per definition row (crf_Fld already the member, as the
// controller's ReadFld makes it; crf_Cpt, crf_Type, crf_List) whose member is
// zPrefix + a slot 0 to 12, in the order of the rows: two columns wide, from
// row zFirstRow, column 0, three per row. A drop-down's choices are its own
// ids. Rows of other slots get none and take no place.
std::vector<TCustCtrl> CustFldCtrls(const ISuperObject& zFldData, int zFirstRow,
                                    const std::string& zPrefix = kCustFldPrefix);

// Whether zID is one of the ids of an id=text list ("1=零售价,2=...").
bool IsListID(const std::string& zID, const std::string& zList);

// The first input a save refuses, in the order the save checks them.
enum class TCustInputErr {
  None,
  Name,    // cn_Name empty: "请输入正确姓名！"
  Tel,     // cne_PhnNum not a mobile or fixed-line number: "请输入正确的电话号码！"
  PriceTp  // customer whose cn_PriceTp is not an offered price type
};
TCustInputErr CheckCustInput(const ISuperObject& zRec, bool zIsCust, const std::string& zPriTpList);
// The message of a refusal (empty for None and PriceTp, whose message the
// marked input makes: "请选择有效的价格类型！").
std::string CustInputErrText(TCustInputErr zErr);
