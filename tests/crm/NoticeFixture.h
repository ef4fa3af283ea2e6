#pragma once
// Reminders on a copy of the shipped database, the routes of crm/ registered
// (the request gateway runs them locally). Company 1001, book 1; the signed-on
// user ME "测试员" and a colleague COLL "李同事", both staff partners.
#include <gtest/gtest.h>

#include <string>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "crm/uCrmRoutes.h"
#include "crm/uNoticeC.h"
#include "support/TestDB.h"

namespace ntfx {

inline const std::string ME = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";  // TTestLogon's user
inline const std::string COLL = "E2000000000000000000000000000002";
inline const std::string OTHER = "E3000000000000000000000000000003";

// An id of 32 digits ending in n.
inline std::string Nid(int n) {
  std::string s = std::to_string(n);
  return "9" + std::string(31 - s.size(), '0') + s;
}

class NoticeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCrmRoutes();
    Staff(ME, "测试员");
    Staff(COLL, "李同事");
    Staff(OTHER, "王其他");
  }

  static void Staff(const std::string& id, const char* name) {
    PutCompanyRow(diCust, {{"cn_ID", ISuperObject::String(id)},
                           {"cn_Name", ISuperObject::String(name)},
                           {"cn_IsUser", ISuperObject::Int(1)}});
  }

  // A reminder as the editor builds it, from zFrom, saved through the route
  // on zDay ("nt_Date").
  static std::string Save(int n, const std::string& zFrom, const TNoticeInput& zIn, TDateTime zDay) {
    TNoticeEditC c;
    c.FID = Nid(n);
    ISuperObject row = c.BuildRow(zIn, zDay, zFrom);
    ISuperObject answer = DataPostEx.Save("NoticeDBSave", "ExSave", row);
    EXPECT_TRUE(answer.B("Result")) << answer.AsJSon();
    return Nid(n);
  }
  static TNoticeInput Input(const char* zTitle, int zTo = ntMe, const std::string& zToID = "") {
    TNoticeInput in;
    in.Title = zTitle;
    in.ToDate = "2026-03-07";
    in.Hour = 9;
    in.Minute = 5;
    in.To = zTo;
    in.ToID = zToID;
    return in;
  }
  static ISuperObject Stored(const std::string& id) {
    return SQLiteDB->GetRow(diNotice, "nt_ID = " + TSqlMerge::X(id), "*", "", false);
  }

  TTestDB db;
  TTestLogon logon;
};

}  // namespace ntfx
