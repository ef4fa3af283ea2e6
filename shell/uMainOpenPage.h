#pragma once
// TMainOpenPage: the page manager on the main window's page control. Every
// tabbed page of the program and every dialog the menu dispatcher opens is
// shown through it.
//
// Pages: one tab per page type and number, named page-type name + number
// ("mtTFrInvList" and 1001 give mtTFrInvList1001). A new tab gets the record
// group's caption and image, a close button, and a frame of the class named
// by the page type without its "mt" (looked up among the registered page
// classes, TPageFrames), named "Fr" + the tab name and filling the tab; the
// frame gets Init with the page parameter object {"TypeID", "CrrnID",
// "OpenType", "Data"}. Opening the same type and number again gives the
// existing frame ShowPage with the new parameter object; when that would
// replace unsaved edits (the frame's ReplaceQuestion) the tab comes to the
// front and the question is asked first, and "no" leaves the page as it is.
// A page that cannot
// be built (an unregistered class, a step that raises) leaves no tab behind;
// the reason goes to the error log. An existing tab without a page frame
// raises tab name + "页面对象查找出错".
//
// Tab history: the names of the tabs shown, the most recent last, each once.
// Closing a tab asks its frame's ClosePage; a refusal keeps the tab. When the
// active tab closes, the tab shown before it comes to the front. A closed tab
// leaves the page control at once and is freed (with its frame) by deferred
// deletion, so a handler of the page still running, or a completion of its
// read or save task, never meets a freed page.
//
// Keys: in the page control's window Ctrl+Tab and Ctrl+PgDown bring the next
// tab to the front, Ctrl+Shift+Tab and Ctrl+PgUp the one before, round
// (PageStepOfKey and PageStep of uMainFormRules), whatever input of the
// window holds the focus; the page that comes takes the focus as after a
// click on its tab (its own last input, else its first), a page frame on its
// FirstInput when the focus was outside the page left.
//
// A tab that is not in front shows its caption in the grey of
// GetHideTabColor; a tab coming to the front gets the skin's colour back and
// its frame's Action.
//
// Dialogs: created from their class, named "tlg_" + number, read through
// ReadData_ (false: not shown), shown modally (with the main window disabled
// meanwhile when asked), freed; true when they ended with result 6. Errors go
// to the error log and answer false.
//
// Main thread only.

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class QTabWidget;
class QWidget;
class TFFormParent;
class TFrFrameParentClient;

// A dialog class as a value: its class name and a factory.
struct TDlgClass {
  std::string Name;
  std::function<TFFormParent*(QWidget* parent)> Create;
  explicit operator bool() const { return static_cast<bool>(Create); }
};

// The dialog class of T (a TFFormParent with Q_OBJECT and a constructor
// taking the parent).
template <class T>
TDlgClass DlgClassOf() {
  return {T::staticMetaObject.className(), [](QWidget* parent) -> TFFormParent* { return new T(parent); }};
}

// What a close does with the tab when it is allowed: free it or only hide it.
enum TCloseTabAction { acaFree, acaHide };

class TMainOpenPage : public QObject {
  Q_OBJECT
 public:
  // Attaches to the page control (PageControl).
  explicit TMainOpenPage(QTabWidget* zPageControl);
  ~TMainOpenPage() override;

  QTabWidget* PageControl() const { return qPageControl; }
  // Attaches to a page control: its tab close buttons, its changes of the
  // current tab and the page's own closing (FreeTabSheet) come here.
  void SetPageControl(QTabWidget* zPageControl);
  // The tab history, the most recently shown last.
  const std::vector<std::string>& PageNameList() const { return qPageNameList; }

  // The page parameter object {"TypeID", "CrrnID", "OpenType", "Data"}.
  static ISuperObject PageParm(int zTypeID, const std::string& zCurrentID, TOpenType zOpenType,
                               const ISuperObject& zData);
  // The tab name of a page type and number.
  static std::string TabName(TMenuPageType pMenuPageType, int zTypeID);

  // Shows the page of the type and number, creating it when needed.
  void OpenPage(TMenuPageType pMenuPageType, int zTypeID, const std::string& zCurrentID, TOpenType zOpenType,
                const ISuperObject& zData);
  void OpenPage(TMenuPageType pMenuPageType, const ISuperObject& pParm, int zTypeID);
  // Runs one dialog (see above).
  bool OpenPage(const TDlgClass& DlgClass, int zTypeID, const std::string& zCurrentID, const ISuperObject& zData,
                bool pIsMask, bool zIsCopy);

  // Closes a tab as its close button does; true when it closed.
  bool ClosePage(QWidget* zTab);
  // The close-button step: the frame's ClosePage decides CanClose; when the
  // close is allowed the tab leaves the history and, when it is the active
  // one, the tab shown before it comes to the front.
  void CloseBtnClick(int TabIndex, bool& CanClose, TCloseTabAction& Action);
  // The show and hide steps of every tab (the home tab too).
  void PageShow(QWidget* zTab);
  void PageHide(QWidget* zTab);

  // Brings the tab zStep (1 the next, -1 the one before) from the current
  // one to the front, round, as the keys do; false when no other tab came.
  bool StepPage(int zStep);

  // The tabs of the page control whose pages hold unsaved edits (IsEdit),
  // in tab order.
  static std::vector<QWidget*> EditedTabs(const QTabWidget* zPageControl);
  // The first tab whose page is saving on a task (Saving); null when none.
  static QWidget* SavingTab(const QTabWidget* zPageControl);

  // The tab of that name; null when none.
  QWidget* FindTab(const std::string& zTabName) const;
  // The page frame on a tab (its first child that is one); null when none.
  static TFrFrameParentClient* PageFrame(QWidget* zTab);

 protected:
  // The page keys of the page control's window (see above).
  bool eventFilter(QObject* zWatched, QEvent* zEvent) override;

 private:
  void CurrentChanged(int zIndex);
  // Whether an open tab may show the parameter object: its page's question
  // answered yes, or none asked; never while its save runs (a tip says so).
  bool MayReplace(QWidget* zTab, const ISuperObject& pParm);
  bool CloseFrame(TFrFrameParentClient* zFrame);
  QWidget* NewTab(TMenuPageType pMenuPageType, const ISuperObject& pParm, int zTypeID, const std::string& zTabName);
  void Forget(const std::string& zTabName);

  QPointer<QTabWidget> qPageControl;
  std::vector<std::string> qPageNameList;
  QPointer<QWidget> FShown;     // the tab in front as last seen
  QWidget* FBuilding = nullptr;  // the tab being built (shown only once its frame exists)
};

// The page manager of the program; nullptr before the logon.
extern TMainOpenPage* MainOpenPage;
