#include "WorkbookReader.h"

#include "XlsBook.h"

#include <freexl.h>
#include <unzip.h>

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace hsp {

QString WorkbookDamagedText() { return QStringLiteral("文件损坏或格式与内容不符！"); }

namespace {

// The characters of a number's cell text (see WorkbookNumberText) in buf;
// empty for infinities and NaN.
std::string_view NumberChars(double value, char (&buf)[512]) {
  if (!std::isfinite(value)) return {};
  std::to_chars_result r;
  if (value == std::floor(value) && std::fabs(value) < 9e15) {
    r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
    return std::string_view(buf, static_cast<size_t>(r.ptr - buf));
  }
  // the shortest text that reads back as the same number, never with an
  // exponent; rounded to 10 decimals when it needs more
  r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (r.ec != std::errc()) return {};
  std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
  const size_t dot = text.find('.');
  if (dot != std::string_view::npos && text.size() - dot - 1 > 10) {
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 10);
    if (r.ec != std::errc()) return {};
    text = std::string_view(buf, static_cast<size_t>(r.ptr - buf));
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
  }
  return text == "-0" ? std::string_view("0") : text;
}

}  // namespace

QString WorkbookNumberText(double value) {
  char buf[512];
  const std::string_view text = NumberChars(value, buf);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

std::atomic<qint64> gMaxEntrySize{TWorkbookReader::cDefaultMaxEntrySize};
std::atomic<qint64> gMaxTotalSize{TWorkbookReader::cDefaultMaxTotalSize};
std::atomic<qint64> gTimeLimitMs{TWorkbookReader::cDefaultTimeLimitMs};

// What reading one workbook may still spend: inflated bytes over all its
// parts (a part read twice counts twice), and time.
struct TBudget {
  qint64 Left = 0;
  qint64 LimitMs = 0;
  QElapsedTimer Clock;
  TBudget() : Left(gMaxTotalSize.load()), LimitMs(gTimeLimitMs.load()) { Clock.start(); }
  // Takes n bytes; false once the bytes or the time are spent.
  bool Take(qint64 n) {
    Left -= n;
    return Left >= 0 && Clock.elapsed() <= LimitMs;
  }
};

// The largest sheet a spreadsheet program makes; a reference beyond it is
// taken for a damaged or hostile file.
constexpr int cMaxRow = 1048576;
constexpr int cMaxCol = 16384;

// A text in the workbook's pool of characters.
struct TText {
  uint32_t Off = 0;
  uint32_t Len = 0;
};

struct TCell {
  int Row;
  int Col;
  TText Text;
};

// The most characters the texts of one workbook may hold.
constexpr qsizetype cMaxPool = qsizetype(1) << 30;

// Thrown inside the readers for a file that is damaged or not what it says.
struct TDamaged {};

// One entry of an open zip archive as a sequential device: the inflated
// bytes, refused past the cap (the declared size is not trusted).
class TZipEntryDevice : public QIODevice {
 public:
  TZipEntryDevice(unzFile uf, qint64 cap, TBudget& budget) : FZip(uf), FCap(cap), FBudget(budget) {}
  bool isSequential() const override { return true; }
  bool Broken() const { return FBroken; }
  bool atEnd() const override { return FEnd && QIODevice::bytesAvailable() == 0; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    // a damaged or oversized entry ends the data: the XML reader then stops
    // at a premature end, and Broken() tells why
    if (FEnd || maxSize <= 0) return 0;
    const unsigned ask = static_cast<unsigned>(std::min<qint64>(maxSize, 1 << 20));
    const int n = unzReadCurrentFile(FZip, data, ask);
    if (n < 0) {
      FBroken = FEnd = true;
      return 0;
    }
    if (n == 0) FEnd = true;
    FDone += n;
    if (FDone > FCap || !FBudget.Take(n)) {
      FBroken = FEnd = true;
      return 0;
    }
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  unzFile FZip;
  qint64 FCap;
  TBudget& FBudget;
  qint64 FDone = 0;
  bool FEnd = false;
  bool FBroken = false;
};

// The column (from 1) and row (from 1) of a reference like "AB12"; false
// for anything else or beyond the largest sheet.
bool ParseRef(QStringView ref, int& col, int& row) {
  int i = 0, c = 0, r = 0;
  const int n = static_cast<int>(ref.size());
  while (i < n && ref[i] >= u'A' && ref[i] <= u'Z' && i < 3) c = c * 26 + (ref[i++].unicode() - u'A' + 1);
  if (i == 0 || i == n) return false;
  const int digits = i;
  while (i < n && ref[i] >= u'0' && ref[i] <= u'9' && i - digits < 8) r = r * 10 + (ref[i++].unicode() - u'0');
  if (i != n || i == digits || r < 1 || r > cMaxRow || c > cMaxCol) return false;
  col = c;
  row = r;
  return true;
}

// The number of a cell's value: [-+]digits[.digits][(e|E)[-+]digits], at
// least one digit before the exponent. One beyond the range of a double
// ("1.797693134862316e+308", the largest double as some writers round it)
// reads as the largest double of its sign, as other spreadsheet readers
// take it; one too small for a double reads as 0. Anything else is damage.
double XmlNumber(const QString& v) {
  const QByteArray a = v.toLatin1();
  const char* p = a.constData();
  const char* end = p + a.size();
  const char* q = p;
  const bool negative = *q == '-';
  if (*q == '-' || *q == '+') ++q;
  const char* mantissa = q;
  // the decimal magnitude: integer digits after leading zeros, or minus the
  // zeros after the point before the first other digit
  int digits = 0, magnitude = 0;
  bool seen = false;
  while (q < end && *q >= '0' && *q <= '9') {
    seen = seen || *q != '0';
    if (seen) ++magnitude;
    ++q, ++digits;
  }
  if (q < end && *q == '.') {
    ++q;
    while (q < end && *q >= '0' && *q <= '9') {
      if (!seen && *q == '0') --magnitude;
      seen = seen || *q != '0';
      ++q, ++digits;
    }
  }
  if (digits == 0) throw TDamaged();
  long exponent = 0;
  if (q < end && (*q == 'e' || *q == 'E')) {
    ++q;
    const bool down = q < end && *q == '-';
    if (q < end && (*q == '-' || *q == '+')) ++q;
    if (q == end || !(*q >= '0' && *q <= '9')) throw TDamaged();
    while (q < end && *q >= '0' && *q <= '9') exponent = std::min(exponent * 10 + (*q++ - '0'), 100000L);
    if (down) exponent = -exponent;
  }
  if (q != end) throw TDamaged();
  double d = 0;
  const auto r = std::from_chars(mantissa, end, d);
  if (r.ec == std::errc::result_out_of_range)
    d = seen && magnitude + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
  else if (r.ec != std::errc() || r.ptr != end)
    throw TDamaged();
  return negative ? -d : d;
}

// A whole number given as digits stays as written (no precision lost), any
// other number goes through WorkbookNumberText.
QString XmlNumberText(const QString& v) {
  const QStringView s(v);
  qsizetype i = s.startsWith(u'-') ? 1 : 0;
  bool digits = i < s.size() && s.size() - i <= 15;
  for (qsizetype k = i; digits && k < s.size(); ++k) digits = s[k] >= u'0' && s[k] <= u'9';
  if (digits) {
    while (i + 1 < s.size() && s[i] == u'0') ++i;
    const QString body = s.mid(i).toString();
    return (s.startsWith(u'-') && body != QLatin1String("0")) ? QLatin1Char('-') + body : body;
  }
  return WorkbookNumberText(XmlNumber(v));
}

// A text with its escapes decoded: "_xHHHH_" (four hexadecimal digits) is
// the character of that code, so "_x000D_" a carriage return and
// "_x005F_" the "_" that keeps the next "_xHHHH_" from being decoded
// ("_x005F_x0041_" reads "_x0041_").
QString Unescaped(QString text) {
  qsizetype at = text.indexOf(QLatin1String("_x"));
  if (at < 0) return text;
  auto hex = [](QChar c) {
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? u - u'0' : u >= u'a' && u <= u'f' ? u - u'a' + 10 : u >= u'A' && u <= u'F' ? u - u'A' + 10 : -1;
  };
  QString out;
  out.reserve(text.size());
  qsizetype from = 0;
  for (; at >= 0; at = text.indexOf(QLatin1String("_x"), at)) {
    int code = 0;
    bool ok = at + 7 <= text.size() && text[at + 6] == u'_';
    for (int k = 2; ok && k < 6; ++k) {
      const int h = hex(text[at + k]);
      ok = h >= 0;
      code = code * 16 + h;
    }
    if (!ok) {
      ++at;
      continue;
    }
    out += QStringView(text).mid(from, at - from);
    out += QChar(static_cast<char16_t>(code));
    at += 7;
    from = at;
  }
  out += QStringView(text).mid(from);
  return out;
}

bool More(const QXmlStreamReader& x) { return !x.atEnd() && !x.hasError(); }

// Reads the text of a shared or inline string: the plain <t>, or the <t> of
// each rich-text run joined; phonetic runs (<rPh>) are left out. The reader
// stands on the start of the element and ends on its end.
QString ReadRichText(QXmlStreamReader& x) {
  QString text;
  int depth = 1;
  while (depth > 0 && More(x)) {
    const auto t = x.readNext();
    if (t == QXmlStreamReader::StartElement) {
      if (x.name() == u"t")
        text += x.readElementText(QXmlStreamReader::IncludeChildElements);
      else if (x.name() == u"rPh")
        x.skipCurrentElement();
      else
        ++depth;
    } else if (t == QXmlStreamReader::EndElement) {
      --depth;
    } else if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference) {
      throw TDamaged();
    }
  }
  return Unescaped(text);
}

void CheckXml(const QXmlStreamReader& x, const TZipEntryDevice& dev) {
  if (dev.Broken() || x.hasError()) throw TDamaged();
}

void Prepare(QXmlStreamReader& x) {
  x.setNamespaceProcessing(true);
  // Workbook parts never declare entities; a document that does is refused
  // at its DTD, and the limit stops expansion before that is seen.
  x.setEntityExpansionLimit(64);
}

}  // namespace

struct TWorkbookReader::TImpl {
  struct TSheet {
    QString Name;
    int LastRow = 0;
    std::vector<TCell> Cells;  // sorted by row, then column
    // Where each row's cells start in Cells (RowStart[r] .. RowStart[r + 1]),
    // kept when the rows are not much sparser than the cells; else the cell
    // is found by binary search.
    std::vector<uint32_t> RowStart;
  };
  EFormat Format = EFormat::None;
  QString Error;
  // Every text of every cell, one after the other: a cell holds where its
  // text lies, so a sheet costs no allocation per cell.
  QString Pool;
  QStringDecoder Utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};

  // Room for n more characters in the pool, growing it by doubling.
  void Room(qsizetype n) {
    const qsizetype need = Pool.size() + n;
    if (need > cMaxPool) throw TDamaged();
    if (need > Pool.capacity()) Pool.reserve(std::max(need, std::min(cMaxPool, 2 * Pool.capacity() + 4096)));
  }
  TText Put(QStringView text) {
    Room(text.size());
    const TText t{static_cast<uint32_t>(Pool.size()), static_cast<uint32_t>(text.size())};
    Pool.append(text);
    return t;
  }
  TText PutLatin1(std::string_view text) {
    Room(static_cast<qsizetype>(text.size()));
    const TText t{static_cast<uint32_t>(Pool.size()), static_cast<uint32_t>(text.size())};
    Pool.append(QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())));
    return t;
  }
  // UTF-8 decoded straight into the pool (never more characters than bytes).
  TText PutUtf8(const char* text) {
    const qsizetype n = static_cast<qsizetype>(std::strlen(text));
    Room(n);
    const qsizetype at = Pool.size();
    Pool.resize(at + n);
    QChar* end = Utf8.appendToBuffer(Pool.data() + at, QByteArrayView(text, n));
    Pool.resize(end - Pool.constData());
    return {static_cast<uint32_t>(at), static_cast<uint32_t>(Pool.size() - at)};
  }
  std::vector<TSheet> Sheets;

  void Finish(TSheet& s) {
    auto less = [](const TCell& a, const TCell& b) { return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col; };
    if (!std::is_sorted(s.Cells.begin(), s.Cells.end(), less)) {
      std::stable_sort(s.Cells.begin(), s.Cells.end(), less);
      // a cell given twice keeps its last text
      std::vector<TCell> kept;
      kept.reserve(s.Cells.size());
      for (TCell& c : s.Cells) {
        if (!kept.empty() && kept.back().Row == c.Row && kept.back().Col == c.Col)
          kept.back().Text = c.Text;
        else
          kept.push_back(c);
      }
      s.Cells.swap(kept);
    }
    if (s.Cells.capacity() > 2 * s.Cells.size() + 1024) s.Cells.shrink_to_fit();
    s.LastRow = s.Cells.empty() ? 0 : s.Cells.back().Row;
    s.RowStart.clear();
    if (!s.Cells.empty() && static_cast<size_t>(s.LastRow) <= 4 * s.Cells.size() + 1024) {
      s.RowStart.assign(static_cast<size_t>(s.LastRow) + 2, 0);
      for (const TCell& c : s.Cells) ++s.RowStart[static_cast<size_t>(c.Row) + 1];
      for (size_t r = 1; r < s.RowStart.size(); ++r) s.RowStart[r] += s.RowStart[r - 1];
    }
  }

  // ---- .xls

  bool ReadXls(const QString& fileName, const QByteArray& path) {
    // freexl joins a shared string continued across records wrongly (and
    // may lose the sheets after it): where the table runs on into CONTINUE
    // records the workbook is taken as read by our own reader (which reads
    // the cells only then)
    const TXlsBook own = ReadXlsBook(fileName, EXlsCells::WhenContinued);
    if (!own.Ok || !own.Continued) return ReadXlsCells(path);
    Sheets.resize(own.Sheets.size());
    // a shared string goes into the pool once, at its first cell
    std::vector<TText> shared(own.Strings.size());
    std::vector<bool> put(own.Strings.size(), false);
    for (size_t i = 0; i < own.Sheets.size(); ++i) {
      TSheet& s = Sheets[i];
      s.Name = own.Sheets[i].Name;
      s.Cells.reserve(own.Sheets[i].Cells.size());
      for (const TXlsCell& c : own.Sheets[i].Cells) {
        char buf[512];
        TText text;
        switch (c.Kind) {
          case TXlsCell::EKind::Number: text = PutLatin1(NumberChars(c.Number, buf)); break;
          case TXlsCell::EKind::Text: text = Put(own.Texts[c.Index]); break;
          case TXlsCell::EKind::Shared:
            if (!put[c.Index]) {
              shared[c.Index] = Put(own.Strings[c.Index]);
              put[c.Index] = true;
            }
            text = shared[c.Index];
            break;
        }
        if (text.Len > 0) s.Cells.push_back({c.Row + 1, c.Col + 1, text});
      }
      Finish(s);
    }
    return true;
  }

  bool ReadXlsCells(const QByteArray& path) {
    const void* h = nullptr;
    const int rc = freexl_open(path.constData(), &h);
    struct TClose {
      const void* H;
      ~TClose() {
        if (H) freexl_close(H);
      }
    } closer{h};
    if (rc != FREEXL_OK || !h) return false;
    unsigned int info = 0;
    if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) != FREEXL_OK || info == FREEXL_BIFF_OBFUSCATED) return false;
    unsigned int count = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count > 0xFFFF) return false;
    Sheets.resize(count);
    for (unsigned short i = 0; i < count; ++i) {
      TSheet& s = Sheets[i];
      const char* name = nullptr;
      if (freexl_get_worksheet_name(h, i, &name) != FREEXL_OK) return false;
      s.Name = QString::fromUtf8(name ? name : "");
      unsigned int rows = 0;
      unsigned short cols = 0;
      if (freexl_select_active_worksheet(h, i) != FREEXL_OK || freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK)
        return false;
      const size_t cells = std::min<size_t>(static_cast<size_t>(rows) * cols, 1u << 22);
      s.Cells.reserve(cells);
      // about six characters a cell, as a list of goods has
      Room(static_cast<qsizetype>(std::min<size_t>(cells, 1u << 20)) * 6);
      for (unsigned int r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < cols; ++c) {
          FreeXL_CellValue v;
          if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) return false;
          TText text;
          char buf[512];
          switch (v.type) {
            case FREEXL_CELL_INT: text = PutLatin1(NumberChars(v.value.int_value, buf)); break;
            case FREEXL_CELL_DOUBLE: text = PutLatin1(NumberChars(v.value.double_value, buf)); break;
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
              if (v.value.text_value) text = PutUtf8(v.value.text_value);
              break;
            default: break;
          }
          if (text.Len > 0) s.Cells.push_back({static_cast<int>(r) + 1, c + 1, text});
        }
      Finish(s);
    }
    return true;
  }

  // ---- .xlsx

  struct TZip {
    unzFile Uf = nullptr;
    ~TZip() {
      if (Uf) unzClose(Uf);
    }
  };

  // Runs read over the XML of one entry; false when it is missing and
  // needed is false (a missing needed entry or a damaged one throws).
  template <class F>
  static bool ReadEntry(unzFile uf, TBudget& budget, const QString& name, bool needed, F&& read) {
    if (unzLocateFile(uf, name.toUtf8().constData(), 2) != UNZ_OK) {
      if (needed) throw TDamaged();
      return false;
    }
    unz_file_info64 fi{};
    if (unzGetCurrentFileInfo64(uf, &fi, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        fi.uncompressed_size > static_cast<ZPOS64_T>(gMaxEntrySize.load()) ||
        fi.uncompressed_size > static_cast<ZPOS64_T>(std::max<qint64>(budget.Left, 0)) || unzOpenCurrentFile(uf) != UNZ_OK)
      throw TDamaged();
    struct TCloseEntry {
      unzFile Uf;
      ~TCloseEntry() {
        if (Uf) unzCloseCurrentFile(Uf);
      }
    } closer{uf};
    TZipEntryDevice dev(uf, gMaxEntrySize, budget);
    dev.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QXmlStreamReader x(&dev);
    Prepare(x);
    read(x);
    // a document that ends early or carries an error is damaged
    while (More(x)) {
      const auto t = x.readNext();
      if (t == QXmlStreamReader::DTD) throw TDamaged();
    }
    CheckXml(x, dev);
    // the rest inflated too, so that the checksum of the entry is checked
    char rest[4096];
    while (dev.read(rest, sizeof rest) > 0) {
    }
    closer.Uf = nullptr;
    if (dev.Broken() || unzCloseCurrentFile(uf) != UNZ_OK) throw TDamaged();
    return true;
  }

  // The sheets of xl/workbook.xml, in order, with their relation ids.
  static std::vector<std::pair<QString, QString>> ReadWorkbook(unzFile uf, TBudget& budget) {
    std::vector<std::pair<QString, QString>> sheets;
    ReadEntry(uf, budget, QStringLiteral("xl/workbook.xml"), true, [&](QXmlStreamReader& x) {
      while (More(x)) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::DTD) throw TDamaged();
        if (t != QXmlStreamReader::StartElement || x.name() != u"sheet") continue;
        QString rid;
        for (const QXmlStreamAttribute& a : x.attributes())
          if (a.name() == u"id" && !a.namespaceUri().isEmpty()) rid = a.value().toString();
        sheets.emplace_back(x.attributes().value(QLatin1String("name")).toString(), rid);
      }
    });
    if (sheets.size() > 0xFFFF) throw TDamaged();
    return sheets;
  }

  // Relation id → part name in the archive.
  static QHash<QString, QString> ReadRels(unzFile uf, TBudget& budget) {
    QHash<QString, QString> rels;
    ReadEntry(uf, budget, QStringLiteral("xl/_rels/workbook.xml.rels"), true, [&](QXmlStreamReader& x) {
      while (More(x)) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::DTD) throw TDamaged();
        if (t != QXmlStreamReader::StartElement || x.name() != u"Relationship") continue;
        const QString target = x.attributes().value(QLatin1String("Target")).toString();
        // relative to xl/, or from the root when it starts with "/"
        QStringList parts;
        if (!target.startsWith(QLatin1Char('/'))) parts << QStringLiteral("xl");
        for (const QString& p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
          if (p == QLatin1String("..")) {
            if (parts.isEmpty()) throw TDamaged();
            parts.removeLast();
          } else if (p != QLatin1String(".")) {
            parts << p;
          }
        }
        const QString part = parts.join(QLatin1Char('/'));
        rels.insert(x.attributes().value(QLatin1String("Id")).toString(), part);
      }
    });
    return rels;
  }

  std::vector<TText> ReadSharedStrings(unzFile uf, TBudget& budget) {
    std::vector<TText> sst;
    ReadEntry(uf, budget, QStringLiteral("xl/sharedStrings.xml"), false, [&](QXmlStreamReader& x) {
      while (More(x)) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::DTD) throw TDamaged();
        if (t == QXmlStreamReader::StartElement && x.name() == u"si") sst.push_back(Put(ReadRichText(x)));
      }
    });
    return sst;
  }

  void ReadSheet(unzFile uf, TBudget& budget, const QString& part, const std::vector<TText>& sst, TSheet& s) {
    ReadEntry(uf, budget, part, true, [&](QXmlStreamReader& x) {
      int row = 0, col = 0;
      while (More(x)) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::DTD) throw TDamaged();
        if (t != QXmlStreamReader::StartElement) continue;
        const QStringView name = x.name();
        if (name == u"row") {
          const QStringView r = x.attributes().value(QLatin1String("r"));
          if (r.isEmpty()) {
            ++row;
          } else {
            bool ok = false;
            const int n = r.toInt(&ok);
            if (!ok || n < 1 || n > cMaxRow) throw TDamaged();
            row = n;
          }
          col = 0;
        } else if (name == u"c") {
          const QXmlStreamAttributes a = x.attributes();
          const QStringView ref = a.value(QLatin1String("r"));
          if (ref.isEmpty()) {
            if (row < 1 || ++col > cMaxCol) throw TDamaged();
          } else if (!ParseRef(ref, col, row)) {
            throw TDamaged();
          }
          const QString type = a.value(QLatin1String("t")).toString();
          QString v;
          bool has = false;
          while (More(x)) {
            const auto ct = x.readNext();
            if (ct == QXmlStreamReader::EndElement && x.name() == u"c") break;
            if (ct == QXmlStreamReader::DTD) throw TDamaged();
            if (ct != QXmlStreamReader::StartElement) continue;
            if (x.name() == u"v") {
              v = x.readElementText();
              has = true;
            } else if (x.name() == u"is") {
              v = ReadRichText(x);
              has = true;
            } else {
              x.skipCurrentElement();
            }
          }
          if (!has) continue;
          TText text;
          if (type == u"s") {
            bool ok = false;
            const qlonglong i = v.trimmed().toLongLong(&ok);
            if (!ok || i < 0 || i >= static_cast<qlonglong>(sst.size())) throw TDamaged();
            text = sst[static_cast<size_t>(i)];
          } else if (type == u"b") {
            text = PutLatin1(v.trimmed() == u"1" ? "TRUE" : "FALSE");
          } else if (type.isEmpty() || type == u"n") {
            if (!v.isEmpty()) text = Put(XmlNumberText(v.trimmed()));
          } else {
            text = Put(type == u"str" ? Unescaped(v) : v);  // str, e, d: as written
          }
          if (text.Len > 0) s.Cells.push_back({row, col, text});
        }
      }
    });
  }

  bool ReadXlsx(const QByteArray& path) {
    TZip zip;
    zip.Uf = unzOpen64(path.constData());
    if (!zip.Uf) return false;
    try {
      TBudget budget;
      const auto sheets = ReadWorkbook(zip.Uf, budget);
      const QHash<QString, QString> rels = ReadRels(zip.Uf, budget);
      const std::vector<TText> sst = ReadSharedStrings(zip.Uf, budget);
      Sheets.resize(sheets.size());
      for (size_t i = 0; i < sheets.size(); ++i) {
        Sheets[i].Name = sheets[i].first;
        const auto it = rels.constFind(sheets[i].second);
        if (it == rels.constEnd()) throw TDamaged();
        ReadSheet(zip.Uf, budget, it.value(), sst, Sheets[i]);
        Finish(Sheets[i]);
      }
    } catch (const TDamaged&) {
      return false;
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

  const TSheet* Sheet(int i) const {
    return i >= 0 && static_cast<size_t>(i) < Sheets.size() ? &Sheets[static_cast<size_t>(i)] : nullptr;
  }
};

TWorkbookReader::TWorkbookReader() : d(std::make_unique<TImpl>()) {}
TWorkbookReader::~TWorkbookReader() = default;

void TWorkbookReader::SetMaxEntrySize(qint64 bytes) { gMaxEntrySize = bytes > 0 ? bytes : cDefaultMaxEntrySize; }
void TWorkbookReader::SetMaxTotalSize(qint64 bytes) { gMaxTotalSize = bytes > 0 ? bytes : cDefaultMaxTotalSize; }
void TWorkbookReader::SetTimeLimit(qint64 ms) { gTimeLimitMs = ms > 0 ? ms : cDefaultTimeLimitMs; }

TWorkbookReader::EFormat TWorkbookReader::FormatOf(const QString& fileName) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return EFormat::None;
  const QByteArray head = f.read(8);
  static const char ole2[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  if (head == QByteArray(ole2, 8)) return EFormat::Xls;
  if (head.startsWith(QByteArray("PK\x03\x04", 4))) return EFormat::Xlsx;
  return EFormat::None;
}

bool TWorkbookReader::Open(const QString& fileName) {
  Close();
  if (!QFile::exists(fileName) || !QFile(fileName).open(QIODevice::ReadOnly)) {
    d->Error = QStringLiteral("无法打开文件：") + fileName;
    return false;
  }
  const QByteArray path = QFile::encodeName(fileName);
  d->Format = FormatOf(fileName);
  bool ok = false;
  try {
    ok = (d->Format == EFormat::Xls && d->ReadXls(fileName, path)) || (d->Format == EFormat::Xlsx && d->ReadXlsx(path));
  } catch (const TDamaged&) {
    ok = false;
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) {
    Close();
    d->Error = WorkbookDamagedText();
  }
  return ok;
}

void TWorkbookReader::Close() {
  d->Sheets.clear();
  d->Sheets.shrink_to_fit();
  d->Pool = QString();
  d->Format = EFormat::None;
  d->Error.clear();
}

QString TWorkbookReader::ErrorText() const { return d->Error; }
TWorkbookReader::EFormat TWorkbookReader::Format() const { return d->Format; }
int TWorkbookReader::SheetCount() const { return static_cast<int>(d->Sheets.size()); }

QString TWorkbookReader::SheetName(int sheet) const {
  const auto* s = d->Sheet(sheet);
  return s ? s->Name : QString();
}

int TWorkbookReader::LastRow(int sheet) const {
  const auto* s = d->Sheet(sheet);
  return s ? s->LastRow : 0;
}

QString TWorkbookReader::CellText(int sheet, int col, int row) const {
  const auto* s = d->Sheet(sheet);
  if (!s || row < 1 || row > s->LastRow) return QString();
  auto from = s->Cells.begin(), to = s->Cells.end();
  if (!s->RowStart.empty()) {
    from = s->Cells.begin() + s->RowStart[static_cast<size_t>(row)];
    to = s->Cells.begin() + s->RowStart[static_cast<size_t>(row) + 1];
  }
  auto it = std::lower_bound(from, to, std::make_pair(row, col), [](const TCell& c, const std::pair<int, int>& k) {
    return c.Row != k.first ? c.Row < k.first : c.Col < k.second;
  });
  if (it == to || it->Row != row || it->Col != col) return QString();
  return QString(d->Pool.constData() + it->Text.Off, static_cast<qsizetype>(it->Text.Len));
}

}  // namespace hsp
