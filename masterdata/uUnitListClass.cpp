/*
 * Holds unit groups in memory as TUnit objects owned by the list, filled from the "Units" rows of
 * SettingDBRead. Lookups scan the groups in list order and hand out plain pointers, which stay
 * valid while other groups are added but end when LoadRows or RemoveInset drops their group. The
 * state dsInset links ADDTemp, GetTempToDBData and RemoveInset: it marks the groups to be saved or
 * taken back.
 */
#include "masterdata/uUnitListClass.h"

#include "core/uColsCmmdt.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uUserContext.h"

ISuperObject TUnitList::ReadRows() {
  ISuperObject rows = DataPostEx.Exe("SettingDBRead", "Units", ISuperObject::Object());
  return TJons::IsValid(rows) && rows.IsArray() ? rows : ISuperObject();
}

bool TUnitList::ReadFromDataBase() {
  ISuperObject rows = ReadRows();
  // Must come before LoadRows, which empties the list even when it is given no array.
  if (!rows) return false;
  LoadRows(rows);
  return true;
}

void TUnitList::LoadRows(const ISuperObject& zRows) {
  qUnltList.clear();
  if (zRows.IsArray()) {
    for (const ISuperObject& row : zRows) {
      auto u = std::make_unique<TUnit>();
      u->SetRID(TJons::S(row, col::cu_ID));
      u->SetUnitName(TJons::S(row, col::cu_Unt));
      u->SetState(dsNone);
      qUnltList.push_back(std::move(u));
    }
  }
  qIsEdit = false;
}

TUnit* TUnitList::GetUnitObj(const std::string& pUnit) const {
  if (pUnit.empty()) return nullptr;
  // The whole list is searched for the exact text first, so an exact match further down wins over
  // an earlier group that is equal only after its ratios are normalised.
  for (const auto& u : qUnltList)
    if (u->UnitName() == pUnit) return u.get();
  const std::string normal = TUnit::NormalUnitName(pUnit);
  for (const auto& u : qUnltList)
    if (TUnit::NormalUnitName(u->UnitName()) == normal) return u.get();
  return nullptr;
}

// No check for an existing group is made, so look the text up first or the list holds it twice.
TUnit* TUnitList::ADDTemp(const std::string& pUnit) {
  auto u = std::make_unique<TUnit>();
  TUserContext* ctx = UserMainCtx();
  u->SetRID(ctx ? ctx->SysCode() : NewRecordID());
  u->SetUnitName(pUnit);
  u->SetState(dsInset);
  qUnltList.push_back(std::move(u));
  qIsEdit = true;
  return qUnltList.back().get();
}

void TUnitList::RemoveInset() {
  // This destroys the groups, so pointers from ADDTemp must not be used afterwards. The edited
  // flag is left as it was.
  std::erase_if(qUnltList, [](const std::unique_ptr<TUnit>& u) { return u->State() == dsInset; });
}

ISuperObject TUnitList::GetTempToDBData() const {
  ISuperObject rows = ISuperObject::Array();
  for (const auto& u : qUnltList) {
    // Changed and removed groups are not part of this answer, only new ones.
    if (u->State() != dsInset) continue;
    ISuperObject row = ISuperObject::Object();
    row.SetS(col::cu_ID, u->RID());
    row.SetI(col::cu_isUnt, u->IsMultiple() ? 1 : 0);
    row.SetS(col::cu_Unt, u->UnitName());
    row.SetI("State", 1);
    rows.Add(row);
  }
  return rows;
}

bool TUnitList::IsUnit(const std::string& pUnit) const {
  // The exact text may stand for a removed group while the same group,
  // typed another way, is still there: look at every match.
  const std::string normal = TUnit::NormalUnitName(pUnit);
  for (const auto& u : qUnltList)
    if (u->State() != dsDelete && (u->UnitName() == pUnit || TUnit::NormalUnitName(u->UnitName()) == normal))
      return true;
  return false;
}

std::string TUnitList::GetUnitCaption(const std::string& pUnit) const {
  // GetUnitObj ignores the state, so a removed group still gives its caption.
  const TUnit* u = GetUnitObj(pUnit);
  return u ? u->UnitRCaptions() : std::string();
}

std::string TUnitList::GetUnitName(const std::string& aID) const {
  for (const auto& u : qUnltList)
    if (u->RID() == aID) return u->UnitName();
  return "";
}

std::vector<TUnit*> TUnitList::UnltArr() const {
  std::vector<TUnit*> r;
  for (const auto& u : qUnltList)
    if (u->State() != dsDelete) r.push_back(u.get());
  return r;
}

std::vector<std::string> TUnitList::UnitList() const {
  std::vector<std::string> r;
  // Commas separate the units within a group and UnitListStr puts ";" between groups, as in
  // 个,盒;瓶,箱.
  for (const TUnit* u : UnltArr()) r.push_back(u->UnitCaptions());
  return r;
}

std::string TUnitList::UnitListStr() const { return TFun::ListToStr(UnitList(), ";"); }

std::vector<std::string> TUnitList::UnitListR() const {
  std::vector<std::string> r;
  for (const TUnit* u : UnltArr()) r.push_back(u->RID() + "=" + u->UnitRCaptions());
  return r;
}

std::string TUnitList::UnitListRStr() const { return TFun::ListToStr(UnitListR(), ";"); }
