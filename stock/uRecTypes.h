#pragma once
// The questions the stock folder asks about a record type (sr_TypeID,
// sre_TypeID), each answered in one place.
//
// Where the catalogue (s_recordno) holds the answer, it is read from the
// catalogue row in the database, so that a type added after the catalogue
// was loaded counts as well: the family (re_Type: 0 purchase orders, 1 sales
// orders, 2 purchases, 3 sales, 4 stock movements, 5 other), whether the type
// is a return (re_Refund -1), carries stock (re_IsStock), makes a receivable
// or payable (re_IsRP) and its fund document type (re_FnTypeID). A number
// without a catalogue row answers as a type of the family "other" that is
// none of these.
//
// Where the catalogue does not tell the types apart (it shows a transfer as
// just another stock movement, an order and a request for one alike), the
// numbers are named here, and nowhere else.

#include <cstdint>
#include <string>

#include "core/uTypeUnits.h"

namespace rectype {

// ---- from the catalogue -------------------------------------------------------

// What the catalogue row says of a type.
struct TRecFacts {
  bool Known = false;      // the catalogue has a row for it
  TRecType Family = recOther;
  bool Return = false;     // re_Refund -1: goods and money go back
  bool Stock = false;      // re_IsStock: its lines move stock
  bool RP = false;         // re_IsRP: it makes a receivable or a payable
  int64_t FnType = 0;      // re_FnTypeID: the fund document type of its payment part
};
TRecFacts Facts(int64_t zTypeID);

// An order or a return order (families 0 and 1): what closes, and what
// deliveries complete.
bool IsOrder(int64_t zTypeID);
// An order that keeps an open item of its partner for the deposits paid on
// it: an order with a payment part that is not a return order. Its item is
// no receivable or payable of the partner.
bool HoldsDeposits(int64_t zTypeID);
// The document makes an open item of its partner: a receivable or payable,
// or the deposits of an order.
bool MakesPartnerItem(int64_t zTypeID);

// ---- named numbers --------------------------------------------------------------

// Orders and return orders of each side, whose open quantities make the
// ordered (i_OderNum) and sold (i_SellNum) figures of the balance rows.
inline constexpr int64_t kPurchaseOrder = 101, kSalesOrder = 201;
inline constexpr int64_t kPurchaseReturnOrder = 121, kSalesReturnOrder = 221;
inline int64_t OrderOfSide(bool zSell) { return zSell ? kSalesOrder : kPurchaseOrder; }
inline int64_t ReturnOrderOfSide(bool zSell) { return zSell ? kSalesReturnOrder : kPurchaseReturnOrder; }

// Gain and loss documents made from a stock-check sheet (they mark the sheet).
inline constexpr int64_t kCheckGain = 104, kCheckLoss = 204;
// The stock-check sheet itself (盘点单).
inline constexpr int64_t kCheckSheet = 702;

// The documents an order or a purchase request turns into (TInvEditC's
// conversion, the list's 转单): goods received or delivered against an order,
// and the purchase a request leads to.
inline constexpr int64_t kPurchaseRequest = 111;
inline constexpr int64_t kPurchaseReceipt = 102, kSalesDelivery = 202;
inline constexpr int64_t kPurchase = 103, kSale = 203, kRetailSale = 207;
inline constexpr int64_t kPurchaseReturn = 122;
// An order (or request) that converts into a document of its own: 101 → 102,
// 201 → 202, 111 → 103; 0 for any other type.
inline int64_t DeliveryOf(int64_t t) {
  return t == kPurchaseOrder ? kPurchaseReceipt : t == kSalesOrder ? kSalesDelivery : t == kPurchaseRequest ? kPurchase : 0;
}
// A document that only ever comes from an order: its partner is the order's.
inline bool IsOrderDelivery(int64_t t) { return t == kPurchaseReceipt || t == kSalesDelivery; }
// An order placed with a partner, which needs a partner of its own (not the
// walk-in customer).
inline bool IsPartnerOrder(int64_t t) { return t == kPurchaseOrder || t == kSalesOrder; }
// A stock-check document: its lines are the sheet's, their commodities fixed.
inline bool IsCheckResult(int64_t t) { return t == kCheckGain || t == kCheckLoss; }
// Documents that issue tracked goods picked from stock (sales, the loss of a
// stock check, a purchase return): a tracked line keeps the unit its batch
// or serial was picked in.
inline bool PicksTrackedStock(int64_t t) {
  return t == kSalesDelivery || t == kSale || t == kCheckLoss || t == kRetailSale || t == kPurchaseReturn;
}

// Transfers: the issuing lines of a transfer document and the receiving lines
// the save generates from them (the receiving depot, the same quantity). A
// transfer at cost (299) passes the cost to its receipt; a transfer at
// a given value (298) receives at the line's own amount.
inline constexpr int64_t kTransferValued = 298, kTransferAtCost = 299;
inline constexpr int64_t kTransferInValued = 198, kTransferInAtCost = 199;
// A transfer document or one of its issuing lines.
inline bool IsTransfer(int64_t t) { return t == kTransferValued || t == kTransferAtCost; }
// A receiving line the save generated from a transfer's issuing line.
inline bool IsTransferIn(int64_t t) { return t == kTransferInValued || t == kTransferInAtCost; }
// The receiving line types as an SQL list ("198, 199").
inline std::string TransferInList() {
  return std::to_string(kTransferInValued) + ", " + std::to_string(kTransferInAtCost);
}
// The receiving line type of a transfer's issuing line; 0 for any other type.
inline int64_t TransferInOf(int64_t t) {
  return t == kTransferValued ? kTransferInValued : t == kTransferAtCost ? kTransferInAtCost : 0;
}

// Costing: receipts whose cost follows the issues they come from, and the
// issues whose cost another line takes.
inline constexpr int64_t kAsmProduct = 152;  // assembled product (in): the parts issued to its assembly
inline constexpr int64_t kDisPart = 153;     // disassembled part (in): a share of the product issued
inline constexpr int64_t kDisProduct = 252;  // product issued to a disassembly (out)
inline constexpr int64_t kAsmPart = 253;     // part issued to an assembly (out)
inline constexpr int64_t kScrap = 154;       // scrap of an assembly (in): comes in at no cost
inline constexpr int64_t kOpeningStock = 191;  // opening stock of a depot (in): comes in at its typed cost
// Assembly and disassembly documents and their line types.
inline constexpr int64_t kAssembly = 151, kDisassembly = 251;
// The kind box of an assembly page or plan (diADType) names the kinds by
// their document types: "151" 组装, "251" 拆解.
inline std::string KindID(bool zAssembly) { return std::to_string(zAssembly ? kAssembly : kDisassembly); }
// The kind id is an assembly: anything but the disassembly's.
inline bool IsAssemblyKind(const std::string& zID) { return zID != std::to_string(kDisassembly); }
// A line of this type belongs to a document of that type: its own type, or
// for an assembly its product, parts and scrap, for a disassembly its
// product and parts.
inline bool IsLineOf(int64_t zDocType, int64_t zLineType) {
  if (zLineType == zDocType) return true;
  if (zDocType == kAssembly) return zLineType == kAsmProduct || zLineType == kAsmPart || zLineType == kScrap;
  if (zDocType == kDisassembly) return zLineType == kDisProduct || zLineType == kDisPart;
  return false;
}
// The fund type of the expense records of an assembly or disassembly (one
// per payee, beside the document; no payment part).
inline constexpr int64_t kAsmExpense = 503;
// Sales returns received at the cost of the issue they return (sre_SREID).
inline constexpr int64_t kSalesReturn = 222, kSalesReturnFromDoc = 223;
inline bool IsReturnAtSourceCost(int64_t t) { return t == kSalesReturn || t == kSalesReturnFromDoc; }
// A receipt whose cost follows issues.
inline bool IsDerivedIn(int64_t t) {
  return t == kAsmProduct || t == kDisPart || t == kTransferInAtCost || IsReturnAtSourceCost(t);
}
// An issue whose cost another line takes.
inline bool FeedsReceipts(int64_t t) { return t == kTransferAtCost || t == kAsmPart || t == kDisProduct; }

// Which remembered price of the partner and commodity a document's lines
// set: the purchase price (orders, purchases, odd purchases), the sales
// price, or none.
enum class TPriceSide { None, Cost, Sell };
TPriceSide PriceSideOf(int64_t zTypeID);

}  // namespace rectype
