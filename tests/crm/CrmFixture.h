#pragma once
// A copy of the shipped database with the small master-data set and a few
// CRM resources of company 1001, book 1, the routes of masterdata/ and crm/
// registered (the request gateway runs them locally).
//
// Resources: R1 张三 (valid, owner USR, level L1, created 2026-05-01, last
// contact 2026-05-01 14:30), R2 李四138 (voided, already a customer, created
// with a time 2026-05-02 09:00:00, last contact 2026-04-30 23:59:59, a
// landline), R3 a name holding quotes and a comment, R4 100%, R10 100元, R5
// A_1, R9 AB1, R6 O'Neil; R7 deleted and R8 of another book, both with R1's
// phone.

#include <string>

#include "core/uSQLMerge.h"
#include "crm/uCrmRoutes.h"
#include "masterdata/MasterFixture.h"

namespace crmfx {

using fx::I;
using fx::Put;
using fx::S;

inline const std::string R1 = "C1000000000000000000000000000001";
inline const std::string R2 = "C2000000000000000000000000000002";
inline const std::string R3 = "C3000000000000000000000000000003";
inline const std::string R4 = "C4000000000000000000000000000004";
inline const std::string R5 = "C5000000000000000000000000000005";
inline const std::string R6 = "C6000000000000000000000000000006";
inline const std::string R7 = "C7000000000000000000000000000007";
inline const std::string R8 = "C8000000000000000000000000000008";
inline const std::string R9 = "C9000000000000000000000000000009";
inline const std::string R10 = "CA00000000000000000000000000000A";
inline const std::string LV = "7700000000000000000000000000000A";  // a level (ct_Type 7)

class CrmFixture : public fx::MasterFixture {
protected:
  void SetUp() override {
    MasterFixture::SetUp();
    RegisterCrmRoutes();
    Put(diType, {{"ct_ID", S(LV)}, {"ct_Type", I(7)}, {"ct_Name", S("有意向")}});
    Put(diCrmCust, {{"crn_ID", S(R1)},
                    {"crn_Name", S("张三")},
                    {"crn_PhnNum", S("13800000001")},
                    {"crn_UserID", S(fx::USR)},
                    {"crn_LevelID", S(LV)},
                    {"crn_CTime", S("2026-05-01")},
                    {"crn_LTime", S("2026-05-01 14:30:00")},
                    {"crn_CCount", I(2)}});
    Put(diCrmCust, {{"crn_ID", S(R2)},
                    {"crn_Name", S("李四138")},
                    {"crn_PhnNum", S("0571-88000001")},
                    {"crn_IsCust", I(1)},
                    {"crn_CTime", S("2026-05-02 09:00:00")},
                    {"crn_LTime", S("2026-04-30 23:59:59")},
                    {"State", I(2)}});
    Put(diCrmCust, {{"crn_ID", S(R3)}, {"crn_Name", S("王五' OR 1=1 --")}, {"crn_PhnNum", S("15000000003")}});
    Put(diCrmCust, {{"crn_ID", S(R4)}, {"crn_Name", S("100%")}, {"crn_PhnNum", S("15000000004")}});
    Put(diCrmCust, {{"crn_ID", S(R10)}, {"crn_Name", S("100元")}, {"crn_PhnNum", S("15000000010")}});
    Put(diCrmCust, {{"crn_ID", S(R5)}, {"crn_Name", S("A_1")}, {"crn_PhnNum", S("15000000005")}});
    Put(diCrmCust, {{"crn_ID", S(R9)}, {"crn_Name", S("AB1")}, {"crn_PhnNum", S("15000000009")}});
    Put(diCrmCust, {{"crn_ID", S(R6)}, {"crn_Name", S("O'Neil")}, {"crn_PhnNum", S("15000000006")}});
    Put(diCrmCust, {{"crn_ID", S(R7)}, {"crn_Name", S("删了")}, {"crn_PhnNum", S("13800000001")}, {"State", I(0)}});
    Put(diCrmCust,
        {{"crn_ID", S(R8)}, {"crn_Name", S("别账套")}, {"crn_PhnNum", S("13800000001")}, {"AccBookID", I(2)}});
  }
  static ISuperObject Resource(const std::string& id) {
    return SQLiteDB->GetRow(diCrmCust, "crn_ID = " + TSqlMerge::X(id), "*", "", false);
  }
};

}  // namespace crmfx
