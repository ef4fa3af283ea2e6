#pragma once
// TFPurSNInput: the serial numbers of a line that receives stock.
//
// The list "所选序列号" starts with the line's serials (sre_IMEI split at
// commas, all checked) and "商品单价" with its unit price. Serials come in:
// - from the generator "批量生成（有规律的序列号）" ("序列号起始值", "生成数量"
//   1 to 50, "自增数字位置"; GenerateSerials): a change of the start sets
//   the position to its length and generates, a change of the count or of
//   the position generates; the generated serials are listed checked;
// - typed ("手动录入序列号", "插入到上表") into the generated list, checked,
//   when not empty and not there yet;
// - from a file ("从外部表格导入"; ReadSerialFile): a workbook's first
//   column of its first sheet, or a text file's lines, into the generated
//   list, checked; a file that cannot be read gets its message and changes
//   nothing.
// "插入到下方“所选序列号”列表" adds every checked generated serial that is not
// selected yet, checked ("请选择上表项目！" when none was added; else the focus
// goes to the price). Each list has "全选", "不选", "反选"; "移除\r\n未选择"
// drops the unchecked selected serials.
//
// "确定" unchecks the checked serials that other lines of the document
// carry for the commodity ("有N个序列号已存在本单其它记录中，已自动取消选择！")
// and those already in stock for it (TInvSNList::InStock; a receipt must not
// take a serial twice: TInvSNList::InStockMess), then refuses when none is
// left ("请在下边列表中，选择有效的序列号！"); else it ends with 6. "取消": 2.
//
// The file dialog goes through a hook (SetOpenFileHook) so tests answer it.
// Main thread only.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "ui/uFormParent.h"

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// The unit-price input of the serial dialogs (0 to 99999999, 6 decimals).
QDoubleSpinBox* NewSNPriceEdit(QWidget* zParent, const QRect& zRect);
// The focus put on that input by the dialog (a serial inserted or checked):
// its whole text selected, so that the price typed next replaces the one
// shown (typed in front of "2000.000000", 1800 made 18002000).
void FocusSNPrice(QDoubleSpinBox* zPrice);

// A check list of serials with "全选", "不选" and "反选" under it. Its buttons
// are never a dialog's default: Enter in another input (the price) does not
// check every serial of the list.
class TSNCheckList : public QWidget {
  Q_OBJECT
 public:
  TSNCheckList(QWidget* parent, const QString& zName);
  QListWidget* List;
  QPushButton* btn_All;
  QPushButton* btn_None;
  QPushButton* btn_Inv;

  void Clear();
  // Appends a serial (not when listed already); answers whether it was added.
  bool Add(const std::string& zSN, bool zChecked);
  bool Has(const std::string& zSN) const;
  std::vector<std::string> All() const;
  std::vector<std::string> Checked() const;
  // The checked serials joined by ",".
  std::string CheckedText() const;
  void SetChecked(const std::string& zSN, bool zOn);
  // 1 all, 0 none, -1 inverted.
  void CheckAll(int zHow);
  // Drops the unchecked serials.
  void RemoveUnchecked();

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

class TFPurSNInput : public TFFormParent {
  Q_OBJECT
 public:
  using TOpenFileHook = std::function<QString(QWidget* parent, const QString& filter)>;

  explicit TFPurSNInput(QWidget* parent = nullptr);

  QGroupBox* grp_Gen;
  QLineEdit* edt_Start;
  QSpinBox* edt_Count;
  QSpinBox* edt_Pos;
  TSNCheckList* lst_Gen;
  QLineEdit* edt_Hand;
  QPushButton* btn_Hand;
  QPushButton* btn_Import;
  QPushButton* btn_Insert;
  TSNCheckList* lst_Sel;
  QPushButton* btn_Remove;
  QLabel* lbl_Price;
  QDoubleSpinBox* edt_Price;
  QPushButton* btn_Ok;
  QPushButton* btn_Cancel;

  // The line's serials (comma text), its price, the serials of the other
  // lines of the same commodity, the commodity and the stored document
  // (what it posted itself is not counted as in stock).
  void SetData(const std::string& zList, double zPrice, const std::vector<std::string>& zOthers,
               const std::string& zCmID, const std::string& zSRID);
  void Generate();
  void InsertChecked();
  void AddTyped();
  // Reads serials from a workbook or text file into the generated list;
  // false with a message for what it cannot read or when nothing was added.
  bool ImportFile(const QString& zFile);
  // The checks of "确定".
  bool CheckInput();
  std::string SNList() const;
  double Price() const;

  static void SetOpenFileHook(TOpenFileHook zHook);
  // The filter of the import's file dialog.
  static QString ImportFilter();

 private:
  // The parts of the constructor.
  void BuildGenerator();
  void BuildLists();
  void ConnectActions();
  void StartChanged();
  std::vector<std::string> qOthers;
  std::string qCmID, qSRID;
  bool qGenerating = false;
};

// Shows the serial input; true with the list and the price on "确定".
bool ShowPurSNInput(std::string& zList, double& zPrice, const std::vector<std::string>& zOthers,
                    const std::string& zCmID, const std::string& zSRID);
