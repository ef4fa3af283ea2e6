#include "uStockScreens.h"

#include <QApplication>

#include "core/uColsStock.h"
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
