/*
 * Answers colour roles from the loaded skin, with a fixed fallback for each palette entry, and
 * paints the program's icons with QPainter instead of loading them. Image checks the size and
 * index, looks in a shared cache under a lock and calls Draw on a miss; Icon gathers the sizes by
 * calling Image. Create has to run before colours are read if they are to come from the skin.
 */
#include "uDm.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <mutex>

#include "platform/Skin.h"

using hsp::PaletteEntry;
using hsp::Skin;

namespace {

QColor Pal(PaletteEntry e, const QColor& fallback) {
  QColor c = Skin::Color(e);
  return c.isValid() ? c : fallback;
}

// ---- the pictures

QColor Hue(int index) { return QColor::fromHsv((index * 47) % 360, 150, 200); }

// Fills with the painter's current brush, so the caller sets it first. x0 and x1 are the
// triangle's left and right edges as fractions of the width; with a bar the triangle moves aside,
// leaving a gap of 0.06: pointing left, the bar covers 0.22 to 0.34 and the triangle 0.40 to 0.78.
void Arrow(QPainter& p, const QRectF& r, bool left, bool bar) {
  qreal w = r.width(), h = r.height();
  QPainterPath tri;
  qreal x0 = r.left() + w * (bar ? (left ? 0.40 : 0.22) : 0.30);
  qreal x1 = r.left() + w * (bar ? (left ? 0.78 : 0.60) : 0.70);
  if (left) {
    tri.moveTo(x1, r.top() + h * 0.22);
    tri.lineTo(x0, r.top() + h * 0.5);
    tri.lineTo(x1, r.top() + h * 0.78);
  } else {
    tri.moveTo(x0, r.top() + h * 0.22);
    tri.lineTo(x1, r.top() + h * 0.5);
    tri.lineTo(x0, r.top() + h * 0.78);
  }
  tri.closeSubpath();
  p.fillPath(tri, p.brush());
  if (bar) {
    qreal bx = left ? r.left() + w * 0.22 : r.left() + w * 0.66;
    p.fillRect(QRectF(bx, r.top() + h * 0.22, w * 0.12, h * 0.56), p.brush());
  }
}

// Every measure is a fraction of size, so one routine serves all the lists. Indexes with a picture
// of their own return early; the rest fall through to the tile at the end.
void Draw(QPainter& p, int size, int index) {
  QRectF r(0, 0, size, size);
  QRectF in = r.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08);
  p.setRenderHint(QPainter::Antialiasing);
  // The stroke grows with the picture, about 1.3 pixels at 16 and 4 at 48.
  QPen pen(QColor(0x44, 0x55, 0x66), std::max(1.0, size / 12.0));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  if (index >= 0 && index <= 5) {
    // the marks: picture n is mark n + 1 (red, orange, yellow, green, blue
    // flags, the order of the mark menu), 5 no mark (an empty flag)
    QPainterPath flag;
    qreal x = in.left() + in.width() * 0.25;
    flag.moveTo(x, in.top());
    flag.lineTo(in.right(), in.top() + in.height() * 0.22);
    flag.lineTo(x, in.top() + in.height() * 0.48);
    flag.closeSubpath();
    if (index < 5) {
      // Pictures count from 0 and marks from 1: picture 0 takes the colour of mark 1, red.
      p.fillPath(flag, TDm::SignColor(index + 1));
    } else {
      p.setBrush(Qt::NoBrush);
      p.drawPath(flag);
    }
    // The pole comes last so that it covers the flag's straight edge.
    p.drawLine(QPointF(x, in.top()), QPointF(x, in.bottom()));
    return;
  }
  switch (index) {
    case 15: {  // wait: an hourglass
      QPainterPath g;
      g.moveTo(in.left() + in.width() * 0.2, in.top());
      g.lineTo(in.right() - in.width() * 0.2, in.top());
      // The outline narrows here to a waist 0.12 of the width across, half on each side of the
      // centre.
      g.lineTo(in.center().x() + in.width() * 0.06, in.center().y());
      g.lineTo(in.right() - in.width() * 0.2, in.bottom());
      g.lineTo(in.left() + in.width() * 0.2, in.bottom());
      g.lineTo(in.center().x() - in.width() * 0.06, in.center().y());
      g.closeSubpath();
      p.setPen(QPen(QColor(0x26, 0x9f, 0xda), std::max(1.0, size / 14.0)));
      p.drawPath(g);
      QPainterPath sand;
      sand.moveTo(in.left() + in.width() * 0.32, in.bottom() - in.height() * 0.04);
      sand.lineTo(in.right() - in.width() * 0.32, in.bottom() - in.height() * 0.04);
      sand.lineTo(in.center().x(), in.center().y() + in.height() * 0.18);
      sand.closeSubpath();
      p.fillPath(sand, QColor(0xf2, 0xb2, 0x33));
      return;
    }
    case 49: {  // a page
      QPainterPath page;
      qreal fold = in.width() * 0.3;
      page.moveTo(in.left() + in.width() * 0.15, in.top());
      page.lineTo(in.right() - in.width() * 0.15 - fold, in.top());
      page.lineTo(in.right() - in.width() * 0.15, in.top() + fold);
      page.lineTo(in.right() - in.width() * 0.15, in.bottom());
      page.lineTo(in.left() + in.width() * 0.15, in.bottom());
      page.closeSubpath();
      // The white fill goes first, since it would otherwise cover the inner half of the outline.
      p.fillPath(page, QColor(0xff, 0xff, 0xff));
      p.drawPath(page);
      for (int i = 1; i <= 3; ++i) {
        // Puts the text lines at 0.43, 0.61 and 0.79 of the height, below the cut corner.
        qreal y = in.top() + in.height() * (0.25 + 0.18 * i);
        p.drawLine(QPointF(in.left() + in.width() * 0.3, y), QPointF(in.right() - in.width() * 0.3, y));
      }
      return;
    }
    case 77:
    case 78:
    case 79:
    case 80: {  // first, last, previous, next
      p.setBrush(QColor(0x5a, 0x6b, 0x7c));
      p.setPen(Qt::NoPen);
      // 77 points left with a bar, 78 right with a bar, 79 left and 80 right without one.
      Arrow(p, in, index == 77 || index == 79, index == 77 || index == 78);
      return;
    }
    case 81: {  // the list
      for (int i = 0; i < 3; ++i) {
        qreal y = in.top() + in.height() * (0.25 + 0.25 * i);
        p.drawLine(QPointF(in.left() + in.width() * 0.2, y), QPointF(in.right() - in.width() * 0.2, y));
      }
      return;
    }
    case 96: {  // help
      p.setBrush(QColor(0x2f, 0x80, 0xed));
      p.setPen(Qt::NoPen);
      p.drawEllipse(in);
      // Text is drawn with the pen, which was switched off for the disc and must be set again.
      p.setPen(QColor(Qt::white));
      QFont f = p.font();
      f.setPixelSize(std::max(6, static_cast<int>(size * 0.62)));
      f.setBold(true);
      p.setFont(f);
      p.drawText(in, Qt::AlignCenter, QStringLiteral("?"));
      return;
    }
    default:
      break;
  }
  // every other index: a tinted tile with its own mark
  QColor c = Hue(index);
  // The hue moves 47 degrees per index, modulo 360. As 47 and 360 share no factor, no two indexes
  // below 100 get the same hue; index 10 gives 470 % 360 = 110.
  p.setBrush(c.lighter(150));
  p.setPen(QPen(c.darker(120), std::max(1.0, size / 16.0)));
  p.drawRoundedRect(in, size * 0.18, size * 0.18);
  p.setBrush(c.darker(130));
  p.setPen(Qt::NoPen);
  // One to four dots, filled row by row in a two by two grid: index 6 gives 6 % 4 + 1 = 3, so top
  // left, top right and bottom left.
  int dots = index % 4 + 1;
  qreal d = in.width() / 5.0;
  for (int i = 0; i < dots; ++i) {
    qreal cx = in.left() + in.width() * (i % 2 ? 0.66 : 0.34);
    qreal cy = in.top() + in.height() * (i / 2 ? 0.66 : 0.34);
    p.drawEllipse(QPointF(cx, cy), d / 2, d / 2);
  }
}

// Guards Cache(); hold it for every lookup and insert.
std::mutex gImgLock;
QHash<qint64, QPixmap>& Cache() {
  static QHash<qint64, QPixmap> c;
  return c;
}

}  // namespace

bool TDm::Create(const QString& programFolder) {
  return Skin::Load(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder);
}

QColor TDm::SignColor(int pSign) {
  static const QColor marks[] = {QColor(0xe5, 0x48, 0x4d), QColor(0xf0, 0x8c, 0x2e), QColor(0xf2, 0xc0, 0x33),
                                 QColor(0x2f, 0xa3, 0x5b), QColor(0x2f, 0x80, 0xed)};
  return pSign >= 1 && pSign <= 5 ? marks[pSign - 1] : QColor();
}

QColor TDm::RaiseBytes(const QColor& c, int pStep) {
  QColor rgb = c.toRgb();
  auto up = [pStep](int v) { return std::clamp(v + pStep, 0, 255); };
  // The result is opaque, as the alpha of c is not carried over. A negative step darkens and stops
  // at 0.
  return QColor(up(rgb.red()), up(rgb.green()), up(rgb.blue()));
}

QColor TDm::TextColor(int pColorType) {
  const QColor black(0, 0, 0);
  switch (pColorType) {
    // Plain, odd and even rows share one text colour; only their backgrounds differ.
    case cltNode:
    case cltOdd:
    case cltEven:
      return Pal(PaletteEntry::EditText, black);
    case cltHot:
      return Pal(PaletteEntry::FocusSelectText, QColor(255, 255, 255));
    case cltSelect:
      return Pal(PaletteEntry::SelectText, black);
    case cltErr:
      return Pal(PaletteEntry::WarnText, black);
    case cltDel:
      return Pal(PaletteEntry::AlertText, black);
    case cltLock:
      return Pal(PaletteEntry::WebText, black);
    case cltRefund:
      return Pal(PaletteEntry::WebHotText, black);
    case cltGray:
      return QColor(0xA5, 0xA5, 0xA5);
    case cltSilver:
      return QColor(0xCC, 0xCC, 0xCC);
    default:
      return black;
  }
}

QColor TDm::BGColor(int pColorType) {
  const QColor white(255, 255, 255);
  switch (pColorType) {
    case cltNode:
    case cltLock:
    case cltRefund:
      return Pal(PaletteEntry::EditBg, white);
    case cltHot:
      return Pal(PaletteEntry::FocusSelectBg, white);
    case cltOdd:
      return Pal(PaletteEntry::OddRowBg, white);
    case cltEven:
      return RaiseBytes(Pal(PaletteEntry::EvenRowBg, white), 4);
    case cltSelect:
      return Pal(PaletteEntry::SelectBg, white);
    case cltErr:
      return Pal(PaletteEntry::WarnBg, white);
    case cltDel:
      return Pal(PaletteEntry::AlertBg, white);
    case cltGray:
      return QColor(0xA5, 0xA5, 0xA5);
    case cltSilver:
      return QColor(0xCC, 0xCC, 0xCC);
    default:
      return white;
  }
}

QPixmap TDm::Image(int pSize, int pIndex) {
  if (pIndex < 0 || pIndex >= kImageCount) return QPixmap();
  if (std::find(std::begin(kSizes), std::end(kSizes), pSize) == std::end(kSizes)) return QPixmap();
  // Size sits in the upper 32 bits and index in the lower. The range check above keeps the index
  // from being negative, which would set the upper bits too.
  qint64 key = (static_cast<qint64>(pSize) << 32) | pIndex;
  {
    // The lock is not held while drawing. Two callers missing the same key would both draw it, and
    // the later insert replaces an equal picture.
    std::lock_guard<std::mutex> g(gImgLock);
    auto it = Cache().find(key);
    if (it != Cache().end()) return *it;
  }
  QPixmap pm(pSize, pSize);
  // A new pixmap has undefined content, so it is cleared before painting.
  pm.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixmap is copied into the cache.
    QPainter p(&pm);
    Draw(p, pSize, pIndex);
  }
  std::lock_guard<std::mutex> g(gImgLock);
  Cache().insert(key, pm);
  return pm;
}

QIcon TDm::Icon(int pIndex) {
  QIcon icon;
  for (int s : kSizes) {
    QPixmap pm = Image(s, pIndex);
    // An index out of range gives a null pixmap at each size, so the icon stays empty.
    if (!pm.isNull()) icon.addPixmap(pm);
  }
  return icon;
}
