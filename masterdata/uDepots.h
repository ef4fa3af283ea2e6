#pragma once
// TDepots: the session's list of valid depots.
//
// Names for ids, ids for names, the user's default depot, the bin flag, and
// the check that asks for bins on document lines of a bin-managed depot. The
// list is read once, on the first lookup of the session ("DepotDBRead" /
// "ExReadList", run locally), keeping the rows whose State is 1 in answer
// order; depots added or changed later appear in the next session. A failed
// read leaves the list empty.
//
// One instance lives from the logon to the end of the session (Depots); it
// may be asked from task threads as well.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "masterdata/uDepotItem.h"

class TDepots {
public:
  // Opens the bin window (navigation 950) for the depot over the line array;
  // the window writes the chosen bins into the lines. The shell sets it.
  using TOpenPosHook = std::function<void(const std::string& zDepotID, const ISuperObject& zSrEData)>;

  TDepots() = default;
  TDepots(const TDepots&) = delete;
  TDepots& operator=(const TDepots&) = delete;

  // The element of that depot; nullptr for an empty or unknown id. Valid
  // until the list is filled again.
  const TDepotItem* GetItem(const std::string& DepotID);
  // A copy of the cached row of that depot (dp_ columns, "MngUser",
  // "AffltNM"); a null reference when unknown. Changing it leaves the cache
  // as it is.
  ISuperObject GetItemData(const std::string& DepotID);
  // "dp_ID=dp_Name" per cached depot, in cache order.
  std::vector<std::string> GetList(bool pIsAll = true);
  // dp_ID of the first depot of that name; empty when none.
  std::string GetNameToID(const std::string& DepotNM);
  // dp_Name; empty when unknown.
  std::string GetIDToName(const std::string& DepotID);
  // Names of a comma list of ids: empty items skipped, an unknown id gives an
  // empty name, no trailing comma.
  std::string IDListToNameList(const std::string& zIDList);
  // The depot manages bins; false for an empty or unknown id.
  bool GetIsPost(const std::string& DepotID);
  // For a bin-managed depot with a line that has a commodity (sre_CmID) and
  // no bin (sre_InvPos), asks for the bins through the hook. True when it
  // asked.
  bool CheckInputPosSrE(const std::string& zDelpotID, const ISuperObject& zSrEData);

  // Reads the depots and fills the cache.
  void ReadDBList();
  // Replaces the cache content by copies of the rows whose State is 1.
  void FillData(const ISuperObject& pDataArr);

  // The user's default depot (au_DefDepot of the logon), else the first
  // system depot of the cache; empty when there is neither.
  std::string Def_ID();
  std::string Def_Name() { return GetIDToName(Def_ID()); }

  static void SetOpenPosHook(TOpenPosHook hook);

private:
  void EnsureLoaded();
  const TDepotItem* Find(const std::string& DepotID);

  std::mutex qLock;
  std::once_flag qOnce;
  std::atomic<bool> qLoaded{false};
  std::vector<TDepotItem> qList;
};

// The session's depot cache (created after the logon, freed at its end);
// nullptr while there is none.
extern TDepots* Depots;
