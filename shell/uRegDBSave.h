#pragma once
// TRegDBSave (route "RegDBSave"): the company-account sign-up. Only the
// server creates the account; the local side hands its answer through.

#include "core/uBaseDBRoute.h"

class TRegDBSave : public TBaseDBRoute {
 public:
  ISuperObject RegUser(const ISuperObject& Data, const ISuperObject& ServerData);
};

// Registers TRegDBSave with the route registry.
void RegisterRegDBSave();
