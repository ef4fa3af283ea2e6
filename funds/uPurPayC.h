#pragma once
// TPurPayC: what the payment panels decide without a widget. The panel of
// the stock-document editor and the one of the settlement editor are one
// panel logic (TPurPay, TPaySRPay); they differ only where these rules take
// the panel's kind: the layout rows, the deposit and valuation flag (stock
// documents only), when pay-now follows the payable, the tone of the pay-now
// caption, the print parameters and the settlement's own Enter order.
// Besides: which record types show the deposit and are paid in full by the
// walk-in customer, the captions that carry the type's word for paying
// (PayP), the discount edit's maximum and the expense list of the type.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/uPrintPamData.h"
#include "core/uTypeUnits.h"

// The pay-now amount against the payable: above it, below it on a type that
// must be paid, or neither.
enum TPayThisTone { pttPlain, pttOver, pttUnder };

// The document a payment panel serves: a stock document, or a settlement of
// receipts and payments against documents.
enum TPayPanelKind { ppkStock, ppkSettle };

// One input of a panel's layout on its six columns: the control's name, its
// row, first column and span, and how its caption is placed.
struct TPayCell {
  const char* Name;
  int Row, Col, ColSpan;
  TCtrlLType Type;
};

class TPurPayC {
 public:
  TPurPayC() = delete;

  // Documents made from an order (102, 202): the only ones with the deposit edit.
  static bool IsDownPayType(int pTypeID);
  // Purchases and sales (102, 103, 107, 202, 203, 207): a walk-in document of
  // these types is paid in full as soon as its payable changes.
  static bool IsPaidInFull(int pTypeID);
  // Orders (101, 201): paying less now is not marked.
  static bool IsOrder(int pTypeID);

  static std::string PayCaption(const std::string& PayP);      // "应" + PayP + "金额"
  static std::string FnAccCaption(const std::string& PayP);    // PayP + "款账户"
  static std::string PayThisCaption(const std::string& PayP);  // "本次" + PayP + "款"

  static TPayThisTone PayThisTone(int pTypeID, double pPayThis, double pPay);
  // The settlement knows no orders: below the payable is always marked.
  static TPayThisTone PayThisTone(TPayPanelKind pKind, int pTypeID, double pPayThis, double pPay);
  // The caption of edt_PayThis in a tone (blue over, red under, plain).
  static std::string PayThisToneCaption(TPayThisTone pTone, const std::string& PayP);

  // The largest value edt_Disc takes: 100 in ratio mode (a ratio above it
  // would make the discount negative), the goods total in amount mode.
  static double DiscMax(bool pIsRatio, double pGoods);

  // The purchase expense names for the expense type "采购费用", the sales
  // expense names otherwise.
  static TDcItem ExpKind(const std::string& pExpType);

  // One print parameter of the panel: the caption and visibility of its control.
  struct TPamCaption {
    std::string Caption;
    bool IsShow = false;
  };
  // The fields in their print order: Sum, DownPay, Disc, ExpNode, Exp, Pay, FnAcc, PayThis.
  static const std::array<const char*, 8>& PrintFields();
  // The list cleared and filled with the fields in order, with empty values.
  static void RegPrintPam(TPrintPamData& pPam, const std::array<TPamCaption, 8>& pCaptions);

  // ---- the two kinds of panel
  // The inputs row by row: the first row is the stock document's goods total,
  // valuation flag and deposit, or the settlement's documents total and
  // count; the expense and payable row and the discount, account and
  // pay-now row are the same in both.
  static const std::vector<TPayCell>& Layout(TPayPanelKind pKind);
  // The deposit edit (stock documents made from an order) and the valuation
  // flag (stock types that have it); a settlement has neither.
  static bool HasDownPay(TPayPanelKind pKind, int pTypeID);
  static bool HasValued(TPayPanelKind pKind, bool pTypeIsVld);
  // The caption of edt_Sum: "商品金额" or "单据总额".
  static std::string SumCaption(TPayPanelKind pKind);
  // The caption of the discount, as the switch shows it: "折扣金额" in amount
  // mode, "折扣比率" in ratio mode.
  static std::string DiscCaption(bool pIsAmount);
  // Whether pay-now takes the payable whenever the payable changes: a walk-in
  // purchase or sale is paid in full; a settlement pays the payable in full
  // unless the paid-now group is split over two accounts or more.
  // pIsSysCust is asked only when the answer depends on it.
  static bool PayNowFollows(TPayPanelKind pKind, int pTypeID, int pPaidNowRows,
                            const std::function<bool()>& pIsSysCust);
  // Whether a change of pay-now clears the error mark the save check left on it.
  static bool PayNowClearsMark(TPayPanelKind pKind);
  // The print fields of the kind, in order (the settlement has no deposit).
  static std::vector<std::string> PrintFields(TPayPanelKind pKind);
  // The settlement's own Enter order over its inputs (each Enter moves to the
  // next enabled one); none for the stock panel, whose page orders its inputs.
  static const std::vector<const char*>& EnterOrder(TPayPanelKind pKind);

  // One print parameter as registered.
  struct TPamField {
    std::string Field, Caption;
    bool IsShow = false;
  };
  static void RegPrintFields(TPrintPamData& pPam, const std::vector<TPamField>& pFields);
};
