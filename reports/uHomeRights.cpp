/*
 * Decides which home widgets a permission group may see by turning a widget id into a set of bits
 * and testing the role against them. NeedsOf maps the id to its businesses and two special
 * conditions, kAreas maps a business to the record groups that open it, and HomeWidgetGranted
 * refuses at the first condition the role fails. HomeWidgetsGranted runs that test over the page's
 * definition rows. Nothing is stored between calls.
 */
#include "reports/uHomeRights.h"

#include <vector>

#include "shell/uRole.h"

namespace {

constexpr unsigned kPurchase = 1, kSales = 2, kStock = 4, kPayable = 8, kReceivable = 16, kInvoice = 32, kCrm = 64,
                   kCustomer = 128, kSupplier = 256;
// kCost and kNoUser lie above the business bits and have no entry in kAreas, so the loop over the
// areas passes them by and HomeWidgetGranted tests each on its own.
constexpr unsigned kCost = 1u << 16;    // a figure valued at cost
constexpr unsigned kNoUser = 1u << 17;  // rows that name no user: not shown to an own-rows scope

// A business: the record groups of its menu entries; a group holding any of
// them may see its figures.
struct TArea {
  unsigned Bit;
  std::vector<int> Groups;
};
const TArea kAreas[] = {
    {kPurchase, {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1101, 1102, 1103, 1104, 1105, 1106, 1107}},
    {kSales, {2001, 2002, 2003, 2004, 2005, 2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108}},
    {kStock, {3001, 3002, 3003, 2006, 3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108}},
    {kPayable, {5001, 5002, 6102}},
    {kReceivable, {6001, 6002, 6103}},
    {kInvoice, {1009, 2007, 5003, 6005}},
    {kCrm, {8010, 8021, 8022, 8023, 8024}},
    {kCustomer, {8001}},
    {kSupplier, {8002}},
};

bool Holds(const TRole& zRole, const TArea& zArea) {
  for (int g : zArea.Groups)
    if (zRole.GetRoleG(g)) return true;
  return false;
}

// What each widget's figures reveal (0: nothing of a business, such as the
// count of documents waiting).
unsigned NeedsOf(int64_t zID) {
  switch (zID) {
    case 1001: case 1008: case 1010: case 2001: case 2005:
      return kSales;
    case 3001: case 3002: case 3003: case 5004:
      return kSales | kNoUser;
    case 1002: case 1009: case 1011:
      return kPurchase;
    case 3004: case 5009:
      return kPurchase | kNoUser;
    case 1003: case 1012: case 1013: case 2004:
      return kSales | kPurchase;
    case 1006: case 5001: case 5002: case 5008: case 5011:
      return kStock;
    case 1005: case 1014: case 1015: case 1016: case 3006:
      return kStock | kCost;
    case 1007: case 1018:
      return kSales | kCost;
    case 1017:
      return kInvoice;
    case 1019: case 1021: case 2002:
      return kReceivable;
    case 3007: case 5003:
      return kReceivable | kNoUser;
    case 1020: case 1022: case 2003:
      return kPayable;
    case 3005: case 5010:
      return kPayable | kNoUser;
    case 1023:
      return kReceivable | kPayable;
    case 1024: case 1025: case 1026:
      return kCrm;
    case 5007:
      return kCrm | kNoUser;
    case 5005: case 5006: case 5012:
      return kNoUser;
    case 1027:
      return kCustomer | kSupplier;
    default:
      // With no bit set each test in HomeWidgetGranted passes, so a new widget with business
      // figures needs a case above.
      return 0;
  }
}

}  // namespace

bool HomeOwnRowsOnly(const TRole& zRole) { return !zRole.AffltAuth(); }

bool HomeWidgetGranted(const TRole& zRole, int64_t zHomeID) {
  const unsigned needs = NeedsOf(zHomeID);
  if ((needs & kNoUser) && HomeOwnRowsOnly(zRole)) return false;
  if (zRole.IsMain()) return true;
  if ((needs & kCost) && !zRole.ShowCostPrice()) return false;
  // Every business named must be held, not just one: id 1023 needs 16 | 8 = 24, so a group with
  // 6001 but none of 5001, 5002 and 6102 is refused.
  for (const TArea& area : kAreas)
    if ((needs & area.Bit) && !Holds(zRole, area)) return false;
  return true;
}

ISuperObject HomeWidgetsGranted(const TRole& zRole, const ISuperObject& zDefs) {
  if (!zDefs.IsArray()) return ISuperObject();
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& d : zDefs)
    if (d && HomeWidgetGranted(zRole, d.I("h_ID"))) out.Add(d);
  // Null rows were skipped above; an array left empty is answered as null.
  return out.Length() ? out : ISuperObject();
}
