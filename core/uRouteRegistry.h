#pragma once
// The registry of data-access classes: a request names a class ("TInvDBSave")
// and one of its published operations ("ExSave"); both are found here by name.
//
// The list routes (TListRouteBase and its descendants) are registered here as
// well, in a table of their own: a record group names its list route by class
// name ("reg_QryClass") and the list page creates it with the group number.
//
// Nothing registers itself: every folder has one init function that registers
// its classes (RegisterCoreRoutes() for core/), and the program's init function
// InitRegistry() calls them all before the first request runs.

#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "core/uSuperObject.h"

class TBaseDB;
class TListRouteBase;

// The helpers a route creates on first use. Their classes live in the stock,
// funds and shell folders; core only knows their names.
class TSaveDB_Sr;
class TReadDB_Sr;
class TReadDB_Fn;
class TSaveDBFn;
class TPayDBCust;
class TUserLogDB;

// A published operation: Name(pData, pDataS) -> answer (possibly a null reference).
using TRouteOp = std::function<ISuperObject(TBaseDB&, const ISuperObject&, const ISuperObject&)>;
using TRouteFactory = std::function<std::unique_ptr<TBaseDB>()>;
// Makes a list route for a record-group number.
using TListRouteFactory = std::function<std::unique_ptr<TListRouteBase>(int zTypeGID)>;

// Owning pointer to a helper whose class is only forward-declared here: the
// deleter is fixed where the class is complete (where its maker is registered).
template <class T>
using THelperPtr = std::unique_ptr<T, void (*)(T*)>;

template <class T>
using THelperMaker = std::function<THelperPtr<T>()>;

// Builds a helper with its plain constructor; instantiate where T is complete.
template <class T>
THelperPtr<T> MakeHelper() {
  return THelperPtr<T>(new T(), [](T* p) { delete p; });
}

// The class named by a request is not registered.
class ERouteClassNotFound : public std::runtime_error {
 public:
  explicit ERouteClassNotFound(const std::string& className);
};

class TRouteRegistry;

// Fluent registration of one class's published operations.
template <class C>
class TRouteClassReg {
 public:
  TRouteClassReg(TRouteRegistry& reg, std::string name) : FReg(reg), FName(std::move(name)) {}
  using TMethod = ISuperObject (C::*)(const ISuperObject&, const ISuperObject&);
  TRouteClassReg& Op(std::string opName, TMethod m);

 private:
  TRouteRegistry& FReg;
  std::string FName;
};

class TRouteRegistry {
 public:
  // The one registry of the program.
  static TRouteRegistry& Get();

  // Registers (or replaces) class C under its name. A class inherits the
  // published operations of its registered parent (its C++ base class).
  template <class C>
  TRouteClassReg<C> Class(std::string_view name, std::string_view parent = {}) {
    AddClass(std::string(name), std::string(parent), [] { return std::unique_ptr<TBaseDB>(new C()); });
    return TRouteClassReg<C>(*this, std::string(name));
  }
  // A base class that requests never name but whose operations descendants inherit.
  template <class C>
  TRouteClassReg<C> AbstractClass(std::string_view name, std::string_view parent = {}) {
    AddClass(std::string(name), std::string(parent), nullptr);
    return TRouteClassReg<C>(*this, std::string(name));
  }

  void AddClass(std::string name, std::string parent, TRouteFactory factory);
  void AddOp(std::string_view className, std::string opName, TRouteOp op);
  void RemoveClass(std::string_view name);

  bool HasClass(std::string_view name) const;
  // Creates an instance of a registered class; raises ERouteClassNotFound.
  std::unique_ptr<TBaseDB> Create(std::string_view name) const;
  // The operation of the class or of its nearest registered ancestor; empty when none.
  TRouteOp FindOp(std::string_view className, std::string_view opName) const;

  // Registers (or replaces) the list route C under its name; C is made with
  // its constructor taking the group number.
  template <class C>
  void ListRoute(std::string_view name) {
    AddListRoute(std::string(name), [](int zTypeGID) { return std::unique_ptr<TListRouteBase>(new C(zTypeGID)); });
  }
  void AddListRoute(std::string name, TListRouteFactory factory);
  void RemoveListRoute(std::string_view name);
  bool HasListRoute(std::string_view name) const;
  // Creates the list route of that name for the group (its constructor may
  // raise); raises ERouteClassNotFound when no list route has the name.
  std::unique_ptr<TListRouteBase> CreateListRoute(std::string_view name, int zTypeGID) const;

  // Makers of the route helpers, set by the folders that own the helper classes.
  void SetSaveDBSrMaker(THelperMaker<TSaveDB_Sr> m);
  void SetReadDBSrMaker(THelperMaker<TReadDB_Sr> m);
  void SetReadDBFnMaker(THelperMaker<TReadDB_Fn> m);
  void SetSaveDBFnMaker(THelperMaker<TSaveDBFn> m);
  void SetSaveDBFcMaker(THelperMaker<TPayDBCust> m);
  void SetLogMaker(THelperMaker<TUserLogDB> m);
  THelperMaker<TSaveDB_Sr> SaveDBSrMaker() const;
  THelperMaker<TReadDB_Sr> ReadDBSrMaker() const;
  THelperMaker<TReadDB_Fn> ReadDBFnMaker() const;
  THelperMaker<TSaveDBFn> SaveDBFnMaker() const;
  THelperMaker<TPayDBCust> SaveDBFcMaker() const;
  THelperMaker<TUserLogDB> LogMaker() const;

  struct TEntry {
    std::string Name;    // as registered
    std::string Parent;  // lookup key of the parent
    TRouteFactory Factory;
    std::unordered_map<std::string, TRouteOp> Ops;
  };
  // Everything registered: classes, list routes and helper makers.
  struct TSnapshot {
    std::unordered_map<std::string, TEntry> Classes;
    std::unordered_map<std::string, TListRouteFactory> ListRoutes;
    THelperMaker<TSaveDB_Sr> SaveDBSr;
    THelperMaker<TReadDB_Sr> ReadDBSr;
    THelperMaker<TReadDB_Fn> ReadDBFn;
    THelperMaker<TSaveDBFn> SaveDBFn;
    THelperMaker<TPayDBCust> SaveDBFc;
    THelperMaker<TUserLogDB> Log;
  };
  // The registry as it stands, and put back as it stood: who stands in for
  // classes or helpers for a while puts back what was there, also what was
  // registered once for the whole process.
  TSnapshot Snapshot() const;
  void Restore(TSnapshot zState);

 private:
  mutable std::shared_mutex FLock;
  TSnapshot F;
};

// Shorthand for TRouteRegistry::Get().
inline TRouteRegistry& RouteRegistry() { return TRouteRegistry::Get(); }

template <class C>
TRouteClassReg<C>& TRouteClassReg<C>::Op(std::string opName, TMethod m) {
  FReg.AddOp(FName, std::move(opName), [m](TBaseDB& self, const ISuperObject& d, const ISuperObject& s) {
    // dynamic_cast: a wrongly declared parent fails loudly instead of calling into the wrong class
    return (dynamic_cast<C&>(self).*m)(d, s);
  });
  return *this;
}

// Registers the data-access classes and the list routes of core/.
void RegisterCoreRoutes();

// The program's one init function for the registry: calls the init function of
// every folder that holds data-access classes. Safe to call more than once.
void InitRegistry();
