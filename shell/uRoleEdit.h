#pragma once
// TFRoleEdit (权限组): the permission-group editor, record type 952. On the
// left one button per page: "主权限设置" (the group page: name, data scope,
// what the group may see) and one per main menu listing that menu's
// functions with a tick each ("零售" and "报表" stay hidden); on the right
// the page shown, which slides in from the right (150 ms) when another
// button is pressed. "保存" sends the group with the rights of every menu
// (uRoleEditC) to the server, says "保存成功！" and keeps the dialog open;
// "关闭" ends it, with "yes" once a save went through, so the list reads
// the groups again.
//
// The pages (frames on TFrRoleFrameParent) work on the controller's rows in
// place and copy their inputs back (ToData) when another page replaces them,
// before a save and when they are freed, so switching pages loses nothing.
// Main thread only.

#include <QPointer>
#include <QPropertyAnimation>

#include <map>
#include <vector>
#include <string>

#include "shell/uRoleEditC.h"
#include "ui/uFormParent.h"
#include "ui/uFrameParent.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class TUListView;

// A page of the editor over the rows it is given (the group row, or the
// function rows of one menu).
class TFrRoleFrameParent : public TFrFrameParent {
  Q_OBJECT
 public:
  explicit TFrRoleFrameParent(QWidget* AOwner = nullptr);

  // The rows the page edits; then Init fills the page from them.
  void SetItems(const ISuperObject& zItems);
  const ISuperObject& Items() const { return FItems; }
  virtual void Init() {}
  // Copies the page's inputs into the rows; the base has none.
  virtual void ToData() {}

 protected:
  ISuperObject FItems;
};

// The group page: name, data scope, visibility rights.
class TFrRoleFrameMain : public TFrRoleFrameParent {
  Q_OBJECT
 public:
  explicit TFrRoleFrameMain(QWidget* AOwner = nullptr);
  ~TFrRoleFrameMain() override;

  QLineEdit* edt_Code;  // "权限组名", at most 20
  QRadioButton* rd_Me;
  QRadioButton* rd_MeDept;
  QRadioButton* rd_MeAff;
  QRadioButton* rd_MeBook;
  QCheckBox* chk_PrcCost;
  QCheckBox* chk_Prc;
  QCheckBox* chk_PrcPH;

  void Init() override;
  void ToData() override;
  void SetFocusControl() override;
};

// The functions of one main menu with a tick each.
class TFrRoleFrameList : public TFrRoleFrameParent {
  Q_OBJECT
 public:
  explicit TFrRoleFrameList(QWidget* AOwner = nullptr);
  ~TFrRoleFrameList() override;

  QLabel* lblCaption;
  QLabel* lblNum;  // ticked / all
  QTreeWidget* lvMain;
  QPushButton* btn_All;      // "全选"
  QPushButton* btn_Invert;   // "反选"
  QPushButton* btn_Clear;    // "清空"

  void Init() override;
  void ToData() override;
  void SetFocusControl() override;
  void SetCurrentFrameCaption(const std::string& zCaption) override;
  TUListView* List() const { return FList; }
  // Shows "%d/%d" (ticked rows / all rows).
  void ShowNum();

 private:
  TUListView* FList;
};

class TFRoleEdit : public TFFormParent {
  Q_OBJECT
 public:
  // The left buttons: caption and the main menu they show (-1: the group page).
  struct TMenuBtn {
    const char* Caption;
    int MenuID;
    bool Visible;
  };
  static const std::vector<TMenuBtn>& MenuBtns();
  static constexpr const char* cMsgNoName = "请输入名称！";
  static constexpr const char* cMsgRoleSaved = "保存成功！";
  static constexpr int cSlideTime = 150;

  explicit TFRoleEdit(QWidget* parent = nullptr);
  ~TFRoleEdit() override;

  QWidget* spnl_Menu;
  QWidget* spnl_R;
  QStackedWidget* stk_Page;
  QPushButton* SBtn_Save;  // "保存"
  QPushButton* SBtn_No;    // "关闭"

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;
  void reject() override;

  // Reads the group and opens the group page; false when it cannot be read.
  bool init(const std::string& zID, bool zIsCopy);
  // A click on the button of a main menu (-1: the group page).
  void MenuClick(int zMenuID);
  void SaveClick();
  void CloseClick();

  TRoleEditC& RoleC() { return FRoleC; }
  int CurrentID() const { return FCurrentID; }
  QToolButton* MenuButton(int zMenuID) const;
  QAbstractButton* CurrentSelBtn() const;
  TFrRoleFrameParent* Page() const { return FPage; }
  // The slide of the last page change (null before the first).
  QPropertyAnimation* Slide() const { return FSlide; }
  // "<" + name (or "未命名") + ">权限组".
  static std::string TitleOf(const std::string& zName);

 private:
  QToolButton* AddMenuButton(const TMenuBtn& zBtn);
  void ShowTitle();

  TRoleEditC FRoleC;
  int FCurrentID = -2;
  QButtonGroup* FMenu;
  std::map<int, QToolButton*> FButtons;
  QPointer<TFrRoleFrameParent> FPage;
  QPointer<QPropertyAnimation> FSlide;
  bool FSaved = false;
};
