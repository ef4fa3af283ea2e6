/*
 * Turns the rows of the "h_" views into the JSON the home widgets show, keyed by widget id. The
 * four readers share one base: each GetData walks its own range of ids, skips those IsSelected
 * rejects, and puts its SQL together from ScopeWhere, the date condition and the rights that
 * apply, then runs it on SQLiteDB. The definition rows given to the constructor decide which
 * widgets can be selected and supply the indicators' captions and units. FOwnUser, when not empty,
 * narrows indicators and trends to one user and must be set before GetData.
 */
#include "reports/uHomeDBReader.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uSQLiteDB.h"
#include "shell/uUserMain.h"

namespace {

// A day "yyyy-mm-dd" of a text; raises for a text that is no date.
TDateTime DayOf(const std::string& zText) {
  TDateTime d = 0;
  // Nothing in the readers catches this, so one bad date text ends the whole GetData call and not
  // just one widget.
  if (!TryStrToDate(zText, d)) throw std::invalid_argument("日期格式无效：" + zText);
  return DateOf(d);
}

std::string DayText(TDateTime d) { return FormatDateTime("yyyy-mm-dd", d); }

// The indicator ids whose figure takes no date condition.
bool IsAllTime(int zID) { return zID == 1004 || zID == 1005 || zID == 1006 || zID == 1023; }

// The data-right columns of an indicator: depot, user or both.
void IndexRole(int zID, std::string& zDepot, std::string& zUser) {
  // Three cases come out: 1004 takes both columns, 1005 the depot only, 1020 the user only. An
  // empty name means that the indicator has no such column to limit by.
  const bool user = zID != 1005 && zID != 1006;
  const bool depot = zID <= 1018;
  zDepot = depot ? "DepotID" : "";
  zUser = user ? "UserID" : "";
}

// A number member of a row (sums read as doubles; null as 0).
double NumOf(const ISuperObject& zRow, const char* zKey) { return zRow ? zRow.D(zKey) : 0.0; }

}  // namespace

// ---------------------------------------------------------------------------

THomeDBReadBase::THomeDBReadBase(ISuperObject zHomeWorkData) : FHomeWorkData(std::move(zHomeWorkData)) {}

ISuperObject THomeDBReadBase::GetData(int64_t, const std::string&, const std::string&) { return ISuperObject(); }

ISuperObject THomeDBReadBase::DefOf(int zID) const {
  // The definitions are null when the user may see no widget; every lookup then fails and nothing
  // is selected.
  if (!FHomeWorkData || !FHomeWorkData.IsArray()) return ISuperObject();
  for (const ISuperObject& r : FHomeWorkData)
    if (r && r.I("h_ID") == zID) return r;
  return ISuperObject();
}

int64_t THomeDBReadBase::IdxOf(int zID) const {
  const ISuperObject r = DefOf(zID);
  return r ? r.I("h_Idx") : -1;
}

bool THomeDBReadBase::IsSelected(int zID, int64_t zTypeID) const {
  // Every bit of the widget's h_Idx must be in the mask: index 4 is selected by mask 6 (6 & 4 = 4)
  // but not by mask 3. The test for more than 0 is needed because index 0 would match any mask,
  // and -1 stands for a missing definition.
  const int64_t idx = IdxOf(zID);
  // a widget without its definition row (one the user may not see) is never read
  return idx > 0 && (idx & zTypeID) == idx;
}

std::string THomeDBReadBase::CommaItem(const std::string& zList, size_t zIndex) {
  if (zList.empty()) return std::string();
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t comma = zList.find(',', start);
    items.push_back(zList.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // An index past the end takes the last item, so a single caption or unit serves both figures:
  // "a,b" gives "b" for index 1, and "a" gives "a". The loop has stored at least one item by now,
  // so size() - 1 cannot wrap.
  return items[std::min(zIndex, items.size() - 1)];
}

void THomeDBReadBase::RangeOf(const std::string& zSDate, const std::string& zEDate, std::string& zFrom,
                              std::string& zTo) {
  zFrom.clear();
  zTo.clear();
  // A blank start leaves both ends empty, whatever the end date says, and DateCond then adds no
  // condition. A blank end means the start day alone, and ends given the wrong way round are
  // swapped: 10 to 3 March becomes 3 to 10 March.
  if (Trim(zSDate).empty()) return;
  const TDateTime s = DayOf(Trim(zSDate));
  const TDateTime e = Trim(zEDate).empty() ? s : DayOf(Trim(zEDate));
  zFrom = DayText(std::min(s, e));
  zTo = DayText(std::max(s, e));
}

std::vector<std::string> THomeDBReadBase::DaysOf(const std::string& zFrom, const std::string& zTo) {
  std::vector<std::string> days;
  if (zFrom.empty() || zTo.empty()) return days;
  const TDateTime e = DayOf(zTo);
  // Both ends are included. The half day lets the last day through even if the doubles differ
  // slightly, while the day after it, a full 1 beyond, still stops the loop.
  for (TDateTime d = DayOf(zFrom); d <= e + 0.5; d += 1) days.push_back(DayText(d));
  return days;
}

// Supplies the WHERE of each view query, so it comes before the date, rights and user conditions,
// which all join on with AND.
std::string THomeDBReadBase::ScopeWhere() { return " WHERE " + FixWhere("", false) + " "; }

std::string THomeDBReadBase::DateCond(const std::string& zFrom, const std::string& zTo) {
  if (zFrom.empty()) return std::string();
  return Between("Date", zFrom, zTo, false, "AND");
}

// ---------------------------------------------------------------------------
// Indicators

ISuperObject THomeDBReadIndexes::GetIndex(int zID, const std::string& zSDate, const std::string& zEDate,
                                          const std::string& zUserID) {
  // gross profit: the tax of each commodity over the window rounded to
  // cents, then taken off the profit (Num of 1007, NNum of 1018)
  const bool profit = zID == 1007 || zID == 1018;
  // The conditions are appended to this text in order, so any GROUP BY has to wait until the last
  // of them is in. Cnt is there to tell an empty result from sums that happen to be 0.
  std::string sql = "SELECT COUNT(*) AS Cnt, SUM(Num) AS Num, SUM(NNum) AS NNum, SUM(Tip) AS Tip, SUM(NTip) AS NTip" +
                    std::string(profit ? ", ROUND(SUM(Tax), 2) AS Tax" : "") + " FROM h_" + std::to_string(zID) +
                    ScopeWhere();
  if (zID == 1018) {
    // the calendar month of the end day (the start's when no end is given)
    const std::string end = Trim(zEDate).empty() ? Trim(zSDate) : Trim(zEDate);
    // Only the month of this day matters: a window from 28 January to 3 February reads the whole
    // of February, and no dates at all reads the current month.
    const TDateTime e = end.empty() ? Today() : DayOf(end);
    int y = 0, m = 0, d = 0;
    DecodeDate(e, y, m, d);
    sql += DateCond(DayText(EncodeDate(y, m, 1)), DayText(EncodeDate(y, m, DaysInMonth(y, m))));
  } else if (!IsAllTime(zID)) {
    std::string from, to;
    RangeOf(zSDate, zEDate, from, to);
    sql += DateCond(from, to);
  }
  std::string depot, user;
  IndexRole(zID, depot, user);
  PRole(sql, depot, user, "", "AND");
  // Narrows further, on top of the rights PRole has added. Indicators 1005 and 1006 have no user
  // column, so they skip it.
  if (!zUserID.empty() && !user.empty()) sql += " AND " + user + " = " + X(zUserID);
  // Rounding by commodity can differ from rounding the total: two taxes of 1.004 give 1.00 + 1.00
  // = 2.00, while their sum 2.008 would round to 2.01. Cnt is summed in the outer query, not
  // counted again, so it still means view rows and not commodities.
  if (profit)
    sql = "SELECT SUM(Cnt) AS Cnt, SUM(Num) AS Num, SUM(NNum) AS NNum, SUM(Tip) AS Tip, SUM(NTip) AS NTip,"
          " SUM(Tax) AS Tax FROM (" + sql + " GROUP BY CmID)";

  ISuperObject sums = SQLiteDB->ExecQry(sql).At(0);
  if (profit && sums) sums.SetD(zID == 1007 ? "Num" : "NNum", sums.D(zID == 1007 ? "Num" : "NNum") - sums.D("Tax"));
  const ISuperObject def = DefOf(zID);
  ISuperObject row;
  NewRowHomeItem(row);
  const std::string cpt = def ? def.S("h_Caption") : std::string();
  const std::string unt = def ? def.S("h_Unit") : std::string();
  row.SetI("ShowType", 1);
  // The fallbacks for a missing definition are not reached through GetData, since IsSelected
  // already asks for the definition row.
  row.SetI("ImgIdx", def ? def.I("h_ImgIdx") : -1);
  row.SetS("Cpt_1", CommaItem(cpt, 0));
  row.SetS("Cpt_2", CommaItem(cpt, 1));
  row.SetS("Unt_1", CommaItem(unt, 0));
  row.SetS("Unt_2", CommaItem(unt, 1));
  row.SetD("Num_1", NumOf(sums, "Num"));
  row.SetD("Tip_1", NumOf(sums, "Tip"));
  row.SetD("Num_2", NumOf(sums, "NNum"));
  row.SetD("Tip_2", NumOf(sums, "NTip"));
  row.SetI("ImgState_1", 0);
  row.SetI("ImgState_2", -1);
  // one aggregate row always comes back: "no row" is no view row matched
  row.SetB("IsZero", !sums || sums.I("Cnt") == 0);
  return row;
}

ISuperObject THomeDBReadIndexes::GetData(int64_t zTypeID, const std::string& zSDate, const std::string& zEDate) {
  ISuperObject out = ISuperObject::Object();
  for (int id = 1001; id <= 1027; ++id)
    if (IsSelected(id, zTypeID)) out.SetO(std::to_string(id), GetIndex(id, zSDate, zEDate, FOwnUser));
  return out;
}

// ---------------------------------------------------------------------------
// Trends

std::vector<std::string> THomeDBReadTrend::SeriesOf(int zID) {
  // A caption's position picks its view: the third of 2001 is read from h_2001_3, so the order
  // here must match the views and a new caption needs a view of its own. 2005 is not listed
  // because its series are named by the data.
  switch (zID) {
    case 2001: return {"销售额", "销售收款", "销售回款"};
    case 2002: return {"收款总额", "销售收款", "销售回款", "其他收款"};
    case 2003: return {"付款总额", "采购付款", "采购回款", "其他付款"};
    case 2004: return {"费用总额", "销售费用", "采购费用", "生产费用"};
    default: return {};
  }
}

namespace {

// One series {"Cpt", "Data": a point per day, 0 where the day has no sum}.
ISuperObject Series(const std::string& zCpt, const std::vector<std::string>& zDays,
                    const std::map<std::string, double>& zByDay) {
  ISuperObject s = ISuperObject::Object();
  s.SetS("Cpt", zCpt);
  ISuperObject data = ISuperObject::Array();
  data.Reserve(zDays.size());
  // Walking the days and not the sums gives all series of a widget the same length. The line chart
  // relies on this: it uses a point's position as x and takes the day labels from the first series
  // only.
  for (const std::string& day : zDays) {
    ISuperObject p = ISuperObject::Object();
    p.SetS("Date", day);
    // The match is on text, so the view's Date has to be written exactly as DayText writes it.
    const auto it = zByDay.find(day);
    p.SetD("NUM", it == zByDay.end() ? 0.0 : it->second);
    data.Add(p);
  }
  s.SetO("Data", data);
  return s;
}

}  // namespace

ISuperObject THomeDBReadTrend::GetData(int64_t zTypeID, const std::string& zSDate, const std::string& zEDate) {
  ISuperObject out = ISuperObject::Object();
  std::string from, to;
  RangeOf(zSDate, zEDate, from, to);
  // Without a start date this list is empty, and each series then carries its caption but no
  // points.
  const std::vector<std::string> days = DaysOf(from, to);
  for (int id = 2001; id <= 2005; ++id) {
    if (!IsSelected(id, zTypeID)) continue;
    ISuperObject series = ISuperObject::Array();
    if (id == 2005) {
      std::string sql = "SELECT SUM(Num) AS Num, Date, cn_Name AS Name FROM h_2005" + ScopeWhere() +
                        DateCond(from, to);
      PRole(sql, "DepotID", "", "", "AND");
      if (!FOwnUser.empty()) sql += " AND UserID = " + X(FOwnUser);
      sql += " GROUP BY Date, cn_Name ORDER BY Date, cn_Name";
      std::vector<std::string> names;
      std::map<std::string, std::map<std::string, double>> byName;
      for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) {
        const std::string name = r.S("Name");
        // Keeps the names in the order they first appear, which the map would replace by sorted
        // order: B on the 1st, then A and B on the 2nd gives B, A. The test must come before the
        // next line, whose operator[] creates the entry.
        if (!byName.count(name)) names.push_back(name);
        byName[name][r.S("Date")] += r.D("Num");
      }
      for (const std::string& name : names) series.Add(Series(name, days, byName[name]));
      // With no names at all, one series of zeros over the same days keeps the widget from being
      // empty.
      if (names.empty()) series.Add(Series(cHomeNoSeries, days, {}));
    } else {
      const std::vector<std::string> cpts = SeriesOf(id);
      for (size_t i = 0; i < cpts.size(); ++i) {
        std::string sql = "SELECT SUM(Num) AS Num, Date FROM h_" + std::to_string(id) + "_" + std::to_string(i + 1) +
                          ScopeWhere() + DateCond(from, to);
        // Of these widgets only 2001 is also limited by depot; the others go by user alone.
        PRole(sql, id == 2001 ? "DepotID" : "", "UserID", "", "AND");
        if (!FOwnUser.empty()) sql += " AND UserID = " + X(FOwnUser);
        sql += " GROUP BY Date ORDER BY Date ASC";
        std::map<std::string, double> byDay;
        for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) byDay[r.S("Date")] += r.D("Num");
        series.Add(Series(cpts[i], days, byDay));
      }
    }
    out.SetO(std::to_string(id), series);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Ratios

ISuperObject THomeDBReadRatio::GetData(int64_t zTypeID, const std::string& zSDate, const std::string& zEDate) {
  ISuperObject out = ISuperObject::Object();
  std::string from, to;
  RangeOf(zSDate, zEDate, from, to);
  for (int id = 3001; id <= 3007; ++id) {
    if (!IsSelected(id, zTypeID)) continue;
    std::string sql = "SELECT SUM(Num) AS Num, Item FROM h_" + std::to_string(id) + ScopeWhere();
    // 3006 is summed without a date window; the other ratios keep to the days asked for.
    if (id != 3006) sql += DateCond(from, to);
    sql += " GROUP BY Item ORDER BY Num DESC";
    const ISuperObject rows = SQLiteDB->ExecQry(sql);
    ISuperObject slices = ISuperObject::Array();
    double rest = 0;
    for (size_t i = 0; i < rows.Length(); ++i) {
      const ISuperObject r = rows.At(i);
      // The query sorts by Num descending, so the first ten are the largest. With 13 items the
      // last three are added up into one further slice, 11 in all.
      if (i < 10) {
        ISuperObject s = ISuperObject::Object();
        s.SetS("Item", r.S("Item"));
        s.SetD("Num", r.D("Num"));
        slices.Add(s);
      } else {
        rest += r.D("Num");
      }
    }
    if (TFun::EqualFloat(rest, 0) > 0) {
      ISuperObject s = ISuperObject::Object();
      s.SetS("Item", cHomeRatioRest);
      s.SetD("Num", rest);
      slices.Add(s);
    }
    if (rows.Length() == 0) {
      ISuperObject s = ISuperObject::Object();
      s.SetS("Item", cHomeRatioNone);
      s.SetD("Num", 1);
      slices.Add(s);
    }
    out.SetO(std::to_string(id), slices);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Lists

ISuperObject THomeDBReadList::Get5001_5012(int zHWTypeID) {
  std::string sql = "SELECT ImgIdx, Item, Caption, Node FROM h_" + std::to_string(zHWTypeID) + ScopeWhere();
  PRole(sql, "DepotID", "", "", "AND");
  const ISuperObject rows = SQLiteDB->ExecQry(sql);
  // A list without rows is answered as null, not as an empty array.
  return rows.Length() == 0 ? ISuperObject() : rows;
}

ISuperObject THomeDBReadList::GetData(int64_t zTypeID, const std::string&, const std::string&) {
  const int64_t tipList = UserMainDB ? UserMainDB->U_TipList() : 0;
  ISuperObject out = ISuperObject::Object();
  for (int id = 5001; id <= 5012; ++id) {
    if (!IsSelected(id, zTypeID)) continue;
    const int64_t idx = IdxOf(id);
    // A second mask, the user's own choice of lists, checked like the first: choice 5 lets index 4
    // through and skips index 2. A choice of 0, also used without a user context, leaves out
    // nothing.
    if (tipList > 0 && (tipList & idx) != idx) continue;
    out.SetO(std::to_string(id), Get5001_5012(id));
  }
  return out;
}
