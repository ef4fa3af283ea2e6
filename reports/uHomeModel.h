#pragma once
// The home page's decisions that need no widget: the grid geometry and the
// placement of the widgets, the indicator mask, the indicator list rows and
// the tiles of the top bar, the tip formatter, the reminder calendar, the
// message ticker's state over an injected clock, the pie slices and the rows
// and masks of the configuration dialog. The screens of hs_reports_ui show
// what these answer.
//
// Selection masks (the user's au_IndexesTop, au_Indexes, au_Trend, au_Ratio
// and au_TipList): each an OR of widget h_Idx values; 0 or less selects all.
// A group the user left empty is saved as cHomeMaskNone (uHomeDBReader.h),
// a bit no widget uses: it is above 0 and contains no widget's bits, so
// every reader of the masks selects nothing for it, and rows saved before
// stay valid.

#include <QDate>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/uSuperObject.h"
#include "reports/uHomeDBReader.h"

// The indicator bits: 1 … 2^26.
inline constexpr int cHomeIndicatorBits = 27;
// The most tiles of the top bar.
inline constexpr int cHomeTopBarMax = 10;
// The narrowest column of the page's twelve.
inline constexpr int cHomeLeastColUnit = 80;
// The least pixel size the calendar's day numbers shrink to in a narrow cell.
inline constexpr int cHomeLeastDayPixels = 8;

// ---- grid geometry
struct THomeGrid {
  int Row = 1, RowSpan = 1, Col = 1, ColSpan = 1;  // from 1; 12 columns
};
struct THomeRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Bottom() const { return Top + Height; }
  bool operator==(const THomeRect&) const = default;
};

// ---- the widgets of the page, in creation order
enum class THomeKind { Indexes, TopBar, List, Trend, Ratio, DayTip };
struct THomePlace {
  THomeKind Kind;
  std::string Name;      // "BarItem", "List_5000", "Trend" + id, "Ratio" + id, "DayTip"; empty for the indicators
  THomeGrid Grid;
  ISuperObject Def;      // the definition rows (an array) or the single definition row
};

// How the page fills its widgets after a read, in their order: a widget fed
// by another takes that one's rows (the top bar the indicators' rows, the
// feeding widget always before it), every other widget its own answers; the
// reminder calendar's rows make the user ticker.
struct THomeFillPlan {
  std::vector<int> FedBy;  // per widget: the index of the widget feeding it, -1 its own answers
  int Reminders = -1;      // the index of the reminder calendar, -1 none
};

// One ticker message: the image name (a number, or an id) and the text.
struct THomeMess {
  std::string Name;
  std::string Text;
};

class THomeModel {
 public:
  THomeModel() = delete;

  // ---- geometry
  // 128 pixels, 140 at zoom 2, 153 at zoom 3.
  static int RowUnit(int zZoom);
  // (scroll box width − scroll bar width) div 12, and at least
  // cHomeLeastColUnit: on a narrow screen the page scrolls sideways rather
  // than squeeze the reminder calendar's days (two columns wide) into dots.
  static int ColUnit(int zScrollWidth, int zVSWitch);
  // The panel's width: the scroll box less its scroll bar, or the twelve
  // columns when they are wider.
  static int PanelWidth(int zScrollWidth, int zVSWitch);
  static THomeRect Bounds(const THomeGrid& zGrid, int zColUnit, int zRowUnit);
  // The panel's height: the lowest bottom + 20.
  static int PanelHeight(const std::vector<THomeRect>& zBounds);

  // ---- masks
  // Whether the mask selects a widget of bit value zIdx: 0 or less selects
  // all, else every bit of zIdx must be set.
  static bool MaskHas(int64_t zMask, int64_t zIdx);
  // The OR of the 27 indicator bits the mask keeps.
  static int64_t IndicatorMask(int64_t zMask);
  // What the indicator widget requests: the indicators of the list and those
  // of the top bar.
  static int64_t IndicatorRequestMask(int64_t zIndexes, int64_t zIndexesTop);

  // ---- placement: the widgets of the page for the definition rows
  // (ExHomeWorkData), trends and ratios filtered by the masks and placed
  // by a cursor from row 2, column 6.
  static std::vector<THomePlace> Layout(const ISuperObject& zDefs, int64_t zTrendMask, int64_t zRatioMask);
  // The fill plan of the widgets placed (THomeFillPlan).
  static THomeFillPlan FillPlan(const std::vector<THomePlace>& zPlaces);
  // The definition rows of one h_ShowType, in their order (an array, never null).
  static ISuperObject DefsOfType(const ISuperObject& zDefs, int zShowType);
  // The definition row of an id; null when none.
  static ISuperObject DefOf(const ISuperObject& zDefs, int64_t zID);

  // ---- indicators
  // Item i of a comma list, its last item when the list is shorter.
  static std::string Item(const std::string& zList, int zIdx);
  // A figure in its unit: money ("元") with the book's places, any other
  // count with at most 2 decimals.
  static std::string Figure(double zNum, const std::string& zUnit);
  // The tip of figure i (1 or 2): h_Caption item 1 + i filled with the tip
  // when it is above 0, else empty.
  static std::string TipText(const ISuperObject& zRow, const ISuperObject& zDef, int zFigure);
  struct TIndicatorRows {
    ISuperObject List = ISuperObject::Array();     // {"Item", "Num", "ImgIdx"}
    ISuperObject Forward = ISuperObject::Array();  // every computed row, with "TypeID", for the top bar
  };
  // From the answer of kind 1: the list rows of the indicators the mask
  // zIndexes selects (not "IsZero", or "Num_1" above 0), and every row.
  static TIndicatorRows IndicatorRows(const ISuperObject& zAnswer, const ISuperObject& zDefs, int64_t zIndexes);
  // The rows of the top bar: in order, those with a definition that the top
  // mask selects, at most 10; each with its definition.
  static std::vector<std::pair<ISuperObject, ISuperObject>> TopBarRows(const ISuperObject& zForward,
                                                                       const ISuperObject& zDefs,
                                                                       int64_t zIndexesTop);
  struct TTile {
    bool IsOne = true;
    int ImgIdx = 10;
    int FontSize = 22;  // of figure 1: 22 alone, 16 in two lines
    std::string Cpt1, Cpt2, Num1 = "0", Num2, Unt1, Unt2, Tip1, Tip2;
  };
  // A tile from its definition and (when not null) its indicator row.
  static TTile Tile(const ISuperObject& zDef, const ISuperObject& zRow);
  // ---- a tile's width: the top bar scrolls sideways, so a tile is as wide
  // as its texts need at their fonts, and at least zMin. After the icon
  // (TileLeft) the texts stand: one figure — caption, figure with its unit,
  // tip stacked, the widest counts; two lines — caption, figure, unit, tip
  // side by side (TileLineWidth), the wider line counts; TileRight closes.
  struct TTileLine {
    int Cpt = 0, Num = 0, Unt = 0, Tip = 0;  // widths of the shown texts
  };
  static constexpr int TileLeft = 6 + 32 + 6, TileRight = 8;
  static constexpr int TileGapCptNum = 4, TileGapNumUnt = 2, TileGapUntTip = 2;
  static int TileLineWidth(const TTileLine& z);
  static int TileWidth(bool zIsOne, const TTileLine& z1, const TTileLine& z2, int zMin);

  // ---- the tip formatter: fills the first real-number placeholder
  // (%[-][width][.prec] f, n, g, e or m) of zFmt with zValue; "%%" is one
  // "%"; every other character, a second placeholder included, is written as
  // it stands.
  static std::string FormatTip(const std::string& zFmt, double zValue);

  // ---- the reminder calendar
  // Whether a reminder row falls on the day, for the user zUserID.
  static bool FallsOn(const ISuperObject& zRow, const QDate& zDay, const std::string& zUserID);
  // The rows of zRows that fall on the day, in order (an array, never null).
  static ISuperObject DayRows(const ISuperObject& zRows, const QDate& zDay, const std::string& zUserID);
  // Today's rows that are not ended; null when the day has no row.
  static ISuperObject OpenRows(const ISuperObject& zDayRows);
  // Prepares the read rows for the list: a colleague's note is titled
  // sender ">" title, "ImgIdx", and the time as "hh时mm分".
  static void PrepareReminders(const ISuperObject& zRows);
  struct TDayMark {
    bool Bold = false;
    uint32_t FontBgr = 0;   // blue-green-red
    uint32_t Reduce = 0;    // taken off the cell's background value
  };
  // The days of [zFrom, zTo] on which a row falls.
  static std::vector<QDate> MarkedDays(const ISuperObject& zRows, const QDate& zFrom, const QDate& zTo,
                                       const std::string& zUserID);
  static TDayMark DayMark(const QDate& zDay, const QDate& zToday);
  // A blue-green-red value less zReduce, not below 0.
  static uint32_t ReduceBgr(uint32_t zBgr, uint32_t zReduce);
  // The widths of the calendar's seven day columns in a view zWidth wide:
  // each the seventh part, the pixels left over going one to a column from
  // both ends inwards, so the weekend columns at the ends are never the
  // narrower ones.
  static std::vector<int> DayColumns(int zWidth);
  // The pixel size of the calendar's day numbers: the largest from zPixels
  // down (not below cHomeLeastDayPixels) at which the widest day, as
  // zWidest(pixel size) measures it, fits a cell zCell wide with zMargin
  // taken off, so that no day is ever cut.
  static int DayFontPixels(int zCell, int zMargin, int zPixels, const std::function<int(int)>& zWidest);

  // ---- the tickers' messages
  // The user ticker: per reminder nt_ID = nt_ToTime ">" nt_Name [":" nt_Node].
  static std::vector<THomeMess> UserMessages(const ISuperObject& zOpenRows);
  // The system ticker: per row am_ID ":" am_VerType = am_Name.
  static std::vector<THomeMess> SysMessages(const ISuperObject& zRows);

  // ---- charts
  // The pie's slices: rows whose "Num" is above 0; none left gives
  // {"无有效数据", 1}.
  static std::vector<std::pair<std::string, double>> PieSlices(const ISuperObject& zRows);
  // The series palette (blue-green-red), by index.
  static uint32_t PaletteBgr(int zIndex);
  // The digest of a widget's key (its requests and answers as text) that the
  // page compares to tell new answers from those shown: 32 hex digits, empty
  // for an empty text. It only tells one widget's answers from its last ones
  // (no one chooses them to collide), so it is made for speed: a few
  // milliseconds for the warnings list's megabytes, where a cryptographic
  // digest took the page's task over ten.
  static std::string KeyDigest(const std::string& zKey);
  // The day labels under a trend of zDays (day i stands at x = i) on an axis
  // zAxisWidth pixels wide, zWidth measuring a label in the axis' font. The
  // axis gives each of its n labels the room DayTickRoom(zAxisWidth, n).
  // A label every 5th day from the first, none in the last 3 days, as
  // "yy-MM-dd"; where such a label finds no room, as "MM-dd"; where that
  // finds none either, every 10th day, then every 15th, then the first day
  // alone (none in a trend of 3 days or less).
  struct TDayTick {
    std::string Label;
    int X = 0;
    bool operator==(const TDayTick&) const = default;
  };
  static std::vector<TDayTick> DayTicks(const std::vector<QDate>& zDays, int zAxisWidth,
                                        const std::function<int(const std::string&)>& zWidth);
  // The room of each of zLabels labels on an axis zAxisWidth pixels wide:
  // the width shared by the labels and one more, less 4 pixels each side.
  static int DayTickRoom(int zAxisWidth, int zLabels);

  // ---- the ticker message of the set-up guide and the defaults
  static constexpr const char* cMsgPass = "请及时修改登录密码！（系统菜单->更改密码）";
  static constexpr const char* cMsgBegin = "请使用初始化向导完成开账操作！";
  static constexpr const char* cTickerDefault = "工作台";
  static constexpr int cTickerDefaultImg = 5;
};

// The state of a message ticker. The clock is handed in (milliseconds), so
// tests step it; a step is due every FSwitchTime after Start.
class THomeTicker {
 public:
  // Whether the user's logon password is empty and the book is opened: the
  // two default messages of default mode.
  void SetDefaultInputs(bool zPassEmpty, bool zBookOpened);
  void AddItem(int zImgIndex, const std::string& zText);
  // The list form: replaces the messages and starts at zNow. An empty list
  // stops there, as an empty text does: the ticker keeps its default.
  void AddList(const std::vector<THomeMess>& zList, int zSeconds, int64_t zNow);
  // The text form: items of a comma-delimited text (blanks separate too).
  void AddListText(const std::string& zText, int zSeconds, int64_t zNow);
  void Default();
  void Empty();
  void Start(int64_t zNow);
  void Stop();
  // Runs the steps due at zNow; true when the shown message changed.
  bool Poll(int64_t zNow);

  int Count() const { return static_cast<int>(FMessList.size()); }
  bool Running() const { return FRunning; }
  int SwitchTime() const { return FSwitchTime; }
  int Index() const { return FIndex; }
  int OldIndex() const { return FOldIndex; }
  bool IsDef() const { return FIsDef; }
  const std::string& Caption() const { return FCaption; }
  int ImgIdx() const { return FImgIdx; }
  const std::vector<THomeMess>& Messages() const { return FMessList; }

 private:
  void Step();
  std::vector<THomeMess> FMessList;
  int FIndex = 0;
  int FOldIndex = -1;
  int FSwitchTime = 5000;
  bool FIsDef = false;
  bool FRunning = false;
  int64_t FDue = 0;
  bool FPassEmpty = false;
  bool FBookOpened = true;
  std::string FCaption;
  int FImgIdx = -1;
};

// The rows of the configuration dialog and the masks it saves.
class THomeEditModel {
 public:
  struct TMasks {
    int64_t IndexesTop = 0, Indexes = 0, Trend = 0, Ratio = 0, TipList = 0;
  };
  // The definition rows (ExHomeWorkData) with the user's masks: rows of the
  // groups 1, 2, 3 and 5 with "GROUP", "ImgIdx", "Sel" and (group 1)
  // "SelTop"; the top list holds the rows with "SelTop".
  void Load(const ISuperObject& zDefs, const TMasks& zMasks);
  const ISuperObject& Main() const { return FData; }
  const ISuperObject& Top() const { return FDataTop; }

  // The main list: a check change; an indicator joins the top list (once)
  // when checked and leaves it when unchecked.
  void CheckMain(int zRow, bool zSel);
  // "全选", "反选", "清空" of the main list, each rebuilding the top list.
  void MainAll();
  void MainInvert();
  void MainClear();
  // The top list's own check change, "全选", "反选", "清空".
  void CheckTop(int zRow, bool zSel);
  void TopAll();
  void TopInvert();
  void TopClear();

  int TopTicked() const;
  // "%d/%d" with the ticked top rows and 10; grey 8421504, or red 255 and
  // bold above 10.
  std::string CountText() const;
  int CountColor() const;
  bool CountBold() const;
  // What "保存" sends: the OR of the ticked rows' h_Idx per group, an empty
  // group as cHomeMaskNone.
  TMasks Masks() const;
  // {"au_CNID", "au_IndexesTop", "au_Indexes", "au_Trend", "au_Ratio", "au_TipList"}.
  ISuperObject SaveData(const std::string& zUserID) const;

 private:
  void SetAllMain(const std::function<bool(bool)>& zFn);
  void SetAllTop(const std::function<bool(bool)>& zFn);
  void SyncTop(const ISuperObject& zRow);
  ISuperObject FData = ISuperObject::Array();
  ISuperObject FDataTop = ISuperObject::Array();
};
