// Rows of one result made on names they share: a statement's rows hold the
// column names once (TRowNames), each row its values in the columns' order.
// Such a row is an object as any other: every reader, printer, change and
// copy of the JSON model reads it as it reads a row holding its own names.
#pragma once

#include <string>
#include <vector>

#include "core/uSuperObject.h"

struct SONames;

class TRowNames {
 public:
  // The names of a result's columns, each once (a result whose names repeat
  // makes its rows as objects of their own).
  explicit TRowNames(const std::vector<std::string>& names);
  TRowNames(const TRowNames& o) noexcept;
  TRowNames& operator=(const TRowNames& o) noexcept;
  ~TRowNames();
  size_t Size() const noexcept;
  // A new object on these names holding no member yet, with room for room
  // members (the columns and what a reader will add).
  ISuperObject NewRow(size_t room) const;
  // Appends the value of the next name to a row NewRow made (not changed
  // since): no name is searched or copied. On any other object, the member
  // of that name appended (AddMember).
  void AddNext(const ISuperObject& row, ISuperObject v) const;

 private:
  SONames* FNames;
};
