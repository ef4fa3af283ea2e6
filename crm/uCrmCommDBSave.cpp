/*
 * Saves a communication record and brings the person's summary columns up to date in one
 * transaction. ExSave checks the ids, writes the record, recomputes the counters from the stored
 * records, copies them to both person tables and last converts a resource at a deal. The order
 * matters: counting before the write would miss the new record. The helpers report failure by
 * throwing, which skips Commit and ends in RaiseLogged.
 */
#include "crm/uCrmCommDBSave.h"

#include <stdexcept>

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "crm/uCrmToCust.h"
#include "masterdata/uCustDBSave.h"
#include "masterdata/uMasterRead.h"

#include <sqlite3.h>

namespace {

const char* const kSaveFailed = "保存数据失败，请稍后重试！";

// Digits only, at least one; false otherwise.
bool ReadNumber(std::string_view zText, int& zValue) {
  // Four digits at most keep the value within 9999, so the int cannot overflow. On false zValue
  // may hold a partial number (12 for "12a"), so callers must test the result before using it.
  if (zText.empty() || zText.size() > 4) return false;
  zValue = 0;
  for (char c : zText) {
    if (c < '0' || c > '9') return false;
    zValue = zValue * 10 + (c - '0');
  }
  return true;
}

struct TCounters {
  int64_t Count = 0;
  std::string LastTime;
  int64_t AvgLen = 0;
};

// Over every record of the person, the one just written included.
TCounters ReadCounters(const std::string& zID) {
  TCounters c;
  int64_t minutes = 0;
  SQLiteDB->ForEachRow("SELECT crc_Time, crc_TimeLen FROM " + TSqlMerge::T(diCrmComm) + " WHERE crc_CRNID = ?",
                       {TSqlArg::Id(zID)}, [&](sqlite3_stmt* st) {
                         ++c.Count;
                         const unsigned char* t = sqlite3_column_text(st, 0);
                         const std::string time = t ? reinterpret_cast<const char*>(t) : "";
                         // Times are compared as text, so the greatest is the latest only in a
                         // form that sorts chronologically, such as fixed width with the year
                         // first. A NULL time counts as empty and never wins.
                         if (time > c.LastTime) c.LastTime = time;
                         const unsigned char* l = sqlite3_column_text(st, 1);
                         // A length that cannot be read adds 0 minutes, yet its record still
                         // counts in the divisor: "00:30:00" and an empty length average 30 / 2 =
                         // 15.
                         minutes += CommLenMinutes(l ? reinterpret_cast<const char*>(l) : "");
                       });
  // The test avoids a division by zero for a person without records; the average then stays 0.
  if (c.Count > 0) c.AvgLen = minutes / c.Count;
  return c;
}

// The counters and the level on one of the person's rows (none when the id
// has no row there).
void WriteCounters(TDcItem zItem, const char* zPrefix, const char* zKey, const std::string& zID,
                   const TCounters& zC, const std::string& zLevel) {
  // The two tables name these columns alike but for the prefix: "cne" gives "cne_CCount", "crn"
  // gives "crn_CCount".
  const std::string p = zPrefix;
  ISuperObject row = ISuperObject::Object();
  row.SetI(p + "_CCount", zC.Count);
  row.SetS(p + "_LTime", zC.LastTime);
  row.SetS(p + "_LevelID", zLevel);
  row.SetI(p + "_CTimeAvgLen", zC.AvgLen);
  // Only a negative result is a failure, so a person who has no row in this table does not abort
  // the save.
  if (SQLiteDB->UpdateData(zItem, std::string(zKey) + " = " + TSqlMerge::X(zID), row) < 0)
    throw std::runtime_error("counters not written");
}

// The resource becomes a customer at its first deal.
void ConvertToCustomer(const std::string& zID) {
  const ISuperObject crm = SQLiteDB->GetRow(diCrmCust, "crn_ID = " + TSqlMerge::X(zID));
  // An id without a resource row, or a resource already flagged, ends here, so a second deal does
  // not write the partner rows again.
  if (!crm || TJons::IV(crm, col::crn_IsCust) == 1) return;
  ISuperObject cust = CrmToCust(crm);
  WriteCustRecord(cust);
  // The update row holds nothing but the flag, so the resource's other columns are not written
  // back from the copy read above.
  ISuperObject flag = ISuperObject::Object();
  flag.SetI(col::crn_IsCust, 1);
  if (SQLiteDB->UpdateData(diCrmCust, "crn_ID = " + TSqlMerge::X(zID), flag) < 0)
    throw std::runtime_error("resource flag not written");
}

}  // namespace

int CommLenMinutes(std::string_view zLen) {
  const size_t a = zLen.find(':');
  if (a == std::string_view::npos) return 0;
  const std::string_view rest = zLen.substr(a + 1);
  const size_t b = rest.find(':');
  int h, m, s = 0;
  // Without a second colon b is npos and substr(0, b) takes the whole rest, which is how "hh:mm"
  // passes. "01:30:45" gives 1 * 60 + 30 = 90, while "00:75" gives 0 because minutes end at 59.
  // Hours are limited only by ReadNumber's four digits.
  if (!ReadNumber(zLen.substr(0, a), h) || !ReadNumber(rest.substr(0, b), m) || m > 59) return 0;
  // The seconds are checked although they are dropped: "00:10:99" gives 0, not 10. A third colon
  // falls into this part and fails as a non-digit.
  if (b != std::string_view::npos && (!ReadNumber(rest.substr(b + 1), s) || s > 59)) return 0;
  return h * 60 + m;
}

ISuperObject TCrmCommDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  if (!TJons::IsJson(pData, true)) return ResultFalse(kSaveFailed);
  // Works on a clone because ChkRowID may put an id into the row. The id is read only afterwards,
  // so the answer names the id the record is stored under.
  ISuperObject rec = pData.Clone();
  if (TJons::S(rec, col::crc_ID).empty()) ChkRowID(rec, col::crc_ID);
  const std::string recID = TJons::S(rec, col::crc_ID), id = TJons::S(rec, col::crc_CRNID);
  if (!IsRowID(recID) || !IsRowID(id)) return ResultFalse(kSaveFailed);
  const std::string level = TJons::S(rec, col::crc_NLevelID);
  if (!level.empty() && !IsRowID(level)) return ResultFalse(kSaveFailed);
  const bool deal = TJons::IV(rec, col::crc_IsDeal) == 1 && TJons::IV(rec, col::crc_TypeID) != 811;
  try {
    TTransaction tx;
    if (SQLiteDB->Ignore(diCrmComm, rec) < 0) throw std::runtime_error("record not written");
    const TCounters c = ReadCounters(id);
    WriteCounters(diCustE, "cne", col::cne_ID, id, c, level);
    WriteCounters(diCrmCust, "crn", col::crn_ID, id, c, level);
    // Runs after WriteCounters, so the resource row that CrmToCust receives already carries the
    // new counts and level.
    if (deal) ConvertToCustomer(id);
    tx.Commit();
  } catch (const std::exception& e) {
    RaiseLogged(kSaveFailed, std::string("沟通记录 ") + recID + ": " + e.what(), "TCrmCommDBSave.ExSave");
  }
  ISuperObject answer = ResultTrue("");
  answer.SetS(col::crc_ID, recID);
  return answer;
}
