#pragma once
// TInvChecksC: the controller of the stock-check page (record type 702). It
// holds the sheet header (qCData), the count rows behind the grid
// (qDataRows) and the selection of goods to count (qQryArr), and does the
// page's work without a widget: reading the book stock to count, recording
// typed counts and ticks, saving the sheet, generating the gain (104) or
// loss (204) document and printing.
//
// Counting: the tick decides whether a row is counted. Typing a quantity,
// 0 included, ticks the row; unticking clears it; a negative count is
// refused. A row may not take the sign of a side whose document has been
// generated already (its gain or loss could never be posted), and rows that
// went into a generated document are frozen (ic_St 2).
//
// Book moved while counting: the book quantity is the one read when the
// count started. Before a document is generated the current book of the
// counted rows is read again; when it differs, the user is asked whether
// the differences are to be taken against the current book (then the sheet
// is saved with it and nothing is generated yet) or against the stored one.
// In a book that audits by hand, starting a count and generating first ask
// when the depot still has unaudited documents.
//
// Hooks: the yes/no question (SetAskHook; without one the answer is yes),
// the opening of the stock editor on the prepared document (SetOpenHook,
// installed by the screens; without one nothing opens), tips through TJons::ShowTip and printing through the print entry of
// the stock editor (TInvEditC::SetPrintHook). Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "stock/uInvEditC.h"
#include "ui/uBaseC.h"

inline constexpr const char* cMsgIcNoDepot = "请选择仓库！";
inline constexpr const char* cMsgIcNoRows = "没有找到可盘点的库存数据!";
inline constexpr const char* cMsgIcSaved = "库存盘点数据保存成功！";
inline constexpr const char* cMsgIcNoCount = "请输入实际盘点值！";
inline constexpr const char* cMsgIcRestart = "确定放弃本次盘点，重新开始吗？";
inline constexpr const char* cMsgIcPrTwice = "不能重复生成盘盈单！";
inline constexpr const char* cMsgIcDeTwice = "不能重复生成盘亏单！";
inline constexpr const char* cMsgIcNoPr = "没有需要盘盈的数据！";
inline constexpr const char* cMsgIcNoPrint = "没有可打印的数据！";
inline constexpr const char* cMsgIcNegative = "盘点数量不能小于0！";
inline constexpr const char* cMsgIcNotNumber = "请输入有效的盘点数量！";
inline constexpr const char* cMsgIcToPr = "盘盈单已生成，该商品不能再改为盘盈！";
inline constexpr const char* cMsgIcToDe = "盘亏单已生成，该商品不能再改为盘亏！";
inline constexpr const char* cMsgIcPrDone = "已生成盘盈单";
inline constexpr const char* cMsgIcDeDone = "已生成盘亏单";
inline constexpr const char* cMsgIcRecounted = "差额已按当前账面库存重新计算，请核对后再生成";

// A counted row whose book quantity moved since the count started.
struct TIcBookMove {
  std::string Name;
  double Was = 0;  // the stored book quantity
  double Now = 0;  // the current one
  size_t Idx = 0;  // the count row
};

// The question that lists moved rows (at most ten of them, "名称 原→现").
std::string IcBookMoveQuestion(const std::vector<TIcBookMove>& zMoves);
// The question of unaudited documents in the depot.
std::string IcUnauditedQuestion(int64_t zCount);
// The side annotation of a row after a save (LastCol, ic_St) from the sides.
void IcMarkRow(const ISuperObject& zRow, int64_t zPrSt, int64_t zDeSt);

class TInvChecksC : public TBaseC {
 public:
  using TAskFn = std::function<bool(const std::string& zText)>;
  // Opens the stock editor of zTypeID on the prepared document; true when
  // the editor has been opened.
  using TOpenFn = std::function<bool(int zTypeID, const ISuperObject& zData)>;
  static void SetAskHook(TAskFn fn);
  static void SetOpenHook(TOpenFn fn);
  static bool Ask(const std::string& zText);

  explicit TInvChecksC(int pTypeID);

  // The grid's columns (without the bin column, which the page inserts for
  // a depot that manages bins).
  static std::vector<TCol> Cols();
  // The text a count row shows in the column of zField: a row not counted
  // (no tick) shows no 实地库存 and no 库存差额, so its count editor opens
  // empty and an Enter that only walks the rows counts nothing (a 0 shown
  // there was taken as a count of 0, a loss of the whole book); every other
  // cell shows zText.
  static std::string CountCellText(const std::string& zField, const ISuperObject& zRow, const std::string& zText);
  // Sheets saved by this controller so far (the page refreshes after one).
  int SaveCount() const { return FSaveCount; }

  ISuperObject qCData;     // the sheet header
  ISuperObject qDataRows;  // the count rows
  ISuperObject qQryArr;    // {"i_DepotID", "c_TypeID", "i_CmID"}

  // ---- properties
  std::string AID() const { return qCData.S("ic_ID"); }
  // Loads the stored sheet; false (with the route's tip) when it cannot be
  // read, the sheet shown before then stays.
  bool SetAID(const std::string& zID);
  bool IsNew() const { return AID().empty(); }
  std::string Code() const { return qCData.S("ic_Code"); }
  int Count() const;
  std::string GuyID() const { return qCData.S("ic_GuyID"); }
  void SetGuyID(const std::string& v) { qCData.SetS("ic_GuyID", v); }
  // The sheet date as "yyyy-mm-dd".
  std::string FDate() const { return qCData.S("ic_Date").substr(0, 10); }
  void SetFDate(const std::string& v) { qCData.SetS("ic_Date", v); }
  std::string FNode() const { return qCData.S("ic_Node"); }
  void SetFNode(const std::string& v) { qCData.SetS("ic_Node", v); }
  std::string DeID() const { return qCData.S("ic_DeID"); }
  std::string PrID() const { return qCData.S("ic_PrID"); }
  int64_t PrSt() const { return qCData.I("ic_PrSt"); }
  int64_t DeSt() const { return qCData.I("ic_DeSt"); }
  TSeal State() const { return IsNew() ? tslNode : tslEdit; }
  bool IsPr() const;
  bool IsDe() const;
  std::string DepotID() const { return qQryArr.S(col::i_DepotID); }
  void SetDepotID(const std::string& v) { qQryArr.SetS(col::i_DepotID, v); }
  std::string CmTypeID() const { return qQryArr.S(col::c_TypeID); }
  void SetCmTypeID(const std::string& v) { qQryArr.SetS(col::c_TypeID, v); }
  std::string CmID() const { return qQryArr.S(col::i_CmID); }
  void SetCmID(const std::string& v) { qQryArr.SetS(col::i_CmID, v); }

  // ---- counting (answers "" when taken, else the refusal; the row then
  // stays as it was)
  // A typed count: empty text clears the row, a number (0 included) ticks it.
  std::string SetChkNum(size_t zIdx, const std::string& zText);
  // The tick: on counts the book quantity, off clears the row.
  std::string SetChk(size_t zIdx, bool zOn);
  // A row of a generated document (frozen).
  bool IsRowFrozen(size_t zIdx) const;

  // ---- operations
  void ClearDataRows();
  // "开始盘点": the book stock of the selection; false when the user stops
  // at the unaudited question or no row came ("没有找到可盘点的库存数据!").
  bool ReadData();
  // ReadData in its steps, for a page that reads on a task: UnauditedAgreed
  // (asks about unaudited documents in the depot in a book that audits by
  // hand; false when the user stops), ReadRequest
  // (the book of the selection, ExReadNewRow of kSaveRoute, on any thread),
  // then TakeRead with its answer.
  bool UnauditedAgreed() const;
  ISuperObject ReadRequest() const;
  bool TakeRead(const ISuperObject& zAns);
  // The stored sheet read again; false when it cannot be read.
  bool RefreshDataFromDB();
  // Saves the sheet; true when saved.
  bool Submit(bool zIsShowTip);
  // Submit in its steps, for a page that sends on a task: SubmitRequest
  // (the header's state and the lines' request, on the main thread), the
  // request through the gateway on any thread (the route kSaveRoute,
  // "ExSave"), then TakeSubmit with its answer on the main thread
  // (Submit's answer; the tip when zIsShowTip).
  static constexpr const char* kSaveRoute = "InvChecksDBRW";
  ISuperObject SubmitRequest();
  bool TakeSubmit(const ISuperObject& zAns, bool zIsShowTip);
  // Generates the gain (true) or loss document and opens it in the editor;
  // true only when the editor has been opened. In its steps, for a page that
  // saves the sheet on a task: MayGenerate (the right, the unaudited
  // question), the sheet's save (SubmitRequest, TakeSubmit without a tip),
  // then GenerateSaved.
  bool ToInvEdit(bool PrOrDe);
  bool MayGenerate(bool PrOrDe) const;
  // After the sheet's save: the side still to make, the book against the
  // count (a recount saved again when the user asks for it), the document
  // opened in the editor; true only when it has been opened. In its steps,
  // for a page that reads and saves on a task: SideOpen (the side not made
  // yet, else its tip), NowRequest (the current book of the counted rows,
  // ExReadNewRow of kSaveRoute, on any thread), TakeNow with its answer,
  // then OpenGenerated, or the sheet saved again and zRecountTip shown.
  bool GenerateSaved(bool PrOrDe);
  enum class TNowStep { Stop, Generate, Recount };
  bool SideOpen(bool PrOrDe) const;
  ISuperObject NowRequest() const;
  // Stop: the read failed; Generate: the book has not moved, or the user
  // keeps the figures of the count; Recount: the user takes the current
  // book, the rows now hold it and the sheet is to be saved again.
  TNowStep TakeNow(const ISuperObject& zNow, std::string& zRecountTip);
  // Makes the gain or loss document of the counted rows and opens it in the
  // editor; true when it has been opened.
  bool OpenGenerated(bool PrOrDe);
  // Prints (false) or previews the count rows.
  bool Print(bool zIsView);
  // Restart: a saved sheet becomes a new sheet (new header and code, the
  // selection kept); an unsaved one keeps its header. The rows are emptied.
  void Restart();
  // The rows whose book quantity moved since the count started (counted,
  // not frozen), against the current book rows zNow.
  std::vector<TIcBookMove> BookMoves(const ISuperObject& zNow) const;

 private:
  void NewHeader();
  bool TakeAnswer(const ISuperObject& zAns);
  bool RightToGenerate(int zTypeID) const;
  std::string SignRefusal(double zDff) const;

  int FSaveCount = 0;
};
