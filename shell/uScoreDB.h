#pragma once
// TScoreDB (route "ScoreDB"): the reward points of the company account. The
// server keeps the ledger and the reward rules; both operations go to the
// server first and the local side hands its answer through unchanged:
//   ScoreList  -> {"List": the ledger rows, "Rule": the reward rules}
//   CashOut    -> the ledger rows after the cash-out request

#include "core/uBaseDBRoute.h"

class TScoreDB : public TBaseDBRoute {
 public:
  ISuperObject ScoreList(const ISuperObject& Data, const ISuperObject& ServerData);
  ISuperObject CashOut(const ISuperObject& Data, const ISuperObject& ServerData);
};

// Registers TScoreDB with the route registry.
void RegisterScoreDB();
