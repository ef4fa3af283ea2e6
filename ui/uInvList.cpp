#include "ui/uInvList.h"

#include <QEvent>
#include <QFrame>

#include <algorithm>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/Skin.h"
#include "platform/ToggleSwitch.h"
#include "shell/uRecordNo.h"
#include "ui/uBaseLC.h"
#include "ui/uDialog.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uSignDlg.h"
#include "ui/uTool.h"

namespace {

// The valid/all switch on the top tool panel: 98 × 27, its right edge where
// the design puts it (left 907 on a panel 1004 wide), 17 from the top as far
// as the panel's height allows.
constexpr int kSwitchW = 98, kSwitchH = 27, kSwitchRight = 1004 - 907, kSwitchTop = 17;
constexpr int kLeftBarW = 5;

// The list pages alive, for the notice of a document saved elsewhere.
std::vector<TFrInvList*>& OpenLists() {
  static std::vector<TFrInvList*> pages;
  return pages;
}

}  // namespace

TFrInvList::TFrInvList(QWidget* AOwner) : TFrBusnListParent(AOwner) {
  swVirtual = new hsp::ToggleSwitch(QStringLiteral("有效记录"), QStringLiteral("全部记录"), spnl_TopTool);
  swVirtual->setObjectName(QStringLiteral("swVirtual"));
  swVirtual->setFixedSize(kSwitchW, kSwitchH);
  swVirtual->setCursor(Qt::PointingHandCursor);
  swVirtual->setChecked(true);
  swVirtual->hide();
  pnlLeftBar = new QFrame(spnl_TopInput);
  pnlLeftBar->setObjectName(QStringLiteral("pnlLeftBar"));
  hsp::Skin::SetSection(pnlLeftBar, QString::fromLatin1(hsp::section::Griph));
  pnlLeftBar->setGeometry(0, 0, kLeftBarW, spnl_TopInput->height());
  spnl_TopTool->installEventFilter(this);
  spnl_TopInput->installEventFilter(this);
  // the list layout's grid: rows sorted by a click on a caption
  ASG_Data->SetSortOnHeaderClick(true);
  OpenLists().push_back(this);
}

TFrInvList::~TFrInvList() {
  std::vector<TFrInvList*>& open = OpenLists();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  // the work of a read still running uses the controller: wait for it, and
  // drop the completions before the controller and the form logic go
  Tasks().Drop();
  Tasks().WaitWork();
  ASG_Data->ClearRows();
  if (GridE()) GridE()->GridData()->SetDataRow(nullptr);
  qPurList.reset();
  qInvObj.reset();
}

void TFrInvList::InstallListHooks() {
  TBaseLC::InstallGroupMaker();
  TListRouteBase::SetAskHook([](const std::string& zText) { return TDlg::ShowMsgYN(zText); });
  TListRouteBase::SetInputStrHook([](const std::string& pCaption, const std::string& pPrompt, std::string& pValue,
                                     bool pIsEmpty, int pLength) {
    return TDlg::ShowInputStr(pCaption, pPrompt, pValue, pIsEmpty, pLength);
  });
  TListRouteBase::SetSignDlgHook([] { return ShowSignDlg(); });
  TListRouteBase::SetOpenHook(
      [](int zTypeID, const std::string& zID, TOpenType zOpenType, const ISuperObject& zData) {
        return TDlg::OpenMenu(zTypeID, zData, zID, zOpenType);
      });
}

void TFrInvList::RemoveListHooks() {
  TListRouteBase::SetGroupMaker(nullptr);
  TListRouteBase::SetAskHook(nullptr);
  TListRouteBase::SetInputStrHook(nullptr);
  TListRouteBase::SetSignDlgHook(nullptr);
  TListRouteBase::SetOpenHook(nullptr);
}

bool TFrInvList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == spnl_TopTool) {
      const int top = std::max(0, std::min(kSwitchTop, spnl_TopTool->height() - kSwitchH));
      swVirtual->move(spnl_TopTool->width() - kSwitchRight, top);
    } else if (watched == spnl_TopInput) {
      pnlLeftBar->setGeometry(0, 0, kLeftBarW, spnl_TopInput->height());
    }
  }
  return TFrBusnListParent::eventFilter(watched, event);
}

bool TFrInvList::IsValidOnly() const { return swVirtual->isChecked(); }

void TFrInvList::Init(const ISuperObject& pParm) {
  TFrBusnListParent::Init(pParm);
  Tasks().Queue([this, pParm] { SetUp(pParm); });
}

void TFrInvList::SetUp(const ISuperObject& pParm) {
  qInitIsRead = false;
  try {
    qPurList = std::make_unique<TInvListC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
    qInvObj = std::make_unique<TInvListF>(this);
    qInvObj->Init();
  } catch (const std::exception& e) {
    // the page stays without controller; nothing of a read has started
    Tasks().WaitWork();
    qInvObj.reset();
    qPurList.reset();
    TDlg::ShowMsgW(e.what());
    return;
  }
  AddMFPanel(spnl_TopInput);
  RegPnlRowSize(spnl_TopInput);
  // the conditions flow at the panel's width now: a page laid out before its
  // conditions were made gets no further resize to flow them by
  AutoPnlResize(spnl_TopInput);
  swVirtual->setVisible(qPurList->ShowValidSwitch());
  // the tool bar keeps clear of the switch: what finds no room left of it
  // waits in the bar's overflow menu
  if (swVirtual->isVisibleTo(this)) {
    QMargins pad = spnl_TopTool->contentsMargins();
    pad.setRight(kSwitchRight + 8);
    spnl_TopTool->setContentsMargins(pad);
    if (qInvObj && qInvObj->FTool()) qInvObj->FTool()->UpdatePost();
  }
}

void TFrInvList::Action() {
  TFrBusnListParent::Action();
  Tasks().Queue([this] { ReShow(); });
}

void TFrInvList::ReShow() {
  AutoPnlResize(spnl_TopInput);
  if (!qInvObj) return;
  qInvObj->SetCaption();
  if (qInitIsRead) qInvObj->ActionReadFromDB();
  qInitIsRead = true;
}

void TFrInvList::MessRefreshList() {
  // a page still setting up reads on its own
  if (qInvObj && qInitIsRead) qInvObj->RefreshList();
}

void TFrInvList::DocSaved(const std::vector<int64_t>& zTypeIDs) {
  CountDocsSaved();
  // A document that moves a partner's receivable or payable changes the
  // balances the customer and supplier lists show.
  std::vector<int64_t> types = zTypeIDs;
  if (RecCatalog && std::any_of(zTypeIDs.begin(), zTypeIDs.end(), [](int64_t t) { return RecCatalog->GetIsRP(t); })) {
    types.push_back(kCustomerListType);
    types.push_back(kSupplierListType);
  }
  // a copy: a page may close while another one reads
  const std::vector<TFrInvList*> pages = OpenLists();
  for (TFrInvList* page : pages) {
    if (std::find(OpenLists().begin(), OpenLists().end(), page) == OpenLists().end() || !page->qPurList) continue;
    const TListGroup& group = page->qPurList->ListRoute().ReType();
    if (std::any_of(types.begin(), types.end(), [&](int64_t t) { return group.ListsType(t); }))
      page->MessRefreshList();
  }
}

void TFrInvList::SBtn_OkClick() {
  if (qInvObj) qInvObj->ReadFromDataBase();
}
