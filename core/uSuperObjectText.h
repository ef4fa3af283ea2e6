// Texts of the JSON model for readers of many rows, which make and compare
// many texts: a text value made by taking a string over (no copy of its
// bytes), and the text of a text value read in place (no copy either). The
// values are the ones ISuperObject::String makes and AsString reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/uSuperObject.h"

// A text value holding v's bytes (v is left empty).
ISuperObject SuperTextTaken(std::string&& v);
// The text of a text value; nullptr for a null reference or any other kind
// (whose member text AsString writes).
const std::string* SuperTextOf(const ISuperObject& v) noexcept;

// The printer's own writing of single values, for writers that print rows
// they never make as values (an upload written straight from a statement's
// columns): the very texts AsJSon writes of a text, an integer and a double
// (a double that is no finite number as null).
namespace superjson {
void AppendQuoted(std::string& out, std::string_view s);
void AppendInt(std::string& out, int64_t v);
void AppendDouble(std::string& out, double v);
}  // namespace superjson
