#pragma once
// TServerSyncDBSave: writes the server's answer to a synchronisation, in one
// transaction.
//
// An answer to an upload that asked for stamps (see TServerSyncDBRead) has
// "Own" {"UpdateCt", "UpdateDate"}: the stamp the server stored every
// uploaded row with. The rows that went up are then stamped in place
// (TServerSyncImages::Stamp: those still exactly as read), and of the rows
// the answer holds whole (changed by others) a row still marked here is left
// as it is: it was changed here and goes up with the next run. The held-back
// link rows need no voiding then: each of them went up and is stamped as
// the server holds it, or was changed here and keeps its mark.
//
// An answer without "Own" (every row whole) is written as follows.
// The answer's rows are written as sent (the server's counter in UpdateCt
// clears the mark), with one exception: a row that is marked here and is not
// exactly the row that went up was changed locally after the upload was read.
// The server's copy must not replace it; it keeps its mark and goes up with
// the next run. Whether a row changed here is judged before the held-back
// link rows are written: voiding them is this run's own write, and the
// server's copies of the links that went up replace it.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/uSuperObject.h"

class TServerSyncImages;

// The member of an answer that gives the stamp of the uploaded rows.
inline constexpr const char* cSyncOwnStamp = "Own";

class TServerSyncDBSave {
 public:
  // Whether an answer value refuses the run: it has "Result" and that is
  // false or comes with a message.
  static bool IsRefusal(const ISuperObject& pReturnData);

  // Writes the answer value {"Data", "LT", "LD"}, the held-back link rows and
  // the counter. pUploaded is the "Data" of the upload this answer belongs to
  // (a null reference: nothing went up), pImages its rows as read (needed
  // for an answer with "Own"). Answers false and writes nothing for a
  // refusal; a failing write is rolled back and raises, as does an answer
  // with "Own" without the images it needs.
  bool WriteData(const ISuperObject& pReturnData, const ISuperObject& pNotToServerData,
                 const ISuperObject& pUploaded = ISuperObject(), const TServerSyncImages* pImages = nullptr);
  // The rows of the company's book in the answer's "Data" that the last
  // WriteData wrote into the file. Not counted: rows changed here since the
  // upload (left as they are), the held-back link rows (this client's own),
  // and the rows of the accounts' tables that only the server writes (users,
  // logon rows, permission groups, reward points: a sign-on stamps the
  // user's logon row). A run with nothing new on the server has none: the
  // rows that went up come back as their stamp alone.
  int64_t Received() const { return FReceived; }

  // Writes rows as sent, leaving out the rows changed here since the upload;
  // answers how many it wrote.
  int64_t UpdateToDB(const std::string& zTabelName, const ISuperObject& zData);
  void UpdateLastTime(int64_t zLastTime, const std::string& zLastDateTime);
  void UpdateNotToServerData(const ISuperObject& pNotToServerData);
  // Stamps the uploaded error-log rows that were not changed since.
  void UpdateErrLog(int64_t zLastTime, const std::string& zLastDateTime);

 private:
  using TKeySet = std::unordered_set<std::string>;
  // Among the given rows, the keys of those that are marked here and differ
  // from (or were not part of) the upload. Only the rows with these keys are
  // read, a chunk at a time.
  TKeySet KeptRows(const std::string& zTabelName, const ISuperObject& zRows) const;
  // The uploaded rows of a table, key -> row text.
  std::unordered_map<std::string, std::string> UploadedRows(const std::string& zTabelName) const;

  // UpdateToDB with the keys of the rows to leave out already known.
  int64_t WriteRows(const std::string& zTabelName, const ISuperObject& zData, const TKeySet& zKept);

  ISuperObject FUploaded;
  int64_t FReceived = 0;
};
