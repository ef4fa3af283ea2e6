#pragma once
// TFnLinesC: the part the controllers of the two fund editors with an entry
// grid share (other income and expense, transfers): the header (TPayFn of
// kind ftpNode), the entry rows of the grid, the running totals, removing
// rows, loading a document by id, and the save and un-audit requests.
//
// A row counts in the total while it is valid and has its choice of the
// drop-down column; a save sends the rows with their choice and an amount
// above 0 and every stored entry (also one removed, so that the removal is
// written).
//
// A descendant says what the drop-down choice of a row is (Chosen), what a
// new row holds besides a default entry (FillNewRow), how an answer is loaded
// (LoadAnswer), which entries a save sends (SaveEntries), the document's
// money account (AccID, SetAccID) and what a print hands on (BuildPrintInput).

#include <string>

#include "core/uColsFunds.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnEditC.h"
#include "funds/uPayFn.h"

class TFnLinesC : public TFnEditC {
 public:
  // zReadRoute / zSaveRoute: the document's read and save routes.
  TFnLinesC(int pTypeID, const std::string& zReadRoute, const std::string& zSaveRoute);

  TPayFn& PaySRFn() { return qPaySRFn; }
  const TPayFn& PaySRFn() const { return qPaySRFn; }
  const ISuperObject& Rows() const { return qDataRows; }

  std::string AID() const { return qPaySRFn.AID(); }
  // "" reloads the navigation list and starts a new document; another id is
  // read and loaded. False, with the reason in Mess(), when the read fails;
  // the document shown stays as it was.
  bool SetAID(const std::string& zID);
  std::string Code() const { return qPaySRFn.Code(); }
  bool IsNewSt() const { return AID().empty(); }
  bool IsEditSt() const { return !IsNewSt(); }
  bool IsAuditSt() const { return qPaySRFn.Audt(); }
  TSeal State() const { return qPaySRFn.Seal(); }
  // What the editor shows and may do with the document (TFnEditC::DocView).
  TDocView View() const;
  // The state the editor's commands follow (TFnEditC::CmdState).
  TDocState DocState() const { return CmdState(State(), TJons::S(qPaySRFn.Row(), col::fn_Date)); }
  // The document shown is read again when it was voided, restored or
  // audited elsewhere meanwhile; true when it was.
  bool ReReadChanged();
  // Σ fne_Money of the rows that count.
  double Sum() const;
  int Count() const;  // rows not removed
  int CountAll() const { return static_cast<int>(qDataRows.Length()); }

  // The document's money account.
  virtual std::string AccID() const = 0;
  virtual void SetAccID(const std::string& zAccID) = 0;

  // ---- the grid
  // A new row (appended when asked).
  ISuperObject AddNullRow(bool cIsToArr);
  void DelRow(int zIdx);
  // The remove button: a stored entry toggles State between 1 and 0 and
  // stays; a new row goes, and an empty row takes its place when none is left.
  void RemoveRow(int zIdx);
  void SetMoney(int zIdx, double zMoney);
  // Any other editable cell: its text into the row member of its field.
  void SetCellText(int zIdx, const std::string& zField, const std::string& zText);
  // Running totals: fne_Sum with two decimals on the rows that count, "--"
  // on the others.
  void CalcuSumCol();

  // ---- life
  // A new document: header reset, no rows.
  virtual void Clear();
  // A read or save answer {"Fn", "FnE", "InvList"} into the controller.
  virtual void LoadAnswer(const ISuperObject& zAnswer) = 0;
  // Submit's steps (TFnEditC; save-and-new leaves a new document with one
  // empty row): the request of the header and the entries, copied; its
  // answer loaded (LoadAnswer).
  bool PrepareSubmit(TSaveType qSaveType, TFnSend& zSend) override;
  bool TakeSubmit(TSaveType qSaveType, const ISuperObject& zAnswer) override;

  // ---- printing
  // The print input of the document; false, with the reason, when it cannot
  // be printed.
  virtual bool BuildPrintInput(bool zIsView, TFnPrintInput& zInput) = 0;
  // Prints or previews through the print entry; false with the reason.
  bool Print(bool zIsView);

 protected:
  // The row has its choice of the drop-down column.
  virtual bool Chosen(const ISuperObject& zRow) const = 0;
  // A default entry with the descendant's members.
  virtual void FillNewRow(ISuperObject& zRow) const = 0;
  // A valid row with its choice.
  bool Counts(const ISuperObject& zRow) const;
  // A row a save sends: chosen with an amount above 0, or stored.
  bool Sends(const ISuperObject& zRow) const;
  // The entries a save sends; a null reference, with the reason (Refuse),
  // when the rows cannot be sent.
  virtual ISuperObject SaveEntries() = 0;
  // The tip after an un-audit.
  virtual const char* UnAuditMess() const { return cMsgFnSaved; }
  ISuperObject Row(int zIdx) const;
  // The navigation list of an answer, and the document marked in it.
  void TakeNav(const ISuperObject& zAnswer);

  ISuperObject qDataRows;
  TPayFn qPaySRFn;

 private:
  std::string FReadRoute;
  std::string FSaveRoute;
};
