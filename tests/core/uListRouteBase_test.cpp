// The list-route base on a copy of the database file: commands by name over
// the stock document routes, the questions and dialogs answered through its
// hooks, the requests it sends and what they leave in the file, the last
// query, printing, opening editors, cell colours and the registry of list
// routes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uListRouteBase.h"
#include "core/uLocalDB.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "stock/StockFixture.h"
#include "stock/uStockRoutes.h"
#include "support/StockListRoute.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uDm.h"

// the grid turns the route's colour role into the skin's colours
static_assert(cCellRoleDel == cltDel);
// Checked at compile time, so renumbering either set of constants stops the build before a cell
// gets the wrong colours.
static_assert(cCellRoleHot == cltHot);

using namespace stockfx;

namespace {

// The group number also serves as the key under which the last query is stored and as the type
// number handed to the preview form.
constexpr int kGroup = 3100;
// Both the type the group gives for a new row and the type of the four documents put into the file
// by SetUp.
constexpr int kNewType = 202;

// A group of a number with a name and the record type of a new row.
class TTestGroup : public TListGroup {
 public:
  explicit TTestGroup(int zTypeGID) : FTypeGID(zTypeGID) {}
  int TypeGID() const override { return FTypeGID; }
  // Properties other than the name and the new-row type answer false, empty or 0, so the route
  // sees a group with nothing else switched on.
  bool BoolProp(int) const override { return false; }
  std::string StrProp(int zIdx) const override { return zIdx == spName ? "销售单" : ""; }
  int IntProp(int zIdx) const override { return zIdx == ipInvReID ? kNewType : 0; }

 private:
  int FTypeGID;
};

// One request as the gateway ran it.
struct TSent {
  // Path names the route class, such as InvDBSave, and Fun the operation in it, such as ExSign.
  std::string Path, Fun;
  ISuperObject Data;
};

// A preview form that records what it was given and what it was asked to do.
struct TPreviewLog {
  // Made counts the forms constructed, which shows whether the route asked for one at all. Done
  // holds the last action requested and stays empty when there was none.
  int Made = 0;
  std::string Done, Title;
  int TypeID = 0;
  ISuperObject ColData, PrintPam, PrintData;
};
// The maker gives the form away as a unique_ptr, so a test cannot look at it afterwards.
// Everything is written through a reference to a log owned by the fixture, which must outlive the
// form.
class TFakePreview : public IListPreview {
 public:
  explicit TFakePreview(TPreviewLog& zLog) : FLog(zLog) { ++FLog.Made; }
  void SetColData(const ISuperObject& v) override { FLog.ColData = v; }
  void SetTypeID(int v) override { FLog.TypeID = v; }
  void SetPrintPam(const ISuperObject& v) override { FLog.PrintPam = v; }
  void SetTitle(const std::string& v) override { FLog.Title = v; }
  void SetPrintData(const ISuperObject& v) override { FLog.PrintData = v; }
  void StartPrint() override { FLog.Done = "print"; }
  void ShowPreview() override { FLog.Done = "preview"; }
  void ExportToXls() override { FLog.Done = "export"; }

 private:
  TPreviewLog& FLog;
};

// The keys of documents XS001 to XS004, in that order.
const std::string kA = Id('5', 1), kB = Id('5', 2), kC = Id('5', 3), kD = Id('5', 4);

// Runs a real route against a copy of the database. The hooks take their answers from the fields
// below and record what they were asked, so a test sets the fields, clears the records, runs a
// command by name and then compares the records and the file. Requests go through the local
// runner, which logs them and carries them out.
class ListRouteBase : public ::testing::Test {
 protected:
  TTestDB db;
  TTestLogon logon;
  TipLog tips;
  std::vector<TSent> sent;
  bool refuseReads = false;
  // the answers of the dialogs, and what was asked
  bool answerYes = true;
  // The answer of the sign dialog; a negative number means the user gave up.
  int sign = -1;
  bool inputGiven = true;
  std::string inputText;
  std::vector<std::string> asked;
  int signDlgShown = 0;
  std::vector<std::string> opened;
  // What the editor reports when it closes: true makes the route read the list again.
  bool openAnswer = false;
  TPreviewLog preview;
  std::unique_ptr<TStockListRoute> route;

  void SetUp() override {
    RegisterStockRoutes();
    TStockListRoute::Register();
    AddMasterRows();
    DataPostEx.SetLocalRunner([this](const std::string& req, std::string& ans) {
      ISuperObject r = ISuperObject::Parse(req);
      // Logged before it is carried out, so a refused request is recorded too. Reads are logged
      // along with saves, which is why the tests clear sent after reading a list and filter it
      // with Saves.
      sent.push_back({r.S("Path"), r.S("Fun"), r.O("Data")});
      // Only list reads are refused; saves still reach the database. The refusal is a well-formed
      // answer whose Result is false, and its message is expected to appear as a tip.
      if (refuseReads && r.S("Fun") == "ExReadList") {
        ISuperObject refusal = ISuperObject::Object();
        refusal.SetB("Result", false);
        refusal.SetS("ResultMess", "读取失败");
        ans = TSqlMerge::RtnData(1, "", refusal);
        return;
      }
      TLocalDB().LocalData(req, ans);
    });
    // Needed before the route is created below, because creating a route asks this maker for its
    // group.
    TListRouteBase::SetGroupMaker([](int g) { return std::make_unique<TTestGroup>(g); });
    TListRouteBase::SetAskHook([this](const std::string& t) {
      asked.push_back(t);
      return answerYes;
    });
    TListRouteBase::SetSignDlgHook([this] {
      ++signDlgShown;
      return sign;
    });
    TListRouteBase::SetInputStrHook(
        [this](const std::string& cpt, const std::string& prompt, std::string& v, bool isEmpty, int len) {
          // Recorded as caption/prompt/may be empty/length, for example 备注/新备注/可空/50.
          asked.push_back(cpt + "/" + prompt + "/" + (isEmpty ? "可空" : "非空") + "/" + std::to_string(len));
          // The text is handed over even when the dialog is given up, so a test can show that the
          // route goes by the returned flag and not by the text.
          v = inputText;
          return inputGiven;
        });
    TListRouteBase::SetOpenHook([this](int type, const std::string& id, TOpenType ot, const ISuperObject&) {
      // Recorded as type/id/way of opening. A new row has no id, which gives 202//node.
      opened.push_back(std::to_string(type) + "/" + id + "/" + (ot == otCopy ? "copy" : ot == otNode ? "node" : "?"));
      return openAnswer;
    });
    TListRouteBase::SetPreviewMaker([this] { return std::make_unique<TFakePreview>(preview); });

    // The four documents differ only in id and code. Sign 3, note 旧 and State 1 are known starting
    // values, so a change to one row and a stray change to another both show.
    for (const auto& [id, code] : {std::pair{kA, "XS001"}, {kB, "XS002"}, {kC, "XS003"}, {kD, "XS004"}})
      Put(diSR, R"({"sr_ID":")" + id + R"(","sr_TypeID":202,"sr_Code":")" + code + R"(","sr_Date":")" +
                    TodayText() + R"(","sr_CustID":")" + kCust + R"(","sr_DepotID":")" + kDepotA +
                    R"(","sr_Sign":3,"sr_Node":"旧","State":1})");
    route = std::make_unique<TStockListRoute>(kGroup);
  }

  void TearDown() override {
    // The route goes first, while its hooks are still in place. The hooks capture this fixture and
    // are held statically, so each one set in SetUp has to be withdrawn before the fixture is
    // gone. The import hook is not among them: the test that installs it also removes it.
    route.reset();
    TListRouteBase::SetGroupMaker(nullptr);
    TListRouteBase::SetAskHook(nullptr);
    TListRouteBase::SetSignDlgHook(nullptr);
    TListRouteBase::SetInputStrHook(nullptr);
    TListRouteBase::SetOpenHook(nullptr);
    TListRouteBase::SetPreviewMaker(nullptr);
    DataPostEx.SetLocalRunner(nullptr);
    RouteRegistry().RemoveListRoute(TStockListRoute::cName);
  }

  // reList names the record types to list. With validOnly false, voided documents stay in the
  // list, which the state tests rely on to find a row again after voiding it.
  static ISuperObject Query(const std::string& reList = "202", bool validOnly = true) {
    return ISuperObject::Parse(R"({"DateF":"","Valid":)" + std::string(validOnly ? "true" : "false") +
                               R"(,"ReList":")" + reList +
                               R"(","SbjJS":0,"PrintPam":[{"Field":"DateF","Caption":"日期","Value":"今天"}]})");
  }
  // The list read as the page reads it; the rows by code.
  ISuperObject ReadList() { return route->ExcModule(Query(), "QryData"); }
  static ISuperObject RowOf(const ISuperObject& rows, const std::string& code) {
    return TJons::GetJArrRow("sr_Code", std::string_view(code), rows);
  }
  static std::string Codes(const ISuperObject& rows) {
    std::string s;
    for (const ISuperObject& r : rows) s += r.S("sr_Code") + ",";
    return s;
  }
  // Page data of a tool button with these selected rows.
  static ISuperObject PageData(const ISuperObject& all, const std::vector<ISuperObject>& sel) {
    // Data is the whole list, SelData the rows the user picked and Grid the columns on the page.
    // Batch commands work on SelData; printing takes Data and Grid.
    ISuperObject d = ISuperObject::Object();
    d.SetO("Data", all);
    ISuperObject s = ISuperObject::Array();
    for (const ISuperObject& r : sel) s.Add(r);
    d.SetO("SelData", s);
    d.SetO("Grid", ISuperObject::Parse(R"([{"fld":"sr_Code","cpt":"单号"}])"));
    return d;
  }
  // Reads the column straight from the file, past the route, so a test sees what was stored and
  // not what the list shows.
  static std::string Col(const std::string& id, const char* col) {
    return SQLiteDB->GetValue(diSR, "sr_ID = " + TSqlMerge::X(id), col);
  }
  // The requests sent to the save route.
  std::vector<TSent> Saves() const {
    std::vector<TSent> v;
    // A successful command sends a read after its save, so the save requests have to be picked out
    // of the log.
    for (const TSent& s : sent)
      if (s.Path == "InvDBSave") v.push_back(s);
    return v;
  }
  // The key is the group number alone, so all pages of one group share a stored query.
  std::string StoredQuery() { return SQLiteDB->ReadIni("SaveLastQuery", std::to_string(kGroup), true); }
};

TEST_F(ListRouteBase, RowSignsAndNotesReachTheFile) {
  // The number in M_Sign_n is the position of a picture, and n + 1 is stored: 0 gives 1 and 3
  // gives 4. Position 5 is the picture for no sign and stores 0.
  struct TCase {
    const char* command;
    int sign;
    bool given;
    const char* text;
    const char* fun;         // "" when nothing may be sent
    const char* col;
    const char* inFile;
  } cases[] = {
      {"M_Sign_5", -1, true, "", "ExSign", "sr_Sign", "0"},  // the last picture is no sign
      {"M_Sign_0", -1, true, "", "ExSign", "sr_Sign", "1"},
      {"M_Sign_3", -1, true, "", "ExSign", "sr_Sign", "4"},
      {"M_Node", -1, true, "加急", "ExNode", "sr_Node", "加急"},
      {"M_Node", -1, true, "", "ExNode", "sr_Node", ""},  // an empty note clears it
      {"M_Node", -1, false, "不用", "", "sr_Node", "旧"},  // given up
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.text);
    // Puts every row back to the same values, so no case depends on what the one before it left
    // behind.
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET sr_Sign = 3, sr_Node = '旧'");
    ISuperObject row = RowOf(ReadList(), "XS002");
    // Cleared only after the list has been read, because that read is logged as well.
    sent.clear();
    tips.tips.clear();
    inputGiven = c.given;
    inputText = c.text;
    ISuperObject rows = route->ExcModule(row, c.command);
    const std::vector<TSent> saves = Saves();
    if (*c.fun) {
      ASSERT_EQ(saves.size(), 1u);
      EXPECT_EQ(saves[0].Fun, c.fun);
      EXPECT_EQ(saves[0].Data.S("sr_ID"), kB);
      EXPECT_EQ(saves[0].Data.S(c.col), c.inFile);
      EXPECT_EQ(Codes(rows), Codes(ReadList())) << "the answer is the list read again";
      EXPECT_EQ(tips.tips, std::vector<std::string>{"更新完成..."});
    } else {
      EXPECT_TRUE(saves.empty());
      // An empty answer tells the page to leave its grid alone.
      EXPECT_FALSE(rows);
    }
    EXPECT_EQ(Col(kB, c.col), c.inFile);
    EXPECT_EQ(Col(kA, c.col), std::string(c.col) == "sr_Sign" ? "3" : "旧") << "other rows keep theirs";
  }
  // asked is not cleared inside the loop, so its last entry is the prompt of the final case. It
  // shows that an empty note is allowed and that the length is limited to 50.
  EXPECT_EQ(asked.back(), "备注/新备注/可空/50");

  // a row without an id changes nothing and asks nothing
  asked.clear();
  sent.clear();
  for (const char* command : {"M_Sign_0", "M_Node", "M_Delete"}) EXPECT_FALSE(route->ExcModule(ISuperObject::Object(), command));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(Saves().empty());
  // a list without sign or note columns ignores those commands
  route->SetSignKey("");
  route->SetNodeKey("");
  ISuperObject row = RowOf(ReadList(), "XS001");
  sent.clear();
  // Row commands take a single row, batch commands take page data. Building the page data reads
  // the list, so the log is not empty afterwards and only the saves can be checked.
  for (const char* command : {"M_Sign_0", "M_Node", "T_BatSign", "T_BatNode"})
    EXPECT_FALSE(route->ExcModule(command[0] == 'M' ? row : PageData(ReadList(), {row}), command));
  EXPECT_TRUE(Saves().empty());
  EXPECT_EQ(signDlgShown, 0);
}

TEST_F(ListRouteBase, BatchStateChangesAskAboutEverySelectedRowAndSendTheOthers) {
  // Tells the route which field marks a main row; such rows must not change their state.
  route->SetIsMainKey("IsMain");
  // The cases keep only the pointers from c_str(), so these strings have to be named and live as
  // long as the table.
  const std::string aAndC = kA + "," + kC, abIds = kA + "," + kB;
  struct TCase {
    const char* what;
    const char* command;
    std::vector<const char*> selected;  // codes; "*" marks a main row, "-" a row without an id
    bool yes;
    // The question counts every selected row, including those left out afterwards. Three rows with
    // one main row among them ask about 3, but only the ids of XS001 and XS003 are sent. If no row
    // is left to send, a tip appears in place of the question.
    const char* question;  // "" when nothing may be asked
    const char* ids;       // "" when nothing may be sent
    const char* tip;
    const char* states;  // State of XS001..XS004 in the file afterwards
    // States in the file at the moment of the command, one digit for each document; only the last
    // case departs from the default.
    const char* before = "1111";
  } cases[] = {
      {"a main row among three", "T_BatDel", {"XS001", "*XS002", "XS003"}, true, "确定要 删除 所选 3 笔单据吗？",
       aAndC.c_str(), "更新完成...", "0101"},
      {"declined", "T_BatDel", {"XS001", "XS003"}, false, "确定要 删除 所选 2 笔单据吗？", "", "", "1111"},
      {"only main rows", "T_BatDel", {"*XS001", "*XS002"}, true, "", "", "此记录不能改变状态！", "1111"},
      {"only rows without an id", "T_BatToVoid", {"-XS001"}, true, "", "", "此记录不能改变状态！", "1111"},
      {"nothing selected", "T_BatDel", {}, true, "", "", "", "1111"},
      {"void, a row without an id", "T_BatToVoid", {"-XS001", "XS004"}, true, "确定要 作废 所选 2 笔单据吗？",
       kD.c_str(), "更新完成...", "1112"},
      {"a row deleted meanwhile is refused", "T_BatEnable", {"XS001", "XS002"}, true, "确定要 恢复 所选 2 笔单据吗？",
       abIds.c_str(), "XS001单据已删除，不能恢复！", "0121", "0121"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows are made valid first so that the list contains every one of them. The states of the
    // case are written after the read, which leaves the page with rows that are out of date, as
    // when someone else changed them meanwhile.
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET State = 1");
    ISuperObject all = route->ExcModule(Query("202", false), "QryData");
    // what changed in the file since the list was read
    const std::string ids[] = {kA, kB, kC, kD};
    // before[i] is a character, so it is appended as the digit itself.
    for (int i = 0; i < 4; ++i)
      SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET State = " + c.before[i] +
                        " WHERE sr_ID = " + TSqlMerge::X(ids[i]));
    std::vector<ISuperObject> sel;
    for (std::string code : c.selected) {
      const char mark = code[0] == '*' || code[0] == '-' ? code[0] : ' ';
      if (mark != ' ') code.erase(0, 1);
      // Marks are put on a copy; the row in the full list stays as it was read.
      ISuperObject r = RowOf(all, code).Clone();
      if (mark == '*') r.SetI("IsMain", 1);
      if (mark == '-') r.Delete("sr_ID");
      sel.push_back(r);
    }
    sent.clear();
    asked.clear();
    tips.tips.clear();
    answerYes = c.yes;
    // In the last case XS001 was deleted after the read. Its id is still sent together with that
    // of XS002, the save refuses both, and the file stays at 0121.
    ISuperObject rows = route->ExcModule(PageData(all, sel), c.command);
    EXPECT_EQ(asked, *c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
    const std::vector<TSent> saves = Saves();
    if (*c.ids) {
      ASSERT_EQ(saves.size(), 1u);
      EXPECT_EQ(saves[0].Fun, "ExBatState");
      const std::string cmd = c.command;
      // The states sent are 0 for deleted, 2 for void and 1 for valid.
      EXPECT_EQ(saves[0].Data.S("State"), cmd == "T_BatDel" ? "0" : cmd == "T_BatToVoid" ? "2" : "1");
      // A list comes back even when the save was refused, so the page then shows the real states.
      ASSERT_TRUE(rows);
      // the list read again: deleted rows leave it
      std::string shown, listed(c.states);
      // A row missing from the list adds nothing here, so the expected text is the file's states
      // without the zeros: 0101 becomes 11 and 0121 becomes 121.
      for (const char* code : {"XS001", "XS002", "XS003", "XS004"}) shown += RowOf(rows, code).S("State");
      listed.erase(std::remove(listed.begin(), listed.end(), '0'), listed.end());
      EXPECT_EQ(shown, listed);
    } else {
      EXPECT_TRUE(saves.empty());
      EXPECT_FALSE(rows) << "the grid stays";
    }
    if (*c.ids) {
      EXPECT_EQ(saves[0].Data.S("IDList"), c.ids);
    }
    EXPECT_EQ(tips.tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    std::string states;
    // Compares all four documents, so a change to a row that was not selected fails too.
    for (const std::string& id : {kA, kB, kC, kD}) states += Col(id, "State");
    EXPECT_EQ(states, c.states);
  }
}

TEST_F(ListRouteBase, RowStateChangesAskOnceAndSpareMainRows) {
  route->SetIsMainKey("IsMain");
  struct TCase {
    const char* command;
    bool main, yes;
    // A main row is turned away before the user is asked, while a document that may not be closed
    // is refused only by the save, after the question and the request.
    const char* question;  // "" when nothing may be asked
    const char* state;     // sent; "" when nothing may be sent
    const char* tip;
  } cases[] = {
      {"M_Enable", false, true, "确定要 恢复 所选 1 笔单据吗？", "1", "更新完成..."},  // valid already
      {"M_ToVoid", false, true, "确定要 作废 所选 1 笔单据吗？", "2", "更新完成..."},
      {"M_Delete", false, false, "确定要 删除 所选 1 笔单据吗？", "", ""},
      {"M_Delete", true, true, "", "", "此记录不能改变状态！"},
      {"M_Close", false, true, "确定要 关闭 所选 1 笔单据吗？", "3", "XS002不是订单，不能关闭！"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.main ? " main" : ""));
    // Voided rows have to be included: the second case voids XS002 and the later ones must still
    // find it.
    ISuperObject row = RowOf(route->ExcModule(Query("202", false), "QryData"), "XS002").Clone();
    if (c.main) row.SetI("IsMain", 1);
    sent.clear();
    asked.clear();
    tips.tips.clear();
    answerYes = c.yes;
    route->ExcModule(row, c.command);
    EXPECT_EQ(asked, *c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
    const std::vector<TSent> saves = Saves();
    ASSERT_EQ(saves.size(), *c.state ? 1u : 0u);
    if (*c.state) {
      EXPECT_EQ(saves[0].Fun, "ExState");
      // The whole payload is compared, so no other field of the row may travel with the id and the
      // new state.
      EXPECT_EQ(saves[0].Data.AsJSon(), R"({"sr_ID":")" + kB + R"(","State":)" + c.state + "}");
    }
    EXPECT_EQ(tips.tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
  }
  // The cases build on one another without a reset. Restoring leaves 1, voiding makes it 2, and
  // the declined, spared and refused commands after that change nothing.
  EXPECT_EQ(Col(kB, "State"), "2");
}

TEST_F(ListRouteBase, BatchSignsAndNotesPassOverRowsWithoutAnId) {
  struct TCase {
    const char* what;
    const char* command;
    std::vector<const char*> selected;  // "-" marks a row without an id
    // The number from the dialog is stored as it is, so 2 stays 2, whereas the row menu stores its
    // position plus one. A negative number means the dialog was given up.
    int sign;
    bool given;
    const char* ids;  // "" when nothing may be sent
    const char* tip;
    // The dialog appears as soon as one selected row has an id. Without such a row the user gets a
    // tip and is not asked for a sign or a note that could not be used.
    bool dialog;  // the sign or text dialog is shown
  } cases[] = {
      {"the first row has no id", "T_BatSign", {"-XS001", "XS002", "XS003"}, 2, true, "", "更新完成...", true},
      {"the middle row has no id", "T_BatNode", {"XS001", "-XS002", "XS004"}, -1, true, "", "更新完成...", true},
      {"no row has an id", "T_BatSign", {"-XS001", "-XS002"}, 2, true, "", "请至少选择一行有效数据...", false},
      {"nothing selected", "T_BatNode", {}, -1, true, "", "请至少选择一行有效数据...", false},
      {"the sign is given up", "T_BatSign", {"XS001"}, -1, true, "", "", true},
      {"the note is given up", "T_BatNode", {"XS001"}, -1, false, "", "", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET sr_Sign = 3, sr_Node = '旧'");
    ISuperObject all = ReadList();
    std::vector<ISuperObject> sel;
    // Collects the ids in the order of selection and leaves out rows without one: XS001, an empty
    // one and XS004 give two ids joined by a single comma.
    std::string expectIds;
    for (std::string code : c.selected) {
      const bool noId = code[0] == '-';
      if (noId) code.erase(0, 1);
      ISuperObject r = RowOf(all, code).Clone();
      if (noId)
        r.SetS("sr_ID", "");
      else
        expectIds += (expectIds.empty() ? "" : ",") + r.S("sr_ID");
      sel.push_back(r);
    }
    sent.clear();
    asked.clear();
    tips.tips.clear();
    signDlgShown = 0;
    sign = c.sign;
    inputGiven = c.given;
    inputText = "批注";
    const bool isSign = std::string(c.command) == "T_BatSign";
    route->ExcModule(PageData(all, sel), c.command);
    // The two dialogs are counted differently: the sign dialog has its own counter, while the note
    // dialog leaves an entry in asked.
    EXPECT_EQ(isSign ? signDlgShown : static_cast<int>(asked.size()), c.dialog ? 1 : 0);
    const std::vector<TSent> saves = Saves();
    // A request needs both a usable row, which is what brings up the dialog, and an answer that
    // was not given up.
    const bool sends = c.dialog && (isSign ? c.sign >= 0 : c.given);
    ASSERT_EQ(saves.size(), sends ? 1u : 0u);
    if (sends) {
      EXPECT_EQ(saves[0].Fun, isSign ? "ExBatSign" : "ExBatNode");
      EXPECT_EQ(saves[0].Data.S("IDList"), expectIds);
    }
    EXPECT_EQ(tips.tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    // every row with an id is changed, the others keep theirs
    for (const auto& [id, code] : {std::pair{kA, "XS001"}, {kB, "XS002"}, {kC, "XS003"}, {kD, "XS004"}}) {
      const bool changed = sends && expectIds.find(id) != std::string::npos;
      EXPECT_EQ(Col(id, isSign ? "sr_Sign" : "sr_Node"), changed ? (isSign ? "2" : "批注") : (isSign ? "3" : "旧"))
          << code;
    }
  }
}

TEST_F(ListRouteBase, OnlyAReadThatPassesStoresTheLastQuery) {
  // a refused read: the grid shows an empty list, the query is current, nothing is stored
  refuseReads = true;
  ISuperObject rows = ReadList();
  ASSERT_TRUE(rows.IsArray());
  EXPECT_EQ(rows.Length(), 0u);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"读取失败"});
  // The query becomes current although the read was refused, so the page knows what was asked for.
  // Only the storing depends on success.
  EXPECT_EQ(route->QryData().S("ReList"), "202");
  // The route takes the print parameters out of the query and keeps them on their own; they are
  // joined to it again when the query is stored.
  EXPECT_FALSE(route->QryData().Has("PrintPam"));
  EXPECT_EQ(route->PrintPam().AsJSon(), R"([{"Field":"DateF","Caption":"日期","Value":"今天"}])");
  EXPECT_EQ(StoredQuery(), "");

  // a read that finds no rows is stored, with its print parameters
  refuseReads = false;
  // No document has type 999, so the read succeeds with an empty list. That is a different outcome
  // from a refusal and it is stored.
  rows = route->ExcModule(Query("999"), "QryData");
  ASSERT_TRUE(rows.IsArray());
  EXPECT_EQ(rows.Length(), 0u);
  ISuperObject stored;
  ASSERT_TRUE(TJons::StrToJson(StoredQuery(), stored));
  EXPECT_EQ(stored.S("ReList"), "999");
  EXPECT_EQ(stored.A("PrintPam").Length(), 1u);

  // a query without print parameters keeps the current ones, and stores them with itself
  ISuperObject bare = Query();
  bare.Delete("PrintPam");
  EXPECT_EQ(Codes(route->ExcModule(bare, "QryData")), "XS004,XS003,XS002,XS001,");
  ASSERT_TRUE(TJons::StrToJson(StoredQuery(), stored));
  EXPECT_EQ(stored.S("ReList"), "202");
  EXPECT_EQ(stored.A("PrintPam").Length(), 1u);

  // another page of the group opens on it; it is not stored again
  TStockListRoute other(kGroup);
  // Mark is a field no query of this test sets. Finding it in the route shows that the stored text
  // was used, and finding it in the file afterwards shows that opening the page did not write it
  // again.
  SQLiteDB->SaveIni("SaveLastQuery", std::to_string(kGroup),
                    R"({"ReList":"202","Valid":true,"PrintPam":[{"Field":"a","Caption":"b","Value":"c"}],"Mark":1})",
                    true);
  EXPECT_EQ(Codes(other.ShowLastQueryData()), "XS004,XS003,XS002,XS001,");
  EXPECT_EQ(other.QryData().I("Mark"), 1);
  EXPECT_EQ(other.PrintPam().At(0).S("Field"), "a");
  EXPECT_NE(StoredQuery().find("\"Mark\":1"), std::string::npos);
  // Runs the current query once more, here the one that was just loaded.
  EXPECT_EQ(Codes(other.ShowTempQueryData()), "XS004,XS003,XS002,XS001,");

  // a stored text that is not a query object is none
  for (const char* text : {"", "[1,2]", "不是查询", "\"text\""}) {
    SCOPED_TRACE(text);
    SQLiteDB->SaveIni("SaveLastQuery", std::to_string(kGroup), text, true);
    // A new route for each text, so that no query from an earlier read can hide the unusable one.
    TStockListRoute fresh(kGroup);
    sent.clear();
    EXPECT_FALSE(fresh.ShowLastQueryData());
    EXPECT_TRUE(sent.empty()) << "nothing is read";
  }
}

TEST_F(ListRouteBase, AReadOnATaskThreadChangesTheRouteOnlyWhenTaken) {
  EXPECT_EQ(Codes(ReadList()), "XS004,XS003,XS002,XS001,");
  const std::string before = route->QryData().AsJSon();
  refuseReads = true;
  // A read is split in three: PrepareQuery packs the query into a TListRead, RunRead does the work
  // on any thread and writes only into that object, and TakeRead brings the outcome into the route
  // on the calling thread.
  TListRead read = route->PrepareQuery(Query("102"));
  std::thread task([&] { route->RunRead(read); });
  // Joined before anything is checked, since the log of requests is a plain vector without a lock.
  task.join();
  // the refusal's tip went through the tip hook; the route still has its query
  EXPECT_EQ(tips.tips, std::vector<std::string>{"读取失败"});
  EXPECT_EQ(route->QryData().AsJSon(), before);
  EXPECT_FALSE(read.Valid);
  // Taking a refused read still makes its query current. Because Valid is false, the stored query
  // remains the one from the earlier successful read.
  ISuperObject rows = route->TakeRead(read);
  EXPECT_EQ(rows.Length(), 0u);
  EXPECT_EQ(route->QryData().S("ReList"), "102");
  ISuperObject stored;
  ASSERT_TRUE(TJons::StrToJson(StoredQuery(), stored));
  EXPECT_EQ(stored.S("ReList"), "202") << "the refused query is not stored";

  // a read of the current query while the main thread runs another query
  refuseReads = false;
  // The read carries its own copy of the current query, 102. The query for 202 run meanwhile does
  // not alter it, and taking the re-read does not bring 102 back.
  TListRead again = route->PrepareTempQuery();
  route->ExcModule(Query("202"), "QryData");
  std::thread task2([&] { route->RunRead(again); });
  task2.join();
  EXPECT_EQ(again.Query.S("ReList"), "102");
  route->TakeRead(again);
  EXPECT_EQ(route->QryData().S("ReList"), "202") << "a re-read leaves the query as it is";
}

// A group that marks no printed column prints what the grid shows; one that
// marks some keeps its choice.
TEST(ListRoutePrint, PrintedColumns) {
  struct TCase {
    const char* Cols;
    // Without marks, every column is marked except those with no field name and those that are an
    // id, a state, a button or hidden. IsShow plays no part: a column with IsShow false is still
    // marked. One existing mark is enough to switch this default off.
    const char* Printed;  // the "fld" of the columns marked printed
  } cases[] = {
      {R"([{"fld":"","cpt":"序"},{"fld":"a"},{"fld":"b","IsShow":true}])", "a,b,"},
      {R"([{"fld":"id","IsID":true},{"fld":"s","IsState":true},{"fld":"m","IsBtn":true},{"fld":"h","IsHide":true},{"fld":"a","IsShow":false}])",
       "a,"},
      {R"([{"fld":"a","IsPrint":true},{"fld":"b"}])", "a,"},
      {R"([])", ""},
  };
  for (const TCase& c : cases) {
    const ISuperObject cols = TListRouteBase::PrintedColumns(ISuperObject::Parse(c.Cols));
    std::string printed;
    for (const ISuperObject& col : cols)
      if (col.B("IsPrint")) printed += col.S("fld") + ",";
    EXPECT_EQ(printed, c.Printed) << c.Cols;
    // Columns that are not printed stay in the answer; only the mark tells them apart.
    EXPECT_EQ(cols.Length(), ISuperObject::Parse(c.Cols).Length()) << c.Cols;
  }
}

TEST_F(ListRouteBase, PrintingPreviewAndExport) {
  struct TCase {
    const char* command;
    bool withData;
    const char* tip;
    const char* done;
  } cases[] = {
      {"T_Print", false, "没有发现要打印的数据！", ""},
      {"T_Preview", false, "没有发现要打印的数据！", ""},
      {"T_ToExcel", false, "没有发现要导出的数据！", ""},
      {"T_Print", true, "", "print"},
      {"T_Preview", true, "", "preview"},
      {"T_ToExcel", true, "", "export"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.withData ? " with rows" : " never read"));
    // A new route for each case, so the cases without rows run on one that has never read a list
    // or received print parameters.
    TStockListRoute fresh(kGroup);
    preview = TPreviewLog();
    tips.tips.clear();
    ISuperObject page = ISuperObject::Parse(R"({"Grid":[{"fld":"sr_Code"}]})");
    if (c.withData) {
      page.SetO("Data", fresh.ExcModule(Query(), "QryData"));
      page.SetO("SelData", ISuperObject::Array());  // every row prints, not only the selected ones
    }
    // Printing answers no list, so the grid is left as it is.
    EXPECT_FALSE(fresh.ExcModule(page, c.command));
    EXPECT_EQ(tips.tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    EXPECT_EQ(preview.Done, c.done);
    // Rows are checked for before a form is made; without them the maker is not called.
    EXPECT_EQ(preview.Made, c.withData ? 1 : 0);
    if (c.withData) {
      EXPECT_EQ(preview.TypeID, kGroup);
      EXPECT_EQ(preview.Title, "销售单");
      EXPECT_EQ(preview.PrintData.Length(), 4u);
      // The page sent the column without a mark. It is added because no column of the grid had
      // one.
      EXPECT_EQ(preview.ColData.AsJSon(), R"([{"fld":"sr_Code","IsPrint":true}])");
      // These come from the query read just before, not from the page data.
      EXPECT_EQ(preview.PrintPam.At(0).S("Caption"), "日期");
    }
  }
  // without a report engine nothing happens, and nothing fails
  TListRouteBase::SetPreviewMaker(nullptr);
  ISuperObject page = ISuperObject::Object();
  page.SetO("Data", ReadList());
  tips.tips.clear();
  EXPECT_FALSE(route->ExcModule(page, "T_Print"));
  EXPECT_TRUE(tips.tips.empty());
}

TEST_F(ListRouteBase, EditorsImportAndCommandsOfTheConcreteRoute) {
  ISuperObject row = RowOf(ReadList(), "XS003");
  struct TCase {
    const char* command;
    // 0 means no fixed editor type. A new row then takes the group's type and an existing row its
    // own sr_TypeID, both 202 here; any other value replaces both.
    int typeIDValue;
    bool yes;
    const char* opened;
  } cases[] = {
      {"T_New", 0, false, "202//node"},  // the group's new-row type
      {"M_Edit", 0, true, "202/C/node"},
      {"M_Copy", 0, true, "202/C/copy"},
      {"M_Edit", 950, false, "950/C/node"},  // a fixed editor type wins
      {"T_New", 950, true, "950//node"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.typeIDValue));
    route->SetTypeIDValue(c.typeIDValue);
    opened.clear();
    sent.clear();
    openAnswer = c.yes;
    ISuperObject rows = route->ExcModule(row, c.command);
    std::string expect = c.opened;
    // The table cannot hold the id computed at start-up, so /C/ stands for the key of XS003 and is
    // replaced here.
    if (auto p = expect.find("/C/"); p != std::string::npos) expect.replace(p, 3, "/" + kC + "/");
    EXPECT_EQ(opened, std::vector<std::string>{expect});
    EXPECT_EQ(static_cast<bool>(rows), c.yes) << "re-read only after yes";
    if (c.yes) {
      EXPECT_EQ(rows.Length(), 4u);
    }
  }
  // a row of no record type opens nothing
  route->SetTypeIDValue(0);
  opened.clear();
  // The row has an id but no record type, and no fixed type is set, so no editor can be chosen.
  EXPECT_FALSE(route->ExcModule(ISuperObject::Parse(R"({"sr_ID":"1"})"), "M_Edit"));
  EXPECT_TRUE(opened.empty());

  // the import wizard: nothing without one; a finished import re-reads
  EXPECT_FALSE(route->ExcModule(ISuperObject::Object(), "T_Input"));
  int importedFor = 0;
  // The hook captures a local variable and has to be removed before this test ends.
  TListRouteBase::SetImportHook([&](int g) {
    importedFor = g;
    return true;
  });
  EXPECT_EQ(route->ExcModule(ISuperObject::Object(), "T_Input").Length(), 4u);
  EXPECT_EQ(importedFor, kGroup);
  TListRouteBase::SetImportHook(nullptr);

  // names the table does not know, compared exactly, go to the concrete route
  for (const char* name : {"T_InitInv", "m_edit", "T_Print ", "M_Sign_6", ""})
    EXPECT_FALSE(route->ExcModule(row, name)) << name;
  // The names must match exactly: case and a trailing blank count, and the signs end at 5. The
  // full list is compared, so it also shows that none of the earlier commands of this test was
  // passed on to the concrete route.
  EXPECT_EQ(route->Unknown, (std::vector<std::string>{"T_InitInv", "m_edit", "T_Print ", "M_Sign_6", ""}));
}

TEST(ListRouteColours, StatesGiveTheirColoursAndOthersKeepTheDefault) {
  TStockListRoute route(kGroup);
  struct TCase {
    const char* row;
    // Whether the background gets the role for deleted rows, and whether the text is struck out.
    // Only State 0 has both; a voided row is struck out and grey, a closed one only grey.
    bool del, strike;
    int64_t font;  // -1: unchanged
  } cases[] = {
      {R"({"State":0})", true, true, -1},
      {R"({"State":"0"})", true, true, -1},
      {R"({"State":1})", false, false, -1},
      {R"({"State":2})", false, true, 0x808080},
      {R"({"State":3})", false, false, 0x808080},
      {R"({"State":4})", false, false, -1},
      {R"({"State":5})", false, false, -1},
      {R"({"sr_ID":"1"})", false, false, -1},
      {"null", false, false, -1},
  };
  // State may be a number or a text. A row without the field must not be taken for State 0, or
  // every such row would look deleted.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.row);
    TCellBrush brush;
    TCellFont font;
    route.OnCellColor(ISuperObject::Parse(c.row), gdSelected, brush, font);
    EXPECT_EQ(brush.Role.has_value(), c.del);
    if (c.del) {
      EXPECT_EQ(*brush.Role, cltDel);
    }
    // The route names a role and sets no colour of its own for the background, since the colour
    // depends on the skin.
    EXPECT_FALSE(brush.Color.has_value());
    EXPECT_EQ(font.StrikeOut.value_or(false), c.strike);
    EXPECT_EQ(font.Color ? static_cast<int64_t>(*font.Color) : -1, c.font);
    EXPECT_FALSE(font.Bold.has_value());
  }
  ISuperObject nil;
  TCellBrush brush;
  TCellFont font;
  // A null row has to be accepted too and leaves brush and font untouched.
  route.OnCellColor(nil, 0, brush, font);
  EXPECT_FALSE(brush.Role || font.StrikeOut || font.Color);
}

TEST(ListRouteRegistry, ListRoutesAreMadeByNameForAGroup) {
  TStockListRoute::Register();
  int made = 0;
  TListRouteBase::SetGroupMaker([&](int g) {
    ++made;
    return std::make_unique<TTestGroup>(g);
  });
  // Given in lower case on purpose: the registry finds a class without regard to case.
  TListRouteRef r = RouteRegistry().CreateListRoute("tstocklistroute", 4100);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->TypeGID(), 4100);
  EXPECT_EQ(r->ReType().Name(), "销售单");
  // The group is made once, when the route is created, and kept; asking for its number and name
  // makes no second one.
  EXPECT_EQ(made, 1);
  EXPECT_NE(dynamic_cast<TStockListRoute*>(r.get()), nullptr);
  EXPECT_EQ(r->ReadDBClass(), "InvDBRead");
  EXPECT_TRUE(r->QryData().IsObject());
  EXPECT_EQ(r->PrintPam().AsJSon(), "[]");
  EXPECT_FALSE(RouteRegistry().HasClass(TStockListRoute::cName)) << "a list route is no data-access class";

  // a bad group row stops the creation with the group's message
  TListRouteBase::SetGroupMaker([](int) -> std::unique_ptr<TListGroup> { throw std::runtime_error("reg_MiBtn无效"); });
  EXPECT_EQ(Raised([] { RouteRegistry().CreateListRoute(TStockListRoute::cName, 4100); }), "reg_MiBtn无效");
  // without a maker the route knows its group only by number
  TListRouteBase::SetGroupMaker(nullptr);
  TStockListRoute bare(4200);
  // The number comes from the constructor argument, while name and new-row type fall back to empty
  // and 0.
  EXPECT_EQ(bare.TypeGID(), 4200);
  EXPECT_EQ(bare.ReType().Name(), "");
  EXPECT_EQ(bare.ReType().InvReID(), 0);

  EXPECT_EQ(Raised([] { RouteRegistry().CreateListRoute("TNoSuchRoute", 1); }), "未找到类TNoSuchRoute");
  // The registry is global, so the class is taken out again once the test is done with it.
  RouteRegistry().RemoveListRoute(TStockListRoute::cName);
  EXPECT_FALSE(RouteRegistry().HasListRoute(TStockListRoute::cName));
}

}  // namespace

namespace {

// A group whose record types are the text given.
class TReListGroup : public TListGroupNo {
 public:
  explicit TReListGroup(std::string zReList) : TListGroupNo(1006), FReList(std::move(zReList)) {}
  // Answers only the list of record types; any other text property is empty.
  std::string StrProp(int zIdx) const override { return zIdx == spReList ? FReList : std::string(); }

 private:
  std::string FReList;
};

}  // namespace

// Which record types a group lists: the numbers of its list, whole, blanks
// around them allowed.
TEST(ListGroup, ListsTheRecordTypesItsListNames) {
  // Entries are compared as whole numbers: 10 is not found in 101, nor 101 in 1012. Blanks around
  // a number and empty entries are passed over, and 101x is no number. The entry of twenty nines
  // does not fit into 64 bits and must simply not match, without an error.
  struct Case {
    const char* list;
    int64_t type;
    bool lists;
  } cases[] = {
      {"101,102,103", 102, true}, {"101,102,103", 103, true}, {"101, 102 ,103", 102, true},
      {"101", 101, true},         {"101", 10, false},         {"1012", 101, false},
      {"", 101, false},           {"a,101x,", 101, false},    {",,101", 101, true},
      {"99999999999999999999", 101, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TReListGroup(c.list).ListsType(c.type), c.lists) << c.list << " / " << c.type;
}
