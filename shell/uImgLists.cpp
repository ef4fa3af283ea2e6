/*
 * Turns a picture number of one of the window's image lists into a pixmap or an icon. Pixmap is
 * the way through: it refuses negative numbers, sends stamps to DrawStamp, and answers the rest
 * from a cache. On a miss IconName looks the number up in its list's name table and the icon theme
 * supplies the picture; a number without a name, or a name the theme cannot draw, falls back on
 * Drawn. The cache and the one-time theme choice are static state without a lock, so calls must
 * stay on one thread.
 */
#include "uImgLists.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/uDm.h"

namespace {

using TNames = std::vector<std::pair<int, const char*>>;

// The main menus: each picture and its hot partner share one icon.
const TNames& ModuleNames() {
  // The eleven menus take the numbers 0 to 21: menu i owns 2 * i and 2 * i + 1, so the fourth (i =
  // 3) puts mail-send under 6 and 7. An entry added in the middle shifts the numbers of those
  // after it.
  static const TNames n = [] {
    const char* menus[] = {"system-users",      "x-office-address-book", "emblem-downloads",
                           "mail-send",         "emblem-new",            "package-x-generic",
                           "accessories-calculator", "x-office-calendar", "x-office-spreadsheet",
                           "preferences-desktop", "preferences-system"};
    TNames out;
    for (int i = 0; i < static_cast<int>(std::size(menus)); ++i) {
      out.emplace_back(2 * i, menus[i]);
      out.emplace_back(2 * i + 1, menus[i]);
    }
    return out;
  }();
  return n;
}

const TNames& MenuNames() {
  static const TNames n = {
      {0, "folder"},
      {1, "system-users"},
      {2, "x-office-address-book"},
      {3, "user-info"},
      {4, "x-office-spreadsheet"},
      {5, "x-office-document"},
      {6, "package-x-generic"},
      {7, "edit-undo"},
      {8, "insert-object"},
      {9, "system-search"},
      {10, "go-jump"},
      {11, "applications-engineering"},
      {12, "emblem-default"},
      {13, "list-add"},
      {14, "text-x-generic"},
      {15, "accessories-calculator"},
      {16, "emblem-generic"},
      {17, "emblem-synchronizing"},
      {18, "mail-forward"},
      {19, "x-office-calendar"},
      {20, "task-due"},
      {21, "preferences-system"},
      {22, "folder-documents"},
      {23, "avatar-default"},
      {24, "security-high"},
      {25, "drive-harddisk"},
      {26, "emblem-package"},
      {27, "printer"},
      {28, "system-software-install"},
      {29, "user-trash"},
      {30, "x-office-calendar"},
      {31, "preferences-desktop-personal"},
      {32, "network-wired"},
  };
  return n;
}

const TNames& ImageNames() {
  static const TNames n = {{20, "go-down"}, {21, "go-up"}, {30, "list-add"}, {56, "go-previous"}, {57, "go-next"}};
  return n;
}

const TNames& TipNames() {
  static const TNames n = {{12, "network-offline"}, {13, "network-transmit-receive"}};
  return n;
}

// Off and on share the icon; the off picture is its disabled rendering.
const TNames& UpDownNames() {
  static const TNames n = {
      {0, "network-transmit"}, {1, "network-transmit"}, {2, "network-receive"}, {3, "network-receive"}};
  return n;
}

// Stamps have no theme names, so IconName finds nothing for them. The tables are static, which
// lets callers keep the reference and the name pointers.
const TNames& NamesOf(TImgList zList) {
  static const TNames none;
  switch (zList) {
    case TImgList::Module:
      return ModuleNames();
    case TImgList::Menu:
      return MenuNames();
    case TImgList::Image:
      return ImageNames();
    case TImgList::Tip:
      return TipNames();
    case TImgList::ServerUpDown:
      return UpDownNames();
    case TImgList::Stamp:
      return none;
  }
  return none;
}

// The theme of the icons: the platform's when it knows the names, else
// Adwaita (the icon theme scripts/setup installs).
void EnsureTheme() {
  static bool done = false;
  if (done) return;
  done = true;
  if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) return;
  // without a desktop's platform theme the system's icon folders are not searched
  QStringList paths = QIcon::themeSearchPaths();
  // Adds the system's icon folders, such as /usr/share/icons on Linux, behind the paths Qt already
  // searches, leaving out those it has.
  for (const QString& dir :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                 QStandardPaths::LocateDirectory))
    if (!paths.contains(dir)) paths << dir;
  QIcon::setThemeSearchPaths(paths);
  QIcon::setThemeName(QStringLiteral("Adwaita"));
}

// The colour of a stamp: edited, audited, closed, draft, submitted, voided,
// deleted.
QColor StampColor(int zIndex) {
  static const QColor c[] = {QColor(0xd9, 0x3a, 0x3a), QColor(0x1f, 0x8a, 0x4c), QColor(0x6b, 0x6b, 0x6b),
                             QColor(0xc8, 0x86, 0x1a), QColor(0x2f, 0x6f, 0xd6), QColor(0x9b, 0x1c, 0x1c),
                             QColor(0x45, 0x45, 0x45)};
  // Stamps count from 1, so 1 takes c[0] and 7 takes c[6]; clamping keeps other numbers inside the
  // array, 0 giving the first colour and 9 the last.
  return c[std::clamp(zIndex, 1, 7) - 1];
}

// A round seal: a double ring with a band and a mark of the state inside.
QPixmap DrawStamp(int zIndex, int zSize) {
  // Measures are fractions of the side s, so the seal keeps its shape at any size, while the pen
  // widths have a floor that keeps lines visible. At 72 pixels the outer ring is 72 / 22, about
  // 3.3 wide; at 16 pixels the floor of 2 applies.
  QPixmap pm(zSize, zSize);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QColor col = StampColor(zIndex);
  col.setAlpha(200);
  const qreal s = zSize;
  QPen pen(col, std::max(2.0, s / 22));
  p.setPen(pen);
  // Without a brush the rings and the mark stay outlines; the path of the wave would otherwise be
  // filled.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
  pen.setWidthF(std::max(1.0, s / 48));
  p.setPen(pen);
  p.drawEllipse(QRectF(s * 0.14, s * 0.14, s * 0.72, s * 0.72));
  p.fillRect(QRectF(s * 0.08, s * 0.44, s * 0.84, s * 0.12), col);
  pen.setWidthF(std::max(2.0, s / 16));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  // The points of every mark lie between 0.22 and 0.42 of the height, above the band that starts
  // at 0.44; a new mark has to keep to that room.
  QPainterPath mark;
  switch (zIndex) {
    case 2:  // audited: a tick
      mark.moveTo(s * 0.34, s * 0.30);
      mark.lineTo(s * 0.46, s * 0.40);
      mark.lineTo(s * 0.66, s * 0.22);
      break;
    case 3:  // closed: a bar
      mark.moveTo(s * 0.34, s * 0.31);
      mark.lineTo(s * 0.66, s * 0.31);
      break;
    case 4:  // draft: a wave
      mark.moveTo(s * 0.32, s * 0.33);
      mark.cubicTo(s * 0.42, s * 0.22, s * 0.52, s * 0.42, s * 0.68, s * 0.28);
      break;
    case 5:  // submitted: an arrow up
      mark.moveTo(s * 0.50, s * 0.40);
      mark.lineTo(s * 0.50, s * 0.22);
      mark.moveTo(s * 0.40, s * 0.30);
      mark.lineTo(s * 0.50, s * 0.22);
      mark.lineTo(s * 0.60, s * 0.30);
      break;
    case 6:  // voided: a cross
      mark.moveTo(s * 0.38, s * 0.22);
      mark.lineTo(s * 0.62, s * 0.40);
      mark.moveTo(s * 0.62, s * 0.22);
      mark.lineTo(s * 0.38, s * 0.40);
      break;
    case 7:  // deleted: two bars
      mark.moveTo(s * 0.34, s * 0.26);
      mark.lineTo(s * 0.66, s * 0.26);
      mark.moveTo(s * 0.34, s * 0.36);
      mark.lineTo(s * 0.66, s * 0.36);
      break;
    default:  // edited: a pen stroke
      mark.moveTo(s * 0.36, s * 0.40);
      mark.lineTo(s * 0.64, s * 0.24);
      break;
  }
  p.drawPath(mark);
  // the lower half: three stars
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  for (int i = 0; i < 3; ++i) {
    const QPointF c(s * (0.36 + 0.14 * i), s * 0.70);
    const qreal r = s * 0.05;
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
      // Ten corners, 36 degrees apart, start at the top (minus 90 degrees, as y grows downwards).
      // Even ones lie on the outer radius and odd ones at 0.45 of it, which gives five points.
      const qreal a = -M_PI / 2 + k * M_PI / 5;
      const qreal rr = k % 2 ? r * 0.45 : r;
      const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
      k ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
  }
  return pm;
}

// The data module's drawing at the nearest of its sizes, scaled to zSize.
QPixmap Drawn(int zIndex, int zSize) {
  int best = TDm::kSizes[0];
  for (int s : TDm::kSizes)
    if (std::abs(s - zSize) < std::abs(best - zSize)) best = s;
  // The remainder folds large numbers back onto the drawings there are; the number must not be
  // negative, which Pixmap has checked before.
  QPixmap pm = TDm::Image(best, zIndex % TDm::kImageCount);
  return best == zSize || pm.isNull() ? pm : pm.scaled(zSize, zSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int TImgLists::Size(TImgList zList) {
  switch (zList) {
    case TImgList::Menu:
      return 24;
    case TImgList::Stamp:
      return 72;
    default:
      return 16;
  }
}

const char* TImgLists::IconName(TImgList zList, int zIndex) {
  for (const auto& [i, name] : NamesOf(zList))
    if (i == zIndex) return name;
  return nullptr;
}

std::vector<int> TImgLists::Mapped(TImgList zList) {
  std::vector<int> out;
  for (const auto& [i, name] : NamesOf(zList)) out.push_back(i);
  return out;
}

QPixmap TImgLists::Pixmap(TImgList zList, int zIndex, int zSize) {
  if (zIndex < 0) return QPixmap();
  const int size = zSize > 0 ? zSize : Size(zList);
  if (zList == TImgList::Stamp) return DrawStamp(zIndex, size);
  static QHash<quint64, QPixmap> cache;
  // The list sits from bit 48 up, the size in bits 32 to 47 and the number below, so keys stay
  // distinct while the size is under 65536. Menu (1) at 24 pixels, number 5, gives
  // 0x0001001800000005.
  const quint64 key = (static_cast<quint64>(zList) << 48) | (static_cast<quint64>(size) << 32) |
                      static_cast<quint32>(zIndex);
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  QPixmap pm;
  if (const char* name = IconName(zList, zIndex)) {
    EnsureTheme();
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull()) {
      const bool off = zList == TImgList::ServerUpDown && zIndex % 2 == 0;
      pm = icon.pixmap(QSize(size, size), off ? QIcon::Disabled : QIcon::Normal);
    }
  }
  if (pm.isNull()) pm = Drawn(zIndex, size);
  // Kept even when it is null, so the same request is not searched for again; entries stay for the
  // run.
  cache.insert(key, pm);
  return pm;
}

QIcon TImgLists::Icon(TImgList zList, int zIndex) {
  QPixmap pm = Pixmap(zList, zIndex);
  return pm.isNull() ? QIcon() : QIcon(pm);
}
