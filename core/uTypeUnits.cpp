/*
 * Turns the shared enumerations into names and back, converts grid columns to and from JSON, maps
 * stored codes to captions and builds small JSON values. The enum functions are generated by one
 * macro over the header's name arrays, where a name's position is its ordinal. The column's JSON
 * writer and reader share one table of flags, so both sides use the same keys. An unknown
 * dictionary kind is reported through the error hook, which callers install with SetErrTipHook.
 */
#include "uTypeUnits.h"

#include <iterator>
#include <mutex>

#include "core/uHook.h"

namespace {

template <class E, size_t N>
const char* NameOf(const char* const (&names)[N], E v) {
  // Compared as a signed 64-bit number, so a negative or too large value gives the empty text
  // instead of indexing outside the table.
  auto i = static_cast<int64_t>(v);
  return i >= 0 && i < static_cast<int64_t>(N) ? names[i] : "";
}

template <class E, size_t N>
std::optional<E> ValueOf(const char* const (&names)[N], std::string_view name) {
  // Both sides are lower-cased, so "ISTVALID" matches the name at index 1 and returns istValid.
  std::string want = LowerCase(name);
  for (size_t i = 0; i < N; ++i)
    if (LowerCase(names[i]) == want) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

// An enumeration added to the header with HS_ENUM also needs a line below, or code that calls its
// two functions will not link.
#define HS_ENUM_NAMES(E)                                                             \
  const char* E##Name(E v) { return NameOf(E##Names_, v); }                          \
  std::optional<E> E##FromName(std::string_view name) { return ValueOf<E>(E##Names_, name); }
HS_ENUM_NAMES(TInvState)
HS_ENUM_NAMES(TRecType)
HS_ENUM_NAMES(TFnType)
HS_ENUM_NAMES(TIMEIType)
HS_ENUM_NAMES(TSaveType)
HS_ENUM_NAMES(TOpenType)
HS_ENUM_NAMES(TMenuPageType)
HS_ENUM_NAMES(TSeal)
HS_ENUM_NAMES(TWrOffIO)
HS_ENUM_NAMES(TCtrlType)
HS_ENUM_NAMES(TCtrlLType)
HS_ENUM_NAMES(TDataItemType)
HS_ENUM_NAMES(TDataType)
HS_ENUM_NAMES(TDataState)
HS_ENUM_NAMES(TNetType)
HS_ENUM_NAMES(TImgStateType)
HS_ENUM_NAMES(TTextBoxType)
HS_ENUM_NAMES(TDcItem)
HS_ENUM_NAMES(TColType)


std::string TMenuPageClassName(TMenuPageType v) {
  // Relies on mtNode being first and mtEnd last in the list. The test also keeps values without a
  // name away from substr(2), which throws on an empty string.
  if (v <= mtNode || v >= mtEnd) return {};
  return std::string(TMenuPageTypeName(v)).substr(2);
}

// ---------------------------------------------------------------------------
// grid column

namespace {

// Indexed by TAlignment, so the order must follow that enum. The words also go into the column's
// JSON form, where AlgFromName looks for an exact match.
const char* const kAlgNames[] = {"左对齐", "右对齐", "居中对齐"};

// The traits written as Booleans in the JSON form of a column.
struct TColFlag {
  const char* Key;
  TColType Type;
};
// ColData and FromColData both walk this table, so a trait added here is written and read back
// without further change. Renaming a key makes columns saved under the old one lose that trait on
// reading.
const TColFlag kColFlags[] = {
    {"IsBtn", tctBtn},     {"IsAud", tctAud},    {"IsShow", tctShow}, {"IsHide", tctHide},
    {"IsState", tctState}, {"auto", tctAutoCol}, {"IsID", tctID},     {"IsPrint", tctPrint},
};

}  // namespace

const char* AlgName(TAlignment a) { return NameOf(kAlgNames, a); }

TAlignment AlgFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kAlgNames); ++i)
    if (name == kAlgNames[i]) return static_cast<TAlignment>(i);
  return taLeftJustify;
}

void TCol::SetItem(std::string_view pField, std::string_view pCaption, int32_t pWidth, TAlignment pAlg,
                   TColTypes pColType, bool pIsEdit, std::string_view pTitle) {
  Field = pField;
  Caption = pCaption;
  Width = pWidth;
  Alg = pAlg;
  ColType = pColType;
  IsEdit = pIsEdit;
  Title = pTitle;
}

ISuperObject TCol::ColData() const {
  ISuperObject r = ISuperObject::Object();
  r.SetS("fld", Field);
  r.SetS("cpt", Caption);
  r.SetS("alg", AlgName(Alg));
  r.SetI("w", Width);
  for (const auto& f : kColFlags) r.SetB(f.Key, ColType.Has(f.Type));
  return r;
}

TCol TCol::FromColData(const ISuperObject& pData) {
  TCol c;
  // Anything but an object gives a default column: empty texts, width 0, left aligned, no traits.
  if (!pData.IsObject()) return c;
  c.Field = pData.S("fld");
  c.Caption = pData.S("cpt");
  c.Alg = AlgFromName(pData.S("alg"));
  c.Width = static_cast<int32_t>(pData.I("w"));
  for (const auto& f : kColFlags)
    if (pData.B(f.Key)) c.ColType.Include(f.Type);
  return c;
}

// ---------------------------------------------------------------------------
// settings

int32_t ZoomLevel = 1;
bool GridPaging = false;

// ---------------------------------------------------------------------------
// helpers

bool StrInArr(std::string_view s, const TStrArr& arr) {
  for (const auto& x : arr)
    if (x == s) return true;
  return false;
}

bool ArrHasInt(const TIntArr& arr, int64_t v) {
  for (auto x : arr)
    if (x == v) return true;
  return false;
}

bool IntInArr(int64_t v, const TIntArr& arr) { return ArrHasInt(arr, v); }

namespace {

THook<void(const std::string&)> gErrTipHook;

struct TDictKind {
  TDcItem Item;
  int Type;
};
// Explicit pairs are needed because the numbers do not follow the order of TDcItem: diPro is
// declared before diCmType, yet has type 3 where diCmType has 0.
const TDictKind kDictKinds[] = {
    {diCmType, 0},   {diSuppType, 1},  {diCustType, 2},  {diPro, 3},        {diCmDIM, 4},    {diCmmBrand, 5},
    {diCmmTag, 6},   {diCrmLvl, 7},    {diCrmComway, 8}, {diPurExp, 9},     {diSaleExp, 10}, {diDept, 11},
    {diPrjType, 12}, {diPrjState, 13}, {diGroupExp, 14}, {diCrmSource, 15}, {diLogst, 16},
};

}  // namespace

void SetErrTipHook(TErrTipHook hook) { gErrTipHook.Set(std::move(hook)); }

void ShowErrTipHook(const std::string& text) { gErrTipHook.Run(text); }

int bTypeIdx(TDcItem v) {
  for (const auto& k : kDictKinds)
    if (k.Item == v) return k.Type;
  ShowErrTipHook("bTypeIdx  TDcItem越界");
  return -1;
}

std::string GridBtnHtml(uint8_t flags) {
  static const struct {
    uint8_t Flag;
    const char* Html;
  } links[] = {
      {1, "<A href=\"add\"><IMG src=\"add\"></A> "},
      {2, "<A href=\"edt\"><IMG src=\"edt\"></A> "},
      {32, "<A href=\"cpy\"><IMG src=\"cpy\"></A> "},
      {4, "<A href=\"del\">删除</A> "},
      {128, "<A href=\"ulk\">恢复</A> "},
  };
  std::string s = "<P align=\"center\">";
  // Links appear in table order, not bit order: flags 36 (32 + 4) gives copy, then delete. Each
  // link ends in a blank, and Trim removes the last one. Flags 0 leaves an empty centred
  // paragraph.
  for (const auto& l : links)
    if (flags & l.Flag) s += l.Html;
  return Trim(s) + "</P>";
}

std::string GetEndStateFmt(int state) {
  static const char* const names[] = {"未%s货", "部分%s货", "全部%s货"};
  return state >= 0 && state < 3 ? names[state] : "";
}

std::string PriceRightCpt(int64_t bit) {
  static const struct {
    int64_t Bit;
    const char* Caption;
  } rights[] = {{1, "成本价"}, {2, "零售价"}, {4, "批发价"},  {8, "网价"},
                {16, "VIP价"}, {32, "限价"},  {64, "渠道价"}, {128, "查看电话"}};
  // The whole value must equal one table entry, so a combined mask such as 3 gives an empty text;
  // PriceRightsCpt splits masks into bits first.
  for (const auto& r : rights)
    if (r.Bit == bit) return r.Caption;
  return {};
}

std::string PriceRightsCpt(int64_t prvPrice, int64_t prvIsMain) {
  // Only the value 1 bypasses the mask; with any other value the caption depends on prvPrice
  // alone.
  if (prvIsMain == 1) return "全权限";
  std::string r;
  // For prvPrice 5 the bits 1 and 4 match, giving "成本价,批发价". Bits above 128 are ignored, and a
  // mask with none of these bits gives an empty text.
  for (int64_t bit = 1; bit <= 128; bit <<= 1) {
    if (!(prvPrice & bit)) continue;
    if (!r.empty()) r += ",";
    r += PriceRightCpt(bit);
  }
  return r;
}

std::string DataRightCpt(int64_t prvMe, int64_t prvIsMain) {
  // The main flag outranks prvMe. A prvMe other than 0, 1 or 2, negative ones included, gets the
  // same caption as the main flag.
  if (prvIsMain == 1) return "全部";
  switch (prvMe) {
    case 0:
      return "自己";
    case 1:
      return "本人及下属";
    case 2:
      return "本人及所在总/分店";
    default:
      return "全部";
  }
}

// ---------------------------------------------------------------------------
// JSON constructors

ISuperObject ParseJson(std::string_view text) { return ISuperObject::Parse(text); }

// Braces are put around the text before parsing, so a:1 is parsed as {a:1} and the caller must not
// supply them. The text is read as syntax; a value that may hold quotes or commas belongs in
// NewJsonS, which sets it without parsing.
ISuperObject NewJson(std::string_view text) {
  if (text.empty()) return ISuperObject::Object();
  return ISuperObject::Parse("{" + std::string(text) + "}");
}

// Works as NewJson does, with brackets: 1,2 is parsed as [1,2]. Text that does not parse gives a
// null reference, not an empty array.
ISuperObject NewJArr(std::string_view text) {
  if (text.empty()) return ISuperObject::Array();
  return ISuperObject::Parse("[" + std::string(text) + "]");
}

ISuperObject NewJsonS(std::string_view key, std::string_view value) {
  ISuperObject r = ISuperObject::Object();
  r.SetS(key, value);
  return r;
}

ISuperObject NewJsonI(std::string_view key, int64_t value) {
  ISuperObject r = ISuperObject::Object();
  r.SetI(key, value);
  return r;
}
