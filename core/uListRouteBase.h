#pragma once
// TListRouteBase: the object behind one record-group list. It reads the
// list's rows through a read route, carries out the list page's commands by
// name (new, edit, copy, state changes, signs, notes, printing, export,
// import) through a save route, and decides the page's small variations
// (cell colours, row-menu items, the valid-records switch, re-reading on
// activation). A concrete route sets in its constructor which routes and
// columns it works with and adds commands of its own in OnExcModule.
//
// The route touches no database and no widget itself: reads and changes go
// through the request gateway (DataPostEx); questions, the text input, the
// sign dialog, the editors, the preview form and the import wizard are
// reached through hooks the screens install (without one a question answers
// no, an input or the sign dialog is given up, nothing opens); tips go
// through TJons::ShowTip, shown on the main thread whichever thread asks.
//
// Answers of commands: the new row array of the list when the command
// changed what the list shows, a null reference when the grid is to stay.
//
// Threads: a read may run on a task thread in three steps: PrepareXxx on the
// main thread (it copies what the read needs), RunRead on the task thread
// (it changes no member of the route), TakeRead on the main thread (it makes
// the read's query current, stores the last query and answers the rows).
// ExcModule(q, "QryData"), ShowLastQueryData and ShowTempQueryData run the
// three steps at once, for the main thread. Every other command runs on the
// main thread.
//
// The last query of a list is kept per user in "cs_ini": item type
// "SaveLastQuery", item name the group number; its value is the query object
// as JSON text with its member "PrintPam".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/uHook.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// The page's tool bar and grid data (screens); a route only remembers them.
class TTool;
class TGridData;

// ---------------------------------------------------------------------------
// The record group a route lists: the settings of its catalogue row, read
// through three families of indexed properties. The list controller base
// (ui/uBaseLC) is one; it is made for a route by the maker installed with
// TListRouteBase::SetGroupMaker.
class TListGroup {
 public:
  // Boolean properties (members of "reg_QryCon"; missing ones read false).
  enum TBoolProp {
    bpIsCust, bpIsCustT, bpIsDate, bpIsDateT, bpIsDepot, bpIsDepotT, bpIsPay, bpIsCmType, bpIsGuy, bpIsPaySK,
    bpIsAcc, bpIsExp, bpIsWrOf, bpIsCrmLevel, bpIsInput, bpIsDateOpt, bpIsProType, bpIsProState, bpIsArrival,
    bpIsDeliver, bpIsOneDate, bpIsNoSort, bpIsOtherPay, bpIsSelBox, bpIsBrand, bpIsDIM, bpIsTag, bpIsCustType,
    bpIsSuppType, bpIsCrmSource
  };
  // Text properties (columns of the group row or members of "reg_QryCon").
  enum TStrProp {
    spName, spCustCpt, spCustTyp, spCustTip, spCustTCpt, spCustTTyp, spCustTTip, spDateC, spDateF, spDateTC,
    spDateTF, spDepotC, spDepotF, spDepotTC, spDepotTF, spPayP, spInvP, spReList, spQryClass, spGuyF,
    spInputCpt, spInputFld, spQryFun, spSelBoxCpt, spSelBoxList, spGuyC,
    spPrintFileName = 50
  };
  // Integer properties.
  enum TIntProp { ipSbjJS, ipInvReID, ipInvRefID, ipCustType };

  virtual ~TListGroup() = default;

  // The record-group number.
  virtual int TypeGID() const = 0;
  // The property of that index; false, empty or 0 for an index the family lacks.
  virtual bool BoolProp(int zIdx) const = 0;
  virtual std::string StrProp(int zIdx) const = 0;
  virtual int IntProp(int zIdx) const = 0;

  // The properties routes read most.
  std::string Name() const { return StrProp(spName); }
  std::string ReList() const { return StrProp(spReList); }
  std::string QryClass() const { return StrProp(spQryClass); }
  std::string PayP() const { return StrProp(spPayP); }
  std::string InvP() const { return StrProp(spInvP); }
  std::string PrintFileName() const { return StrProp(spPrintFileName); }
  int SbjJS() const { return IntProp(ipSbjJS); }
  // The record type a new row of the list opens.
  int InvReID() const { return IntProp(ipInvReID); }
  int InvRefID() const { return IntProp(ipInvRefID); }
  int CustType() const { return IntProp(ipCustType); }
  bool IsPay() const { return BoolProp(bpIsPay); }
  // Whether the group lists documents of the record type: its ReList (the
  // record types, comma-separated) names it.
  bool ListsType(int64_t zTypeID) const;
  bool IsNoSort() const { return BoolProp(bpIsNoSort); }
};

// A group known only by its number: every property empty. A route gets one
// while no group maker is installed.
class TListGroupNo : public TListGroup {
 public:
  explicit TListGroupNo(int zTypeGID) : FTypeGID(zTypeGID) {}
  int TypeGID() const override { return FTypeGID; }
  bool BoolProp(int) const override { return false; }
  std::string StrProp(int) const override { return {}; }
  int IntProp(int) const override { return 0; }

 private:
  int FTypeGID;
};

// ---------------------------------------------------------------------------
// Colours a route gives a cell of one of its rows. A part left unset keeps
// the grid's own colouring; the grid turns the rest into its brush and font.
struct TCellBrush {
  std::optional<int> Role;        // background of a colour role of the skin (TColorType, ui/uDm.h)
  std::optional<uint32_t> Color;  // or a blue-green-red colour number (wins over Role)
};
struct TCellFont {
  std::optional<uint32_t> Color;  // text colour, blue-green-red
  std::optional<int> Role;        // or the background colour of a colour role as text colour
  std::optional<bool> StrikeOut;
  std::optional<bool> Bold;
};
// The colour role cltDel (deleted rows: the alert colours) of ui/uDm.h.
inline constexpr int cCellRoleDel = 6;
// The colour role cltHot (the skin's highlight) of ui/uDm.h.
inline constexpr int cCellRoleHot = 1;
// The grey of voided and closed rows ($808080).
inline constexpr uint32_t cCellGrey = 0x808080;

// ---------------------------------------------------------------------------
// The row menu of the page as a route may change it before it opens.
class IListRowMenu {
 public:
  virtual ~IListRowMenu() = default;
  // Shows (true) or hides (false) every top-level item whose id is listed.
  virtual void MISEnabled(const TIntArr& BtnID, bool isEnabled) = 0;
  // Renames the top-level item captioned aCpt.
  virtual void SetMICaption(const std::string& aCpt, const std::string& Value) = 0;
};

// The row menu of a grid (any class with those two operations) as an IListRowMenu.
template <class M>
class TListRowMenuOf : public IListRowMenu {
 public:
  explicit TListRowMenuOf(M& zMenu) : FMenu(zMenu) {}
  void MISEnabled(const TIntArr& BtnID, bool isEnabled) override { FMenu.MISEnabled(BtnID, isEnabled); }
  void SetMICaption(const std::string& aCpt, const std::string& Value) override { FMenu.SetMICaption(aCpt, Value); }

 private:
  M& FMenu;
};

// ---------------------------------------------------------------------------
// The preview form of the report engine, made for one print, preview or
// export and freed afterwards.
class IListPreview {
 public:
  virtual ~IListPreview() = default;
  virtual void SetColData(const ISuperObject& v) = 0;   // the column structure of the grid
  virtual void SetTypeID(int v) = 0;                    // the group number: its print template
  virtual void SetPrintPam(const ISuperObject& v) = 0;  // the query's print parameters
  virtual void SetTitle(const std::string& v) = 0;
  virtual void SetPrintData(const ISuperObject& v) = 0;  // the rows
  virtual void StartPrint() = 0;
  virtual void ShowPreview() = 0;  // modal; returns when closed
  virtual void ExportToXls() = 0;
};

// ---------------------------------------------------------------------------
// One read of the list, prepared on the main thread, run on any thread and
// taken on the main thread (see the head of the file).
struct TListRead {
  enum TKind { rkQuery, rkLast, rkTemp };
  TKind Kind = rkQuery;
  ISuperObject Query;     // the query read with (without "PrintPam"); nil: no stored last query
  ISuperObject PrintPam;  // its print parameters
  ISuperObject Stored;    // rkQuery: the query as given (with "PrintPam"), stored once the read passes
  ISuperObject Rows;      // after the run: the rows; nil when nothing was read
  bool Valid = false;     // after the run: the read route's answer passed TJons::IsValid
};

// ---------------------------------------------------------------------------
class TListRouteBase {
 public:
  // ---- the screens' side, installed at start-up (empty functions uninstall)
  // The record group of a number (may raise on a bad catalogue row).
  using TGroupMaker = std::function<std::unique_ptr<TListGroup>(int zTypeGID)>;
  // The yes/no question; true for yes.
  using TAskFn = std::function<bool(const std::string& pMessTxt)>;
  // The text input dialog: true, with the text in pValue, when confirmed.
  using TInputStrFn = std::function<bool(const std::string& pCaption, const std::string& pPromptLable,
                                         std::string& pValue, bool pIsEmpty, int pTextLength)>;
  // The sign dialog: the sign 0-5 chosen, -1 when given up.
  using TSignDlgFn = std::function<int()>;
  // The menu dispatcher: opens the editor of a record type with a row id
  // (empty for a new row); true when it ended with "yes".
  using TOpenFn =
      std::function<bool(int zTypeID, const std::string& zID, TOpenType zOpenType, const ISuperObject& zData)>;
  // The preview form; a null pointer when it cannot be made.
  using TPreviewMaker = std::function<std::unique_ptr<IListPreview>()>;
  // The spreadsheet import wizard of a group; true when it ended with "yes".
  using TImportFn = std::function<bool(int zTypeGID)>;

  static void SetGroupMaker(TGroupMaker fn);
  static void SetAskHook(TAskFn fn);
  static void SetInputStrHook(TInputStrFn fn);
  static void SetSignDlgHook(TSignDlgFn fn);
  static void SetOpenHook(TOpenFn fn);
  static void SetPreviewMaker(TPreviewMaker fn);
  // The columns a list prints: as given when one of them carries "IsPrint";
  // else a copy in which every column with a field that the grid shows
  // (not hidden, no id, state or button column) is marked "IsPrint"
  // ("IsShow" is a trait of the grid's column form, not a visibility here).
  static ISuperObject PrintedColumns(const ISuperObject& zCols);
  static void SetImportHook(TImportFn fn);

  // Reads the group (the maker's, else a TListGroupNo); clears the query and
  // the print parameters, every key and class text; "ExState"/"ExBatState".
  explicit TListRouteBase(int zTypeGID);
  virtual ~TListRouteBase();
  TListRouteBase(const TListRouteBase&) = delete;
  TListRouteBase& operator=(const TListRouteBase&) = delete;

  // ---- virtual operations
  // The state of one row; of the page data's selected rows.
  virtual ISuperObject SetState(const ISuperObject& zRow, int zState);
  virtual ISuperObject SetBatState(const ISuperObject& zPageData, int zState);
  // Commands of the concrete route; the base changes nothing (nil).
  virtual ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption);
  // Reads the list with a query, on any thread: the read route's answer
  // through AfterRead when it passes TJons::IsValid (zValid true), else a new
  // empty array (zValid false). Changes no member.
  virtual ISuperObject ReadData(const ISuperObject& zQry, bool& zValid) const;
  // The read answer turned into the row array; the base answers it unchanged.
  virtual ISuperObject AfterRead(const ISuperObject& zData) const;
  // Opens the editor of a row; the re-read list when the editor ended with "yes".
  virtual ISuperObject OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy);
  virtual void InitToolBar(TTool* zTopTool);
  virtual void InitGridStruc(TGridData* zGridData);
  // May the row be shown in the hover preview; the base answers true.
  virtual bool InfoDlg(ISuperObject& zRowData);
  // The command dispatcher: zRowData is the row for "M_" commands, the page
  // data {"Data", "SelData", "RowData", "Grid"} for "T_" commands and the
  // query for "QryData". Names are compared exactly.
  virtual ISuperObject ExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption);
  // Before the row menu opens (zMenu nil: not a row menu); the base answers true.
  virtual bool MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow);
  // Cell colours of a row by its "State": 0 struck out on the alert
  // background, 2 grey and struck out, 3 grey; any other row unchanged.
  virtual void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                           TCellFont& AFont);
  virtual bool ShowValidSwitch();
  virtual bool IsActionReadFromDB();

  // ---- reads
  // Reads the stored last query when there is one (it becomes current, and
  // is not stored again); nil when there is none.
  ISuperObject ShowLastQueryData();
  // Reads the current query again.
  ISuperObject ShowTempQueryData();
  // The three steps of a read (see the head of the file).
  TListRead PrepareQuery(const ISuperObject& zQry) const;  // "QryData"
  TListRead PrepareLastQuery() const;                      // ShowLastQueryData
  TListRead PrepareTempQuery() const;                      // ShowTempQueryData
  void RunRead(TListRead& zRead) const;
  ISuperObject TakeRead(const TListRead& zRead);

  // ---- properties
  bool IsToServer() const { return FIsToServer; }
  void SetIsToServer(bool v) { FIsToServer = v; }
  const std::string& SaveDBClass() const { return FSaveDBClass; }
  void SetSaveDBClass(const std::string& v) { FSaveDBClass = v; }
  const std::string& ReadDBClass() const { return FReadDBClass; }
  void SetReadDBClass(const std::string& v) { FReadDBClass = v; }
  const std::string& ReadDBFun() const { return FReadDBFun; }
  void SetReadDBFun(const std::string& v) { FReadDBFun = v; }
  const std::string& TypeIDKey() const { return FTypeIDKey; }
  void SetTypeIDKey(const std::string& v) { FTypeIDKey = v; }
  int TypeIDValue() const { return FTypeIDValue; }
  void SetTypeIDValue(int v) { FTypeIDValue = v; }
  const std::string& IDKey() const { return FIDKey; }
  void SetIDKey(const std::string& v) { FIDKey = v; }
  const std::string& SignKey() const { return FSignKey; }
  void SetSignKey(const std::string& v) { FSignKey = v; }
  const std::string& NodeKey() const { return FNodeKey; }
  void SetNodeKey(const std::string& v) { FNodeKey = v; }
  const std::string& IsMainKey() const { return FIsMainKey; }
  void SetIsMainKey(const std::string& v) { FIsMainKey = v; }

  // The group, the current query and its print parameters, the editor last opened.
  const TListGroup& ReType() const { return *FReType; }
  int TypeGID() const { return FReType->TypeGID(); }
  const ISuperObject& QryData() const { return FQryData; }
  const ISuperObject& PrintPam() const { return FPrintPam; }
  int LastTypeID() const { return FTypeID; }
  const std::string& LastID() const { return FID; }

 protected:
  // True when zRows is an array of at least one row; else the tip
  // "请至少选择一行有效数据..." and false.
  bool ChkSelData(const ISuperObject& zRows);
  // Sends a change to the save route; on success the re-read list and the
  // tip "更新完成..." (or the answer's "ResultMess": what the route refused
  // of a batch), else nil.
  ISuperObject ExeSave(const ISuperObject& zData, const std::string& zFun);
  // The current query read again.
  ISuperObject RefreshData();
  // Offers the row-menu state items "关闭" (1004), "恢复" (1005), "作废"
  // (1006) and "删除" (1007) that would change a row of State zState, and
  // hides the one that would set the state it already has (no "恢复" on a
  // valid row).
  static void ShowStateItems(IListRowMenu& zMenu, int zState);

  // The screens' side, for concrete routes.
  static bool Ask(const std::string& zText);
  static bool InputStr(const std::string& zCaption, const std::string& zPrompt, std::string& zValue, bool zIsEmpty,
                       int zLength);
  static int SignDlg();
  static bool OpenMenu(int zTypeID, const std::string& zID, TOpenType zOpenType, const ISuperObject& zData);

  std::unique_ptr<TListGroup> FReType;
  int FTypeID = 0;
  ISuperObject FQryData;
  ISuperObject FPrintPam;
  std::string FID;
  TTool* FToolBar = nullptr;
  TGridData* FGridData = nullptr;
  std::string FSaveDBClass;
  std::string FReadDBClass, FReadDBFun;
  std::string FTypeIDKey;
  int FTypeIDValue = 0;
  std::string FIDKey;
  std::string FSignKey;
  std::string FNodeKey;
  std::string FIsMainKey;
  bool FIsToServer = false;
  std::string FStateFun = "ExState", FBatStateFun = "ExBatState";

 private:
  // The print parameters of zQry (taken out of it), else zKeep.
  static ISuperObject TakePrintPam(const ISuperObject& zQry, const ISuperObject& zKeep);
  // The three steps of a read at once.
  ISuperObject ReadNow(TListRead zRead);
  ISuperObject LoadLastQuery() const;
  void StoreLastQuery(const TListRead& zRead);
  static bool ConfirmState(int zState, size_t zCount);
  // The ids of the rows (rows without one left out; with zSkipMain, rows
  // marked by IsMainKey too), joined by ",".
  std::string JoinIDs(const ISuperObject& zRows, bool zSkipMain) const;
  bool IsMainRow(const ISuperObject& zRow) const;
  ISuperObject ChangeSign(const ISuperObject& zRow, int zSign);
  ISuperObject ChangeBatSign(const ISuperObject& zPageData);
  ISuperObject ChangeNode(const ISuperObject& zRow);
  ISuperObject ChangeBatNode(const ISuperObject& zPageData);
  // The ids of the selected rows for a batch sign or note; empty, with the
  // tip, when none has one.
  std::string BatIDs(const ISuperObject& zPageData);
  enum TPrintKind { pkPrint, pkPreview, pkExport };
  ISuperObject PrintList(const ISuperObject& zPageData, TPrintKind zKind);
  ISuperObject InputData();
};

using TListRouteRef = std::unique_ptr<TListRouteBase>;
