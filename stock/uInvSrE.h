#pragma once
// TInvSrE: the lines of the stock document an editor works on, a JSON array
// of rows in the column vocabulary of the document lines (sre_ members). It
// reaches the header through the controller's header variable, so it always
// sees the header the controller currently holds.
//
// A line is valid when it has a commodity, a quantity above 0, State 1 and,
// when the record type tracks batches and serial numbers and the line is
// tracked, a batch or serial number (CheckSrERow with the state test, without
// the depot test). Count, Sum and the save data use this test.
//
// Money: an amount is kept as worked out (3 at 0.125 is 0.375, and the goods
// total counts 0.375); cells and prints show it at the book's money places.
// A batch's share of a line's amount goes by quantity, not through a price
// cut at ten places, so a line split or taken whole keeps its amount.
//
// Time keys: lines read from the database carry their stored sre_Time. A line
// that is new to the document (an empty line, a copy made for another serial
// number, a line of a copied document) never carries a key, so that the save
// gives it a fresh one.

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "stock/uInvSR.h"

// A column of the editor's line grid.
struct TLineCol {
  std::string Field, Caption;
  int Width = 0;
  TAlignment Align = taLeftJustify;
  TColTypes Types;
  bool Edit = false;
};

// The line message of a serial line whose quantity is not 1.
inline constexpr const char* cMsgSNOne = ",序列号商品数量只能为1";

class TInvSrE {
public:
  explicit TInvSrE(PInvSR pSrObj);
  TInvSrE(const TInvSrE&) = delete;
  TInvSrE& operator=(const TInvSrE&) = delete;

  const ISuperObject& AList() const { return qSRE; }
  const ISuperObject& SreData() const { return qSRE; }
  // Loads lines (nothing for a null value): an array replaces the lines with
  // copies of its rows, one non-empty object is appended as a copy; then every
  // line's unit prices follow from its amounts (10 decimals, 0 for quantity 0)
  // and the print data is rebuilt.
  void SetSreData(const ISuperObject& pValue);

  void Clear();
  // Loaded lines become new ones: no ids, batches, serial numbers, time keys
  // or related lines; not posted, not audited, not delivered; valid.
  void ClearID();
  // In every line, member zToKey := the text of member zFromKey.
  void CopyColToCol(const std::string& zFromKey, const std::string& zToKey);
  // The line check before a save; pMess gathers "第n行,…\n\r" per faulty
  // line, or "请录入有效的商品信息！" when no line is good. A serial-tracked
  // line of a tracking type carries exactly one unit.
  bool CheckCmmList(std::string& pMess) const;
  // A new empty line with the header's document id, type and depots.
  ISuperObject AddNullCmmRow(bool cIsToArr);
  void DelCmmRow(int RowIdx);
  bool IsLastRowEmpty() const;
  ISuperObject GetCmmdtItem(int pIndex) const;
  ISuperObject Items(int pIndex) const { return GetCmmdtItem(pIndex); }
  // Names of the lines with a commodity, each followed by ","; at most 10
  // characters + ".." + n + "笔", else the first 10 characters + ".." + n + "种".
  std::string GetCmBrief() const;
  // A copy of all lines for the save request: valid lines get sre_SRID :=
  // zSRID and an id when they have none; "PriData" and "InvData" removed.
  ISuperObject GetSaveData(const std::string& zSRID) const;
  // Stock cost price of the line's commodity in its depot, per the line's
  // unit, 2 decimals.
  double GetInvCostPrice(const ISuperObject& zSreRow) const;
  void Depot(const std::string& zDepotID, const std::string& zDepotNm, bool aIsTo, bool aIsCostAmount);
  // Depot and target depot ids into every line with a commodity (an empty
  // argument: the header's).
  void DepotToCmmt(const std::string& zDepotID = "", const std::string& zDepotToID = "");
  // Base quantities and provisional cost of every line with a commodity.
  void UpCmPrice();
  // A batch choice for line zDataIdx: the unit price stays, the amount
  // follows the chosen quantity.
  void EditShel(int zDataIdx, const ISuperObject& pValue);
  // A comma list of serial numbers for line zDataIdx: one line per serial,
  // quantity 1 at zPrice in depot zDepotID.
  void EditSN(int zDataIdx, const std::string& zList, double zPrice, const std::string& zDepotID);
  void SetTypeID(int v);
  void SetAudt(bool v);

  int Count() const;
  int CountAll() const { return static_cast<int>(qSRE.Length()); }
  double Sum() const;
  bool IsIMEI() const;
  // The stored lines prepared for printing: "[" + batch or serial + "]"
  // before the remark.
  ISuperObject PrintData();

  // ---- the arithmetic of one line (member values); no widget involved
  // The text a price or amount cell shows: the book's price or money places.
  static std::string MoneyText(const std::string& zField, double zValue);
  // sre_Amount := sre_Price × sre_Num, unrounded.
  static void PriceTimesNum(const ISuperObject& zLine);
  // What leaving a cell of the column zField with the text zText does to the
  // line; true when a member changed:
  // - quantity → amount := price × quantity; a quantity left as it stands
  //   changes nothing (an amount typed before keeps its value);
  // - price → amount := price × quantity;
  // - amount → the amount at money places, price := amount / quantity to 2
  //   decimals (0 for quantity 0);
  // a price or amount cell left as it shows (MoneyText) keeps the value
  // behind it; text that is no number counts 0; any other column takes the
  // text (a unit from the drop-down).
  static bool EditLine(const ISuperObject& zLine, const std::string& zField, const std::string& zText);
  // May the cell of column zField of the line be edited, the column itself
  // being editable? In a document of type zTypeID, zIsRefundLock for a
  // return made from a given document. The commodity only on a new line
  // that came from no order, not in such a return, not in a stock-check
  // document (and never on a saved tracked line); a tracked line's unit not
  // where its batch or serial is picked from stock; a serial line's
  // quantity never (one serial is one unit).
  // The 单位 cell of a commodity's line with no unit to offer (UnitChoices
  // empty) is not edited.
  static bool CellEditable(const ISuperObject& zLine, const std::string& zField, int64_t zTypeID,
                           bool zIsRefundLock);
  // The units the line's 单位 cell offers: its unit list (sre_UnitList);
  // for a line stored without one (a return made from such a document, say)
  // the names of its unit group (sre_Units), else its own unit.
  static std::vector<std::string> UnitChoices(const ISuperObject& zLine);

  // The columns of the line grid in their order: 序, 商品名称, 规格型号, 数量,
  // 单位, 单价 and 金额 (zPrices: the type shows prices), 库存, 备注, 删除, and
  // the hidden state and tp columns.
  static std::vector<TLineCol> GridCols(bool zPrices);
  // The cells Enter walks through on the line, in column order: the
  // editable columns the line lets the user edit (CellEditable).
  static std::vector<std::string> EnterOrder(const ISuperObject& zLine, bool zPrices, int64_t zTypeID,
                                             bool zIsRefundLock);
  // A character typed on a cell of the line that is not edited (规格型号,
  // 库存): true when it starts the search for the line's commodity in its
  // 商品名称 cell — on a line without a commodity whatever is typed (a name,
  // a code, a bar code), on a line with one anything but a number's first
  // character (a digit or a point, which go on to the next cell taking them,
  // the quantity after 规格型号).
  static bool TypedSeeksGoods(const ISuperObject& zLine, const std::string& zText);
  // Text left in the 商品名称 cell when its editor is committed (Enter, Tab,
  // a click elsewhere) without a commodity taken from the type-ahead list:
  // a commodity is never typed, so a text (blanks trimmed) other than the
  // line's own commodity name matched nothing the user took. The tip that
  // says so, naming the text; empty when the cell holds nothing new (blank,
  // or the line's own name).
  static std::string UntakenGoodsTip(const ISuperObject& zLine, const std::string& zText);

  // The valid-line test of this document's type.
  bool IsValidRow(const ISuperObject& pRow) const;
  // Base units in one unit of the line: 1 without a unit group or without a
  // unit, the group's ratio otherwise (0 for an unknown unit).
  static double LineUnitRatio(const ISuperObject& pRow);

private:
  TInvSR* Header() const { return qSrObj ? *qSrObj : nullptr; }
  bool TypeIsIMEI() const;
  void BuildPrintData();

  ISuperObject qSRE;
  ISuperObject FPrintData;
  PInvSR qSrObj;
};

// The controller's variable that holds the lines object.
using PInvSrE = TInvSrE* const*;
