#pragma once
// TPaySrC: the controller of the settlement editor of receipts and payments
// (record types 501 suppliers and 601 customers). It holds the fund part of
// the settlement (TInvPay with the settlement's money groups: discount,
// expenses, paid now, advance) and the list of the partner's documents it
// settles (PayList, the settled-document rows of the fund reader), reads a
// partner's open documents, keeps the amounts settled per document, checks
// the input before a save, and saves and un-audits through TPaySrWr.
//
// A return counts against the partner: its open amount fns_AmountN is
// negative, and the amount settled on it lies between that and 0.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/uPrintPamData.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnEditC.h"
#include "funds/uInvPay.h"
#include "funds/uPurPayC.h"
#include "ui/uColFit.h"

class TPaySrC : public TFnEditC {
 public:
  explicit TPaySrC(int pTypeID);

  TInvPay& SrfObj() { return *FSrfObj; }
  const ISuperObject& PayList() const { return FPayList; }

  std::string AID() const { return FSrfObj->AID(); }
  // "" reloads the navigation list; another id is read and written. False,
  // with the reason in Mess(), when the read fails (the settlement shown stays).
  bool SetAID(const std::string& zID);
  std::string Code() const { return FSrfObj->Code(); }
  bool IsNewSt() const { return AID().empty(); }
  bool IsEditSt() const { return !IsNewSt(); }
  bool IsAuditSt() const { return FSrfObj->Audt(); }
  TSeal PayState() const;
  // What the editor shows and may do with the settlement (TFnEditC::DocView).
  TDocView View() const;
  // The state the editor's commands follow (TFnEditC::CmdState).
  TDocState DocState() const;
  // The settlement shown is read again when it was voided, restored or
  // audited elsewhere meanwhile; true when it was.
  bool ReReadChanged();

  // Documents with an amount settled now; Σ of those amounts; the payable.
  int InvCount() const;
  double InvSum() const;
  double PayMoney() { return FSrfObj->PayMoney(); }

  // ---- the partner
  // The partner's open documents on the type's side become the list; the
  // partner goes into the header. False, with the reason, when there are
  // none or the read fails (nothing changes then).
  bool ReadSRCustData(const std::string& zCustID, const std::string& zCustNM);

  // ---- the list of documents
  // A tick settles the whole open amount, an untick nothing; then as SetAmount.
  void TickRow(int zIdx, bool zOn);
  // The amount settled now on a document, kept between 0 and its open
  // amount (a return's is negative): a negative amount on a sale or
  // purchase, or one beyond the open amount, is cut back.
  void SetAmount(int zIdx, double zAmount);
  // The row's tick: an amount settled now.
  bool RowTicked(int zIdx) const;

  // ---- life
  // A new settlement: new header, empty groups, empty list, navigation
  // list reloaded.
  void Clear();
  // A read or save answer {"Fn", "FnE", "FnS", "InvList"} into the controller.
  void WriteData(const ISuperObject& zAnswer);
  // The first wrong input before a save: the partner, the date in the open
  // period, the handler, then paid now against the payable (short, over,
  // not above 0).
  TFnCheck CheckInput();
  // Submit's steps (TFnEditC): the request of the settlement (TPaySrWr,
  // the rows copied); its answer written into the editor (WriteData).
  bool PrepareSubmit(TSaveType qSaveType, TFnSend& zSend) override;
  bool TakeSubmit(TSaveType qSaveType, const ISuperObject& zAnswer) override;

  // ---- printing
  static std::vector<TCol> Cols();
  // How each column of Cols() gives way in a grid narrower than the columns
  // (uColFit): the number and the tick kept; the document's number, kind,
  // date and every amount (本次结算金额 too) read whole; the goods' brief
  // and the filler column cut first.
  static std::vector<TColGive> ColGives();
  // The room beside a text the documents grid keeps in a column, the cell's
  // inset at either side and its grid line: small enough that on an
  // 800 x 600 screen the columns fit with every caption whole.
  static constexpr int kColTextPad = 7;
  // The header print parameters "fn_CustNM", "fn_Date", "fn_GuyNM" with the
  // captions and visibility of their inputs.
  void RegPrintPam(const std::array<TPurPayC::TPamCaption, 3>& zCaptions);
  const TPrintPamData& HPrintPam() const { return FHPrintPam; }
  bool BuildPrintInput(bool zIsView, TFnPrintInput& zInput);
  bool Print(bool zIsView);

 private:
  std::unique_ptr<TInvPay> FSrfObj;
  ISuperObject FPayList;
  TPrintPamData FHPrintPam;
};
