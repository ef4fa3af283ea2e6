// The check of a State change, apart from its writing: every refusal with
// its text, and which refusal wins when several apply.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "SaveFixture.h"
#include "stock/uInvAuditDBIO.h"
#include "stock/uInvAuditing.h"
#include "stock/uInvDBSave.h"
#include "stock/uSaveDB_Sr.h"

namespace {

using TStep = TStateVerdict::TStep;

// A valid, unaudited order in an open period, nothing settling it.
TStateFacts ValidOrder() {
  // Fields not set here keep the defaults of TStateFacts. The table below relies on this: a case
  // switches InOpenPeriod to false to close the period, and nothing here sets it to true.
  TStateFacts f;
  f.Exists = true;
  f.Code = "CD001";
  f.State = istValid;
  f.IsOrder = true;
  return f;
}

// This is a plain TEST with no fixture and no database set up, so MayChangeState has to decide
// from the facts and the wanted state alone. The expected order for void and delete is: unknown
// state, missing document, unchanged state, audited by hand, deleted, settled, invoiced, period. A
// new refusal needs its own case and a case against each neighbour in that order.
TEST(StateCheck, RefusalsAndTheirOrder) {
  struct TCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table can't capture anything. Each one
    // changes only the facts its case is about, except the missing document, which replaces them
    // all.
    void (*change)(TStateFacts&);
    // The state asked for, while f.State is the one the document has. 6 and -1 lie outside the
    // known states and are refused before any fact matters.
    int to;
    TStep step;
    // The whole expected text. Refusals about a found document start with its code: Code "CD001"
    // with Settled "s" gives "CD001s", even when Period holds "p" as well. An unknown state or a
    // missing document has no code to show, and Unchanged and Change carry an empty text.
    const char* mess;
  } cases[] = {
      {"an unknown state", [](TStateFacts&) {}, 6, TStateVerdict::Refused, "提交数据有误！"},
      {"below the states", [](TStateFacts&) {}, -1, TStateVerdict::Refused, "提交数据有误！"},
      {"no document", [](TStateFacts& f) { f = TStateFacts(); }, istLock, TStateVerdict::Refused,
       "单据不存在或已被删除！"},
      {"the state it has", [](TStateFacts& f) { f.Period = "x"; f.InOpenPeriod = false; }, istValid,
       TStateVerdict::Unchanged, ""},
      {"void of an audited document, audit by hand",
       [](TStateFacts& f) { f.Audited = f.ByHand = true; }, istLock, TStateVerdict::Refused,
       "CD001审核模式下不能作废或删除，请先弃审！"},
      {"delete of an audited document, audit by hand",
       [](TStateFacts& f) { f.Audited = f.ByHand = true; }, istDel, TStateVerdict::Refused,
       "CD001审核模式下不能作废或删除，请先弃审！"},
      {"void of an audited document, audit on save", [](TStateFacts& f) { f.Audited = true; }, istLock,
       TStateVerdict::Change, ""},
      {"hold of an audited document, audit by hand", [](TStateFacts& f) { f.Audited = f.ByHand = true; }, istHang,
       TStateVerdict::Change, ""},
      {"restore of a deleted document", [](TStateFacts& f) { f.State = istDel; }, istValid, TStateVerdict::Refused,
       "CD001单据已删除，不能恢复！"},
      {"void of a deleted document", [](TStateFacts& f) { f.State = istDel; }, istLock, TStateVerdict::Refused,
       "CD001单据已删除，不能恢复！"},
      {"void of a settled document",
       [](TStateFacts& f) { f.IsSettled = true; f.Settled = "本单据已被财务核销，不能继续编辑！"; }, istLock,
       TStateVerdict::Refused, "CD001本单据已被财务核销，不能继续编辑！"},
      {"delete of an order whose deposit was taken over",
       [](TStateFacts& f) { f.IsSettled = true; f.Settled = "定金已转入其他单据，不能作废或删除！"; }, istDel,
       TStateVerdict::Refused, "CD001定金已转入其他单据，不能作废或删除！"},
      {"close of a settled order", [](TStateFacts& f) { f.IsSettled = true; f.Settled = "x"; }, istClose,
       TStateVerdict::Change, ""},
      {"close of a sale", [](TStateFacts& f) { f.IsOrder = false; }, istClose, TStateVerdict::Refused,
       "CD001不是订单，不能关闭！"},
      {"close of a voided order", [](TStateFacts& f) { f.State = istLock; }, istClose, TStateVerdict::Refused,
       "CD001单据被关闭或作废，不能继续操作！"},
      {"close of a held order", [](TStateFacts& f) { f.State = istHang; }, istClose, TStateVerdict::Refused,
       "CD001单据被关闭或作废，不能继续操作！"},
      {"any change in a closed period",
       [](TStateFacts& f) { f.InOpenPeriod = false; f.Period = "单据日期所在期间已结账，不能修改！"; }, istLock,
       TStateVerdict::Refused, "CD001单据日期所在期间已结账，不能修改！"},
      {"reopening a closed order", [](TStateFacts& f) { f.State = istClose; }, istValid, TStateVerdict::Change, ""},
      {"void of an invoiced document", [](TStateFacts& f) { f.HasInvoice = true; }, istLock, TStateVerdict::Refused,
       "CD001单据发票已经绑定，不能继续编辑单据！"},
      {"delete of an invoiced document", [](TStateFacts& f) { f.HasInvoice = true; }, istDel,
       TStateVerdict::Refused, "CD001单据发票已经绑定，不能继续编辑单据！"},
      {"close of an invoiced order", [](TStateFacts& f) { f.HasInvoice = true; }, istClose, TStateVerdict::Change,
       ""},
      {"restore of a gain whose sheet generated another",
       [](TStateFacts& f) { f.State = istLock; f.TypeID = 104; f.SheetID = "S"; f.SideTaken = true; }, istValid,
       TStateVerdict::Refused, "CD001盘点单已重新生成盘盈单，不能恢复！"},
      {"restore of a loss whose sheet generated another",
       [](TStateFacts& f) { f.State = istLock; f.TypeID = 204; f.SheetID = "S"; f.SideTaken = true; }, istValid,
       TStateVerdict::Refused, "CD001盘点单已重新生成盘亏单，不能恢复！"},
      {"restore of a loss whose sheet side is free",
       [](TStateFacts& f) { f.State = istLock; f.TypeID = 204; f.SheetID = "S"; }, istValid, TStateVerdict::Change,
       ""},
      {"void of a loss naming a sheet", [](TStateFacts& f) { f.TypeID = 204; f.SheetID = "S"; }, istLock,
       TStateVerdict::Change, ""},
      // which refusal wins
      {"audited by hand before deleted", [](TStateFacts& f) { f.State = istDel; f.Audited = f.ByHand = true; },
       istLock, TStateVerdict::Refused, "CD001审核模式下不能作废或删除，请先弃审！"},
      {"deleted before settled", [](TStateFacts& f) { f.State = istDel; f.IsSettled = true; f.Settled = "x"; },
       istLock, TStateVerdict::Refused, "CD001单据已删除，不能恢复！"},
      {"settled before the period",
       [](TStateFacts& f) { f.IsSettled = true; f.Settled = "s"; f.InOpenPeriod = false; f.Period = "p"; }, istDel,
       TStateVerdict::Refused, "CD001s"},
      {"no order before the period", [](TStateFacts& f) { f.IsOrder = false; f.InOpenPeriod = false; },
       istClose, TStateVerdict::Refused, "CD001不是订单，不能关闭！"},
      {"no order before not valid", [](TStateFacts& f) { f.IsOrder = false; f.State = istLock; }, istClose,
       TStateVerdict::Refused, "CD001不是订单，不能关闭！"},
      {"audited by hand before invoiced", [](TStateFacts& f) { f.HasInvoice = f.Audited = f.ByHand = true; },
       istLock, TStateVerdict::Refused, "CD001审核模式下不能作废或删除，请先弃审！"},
      {"settled before invoiced",
       [](TStateFacts& f) { f.HasInvoice = f.IsSettled = true; f.Settled = "s"; }, istLock,
       TStateVerdict::Refused, "CD001s"},
      {"invoiced before the period",
       [](TStateFacts& f) { f.HasInvoice = true; f.InOpenPeriod = false; f.Period = "p"; }, istDel,
       TStateVerdict::Refused, "CD001单据发票已经绑定，不能继续编辑单据！"},
      {"deleted before the sheet side",
       [](TStateFacts& f) { f.State = istDel; f.TypeID = 104; f.SheetID = "S"; f.SideTaken = true; }, istValid,
       TStateVerdict::Refused, "CD001单据已删除，不能恢复！"},
  };
  for (const TCase& c : cases) {
    // Names the case in a failure message, since all cases share the same two expectations.
    SCOPED_TRACE(c.what);
    // Built anew for each case, so the changes of one case can't leak into the next.
    TStateFacts f = ValidOrder();
    c.change(f);
    const TStateVerdict v = TInvDBSave::MayChangeState(f, c.to);
    EXPECT_EQ(v.Step, c.step);
    EXPECT_EQ(v.Mess, c.mess);
  }
}

// The facts are read from the stored document: only what the change asks.
class StateFacts : public savefx::SaveFixture {};
using Writers = StateFacts;

// Checks the other half of a state change: StateFacts fills from the database the facts that the
// table test above sets by hand. The second argument is the wanted state, which decides what is
// looked up.
TEST_F(StateFacts, AreReadFromTheStoredDocument) {
  using namespace savefx;
  const std::string order = Id('1', 1), sale = Id('2', 1);
  // Saved through the normal request, so the save also audits the document. That is why Audited is
  // expected below without a separate audit call.
  ASSERT_TRUE(Ok(Run("ExSave", Doc(201, order, Day(0), kCust, {{Id('E', 1), kCm1, 2, 20}}))));
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, sale, Day(0), kCust, {{Id('E', 2), kCm1, 1, 10}}))));

  TStateFacts f = TInvDBSave::StateFacts(order, istClose);
  EXPECT_TRUE(f.Exists);
  // substr(28) drops the first 28 characters of the ID, so the expected code is the "D201-"
  // prefix, with the document's type in it, followed by the rest of the ID.
  EXPECT_EQ(f.Code, "D201-" + order.substr(28));
  EXPECT_EQ(f.State, istValid);
  EXPECT_TRUE(f.Audited);  // a book without manual audit posts every save
  EXPECT_FALSE(f.ByHand);
  EXPECT_TRUE(f.IsOrder);
  EXPECT_TRUE(f.InOpenPeriod);
  // Asked with istClose like the order above, so the two answers differ only by document type: 201
  // is an order, 202 is not.
  EXPECT_FALSE(TInvDBSave::StateFacts(sale, istClose).IsOrder);
  // An ID that was never saved gives Exists false and no exception. The refusal text for it is
  // left to MayChangeState.
  EXPECT_FALSE(TInvDBSave::StateFacts(Id('9', 9), istLock).Exists);
  // unchanged: nothing else is asked
  EXPECT_EQ(TInvDBSave::StateFacts(sale, istValid).State, istValid);

  // The sale was saved before this switch, so ByHand follows the book's setting at the time of the
  // call and not something stored with the document.
  AuditByHand(true);
  EXPECT_TRUE(TInvDBSave::StateFacts(sale, istLock).ByHand);
}

}  // namespace

namespace {

// The writers of a document and the posting belong inside their caller's
// transaction: called outside one they refuse before writing anything.
TEST_F(Writers, RefuseToRunOutsideATransaction) {
  using namespace savefx;
  const std::string sale = Id('2', 3);
  ISuperObject req = Doc(202, sale, Day(0), kCust, {{Id('E', 3), kCm1, 1, 10}});
  TSaveDB_Sr w;
  const TStoredHeader none{sale, "", ""};
  // The name in who is part of the expected message, so it must match the writer's own text
  // exactly. Only std::logic_error is caught: a call that returns is recorded as a failure and the
  // next one still runs, while an exception of another type leaves the helper and ends the test.
  auto refuses = [](const char* who, const std::function<void()>& call) {
    try {
      call();
      ADD_FAILURE() << who;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), std::string("内部错误：") + who + "须在事务中调用");
    }
  };
  refuses("TSaveDB_Sr::SaveSR", [&] { w.SaveSR(req); });
  refuses("TSaveDB_Sr::SaveSRE", [&] { w.SaveSRE(req, none); });
  refuses("TSaveDB_Sr::SaveSRF", [&] { w.SaveSRF(req, none); });
  refuses("TSaveDB_Sr::RepostFc", [&] { w.RepostFc(sale); });
  refuses("TInvAuditing::AccntInv", [&] { TInvAuditing().AccntInv(sale, true); });
  refuses("TInvAuditDBIOBase::ReckonKey",
          [&] { TInvAuditDBIOBase().ReckonKey(kDepotA, kCm1, "", 0, TCostMethod::MovingAverage); });
  // The condition "1 = 1" counts every row. Nothing was saved earlier in this test, so a single
  // row here would mean that a writer wrote before it refused.
  EXPECT_EQ(Count(diSR, "1 = 1"), 0);
  EXPECT_EQ(Count(diSRE, "1 = 1"), 0);

  // inside one, the header's save hands what it found stored to the steps
  TTransaction tx;
  // The first save finds no stored header, so the old date comes back empty. That is how later
  // steps can tell a new document from a changed one.
  const TStoredHeader fresh = w.SaveSR(req);
  EXPECT_EQ(fresh.ID, sale);
  EXPECT_EQ(fresh.OldDate, "");
  req.O(reqkey::SR).SetS("sr_CustID", kSupp);
  // The result describes the row as it was before this save: the request now names kSupp, but
  // OldCustID is still kCust. SaveSR also writes to the request it is given, so req differs after
  // the call.
  const TStoredHeader again = w.SaveSR(req);
  EXPECT_EQ(again.OldDate, Day(0));
  EXPECT_EQ(again.OldCustID, kCust);
  EXPECT_EQ(req.O(reqkey::SR).S(reqkey::OldCustID), kCust);  // recorded for the log
}

}  // namespace

namespace {

// A costing step of a line without a depot refuses with the user's text and
// leaves which line it was in the error table, though its transaction rolls
// back.
TEST_F(Writers, ALineWithoutDepotIsNamedInTheErrorTable) {
  using namespace savefx;
  // The line is built in memory and never stored. It carries just the IDs, with the depot left
  // empty to trigger the refusal.
  ISuperObject line = ISuperObject::Object();
  line.SetS("sre_ID", Id('E', 7));
  line.SetS("sre_SRID", Id('2', 7));
  line.SetS("sre_CmID", kCm1);
  line.SetS("sre_DepotID", "");
  {
    // The inner block ends this transaction before the error table is read below. A log row
    // written as part of it would be gone by then.
    TTransaction tx;
    try {
      TInvAuditDBIOBase().Audit(line);
      ADD_FAILURE();
    } catch (const std::runtime_error& e) {
      // The user sees this short text alone, as a runtime_error. The IDs that help to find the
      // line go to the error table instead.
      EXPECT_STREQ(e.what(), "单据ID有误！");
    }
  }
  // The query has no condition or order, so it relies on this refusal being the only entry in the
  // table.
  ISuperObject r = SQLiteDB->GetRow("SELECT err_Text, err_node FROM s_errlog");
  ASSERT_TRUE(r);
  EXPECT_EQ(r.S("err_node"), "TInvAuditDBIOBase::Audit");
  // Searched for as parts because the logged text holds more than the message: the line's ID and
  // its commodity's ID must be in it too.
  EXPECT_NE(r.S("err_Text").find("单据ID有误！"), std::string::npos);
  EXPECT_NE(r.S("err_Text").find(Id('E', 7)), std::string::npos);
  EXPECT_NE(r.S("err_Text").find(kCm1), std::string::npos);
}

}  // namespace
