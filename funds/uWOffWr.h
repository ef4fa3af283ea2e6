#pragma once
// TWOffWr: the short-lived request builder of the write-off editor. Made for
// one call with the record type of the page (whose WoLTyp and WoRTyp name
// the two sides), it turns the ticked rows of the two lists into the entries
// of the write-off and sends the save, or sends the un-audit.
//
// A row counts as ticked by the one rule of the write-offs (WoRowSel,
// funds/uWriteOffDB.h), the same the editor's sums use.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnEditC.h"
#include "ui/uBaseC.h"

inline constexpr const char* cMsgWoSideErr = "参数错误！（2401）";

class TWOffWr : public TBaseC {
 public:
  explicit TWOffWr(int pTypeID);

  // The entries of a save: the entries last read (zFnE) each at State 0,
  // then every ticked left row (and right row when the kind has a right
  // list) merged into the entry of its document and subject, or a new entry;
  // a kind without a right list adds one entry without document for the
  // left total. A null reference, with the reason in Mess(), when a side
  // has no subject.
  ISuperObject BuildEntries(const ISuperObject& zRowsL, const ISuperObject& zRowsR, const ISuperObject& zFnE);
  // The send (TFnSend) of {"Fn", "FnE", "IsAudit"} to
  // "WriteOffDBSave"."ExSave", the header copied; false with the reason in
  // Mess() when the entries cannot be made.
  bool Save(TSaveType qSaveType, const ISuperObject& zFn, const ISuperObject& zRowsL, const ISuperObject& zRowsR,
            const ISuperObject& zFnE, TFnSend& zSend);
  // The send of "WriteOffDBSave"."ExUnAudit" {"fn_ID"}.
  static TFnSend AuditUn(const std::string& zID);

  const std::string& Mess() const { return FMess; }

 private:
  std::string FMess;
};
