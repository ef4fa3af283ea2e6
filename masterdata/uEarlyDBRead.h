#pragma once
// TEarlyDBRead (route "EarlyDBRead"): the local reads of the set-up: the
// company information row, the current account book row and the opening
// balances of the money accounts.

#include "core/uBaseDBRoute.h"

class TEarlyDBRead : public TBaseDBRoute {
 public:
  // The company information row of the signed-on company (null when none).
  ISuperObject EnInfo(const ISuperObject& pData, const ISuperObject& pDataS);
  // The row of the current account book (null when none).
  ISuperObject InitBooks(const ISuperObject& pData, const ISuperObject& pDataS);
  // The opening balances of the money accounts, {"Fn", "FnE", "Ac"}: the
  // opening fund document (type 901) of the current book and branch, newest
  // first, whatever its period, its lines, and the book's valid accounts,
  // each with its opening amount "fne_Money" and "OldItem" true.
  ISuperObject InitialAcc(const ISuperObject& pData, const ISuperObject& pDataS);

  // The same three reads for the routes that answer with them.
  static ISuperObject ReadEnInfo();
  static ISuperObject ReadBook();
  static ISuperObject ReadInitialAcc();
};
