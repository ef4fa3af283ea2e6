/*
 * Reads the kept row at each call; a flag is true only when its field equals 1.
 */
#include "masterdata/uDepotItem.h"
#include "core/uColsMaster.h"

std::string TDepotItem::ID() const { return TJons::S(qItemData, col::dp_ID); }

std::string TDepotItem::Name() const { return TJons::S(qItemData, col::dp_Name); }

bool TDepotItem::IsPos() const { return TJons::IV(qItemData, col::dp_IsPos) == 1; }

bool TDepotItem::IsSystem() const { return TJons::IV(qItemData, col::dp_System) == 1; }
