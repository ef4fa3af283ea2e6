#pragma once
// TFScoreEdit ("积分奖励"), opened by either reward counter of the main
// window: the progress of every reward rule and the points ledger of the
// company account, with the cash-out request. Nothing is kept here: the
// ledger and the rules come from the server ("ScoreDB"."ScoreList") on a
// task thread when the window is made.
//
//   hint above the tabs  "提示：每100枚恒币将自动进位为1恒锭.每一枚恒锭可提现1元."
//   tab "进度"   the points the rules can still give ("可获总额" n+ "恒币"),
//               and a frame per rule, stacked from the top ("Fr_" + its
//               position): a progress frame for a rule with stages, a plain
//               one otherwise (texts of ScoreRuleView, shell/uScoreEditC.h);
//               every number of points times the multiplier av_GoldRate;
//   tab "明细"   the ledger: 状态, 时间, 收支, 数量, 余额, 备注.
//   "申请提现"   refused for the demo account; asks "确定现在申请提现吗"; a
//               valid answer of "ScoreDB"."CashOut" becomes the ledger.
//
// ShowScoreEdit creates the window, shows it modally and frees it. Main
// thread only; the list read runs on a task thread.

#include <memory>
#include <vector>

#include "core/uSuperObject.h"
#include "ui/uFormParent.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class TUListView;

class TFScoreEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFScoreEdit(QWidget* parent = nullptr);
  ~TFScoreEdit() override;

  QLabel* lblHint;
  QTabWidget* pgcMain;
  QWidget* tabProgress;  // "进度"
  QWidget* tabDetail;    // "明细"
  QLabel* lblTotal;      // the header text of "进度"
  QScrollArea* sbRules;
  QWidget* pnlRules;
  QTreeWidget* lvData;
  QPushButton* btnCashOut;  // "申请提现"
  QPushButton* SBtn_No;     // "关闭"

  // The completion of the list read: the ledger and a frame per rule from a
  // valid answer.
  void FillData(const ISuperObject& zAnswer);
  // "申请提现": true when a valid answer became the ledger.
  bool btnCashOutClick();

  const ISuperObject& Ledger() const { return FData; }
  const std::vector<QFrame*>& RuleFrames() const { return FFrames; }
  int Pending() { return Tasks().Pending(); }

 private:
  QFrame* NewRuleFrame(const ISuperObject& zRule, int zIdx, int64_t zRate);
  ISuperObject FData;
  TUListView* FList = nullptr;
  std::vector<QFrame*> FFrames;
};

void ShowScoreEdit();
