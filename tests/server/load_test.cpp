// The stand-in server's availability under a company's size and a stranger's
// load, each fault in its smallest form against the real binary: idle
// connections that announce large bodies, a stranger asking codes for an
// owner's number, wrong passwords by the hundred from one address, one
// company's large import beside another company's uploads, and the answers
// of a synchronisation in pages. Clients from other addresses come from
// 127.0.0.2 and 127.0.0.3 (the loopback network), to a server on 127.0.0.1.
// Only what happens is asserted, in which order, never how fast; every wait
// has a generous hang time-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/uEncrypt.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSyncDBRead.h"
#include "core/uUserContext.h"
#include "server/SrvCompanyTest.h"
#include "server/SrvProcess.h"
#include "server/uSrvBudget.h"
#include "server/uSrvGuard.h"
#include "server/uSrvHttp.h"
#include "server/uSrvLogon.h"
#include "server/uSrvSync.h"
#include "support/TestDB.h"

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

class SrvLoadTest : public TSrvCompanyTest {
 protected:
  std::string Demo() {
    ISuperObject reply = Logon("演示账户", "演示", "1");
    EXPECT_TRUE(reply.B("Result")) << reply.AsJSon();
    return SrvIdentity(reply, "1");
  }
  // A company signed up and its main user signed on: the identity.
  std::string Company(const std::string& phone) {
    SignUp(phone, "pw");
    ISuperObject reply = Logon(phone, cSrvAdminLogon, "pw");
    EXPECT_TRUE(reply.B("Result")) << reply.AsJSon();
    return SrvIdentity(reply, "pw");
  }
  // The "val" of a request sent from a source address.
  ISuperObject CallFrom(const char* source, const std::string& path, const std::string& fun,
                        const ISuperObject& data, const std::string& key = "") {
    auto c = SrvSendFrom(Srv.Port(), source, SrvForm(path, fun, data.AsJSon(), key));
    EXPECT_TRUE(c->Connected()) << source;
    ISuperObject v = SrvAnswerVal(c->ReadAll());
    return v ? v : ISuperObject::Object();
  }
  static ISuperObject Phone(const std::string& phone) {
    ISuperObject d = ISuperObject::Object();
    d.SetS("T", phone);
    return d;
  }
  static std::string RandomText(size_t n, unsigned seed) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 random(seed);
    std::string s(n, 'a');
    for (char& c : s) c = letters[random() % 62];
    return s;
  }
  // An upload of one partner whose invoice text is n bytes that do not pack.
  static ISuperObject BulkyUpload(size_t n, unsigned seed) {
    ISuperObject row = ISuperObject::Object();
    row.SetS("cn_ID", NewRecordID());
    row.SetS("cn_Name", "大字段客户" + std::to_string(seed));
    row.SetS("cn_InvInfo", RandomText(n, seed));
    row.SetI("cn_IsCust", 1);
    row.SetI("State", 1);
    ISuperObject rows = ISuperObject::Array();
    rows.Add(row);
    ISuperObject data = ISuperObject::Object();
    data.SetO("c_customer", rows);
    ISuperObject upload = ISuperObject::Object();
    upload.SetI("LT", -1);
    upload.SetO("Data", data);
    upload.SetB(cSyncAskStamps, true);
    return upload;
  }
};

// Three connections announce bodies of 32 MB and then send a byte now and
// then: fifteen uploads of half a megabyte each (more than the part of the
// budget kept for small requests) sent meanwhile are all taken.
TEST_F(SrvLoadTest, IdleConnectionsAnnouncingLargeBodiesStopNoUpload) {
  const std::string key = Demo();
  std::vector<std::unique_ptr<TRawConn>> idle;
  for (int i = 0; i < 3; ++i) {
    idle.push_back(std::make_unique<TRawConn>(Srv.Port()));
    ASSERT_TRUE(idle.back()->Send(SrvRequestHead("Content-Length: " + std::to_string(32 << 20)) + "a"));
  }
  std::vector<std::string> forms;
  for (unsigned i = 0; i < 15; ++i) {
    forms.push_back(SrvForm("DataServerSync", "DataSync", BulkyUpload(512 << 10, i).AsJSon(), key));
    ASSERT_GT(forms.back().size() * cSrvBodyCost, cSrvSmallTake) << "a small request";
  }
  std::vector<std::string> answers(forms.size());
  {
    std::vector<std::thread> uploads;
    for (size_t i = 0; i < forms.size(); ++i)
      uploads.emplace_back([&, i] {
        ISuperObject v = ISuperObject::Parse(SrvPostBody(Srv, forms[i])).O("val");
        answers[i] = v && v.B("Result") ? "" : (v ? v.S("ResultMess") : "(no answer)");
      });
    for (std::thread& t : uploads) t.join();
  }
  EXPECT_EQ(answers, std::vector<std::string>(forms.size())) << "uploads refused beside idle connections";
}

// Two hundred such idle connections (far more than the budget would hold at
// what they announce, or at a large step each) leave logons answered.
TEST_F(SrvLoadTest, ManyIdleConnectionsAnnouncingLargeBodiesStopNoLogon) {
  std::vector<std::unique_ptr<TRawConn>> idle;
  for (int i = 0; i < 200; ++i) {
    idle.push_back(std::make_unique<TRawConn>(Srv.Port()));
    ASSERT_TRUE(idle.back()->Send(SrvRequestHead("Content-Length: " + std::to_string(32 << 20)) + "a")) << i;
  }
  for (int i = 0; i < 3; ++i) {
    ISuperObject r = Logon("演示账户", "演示", "1");
    EXPECT_TRUE(r.B("Result")) << i << ": " << r.S("ResultMess");
  }
}

// A stranger asks codes for the owner's number until he is refused: the owner
// asking from another address gets his code and resets with it. Strangers
// from two addresses asking as often as they may stop no one else's sign-up.
TEST_F(SrvLoadTest, AStrangerNeverSpendsTheOwnersCodes) {
  const std::string owner = "13700000051";
  SignUp(owner, "mine");
  int refused = 0;
  for (int i = 0; i < TSrvCodeBook::cPerNumberDaily + 2; ++i)
    if (!CallFrom("127.0.0.2", "LogonDBSave", "VerCodePass", Phone(owner)).B("Result")) ++refused;
  EXPECT_GT(refused, 0) << "the stranger is limited";
  ASSERT_TRUE(CallFrom("127.0.0.3", "LogonDBSave", "VerCodePass", Phone(owner)).B("Result"))
      << "the owner's allowance was spent by a stranger";
  ISuperObject reset = Phone(owner);
  reset.SetS("P", EncryptStr("renewed"));
  reset.SetS("VC", SrvSentCode(Srv, owner, cSrvCodePass));
  EXPECT_TRUE(CallFrom("127.0.0.3", "LogonDBSave", "ResetPass", reset).B("Result"));
  EXPECT_TRUE(Logon(owner, cSrvAdminLogon, "renewed").B("Result"));

  // strangers from two more addresses, each as many codes as it may ask
  for (const char* source : {"127.0.0.4", "127.0.0.5"})
    for (int i = 0; i < TSrvCodeBook::cPerSource + 2; ++i)
      CallFrom(source, "LogonDBSave", "VerCodeReg", [&] {
        ISuperObject d = Phone("1390000" + std::to_string(2000 + i));
        d.SetS("C", "陌生商行");
        return d;
      }());
  ISuperObject signUp = Phone("13700000052");
  signUp.SetS("C", "新商行");
  ISuperObject asked = CallFrom("127.0.0.6", "LogonDBSave", "VerCodeReg", signUp);
  EXPECT_TRUE(asked.B("Result")) << asked.S("ResultMess");
}

// 600 wrong passwords at once from one address, each answered after its
// pause: right logons from another address are answered while nearly all of
// the wrong ones still wait for theirs (no reading thread waits with them).
TEST_F(SrvLoadTest, SlowRefusalsHoldNoReadingThread) {
  ASSERT_TRUE(Logon("演示账户", "演示", "1").B("Result"));
  const int wrong = 600;
  std::vector<std::unique_ptr<TRawConn>> guesses;
  for (int i = 0; i < wrong; ++i) {
    guesses.push_back(SrvSendFrom(Srv.Port(), "127.0.0.2",
                                  SrvForm("LogonDBSave", "Logon",
                                          SrvLogonRequest("演示账户", "演示", "guess" + std::to_string(i)).AsJSon())));
    ASSERT_TRUE(guesses.back()->Connected()) << i;
  }
  std::vector<std::thread> rights;
  std::atomic<int> answered{0};
  for (int i = 0; i < 16; ++i)
    rights.emplace_back([&] {
      if (Logon("演示账户", "演示", "1").B("Result")) ++answered;
    });
  for (std::thread& t : rights) t.join();
  int refusedSoFar = 0;
  for (auto& g : guesses)
    if (g->ClosedByServer()) ++refusedSoFar;
  EXPECT_EQ(answered.load(), 16);
  std::printf("when the 16 right logons were answered, %d of %d wrong ones were\n", refusedSoFar, wrong);
  EXPECT_LT(refusedSoFar, wrong / 10) << "the right logons waited for the wrong ones' pauses";
  // and every wrong one gets its refusal in the end
  size_t mess = 0;
  for (auto& g : guesses)
    if (SrvAnswerMess(g->ReadAll(10 * TSrvPassGuard::cMaxPause)).find("密码不正确") != std::string::npos) ++mess;
  EXPECT_EQ(mess, guesses.size());
}

// One company imports 30,000 partners (fifteen runs) while another uploads one row at a
// time: the other's uploads are answered while the import is still under
// way (its rows partly written), and the import is written whole and
// answered with every row stamped.
TEST_F(SrvLoadTest, ALargeImportLetsOtherCompaniesWrite) {
  const std::string importer = Demo(), other = Company("13700000061");
  const int partners = 30000;
  ISuperObject records = ISuperObject::Array();
  for (int i = 0; i < partners; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("cn_ID", NewRecordID());
    r.SetS("cn_Code", "IM" + std::to_string(i));
    r.SetS("cn_Name", "导入客户" + std::to_string(i));
    r.SetI("cn_IsCust", 1);
    r.SetS("cne_PhnNum", "1380000" + std::to_string(i % 10000));
    records.Add(r);
  }
  ISuperObject data = ISuperObject::Object();
  data.SetO("C", records);
  const std::string form = SrvForm("CustDBSave", "ExBatImport", data.AsJSon(), importer);
  const int64_t demoAcc = ISuperObject::Parse(importer).I("E");

  std::atomic<bool> importDone{false};
  ISuperObject imported;
  std::thread import([&] {
    imported = ISuperObject::Parse(SrvPostBody(Srv, form, 400)).O("val");
    importDone = true;
  });
  // the other company's one-row uploads, each followed by a look at how much
  // of the import the store holds
  const std::string store = Srv.DataFolder() + "/hs-server.db";
  int answeredMidway = 0, uploads = 0;
  TSQLiteDB look(store);
  look.Open();
  const auto hang = TClock::now() + 400s;
  while (!importDone && TClock::now() < hang) {
    ISuperObject v = Call("DataServerSync", "DataSync", BulkyUpload(16, uploads), other);
    ++uploads;
    EXPECT_TRUE(v.B("Result")) << v.S("ResultMess");
    const int64_t written = look.ExecQry("SELECT COUNT(*) AS n FROM c_customer WHERE UserCode = " +
                                         std::to_string(demoAcc) + " AND cn_Code LIKE 'IM%'")
                                .At(0)
                                .I("n");
    if (written > 0 && written < partners) ++answeredMidway;
    std::this_thread::sleep_for(20ms);
  }
  import.join();
  std::printf("%d uploads of the other company, %d of them answered while the import was partly written\n",
              uploads, answeredMidway);
  EXPECT_GT(answeredMidway, 0) << "the other company waited for the whole import";
  ASSERT_TRUE(imported && imported.IsObject());
  ASSERT_EQ(imported.A("CN").Length(), static_cast<size_t>(partners)) << imported.S("ResultMess");
  EXPECT_EQ(imported.A("CE").Length(), static_cast<size_t>(partners));
  for (size_t i : {size_t{0}, size_t{partners / 2}, size_t{partners - 1}})
    EXPECT_GT(imported.A("CN").At(i).I("UpdateCt"), 0) << i;
  EXPECT_EQ(look.ExecQry("SELECT COUNT(*) AS n FROM c_customer WHERE UserCode = " + std::to_string(demoAcc) +
                         " AND cn_Code LIKE 'IM%'")
                .At(0)
                .I("n"),
            partners);
}

// A refused import writes nothing: one key held by another company refuses
// the whole import before its first run.
TEST_F(SrvLoadTest, ARefusedImportWritesNoRun) {
  const std::string importer = Demo(), other = Company("13700000071");
  ISuperObject upload = BulkyUpload(16, 1);
  const std::string taken = upload.O("Data").A("c_customer").At(0).S("cn_ID");
  ASSERT_TRUE(Call("DataServerSync", "DataSync", upload, other).B("Result"));
  ISuperObject records = ISuperObject::Array();
  for (int i = 0; i < 5000; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("cn_ID", i == 4999 ? taken : NewRecordID());
    r.SetS("cn_Code", "RF" + std::to_string(i));
    r.SetS("cn_Name", "拒绝客户" + std::to_string(i));
    records.Add(r);
  }
  ISuperObject data = ISuperObject::Object();
  data.SetO("C", records);
  EXPECT_FALSE(Call("CustDBSave", "ExBatImport", data, importer).B("Result"));
  TSQLiteDB look(Srv.DataFolder() + "/hs-server.db");
  look.Open();
  EXPECT_EQ(look.ExecQry("SELECT COUNT(*) AS n FROM c_customer WHERE cn_Code LIKE 'RF%'").At(0).I("n"), 0);
}

// The answers of a synchronisation in pages: a client that asks for pages
// gets at most a page of rows with the point reached, asks again from there
// and so gets every row once, the last page with the counter; a client that
// does not ask gets every row in one answer, as before. A point that is not
// the server's is refused.
TEST_F(SrvLoadTest, SyncAnswersComeInPagesToClientsThatAskForThem) {
  const std::string key = Company("13700000081");
  const int rows = static_cast<int>(cSrvSyncPageRows) * 2 + 300;
  ASSERT_TRUE(Call("DataServerSync", "DataSync", ISuperObject::Parse(SrvPartnersUpload(rows)), key).B("Result"));

  ISuperObject ask = ISuperObject::Object();
  ask.SetI("LT", -1);
  ask.SetO("Data", ISuperObject::Object());
  ask.SetB(cSyncAskPages, true);
  std::set<std::string> seen;
  int pages = 0;
  int64_t total = -1, counter = -1;
  for (; pages < 100; ++pages) {
    ISuperObject v = Call("DataServerSync", "DataSync", ask, key);
    ASSERT_TRUE(v.B("Result")) << v.S("ResultMess");
    size_t inPage = 0;
    for (const auto& [table, list] : v.O("Data").Members()) {
      inPage += list.Length();
      if (table == "c_customer")
        for (const ISuperObject& r : list) EXPECT_TRUE(seen.insert(r.S("cn_ID")).second) << "sent twice";
    }
    EXPECT_LE(inPage, static_cast<size_t>(cSrvSyncPageRows));
    if (total < 0) total = v.I("Total");
    EXPECT_EQ(v.I("Total"), total);
    if (!v.O(cSyncPage).IsObject()) {
      EXPECT_EQ(v.I("Sent"), total);
      ASSERT_TRUE(v.Has("LT"));
      counter = v.I("LT");
      break;
    }
    EXPECT_FALSE(v.Has("LT")) << "a page that is not the last carries no counter";
    ask.SetO(cSyncPage, v.O(cSyncPage));
  }
  EXPECT_GE(pages, 2);
  EXPECT_GE(seen.size(), static_cast<size_t>(rows));
  EXPECT_GT(counter, 0);

  // a client of before: one answer with every row and the same counter
  ISuperObject whole = ISuperObject::Object();
  whole.SetI("LT", -1);
  whole.SetO("Data", ISuperObject::Object());
  ISuperObject v = Call("DataServerSync", "DataSync", whole, key);
  ASSERT_TRUE(v.B("Result"));
  EXPECT_EQ(v.O("Data").A("c_customer").Length(), seen.size());
  EXPECT_EQ(v.I("LT"), counter);
  EXPECT_FALSE(v.Has(cSyncPage));

  // a point past the company's counter, or of a table that is not sent
  ISuperObject bad = ask;
  ISuperObject point = ask.O(cSyncPage).Clone();
  point.SetI("To", counter + 100);
  bad.SetO(cSyncPage, point);
  EXPECT_FALSE(Call("DataServerSync", "DataSync", bad, key).B("Result"));
  point = ask.O(cSyncPage).Clone();
  point.SetS("Table", "sqlite_master");
  bad.SetO(cSyncPage, point);
  EXPECT_FALSE(Call("DataServerSync", "DataSync", bad, key).B("Result"));
}

// Pages over rows of several stamps, stopping inside a stamp and at its end:
// every row comes once, the rows of a table in the order of their stamps,
// and the pages together hold what one whole answer holds.
TEST_F(SrvLoadTest, PagesOverSeveralStampsHoldEveryRowOnceInStampOrder) {
  const std::string key = Company("13700000082");
  const int64_t page = cSrvSyncPageRows;
  auto upload = [&](char prefix, int64_t n) {
    std::string rows;
    for (int64_t i = 0; i < n; ++i) {
      char id[40];
      std::snprintf(id, sizeof id, "%c%031lld", prefix, static_cast<long long>(i));
      rows += std::string(i ? "," : "") + "{\"cn_ID\":\"" + id + "\",\"cn_Code\":\"" + prefix + std::to_string(i) +
              "\",\"cn_Name\":\"分页客户\",\"cn_IsCust\":1,\"State\":1}";
    }
    ISuperObject v = Call("DataServerSync", "DataSync",
                          ISuperObject::Parse("{\"LT\":0,\"Data\":{\"c_customer\":[" + rows + "]}}"), key);
    return v.B("Result") ? std::string() : v.S("ResultMess") + v.S("mess");
  };
  // a page but for 300 rows, two rows, a page and 7 rows, exactly a page
  ASSERT_EQ("", upload('A', page - 300));
  ASSERT_EQ("", upload('B', 2));
  ASSERT_EQ("", upload('C', page + 7));
  ASSERT_EQ("", upload('7', page));

  ISuperObject ask = ISuperObject::Object();
  ask.SetI("LT", -1);
  ask.SetO("Data", ISuperObject::Object());
  ask.SetB(cSyncAskPages, true);
  std::vector<std::string> ids;
  std::set<std::string> seen;
  int64_t lastCt = 0, sent = 0;
  int pages = 0;
  for (; pages < 100; ++pages) {
    ISuperObject v = Call("DataServerSync", "DataSync", ask, key);
    ASSERT_TRUE(v.B("Result")) << v.S("ResultMess");
    for (const auto& [table, list] : v.O("Data").Members()) {
      sent += static_cast<int64_t>(list.Length());
      if (table != "c_customer") continue;
      for (const ISuperObject& r : list) {
        EXPECT_TRUE(seen.insert(r.S("cn_ID")).second) << "sent twice: " << r.S("cn_ID");
        EXPECT_GE(r.I("UpdateCt"), lastCt) << "out of the order of the stamps";
        lastCt = r.I("UpdateCt");
        ids.push_back(r.S("cn_ID"));
      }
    }
    EXPECT_EQ(v.I("Sent"), sent);
    if (!v.O(cSyncPage).IsObject()) break;
    ask.SetO(cSyncPage, v.O(cSyncPage));
  }
  EXPECT_GE(pages + 1, 3);  // answers

  ISuperObject whole = ISuperObject::Object();
  whole.SetI("LT", -1);
  whole.SetO("Data", ISuperObject::Object());
  ISuperObject v = Call("DataServerSync", "DataSync", whole, key);
  ASSERT_TRUE(v.B("Result"));
  std::set<std::string> all;
  for (const ISuperObject& r : v.O("Data").A("c_customer")) all.insert(r.S("cn_ID"));
  EXPECT_EQ(seen, all);
  EXPECT_EQ(ids.size(), all.size());
  EXPECT_GE(all.size(), static_cast<size_t>(3 * page - 291));
}

}  // namespace
