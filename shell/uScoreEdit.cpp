/*
 * Builds the reward window in code, fills it from one background read and sends the cash-out
 * request. The constructor lays out both tabs and starts the read last, when the widgets its
 * completion uses exist. FillData then replaces the ledger, rebuilds the rule frames and updates
 * the total. The list view holds a pointer to FData, so FillData and btnCashOutClick both assign
 * to that member first and then let FList fill itself again.
 */
#include "shell/uScoreEdit.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/uDataPostEx.h"
#include "platform/Skin.h"
#include "shell/uMainMenu.h"
#include "shell/uScoreEditC.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"
#include "ui/uListView.h"

namespace {

constexpr int kW = 760;
constexpr int kH = 560;
constexpr int kPad = 12;
constexpr int kBtnW = 96;
constexpr int kBtnH = 32;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Text(QWidget* parent, const char* zName, const QString& zText) {
  auto* l = new QLabel(zText, parent);
  l->setObjectName(QString::fromLatin1(zName));
  return l;
}

QLabel* Points(QWidget* parent, int64_t zPoints) {
  QLabel* l = Text(parent, "lblPoints", Q(ScorePointsHtml(zPoints)));
  // ScorePointsHtml returns font tags, so the format is fixed as rich text instead of being left
  // to detection.
  l->setTextFormat(Qt::RichText);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

}  // namespace

TFScoreEdit::TFScoreEdit(QWidget* parent) : TFFormParent(parent), FData(ISuperObject::Array()) {
  setObjectName(QStringLiteral("FScoreEdit"));
  setWindowTitle(QStringLiteral("积分奖励"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);
  setFixedSize(kW, kH);

  lblHint = Text(this, "lblHint", QString::fromUtf8(kScoreHint));
  lblHint->setGeometry(kPad, kPad, kW - 2 * kPad, 24);
  lblHint->setStyleSheet(QStringLiteral("color:#E06000;"));

  pgcMain = new QTabWidget(this);
  pgcMain->setObjectName(QStringLiteral("pgcMain"));
  // The tabs start at 42 and are 560 - 36 - 30 - 32 = 462 high, so they end at 504. The buttons
  // start at 516, which leaves one kPad between them.
  pgcMain->setGeometry(kPad, kPad + 30, kW - 2 * kPad, kH - 3 * kPad - 30 - kBtnH);

  tabProgress = new QWidget;
  tabProgress->setObjectName(QStringLiteral("tabProgress"));
  auto* progress = new QVBoxLayout(tabProgress);
  progress->setContentsMargins(8, 8, 8, 8);
  lblTotal = Text(tabProgress, "lblTotal", Q(ScorePointsHtml(0)));
  lblTotal->setTextFormat(Qt::RichText);
  lblTotal->setStyleSheet(QStringLiteral("font-size:16px;"));
  progress->addWidget(lblTotal);
  sbRules = new QScrollArea(tabProgress);
  sbRules->setObjectName(QStringLiteral("sbRules"));
  sbRules->setWidgetResizable(true);
  sbRules->setFrameShape(QFrame::NoFrame);
  sbRules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pnlRules = new QWidget;
  pnlRules->setObjectName(QStringLiteral("pnlRules"));
  auto* rules = new QVBoxLayout(pnlRules);
  rules->setContentsMargins(0, 0, 0, 0);
  rules->setSpacing(6);
  // The stretch stays the last item. FillData inserts the frames in front of it by index, so they
  // stack from the top and spare height collects below them.
  rules->addStretch(1);
  sbRules->setWidget(pnlRules);
  progress->addWidget(sbRules, 1);
  pgcMain->addTab(tabProgress, QStringLiteral("进度"));

  tabDetail = new QWidget;
  tabDetail->setObjectName(QStringLiteral("tabDetail"));
  auto* detail = new QVBoxLayout(tabDetail);
  detail->setContentsMargins(0, 0, 0, 0);
  lvData = new QTreeWidget(tabDetail);
  lvData->setObjectName(QStringLiteral("lvData"));
  detail->addWidget(lvData);
  pgcMain->addTab(tabDetail, QStringLiteral("明细"));

  // Counted from the right edge: 760 - 2 * (12 + 96) = 544 for this button and 652 for the close
  // button, again one kPad apart.
  btnCashOut = AddButton("btnCashOut", QStringLiteral("申请提现"),
                         QRect(kW - 2 * (kPad + kBtnW), kH - kPad - kBtnH, kBtnW, kBtnH));
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(kW - kPad - kBtnW, kH - kPad - kBtnH, kBtnW, kBtnH));
  // Push buttons in a dialog are auto-default in Qt; without this the Enter key could press the
  // cash-out button.
  for (QPushButton* b : {btnCashOut, SBtn_No}) b->setAutoDefault(false);
  GreenGetColoring(btnCashOut);
  RedGetColoring(SBtn_No);

  FList = new TUListView(lvData, &FData);
  FList->setParent(this);
  FList->AddCol("IsTake", "状态", 80);
  FList->AddCol("are_Date", "时间", 150);  // a whole date and time
  FList->AddCol("Dire", "收支", 60, taCenter);
  FList->AddCol("Num", "数量", 125, taRightJustify);
  FList->AddCol("Bala", "余额", 125, taRightJustify);
  FList->AddCol("are_Somm", "备注", 160, taCenter, {tctAutoCol});
  FList->FillGridHeader();

  connect(btnCashOut, &QPushButton::clicked, this, [this] { btnCashOutClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });

  // The second lambda does the server call on the task thread and overwrites d with the answer;
  // the first gets that d as the completion. Only the completion captures this, so the fetching
  // code touches no widget.
  Tasks().Exe(
      ISuperObject::Object(), [this](ISuperObject& d) { FillData(d); },
      [](ISuperObject& d) { d = DataPostEx.Exe("ScoreDB", "ScoreList", nullptr, true); });
}

TFScoreEdit::~TFScoreEdit() = default;

void TFScoreEdit::FillData(const ISuperObject& zAnswer) {
  // A failed read leaves the ledger, the frames and the total as they were.
  if (!TJons::IsValid(zAnswer) || !zAnswer.IsObject()) return;
  // UserMain may be null. The empty object used then gives a rate of 0, so the amounts of points
  // show as 0.
  const int64_t rate = ScoreGoldRate(UserMain ? UserMain->Ver() : ISuperObject());
  FData = TJons::Arr(zAnswer.O("List"));
  const ISuperObject rules = TJons::Arr(zAnswer.O("Rule"));
  // Painting is held back until the frames are replaced, so the half-built list does not show. It
  // must be switched on again on the way out.
  pnlRules->setUpdatesEnabled(false);
  // Deleting a widget also takes it out of its layout, so only the stretch is left and the new
  // frames can be inserted from index 0. FFrames must be cleared with it, as its pointers are
  // dangling from here on.
  for (QFrame* fr : FFrames) delete fr;
  FFrames.clear();
  auto* layout = static_cast<QVBoxLayout*>(pnlRules->layout());
  for (size_t i = 0; i < rules.Length(); ++i) {
    QFrame* fr = NewRuleFrame(rules.At(i), static_cast<int>(i), rate);
    layout->insertWidget(static_cast<int>(i), fr);
    FFrames.push_back(fr);
  }
  lblTotal->setText(Q(ScorePointsHtml(ScoreTotal(rules, rate))));
  pnlRules->setUpdatesEnabled(true);
  FList->FillData(&FData);
}

// Builds one frame from the view ScoreRuleView computed. Both kinds put the caption in column 0
// and the points in column 2 of the first row; a stage rule adds its quota between them and a
// second row with the bar and its target. The frame is a child of pnlRules, but the caller places
// it in the layout.
QFrame* TFScoreEdit::NewRuleFrame(const ISuperObject& zRule, int zIdx, int64_t zRate) {
  const TScoreRuleView v = ScoreRuleView(zRule, zRate);
  auto* fr = new QFrame(pnlRules);
  fr->setObjectName(QStringLiteral("Fr_") + QString::number(zIdx));
  fr->setFixedHeight(v.IsStage ? kScoreStageH : kScorePlainH);
  const bool border = v.IsStage || v.HasBorder;
  fr->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
  // The selector names this one frame. QLabel is itself a QFrame, so a style for the class, or one
  // without a selector, would draw the border around the labels inside as well.
  if (border) fr->setStyleSheet(QStringLiteral("#%1{border:1px solid #D8D8D8;border-radius:4px;}").arg(fr->objectName()));
  auto* grid = new QGridLayout(fr);
  grid->setContentsMargins(10, 6, 10, 6);
  QLabel* caption = Text(fr, "lblCaption", Q(v.Caption));
  QFont f = caption->font();
  f.setBold(true);
  caption->setFont(f);
  grid->addWidget(caption, 0, 0);
  if (v.IsStage) {
    QLabel* quota = Text(fr, "lblQuota", Q(v.Quota));
    quota->setStyleSheet(QStringLiteral("color:#009999;"));
    grid->addWidget(quota, 0, 1);
    grid->addWidget(Points(fr, v.Points), 0, 2);
    auto* bar = new QProgressBar(fr);
    bar->setObjectName(QStringLiteral("pbStage"));
    bar->setRange(0, static_cast<int>(std::max<int64_t>(v.BarMax, 0)));
    // Progress can pass the target, so it is held within the bar: Value 130 with a target of 100
    // shows 100/100. The upper limit is raised to at least 0 because std::clamp needs a limit that
    // is not below the lower one.
    bar->setValue(static_cast<int>(std::clamp<int64_t>(v.BarPos, 0, std::max<int64_t>(v.BarMax, 0))));
    bar->setFormat(QStringLiteral("%v/%m"));
    bar->setMinimumWidth(0);
    // With the Ignored policy the bar's own size hint does not widen the columns; it takes the
    // width the grid gives it.
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grid->addWidget(bar, 1, 0, 1, 2);
    grid->addWidget(Text(fr, "lblTarget", Q(v.Target)), 1, 2, Qt::AlignRight);
  } else {
    grid->addWidget(Points(fr, v.Points), 0, 2);
  }
  grid->setColumnStretch(0, 1);
  return fr;
}

bool TFScoreEdit::btnCashOutClick() {
  // The demo account is turned away before the question, and nothing is sent until the user has
  // agreed.
  if (TMainMenu::IsDome(true)) return false;
  if (!TDlg::ShowMsgYN("确定现在申请提现吗")) return false;
  // Unlike the list read, this call runs directly in the click handler, so the window waits for
  // the answer.
  const ISuperObject answer = DataPostEx.Exe("ScoreDB", "CashOut", nullptr, true);
  if (!TJons::IsValid(answer)) return false;  // its message is shown
  // The answer is accepted as the bare ledger array or as an object holding it under "List". The
  // rule frames and the total are not rebuilt here.
  FData = answer.IsArray() ? answer : TJons::Arr(answer.O("List"));
  FList->FillData(&FData);
  return true;
}

void ShowScoreEdit() {
  auto dlg = std::make_unique<TFScoreEdit>();
  TDlg::ShowDlgM(dlg.get());
}
