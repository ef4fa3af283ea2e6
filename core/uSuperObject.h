// JSON values of the program: the reference-counted value model
// (ISuperObject), its parser (standard JSON with a few leniencies) and its
// compact printer (standard JSON only), and the static row helpers of TJons.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum TSuperType { stNull, stBoolean, stDouble, stCurrency, stInt, stObject, stArray, stString, stMethod };

class ISuperObject;
struct SONode;

// One member of an object: name and value (the value handle shares).
using TSuperMember = std::pair<std::string, ISuperObject>;
class TMembers;

// A reference-counted handle to one JSON value.
//  - Default-constructed (or from nullptr) it is a null reference: no value at
//    all, which is not the same as a value of kind null (ISuperObject::Null()).
//  - Copying or assigning a handle shares the value; Clone() copies deeply.
//  - Objects keep their members in insertion order; setting a member that
//    exists keeps its position and replaces its value.
//  - Scalars (null, booleans, numbers, texts) are never changed in place;
//    objects and arrays are, and every handle sees the change. Changing goes
//    through a const handle as well: const covers the handle, not the value.
//  - A value may be read from several threads; it is changed by one thread at
//    a time (the reference count itself is thread-safe).
//  - An object made on names shared by the rows of one result (TRowNames,
//    core/uSuperObjectRows.h) holds its values only; it reads, prints,
//    changes and copies as any object does.
class ISuperObject {
public:
  ISuperObject() noexcept = default;
  ISuperObject(std::nullptr_t) noexcept {}
  ISuperObject(const ISuperObject& o) noexcept;
  ISuperObject(ISuperObject&& o) noexcept : n_(o.n_) { o.n_ = nullptr; }
  ISuperObject& operator=(const ISuperObject& o) noexcept;
  ISuperObject& operator=(ISuperObject&& o) noexcept;
  ~ISuperObject();

  explicit operator bool() const noexcept { return n_ != nullptr; }
  bool IsNil() const noexcept { return n_ == nullptr; }
  // Same value (identity), not equal content.
  bool operator==(const ISuperObject& o) const noexcept { return n_ == o.n_; }
  bool operator!=(const ISuperObject& o) const noexcept { return n_ != o.n_; }
  // Kind of the value; stNull for a null reference as well (check IsNil first).
  TSuperType DataType() const noexcept;
  bool IsObject() const noexcept { return DataType() == stObject; }
  bool IsArray() const noexcept { return DataType() == stArray; }

  // ---- makers
  static ISuperObject Null();
  static ISuperObject Bool(bool v);
  static ISuperObject Int(int64_t v);
  static ISuperObject Double(double v);
  // Fixed-point number with four decimals (rounded to the nearest 1/10000).
  static ISuperObject Currency(double v);
  static ISuperObject String(std::string_view v);
  static ISuperObject Object();
  static ISuperObject Array();
  // Parse: standard JSON with three leniencies that stored texts and callers
  // rely on: texts and member names in double or single quotes (with \' as an
  // escape), member names also as bare words, and anything after the first
  // complete value ignored. Otherwise the standard holds: no leading zeros,
  // only the standard escapes, no raw control characters in texts. Bytes that
  // are not UTF-8 in a text or name become U+FFFD. A text that does not parse
  // (or nests deeper than 512 levels) gives a null reference.
  static ISuperObject Parse(std::string_view text);
  static constexpr int MaxDepth = 512;

  // Bounds of one parse, for texts from outside that must not cost more than
  // their size promises. The defaults bound the depth only.
  struct TParseOptions {
    int MaxDepth = ISuperObject::MaxDepth;       // nesting levels of objects and arrays
    size_t MaxValues = SIZE_MAX;                 // values of every kind, containers included
    size_t MaxContainers = SIZE_MAX;             // objects and arrays
    // Rows read as the rows before them: in an array of objects, a scalar
    // member whose text repeats, byte for byte, the text of the member at the
    // same place in the object before shares that object's value instead of
    // making another (scalars never change in place). For large arrays of
    // rows (a synchronisation's upload and answer), whose columns mostly
    // repeat from row to row; the values read are the same either way.
    bool ShareRepeats = false;
    // Rows left as text, for a reader that goes through them itself
    // (TJsonFlatRows): in the top object, the member RowsMember, when it is
    // an object, has each of its members that is an array checked as any
    // value is (bounds, syntax) but not made: it reads as an empty array, and
    // its name and the span of its text go to RowTexts (a name given twice:
    // its last value, as the member reads). Off while RowTexts is null.
    std::string_view RowsMember;
    std::vector<std::pair<std::string, std::string_view>>* RowTexts = nullptr;
  };
  enum class TParseError { None, Syntax, TooDeep, TooMany };
  // Parse within the bounds; on failure a null reference and, when asked,
  // why: bad text, nested too deep, or too many values or containers.
  static ISuperObject Parse(std::string_view text, const TParseOptions& options, TParseError* error = nullptr);

  // ---- conversions of this value
  // Member text: a text as is; a number, boolean or null as its JSON writing;
  // an object or array as its JSON text; "" for a null reference.
  std::string AsString() const;
  // Integer: an integer as is, a number with a fraction rounded to nearest,
  // a text holding a decimal integer parsed (any other text 0), true 1,
  // anything else 0.
  int64_t AsInteger() const;
  // Number: any number as its value, a text holding a number parsed (else 0),
  // true 1, anything else 0.
  double AsDouble() const;
  // Boolean: null false; a boolean as is; a number when not 0; a text when not
  // empty; an object or array true.
  bool AsBoolean() const;
  // Fixed-point value scaled by 10000 (only meaningful for stCurrency).
  int64_t AsCurrencyRaw() const;
  // Whether the member text (AsString) equals v, without copying a text.
  bool TextEquals(std::string_view v) const;
  // The bytes of a text value, without copying them ("" for any other
  // value); valid while the value lives.
  std::string_view TextView() const;
  // Compact JSON text, always well-formed UTF-8 (bytes of a text that are not
  // UTF-8 are written as U+FFFD); "" for a null reference.
  std::string AsJSon() const;
  void AppendJSon(std::string& out) const;
  // Deep copy; a null reference for a null reference.
  ISuperObject Clone() const;

  // ---- object members (nothing happens on a value that is not an object)
  bool Has(std::string_view key) const;
  ISuperObject O(std::string_view key) const;  // member (shared) or null reference
  std::string S(std::string_view key) const;   // member text; "" when missing
  int64_t I(std::string_view key) const;       // member integer; 0 when missing
  double D(std::string_view key) const;        // member number; 0 when missing
  bool B(std::string_view key) const;          // member Boolean; false when missing
  ISuperObject A(std::string_view key) const;  // member when it is an array, else null reference
  // Pointer to the member's handle inside the object, nullptr when missing.
  // Valid until the object's members change.
  const ISuperObject* Find(std::string_view key) const;
  void SetO(std::string_view key, ISuperObject v) const;  // shares v; a null reference is stored as a JSON null
  void SetS(std::string_view key, std::string_view v) const;
  void SetS(std::string_view key, const char* v) const { SetS(key, std::string_view(v ? v : "")); }
  void SetS(std::string_view key, const std::string& v) const { SetS(key, std::string_view(v)); }
  void SetI(std::string_view key, int64_t v) const;
  void SetD(std::string_view key, double v) const;
  void SetC(std::string_view key, double v) const;  // fixed-point member
  void SetB(std::string_view key, bool v) const;
  void SetNull(std::string_view key) const;
  // Appends a member without looking for one of that name: only for a key
  // the object does not hold yet (a reader filling a new row from columns of
  // distinct names), where SetO would search every member first.
  void AddMember(std::string_view key, ISuperObject v) const;
  bool Delete(std::string_view key) const;
  // Members of an object / elements of an array; 0 for anything else.
  size_t Count() const noexcept;
  std::string NameAt(size_t i) const;     // "" when out of range
  ISuperObject ValueAt(size_t i) const;   // null reference when out of range
  // The members in order, read in place (empty for a value that is not an
  // object); the view reads the object as it stands, so it stays valid while
  // the object lives, and a member read through it while the members do not
  // change:
  //   for (const auto& [name, value] : row.Members()) ...
  TMembers Members() const noexcept;

  // ---- arrays (nothing happens on a value that is not an array)
  size_t Length() const noexcept;
  ISuperObject At(size_t i) const;  // null reference when out of range
  void Add(ISuperObject v) const;         // shares v; a null reference is stored as a JSON null
  void AddS(std::string_view v) const;
  void AddI(int64_t v) const;
  void AddD(double v) const;
  void AddB(bool v) const;
  void Insert(size_t i, ISuperObject v) const;  // i past the end appends
  void SetAt(size_t i, ISuperObject v) const;   // nothing when out of range
  void RemoveAt(size_t i) const;                // nothing when out of range
  void Clear() const;                           // removes all elements or members
  void Reserve(size_t n) const;                 // room for n elements, or n members of an object
  // The elements in order (empty for a value that is not an array); also
  // range-for directly over the handle: for (const ISuperObject& row : arr) ...
  const std::vector<ISuperObject>& Elements() const noexcept;
  std::vector<ISuperObject>::const_iterator begin() const noexcept { return Elements().begin(); }
  std::vector<ISuperObject>::const_iterator end() const noexcept { return Elements().end(); }

  // Internal: the node behind the handle.
  SONode* Node() const noexcept { return n_; }
  explicit ISuperObject(SONode* adopted) noexcept : n_(adopted) {}

private:
  SONode* n_ = nullptr;
};

using PSuperObject = ISuperObject*;

// One member as TMembers reads it: its name and its value where they lie.
struct TMemberRef {
  const std::string& first;
  const ISuperObject& second;
};

// The members of an object in order, read in place: m.size(), m[i].first
// and m[i].second, and range-for with its name and value as above.
class TMembers {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TMemberRef;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = TMemberRef;
    iterator() = default;
    iterator(const SONode* object, size_t at) : FNode(object), FAt(at) {}
    TMemberRef operator*() const { return TMembers(FNode)[FAt]; }
    iterator& operator++() {
      ++FAt;
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++FAt;
      return was;
    }
    bool operator==(const iterator& o) const { return FAt == o.FAt; }
    bool operator!=(const iterator& o) const { return FAt != o.FAt; }

   private:
    const SONode* FNode = nullptr;
    size_t FAt = 0;
  };
  explicit TMembers(const SONode* object) noexcept : FNode(object) {}
  size_t size() const noexcept;
  bool empty() const noexcept { return size() == 0; }
  // The member at place i (i < size()).
  TMemberRef operator[](size_t i) const noexcept;
  iterator begin() const { return iterator(FNode, 0); }
  iterator end() const { return iterator(FNode, size()); }

 private:
  const SONode* FNode;  // an object node, or nullptr
};

// Key and value pair that becomes a text member through TJons::ISO_Str.
// The rows of a JSON array of flat objects (every member a text, number,
// boolean or null), read one by one without making a value of each: each
// member's name and the text TJons::S gives for the value that
// ISuperObject::Parse makes of it (a boolean "1" or "0", null ""). Next() is
// false at the end, and with Failed() on anything else: not an array, an
// element that is not an object, a member that is an object or array, a name
// twice in one object, a text that does not parse; its reader then reads the
// text whole. The text must outlive the reader.
class TJsonFlatRows {
 public:
  explicit TJsonFlatRows(std::string_view arrayText);
  ~TJsonFlatRows();
  TJsonFlatRows(const TJsonFlatRows&) = delete;
  TJsonFlatRows& operator=(const TJsonFlatRows&) = delete;
  bool Next();
  bool Failed() const { return FFailed; }
  // The row read last: its members' names and texts, Count() of each (the
  // vectors may hold more, left from longer rows), and whether the member
  // at a place differs from the one there in the row before (a member
  // whose text repeats the row before's, byte for byte, is not read again).
  size_t Count() const { return FCount; }
  const std::vector<std::string>& Names() const { return FNames; }
  const std::vector<std::string>& Texts() const { return FTexts; }
  // The bytes of the array text each member's value was read from (a text
  // with its quotes, a number, true, false or null as written); those of a
  // value that repeats the row before's may be where that row holds them.
  const std::vector<std::string_view>& TextBytes() const { return FTextBytes; }
  bool Changed(size_t place) const { return FChanged[place] != 0; }
  // Whether the array text holds no element (false for a text that is no array).
  static bool IsEmptyArray(std::string_view arrayText);

 private:
  struct TState;
  std::unique_ptr<TState> FState;
  std::vector<std::string> FNames, FTexts, FSeen;
  std::vector<std::string_view> FNameBytes, FTextBytes;  // the bytes each was read from
  std::vector<char> FChanged;
  size_t FCount = 0;
  bool FFailed = false, FDone = false, FStarted = false;
};

struct TSORec {
  std::string Key;
  std::string Value;
};

// Integral arguments of the TJons overloads that also take a Boolean or a
// number with a fraction (so that a literal 0 or a size_t picks the integer
// form and a literal text the text form).
template <class T>
concept TJonsInt = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept TJonsBool = std::same_as<T, bool>;
// A text argument of a form that has a sibling taking lists of texts, so that
// a braced list such as {"a", "b"} picks the list form.
template <class T>
concept TJonsText = std::convertible_to<const T&, std::string_view>;

// Tolerant read, test, search, change and sum helpers over JSON rows and
// arrays of rows. Missing members, null references and values of the wrong
// kind give defaults; nothing throws. An array argument that is a null
// reference or not an array gives the empty result.
//
// "Member text" below is ISuperObject::AsString of the member ("" when
// missing); "member integer" and "member Boolean" are AsInteger and AsBoolean.
class TJons {
public:
  TJons() = delete;

  using TStrings = std::vector<std::string>;

  // ---- tests
  // A null reference or a JSON null; with IsCheckNull also {} and [].
  static bool IsNull(const ISuperObject& pJson, bool IsCheckNull = false);
  static bool IsNotNull(const ISuperObject& pJson, bool IsCheckNull = false);
  static bool IsArr(const ISuperObject& pJson);
  static bool IsJson(const ISuperObject& pJson, bool IsCheckNull = false);
  static bool IsString(const ISuperObject& pJson);
  // The test of every answer: false for a null (IsNull with IsCheckNull)
  // answer, false with its "ResultMess" shown as a tip when its "Result" is
  // false, true otherwise (also without "Result").
  static bool IsValid(const ISuperObject& pJson, bool IsCheckNull = false);
  // The object has the member.
  static bool IsValid(const ISuperObject& pJson, std::string_view pKey);
  static bool IsValid(const ISuperObject& pJson, const char* pKey) { return IsValid(pJson, std::string_view(pKey)); }
  static bool IsValid(const ISuperObject& pJson, const std::string& pKey) {
    return IsValid(pJson, std::string_view(pKey));
  }
  // The value is an array and 0 <= pIdx < its length.
  static bool IsValid(const ISuperObject& pJson, TJonsInt auto pIdx) {
    return IsValidIdx(pJson, static_cast<int64_t>(pIdx));
  }
  // "stNull", "stBoolean", "stDouble", "stInt", "stObject", "stArray",
  // "stString", "stMethod"; "" for the fixed-point kind.
  static std::string GetJsonType(const ISuperObject& pJson);

  // ---- typed getters
  // Member text: a number with a fraction as TFun::FloatToStrB (10 decimals),
  // an integer in decimal, anything else its member text; the default when the
  // reference is null or the member missing. The text "null" (any case) reads
  // empty, and so does an all-zero identifier (see the source for the rule).
  static std::string S(const ISuperObject& pMJson, std::string_view pKey, std::string_view zEmptyDefValue = "");
  // Text of a value: "" for null, {} and []; a boolean "1" or "0"; a number
  // with a fraction as TFun::FloatToStrB; an integer in decimal; a text as is;
  // an object or array as its JSON text.
  static std::string S(const ISuperObject& pMJson);
  // Integer member: a number with a fraction truncated toward zero; a text
  // holding a decimal integer parsed; the default otherwise.
  static int64_t IV(const ISuperObject& pMJson, std::string_view pKey, int64_t pDefValue = 0);
  // Number member: the default when missing; a text holding a number parsed,
  // 0 when it holds none.
  static double DV(const ISuperObject& pMJson, std::string_view pKey, double pDefValue = 0);
  static bool BV(const ISuperObject& pMJson, std::string_view pKey);
  static bool BV(const ISuperObject& pMJson);
  static std::string AsString(const ISuperObject& pJson);
  static std::string AsName(const ISuperObject& pJson, int64_t Idx);
  static std::string AsValue(const ISuperObject& pJson, int64_t Idx);

  // ---- rows of arrays
  // First row whose member text of pKey equals pValue (rows without it are
  // passed over); a null reference when none.
  static ISuperObject GetJArrRow(std::string_view pKey, std::string_view pValue, const ISuperObject& pJson);
  // First row whose member integer of pKey equals pValue.
  static ISuperObject GetJArrRow(std::string_view pKey, TJonsInt auto pValue, const ISuperObject& pJson) {
    return GetJArrRowI(pKey, static_cast<int64_t>(pValue), pJson);
  }
  // First (true) or last (false) row.
  static ISuperObject GetJArrRow(const ISuperObject& pSendJson, bool FristOrLast = true);
  // New array of the matching rows themselves (shared, not copies).
  static ISuperObject GetJArrRows(const TJonsText auto& pKey, const TJonsText auto& pValue,
                                  const ISuperObject& pJson) {
    return GetJArrRowsS(pKey, pValue, pJson);
  }
  static ISuperObject GetJArrRows(std::string_view pKey, TJonsInt auto pValue, const ISuperObject& pJson) {
    return GetJArrRowsI(pKey, static_cast<int64_t>(pValue), pJson);
  }
  // Rows whose member texts of every key equal the values at the same
  // positions; a key without a value fails every row; no keys match no row.
  static ISuperObject GetJArrRows(const TStrings& pKeys, const TStrings& pValues, const ISuperObject& pJson);
  // The same with IV(row, key, -999).
  template <TJonsInt T>
  static ISuperObject GetJArrRows(const TStrings& pKeys, const std::vector<T>& pValues, const ISuperObject& pJson) {
    return GetJArrRowsIV(pKeys, std::vector<int64_t>(pValues.begin(), pValues.end()), pJson);
  }
  static ISuperObject GetJArrRows(const TStrings& pKeys, std::initializer_list<int64_t> pValues,
                                  const ISuperObject& pJson) {
    return GetJArrRowsIV(pKeys, std::vector<int64_t>(pValues), pJson);
  }
  // For every row that lacks pKey or whose member text of pKey contains
  // pValue: the text S(row, pStrToArrKey) parsed, and when it is an array its
  // rows appended as copies.
  static ISuperObject GetJArrRows(std::string_view pKey, std::string_view pValue, std::string_view pStrToArrKey,
                                  const ISuperObject& pJson);
  // Member text of pToKey of the row GetJArrRow finds; "" when none.
  static std::string GetJArrCellVal(const TJonsText auto& pKey, const TJonsText auto& pValue,
                                    std::string_view pToKey, const ISuperObject& pJson) {
    return GetJArrCellValS(pKey, pValue, pToKey, pJson);
  }
  // Comma list of S(row, pToKey) of the rows (except the row at NotIndex)
  // whose S of each key of pKList equals the value at the same position.
  static std::string GetJArrCellVal(const TStrings& pKList, const TStrings& pVList, std::string_view pToKey,
                                    const ISuperObject& pJson, int64_t NotIndex = -1);
  // Member text of pToKey of the first matching row as an integer; 0 when none.
  static int64_t GetIArrCellVal(std::string_view pKey, std::string_view pValue, std::string_view pToKey,
                                const ISuperObject& pJson);
  static int64_t GetIArrCellVal(std::string_view pKey, TJonsInt auto pValue, std::string_view pToKey,
                                const ISuperObject& pJson) {
    return GetIArrCellVal(pKey, std::to_string(pValue), pToKey, pJson);
  }
  static double GetFArrCellVal(std::string_view pKey, std::string_view pValue, std::string_view pToKey,
                               const ISuperObject& pJson);
  static int64_t GetJArrCount(const ISuperObject& pJson);
  // Rows whose member text of pKey equals pValue.
  static int64_t GetJArrCount(std::string_view pKey, std::string_view pValue, const ISuperObject& pJson);
  static int64_t GetJArrCount(std::string_view pKey, TJonsInt auto pValue, const ISuperObject& pJson) {
    return GetJArrCount(pKey, std::string_view(std::to_string(pValue)), pJson);
  }
  // Rows that have pNotKey with a member text other than pNotValue (the
  // length with an empty pNotKey).
  static int64_t GetJArrCount(const ISuperObject& pJson, std::string_view pNotKey, std::string_view pNotValue);
  static bool JsonToArr(const ISuperObject& pJson, ISuperObject& pArr);
  static ISuperObject Arr(const ISuperObject& pMJson);  // the value or a new empty array
  static ISuperObject Row(const ISuperObject& pMJson);  // the value or a new empty object (also for JSON null)

  // ---- changing rows
  static void SetJArrCellVal(std::string_view pSetKey, std::string_view pSetValue, const ISuperObject& pSendJson);
  static void SetJArrCellVal(std::string_view pSetKey, TJonsInt auto pSetValue, const ISuperObject& pSendJson) {
    SetCells(pSendJson, pSetKey, ISuperObject::Int(static_cast<int64_t>(pSetValue)), {}, {});
  }
  static void SetJArrCellVal(std::string_view pSetKey, TJonsBool auto pSetValue, const ISuperObject& pSendJson) {
    SetCells(pSendJson, pSetKey, ISuperObject::Bool(pSetValue), {}, {});
  }
  // Only in the rows whose member text of pQryKey equals pQryValue (every row
  // with an empty pQryKey).
  static void SetJArrCellVal(std::string_view pSetKey, std::string_view pSetValue, const ISuperObject& pSendJson,
                             std::string_view pQryKey, std::string_view pQryValue);
  static void SetJArrCellVal(std::string_view pSetKey, TJonsInt auto pSetValue, const ISuperObject& pSendJson,
                             std::string_view pQryKey, std::string_view pQryValue) {
    SetCells(pSendJson, pSetKey, ISuperObject::Int(static_cast<int64_t>(pSetValue)), pQryKey, pQryValue);
  }
  // Deletes the rows that have the member with that value, last row first:
  // integer (member integer), number (TFun::EqualFloat) or text (member text).
  static void DelJArrRowV(const ISuperObject& pJArr, std::string_view pKeyName, TJonsInt auto pKeyValue) {
    DelJArrRowVI(pJArr, pKeyName, static_cast<int64_t>(pKeyValue));
  }
  static void DelJArrRowV(const ISuperObject& pJArr, std::string_view pKeyName, double pKeyValue);
  static void DelJArrRowV(const ISuperObject& pJArr, std::string_view pKeyName, std::string_view pKeyValue);
  static void DelJArrCol(const ISuperObject& pJArr, const TStrings& pKeys);
  // Deletes the member from the rows whose member text equals pKeyValue.
  static void DelJArrColV(const ISuperObject& pJArr, std::string_view pKeyName, std::string_view pKeyValue);
  static void DelJsonKey(const ISuperObject& pJson, const TStrings& pKeys);
  // Appends copies of the rows of pJson to pMJson and returns pMJson; a null
  // reference (nothing changed) unless both are arrays.
  static ISuperObject MergeArr(const ISuperObject& pMJson, const ISuperObject& pJson);
  // Copies the members of pJson that pMJson already has: scalars by value,
  // objects shared; arrays and nulls are not copied.
  static ISuperObject MergeJson(const ISuperObject& pMJson, const ISuperObject& pJson);
  // One row per distinct member text of zGroupKey, in order of first
  // appearance, with the total of zSumKey as a floating number.
  static ISuperObject MergeSum(const ISuperObject& pMJson, std::string_view zGroupKey, std::string_view zSumKey);

  // ---- sums, lists and objects
  // Sum of pColName over the rows that have it; with a pQryCol, rows whose
  // member text of it equals pQryColNotValey are left out, and unless
  // pQryColValue is "nil" only the rows whose member text equals it count.
  static double SumJArrCol(const ISuperObject& pJson, std::string_view pColName, std::string_view pQryCol = "",
                           std::string_view pQryColNotValey = "nil", std::string_view pQryColValue = "nil");
  static double SumJArrCol(const ISuperObject& pJson, std::string_view pColName, std::string_view pQryCol,
                           TJonsInt auto pQryColValue) {
    return SumJArrCol(pJson, pColName, pQryCol, "nil", std::string_view(std::to_string(pQryColValue)));
  }
  // Over the rows whose member Boolean of pQryCol is true.
  static double SumJArrCol(const ISuperObject& pJson, std::string_view pColName, std::string_view pQryCol,
                           TJonsBool auto pQryColValue) {
    return SumJArrColB(pJson, pColName, pQryCol);
  }
  // With an empty pKey the distinct member texts of pName, else "name=value"
  // pairs of the member texts of pName and pKey. Stops at the first row that
  // lacks a member it reads.
  static TStrings JArrToList(const ISuperObject& pJson, std::string_view pName, std::string_view pKey);
  // "name=value" pairs of the member texts; stops like the form above.
  static TStrings JArrToList(std::string_view pNameKey, std::string_view pValueKey, const ISuperObject& pJson);
  // Per row: member text of pName, "=", member text of pKey, Around; the last
  // character cut after a walk over all rows (a stop keeps it).
  static std::string JArrToList(std::string_view pName, std::string_view pKey, std::string_view Around,
                                const ISuperObject& pJson);
  // Comma list of Around + S(row, pListKey) + Around over the rows whose
  // S of pKeyName equals pKeyValue (every row with an empty pKeyName); stops
  // (keeping the last comma) at the first row that lacks pListKey.
  static std::string JArrToList(const ISuperObject& pJson, std::string_view pListKey, std::string_view pKeyName,
                                std::string_view pKeyValue, std::string_view Around = "");
  static std::string JArrToList(const ISuperObject& pJson, std::string_view pListKey) {
    return JArrToList(pJson, pListKey, "", "", "");
  }
  // Parse into pJson; true only for an object (StrToJson), an array
  // (StrToJsonA) or either (StrToJsonAJ). An empty (blank) text gives false
  // and leaves pJson as it was.
  static bool StrToJson(std::string_view pStr, ISuperObject& pJson);
  static bool StrToJsonA(std::string_view pStr, ISuperObject& pJson);
  static bool StrToJsonAJ(std::string_view pStr, ISuperObject& pJson);
  // Object with the text members pKeys[i] = pValues[i] ("" without a value).
  static ISuperObject StrArrToISO(const TStrings& pKeys, const TStrings& pValues);
  static TSORec SORec(std::string_view Key, std::string_view Value);
  // JSON text of an object of the records whose key and value are not empty.
  static std::string ISO_Str(const std::vector<TSORec>& pRecs, std::string_view DefValue = "");
  // Completeness check of the marked rows of a grid: rows whose S of
  // pNKList[0] equals pNVList[0] are checked; such a row is incomplete when a
  // later column it has holds its empty value pNVList[j]. zMess gathers
  // "第<i + zFixRow>行数据不完整！<BR>" per incomplete row.
  static bool ChkArr(const ISuperObject& pJson, const TStrings& pNKList, const TStrings& pNVList,
                     std::string& zMess, int64_t zFixRow = 1);

  // Tip shown for the "ResultMess" of an answer that is not valid. The user
  // interface sets it at start-up; headless it does nothing. Empty texts are
  // not shown.
  using TTipHook = std::function<void(const std::string&)>;
  static void SetTipHook(TTipHook hook);
  static void ShowTip(const std::string& text);

private:
  static bool IsValidIdx(const ISuperObject& pJson, int64_t pIdx);
  static ISuperObject GetJArrRowI(std::string_view pKey, int64_t pValue, const ISuperObject& pJson);
  static ISuperObject GetJArrRowsS(std::string_view pKey, std::string_view pValue, const ISuperObject& pJson);
  static std::string GetJArrCellValS(std::string_view pKey, std::string_view pValue, std::string_view pToKey,
                                     const ISuperObject& pJson);
  static ISuperObject GetJArrRowsIV(const TStrings& pKeys, const std::vector<int64_t>& pValues,
                                    const ISuperObject& pJson);
  static ISuperObject GetJArrRowsI(std::string_view pKey, int64_t pValue, const ISuperObject& pJson);
  static void SetCells(const ISuperObject& pSendJson, std::string_view pSetKey, const ISuperObject& pValue,
                       std::string_view pQryKey, std::string_view pQryValue);
  static void DelJArrRowVI(const ISuperObject& pJArr, std::string_view pKeyName, int64_t pKeyValue);
  static double SumJArrColB(const ISuperObject& pJson, std::string_view pColName, std::string_view pQryCol);
};
