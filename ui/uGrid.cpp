/*
 * Builds a list's grid helpers from the settings up, later ones holding raw pointers to earlier
 * ones, and frees the users before what they use.
 */
#include "uGrid.h"

#include "platform/DataGrid.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridIni.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTipForm.h"

TGridE::TGridE(hsp::DataGrid* AOwner, const std::string& pName) : qGrid(AOwner) {
  if (qGrid) {
    qGrid->SetHoverRowColor(TDm::BGColor(cltSelect));
    qGrid->SetWordWrap(false);
    qGrid->SetDefaultRowHeight(kRowHeight);
    qGrid->SetFixedColWidth(kFixedColWidth);
  }
  qGridIni = std::make_unique<TGridIni>(pName);
  qGridStrc = std::make_unique<TGridStrc>(qGrid, qGridIni.get());
  qGridData = std::make_unique<TGridData>(qGridStrc.get());
}

// The resets are spelled out because plain member destruction would free the quick view before the
// rows.
TGridE::~TGridE() {
  qGridData.reset();
  qTipForm.reset();
  qGridStrc.reset();
  qGridIni.reset();
}

void TGridE::SetIsTipForm(bool v) {
  if (v && !qTipForm) qTipForm = std::make_unique<TGridTipForm>(qGrid, qGridIni.get());
}

void TGridE::HideHint() {
  if (qTipForm) qTipForm->HideHint();
}
