// Write-offs through their routes on a copy of the shipped database: every
// shipped kind saved, audited and un-audited in both book modes with the
// funds oracle checking both partners after each step; re-saves (an item
// dropped, an audited write-off changed); voids and deletes releasing the
// items; refusals; a failing write anywhere in a save leaving the file as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uFnDocPost.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayDBCust.h"
#include "funds/uSaveDB_Fn.h"
#include "funds/uWriteOffDB.h"
#include "FundsFixture.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "support/FundsOracle.h"
#include "support/TableDump.h"
#include "support/TestDB.h"

namespace {

using namespace fundsfx;

const std::string kSuppA = "C00000000000000000000000000000A1";
const std::string kSuppB = "C00000000000000000000000000000B2";
const std::string kCustB = "C00000000000000000000000000000C3";

// Every table's rows as sorted texts, the error log left out: a refusal may
// record why, after its roll back.
std::string Dump() {
  SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diErr));
  return DumpTables();
}

bool Ok(const ISuperObject& ans) { return ans.IsObject() && !(ans.Has("Result") && !ans.B("Result")); }

// A picked item of a write-off list: the open item and the amount written off.
struct TPick {
  std::string Item;
  double Money = 0;
};

class WriteOffDB : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFundsRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name",
             {{kCust, "华丰商行"}, {kSuppA, "东方供应"}, {kSuppB, "西山供应"}, {kCustB, "南湖超市"}});
    PutAccounts();
    book.InitData(BookReply(false, kCust));
    UserMainDB = &book;
  }
  void TearDown() override { UserMainDB = nullptr; }

  void AuditByHand(bool on) {
    ISuperObject ab = ISuperObject::Object();
    ab.SetI("ab_IsAdu", on ? 1 : 0);
    book.UpdateBooks(ab);
  }

  std::string NextID(char lead) {
    char id[33];
    std::snprintf(id, sizeof id, "%c%031d", lead, ++FSeq);
    return id;
  }

  // An audited stock document that creates a claim, posted as the stock save does.
  std::string Document(int type, double amount, const std::string& cust) {
    return AuditedDocument(++FSeq, type, amount, cust);
  }

  // An audited advance (504 paid, 604 received): its item is keyed by fn_SRID.
  std::string Advance(int type, double amount, const std::string& cust) {
    const std::string id = NextID('F');
    PutAdvance(id, type, amount, cust, TodayText(), "YF" + std::to_string(FSeq), kCash, kCust);
    return id;
  }

  // The save request of a write-off as the editor sends it: the earlier
  // entries first (each 0 unless picked again), then the picked items of each
  // side merged into the entry of the same item; a kind without a right list
  // adds one entry without a document of the left total.
  ISuperObject Request(const std::string& fnID, int type, const std::string& cust, const std::string& custTo,
                       const std::vector<TPick>& left, const std::vector<TPick>& right, int sbjL, int sbjR,
                       int sbjNoDoc, const ISuperObject& earlier, int isAudit, const std::string& date = "") {
    ISuperObject fn = ISuperObject::Object();
    fn.SetS("fn_ID", fnID);
    fn.SetI("fn_TypeID", type);
    fn.SetS("fn_Code", "HX" + std::to_string(type));
    fn.SetS("fn_CustID", cust);
    fn.SetS("fn_CustToID", custTo);
    fn.SetS("fn_GuyID", kCust);
    fn.SetS("fn_Date", date.empty() ? TodayText() : date);
    fn.SetS("fn_Node", "核销备注");
    fn.SetI("fn_IsSR", 0);
    fn.SetI("State", 1);
    ISuperObject fne = TJons::Arr(earlier).Clone();
    for (ISuperObject e : fne) e.SetI("State", 0);
    auto merge = [&](const std::string& item, int sbj, double money) {
      ISuperObject into;
      for (ISuperObject e : fne)
        if (TJons::S(e, "fne_SRID") == item) into = e;
      if (!into) {
        into = ISuperObject::Object();
        fne.Add(into);
      }
      into.SetS("fne_SRID", item);
      into.SetI("fne_SbjCode", sbj);
      into.SetD("fne_Money", money);
      into.SetI("State", 1);
    };
    double sumL = 0;
    for (const TPick& p : left) {
      merge(p.Item, sbjL, p.Money);
      sumL += p.Money;
    }
    for (const TPick& p : right) merge(p.Item, sbjR, p.Money);
    if (sbjNoDoc) merge("", sbjNoDoc, sumL);
    ISuperObject req = ISuperObject::Object();
    req.SetO("Fn", fn);
    req.SetO("FnE", fne);
    req.SetI("IsAudit", isAudit);
    return req;
  }

  static ISuperObject Save(const ISuperObject& req) { return DataPostEx.Save("WriteOffDBSave", "ExSave", req.Clone()); }
  static ISuperObject Audit(const std::string& id, bool on) {
    ISuperObject d = ISuperObject::Object();
    d.SetS("fn_ID", id);
    return DataPostEx.Save("WriteOffDBSave", on ? "ExAudit" : "ExUnAudit", d);
  }
  static ISuperObject Read(const char* fun, const ISuperObject& data) {
    return DataPostEx.Exe("WriteOffDBRead", fun, data);
  }

  std::string OracleDiff() {
    TFundsOracle o(db.DB());
    return TFundsOracle::Diff(o.Expected(), o.Stored());
  }

  static double Residual(const std::string& id) {
    return SQLiteDB->GetValueD(diFnC, "fc_ID = " + TSqlMerge::X(id), "fc_RsdAmount");
  }
  static double AR(const std::string& c) { return SQLiteDB->GetValueD(diCust, "cn_ID = " + TSqlMerge::X(c), "cn_FcAR"); }
  static double AP(const std::string& c) { return SQLiteDB->GetValueD(diCust, "cn_ID = " + TSqlMerge::X(c), "cn_FcAP"); }
  // The entries of a write-off as stored, in id order: "id/item/subject/money/State/audit".
  static std::vector<std::string> Entries(const std::string& fnID) {
    std::vector<std::string> out;
    for (const ISuperObject& e : SQLiteDB->ExecQry(
             "SELECT HEX(fne_ID) AS ID, HEX(fne_SRID) AS SRID, fne_SbjCode, fne_Money, State, fne_Auditing FROM " +
             TSqlMerge::T(diFnE) + " WHERE fne_FNID = " + TSqlMerge::X(fnID) + " ORDER BY fne_ID"))
      out.push_back(e.S("ID") + "/" + TJons::S(e, "SRID") + "/" + e.S("fne_SbjCode") + "/" +
                    TFun::FloatToStrB(e.D("fne_Money"), 2) + "/" + e.S("State") + "/" + e.S("fne_Auditing"));
    return out;
  }

  TTestDB db;
  TTestLogon logon;
  TUserMain book;
  int FSeq = 0;
};

// ---- every shipped kind ----------------------------------------------------------

// The sides of each shipped kind as its record type gives them, the entry
// subjects of those sides, and what a write-off of it does to both partners.
struct TKindCase {
  int Type;
  int SideL, SideR;      // WoLTyp, WoRTyp of the shipped kind
  bool SecondPartner;    // IsCustT
  int SbjL, SbjR, SbjNoDoc;
};

TEST_F(WriteOffDB, EveryShippedKindSavedAuditedAndUnAuditedAgreesOnBothPartnersInBothBookModes) {
  const std::vector<TKindCase> kinds = {
      {301, woAR, woAP, false, 2401, 1402, 0},   {302, woAP, woNode, true, 1401, 0, 1404},
      {303, woDP, woAP, false, 1403, 1402, 0},   {311, woAP, woAR, false, 1401, 2402, 0},
      {312, woAR, woNode, true, 2401, 0, 2404},  {313, woDR, woAR, false, 2403, 2402, 0},
  };
  for (const bool byHand : {false, true}) {
    AuditByHand(byHand);
    for (const TKindCase& k : kinds) {
      SCOPED_TRACE(std::to_string(k.Type) + (byHand ? " audited by hand" : " audited on save"));
      // the shipped kind: its sides, and one entry subject for each
      ISuperObject items = ISuperObject::Parse(SQLiteDB->GetValue(
          "SELECT re_Items FROM " + TSqlMerge::T(diRecordno) + " WHERE re_ID = " + std::to_string(k.Type)));
      ASSERT_EQ(TJons::IV(items, "WoLTyp"), k.SideL);
      ASSERT_EQ(TJons::IV(items, "WoRTyp"), k.SideR);
      ASSERT_EQ(TJons::BV(items, "IsCustT"), k.SecondPartner);
      EXPECT_EQ(WoSbjL(k.SideL), k.SbjL);
      if (k.SideR == woNode)
        EXPECT_EQ(WoSbjNoDoc(k.SideL), k.SbjNoDoc);
      else
        EXPECT_EQ(WoSbjR(k.SideR), k.SbjR);

      // the open items of each side: the first partner's left side, and the
      // right side of the first partner or, with a second partner, nothing
      // (what moves becomes the second partner's item)
      const bool supplierSide = k.Type == 302 || k.Type == 303;
      const std::string first = supplierSide ? kSuppA : kCust;
      const std::string second = k.SecondPartner ? (supplierSide ? kSuppB : kCustB) : "";
      auto itemOf = [&](int side, double amount) {
        switch (side) {
          case woAP: return Document(102, amount, first);
          case woAR: return Document(202, amount, first);
          case woDP: return Advance(504, amount, first);
          default: return Advance(604, amount, first);
        }
      };
      const std::string l1 = itemOf(k.SideL, 300), l2 = itemOf(k.SideL, 50);
      const std::string r1 = k.SideR == woNode ? "" : itemOf(k.SideR, 200);
      if (!second.empty()) Document(supplierSide ? 102 : 202, 40, second);  // the second partner owes already
      ASSERT_EQ(OracleDiff(), "");
      const double arFirst = AR(first), apFirst = AP(first);
      const double arSecond = second.empty() ? 0 : AR(second), apSecond = second.empty() ? 0 : AP(second);

      // the read route offers the open items of both sides
      ISuperObject q = ISuperObject::Object();
      q.SetS("CustID", first);
      q.SetI("TypeID", k.SideL);
      int offered = 0;
      for (const ISuperObject& r : TJons::Arr(Read("ExReadNewRow", q)))
        offered += TJons::S(r, "ID") == l1 || TJons::S(r, "ID") == l2;
      EXPECT_EQ(offered, 2);

      // 120 of the left side written off: 100 of the first item, 20 of the second
      const std::vector<TPick> left = {{l1, 100}, {l2, 20}};
      const std::vector<TPick> right = r1.empty() ? std::vector<TPick>{} : std::vector<TPick>{{r1, 120}};
      ISuperObject ans = Save(Request("", k.Type, first, second, left, right, k.SbjL, k.SbjR, k.SbjNoDoc,
                                      ISuperObject(), 0));
      ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
      const std::string id = TJons::S(ans.O("Fn"), "fn_ID");
      ASSERT_FALSE(id.empty());
      EXPECT_EQ(TJons::S(ans.O("Fn"), "fn_SRID"), id);
      EXPECT_EQ(TJons::GetJArrCount(ans.A("FnC")), r1.empty() ? 2 : 3);
      EXPECT_EQ(OracleDiff(), "") << "saved";
      // without a right list: one entry without a document, of the left total
      const ISuperObject noDoc = SQLiteDB->ExecQry(
          "SELECT fne_SbjCode, fne_Money FROM " + TSqlMerge::T(diFnE) + " WHERE fne_FNID = " + TSqlMerge::X(id) +
          " AND fne_SRID = zeroblob(16) AND State = 1");
      ASSERT_EQ(noDoc.Length(), k.SideR == woNode ? 1u : 0u);
      if (k.SideR == woNode) {
        EXPECT_EQ(noDoc.At(0).I("fne_SbjCode"), k.SbjNoDoc);
        EXPECT_DOUBLE_EQ(noDoc.At(0).D("fne_Money"), 120);
      }

      auto expectPosted = [&](bool posted, const char* step) {
        SCOPED_TRACE(step);
        const double f = posted ? 1 : 0;
        EXPECT_NEAR(Residual(l1), 300 - 100 * f, 1e-6);
        EXPECT_NEAR(Residual(l2), 50 - 20 * f, 1e-6);
        if (!r1.empty()) {
          EXPECT_NEAR(Residual(r1), 200 - 120 * f, 1e-6);
        }
        if (!second.empty()) {
          // moved: the first partner 120 lower, the second 120 higher, the total kept
          const double was = supplierSide ? apFirst + apSecond : arFirst + arSecond;
          const double firstNow = supplierSide ? AP(first) : AR(first);
          const double secondNow = supplierSide ? AP(second) : AR(second);
          EXPECT_NEAR(firstNow, (supplierSide ? apFirst : arFirst) - 120 * f, 1e-6);
          EXPECT_NEAR(secondNow, (supplierSide ? apSecond : arSecond) + 120 * f, 1e-6);
          EXPECT_NEAR(firstNow + secondNow, was, 1e-6);
          // what moved is an open item of the second partner, offered to its write-offs
          ISuperObject q2 = ISuperObject::Object();
          q2.SetS("CustID", second);
          q2.SetI("TypeID", k.SideL);
          ISuperObject moved = TJons::GetJArrRow("ID", id, Read("ExReadNewRow", q2));
          EXPECT_EQ(!TJons::IsNull(moved), posted);
          if (posted) {
            EXPECT_NEAR(TJons::DV(moved, "MoneyN"), 120, 1e-9);
            EXPECT_EQ(TJons::S(moved, "Code"), "HX" + std::to_string(k.Type));
          }
        }
        EXPECT_EQ(OracleDiff(), "");
      };
      expectPosted(!byHand, "saved");
      if (byHand) {
        ASSERT_TRUE(Ok(Audit(id, true)));
        expectPosted(true, "audited");
        ASSERT_TRUE(Ok(Audit(id, false)));
        expectPosted(false, "un-audited");
        ASSERT_TRUE(Ok(Audit(id, true)));
        expectPosted(true, "audited again");
      }

      // the list shows the write-off once, at half the sum of its entries
      ISuperObject lq = ISuperObject::Object();
      lq.SetI("TypeID", k.Type);
      ISuperObject list = Read("ExReadList", lq);
      ASSERT_EQ(TJons::GetJArrCount(list), 1) << list.AsJSon();
      EXPECT_NEAR(TJons::DV(list.At(0), "SumAmount"), 120, 1e-9);
      const std::string names = TJons::S(list.At(0), "CustNM");
      if (second.empty()) {
        EXPECT_EQ(names.find(" -> "), std::string::npos) << names;
      } else {
        EXPECT_EQ(names, (supplierSide ? std::string("东方供应") : std::string("华丰商行")) + " -> " +
                             (supplierSide ? "西山供应" : "南湖超市"));
      }

      // voided, then deleted from the list: the write-off releases every item
      // and takes back what it moved
      for (const int state : {2, 0}) {
        ISuperObject d = ISuperObject::Object();
        d.SetS("fn_ID", id);
        d.SetI("State", state);
        if (state == 2 && byHand) {
          ASSERT_TRUE(Ok(Audit(id, false)));  // the list voids an audited one only after its un-audit
        }
        ISuperObject st = DataPostEx.Save("PayOtherDBSave", "ExState", d);
        ASSERT_TRUE(Ok(st)) << st.AsJSon();
        expectPosted(false, state == 2 ? "voided" : "deleted");
      }
    }
  }
}

// A list row is ticked by one test, for the sums shown and the entries sent.
TEST(WriteOffSel, ARowIsTickedWhenItsSelReadAsAnIntegerIsAbove0) {
  const struct {
    const char* Row;
    bool Ticked;
  } cases[] = {{R"({"Sel":1})", true},    {R"({"Sel":"1"})", true},  {R"({"Sel":2})", true},
               {R"({"Sel":true})", true}, {R"({"Sel":0})", false},   {R"({"Sel":"0"})", false},
               {R"({})", false},          {R"({"Sel":""})", false},  {R"({"Sel":"是"})", false},
               {R"({"Sel":-1})", false},  {R"({"Sel":null})", false}};
  for (const auto& c : cases) EXPECT_EQ(WoRowSel(ISuperObject::Parse(c.Row)), c.Ticked) << c.Row;
  EXPECT_FALSE(WoRowSel(ISuperObject()));
}

// ---- saving again ------------------------------------------------------------------

// Receivables of 300 and 50 against a payable of 200 of one partner (301).
TEST_F(WriteOffDB, ASaveAgainDropsTheUntickedItemKeepsTheOtherIdsAndReauditsAnAuditedWriteOff) {
  AuditByHand(true);
  const std::string a1 = Document(202, 300, kCust), a2 = Document(202, 50, kCust), p1 = Document(102, 200, kCust);
  ISuperObject ans = Save(Request("", 301, kCust, "", {{a1, 100}, {a2, 20}}, {{p1, 120}}, 2401, 1402, 0,
                                  ISuperObject(), 1));
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  const std::string id = TJons::S(ans.O("Fn"), "fn_ID");
  const std::vector<std::string> first = Entries(id);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NEAR(Residual(a2), 30, 1e-6);
  EXPECT_EQ(OracleDiff(), "");

  // a2 unticked, p1 cut to 100: the audited write-off is taken out of the
  // books, written and, asked to, audited again, every entry alike
  // (the header as the editor holds it: the read answer's, names and flags included)
  ISuperObject req = Request(id, 301, kCust, "", {{a1, 100}}, {{p1, 100}}, 2401, 1402, 0, ans.A("FnE"), 1);
  ASSERT_EQ(TJons::IV(ans.O("Fn"), "fn_Auditing"), 1);
  ASSERT_FALSE(TJons::S(ans.O("Fn"), "fn_CustNM").empty());
  req.SetO("Fn", ans.O("Fn").Clone());
  ans = Save(req);
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  std::vector<std::string> now = Entries(id);
  ASSERT_EQ(now.size(), 3u);
  for (size_t i = 0; i < now.size(); ++i) {
    SCOPED_TRACE(now[i]);
    EXPECT_EQ(now[i].substr(0, 32), first[i].substr(0, 32));  // the same ids
    const bool dropped = now[i].find(a2) != std::string::npos;
    EXPECT_EQ(now[i].substr(now[i].size() - 4), dropped ? "/0/1" : "/1/1");
  }
  EXPECT_NEAR(Residual(a1), 200, 1e-6);
  EXPECT_NEAR(Residual(a2), 50, 1e-6);
  EXPECT_NEAR(Residual(p1), 100, 1e-6);
  EXPECT_EQ(TJons::GetJArrCount(ans.A("FnC")), 2);
  EXPECT_EQ(OracleDiff(), "");

  // saved again without asking for the audit: it stays un-audited, whole
  ans = Save(Request(id, 301, kCust, "", {{a1, 100}}, {{p1, 100}}, 2401, 1402, 0, ans.A("FnE"), 0));
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  EXPECT_EQ(TJons::IV(ans.O("Fn"), "fn_Auditing"), 0);
  for (const std::string& e : Entries(id)) EXPECT_EQ(e.back(), '0') << e;
  EXPECT_NEAR(Residual(a1), 300, 1e-6);
  EXPECT_NEAR(Residual(p1), 200, 1e-6);
  EXPECT_EQ(OracleDiff(), "");

  // a request without an earlier entry drops it as well
  ans = Save(Request(id, 301, kCust, "", {{a1, 80}}, {{p1, 80}}, 2401, 1402, 0, ISuperObject(), 1));
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  int valid = 0;
  for (const std::string& e : Entries(id)) valid += e.find("/1/1") != std::string::npos;
  EXPECT_EQ(valid, 2);
  EXPECT_NEAR(Residual(a1), 220, 1e-6);
  EXPECT_NEAR(Residual(p1), 120, 1e-6);
  EXPECT_EQ(OracleDiff(), "");
}

// ---- refusals -------------------------------------------------------------------------

TEST_F(WriteOffDB, RefusalsLeaveTheFileAsItWas) {
  AuditByHand(true);
  const std::string a1 = Document(202, 300, kCust), p1 = Document(102, 200, kCust);
  ISuperObject saved = Save(Request("", 301, kCust, "", {{a1, 50}}, {{p1, 50}}, 2401, 1402, 0, ISuperObject(), 1));
  ASSERT_TRUE(Ok(saved)) << saved.AsJSon();
  const std::string id = TJons::S(saved.O("Fn"), "fn_ID");
  // a voided one, for the save of a document no longer valid
  ISuperObject voided = Save(Request("", 301, kCust, "", {{a1, 10}}, {{p1, 10}}, 2401, 1402, 0, ISuperObject(), 0));
  ASSERT_TRUE(Ok(voided));
  const std::string voidID = TJons::S(voided.O("Fn"), "fn_ID");
  std::string mess;
  ASSERT_TRUE(TFnDocPost::InOneTransaction([&] { TFnDocPost().SetState(voidID, 2); }, mess)) << mess;
  // one stored in a month since closed
  const std::string lastMonth = TFun::DateToStrA(book.MPerDate(0) - 1);
  ISuperObject old = Save(Request("", 301, kCust, "", {{a1, 5}}, {{p1, 5}}, 2401, 1402, 0, ISuperObject(), 0));
  ASSERT_TRUE(Ok(old));
  const std::string oldID = TJons::S(old.O("Fn"), "fn_ID");
  ISuperObject back = ISuperObject::Object();
  back.SetS("fn_Date", lastMonth);
  SQLiteDB->UpdateData(diFn, "fn_ID = " + TSqlMerge::X(oldID), back);
  ASSERT_EQ(OracleDiff(), "");

  const std::string period = "请在" + TFun::DateToStrA(book.MPerDate(0)) + "至" + TFun::DateToStrA(book.PeriodEnd(0)) + "之间";
  auto side = [](int v) {
    ISuperObject d = ISuperObject::Object();
    d.SetS("CustID", kCust);
    d.SetI("TypeID", v);
    return d;
  };
  struct TRefusal {
    const char* What;
    std::function<ISuperObject()> Run;
    std::string Mess;
  };
  const std::vector<TRefusal> cases = {
      {"a new date in a closed month",
       [&] { return Save(Request("", 301, kCust, "", {{a1, 5}}, {{p1, 5}}, 2401, 1402, 0, ISuperObject(), 0, lastMonth)); },
       period},
      {"a stored date in a closed month", [&] {
         return Save(Request(oldID, 301, kCust, "", {{a1, 6}}, {{p1, 6}}, 2401, 1402, 0, old.A("FnE"), 0));
       }, period},
      {"the audit of a closed month", [&] { return Audit(oldID, true); }, period},
      {"the un-audit of a closed month", [&] { return Audit(oldID, false); }, period},
      {"a voided write-off saved", [&] {
         return Save(Request(voidID, 301, kCust, "", {{a1, 10}}, {{p1, 10}}, 2401, 1402, 0, voided.A("FnE"), 0));
       }, TJons::S(voided.O("Fn"), "fn_Code") + cMsgFnNotValid},
      {"an unknown write-off audited", [&] { return Audit("E0000000000000000000000000000099", true); }, "财务单据没找到！"},
      {"a move without the second partner", [&] {
         return Save(Request("", 302, kSuppA, "", {{p1, 5}}, {}, 1401, 0, 1404, ISuperObject(), 0));
       }, "请输入有效的转入供应商！"},
      {"a move to the same partner", [&] {
         return Save(Request("", 312, kCust, kCust, {{a1, 5}}, {}, 2401, 0, 2404, ISuperObject(), 0));
       }, "请输入有效的转入客户！"},
      {"more written off than is open", [&] {
         return Save(Request("", 301, kCust, "", {{a1, 301}}, {{p1, 301}}, 2401, 1402, 0, ISuperObject(), 1));
       }, "已核销完成，不能重复核销！"},
      {"a request without header", [&] { return Save(ISuperObject::Object()); }, "提交数据有误！"},
      {"a side without open items (5)", [&] { return Read("ExReadNewRow", side(woBd)); }, "参数调用错误"},
      {"a side without open items (6)", [&] { return Read("ExReadNewRow", side(woNn)); }, "参数调用错误"},
      {"an unknown side", [&] { return Read("ExReadNewRow", side(9)); }, "参数调用错误"},
  };
  const std::string before = Dump();
  for (const TRefusal& c : cases) {
    SCOPED_TRACE(c.What);
    ISuperObject ans = c.Run();
    EXPECT_FALSE(Ok(ans)) << ans.AsJSon();
    EXPECT_EQ(ans.S("ResultMess"), c.Mess);
    EXPECT_TRUE(Dump() == before);
  }

  // a user without the audit right may save, but neither audit, un-audit nor
  // change an audited write-off (its save takes the audit away)
  book.SwitchUser(BookReply(true, kCust, true));
  ASSERT_TRUE(book.U_IsNotAdu());
  for (const auto& run : std::vector<std::function<ISuperObject()>>{
           [&] { return Save(Request(id, 301, kCust, "", {{a1, 60}}, {{p1, 60}}, 2401, 1402, 0, saved.A("FnE"), 1)); },
           [&] { return Save(Request(id, 301, kCust, "", {{a1, 60}}, {{p1, 60}}, 2401, 1402, 0, saved.A("FnE"), 0)); },
           [&] { return Audit(id, true); }, [&] { return Audit(id, false); }}) {
    ISuperObject ans = run();
    EXPECT_EQ(ans.S("ResultMess"), cMsgRightRefused);
    EXPECT_TRUE(Dump() == before);
  }
  EXPECT_TRUE(Ok(Save(Request("", 301, kCust, "", {{a1, 60}}, {{p1, 60}}, 2401, 1402, 0, ISuperObject(), 0))));
  EXPECT_EQ(OracleDiff(), "");
}

// The sides the read route answers for a partner.
TEST_F(WriteOffDB, TheOpenItemsOfEachSideOfAPartner) {
  const std::string ap = Document(102, 70, kCust), ar = Document(202, 80, kCust);
  const std::string dp = Advance(504, 30, kCust), dr = Advance(604, 40, kCust);
  Document(202, 90, kCustB);  // another partner's
  const std::string done = Document(202, 10, kCust);
  ASSERT_TRUE(Ok(Save(Request("", 313, kCust, "", {{dr, 10}}, {{done, 10}}, 2403, 2402, 0, ISuperObject(), 1))));
  const struct {
    int Side;
    std::vector<std::string> Items;
  } cases[] = {{woNode, {}}, {woDP, {dp}}, {woAP, {ap}}, {woDR, {dr}}, {woAR, {ar}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Side);
    ISuperObject d = ISuperObject::Object();
    d.SetS("CustID", kCust);
    d.SetI("TypeID", c.Side);
    ISuperObject rows = Read("ExReadNewRow", d);
    ASSERT_TRUE(rows.IsArray()) << rows.AsJSon();
    std::vector<std::string> got;
    for (const ISuperObject& r : rows) {
      got.push_back(TJons::S(r, "ID"));
      EXPECT_EQ(TJons::IV(r, "Sel"), 0);
    }
    EXPECT_EQ(got, c.Items);
  }
}

// ---- a failing write ------------------------------------------------------------------------

TEST_F(WriteOffDB, AFailingWriteAnywhereInASaveLeavesTheFileAsItWas) {
  const std::string a1 = Document(102, 300, kSuppA);
  Document(102, 40, kSuppB);
  ISuperObject first = Save(Request("", 302, kSuppA, kSuppB, {{a1, 100}}, {}, 1401, 0, 1404, ISuperObject(), 0));
  ASSERT_TRUE(Ok(first)) << first.AsJSon();
  const std::string id = TJons::S(first.O("Fn"), "fn_ID");
  // saved again (the audited write-off out of the books, written, audited)
  const ISuperObject again = Request(id, 302, kSuppA, kSuppB, {{a1, 150}}, {}, 1401, 0, 1404, first.A("FnE"), 0);
  const std::string before = Dump();

  int64_t writes = 0;
  {
    TTestDB probe;
    TTestLogon probeLogon;
    PutNamed(diCust, "cn_ID", "cn_Name", {{kSuppA, "东方供应"}, {kSuppB, "西山供应"}});
    FSeq = 0;
    const std::string b1 = Document(102, 300, kSuppA);
    Document(102, 40, kSuppB);
    ISuperObject f = Save(Request("", 302, kSuppA, kSuppB, {{b1, 100}}, {}, 1401, 0, 1404, ISuperObject(), 0));
    ASSERT_TRUE(Ok(f));
    const int64_t start = TSQLiteDB::WriteCount();
    ASSERT_TRUE(Ok(Save(Request(TJons::S(f.O("Fn"), "fn_ID"), 302, kSuppA, kSuppB, {{b1, 150}}, {}, 1401, 0, 1404,
                                f.A("FnE"), 0))));
    writes = TSQLiteDB::WriteCount() - start;
  }
  ASSERT_GT(writes, 5);
  for (int k = 1; k <= writes; ++k) {
    TSQLiteDB::SetWriteFault(k);
    ISuperObject ans = Save(again);
    TSQLiteDB::SetWriteFault(0);
    EXPECT_FALSE(Ok(ans)) << "write " << k;
    EXPECT_FALSE(ans.S("ResultMess").empty()) << "write " << k;
    ASSERT_TRUE(Dump() == before) << "write " << k << " of " << writes;
  }
  ISuperObject ok = Save(again);
  ASSERT_TRUE(Ok(ok)) << ok.AsJSon();
  EXPECT_NEAR(AP(kSuppA), 150, 1e-6);
  EXPECT_NEAR(AP(kSuppB), 190, 1e-6);
  EXPECT_EQ(OracleDiff(), "");
}

}  // namespace
