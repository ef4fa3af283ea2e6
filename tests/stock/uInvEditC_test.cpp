// The stock document editor's controller over a copy of the shipped database
// with the real read and save routes: documents opened by every open type,
// reads that fail keeping the document shown, the audit right, un-audit only
// in books that audit by hand, the print input, the serial-line rule, and
// purchases, orders, deliveries, returns and transfers saved through it.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "funds/uPurPayC.h"
#include "shell/uRecordNo.h"
#include "shell/uRights.h"
#include "stock/uInvDBSave.h"
#include "stock/uInvEditC.h"
#include "ui/uInvMenuLast.h"

using namespace savefx;

namespace {

// Written to au_IsNotAdu by UserMayNotAudit; with it set, UserMain->U_IsNotAdu() answers true and
// the controller refuses the audit and un-audit save types.
constexpr int kIsNotAduUser = 1;


// Fixture for the controller tests. It points the program's globals at objects it owns and records
// what the controller tells the user and what it hands to the printer, so a test can check both
// after a call. The static helpers read the results from the database itself, not from the
// controller, so a wrong answer kept in memory cannot pass as a stored one.
class InvEditC : public SaveFixture {
 protected:
  TRecNo catalog;
  // Grows through the whole test. A test clears it before an action whose message may have been
  // shown before, otherwise Tipped would find the earlier one.
  std::vector<std::string> tips;
  std::vector<TInvPrintInput> prints;

  // The base class sets up first, since logon and book come from it and are used here. Both hooks
  // capture this, so they must not outlive the fixture object.
  void SetUp() override {
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TInvEditC::SetPrintHook([this](const TInvPrintInput& p) { prints.push_back(p); });
  }
  // Takes the hooks and globals away before the base class tears down. GoogleTest builds a new
  // fixture object for each test, so a hook left in place would push into vectors that no longer
  // exist.
  void TearDown() override {
    TInvEditC::SetPrintHook(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
  // Compares the whole text, so a tip that merely contains the message does not count.
  bool Tipped(const std::string& t) const {
    for (const std::string& s : tips)
      if (s == t) return true;
    return false;
  }

  // The header of a new document.
  static void Head(TInvEditC& c, const std::string& cust, const std::string& depot = kDepotA,
                   const std::string& depotTo = "") {
    // Call this after ReadData, which fills the document anew. The date is left as ReadData set
    // it; a test that needs another day sets it afterwards. A transfer passes an empty partner,
    // and then the name stays empty too.
    TInvSR* h = c.SrObj();
    h->SetCustID(cust);
    h->SetCustNM(cust.empty() ? "" : "往来");
    h->SetDepotID(depot);
    h->SetDepotNM("主仓");
    h->SetDepotToID(depotTo);
    h->SetDepotToNM(depotTo.empty() ? "" : "分仓");
    h->SetGuyID(kUser);
  }
  // A commodity on the empty last line (or on a new one).
  static ISuperObject AddLine(TInvEditC& c, const std::string& cm, double num, double amount) {
    TInvSrE* e = c.SreObj();
    // CountAll is asked first because the index CountAll() - 1 needs at least one row. The row
    // returned is the one in the list, not a copy: callers change it afterwards and the controller
    // sees the change.
    ISuperObject r = e->CountAll() > 0 && e->IsLastRowEmpty() ? e->GetCmmdtItem(e->CountAll() - 1)
                                                                : e->AddNullCmmRow(true);
    r.SetS("sre_CmID", cm);
    r.SetS("sre_CmNM", cm == kCm1 ? "螺丝" : "螺母");
    r.SetS("sre_Unit", "个");
    r.SetD("sre_Num", num);
    // The price follows from the other two, 10 pieces for 50 giving 5. Quantity 0, used to build a
    // faulty line, gets price 0 instead of a division by zero.
    r.SetD("sre_Price", num > 0 ? amount / num : 0);
    r.SetD("sre_Amount", amount);
    return r;
  }
  // A new document of zType saved (and audited when asked) through a controller.
  std::string SaveNew(int zType, const std::string& cust, double num, double amount, double paid = 0,
                      TSaveType how = stpSave, const std::string& depotTo = "") {
    // The controller lives only inside this helper, so callers continue from the stored document
    // by its id. The checks are EXPECT and not ASSERT because a fatal GoogleTest assertion can
    // stand only in a function returning void; after a failure the helper therefore runs on and
    // returns whatever id there is.
    TInvEditC c(zType);
    EXPECT_TRUE(c.ReadData(Param(otNode)));
    Head(c, cust, kDepotA, depotTo);
    AddLine(c, kCm1, num, amount);
    // With nothing paid no payment row is made at all, which is not the same input as a row of
    // amount 0.
    if (paid > 0) c.SrfObj()->PTMoney().SetOneRowAcc(kAcc, paid);
    EXPECT_TRUE(c.Submit(how)) << (tips.empty() ? "" : tips.back());
    return c.SrObj()->AID();
  }
  // Looks at the one commodity kCm1, so stock checks made through this helper do not notice
  // movements of kCm2.
  static ISuperObject Stock(const std::string& depot) {
    return SQLiteDB->ExecQry("SELECT i_Num, i_Amount FROM " + TSqlMerge::T(diInv) + " WHERE i_CmID = " +
                             TSqlMerge::X(kCm1) + " AND i_DepotID = " + TSqlMerge::X(depot));
  }
  static double StockNum(const std::string& depot) {
    ISuperObject r = Stock(depot);
    // A depot that never held the commodity has no row; it counts as a stock of 0, so a test
    // cannot tell a missing row from an empty one here.
    return r.Length() ? r.At(0).D("i_Num") : 0;
  }
  static double StockAmount(const std::string& depot) {
    ISuperObject r = Stock(depot);
    return r.Length() ? r.At(0).D("i_Amount") : 0;
  }
  static double Entry(const std::string& where) {
    // SQLite's TOTAL gives 0.0 when no row matches, where SUM would give NULL. The condition is
    // joined with AND, so one containing OR needs its own parentheses. Without a document id in it
    // the sum runs over the entries of all documents.
    return SQLiteDB->GetValueD("SELECT TOTAL(fne_Money) AS M FROM " + TSqlMerge::T(diFnE) + " WHERE State = 1 AND " +
                                   where,
                               "M");
  }
  static int64_t Audited(const std::string& id) {
    return SQLiteDB->GetValueI(
        "SELECT sr_Auditing AS A FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " + TSqlMerge::X(id), "A");
  }
  // Builds the answer a user switch would bring and feeds it to the book, so the right is read the
  // way the program reads it. It has to run after SetUp has pointed UserMain at book.
  void UserMayNotAudit() {
    ISuperObject reply = ISuperObject::Object();
    ISuperObject user = ISuperObject::Object();
    user.SetS("au_ID", kUser);
    user.SetI("au_IsNotAdu", kIsNotAduUser);
    reply.SetO("User", user);
    book.SwitchUser(reply);
  }
};

// ---- open types ----------------------------------------------------------------

TEST_F(InvEditC, EveryOpenTypeFillsTheDocumentAndItsLocks) {
  // a purchase, an order with money paid on it, its delivery with a discount
  // and money paid now, and a plain sale
  SaveNew(103, kSupp, 20, 100);
  // Twenty pieces for 200 with 40 paid in advance: enough for a delivery of six, a copy of it with
  // six more, and a rest that can still be counted at the end.
  const std::string order = SaveNew(201, kCust, 20, 200, 40);
  ISuperObject prepared;
  std::string delivery, deliveryCode;
  {
    TInvEditC o(201);
    ASSERT_TRUE(o.Read(order));
    prepared = o.ReadPur();
    ASSERT_FALSE(prepared.IsNil());
    TInvEditC d(202);
    // The prepared document is passed as JSON text inside a string value here, while the order
    // conversion test further down passes the object itself. ReadData must take both forms.
    ASSERT_TRUE(d.ReadData(Param(otPurToSR, order, ISuperObject::String(prepared.AsJSon()))));
    // six of the twenty
    ISuperObject l = d.SreObj()->GetCmmdtItem(0);
    l.SetD("sre_Num", 6);
    l.SetD("sre_Amount", 60);
    // The numbers close exactly: goods 60, less discount 5, less the 40 paid on the order, leave
    // 15, which is the amount paid now.
    d.SrfObj()->DiscMoney().SetOneRowSomm("折扣金额", 5);
    d.SrfObj()->PTMoney().SetOneRowAcc(kAcc, 15);
    ASSERT_TRUE(d.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
    delivery = d.SrObj()->AID();
    ASSERT_NEAR(Entry("fne_SbjCode = 2302"), 40, 1e-6);
    // a code of its own, so that the copy's new code shows
    deliveryCode = "XS-OLD";
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET sr_Code = 'XS-OLD' WHERE sr_ID = " +
                      TSqlMerge::X(delivery));
  }
  const std::string sale = SaveNew(203, kCust, 4, 48, 48);
  ISuperObject saleLines = Lines(sale);
  ASSERT_EQ(saleLines.Length(), 1u);
  std::string saleCode;
  {
    TInvEditC s(203);
    ASSERT_TRUE(s.Read(sale));
    saleCode = s.SrObj()->Code();
  }
  // A prepared document with no more than partner, depot and one line: no ids, no date, no code
  // and an empty fund part. Three of the cases below open it under different open types, so the
  // differences in their locks come from the type and the open type, not from the data.
  ISuperObject fromOrder = ISuperObject::Parse(
      R"({"SR":{"sr_CustID":")" + kCust + R"(","sr_DepotID":")" + kDepotA + R"("},"SRE":[{"sre_CmID":")" + kCm1 +
      R"(","sre_Num":2,"sre_Amount":20}],"SRF":{},"SRFE":[]})");

  struct TCase {
    const char* Name;
    int Type;
    int Open;
    std::string ID;
    ISuperObject Data;
    // The expected answers of IsNewSt, IsCustEnabled, IsDepotEnabled and IsRefundLock, in this
    // order.
    bool IsNew, CustOn, DepotOn, RefundLock;
  };
  // Locks depend on the record type as well as the open type. The copy of a delivery is new and
  // still has its partner fixed, as type 202 has even when blank; a document from a stock check
  // fixes the depot but not the partner; a return leaves both free and locks the refund instead.
  const std::vector<TCase> cases = {
      {"stored sale", 203, otNode, sale, {}, false, false, false, false},
      {"blank", 203, otNode, "", {}, true, true, true, false},
      {"copy of a delivery", 202, otCopy, delivery, {}, true, false, false, false},
      {"return from a sale", 222, otBack, sale, {}, true, true, true, true},
      {"converted order", 202, otPurToSR, order, fromOrder, true, false, false, false},
      {"from a stock check", 203, otChkToSr, "", fromOrder, true, true, false, false},
      {"prepared", 103, otToSr, "", fromOrder, true, true, true, false},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    // A new controller for each case, so that no lock or open type is carried over from the case
    // before.
    TInvEditC c(k.Type);
    ASSERT_TRUE(c.ReadData(Param(k.Open, k.ID, k.Data)));
    EXPECT_EQ(c.OpenType(), k.Open);
    EXPECT_EQ(c.IsNewSt(), k.IsNew);
    EXPECT_EQ(c.IsCustEnabled(), k.CustOn);
    EXPECT_EQ(c.IsDepotEnabled(), k.DepotOn);
    EXPECT_EQ(c.IsRefundLock(), k.RefundLock);
  }

  // a copy: a new document of today without ids, batches, serials or the
  // order's deposit, release and advance; discount and money paid now stay
  {
    TInvEditC c(202);
    ASSERT_TRUE(c.ReadData(Param(otCopy, delivery)));
    EXPECT_EQ(c.SrObj()->AID(), "");
    EXPECT_NE(c.SrObj()->Code(), deliveryCode);
    EXPECT_EQ(TFun::DateToStrA(c.SrObj()->SrDate()), Day(0));
    ASSERT_GE(c.SreObj()->CountAll(), 1);
    // AList holds the rows without a commodity as well, so this also proves that no leftover id
    // sits on an empty row.
    for (const ISuperObject& r : c.SreObj()->AList()) {
      EXPECT_EQ(TJons::S(r, "sre_ID"), "");
      EXPECT_EQ(TJons::S(r, "sre_IMEI"), "");
    }
    TInvPay* p = c.SrfObj();
    EXPECT_EQ(p->AID(), "");
    EXPECT_EQ(p->DepsMoney().Count() + p->AdvMoney().Count() + p->WFAMoney().Count(), 0);
    EXPECT_NEAR(p->DiscMoney().Sum(), 5, 1e-6);
    EXPECT_NEAR(p->PTMoney().Sum(), 15, 1e-6);
    // it stays a delivery of the same order, line by line
    EXPECT_EQ(c.SrObj()->PurID(), order);
    const std::string orderLine = Lines(order).At(0).S("ID");
    for (const ISuperObject& r : c.SreObj()->AList()) {
      // Rows without a commodity belong to no order line and are passed over.
      if (!TJons::S(r, "sre_CmID").empty()) {
        EXPECT_EQ(TJons::S(r, "sre_PurEID"), orderLine);
      }
    }
    // saved, it takes no deposit of the order again and delivers six more
    const double deposits = Entry("fne_SbjCode IN (2302, 2304, 2501)");
    // The total of the deposit entries was taken just before, so the comparison after the save
    // shows what the copy itself adds, whatever earlier documents wrote.
    ASSERT_TRUE(c.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
    EXPECT_NEAR(Entry("fne_SbjCode IN (2302, 2304, 2501)"), deposits, 1e-6);
    TInvEditC o(201);
    ASSERT_TRUE(o.Read(order));
    ISuperObject rest = o.ReadPur();
    ASSERT_FALSE(rest.IsNil());
    ASSERT_EQ(rest.A("SRE").Length(), 1u);
    // Of the 20 ordered, the first delivery took 6 and the saved copy 6 more, so 8 are left to
    // convert.
    EXPECT_DOUBLE_EQ(rest.A("SRE").At(0).D("sre_Num"), 8);
  }

  // a return from the sale: the return type, the sale named, each line
  // naming its sale line, no fund part
  {
    TInvEditC c(222);
    ASSERT_TRUE(c.ReadData(Param(otBack, sale)));
    TInvSR* h = c.SrObj();
    EXPECT_EQ(h->SRTypeID(), 222);
    EXPECT_EQ(h->BackID(), sale);
    EXPECT_EQ(h->PurCode(), saleCode);
    EXPECT_NE(h->Code(), saleCode);
    EXPECT_EQ(h->AID(), "");
    EXPECT_EQ(h->CustID(), kCust);
    ASSERT_EQ(c.SreObj()->Count(), 1);
    ISuperObject l = c.SreObj()->GetCmmdtItem(0);
    // The return line names the sale line it reverses. That link is what lets the return come back
    // at the sale's cost, which AReturnFromADeliveryBringsStockBackAtItsCost checks.
    EXPECT_EQ(TJons::S(l, "sre_SREID"), saleLines.At(0).S("ID"));
    EXPECT_EQ(TJons::S(l, "sre_ID"), "");
    EXPECT_EQ(TJons::IV(l, "sre_TypeID"), 222);
    TInvPay* p = c.SrfObj();
    // Counts cannot be negative, so a sum of 0 proves that each of the six lists is empty.
    EXPECT_EQ(p->DiscMoney().Count() + p->ExpMoney().Count() + p->PTMoney().Count() + p->DepsMoney().Count() +
                  p->AdvMoney().Count() + p->WFAMoney().Count(),
              0);
    EXPECT_EQ(TJons::IV(p->FnData(), "fn_TypeID"), 601);
  }
}

TEST_F(InvEditC, AFailedOrEmptyReadKeepsTheDocumentShown) {
  const std::string sale = SaveNew(203, kCust, 4, 48, 48);
  TInvEditC c(203);
  ASSERT_TRUE(c.Read(sale));
  // Kept to show later that the very same stored line is still in the list, not a blank or rebuilt
  // one that looks alike.
  const std::string lineID = TJons::S(c.SreObj()->GetCmmdtItem(0), "sre_ID");
  ASSERT_FALSE(lineID.empty());

  struct TCase {
    const char* Name;
    ISuperObject Param;
    std::string Tip;
  };
  const std::string missing = stockfx::Id('9', 9);
  // Three ways to fail: the document is not in the store, the prepared text cannot be parsed or is
  // itself a refusal carrying its own message, or it parses but has an empty header. A refusal's
  // message must reach the user unchanged.
  const std::vector<TCase> cases = {
      {"missing document", Param(otNode, missing), cMsgInvGone},
      {"copy of a missing document", Param(otCopy, missing), cMsgInvGone},
      {"return from a missing document", Param(otBack, missing), cMsgInvGone},
      {"prepared text that is no document", Param(otPurToSR, "", ISuperObject::String("{kein")), ""},
      {"refused prepared document", Param(otPurToSR, "", ISuperObject::Parse(R"({"Result":false,"ResultMess":"读取失败"})")),
       "读取失败"},
      {"prepared document without header", Param(otToSr, "", ISuperObject::Parse(R"({"SR":{},"SRE":[]})")),
       cMsgInvGone},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    // Several cases expect the same message, so without this the tip of one case would satisfy the
    // next.
    tips.clear();
    EXPECT_FALSE(c.ReadData(k.Param));
    // An empty Tip means that the message is not checked, not that none may appear.
    if (!k.Tip.empty()) {
      EXPECT_TRUE(Tipped(k.Tip));
    }
    // Each part is looked at separately, because a reader that replaced the header before finding
    // the lines unusable would leave a mixed document. The open type must stay otNode too,
    // although the failed call asked for another one.
    EXPECT_EQ(c.SrObj()->AID(), sale);
    EXPECT_EQ(c.OpenType(), otNode);
    ASSERT_EQ(c.SreObj()->Count(), 1);
    EXPECT_EQ(TJons::S(c.SreObj()->GetCmmdtItem(0), "sre_ID"), lineID);
    EXPECT_NEAR(c.SrfObj()->PTMoney().Sum(), 48, 1e-6);
  }
  EXPECT_FALSE(c.Read(missing));
  EXPECT_EQ(c.SrObj()->AID(), sale);

  // saving what is shown still writes the sale and nothing else
  const int64_t docs = Count(diSR, "1 = 1");
  // Had a failed read cleared the id, this save would add a second document, and the count of
  // documents would rise by one.
  ASSERT_TRUE(c.Submit(stpSave));
  EXPECT_EQ(Count(diSR, "1 = 1"), docs);
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(sale) + " AND State = 1"), 1);
}

// A document whose state changes in the store after it was read (another
// page, its list): ReReadChanged takes the new state and says so, an
// unchanged one and a new document are left alone, and the states the page
// may not change are read-only.
TEST_F(InvEditC, AStateChangedElsewhereIsReadAgain) {
  // The book must audit by hand: otherwise the first save would already post the sale, and the
  // un-audit step would be refused.
  AuditByHand(true);
  const std::string sale = SaveNew(203, kCust, 4, 48);
  TInvEditC c(203);
  ASSERT_TRUE(c.Read(sale));
  EXPECT_FALSE(c.ReReadChanged()) << "nothing changed";
  EXPECT_FALSE(c.IsReadOnlySt());
  // The steps build on each other, each starting from the state the one before left. The un-audit
  // has to come before the voiding, since in audit mode an audited document can be neither voided
  // nor deleted.
  const struct {
    const char* what;
    const char* fun;   // the change in the store
    int state;         // for ExState
    TSeal seal;
    bool readOnly;
  } steps[] = {
      {"audited", "ExAudit", 0, tslAudit, true},
      {"un-audited", "ExUnAudit", 0, tslEdit, false},
      {"voided", "ExState", istLock, tslLock, true},
      {"deleted", "ExState", istDel, tslDel, true},
  };
  for (const auto& k : steps) {
    SCOPED_TRACE(k.what);
    ISuperObject req = ISuperObject::Object();
    req.SetS("sr_ID", sale);
    if (std::string(k.fun) == "ExState") req.SetI("State", k.state);
    // The change goes straight to the route, past controller c, which therefore still shows the
    // old state until it reads again.
    ASSERT_TRUE(Ok(Run(k.fun, req))) << (tips.empty() ? "" : tips.back());
    EXPECT_TRUE(c.ReReadChanged());
    EXPECT_EQ(c.PurState(), k.seal);
    EXPECT_EQ(c.IsReadOnlySt(), k.readOnly);
    EXPECT_EQ(c.SrObj()->AID(), sale);
    // The first call has taken over the stored state, so a second one finds no difference. A true
    // here would make a page that polls refill itself again and again.
    EXPECT_FALSE(c.ReReadChanged()) << "read once";
  }
  TInvEditC blank(203);
  ASSERT_TRUE(blank.ReadData(Param(otNode)));
  EXPECT_FALSE(blank.ReReadChanged()) << "a new document";
}

// ---- the audit right and un-audit ------------------------------------------------

TEST_F(InvEditC, AUserWhoMayNotAuditSavesButNeitherAuditsNorUnAudits) {
  AuditByHand(true);
  UserMayNotAudit();
  ASSERT_TRUE(UserMain->U_IsNotAdu());
  const int64_t docs = Count(diSR, "1 = 1");
  {
    TInvEditC c(103);
    ASSERT_TRUE(c.ReadData(Param(otNode)));
    Head(c, kSupp);
    AddLine(c, kCm1, 2, 10);
    // The refusal concerns the whole request: the document is not quietly saved without its audit.
    // The count stays the same, and the input stays in the controller, so the plain save below
    // succeeds with the same data.
    EXPECT_FALSE(c.Submit(stpSaveAudit));
    EXPECT_TRUE(Tipped(cMsgRightRefused));
    EXPECT_EQ(Count(diSR, "1 = 1"), docs) << "nothing reaches the route";
    ASSERT_TRUE(c.Submit(stpSave));
    EXPECT_EQ(Count(diSR, "1 = 1"), docs + 1);
    const std::string id = c.SrObj()->AID();
    EXPECT_TRUE(c.IsEditSt());
    tips.clear();
    EXPECT_FALSE(c.Submit(stpSaveAudit));
    EXPECT_TRUE(Tipped(cMsgRightRefused));
    EXPECT_EQ(Audited(id), 0);
    // audited by someone who may
    ASSERT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + id + R"("})")));
    // The audit happened behind the controller's back, so it has to read the document again before
    // it can know the audited state and have an un-audit to refuse.
    ASSERT_TRUE(c.Read(id));
    EXPECT_TRUE(c.IsAuditSt());
    tips.clear();
    EXPECT_FALSE(c.Submit(stpSaveUnAudit));
    EXPECT_TRUE(Tipped(cMsgRightRefused));
    EXPECT_EQ(Audited(id), 1);
    // The two pieces are still in stock, which shows that the refused un-audit did not take back
    // the posting while leaving the flag.
    EXPECT_DOUBLE_EQ(StockNum(kDepotA), 2);
  }
}

TEST_F(InvEditC, UnAuditIsRefusedWhereTheBookDoesNotAuditByHand) {
  // No AuditByHand call comes before this, so both purchases are posted by their plain save: 5 and
  // 3 pieces make the stock of 8.
  const std::string pur = SaveNew(103, kSupp, 5, 25);
  const std::string pur2 = SaveNew(103, kSupp, 3, 15);
  ASSERT_EQ(Audited(pur), 1) << "a book without manual audit posts every save";
  ASSERT_DOUBLE_EQ(StockNum(kDepotA), 8);
  EXPECT_FALSE(TInvEditC::BookAudits());

  // the editor and both routes refuse, and the stock stays posted
  TInvEditC c(103);
  ASSERT_TRUE(c.Read(pur));
  EXPECT_FALSE(c.Submit(stpSaveUnAudit));
  EXPECT_TRUE(Tipped(cMsgNoUnAudit));
  ISuperObject one = Run("ExUnAudit", R"({"sr_ID":")" + pur + R"("})");
  EXPECT_FALSE(Ok(one));
  EXPECT_EQ(one.S("ResultMess"), cMsgNoUnAudit);
  // The batch route must refuse with the same message as the single one, and for both documents:
  // afterwards both flags and the stock are compared, so a batch that handled its first entry
  // before refusing would show.
  ISuperObject bat = Run("ExBatAuditUn", R"([{"ID":")" + pur + R"("},{"ID":")" + pur2 + R"("}])");
  EXPECT_FALSE(Ok(bat));
  EXPECT_EQ(bat.S("ResultMess"), cMsgNoUnAudit);
  EXPECT_EQ(Audited(pur), 1);
  EXPECT_EQ(Audited(pur2), 1);
  EXPECT_DOUBLE_EQ(StockNum(kDepotA), 8);

  // where the book audits by hand, un-audit takes the document out of stock
  AuditByHand(true);
  EXPECT_TRUE(TInvEditC::BookAudits());
  tips.clear();
  // The controller still holds the audited purchase from before the refusal, so changing the
  // book's mode is enough for the same call to pass. Taking out its 5 pieces leaves 3, and the
  // batch then removes the other purchase's 3.
  ASSERT_TRUE(c.Submit(stpSaveUnAudit)) << (tips.empty() ? "" : tips.back());
  EXPECT_EQ(Audited(pur), 0);
  EXPECT_DOUBLE_EQ(StockNum(kDepotA), 3);
  ASSERT_TRUE(Ok(Run("ExBatAuditUn", R"([{"ID":")" + pur2 + R"("}])")));
  EXPECT_DOUBLE_EQ(StockNum(kDepotA), 0);
}

// ---- printing ------------------------------------------------------------------

TEST_F(InvEditC, ThePrintInputFollowsTheDocumentAsItStands) {
  AuditByHand(true);  // saved, not audited
  const std::string sale = SaveNew(203, kCust, 4, 48, 30);
  SaveNew(103, kSupp, 5, 25);
  const std::string trf = SaveNew(299, "", 2, 0, 0, stpSave, kDepotB);

  TInvEditC c(203);
  // the page registers the header's print parameters
  c.SrObj()->PrintPam().AddPrintPam("sr_Code", "单号", "", true);
  c.SrObj()->PrintPam().AddPrintPam("sr_Node", "备注", "", true);
  ASSERT_TRUE(c.ReadData(Param(otNode)));

  struct TCase {
    const char* Name;
    std::string ID;
    // Edited is what the controller's edit callback answers, ByHand the book's mode, and Audit
    // asks for an audit before the document is read.
    bool Edited, ByHand, Audit;
    bool Prints;
    bool Unaudited;  // the title says so
  };
  // All stored cases use the same sale, and its audit stays in the store, so the audited case has
  // to be the last one. The third and fourth differ in the book's mode alone: the sale is
  // unaudited in both, but the title says so only where the book audits by hand.
  const std::vector<TCase> cases = {
      {"new", "", false, false, false, false, false},
      {"stored with unsaved edits", sale, true, false, false, false, false},
      {"stored, book without manual audit", sale, false, false, false, true, false},
      {"stored, unaudited in a book that audits by hand", sale, false, true, false, true, true},
      {"audited in a book that audits by hand", sale, false, true, true, true, false},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    AuditByHand(k.ByHand);
    if (k.Audit) {
      ASSERT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + k.ID + R"("})")));
    }
    // For the new document the id is empty; Read then succeeds and shows a blank one.
    ASSERT_TRUE(c.Read(k.ID));
    bool edited = k.Edited;
    c.SetIsEditFn([&edited] { return edited; });
    tips.clear();
    prints.clear();
    // the payment panel registers the fund part's print parameters
    std::array<TPurPayC::TPamCaption, 8> captions;
    // Switches on all eight captions, so that no parameter looked up in the footer below is left
    // out for being hidden.
    for (auto& cap : captions) cap.IsShow = true;
    TPurPayC::RegPrintPam(c.SrfObj()->PrintPam(), captions);
    EXPECT_EQ(c.Print(true), k.Prints);
    if (!k.Prints) {
      EXPECT_TRUE(Tipped(cMsgSaveToPrint));
      EXPECT_TRUE(prints.empty());
      continue;
    }
    ASSERT_EQ(prints.size(), 1u);
    const TInvPrintInput& p = prints[0];
    EXPECT_EQ(p.TypeID, 203);
    EXPECT_TRUE(p.IsView);
    // The note is put behind the type's name without a separator, so any space or bracket has to
    // be part of the message itself.
    EXPECT_EQ(p.Title, c.Name() + (k.Unaudited ? cMsgNotAudited : ""));
    // values of the document as it is now, read when printing
    EXPECT_EQ(c.SrObj()->PrintPam().GetValue("sr_Code"), c.SrObj()->Code());
    ASSERT_TRUE(p.PrintPam.IsArray());
    EXPECT_EQ(p.PrintPam.Length(), 2u);
    ASSERT_FALSE(TJons::IsNull(p.Footer, true));
    // the footer: the fund part's parameters as the payment panel registered them
    auto footer = [&p](const char* field) {
      for (const ISuperObject& f : p.Footer)
        if (f.S("Field") == field) return f.S("Value");
      // A field that is not in the footer gives a text no real value has, so a failing check tells
      // a missing field from one printed empty.
      return std::string("(none)");
    };
    EXPECT_EQ(footer("Sum"), "48.00");  // money with the book's places
    EXPECT_EQ(footer("PayThis"), "30.00");
    ASSERT_EQ(p.Rows.Length(), 1u);
  }

  // printing, not previewing; a type without payment box prints no footer
  TInvEditC t(299);
  // The book is still in the mode the last case set, auditing by hand, and the transfer was never
  // audited; it prints all the same.
  ASSERT_TRUE(t.Read(trf));
  prints.clear();
  ASSERT_TRUE(t.Print(false));
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_FALSE(prints[0].IsView);
  EXPECT_TRUE(TJons::IsNull(prints[0].Footer, true));
  EXPECT_GE(prints[0].Rows.Length(), 1u);
}

// ---- the serial-line rule ---------------------------------------------------------

TEST_F(InvEditC, ASerialLineCarriesOneUnit) {
  struct TCase {
    int Type;
    int Kind;
    double Num;
    const char* Imei;
    bool Ok;
  };
  // For a line of kind imeSN the quantity must be exactly 1: both 5 and 0.5 are refused. The other
  // kinds may carry any quantity here, and so may an order line even when its kind is imeSN.
  const std::vector<TCase> cases = {
      {203, imeSN, 1, "SN-1", true},   {203, imeSN, 5, "SN-1", false}, {203, imeSN, 0.5, "SN-1", false},
      {203, imeShel, 5, "B-01", true}, {203, imeNode, 5, "", true},
      {201, imeSN, 3, "", true},  // an order carries no serials
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(std::to_string(k.Type) + "/" + std::to_string(k.Kind) + "/" + std::to_string(k.Num));
    TInvEditC c(k.Type);
    // CheckCmmList looks at the lines, so a cleared controller is enough and no header is filled.
    c.Clear();
    AddLine(c, kCm2, 1, 10);  // a good line, so that the faulty one is named
    c.SreObj()->AddNullCmmRow(true);
    // The amount grows with the quantity, keeping the price at 10 in each case (5 pieces for 50,
    // 0.5 for 5), so that the serial rule is the only thing left to fail.
    ISuperObject r = AddLine(c, kCm1, k.Num, k.Num * 10);
    r.SetI("sre_IsIMEI", k.Kind);
    r.SetS("sre_IMEI", k.Imei);
    std::string mess;
    EXPECT_EQ(c.SreObj()->CheckCmmList(mess), k.Ok) << mess;
    // Holds in both directions: a refused line must be refused for this reason, and a good one
    // must not mention it.
    EXPECT_EQ(mess.find(cMsgSNOne) != std::string::npos, !k.Ok) << mess;
  }
}

// ---- through the controller, against the real routes -------------------------------

TEST_F(InvEditC, APurchaseSavedAndAuditedWritesEveryPart) {
  // With the book auditing by hand, the posted stock below can come only from the stpSaveAudit
  // request, not from the book posting each save.
  AuditByHand(true);
  TInvEditC c(103);
  ASSERT_TRUE(c.ReadData(Param(otNode)));
  EXPECT_TRUE(c.IsNewSt());
  Head(c, kSupp);
  AddLine(c, kCm1, 10, 50);
  c.SrfObj()->PTMoney().SetOneRowAcc(kAcc, 30);
  ASSERT_TRUE(c.Submit(stpSaveAudit)) << (tips.empty() ? "" : tips.back());
  EXPECT_TRUE(Tipped(cMsgSaved));
  // The new document had no id before the save; the controller took it from the answer. It is 32
  // hexadecimal characters, the form of a 16-byte key, and the queries below use it.
  const std::string id = c.SrObj()->AID();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_TRUE(c.IsAuditSt());
  EXPECT_EQ(Audited(id), 1);
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(id) + " AND State = 1"), 1);
  EXPECT_NEAR(Entry("fne_SRID = " + TSqlMerge::X(id) + " AND fne_SbjCode = 1301"), 30, 1e-6);
  EXPECT_DOUBLE_EQ(StockNum(kDepotA), 10);
  EXPECT_DOUBLE_EQ(StockAmount(kDepotA), 50);
  // Of 50 owed 30 are paid, so 20 remain, and the open item is stored under the document's own id.
  EXPECT_EQ(Count(diFnC, "fc_ID = " + TSqlMerge::X(id)), 1);
}

TEST_F(InvEditC, AnAuditedSaleOrderConvertsIntoDeliveriesOfTheRest) {
  AuditByHand(true);
  SaveNew(103, kSupp, 20, 100, 0, stpSaveAudit);
  const std::string order = SaveNew(201, kCust, 10, 100, 40, stpSaveAudit);
  TInvEditC o(201);
  ASSERT_TRUE(o.Read(order));
  EXPECT_EQ(o.PurToInvTypeID(), 202);
  EXPECT_TRUE(o.IsAuditSt());

  // the first delivery takes six and the deposit
  ISuperObject p = o.ReadPur();
  ASSERT_FALSE(p.IsNil());
  TInvEditC d(202);
  ASSERT_TRUE(d.ReadData(Param(otPurToSR, order, p)));
  ASSERT_EQ(d.SreObj()->Count(), 1);
  EXPECT_DOUBLE_EQ(TJons::DV(d.SreObj()->GetCmmdtItem(0), "sre_Num"), 10);
  EXPECT_NEAR(d.SrfObj()->DepsMoney().Sum(), 40, 1e-6);
  EXPECT_NEAR(d.SrfObj()->WFAMoney().Sum(), 40, 1e-6);
  ISuperObject l = d.SreObj()->GetCmmdtItem(0);
  // Quantity and amount are changed together, since setting the fields directly recalculates
  // nothing. 6 for 60 keeps the order's price of 10.
  l.SetD("sre_Num", 6);
  l.SetD("sre_Amount", 60);
  ASSERT_TRUE(d.Submit(stpSaveAudit)) << (tips.empty() ? "" : tips.back());
  // These sums run over the entries of all documents. They hold because this test's order is the
  // one document with money paid in advance.
  EXPECT_NEAR(Entry("fne_SbjCode = 2302"), 40, 1e-6);
  EXPECT_NEAR(Entry("fne_SbjCode = 2501"), 40, 1e-6);
  EXPECT_NEAR(Entry("fne_SbjCode = 2304"), 0, 1e-6);

  // the second takes the rest
  p = o.ReadPur();
  ASSERT_FALSE(p.IsNil());
  TInvEditC d2(202);
  ASSERT_TRUE(d2.ReadData(Param(otPurToSR, order, p)));
  ASSERT_EQ(d2.SreObj()->Count(), 1);
  EXPECT_DOUBLE_EQ(TJons::DV(d2.SreObj()->GetCmmdtItem(0), "sre_Num"), 4);
  ASSERT_TRUE(d2.Submit(stpSaveAudit)) << (tips.empty() ? "" : tips.back());
  // 20 bought, 6 and 4 delivered, leaves 10.
  EXPECT_DOUBLE_EQ(StockNum(kDepotA), 10);
  // and nothing is left to convert
  EXPECT_TRUE(o.ReadPur().IsNil());

  // a copy of the first delivery still delivers the order, which is
  // complete: its save is refused and nothing is written
  TInvEditC c(202);
  // The copy keeps the order's id in PurID, and by that the save finds the order complete. Without
  // it the copy would go through as a delivery of its own and take 10 pieces down to 4.
  ASSERT_TRUE(c.ReadData(Param(otCopy, d.SrObj()->AID())));
  EXPECT_EQ(c.SrObj()->PurID(), order);
  const int64_t docs = Count(diSR, "sr_TypeID = 202");
  const int64_t lines = Count(diSRE, "sre_TypeID = 202");
  tips.clear();
  EXPECT_FALSE(c.Submit(stpSave));
  EXPECT_TRUE(Tipped("订单已完结，不能继续操作！")) << (tips.empty() ? "no tip" : tips.back());
  // A refused save must leave the document new. With an id set, the next save would treat it as
  // one already stored.
  EXPECT_EQ(c.SrObj()->AID(), "");
  EXPECT_EQ(Count(diSR, "sr_TypeID = 202"), docs);
  EXPECT_EQ(Count(diSRE, "sre_TypeID = 202"), lines);
  EXPECT_DOUBLE_EQ(StockNum(kDepotA), 10);
}

TEST_F(InvEditC, AReturnFromADeliveryBringsStockBackAtItsCost) {
  SaveNew(103, kSupp, 10, 50);  // 10 at 5
  const std::string sale = SaveNew(203, kCust, 4, 48, 48);
  SaveNew(103, kSupp, 10, 80);  // 10 at 8: the stock is no longer at 5
  // 10 for 50, less 4 at cost 5, is 6 for 30; with 10 more for 80 that makes 16 for 110, an
  // average of 6.875.
  ASSERT_DOUBLE_EQ(StockAmount(kDepotA), 110);

  TInvEditC r(222);
  ASSERT_TRUE(r.ReadData(Param(otBack, sale)));
  ASSERT_TRUE(r.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
  const std::string id = r.SrObj()->AID();
  ISuperObject l = Lines(id);
  ASSERT_EQ(l.Length(), 1u);
  EXPECT_EQ(l.At(0).S("SREID"), Lines(sale).At(0).S("ID"));
  // The 4 pieces come back at the 5 they left at, so 20. At today's average it would be 27.5, and
  // at the selling price 48; the three differ on purpose, so the check shows which cost was used.
  EXPECT_NEAR(l.At(0).D("sre_CostAmount"), 20, 1e-6);
  EXPECT_DOUBLE_EQ(StockNum(kDepotA), 20);
  // 110 and the returned 20.
  EXPECT_NEAR(StockAmount(kDepotA), 130, 1e-6);
}

TEST_F(InvEditC, ATransferProducesItsReceivingLine) {
  SaveNew(103, kSupp, 10, 50);
  TInvEditC t(299);
  ASSERT_TRUE(t.ReadData(Param(otNode)));
  EXPECT_TRUE(t.IsDepotEnabled());
  Head(t, "", kDepotA, kDepotB);
  // The transfer line carries no amount. The value of 15 found in the second depot at the end
  // therefore comes from the stock cost, 3 pieces at 5.
  AddLine(t, kCm1, 3, 0);
  ASSERT_TRUE(t.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
  ISuperObject l = Lines(t.SrObj()->AID());
  ASSERT_EQ(l.Length(), 2u);
  // The receiving line of type 199 is made by the save and was never entered. It stands at the
  // second depot with the same quantity, and Lines returns it before the line of type 299 that was
  // typed.
  EXPECT_EQ(l.At(0).I("sre_TypeID"), 199);
  EXPECT_EQ(l.At(0).S("Depot"), kDepotB);
  EXPECT_DOUBLE_EQ(l.At(0).D("sre_Num"), 3);
  EXPECT_EQ(l.At(1).I("sre_TypeID"), 299);
  EXPECT_DOUBLE_EQ(StockNum(kDepotA), 7);
  EXPECT_DOUBLE_EQ(StockNum(kDepotB), 3);
  EXPECT_NEAR(StockAmount(kDepotB), 15, 1e-6);
}

}  // namespace

namespace {

TEST_F(InvEditC, AClosedOrderIsShownWithItsLinesAndReopens) {
  AuditByHand(true);
  TInvEditC o(201);
  ASSERT_TRUE(o.ReadData(Param(otNode)));
  Head(o, kCust);
  AddLine(o, kCm1, 5, 50);
  ASSERT_TRUE(o.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
  const std::string id = o.SrObj()->AID();
  // Closing runs through Submit like a save, and afterwards the controller must show the state as
  // stored, under the same id.
  ASSERT_TRUE(o.Submit(stpClose)) << (tips.empty() ? "" : tips.back());
  EXPECT_TRUE(o.IsCloseSt());
  EXPECT_EQ(o.PurState(), tslClose);
  EXPECT_EQ(o.SrObj()->AID(), id);
  // Count takes the valid lines and CountAll all rows. Closing also sets the lines' state to 3, so
  // they drop out of Count while the page can still show them; code that wants to display a closed
  // order has to go through CountAll. Reopening brings the line back into Count.
  ASSERT_EQ(o.SreObj()->Count(), 0) << "a closed order's lines are not valid lines";
  ASSERT_GE(o.SreObj()->CountAll(), 1);
  EXPECT_EQ(TJons::S(o.SreObj()->GetCmmdtItem(0), "sre_CmID"), kCm1);
  ASSERT_TRUE(o.Submit(stpUnClose)) << (tips.empty() ? "" : tips.back());
  EXPECT_FALSE(o.IsCloseSt());
  EXPECT_TRUE(o.IsEditSt());
  EXPECT_EQ(o.SreObj()->Count(), 1);
}

}  // namespace

// ---- the stock column and the commodity code of a stored document ----------------

namespace {

// A purchase of 10, a sale of 2, a sales return of 1, a purchase return of 1
// and a transfer of 1 to the second depot leave 7 in the first. Each of the
// five, opened again and given its depot as the page does when it fills,
// shows and prints those 7 beside the commodity's code.
TEST_F(InvEditC, AStoredDocumentShowsAndPrintsTheStockOfItsDepotAndTheCommodityCode) {
  // Both code columns get the same text, so the check on sre_CmCode holds whichever of them the
  // read takes. It has to happen before the documents are read, as the codes come from the
  // commodity and were never set on the lines.
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCmmdt) + " SET c_MCode = 'C0001', c_Code = 'C0001', c_BarCode = "
                    "'6900001' WHERE c_ID = " + TSqlMerge::X(kCm1));
  struct TCase {
    int Type;
    std::string Cust, DepotTo;
    double Num, Amount;
    std::string ID;
  };
  std::vector<TCase> cases = {{103, kSupp, "", 10, 50, ""},
                              {203, kCust, "", 2, 24, ""},
                              {222, kCust, "", 1, 12, ""},
                              {122, kSupp, "", 1, 5, ""},
                              {299, "", kDepotB, 1, 0, ""}};
  // Saved in the order of the table, the purchase first, so there is stock for the others to move.
  // All five exist before the first is opened, which is why each shows the final 7 and not the
  // stock at the time it was saved.
  for (TCase& k : cases) k.ID = SaveNew(k.Type, k.Cust, k.Num, k.Amount, 0, stpSave, k.DepotTo);
  ASSERT_DOUBLE_EQ(StockNum(kDepotA), 7);

  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Type);
    ASSERT_FALSE(k.ID.empty());
    TInvEditC c(k.Type);
    ASSERT_TRUE(c.ReadData(Param(otNode)));
    ASSERT_TRUE(c.Read(k.ID));
    ASSERT_GE(c.SreObj()->CountAll(), 1);
    // This is the row in the list itself, so the changes Depot makes below show through it without
    // fetching it again.
    ISuperObject line = c.SreObj()->GetCmmdtItem(0);
    EXPECT_EQ(line.S("sre_Inventory"), "7个") << "as read";
    EXPECT_EQ(line.S("sre_CmCode"), "C0001");
    EXPECT_EQ(line.S("sre_CmBarCode"), "6900001");
    // the page sets the header's depot on the lines whenever it fills
    c.SreObj()->Depot(c.SrObj()->DepotID(), "主仓", false, c.IsCost());
    EXPECT_EQ(line.S("sre_Inventory"), "7个") << "after the depot is set again";
    // another depot shows its own stock, from the same rows
    c.SreObj()->Depot(kDepotB, "分仓", false, c.IsCost());
    // The single piece the transfer brought there. The text is the number followed by the line's
    // unit.
    EXPECT_EQ(line.S("sre_Inventory"), "1个");
    // Back to the document's own depot, because the print below takes the rows as they stand and
    // must show 7 again.
    c.SreObj()->Depot(c.SrObj()->DepotID(), "主仓", false, c.IsCost());

    prints.clear();
    ASSERT_TRUE(c.Print(true));
    ASSERT_EQ(prints.size(), 1u);
    ASSERT_GE(prints[0].Rows.Length(), 1u);
    EXPECT_EQ(prints[0].Rows.At(0).S("sre_Inventory"), "7个");
    EXPECT_EQ(prints[0].Rows.At(0).S("sre_CmCode"), "C0001");
  }
}

}  // namespace

// ---- checks before a save ----------------------------------------------------

namespace {

// Each case starts from a document that passes and breaks one thing.
TEST_F(InvEditC, TheChecksBeforeASaveFindTheFirstWrongInput) {
  const std::string walkIn = Id('A', 7);
  // Stored as a system partner. The checks, however, learn this from CustIsSys in TInvShown, which
  // the page fills in, so each walk-in case has to set the flag beside the id.
  Put(diCust, R"({"cn_ID":")" + walkIn + R"(","cn_Name":"零售客户","cn_IsCust":1,"cn_System":1})");
  // TInvShown tells CheckSave which inputs the page shows. A hidden input is not checked, or the
  // fault is put on another one that is visible. These four are the base for the cases; a case
  // adds or removes inputs on its own copy.
  TInvShown all;
  all.Cust = all.Date = all.Depot = all.Pay = true;
  struct TCase {
    const char* what;
    int type;
    // Changes the good document, what is shown, or both. It is a std::function because some of the
    // cases capture walkIn, which a plain function pointer could not hold.
    std::function<void(TInvEditC&, TInvShown&)> spoil;
    TInvInput input;
    TInvCheckText text;
    std::string mess;  // "*": any text, not empty
  } cases[] = {
      {"all well", 103, [](TInvEditC&, TInvShown&) {}, iiNone, ictPlain, ""},
      {"no supplier", 103, [](TInvEditC& c, TInvShown&) { c.SrObj()->SetCustID(""); }, iiCust, ictMissing, ""},
      {"no supplier, the input hidden", 103,
       [](TInvEditC& c, TInvShown& s) {
         c.SrObj()->SetCustID("");
         s.Cust = false;
       },
       iiNone, ictPlain, ""},
      {"the walk-in customer orders", 201,
       [&](TInvEditC& c, TInvShown& s) {
         c.SrObj()->SetCustID(walkIn);
         c.SrObj()->SetCustNM("零售客户");
         s.CustIsSys = true;
       },
       iiCust, ictPlain, "零售客户不能生成订单，如需建订单请指定具体的客户!"},
      {"the walk-in customer leaves the sale owing: the amount paid now to mend", 203,
       [&](TInvEditC& c, TInvShown& s) {
         c.SrObj()->SetCustID(walkIn);
         c.SrObj()->SetCustNM("零售客户");
         s.CustIsSys = true;
       },
       iiPayThis, ictPlain, "零售客户不能挂账，如需挂账请指定具体的客户!"},
      {"the walk-in customer leaves a delivery owing: its deposit shown, the deposit to mend", 202,
       [&](TInvEditC& c, TInvShown& s) {
         c.SrObj()->SetCustID(walkIn);
         c.SrObj()->SetCustNM("零售客户");
         // The same debt as in the case before, but now the deposit input is visible, and it is
         // named ahead of the amount paid now.
         s.CustIsSys = s.DownPay = true;
       },
       iiDownPay, ictPlain, "零售客户不能挂账，如需挂账请指定具体的客户!"},
      {"the walk-in customer leaves the sale owing, payment not shown: the customer", 203,
       [&](TInvEditC& c, TInvShown& s) {
         c.SrObj()->SetCustID(walkIn);
         c.SrObj()->SetCustNM("零售客户");
         s.CustIsSys = true;
         s.Pay = false;
       },
       iiCust, ictPlain, "零售客户不能挂账，如需挂账请指定具体的客户!"},
      {"the walk-in customer pays the sale in full", 203,
       [&](TInvEditC& c, TInvShown& s) {
         c.SrObj()->SetCustID(walkIn);
         s.CustIsSys = true;
         // Exactly the goods amount of 30, so nothing is left owing and the walk-in customer is
         // accepted.
         c.SrfObj()->PTMoney().SetOneRowAcc(kAcc, 30);
       },
       iiNone, ictPlain, ""},
      {"a day of the closed period", 103, [](TInvEditC& c, TInvShown&) { c.SrObj()->SetSrDate(OpenFrom() - 10); },
       iiDate, ictMissing, "*"},
      {"arrival before the order day", 101,
       [](TInvEditC& c, TInvShown& s) {
         // One day before the order's date, which the loop sets to OpenFrom(). The loop also sets
         // arrival to that same day, and the cases that pass show that an equal day is allowed.
         c.SrObj()->SetArDate(OpenFrom() - 1);
         s.Arrival = s.ArrivalGiven = true;
       },
       iiArrival, ictMissing, ""},
      {"arrival not typed", 101,
       [](TInvEditC& c, TInvShown& s) {
         // An empty text clears the date. ArrivalGiven stays false, so the missing arrival counts
         // as not entered and is no fault.
         c.SrObj()->SetArDate(std::string_view());
         s.Arrival = true;
       },
       iiNone, ictPlain, ""},
      {"no depot", 103, [](TInvEditC& c, TInvShown&) { c.SrObj()->SetDepotID(""); }, iiDepot, ictMissing, ""},
      {"a transfer without its receiving depot", 298,
       [](TInvEditC& c, TInvShown& s) {
         c.SrObj()->SetDepotToID("");
         s.DepotTo = true;
         s.Cust = s.Pay = false;
       },
       iiDepotTo, ictMissing, ""},
      {"a transfer into its own depot", 298,
       [](TInvEditC& c, TInvShown& s) {
         c.SrObj()->SetDepotToID(kDepotA);
         s.DepotTo = true;
         s.Cust = s.Pay = false;
       },
       iiDepotTo, ictPlain, "调出仓库与调入仓库，不能选择同一仓库！"},
      {"no good line", 103, [](TInvEditC& c, TInvShown&) { c.SreObj()->Clear(); }, iiLines, ictPlain,
       "请录入有效的商品信息！"},
      {"a line of quantity 0", 103, [](TInvEditC& c, TInvShown&) { AddLine(c, kCm2, 0, 0); }, iiLines, ictPlain,
       "第2行,数量要＞0\n\r"},
      {"a negative expense", 103, [](TInvEditC& c, TInvShown&) { c.SrfObj()->ExpMoney().SetOneRowSomm("运费", -1); },
       iiExp, ictCaption, "不能小于0，请调整!"},
      {"a negative discount", 103,
       [](TInvEditC& c, TInvShown&) { c.SrfObj()->DiscMoney().SetOneRowSomm("折扣金额", -1); }, iiDisc, ictCaption,
       "不能小于0，请调整!"},
      {"a discount above the goods", 103,
       [](TInvEditC& c, TInvShown&) { c.SrfObj()->DiscMoney().SetOneRowSomm("折扣金额", 31); }, iiPay, ictCaption,
       "不能小于0，请调整定金核销或折扣额度。"},
      {"paid more than payable: asked", 103,
       [](TInvEditC& c, TInvShown&) { c.SrfObj()->PTMoney().SetOneRowAcc(kAcc, 40); }, iiPayThis, ictAsk,
       "，超出10元\n\r多出部分，将被计入额外收入\n\r继续保存吗？"},
      {"payment not shown: not checked", 103,
       [](TInvEditC& c, TInvShown& s) {
         // The same expense is refused above while payment is shown; here it passes solely because
         // Pay is off.
         c.SrfObj()->ExpMoney().SetOneRowSomm("运费", -1);
         s.Pay = false;
       },
       iiNone, ictPlain, ""},
      {"no handler", 103, [](TInvEditC& c, TInvShown&) { c.SrObj()->SetGuyID(""); }, iiGuy, ictMissing, ""},
      {"two faults: the first in order is named", 103,
       [](TInvEditC& c, TInvShown&) {
         // The later input is cleared first, so the result shows that the order of the checks
         // decides and not the order of the changes: the depot comes before the handler.
         c.SrObj()->SetGuyID("");
         c.SrObj()->SetDepotID("");
       },
       iiDepot, ictMissing, ""},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    TInvEditC c(k.type);
    ASSERT_TRUE(c.ReadData(Param(otNode)));
    Head(c, k.type == 298 ? "" : kSupp, kDepotA, k.type == 298 ? kDepotB : "");
    c.SrObj()->SetSrDate(OpenFrom());
    c.SrObj()->SetArDate(OpenFrom());
    AddLine(c, kCm1, 3, 30);
    TInvShown shown = all;
    k.spoil(c, shown);
    const TInvCheck got = c.CheckSave(shown);
    EXPECT_EQ(got.Input, k.input);
    // The result converts to true when a fault was found, so a caller stops on true. Text and
    // message are compared only for a fault.
    EXPECT_EQ(static_cast<bool>(got), k.input != iiNone);
    if (k.input == iiNone) continue;
    EXPECT_EQ(got.Text, k.text);
    if (k.mess == "*")
      EXPECT_FALSE(got.Mess.empty());
    else
      EXPECT_EQ(got.Mess, k.mess);
  }
}

// A sales return (goods 30) refunds the walk-in customer in full, as a sale
// to it is paid in full: a partial or no refund is refused naming the
// customer, with the amount paid now as the input to mend; an ordinary
// customer may be refunded any part of it.
TEST_F(InvEditC, AWalkInReturnIsRefundedInFull) {
  const std::string walkIn = Id('A', 7);
  Put(diCust, R"({"cn_ID":")" + walkIn + R"(","cn_Name":"零售客户","cn_IsCust":1,"cn_System":1})");
  const std::string refused = "零售客户不能挂账，如需挂账请指定具体的客户!";
  struct TCase {
    bool walkIn;
    double refund;
    TInvInput input;
  } cases[] = {
      {true, 30, iiNone},      {true, 29.99, iiPayThis}, {true, 0, iiPayThis},
      {false, 30, iiNone},     {false, 10, iiNone},      {false, 0, iiNone},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(std::string(k.walkIn ? "walk-in" : "ordinary") + " refunded " + std::to_string(k.refund));
    TInvEditC c(222);
    ASSERT_TRUE(c.ReadData(Param(otNode)));
    Head(c, k.walkIn ? walkIn : kCust);
    if (k.walkIn) c.SrObj()->SetCustNM("零售客户");
    c.SrObj()->SetSrDate(OpenFrom());
    AddLine(c, kCm1, 3, 30);
    if (k.refund > 0) c.SrfObj()->PTMoney().SetOneRowAcc(kAcc, k.refund);
    // Makes sure that the goods alone decide what is to be refunded, before the cases measure
    // their refund against it.
    ASSERT_DOUBLE_EQ(c.SrfObj()->PayMoney(), 30);
    TInvShown shown;
    shown.Cust = shown.Date = shown.Depot = shown.Pay = true;
    shown.CustIsSys = k.walkIn;
    const TInvCheck got = c.CheckSave(shown);
    EXPECT_EQ(got.Input, k.input);
    if (k.input != iiNone) {
      EXPECT_EQ(got.Text, ictPlain);
      EXPECT_EQ(got.Mess, refused);
    }
  }
}

TEST_F(InvEditC, AnAgreedOverpaymentChecksOnToTheHandler) {
  TInvEditC c(103);
  ASSERT_TRUE(c.ReadData(Param(otNode)));
  Head(c, kSupp);
  c.SrObj()->SetSrDate(OpenFrom());
  // A second fault placed behind the overpayment in the order of checks, so that the second call
  // has something to find once the question is answered.
  c.SrObj()->SetGuyID("");
  AddLine(c, kCm1, 3, 30);
  c.SrfObj()->PTMoney().SetOneRowAcc(kAcc, 40);
  TInvShown shown;
  shown.Cust = shown.Date = shown.Depot = shown.Pay = true;
  // 40 paid against 30 payable stops the check at the question, and the missing handler is not
  // reported yet. The answer is not remembered by the controller; it has to be passed in with the
  // next call.
  EXPECT_EQ(c.CheckSave(shown).Input, iiPayThis);
  EXPECT_EQ(c.CheckSave(shown, true).Input, iiGuy) << "the question answered yes, the rest is checked";
  c.SrObj()->SetGuyID(kUser);
  EXPECT_FALSE(c.CheckSave(shown, true));
  EXPECT_EQ(c.DepotCaption(false), "仓库");
  // The argument asks for the receiving depot's caption, which a transfer names differently from
  // the plain depot of a purchase.
  EXPECT_EQ(TInvEditC(298).DepotCaption(true), "调入仓库");
}

// Record types by name: the conversions and the documents made from orders.
TEST_F(InvEditC, OrdersConvertIntoTheirDeliveries) {
  struct TCase {
    // A delivery of 0 means that the type converts into nothing. 102 and 202 are the results of
    // converting 101 and 201, and they keep the partner fixed even when opened blank, while 103,
    // the result of 111, leaves it free.
    int type, delivery;
    bool custFixed;
  } cases[] = {{101, 102, false}, {201, 202, false}, {111, 103, false}, {103, 0, false},
               {102, 0, true},    {202, 0, true},    {298, 0, false}};
  for (const TCase& k : cases) {
    TInvEditC c(k.type);
    ASSERT_TRUE(c.ReadData(Param(otNode)));
    EXPECT_EQ(c.PurToInvTypeID(), k.delivery) << k.type;
    EXPECT_EQ(c.IsCustEnabled(), !k.custFixed) << k.type;
  }
}

}  // namespace
