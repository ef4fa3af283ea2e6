// Colour roles in the skin, the even-row colour raised and capped, the
// image lists of our own drawings.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/BgrColor.h"
#include "platform/Skin.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"
#include "ui/uLMColor.h"

using namespace hsp;

namespace {

// A program folder whose palette has the given even-row colour.
bool LoadPaletteWithEvenRow(QTemporaryDir& dir, const char* even) {
  // QFile::open creates a file but not its folders, so sys/skin has to exist first.
  QDir(dir.path()).mkpath("sys/skin");
  QFile p(dir.path() + "/sys/skin/palette.json");
  QFile q(dir.path() + "/sys/skin/skin.qss");
  if (!p.open(QIODevice::WriteOnly) || !q.open(QIODevice::WriteOnly)) return false;
  // Both rows get the same colour, so any difference a test sees between even and odd comes from
  // the raising alone.
  p.write(QByteArray("{\"EvenRowBg\": \"") + even + "\", \"OddRowBg\": \"" + even + "\"}");
  q.write("QWidget { }");
  // Closing flushes the buffered text; Skin::Load is given only the folder path and could
  // otherwise find the files still empty.
  p.close();
  q.close();
  return Skin::Load(dir.path());
}

}  // namespace

TEST(TDm, RolesMapToThePalette) {
  EnsureGuiApp();
  ASSERT_TRUE(TDm::Create(GuiProgramDir()));
  // The expected colours are read while this array is built, so Create has to come first. The last
  // row casts 42, a value outside the named roles, and expects black on white.
  struct Case {
    TColorType role;
    QColor text, bg;
  } cases[] = {
      {cltNode, Skin::Color(PaletteEntry::EditText), Skin::Color(PaletteEntry::EditBg)},
      {cltHot, Skin::Color(PaletteEntry::FocusSelectText), Skin::Color(PaletteEntry::FocusSelectBg)},
      {cltOdd, Skin::Color(PaletteEntry::EditText), Skin::Color(PaletteEntry::OddRowBg)},
      {cltSelect, Skin::Color(PaletteEntry::SelectText), Skin::Color(PaletteEntry::SelectBg)},
      {cltErr, Skin::Color(PaletteEntry::WarnText), Skin::Color(PaletteEntry::WarnBg)},
      {cltDel, Skin::Color(PaletteEntry::AlertText), Skin::Color(PaletteEntry::AlertBg)},
      {cltLock, Skin::Color(PaletteEntry::WebText), Skin::Color(PaletteEntry::EditBg)},
      {cltRefund, Skin::Color(PaletteEntry::WebHotText), Skin::Color(PaletteEntry::EditBg)},
      {cltGray, BgrToColor(0xA5A5A5), BgrToColor(0xA5A5A5)},
      {cltSilver, BgrToColor(0xCCCCCC), BgrToColor(0xCCCCCC)},
      {static_cast<TColorType>(42), QColor(0, 0, 0), QColor(255, 255, 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    // Guards the comparison below: two invalid colours would compare equal and hide a missing
    // palette entry.
    EXPECT_TRUE(c.text.isValid());
    EXPECT_EQ(TDm::TextColor(c.role), c.text);
    EXPECT_EQ(TDm::BGColor(c.role), c.bg);
  }
  EXPECT_EQ(GetSkinTextColor(cltDel), TDm::TextColor(cltDel));
  // Here the two lookups part: TDm::TextColor gives 0xCCCCCC for cltSilver, this one the darker
  // 0xA5A5A5.
  EXPECT_EQ(GetSkinTextColor(cltSilver), BgrToColor(0xA5A5A5));
  EXPECT_EQ(GetHideTabColor(), BgrToColor(0x797979));
}

// Each channel is raised separately: in #00fc10, 00 becomes 04, fc + 4 = 0x100 is held at ff, and
// 10 becomes 14.
TEST(TDm, EvenRowsAreRaisedByFourPerByteAndCapped) {
  EnsureGuiApp();
  struct Case {
    const char* even;
    QColor raised;
  } cases[] = {
      {"#f0f4f8", QColor(0xf4, 0xf8, 0xfc)},
      {"#fcfdfe", QColor(0xff, 0xff, 0xff)},  // no byte carries into the next
      {"#00fc10", QColor(0x04, 0xff, 0x14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.even);
    QTemporaryDir dir;
    ASSERT_TRUE(LoadPaletteWithEvenRow(dir, c.even));
    EXPECT_EQ(TDm::BGColor(cltEven), c.raised);
    EXPECT_NE(TDm::BGColor(cltEven), TDm::BGColor(cltOdd));
  }
  // The skin colours are static, shared state, so the program's own palette is put back for
  // whatever test runs next.
  ASSERT_TRUE(TDm::Create(GuiProgramDir()));
}

TEST(TDm, ImageListsHoldEveryIndexAtEverySize) {
  EnsureGuiApp();
  for (int size : TDm::kSizes) {
    for (int i = 0; i < TDm::kImageCount; ++i) {
      QPixmap pm = TDm::Image(size, i);
      ASSERT_FALSE(pm.isNull()) << size << " " << i;
      EXPECT_EQ(pm.size(), QSize(size, size));
    }
    // The valid indexes are 0 to kImageCount - 1; the neighbours on both sides yield a null
    // pixmap.
    EXPECT_TRUE(TDm::Image(size, -1).isNull());
    EXPECT_TRUE(TDm::Image(size, TDm::kImageCount).isNull());
  }
  // A size outside kSizes gives a null pixmap, not a scaled picture, even for a valid index.
  EXPECT_TRUE(TDm::Image(20, 1).isNull());
  // the pictures differ from one another (row signs, navigation)
  EXPECT_NE(TDm::Image(32, 1).toImage(), TDm::Image(32, 2).toImage());
  EXPECT_NE(TDm::Image(16, 77).toImage(), TDm::Image(16, 78).toImage());
  EXPECT_FALSE(TDm::Icon(15).isNull());
}
