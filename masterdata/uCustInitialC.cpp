/*
 * Keeps the opening amounts of the chosen partners as JSON rows between one read and one save.
 * ToInitData has to come first: it stores the side, which later decides the balance column, the
 * item type and the caption of the total. SetInit then changes rows in place, and SaveData checks
 * all of them before it builds and posts the items. In each row "InitY" is kept as "Init" minus
 * "InitJ".
 */
#include "masterdata/uCustInitialC.h"

#include <cmath>
#include <cstdio>

#include "core/uColsContact.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "masterdata/uMasterRead.h"

TCustInitialC::TCustInitialC() : qDataRows(ISuperObject::Array()) {}

bool TCustInitialC::ToInitData(int zTypeID, const ISuperObject& zSourceData) {
  qTypeID = zTypeID;
  // The old rows are dropped before anything can fail, so a false return leaves an empty list,
  // which SaveData refuses.
  qDataRows = ISuperObject::Array();
  std::string ids;
  for (const ISuperObject& row : TJons::Arr(zSourceData)) {
    const std::string id = TJons::S(row, col::cn_ID);
    // system partners (walk-in customer and supplier) carry no opening balance
    if (!IsRowID(id) || TJons::IV(row, col::cn_System) == 1) continue;
    ids += (ids.empty() ? "" : ",") + id;
  }
  if (ids.empty()) return false;
  ISuperObject req = ISuperObject::Object();
  req.SetS("IDList", ids);
  ISuperObject answer = DataPostEx.Exe("CustDBSave", "ExInitPayList", req, true);
  if (!TJons::IsValid(answer) || !answer.IsArray()) return false;
  const char* balance = qTypeID == 8002 ? col::cn_FcAP : col::cn_FcAR;
  for (const ISuperObject& p : answer) {
    // System partners are filtered again here, so one that the answer contains still gets no row.
    if (!p.IsObject() || TJons::IV(p, col::cn_System) == 1) continue;
    const double amount = TJons::DV(p, "fc_Amount"), rsd = TJons::DV(p, "fc_RsdAmount");
    ISuperObject row = ISuperObject::Object();
    row.SetS(col::cn_ID, TJons::S(p, col::cn_ID));
    row.SetS("Name", TJons::S(p, col::cn_Name));
    row.SetS("Sex", TJons::S(p, col::cn_Sex));
    row.SetS("CoName", TJons::S(p, col::cn_CoName));
    row.SetS("Tel", TJons::S(p, col::cne_PhnNum));
    row.SetD("PaySum", TFun::RoundFloatEx(TJons::DV(p, balance), 2));
    row.SetD("Init", TFun::RoundFloatEx(amount, 2));
    // The settled part is not read but derived: an amount of 500 with 200 still open gives 300.
    row.SetD("InitJ", TFun::RoundFloatEx(amount - rsd, 2));
    row.SetD("InitY", TFun::RoundFloatEx(rsd, 2));
    qDataRows.Add(row);
  }
  return true;
}

// The cleaned amount is returned even when zIdx is out of range; in that case no row changes.
double TCustInitialC::SetInit(int zIdx, const std::string& zText) {
  const double v = NotNegative(zText, 2);
  if (zIdx >= 0 && static_cast<size_t>(zIdx) < qDataRows.Length()) {
    // the open balance follows the typed amount: what is left after the settled part
    ISuperObject row = qDataRows.At(zIdx);
    row.SetD("Init", v);
    // The difference may go negative and is not cut off: with 300 settled, a typed 250 leaves -50,
    // the state IsBelowSettled reports.
    row.SetD("InitY", TFun::RoundFloatEx(v - TJons::DV(row, "InitJ"), 2));
  }
  return v;
}

bool TCustInitialC::IsBelowSettled(const ISuperObject& zRow) {
  // EqualFloat serves as a three-way comparison here, negative when the first value is smaller. An
  // amount equal to the settled part passes.
  return TFun::EqualFloat(TJons::DV(zRow, "Init"), TJons::DV(zRow, "InitJ")) < 0;
}

bool TCustInitialC::CheckRow() const {
  for (const ISuperObject& row : qDataRows)
    if (IsBelowSettled(row)) {
      TJons::ShowTip("期初金额不可小于期初已结算金额！");
      return false;
    }
  return true;
}

ISuperObject TCustInitialC::SaveItems() const {
  ISuperObject items = ISuperObject::Array();
  for (const ISuperObject& row : qDataRows) {
    ISuperObject fc;
    NewRowFnC(fc, qTypeID == 8002 ? 905 : 906);
    // The partner's id doubles as the item's id, so a later save for the same partner carries the
    // same item id. Rows with an amount of 0 are sent as well.
    fc.SetS("fc_ID", TJons::S(row, col::cn_ID));
    fc.SetS("fc_CustID", TJons::S(row, col::cn_ID));
    fc.SetD("fc_Amount", TJons::DV(row, "Init"));
    fc.SetI("State", 1);
    items.Add(fc);
  }
  return items;
}

bool TCustInitialC::SaveData() {
  // An empty list ends without a tip, while CheckRow shows its own. Nothing is sent if a single
  // row fails.
  if (qDataRows.Length() == 0 || !CheckRow()) return false;
  ISuperObject req = ISuperObject::Object();
  req.SetO("Data", SaveItems());
  ISuperObject answer = DataPostEx.Exe("CustDBSave", "ExInitSave", req, true);
  if (!TJons::IsValid(answer)) return false;
  TJons::ShowTip("保存成功！");
  return true;
}

std::string TCustInitialC::GetSumMenoy() const {
  return SumText(qTypeID == 8002 ? "期初应付合计：" : "期初应收合计：", qDataRows, "Init");
}
