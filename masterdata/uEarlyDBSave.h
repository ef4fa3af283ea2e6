#pragma once
// TEarlyDBSave (route "EarlyDBSave"): the saves of the set-up steps, sent to
// the server first; the local part writes what the server answered as
// server rows.
//
// InitAcc: the server's answer {"Fn", "FnE", "Ac"} of the money-account
// opening balances is written in one transaction (any other opening fund
// document of the book and branch is voided, as the server did) and the
// accounts are answered as TEarlyDBRead.InitialAcc reads them.

#include "core/uBaseDBRoute.h"

class TEarlyDBSave : public TBaseDBRoute {
public:
  ISuperObject InitAcc(const ISuperObject& pData, const ISuperObject& pDataS);
};
