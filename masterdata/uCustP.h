#pragma once
// Display names and line helpers shared by every screen and route that shows
// or picks a customer, supplier or commodity: the display names, the category
// path, the validity test of a stock-document line, the stock price and stock
// text of a commodity, and the commodity tip with the routine that fills a
// stock-document line (sre_ columns) from a picked commodity.
//
// Commodity tip (one commodity as a document line needs it): "CmID", "CmNM",
// "Code", "BarCode", "Spec", "Unit" (the side's default unit), "UnitB" (base
// unit), "Units" (unit string), "Price" (per "Unit"), "PriceB" (per base
// unit), "Num" 1, "UnitList", "IsIMEI", "IMEI", "ShelSDate", "ShelEDate",
// "ShelDays", "c_TaxRate", "CostAccID", "InvNum" (stock text with the base
// unit), "InvPos" (bin), "InvData" (stock rows), "PriceData" (last prices).

#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// ---- names
// c_Name + "「" + c_PrValue + "」" for a variant, c_Name + "『混搭』" for a main
// row with property names, else c_Name; with zIsSpec, + "-" + c_Spec when
// that is not empty.
std::string GetCmmdtNM(const ISuperObject& pRow, bool zIsSpec = true);
// cn_Name, + "-" + cn_CoName when that is not empty; empty for no row.
std::string GetCustNM(const ISuperObject& pRow);
// Category names from the root down to the category, joined by ">"; empty
// for an empty id or no rows (ct_ID, ct_PID, ct_Name).
std::string GetTypePath(const std::string& zTypeID, const ISuperObject& pTypeRows);
// The display form of a unit string (个,盒(12个),箱(144个)).
std::string GetUnitRCpt(const std::string& zUnits);
// The display columns of commodity rows in lists and pick lists: "c_Units"
// as its display form, "c_Type" as the category path within pTypeRows and
// "c_Name" as the display name with the model text c_Spec. Each path and unit
// form is worked out once, however many rows share it.
void SetCmmdtListCols(const ISuperObject& pRows, const ISuperObject& pTypeRows);
// "物流信息：" + contact, telephone, province, city and address of an
// address text {u, t, p, c, a}; empty when the text is not an object.
std::string GetLogstInfo(const std::string& zAddr);
// The invoice titles of a cn_InvInfo text; a new empty array when the text is
// empty or not an array.
ISuperObject GetIvcInfoArr(const std::string& zText);
// Marks the title of that company name ("S" 1, the others 0); a non-empty
// tax number replaces the one stored with it. Appends {"CoName", "TaxNum",
// "S": 1} when none matched and a name or tax number is given.
void SelIvcInfo(ISuperObject& pArr, const std::string& zCoName, const std::string& zTaxNum);

// ---- price levels and partner texts
// The caption of a price level 1 to 6 (the book's caption settings, else
// 零售价, 最低限价, 批发价, Vip价, 网商价, 渠道价); "零售价" for any other level
// (a stored 7 reads as retail).
std::string GetPriTpCpt(int zPriTp);
// The six levels as a pick-list text: "1=" caption "," ... "6=" caption.
std::string GetPriTpList();
// The payable of a supplier, else the receivable, with 2 decimals; with
// zIsDash a zero balance reads "--".
std::string GetFcStr(bool zIsSupp, bool zIsDash, double zFcAR, double zFcAP);
// Province, + ">" + city when the city is not blank.
std::string GetRegionStr(const std::string& zPrv, const std::string& zCity);
// Telephone, + "(" + other + ")" when the other is not blank.
std::string GetTelStr(const std::string& zTel, const std::string& zOTel);

// ---- the partner and commodity picker
// The picker itself lives with the screens, which install it at start-up
// (SetSelectCustHook); without it nothing is picked.
using TSelectCustFn = std::function<bool(ISuperObject& pRow, TDataItemType zItemType)>;
void SetSelectCustHook(TSelectCustFn zFn);
// Creates the row when there is none, presets its "ID" and "Name", then
// DoShowSelectCust. False, the row left as preset, when nothing was chosen.
bool ShowSelectCust(ISuperObject& pRow, const std::string& zID, const std::string& zName,
                    TDataItemType zItemType);
// Shows the modal picker of the kind; true with the chosen row copied into
// pRow.
bool DoShowSelectCust(ISuperObject& pRow, TDataItemType zItemType);

// ---- document lines
// A line is valid when sre_CmID is not empty and sre_Num is above 0 beyond
// the float tolerance; then, with zIsIMEI, a tracked line (sre_IsIMEI above
// 0) needs an sre_IMEI; with zIsDepot an sre_DepotID; with zIsState State 1.
bool CheckSrERow(const ISuperObject& pRow, bool zIsIMEI, bool zIsDepot, bool zIsState);

// Stock price per base unit from the stock rows (i_ columns): with a depot
// the i_Price of its row (0 when none); without, the total amount over the
// total quantity (10 decimals; 0 when there is no quantity).
double GetInvPrice(const ISuperObject& pInvData, const std::string& zDepotID);
// Stock quantity (i_Num − i_Missing) of the depot, of all rows without one,
// with up to 6 decimals; "0" when the rows are not an array.
std::string GetInvNum(const ISuperObject& pInvData, const std::string& zDepotID);
// i_DepotPost of the depot's row; empty without a depot or a row.
std::string GetInvPos(const ISuperObject& pInvData, const std::string& zDepotID);

// ---- commodity tip
// Price per base unit of a picked commodity from its row with "Price" (last
// prices, newest first): a sale to a given customer takes that customer's last
// sale price, a purchase the last purchase price; without one, a sale takes
// the price of the level (1 retail, 2 c_PrcLOW, 3 c_PrcWTO, 4 c_PrcVIP,
// 5 c_PrcNET, 6 c_PrcCHAN; level 1 without a customer; any other level has no
// price column and takes retail) and a purchase gives 0. A last-price row
// counts only when it holds a price for the side.
double GetTipPrice(const ISuperObject& pRow, const std::string& zCustID, int zPriTp, bool zIsSell);
// The empty tip.
ISuperObject NewCmmdtTip();
// The tip of an "ExReadTipRow" answer.
ISuperObject TipRowToCmmdtTip(const ISuperObject& pRow, const std::string& zCustID, int zPriTp, bool zIsSell,
                              const std::string& zDepotID);
// Reads the commodity ("CmmdtDBRead" / "ExReadTipRow", run locally) and
// answers its tip; a null reference when the id is blank or the commodity is
// unknown.
ISuperObject ReadCmmdtTip(const std::string& zCmID, const std::string& zCustID, int zPriTp, bool zIsSell,
                          const std::string& zDepotID);
// Fills a stock-document line from the commodity: name, codes, units, price
// by level and side, quantity 1, amount, tracking, shelf life, tax, costing
// method, stock text and bin of the depot, State 1, "PriData" and "InvData".
// With zIsBaseUnit the line is in the base unit and priced per base unit.
// Without a line only the answer is given. False when the commodity is
// unknown (the line is then filled with empty values).
bool SetCmmdtToSrE(const std::string& zCmID, const std::string& zDepotID, const std::string& zCustID,
                   const ISuperObject& pLine, int zPriTp, bool zIsBaseUnit, bool zIsSell);
