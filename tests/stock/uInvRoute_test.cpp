// The list route of the stock-document groups on a copy of the shipped
// database, with the real catalogue groups, the real read and save routes and
// the document editor's controller: its commands as a table of refusals,
// questions, requests and editors opened; audits of one or many documents
// reaching the book; conversions and returns handed to the editor and saved
// there; the row menu by state and audit flag; the rows after a read and
// their colours.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "SaveFixture.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uRouteRegistry.h"
#include "shell/uRecordNo.h"
#include "stock/uInvDBSave.h"
#include "stock/uInvEditC.h"
#include "stock/uInvRoute.h"
#include "ui/uBaseLC.h"

using namespace savefx;

namespace {

const std::string kSupp2 = Id('A', 3), kCust2 = Id('A', 4);

// One editor the route asked to open.
struct TOpened {
  int Type = 0;
  std::string ID;
  TOpenType Open = otNode;
  ISuperObject Data;
};

// A row menu that remembers what the route showed and hid.
class TMenuLog : public IListRowMenu {
 public:
  std::map<int, bool> Shown;
  void MISEnabled(const TIntArr& BtnID, bool isEnabled) override {
    for (int id : BtnID) Shown[id] = isEnabled;
  }
  void SetMICaption(const std::string&, const std::string&) override {}
};


class InvRoute : public SaveFixture {
 protected:
  TRecNo catalog;
  std::vector<std::string> tips, boxes, asked;
  std::vector<std::pair<std::string, ISuperObject>> saves;  // method and data sent to "InvDBSave"
  std::vector<TOpened> opened;
  bool answerYes = true;
  // what the opened editor does (nothing unless a test says)
  std::function<void(const TOpened&)> onOpen;
  std::map<std::string, std::string> names;  // document id -> the test's name for it

  void SetUp() override {
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    // the lists show the whole book's documents, with their prices
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":3,"prv_Price":3})"), nullptr);
    TBaseLC::InstallGroupMaker();
    Put(diCust, R"({"cn_ID":")" + kSupp2 + R"(","cn_Name":"王五","cn_IsSupp":1})");
    Put(diCust, R"({"cn_ID":")" + kCust2 + R"(","cn_Name":"赵六","cn_IsCust":1})");
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TInvRoute::SetMsgHook([this](const std::string& t) { boxes.push_back(t); });
    TListRouteBase::SetAskHook([this](const std::string& t) {
      asked.push_back(t);
      return answerYes;
    });
    TListRouteBase::SetOpenHook([this](int type, const std::string& id, TOpenType ot, const ISuperObject& data) {
      opened.push_back({type, id, ot, data});
      if (onOpen) onOpen(opened.back());
      return false;
    });
    DataPostEx.SetLocalRunner([this](const std::string& req, std::string& ans) {
      ISuperObject r = ISuperObject::Parse(req);
      if (r.S("Path") == "InvDBSave") saves.emplace_back(r.S("Fun"), r.O("Data"));
      TLocalDB().LocalData(req, ans);
    });
  }
  void TearDown() override {
    DataPostEx.SetLocalRunner(nullptr);
    TListRouteBase::SetOpenHook(nullptr);
    TListRouteBase::SetAskHook(nullptr);
    TListRouteBase::SetGroupMaker(nullptr);
    TInvRoute::SetMsgHook(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  void Forget() {
    tips.clear();
    boxes.clear();
    asked.clear();
    saves.clear();
    opened.clear();
  }

  // A document of zType with one line of kCm1 saved (and audited) through the
  // save route; the test knows it as zName.
  std::string Stored(const std::string& zName, int zType, const std::string& zCust, double zNum, double zAmount,
                   bool zAudit, const std::vector<TEntry>& zEntries = {}) {
    const std::string id = Id('9', static_cast<int>(names.size()) + 1);
    const std::string line = Id('8', static_cast<int>(names.size()) + 1);
    ISuperObject req = Doc(zType, id, Day(0), zCust, {{line, kCm1, zNum, zAmount}}, zEntries);
    EXPECT_TRUE(Ok(Run("ExSave", req))) << zName;
    if (zAudit) {
      EXPECT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + id + R"("})"))) << zName;
    }
    names[id] = zName;
    return id;
  }
  std::string Name(const std::string& zID) const {
    auto it = names.find(zID);
    return it == names.end() ? zID : it->second;
  }
  // The rows of a group as its list page reads them (all dates, all states).
  static ISuperObject List(TInvRoute& zRoute) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("DateF", "");
    q.SetB("Valid", false);
    q.SetS("ReList", zRoute.ReType().ReList());
    q.SetI("SbjJS", zRoute.ReType().SbjJS());
    q.SetO("PrintPam", ISuperObject::Array());
    return zRoute.ExcModule(q, "QryData");
  }
  static ISuperObject Row(TInvRoute& zRoute, const std::string& zID) {
    return TJons::GetJArrRow("sr_ID", std::string_view(zID), List(zRoute));
  }
  // The page data of a tool button with these rows selected.
  static ISuperObject PageData(TInvRoute& zRoute, const std::vector<std::string>& zSel) {
    ISuperObject all = List(zRoute);
    ISuperObject sel = ISuperObject::Array();
    for (const std::string& id : zSel) sel.Add(TJons::GetJArrRow("sr_ID", std::string_view(id), all));
    ISuperObject d = ISuperObject::Object();
    d.SetO("Data", all);
    d.SetO("SelData", sel);
    d.SetO("Grid", ISuperObject::Array());
    return d;
  }
  static int64_t Audited(const std::string& zID) {
    return SQLiteDB->GetValueI("SELECT sr_Auditing AS A FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " +
                                   TSqlMerge::X(zID),
                               "A");
  }
  // The ids of a batch request, by the test's names.
  std::string SentIDs(const ISuperObject& zData) const {
    std::string s;
    for (const ISuperObject& r : TJons::Arr(zData)) s += Name(r.S("ID")) + ",";
    return s;
  }
  void UserMayNotAudit(bool zNot) {
    ISuperObject reply = ISuperObject::Object();
    ISuperObject user = ISuperObject::Object();
    user.SetS("au_ID", kUser);
    user.SetI("au_IsNotAdu", zNot ? 1 : 0);
    reply.SetO("User", user);
    book.SwitchUser(reply);
  }
};

// ---- the commands ------------------------------------------------------------

TEST_F(InvRoute, CommandsRefuseAskSendAndOpenAsTheyShould) {
  AuditByHand(true);
  const std::string oU = Stored("oU", 101, kSupp, 10, 100, false);
  const std::string oA = Stored("oA", 101, kSupp, 10, 100, true);
  const std::string oA2 = Stored("oA2", 101, kSupp2, 10, 100, true);
  const std::string sA = Stored("sA", 201, kCust, 10, 200, true);
  const std::string sA2 = Stored("sA2", 201, kCust2, 10, 200, true);
  const std::string pU = Stored("pU", 103, kSupp, 10, 100, false);
  const std::string pA = Stored("pA", 103, kSupp, 10, 100, true);
  const std::string rA = Stored("rA", 122, kSupp, 1, 10, true);
  // an order delivered in full: nothing remains to convert
  const std::string oDone = Stored("oDone", 101, kSupp, 4, 40, true);
  {
    TInvEditC o(101);
    ASSERT_TRUE(o.Read(oDone));
    TInvEditC d(102);
    ASSERT_TRUE(d.ReadData(Param(otPurToSR, oDone, o.ReadPur())));
    ASSERT_TRUE(d.Submit(stpSaveAudit));
    names[d.SrObj()->AID()] = "oDone's delivery";
  }
  // an order delivered in part: a copy of the delivery delivers more of it
  const std::string oPart = Stored("oPart", 201, kCust, 10, 200, true);
  std::string partDelivery;
  {
    TInvEditC o(201);
    ASSERT_TRUE(o.Read(oPart));
    TInvEditC d(202);
    ASSERT_TRUE(d.ReadData(Param(otPurToSR, oPart, o.ReadPur())));
    d.SreObj()->Items(0).SetD("sre_Num", 4);
    d.SreObj()->Items(0).SetD("sre_Amount", 80);
    ASSERT_TRUE(d.Submit(stpSaveAudit));
    partDelivery = d.SrObj()->AID();
    names[partDelivery] = "oPart's delivery";
  }
  const std::string doneDelivery = [&] {
    for (const auto& [id, name] : names)
      if (name == "oDone's delivery") return id;
    return std::string();
  }();

  struct TCase {
    const char* what;
    int group;
    std::string cmd;
    std::vector<std::string> rows;  // the clicked row ("M_"), the selected rows ("T_")
    std::string ask, tip, box;
    std::string sent;    // method: the test's names of the documents sent
    std::string opened;  // type/name/open type
    bool notAdu = false, answer = true;
  };
  const std::string noRight = "权限不足，请联系管理员！";
  const std::vector<TCase> cases = {
      // the audit right, checked before anything is asked
      {"audit without the right", 1002, "M_Adu", {pU}, "", noRight, "", "", "", true},
      {"un-audit without the right", 1002, "M_UnAdu", {pA}, "", noRight, "", "", "", true},
      {"batch audit without the right", 1002, "T_BatAdu", {pU}, "", noRight, "", "", "", true},
      {"batch un-audit without the right", 1002, "T_BatUnAdu", {pA}, "", noRight, "", "", "", true},
      // batches with nothing to change
      {"batch audit of audited rows", 1002, "T_BatAdu", {pA}, "", "选择的行中没有需要审核记录！"},
      {"batch un-audit of unaudited rows", 1002, "T_BatUnAdu", {pU}, "", "选择的行中没有需要弃审记录！"},
      {"audit declined", 1002, "M_Adu", {pU}, "确定要审核所选单据吗？", "", "", "", "", false, false},
      {"batch audit declined", 1002, "T_BatAdu", {pU, pA}, "确定要审核所选 2 笔单据吗？", "", "", "", "", false, false},
      // conversions
      {"unaudited order", 1001, "M_Exp", {oU}, "", "请审核后再转换"},
      {"completed order", 1001, "M_Exp", {oDone}, "", "本订单已经转换完成！不能重复转换"},
      {"a purchase is no order", 1002, "M_Exp", {pA}, "", "该单据不是订单，不能转换！"},
      {"purchase order", 1001, "M_Exp", {oA}, "", "", "", "", "102/oA/otPurToSR"},
      {"sales order", 2001, "M_Exp", {sA}, "", "", "", "", "202/sA/otPurToSR"},
      {"batch conversion of nothing", 1001, "T_BatExp", {}, "", "请至少选择一行有效数据..."},
      {"two suppliers", 1001, "T_BatExp", {oA, oA2}, "", "", "只能选择同一供应商的订单！"},
      {"two customers", 2001, "T_BatExp", {sA, sA2}, "", "", "只能选择同一客户的订单！"},
      {"one supplier", 1001, "T_BatExp", {oA, oDone}, "", "", "", "", "109//otPurToSR"},
      {"one customer", 2001, "T_BatExp", {sA}, "", "", "", "", "209//otPurToSR"},
      // returns
      {"return of an unaudited purchase", 1002, "M_Back", {pU}, "", "未审核的直接删除或作废即可！不用退货处理"},
      {"return of a return", 1003, "M_Back", {rA}, "", "退货单不能重复退货！"},
      {"return of a purchase", 1002, "M_Back", {pA}, "", "", "", "", "122/pA/otBack"},
      {"a new return", 1002, "T_Back", {}, "", "", "", "", "122//otNode"},
      {"a new return where the list has no return type", 1006, "T_Back", {}},
      {"a command of no one", 1002, "T_Nothing", {pA}},
      // copies: a delivery keeps its order, so one whose order is done is refused at once
      {"copy of a delivery whose order is done", 1002, "M_Copy", {doneDelivery}, "", "订单已完结，不能继续操作！"},
      {"copy of a delivery whose order goes on", 2002, "M_Copy", {partDelivery}, "", "", "", "",
       "202/oPart's delivery/otCopy"},
      {"copy of a purchase", 1002, "M_Copy", {pA}, "", "", "", "", "103/pA/otCopy"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    UserMayNotAudit(k.notAdu);
    answerYes = k.answer;
    TInvRoute route(k.group);
    ISuperObject data;
    if (k.cmd.rfind("M_", 0) == 0)
      data = Row(route, k.rows.front());
    else
      data = PageData(route, k.rows);
    ASSERT_FALSE(data.IsNil());
    Forget();
    EXPECT_TRUE(route.ExcModule(data, k.cmd).IsNil());
    EXPECT_EQ(asked.empty() ? "" : asked.back(), k.ask);
    EXPECT_EQ(asked.size(), k.ask.empty() ? 0u : 1u);
    EXPECT_EQ(tips.empty() ? "" : tips.back(), k.tip);
    EXPECT_EQ(boxes.empty() ? "" : boxes.back(), k.box);
    EXPECT_TRUE(saves.empty());
    std::string open;
    for (const TOpened& o : opened)
      open += std::to_string(o.Type) + "/" + Name(o.ID) + "/" +
              (o.Open == otPurToSR ? "otPurToSR"
               : o.Open == otBack ? "otBack"
               : o.Open == otNode ? "otNode"
               : o.Open == otCopy ? "otCopy"
                                  : "?");
    EXPECT_EQ(open, k.opened);
    if (opened.empty()) continue;
    // what the editor is handed: the rest of an order, the ids of a batch, nothing else
    const ISuperObject& d = opened.back().Data;
    if (k.cmd == "M_Exp") {
      ASSERT_TRUE(d.IsObject());
      EXPECT_EQ(d.O("SR").S("sr_CustID"), k.group == 1001 ? kSupp : kCust);
      ASSERT_EQ(d.A("SRE").Length(), 1u);
      EXPECT_DOUBLE_EQ(d.A("SRE").At(0).D("sre_Num"), 10);
    } else if (k.cmd == "T_BatExp") {
      std::string ids;
      for (const ISuperObject& r : TJons::Arr(d)) ids += Name(r.S("ID")) + ",";
      EXPECT_EQ(ids, k.group == 1001 ? "oA,oDone," : "sA,");
    } else {
      EXPECT_TRUE(d.IsNil());
    }
  }
  // nothing of all that changed a document
  for (const auto& [id, name] : names)
    EXPECT_EQ(Audited(id), name == "oU" || name == "pU" ? 0 : 1) << name;
}

TEST_F(InvRoute, AuditsOfOneOrManyDocumentsReachTheBook) {
  AuditByHand(true);
  const std::vector<std::string> docs = {Stored("p1", 103, kSupp, 1, 10, false), Stored("p2", 103, kSupp, 2, 20, true),
                                         Stored("p3", 103, kSupp, 3, 30, false), Stored("p4", 103, kSupp, 4, 40, true),
                                         Stored("p5", 103, kSupp, 5, 50, false)};
  TInvRoute route(1002);
  auto audited = [&] {
    std::string s;
    for (const std::string& id : docs) s += std::to_string(Audited(id));
    return s;
  };
  // five selected, two of them audited: the question names five, three are sent
  Forget();
  ISuperObject rows = route.ExcModule(PageData(route, docs), "T_BatAdu");
  EXPECT_EQ(asked, std::vector<std::string>{"确定要审核所选 5 笔单据吗？"});
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].first, "ExBatAudit");
  EXPECT_EQ(SentIDs(saves[0].second), "p1,p3,p5,");
  EXPECT_EQ(audited(), "11111");
  EXPECT_EQ(tips.back(), "更新完成...");
  // the answer is the list read again
  ASSERT_TRUE(rows.IsArray());
  for (const std::string& id : docs)
    EXPECT_EQ(TJons::GetJArrRow("sr_ID", std::string_view(id), rows).I("sr_Auditing"), 1) << Name(id);

  // one of them un-audited and audited again from its row menu
  for (const auto& [cmd, ask, fun, want] :
       {std::tuple{"M_UnAdu", "确定要弃审所选单据吗？", "ExUnAudit", "10111"},
        std::tuple{"M_Adu", "确定要审核所选单据吗？", "ExAudit", "11111"}}) {
    Forget();
    EXPECT_TRUE(route.ExcModule(Row(route, docs[1]), cmd).IsArray()) << cmd;
    EXPECT_EQ(asked, std::vector<std::string>{ask});
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].first, fun);
    EXPECT_EQ(Name(saves[0].second.S("sr_ID")), "p2");
    EXPECT_EQ(audited(), want) << cmd;
  }

  // a batch un-audit sends those that are audited
  Forget();
  const std::vector<std::string> three = {docs[0], docs[1], docs[2]};
  route.ExcModule(PageData(route, three), "T_BatUnAdu");
  EXPECT_EQ(asked, std::vector<std::string>{"确定要弃审所选 3 笔单据吗？"});
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].first, "ExBatAuditUn");
  EXPECT_EQ(SentIDs(saves[0].second), "p1,p2,p3,");
  EXPECT_EQ(audited(), "00011");

  // in a book that posts on save nothing is un-audited: the route's refusal
  // is shown and the list stays
  route.ExcModule(PageData(route, docs), "T_BatAdu");
  ASSERT_EQ(audited(), "11111");
  AuditByHand(false);
  for (const char* cmd : {"M_UnAdu", "T_BatUnAdu"}) {
    Forget();
    const ISuperObject data = cmd[0] == 'M' ? Row(route, docs[0]) : PageData(route, docs);
    EXPECT_TRUE(route.ExcModule(data, cmd).IsNil()) << cmd;
    EXPECT_EQ(asked.size(), 1u) << cmd;
    EXPECT_EQ(saves.size(), 1u) << cmd;
    EXPECT_EQ(tips.back(), cMsgNoUnAudit) << cmd;
    EXPECT_EQ(audited(), "11111") << cmd;
  }
}

// What the route hands the editor is what the editor needs: the order's rest
// is saved as a delivery, after which the order cannot be converted again; a
// purchase opened for a return brings its goods back out of stock.
TEST_F(InvRoute, ConversionsAndReturnsCarryThroughTheEditor) {
  const std::string order = Stored("order", 201, kCust, 6, 120, true);
  const std::string purchase = Stored("purchase", 103, kSupp, 10, 100, true);
  Stored("stock", 103, kSupp, 10, 100, true);
  std::string made;
  onOpen = [&](const TOpened& o) {
    TInvEditC c(o.Type);
    ASSERT_TRUE(c.ReadData(Param(o.Open, o.ID, o.Data)));
    ASSERT_TRUE(c.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
    made = c.SrObj()->AID();
  };
  auto stock = [] {
    return SQLiteDB->GetValueD("SELECT TOTAL(i_Num) AS N FROM " + TSqlMerge::T(diInv) + " WHERE i_CmID = " +
                                   TSqlMerge::X(kCm1),
                               "N");
  };
  // the type of the document the editor made from zSource (linked by zLink); 0 when none
  auto madeType = [&](const char* zLink, const std::string& zSource) {
    return SQLiteDB->GetValueI("SELECT sr_TypeID AS T FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " +
                                   TSqlMerge::X(made) + " AND " + zLink + " = " + TSqlMerge::X(zSource),
                               "T");
  };
  EXPECT_DOUBLE_EQ(stock(), 20);

  TInvRoute sales(2001);
  sales.ExcModule(Row(sales, order), "M_Exp");
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(madeType("sr_PurID", order), 202);
  EXPECT_DOUBLE_EQ(stock(), 14);
  // the order reads as delivered in full and refuses a second conversion
  const ISuperObject row = Row(sales, order);
  EXPECT_EQ(row.S("sr_IsEndNode"), "全部发货");
  Forget();
  sales.ExcModule(row, "M_Exp");
  EXPECT_EQ(tips.back(), "本订单已经转换完成！不能重复转换");
  EXPECT_TRUE(opened.empty());

  made.clear();
  TInvRoute purchases(1002);
  purchases.ExcModule(Row(purchases, purchase), "M_Back");
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(madeType("sr_BackID", purchase), 122);
  EXPECT_DOUBLE_EQ(stock(), 4);
}

// ---- the page's variations ---------------------------------------------------

TEST_F(InvRoute, RowMenuFollowsStateAndAuditFlag) {
  struct TCase {
    int state, audited;
    // 1004 close, 1005 enable, 1006 void, 1007 delete, 1038 audit, 1035 un-audit, 1036 return, 1039 convert
    std::string want;
  };
  const std::vector<TCase> cases = {
      {1, 0, "1004+ 1005- 1006+ 1007+ 1035- 1036- 1038+ 1039-"},
      {1, 1, "1004+ 1005- 1006+ 1007+ 1035+ 1036+ 1038- 1039+"},
      {2, 0, "1004+ 1005+ 1006- 1007+ 1035- 1036- 1038+ 1039-"},  // voided
      {3, 1, "1004- 1005+ 1006+ 1007+ 1035+ 1036+ 1038- 1039+"},  // closed
      {0, 0, "1004+ 1005+ 1006+ 1007- 1035- 1036- 1038+ 1039-"},  // deleted
  };
  TInvRoute route(1001);
  for (const TCase& k : cases) {
    TMenuLog menu;
    ISuperObject row = ISuperObject::Object();
    row.SetI("State", k.state);
    row.SetI("sr_Auditing", k.audited);
    EXPECT_TRUE(route.MenuShowing(&menu, row));
    std::string got;
    for (const auto& [id, on] : menu.Shown) got += std::to_string(id) + (on ? "+ " : "- ");
    EXPECT_EQ(got, k.want + " ") << "State " << k.state << " audited " << k.audited;
  }
  // not a row menu: left alone
  EXPECT_FALSE(route.MenuShowing(nullptr, ISuperObject::Object()));
}

TEST_F(InvRoute, ReadRowsTakeTheGroupsWordsAndColours) {
  AuditByHand(true);
  const std::string po = Stored("po", 101, kSupp, 10, 100, false);
  const std::string so = Stored("so", 201, kCust, 10, 100, false);
  const std::string paid = Stored("paid", 103, kSupp, 10, 100, true, {{1301, 40}, {1201, 5}});
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET sr_Sign = 3 WHERE sr_ID = " + TSqlMerge::X(po));

  TInvRoute orders(1001), sales(2001), purchases(1002);
  const ISuperObject poRow = Row(orders, po), soRow = Row(sales, so), paidRow = Row(purchases, paid);
  EXPECT_EQ(poRow.S("sr_IsEndNode"), "未到货");
  EXPECT_EQ(soRow.S("sr_IsEndNode"), "未发货");
  // a sign names its picture; no sign, no picture
  EXPECT_EQ(poRow.S("sr_SignNM"), "&sgn2");
  EXPECT_FALSE(soRow.Has("sr_SignNM"));
  // the purchase list works its payment columns out on the purchase subjects
  EXPECT_EQ(paidRow.S("sr_PayList"), "现金40.00元");  // money with the book's places
  EXPECT_EQ(paidRow.S("sr_ExpList"), "5.00元");
  EXPECT_TRUE(purchases.ShowValidSwitch());

  struct TCase {
    const char* what;
    int type, state, audited;
    bool byHand;
    std::optional<uint32_t> color;
    std::optional<bool> strike;
  };
  const std::vector<TCase> cases = {
      {"audited purchase", 103, 1, 1, true, {}, {}},
      {"unaudited purchase, audit by hand", 103, 1, 0, true, TInvRoute::cUnAuditColor, {}},
      {"unaudited purchase, posting on save", 103, 1, 0, false, {}, {}},
      {"audited return", 122, 1, 1, true, TInvRoute::cRefundColor, {}},
      {"sale return", 223, 1, 1, false, TInvRoute::cRefundColor, {}},
      {"voided return", 222, 2, 1, false, cCellGrey, true},
      {"closed order", 201, 3, 1, true, cCellGrey, {}},
  };
  for (const TCase& k : cases) {
    AuditByHand(k.byHand);
    ISuperObject row = ISuperObject::Object();
    row.SetI("sr_TypeID", k.type);
    row.SetI("State", k.state);
    row.SetI("sr_Auditing", k.audited);
    TCellBrush brush;
    TCellFont font;
    purchases.OnCellColor(row, TGridDrawState(), brush, font);
    EXPECT_EQ(font.Color, k.color) << k.what;
    EXPECT_EQ(font.StrikeOut, k.strike) << k.what;
  }
}

}  // namespace

// The lists name one kind of document one way: a purchase entered directly
// and one received from an order both read "采购入库", a sale entered
// directly and one delivered from an order "销售出库".
TEST_F(InvRoute, ADocumentEnteredOrConvertedFromAnOrderIsOneKindInItsList) {
  struct TSide {
    int order, direct, group;
    std::string cust, kind;
  };
  for (const TSide& side : {TSide{101, 103, 1002, kSupp, "采购入库"}, TSide{201, 203, 2002, kCust, "销售出库"}}) {
    SCOPED_TRACE(side.kind);
    const std::string direct = Stored("direct" + std::to_string(side.direct), side.direct, side.cust, 1, 10, true);
    const std::string order = Stored("order" + std::to_string(side.order), side.order, side.cust, 2, 20, true);
    TInvEditC o(side.order);
    ASSERT_TRUE(o.Read(order));
    TInvEditC d(o.PurToInvTypeID());
    ASSERT_TRUE(d.ReadData(Param(otPurToSR, order, o.ReadPur())));
    ASSERT_TRUE(d.Submit(stpSaveAudit));
    TInvRoute route(side.group);
    EXPECT_EQ(Row(route, direct).S("sr_TypeNM"), side.kind);
    EXPECT_EQ(Row(route, d.SrObj()->AID()).S("sr_TypeNM"), side.kind);
  }
}
