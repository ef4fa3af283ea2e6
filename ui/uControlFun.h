#pragma once
// TCon: helpers for the input controls of the screens: the caption of a
// control's bound label, its text and skin section, input-method switching,
// error marking and the checks that stop an operation with a message, focus
// moves, the re-flow of a panel row, button tones, text measuring, tree
// nodes with integer ids, check lists and typed lookup of child controls.
//
// Controls are the platform controls (platform/CaptionedControls.h) and Qt's
// own widgets. Texts are UTF-8; every length and position is counted in
// characters, never in bytes.
//
// Main thread only. Err and ChkErr raise std::runtime_error carrying the
// user-facing message; nothing else raises.

#include <QRect>
#include <QSize>
#include <QPoint>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QListWidget;
class QObject;
class QSlider;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace hsp {
class BadgeButton;
class CapCurrencyEdit;
class CapComboEdit;
class CapComboBox;
class CapComboBoxEx;
class ImageLabel;
class EffectLabel;
class SpeedButton;
}  // namespace hsp

// Tones of buttons.
enum TBtnColor { bcRed, bcGreen, bcBlue, bcGray, bcYellow };
// State of a picker field (SetTipBtn).
enum TCmBoxSel { cbsNote, cbsOpen, cbsSel };

// Name and bounds of one control of a panel row; a list of them is the saved
// layout of the row.
struct TControlPos {
  std::string Name;
  QRect Rect;
};
using TControlPosList = std::vector<TControlPos>;

// The property that marks a control as kept at the right edge of its panel
// (set it to true); such controls are not re-flowed with the row.
inline constexpr const char* kPropAnchorRight = "anchorRight";

class TCon {
 public:
  TCon() = delete;

  // ---- captions, texts and sections
  // The kinds with a bound label: combo edit, date edit, edit, combo box,
  // extended combo box, currency edit, time picker and pop-up box.
  static void Cpt(QWidget* zWCon, const std::string& zCaption);
  static std::string Cpt(QWidget* zWCon);
  // The skin section of a control of those kinds; empty for others.
  static std::string SkinSection(QWidget* zWCon);
  // The text of an input control (edits, combo boxes, the pop-up box, date,
  // currency and time edits, the lines of a memo); empty for other kinds.
  static std::string EditText(QWidget* zWCon);
  static bool IsNull(QWidget* Sender);
  static bool IsReadOnly(QWidget* pWCon);
  // The control exists, is shown (with its window) and is enabled (with its parents).
  static bool IsEnabled(QWidget* pWCon);
  static bool IsName(QWidget* SenderOne, QWidget* SenderTwo);
  static std::string Name(QWidget* Sender);
  // Enables or disables the control and its direct children; returns the flag.
  static bool SetEnabled(QWidget* pWCon, bool IsEnabled);
  // Focuses the first when IsEnabled, else the second when IsEnabled.
  static void SetFocus(QWidget* SenderOne, QWidget* SenderTwo);
  // Enter given to a push button or tool button of zScope (a dialog, a page:
  // within its window) that has the focus presses it, as Space does. The buttons are
  // not auto-default (Enter in an edit presses none), and such a button
  // takes no Enter of its own. Only a key given to the button itself counts:
  // an Enter that moved the focus onto it from an edit does not press it.
  // "关闭" is left out: an Enter order that ends on it would otherwise close
  // the typed work by a second Enter, without a question; Space, a click or
  // Esc still close it.
  static void ButtonsTakeEnter(QWidget* zScope);
  // Tab and Shift+Tab leave a multi-line text box of zScope (a note, a
  // record's content) for the next or previous input, as they leave a
  // one-line box, instead of typing a tab into it: a box is told so as it
  // takes the focus, the boxes a page makes later too.
  static void MemosPassTab(QWidget* zScope);
  // Pops the menu up at zAt (screen) as a key opens it: its first item that
  // can be taken lit (FirstLitItem of uMenuKeys), so Enter takes it and Down
  // goes on to the second.
  static void PopupByKey(QMenu* zMenu, const QPoint& zAt);
  static QWidget* GetActiceForm();
  // The window a dialog of the facade belongs to (a question, a text or an
  // amount input): the active one, else the main window (a dialog just
  // closed took the activation with it, and an owner-less box would show in
  // the middle of the screen), else null.
  static QWidget* DialogOwner();
  static void FormStayOnTop(QWidget* pDlg);
  // The main window of the program (the shell registers it); until then
  // null. Its font measures GetHTMLWidth; dialogs disable it while modal.
  static void SetMainForm(QWidget* pMain);
  static QWidget* MainForm();

  // ---- errors and checks
  [[noreturn]] static void Err(const std::string& pErrText);
  // Error colours (shown over the skin), a beep and, with IsTip, the text as
  // the program's tip. A marked input out of sight in a page that scrolls
  // (a short screen) is scrolled into sight.
  static void SetEditErr(QWidget* Sender, const std::string& messText, bool IsTip);
  static void ClearEditErr(QWidget* Sender);
  static bool IsEditErr(QWidget* Sender);
  // Scrolls the scroll areas w stands in so that the whole of w is in sight
  // (not only its text cursor, as QScrollArea::ensureWidgetVisible would).
  static void ScrollIntoSight(QWidget* w);
  // pCheck: SetEditErr with a tip and true; else ClearEditErr and false.
  static bool InputErr(bool pCheck, QWidget* Sender, const std::string& pMess);
  // The message of ChkErr: "请选择有效的" (lists) or "请输入有效的" + the
  // caption + "！", with CR LF and pMess when pMess is not empty. A date box
  // whose caption names what happens on the day ("调拨") is named by its
  // date ("调拨日期"); captions ending in 日期, 日 or 时间 stay as they are.
  static std::string ChkErrText(QWidget* Sender, const std::string& pMess);
  // pCheck on a visible control: marks it, shows the tip and raises the
  // message; otherwise clears its mark.
  static void ChkErr(bool pCheck, QWidget* Sender, const std::string& pMess = "");
  // ChkErr answered instead of raised: true (marked, the tip shown) when
  // pCheck holds on a visible control; otherwise clears its mark and false.
  static bool ChkInput(bool pCheck, QWidget* Sender, const std::string& pMess = "");

  // ---- focus moves
  // When isCheck and Sender is SenderFrom (same name) and SenderTo IsEnabled:
  // focuses SenderTo and opens it (drops a combo box down, opens a pop-up
  // box, edits cell (1, 1) of a grid); true when it moved.
  static bool MoveNext(QWidget* Sender, QWidget* SenderFrom, QWidget* SenderTo, bool isCheck);
  static bool MoveNext(QWidget* Sender, QWidget* SenderFrom, const std::vector<QWidget*>& pTargets, bool isCheck);

  // ---- layout of panel rows
  // Saves name and bounds of the panel's children (not right-anchored ones,
  // not caption labels) ordered by left position.
  static void RegPanelRowSize(QWidget* pParentPanel, TControlPosList& pOldSize);
  // The ratio a panel of that width re-flows with: width / pStanW within 0.7 .. 1.5.
  static double PanelRowRatio(int pPanelWidth, int pStanW);
  // Re-lays the row from the saved layout at the panel's current width
  // (PanelRows of uPanelRows: scaled, its boxes narrowed where the row is
  // too wide, flowing onto further rows where it does not fit even so, each
  // kPanelRowPitch below the one before); answers the rows it takes.
  static int AutoPanelRowSize(QWidget* pParentPanel, int pStanW, const TControlPosList& pOldSize);
  // What WholeBoxWidth measures: the box's text; with wholeHint an empty
  // edit's hint instead; with wholeSteady the widest the box may come to
  // show, so it need not grow as it is used (a drop-down's widest entry, an
  // edit's text or hint whichever is wider, a date edit a whole date).
  enum : unsigned { wholeText = 0, wholeHint = 1, wholeSteady = 2 };
  // The width that shows a box's text whole as the style draws the box, with
  // its frame, padding, arrow and own buttons, not less than 60 (a widget
  // that is no box: the least a row may give it).
  static int WholeBoxWidth(QWidget* w, unsigned zOf = wholeText);
  static void PanelLeftBtn(QWidget* pParentPanel, int pJ);
  static void PanelRightBtn(QWidget* pParentPanel, int pJ);
  // The largest right edge of the children; 10 when there is none.
  static int PanelMaxPos(QWidget* pParentPanel);
  // The first panel whose name starts with pLeftName, depth first.
  static QWidget* GetSubPanel(QWidget* pParentPanel, const std::string& pLeftName);
  // The direct child with exactly that name; null when none.
  static QWidget* GetControl(const std::string& pName, QWidget* pPanel);
  static hsp::BadgeButton* T(const std::string& pName, QWidget* pPanel);
  static hsp::CapCurrencyEdit* E(const std::string& pName, QWidget* pPanel);
  static hsp::CapComboEdit* EC(const std::string& pName, QWidget* pPanel);
  static hsp::CapComboBox* C(const std::string& pName, QWidget* pPanel);
  static hsp::CapComboBoxEx* CE(const std::string& pName, QWidget* pPanel);
  static QCheckBox* CH(const std::string& pName, QWidget* pPanel);
  static hsp::SpeedButton* B(const std::string& pName, QWidget* pPanel);
  static QLabel* L(const std::string& pName, QWidget* pPanel);
  static hsp::ImageLabel* LI(const std::string& pName, QWidget* pPanel);
  static hsp::EffectLabel* LX(const std::string& pName, QWidget* pPanel);
  static QSlider* S(const std::string& pName, QWidget* pPanel);
  // Wires onClick to every speed button among the panel's children.
  static void ToolBtnClick(QWidget* zParentPanel, const std::function<void(QObject* Sender)>& onClick);
  // Rebuilds the drop-down menu of a speed button from a comma list of
  // captions: the button shows the first caption; each caption becomes a menu
  // item (a QAction named button caption + position, handed to onClick); one
  // caption makes a plain button, which reports itself.
  static void SetBtnList(const std::string& pCpts, QToolButton* pDtn,
                         const std::function<void(QObject* Sender)>& onClick);
  // The state of a picker field from its chosen id ("-1" open, another id
  // chosen, "" none).
  static TCmBoxSel SetTipBtn(QWidget* tipBtn, hsp::CapCurrencyEdit* pCEdit, const std::string& zSelID);

  // ---- texts and measuring
  // Width in pixels of the text in the control's font; 0 without a control.
  static int GetTextWidth(QWidget* Control, const std::string& pText);
  static QSize GetTextSize(QWidget* pParentPanel, const std::string& pText);
  // The text cut to fit the width: as many characters as the excess is wide
  // in "测" are dropped, one more, and "..." follows. Unchanged when it fits
  // or when the control measures nothing.
  static std::string GetWidthText(QWidget* Control, const std::string& pText, int pWidth);
  // The text with "<br />" before every n-th character (n = pWidth divided by
  // half the width of "测试" on the main window, at least 1), working from the
  // back: the first line holds n - 1 characters, the following ones n.
  static std::string GetHTMLWidth(const std::string& pText, int pWidth);
  static QPoint GetWindowPos(QWidget* pFormOrControl);
  static QRect GetWindowRectA(QWidget* pFormOrControl, const QRect* pConRect = nullptr);
  // A rounded outline (a widget mask) with the two arc sizes.
  static void RoundControl(QWidget* Control, int arc1, int arc2);

  // ---- input method, buttons, lists and trees
  static void CloseIme(QWidget* w);
  static void OpenIme(QWidget* w);
  // Gives the button the tone; the sheet draws its normal and active
  // (hover, pressed) variants and the grey tone's text.
  static void BitBtnColor(QWidget* pBtn, TBtnColor pBtnColor);
  static std::string GetCheckLValues(QListWidget* pCheckBoxList, bool isEnabled);
  static void SelCheckL(QListWidget* pList, bool IsSel, bool isNotSel);
  static QTreeWidgetItem* AddTreeNode(QTreeWidget* pTree, QTreeWidgetItem* pNode, const std::string& pName, int pID);
  static QTreeWidgetItem* GetTreeNodeByID(QTreeWidget* pTree, int pID);
  static std::string GetTreeNodeAllParent(QTreeWidgetItem* pNode, int pMinLevel, bool pIsOwn, bool pIsID,
                                          const std::string& pIDSeparator);
  // The local settings file: program folder + "lm.ini".
  static std::string IniFileName();
};
