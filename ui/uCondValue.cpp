/*
 * Turns what is typed or picked in a query condition into plain values, without touching a widget.
 * Date text is parsed into day values, and a range is put in order before TFun writes it back as
 * text; today comes in as an argument, so the results depend on the inputs alone. TCondField keeps
 * caption, label and field in step when a menu item is chosen. The remaining functions give a
 * condition's position and its pick-list defaults.
 */
#include "ui/uCondValue.h"

#include <algorithm>
#include <cstdint>

namespace {

// Room a bound label keeps besides its text (its gap to the control and its
// own padding), and the space left between two conditions.
constexpr int kLabelRoom = 8;
constexpr int kCondSpacing = 8;

TDateTime ReadDate(const std::string& zText, TDateTime zToday) {
  TDateTime d;
  return TryStrToDate(Trim(zText), d) ? DateOf(d) : DateOf(zToday);
}

}  // namespace

// "2024-05-09 > 2024-05-01" comes back as May 1 to May 9, and "2024-05-09>" as that one day twice.
// "> 2024-05-01" counts as no range, because an empty left part returns before the right part is
// looked at.
TDateRange DateRangeOf(const std::string& zText, TDateTime zToday) {
  const size_t gt = zText.find('>');
  const std::string left = Trim(gt == std::string::npos ? zText : zText.substr(0, gt));
  TDateRange r;
  if (left.empty()) {
    TryStrToDate(cNoRangeDate, r.SDate);
    r.EDate = r.SDate;
    return r;
  }
  std::string right = gt == std::string::npos ? std::string() : Trim(zText.substr(gt + 1));
  if (right.empty()) right = left;
  const TDateTime a = ReadDate(left, zToday), b = ReadDate(right, zToday);
  r.SDate = std::min(a, b);
  r.EDate = std::max(a, b);
  return r;
}

std::string DateRangeText(TDateTime zSDate, TDateTime zEDate) {
  if (!TFun::IsDateValid(zSDate)) return {};
  return TFun::DateTwoToStr(zSDate, zEDate);
}

std::string NormalRangeText(const std::string& zText, TDateTime zToday) {
  const TDateRange r = DateRangeOf(zText, zToday);
  return DateRangeText(r.SDate, r.EDate);
}

std::string DateEditText(const std::string& zText, TDateTime zToday) {
  return TFun::DateToStrA(ReadDate(zText, zToday));
}

TFieldMenuItem FieldMenuItem(const std::string& zText) {
  TFieldMenuItem item;
  const size_t colon = zText.find(':');
  item.Caption = colon == std::string::npos ? zText : zText.substr(0, colon);
  int64_t img = -1;
  // The number is parsed as 64 bits and checked before the cast, so "Name:3000000000" keeps the
  // image index -1 instead of wrapping.
  if (colon != std::string::npos && TryStrToInt64(zText.substr(colon + 1), img) && img >= INT32_MIN &&
      img <= INT32_MAX)
    item.ImgIdx = static_cast<int>(img);
  item.Selectable = item.Caption != "-";
  return item;
}

TCondField::TCondField(bool zIsTwo, const std::string& zCptOne, const std::string& zFldOne,
                       const std::string& zCptTwo, const std::string& zFldTwo)
    : FIsTwo(zIsTwo), FCptOne(zCptOne), FCptTwo(zCptTwo), FFldOne(zFldOne), FFldTwo(zFldTwo) {
  FFld = FFldOne;
  if (FIsTwo) {
    FItems = {FieldMenuItem(zCptOne), FieldMenuItem(zCptTwo)};
    FCpt = FItems[0].Caption;
    FLabel = FCpt + cFieldMark;
  } else {
    FCpt = zCptOne;
    FLabel = zCptOne;
  }
}

std::string TCondField::WidthText() const {
  if (!FIsTwo) return FLabel;
  const std::string one = FCptOne + cFieldMark, two = FCptTwo + cFieldMark;
  return Utf8Length(one) > Utf8Length(two) ? one : two;
}

bool TCondField::Select(int zIdx) {
  // With one field the menu is empty, so any index is refused; a refused call leaves caption,
  // label and field as they were.
  if (zIdx < 0 || zIdx >= static_cast<int>(FItems.size()) || !FItems[zIdx].Selectable) return false;
  FCpt = FItems[zIdx].Caption;
  FLabel = FCpt + cFieldMark;
  FFld = zIdx == 0 ? FFldOne : FFldTwo;
  return true;
}

// A caption 60 pixels wide after a right edge at 100 gives 100 + 60 + 2 + 8 + 8 = 178.
int CondLeft(int zPos, int zCaptionW) { return zPos + zCaptionW + 2 + kLabelRoom + kCondSpacing; }

bool CondHasNullRow(TDcItem zDataType) {
  return zDataType != diNode && zDataType != diArrival && zDataType != diDeliver;
}

std::string CondStartID(TDcItem zDataType, const std::string& zUserID) {
  return zDataType == diGuy ? zUserID : std::string();
}
