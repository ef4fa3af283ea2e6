// libFuzzer target for the JSON parser (not part of the test suite; see
// scripts/fuzz-json). Whatever the input, parsing must not crash, hang or
// leak; a value that parses must print to a text that parses again, printing
// must settle after one round (print(parse(print(v))) == print(v)), a clone
// must print as the original, and every getter must answer on every member.
#include "core/uSuperObject.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& a, const std::string& b) {
  std::fprintf(stderr, "json_fuzz: %s\n  first:  %s\n  second: %s\n", what, a.c_str(), b.c_str());
  std::abort();
}

// Reads every member and element through the handle and through the row
// helpers; the answers are folded into a sink so that nothing is optimised
// away.
void Walk(const ISuperObject& v, uint64_t& sink) {
  sink += v.AsString().size() + static_cast<uint64_t>(v.AsInteger()) + (v.AsBoolean() ? 1 : 0);
  double d = v.AsDouble();
  sink += d == d ? 1 : 0;
  sink += TJons::S(v).size() + TJons::GetJsonType(v).size() + TJons::BV(v);
  sink += TJons::IsNull(v, true) + TJons::IsJson(v) + TJons::IsArr(v) + TJons::IsString(v);
  if (v.IsObject()) {
    sink += TJons::IsValid(v, true);
    for (size_t i = 0; i < v.Count(); ++i) {
      std::string name = v.NameAt(i);
      if (!v.Has(name) || v.Find(name) == nullptr) Fail("member not found by its name", name, v.AsJSon());
      if (v.O(name) != v.ValueAt(i)) Fail("member by name is not the member by position", name, v.AsJSon());
      sink += TJons::S(v, name, "-").size() + static_cast<uint64_t>(TJons::IV(v, name, 7));
      sink += TJons::DV(v, name, 1.5) != 0 ? 1 : 0;
      sink += TJons::BV(v, name) + v.A(name).IsNil() + v.S(name).size() + static_cast<uint64_t>(v.I(name));
      sink += TJons::AsName(v, static_cast<int64_t>(i)).size() + TJons::AsValue(v, static_cast<int64_t>(i)).size();
      Walk(v.ValueAt(i), sink);
    }
    // A member that is not there answers the defaults.
    const std::string missing = "\x01missing";
    if (!v.Has(missing) && (TJons::S(v, missing, "dflt") != "dflt" || TJons::IV(v, missing, 42) != 42 || v.O(missing)))
      Fail("missing member did not give the default", missing, v.AsJSon());
  } else if (v.IsArray()) {
    for (size_t i = 0; i < v.Length(); ++i) {
      if (!TJons::IsValid(v, i)) Fail("index in range reported invalid", std::to_string(i), v.AsJSon());
      Walk(v.At(i), sink);
    }
    if (TJons::IsValid(v, v.Length()) || v.At(v.Length())) Fail("index past the end reported valid", "", v.AsJSon());
    sink += TJons::GetJArrCount(v) + TJons::GetJArrRow(v, true).IsNil() + TJons::GetJArrRow(v, false).IsNil();
    sink += TJons::GetJArrRow("id", "1", v).IsNil() + TJons::GetJArrRows("id", "1", v).Length();
    sink += static_cast<uint64_t>(TJons::SumJArrCol(v, "n") != 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ISuperObject v = ISuperObject::Parse(text);

  // The helpers that parse must agree with the parser.
  ISuperObject o;
  bool isObject = TJons::StrToJson(text, o);
  if (isObject != (v && v.IsObject())) Fail("StrToJson disagrees with Parse", std::string(text), v.AsJSon());
  ISuperObject a, aj;
  if (TJons::StrToJsonA(text, a) != (v && v.IsArray())) Fail("StrToJsonA disagrees with Parse", std::string(text), v.AsJSon());
  if (TJons::StrToJsonAJ(text, aj) != (v && (v.IsArray() || v.IsObject())))
    Fail("StrToJsonAJ disagrees with Parse", std::string(text), v.AsJSon());

  if (!v) return 0;

  const std::string p1 = v.AsJSon();
  ISuperObject v2 = ISuperObject::Parse(p1);
  if (!v2) Fail("printed text does not parse", std::string(text), p1);
  if (v2.DataType() != v.DataType() && !(v.DataType() == stDouble || v.DataType() == stCurrency))
    Fail("kind changed through print and parse", p1, v2.AsJSon());
  if (v2.Count() != v.Count()) Fail("member count changed through print and parse", p1, v2.AsJSon());
  const std::string p2 = v2.AsJSon();
  const std::string p3 = ISuperObject::Parse(p2).AsJSon();
  if (p2 != p3) Fail("printing does not settle", p2, p3);

  ISuperObject c = v.Clone();
  if (c.AsJSon() != p1) Fail("clone prints differently", p1, c.AsJSon());

  uint64_t sink = 0;
  Walk(v, sink);

  // Changing the clone leaves the original as it was.
  if (c.IsObject()) {
    c.SetS("\x02fuzz", "x");
    if (c.Count() > 0) c.Delete(c.NameAt(0));
  } else if (c.IsArray()) {
    c.AddI(1);
    c.RemoveAt(0);
  }
  if (v.AsJSon() != p1) Fail("changing a clone changed the original", p1, v.AsJSon());

  volatile uint64_t keep = sink;
  (void)keep;
  return 0;
}
