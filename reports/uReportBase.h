#pragma once
// TReportBase: the base of every report class, with the shared builders of
// report statements and the blocks that complete report rows.
//
// A report class answers one report page: ReadList(query) gives the rows of
// the report as a JSON array. It is created only through the report registry
// (TReportRegistry, below), by the name a record group holds in "reg_QryFun",
// used for one read and freed. It keeps no state between reads and runs on
// whichever thread reads (the page reads on a task thread).
//
// Statements are built as a TReportSql: SQL text plus the values bound to its
// "?" in order. Nothing of the query goes into the text as it was sent:
//   - the date column ("DateF") must be one of the class's own date columns,
//     given when the class is registered; anything else is refused;
//   - dates are parsed and written back as "yyyy-mm-dd"; a text that is no
//     date counts as today, and a range given backwards is swapped;
//   - ids become blob literals through TSqlMerge::X (hexadecimal only);
//   - texts ("Code", "IMEI") are bound, and matched with LIKE ... ESCAPE so
//     that "%" and "_" match themselves.
// A refused condition raises EReportQuery, which the report route answers
// with "报表查询条件无效！".
//
// Openings and balances cover every dated row before the start day or up to
// the end day, whatever accounting period a row was written in: no builder
// here tests AccPer.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "masterdata/uUintClass.h"

// The answers of a report read that fails.
inline constexpr const char* cMsgReportQryBad = "报表查询条件无效！";
inline constexpr const char* cMsgReportFail = "报表读取失败，请稍后重试！";

// The dated view of tracked (batch or serial) stock lines, one row per
// posted line; i_invsnend_v keeps the stock per batch as the pick lists read it.
inline constexpr const char* cInvSnLineView = "i_invsnline_v";

// A condition of the query that the report refuses; what() says which.
class EReportQuery : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// SQL text with the values bound to its "?" in order.
struct TReportSql {
  std::string Text;
  TSqlArgs Args;

  TReportSql() = default;
  TReportSql(std::string zText) : Text(std::move(zText)) {}  // NOLINT: plain text converts
  TReportSql& operator+=(const std::string& zText) {
    Text += zText;
    return *this;
  }
  // Appends another piece, its values after this one's.
  TReportSql& operator+=(const TReportSql& zMore) {
    Text += zMore.Text;
    Args.insert(Args.end(), zMore.Args.begin(), zMore.Args.end());
    return *this;
  }
  // Appends zText, which holds one "?", and binds zArg to it.
  void Bind(const std::string& zText, TSqlArg zArg) {
    Text += zText;
    Args.push_back(std::move(zArg));
  }
};

// The date range of a query, parsed.
struct TReportRange {
  std::string SDate;  // "yyyy-mm-dd"; empty when the query gives no start
  std::string EDate;  // "yyyy-mm-dd"; today when the query gives no end
};

// The partner and the commodity the lookup of a query filters by (empty: no filter).
struct TReportCust {
  std::string CustID;
  std::string CmID;
};

class TReportBase {
 public:
  TReportBase() = default;
  virtual ~TReportBase() = default;
  TReportBase(const TReportBase&) = delete;
  TReportBase& operator=(const TReportBase&) = delete;

  // The rows of the report for the query (a JSON array).
  virtual ISuperObject ReadList(const ISuperObject& zQryPam) = 0;

  // Refuses (EReportQuery) a query that no read of this class may take: a
  // "DateF" that is not one of the class's date columns, or an id of the
  // lookup, depot, category or handler that is not hexadecimal.
  void CheckQuery(const ISuperObject& zQryPam) const;

  // The name the class is registered under, and its date columns.
  const std::string& ClassName() const { return FClassName; }
  const std::vector<std::string>& DateFields() const { return FDateFields; }

  // ---- reading the query ----------------------------------------------------
  // A member of the query as text ("" when missing).
  static std::string QS(const ISuperObject& zQryPam, std::string_view zKey);
  // A day as "yyyy-mm-dd": the text parsed, today when it is no date.
  static std::string DayOf(std::string_view zText);
  // The range of "SDate" and "EDate" (see TReportRange), ordered.
  static TReportRange RangeOf(const ISuperObject& zQryPam);
  // The id of a member as a blob literal (x'..'), "" when the member is
  // empty; refuses a text that is not hexadecimal.
  static std::string IdOf(const ISuperObject& zQryPam, std::string_view zKey);
  // The partner and commodity of the lookup ("CustIdx", "CustID"): "1" a
  // partner, "2" (or any other kind) a commodity. The id decides where the
  // kind does not: an empty kind, or an id that only the other table holds
  // (the one kind of a commodity lookup is sent as "1"), is taken from the
  // table that holds it; an id of neither table follows the kind (a
  // partner for an empty one) and matches nothing.
  static TReportCust CustOf(const ISuperObject& zQryPam);

  // ---- builders of the WHERE part ----------------------------------------
  // " WHERE " and the company and account-book scope of the alias (no state).
  static void DefWhere(TReportSql& zSql, const ISuperObject& zQryPam, const std::string& zAlias);
  // The stock-document filter: valid (State 1), audited documents; with
  // lines (zIsLine) valid lines too, and the partner, commodity, depot
  // ("DepotID") and category ("CmTypeID") of the query where given; without
  // lines only the partner. "Code" is a prefix match on SR.sr_Code.
  static void SrWhere(TReportSql& zSql, const std::string& zAndOrOr, bool zIsLine, const ISuperObject& zQryPam);
  // The date filter on days: "DateF" = the day, or BETWEEN the two days;
  // nothing when "DateF" or "SDate" is empty.
  void DateWhere(TReportSql& zSql, const std::string& zAndOrOr, const ISuperObject& zQryPam) const;
  // The same on date-time columns: from the first day 00:00:00 to the last 23:59:59.
  void DateWhereT(TReportSql& zSql, const std::string& zAndOrOr, const ISuperObject& zQryPam) const;
  // The day filter on a column that holds a day or a day and a time
  // ("yyyy-mm-dd hh:nn:ss"): its date part (the first ten characters)
  // against the days, so that a time on the last day is still in range.
  void DatePartWhere(TReportSql& zSql, const std::string& zAndOrOr, const ISuperObject& zQryPam) const;
  // The filter of the stock reports whose lookup is a commodity: CM.c_ID =
  // "CustID", zDepotField = "DepotID", CM.c_TypeID = "CmTypeID", each only
  // when given.
  static void CmmdtWhere(TReportSql& zSql, const std::string& zDepotField, const ISuperObject& zQryPam);
  // zField IN (the types).
  static void TypeWhere(TReportSql& zSql, const std::string& zAndOrOr, const std::string& zField,
                        const TIntArr& zTypeIDs);
  // zField LIKE the text, bound and escaped: from its start (zIsPrefix) or
  // anywhere; nothing for an empty text.
  static void LikeWhere(TReportSql& zSql, const std::string& zAndOrOr, const std::string& zField,
                        const std::string& zText, bool zIsPrefix);
  // The rows of the opening: dated before the start day; none with no start day.
  static void OpeningWhere(TReportSql& zSql, const std::string& zAndOrOr, const std::string& zDateField,
                           const ISuperObject& zQryPam);
  // The rows of the balance at the end day (today without one): dated up to it.
  static void ClosingWhere(TReportSql& zSql, const std::string& zAndOrOr, const std::string& zDateField,
                           const ISuperObject& zQryPam);

  // ---- shared pieces of statements ----------------------------------------
  // The commodity columns of a row over CM and CT: c_ID, c_PID, "商品编号",
  // c_Name, c_Spec, c_PrName, c_PrValue, c_Units, c_UnitBase (also as
  // "计量单位"), c_UnitIn, c_UnitOut, "商品类别".
  static std::string CmmdtFields();
  // The commodity CM of zCmField (inner) and its category CT (left). With
  // zRowsFirst the rows before it stay the outer loop (CROSS JOIN): a
  // summary's rows, ordered by commodity, would else be read again for each
  // commodity of the book.
  static std::string CmmdtJoins(const std::string& zCmField, bool zRowsFirst = false);
  // The document's project and processing plan, only while projects are
  // switched on in the book (IsProOn): the columns (with a leading comma)
  // sr_ProjectID, "工程编号", "工程名称", sr_PlanID, "计划编号", "计划名称",
  // and the left joins of PR and PL on SR. Both are empty with projects
  // off, so that the rows carry no project or plan keys.
  static std::string ProjectFields();
  static std::string ProjectJoins();
  // Service commodities (c_Nature "服务") take no part in stock: the
  // condition on CM that leaves them out.
  static constexpr const char* cNotService = " IFNULL(CM.c_Nature, '') <> '服务' ";
  // The stock per commodity and depot (CmID, DepotID, InvNum, InvAmount) of
  // the company and book from every posted line: dated before the start day
  // (zIsOpening; nothing without a date range, IsRanged) or up to the end day;
  // only of the commodity and depot the query names, when it names them. The
  // months before the day's month are read as kept by month, one row a pair:
  // the balance at the end of its last kept month before the day's month
  // (core/uStockMonth, brought up to date first: a write); the day's month,
  // unless no document is dated after the day within it, from the stock kept
  // by day (that month's kept dates up to the day).
  static TReportSql StockSum(const ISuperObject& zQryPam, bool zIsOpening);
  // Whether the query reads a date range ("DateF" and "SDate" given): the
  // rows are then the range's and the opening is what lies before it.
  static bool IsRanged(const ISuperObject& zQryPam);
  // The months ("yyyy-mm", first and last) of a range of whole months on the
  // document's date, as the tables kept by month hold them: "DateF"
  // SR.sr_Date, from a month's first day to a day after which its month
  // holds no document, with no partner and no document code named (the kept
  // months hold neither); none else.
  static std::optional<std::pair<std::string, std::string>> WholeMonths(const ISuperObject& zQryPam);

  // ---- running -------------------------------------------------------------
  // The rows of the statement (integers as numbers, reals as doubles), each
  // with room for zRoom members the reader adds.
  static ISuperObject ExecRows(const TReportSql& zSql, size_t zRoom = 0);
  // The same handing each row to zRowMade as soon as it is made
  // (TSQLiteDB::Query's pRowMade): a reader takes what it needs of each row
  // while it is fresh (keys, ids), instead of in a pass of its own.
  static ISuperObject ExecRows(const TReportSql& zSql, size_t zRoom,
                               const std::function<void(const ISuperObject&)>& zRowMade);
  // The place of column zKey among the members of a row ExecRows made (its
  // columns in the statement's order, of distinct names), so that a reader
  // completing many rows finds a column once; refuses a missing one.
  static size_t PlaceOf(const ISuperObject& zRow, std::string_view zKey);
  // Whether projects and processing plans are switched on in the book.
  static bool IsProOn();
  // Orders the rows as ORDER BY the text members zTextKeys would: compared
  // bytewise as the engine's BINARY collation compares them, equal rows in
  // the order read. The engine's sort of wide report rows costs more than
  // reading them; this one moves handles.
  static void SortRows(const ISuperObject& zRows, const std::vector<std::string>& zTextKeys);
  // Puts zOrder (the places of items) in the order of zLess on the places,
  // equal items in the order they have. Items mostly in runs already in
  // order (a statement read by an index of the type and date: one run a
  // type) have the runs merged pairwise, each merge stable, which takes far
  // fewer comparisons than a sort; items in no such order are sorted.
  template <class T, class Less>
  static void OrderByRuns(std::vector<T>& zOrder, Less zLess) {
    const size_t n = zOrder.size();
    std::vector<size_t> runs{0};
    for (size_t i = 1; i < n; ++i)
      if (zLess(zOrder[i], zOrder[i - 1])) runs.push_back(i);
    runs.push_back(n);
    if (runs.size() - 1 > n / 16 + 1) {
      std::stable_sort(zOrder.begin(), zOrder.end(), zLess);
      return;
    }
    while (runs.size() > 2) {
      std::vector<size_t> merged{0};
      for (size_t r = 0; r + 1 < runs.size(); r += 2) {
        const size_t to = r + 2 < runs.size() ? runs[r + 2] : runs[r + 1];
        if (r + 2 < runs.size())
          std::inplace_merge(zOrder.begin() + static_cast<std::ptrdiff_t>(runs[r]),
                             zOrder.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                             zOrder.begin() + static_cast<std::ptrdiff_t>(to), zLess);
        merged.push_back(to);
      }
      runs.swap(merged);
    }
  }
  // The same order from keys taken as each row is made (Take, from the
  // zRowMade of ExecRows, every row in turn): the key texts are copied side
  // by side, so that ordering reads them there instead of in every row.
  // A key member is read as SortRows reads it (a text as it is, anything
  // else as its member text); it must be a column the statement reads, not
  // an expression that may be NULL (it is a JSON null until every row is read).
  class TRowKeys {
   public:
    explicit TRowKeys(std::vector<std::string> zTextKeys) : FKeys(std::move(zTextKeys)) {}
    void Take(const ISuperObject& zRow);
    // Orders zRows, the rows taken in the order taken; the place each row
    // was taken at, by its new place (for what a reader kept of each row).
    std::vector<size_t> Sort(const ISuperObject& zRows) const;

   private:
    std::vector<std::string> FKeys;
    std::vector<size_t> FPlaces;           // the keys' places in every row, found in the first
    std::string FText;                     // the key texts, side by side
    std::vector<std::pair<size_t, size_t>> FAt;  // each key text's start and length in FText
  };

  // ---- blocks that complete a row ------------------------------------------
  // "往来单位" (or zKey): the partner's display name from cn_Name and cn_CoName.
  static void SetCustNM(const ISuperObject& zRow, const std::string& zKey = "往来单位");
  // "商品名称" (or zKey): the commodity's display name from c_Name,
  // c_PrName, c_PrValue and, with zIsSpec, c_Spec.
  static void SetCmmdtNM(const ISuperObject& zRow, bool zIsSpec, const std::string& zKey = "商品名称");
  // Amount ÷ quantity to 2 decimals; 0 for a quantity of 0.
  static double UnitPrice(double zAmount, double zNum);
  // A date member kept only when it is a real date after 1990-01-01, else emptied.
  static void CleanDate(const ISuperObject& zRow, const std::string& zKey);
  // The code gets "退-" in front when the row's re_Refund is below 0.
  static void MarkRefund(const ISuperObject& zRow, const std::string& zCodeKey);
  // "未到货", "部分到货", "全部到货" for the end states 0, 1, 2 with the verb
  // "到" (or "发"); "" for any other state.
  static std::string EndStateText(int zState, const std::string& zVerb);

  // The unit conversion of report rows: one per read, given each row's unit
  // group (c_Units).
  class TUnitConv {
   public:
    // The unit the row is shown in: the member zUnitKey (c_UnitIn,
    // c_UnitOut) of the row, its base unit c_UnitBase when that is empty.
    static std::string UnitOf(const ISuperObject& zRow, const std::string& zUnitKey);
    // A base quantity of the row's commodity in zUnit; a unit the group
    // does not know (no ratio above 0) leaves it in base units.
    double ToUnit(const ISuperObject& zRow, const std::string& zUnit, double zBaseNum);

   private:
    TUnit FUnit;
  };

 protected:
  // The opening of a document report's WHERE: the company and book of SR,
  // the stock-document filter (SrWhere, with lines or not) and the date
  // filter on "DateF" (DateWhere).
  void DocWhere(TReportSql& zSql, const ISuperObject& zQryPam, bool zIsLine) const;
  // The WHERE of a stock balance over the stock lines I: the company and
  // book, the commodity, depot (I.DepotID) and category of the query
  // (CmmdtWhere), and the lines up to the end day (ClosingWhere on I.SRDate).
  static void BalanceWhere(TReportSql& zSql, const ISuperObject& zQryPam);

 private:
  friend class TReportRegistry;
  // The date column of the query, refused unless it is one of the class's.
  std::string DateFieldOf(const ISuperObject& zQryPam) const;
  enum class TDateKind { Day, DatePart, Time };
  void DateRange(TReportSql& zSql, const std::string& zAndOrOr, const ISuperObject& zQryPam, TDateKind zKind) const;

  std::string FClassName;
  std::vector<std::string> FDateFields;
};

// ---------------------------------------------------------------------------
// The report classes by name: the only classes a report read can create.
class TReportRegistry {
 public:
  using TFactory = std::function<std::unique_ptr<TReportBase>()>;

  static TReportRegistry& Get();

  // Registers (or replaces) class C under zName with its date columns (the
  // values "DateF" may take; none for a report without a date range).
  template <class C>
  void Register(std::string_view zName, std::vector<std::string> zDateFields = {}) {
    Add(std::string(zName), [] { return std::unique_ptr<TReportBase>(new C()); }, std::move(zDateFields));
  }
  void Add(std::string zName, TFactory zFactory, std::vector<std::string> zDateFields);
  void Remove(std::string_view zName);
  bool Has(std::string_view zName) const;
  std::vector<std::string> Names() const;
  // A new object of the class, knowing its name and date columns; nullptr
  // when no report class has the name.
  std::unique_ptr<TReportBase> Create(std::string_view zName) const;

 private:
  struct TEntry {
    TFactory Factory;
    std::vector<std::string> DateFields;
  };
  mutable std::mutex FLock;
  std::map<std::string, TEntry, std::less<>> FClasses;
};

inline TReportRegistry& ReportRegistry() { return TReportRegistry::Get(); }
