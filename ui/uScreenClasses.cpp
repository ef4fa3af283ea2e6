/*
 * Two tables carry the shared windows: the registrations by class name, and the windows made, in
 * order of making. Create looks names up in the first and appends to the second. FreeAll empties
 * the second from its end, and Clear runs it before dropping the registrations, since their Free
 * functions are still needed.
 */
#include "uScreenClasses.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>

namespace {

std::map<std::string, TSharedForms::TEntry>& Shared() {
  static std::map<std::string, TSharedForms::TEntry> r;
  return r;
}

// The windows made, in the order they were made.
struct TMade {
  std::string Name;
  // Turns null when the window is deleted elsewhere, so Get answers null and Create makes it anew.
  QPointer<QWidget> Form;
};

std::vector<TMade>& Made() {
  static std::vector<TMade> m;
  return m;
}

}  // namespace

// ---------------------------------------------------------------- TSharedForms

void TSharedForms::Register(const std::string& zClassName, TEntry e) { Shared()[zClassName] = std::move(e); }

bool TSharedForms::Has(const std::string& zClassName) { return Shared().count(zClassName) > 0; }

std::vector<std::string> TSharedForms::Create(const std::vector<std::string>& zClassNames) {
  std::vector<std::string> skipped;
  for (const std::string& name : zClassNames) {
    auto it = Shared().find(name);
    if (it == Shared().end() || !it->second.Make) {
      skipped.push_back(name);
      continue;
    }
    if (Get(name)) continue;
    // An entry left here has lost its window; dropping it keeps one entry per name and moves the
    // remade window to the end.
    std::erase_if(Made(), [&](const TMade& m) { return m.Name == name; });
    Made().push_back({name, it->second.Make()});
  }
  return skipped;
}

QWidget* TSharedForms::Get(const std::string& zClassName) {
  for (const TMade& m : Made())
    if (m.Name == zClassName) return m.Form;
  return nullptr;
}

void TSharedForms::FreeAll() {
  while (!Made().empty()) {
    // Taken off the list before it is freed, so Get no longer finds it meanwhile.
    TMade last = std::move(Made().back());
    Made().pop_back();
    auto it = Shared().find(last.Name);
    if (it != Shared().end() && it->second.Free)
      it->second.Free();
    else
      delete last.Form.data();
  }
}

std::vector<std::string> TSharedForms::Names() {
  std::vector<std::string> out;
  for (const auto& [name, e] : Shared()) out.push_back(name);
  return out;
}

void TSharedForms::Clear() {
  FreeAll();
  Shared().clear();
}
