// The home page offscreen over answers of the home reads given by the test:
// the layout at two page sizes and two zooms (bounds read back equal the
// model's), the refresh off the main thread (a queued second click, closing
// during a refresh), the tip and the tickers of one refresh (none from a
// refresh behind another tab), a pie whose view
// is missing, the calendar driven by clicks on its days, and the set-up
// guide (its "个性化设置" calls the main window's hook, or nothing), the
// trends' day labels whole on a narrow and a wide page, the tiles' texts and
// the indicators' values whole from a 1024 screen up. Pictures go to
// /tmp/png.
#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGraphicsTextItem>
#include <QTableView>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QSplineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextCharFormat>
#include <QThread>
#include <QTimer>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "reports/uHome.h"
#include "reports/uHomeChart.h"
#include "reports/uHomeDayTip.h"
#include "reports/uHomeIndexes.h"
#include "reports/uHomeList.h"
#include "reports/uHomeModel.h"
#include "platform/WaitOverlay.h"
#include "reports/uRollingText.h"
#include "shell/uLocalIni.h"
#include "shell/uMainForm.h"
#include "shell/uUserMain.h"
#include "support/Gate.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "support/ViewClicks.h"
#include "ui/uInvList.h"

namespace {

const std::string kMe = "AB000000000000000000000000000001";
constexpr const char* kDone = "工作台更新成功！（提示：多用户操作时，请先同步后刷新，以保证数据及时性）";

std::string Day(int offset) { return QDate::currentDate().addDays(offset).toString("yyyy-MM-dd").toStdString(); }

// The answers of "HomeDBRead" as the shipped definitions and a small book
// would give them, counted per method; one method can be held at a gate.
class THomeFake {
 public:
  THomeFake() {
    const char* ind[][4] = {{"今日销售额", "销售单数", "元", "单"},  {"今日进货额", "进货单数", "元", "单"},
                            {"今日退货额", "退货单数", "元", "单"},  {"待审核单据", "草稿挂起", "张", "张"},
                            {"库存金额", "库存数量", "元", "件"},    {"低于下限", "负库存", "种", "种"},
                            {"今日毛利", "毛利率", "元", "%"},       {"销售订单", "采购订单", "张", "张"}};
    for (int i = 0; i < 27; ++i) {
      const auto& c = ind[i % 8];
      Defs.Add(Def(1001 + i, int64_t(1) << i, 1,
                   std::string(c[0]) + "," + c[1] + ",较昨日%.1f%%,共%.0f单", std::string(c[2]) + "," + c[3]));
    }
    const char* trends[] = {"销售走势", "收款走势", "付款走势", "费用走势", "客户销售走势"};
    for (int i = 0; i < 5; ++i) Defs.Add(Def(2001 + i, int64_t(1) << i, 2, trends[i]));
    const char* ratios[] = {"商品类别销售占比", "客户销售占比", "经手人销售占比", "供应商进货占比",
                            "库存金额分布",     "费用项目占比", "账户收款占比"};
    for (int i = 0; i < 7; ++i) Defs.Add(Def(3001 + i, int64_t(1) << i, 3, ratios[i]));
    for (int i = 0; i < 12; ++i) Defs.Add(Def(5001 + i, int64_t(1) << i, 4, "列表" + std::to_string(i + 1)));
    Reminders = ISuperObject::Array();
    Reminders.Add(Note("N1", "今日盘点", "盘点 一号仓, 核对\"批次\"", 2, Day(0)));
    Reminders.Add(Note("N2", "月底对账", "", 2, Day(3)));
    Reminders.Add(Note("N3", "周会", "每周例会", 1, ""));
  }

  static ISuperObject Def(int64_t id, int64_t idx, int type, const std::string& cpt, const std::string& unit = "") {
    ISuperObject d = ISuperObject::Object();
    d.SetI("h_ID", id);
    d.SetI("h_Idx", idx);
    d.SetI("h_ShowType", type);
    d.SetS("h_Caption", cpt);
    d.SetS("h_Unit", unit);
    d.SetI("h_ImgIdx", 20 + static_cast<int>(id % 7));
    d.SetS("h_SubType", type == 1 ? "经营" : "其它");
    d.SetS("h_Node", "说明");
    d.SetI("State", 1);
    return d;
  }

  static ISuperObject Note(const std::string& id, const std::string& name, const std::string& node, int count,
                           const std::string& toDate) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("nt_ID", id);
    r.SetS("nt_Name", name);
    r.SetS("nt_Node", node);
    r.SetI("nt_NtList", 0);
    r.SetS("nt_FromUserID", kMe);
    r.SetS("nt_ToUserID", "");
    r.SetI("nt_Count", count);
    r.SetS("nt_ToDate", toDate);
    r.SetS("nt_ToTime", "09:30:00");
    r.SetI("nt_ImgIdx", 1);
    r.SetI("nt_End", 0);
    r.SetI("State", 1);
    return r;
  }

  ISuperObject Answer(const std::string& fun, const ISuperObject& data) {
    std::shared_ptr<TGate> gate;
    {
      std::lock_guard<std::mutex> g(Lock);
      ++Calls[fun];
      if (fun == HoldFun && Hold) gate = Hold;
      if (QThread::currentThread() != QCoreApplication::instance()->thread()) OffMain = true;
      else OnMain = true;
    }
    if (gate && !gate->Wait()) return nullptr;
    if (fun == "ExHomeWorkData") return Defs.Clone();
    if (fun == "ExDayRemind") return Reminders.Clone();
    if (fun == "ExSysMess") return ISuperObject::Parse(R"([{"am_ID":7,"am_VerType":2,"am_Name":"新版本, \"V9.2\" 已发布"}])");
    if (fun != "ExHomeData") return nullptr;
    const int kind = static_cast<int>(data.I("HWTTyep"));
    const int64_t mask = data.I("TypeID");
    ISuperObject out = ISuperObject::Object();
    for (const ISuperObject& d : Defs) {
      if (d.I("h_ShowType") != kind || (d.I("h_Idx") & mask) != d.I("h_Idx")) continue;
      const std::string id = d.S("h_ID");
      if (kind == 3 && id == "3001" && NoRatio3001) return ISuperObject::Parse(R"({"Result":false,"ResultMess":"no such table: h_3001"})");
      if (kind == 1) {
        ISuperObject m = ISuperObject::Object();
        const int n = static_cast<int>(d.I("h_ID")) - 1000;
        m.SetS("Cpt_1", THomeModel::Item(d.S("h_Caption"), 0));
        m.SetS("Cpt_2", THomeModel::Item(d.S("h_Caption"), 1));
        m.SetS("Unt_1", THomeModel::Item(d.S("h_Unit"), 0));
        m.SetS("Unt_2", THomeModel::Item(d.S("h_Unit"), 1));
        m.SetD("Num_1", 1000.5 * n);
        m.SetD("Num_2", n % 2 ? 0 : n);
        m.SetD("Tip_1", n == 1 ? 12.5 : 0);
        m.SetD("Tip_2", 0);
        m.SetB("IsZero", false);
        m.SetI("ImgIdx", d.I("h_ImgIdx"));
        out.SetO(id, m);
      } else if (kind == 2) {
        ISuperObject series = ISuperObject::Array();
        const int count = id == "2002" ? 4 : 3;
        for (int s = 0; s < count; ++s) {
          ISuperObject o = ISuperObject::Object();
          o.SetS("Cpt", std::string("系列") + std::to_string(s + 1));
          ISuperObject pts = ISuperObject::Array();
          for (int k = 30; k >= 0; --k) {
            ISuperObject p = ISuperObject::Object();
            p.SetS("Date", Day(-k));
            p.SetD("NUM", id == "2001" && s == 0 && k == 0 && Bump > 0 ? Bump.load() : (k * (s + 3)) % 17 * 100.0);
            pts.Add(p);
          }
          o.SetO("Data", pts);
          series.Add(o);
        }
        out.SetO(id, series);
      } else if (kind == 3) {
        out.SetO(id, ISuperObject::Parse(id == "3002" ? R"([{"Item":"退货多的客户","Num":-50}])"
                                                     : R"([{"Item":"食品","Num":500},{"Item":"日用","Num":300},
                                                          {"Item":"家电","Num":120},{"Item":"其它","Num":80}])"));
        if (id == "3003" && Bump > 0) out.O(id).At(0).SetD("Num", 500 + Bump);
      } else if (kind == 4) {
        if (id == "5001") {
          out.SetO(id, ISuperObject::Parse(R"([{"ImgIdx":2,"Item":"低于下限","Caption":"矿泉水 库存3箱","Node":"下限10箱"},
                                              {"ImgIdx":2,"Item":"待审核","Caption":"XS0126 销售单","Node":"草稿"}])"));
          if (Bump > 0)
            out.O(id).Add(ISuperObject::Parse(R"({"ImgIdx":2,"Item":"待审核","Caption":"XS0127 销售单","Node":"草稿"})"));
        } else
          out.SetO(id, nullptr);
      }
    }
    return out;
  }

  int Count(const std::string& fun) {
    std::lock_guard<std::mutex> g(Lock);
    return Calls[fun];
  }

  std::mutex Lock;
  std::map<std::string, int> Calls;
  std::string HoldFun;
  std::shared_ptr<TGate> Hold;
  std::atomic<bool> NoRatio3001{false};
  // above 0: the list 5001 has a third row, the ratio 3003 its first slice
  // at 500 + Bump, the trend 2001 its last point at Bump
  std::atomic<int> Bump{0};
  bool OffMain = false, OnMain = false;
  ISuperObject Defs = ISuperObject::Array();
  ISuperObject Reminders;
};

// Pumps events until cond holds; false after a generous hang time-out.
bool WaitFor(const std::function<bool()>& cond) { return PumpEventsUntil(cond, std::chrono::seconds(60)); }

class HomePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    TFrHomeParent::SetReadHook([this](const std::string& f, const ISuperObject& d) { return Fake.Answer(f, d); });
    TFrHomePie::SetSeed(7);
    User = std::make_unique<TUserMain>();
    UserMain = User.get();
    User->InitData(ISuperObject::Parse(R"({"User":{"us_CNID":")" + kMe +
                                       R"(","au_LoginPass":"x"},"AccBook":{"ab_IsBegin":1}})"));
    TLocalIni().Write(LocalKey::Zoom, 1);
  }
  void TearDown() override {
    Page.reset();
    QCoreApplication::processEvents();
    TFrHomeParent::SetReadHook(nullptr);
    UserMain = nullptr;
    User.reset();
    TLocalIni().Write(LocalKey::Zoom, 1);
  }

  // A page of the size, built and refreshed.
  TFrHome* Open(int w, int h) {
    Page = std::make_unique<TFrHome>();
    Page->resize(w, h);
    Page->show();
    int refreshed = 0;
    const auto conn = QObject::connect(Page.get(), &TFrHome::Refreshed, [&refreshed] { ++refreshed; });
    Page->Init();
    EXPECT_TRUE(WaitFor([&] { return refreshed > 0; }));
    QObject::disconnect(conn);
    QCoreApplication::processEvents();
    return Page.get();
  }

  // A page shown and not started yet, its refreshes counted in zRefreshed.
  void Unstarted(int& zRefreshed) {
    Page = std::make_unique<TFrHome>();
    Page->resize(1366, 768);
    Page->show();
    QObject::connect(Page.get(), &TFrHome::Refreshed, [&zRefreshed] { ++zRefreshed; });
  }

  template <class T>
  T* Widget(const QString& name) {
    for (TFrHomeParent* w : Page->Items())
      if (w->objectName() == name) return qobject_cast<T*>(w);
    return nullptr;
  }

  THomeFake Fake;
  std::unique_ptr<TUserMain> User;
  std::unique_ptr<TFrHome> Page;
};

TEST_F(HomePageTest, LayoutAtTwoSizesAndZooms) {
  struct Case {
    int w, h, zoom;
  } cases[] = {{1366, 768, 1}, {1920, 1080, 1}, {1366, 768, 3}, {1920, 1080, 3}};
  for (const Case& c : cases) {
    TLocalIni().Write(LocalKey::Zoom, c.zoom);
    TipLog tips;
    TFrHome* page = Open(c.w, c.h);
    const QString tag = QString("%1x%2 zoom %3").arg(c.w).arg(c.h).arg(c.zoom);
    // indicators, top bar, list, 5 trends, 7 ratios, calendar
    ASSERT_EQ(page->Items().size(), 3u + 5u + 7u + 1u) << tag.toStdString();
    const int vs = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int colUnit = THomeModel::ColUnit(page->sc_Main->width(), vs);
    int lowest = 0;
    for (TFrHomeParent* w : page->Items()) {
      const THomeRect want = THomeModel::Bounds(w->Grid(), colUnit, THomeModel::RowUnit(c.zoom));
      EXPECT_EQ(w->geometry(), QRect(want.Left, want.Top, want.Width, want.Height))
          << tag.toStdString() << " " << w->objectName().toStdString();
      lowest = std::max(lowest, want.Bottom());
    }
    EXPECT_EQ(page->pnlMain->height(), lowest + 20);
    EXPECT_EQ(page->sc_Main->width(), c.w);
    EXPECT_EQ(page->pnlTop->height(), 33);
    // zoom 3: the list (row 2, span 2) has top 173 and height 316
    if (c.zoom == 3) {
      EXPECT_EQ(Widget<TFrHomeList>("List_5000")->geometry().top(), 173);
      EXPECT_EQ(Widget<TFrHomeList>("List_5000")->geometry().height(), 316);
    }
    // filled: tiles, list rows, the tip, overlays closed
    auto* bar = Widget<TFrHomeTopBar>("BarItem");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Tiles().size(), 10u);
    auto* list = Widget<TFrHomeList>("List_5000");
    EXPECT_EQ(list->lblCount->text(), "共2条");
    EXPECT_FALSE(list->imgEmpty->isVisible());
    EXPECT_EQ(tips.tips, std::vector<std::string>{kDone});
    EXPECT_FALSE(page->sv_WaitMain->IsOpen());
    for (TFrHomeParent* w : page->Items()) EXPECT_FALSE(w->IsWaitOpen()) << w->objectName().toStdString();
    // the wheel scrolls 360 pixels a step
    page->sc_Main->verticalScrollBar()->setValue(0);
    QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(page->sc_Main->viewport(), &wheel);
    EXPECT_EQ(page->sc_Main->verticalScrollBar()->value(),
              std::min(360, page->sc_Main->verticalScrollBar()->maximum()));
    page->sc_Main->verticalScrollBar()->setValue(0);
    GrabPng(page, "home", QString("page_%1x%2_z%3.png").arg(c.w).arg(c.h).arg(c.zoom));
    // the lower part of the page
    page->sc_Main->verticalScrollBar()->setValue(page->sc_Main->verticalScrollBar()->maximum());
    GrabPng(page, "home", QString("page_%1x%2_z%3_lower.png").arg(c.w).arg(c.h).arg(c.zoom));
    Page.reset();
  }
}

TEST_F(HomePageTest, IndicatorsTilesTickersAndPies) {
  TFrHome* page = Open(1366, 768);
  // tiles: the first (1001) shows one figure at 22 pt, the second (1002) two lines
  auto* bar = Widget<TFrHomeTopBar>("BarItem");
  const auto tiles = bar->Tiles();
  ASSERT_EQ(tiles.size(), 10u);
  EXPECT_EQ(tiles[0]->objectName(), "Item_1001");
  EXPECT_TRUE(tiles[0]->IsOne());
  EXPECT_EQ(tiles[0]->lblNum1->font().pointSize(), 22);
  EXPECT_EQ(tiles[0]->lblTip1->text(), "较昨日12.5%");
  EXPECT_FALSE(tiles[1]->IsOne());
  EXPECT_EQ(tiles[1]->lblNum2->text(), "2");
  EXPECT_EQ(tiles[1]->lblNum1->font().pointSize(), 16);
  EXPECT_TRUE(tiles[1]->lblNum2->isVisible());
  // the indicator list: two rows per indicator
  auto* ind = Widget<TFrHomeIndexes>("");
  ASSERT_NE(ind, nullptr);
  EXPECT_EQ(ind->lblCount->text(), "共54条");
  // the user ticker holds today's open reminders, in this same refresh, whole
  const auto& user = page->FrRollingText->State().Messages();
  ASSERT_EQ(user.size(), 2u);
  EXPECT_EQ(user[0].Name, "N1");
  EXPECT_EQ(user[0].Text, "09时30分>今日盘点:盘点 一号仓, 核对\"批次\"");
  EXPECT_EQ(user[1].Text, "09时30分>周会:每周例会");
  const auto& sys = page->FrRollingTextSys->State().Messages();
  ASSERT_EQ(sys.size(), 1u);
  EXPECT_EQ(sys[0].Text, "新版本, \"V9.2\" 已发布");
  EXPECT_TRUE(page->FrRollingTextSys->isVisible());
  // pies: a net-negative item leaves "无有效数据"
  auto* pie1 = Widget<TFrHomePie>("Ratio3001");
  auto* pie2 = Widget<TFrHomePie>("Ratio3002");
  ASSERT_EQ(pie1->Series->count(), 4);
  ASSERT_EQ(pie2->Series->count(), 1);
  EXPECT_EQ(pie2->Series->slices().at(0)->label(), "无有效数据");
  // trend 2002: four curves with their legend captions
  auto* line = Widget<TFrHomeLine>("Trend2002");
  EXPECT_EQ(line->Series[3]->count(), 31);
  EXPECT_TRUE(line->lblLegend[3]->isVisible());
  EXPECT_FALSE(line->lblLegend[4]->isVisible());
  GrabPng(bar, "home", "topbar.png");
  GrabPng(pie1, "home", "pie.png");
  GrabPng(line, "home", "line.png");

  // a missing ratio view: the pie is cleared, the rest fills, the overlay closes
  Fake.NoRatio3001 = true;
  int refreshed = 0;
  QObject::connect(page, &TFrHome::Refreshed, [&refreshed] { ++refreshed; });
  QTest::mouseClick(page->btnRefresh, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return refreshed == 1; }));
  EXPECT_EQ(pie1->Series->count(), 0);
  EXPECT_EQ(Widget<TFrHomePie>("Ratio3003")->Series->count(), 4);
  EXPECT_EQ(Widget<TFrHomeList>("List_5000")->lblCount->text(), "共2条");
  EXPECT_FALSE(page->sv_WaitMain->IsOpen());
}

// The trends on the page of a 1024 x 768 screen's tab (1000 wide), at 1024
// and at 1366: under every trend the day labels are the model's for the
// plot's width, each fits the room the axis gives it, and none is shown cut
// ("…"); the narrow pages show fewer or shorter labels than the wide one.
TEST_F(HomePageTest, TrendDayLabelsFitTheirCharts) {
  std::map<int, qsizetype> widest;  // page width → the most characters of a label
  for (const int w : {1000, 1024, 1366}) {
    SCOPED_TRACE(w);
    TFrHome* page = Open(w, 768);
    QCoreApplication::processEvents();
    const auto lines = page->findChildren<TFrHomeLine*>();
    ASSERT_EQ(lines.size(), 5);
    for (TFrHomeLine* line : lines) {
      SCOPED_TRACE(line->objectName().toStdString());
      const QStringList labels = line->AxisX->categoriesLabels();
      ASSERT_FALSE(labels.isEmpty());
      const int plot = static_cast<int>(line->chtView->chart()->plotArea().width());
      const QFontMetrics fm(line->AxisX->labelsFont());
      std::vector<QDate> days;
      for (int k = 30; k >= 0; --k) days.push_back(QDate::currentDate().addDays(-k));
      const auto want = THomeModel::DayTicks(
          days, plot, [&fm](const std::string& l) { return fm.horizontalAdvance(QString::fromStdString(l)); });
      ASSERT_EQ(labels.size(), static_cast<qsizetype>(want.size()));
      for (qsizetype i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].toStdString(), want[static_cast<size_t>(i)].Label);
        EXPECT_EQ(line->AxisX->endValue(labels[i]), want[static_cast<size_t>(i)].X);
        EXPECT_LE(fm.horizontalAdvance(labels[i]), THomeModel::DayTickRoom(plot, static_cast<int>(labels.size())))
            << labels[i].toStdString() << " on a plot of " << plot;
        widest[w] = std::max(widest[w], labels[i].size());
      }
      // what the chart draws: no label shortened
      for (QGraphicsItem* item : line->chtView->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text) continue;
        EXPECT_FALSE(text->toPlainText().contains(QChar(0x2026)) || text->toPlainText().contains("..."))
            << "cut: " << text->toPlainText().toStdString();
      }
    }
    if (w != 1000) {
      page->sc_Main->ensureWidgetVisible(lines.front());
      GrabPng(page, "home", QString("trends_%1x768.png").arg(w));
    }
    Page.reset();
  }
  EXPECT_EQ(widest[1366], 8) << "a wide page keeps the year";
}

// On the page of a 1024 screen's tab (1000 wide), at 1366 and at 1920: every
// tile's captions, figures, units and tips show whole (their text fits their
// label, the label lies in its tile, the tile is as wide as the model asks),
// the tiles stand side by side on the scroller; every value of "今日经营指标"
// fits its column, the categories take the rest of the list, and a category
// too wide for it is written in lines, never cut.
TEST_F(HomePageTest, TilesAndIndicatorValuesShowWhole) {
  struct Case {
    int w, h;
  } cases[] = {{1000, 768}, {1366, 768}, {1920, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    TFrHome* page = Open(c.w, c.h);
    auto* bar = Widget<TFrHomeTopBar>("BarItem");
    ASSERT_NE(bar, nullptr);
    const auto tiles = bar->Tiles();
    ASSERT_EQ(tiles.size(), 10u);
    int x = 0;
    for (TFHomeTopBarItemTwo* t : tiles) {
      SCOPED_TRACE(t->objectName().toStdString());
      EXPECT_EQ(t->x(), x) << "side by side";
      x += t->width();
      EXPECT_GE(t->width(), bar->scPage->width() / 6);
      EXPECT_EQ(t->height(), bar->scPage->viewport()->height());
      const QList<QLabel*> labels = {t->lblCpt1, t->lblNum1, t->lblUnt1, t->lblTip1,
                                     t->lblCpt2, t->lblNum2, t->lblUnt2, t->lblTip2};
      for (QLabel* l : labels) {
        if (l->isHidden() || l->text().isEmpty()) continue;
        SCOPED_TRACE(l->objectName().toStdString() + " " + l->text().toStdString());
        const QFontMetrics fm(l->font());
        EXPECT_LE(fm.horizontalAdvance(l->text()), l->width());
        EXPECT_LE(fm.height(), l->height()) << "room for its line";
        EXPECT_TRUE(t->rect().contains(l->geometry())) << "inside its tile";
      }
      EXPECT_EQ(t->lblNum1->font().pointSize(), t->IsOne() ? 22 : 16);
      // one width for every tile: the widest any tile's texts ask for
      EXPECT_GE(t->width(), t->NeededWidth(bar->scPage->width() / 6));
      EXPECT_EQ(t->width(), tiles[0]->width());
    }
    EXPECT_EQ(bar->pnlTiles->width(), x);
    // a two-figure tile at 1000 is wider than the bar's share: its texts ask for it
    if (c.w == 1000) EXPECT_GT(tiles[1]->width(), bar->scPage->width() / 6);

    auto* ind = Widget<TFrHomeIndexes>("");
    ASSERT_NE(ind, nullptr);
    QTreeWidget* lv = ind->lvList;
    ASSERT_EQ(lv->topLevelItemCount(), 54);
    // every value says what it counts: five characters of its caption where
    // the list has room for them beside the widest figure
    if (c.w != 1000) EXPECT_GE(lv->columnWidth(0), lv->fontMetrics().horizontalAdvance(QStringLiteral("今日销售额")));
    const int margins = 2 * (lv->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lv) + 1);
    int wrapped = 0;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = lv->topLevelItem(i);
      SCOPED_TRACE("row " + std::to_string(i) + " value " + it->text(1).toStdString());
      const QVariant f = it->data(1, Qt::FontRole);
      const QFontMetrics fm(f.isValid() ? f.value<QFont>() : lv->font());
      const int room = lv->columnWidth(1) - margins;
      if (fm.horizontalAdvance(it->text(1)) <= room) continue;
      // wider than the list allows: wrapped in lines its row is tall enough for
      ++wrapped;
      const QRect lines = fm.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, it->text(1));
      EXPECT_LE(lines.width(), room);
      EXPECT_LE(lines.height(), lv->visualItemRect(it).height());
      EXPECT_GT(lv->columnWidth(0), 0);
    }
    if (c.w == 1920) EXPECT_EQ(wrapped, 0) << "a wide page shows every value in one line";
    // no category is cut ("销…" for 销售单数 on a 1024 screen): too wide for
    // the text area its cell leaves beside its flag (as the style lays it
    // out), it is written in lines its row is tall enough for, two
    // characters a line at least
    int catWrapped = 0;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = lv->topLevelItem(i);
      SCOPED_TRACE("row " + std::to_string(i) + " category " + it->text(0).toStdString());
      QStyleOptionViewItem opt;
      opt.initFrom(lv->viewport());
      opt.rect = lv->visualItemRect(it);
      opt.rect.setWidth(lv->columnWidth(0));
      opt.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
      if (!it->icon(0).isNull() && !lv->iconSize().isEmpty()) opt.features |= QStyleOptionViewItem::HasDecoration;
      opt.decorationSize = lv->iconSize();
      opt.text = QString(40, QChar(0x6D4B));  // wider than any cell: the room there is
      const QRect text = lv->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, lv);
      const int room = text.width() - margins;
      const QFontMetrics fm(lv->font());
      EXPECT_GE(room, fm.horizontalAdvance(QStringLiteral("销售")));
      if (fm.horizontalAdvance(it->text(0)) <= room) continue;
      ++catWrapped;
      const QRect lines = fm.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, it->text(0));
      EXPECT_LE(lines.width(), room);
      EXPECT_LE(lines.height(), lv->visualItemRect(it).height());
    }
    if (c.w == 1920) EXPECT_EQ(catWrapped, 0) << "a wide page shows every category in one line";
    EXPECT_EQ(lv->columnWidth(0) + lv->columnWidth(1), lv->viewport()->width()) << "the categories take the rest";
    if (c.w != 1920) {
      page->sc_Main->verticalScrollBar()->setValue(0);
      GrabPng(page, "home", QString("tiles_%1x%2.png").arg(c.w).arg(c.h));
      page->sc_Main->ensureWidgetVisible(ind);
      GrabPng(page, "home", QString("indicators_%1x%2.png").arg(c.w).arg(c.h));
    }
    Page.reset();
  }
}

// The indicator list keeps its last sizing for rows of the same texts at the
// same width: after rows of other texts, or at another width, it sizes them
// as a list that never showed anything else.
TEST_F(HomePageTest, IndicatorSizingKeptOnlyForTheSameRowsAndWidth) {
  struct TSizing {
    int Value = 0;
    QSize Icon;
    std::vector<std::pair<QSize, QSize>> Hints;
    bool operator==(const TSizing&) const = default;
  };
  auto answer = [this](double zScale) {
    ISuperObject d = ISuperObject::Object();
    d.SetI("HWTTyep", 1);
    d.SetI("TypeID", (int64_t(1) << 27) - 1);
    ISuperObject a = Fake.Answer("ExHomeData", d);
    for (const ISuperObject& def : Fake.Defs)
      if (def.I("h_ShowType") == 1) a.O(def.S("h_ID")).SetD("Num_1", a.O(def.S("h_ID")).D("Num_1") * zScale);
    return a;
  };
  auto fill = [](TFrHomeIndexes& w, const ISuperObject& a) {
    w.Fill({a});
    // the list lays its rows out later, and sizes again if its scroll bar came or went
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    TSizing s{w.lvList->columnWidth(1), w.lvList->iconSize(), {}};
    for (int i = 0; i < w.lvList->topLevelItemCount(); ++i)
      s.Hints.emplace_back(w.lvList->topLevelItem(i)->sizeHint(0), w.lvList->topLevelItem(i)->sizeHint(1));
    return s;
  };
  // a list that never showed anything else, at the width
  auto fresh = [&](int zWidth, const ISuperObject& a) {
    TFrHomeIndexes w;
    w.SetData(Fake.Defs);
    w.resize(zWidth, 400);
    w.show();
    return fill(w, a);
  };
  const ISuperObject small = answer(1), wide = answer(1e7);
  TFrHomeIndexes w;
  w.SetData(Fake.Defs);
  w.resize(260, 400);
  w.show();
  const TSizing smallAt260 = fresh(260, small), wideAt260 = fresh(260, wide);
  ASSERT_NE(smallAt260, wideAt260) << "the case tells the two apart";
  EXPECT_EQ(fill(w, small), smallAt260);
  EXPECT_EQ(fill(w, small), smallAt260) << "the same rows again";
  EXPECT_EQ(fill(w, wide), wideAt260);
  EXPECT_EQ(fill(w, small), smallAt260);
  EXPECT_EQ(fill(w, wide), wideAt260);
  w.resize(420, 400);
  const TSizing wideAt420 = fresh(420, wide);
  ASSERT_NE(wideAt420, wideAt260);
  EXPECT_EQ(fill(w, wide), wideAt420) << "another width";
}

TEST_F(HomePageTest, RefreshRunsOffTheMainThreadAndQueuesOnce) {
  TFrHome* page = Open(1366, 768);
  const int sysBefore = Fake.Count("ExSysMess");
  EXPECT_TRUE(Fake.OffMain);
  EXPECT_FALSE(Fake.OnMain);
  Fake.Hold = TGate::Make();
  Fake.HoldFun = "ExDayRemind";
  int refreshed = 0;
  QObject::connect(page, &TFrHome::Refreshed, [&refreshed] { ++refreshed; });
  QTest::mouseClick(page->btnRefresh, Qt::LeftButton);
  EXPECT_TRUE(page->Refreshing());
  // the main thread keeps serving a timer while the task is held
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(5);
  ASSERT_TRUE(WaitFor([&] { return ticks >= 3 && Fake.Count("ExDayRemind") >= 2; }));
  EXPECT_TRUE(page->sv_WaitMain->IsOpen());
  GrabPng(page, "home", "refreshing.png");
  // two more clicks queue one refresh
  QTest::mouseClick(page->btnRefresh, Qt::LeftButton);
  EXPECT_TRUE(page->RefreshQueued());
  QTest::mouseClick(page->btnRefresh, Qt::LeftButton);
  Fake.Hold->Open();
  ASSERT_TRUE(WaitFor([&] { return refreshed == 2; }));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(Fake.Count("ExSysMess"), sysBefore + 2);
  EXPECT_FALSE(page->sv_WaitMain->IsOpen());
  EXPECT_FALSE(Fake.OnMain);

  // closing the page during a refresh: the completion is dropped
  Fake.Hold = TGate::Make();
  const int tipsBefore = 0;
  TipLog tips;
  QTest::mouseClick(page->btnRefresh, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Fake.Count("ExDayRemind") >= 4; }));
  Fake.Hold->Open();
  Page.reset();
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(static_cast<int>(tips.tips.size()), tipsBefore);
}

// A refresh that runs while the page is behind another tab (the main window
// refreshes it after a synchronisation brought changes) shows no tip: it
// would cover the tip of what the user did on the page in front (a save's).
// Shown again, a refresh tells it is done as before.
TEST_F(HomePageTest, RefreshBehindAnotherTabShowsNoTip) {
  TFrHome* page = Open(1366, 768);
  int refreshed = 0;
  QObject::connect(page, &TFrHome::Refreshed, [&refreshed] { ++refreshed; });
  TipLog tips;
  page->hide();
  QMetaObject::invokeMethod(page, "UpdateData");
  ASSERT_TRUE(WaitFor([&] { return refreshed == 1; }));
  EXPECT_TRUE(tips.tips.empty());
  EXPECT_FALSE(page->sv_WaitMain->IsOpen());
  page->show();
  QMetaObject::invokeMethod(page, "UpdateData");
  ASSERT_TRUE(WaitFor([&] { return refreshed == 2; }));
  EXPECT_EQ(tips.tips, std::vector<std::string>{kDone});
}

// The home page brought back to the front after a document was saved on
// another tab reads its figures again (it showed the day's sales without
// the sale just made until the next synchronisation or a click on 刷新);
// brought back with nothing saved, it reads nothing.
TEST_F(HomePageTest, ComingBackAfterASaveReadsTheFiguresAgain) {
  TFrHome* page = Open(1366, 768);
  int refreshed = 0;
  QObject::connect(page, &TFrHome::Refreshed, [&refreshed] { ++refreshed; });
  const int before = Fake.Count("ExSysMess");
  page->Action();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(page->Refreshing()) << "nothing saved: nothing read";
  EXPECT_EQ(Fake.Count("ExSysMess"), before);
  TFrInvList::DocSaved({203});
  page->Action();
  ASSERT_TRUE(WaitFor([&] { return refreshed == 1; }));
  EXPECT_EQ(Fake.Count("ExSysMess"), before + 1);
  page->Action();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(refreshed, 1) << "read once for the save";
}

// A refresh leaves a list or chart whose answers did not change as it is
// (its items and slices stay the same objects), and shows every change.
TEST_F(HomePageTest, RefreshRedrawsWhatChangedOnly) {
  TFrHome* page = Open(1366, 768);
  auto* list = Widget<TFrHomeList>("List_5000");
  auto* pie = Widget<TFrHomePie>("Ratio3003");
  auto* still = Widget<TFrHomePie>("Ratio3002");
  auto* line = Widget<TFrHomeLine>("Trend2001");
  ASSERT_TRUE(list && pie && still && line);
  int refreshed = 0;
  QObject::connect(page, &TFrHome::Refreshed, [&refreshed] { ++refreshed; });
  auto refresh = [&] {
    const int before = refreshed;
    QTest::mouseClick(page->btnRefresh, Qt::LeftButton);
    return WaitFor([&] { return refreshed > before; });
  };
  auto* ind = Widget<TFrHomeIndexes>("");
  auto* bar = Widget<TFrHomeTopBar>("BarItem");
  ASSERT_TRUE(ind && bar);
  int listFills = 0;  // resets of the list's model: one a fill
  QObject::connect(list->lvList->model(), &QAbstractItemModel::modelReset, [&listFills] { ++listFills; });
  const QPieSlice* pieSlice = pie->Series->slices().at(0);
  const QPieSlice* stillSlice = still->Series->slices().at(0);
  const QPointF last = line->Series[0]->points().last();
  const auto tiles = bar->Tiles();

  ASSERT_TRUE(refresh());  // the same answers
  EXPECT_EQ(listFills, 0);
  EXPECT_EQ(pie->Series->slices().at(0), pieSlice);
  EXPECT_EQ(line->Series[0]->points().last(), last);
  EXPECT_EQ(bar->Tiles(), tiles);

  // the indicator list's own mask changes what it shows, though the read
  // (all 27 for the top bar's "all") and its answer stay the same
  User->SetHomeMasks(ISuperObject::Parse(R"({"au_Indexes":1})"));
  ASSERT_TRUE(refresh());
  EXPECT_EQ(ind->lblCount->text(), "共2条");
  // the same tiles, each with its figures again
  EXPECT_EQ(bar->Tiles(), tiles);
  EXPECT_EQ(tiles[0]->lblTip1->text(), "较昨日12.5%");
  EXPECT_EQ(tiles[1]->lblNum2->text(), "2");
  EXPECT_TRUE(tiles[1]->lblNum2->isVisible());
  EXPECT_EQ(tiles[1]->lblNum1->font().pointSize(), 16);
  // the top bar's mask: its tiles
  User->SetHomeMasks(ISuperObject::Parse(R"({"au_Indexes":0,"au_IndexesTop":3})"));
  ASSERT_TRUE(refresh());
  EXPECT_EQ(ind->lblCount->text(), "共54条");
  ASSERT_EQ(bar->Tiles().size(), 2u);
  EXPECT_EQ(bar->Tiles()[1]->objectName(), "Item_1002");

  Fake.Bump = 7;  // the list, the pie 3003 and the trend 2001 change
  ASSERT_TRUE(refresh());
  EXPECT_EQ(list->lblCount->text(), "共3条");
  EXPECT_EQ(listFills, 1);
  ASSERT_EQ(list->lvList->model()->rowCount(), 3);
  EXPECT_EQ(list->lvList->model()->index(2, 1).data().toString(), "XS0127 销售单");
  ASSERT_EQ(pie->Series->count(), 4);
  EXPECT_DOUBLE_EQ(pie->Series->slices().at(0)->value(), 507);
  EXPECT_EQ(line->Series[0]->points().last(), QPointF(30, 7));
  EXPECT_EQ(line->Series[0]->count(), 31);
  EXPECT_EQ(still->Series->slices().at(0), stillSlice);
  EXPECT_FALSE(page->sv_WaitMain->IsOpen());
}

// On a page as narrow as an 800 by 600 screen gives it, the columns keep
// their least width and the page scrolls sideways; the calendar's days show
// their digits, never dots.
TEST_F(HomePageTest, ANarrowPageScrollsSidewaysAndTheCalendarShowsItsDays) {
  TFrHome* page = Open(776, 520);
  auto* cal = Widget<TFrHomeDayTip>("DayTip");
  ASSERT_NE(cal, nullptr);
  EXPECT_GE(cal->width(), 2 * cHomeLeastColUnit - 10);
  EXPECT_GT(page->pnlMain->width(), page->sc_Main->viewport()->width());
  EXPECT_GE(page->pnlMain->width(), cal->geometry().right());
  auto* days = cal->mthDay->findChild<QTableView*>();
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(days->textElideMode(), Qt::ElideNone);
  GrabPng(cal, "home", "calendar-narrow.png");
}

// Days chosen by clicks on the calendar's cells: the list under the
// calendar follows each click; the marks are read back from the calendar.
TEST_F(HomePageTest, CalendarListsTheDayAndMarksDays) {
  TFrHome* page = Open(1366, 768);
  auto* cal = Widget<TFrHomeDayTip>("DayTip");
  ASSERT_NE(cal, nullptr);
  const QDate today = QDate::currentDate();
  EXPECT_EQ(cal->lblDay->text(), today.toString("yyyy-MM-dd") + " 事务提醒...");
  EXPECT_EQ(cal->DayData().Length(), 2u);
  // the titles the list shows, in order
  auto shown = [cal] {
    std::vector<std::string> t;
    for (int i = 0; i < cal->lvList->topLevelItemCount(); ++i)
      t.push_back(cal->lvList->topLevelItem(i)->text(0).toStdString());
    return t;
  };
  // a later day with a one-time reminder; the next day with the daily one
  // only; today again
  const QDate later = today.addDays(3);
  const struct {
    QDate Day;
    std::vector<std::string> Titles;
  } clicks[] = {{later, {"月底对账", "周会"}}, {today.addDays(1), {"周会"}}, {today, {"今日盘点", "周会"}}};
  for (const auto& c : clicks) {
    const std::string who = c.Day.toString("yyyy-MM-dd").toStdString();
    ClickCalendarDay(cal->mthDay, c.Day);
    EXPECT_EQ(cal->mthDay->selectedDate(), c.Day) << who;
    EXPECT_EQ(cal->lblDay->text(), c.Day.toString("yyyy-MM-dd") + " 事务提醒...") << who;
    EXPECT_EQ(cal->DayData().Length(), c.Titles.size()) << who;
    EXPECT_EQ(shown(), c.Titles) << who;
    EXPECT_FALSE(cal->imgEmpty->isVisible()) << who;
    if (c.Day == later) GrabPng(cal, "home", "calendar.png");
  }
  // the marks: a later day with a one-time reminder bold and underlined
  const QTextCharFormat f = cal->mthDay->dateTextFormat(later);
  EXPECT_TRUE(f.fontUnderline());
  EXPECT_EQ(f.fontWeight(), QFont::Bold);
  EXPECT_EQ(f.foreground().color(), QColor(0xA6, 0x80, 0x80));
  const QTextCharFormat t = cal->mthDay->dateTextFormat(today);
  EXPECT_TRUE(t.fontUnderline());
  EXPECT_NE(t.fontWeight(), QFont::Bold);
  EXPECT_EQ(t.foreground().color(), QColor(0x80, 0xA6, 0x80));
  // the user ticker keeps today's rows after other days were chosen
  EXPECT_EQ(page->FrRollingText->State().Count(), 2);
}

TEST_F(HomePageTest, GuideInABookInSetUp) {
  User->InitData(ISuperObject::Parse(R"({"User":{"us_CNID":")" + kMe + R"("},"AccBook":{"ab_IsWizard":1}})"));
  Page = std::make_unique<TFrHome>();
  Page->resize(1366, 768);
  Page->show();
  Page->Init();
  QCoreApplication::processEvents();
  ASSERT_NE(Page->MenuBtn(), nullptr);
  EXPECT_FALSE(Page->btnRefresh->isVisible());
  EXPECT_FALSE(Page->btnSet->isVisible());
  EXPECT_FALSE(Page->sc_Main->isVisible());
  const auto& buttons = Page->MenuBtn()->Buttons();
  ASSERT_EQ(buttons.size(), 8u);
  const char* texts[] = {"初始化向导", "仓库设置", "商品维护", "供应商维护", "客户维护", "用户维护", "个性化设置",
                         "完成设置，打开工作台"};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(texts[i]));
  // centred
  const QRect box = Page->MenuBtn()->pnlBtns->geometry();
  EXPECT_LE(std::abs(box.center().x() - Page->MenuBtn()->width() / 2), 1);
  EXPECT_LE(std::abs(box.center().y() - Page->MenuBtn()->height() / 2), 1);
  EXPECT_EQ(Fake.Count("ExHomeWorkData"), 0);
  GrabPng(Page.get(), "home", "guide.png");
  // "个性化设置" calls the main window's appearance hook; with none
  // installed the click does nothing
  QPushButton* sett = buttons[6];
  std::function<void()> before;
  TfMainForm::UpdateScreens([&before](TMainFormScreens& s) { before = s.SettLParam; });
  int calls = 0;
  const struct {
    bool Installed;
    int Calls;
  } cases[] = {{true, 1}, {false, 1}, {true, 2}};
  for (const auto& c : cases) {
    TfMainForm::UpdateScreens([&](TMainFormScreens& s) {
      s.SettLParam = c.Installed ? std::function<void()>([&calls] { ++calls; }) : nullptr;
    });
    QTest::mouseClick(sett, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, c.Calls) << c.Installed;
  }
  TfMainForm::UpdateScreens([&before](TMainFormScreens& s) { s.SettLParam = before; });
  EXPECT_TRUE(Page->MenuBtn()->isVisible());
}

// The widgets are made a few a turn of the event loop. A page started
// again while it is being made (the user switched) ends with one set of
// widgets, each filled, and one refresh; a refresh clicked meanwhile is the
// one that follows the making.
TEST_F(HomePageTest, StartedAgainWhileBeingMadeEndsWithOneLayout) {
  struct TShareBack {
    std::chrono::milliseconds Was = TFrHome::SetShare(std::chrono::milliseconds(0));
    ~TShareBack() { TFrHome::SetShare(Was); }
  } back;
  Page = std::make_unique<TFrHome>();
  Page->resize(1366, 768);
  Page->show();
  int refreshed = 0;
  QObject::connect(Page.get(), &TFrHome::Refreshed, [&refreshed] { ++refreshed; });
  Page->Init();
  ASSERT_TRUE(WaitFor([&] { return !Page->Items().empty(); }));
  // one widget a turn: the page is still being made, each widget made shown
  // in its place
  EXPECT_TRUE(Page->Building());
  EXPECT_LT(Page->Items().size(), 16u);
  for (TFrHomeParent* w : Page->Items()) {
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    const THomeRect want = w->ModelBounds();
    EXPECT_EQ(w->geometry(), QRect(want.Left, want.Top, want.Width, want.Height)) << w->objectName().toStdString();
  }
  const int heightWhileMade = Page->pnlMain->height();
  QTest::mouseClick(Page->btnRefresh, Qt::LeftButton);
  EXPECT_FALSE(Page->Refreshing());
  QCoreApplication::processEvents();
  Page->Init();
  EXPECT_TRUE(Page->Items().empty());
  ASSERT_TRUE(WaitFor([&] { return refreshed > 0; }));
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(Page->Building());
  EXPECT_EQ(Fake.Count("ExHomeWorkData"), 2);
  ASSERT_EQ(Page->Items().size(), 3u + 5u + 7u + 1u);
  EXPECT_EQ(Page->pnlMain->height(), heightWhileMade) << "the panel had its height while the widgets were made";
  const auto made = Page->pnlMain->findChildren<TFrHomeParent*>(Qt::FindDirectChildrenOnly);
  EXPECT_EQ(made.size(), 16);
  for (TFrHomeParent* w : Page->Items()) {
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(w->IsWaitOpen()) << w->objectName().toStdString();
  }
  EXPECT_EQ(Widget<TFrHomeList>("List_5000")->lblCount->text(), "共2条");
  EXPECT_EQ(Widget<TFrHomeTopBar>("BarItem")->Tiles().size(), 10u);
  EXPECT_FALSE(Page->sv_WaitMain->IsOpen());
}

// A refresh asked just as the page is made (the main window's, after a
// synchronisation that ended then) reads and fills the page as made: the
// refresh the making asks for after it is not run a second time behind it.
TEST_F(HomePageTest, ARefreshAskedAsThePageIsMadeIsTheOnlyOne) {
  int refreshed = 0;
  Unstarted(refreshed);
  QObject::connect(Page.get(), &TFrHome::LaidOut, [this] { QMetaObject::invokeMethod(Page.get(), "UpdateData"); });
  const int before = Fake.Count("ExSysMess");
  Page->Init();
  ASSERT_TRUE(WaitFor([&] { return refreshed > 0; }));
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Fake.Count("ExSysMess"), before + 1) << "the figures read once";
  EXPECT_FALSE(Page->Refreshing());
  EXPECT_FALSE(Page->RefreshQueued());
  EXPECT_EQ(Widget<TFrHomeList>("List_5000")->lblCount->text(), "共2条");
  // a refresh asked while that one runs still follows it
  Fake.Hold = TGate::Make();
  Fake.HoldFun = "ExSysMess";
  QTest::mouseClick(Page->btnRefresh, Qt::LeftButton);
  ASSERT_TRUE(Page->Refreshing());
  QMetaObject::invokeMethod(Page.get(), "UpdateData");
  EXPECT_TRUE(Page->RefreshQueued());
  Fake.Hold->Open();
  ASSERT_TRUE(WaitFor([&] { return refreshed == 3; }));
  EXPECT_EQ(Fake.Count("ExSysMess"), before + 3);
}

// A refresh asked after the page was started and before its widgets are
// made reads for none of them: the refresh the making asks for follows it
// and fills the page, however long the first one takes.
TEST_F(HomePageTest, ARefreshAskedBeforeThePageIsMadeIsFollowedByItsOwn) {
  int refreshed = 0;
  Unstarted(refreshed);
  Fake.Hold = TGate::Make();
  Fake.HoldFun = "ExSysMess";
  Page->Init();
  QMetaObject::invokeMethod(Page.get(), "UpdateData");
  ASSERT_TRUE(Page->Refreshing());
  ASSERT_TRUE(WaitFor([&] { return !Page->Items().empty() && !Page->Building() && Page->RefreshQueued(); }));
  Fake.Hold->Open();
  ASSERT_TRUE(WaitFor([&] { return refreshed == 2; }));
  EXPECT_EQ(Widget<TFrHomeList>("List_5000")->lblCount->text(), "共2条");
}

TEST_F(HomePageTest, ResizesRelayoutOnceAndNoneIsSwallowed) {
  TFrHome* page = Open(1366, 768);
  auto* list = Widget<TFrHomeList>("List_5000");
  const int before = page->RelayoutCount();
  // a burst of resizes: one relayout, with the last size
  for (int w : {1200, 1300, 1500, 1600}) page->resize(w, 768);
  ASSERT_TRUE(WaitFor([&] { return page->RelayoutCount() == before + 1; }));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(page->RelayoutCount(), before + 1);
  EXPECT_EQ(list->geometry().width(), list->ModelBounds().Width);
  const int vs = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  EXPECT_EQ(list->geometry().width(), THomeModel::ColUnit(1600, vs) * 5 - 10);
  // the tab comes to the front, then the window is resized: still relaid out
  page->Action();
  page->resize(1366, 768);
  ASSERT_TRUE(WaitFor([&] { return page->RelayoutCount() == before + 2; }));
  EXPECT_EQ(list->geometry().width(), THomeModel::ColUnit(1366, vs) * 5 - 10);
}

TEST_F(HomePageTest, TickerStepsWithItsClock) {
  TFrHomeRollingText ticker;
  ticker.resize(400, 33);
  ticker.show();
  int64_t now = 0;
  ticker.SetClock([&now] { return now; });
  ticker.AddList(std::vector<THomeMess>{{"1", "第一条, 带逗号"}, {"2", "第 二 条"}}, 8);
  EXPECT_TRUE(ticker.Timer->isActive());
  EXPECT_EQ(ticker.Timer->interval(), 8000);
  const std::pair<int64_t, const char*> steps[] = {{0, ""}, {8000, "第一条, 带逗号"}, {16000, "第 二 条"}, {24000, "第一条, 带逗号"}};
  for (const auto& [at, text] : steps) {
    now = at;
    ticker.Tick();
    EXPECT_EQ(ticker.lblText->text(), QString::fromUtf8(text)) << at;
  }
  // hidden: no step
  ticker.hide();
  now = 32000;
  ticker.Tick();
  EXPECT_EQ(ticker.lblText->text(), "第一条, 带逗号");
  ticker.show();
  // an empty list in default mode: "工作台", no timer
  ticker.Default();
  ticker.AddList(std::vector<THomeMess>{}, 5);
  EXPECT_FALSE(ticker.Timer->isActive());
  EXPECT_EQ(ticker.lblText->text(), "工作台");
  ticker.Stop();
}

TEST_F(HomePageTest, DefinitionLookupNeedsAnArray) {
  TFrHomeList list;
  EXPECT_EQ(Raised([&] { list.HWValue(5001, "h_Caption"); }), "不是数组！");
  list.SetData(Fake.Defs);
  EXPECT_EQ(list.HWValue(5001, "h_Caption"), "列表1");
  EXPECT_EQ(list.HWValue(9999, "h_Caption"), "");
  EXPECT_TRUE(list.IsWaitOpen());  // the overlay opens with the definitions
  list.Fill({});
  EXPECT_FALSE(list.IsWaitOpen());
  EXPECT_EQ(list.lblCount->text(), "共0条");
}

}  // namespace

// The page widths a 1024 by 768 screen gives the page, with and without a
// window manager's frame around the main window (and a little narrower):
// every day number of the calendar fits its cell whole, in the bold a day
// with reminders is drawn in, so none is ever cut to "…". The month shown
// has its Saturdays at 12, 19 and 26.
TEST_F(HomePageTest, CalendarDaysFitTheirCellsAtEveryPageWidth) {
  for (const int w : {1024, 1016, 1012, 1008, 1004, 1000, 998, 994, 990, 984, 976, 968, 960, 776}) {
    SCOPED_TRACE(w);
    Open(w, 700);
    auto* cal = Widget<TFrHomeDayTip>("DayTip");
    ASSERT_NE(cal, nullptr);
    cal->mthDay->setCurrentPage(2026, 12);
    QCoreApplication::processEvents();
    auto* days = cal->mthDay->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    QAbstractItemModel* m = days->model();
    const int margin = 2 * (days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
    int shown = 0;
    for (int r = 0; r < m->rowCount(); ++r)
      for (int c = 0; c < m->columnCount(); ++c) {
        const QModelIndex i = m->index(r, c);
        const QString text = i.data(Qt::DisplayRole).toString();
        bool isDay = false;
        text.toInt(&isDay);
        if (!isDay) continue;  // the header's weekday names
        ++shown;
        QFont f = days->font();
        const QVariant cellFont = i.data(Qt::FontRole);
        if (cellFont.isValid()) f = cellFont.value<QFont>().resolve(f);
        f.setBold(true);
        const int need = static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(text))) + margin;
        EXPECT_LE(need, days->visualRect(i).width()) << "day " << text.toStdString() << " in column " << c;
      }
    EXPECT_EQ(shown, 42);
  }
}
