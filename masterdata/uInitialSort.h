#pragma once
// TInitialSort: the letter bar of the picker. It keeps a list of entries
// (initials) and writes them as HTML links, one a line: a click on a link
// hands over the entry as the link target.
//
// The same unit filters picker rows by a letter or a typed mnemonic
// (FilterRows), as the letter bar and the mnemonic box of the picker both do.

#include <string>
#include <vector>

#include "core/uSuperObject.h"

class TInitialSort {
 public:
  TInitialSort() = default;

  // Adds the first character of aStr unless the list holds it already.
  void AddStr(const std::string& aStr);
  // With zIsClear first "清" and an empty entry, then "@" and "A" to "Z".
  void FillABCD(bool zIsClear);
  // Each entry X as <a href = "X" >X</a><BR>, an empty entry as <BR>.
  std::string HTMLList() const;
  // The entries down columns of at most zRows lines each, side by side (a
  // table of one row), for a bar too short to hold them one a line; the same
  // as HTMLList when they fit in one column.
  std::string HTMLColumns(int zRows) const;
  // How many lines of zLineHeight fit in zHeight pixels, at least 1.
  static int RowsThatFit(int zHeight, int zLineHeight);
  const std::vector<std::string>& List() const { return FList; }

  // Copies of the rows of pAll (an array of rows with "Code", "Name" and
  // "Abbr") that the filter text keeps, in order: "@" keeps the rows whose
  // mnemonic is empty or does not start with a letter A to Z; an empty text
  // keeps every row; any other text keeps the rows whose mnemonic or code
  // starts with it or whose name holds it, regardless of case (so "李" or
  // "顺发" finds the partner by name and "ljc" narrows by mnemonic; an empty
  // mnemonic passes nothing). An empty array when pAll is not one.
  static ISuperObject FilterRows(const ISuperObject& pAll, const std::string& zText);
  // Whether one mnemonic passes the filter text by itself (see FilterRows).
  static bool AbbrMatches(const std::string& zAbbr, const std::string& zText);
  // Whether a row passes the filter text (see FilterRows).
  static bool RowMatches(const ISuperObject& zRow, const std::string& zText);

 private:
  std::vector<std::string> FList;
};
