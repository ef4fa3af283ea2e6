#pragma once
// Input controls with a bound caption label. The label (a CaptionLabel) lives
// in the control's parent, is kept just left of the control and moves, hides
// and shows with it. Every kind carries the skin section "EDIT" until told
// otherwise.
//
//   CapEdit          edit
//   CapComboBox      combo box; items carry an integer id
//   CapComboBoxEx    extended combo box; items carry an image, an indentation
//                    and an integer id
//   CapDateEdit      date edit, mask 9999-99-99, text "yyyy-mm-dd"; leaving
//                    it with a text that is not a date tells the program's
//                    notice (SetInvalidDateNotice)
//   CapCurrencyEdit  currency edit, display "¥###,###,##0.00" (the book's
//                    money places), 0 as "0"
//   CapComboEdit     an edit with a button
//   CapTimeEdit      time picker
//   CapPopupBox      an edit whose drop button opens a given window as a
//                    pop-up under it
// and the controls without a caption used beside them: BadgeButton (the small
// badge of a picker field) and SpeedButton (a tool button that may carry a
// drop-down menu); and what every page builder makes its widgets with:
// Named (a widget given its object name) and NewCaptioned (a captioned input
// made, named and captioned).

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimeEdit>
#include <QToolButton>

#include <functional>

namespace hsp {

class CaptionLabel;

// Item data roles of the combo boxes.
inline constexpr int kItemIdRole = Qt::UserRole;         // integer id (absent: none)
inline constexpr int kItemIndentRole = Qt::UserRole + 1; // indentation in levels
inline constexpr int kIndentPixels = 12;                 // width of one level

// The id of item i of a combo box; false when the item has none.
bool ItemIdOf(const QComboBox* box, int i, int& id);

// The bound caption of a control. A control class derives from its widget
// class and from BoundCaption, and calls Bind(this) in its constructor.
class BoundCaption {
 public:
  virtual ~BoundCaption();
  // The label, created on first use; null before a caption was ever set.
  CaptionLabel* BoundLabel() const;
  QString Caption() const;
  // Sets the caption; an empty caption hides the label.
  void SetCaption(const QString& caption);
  // Gap between the label and the control: the caption is right-aligned, so
  // its last character (a closing bracket or a digit reaches the edge of its
  // cell) stands this far from the control's frame.
  static constexpr int kLabelGap = 6;

 protected:
  void Bind(QWidget* self);

 private:
  friend class CaptionKeeper;
  void Place();
  QWidget* FSelf = nullptr;
  QPointer<CaptionLabel> FLabel;
  QString FCaption;
  QObject* FKeeper = nullptr;
};

// The bound caption of any widget (null for a widget of another kind).
BoundCaption* CaptionOf(QWidget* w);

class CapEdit : public QLineEdit, public BoundCaption {
  Q_OBJECT
 public:
  explicit CapEdit(QWidget* parent = nullptr);
};

class CapComboBox : public QComboBox, public BoundCaption {
  Q_OBJECT
 public:
  explicit CapComboBox(QWidget* parent = nullptr);
  void AddItem(const QString& text, int id);
  // The id of item i; false when the item has none.
  bool ItemId(int i, int& id) const;
};

// Draws the items of an extended combo box indented by their level.
class IndentDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
};

class CapComboBoxEx : public QComboBox, public BoundCaption {
  Q_OBJECT
 public:
  explicit CapComboBoxEx(QWidget* parent = nullptr);
  void AddItem(const QString& text, const QIcon& image, int indent, int id);
  bool ItemId(int i, int& id) const;
  int ItemIndent(int i) const;
};

class CapDateEdit : public QLineEdit, public BoundCaption {
  Q_OBJECT
 public:
  explicit CapDateEdit(QWidget* parent = nullptr);
  // "yyyy-mm-dd", or "" when no digit was entered.
  QString DateText() const;
  void SetDateText(const QString& text);
  // The date; invalid when the text is not a date.
  QDate Date() const;
  void SetDate(const QDate& d);
  // What every date edit does when it loses the focus holding digits that do
  // not make a date (the program shows its message); empty: nothing.
  static void SetInvalidDateNotice(std::function<void(CapDateEdit*)> notice);

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// An edit with a button at its right edge. The button takes no focus: F4 or
// Alt+Down in the edit presses it (a shown, enabled button), so the picker
// or drop-down it opens is reached by keys too.
class ButtonEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit ButtonEdit(QWidget* parent = nullptr);
  QToolButton* Button() const { return FButton; }
  void SetButtonVisible(bool visible);
  bool ButtonVisible() const;
  // Whether the text may be typed; the button works either way.
  void SetDirectInput(bool on);
  bool DirectInput() const { return !isReadOnly(); }

 signals:
  void buttonClicked();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PlaceButton();
  QToolButton* FButton;
};

class CapComboEdit : public ButtonEdit, public BoundCaption {
  Q_OBJECT
 public:
  explicit CapComboEdit(QWidget* parent = nullptr);
};

class CapCurrencyEdit : public ButtonEdit, public BoundCaption {
  Q_OBJECT
 public:
  explicit CapCurrencyEdit(QWidget* parent = nullptr);
  double Value() const;
  void SetValue(double v);
  // The display text of an amount: "¥" with thousands separators and the
  // money places (two unless a source is installed) kept; 0 as "0"; a
  // negative amount with a leading minus.
  static QString Format(double v);
  // Where the money places are read (the signed-on book's, installed by the
  // screens' framework); empty: two.
  static void SetPlacesSource(std::function<int()> zSource);
  // The amount of a typed or displayed text; 0 when it is not a number.
  static double Parse(const QString& text);

 signals:
  void valueChanged(double v);

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void ShowFormatted();
  double FValue = 0;
};

class CapTimeEdit : public QTimeEdit, public BoundCaption {
  Q_OBJECT
 public:
  explicit CapTimeEdit(QWidget* parent = nullptr);

 protected:
  // Tab and Shift+Tab leave the box as they leave any other input; the
  // cursor keys and a typed separator walk its hours, minutes and seconds.
  bool focusNextPrevChild(bool next) override;
};

class CapPopupBox : public ButtonEdit, public BoundCaption {
  Q_OBJECT
 public:
  explicit CapPopupBox(QWidget* parent = nullptr);
  // The window the drop button opens (not owned; it is made a pop-up).
  void SetPopupWindow(QWidget* window);
  QWidget* PopupWindow() const { return FPopup; }
  // Opens the window under the box (nothing without a window).
  void ShowPopup();
  void ClosePopup();
  bool IsPopupOpen() const;

 signals:
  void popupOpening();

 private:
  QPointer<QWidget> FPopup;
};

// The small round badge of a picker field.
class BadgeButton : public QToolButton {
  Q_OBJECT
 public:
  explicit BadgeButton(QWidget* parent = nullptr);
};

// A tool button; with two or more entries in its menu it drops it down.
class SpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit SpeedButton(QWidget* parent = nullptr);
};

// A widget of a page given its object name (the name tests and settings
// find it by), handed back to be stored where it was made.
template <class T>
T* Named(T* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// A new captioned input of a page, named (its object name) and captioned.
template <class T>
T* NewCaptioned(QWidget* parent, const char* name, const QString& caption) {
  T* w = Named(new T(parent), name);
  w->SetCaption(caption);
  return w;
}

}  // namespace hsp
