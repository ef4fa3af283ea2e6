// The stock documents' list pages, offscreen on a copy of the shipped
// database: the purchase documents' query list exported by its "导出数据"
// button to a spreadsheet that an independent reader (/usr/bin/python3 with
// openpyxl) reads back with every column the grid shows, captions as shown,
// and every row, numbers as numbers (a mark by the name of its colour); an
// export that cannot be written says so. The marks set from the row menu
// show the colour of the menu item chosen, and a row without one no flag.
// A delivery made from an order and saved in its editor shows at once in the
// open lists, and the order list shows the order's arrival state. So does a
// document saved in the other editors whose kinds the lists show (an
// assembly, a project, a stock-check sheet, a transfer between money
// accounts), and only the list of its kind reads again.
// Pictures go to /tmp/png/st-lists/.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/uReportChooser.h"
#include "funds/uFnAccount.h"
#include "funds/uFundsScreens.h"
#include "funds/uTran.h"
#include "funds/uTranC.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "reports/uPreview.h"
#include "reports/uReportsRoutes.h"
#include "stock/QuickViewFixture.h"
#include "stock/uInvChecks.h"
#include "stock/uInvGroup.h"
#include "stock/uInvGroupC.h"
#include "stock/uInvChecksC.h"
#include "stock/uProject.h"
#include "stock/uProjectC.h"
#include "stock/uStockScreens.h"
#include "stock_ui/EditorPage.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "ui/uDialog.h"
#include "ui/uDateTo.h"
#include "ui/uDm.h"
#include "ui/uGrid.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uInvList.h"
#include "ui/uInvListF.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDataTip.h"
#include "ui/uVclUtils.h"

using namespace savefx;

namespace {

const QString kWho = QStringLiteral("st-lists");

// The cells of the first sheet as the reader gives them: rows of values,
// None as null, numbers as JSON numbers, texts as strings.
QJsonArray ReadSheet(const QString& file, QString* err) {
  QProcess p;
  const QString script = QStringLiteral(
      "import json, sys, openpyxl\n"
      "ws = openpyxl.load_workbook(sys.argv[1], data_only=True).worksheets[0]\n"
      "print(json.dumps([[c for c in r] for r in ws.iter_rows(values_only=True)], ensure_ascii=False))\n");
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
  if (!p.waitForFinished(120000) || p.exitCode() != 0) {
    *err = QString::fromUtf8(p.readAllStandardError());
    return {};
  }
  return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

class ListPages : public QuickViewFixture {
 protected:
  std::vector<QPointer<QWidget>> tabs;
  // editor pages of a test, closed before the lists
  std::vector<QPointer<QWidget>> editors;
  TFnAccount accounts;
  TDepots depots;
  QTemporaryDir dir;
  QString target;

  static void SetUpTestSuite() { EnsureGuiApp(); }

  void SetUp() override {
    QuickViewFixture::SetUp();
    logon.CodePrefix = "CG";
    TFrInvList::InstallListHooks();
    RegisterStockScreens();
    RegisterReportsRoutes();
    InstallPreviewHook();
    target = dir.filePath(QStringLiteral("采购单据.xlsx"));
    hsp::SetReportChooser({[this](QWidget*, const QString&, const QString&) { return target; }, nullptr, nullptr,
                           nullptr});
  }
  void TearDown() override {
    TDlg::SetOpenMenuHook(nullptr);
    for (QPointer<QWidget>& p : editors) delete p.data();
    Depots = nullptr;
    FnAccount = nullptr;
    hsp::SetReportChooser({});
    for (QPointer<QWidget>& t : tabs) delete t.data();
    RemovePreviewHook();
    TFrInvList::RemoveListHooks();
    QuickViewFixture::TearDown();
  }

  // What the editor pages need: the signed-on user "测试员" as the branch's
  // staff, the partner look-up and routes, the money accounts and depots.
  void SignOnForEditors() {
    Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                    std::to_string(logon.A_ID()) + "}");
    TCustTip::Register();
    RegisterMasterdataRoutes();
    accounts.ReadDB();
    FnAccount = &accounts;
    depots.ReadDBList();
    Depots = &depots;
    editorpage::SignOnHandler(book, kUser);
  }

  // A purchase of today saved; its id.
  std::string Purchase(int n, double num, double amount, const std::string& node) {
    const std::string id = Id('2', n);
    ISuperObject req = Doc(102, id, Day(0), kCust, {{Id('E', n), kCm1, num, amount}});
    req.O("SR").SetS("sr_Node", node);
    Save(req);
    return id;
  }
  TFrInvList* Open(int group) {
    TFrInvList* page = ShowListPage(group, 1280, 520, tabs);
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
    QApplication::processEvents();
    return page;
  }
  static void Click(TFrInvList* page, const char* button) {
    auto* b = page->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

// The columns a list page shows with a field of their own and no picture:
// caption and field, in grid order.
std::vector<std::pair<QString, std::string>> ShownColumns(TFrInvList* page) {
  std::vector<std::pair<QString, std::string>> out;
  TGridStrc* s = page->GridE()->GridStrc();
  for (int c = 1; c < s->FieldCount(); ++c) {
    const TCol col = s->GetColHeader(c);
    if (col.Field.empty() || page->ASG_Data->isColumnHidden(c) || col.ColType.Has(tctBtn) ||
        col.ColType.Has(tctHide))
      continue;
    out.emplace_back(QString::fromStdString(col.Caption), col.Field);
  }
  return out;
}

TEST_F(ListPages, ThePurchaseQueryListExportsEveryShownColumnAndRow) {
  const char* notes[] = {"首批", "加急", "", "月底前送达", "退回重做"};
  for (int n = 1; n <= 5; ++n) Purchase(n, n, 12.5 * n, notes[n - 1]);
  TFrInvList* page = Open(1006);
  hsp::DataGrid* grid = page->ASG_Data;
  ASSERT_EQ(grid->LastDataRow() - grid->FirstDataRow() + 1, 5);
  // two rows marked from the row menu: red and blue
  const std::string red = Id('2', 2), blue = Id('2', 4);
  page->InvObj()->MIClick(nullptr, "M_Sign_0", 1, ListGridRow(page, "sr_ID", red));
  page->InvObj()->MIClick(nullptr, "M_Sign_4", 1, ListGridRow(page, "sr_ID", blue));
  ASSERT_TRUE(WaitForListReads(page));
  ASSERT_EQ(ListCell(page, "sr_SignNM", ListGridRow(page, "sr_ID", red)), "&sgn0");
  EXPECT_FALSE(GrabPng(page, kWho, "purchase_query_list.png").isNull());

  {
    TipLog log;
    Click(page, "T_ToExcel");
    EXPECT_TRUE(log.tips.empty()) << log.tips.front();
  }
  ASSERT_TRUE(QFile::exists(target));
  QString err;
  const QJsonArray sheet = ReadSheet(target, &err);
  ASSERT_FALSE(sheet.isEmpty()) << err.toStdString();
  if (qEnvironmentVariableIsSet("HS_DUMP")) QFile::copy(target, QStringLiteral("/tmp/st-lists-export.xlsx"));

  // the header row: the captions of the shown columns, in order
  const auto cols = ShownColumns(page);
  ASSERT_GE(cols.size(), 8u);
  int head = -1;
  for (int r = 0; r < sheet.size() && head < 0; ++r)
    if (sheet.at(r).toArray().contains(cols.front().first)) head = r;
  ASSERT_GE(head, 0) << QJsonDocument(sheet).toJson().toStdString();
  const QJsonArray captions = sheet.at(head).toArray();
  std::vector<QString> shownCaptions, written;
  for (const auto& c : cols) shownCaptions.push_back(c.first);
  for (const QJsonValue& v : captions)
    if (!v.isNull()) written.push_back(v.toString());
  EXPECT_EQ(written, shownCaptions);

  // every row as the grid shows it, in the grid's order; amounts as numbers
  for (int i = 0; i < 5; ++i) {
    const int row = grid->FirstDataRow() + i;
    SCOPED_TRACE(row);
    ASSERT_LT(head + 1 + i, sheet.size());
    const QJsonArray cells = sheet.at(head + 1 + i).toArray();
    for (size_t c = 0; c < cols.size(); ++c) {
      const std::string& field = cols[c].second;
      const QString shown = QString::fromStdString(ListCell(page, field, row));
      const QJsonValue v = cells.at(static_cast<int>(c));
      SCOPED_TRACE(field);
      if (field == "sr_SumMoney" || field == "sr_PaySum") {
        ASSERT_TRUE(v.isDouble()) << QJsonDocument(cells).toJson().toStdString();
        EXPECT_DOUBLE_EQ(v.toDouble(), shown.toDouble());
      } else if (field == "sr_SignNM") {
        // the mark by the name of its colour
        const std::string id = TJons::S(page->GridE()->GridData()->GetRowData(row), "sr_ID");
        const QString want = id == red ? QStringLiteral("红色") : id == blue ? QStringLiteral("蓝色") : QString();
        EXPECT_EQ(v.isNull() ? QString() : v.toString(), want);
      } else if (shown.isEmpty()) {
        EXPECT_TRUE(v.isNull() || v.toString().isEmpty()) << v.toVariant().toString().toStdString();
      } else {
        EXPECT_EQ(v.isDouble() ? QString::number(v.toDouble()) : v.toString(), shown);
      }
    }
  }
  EXPECT_TRUE(head + 6 >= sheet.size() || sheet.at(head + 6).toArray().isEmpty() ||
              !sheet.at(head + 6).toArray().contains(QJsonValue(QString::fromStdString(ListCell(page, "sr_Code", 1)))));
}

// A keyboard user runs a list's query by Enter alone: from the supplier's
// look-up box left empty, through every condition, onto 查询, which Enter
// presses. No condition of a list has to be filled.
TEST_F(ListPages, AKeyboardUserQueriesByEnterAlonePastEmptyConditions) {
  SignOnForEditors();
  Purchase(1, 2, 25, "首批");
  TFrInvList* page = Open(1006);
  ASSERT_EQ(page->ASG_Data->LastDataRow() - page->ASG_Data->FirstDataRow() + 1, 1);
  Purchase(2, 3, 30, "");
  QPushButton* ok = page->InvObj()->SBtn_Ok();
  ASSERT_NE(ok, nullptr);
  // the first condition: the input farthest left on the query panel
  QLineEdit* first = nullptr;
  for (QLineEdit* e : page->spnl_TopInput->findChildren<QLineEdit*>())
    if (e->isVisible() && e->isEnabled() && (!first || e->mapTo(page, QPoint()).x() < first->mapTo(page, QPoint()).x()))
      first = e;
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->text().isEmpty());
  TipLog log;
  first->setFocus(Qt::MouseFocusReason);
  for (int i = 0; i < 12 && QApplication::focusWidget() != ok; ++i) {
    QWidget* at = QApplication::focusWidget();  // an open list's, while one is open
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, Qt::Key_Return);
    QApplication::processEvents();
  }
  for (const std::string& t : log.tips) EXPECT_EQ(t.find("必填"), std::string::npos) << t;
  ASSERT_EQ(QApplication::focusWidget(), ok) << "Enter leads through the conditions onto 查询";
  QTest::keyClick(ok, Qt::Key_Return);
  ASSERT_TRUE(WaitForListReads(page));
  EXPECT_EQ(page->ASG_Data->LastDataRow() - page->ASG_Data->FirstDataRow() + 1, 2) << "the list read again";
}

TEST_F(ListPages, AnExportThatCannotBeWrittenSaysSo) {
  Purchase(1, 1, 10, "");
  TFrInvList* page = Open(1006);
  // a folder that does not exist
  target = dir.filePath(QStringLiteral("无此目录/采购单据.xlsx"));
  TipLog log;
  Click(page, "T_ToExcel");
  ASSERT_EQ(log.tips.size(), 1u) << log.tips.front() << " / " << log.tips.back();
  EXPECT_NE(log.tips.front().find("导出失败"), std::string::npos) << log.tips.front();
  EXPECT_FALSE(QFile::exists(target));
}

// The colours of a picture, as a set.
std::set<QRgb> Colours(const QImage& img, const QRect& r) {
  std::set<QRgb> out;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) out.insert(img.pixel(x, y) | 0xff000000u);
  return out;
}
bool Has(const std::set<QRgb>& colours, const QColor& c) { return colours.count(c.rgb()) > 0; }

// Every mark chosen from the row menu by clicks: the item's icon shows the
// colour its caption names, and the row's flag shows that colour too; a row
// without a mark shows no flag; "清除标记" takes the flag away.
TEST_F(ListPages, EachMarkShowsTheColourOfItsMenuItem) {
  Purchase(1, 1, 10, "");
  Purchase(2, 2, 20, "");
  TFrInvList* page = Open(1006);
  hsp::DataGrid* grid = page->ASG_Data;
  const std::string marked = Id('2', 1), plain = Id('2', 2);
  const int signCol = page->GridE()->GridStrc()->GetFieldIndex("sr_SignNM");
  ASSERT_GT(signCol, 0);
  TGridBtnMenu* menu = page->GridE()->GridData()->BtnMenu();

  // the flag cell of a row as drawn
  auto flag = [&](const std::string& id) {
    const int row = ListGridRow(page, "sr_ID", id);
    grid->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QImage img = grid->grab().toImage();
    return Colours(img, grid->CellRect(signCol, row).adjusted(1, 1, -2, -2));
  };
  const std::set<QRgb> empty = flag(plain);
  ASSERT_EQ(empty.size(), 1u) << "a row without a mark shows no flag";

  struct Case {
    const char* item;
    const char* caption;
    int sign;  // the mark stored; 0 none
  } cases[] = {{"M_Sign_0", "红色标记", 1}, {"M_Sign_1", "橙色标记", 2}, {"M_Sign_2", "黄色标记", 3},
               {"M_Sign_3", "绿色标记", 4}, {"M_Sign_4", "蓝色标记", 5}, {"M_Sign_5", "清除标记", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // the row's menu button clicked, the 标记 submenu opened, the item clicked
    const int row = ListGridRow(page, "sr_ID", marked);
    ASSERT_TRUE(menu->Btn(row));
    menu->Btn(row).Click();
    ASSERT_TRUE(PumpEventsUntil([&] { return menu->Menu()->isVisible(); }));
    auto* sub = menu->Menu()->findChild<QMenu*>(QStringLiteral("TM_Sign"));
    ASSERT_NE(sub, nullptr);
    QTest::mouseClick(menu->Menu(), Qt::LeftButton, {}, menu->Menu()->actionGeometry(sub->menuAction()).center());
    ASSERT_TRUE(PumpEventsUntil([&] { return sub->isVisible(); }));
    QAction* act = sub->findChild<QAction*>(QString::fromLatin1(c.item));
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->text(), QString::fromUtf8(c.caption));
    // the icon in the colour its caption names
    const std::set<QRgb> icon = Colours(act->icon().pixmap(16, 16).toImage(), QRect(0, 0, 16, 16));
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(Has(icon, TDm::SignColor(s)), s == c.sign) << s;
    if (c.sign == 1) EXPECT_FALSE(GrabPng(sub, kWho, "mark_menu.png").isNull());
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(act).center());
    ASSERT_TRUE(WaitForListReads(page));
    EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Sign AS S FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " +
                                      TSqlMerge::X(marked),
                                  "S"),
              c.sign);
    // the flag in that colour, the row without a mark as it was
    const std::set<QRgb> shown = flag(marked);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(Has(shown, TDm::SignColor(s)), s == c.sign) << s;
    if (c.sign == 0) EXPECT_EQ(shown.size(), 1u) << "no flag once cleared";
    EXPECT_EQ(flag(plain), empty);
    if (c.sign == 1) EXPECT_FALSE(GrabPng(page, kWho, "red_mark.png").isNull());
  }
}

// The order of ten converted in its editor and the delivery saved there:
// the open lists show it without their query button, the delivery in the
// purchase query list and the order "全部到货" in the order list; a list of
// other documents does not read again.
TEST_F(ListPages, ADeliverySavedInItsEditorShowsInTheOpenListsWithTheOrdersState) {
  SignOnForEditors();
  Put(diCustE, R"({"cne_ID":")" + kCust + R"(","cne_UserID":")" + kUser + R"("})");

  const std::string order = Id('3', 1);
  Save(Doc(101, order, Day(0), kCust, {{Id('F', 1), kCm1, 10, 100}}));
  TFrInvList* orders = Open(1001);
  TFrInvList* query = Open(1006);
  TFrInvList* sales = Open(2002);
  ASSERT_EQ(ListCell(orders, "sr_IsEndNode", ListGridRow(orders, "sr_ID", order)), "未到货");
  ASSERT_EQ(ListShown(query, "sr_ID"), std::vector<std::string>{order});
  ASSERT_NE(sales->InvObj(), nullptr);
  // the query list asked for the open period up to today, once
  ASSERT_NE(query->InvObj()->DateTo(), nullptr);
  query->InvObj()->DateTo()->SetDateValue(TFun::DateToStrA(OpenFrom()) + ">" + Day(0));
  ASSERT_TRUE(ClickQueryAndWait(query));

  // the order in its editor, converted by 转换 into its delivery, saved by 保存
  TFrPurEdit* page = stockpage::MakePage(stockpage::Parm(101, order, otNode));
  ASSERT_NE(page, nullptr);
  editors.push_back(page);
  TFrPurEdit* delivery = nullptr;
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
    delivery = stockpage::MakePage(stockpage::Parm(id, crrn, ot, data));
    if (delivery) editors.push_back(delivery);
    return delivery != nullptr;
  });
  editorpage::Tool(page, "T_Exp");
  ASSERT_NE(delivery, nullptr);
  ASSERT_EQ(delivery->PIC()->TypeID(), 102);
  delivery->edt_Order->SetDateText(QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10));
  Choose(delivery->cbb_Guy, QStringLiteral("测试员"));
  // the sales list lists none of these kinds: it is not filled again
  bool salesRead = false;
  QObject counting;  // ends the watch with this test, before the lists go
  QObject::connect(sales->ASG_Data->model(), &QAbstractItemModel::modelReset, &counting, [&] { salesRead = true; });
  TipLog log;
  editorpage::Tool(delivery, "T_Save");
  const std::string saved = delivery->PIC()->SrObj()->AID();
  ASSERT_FALSE(saved.empty()) << (log.tips.empty() ? "no tip" : log.tips.back());

  // no query button pressed: the lists read again on their own
  ASSERT_TRUE(PumpEventsUntil([&] { return ListGridRow(query, "sr_ID", saved) >= 0; }));
  ASSERT_TRUE(WaitForListReads(query));
  // the order list shows the orders not yet arrived: the order has left it
  ASSERT_TRUE(PumpEventsUntil([&] { return ListGridRow(orders, "sr_ID", order) < 0; }));
  ASSERT_TRUE(WaitForListReads(orders));
  // asked for the arrived ones, it shows the order with its state
  TComboxTo* arrival = nullptr;
  for (const auto& c : orders->InvObj()->ComboxTo())
    if (c->Cpt() == "到货状态") arrival = c.get();
  ASSERT_NE(arrival, nullptr);
  Choose(arrival->CmBox(), QStringLiteral("已到货"));
  ASSERT_TRUE(ClickQueryAndWait(orders));
  const int orderRow = ListGridRow(orders, "sr_ID", order);
  ASSERT_GE(orderRow, 0);
  EXPECT_EQ(ListCell(orders, "sr_IsEndNode", orderRow), "全部到货");
  EXPECT_EQ(ListCell(orders, "StateNM", orderRow), "有效");
  const int row = ListGridRow(query, "sr_ID", saved);
  EXPECT_EQ(ListCell(query, "sr_TypeNM", row), "采购入库");
  EXPECT_EQ(ListCell(query, "sr_PurCode", row), delivery->PIC()->SrObj()->PurCode());
  EXPECT_EQ(ListCell(query, "sr_SumMoney", row), "100.00");
  EXPECT_FALSE(salesRead);
  QApplication::processEvents();
  EXPECT_FALSE(GrabPng(orders, kWho, "orders_after_delivery.png").isNull());
  EXPECT_FALSE(GrabPng(query, kWho, "query_after_delivery.png").isNull());
}

// Each editor's page opened beside the open lists of every kind here, a new
// document typed and saved by its 保存 button: the list of its kind shows it
// without its query button, and the lists of the other kinds do not read
// again.
TEST_F(ListPages, ADocumentSavedInItsEditorShowsInTheOpenListOfItsKindOnly) {
  Put(diFnAcc, R"({"fa_ID":")" + Id('F', 2) + R"(","fa_Name":"银行","fa_Code":"02"})");
  SignOnForEditors();
  RegisterFundsScreens();
  // stock in the main depot to count
  Save(Doc(103, Id('2', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 10, 40}}));
  // an editor page made by class name as the page manager makes it
  auto make = [&](const char* cls, int type) -> TFrFrameParentClient* {
    auto* page = TPageFrames::Create(cls, nullptr);
    if (!page) return nullptr;
    editors.push_back(page);
    page->resize(1280, 720);
    page->Init(stockpage::Parm(type));
    page->show();
    QApplication::processEvents();
    return page;
  };

  struct TCase {
    const char* name;
    int group;
    const char* key;
    // the editor opened, a new document typed and saved; its id
    std::function<std::string()> save;
  };
  // a name typed into a box or a grid's cell editor and taken from its type-ahead list
  auto pick = [](QWidget* box, const QString& typed) {
    box->setFocus();
    QKeyEvent ime(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(box, &ime);
    TFSelectDataTip* list = FSelectDataTip();
    if (!list || !list->isVisible() || !PumpEventsUntil([&] { return list->lv_Data->topLevelItemCount() > 0; }))
      return false;
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    return true;
  };
  const std::vector<TCase> cases = {
      {"组装单", 3001, "sr_ID",
       [&]() -> std::string {
         auto* p = dynamic_cast<TFrInvGroup*>(make("TFrInvGroup", 151));
         if (!p || !pick(p->edt_Cmd, QStringLiteral("螺母"))) return "";
         PumpEventsUntil([&] { return p->Tasks().Pending() == 0; });
         p->SBtn_Next0->click();
         p->IGF()->GuyBox()->SetID(kUser);
         p->edt_Num->setText("1");
         hsp::DataGrid* g = p->ASG_T;
         TGridEdit* ge = p->IGF()->GridE()->GridT();
         const int col = ge->GridStrc()->GetFieldIndex("sre_CmNM"), row = g->FirstDataRow();
         if (!g->SetCurrent(col, row) || !g->EditCell(col, row) || !pick(g->EditorWidget(), QStringLiteral("螺丝")))
           return "";
         stockpage::GridCell(g, ge->GridStrc()->GetFieldIndex("sre_Num"), "sre_Num", row, "2");
         p->SBtn_Next1->click();
         p->SBtn_Next2->click();
         stockpage::Tool(p->spnl_TopTool, "T_Save");
         CloseSelectDataTip();
         return p->IGC()->SrObj()->AID();
       }},
      {"工程项目", 7001, "pr_ID",
       [&]() -> std::string {
         auto* p = dynamic_cast<TFrProject*>(make("TFrProject", 851));
         if (!p || !p->PJF()->CustTip()) return "";
         p->PJF()->CustTip()->CustTip(ISuperObject::Parse(R"({"ID":")" + kCust + R"(","Name":"张三"})"));
         p->edt_Cust->setText(QStringLiteral("张三"));
         p->edt_BH->setText(QStringLiteral("GC-101"));
         p->edt_Name->setText(QStringLiteral("二号楼"));
         stockpage::Tool(p->spnl_TopTool, "T_Save");
         return p->PJC()->ProID();
       }},
      {"盘点单", 3002, "ic_ID",
       [&]() -> std::string {
         auto* p = dynamic_cast<TFrInvChecks*>(make("TFrInvChecks", 702));
         if (!p) return "";
         Choose(p->cbb_Depot, QStringLiteral("主仓"));
         QTest::mouseClick(p->SBtn_Next, Qt::LeftButton);
         stockpage::WaitPage(p);  // the book is read on a task
         hsp::DataGrid* g = p->ASG_Data;
         const int col = p->ICF()->FGrid()->GridStrc()->GetFieldIndex("ChkNum");
         int row = -1;
         for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
           if (TJons::S(p->ICF()->FGrid()->GridData()->GetRowData(r), "c_ID") == kCm1) row = r;
         if (row < 0) return "";
         stockpage::GridCell(g, col, "ChkNum", row, QStringLiteral("6"));
         stockpage::Tool(p->spnl_TopTool, "T_Save");
         return p->ICC()->AID();
       }},
      {"转账单", 6004, "fn_ID",
       [&]() -> std::string {
         auto* p = dynamic_cast<TFrTran*>(make("TFrTran", 603));
         if (!p) return "";
         // dated in the open period, which a fund document must be
         p->edt_Order->SetDateText(QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10));
         hsp::DataGrid* g = p->ASG_Data;
         const int row = g->FirstDataRow();
         stockpage::GridCell(g, p->GridE()->GridStrc()->GetFieldIndex("fne_Money"), "fne_Money", row,
                             QStringLiteral("60"));
         const int accCol = p->GridE()->GridStrc()->GetFieldIndex("fne_FnAccNM");
         if (!g->SetCurrent(accCol, row) || !g->EditCell(accCol, row)) return "";
         auto* box = qobject_cast<QComboBox*>(g->EditorWidget());
         if (!box || box->findText(QStringLiteral("银行")) < 0) return "";
         box->setCurrentIndex(box->findText(QStringLiteral("银行")));
         g->EndEdit();
         QApplication::processEvents();
         stockpage::Tool(p->spnl_TopTool, "T_Save");
         return p->PIC()->AID();
       }},
  };

  // the documents a list shows (an empty list shows one blank row)
  auto shown = [](TFrInvList* list, const char* key) {
    std::vector<std::string> ids = ListShown(list, key);
    ids.erase(std::remove(ids.begin(), ids.end(), std::string()), ids.end());
    return ids;
  };
  // every list open first, asked from before the open period up to today
  std::vector<TFrInvList*> lists;
  std::vector<int> reads(cases.size(), 0);
  QObject counting;  // ends the counting with this test, before the lists go
  for (size_t i = 0; i < cases.size(); ++i) {
    const TCase& c = cases[i];
    TFrInvList* list = Open(c.group);
    ASSERT_NE(list->InvObj(), nullptr) << c.name;
    ASSERT_NE(list->InvObj()->DateTo(), nullptr) << c.name;
    list->InvObj()->DateTo()->SetDateValue(TFun::DateToStrA(OpenFrom() - 60) + ">" + Day(0));
    ASSERT_TRUE(ClickQueryAndWait(list)) << c.name;
    ASSERT_TRUE(shown(list, c.key).empty()) << c.name;
    QObject::connect(list->ASG_Data->model(), &QAbstractItemModel::modelReset, &counting, [&reads, i] { ++reads[i]; });
    lists.push_back(list);
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    const TCase& c = cases[i];
    SCOPED_TRACE(c.name);
    std::fill(reads.begin(), reads.end(), 0);
    TipLog log;
    const std::string saved = c.save();
    ASSERT_FALSE(saved.empty()) << (log.tips.empty() ? "no tip" : log.tips.back());
    // no query button pressed: the list of its kind reads again on its own
    if (!PumpEventsUntil([&] { return ListGridRow(lists[i], c.key, saved) >= 0; })) {
      ADD_FAILURE() << "the open list does not show the saved document";
      continue;
    }
    for (TFrInvList* l : lists) ASSERT_TRUE(WaitForListReads(l));
    EXPECT_EQ(shown(lists[i], c.key), std::vector<std::string>{saved});
    for (size_t k = 0; k < cases.size(); ++k)
      if (k != i) EXPECT_EQ(reads[k], 0) << cases[k].name << " read again";
    QApplication::processEvents();
    EXPECT_FALSE(GrabPng(lists[i], kWho, QStringLiteral("follows_%1.png").arg(c.group)).isNull());
  }
}

}  // namespace
