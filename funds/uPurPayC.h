#pragma once
// TPurPayC: what the payment panel of the stock-document editor decides
// without a widget: which record types show the deposit and are paid in full
// by the walk-in customer, the captions that carry the type's word for paying
// (PayP), the state of the pay-now caption, the discount edit's maximum, the
// expense list of the type and the print parameters the panel registers.

#include <array>
#include <string>

#include "core/uTypeUnits.h"
#include "reports/uPrintPamData.h"

// The pay-now amount against the payable: above it, below it on a type that
// must be paid, or neither.
enum TPayThisTone { pttPlain, pttOver, pttUnder };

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
};
