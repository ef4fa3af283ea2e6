#pragma once
// TFrHome: the home page "首页" of the main window. A top bar with the user
// and system tickers and the buttons "刷新" and "设置"; below it the widgets
// on a 12-column grid inside the scroll box sc_Main, or the set-up guide
// while the account book is in set-up.
//
// The widgets are made a few at a time, each share of the making at most
// 15 ms of a turn of the event loop, the rest in the next turn; each shows
// in its place as it is made (the panel that holds them has its whole height
// from the start), and once all are made the page refreshes. A refresh reads every widget's data, the reminders and the
// system messages as one background task under the overlay
// "正在更新工作台数据..."; its completion fills the widgets on the main
// thread in the same shares, then both tickers, then shows the tip and
// closes the overlay. A refresh asked while one runs runs once after it (one
// asked while the page is being made is the one that follows the making); a
// completion that finds the page gone, or laid out anew, is dropped.

#include <cstdint>
#include <QPointer>

#include <chrono>
#include <memory>
#include <string>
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
  // The widgets are being made (a few a turn of the event loop).
  bool Building() const { return FBuilding; }
  bool RefreshQueued() const { return FQueued; }
  // The most of a turn of the event loop the page's making and filling take
  // before the loop runs again (15 ms; 0: one widget a turn, for tests);
  // answers the share before.
  static std::chrono::milliseconds SetShare(std::chrono::milliseconds zShare);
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
  // Makes the next widgets of FPlaces for a share of a turn; the rest in
  // the next turn of the event loop, the page shown after the last.
  void BuildSome(int zGen);
  // What a refresh's completion fills: each widget's answers and key, the
  // system messages; the widgets from Next on are still to fill.
  struct TFillRun {
    int Gen = 0;
    std::vector<std::vector<ISuperObject>> Per;
    std::vector<std::string> Key;
    ISuperObject Sys;
    std::shared_ptr<std::vector<std::shared_ptr<void>>> Prepared;
    size_t Next = 0;
  };
  // Fills the next widgets for a share of a turn, the rest in the next turn;
  // after the last the tickers, the tip, the overlay closed, Refreshed.
  void FillSome(const std::shared_ptr<TFillRun>& zRun);
  void SetupTickers(const std::vector<THomeMess>& zUser, const std::vector<THomeMess>& zSys);
  void TopBarResize();
  void QueueRelayout();
  void Relayout();

  std::vector<TFrHomeParent*> FItems;
  // The places of the layout being built and how many have their widget.
  std::vector<THomePlace> FPlaces;
  size_t FBuilt = 0;
  bool FBuilding = false;
  ISuperObject FHomeWorkItem;
  // How the widgets laid out are filled (THomeModel::FillPlan).
  THomeFillPlan FFill;
  QPointer<TFrHomeMenuBtn> FMenuBtn;
  bool FRefreshing = false;
  bool FQueued = false;
  int FRefreshGen = -1;  // the layout whose widgets the running refresh reads for (-1: none)
  bool FRelayoutQueued = false;
  bool FHasSysMess = false;
  int FLayoutGen = 0;
  int FRelayouts = 0;
  // The count of saved documents when the figures shown were read
  // (DocsSavedCount): the page comes to the front after a save, it reads
  // them again.
  uint64_t FReadAtSaves = 0;
};
