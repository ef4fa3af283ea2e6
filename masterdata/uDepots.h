#pragma once
// TDepots: the session's list of valid depots.
//
// Names for ids, ids for names, the user's default depot, the bin flag, and
// the check that asks for bins on document lines of a bin-managed depot. The
// list is read on the first lookup ("DepotDBRead" / "ExReadList", run
// locally), keeping the rows whose State is 1 in answer order, and read again
// on the first lookup after a depot was saved or changed state (Changed, which
// the depot saves call). A failed read leaves the list empty.
//
// One instance lives from the logon to the end of the session (Depots); it
// may be asked from task threads as well: every lookup answers copies, and no
// lock is held while the depots are read (a thread inside a transaction may
// ask meanwhile).

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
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

  // A copy of the element of that depot; none for an empty or unknown id.
  std::optional<TDepotItem> GetItem(const std::string& DepotID);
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

  // The depots changed (a save or a state change was written): every cache
  // reads them again on its next lookup. Any thread.
  static void Changed();

  // The user's default depot (au_DefDepot of the logon) while it is one of
  // the cached depots, else the first system depot of the cache; empty when
  // there is neither.
  std::string Def_ID();
  std::string Def_Name() { return GetIDToName(Def_ID()); }

  static void SetOpenPosHook(TOpenPosHook hook);

private:
  // Reads the depots when the list is not loaded or older than the last
  // change; then a copy of the list.
  std::vector<TDepotItem> Snapshot();
  static std::optional<TDepotItem> Find(const std::vector<TDepotItem>& zList, const std::string& DepotID);
  // The rows of an answer whose State is 1.
  static std::vector<TDepotItem> ValidRows(const ISuperObject& pDataArr);

  std::mutex qLock;  // guards the members below
  bool qLoaded = false;
  uint64_t qLoadedGen = 0;  // the change count the list was read at
  std::vector<TDepotItem> qList;
};

// The session's depot cache (created after the logon, freed at its end);
// nullptr while there is none.
extern TDepots* Depots;
