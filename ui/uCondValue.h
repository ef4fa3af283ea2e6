#pragma once
// What the query-condition controls (ui/uDateTo.h, ui/uDepotTo.h,
// ui/uComboxTo.h) decide without a widget: the date-range text and the
// dates it stands for, the single date of a date edit, the two-field
// caption with its field menu, the place of a condition on its panel and
// which pick lists offer "<不选>".
//
// Dates are read and written only in the fixed format "yyyy-mm-dd", never
// through the locale.

#include <string>
#include <vector>

#include "core/uFunction.h"
#include "core/uTypeUnits.h"

// The mark after the caption of a condition with two fields.
inline constexpr const char* cFieldMark = "∨";
// The text the start and end take when a range text is empty (1900-01-01,
// which reads as no date).
inline constexpr const char* cNoRangeDate = "1900-01-01";

struct TDateRange {
  TDateTime SDate = 0;
  TDateTime EDate = 0;
};

// The range of a range text: the trimmed text before the first ">" (all of
// it without one) and the trimmed text after it, the second taken as the
// first when empty; each read as "yyyy-mm-dd", today when it is no date; the
// earlier is the start. An empty first part gives 1900-01-01 for both.
TDateRange DateRangeOf(const std::string& zText, TDateTime zToday);
// The range text: empty without a valid start (TFun::IsDateValid); the one
// date when start and end fall on the same day; else start + " > " + end.
std::string DateRangeText(TDateTime zSDate, TDateTime zEDate);
// The range text of a typed text (DateRangeOf, then DateRangeText).
std::string NormalRangeText(const std::string& zText, TDateTime zToday);

// The date of a single-date edit as "yyyy-mm-dd": the typed text read in the
// fixed format (blanks around it allowed), today when it is no date.
std::string DateEditText(const std::string& zText, TDateTime zToday);

// One item of a field menu from its caption text "caption:image".
struct TFieldMenuItem {
  std::string Caption;  // the text before the first ":" (all of it without one)
  int ImgIdx = -1;      // the number after it; -1 when none or not a number
  bool Selectable = true;  // false for the caption "-"
};
TFieldMenuItem FieldMenuItem(const std::string& zText);

// The caption and field of a condition that may offer two fields. With two
// fields the bound label shows the chosen item's caption followed by "∨"
// and the field menu switches between the first and the second field; the
// condition starts on its first field and caption.
class TCondField {
 public:
  TCondField() = default;
  // zIsTwo: a second field zFldTwo captioned zCptTwo is offered.
  TCondField(bool zIsTwo, const std::string& zCptOne, const std::string& zFldOne, const std::string& zCptTwo,
             const std::string& zFldTwo);

  bool IsTwo() const { return FIsTwo; }
  // The caption handed to the print parameters.
  const std::string& Cpt() const { return FCpt; }
  // The field the condition filters on.
  const std::string& Fld() const { return FFld; }
  void SetFld(const std::string& zFld) { FFld = zFld; }
  const std::string& FldOne() const { return FFldOne; }
  const std::string& FldTwo() const { return FFldTwo; }
  // The text of the bound label.
  const std::string& LabelText() const { return FLabel; }
  // The text whose width makes room for the label: the label text, or with
  // two fields the marked caption with more characters (the second when
  // both are as long).
  std::string WidthText() const;
  // The items of the field menu (none with one field).
  const std::vector<TFieldMenuItem>& MenuItems() const { return FItems; }
  // Chooses menu item zIdx (0 the first field, 1 the second); false for an
  // index outside the menu or an item that does not select.
  bool Select(int zIdx);

 private:
  bool FIsTwo = false;
  std::string FCptOne, FCptTwo;
  std::string FCpt, FFld, FFldOne, FFldTwo, FLabel;
  std::vector<TFieldMenuItem> FItems;
};

// The left edge of a condition's control on its panel: right of zPos (the
// largest right edge of the panel's controls), with room for a caption
// zCaptionW pixels wide and the gaps of its bound label.
int CondLeft(int zPos, int zCaptionW);
// The top that centres a control of zHeight on a panel of zPanelHeight.
inline int CondTop(int zPanelHeight, int zHeight) { return (zPanelHeight - zHeight) / 2; }

// Whether a pick condition over the list offers "<不选>" first: every list
// except a list text (diNode), diArrival and diDeliver.
bool CondHasNullRow(TDcItem zDataType);
// The id chosen when a pick condition is made: the user zUserID for the
// staff list (diGuy); empty (the first item) for every other list.
std::string CondStartID(TDcItem zDataType, const std::string& zUserID);
