/*
 * Answers depot lookups from one list in memory and finds out by a counter when that list is out
 * of date. Lookups go through Snapshot, which copies the cached list while its stored count equals
 * gChanges and runs ReadDBList first when it does not. Changed only raises the count and takes no
 * lock. The searches then run on the copy, with qLock already released.
 */
#include "masterdata/uDepots.h"

#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uHook.h"
#include "shell/uUserMain.h"

TDepots* Depots = nullptr;

namespace {
THook<void(const std::string& zDepotID, const ISuperObject& zSrEData)> gOpenPos;
// Depot saves and state changes written so far.
std::atomic<uint64_t> gChanges{0};
}  // namespace

void TDepots::SetOpenPosHook(TOpenPosHook hook) { gOpenPos.Set(std::move(hook)); }

void TDepots::Changed() { ++gChanges; }

std::vector<TDepotItem> TDepots::ValidRows(const ISuperObject& pDataArr) {
  std::vector<TDepotItem> list;
  // A row without a State counts as -1 and is left out, like an element that is no object.
  for (const ISuperObject& row : TJons::Arr(pDataArr))
    if (row.IsObject() && TJons::IV(row, "State", -1) == 1) list.emplace_back(row);
  return list;
}

void TDepots::ReadDBList() {
  // The count is taken before the request, not after it. If it is 4 here and a save raises it to 5
  // during the read, the list is stored as 4, and the next Snapshot sees 4 against 5 and reads
  // again.
  const uint64_t gen = gChanges;
  ISuperObject answer = DataPostEx.Exe("DepotDBRead", "ExReadList");
  std::vector<TDepotItem> list;
  // A failed read still stores its empty list as loaded, so lookups find nothing and do not ask
  // again until the count changes or the list is filled anew.
  if (TJons::IsValid(answer) && TJons::IsArr(answer)) list = ValidRows(answer);
  std::lock_guard<std::mutex> g(qLock);
  qList = std::move(list);
  // a change written while this read ran is read again at the next lookup
  qLoaded = true;
  qLoadedGen = gen;
}

void TDepots::FillData(const ISuperObject& pDataArr) {
  std::vector<TDepotItem> list = ValidRows(pDataArr);
  std::lock_guard<std::mutex> g(qLock);
  qList = std::move(list);
  qLoaded = true;
  qLoadedGen = gChanges;
}

std::vector<TDepotItem> TDepots::Snapshot() {
  {
    std::lock_guard<std::mutex> g(qLock);
    if (qLoaded && qLoadedGen == gChanges) return qList;
  }
  // Threads asking meanwhile may read as well; each read fills a whole list.
  ReadDBList();
  // ReadDBList takes qLock itself and std::mutex is not recursive, so the first lock had to end
  // with its block before the call; the list is locked anew for the copy.
  std::lock_guard<std::mutex> g(qLock);
  return qList;
}

std::optional<TDepotItem> TDepots::Find(const std::vector<TDepotItem>& zList, const std::string& DepotID) {
  if (DepotID.empty()) return std::nullopt;
  for (const TDepotItem& item : zList)
    if (item.ID() == DepotID) return item;
  return std::nullopt;
}

std::optional<TDepotItem> TDepots::GetItem(const std::string& DepotID) {
  if (DepotID.empty()) return std::nullopt;
  return Find(Snapshot(), DepotID);
}

ISuperObject TDepots::GetItemData(const std::string& DepotID) {
  std::optional<TDepotItem> item = GetItem(DepotID);
  return item ? item->ItemData().Clone() : ISuperObject();
}

std::vector<std::string> TDepots::GetList(bool) {
  std::vector<std::string> r;
  for (const TDepotItem& item : Snapshot()) r.push_back(item.ID() + "=" + item.Name());
  return r;
}

std::string TDepots::GetNameToID(const std::string& DepotNM) {
  for (const TDepotItem& item : Snapshot())
    if (item.Name() == DepotNM) return item.ID();
  return "";
}

std::string TDepots::GetIDToName(const std::string& DepotID) {
  std::optional<TDepotItem> item = GetItem(DepotID);
  return item ? item->Name() : std::string();
}

std::string TDepots::IDListToNameList(const std::string& zIDList) {
  std::vector<std::string> names;
  // For "1,,9" with 9 unknown, names gets two entries: the name of depot 1 and an empty one.
  for (const std::string& id : TFun::StrToList(zIDList, ','))
    if (!id.empty()) names.push_back(GetIDToName(id));
  return TFun::ListToStr(names, ",");
}

bool TDepots::GetIsPost(const std::string& DepotID) {
  std::optional<TDepotItem> item = GetItem(DepotID);
  return item && item->IsPos();
}

bool TDepots::CheckInputPosSrE(const std::string& zDelpotID, const ISuperObject& zSrEData) {
  if (zDelpotID.empty() || !GetIsPost(zDelpotID)) return false;
  bool missing = false;
  for (const ISuperObject& line : TJons::Arr(zSrEData))
    if (!TJons::S(line, col::sre_CmID).empty() && TJons::S(line, col::sre_InvPos).empty()) {
      // One line without a bin is enough; the hook is given the whole array, not just the lines
      // that lack one.
      missing = true;
      break;
    }
  if (!missing) return false;
  gOpenPos.Run(zDelpotID, zSrEData);
  // True means that bins were missing and asked for, not that they were filled in; a caller has to
  // look at the lines again.
  return true;
}

std::string TDepots::Def_ID() {
  // The default depot and the system depot are both looked up in this one copy, so a change in
  // between cannot mix two states of the list.
  const std::vector<TDepotItem> list = Snapshot();
  // a default depot since voided, deleted or moved to another book is not used
  const std::string id = UserMain ? UserMain->U_DefDepotID() : std::string();
  if (!TFun::StrEmpty(id) && Find(list, id)) return id;
  for (const TDepotItem& item : list)
    if (item.IsSystem()) return item.ID();
  return "";
}
