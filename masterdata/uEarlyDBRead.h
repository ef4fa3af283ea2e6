#pragma once
// TEarlyDBRead (route "EarlyDBRead"): the reads of the set-up steps.
//
// InitialAcc: the money accounts of the book with their opening balances,
// {"Fn": the opening fund document of the book and branch (type 901; the
// newest when there are several) or {}, "FnE": its lines, "Ac": the valid
// accounts, each with "fne_Money" (its line's amount, 0 without one) and
// "OldItem" true}. The document is found whatever its period and its "Fn"
// carries the branch's opening period and that period's first day, so that
// the next save keeps one document in step with the opening period.
// Local; through UserMainDB.

#include "core/uBaseDBRoute.h"

class TEarlyDBRead : public TBaseDBRoute {
public:
  ISuperObject InitialAcc(const ISuperObject& pData, const ISuperObject& pDataS);
};
