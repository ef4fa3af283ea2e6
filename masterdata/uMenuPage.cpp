/*
 * Packs a page's name, kind and deepest level into one parameter object.
 */
#include "masterdata/uMenuPage.h"

ISuperObject MenuPagePamm(const std::string& zName, TDcItem zTypeID, int zMaxLayer) {
  ISuperObject o = ISuperObject::Object();
  o.SetS("Name", zName);
  o.SetI("TypeID", static_cast<int64_t>(zTypeID));
  o.SetI("MaxLayer", zMaxLayer);
  return o;
}
