/*
 * Turns plain numbers, strings and flag lists into what the main window shows: captions, colours,
 * image numbers, tab ranges and a window position. Apart from TFlashCount, which counts down from
 * tick to tick, nothing here keeps state, so the functions can be called in any order. Input
 * outside the expected range often gets a neutral answer, such as an empty range, zoom level 1 or
 * step 0, which a caller can apply without a check of its own.
 */
#include "uMainFormRules.h"

#include <algorithm>
#include <cmath>

#include "core/uSuperObject.h"

// The braces fill Small first, then Large: 1234 gives {34, 12}. Both operators truncate toward
// zero, so -150 gives {-50, -1}.
TScoreParts SplitScore(int zScoreNum) { return {zScoreNum % 100, zScoreNum / 100}; }

std::string GoldCaption(int zSmall) { return std::to_string(zSmall) + "枚恒币"; }

std::string YuanbaoCaption(int zLarge) { return std::to_string(zLarge) + "枚恒锭"; }

std::optional<TFlashCount::TLook> TFlashCount::Tick() {
  if (FCount <= 0) return std::nullopt;
  TLook look;
  // The look is taken from the count before it drops. After Start(10) the ticks at 10, 8, 6, 4 and
  // 2 are red and those at 9 down to 1 white, so the last one drawn is white whatever the start
  // value.
  look.Red = FCount % 2 == 0;
  look.PointSize = look.Red ? 11 : 10;
  --FCount;
  return look;
}

std::string SyncCaption(int zNotSyncNum) {
  if (zNotSyncNum >= 1000) return "同步(999+)";
  if (zNotSyncNum <= 0) return "同步";
  return "同步(" + std::to_string(zNotSyncNum) + ")";
}

// ---------------------------------------------------------------- colour

TSkinColor ColorOfTag(int zTag) {
  const int s = zTag == 13 ? -63 : zTag == 40 ? -80 : -50;
  return {zTag, s, 0};
}

TSkinColor DefaultSkinColor() { return ColorOfTag(13); }

std::string ColorJson(const TSkinColor& c) {
  ISuperObject o = ISuperObject::Object();
  o.SetI("H", c.H);
  o.SetI("S", c.S);
  o.SetI("B", c.B);
  return o.AsJSon();
}

std::optional<TSkinColor> ParseColor(const std::string& zText) {
  ISuperObject o = ISuperObject::Parse(zText);
  // Tests the outer shape only, so an array or a bare number gives nothing; H, S and B are passed
  // on as read.
  if (!o.IsObject()) return std::nullopt;
  return TSkinColor{static_cast<int>(o.I("H")), static_cast<int>(o.I("S")), static_cast<int>(o.I("B"))};
}

int PressedColorItem(int zHue) {
  switch (zHue) {
    case 13:
      return 8;
    case 60:
      return 9;
    case 260:
      return 10;
    default:
      return 11;
  }
}

// ---------------------------------------------------------------- zoom

int ZoomLevelOf(int zZoom) { return zZoom == 2 || zZoom == 3 ? zZoom : 1; }

int ZoomPixelsPerInch(int zZoom) {
  // Switches on the normalised level rather than the raw setting, so a stored 0 or 7 gets 96 just
  // as level 1 does.
  switch (ZoomLevelOf(zZoom)) {
    case 2:
      return 106;
    case 3:
      return 116;
    default:
      return 96;
  }
}

// ---------------------------------------------------------------- stamp

int StampImage(TSeal pSeal) {
  switch (pSeal) {
    case tslEdit:
      return 1;
    case tslAudit:
      return 2;
    case tslClose:
      return 3;
    case tslDraft:
      return 4;
    case tslSubmit:
      return 5;
    case tslLock:
      return 6;
    case tslDel:
      return 7;
    // States without an image of their own end here, so a value added to TSeal shows no stamp
    // until it gets a case.
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- status bar

std::string BranchCaption(const std::string& zName, bool zIsBegin) {
  return zIsBegin ? zName : zName + "(未开账)";
}

std::string BookCaption(const std::string& zName, const std::string& zPeriod) {
  return zName + "(" + zPeriod + ")";
}

std::string UserCaption(const std::string& zName, const std::string& zDept) {
  return zDept.empty() ? zName : zName + "【" + zDept + "】";
}

int GaugePosition(double zSpeed) {
  // NaN and the infinities have to be caught before the cast, because converting them to int is
  // undefined. Otherwise 73.9 gives 73, -5 gives 0 and 250 gives 100.
  if (!std::isfinite(zSpeed)) return 0;
  return std::clamp(static_cast<int>(std::trunc(zSpeed)), 0, 100);
}

// ---------------------------------------------------------------- tabs

TTabRange CloseRange(int zIndex, int zLast, TTabCloseType zType) {
  // Without tabs zLast is -1, so every index fails this test and the default, empty range comes
  // back.
  if (zIndex < 0 || zIndex > zLast) return {};
  switch (zType) {
    case tctCurr:
      return zIndex > 0 ? TTabRange{zIndex, zIndex} : TTabRange{};
    case tctLeft:
      // Index 4 gives 1..3. For index 1 or 0 the end falls below 1, which makes the range empty,
      // so the home tab stays out without a test of its own.
      return {1, zIndex - 1};
    case tctRight:
      // On the last tab From becomes zLast + 1, one past To, and the range is empty.
      return {std::max(zIndex + 1, 1), zLast};
    case tctAll:
      return {1, zLast};
  }
  return {};
}

TTabMenuState TabMenuState(int zIndex, int zCount) {
  TTabMenuState st;
  st.Opens = zCount >= 2;
  if (!st.Opens) return st;
  st.Curr = zIndex > 0;
  // At index 1 the only tab to the left is the home tab, which a group close does not take, so
  // this needs an index of at least 2.
  st.Left = zIndex > 1;
  st.Right = zIndex < zCount - 1;
  return st;
}

int PageStepOfKey(const std::string& zKeyText) {
  static const struct {
    const char* Key;
    int Step;
  } keys[] = {{"Ctrl+Tab", 1},          {"Ctrl+PgDown", 1},   {"Ctrl+Shift+Tab", -1},
              {"Ctrl+Shift+Backtab", -1}, {"Ctrl+Backtab", -1}, {"Ctrl+PgUp", -1}};
  // The comparison is exact, so a key text with its modifiers in another order or case counts as
  // no page key.
  for (const auto& k : keys)
    if (zKeyText == k.Key) return k.Step;
  return 0;
}

int PageStep(const std::vector<bool>& zEnabled, int zFrom, int zStep) {
  const int count = static_cast<int>(zEnabled.size());
  if (count == 0) return -1;
  const int dir = zStep < 0 ? -1 : 1;
  int at = zFrom;
  if (at < 0 || at >= count) at = dir > 0 ? count - 1 : 0;  // the first step lands on the end asked for
  for (int n = 0; n < count; ++n) {
    // Adding count before the second remainder keeps the index from going negative: from 0
    // backwards among 5 tabs, (-1 % 5 + 5) % 5 = 4.
    at = ((at + dir) % count + count) % count;
    // A full round found no other tab, so the starting one stays in front, even if its own entry
    // in zEnabled is false.
    if (at == zFrom) return zFrom;
    if (zEnabled[static_cast<size_t>(at)]) return at;
  }
  // A zFrom inside the tabs has already returned from the loop, so reaching this line means it lay
  // outside them and no tab may come forward; the result is -1.
  return zFrom >= 0 && zFrom < count ? zFrom : -1;
}

// ---------------------------------------------------------------- quitting

namespace {
std::string NotSyncedText(int zNotSyncNum) {
  return "还有" + std::to_string(zNotSyncNum) + "行数据未更新到服务器";
}
}  // namespace

std::string QuitQuestion(const std::vector<std::string>& zUnsaved, int zNotSyncNum) {
  // Ends with its own line break, so it can stand before either question; with nothing pending it
  // is empty and the question starts directly.
  const std::string kept = zNotSyncNum > 0 ? NotSyncedText(zNotSyncNum) + "，将在下次同步时上传。\r\n" : "";
  if (zUnsaved.empty()) return kept + "确定要退出系统吗？";
  // one name a line: a long list never breaks inside a name
  std::string text = kept + "以下单据有修改尚未保存：";
  for (const std::string& n : zUnsaved) text += "\r\n" + n;
  return text + "\r\n确定要放弃修改，退出系统吗？";
}

std::string SyncBeforeQuitQuestion(int zNotSyncNum) {
  if (zNotSyncNum <= 0) return "";
  return NotSyncedText(zNotSyncNum) + "，是否先同步？\r\n确定：立即同步，完成后请再退出；取消：不同步，继续退出。";
}

std::vector<bool> TopRightShown(int zRoom, const std::vector<int>& zWidths, const std::vector<bool>& zWanted,
                                const std::vector<bool>& zOptional) {
  const size_t n = zWidths.size();
  std::vector<bool> shown(n, false);
  int used = 0;
  for (size_t i = 0; i < n; ++i) {
    // zWanted and zOptional may be shorter than zWidths: a missing wanted entry hides the button,
    // a missing optional entry makes it one that stays.
    shown[i] = i < zWanted.size() && zWanted[i];
    if (shown[i]) used += zWidths[i];
  }
  // Stops as soon as the rest fits. With room 100 and optional buttons of 40, 50 and 30, the total
  // of 120 drops to 80 once the first goes, and the others stay. Buttons that must stay are kept
  // even when they alone exceed the room.
  for (size_t i = 0; i < n && used > zRoom; ++i) {
    if (!shown[i] || i >= zOptional.size() || !zOptional[i]) continue;
    shown[i] = false;
    used -= zWidths[i];
  }
  return shown;
}

// ---------------------------------------------------------------- placing the window

TWinRect FitWindow(const TWinRect& zAvail, const TWinFrame& zFrame, int zDesignW, int zDesignH, int zLeastW,
                   int zLeastH) {
  // A frame wider than the area would make the room negative, so it stops at 0.
  const int roomW = std::max(0, zAvail.W - zFrame.Left - zFrame.Right);
  const int roomH = std::max(0, zAvail.H - zFrame.Top - zFrame.Bottom);
  TWinRect r;
  // The least size matters only when the design size is smaller than it, and it is itself capped
  // by the room. Design 1200, least 800 and room 1000 give 1000.
  r.W = std::max(std::min(zDesignW, roomW), std::min(zLeastW, roomW));
  r.H = std::max(std::min(zDesignH, roomH), std::min(zLeastH, roomH));
  const int outerW = r.W + zFrame.Left + zFrame.Right;
  const int outerH = r.H + zFrame.Top + zFrame.Bottom;
  // Centres the window with its frame: an area 1366 wide starting at 0 and an outer width of 1216
  // give X = 75. If the outer width exceeds the area, the offset is negative and max puts the
  // window at the area's left edge.
  r.X = std::max(zAvail.X, zAvail.X + (zAvail.W - outerW) / 2);
  r.Y = std::max(zAvail.Y, zAvail.Y + (zAvail.H - outerH) / 2);
  return r;
}
