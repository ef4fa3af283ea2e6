#pragma once
// TServerSyncDBRead: reads what a synchronisation uploads.
//
// The upload is {"LT": the last change counter received from the server (-1
// before the first answer, 0 for a full resynchronisation), "Data": physical
// table name -> its rows still marked (UpdateCt 0), "NotData": the held-back
// link rows}. Every marked row of the company goes up, whatever its account
// book, branch or period: a row changed while another branch or an earlier
// period was open must reach the server as well.
//
// Given images (TServerSyncImages), the reader also keeps every uploaded row
// exactly as read, and the upload asks the server for stamps ("Stamps":
// true): the rows that went up come back as the stamp they were stored with,
// not whole (see TServerSyncDBSave).
//
// One upload carries at most MaxUploadRows rows, so that a large backlog (an
// import, a long time offline) goes up in runs that each fit the transfer's
// time-out; the upload then has "More": true and the synchroniser follows up
// at once with the next run.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/uSuperObject.h"

class TServerSyncImages;
struct sqlite3_stmt;

// The member of an upload that asks for stamps instead of the uploaded rows.
inline constexpr const char* cSyncAskStamps = "Stamps";
// The member of an upload that asks for the answer in pages ("Paged": true),
// and the member of an answer, and of the request for the next page, that
// holds the point reached ("Page"); a paged answer also tells the rows sent
// so far ("Sent") and in all ("Total"). Only the last page carries "LT".
inline constexpr const char* cSyncAskPages = "Paged";
inline constexpr const char* cSyncPage = "Page";

class TServerSyncDBRead {
 public:
  // Rows of one upload (all tables together).
  static inline int64_t MaxUploadRows = 20000;

  // The upload, or a null reference when nobody is signed on or the full
  // resynchronisation could not clear the local copy.
  ISuperObject LocalData(bool zAllClear, TServerSyncImages* pImages = nullptr);
  // The same upload as it goes up: Text is byte for byte the JSON text of
  // LocalData's upload without its "More" and "NotData" (the rows written
  // straight from the statements' columns, TSQLiteDB::QueryJson, never made
  // as values), which go apart. False where LocalData gives a null reference.
  // Text is written over what it held, in its room: a caller that hands the
  // former upload's text back spares its growth.
  struct TUpload {
    std::string Text;
    ISuperObject NotData;
    bool More = false;
  };
  bool LocalUpload(bool zAllClear, TServerSyncImages* pImages, TUpload& pUpload);
  // The rows of each table of such an upload's text as values ("Data"), for
  // the write of an answer that holds the uploaded rows instead of a stamp.
  static ISuperObject UploadedRows(const std::string& pUploadText);
  // The counter of the last LocalData (-1 when there was none).
  int64_t LastTime() const { return FLastTime; }

  // The tables whose marked rows are uploaded (T_ToClient 1 in "s_table").
  static std::vector<std::string> SyncTables();
  // The tables a full resynchronisation clears, in order.
  static const std::vector<std::string>& ClearTables();
  // "UpdateCt = 0 AND UserCode = <company>": the marked rows of the company.
  static std::string MarkedWhere();
  // The request of the next page of a paged answer, from the point the
  // last one reached: it uploads nothing (the upload went with the first).
  static ISuperObject NextPageAsk(const ISuperObject& pPage);
  // The key columns of a table in key order, each with whether it is an
  // identifier (BLOB) column.
  using TKeyCols = std::vector<std::pair<std::string, bool>>;
  static TKeyCols KeyColsOf(const std::string& pTabelName);
  // The primary-key text of a row (identifiers upper-case): the same for a
  // row read here and the same row sent back by the server.
  static std::string RowKey(const TKeyCols& pKeyCols, const ISuperObject& pRow);

 private:
  // The marked rows, at most MaxUploadRows of them; More tells whether rows
  // were left for the next upload. pRead reads a table's rows (its SELECT,
  // which steps at most one row more than most): it adds at most most of them
  // to its upload, hands each row stepped to each, and answers the rows stepped.
  using TReadTable = std::function<int64_t(const std::string& table, const std::string& sql, size_t most,
                                           const std::function<void(sqlite3_stmt*)>& each)>;
  static void ReadMarked(bool& More, TServerSyncImages* pImages, const TReadTable& pRead);
  ISuperObject ReadMarked(bool& More, TServerSyncImages* pImages);
  // What both forms of the upload share: nobody signed on (false), the
  // clearing of a full resynchronisation in one transaction with the read,
  // the head (what is asked for, the counter "LT"; whole when pReadMarked
  // runs), the marked rows read by pReadMarked, the held-back rows.
  bool Gather(bool zAllClear, TServerSyncImages* pImages, ISuperObject& pHead,
              const std::function<void(bool& More)>& pReadMarked, bool& More, ISuperObject& NotData);
  ISuperObject ReadNotToServer();
  void ClearCompany();

  int64_t FLastTime = -1;
};
