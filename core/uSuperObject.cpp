/*
 * Holds JSON values as a tree of reference-counted nodes, reads them from text and prints them
 * back, and offers lookups, sums and edits on arrays of row objects. A handle points at one node
 * and copies of it share that node, so a change made through one handle is seen through the
 * others, while Clone gives a separate tree. Objects keep their own member names or share an
 * immutable name table with the other rows of a result. Parsing runs through one cursor-based
 * reader, which also serves the row-by-row reader at the end, and the TJons helpers work only
 * through the handle's methods.
 */
#include "core/uSuperObject.h"
#include "core/uSuperObjectRows.h"
#include "core/uSuperObjectText.h"

#include "core/uFunction.h"
#include "core/uHook.h"
#include "core/uRequestKeys.h"
#include "core/uStrFun.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_map>

// ---------------------------------------------------------------- nodes

struct SONode {
  // A node is born with one reference, the one that the handle made on it gives back in Release.
  // Copying a handle adds one.
  std::atomic<uint32_t> rc{1};
  TSuperType type;
  bool fixed = false;  // shared immortal node (null, true, false): no counting
  explicit SONode(TSuperType t, bool f = false) : type(t), fixed(f) {}
};

// Names shared by the rows of one result. A table never changes once made,
// so rows read it from any thread; a row that adds a member past its table's
// last name moves to the table of one name more (next: the one the first
// such row made, shared by the rows that add the same name after it).
struct SONames {
  // One reference is held by each object on this table, by each TRowNames and by the table before
  // it through next. The table goes when the last of them lets go.
  std::atomic<uint32_t> rc{1};
  std::vector<std::string> n;
  std::atomic<SONames*> next{nullptr};  // holds a reference
  ~SONames();
};

// Adding a reference needs no ordering because the caller already has one that keeps the table
// alive. Dropping one does: the thread that deletes must see the work of the threads that let go
// before it. Unlike ReleaseNames, this does not accept null.
inline void RetainNames(SONames* t) { t->rc.fetch_add(1, std::memory_order_relaxed); }
inline void ReleaseNames(SONames* t) {
  if (t && t->rc.fetch_sub(1, std::memory_order_acq_rel) == 1) delete t;
}
// Letting go of a table passes along the chain: the next table loses the reference of this one and
// is deleted too unless rows still stand on it.
SONames::~SONames() { ReleaseNames(next.load(std::memory_order_acquire)); }

namespace {

// The node's type picks the valid member of the union: d for stDouble, i for stInt and stCurrency.
// A currency of 12.5 is kept as i = 125000, so four decimals are exact.
struct SOScalar : SONode {
  union {
    bool b;
    int64_t i;  // stInt; stCurrency scaled by 10000
    double d;
  };
  explicit SOScalar(TSuperType t) : SONode(t) { i = 0; }
};

struct SOString : SONode {
  std::string s;
  SOString() : SONode(stString) {}
};

// An object holds its members' names and values (m), or, made on the
// shared names of a result's rows (names set), its values only: member i is
// names->n[i] with v[i], and names holds at least v.size() names. A change
// the shared names cannot follow (a member deleted, another name where the
// table has one) gives the object names of its own first (OwnNames).
struct SOObject : SONode {
  // Only one of the two layouts is in use at a time: m while names is null, v while names is set,
  // the other vector being empty. Code that reaches into an object directly has to test names
  // first, or go through Count, NameAt and ValueAt.
  std::vector<TSuperMember> m;
  SONames* names = nullptr;
  std::vector<ISuperObject> v;
  SOObject() : SONode(stObject) {}
  ~SOObject() { ReleaseNames(names); }
  size_t Count() const noexcept { return names ? v.size() : m.size(); }
  // Neither this nor ValueAt checks the range; i must be below Count(). The table may hold more
  // names than the row has values, so its size is no bound for i.
  const std::string& NameAt(size_t i) const noexcept { return names ? names->n[i] : m[i].first; }
  ISuperObject& ValueAt(size_t i) noexcept { return names ? v[i] : m[i].second; }
  // Moves a row from the shared layout to the own one. Names are copied and values moved, and the
  // table is released last because the loop still reads it. Taking the larger capacity keeps room
  // that was reserved on v before the change.
  void OwnNames() {
    if (!names) return;
    m.reserve(std::max(m.capacity(), v.capacity()));
    for (size_t i = 0; i < v.size(); ++i) m.emplace_back(names->n[i], std::move(v[i]));
    std::vector<ISuperObject>().swap(v);
    ReleaseNames(names);
    names = nullptr;
  }
  // Appends a member without looking for its name.
  void Append(std::string_view key, ISuperObject&& value) {
    // On a table a, b, a row that has only a takes b as a plain push onto v. Given c instead, the
    // name at that place differs, so the row gets names of its own and c goes into m. With a and b
    // both present the table is used up, and Extend looks for a longer one first.
    if (names) {
      const size_t at = v.size();
      if (at == names->n.size()) Extend(key);
      if (names && at < names->n.size() && names->n[at] == key) {
        v.push_back(std::move(value));
        return;
      }
      OwnNames();
    }
    m.emplace_back(std::string(key), std::move(value));
  }
  // Moves to a table that holds key after every name of this one: the
  // longest of the next tables when it holds key there, else the table
  // after this one (made when none is yet). Leaves names as they are when
  // the tables after hold another name there.
  void Extend(std::string_view key) {
    // Called when the row has a value for every name of the table, so this is the place where the
    // new name must stand.
    const size_t at = names->n.size();
    SONames* t = names->next.load(std::memory_order_acquire);
    if (!t) {
      auto* made = new SONames;
      made->n.reserve(at + 1);
      made->n = names->n;
      made->n.emplace_back(key);
      // Several threads may extend the same table at once. The exchange lets one of them link its
      // table; the others delete theirs and go on with the winner, which the failed exchange
      // leaves in none. The first reference of the linked table belongs to next, and the release
      // order makes its names visible to threads that load the pointer.
      SONames* none = nullptr;
      if (names->next.compare_exchange_strong(none, made, std::memory_order_acq_rel)) t = made;
      else {
        delete made;
        t = none;
      }
    }
    // The table after this one was made for another name. Names stay unchanged here, and Append
    // then finds no place for the key and calls OwnNames.
    if (t->n[at] != key) return;
    // Goes on to the longest table of the chain. If an earlier row added x, y and z, the next row
    // that adds x lands on the table that has all three, and its y and z are then plain pushes
    // without another Extend.
    for (SONames* after = t->next.load(std::memory_order_acquire); after && after->n[at] == key;
         after = after->next.load(std::memory_order_acquire))
      t = after;
    // The new table is retained before the old one is released, because the old one's chain may
    // hold the only other reference to it.
    RetainNames(t);
    ReleaseNames(names);
    names = t;
  }
};

struct SOArray : SONode {
  std::vector<ISuperObject> a;
  SOArray() : SONode(stArray) {}
};

// The marker fixed makes Retain and Release pass these nodes over, so the three static instances
// below are shared by all trees and threads without being counted or deleted. b has a meaning for
// the two booleans only.
struct SOFixed : SONode {
  bool b;
  SOFixed(TSuperType t, bool v) : SONode(t, true), b(v) {}
};

SOFixed gNull(stNull, false);
SOFixed gTrue(stBoolean, true);
SOFixed gFalse(stBoolean, false);

// The four casts check nothing. The caller must have looked at n->type before, as each class keeps
// its data in its own layout.
inline SOScalar* Sc(SONode* n) { return static_cast<SOScalar*>(n); }
inline SOString* St(SONode* n) { return static_cast<SOString*>(n); }
inline SOObject* Ob(SONode* n) { return static_cast<SOObject*>(n); }
inline SOArray* Ar(SONode* n) { return static_cast<SOArray*>(n); }

inline void Retain(SONode* n) {
  if (n && !n->fixed) n->rc.fetch_add(1, std::memory_order_relaxed);
}

// SONode has no virtual destructor, so the node has to be deleted as its real class. Deleting an
// object or array releases its children in turn, which makes the call depth follow the nesting of
// the tree. The default branch is for the number nodes; the fixed ones are stopped in Release.
[[gnu::noinline]] void Destroy(SONode* n) {
  switch (n->type) {
    case stString: delete St(n); break;
    case stObject: delete Ob(n); break;
    case stArray: delete Ar(n); break;
    default: delete Sc(n); break;
  }
}

inline void Release(SONode* n) {
  if (!n || n->fixed) return;
  if (n->rc.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy(n);
}

// Elements returns a reference, so it needs a vector that outlives the call for values that are no
// array. This one lets callers loop over a non-array as over an empty one.
const std::vector<ISuperObject> kNoElements;

ISuperObject MakeBool(bool v) { return ISuperObject(v ? static_cast<SONode*>(&gTrue) : &gFalse); }

ISuperObject MakeInt(int64_t v) {
  auto* n = new SOScalar(stInt);
  n->i = v;
  return ISuperObject(n);
}

ISuperObject MakeDouble(double v) {
  auto* n = new SOScalar(stDouble);
  n->d = v;
  return ISuperObject(n);
}

ISuperObject MakeCurrencyRaw(int64_t raw) {
  auto* n = new SOScalar(stCurrency);
  n->i = raw;
  return ISuperObject(n);
}

ISuperObject MakeString(std::string&& s) {
  auto* n = new SOString;
  n->s = std::move(s);
  return ISuperObject(n);
}

// An empty handle is stored as the null node. Members and elements written through the setters
// therefore tell a stored null (a handle on gNull) from a missing one (an empty handle, or nullptr
// from Find).
inline ISuperObject OrNull(ISuperObject v) { return v ? std::move(v) : ISuperObject(&gNull); }

// ---------------------------------------------------------------- number text

int64_t RoundToInt64(double d) {
  // llround has no defined result outside the range of int64_t, so NaN gives 0 and values from
  // 2^63 upwards or from -2^63 downwards stop at the limits. In between it rounds halves away from
  // zero: 2.5 gives 3 and -2.5 gives -3.
  if (std::isnan(d)) return 0;
  if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return std::llround(d);
}

void AppendCurrency(std::string& out, int64_t raw) {
  // The magnitude is taken in unsigned arithmetic, because negating the smallest int64_t would
  // overflow. Example: raw = -12500 gives u = 12500, whole part 1 and fraction 2500, printed as
  // -1.25.
  uint64_t u = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  if (raw < 0) out += '-';
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, u / 10000);
  out.append(buf, r.ptr);
  unsigned frac = static_cast<unsigned>(u % 10000);
  // Four digits are laid out with leading zeros and the trailing zeros are cut: raw 125 gives
  // ".0125", raw 5000 gives ".5". The cutting loop ends before the point because frac is not zero.
  // A whole amount prints without a point.
  if (frac) {
    char f[5] = {'.', char('0' + frac / 1000), char('0' + frac / 100 % 10), char('0' + frac / 10 % 10),
                 char('0' + frac % 10)};
    int len = 5;
    while (f[len - 1] == '0') --len;
    out.append(f, len);
  }
}

// ---------------------------------------------------------------- printer

// U+FFFD: what bytes that are not UTF-8 become in printed and parsed texts.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Appends the bytes, each byte that does not start a well-formed UTF-8
// sequence replaced by U+FFFD.
void AppendRepaired(std::string& out, std::string_view bytes) {
  // run marks the first byte not yet copied, so good stretches go out in one piece. Utf8Next moves
  // a single byte on failure, which turns each bad byte into one U+FFFD: the bytes 41 FF 42 become
  // A, U+FFFD, B.
  size_t pos = 0, run = 0;
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const size_t at = pos;
    if (Utf8Next(bytes, pos) != kBadUtf8) continue;
    out.append(bytes.substr(run, at - run));
    out += kReplacement;
    run = pos;
  }
  out.append(bytes.substr(run));
}

}  // namespace

// The printer's writing of single values (uSuperObjectText.h).
namespace superjson {

void AppendInt(std::string& out, int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void AppendDouble(std::string& out, double v) {
  if (!std::isfinite(v)) {  // JSON has no writing for these
    out += "null";
    return;
  }
  char buf[32];
  // Without a format, to_chars writes the shortest text that reads back as the same double, and 32
  // characters are enough for it. A whole value such as 5.0 is written as 5, so the parser reads
  // it back as stInt.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void AppendQuoted(std::string& out, std::string_view s) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  const char* p = s.data();
  const char* e = p + s.size();
  // As in AppendRepaired, the bytes from run to p are those passed but not yet written. They are
  // flushed only where something has to be replaced, and once more before the closing quote.
  const char* run = p;
  for (; p < e; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) continue;
    if (c >= 0x80) {
      // a well-formed sequence goes out as it is, anything else as U+FFFD
      size_t pos = static_cast<size_t>(p - s.data());
      if (Utf8Next(s, pos) != kBadUtf8) {
        // Set to the last byte of the sequence, since the loop's own step moves past it. The
        // sequence stays part of the pending run.
        p = s.data() + pos - 1;
        continue;
      }
      out.append(run, p);
      out += kReplacement;
      run = p + 1;
      continue;
    }
    out.append(run, p);
    run = p + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default: {
        char u[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out.append(u, 6);
      }
    }
  }
  out.append(run, e);
  out += '"';
}

}  // namespace superjson

namespace {

using superjson::AppendDouble;
using superjson::AppendInt;
using superjson::AppendQuoted;

// Calls itself for each child, so the call depth is the nesting of the tree. Members are written
// in their stored order, and names are quoted and repaired like text values.
void Print(std::string& out, const SONode* n) {
  switch (n->type) {
    case stNull: out += "null"; break;
    case stBoolean: out += static_cast<const SOFixed*>(n)->b ? "true" : "false"; break;
    case stInt: AppendInt(out, static_cast<const SOScalar*>(n)->i); break;
    case stCurrency: AppendCurrency(out, static_cast<const SOScalar*>(n)->i); break;
    case stDouble: AppendDouble(out, static_cast<const SOScalar*>(n)->d); break;
    case stString: AppendQuoted(out, static_cast<const SOString*>(n)->s); break;
    case stObject: {
      out += '{';
      bool first = true;
      // NameAt and ValueAt come in one form that serves both layouts, and ValueAt is not const.
      // The cast is for them; nothing is changed while printing.
      auto* o = const_cast<SOObject*>(static_cast<const SOObject*>(n));
      for (size_t i = 0, count = o->Count(); i < count; ++i) {
        if (!first) out += ',';
        first = false;
        AppendQuoted(out, o->NameAt(i));
        out += ':';
        const ISuperObject& v = o->ValueAt(i);
        // A slot may hold an empty handle, for example after a clone of such a slot. It prints as
        // null to keep the text valid JSON.
        if (v.Node()) Print(out, v.Node());
        else out += "null";
      }
      out += '}';
      break;
    }
    case stArray: {
      out += '[';
      bool first = true;
      for (const auto& v : static_cast<const SOArray*>(n)->a) {
        if (!first) out += ',';
        first = false;
        if (v.Node()) Print(out, v.Node());
        else out += "null";
      }
      out += ']';
      break;
    }
    default: out += "null"; break;
  }
}

// ---------------------------------------------------------------- parser

// Lookup of member names of one object while it is parsed: linear for small
// objects, a hash table over positions once the object grows, so that a
// hostile text with very many members stays linear.
class MemberIndex {
public:
  // Position of key among m[0..size) or -1; adds the new position otherwise.
  long FindOrAdd(const std::vector<TSuperMember>& m, size_t base, std::string_view key) {
    // m is the stack shared by all open objects, so the members of this one begin at base, and the
    // positions taken and returned here count from there.
    size_t count = m.size() - base;  // members so far, without the new one
    // With fewer than 24 members the names are compared one by one and nothing is recorded. That
    // is why the index may be asked for the first time in the middle of an object: it reads the
    // members already on the stack.
    if (count < kLinear && table_.empty()) {
      for (size_t i = base; i < m.size(); ++i)
        if (m[i].first == key) return static_cast<long>(i - base);
      return -1;
    }
    if (table_.empty()) Rebuild(m, base, count);
    // Keeps the table at most half full, so the probing below meets an empty slot and ends. A
    // table of 128 slots is rebuilt when the 65th member arrives (65 * 2 = 130 > 128).
    if ((count + 1) * 2 > table_.size()) Rebuild(m, base, count);
    size_t mask = table_.size() - 1;
    for (size_t h = Hash(key) & mask;; h = (h + 1) & mask) {
      uint32_t slot = table_[h];
      if (slot == 0) {
        // The slot is filled before the member exists. After -1 the caller must append the member
        // next, at exactly this position, or the index would point at a wrong name.
        table_[h] = static_cast<uint32_t>(count + 1);  // the member that the caller appends
        return -1;
      }
      if (m[base + slot - 1].first == key) return static_cast<long>(slot - 1);
    }
  }

private:
  static constexpr size_t kLinear = 24;
  static size_t Hash(std::string_view s) { return std::hash<std::string_view>{}(s); }
  void Rebuild(const std::vector<TSuperMember>& m, size_t base, size_t count) {
    // The size is a power of two, which lets the mask replace a division, and leaves room for
    // about four slots a member. For 24 members it doubles from 64 to 128, the first size not
    // below 25 * 4 = 100.
    size_t size = 64;
    while (size < (count + 1) * 4) size *= 2;
    table_.assign(size, 0);
    size_t mask = size - 1;
    for (size_t i = 0; i < count; ++i) {
      size_t h = Hash(m[base + i].first) & mask;
      while (table_[h]) h = (h + 1) & mask;
      table_[h] = static_cast<uint32_t>(i + 1);
    }
  }
  // Each slot holds a member's position plus one, and 0 marks a free slot. Collisions go to the
  // next slot, wrapping at the end.
  std::vector<uint32_t> table_;
};

// Each reading method starts with p_ on the first byte of its item and leaves it behind the last
// one. An empty handle means failure, while a JSON null is a handle on gNull, so results are
// tested with !v and not by type. The text needs no terminating zero, as reads are bounded by e_.
// The options are kept by reference and must outlive the parser.
class Parser {
public:
  Parser(const char* p, const char* e, const ISuperObject::TParseOptions& o) : p_(p), e_(e), o_(o) {}

  ISuperObject Run() {
    if (e_ - p_ >= 3 && memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    SkipWs();
    ISuperObject v = Value(0);
    // Count has already stored its reason when a bound was passed. A failure without a stored
    // reason, including a number too large to have a value, is reported as Syntax.
    if (!v && error_ == ISuperObject::TParseError::None) error_ = ISuperObject::TParseError::Syntax;
    return v;  // trailing text is ignored
  }
  ISuperObject::TParseError Error() const { return error_; }

  // ---- the rows of TJsonFlatRows
  // Whether the bytes at p_ are those of bytes (a name: followed by what may
  // follow a name; a value: by what ends a value); past them when they are.
  bool Repeats(std::string_view bytes, bool name) {
    const size_t n = bytes.size();
    // An empty span means nothing is known about that place and does not match.
    if (n == 0 || static_cast<size_t>(e_ - p_) < n || memcmp(p_, bytes.data(), n) != 0) return false;
    // The following byte decides whether the match is the whole item: the name ab does not repeat
    // at abc, and the value 1 does not repeat at 12. At the end of the text there is no such byte
    // and the match stands; the caller then fails on the missing rest.
    if (p_ + n < e_) {
      const char c = p_[n];
      if (name ? NameChar(c) : !EndsValue(c)) return false;
    }
    p_ += n;
    return true;
  }
  // Past the opening bracket of the array; false when the text is no array.
  bool FlatBegin() {
    if (e_ - p_ >= 3 && memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    SkipWs();
    if (p_ >= e_ || *p_ != '[') return false;
    ++p_;
    SkipWs();
    return true;
  }
  // The next element's members into names and texts (n of them): 1 a row,
  // 0 the end of the array, -1 anything else.
  // A member at a place below repeat whose bytes repeat those it was read
  // from in the row before (nameBytes, textBytes) keeps its name or text
  // there; changed tells which places were read anew.
  int FlatNext(bool first, std::vector<std::string>& names, std::vector<std::string>& texts,
               std::vector<std::string_view>& nameBytes, std::vector<std::string_view>& textBytes,
               std::vector<char>& changed, size_t repeat, size_t& n, bool& namesRead) {
    // Stays false only when each name of the row repeated its bytes from the row before.
    // TJsonFlatRows::Next uses that to skip its check of the names.
    namesRead = false;
    SkipWs();
    if (p_ >= e_) return -1;
    // The end is tested before the comma. Once a comma has been taken, an opening brace must
    // follow, so a comma before the closing bracket makes the text fail.
    if (*p_ == ']') {
      ++p_;
      return 0;
    }
    if (!first) {
      if (*p_ != ',') return -1;
      ++p_;
      SkipWs();
    }
    if (p_ >= e_ || *p_ != '{') return -1;
    ++p_;
    SkipWs();
    n = 0;
    if (p_ < e_ && *p_ == '}') {
      ++p_;
      return 1;
    }
    for (;;) {
      // The five vectors grow together and are not shortened, so a later row reuses the strings
      // and their memory. Entries from n on are leftovers of longer rows and hold nothing for the
      // current one.
      if (n == names.size()) {
        names.emplace_back();
        texts.emplace_back();
        nameBytes.emplace_back();
        textBytes.emplace_back();
        changed.push_back(1);
      }
      const char* at = p_;
      // Only places below repeat were filled by the row before. A place beyond them is read anew
      // and marked changed, even if an older, longer row left the same bytes there.
      const bool sameName = n < repeat && Repeats(nameBytes[n], true);
      if (!sameName) {
        namesRead = true;
        // Quoted appends to what it is given, so the old name has to go first. The text below is
        // cleared for the same reason.
        names[n].clear();
        if (!Name(names[n])) return -1;
        // The span views the source text, including any quotes, and is compared with the next row.
        // The text handed to the parser must therefore stay in place while rows are read.
        nameBytes[n] = std::string_view(at, static_cast<size_t>(p_ - at));
      }
      SkipWs();
      if (p_ >= e_ || *p_ != ':') return -1;
      ++p_;
      SkipWs();
      at = p_;
      const bool sameText = n < repeat && Repeats(textBytes[n], false);
      if (!sameText) {
        texts[n].clear();
        if (!ScalarText(texts[n])) return -1;
        textBytes[n] = std::string_view(at, static_cast<size_t>(p_ - at));
      }
      changed[n] = !sameName || !sameText;
      ++n;
      SkipWs();
      if (p_ >= e_) return -1;
      if (*p_ == ',') {
        ++p_;
        SkipWs();
        continue;
      }
      if (*p_ != '}') return -1;
      ++p_;
      return 1;
    }
  }

private:
  const char* p_;
  const char* e_;
  const ISuperObject::TParseOptions& o_;
  size_t values_ = 0, containers_ = 0;
  ISuperObject::TParseError error_ = ISuperObject::TParseError::None;

  // Counts a value about to be read (a container also as a container);
  // false, with the reason kept, once a bound is passed. Past a failure
  // nothing more is read.
  bool Count(bool container, int depth) {
    if (error_ != ISuperObject::TParseError::None) return false;
    // depth is the number of containers already open around this one. With MaxDepth = 2 the text
    // [[]] is accepted at depths 0 and 1, and a third level arrives with depth 2 and is refused.
    if (container && depth >= o_.MaxDepth) {
      error_ = ISuperObject::TParseError::TooDeep;
      return false;
    }
    if (++values_ > o_.MaxValues || (container && ++containers_ > o_.MaxContainers)) {
      error_ = ISuperObject::TParseError::TooMany;
      return false;
    }
    return true;
  }
  // Members and elements of the open containers; each container takes its
  // part when it closes, so its vector is allocated once at its final size.
  std::vector<TSuperMember> mstack_;
  std::vector<ISuperObject> astack_;

  // For ShareRepeats: the object read last among the elements of an array
  // and the text of each of its scalar members by place ("" for a
  // container), while the array is read (its elements hold the object).
  struct Echo {
    SONode* prev = nullptr;
    // texts runs parallel to the members of prev. The spans of the object being read gather in
    // next and are swapped in once that object is complete, so the two stay in step.
    std::vector<std::string_view> texts, next;
  };
  Echo* echo_ = nullptr;  // the echo of the array whose element is read next
  // For RowTexts: values are checked and counted but not made (each reads as
  // null); the next object read is the one of RowsMember.
  bool build_ = true, rowsObject_ = false;
  std::string scratch_;
  // Items needs a stack to cut back on failure. When nothing is built no items are pushed, and
  // this empty one stands in.
  std::vector<TSuperMember> skipped_;

  static bool EndsValue(char c) {
    return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
  }

  // The member value at p_ when its text is text, the text of the value v
  // was read from: v itself. Identical bytes read as an identical value; the
  // byte after them must end the value (a number "1" is no repeat of "12").
  ISuperObject Repeat(std::string_view text, const ISuperObject& v, int depth) {
    const size_t n = text.size();
    if (n == 0 || static_cast<size_t>(e_ - p_) < n || memcmp(p_, text.data(), n) != 0) return {};
    if (p_ + n < e_ && !EndsValue(p_[n])) return {};
    // A repeated value counts like one that is read, so the bounds do not depend on ShareRepeats.
    // If the count fails, the empty result sends the caller on to Value, which stops at once
    // because the error is already stored.
    if (!Count(false, depth)) return {};
    p_ += n;
    return v;
  }

  void SkipWs() {
    while (p_ < e_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  ISuperObject Value(int depth) {
    if (p_ >= e_) return {};
    const bool container = *p_ == '{' || *p_ == '[';
    // Counts every value on this path before it is read. Code that takes a value without coming
    // through here, as Repeat, Skim and RowsText do, has to call Count itself.
    if (!Count(container, depth)) return {};
    switch (*p_) {
      case '{': return Object(depth + 1);
      case '[': return Array(depth + 1);
      case '"':
      case '\'': {
        if (!build_) {
          // The text is still decoded in full, into a buffer that is used again, so a bad escape
          // or a raw control character fails just as it does when values are built.
          scratch_.clear();
          return Quoted(scratch_) ? ISuperObject(&gNull) : ISuperObject();
        }
        std::string s;
        if (!Quoted(s)) return {};
        return MakeString(std::move(s));
      }
      case 't': return Word("true", ISuperObject(&gTrue));
      case 'f': return Word("false", ISuperObject(&gFalse));
      case 'n': return Word("null", ISuperObject(&gNull));
      default:
        // A number starts with a minus or a digit. Forms such as +1 and .5 are no values.
        if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return Number();
        return {};
    }
  }

  // The text TJons::S gives for the scalar value at p_ (into t); false for
  // an object, an array or text that does not parse.
  bool ScalarText(std::string& t) {
    if (p_ >= e_) return false;
    switch (*p_) {
      case '"':
      case '\'': return Quoted(t);
      // Has to stay in step with TJons::S of a single value: booleans give 1 and 0, null leaves
      // the text as it came (the caller hands in an empty one), and fractions have at most ten
      // decimals. Otherwise a row read flat would show other texts than the same row read as
      // objects.
      case 't': return Word("true", ISuperObject(&gTrue)) && (t = "1", true);
      case 'f': return Word("false", ISuperObject(&gFalse)) && (t = "0", true);
      case 'n': return static_cast<bool>(Word("null", ISuperObject(&gNull)));
      default: {
        if (*p_ != '-' && (*p_ < '0' || *p_ > '9')) return false;
        TNumber v;
        if (!NumberOf(v)) return false;
        if (v.Type == stInt) AppendInt(t, v.I);
        else if (v.Type == stCurrency) AppendCurrency(t, v.I);
        else t = TFun::FloatToStrB(v.D, 10);
        return true;
      }
    }
  }

  ISuperObject Word(std::string_view w, ISuperObject v) {
    // Only the letters of the word are compared. Inside a container the caller looks for a comma
    // or a closing bracket next, and that is where truex fails.
    if (static_cast<size_t>(e_ - p_) < w.size() || memcmp(p_, w.data(), w.size()) != 0) return {};
    p_ += w.size();
    return v;
  }

  struct TNumber {
    TSuperType Type = stInt;
    int64_t I = 0;  // stInt; stCurrency scaled by 10000
    double D = 0;   // stDouble
  };
  ISuperObject Number() {
    TNumber v;
    if (!NumberOf(v)) return {};
    // The number has been checked completely by now; only the making of the node is left out.
    if (!build_) return ISuperObject(&gNull);
    if (v.Type == stInt) return MakeInt(v.I);
    if (v.Type == stCurrency) return MakeCurrencyRaw(v.I);
    return MakeDouble(v.D);
  }
  // The number at p_: an integer, a fixed-point number of at most four
  // decimals and 14 integer digits, else a floating number.
  bool NumberOf(TNumber& out) {
    // s keeps the start with the sign and ip the first integer digit. The syntax is checked by
    // hand before any conversion, since from_chars alone would also accept a prefix or forms that
    // JSON does not have.
    const char* s = p_;
    if (*p_ == '-') ++p_;
    const char* ip = p_;
    while (p_ < e_ && *p_ >= '0' && *p_ <= '9') ++p_;
    size_t intDigits = p_ - ip;
    if (intDigits == 0) return false;
    // 0 and 0.5 pass, 007 does not. A point or an exponent without digits after it is refused in
    // the same way below.
    if (intDigits > 1 && *ip == '0') return false;  // no leading zeros
    size_t fracDigits = 0;
    bool frac = false, exp = false;
    if (p_ < e_ && *p_ == '.') {
      frac = true;
      ++p_;
      const char* f = p_;
      while (p_ < e_ && *p_ >= '0' && *p_ <= '9') ++p_;
      fracDigits = p_ - f;
      if (fracDigits == 0) return false;
    }
    if (p_ < e_ && (*p_ == 'e' || *p_ == 'E')) {
      exp = true;
      ++p_;
      if (p_ < e_ && (*p_ == '+' || *p_ == '-')) ++p_;
      const char* x = p_;
      while (p_ < e_ && *p_ >= '0' && *p_ <= '9') ++p_;
      if (p_ == x) return false;
    }
    if (!frac && !exp) {
      int64_t v;
      auto r = std::from_chars(s, p_, v);
      // 9223372036854775807 is the last value to pass here. One more does not fit into int64_t,
      // and the number goes on to the floating conversion at the end.
      if (r.ec == std::errc() && r.ptr == p_) {
        out.Type = stInt;
        out.I = v;
        return true;
      }
      // too large for an integer: kept as a floating number
    } else if (frac && !exp && fracDigits <= 4) {
      const char* d = ip;
      while (d < ip + intDigits - 1 && *d == '0') ++d;  // leading zeros
      // Fourteen integer digits and four decimals fit into int64_t: 99999999999999.9999 becomes
      // 999999999999999999. Leading zeros are not counted. With more digits the number is kept as
      // a double.
      if (ip + intDigits - d <= 14) {
        int64_t v = 0;
        for (; d < ip + intDigits; ++d) v = v * 10 + (*d - '0');
        const char* f = ip + intDigits + 1;
        int64_t fv = 0;
        // Missing decimals are filled with zeros. For 1.5 the loop gives 5000 and the result is 1
        // * 10000 + 5000 = 15000.
        for (size_t i = 0; i < 4; ++i) fv = fv * 10 + (i < fracDigits ? f[i] - '0' : 0);
        v = v * 10000 + fv;
        out.Type = stCurrency;
        // The sign is read from the text and applied last, which also covers -0.5, where the
        // integer part is 0 and could not carry it: the value is -5000.
        out.I = *s == '-' ? -v : v;
        return true;
      }
    }
    double d = 0;
    auto r = std::from_chars(s, p_, d, std::chars_format::general);
    // The conversion must end exactly where the hand check ended, or the two disagree about what
    // the number is.
    if (r.ptr != p_) return false;
    if (r.ec == std::errc::result_out_of_range) {
      // Too small reads as zero; too large has no value.
      if (!Tiny(ip, intDigits, fracDigits, exp, p_)) return false;
      d = 0.0;
    } else if (r.ec != std::errc()) {
      return false;
    }
    out.Type = stDouble;
    out.D = d;
    return true;
  }

  // Whether the number at ip (digits, optional fraction and exponent) is
  // below 1 in magnitude, i.e. a range error means underflow.
  static bool Tiny(const char* ip, size_t intDigits, size_t fracDigits, bool exp, const char* end) {
    // Example: 0.001e-400 has two zeros after the point, so mag is -3, and with the exponent -403,
    // which is below 1. For 12e400 mag starts at 1 and ends at 401, which is an overflow.
    long mag = 0;  // decimal exponent of the first significant digit
    const char* d = ip;
    const char* ie = ip + intDigits;
    while (d < ie && *d == '0') ++d;
    if (d < ie) {
      mag = static_cast<long>(ie - d) - 1;
    } else {
      const char* f = ie + 1;
      size_t z = 0;
      while (z < fracDigits && f[z] == '0') ++z;
      if (z == fracDigits) return true;  // zero
      mag = -static_cast<long>(z) - 1;
    }
    if (exp) {
      // Steps over the integer digits, the point with its decimals if there are any, and the
      // letter e.
      const char* x = ie + (fracDigits ? fracDigits + 1 : 0) + 1;
      bool neg = *x == '-';
      if (*x == '-' || *x == '+') ++x;
      long e = 0;
      while (x < end && *x >= '0' && *x <= '9' && e < 100000000) e = e * 10 + (*x++ - '0');
      mag += neg ? -e : e;
    }
    return mag < 0;
  }

  bool Hex4(uint32_t& v) {
    if (e_ - p_ < 4) return false;
    // p_ moves only when all four digits are good, while v may be half written after a failure.
    v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = p_[i];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= c - '0';
      else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
      else return false;
    }
    p_ += 4;
    return true;
  }

  // A text in double or single quotes; p_ is on the opening quote.
  bool Quoted(std::string& s) {
    // The text ends at the same kind of quote that opened it; the other kind is an ordinary
    // character inside. Decoded characters are appended to s, so a caller that reuses a string
    // must clear it.
    const char q = *p_++;
    for (;;) {
      // Plain ASCII is copied in runs. The scan stops at the four kinds of bytes that need a
      // decision: the closing quote, a backslash, a control character and anything outside ASCII.
      const char* run = p_;
      while (p_ < e_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == static_cast<unsigned char>(q) || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++p_;
      }
      s.append(run, p_);
      if (p_ >= e_) return false;
      if (static_cast<unsigned char>(*p_) >= 0x80) {
        const char* u = p_;
        while (p_ < e_ && static_cast<unsigned char>(*p_) >= 0x80) ++p_;
        // The whole stretch of non-ASCII bytes goes over at once, so no multi-byte sequence is cut
        // in two and taken for damage.
        AppendRepaired(s, std::string_view(u, p_ - u));
        continue;
      }
      if (static_cast<unsigned char>(*p_) < 0x20) return false;  // a raw control character
      if (*p_ == q) {
        ++p_;
        return true;
      }
      ++p_;  // backslash
      if (p_ >= e_) return false;
      char c = *p_++;
      switch (c) {
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'u': {
          uint32_t cp;
          if (!Hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t lo;
            const char* save = p_;
            // A high half needs a low half right behind it. D83D followed by DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600. The test itself moves p_ past the backslash and the
            // u.
            if (e_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u' && (p_ += 2, Hex4(lo)) && lo >= 0xDC00 &&
                lo <= 0xDFFF) {
              cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            } else {
              p_ = save;
              cp = 0xFFFD;  // lone surrogate
            }
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = 0xFFFD;
          }
          Utf8Append(s, cp);
          break;
        }
        case '"':
        case '\\':
        case '/':
        case '\'': s += c; break;  // \' too: the escape of single-quoted texts
        default: return false;  // no other escapes
      }
    }
  }

  static bool NameChar(char c) {
    // The characters a name may have without quotes. Repeats uses the same set to see where a name
    // ends, so a change here affects the matching of rows too.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || static_cast<unsigned char>(c) >= 0x80;
  }

  bool Name(std::string& s) {
    if (p_ >= e_) return false;
    if (*p_ == '"' || *p_ == '\'') return Quoted(s);
    const char* b = p_;
    while (p_ < e_ && NameChar(*p_)) ++p_;
    if (p_ == b) return false;
    s.clear();
    AppendRepaired(s, std::string_view(b, p_ - b));
    return true;
  }

  // The items of an object or array after its opening bracket, separated by
  // commas, up to the closing bracket; item() reads one item and answers
  // whether it parsed. The items gathered on stack from base on become the
  // container's vector, allocated once at its final size.
  template <class Item, class Stack>
  bool Items(char close, Stack& stack, size_t base, Item item) {
    // An empty container is accepted at once. After a comma another item is required, so [1,]
    // fails in item().
    ++p_;
    SkipWs();
    if (p_ < e_ && *p_ == close) {
      ++p_;
      return true;
    }
    for (;;) {
      if (!item()) break;
      SkipWs();
      if (p_ >= e_) break;
      if (*p_ == ',') {
        ++p_;
        SkipWs();
        continue;
      }
      if (*p_ == close) {
        ++p_;
        return true;
      }
      break;
    }
    // Takes away what this container had gathered, so the enclosing container finds its own items
    // on top of the stack again.
    stack.resize(base);
    return false;
  }

  template <class Node, class Stack, class Vec>
  static ISuperObject Fill(Stack& stack, size_t base, Node* node, Vec& out) {
    out.reserve(stack.size() - base);
    for (size_t i = base; i < stack.size(); ++i) out.push_back(std::move(stack[i]));
    stack.resize(base);
    return ISuperObject(node);
  }

  // An object or array after its opening bracket checked and counted as it
  // would be read, nothing made. The objects among an array's elements, as
  // rows: a name or a scalar member whose bytes repeat those at its place in
  // the object before is counted without being read again (bytes checked
  // once are good again).
  struct SkimEcho {
    // The spans of the object before, by place, and those of the object being skimmed. An empty
    // value span stands for an object or array, which is read each time.
    std::vector<std::string_view> names, values, nextNames, nextValues;
  };
  SkimEcho* skimEcho_ = nullptr;  // the echo of the array whose element is skimmed next
  ISuperObject Skim(char close, int depth) {
    // The pointer is taken and cleared at once. Otherwise an object nested in a member value would
    // compare itself with the rows of the array outside.
    SkimEcho* echo = close == '}' ? skimEcho_ : nullptr;
    skimEcho_ = nullptr;
    SkimEcho elements;
    size_t place = 0;
    if (echo) {
      echo->nextNames.clear();
      echo->nextValues.clear();
    }
    const bool ok = Items(close, skipped_, 0, [&] {
      if (close == ']') {
        // Offered only to an object, the one kind that takes it over. It is cleared after the
        // element in any case.
        skimEcho_ = p_ < e_ && *p_ == '{' ? &elements : nullptr;
        const bool read = static_cast<bool>(Value(depth));
        skimEcho_ = nullptr;
        return read;
      }
      const bool known = echo && place < echo->names.size();
      const char* at = p_;
      if (!known || !Repeats(echo->names[place], true)) {
        scratch_.clear();
        if (!Name(scratch_)) return false;
      }
      const std::string_view name(at, static_cast<size_t>(p_ - at));
      SkipWs();
      if (p_ >= e_ || *p_ != ':') return false;
      ++p_;
      SkipWs();
      at = p_;
      if (known && !echo->values[place].empty() && Repeats(echo->values[place], false)) {
        // A value passed over by its bytes still counts towards MaxValues, as it would when read.
        if (!Count(false, depth)) return false;
      } else if (!Value(depth)) {
        return false;
      }
      if (echo) {
        const bool scalar = *at != '{' && *at != '[';
        echo->nextNames.push_back(name);
        echo->nextValues.push_back(scalar ? std::string_view(at, static_cast<size_t>(p_ - at)) : std::string_view());
      }
      ++place;
      return true;
    });
    // Swapped only after a complete object, so names and values describe the same row.
    if (ok && echo) {
      echo->names.swap(echo->nextNames);
      echo->values.swap(echo->nextValues);
    }
    return ok ? ISuperObject(&gNull) : ISuperObject();
  }

  // The rows of RowsMember: an array value checked and left as text (its
  // span kept by name, the last of a name given twice), read as an empty
  // array.
  ISuperObject RowsText(const std::string& key, int depth) {
    const char* start = p_;
    // The array does not come through Value, so it is counted here as a value and a container.
    // depth + 1 below then gives its elements the depth they would have in an ordinary reading.
    if (!Count(true, depth)) return {};
    // Turns Object and Array into Skim for everything inside. It is switched back before the
    // result is tested, because a failed skim must not leave the parser unable to build.
    build_ = false;
    const ISuperObject ok = Skim(']', depth + 1);
    build_ = true;
    if (!ok) return {};
    DropRowsText(key);
    // The span views the text being parsed, brackets included, so that text must live as long as
    // RowTexts is used.
    o_.RowTexts->emplace_back(key, std::string_view(start, static_cast<size_t>(p_ - start)));
    return ISuperObject::Array();
  }
  void DropRowsText(const std::string& key) {
    auto& texts = *o_.RowTexts;
    texts.erase(std::remove_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == key; }),
                texts.end());
  }

  ISuperObject Object(int depth) {
    if (!build_) return Skim('}', depth);
    // Both flags are meant for this object alone and are cleared before its members are read, so
    // objects nested in it do not take themselves for the rows object or for an element of the
    // outer array.
    const bool rows = rowsObject_;
    rowsObject_ = false;
    Echo* echo = echo_;  // set when this object is an element of an array (ShareRepeats)
    echo_ = nullptr;
    // Parsed objects have names of their own, so m can be read directly. The object stays alive as
    // an element on astack_ while the array is read.
    const std::vector<TSuperMember>* before = echo && echo->prev ? &Ob(echo->prev)->m : nullptr;
    if (echo) echo->next.clear();
    const size_t base = mstack_.size();
    MemberIndex index;
    bool sameNames = before != nullptr;
    bool ok = Items('}', mstack_, base, [&] {
      std::string key;
      if (!Name(key)) return false;
      SkipWs();
      if (p_ >= e_ || *p_ != ':') return false;
      ++p_;
      SkipWs();
      const size_t place = mstack_.size() - base;
      const char* start = p_;
      ISuperObject v;
      // depth is 1 for the members of the outermost object, so the same name further inside has no
      // effect. The following object is marked as the rows object only when the value really
      // starts with a brace.
      if (depth == 1 && o_.RowTexts && key == o_.RowsMember) {
        o_.RowTexts->clear();  // the rows of the member's last value alone
        rowsObject_ = p_ < e_ && *p_ == '{';
      }
      if (rows && p_ < e_ && *p_ == '[') {
        // (a name given twice takes the later value's rows)
        const long seen = sameNames ? -1 : index.FindOrAdd(mstack_, base, key);
        if (seen >= 0) {
          v = RowsText(key, depth);
          if (!v) return false;
          mstack_[base + seen].second = std::move(v);
          return true;
        }
        v = RowsText(key, depth);
        if (!v) return false;
        mstack_.emplace_back(std::move(key), std::move(v));
        return true;
      }
      // Only the value bytes are compared, not the name: equal bytes are an equal value whatever
      // the member is called. The row gets the very node of the row before, which is sound because
      // scalar nodes are not changed in place.
      if (before && place < before->size() && place < echo->texts.size())
        v = Repeat(echo->texts[place], (*before)[place].second, depth);
      if (!v) v = Value(depth);
      rowsObject_ = false;
      if (!v) return false;
      if (rows) DropRowsText(key);  // a name given twice, its later value no array
      const bool scalar = v.Node()->type != stObject && v.Node()->type != stArray;
      const std::string_view text = scalar ? std::string_view(start, p_ - start) : std::string_view();
      // While the names repeat those of the object before place by place,
      // each is new here (that object's names are distinct): no look-up. The
      // index, asked first after them, takes in every member so far.
      long at = -1;
      sameNames = sameNames && place < before->size() && (*before)[place].first == key;
      if (!sameNames) at = index.FindOrAdd(mstack_, base, key);
      if (at >= 0) {
        mstack_[base + at].second = std::move(v);  // repeated name: first place, last value
        if (echo) echo->next[at] = text;
      } else {
        mstack_.emplace_back(std::move(key), std::move(v));
        if (echo) echo->next.push_back(text);
      }
      return true;
    });
    if (!ok) return {};
    auto* o = new SOObject;
    ISuperObject r = Fill(mstack_, base, o, o->m);
    if (echo) {
      // A plain pointer without a reference. Array puts the returned handle on astack_ before it
      // reads the next element, and that handle keeps the object alive.
      echo->prev = o;
      echo->texts.swap(echo->next);
    }
    return r;
  }

  ISuperObject Array(int depth) {
    if (!build_) return Skim(']', depth);
    const size_t base = astack_.size();
    Echo echo;
    bool ok = Items(']', astack_, base, [&] {
      // Set again for each element, since the object that takes it clears it. An element that is
      // no object may leave it set, so it is cleared after the reading as well.
      echo_ = o_.ShareRepeats ? &echo : nullptr;
      ISuperObject v = Value(depth);
      echo_ = nullptr;
      if (!v) return false;
      astack_.push_back(std::move(v));
      return true;
    });
    if (!ok) return {};
    auto* a = new SOArray;
    return Fill(astack_, base, a, a->a);
  }
};

// Member lookup in an object node: the member's value, or nullptr.
inline ISuperObject* FindMember(SONode* n, std::string_view key) {
  // Looks through the members in order and compares bytes, so names are case-sensitive and the
  // first of two equal names wins. The pointer leads into the object's own vector and holds only
  // until a member is added or deleted or the layout changes.
  if (!n || n->type != stObject) return nullptr;
  SOObject* o = Ob(n);
  if (o->names) {
    const std::string* names = o->names->n.data();
    for (size_t i = 0, count = o->v.size(); i < count; ++i)
      if (names[i].size() == key.size() && memcmp(names[i].data(), key.data(), key.size()) == 0) return &o->v[i];
    return nullptr;
  }
  for (auto& m : o->m)
    if (m.first.size() == key.size() && memcmp(m.first.data(), key.data(), key.size()) == 0) return &m.second;
  return nullptr;
}

// Copies the tree node by node, with the call depth following the nesting. The fixed nodes are
// handed on as they are.
ISuperObject CloneNode(const SONode* n) {
  switch (n->type) {
    case stNull:
    case stBoolean:
      return ISuperObject(const_cast<SONode*>(n));  // immortal, never changed
    case stInt:
    case stCurrency:
    case stDouble: {
      auto* c = new SOScalar(n->type);
      if (n->type == stDouble) c->d = static_cast<const SOScalar*>(n)->d;
      else c->i = static_cast<const SOScalar*>(n)->i;
      return ISuperObject(c);
    }
    case stString: return MakeString(std::string(static_cast<const SOString*>(n)->s));
    case stObject: {
      auto* o = new SOObject;
      const auto* from = static_cast<const SOObject*>(n);
      if (from->names) {
        // The copy joins the same name table instead of copying the names. That is sound because a
        // table does not change; a member added to either object moves only that object to another
        // table.
        o->names = from->names;
        RetainNames(o->names);
        o->v.reserve(from->v.size());
        for (const auto& v : from->v) o->v.push_back(v ? CloneNode(v.Node()) : ISuperObject());
        return ISuperObject(o);
      }
      const auto& src = from->m;
      o->m.reserve(src.size());
      for (const auto& [k, v] : src) o->m.emplace_back(k, v ? CloneNode(v.Node()) : ISuperObject());
      return ISuperObject(o);
    }
    case stArray: {
      auto* a = new SOArray;
      const auto& src = static_cast<const SOArray*>(n)->a;
      a->a.reserve(src.size());
      for (const auto& v : src) a->a.push_back(v ? CloneNode(v.Node()) : ISuperObject());
      return ISuperObject(a);
    }
    default: return ISuperObject(const_cast<SONode*>(static_cast<const SONode*>(&gNull)));
  }
}

}  // namespace

// ---------------------------------------------------------------- handle

ISuperObject::ISuperObject(const ISuperObject& o) noexcept : n_(o.n_) { Retain(n_); }

ISuperObject& ISuperObject::operator=(const ISuperObject& o) noexcept {
  // The new node is retained before the old one is released, which makes self-assignment harmless
  // and covers a value assigned from inside its own tree, as in v = v.O("a"). n_ is set before the
  // release too, since the release may free the object that o itself lives in.
  Retain(o.n_);
  SONode* old = n_;
  n_ = o.n_;
  Release(old);
  return *this;
}

ISuperObject& ISuperObject::operator=(ISuperObject&& o) noexcept {
  // Without this test a move onto itself would set n_ to null and then release the node.
  if (this != &o) {
    SONode* old = n_;
    n_ = o.n_;
    o.n_ = nullptr;
    Release(old);
  }
  return *this;
}

ISuperObject::~ISuperObject() { Release(n_); }

TSuperType ISuperObject::DataType() const noexcept { return n_ ? n_->type : stNull; }

ISuperObject ISuperObject::Null() { return ISuperObject(&gNull); }
ISuperObject ISuperObject::Bool(bool v) { return MakeBool(v); }
ISuperObject ISuperObject::Int(int64_t v) { return MakeInt(v); }
ISuperObject ISuperObject::Double(double v) { return MakeDouble(v); }
// Keeps four decimals, rounded to the nearest: 12.34567 is scaled to 123456.7, stored as 123457
// and printed as 12.3457.
ISuperObject ISuperObject::Currency(double v) { return MakeCurrencyRaw(RoundToInt64(v * 10000.0)); }
ISuperObject ISuperObject::String(std::string_view v) { return MakeString(std::string(v)); }

ISuperObject SuperTextTaken(std::string&& v) { return MakeString(std::move(v)); }

// The pointer leads into the node and holds as long as the node lives. Anything that is not a text
// gives nullptr, which tells it from an empty text.
const std::string* SuperTextOf(const ISuperObject& v) noexcept {
  const SONode* n = v.Node();
  return n && n->type == stString ? &static_cast<const SOString*>(n)->s : nullptr;
}
ISuperObject ISuperObject::Object() { return ISuperObject(new SOObject); }
ISuperObject ISuperObject::Array() { return ISuperObject(new SOArray); }

ISuperObject ISuperObject::Parse(std::string_view text) {
  static const TParseOptions kDefaults;
  Parser p(text.data(), text.data() + text.size(), kDefaults);
  return p.Run();
}

ISuperObject ISuperObject::Parse(std::string_view text, const TParseOptions& options, TParseError* error) {
  Parser p(text.data(), text.data() + text.size(), options);
  ISuperObject v = p.Run();
  // Also set after a success, to None, so a caller need not prepare the variable.
  if (error) *error = p.Error();
  return v;
}

std::string ISuperObject::AsString() const {
  if (!n_) return {};
  // A text comes back as it is, without quotes. Other kinds come as their JSON writing: a null
  // node gives "null" and a boolean "true" or "false", while an empty handle gives "".
  if (n_->type == stString) return St(n_)->s;
  std::string out;
  Print(out, n_);
  return out;
}

int64_t ISuperObject::AsInteger() const {
  if (!n_) return 0;
  switch (n_->type) {
    case stInt: return Sc(n_)->i;
    case stCurrency: {
      int64_t r = Sc(n_)->i;  // to nearest, halves away from zero
      // Example: 25000 (2.5) gives q = 2 and m = 5000, so 3; -25000 gives -3. TJons::IV cuts the
      // fraction instead and returns 2 and -2 for these.
      int64_t q = r / 10000, m = r % 10000;
      if (m >= 5000) ++q;
      else if (m <= -5000) --q;
      return q;
    }
    case stDouble: return RoundToInt64(Sc(n_)->d);
    case stBoolean: return static_cast<SOFixed*>(n_)->b ? 1 : 0;
    case stString: {
      int64_t v;
      return TryStrToInt64(St(n_)->s, v) ? v : 0;
    }
    default: return 0;
  }
}

double ISuperObject::AsDouble() const {
  if (!n_) return 0;
  switch (n_->type) {
    case stInt: return static_cast<double>(Sc(n_)->i);
    case stCurrency: return static_cast<double>(Sc(n_)->i) / 10000.0;
    case stDouble: return Sc(n_)->d;
    case stBoolean: return static_cast<SOFixed*>(n_)->b ? 1 : 0;
    case stString: {
      double v;
      return TryStrToFloat(St(n_)->s, v) ? v : 0;
    }
    default: return 0;
  }
}

bool ISuperObject::AsBoolean() const {
  if (!n_) return false;
  switch (n_->type) {
    case stBoolean: return static_cast<SOFixed*>(n_)->b;
    case stInt:
    case stCurrency: return Sc(n_)->i != 0;
    case stDouble: return Sc(n_)->d != 0;
    // Only an empty text is false, so the texts "0" and "false" count as true. Objects and arrays
    // are true even when empty.
    case stString: return !St(n_)->s.empty();
    case stObject:
    case stArray: return true;
    default: return false;
  }
}

int64_t ISuperObject::AsCurrencyRaw() const {
  if (!n_) return 0;
  // A currency is returned exactly. Other kinds go through a double, are scaled and rounded, and
  // stop at the int64_t limits.
  if (n_->type == stCurrency) return Sc(n_)->i;
  return RoundToInt64(AsDouble() * 10000.0);
}

std::string_view ISuperObject::TextView() const {
  // A view into the node, good while the node lives. It is empty for other kinds, so it cannot
  // tell an empty text from a number.
  if (n_ && n_->type == stString) return St(n_)->s;
  return {};
}

bool ISuperObject::TextEquals(std::string_view v) const {
  // Spares the copy that AsString would make. For other kinds the comparison is with their printed
  // form: the number 5 equals "5" and a null node equals "null".
  if (n_ && n_->type == stString) return St(n_)->s == v;
  return AsString() == v;
}

std::string ISuperObject::AsJSon() const {
  std::string out;
  AppendJSon(out);
  return out;
}

void ISuperObject::AppendJSon(std::string& out) const {
  // An empty handle appends nothing, while a null node appends null. A caller that builds JSON
  // around this must fill in the first case itself.
  if (n_) Print(out, n_);
}

ISuperObject ISuperObject::Clone() const { return n_ ? CloneNode(n_) : ISuperObject(); }

// ---- object members

bool ISuperObject::Has(std::string_view key) const { return FindMember(n_, key) != nullptr; }

// The pointer is good until the object's members change; a caller that goes on to add or delete
// should copy the handle instead. Null and non-object values give nullptr.
const ISuperObject* ISuperObject::Find(std::string_view key) const { return FindMember(n_, key); }

ISuperObject ISuperObject::O(std::string_view key) const {
  auto* m = FindMember(n_, key);
  // A handle on the same node, so changes made through it appear in this object. A missing member
  // gives an empty handle, a stored null a handle on the null node.
  return m ? *m : ISuperObject();
}

std::string ISuperObject::S(std::string_view key) const {
  auto* m = FindMember(n_, key);
  return m ? m->AsString() : std::string();
}

int64_t ISuperObject::I(std::string_view key) const {
  auto* m = FindMember(n_, key);
  return m ? m->AsInteger() : 0;
}

double ISuperObject::D(std::string_view key) const {
  auto* m = FindMember(n_, key);
  return m ? m->AsDouble() : 0;
}

bool ISuperObject::B(std::string_view key) const {
  auto* m = FindMember(n_, key);
  return m ? m->AsBoolean() : false;
}

ISuperObject ISuperObject::A(std::string_view key) const {
  auto* m = FindMember(n_, key);
  return m && m->DataType() == stArray ? *m : ISuperObject();
}

void ISuperObject::SetO(std::string_view key, ISuperObject v) const {
  // The method is const because the handle keeps its node; the node itself is changed, for
  // everyone who holds it. On anything but an object the setters do nothing.
  if (!n_ || n_->type != stObject) return;
  v = OrNull(std::move(v));
  // A known name keeps its place and takes the new value, a new one goes to the end.
  if (auto* m = FindMember(n_, key)) *m = std::move(v);
  else Ob(n_)->Append(key, std::move(v));
}

void ISuperObject::AddMember(std::string_view key, ISuperObject v) const {
  // Does not look for the name first, so the caller must know that the object does not have it. Of
  // two members with one name, lookups would see the first while both are printed.
  if (n_ && n_->type == stObject) Ob(n_)->Append(key, OrNull(std::move(v)));
}

void ISuperObject::SetS(std::string_view key, std::string_view v) const {
  // The type is tested before the node is made, so a call on something else does not create a text
  // only to drop it.
  if (n_ && n_->type == stObject) SetO(key, MakeString(std::string(v)));
}
void ISuperObject::SetI(std::string_view key, int64_t v) const {
  if (n_ && n_->type == stObject) SetO(key, MakeInt(v));
}
void ISuperObject::SetD(std::string_view key, double v) const {
  if (n_ && n_->type == stObject) SetO(key, MakeDouble(v));
}
void ISuperObject::SetC(std::string_view key, double v) const {
  if (n_ && n_->type == stObject) SetO(key, Currency(v));
}
void ISuperObject::SetB(std::string_view key, bool v) const { SetO(key, MakeBool(v)); }
void ISuperObject::SetNull(std::string_view key) const { SetO(key, Null()); }

bool ISuperObject::Delete(std::string_view key) const {
  const ISuperObject* found = FindMember(n_, key);
  if (!found) return false;
  SOObject* o = Ob(n_);
  // the last member of a row on shared names: the names stay shared (they
  // hold at least the members left), no name is copied
  if (o->names && found == &o->v.back()) {
    o->v.pop_back();
    return true;
  }
  // From here found is no longer valid, because the values may just have moved from v to m. The
  // member is therefore searched again by its name.
  o->OwnNames();
  auto& vec = o->m;
  for (auto it = vec.begin(); it != vec.end(); ++it)
    if (it->first == key) {
      vec.erase(it);
      break;
    }
  return true;
}

size_t ISuperObject::Count() const noexcept {
  if (!n_) return 0;
  if (n_->type == stObject) return Ob(n_)->Count();
  if (n_->type == stArray) return Ar(n_)->a.size();
  return 0;
}

std::string ISuperObject::NameAt(size_t i) const {
  const TMembers m = Members();
  return i < m.size() ? m[i].first : std::string();
}

ISuperObject ISuperObject::ValueAt(size_t i) const {
  const TMembers m = Members();
  return i < m.size() ? m[i].second : ISuperObject();
}

TMembers ISuperObject::Members() const noexcept {
  return TMembers(n_ && n_->type == stObject ? n_ : nullptr);
}

size_t TMembers::size() const noexcept { return FNode ? static_cast<const SOObject*>(FNode)->Count() : 0; }

// Checks neither the index nor an empty member list, so i must be below size(). NameAt and ValueAt
// of the handle test that before they come here.
TMemberRef TMembers::operator[](size_t i) const noexcept {
  auto* o = const_cast<SOObject*>(static_cast<const SOObject*>(FNode));
  return {o->NameAt(i), o->ValueAt(i)};
}

// ---- rows on shared names

TRowNames::TRowNames(const std::vector<std::string>& names) : FNames(new SONames) { FNames->n = names; }
TRowNames::TRowNames(const TRowNames& o) noexcept : FNames(o.FNames) { RetainNames(FNames); }
TRowNames& TRowNames::operator=(const TRowNames& o) noexcept {
  // Retained first, so assigning a TRowNames to itself cannot delete the table in between.
  RetainNames(o.FNames);
  ReleaseNames(FNames);
  FNames = o.FNames;
  return *this;
}
TRowNames::~TRowNames() { ReleaseNames(FNames); }

size_t TRowNames::Size() const noexcept { return FNames->n.size(); }

// The row starts without members. Room is reserved for the values only, as the names are those of
// the table.
ISuperObject TRowNames::NewRow(size_t room) const {
  auto* o = new SOObject;
  o->names = FNames;
  RetainNames(FNames);
  o->v.reserve(room);
  return ISuperObject(o);
}

void TRowNames::AddNext(const ISuperObject& row, ISuperObject v) const {
  SONode* n = row.Node();
  if (!n || n->type != stObject) return;
  SOObject* o = Ob(n);
  // The number of members already there picks the name, so values have to arrive in the order of
  // the names. On a table a, b the first call fills a, the second b, and a third does nothing.
  const size_t at = o->Count();
  if (o->names == FNames && at < FNames->n.size()) o->v.push_back(OrNull(std::move(v)));
  else if (at < FNames->n.size()) row.AddMember(FNames->n[at], std::move(v));
}

// ---- arrays

size_t ISuperObject::Length() const noexcept { return Count(); }

ISuperObject ISuperObject::At(size_t i) const {
  const auto& a = Elements();
  return i < a.size() ? a[i] : ISuperObject();
}

void ISuperObject::Add(ISuperObject v) const {
  if (n_ && n_->type == stArray) Ar(n_)->a.push_back(OrNull(std::move(v)));
}
void ISuperObject::AddS(std::string_view v) const {
  if (n_ && n_->type == stArray) Add(MakeString(std::string(v)));
}
void ISuperObject::AddI(int64_t v) const {
  if (n_ && n_->type == stArray) Add(MakeInt(v));
}
void ISuperObject::AddD(double v) const {
  if (n_ && n_->type == stArray) Add(MakeDouble(v));
}
void ISuperObject::AddB(bool v) const { Add(MakeBool(v)); }

void ISuperObject::Insert(size_t i, ISuperObject v) const {
  if (!n_ || n_->type != stArray) return;
  auto& a = Ar(n_)->a;
  // A position past the end appends. SetAt and RemoveAt ignore such a position instead.
  a.insert(a.begin() + std::min(i, a.size()), OrNull(std::move(v)));
}

void ISuperObject::SetAt(size_t i, ISuperObject v) const {
  if (!n_ || n_->type != stArray) return;
  auto& a = Ar(n_)->a;
  if (i < a.size()) a[i] = OrNull(std::move(v));
}

void ISuperObject::RemoveAt(size_t i) const {
  if (!n_ || n_->type != stArray) return;
  auto& a = Ar(n_)->a;
  if (i < a.size()) a.erase(a.begin() + i);
}

void ISuperObject::Clear() const {
  if (!n_) return;
  if (n_->type == stArray) Ar(n_)->a.clear();
  else if (n_->type == stObject) {
    // An object that stood on shared names goes back to the layout of its own names, and members
    // added later are stored with their names. ReleaseNames accepts the null of an object that had
    // no table.
    SOObject* o = Ob(n_);
    o->v.clear();
    ReleaseNames(o->names);
    o->names = nullptr;
    o->m.clear();
  }
}

void ISuperObject::Reserve(size_t n) const {
  if (!n_) return;
  if (n_->type == stArray) Ar(n_)->a.reserve(n);
  else if (n_->type == stObject) {
    // Room goes to the vector that is in use now; OwnNames carries it over if the layout changes
    // later.
    if (Ob(n_)->names) Ob(n_)->v.reserve(n);
    else Ob(n_)->m.reserve(n);
  }
}

const std::vector<ISuperObject>& ISuperObject::Elements() const noexcept {
  return n_ && n_->type == stArray ? Ar(n_)->a : kNoElements;
}

// ---------------------------------------------------------------- TJons

namespace {
// One hook for the whole program. Setting another replaces it, and ShowTip does not run it for an
// empty text.
THook<void(const std::string&)> gTipHook;
}  // namespace

void TJons::SetTipHook(TTipHook hook) { gTipHook.Set(std::move(hook)); }

void TJons::ShowTip(const std::string& text) {
  if (!text.empty()) gTipHook.Run(text);
}

// ---- tests

bool TJons::IsNull(const ISuperObject& pJson, bool IsCheckNull) {
  switch (pJson.DataType()) {
    case stNull: return true;  // also a null reference
    case stObject:
    // With IsCheckNull an empty object or array counts as null as well. An empty text does not,
    // with either setting.
    case stArray: return IsCheckNull && pJson.Count() == 0;
    default: return false;
  }
}

bool TJons::IsNotNull(const ISuperObject& pJson, bool IsCheckNull) { return !IsNull(pJson, IsCheckNull); }

bool TJons::IsArr(const ISuperObject& pJson) { return pJson.DataType() == stArray; }

bool TJons::IsJson(const ISuperObject& pJson, bool IsCheckNull) {
  return IsNotNull(pJson, IsCheckNull) && (pJson.DataType() == stObject || pJson.DataType() == stArray);
}

bool TJons::IsString(const ISuperObject& pJson) { return IsNotNull(pJson, true) && pJson.DataType() == stString; }

bool TJons::IsValid(const ISuperObject& pJson, bool IsCheckNull) {
  if (IsNull(pJson, IsCheckNull)) return false;
  // Reads the value as an answer with a result flag. A missing flag counts as success; a false one
  // fails the check and also shows the message that came with it, so the call has a visible
  // effect.
  const ISuperObject* result = pJson.Find(reqkey::Result);
  if (result && !result->AsBoolean()) {
    ShowTip(S(pJson, reqkey::ResultMess));
    return false;
  }
  return true;
}

bool TJons::IsValid(const ISuperObject& pJson, std::string_view pKey) { return pJson.Has(pKey); }

bool TJons::IsValidIdx(const ISuperObject& pJson, int64_t pIdx) {
  // The negative case is ruled out first, as the unsigned comparison would otherwise see a huge
  // index.
  return IsArr(pJson) && pIdx >= 0 && static_cast<uint64_t>(pIdx) < pJson.Length();
}

std::string TJons::GetJsonType(const ISuperObject& pJson) {
  switch (pJson.DataType()) {
    case stNull: return "stNull";
    case stBoolean: return "stBoolean";
    case stDouble: return "stDouble";
    // A fixed-point number has no name here and gives the same empty text as an unknown type.
    case stCurrency: return "";
    case stInt: return "stInt";
    case stObject: return "stObject";
    case stArray: return "stArray";
    case stString: return "stString";
    case stMethod: return "stMethod";
  }
  return "";
}

// ---- typed getters

namespace {

// Text of a number with a fraction: the fixed-point kind exactly, a floating
// number with at most ten decimals.
std::string FractionText(const ISuperObject& v) {
  if (v.DataType() == stCurrency) {
    std::string out;
    AppendCurrency(out, v.AsCurrencyRaw());
    return out;
  }
  return TFun::FloatToStrB(v.AsDouble(), 10);
}

bool IsFraction(TSuperType t) { return t == stDouble || t == stCurrency; }

// Identifier columns are named ...ID (cn_ID, sre_CmID, UserID, PID).
bool IsIdentifierKey(std::string_view key) { return key.size() >= 2 && key.substr(key.size() - 2) == "ID"; }

// An all-zero row identifier reads as empty. In an identifier column any
// text that starts with ten zeros is such an identifier; elsewhere only a
// text of twenty or more zeros and nothing else is, so that user texts
// such as a code "0000000000abc" keep their value.
bool IsZeroIdentifier(std::string_view key, std::string_view text) {
  if (text.size() < 10 || text.substr(0, 10) != "0000000000") return false;
  // In the column cn_ID the text "0000000000abc" is an empty identifier; in a column Code the same
  // text stays as it is.
  if (IsIdentifierKey(key)) return true;
  return text.size() >= 20 && text.find_first_not_of('0') == std::string_view::npos;
}

bool IsNullText(std::string_view t) {
  // Setting bit 0x20 turns ASCII capitals into small letters, so null, NULL and Null are all
  // recognised.
  return t.size() == 4 && (t[0] | 0x20) == 'n' && (t[1] | 0x20) == 'u' && (t[2] | 0x20) == 'l' &&
         (t[3] | 0x20) == 'l';
}

}  // namespace

std::string TJons::S(const ISuperObject& pMJson, std::string_view pKey, std::string_view zEmptyDefValue) {
  std::string r;
  const ISuperObject* m = pMJson.Find(pKey);
  // The default stands in for a missing member only. A member that holds null is printed as "null"
  // and then cleared.
  if (!m) r.assign(zEmptyDefValue);
  else if (IsFraction(m->DataType())) r = FractionText(*m);
  else r = m->AsString();  // integers in decimal, booleans true or false
  // Applied to whatever was found, the default included: the word null in any case, and an
  // all-zero identifier, read as empty.
  if (IsNullText(r) || IsZeroIdentifier(pKey, r)) r.clear();
  return r;
}

std::string TJons::S(const ISuperObject& pMJson) {
  switch (pMJson.DataType()) {
    case stNull: return {};
    // Differs from the form with a key: booleans are 1 and 0, empty objects and arrays give an
    // empty text, and a text is returned without the rules for null and zero identifiers.
    // TJsonFlatRows gives its scalars the same texts.
    case stBoolean: return pMJson.AsBoolean() ? "1" : "0";
    case stDouble:
    case stCurrency: return FractionText(pMJson);
    case stObject:
    case stArray:
      if (pMJson.Count() == 0) return {};
      return pMJson.AsJSon();
    default: return pMJson.AsString();
  }
}

int64_t TJons::IV(const ISuperObject& pMJson, std::string_view pKey, int64_t pDefValue) {
  const ISuperObject* m = pMJson.Find(pKey);
  if (!m) return pDefValue;
  switch (m->DataType()) {
    case stInt: return m->AsInteger();
    // Integer division drops the fraction: 27500 (2.75) gives 2 and -27500 gives -2. Doubles are
    // cut the same way below, while AsInteger would round them.
    case stCurrency: return m->AsCurrencyRaw() / 10000;  // toward zero
    case stDouble: {
      double d = std::trunc(m->AsDouble());
      if (std::isnan(d)) return pDefValue;
      return RoundToInt64(d);
    }
    default: {
      int64_t v;
      return TryStrToInt64(m->AsString(), v) ? v : pDefValue;
    }
  }
}

double TJons::DV(const ISuperObject& pMJson, std::string_view pKey, double pDefValue) {
  const ISuperObject* m = pMJson.Find(pKey);
  if (!m) return pDefValue;
  switch (m->DataType()) {
    case stInt:
    case stCurrency:
    case stDouble: return m->AsDouble();
    // The default covers a missing member only. A text that is no number reads as 0.
    default: return StrToFloatDef(m->AsString(), 0);
  }
}

bool TJons::BV(const ISuperObject& pMJson, std::string_view pKey) {
  const ISuperObject* m = pMJson.Find(pKey);
  return m && m->AsBoolean();
}

bool TJons::BV(const ISuperObject& pMJson) {
  // Stricter than the form with a key: a number with a fraction must be above zero, so -1.5 is
  // false, while the integer -1 is true. Objects and arrays are true, since their printed form has
  // at least the brackets.
  switch (pMJson.DataType()) {
    case stBoolean: return pMJson.AsBoolean();
    case stDouble:
    case stCurrency: return pMJson.AsDouble() > 0;
    case stInt: return pMJson.AsInteger() != 0;
    case stObject:
    case stArray:
    case stString: return !pMJson.AsString().empty();
    default: return false;
  }
}

std::string TJons::AsString(const ISuperObject& pJson) { return pJson.AsJSon(); }

std::string TJons::AsName(const ISuperObject& pJson, int64_t Idx) {
  // A negative index is caught before the conversion, which would turn it into a huge unsigned
  // number.
  return Idx < 0 ? std::string() : pJson.NameAt(static_cast<size_t>(Idx));
}

std::string TJons::AsValue(const ISuperObject& pJson, int64_t Idx) {
  return Idx < 0 ? std::string() : pJson.ValueAt(static_cast<size_t>(Idx)).AsString();
}

// ---- rows of arrays

namespace {

// Whether the row has the member and its member text equals value.
bool TextIs(const ISuperObject& row, std::string_view key, std::string_view value) {
  const ISuperObject* m = row.Find(key);
  // A missing member does not match here, not even an empty value. TextOrEmptyIs below treats it
  // as an empty text, and the callers choose between the two on purpose of that difference.
  return m && m->TextEquals(value);
}

// Member text, "" when missing.
bool TextOrEmptyIs(const ISuperObject& row, std::string_view key, std::string_view value) {
  const ISuperObject* m = row.Find(key);
  return m ? m->TextEquals(value) : value.empty();
}

bool IntegerIs(const ISuperObject& row, std::string_view key, int64_t value) {
  const ISuperObject* m = row.Find(key);
  return m && m->AsInteger() == value;
}

template <class Pred>
ISuperObject FirstRow(const ISuperObject& arr, Pred pred) {
  for (const ISuperObject& row : arr)
    if (pred(row)) return row;
  return {};
}

// Makes a new array of handles on the same row nodes. Changing a row in the result changes it in
// the source too, while adding or removing rows does not.
template <class Pred>
ISuperObject Rows(const ISuperObject& arr, Pred pred) {
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& row : arr)
    if (pred(row)) out.Add(row);
  return out;
}

template <class Pred>
int64_t CountRows(const ISuperObject& arr, Pred pred) {
  int64_t n = 0;
  for (const ISuperObject& row : arr)
    if (pred(row)) ++n;
  return n;
}

// Deletes the rows that pred names, last row first.
template <class Pred>
void DeleteRows(const ISuperObject& arr, Pred pred) {
  // Going backwards keeps the positions still to be visited unchanged when a row is removed. The
  // test decrements after comparing, so the unsigned counter stops at zero.
  for (size_t i = arr.Length(); i-- > 0;)
    if (pred(arr.At(i))) arr.RemoveAt(i);
}

}  // namespace

ISuperObject TJons::GetJArrRow(std::string_view pKey, std::string_view pValue, const ISuperObject& pJson) {
  return FirstRow(pJson, [&](const ISuperObject& r) { return TextIs(r, pKey, pValue); });
}

ISuperObject TJons::GetJArrRowI(std::string_view pKey, int64_t pValue, const ISuperObject& pJson) {
  return FirstRow(pJson, [&](const ISuperObject& r) { return IntegerIs(r, pKey, pValue); });
}

ISuperObject TJons::GetJArrRow(const ISuperObject& pSendJson, bool FristOrLast) {
  const auto& rows = pSendJson.Elements();
  if (rows.empty()) return {};
  // True takes the first row, false the last.
  return FristOrLast ? rows.front() : rows.back();
}

ISuperObject TJons::GetJArrRowsS(std::string_view pKey, std::string_view pValue, const ISuperObject& pJson) {
  return Rows(pJson, [&](const ISuperObject& r) { return TextIs(r, pKey, pValue); });
}

ISuperObject TJons::GetJArrRowsI(std::string_view pKey, int64_t pValue, const ISuperObject& pJson) {
  return Rows(pJson, [&](const ISuperObject& r) { return IntegerIs(r, pKey, pValue); });
}

ISuperObject TJons::GetJArrRows(const TStrings& pKeys, const TStrings& pValues, const ISuperObject& pJson) {
  return Rows(pJson, [&](const ISuperObject& r) {
    // Without keys, or with fewer values than keys, no row is chosen. Surplus values are ignored.
    if (pKeys.empty() || pKeys.size() > pValues.size()) return false;
    for (size_t i = 0; i < pKeys.size(); ++i)
      if (!TextIs(r, pKeys[i], pValues[i])) return false;
    return true;
  });
}

ISuperObject TJons::GetJArrRowsIV(const TStrings& pKeys, const std::vector<int64_t>& pValues,
                                  const ISuperObject& pJson) {
  return Rows(pJson, [&](const ISuperObject& r) {
    if (pKeys.empty() || pKeys.size() > pValues.size()) return false;
    // A member that is missing or cannot be read as an integer counts as -999, so a search for
    // -999 finds those rows as well.
    for (size_t i = 0; i < pKeys.size(); ++i)
      if (IV(r, pKeys[i], -999) != pValues[i]) return false;
    return true;
  });
}

ISuperObject TJons::GetJArrRows(std::string_view pKey, std::string_view pValue, std::string_view pStrToArrKey,
                                const ISuperObject& pJson) {
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& row : pJson) {
    const ISuperObject* m = row.Find(pKey);
    // pValue only has to occur somewhere in the member's text. A row without the member is not
    // filtered out.
    if (m && m->AsString().find(pValue) == std::string::npos) continue;
    // The member holds an array as text. It is parsed and its rows are collected into one list; a
    // text that does not parse adds nothing.
    ISuperObject inner = ISuperObject::Parse(S(row, pStrToArrKey));
    for (const ISuperObject& r : inner) out.Add(r.Clone());
  }
  return out;
}

std::string TJons::GetJArrCellValS(std::string_view pKey, std::string_view pValue, std::string_view pToKey,
                                   const ISuperObject& pJson) {
  // Without a matching row S is called on an empty handle and gives an empty text. This is the
  // handle's own S, so a null member reads as "null" here and is not cleared.
  return GetJArrRow(pKey, pValue, pJson).S(pToKey);
}

std::string TJons::GetJArrCellVal(const TStrings& pKList, const TStrings& pVList, std::string_view pToKey,
                                  const ISuperObject& pJson, int64_t NotIndex) {
  std::string out;
  int64_t i = -1;
  for (const ISuperObject& row : pJson) {
    ++i;
    if (i == NotIndex) continue;
    // With more keys than values no row matches, and without keys each row does. NotIndex is a
    // position in the whole array, not among the matches.
    bool match = pKList.size() <= pVList.size();
    for (size_t k = 0; match && k < pKList.size(); ++k) match = S(row, pKList[k]) == pVList[k];
    if (!match) continue;
    // Any row but the first puts a comma before its value, even when nothing was collected before
    // it. If rows 1 and 2 match with a and b, the list is ",a,b", and the step after the loop
    // takes the first comma away.
    if (!out.empty() || i > 0) out += ',';
    out += S(row, pToKey);
  }
  if (!out.empty() && out[0] == ',') out.erase(0, 1);
  return out;
}

int64_t TJons::GetIArrCellVal(std::string_view pKey, std::string_view pValue, std::string_view pToKey,
                              const ISuperObject& pJson) {
  int64_t v = 0;
  return TryStrToInt64(GetJArrCellValS(pKey, pValue, pToKey, pJson), v) ? v : 0;
}

double TJons::GetFArrCellVal(std::string_view pKey, std::string_view pValue, std::string_view pToKey,
                             const ISuperObject& pJson) {
  return StrToFloatDef(GetJArrCellValS(pKey, pValue, pToKey, pJson), 0);
}

int64_t TJons::GetJArrCount(const ISuperObject& pJson) { return IsArr(pJson) ? pJson.Length() : 0; }

int64_t TJons::GetJArrCount(std::string_view pKey, std::string_view pValue, const ISuperObject& pJson) {
  return CountRows(pJson, [&](const ISuperObject& r) { return TextOrEmptyIs(r, pKey, pValue); });
}

int64_t TJons::GetJArrCount(const ISuperObject& pJson, std::string_view pNotKey, std::string_view pNotValue) {
  if (pNotKey.empty()) return GetJArrCount(pJson);
  return CountRows(pJson, [&](const ISuperObject& r) {
    // Counts rows that have the member with another value. A row without the member is not
    // counted.
    const ISuperObject* m = r.Find(pNotKey);
    return m && !m->TextEquals(pNotValue);
  });
}

bool TJons::JsonToArr(const ISuperObject& pJson, ISuperObject& pArr) {
  if (!IsArr(pJson)) return false;
  // pArr becomes a second handle on the same array, not a copy. It is left untouched when the
  // value is no array.
  pArr = pJson;
  return true;
}

// Replaces only an empty handle; a stored null passes through unchanged. Row below replaces both.
// The new container belongs to the caller and is not put back where the value came from.
ISuperObject TJons::Arr(const ISuperObject& pMJson) { return pMJson ? pMJson : ISuperObject::Array(); }

ISuperObject TJons::Row(const ISuperObject& pMJson) {
  return pMJson.DataType() == stNull ? ISuperObject::Object() : pMJson;
}

// ---- changing rows

void TJons::SetCells(const ISuperObject& pSendJson, std::string_view pSetKey, const ISuperObject& pValue,
                     std::string_view pQryKey, std::string_view pQryValue) {
  // The same value node goes into each chosen row. The callers below pass a text, which is not
  // changed in place, so sharing it is harmless. An empty pQryKey chooses each row, and a row
  // without that member counts as having an empty text.
  for (const ISuperObject& row : pSendJson)
    if (pQryKey.empty() || TextOrEmptyIs(row, pQryKey, pQryValue)) row.SetO(pSetKey, pValue);
}

void TJons::SetJArrCellVal(std::string_view pSetKey, std::string_view pSetValue, const ISuperObject& pSendJson) {
  SetCells(pSendJson, pSetKey, ISuperObject::String(pSetValue), {}, {});
}

void TJons::SetJArrCellVal(std::string_view pSetKey, std::string_view pSetValue, const ISuperObject& pSendJson,
                           std::string_view pQryKey, std::string_view pQryValue) {
  SetCells(pSendJson, pSetKey, ISuperObject::String(pSetValue), pQryKey, pQryValue);
}

void TJons::DelJArrRowVI(const ISuperObject& pJArr, std::string_view pKeyName, int64_t pKeyValue) {
  DeleteRows(pJArr, [&](const ISuperObject& r) { return IntegerIs(r, pKeyName, pKeyValue); });
}

void TJons::DelJArrRowV(const ISuperObject& pJArr, std::string_view pKeyName, double pKeyValue) {
  DeleteRows(pJArr, [&](const ISuperObject& r) {
    const ISuperObject* m = r.Find(pKeyName);
    // A result of 0 from EqualFloat is taken as equal. Rows without the member stay.
    return m && TFun::EqualFloat(m->AsDouble(), pKeyValue) == 0;
  });
}

void TJons::DelJArrRowV(const ISuperObject& pJArr, std::string_view pKeyName, std::string_view pKeyValue) {
  DeleteRows(pJArr, [&](const ISuperObject& r) { return TextIs(r, pKeyName, pKeyValue); });
}

void TJons::DelJArrCol(const ISuperObject& pJArr, const TStrings& pKeys) {
  for (const ISuperObject& row : pJArr) DelJsonKey(row, pKeys);
}

void TJons::DelJArrColV(const ISuperObject& pJArr, std::string_view pKeyName, std::string_view pKeyValue) {
  // The row stays in the array and loses only this member.
  for (const ISuperObject& row : pJArr)
    if (TextIs(row, pKeyName, pKeyValue)) row.Delete(pKeyName);
}

void TJons::DelJsonKey(const ISuperObject& pJson, const TStrings& pKeys) {
  for (const auto& k : pKeys) pJson.Delete(k);
}

ISuperObject TJons::MergeArr(const ISuperObject& pMJson, const ISuperObject& pJson) {
  if (!IsArr(pMJson) || !IsArr(pJson)) return {};
  std::vector<ISuperObject> copies;  // pJson may be pMJson itself
  copies.reserve(pJson.Length());
  // All copies are made before the first is added, so the loop does not run over an array that
  // grows. The copies also keep later changes in the added rows away from pJson.
  for (const ISuperObject& row : pJson) copies.push_back(row.Clone());
  for (auto& row : copies) pMJson.Add(std::move(row));
  return pMJson;
}

ISuperObject TJons::MergeJson(const ISuperObject& pMJson, const ISuperObject& pJson) {
  if (!pMJson || !pJson) return {};
  for (const auto& [name, value] : pJson.Members()) {
    switch (value.DataType()) {
      case stBoolean:
      case stDouble:
      case stCurrency:
      case stInt:
      case stString:  // scalars never change in place: sharing is copying
      case stObject:
        // Only names that pMJson already has are taken over: {a:1} merged with {a:2, b:3} gives
        // {a:2}. An object value is shared and not cloned, so later changes to it show on both
        // sides.
        if (pMJson.Has(name)) pMJson.SetO(name, value);
        break;
      default: break;  // arrays, nulls and methods are not copied
    }
  }
  return pMJson;
}

ISuperObject TJons::MergeSum(const ISuperObject& pMJson, std::string_view zGroupKey, std::string_view zSumKey) {
  ISuperObject out = ISuperObject::Array();
  std::vector<double> sums;
  std::unordered_map<std::string, size_t> groups;
  for (const ISuperObject& row : pMJson) {
    if (!row.IsObject()) continue;
    std::string g = row.S(zGroupKey);
    // The number given to a new group is its place in sums and also in out, because both grow
    // together. The result keeps the order in which the groups first appear.
    auto [it, added] = groups.try_emplace(g, sums.size());
    if (added) sums.push_back(0);
    // Rows with the groups A, B, A and the amounts 2, 5, 3 give sums {5, 5} and two result rows. A
    // row without zGroupKey goes into the group with the empty name.
    sums[it->second] += DV(row, zSumKey, 0);
    if (added) {
      ISuperObject r = ISuperObject::Object();
      r.SetS(zGroupKey, g);
      out.Add(r);
    }
  }
  // The totals are written after all rows are read, as doubles, behind the group member.
  for (size_t i = 0; i < sums.size(); ++i) out.At(i).SetD(zSumKey, sums[i]);
  return out;
}

// ---- sums, lists and objects

double TJons::SumJArrCol(const ISuperObject& pJson, std::string_view pColName, std::string_view pQryCol,
                         std::string_view pQryColNotValey, std::string_view pQryColValue) {
  double sum = 0;
  for (const ISuperObject& row : pJson) {
    if (!row.Has(pColName)) continue;
    if (!pQryCol.empty()) {
      const ISuperObject* q = row.Find(pQryCol);
      // The word nil switches a condition off. A row without the queried member passes the first
      // condition, which excludes a value, but fails the second, which demands one.
      if (pQryColNotValey != "nil" && q && q->TextEquals(pQryColNotValey)) continue;
      if (pQryColValue != "nil" && !(q && q->TextEquals(pQryColValue))) continue;
    }
    sum += DV(row, pColName, 0);
  }
  return sum;
}

double TJons::SumJArrColB(const ISuperObject& pJson, std::string_view pColName, std::string_view pQryCol) {
  double sum = 0;
  for (const ISuperObject& row : pJson)
    if (row.Has(pColName) && row.B(pQryCol)) sum += DV(row, pColName, 0);
  return sum;
}

TJons::TStrings TJons::JArrToList(const ISuperObject& pJson, std::string_view pName, std::string_view pKey) {
  TStrings out;
  std::unordered_map<std::string, bool> seen;
  for (const ISuperObject& row : pJson) {
    const ISuperObject* n = row.Find(pName);
    // The list ends at the first row that lacks the member; later rows are not looked at, and what
    // was collected is returned.
    if (!n) break;
    if (pKey.empty()) {
      std::string t = n->AsString();
      // Without a second key each text is listed once, in the order of first appearance. The pairs
      // made with a second key may repeat.
      if (seen.try_emplace(t, true).second) out.push_back(std::move(t));
      continue;
    }
    const ISuperObject* v = row.Find(pKey);
    if (!v) break;
    out.push_back(n->AsString() + "=" + v->AsString());
  }
  return out;
}

TJons::TStrings TJons::JArrToList(std::string_view pNameKey, std::string_view pValueKey,
                                  const ISuperObject& pJson) {
  TStrings out;
  for (const ISuperObject& row : pJson) {
    const ISuperObject* n = row.Find(pNameKey);
    const ISuperObject* v = row.Find(pValueKey);
    if (!n || !v) break;
    out.push_back(n->AsString() + "=" + v->AsString());
  }
  return out;
}

std::string TJons::JArrToList(std::string_view pName, std::string_view pKey, std::string_view Around,
                              const ISuperObject& pJson) {
  std::string out;
  for (const ISuperObject& row : pJson) {
    const ISuperObject* n = row.Find(pName);
    const ISuperObject* v = row.Find(pKey);
    if (!n || !v) return out;  // a stop keeps the last separator
    out += n->AsString();
    out += '=';
    out += v->AsString();
    out += Around;
  }
  // Takes one byte off the end, which is the whole separator when Around is a single character.
  if (!out.empty()) out.pop_back();
  return out;
}

std::string TJons::JArrToList(const ISuperObject& pJson, std::string_view pListKey, std::string_view pKeyName,
                              std::string_view pKeyValue, std::string_view Around) {
  std::string out;
  for (const ISuperObject& row : pJson) {
    if (!row.Has(pListKey)) return out;  // a stop keeps the last comma
    if (!pKeyName.empty() && S(row, pKeyName) != pKeyValue) continue;
    // Around encloses each value and the comma separates them: with a single quote the rows a and
    // b give 'a','b'.
    out += Around;
    out += S(row, pListKey);
    out += Around;
    out += ',';
  }
  if (!out.empty()) out.pop_back();
  return out;
}

namespace {
bool ParseInto(std::string_view pStr, ISuperObject& pJson, bool object, bool array) {
  // A blank text leaves pJson as it was. Otherwise pJson is overwritten even when the answer is
  // false, with an empty handle or with a value of the wrong kind.
  if (Trim(pStr).empty()) return false;
  pJson = ISuperObject::Parse(pStr);
  return (object && pJson.IsObject()) || (array && pJson.IsArray());
}
}  // namespace

bool TJons::StrToJson(std::string_view pStr, ISuperObject& pJson) { return ParseInto(pStr, pJson, true, false); }
bool TJons::StrToJsonA(std::string_view pStr, ISuperObject& pJson) { return ParseInto(pStr, pJson, false, true); }
bool TJons::StrToJsonAJ(std::string_view pStr, ISuperObject& pJson) { return ParseInto(pStr, pJson, true, true); }

ISuperObject TJons::StrArrToISO(const TStrings& pKeys, const TStrings& pValues) {
  ISuperObject o = ISuperObject::Object();
  // A key without a value gets an empty text. A key given twice keeps its first place and takes
  // the last value.
  for (size_t i = 0; i < pKeys.size(); ++i) o.SetS(pKeys[i], i < pValues.size() ? pValues[i] : std::string());
  return o;
}

TSORec TJons::SORec(std::string_view Key, std::string_view Value) { return TSORec{std::string(Key), std::string(Value)}; }

std::string TJons::ISO_Str(const std::vector<TSORec>& pRecs, std::string_view DefValue) {
  ISuperObject o = ISuperObject::Object();
  // Pairs with an empty key or an empty value are left out, so the result may be {}.
  for (const auto& r : pRecs)
    if (!r.Key.empty() && !r.Value.empty()) o.SetS(r.Key, r.Value);
  return o.AsJSon();
}

bool TJons::ChkArr(const ISuperObject& pJson, const TStrings& pNKList, const TStrings& pNVList, std::string& zMess,
                   int64_t zFixRow) {
  zMess.clear();
  if (!IsArr(pJson)) {
    zMess = "数据不能为空！";
    return false;
  }
  if (pNKList.empty() || pNVList.empty()) return true;
  int64_t i = -1;
  for (const ISuperObject& row : pJson) {
    ++i;
    // The first pair chooses the rows to check, and the other pairs name the values that count as
    // not filled in. With the keys Kind, Qty and the values 1, 0, a row of Kind 1 is reported when
    // its Qty is 0.
    if (S(row, pNKList[0]) != pNVList[0]) continue;
    bool incomplete = false;
    for (size_t j = 1; !incomplete && j < pNKList.size() && j < pNVList.size(); ++j)
      incomplete = row.Has(pNKList[j]) && S(row, pNKList[j]) == pNVList[j];
    if (incomplete) zMess += "第" + std::to_string(i + zFixRow) + "行数据不完整！<BR>";
  }
  return zMess.empty();
}

// ---------------------------------------------------------------- flat rows

struct TJsonFlatRows::TState {
  // Declared before P, which keeps a reference to it, so the options exist first and go last.
  ISuperObject::TParseOptions Options;
  Parser P;
  explicit TState(std::string_view text) : P(text.data(), text.data() + text.size(), Options) {}
};

TJsonFlatRows::TJsonFlatRows(std::string_view arrayText) : FState(std::make_unique<TState>(arrayText)) {
  // A text that is no array fails here already, and Next then returns false from the start. The
  // parser views the text, so the caller has to keep it until the rows are read.
  FFailed = !FState->P.FlatBegin();
  FDone = FFailed;
}

TJsonFlatRows::~TJsonFlatRows() = default;

bool TJsonFlatRows::Next() {
  if (FDone) return false;
  const bool first = !FStarted;
  FStarted = true;
  // Taken before the call, since FlatNext overwrites FCount with the size of the new row.
  const size_t repeat = FCount;  // the places of the row before
  bool namesRead = false;
  const int got =
      FState->P.FlatNext(first, FNames, FTexts, FNameBytes, FTextBytes, FChanged, repeat, FCount, namesRead);
  if (got <= 0) {
    // Both the end and an error stop the reading for good, and FFailed tells them apart. FCount is
    // set to 0 so that no member of the last row seems current.
    FDone = true;
    FFailed = got < 0;
    FCount = 0;
    return false;
  }
  // A name given twice reads as its last value at its first place: such a
  // row is read whole. Rows mostly name the members of the row before.
  bool same = FSeen.size() == FCount;
  if (same && !namesRead && repeat == FCount) return true;  // every name that of the row before
  for (size_t i = 0; same && i < FCount; ++i) same = FSeen[i] == FNames[i];
  if (!same) {
    // Sorting brings equal names together, so comparing neighbours finds a repeat. Views are
    // sorted and FNames keeps its order, as the members are addressed by place.
    std::vector<std::string_view> sorted(FNames.begin(), FNames.begin() + static_cast<long>(FCount));
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
      // A repeated name counts as a failure and not as the end, so the caller can tell that the
      // rows are incomplete.
      FDone = FFailed = true;
      FCount = 0;
      return false;
    }
    // Copied as strings, because FNames is overwritten by the next row.
    FSeen.assign(FNames.begin(), FNames.begin() + static_cast<long>(FCount));
  }
  return true;
}

bool TJsonFlatRows::IsEmptyArray(std::string_view arrayText) {
  size_t i = 0;
  auto ws = [&] {
    while (i < arrayText.size() && (arrayText[i] == ' ' || arrayText[i] == '\n' || arrayText[i] == '\r' ||
                                    arrayText[i] == '\t'))
      ++i;
  };
  ws();
  if (i >= arrayText.size() || arrayText[i] != '[') return false;
  ++i;
  ws();
  // Looks only at the two brackets and the blanks before each of them; what follows the closing
  // one is not examined.
  return i < arrayText.size() && arrayText[i] == ']';
}
