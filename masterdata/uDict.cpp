/*
 * Builds the dictionary window from the table of kinds and swaps the editor on its right side as
 * kinds are chosen. Menu clicks and SetTypeGID both end in BtnClick, which may refuse the change;
 * only when it goes through are the frame, FCurrentTypeID and FCurrentDownBtn replaced together.
 * PressShown then brings the menu back in line with the kind shown. Saving and closing act on
 * whatever editor Page finds as the current frame.
 */
#include "masterdata/uDict.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "masterdata/uDCmmUnit.h"
#include "masterdata/uDictEdit.h"
#include "platform/Skin.h"
#include "shell/uMainForm.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"

namespace {

constexpr const char* kAskDrop = "确定要放弃修改吗！";
constexpr int kMenuW = 176;  // the menu column
constexpr int kPageH = 518;  // the editor's panel

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The editor classes by the names the kinds give.
TFrameClass EditorClass(const std::string& zName) {
  // The names must match the PageClass texts of the kinds exactly; any other name gets the general
  // category editor.
  if (zName == "TFrDCmmUnit") return FrameClassOf<TFrDCmmUnit>();
  if (zName == "TFrDAccountType") return FrameClassOf<TFrDAccountType>();
  if (zName == "TFrDSbjType") return FrameClassOf<TFrDSbjType>();
  return FrameClassOf<TFrDictEdit>();
}

// The menu: the pressed and the hovered button carry the marker bar in the
// colour of the main window's left menu.
const char* const kMenuSheet = R"(
QWidget#spnl_Menu { background-color: @PanelBg; }
QLabel[dictGroup="true"] { color: #8a97a8; padding: 5px 0px 2px 0px; }
QToolButton[dictMenu="true"] { border: none; border-left: 4px solid transparent;
  background-color: transparent; color: @EditText; }
QToolButton[dictMenu="true"]:hover { border-left: 4px solid @BtnBlueActive; background-color: @SelectBg; }
QToolButton[dictMenu="true"]:checked { border-left: 4px solid @BtnBlue; background-color: @SelectBg; font-weight: bold; }
)";

}  // namespace

TFDict::TFDict(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FDict"));
  setWindowTitle(QStringLiteral("数据字典"));
  // the menu down the whole left side; the editor and the buttons beside it
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("sb_Menu"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setFixedWidth(kMenuW);
  spnl_Menu = new QWidget(scroll);
  spnl_Menu->setObjectName(QStringLiteral("spnl_Menu"));
  spnl_Menu->setStyleSheet(hsp::Skin::FillSheet(QString::fromUtf8(kMenuSheet)));
  auto* menu = new QVBoxLayout(spnl_Menu);
  menu->setContentsMargins(0, 4, 0, 4);
  menu->setSpacing(0);
  FMenu = new QButtonGroup(this);
  FMenu->setExclusive(true);
  std::string group;
  int index = 0;
  for (const TDictKind& k : DictKinds()) {
    // A caption is added whenever the group differs from that of the kind before, so the kinds of
    // one group must stand next to each other in the table; otherwise their caption would appear
    // twice.
    if (group != k.Group) {
      group = k.Group;
      auto* caption = new QLabel(Q(group), spnl_Menu);
      caption->setProperty("dictGroup", true);
      caption->setAlignment(Qt::AlignCenter);
      menu->addWidget(caption);
    }
    menu->addWidget(AddMenuButton(k, index++));
  }
  menu->addStretch(1);
  scroll->setWidget(spnl_Menu);
  lay->addWidget(scroll);

  auto* right = new QVBoxLayout();
  right->setContentsMargins(0, 0, 0, 10);
  right->setSpacing(10);
  spnl_R = new QWidget(this);
  spnl_R->setObjectName(QStringLiteral("spnl_R"));
  spnl_R->setFixedSize(TFrSettFrParent::kPageW, kPageH);
  auto* host = new QVBoxLayout(spnl_R);
  host->setContentsMargins(0, 0, 0, 0);
  right->addWidget(spnl_R);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(0, 0, 20, 0);
  bar->addStretch(1);
  SBtn_NextOk = new QPushButton(QStringLiteral("保存"), this);
  SBtn_NextOk->setObjectName(QStringLiteral("SBtn_NextOk"));
  SBtn_No = new QPushButton(QStringLiteral("关闭"), this);
  SBtn_No->setObjectName(QStringLiteral("SBtn_No"));
  for (QPushButton* b : {SBtn_NextOk, SBtn_No}) {
    b->setFixedSize(90, 32);
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  BlueGetColoring(SBtn_NextOk);
  right->addLayout(bar);
  lay->addLayout(right);
  connect(SBtn_NextOk, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseClick(); });
  // The height of 570 is the panel's 518, the spacing and the bottom margin of 10 each, and 32 for
  // the buttons. A change to one of these has to be made here too.
  setFixedSize(kMenuW + TFrSettFrParent::kPageW, kPageH + 52);
}

TFDict::~TFDict() = default;

QToolButton* TFDict::AddMenuButton(const TDictKind& zKind, int zIndex) {
  auto* b = new QToolButton(spnl_Menu);
  b->setObjectName(QStringLiteral("btn_%1").arg(zKind.ID));
  b->setText(QString::fromUtf8(zKind.Caption));
  b->setProperty("dictMenu", true);
  b->setCheckable(true);
  b->setFixedSize(kMenuW, 25);
  b->setCursor(Qt::PointingHandCursor);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  FMenu->addButton(b, zIndex);
  FButtons[zKind.ID] = b;
  // The click handler keeps this pointer as long as the button lives, so zKind must be a lasting
  // element of the kinds table and not a temporary.
  const TDictKind* kind = &zKind;
  connect(b, &QToolButton::clicked, this, [this, kind] { BtnClick(*kind); });
  return b;
}

bool TFDict::ReadData(const std::string&, const ISuperObject&, int zTypeID, bool) {
  SetTypeGID(zTypeID);
  TestNetState();
  return true;
}

void TFDict::SetTypeGID(int zID) {
  // Holds the id that was asked for, even when BtnClick refuses it or it belongs to no kind;
  // FCurrentTypeID holds the kind really shown.
  FTypeGID = zID;
  if (const TDictKind* k = DictKindByID(zID)) BtnClick(*k);
}

QToolButton* TFDict::MenuButton(int64_t zID) const {
  auto it = FButtons.find(zID);
  return it == FButtons.end() ? nullptr : it->second;
}

QAbstractButton* TFDict::CurrentDownBtn() const { return FCurrentDownBtn.data(); }

TFrSettFrParent* TFDict::Page() const { return qobject_cast<TFrSettFrParent*>(CurrentFrame()); }

void TFDict::PressShown() {
  if (FCurrentDownBtn) {
    // A checkable button is already checked when its click arrives. Checking the shown one again
    // makes the exclusive group release the button whose kind was refused.
    FCurrentDownBtn->setChecked(true);
    return;
  }
  // no kind shown: no button stays pressed
  FMenu->setExclusive(false);
  // An exclusive group does not let its checked button be unchecked, so exclusivity is switched
  // off around this loop.
  for (QAbstractButton* b : FMenu->buttons()) b->setChecked(false);
  FMenu->setExclusive(true);
}

void TFDict::BtnClick(const TDictKind& zKind) {
  // Without this exit a second click on the shown kind would build its editor anew and lose the
  // edits.
  if (zKind.ID == FCurrentTypeID) {
    PressShown();
    return;
  }
  // A yes discards nothing by itself: the edits go when CreateNewFrame replaces the page. If the
  // right is then refused below, the page stays as it was, edits included.
  if (TFrSettFrParent* page = Page(); page && page->IsEdit() && !TDlg::ShowMsgYN(kAskDrop)) {
    PressShown();
    return;
  }
  if (UserMain && !CheckRightG(zKind.ID)) {
    PressShown();
    return;
  }
  CreateNewFrame(EditorClass(zKind.PageClass), DictPamm(zKind));
  FCurrentTypeID = static_cast<int>(zKind.ID);
  // Must be set before PressShown, which checks the button held here.
  FCurrentDownBtn = MenuButton(zKind.ID);
  setWindowTitle(QStringLiteral("数据字典 - ") + QString::fromUtf8(zKind.Caption));
  PressShown();
  UpdateFrame(spnl_R, 0, 150);
}

void TFDict::SaveClick() {
  // The result is not used, as the window stays open whether or not the save succeeded.
  if (TFrSettFrParent* page = Page()) page->SaveData(true);
}

void TFDict::CloseClick() {
  // A further close request that arrives while the window is ending asks no second question and
  // sends no second message.
  if (FClosing) return;
  if (TFrSettFrParent* page = Page(); page && page->IsEdit() && !TDlg::ShowMsgYN(kAskDrop)) return;
  // Set only after the question, so that a no leaves the window able to close later.
  FClosing = true;
  done(2);
  // the open lists show what the dictionaries hold now
  if (fMainForm) fMainForm->Message(2026);
}

void TFDict::reject() { CloseClick(); }
