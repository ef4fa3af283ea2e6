#pragma once
// One fixture of the CRM reports as stored rows (header only): staff, levels,
// a source and a category; customers, a supplier and the system partner
// created around today; a converted resource (its records are the
// customer's) and a plain one; records, deals stored out of time order and a
// deleted one; open items of every kind, of which the open-item view keeps
// two. Written into the program's connection of a signed-on book.

#include <string>
#include <tuple>

#include "core/uSQLiteDB.h"
#include "stock/SaveFixture.h"

namespace crmrows {

using savefx::Day;
using stockfx::Id;
using stockfx::kUser;
using stockfx::Put;

inline const std::string kStaff2 = Id('B', 9);
inline const std::string kLvlA = Id('7', 1), kLvlB = Id('7', 2), kSource = Id('7', 3), kCustType = Id('7', 4);
// customers: 甲 (converted resource, three deals), 乙 (owner 王五, one deal,
// no receivable), 丙 (a record, no deal), two for the search, one created
// long ago, the system partner; a supplier
inline const std::string kJia = Id('A', 11), kYi = Id('A', 12), kBing = Id('A', 13), kA1 = Id('A', 14),
                         kAB1 = Id('A', 15), kOld = Id('A', 16), kSys = Id('A', 17), kDing = Id('A', 18);
// resources: one never converted, and the resource row of 甲
inline const std::string kRes = Id('9', 1);

inline std::string Q(const std::string& s) { return "\"" + s + "\""; }

// The running number of the records and items written.
inline int& Counter() {
  static int n = 0;
  return n;
}

inline void Partner(const std::string& id, const std::string& name, bool isCust, const std::string& ctime,
                    const std::string& owner, const std::string& phone, double ar, int isSystem = 0,
                    const std::string& ztime = "", int avgLen = 0) {
  Put(diCust, R"({"cn_ID":")" + id + R"(","cn_Code":"K)" + id.substr(28) + R"(","cn_Name":)" + Q(name) +
                  R"(,"cn_IsCust":)" + (isCust ? "1" : "0") + R"(,"cn_IsSupp":)" + (isCust ? "0" : "1") +
                  R"(,"cn_System":)" + std::to_string(isSystem) + R"(,"cn_Sign":3,"cn_TypeID":")" +
                  (id == kJia ? kCustType : "") + R"(","cn_FcAR":)" + std::to_string(ar) + "}");
  Put(diCustE, R"({"cne_ID":")" + id + R"(","cne_UserID":")" + owner + R"(","cne_PhnNum":)" + Q(phone) +
                   R"(,"cne_CTime":")" + ctime + R"(","cne_ZTime":")" + ztime + R"(","cne_Source":")" + kSource +
                   R"(","cne_LevelID":")" + kLvlB + R"(","cne_CCount":4,"cne_CTimeAvgLen":)" + std::to_string(avgLen) +
                   "}");
}

inline void Comm(const std::string& who, const std::string& time, const std::string& len, const std::string& oldLvl,
                 const std::string& newLvl, int deal, int state = 1) {
  Put(diCrmComm, R"({"crc_ID":")" + Id('8', ++Counter()) + R"(","crc_CRNID":")" + who + R"(","crc_TypeID":811,)" +
                     R"("crc_Time":")" + time + R"(","crc_TimeLen":")" + len + R"(","crc_Type":"电话","crc_Init":"我方",)" +
                     R"("crc_OLevelID":")" + oldLvl + R"(","crc_NLevelID":")" + newLvl + R"(","crc_IsDeal":)" +
                     std::to_string(deal) + R"(,"State":)" + std::to_string(state) + "}");
}

inline void Item(const std::string& cust, int type, const std::string& date, double amount, double rsd, int state = 1) {
  Put(diFnC, R"({"fc_ID":")" + Id('6', ++Counter()) + R"(","fc_TypeID":)" + std::to_string(type) + R"(,"fc_CustID":")" +
                 cust + R"(","fc_Date":")" + date + R"(","fc_Amount":)" + std::to_string(amount) +
                 R"(,"fc_RsdAmount":)" + std::to_string(rsd) + R"(,"State":)" + std::to_string(state) + "}");
}

inline void Seed() {
  Put(diCust, R"({"cn_ID":")" + kStaff2 + R"(","cn_Name":"王五","cn_IsUser":1})");
  for (const auto& [id, type, name] : {std::tuple{kLvlA, 7, "意向"}, std::tuple{kLvlB, 7, "洽谈"},
                                       std::tuple{kSource, 15, "网络推广"}, std::tuple{kCustType, 2, "零售客户"}})
    Put(diType, R"({"ct_ID":")" + id + R"(","ct_Type":)" + std::to_string(type) + R"(,"ct_Name":")" + name + "\"}");

  Partner(kJia, "甲客户", true, Day(-5) + " 09:00:00", kUser, "13812345678", 150, 0, Day(-11), 17);
  Partner(kYi, "乙客户", true, Day(0) + " 14:30:00", kStaff2, "13900001111", 0, 0, Day(-2), 10);
  Partner(kBing, "丙客户", true, Day(-3), kUser, "", 0);
  Partner(kA1, "A_1便利(100%正品)", true, Day(-4) + " 10:00:00", kUser, "0571-8888", 0);
  Partner(kAB1, "AB1超市1000号", true, Day(-4) + " 11:00:00", kUser, "0571-9999", 0);
  Partner(kOld, "旧客户", true, Day(-30), kUser, "", 0);
  Partner(kSys, "散客", true, Day(-4), kUser, "", 0, 1);
  Partner(kDing, "丁供应", false, Day(-2) + " 08:00:00", kUser, "13711112222", 0);

  // the resource row of 甲 (converted: its records are 甲's) and a plain resource
  Put(diCrmCust, R"({"crn_ID":")" + kJia + R"(","crn_Name":"甲客户","crn_IsCust":1,"crn_UserID":")" + kUser +
                     R"(","crn_CTime":")" + Day(-20) + R"("})");
  Put(diCrmCust, R"({"crn_ID":")" + kRes + R"(","crn_Name":"资源甲","crn_IsCust":0,"crn_Sign":2,"crn_PhnNum":"13600001234",)" +
                     R"("crn_UserID":")" + kUser + R"(","crn_LevelID":")" + kLvlB + R"(","crn_CCount":1,"crn_CTime":")" +
                     Day(-6) + R"("})");

  // records: the deals of 甲 stored out of time order, one record that is no deal
  Comm(kJia, Day(-1) + " 09:05:00", "00:10:00", kLvlB, kLvlB, 1);
  Comm(kJia, Day(-11) + " 15:00:00", "00:25:30", kLvlA, kLvlB, 1);
  Comm(kJia, Day(-6) + " 08:00:00", "00:12:00", kLvlB, kLvlB, 1);
  Comm(kJia, Day(-12) + " 16:00:00", "00:40:00", "", kLvlA, 0);
  Comm(kJia, Day(-7) + " 10:00:00", "00:05:00", kLvlB, kLvlB, 1, 0);  // deleted: counts nowhere
  Comm(kYi, Day(-2) + " 11:00:00", "01:02:00", kLvlA, kLvlA, 1);
  Comm(kBing, Day(-3) + " 12:00:00", "", "", kLvlA, 0);
  Comm(kRes, Day(-2) + " 10:00:00", "00:25:30", kLvlA, kLvlB, 0);

  // open items of 甲: two receivables; settled, deleted, order and advance
  // items and a supplier-side item stay out of the open-item view
  Item(kJia, 202, Day(-20), 100, 100);
  Item(kJia, 203, Day(-8), 80, 50);
  Item(kJia, 202, Day(-60), 70, 0);
  Item(kJia, 202, Day(-61), 70, 70, 0);
  Item(kJia, 201, Day(-50), 30, 30);
  Item(kJia, 604, Day(-40), 30, 30);
  Item(kJia, 102, Day(-45), 30, 30);
  // 乙 has an item but no receivable
  Item(kYi, 202, Day(-9), 20, 20);
}

}  // namespace crmrows
