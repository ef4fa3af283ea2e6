#pragma once
// TFImportWizard: "批量导入", the import wizard of a list page's "T_Input"
// (record groups 9004 commodities, 8001 customers, 8002 suppliers, 8010 CRM
// resources). Four pages in a stacked widget under a row of round step
// buttons: choose the file (with the template download), the check of the
// file (the messages of the read), the extra information (the tree of new
// entries), and the import. The importer (uImportBase and its kinds) does
// all the deciding; the dialog shows its pages and messages.
//
// "下一步" runs the importer's check of the page shown, queued so that the
// dialog paints first, behind the wait overlay; "上一步" goes back. The last
// page checks that the server answers (PingHost on a task thread); without
// it "立即导入" stays disabled and lblNet says why. "立即导入" sends on a task
// thread behind the overlay; on success the workbook gets its new name
// (" 导入成功"), the tip "导入数据成功！" shows and the dialog ends with 6.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "ui/uFormParent.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TImportBase;
class TUListView;
class TUTreeView;

class TFImportWizard : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFImportWizard(QWidget* parent = nullptr);
  ~TFImportWizard() override;

  // ---- components
  QPushButton* btnStep[4];
  QLabel* lblStep[4];
  QStackedWidget* pMain;
  QWidget* stSeleteFile;
  QWidget* stCheckFile;
  QWidget* stCheckOther;
  QWidget* stDone;
  QPushButton* btnDownLoadFile;
  QLineEdit* edtFile;
  QPushButton* btnSelectFile;
  QLabel* lblTipStep1;
  QTreeWidget* sListView1;
  QLabel* lblTipStep2;
  QTreeWidget* sTreeViewEx1;
  QLabel* lblReady;
  QLabel* lblTipStep3;
  QPushButton* btnDone;
  QLabel* lblNet;
  QPushButton* SBtn_Previ;
  QPushButton* SBtn_NextOk;
  QPushButton* SBtn_No;

  // Whether the server can be reached (task thread); PingHost of the
  // server's host unless replaced (tests).
  using TNetCheckFn = std::function<bool()>;
  static void SetNetCheckHook(TNetCheckFn zFn);

  // Makes the importer of the group (false for a group without one).
  bool Init(int zTypeID);
  TImportBase* Importer() const { return FIMP.get(); }
  // The chosen workbook, as the open dialog would set it.
  void SetFileName(const std::string& zFile);
  // The template download into zFile (the save dialog's choice).
  void DownLoadTo(const std::string& zFile);

  void btnDownLoadFileClick();
  void btnSelectFileClick();
  void SBtn_NextOkClick();
  void SBtn_PreviClick();
  void btnDoneClick();
  void ToPageIndex(int zPageIndex);
  // What a page shows when it comes up: the messages of the read (1), the
  // tree of new entries (2), the server check before the import (3).
  void stCheckFileShow(int zPageIndex);
  // Page 0's check: the workbook read behind the overlay; false when it did
  // not read (the importer has told why).
  bool ReadFile();
  // Opens the wait overlay with zState (or "正在处理数据，请稍后..."), or closes it.
  void FileInof(const std::string& zState, bool IsEnd);

  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;

 private:
  // The parts of the constructor, one area of the dialog each, in the order
  // they are built.
  void BuildStepRow();
  void BuildFilePage();
  void BuildCheckPages();
  void BuildDonePage();
  void BuildNetNotice();
  void BuildButtons();
  void BuildMessageLists();
  void ConnectButtons();
  void CheckNet();

  std::unique_ptr<TImportBase> FIMP;
  std::unique_ptr<TUTreeView> FHTreeView;
  std::unique_ptr<TUListView> FHListView;
  ISuperObject FTreeData;
  ISuperObject FListData;
  bool FNetOk = false;
};

// Opens the wizard of the group when the user holds the right 9034 (without
// it the tip "权限不足，请联系管理员！"); true when it imported (the list
// re-reads then).
bool ShowImportWizard(int zTypeGID);
