// The list routes of the fund documents, made by their registered names on a
// copy of the database file: which read route each fund list reads through,
// the sign text of its rows, the write-off buttons, the audit commands with
// their questions, the audit right, where the base's commands go, the
// colours of unaudited rows. The read and save routes are stood in for by
// the gateway's local runner, which records every request; at the end the
// lists run over the real routes, with the funds oracle after every command.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uListRouteBase.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayDBCust.h"
#include "funds/uPayRoute.h"
#include "FundsFixture.h"
#include "shell/uUserMain.h"
#include "support/FundsOracle.h"
#include "support/TestDB.h"
#include "support/TestTips.h"

namespace {

const std::string kA = "F0000000000000000000000000000001";
const std::string kB = "F0000000000000000000000000000002";

// One request as the gateway ran it.
struct TSent {
  std::string Call;  // "Path.Fun"
  ISuperObject Data;
};

class PayRoute : public ::testing::Test {
 protected:
  TTestDB db;
  TTestLogon logon;
  TipLog tips;
  std::vector<TSent> sent;
  // the answer of a read route: its rows, or a refusal
  bool refuse = false;
  bool answerYes = true;
  std::vector<std::string> asked, opened;
  bool openAnswer = false;
  int sign = -1;

  void SetUp() override {
    RegisterFundsRoutes();
    DataPostEx.SetLocalRunner([this](const std::string& req, std::string& ans) {
      const ISuperObject r = ISuperObject::Parse(req);
      const std::string path = r.S("Path"), fun = r.S("Fun");
      sent.push_back({path + "." + fun, r.O("Data")});
      ISuperObject value = ISuperObject::Object();
      if (refuse) {
        value.SetB("Result", false);
        value.SetS("ResultMess", "读取失败");
      } else if (fun == "ExReadList") {
        value = ListOf(path);
      }
      ans = TSqlMerge::RtnData(1, "", value);
    });
    TListRouteBase::SetAskHook([this](const std::string& t) {
      asked.push_back(t);
      return answerYes;
    });
    TListRouteBase::SetOpenHook([this](int type, const std::string& id, TOpenType ot, const ISuperObject&) {
      opened.push_back(std::to_string(type) + "/" + id + "/" + (ot == otCopy ? "copy" : "node"));
      return openAnswer;
    });
    TListRouteBase::SetSignDlgHook([this] { return sign; });
    TListRouteBase::SetInputStrHook([](const std::string&, const std::string&, std::string& v, bool, int) {
      v = "已对账";
      return true;
    });
  }
  void TearDown() override {
    DataPostEx.SetLocalRunner(nullptr);
    TListRouteBase::SetAskHook(nullptr);
    TListRouteBase::SetOpenHook(nullptr);
    TListRouteBase::SetSignDlgHook(nullptr);
    TListRouteBase::SetInputStrHook(nullptr);
    UserMain = nullptr;
  }

  // The rows a read route answers: four documents with the signs 0, 1, 3
  // and 6, each naming the route that read it.
  static ISuperObject ListOf(const std::string& zPath) {
    ISuperObject rows = ISuperObject::Array();
    int n = 0;
    for (int sign : {0, 1, 3, 6}) {
      ISuperObject r = ISuperObject::Object();
      r.SetS("fn_ID", "F00000000000000000000000000000A" + std::to_string(n++));
      r.SetS("ReadBy", zPath);
      r.SetI("fn_Sign", sign);
      rows.Add(r);
    }
    return rows;
  }
  static TListRouteRef Route(int zGroup, const char* zName = TPayRoute::cName) {
    return RouteRegistry().CreateListRoute(zName, zGroup);
  }
  static ISuperObject Row(const std::string& zID, int zTypeID = 602) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("fn_ID", zID);
    r.SetI("fn_TypeID", zTypeID);
    r.SetI("State", 1);
    return r;
  }
  static ISuperObject PageData(const std::vector<ISuperObject>& zSel) {
    ISuperObject page = ISuperObject::Object();
    ISuperObject sel = ISuperObject::Array();
    for (const ISuperObject& r : zSel) sel.Add(r);
    page.SetO("SelData", sel);
    return page;
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> v;
    for (const TSent& s : sent) v.push_back(s.Call);
    return v;
  }
  // A user of a book that audits by hand or not, who may audit or not;
  // made the user of the screens without becoming the data layer's context.
  void SignOn(TUserMain& zUser, bool zIsAdu, bool zNotAdu) {
    zUser.InitData(ISuperObject::Parse(std::string(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":)") + (zIsAdu ? "1" : "0") +
                                       R"(},"User":{"au_IsNotAdu":)" + (zNotAdu ? "1" : "0") + "}}"));
    UserMain = &zUser;
  }
};

// ---------------------------------------------------------------------------
// reading

TEST_F(PayRoute, EachFundListReadsThroughItsOwnReadRouteAndOtherGroupsReadNothing) {
  struct TCase {
    int group;
    std::string path;  // empty: nothing is read
  } cases[] = {
      {5001, "PaySrDBRead"},    {6001, "PaySrDBRead"},    {5002, "PayOtherDBRead"}, {6002, "PayOtherDBRead"},
      {6003, "WriteOffDBRead"}, {6004, "PayTranDBRead"},  {1001, ""},               {5003, ""},
      {6005, ""},               {0, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.group);
    sent.clear();
    TListRouteRef route = Route(c.group);
    ISuperObject qry = ISuperObject::Parse(R"({"CustID":"C1","Valid":true,"PrintPam":[]})");
    const ISuperObject rows = route->ExcModule(qry, "QryData");
    ASSERT_TRUE(rows.IsArray());
    if (c.path.empty()) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(rows.Length(), 0u);
      continue;
    }
    ASSERT_EQ(Calls(), (std::vector<std::string>{c.path + ".ExReadList"}));
    // the page's query reaches the read route as it stands, without its print parameters
    EXPECT_EQ(TJons::S(sent[0].Data, "CustID"), "C1");
    EXPECT_FALSE(sent[0].Data.Has("PrintPam"));
    ASSERT_EQ(rows.Length(), 4u);
    for (const ISuperObject& r : rows) EXPECT_EQ(TJons::S(r, "ReadBy"), c.path);
    // sign n shows picture n - 1; no sign, no text
    EXPECT_FALSE(rows.At(0).Has("fn_SignNM"));
    EXPECT_EQ(TJons::S(rows.At(1), "fn_SignNM"), "&sgn0");
    EXPECT_EQ(TJons::S(rows.At(2), "fn_SignNM"), "&sgn2");
    EXPECT_EQ(TJons::S(rows.At(3), "fn_SignNM"), "&sgn5");
  }
}

TEST_F(PayRoute, ARefusedReadListsNothingAndSaysWhy) {
  refuse = true;
  TListRouteRef route = Route(6002);
  const ISuperObject rows = route->ExcModule(ISuperObject::Object(), "QryData");
  ASSERT_TRUE(rows.IsArray());
  EXPECT_EQ(rows.Length(), 0u);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"读取失败"}));
  // a refused read is not kept as the list's last query
  EXPECT_EQ(SQLiteDB->ReadIni("SaveLastQuery", "6002", true), "");
}

// ---------------------------------------------------------------------------
// commands

TEST_F(PayRoute, WriteOffButtonsOpenANewWriteOffOfTheirKind) {
  const std::pair<const char*, int> buttons[] = {{"T_ArToAp", 301}, {"T_ApToAp", 302}, {"T_DpToAp", 303},
                                                 {"T_ApToAr", 311}, {"T_ArToAr", 312}, {"T_DrToAr", 313}};
  TListRouteRef route = Route(6003);
  for (bool saved : {false, true}) {
    openAnswer = saved;
    for (const auto& [btn, type] : buttons) {
      SCOPED_TRACE(btn);
      opened.clear();
      sent.clear();
      const ISuperObject rows = route->ExcModule(PageData({Row(kA, 301)}), btn);
      // a new document, whatever row is current
      EXPECT_EQ(opened, (std::vector<std::string>{std::to_string(type) + "//node"}));
      if (saved) {
        EXPECT_EQ(Calls(), (std::vector<std::string>{"WriteOffDBRead.ExReadList"}));
        EXPECT_EQ(rows.Length(), 4u);
      } else {
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(rows.IsNil());
      }
    }
  }
  EXPECT_EQ(TPayRoute::WriteOffTypeOf("T_BatAdu"), 0);
}

TEST_F(PayRoute, BatchAuditAsksAboutEverySelectedRowAndSendsThoseWithAnID) {
  struct TCase {
    const char* btn;
    const char* question;
    const char* fun;
  } cases[] = {{"T_BatAdu", "确定要审核所选 3 笔单据吗？", "ExBatAudit"},
               {"T_BatUnAdu", "确定要弃审所选 3 笔单据吗？", "ExBatAuditUn"}};
  TListRouteRef route = Route(6001);
  const ISuperObject page = PageData({Row(kA, 601), Row("", 601), Row(kB, 601)});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.btn);
    for (bool yes : {false, true}) {
      answerYes = yes;
      asked.clear();
      sent.clear();
      tips.tips.clear();
      const ISuperObject rows = route->ExcModule(page, c.btn);
      EXPECT_EQ(asked, (std::vector<std::string>{c.question}));
      if (!yes) {
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(rows.IsNil());
        continue;
      }
      ASSERT_EQ(Calls(), (std::vector<std::string>{std::string("PayOtherDBSave.") + c.fun, "PaySrDBRead.ExReadList"}));
      EXPECT_EQ(sent[0].Data.AsJSon(), R"([{"ID":")" + kA + R"("},{"ID":")" + kB + R"("}])");
      EXPECT_EQ(rows.Length(), 4u);
      EXPECT_EQ(tips.tips, (std::vector<std::string>{"更新完成..."}));
    }
  }
  // no row selected: the tip, no question
  asked.clear();
  sent.clear();
  tips.tips.clear();
  EXPECT_TRUE(route->ExcModule(PageData({}), "T_BatAdu").IsNil());
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请至少选择一行有效数据..."}));
}

TEST_F(PayRoute, ARowIsAuditedOrUnauditedByItsIDAfterTheQuestion) {
  struct TCase {
    const char* item;
    const char* question;
    const char* fun;
  } cases[] = {{"M_Adu", "确定要审核所选单据吗？", "ExAudit"}, {"M_UnAdu", "确定要弃审所选单据吗？", "ExUnAudit"}};
  TListRouteRef route = Route(6004);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    asked.clear();
    sent.clear();
    const ISuperObject rows = route->ExcModule(Row(kA, 603), c.item);
    EXPECT_EQ(asked, (std::vector<std::string>{c.question}));
    ASSERT_EQ(Calls(), (std::vector<std::string>{std::string("PayOtherDBSave.") + c.fun, "PayTranDBRead.ExReadList"}));
    EXPECT_EQ(sent[0].Data.AsJSon(), R"({"fn_ID":")" + kA + R"("})");
    EXPECT_EQ(rows.Length(), 4u);
    // a row without an id: nothing to ask
    asked.clear();
    sent.clear();
    EXPECT_TRUE(route->ExcModule(Row("", 603), c.item).IsNil());
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(sent.empty());
  }
}

TEST_F(PayRoute, AUserWhoMayNotAuditIsRefusedEveryAuditCommand) {
  TUserMain user;
  SignOn(user, true, true);
  TListRouteRef route = Route(5001);
  const ISuperObject page = PageData({Row(kA, 501)});
  for (const char* cmd : {"T_BatAdu", "T_BatUnAdu", "M_Adu", "M_UnAdu"}) {
    SCOPED_TRACE(cmd);
    tips.tips.clear();
    const ISuperObject arg = cmd[0] == 'T' ? page : Row(kA, 501);
    EXPECT_TRUE(route->ExcModule(arg, cmd).IsNil());
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"权限不足，请联系管理员！"}));
  }
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(sent.empty());
  // the other commands stay open to that user
  EXPECT_FALSE(route->ExcModule(Row(kA, 501), "M_ToVoid").IsNil());
}

TEST_F(PayRoute, TheBaseCommandsOfEveryFundListGoToThePayOtherSaveRoute) {
  sign = 4;
  struct TCase {
    int group;
    const char* cmd;
    bool page;  // the command takes the page data (else the row)
    std::string call, data;
  } cases[] = {
      {5001, "M_ToVoid", false, "ExState", R"({"fn_ID":")" + kA + R"(","State":2})"},
      {6003, "M_Enable", false, "ExState", R"({"fn_ID":")" + kA + R"(","State":1})"},
      {6004, "M_Delete", false, "ExState", R"({"fn_ID":")" + kA + R"(","State":0})"},
      {5002, "T_BatToVoid", true, "ExBatState", R"({"IDList":")" + kA + "," + kB + R"(","State":2})"},
      {6001, "M_Sign_2", false, "ExSign", R"({"fn_ID":")" + kA + R"(","fn_Sign":3})"},
      {6002, "M_Sign_5", false, "ExSign", R"({"fn_ID":")" + kA + R"(","fn_Sign":0})"},
      {6003, "T_BatSign", true, "ExBatSign", R"({"IDList":")" + kA + "," + kB + R"(","fn_Sign":4})"},
      {5001, "M_Node", false, "ExNode", R"({"fn_ID":")" + kA + R"(","fn_Node":"已对账"})"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.cmd);
    sent.clear();
    TListRouteRef route = Route(c.group);
    route->ExcModule(c.page ? PageData({Row(kA), Row(kB)}) : Row(kA), c.cmd);
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent[0].Call, "PayOtherDBSave." + c.call);
    EXPECT_EQ(sent[0].Data.AsJSon(), c.data);
  }
  // editing opens the editor of the row's own kind
  openAnswer = false;
  Route(6003)->ExcModule(Row(kB, 312), "M_Edit");
  EXPECT_EQ(opened, (std::vector<std::string>{"312/" + kB + "/node"}));
}

// ---------------------------------------------------------------------------
// the page's variations

TEST_F(PayRoute, UnauditedDocumentsAreBlueOnlyInABookThatAuditsByHand) {
  struct TCase {
    bool isAdu;
    int auditing, state;
    std::optional<uint32_t> color;
    bool struck;
  } cases[] = {
      {true, 0, 1, TPayRoute::cUnauditedColor, false},
      {true, 1, 1, std::nullopt, false},
      {false, 0, 1, std::nullopt, false},
      {true, 0, 3, cCellGrey, false},  // the state's colour comes after
      {true, 0, 2, cCellGrey, true},
      {true, 0, 0, TPayRoute::cUnauditedColor, true},
  };
  TListRouteRef route = Route(5002);
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.isAdu) + "/" + std::to_string(c.auditing) + "/" + std::to_string(c.state));
    TUserMain user;
    SignOn(user, c.isAdu, false);
    ISuperObject row = Row(kA);
    row.SetI("fn_Auditing", c.auditing);
    row.SetI("State", c.state);
    TCellBrush brush;
    TCellFont font;
    route->OnCellColor(row, 0, brush, font);
    EXPECT_EQ(font.Color, c.color);
    EXPECT_EQ(font.StrikeOut.value_or(false), c.struck);
    UserMain = nullptr;
  }
  EXPECT_TRUE(route->ShowValidSwitch());
}

// The row menu of every fund list offers the state commands that would change
// the row: "恢复" only on a voided, deleted or closed document, "作废" not on a
// voided one. Ids: 1004 关闭, 1005 恢复, 1006 作废, 1007 删除.
TEST_F(PayRoute, TheRowMenuOffersOnlyTheStateCommandsThatChangeTheRow) {
  struct TMenuLog : IListRowMenu {
    std::map<int, bool> Shown;
    void MISEnabled(const TIntArr& BtnID, bool isEnabled) override {
      for (int id : BtnID) Shown[id] = isEnabled;
    }
    void SetMICaption(const std::string&, const std::string&) override {}
  };
  const struct {
    int State;
    std::map<int, bool> Shown;
  } cases[] = {
      {istValid, {{1004, true}, {1005, false}, {1006, true}, {1007, true}}},
      {istLock, {{1004, true}, {1005, true}, {1006, false}, {1007, true}}},
      {istDel, {{1004, true}, {1005, true}, {1006, true}, {1007, false}}},
      {istClose, {{1004, false}, {1005, true}, {1006, true}, {1007, true}}},
  };
  for (int group : {5001, 6001, 5002, 6002, 6003, 6004}) {
    TListRouteRef route = Route(group, TPayRoute::cName);
    for (const auto& c : cases) {
      TMenuLog menu;
      ISuperObject row = ISuperObject::Object();
      row.SetS("fn_ID", kA);
      row.SetI("State", c.State);
      EXPECT_TRUE(route->MenuShowing(&menu, row)) << group;
      EXPECT_EQ(menu.Shown, c.Shown) << group << " State " << c.State;
    }
    EXPECT_FALSE(route->MenuShowing(nullptr, ISuperObject::Object())) << "not a row menu";
  }
}

TEST_F(PayRoute, TheTransferRouteNamesOnlyItsIDAndReadsNothing) {
  TListRouteRef route = Route(6004, TTranRoute::cName);
  ASSERT_NE(dynamic_cast<TTranRoute*>(route.get()), nullptr);
  EXPECT_EQ(route->IDKey(), "fn_ID");
  for (const std::string& k : {route->SaveDBClass(), route->ReadDBClass(), route->ReadDBFun(), route->TypeIDKey(),
                               route->SignKey(), route->NodeKey(), route->IsMainKey()})
    EXPECT_EQ(k, "");
  const ISuperObject rows = route->ExcModule(ISuperObject::Object(), "QryData");
  ASSERT_TRUE(rows.IsArray());
  EXPECT_EQ(rows.Length(), 0u);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(tips.tips.empty());
}

// ---------------------------------------------------------------------------
// over the real routes

using namespace fundsfx;

// A book that audits by hand, its open period this month; a sale of 500 to
// the customer with its open item; a settlement of it (cash 500) and a
// transfer of 100 from cash to the bank, both saved through their routes and
// not audited.
class PayRouteBooks : public ::testing::Test {
 protected:
  TTestLogon logon;
  TTestDB db;
  TUserMain book;
  TipLog tips;
  std::string sale, settlement, transfer;

  void SetUp() override {
    RegisterFundsRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}, {logon.UID, "经手人"}});
    PutAccounts();
    int y, m, d;
    DecodeDate(Today(), y, m, d);
    book.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":1,"ab_PerNow":)" +
                                      std::to_string(y * 100 + m) + R"(},"User":{"us_CNID":")" + logon.UID + R"("}})"));
    UserMainDB = &book;
    TListRouteBase::SetAskHook([](const std::string&) { return true; });
    sale = "D0000000000000000000000000000001";
    ISuperObject sr = ISuperObject::Parse(R"({"sr_ID":")" + sale + R"(","sr_TypeID":203,"sr_CustID":")" + kCust +
                                          R"(","sr_Code":"XS1","sr_Date":")" + TodayText() +
                                          R"(","sr_SumMoney":500,"sr_Auditing":1,"State":1})");
    db->Ignore(diSR, sr);
    RunInTransaction([&] {  // as the stock save posts it
      TPayDBCust fc;
      fc.ToFc(203, 1, 1, kCust, sale, TodayText(), 500);
      fc.UpdateRP(kCust);
    });
    settlement = Saved("PaySrDBSave", Head(601, "SK1", kCust, 1),
                       R"([{"fne_SbjCode":2303,"fne_Money":500,"fne_FnAccID":")" + kCash + R"(","State":1}])",
                       R"([{"fns_SRID":")" + sale + R"(","fns_AmountT":500}])");
    transfer = Saved("PayTranDBSave", Head(603, "ZH1", "", 0),
                     R"([{"fne_SbjCode":2901,"fne_Money":100,"fne_FnAccID":")" + kBank +
                         R"(","State":1},{"fne_SbjCode":1901,"fne_Money":100,"fne_FnAccID":")" + kCash +
                         R"(","State":1}])");
  }
  void TearDown() override {
    TListRouteBase::SetAskHook(nullptr);
    UserMainDB = nullptr;
  }

  ISuperObject Head(int type, const char* code, const std::string& cust, int isSR) {
    ISuperObject fn = ISuperObject::Parse(R"({"fn_ID":"","fn_Date":")" + TodayText() + R"(","State":1})");
    fn.SetI("fn_TypeID", type);
    fn.SetS("fn_Code", code);
    fn.SetS("fn_CustID", cust);
    fn.SetS("fn_GuyID", logon.UID);
    fn.SetI("fn_IsSR", isSR);
    return fn;
  }
  // Saved through the save route, not audited; the document's id.
  std::string Saved(const char* path, const ISuperObject& fn, const std::string& fne, const std::string& fns = "") {
    ISuperObject req = ISuperObject::Object();
    req.SetO("Fn", fn);
    req.SetO("FnE", ISuperObject::Parse(fne));
    if (!fns.empty()) req.SetO("FnS", ISuperObject::Parse(fns));
    req.SetI("IsAudit", 0);
    const ISuperObject ans = DataPostEx.Save(path, "ExSave", req);
    EXPECT_FALSE(ans.Has("Result") && !ans.B("Result")) << ans.AsJSon();
    return TJons::S(ans.O("Fn"), "fn_ID");
  }
  // The list of a group as the page reads it (today, every state).
  static ISuperObject List(TListRouteBase& zRoute, const std::string& zReList) {
    return zRoute.ExcModule(ISuperObject::Parse(R"({"Valid":false,"ReList":")" + zReList + R"("})"), "QryData");
  }
  std::string OracleDiff() {
    TFundsOracle o(db.DB());
    return TFundsOracle::Diff(o.Expected(), o.Stored());
  }
  int Audited(const std::string& zFnID) {
    return static_cast<int>(db->GetValueI(diFn, "fn_ID = " + TSqlMerge::X(zFnID), "fn_Auditing"));
  }
  double Residual() { return db->GetValueD(diFnC, "fc_ID = " + TSqlMerge::X(sale), "fc_RsdAmount"); }
  double AR() { return db->GetValueD(diCust, "cn_ID = " + TSqlMerge::X(kCust), "cn_FcAR"); }
};

TEST_F(PayRouteBooks, EachDocumentIsListedInItsOwnListAndItsAuditFromTheListMovesTheBooks) {
  ASSERT_FALSE(settlement.empty());
  ASSERT_FALSE(transfer.empty());
  ASSERT_EQ(OracleDiff(), "");
  TListRouteRef settlements = RouteRegistry().CreateListRoute(TPayRoute::cName, 6001);
  TListRouteRef transfers = RouteRegistry().CreateListRoute(TPayRoute::cName, 6004);
  TListRouteRef others = RouteRegistry().CreateListRoute(TPayRoute::cName, 6002);

  ISuperObject rows = List(*settlements, "601,604");
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(TJons::S(rows.At(0), "fn_ID"), settlement);
  EXPECT_EQ(TJons::S(rows.At(0), "CustNM"), "华丰商行");
  EXPECT_EQ(TJons::S(rows.At(0), "fn_AdtingNM"), "未审核");
  ISuperObject tranRows = List(*transfers, "603");
  ASSERT_EQ(tranRows.Length(), 1u);
  EXPECT_EQ(TJons::S(tranRows.At(0), "fn_ID"), transfer);
  EXPECT_EQ(TJons::S(tranRows.At(0), "AccOut"), "现金");
  EXPECT_DOUBLE_EQ(TJons::DV(tranRows.At(0), "SumAmount"), 100);
  EXPECT_EQ(List(*others, "602").Length(), 0u);
  EXPECT_DOUBLE_EQ(Residual(), 500);  // not audited: the sale is still open

  // the settlement audited from its list settles the sale; un-audited, it is open again
  ISuperObject page = ISuperObject::Object();
  page.SetO("SelData", rows);
  struct TStep {
    const char* cmd;
    int audited;
    double residual;
  } steps[] = {{"T_BatAdu", 1, 0}, {"T_BatUnAdu", 0, 500}, {"M_Adu", 1, 0}};
  for (const TStep& st : steps) {
    SCOPED_TRACE(st.cmd);
    const ISuperObject after = settlements->ExcModule(st.cmd[0] == 'T' ? page : rows.At(0), st.cmd);
    ASSERT_EQ(after.Length(), 1u);
    EXPECT_EQ(TJons::S(after.At(0), "fn_AdtingNM"), st.audited ? "已审核" : "未审核");
    EXPECT_EQ(Audited(settlement), st.audited);
    EXPECT_DOUBLE_EQ(Residual(), st.residual);
    EXPECT_DOUBLE_EQ(AR(), st.residual);
    EXPECT_EQ(OracleDiff(), "");
  }
  // the transfer audited from its list takes the flags only
  const ISuperObject after = transfers->ExcModule(tranRows.At(0), "M_Adu");
  ASSERT_EQ(after.Length(), 1u);
  EXPECT_EQ(Audited(transfer), 1);
  EXPECT_EQ(OracleDiff(), "");
  // an audited settlement is not voided in this book; un-audited, it is, and stays listed as voided
  EXPECT_TRUE(settlements->ExcModule(rows.At(0), "M_ToVoid").IsNil());
  EXPECT_EQ(tips.tips.back(), "审核模式下，审核单据不能删除，请先弃审！");
  settlements->ExcModule(rows.At(0), "M_UnAdu");
  const ISuperObject voided = settlements->ExcModule(rows.At(0), "M_ToVoid");
  ASSERT_EQ(voided.Length(), 1u);
  EXPECT_EQ(TJons::S(voided.At(0), "StateNM"), "作废");
  EXPECT_DOUBLE_EQ(Residual(), 500);
  EXPECT_DOUBLE_EQ(AR(), 500);
  EXPECT_EQ(OracleDiff(), "");
  // a colour sign reaches the row through the list's own save route
  const ISuperObject signed_ = transfers->ExcModule(tranRows.At(0), "M_Sign_2");
  ASSERT_EQ(signed_.Length(), 1u);
  EXPECT_EQ(TJons::S(signed_.At(0), "fn_SignNM"), "&sgn2");
}

}  // namespace
