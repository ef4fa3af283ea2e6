#pragma once
// TWOffC: the controller of the write-off editor (record types 301...313,
// record group 6003). It holds the header, the open items of the two lists
// (left and right) and the entries of the document as last read, reads a
// partner's open items, keeps the ticks and amounts of the lists, works out
// the two sums and their difference, and saves and un-audits through
// TWOffWr. The kind's sides come from its record type (WoLTyp, WoRTyp,
// WoIsRGrid, IsCustT).
//
// A list row: "ID" (the document owning the open item), "fne_ID" (the entry
// of this write-off settling it, if any), "Sel" (1 ticked, 0 not), "Code",
// "Type", "Date", "Money", "ExpMoney", "MoneyN" (open amount), "MoneyT"
// (amount settled now).

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnEditC.h"
#include "funds/uPayFn.h"

inline constexpr const char* cMsgWoNotEqual = "左右表格所选择金额总和必须相等！";
inline constexpr const char* cMsgWoZero = "核销金额必须大于 0！";

// The difference label and the image of the middle panel.
struct TWoDiff {
  std::string Text;  // "" when the sums are equal
  int Img = 2;       // 0 left larger, 1 right larger, 2 equal
};

class TWOffC : public TFnEditC {
 public:
  explicit TWOffC(int pTypeID);

  TPayFn& PaySRFn() { return qPaySRFn; }
  const TPayFn& PaySRFn() const { return qPaySRFn; }
  const ISuperObject& RowsL() const { return qDataRowsL; }
  const ISuperObject& RowsR() const { return qDataRowsR; }
  const ISuperObject& DataFnE() const { return qDataFnE; }

  std::string AID() const { return qPaySRFn.AID(); }
  // "" starts a new write-off; another id is read and loaded. False, with
  // the reason in Mess(), when the read fails (the write-off shown stays).
  bool SetAID(const std::string& zID);
  std::string Code() const { return qPaySRFn.Code(); }
  std::string CustID() const { return qPaySRFn.CustID(); }
  std::string CustNM() const { return qPaySRFn.CustNM(); }
  std::string CustTID() const { return qPaySRFn.CustTID(); }
  std::string CustTNM() const { return qPaySRFn.CustTNM(); }
  bool IsNewSt() const { return AID().empty(); }
  bool IsEditSt() const { return !IsNewSt(); }
  bool IsAuditSt() const { return qPaySRFn.Audt(); }
  TSeal State() const { return qPaySRFn.Seal(); }
  // The state the page's commands follow (TFnEditC::CmdState); the page
  // names no closed month.
  TDocState DocState() const { return CmdState(State(), ""); }
  int TypeL() const { return static_cast<int>(WoLTyp()); }
  int TypeR() const { return static_cast<int>(WoRTyp()); }
  // The kind has a right list.
  bool HasRight() const { return TypeR() != woNode; }

  // ---- choosing partners ("查询往来账")
  // The first partner: when it changes, the header takes it and its open
  // items of the left side (and of the right side when the right list is
  // its own) replace the lists. False, with the reason, when a read fails.
  bool SetCust(const std::string& zID, const std::string& zName);
  // The second partner: when it changes, the header takes it and its open
  // items of the right side replace the right list.
  bool SetCustTo(const std::string& zID, const std::string& zName);

  // ---- editing the lists (zRight: the right list)
  // A tick puts the whole open amount into "MoneyT", an untick 0; then as
  // SetAmount.
  void TickRow(bool zRight, int zIdx, bool zOn);
  // The amount, kept at most at the open amount; ticked when above 0;
  // "MoneyT" the amount (0 when negative), "Sel" 1 or 0.
  void SetAmount(bool zRight, int zIdx, double zAmount);
  // Σ "MoneyT" of the ticked rows; without a right list SumR is SumL.
  double SumL() const;
  double SumR() const;
  TWoDiff Diff() const;
  // Before a save: equal sums, then a left sum above 0.
  TFnCheck CheckInput() const;

  // ---- life
  // A new write-off: header reset, lists and entries emptied.
  void Clear();
  // A read or save answer {"Fn", "FnE", "FnC", "InvList"} into the editor:
  // the settled items split into the lists by subject, each with "MoneyT" =
  // its entry's amount and, once audited, its open amount as it was before.
  void LoadAnswer(const ISuperObject& zAnswer);
  // Submit's steps (TFnEditC): the request with the entries (TWOffWr; false
  // with Mess() when they cannot be made); its answer loaded (LoadAnswer).
  bool PrepareSubmit(TSaveType qSaveType, TFnSend& zSend) override;
  bool TakeSubmit(TSaveType qSaveType, const ISuperObject& zAnswer) override;

  static std::vector<TCol> Cols();

 private:
  ISuperObject ReadItems(const std::string& zCustID, int zSide);
  ISuperObject ListRow(bool zRight, int zIdx) const;

  ISuperObject qDataRowsL;
  ISuperObject qDataRowsR;
  ISuperObject qDataFnE;
  TPayFn qPaySRFn;
};
