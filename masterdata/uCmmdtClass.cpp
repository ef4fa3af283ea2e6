#include "masterdata/uCmmdtClass.h"

#include <algorithm>

#include "core/uColsCmmdt.h"
#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"
#include "core/uUserContext.h"
#include "masterdata/uCmmPro.h"
#include "masterdata/uCodeNo.h"
#include "shell/uUserMain.h"

namespace {

constexpr const char* cCostNames[] = {"系统默认", "移动加权平均", "先进先出"};
constexpr const char* cFineNames[] = {"否", "保质期/批号", "含序列号"};
// a variant takes these from the editor grid; the rest from its main row
constexpr const char* cPriceKeys[] = {col::c_Price,  col::c_PrcLOW, col::c_PrcWTO,
                                      col::c_PrcVIP, col::c_PrcNET, col::c_PrcCHAN};

std::string NameOf(const char* const* names, size_t count, int idx) {
  return idx >= 0 && static_cast<size_t>(idx) < count ? names[idx] : "";
}

// The first character of a UTF-8 text.
std::string FirstChar(const std::string& text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return text.substr(0, std::min(len, text.size()));
}

// A new identifier, from the logon context when there is one.
std::string NewID() {
  TUserContext* ctx = UserMainCtx();
  return ctx ? ctx->SysCode() : NewRecordID();
}

bool Contains(const TStringList& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

TCommdt::TCommdt() : qPrExcList(ISuperObject::Array()) {
  NewRowCmmdt(qDataList);
  qCodePending = true;
}

bool TCommdt::IsNameR() { return UserMain && UserMain->C_IsNameR(); }
bool TCommdt::IsBarR() { return UserMain && UserMain->C_IsBarR(); }

// ---------------------------------------------------------------------------
// the code list and the numbering

const ISuperObject& TCommdt::CodeList() {
  if (!qCodeListRead) {
    qCodeListRead = true;
    const ISuperObject rows = DataPostEx.Exe("CmmdtDBRead", "ExCodeList");
    // no answer is a book without commodities; a refusal leaves the list unreadable
    if (!rows || rows.DataType() == stNull)
      qCodeList = ISuperObject::Array();
    else if (rows.IsArray())
      qCodeList = rows;
    else
      qCodeList = ISuperObject();
  }
  return qCodeList;
}

void TCommdt::EnsureCode() {
  if (!qCodePending) return;
  qCodePending = false;
  SetCode(NewCode(""));
}

std::string TCommdt::NewCode(const std::string& zInputCode) {
  const ISuperObject& list = CodeList();
  if (!list.IsArray()) return "A00001";
  std::string prefix = zInputCode;
  if (prefix.empty()) {
    if (list.Length() == 0) return "C0001";
    // the list is in code order: its last row holds the greatest code
    prefix = FirstChar(TJons::S(list.At(list.Length() - 1), col::c_MCode));
  }
  std::vector<std::string> codes;
  codes.reserve(list.Length());
  for (const ISuperObject& row : list) codes.push_back(TJons::S(row, col::c_MCode));
  // a prefix no code starts with is offered as typed
  const std::string next = NextCode(codes, prefix);
  return next.empty() ? prefix : next;
}

void TCommdt::AddToCodeList(const ISuperObject& pRow) {
  if (!qCodeListRead || !qCodeList.IsArray()) return;  // a list read later holds the row anyway
  const std::string code = TJons::S(pRow, col::c_MCode);
  size_t at = qCodeList.Length();
  for (size_t i = 0; i < qCodeList.Length(); ++i) {
    const std::string other = TJons::S(qCodeList.At(i), col::c_MCode);
    if (other == code) return;
    if (other > code) {
      at = i;
      break;
    }
  }
  ISuperObject row = ISuperObject::Object();
  row.SetS(col::c_ID, TJons::S(pRow, col::c_ID));
  row.SetS(col::c_PID, "");
  row.SetS(col::c_MCode, code);
  row.SetS(col::c_Name, TJons::S(pRow, col::c_Name));
  row.SetS(col::c_BarCode, TJons::S(pRow, col::c_BarCode));
  qCodeList.Insert(at, row);
}

// ---------------------------------------------------------------------------
// checks

namespace {

// A row of the code list that belongs to this commodity (its main row or a
// variant). A new commodity has no rows yet.
bool IsOwnRow(const ISuperObject& row, const std::string& ownID) {
  return !ownID.empty() && (TJons::S(row, col::c_ID) == ownID || TJons::S(row, col::c_PID) == ownID);
}

}  // namespace

bool TCommdt::CheckName(const std::string& Value) {
  if (IsNameR() || Value.empty()) return true;
  const ISuperObject& list = CodeList();
  if (!list.IsArray()) return true;
  const std::string own = ID();
  for (const ISuperObject& row : list)
    if (TJons::S(row, col::c_Name) == Value && !IsOwnRow(row, own)) return false;
  return true;
}

bool TCommdt::CheckData() {
  EnsureCode();
  const ISuperObject& list = CodeList();
  if (list.IsArray()) {
    const std::string own = ID(), name = Name(), code = S(col::c_MCode);
    const bool nameR = IsNameR();
    for (const ISuperObject& row : list) {
      if (IsOwnRow(row, own)) continue;
      if (!nameR && !name.empty() && TJons::S(row, col::c_Name) == name) {
        TJons::ShowTip(cMsgCmNameRpt);
        return false;
      }
      if (!code.empty() && TJons::S(row, col::c_MCode) == code) {
        TJons::ShowTip(cMsgCmCodeRpt);
        return false;
      }
    }
  }
  return IsBarR() || CheckBarCodes();
}

bool TCommdt::CheckBarCodes() {
  // the bar codes of the main row and of its valid variants
  ISuperObject codes = ISuperObject::Array();
  if (!BarCode().empty()) codes.AddS(BarCode());
  for (const ISuperObject& row : qPrExcList)
    if (TJons::IV(row, "State") == 1 && !TJons::S(row, col::c_BarCode).empty())
      codes.AddS(TJons::S(row, col::c_BarCode));
  if (codes.Length() == 0) return true;
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", ID());
  data.SetO("BarCodes", codes);
  const ISuperObject rows = DataPostEx.Exe("CmmdtDBRead", "ExBarCodeList", data);
  if (!rows.IsArray() || rows.Length() == 0) return true;
  TJons::ShowTip(cMsgCmBarRpt);
  return false;
}

// ---------------------------------------------------------------------------
// members

std::string TCommdt::Code() {
  EnsureCode();
  return S(col::c_Code);
}

void TCommdt::SetCode(const std::string& v) {
  qCodePending = false;
  qDataList.SetS(col::c_MCode, v);
  qDataList.SetS(col::c_Code, v);
  qDataList.SetI(col::c_CodeIdx, 0);
}

void TCommdt::SetPro(const std::string& v) {
  const bool changed = !qDataList.Has(col::c_PrName) || S(col::c_PrName) != v;
  qDataList.SetS(col::c_PrName, v);
  qDataList.SetS(col::c_PrValue, "");
  if (changed) PrList();
}

void TCommdt::SetCostID(int v) {
  qDataList.SetI(col::c_CostAccID, v);
  qDataList.SetS(col::c_CostAccNM, NameOf(cCostNames, std::size(cCostNames), v));
}

void TCommdt::SetFineID(int v) {
  qDataList.SetI(col::c_FineID, v);
  qDataList.SetS(col::c_FineNM, NameOf(cFineNames, std::size(cFineNames), v));
}

void TCommdt::SetUnitID(const std::string& v) {
  if (v.empty()) {
    // no unit group: the previous commodity's group must not stay behind
    qUnit = TUnit();
  } else {
    qUnit.SetAID(v);
  }
  ApplyUnit();
}

void TCommdt::ApplyUnit() {
  qDataList.SetS(col::c_Units, qUnit.UnitName());
  qDataList.SetS(col::c_UnitBase, qUnit.BaseUnitCaption());
  qDataList.SetS(col::c_UnitsID, qUnit.AID());
  // the chosen defaults stay while they are units of the group
  const TStringList units = qUnit.UnitName().empty() ? TStringList{} : qUnit.UnitList();
  if (!Contains(units, S(col::c_UnitIn))) qDataList.SetS(col::c_UnitIn, qUnit.MaxUnitCaption());
  if (!Contains(units, S(col::c_UnitOut))) qDataList.SetS(col::c_UnitOut, qUnit.BaseUnitCaption());
}

const ISuperObject& TCommdt::DataList() {
  EnsureCode();
  return qDataList;
}

const TStringList& TCommdt::PrList() {
  qPrList = ExchangeProList(S(col::c_PrName));
  // variants keep their values when the dictionary no longer yields them
  for (const ISuperObject& row : qPrExcList) {
    const std::string value = TJons::S(row, col::c_PrValue);
    if (!value.empty() && !Contains(qPrList, value)) qPrList.push_back(value);
  }
  return qPrList;
}

int TCommdt::PrListCount() {
  if (qPrList.empty()) PrList();
  return static_cast<int>(qPrList.size());
}

// ---------------------------------------------------------------------------
// loading, copies, variants

bool TCommdt::LoadAnswer(const ISuperObject& pAnswer) {
  const ISuperObject data = pAnswer.O("Data");
  if (!data.IsObject()) return false;
  qDataList = data;
  const ISuperObject pro = pAnswer.A("Pro");
  qPrExcList = pro ? pro : ISuperObject::Array();
  if (S(col::c_Nature).empty()) qDataList.SetS(col::c_Nature, "商品");
  if (pAnswer.Has("CodeList")) {
    const ISuperObject list = pAnswer.O("CodeList");
    qCodeList = list.IsArray() ? list : ISuperObject::Array();  // null: no codes in the book
    qCodeListRead = true;
  }
  qUnit = TUnit();
  qUnit.SetRID(S(col::c_UnitsID));
  qUnit.SetUnitName(S(col::c_Units));
  ApplyUnit();
  qPrList.clear();
  for (const std::string& value : TFun::StrToList(S(col::c_PrExcList), ','))
    if (!value.empty()) qPrList.push_back(value);
  qCodePending = false;
  qState = dsUpdate;
  return true;
}

bool TCommdt::ReadData(const std::string& pCmID) {
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", pCmID);
  // a pick needs the commodity only; the code list is read when a check needs it
  data.SetB("NoCodeList", true);
  const ISuperObject answer = DataPostEx.Exe("CmmdtDBRead", "ExReadRow", data);
  if (!TJons::IsValid(answer, true)) return false;
  return LoadAnswer(answer);
}

bool TCommdt::Clone(const TCommdt* pCommdt) {
  if (!pCommdt) return false;
  qDataList = pCommdt->qDataList.Clone();
  qUnit = pCommdt->qUnit;
  qPrExcList = pCommdt->qPrExcList.Clone();
  qCodePending = pCommdt->qCodePending;
  return true;
}

void TCommdt::ClearData() {
  const std::string saved = S(col::c_MCode);
  qState = dsInset;
  NewRowCmmdt(qDataList);
  qPrExcList = ISuperObject::Array();
  qPrList.clear();
  SetCode(NewCode(saved));
}

void TCommdt::ClearID() {
  EnsureCode();
  qDataList.SetS(col::c_ID, "");
  qDataList.SetS(col::c_Name, Name() + "_1");
  for (const ISuperObject& row : qPrExcList) {
    row.SetS(col::c_ID, "");
    row.SetS(col::c_PID, "");
  }
  SetCode(NewCode(S(col::c_MCode)));
  qState = dsInset;
}

void TCommdt::ClearPrList() {
  for (size_t i = qPrExcList.Length(); i-- > 0;) {
    const std::string id = TJons::S(qPrExcList.At(i), col::c_ID);
    if (id.empty() || id == "0") qPrExcList.RemoveAt(i);
  }
}

void TCommdt::AddPrList(const std::string& pID, const std::string& pState, const std::string& pPrName,
                        const std::string& pBarCode, const std::string& pPrice, const std::string& pPrcLOW,
                        const std::string& pPrcWTO, const std::string& pPrcVIP, const std::string& pPrcNET,
                        const std::string& pPrcCHAN) {
  ISuperObject row;
  if (!pID.empty())
    for (const ISuperObject& r : qPrExcList)
      if (TJons::S(r, col::c_ID) == pID) {
        row = r;
        break;
      }
  if (!row) {
    NewRowCmmdt(row);
    qPrExcList.Add(row);
  }
  int64_t state = 0;
  if (!TryStrToInt64(pState, state)) state = 0;
  row.SetS(col::c_ID, pID);
  row.SetI("State", state);
  row.SetS(col::c_PrName, S(col::c_PrName));
  row.SetS(col::c_PrValue, pPrName);
  row.SetS(col::c_BarCode, pBarCode);
  const std::string* prices[] = {&pPrice, &pPrcLOW, &pPrcWTO, &pPrcVIP, &pPrcNET, &pPrcCHAN};
  for (size_t i = 0; i < std::size(cPriceKeys); ++i) row.SetD(cPriceKeys[i], StrToFloatDef(*prices[i], 0));
}

// ---------------------------------------------------------------------------
// the save

bool TCommdt::Submit() {
  EnsureCode();
  if (Name().empty()) return false;
  // the variants' bar codes are typed after the first page's check: checked
  // again here, with the name and the code, before anything is sent
  if (!CheckData()) return false;
  // New ids go to the request's copies only: the object keeps its rows as they
  // were, so a save retried after a failure sends each new variant once.
  ISuperObject main = qDataList.Clone();
  if (TJons::S(main, col::c_ID).empty()) main.SetS(col::c_ID, NewID());
  main.SetI("State", 1);
  main.SetI(col::c_IsMain, 1);
  main.SetS(col::c_PID, "");
  main.SetS(col::c_PrExcList, TFun::ListToStr(PrList(), ","));
  // a new commodity belongs to the signed-on company, book and branch
  if (TUserContext* ctx = UserMainCtx()) {
    auto fill = [&main](const char* key, int64_t value) {
      if (!main.Has(key) || main.O(key).DataType() == stNull) main.SetI(key, value);
    };
    fill("UserCode", ctx->E_ID());
    fill("AccBookID", ctx->B_ID());
    fill("AffltID", ctx->A_ID());
    fill("AccPer", ctx->B_PerNow());
  }
  const std::string mainID = TJons::S(main, col::c_ID);
  ISuperObject pro = ISuperObject::Array();
  for (size_t i = 0; i < qPrExcList.Length(); ++i) {
    const ISuperObject variant = qPrExcList.At(i);
    ISuperObject copy = main.Clone();
    const std::string id = TJons::S(variant, col::c_ID);
    copy.SetS(col::c_ID, id.empty() || id == "0" ? NewID() : id);
    copy.SetS(col::c_PID, mainID);
    copy.SetI(col::c_IsMain, 0);
    copy.SetI(col::c_CodeIdx, static_cast<int64_t>(i));
    copy.SetS(col::c_PrValue, TJons::S(variant, col::c_PrValue));
    copy.SetS(col::c_BarCode, TJons::S(variant, col::c_BarCode));
    for (const char* key : cPriceKeys) copy.SetD(key, TJons::DV(variant, key));
    copy.SetI("State", TJons::IV(variant, "State"));
    // the copy's members over a copy of the variant row
    ISuperObject row = variant.Clone();
    for (const auto& [name, value] : copy.Members()) row.SetO(name, value);
    pro.Add(row);
  }
  ISuperObject data = ISuperObject::Object();
  data.SetO("Data", main);
  data.SetO("Pro", pro);
  const ISuperObject answer = DataPostEx.Exe("CmmdtDBSave", "ExSave", data, true);
  if (!TJons::IsValid(answer, true)) return false;
  const bool hasCodeList = answer.Has("CodeList");
  if (!LoadAnswer(answer)) return false;
  if (!hasCodeList) AddToCodeList(qDataList);
  return true;
}
