#pragma once
// The screens the program finds by class name:
//
//   TClassRegistry  a class of screens by name, each made new with its owner:
//                   the page frames (TPageFrames, ui/uFrameParentClient.h)
//                   and the dialog classes;
//   TDialogClasses  dialog classes: the menu dispatcher makes a new dialog of
//                   the class for each opening (named "tlg_" + the number);
//   TPageClasses    the pages a dialog hosts one at a time (the settings
//                   pages, the set-up steps): the host makes a new page of
//                   the class by name, so pages of libraries above the
//                   host's are found as well;
//   TSharedForms    the windows that live for the whole run (the pop-up
//                   lists, the tip window, the input and selection forms):
//                   start-up makes them by name in its own order and skips a
//                   name that is not registered; the end of the program frees
//                   them, the last made first.
//
// Nothing registers itself: every screens library has one registration
// function that the program's init calls (RegisterUiScreens for ui/), so a
// library above the shell offers its screens without the shell linking it.
//
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

class QWidget;
class TFFormParent;
class TFrFrameParent;

// The classes derived from TBase by name.
template <class TBase>
class TClassRegistry {
 public:
  using TFactory = std::function<TBase*(QWidget* owner)>;
  static void Register(const std::string& zClassName, TFactory f) { Map()[zClassName] = std::move(f); }
  // Registers T (a Q_OBJECT class whose constructor takes the owner) under
  // its class name.
  template <class T>
  static void Add() {
    Register(T::staticMetaObject.className(), [](QWidget* owner) -> TBase* { return new T(owner); });
  }
  static bool Has(const std::string& zClassName) { return Map().count(zClassName) > 0; }
  // A new object of the class with the owner; null for a name not registered.
  static TBase* Create(const std::string& zClassName, QWidget* owner = nullptr) {
    auto it = Map().find(zClassName);
    return it == Map().end() ? nullptr : it->second(owner);
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& [name, f] : Map()) out.push_back(name);
    return out;
  }
  static void Clear() { Map().clear(); }

 private:
  static std::map<std::string, TFactory>& Map() {
    static std::map<std::string, TFactory> m;
    return m;
  }
};

using TDialogClasses = TClassRegistry<TFFormParent>;

// Registers T under its class name.
template <class T>
void RegisterDialogClass() {
  TDialogClasses::Add<T>();
}

using TPageClasses = TClassRegistry<TFrFrameParent>;

// Registers T (a frame on TFrFrameParent) under its class name.
template <class T>
void RegisterPageClass() {
  TPageClasses::Add<T>();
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
