/*
 * Hands the server's answers for ledger and cash-out through, and registers both operations under
 * their route names.
 */
#include "uScoreDB.h"

ISuperObject TScoreDB::ScoreList(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

ISuperObject TScoreDB::CashOut(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

void RegisterScoreDB() {
  // Callers pass these strings to DataPostEx.Exe, so both sides must change together.
  RouteRegistry()
      .Class<TScoreDB>("TScoreDB")
      .Op("ScoreList", &TScoreDB::ScoreList)
      .Op("CashOut", &TScoreDB::CashOut);
}
