// The update offer of the real server binary: "Up" in the logon reply only
// when the offer file offers a version above the client's, with a digest for
// each archive the client may fetch (computed from the served file, or as
// the offer file gives it), passed whole through the client's logon route;
// the archives served for download.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "core/uDataPostEx.h"
#include "core/uDownFile.h"
#include "core/uLocalDB.h"
#include "core/uServerDB.h"
#include "server/uSrvUpdate.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "support/FileBytes.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"

namespace fs = std::filesystem;

namespace {

class UpdateOfferTest : public ::testing::Test {
 protected:
  TTempDir Dir;
  std::string Data = Dir.File("srv");
  TStandInServer Srv{Data};

  void SetUp() override {
    Srv.Start();
    WriteAll(Data + "/fileddll/hs-127.zip", "the package");
    WriteAll(Data + "/fileddll/Update.zip", "the updater");
  }
  void Offer(const std::string& json) { WriteAll(Data + "/" + cSrvOfferFile, json); }
  ISuperObject Up(int64_t varNum = 126) {
    ISuperObject req = SrvLogonRequest("演示账户", "演示", "1");
    req.SetI("VarNum", varNum);
    ISuperObject reply = SrvPost(Srv, "LogonDBSave", "Logon", req.AsJSon());
    EXPECT_TRUE(reply && reply.B("Result")) << (reply ? reply.AsJSon() : "no reply");
    return reply ? reply.O("Up") : ISuperObject();
  }
};

const char* kOffer = R"({"VarNum": 127, "au_FileName": "hs-127", "au_SetupFile": "Setup", "au_VerName": "2.30.529",
  "au_Date": "2026-01-15", "au_VerNode": "<p>新增：<b>更新</b></p>", "au_Url": "", "au_UpdateType": 1})";

}  // namespace

TEST_F(UpdateOfferTest, OffersANewerVersionOnlyWithDigestsOfTheServedArchives) {
  EXPECT_FALSE(Up()) << "no offer file";
  Offer(kOffer);
  ISuperObject up = Up();
  ASSERT_TRUE(up && up.IsObject());
  EXPECT_EQ(up.S("au_FileName"), "hs-127");
  EXPECT_EQ(up.S("au_SetupFile"), "Setup");
  EXPECT_EQ(up.S("au_VerName"), "2.30.529");
  EXPECT_EQ(up.S("au_Date"), "2026-01-15");
  EXPECT_EQ(up.S("au_VerNode"), "<p>新增：<b>更新</b></p>");
  EXPECT_EQ(up.S("au_Url"), "");
  EXPECT_EQ(up.I("au_UpdateType"), 1);
  EXPECT_EQ(up.I("au_VarNum"), 127);
  EXPECT_FALSE(up.Has("VarNum"));
  ISuperObject sha = up.O("au_Sha256");
  ASSERT_TRUE(sha && sha.IsObject());
  EXPECT_EQ(sha.S("hs-127"), FileSha256(Data + "/fileddll/hs-127.zip"));
  EXPECT_EQ(sha.S("Update"), FileSha256(Data + "/fileddll/Update.zip"));
  EXPECT_FALSE(sha.Has("Setup")) << "no Setup.zip is served";

  // the version compared with the client's
  struct {
    int64_t client;
    bool offered;
  } const versions[] = {{0, true}, {126, true}, {127, false}, {200, false}};
  for (const auto& v : versions) EXPECT_EQ(static_cast<bool>(Up(v.client)), v.offered) << v.client;

  // a served archive that changes gets a new digest
  WriteAll(Data + "/fileddll/hs-127.zip", "the package, built again");
  EXPECT_EQ(Up().O("au_Sha256").S("hs-127"), FileSha256(Data + "/fileddll/hs-127.zip"));
}

TEST_F(UpdateOfferTest, DigestsTheOfferFileGivesAreSentAsTheyAre) {
  Offer(R"({"VarNum": 130, "au_FileName": "hs-130", "au_Url": "http://example.invalid/x.zip",
            "au_Sha256": {"hs-130": "AB12", "Setup": "cd34"}})");
  ISuperObject sha = Up().O("au_Sha256");
  EXPECT_EQ(sha.S("hs-130"), "AB12");
  EXPECT_EQ(sha.S("Setup"), "cd34");
  EXPECT_EQ(sha.S("Update"), FileSha256(Data + "/fileddll/Update.zip"));
  // a file that is no offer offers nothing and the logon goes on
  for (const char* bad : {"", "not json", "[1, 2]", R"({"au_FileName": "x"})"}) {
    Offer(bad);
    EXPECT_FALSE(Up()) << bad;
  }
}

TEST_F(UpdateOfferTest, TheClientsLogonRoutePassesTheOfferAndTheArchivesAreServed) {
  Offer(kOffer);
  TTestDB local;
  RegisterLogonDBRead();
  RegisterLogonDBSave();
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
  ISuperObject reply = DataPostEx.Exe("LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1"), true);
  DataPostEx.SetLocalRunner(nullptr);
  ASSERT_TRUE(reply.B("Result")) << reply.AsJSon();
  ASSERT_TRUE(reply.O("Up").IsObject());
  EXPECT_EQ(reply.O("Up").S("au_FileName"), "hs-127");

  httplib::Client cli("127.0.0.1", Srv.Port());
  auto res = cli.Get("/2019/fileddll/hs-127.zip");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "the package");
  EXPECT_EQ(TDownFile::FileUrl("hs-127"), "http://" + Srv.HostPort() + "/2019/fileddll/hs-127.zip");
}
