/*
 * Runs the import of a workbook as a sequence of pages, each left through its check. Page 0 reads
 * the sheets into FData, with ReadRows as the shared row loop that sorts out bad rows; page 1 has
 * BuildRecords turn FData into FSaveData, and dictionary entries missing on the way are added by
 * the FindOrAdd methods. Request then joins the records and the new entries for ImportToDB. Names,
 * codes, errors and dictionaries are shared members, so a repeated run depends on the resets in
 * CheckPage0, CheckPage1 and ResetDicts.
 */
#include "masterdata/uImportBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "core/uColsType.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uPYIndexUnit.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "platform/WorkbookReader.h"

namespace {

// The custom fields of a person row: zCustom + 0 to 12.
constexpr int cPersonCustomLast = 12;

// A workbook on disk through the platform's reader; rows and columns from 0.
class TWorkbookSheets : public TImportSheets {
 public:
  bool Open(const std::string& zFile, std::string& zErr) {
    if (FBook.Open(QString::fromStdString(zFile))) return true;
    zErr = FBook.ErrorText().toStdString();
    return false;
  }
  int SheetCount() const override { return FBook.SheetCount(); }
  std::string SheetName(int zSheet) const override { return FBook.SheetName(zSheet).toStdString(); }
  int RowCount(int zSheet) const override { return FBook.LastRow(zSheet); }
  std::string CellText(int zSheet, int zCol, int zRow) const override {
    // The reader counts from 1 and this interface from 0, so cell (0, 0) is read there as (1, 1).
    return FBook.CellText(zSheet, zCol + 1, zRow + 1).toStdString();
  }

 private:
  hsp::TWorkbookReader FBook;
};

std::unique_ptr<TImportSheets> OpenWorkbook(const std::string& zFile, std::string& zErr) {
  auto book = std::make_unique<TWorkbookSheets>();
  if (!book->Open(zFile, zErr)) return nullptr;
  return book;
}

// The static lives inside the function so that it exists at its first use, whatever the order in
// which other statics are set up.
TImportBase::TBookOpener& Opener() {
  static TImportBase::TBookOpener fn;
  return fn;
}

TImportBase::TMsgBoxFn& MsgBox() {
  static TImportBase::TMsgBoxFn fn;
  return fn;
}

// How many empty or example rows in a row end a sheet.
constexpr int cMaxInvalidRun = 7;
// How many rows in error the message of a workbook without good rows names.
constexpr size_t cTipErrors = 5;

// The number of a trimmed text, whole: "12.5", "-3", "+7", "1e3"; never by
// the locale. False for anything else and for infinities.
bool ParseNumber(const std::string& zText, double& zValue) {
  const char* p = zText.data();
  const char* end = p + zText.size();
  // from_chars takes a leading minus but no plus, so a plus is stepped over first; a lone "+" is
  // then empty and refused.
  if (p != end && *p == '+') ++p;
  if (p == end) return false;
  const auto r = std::from_chars(p, end, zValue);
  // The whole text must be used up: "12a" stops at the "a" and fails. from_chars also reads "inf"
  // and "nan", which isfinite turns away.
  return r.ec == std::errc() && r.ptr == end && std::isfinite(zValue);
}

// Text beyond 127 bytes is cut, so this suits short patterns with a single %d; names and codes are
// joined as strings instead.
std::string Fmt(const char* zFmt, int zN) {
  char buf[128];
  std::snprintf(buf, sizeof buf, zFmt, zN);
  return buf;
}

}  // namespace

std::string ImportSheetHeadError(const std::string& zSheetName) {
  return "请不要更改模板格式，导入文件" + zSheetName + "出错！";
}

// ---------------------------------------------------------------- TImportGrid

std::string TImportGrid::SheetName(int zSheet) const {
  return zSheet >= 0 && zSheet < SheetCount() ? FSheets[zSheet].Name : std::string();
}

int TImportGrid::RowCount(int zSheet) const {
  return zSheet >= 0 && zSheet < SheetCount() ? static_cast<int>(FSheets[zSheet].Rows.size()) : 0;
}

std::string TImportGrid::CellText(int zSheet, int zCol, int zRow) const {
  // Rows may differ in length, and a place outside the grid reads as an empty cell, so ReadRows
  // can probe up to the template's full width.
  if (zSheet < 0 || zSheet >= SheetCount() || zRow < 0 || zCol < 0) return {};
  const TRows& rows = FSheets[zSheet].Rows;
  if (zRow >= static_cast<int>(rows.size()) || zCol >= static_cast<int>(rows[zRow].size())) return {};
  return rows[zRow][zCol];
}

// ---------------------------------------------------------------- hooks

void TImportBase::SetBookOpener(TBookOpener zOpener) { Opener() = std::move(zOpener); }
void TImportBase::SetMsgBoxHook(TMsgBoxFn zFn) { MsgBox() = std::move(zFn); }

// ---------------------------------------------------------------- pages

void TImportBase::Init(int zTypeID) {
  FTypeID = zTypeID;
  FDownLoadFileName = std::to_string(zTypeID);
}

// A sheet is recognised by the code in its first cell, not by its name. A type without a template
// fails for every sheet.
bool TImportBase::CheckFileSheetHead(const std::string& zHeadText, int zSheetIndex) {
  const TImportTemplate* t = FindImportTemplate(FTypeID);
  return t && zSheetIndex >= 0 && zSheetIndex < static_cast<int>(t->Sheets.size()) &&
         zHeadText == t->Sheets[zSheetIndex].Code;
}

bool TImportBase::CheckPage() {
  switch (FPageIndex) {
    case 0: return CheckPage0();
    case 1: return CheckPage1();
    case 2: return CheckPage2();
    case 3: return CheckPage3();
    default: return false;
  }
}

int TImportBase::NextPage() {
  // On page 3 the check still runs, so a further call repeats its work, but the index stays at 3.
  if (CheckPage() && FPageIndex < 3) ++FPageIndex;
  return FPageIndex;
}

int TImportBase::PrevPage() {
  // Going back clears nothing; the results of a page are replaced when its check runs again.
  if (FPageIndex > 0) --FPageIndex;
  return FPageIndex;
}

std::string TImportBase::TipStep() const {
  switch (FPageIndex) {
    case 1: return "导入有效数据概述，如果数量不符，请检查模板必填字段是否填写完整...";
    case 2:
      return FDataTree.Length() == 0 ? "没有需要额外处理的数据，您可以直接点击下一步即可！"
                                     : "下表中列出一同导入的附加信息，检查无误后，点击下一步...";
    case 3: return "导入过程可能需要数分钟，请不要关闭计算机及断开网络。";
    default: return {};
  }
}

bool TImportBase::CheckPage0() {
  // Everything gathered from an earlier file goes first. Names left in FNames would give the same
  // file's rows suffixes on a second reading, and codes left in FSeenCodes would reject them as
  // duplicates.
  FData = ISuperObject::Array();
  FDataList = ISuperObject::Array();
  FNames.clear();
  FSame.clear();
  FSeenCodes.clear();
  FRowErrors.clear();
  if (StrIsEmpty(FFileName)) {
    TJons::ShowTip(cMsgImpNoFile);
    return false;
  }
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined gives false instead of an
  // exception.
  if (!std::filesystem::is_regular_file(std::filesystem::path(FFileName), ec)) {
    TJons::ShowTip(cMsgImpFileMissing);
    return false;
  }
  std::string err;
  // An opener set through SetBookOpener replaces the workbook reader entirely. Either one answers
  // null on failure, and a general text stands in when it gives no reason.
  std::unique_ptr<TImportSheets> book = Opener() ? Opener()(FFileName, err) : OpenWorkbook(FFileName, err);
  if (!book) {
    TJons::ShowTip(err.empty() ? "文件损坏或格式与内容不符！" : err);
    return false;
  }
  if (!ReadBook(*book)) return false;
  // No good row has two causes: nothing was filled in, or each filled row was in error. The second
  // names the first rows, so 8 errors give five lines and a line of dots.
  if (FData.Length() == 0) {
    if (FRowErrors.empty()) {
      TJons::ShowTip(cMsgImpNoRows);
      return false;
    }
    // the rows in error named in a message box, which holds them whole
    std::string text = Fmt("没有可导入的数据：%d行数据有误。", static_cast<int>(FRowErrors.size()));
    for (size_t i = 0; i < FRowErrors.size() && i < cTipErrors; ++i) text += "\n" + FRowErrors[i];
    if (FRowErrors.size() > cTipErrors) text += "\n……";
    if (MsgBox()) MsgBox()(text);
    else TJons::ShowTip(text);
    return false;
  }
  AddMess(2, Fmt("一共导入%d行记录", static_cast<int>(FData.Length())));
  // Some bad rows do not stop the page as long as one good row is left; GoodRowsQuestion supplies
  // the text for asking the user about it.
  if (!FRowErrors.empty()) {
    AddMess(0, Fmt("有%d行数据有误，不会导入：", static_cast<int>(FRowErrors.size())));
    for (const std::string& e : FRowErrors) AddMess(0, e);
  }
  return true;
}

std::string TImportBase::GoodRowsQuestion() const {
  // An empty answer means that there is nothing to ask.
  if (FRowErrors.empty()) return {};
  return Fmt("有%d行数据有误，不会导入。\n", static_cast<int>(FRowErrors.size())) +
         Fmt("是否只导入其余%d行数据？\n选“取消”则不导入任何数据。", static_cast<int>(FData.Length()));
}

bool TImportBase::ReadBook(const TImportSheets& zBook) {
  // Known names join the names in use, so an equal name in the workbook is renamed by UniqueName.
  // Known codes are kept apart because an equal code rejects the row.
  for (const std::string& name : FKnownNames) FNames.insert(name);
  FKnownCodeSet.clear();
  for (const std::string& code : FKnownCodes)
    if (const std::string c = StrTrim(code); !c.empty()) FKnownCodeSet.insert(c);
  for (int i = 0; i < FSheetCount; ++i) {
    // A missing sheet is treated like a changed template. Having no name, it is called by its
    // position, counted from 1.
    if (i >= zBook.SheetCount() || !CheckFileSheetHead(Cell(zBook, i, 0, 0), i)) {
      const std::string name = i < zBook.SheetCount() ? zBook.SheetName(i) : "（第" + std::to_string(i + 1) + "个表）";
      // Rows of the sheets before this one are already in FData and are dropped, so a workbook is
      // taken with all its expected sheets or not at all.
      FData = ISuperObject::Array();
      if (MsgBox()) MsgBox()(ImportSheetHeadError(name));
      else TJons::ShowTip(ImportSheetHeadError(name));
      return false;
    }
    SetSheetDataTo(zBook, i);
  }
  return true;
}

bool TImportBase::CheckPage1() {
  FDataTree = ISuperObject::Array();
  // BuildRecords reports a problem by throwing, as CheckPhones does; the exception's text is what
  // the user reads. The half-built records are dropped, and the user stays on page 1.
  try {
    BuildRecords();
  } catch (const std::exception& e) {
    FSaveData = ISuperObject::Array();
    TJons::ShowTip(e.what());
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- rows

std::string TImportBase::Cell(const TImportSheets& zBook, int zSheet, int zCol, int zRow) {
  return StrTrim(zBook.CellText(zSheet, zCol, zRow));
}

std::string TImportBase::ColumnTitle(int zSheet, int zCol) const {
  const TImportTemplate* t = FindImportTemplate(FTypeID);
  // Column 0 is not in the template's list, so sheet column 1 is Columns[0]. A column outside the
  // list is called by its number from 1: index 3 gives "第4列".
  if (!t || zSheet < 0 || zSheet >= static_cast<int>(t->Sheets.size()) || zCol < 1 ||
      zCol > static_cast<int>(t->Sheets[zSheet].Columns.size()))
    return "第" + std::to_string(zCol + 1) + "列";
  std::string title = t->Sheets[zSheet].Columns[zCol - 1].Title;
  // The star at the end of a template title is left out of messages.
  if (!title.empty() && title.back() == '*') title.pop_back();
  return title;
}

std::string TImportBase::RowPlace(const TImportSheets& zBook, int zSheet, int zRow) const {
  return (FSheetCount > 1 ? zBook.SheetName(zSheet) + "表" : std::string()) + "第" + std::to_string(zRow + 1) + "行";
}

// Reads the data rows of one sheet. zMake builds the record of a row and may add reasons to
// FRowWhy or name a FUniqueKey through ReadCell and ReadNumber; if it answers null, the row is
// left out without an error. A row with a reason goes to FRowErrors, the others to FData.
void TImportBase::ReadRows(const TImportSheets& zBook, int zSheet, const std::vector<int>& zCols,
                           const std::vector<std::string>& zExamples,
                           const std::function<ISuperObject(int zRow)>& zMake) {
  const TImportTemplate* t = FindImportTemplate(FTypeID);
  int lastCol = 0;
  for (int col : zCols) lastCol = std::max(lastCol, col);
  // The search for content covers the optional columns too, so a row filled only there is reported
  // for its missing required cells instead of passing as blank.
  if (t && zSheet < static_cast<int>(t->Sheets.size()))
    lastCol = std::max(lastCol, static_cast<int>(t->Sheets[zSheet].Columns.size()));
  const int last = zBook.RowCount(zSheet);
  int invalidRun = 0, count = 0;
  // Data begins at index 2, which messages show as row 3.
  for (int row = 2; row < last; ++row) {
    bool content = false, example = false;
    for (int col = 1; col <= lastCol && !content; ++col) content = !Cell(zBook, zSheet, col, row).empty();
    for (int col : zCols) {
      const std::string text = Cell(zBook, zSheet, col, row);
      // An example text counts only in the required columns, and there it must match the whole
      // cell.
      for (const std::string& e : zExamples) example = example || text == e;
    }
    if (!content || example) {
      // The seventh blank or example row in succession ends the sheet, and rows below it are not
      // read. Six of them followed by a filled row do not, since that row sets the count back to
      // 0, even if it turns out to be in error.
      if (++invalidRun >= cMaxInvalidRun) break;
      continue;
    }
    invalidRun = 0;
    // The reasons and the unique key belong to one row and must be emptied before the required
    // cells are tested and zMake runs, as both add to them.
    FRowWhy.clear();
    FUniqueKey.clear();
    for (int col : zCols)
      if (Cell(zBook, zSheet, col, row).empty()) FRowWhy.push_back(ColumnTitle(zSheet, col) + "未填写");
    ISuperObject rec = zMake(row);
    if (!rec) continue;
    const std::string where = RowPlace(zBook, zSheet, row);
    if (!FCodeKey.empty()) {
      const std::string code = rec.S(FCodeKey);
      if (!code.empty()) {
        // A code already known is reported as existing; one repeated within the workbook is
        // reported with the place of the row that had it first.
        if (FKnownCodeSet.count(code))
          FRowWhy.push_back("编码“" + code + "”已存在");
        else if (auto it = FSeenCodes.find(code); it != FSeenCodes.end())
          FRowWhy.push_back("编码“" + code + "”与" + it->second + "重复");
      }
    }
    if (!FRowWhy.empty()) {
      std::string text = where + "：";
      for (size_t i = 0; i < FRowWhy.size(); ++i) text += (i ? "；" : "") + FRowWhy[i];
      FRowErrors.push_back(std::move(text));
      continue;
    }
    // The code is noted only once the row is accepted, so a rejected row does not make a later,
    // correct row with the same code a duplicate.
    if (!FCodeKey.empty() && !rec.S(FCodeKey).empty()) FSeenCodes.emplace(rec.S(FCodeKey), where);
    // Renaming also waits for acceptance; otherwise a rejected row would use up a name and leave a
    // message about it.
    if (!FUniqueKey.empty()) rec.SetS(FUniqueKey, UniqueName(rec.S(FUniqueKey)));
    // The row number as the user sees it, from 1; CheckPhones names rows by it.
    rec.SetI("RowNo", row + 1);
    FData.Add(rec);
    ++count;
  }
  AddMess(3, zBook.SheetName(zSheet) + Fmt("表导入%d行记录", count));
}

void TImportBase::ReadPersonRows(const TImportSheets& zBook, int zSheet, const std::vector<const char*>& zCols,
                                 const std::string& zCustom) {
  // Columns 2 and 6 are required. One cursor walks the cells from left to right, so zCols must
  // list the keys in sheet order, with the 13 custom fields directly after them.
  ReadRows(zBook, zSheet, {2, 6}, {cImportExamplePerson}, [&](int zRow) {
    ISuperObject row = ISuperObject::Object();
    TCellCursor cur{zBook, zSheet, zRow};
    for (const char* key : zCols) ReadCell(cur, row, key);
    for (int k = 0; k <= cPersonCustomLast; ++k) ReadCell(cur, row, zCustom + std::to_string(k));
    return row;
  });
}

void TImportBase::BeginPersonRecords(const std::string& zPhoneKey, const std::string& zBookPhonesSql) {
  FSaveData = ISuperObject::Array();
  // Entries added by an earlier build are removed before the new one starts. CheckPhones throws on
  // a clash, which ends the build before a record is made.
  ResetDicts();
  CheckPhones(zPhoneKey, ReadTexts(zBookPhonesSql));
  FSaveData.Reserve(FData.Length());
}

std::string TImportBase::AbbrOf(const ISuperObject& zRow, const std::string& zAbbrKey, const std::string& zName) {
  const std::string abbr = zRow.S(zAbbrKey);
  return abbr.empty() ? GetPYIndexStr(zName) : abbr;
}

void TImportBase::CopyCustom(const ISuperObject& zRow, const ISuperObject& zRec, const std::string& zCustom) {
  for (int k = 0; k <= cPersonCustomLast; ++k) zRec.SetS(zCustom + std::to_string(k), zRow.S(zCustom + std::to_string(k)));
}

void TImportBase::ReadCell(TCellCursor& zCur, const ISuperObject& zRow, const std::string& zKey,
                           bool zIsUniqueName) {
  // Each read moves the cursor one column on, so a cell cannot be left out without shifting the
  // keys after it.
  zRow.SetS(zKey, Cell(zCur.Book, zCur.Sheet, zCur.Col++, zCur.Row));
  if (zIsUniqueName) FUniqueKey = zKey;
}

void TImportBase::ReadNumber(TCellCursor& zCur, const ISuperObject& zRow, const std::string& zKey) {
  // The column is kept before ReadCell moves the cursor; the message would otherwise name the
  // column to the right.
  const int col = zCur.Col;
  ReadCell(zCur, zRow, zKey);
  const std::string text = zRow.S(zKey);
  // An empty cell is accepted here; a required one is caught by ReadRows.
  if (!text.empty() && !IsNumber(text)) FRowWhy.push_back(ColumnTitle(zCur.Sheet, col) + "“" + text + "”不是数字");
}

std::string TImportBase::UniqueName(const std::string& zName) {
  if (FNames.insert(zName).second) return zName;
  std::string name;
  int& n = FSame[zName];
  // If "A" and "A_1" are taken, the next "A" becomes "A_2". FSame remembers the last number tried
  // for each name, so later duplicates go on from there instead of from 1.
  do name = zName + "_" + std::to_string(++n);
  while (!FNames.insert(name).second);
  AddMess(0, zName + cMsgImpSame + name);
  return name;
}

// ---------------------------------------------------------------- messages, tree

void TImportBase::AddMess(int zImgIdx, const std::string& zMess) {
  ISuperObject row = ISuperObject::Object();
  row.SetI("ImgIdx", zImgIdx);
  row.SetS("Mess", zMess);
  FDataList.Add(row);
}

ISuperObject TImportBase::TreeChild(const ISuperObject& zNodes, int zImgIdx, const std::string& zName) {
  // Siblings with the same name share one node, which lets AddTree be called again for a group
  // without doubling it.
  for (const ISuperObject& node : zNodes)
    if (node.S("Name") == zName) return node;
  ISuperObject node = ISuperObject::Object();
  node.SetI("ImgIdx", zImgIdx);
  node.SetS("ID", NewRecordID());
  node.SetS("Name", zName);
  node.SetO("Data", ISuperObject::Array());
  zNodes.Add(node);
  return node;
}

void TImportBase::AddTree(int zImgIdx, const std::string& zGroup, const std::string& zSub,
                          const std::string& zLeaf) {
  ISuperObject parent = TreeChild(FDataTree, 5, zGroup);
  // Without zSub the leaf hangs directly under the group, giving two levels instead of three.
  if (!zSub.empty()) parent = TreeChild(parent.A("Data"), 5, zSub);
  TreeChild(parent.A("Data"), zImgIdx, zLeaf);
}

// ---------------------------------------------------------------- dictionaries

ISuperObject TImportBase::PickToEntries(const ISuperObject& zPick, int zKind) {
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& p : TJons::Arr(zPick)) {
    ISuperObject e = ISuperObject::Object();
    e.SetS(col::ct_ID, p.S("ID"));
    e.SetS(col::ct_PID, p.S(col::ct_PID));
    e.SetI(col::ct_Layer, p.I(col::ct_Layer));
    // An entry's own type wins over zKind, which serves only entries that bring none.
    e.SetI(col::ct_Type, p.Has(col::ct_Type) ? p.I(col::ct_Type) : zKind);
    e.SetS(col::ct_Name, p.S("Text"));
    e.SetI("State", 1);
    rows.Add(e);
  }
  return rows;
}

void TImportBase::SetReadDict(const std::string& zKey, const ISuperObject& zRows) {
  // The rows are cloned, so later changes to the caller's object do not reach the dictionary. The
  // reset that follows drops new entries from all dictionaries, so this belongs before the records
  // are built.
  FTypeRead.SetO(zKey, zRows ? zRows.Clone() : ISuperObject::Array());
  ResetDicts();
}

void TImportBase::ResetDicts() {
  // FTypeRead stays as it was read and new entries go to the copy alone. Building again after
  // going back therefore does not send entries of the former attempt.
  FTypeData = FTypeRead.Clone();
  IndexDicts();
}

void TImportBase::IndexDicts() {
  FByName.clear();
  FByTop.clear();
  FByChild.clear();
  for (const auto& m : FTypeData.Members()) {
    auto& byName = FByName[m.first];
    auto& byTop = FByTop[m.first];
    auto& byChild = FByChild[m.first];
    for (const ISuperObject& e : TJons::Arr(m.second)) {
      const std::string name = e.S(col::ct_Name), id = e.S(col::ct_ID);
      // emplace keeps the first entry of a name, so with duplicates the earlier row supplies the
      // id.
      byName.emplace(name, id);
      if (e.I(col::ct_Layer) == 0) byTop.emplace(name, id);
      else byChild.emplace(e.S(col::ct_PID) + "\n" + name, id);
    }
  }
}

// Adds an entry to the rows and to the lookup maps in one step. Without the maps the next row with
// the same text would create it a second time.
ISuperObject TImportBase::NewEntry(const std::string& zKey, int zKind, const std::string& zPID, int zLayer,
                                   const std::string& zText) {
  ISuperObject e = ISuperObject::Object();
  e.SetS(col::ct_ID, NewRecordID());
  e.SetS(col::ct_PID, zPID);
  e.SetI(col::ct_Layer, zLayer);
  e.SetI(col::ct_Type, zKind);
  e.SetS(col::ct_Name, zText);
  e.SetI("State", 1);
  e.SetB("IsNew", true);
  ISuperObject rows = FTypeData.A(zKey);
  // A dictionary that was not read before is started here with its first entry.
  if (!rows) {
    rows = ISuperObject::Array();
    FTypeData.SetO(zKey, rows);
  }
  rows.Add(e);
  const std::string id = e.S(col::ct_ID);
  FByName[zKey].emplace(zText, id);
  if (zLayer == 0) FByTop[zKey].emplace(zText, id);
  else FByChild[zKey].emplace(zPID + "\n" + zText, id);
  return e;
}

std::string TImportBase::TypeGroupName(int zKind) {
  switch (zKind) {
    case 0: case 1: case 2: return "新增类别";
    case 3: return "新增属性";
    case 4: return "新增产地";
    case 5: return "新增品牌";
    case 6: return "新增标签";
    case 7: return "新增状态";
    case 15: return "新增来源";
    default: return {};
  }
}

std::string TImportBase::FindOrAddType(const std::string& zKey, int zKind, const std::string& zText) {
  if (zText.empty()) return {};
  auto& byName = FByName[zKey];
  // The search covers entries of every layer, so a child's name is a match as well; FindOrAddTop
  // accepts layer 0 alone.
  if (auto it = byName.find(zText); it != byName.end()) return it->second;
  const std::string id = NewEntry(zKey, zKind, "", 0, zText).S(col::ct_ID);
  // For a kind without a group name the entry is still created and sent, but the tree does not
  // show it.
  if (const std::string group = TypeGroupName(zKind); !group.empty()) AddTree(3, group, "", zText);
  return id;
}

std::string TImportBase::FindOrAddTop(const std::string& zKey, int zKind, const std::string& zText) {
  if (zText.empty()) return {};
  auto& byTop = FByTop[zKey];
  if (auto it = byTop.find(zText); it != byTop.end()) return it->second;
  const std::string id = NewEntry(zKey, zKind, "", 0, zText).S(col::ct_ID);
  if (const std::string group = TypeGroupName(zKind); !group.empty()) AddTree(3, group, "", zText);
  return id;
}

// The parent must be found or added first, since its id is part of the key. The caller supplies
// the tree's group and sub-group, so the place shown does not depend on TypeGroupName.
std::string TImportBase::FindOrAddChild(const std::string& zKey, int zKind, const std::string& zPID,
                                        const std::string& zText, const std::string& zGroup,
                                        const std::string& zSub) {
  if (zText.empty()) return {};
  auto& byChild = FByChild[zKey];
  if (auto it = byChild.find(zPID + "\n" + zText); it != byChild.end()) return it->second;
  const std::string id = NewEntry(zKey, zKind, zPID, 1, zText).S(col::ct_ID);
  AddTree(3, zGroup, zSub, zText);
  return id;
}

ISuperObject TImportBase::NewTypes() const {
  ISuperObject rows = ISuperObject::Array();
  for (const auto& m : FTypeData.Members())
    for (const ISuperObject& e : TJons::Arr(m.second))
      if (e.B("IsNew")) {
        // The mark is removed from a clone, so the working entry keeps it and a repeated Request
        // finds the same new entries.
        ISuperObject row = e.Clone();
        row.Delete("IsNew");
        rows.Add(row);
      }
  return rows;
}

std::string TImportBase::Replaced(std::string zText, const std::string& zFrom, const std::string& zTo) {
  // An empty search text is found at every position, and the loop would not end.
  if (zFrom.empty()) return zText;
  // The search goes on behind the inserted text, so replacing "a" by "aa" ends and does not
  // replace its own result.
  for (size_t at = zText.find(zFrom); at != std::string::npos; at = zText.find(zFrom, at + zTo.size()))
    zText.replace(at, zFrom.size(), zTo);
  return zText;
}

std::string TImportBase::CommaList(const std::string& zText) {
  std::string list;
  // Full-width commas count as separators too, and blank items are dropped: "红， 蓝,,绿" becomes
  // "红,蓝,绿".
  for (const std::string& item : TFun::StrToList(Replaced(zText, "，", ","), ','))
    if (const std::string v = StrTrim(item); !v.empty()) list += (list.empty() ? "" : ",") + v;
  return list;
}

double TImportBase::Number(const std::string& zText) {
  double v = 0;
  // Unreadable text and a real zero both give 0; IsNumber tells them apart, and ReadNumber has it
  // reject the row beforehand.
  return ParseNumber(StrTrim(zText), v) ? v : 0;
}

bool TImportBase::IsNumber(const std::string& zText) {
  double v = 0;
  return ParseNumber(StrTrim(zText), v);
}

void TImportBase::CheckPhones(const std::string& zKey, const std::vector<std::string>& zBookPhones) const {
  std::unordered_set<std::string> seen;
  for (const std::string& phone : zBookPhones)
    if (const std::string p = StrTrim(phone); !p.empty()) seen.insert(p);
  std::string rows;
  for (const ISuperObject& row : FData) {
    const std::string phone = row.S(zKey);
    // Empty numbers are not compared. Of two equal numbers in the workbook the later row is
    // reported, while a number already in the book is reported at its first row. Clashes in rows 4
    // and 9 give "第4、9行电话号码已存在！".
    if (phone.empty() || seen.insert(phone).second) continue;
    rows += (rows.empty() ? "" : "、") + std::to_string(row.I("RowNo"));
  }
  if (!rows.empty()) throw std::runtime_error("第" + rows + "行电话号码已存在！");
}

std::vector<std::string> TImportBase::ReadTexts(const std::string& zSql) {
  std::vector<std::string> texts;
  // The first column of each row is taken, so the query must select the wanted text first.
  for (const ISuperObject& row : TJons::Arr(SQLiteDB->ExecQry(zSql))) texts.push_back(row.ValueAt(0).AsString());
  return texts;
}

// ---------------------------------------------------------------- the import

ISuperObject TImportBase::Request() const {
  ISuperObject req = ISuperObject::Object();
  req.SetO("C", FSaveData);
  // Records can refer to ids that NewEntry made on this client, so the new entries travel in the
  // same request.
  req.SetO("T", NewTypes());
  return req;
}

bool TImportBase::ImportToDB() {
  return TJons::IsValid(DataPostEx.Exe(SaveRoute(), "ExBatImport", Request(), true));
}

// ---------------------------------------------------------------- after the import

std::string TImportBase::RenameImported(const std::string& zFile, const std::string& zTimeText) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(zFile);
  // the time text without blanks; the mark keeps its own
  std::string time = zTimeText;
  // Only the time's blanks become underscores: "a.xls" with the time "x y" is named "ax_y", then
  // the mark, then ".xls", in the same folder.
  for (char& c : time)
    if (c == ' ') c = '_';
  const std::string stem = from.stem().string() + time + cMsgImpRenamed;
  const fs::path to = from.parent_path() / fs::path(stem + from.extension().string());
  std::error_code ec;
  fs::rename(from, to, ec);
  // A failed rename does not throw; the empty answer tells the caller that the file kept its name.
  return ec ? std::string() : to.string();
}

namespace {
std::string gTemplateDigestFile;
}  // namespace

void TImportBase::SetTemplateDigestFile(const std::string& zFile) { gTemplateDigestFile = zFile; }

std::optional<std::string> TImportBase::TemplateDigest(const std::string& zGroup) {
  // An empty gTemplateDigestFile selects the list in the program folder; the setter points to
  // another file.
  const std::filesystem::path file = gTemplateDigestFile.empty()
                                         ? std::filesystem::path(TSQLiteDB::ProgramFolder()) / "templates" / "sha256.json"
                                         : std::filesystem::path(gTemplateDigestFile);
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  const ISuperObject list = ISuperObject::Parse(text.str());
  // A missing file, an unreadable list, an unknown group and a digest of the wrong length all give
  // nullopt, so the caller cannot tell them apart.
  if (!list.IsObject() || !list.Has(zGroup)) return std::nullopt;
  const std::string digest = list.S(zGroup);
  // A SHA-256 written in hexadecimal has 64 characters.
  if (digest.size() != 64) return std::nullopt;
  return digest;
}
