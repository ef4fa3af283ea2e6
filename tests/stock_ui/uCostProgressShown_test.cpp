// A long re-costing's progress on the wait overlay of the page whose save
// runs, through the hook the stock screens install: from a task's thread by
// the main thread's queue, and painted at once while the save runs on the
// main thread (whose loop does not turn meanwhile).
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/Labels.h"
#include "stock/uCostProgress.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "ui/uFrameParentClient.h"

namespace {

// The texts a label had at each of its paints.
class TPaintedTexts : public QObject {
 public:
  explicit TPaintedTexts(hsp::ImageLabel* l) : FLabel(l) { l->installEventFilter(this); }
  std::vector<QString> Texts;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == FLabel && e->type() == QEvent::Paint) Texts.push_back(FLabel->text());
    return false;
  }

 private:
  hsp::ImageLabel* FLabel;
};

// A long run as the costing counts it, to its end.
void LongRun() {
  TCostProgress p;
  p.Plan(TCostProgress::cLongRun * 2);
  for (int64_t i = 0; i < TCostProgress::cLongRun * 2; ++i) p.Step();
  p.Finish();
}

const QString kOpenText = QStringLiteral(" 正在提交保存数据，请稍后...");
const QString kDoneText = QStringLiteral(" 正在重新计算成本… 100%");

}  // namespace

TEST(CostProgressShown, TheWaitingPagesOverlayShowsHowFarTheReCostingIs) {
  EnsureGuiApp();
  RegisterStockScreens();
  QWidget tab;
  tab.resize(800, 600);
  auto* behind = new TFrFrameParentClient(&tab);
  auto* page = new TFrFrameParentClient(&tab);
  for (auto* p : {behind, page}) p->resize(800, 600);
  tab.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  behind->BeginWaitSave("正在读取");
  page->BeginWaitSave();
  ASSERT_EQ(TFrFrameParentClient::WaitingPage(), page) << "the overlay opened last";

  // the save on the main thread: shown and painted before the run returns,
  // no event handled in between
  {
    TPaintedTexts painted(page->lblWaitSave);
    LongRun();
    EXPECT_EQ(page->lblWaitSave->text(), kDoneText);
    EXPECT_NE(std::find(painted.Texts.begin(), painted.Texts.end(), kDoneText), painted.Texts.end())
        << "painted at once";
  }
  EXPECT_EQ(behind->lblWaitSave->text(), QStringLiteral(" 正在读取")) << "another page's overlay keeps its text";

  // the save on a task: the figures wait for the main thread's loop
  page->EndWaitSave();
  page->BeginWaitSave();
  ASSERT_EQ(page->lblWaitSave->text(), kOpenText);
  std::thread(LongRun).join();
  EXPECT_EQ(page->lblWaitSave->text(), kOpenText) << "not touched from the task's thread";
  EXPECT_TRUE(PumpEventsUntil([&] { return page->lblWaitSave->text() == kDoneText; }));
  page->EndWaitSave();

  // a page gone or closed takes nothing; the one still open is the waiting one
  EXPECT_EQ(TFrFrameParentClient::WaitingPage(), behind);
  behind->EndWaitSave();
  EXPECT_EQ(TFrFrameParentClient::WaitingPage(), nullptr);
  LongRun();
  std::thread(LongRun).join();
  PumpEventsUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_EQ(page->lblWaitSave->text(), kDoneText) << "unchanged since";
  EXPECT_EQ(behind->lblWaitSave->text(), QStringLiteral(" 正在读取"));
  SetCostProgressHook(nullptr);
}
