/*
 * Decodes an ".xls" workbook from its raw bytes into sheets of cells. ReadXlsBook loads the file
 * into a TCfb, which follows the sector chains to the "Workbook" stream, then walks that stream's
 * records twice over: first the workbook part for sheets, formats and shared strings, then the
 * cells from each sheet's own offset. Shared strings are decoded after the workbook part has been
 * read to its end, because their records are first gathered in a TSegments. Records and segments
 * point into the stream, which may itself point into the TCfb, so the TCfb has to outlive them.
 * Broken structure throws TBad, caught in ReadXlsBook.
 */
#include "XlsBook.h"

#include <QDate>
#include <QFile>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace hsp {

namespace {

// The largest ".xls" read here; freexl reads the whole file into memory too.
constexpr qint64 cMaxFile = qint64(512) << 20;

// Ends a sector chain normally; Chained stops here without an error.
constexpr uint32_t cEndOfChain = 0xFFFFFFFE;
// A sector that belongs to no chain; meeting one while following a chain means the table is
// broken.
constexpr uint32_t cFreeSect = 0xFFFFFFFF;

// Thrown wherever sizes, offsets or chains contradict each other. It carries no detail, since
// ReadXlsBook turns it into an empty result.
struct TBad {};

// U16 and U32 put little-endian values together byte by byte, so p needs no alignment. Neither
// checks bounds: the caller must know that 2 or 4 bytes are there.
uint16_t U16(const uchar* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uchar* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// The compound file: its sectors, the sector chains and the streams.
class TCfb {
 public:
  explicit TCfb(QByteArray bytes) : Bytes(std::move(bytes)) {
    static const uchar sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    P = reinterpret_cast<const uchar*>(Bytes.constData());
    N = static_cast<size_t>(Bytes.size());
    // The length is tested first, so the header fields read below, up to offset 0x200, lie inside
    // the file.
    if (N < 512 || std::memcmp(P, sig, 8) != 0 || U16(P + 0x1C) != 0xFFFE) throw TBad();
    const unsigned shift = U16(P + 0x1E), miniShift = U16(P + 0x20);
    // Just 512-byte (shift 9) and 4096-byte (shift 12) sectors with 64-byte mini sectors are
    // accepted; the shifts below rely on it.
    if ((shift != 9 && shift != 12) || miniShift != 6) throw TBad();
    SecSize = 1u << shift;
    // a last sector cut short reads as if filled with zeros
    if (N % SecSize) Bytes.append(QByteArray(static_cast<qsizetype>(SecSize - N % SecSize), '\0'));
    // The append may have moved the buffer, so the pointer and the length are taken anew.
    P = reinterpret_cast<const uchar*>(Bytes.constData());
    N = static_cast<size_t>(Bytes.size());
    MiniSize = 1u << miniShift;
    // Streams shorter than this lie in the mini stream in small sectors; the others lie in
    // ordinary sectors.
    Cutoff = U32(P + 0x38);
    // The header takes up the first sector's space and is not counted: a file of 5120 bytes with
    // 512-byte sectors has 10 - 1 = 9 sectors, numbered 0 to 8. The padding above makes the
    // quotient at least 1, so this cannot wrap.
    Sectors = N / SecSize - 1;
    // the FAT sectors: 109 in the header, the rest in the DIFAT chain
    const uint32_t fatCount = U32(P + 0x2C);
    // A table cannot have more sectors than the file; this also bounds the loops and the reserve
    // below.
    if (fatCount > Sectors) throw TBad();
    std::vector<uint32_t> fatSecs;
    for (int i = 0; i < 109 && fatSecs.size() < fatCount; ++i) fatSecs.push_back(U32(P + 0x4C + 4 * i));
    uint32_t difat = U32(P + 0x44);
    size_t guard = 0;
    while (fatSecs.size() < fatCount) {
      // The guard counts the DIFAT sectors visited, so a chain that points back into itself ends
      // in an error instead of an endless loop.
      if (difat >= Sectors || ++guard > Sectors) throw TBad();
      const uchar* s = Sector(difat);
      // The last number in a DIFAT sector links to the next one, so a 512-byte sector names 127
      // FAT sectors, not 128.
      const uint32_t per = SecSize / 4 - 1;
      for (uint32_t i = 0; i < per && fatSecs.size() < fatCount; ++i) fatSecs.push_back(U32(s + 4 * i));
      difat = U32(s + 4 * per);
    }
    Fat.reserve(static_cast<size_t>(fatCount) * (SecSize / 4));
    // FAT sectors are joined in the order listed, as the position of a number in Fat is the sector
    // whose successor it gives.
    for (uint32_t f : fatSecs) {
      if (f >= Sectors) throw TBad();
      const uchar* s = Sector(f);
      for (uint32_t i = 0; i < SecSize / 4; ++i) Fat.push_back(U32(s + 4 * i));
    }
    // The directory's length is not taken from the header, so its chain is followed to the end
    // mark. Fat must be complete by now.
    Dir = Chained(U32(P + 0x30), Fat, SecSize, [this](uint32_t s) { return Sector(s); }, ~size_t(0));
    // Entry does not check its index; this makes entry 0 readable.
    if (Dir.size() < 128) throw TBad();
    // the root entry holds the mini stream
    Root = Entry(0);
    if (Root.Type != 5) throw TBad();
    MiniFat.clear();
    // The mini FAT is a table like Fat, but its links count 64-byte pieces of the mini stream. The
    // header's sector count caps how much of its chain is read.
    const QByteArray mf =
        Chained(U32(P + 0x3C), Fat, SecSize, [this](uint32_t s) { return Sector(s); }, size_t(U32(P + 0x40)) * SecSize);
    for (qsizetype i = 0; i + 4 <= mf.size(); i += 4) MiniFat.push_back(U32(reinterpret_cast<const uchar*>(mf.constData()) + i));
  }

  // The stream of that name in the directory; false when there is none.
  bool Stream(const QString& name, QByteArray& out) {
    // The directory is scanned from front to back instead of through its tree links, and the first
    // stream entry (type 2) with the name wins, whatever its case.
    for (size_t i = 0; i < static_cast<size_t>(Dir.size()) / 128; ++i) {
      const TEntry e = Entry(i);
      if (e.Type != 2 || e.Name.compare(name, Qt::CaseInsensitive) != 0) continue;
      if (e.Size >= Cutoff && Contiguous(e.Start, e.Size)) {
        // sectors one after the other, as writers leave a stream: read in
        // place (the compound file lives as long as this)
        out = QByteArray::fromRawData(reinterpret_cast<const char*>(Sector(e.Start)), static_cast<qsizetype>(e.Size));
        return true;
      }
      if (e.Size >= Cutoff) {
        // a stream's sectors lie in the file: never more room than it has
        const size_t room = static_cast<size_t>(std::min<uint64_t>(e.Size, uint64_t{Sectors} * SecSize)) + SecSize;
        out = Chained(e.Start, Fat, SecSize, [this](uint32_t s) { return Sector(s); }, e.Size, room);
      } else {
        // The mini stream is fetched when a small stream is first asked for and then kept. It must
        // be there before MiniSector runs.
        if (MiniStream.isNull())
          MiniStream = Chained(Root.Start, Fat, SecSize, [this](uint32_t s) { return Sector(s); }, Root.Size);
        out = Chained(e.Start, MiniFat, MiniSize, [this](uint32_t s) { return MiniSector(s); }, e.Size);
      }
      // Chained can stop early at an end mark, which leaves a stream shorter than its entry says.
      // It can also run past the size, as it adds whole sectors; the truncate below cuts that off.
      if (static_cast<uint64_t>(out.size()) < e.Size) throw TBad();
      out.truncate(static_cast<qsizetype>(e.Size));
      return true;
    }
    return false;
  }

 private:
  // One 128-byte directory entry, decoded; Start is a sector number in Fat or, for a small stream,
  // in MiniFat.
  struct TEntry {
    QString Name;
    int Type = 0;
    uint32_t Start = 0;
    uint64_t Size = 0;
  };

  const uchar* Sector(uint32_t s) const {
    if (s >= Sectors) throw TBad();
    // The + 1 steps over the header: with 512-byte sectors, sector 0 starts at byte 512 and sector
    // 3 at byte 2048.
    return P + (static_cast<size_t>(s) + 1) * SecSize;
  }
  const uchar* MiniSector(uint32_t s) const {
    const size_t at = static_cast<size_t>(s) * MiniSize;
    // The mini stream may end before a number in the mini FAT says, so the whole piece must fit,
    // not just its start.
    if (at + MiniSize > static_cast<size_t>(MiniStream.size())) throw TBad();
    return reinterpret_cast<const uchar*>(MiniStream.constData()) + at;
  }

  // Whether the chain from start holds size bytes in sectors that follow one
  // another in the file.
  bool Contiguous(uint32_t start, uint64_t size) const {
    if (size == 0 || start >= Sectors) return false;
    // Rounded up to whole sectors: 5000 bytes in 512-byte sectors take 10. The loop below then
    // checks the 9 links between them, and the test in between keeps the last sector inside the
    // file.
    const uint64_t count = (size + SecSize - 1) / SecSize;
    if (count > Sectors - start) return false;
    for (uint64_t i = 0; i + 1 < count; ++i)
      if (start + i >= Fat.size() || Fat[start + i] != start + i + 1) return false;
    return true;
  }

  // The sectors of a chain one after the other, at most max bytes (room of
  // them taken at once); a chain that loops or points outside the table
  // throws.
  template <class F>
  static QByteArray Chained(uint32_t start, const std::vector<uint32_t>& table, uint32_t size, F&& sector, size_t max,
                            size_t room = 0) {
    QByteArray out;
    if (room > 0) out.reserve(static_cast<qsizetype>(room));
    uint32_t s = start;
    size_t steps = 0;
    while (s != cEndOfChain && static_cast<size_t>(out.size()) < max) {
      // A chain without a loop visits a table entry at most once, so more steps than entries prove
      // a loop. The range test comes before table[s] is read.
      if (s == cFreeSect || s >= table.size() || ++steps > table.size()) throw TBad();
      out.append(reinterpret_cast<const char*>(sector(s)), size);
      s = table[s];
    }
    return out;
  }

  TEntry Entry(size_t i) const {
    const uchar* e = reinterpret_cast<const uchar*>(Dir.constData()) + i * 128;
    TEntry t;
    // The length is in bytes and the field holds 64 of them at most, so a larger value is cut to
    // the field.
    const unsigned len = std::min<unsigned>(U16(e + 0x40), 64);
    for (unsigned k = 0; k + 2 <= len; k += 2) {
      const char16_t c = U16(e + k);
      if (c == 0) break;
      t.Name += QChar(c);
    }
    t.Type = e[0x42];
    t.Start = U32(e + 0x74);
    // With 512-byte sectors the upper half of the size field is ignored; 4096-byte sectors use all
    // 64 bits.
    t.Size = SecSize == 512 ? U32(e + 0x78) : (U32(e + 0x78) | (static_cast<uint64_t>(U32(e + 0x7C)) << 32));
    return t;
  }

  // Owns the file's bytes. P, and a stream handed out in place by Stream, point into it, so it
  // must not change after the constructor.
  QByteArray Bytes;
  const uchar* P = nullptr;
  size_t N = 0;
  uint32_t SecSize = 512, MiniSize = 64, Cutoff = 4096;
  size_t Sectors = 0;
  std::vector<uint32_t> Fat, MiniFat;
  QByteArray Dir, MiniStream;
  TEntry Root;
};

// The payloads of the table's records (SST, then its CONTINUE records) read
// as one run: plain bytes run on over a record's end, the characters of a
// string run on past a new flags byte.
class TSegments {
 public:
  // Keeps the pointer without copying; the bytes must stay valid while strings are being read.
  void Add(const uchar* p, size_t n) { Segs.push_back({p, n}); }
  size_t Count() const { return Segs.size(); }

  void Bytes(size_t n, uchar* out) {
    while (n > 0) {
      if (S >= Segs.size()) throw TBad();
      const size_t avail = Segs[S].second - Off;
      // The current record is used up, or was empty: go on at the first byte of the next. No flags
      // byte is skipped here, unlike in Chars.
      if (avail == 0) {
        ++S;
        Off = 0;
        continue;
      }
      const size_t take = std::min(n, avail);
      if (out) {
        std::memcpy(out, Segs[S].first + Off, take);
        out += take;
      }
      Off += take;
      n -= take;
    }
  }
  // Reads a little-endian number of n bytes, n being 4 at most; the bytes not read stay zero.
  uint32_t Read(size_t n) {
    uchar b[4] = {0, 0, 0, 0};
    Bytes(n, b);
    return U32(b);
  }
  void Skip(size_t n) { Bytes(n, nullptr); }

  // Reads cch characters, of two bytes each when wide and else one byte each as Latin-1. The width
  // can change at a record's end: with 10 wide characters wanted and 8 bytes left, 4 are taken
  // here, and if the next record's flags byte is 0 the other 6 follow as single bytes.
  QString Chars(uint32_t cch, bool wide) {
    QString text;
    // The room taken ahead is capped; the text still grows to its real length.
    text.reserve(static_cast<qsizetype>(std::min<uint32_t>(cch, 1u << 20)));
    while (cch > 0) {
      if (S >= Segs.size()) throw TBad();
      const size_t per = wide ? 2 : 1;
      // Whole characters that fit in this record. It can be 0 when a string's header ends exactly
      // at the record's end; the loop then moves straight on to the next record.
      const size_t can = std::min<size_t>(cch, (Segs[S].second - Off) / per);
      const uchar* p = Segs[S].first + Off;
      if (wide) {
        const qsizetype at = text.size();
        text.resize(at + static_cast<qsizetype>(can));
        QChar* out = text.data() + at;
        for (size_t i = 0; i < can; ++i) out[i] = QChar(static_cast<char16_t>(U16(p + 2 * i)));
      } else
        text += QLatin1StringView(reinterpret_cast<const char*>(p), static_cast<qsizetype>(can));
      Off += can * per;
      cch -= static_cast<uint32_t>(can);
      if (cch == 0) break;
      // the rest in the next record, after its flags byte
      ++S;
      Off = 0;
      if (S >= Segs.size() || Segs[S].second < 1) throw TBad();
      wide = Segs[S].first[0] & 1;
      Off = 1;
    }
    return text;
  }

 private:
  std::vector<std::pair<const uchar*, size_t>> Segs;
  size_t S = 0, Off = 0;
};

constexpr uint16_t cBof = 0x0809, cEof = 0x000A, cSst = 0x00FC, cContinue = 0x003C, cBoundSheet = 0x0085,
                   cLabelSst = 0x00FD, cFilePass = 0x002F, cXf = 0x00E0, cFormat = 0x041E, cDateMode = 0x0022,
                   cLabel = 0x0204, cNumber = 0x0203, cRk = 0x027E, cMulRk = 0x00BD, cFormula = 0x0006,
                   cString = 0x0207, cBoolErr = 0x0205, cDimensions = 0x0200;
// The cell format of a boolean: none, so never a date.
constexpr uint16_t cNoXf = 0xFFFF;

// One record of the stream. Data points into the stream's bytes, so it is valid no longer than
// they are.
struct TRecord {
  uint16_t Type;
  const uchar* Data;
  uint16_t Len;
};

// The record at pos (moved past it); false at the end of the stream.
bool NextRecord(const QByteArray& s, size_t& pos, TRecord& r) {
  const size_t n = static_cast<size_t>(s.size());
  // Fewer than 4 bytes left cannot hold a record header and count as the end, whereas a payload
  // that runs past the stream is an error.
  if (pos + 4 > n) return false;
  const uchar* p = reinterpret_cast<const uchar*>(s.constData()) + pos;
  r.Type = U16(p);
  r.Len = U16(p + 2);
  if (pos + 4 + r.Len > n) throw TBad();
  r.Data = p + 4;
  pos += 4 + r.Len;
  return true;
}

// Called before fixed offsets of a record are read, so that a short record throws instead of being
// read past its end.
void Need(const TRecord& r, size_t n) {
  if (r.Len < n) throw TBad();
}

// Decodes the shared strings in table order; a cell's index counts into the result, so empty
// strings keep their place too. Formatting runs and the phonetic part are announced before the
// characters but stored after them, so their sizes are kept and skipped last. If the data ends
// before the promised count, TSegments throws.
std::vector<QString> DecodeSst(TSegments& seg) {
  seg.Read(4);  // the count of uses
  const uint32_t unique = seg.Read(4);
  std::vector<QString> strings;
  strings.reserve(std::min<uint32_t>(unique, 1u << 20));
  for (uint32_t i = 0; i < unique; ++i) {
    const uint32_t cch = seg.Read(2);
    const uint32_t flags = seg.Read(1);
    uint32_t runs = 0, ext = 0;
    if (flags & 0x08) runs = seg.Read(2);
    if (flags & 0x04) ext = seg.Read(4);
    strings.push_back(seg.Chars(cch, flags & 0x01));
    seg.Skip(static_cast<size_t>(runs) * 4);
    seg.Skip(ext);
  }
  return strings;
}

// A string of one record: a character count of lenBytes bytes, the flags
// byte, the characters (rich and phonetic parts after them left out).
QString RecordString(const TRecord& r, size_t at, size_t lenBytes) {
  TSegments seg;
  // An offset beyond the record gives an empty segment, and the first Read then throws.
  seg.Add(r.Data + std::min<size_t>(at, r.Len), r.Len - std::min<size_t>(at, r.Len));
  const uint32_t cch = seg.Read(lenBytes);
  const uint32_t flags = seg.Read(1);
  if (flags & 0x08) seg.Read(2);
  if (flags & 0x04) seg.Read(4);
  return seg.Chars(cch, flags & 0x01);
}

// Unpacks a number squeezed into 32 bits. Bit 1 marks a signed 30-bit integer; otherwise the value
// is the upper part of a double whose lower bits are zero. Bit 0 asks for a division by 100. So
// 49383 is 12345 * 4 + 3 and gives 123.45, while 0x3FF00000 gives 1.0.
double Rk(uint32_t rk) {
  double d = 0;
  if (rk & 2) {
    d = static_cast<double>(static_cast<int32_t>(rk) >> 2);
  } else {
    const uint64_t bits = static_cast<uint64_t>(rk & 0xFFFFFFFCu) << 32;
    std::memcpy(&d, &bits, 8);
  }
  return rk & 1 ? d / 100 : d;
}

double F64(const uchar* p) {
  double d = 0;
  // Copied because p may be unaligned. The bytes are taken in the machine's own order, so this
  // needs a little-endian machine.
  std::memcpy(&d, p, 8);
  return d;
}

// What a number format makes of a number.
enum class EDateKind : uint8_t { None, Date, DateTime, Time };

// Looks for date and time letters in a format text, passing over quoted text and the character
// after a backslash, "_" or "*". An "m" after an hour counts as minutes: "yyyy-mm-dd" gives Date,
// "hh:mm" Time and "yyyy-mm-dd hh:mm" DateTime.
EDateKind KindOfFormat(const QString& fmt) {
  if (fmt.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) return EDateKind::None;
  bool date = false, time = false;
  bool quoted = false;
  for (qsizetype i = 0; i < fmt.size(); ++i) {
    const QChar c = fmt[i].toLower();
    if (c == u'"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == u'\\' || c == u'_' || c == u'*') ++i;
    else if (c == u'[') {
      // [h] and [mm] of an elapsed time; colours and conditions are no date
      const qsizetype end = fmt.indexOf(u']', i);
      const QString inner = fmt.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
      if (!inner.isEmpty() && (inner[0] == u'h' || inner[0] == u'm' || inner[0] == u's')) time = true;
      i = end < 0 ? fmt.size() : end;
    } else if (c == u'y' || c == u'd') date = true;
    else if (c == u'h' || c == u's') time = true;
    else if (c == u'm') date = date || !time;  // minutes follow hours
  }
  return date && time ? EDateKind::DateTime : date ? EDateKind::Date : time ? EDateKind::Time : EDateKind::None;
}

// The number formats known by their number alone, which a workbook need not spell out; a format
// text in the file takes precedence in ReadXlsBook.
EDateKind KindOfBuiltin(unsigned ifmt) {
  if (ifmt >= 14 && ifmt <= 17) return EDateKind::Date;
  if ((ifmt >= 18 && ifmt <= 21) || (ifmt >= 45 && ifmt <= 47)) return EDateKind::Time;
  if (ifmt == 22) return EDateKind::DateTime;
  return EDateKind::None;
}

QString DateText(double serial, bool is1904, EDateKind kind) {
  // Written as a negation so that NaN is turned away too; the result is then an empty text.
  if (!(serial >= 0 && serial < 2958466)) return {};
  // Rounded to seconds before the split, so that a value just under midnight carries into the next
  // day: 0.999999999 becomes 86400 seconds, which is day 1 at 00:00:00. For 1.5 it is 129600
  // seconds, day 1 and 12:00:00.
  long long seconds = std::llround(serial * 86400.0);
  long long days = seconds / 86400;
  seconds %= 86400;
  QDate d;
  // In the 1904 system serial 0 is the first of January 1904. In the other one, serial 1 gives
  // 1900-01-01 through the extra day, and serial 61 gives 1900-03-01 without it.
  if (is1904) d = QDate(1904, 1, 1).addDays(days);
  else d = QDate(1899, 12, 30).addDays(days < 60 ? days + 1 : days);  // the year 1900 had no 29 February
  const QTime t = QTime(0, 0).addSecs(static_cast<int>(seconds));
  switch (kind) {
    case EDateKind::Date: return d.toString(QStringLiteral("yyyy-MM-dd"));
    case EDateKind::DateTime: return d.toString(QStringLiteral("yyyy-MM-dd ")) + t.toString(QStringLiteral("HH:mm:ss"));
    case EDateKind::Time: return t.toString(QStringLiteral("HH:mm:ss"));
    default: return {};
  }
}

QString ErrorText(uint8_t code) {
  switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#N/A");
  }
}

}  // namespace

// Ok is set at the two successful exits alone; the caller has to look at it before using the rest.
// A file that cannot be opened, is too large, has no "Workbook" stream or is password-protected
// comes back without it.
TXlsBook ReadXlsBook(const QString& fileName, EXlsCells cells) {
  TXlsBook out;
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly) || f.size() > cMaxFile) return out;
  try {
    // Declared before book, and so destroyed after it: book may refer to the file's bytes inside
    // cfb.
    TCfb cfb(f.readAll());
    QByteArray book;
    if (!cfb.Stream(QStringLiteral("Workbook"), book)) return out;
    size_t pos = 0;
    TRecord r{};
    // The stream must open with a BOF of version 0x0600 (BIFF8); the record layouts read below are
    // those of that version.
    if (!NextRecord(book, pos, r) || r.Type != cBof || r.Len < 4 || U16(r.Data) != 0x0600) return out;
    struct TBound {
      uint32_t At;
      QString Name;
    };
    std::vector<TBound> sheets;
    std::vector<uint16_t> xfFormats;
    std::vector<std::pair<uint16_t, QString>> formats;
    bool is1904 = false;
    TSegments seg;
    bool inSst = false, haveSst = false;
    while (NextRecord(book, pos, r) && r.Type != cEof) {
      if (r.Type == cFilePass) return out;
      // A CONTINUE extends whatever record stands before it, so it is gathered only while it
      // directly follows the string table or another of its CONTINUE records.
      if (inSst && r.Type == cContinue) {
        seg.Add(r.Data, r.Len);
        continue;
      }
      inSst = false;
      if (r.Type == cSst && !haveSst) {
        seg.Add(r.Data, r.Len);
        inSst = haveSst = true;
      } else if (r.Type == cBoundSheet && r.Len >= 8) {
        if (r.Data[5] != 0) continue;  // not a worksheet
        const unsigned cch = r.Data[6];
        const bool wide = r.Data[7] & 1;
        // The name is read straight from the record, so its whole length is checked first: 5 wide
        // characters need 8 + 10 = 18 bytes.
        if (8 + cch * (wide ? 2u : 1u) > r.Len) throw TBad();
        QString name;
        for (unsigned i = 0; i < cch; ++i)
          name += wide ? QChar(static_cast<char16_t>(U16(r.Data + 8 + 2 * i))) : QChar(r.Data[8 + i]);
        // The first four bytes are the offset of the sheet's BOF in this same stream, where the
        // second pass starts.
        sheets.push_back({U32(r.Data), name});
      } else if (r.Type == cXf) {
        Need(r, 4);
        // Cells name their format by its position in this list, so an XF record must not be left
        // out.
        xfFormats.push_back(U16(r.Data + 2));
      } else if (r.Type == cFormat) {
        Need(r, 5);
        formats.emplace_back(U16(r.Data), RecordString(r, 2, 2));
      } else if (r.Type == cDateMode) {
        Need(r, 2);
        is1904 = U16(r.Data) == 1;
      }
    }
    out.Continued = seg.Count() > 1;
    // In this mode an unsplit string table ends the work here: Ok is true, Continued false, and no
    // strings or sheets are filled in.
    if (cells == EXlsCells::WhenContinued && !out.Continued) {
      out.Ok = true;
      return out;
    }
    if (haveSst) out.Strings = DecodeSst(seg);
    const size_t shared = out.Strings.size();
    // the date kind of each cell format
    std::vector<EDateKind> xfKind(xfFormats.size(), EDateKind::None);
    for (size_t i = 0; i < xfFormats.size(); ++i) {
      xfKind[i] = KindOfBuiltin(xfFormats[i]);
      // A format text from the file replaces the built-in meaning of its number; if several carry
      // the same number, the last one counts.
      for (const auto& [ifmt, text] : formats)
        if (ifmt == xfFormats[i]) xfKind[i] = KindOfFormat(text);
    }
    for (const TBound& b : sheets) {
      TXlsBook::TSheet sheet{b.Name, {}};
      // Adds a numeric cell. When its cell format shows a date or time, the cell becomes a text
      // instead, with its index taken before the text is appended so that it points at that text.
      auto number = [&](uint16_t row, uint16_t col, uint16_t xf, double v) {
        TXlsCell c{row, col, TXlsCell::EKind::Number, 0, v};
        const EDateKind kind = xf < xfKind.size() ? xfKind[xf] : EDateKind::None;
        if (kind != EDateKind::None) {
          c.Kind = TXlsCell::EKind::Text;
          c.Index = static_cast<uint32_t>(out.Texts.size());
          out.Texts.push_back(DateText(v, is1904, kind));
        }
        sheet.Cells.push_back(c);
      };
      auto text = [&](uint16_t row, uint16_t col, QString t) {
        sheet.Cells.push_back({row, col, TXlsCell::EKind::Text, static_cast<uint32_t>(out.Texts.size()), 0});
        out.Texts.push_back(std::move(t));
      };
      size_t at = b.At;
      // Counts open BOF records: 1 is the sheet itself, more is something embedded in it, whose
      // records are passed over until its own EOF.
      int depth = 0;
      bool stringFollows = false;  // a formula's text result comes in the next STRING record
      uint16_t fRow = 0, fCol = 0;
      while (NextRecord(book, at, r)) {
        if (r.Type == cBof) {
          ++depth;
          continue;
        }
        if (depth == 0) throw TBad();  // a sheet starts with its BOF
        if (r.Type == cEof && --depth == 0) break;
        if (depth != 1) continue;  // an embedded chart
        if (stringFollows && r.Type == cString) {
          text(fRow, fCol, RecordString(r, 0, 2));
          stringFollows = false;
          continue;
        }
        stringFollows = false;
        switch (r.Type) {
          case cDimensions:
            // room for the cells the sheet says it spans: a hint only, never
            // beyond what the stream can hold
            if (r.Len >= 12 && sheet.Cells.empty()) {
              // The bounds are a first row and the row after the last. Taking the smaller of the
              // two keeps the subtraction from wrapping when they are reversed, and gives 0.
              const uint64_t rows = U32(r.Data + 4) - std::min(U32(r.Data), U32(r.Data + 4));
              const uint64_t cols = U16(r.Data + 10) - std::min(U16(r.Data + 8), U16(r.Data + 10));
              sheet.Cells.reserve(
                  static_cast<size_t>(std::min<uint64_t>({rows * cols, static_cast<uint64_t>(book.size()) / 10, 1u << 22})));
            }
            break;
          case cLabelSst: {
            Need(r, 10);
            const uint32_t index = U32(r.Data + 6);
            // Checked here, so that the index stored in a cell always has a string in Strings.
            if (index >= shared) throw TBad();
            sheet.Cells.push_back({U16(r.Data), U16(r.Data + 2), TXlsCell::EKind::Shared, index, 0});
            break;
          }
          case cLabel:
            Need(r, 9);
            text(U16(r.Data), U16(r.Data + 2), RecordString(r, 6, 2));
            break;
          case cNumber:
            Need(r, 14);
            number(U16(r.Data), U16(r.Data + 2), U16(r.Data + 4), F64(r.Data + 6));
            break;
          case cRk:
            Need(r, 10);
            number(U16(r.Data), U16(r.Data + 2), U16(r.Data + 4), Rk(U32(r.Data + 6)));
            break;
          case cMulRk: {
            // Guards the subtraction below, which would wrap for a shorter record.
            Need(r, 6);
            // The fixed parts are 4 bytes in front (row, first column) and 2 at the end (last
            // column); in between, a cell takes 6, its format and its number. A record of 24 bytes
            // holds (24 - 6) / 6 = 3 cells, in columns that follow one another.
            const size_t n = (r.Len - 6) / 6;
            for (size_t i = 0; i < n; ++i) {
              const uchar* p = r.Data + 4 + 6 * i;
              number(U16(r.Data), static_cast<uint16_t>(U16(r.Data + 2) + i), U16(p), Rk(U32(p + 2)));
            }
            break;
          }
          case cFormula: {
            Need(r, 14);
            const uint16_t row = U16(r.Data), col = U16(r.Data + 2);
            const uchar* v = r.Data + 6;
            // Two bytes of 0xFF at the top would make the double a NaN, so they mark a result that
            // is no number. The first byte then tells its kind: 0 text, 1 boolean, 2 error; other
            // kinds add no cell.
            if (U16(v + 6) != 0xFFFF) {
              number(row, col, U16(r.Data + 4), F64(v));
            } else if (v[0] == 0) {
              stringFollows = true;
              fRow = row;
              fCol = col;
            } else if (v[0] == 1) {
              number(row, col, cNoXf, v[2] ? 1 : 0);
            } else if (v[0] == 2) {
              text(row, col, ErrorText(v[2]));
            }
            break;
          }
          case cBoolErr:
            Need(r, 8);
            // Byte 7 tells whether byte 6 is an error code or a boolean.
            if (r.Data[7]) text(U16(r.Data), U16(r.Data + 2), ErrorText(r.Data[6]));
            else number(U16(r.Data), U16(r.Data + 2), cNoXf, r.Data[6] ? 1 : 0);
            break;
          default: break;
        }
      }
      if (depth != 0) throw TBad();  // the sheet's end is missing
      out.Sheets.push_back(std::move(sheet));
    }
    out.Ok = true;
  } catch (const TBad&) {
    // A fresh object, so that sheets read before the failure are not handed out as half a
    // workbook.
    return TXlsBook{};
  } catch (const std::bad_alloc&) {
    return TXlsBook{};
  }
  return out;
}

}  // namespace hsp
