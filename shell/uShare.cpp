/*
 * Builds the referral window, keeps its friend list in step with the server and opens the two
 * sharing dialogs. The constructor creates the widgets, and Init must follow it, since it defines
 * the grid columns, binds FRows to the grid and starts the first read. The read and a deletion
 * both end in FillList, which completes the rows, stores them in FRows and refills the grid.
 * Registering a friend starts the read again.
 */
#include "shell/uShare.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QGroupBox>

#include "core/uDataPostEx.h"
#include "platform/DataGrid.h"
#include "platform/Skin.h"
#include "shell/uShareC.h"
#include "shell/uShareEdit.h"
#include "shell/uShareImg.h"
#include "ui/uDialog.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"

namespace {

constexpr int kW = 960;
constexpr int kH = 560;
constexpr int kPad = 12;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;

constexpr const char* kShareNode =
    "1. 通过“好友分享登记”录入好友的信息，或把“分享图片”中的二维码发给好友扫描注册；\n"
    "2. 好友在登记后3个月内注册恒算宝，您即可获得恒币奖励；\n"
    "3. 好友注册后持续使用恒算宝，您还将按其使用情况获得更多恒币奖励；\n"
    "4. 每100枚恒币自动进位为1恒锭，每一枚恒锭可提现1元，分享次数不封顶。";

QToolButton* CommandButton(QWidget* parent, const char* zName, const QString& zText, const QString& zHint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(zName));
  b->setText(zText);
  b->setToolTip(zHint);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setCursor(Qt::PointingHandCursor);
  b->setFixedSize(200, 56);
  b->setStyleSheet(QStringLiteral("font-size:16px;"));
  return b;
}

}  // namespace

TFShare::TFShare(QWidget* parent) : TFFormParent(parent), FRows(ISuperObject::Array()) {
  setObjectName(QStringLiteral("FShare"));
  setWindowTitle(QStringLiteral("分享好友"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);
  setFixedSize(kW, kH);

  pgcMain = new QTabWidget(this);
  pgcMain->setObjectName(QStringLiteral("pgcMain"));
  // The tabs are 560 - 36 - 32 = 492 high and end at 504; the close button starts at 516, one kPad
  // lower.
  pgcMain->setGeometry(kPad, kPad, kW - 2 * kPad, kH - 3 * kPad - kBtnH);

  tabShare = new QWidget;
  tabShare->setObjectName(QStringLiteral("tabShare"));
  auto* share = new QVBoxLayout(tabShare);
  share->setContentsMargins(24, 20, 24, 20);
  share->setSpacing(18);
  lblCaption = new QLabel(QStringLiteral("分享双重礼，次数不封顶！！！"), tabShare);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setStyleSheet(QStringLiteral("color:#E06000;font-size:24px;font-weight:bold;"));
  share->addWidget(lblCaption, 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(40);
  btnShareEdit = CommandButton(tabShare, "btnShareEdit", QStringLiteral("好友分享登记"),
                               QStringLiteral("手动录入好友的信息\r\n3个月内好友注册即可"));
  btnShareImg = CommandButton(tabShare, "btnShareImg", QStringLiteral("分享图片"),
                              QStringLiteral("通过二维码图片分享给好友\r\n好友扫描后即可"));
  GreenGetColoring(btnShareEdit);
  BlueGetColoring(btnShareImg);
  // Equal stretches on both sides keep the two buttons centred.
  buttons->addStretch(1);
  buttons->addWidget(btnShareEdit);
  buttons->addWidget(btnShareImg);
  buttons->addStretch(1);
  share->addLayout(buttons);
  auto* nodeBox = new QGroupBox(QStringLiteral("分享说明"), tabShare);
  nodeBox->setObjectName(QStringLiteral("gbNode"));
  auto* nodeLayout = new QVBoxLayout(nodeBox);
  lblNode = new QLabel(QString::fromUtf8(kShareNode), nodeBox);
  lblNode->setObjectName(QStringLiteral("lblNode"));
  lblNode->setWordWrap(true);
  lblNode->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNode->setStyleSheet(QStringLiteral("font-size:14px;line-height:160%;"));
  nodeLayout->addWidget(lblNode);
  // The stretch factor gives this box the height the caption and the buttons leave over.
  share->addWidget(nodeBox, 1);
  pgcMain->addTab(tabShare, QStringLiteral("分享好友"));

  tabHistory = new QWidget;
  tabHistory->setObjectName(QStringLiteral("tabHistory"));
  auto* history = new QVBoxLayout(tabHistory);
  history->setContentsMargins(0, 0, 0, 0);
  ASG_Data = new hsp::DataGrid(tabHistory);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  ASG_Data->SetGridLines(true);
  ASG_Data->SetRowSelect(true);
  ASG_Data->SetWordWrap(false);
  history->addWidget(ASG_Data);
  pgcMain->addTab(tabHistory, QStringLiteral("历史分享"));

  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(kW - kPad - kBtnW, kH - kPad - kBtnH, kBtnW, kBtnH));
  SBtn_No->setAutoDefault(false);
  RedGetColoring(SBtn_No);

  FGridE = std::make_unique<TGridE>(ASG_Data, "OldShare");
  // The column and the link text are ignored, so a click on any link of a row asks to delete that
  // row. A second link column would need a test of the column here.
  ASG_Data->OnAnchorClick = [this](int, int r, const QString&) { DelShareRow(r); };

  connect(btnShareEdit, &QToolButton::clicked, this, [this] { btnShareEditClick(); });
  connect(btnShareImg, &QToolButton::clicked, this, [this] { btnShareImgClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

// The grid widget is a child and is destroyed by the base destructor, after this body. The
// handler, which captures this, is therefore removed first, and FGridE is freed while the widget
// it was built on still exists.
TFShare::~TFShare() {
  if (ASG_Data) ASG_Data->OnAnchorClick = nullptr;
  FGridE.reset();
}

void TFShare::Init() {
  pgcMain->setCurrentIndex(0);
  TGridStrc& s = *FGridE->GridStrc();
  // The columns are cleared first so that calling Init again does not add them twice.
  s.ColClear();
  s.AddCol("", "序", 35, taCenter, {tctNode}, false);
  s.AddCol("as_ToCustName", "姓名", 70, taLeftJustify, {tctNode}, false);
  s.AddCol("as_ToTel", "手机号", 90, taLeftJustify, {tctNode}, false);
  s.AddCol("as_ToCoName", "公司名称", 170, taLeftJustify, {tctNode}, false);
  s.AddCol("as_Qy", "区域", 100, taLeftJustify, {tctNode}, false);
  s.AddCol("as_Date", "登记时间", 75, taLeftJustify, {tctNode}, false);
  s.AddCol("as_State", "登记状态", 80, taLeftJustify, {tctNode}, false);
  s.AddCol("av_ToState", "好友状态", 80, taLeftJustify, {tctNode}, false);
  s.AddCol("as_Gold", "到账恒币", 65, taRightJustify, {tctNode}, false);
  s.AddCol("as_YuanBao", "到账恒锭", 65, taRightJustify, {tctNode}, false);
  s.AddCol("Del", "...", 50, taCenter, {tctRemove, tctAutoCol}, false);
  s.FillGridHeader();
  // The grid gets the address of FRows. Later answers are assigned to that same member, so the
  // binding holds and only FillGridData has to be called again.
  FGridE->GridData()->SetDataRow(&FRows);
  FGridE->GridData()->FillGridData();
  // The read comes last, when columns and binding are ready for FillList. Until the answer arrives
  // the grid shows the empty array from the constructor.
  ReadList();
}

void TFShare::ReadList() {
  // The fetching lambda captures nothing and only replaces d with the answer; FillList, which
  // changes the grid, runs as the completion.
  Tasks().Exe(
      ISuperObject::Object(), [this](ISuperObject& d) { FillList(d); },
      [](ISuperObject& d) { d = DataPostEx.Exe("WelfareDB", "GetShareList", ISuperObject::Object(), true); });
}

void TFShare::FillList(const ISuperObject& zAnswer) {
  if (!TJons::IsValid(zAnswer) || !zAnswer.IsArray()) return;
  // The rows are completed before they are stored, because the grid shows columns such as "as_Qy"
  // that FillShareRow computes.
  FillShareRows(zAnswer);
  FRows = zAnswer;
  FGridE->GridData()->FillGridData();
}

// Deletes the friend shown in a grid row and returns true only when the server's answer has become
// the new list. A row without an id, a declined question or an invalid answer returns false and
// leaves the list unchanged.
bool TFShare::DelShareRow(int zRow) {
  const ISuperObject row = FGridE->GridData()->GetRowData(zRow);
  if (!row.IsObject() || TJons::S(row, "as_ID").empty()) return false;
  if (!TDlg::ShowMsgYN("确定要删除该好友吗？")) return false;
  ISuperObject data = ISuperObject::Object();
  // Only the id is sent; the row itself is not removed locally, as the answer brings the whole
  // list.
  data.SetS("ID", TJons::S(row, "as_ID"));
  BeginWaitSave("正在删除，请稍后...");
  ISuperObject answer;
  try {
    // The overlay has to be ended on both ways out. Without the catch an exception would leave it
    // up; it is passed on afterwards.
    answer = DataPostEx.Exe("WelfareDB", "DelShareRow", data, true);
  } catch (...) {
    EndWaitSave();
    throw;
  }
  EndWaitSave();
  // FillList makes the same test but returns nothing, so it is repeated here to report failure to
  // the caller.
  if (!TJons::IsValid(answer) || !answer.IsArray()) return false;
  FillList(answer);
  return true;
}

void TFShare::btnShareEditClick() {
  // A dialog closed without a registration returns false and saves a needless read.
  if (ShowShareEdit("")) ReadList();
}

void TFShare::btnShareImgClick() { ShowShareImg(); }

void ShowShare() {
  auto dlg = std::make_unique<TFShare>();
  // Init runs before the modal loop, and its read can complete while the dialog is already open.
  dlg->Init();
  TDlg::ShowDlgM(dlg.get());
}
