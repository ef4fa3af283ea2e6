#pragma once
// The skin of the screens: one Qt style sheet and one named palette, both
// files of ours under sys/skin/ in the program folder.
//
// - palette.json: {"EditText": "#1f2d3d", ...}. The entries the program's
//   code reads are listed in PaletteEntry; the sheet may use further names.
// - skin.qss: the style sheet; every "@Name" in it is replaced by the palette
//   colour of that name, and "@SkinDir" by the folder of the skin files
//   (for images), before the sheet is set on the application.
//
// Skin sections ("FORM", "DIALOG", "EDIT", "PANEL", ...) are the dynamic
// property "skin" of a widget; the sheet styles them with [skin="..."].
// States that must show over the sheet (error marks, focus colours, button
// tones) are dynamic properties as well: SetState sets one and re-polishes
// the widget, since a palette set in code is overridden by a sheet.

#include <QColor>
#include <QString>
#include <QVariant>

class QWidget;

namespace hsp {

// The palette entries the program reads in code, each with a normal and an
// active variant for the button tones.
enum class PaletteEntry {
  EditText,
  EditBg,
  SelectText,
  SelectBg,
  FocusSelectText,
  FocusSelectBg,
  OddRowBg,
  EvenRowBg,
  WarnText,
  WarnBg,
  AlertText,
  AlertBg,
  WebText,
  WebHotText,
  BtnRed,
  BtnRedText,
  BtnRedActive,
  BtnRedActiveText,
  BtnGreen,
  BtnGreenText,
  BtnGreenActive,
  BtnGreenActiveText,
  BtnBlue,
  BtnBlueText,
  BtnBlueActive,
  BtnBlueActiveText,
  BtnYellow,
  BtnYellowText,
  BtnYellowActive,
  BtnYellowActiveText,
  Count
};

// Skin sections the screens set.
namespace section {
inline constexpr const char* Form = "FORM";
inline constexpr const char* Dialog = "DIALOG";
inline constexpr const char* Edit = "EDIT";
inline constexpr const char* Panel = "PANEL";
inline constexpr const char* Splitter = "SPLITTER";
inline constexpr const char* Button = "BUTTON";
inline constexpr const char* ComboBtn = "COMBOBTN";
inline constexpr const char* ToolButton = "TOOLBUTTON";
inline constexpr const char* TrackBar = "TRACKBAR";
inline constexpr const char* Griph = "GRIPH";
inline constexpr const char* Transparent = "TRANSPARENT";
inline constexpr const char* DragBar = "DRAGBAR";
inline constexpr const char* ToolBar = "TOOLBAR";
}  // namespace section

// Dynamic properties the sheet styles.
inline constexpr const char* kPropSection = "skin";   // the skin section
inline constexpr const char* kPropErr = "err";        // true: error colours
inline constexpr const char* kPropFocus = "focusSel"; // true: focused-input colours
inline constexpr const char* kPropTone = "tone";      // "red", "green", "blue", "yellow", "gray"

class Skin {
 public:
  // Reads <programFolder>/sys/skin/palette.json and skin.qss and sets the
  // sheet on the application (when one exists). False, with the skin left as
  // it was, when a file is missing or the palette is not a JSON object.
  static bool Load(const QString& programFolder);
  // Whether a skin has been loaded.
  static bool IsLoaded();
  // The palette colour; an invalid colour when the palette lacks it.
  static QColor Color(PaletteEntry entry);
  static QColor Color(const QString& name);
  static QString EntryName(PaletteEntry entry);
  // The sheet as set on the application (tokens replaced).
  static QString Sheet();
  // The sheet text with every "@Name" of the palette replaced by its colour.
  static QString FillSheet(const QString& sheet);

  // The skin section of a widget; empty when none was set.
  static void SetSection(QWidget* w, const QString& sectionName);
  static QString Section(const QWidget* w);
  // Sets a state property (kPropErr, kPropFocus, kPropTone ...) and
  // re-polishes the widget so the sheet's rule for it shows; nothing when the
  // value is already set.
  static void SetState(QWidget* w, const char* prop, const QVariant& value);
  // Re-applies the sheet's rules to the widget.
  static void Repolish(QWidget* w);
};

}  // namespace hsp
