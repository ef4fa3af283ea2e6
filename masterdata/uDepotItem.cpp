#include "masterdata/uDepotItem.h"

std::string TDepotItem::ID() const { return TJons::S(qItemData, "dp_ID"); }

std::string TDepotItem::Name() const { return TJons::S(qItemData, "dp_Name"); }

bool TDepotItem::IsPos() const { return TJons::IV(qItemData, "dp_IsPos") == 1; }

bool TDepotItem::IsSystem() const { return TJons::IV(qItemData, "dp_System") == 1; }
