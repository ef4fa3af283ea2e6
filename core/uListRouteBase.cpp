/*
 * Turns the command names of a list page into reads, saves, editor calls and prints. ExcModule
 * picks the method; a changing command checks its rows, asks the user through a hook, builds a
 * small object with the identifiers and the new value, and hands it to ExeSave, which saves and
 * then reads the list again with FQryData. Reads travel in a TListRead that is prepared from
 * copies, run without changing the route, and taken back into FQryData and FPrintPam. The hooks
 * are shared by all route objects, and without them commands that need an answer end with a null
 * result.
 */
#include "core/uListRouteBase.h"

#include <charconv>
#include <utility>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"

namespace {

constexpr const char* cMsgNoRow = "请至少选择一行有效数据...";
constexpr const char* cMsgUpdated = "更新完成...";
constexpr const char* cMsgNoState = "此记录不能改变状态！";
constexpr const char* cMsgNoPrint = "没有发现要打印的数据！";
constexpr const char* cMsgNoExport = "没有发现要导出的数据！";
constexpr const char* cIniLastQuery = "SaveLastQuery";
// TakePrintPam removes the member of this name from a query and StoreLastQuery puts it back, so
// both have to use the same constant.
constexpr const char* cPrintPam = "PrintPam";
// The length limit handed to the input dialog by both note commands, for one row and for a batch.
constexpr int cNodeLength = 50;

THook<std::unique_ptr<TListGroup>(int)> gGroupMaker;
THook<bool(const std::string&)> gAsk;
THook<bool(const std::string&, const std::string&, std::string&, bool, int)> gInputStr;
THook<int()> gSignDlg;
THook<bool(int, const std::string&, TOpenType, const ISuperObject&)> gOpen;
THook<std::unique_ptr<IListPreview>()> gPreview;
THook<bool(int)> gImport;

// The member "SelData" of the page data: the selected rows (nil when none).
ISuperObject SelRows(const ISuperObject& zPageData) { return zPageData.A("SelData"); }

}  // namespace

// ---------------------------------------------------------------- group

bool TListGroup::ListsType(int64_t zTypeID) const {
  // Kept in a local because ReList answers by value and the parsing below works with pointers into
  // this text.
  const std::string list = ReList();
  size_t from = 0;
  // The equal sign allows one last pass over an empty item, as in "" or after the comma of "12,".
  // That pass matches nothing, and from then becomes size + 1, which ends the loop.
  while (from <= list.size()) {
    size_t to = list.find(',', from);
    if (to == std::string::npos) to = list.size();
    const size_t a = list.find_first_not_of(' ', from);
    // The test for to == 0 keeps to - 1 from wrapping round when the list begins with a comma.
    const size_t b = list.find_last_not_of(' ', to == 0 ? 0 : to - 1);
    int64_t id = 0;
    // For a blank item the search for a comes to a comma or finds nothing, so a is not below to
    // and the item is skipped.
    if (a < to && b != std::string::npos && b >= a) {
      const auto r = std::from_chars(list.data() + a, list.data() + b + 1, id);
      // The number must use up the whole trimmed item. In "12, 7x" the second item runs from a = 4
      // to b = 5; parsing stops at the x, so it does not match type 7. A number too large for 64
      // bits sets r.ec and does not match either.
      if (r.ec == std::errc() && r.ptr == list.data() + b + 1 && id == zTypeID) return true;
    }
    from = to + 1;
  }
  return false;
}

// ---------------------------------------------------------------- hooks

void TListRouteBase::SetGroupMaker(TGroupMaker fn) { gGroupMaker.Set(std::move(fn)); }
void TListRouteBase::SetAskHook(TAskFn fn) { gAsk.Set(std::move(fn)); }
void TListRouteBase::SetInputStrHook(TInputStrFn fn) { gInputStr.Set(std::move(fn)); }
void TListRouteBase::SetSignDlgHook(TSignDlgFn fn) { gSignDlg.Set(std::move(fn)); }
void TListRouteBase::SetOpenHook(TOpenFn fn) { gOpen.Set(std::move(fn)); }
void TListRouteBase::SetPreviewMaker(TPreviewMaker fn) { gPreview.Set(std::move(fn)); }
void TListRouteBase::SetImportHook(TImportFn fn) { gImport.Set(std::move(fn)); }

// Without a dialog the answer is no, so a state change that needs a confirmation is not carried
// out.
bool TListRouteBase::Ask(const std::string& zText) { return gAsk.CallOr(false, zText); }

bool TListRouteBase::InputStr(const std::string& zCaption, const std::string& zPrompt, std::string& zValue,
                              bool zIsEmpty, int zLength) {
  return gInputStr.CallOr(false, zCaption, zPrompt, zValue, zIsEmpty, zLength);
}

// Giving up has to be -1 because 0 is itself a sign that can be chosen.
int TListRouteBase::SignDlg() { return gSignDlg.CallOr(-1); }

bool TListRouteBase::OpenMenu(int zTypeID, const std::string& zID, TOpenType zOpenType, const ISuperObject& zData) {
  return gOpen.CallOr(false, zTypeID, zID, zOpenType, zData);
}

// ---------------------------------------------------------------- life

TListRouteBase::TListRouteBase(int zTypeGID)
    : FQryData(ISuperObject::Object()), FPrintPam(ISuperObject::Array()) {
  // An exception from the maker leaves the constructor, so no route object comes into being then.
  const TGroupMaker maker = gGroupMaker.Get();
  if (maker) FReType = maker(zTypeGID);
  // Covers a missing maker as well as one that answers null. FReType is therefore set in every
  // constructed route, and TypeGID and ReType rely on that without a test.
  if (!FReType) FReType = std::make_unique<TListGroupNo>(zTypeGID);
}

TListRouteBase::~TListRouteBase() = default;

// ---------------------------------------------------------------- commands

ISuperObject TListRouteBase::ExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  const std::string& c = zBtnCaption;
  if (c == "QryData") return ReadNow(PrepareQuery(zRowData));
  if (c == "T_New") return OpenEdit(zRowData, true, 0, false);
  if (c == "M_Edit") return OpenEdit(zRowData, false, 0, false);
  // A copy is not a new row: the identifier and type are taken from the source row, and only the
  // open type tells the editor to copy.
  if (c == "M_Copy") return OpenEdit(zRowData, false, 0, true);
  if (c == "M_Enable") return SetState(zRowData, istValid);
  if (c == "M_ToVoid") return SetState(zRowData, istLock);
  if (c == "M_Delete") return SetState(zRowData, istDel);
  if (c == "M_Close") return SetState(zRowData, istClose);
  if (c == "T_BatDel") return SetBatState(zRowData, istDel);
  if (c == "T_BatToVoid") return SetBatState(zRowData, istLock);
  if (c == "T_BatEnable") return SetBatState(zRowData, istValid);
  // "M_Sign_n" is the n-th picture of the sign list: sign n + 1, the last (5) sign 0
  static const char* const cSignItems[] = {"M_Sign_0", "M_Sign_1", "M_Sign_2", "M_Sign_3", "M_Sign_4", "M_Sign_5"};
  // Only these six names match; something like "M_Sign_6" falls through to OnExcModule.
  for (int n = 0; n < 6; ++n)
    if (c == cSignItems[n]) return ChangeSign(zRowData, n < 5 ? n + 1 : 0);
  if (c == "T_BatSign") return ChangeBatSign(zRowData);
  if (c == "T_BatNode") return ChangeBatNode(zRowData);
  if (c == "M_Node") return ChangeNode(zRowData);
  if (c == "T_Print") return PrintList(zRowData, pkPrint);
  if (c == "T_Preview") return PrintList(zRowData, pkPreview);
  if (c == "T_ToExcel") return PrintList(zRowData, pkExport);
  if (c == "T_Input") return InputData();
  // A concrete route sees only names not handled above. To change a built-in state command it has
  // to override SetState or SetBatState, not add the name in OnExcModule.
  return OnExcModule(zRowData, zBtnCaption);
}

ISuperObject TListRouteBase::OnExcModule(const ISuperObject&, const std::string&) { return nullptr; }

bool TListRouteBase::ChkSelData(const ISuperObject& zRows) {
  if (zRows.IsArray() && zRows.Length() > 0) return true;
  TJons::ShowTip(cMsgNoRow);
  return false;
}

ISuperObject TListRouteBase::ExeSave(const ISuperObject& zData, const std::string& zFun) {
  // FIsToServer chooses the gateway call; the route class, the function name and the data are the
  // same either way.
  ISuperObject ans = FIsToServer ? DataPostEx.Exe(FSaveDBClass, zFun, zData, true, true)
                                 : DataPostEx.Save(FSaveDBClass, zFun, zData);
  if (!TJons::IsValid(ans)) return nullptr;  // its message is shown
  // The list is read again before the tip is shown, and only after a valid save answer. A refused
  // save leaves the grid as it is.
  ISuperObject rows = RefreshData();
  // a batch the save route took only in part says which rows it refused
  const std::string mess = TJons::S(ans, "ResultMess");
  TJons::ShowTip(mess.empty() ? cMsgUpdated : mess);
  return rows;
}

ISuperObject TListRouteBase::RefreshData() {
  bool valid = false;
  // The valid flag is dropped here, so the caller gets an empty array both for an empty list and
  // for a read that did not pass.
  return ReadData(FQryData, valid);
}

bool TListRouteBase::IsMainRow(const ISuperObject& zRow) const {
  // With no main key set, no row counts as a main row; otherwise only the value 1 does.
  return !FIsMainKey.empty() && TJons::IV(zRow, FIsMainKey) == 1;
}

// Keeps the order of the rows and does not remove duplicates. For rows A, one without an id, B as
// a main row, and C, the result is "A,C" with zSkipMain and "A,B,C" without it.
std::string TListRouteBase::JoinIDs(const ISuperObject& zRows, bool zSkipMain) const {
  std::string ids;
  for (const ISuperObject& row : zRows) {
    const std::string id = TJons::S(row, FIDKey);
    if (id.empty() || (zSkipMain && IsMainRow(row))) continue;
    if (!ids.empty()) ids += ',';
    ids += id;
  }
  return ids;
}

bool TListRouteBase::ConfirmState(int zState, size_t zCount) {
  if (zCount == 0) return false;
  // Any state other than istDel, istValid and istLock is worded as "关闭" (close), so a further
  // state needs a verb of its own here.
  const char* verb = zState == istDel ? "删除" : zState == istValid ? "恢复" : zState == istLock ? "作废" : "关闭";
  return Ask(std::string("确定要 ") + verb + " 所选 " + std::to_string(zCount) + " 笔单据吗？");
}

ISuperObject TListRouteBase::SetState(const ISuperObject& zRow, int zState) {
  const std::string id = TJons::S(zRow, FIDKey);
  // Main rows are turned away before the question, and with a tip; a row without an identifier
  // ends the command silently.
  if (IsMainRow(zRow)) {
    TJons::ShowTip(cMsgNoState);
    return nullptr;
  }
  if (id.empty() || !ConfirmState(zState, 1)) return nullptr;
  // Only the identifier and the new state are sent, not the whole row, so other values shown in
  // the grid cannot be written back by this command.
  ISuperObject data = ISuperObject::Object();
  data.SetS(FIDKey, id);
  data.SetI("State", zState);
  return ExeSave(data, FStateFun);
}

ISuperObject TListRouteBase::SetBatState(const ISuperObject& zPageData, int zState) {
  const ISuperObject rows = SelRows(zPageData);
  // An empty selection ends quietly here, whereas the batch sign and note commands show a tip
  // through BatIDs.
  if (!rows || rows.Length() == 0) return nullptr;
  // rows without an id, and main rows, are left out; when that leaves none
  // there is nothing to ask and nothing to send
  const std::string ids = JoinIDs(rows, true);
  if (ids.empty()) {
    TJons::ShowTip(cMsgNoState);
    return nullptr;
  }
  if (!ConfirmState(zState, rows.Length())) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetS("IDList", ids);
  data.SetI("State", zState);
  return ExeSave(data, FBatStateFun);
}

ISuperObject TListRouteBase::ChangeSign(const ISuperObject& zRow, int zSign) {
  // An empty FSignKey means the route has no sign column, so the sign commands do nothing.
  if (FSignKey.empty()) return nullptr;
  const std::string id = TJons::S(zRow, FIDKey);
  if (id.empty()) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetS(FIDKey, id);
  data.SetI(FSignKey, zSign);
  return ExeSave(data, "ExSign");
}

// An empty result means stop, and the tip has been shown by then, so callers only test for
// emptiness and add no message.
std::string TListRouteBase::BatIDs(const ISuperObject& zPageData) {
  const ISuperObject rows = SelRows(zPageData);
  if (!ChkSelData(rows)) return {};
  // rows without an id are passed over; main rows may take signs and notes
  std::string ids = JoinIDs(rows, false);
  if (ids.empty()) TJons::ShowTip(cMsgNoRow);
  return ids;
}

ISuperObject TListRouteBase::ChangeBatSign(const ISuperObject& zPageData) {
  if (FSignKey.empty()) return nullptr;
  // The identifiers are gathered before the dialog opens, so nobody is asked for a sign that has
  // no row to go to.
  const std::string ids = BatIDs(zPageData);
  if (ids.empty()) return nullptr;
  const int sign = SignDlg();
  // Only negative answers cancel; sign 0 is sent like the others.
  if (sign < 0) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetS("IDList", ids);
  data.SetI(FSignKey, sign);
  return ExeSave(data, "ExBatSign");
}

ISuperObject TListRouteBase::ChangeNode(const ISuperObject& zRow) {
  if (FNodeKey.empty()) return nullptr;
  const std::string id = TJons::S(zRow, FIDKey);
  if (id.empty()) return nullptr;  // nothing to ask for
  std::string text;
  // The input starts empty and does not show the row's present note. Whatever text a confirmed
  // dialog leaves is sent without a further test.
  if (!InputStr("备注", "新备注", text, true, cNodeLength)) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetS(FIDKey, id);
  data.SetS(FNodeKey, text);
  return ExeSave(data, "ExNode");
}

ISuperObject TListRouteBase::ChangeBatNode(const ISuperObject& zPageData) {
  if (FNodeKey.empty()) return nullptr;
  const std::string ids = BatIDs(zPageData);
  if (ids.empty()) return nullptr;
  std::string text;
  if (!InputStr("备注", "新备注", text, true, cNodeLength)) return nullptr;
  ISuperObject data = ISuperObject::Object();
  data.SetS("IDList", ids);
  data.SetS(FNodeKey, text);
  return ExeSave(data, "ExBatNode");
}

ISuperObject TListRouteBase::OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) {
  // The first rule that fits gives the type: an explicit type for a new row, the route's fixed
  // type, the group's type for new rows, or the row's own type column. With FTypeIDValue 5, a new
  // row asked for with type 9 opens 9, but editing with type 9 opens 5.
  if (isNew && zTypeID > 0)
    FTypeID = zTypeID;
  else if (FTypeIDValue > 0)
    FTypeID = FTypeIDValue;
  else if (isNew)
    FTypeID = FReType->InvReID();
  else
    FTypeID = FTypeIDKey.empty() ? 0 : static_cast<int>(TJons::IV(zRow, FTypeIDKey));
  // FTypeID and FID are set before the checks below, so LastTypeID and LastID describe the latest
  // attempt even when no editor opened.
  FID = isNew ? std::string() : TJons::S(zRow, FIDKey);
  // Reached with 0 when, for example, the group is a TListGroupNo or the route has no type column;
  // no editor is opened then.
  if (FTypeID <= 0) return nullptr;
  if (!OpenMenu(FTypeID, FID, isCopy ? otCopy : otNode, nullptr)) return nullptr;
  return RefreshData();
}

ISuperObject TListRouteBase::PrintedColumns(const ISuperObject& zCols) {
  if (!zCols.IsArray()) return zCols;
  // One column with a true "IsPrint" is enough for the whole list to be returned untouched.
  for (const ISuperObject& c : zCols)
    if (c.IsObject() && TJons::BV(c, "IsPrint")) return zCols;  // the group chose its printed columns
  // none chosen: what the grid shows with a field of its own is printed
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& c : zCols) {
    if (!c.IsObject()) continue;
    // Cloned because the flag set below must not appear in the columns the grid is still using.
    ISuperObject col = c.Clone();
    const bool hidden = TJons::BV(c, "IsHide") || TJons::BV(c, "IsID") || TJons::BV(c, "IsState") ||
                        TJons::BV(c, "IsBtn");
    // A column with a field and none of the four flags gets true. One with "IsHide", or with an
    // empty "fld", stays in the copy but gets false.
    col.SetB("IsPrint", !TJons::S(c, "fld").empty() && !hidden);
    out.Add(col);
  }
  return out;
}

ISuperObject TListRouteBase::PrintList(const ISuperObject& zPageData, TPrintKind zKind) {
  const ISuperObject data = zPageData.O("Data");
  if (TJons::IsNull(data)) {
    TJons::ShowTip(zKind == pkExport ? cMsgNoExport : cMsgNoPrint);
    return nullptr;
  }
  const TPreviewMaker maker = gPreview.Get();
  // The form is owned by this call and freed when it returns, so it must not be used after the
  // print, preview or export call.
  std::unique_ptr<IListPreview> form = maker ? maker() : nullptr;
  if (!form) return nullptr;  // no report engine to print with
  form->SetColData(PrintedColumns(zPageData.O("Grid")));
  form->SetTypeID(TypeGID());
  // These are the parameters of the current query, as TakeRead last set them, not something taken
  // from the page data.
  form->SetPrintPam(FPrintPam);
  form->SetTitle(FReType->Name());
  form->SetPrintData(data);
  if (zKind == pkPrint)
    form->StartPrint();
  else if (zKind == pkPreview)
    form->ShowPreview();
  else
    form->ExportToXls();
  // Printing changes no rows, so the answer is null in each of the three cases.
  return nullptr;
}

ISuperObject TListRouteBase::InputData() {
  if (!gImport.CallOr(false, TypeGID())) return nullptr;
  return RefreshData();
}

// ---------------------------------------------------------------- page

void TListRouteBase::InitToolBar(TTool* zTopTool) { FToolBar = zTopTool; }
void TListRouteBase::InitGridStruc(TGridData* zGridData) { FGridData = zGridData; }
bool TListRouteBase::InfoDlg(ISuperObject&) { return true; }
bool TListRouteBase::MenuShowing(IListRowMenu*, const ISuperObject&) { return true; }

void TListRouteBase::ShowStateItems(IListRowMenu& zMenu, int zState) {
  // each item and the state it sets
  static constexpr struct {
    int ID, State;
  } cItems[] = {{1004, istClose}, {1005, istValid}, {1006, istLock}, {1007, istDel}};
  TIntArr shown, hidden;
  // A row in state istValid gets 1004, 1006 and 1007 shown and 1005 hidden. A state that none of
  // the items sets leaves all four shown.
  for (const auto& item : cItems) (item.State == zState ? hidden : shown).push_back(item.ID);
  zMenu.MISEnabled(shown, true);
  zMenu.MISEnabled(hidden, false);
}
bool TListRouteBase::ShowValidSwitch() { return false; }
bool TListRouteBase::IsActionReadFromDB() { return false; }

void TListRouteBase::OnCellColor(const ISuperObject& zRowData, TGridDrawState, TCellBrush& ABrush,
                                 TCellFont& AFont) {
  // Rows without a "State" member keep the grid's own colours; they are not treated as deleted.
  if (!zRowData.IsObject() || !zRowData.Has("State")) return;
  switch (TJons::IV(zRowData, "State", istValid)) {
    case istDel:
      AFont.StrikeOut = true;
      ABrush.Role = cCellRoleDel;
      break;
    case istLock:
      AFont.Color = cCellGrey;
      AFont.StrikeOut = true;
      break;
    case istClose:
      AFont.Color = cCellGrey;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- reads

ISuperObject TListRouteBase::ReadData(const ISuperObject& zQry, bool& zValid) const {
  // This may run on a task thread and reads FReadDBClass and FReadDBFun directly, so they must not
  // be changed while a read is under way.
  ISuperObject ans = DataPostEx.Exe(FReadDBClass, FReadDBFun, zQry, false, true);
  zValid = TJons::IsValid(ans);
  // An answer that did not pass gives an empty array and not null, because null tells the page to
  // keep its old rows.
  return zValid ? AfterRead(ans) : ISuperObject::Array();
}

ISuperObject TListRouteBase::AfterRead(const ISuperObject& zData) const { return zData; }

ISuperObject TListRouteBase::TakePrintPam(const ISuperObject& zQry, const ISuperObject& zKeep) {
  const ISuperObject pam = zQry.O(cPrintPam);
  if (TJons::IsNull(pam)) return zKeep;
  // Although zQry is a const reference, this removes the member from the object it refers to.
  // Callers therefore pass a query of their own: PrepareQuery a clone, RunRead the one it has just
  // loaded.
  zQry.Delete(cPrintPam);
  return pam.Clone();
}

TListRead TListRouteBase::PrepareQuery(const ISuperObject& zQry) const {
  TListRead r;
  r.Kind = TListRead::rkQuery;
  // Two copies are needed: Stored stays as given for the last-query entry, while Query loses its
  // print parameters before it is sent. Neither shares an object with the page.
  r.Stored = TJons::Row(zQry).Clone();
  r.Query = r.Stored.Clone();
  r.PrintPam = TakePrintPam(r.Query, FPrintPam.Clone());
  return r;
}

TListRead TListRouteBase::PrepareLastQuery() const {
  TListRead r;
  r.Kind = TListRead::rkLast;
  r.PrintPam = FPrintPam.Clone();  // kept when the stored query has none
  return r;
}

TListRead TListRouteBase::PrepareTempQuery() const {
  TListRead r;
  r.Kind = TListRead::rkTemp;
  // Cloned so that the task thread does not work on the object the route holds as its current
  // query.
  r.Query = FQryData.Clone();
  r.PrintPam = FPrintPam.Clone();
  return r;
}

void TListRouteBase::RunRead(TListRead& zRead) const {
  if (zRead.Kind == TListRead::rkLast) {
    zRead.Query = LoadLastQuery();
    // Query and Rows both stay null here, which is how TakeRead recognises that there was nothing
    // to read.
    if (!zRead.Query) return;  // nothing stored: nothing read
    zRead.PrintPam = TakePrintPam(zRead.Query, zRead.PrintPam);
  }
  zRead.Rows = ReadData(zRead.Query, zRead.Valid);
}

ISuperObject TListRouteBase::TakeRead(const TListRead& zRead) {
  if (!zRead.Query) return nullptr;
  // A rkTemp read used a copy of the current query, so there is nothing to take over.
  if (zRead.Kind != TListRead::rkTemp) {
    // The query becomes current even when its read did not pass, so a later refresh repeats it;
    // only storing it depends on Valid.
    FQryData = zRead.Query;
    FPrintPam = zRead.PrintPam;
  }
  if (zRead.Kind == TListRead::rkQuery && zRead.Valid) StoreLastQuery(zRead);
  return zRead.Rows;
}

ISuperObject TListRouteBase::ReadNow(TListRead zRead) {
  RunRead(zRead);
  return TakeRead(zRead);
}

ISuperObject TListRouteBase::ShowLastQueryData() { return ReadNow(PrepareLastQuery()); }

ISuperObject TListRouteBase::ShowTempQueryData() { return ReadNow(PrepareTempQuery()); }

ISuperObject TListRouteBase::LoadLastQuery() const {
  if (!SQLiteDB) return nullptr;
  ISuperObject q;
  // A stored text that cannot be parsed counts as no stored query, so the list is left as it is.
  if (!TJons::StrToJson(SQLiteDB->ReadIni(cIniLastQuery, std::to_string(TypeGID()), true), q)) return nullptr;
  return q;
}

void TListRouteBase::StoreLastQuery(const TListRead& zRead) {
  if (!SQLiteDB) return;
  // Cloned because zRead is const for the caller, and SetO would otherwise write into the object
  // it holds.
  ISuperObject q = zRead.Stored.Clone();
  // Writes the parameters actually in force, including those kept from an earlier query when this
  // one had none, so PrepareLastQuery and RunRead can restore them later.
  q.SetO(cPrintPam, zRead.PrintPam);
  SQLiteDB->SaveIni(cIniLastQuery, std::to_string(TypeGID()), q.AsJSon(), true);
}
