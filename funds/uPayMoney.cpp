/*
 * Holds the entry rows of one subject code and converts between them and the item and value pairs
 * that the panels edit. SetData picks the rows out of a document, the edit setters change them by
 * position, and Sum and Count read the result. Saved rows are never dropped by an edit, only
 * marked, so every reader has to filter by State through Counts.
 */
#include "funds/uPayMoney.h"

#include "core/uColsFunds.h"
#include "core/uTypeUnits.h"
#include "funds/uFnAccount.h"

namespace {

// A row without a State member counts as valid.
bool Counts(const ISuperObject& row) { return TJons::IV(row, "State", istValid) == istValid; }

ISuperObject EditRow(const std::string& item, double value) {
  ISuperObject a = ISuperObject::Array();
  ISuperObject r = ISuperObject::Object();
  r.SetS("item", item);
  r.SetD("value", value);
  a.Add(r);
  return a;
}

}  // namespace

TPayMoney::TPayMoney(int pSbjCode) : FEmCode(pSbjCode), FData(ISuperObject::Array()) {}

void TPayMoney::Clear() { FData = ISuperObject::Array(); }

// Changes the row objects in place, so other holders of the same rows see the empty ids too.
void TPayMoney::clearID() {
  for (const ISuperObject& r : FData) r.SetS(col::fne_ID, "");
}

int TPayMoney::Count() const {
  int n = 0;
  for (const ISuperObject& r : FData) n += Counts(r) ? 1 : 0;
  return n;
}

double TPayMoney::Sum() const {
  double s = 0;
  for (const ISuperObject& r : FData)
    if (Counts(r)) s += TJons::DV(r, col::fne_Money);
  return s;
}

// The one row that counts (State 1); rows marked deleted are not selected.
ISuperObject TPayMoney::OnlyRow() const {
  // Returns the first row that counts, so it is the only one just when Count is 1; both callers
  // check that first.
  for (const ISuperObject& r : FData)
    if (Counts(r)) return r;
  return {};
}

std::string TPayMoney::SelectAcc() const {
  const int n = Count();
  if (n == 1) return TJons::S(OnlyRow(), col::fne_FnAccID);
  if (n > 1) return "-1";
  // The default is an empty text when no account list exists.
  return FnAccount ? FnAccount->DefAccID() : "";
}

std::string TPayMoney::SelectSomm() const {
  const int n = Count();
  if (n == 1) return TJons::S(OnlyRow(), col::fne_Somm);
  return n > 1 ? "S1" : "S0";
}

// The rows are shared, not copied: later edits also reach the document's own entries.
void TPayMoney::SetData(const ISuperObject& pAll) {
  FData = ISuperObject::Array();
  const std::string code = std::to_string(FEmCode);
  for (const ISuperObject& r : TJons::Arr(pAll))
    if (TJons::S(r, col::fne_SbjCode) == code) FData.Add(r);
}

ISuperObject TPayMoney::EditData(const char* pItemKey) const {
  ISuperObject a = ISuperObject::Array();
  for (const ISuperObject& r : FData) {
    if (!Counts(r)) continue;
    ISuperObject e = ISuperObject::Object();
    e.SetS("item", TJons::S(r, pItemKey));
    e.SetD("value", TJons::DV(r, col::fne_Money));
    a.Add(e);
  }
  return a;
}

ISuperObject TPayMoney::EditDataAcc() const { return EditData(col::fne_FnAccID); }
ISuperObject TPayMoney::EditDataSomm() const { return EditData(col::fne_Somm); }

void TPayMoney::SetEditData(const ISuperObject& pEdit, bool pByAcc) {
  const ISuperObject edit = TJons::Arr(pEdit);
  const size_t n = edit.Length();
  for (size_t i = 0; i < n; ++i) {
    const ISuperObject e = edit.At(i);
    const std::string item = TJons::S(e, "item");
    ISuperObject row = FData.At(i);
    // More edits than rows: the missing row is created with an empty id, which marks it as new.
    if (!row) {
      row = ISuperObject::Object();
      row.SetS(col::fne_ID, "");
      row.SetI(col::fne_SbjCode, FEmCode);
      row.SetS(col::fne_FnAccID, "");
      row.SetS(col::fne_Somm, "");
      FData.Add(row);
    }
    row.SetD(col::fne_Money, TJons::DV(e, "value"));
    row.SetS(pByAcc ? col::fne_FnAccID : col::fne_Somm, item);
    // Brings back a row that an earlier, shorter edit had marked deleted.
    row.SetI("State", istValid);
  }
  // With three rows and one edit, rows 2 and 1 are handled in that order. Going backwards keeps
  // RemoveAt from shifting rows still to be visited.
  for (size_t i = FData.Length(); i-- > n;) {
    const ISuperObject row = FData.At(i);
    if (TJons::S(row, col::fne_ID).empty())
      FData.RemoveAt(i);
    else
      row.SetI("State", istDel);
  }
}

void TPayMoney::SetEditDataAcc(const ISuperObject& pEdit) { SetEditData(pEdit, true); }
void TPayMoney::SetEditDataSomm(const ISuperObject& pEdit) { SetEditData(pEdit, false); }

void TPayMoney::SetOneRowAcc(const std::string& AccID, double Value) {
  SetEditData(AccID.empty() ? ISuperObject::Array() : EditRow(AccID, Value), true);
}

void TPayMoney::SetOneRowSomm(const std::string& SommName, double Value) {
  SetEditData(SommName.empty() ? ISuperObject::Array() : EditRow(SommName, Value), false);
}
