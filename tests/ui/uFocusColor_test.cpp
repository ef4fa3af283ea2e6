// Focus colouring: Tab from an edit to a combo box moves the selection
// colours, a "PANEL" control keeps its own, an error mark shows over them.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "support/GuiTest.h"
#include "ui/uControlFun.h"
#include "ui/uFocusColor.h"

using namespace hsp;

TEST(TInputFocus, TabMovesTheSelectionColours) {
  EnsureGuiApp();
  TInputFocus focus;
  QWidget w;
  w.resize(400, 200);
  auto* edit = new CapEdit(&w);
  edit->setGeometry(60, 10, 150, 28);
  auto* combo = new CapComboBox(&w);
  combo->setGeometry(60, 50, 150, 28);
  combo->setEditable(true);
  auto* panelEdit = new CapEdit(&w);
  panelEdit->setGeometry(60, 90, 150, 28);
  Skin::SetSection(panelEdit, section::Panel);
  w.show();
  QApplication::setActiveWindow(&w);
  QColor normal = Skin::Color(PaletteEntry::EditBg);
  QColor sel = Skin::Color(PaletteEntry::SelectBg);
  QColor panelBg = CentrePixel(panelEdit);

  edit->setFocus();
  EXPECT_EQ(CentrePixel(edit), sel);
  EXPECT_EQ(CentrePixel(combo), normal);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(combo->hasFocus());
  EXPECT_EQ(TInputFocus::ColouredControl(combo->lineEdit()), combo) << "the inner edit stands for the combo box";
  EXPECT_EQ(CentrePixel(edit), normal);
  EXPECT_TRUE(combo->property(kPropFocus).toBool());
  EXPECT_EQ(CentrePixel(combo).name(), sel.name());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(panelEdit->hasFocus());
  EXPECT_EQ(CentrePixel(panelEdit), panelBg) << "a PANEL control keeps its colours";
  EXPECT_FALSE(combo->property(kPropFocus).toBool());

  // an error mark shows over the focus colours and over the sheet
  edit->setFocus();
  TCon::SetEditErr(edit, "", false);
  EXPECT_EQ(CentrePixel(edit), Skin::Color(PaletteEntry::AlertBg));
  TCon::ClearEditErr(edit);
  EXPECT_EQ(CentrePixel(edit), sel);

  focus.Unhook();
  combo->setFocus();
  EXPECT_EQ(CentrePixel(edit), sel) << "unhooked: nothing changes any more";
}
