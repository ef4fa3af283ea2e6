#include "uStockScreens.h"

#include <QApplication>

#include <chrono>
#include <memory>

#include "core/uColsStock.h"
#include "core/uMTimerTask.h"
#include "stock/uCostProgress.h"
#include "stock/uCRP.h"
#include "stock/uInvBatExp.h"
#include "stock/uInvChecks.h"
#include "stock/uInvChecksC.h"
#include "stock/uInvGroup.h"
#include "stock/uInvRoute.h"
#include "stock/uInvTipForm.h"
#include "stock/uIvcEdit.h"
#include "stock/uIvcRoute.h"
#include "stock/uMonthlyCheckout.h"
#include "stock/uProposalQuery.h"
#include "stock/uPlanEdit.h"
#include "stock/uProject.h"
#include "stock/uPurEdit.h"
#include "stock/uSaleToPur.h"
#include "stock/uTestFR.h"
#include "ui/uDialog.h"
#include "ui/uFrameParentClient.h"
#include "ui/uScreenClasses.h"

namespace {

// Opens the editor on a document generated from a stock check; true when an
// editor page holds it afterwards (the menu opener answers false for pages,
// and a refused open shows nothing).
bool OpenCheckDocument(int zTypeID, const ISuperObject& zData) {
  TDlg::OpenMenu(zTypeID, zData, "", otChkToSr);
  const std::string sheet = zData.O("SR").S(col::sr_PdID);
  for (QWidget* w : QApplication::allWidgets()) {
    auto* page = qobject_cast<TFrPurEdit*>(w);
    if (!page || !page->PIC() || page->PIC()->TypeID() != zTypeID) continue;
    const TInvEditC* c = page->PIC();
    if (c->OpenType() == otChkToSr && c->SrObj()->GetSaveData().S(col::sr_PdID) == sheet) return true;
  }
  return false;
}

// A long re-costing inside a save shows how far it is on the wait overlay of
// the page whose save runs: the figures go to the main thread by the
// progress road (at most twenty events a second, one queued at a time; at
// once when the save runs on the main thread), the last one (the total) in
// any case.
void InstallCostProgress() {
  auto post = std::make_shared<TProgressPost>(std::chrono::milliseconds(50), TProgressPost::ToMainThread,
                                              [](const std::string&, int64_t total, int64_t done) {
                                                if (TFrFrameParentClient* page = TFrFrameParentClient::WaitingPage())
                                                  page->SetWaitText(CostProgressText(done, total));
                                              });
  SetCostProgressHook([post](int64_t done, int64_t total) { post->Report("", total, done, done >= total); });
}

}  // namespace

void RegisterStockScreens() {
  RegisterSharedForm<TFInvTipForm>();
  RegisterPageFrame<TFrPurEdit>();
  RegisterPageFrame<TFrInvBatExp>();
  // the developer's test page: no record type names it, only the screens tool opens it
  RegisterPageFrame<TFruTestFR>();
  RegisterPageFrame<TFrInvChecks>();
  // the stock check's questions, and its opening of the editor on a
  // generated document: opened when an editor page now holds it
  TInvChecksC::SetAskHook([](const std::string& zText) { return TDlg::ShowMsgYN(zText); });
  TInvChecksC::SetOpenHook(OpenCheckDocument);
  InstallCostProgress();
  RegisterPageFrame<TFrPlanEdit>();
  RegisterPageFrame<TFrProject>();
  RegisterPageFrame<TFrInvGroup>();
  TFInvTipForm::InstallQuickView();
  RegisterDialogClass<TFMonthlyCheckout>();
  RegisterPageFrame<TFrSaleToPur>();
  RegisterPageFrame<TFrCRP>();
  // the purchase proposals open their order in the stock editor
  proposal::SetOpenHook([](int zTypeID, const ISuperObject& zDoc) { return TDlg::OpenMenu(zTypeID, zDoc, "", otToSr); });
  // the stock lists' refusals that ask for a message box
  TInvRoute::SetMsgHook([](const std::string& zText) { TDlg::ShowMsgW(zText); });
  TIvcRoute::SetEditHook(&ShowIvcEdit);
  // the editor's print and preview reach the one print entry through
  // TInvEditC's print hook, which the print preview installs
  // (InstallPreviewHook of reports/)
}
