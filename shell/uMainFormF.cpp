/*
 * Carries out the main window's work on the widgets of one form. Button clicks and toolbox changes
 * arrive through connections bound to a context object, and the handlers then change panels, menu
 * sections and labels directly. The fold setters store their flag as well as moving the panel,
 * because the toggles invert that flag and the destructor saves it. Left-menu sections start empty
 * and are filled when first displayed. The form has to outlive this object, since destruction
 * still writes settings through it.
 */
#include "uMainFormF.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/uServerSync.h"
#include "shell/uActiveTool.h"
#include "shell/uLocalIni.h"
#include "shell/uImgLists.h"
#include "shell/uMainForm.h"
#include "shell/uMainOpenPage.h"
#include "shell/uMenuLeftBar.h"
#include "shell/uMenuTopBar.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"
#include "ui/uFrameParentClient.h"

namespace {

// The opened sizes of the quick-tool bar and the left menu.
constexpr int kTopHeight = 72;
constexpr int kLeftWidth = 208;
constexpr int kFoldMs = 150;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Folds a panel to zSize along one side: animated on a shown window, at once otherwise.
void Fold(QWidget* zPanel, const char* zMin, const char* zMax, int zSize) {
  // An animation left from an earlier fold would keep writing its own sizes over the new ones, so
  // it is stopped first. Stopping also deletes it, because it was started with DeleteWhenStopped.
  for (QPropertyAnimation* a : zPanel->findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly))
    a->stop();
  // isVisible is also false while a parent is still hidden, so a fold requested before the window
  // appears sets its final size directly.
  if (!zPanel->isVisible()) {
    zPanel->setProperty(zMin, zSize);
    zPanel->setProperty(zMax, zSize);
    return;
  }
  // Minimum and maximum run to the same value, which pins the panel at that size. No start value
  // is set, so each animation begins at the property's current value and a fold reversed halfway
  // continues from there.
  for (const char* prop : {zMin, zMax}) {
    auto* a = new QPropertyAnimation(zPanel, prop, zPanel);
    a->setDuration(kFoldMs);
    a->setEndValue(zSize);
    a->start(QAbstractAnimation::DeleteWhenStopped);
  }
}

}  // namespace

TMainFormF::TMainFormF(TfMainForm* zForm)
    : FForm(zForm),
      FCtx(std::make_unique<QObject>()),
      qTopMenu(std::make_unique<TMenuTopBar>(zForm->spnl_TopMenu, zForm->btn_TopMenuHide, zForm->MenuForm())),
      qTopTool(std::make_unique<TActiveTool>(zForm->PanelToolButtons, zForm->spnl_ToolLine, zForm->ps_PanelToolBox)) {
  // FCtx is the receiver of all three connections because this class is no QObject; deleting it is
  // what disconnects the lambdas that capture this.
  QObject::connect(zForm->btn_Left, &QToolButton::clicked, FCtx.get(), [this] { OpenLeftBarClickBtn(); });
  QObject::connect(zForm->btn_TopMenuHide, &QToolButton::clicked, FCtx.get(), [this] { OpenTopToolClickBtn(); });
  QObject::connect(zForm->sfb_LeftMenu, &QToolBox::currentChanged, FCtx.get(), [this](int i) { sFBCreateFrame(i); });
  // A stored value other than "1" closes the panel. Both setters run even for a closed panel,
  // since they also apply the size and the button icon, which the initial false flags do not.
  SetLeftOpen(zForm->ReadSetting(LocalKey::LeftOpen) == QLatin1String("1"));
  SetTopOpen(zForm->ReadSetting(LocalKey::TopOpen) == QLatin1String("1"));
}

TMainFormF::~TMainFormF() {
  // Goes first, so that no click or section change can call into this object while the rest of it
  // is being taken down.
  FCtx.reset();
  FForm->WriteSetting(LocalKey::TopOpen, FTopOpen ? QStringLiteral("1") : QStringLiteral("0"));
  FForm->WriteSetting(LocalKey::LeftOpen, FLeftOpen ? QStringLiteral("1") : QStringLiteral("0"));
  qTopTool.reset();
  qTopMenu.reset();
}

// ---------------------------------------------------------------- menus

void TMainFormF::ShowToMune() {
  qTopMenu->InitTopMenu();
  qTopTool->Refresh();
  FForm->FitTopRight();
}

void TMainFormF::RefreshTools() {
  FForm->BeginUpdate();
  qTopTool->Refresh();
  FForm->EndUpdate();
}

void TMainFormF::InitLeftMenu() {
  QToolBox* bar = FForm->sfb_LeftMenu;
  while (bar->count() > 0) {
    QWidget* w = bar->widget(0);
    // removeItem only takes the page out of the toolbox, so the page is deleted separately; its
    // menu frame, being a child, goes with it.
    bar->removeItem(0);
    delete w;
  }
  // The old sections are already gone here, so without a catalogue the left menu ends up empty
  // rather than outdated.
  if (!RecCatalog) return;
  const QSignalBlocker hold(bar);  // sections are made when they unfold, not while listed
  for (const ISuperObject& row : RecCatalog->MenuList().Elements()) {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("sfb_%1").arg(row.I("mn_ID")));
    // The menu's ID travels with the section as "tag"; sFBCreateFrame reads it back to know which
    // entries to create.
    section->setProperty("tag", static_cast<int>(row.I("mn_ID")));
    auto* lay = new QVBoxLayout(section);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setAlignment(Qt::AlignTop);
    bar->addItem(section, TImgLists::Icon(TImgList::Module, static_cast<int>(row.I("mn_ImgIdx")) + 1),
                 Q(row.S("mn_Name")));
  }
  // The first section became current while signals were blocked, so no currentChanged will
  // announce it and it has to be filled by hand.
  if (bar->count() > 0) sFBCreateFrame(bar->currentIndex());
}

void TMainFormF::sFBCreateFrame(int zIndex) {
  QWidget* section = FForm->sfb_LeftMenu->widget(zIndex);
  // The index may be -1 when the toolbox runs empty, and widget() then returns null. A frame
  // already present means the section was filled earlier; its entries are kept until InitLeftMenu
  // deletes the section.
  if (!section || section->findChild<TFrMenuLeftBar*>()) return;
  auto* frame = new TFrMenuLeftBar(section);
  frame->setObjectName(QStringLiteral("FrMenuLeftBar_%1").arg(section->property("tag").toInt()));
  frame->BeginUpdate();
  frame->CreateMenus(section->property("tag").toInt());
  frame->EndUpdate();
  // The height is read after CreateMenus, when the entries exist, and then fixed so that the
  // section's layout does not squeeze or stretch the frame.
  frame->setFixedHeight(frame->FHeight());
  section->layout()->addWidget(frame);
  frame->show();
}

// ---------------------------------------------------------------- panels

void TMainFormF::SetLeftOpen(bool zOpen) {
  FLeftOpen = zOpen;
  FForm->BeginUpdate();
  Fold(FForm->spt_Left, "minimumWidth", "maximumWidth", zOpen ? kLeftWidth : 0);
  FForm->btn_Left->setIcon(TImgLists::Icon(TImgList::Image, zOpen ? 56 : 57));
  // Takes effect at once while the width may still be animating, so on closing the menu disappears
  // before the pane has finished shrinking.
  FForm->sfb_LeftMenu->setVisible(zOpen);
  FForm->EndUpdate();
}

void TMainFormF::SetTopOpen(bool zOpen) {
  FTopOpen = zOpen;
  FForm->BeginUpdate();
  Fold(FForm->spt_Top, "minimumHeight", "maximumHeight", zOpen ? kTopHeight : 0);
  FForm->btn_TopMenuHide->setIcon(TImgLists::Icon(TImgList::Image, zOpen ? 21 : 20));
  FForm->EndUpdate();
}

// ---------------------------------------------------------------- synchronisation

void TMainFormF::DataSync() {
  if (TDlg::ShowMsgYN("确定立即与服务器数据同步吗？")) SubmitSync();
}

void TMainFormF::SubmitSync() {
  if (ServerSync) ServerSync->ImmedSync(true, false);
  FForm->ShowUpImg(true);
  FForm->ShowDownImg(true);
  TDlg::SetTipText("同步请求已提交，请在状态栏查看同步状态！");
}

void TMainFormF::DataSyncAll() {
  const int pending = UserMain ? UserMain->NotSyncNum() : 0;
  // The first question appears only when rows are waiting, so with a count of 0 the user answers
  // two questions. A "no" to one of them leaves before anything is requested.
  if (pending > 0 && !TDlg::ShowMsgYN("确定要用放弃未更新到服务器的" + std::to_string(pending) + "行数据吗？")) return;
  if (!TDlg::ShowMsgYN("确定要用服务器的数据覆盖本地数据吗？")) return;
  if (!TDlg::ShowMsgYN("同步过程需要下载大量数据，确定现在开始吗？")) return;
  if (ServerSync) ServerSync->ImmedSync(true, true);
  FForm->ShowUpImg(true);
  FForm->ShowDownImg(true);
  TDlg::SetTipText("同步请求已提交，请在请暂时不用关闭电脑！");
}

// ---------------------------------------------------------------- pages

void TMainFormF::RefreshAllList() {
  QTabWidget* pc = FForm->sPC_Client;
  for (int i = 0; i < pc->count(); ++i) {
    QWidget* tab = pc->widget(i);
    if (tab->objectName() == QLatin1String("stab_Main")) continue;
    if (TFrFrameParentClient* frame = TMainOpenPage::PageFrame(tab)) frame->MessRefreshList();
  }
}

void TMainFormF::ShowEnInfo() {
  if (!UserMain) return;
  FForm->StatusPanel(0)->setText(Q(UserMain->E_Name()));
  FForm->StatusPanel(1)->setText(Q(BranchCaption(UserMain->A_Name(), UserMain->A_IsBegin())));
  FForm->StatusPanel(2)->setText(Q(BookCaption(UserMain->B_Name(), UserMain->BoolAccPerCn())));
  FForm->StatusPanel(3)->setText(Q(UserMain->U_Name()));
  FForm->stb_User->setText(Q(UserCaption(UserMain->U_Name(), UserMain->U_DeptNM())));
}

void TMainFormF::ClostTabPage(int zCurrTabIndex, TTabCloseType zCloseType) {
  QTabWidget* pc = FForm->sPC_Client;
  // The range is worked out once, from the count before anything closes. With five tabs, tctRight
  // on index 2 gives 3..4; tab 4 closes first, which leaves index 3 valid. An empty range makes
  // the loop run zero times.
  const TTabRange range = CloseRange(zCurrTabIndex, pc->count() - 1, zCloseType);
  if (!MainOpenPage) return;
  // from the highest index down: a page that refuses stays, the others still close
  for (int i = range.To; i >= range.From; --i) MainOpenPage->ClosePage(pc->widget(i));
}
