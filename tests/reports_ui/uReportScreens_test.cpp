// The sales report pages as a user meets them, offscreen on a copy of the
// shipped database over a seeded history: the group opened through the
// menu dispatcher, a range and a commodity chosen by keys, the query button
// clicked, the rows checked against the report oracle, a return drawn red,
// the preview's title and parameters, the spreadsheet export read back, and
// a long read that leaves the window free. Pictures go to /tmp/png/rsc/.

#include <gtest/gtest.h>

#include "ReportPageTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include "platform/Labels.h"
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/WaitOverlay.h"
#include "platform/uReportViewer.h"
#include "platform/uReportChooser.h"
#include "reports/uPreview.h"
#include "reports/uReportsRoutes.h"
#include "shell/uMainMenu.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "support/Gate.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/ReportHistory.h"
#include "support/ReportOracle.h"
#include "support/TestTips.h"
#include "ui/uDateTo.h"
#include "ui/uDialog.h"
#include "ui/uGrid.h"
#include "ui/uGridStrc.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"
#include "ui/uMessDlg.h"
#include "ui/uSelectDateTo.h"

using namespace savefx;
namespace ro = reportoracle;

namespace {

const std::set<int> kSaleTypes{202, 203, 222, 223};
constexpr std::chrono::seconds kHang{120};

class ReportScreens : public MenuReportPageTest {
 protected:
  void SetUp() override {
    MenuReportPageTest::SetUp();
    InstallPreviewHook();
    // the preview comes up modally: it is looked at and closed
    TDlg::SetModalHook([this](QDialog* d) {
      if (auto* m = qobject_cast<TFMessDlg*>(d)) {
        questions.push_back(m->lbl_Mess->text().toStdString());
        return 1;
      }
      if (auto* p = qobject_cast<TFPreview*>(d)) {
        p->resize(1100, 760);
        p->show();
        QCoreApplication::processEvents();
        previewTitle = p->PRF->FTitle;
        previewPam = p->PRF->FPrintPam.Clone();
        previewPages = p->pv_Main->PageCount();
        GrabPng(p, QStringLiteral("rsc"), QStringLiteral("2103_preview.png"));
        p->hide();
      }
      return 2;
    });
    // the save dialog of the export: a name in the test's folder
    hsp::SetReportChooser({[this](QWidget*, const QString& name, const QString&) {
                             proposed = name;
                             return dir.filePath(QStringLiteral("sales.xlsx"));
                           },
                           nullptr, nullptr, nullptr});
  }
  void TearDown() override {
    hsp::SetReportChooser({});
    RemovePreviewHook();
    TDlg::SetModalHook(nullptr);
    MenuReportPageTest::TearDown();
  }

  // The range by the picker's key: the box focused, its picker dropped
  // down, the preset key pressed.
  static void ChooseRangeByKey(TFrInvList* page, Qt::Key key) {
    TDateTo* d = page->InvObj()->DateTo();
    ASSERT_NE(d, nullptr);
    hsp::CapPopupBox* box = d->DateBox();
    box->setFocus();
    box->ShowPopup();
    ASSERT_TRUE(d->SelDate()->isVisible());
    QTest::keyClick(box, key);
    EXPECT_FALSE(d->SelDate()->isVisible());
  }
  // Chinese typed into the lookup box (an input method's commit), then Tab.
  static void TypeCommodity(TFrInvList* page, const QString& text) {
    auto* tip = dynamic_cast<TCustTip*>(page->InvObj()->CustCon());
    ASSERT_NE(tip, nullptr);
    // the caption menu switches the box to the commodity
    if (tip->CustTp() != "dtCmmdt" && tip->Menu()) {
      QAction* cm = nullptr;
      for (QAction* a : tip->Menu()->actions())
        if (a->text().contains(QStringLiteral("商品"))) cm = a;
      ASSERT_NE(cm, nullptr);
      cm->trigger();
    }
    QLineEdit* edit = tip->CustInput();
    edit->setFocus();
    edit->selectAll();
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QCoreApplication::sendEvent(edit, &ev);
    QTest::keyClick(edit, Qt::Key_Escape);  // the suggestion list, if any, goes
  }
  static double Num(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.remove(QLatin1Char(','));
    return t.toDouble();
  }
  // The text colour the grid paints a data row's first column with.
  static QColor TextColour(TFrInvList* page, int row) {
    hsp::GridCellStyle st;
    st.Background = Qt::white;
    st.Text = Qt::black;
    page->GridE()->GridStrc()->GetCellColor(1, page->ASG_Data->FirstDataRow() + row, st);
    return st.Text;
  }
  std::string NameOf(const std::string& cm) {
    ISuperObject r = SQLiteDB->Query("SELECT c_Name FROM b_cmmdt WHERE hex(c_ID) = upper(?)", {cm});
    return r.IsArray() && r.Length() ? r.At(0).S("c_Name") : std::string();
  }
  // The numeric cells of the first sheet of an .xlsx, per column heading
  // (row 1 is read as headings down to the first row holding a number).
  std::map<std::string, double> SheetSums(const QString& file) {
    const char* script = R"PY(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1], data_only=True).worksheets[0]
rows = list(ws.iter_rows(values_only=True))
head = {}
for r in rows:
    if any(isinstance(v, (int, float)) and not isinstance(v, bool) for v in r):
        break
    for i, v in enumerate(r):
        if v not in (None, ""):
            head[i] = str(v)
sums = {}
for r in rows:
    for i, v in enumerate(r):
        if isinstance(v, (int, float)) and not isinstance(v, bool) and i in head:
            sums[head[i]] = sums.get(head[i], 0) + v
for k, v in sums.items():
    print("%s\t%.6f" % (k, v))
)PY";
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), file});
    EXPECT_TRUE(py.waitForFinished(120000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    std::map<std::string, double> out;
    for (const QByteArray& line : py.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> kv = line.split('\t');
      if (kv.size() == 2) out[QString::fromUtf8(kv[0]).trimmed().toStdString()] = kv[1].toDouble();
    }
    return out;
  }

  std::vector<std::string> questions;
  QTemporaryDir dir;
  QString proposed;
  std::string previewTitle;
  ISuperObject previewPam;
  int previewPages = 0;
};

}  // namespace

// The sales summary by commodity over the last days of a seeded history:
// opened from the menu, "最近4天" by its key, 矿泉水 typed into the lookup,
// read by the query button; the grid holds the oracle's row, the preview
// carries the group's name and the conditions, the export adds up to the
// oracle; the sales detail draws the return red.
TEST_F(ReportScreens, TheSalesSummaryFromTheMenuToPreviewAndSpreadsheet) {
  reporthistory::TOptions opt;
  opt.FirstDay = Day(-10);
  opt.Days = 11;
  const reporthistory::THistory h = reporthistory::Seed(opt);
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  ASSERT_TRUE(h.Refused.empty()) << h.Refused.front();
  // today: a sale of the boxed commodity and a return of part of it
  Save(202, kCust, {{.Cm = h.BoxCm, .Num = 24, .Amount = 96}});
  Save(222, kCust, {{.Cm = h.BoxCm, .Num = 6, .Amount = 24}});

  TFrInvList* page = OpenGroup(2103);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(opened, std::vector<int>{2103});
  ChooseRangeByKey(page, Qt::Key_F4);  // the last four days up to today
  const std::string s = page->InvObj()->DateTo()->SDateS(), e = page->InvObj()->DateTo()->EDateS();
  EXPECT_EQ(s, Day(-3));
  EXPECT_EQ(e, Day(0));
  TypeCommodity(page, QString::fromStdString(NameOf(h.BoxCm)));
  ASSERT_TRUE(ClickQueryAndWait(page, kHang));
  EXPECT_EQ(page->InvObj()->CustCon()->CustID(), h.BoxCm) << Joined(tips.tips);

  // the rows: one per depot the commodity was sold from, the oracle's figures
  const ro::TLineMap all = ro::LineSums(1001, 1, kSaleTypes, true, ro::TLineBy::Cmmdt, s, e);
  ro::TLineMap want;
  for (const auto& [k, v] : all)
    if (k.rfind(h.BoxCm + "/", 0) == 0) want[k] = v;
  ASSERT_FALSE(want.empty());
  ASSERT_EQ(Rows(page), static_cast<int>(want.size())) << Joined(tips.tips);
  double wantNum = 0, wantAmount = 0;
  for (int i = 0; i < Rows(page); ++i) {
    const ISuperObject r = page->PurList()->DataList().At(i);
    const std::string k = r.S("c_ID") + "/" + r.S("dp_ID");
    ASSERT_TRUE(want.count(k)) << k;
    EXPECT_EQ(Cell(page, "商品名称", i), "矿泉水-550ml");
    EXPECT_NEAR(Num(Cell(page, "金额", i)), want[k].Amount, 0.0051) << k;
    wantNum += want[k].Num;
    wantAmount += want[k].Amount;
  }
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rsc"), QStringLiteral("2103_sales_by_commodity.png"));

  // "T_Preview": the group's name as the title, the conditions as parameters
  QObject* preview = page->findChild<QObject*>(QStringLiteral("T_Preview"));
  ASSERT_NE(preview, nullptr);
  page->InvObj()->ToolBtnClick(preview);
  EXPECT_EQ(previewTitle, "销售汇总表(按商品)");
  EXPECT_GT(previewPages, 0);
  std::map<std::string, std::string> pam;
  for (const ISuperObject& p : previewPam) pam[p.S("Caption")] = p.S("Value");
  EXPECT_NE(pam.size(), 0u) << previewPam.AsJSon();
  bool range = false, commodity = false;
  for (const auto& [cpt, value] : pam) {
    range = range || (value.find(s) != std::string::npos && value.find(e) != std::string::npos);
    commodity = commodity || (cpt == "商品" && value == "矿泉水-550ml");
  }
  EXPECT_TRUE(range) << previewPam.AsJSon();
  EXPECT_TRUE(commodity) << previewPam.AsJSon();

  // "T_ToExcel": through the save hook; the sheet's figures add up to the oracle's
  QObject* excel = page->findChild<QObject*>(QStringLiteral("T_ToExcel"));
  ASSERT_NE(excel, nullptr);
  page->InvObj()->ToolBtnClick(excel);
  EXPECT_TRUE(proposed.endsWith(QStringLiteral(".xlsx"))) << proposed.toStdString();
  QFile::remove(PngDir(QStringLiteral("rsc")) + "2103_sales.xlsx");
  QFile::copy(dir.filePath(QStringLiteral("sales.xlsx")), PngDir(QStringLiteral("rsc")) + "2103_sales.xlsx");
  const std::map<std::string, double> sums = SheetSums(dir.filePath(QStringLiteral("sales.xlsx")));
  ASSERT_TRUE(sums.count("金额")) << sums.size();
  EXPECT_NEAR(sums.at("金额"), wantAmount, 0.0051 * want.size());
  ASSERT_TRUE(sums.count("数量"));
  // the quantity column shows the sales unit; the base quantity adds up the same in pieces
  double shown = 0;
  for (int i = 0; i < Rows(page); ++i) shown += Num(Cell(page, "数量", i));
  EXPECT_NEAR(sums.at("数量"), shown, 1e-6);
  EXPECT_NEAR(wantNum, [&] {
    double n = 0;
    for (const ISuperObject& r : page->PurList()->DataList()) n += r.D("Num");
    return n;
  }(), 1e-6);
  EXPECT_TRUE(questions.empty()) << Joined(questions);
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);

  // the sales detail of the same days: the return's row red, a sale's not
  TFrInvList* det = OpenGroup(2102);
  ASSERT_NE(det, nullptr);
  ChooseRangeByKey(det, Qt::Key_F1);  // today
  ASSERT_TRUE(ClickQueryAndWait(det, kHang));
  int ret = -1, sale = -1;
  for (int i = 0; i < Rows(det); ++i) {
    const ISuperObject r = det->PurList()->DataList().At(i);
    if (r.I("re_Refund") < 0 && ret < 0) ret = i;
    if (r.I("re_Refund") > 0 && r.I("State") == 1 && sale < 0) sale = i;
  }
  ASSERT_GE(ret, 0) << Joined(tips.tips);
  ASSERT_GE(sale, 0);
  EXPECT_EQ(TextColour(det, ret), QColor(Qt::red));
  EXPECT_NE(TextColour(det, sale), QColor(Qt::red));
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rsc"), QStringLiteral("2102_sales_detail_today.png"));
}

// A sales detail over tens of thousands of lines: the click returns before
// the rows are read; while they are read, the wait overlay covers the page
// and a timer of the window keeps ticking; then the rows are all there. (The
// report's read waits at a gate until the timer has ticked three times
// during it, so the ticks do not depend on the machine's speed.)
TEST_F(ReportScreens, ALongReadLeavesTheWindowFree) {
  reporthistory::TOptions opt;
  opt.FirstDay = Day(-10);
  opt.Days = 11;
  opt.Docs = 60;
  opt.Others.clear();
  const reporthistory::THistory h = reporthistory::Seed(opt);
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  // the sale lines copied in bulk under their own documents
  const int64_t lines = SQLiteDB->GetValueI(
      "SELECT COUNT(*) AS N FROM m_stockrecorde WHERE sre_TypeID IN (202, 203)", "N");
  ASSERT_GT(lines, 0);
  const int64_t copies = 30000 / lines + 1;
  std::string cols, rest;
  const ISuperObject info = SQLiteDB->Query("PRAGMA table_info(m_stockrecorde)", {});
  for (const ISuperObject& c : info) {
    const std::string n = c.S("name");
    cols += (cols.empty() ? "" : ", ") + n;
    rest += std::string(rest.empty() ? "" : ", ") + (n == "sre_ID" ? "randomblob(16)" : "e." + n);
  }
  SQLiteDB->ExecSql("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
                    std::to_string(copies) + ") INSERT INTO m_stockrecorde (" + cols + ") SELECT " + rest +
                    " FROM m_stockrecorde e, k WHERE e.sre_TypeID IN (202, 203)");
  const int64_t total = SQLiteDB->GetValueI(
      "SELECT COUNT(*) AS N FROM m_stockrecorde WHERE sre_TypeID IN (202, 203)", "N");
  ASSERT_GE(total, 30000);

  TFrInvList* page = OpenGroup(2102);
  ASSERT_NE(page, nullptr);
  page->InvObj()->DateTo()->SetDateValue(Day(-10) + " > " + Day(0));

  // the report's read (on the task thread) waits at the gate
  const std::shared_ptr<TGate> gate = TGate::Make();
  std::atomic<int> reportReads{0};
  DataPostEx.SetLocalRunner([gate, &reportReads](const std::string& req, std::string& ans) {
    if (ISuperObject::Parse(req).S("Path") == "ReportDB") {
      ++reportReads;
      gate->Wait();
    }
    TLocalDB().LocalData(req, ans);
  });
  const auto restore = qScopeGuard([gate] {
    gate->Open();
    DataPostEx.SetLocalRunner(nullptr);
  });

  int ticks = 0, ticksWhileReading = 0;
  bool overlay = false;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    if (page->InvObj()->ReadsPending() == 0) return;
    ++ticksWhileReading;
    overlay = overlay || (page->IsWaitOpen() && page->lblWaitSave->text().contains(QStringLiteral("正在读取数据")));
    if (ticksWhileReading == 3) {
      GrabPng(tabs.back(), QStringLiteral("rsc"), QStringLiteral("2102_reading.png"));
      gate->Open();
    }
  });
  timer.start();
  const int firstRows = Rows(page);  // the first read's, of the default period
  QTest::mouseClick(page->InvObj()->SBtn_Ok(), Qt::LeftButton);
  EXPECT_EQ(page->InvObj()->ReadsPending(), 1) << "the click returns before the rows are read";
  EXPECT_EQ(Rows(page), firstRows);
  ASSERT_TRUE(WaitForListReads(page, kHang));
  timer.stop();
  EXPECT_EQ(reportReads.load(), 1);
  EXPECT_GE(ticksWhileReading, 3) << ticks;
  EXPECT_TRUE(overlay);
  EXPECT_FALSE(page->IsWaitOpen());
  EXPECT_GT(Rows(page), lines) << "the copies are listed";
  EXPECT_GT(Rows(page), firstRows);
  EXPECT_EQ(page->PurList()->ListRoute().QryData().S("SDate"), Day(-10));
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rsc"), QStringLiteral("2102_long_read.png"));
}
