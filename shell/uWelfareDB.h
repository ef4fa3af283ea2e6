#pragma once
// TWelfareDB (route "WelfareDB"): the referral friends of the company
// account. The server keeps them; every operation goes to the server first
// and the local side hands its answer through unchanged:
//   GetShareList  {}                 -> the friend rows (an array)
//   GetShareRow   {"ID"}             -> one friend row
//   SaveShareRow  a friend row       -> the server's answer
//   DelShareRow   {"ID": as_ID}      -> the friend rows left (an array)

#include "core/uBaseDBRoute.h"

class TWelfareDB : public TBaseDBRoute {
 public:
  ISuperObject GetShareList(const ISuperObject& Data, const ISuperObject& ServerData);
  ISuperObject GetShareRow(const ISuperObject& Data, const ISuperObject& ServerData);
  ISuperObject SaveShareRow(const ISuperObject& Data, const ISuperObject& ServerData);
  ISuperObject DelShareRow(const ISuperObject& Data, const ISuperObject& ServerData);
};

// Registers TWelfareDB with the route registry.
void RegisterWelfareDB();
