#include "masterdata/uDepots.h"

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uHook.h"
#include "shell/uUserMain.h"

TDepots* Depots = nullptr;

namespace {
THook<void(const std::string& zDepotID, const ISuperObject& zSrEData)> gOpenPos;
}  // namespace

void TDepots::SetOpenPosHook(TOpenPosHook hook) { gOpenPos.Set(std::move(hook)); }

void TDepots::EnsureLoaded() {
  // Other threads asking meanwhile wait for the one read of the session.
  std::call_once(qOnce, [this] {
    if (!qLoaded) ReadDBList();
  });
}

void TDepots::ReadDBList() {
  ISuperObject answer = DataPostEx.Exe("DepotDBRead", "ExReadList");
  if (TJons::IsValid(answer) && TJons::IsArr(answer)) FillData(answer);
}

void TDepots::FillData(const ISuperObject& pDataArr) {
  std::vector<TDepotItem> list;
  for (const ISuperObject& row : TJons::Arr(pDataArr))
    if (row.IsObject() && TJons::IV(row, "State", -1) == 1) list.emplace_back(row);
  std::lock_guard<std::mutex> g(qLock);
  qLoaded = true;
  qList = std::move(list);
}

const TDepotItem* TDepots::Find(const std::string& DepotID) {
  if (DepotID.empty()) return nullptr;
  for (const TDepotItem& item : qList)
    if (item.ID() == DepotID) return &item;
  return nullptr;
}

const TDepotItem* TDepots::GetItem(const std::string& DepotID) {
  EnsureLoaded();
  return Find(DepotID);
}

ISuperObject TDepots::GetItemData(const std::string& DepotID) {
  const TDepotItem* item = GetItem(DepotID);
  return item ? item->ItemData().Clone() : ISuperObject();
}

std::vector<std::string> TDepots::GetList(bool) {
  EnsureLoaded();
  std::vector<std::string> r;
  for (const TDepotItem& item : qList) r.push_back(item.ID() + "=" + item.Name());
  return r;
}

std::string TDepots::GetNameToID(const std::string& DepotNM) {
  EnsureLoaded();
  for (const TDepotItem& item : qList)
    if (item.Name() == DepotNM) return item.ID();
  return "";
}

std::string TDepots::GetIDToName(const std::string& DepotID) {
  const TDepotItem* item = GetItem(DepotID);
  return item ? item->Name() : std::string();
}

std::string TDepots::IDListToNameList(const std::string& zIDList) {
  std::vector<std::string> names;
  for (const std::string& id : TFun::StrToList(zIDList, ','))
    if (!id.empty()) names.push_back(GetIDToName(id));
  return TFun::ListToStr(names, ",");
}

bool TDepots::GetIsPost(const std::string& DepotID) {
  const TDepotItem* item = GetItem(DepotID);
  return item && item->IsPos();
}

bool TDepots::CheckInputPosSrE(const std::string& zDelpotID, const ISuperObject& zSrEData) {
  if (zDelpotID.empty() || !GetIsPost(zDelpotID)) return false;
  bool missing = false;
  for (const ISuperObject& line : TJons::Arr(zSrEData))
    if (!TJons::S(line, "sre_CmID").empty() && TJons::S(line, "sre_InvPos").empty()) {
      missing = true;
      break;
    }
  if (!missing) return false;
  gOpenPos.Run(zDelpotID, zSrEData);
  return true;
}

std::string TDepots::Def_ID() {
  std::string id = UserMain ? UserMain->U_DefDepotID() : std::string();
  if (!TFun::StrEmpty(id)) return id;
  EnsureLoaded();
  for (const TDepotItem& item : qList)
    if (item.IsSystem()) return item.ID();
  return "";
}
