/*
 * Builds the captioned combo box on the panel and passes the depot id and text through the
 * TuComboBox around it; without that wrapper the getters give an empty string and the setter does
 * nothing.
 */
#include "ui/uDepotTo.h"

#include "platform/CaptionedControls.h"
#include "ui/uControlFun.h"
#include "ui/uDateTo.h"
#include "ui/uVclUtils.h"

TDepotTo::TDepotTo(QWidget* zPanel, bool IsDepotT, const std::string& zCp, const std::string& zFld,
                   const std::string& zTCp, const std::string& zTTp)
    : qField(IsDepotT, zCp, zFld, zTCp, zTTp) {
  auto* box = NewCondition<hsp::CapComboBoxEx>(zPanel, QStringLiteral("edtd_Depot"), kWidth, qField.WidthText(),
                                                qField.LabelText());
  qDepotBox = box;
  if (IsDepotT) qMenu = std::make_unique<TFieldMenu>(&qField, box);
  FComboBox = std::make_unique<TuComboBox>(box, diDepot, true);
}

TDepotTo::~TDepotTo() {
  // Released by hand because automatic destruction runs against declaration order and would take
  // FComboBox before qMenu.
  qMenu.reset();
  FComboBox.reset();
}

std::string TDepotTo::DepotID() const { return FComboBox ? FComboBox->ID() : std::string(); }

void TDepotTo::SetDepotID(const std::string& Value) {
  if (FComboBox) FComboBox->SetID(Value);
}

std::string TDepotTo::DepotNM() const { return FComboBox ? FComboBox->Text() : std::string(); }
