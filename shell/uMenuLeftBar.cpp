/*
 * Builds one column of the left menu from the record groups the catalogue held when the section
 * was constructed, and keeps that column fitted to its panel. CreateMenus turns the planned
 * entries into child widgets of spnl_Menu and records them in qMenuItems, the list LayoutWidths
 * walks when the panel changes size. Clicks on entries and quick buttons both end in BtnClick,
 * which opens the number stored as the button's menu tag.
 */
#include "uMenuLeftBar.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

#include "shell/uMenuForm.h"
#include "shell/uMenuLayout.h"
#include "shell/uRecordNo.h"

using namespace menusize;

namespace {

constexpr int kWidth = 200;

}  // namespace

TFrMenuLeftBar::TFrMenuLeftBar(QWidget* AOwner) : TFrFrameParent(AOwner) {
  setObjectName(QStringLiteral("FrMenuLeftBar"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, kLeftPadding, 0, kLeftPadding);
  lay->setSpacing(0);
  spnl_Menu = new QWidget(this);
  spnl_Menu->setObjectName(QStringLiteral("spnl_Menu"));
  lay->addWidget(spnl_Menu);
  spnl_Menu->installEventFilter(this);
  FGroup = new QButtonGroup(this);
  FGroup->setExclusive(true);
  // RecGNo() hands out the list without loading the catalogue, so the catalogue must have been
  // read before a section is made.
  qMenuList = RecCatalog ? RecCatalog->RecGNo() : ISuperObject();
  resize(kWidth, 2 * kLeftPadding);
}

TFrMenuLeftBar::~TFrMenuLeftBar() = default;

void TFrMenuLeftBar::CreateMenus(int64_t zManuID) {
  // Cleared first, because the entry it points to may be among those deleted next. Deleting a
  // button also takes it out of FGroup and drops its connections.
  FCurrent = nullptr;
  for (QWidget* w : qMenuItems) delete w;
  qMenuItems.clear();
  qManuID = zManuID;
  CurrentData = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(qMenuList))
    if (TJons::IV(r, "reg_MenuID") == zManuID) CurrentData.Add(r);
  const std::vector<TLeftMenuItem> plan = PlanLeftMenu(qMenuList, zManuID);
  for (const TLeftMenuItem& it : plan) {
    if (it.Kind == TLeftMenuItem::lmLine) {
      auto* line = new QFrame(spnl_Menu);
      line->setObjectName(QStringLiteral("line_%1").arg(it.ID));
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      line->setGeometry(0, it.Y, spnl_Menu->width(), kToolLineW);
      line->show();
      qMenuItems.push_back(line);
      continue;
    }
    auto* b = new TMenuItemBtn(TMenuItemBtn::mbLeftEntry, spnl_Menu);
    b->setObjectName(QStringLiteral("btn_%1").arg(it.ID));
    b->setText(QString::fromStdString(it.Caption));
    b->SetIsNet(it.IsNet);
    b->setCheckable(true);
    // Kept on the widget so that LayoutWidths can apply the same right-hand gap later without the
    // plan.
    b->setProperty("hasExc", it.HasExc);
    b->setGeometry(0, it.Y, spnl_Menu->width() - (it.HasExc ? kLeftQuickNewIn : 0), kLeftEntryH);
    SetMenuTag(b, it.ID);
    FGroup->addButton(b);
    b->installEventFilter(this);
    connect(b, &QAbstractButton::clicked, this, [this, b] { BtnClick(b); });
    b->show();
    qMenuItems.push_back(b);
    if (it.QuickNew != 0) {
      auto* q = new TQuickNewBtn(QuickGlyph(), spnl_Menu);
      q->setObjectName(QStringLiteral("btn_s%1").arg(it.QuickNew));
      q->setGeometry(spnl_Menu->width() - kLeftQuickNewIn, it.Y, kLeftQuickNewW, kLeftEntryH);
      SetMenuTag(q, it.QuickNew);
      connect(q, &QAbstractButton::clicked, this, [this, q] { BtnClick(q); });
      q->show();
      qMenuItems.push_back(q);
    }
  }
  FHeightNow = LeftMenuHeight(plan);
  resize(width(), FHeightNow);
}

int TFrMenuLeftBar::FHeight() const { return FHeightNow; }

void TFrMenuLeftBar::BtnClick(QObject* Sender) { OpenMenuTag(MenuTag(Sender)); }

void TFrMenuLeftBar::LayoutWidths() {
  const int w = spnl_Menu->width();
  for (QWidget* c : qMenuItems) {
    // Quick buttons keep their size and follow the right edge; the rest stretch. A separator has
    // no hasExc property, which reads as false, so it takes the full width.
    if (qobject_cast<TQuickNewBtn*>(c))
      c->move(w - kLeftQuickNewIn, c->y());
    else
      c->resize(w - (c->property("hasExc").toBool() ? kLeftQuickNewIn : 0), c->height());
  }
}

bool TFrMenuLeftBar::eventFilter(QObject* watched, QEvent* e) {
  if (watched == spnl_Menu && e->type() == QEvent::Resize) {
    LayoutWidths();
  } else if (auto* b = qobject_cast<TMenuItemBtn*>(watched)) {
    if (e->type() == QEvent::Enter) FCurrent = b;
    // Only the entry that is still current clears the pointer, so a late Leave cannot wipe out an
    // entry entered since.
    if (e->type() == QEvent::Leave && FCurrent == b) FCurrent = nullptr;
  }
  return TFrFrameParent::eventFilter(watched, e);
}
