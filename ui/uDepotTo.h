#pragma once
// TDepotTo: the depot condition of a query row: an extended combo box
// "edtd_Depot", 120 wide, over the depots the user may see with "<不选>"
// first (DepotID is empty while it is chosen). With two fields (IsDepotT)
// its caption carries "∨" and opens the field menu that switches Fld and
// Cpt between the two (ui/uDateTo.h). Placed right of the panel's
// rightmost control.
//
// Main thread only.

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

#include "ui/uCondValue.h"

class QWidget;
class TFieldMenu;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
}

class TDepotTo : public QObject {
  Q_OBJECT
 public:
  // zCp and zFld: the (first) caption and field; zTCp and zTTp the second.
  TDepotTo(QWidget* zPanel, bool IsDepotT, const std::string& zCp, const std::string& zFld, const std::string& zTCp,
           const std::string& zTTp);
  ~TDepotTo() override;
  TDepotTo(const TDepotTo&) = delete;
  TDepotTo& operator=(const TDepotTo&) = delete;

  const std::string& Fld() const { return qField.Fld(); }
  void SetFld(const std::string& Value) { qField.SetFld(Value); }
  const std::string& Cpt() const { return qField.Cpt(); }
  std::string DepotID() const;
  void SetDepotID(const std::string& Value);
  std::string DepotNM() const;

  hsp::CapComboBoxEx* DepotBox() const { return qDepotBox; }
  TuComboBox* ComboBox() const { return FComboBox.get(); }
  const TCondField& Field() const { return qField; }
  TFieldMenu* FieldMenu() const { return qMenu.get(); }

  static constexpr int kWidth = 120;

 private:
  QPointer<hsp::CapComboBoxEx> qDepotBox;
  TCondField qField;
  std::unique_ptr<TFieldMenu> qMenu;
  std::unique_ptr<TuComboBox> FComboBox;
};
