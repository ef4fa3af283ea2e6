// The skin: colour numbers of the program's settings, the palette and sheet
// loaded from the program folder, and states shown over the sheet.
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "support/GuiTest.h"
#include "platform/BgrColor.h"
#include "platform/Skin.h"

using namespace hsp;

// These tests check the conversion between the program's blue-green-red numbers and QColor, then
// the skin built on a palette and style sheet. The skin is state of the whole application, so
// tests that depend on its colours first make sure the GUI application exists and then load the
// program folder again. Visible results are checked by drawing widgets and comparing their pixels
// with palette entries, which covers the sheet, the state properties and the disabled look
// together.
TEST(BgrColor, NumbersAreBlueGreenRed) {
  struct Case {
    uint32_t bgr;
    QColor rgb;
  } cases[] = {
      {0xFF0000, QColor(0, 0, 255)},       // $FF0000 is blue
      {0x0000FF, QColor(255, 0, 0)},       // $0000FF is red (the colour of a positive amount)
      {0x00FF00, QColor(0, 255, 0)},
      {14327846, QColor(0x26, 0xA0, 0xDA)},  // grid selection
      {14474202, QColor(0xDA, 0xDB, 0xDC)},  // grid lines
      {16777215, QColor(255, 255, 255)},
      {0, QColor(0, 0, 0)},
      {0xFF123456, QColor(0x56, 0x34, 0x12)},  // bits above the colour are ignored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bgr);
    // Red is the lowest byte: 14327846 is 0xDAA026, which gives red 0x26, green 0xA0 and blue
    // 0xDA.
    EXPECT_EQ(BgrToColor(c.bgr), c.rgb);
    // The way back cannot restore the top byte, so 0xFF123456 returns as 0x123456 and the expected
    // number is masked.
    EXPECT_EQ(ColorToBgr(c.rgb), c.bgr & 0xFFFFFF);
  }
}

TEST(BgrColor, FFZeroZeroDrawsBlue) {
  EnsureGuiApp();
  QImage img(8, 8, QImage::Format_RGB32);
  // The temporary painter ends with this statement, so the drawing is finished before the pixel is
  // read.
  QPainter(&img).fillRect(img.rect(), BgrToColor(0xFF0000));
  QColor px = img.pixelColor(4, 4);
  EXPECT_EQ(px.blue(), 255);
  EXPECT_EQ(px.red(), 0);
}

TEST(Skin, LoadsPaletteAndSheetOfTheProgramFolder) {
  EnsureGuiApp();
  ASSERT_TRUE(Skin::Load(GuiProgramDir()));
  // Count stands after the last entry, so the loop relies on the entries being numbered from 0
  // without gaps.
  for (int i = 0; i < static_cast<int>(PaletteEntry::Count); ++i) {
    auto e = static_cast<PaletteEntry>(i);
    EXPECT_TRUE(Skin::Color(e).isValid()) << Skin::EntryName(e).toStdString();
  }
  QString sheet = qApp->styleSheet();
  EXPECT_FALSE(sheet.isEmpty());
  // FillSheet leaves an unknown token as written, so any '@' still in the sheet means a name the
  // palette lacks.
  EXPECT_FALSE(sheet.contains('@')) << "every token of the shipped sheet is in the palette";
  EXPECT_TRUE(sheet.contains(Skin::Color(PaletteEntry::AlertBg).name()));
}

TEST(Skin, FillSheetReplacesKnownNamesOnly) {
  EnsureGuiApp();
  ASSERT_TRUE(Skin::Load(GuiProgramDir()));
  QString red = Skin::Color(PaletteEntry::BtnRed).name();
  EXPECT_EQ(Skin::FillSheet("a{color:@BtnRed;b:@NoSuchName}"), "a{color:" + red + ";b:@NoSuchName}");
  // With nothing between the tokens, the second '@' has to end the first name.
  EXPECT_EQ(Skin::FillSheet("@BtnRed@BtnRed"), red + red);
}

TEST(Skin, AMissingFolderLeavesTheSkinAsItWas) {
  EnsureGuiApp();
  ASSERT_TRUE(Skin::Load(GuiProgramDir()));
  QColor before = Skin::Color(PaletteEntry::EditText);
  QTemporaryDir empty;
  // QTemporaryDir has created this folder, so the load fails because the folder is empty, not
  // because the path is wrong.
  EXPECT_FALSE(Skin::Load(empty.path()));
  EXPECT_EQ(Skin::Color(PaletteEntry::EditText), before);
  EXPECT_FALSE(qApp->styleSheet().isEmpty());
}

TEST(Skin, StatesShowOverTheSheetAndAPaletteSetInCode) {
  EnsureGuiApp();
  ASSERT_TRUE(Skin::Load(GuiProgramDir()));
  QWidget host;
  host.resize(200, 80);
  auto* edit = new QLineEdit(&host);
  edit->setGeometry(10, 10, 150, 30);
  // a palette set in code does not show under a sheet
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, Qt::green);
  edit->setPalette(pal);
  host.show();
  // The edit holds no text, so its centre shows the background colour.
  EXPECT_EQ(CentrePixel(edit), Skin::Color(PaletteEntry::EditBg));

  Skin::SetState(edit, kPropErr, true);
  EXPECT_EQ(CentrePixel(edit), Skin::Color(PaletteEntry::AlertBg));
  Skin::SetState(edit, kPropFocus, true);  // the error shows over the focus colours
  EXPECT_EQ(CentrePixel(edit), Skin::Color(PaletteEntry::AlertBg));
  // Focus is still set here, so clearing the error must uncover SelectBg; the two states are kept
  // apart and neither overwrites the other.
  Skin::SetState(edit, kPropErr, false);
  EXPECT_EQ(CentrePixel(edit), Skin::Color(PaletteEntry::SelectBg));
  Skin::SetState(edit, kPropFocus, false);
  EXPECT_EQ(CentrePixel(edit), Skin::Color(PaletteEntry::EditBg));

  auto* btn = new QPushButton(&host);
  btn->setGeometry(10, 45, 80, 30);
  // A child created after its parent was shown stays hidden until it is shown itself.
  btn->show();
  Skin::SetState(btn, kPropTone, QStringLiteral("blue"));
  EXPECT_EQ(CentrePixel(btn), Skin::Color(PaletteEntry::BtnBlue));
  Skin::SetState(btn, kPropTone, QStringLiteral("red"));
  EXPECT_EQ(CentrePixel(btn), Skin::Color(PaletteEntry::BtnRed));
}

TEST(Skin, SectionsAreAPropertyOfTheWidget) {
  EnsureGuiApp();
  QLineEdit e;
  EXPECT_EQ(Skin::Section(&e), "");
  Skin::SetSection(&e, section::Panel);
  EXPECT_EQ(Skin::Section(&e), "PANEL");
  EXPECT_EQ(Skin::Section(nullptr), "");
}

namespace {

// The darkest pixel inside an input's frame, left of its buttons (the text).
int DarkestText(QWidget* w) {
  const QImage img = w->grab().toImage();
  // 255 is the greatest lightness, so it is also the result when the margins leave no pixels to
  // scan.
  int darkest = 255;
  for (int y = 4; y < img.height() - 4; ++y)
    for (int x = 4; x < img.width() - 24; ++x) darkest = std::min(darkest, img.pixelColor(x, y).lightness());
  return darkest;
}

}  // namespace

// Every kind of input reads greyed while disabled: its text no darker than
// the palette's disabled colour, and darker than that while enabled.
TEST(Skin, DisabledInputsOfEveryKindReadGreyed) {
  EnsureGuiApp();
  ASSERT_TRUE(Skin::Load(GuiProgramDir()));
  QWidget host;
  host.resize(220, 260);
  auto* line = new QLineEdit(QStringLiteral("8.00 %"), &host);
  auto* combo = new QComboBox(&host);
  combo->addItem(QStringLiteral("移动加权平均"));
  auto* spin = new QSpinBox(&host);
  spin->setValue(88);
  auto* dspin = new QDoubleSpinBox(&host);
  dspin->setSuffix(QStringLiteral(" %"));
  dspin->setValue(8);
  auto* date = new QDateEdit(QDate(2026, 12, 14), &host);
  const std::pair<QWidget*, const char*> inputs[] = {
      {line, "QLineEdit"}, {combo, "QComboBox"}, {spin, "QSpinBox"}, {dspin, "QDoubleSpinBox"}, {date, "QDateEdit"}};
  int y = 5;
  for (const auto& [w, name] : inputs) {
    w->setGeometry(5, y, 200, 34);
    y += 45;
  }
  host.show();
  // An unknown name would come back as "@Disabled", which is no valid colour, and the next check
  // would stop the test.
  const QColor disabled(Skin::FillSheet(QStringLiteral("@Disabled")));
  ASSERT_TRUE(disabled.isValid());
  const int grey = disabled.lightness();
  for (const auto& [w, name] : inputs) {
    w->setEnabled(true);
    // Both states share one limit, so they cannot overlap: with a grey of 160, enabled text must
    // go below 140 and disabled text must stay at 140 or above.
    EXPECT_LT(DarkestText(w), grey - 20) << name << " enabled";
    w->setEnabled(false);
    EXPECT_GE(DarkestText(w), grey - 20) << name << " disabled";
  }
}
