// The sweep driver: a small library loaded into the unmodified client
// (LD_PRELOAD) that uses the running program as a person does and writes
// what it saw to a JSON report. It does nothing unless HS_SWEEP_CONFIG names
// its configuration (JSON):
//
//   {"report": file, "user": name, "pass": password (empty: the demo user),
//    "restricted": {"grants": [record groups], "tiles": {text: group},
//                   "sysActions": {action name: group},
//                   "refusalWords": [texts],
//                   "refusalMustSpeak": true (false: a silent refusal is
//                   only noted)},   (absent: every entry allowed)
//    "skip": [tool and row-menu command names not pressed],
//    "pages": true (sweep each opened page's tool bar and row menu),
//    "home": true, "sysMenu": true (walk the home page's buttons, the
//    system menu), "menus": [captions of the top menus walked]}
//
// Every input goes in at the window level (QTest on the QWindow, through
// QWindowSystemInterface), so it meets Qt's modal blocking and disabled
// widgets exactly as a real click or key would. The walk itself runs on a
// thread of its own: it asks the main thread for what is on the screen and
// posts the clicks and keys, so a click that opens a dialog's own modal loop
// blocks only that posted call while the walk goes on inside the loop. A
// question the main thread does not answer in time is a hang, reported as
// such.
//
// What it walks: the logon (the demo account, then the user of the
// configuration), the home page's buttons, every entry of every top menu
// and its "+" (new) button, the system menu's entries, and on every page an
// entry opened its tool-bar commands and the row menu of its list's first
// row. Each dialog that opens must be enabled, take Esc (or a click on its
// 关闭 button) and close; a message box takes a click on its 确定 button.
// Afterwards the main window must take a click again (its top menu opens).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// ---------------------------------------------------------------- configuration

struct TConfig {
  QString report;
  QString user;
  QString pass;
  bool restricted = false;
  QSet<qint64> grants;
  QHash<QString, qint64> tiles;
  QHash<QString, qint64> sysActions;
  QStringList refusalWords;
  bool refusalMustSpeak = true;
  QSet<QString> skip;
  bool pages = true;
  bool home = true;
  bool sysMenu = true;
  QStringList menus;  // the top menus walked, by caption
};

TConfig gCfg;

// ---------------------------------------------------------------- what the screen showed

// Windows shown (their texts), recorded on the main thread by the event
// filter, read by the walk.
struct TShown {
  qint64 seq;
  QString cls;
  QString name;
  QString title;
  QString texts;
};

std::mutex gShownLock;
std::vector<TShown> gShown;
qint64 gShownSeq = 0;

QString Plain(const QString& s) {
  if (!Qt::mightBeRichText(s)) return s;
  QTextDocument d;
  d.setHtml(s);
  return d.toPlainText();
}

QString TextsOf(QWidget* w) {
  QStringList t;
  for (QLabel* l : w->findChildren<QLabel*>())
    if (!l->text().isEmpty()) t << Plain(l->text());
  return t.join(" | ");
}

class TShowFilter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow()) {
        std::lock_guard<std::mutex> g(gShownLock);
        gShown.push_back({++gShownSeq, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                          w->windowTitle(), QString()});
        // texts set after the show (a tip fills its label first, a box too)
        QPointer<QWidget> p(w);
        const qint64 seq = gShownSeq;
        QTimer::singleShot(0, w, [p, seq] {
          if (!p) return;
          const QString t = TextsOf(p);
          std::lock_guard<std::mutex> g2(gShownLock);
          for (TShown& s : gShown)
            if (s.seq == seq) s.texts = t;
        });
      }
    }
    return false;
  }
};

// ---------------------------------------------------------------- the main thread

std::atomic<bool> gHung{false};

// Runs f on the main thread (in whatever event loop it is in, a dialog's
// own too) and answers its value; nothing when the main thread did not get
// to it in time.
template <class F>
auto OnMain(F f, std::chrono::milliseconds wait = 20s) -> std::optional<decltype(f())> {
  using R = decltype(f());
  struct TBox {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::optional<R> value;
  };
  auto box = std::make_shared<TBox>();
  QMetaObject::invokeMethod(
      qApp,
      [box, f]() mutable {
        R v = f();
        std::lock_guard<std::mutex> g(box->m);
        box->value = std::move(v);
        box->done = true;
        box->cv.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock<std::mutex> g(box->m);
  if (!box->cv.wait_for(g, wait, [&] { return box->done; })) {
    gHung = true;
    return std::nullopt;
  }
  return box->value;
}

// Posts f to the main thread and does not wait: a click that opens a modal
// dialog blocks there until the dialog closes.
void Post(std::function<void()> f) { QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection); }

void Sleep(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

// ---------------------------------------------------------------- widgets (main thread)

QWidget* Top(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

QWidget* MainForm() { return Top(QStringLiteral("fMainForm")); }

template <class T = QWidget>
T* Child(QWidget* in, const QString& name) {
  if (!in) return nullptr;
  for (T* w : in->findChildren<T*>(name))
    if (w->isVisible()) return w;
  return nullptr;
}

QTabWidget* Tabs() { return Child<QTabWidget>(MainForm(), QStringLiteral("sPC_Client")); }

QString Stripped(QString s) {
  s.remove(' ');
  s.remove(QChar(0x3000));
  s.remove('&');
  return s;
}

// The window a click lands on becomes the active one, as a window manager
// makes it (the virtual display runs none): the program reads the active
// window when it shows a dialog. A pop-up is not activated.
void Activate(QWidget* w) {
  QWidget* win = w->window();
  if (win->isActiveWindow() || (win->windowFlags() & Qt::Popup) == Qt::Popup) return;
  win->activateWindow();
  // a window that does not become active still gets the click
  (void)QTest::qWaitForWindowActive(win, 1000);
}

// A click of the left (or right) button at the middle of the widget (or at
// a point of it), through its window.
void ClickNow(QWidget* w, Qt::MouseButton b = Qt::LeftButton, std::optional<QPoint> at = std::nullopt) {
  if (!w || !w->window()->windowHandle()) return;
  QPointer<QWidget> guard(w);
  Activate(w);
  if (!guard || !w->window()->windowHandle()) return;
  const QPoint p = w->mapTo(w->window(), at ? *at : w->rect().center());
  QTest::mouseMove(w->window()->windowHandle(), p);
  QTest::mouseClick(w->window()->windowHandle(), b, Qt::NoModifier, p);
}

void PostClick(QWidget* w, Qt::MouseButton b = Qt::LeftButton, std::optional<QPoint> at = std::nullopt) {
  QPointer<QWidget> p(w);
  Post([p, b, at] {
    if (p) ClickNow(p, b, at);
  });
}

void PostKey(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QPointer<QWidget> p(w);
  Post([p, k, m] {
    if (p) Activate(p);
    if (p && p->window()->windowHandle()) QTest::keyClick(p->window()->windowHandle(), k, m);
  });
}

QWidget* ModalNow() {
  QWidget* m = QApplication::activeModalWidget();
  return m && m->isVisible() ? m : nullptr;
}

QWidget* PopupNow() { return QApplication::activePopupWidget(); }

QString Describe(QWidget* w) {
  if (!w) return QString();
  QString t = w->windowTitle();
  if (t.isEmpty()) t = TextsOf(w).left(60);
  return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), t);
}

// ---------------------------------------------------------------- the report

QJsonArray gSteps;
QJsonArray gFailures;
QJsonArray gNotes;  // what is noted without failing the walk
QString gLastStep = QStringLiteral("(start)");

void WriteReport(bool finished) {
  QJsonObject r;
  r["user"] = gCfg.user.isEmpty() ? QStringLiteral("演示") : gCfg.user;
  r["finished"] = finished;
  r["hung"] = gHung.load();
  r["lastStep"] = gLastStep;
  r["steps"] = gSteps;
  r["failures"] = gFailures;
  r["notes"] = gNotes;
  QFile f(gCfg.report + ".part");
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    f.write(QJsonDocument(r).toJson());
    f.close();
    QFile::remove(gCfg.report);
    QFile::rename(gCfg.report + ".part", gCfg.report);
  }
}

void Fail(const QString& step, const QString& why) {
  QJsonObject o;
  o["step"] = step;
  o["why"] = why;
  gFailures.append(o);
  std::fprintf(stderr, "sweep: FAIL %s: %s\n", step.toUtf8().constData(), why.toUtf8().constData());
}

[[noreturn]] void Finish(bool finished) {
  WriteReport(finished);
  std::fflush(stderr);
  std::_Exit(0);
}

// Waits until pred (run on the main thread) holds; false at the time-out.
bool WaitFor(const std::function<bool()>& pred, std::chrono::milliseconds limit, std::chrono::milliseconds step = 50ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto v = OnMain(pred);
    if (!v) {
      Fail(gLastStep, QStringLiteral("the main thread answers nothing (hang)"));
      Finish(false);
    }
    if (*v) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    Sleep(step);
  }
}

qint64 ShownMark() {
  std::lock_guard<std::mutex> g(gShownLock);
  return gShownSeq;
}

std::vector<TShown> ShownSince(qint64 mark) {
  std::lock_guard<std::mutex> g(gShownLock);
  std::vector<TShown> r;
  for (const TShown& s : gShown)
    if (s.seq > mark) r.push_back(s);
  return r;
}

// ---------------------------------------------------------------- dialogs

bool IsMessageBox(QWidget* w) { return w && w->objectName().startsWith(QStringLiteral("TFMessDlg")); }

// A button of the window whose caption is one of the texts.
QAbstractButton* ButtonOf(QWidget* w, const QStringList& texts) {
  if (!w) return nullptr;
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled() && texts.contains(Stripped(b->text()))) return b;
  return nullptr;
}

// Closes every modal dialog up from the top as a person would: a message box
// by its 确定 (or only) button, any other dialog by Esc, else by its 关闭
// button. A dialog that is disabled, or that neither takes, is a failure of
// the step; it is then ended from inside so the walk goes on. Answers the
// descriptions of the dialogs seen.
QStringList CloseModals(const QString& step) {
  QStringList seen;
  QSet<QWidget*> failed;
  for (int round = 0; round < 16; ++round) {
    auto top = OnMain([] { return QPointer<QWidget>(ModalNow()); });
    if (!top) Finish(false);
    QPointer<QWidget> m = *top;
    if (!m) return seen;
    struct TModalInfo {
      QString what;
      bool enabled = true;
      bool owned = true;  // belongs to a shown window, for the window manager
    };
    const auto info = OnMain([m]() -> TModalInfo {
      if (!m) return {};
      const QWindow* own = m->windowHandle() ? m->windowHandle()->transientParent() : nullptr;
      return {Describe(m), m->isEnabled(), own && own->isVisible()};
    });
    if (!info) Finish(false);
    const QString what = info->what;
    if (!seen.contains(what)) seen << what;
    if (!info->enabled && !failed.contains(m.data())) Fail(step, QStringLiteral("%1 opened disabled").arg(what));
    // a dialog that belongs to no shown window may be put under the main
    // window by a framing window manager: the program looks frozen
    if (!info->owned && !failed.contains(m.data()))
      Fail(step, QStringLiteral("%1 belongs to no shown window (a window manager may put it under another)").arg(what));
    auto gone = [m] { return !m || !m->isVisible() || QApplication::activeModalWidget() != m; };
    bool took = false;
    if (IsMessageBox(m)) {
      auto b = OnMain([m] { return QPointer<QAbstractButton>(ButtonOf(m, {QStringLiteral("确定"), QStringLiteral("是"), QStringLiteral("关闭")})); });
      if (b && *b) PostClick(*b);
      took = WaitFor(gone, 4s);
    } else {
      PostKey(m, Qt::Key_Escape);
      took = WaitFor(gone, 3s);
      if (!took) {
        auto b = OnMain([m] {
          return QPointer<QAbstractButton>(ButtonOf(m, {QStringLiteral("关闭"), QStringLiteral("取消"), QStringLiteral("退出"),
                                                        QStringLiteral("返回"), QStringLiteral("否")}));
        });
        if (b && *b) {
          PostClick(*b);
          took = WaitFor(gone, 3s);
        }
      }
    }
    if (!took && !failed.contains(m.data())) {
      failed.insert(m.data());
      Fail(step, QStringLiteral("%1 takes neither Esc nor a click on its 关闭 button").arg(what));
      // ended from inside, as the user could not
      Post([m] {
        if (auto* d = qobject_cast<QDialog*>(m.data())) d->done(0);
        else if (m) m->close();
      });
      WaitFor(gone, 5s);
    }
  }
  Fail(step, QStringLiteral("dialogs keep coming back"));
  return seen;
}

// Closes a pop-up menu or list left open.
void ClosePopups() {
  for (int i = 0; i < 4; ++i) {
    auto p = OnMain([] { return QPointer<QWidget>(PopupNow()); });
    if (!p || !*p) return;
    PostKey(*p, Qt::Key_Escape);
    QPointer<QWidget> w = *p;
    WaitFor([w] { return !w || !w->isVisible(); }, 2s);
    OnMain([w] {
      if (w && w->isVisible()) w->hide();
      return 0;
    });
  }
}

// Chooses the open menu's command of that name by a click on it.
void ClickMenuCommand(QPointer<QMenu> menu, const QString& command) {
  Post([menu, command] {
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (a->objectName() == command) {
        const QPoint p = menu->actionGeometry(a).center();
        QTest::mouseMove(menu->windowHandle(), p);
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        return;
      }
  });
}

// Opens the drop-down menu a click on the widget shows and chooses its
// command of that name.
void ChooseFromMenu(QWidget* opener, const QString& command) {
  PostClick(opener);
  QPointer<QMenu> menu;
  WaitFor(
      [&menu] {
        menu = qobject_cast<QMenu*>(PopupNow());
        return !menu.isNull();
      },
      3s);
  ClickMenuCommand(menu, command);
}

// ---------------------------------------------------------------- steps

struct TTabState {
  QList<QPointer<QWidget>> pages;
  QPointer<QWidget> current;
};

TTabState TabState() {
  auto v = OnMain([] {
    TTabState s;
    if (QTabWidget* t = Tabs()) {
      for (int i = 0; i < t->count(); ++i) s.pages << QPointer<QWidget>(t->widget(i));
      s.current = t->currentWidget();
    }
    return s;
  });
  if (!v) Finish(false);
  return *v;
}

struct TStepResult {
  QStringList dialogs;
  QStringList windows;  // other windows shown (tips, pop-ups), with their texts
  QList<QPointer<QWidget>> newPages;
  bool switched = false;  // an open page came to the front
};

bool Allowed(qint64 group) { return !gCfg.restricted || group <= 0 || gCfg.grants.contains(group); }

bool HasRefusal(const TStepResult& r) {
  for (const QString& w : r.windows + r.dialogs)
    for (const QString& word : gCfg.refusalWords)
      if (w.contains(word)) return true;
  return false;
}

// The main window takes a click: its first top menu opens, and Esc closes it.
bool MainTakesInput(const QString& step) {
  ClosePopups();
  auto btn = OnMain([] {
    QWidget* m = MainForm();
    if (!m || !m->isEnabled() || ModalNow()) return QPointer<QWidget>();
    for (QWidget* b : m->findChildren<QWidget*>())
      if (b->objectName().startsWith(QStringLiteral("tmn_")) && b->isVisible()) return QPointer<QWidget>(b);
    return QPointer<QWidget>();
  });
  if (!btn) Finish(false);
  if (!*btn) {
    Fail(step, QStringLiteral("afterwards the main window is disabled or still under a dialog"));
    return false;
  }
  PostClick(*btn);
  const bool open = WaitFor([] { return Top(QStringLiteral("FMenuForm")) != nullptr; }, 4s);
  if (!open) Fail(step, QStringLiteral("afterwards the main window takes no click (its menu does not open)"));
  ClosePopups();
  WaitFor([] { return Top(QStringLiteral("FMenuForm")) == nullptr; }, 2s);
  return open;
}

// One step: trigger (posted input), then the dialogs it opens closed, the
// windows and pages it opened recorded, until the screen is quiet.
TStepResult RunStep(const QString& step, const std::function<void()>& trigger, qint64 group = 0) {
  gLastStep = step;
  WriteReport(false);
  const TTabState before = TabState();
  // The tip window is one for the run and stays up for 3 s after its last
  // text: shown again while it is still up it sends no show, so a tip of
  // the step before is put away first and this step's tip is seen.
  OnMain([] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("TFHintDlg")) w->hide();
    return 0;
  });
  const qint64 mark = ShownMark();
  trigger();
  TStepResult r;
  auto quietSince = std::chrono::steady_clock::now();
  qint64 lastSeq = mark;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    Sleep(60ms);
    const auto modal = OnMain([] { return ModalNow() != nullptr; });
    if (!modal) Finish(false);
    if (*modal) {
      r.dialogs << CloseModals(step);
      quietSince = std::chrono::steady_clock::now();
      continue;
    }
    const qint64 seq = ShownMark();
    if (seq != lastSeq) {
      lastSeq = seq;
      quietSince = std::chrono::steady_clock::now();
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - quietSince > 500ms && now - start > 900ms) break;
    if (now - start > 40s) {
      Fail(step, QStringLiteral("the screen does not settle"));
      break;
    }
  }
  for (const TShown& s : ShownSince(mark))
    if (!s.name.startsWith(QStringLiteral("TFMessDlg")) && s.name != QLatin1String("FMenuForm"))
      r.windows << QStringLiteral("%1 %2 %3").arg(s.cls, s.title, s.texts);
    else if (s.name.startsWith(QStringLiteral("TFMessDlg")))
      r.windows << s.texts;
  const TTabState after = TabState();
  for (const QPointer<QWidget>& p : after.pages)
    if (p && !before.pages.contains(p)) r.newPages << p;
  r.switched = after.current != before.current && r.newPages.isEmpty();
  ClosePopups();

  QJsonObject o;
  o["step"] = step;
  o["dialogs"] = QJsonArray::fromStringList(r.dialogs);
  o["windows"] = QJsonArray::fromStringList(r.windows);
  o["pages"] = static_cast<int>(r.newPages.size());
  gSteps.append(o);

  if (!Allowed(group)) {
    QStringList opened;
    for (const QString& d : r.dialogs)
      if (!d.startsWith(QStringLiteral("TFMessDlg"))) opened << d;
    if (!r.newPages.isEmpty() || r.switched) opened << QStringLiteral("a page");
    if (!opened.isEmpty())
      Fail(step, QStringLiteral("the group does not grant %1, yet it opened %2").arg(group).arg(opened.join(", ")));
    if (!HasRefusal(r)) {
      const QString why = QStringLiteral("the group does not grant %1, and the refusal says nothing").arg(group);
      if (gCfg.refusalMustSpeak) {
        Fail(step, why);
      } else {
        QJsonObject n;
        n["step"] = step;
        n["why"] = why;
        gNotes.append(n);
      }
    }
  }
  return r;
}

// Closes a page by its tab's close button (its questions answered).
void ClosePage(QPointer<QWidget> page, const QString& step) {
  RunStep(step + QStringLiteral(" › 关闭页面"), [page] {
    Post([page] {
      QTabWidget* t = Tabs();
      if (!t || !page) return;
      const int i = t->indexOf(page);
      if (i < 0) return;
      QWidget* b = t->tabBar()->tabButton(i, QTabBar::RightSide);
      if (b) ClickNow(b);
    });
  });
}

// ---------------------------------------------------------------- pages

const QSet<QString>& DataChanging() {
  static const QSet<QString> s = {
      "T_Save",  "T_SaveNew", "T_SaveAdu", "T_SaveUnAdu", "T_SaveDraft", "T_SaveSubmit", "T_SaveTemp", "T_Close",
      "T_UnClose", "T_Delete", "T_BatDel", "T_BatToVoid", "T_BatEnable", "T_BatAdu", "T_BatUnAdu", "T_BatExp",
      "T_Exit",  "M_Close",   "M_Enable",  "M_ToVoid",    "M_Delete",    "M_Reset",      "M_UnAdu",    "M_Adu",
      "M_No",    "M_Unable"};
  return s;
}

bool Skipped(const QString& name) {
  if (DataChanging().contains(name) || gCfg.skip.contains(name)) return true;
  // dividers
  if (name == QLatin1String("T_Line") || name == QLatin1String("M_Line")) return true;
  return name.startsWith(QStringLiteral("M_Sign_")) || name.startsWith(QStringLiteral("M_ProState_"));
}

void ClosePagesOpenedBy(const TStepResult& r, const QString& step) {
  for (const QPointer<QWidget>& p : r.newPages)
    if (p) ClosePage(p, step);
}

// The tool-bar commands of the page in front, each pressed once.
void SweepTools(QPointer<QWidget> page, const QString& entry) {
  auto names = OnMain([page] {
    QStringList n;
    if (!page) return n;
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
      if (b->objectName().startsWith(QStringLiteral("T_")) && b->isVisible() && b->isEnabled() &&
          !n.contains(b->objectName()))
        n << b->objectName();
    return n;
  });
  if (!names) Finish(false);
  for (const QString& name : *names) {
    if (Skipped(name)) continue;
    auto btn = OnMain([page, name] {
      QPointer<QWidget> b;
      if (page)
        for (QAbstractButton* x : page->findChildren<QAbstractButton*>(name))
          if (x->isVisible() && x->isEnabled()) b = x;
      return std::make_pair(b, b ? Stripped(static_cast<QAbstractButton*>(b.data())->text()) : QString());
    });
    if (!btn || !btn->first) continue;
    const QString step = entry + QStringLiteral(" › ") + (btn->second.isEmpty() ? name : btn->second);
    // a drop-down: each of its commands in turn
    auto drop = OnMain([b = btn->first] {
      QList<std::pair<QString, QString>> a;
      auto* tb = qobject_cast<QToolButton*>(b.data());
      if (tb && tb->menu())
        for (QAction* x : tb->menu()->actions())
          if (!x->isSeparator() && x->isVisible() && x->isEnabled() && !x->menu())
            a << std::make_pair(x->objectName(), Stripped(x->text().section('\t', 0, 0)));
      return a;
    });
    if (drop && !drop->isEmpty()) {
      for (const auto& [action, caption] : *drop) {
        if (Skipped(action) || Skipped(QStringLiteral("T_") + action)) continue;
        const QString sub = step + QStringLiteral(" › ") + caption;
        const TStepResult r = RunStep(sub, [b = btn->first, a = action] { ChooseFromMenu(b, a); });
        ClosePagesOpenedBy(r, sub);
        if (!r.dialogs.isEmpty()) MainTakesInput(sub);
        if (!OnMain([page] { return !page.isNull(); }).value_or(false)) return;
      }
      continue;
    }
    const TStepResult r = RunStep(step, [b = btn->first] { PostClick(b); });
    ClosePagesOpenedBy(r, step);
    if (!r.dialogs.isEmpty()) MainTakesInput(step);
    // a command may have taken the page away
    if (!OnMain([page] { return !page.isNull(); }).value_or(false)) return;
    OnMain([page] {
      if (QTabWidget* t = Tabs())
        if (page && t->indexOf(page) >= 0) t->setCurrentWidget(page);
      return 0;
    });
  }
}

// The row menu of the page's list, opened on its first row by a right
// click, each item chosen once.
void SweepRowMenu(QPointer<QWidget> page, const QString& entry) {
  // the first data row's middle in the grid's viewport, once the rows are in
  auto findRow = [page]() -> std::pair<QPointer<QWidget>, QPoint> {
    if (!page) return {};
    for (QAbstractItemView* v : page->findChildren<QAbstractItemView*>()) {
      if (!v->isVisible() || !v->model() || v->model()->rowCount() == 0) continue;
      const QModelIndex i = v->model()->index(0, std::min(1, v->model()->columnCount() - 1));
      const QRect r = v->visualRect(i);
      if (r.isEmpty()) continue;
      return {QPointer<QWidget>(v->viewport()), r.center()};
    }
    return {};
  };
  auto openMenu = [&]() -> QPointer<QMenu> {
    auto at = OnMain(findRow);
    if (!at || !at->first) return {};
    PostClick(at->first, Qt::RightButton, at->second);
    QPointer<QMenu> menu;
    WaitFor(
        [&menu] {
          auto* m = qobject_cast<QMenu*>(PopupNow());
          if (m && m->objectName() == QLatin1String("GBM_Menu")) menu = m;
          return !menu.isNull();
        },
        2s);
    return menu;
  };
  WaitFor([&] { return !findRow().first.isNull(); }, 3s);
  QPointer<QMenu> menu = openMenu();
  if (!menu) return;
  auto items = OnMain([menu] {
    QStringList n;
    if (menu)
      for (QAction* a : menu->actions())
        if (a->isVisible() && a->isEnabled() && !a->menu() && a->objectName().startsWith(QStringLiteral("M_")))
          n << a->objectName();
    return n;
  });
  ClosePopups();
  if (!items) Finish(false);
  for (const QString& name : *items) {
    if (Skipped(name)) continue;
    QString caption;
    const TStepResult r = RunStep(entry + QStringLiteral(" › 行菜单 ") + name, [&] {
      QPointer<QMenu> m = openMenu();
      if (!m) return;
      ClickMenuCommand(m, name);
    });
    ClosePagesOpenedBy(r, entry + QStringLiteral(" › 行菜单 ") + name);
    if (!r.dialogs.isEmpty()) MainTakesInput(entry + QStringLiteral(" › 行菜单 ") + name);
    if (!OnMain([page] { return !page.isNull(); }).value_or(false)) return;
  }
}

// The list's first row chosen, and ticked where the list has ticks, as a
// user does before a command that acts on the chosen rows.
void ChooseFirstRow(QPointer<QWidget> page) {
  auto cells = [page]() -> std::vector<std::pair<QPointer<QWidget>, QPoint>> {
    std::vector<std::pair<QPointer<QWidget>, QPoint>> r;
    if (!page) return r;
    for (QAbstractItemView* v : page->findChildren<QAbstractItemView*>()) {
      if (!v->isVisible() || !v->model() || v->model()->rowCount() == 0) continue;
      QAbstractItemModel* m = v->model();
      // the second row where there is one: a list's first row is often the
      // system's own (the walk-in customer), which commands refuse
      const int row = std::min(1, m->rowCount() - 1);
      const QRect chosen = v->visualRect(m->index(row, std::min(1, m->columnCount() - 1)));
      if (chosen.isEmpty()) continue;
      r.emplace_back(QPointer<QWidget>(v->viewport()), chosen.center());
      for (int c = 0; c < m->columnCount(); ++c)
        if (m->flags(m->index(0, c)) & Qt::ItemIsUserCheckable) {
          for (int i = 0; i < std::min(3, m->rowCount()); ++i) {
            const QRect box = v->visualRect(m->index(i, c));
            if (!box.isEmpty()) r.emplace_back(QPointer<QWidget>(v->viewport()), box.center());
          }
          break;
        }
      break;
    }
    return r;
  };
  WaitFor([&] { return !cells().empty(); }, 3s);
  auto at = OnMain(cells);
  if (!at) Finish(false);
  for (const auto& [w, p] : *at) {
    PostClick(w, Qt::LeftButton, p);
    Sleep(150ms);
  }
  // a click on a row may open nothing; a dialog it opens is closed
  if (OnMain([] { return ModalNow() != nullptr; }).value_or(false)) CloseModals(gLastStep);
}

void SweepPage(QPointer<QWidget> page, const QString& entry) {
  if (!gCfg.pages || !page) return;
  // the page's first reads done (its wait overlay gone), at most a while
  Sleep(300ms);
  ChooseFirstRow(page);
  SweepTools(page, entry);
  if (page) SweepRowMenu(page, entry);
}

// ---------------------------------------------------------------- the walk

void Logon() {
  gLastStep = QStringLiteral("登录");
  if (!WaitFor([] { return Top(QStringLiteral("frm_Logon")) != nullptr; }, 90s)) {
    Fail(gLastStep, QStringLiteral("the logon dialog does not come up"));
    Finish(false);
  }
  // the account frame first when no account is remembered
  auto visible = [](const char* name) {
    return [name] {
      auto* b = Child<QWidget>(Top(QStringLiteral("frm_Logon")), QString::fromLatin1(name));
      return b && b->isEnabled() && !b->visibleRegion().isEmpty();
    };
  };
  for (int i = 0; i < 40 && !OnMain(visible("btn_Dome")).value_or(false); ++i) {
    if (OnMain(visible("sSpeedButton1")).value_or(false))
      PostClick(*OnMain([] { return Child<QWidget>(Top(QStringLiteral("frm_Logon")), QStringLiteral("sSpeedButton1")); }));
    Sleep(500ms);
  }
  if (!WaitFor(visible("btn_Dome"), 20s)) {
    Fail(gLastStep, QStringLiteral("the logon frame does not come up"));
    Finish(false);
  }
  PostClick(*OnMain([] { return Child<QWidget>(Top(QStringLiteral("frm_Logon")), QStringLiteral("btn_Dome")); }));
  Sleep(300ms);
  if (!gCfg.user.isEmpty()) {
    OnMain([] {
      QWidget* d = Top(QStringLiteral("frm_Logon"));
      if (auto* u = qobject_cast<QLineEdit*>(Child<QWidget>(d, QStringLiteral("pb_User")))) u->setText(gCfg.user);
      if (auto* p = qobject_cast<QLineEdit*>(Child<QWidget>(d, QStringLiteral("edt_Pass")))) p->setText(gCfg.pass);
      return 0;
    });
  }
  WaitFor(visible("btn_Logon"), 10s);
  PostClick(*OnMain([] { return Child<QWidget>(Top(QStringLiteral("frm_Logon")), QStringLiteral("btn_Logon")); }));
  // a message on the way (an update offer, a refusal) is closed and noted
  const auto end = std::chrono::steady_clock::now() + 150s;
  for (;;) {
    if (OnMain([] { return ModalNow() != nullptr && Top(QStringLiteral("frm_Logon")) != ModalNow(); }).value_or(false)) {
      const QStringList d = CloseModals(gLastStep);
      QJsonObject o;
      o["step"] = gLastStep;
      o["dialogs"] = QJsonArray::fromStringList(d);
      gSteps.append(o);
    }
    if (OnMain([] { return MainForm() != nullptr && Top(QStringLiteral("frm_Logon")) == nullptr; }).value_or(false)) break;
    if (std::chrono::steady_clock::now() > end) {
      Fail(gLastStep, QStringLiteral("the main window does not come up"));
      Finish(false);
    }
    Sleep(200ms);
  }
  // the first synchronisation and the home page's reads
  Sleep(2s);
  RunStep(QStringLiteral("登录后"), [] {});
}

struct TEntry {
  QString menu;      // top button's name
  QString caption;   // top menu's caption
  QString name;      // entry's object name
  QString text;      // entry's caption
  qint64 group = 0;  // the record group it opens
};

// The entries of each top menu, read by opening it.
std::vector<TEntry> ReadMenus() {
  std::vector<TEntry> out;
  auto tops = OnMain([] {
    QList<std::pair<QString, QString>> t;
    if (QWidget* m = MainForm())
      for (QAbstractButton* b : m->findChildren<QAbstractButton*>())
        if (b->objectName().startsWith(QStringLiteral("tmn_")) && b->isVisible() && gCfg.menus.contains(b->text()))
          t << std::make_pair(b->objectName(), b->text());
    return t;
  });
  if (!tops) Finish(false);
  for (const auto& [name, caption] : *tops) {
    ClosePopups();
    PostClick(*OnMain([n = name] { return Child<QWidget>(MainForm(), n); }));
    if (!WaitFor([] { return Top(QStringLiteral("FMenuForm")) != nullptr; }, 4s)) {
      Fail(caption, QStringLiteral("the menu does not open"));
      continue;
    }
    auto entries = OnMain([] {
      QList<TEntry> e;
      QWidget* f = Top(QStringLiteral("FMenuForm"));
      if (!f) return e;
      QList<QAbstractButton*> bs = f->findChildren<QAbstractButton*>();
      for (QAbstractButton* b : bs) {
        const QString n = b->objectName();
        if (!b->isVisible() || !n.startsWith(QStringLiteral("btn_"))) continue;
        TEntry x;
        x.name = n;
        x.text = b->text();
        x.group = b->property("tag").toLongLong();
        if (n.startsWith(QStringLiteral("btn_s"))) {
          // the "+" counts for the entry on its row
          for (QAbstractButton* o : bs)
            if (o != b && o->objectName().startsWith(QStringLiteral("btn_")) &&
                !o->objectName().startsWith(QStringLiteral("btn_s")) && o->geometry().top() == b->geometry().top() &&
                o->geometry().right() < b->geometry().left() + 2) {
              x.text = o->text() + QStringLiteral(" +");
              x.group = o->property("tag").toLongLong();
            }
        }
        e << x;
      }
      return e;
    });
    ClosePopups();
    if (!entries) Finish(false);
    for (TEntry e : *entries) {
      e.menu = name;
      e.caption = caption;
      out.push_back(e);
    }
  }
  return out;
}

void SweepMenus() {
  const std::vector<TEntry> entries = ReadMenus();
  QSet<qint64> seenPages;
  for (const TEntry& e : entries) {
    const QString step = e.caption + QStringLiteral(" › ") + e.text;
    QPointer<QWidget> popupBtn;
    const TStepResult r = RunStep(
        step,
        [&] {
          ClosePopups();
          PostClick(*OnMain([m = e.menu] { return Child<QWidget>(MainForm(), m); }));
          if (!WaitFor([] { return Top(QStringLiteral("FMenuForm")) != nullptr; }, 4s)) {
            Fail(step, QStringLiteral("the menu does not open"));
            return;
          }
          PostClick(*OnMain([n = e.name] { return Child<QWidget>(Top(QStringLiteral("FMenuForm")), n); }));
        },
        e.group);
    for (const QPointer<QWidget>& p : r.newPages) {
      // each group's page once (its "+" opens the editor the list's 新增 opens too)
      if (p && !seenPages.contains(e.group) && !e.name.startsWith(QStringLiteral("btn_s"))) SweepPage(p, step);
      seenPages.insert(e.group);
    }
    ClosePagesOpenedBy(r, step);
    MainTakesInput(step);
  }
}

void SweepSysMenu() {
  auto actions = OnMain([] {
    QList<std::pair<QString, QString>> a;
    QWidget* m = MainForm();
    auto* menu = m ? m->findChild<QMenu*>(QStringLiteral("pmMenu")) : nullptr;
    if (menu)
      for (QAction* x : menu->actions())
        if (!x->isSeparator() && x->isVisible() && !x->objectName().isEmpty()) a << std::make_pair(x->objectName(), x->text());
    return a;
  });
  if (!actions) Finish(false);
  for (const auto& [name, text] : *actions) {
    // leaving the program or the user is not a step of the walk
    if (name == QLatin1String("miPrintDialog1")) continue;
    const QString step = QStringLiteral("系统菜单 › ") + text;
    const TStepResult r = RunStep(
        step,
        [n = name] {
          ClosePopups();
          ChooseFromMenu(*OnMain([] { return Child<QWidget>(MainForm(), QStringLiteral("stb_SysMenu")); }), n);
        },
        gCfg.sysActions.value(name, 0));
    ClosePagesOpenedBy(r, step);
    MainTakesInput(step);
  }
}

void SweepHome() {
  auto buttons = OnMain([] {
    QList<std::pair<QString, QString>> b;
    QWidget* home = Child<QWidget>(MainForm(), QStringLiteral("FHome"));
    if (!home) return b;
    for (QAbstractButton* x : home->findChildren<QAbstractButton*>())
      // a calendar's own month and year buttons are no tiles
      if (x->isVisible() && x->isEnabled() && !x->objectName().isEmpty() && !x->text().isEmpty() &&
          !x->objectName().startsWith(QStringLiteral("qt_")))
        b << std::make_pair(x->objectName(), x->text());
    return b;
  });
  if (!buttons) Finish(false);
  // "完成设置，打开工作台" changes the page: it goes last
  std::stable_partition(buttons->begin(), buttons->end(),
                        [](const auto& b) { return b.second != QStringLiteral("完成设置，打开工作台"); });
  for (const auto& [name, text] : *buttons) {
    const QString step = QStringLiteral("首页 › ") + text;
    const TStepResult r = RunStep(
        step,
        [n = name] {
          PostClick(*OnMain([n] { return Child<QWidget>(Child<QWidget>(MainForm(), QStringLiteral("FHome")), n); }));
        },
        gCfg.tiles.value(text, 0));
    ClosePagesOpenedBy(r, step);
    MainTakesInput(step);
  }
}

void Walk() {
  Logon();
  if (gCfg.home) SweepHome();
  SweepMenus();
  if (gCfg.sysMenu) SweepSysMenu();
  gLastStep = QStringLiteral("(end)");
  Finish(true);
}

// ---------------------------------------------------------------- start

bool ReadConfig() {
  const QByteArray file = qgetenv("HS_SWEEP_CONFIG");
  if (file.isEmpty()) return false;
  QFile f(QString::fromLocal8Bit(file));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
  gCfg.report = o["report"].toString();
  gCfg.user = o["user"].toString();
  gCfg.pass = o["pass"].toString();
  gCfg.pages = o["pages"].toBool(true);
  gCfg.home = o["home"].toBool(true);
  gCfg.sysMenu = o["sysMenu"].toBool(true);
  for (const QJsonValue& v : o["menus"].toArray()) gCfg.menus << v.toString();
  for (const QJsonValue& v : o["skip"].toArray()) gCfg.skip.insert(v.toString());
  if (o.contains("restricted")) {
    const QJsonObject r = o["restricted"].toObject();
    gCfg.restricted = true;
    for (const QJsonValue& v : r["grants"].toArray()) gCfg.grants.insert(v.toInteger());
    const QJsonObject t = r["tiles"].toObject();
    for (auto it = t.begin(); it != t.end(); ++it) gCfg.tiles.insert(it.key(), it.value().toInteger());
    const QJsonObject s = r["sysActions"].toObject();
    for (auto it = s.begin(); it != s.end(); ++it) gCfg.sysActions.insert(it.key(), it.value().toInteger());
    for (const QJsonValue& v : r["refusalWords"].toArray()) gCfg.refusalWords << v.toString();
    gCfg.refusalMustSpeak = r["refusalMustSpeak"].toBool(true);
  }
  return !gCfg.report.isEmpty();
}

void StartSweep() {
  if (!ReadConfig()) return;
  qApp->installEventFilter(new TShowFilter);
  // the walk starts once the program's event loop runs
  QTimer::singleShot(0, qApp, [] { std::thread(Walk).detach(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartSweep)
