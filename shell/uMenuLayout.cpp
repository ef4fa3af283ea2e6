#include "uMenuLayout.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

using namespace menusize;

namespace {

int64_t Int(const ISuperObject& r, const char* key) { return TJons::IV(r, key); }
std::string Text(const ISuperObject& r, const char* key) { return TJons::S(r, key); }

bool IsBlankText(const std::string& s) { return QString::fromStdString(s).trimmed().isEmpty(); }

// The rows of one main menu, in catalogue order.
std::vector<ISuperObject> MenuRows(const ISuperObject& zGroups, int64_t zMenuID) {
  std::vector<ISuperObject> rows;
  for (const ISuperObject& r : TJons::Arr(zGroups))
    if (Int(r, "reg_MenuID") == zMenuID) rows.push_back(r);
  return rows;
}

// The text with a line break after each of the given character counts that
// lies inside it (a break after the last character would end it with an
// empty line).
QString BreakAfter(const QString& s, std::initializer_list<int> zAfter) {
  QStringList lines;
  int from = 0;
  for (int at : zAfter) {
    if (at >= s.size()) break;
    lines << s.mid(from, at - from);
    from = at;
  }
  lines << s.mid(from);
  return lines.join('\n');
}

}  // namespace

int64_t QuickNewType(const std::string& zExcReID) {
  const QString first = QString::fromStdString(zExcReID).trimmed().section(',', 0, 0).trimmed();
  bool ok = false;
  const qlonglong n = first.toLongLong(&ok);
  return ok ? n : 0;
}

// ---------------------------------------------------------------- top menu bar

std::vector<ISuperObject> TopMenuRows(const ISuperObject& zMenuList, bool zIsPro) {
  std::vector<ISuperObject> rows;
  for (const ISuperObject& r : TJons::Arr(zMenuList))
    if (zIsPro || Int(r, "mn_ID") != 7) rows.push_back(r);
  return rows;
}

// ---------------------------------------------------------------- drop-down form

bool IsInvoiceGroup(int64_t zRegID) {
  for (int64_t id : {1009, 2007, 5003, 6005, 6013, 9918})
    if (id == zRegID) return true;
  return false;
}

TMenuFormPlan PlanMenuForm(const ISuperObject& zGroups, int64_t zMenuID, bool zIsIvc, int zMaxHeight, int zMaxWidth) {
  std::vector<ISuperObject> rows;
  for (const ISuperObject& r : MenuRows(zGroups, zMenuID))
    if (zMenuID != 6 || zIsIvc || !IsInvoiceGroup(Int(r, "reg_ID"))) rows.push_back(r);
  auto typeAt = [&rows](size_t i) { return i < rows.size() ? Int(rows[i], "reg_Type") : int64_t{-1}; };
  // The rows a group's title needs in one column: itself and its entries up
  // to the next title or to an entry of 99 that breaks the group anyway; at
  // least two (a title never ends a column), at most a whole column.
  auto groupRows = [&](size_t zHeader) {
    size_t end = zHeader + 1;
    while (end < rows.size() && typeAt(end) != 1 && (typeAt(end) != 99 || end == zHeader + 1)) ++end;
    return std::clamp(static_cast<int>(end - zHeader), 2, kColumnRows);
  };
  // a column ends above the screen's bottom
  const int maxHeight = zMaxHeight > 0 ? zMaxHeight : std::numeric_limits<int>::max();
  // the height a group's title needs below it: the whole group where a
  // column can hold it, else the title with its first entry
  auto groupHeight = [&](size_t zHeader) {
    const int whole = kHeaderH + (groupRows(zHeader) - 1) * kEntryH;
    return whole <= maxHeight ? whole : kHeaderH + kEntryH;
  };
  TMenuFormPlan plan;
  int x = kBarLeft;
  int y = 0;
  int count = 0;
  std::optional<TMenuFormItem> title;  // the title of the group being placed
  auto newColumn = [&] {
    TMenuFormItem line;
    line.Kind = TMenuFormItem::mfLine;
    line.X = x + kColumn;
    line.W = kColumnGap;
    plan.Items.push_back(line);
    x += kColumn + kColumnGap;
    y = 0;
    count = 0;
  };
  auto placeTitle = [&](TMenuFormItem it) {
    it.Kind = TMenuFormItem::mfHeader;
    it.X = x;
    it.Y = y;
    it.W = kColumn;
    it.H = kHeaderH;
    plan.Items.push_back(it);
    title = it;
    y += kHeaderH;
    ++count;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const ISuperObject& r = rows[i];
    const int64_t type = Int(r, "reg_Type");
    TMenuFormItem it;
    it.ID = Int(r, "reg_ID");
    it.Caption = Text(r, "reg_Name");
    it.ImgIdx = Int(r, "reg_ImgIdx");
    it.Hint = Text(r, "reg_Node");
    it.IsNet = Int(r, "reg_IsNet") == 1;
    if (type == 1) {
      // a group that fits a column is never split: it starts the next one
      // when the rest of this one cannot hold it (or its first entry breaks)
      if (count > 0 && (count + groupRows(i) > kColumnRows || y + groupHeight(i) > maxHeight || typeAt(i + 1) == 99))
        newColumn();
      placeTitle(it);
      continue;
    }
    // an entry of 99 right under its group's title stays with it
    const bool underTitle = title && count == 1 && y == kHeaderH;
    // nor does an entry end below the screen
    const bool tooLow = count > 0 && y + kEntryH > maxHeight;
    if (count >= kColumnRows || tooLow || (type == 99 && count > 0 && !underTitle)) {
      newColumn();
      // the rest of a group goes on under its title again
      if (title) placeTitle(*title);
    }
    const std::string exc = Text(r, "reg_ExcReID");
    it.Kind = TMenuFormItem::mfEntry;
    it.X = x;
    it.Y = y;
    it.W = IsBlankText(exc) ? kColumn : kColumn - kQuickNewW;
    it.H = kEntryH;
    plan.Items.push_back(it);
    if (const int64_t quick = QuickNewType(exc)) {
      TMenuFormItem q;
      q.Kind = TMenuFormItem::mfQuickNew;
      q.ID = quick;
      q.X = x + it.W;
      q.Y = y;
      q.W = kQuickNewW;
      q.H = kEntryH;
      plan.Items.push_back(q);
    }
    y += kEntryH;
    ++count;
  }
  const int columns = 1 + static_cast<int>(std::count_if(plan.Items.begin(), plan.Items.end(), [](const TMenuFormItem& it) {
                        return it.Kind == TMenuFormItem::mfLine;
                      }));
  const int wide = kBarLeft + columns * (kColumn + kColumnGap) - kColumnGap;
  if (zMaxWidth > 0 && wide > zMaxWidth) {
    // narrower columns side by side on a narrow screen, down to a least width
    const int col = std::max(kColumnLeast, (zMaxWidth - kBarLeft + kColumnGap) / columns - kColumnGap);
    for (TMenuFormItem& it : plan.Items) {
      const int k = (it.X - kBarLeft) / (kColumn + kColumnGap);
      const int base = kBarLeft + k * (col + kColumnGap);
      switch (it.Kind) {
        case TMenuFormItem::mfLine: it.X = base + col; break;
        case TMenuFormItem::mfQuickNew: it.X = base + col - kQuickNewW; break;
        case TMenuFormItem::mfHeader: it.X = base; it.W = col; break;
        case TMenuFormItem::mfEntry: it.X = base; it.W = it.W == kColumn ? col : col - kQuickNewW; break;
      }
    }
  }
  for (const TMenuFormItem& it : plan.Items) {
    if (it.Kind == TMenuFormItem::mfLine) continue;
    plan.Width = std::max(plan.Width, it.X + it.W);
    plan.Height = std::max(plan.Height, it.Y + it.H);
  }
  for (TMenuFormItem& it : plan.Items)
    if (it.Kind == TMenuFormItem::mfLine) it.H = plan.Height;
  return plan;
}

int MenuFormMove(const TMenuFormPlan& zPlan, int zFrom, TMenuMove zMove) {
  std::vector<int> entries;
  for (size_t i = 0; i < zPlan.Items.size(); ++i)
    if (zPlan.Items[i].Kind == TMenuFormItem::mfEntry) entries.push_back(static_cast<int>(i));
  if (entries.empty()) return -1;
  const auto at = std::find(entries.begin(), entries.end(), zFrom);
  if (at == entries.end())
    return zMove == TMenuMove::Down || zMove == TMenuMove::Right ? entries.front() : entries.back();
  const size_t n = entries.size();
  const size_t k = static_cast<size_t>(at - entries.begin());
  if (zMove == TMenuMove::Down) return entries[(k + 1) % n];
  if (zMove == TMenuMove::Up) return entries[(k + n - 1) % n];
  // the columns by their left edges, left to right
  std::vector<int> cols;
  for (int i : entries)
    if (std::find(cols.begin(), cols.end(), zPlan.Items[i].X) == cols.end()) cols.push_back(zPlan.Items[i].X);
  std::sort(cols.begin(), cols.end());
  const TMenuFormItem& from = zPlan.Items[zFrom];
  const size_t c = static_cast<size_t>(std::find(cols.begin(), cols.end(), from.X) - cols.begin());
  const int x = cols[zMove == TMenuMove::Right ? (c + 1) % cols.size() : (c + cols.size() - 1) % cols.size()];
  int best = zFrom;
  int bestGap = -1;
  for (int i : entries) {
    const TMenuFormItem& it = zPlan.Items[i];
    if (it.X != x) continue;
    const int gap = std::abs(it.Y - from.Y);
    if (bestGap < 0 || gap < bestGap || (gap == bestGap && it.Y < zPlan.Items[best].Y)) {
      best = i;
      bestGap = gap;
    }
  }
  return best;
}

int TopMenuStep(int zCount, int zFrom, int zStep) {
  if (zCount <= 0) return -1;
  if (zFrom < 0 || zFrom >= zCount) return zStep < 0 ? zCount - 1 : 0;
  return ((zFrom + (zStep < 0 ? -1 : 1)) % zCount + zCount) % zCount;
}

// ---------------------------------------------------------------- left menu

std::vector<TLeftMenuItem> PlanLeftMenu(const ISuperObject& zGroups, int64_t zMenuID) {
  std::vector<TLeftMenuItem> items;
  const std::vector<ISuperObject> rows = MenuRows(zGroups, zMenuID);
  int n = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ISuperObject& r = rows[i];
    const int64_t type = Int(r, "reg_Type");
    if (i == 0 && type == 1) continue;
    TLeftMenuItem it;
    it.ID = Int(r, "reg_ID");
    it.Caption = Text(r, "reg_Name");
    if (type == 0 || type == 2 || type == 99) {
      const std::string exc = Text(r, "reg_ExcReID");
      it.Kind = TLeftMenuItem::lmEntry;
      it.IsNet = Int(r, "reg_IsNet") == 1;
      it.HasExc = !IsBlankText(exc);
      it.QuickNew = QuickNewType(exc);
      it.Y = n * kLeftStep;
    } else {
      it.Kind = TLeftMenuItem::lmLine;
      it.Y = n * kLeftStep + kLeftLineY;
    }
    items.push_back(it);
    ++n;
  }
  return items;
}

int LeftMenuHeight(const std::vector<TLeftMenuItem>& zItems) {
  int bottom = 0;
  for (const TLeftMenuItem& it : zItems)
    bottom = std::max(bottom, it.Y + (it.Kind == TLeftMenuItem::lmEntry ? kLeftEntryH : kToolLineW));
  return bottom + 2 * kLeftPadding;
}

// ---------------------------------------------------------------- quick tools

std::string WrapToolCaption(const std::string& zCaption) {
  QString s = QString::fromStdString(zCaption);
  s.remove('/');
  const QString kNew = QStringLiteral("新增");
  if (s.startsWith(kNew)) {
    const QString rest = s.mid(kNew.size());
    QString wrapped = rest;
    if (rest.size() >= 5 && rest.size() <= 7) wrapped = BreakAfter(rest, {2});
    else if (rest.size() == 8 || rest.size() == 9) wrapped = BreakAfter(rest, {4, 8});
    return (rest.isEmpty() ? kNew : kNew + '\n' + wrapped).toStdString();
  }
  switch (s.size()) {
    case 4:
    case 5: return BreakAfter(s, {2}).toStdString();
    case 6:
    case 7: return BreakAfter(s, {3}).toStdString();
    case 8: return BreakAfter(s, {4}).toStdString();
    case 9: return BreakAfter(s, {4, 8}).toStdString();
    default: return s.toStdString();
  }
}

TToolPlan PlanQuickTools(const ISuperObject& zRows, int zStartX) {
  TToolPlan plan;
  int x = zStartX;
  bool first = true;
  int64_t prevType = 0;
  for (const ISuperObject& r : TJons::Arr(zRows)) {
    const int64_t type = Int(r, "Type");
    if (!first && prevType > 0 && prevType != type) {
      TToolItem line;
      line.Kind = TToolItem::ttLine;
      line.X = x;
      plan.Items.push_back(line);
      x += kToolLineW + 1;
    }
    TToolItem tool;
    tool.ID = Int(r, "ID");
    tool.Caption = WrapToolCaption(Text(r, "Cpt"));
    tool.ImgIdx = Int(r, "ImgIdx");
    tool.X = x;
    plan.Items.push_back(tool);
    x += kToolW + 1;
    prevType = type;
    first = false;
  }
  plan.Width = x - 1;
  return plan;
}
