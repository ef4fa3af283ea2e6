/*
 * Builds the page frame that record lists share: a caption bar, a condition bar and a grid panel
 * in one column, the grid panel taking the height left over. The constructor creates the widgets
 * first and the grid bundle last, because the bundle is built on the finished grid. Afterwards
 * control comes in through events: resizes of the two bars pass the event filter to their layout
 * methods, and a rename of the frame points the grid settings at another key.
 */
#include "uBusnListParent.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/BgrColor.h"
#include "platform/DataGrid.h"
#include "platform/Skin.h"
#include "ui/uDm.h"
#include "ui/uGrid.h"
#include "ui/uGridIni.h"

namespace {

// The settings key of a frame: its name, or its class name without the
// leading "T" while it has none.
std::string SettingsKey(const QObject* frame) {
  // While the constructor runs, metaObject() still answers for this class and not for a
  // descendant, so a frame without a name starts with the key "FrBusnListParent".
  if (!frame->objectName().isEmpty()) return frame->objectName().toStdString();
  std::string cls = frame->metaObject()->className();
  return cls.size() > 1 && cls[0] == 'T' ? cls.substr(1) : cls;
}

}  // namespace

TFrBusnListParent::TFrBusnListParent(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  resize(1024, 798);
  QVBoxLayout* column = PageBody(this, sPanel1, 10, 10);

  spnl_TopTool = PagePanel(sPanel1, "spnl_TopTool");
  spnl_TopTool->setFixedHeight(41);
  lbl_Caption = new QLabel(spnl_TopTool);
  lbl_Caption->setObjectName(QStringLiteral("lbl_Caption"));
  QFont cf = lbl_Caption->font();
  cf.setPixelSize(20);
  cf.setBold(true);
  lbl_Caption->setFont(cf);
  spnl_TopTool->installEventFilter(this);
  column->addWidget(spnl_TopTool);

  spnl_TopInput = PagePanel(sPanel1, "spnl_TopInput");
  spnl_TopInput->setFixedHeight(48);
  spnl_TopInput->installEventFilter(this);
  column->addWidget(spnl_TopInput);

  spnl_Grid = PagePanel(sPanel1, "spnl_Grid");
  auto* gridBox = new QVBoxLayout(spnl_Grid);
  gridBox->setContentsMargins(0, 0, 0, 0);
  gridBox->setSpacing(0);
  ASG_Data = new hsp::DataGrid(spnl_Grid);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  ASG_Data->SetDefaultRowHeight(26);
  ASG_Data->SetFixedRowHeight(26);
  ASG_Data->SetFixedColWidth(20);
  ASG_Data->SetGridLines(true);
  ASG_Data->SetRowSelect(true);
  ASG_Data->SetColumnSizing(true);
  ASG_Data->SetHoverRowColor(TDm::BGColor(cltSelect));
  ASG_Data->SetSortIndicatorShown(true);
  ASG_Data->SetSelectionColors(hsp::BgrToColor(kSelectionBgr), Qt::white);
  ASG_Data->SetSelectionOnlyWithFocus(true);
  ASG_Data->SetWordWrap(false);
  gridBox->addWidget(ASG_Data);
  spnl_Page = PagePanel(spnl_Grid, "spnl_Page");
  AHL_PageL = new QLabel(spnl_Page);
  AHL_PageL->setObjectName(QStringLiteral("AHL_PageL"));
  AHL_PageR = new QLabel(spnl_Page);
  AHL_PageR->setObjectName(QStringLiteral("AHL_PageR"));
  edt_RowNum = new QLineEdit(spnl_Page);
  edt_RowNum->setObjectName(QStringLiteral("edt_RowNum"));
  spnl_Page->hide();
  gridBox->addWidget(spnl_Page);
  column->addWidget(spnl_Grid, 1);

  // The quick view goes through this bundle, so SetIsShowTip has an effect only after this line.
  qGridE = std::make_unique<TGridE>(ASG_Data, SettingsKey(this));
  SetIsShowTip(true);
  // The page manager names the frame after its tab: the widths follow the name.
  connect(this, &QObject::objectNameChanged, this, [this] {
    if (qGridE) qGridE->GridIni()->FName(SettingsKey(this));
  });
}

// The bundle goes first, while the grid it was given still exists: the grid is a child widget,
// deleted later by the QWidget destructor. The body stands here because the header only
// forward-declares TGridE.
TFrBusnListParent::~TFrBusnListParent() { qGridE.reset(); }

void TFrBusnListParent::SetIsShowTip(bool v) {
  if (qGridE) qGridE->SetIsTipForm(v);
}

QWidget* TFrBusnListParent::FirstInput() const {
  // isVisibleTo(window()) asks whether the grid would show once its window does, so the answer is
  // already right before the window is shown.
  if (ASG_Data->isEnabled() && ASG_Data->isVisibleTo(window())) return ASG_Data;
  return TFrFrameParentClient::FirstInput();
}

void TFrBusnListParent::spnl_TopToolResize() {
  // The label takes its text's size before its height is used. In the 41 high bar a label 25 high
  // lands at (41 - 25) / 2 = 8; one taller than the bar is held at 0.
  lbl_Caption->adjustSize();
  lbl_Caption->move(lbl_Caption->x(), std::max(0, (spnl_TopTool->height() - lbl_Caption->height()) / 2));
  CaptionResize(spnl_TopTool);
}

void TFrBusnListParent::spnl_TopInputResize() { AutoPnlResize(spnl_TopInput); }

bool TFrBusnListParent::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == spnl_TopTool) spnl_TopToolResize();
    if (watched == spnl_TopInput) spnl_TopInputResize();
  }
  // The resize is only observed: the event goes on to the base filter, so the panels still handle
  // it themselves.
  return TFrFrameParentClient::eventFilter(watched, event);
}
