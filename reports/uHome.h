#pragma once
// TFrHome: the home page "首页" of the main window. A top bar with the user
// and system tickers and the buttons "刷新" and "设置"; below it the widgets
// on a 12-column grid inside the scroll box sc_Main, or the set-up guide
// while the account book is in set-up.
//
// A refresh reads every widget's data, the reminders and the system
// messages as one background task under the overlay "正在更新工作台数据...";
// its completion fills the widgets on the main thread, then both tickers,
// then shows the tip. A refresh asked while one runs runs once after it; a
// completion that finds the page gone is dropped.

#include <QPointer>

#include <memory>
#include <vector>

#include "reports/uHomeMenuBtn.h"
#include "reports/uHomeModel.h"
#include "ui/uFrameParentClient.h"

class QPushButton;
class QScrollArea;
class QFrame;
class TFrHomeParent;
namespace hsp {
class WaitOverlay;
}
class TFrHomeRollingText;

class TFrHome : public TFrFrameParentClient {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFrHome(QWidget* AOwner = nullptr);
  ~TFrHome() override;

  // Builds the page: the guide while the book is in set-up, else the
  // widgets from the definitions (read on a task thread), then a refresh.
  Q_INVOKABLE void Init();
  void Init(const ISuperObject& pParm) override;
  Q_INVOKABLE void UpdateData();
  void Action() override;

  QFrame* pnlTop;
  TFrHomeRollingText* FrRollingText;
  TFrHomeRollingText* FrRollingTextSys;
  QFrame* pnlBtn;
  QPushButton* btnRefresh;
  QPushButton* btnSet;
  QPushButton* btnFocus;
  QScrollArea* sc_Main;
  QWidget* pnlMain;
  // The overlay of a refresh, over the widgets only: the top bar stays in use.
  hsp::WaitOverlay* sv_WaitMain;

  const std::vector<TFrHomeParent*>& Items() const { return FItems; }
  TFrHomeMenuBtn* MenuBtn() const { return FMenuBtn; }
  bool Refreshing() const { return FRefreshing; }
  bool RefreshQueued() const { return FQueued; }
  // Relayouts run (for tests of the coalescing).
  int RelayoutCount() const { return FRelayouts; }

 signals:
  // The page's layout is built (after Init's read of the definitions).
  void LaidOut();
  // A refresh has filled the page (its overlay is closed).
  void Refreshed();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ClearItems();
  void Layout();
  void SetupTickers(const std::vector<THomeMess>& zUser, const std::vector<THomeMess>& zSys);
  void TopBarResize();
  void QueueRelayout();
  void Relayout();

  std::vector<TFrHomeParent*> FItems;
  ISuperObject FHomeWorkItem;
  // How the widgets laid out are filled (THomeModel::FillPlan).
  THomeFillPlan FFill;
  QPointer<TFrHomeMenuBtn> FMenuBtn;
  bool FRefreshing = false;
  bool FQueued = false;
  bool FRelayoutQueued = false;
  bool FHasSysMess = false;
  int FLayoutGen = 0;
  int FRelayouts = 0;
};
