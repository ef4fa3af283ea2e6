#pragma once
// What the main window decides without a widget: the captions of the reward
// counters and of the sync button, the flashing of a counter, the colour of
// the skin and its setting text, the zoom, the stamp of a document state, the
// status-bar texts, which tabs a group close takes, which items of the tab
// menu are enabled, and which tab the keys bring to the front.
//
// Main thread only (plain values).

#include <optional>
#include <string>
#include <vector>

#include "core/uTypeUnits.h"

// ---------------------------------------------------------------- counters

// The two reward counters of a score: the small one (score mod 100, shown as
// "%d枚恒币") and the large one (score div 100, "%d枚恒锭").
struct TScoreParts {
  int Small = 0;
  int Large = 0;
};
TScoreParts SplitScore(int zScoreNum);
std::string GoldCaption(int zSmall);      // "34枚恒币"
std::string YuanbaoCaption(int zLarge);   // "12枚恒锭"

// The flashing of one counter button: Start(10) on a change; each tick of the
// flash timer draws the button white at 10 point on an odd count and red at
// 11 point on an even one, then counts down. The timer stops when no counter
// has a count left (the buttons end white at 10 point).
class TFlashCount {
 public:
  void Start(int zTicks) { FCount = zTicks; }
  bool Active() const { return FCount > 0; }
  int Count() const { return FCount; }
  // The look of the tick about to run; nothing when the count is spent.
  struct TLook {
    bool Red = false;
    int PointSize = 10;
  };
  std::optional<TLook> Tick();

 private:
  int FCount = 0;
};

// The caption of the sync button for the count of rows still to upload:
// "同步" for 0 or less, "同步(n)" up to 999, "同步(999+)" from 1000.
std::string SyncCaption(int zNotSyncNum);

// Which of the menu bar's right-hand buttons show when zRoom pixels are left
// right of the last menu: zWidths of the buttons in their order, zWanted
// whether each would show at all, zOptional whether it may be let go on a
// narrow window (the reward counters and the referral button; the sync and
// reminder buttons always stay). Optional ones are let go from the left
// until the shown ones fit, so that none covers a menu.
std::vector<bool> TopRightShown(int zRoom, const std::vector<int>& zWidths, const std::vector<bool>& zWanted,
                                const std::vector<bool>& zOptional);

// ---------------------------------------------------------------- colour

// The colour of the skin: hue offset, saturation and brightness.
struct TSkinColor {
  int H = 0;
  int S = 0;
  int B = 0;
  bool operator==(const TSkinColor&) const = default;
};
// The colour of a colour tab by its tag: hue = tag, saturation -63 for 13,
// -80 for 40, -50 otherwise, brightness 0.
TSkinColor ColorOfTag(int zTag);
// The colour the skin is drawn in as shipped (the first tab's).
TSkinColor DefaultSkinColor();
// The setting text {"H":..,"S":..,"B":..}.
std::string ColorJson(const TSkinColor& c);
// The colour of a setting text; nothing when it is not a JSON object.
std::optional<TSkinColor> ParseColor(const std::string& zText);
// The colour tab shown pressed for a hue: 8, 9 or 10 for the hues 13, 60
// and 260, else 11 (the own colour).
int PressedColorItem(int zHue);

// ---------------------------------------------------------------- zoom

// The "Zoom" setting as the program takes it (1, 2 or 3; anything else 1)
// and its pixels per inch: 96, 106, 116.
int ZoomLevelOf(int zZoom);
int ZoomPixelsPerInch(int zZoom);

// ---------------------------------------------------------------- placing the window

// A rectangle of the screen, in pixels.
struct TWinRect {
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  bool operator==(const TWinRect&) const = default;
};
// The window system's frame around the window: its widths on each side.
struct TWinFrame {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TWinFrame&) const = default;
  bool Known() const { return Left > 0 || Top > 0 || Right > 0 || Bottom > 0; }
};
// Where the window goes in the available area of its screen, its frame
// included: X and Y the frame's top-left corner, W and H the window without
// its frame. Its design size where that fits with the frame, else as large as
// the area leaves beside the frame (not below its least size while the area
// has room for that); centred, never left of or above the area.
TWinRect FitWindow(const TWinRect& zAvail, const TWinFrame& zFrame, int zDesignW, int zDesignH, int zLeastW,
                   int zLeastH);

// ---------------------------------------------------------------- stamp

// The stamp image of a document state: 0 hidden (tslNode), 1 edited,
// 2 audited, 3 closed, 4 draft, 5 submitted, 6 voided, 7 deleted.
int StampImage(TSeal pSeal);

// ---------------------------------------------------------------- status bar

// Branch: the name, with "(未开账)" when its accounts are not opened.
std::string BranchCaption(const std::string& zName, bool zIsBegin);
// Book: the name with the period in brackets.
std::string BookCaption(const std::string& zName, const std::string& zPeriod);
// The user on the title strip: the name, with "【department】" when there is one.
std::string UserCaption(const std::string& zName, const std::string& zDept);
// The network gauge's position for a rating (its integer part, 0..100).
int GaugePosition(double zSpeed);

// ---------------------------------------------------------------- tabs

enum TTabCloseType { tctCurr, tctLeft, tctRight, tctAll };

// The tabs a group close takes, by index, closed from To down to From; empty
// when From > To. The home tab (index 0) is never in a range; an index
// outside 0..zLast gives an empty range.
struct TTabRange {
  int From = 1;
  int To = 0;
  bool Empty() const { return From > To; }
};
TTabRange CloseRange(int zIndex, int zLast, TTabCloseType zType);

// Which items of the tab menu are enabled for the tab under the mouse
// (index -1 when none) among zCount tabs; the menu opens only with two tabs
// or more.
struct TTabMenuState {
  bool Opens = false;
  bool Curr = false;
  bool Left = false;
  bool Right = false;
};
TTabMenuState TabMenuState(int zIndex, int zCount);

// The keys that bring another open page to the front, as the portable text
// of a key sequence ("Ctrl+Tab"): 1 for the next tab (Ctrl+Tab, Ctrl+PgDown),
// -1 for the one before (Ctrl+Shift+Tab, Ctrl+PgUp; Shift+Tab comes as
// Backtab, so Ctrl+Shift+Backtab and Ctrl+Backtab too); 0 for any other key.
int PageStepOfKey(const std::string& zKeyText);
// The tab zStep (1 or -1) brings to the front from zFrom among the tabs
// zEnabled names (true: a tab that may come to the front), round from the
// last to the first and back, passing over the others; zFrom when no other
// tab may come; -1 without tabs. zFrom outside the tabs: the first (1) or
// the last (-1) that may come.
int PageStep(const std::vector<bool>& zEnabled, int zFrom, int zStep);

// ---------------------------------------------------------------- quitting

// The question before the program ends: "确定要退出系统吗？" when no page
// holds unsaved edits, otherwise one naming the pages (their tab titles, in
// tab order, one a line) and asking whether to drop their edits; "no" goes
// back to them.
// With zNotSyncNum rows not yet uploaded, the question says first that
// they stay on this computer until the next sync.
std::string QuitQuestion(const std::vector<std::string>& zUnsaved, int zNotSyncNum = 0);
// The offer before quitting with rows not yet uploaded: naming their count
// and asking whether to sync first ("确定" syncs and keeps the program, "取消"
// goes on to quit); empty when nothing waits.
std::string SyncBeforeQuitQuestion(int zNotSyncNum);
