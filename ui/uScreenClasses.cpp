#include "uScreenClasses.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>

#include "ui/uFormParent.h"

namespace {

std::map<std::string, TDialogClasses::TFactory>& Dialogs() {
  static std::map<std::string, TDialogClasses::TFactory> r;
  return r;
}

std::map<std::string, TSharedForms::TEntry>& Shared() {
  static std::map<std::string, TSharedForms::TEntry> r;
  return r;
}

// The windows made, in the order they were made.
struct TMade {
  std::string Name;
  QPointer<QWidget> Form;
};

std::vector<TMade>& Made() {
  static std::vector<TMade> m;
  return m;
}

template <class TMap>
std::vector<std::string> KeysOf(const TMap& m) {
  std::vector<std::string> out;
  for (const auto& [name, value] : m) out.push_back(name);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- TDialogClasses

void TDialogClasses::Register(const std::string& zClassName, TFactory f) { Dialogs()[zClassName] = std::move(f); }

bool TDialogClasses::Has(const std::string& zClassName) { return Dialogs().count(zClassName) > 0; }

TFFormParent* TDialogClasses::Create(const std::string& zClassName, QWidget* parent) {
  auto it = Dialogs().find(zClassName);
  return it == Dialogs().end() ? nullptr : it->second(parent);
}

std::vector<std::string> TDialogClasses::Names() { return KeysOf(Dialogs()); }

void TDialogClasses::Clear() { Dialogs().clear(); }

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
    TMade last = std::move(Made().back());
    Made().pop_back();
    auto it = Shared().find(last.Name);
    if (it != Shared().end() && it->second.Free)
      it->second.Free();
    else
      delete last.Form.data();
  }
}

std::vector<std::string> TSharedForms::Names() { return KeysOf(Shared()); }

void TSharedForms::Clear() {
  FreeAll();
  Shared().clear();
}
