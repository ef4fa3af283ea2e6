#pragma once
// TTranC: the controller of the editor of transfers between money accounts
// (record group 6004): the header, the outgoing entry (subject 1901 on the
// outgoing account for the total) and the incoming entries of the grid
// (subject 2901, one per receiving account), loading, checking, saving and
// printing through "PayTranDBRead" and "PayTranDBSave".
//
// An incoming row is a fund entry with the display members fne_FnAccNM (the
// receiving account's name) and fne_Sum (running total).

#include <string>
#include <vector>

#include "core/uColsFunds.h"
#include "core/uPrintPamData.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnLinesC.h"

inline constexpr int cSbjTranOut = 1901;
inline constexpr int cSbjTranIn = 2901;

class TTranC : public TFnLinesC {
 public:
  // The outgoing entry starts on the default account of the money-account cache.
  explicit TTranC(int pTypeID);

  // The outgoing entry.
  const ISuperObject& OutRow() const { return qFnERow; }
  std::string AccID() const override { return TJons::S(qFnERow, col::fne_FnAccID); }
  void SetAccID(const std::string& zAccID) override { qFnERow.SetS(col::fne_FnAccID, zAccID); }

  // The account cell: the name and the id of the account of that name.
  void SetAccount(int zIdx, const std::string& zAccNM);

  // Header reset, no rows, the outgoing entry a default 1901 entry without
  // account, no print rows.
  void Clear() override;
  // The entries of "FnE": the 1901 entry becomes the outgoing entry, the
  // others the rows (named by their accounts); the print rows and the
  // header print parameters follow.
  void LoadAnswer(const ISuperObject& zAnswer) override;
  // The first wrong input before a save: the date in the open period, the
  // outgoing account, the handler, a total above 0.
  TFnCheck CheckInput() const;

  // ---- printing
  static std::vector<TCol> Cols();
  const TPrintPamData& HPrintPam() const { return FHPrintPam; }
  const ISuperObject& PrintRows() const { return FPrinData; }
  bool BuildPrintInput(bool zIsView, TFnPrintInput& zInput) override;

 protected:
  // A row with a receiving account.
  bool Chosen(const ISuperObject& zRow) const override;
  // An incoming entry (subject 2901), no account.
  void FillNewRow(ISuperObject& zRow) const override;
  // The rows a save sends, then the outgoing entry for the total. Refused
  // when a row that stays valid names the outgoing account.
  ISuperObject SaveEntries() override;
  const char* UnAuditMess() const override { return "单据反审核完成..."; }

 private:
  void ResetOut();

  ISuperObject qFnERow;
  TPrintPamData FHPrintPam;
  ISuperObject FPrinData;
};
