/*
 * Runs a stock count from the first read of the book to the gain or loss document. A read fills
 * the count rows; typed counts and ticks change them with tick, count and difference kept in step;
 * a save sends header and lines to the route and takes the stored sheet back in their place.
 * Generating goes on from a saved sheet: it reads the book again, then either opens the document
 * or saves a recount and stops. Header, rows and selection are the state these steps share, so
 * their order matters.
 */
#include "stock/uInvChecksC.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uHook.h"
#include "core/uInitDataRow.h"
#include "core/uPrintPamData.h"
#include "funds/uFnEditC.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "stock/uIcToInv.h"

namespace {

THook<bool(const std::string&)> gAsk;
THook<bool(int, const ISuperObject&)> gOpen;

constexpr const char* kRoute = TInvChecksC::kSaveRoute;
constexpr size_t kMovesShown = 10;

// The sign of a difference with the tolerance of float comparison.
int Sign(double zDff) { return TFun::EqualFloat(zDff, 0); }

std::string Num(double v) { return TFun::FloatToStrB(v, 6); }

std::string TrimText(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The three fields are cleared together, so no old count or difference stays behind an empty tick.
void ClearCount(const ISuperObject& zRow) {
  zRow.SetI("Chk", 0);
  zRow.SetD("ChkNum", 0);
  zRow.SetD("ChkDff", 0);
}

}  // namespace

std::string IcBookMoveQuestion(const std::vector<TIcBookMove>& zMoves) {
  std::string q = "以下商品开始盘点后有出入库，账面库存已变化：\n";
  for (size_t i = 0; i < zMoves.size() && i < kMovesShown; ++i)
    q += zMoves[i].Name + " " + Num(zMoves[i].Was) + "→" + Num(zMoves[i].Now) + "\n";
  if (zMoves.size() > kMovesShown) q += "……\n";
  return q + "是否按当前账面库存重新计算差额？";
}

std::string IcUnauditedQuestion(int64_t zCount) {
  return "该仓库还有" + std::to_string(zCount) + "张未审核的单据，其数量未计入账面库存，是否继续？";
}

// Both fields are written in each branch, so marking a row again leaves no old note. With the gain
// side at 2, a counted row with difference 3 is frozen, while one with difference -1 stays open as
// long as the loss side is not at 2.
void IcMarkRow(const ISuperObject& zRow, int64_t zPrSt, int64_t zDeSt) {
  const int s = zRow.I("Chk") ? Sign(zRow.D("ChkDff")) : 0;
  if (zPrSt == 2 && s > 0) {
    zRow.SetS("LastCol", cMsgIcPrDone);
    zRow.SetI("ic_St", 2);
  } else if (zDeSt == 2 && s < 0) {
    zRow.SetS("LastCol", cMsgIcDeDone);
    zRow.SetI("ic_St", 2);
  } else {
    zRow.SetS("LastCol", "");
    zRow.SetI("ic_St", 0);
  }
}

// ---------------------------------------------------------------- hooks

void TInvChecksC::SetAskHook(TAskFn fn) { gAsk.Set(std::move(fn)); }
void TInvChecksC::SetOpenHook(TOpenFn fn) { gOpen.Set(std::move(fn)); }
bool TInvChecksC::Ask(const std::string& zText) { return gAsk.CallOr(true, zText); }

// ---------------------------------------------------------------- the sheet

TInvChecksC::TInvChecksC(int pTypeID)
    : TBaseC(pTypeID), qCData(ISuperObject::Object()), qDataRows(ISuperObject::Array()),
      qQryArr(ISuperObject::Object()) {
  GridCol = TFnEditC::ColData(Cols());
  NewHeader();
  qQryArr.SetS(col::i_DepotID, qCData.S("ic_DepotID"));
  qQryArr.SetS(col::c_TypeID, "");
  qQryArr.SetS(col::i_CmID, "");
}

std::vector<TCol> TInvChecksC::Cols() {
  std::vector<TCol> c(11);
  c[0].SetItem("", "序", 35, taCenter, {tctNode}, false);
  c[1].SetItem("Chk", "选", 35, taCenter, {tctCheck}, true);
  c[2].SetItem("DepotNM", "仓库", 100, taLeftJustify, {tctPrint}, false);
  c[3].SetItem("CmCD", "商品编号", 80, taLeftJustify, {tctPrint}, false);
  c[4].SetItem("CmNM", "商品名称", 150, taLeftJustify, {tctPrint}, false);
  c[5].SetItem("CmSpec", "规格型号", 80, taLeftJustify, {tctPrint}, false);
  c[6].SetItem("InvNum", "账面库存", 90, taRightJustify, {tctDownList, tctOldDataCol, tctPrint}, false);
  c[7].SetItem("CmUnit", "单位", 60, taCenter, {tctPrint}, false);
  c[8].SetItem("ChkNum", "实地库存", 110, taRightJustify, {tctDouble, tctMInput, tctPrint}, true);
  c[9].SetItem("ChkDff", "库存差额", 110, taRightJustify, {tctDouble, tctMinus, tctPrint}, false);
  c[10].SetItem("LastCol", "备注", 100, taLeftJustify, {tctAutoCol, tctPrint}, false);
  return c;
}

// Starts from an empty object, so nothing of the earlier sheet carries over, its id included.
void TInvChecksC::NewHeader() {
  qCData = ISuperObject::Object();
  NewRowIc(qCData);
  if (UserMain) qCData.SetS("ic_Code", UserMain->GetCode(TypeID()));
}

bool TInvChecksC::SetAID(const std::string& zID) {
  if (zID.empty()) return false;
  ISuperObject req = ISuperObject::Object();
  req.SetS("ic_ID", zID);
  const ISuperObject ans = DataPostEx.Exe(kRoute, "ExReadRow", req);
  // The checks on the answer come before qCData is touched, so a failed read leaves the shown
  // sheet as it was.
  if (!TJons::IsValid(ans) || !ans.O("IC").IsObject() || ans.O("IC").S("ic_ID").empty()) return false;
  // TakeAnswer merges field by field, so the header is emptied first; otherwise a field missing
  // from the answer would keep the value of the previous sheet.
  qCData = ISuperObject::Object();
  if (!TakeAnswer(ans)) return false;
  // the stored selection, with the sheet's own depot
  const ISuperObject qry = ISuperObject::Parse(qCData.S("ic_QryData"));
  for (const char* k : {col::c_TypeID, col::i_CmID}) qQryArr.SetS(k, qry.IsObject() ? qry.S(k) : "");
  qQryArr.SetS(col::i_DepotID, qCData.S("ic_DepotID"));
  return true;
}

bool TInvChecksC::RefreshDataFromDB() { return !IsNew() && SetAID(AID()); }

// Shared by loading and saving. Header fields are merged into qCData, while the rows are replaced
// as a whole: the route answers only lines still in the count, so after a save the rows without a
// tick are gone. Marking runs last because it needs the sides just merged.
bool TInvChecksC::TakeAnswer(const ISuperObject& zAns) {
  const ISuperObject ic = zAns.O("IC");
  if (!ic.IsObject()) return false;
  for (size_t i = 0; i < ic.Count(); ++i) qCData.SetO(ic.NameAt(i), ic.ValueAt(i).Clone());
  qDataRows = TJons::Arr(zAns.O("ICE")).Clone();
  for (const ISuperObject& r : qDataRows) IcMarkRow(r, PrSt(), DeSt());
  return true;
}

int TInvChecksC::Count() const {
  int n = 0;
  for (const ISuperObject& r : qDataRows) n += r.I("Chk") ? 1 : 0;
  return n;
}

// The sign is taken with the float tolerance, so a rounding remainder does not count as a gain.
bool TInvChecksC::IsPr() const {
  if (PrSt() >= 2) return false;
  for (const ISuperObject& r : qDataRows)
    if (r.I("Chk") && Sign(r.D("ChkDff")) > 0) return true;
  return false;
}

bool TInvChecksC::IsDe() const {
  if (DeSt() >= 2) return false;
  for (const ISuperObject& r : qDataRows)
    if (r.I("Chk") && Sign(r.D("ChkDff")) < 0) return true;
  return false;
}

void TInvChecksC::ClearDataRows() { qDataRows = ISuperObject::Array(); }

// ---------------------------------------------------------------- counting

bool TInvChecksC::IsRowFrozen(size_t zIdx) const { return qDataRows.At(zIdx).I("ic_St") == 2; }

std::string TInvChecksC::SignRefusal(double zDff) const {
  const int s = Sign(zDff);
  if (s > 0 && PrSt() == 2) return cMsgIcToPr;
  if (s < 0 && DeSt() == 2) return cMsgIcToDe;
  return "";
}

std::string TInvChecksC::CountCellText(const std::string& zField, const ISuperObject& zRow, const std::string& zText) {
  if ((zField == "ChkNum" || zField == "ChkDff") && zRow.IsObject() && !zRow.I("Chk")) return "";
  return zText;
}

// With a book quantity of 10, typing 7 ticks the row and stores a difference of -3. If the loss
// side is already at 2, the same entry is refused and nothing is written, because the checks come
// before the first change to the row. A frozen row is left alone and also answers an empty text.
std::string TInvChecksC::SetChkNum(size_t zIdx, const std::string& zText) {
  const ISuperObject row = qDataRows.At(zIdx);
  if (!row.IsObject() || IsRowFrozen(zIdx)) return "";
  const std::string text = TrimText(zText);
  if (text.empty()) {
    ClearCount(row);
    return "";
  }
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // A text such as "12a" stops the parser early and is refused; "inf" and "nan" parse to the end,
  // so they need the finite check.
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return cMsgIcNotNumber;
  if (TFun::EqualFloat(v, 0) < 0) return cMsgIcNegative;
  // A value within the tolerance of zero, a tiny negative one included, is stored as an exact 0.
  const double counted = TFun::EqualFloat(v, 0) == 0 ? 0 : v;
  const double dff = counted - row.D("InvNum");
  if (std::string no = SignRefusal(dff); !no.empty()) return no;
  row.SetI("Chk", 1);
  row.SetD("ChkNum", counted);
  row.SetD("ChkDff", dff);
  return "";
}

std::string TInvChecksC::SetChk(size_t zIdx, bool zOn) {
  const ISuperObject row = qDataRows.At(zIdx);
  if (!row.IsObject() || IsRowFrozen(zIdx)) return "";
  if (!zOn) {
    ClearCount(row);
    return "";
  }
  // A row already ticked keeps its typed count; going on would overwrite it with the book
  // quantity.
  if (row.I("Chk")) return "";
  // Going through SetChkNum applies the same rules as typing: the difference comes out at about
  // zero, and a negative book quantity is refused.
  return SetChkNum(zIdx, Num(row.D("InvNum")));
}

// ---------------------------------------------------------------- reading

bool TInvChecksC::UnauditedAgreed() const {
  if (!TInvEditC::BookAudits() || DepotID().empty()) return true;
  ISuperObject req = ISuperObject::Object();
  req.SetS("DepotID", DepotID());
  const ISuperObject ans = DataPostEx.Exe(kRoute, "ExUnAudited", req);
  const int64_t n = ans.IsObject() ? ans.I("Count") : 0;
  return n <= 0 || Ask(IcUnauditedQuestion(n));
}

bool TInvChecksC::ReadData() {
  return UnauditedAgreed() && TakeRead(DataPostEx.Exe(kRoute, "ExReadNewRow", ReadRequest()));
}

ISuperObject TInvChecksC::ReadRequest() const { return qQryArr.Clone(); }

bool TInvChecksC::TakeRead(const ISuperObject& ans) {
  if (!TJons::IsValid(ans)) return false;
  // The new rows are built apart and put in place only when there is at least one, so a failed or
  // empty read leaves the earlier rows standing.
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(ans)) {
    ISuperObject c = r.Clone();
    if (!c.Has("DepotP")) c.SetS("DepotP", c.S(col::i_DepotPost));
    ClearCount(c);
    c.SetS("LastCol", "");
    c.SetI("ic_St", 0);
    rows.Add(c);
  }
  if (rows.Length() == 0) {
    TJons::ShowTip(cMsgIcNoRows);
    return false;
  }
  qDataRows = rows;
  return true;
}

// ---------------------------------------------------------------- saving

bool TInvChecksC::Submit(bool zIsShowTip) {
  return TakeSubmit(DataPostEx.Save(kSaveRoute, "ExSave", SubmitRequest()), zIsShowTip);
}

// Brings the header in line with the rows and builds the lines to store. The selection goes along
// as JSON text, which SetAID parses when the sheet is opened again.
ISuperObject TInvChecksC::SubmitRequest() {
  qCData.SetS("ic_DepotID", DepotID());
  qCData.SetS("ic_QryData", qQryArr.AsJSon());
  qCData.SetI("State", 1);
  bool anyPr = false, anyDe = false;
  ISuperObject lines = ISuperObject::Array();
  for (const ISuperObject& r : qDataRows) {
    const bool counted = r.I("Chk") != 0;
    if (counted) {
      anyPr = anyPr || Sign(r.D("ChkDff")) > 0;
      anyDe = anyDe || Sign(r.D("ChkDff")) < 0;
    }
    // A row that was never stored and has no tick needs no line. A stored one that lost its tick
    // is still sent, with State 0, so that the route takes it out of the count.
    if (!counted && r.S("ice_ID").empty()) continue;
    ISuperObject l = ISuperObject::Object();
    l.SetS("ice_ID", r.S("ice_ID"));
    l.SetS("ice_IcID", r.S("ice_IcID"));
    l.SetI("State", counted ? 1 : 0);
    l.SetS("ice_DepotID", DepotID());
    l.SetS("ice_CmID", r.S(col::c_ID));
    l.SetD("ice_InvNum", r.D("InvNum"));
    l.SetD("ice_ChkNum", r.D("ChkNum"));
    lines.Add(l);
  }
  // A side at 2 keeps its state; an open one is 1 when some counted row has its sign, else 0.
  // Differences of 3 and 0 give gain 1 and loss 0.
  if (PrSt() != 2) qCData.SetI("ic_PrSt", anyPr ? 1 : 0);
  if (DeSt() != 2) qCData.SetI("ic_DeSt", anyDe ? 1 : 0);
  ISuperObject req = ISuperObject::Object();
  req.SetO("IC", qCData.Clone());
  req.SetO("ICE", lines);
  return req;
}

bool TInvChecksC::TakeSubmit(const ISuperObject& zAns, bool zIsShowTip) {
  if (!TJons::IsValid(zAns) || !TakeAnswer(zAns)) return false;
  ++FSaveCount;
  if (zIsShowTip) TJons::ShowTip(cMsgIcSaved);
  return true;
}

void TInvChecksC::Restart() {
  // A stored sheet must lose its id here, or the next save would write into it. The new header
  // then takes its depot from the selection, which is left alone.
  if (!IsNew()) {
    NewHeader();
    qCData.SetS("ic_DepotID", DepotID());
  }
  ClearDataRows();
}

// ---------------------------------------------------------------- generating

std::vector<TIcBookMove> TInvChecksC::BookMoves(const ISuperObject& zNow) const {
  // The current quantities are looked up by commodity id. A row stored at 10 that now reads 8 is a
  // move; a change within the float tolerance is not.
  std::map<std::string, double> now;
  for (const ISuperObject& r : TJons::Arr(zNow)) now[r.S(col::c_ID)] = r.D("InvNum");
  std::vector<TIcBookMove> moves;
  for (size_t i = 0; i < qDataRows.Length(); ++i) {
    const ISuperObject r = qDataRows.At(i);
    if (!r.I("Chk") || IsRowFrozen(i)) continue;
    const auto it = now.find(r.S(col::c_ID));
    // a balance row gone from the book reads as nothing in stock
    const double cur = it == now.end() ? 0 : it->second;
    if (TFun::EqualFloat(cur, r.D("InvNum")) != 0)
      moves.push_back({r.S("CmNM").empty() ? r.S(col::c_Name) : r.S("CmNM"), r.D("InvNum"), cur, i});
  }
  return moves;
}

bool TInvChecksC::RightToGenerate(int zTypeID) const {
  const TBaseC target(zTypeID);
  if (UserMain && UserMain->Role().GetRoleG(target.GetRi("re_RegID"))) return true;
  TJons::ShowTip(cMsgRightRefused);
  return false;
}

bool TInvChecksC::ToInvEdit(bool PrOrDe) {
  // The sides are judged on the saved sheet, so the save has to lie between the questions and the
  // generation.
  return MayGenerate(PrOrDe) && Submit(false) && GenerateSaved(PrOrDe);
}

bool TInvChecksC::MayGenerate(bool PrOrDe) const {
  return RightToGenerate(PrOrDe ? 104 : 204) && UnauditedAgreed();
}

bool TInvChecksC::GenerateSaved(bool PrOrDe) {
  if (!SideOpen(PrOrDe)) return false;
  std::string tip;
  switch (TakeNow(DataPostEx.Exe(kRoute, "ExReadNewRow", NowRequest()), tip)) {
    case TNowStep::Stop:
      return false;
    case TNowStep::Recount:
      if (Submit(false)) TJons::ShowTip(tip);
      return false;
    case TNowStep::Generate:
      break;
  }
  return OpenGenerated(PrOrDe);
}

bool TInvChecksC::SideOpen(bool PrOrDe) const {
  if (PrOrDe ? IsPr() : IsDe()) return true;
  TJons::ShowTip(PrOrDe ? cMsgIcPrTwice : cMsgIcDeTwice);
  return false;
}

ISuperObject TInvChecksC::NowRequest() const {
  // the book as it stands now against the one the count started from
  ISuperObject qry = ISuperObject::Object();
  // These filters stay empty because the id list alone picks the rows; the route answers an empty
  // list with no rows.
  qry.SetS(col::i_DepotID, DepotID());
  qry.SetS(col::c_TypeID, "");
  qry.SetS(col::i_CmID, "");
  ISuperObject ids = ISuperObject::Array();
  for (const ISuperObject& r : qDataRows)
    if (r.I("Chk")) ids.AddS(r.S(col::c_ID));
  qry.SetO("CmIDs", ids);
  return qry;
}

TInvChecksC::TNowStep TInvChecksC::TakeNow(const ISuperObject& zNow, std::string& zRecountTip) {
  if (!TJons::IsValid(zNow)) return TNowStep::Stop;
  const std::vector<TIcBookMove> moves = BookMoves(zNow);
  if (moves.empty() || !Ask(IcBookMoveQuestion(moves))) return TNowStep::Generate;
  // the current figures; a row they would give the sign of a side already
  // generated keeps its own (its difference could never be posted)
  std::string kept;
  for (const TIcBookMove& m : moves) {
    const ISuperObject r = qDataRows.At(m.Idx);
    // Counted 7 against a stored 10 is a loss of 3; with a current book of 5 it becomes a gain of
    // 2. If the gain document exists, the row keeps 10 and -3, and its name goes into the tip.
    const std::string no = SignRefusal(r.D("ChkNum") - m.Now);
    if (!no.empty()) {
      kept += "\n" + m.Name + "：" + no;
      continue;
    }
    r.SetD("InvNum", m.Now);
    r.SetD("ChkDff", r.D("ChkNum") - m.Now);
  }
  zRecountTip = cMsgIcRecounted + kept;
  return TNowStep::Recount;
}

// Both converters get the same package of copied header and rows and fill doc; when that is no
// object afterwards, nothing is opened. The editor's type is read from the document itself.
bool TInvChecksC::OpenGenerated(bool PrOrDe) {
  ISuperObject in = ISuperObject::Object();
  in.SetO("IC", qCData.Clone());
  in.SetO("ICE", qDataRows.Clone());
  in.SetNull("ICF");
  ISuperObject doc;
  if (PrOrDe)
    IcToProfit(in, doc);
  else
    IcToDeficit(in, doc);
  if (!doc.IsObject()) return false;
  const int docType = static_cast<int>(doc.I("TypeID"));
  return gOpen.CallOr(false, docType, doc);
}

// ---------------------------------------------------------------- printing

bool TInvChecksC::Print(bool zIsView) {
  if (qDataRows.Length() == 0) {
    TJons::ShowTip(cMsgIcNoPrint);
    return false;
  }
  TInvPrintInput in;
  in.TypeID = TypeID();
  in.ColData = GridCol;
  TPrintPamData pam;
  // A new sheet may already hold a code in its header, but it prints as 无 until the sheet has been
  // stored.
  pam.AddPrintPam("ic_Code", "盘点单号", IsNew() ? "无" : Code(), true);
  pam.AddPrintPam("ic_Date", "盘点日期", FDate(), true);
  in.PrintPam = pam.PrintPam().Clone();
  in.Rows = qDataRows.Clone();
  in.Title = Name();
  in.IsView = zIsView;
  TInvEditC::RunPrint(in);
  return true;
}
