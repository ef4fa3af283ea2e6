// JSON values of the program: the reference-counted value model
// (ISuperObject), its lenient parser and compact printer, and the static
// row helpers of TJons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum TSuperType { stNull, stBoolean, stDouble, stCurrency, stInt, stObject, stArray, stString, stMethod };

class ISuperObject;
struct SONode;

// One member of an object: name and value (the value handle shares).
using TSuperMember = std::pair<std::string, ISuperObject>;

// A reference-counted handle to one JSON value.
//  - Default-constructed (or from nullptr) it is a null reference: no value at
//    all, which is not the same as a value of kind null (ISuperObject::Null()).
//  - Copying or assigning a handle shares the value; Clone() copies deeply.
//  - Objects keep their members in insertion order; setting a member that
//    exists keeps its position and replaces its value.
//  - Scalars (null, booleans, numbers, texts) are never changed in place;
//    objects and arrays are, and every handle sees the change.
//  - A value may be read from several threads; it is changed by one thread at
//    a time (the reference count itself is thread-safe).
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
  // Lenient parse: texts and member names in double or single quotes, member
  // names also as bare words, anything after the first complete value is
  // ignored. A text that does not parse (or nests deeper than 512 levels)
  // gives a null reference.
  static ISuperObject Parse(std::string_view text);
  static constexpr int MaxDepth = 512;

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
  // Compact JSON text; "" for a null reference.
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
  void SetO(std::string_view key, ISuperObject v);  // shares v; a null reference is stored as a JSON null
  void SetS(std::string_view key, std::string_view v);
  void SetS(std::string_view key, const char* v) { SetS(key, std::string_view(v ? v : "")); }
  void SetS(std::string_view key, const std::string& v) { SetS(key, std::string_view(v)); }
  void SetI(std::string_view key, int64_t v);
  void SetD(std::string_view key, double v);
  void SetC(std::string_view key, double v);  // fixed-point member
  void SetB(std::string_view key, bool v);
  void SetNull(std::string_view key);
  bool Delete(std::string_view key);
  // Members of an object / elements of an array; 0 for anything else.
  size_t Count() const noexcept;
  std::string NameAt(size_t i) const;     // "" when out of range
  ISuperObject ValueAt(size_t i) const;   // null reference when out of range
  // The members in order (empty for a value that is not an object):
  //   for (const auto& [name, value] : row.Members()) ...
  const std::vector<TSuperMember>& Members() const noexcept;

  // ---- arrays (nothing happens on a value that is not an array)
  size_t Length() const noexcept;
  ISuperObject At(size_t i) const;  // null reference when out of range
  void Add(ISuperObject v);         // shares v; a null reference is stored as a JSON null
  void AddS(std::string_view v);
  void AddI(int64_t v);
  void AddD(double v);
  void AddB(bool v);
  void Insert(size_t i, ISuperObject v);  // i past the end appends
  void SetAt(size_t i, ISuperObject v);   // nothing when out of range
  void RemoveAt(size_t i);                // nothing when out of range
  void Clear();                           // removes all elements or members
  void Reserve(size_t n);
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

// Key and value pair that becomes a text member through TJons::ISO_Str.
struct TSORec {
  std::string Key;
  std::string Value;
};

// Tolerant read, test, search, change and sum helpers over JSON rows and
// arrays of rows. Missing members, null references and values of the wrong
// kind give defaults; nothing throws. An array argument that is a null
// reference or not an array gives the empty result.
class TJons {
public:
  TJons() = delete;

  using TStrings = std::vector<std::string>;

  // Tip shown for the "ResultMess" of an answer that is not valid. The user
  // interface sets it at start-up; headless it does nothing.
  using TTipHook = std::function<void(const std::string&)>;
  static void SetTipHook(TTipHook hook);
  static void ShowTip(const std::string& text);
};
