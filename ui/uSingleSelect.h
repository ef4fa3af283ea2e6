#pragma once
// ShowSingleSelect: the modal choice of one or several items of a comma list.
//
// ListStr: items separated by ","; an item "name:value" shows the name and
// stands for the value, an item without ":" is both. SelValue: the comma
// list of the values chosen before; an item is pre-chosen when its value is
// one of them exactly (the value 1 is not chosen by a list holding 10).
// SelectCount: 1 one item (no check boxes); 0 or less any number; 2 or
// more at most that many: the checked items turn to the alert colours while
// there are too many, and "确定" refuses with "您选择的项目太多了！".
// "确定" with nothing chosen refuses with "请至少选择一项目！". The answer is
// the value (one item) or the comma list of the checked values in list
// order; empty when the dialog was closed.
//
// The dialog is shown through TDlg::ExecModal, made and freed per call.
// Main thread only.

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// One item of the list: what it shows and the value it stands for.
struct TSelectItem {
  std::string Name;
  std::string Value;
};
// The items of a list text (see above).
std::vector<TSelectItem> SelectItems(const std::string& ListStr);

class TFSingleSelect : public QDialog {
  Q_OBJECT
 public:
  explicit TFSingleSelect(QWidget* parent = nullptr);

  QTreeWidget* lv1;
  QPushButton* sbtbtn1;  // "关闭"
  QPushButton* sbtbtn2;  // "确定"

  // Fills the list from ListStr with the items of SelValue chosen.
  void LoadData(const std::string& ListStr, const std::string& SelValue, int SelectCount);
  // The answer; empty until "确定" accepted a choice.
  const std::string& SelValue() const { return qSelValue; }
  // Whether more items are checked than may be.
  bool IsOverLimit() const;
  // The value of an item.
  static std::string ItemValue(const QTreeWidgetItem* item);
  // "确定": checks the choice and closes with it.
  void sbtbtn2Click();

 private:
  void PaintRows();
  int CheckedCount() const;

  bool qIsUpdateData = false;
  std::string qSelValue;
  int qSelectCount = 1;
};

std::string ShowSingleSelect(const std::string& ListStr, const std::string& SelValue, int SelectCount);
