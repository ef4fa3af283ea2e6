#pragma once
// The SQL statement builder of the whole program.
//
// TSqlMerge holds class functions only; a class that builds statements may
// derive from it to call them unqualified (it cannot be made on its own). It finds the physical table of a
// TDcItem through the meta table "s_table", expands field lists (identifier
// columns are BLOBs and are selected as HEX(col) under their own name), builds
// conditions, joins, ordering, grouping and expressions as plain SQL text
// fragments, builds the write statements from JSON rows (insert, local upsert,
// upsert of server rows, update, replace) with the fixed columns that the data
// layer keeps, and makes the answer envelope of every local route.
//
// Values go into the text as literals (no statement parameters): a value of a
// BLOB column becomes x'<hex>' and must be hexadecimal; any other value becomes
// a quoted text escaped with FilterSqlStr. Every text stays within SQLite 3.15:
// no ON CONFLICT, no window or JSON functions, never "UPDATE table AS alias".
//
// Column names, types and primary keys are read once per table with
// "PRAGMA table_info" and kept in a thread-safe cache for the life of the
// program, the table of each logical item too (ClearColumnCache forgets them).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

using TSqlList = std::vector<std::string>;

class TSqlMerge {
protected:
  TSqlMerge() = default;

public:

  // ---- tables and field lists -------------------------------------------
  // The physical table of a logical item, read from "s_table" on every call;
  // throws "找不到表：<item>" when the map has no row for it.
  static std::string T(TDcItem DcItem);

  // "SELECT <fields> FROM <table> [AS <alias>] ". "*" (or "<alias>.*") expands
  // to every column, BLOB columns as HEX(..) AS col; fixed columns only when
  // ShowFxd.
  static std::string Select(const std::string& pTabelName, const std::string& FieldList = "*",
                            const std::string& Aliases = "", bool ShowFxd = true);
  static std::string Select(TDcItem DcItem, const std::string& FieldList = "*",
                            const std::string& Aliases = "", bool ShowFxd = true);
  // The same appended to pMainSql.
  static void Select(std::string& pMainSql, const std::string& pTabelName, const std::string& FieldList,
                     const std::string& Aliases, bool ShowFxd);
  static void Select(std::string& pMainSql, TDcItem DcItem, const std::string& FieldList,
                     const std::string& Aliases, bool ShowFxd);
  // A select whose field list is used as given.
  static std::string SelectC(TDcItem DcItem, const std::string& FieldList, const std::string& Aliases = "");

  // The expansion of "*" for the table.
  static std::string FormatFieldsV(TDcItem DcItem, const std::string& Aliases = "", bool ShowFxd = true);
  static std::string FA(TDcItem DcItem, const std::string& Aliases, bool ShowFxd = true);
  // Appends pNewField (after "," when pMainField is not blank) [AS Aliases].
  static void F(std::string& pMainField, const std::string& pNewField, const std::string& Aliases = "");
  // isFx: appends every fixed column the table has, each qualified by
  // Aliases; otherwise appends the expansion of "*".
  static void F(std::string& pMainField, TDcItem ADcItem, const std::string& Aliases, bool isFx, bool ShowFxd);
  // pNewField [AS Aliases]
  static std::string FA(const std::string& pNewField, const std::string& Aliases);
  // HEX(Field) [AS Aliases]
  static std::string H(const std::string& Field, const std::string& Aliases = "");
  // x'Field' : Field must be hexadecimal (an even number of digits, or empty);
  // anything else throws.
  static std::string X(const std::string& Field);
  // each item of a comma list as X, joined by ","
  static std::string XList(const std::string& pList);
  // 'Field' (no escaping: callers escape texts that may hold quotes)
  static std::string Y(const std::string& Field);
  static std::string IV(int64_t Value);
  static std::string IV(TInvState Value);
  static std::string DV(double Value);

  // ---- conditions ---------------------------------------------------------
  static std::string Part(const TSqlList& Fields, const TSqlList& Values, const std::string& AndOrOr = "AND",
                          bool IsValueNotEmpty = false);
  static void Part(std::string& pMainSql, const TSqlList& Fields, const TSqlList& Values,
                   const std::string& AndOrOr, bool IsValueNotEmpty, const std::string& BeforeAndOrOr);
  static void Part(std::string& pMainSql, const std::string& pSubSql, const std::string& AndOrOr);
  static std::string PA(const std::string& Field);
  static std::string PA(const TSqlList& WhrList, const std::string& AndOrOr);

  static std::string Where(bool IsDef = true, const std::string& Aliases = "", bool zState = true);
  static void Where(std::string& pMainSql, bool IsDef, const std::string& Aliases, bool zState);
  static void Where(std::string& pMainSql, const TSqlList& Fields, const TSqlList& Values,
                    const std::string& AndOrOr, bool IsDef, const std::string& Aliases);
  static std::string Where(const TSqlList& Fields, const TSqlList& Values, const std::string& AndOrOr,
                           bool IsDef, const std::string& Aliases, bool zState);

  // UserCode = E_ID AND AccBookID = B_ID, preceded by State > 0 with isState.
  static std::string FixWhere(const std::string& Aliases = "", bool isState = true);
  static void FixWhere(std::string& pMainSql, const std::string& Aliases, bool isState,
                       const std::string& AndOrOr);
  // UserCode = E_UserCode AND State > 0 (isAllState) / State = 1
  static std::string FixWhereUS(const std::string& Aliases = "", bool isAllState = true);
  static void WhereUS(std::string& pMainSql, const std::string& Aliases, bool isState);
  // UserCode = E_UserCode AND AccBookID = B_ID AND the State condition
  // zCompanyIndex false: the company's term takes no index ("+"), for a
  // read whose own condition names the rows (a commodity's): an index of the
  // company's rows would read them all.
  static std::string FixWhereUSB(const std::string& Aliases = "", bool isAllState = true,
                                 bool zCompanyIndex = true);
  static void WhereUSB(std::string& pMainSql, const std::string& Aliases, bool isAllState);

  // Date ranges; the two ends may come in either order.
  static std::string Between(const std::string& Field, TDateTime SDate, TDateTime EDate,
                             const std::string& AndOrOr = "");
  static std::string Between(const std::string& Field, const std::string& SDate, const std::string& EDate,
                             bool zIsNullNow, const std::string& AndOrOr = "");
  static void Between(std::string& pMainSql, const std::string& Field, TDateTime SDate, TDateTime EDate,
                      const std::string& AndOrOr);
  static void Between(std::string& pMainSql, const std::string& Field, const std::string& SDate,
                      const std::string& EDate, const std::string& AndOrOr);
  static std::string BetweenT(const std::string& Field, TDateTime SDate, TDateTime EDate,
                              const std::string& AndOrOr = "");
  static void BetweenT(std::string& pMainSql, const std::string& Field, TDateTime SDate, TDateTime EDate,
                       const std::string& AndOrOr);
  static void BetweenT(std::string& pMainSql, const std::string& Field, const std::string& SDate,
                       const std::string& EDate, const std::string& AndOrOr);

  static std::string Like(const std::string& Field, const std::string& Value, bool IsPre = true,
                          bool IsSuf = true, const std::string& Sep = "");
  static std::string Like(const TSqlList& Fields, const std::string& Value, bool IsPre = true, bool IsSuf = true);

  static std::string InList(const std::string& Field, const std::string& ValueList);
  static std::string InList(const std::string& Field, const std::vector<int64_t>& Values, bool isInOrNot = true,
                            const std::string& AndOrOr = "");
  static std::string InList(const std::string& Field, const TSqlList& Values, bool isInOrNot = true,
                            const std::string& AndOrOr = "");
  static std::string InListS(const std::string& Field, const std::string& pList, bool IsHexID);

  // The data scope of the permission group is applied by the list routes:
  // both give nothing here.
  static std::string FRole(const std::string& zDepotKey = "", const std::string& zUserKey = "",
                           const std::string& Aliases = "", const std::string& AndOrOr = "");
  static void PRole(std::string& pMainSql, const std::string& zDepotKey, const std::string& zUserKey,
                    const std::string& Aliases, const std::string& AndOrOr);

  // ---- joins, ordering, grouping, union ----------------------------------
  static std::string LJ(TDcItem ADcItem, const std::string& Aliases, const std::string& AField,
                        const std::string& BField);
  static std::string IJ(TDcItem ADcItem, const std::string& Aliases, const std::string& AField,
                        const std::string& BField);
  static void LJ(std::string& pMainSql, TDcItem ADcItem, const std::string& Aliases, const std::string& AField,
                 const std::string& BField);
  static void IJ(std::string& pMainSql, TDcItem ADcItem, const std::string& Aliases, const std::string& AField,
                 const std::string& BField);
  // with a sub-select in place of the table
  static std::string LJ(const std::string& pSubSql, const std::string& Aliases, const std::string& AField,
                        const std::string& BField);
  static std::string IJ(const std::string& pSubSql, const std::string& Aliases, const std::string& AField,
                        const std::string& BField);
  static void LJ(std::string& pMainSql, const std::string& pSubSql, const std::string& Aliases,
                 const std::string& AField, const std::string& BField);
  static void IJ(std::string& pMainSql, const std::string& pSubSql, const std::string& Aliases,
                 const std::string& AField, const std::string& BField);

  static std::string Order(const std::string& pList, bool isACS);
  static void Order(std::string& pMainSql, const std::string& pList, bool isACS);
  static std::string Group(const std::string& pList);
  static void Group(std::string& pMainSql, const std::string& pList);
  static std::string UNION(const std::string& zSubSqlOne, const std::string& zSubSqlWto, bool IsPA);

  // ---- expressions --------------------------------------------------------
  static std::string FSum(const std::string& Value);
  static std::string FCount(const std::string& Value);
  static std::string FGC(const std::string& Value);
  static std::string FMax(const std::string& Value);
  static std::string FMax(const std::string& ValueOne, const std::string& ValueTwo);
  static std::string PIF(const std::string& FBL, const std::string& TrueField, const std::string& FalseField);
  static std::string IFNull(const std::string& Field, const std::string& DefValue, const std::string& Aliases = "");

  // ---- write statements ---------------------------------------------------
  // Each returns the SQL text (possibly several statements), empty when
  // nothing can be written.
  static std::string Insert(const std::string& pTabelName, ISuperObject Data);
  static std::string Insert(TDcItem DcItem, ISuperObject Data);
  static std::string Replace(const std::string& pTabelName, ISuperObject Data);
  static std::string Replace(TDcItem DcItem, ISuperObject Data);
  // Local upsert of a row or of each row of an array: INSERT OR IGNORE, then
  // UPDATE on the primary key, with the fixed columns of a local write.
  static std::string Ignore(const std::string& pTabelName, ISuperObject Data);
  static std::string Ignore(TDcItem DcItem, ISuperObject Data);
  // The same for rows from the server: values written as sent.
  static std::string IgnoreSync(const std::string& pTabelName, ISuperObject Data);
  // The same upserts as statements with parameters, for the connection to
  // run prepared: per set of columns the INSERT OR IGNORE and the UPDATE on
  // the primary key of the other columns ("" when the rows hold their key
  // alone), and per row the values of the parameters ?1, ?2, ... (the bytes
  // of a BLOB column, else the text the statements above would quote, or,
  // where asked, a number bound as itself where the column's type makes of
  // that text the very same value: see UpsertBound). Every row is checked
  // (hexadecimal identifiers, keys) before any is given back.
  struct TBoundValue {
    std::string Data;
    bool Blob = false;
    // What is bound (Data is empty but for bfData): Data (the text, or the
    // bytes of a BLOB column); a number; or the bytes of a text the row
    // itself holds, which stay in place until the upserts have run (see
    // UpsertBound): the text, or a BLOB column's hexadecimal digits.
    enum TForm : unsigned char { bfData, bfInt, bfReal, bfRowText, bfRowHex };
    TForm Form = bfData;
    uint32_t RowLen = 0;
    union {
      int64_t Int = 0;
      double Real;
      const char* Row;
    };
  };
  // Compare reads a row already there under the key: for each column of the
  // UPDATE (in Sets, with its parameter), 1 where its stored value is the
  // one the UPDATE would store, compared as the column's affinity makes it
  // and byte for byte; an UPDATE of the changed columns alone is
  // "UPDATE <Table> SET <col> = ?<n>, ... WHERE <Key>".
  // KeyBlob names the key where it is one BLOB column (empty for any other
  // key) and KeyParam its parameter.
  struct TBoundShape {
    std::string Insert, Update;
    std::string Compare, Table, Key;
    std::vector<std::pair<std::string, int>> Sets;
    std::string KeyBlob;
    int KeyParam = 0;
  };
  struct TBoundRow {
    size_t Shape = 0;  // in TBoundUpserts::Shapes
    std::vector<TBoundValue> Values;
  };
  struct TBoundUpserts {
    std::vector<std::shared_ptr<const TBoundShape>> Shapes;  // made once per thread and set of columns
    std::vector<TBoundRow> Rows;
  };
  // zInRows, for a caller that keeps Data's rows alive and unchanged until
  // it has run the upserts: a member that is a number, written to a column
  // of integer, real or numeric type, is bound as its number where the
  // engine reads the very same value from its text (an integer or boolean;
  // a floating number whose text, at most fifteen digits and ten decimals,
  // is its exact value: a whole number, or a fraction of at most ten binary
  // places such as a half or an eighth), and a text that needs no escape (a
  // BLOB column's hexadecimal digits, a plain ASCII text) is bound from the
  // row where it stands; the row stored is the same byte for byte. Any other
  // value is bound as its text.
  static TBoundUpserts UpsertBound(const std::string& pTabelName, ISuperObject Data, bool IsFixCol,
                                   bool zInRows = false);
  // A row given as its members' names and texts (the text TJons::S gives of
  // each value, as TJsonFlatRows reads them), for a reader that makes no
  // value of its rows; Count members of each. Bytes, where given: the JSON
  // bytes each value was read from (TJsonFlatRows::TextBytes, a text with its
  // quotes), which stay in place until the upserts made of the row have run;
  // TTextUpserts then binds from them what it may (see UpsertBound's
  // zInRows), with the same rows stored byte for byte.
  struct TTextRow {
    const std::string* Names = nullptr;
    const std::string* Texts = nullptr;
    size_t Count = 0;
    const std::string_view* Bytes = nullptr;
  };
  // UpsertBound of such rows added one by one, without the fixed columns:
  // the statements, values and refusals of the same rows made as values
  // (Add refuses where UpsertBound would, at that row).
  class TTextUpserts {
   public:
    explicit TTextUpserts(const std::string& pTabelName);
    ~TTextUpserts();
    TTextUpserts(const TTextUpserts&) = delete;
    TTextUpserts& operator=(const TTextUpserts&) = delete;
    void Add(const TTextRow& pRow);
    TBoundUpserts& Bound();

   private:
    struct TBuilder;
    std::unique_ptr<TBuilder> FBuilder;
  };
  // "UPDATE <table> SET <col> = ?1, ... WHERE " for one row object (its
  // columns, with the fixed columns of a local write when IsFixCol) and the
  // values of those parameters, as UpsertBound gives them; the caller adds
  // the condition, whose own parameters follow. Sql is empty when no member
  // is a column.
  struct TBoundUpdate {
    std::string Sql;
    std::vector<TBoundValue> Values;
  };
  static TBoundUpdate UpdateBound(const std::string& pTabelName, ISuperObject pRow, bool IsFixCol);
  // "INSERT INTO <table>(<cols>) VALUES (?1, ...)" for one row object (the
  // fixed columns of a local write merged into it when IsFixCol, as Insert
  // does) and the values of its parameters, as UpsertBound gives them: the
  // row Insert writes, in a text that stays the same for rows of the same
  // members. Sql is empty when the row is no object or no member is a column.
  static TBoundUpdate InsertBound(const std::string& pTabelName, ISuperObject pRow, bool IsFixCol);
  // One UPDATE per row; the condition is pWhere, or the row's primary key
  // when pWhere is empty.
  static std::string Update(const std::string& pTabelName, const std::string& pWhere, ISuperObject pData,
                            bool IsFixCol);
  static std::string Update(TDcItem DcItem, const std::string& pWhere, ISuperObject pData);
  static std::string Update(TDcItem DcItem, const TSqlList& pWhereKey, const TSqlList& pWhereValue,
                            const TSqlList& pDataKey, const TSqlList& pDataValue);
  // "UPDATE <table> SET " for hand-written updates. SQLite does not take an
  // alias on the updated table, so none is written: qualify columns with the
  // table name.
  static std::string Update(const std::string& pTabelName, const std::string& Aliases);
  static std::string Update(TDcItem DcItem, const std::string& Aliases);

  // The primary-key condition of a row ("" when the row has no key member).
  // IsServerWrite: the write of a server, where an empty key value is
  // refused in every table.
  static std::string GetPkWhere(const std::string& pTabelName, ISuperObject pData, bool IsServerWrite = false);
  static std::string GetPkWhere(const std::string& pTabelName, const TTextRow& pRow, bool IsServerWrite);
  // The fixed columns of a new row (IsNew) or of any local write.
  static ISuperObject FxdCol_9(bool IsNew);

  // ---- answer envelope ----------------------------------------------------
  static std::string RtnData(int pState, const std::string& pMess, ISuperObject pData);
  // The same envelope as an object, for callers in this process.
  static ISuperObject RtnEnv(int pState, const std::string& pMess, ISuperObject pData);
  static std::string RtnDataErr(const std::string& zMess);

  // ---- column discovery ---------------------------------------------------
  // {col: declared type (lower case, before "("), col_pk: key position}
  // A copy of the cached object.
  static ISuperObject ColumnsOf(const std::string& pTabelName);
  // Forgets every cached table and item (the connection opened another file).
  static void ClearColumnCache();
  // Whether a name is one of the nine fixed columns (any case).
  static bool IsFixedCol(const std::string& pName);

private:
  static std::string InsertValues(const std::string& pTabelName, ISuperObject pRow, bool IsFixCol);
  static std::string UpdateRowSql(const std::string& pTabelName, const std::string& pWhere, ISuperObject pRow,
                                  bool IsFixCol);
  static std::string ExpandFieldList(const std::string& pTabelName, const std::string& FieldList, bool ShowFxd,
                                     const std::string& Aliases);
  static std::string UpsertRows(const std::string& pTabelName, ISuperObject Data, bool IsFixCol);
  static std::string KeyCondition(const std::string& pTabelName, ISuperObject pRow);
};

// A condition "(f1 LIKE '%text%' ESCAPE '\' OR ...)" in which the typed text
// (escaped as stored) matches literally, "%" and "_" included; "" for an
// empty text. zPrefix: the fields must start with the text ('text%').
// Every list that filters by typed text shares this one.
std::string CustLikeAny(const std::vector<std::string>& zFields, const std::string& zText, bool zPrefix = false);
