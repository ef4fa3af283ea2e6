#pragma once
// The input controls of the generated panels (TUPanel). Every kind shows the
// same face: caption, text, id, list, hint, place in the panel's grid and
// the required flag.
//
//   TICEdit      an edit with a caption; at most 50 characters until its
//                list kind is set (then 12 for a telephone edit, else no
//                limit). A telephone edit follows the number typed: the
//                limit of a mobile or a fixed-line number, and the caption
//                with the count of characters, "电话(11)".
//   TICComboBox  an extended combo box bound to a TuComboBox; "<不选>" is
//                offered unless the input is required.
//   TICLine      a separator line, 4 pixels high.
//   TICOther     an existing control handed in (and then owned).
//
// Each object owns its control (and its pick binder). Place in the cell: with
// tctlNode the cell holds the caption at its left, so the control begins
// CptW to the right and is that much narrower (further, where the widest
// caption the control shows would otherwise reach into the cell before it:
// CaptionRoom); with tctlCaption, tctlNotCaption and tctlBtn the control is
// the whole cell.
//
// Main thread only.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "core/uTypeUnits.h"

class TuComboBox;

namespace hsp {
class CapEdit;
class CapComboBoxEx;
}  // namespace hsp

class TICBase {
 public:
  using TChangeFn = std::function<void(QObject* Sender)>;

  explicit TICBase(QWidget* zPanel);
  virtual ~TICBase();
  TICBase(const TICBase&) = delete;
  TICBase& operator=(const TICBase&) = delete;

  virtual std::string GetCpt() const = 0;
  virtual std::string GetText() = 0;
  virtual int GetWidth() const;
  virtual int GetLeft() const;
  virtual std::string GetList() const;
  virtual std::string GetTextHint() const;
  virtual void SetCpt(const std::string& Value) = 0;
  virtual void SetText(const std::string& Value) = 0;
  virtual void SetWidth(int Value);
  virtual void SetLeft(int Value);
  virtual void SetList(const std::string& Value);
  virtual void SetTextHint(const std::string& Value);
  virtual std::string GetID();
  virtual void SetID(const std::string& Value);
  virtual void SetDataType(TDcItem Value);
  virtual void SetOnChange(TChangeFn Value);

  // Whether the control is a separator line.
  bool IsLine() const;
  // Reloads the pick list when there is one.
  void UpdateList();

  int Height() const;
  void SetHeight(int Value);
  int Top() const;
  void SetTop(int Value);
  std::string Name() const;
  void SetName(const std::string& Value);
  // Required: the control's mark is 0; else -1. A required combo box offers
  // no "<不选>".
  bool Check() const;
  void SetCheck(bool Value);

  const std::string& Fld() const { return FFld; }
  void SetFld(const std::string& Value) { FFld = Value; }
  int Row() const { return FRow; }
  void SetRow(int Value) { FRow = Value; }
  int RowSpan() const { return FRowSpan; }
  void SetRowSpan(int Value) { FRowSpan = Value; }
  int Col() const { return FCol; }
  void SetCol(int Value) { FCol = Value; }
  int ColSpan() const { return FColSpan; }
  void SetColSpan(int Value) { FColSpan = Value; }
  TCtrlType CType() const { return FType; }
  void SetCType(TCtrlType Value) { FType = Value; }
  TCtrlLType LType() const { return FLType; }
  void SetLType(TCtrlLType Value) { FLType = Value; }
  int CptW() const { return FCptW; }
  void SetCptW(int Value) { FCptW = Value; }
  // The caption area left of a tctlNode control: CptW, or wider, so that the
  // control's widest caption ends BoundCaption::kLabelGap before the control
  // and begins no more than kCaptionLead left of its cell.
  int CaptionRoom() const;
  static constexpr int kCaptionLead = 4;
  bool IsListNullRow() const { return FIsListNullRow; }
  void SetIsListNullRow(bool Value) { FIsListNullRow = Value; }
  TDcItem DataType() const { return FDataType; }
  QWidget* Ctrl() const { return FCtrl; }
  TuComboBox* Box() const { return FBox.get(); }

 protected:
  // The widest caption the control shows (its caption unless it grows).
  virtual std::string WidestCpt() const { return GetCpt(); }
  TCtrlType FType = ctrEdit;
  TCtrlLType FLType = tctlNode;
  std::unique_ptr<TuComboBox> FBox;
  TDcItem FDataType = diNode;
  bool FIsListNullRow = false;
  QPointer<QWidget> FCtrl;
  int FCol = 0;
  int FRow = 0;
  int FColSpan = 1;
  int FRowSpan = 1;
  std::string FFld;
  QPointer<QWidget> FPanel;
  int FCptW = 0;
};

class TICEdit : public TICBase {
 public:
  explicit TICEdit(QWidget* zPanel);
  std::string GetCpt() const override;
  std::string GetText() override;
  std::string GetTextHint() const override;
  void SetCpt(const std::string& Value) override;
  void SetText(const std::string& Value) override;
  void SetTextHint(const std::string& Value) override;
  void SetDataType(TDcItem Value) override;
  void SetOnChange(TChangeFn Value) override;
  hsp::CapEdit* Edit() const;

  static constexpr int kMaxLen = 50;
  static constexpr int kTelMaxLen = 12;

 protected:
  // A telephone edit's caption with the count at its most, "电话(12)".
  std::string WidestCpt() const override;

 private:
  void Changed();
  std::string FCaption;
  TChangeFn FOnChange;
};

class TICComboBox : public TICBase {
 public:
  explicit TICComboBox(QWidget* zPanel);
  std::string GetCpt() const override;
  std::string GetText() override;
  std::string GetList() const override;
  void SetCpt(const std::string& Value) override;
  void SetText(const std::string& Value) override;
  void SetList(const std::string& Value) override;
  std::string GetID() override;
  void SetID(const std::string& Value) override;
  void SetDataType(TDcItem Value) override;
  void SetOnChange(TChangeFn Value) override;
  hsp::CapComboBoxEx* Combo() const;
};

class TICLine : public TICBase {
 public:
  explicit TICLine(QWidget* zPanel);
  std::string GetCpt() const override { return {}; }
  std::string GetText() override { return {}; }
  void SetCpt(const std::string&) override {}
  void SetText(const std::string&) override {}
  // The line's own place, whatever the caption placement.
  int GetWidth() const override;
  int GetLeft() const override;
  void SetWidth(int Value) override;
  void SetLeft(int Value) override;

  static constexpr int kHeight = 4;
};

class TICOther : public TICBase {
 public:
  TICOther(QWidget* zPanel, QWidget* zCtrl);
  std::string GetCpt() const override;
  // By the control's kind: a date edit gives "yyyy-mm-dd"; edits, combo
  // edits, currency edits, combo boxes and time pickers their text; any
  // other control nothing.
  std::string GetText() override;
  void SetCpt(const std::string&) override {}
  void SetText(const std::string& Value) override;
  // A wrapped control keeps its own handlers: stops with "不能复制给OnChange".
  void SetOnChange(TChangeFn Value) override;
};
