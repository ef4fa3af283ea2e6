/*
 * Exercises the user log writer on a test database with a test logon in place. It pins the texts
 * that operation codes and states turn into, then writes rows and reads them back through LogRows
 * to compare their columns. The last test counts rows around Start, Rollback and Commit, because a
 * log entry must stand or fall with the document change it describes.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "shell/uUserLogDB.h"
#include "support/TestDB.h"

namespace {

ISuperObject LogRows(TTestDB& db) {
  // HEX turns the binary ids into text: the 16 bytes of ul_SourceID read as 32 characters, which
  // compare directly with cDoc.
  return db->ExecQry("SELECT HEX(ul_ID) AS ul_ID, HEX(ul_SourceID) AS ul_SourceID, ul_Date, ul_EditType, ul_Data, "
                     "State, UserCode, AccBookID, AffltID, AccPer, UpdateCt, HEX(UserID) AS UserID "
                     "FROM s_userlog ORDER BY ul_EditType");
}

const char* const cDoc = "0123456789ABCDEF0123456789ABCDEF";

}  // namespace

TEST(UserLogDB, OperationNames) {
  // Each named code is a single bit. 3 combines two named bits and gives no text at all, just like
  // 0 and the unnamed 1024.
  struct Case { uint16_t code; const char* name; } codes[] = {
      {1, "浏览"}, {2, "新建"}, {4, "保存"}, {8, "删除"}, {16, "作废"}, {32, "审核"},
      {64, "弃审"}, {128, "打印"}, {256, "导入"}, {512, "导出"}, {3, ""}, {0, ""}, {1024, ""},
  };
  for (const Case& c : codes) EXPECT_EQ(TUserLogDB::EditCodeName(c.code), c.name) << c.code;
  struct StateCase { TInvState state; const char* name; } states[] = {
      {istDel, "删除"}, {istValid, "恢复"}, {istLock, "作废"}, {istClose, "关闭"}, {istDraft, "草稿"}, {istHang, ""},
  };
  for (const StateCase& c : states) EXPECT_EQ(TUserLogDB::StateName(c.state), c.name) << c.state;
}

TEST(UserLogDB, WritesCompanyRowsWithTheFixedColumns) {
  TTestDB db;
  TTestLogon logon;
  TUserLogDB log;
  ISuperObject data = NewJson();
  data.SetS("sr_Code", "XS01");
  // The three calls name the operation by code, by state and by free text; the cast selects the
  // code form.
  log.AddLog(cDoc, static_cast<uint16_t>(32), data);
  log.AddLog(cDoc, istLock, ISuperObject());
  log.AddLog(cDoc, "自定义", ISuperObject::Null());

  ISuperObject rows = LogRows(db);
  ASSERT_EQ(rows.Length(), 3u);
  ISuperObject audit = TJons::GetJArrRow("ul_EditType", "审核", rows);
  ASSERT_FALSE(audit.IsNil());
  EXPECT_EQ(TJons::S(audit, "ul_SourceID"), cDoc);
  EXPECT_EQ(TJons::S(audit, "ul_Data"), "{\"sr_Code\":\"XS01\"}");
  EXPECT_EQ(TJons::IV(audit, "State"), 1);
  EXPECT_EQ(TJons::IV(audit, "UserCode"), 1001);
  EXPECT_EQ(TJons::IV(audit, "AccPer"), 202601);
  EXPECT_EQ(TJons::IV(audit, "UpdateCt"), 0);
  EXPECT_EQ(TJons::S(audit, "UserID"), logon.UID);
  EXPECT_EQ(TJons::S(TJons::GetJArrRow("ul_EditType", "作废", rows), "ul_Data"), "");
  EXPECT_EQ(TJons::S(TJons::GetJArrRow("ul_EditType", "自定义", rows), "ul_Data"), "");
  // rows written within one second: distinct ids, the same date text
  std::set<std::string> ids;
  for (const ISuperObject& r : rows) {
    EXPECT_EQ(TJons::S(r, "ul_ID").size(), 32u);
    ids.insert(TJons::S(r, "ul_ID"));
    EXPECT_EQ(TJons::S(r, "ul_Date").size(), 19u);
  }
  EXPECT_EQ(ids.size(), 3u);
}

TEST(UserLogDB, IsRolledBackWithTheCallersTransaction) {
  TTestDB db;
  TTestLogon logon;
  TUserLogDB log;
  db->Start();
  log.AddLog(cDoc, static_cast<uint16_t>(4), NewJson());
  // The count runs inside the open transaction and already sees the row, so the later 0 comes from
  // the rollback.
  EXPECT_EQ(db->ExecQry("SELECT COUNT(*) AS n FROM s_userlog").At(0).I("n"), 1);
  db->Rollback();
  EXPECT_EQ(db->ExecQry("SELECT COUNT(*) AS n FROM s_userlog").At(0).I("n"), 0);

  db->Start();
  log.AddLog(cDoc, static_cast<uint16_t>(4), NewJson());
  db->Commit();
  EXPECT_EQ(db->ExecQry("SELECT COUNT(*) AS n FROM s_userlog").At(0).I("n"), 1);
}
