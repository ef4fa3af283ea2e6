// The write-off editor's controller and its request builder without the page,
// with stand-in routes that record what is sent: the entries built from the
// ticked rows of both lists, the one rule for a ticked row shared by the sums
// and the entries, amounts kept within the open amount, the difference of the
// two sums, and the date and remark typed on the page reaching the header.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FnCtlFixture.h"
#include "funds/uFundsRoutes.h"
#include "funds/uWOffC.h"
#include "funds/uWOffWr.h"
#include "funds/uWriteOffDB.h"

using namespace fnctlfx;

namespace {

class WOff : public FnCtlFixture {
 protected:
  void SetUp() override {
    FnCtlFixture::SetUp();
    Fake<10>("WriteOffDBRead");
    Fake<11>("WriteOffDBSave");
  }
};

// Open items of one side as the read route lists them.
const char* const kReceivables = R"([
  {"ID":"R1","fne_ID":"","Sel":0,"Code":"S-1","MoneyN":100,"MoneyT":0},
  {"ID":"R2","fne_ID":"","Sel":0,"Code":"S-2","MoneyN":50,"MoneyT":0}])";
const char* const kPayables = R"([
  {"ID":"P1","fne_ID":"","Sel":0,"Code":"P-1","MoneyN":120,"MoneyT":0}])";

ISuperObject Entry(const ISuperObject& entries, const std::string& srID) {
  for (const ISuperObject& e : entries)
    if (TJons::S(e, "fne_SRID") == srID) return e;
  return {};
}

}  // namespace

TEST_F(WOff, PartnerItemsTicksAmountsAndTheDifference) {
  Answers()["WriteOffDBRead.ExReadNewRow"] = ISuperObject::Parse(kReceivables);
  TWOffC c(301);  // receivables against payables of one partner
  ASSERT_TRUE(c.SetCust(kCust, "华丰商行")) << c.Mess();
  const std::vector<ISuperObject> reads = Sent("WriteOffDBRead", "ExReadNewRow");
  ASSERT_EQ(reads.size(), 2u) << "the right list is the same partner's";
  EXPECT_EQ(TJons::IV(reads[0], "TypeID"), woAR);
  EXPECT_EQ(TJons::IV(reads[1], "TypeID"), woAP);
  EXPECT_EQ(c.PaySRFn().CustID(), kCust);
  Answers()["WriteOffDBRead.ExReadNewRow"] = ISuperObject::Parse(kPayables);
  Calls().clear();
  ASSERT_TRUE(c.SetCust(kCust, "华丰商行"));
  EXPECT_TRUE(Calls().empty()) << "the same partner is not read again";

  struct Case {
    bool right;
    int row;
    bool tick;
    double typed;  // < -1000: a tick instead
    double stored;
    int sel;
  } steps[] = {
      {false, 0, true, -9999, 100, 1},  // a tick takes the whole open amount
      {false, 0, false, 150, 100, 1},   // more than is open: what is open
      {false, 1, false, 30, 30, 1},
      {false, 1, false, -5, 0, 0},      // 0 or less unticks
      {false, 1, false, 0, 0, 0},
      {false, 1, true, -9999, 50, 1},
      {false, 1, false, -9999, 0, 0},   // untick
  };
  for (const auto& k : steps) {
    if (k.typed < -1000)
      c.TickRow(k.right, k.row, k.tick);
    else
      c.SetAmount(k.right, k.row, k.typed);
    const ISuperObject r = (k.right ? c.RowsR() : c.RowsL()).At(k.row);
    EXPECT_DOUBLE_EQ(TJons::DV(r, "MoneyT"), k.stored);
    EXPECT_EQ(TJons::IV(r, "Sel"), k.sel);
  }

  struct Diff {
    double left, right;
    std::string text;
    int img;
  } diffs[] = {{100, 99.90, "差额：0.10", 0}, {100, 100.0000015, "", 2}, {80, 100, "差额：20.00", 1}, {100, 100, "", 2}};
  for (const Diff& d : diffs) {
    c.SetAmount(false, 0, d.left);
    c.RowsR().At(0).SetD("MoneyN", 1000);
    c.SetAmount(true, 0, d.right);
    EXPECT_EQ(c.Diff().Text, d.text) << d.left << " / " << d.right;
    EXPECT_EQ(c.Diff().Img, d.img) << d.left << " / " << d.right;
  }
  c.SetAmount(false, 0, 100);
  c.SetAmount(true, 0, 99.9);
  EXPECT_EQ(c.CheckInput().Mess, "左右表格所选择金额总和必须相等！");
  c.SetAmount(false, 0, 0);
  c.SetAmount(true, 0, 0);
  EXPECT_EQ(c.CheckInput().Mess, "核销金额必须大于 0！");
}

TEST_F(WOff, ATickedRowIsCountedExactlyWhenItIsWritten) {
  // the "Sel" a row may carry: only an integer above 0 ticks it, for the sums
  // and the entries alike
  struct Case {
    const char* sel;
    bool ticked;
  } cases[] = {{R"("Sel":1)", true}, {R"("Sel":"1")", true}, {R"("Sel":2)", true},  {R"("Sel":0)", false},
               {R"("Sel":"0")", false}, {R"("Sel":"")", false}, {R"("Sel":-1)", false}, {"", false}};
  for (const Case& k : cases) {
    const std::string sel = *k.sel ? std::string(k.sel) + "," : "";
    ISuperObject left = ISuperObject::Parse(R"([{"ID":"R1",)" + sel + R"("MoneyN":100,"MoneyT":40}])");
    TWOffWr wr(311);  // payables against receivables
    ISuperObject fne = wr.BuildEntries(left, ISuperObject::Array(), ISuperObject::Array());
    ASSERT_TRUE(fne) << wr.Mess();
    const bool written = TJons::IV(Entry(fne, "R1"), "State") == 1;
    EXPECT_EQ(written, k.ticked) << k.sel;

    Answers()["WriteOffDBRead.ExReadRow"] = ISuperObject::Parse(
        R"({"Fn":{"fn_ID":"W1","fn_TypeID":311,"State":1},"FnE":[],"FnC":[{"ID":"R1",)" + sel +
        R"("fne_SbjCode":1401,"fne_Money":40,"MoneyN":100}]})");
    TWOffC c(311);
    ASSERT_TRUE(c.SetAID("W1")) << c.Mess();
    EXPECT_DOUBLE_EQ(c.SumL(), k.ticked ? 40 : 0) << k.sel;
  }
}

TEST_F(WOff, EntriesOfBothListsAndOfAKindWithoutARightList) {
  // both lists: one entry per ticked item, the left and the right subject
  TWOffWr both(301);
  ISuperObject left = ISuperObject::Parse(R"([{"ID":"R1","Sel":1,"MoneyT":100},{"ID":"R2","Sel":0,"MoneyT":50}])");
  ISuperObject right = ISuperObject::Parse(R"([{"ID":"P1","Sel":1,"MoneyT":100}])");
  ISuperObject fne = both.BuildEntries(left, right, ISuperObject::Array());
  ASSERT_EQ(fne.Length(), 2u);
  EXPECT_EQ(TJons::IV(Entry(fne, "R1"), "fne_SbjCode"), 2401);
  EXPECT_EQ(TJons::IV(Entry(fne, "P1"), "fne_SbjCode"), 1402);
  EXPECT_DOUBLE_EQ(TJons::DV(Entry(fne, "P1"), "fne_Money"), 100);

  // a re-save: the unticked item's entry is written 0, the others keep their ids
  ISuperObject stored = ISuperObject::Parse(
      R"([{"fne_ID":"E1","fne_SRID":"R1","fne_SbjCode":2401,"fne_Money":100,"State":1},
          {"fne_ID":"E2","fne_SRID":"R2","fne_SbjCode":2401,"fne_Money":50,"State":1},
          {"fne_ID":"E3","fne_SRID":"P1","fne_SbjCode":1402,"fne_Money":150,"State":1}])");
  left = ISuperObject::Parse(R"([{"ID":"R1","fne_ID":"E1","Sel":1,"MoneyT":100},
                                 {"ID":"R2","fne_ID":"E2","Sel":0,"MoneyT":0}])");
  right = ISuperObject::Parse(R"([{"ID":"P1","fne_ID":"E3","Sel":1,"MoneyT":100}])");
  fne = both.BuildEntries(left, right, stored);
  ASSERT_EQ(fne.Length(), 3u);
  EXPECT_EQ(TJons::S(Entry(fne, "R1"), "fne_ID"), "E1");
  EXPECT_EQ(TJons::IV(Entry(fne, "R1"), "State"), 1);
  EXPECT_EQ(TJons::IV(Entry(fne, "R2"), "State"), 0);
  EXPECT_EQ(TJons::S(Entry(fne, "P1"), "fne_ID"), "E3");
  EXPECT_DOUBLE_EQ(TJons::DV(Entry(fne, "P1"), "fne_Money"), 100);
  EXPECT_TRUE(TJons::S(stored.At(0), "fne_ID") == "E1" && TJons::IV(stored.At(1), "State") == 1)
      << "the entries last read are not changed";

  // every shipped kind: the entries of its sides, and for a kind without a
  // right list one entry without document for the left total, kept on re-save
  for (int type : {301, 302, 303, 311, 312, 313}) {
    TWOffWr wr(type);
    left = ISuperObject::Parse(R"([{"ID":"L1","Sel":1,"MoneyT":60},{"ID":"L2","Sel":1,"MoneyT":40}])");
    right = ISuperObject::Parse(R"([{"ID":"X1","Sel":1,"MoneyT":100}])");
    fne = wr.BuildEntries(left, right, ISuperObject::Array());
    ASSERT_TRUE(fne) << type << ": " << wr.Mess();
    EXPECT_EQ(TJons::IV(Entry(fne, "L1"), "fne_SbjCode"), WoSbjL(static_cast<int>(wr.WoLTyp()))) << type;
    if (wr.WoRTyp() != woNode) {
      EXPECT_EQ(TJons::IV(Entry(fne, "X1"), "fne_SbjCode"), WoSbjR(static_cast<int>(wr.WoRTyp()))) << type;
      continue;
    }
    ASSERT_EQ(fne.Length(), 3u) << type;
    ISuperObject none = Entry(fne, "");
    EXPECT_DOUBLE_EQ(TJons::DV(none, "fne_Money"), 100) << type;
    EXPECT_EQ(TJons::IV(none, "fne_SbjCode"), WoSbjNoDoc(static_cast<int>(wr.WoLTyp()))) << type;
    none.SetS("fne_ID", "N1");
    ISuperObject again = wr.BuildEntries(left, right, fne);
    EXPECT_EQ(again.Length(), 3u) << type;
    EXPECT_EQ(TJons::S(Entry(again, ""), "fne_ID"), "N1") << type;
  }
}

TEST_F(WOff, TheTypedDateAndRemarkAreSavedAndShown) {
  Answers()["WriteOffDBSave.ExSave"] = ISuperObject::Parse(
      R"({"Fn":{"fn_ID":"W1","fn_TypeID":301,"fn_Code":"W-1","fn_Date":"2026-01-05","fn_Node":"对冲","fn_Auditing":1,"State":1},
          "FnE":[{"fne_ID":"E1","fne_SRID":"R1","fne_SbjCode":2401,"fne_Money":60,"State":1},
                 {"fne_ID":"E2","fne_SRID":"P1","fne_SbjCode":1402,"fne_Money":60,"State":1}],
          "FnC":[{"ID":"R1","fne_ID":"E1","Sel":1,"fne_SbjCode":2401,"fne_Money":60,"MoneyN":40},
                 {"ID":"P1","fne_ID":"E2","Sel":1,"fne_SbjCode":1402,"fne_Money":60,"MoneyN":0}],
          "InvList":[]})");
  TWOffC c(301);
  c.PaySRFn().SetCustID(kCust);
  c.PaySRFn().SetFDate(Today() - 2);
  c.PaySRFn().SetNode("对冲");
  Answers()["WriteOffDBRead.ExReadNewRow"] = ISuperObject::Parse(R"([{"ID":"R1","Sel":0,"MoneyN":100}])");
  ASSERT_TRUE(c.SetCust("C0000000000000000000000000000009", "乙"));
  c.SetAmount(false, 0, 60);
  c.SetAmount(true, 0, 60);
  ASSERT_TRUE(c.Submit(stpSaveAudit)) << c.Mess();
  const ISuperObject req = Sent("WriteOffDBSave", "ExSave").at(0);
  EXPECT_EQ(TJons::S(req.O("Fn"), "fn_Date"), TFun::DateToStrA(Today() - 2));
  EXPECT_EQ(TJons::S(req.O("Fn"), "fn_Node"), "对冲");
  EXPECT_EQ(TJons::IV(req, "IsAudit"), 1);

  // an audited write-off shows each item's open amount as it was before it
  EXPECT_EQ(c.PaySRFn().Node(), "对冲");
  EXPECT_EQ(TJons::S(c.PaySRFn().Row(), "fn_Date"), "2026-01-05");
  ASSERT_EQ(c.RowsL().Length(), 1u);
  ASSERT_EQ(c.RowsR().Length(), 1u);
  EXPECT_DOUBLE_EQ(TJons::DV(c.RowsL().At(0), "MoneyN"), 100);
  EXPECT_DOUBLE_EQ(TJons::DV(c.RowsL().At(0), "MoneyT"), 60);
  EXPECT_DOUBLE_EQ(c.SumL(), 60);
  EXPECT_EQ(c.DataFnE().Length(), 2u);

  // a user without the audit right neither audits nor withdraws an audit
  UserMayNotAudit();
  Calls().clear();
  for (TSaveType t : {stpSaveAudit, stpSaveUnAudit}) {
    EXPECT_FALSE(c.Submit(t));
    EXPECT_EQ(c.Mess(), "权限不足，请联系管理员！");
  }
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(c.AID(), "W1");
}

// ---- on the real write-off routes ------------------------------------------------

namespace {

const std::string kSuppA = "C0000000000000000000000000000011";
const std::string kSuppB = "C0000000000000000000000000000012";

class WOffRoutes : public FnCtlFixture {
 protected:
  void SetUp() override {
    FnCtlFixture::SetUp();
    RegisterFundsRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name", {{kSuppA, "甲供应"}, {kSuppB, "乙供应"}, {logon.UID, "经手人"}});
  }
  static double AP(const std::string& c) { return SQLiteDB->GetValueD(diCust, "cn_ID = " + TSqlMerge::X(c), "cn_FcAP"); }
};

}  // namespace

TEST_F(WOffRoutes, APayableMovedToAnotherSupplierThroughTheEditor) {
  AuditByHand(true);
  const std::string p1 = Document(102, 100, kSuppA);
  const std::string p2 = Document(102, 40, kSuppA);
  TWOffC c(302);
  ASSERT_FALSE(c.HasRight());
  ASSERT_TRUE(c.SetCust(kSuppA, "甲供应")) << c.Mess();
  ASSERT_TRUE(c.SetCustTo(kSuppB, "乙供应")) << c.Mess();
  ASSERT_EQ(c.RowsL().Length(), 2u);
  for (int i = 0; i < 2; ++i) c.TickRow(false, i, true);
  EXPECT_DOUBLE_EQ(c.SumL(), 140);
  EXPECT_TRUE(c.Diff().Text.empty());
  c.PaySRFn().SetNode("转给乙");
  c.PaySRFn().SetFDate(Today());
  ASSERT_FALSE(c.CheckInput());
  ASSERT_TRUE(c.Submit(stpSaveAudit)) << c.Mess();
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(AP(kSuppA), 0, 1e-9);
  EXPECT_NEAR(AP(kSuppB), 140, 1e-9);
  EXPECT_EQ(c.PaySRFn().Node(), "转给乙");

  // opened again: both items ticked with their amounts; saved again with one
  // unticked, that one goes back to the first supplier
  TWOffC again(302);
  ASSERT_TRUE(again.SetAID(c.AID())) << again.Mess();
  ASSERT_EQ(again.RowsL().Length(), 2u);
  EXPECT_DOUBLE_EQ(again.SumL(), 140);
  for (int i = 0; i < 2; ++i)
    if (TJons::S(again.RowsL().At(i), "ID") == p2) again.TickRow(false, i, false);
  EXPECT_DOUBLE_EQ(again.SumL(), 100);
  ASSERT_TRUE(again.Submit(stpSaveAudit)) << again.Mess();
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(Residual(p1), 0, 1e-9);
  EXPECT_NEAR(Residual(p2), 40, 1e-9);
  EXPECT_NEAR(AP(kSuppA), 40, 1e-9);
  EXPECT_NEAR(AP(kSuppB), 100, 1e-9);

  ASSERT_TRUE(again.Submit(stpSaveUnAudit)) << again.Mess();
  EXPECT_FALSE(again.IsAuditSt());
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(AP(kSuppA), 140, 1e-9);
  EXPECT_NEAR(AP(kSuppB), 0, 1e-9);
}
