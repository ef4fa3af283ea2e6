/*
 * Builds the entries of a letter bar, writes them as HTML links and filters rows by the entry or
 * text chosen. AddStr and FillABCD append to the one list that HTMLList and HTMLColumns read, so
 * the order of the calls is the order on screen. The filter side is static and uses no list:
 * FilterRows asks RowMatches for each row, which in turn asks AbbrMatches about the mnemonic.
 */
#include "masterdata/uInitialSort.h"

#include <QString>

#include <algorithm>

void TInitialSort::AddStr(const std::string& aStr) {
  // the first character, whole (a Chinese character is several bytes)
  const QString text = QString::fromStdString(aStr);
  // An empty aStr leaves this empty, so it adds one blank entry, and only once.
  std::string first;
  if (!text.isEmpty()) {
    const int len = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    first = text.left(len).toStdString();
  }
  if (std::find(FList.begin(), FList.end(), first) == FList.end()) FList.push_back(first);
}

// Appends without looking for duplicates and does not empty the list: 27 entries, or 29 with
// zIsClear.
void TInitialSort::FillABCD(bool zIsClear) {
  if (zIsClear) {
    FList.emplace_back("清");
    FList.emplace_back("");
  }
  FList.emplace_back("@");
  for (char c = 'A'; c <= 'Z'; ++c) FList.emplace_back(1, c);
}

std::string TInitialSort::HTMLList() const {
  std::string html;
  for (const std::string& entry : FList) {
    if (!entry.empty()) html += "<a href = \"" + entry + "\" >" + entry + "</a>";
    html += "<BR>";
  }
  return html;
}

std::string TInitialSort::HTMLColumns(int zRows) const {
  // At least 1, because a step of 0 would keep the column loop below from ending.
  const size_t rows = static_cast<size_t>(std::max(zRows, 1));
  if (FList.size() <= rows) return HTMLList();
  std::string html = "<table cellspacing=\"0\" cellpadding=\"0\"><tr>";
  for (size_t first = 0; first < FList.size(); first += rows) {
    html += "<td valign=\"top\" align=\"center\">";
    // The last column takes what is left: 29 entries at 10 rows give columns of 10, 10 and 9.
    for (size_t i = first; i < std::min(first + rows, FList.size()); ++i) {
      const std::string& entry = FList[i];
      if (!entry.empty()) html += "<a href = \"" + entry + "\" >" + entry + "</a>";
      html += "<BR>";
    }
    html += "</td>";
  }
  return html + "</tr></table>";
}

int TInitialSort::RowsThatFit(int zHeight, int zLineHeight) {
  return zLineHeight > 0 ? std::max(zHeight / zLineHeight, 1) : 1;
}

bool TInitialSort::AbbrMatches(const std::string& zAbbr, const std::string& zText) {
  const QString abbr = QString::fromStdString(zAbbr);
  if (zText == "@") {
    if (abbr.isEmpty()) return true;
    // Upper case first, so "ljc" counts as a letter while "1" does not.
    const QChar first = abbr.at(0).toUpper();
    return first < QLatin1Char('A') || first > QLatin1Char('Z');
  }
  return zText.empty() || abbr.startsWith(QString::fromStdString(zText), Qt::CaseInsensitive);
}

bool TInitialSort::RowMatches(const ISuperObject& zRow, const std::string& zText) {
  const std::string abbr = TJons::S(zRow, "Abbr");
  // These two are decided by the mnemonic alone; "@" is not looked for in the code or name.
  if (zText == "@" || zText.empty()) return AbbrMatches(abbr, zText);
  const QString text = QString::fromStdString(zText);
  return AbbrMatches(abbr, zText) ||
         QString::fromStdString(TJons::S(zRow, "Code")).startsWith(text, Qt::CaseInsensitive) ||
         QString::fromStdString(TJons::S(zRow, "Name")).contains(text, Qt::CaseInsensitive);
}

ISuperObject TInitialSort::FilterRows(const ISuperObject& pAll, const std::string& zText) {
  ISuperObject kept = ISuperObject::Array();
  if (!pAll.IsArray()) return kept;
  for (const ISuperObject& row : pAll)
    if (row.IsObject() && RowMatches(row, zText)) kept.Add(row.Clone());
  return kept;
}
