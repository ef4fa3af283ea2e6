#pragma once
// The pick-list, free-text and single-date conditions of a query row, on
// TInputConBase (the query key Fld and the empty-value flag IsCheckNull:
// the control's Tag is 0 when it must not stay empty, -1 when it may).
//
//   TComboxTo    an extended combo box "edtd_" + the list's TDcItem name,
//                80 wide, over the pick list (a list text for diNode).
//                "<不选>" comes first except for list texts, diArrival and
//                diDeliver, and gives an empty ID. The staff list (diGuy)
//                starts on the signed-on user, every other list on its
//                first item.
//   TEditTo      an edit "edtd_Input", 80 wide, at most 20 characters,
//                empty.
//   TDateEditTo  a date edit "edda_Input", 80 wide, showing today. Its Text
//                is always "yyyy-mm-dd": a written text is read in that
//                fixed format whatever the locale, and a text that is no
//                date gives today.
//
// Each control carries its caption on its bound label and is placed right
// of the panel's rightmost control (ui/uDateTo.h). The controls belong to
// the panel; TComboxTo owns its pick binder. Main thread only.

#include <QPointer>

#include <memory>
#include <string>

#include "core/uTypeUnits.h"

class QWidget;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapDateEdit;
class CapEdit;
}  // namespace hsp

class TInputConBase {
 public:
  TInputConBase() = default;
  virtual ~TInputConBase() = default;
  TInputConBase(const TInputConBase&) = delete;
  TInputConBase& operator=(const TInputConBase&) = delete;

  // Stores the flag; the descendants mark their control.
  virtual void SetIsCheckNull(bool Value) { qIsCheckNull = Value; }
  bool IsCheckNull() const { return qIsCheckNull; }
  const std::string& Fld() const { return qFld; }
  void SetFld(const std::string& Value) { qFld = Value; }

 protected:
  // Stores the flag and gives the control the Tag 0 (true) or -1.
  void MarkCheckNull(QWidget* zCtrl, bool Value);

  std::string qFld;
  bool qIsCheckNull = false;
};

class TComboxTo : public TInputConBase {
 public:
  TComboxTo(QWidget* zPanel, TDcItem DataType, const std::string& zCp, const std::string& zFld,
            const std::string& zList = "");
  ~TComboxTo() override;

  void SetIsCheckNull(bool Value) override;
  std::string Cpt() const;
  std::string ID() const;
  void SetID(const std::string& Value);
  std::string Text() const;
  void SetText(const std::string& Value);

  hsp::CapComboBoxEx* CmBox() const { return FCmBox; }
  TuComboBox* ComboBox() const { return FComboBox.get(); }

 private:
  QPointer<hsp::CapComboBoxEx> FCmBox;
  std::unique_ptr<TuComboBox> FComboBox;
};

class TEditTo : public TInputConBase {
 public:
  TEditTo(QWidget* zPanel, const std::string& zCp, const std::string& zFld);

  void SetIsCheckNull(bool Value) override;
  std::string Cpt() const;
  std::string Text() const;
  void SetText(const std::string& Value);
  hsp::CapEdit* Edit() const { return FEdit; }

 private:
  QPointer<hsp::CapEdit> FEdit;
};

class TDateEditTo : public TInputConBase {
 public:
  TDateEditTo(QWidget* zPanel, const std::string& zCp, const std::string& zFld);

  void SetIsCheckNull(bool Value) override;
  std::string Cpt() const;
  // The date as "yyyy-mm-dd" (today when the edit holds no date).
  std::string Text() const;
  // Shows the date of the text read as "yyyy-mm-dd"; today when it is none.
  void SetText(const std::string& Value);
  hsp::CapDateEdit* Edit() const { return FEdit; }

 private:
  QPointer<hsp::CapDateEdit> FEdit;
};

// The common width and the longest text of the controls above.
inline constexpr int kInputConWidth = 80;
inline constexpr int kInputConMaxLen = 20;
