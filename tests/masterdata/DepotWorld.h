#pragma once
// The demo company signed on against the stand-in server (TDemoServer) with
// the master-data routes registered and a small depot world on both sides
// (header only; for tests that link hs_masterdata): the system depot 总仓, the bin-managed depot 货架仓, the
// commodities 水杯 and 笔, and the cup's stock in 货架仓, which the server
// holds under another id with other figures (3 at 9, price 3) than local
// posting keeps (100 at 150, price 1.5). The session's depot cache is
// Depots for the life of the object.

#include <memory>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "support/StandInServer.h"

namespace depotworld {

inline const std::string kSys = "5D000000000000000000000000000001";   // the system depot
inline const std::string kBins = "5D000000000000000000000000000002";  // a depot with bins
inline const std::string kCup = "5C000000000000000000000000000001";
inline const std::string kPen = "5C000000000000000000000000000002";
inline const std::string kLocalInv = "5F000000000000000000000000000001";
inline const std::string kSrvInv = "5F0000000000000000000000000000AA";

inline ISuperObject Company(ISuperObject row) {
  row.SetI("UserCode", 1);
  row.SetI("AccBookID", 1);
  row.SetI("AffltID", 1);
  row.SetI("State", 1);
  return row;
}
inline ISuperObject Depot(const std::string& id, const char* name, int system, int isPos) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("dp_ID", id);
  r.SetS("dp_Name", name);
  r.SetI("dp_System", system);
  r.SetI("dp_IsPos", isPos);
  r.SetS("dp_Tel", "0571-8");
  return Company(r);
}
inline ISuperObject Cmmdt(const std::string& id, const char* code, const char* name) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("c_ID", id);
  r.SetI("c_IsMain", 1);
  r.SetS("c_MCode", code);
  r.SetS("c_Code", code);
  r.SetS("c_Name", name);
  r.SetS("c_UnitBase", "个");
  r.SetS("c_Units", "个");
  return Company(r);
}
inline ISuperObject Stock(const std::string& id, const std::string& cm, const std::string& depot, double num,
                          double amount, double price) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("i_ID", id);
  r.SetS("i_CmID", cm);
  r.SetS("i_DepotID", depot);
  r.SetD("i_Num", num);
  r.SetD("i_Amount", amount);
  r.SetD("i_Price", price);
  r.SetD("i_Min", 0);
  r.SetS("i_DepotPost", "");
  return Company(r);
}
// The local stock rows of a commodity in a depot.
inline ISuperObject LocalStock(const std::string& cm, const std::string& depot) {
  return SQLiteDB->ExecQry("SELECT HEX(i_ID) AS i_ID, i_Num, i_Amount, i_Price, i_DepotPost, i_Min, State FROM "
                           "i_inv WHERE i_CmID = x'" + cm + "' AND i_DepotID = x'" + depot + "'");
}

class TDepotWorld {
 public:
  // Call from the test's SetUp (it asserts).
  void Start() {
    RegisterMasterdataRoutes();
    FDemo = std::make_unique<TDemoServer>();
    FKey = GetPostJson("", "", nullptr).S("Key");
    Depots = &Cache;
    Seed("b_depot", {Depot(kSys, "总仓", 1, 0), Depot(kBins, "货架仓", 0, 1)});
    Seed("b_cmmdt", {Cmmdt(kCup, "A001", "水杯"), Cmmdt(kPen, "A002", "笔")});
    SeedServer("i_inv", {Stock(kSrvInv, kCup, kBins, 3, 9, 3)});
    SQLiteDB->IgnoreSync(diInv, Stock(kLocalInv, kCup, kBins, 100, 150, 1.5));
  }

  ~TDepotWorld() {
    Depots = nullptr;
    FDemo.reset();
  }

  // Rows the server holds (uploaded as a synchronisation would).
  void SeedServer(const char* table, std::vector<ISuperObject> rows) {
    ISuperObject arr = ISuperObject::Array();
    for (const ISuperObject& r : rows) arr.Add(r.Clone());
    ISuperObject data = ISuperObject::Object();
    data.SetO(table, arr);
    ISuperObject up = ISuperObject::Object();
    up.SetI("LT", 0);
    up.SetO("Data", data);
    ASSERT_TRUE(SrvPost(FDemo->Srv(), "DataServerSync", "DataSync", up.AsJSon(), FKey).B("Result"));
  }
  // Rows both sides hold.
  void Seed(const char* table, std::vector<ISuperObject> rows) {
    SeedServer(table, rows);
    for (const ISuperObject& r : rows) SQLiteDB->IgnoreSync(std::string(table), r);
  }
  // The server's rows of a table, read through a synchronisation from 0.
  ISuperObject ServerRows(const char* table) {
    ISuperObject up = ISuperObject::Object();
    up.SetI("LT", 0);
    return SrvPost(FDemo->Srv(), "DataServerSync", "DataSync", up.AsJSon(), FKey).O("Data").O(table);
  }

  std::unique_ptr<TDemoServer> FDemo;
  std::string FKey;
  TDepots Cache;
};

}  // namespace depotworld
