#include "ui/uTreeRows.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/uSQLiteDB.h"

namespace {

// Writes one bad row to the error log. Logging is a side matter of filling a
// view: a log that cannot be written (no open database) changes nothing.
void LogBadRow(const std::string& zWhy, const std::string& zText, std::string_view zPlace) {
  if (!SQLiteDB) return;
  try {
    SQLiteDB->ErrLog(zWhy + "：" + zText, std::string(zPlace));
  } catch (const std::exception&) {
    // the view is filled all the same
  }
}

}  // namespace

TTreeRows TreeRows(const ISuperObject& zRows, std::string_view zIDKey, std::string_view zPIDKey,
                   std::string_view zPlace) {
  TTreeRows out;
  if (!zRows.IsArray()) return out;
  const int n = static_cast<int>(zRows.Length());
  std::vector<std::string> ids(n), pids(n);
  std::vector<bool> usable(n, false);
  // children by parent id, in array order; the top rows are the children of ""
  std::unordered_map<std::string, std::vector<int>> children;
  std::unordered_map<std::string, int> firstWithID;
  for (int i = 0; i < n; ++i) {
    const ISuperObject row = zRows.At(i);
    if (!row.IsObject() || row.Count() == 0) {
      LogBadRow("空的分类行", zRows.AsJSon(), zPlace);
      continue;
    }
    usable[i] = true;
    ids[i] = TJons::S(row, zIDKey);
    pids[i] = TJons::S(row, zPIDKey);
    children[pids[i]].push_back(i);
    if (ids[i].empty())
      LogBadRow("分类行没有编号", row.AsJSon(), zPlace);
    else if (!firstWithID.emplace(ids[i], i).second)
      LogBadRow("分类编号重复", row.AsJSon(), zPlace);
  }

  // Depth first from the top rows, with a stack in place of recursion. Each
  // id hands out its children once, so every row is pushed at most once.
  struct TStep {
    int Index, Parent, Layer;
  };
  std::vector<TStep> stack;
  std::vector<bool> shown(n, false);
  std::unordered_set<std::string> claimed;
  auto pushChildren = [&](const std::string& zID, int zParent, int zLayer) {
    auto it = children.find(zID);
    if (it == children.end()) return;
    for (auto c = it->second.rbegin(); c != it->second.rend(); ++c)
      if (!shown[*c]) stack.push_back({*c, zParent, zLayer});
  };
  pushChildren("", -1, 0);
  while (!stack.empty()) {
    const TStep s = stack.back();
    stack.pop_back();
    if (shown[s.Index]) continue;
    shown[s.Index] = true;
    const int at = static_cast<int>(out.size());
    out.push_back({zRows.At(s.Index), s.Index, s.Parent, s.Layer});
    const std::string& id = ids[s.Index];
    if (!id.empty() && claimed.insert(id).second) pushChildren(id, at, s.Layer + 1);
  }

  // Rows left out whose parent chain comes back to itself: follow each row
  // up (to the first row holding its parent id) until the chain ends or
  // meets a row already followed; a row met again on the walk in hand closes
  // a circle.
  enum { cNew, cOnWalk, cDone };
  std::vector<int> state(n, cNew);
  for (int i = 0; i < n; ++i) {
    if (!usable[i] || shown[i] || state[i] != cNew) continue;
    std::vector<int> walk;
    int k = i;
    while (k >= 0 && state[k] == cNew && !shown[k]) {
      state[k] = cOnWalk;
      walk.push_back(k);
      auto up = pids[k].empty() ? firstWithID.end() : firstWithID.find(pids[k]);
      k = up == firstWithID.end() ? -1 : up->second;
    }
    if (k >= 0 && state[k] == cOnWalk) {
      bool inCircle = false;
      for (int w : walk) {
        inCircle = inCircle || w == k;
        if (inCircle) LogBadRow("分类的上级是它自己的下级", zRows.At(w).AsJSon(), zPlace);
      }
    }
    for (int w : walk) state[w] = cDone;
  }
  return out;
}

bool IsTreeDescendant(const ISuperObject& zRows, std::string_view zIDKey, std::string_view zPIDKey,
                      const std::string& zID, const std::string& zAncestorID) {
  if (zID.empty() || zAncestorID.empty()) return false;
  std::unordered_map<std::string, std::string> parentOf;
  for (const ISuperObject& row : zRows) {
    const std::string id = TJons::S(row, zIDKey);
    if (!id.empty()) parentOf.emplace(id, TJons::S(row, zPIDKey));
  }
  std::unordered_set<std::string> met;
  for (std::string id = zID; !id.empty() && met.insert(id).second;) {
    if (id == zAncestorID) return true;
    auto up = parentOf.find(id);
    if (up == parentOf.end()) return false;
    id = up->second;
  }
  return false;
}
