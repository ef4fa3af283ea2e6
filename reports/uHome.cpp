#include "uHome.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <chrono>
#include <utility>

#include "reports/uHomeChart.h"
#include "reports/uHomeDayTip.h"
#include "reports/uHomeEdit.h"
#include "reports/uHomeIndexes.h"
#include "reports/uHomeList.h"
#include "reports/uHomeMenuBtn.h"
#include "reports/uRollingText.h"
#include "shell/uUserMain.h"
#include "platform/ScrollBarPicture.h"
#include "platform/WaitOverlay.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uFormParent.h"

namespace {

constexpr int kTopBar = 33;
constexpr int kWheelStep = 360;
// The most of a turn of the event loop the making or the filling of the
// widgets takes before it lets the loop run (it goes on in the next turn).
std::chrono::milliseconds gShare{15};
constexpr const char* kMsgDone = "工作台更新成功！（提示：多用户操作时，请先同步后刷新，以保证数据及时性）";

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, int x, int w) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(x, 3, w, kTopBar - 6);
  return b;
}

ISuperObject ReadOrNull(const std::string& fun, const ISuperObject& data) {
  try {
    return TFrHomeParent::Read(fun, data);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// An answer as a widget takes it: none for a null answer.
ISuperObject AnswerOrNone(const ISuperObject& a) { return a && a.DataType() != stNull ? a : ISuperObject(); }

}  // namespace

std::chrono::milliseconds TFrHome::SetShare(std::chrono::milliseconds zShare) { return std::exchange(gShare, zShare); }

TFrHome::TFrHome(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  pnlTop = new QFrame(this);
  pnlTop->setObjectName("pnlTop");
  FrRollingText = new TFrHomeRollingText(pnlTop);
  FrRollingText->setObjectName("FrRollingText");
  FrRollingTextSys = new TFrHomeRollingText(pnlTop);
  FrRollingTextSys->setObjectName("FrRollingTextSys");
  pnlBtn = new QFrame(pnlTop);
  pnlBtn->setObjectName("pnlBtn");
  pnlBtn->resize(2 + 4 + 70 + 4 + 70 + 6, kTopBar);
  btnFocus = NewButton(pnlBtn, "btnFocus", "", 0, 2);
  btnFocus->setFlat(true);
  btnRefresh = NewButton(pnlBtn, "btnRefresh", "刷新", 6, 70);
  btnSet = NewButton(pnlBtn, "btnSet", "设置", 80, 70);
  sc_Main = new QScrollArea(this);
  sc_Main->setObjectName("sc_Main");
  sc_Main->setFrameShape(QFrame::NoFrame);
  // sideways only on a screen too narrow for the least columns
  sc_Main->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sc_Main->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sc_Main->setWidgetResizable(false);
  pnlMain = new QWidget;
  pnlMain->setObjectName("pnlMain");
  sc_Main->setWidget(pnlMain);
  sc_Main->viewport()->installEventFilter(this);
  sv_WaitMain = new hsp::WaitOverlay(sc_Main);
  sv_WaitMain->setObjectName("sv_WaitMain");
  // the charts and lists under it are not drawn again while a refresh reads
  sv_WaitMain->SetOverPicture(true);
  connect(btnRefresh, &QPushButton::clicked, this, [this] { UpdateData(); });
  connect(btnSet, &QPushButton::clicked, this, [] { ShowHomeEdit(); });
  SetupTickers({}, {});
}

TFrHome::~TFrHome() {
  Tasks().Drop();
  Tasks().WaitWork();
}

void TFrHome::Init(const ISuperObject&) { Init(); }

void TFrHome::Init() {
  // a layout still being built, or a read of the definitions still out, is
  // left behind
  const int gen = ++FLayoutGen;
  FBuilding = false;
  FPlaces.clear();
  ClearItems();
  if (FMenuBtn) delete FMenuBtn.data();
  const bool wizard = UserMain && UserMain->B_IsWizard();
  btnRefresh->setVisible(!wizard);
  btnSet->setVisible(!wizard);
  sc_Main->setVisible(!wizard);
  if (wizard) {
    FMenuBtn = new TFrHomeMenuBtn(this);
    FMenuBtn->setGeometry(0, kTopBar, width(), std::max(0, height() - kTopBar));
    FMenuBtn->show();
    return;
  }
  Tasks().Exe(
      ISuperObject::Object(),
      [this, gen](ISuperObject& items) {
        if (gen != FLayoutGen) return;
        FHomeWorkItem = items.O("Defs");
        Layout();
      },
      [](ISuperObject& items) { items.SetO("Defs", ReadOrNull("ExHomeWorkData", ISuperObject::Object())); });
}

void TFrHome::ClearItems() {
  for (TFrHomeParent* w : FItems) delete w;
  FItems.clear();
  FFill = {};
}

void TFrHome::Layout() {
  ClearItems();
  FPlaces.clear();
  FBuilt = 0;
  FBuilding = false;
  if (!FHomeWorkItem.IsArray()) {
    emit LaidOut();
    return;
  }
  const int64_t trend = UserMain ? UserMain->U_Trend() : 0, ratio = UserMain ? UserMain->U_Ratio() : 0;
  FPlaces = THomeModel::Layout(FHomeWorkItem, trend, ratio);
  FFill = THomeModel::FillPlan(FPlaces);
  // the panel at its whole height from the start: each widget shows in its
  // place as it is made, and nothing moves after
  const int vs = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int col = THomeModel::ColUnit(sc_Main->width(), vs), row = THomeModel::RowUnit(TFrHomeParent::Zoom());
  std::vector<THomeRect> bounds;
  for (const THomePlace& p : FPlaces) bounds.push_back(THomeModel::Bounds(p.Grid, col, row));
  pnlMain->resize(THomeModel::PanelWidth(sc_Main->width(), vs), THomeModel::PanelHeight(bounds));
  sc_Main->verticalScrollBar()->setValue(0);
  pnlMain->show();
  FBuilding = true;
  BuildSome(FLayoutGen);
}

void TFrHome::BuildSome(int zGen) {
  if (zGen != FLayoutGen || !FBuilding) return;
  // a share of a turn: the window keeps answering while the charts are made
  const auto from = std::chrono::steady_clock::now();
  SetIsSysUpdate(true);
  while (FBuilt < FPlaces.size()) {
    const THomePlace& p = FPlaces[FBuilt++];
    TFrHomeParent* w = nullptr;
    switch (p.Kind) {
      case THomeKind::Indexes: w = new TFrHomeIndexes(pnlMain); break;
      case THomeKind::TopBar: w = new TFrHomeTopBar(pnlMain); break;
      case THomeKind::List: w = new TFrHomeList(pnlMain); break;
      case THomeKind::Trend: w = new TFrHomeLine(pnlMain); break;
      case THomeKind::Ratio: w = new TFrHomePie(pnlMain); break;
      case THomeKind::DayTip: w = new TFrHomeDayTip(pnlMain); break;
    }
    w->setObjectName(QString::fromStdString(p.Name));
    w->SetScrollBox(sc_Main);
    w->FVSWitch = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (p.Def) w->SetData(p.Def);
    w->SetPos(p.Grid.Row, p.Grid.RowSpan, p.Grid.Col, p.Grid.ColSpan);
    w->show();
    FItems.push_back(w);
    if (std::chrono::steady_clock::now() - from >= gShare) break;
  }
  SetIsSysUpdate(false);
  if (FBuilt < FPlaces.size()) {
    Tasks().Queue([this, zGen] { BuildSome(zGen); });
    return;
  }
  FBuilding = false;
  FPlaces.clear();
  Relayout();
  // the page's bars drawn again from their pictures when the overlay closes
  hsp::ScrollBarPicture::KeepAll(this);
  emit LaidOut();
  // the page drawn as laid out before the refresh's overlay takes its picture;
  // a refresh asked meanwhile for the page as built (a synchronisation's that
  // ended as the building did) reads and fills it already: a second one,
  // queued behind it, would read the same figures again
  Tasks().Queue([this, zGen] {
    if (zGen == FLayoutGen && !FBuilding && !(FRefreshing && FRefreshGen == zGen)) UpdateData();
  });
}

void TFrHome::UpdateData() {
  // the page being built refreshes once it is
  if (FBuilding) return;
  if (FRefreshing) {
    FQueued = true;
    return;
  }
  FRefreshing = true;
  // a refresh asked before the widgets are made reads for none of them
  FRefreshGen = FItems.empty() ? -1 : FLayoutGen;
  FReadAtSaves = DocsSavedCount();
  // at the top first: the overlay shows the page as it is when it opens
  sc_Main->verticalScrollBar()->setValue(0);
  sv_WaitMain->SetTextColor(TDm::BGColor(cltHot));
  sv_WaitMain->Open(QString::fromStdString(WaitSaveText("正在更新工作台数据...")), sc_Main->height());
  // what to read, decided here; read on the task thread
  ISuperObject plan = ISuperObject::Array();
  auto add = [&](int widget, const THomeRead& r) {
    ISuperObject p = ISuperObject::Object();
    p.SetI("W", widget);
    p.SetS("F", r.Fun);
    p.SetO("D", r.Data ? r.Data : ISuperObject::Object());
    plan.Add(p);
  };
  // what each widget makes of its answers, made where they are read
  auto preparers = std::make_shared<std::vector<TFrHomeParent::TPrepareFn>>();
  auto prepared = std::make_shared<std::vector<std::shared_ptr<void>>>(FItems.size());
  for (size_t i = 0; i < FItems.size(); ++i) {
    for (const THomeRead& r : FItems[i]->Requests()) add(static_cast<int>(i), r);
    preparers->push_back(FItems[i]->Preparer());
  }
  add(-1, {"ExSysMess", ISuperObject::Object()});
  ISuperObject items = ISuperObject::Object();
  items.SetO("Plan", plan);
  const int gen = FLayoutGen;
  Tasks().Exe(
      items,
      [this, gen, prepared](ISuperObject& it) {
        const ISuperObject plan = it.O("Plan"), answers = it.O("Answers"), keys = it.O("Keys");
        std::vector<std::vector<ISuperObject>> per(FItems.size());
        std::vector<std::string> key(FItems.size());
        ISuperObject sys;
        for (size_t k = 0; plan.IsArray() && k < plan.Length(); ++k) {
          const int w = static_cast<int>(plan.At(k).I("W"));
          const ISuperObject v = AnswerOrNone(answers.IsArray() ? answers.At(k) : ISuperObject());
          if (w < 0) {
            sys = v;
          } else if (w < static_cast<int>(per.size())) {
            per[w].push_back(v);
          }
        }
        for (size_t w = 0; keys.IsArray() && w < key.size() && w < keys.Length(); ++w) key[w] = keys.At(w).AsString();
        auto run = std::make_shared<TFillRun>();
        run->Gen = gen;
        run->Per = std::move(per);
        run->Key = std::move(key);
        run->Sys = sys;
        run->Prepared = prepared;
        FillSome(run);
      },
      [preparers, prepared](ISuperObject& it) {
        const ISuperObject plan = it.O("Plan");
        ISuperObject answers = ISuperObject::Array(), keys = ISuperObject::Array();
        std::vector<std::vector<ISuperObject>> per(preparers->size());
        std::vector<std::string> key(preparers->size());
        for (size_t k = 0; plan.IsArray() && k < plan.Length(); ++k) {
          const std::string fun = plan.At(k).S("F");
          const ISuperObject data = plan.At(k).O("D"), answer = ReadOrNull(fun, data);
          answers.Add(answer);
          const int64_t w = plan.At(k).I("W");
          if (w >= 0 && w < static_cast<int64_t>(per.size())) {
            per[static_cast<size_t>(w)].push_back(AnswerOrNone(answer));
            key[static_cast<size_t>(w)] += TFrHomeParent::AnswerKey(fun, data, answer);
          }
        }
        // what lets the main thread leave a widget whose answers did not
        // change as it is, told here and not there: a digest of each
        // widget's requests and answers (the warnings list's run to a
        // megabyte of text)
        for (const std::string& k : key) keys.AddS(TFrHomeParent::KeyDigest(k));
        for (size_t w = 0; w < per.size(); ++w)
          if ((*preparers)[w]) (*prepared)[w] = (*preparers)[w](per[w]);
        it.SetO("Answers", answers);
        it.SetO("Keys", keys);
      });
}

void TFrHome::FillSome(const std::shared_ptr<TFillRun>& zRun) {
  const auto from = std::chrono::steady_clock::now();
  TFillRun& r = *zRun;
  if (r.Gen == FLayoutGen) {
    while (r.Next < FItems.size()) {
      const size_t i = r.Next++;
      const int feed = i < FFill.FedBy.size() ? FFill.FedBy[i] : -1;
      if (feed >= 0 && feed < static_cast<int>(FItems.size())) {
        FItems[i]->FillData(FItems[feed]->RtnData());
      } else if (feed < 0 && i < r.Per.size()) {
        if (i < r.Prepared->size()) FItems[i]->SetPrepared((*r.Prepared)[i]);
        FItems[i]->FillChanged(r.Per[i], r.Key[i]);
      }
      if (std::chrono::steady_clock::now() - from >= gShare) break;
    }
    if (r.Next < FItems.size()) {
      Tasks().Queue([this, zRun] { FillSome(zRun); });
      return;
    }
  }
  // what the widgets showed before is freed on a task (the warnings list's
  // thousands of rows and the answers cost the main thread milliseconds)
  auto letGo = std::make_shared<std::vector<std::shared_ptr<void>>>();
  for (TFrHomeParent* w : FItems)
    for (std::shared_ptr<void>& v : w->TakeLetGo()) letGo->push_back(std::move(v));
  if (!letGo->empty()) Tasks().Exe(nullptr, nullptr, [letGo](ISuperObject&) { letGo->clear(); });
  ISuperObject userRows;
  if (r.Gen == FLayoutGen && FFill.Reminders >= 0 && FFill.Reminders < static_cast<int>(FItems.size()))
    userRows = FItems[FFill.Reminders]->RtnData();
  SetupTickers(THomeModel::UserMessages(userRows),
               TJons::IsValid(r.Sys) ? THomeModel::SysMessages(r.Sys) : std::vector<THomeMess>{});
  // the tip tells of the page the user sees: a refresh that ran behind
  // another tab (after a synchronisation brought changes) says nothing, as
  // its tip would cover the outcome of what the user did there (a save's)
  if (isVisible()) TJons::ShowTip(kMsgDone);
  if (r.Gen == FLayoutGen)
    for (TFrHomeParent* w : FItems) w->Settle();
  sv_WaitMain->Close();
  FRefreshing = false;
  emit Refreshed();
  if (FQueued) {
    FQueued = false;
    UpdateData();
  }
}

void TFrHome::SetupTickers(const std::vector<THomeMess>& zUser, const std::vector<THomeMess>& zSys) {
  FHasSysMess = !zSys.empty();
  if (UserMain) FrRollingText->SetDefaultInputs(UserMain->U_LoginPass().empty(), UserMain->B_IsBegin());
  FrRollingText->Default();
  FrRollingText->AddList(zUser, 5);
  FrRollingTextSys->AddList(zSys, 8);
  TopBarResize();
}

void TFrHome::Action() {
  TFrFrameParentClient::Action();
  btnFocus->setFocus();
  // a document saved on another tab since the figures were read: they are
  // stale (the sales of the day without the sale just made)
  if (DocsSavedCount() != FReadAtSaves && !FItems.empty()) UpdateData();
}

void TFrHome::TopBarResize() {
  pnlTop->setGeometry(0, 0, width(), kTopBar);
  const int btnW = pnlBtn->width();
  pnlBtn->move(std::max(0, width() - btnW), 0);
  const int rest = std::max(0, width() - btnW);
  const int userW = FHasSysMess ? rest / 2 : std::max(0, rest - 10);
  FrRollingText->setGeometry(0, 0, userW, kTopBar);
  FrRollingTextSys->setGeometry(userW, 0, FHasSysMess ? rest - userW : 0, kTopBar);
  FrRollingTextSys->setVisible(FHasSysMess);
}

void TFrHome::resizeEvent(QResizeEvent* e) {
  TFrFrameParentClient::resizeEvent(e);
  TopBarResize();
  sc_Main->setGeometry(0, kTopBar, width(), std::max(0, height() - kTopBar));
  if (FMenuBtn) FMenuBtn->setGeometry(0, kTopBar, width(), std::max(0, height() - kTopBar));
  // the page's own changes do not come here (they change pnlMain, not the page)
  if (!IsSysUpdate()) QueueRelayout();
}

void TFrHome::QueueRelayout() {
  if (FRelayoutQueued) return;
  FRelayoutQueued = true;
  Tasks().Queue([this] {
    FRelayoutQueued = false;
    Relayout();
  });
}

void TFrHome::Relayout() {
  ++FRelayouts;
  SetIsSysUpdate(true);
  std::vector<THomeRect> bounds;
  for (TFrHomeParent* w : FItems) {
    w->AutoReSize();
    bounds.push_back(w->ModelBounds());
  }
  const int vs = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  pnlMain->resize(THomeModel::PanelWidth(sc_Main->width(), vs), THomeModel::PanelHeight(bounds));
  sc_Main->verticalScrollBar()->setValue(0);
  SetIsSysUpdate(false);
}

bool TFrHome::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sc_Main->viewport() && event->type() == QEvent::Wheel) {
    auto* w = static_cast<QWheelEvent*>(event);
    const int notches = w->angleDelta().y() / 120;
    if (notches != 0) {
      QScrollBar* bar = sc_Main->verticalScrollBar();
      bar->setValue(bar->value() - notches * kWheelStep);
    }
    return true;
  }
  return TFrFrameParentClient::eventFilter(watched, event);
}
