/*
 * Keeps the table that turns class, operation and list route names into factories and callables,
 * together with the makers of helper objects. Registration writes to the shared state F under an
 * exclusive lock; lookups take a shared lock and copy out what they need. Create and
 * CreateListRoute release the lock before they run a factory. Snapshot and Restore copy and
 * replace F as a whole, helper makers included.
 */
#include "core/uRouteRegistry.h"

#include "core/uBaseDB.h"
#include "core/uListRouteBase.h"

ERouteClassNotFound::ERouteClassNotFound(const std::string& className)
    : std::runtime_error("未找到类" + className) {}

namespace {

// Class and operation names are matched without regard to (ASCII) case.
std::string Key(std::string_view name) {
  std::string k(name);
  // Bytes outside A to Z stay as they are, so Chinese names in UTF-8 are compared byte for byte.
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

}  // namespace

TRouteRegistry& TRouteRegistry::Get() {
  static TRouteRegistry reg;
  return reg;
}

void TRouteRegistry::AddClass(std::string name, std::string parent, TRouteFactory factory) {
  std::unique_lock lock(FLock);
  // Registering a name again reuses its entry: name, parent and factory are replaced, but the
  // operations already added stay.
  TEntry& e = F.Classes[Key(name)];
  e.Name = std::move(name);
  // The parent is kept only as a key and looked up in FindOp, so it may be registered after its
  // child.
  e.Parent = Key(parent);
  e.Factory = std::move(factory);
}

void TRouteRegistry::AddOp(std::string_view className, std::string opName, TRouteOp op) {
  std::unique_lock lock(FLock);
  auto it = F.Classes.find(Key(className));
  // Operations need their class registered first; an unknown class throws instead of creating an
  // entry without a factory.
  if (it == F.Classes.end()) throw ERouteClassNotFound(std::string(className));
  it->second.Ops[Key(opName)] = std::move(op);
}

void TRouteRegistry::RemoveClass(std::string_view name) {
  std::unique_lock lock(FLock);
  F.Classes.erase(Key(name));
}

TRouteRegistry::TSnapshot TRouteRegistry::Snapshot() const {
  std::shared_lock lock(FLock);
  return F;
}

void TRouteRegistry::Restore(TSnapshot zState) {
  std::unique_lock lock(FLock);
  F = std::move(zState);
}

bool TRouteRegistry::HasClass(std::string_view name) const {
  std::shared_lock lock(FLock);
  // True also for a class registered with an empty factory, for which Create throws.
  return F.Classes.count(Key(name)) > 0;
}

std::unique_ptr<TBaseDB> TRouteRegistry::Create(std::string_view name) const {
  TRouteFactory factory;
  std::string className;
  {
    // The factory and name are copied so that the lock ends with this block; the factory can then
    // use the registry itself, and a concurrent RemoveClass cannot pull the entry away.
    std::shared_lock lock(FLock);
    auto it = F.Classes.find(Key(name));
    if (it != F.Classes.end()) {
      factory = it->second.Factory;
      className = it->second.Name;
    }
  }
  if (!factory) throw ERouteClassNotFound(std::string(name));
  std::unique_ptr<TBaseDB> obj = factory();
  // The object gets the name as registered, not as the caller spelled it.
  obj->FClassName = className;
  return obj;
}

TRouteOp TRouteRegistry::FindOp(std::string_view className, std::string_view opName) const {
  std::shared_lock lock(FLock);
  std::string cls = Key(className), op = Key(opName);
  // walk up the registered parents; the hop limit guards against a cycle
  for (int hops = 0; hops < 64 && !cls.empty(); ++hops) {
    auto it = F.Classes.find(cls);
    if (it == F.Classes.end()) break;
    auto f = it->second.Ops.find(op);
    // The nearest class wins: an operation found on the class itself hides one of the same name on
    // its parent. An unregistered parent ends the walk, and the caller gets an empty TRouteOp,
    // which it must test before calling.
    if (f != it->second.Ops.end()) return f->second;
    cls = it->second.Parent;
  }
  return {};
}

void TRouteRegistry::AddListRoute(std::string name, TListRouteFactory factory) {
  std::unique_lock lock(FLock);
  F.ListRoutes[Key(name)] = std::move(factory);
}

void TRouteRegistry::RemoveListRoute(std::string_view name) {
  std::unique_lock lock(FLock);
  F.ListRoutes.erase(Key(name));
}

bool TRouteRegistry::HasListRoute(std::string_view name) const {
  std::shared_lock lock(FLock);
  auto it = F.ListRoutes.find(Key(name));
  // An entry with an empty factory counts as absent, in line with CreateListRoute, which throws
  // for it.
  return it != F.ListRoutes.end() && it->second;
}

std::unique_ptr<TListRouteBase> TRouteRegistry::CreateListRoute(std::string_view name, int zTypeGID) const {
  TListRouteFactory factory;
  {
    std::shared_lock lock(FLock);
    auto it = F.ListRoutes.find(Key(name));
    if (it != F.ListRoutes.end()) factory = it->second;
  }
  if (!factory) throw ERouteClassNotFound(std::string(name));
  return factory(zTypeGID);  // outside the lock: a constructor may read the registry
}

// Each use defines a setter and a getter, for example SetLogMaker and LogMaker. The getter returns
// a copy, so the caller runs the maker after the lock is gone.
#define HS_HELPER_MAKER(Type, Name, Field)                  \
  void TRouteRegistry::Set##Name##Maker(THelperMaker<Type> m) { \
    std::unique_lock lock(FLock);                            \
    Field = std::move(m);                                    \
  }                                                          \
  THelperMaker<Type> TRouteRegistry::Name##Maker() const {  \
    std::shared_lock lock(FLock);                            \
    return Field;                                            \
  }

HS_HELPER_MAKER(TSaveDB_Sr, SaveDBSr, F.SaveDBSr)
HS_HELPER_MAKER(TReadDB_Sr, ReadDBSr, F.ReadDBSr)
HS_HELPER_MAKER(TReadDB_Fn, ReadDBFn, F.ReadDBFn)
HS_HELPER_MAKER(TSaveDBFn, SaveDBFn, F.SaveDBFn)
HS_HELPER_MAKER(TPayDBCust, SaveDBFc, F.SaveDBFc)
HS_HELPER_MAKER(TUserLogDB, Log, F.Log)

#undef HS_HELPER_MAKER

void RegisterCoreRoutes() {
  // core/ holds only the bases so far; its route classes and list routes
  // register here.
}

void InitRegistry() {
  static std::once_flag once;
  // Later calls do nothing, and threads arriving during the first one wait until it has finished.
  std::call_once(once, [] { RegisterCoreRoutes(); });
}
