/*
 * Loads the palette and style sheet from disk into one shared State, and puts widget properties
 * and the sheet's rules in step. Load stores the palette first, because FillSheet looks up each
 * colour through Color, and then stores the filled sheet and sets it on the application. The mutex
 * guards the shared State only; the widget functions do not touch it. SetSection goes through
 * SetState, which repolishes the widget when the value really changes.
 */
#include "platform/Skin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

#include <mutex>

namespace hsp {

namespace {

// The order must match PaletteEntry, since EntryName indexes this table by the enum's value. The
// assertion below checks the length only, so two swapped names would go unnoticed.
const char* const kEntryNames[] = {
    "EditText",         "EditBg",          "SelectText",         "SelectBg",         "FocusSelectText",
    "FocusSelectBg",    "OddRowBg",        "EvenRowBg",          "WarnText",         "WarnBg",
    "AlertText",        "AlertBg",         "WebText",            "WebHotText",       "BtnRed",
    "BtnRedText",       "BtnRedActive",    "BtnRedActiveText",   "BtnGreen",         "BtnGreenText",
    "BtnGreenActive",   "BtnGreenActiveText", "BtnBlue",         "BtnBlueText",      "BtnBlueActive",
    "BtnBlueActiveText", "BtnYellow",      "BtnYellowText",      "BtnYellowActive",  "BtnYellowActiveText",
};
static_assert(std::size(kEntryNames) == static_cast<size_t>(PaletteEntry::Count));

struct State {
  std::mutex lock;
  QHash<QString, QColor> palette;
  QString sheet;
  bool loaded = false;
};

State& S() {
  // Built on the first call, which C++ makes thread-safe, so the lock exists before anyone can
  // take it.
  static State s;
  return s;
}

bool ReadFile(const QString& path, QByteArray& out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  out = f.readAll();
  return true;
}

}  // namespace

bool Skin::Load(const QString& programFolder) {
  QString dir = programFolder;
  if (!dir.isEmpty() && !dir.endsWith('/')) dir += '/';
  QByteArray paletteText, sheetText;
  // Both files are read and the palette is parsed before the shared state changes; that order
  // keeps the old skin on failure.
  if (!ReadFile(dir + "sys/skin/palette.json", paletteText) || !ReadFile(dir + "sys/skin/skin.qss", sheetText))
    return false;
  QJsonParseError err{};
  QJsonDocument doc = QJsonDocument::fromJson(paletteText, &err);
  if (err.error != QJsonParseError::NoError || !doc.isObject()) return false;
  QHash<QString, QColor> palette;
  const QJsonObject obj = doc.object();
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    QColor c = QColor::fromString(it.value().toString());
    // Values that are not colour strings are left out, so Color answers an invalid colour for
    // their names.
    if (c.isValid()) palette.insert(it.key(), c);
  }
  {
    std::lock_guard<std::mutex> g(S().lock);
    S().palette = std::move(palette);
    S().loaded = true;
  }
  QString sheet = QString::fromUtf8(sheetText);
  // Replaced before FillSheet, whose pattern also matches "@SkinDir" and would look it up as a
  // colour.
  sheet.replace(QStringLiteral("@SkinDir"), QDir(dir + "sys/skin").absolutePath());
  // Called with the lock released: Color locks the same non-recursive mutex for each token and
  // would deadlock.
  sheet = FillSheet(sheet);
  {
    std::lock_guard<std::mutex> g(S().lock);
    S().sheet = sheet;
  }
  // Under a plain QCoreApplication the cast gives null, and the sheet is only stored.
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) app->setStyleSheet(sheet);
  return true;
}

bool Skin::IsLoaded() {
  std::lock_guard<std::mutex> g(S().lock);
  return S().loaded;
}

QColor Skin::Color(PaletteEntry entry) { return Color(EntryName(entry)); }

QColor Skin::Color(const QString& name) {
  std::lock_guard<std::mutex> g(S().lock);
  return S().palette.value(name);
}

QString Skin::EntryName(PaletteEntry entry) {
  auto i = static_cast<size_t>(entry);
  return i < std::size(kEntryNames) ? QString::fromLatin1(kEntryNames[i]) : QString();
}

QString Skin::Sheet() {
  std::lock_guard<std::mutex> g(S().lock);
  return S().sheet;
}

QString Skin::FillSheet(const QString& sheet) {
  static const QRegularExpression token(QStringLiteral("@([A-Za-z][A-Za-z0-9]*)"));
  QString out;
  out.reserve(sheet.size());
  qsizetype last = 0;
  for (auto it = token.globalMatch(sheet); it.hasNext();) {
    QRegularExpressionMatch m = it.next();
    out += sheet.mid(last, m.capturedStart() - last);
    QColor c = Color(m.captured(1));
    // With EditBg as #ffffff, "color: @EditBg;" becomes "color: #ffffff;". The pattern takes the
    // longest name, so "@EditBgX" is looked up as EditBgX, and an unknown name stays in the text
    // as written.
    out += c.isValid() ? c.name(QColor::HexRgb) : m.captured(0);
    last = m.capturedEnd();
  }
  out += sheet.mid(last);
  return out;
}

void Skin::SetSection(QWidget* w, const QString& sectionName) {
  if (!w) return;
  SetState(w, kPropSection, sectionName);
}

QString Skin::Section(const QWidget* w) { return w ? w->property(kPropSection).toString() : QString(); }

void Skin::SetState(QWidget* w, const char* prop, const QVariant& value) {
  if (!w) return;
  if (w->property(prop) == value) return;
  w->setProperty(prop, value);
  Repolish(w);
}

void Skin::Repolish(QWidget* w) {
  if (!w) return;
  QStyle* st = w->style();
  // Changing a dynamic property does not by itself make the style match its selectors again;
  // unpolish followed by polish does.
  st->unpolish(w);
  st->polish(w);
  w->update();
  // the inner edit of an editable combo box takes its colours from the box
  for (QLineEdit* inner : w->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    inner->style()->unpolish(inner);
    inner->style()->polish(inner);
    inner->update();
  }
}

}  // namespace hsp
