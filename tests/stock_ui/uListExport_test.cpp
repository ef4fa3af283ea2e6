// The list pages' outputs, offscreen on a copy of the shipped database: the
// purchase documents' query list exported by its "导出数据" button to a
// spreadsheet that an independent reader (/usr/bin/python3 with openpyxl)
// reads back with every column the grid shows, captions as shown, and every
// row, numbers as numbers; an export that cannot be written says so.
// Pictures go to /tmp/png/st-lists/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/uReportChooser.h"
#include "reports/uPreview.h"
#include "reports/uReportsRoutes.h"
#include "stock/QuickViewFixture.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "ui/uGrid.h"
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

class ListExport : public QuickViewFixture {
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

TEST_F(ListExport, ThePurchaseQueryListExportsEveryShownColumnAndRow) {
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

TEST_F(ListExport, AnExportThatCannotBeWrittenSaysSo) {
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

}  // namespace
