/*
 * Keeps the rows behind the dictionary editors and holds the table of menu kinds. ReadData fetches
 * through DataPostEx and stores clones in FData, adding the tree's ct_ members where the stored
 * names differ. The tree edits FData through Data(), and SaveData sends every row back. A save
 * counts as good when the answer is an array; FData is then refilled, so row handles taken earlier
 * are stale. Where a class has SetTypeID, it belongs before reading or saving.
 */
#include "masterdata/uDictEditC.h"

#include <map>
#include <set>

#include "core/uColsMaster.h"
#include "core/uColsType.h"
#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"
#include "masterdata/uMenuPage.h"

namespace {

// Clones the rows, so edits in the tree do not reach the array they came from. Elements that are
// no objects are dropped, and anything but an array gives an empty one.
ISuperObject Copies(const ISuperObject& zRows) {
  ISuperObject out = ISuperObject::Array();
  if (zRows.IsArray())
    for (const ISuperObject& row : zRows)
      if (row.IsObject()) out.Add(row.Clone());
  return out;
}

// A failed save's tip: "保存失败！" with the server's reason when it gave one.
void FailTip(const ISuperObject& zAnswer) {
  const std::string why = zAnswer.IsObject() ? TJons::S(zAnswer, "ResultMess") : std::string();
  TJons::ShowTip(why.empty() ? std::string("保存失败！") : "保存失败！\r\n" + why);
}

bool IsAnswerRows(const ISuperObject& zAnswer) { return !TJons::IsNull(zAnswer) && zAnswer.IsArray(); }

ISuperObject Body(const ISuperObject& zRows) {
  ISuperObject data = ISuperObject::Object();
  data.SetO("Data", zRows);
  return data;
}

}  // namespace

// ---------------------------------------------------------------- the kinds

const std::vector<TDictKind>& DictKinds() {
  static const std::vector<TDictKind> k = {
      {"往来单位", "供应商类别", "TFrDictEdit", 9011, "供应商类别", diSuppType, 2},
      {"往来单位", "客户类别", "TFrDictEdit", 9010, "客户类别", diCustType, 2},
      {"往来单位", "客户来源", "TFrDictEdit", 9037, "客户来源", diCrmSource, 2},
      {"往来单位", "客户跟踪状态", "TFrDictEdit", 9019, "客户跟踪状态", diCrmLvl, 1},
      {"往来单位", "客户跟踪方式", "TFrDictEdit", 9020, "客户沟通方式", diCrmComway, 1},
      {"商品", "商品产地", "TFrDictEdit", 9021, "商品产地类别", diCmDIM, 1},
      {"商品", "商品属性", "TFrDictEdit", 9022, "商品属性类别", diPro, 2},
      {"商品", "商品品牌", "TFrDictEdit", 9023, "商品品牌类别", diCmmBrand, 1},
      {"商品", "商品类别", "TFrDictEdit", 9012, "商品类别", diCmType, 3},
      {"商品", "商品标签", "TFrDictEdit", 9024, "商品标签类别", diCmmTag, 1},
      {"商品", "计量单位", "TFrDCmmUnit", 9025, "", diUnits, 0},
      {"财务", "收支账户", "TFrDAccountType", 9017, "收支账户项目", diFnAcc, 1},
      {"财务", "采购费用", "TFrDictEdit", 9013, "采购(加工)费用类别", diPurExp, 1},
      {"财务", "销售费用", "TFrDictEdit", 9014, "销售费用类别", diSaleExp, 1},
      {"财务", "其它收款项目", "TFrDSbjType", 9016, "其它收款项目", diSbjOtIn, 1},
      {"财务", "其它付款项目", "TFrDSbjType", 9015, "其它付款项目", diSbjOtOut, 1},
      {"其它", "工程类别", "TFrDictEdit", 9027, "项目工程类别", diPrjType, 1},
      {"其它", "物流方式", "TFrDictEdit", 9036, "物流方式", diLogst, 1},
  };
  return k;
}

const TDictKind* DictKindByID(int64_t zID) { return MenuEntryByID(DictKinds(), zID); }

ISuperObject DictPamm(const TDictKind& zKind) { return MenuPagePamm(zKind); }

// ---------------------------------------------------------------- categories

TDictEditC::TDictEditC() : FData(ISuperObject::Array()) {}

bool TDictEditC::ReadData() {
  ISuperObject req = ISuperObject::Object();
  req.SetI("TypeID", static_cast<int64_t>(FTypeID));
  ISuperObject rows = DataPostEx.Exe("SettingDBRead", "EditType", req, false);
  if (TJons::IsNull(rows) || !rows.IsArray()) return false;
  ToGrid(rows);
  return true;
}

void TDictEditC::ToGrid(const ISuperObject& zRows) { FData = Copies(zRows); }

void TDictEditC::FixLayers(const ISuperObject& zRows) {
  if (!zRows.IsArray()) return;
  // Indexed first, since a parent may stand after its child in the array. emplace keeps the first
  // row when two share an id.
  std::map<std::string, ISuperObject> byID;
  for (const ISuperObject& row : zRows)
    if (row.IsObject()) byID.emplace(TJons::S(row, col::ct_ID), row);
  for (const ISuperObject& row : zRows) {
    if (!row.IsObject()) continue;
    int64_t depth = 0;
    std::set<std::string> seen{TJons::S(row, col::ct_ID)};
    std::string pid = TJons::S(row, col::ct_PID);
    bool whole = true;
    // Climbs one parent per turn. With A at the top, B under A and C under B, C passes B (depth 1)
    // and A (depth 2) and stops at A's empty parent: layer 2. If A's parent were C, the third turn
    // would meet C again, insert would report a duplicate, and C would keep its old layer.
    while (!pid.empty() && pid != "null") {
      auto it = byID.find(pid);
      if (it == byID.end() || !seen.insert(pid).second) {
        whole = false;
        break;
      }
      ++depth;
      pid = TJons::S(it->second, col::ct_PID);
    }
    if (whole) row.SetI(col::ct_Layer, depth);
  }
}

bool TDictEditC::SaveData(bool aIsShowTip) {
  // Writes into the FData rows themselves, so the corrected layers stay even when the save fails.
  FixLayers(FData);
  ISuperObject data = Body(FData);
  // The save names the type by bTypeIdx, while ReadData sends the plain enum value.
  data.SetI(col::ct_Type, bTypeIdx(FTypeID));
  ISuperObject answer = DataPostEx.Exe("SettingDBSave", "EditType", data, true);
  if (!IsAnswerRows(answer)) {
    FailTip(answer);
    return false;
  }
  ToGrid(answer);
  if (aIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}

// ---------------------------------------------------------------- income and expense items

TDSbjTypeC::TDSbjTypeC() : FData(ISuperObject::Array()) {}

void TDSbjTypeC::SetTypeID(TDcItem v) {
  FTypeID = v;
  FCoe = v == diSbjOtOut ? -1 : 1;
}

bool TDSbjTypeC::ReadData() {
  ISuperObject req = ISuperObject::Object();
  req.SetI("TypeID", static_cast<int64_t>(FTypeID));
  ISuperObject rows = DataPostEx.Exe("SettingDBRead", "SbjTypeC", req, false);
  if (!TJons::IsValid(rows) || !rows.IsArray()) return false;
  FData = Copies(rows);
  for (const ISuperObject& row : FData) {
    row.SetS(col::ct_ID, TJons::S(row, "sc_ID"));
    row.SetS(col::ct_PID, "");
    row.SetI(col::ct_Layer, 0);
    row.SetS(col::ct_Name, TJons::S(row, "sc_Name"));
    row.SetI(col::ct_Type, 0);
  }
  return true;
}

ISuperObject TDSbjTypeC::SaveRows() const {
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& row : FData) {
    if (!row.IsObject()) continue;
    // A row marked IsOld starts from its clone and keeps the members the tree does not edit.
    // Without the mark sbj stays null, and the next line fills it from the template.
    ISuperObject sbj = TJons::BV(row, "IsOld") ? row.Clone() : ISuperObject();
    if (!sbj) NewRowSbjcode(sbj);
    const std::string id = TJons::S(row, col::ct_ID);
    int64_t n = 0;
    // a stored item is named by its integer id, a new one by its tree id
    if (id.size() < 19 && TryStrToInt64(id, n))
      sbj.SetI("sc_ID", n);
    else
      sbj.SetS("sc_ID", id);
    sbj.SetI("sc_Type", 2);
    sbj.SetI("sc_Coe", FCoe);
    sbj.SetI("sc_Group", 4);
    sbj.SetI("sc_CoeCur", 6);
    sbj.SetI("sc_IO", FCoe);
    sbj.SetS("sc_Name", TJons::S(row, col::ct_Name));
    sbj.SetI("State", TJons::IV(row, "State", 1));
    out.Add(sbj);
  }
  return out;
}

bool TDSbjTypeC::SaveData(bool aIsShowTip) {
  ISuperObject answer = DataPostEx.Exe("SettingDBSave", "EditSbjType", Body(SaveRows()), true);
  if (!IsAnswerRows(answer)) {
    FailTip(answer);
    return false;
  }
  // The answer only proves success. The rows come from a fresh read, which sets the ct_ members
  // again and brings the ids given to new items.
  ReadData();
  if (aIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}

// ---------------------------------------------------------------- money accounts

TDAccountTypeC::TDAccountTypeC() : FData(ISuperObject::Array()) {}

// Shared by reading and saving, so both leave FData in the same shape. Accounts form a flat list,
// hence no parent.
void TDAccountTypeC::Dress(const ISuperObject& zRows) {
  FData = Copies(zRows);
  for (const ISuperObject& row : FData) {
    row.SetS(col::ct_ID, TJons::S(row, col::fa_ID));
    row.SetS(col::ct_Name, TJons::S(row, col::fa_Name));
    row.SetS(col::ct_PID, "");
    row.SetI(col::ct_Layer, 0);
  }
}

bool TDAccountTypeC::ReadData() {
  ISuperObject rows = DataPostEx.Exe("SettingDBRead", "FnAcc", nullptr, false);
  if (!TJons::IsValid(rows) || !rows.IsArray()) return false;
  Dress(rows);
  return true;
}

bool TDAccountTypeC::SaveData(bool aIsShowTip) {
  // The tree edits the ct_ members, so they are copied back first; without this a rename would not
  // reach fa_Name.
  for (const ISuperObject& row : FData) {
    row.SetS(col::fa_ID, TJons::S(row, col::ct_ID));
    row.SetS(col::fa_Name, TJons::S(row, col::ct_Name));
  }
  ISuperObject answer = DataPostEx.Exe("SettingDBSave", "EditFnAcc", Body(FData), true);
  if (!TJons::IsValid(answer) || !answer.IsArray()) return false;
  Dress(answer);
  if (aIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}

std::string TDAccountTypeC::LockMess(const ISuperObject& zRow) {
  return TJons::IV(zRow, col::fa_Fix) == 1 ? cMsgFixed : "";
}
