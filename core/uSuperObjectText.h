// Texts of the JSON model for readers of many rows, which make and compare
// many texts: a text value made by taking a string over (no copy of its
// bytes), and the text of a text value read in place (no copy either). The
// values are the ones ISuperObject::String makes and AsString reads.
#pragma once

#include <string>

#include "core/uSuperObject.h"

// A text value holding v's bytes (v is left empty).
ISuperObject SuperTextTaken(std::string&& v);
// The text of a text value; nullptr for a null reference or any other kind
// (whose member text AsString writes).
const std::string* SuperTextOf(const ISuperObject& v) noexcept;
