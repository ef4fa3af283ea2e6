// The stock documents' list pages, offscreen on a copy of the shipped
// database: the purchase documents' query list exported by its "导出数据"
// button to a spreadsheet that an independent reader (/usr/bin/python3 with
// openpyxl) reads back with every column the grid shows, captions as shown,
// and every row, numbers as numbers (a mark by the name of its colour); an
// export that cannot be written says so. The marks set from the row menu
// show the colour of the menu item chosen, and a row without one no flag.
// A delivery made from an order and saved in its editor shows at once in the
// open lists, and the order list shows the order's arrival state.
// Pictures go to /tmp/png/st-lists/.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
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
#include <QTest>

#include <set>
#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/uReportChooser.h"
#include "funds/uFnAccount.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "reports/uPreview.h"
#include "reports/uReportsRoutes.h"
#include "stock/QuickViewFixture.h"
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
#include "ui/uInvList.h"
#include "ui/uInvListF.h"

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
    hsp::SetReportChooser({});
    for (QPointer<QWidget>& t : tabs) delete t.data();
    RemovePreviewHook();
    TFrInvList::RemoveListHooks();
    QuickViewFixture::TearDown();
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
  Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                  std::to_string(logon.A_ID()) + "}");
  TCustTip::Register();
  RegisterMasterdataRoutes();
  TFnAccount accounts;
  TDepots depots;
  accounts.ReadDB();
  FnAccount = &accounts;
  depots.ReadDBList();
  Depots = &depots;
  editorpage::SignOnHandler(book, kUser);
  Put(diCustE, R"({"cne_ID":")" + kCust + R"(","cne_UserID":")" + kUser + R"("})");
  std::vector<TFrPurEdit*> editors;
  struct TCleanUp {
    std::vector<TFrPurEdit*>& Pages;
    ~TCleanUp() {
      TDlg::SetOpenMenuHook(nullptr);
      for (TFrPurEdit* p : Pages) delete p;
      Depots = nullptr;
      FnAccount = nullptr;
    }
  } cleanUp{editors};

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
  QObject::connect(sales->ASG_Data->model(), &QAbstractItemModel::modelReset, sales, [&] { salesRead = true; });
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

}  // namespace
