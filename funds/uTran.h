#pragma once
// TFrTran: the editor of transfers between money accounts (record group
// 6004, page type mtTFrTran made by class name): the outgoing account, date
// and handler at the top, the grid of receiving accounts (序, 金额, 转入账户
// from the money accounts, 累计金额, 备注, 删除) with one empty row after the
// lines, the remark and the total under it, the tool bar and the navigation
// buttons. The controller (TTranC) is made first and the form logic (TTranF)
// second.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/uColsFunds.h"
#include "funds/uFnLinesEdit.h"

class TTranC;
class TTranF;

class TFrTran : public TFrFnLinesEdit {
  Q_OBJECT
 public:
  explicit TFrTran(QWidget* AOwner = nullptr);

  hsp::CapComboBoxEx* cbb_Acc;  // the outgoing account

  TTranC* PIC() const;
  TTranF* PIF() const;

 protected:
  std::unique_ptr<TFnLinesC> NewLinesC(int zTypeID) const override;
  std::unique_ptr<TFnLinesF> NewLinesF() override;
};

class TTranF : public TFnLinesF {
 public:
  explicit TTranF(TFrTran* zFrame) : TFnLinesF(zFrame) {}

  TFrTran* F() const { return static_cast<TFrTran*>(FFrame); }
  TTranC* PIC() const { return F()->PIC(); }

  // One empty row after the lines.
  void Loaded() override;

 protected:
  void Layout() override;
  void FillHeader() override;
  // The outgoing account.
  QWidget* FirstInput() const override;
  TFnCheck CheckInput() const override;
  std::string ListField() const override { return col::fne_FnAccNM; }
  std::vector<std::string> ListItems() const override;
  void SetListCell(int zIdx, const std::string& zText) override;
  std::vector<TCol> GridCols() const override;
  QWidget* InputOf(TFnInput zInput) const override;
  // A line on the outgoing account is refused in a message box.
};
