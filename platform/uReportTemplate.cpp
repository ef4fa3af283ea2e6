/*
 * Reads and writes a report template as JSON and works out values from it, such as the paper size
 * and the font family. Loading checks size, syntax, format and version, then a TReader fills a
 * fresh template and keeps the reason of the first refusal; the current template is replaced only
 * when nothing was refused. Saving runs through TWriter, which puts out the members in a fixed
 * order. Both sides share the same name tables, so what one writes the other can read. Lookups by
 * name walk the lists in order, and the first match wins.
 */
#include "platform/uReportTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPageSize>
#include <QSaveFile>

#include <charconv>
#include <cmath>

namespace hsp {

namespace {

// The named papers by their lower-case key ("a4", "letter", ...).
const QHash<QString, QPageSize::PageSizeId>& Papers() {
  // Built on the first call and kept for the life of the program. Custom is left out because it
  // has no size of its own in Qt; IsCustomPaper must be asked before this table.
  static const QHash<QString, QPageSize::PageSizeId> papers = [] {
    QHash<QString, QPageSize::PageSizeId> m;
    for (int i = 0; i <= QPageSize::LastPageSize; ++i) {
      const auto id = static_cast<QPageSize::PageSizeId>(i);
      if (id == QPageSize::Custom) continue;
      m.insert(QPageSize::key(id).toLower(), id);
    }
    return m;
  }();
  return papers;
}

bool IsCustomPaper(const QString& paper) { return paper.compare(u"Custom", Qt::CaseInsensitive) == 0; }

// ---- enumeration names

template <typename E>
struct TNames {
  E Value;
  const char* Name;
};
// These names are the spelling used in template files, so changing one makes files that hold the
// old name unreadable. Reading ignores case, writing uses the spelling here.
constexpr TNames<TRAlign> kAligns[] = {{TRAlign::Left, "Left"}, {TRAlign::Center, "Center"}, {TRAlign::Right, "Right"}};
constexpr TNames<TRBoxKind> kKinds[] = {
    {TRBoxKind::Text, "Text"}, {TRBoxKind::Memo, "Memo"}, {TRBoxKind::Line, "Line"}};
constexpr TNames<TRAnchor> kAnchors[] = {
    {TRAnchor::None, "None"}, {TRAnchor::Right, "Right"}, {TRAnchor::Both, "Both"}};
constexpr TNames<TROrientation> kOrients[] = {{TROrientation::Portrait, "Portrait"},
                                              {TROrientation::Landscape, "Landscape"}};
constexpr TNames<TRDataType> kTypes[] = {{TRDataType::Text, "Text"},         {TRDataType::Integer, "Integer"},
                                         {TRDataType::Float, "Float"},       {TRDataType::Currency, "Currency"},
                                         {TRDataType::DateTime, "DateTime"}, {TRDataType::Boolean, "Boolean"}};

// A value missing from the table gets the first entry's name, so the order of a table matters: its
// first entry is the fallback.
template <typename E, size_t N>
const char* NameOf(const TNames<E> (&table)[N], E v) {
  for (const auto& t : table)
    if (t.Value == v) return t.Name;
  return table[0].Name;
}

// ---- reading, with the reason of the first refusal

class TReader {
public:
  // Empty as long as nothing was refused. The reading methods go on with a default or an empty
  // value after a refusal, so their results count only while this is empty.
  QString Error;

  // Keeps the first reason and drops later ones.
  bool Fail(const QString& why) {
    if (Error.isEmpty()) Error = why;
    return false;
  }

  // A number member within [lo, hi]; missing: def.
  double Num(const QJsonObject& o, const char* key, double def, double lo, double hi, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    // Only a missing member takes the default. A null is refused below as not a number, while Str
    // and Arr treat null as missing.
    if (v.isUndefined()) return def;
    // Both bounds are allowed values.
    if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < lo || v.toDouble() > hi) {
      Fail(QStringLiteral("%1.%2: not a number from %3 to %4").arg(where, QLatin1String(key)).arg(lo).arg(hi));
      return def;
    }
    return v.toDouble();
  }
  QString Str(const QJsonObject& o, const char* key, const QString& where, const QString& def = {}) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) return def;
    if (!v.isString()) {
      Fail(QStringLiteral("%1.%2: not a text").arg(where, QLatin1String(key)));
      return def;
    }
    return v.toString();
  }
  template <typename E, size_t N>
  E Enum(const QJsonObject& o, const char* key, const TNames<E> (&table)[N], E def, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) return def;
    // A value that is not a text becomes an empty string here, matches no name and is refused like
    // an unknown one.
    const QString s = v.toString();
    for (const auto& t : table)
      if (s.compare(QLatin1String(t.Name), Qt::CaseInsensitive) == 0) return t.Value;
    Fail(QStringLiteral("%1.%2: unknown value").arg(where, QLatin1String(key)));
    return def;
  }
  // An array member of at most max entries; missing: empty.
  QJsonArray Arr(const QJsonObject& o, const char* key, qsizetype max, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) return {};
    if (!v.isArray()) {
      Fail(QStringLiteral("%1.%2: not a list").arg(where, QLatin1String(key)));
      return {};
    }
    if (v.toArray().size() > max) {
      Fail(QStringLiteral("%1.%2: more than %3 entries").arg(where, QLatin1String(key)).arg(max));
      return {};
    }
    return v.toArray();
  }
  // Gives an empty object after a refusal, so callers can read on without a check of their own;
  // the recorded error still makes the load fail.
  QJsonObject Obj(const QJsonValue& v, const QString& where) {
    if (!v.isObject()) Fail(QStringLiteral("%1: not an object").arg(where));
    return v.toObject();
  }

  TRPage Page(const QJsonObject& o) {
    TRPage p;
    const QString w = QStringLiteral("Page");
    p.Paper = Str(o, "Paper", w, p.Paper);
    // Width and Height are read for a custom paper only; beside a named paper they are ignored.
    if (IsCustomPaper(p.Paper)) {
      p.Paper = QStringLiteral("Custom");
      p.CustomWidth = Num(o, "Width", p.CustomWidth, kMinPaperSide, kMaxPaperSide, w);
      p.CustomHeight = Num(o, "Height", p.CustomHeight, kMinPaperSide, kMaxPaperSide, w);
    } else if (!Papers().contains(p.Paper.toLower())) {
      Fail(QStringLiteral("Page.Paper: unknown paper %1").arg(p.Paper));
    } else {
      // Stores Qt's own spelling of the key, so "a4" in a file is kept and saved as "A4".
      p.Paper = QPageSize::key(Papers().value(p.Paper.toLower()));
    }
    p.Orientation = Enum(o, "Orientation", kOrients, p.Orientation, w);
    p.LeftMargin = Num(o, "LeftMargin", p.LeftMargin, 0, kMaxPaperSide, w);
    p.TopMargin = Num(o, "TopMargin", p.TopMargin, 0, kMaxPaperSide, w);
    p.RightMargin = Num(o, "RightMargin", p.RightMargin, 0, kMaxPaperSide, w);
    p.BottomMargin = Num(o, "BottomMargin", p.BottomMargin, 0, kMaxPaperSide, w);
    // Each margin was checked only against the largest paper side, so their sum is checked here on
    // the turned paper: margins of 10.5 cm left and right on portrait A4 leave 0 cm and are
    // refused. After an earlier refusal the values may be defaults, so the test is skipped.
    if (Error.isEmpty() && (p.PrintableWidth() < 1.0 || p.PrintableHeight() < 1.0))
      Fail(QStringLiteral("Page: the margins leave less than 1 cm to print on"));
    return p;
  }

  TRFont Font(const QJsonObject& o) {
    TRFont f;
    const QString w = QStringLiteral("Font");
    if (o.contains(u"Families")) {
      f.Families.clear();
      for (const QJsonValue& v : Arr(o, "Families", 20, w)) {
        if (!v.isString() || v.toString().isEmpty()) {
          Fail(QStringLiteral("Font.Families: not a family name"));
          break;
        }
        f.Families << v.toString();
      }
      // An empty list falls back to the default families. This resets the whole font, so it has to
      // come before Size is read.
      if (f.Families.isEmpty()) f = TRFont{};
    }
    f.Size = Num(o, "Size", f.Size, kMinFontSize, kMaxFontSize, w);
    return f;
  }

  TRBox Box(const QJsonObject& o, const QString& where) {
    TRBox b;
    b.Name = Str(o, "Name", where);
    b.Kind = Enum(o, "Kind", kKinds, b.Kind, where);
    b.Left = Num(o, "Left", 0, 0, kMaxLength, where);
    b.Top = Num(o, "Top", 0, 0, kMaxLength, where);
    b.Width = Num(o, "Width", 0, 0, kMaxLength, where);
    b.Height = Num(o, "Height", 0, 0, kMaxLength, where);
    b.Align = Enum(o, "Align", kAligns, b.Align, where);
    b.FontSize = Num(o, "FontSize", 0, 0, kMaxFontSize, where);
    // Zero is allowed and means that the box sets no size of its own, which is why the range above
    // starts at 0. Sizes between 0 and the smallest font size are refused here.
    if (b.FontSize != 0 && b.FontSize < kMinFontSize) Fail(QStringLiteral("%1.FontSize: too small").arg(where));
    b.Anchor = Enum(o, "Anchor", kAnchors, b.Anchor, where);
    b.Param = Str(o, "Param", where);
    b.Field = Str(o, "Field", where);
    b.Text = Str(o, "Text", where);
    return b;
  }

  TRSection Section(const QJsonObject& o, const QString& where) {
    TRSection s;
    s.Height = Num(o, "Height", 0, 0, kMaxLength, where);
    const QJsonArray boxes = Arr(o, "Boxes", kMaxBoxes, where);
    for (qsizetype i = 0; i < boxes.size() && Error.isEmpty(); ++i) {
      // The path names the place in an error text, such as "PageHeader.Boxes[2].Width". Indexes
      // count from 0.
      const QString w = QStringLiteral("%1.Boxes[%2]").arg(where).arg(i);
      s.Boxes << Box(Obj(boxes.at(i), w), w);
    }
    return s;
  }

  TRDetail Detail(const QJsonObject& o) {
    TRDetail d;
    const QString w = QStringLiteral("Detail");
    d.TitleHeight = Num(o, "TitleHeight", d.TitleHeight, 0.05, kMaxLength, w);
    d.RowHeight = Num(o, "RowHeight", d.RowHeight, 0.05, kMaxLength, w);
    // Groups must be read before the columns, because each column's Group is looked up among them.
    const QJsonArray groups = Arr(o, "Groups", kMaxColumns, w);
    for (qsizetype i = 0; i < groups.size() && Error.isEmpty(); ++i) {
      const QString gw = QStringLiteral("Detail.Groups[%1]").arg(i);
      const QJsonObject g = Obj(groups.at(i), gw);
      d.Groups << TRGroup{Str(g, "Title", gw), Enum(g, "Align", kAligns, TRAlign::Center, gw)};
    }
    const QJsonArray cols = Arr(o, "Columns", kMaxColumns, w);
    for (qsizetype i = 0; i < cols.size() && Error.isEmpty(); ++i) {
      const QString cw = QStringLiteral("Detail.Columns[%1]").arg(i);
      const QJsonObject c = Obj(cols.at(i), cw);
      TRColumn col;
      col.Name = Str(c, "Name", cw);
      col.Caption = Str(c, "Caption", cw);
      col.Field = Str(c, "Field", cw);
      // The lower bound keeps every column wider than zero, so a detail with columns has a width
      // above zero.
      col.Width = Num(c, "Width", col.Width, 0.01, kMaxLength, cw);
      col.Align = Enum(c, "Align", kAligns, col.Align, cw);
      col.TitleAlign = Enum(c, "TitleAlign", kAligns, col.TitleAlign, cw);
      col.Group = Str(c, "Group", cw);
      // An empty Group means that the column stands under no group title; any other must equal a
      // group's Title exactly.
      if (!col.Group.isEmpty() && !d.FindGroup(col.Group))
        Fail(QStringLiteral("%1.Group: no group %2").arg(cw, col.Group));
      d.Columns << col;
    }
    return d;
  }
};

// ---- writing, members in a fixed order

class TWriter {
public:
  QByteArray Out;
  int Depth = 0;

  // Lets Qt do the escaping: the text is written as a list of one entry and the two brackets are
  // cut off, so ["a\"b"] becomes "a\"b" with its quotes kept.
  static QByteArray Quote(const QString& s) {
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
  }
  // Writes the shortest digits that read back as the same double, independent of the locale: 0.1
  // gives 0.1 and 21.0 gives 21. Such a text has at most 24 characters, so the buffer is large
  // enough. to_chars adds no end mark, hence the length from r.ptr.
  static QByteArray Number(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, static_cast<qsizetype>(r.ptr - buf));
  }
  void Indent() { Out.append(QByteArray(Depth * 2, ' ')); }

  // An object: Open, then Key/values separated by Next, then Close.
  void Open(char c) {
    Out += c;
    ++Depth;
    First = true;
  }
  // If First is still set nothing was written since Open, and the brackets close on the same line
  // as "[]" or "{}".
  void Close(char c) {
    --Depth;
    if (!First) {
      Out += '\n';
      Indent();
    }
    Out += c;
    // The closed list or object is itself an entry of the one around it, so the next entry there
    // needs a comma.
    First = false;
  }
  // The key goes out without escaping, so it must be a plain name.
  void Key(const char* k) {
    Item();
    Out += '"';
    Out += k;
    Out += "\": ";
  }
  // Puts the comma before an entry instead of after it, so none is left behind the last one. Key
  // calls this itself; entries of a list call it directly.
  void Item() {
    if (!First) Out += ',';
    Out += '\n';
    Indent();
    First = false;
  }
  void Str(const char* k, const QString& v) {
    Key(k);
    Out += Quote(v);
  }
  void Num(const char* k, double v) {
    Key(k);
    Out += Number(v);
  }
  // Writes v between quotes without escaping: for constants such as the enumeration names. Texts
  // from the template go through Str.
  void Raw(const char* k, const char* v) {
    Key(k);
    Out += '"';
    Out += v;
    Out += '"';
  }

  void Section(const char* k, const TRSection& s) {
    Key(k);
    Open('{');
    Num("Height", s.Height);
    Key("Boxes");
    Open('[');
    for (const TRBox& b : s.Boxes) {
      Item();
      // A box on one line keeps a section readable in the designer.
      Out += "{\"Name\": " + Quote(b.Name) + ", \"Kind\": \"" + NameOf(kKinds, b.Kind) + "\", \"Left\": " +
             Number(b.Left) + ", \"Top\": " + Number(b.Top) + ", \"Width\": " + Number(b.Width) +
             ", \"Height\": " + Number(b.Height) + ", \"Align\": \"" + NameOf(kAligns, b.Align) + '"';
      // The size, anchor, parameter and field are written only when set; the reader gives the same
      // defaults for missing members.
      if (b.FontSize != 0) Out += ", \"FontSize\": " + Number(b.FontSize);
      if (b.Anchor != TRAnchor::None) Out += QByteArray(", \"Anchor\": \"") + NameOf(kAnchors, b.Anchor) + '"';
      if (!b.Param.isEmpty()) Out += ", \"Param\": " + Quote(b.Param);
      if (!b.Field.isEmpty()) Out += ", \"Field\": " + Quote(b.Field);
      Out += ", \"Text\": " + Quote(b.Text) + '}';
    }
    Close(']');
    Close('}');
  }

private:
  // Whether the innermost open list or object is still empty. One flag is enough for all depths,
  // since after Close the outer one holds at least the part just closed.
  bool First = true;
};

}  // namespace

QString AlignName(TRAlign a) { return QLatin1String(NameOf(kAligns, a)); }

// ---- page and font

QSizeF TRPage::PortraitSize() const {
  if (IsCustomPaper(Paper)) return {CustomWidth, CustomHeight};
  // Loading refuses unknown papers, but Paper can also be set directly; an unknown name then
  // counts as A4.
  const auto id = Papers().value(Paper.toLower(), QPageSize::A4);
  const QSizeF mm = QPageSize::size(id, QPageSize::Millimeter);
  return {mm.width() / 10.0, mm.height() / 10.0};
}

QSizeF TRPage::PaperSize() const {
  const QSizeF s = PortraitSize();
  // Landscape swaps the sides: A4 becomes 29.7 x 21.0 cm.
  return Orientation == TROrientation::Landscape ? s.transposed() : s;
}

// Margins wider than the paper give 0, not a negative width.
double TRPage::PrintableWidth() const { return std::max(0.0, PaperSize().width() - LeftMargin - RightMargin); }
double TRPage::PrintableHeight() const { return std::max(0.0, PaperSize().height() - TopMargin - BottomMargin); }

// Takes the first family of the list that is installed, whatever its case. When none is, the last
// one is still returned and Qt picks a substitute for it.
QString TRFont::Family() const {
  const QStringList installed = QFontDatabase::families();
  for (const QString& f : Families)
    if (installed.contains(f, Qt::CaseInsensitive)) return f;
  return Families.isEmpty() ? QStringLiteral("WenQuanYi Micro Hei") : Families.last();
}

// ---- parts

TRBox* TRSection::FindBox(const QString& name) {
  for (TRBox& b : Boxes)
    if (b.Name == name) return &b;
  return nullptr;
}
// Shares the search of the other overload, which changes nothing, so casting the const away is
// harmless.
const TRBox* TRSection::FindBox(const QString& name) const { return const_cast<TRSection*>(this)->FindBox(name); }

TRColumn* TRDetail::FindColumn(const QString& name) {
  for (TRColumn& c : Columns)
    if (c.Name == name) return &c;
  return nullptr;
}
const TRGroup* TRDetail::FindGroup(const QString& title) const {
  for (const TRGroup& g : Groups)
    if (g.Title == title) return &g;
  return nullptr;
}
double TRDetail::Width() const {
  double w = 0;
  for (const TRColumn& c : Columns) w += c.Width;
  return w;
}

// ---- the template

void TReportTemplate::Clear() { *this = TReportTemplate{}; }

TRParam* TReportTemplate::FindParam(const QString& name) {
  for (TRParam& p : Params)
    if (p.Name == name) return &p;
  return nullptr;
}
const TRParam* TReportTemplate::FindParam(const QString& name) const {
  return const_cast<TReportTemplate*>(this)->FindParam(name);
}
// For a name that exists only the value changes: the parameter keeps its type and its place, and
// the type argument is ignored.
void TReportTemplate::AddParam(const QString& name, const QString& value, TRDataType type) {
  if (TRParam* p = FindParam(name)) {
    p->Value = value;
    return;
  }
  Params << TRParam{name, value, type};
}
// Unlike AddParam this never adds a parameter; an unknown name answers false.
bool TReportTemplate::SetParam(const QString& name, const QString& value) {
  TRParam* p = FindParam(name);
  if (!p) return false;
  p->Value = value;
  return true;
}

int TReportTemplate::FieldIndex(const QString& name) const { return static_cast<int>(Fields.indexOf(name)); }
// A field's index is also the place of its text in a detail record. New fields go to the end, so
// the indexes of the others stay valid, and a known name gives back its old index.
int TReportTemplate::AddField(const QString& name) {
  const int i = FieldIndex(name);
  if (i >= 0) return i;
  Fields << name;
  return static_cast<int>(Fields.size() - 1);
}

bool TReportTemplate::LoadFromText(const QByteArray& text, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // Checked before parsing, so an oversized text costs no parser work.
  if (text.size() > kMaxTemplateBytes) return fail(QStringLiteral("the text is larger than %1 bytes").arg(kMaxTemplateBytes));
  QJsonParseError pe;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
  if (pe.error != QJsonParseError::NoError) return fail(QStringLiteral("not JSON: %1 at %2").arg(pe.errorString()).arg(pe.offset));
  if (!doc.isObject()) return fail(QStringLiteral("not a JSON object"));
  const QJsonObject o = doc.object();
  if (o.value(u"Format").toString() != QLatin1String(kReportFormat))
    return fail(QStringLiteral("not a report template (Format)"));
  const QJsonValue ver = o.value(u"Version");
  // The version must be a whole number from 1: 1.5, 0 and the text "1" are all refused.
  if (!ver.isDouble() || ver.toDouble() != std::floor(ver.toDouble()) || ver.toDouble() < 1)
    return fail(QStringLiteral("no version"));
  if (ver.toDouble() > kReportVersion) return fail(QStringLiteral("version %1 is newer than %2").arg(ver.toDouble()).arg(kReportVersion));

  TReader r;
  // Everything is read into t, so a failed load leaves this template as it was. Parts missing from
  // the text keep the defaults t starts with.
  TReportTemplate t;
  if (o.contains(u"Page")) t.Page = r.Page(r.Obj(o.value(u"Page"), QStringLiteral("Page")));
  if (o.contains(u"Font")) t.Font = r.Font(r.Obj(o.value(u"Font"), QStringLiteral("Font")));
  const QJsonArray params = r.Arr(o, "Params", kMaxParams, QStringLiteral("template"));
  for (qsizetype i = 0; i < params.size() && r.Error.isEmpty(); ++i) {
    const QString w = QStringLiteral("Params[%1]").arg(i);
    const QJsonObject p = r.Obj(params.at(i), w);
    TRParam param{r.Str(p, "Name", w), r.Str(p, "Value", w), r.Enum(p, "Type", kTypes, TRDataType::Text, w)};
    if (param.Name.isEmpty()) r.Fail(w + QStringLiteral(": no name"));
    t.Params << param;
  }
  const QJsonArray fields = r.Arr(o, "Fields", kMaxFields, QStringLiteral("template"));
  for (const QJsonValue& f : fields) {
    if (!f.isString()) {
      r.Fail(QStringLiteral("Fields: not a field name"));
      break;
    }
    t.Fields << f.toString();
  }
  const struct {
    const char* Key;
    TRSection* Into;
  } sections[] = {{"PageHeader", &t.PageHeader}, {"PageFooter", &t.PageFooter}, {"ReportHeader", &t.ReportHeader}};
  // A missing section keeps its default, but one that is present must be an object: a null is
  // refused here.
  for (const auto& s : sections)
    if (o.contains(QLatin1String(s.Key)))
      *s.Into = r.Section(r.Obj(o.value(QLatin1String(s.Key)), QLatin1String(s.Key)), QLatin1String(s.Key));
  // The report footer and the detail are optional, so null counts as absent for both and leaves
  // them unset.
  if (o.contains(u"ReportFooter") && !o.value(u"ReportFooter").isNull())
    t.ReportFooter = r.Section(r.Obj(o.value(u"ReportFooter"), QStringLiteral("ReportFooter")), QStringLiteral("ReportFooter"));
  if (o.contains(u"Detail") && !o.value(u"Detail").isNull())
    t.Detail = r.Detail(r.Obj(o.value(u"Detail"), QStringLiteral("Detail")));
  // The one place where refusals from all the parts above are answered; it must stay before the
  // move into this template.
  if (!r.Error.isEmpty()) return fail(r.Error);
  *this = std::move(t);
  return true;
}

bool TReportTemplate::LoadFromFile(const QString& file, QString* error) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  if (f.size() > kMaxTemplateBytes) {
    if (error) *error = QStringLiteral("the file is larger than %1 bytes").arg(kMaxTemplateBytes);
    return false;
  }
  // Read one byte more than allowed: a file that grows meanwhile is refused too.
  return LoadFromText(f.read(kMaxTemplateBytes + 1), error);
}

QByteArray TReportTemplate::SaveToText() const {
  TWriter w;
  w.Open('{');
  w.Raw("Format", kReportFormat);
  w.Key("Version");
  // Writes the current version, whichever version the template was loaded from.
  w.Out += QByteArray::number(kReportVersion);

  w.Key("Page");
  w.Open('{');
  w.Str("Paper", Page.Paper);
  // Mirrors the reader, which looks at these two only for a custom paper.
  if (IsCustomPaper(Page.Paper)) {
    w.Num("Width", Page.CustomWidth);
    w.Num("Height", Page.CustomHeight);
  }
  w.Raw("Orientation", NameOf(kOrients, Page.Orientation));
  w.Num("LeftMargin", Page.LeftMargin);
  w.Num("TopMargin", Page.TopMargin);
  w.Num("RightMargin", Page.RightMargin);
  w.Num("BottomMargin", Page.BottomMargin);
  w.Close('}');

  w.Key("Font");
  w.Open('{');
  w.Key("Families");
  w.Open('[');
  for (const QString& f : Font.Families) {
    w.Item();
    w.Out += TWriter::Quote(f);
  }
  w.Close(']');
  w.Num("Size", Font.Size);
  w.Close('}');

  w.Key("Params");
  w.Open('[');
  for (const TRParam& p : Params) {
    w.Item();
    w.Out += "{\"Name\": " + TWriter::Quote(p.Name) + ", \"Value\": " + TWriter::Quote(p.Value) + ", \"Type\": \"" +
             NameOf(kTypes, p.Type) + "\"}";
  }
  w.Close(']');

  w.Key("Fields");
  w.Open('[');
  for (const QString& f : Fields) {
    w.Item();
    w.Out += TWriter::Quote(f);
  }
  w.Close(']');

  w.Section("PageHeader", PageHeader);
  w.Section("PageFooter", PageFooter);
  w.Section("ReportHeader", ReportHeader);
  // An unset footer is left out entirely, so it is still unset after loading; a footer without
  // boxes is written and comes back as an empty section.
  if (ReportFooter) w.Section("ReportFooter", *ReportFooter);

  if (Detail) {
    w.Key("Detail");
    w.Open('{');
    w.Num("TitleHeight", Detail->TitleHeight);
    w.Num("RowHeight", Detail->RowHeight);
    w.Key("Groups");
    w.Open('[');
    for (const TRGroup& g : Detail->Groups) {
      w.Item();
      w.Out += "{\"Title\": " + TWriter::Quote(g.Title) + ", \"Align\": \"" + NameOf(kAligns, g.Align) + "\"}";
    }
    w.Close(']');
    w.Key("Columns");
    w.Open('[');
    for (const TRColumn& c : Detail->Columns) {
      w.Item();
      // Group is written even when empty; the reader takes the empty text as no group.
      w.Out += "{\"Name\": " + TWriter::Quote(c.Name) + ", \"Caption\": " + TWriter::Quote(c.Caption) +
               ", \"Field\": " + TWriter::Quote(c.Field) + ", \"Width\": " + TWriter::Number(c.Width) +
               ", \"Align\": \"" + NameOf(kAligns, c.Align) + "\", \"TitleAlign\": \"" +
               NameOf(kAligns, c.TitleAlign) + "\", \"Group\": " + TWriter::Quote(c.Group) + '}';
    }
    w.Close(']');
    w.Close('}');
  }
  w.Close('}');
  w.Out += '\n';
  return w.Out;
}

bool TReportTemplate::SaveToFile(const QString& file, QString* error) const {
  QSaveFile f(file);
  // The steps run in order and stop at the first failure. Until commit succeeds the old file stays
  // in place, and a QSaveFile that was not committed drops its temporary file when it goes.
  if (!f.open(QIODevice::WriteOnly) || f.write(SaveToText()) < 0 || !f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

}  // namespace hsp
