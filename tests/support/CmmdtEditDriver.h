#pragma once
// The commodity editor driven as the user drives it (header only; for test
// programs that link the masterdata screens): opened new, the name typed,
// the unit group made in the unit dialog the unit list opens when it closes
// without a choice, and the steps clicked through to the save.

#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "core/uFunction.h"
#include "masterdata/uCmmdtEdit.h"
#include "masterdata/uCmmdtEditPg_1.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "platform/CaptionedControls.h"
#include "platform/WaitOverlay.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uScreenClasses.h"
#include "ui/uVclUtils.h"

namespace cmmdtedit {

// The editor on its first step with zName typed and the unit dialog driven
// by zUnits (which types the units; the dialog's OK is clicked after it);
// nullptr (with a failure) when a step did not come.
inline std::unique_ptr<TFCmmdtEdit> OpenNew(const QString& zName, const std::function<void(TFCmmdtUnitEdit*)>& zUnits) {
  std::unique_ptr<TFCmmdtEdit> d(static_cast<TFCmmdtEdit*>(TDialogClasses::Create("TFCmmdtEdit")));
  EXPECT_NE(d, nullptr);
  if (!d) return nullptr;
  d->ReadData_("", nullptr, 904, false);
  ShowForDriving(d.get());
  auto* p1 = qobject_cast<TFCmmdtEditPg_1*>(d->CurrentFrame());
  EXPECT_NE(p1, nullptr);
  if (!p1) return nullptr;
  p1->edt_Name->setFocus();
  TypeText(p1->edt_Name, zName);
  TModalDriver drive([&](QDialog* dd) {
    auto* u = qobject_cast<TFCmmdtUnitEdit*>(dd);
    if (!u) return 0;
    ShowForDriving(u);
    u->edt_Unit->setFocus();
    zUnits(u);
    QTest::mouseClick(u->SBtn_Ok, Qt::LeftButton);
    return u->result();
  });
  p1->cbb_Unit->showPopup();
  p1->cbb_Unit->hidePopup();
  EXPECT_TRUE(QTest::qWaitFor([&] { return drive.Shown() == 1; }, 30000)) << zName.toStdString();
  EXPECT_FALSE(p1->UnitBox()->ID().empty()) << zName.toStdString();
  if (p1->UnitBox()->ID().empty()) return nullptr;
  return d;
}

// "下一步" … "保存" clicked until the editor saved, each save waited for;
// the editor closed then.
inline void SaveNew(TFCmmdtEdit* d) {
  TipLog tips;
  for (int step = 0; step < 3 && !d->IsSaved(); ++step) {
    QTest::mouseClick(d->SBtn_NextOk, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d->sv_Wait->IsOpen(); }, 60000));
  }
  ASSERT_TRUE(d->IsSaved()) << TFun::ListToStr(tips.tips, "|");
  d->done(2);
}

}  // namespace cmmdtedit
