#pragma once
// The screens the program finds by class name, besides the page frames
// (TPageFrames, ui/uFrameParentClient.h):
//
//   TDialogClasses  dialog classes: the menu dispatcher makes a new dialog of
//                   the class for each opening (named "tlg_" + the number);
//   TSharedForms    the windows that live for the whole run (the pop-up
//                   lists, the tip window, the input and selection forms):
//                   start-up makes them by name in its own order and skips a
//                   name that is not registered; the end of the program frees
//                   them, the last made first.
//
// Nothing registers itself: every screens library has one registration
// function that the program's init calls (RegisterUiScreens for core/ and
// ui/), so a library above the shell offers its screens without the shell
// linking it.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

class QWidget;
class TFFormParent;

class TDialogClasses {
 public:
  using TFactory = std::function<TFFormParent*(QWidget* parent)>;
  static void Register(const std::string& zClassName, TFactory f);
  static bool Has(const std::string& zClassName);
  // A new dialog of the class; null for a name not registered.
  static TFFormParent* Create(const std::string& zClassName, QWidget* parent = nullptr);
  static std::vector<std::string> Names();
  static void Clear();
};

// Registers T under its class name.
template <class T>
void RegisterDialogClass() {
  TDialogClasses::Register(T::staticMetaObject.className(),
                           [](QWidget* parent) -> TFFormParent* { return new T(parent); });
}

class TSharedForms {
 public:
  // Make answers the window (a window its unit keeps may be answered again);
  // Free frees it. A registration without Free frees the window it was
  // answered.
  struct TEntry {
    std::function<QWidget*()> Make;
    std::function<void()> Free;
  };
  static void Register(const std::string& zClassName, TEntry e);
  static bool Has(const std::string& zClassName);
  // Makes the windows of these names that are registered and not made yet,
  // in the order given; answers the names passed over because nothing is
  // registered under them.
  static std::vector<std::string> Create(const std::vector<std::string>& zClassNames);
  // The window made under that name; null when none was.
  static QWidget* Get(const std::string& zClassName);
  // Frees every window made, the last made first.
  static void FreeAll();
  static std::vector<std::string> Names();
  // Frees what was made and forgets every registration.
  static void Clear();
};

// Registers T under its class name as one window of the run, made with its
// plain constructor and kept here.
template <class T>
void RegisterSharedForm() {
  TSharedForms::Register(T::staticMetaObject.className(), {[] { return static_cast<QWidget*>(new T()); }, nullptr});
}
