// The assembly document model over a copy of the shipped database: the save
// request by kind (types, links, dropped lines, scrap at 0, amounts of the
// parts), the expense records per payee, the checks the page and the route
// share, reading back in the stored kind, the print input, the template
// summary and the open-plan display, and lists of an earlier product.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GroupFixture.h"
#include "stock/uInvDBSave.h"

using namespace groupfx;

namespace {

// Exercises the assembly and disassembly document through its public calls, from filled lists to
// the request that a save would send. Tests typically build a TInvGroupC for a document type (151
// assembly, 251 disassembly), fill it through the fixture helpers, then hand it to TInvGroupRW or
// call its own checks and print. The fixture records tips and print jobs, and the tests read those
// back as evidence of what the page would have shown. The template summary and plan rows are
// static functions over JSON arrays, so their tests need no fixture or document. Expected values
// are written out literally, so a change in a type code, a message or the rounding shows up here.
class InvGroupC : public GroupFixture {};

// Keeps the order of the lines, so one comparison against the expected list covers count, order
// and type together.
std::vector<int64_t> Types(const ISuperObject& sre) {
  std::vector<int64_t> out;
  for (const ISuperObject& r : sre) out.push_back(TJons::IV(r, "sre_TypeID"));
  return out;
}

// Both kinds get the same input: one good part, two incomplete lines and one scrap line. Assembly
// must yield product, part, scrap (152, 253, 154); disassembly only product and part (252, 153),
// with the scrap left out.
TEST_F(InvGroupC, RequestTypesAndLinksLinesByKindAndDropsIncompleteOnes) {
  struct Case {
    const char* name;
    bool switchToDis;
    int64_t header;
    std::vector<int64_t> lines;
    const char* code;
  };
  for (const Case& k : {Case{"assembly", false, 151, {152, 253, 154}, "NO151"},
                        Case{"begun as assembly, switched to disassembly", true, 251, {252, 153}, "NO251"}}) {
    SCOPED_TRACE(k.name);
    TInvGroupC c(151);
    // The empty last argument leaves the line without a depot; the next line has a depot but
    // quantity 0. Either defect alone must keep a line out of the request.
    ISuperObject noDepot = PickLine(kCm2, 1, 1, "");
    ISuperObject zero = PickLine(kCm2, 0, 1);
    ISuperObject scrap = PickLine(kCm2, 1, 5);
    // A nonzero cost is planted on top of price 5, so the zero check further down proves the
    // request resets scrap amounts and doesn't merely pass on empty ones.
    scrap.SetD("sre_CostAmount", 5);
    Fill(c, kProd, 2, {PickLine(kCm1, 3, 2), noDepot, zero}, {scrap});
    // The switch comes after the lists are filled on a page built as 151. The header type, the
    // line types and the number must all follow the kind at save time, not the one at
    // construction.
    if (k.switchToDis) {
      c.SetAssOrDss(false);
      c.SetADNode(TInvGroupC::KindText(false));
    }
    ISuperObject req = TInvGroupRW(c).BuildRequest(false);
    EXPECT_EQ(TJons::IV(req.O("SR"), "sr_TypeID"), k.header);
    EXPECT_EQ(TJons::S(req.O("SR"), "sr_Code"), k.code) << "a number of the kind's type";
    const ISuperObject sre = req.A("SRE");
    // Has to be an ASSERT: the checks below index into the lines and would reach past the end if
    // one had been dropped.
    ASSERT_EQ(Types(sre), k.lines);
    const std::string mainID = TJons::S(sre.At(0), "sre_ID");
    EXPECT_EQ(mainID.size(), 32u);
    EXPECT_EQ(TJons::S(sre.At(0), "sre_DepotID"), kDepotA);
    // The part line points at the product line through sre_SREID, so the product line needs its ID
    // before the parts are written. Scrap carries no such link, as checked below.
    EXPECT_EQ(TJons::S(sre.At(1), "sre_SREID"), mainID);
    for (const ISuperObject& r : sre) EXPECT_EQ(TJons::S(r, "sre_SRID"), TJons::S(req.O("SR"), "sr_ID"));
    if (!k.switchToDis) {
      const ISuperObject s = sre.At(2);
      EXPECT_EQ(TJons::S(s, "sre_SREID"), "");
      for (const char* m : {"sre_Amount", "sre_BAmount", "sre_CostAmount"}) EXPECT_EQ(TJons::DV(s, m), 0) << m;
    }
    EXPECT_EQ(TJons::IV(req, "IsAudit"), 0);
    // cleared for the next document, the page keeps its kind and its number
    c.Clear();
    // Clear must not fall back to the type given to the constructor. In the switched case the page
    // was built as 151, yet the next request still has to say 251 and carry its number.
    const ISuperObject next = TInvGroupRW(c).BuildRequest(false).O("SR");
    EXPECT_EQ(TJons::IV(next, "sr_TypeID"), k.header);
    EXPECT_EQ(TJons::S(next, "sr_Code"), k.code);
  }
}

// The part amount is quantity times price, 3 * 10 = 30, whatever the product quantity is; it comes
// out the same for 2.5, 2 and 1.256 units. The brief rounds 1.256 to 1.26 and shows 2 without
// trailing zeros.
TEST_F(InvGroupC, PartAmountsFollowQuantityTimesPriceAndTheBriefShowsTwoDecimals) {
  struct Case {
    double num;
    const char* brief;
  };
  for (const Case& k : {Case{2.5, "组装组合书柜2.5台"}, Case{2, "组装组合书柜2台"}, Case{1.256, "组装组合书柜1.26台"}}) {
    TInvGroupC c(151);
    // the pick gave the amount of one unit; the quantity was typed after it
    Fill(c, kProd, k.num, {PickLine(kCm1, 3, 10)});
    // Plants the outdated amount for one unit. If the request copied the stored amount instead of
    // working it out again, the checks below would see 10 rather than 30.
    c.SrET()->Items(0).SetD("sre_Amount", 10);
    ISuperObject req = TInvGroupRW(c).BuildRequest(true);
    EXPECT_EQ(TJons::S(req.O("SR"), "sr_CmBrief"), k.brief);
    EXPECT_DOUBLE_EQ(TJons::DV(req.A("SRE").At(1), "sre_Amount"), 30);
    EXPECT_DOUBLE_EQ(TJons::DV(req.A("SRE").At(1), "sre_BAmount"), 30);
    EXPECT_EQ(TJons::IV(req, "IsAudit"), 1);
  }
}

// Rows are grouped by payee in order of first appearance. The third row joins the first one's
// record, so three expenses give two records, the first holding two entries. The total is 100 + 50
// + 20 = 170.
TEST_F(InvGroupC, ExpenseRowsBecomeOneRecordPerPayeeAndOnlyStoredRowsCount) {
  TInvGroupC c(151);
  // Starts from an empty array so that row numbers are known: the three expenses take rows 1 to 3
  // and the blank one row 4.
  c.DataB() = ISuperObject::Array();
  c.SrObj()->SetSrDate(TFun::StrToDateA(Day(0)));
  Exp(c, kSupp, "李四", "运费", 100);
  Exp(c, kStaff, "王五", "人工", 50, kAcc2, "银行");
  Exp(c, kSupp, "李四", "装卸", 20);
  c.AddNullFnERow(true);  // nothing typed: neither sent nor refused
  ISuperObject srf = TInvGroupRW(c).GetSrF();
  ASSERT_EQ(srf.Length(), 2);
  EXPECT_EQ(TJons::S(srf.At(0), "fn_CustID"), kSupp);
  EXPECT_EQ(TJons::S(srf.At(1), "fn_CustID"), kStaff);
  for (const ISuperObject& f : srf) {
    EXPECT_EQ(TJons::IV(f, "fn_TypeID"), 503);
    EXPECT_EQ(TJons::IV(f, "fn_IsSR"), 2);
  }
  ASSERT_EQ(srf.At(0).A("FnE").Length(), 2);
  EXPECT_EQ(TJons::S(srf.At(0).A("FnE").At(0), "fne_Somm"), "运费");
  EXPECT_EQ(TJons::S(srf.At(0).A("FnE").At(1), "fne_Somm"), "装卸");
  EXPECT_EQ(TJons::IV(srf.At(0).A("FnE").At(0), "fne_SbjCode"), 1203);
  EXPECT_DOUBLE_EQ(c.SumT(), 170);
  std::string mess;
  EXPECT_FALSE(c.CheckExpRows(mess)) << mess;

  // typed amounts that would not be stored are refused, named by their row,
  // and never counted in the total
  struct Case {
    const char* name;
    std::string cust, somm, acc;
    double money;
  };
  // Each case spoils exactly one input of an otherwise storable row, so a refusal can only come
  // from that input.
  for (const Case& k : {Case{"no payee", "", "运费", kAcc, 30}, Case{"no category", kSupp, "", kAcc, 30},
                        Case{"no account", kSupp, "运费", "", 30}, Case{"negative", kSupp, "运费", kAcc, -5}}) {
    SCOPED_TRACE(k.name);
    ISuperObject r = Exp(c, k.cust, "", k.somm, k.money, k.acc, "现金");
    EXPECT_TRUE(c.CheckExpRows(mess));
    // The blank fourth row is skipped by the save but still counted in the numbering, so the
    // message names the row as the user sees it, the fifth.
    EXPECT_NE(mess.find("第5行"), std::string::npos) << mess;
    EXPECT_DOUBLE_EQ(c.SumT(), 170);
    EXPECT_EQ(TInvGroupRW(c).GetSrF().Length(), 2);
    // Index 4 is the row just added. Taking it out puts the next case on row 5 again and keeps its
    // refusal from coming from an earlier bad row.
    c.DataB().RemoveAt(4);
  }
}

TEST_F(InvGroupC, ClashesAndTrackedGoodsAreRefusedByThePageCheck) {
  struct Case {
    const char* name;
    bool ass;
    std::string prod;
    std::vector<std::string> parts, scrap;
    const char* mess;  // "" passes
  };
  // Named variable on purpose: the cases hold only its c_str() pointer, so the string has to
  // outlive the loop.
  const std::string tracked = std::string("主板：") + cMsgGroupTracked;
  // The expected message doubles as the verdict, with an empty one meaning the document passes.
  // Product and scrap clashes are tested for assembly; the same product in the scrap list passes
  // for disassembly, which doesn't use that list.
  for (const Case& k : {
           Case{"clean assembly", true, kProd, {kCm1}, {kCm2}, ""},
           Case{"product among parts", true, kProd, {kCm1, kProd}, {}, "组合书柜不能包含在零件表中"},
           Case{"product among scrap", true, kProd, {kCm1}, {kProd}, "组合书柜不能包含在边角料表中"},
           Case{"scrap among parts", true, kProd, {kCm1, kCm2}, {kCm2}, "边角料螺母不能包含在零件表中"},
           Case{"disassembly ignores the scrap list", false, kProd, {kCm1}, {kProd}, ""},
           Case{"tracked part", true, kProd, {kTracked}, {}, tracked.c_str()},
           Case{"tracked product", false, kTracked, {kCm1}, {}, tracked.c_str()},
           Case{"tracked scrap", true, kProd, {kCm1}, {kTracked}, tracked.c_str()},
       }) {
    SCOPED_TRACE(k.name);
    TInvGroupC c(k.ass ? 151 : 251);
    std::vector<ISuperObject> parts, scrap;
    for (const std::string& p : k.parts) parts.push_back(PickLine(p, 1, 1));
    for (const std::string& s : k.scrap) scrap.push_back(PickLine(s, 1, 1));
    Fill(c, k.prod, 1, parts, scrap);
    std::string mess;
    EXPECT_EQ(c.CheckSave(mess), std::string(k.mess).empty()) << mess;
    EXPECT_EQ(mess, k.mess);
    // nothing refused by the check is sent
    tips.clear();
    // Counted afresh for each case, because the passing cases add documents to the database as the
    // loop runs. Only the difference means anything.
    const int64_t docs = Count(diSR, "1 = 1");
    EXPECT_EQ(c.Submit(stpSave), !*k.mess);
    if (*k.mess) EXPECT_TRUE(Tipped(k.mess));
    // a refused document is not sent; a clean one is stored
    EXPECT_EQ(Count(diSR, "1 = 1"), docs + (*k.mess ? 0 : 1));
  }
}

// The page starts as disassembly and reads a stored assembly, so any kind left over from the page
// would show. Lines are sorted into the lists by type: 152 to the product, 253 to the parts, 154
// to the scrap.
TEST_F(InvGroupC, ReadingTakesTheStoredKindAndFillsEachList) {
  // the page was left on disassembly
  TInvGroupC c(251);
  ASSERT_FALSE(c.AssOrDss());
  ISuperObject ans = ISuperObject::Parse(R"({"SR":{"sr_ID":")" + Id('B', 1) +
                                         R"(","sr_TypeID":151,"State":1,"sr_Auditing":0},"SRE":[
      {"sre_ID":"1","sre_TypeID":152,"sre_CmID":")" + kProd + R"("},
      {"sre_ID":"2","sre_TypeID":253,"sre_CmID":")" + kCm1 + R"("},
      {"sre_ID":"3","sre_TypeID":253,"sre_CmID":")" + kCm2 + R"("}],
      "SRFS":[{"fn_ID":"F1","fn_CustID":")" + kSupp + R"(","fn_CustNM":"李四","fne_Somm":"运费",
      "fne_Money":50,"fne_FnAccID":")" + kAcc + R"("}]})");
  ASSERT_TRUE(TInvGroupRW(c).ReadDataBase(ans));
  EXPECT_TRUE(c.AssOrDss());
  EXPECT_EQ(c.TypeID(), 151);
  EXPECT_EQ(c.ADNode(), "组装");
  EXPECT_FALSE(c.KindEditable());
  EXPECT_EQ(c.SrEM()->CountAll(), 1);
  EXPECT_EQ(c.SrET()->CountAll(), 2);
  // no scrap stored: one empty line
  ASSERT_EQ(c.SrEC()->CountAll(), 1);
  EXPECT_EQ(TJons::S(c.SrEC()->Items(0), "sre_CmID"), "");
  ASSERT_EQ(c.DataB().Length(), 1);
  // The answer holds only the account's ID, so the name must have been looked up while reading.
  EXPECT_EQ(TJons::S(c.DataB().At(0), "fne_FnAccNM"), "现金");
  // so the next save keeps the stored kind, and the payee keeps its record
  ISuperObject req = TInvGroupRW(c).BuildRequest(false);
  EXPECT_EQ(TJons::IV(req.O("SR"), "sr_TypeID"), 151);
  // The payee's record keeps its stored ID through a read and a save. A new ID here would mean a
  // second record for the same expense.
  EXPECT_EQ(TJons::S(req.A("SRFS").At(0), "fn_ID"), "F1");
  // One product and two parts; the empty scrap line kept for typing is not printed.
  EXPECT_EQ(c.PrintSrEData().Length(), 3);
}

TEST_F(InvGroupC, PrintInputNamesEachStoredExpenseAndMarksUnauditedDocuments) {
  TInvGroupC c(151);
  EXPECT_FALSE(c.Print(true));
  EXPECT_TRUE(Tipped(cMsgSaveToPrint));
  EXPECT_TRUE(prints.empty());

  AuditByHand(true);
  // Giving the document an ID is what makes it count as saved, so the print refused above now goes
  // through.
  c.SrObj()->SetAID(Id('B', 2));
  c.DataB() = ISuperObject::Array();
  Exp(c, kSupp, "李四", "运费", 12.5);
  Exp(c, kStaff, "", "人工", 0);  // not stored, not printed
  c.GridCol = ISuperObject::Parse(R"([{"Field":"sre_TypeNM","Caption":"类别"}])");
  ASSERT_TRUE(c.Print(true));
  ASSERT_EQ(prints.size(), 1u);
  const TInvPrintInput& p = prints[0];
  EXPECT_EQ(p.TypeID, 151);
  EXPECT_TRUE(p.IsView);
  // The document was never audited, so the title carries the suffix.
  EXPECT_EQ(p.Title, c.Name() + cMsgNotAudited);
  ASSERT_EQ(p.Footer.Length(), 1);
  EXPECT_EQ(TJons::S(p.Footer.At(0), "Caption"), "李四");
  // Category, amount and account name are joined into one value, with the payee as caption. The
  // row of 0 yields no footer entry.
  EXPECT_EQ(TJons::S(p.Footer.At(0), "Value"), "运费12.5元现金");
  EXPECT_EQ(p.PrintPam.Length(), 0);
  EXPECT_EQ(TJons::S(p.ColData.At(0), "Field"), "sre_TypeNM");
}

// With auditing by hand turned off, un-auditing must be refused with a tip and leave the document
// in its audited state.
TEST_F(InvGroupC, UnAuditIsRefusedWhereEverySavePosts) {
  AuditByHand(false);
  TInvGroupC c(151);
  c.SrObj()->SetAID(Id('B', 3));
  c.SrObj()->SetAudt(true);
  EXPECT_FALSE(c.Submit(stpSaveUnAudit));
  EXPECT_TRUE(Tipped(cMsgNoUnAudit));
  EXPECT_TRUE(c.IsAuditSt());
}

TEST(InvGroupTemp, SummaryNamesFourPartsCutsLongNamesAndCountsOnlyParts) {
  auto row = [](const std::string& cm, const std::string& nm, double n, const std::string& u) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("sre_CmID", cm);
    r.SetS("sre_CmNM", nm);
    r.SetD("sre_Num", n);
    r.SetS("sre_Unit", u);
    return r;
  };
  struct Case {
    const char* name;
    std::vector<ISuperObject> rows;
    const char* word;
    const char* want;
  };
  // Names longer than five characters are cut to five plus dots and put in quotes, counted in
  // characters and not bytes. At most four parts are named while the total covers the rest, so
  // five parts end in 5. Rows without a product add nothing to text or count, and 0.333 shows as
  // 0.33.
  for (const Case& k : {
           Case{"empty", {}, "零件", ""},
           Case{"only empty rows", {row("", "", 0, "")}, "零件", ""},
           Case{"three parts and an empty row",
                {row("1", "螺丝", 2, "个"), row("2", "实木板条长宽", 1.5, "块"), row("", "", 0, ""), row("3", "胶", 1, "瓶")},
                "零件", "2个螺丝,1.5块\"实木板条长...\",1瓶胶等3种零件;"},
           Case{"five parts: four named, all counted",
                {row("1", "A", 1, "个"), row("2", "B", 1, "个"), row("3", "C", 1, "个"), row("4", "D", 1, "个"),
                 row("5", "E", 1, "个")},
                "零件", "1个A,1个B,1个C,1个D等5种零件;"},
           Case{"scrap word", {row("1", "边料", 0.333, "kg")}, "边角料", "0.33kg边料等1种边角料;"},
       }) {
    SCOPED_TRACE(k.name);
    ISuperObject rows = ISuperObject::Array();
    for (const ISuperObject& r : k.rows) rows.Add(r);
    EXPECT_EQ(TInvGroupTemp::ListNode(rows, k.word), k.want);
  }
  // Boundary of the cut: a name of exactly five characters stays whole and unquoted.
  EXPECT_EQ(TInvGroupTemp::NodeName("五个字名称"), "五个字名称");
}

TEST(InvGroupPlan, OpenPlanRowsShowTheDoneShareAndOnlySubmittedUnfinishedPlans) {
  struct Case {
    double done, planned;
    const char* share;
    double left;
  };
  // Share is done over planned, to two decimals: 1 of 3 gives 33.33% with 2 left. A planned
  // quantity of 0 must give 0% and not divide by zero. A plan at 100% stays listed as long as it
  // isn't marked ended.
  for (const Case& k : {Case{40, 100, "40%", 60}, Case{0, 0, "0%", 0}, Case{1, 3, "33.33%", 2}, Case{100, 100, "100%", 0}}) {
    ISuperObject rows = ISuperObject::Parse(R"([{"pl_ID":"P","pl_ADType":1,"State":1,"pl_IsEnd":0,"c_Name":"柜"}])");
    rows.At(0).SetD("pl_CmNum", k.planned);
    rows.At(0).SetD("Sr_DNum", k.done);
    TInvGroupPlan::SetPlanDataToList(rows);
    ASSERT_EQ(rows.Length(), 1);
    EXPECT_EQ(TJons::S(rows.At(0), "pl_CmDoneNum"), k.share);
    EXPECT_DOUBLE_EQ(TJons::DV(rows.At(0), "pl_CmSurNum"), k.left);
    EXPECT_EQ(TJons::IV(rows.At(0), "pl_ADTypeID"), 151);
    EXPECT_EQ(TJons::S(rows.At(0), "pl_Sel"), "选择计划");
  }
  // Only B has State 1 and pl_IsEnd 0. A and C fail on the state, D and E on the end mark, where 1
  // and 2 both count as ended. The array is filtered in place.
  ISuperObject mixed = ISuperObject::Parse(R"([{"pl_ID":"A","State":0,"pl_IsEnd":0,"pl_ADType":0},
      {"pl_ID":"B","State":1,"pl_IsEnd":0,"pl_ADType":0},{"pl_ID":"C","State":2,"pl_IsEnd":0},
      {"pl_ID":"D","State":1,"pl_IsEnd":1},{"pl_ID":"E","State":1,"pl_IsEnd":2}])");
  TInvGroupPlan::SetPlanDataToList(mixed);
  ASSERT_EQ(mixed.Length(), 1);
  EXPECT_EQ(TJons::S(mixed.At(0), "pl_ID"), "B");
  EXPECT_EQ(TJons::S(mixed.At(0), "pl_ADTypeNM"), "拆解");
}

TEST_F(InvGroupC, ListsReadForAnEarlierProductAreDropped) {
  TInvGroupC c(151);
  Fill(c, kProd, 1, {});
  TTPLists early;
  early.CmID = kCm1;
  early.Temps = ISuperObject::Parse(R"([{"tp_ID":"T1"}])");
  early.Plans = ISuperObject::Array();
  EXPECT_FALSE(c.TakeTPLists(early));
  EXPECT_EQ(c.TempData().Length(), 0);
  // Same lists, only the product ID changed, so acceptance can depend on nothing but the match
  // with the document's current product.
  TTPLists now = early;
  now.CmID = kProd;
  EXPECT_TRUE(c.TakeTPLists(now));
  EXPECT_EQ(c.TempData().Length(), 1);
}

}  // namespace

// The wizard's step checks, each with the input it marks, and the order of
// the steps by kind.
TEST_F(InvGroupC, EachStepChecksItsInputsAndTheKindOrdersTheSteps) {
  // The two depots are passed to CheckStep as arguments, separate from the document, so a case can
  // leave one blank without touching its lines. The input to mark and the message are checked
  // together.
  struct Case {
    const char* name;
    bool ass;
    int step;
    std::function<void(TInvGroupC&)> make;
    std::string partsDepot, scrapDepot;
    TGroupInput want;
    std::string mess;
  };
  // A document that passes the steps once the depots are given. Several cases call it first and
  // then blank one field, so that field alone explains the refusal.
  const auto clean = [](TInvGroupC& c) { Fill(c, kProd, 2, {PickLine(kCm1, 1, 1)}, {PickLine(kCm2, 1)}); };
  // Used only for its caption, which is part of the expected message for a step without a product.
  TInvGroupC probe(151);
  // The scrap depot is demanded only when there is scrap, and a scrap clash is reported at the
  // scrap step, not at the parts step. The expense step passes even on an empty document, since it
  // checks nothing of the earlier steps.
  const std::vector<Case> cases = {
      {"no product", true, gsSource, [](TInvGroupC&) {}, "", "", giCmd, "请选择" + probe.CustCpt() + "!"},
      {"a product", true, gsSource, clean, "", "", giNone, ""},
      {"parts complete", true, gsParts, clean, kDepotA, "", giNone, ""},
      {"no handler", true, gsParts, [&](TInvGroupC& c) { clean(c); c.SrObj()->SetGuyID(""); }, kDepotA, "", giGuy,
       "请选择经手人!"},
      {"no quantity", true, gsParts, [&](TInvGroupC& c) { clean(c); c.MSrE().SetD("sre_Num", 0); }, kDepotA, "",
       giNum, "请输入数量!"},
      {"no product depot", true, gsParts, [&](TInvGroupC& c) { clean(c); c.SrObj()->SetDepotID(""); }, kDepotA, "",
       giDepot, "请选择仓库！"},
      {"product among the parts", true, gsParts,
       [](TInvGroupC& c) { Fill(c, kProd, 1, {PickLine(kCm1, 1), PickLine(kProd, 1)}); }, kDepotA, "", giTip,
       "组合书柜不能包含在零件表中"},
      {"no parts", true, gsParts, [](TInvGroupC& c) { Fill(c, kProd, 1, {}); }, kDepotA, "", giTip, cMsgNoParts},
      {"no parts depot", true, gsParts, clean, "", "", giPartsDepot, "请选择仓库！"},
      {"scrap without its depot", true, gsScrap, clean, kDepotA, "", giScrapDepot, "请选择仓库！"},
      {"scrap with its depot", true, gsScrap, clean, kDepotA, kDepotA, giNone, ""},
      {"no scrap, no depot", true, gsScrap, [](TInvGroupC& c) { Fill(c, kProd, 1, {PickLine(kCm1, 1)}); }, kDepotA,
       "", giNone, ""},
      {"scrap among the parts", true, gsScrap,
       [](TInvGroupC& c) { Fill(c, kProd, 1, {PickLine(kCm2, 1)}, {PickLine(kCm2, 1)}); }, kDepotA, kDepotA, giTip,
       "边角料螺母不能包含在零件表中"},
      {"expenses: the last step", true, gsExpense, [](TInvGroupC&) {}, "", "", giNone, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TInvGroupC c(k.ass ? 151 : 251);
    k.make(c);
    const TGroupCheck got = c.CheckStep(k.step, k.partsDepot, k.scrapDepot);
    EXPECT_EQ(got.Input, k.want);
    EXPECT_EQ(got.Mess, k.mess);
  }
  struct Order {
    bool ass;
    int step, next, prev;
  };
  // -1 marks the ends of the wizard. Disassembly leaves out the scrap step in both directions:
  // parts lead straight to expenses, and expenses back to parts.
  for (const Order& o : {Order{true, gsSource, gsParts, -1}, Order{true, gsParts, gsScrap, gsSource},
                         Order{true, gsScrap, gsExpense, gsParts}, Order{true, gsExpense, -1, gsScrap},
                         Order{false, gsSource, gsParts, -1}, Order{false, gsParts, gsExpense, gsSource},
                         Order{false, gsExpense, -1, gsParts}}) {
    SCOPED_TRACE(std::to_string(o.ass) + " " + std::to_string(o.step));
    TInvGroupC c(o.ass ? rectype::kAssembly : rectype::kDisassembly);
    EXPECT_EQ(c.NextStep(o.step), o.next);
    EXPECT_EQ(c.PrevStep(o.step), o.prev);
  }
  // the kind box names the kinds by their document types
  EXPECT_EQ(rectype::KindID(true), "151");
  EXPECT_EQ(rectype::KindID(false), "251");
  EXPECT_TRUE(rectype::IsAssemblyKind("151"));
  EXPECT_FALSE(rectype::IsAssemblyKind("251"));
}
