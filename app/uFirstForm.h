#pragma once
// TFFirstForm: the client's first window until the logon dialog and the main
// window exist: a plain window titled with the application title, holding the
// page control pgc_Main. It is the program's main window meanwhile
// (TCon::SetMainForm), and it closes the tabs of pages that ask to close
// (TFrFrameParentClient::SetCloseTabHook).
//
// Pages open in it by the page protocol:
//   - OpenPage with a tab name not open yet creates a tab of that name and,
//     with the tab as owner, a frame of the class registered under the class
//     name (TPageFrames), named "Fr" + the tab name and filling the tab; the
//     frame gets Init with the page parameter object, then the tab comes to
//     the front and the frame gets Action;
//   - OpenPage with the name of an open tab gives its frame ShowPage with the
//     new parameter object and brings the tab to the front;
//   - a tab coming to the front gives its frame Action;
//   - closing a tab (its close button, ClosePage, the page's own
//     FreeTabSheet) asks the frame's ClosePage first; when it allows, the
//     tab leaves the page control and is freed with its frame by deferred
//     deletion, so no handler of the page runs on a freed object.
// A page that cannot be built (an unregistered class, a step that raises)
// leaves no tab behind; the reason goes to the error log.
//
// Main thread only; one instance at a time.

#include <QWidget>

#include <string>

#include "core/uSuperObject.h"

class QTabWidget;
class TFrFrameParentClient;

class TFFirstForm : public QWidget {
  Q_OBJECT
 public:
  explicit TFFirstForm(QWidget* parent = nullptr);
  ~TFFirstForm() override;

  QTabWidget* pgc_Main;

  // Shows the page of the tab zTabName (see above); answers its frame, null
  // when the page could not be built. zCaption is the tab's text (the tab
  // name when empty).
  TFrFrameParentClient* OpenPage(const std::string& zClassName, const std::string& zTabName,
                                 const ISuperObject& pParm, const std::string& zCaption = "");
  // Closes the tab of the frame when its ClosePage allows; true when it closes.
  bool ClosePage(TFrFrameParentClient* zFrame);
  // The tab of that name; null when none.
  QWidget* FindTab(const std::string& zTabName) const;
  // The page frame on a tab; null when it has none.
  static TFrFrameParentClient* PageFrame(QWidget* zTab);

 private:
  void TabShown(int index);
  void CloseTab(int index);
};
