#pragma once
// TFnLinesC: the part the controllers of the two fund editors with an entry
// grid share (other income and expense, transfers): the header (TPayFn of
// kind ftpNode), the entry rows of the grid, the running totals, removing
// rows, loading a document by id, and the save and un-audit requests.
//
// A descendant says which rows count in the total (Counts), what a new row
// holds (AddNullRow), how an answer is loaded (LoadAnswer) and which entries
// a save sends (SaveEntries).

#include <string>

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
  // Σ fne_Money of the rows that count.
  double Sum() const;
  int Count() const;  // rows not removed
  int CountAll() const { return static_cast<int>(qDataRows.Length()); }

  // ---- the grid
  // A new row (appended when asked).
  virtual ISuperObject AddNullRow(bool cIsToArr) = 0;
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
  // Save, save-and-new (a new document with one empty row), save-and-audit,
  // un-audit; Mess() tells the outcome.
  bool Submit(TSaveType qSaveType);

 protected:
  virtual bool Counts(const ISuperObject& zRow) const = 0;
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
