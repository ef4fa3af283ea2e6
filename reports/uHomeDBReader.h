#pragma once
// The readers behind "HomeDBRead"/"ExHomeData": one class per widget kind,
// created with the widget definitions (diHomeWork rows), used for one call
// and freed. Each selects from the views "h_" + widget id (and, for a trend,
// "_" + series number), scoped to the signed-on company and account book,
// and shapes the answer for the widgets:
//   - THomeDBReadIndexes (kind 1): {"1001": indicator row, ...};
//   - THomeDBReadTrend   (kind 2): {"2001": [{"Cpt", "Data": [{"Date", "NUM"}]}], ...};
//   - THomeDBReadRatio   (kind 3): {"3001": [{"Item", "Num"}], ...};
//   - THomeDBReadList    (kind 4): {"5001": rows or null, ...}.
//
// Selection: widget X is computed when (h_Idx AND TypeID) = h_Idx; an id
// without a definition row has h_Idx -1 and is computed only for the mask -1.
//
// Masks: a user's masks (U_Indexes, U_Trend, U_Ratio, U_TipList and
// U_IndexesTop) are ORs of h_Idx values, 0 or less meaning "all". A group
// the user leaves empty is stored as cHomeMaskNone: above 0, and no widget
// has that bit, so it selects nothing wherever a mask is read.
//
// Gross profit (1007, 1018) is the profit report's: the tax of each
// commodity over the window is rounded to cents before it is taken off.
//
// Dates: "SDate" and "EDate" are "yyyy-mm-dd"; an empty "EDate" is the same
// day as "SDate"; a range given backwards is read forwards. An empty "SDate"
// gives no date condition (kinds 1 and 3) and no days (kind 2).

#include <cstdint>
#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSuperObject.h"

// The mask of a group with nothing chosen (see above).
inline constexpr int64_t cHomeMaskNone = int64_t{1} << 30;

// The caption of the single trend series when no partner has rows, and the
// ratio items of the rest and of no data.
inline constexpr const char* cHomeNoSeries = "------";
inline constexpr const char* cHomeRatioRest = "其它";
inline constexpr const char* cHomeRatioNone = "无有效数据";

// The statements are built with the class functions of TSqlMerge, which the
// readers derive from.
class THomeDBReadBase : public TSqlMerge {
 public:
  explicit THomeDBReadBase(ISuperObject zHomeWorkData);
  virtual ~THomeDBReadBase() = default;
  THomeDBReadBase(const THomeDBReadBase&) = delete;
  THomeDBReadBase& operator=(const THomeDBReadBase&) = delete;

  // The object keyed by widget id; the base answers null.
  virtual ISuperObject GetData(int64_t zTypeID, const std::string& zSDate, const std::string& zEDate);

  // The definition row of a widget id, null when there is none.
  ISuperObject DefOf(int zID) const;
  // Its h_Idx; -1 without a definition row.
  int64_t IdxOf(int zID) const;
  // The selection test of zID under zTypeID; false without a definition row.
  bool IsSelected(int zID, int64_t zTypeID) const;
  // Reads the figures of this user's rows only (hexadecimal; empty: every
  // user's), where the rows name their user: the indicators and the trends.
  void SetOwnUser(const std::string& zUserID) { FOwnUser = zUserID; }

  // Item zIndex (from 0) of a comma list; the last item when the list is
  // shorter, "" for an empty list.
  static std::string CommaItem(const std::string& zList, size_t zIndex);
  // The range read: both ends as "yyyy-mm-dd" in order, the end the start's
  // day when empty; both empty when zSDate is empty. Raises
  // std::invalid_argument for a text that is no date.
  static void RangeOf(const std::string& zSDate, const std::string& zEDate, std::string& zFrom, std::string& zTo);
  // The days from zFrom to zTo inclusive ("yyyy-mm-dd"); none when either is empty.
  static std::vector<std::string> DaysOf(const std::string& zFrom, const std::string& zTo);

 protected:
  // " WHERE UserCode = .. AND AccBookID = .." of the signed-on book.
  static std::string ScopeWhere();
  // " AND Date BETWEEN .." (or "= .."); nothing without a start.
  static std::string DateCond(const std::string& zFrom, const std::string& zTo);

  ISuperObject FHomeWorkData;
  std::string FOwnUser;
};

// Kind 1: the indicator rows of 1001-1027.
class THomeDBReadIndexes : public THomeDBReadBase {
 public:
  using THomeDBReadBase::THomeDBReadBase;
  ISuperObject GetData(int64_t zTypeID, const std::string& zSDate, const std::string& zEDate) override;
  // The row of one indicator over the window (its own date rule). With
  // zUserID (hexadecimal) only that user's rows, on the indicator's user
  // column (1005 and 1006 have none and read every user): the figure a data
  // right by user would show. Empty reads every user, as PRole adds nothing.
  ISuperObject GetIndex(int zID, const std::string& zSDate, const std::string& zEDate,
                        const std::string& zUserID = "");
};

// Kind 2: the series of 2001-2005, one point per day of the window.
class THomeDBReadTrend : public THomeDBReadBase {
 public:
  using THomeDBReadBase::THomeDBReadBase;
  ISuperObject GetData(int64_t zTypeID, const std::string& zSDate, const std::string& zEDate) override;
  // The series captions of a trend id (2001-2004); none for others.
  static std::vector<std::string> SeriesOf(int zID);
};

// Kind 3: the slices of 3001-3007: the 10 largest, then "其它".
class THomeDBReadRatio : public THomeDBReadBase {
 public:
  using THomeDBReadBase::THomeDBReadBase;
  ISuperObject GetData(int64_t zTypeID, const std::string& zSDate, const std::string& zEDate) override;
};

// Kind 4: the rows of 5001-5012 under the selection and the user's list mask.
class THomeDBReadList : public THomeDBReadBase {
 public:
  using THomeDBReadBase::THomeDBReadBase;
  ISuperObject GetData(int64_t zTypeID, const std::string& zSDate, const std::string& zEDate) override;
  // The rows {ImgIdx, Item, Caption, Node} of one list view, or null.
  ISuperObject Get5001_5012(int zHWTypeID);
};
