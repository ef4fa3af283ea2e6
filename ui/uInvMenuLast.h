#pragma once
// TInvMenuLast: the navigation among the documents of one record type made
// today (first, previous, list, next, last). It holds the navigation list as
// the data layer delivers it (rows with at least "ID" and the display members
// "Code", "Cust", "Guy", "Date"), marks the document shown with "Sel", binds
// the five buttons of an editor page and asks its owner to switch to another
// document or to open the full list page.
//
// The object is headless: the editor page hands in its buttons through the
// small TInvNavBtn adapter, and the popup of today's documents is reached
// through SetSelectInvFn (installed by the user interface).

#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// One navigation button as this object drives it.
class TInvNavBtn {
public:
  virtual ~TInvNavBtn() = default;
  virtual void SetTag(int zTag) = 0;
  virtual int Tag() const = 0;
  virtual void SetEnabled(bool zEnabled) = 0;
  // The click event; an empty function clears it.
  virtual void SetOnClick(std::function<void()> zClick) = 0;
  // The grey tone of navigation buttons on (true) or off.
  virtual void SetGrayColoring(bool zOn) = 0;
};

class TInvMenuLast {
public:
  // The popup of today's documents under pOwner with the list; it calls
  // pOnSelect with the chosen row, or with {"Goto": "Goto"} for the way to
  // the full list.
  using TSelectInvFn = std::function<void(TInvNavBtn* pOwner, const ISuperObject& pList,
                                          std::function<void(const ISuperObject&)> pOnSelect)>;
  static void SetSelectInvFn(TSelectInvFn fn);

  // zCName, zFName: route path and method of the list request; zTypeID: the
  // record type sent with it.
  TInvMenuLast(const std::string& zCName, const std::string& zFName, int zTypeID);
  ~TInvMenuLast();
  TInvMenuLast(const TInvMenuLast&) = delete;
  TInvMenuLast& operator=(const TInvMenuLast&) = delete;

  const ISuperObject& InvList() const { return FInvList; }
  int TypeID() const { return FTypeID; }

  // Empties the list and appends the rows of the answer of
  // {"TypeID": FTypeID} sent locally to FCName.FFName; an answer that is not
  // an array leaves the list empty.
  void ReadInvList();
  // Empties the list and appends the rows of zNewData (the "InvList" of a
  // read or save answer); nothing else is taken from a value that is not an
  // array.
  void UpdateData(const ISuperObject& zNewData);
  // Marks the row whose "ID" is zID as the current one; every other row false.
  void SetCurrInv(const std::string& zID);
  // Index of the first row marked current; -1 when none.
  int GetCurrInvIdx() const;
  // There is an earlier document / a later document than the current one.
  bool FristInv() const;
  bool LastInv() const;
  // "ID" of the target row; "" for an empty list.
  std::string ToFristInv() const;
  std::string ToLastInv() const;
  std::string ToNextInv() const;  // the first row when none is current
  std::string ToPrvInv() const;

  // Binds first, previous, list, next, last and the owner's callbacks: the
  // moving buttons get the tags 1 to 4 (first, previous, next, last).
  void SetBtn(TInvNavBtn* FBtn, TInvNavBtn* PBtn, TInvNavBtn* MBtn, TInvNavBtn* NBtn, TInvNavBtn* LBtn,
              TStrNotify SwitchFun, TNullNotify ToListFun);
  // Enables first and previous when there is an earlier document, next and
  // last when there is a later one (only once buttons are bound).
  void GoToBtnState();
  // The click of a moving button with that tag: the switch callback with the
  // target id (nothing for another tag or without a callback).
  void SwitchInvClick(int zTag);
  // The click of the list button: the popup of the list.
  void ListClick();

private:
  int Count() const { return static_cast<int>(FInvList.Length()); }
  std::string IDAt(int zIdx) const;
  void ChooseRow(const ISuperObject& zRow);

  ISuperObject FInvList;
  std::string FCName;
  std::string FFName;
  int FTypeID;
  TInvNavBtn* FIFri = nullptr;
  TInvNavBtn* FIPrv = nullptr;
  TInvNavBtn* FIList = nullptr;
  TInvNavBtn* FINext = nullptr;
  TInvNavBtn* FILast = nullptr;
  TStrNotify FSwitchFun;
  TNullNotify FToListFun;
};
