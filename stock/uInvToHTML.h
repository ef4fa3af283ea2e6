#pragma once
// TInvToHTML: the quick view of a stock document: one row of a document list
// (the list answer already carries the lines, the fund entries and the log as
// JSON texts) rendered as an HTML page: who entered the document and when,
// the document block with the audited stamp, the settlement block with the
// settled stamp, the lines and the operation log. It reads nothing but the
// row, the record-type catalogue (RecCatalog) and the signed-on user's price
// rights (UserMain).
//
// Every value of the row goes into the page escaped (a remark "<b>&" shows as
// typed). A record type without a row, a re_Items that is not JSON, or list
// texts that do not parse give an empty page or leave the block out; a
// document without any fund entry shows its settlement all open, but one of
// a record type without a payment (a transfer, a stock check) shows none.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"
#include "ui/uInfoFormHTML.h"

class TInvToHTML : public TInfoFormHTML {
public:
  TInvToHTML() = default;

  // The page of a list row; empty when the record type has no row or its
  // re_Items is not a JSON object.
  std::string ToHTMLString(const ISuperObject& pData, int zDataRowIndex) override;

  // Whether the list of a record group has a quick view: the stock-document
  // groups 1001-1006, 2001-2006 and 3001-3010.
  static bool HasQuickView(int64_t zTypeGID);
  // The page of a row of the list of group zTypeGID; empty for a group
  // without a quick view or a null row.
  static std::string RowPage(int64_t zTypeGID, int zDataRowIndex, const ISuperObject& pData);

  // The settlement figures of a document (amounts of its record type's side,
  // subject codes sbj + 101, 201, 301, 302, 304): due = total - discount +
  // expenses; paid = paid now + deposit + advance, never the deposit releases
  // (501), which are stored under the order they release; open = due - paid,
  // never below 0.
  struct TSettle {
    double Total = 0, Disc = 0, Exp = 0, Due = 0, Paid = 0, Open = 0;
  };
  static TSettle Settle(double zSumMoney, const ISuperObject& zEntries, int64_t zSbjJS);

private:
  THtml DocBlock(const ISuperObject& pData);
  THtml SettleBlock(const ISuperObject& pData);
  THtml LinesTable(const ISuperObject& pData);
  // The signed-on user may see the prices of this record type's side.
  bool MaySeePrices() const;
  std::string Cfg(const char* zKey) const;

  int64_t FTypeID = 0;
  ISuperObject FTypeData;
  ISuperObject FTypeCfgData;
};
