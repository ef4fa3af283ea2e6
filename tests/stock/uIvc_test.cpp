// Invoice registration on a copy of the shipped database, through the real
// catalogue groups 1009/2007, the list route, the read and save routes and the
// dialog's controller standing in for the dialog: the invoice state of
// documents as registrations come and go, the registration and deletion of
// one invoice over several documents, the refusals of the list and of the
// save route, the row menu and colours, the data scope of the list, and
// failing writes that leave the file as it was.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "shell/uRecordNo.h"
#include "stock/uIvcDBRead.h"
#include "stock/uIvcDBSave.h"
#include "stock/uIvcEditC.h"
#include "stock/uInvRoute.h"
#include "stock/uIvcRoute.h"
#include "support/TableDump.h"
#include "ui/uBaseLC.h"

using namespace savefx;

namespace {

// Partners that SetUp adds beside the base fixture's own. No record is stored under kOther, so it
// serves as a document id that does not exist and as a handler without documents.
const std::string kSupp2 = Id('A', 3), kWalkIn = Id('A', 5), kOther = Id('B', 9);

// Keeps the last enabled state reported for each button id, so a test can call MenuShowing and
// then look up single buttons. An id that was not reported reads as false, because the map lookup
// inserts the default.
class TMenuLog : public IListRowMenu {
 public:
  std::map<int, bool> Shown;
  void MISEnabled(const TIntArr& BtnID, bool isEnabled) override {
    for (int id : BtnID) Shown[id] = isEnabled;
  }
  void SetMICaption(const std::string&, const std::string&) override {}
};

// Fixture that records what the routes tell, ask and send. The hooks set in SetUp fill the lists
// below, and a test runs a list command and then compares them with what it expects.
class Ivc : public SaveFixture {
 protected:
  TRecNo catalog;
  std::vector<std::string> tips, asked;
  std::vector<std::pair<std::string, ISuperObject>> saves;  // method and data sent to "IvcDBSave"
  // Returned for each question the route asks; true lets deletions and state changes go ahead.
  bool answerYes = true;
  // what the dialog does with its controller before it saves; no dialog
  // saves when unset
  std::function<bool(TIvcEditC&, TIvcInput&)> dialog;
  std::vector<ISuperObject> dialogRows;  // the controller's rows when the dialog opened
  // Not reset by Forget, so the invoices of one test get different numbers: FP1, FP2 and so on.
  int codeNo = 0;

  void SetUp() override {
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    // The scope test later replaces this role with one whose prv_Me is 2, which limits the list to
    // the user's own branch.
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":3,"prv_Price":3})"), nullptr);
    TBaseLC::InstallGroupMaker();
    Put(diCust, R"({"cn_ID":")" + kSupp2 + R"(","cn_Name":"王五","cn_IsSupp":1})");
    // Unlike the partner above, this one carries cn_System 1. The title test expects registrations
    // for it to succeed without storing an invoice title.
    Put(diCust, R"({"cn_ID":")" + kWalkIn + R"(","cn_Name":"零售客户","cn_IsSupp":1,"cn_System":1,"cn_InvInfo":""})");
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TListRouteBase::SetAskHook([this](const std::string& t) {
      asked.push_back(t);
      return answerYes;
    });
    // Runs the steps of the dialog without a window: load the rows, fill in default input, let the
    // test edit both, check, then build the request. Returning false stands for a cancelled
    // dialog, and the route then sends nothing.
    TIvcRoute::SetEditHook([this](const TListGroup& g, const ISuperObject& rows, ISuperObject& req) {
      TIvcEditC c(&g);
      c.SetFData(rows);
      // Cloned because the test's dialog edits the controller's rows next; a shared handle would
      // show the edited amounts instead of the starting ones.
      dialogRows.push_back(c.DataRows().Clone());
      TIvcInput in;
      in.Date = Day(0);
      in.Code = "FP" + std::to_string(++codeNo);
      in.GuyID = kUser;
      if (!dialog || !dialog(c, in)) return false;
      std::string field;
      // CheckSave answers an empty text when the input is acceptable. A refusal ends like a
      // cancel, so a test notices it by the absence of a recorded save.
      if (!c.CheckSave(in, field).empty()) return false;
      req = c.FData(in);
      return true;
    });
    // Sits between DataPostEx and the local database. It records from its own parse of the request
    // text and passes the original text on unchanged.
    DataPostEx.SetLocalRunner([this](const std::string& req, std::string& ans) {
      ISuperObject r = ISuperObject::Parse(req);
      // Recorded before the request runs, so a save that the route then refuses is listed too.
      if (r.S("Path") == "IvcDBSave") saves.emplace_back(r.S("Fun"), r.O("Data"));
      TLocalDB().LocalData(req, ans);
    });
  }
  // The hooks capture this fixture and the two globals point to its members or base, so they must
  // be cleared before it is destroyed; otherwise the next test would call into a dead object.
  void TearDown() override {
    DataPostEx.SetLocalRunner(nullptr);
    TIvcRoute::SetEditHook(nullptr);
    TListRouteBase::SetAskHook(nullptr);
    TListRouteBase::SetGroupMaker(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
  // Clears only the recordings. The dialog, answerYes and the invoice counter stay, so a dialog
  // set by Amounts remains in force for later commands.
  void Forget() {
    tips.clear();
    asked.clear();
    saves.clear();
    dialogRows.clear();
  }

  // A purchase of zAmount (less a discount zDisc) saved through the save road.
  std::string Purchase(int zNo, double zAmount, double zDisc = 0, const std::string& zSupp = kSupp,
                       const std::string& zCode = "", int zType = 103) {
    // Both ids derive from zNo, so a test can save the same document again by naming Id('9', n)
    // and Id('8', n). Within one test each purchase needs its own number.
    const std::string id = Id('9', zNo), line = Id('8', zNo);
    std::vector<TEntry> entries;
    // The discount travels as a fund entry of type 1101 beside the line, so an amount of 1000 with
    // a discount of 50 leaves 950 to be invoiced.
    if (zDisc > 0) entries.push_back({1101, zDisc});
    ISuperObject req = Doc(zType, id, Day(0), zSupp, {{line, kCm1, 10, zAmount}}, entries);
    if (!zCode.empty()) req.O(reqkey::SR).SetS("sr_Code", zCode);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return the id.
    EXPECT_TRUE(Ok(Run("ExSave", req))) << zNo;
    return id;
  }
  // Reads the stored state straight from the table, past the list route. The tests below meet 0
  // awaiting, 1 partly invoiced, 2 fully invoiced, 3 no invoice for now and 4 invoice cannot be
  // obtained.
  static int64_t IvcState(const std::string& zID) {
    return SQLiteDB->GetValueI("SELECT sr_IsIcvEnd AS S FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " +
                                   TSqlMerge::X(zID), "S");
  }
  // Builds the list's filter. The default window runs from Day(-40) to Day(1) and so holds the
  // purchases, which are dated Day(0). An empty zDateF leaves out both dates, which the list
  // refuses for state 2.
  static ISuperObject Query(const std::string& zSel = "", const std::string& zDateF = "fns_Date") {
    ISuperObject q = ISuperObject::Object();
    q.SetS("SelID", zSel);
    q.SetS("DateF", zDateF);
    if (!zDateF.empty()) {
      q.SetS("SDate", Day(-40));
      q.SetS("EDate", Day(1));
    }
    q.SetO("PrintPam", ISuperObject::Array());
    return q;
  }
  static ISuperObject List(TIvcRoute& r, const ISuperObject& q = Query()) { return r.ExcModule(q, "QryData"); }
  // Queries the list anew on each call, so the row shows the amounts and state after the latest
  // save; a row fetched earlier keeps its old figures.
  static ISuperObject Row(TIvcRoute& r, const std::string& zID) {
    return TJons::GetJArrRow("fns_SRID", std::string_view(zID), List(r));
  }
  // Imitates what the grid hands to a batch command: all rows under Data and the selected ones
  // under SelData. An empty zSel gives an empty selection.
  static ISuperObject Page(TIvcRoute& r, const std::vector<std::string>& zSel) {
    ISuperObject all = List(r), sel = ISuperObject::Array();
    for (const std::string& id : zSel) sel.Add(TJons::GetJArrRow("fns_SRID", std::string_view(id), all));
    ISuperObject d = ISuperObject::Object();
    d.SetO("Data", all);
    d.SetO("SelData", sel);
    return d;
  }
  // A dialog that gives each row the amount listed, in order, and saves.
  void Amounts(std::vector<double> zAmounts) {
    // The list is captured by value because the dialog runs after Amounts has returned. Rows
    // beyond its end keep the amount the controller gave them.
    dialog = [zAmounts](TIvcEditC& c, TIvcInput&) {
      for (size_t i = 0; i < zAmounts.size(); ++i) c.SetAmount(i, zAmounts[i]);
      return true;
    };
  }
};

// ---- the invoice state of documents --------------------------------------------

TEST_F(Ivc, RegistrationsSetTheStateAndDeletionFreesTheDocuments) {
  TIvcRoute r(1009);
  const std::string a = Purchase(1, 1000, 50), b = Purchase(2, 1000), c = Purchase(3, 300), d = Purchase(4, 200);

  ISuperObject row = Row(r, a);
  ASSERT_TRUE(row.IsObject());
  // 1000 less the discount of 50 gives 950, and with nothing registered yet the open amount is the
  // same.
  EXPECT_DOUBLE_EQ(row.D("fns_AmountP"), 950);
  EXPECT_DOUBLE_EQ(row.D("fns_AmountIW"), 950);
  EXPECT_EQ(row.S("SRStateNM"), "待收票");

  // One registration with the state and open amount expected afterwards. The steps build on each
  // other, so their order matters.
  struct TStep {
    const char* what;
    std::vector<std::string> rows;  // one row: M_New; several: T_BatDrw
    std::vector<double> amounts;
    std::map<std::string, int64_t> states;
    std::map<std::string, double> open;
  };
  // Traced: 950 - 600 leaves 350 and state 1, and the next 350 brings a to 0 and state 2. For b,
  // 1000 - 1200 gives -200, which still counts as fully invoiced. The shared invoice closes c with
  // 300 and leaves d 200 - 100 = 100 open.
  const std::vector<TStep> steps = {
      {"600 of 950", {a}, {600}, {{a, 1}}, {{a, 350}}},
      {"the other 350", {a}, {350}, {{a, 2}}, {{a, 0}}},
      {"1200 over 1000", {b}, {1200}, {{b, 2}}, {{b, -200}}},
      {"one invoice over two", {c, d}, {300, 100}, {{c, 2}, {d, 1}}, {{c, 0}, {d, 100}}},
  };
  for (const TStep& s : steps) {
    Forget();
    Amounts(s.amounts);
    // A single row goes to the command as the row itself, while the batch command expects a page
    // with its selection.
    if (s.rows.size() == 1)
      r.ExcModule(Row(r, s.rows[0]), "M_New");
    else
      r.ExcModule(Page(r, s.rows), "T_BatDrw");
    ASSERT_EQ(saves.size(), 1u) << s.what;
    EXPECT_EQ(saves[0].first, "ExSave") << s.what;
    EXPECT_EQ(tips, std::vector<std::string>{"保存成功!"}) << s.what;
    for (const auto& [id, st] : s.states) EXPECT_EQ(IvcState(id), st) << s.what;
    for (const auto& [id, w] : s.open) EXPECT_NEAR(Row(r, id).D("fns_AmountIW"), w, 1e-9) << s.what;
  }
  EXPECT_EQ(Row(r, a).S("SRStateNM"), "全部收票");
  EXPECT_EQ(Row(r, d).S("SRStateNM"), "部分收票");
  // the two documents share one invoice: one header, two lines of its id
  const std::string ivc = SQLiteDB->GetValueS("SELECT HEX(mie_ID) AS I FROM m_invoicee WHERE mie_SRID = " +
                                                  TSqlMerge::X(c), "I");
  EXPECT_EQ(Count(diInvoiceE, "mie_ID = " + TSqlMerge::X(ivc)), 2);
  // The header carries the sum of its lines, 300 + 100.
  EXPECT_EQ(SQLiteDB->GetValueD("SELECT mi_Money AS M FROM m_invoice WHERE mi_ID = " + TSqlMerge::X(ivc), "M"), 400);
  EXPECT_EQ(Row(r, c).S("codeList"), Row(r, d).S("codeList"));

  // an invoiced document is locked for the editor
  EXPECT_FALSE(Ok(Run("ExSave", Doc(103, c, Day(0), kSupp, {{Id('8', 3), kCm1, 10, 300}}))));

  // deleting d's registration deletes the whole invoice and frees both
  Forget();
  r.ExcModule(Row(r, d), "M_Delete");
  EXPECT_EQ(asked, std::vector<std::string>{"确定要删除所选发票记录吗？"});
  EXPECT_EQ(tips, std::vector<std::string>{"所选发票记录已被删除!"});
  // Deletion keeps the header and its lines and sets their State to 0, so the counts look for
  // marked rows, not missing ones.
  EXPECT_EQ(Count(diInvoice, "mi_ID = " + TSqlMerge::X(ivc) + " AND State = 0"), 1);
  EXPECT_EQ(Count(diInvoiceE, "mie_ID = " + TSqlMerge::X(ivc) + " AND State = 0"), 2);
  // Only d's row was sent, yet c must be free as well, because both hung on the same invoice.
  for (const std::string& id : {c, d}) {
    EXPECT_EQ(IvcState(id), 0);
    EXPECT_EQ(Row(r, id).S("codeList"), "");
    EXPECT_DOUBLE_EQ(Row(r, id).D("fns_AmountI"), 0);
  }
  // The same save of c that was refused while the invoice existed now passes, and d may even
  // change its amount to 250.
  EXPECT_TRUE(Ok(Run("ExSave", Doc(103, c, Day(0), kSupp, {{Id('8', 3), kCm1, 10, 300}}))));
  EXPECT_TRUE(Ok(Run("ExSave", Doc(103, d, Day(0), kSupp, {{Id('8', 4), kCm1, 10, 250}}))));
  EXPECT_EQ(IvcState(d), 0);
  // a document without a registration has nothing to delete
  Forget();
  // A bare row with the document id is sent directly to the save route, past the list and its
  // question.
  ISuperObject one = ISuperObject::Object();
  one.SetS("fns_SRID", d);
  EXPECT_FALSE(Ok(DataPostEx.Save("IvcDBSave", "ExDelete", one)));
  // the registrations of several documents at once
  Forget();
  // The question counts documents, not invoices: a carries two registrations, 600 and 350, and b
  // one, yet it speaks of 2.
  r.ExcModule(Page(r, {a, b}), "T_BatDel");
  EXPECT_EQ(asked, std::vector<std::string>{"确定要删除所选2笔发票记录吗？"});
  EXPECT_EQ(tips, std::vector<std::string>{"所选发票记录已全部删除!"});
  EXPECT_EQ(IvcState(a), 0);
  EXPECT_EQ(IvcState(b), 0);
  // Counts over the whole tables, so both invoices of a must be gone and not just its latest.
  EXPECT_EQ(Count(diInvoice, "State = 1"), 0);
  EXPECT_EQ(Count(diInvoiceE, "State = 1"), 0);
}

// ---- what the list and the dialog refuse ------------------------------------------

TEST_F(Ivc, TheListRefusesMixedSelectionsAndSkipsWhatIsDone) {
  TIvcRoute r(1009);
  const std::string a = Purchase(1, 100), b = Purchase(2, 100, 0, kSupp2), c = Purchase(3, 100);
  Amounts({100});
  r.ExcModule(Row(r, c), "M_New");
  ASSERT_EQ(IvcState(c), 2);

  // A copy of a's own row with the refund sign turned, so supplier and document agree and only the
  // direction can cause the refusal.
  ISuperObject ret = Row(r, a).Clone();
  ret.SetI("re_Refund", -1);
  ISuperObject mixed = Page(r, {a});
  mixed.A("SelData").Add(ret);
  struct TCase {
    const char* what;
    ISuperObject page;
    const char* cmd;
    std::string tip;
  };
  // Each case must be turned down by the list itself: one tip, a nil result, no dialog opened and
  // no request sent.
  const std::vector<TCase> cases = {
      {"two suppliers", Page(r, {a, b}), "T_BatDrw", "所选择的供应商不一致，请选择同一供应商的单据合并开票!"},
      {"normal with return", mixed, "T_BatDrw", "正常单据与退货单据不能一起合并!"},
      {"nothing selected", Page(r, {}), "T_BatDrw", "所选择的单据可能有误，请刷新后重试!"},
      {"only fully invoiced", Page(r, {c}), "T_BatNo", "发票结清的记录，不能改为暂不要发票"},
  };
  for (const TCase& k : cases) {
    Forget();
    EXPECT_TRUE(r.ExcModule(k.page, k.cmd).IsNil()) << k.what;
    EXPECT_EQ(tips, std::vector<std::string>{k.tip}) << k.what;
    EXPECT_TRUE(saves.empty() && dialogRows.empty()) << k.what;
  }

  // ticks in the "选" column choose the rows, whatever is selected
  Forget();
  // Only a is selected, but a and b get ticked. The refusal for two suppliers can therefore come
  // only from the ticks.
  ISuperObject ticked = Page(r, {a});
  for (const ISuperObject& row : ticked.A("Data"))
    if (row.S("fns_SRID") == a || row.S("fns_SRID") == b) row.SetB("Sel", true);
  r.ExcModule(ticked, "T_BatDrw");
  EXPECT_EQ(tips, std::vector<std::string>{"所选择的供应商不一致，请选择同一供应商的单据合并开票!"});
  EXPECT_TRUE(saves.empty());

  // T_BatNo sends only the documents that are not fully invoiced
  Forget();
  // Both rows are selected but c is fully invoiced, so the question and the request cover just a,
  // and c keeps state 2.
  r.ExcModule(Page(r, {a, c}), "T_BatNo");
  EXPECT_EQ(asked, std::vector<std::string>{"确定要将所选1笔记录，改为暂不要发票吗？"});
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].second.A("Data").Length(), 1u);
  EXPECT_EQ(IvcState(a), 3);
  EXPECT_EQ(IvcState(c), 2);
  EXPECT_EQ(Row(r, a).S("SRStateNM"), "暂不收票");
  Forget();
  r.ExcModule(Row(r, b), "M_Unable");
  EXPECT_EQ(asked, std::vector<std::string>{"确定将所选记录，改为无法收到发票吗？"});
  EXPECT_EQ(tips, std::vector<std::string>{"所选已改为无法收到发票!"});
  EXPECT_EQ(IvcState(b), 4);
  // a registration recomputes a document marked by hand
  Amounts({40});
  // 40 of 100 brings the hand-set 4 back to 1: the state follows from the amounts again once
  // something is registered.
  r.ExcModule(Row(r, b), "M_New");
  EXPECT_EQ(IvcState(b), 1);

  // the save route takes only 3 and 4, and only rows that are documents
  const auto no = [&](const std::string& data) { return DataPostEx.Save("IvcDBSave", "ExBatNo", ISuperObject::Parse(data)); };
  // In turn: a state that may not be set by hand, a state that is no number, an id without a
  // document and an id that is not hexadecimal. The last literal is wrapped in std::string so that
  // the list has one element type.
  for (const std::string& bad : {R"({"IsIcvEnd":2,"Data":[{"fns_SRID":")" + a + R"("}]})",
                                 R"({"IsIcvEnd":"x","Data":[{"fns_SRID":")" + a + R"("}]})",
                                 R"({"IsIcvEnd":4,"Data":[{"fns_SRID":")" + kOther + R"("}]})",
                                 std::string(R"({"IsIcvEnd":4,"Data":[{"fns_SRID":"zz"}]})")}) {
    const ISuperObject ans = no(bad);
    EXPECT_FALSE(Ok(ans)) << bad;
    EXPECT_EQ(ans.S("ResultMess"), "提交数据有误！") << bad;
  }
  EXPECT_EQ(IvcState(a), 3);
}

TEST_F(Ivc, TheDialogStartsOpenRowsTickedAndWritesNoLineOfZero) {
  TIvcRoute r(1009);
  const std::string a = Purchase(1, 100), b = Purchase(2, 100);
  Amounts({100});
  r.ExcModule(Row(r, a), "M_New");
  ASSERT_EQ(IvcState(a), 2);
  // a batch over a fully invoiced and an open document: the done one starts
  // unticked at 0 and gets no line
  Forget();
  // Saves without touching anything, so the request shows the controller's own starting ticks and
  // amounts.
  dialog = [](TIvcEditC& c, TIvcInput&) { return true; };
  r.ExcModule(Page(r, {a, b}), "T_BatDrw");
  ASSERT_EQ(dialogRows.size(), 1u);
  EXPECT_FALSE(dialogRows[0].At(0).B("Sel"));
  EXPECT_DOUBLE_EQ(dialogRows[0].At(0).D("fns_AmountIT"), 0);
  EXPECT_TRUE(dialogRows[0].At(1).B("Sel"));
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].second.A("IvcE").Length(), 1u);
  EXPECT_EQ(Count(diInvoiceE, "mie_SRID = " + TSqlMerge::X(a)), 1);
  // The untouched row of b was registered with its full open amount of 100.
  EXPECT_EQ(IvcState(b), 2);

  // the controller's rules, as a table of edits
  TIvcEditC c;
  // One row with 100 open and one over-invoiced by 5, loaded into a controller that has no group.
  ISuperObject rows = ISuperObject::Parse(R"([{"fns_SRID":"01","fns_AmountIW":100},{"fns_AmountIW":-5}])");
  c.SetFData(rows);
  struct TEdit {
    int row;
    double value;
    bool sel;
    double sum;
  };
  // The edits act on the same rows in turn. An amount above the open 100 is accepted and ticks the
  // row; 0, a negative amount or a rounding remnant such as 0.0000001 unticks it and drops it from
  // the sum.
  for (const TEdit& e : std::vector<TEdit>{{0, 120, true, 120}, {0, 0, false, 0}, {1, 30, true, 30},
                                           {1, -3, false, 0}, {0, 0.0000001, false, 0}}) {
    c.SetAmount(e.row, e.value);
    EXPECT_EQ(c.DataRows().At(e.row).B("Sel"), e.sel) << e.value;
    EXPECT_NEAR(c.SumT(), e.sum, 1e-9) << e.value;
  }
  TIvcInput in;
  std::string field;
  // The invoice number is checked before the sum, and field names the control at fault. With a
  // number filled in, the same rows fail because nothing is ticked.
  EXPECT_EQ(c.CheckSave(in, field), "请输入发票号！");
  EXPECT_EQ(field, "edt_InvCode");
  in.Code = "F1";
  EXPECT_EQ(c.CheckSave(in, field), TIvcEditC::cMsgNoSum);
  EXPECT_EQ(c.SumText(), "");
  // Ticking by hand brings back the open amount, so the sum is 100 again although the last edit
  // left next to nothing.
  c.SetSel(0, true);
  EXPECT_EQ(c.CheckSave(in, field), "");
  EXPECT_EQ(c.SumText(), "100元");
  // a request with a line of 0 or less is refused whole
  ISuperObject req = c.FData(in);
  // Puts a real document in place of the made-up id "01", so that the zero amount is what the
  // route has to refuse.
  req.A("IvcE").At(0).SetS("mie_SRID", b);
  req.A("IvcE").At(0).SetD("mie_Money", 0);
  EXPECT_FALSE(Ok(DataPostEx.Save("IvcDBSave", "ExSave", req)));
}

TEST_F(Ivc, TitlesAreKeptForPartnersButNeverForTheWalkInOne) {
  TIvcRoute r(1009);
  // cn_InvInfo holds a JSON array as text inside the JSON row, hence the doubled escapes. The
  // title with S 1 is the one the dialog proposes first.
  Put(diCust, R"({"cn_ID":")" + kSupp2 + R"(","cn_InvInfo":"[{\"CoName\":\"王五商行\",\"TaxNum\":\"T-1\",\"S\":1}]"})");
  const std::string a = Purchase(1, 100, 0, kSupp2), w = Purchase(2, 100, 0, kWalkIn);
  TIvcEditC c;
  c.SetFData(Row(r, a));
  EXPECT_EQ(c.CoName(), "王五商行");
  EXPECT_EQ(c.GetTaxNum("王五商行"), "T-1");
  EXPECT_EQ(c.CoList(), "0=王五商行");
  // a new title with its tax number is stored and marked
  dialog = [](TIvcEditC&, TIvcInput& in) {
    // The blanks around the title are deliberate input: it must be stored trimmed.
    in.CoName = " 新抬头 ";
    in.TaxNum = "T-2";
    return true;
  };
  r.ExcModule(Row(r, a), "M_New");
  ISuperObject titles = ISuperObject::Parse(
      SQLiteDB->GetValueS("SELECT cn_InvInfo AS I FROM " + TSqlMerge::T(diCust) + " WHERE cn_ID = " + TSqlMerge::X(kSupp2), "I"));
  // The new title is appended behind the old one and takes over the mark, so the next dialog
  // proposes it.
  ASSERT_EQ(titles.Length(), 2u) << titles.AsJSon();
  EXPECT_EQ(titles.At(1).S("CoName"), "新抬头");
  EXPECT_EQ(titles.At(1).I("S"), 1);
  EXPECT_EQ(titles.At(0).I("S"), 0);
  // The dialog still enters the same title here; the registration goes through and the title is
  // left out.
  r.ExcModule(Row(r, w), "M_New");
  EXPECT_EQ(IvcState(w), 2);
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT IFNULL(cn_InvInfo, '') AS I FROM " + TSqlMerge::T(diCust) + " WHERE cn_ID = " +
                                    TSqlMerge::X(kWalkIn), "I"), "");
  // even a request that carries titles for it
  ISuperObject req = ISuperObject::Parse(R"({"Ivc":{"mi_Code":"X"},"IvcE":[{"mie_SRID":")" + w +
                                         R"(","mie_Money":1}],"CoRows":"[{\"CoName\":\"A\"}]","CustID":")" + kWalkIn + "\"}");
  // The titles are dropped silently and the rest of the request is saved, rather than the whole
  // being refused.
  EXPECT_TRUE(Ok(DataPostEx.Save("IvcDBSave", "ExSave", req)));
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT IFNULL(cn_InvInfo, '') AS I FROM " + TSqlMerge::T(diCust) + " WHERE cn_ID = " +
                                    TSqlMerge::X(kWalkIn), "I"), "");
}

// ---- reading the list ----------------------------------------------------------

TEST_F(Ivc, TheListFiltersLiterallyByCodeStateAndScope) {
  TIvcRoute r(1009);
  const std::string pct = Purchase(1, 100, 0, kSupp, "50%A"), under = Purchase(2, 100, 0, kSupp, "50xA"),
                    other = Purchase(3, 100, 0, kSupp2, "P-3");
  Amounts({100});
  r.ExcModule(Row(r, pct), "M_New");

  // Returns the codes in the order of the list, so the expected vectors below check the sorting as
  // well as the filter.
  const auto ids = [&](const ISuperObject& q) {
    std::vector<std::string> v;
    for (const ISuperObject& row : List(r, q)) v.push_back(row.S("fns_Code"));
    return v;
  };
  struct TCase {
    const char* what;
    std::function<void(ISuperObject&)> set;
    std::vector<std::string> codes;
  };
  // The codes 50%A and 50xA differ only where a LIKE wildcard would match both, so finding just
  // the first shows that % is taken literally. "0" occurs inside both but begins neither.
  const std::vector<TCase> cases = {
      {"all", [](ISuperObject&) {}, {"50%A", "50xA", "P-3"}},
      {"code 50% is literal", [](ISuperObject& q) { q.SetS("Code", "50%"); }, {"50%A"}},
      {"code is a prefix", [](ISuperObject& q) { q.SetS("Code", "0"); }, {}},
      {"partner", [&](ISuperObject& q) { q.SetS("CustID", kSupp2); }, {"P-3"}},
      {"awaiting", [](ISuperObject& q) { q.SetS("SelID", "0"); }, {"50xA", "P-3"}},
      {"fully invoiced", [](ISuperObject& q) { q.SetS("SelID", "2"); }, {"50%A"}},
      {"dates before", [](ISuperObject& q) { q.SetS("EDate", Day(-30)); }, {}},
      {"handler", [&](ISuperObject& q) { q.SetS("GuyID", kOther); }, {}},
  };
  // Each case starts from a fresh query, so the filters do not add up.
  for (const TCase& k : cases) {
    ISuperObject q = Query();
    k.set(q);
    EXPECT_EQ(ids(q), k.codes) << k.what;
  }
  // the type list is the group's, as numbers: the sale list shows none of these
  TIvcRoute s(2007);
  EXPECT_EQ(List(s).Length(), 0u);
  ISuperObject q = Query();
  q.SetS("TypeIDs", "103) OR (1=1");
  // Pasted into the condition as text, the OR would match all documents; no rows come back because
  // the value is not a list of numbers.
  EXPECT_EQ(DataPostEx.Exe("IvcDBRead", "ExReadNewRow", q, false, true).Length(), 0u);

  // fully invoiced without a date range: the tip and no rows
  tips.clear();
  // State 2 without dates is stopped with a tip instead of listing the invoiced document that
  // exists here.
  EXPECT_EQ(List(r, Query("2", "")).Length(), 0u);
  EXPECT_EQ(tips, std::vector<std::string>{TIvcRoute::cMsgNeedDate});

  // a clerk who sees the records of their own branch only
  const std::string branch = std::to_string(book.A_ID());
  // The comparison yields 1 for the one matching document and 0 for the rest, so that one moves to
  // branch + 1 while the others stay in the user's branch.
  SQLiteDB->ExecSql("UPDATE m_stockrecord SET AffltID = " + branch + " + (sr_ID = " + TSqlMerge::X(other) + ")");
  book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":2,"prv_Price":3})"), nullptr);
  EXPECT_EQ(ids(Query()), (std::vector<std::string>{"50%A", "50xA"}));
}

TEST_F(Ivc, RowMenuAndColoursFollowTheRow) {
  TIvcRoute r(1009);
  struct TCase {
    const char* row;
    bool del, ivc;
    uint32_t font;
  };
  // Deleting needs a registered invoice number in codeList, and the registration commands are off
  // only in state 2. The return types 122 and 123 get their colour whatever the state.
  const std::vector<TCase> cases = {
      {R"({"fns_TypeID":103,"sr_IsIcvEnd":0,"codeList":""})", false, true, 0},
      {R"({"fns_TypeID":103,"sr_IsIcvEnd":1,"codeList":"F1"})", true, true, 0},
      {R"({"fns_TypeID":122,"sr_IsIcvEnd":2,"codeList":"F1,F2"})", true, false, TIvcRoute::cReturnColor},
      {R"({"fns_TypeID":123,"sr_IsIcvEnd":3})", false, true, TIvcRoute::cReturnColor},
  };
  for (const TCase& k : cases) {
    TMenuLog m;
    const ISuperObject row = ISuperObject::Parse(k.row);
    EXPECT_TRUE(r.MenuShowing(&m, row));
    EXPECT_EQ(m.Shown[1007], k.del) << k.row;
    for (int id : {1050, 1051, 1052}) EXPECT_EQ(m.Shown[id], k.ivc) << k.row << " " << id;
    TCellBrush b;
    TCellFont f;
    r.OnCellColor(row, TGridDrawState{}, b, f);
    // A row whose font colour was left unset reads as 0, the value expected for ordinary
    // purchases.
    EXPECT_EQ(f.Color.value_or(0), k.font) << k.row;
  }
}

// ---- failing writes ---------------------------------------------------------------

TEST_F(Ivc, AFailingWriteAnswersFalseAndLeavesTheFileAsItWas) {
  const std::string a = Purchase(1, 300), b = Purchase(2, 200);
  TIvcRoute r(1009);
  Amounts({100});
  // Gives a registration to a, so that documents with and without an earlier invoice go into the
  // requests below.
  r.ExcModule(Row(r, a), "M_New");
  TIvcEditC c(&r.ReType());
  // Amounts is not applied to this controller, so both rows keep their open amounts, 300 - 100 =
  // 200 and 200. Together with the new title the request covers the invoice, its lines, the
  // documents and the partner.
  c.SetFData(Page(r, {a, b}).A("SelData"));
  TIvcInput in;
  in.Code = "F-9";
  in.CoName = "新抬头";
  in.TaxNum = "T";
  const ISuperObject save = c.FData(in);
  ISuperObject del = ISuperObject::Parse(R"({"Data":[{"fns_SRID":")" + a + R"("}]})");
  ISuperObject no = ISuperObject::Parse(R"({"IsIcvEnd":3,"Data":[{"fns_SRID":")" + a + R"("},{"fns_SRID":")" + b +
                                        R"("}]})");
  struct TCase {
    const char* fun;
    ISuperObject data;
  };
  // The order matters: each request finally succeeds and changes the data, so the deletion finds
  // the registrations the save has made.
  for (const TCase& k : {TCase{"ExSave", save}, TCase{"ExBatDelete", del}, TCase{"ExBatNo", no}}) {
    int faults = 0;
    // Moves the simulated failure one write further each round. Once n exceeds the number of
    // writes the request makes, it succeeds and the loop ends; 50 is only an upper bound.
    for (int n = 1; n < 50; ++n) {
      const std::string before = DumpTables();
      TSQLiteDB::SetWriteFault(n);
      const ISuperObject ans = DataPostEx.Exe("IvcDBSave", k.fun, k.data, false, true);
      // Switched off at once, so the fault cannot hit a later request.
      TSQLiteDB::SetWriteFault(0);
      if (Ok(ans)) break;
      ++faults;
      EXPECT_EQ(ans.S("ResultMess"), "保存数据失败，请稍后重试！") << k.fun << " write " << n;
      // Comparing the whole dump shows that the writes made before the failing one were rolled
      // back too.
      EXPECT_EQ(DumpTables(), before) << k.fun << " write " << n;
    }
    // Without this the test would pass even if no write had ever failed.
    EXPECT_GT(faults, 0) << k.fun;
  }
}

}  // namespace

namespace {

// An invoiced document keeps its registration: voiding or deleting it is
// refused by the save road, from its list and from the state request the
// editor's list sends, until the registration is deleted.
TEST_F(Ivc, AnInvoicedDocumentCannotBeVoidedOrDeleted) {
  TIvcRoute r(1009);
  const std::string a = Purchase(1, 100);
  // 60 of 100 is enough: a partly invoiced document is locked as well.
  Amounts({60});
  r.ExcModule(Row(r, a), "M_New");
  ASSERT_EQ(IvcState(a), 1);
  TInvRoute list(catalog.GetReTypeToGID(103));
  // A hand-made row with just the id, type and state, in place of one read from the list.
  ISuperObject row = ISuperObject::Object();
  row.SetS("sr_ID", a);
  row.SetI("sr_TypeID", 103);
  row.SetI("State", 1);
  for (const char* cmd : {"M_ToVoid", "M_Delete"}) {
    Forget();
    EXPECT_TRUE(list.ExcModule(row, cmd).IsNil()) << cmd;
    ASSERT_EQ(tips.size(), 1u) << cmd;
    EXPECT_NE(tips[0].find("单据发票已经绑定，不能继续编辑单据！"), std::string::npos) << cmd << " " << tips[0];
    // The tip alone does not prove a refusal, so the stored document must still be valid, with
    // State 1.
    EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(a) + " AND State = 1"), 1) << cmd;
  }
  // The same request sent directly, without the list in front, is refused by the save road itself.
  EXPECT_FALSE(Ok(Run("ExState", R"({"sr_ID":")" + a + R"(","State":2})")));
  // once the registration is deleted the document may go
  r.ExcModule(Row(r, a), "M_Delete");
  EXPECT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + a + R"(","State":2})")));
  EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(a) + " AND State = 2"), 1);
}

}  // namespace
