#pragma once
// TFrInvList: the business list page, the one page that lists the rows of
// any record group as its catalogue row configures it (ui/uBaseLC.h): the
// caption, a tool bar, the query conditions, the grid with its row menu and
// the valid/all switch swVirtual ("有效记录" on, "全部记录" off; it starts on
// and shows only when the route asks for it).
//
// The page manager makes it by class name and calls Init with the page
// parameter object; the page's set-up then runs queued on the main thread:
// the controller for the group "TypeID" (TInvListC), the form logic
// (TInvListF) with its first read, the query panel in the Enter-key order.
// A malformed group row or a route class that is not registered stops the
// set-up with its message; the page stays without controller. Each later
// activation re-flows the query panel, sets the caption again and re-reads
// when the route asks for it; the main window's refresh message (sent when a
// document is saved) re-reads the list with its current query.
//
// Closing the page waits for the work of its reads still running and drops
// their completions before anything they use goes.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/uSuperObject.h"
#include "ui/uBusnListParent.h"

class QFrame;
class TInvListC;
class TInvListF;
namespace hsp {
class ToggleSwitch;
}

class TFrInvList : public TFrBusnListParent {
  Q_OBJECT
 public:
  explicit TFrInvList(QWidget* AOwner = nullptr);
  // Frees the controller (and with it the route), then the form logic.
  ~TFrInvList() override;

  // Installs what the list routes reach through hooks: their group (the list
  // settings of the catalogue row), the questions, the text input, the sign
  // dialog and the menu dispatcher that opens editors.
  static void InstallListHooks();
  static void RemoveListHooks();
  // Documents of these record types were saved elsewhere (an editor): every
  // open list page whose group lists one of them re-reads its query; where
  // one of them moves partner balances, the customer and supplier lists too;
  // the save is counted (CountDocsSaved) for the pages that show the book's
  // figures.
  static void DocSaved(const std::vector<int64_t>& zTypeIDs);
  // The record types of the customer list (客户维护) and the supplier list.
  static constexpr int64_t kCustomerListType = 805, kSupplierListType = 806;

  hsp::ToggleSwitch* swVirtual;
  QFrame* pnlLeftBar;

  void Init(const ISuperObject& pParm) override;
  void Action() override;
  // The main window's message to re-read the open lists (a document saved
  // elsewhere, the dictionaries changed): the list re-reads its query.
  void MessRefreshList() override;
  // The query button's action.
  void SBtn_OkClick();

  TInvListF* InvObj() const { return qInvObj.get(); }
  TInvListC* PurList() const { return qPurList.get(); }
  // Whether the page has been activated once since its set-up.
  bool InitIsRead() const { return qInitIsRead; }
  // The state of swVirtual: valid records only.
  bool IsValidOnly() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetUp(const ISuperObject& pParm);
  void ReShow();

  // The Enter-key order of the query panel.
  std::unique_ptr<TInvListF> qInvObj;
  std::unique_ptr<TInvListC> qPurList;
  bool qInitIsRead = false;
};
