#pragma once
// The print template of the report engine: page set-up, report font,
// parameters, the record fields, the four sections with their boxes and the
// detail grid, kept as a versioned JSON text (UTF-8) of our own:
//
//   {"Format": "hengsuan-report", "Version": 1,
//    "Page": {"Paper": "A4", "Orientation": "Landscape", "LeftMargin": 1.5,
//             "TopMargin": 1.5, "RightMargin": 1.5, "BottomMargin": 1.5},
//             (a paper "Custom" carries "Width" and "Height" as well)
//    "Font": {"Families": ["宋体", "WenQuanYi Micro Hei"], "Size": 10.5},
//    "Params": [{"Name": "表头标题", "Value": "", "Type": "Text"}, ...],
//    "Fields": ["CmCode", ...],
//    "PageHeader": {"Height": 0.8, "Boxes": [box, ...]},
//    "PageFooter": {...}, "ReportHeader": {...}, "ReportFooter": {...},
//    "Detail": {"TitleHeight": 0.6, "RowHeight": 0.6,
//               "Groups": [{"Title": "数量", "Align": "Center"}, ...],
//               "Columns": [{"Name", "Caption", "Field", "Width", "Align",
//                            "TitleAlign", "Group"}, ...]}}
//
// A box: {"Name", "Kind": "Text"|"Memo"|"Line", "Left", "Top", "Width",
// "Height", "Align": "Left"|"Center"|"Right", "FontSize" (0 or missing: the
// report font's size), "Anchor": "None"|"Right"|"Both", "Param", "Field",
// "Text"}. Every length is in cm, from the section's top-left corner.
// "ReportFooter" and "Detail" may be missing; every other member takes its
// default when missing. A box's text may hold the expressions
// "[#SystemVar(CurrentDateTime):<date-time format>#]",
// "[#SystemVar(PageNumber)#]" and "[#SystemVar(PageCount)#]".
//
// Loading refuses another format, a higher version, a text over
// kMaxTemplateBytes and every count or length outside sane bounds (so that no
// template can make the layout hang or run out of memory); a refused load
// leaves the template as it was.

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace hsp {

inline constexpr const char* kReportFormat = "hengsuan-report";
inline constexpr int kReportVersion = 1;
// The largest template text (and template file) loaded.
inline constexpr qint64 kMaxTemplateBytes = 4 * 1024 * 1024;

// Sane bounds of what a template may hold (cm, points and counts).
inline constexpr double kMaxPaperSide = 300.0;  // cm
inline constexpr double kMinPaperSide = 2.0;    // cm
inline constexpr double kMaxLength = 300.0;     // box positions and sizes, section heights
inline constexpr double kMinFontSize = 1.0;     // pt
inline constexpr double kMaxFontSize = 200.0;   // pt
inline constexpr int kMaxBoxes = 1000;          // per section
inline constexpr int kMaxColumns = 500;
inline constexpr int kMaxParams = 2000;
inline constexpr int kMaxFields = 2000;

enum class TRAlign { Left, Center, Right };
enum class TRBoxKind { Text, Memo, Line };
enum class TRAnchor { None, Right, Both };
enum class TROrientation { Portrait, Landscape };
enum class TRDataType { Text, Integer, Float, Currency, DateTime, Boolean };

// Paper, orientation and margins (cm).
struct TRPage {
  QString Paper = QStringLiteral("A4");  // a paper name (A4, A3, A5, B5, Letter, Legal, ...) or "Custom"
  double CustomWidth = 21.0, CustomHeight = 29.7;  // cm, portrait sides of "Custom"
  TROrientation Orientation = TROrientation::Landscape;
  double LeftMargin = 1.5, TopMargin = 1.5, RightMargin = 1.5, BottomMargin = 1.5;

  // The paper's sides in cm as printed (landscape swaps them).
  QSizeF PaperSize() const;
  // The paper's sides in cm, portrait (width <= height for named papers).
  QSizeF PortraitSize() const;
  // The printable width and height (paper less margins), at least 0.
  double PrintableWidth() const;
  double PrintableHeight() const;
  bool operator==(const TRPage&) const = default;
};

// The report font: the first installed family of the list, at Size points.
struct TRFont {
  QStringList Families{QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei")};
  double Size = 10.5;
  // The first family of the list that is installed (the last one when none is).
  QString Family() const;
  bool operator==(const TRFont&) const = default;
};

struct TRParam {
  QString Name;
  QString Value;
  TRDataType Type = TRDataType::Text;
  bool operator==(const TRParam&) const = default;
};

struct TRBox {
  QString Name;
  TRBoxKind Kind = TRBoxKind::Text;
  double Left = 0, Top = 0, Width = 0, Height = 0;  // cm
  TRAlign Align = TRAlign::Left;
  double FontSize = 0;  // pt; 0: the report font's size
  TRAnchor Anchor = TRAnchor::None;
  QString Param;  // bound parameter: its value is the box's text
  QString Field;  // bound field: its value in the first record is the box's text
  QString Text;
  bool operator==(const TRBox&) const = default;
};

struct TRSection {
  double Height = 0;  // cm
  QList<TRBox> Boxes;
  TRBox* FindBox(const QString& name);
  const TRBox* FindBox(const QString& name) const;
  bool operator==(const TRSection&) const = default;
};

struct TRGroup {
  QString Title;
  TRAlign Align = TRAlign::Center;
  bool operator==(const TRGroup&) const = default;
};

struct TRColumn {
  QString Name;
  QString Caption;
  QString Field;
  double Width = 2.0;  // cm
  TRAlign Align = TRAlign::Left;
  TRAlign TitleAlign = TRAlign::Center;
  QString Group;  // title of the column group; empty: none
  bool operator==(const TRColumn&) const = default;
};

struct TRDetail {
  double TitleHeight = 0.6;  // the column-title rows together (1.2 with groups)
  double RowHeight = 0.6;    // the least height of a row
  QList<TRGroup> Groups;
  QList<TRColumn> Columns;
  TRColumn* FindColumn(const QString& name);
  const TRGroup* FindGroup(const QString& title) const;
  // The columns' widths together (cm).
  double Width() const;
  bool operator==(const TRDetail&) const = default;
};

class TReportTemplate {
public:
  TRPage Page;
  TRFont Font;
  QList<TRParam> Params;
  QStringList Fields;
  TRSection PageHeader, PageFooter, ReportHeader;
  std::optional<TRSection> ReportFooter;
  std::optional<TRDetail> Detail;

  // Loads a template text; on success replaces this template and answers
  // true. On failure answers false, keeps the template as it was and, when
  // error is given, tells why (for the developer; screens show their own text).
  bool LoadFromText(const QByteArray& text, QString* error = nullptr);
  // The same from a file; a file over kMaxTemplateBytes is refused unread.
  bool LoadFromFile(const QString& file, QString* error = nullptr);
  // The template as JSON text (indented, members in the order above).
  QByteArray SaveToText() const;
  // Writes the text through a temporary file beside the target, which it
  // replaces only on success. Answers whether it did.
  bool SaveToFile(const QString& file, QString* error = nullptr) const;

  // Back to an empty template with the defaults (no detail, no report footer).
  void Clear();

  // Parameters: the parameter of that name, or null.
  TRParam* FindParam(const QString& name);
  const TRParam* FindParam(const QString& name) const;
  // Adds the parameter, or sets the value of the one of that name.
  void AddParam(const QString& name, const QString& value, TRDataType type = TRDataType::Text);
  // Sets the value of the parameter of that name; false when there is none.
  bool SetParam(const QString& name, const QString& value);

  // Fields: the index of a field, or -1; AddField appends a missing one and
  // answers its index.
  int FieldIndex(const QString& name) const;
  int AddField(const QString& name);

  bool operator==(const TReportTemplate&) const = default;
};

// The names of the enumerations in the text.
QString AlignName(TRAlign a);

}  // namespace hsp
