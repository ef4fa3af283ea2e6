#pragma once
// The referral screen TFShare ("分享好友"), opened by the main window's
// "+1000枚恒锭" button: how referrals are rewarded, and the friends the
// company registered so far. Nothing is kept here: the list comes from the
// server ("WelfareDB") each time.
//
//   tab "分享好友"   the caption, "好友分享登记" (the friend registration,
//                   shell/uShareEdit; the list is read again after it
//                   registered one), "分享图片" (the share picture,
//                   shell/uShareImg) and the text under "分享说明";
//   tab "历史分享"   the friend grid "OldShare": 序, 姓名, 手机号, 公司名称,
//                   区域, 登记时间, 登记状态, 好友状态, 到账恒币, 到账恒锭 and
//                   the delete link, the rows completed by FillShareRow
//                   (shell/uShareC.h). The delete link asks "确定要删除该好友
//                   吗？" and deletes under the overlay "正在删除，请稍后..."; the
//                   answer becomes the list.
//
// ShowShare creates the dialog, Init, shows it modally (TDlg::ShowDlgM) and
// frees it. Main thread only; the list is read on a task thread.

#include <memory>

#include "core/uSuperObject.h"
#include "ui/uFormParent.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TGridE;
namespace hsp {
class DataGrid;
}

class TFShare : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFShare(QWidget* parent = nullptr);
  ~TFShare() override;

  QTabWidget* pgcMain;
  QWidget* tabShare;    // "分享好友"
  QWidget* tabHistory;  // "历史分享"
  QLabel* lblCaption;
  QToolButton* btnShareEdit;  // "好友分享登记"
  QToolButton* btnShareImg;   // "分享图片"
  QLabel* lblNode;            // under "分享说明"
  hsp::DataGrid* ASG_Data;
  QPushButton* SBtn_No;  // "关闭"

  // The first tab, the grid's columns, and the list read.
  void Init();
  // Reads the list on a task thread; the completion fills the grid.
  void ReadList();
  // Fills the grid from an answer of "GetShareList" or "DelShareRow"; an
  // answer that is not valid leaves the list as it was.
  void FillList(const ISuperObject& zAnswer);
  // The delete link of a grid row.
  bool DelShareRow(int zRow);
  void btnShareEditClick();
  void btnShareImgClick();

  const ISuperObject& Rows() const { return FRows; }
  TGridE* Grid() const { return FGridE.get(); }
  // Tasks started and not completed: a test waits for the list read.
  int Pending() { return Tasks().Pending(); }

 private:
  ISuperObject FRows;
  std::unique_ptr<TGridE> FGridE;
};

void ShowShare();
