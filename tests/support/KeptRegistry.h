#pragma once
// The route registry put back as it stood when a TKeptRegistry was made,
// when it goes: a test that stands in for a route class, a list route or a
// helper maker (or removes one) leaves the program's registrations to the
// tests after it, also those made once for the whole process
// (RegisterStockRoutes and the like run only once).
//
//   class MyTest : public ::testing::Test {
//     TKeptRegistry kept;  // made before SetUp, put back after TearDown
//   };

#include "core/uRouteRegistry.h"

class TKeptRegistry {
 public:
  TKeptRegistry() : FState(RouteRegistry().Snapshot()) {}
  ~TKeptRegistry() { RouteRegistry().Restore(std::move(FState)); }
  TKeptRegistry(const TKeptRegistry&) = delete;
  TKeptRegistry& operator=(const TKeptRegistry&) = delete;

 private:
  TRouteRegistry::TSnapshot FState;
};
