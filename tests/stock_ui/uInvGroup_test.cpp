// The assembly and disassembly wizard offscreen on a real encrypted
// database: an assembly typed from the product's initials through the four
// steps, with the step checks; templates saved, chosen and deleted; two
// quick product picks; a disassembly's caption, its step 0 empty and with
// the product's plans and templates of either kind, its price column and
// skipped scrap step.
// Pages are rendered to /tmp/png/invgroup/.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "funds/uFnAccount.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "stock/GroupFixture.h"
#include "stock/uInvGroup.h"
#include "stock/uInvGroupC.h"
#include "stock/uPlanEditC.h"
#include "stock/uStockScreens.h"
#include "stock/StockOracle.h"
#include "stock/uInvTipForm.h"
#include "stock/uInvRW.h"
#include "support/FundsOracle.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/ProductionOracle.h"
#include "support/ReportChecks.h"
#include "support/HomeReportFigures.h"
#include "reports/uRProfitDB.h"
#include "reports/uRInvBalanDB.h"
#include "reports/uRProductionDB.h"
#include "reports/uReportsRoutes.h"
#include "reports/uPreview.h"
#include "core/uListRouteBase.h"
#include "platform/WebView.h"
#include "ui/uGridData.h"
#include "ui/uGridTipForm.h"
#include "ui/uInvList.h"
#include "ui/uInvListC.h"
#include "stock_ui/EditorPage.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/HeldSave.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uListView.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDataTip.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"

using namespace groupfx;

namespace {

const QString kWho = QStringLiteral("invgroup");
const std::string kScrap = Id('C', 7);
const std::string kProd2 = Id('C', 6);

ISuperObject Parm(int zType, const std::string& zID = "") {
  ISuperObject p = ISuperObject::Object();
  p.SetI("TypeID", zType);
  p.SetS("CrrnID", zID);
  p.SetI("OpenType", static_cast<int>(otNode));
  return p;
}

std::string Str(const QString& s) { return s.toStdString(); }

class InvGroupPage : public GroupFixture {
 protected:
  TFnAccount accounts;
  TDepots depots;
  std::vector<TFrInvGroup*> pages;

  void SetUp() override {
    EnsureGuiApp();
    GroupFixture::SetUp();
    Put(diCmmdt, R"({"c_ID":")" + kScrap + R"(","c_Name":"木屑","c_Spec":"","c_UnitBase":"袋","c_IsMain":1})");
    Put(diCmmdt, R"({"c_ID":")" + kProd2 + R"(","c_Name":"组合书桌","c_Spec":"","c_UnitBase":"张","c_IsMain":1,"c_Abbr":"zhsz"})");
    // the product's initials, as the commodity page stores them
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCmmdt) + " SET c_Abbr = 'zhsg' WHERE c_ID = " + TSqlMerge::X(kProd));
    Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                    std::to_string(logon.A_ID()) + "}");
    // two expense categories of the company and book
    SQLiteDB->Ignore("b_type", ISuperObject::Parse(R"({"ct_ID":")" + Id('E', 1) +
                                                   R"(","ct_Type":9,"ct_Name":"运输费","State":1})"));
    SQLiteDB->Ignore("b_type", ISuperObject::Parse(R"({"ct_ID":")" + Id('E', 2) +
                                                   R"(","ct_Type":9,"ct_Name":"加工费","State":1})"));
    // the handler signed on as a main user: every depot is offered
    editorpage::SignOnHandler(book, kUser);
    // the supplier kept by the handler, as the partner page stores it: the
    // payee type-ahead offers the partners in the user's scope
    Put(diCustE, R"({"cne_ID":")" + kSupp + R"(","cne_UserID":")" + kUser + R"("})");
    // the money accounts of the account drop-down
    accounts.ReadDB();
    FnAccount = &accounts;
    TCustTip::Register();
    RegisterStockScreens();
  }
  void TearDown() override {
    FnAccount = nullptr;
    CloseSelectDataTip();
    for (TFrInvGroup* p : pages) delete p;
    GroupFixture::TearDown();
  }

  TFrInvGroup* Open(int type, const std::string& id = "") {
    auto* p = dynamic_cast<TFrInvGroup*>(TPageFrames::Create("TFrInvGroup", nullptr));
    EXPECT_NE(p, nullptr) << "made by its class name";
    if (!p) return nullptr;
    p->setObjectName(QStringLiteral("FrInvGroup"));
    pages.push_back(p);
    p->resize(1280, 720);
    p->Init(Parm(type, id));
    p->show();
    QCoreApplication::processEvents();
    return p;
  }
  static void Click(TFrInvGroup* p, const char* name) {
    QObject btn;
    btn.setObjectName(QString::fromLatin1(name));
    p->IGF()->OnToolBtnClick(&btn);
    // a save runs on a task: its answer waited for
    stockpage::WaitPage(p);
  }
  // The product typed by its initials into the product box and taken with
  // Enter; the lists of the product read.
  static void PickProduct(TFrInvGroup* p, const QString& typed) {
    p->edt_Cmd->setFocus();
    p->edt_Cmd->selectAll();
    QTest::keyClicks(p->edt_Cmd, typed);
    TFSelectDataTip* list = FSelectDataTip();
    ASSERT_TRUE(list && list->isVisible()) << typed.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lv_Data->topLevelItemCount() > 0; }, 30000));
    QTest::keyClick(p->edt_Cmd, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->Tasks().Pending() == 0; }, 30000));
    QCoreApplication::processEvents();
  }
  // A name typed into the name cell of a grid and taken from its list.
  static void PickInCell(hsp::DataGrid* g, TGridEdit* ge, const char* field, int row, const QString& typed) {
    const int col = ge->GridStrc()->GetFieldIndex(field);
    ASSERT_TRUE(g->SetCurrent(col, row)) << field;
    ASSERT_TRUE(g->EditCell(col, row)) << field;
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->setFocus();
    QKeyEvent ime(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(e, &ime);
    TFSelectDataTip* list = FSelectDataTip();
    ASSERT_TRUE(list && list->isVisible()) << typed.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lv_Data->topLevelItemCount() > 0; }, 30000));
    QTest::keyClick(e, Qt::Key_Return);
  }
  // Text typed into a cell (a drop-down cell takes the item) and left.
  static void Cell(hsp::DataGrid* g, TGridEdit* ge, const char* field, int row, const QString& text) {
    const int col = ge->GridStrc()->GetFieldIndex(field);
    ASSERT_TRUE(g->SetCurrent(col, row)) << field;
    ASSERT_TRUE(g->EditCell(col, row)) << field;
    QWidget* ed = g->EditorWidget();
    if (auto* cb = qobject_cast<QComboBox*>(ed)) {
      const int i = cb->findText(text);
      ASSERT_GE(i, 0) << text.toStdString();
      cb->setCurrentIndex(i);
    } else {
      auto* e = qobject_cast<QLineEdit*>(ed);
      ASSERT_NE(e, nullptr) << field;
      e->selectAll();
      QTest::keyClicks(e, text);
    }
    g->EndEdit();
  }
  // A click on the link cell of a list's row.
  static void ClickLink(QTreeWidget* lv, int row, int col) {
    QTreeWidgetItem* it = lv->topLevelItem(row);
    ASSERT_NE(it, nullptr);
    lv->scrollToItem(it);
    const QRect r = lv->visualItemRect(it);
    const int x = lv->header()->sectionViewportPosition(col) + lv->header()->sectionSize(col) / 2;
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
  }
  static int ColOf(TUListView* l, const char* field) { return l->GetColIdx(field); }
  // From the product picked on: the handler, the quantity and one part
  // (螺丝) with its quantity typed, the scrap step passed; the expense step
  // shows.
  static void OnePartToExpenses(TFrInvGroup* p, const char* zNum, const char* zPartNum) {
    p->SBtn_Next0->click();
    ASSERT_EQ(p->Step(), gsParts);
    p->IGF()->GuyBox()->SetID(kUser);
    p->edt_Num->setText(QString::fromLatin1(zNum));
    TGridEdit* get = p->IGF()->GridE()->GridT();
    const int r0 = p->ASG_T->FirstDataRow();
    PickInCell(p->ASG_T, get, "sre_CmNM", r0, QStringLiteral("螺丝"));
    Cell(p->ASG_T, get, "sre_Num", r0, QString::fromLatin1(zPartNum));
    p->SBtn_Next1->click();
    ASSERT_EQ(p->Step(), gsScrap);
    p->SBtn_Next2->click();
    ASSERT_EQ(p->Step(), gsExpense);
  }
  // Two payees typed into the expense grid: the supplier 李四 and the staff
  // member 王五 from the type-ahead, a category and an account from the
  // drop-downs, the amounts typed.
  static void TwoPayees(TFrInvGroup* p) {
    hsp::DataGrid* g = p->ASG_B;
    TGridEdit* ge = p->IGF()->GridE()->GridB();
    const int r0 = g->FirstDataRow();
    PickInCell(g, ge, "fn_CustNM", r0, QStringLiteral("李四"));
    Cell(g, ge, "fne_Somm", r0, QStringLiteral("运输费"));
    Cell(g, ge, "fne_Money", r0, "200");
    Cell(g, ge, "fne_FnAccNM", r0, QStringLiteral("现金"));
    ge->AddGridRow();
    PickInCell(g, ge, "fn_CustNM", r0 + 1, QStringLiteral("王五"));
    Cell(g, ge, "fne_Somm", r0 + 1, QStringLiteral("加工费"));
    Cell(g, ge, "fne_Money", r0 + 1, "150");
    Cell(g, ge, "fne_FnAccNM", r0 + 1, QStringLiteral("银行"));
  }
  // An assembly of two of the product picked (its lists read) typed on from
  // step 1: the handler, four screws, no scrap, two payees; the page on its
  // expense step.
  static void TypeAssembly(TFrInvGroup* p) {
    OnePartToExpenses(p, "2", "4");
    TwoPayees(p);
  }
  // The stock oracle (stock, balances, links) and the funds oracle (partner
  // and account figures) agree with the book; the document as the
  // production oracle works it out from the base rows.
  productionoracle::TGroupDoc OraclesAgree(const std::string& zID) {
    EXPECT_EQ(StockDiff(), "");
    EXPECT_EQ(BalanceDiff(), "");
    TFundsOracle funds(*SQLiteDB);
    EXPECT_EQ(TFundsOracle::Diff(funds.Expected(), funds.Stored()), "");
    const auto docs = productionoracle::GroupDocs(logon.E_ID(), logon.B_ID());
    EXPECT_EQ(docs.count(zID), 1u) << "a valid document with its handler";
    return docs.count(zID) ? docs.at(zID) : productionoracle::TGroupDoc();
  }
  // A plan of ten of the product with two kCm2 as its parts, saved from the
  // plan page's controller (stpSave a draft, stpSaveAudit submitted); its id.
  std::string Plan(const std::string& zName, TSaveType zSave, bool zAssembly = true) {
    TPlanEditC pc;
    pc.SetPlanName(zName);
    pc.SetPlanCode("JH-" + zName);
    pc.SetPlanDepotID(kDepotA);
    pc.SetPlanDepotToID(kDepotA);
    pc.SetPlanCmdID(kProd);
    pc.SetPlanCmNM("组合书柜");
    pc.SetPlanCmUt("台");
    pc.SetPlanCmNum(10);
    pc.SetPlanGuyID(kUser);
    pc.SetIsADType(zAssembly);
    ISuperObject line = pc.SreObj()->AList().At(0);
    EXPECT_TRUE(SetCmmdtToSrE(kCm2, kDepotA, "", line, 1, true, false));
    line.SetD("sre_Num", 2);
    EXPECT_TRUE(pc.SaveData(zSave)) << zName;
    return pc.PlanID();
  }
  std::vector<std::string> TipsSince(size_t from) const {
    return std::vector<std::string>(tips.begin() + static_cast<long>(from), tips.end());
  }
};

// An assembly from the product's initials through the four steps: the step
// checks in their order, two parts and a scrap line typed through the
// type-ahead, two payees with categories and accounts and their total.
TEST_F(InvGroupPage, AnAssemblyTypedThroughTheFourSteps) {
  AuditByHand(true);
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  TInvGroupC* c = p->IGC();
  EXPECT_EQ(Str(p->lbl_Caption->text()), "组  装  单 —— 组装") << "the type's name, then the kind";
  EXPECT_EQ(p->Step(), gsSource);
  // no product: the step stays, the product box names itself
  size_t from = tips.size();
  p->SBtn_Next0->click();
  EXPECT_EQ(p->Step(), gsSource);
  ASSERT_FALSE(TipsSince(from).empty());
  EXPECT_NE(TipsSince(from).back().find("请选择"), std::string::npos);

  // the picture keeps clear of the product row, also as the page first shows
  auto clearOfProductRow = [p] {
    const QRect pic(p->img_Empty->mapTo(p, QPoint(0, 0)), p->img_Empty->size());
    const QRect row(p->pnl_Cmd->mapTo(p, QPoint(0, 0)), p->pnl_Cmd->size());
    return !pic.intersects(row) && pic.top() >= row.bottom();
  };
  EXPECT_TRUE(p->img_Empty->isVisible());
  EXPECT_TRUE(clearOfProductRow());
  PickProduct(p, "zhsg");
  EXPECT_EQ(TJons::S(c->MSrE(), "sre_CmID"), kProd);
  EXPECT_TRUE(p->img_Empty->isVisible()) << "no plan and no template: the empty-state picture";
  EXPECT_TRUE(clearOfProductRow());
  EXPECT_TRUE(p->grp_Plan->isHidden());
  EXPECT_TRUE(p->grp_Temp->isHidden());
  GrabPng(p, kWho, "assembly_step0_empty.png");
  p->SBtn_Next0->click();
  ASSERT_EQ(p->Step(), gsParts);
  EXPECT_EQ(Str(p->lbl_Main->text()), "组装组合书柜");
  EXPECT_EQ(Str(p->lbl_GridT->text()), "组装的零配件");
  EXPECT_EQ(p->IGF()->DepotBoxL()->ID(), p->IGF()->DepotBox()->ID()) << "the parts depot takes the product depot";
  EXPECT_LT(p->IGF()->GridE()->GridT()->GridStrc()->GetFieldIndex("sre_Price"), 0) << "no price for assembly";

  // the checks of step 1, in order, each with what is missing
  hsp::DataGrid* gt = p->ASG_T;
  TGridEdit* get = p->IGF()->GridE()->GridT();
  const int r0 = gt->FirstDataRow();
  struct TCheck {
    std::function<void()> make;
    std::string tip;
  } checks[] = {
      {[&] { p->IGF()->GuyBox()->SetID(""); }, "请选择经手人!"},
      {[&] {
         p->IGF()->GuyBox()->SetID(kUser);
         p->edt_Num->setText("0");
       },
       "请输入数量!"},
      {[&] {
         p->edt_Num->setText("2");
         p->IGF()->DepotBox()->SetID("");
       },
       "请选择仓库！"},
      {[&] {
         p->IGF()->DepotBox()->SetID(kDepotA);
         ASSERT_TRUE(p->IGF()->GridE()->GridT());
         PickInCell(gt, get, "sre_CmNM", r0, QStringLiteral("组合书柜"));
       },
       "组合书柜不能包含在零件表中"},
  };
  for (const TCheck& ch : checks) {
    ch.make();
    from = tips.size();
    p->SBtn_Next1->click();
    EXPECT_EQ(p->Step(), gsParts) << ch.tip;
    const std::vector<std::string> shown = TipsSince(from);
    ASSERT_FALSE(shown.empty()) << ch.tip;
    std::string all;
    for (const std::string& t : shown) all += t + " | ";
    EXPECT_NE(all.find(ch.tip), std::string::npos) << ch.tip << ": " << all << " depot " << p->IGF()->DepotBox()->ID()
                                                   << " parts depot " << p->IGF()->DepotBoxL()->ID() << " parts "
                                                   << p->IGC()->SrET()->Count();
  }
  // the parts, replacing the product typed by mistake
  PickInCell(gt, get, "sre_CmNM", r0, QStringLiteral("螺丝"));
  Cell(gt, get, "sre_Num", r0, "4");
  get->AddGridRow();
  PickInCell(gt, get, "sre_CmNM", r0 + 1, QStringLiteral("螺母"));
  Cell(gt, get, "sre_Num", r0 + 1, "8");
  ASSERT_EQ(c->SrET()->Count(), 2);
  EXPECT_EQ(p->IGF()->DepotBoxL()->ID(), kDepotA) << TJons::S(c->SrET()->Items(0), "sre_Depot");
  EXPECT_EQ(TJons::S(c->SrET()->Items(0), "sre_CmID"), kCm1);
  EXPECT_EQ(TJons::S(c->SrET()->Items(0), "sre_DepotID"), kDepotA) << "a part takes the parts depot";
  GrabPng(p, kWho, "assembly_step1_parts.png");
  p->SBtn_Next1->click();
  ASSERT_EQ(p->Step(), gsScrap);
  EXPECT_EQ(Str(p->lbl_GridC->text()), "组装的边角料");
  hsp::DataGrid* gc = p->ASG_C;
  TGridEdit* gec = p->IGF()->GridE()->GridC();
  PickInCell(gc, gec, "sre_CmNM", gc->FirstDataRow(), QStringLiteral("木屑"));
  Cell(gc, gec, "sre_Num", gc->FirstDataRow(), "1");
  GrabPng(p, kWho, "assembly_step2_scrap.png");
  p->SBtn_Next2->click();
  ASSERT_EQ(p->Step(), gsExpense);

  // the expenses: two payees with categories and accounts (the rows as the
  // grid's picks fill them), the total over the rows that will be stored
  TwoPayees(p);
  ASSERT_EQ(c->DataB().Length(), 2u);
  const ISuperObject first = c->DataB().At(0), second = c->DataB().At(1);
  EXPECT_EQ(TJons::S(first, "fn_CustID"), kSupp) << "the supplier from the type-ahead";
  EXPECT_EQ(TJons::S(first, "fne_Somm"), "运输费");
  EXPECT_EQ(TJons::S(first, "fne_FnAccID"), kAcc) << "the account's id with its name";
  EXPECT_EQ(TJons::S(second, "fn_CustID"), kStaff) << "a staff member is a payee too";
  EXPECT_EQ(TJons::S(second, "fne_FnAccID"), kAcc2);
  EXPECT_DOUBLE_EQ(TJons::DV(second, "fne_Money"), 150);
  EXPECT_EQ(Str(p->lbl_Sum->text()), "合计费用：350.00");
  GrabPng(p, kWho, "assembly_step3_expenses.png");
  // back from the expenses to the scrap, then to the parts
  p->SBtn_Prv3->click();
  EXPECT_EQ(p->Step(), gsScrap);
  p->SBtn_Prv2->click();
  EXPECT_EQ(p->Step(), gsParts);
}

// A new company keeps no expense categories of its own: the category list
// offers the other payment items, and one made while the page is open
// ("加工费") is offered at once. The total follows the amount as typed, naming
// a row that cannot be stored yet. Two parts in stock at 4.80 and 12.00 with
// a fee of 3.00 make a product that costs 19.80: the fee is part of what was
// made, in the product's line, its stock and the stock balance report; it is
// also the document's expense record, owed and paid to its payee once, which
// the assembly report lists; a sale of the product takes 19.80.
TEST_F(InvGroupPage, TheFeeCategoriesAreOfferedTheTotalFollowsTheTypedAmountAndTheFeeIsInTheProductsCost) {
  SQLiteDB->ExecSql("DELETE FROM b_type WHERE ct_Type = 9");  // no expense categories, as in a new company
  AuditByHand(false);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(105, "", Day(0), kSupp, {TLine{.Cm = kCm1, .Num = 1, .Amount = 4.8}}))));
  ASSERT_TRUE(Ok(Run("ExSave", Doc(105, "", Day(0), kSupp, {TLine{.Cm = kCm2, .Num = 1, .Amount = 12}}))));
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  TInvGroupC* c = p->IGC();
  PickProduct(p, "zhsg");
  p->SBtn_Next0->click();
  ASSERT_EQ(p->Step(), gsParts);
  p->IGF()->GuyBox()->SetID(kUser);
  p->edt_Num->setText("1");
  TGridEdit* get = p->IGF()->GridE()->GridT();
  const int r0 = p->ASG_T->FirstDataRow();
  PickInCell(p->ASG_T, get, "sre_CmNM", r0, QStringLiteral("螺丝"));
  Cell(p->ASG_T, get, "sre_Num", r0, "1");
  get->AddGridRow();
  PickInCell(p->ASG_T, get, "sre_CmNM", r0 + 1, QStringLiteral("螺母"));
  Cell(p->ASG_T, get, "sre_Num", r0 + 1, "1");
  p->SBtn_Next1->click();
  ASSERT_EQ(p->Step(), gsScrap);
  p->SBtn_Next2->click();
  ASSERT_EQ(p->Step(), gsExpense);

  hsp::DataGrid* g = p->ASG_B;
  TGridEdit* ge = p->IGF()->GridE()->GridB();
  const int row = g->FirstDataRow();
  // the category drop-down as the user opens it
  auto offered = [&] {
    const int col = ge->GridStrc()->GetFieldIndex("fne_Somm");
    EXPECT_TRUE(g->SetCurrent(col, row));
    EXPECT_TRUE(g->EditCell(col, row));
    std::vector<std::string> items;
    if (auto* cb = qobject_cast<QComboBox*>(g->EditorWidget()))
      for (int i = 0; i < cb->count(); ++i) items.push_back(cb->itemText(i).toStdString());
    g->EndEdit();
    return items;
  };
  auto has = [](const std::vector<std::string>& v, const char* s) { return std::find(v.begin(), v.end(), s) != v.end(); };
  const std::vector<std::string> first = offered();
  EXPECT_FALSE(first.empty()) << "the other payment items are fee categories";
  EXPECT_FALSE(has(first, "加工费"));
  // 其它付款项目 "加工费" made while the page is open
  ISuperObject item = ISuperObject::Parse(R"({"sc_ID":5190,"sc_Name":"加工费","sc_Type":2,"sc_Coe":-1,"sc_IO":-1})");
  item.SetI("UserCode", logon.E_ID());
  item.SetI("AccBookID", logon.B_ID());
  item.SetI("AffltID", logon.A_ID());
  item.SetI("State", 1);
  SQLiteDB->Ignore(diSbjcode, item);
  EXPECT_TRUE(has(offered(), "加工费"));

  // 3 typed before the row is complete: the total shows it and names the row
  Cell(g, ge, "fne_Money", row, "3");
  EXPECT_EQ(Str(p->lbl_Sum->text()), "合计费用：3.00（第1行未填完整，不能保存）");
  PickInCell(g, ge, "fn_CustNM", row, QStringLiteral("李四"));
  Cell(g, ge, "fne_Somm", row, QStringLiteral("加工费"));
  Cell(g, ge, "fne_FnAccNM", row, QStringLiteral("现金"));
  EXPECT_EQ(Str(p->lbl_Sum->text()), "合计费用：3.00");
  GrabPng(p, kWho, "assembly_fee.png");
  {
    TMsgAnswers boxes;
    Click(p, "T_Save");
    ASSERT_TRUE(c->IsEditSt()) << (boxes.Count() ? boxes.Texts().back() : tips.back());
  }
  const std::string id = c->SrObj()->AID();
  const double cost = SQLiteDB->GetValueD("SELECT TOTAL(sre_CostAmount) AS A FROM " + TSqlMerge::T(diSRE) +
                                              " WHERE sre_SRID = " + TSqlMerge::X(id) + " AND sre_TypeID = 152 AND State = 1",
                                          "A");
  EXPECT_NEAR(cost, 4.8 + 12 + 3, 1e-6) << "the product costs its parts and its fee";
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT TOTAL(i_Amount) AS A FROM " + TSqlMerge::T(diInv) + " WHERE i_CmID = " +
                                      TSqlMerge::X(kProd) + " AND State = 1",
                                  "A"),
              19.8, 1e-6);
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT TOTAL(E.fne_Money) AS A FROM " + TSqlMerge::T(diFnE) + " AS E INNER JOIN " +
                                      TSqlMerge::T(diFn) + " AS F ON F.fn_ID = E.fne_FNID WHERE F.fn_SRID = " +
                                      TSqlMerge::X(id) + " AND F.fn_TypeID = 503 AND F.State = 1 AND E.State = 1",
                                  "A"),
              3, 1e-6)
      << "the fee, as typed, recorded with the document";
  const productionoracle::TGroupDoc doc = OraclesAgree(id);
  EXPECT_DOUBLE_EQ(doc.Money, 3);
  // the reports: the stock balance values the product at 19.80, the assembly
  // report lists the fee as the oracle does
  RegisterReportsRoutes();
  reportchecks::ExpectStockIsPosted();
  double reported = -1;
  for (const ISuperObject& r : reportchecks::Read(TRInvBalanDB::cName, ISuperObject::Object()))
    if (r.S("c_ID") == kProd) reported = r.D("金额");
  EXPECT_NEAR(reported, 19.8, 1e-6) << "库存余额表";
  bool listed = false;
  for (const ISuperObject& r : reportchecks::Read(TRGroupDB::cName, ISuperObject::Object())) {
    if (r.S("sr_ID") != id) continue;
    listed = true;
    EXPECT_EQ(r.S("费用清单"), doc.Expenses);
    EXPECT_NEAR(r.D("费用总额"), 3, 1e-6);
  }
  EXPECT_TRUE(listed) << "组装拆解明细表";
  // a sale of the product through the stock route takes parts and fee
  const std::string sale = Id('2', 48);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, sale, Day(0), kCust, {TLine{.ID = Id('E', 48), .Cm = kProd, .Num = 1, .Amount = 30}}))));
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT TOTAL(a.ive_Amount) AS A FROM i_invacce AS a INNER JOIN m_stockrecorde AS e "
                                  "ON e.sre_ID = a.ive_OutID WHERE a.State = 1 AND e.sre_SRID = " + TSqlMerge::X(sale),
                                  "A"),
              19.8, 1e-6)
      << "cost of goods sold";
  OraclesAgree(id);
  // counted once: the profit report takes the fee in the product's cost of
  // goods, the home page's gross profit agrees with it, and neither the
  // other-expense figure nor its report holds the fee
  bool profit = false;
  for (const ISuperObject& r : reportchecks::Read(TRProfitDB::cName, ISuperObject::Object())) {
    if (r.S("c_ID") != kProd) continue;
    profit = true;
    EXPECT_NEAR(r.D("成本金额"), 19.8, 1e-6);
    EXPECT_NEAR(r.D("利润"), r.D("小计") - 19.8, 1e-6);
  }
  EXPECT_TRUE(profit) << "销售利润表";
  for (const homereports::TFigurePair& f : homereports::IndicatorsBesideReports(Day(0), Day(0))) {
    EXPECT_TRUE(f.Agree()) << f.What << ": home " << f.Home << ", report " << f.Report;
    if (f.What.rfind("1022", 0) == 0) EXPECT_NEAR(f.Home, 0, 1e-6) << "the fee is no other expense";
  }
}

// An assembly typed, saved and audited from the page: the tip, the audited
// stamp and read-only grids, the stored document agreeing with the stock,
// funds and production oracles, the product's stock beside it. Then the
// 3001 list shows it with its quick view and opens it on the parts in its
// own kind; its preview reaches the print entry and the preview form.
TEST_F(InvGroupPage, AnAssemblySavedAuditedReopenedAndPreviewed) {
  AuditByHand(true);
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  TInvGroupC* c = p->IGC();
  PickProduct(p, "zhsg");
  EXPECT_EQ(Str(p->lbl_Stock->text()), "库存：0台") << "none yet in the product depot";
  TypeAssembly(p);
  ASSERT_EQ(p->Step(), gsExpense);
  TGridEdit* get = p->IGF()->GridE()->GridT();

  const size_t from = tips.size();
  {
    TMsgAnswers boxes;
    Click(p, "T_SaveAdu");
    ASSERT_TRUE(c->IsEditSt()) << (boxes.Count() ? boxes.Texts().back() : tips.back());
  }
  EXPECT_EQ(TipsSince(from).back(), "单据保存完成...");
  EXPECT_TRUE(c->IsAuditSt());
  EXPECT_TRUE(p->IGF()->GridE()->GridT()->ReadOnly());
  EXPECT_TRUE(p->IGF()->GridE()->GridB()->ReadOnly());
  EXPECT_EQ(p->Seal(), tslAudit);
  EXPECT_EQ(Str(p->lbl_Stock->text()), "库存：2台") << "the product entered its depot";
  QApplication::processEvents();
  EXPECT_FALSE(p->IsEdit()) << "a saved document leaves nothing to lose when the program quits";
  const std::string id = c->SrObj()->AID();
  const std::string X = TSqlMerge::X(id);
  auto num = [](const std::string& sql) { return SQLiteDB->GetValueI(sql, "N"); };
  EXPECT_EQ(num("SELECT sr_TypeID AS N FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " + X), 151);
  EXPECT_EQ(num("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diSRE) + " WHERE sre_SRID = " + X + " AND State = 1"), 2)
      << "the product and its part";
  EXPECT_EQ(num("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diFn) + " WHERE fn_SRID = " + X +
                " AND fn_TypeID = 503 AND State = 1"),
            2)
      << "one expense record per payee";
  // the oracles agree; the document as the production reports must show it
  const productionoracle::TGroupDoc doc = OraclesAgree(id);
  EXPECT_EQ(doc.TypeID, 151);
  EXPECT_EQ(doc.CmID, kProd);
  EXPECT_DOUBLE_EQ(doc.ProdNum, 2);
  EXPECT_NE(doc.Parts.find("螺丝"), std::string::npos) << doc.Parts;
  EXPECT_EQ(doc.Expenses, "李四:运输费200元现金,王五:加工费150元银行") << "payees in grid order";
  EXPECT_DOUBLE_EQ(doc.Money, 350);
  GrabPng(p, kWho, "assembly_audited.png");

  // the assembly list: the row, its quick view on hover, "M_Edit" opens it
  p->hide();  // the mouse rests on the list, not on this page
  TFrInvList::InstallListHooks();
  std::vector<QPointer<QWidget>> tabs;
  TFrInvGroup* again = nullptr;
  TListRouteBase::SetOpenHook([&](int type, const std::string& openID, TOpenType, const ISuperObject&) {
    again = Open(type, openID);
    return again != nullptr;
  });
  TSharedForms::Create({"TFInvTipForm"});
  auto* tip = qobject_cast<TFInvTipForm*>(TGridTipForm::TipWindow());
  ASSERT_NE(tip, nullptr);
  tip->sWebBrowser1->SetProgramFolder(GuiProgramDir());
  TFrInvList* list = ShowListPage(3001, 1280, 520, tabs);
  ASSERT_TRUE(PumpEventsUntil([&] { return list->InitIsRead() && ListReadsDone(list); }));
  ASSERT_TRUE(ClickQueryAndWait(list));
  QApplication::processEvents();
  const int row = ListGridRow(list, "sr_ID", id);
  ASSERT_GE(row, 0);
  EXPECT_EQ(ListCell(list, "sr_TypeNM", row), "组装单");
  GrabPng(list, kWho, "assembly_list.png");
  hsp::DataGrid* grid = list->ASG_Data;
  QTest::mouseMove(grid->viewport(), grid->ViewCellRect(1, row).center());
  ASSERT_TRUE(PumpEventsUntil([&] { return tip->isVisible(); }));
  const QString quick = tip->sWebBrowser1->toPlainText();
  for (const std::string& want : {c->SrObj()->Code(), std::string("组合书柜"), std::string("螺丝")})
    EXPECT_TRUE(quick.contains(QString::fromStdString(want))) << want << "\n" << quick.toStdString();
  QTest::qWait(50);
  GrabPng(tip, kWho, "assembly_quickview.png");
  QTest::mouseMove(grid->viewport(), QPoint(5, grid->viewport()->height() - 5));
  EXPECT_TRUE(PumpEventsUntil([&] { return !tip->isVisible(); }));
  list->PurList()->ListRoute().ExcModule(list->GridE()->GridData()->GetRowData(row), "M_Edit");
  TFrInvList::RemoveListHooks();
  ASSERT_NE(again, nullptr) << "the row opens the assembly page";
  EXPECT_EQ(again->IGC()->SrObj()->AID(), id);
  EXPECT_EQ(again->Step(), gsParts);
  EXPECT_EQ(again->IGF()->ADTypeBox()->ID(), "151");
  EXPECT_FALSE(again->cbb_ADType->isEnabled()) << "a stored document keeps its kind";
  EXPECT_EQ(again->IGC()->SrET()->Count(), 1);
  EXPECT_EQ(Str(again->lbl_Sum->text()), "合计费用：350.00");
  EXPECT_EQ(Str(again->lbl_Stock->text()), "库存：2台");
  QApplication::processEvents();
  EXPECT_FALSE(again->IsEdit()) << "opening a document changes nothing";
  GrabPng(again, kWho, "assembly_reopened.png");

  Click(again, "T_Preview");
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_TRUE(prints.back().IsView);
  EXPECT_EQ(prints.back().TypeID, 151);
  EXPECT_EQ(prints.back().Rows.Length(), 2u) << "the stored lines";
  ASSERT_EQ(prints.back().Footer.Length(), 2u) << "one footer line per payee row";
  const TCol kindCol = TCol::FromColData(prints.back().ColData.At(0));
  EXPECT_EQ(kindCol.Field, "sre_TypeNM") << "the line's kind first";
  EXPECT_EQ(kindCol.Caption, "类别");
  EXPECT_TRUE(kindCol.ColType.Has(tctPrint)) << "and printed";
  // the same through the print entry as the program installs it: the form
  InstallPreviewHook();
  int previews = 0;
  {
    TModalDriver driver([&](QDialog* d) {
      auto* v = qobject_cast<TFPreview*>(d);
      if (!v) return 0;
      ++previews;
      EXPECT_EQ(v->PRF->FTypeID, 151);
      ShowForDriving(v);
      GrabPng(v, kWho, "assembly_preview.png");
      return 2;
    });
    Click(again, "T_Preview");
  }
  RemovePreviewHook();
  EXPECT_EQ(previews, 1);
  for (QPointer<QWidget>& t : tabs) delete t.data();
  TSharedForms::FreeAll();
}

// A template saved from the page, chosen for the product on a new page and
// deleted after the question.
TEST_F(InvGroupPage, TemplatesSavedChosenAndDeleted) {
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  PickProduct(p, "zhsg");
  p->SBtn_Next0->click();
  ASSERT_EQ(p->Step(), gsParts);
  p->IGF()->GuyBox()->SetID(kUser);
  PickInCell(p->ASG_T, p->IGF()->GridE()->GridT(), "sre_CmNM", p->ASG_T->FirstDataRow(), QStringLiteral("螺丝"));
  Cell(p->ASG_T, p->IGF()->GridE()->GridT(), "sre_Num", p->ASG_T->FirstDataRow(), "4");
  size_t from = tips.size();
  Click(p, "T_SaveTemp");
  ASSERT_FALSE(TipsSince(from).empty());
  EXPECT_EQ(TipsSince(from).back(), "模板保存成功");

  TFrInvGroup* q = Open(151);
  ASSERT_NE(q, nullptr);
  PickProduct(q, "zhsg");
  ASSERT_FALSE(q->grp_Temp->isHidden()) << "the product's template is offered";
  EXPECT_TRUE(q->grp_Plan->isHidden());
  EXPECT_FALSE(q->img_Empty->isVisible());
  ASSERT_EQ(q->lv_Temp->topLevelItemCount(), 1);
  GrabPng(q, kWho, "step0_templates.png");
  from = tips.size();
  ClickLink(q->lv_Temp, 0, ColOf(q->IGF()->TempList(), "tp_Sel"));
  ASSERT_FALSE(TipsSince(from).empty());
  EXPECT_EQ(TipsSince(from).back(), "成功读取模板！");
  EXPECT_EQ(q->Step(), gsParts);
  ASSERT_EQ(q->IGC()->SrET()->Count(), 1);
  EXPECT_EQ(TJons::S(q->IGC()->SrET()->Items(0), "sre_CmID"), kCm1);

  // back to step 0 after the question, then the template deleted
  TMsgAnswers answers({true, true});
  q->SBtn_Prv1->click();
  ASSERT_EQ(q->Step(), gsSource);
  ClickLink(q->lv_Temp, 0, ColOf(q->IGF()->TempList(), "tp_Del"));
  ASSERT_GE(answers.Count(), 2);
  EXPECT_NE(answers.Texts()[0].find("确定要放弃编辑，重新开始吗？"), std::string::npos);
  EXPECT_NE(answers.Texts()[1].find("确定要删除所选模板吗？"), std::string::npos);
  EXPECT_EQ(q->lv_Temp->topLevelItemCount(), 0);
  EXPECT_TRUE(q->grp_Temp->isHidden());
  EXPECT_TRUE(q->img_Empty->isVisible());
}

// Two quick product picks: only the second product's lists are kept, also
// when the first product's answer comes last.
TEST_F(InvGroupPage, TwoQuickPicksLeaveOnlyTheSecondProductsLists) {
  // a template for each product
  for (const auto& [cm, nm] : {std::pair{kProd, "组合书柜"}, std::pair{kProd2, "组合书桌"}}) {
    TInvGroupC g(151);
    g.SrObj()->SetDepotID(kDepotA);
    g.SrEM()->Clear();
    g.SrEM()->SetSreData(PickLine(cm, 1));
    g.SrET()->Clear();
    g.SrET()->SetSreData(PickLine(kCm1, 2));
    ASSERT_TRUE(g.SaveTemp()) << nm;
  }
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  // the first pick's answer is held back until the second is kept
  ISuperObject first = ISuperObject::Object();
  first.SetS("CmID", kProd);
  const TTPLists early = TInvGroupC::FetchTPLists(kProd);
  PickProduct(p, "zhsz");
  ASSERT_EQ(TJons::S(p->IGC()->MSrE(), "sre_CmID"), kProd2);
  first.SetO("Temps", early.Temps);
  first.SetO("Plans", early.Plans);
  first.SetB("Read", early.Read);
  p->IGF()->ReadTPDone(first);
  ASSERT_EQ(p->lv_Temp->topLevelItemCount(), 1);
  for (const ISuperObject& r : p->IGC()->TempData()) EXPECT_EQ(TJons::S(r, "tp_CmdID"), kProd2);
}

// A disassembly: its caption, the parts depot's caption, the price column,
// and the scrap step skipped both ways.
TEST_F(InvGroupPage, ADisassemblySkipsTheScrapStepBothWays) {
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Str(p->lbl_Code->text()), "单号：NO151");
  Choose(p->cbb_ADType, QStringLiteral("拆解"));
  EXPECT_EQ(p->IGC()->TypeID(), 251);
  EXPECT_EQ(Str(p->lbl_Code->text()), "单号：NO251") << "the number of the disassembly's type";
  EXPECT_EQ(Str(p->lbl_Caption->text()).substr(Str(p->lbl_Caption->text()).size() - std::string(" —— 拆解").size()),
            " —— 拆解");
  EXPECT_EQ(Str(hsp::CaptionOf(p->cbb_DepotL)->Caption()), "零件入库");
  PickProduct(p, "zhsg");
  EXPECT_TRUE(p->img_Empty->isVisible()) << "no plan and no template: the empty-state picture";
  EXPECT_TRUE(p->grp_Plan->isHidden());
  EXPECT_TRUE(p->grp_Temp->isHidden());
  GrabPng(p, kWho, "disassembly_step0_empty.png");
  p->SBtn_Next0->click();
  ASSERT_EQ(p->Step(), gsParts);
  EXPECT_GT(p->IGF()->GridE()->GridT()->GridStrc()->GetFieldIndex("sre_Price"), 0) << "the price column";
  p->IGF()->GuyBox()->SetID(kUser);
  PickInCell(p->ASG_T, p->IGF()->GridE()->GridT(), "sre_CmNM", p->ASG_T->FirstDataRow(), QStringLiteral("螺丝"));
  Cell(p->ASG_T, p->IGF()->GridE()->GridT(), "sre_Num", p->ASG_T->FirstDataRow(), "3");
  Cell(p->ASG_T, p->IGF()->GridE()->GridT(), "sre_Price", p->ASG_T->FirstDataRow(), "10");
  EXPECT_DOUBLE_EQ(TJons::DV(p->IGC()->SrET()->Items(0), "sre_Amount"), 30) << "amount = quantity x price";
  // a second part typed after the first
  p->IGF()->GridE()->GridT()->AddGridRow();
  const int r1 = p->ASG_T->FirstDataRow() + 1;
  PickInCell(p->ASG_T, p->IGF()->GridE()->GridT(), "sre_CmNM", r1, QStringLiteral("螺母"));
  Cell(p->ASG_T, p->IGF()->GridE()->GridT(), "sre_Num", r1, "6");
  Cell(p->ASG_T, p->IGF()->GridE()->GridT(), "sre_Price", r1, "5");
  GrabPng(p, kWho, "disassembly_step1_parts.png");
  p->SBtn_Next1->click();
  EXPECT_EQ(p->Step(), gsExpense) << "no scrap step";
  p->SBtn_Prv3->click();
  EXPECT_EQ(p->Step(), gsParts) << "back past the scrap step";
  p->SBtn_Next1->click();
  ASSERT_EQ(p->Step(), gsExpense);
  TwoPayees(p);
  EXPECT_EQ(Str(p->lbl_Sum->text()), "合计费用：350.00");
  GrabPng(p, kWho, "disassembly_step3_expenses.png");

  // saved: every save posts in this book
  const size_t from = tips.size();
  {
    TMsgAnswers boxes;
    Click(p, "T_Save");
    ASSERT_TRUE(p->IGC()->IsEditSt()) << (boxes.Count() ? boxes.Texts().back() : tips.back());
  }
  EXPECT_EQ(TipsSince(from).back(), "单据保存完成...");
  EXPECT_TRUE(p->IGC()->IsAuditSt()) << "posted by the save";
  const std::string id = p->IGC()->SrObj()->AID();
  std::map<int, int> types;
  for (const ISuperObject& l : Lines(id))
    if (l.I("State") == 1) ++types[static_cast<int>(l.I("sre_TypeID"))];
  EXPECT_EQ(types, (std::map<int, int>{{252, 1}, {153, 2}})) << "the product out, the two parts in";
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT sr_Code FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " + TSqlMerge::X(id),
                                "sr_Code"),
            "NO251");
  const productionoracle::TGroupDoc doc = OraclesAgree(id);
  EXPECT_EQ(doc.TypeID, 251);
  EXPECT_EQ(doc.Scrap, "") << "no scrap";
  EXPECT_DOUBLE_EQ(doc.Money, 350);
  GrabPng(p, kWho, "disassembly_saved.png");
}

// 保存 sends the assembly on a task: held at the router, the page is under
// its overlay, takes no keys, refuses a second 保存 and its close; let
// through, the answer lands on the page as a save on the main thread did:
// the tip, the stored document read back with its stamp, nothing left to
// lose, the product in its depot.
TEST_F(InvGroupPage, TheSaveRunsOnATaskWhileTheAssemblyTakesNoInput) {
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  PickProduct(p, "zhsg");
  TypeAssembly(p);
  ASSERT_EQ(p->Step(), gsExpense);
  p->edt_Node->setText(QStringLiteral("备注"));
  const size_t from = tips.size();
  {
    TMsgAnswers boxes;
    ExpectHeldSave(p, p->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_Save")), p->edt_Node, tips);
  }
  ASSERT_FALSE(TipsSince(from).empty());
  EXPECT_EQ(TipsSince(from).back(), "单据保存完成...");
  ASSERT_TRUE(p->IGC()->IsEditSt());
  EXPECT_TRUE(p->IGC()->IsAuditSt()) << "posted by the save";
  EXPECT_FALSE(p->IsEdit());
  EXPECT_EQ(Str(p->edt_Node->text()), "备注") << "filled from the stored document";
  EXPECT_EQ(Str(p->lbl_Stock->text()), "库存：2台") << "the product entered its depot";
  OraclesAgree(p->IGC()->SrObj()->AID());
}

// 弃审 of an audited assembly goes the way of its save: after the question,
// held at the router, the page is under its overlay, takes no keys, refuses
// a second press and its close; let through, the answer lands on the page:
// the document no longer audited, its grids open again.
TEST_F(InvGroupPage, TheUnAuditRunsOnATaskWhileTheAssemblyTakesNoInput) {
  AuditByHand(true);
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  PickProduct(p, "zhsg");
  TypeAssembly(p);
  {
    TMsgAnswers boxes;
    Click(p, "T_SaveAdu");
  }
  ASSERT_TRUE(p->IGC()->IsAuditSt());
  ASSERT_EQ(Str(p->lbl_Stock->text()), "库存：2台");
  std::vector<std::string> asked;
  TInvRW::SetAskHook([&](const std::string& t) {
    asked.push_back(t);
    return true;
  });
  ExpectHeldSave(p, p->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_SaveUnAdu")), p->edt_Node, tips,
                 "ExUnAudit");
  TInvRW::SetAskHook(nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{cMsgGroupAskUnAudit});
  EXPECT_FALSE(p->IGC()->IsAuditSt());
  EXPECT_EQ(p->Seal(), tslEdit);
  EXPECT_FALSE(p->IGF()->GridE()->GridT()->ReadOnly());
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Auditing AS N FROM " + TSqlMerge::T(diSR) +
                                    " WHERE sr_ID = " + TSqlMerge::X(p->IGC()->SrObj()->AID()),
                                "N"),
            0);
}

// 存为模板 goes the way of a save too: held at the router, the page is under
// its overlay and takes no input; let through, the template is stored and
// told, once.
TEST_F(InvGroupPage, TheTemplateSaveRunsOnATaskWhileTheAssemblyTakesNoInput) {
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  PickProduct(p, "zhsg");
  TypeAssembly(p);
  const size_t from = tips.size();
  ExpectHeldSave(p, p->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_SaveTemp")), p->edt_Node, tips,
                 "ExTempSave");
  const std::vector<std::string> told = TipsSince(from);
  EXPECT_EQ(std::count(told.begin(), told.end(), std::string("模板保存成功")), 1);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diADTemp), "N"), 1);
  EXPECT_TRUE(p->IGC()->IsNewSt()) << "the document itself is not saved";
}

// A disassembly's step 0 offers the product's open plans and templates of
// either kind, each with its kind; a template chosen turns the page to the
// template's kind.
TEST_F(InvGroupPage, ADisassemblysStepZeroListsPlansAndTemplatesOfEitherKind) {
  Plan("拆十台", stpSaveAudit, false);
  Plan("装十台", stpSaveAudit);
  {
    TInvGroupC g(251);
    Fill(g, kProd, 1, {PickLine(kCm1, 2, 10)});
    ASSERT_TRUE(g.SaveTemp());
  }
  TFrInvGroup* p = Open(251);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IGC()->TypeID(), 251);
  PickProduct(p, "zhsg");
  ASSERT_FALSE(p->grp_Plan->isHidden());
  ASSERT_FALSE(p->grp_Temp->isHidden());
  EXPECT_FALSE(p->img_Empty->isVisible());
  ASSERT_EQ(p->lv_Plan->topLevelItemCount(), 2);
  ASSERT_EQ(p->lv_Temp->topLevelItemCount(), 1);
  TUListView* pl = p->IGF()->PlanList();
  std::map<std::string, std::string> kinds;
  for (int i = 0; i < 2; ++i)
    kinds[Str(p->lv_Plan->topLevelItem(i)->text(ColOf(pl, "pl_Name")))] =
        Str(p->lv_Plan->topLevelItem(i)->text(ColOf(pl, "pl_ADTypeNM")));
  EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"拆十台", "拆解"}, {"装十台", "组装"}}));
  GrabPng(p, kWho, "disassembly_step0_lists.png");
  const size_t from = tips.size();
  ClickLink(p->lv_Temp, 0, ColOf(p->IGF()->TempList(), "tp_Sel"));
  ASSERT_FALSE(TipsSince(from).empty());
  EXPECT_EQ(TipsSince(from).back(), "成功读取模板！");
  EXPECT_EQ(p->IGC()->TypeID(), 251) << "the template's kind";
  EXPECT_EQ(p->Step(), gsParts);
}

// A product's open plans and its templates share step 0; a draft plan is
// not offered. "选择计划" loads a new document of the plan's kind that
// names the plan; saved, it counts for the plan and leaves the plan's own
// parts document as it was.
TEST_F(InvGroupPage, PlansAndTemplatesShareStepZeroAndAPlanIsChosen) {
  const std::string open = Plan("十台书柜", stpSaveAudit);
  Plan("草稿", stpSave);
  auto planDoc = [&] {
    return SQLiteDB->ExecQry("SELECT sre_TypeID, sre_CmID, sre_Num, State FROM " + TSqlMerge::T(diSRE) +
                             " WHERE sre_SRID = (SELECT pl_InvID FROM " + TSqlMerge::T(diPlan) +
                             " WHERE pl_ID = " + TSqlMerge::X(open) + ") ORDER BY rowid")
        .AsJSon();
  };
  const std::string planDocBefore = planDoc();
  {
    TInvGroupC g(151);
    Fill(g, kProd, 1, {PickLine(kCm1, 2)});
    ASSERT_TRUE(g.SaveTemp());
  }
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  PickProduct(p, "zhsg");
  ASSERT_FALSE(p->grp_Plan->isHidden()) << "the open plan is offered";
  ASSERT_FALSE(p->grp_Temp->isHidden()) << "beside the template";
  EXPECT_FALSE(p->img_Empty->isVisible());
  ASSERT_EQ(p->lv_Plan->topLevelItemCount(), 1) << "the draft is not offered";
  TUListView* pl = p->IGF()->PlanList();
  auto planCell = [&](const char* f) { return Str(p->lv_Plan->topLevelItem(0)->text(ColOf(pl, f))); };
  EXPECT_EQ(planCell("pl_Name"), "十台书柜");
  EXPECT_EQ(planCell("pl_CmDoneNum"), "0%");
  EXPECT_EQ(planCell("pl_ADTypeNM"), "组装");
  EXPECT_EQ(planCell("pl_Sel"), "选择计划");
  EXPECT_GT(p->grp_Temp->geometry().top(), p->grp_Plan->geometry().top()) << "plans above, templates below";
  GrabPng(p, kWho, "step0_plans_and_templates.png");

  const size_t from = tips.size();
  ClickLink(p->lv_Plan, 0, ColOf(pl, "pl_Sel"));
  ASSERT_FALSE(TipsSince(from).empty());
  EXPECT_EQ(TipsSince(from).back(), "成功读取计划！");
  TInvGroupC* c = p->IGC();
  EXPECT_TRUE(c->IsNewSt()) << "a new document";
  EXPECT_EQ(c->SrObj()->PlanID(), open);
  EXPECT_EQ(c->TypeID(), 151);
  ASSERT_EQ(c->SrET()->Count(), 1);
  EXPECT_EQ(TJons::S(c->SrET()->Items(0), "sre_CmID"), kCm2) << "the plan's parts";
  EXPECT_DOUBLE_EQ(TJons::DV(c->MSrE(), "sre_Num"), 10) << "the planned quantity";
  p->SBtn_Next0->click();
  ASSERT_EQ(p->Step(), gsParts);
  GrabPng(p, kWho, "plan_chosen_parts.png");
  {
    TMsgAnswers boxes;
    Click(p, "T_Save");
    ASSERT_TRUE(c->IsEditSt()) << (boxes.Count() ? boxes.Texts().back() : tips.back());
  }
  const std::string id = c->SrObj()->AID();
  const ISuperObject stored =
      SQLiteDB->ExecQry("SELECT HEX(sr_PlanID) AS P FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " + TSqlMerge::X(id));
  ASSERT_EQ(stored.Length(), 1u);
  EXPECT_EQ(stored.At(0).S("P"), open) << "the saved document names the plan";
  EXPECT_EQ(planDoc(), planDocBefore) << "the plan's own parts document is untouched";
  const auto plans = productionoracle::Plans(logon.E_ID(), logon.B_ID());
  ASSERT_EQ(plans.count(open), 1u);
  EXPECT_DOUBLE_EQ(plans.at(open).Done, 10) << "the posted assembly counts for the plan";
  EXPECT_EQ(plans.at(open).IsEnd, 1) << "and completes it";
  EXPECT_EQ(StockDiff(), "");
  EXPECT_EQ(BalanceDiff(), "");
}

}  // namespace

// The expense total follows each amount as its cell is committed by the
// keys: typed and Enter (the next cell opens), typed again and Tab, each
// time before the cell is left by the mouse or the page.
// Enter from 金额 drops the 结算账户 list of an empty cell on no account:
// a second Enter leaves the cell and the row without one (no account is
// chosen for the clerk), and Down then Enter chooses the first.
TEST_F(InvGroupPage, AnEmptyAccountCellStaysEmptyUntilTheClerkChooses) {
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  PickProduct(p, "zhsg");
  OnePartToExpenses(p, "1", "1");
  ASSERT_EQ(p->Step(), gsExpense);
  QApplication::setActiveWindow(p);
  hsp::DataGrid* g = p->ASG_B;
  TGridEdit* ge = p->IGF()->GridE()->GridB();
  const int row = g->FirstDataRow(), money = ge->GridStrc()->GetFieldIndex("fne_Money"),
            acc = ge->GridStrc()->GetFieldIndex("fne_FnAccNM");
  auto key = [](Qt::Key k) {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* to = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, k);
    QCoreApplication::processEvents();
  };
  for (const bool down : {false, true}) {
    SCOPED_TRACE(down ? "Down, Enter" : "Enter");
    ASSERT_TRUE(g->SetCurrent(money, row));
    g->setFocus();
    ASSERT_TRUE(g->EditCell(money, row));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("60"));
    key(Qt::Key_Return);
    ASSERT_EQ(g->Col(), acc) << "Enter goes on to the account";
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "its list dropped down";
    if (!down) GrabPng(p, kWho, "expense_account_dropped.png");
    if (down) key(Qt::Key_Down);
    key(Qt::Key_Return);
    const ISuperObject r = ge->GridData()->GetRowData(row);
    EXPECT_EQ(TJons::S(r, "fne_FnAccNM"), down ? "现金" : "");
    EXPECT_EQ(Str(g->Cells(acc, row)), down ? "现金" : "");
    EXPECT_EQ(TJons::S(r, "fne_FnAccID").empty(), !down);
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (g->IsEditing()) g->CancelEdit();
  }
}

TEST_F(InvGroupPage, TheExpenseTotalFollowsAnAmountCommittedByEnterOrTab) {
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  PickProduct(p, "zhsg");
  OnePartToExpenses(p, "1", "1");
  ASSERT_EQ(p->Step(), gsExpense);

  hsp::DataGrid* g = p->ASG_B;
  TGridEdit* ge = p->IGF()->GridE()->GridB();
  const int row = g->FirstDataRow(), money = ge->GridStrc()->GetFieldIndex("fne_Money");
  struct Step {
    Qt::Key Key;
    const char* Typed;
    const char* Total;
  } steps[] = {{Qt::Key_Return, "120", "合计费用：120.00"}, {Qt::Key_Tab, "80.5", "合计费用：80.50"}};
  for (const Step& s : steps) {
    ASSERT_TRUE(g->SetCurrent(money, row));
    ASSERT_TRUE(g->EditCell(money, row));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(s.Typed));
    QTest::keyClick(e, s.Key);
    EXPECT_TRUE(Str(p->lbl_Sum->text()).rfind(s.Total, 0) == 0) << s.Typed << ": " << Str(p->lbl_Sum->text());
    EXPECT_NE(g->Col(), money) << "the next cell is current";
    if (g->IsEditing()) g->CancelEdit();
  }
}

// A depot added while the assembly is open is offered in its three depot
// boxes when the tab comes back to the front, and the chosen depots stay.
TEST_F(InvGroupPage, ADepotAddedMeanwhileIsOfferedWhenThePageComesBack) {
  TFrInvGroup* p = Open(151);
  ASSERT_NE(p, nullptr);
  p->IGF()->DepotBox()->SetID(kDepotA);
  p->IGF()->DepotBoxB()->SetID(kDepotB);
  const QString added = QStringLiteral("三号仓");
  ASSERT_LT(p->cbb_Depot->findText(added), 0);
  stockfx::Put(diDepot, R"({"dp_ID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD3","dp_Name":"三号仓"})");
  p->Action();
  for (QComboBox* box : {static_cast<QComboBox*>(p->cbb_Depot), static_cast<QComboBox*>(p->cbb_DepotL),
                         static_cast<QComboBox*>(p->cbb_DepotB)})
    EXPECT_GE(box->findText(added), 0) << box->objectName().toStdString();
  EXPECT_EQ(p->IGF()->DepotBox()->ID(), kDepotA);
  EXPECT_EQ(p->IGF()->DepotBoxL()->ID(), "") << "the parts depot stays unchosen";
  EXPECT_EQ(p->IGF()->DepotBoxB()->ID(), kDepotB);
}
