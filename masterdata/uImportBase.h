#pragma once
// TImportBase: what every spreadsheet importer shares (the commodity,
// partner and CRM-resource importers derive from it; the import wizard
// drives it page by page).
//
// Pages: 0 reads the workbook into rows (Data), 1 turns the rows into the
// records to import (SaveData) and the extra information (DataTree), 2 shows
// that information, 3 sends the records (ImportToDB). NextPage runs the check
// of the page shown and moves on only when it passes; going back and forward
// again runs the checks once more from what was read, never from what an
// earlier pass made: page 0 forgets every read row and message, page 1
// starts from the dictionaries as they were read.
//
// Reading a sheet: rows 2 up to the last used row (row 0 holds the template
// code in A1, row 1 the column titles). An empty row, and the template's
// example row (a required column holding its example text), are skipped; the
// sheet ends at the seventh such row in a row. Any other row is read: it
// counts when every required column is filled, every number column holds a
// number (or nothing) and its code (when the importer has one) is neither one
// of the book's nor one of an earlier row's. A row that fails is a row in
// error: listed with its row number and its reasons on the page of messages
// ("普通商品表第5行：商品名称未填写"), never imported, and nothing is put in
// place of a bad value. Before the import the user chooses to import the
// good rows or none (GoodRowsQuestion). Cell texts are kept plain
// (trimmed): the data layer makes a text safe for SQL once, when it writes
// it, so a dictionary name with "'", "/" or "\" matches its stored entry.
//
// Dictionaries (Dicts): one array of entries per key ("Type", "Source", ...).
// FindOrAddType answers the id of the entry of that name, or creates a new top
// entry {"ct_ID", "ct_PID": "", "ct_Layer": 0, "ct_Type", "ct_Name",
// "State": 1, "IsNew": true}, shown under its group in the tree; NewTypes
// collects the new entries for the request ("T"). Look-ups are hashed, so a
// page of many rows against many entries stays linear.
//
// The workbook is opened with the platform's workbook reader (told by
// content, never renamed), or through the opener when one is set
// (SetBookOpener: a grid in memory in tests and benchmarks). Tips go through
// TJons::ShowTip; the message box of a bad template, and of a workbook whose
// rows are all in error (naming them), through the message-box
// hook (TDlg::ShowMsgW at start-up). Main thread or one task thread at a time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/uSuperObject.h"
#include "masterdata/uImportTemplate.h"

// The cells of a workbook as the importers count them: sheets, columns and
// rows from 0 ("A1" is column 0, row 0).
class TImportSheets {
 public:
  virtual ~TImportSheets() = default;
  virtual int SheetCount() const = 0;
  virtual std::string SheetName(int zSheet) const = 0;
  // The number of rows up to the last used one; 0 for an empty sheet.
  virtual int RowCount(int zSheet) const = 0;
  // The cell's text as stored (empty outside the sheet).
  virtual std::string CellText(int zSheet, int zCol, int zRow) const = 0;
};

// Sheets held in memory: rows of cell texts.
class TImportGrid : public TImportSheets {
 public:
  using TRows = std::vector<std::vector<std::string>>;
  void AddSheet(const std::string& zName, TRows zRows) { FSheets.push_back({zName, std::move(zRows)}); }
  TRows& Rows(int zSheet) { return FSheets.at(zSheet).Rows; }

  int SheetCount() const override { return static_cast<int>(FSheets.size()); }
  std::string SheetName(int zSheet) const override;
  int RowCount(int zSheet) const override;
  std::string CellText(int zSheet, int zCol, int zRow) const override;

 private:
  struct TSheet {
    std::string Name;
    TRows Rows;
  };
  std::vector<TSheet> FSheets;
};

// Messages and tip texts of the import.
inline constexpr const char* cMsgImpNoFile = "请选择数据文件！";
inline constexpr const char* cMsgImpFileMissing = "导入文件不存在，请重新选择！";
inline constexpr const char* cMsgImpNoRows = "未找到有效数据！请检查比填列是否完整";
inline constexpr const char* cMsgImpSame = " 有重名，已修改为";
inline constexpr const char* cMsgImpDone = "导入数据成功！";
inline constexpr const char* cMsgImpRenamed = " 导入成功";
// "请不要更改模板格式，导入文件" + sheet name + "出错！"
std::string ImportSheetHeadError(const std::string& zSheetName);

class TImportBase {
 public:
  // Opens a workbook: the sheets, or nullptr with the reason in zErr. An
  // empty opener restores the workbook reader.
  using TBookOpener = std::function<std::unique_ptr<TImportSheets>(const std::string& zFile, std::string& zErr)>;
  static void SetBookOpener(TBookOpener zOpener);
  // The message box of a refused template.
  using TMsgBoxFn = std::function<void(const std::string& zText)>;
  static void SetMsgBoxHook(TMsgBoxFn zFn);

  TImportBase() = default;
  virtual ~TImportBase() = default;
  TImportBase(const TImportBase&) = delete;
  TImportBase& operator=(const TImportBase&) = delete;

  // ---- the steps an importer gives
  // Keeps the group and the template's server name; importers add their
  // kind, sheet count and dictionaries.
  virtual void Init(int zTypeID);
  // Whether cell A1 of a sheet holds that sheet's code in the group's
  // template (uImportTemplate, the description the served templates are
  // written from).
  virtual bool CheckFileSheetHead(const std::string& zHeadText, int zSheetIndex);
  virtual void SetSheetDataTo(const TImportSheets& zBook, int zSheetIndex) = 0;
  // Sends Request() to the server first ("<SaveRoute>"/"ExBatImport"); true
  // when the answer is valid (the local route has written it then).
  virtual bool ImportToDB();
  virtual const char* SaveRoute() const = 0;
  // {"C": the records, "T": the new dictionary entries}
  virtual ISuperObject Request() const;
  // Page 1's work: the records to import from the read rows; raises with
  // the message that stops the page.
  virtual void BuildRecords() {}

  // ---- pages
  virtual bool CheckPage0();
  // Clears the tree and builds the records; a failure is shown as a tip and
  // leaves no records.
  virtual bool CheckPage1();
  virtual bool CheckPage2() { return true; }
  virtual bool CheckPage3() { return true; }
  // The check of the page shown; false for a page out of 0..3.
  bool CheckPage();
  // CheckPage, then one page on (at most 3); the page shown.
  int NextPage();
  // One page back (at least 0); the page shown.
  int PrevPage();
  // The hint of the page shown.
  std::string TipStep() const;

  // Reads the sheets: the A1 code of each, then its rows (page 0's work).
  // False with the message box when a sheet is missing or its code wrong.
  bool ReadBook(const TImportSheets& zBook);

  // ---- rows in error (page 0)
  // The rows in error, each "[<sheet>表]第N行：<reasons>", in reading order.
  const std::vector<std::string>& RowErrors() const { return FRowErrors; }
  // "有N行数据有误，不会导入。\n是否只导入其余M行数据？…": the question before
  // an import that leaves rows out; empty when no row is in error.
  std::string GoodRowsQuestion() const;

  // ---- what the wizard shows
  int TypeID() const { return FTypeID; }
  int PageIndex() const { return FPageIndex; }
  void SetPageIndex(int v) { FPageIndex = v; }
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& v) { FFileName = v; }
  int SheetCount() const { return FSheetCount; }
  const std::string& TypeName() const { return FTypeName; }
  const std::string& DownLoadFileName() const { return FDownLoadFileName; }
  // The digest (SHA-256, hexadecimal) the template archive of the group must
  // have: the one the build wrote beside the program into
  // "templates/sha256.json" with the templates it ships; nothing when the
  // list or the group is missing.
  static std::optional<std::string> TemplateDigest(const std::string& zGroup);
  // Another list in place of the program folder's (tests); empty gives it back.
  static void SetTemplateDigestFile(const std::string& zFile);
  ISuperObject& Data() { return FData; }
  ISuperObject& SaveData() { return FSaveData; }
  ISuperObject& DataList() { return FDataList; }
  ISuperObject& DataTree() { return FDataTree; }
  // The dictionaries in use on page 1 (key -> entries).
  const ISuperObject& Dicts() const { return FTypeData; }

  // Moves the imported workbook to <folder>/<name><time> 导入成功<ext> (blanks
  // as "_"); the new name, or "" when it could not be moved.
  static std::string RenameImported(const std::string& zFile, const std::string& zTimeText);

  // ---- cell texts
  // Every occurrence of zFrom replaced by zTo.
  static std::string Replaced(std::string zText, const std::string& zFrom, const std::string& zTo);
  // A list cell: full-width commas read as ",", items trimmed, blank ones
  // left out, joined by ",".
  static std::string CommaList(const std::string& zText);
  // The number a cell holds; 0 when it holds none.
  static double Number(const std::string& zText);
  // Whether a cell holds a number (an empty cell holds none, but is no error).
  static bool IsNumber(const std::string& zText);

 protected:
  // ---- reading rows
  // The trimmed cell text.
  static std::string Cell(const TImportSheets& zBook, int zSheet, int zCol, int zRow);
  // Calls zRow for each data row of the sheet, in order, up to the seventh
  // empty or example row in a row; a row in error (see above) is listed in
  // RowErrors, the others are appended to Data and counted in the sheet's
  // message.
  void ReadRows(const TImportSheets& zBook, int zSheet, const std::vector<int>& zCols,
                const std::vector<std::string>& zExamples, const std::function<ISuperObject(int zRow)>& zMake);
  // The rows of a partner or resource sheet: name (column 2) and phone
  // (column 6) required, the example person skipped; the columns from 1 on
  // under zCols, then the thirteen custom fields zCustom + 0 to 12.
  void ReadPersonRows(const TImportSheets& zBook, int zSheet, const std::vector<const char*>& zCols,
                      const std::string& zCustom);
  // The cursor of one row: ReadCell stores the next column's text under a
  // member and moves on.
  struct TCellCursor {
    const TImportSheets& Book;
    int Sheet, Row, Col = 1;
  };
  // With zIsUniqueName the text is made unique (UniqueName) once the row
  // has passed.
  void ReadCell(TCellCursor& zCur, const ISuperObject& zRow, const std::string& zKey, bool zIsUniqueName = false);
  // ReadCell of a number column: a text that is not a number puts the row
  // in error ("零售价“abc”不是数字").
  void ReadNumber(TCellCursor& zCur, const ISuperObject& zRow, const std::string& zKey);
  // A name seen before in this import (or in the book, see SetKnownNames)
  // becomes name_n, n counting for each name on its own (螺丝刀_1,
  // 螺丝刀_2, 扳手_1), with its message.
  std::string UniqueName(const std::string& zName);
  // Names that count as seen before any row is read (the book's).
  void SetKnownNames(std::vector<std::string> zNames) { FKnownNames = std::move(zNames); }
  // The member of a row that holds its code ("" for none), and the book's
  // codes: a code of the book, or one given twice in the file, puts the row
  // in error.
  void SetCodeKey(const std::string& zKey) { FCodeKey = zKey; }
  void SetKnownCodes(std::vector<std::string> zCodes) { FKnownCodes = std::move(zCodes); }
  const std::vector<std::string>& KnownCodes() const { return FKnownCodes; }

  // ---- messages and the tree
  void AddMess(int zImgIdx, const std::string& zMess);
  // Finds or makes group / [subgroup] / leaf; nodes matched by name.
  void AddTree(int zImgIdx, const std::string& zGroup, const std::string& zSub, const std::string& zLeaf);

  // ---- dictionaries
  // The entries as read: key -> rows {ct_ID, ct_PID, ct_Layer, ct_Type, ct_Name, State}.
  void SetReadDict(const std::string& zKey, const ISuperObject& zRows);
  // Rows of a pick list ({"ID", "Text", ct_PID, ct_Layer, ct_Type}) as entries.
  static ISuperObject PickToEntries(const ISuperObject& zPick, int zKind);
  // Starts page 1 from the dictionaries as read.
  void ResetDicts();
  // The id of the entry of that name in the key's entries, or of a new top
  // entry of kind zKind; "" for an empty text.
  std::string FindOrAddType(const std::string& zKey, int zKind, const std::string& zText);
  // The id of the child entry of zPID of that name, or of a new one (layer 1).
  std::string FindOrAddChild(const std::string& zKey, int zKind, const std::string& zPID, const std::string& zText,
                             const std::string& zGroup, const std::string& zSub);
  // The top entry of that name (layer 0), or a new one.
  std::string FindOrAddTop(const std::string& zKey, int zKind, const std::string& zText);
  // Every new entry, for the request's "T".
  ISuperObject NewTypes() const;
  // The tree group of a new top entry of a kind ("" when none).
  static std::string TypeGroupName(int zKind);

  // Stops (raises "第N行电话号码已存在！", the rows named) when a read row's
  // phone (member zKey) is one of the book's or of an earlier row.
  void CheckPhones(const std::string& zKey, const std::vector<std::string>& zBookPhones) const;

  // ---- records of a partner or resource sheet (ReadPersonRows)
  // The start of page 1: no records yet (room for one a row), the
  // dictionaries as read, and the phones (member zPhoneKey) checked against
  // the book's, the texts of zBookPhonesSql (CheckPhones).
  void BeginPersonRecords(const std::string& zPhoneKey, const std::string& zBookPhonesSql);
  // The thirteen custom fields zCustom + 0 to 12, from the row into the record.
  static void CopyCustom(const ISuperObject& zRow, const ISuperObject& zRec, const std::string& zCustom);

  // The abbreviation of a read row: its own (member zAbbrKey), else the
  // pinyin initials of zName.
  static std::string AbbrOf(const ISuperObject& zRow, const std::string& zAbbrKey, const std::string& zName);

  // The texts of a query's first column.
  static std::vector<std::string> ReadTexts(const std::string& zSql);

  int FTypeID = 0;
  int FPageIndex = 0;
  int FSheetCount = 1;
  std::string FTypeName;
  std::string FDownLoadFileName;
  std::string FFileName;
  ISuperObject FData = ISuperObject::Array();
  ISuperObject FSaveData = ISuperObject::Array();
  ISuperObject FDataList = ISuperObject::Array();
  ISuperObject FDataTree = ISuperObject::Array();
  ISuperObject FTypeData = ISuperObject::Object();

 private:
  ISuperObject NewEntry(const std::string& zKey, int zKind, const std::string& zPID, int zLayer,
                        const std::string& zText);
  void IndexDicts();
  ISuperObject TreeChild(const ISuperObject& zNodes, int zImgIdx, const std::string& zName);

  ISuperObject FTypeRead = ISuperObject::Object();
  // key -> name -> id (first entry of that name); key -> pid + "\n" + name -> id
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> FByName, FByTop, FByChild;
  // The title of a column of a sheet (from 0, data from 1) in the template.
  std::string ColumnTitle(int zSheet, int zCol) const;
  // "[<sheet>表]第N行" of a row (from 0), the sheet named when there are several.
  std::string RowPlace(const TImportSheets& zBook, int zSheet, int zRow) const;

  std::unordered_set<std::string> FNames;
  std::vector<std::string> FKnownNames;
  // name -> the last n given to it
  std::unordered_map<std::string, int> FSame;
  std::string FCodeKey;
  std::vector<std::string> FKnownCodes;
  std::unordered_set<std::string> FKnownCodeSet;
  // code -> where it was first read ("第N行", with the sheet when there are several)
  std::unordered_map<std::string, std::string> FSeenCodes;
  std::vector<std::string> FRowErrors;
  // of the row being read: its reasons, and the member to make unique
  std::vector<std::string> FRowWhy;
  std::string FUniqueKey;
};
