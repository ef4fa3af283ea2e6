#pragma once
// TFDict (数据字典): the dictionary window. On the left the menu of the
// eighteen kinds in four groups ("往来单位", "商品", "财务", "其它"), one
// checkable button each with the marker bar of the pressed and the hovered
// one; on the right the editor of the kind shown (uDictEdit; the unit page
// TFrDCmmUnit for 计量单位), 724 x 518.
//
// Opened by the menu dispatcher with the id of a kind (ReadData), which
// shows that kind; an id of no kind (9026, 9028) shows no editor. A click on
// a kind: nothing when it is the kind shown; when the editor is edited the
// question "确定要放弃修改吗！" (no keeps the shown one and its button); a
// kind whose right the user's group lacks is refused with the tip
// "权限不足，请联系管理员！" (CheckRightG);
// otherwise its editor replaces the shown one. "保存" saves the editor shown;
// "关闭" (also Escape and the close box) asks the same question when the
// editor is edited and, when the window closes, has the open lists read
// again (message 2026 of the main window). Main thread only.

#include <QPointer>

#include <map>

#include "masterdata/uDictEditC.h"
#include "ui/uFormParent.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;
class TFrSettFrParent;

class TFDict : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFDict(QWidget* parent = nullptr);
  ~TFDict() override;

  QWidget* spnl_Menu;
  QWidget* spnl_R;
  QPushButton* SBtn_NextOk;  // "保存"
  QPushButton* SBtn_No;      // "关闭"

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;

  int TypeGID() const { return FTypeGID; }
  // Shows the kind of the id, as a click on its button does.
  void SetTypeGID(int zID);
  int CurrentTypeID() const { return FCurrentTypeID; }
  // The menu button of a kind's id; null for an id of no kind.
  QToolButton* MenuButton(int64_t zID) const;
  QAbstractButton* CurrentDownBtn() const;
  // The editor shown; null when none.
  TFrSettFrParent* Page() const;

  // A click on the kind's button.
  void BtnClick(const TDictKind& zKind);
  void SaveClick();
  void CloseClick();
  void reject() override;

 private:
  QToolButton* AddMenuButton(const TDictKind& zKind, int zIndex);
  void PressShown();

  QButtonGroup* FMenu;
  std::map<int64_t, QToolButton*> FButtons;
  int FTypeGID = 0;
  int FCurrentTypeID = 0;
  QPointer<QToolButton> FCurrentDownBtn;
  bool FClosing = false;
};
