// The branches and account books of the settings pages against the real
// server binary: nothing to send when only the main row is listed; new rows
// numbered by the server; a deleted branch sent with State 0 and gone from
// the answer; the head office and the main book still listed after every
// save; names kept unique on the page and on the server; a failed save keeps
// the rows to send again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uSQLiteDB.h"
#include "masterdata/uBooksC.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uParamAffltC.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"

namespace {

// No af_ID is set, which is how a row not yet numbered by the server looks.
ISuperObject Branch(const char* name, const char* tel = "", const char* add = "") {
  ISuperObject r = ISuperObject::Object();
  r.SetS("af_Name", name);
  r.SetS("af_Tel", tel);
  r.SetS("af_Add", add);
  return r;
}

// Reads the display member Name, not af_Name or ab_Name, which is why the main row appears with
// its [主] mark in the expectations.
std::vector<std::string> Names(const TSettRowsC& c) {
  std::vector<std::string> out;
  for (const ISuperObject& row : c.Data()) out.push_back(row.S("Name"));
  return out;
}

// Posts rows straight to the route, past the checks of the page classes. The answer has two
// shapes: an array of the stored rows, or on refusal an object with Result false and a message in
// ResultMess.
ISuperObject SendRows(const char* op, std::vector<ISuperObject> rows) {
  ISuperObject arr = ISuperObject::Array();
  for (const ISuperObject& r : rows) arr.Add(r);
  ISuperObject data = ISuperObject::Object();
  data.SetO("Data", arr);
  return DataPostEx.Exe("SettingDBSave", op, data, true);
}

// The framework builds a new fixture object for each test, so Demo starts afresh every time, while
// the routes are registered once for the suite.
class SettRowsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterMasterdataRoutes();
  }
  TDemoServer Demo;
};

TEST_F(SettRowsTest, OnlyTheMainRowListedSavesNothingAndSucceeds) {
  TParamAffltC branches;
  TBooksC books;
  ASSERT_TRUE(branches.ReadData());
  ASSERT_TRUE(books.ReadData());
  EXPECT_EQ(Names(branches), (std::vector<std::string>{"[主]总部"}));
  EXPECT_EQ(Names(books), (std::vector<std::string>{"[主]默认账套"}));
  EXPECT_EQ(books.Data().At(0).S("StateNM"), "有效");
  EXPECT_EQ(books.Data().At(0).S("ab_PerBeginD"), "每月1日");

  // nothing is sent: the save succeeds with the server gone
  Demo.Srv().Stop();
  for (TSettRowsC* c : std::vector<TSettRowsC*>{&branches, &books}) {
    TipLog tips;
    EXPECT_TRUE(c->SaveData(true));
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"没有需要保存的编辑数据！"}));
  }
}

TEST_F(SettRowsTest, BranchesAreNumberedByTheServerAndADeletedOneLeavesTheList) {
  TParamAffltC c;
  ASSERT_TRUE(c.ReadData());
  const int64_t headID = c.Data().At(0).I("af_ID");
  c.AddRow(Branch("城东店", "0571-1", "东路1号"));
  c.AddRow(Branch("城西店"));
  EXPECT_EQ(Names(c), (std::vector<std::string>{"[主]总部", "城东店", "城西店"}));
  {
    TipLog tips;
    ASSERT_TRUE(c.SaveData(true));
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"保存成功！"}));
  }
  ASSERT_EQ(Names(c), (std::vector<std::string>{"[主]总部", "城东店", "城西店"})) << "the head office stays listed";
  std::vector<int64_t> ids;
  for (const ISuperObject& row : c.Data()) ids.push_back(row.I("af_ID"));
  EXPECT_EQ(ids[0], headID);
  EXPECT_GT(ids[1], headID);
  EXPECT_EQ(ids[2], ids[1] + 1) << "the next free integer ids";
  // The row is needed as an object, not just by name: IsNameUsed takes it as the row being edited
  // and leaves it out of the comparison.
  ISuperObject east = TJons::GetJArrRow("af_Name", "城东店", c.Data());
  EXPECT_EQ(east.S("af_Add"), "东路1号");
  EXPECT_EQ(east.I("AccBookID"), Demo.Ctx().B_ID()) << "listed in the book it was made in";
  EXPECT_GT(east.I("UpdateCt"), 0) << "written as the server's row";

  // the page's check: another branch's name is taken, the row's own is not,
  // and a deleted branch's name is free again
  EXPECT_TRUE(c.IsNameUsed(" 城西店 ", east));
  EXPECT_FALSE(c.IsNameUsed("城东店", east));

  // deleted on the page: kept with State 0 until the save, which sends it
  ISuperObject west = TJons::GetJArrRow("af_Name", "城西店", c.Data());
  EXPECT_EQ(c.DelRefusal(west), "");
  EXPECT_EQ(c.DelRefusal(c.Data().At(0)), "主机构不能删除！");
  // The row found by name is the one in the list, not a copy, so the State set by DelRow can be
  // read through west on the next line.
  c.DelRow(west);
  EXPECT_EQ(west.I("State"), 0);
  EXPECT_FALSE(c.IsNameUsed("城西店"));
  // Copied before the save, so that the deleted row can be posted once more below whatever the
  // save does to the list.
  ISuperObject sent = west.Clone();
  ASSERT_TRUE(c.SaveData(false));
  EXPECT_EQ(Names(c), (std::vector<std::string>{"[主]总部", "城东店"}));
  ISuperObject local = SQLiteDB->GetRow(diAF, "af_ID = " + std::to_string(ids[2]));
  EXPECT_EQ(local.I("State"), 0) << "stored as deleted";

  // the route's own answer leaves the deleted row out
  ISuperObject answer = SendRows("EditAfflt", {sent});
  // Being an array tells success from a refusal, which would be an object; only then does a length
  // of 0 mean that the deleted row was left out.
  ASSERT_TRUE(answer.IsArray()) << answer.AsJSon();
  EXPECT_EQ(answer.Length(), 0u);

  // a branch made and deleted before any save is never sent
  ISuperObject brief = c.AddRow(Branch("临时店"));
  c.DelRow(brief);
  EXPECT_EQ(Names(c), (std::vector<std::string>{"[主]总部", "城东店"}));
}

TEST_F(SettRowsTest, TheServerRefusesWhatThePageWouldNot) {
  TParamAffltC c;
  ASSERT_TRUE(c.ReadData());
  // Cloned so that the changes made for the cases below do not touch the rows that c saves next.
  ISuperObject head = c.Data().At(0).Clone();
  c.AddRow(Branch("城北店"));
  ASSERT_TRUE(c.SaveData(false));
  ISuperObject north = TJons::GetJArrRow("af_Name", "城北店", c.Data()).Clone();

  struct Case {
    const char* what;
    const char* op;
    ISuperObject row;
    const char* message;
  };
  ISuperObject renamedHead = head.Clone();
  renamedHead.SetS("af_Name", "新总部");
  ISuperObject twin = Branch("城北店");
  // An id of 0 marks a new branch, so the refusal is about the name being taken and not about an
  // unknown id.
  twin.SetI("af_ID", 0);
  ISuperObject foreign = north.Clone();
  // Everything else is copied from a valid stored branch, so the id alone can be the reason for
  // the refusal.
  foreign.SetI("af_ID", 999999);
  ISuperObject noName = Branch("  ");
  ISuperObject mainBook = ISuperObject::Object();
  mainBook.SetI("ab_ID", Demo.Ctx().B_ID());
  mainBook.SetS("ab_Name", "改名");
  mainBook.SetI("State", 2);
  const Case cases[] = {
      {"the head office", "EditAfflt", renamedHead, "主机构不能修改或删除！"},
      {"a second branch of one name", "EditAfflt", twin, "机构名称不能重复！"},
      {"a branch that is not the company's", "EditAfflt", foreign, "分支机构数据有误！"},
      {"a branch without a name", "EditAfflt", noName, "分支机构数据有误！"},
      {"the main book", "EditBooks", mainBook, "主账套不能修改、删除或锁定！"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each row is posted by itself, so the message that comes back can belong to no other case.
    ISuperObject answer = SendRows(k.op, {k.row});
    EXPECT_FALSE(answer.B("Result")) << answer.AsJSon();
    EXPECT_EQ(answer.S("ResultMess"), k.message);
  }
  // A fresh object reads the list again, to show that none of the refused rows left a trace.
  TParamAffltC again;
  ASSERT_TRUE(again.ReadData());
  EXPECT_EQ(Names(again), (std::vector<std::string>{"[主]总部", "城北店"}));
}

TEST_F(SettRowsTest, BooksAreLockedEnabledAndDeletedAndTheMainBookStays) {
  TBooksC c;
  ASSERT_TRUE(c.ReadData());
  ISuperObject main = c.Data().At(0);
  EXPECT_EQ(c.RenameRefusal(main), "主账套不能修改！");
  EXPECT_EQ(c.StateRefusal(main), "主账套不能删除或锁定！");

  ISuperObject shop = c.AddRow("门店账套");
  c.AddRow("旧账套");
  EXPECT_EQ(shop.S("ab_PerBeginD"), "自然月");
  EXPECT_EQ(TBooksC::LockCaption(shop), std::string("锁定选择账套"));
  EXPECT_EQ(TBooksC::StateQuestion(shop, baLock), "确定要锁定门店账套账套吗？");
  ASSERT_TRUE(c.SaveData(false));
  EXPECT_EQ(Names(c), (std::vector<std::string>{"[主]默认账套", "门店账套", "旧账套"}));
  // Looked up again after the save, because the id and the periods checked below come with the
  // server's answer.
  ISuperObject stored = TJons::GetJArrRow("ab_Name", "门店账套", c.Data());
  EXPECT_GT(stored.I("ab_ID"), Demo.Ctx().B_ID());
  EXPECT_EQ(stored.I("ab_PerBegin"), stored.I("ab_PerNow"));
  EXPECT_GT(stored.I("ab_PerBegin"), 200000) << "starts in the current period";

  // lock one, delete the other, rename: one save
  c.SetState(stored, TBooksC::LockAction(stored));
  EXPECT_EQ(stored.S("StateNM"), "作废");
  EXPECT_EQ(TBooksC::LockCaption(stored), std::string("解除锁定账套"));
  c.SetState(TJons::GetJArrRow("ab_Name", "旧账套", c.Data()), baDelete);
  // A locked book still holds its name, unlike a deleted branch, whose name is free at once.
  EXPECT_TRUE(c.IsNameUsed("门店账套"));
  c.Rename(stored, "分店账套");
  ASSERT_TRUE(c.SaveData(false));
  // After one save the deleted book is gone, while the locked one stays listed under its new name
  // and with State 2.
  EXPECT_EQ(Names(c), (std::vector<std::string>{"[主]默认账套", "分店账套"}));
  EXPECT_EQ(c.Data().At(1).I("State"), 2);

  c.SetState(c.Data().At(1), TBooksC::LockAction(c.Data().At(1)));
  ASSERT_TRUE(c.SaveData(false));
  EXPECT_EQ(c.Data().At(1).I("State"), 1) << "enabled again";

  TBooksC twin;
  ASSERT_TRUE(twin.ReadData());
  // AddRow takes the duplicate without complaint; the refusal comes with the save, its reason on a
  // second line below the general failure text.
  twin.AddRow("分店账套");
  TipLog tips;
  EXPECT_FALSE(twin.SaveData(true));
  // Must be fatal, since the next line indexes the first tip.
  ASSERT_EQ(tips.tips.size(), 1u);
  EXPECT_EQ(tips.tips[0], "保存失败！\r\n账套名称不能重复！");
}

TEST_F(SettRowsTest, AFailedSaveKeepsTheRowsToSendAgain) {
  TParamAffltC c;
  ASSERT_TRUE(c.ReadData());
  c.AddRow(Branch("城南店"));
  Demo.Srv().Stop();
  {
    TipLog tips;
    EXPECT_FALSE(c.SaveData(true));
    ASSERT_FALSE(tips.tips.empty());
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // reason after it open.
    EXPECT_EQ(tips.tips.back().rfind("保存失败！", 0), 0u) << tips.tips.back();
  }
  EXPECT_EQ(Names(c), (std::vector<std::string>{"[主]总部", "城南店"}));
  // The same object saves again without the branch being typed anew; the id above 0 at the end
  // shows that the server has now numbered it.
  Demo.Srv().Start();
  ASSERT_TRUE(c.SaveData(false));
  EXPECT_EQ(Names(c), (std::vector<std::string>{"[主]总部", "城南店"}));
  EXPECT_GT(c.Data().At(1).I("af_ID"), 0);
}

}  // namespace
