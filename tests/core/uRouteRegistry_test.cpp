// Routing by name through the registry and TLocalDB, without a database.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uLocalDB.h"
#include "core/uRouteRegistry.h"
#include "support/KeptRegistry.h"

// Stand-ins for the document helpers that other folders own; only their
// creation and release by the route matter here.
class TReadDB_Sr : public TBaseDB {
 public:
  // Constructions less destructions, so anything but 0 after a request means that a helper
  // outlived its route.
  static inline int Alive = 0;
  TReadDB_Sr() { ++Alive; }
  ~TReadDB_Sr() override { --Alive; }
};
class TSaveDB_Sr : public TBaseDB {
 public:
  static inline int Alive = 0;
  TSaveDB_Sr() { ++Alive; }
  ~TSaveDB_Sr() override { --Alive; }
};

namespace {

int gRoutesAlive = 0;

// Route whose operations each produce one kind of outcome: an echo, a nil, an exception or the use
// of helpers. Its constructor and destructor keep gRoutesAlive, which shows whether the router
// frees the route after each of them.
class TTstDBRead : public TBaseDBRoute {
 public:
  TTstDBRead() { ++gRoutesAlive; }
  ~TTstDBRead() override { --gRoutesAlive; }

  // Hands both inputs back along with the class name, so a test can see from the answer what
  // arrived and which registered class served it.
  ISuperObject ExEcho(const ISuperObject& pData, const ISuperObject& pDataS) {
    ISuperObject r = ResultTrue("");
    r.SetO("Data", pData);
    r.SetO("ServerData", pDataS);
    r.SetS("Class", ClassName());
    return r;
  }
  ISuperObject ExNil(const ISuperObject&, const ISuperObject&) { return {}; }
  ISuperObject ExThrow(const ISuperObject&, const ISuperObject&) { throw std::runtime_error("库存不足"); }
  // An int is not a std::exception, so a handler for that type alone would let it through.
  ISuperObject ExThrowOther(const ISuperObject&, const ISuperObject&) { throw 42; }
  // a method of the class that is not published
  ISuperObject ExHidden(const ISuperObject&, const ISuperObject&) { return ResultTrue("hidden"); }
  // Asks for the read helper twice to compare the two results, then counts while the route still
  // lives: one helper of each class makes 2. With no maker set, the first call raises and no
  // result is built.
  ISuperObject ExHelpers(const ISuperObject&, const ISuperObject&) {
    ISuperObject r = ResultTrue("");
    r.SetB("Same", GetReadDBSr() == GetReadDBSr());
    GetSaveDBSr();
    r.SetI("Alive", TReadDB_Sr::Alive + TSaveDB_Sr::Alive);
    return r;
  }
  // Raises with a helper already made, so its release depends on the route being destroyed on the
  // error path too.
  ISuperObject ExHelpersThenThrow(const ISuperObject& d, const ISuperObject& s) {
    GetReadDBSr();
    throw std::runtime_error("失败");
  }
};

// Adds one operation of its own; the inherited ones are reached through the parent named at
// registration.
class TTstDBReadEx : public TTstDBRead {
 public:
  ISuperObject ExMore(const ISuperObject&, const ISuperObject&) { return ResultTrue("more"); }
};

// Registers the two route classes before each test and checks afterwards that no route or helper
// is left. The requests go through TLocalDB as JSON text, so parsing, lookup, call and the
// answer's envelope are all exercised.
class RouteTest : public ::testing::Test {
 protected:
  // the test's classes and makers go, what the process registered stays
  TKeptRegistry kept;

  void SetUp() override {
    // no helper maker, whatever a test before registered
    RouteRegistry().SetReadDBSrMaker(nullptr);
    RouteRegistry().SetSaveDBSrMaker(nullptr);
    RouteRegistry()
        .Class<TTstDBRead>("TTstDBRead")
        .Op("ExEcho", &TTstDBRead::ExEcho)
        .Op("ExNil", &TTstDBRead::ExNil)
        .Op("ExThrow", &TTstDBRead::ExThrow)
        .Op("ExThrowOther", &TTstDBRead::ExThrowOther)
        .Op("ExHelpers", &TTstDBRead::ExHelpers)
        .Op("ExHelpersThenThrow", &TTstDBRead::ExHelpersThenThrow);
    // The second name is the parent, whose six published operations this class answers to as well.
    RouteRegistry().Class<TTstDBReadEx>("TTstDBReadEx", "TTstDBRead").Op("ExMore", &TTstDBReadEx::ExMore);
  }
  // Runs after a failed assertion too, so each test is also a leak check without asking for it.
  void TearDown() override {
    EXPECT_EQ(gRoutesAlive, 0);
    EXPECT_EQ(TReadDB_Sr::Alive, 0);
    EXPECT_EQ(TSaveDB_Sr::Alive, 0);
  }

  // The path leaves out the leading T of the class name: TstDBRead reaches TTstDBRead.
  static ISuperObject Run(const std::string& path, const std::string& fun) {
    ISuperObject req = ISuperObject::Object();
    req.SetS("Key", "");
    req.SetS("Path", path);
    req.SetS("Fun", fun);
    req.SetO("Data", ISuperObject::Parse(R"({"sr_ID":"A1"})"));
    req.SetO("ServerData", ISuperObject::Parse(R"({"Result":true})"));
    return RunText(req.AsJSon());
  }
  // Uses a new router for each request. The check is an EXPECT because the fatal ASSERT form
  // cannot be used in a function that returns a value.
  static ISuperObject RunText(const std::string& text) {
    TLocalDB router;
    std::string answer;
    router.LocalData(text, answer);
    ISuperObject env = ISuperObject::Parse(answer);
    EXPECT_TRUE(env && env.DataType() == stObject) << answer;
    return env;
  }
};

TEST_F(RouteTest, PathAndFunReachThePublishedOperationWithBothDataParts) {
  ISuperObject env = Run("TstDBRead", "ExEcho");
  EXPECT_EQ(env.I("state"), 1);
  EXPECT_EQ(env.S("mess"), "");
  ISuperObject val = env.O("val");
  EXPECT_TRUE(val.B("Result"));
  EXPECT_EQ(val.O("Data").S("sr_ID"), "A1");
  EXPECT_TRUE(val.O("ServerData").B("Result"));
  EXPECT_EQ(val.S("Class"), "TTstDBRead");
  // names are matched without regard to case, the class keeps its own spelling
  EXPECT_EQ(Run("tstdbread", "exECHO").O("val").S("Class"), "TTstDBRead");
}

TEST_F(RouteTest, DerivedClassKeepsItsParentsOperations) {
  EXPECT_EQ(Run("TstDBReadEx", "ExEcho").O("val").S("Class"), "TTstDBReadEx");
  EXPECT_EQ(Run("TstDBReadEx", "ExMore").O("val").S("ResultMess"), "more");
  // the parent does not see what its descendant publishes
  EXPECT_EQ(Run("TstDBRead", "ExMore").O("val").DataType(), stNull);
}

TEST_F(RouteTest, UnknownOrNilOperationAnswersStateOneWithNullVal) {
  // ExHidden is a real method of the class, but without an Op call it is answered just like a name
  // that does not exist.
  for (const char* fun : {"ExNil", "ExHidden", "ExNoSuch", ""}) {
    ISuperObject env = Run("TstDBRead", fun);
    EXPECT_EQ(env.I("state"), 1) << fun;
    // Checks that the member is there before its type, so that a missing val cannot pass for a
    // null one.
    ASSERT_TRUE(env.Has("val")) << fun;
    EXPECT_EQ(env.O("val").DataType(), stNull) << fun;
  }
}

TEST_F(RouteTest, RaisingOperationAnswersRefusalWithItsMessage) {
  ISuperObject env = Run("TstDBRead", "ExThrow");
  EXPECT_EQ(env.I("state"), -1);
  EXPECT_EQ(env.S("mess"), "库存不足");
  // whoever reads only "val" still sees a refusal, not an empty success
  ISuperObject val = env.O("val");
  // Stops here if val is no object, since the reads below would then say nothing about the
  // refusal.
  ASSERT_EQ(val.DataType(), stObject);
  EXPECT_FALSE(val.B("Result"));
  EXPECT_EQ(val.S("ResultMess"), "库存不足");

  env = Run("TstDBRead", "ExThrowOther");
  EXPECT_EQ(env.I("state"), -1);
  // A thrown int carries no text, so only the presence of some message is checked, not its
  // wording.
  EXPECT_FALSE(env.S("mess").empty());
  EXPECT_FALSE(env.O("val").B("Result"));
}

TEST_F(RouteTest, RequestThatIsNotAnObjectAnswersLogonTimeout) {
  // The last three are valid JSON but not objects, and they get the same answer as text that does
  // not parse.
  for (const char* text : {"", "abc", "[1,2]", "\"text\"", "12"}) {
    ISuperObject env = RunText(text);
    EXPECT_EQ(env.I("state"), -1) << text;
    EXPECT_EQ(env.S("mess"), "客户端登录超时！") << text;
    // Here val is an empty object, unlike the null of an unknown operation.
    EXPECT_EQ(env.O("val").DataType(), stObject) << text;
    EXPECT_EQ(env.O("val").Count(), 0u) << text;
  }
}

// An unknown class is not turned into a state of -1: the exception leaves LocalData, and the
// caller has to catch it.
TEST_F(RouteTest, UnregisteredClassRaisesClassNotFound) {
  for (const char* path : {"NoSuchDBRead", ""}) {
    TLocalDB router;
    std::string answer;
    ISuperObject req = ISuperObject::Object();
    req.SetS("Path", path);
    req.SetS("Fun", "ExEcho");
    try {
      router.LocalData(req.AsJSon(), answer);
      // Reached only if LocalData returns normally; without it a request that was routed after all
      // would pass unnoticed.
      ADD_FAILURE() << "routed " << path;
    } catch (const ERouteClassNotFound& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("T") + path), std::string::npos) << e.what();
    }
  }
  EXPECT_FALSE(RouteRegistry().HasClass("TNoSuchDBRead"));
  EXPECT_THROW(RouteRegistry().Create("TNoSuchDBRead"), ERouteClassNotFound);
}

TEST_F(RouteTest, HelpersAreMadeOnceAndFreedWithTheRoute) {
  // no maker registered: a clear refusal naming the class, and nothing leaks
  ISuperObject env = Run("TstDBRead", "ExHelpers");
  EXPECT_EQ(env.I("state"), -1);
  EXPECT_NE(env.S("mess").find("TReadDB_Sr"), std::string::npos) << env.S("mess");

  // The makers are set only now, because the refusal above needs the empty ones left by SetUp.
  RouteRegistry().SetReadDBSrMaker([] { return MakeHelper<TReadDB_Sr>(); });
  RouteRegistry().SetSaveDBSrMaker([] { return MakeHelper<TSaveDB_Sr>(); });
  env = Run("TstDBRead", "ExHelpers");
  EXPECT_EQ(env.I("state"), 1);
  EXPECT_TRUE(env.O("val").B("Same"));
  EXPECT_EQ(env.O("val").I("Alive"), 2);
  // The operation counted 2 while it ran; 0 here shows that the helpers went before Run returned.
  EXPECT_EQ(TReadDB_Sr::Alive + TSaveDB_Sr::Alive, 0);  // freed when the request ended

  EXPECT_EQ(Run("TstDBRead", "ExHelpersThenThrow").I("state"), -1);
  EXPECT_EQ(TReadDB_Sr::Alive, 0);
  EXPECT_EQ(gRoutesAlive, 0);
}

// Changes a class, removes another and sets a maker, proves that the changes took effect, then
// restores. Without the checks in the middle, a Restore that did nothing could pass.
TEST_F(RouteTest, ASnapshotPutsBackClassesOperationsAndMakersAsTheyStood) {
  const TRouteRegistry::TSnapshot before = RouteRegistry().Snapshot();
  // a stand-in over the class, its parent removed, a maker set
  RouteRegistry().Class<TTstDBReadEx>("TTstDBRead").Op("ExEcho", &TTstDBReadEx::ExMore);
  RouteRegistry().RemoveClass("TTstDBReadEx");
  RouteRegistry().SetReadDBSrMaker([] { return MakeHelper<TReadDB_Sr>(); });
  EXPECT_EQ(Run("TstDBRead", "ExEcho").O("val").S("ResultMess"), "more");
  EXPECT_FALSE(RouteRegistry().HasClass("TTstDBReadEx"));

  RouteRegistry().Restore(before);
  EXPECT_EQ(Run("TstDBRead", "ExEcho").O("val").S("Class"), "TTstDBRead");
  EXPECT_EQ(Run("TstDBReadEx", "ExMore").O("val").S("ResultMess"), "more");
  // SetUp had cleared the maker before the snapshot was taken, so restoring brings back an empty
  // one.
  EXPECT_FALSE(RouteRegistry().ReadDBSrMaker());
  EXPECT_EQ(gRoutesAlive, 0);
}

}  // namespace
