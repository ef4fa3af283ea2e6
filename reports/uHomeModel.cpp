/*
 * Works out what the home page shows, without touching a widget: where the blocks sit on a grid of
 * 12 columns, which definitions the masks let through, and the texts of indicators, reminders,
 * tickers and charts. The THomeModel functions keep no state between calls and mostly turn rows
 * into new lists; PrepareReminders instead rewrites the rows it is given. THomeTicker holds a
 * message list and a due time, which Poll moves on by the clock handed in. THomeEditModel holds
 * two row lists, the second made of copies of indicator rows, and turns their ticks back into
 * masks for saving.
 */
#include "uHomeModel.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/uColsCompany.h"
#include "core/uColsCrm.h"
#include "core/uFunction.h"
#include "core/uMoneyText.h"

namespace {

// Goes by the sign of EqualFloat, the comparison Tile also uses for the second figure, instead of
// a bare v > 0.
bool Above0(double v) { return TFun::EqualFloat(v, 0) > 0; }

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// An empty ID matches nothing, not even another empty one, so a row without a user belongs to
// nobody. Case is ignored.
bool SameID(const std::string& a, const std::string& b) { return !a.empty() && Upper(a) == Upper(b); }

// Thousands separators in the integer part of a fixed text.
std::string WithThousands(const std::string& fixed) {
  // The sign is copied ahead of the loop; counted as a digit it would get a comma of its own, as
  // in -,123,456.
  size_t start = fixed[0] == '-' ? 1 : 0;
  size_t dot = fixed.find('.');
  if (dot == std::string::npos) dot = fixed.size();
  std::string out = fixed.substr(0, start);
  for (size_t i = start; i < dot; ++i) {
    out += fixed[i];
    // left is the number of integer digits still to come, and a comma follows wherever it is a
    // multiple of three: -1234567.50 becomes -1,234,567.50.
    size_t left = dot - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + fixed.substr(dot);
}

}  // namespace

// ---------------------------------------------------------------- geometry

int THomeModel::RowUnit(int zZoom) {
  if (zZoom == 3) return 153;
  if (zZoom == 2) return 140;
  return 128;
}

// A twelfth of the width left beside the scroll bar, but not below cHomeLeastColUnit, so a narrow
// window scrolls sideways instead of squeezing the blocks.
int THomeModel::ColUnit(int zScrollWidth, int zVSWitch) {
  return std::max(cHomeLeastColUnit, std::max(0, zScrollWidth - zVSWitch) / 12);
}

// Normally the visible width, including the pixels lost in the division by 12. Once the least
// column unit applies, 12 units are wider than the view and set the width.
int THomeModel::PanelWidth(int zScrollWidth, int zVSWitch) {
  return std::max(std::max(0, zScrollWidth - zVSWitch), 12 * ColUnit(zScrollWidth, zVSWitch));
}

// Rows and columns count from 1, and neighbours stay 10 pixels apart. With a column unit of 100,
// columns 6 to 10 give Left 510 and Width 490, ending at 1000, and column 11 starts at 1010. The
// row gap is added to the unit instead: with 128, row 2 starts at 148.
THomeRect THomeModel::Bounds(const THomeGrid& g, int zColUnit, int zRowUnit) {
  THomeRect r;
  r.Left = zColUnit * (g.Col - 1) + 10;
  r.Top = (g.Row - 1) * (zRowUnit + 10) + 10;
  r.Height = g.RowSpan * (zRowUnit + 10) - 10;
  r.Width = zColUnit * g.ColSpan - 10;
  return r;
}

// The lowest edge plus a margin of 20; without blocks the height is just 20.
int THomeModel::PanelHeight(const std::vector<THomeRect>& zBounds) {
  int bottom = 0;
  for (const THomeRect& r : zBounds) bottom = std::max(bottom, r.Bottom());
  return bottom + 20;
}

// ---------------------------------------------------------------- masks

bool THomeModel::MaskHas(int64_t zMask, int64_t zIdx) { return zMask <= 0 || (zIdx & zMask) == zIdx; }

// Writes a mask out bit by bit. A mask of 0 or below means everything, as in MaskHas, and becomes
// all cHomeIndicatorBits bits; bits above those are dropped.
int64_t THomeModel::IndicatorMask(int64_t zMask) {
  int64_t m = 0;
  for (int i = 0; i < cHomeIndicatorBits; ++i) {
    const int64_t b = int64_t(1) << i;
    if (zMask <= 0 || (zMask & b)) m |= b;
  }
  return m;
}

// Both masks are written out before they are joined. A plain 0 | 4 would give 4 and ask for one
// indicator, although the 0 stands for all of them.
int64_t THomeModel::IndicatorRequestMask(int64_t zIndexes, int64_t zIndexesTop) {
  return IndicatorMask(zIndexes) | IndicatorMask(zIndexesTop);
}

// ---------------------------------------------------------------- placement

ISuperObject THomeModel::DefsOfType(const ISuperObject& zDefs, int zShowType) {
  ISuperObject out = ISuperObject::Array();
  if (!zDefs.IsArray()) return out;
  for (const ISuperObject& r : zDefs)
    if (TJons::IV(r, "h_ShowType") == zShowType) out.Add(r);
  return out;
}

// The first row with the ID wins, and null means there is none.
ISuperObject THomeModel::DefOf(const ISuperObject& zDefs, int64_t zID) {
  if (!zDefs.IsArray()) return nullptr;
  for (const ISuperObject& r : zDefs)
    if (TJons::IV(r, "h_ID") == zID) return r;
  return nullptr;
}

std::vector<THomePlace> THomeModel::Layout(const ISuperObject& zDefs, int64_t zTrendMask, int64_t zRatioMask) {
  std::vector<THomePlace> out;
  if (!zDefs.IsArray()) return out;
  const ISuperObject indicators = DefsOfType(zDefs, 1);
  out.push_back({THomeKind::Indexes, "", {4, 4, 11, 2}, indicators});
  out.push_back({THomeKind::TopBar, "BarItem", {1, 1, 1, 10}, indicators});
  out.push_back({THomeKind::List, "List_5000", {2, 2, 1, 5}, DefsOfType(zDefs, 4)});
  // Grids read row, row span, column, column span. The first chart takes columns 6 to 10 of rows 2
  // and 3, beside the list. col is then 11, so the next goes to column 1 of row 4, the one after
  // to column 6 of row 4, and so on. Columns 11 and 12 are left to the day tips in rows 1 to 3 and
  // the indicator list in rows 4 to 7.
  int row = 2, col = 6;
  auto place = [&](int type, THomeKind kind, const char* prefix, int64_t mask) {
    for (const ISuperObject& d : DefsOfType(zDefs, type)) {
      // A definition hidden by the mask uses no cell, so the later ones move up.
      if (!MaskHas(mask, TJons::IV(d, "h_Idx"))) continue;
      out.push_back({kind, prefix + TJons::S(d, "h_ID"), {row, 2, col, 5}, d});
      col += 5;
      if (col > 10) {
        row += 2;
        col = 1;
      }
    }
  };
  // Both calls share row and col, so the ratio charts carry on in the cell after the last trend
  // chart.
  place(2, THomeKind::Trend, "Trend", zTrendMask);
  place(3, THomeKind::Ratio, "Ratio", zRatioMask);
  out.push_back({THomeKind::DayTip, "DayTip", {1, 3, 11, 2}, nullptr});
  return out;
}

// Gives, for each place, the index of the place that feeds it, or -1. A top bar is fed by the
// first Indexes place before it, so Indexes has to come earlier in the list, as Layout puts it.
THomeFillPlan THomeModel::FillPlan(const std::vector<THomePlace>& zPlaces) {
  THomeFillPlan plan;
  plan.FedBy.assign(zPlaces.size(), -1);
  int indexes = -1;
  for (size_t i = 0; i < zPlaces.size(); ++i) {
    switch (zPlaces[i].Kind) {
      case THomeKind::Indexes:
        if (indexes < 0) indexes = static_cast<int>(i);
        break;
      case THomeKind::TopBar:
        plan.FedBy[i] = indexes;
        break;
      case THomeKind::DayTip:
        if (plan.Reminders < 0) plan.Reminders = static_cast<int>(i);
        break;
      default:
        break;
    }
  }
  return plan;
}

// ---------------------------------------------------------------- indicators

std::string THomeModel::Item(const std::string& zList, int zIdx) {
  // A negative index is caught before the cast, which would turn it into a huge position.
  return zIdx < 0 ? std::string() : THomeDBReadBase::CommaItem(zList, static_cast<size_t>(zIdx));
}

std::string THomeModel::Figure(double zNum, const std::string& zUnit) {
  return zUnit == "元" ? MoneyText(zNum) : TFun::FloatToStrB(zNum, 2);
}

std::string THomeModel::TipText(const ISuperObject& zRow, const ISuperObject& zDef, int zFigure) {
  const double tip = TJons::DV(zRow, zFigure == 1 ? "Tip_1" : "Tip_2");
  if (!Above0(tip)) return {};
  // h_Caption is a comma list: items 0 and 1 are the captions used by Tile, items 2 and 3 the tip
  // formats of figures 1 and 2.
  return FormatTip(Item(TJons::S(zDef, "h_Caption"), zFigure + 1), tip);
}

THomeModel::TIndicatorRows THomeModel::IndicatorRows(const ISuperObject& zAnswer, const ISuperObject& zDefs,
                                                     int64_t zIndexes) {
  TIndicatorRows out;
  if (!zAnswer.IsObject()) return out;
  for (int id = 1001; id <= 1027; ++id) {
    const ISuperObject m = zAnswer.O(std::to_string(id));
    if (!m.IsObject()) continue;
    m.SetI("TypeID", id);
    // Forwarded before the mask and zero tests below, because the top bar chooses by a mask of its
    // own in TopBarRows. The clone keeps the forwarded row apart from this one.
    out.Forward.Add(m.Clone());
    const ISuperObject def = DefOf(zDefs, id);
    if (!def || !MaskHas(zIndexes, TJons::IV(def, "h_Idx"))) continue;
    // A row flagged IsZero is left out of the list unless its first figure is above 0; the second
    // figure is not looked at.
    if (TJons::BV(m, "IsZero") && !Above0(TJons::DV(m, "Num_1"))) continue;
    // One indicator gives two list rows, one for each figure.
    for (int f = 1; f <= 2; ++f) {
      const std::string n = std::to_string(f);
      ISuperObject r = ISuperObject::Object();
      r.SetS("Item", TJons::S(m, "Cpt_" + n));
      const std::string unit = TJons::S(m, "Unt_" + n);
      r.SetS("Num", Figure(TJons::DV(m, "Num_" + n), unit) + unit + TipText(m, def, f));
      r.SetI("ImgIdx", TJons::IV(m, "ImgIdx"));
      out.List.Add(r);
    }
  }
  return out;
}

std::vector<std::pair<ISuperObject, ISuperObject>> THomeModel::TopBarRows(const ISuperObject& zForward,
                                                                          const ISuperObject& zDefs,
                                                                          int64_t zIndexesTop) {
  std::vector<std::pair<ISuperObject, ISuperObject>> out;
  if (!zForward.IsArray()) return out;
  for (const ISuperObject& r : zForward) {
    const ISuperObject def = DefOf(zDefs, TJons::IV(r, "TypeID"));
    // The limit counts tiles accepted, not rows seen, so hidden or undefined indicators take no
    // place among the cHomeTopBarMax.
    if (!def || static_cast<int>(out.size()) >= cHomeTopBarMax) continue;
    if (!MaskHas(zIndexesTop, TJons::IV(def, "h_Idx"))) continue;
    out.emplace_back(r, def);
  }
  return out;
}

THomeModel::TTile THomeModel::Tile(const ISuperObject& zDef, const ISuperObject& zRow) {
  TTile t;
  const int img = static_cast<int>(TJons::IV(zDef, "h_ImgIdx"));
  t.ImgIdx = img < 0 ? 10 : img;
  const std::string cpt = TJons::S(zDef, "h_Caption"), unt = TJons::S(zDef, "h_Unit");
  t.Cpt1 = Item(cpt, 0);
  t.Cpt2 = Item(cpt, 1);
  t.Unt1 = Item(unt, 0);
  t.Unt2 = Item(unt, 1);
  // Without a row the tile keeps the definition's captions and units and has no figures. With one,
  // the row's texts replace them even when they are empty.
  if (zRow.IsObject()) {
    // A second figure equal to 0 makes it a tile of one figure, which also gets the larger font
    // below.
    t.IsOne = TFun::EqualFloat(TJons::DV(zRow, "Num_2"), 0) == 0;
    t.Cpt1 = TJons::S(zRow, "Cpt_1");
    t.Cpt2 = TJons::S(zRow, "Cpt_2");
    t.Unt1 = TJons::S(zRow, "Unt_1");
    t.Unt2 = TJons::S(zRow, "Unt_2");
    t.Num1 = Figure(TJons::DV(zRow, "Num_1"), t.Unt1);
    t.Num2 = Figure(TJons::DV(zRow, "Num_2"), t.Unt2);
    t.Tip1 = TipText(zRow, zDef, 1);
    t.Tip2 = TipText(zRow, zDef, 2);
  }
  t.FontSize = t.IsOne ? 22 : 16;
  return t;
}

// The gap before the tip counts only when there is a tip, so a line without one is not widened.
int THomeModel::TileLineWidth(const TTileLine& z) {
  return z.Cpt + TileGapCptNum + z.Num + TileGapNumUnt + z.Unt + (z.Tip > 0 ? TileGapUntTip + z.Tip : 0);
}

int THomeModel::TileWidth(bool zIsOne, const TTileLine& z1, const TTileLine& z2, int zMin) {
  // With one figure the caption, the number with its unit, and the tip are measured as separate
  // lines and the widest decides. With two, each figure is a single line holding all its parts.
  const int texts = zIsOne ? std::max({z1.Cpt, z1.Num + TileGapNumUnt + z1.Unt, z1.Tip})
                           : std::max(TileLineWidth(z1), TileLineWidth(z2));
  return std::max(zMin, TileLeft + texts + TileRight);
}

// ---------------------------------------------------------------- tip formatter

std::string THomeModel::FormatTip(const std::string& zFmt, double zValue) {
  // Copies the format and replaces its first real-number placeholder with zValue. %% gives a
  // single percent sign, and a placeholder that cannot be filled stays in the text as written.
  std::string out;
  bool filled = false;
  size_t i = 0;
  while (i < zFmt.size()) {
    const char c = zFmt[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < zFmt.size() && zFmt[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    // % [-] [width] [.prec] type
    size_t j = i + 1;
    bool left = false;
    if (j < zFmt.size() && zFmt[j] == '-') {
      left = true;
      ++j;
    }
    int width = 0, prec = -1;
    // Reading stops once the width reaches 100, so a long run of digits cannot overflow the int. A
    // digit left over is then taken as the type and fails the test below.
    while (j < zFmt.size() && std::isdigit(static_cast<unsigned char>(zFmt[j])) && width < 100)
      width = width * 10 + (zFmt[j++] - '0');
    if (j < zFmt.size() && zFmt[j] == '.') {
      ++j;
      prec = 0;
      while (j < zFmt.size() && std::isdigit(static_cast<unsigned char>(zFmt[j])) && prec < 100)
        prec = prec * 10 + (zFmt[j++] - '0');
    }
    const char t = j < zFmt.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(zFmt[j]))) : 0;
    if (filled || (t != 'f' && t != 'n' && t != 'g' && t != 'e' && t != 'm')) {
      out += c;  // not a real-number placeholder, or a second one: as it stands
      ++i;
      continue;
    }
    // Limits the digits asked of snprintf; -1 passes unchanged and still means that no precision
    // was given.
    prec = std::min(prec, 15);
    char buf[128];
    std::string v;
    if (t == 'g') {
      v = TFun::FloatToStrB(zValue, prec < 0 ? 10 : prec);
    } else if (t == 'e') {
      std::snprintf(buf, sizeof buf, "%.*E", prec < 0 ? 14 : prec, zValue);
      v = buf;
    } else {
      const int d = prec < 0 ? 2 : prec;  // halves away from zero
      // Rounded first, since printf alone would round the exact half 3.25 to the even 3.2. %5.1f
      // thus gives 3.3 with two spaces in front.
      std::snprintf(buf, sizeof buf, "%.*f", d, TFun::RoundFloatEx(zValue, d));
      v = t == 'f' ? std::string(buf) : WithThousands(buf);
    }
    const int w = std::min(width, 64);
    if (static_cast<int>(v.size()) < w) v = left ? v + std::string(w - v.size(), ' ') : std::string(w - v.size(), ' ') + v;
    out += v;
    filled = true;
    i = j + 1;
  }
  return out;
}

// ---------------------------------------------------------------- calendar

std::vector<int> THomeModel::DayColumns(int zWidth) {
  const int w = std::max(0, zWidth);
  std::vector<int> cols(7, w / 7);
  // The pixels left over go to the outer columns first, alternating sides. A width of 200 is 7
  // times 28 with 4 over, so columns 0, 6, 1 and 5 get 29 and the middle three stay at 28.
  const int order[7] = {0, 6, 1, 5, 2, 4, 3};
  for (int i = 0; i < w % 7; ++i) ++cols[static_cast<size_t>(order[i])];
  return cols;
}

// Shrinks the font a pixel at a time until the widest text and the margin fit the cell. It stops
// at cHomeLeastDayPixels even if the text is still too wide there.
int THomeModel::DayFontPixels(int zCell, int zMargin, int zPixels, const std::function<int(int)>& zWidest) {
  int px = std::max(zPixels, cHomeLeastDayPixels);
  while (px > cHomeLeastDayPixels && zWidest(px) + zMargin > zCell) --px;
  return px;
}

bool THomeModel::FallsOn(const ISuperObject& zRow, const QDate& zDay, const std::string& zUserID) {
  if (!zRow.IsObject() || !zDay.isValid()) return false;
  // The default of -1 keeps a row without this field out of both lists. List 0 is matched by the
  // sender, list 2 by the receiver.
  const int64_t list = TJons::IV(zRow, col::nt_NtList, -1);
  const bool mine = (list == 0 && SameID(TJons::S(zRow, col::nt_FromUserID), zUserID)) ||
                    (list == 2 && SameID(TJons::S(zRow, col::nt_ToUserID), zUserID));
  if (!mine) return false;
  switch (TJons::IV(zRow, col::nt_Count)) {
    case 1:
      return true;
    case 2:
      // Compared as text, so the stored date must be written exactly as yyyy-MM-dd.
      return TJons::S(zRow, col::nt_ToDate) == zDay.toString("yyyy-MM-dd").toStdString();
    case 3:
      // Qt counts Monday as 1, so Monday is bit 0 and Wednesday bit 2, with the value 4.
      return (TJons::IV(zRow, col::nt_ToWeek) & (int64_t(1) << (zDay.dayOfWeek() - 1))) != 0;
    case 4: {
      const int64_t d = TJons::IV(zRow, col::nt_ToMonth);
      // 0 stands for the last day of the month, whatever its length. A stored 31 matches only in
      // months that have 31 days.
      return d == 0 ? zDay.day() == zDay.daysInMonth() : d == zDay.day();
    }
    default:
      return false;
  }
}

ISuperObject THomeModel::DayRows(const ISuperObject& zRows, const QDate& zDay, const std::string& zUserID) {
  ISuperObject out = ISuperObject::Array();
  if (!zRows.IsArray()) return out;
  for (const ISuperObject& r : zRows)
    if (FallsOn(r, zDay, zUserID)) out.Add(r);
  return out;
}

// Null means the day has no rows at all, while an empty array means it has rows but none is open.
// Callers can tell the two apart.
ISuperObject THomeModel::OpenRows(const ISuperObject& zDayRows) {
  if (!zDayRows.IsArray() || zDayRows.Length() == 0) return nullptr;
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& r : zDayRows)
    if (TJons::IV(r, col::nt_End) == 0) out.Add(r);
  return out;
}

// Changes the rows in place, so it should run once on freshly read rows: a second run would put
// the sender in front of the name again.
void THomeModel::PrepareReminders(const ISuperObject& zRows) {
  if (!zRows.IsArray()) return;
  for (const ISuperObject& r : zRows) {
    if (!r.IsObject()) continue;
    if (TJons::IV(r, col::nt_NtList) == 2)
      r.SetS(col::nt_Name, TJons::S(r, "FromUser") + ">" + TJons::S(r, col::nt_Name));
    r.SetI("ImgIdx", TJons::IV(r, col::nt_ImgIdx));
    const std::string t = TFun::StrToShortTimeStr("", TJons::S(r, col::nt_ToTime));
    r.SetS(col::nt_ToTime, t);
  }
}

std::vector<QDate> THomeModel::MarkedDays(const ISuperObject& zRows, const QDate& zFrom, const QDate& zTo,
                                          const std::string& zUserID) {
  std::vector<QDate> out;
  if (!zRows.IsArray() || !zFrom.isValid() || !zTo.isValid()) return out;
  // Both ends are included. The break keeps a day with several reminders from being listed twice,
  // and the days come out in ascending order.
  for (QDate d = zFrom; d <= zTo; d = d.addDays(1)) {
    for (const ISuperObject& r : zRows)
      if (FallsOn(r, d, zUserID)) {
        out.push_back(d);
        break;
      }
  }
  return out;
}

THomeModel::TDayMark THomeModel::DayMark(const QDate& zDay, const QDate& zToday) {
  // Today itself is marked like the past days; only later days get the other mark.
  if (zDay > zToday) return {true, 0x8080A6, 0x1500};
  return {false, 0x80A680, 0x1010};
}

// Subtracts from the colour as one number, not channel by channel: 0x80A680 less 0x1010 is
// 0x809670. A result that would fall below 0 becomes 0 instead of wrapping round.
uint32_t THomeModel::ReduceBgr(uint32_t zBgr, uint32_t zReduce) { return zBgr > zReduce ? zBgr - zReduce : 0; }

// ---------------------------------------------------------------- tickers

std::vector<THomeMess> THomeModel::UserMessages(const ISuperObject& zOpenRows) {
  std::vector<THomeMess> out;
  if (!zOpenRows.IsArray()) return out;
  for (const ISuperObject& r : zOpenRows) {
    // Reads as time>name, with :note added only when there is a note.
    std::string text = TJons::S(r, col::nt_ToTime) + ">" + TJons::S(r, col::nt_Name);
    const std::string node = TJons::S(r, col::nt_Node);
    if (!node.empty()) text += ":" + node;
    out.push_back({TJons::S(r, col::nt_ID), text});
  }
  return out;
}

std::vector<THomeMess> THomeModel::SysMessages(const ISuperObject& zRows) {
  std::vector<THomeMess> out;
  if (!zRows.IsArray()) return out;
  for (const ISuperObject& r : zRows) {
    if (!r.IsObject()) continue;
    out.push_back({TJons::S(r, "am_ID") + ":" + TJons::S(r, "am_VerType"), TJons::S(r, "am_Name")});
  }
  return out;
}

// ---------------------------------------------------------------- charts

std::vector<std::pair<std::string, double>> THomeModel::PieSlices(const ISuperObject& zRows) {
  std::vector<std::pair<std::string, double>> out;
  if (zRows.IsArray())
    for (const ISuperObject& r : zRows) {
      const double n = TJons::DV(r, "Num");
      if (Above0(n)) out.emplace_back(TJons::S(r, "Item"), n);
    }
  // With no value above 0 the chart still gets one slice, labelled cHomeRatioNone, so the pie is
  // not blank.
  if (out.empty()) out.emplace_back(cHomeRatioNone, 1);
  return out;
}

uint32_t THomeModel::PaletteBgr(int zIndex) {
  static const uint32_t p[] = {0x94F537, 0x36ACC2, 0xF64DC9, 0xC4537B, 0x19F670, 0x8F166A, 0x5000A9, 0x5B5859};
  // Indexes outside 0 to 7 share one colour, so slices from the ninth on look alike.
  return zIndex >= 0 && zIndex < 8 ? p[zIndex] : 0xBA8549;
}

namespace {

// The final mix of a 64-bit lane (every input bit moves every output bit).
inline uint64_t Mix64(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

// r must lie between 1 and 63, because a shift by 64 is undefined.
inline uint64_t Rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }

}  // namespace

// Turns a key of any length into 32 hex digits; an empty key gives an empty text. Words are read
// in the machine's byte order, so digests agree only between machines of the same order.
std::string THomeModel::KeyDigest(const std::string& zKey) {
  if (zKey.empty()) return {};
  // 128 bits in two lanes, eight bytes a step
  const size_t n = zKey.size();
  // The length goes into both seeds, which keeps apart keys that differ only in zero bytes at the
  // end, since the tail is padded with zeros.
  uint64_t h1 = 0x9e3779b97f4a7c15ULL ^ n, h2 = 0xc2b2ae3d27d4eb4fULL + n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, zKey.data() + i, 8);
    h1 = Rotl(h1 ^ (w * 0x87c37b91114253d5ULL), 31) * 0x4cf5ad432745937fULL;
    h2 = Rotl(h2 + (w * 0x4cf5ad432745937fULL), 27) * 0x87c37b91114253d5ULL + h1;
  }
  uint64_t tail = 0;
  // Takes the last 0 to 7 bytes. For a length that is a multiple of 8 the tail is 0 and the step
  // is still run.
  std::memcpy(&tail, zKey.data() + i, n - i);
  h1 = Rotl(h1 ^ (tail * 0x87c37b91114253d5ULL), 31) * 0x4cf5ad432745937fULL;
  h2 = Rotl(h2 + (tail * 0x4cf5ad432745937fULL), 27) * 0x87c37b91114253d5ULL + h1;
  h1 = Mix64(h1 + h2);
  h2 = Mix64(h2 + h1);
  char out[33];
  std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(h1),
                static_cast<unsigned long long>(h2));
  return out;
}

// Shares the axis among the labels and one more, less 8 pixels of space: 600 wide with 6 labels
// gives 600 / 7 - 8 = 77. The extra share also keeps the divisor above 0.
int THomeModel::DayTickRoom(int zAxisWidth, int zLabels) { return zAxisWidth / (std::max(0, zLabels) + 1) - 8; }

std::vector<THomeModel::TDayTick> THomeModel::DayTicks(const std::vector<QDate>& zDays, int zAxisWidth,
                                                       const std::function<int(const std::string&)>& zWidth) {
  const int count = static_cast<int>(zDays.size());
  auto ticks = [&](const char* format, int step) {
    std::vector<TDayTick> out;
    // A tick within the last three days is dropped. At step 5, 30 days give six ticks, the last at
    // 25; with 28 days that one goes, as 25 + 3 is not below 28.
    for (int x = 0; x < count; x += step)
      if (x + 3 < count) out.push_back({zDays[static_cast<size_t>(x)].toString(format).toStdString(), x});
    return out;
  };
  auto fit = [&](const std::vector<TDayTick>& t) {
    const int room = DayTickRoom(zAxisWidth, static_cast<int>(t.size()));
    return std::all_of(t.begin(), t.end(), [&](const TDayTick& d) { return zWidth(d.Label) <= room; });
  };
  if (count == 0) return {};
  const std::pair<const char*, int> plans[] = {{"yy-MM-dd", 5}, {"MM-dd", 5}, {"MM-dd", 10}, {"MM-dd", 15}};
  // Plans run from the most detailed to the sparsest, and the first whose labels all fit is taken.
  // With three days or fewer there are no ticks, which counts as fitting.
  for (const auto& [format, step] : plans)
    if (std::vector<TDayTick> t = ticks(format, step); fit(t)) return t;
  // Reached with four days or more. The step of count leaves a single label on the first day,
  // shown even if it is too wide.
  return ticks("MM-dd", count);
}

// ---------------------------------------------------------------- THomeTicker

void THomeTicker::SetDefaultInputs(bool zPassEmpty, bool zBookOpened) {
  // Both values are read when AddList builds its list, so they must be set before it.
  FPassEmpty = zPassEmpty;
  FBookOpened = zBookOpened;
}

void THomeTicker::AddItem(int zImgIndex, const std::string& zText) {
  FMessList.push_back({std::to_string(zImgIndex), zText});
}

// Replaces the list and starts again from its first message. FIndex is the message to show next
// and FOldIndex the one on show, where -1 means none yet.
void THomeTicker::AddList(const std::vector<THomeMess>& zList, int zSeconds, int64_t zNow) {
  Stop();
  FIndex = 0;
  FOldIndex = -1;
  FSwitchTime = zSeconds * 1000;
  FMessList.clear();
  if (zList.empty()) {  // no defaults added: the default caption, or nothing
    Start(zNow);
    return;
  }
  FMessList = zList;
  // Both go in at the front, so when both apply cMsgBegin comes before cMsgPass, ahead of the
  // given messages.
  if (FIsDef) {
    if (FPassEmpty) FMessList.insert(FMessList.begin(), {"2", THomeModel::cMsgPass});
    if (!FBookOpened) FMessList.insert(FMessList.begin(), {"2", THomeModel::cMsgBegin});
  }
  Start(zNow);
}

void THomeTicker::AddListText(const std::string& zText, int zSeconds, int64_t zNow) {
  std::vector<THomeMess> list;
  for (const std::string& item : TFun::DelimitedToList(zText, ',')) {
    // Cut at the first equals sign only, so 5=a=b gives the name 5 and the text a=b. An item
    // without one is all name and has no text.
    const size_t eq = item.find('=');
    list.push_back(eq == std::string::npos ? THomeMess{item, ""} : THomeMess{item.substr(0, eq), item.substr(eq + 1)});
  }
  // An empty text must count as no messages, whatever the split returned for it.
  if (zText.empty()) list.clear();
  AddList(list, zSeconds, zNow);
}

void THomeTicker::Default() {
  FCaption = THomeModel::cTickerDefault;
  FImgIdx = THomeModel::cTickerDefaultImg;
  FIsDef = true;
}

void THomeTicker::Empty() {
  FCaption.clear();
  FImgIdx = -1;
  FIsDef = false;
}

void THomeTicker::Start(int64_t zNow) {
  // Without messages or with no positive interval the ticker stays stopped and shows the default
  // caption or nothing. When it runs, the caption is left alone until the first Poll at or after
  // FDue.
  FRunning = !FMessList.empty() && FSwitchTime > 0;
  FDue = zNow + FSwitchTime;
  if (FRunning) return;
  if (FIsDef)
    Default();
  else
    Empty();
}

void THomeTicker::Stop() { FRunning = false; }

bool THomeTicker::Poll(int64_t zNow) {
  bool changed = false;
  // Catches up after a late call: with an interval of 5000 and FDue at 5000, a poll at 16000 makes
  // three steps and leaves FDue at 20000. The loop ends because Start lets the ticker run only
  // with an interval above 0.
  while (FRunning && zNow >= FDue) {
    const int old = FOldIndex;
    Step();
    changed = changed || FOldIndex != old;
    FDue += FSwitchTime;
  }
  return changed;
}

void THomeTicker::Step() {
  if (FMessList.empty()) return;
  if (FIndex >= Count()) FIndex = 0;
  // With a single message the index comes back to the one on show; returning here lets Poll report
  // no change.
  if (FIndex == FOldIndex) return;
  const THomeMess& m = FMessList[FIndex];
  char* end = nullptr;
  const long img = m.Name.empty() ? 0 : std::strtol(m.Name.c_str(), &end, 10);
  // The name gives the icon only if all of it is a number. An empty name, or one like 7:1, gives
  // icon 0.
  FImgIdx = (end && *end == 0) ? static_cast<int>(img) : 0;
  FCaption = m.Text;
  FOldIndex = FIndex;
  ++FIndex;
}

// ---------------------------------------------------------------- THomeEditModel

void THomeEditModel::Load(const ISuperObject& zDefs, const TMasks& zMasks) {
  FData = ISuperObject::Array();
  FDataTop = ISuperObject::Array();
  if (!zDefs.IsArray()) return;
  for (const ISuperObject& d : zDefs) {
    // The thousands of h_ID give the group, so 2003 belongs to group 2. Group 4 and other groups
    // have no mask here and are left out.
    const int64_t group = TJons::IV(d, "h_ID") / 1000;
    int64_t mask;
    switch (group) {
      case 1: mask = zMasks.Indexes; break;
      case 2: mask = zMasks.Trend; break;
      case 3: mask = zMasks.Ratio; break;
      case 5: mask = zMasks.TipList; break;
      default: continue;
    }
    ISuperObject r = d.Clone();
    const int64_t idx = TJons::IV(d, "h_Idx");
    r.SetI("GROUP", group);
    r.SetI("ImgIdx", TJons::IV(d, "h_ImgIdx"));
    r.SetB("Sel", THomeModel::MaskHas(mask, idx));
    if (group == 1) {
      const bool top = THomeModel::MaskHas(zMasks.IndexesTop, idx);
      r.SetB("SelTop", top);
      if (top) {
        // The top list gets its own copy, so ticking a row there leaves the main list's tick as it
        // is.
        ISuperObject t = r.Clone();
        t.SetB("Sel", true);
        FDataTop.Add(t);
      }
    }
    FData.Add(r);
  }
}

// Keeps the top list in step with a main row of group 1: ticked adds a ticked copy at the end,
// unticked removes the copy. Rows of other groups never enter the top list.
void THomeEditModel::SyncTop(const ISuperObject& zRow) {
  if (TJons::IV(zRow, "GROUP") != 1) return;
  const int64_t id = TJons::IV(zRow, "h_ID");
  int at = -1;
  for (size_t i = 0; i < FDataTop.Length(); ++i)
    if (TJons::IV(FDataTop.At(i), "h_ID") == id) at = static_cast<int>(i);
  if (TJons::BV(zRow, "Sel")) {
    // A copy already there stays untouched, so an indicator unticked in the top list is not ticked
    // again.
    if (at >= 0) return;
    ISuperObject t = zRow.Clone();
    t.SetB("Sel", true);
    FDataTop.Add(t);
  } else if (at >= 0) {
    FDataTop.RemoveAt(at);
  }
}

void THomeEditModel::CheckMain(int zRow, bool zSel) {
  const ISuperObject r = FData.At(zRow);
  if (!r.IsObject()) return;
  r.SetB("Sel", zSel);
  SyncTop(r);
}

void THomeEditModel::SetAllMain(const std::function<bool(bool)>& zFn) {
  for (const ISuperObject& r : FData) r.SetB("Sel", zFn(TJons::BV(r, "Sel")));
  for (const ISuperObject& r : FData) SyncTop(r);
}

void THomeEditModel::SetAllTop(const std::function<bool(bool)>& zFn) {
  for (const ISuperObject& r : FDataTop) r.SetB("Sel", zFn(TJons::BV(r, "Sel")));
}

void THomeEditModel::MainAll() { SetAllMain([](bool) { return true; }); }
void THomeEditModel::MainInvert() { SetAllMain([](bool b) { return !b; }); }
void THomeEditModel::MainClear() { SetAllMain([](bool) { return false; }); }
void THomeEditModel::TopAll() { SetAllTop([](bool) { return true; }); }
void THomeEditModel::TopInvert() { SetAllTop([](bool b) { return !b; }); }
void THomeEditModel::TopClear() { SetAllTop([](bool) { return false; }); }

void THomeEditModel::CheckTop(int zRow, bool zSel) {
  const ISuperObject r = FDataTop.At(zRow);
  if (r.IsObject()) r.SetB("Sel", zSel);
}

int THomeEditModel::TopTicked() const {
  int n = 0;
  for (const ISuperObject& r : FDataTop) n += TJons::BV(r, "Sel") ? 1 : 0;
  return n;
}

std::string THomeEditModel::CountText() const {
  return std::to_string(TopTicked()) + "/" + std::to_string(cHomeTopBarMax);
}
int THomeEditModel::CountColor() const { return CountBold() ? 255 : 8421504; }
// Exactly cHomeTopBarMax ticks still count as normal; one more turns the text bold and changes its
// colour with it. Ticking beyond the limit is shown, not prevented.
bool THomeEditModel::CountBold() const { return TopTicked() > cHomeTopBarMax; }

THomeEditModel::TMasks THomeEditModel::Masks() const {
  TMasks m;
  // Joins the h_Idx bits of the ticked rows, so ticks on 1 and 4 give 5. Group 0 takes every row,
  // which suits the top list as it holds only indicators.
  auto orOf = [](const ISuperObject& rows, int64_t group) {
    int64_t v = 0;
    for (const ISuperObject& r : rows)
      if ((group == 0 || TJons::IV(r, "GROUP") == group) && TJons::BV(r, "Sel")) v |= TJons::IV(r, "h_Idx");
    // Nothing ticked must not be saved as 0, because MaskHas reads 0 as everything shown.
    return v == 0 ? cHomeMaskNone : v;
  };
  m.IndexesTop = orOf(FDataTop, 0);
  m.Indexes = orOf(FData, 1);
  m.Trend = orOf(FData, 2);
  m.Ratio = orOf(FData, 3);
  m.TipList = orOf(FData, 5);
  return m;
}

// The masks are worked out from the ticks at the time of the call, so later changes need a new
// call.
ISuperObject THomeEditModel::SaveData(const std::string& zUserID) const {
  const TMasks m = Masks();
  ISuperObject d = ISuperObject::Object();
  d.SetS(col::au_CNID, zUserID);
  d.SetI(col::au_IndexesTop, m.IndexesTop);
  d.SetI(col::au_Indexes, m.Indexes);
  d.SetI(col::au_Trend, m.Trend);
  d.SetI(col::au_Ratio, m.Ratio);
  d.SetI(col::au_TipList, m.TipList);
  return d;
}
