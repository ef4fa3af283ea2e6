#pragma once
// THomeDBRead: the home page's reads that run locally.

#include "core/uBaseDBRoute.h"

class THomeDBRead : public TBaseDBRoute {
 public:
  // {"Num": the number of rows of the company changed here and not yet
  // uploaded}, or a null reference when the count cannot be read. It counts
  // every marked row of the company, as the synchroniser uploads them all.
  ISuperObject ExNotSyncNum(const ISuperObject& pData, const ISuperObject& pDataS);
};

// Registers THomeDBRead with the route registry.
void RegisterHomeDBRead();
