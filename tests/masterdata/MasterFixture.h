#pragma once
// A copy of the shipped database with a small master-data set, the routes of
// masterdata/ registered (the request gateway runs them locally).
//
// Company 1001, book 1 (TTestLogon). Depots: D1 主仓 (system depot), D2 分仓
// (bins), D3 旧仓 (voided), DX in another book. Commodities: CUP 水杯 in
// 个(12:盒;144:箱) selling in 盒 and buying in 箱, PEN 笔 without a unit
// string, SVC 安装费 (service), SN 手机 (serial numbers), OTHER in another
// company. Partners: K1 and K3 customers, S1 supplier, WALK the system
// customer, USR a staff person, OFF a voided customer.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "masterdata/uMasterdataRoutes.h"
#include "support/TestDB.h"

namespace fx {

inline const std::string D1 = "D1000000000000000000000000000001";
inline const std::string D2 = "D2000000000000000000000000000002";
inline const std::string D3 = "D3000000000000000000000000000003";
inline const std::string DX = "D9000000000000000000000000000009";
inline const std::string CUP = "C1000000000000000000000000000001";
inline const std::string PEN = "C2000000000000000000000000000002";
inline const std::string SVC = "C3000000000000000000000000000003";
inline const std::string SN = "C4000000000000000000000000000004";
inline const std::string OTHER = "C9000000000000000000000000000009";
inline const std::string K1 = "A1000000000000000000000000000001";
inline const std::string K3 = "A3000000000000000000000000000003";
inline const std::string S1 = "B1000000000000000000000000000001";
inline const std::string WALK = "A0000000000000000000000000000FFF";
inline const std::string USR = "E1000000000000000000000000000001";
inline const std::string OFF = "A4000000000000000000000000000004";
inline const std::string T_ROOT = "7100000000000000000000000000000A";
inline const std::string T_CUPS = "7200000000000000000000000000000B";

using Members = TRowMembers;

inline ISuperObject S(const std::string& v) { return ISuperObject::String(v); }
inline ISuperObject I(int64_t v) { return ISuperObject::Int(v); }
inline ISuperObject F(double v) { return ISuperObject::Double(v); }

// A row of company 1001, book 1, valid unless the members say otherwise,
// written as it is (as rows from the server are).
inline void Put(TDcItem item, Members members) { PutCompanyRow(item, members); }

// The logon answer of a user of this company whose permission group has the
// visibility bits zPrice (1 cost, 2 sales price, 128 phone numbers), for a
// TUserMain viewer.
inline ISuperObject LogonReply(int zPrice) {
  return ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_PerNow":202601},"Afflt":{"af_ID":1},)"
                             R"("User":{"us_CNID":"E1000000000000000000000000000001"},"RoleG":{"prv_Price":)" +
                             std::to_string(zPrice) + "}}");
}

class MasterFixture : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterMasterdataRoutes();
    Put(diDepot, {{"dp_ID", S(D1)}, {"dp_Name", S("主仓")}, {"dp_System", I(1)}, {"dp_Tel", S("0571-1")}});
    Put(diDepot, {{"dp_ID", S(D2)}, {"dp_Name", S("分仓")}, {"dp_IsPos", I(1)}, {"dp_MngUserID", S(USR)}});
    Put(diDepot, {{"dp_ID", S(D3)}, {"dp_Name", S("旧仓")}, {"State", I(2)}});
    Put(diDepot, {{"dp_ID", S(DX)}, {"dp_Name", S("别账套仓")}, {"AccBookID", I(2)}});

    Put(diType, {{"ct_ID", S(T_ROOT)}, {"ct_Type", I(0)}, {"ct_Name", S("饮具")}});
    Put(diType, {{"ct_ID", S(T_CUPS)}, {"ct_PID", S(T_ROOT)}, {"ct_Type", I(0)}, {"ct_Name", S("杯")}});

    Put(diCmmdt, {{"c_ID", S(CUP)},          {"c_IsMain", I(1)},           {"c_MCode", S("A001")},
                  {"c_Code", S("A001")},     {"c_Name", S("水杯")},        {"c_Abbr", S("SB")},
                  {"c_BarCode", S("690001")}, {"c_Spec", S("500ml")},       {"c_TypeID", S(T_CUPS)},
                  {"c_Units", S("个(12:盒;144:箱)")}, {"c_UnitBase", S("个")}, {"c_UnitIn", S("箱")},
                  {"c_UnitOut", S("盒")},     {"c_Nature", S("商品")},      {"c_Price", F(2)},
                  {"c_PrcLOW", F(1.2)},      {"c_PrcWTO", F(1.8)},         {"c_PrcVIP", F(1.5)},
                  {"c_PrcNET", F(1.6)},      {"c_PrcCHAN", F(1.7)},        {"c_TaxRate", F(0.13)},
                  {"c_ShelDay", I(12)}});
    Put(diCmmdt, {{"c_ID", S(PEN)}, {"c_MCode", S("A002")}, {"c_Code", S("A002")}, {"c_Name", S("笔")},
                  {"c_Abbr", S("B")}, {"c_UnitBase", S("支")}, {"c_Price", F(3)}, {"c_CostAccID", I(2)}});
    Put(diCmmdt, {{"c_ID", S(SVC)}, {"c_MCode", S("S001")}, {"c_Code", S("S001")}, {"c_Name", S("安装费")},
                  {"c_Nature", S("服务")}, {"c_UnitBase", S("次")}, {"c_Units", S("次")}});
    Put(diCmmdt, {{"c_ID", S(SN)}, {"c_MCode", S("P001")}, {"c_Code", S("P001")}, {"c_Name", S("手机杯架")},
                  {"c_FineID", I(2)}, {"c_UnitBase", S("台")}, {"c_Units", S("台")}});
    Put(diCmmdt, {{"c_ID", S(OTHER)}, {"c_Name", S("别家水杯")}, {"UserCode", I(2002)}});

    Put(diInv, {{"i_ID", S("F1000000000000000000000000000001")}, {"i_CmID", S(CUP)}, {"i_DepotID", S(D1)},
                {"i_Num", F(100)}, {"i_Missing", F(4)}, {"i_Amount", F(150)}, {"i_Price", F(1.5)}});
    Put(diInv, {{"i_ID", S("F2000000000000000000000000000002")}, {"i_CmID", S(CUP)}, {"i_DepotID", S(D2)},
                {"i_Num", F(50)}, {"i_Amount", F(100)}, {"i_Price", F(2)}, {"i_DepotPost", S("A-01")}});
    // stock in the voided depot is not offered
    Put(diInv, {{"i_ID", S("F3000000000000000000000000000003")}, {"i_CmID", S(CUP)}, {"i_DepotID", S(D3)},
                {"i_Num", F(1000)}, {"i_Amount", F(1000)}, {"i_Price", F(1)}});

    // K1 bought from us lately (no purchase price); S1 sold to us earlier
    Put(diPrice, {{"pc_CmID", S(CUP)}, {"pc_CustID", S(K1)}, {"pc_Sell", F(2.5)}, {"pc_Cost", F(0)},
                  {"UpdateDate", S("2026-01-05 10:00:00")}});
    Put(diPrice, {{"pc_CmID", S(CUP)}, {"pc_CustID", S(S1)}, {"pc_Sell", F(0)}, {"pc_Cost", F(1.4)},
                  {"UpdateDate", S("2026-01-03 10:00:00")}});
    Put(diPrice, {{"pc_CmID", S(CUP)}, {"pc_CustID", S(K3)}, {"pc_Sell", F(9)}, {"pc_Cost", F(9)},
                  {"UpdateDate", S("2026-01-06 10:00:00")}, {"State", I(0)}});

    Put(diCust, {{"cn_ID", S(K1)}, {"cn_Code", S("K001")}, {"cn_Name", S("张三")}, {"cn_Abbr", S("ZS")},
                 {"cn_CoName", S("三和商行")}, {"cn_IsCust", I(1)}, {"cn_PriceTp", I(4)}, {"cn_TypeID", S(T_CUPS)}});
    Put(diCust, {{"cn_ID", S(K3)}, {"cn_Code", S("K003")}, {"cn_Name", S("李四")}, {"cn_Abbr", S("LS")},
                 {"cn_IsCust", I(1)}});
    Put(diCust, {{"cn_ID", S(S1)}, {"cn_Code", S("G001")}, {"cn_Name", S("王五")}, {"cn_Abbr", S("WW")},
                 {"cn_IsSupp", I(1)}});
    Put(diCust, {{"cn_ID", S(WALK)}, {"cn_Code", S("K000")}, {"cn_Name", S("零售客户")}, {"cn_IsCust", I(1)},
                 {"cn_System", I(1)}});
    Put(diCust, {{"cn_ID", S(USR)}, {"cn_Code", S("U001")}, {"cn_Name", S("赵六")}, {"cn_IsUser", I(1)}});
    Put(diCust, {{"cn_ID", S(OFF)}, {"cn_Code", S("K004")}, {"cn_Name", S("张飞")}, {"cn_IsCust", I(1)},
                 {"State", I(2)}});
    Put(diCustE, {{"cne_ID", S(K1)}, {"cne_PhnNum", S("13800000001")}});
  }

  TTestDB db;
  TTestLogon logon;
};

}  // namespace fx
