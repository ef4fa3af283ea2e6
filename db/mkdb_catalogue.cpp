/*
 * Turns the JSON row files into INSERT statements on the open database. LoadCatalogue parses all
 * files first, then indexes the button rows by id and name, and only then inserts, so a tree in
 * one file may name a button from a file that sorts after it. A fault in the sources is thrown as
 * BadSource with its place already in the text; LoadCatalogue catches it, prints it and answers
 * kCatalogueFailed. No transaction is opened here, so rows inserted before a fault are left for
 * the caller to commit or drop.
 */
#include "db/mkdb_catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/uStrFun.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A fault in a source file, already worded with its place.
struct BadSource : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One parsed file; the path stays with the rows so that a fault found later, while indexing or
// inserting, can still be placed.
struct Source {
  fs::path path;
  std::string table;
  Json rows;
};

// The button tables that trees are written against.
struct Buttons {
  const char* table;
  const char* idCol;
  const char* nameCol;
  // Holds only rows with a non-empty text name; a button without one is in ids alone and a tree
  // can reach it only by its id.
  std::map<std::string, long long> byName;
  std::set<long long> ids;
};

// Columns holding a button tree, and the button table each is resolved against.
const std::map<std::string, std::string>& TreeColumns() {
  // The lookup goes by column name alone, so a column of one of these names is read as a tree in
  // any table. The second text must also be a key of the buttons map built in LoadCatalogue,
  // because Insert uses the entry it finds there directly.
  static const std::map<std::string, std::string> m = {
      {"re_Tool", "s_tlbtn"}, {"reg_TlBtn", "s_tlbtn"}, {"reg_MiBtn", "s_mnbtn"}};
  return m;
}

// The divider of a tree is written "|": the button row named "Line".
constexpr const char* kDividerName = "Line";

// Binary mode keeps the bytes as stored, so the parser's byte offsets fit the text. An unreadable
// file gives an empty text, which Parse then reports as a syntax error.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Line and column (both from 1) of a byte offset.
std::pair<size_t, size_t> LineCol(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t line = 1, col = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return {line, col};
}

// Table and column names are joined into the SQL text, where a bound parameter cannot stand for
// them, so nothing but letters, digits and underscores may pass.
bool IsIdentifier(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_';
  });
}

Source Parse(const fs::path& path, const fs::path& base) {
  const std::string rel = fs::relative(path, base).string();
  const std::string text = ReadAll(path);
  Json doc;
  try {
    doc = Json::parse(text);  // strict: no comments, no trailing commas
  } catch (const Json::parse_error& e) {
    // e.byte is 1-based and points just past the fault.
    const auto [line, col] = LineCol(text, e.byte > 0 ? e.byte - 1 : 0);
    std::string what = e.what();
    // The library's prefix repeats the position already given, so the message is cut to start at
    // "syntax error"; one without these words is kept whole.
    const auto cut = what.find("syntax error");
    throw BadSource(rel + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " +
                    (cut == std::string::npos ? what : what.substr(cut)));
  }
  if (!doc.is_object() || !doc.contains("table") || !doc["table"].is_string() || !doc.contains("rows") ||
      !doc["rows"].is_array())
    throw BadSource(rel + ": expected an object {\"table\": name, \"rows\": [ ... ]}");
  Source s{path, doc["table"].get<std::string>(), doc["rows"]};
  if (!IsIdentifier(s.table)) throw BadSource(rel + ": bad table name \"" + s.table + "\"");
  for (size_t i = 0; i < s.rows.size(); ++i)
    if (!s.rows[i].is_object()) throw BadSource(rel + ": row " + std::to_string(i + 1) + " is not an object");
  return s;
}

// "row 3 (re_ID 101)": where a fault of a row sits, for messages.
std::string RowPlace(const fs::path& rel, size_t index, const Json& row) {
  std::string s = rel.string() + ": row " + std::to_string(index + 1);
  if (!row.empty()) {
    // ordered_json keeps members in the order of the file, so this is the one written first in the
    // row.
    const auto& first = row.begin();
    s += " (" + first.key() + " " + first.value().dump() + ")";
  }
  return s;
}

// Turns one tree element into a button id. An integer must be the id of an indexed row and a text
// must be an indexed name. "|" is swapped for the divider's name and then looked up like any
// other, so a tree using it needs a row of that name in the button table.
long long ResolveButton(const Json& el, const Buttons& b, const std::string& where) {
  if (el.is_number_integer()) {
    const long long id = el.get<long long>();
    if (!b.ids.count(id)) throw BadSource(where + ": no " + b.table + " row with id " + std::to_string(id));
    return id;
  }
  if (el.is_string()) {
    std::string name = el.get<std::string>();
    if (name == "|") name = kDividerName;
    const auto it = b.byName.find(name);
    if (it == b.byName.end()) throw BadSource(where + ": no " + b.table + " row named \"" + name + "\"");
    return it->second;
  }
  throw BadSource(where + ": a tree element is a button name, an id or {name: [items]}, not " + el.dump());
}

// The order of these assignments is the order of the members in the stored text, since
// ordered_json does not sort its keys.
Json Node(long long id, long long pid, Json data) {
  Json n = Json::object();
  n["ID"] = id;
  n["PID"] = pid;
  n["Data"] = std::move(data);
  return n;
}

// ["Save", {"Bat": ["BatAdu", "BatUnAdu"]}] -> [{"ID","PID":0,"Data":[]}, {"ID","PID":0,"Data":[{"ID","PID"}]}]
Json ResolveTree(const Json& tree, const Buttons& b, const std::string& where) {
  if (!tree.is_array()) throw BadSource(where + ": a button tree is an array");
  Json out = Json::array();
  for (const auto& el : tree) {
    if (el.is_object()) {
      if (el.size() != 1) throw BadSource(where + ": a button with items is an object of one member");
      const auto& m = el.begin();
      // The key is passed on as a text, so a key made of digits is looked up as a name and not as
      // an id.
      const long long id = ResolveButton(Json(m.key()), b, where);
      if (!m.value().is_array()) throw BadSource(where + ": the items of \"" + m.key() + "\" are an array");
      Json kids = Json::array();
      // Items go through ResolveButton, which refuses an object, so a tree is at most two levels
      // deep. With the parent's id 7 and the item's id 9 the item becomes
      // {"ID":9,"PID":7,"Data":[]}.
      for (const auto& k : m.value()) kids.push_back(Node(ResolveButton(k, b, where), id, Json::array()));
      out.push_back(Node(id, 0, std::move(kids)));
    } else {
      out.push_back(Node(ResolveButton(el, b, where), 0, Json::array()));
    }
  }
  return out;
}

// Gathers the rows of one button table across all files, so an id or a name repeated in two
// different files is refused as well.
void ReadButtons(const std::vector<Source>& sources, Buttons& b, const fs::path& base) {
  for (const auto& s : sources) {
    if (s.table != b.table) continue;
    const fs::path rel = fs::relative(s.path, base);
    for (size_t i = 0; i < s.rows.size(); ++i) {
      const Json& row = s.rows[i];
      // contains has to come first: operator[] on a const object requires the key to be present.
      if (!row.contains(b.idCol) || !row[b.idCol].is_number_integer())
        throw BadSource(RowPlace(rel, i, row) + ": " + b.idCol + " must be an integer");
      const long long id = row[b.idCol].get<long long>();
      if (!b.ids.insert(id).second) throw BadSource(RowPlace(rel, i, row) + ": id used twice");
      if (row.contains(b.nameCol) && row[b.nameCol].is_string()) {
        const std::string name = row[b.nameCol].get<std::string>();
        // Empty names may repeat, but a second use of a real name is refused, because a tree
        // naming it could mean either button.
        if (!name.empty() && !b.byName.emplace(name, id).second)
          throw BadSource(RowPlace(rel, i, row) + ": name \"" + name + "\" used twice");
      }
    }
  }
}

// The declared type of every column of a table, lower case ("blob", "text", ...).
std::map<std::string, std::string> ColumnTypes(sqlite3* db, const std::string& table) {
  std::map<std::string, std::string> types;
  sqlite3_stmt* st = nullptr;
  // The table name can be joined in because Parse has checked it with IsIdentifier. An unknown
  // table yields no rows and so an empty map; the fault then appears when Insert prepares its
  // statement. Result columns 1 and 2 are the column's name and declared type.
  if (sqlite3_prepare_v2(db, ("PRAGMA table_info(" + table + ")").c_str(), -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      std::string t = type ? type : "";
      std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
      if (name) types[name] = t;
    }
  }
  sqlite3_finalize(st);
  return types;
}

// {"@file": path}: the member takes the text of a file of the source folder.
bool IsFileRef(const Json& v) { return v.is_object() && v.size() == 1 && v.contains("@file"); }

// The text of the file named by {"@file": path} (relative to the source
// folder), escaped as the program stores every text, so that the program
// reads it back exactly as the file holds it, ends and line breaks included.
Json FileText(const Json& ref, const fs::path& base, const std::string& where) {
  if (!ref["@file"].is_string()) throw BadSource(where + ": \"@file\" names a file of the source folder");
  // The path starts from base, the parent of the catalogue folder, and not from the JSON file that
  // names it.
  const fs::path p = base / ref["@file"].get<std::string>();
  std::ifstream in(p, std::ios::binary);
  if (!in) throw BadSource(where + ": cannot read " + ref["@file"].get<std::string>());
  std::ostringstream ss;
  ss << in.rdbuf();
  return Json(SqlEscape(ss.str(), TSqlEscTable::sqlFull));
}

// An identifier column's value: its 32 hexadecimal digits as the 16 bytes
// the column holds.
std::string IdBytes(const Json& v, const std::string& where) {
  // A value that is not a text becomes empty here and fails the length test, so one message covers
  // both faults.
  const std::string hex = v.is_string() ? v.get<std::string>() : "";
  const bool ok = hex.size() == 32 && std::all_of(hex.begin(), hex.end(), [](unsigned char c) {
    return std::isxdigit(c);
  });
  if (!ok) throw BadSource(where + ": an identifier is 32 hexadecimal digits, not " + v.dump());
  std::string bytes;
  // Two digits make one byte, in the order written: "0A" gives 10 and "ff" gives 255. The digits
  // were tested above, so stoi has no reason to throw.
  for (size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// A value as it is bound: blobs carry their bytes.
struct Value {
  explicit Value(Json j) : json(std::move(j)) {}
  static Value Blob(std::string b) {
    Value v{Json()};
    v.blob = true;
    v.bytes = std::move(b);
    return v;
  }
  Json json;
  // When set, Bind takes bytes and ignores json, which Blob leaves null.
  bool blob = false;
  std::string bytes;
};

// Picks the SQLite type from the JSON type: true is stored as 1, an array or object as its JSON
// text. Positions count from 1, as SQLite numbers its parameters.
void Bind(sqlite3_stmt* st, int pos, const Value& val) {
  if (val.blob) {
    sqlite3_bind_blob(st, pos, val.bytes.data(), static_cast<int>(val.bytes.size()), SQLITE_TRANSIENT);
    return;
  }
  const Json& v = val.json;
  if (v.is_null()) {
    sqlite3_bind_null(st, pos);
  } else if (v.is_boolean()) {
    sqlite3_bind_int(st, pos, v.get<bool>() ? 1 : 0);
  } else if (v.is_number_integer()) {
    sqlite3_bind_int64(st, pos, v.get<long long>());
  } else if (v.is_number_float()) {
    sqlite3_bind_double(st, pos, v.get<double>());
  } else if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    sqlite3_bind_text(st, pos, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  } else {
    const std::string s = v.dump();  // compact JSON text, UTF-8 kept as it is
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed here because s is gone
    // before the statement is stepped.
    sqlite3_bind_text(st, pos, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

void Insert(sqlite3* db, const Source& s, const fs::path& base, const std::map<std::string, const Buttons*>& buttons) {
  const fs::path rel = fs::relative(s.path, base);
  const std::map<std::string, std::string> types = ColumnTypes(db, s.table);
  for (size_t i = 0; i < s.rows.size(); ++i) {
    const Json& row = s.rows[i];
    std::vector<std::string> cols;
    std::vector<Value> vals;
    for (auto it = row.begin(); it != row.end(); ++it) {
      if (it.key() == "//") continue;  // a note of the author
      if (!IsIdentifier(it.key())) throw BadSource(RowPlace(rel, i, row) + ": bad column name \"" + it.key() + "\"");
      cols.push_back(it.key());
      const std::string where = RowPlace(rel, i, row) + ", " + it.key();
      const auto tree = TreeColumns().find(it.key());
      const auto type = types.find(it.key());
      // The order of these cases matters. A tree column is taken first, then a file reference,
      // then a blob, so a file reference in a blob column is stored as text and not read as
      // hexadecimal digits. A null passes all three and is bound as NULL.
      if (tree != TreeColumns().end() && !it.value().is_null()) {
        const auto b = buttons.find(tree->second);
        vals.emplace_back(ResolveTree(it.value(), *b->second, where));
      } else if (IsFileRef(it.value())) {
        vals.emplace_back(FileText(it.value(), base, where));
      } else if (type != types.end() && type->second == "blob" && !it.value().is_null()) {
        vals.push_back(Value::Blob(IdBytes(it.value(), where)));
      } else {
        vals.emplace_back(it.value());
      }
    }
    // A row holding nothing but a "//" note ends here too, as it leaves no column to insert.
    if (cols.empty()) throw BadSource(RowPlace(rel, i, row) + ": empty row");
    // Columns a and b of table t give "INSERT INTO t (a, b) VALUES (?, ?)"; only checked names
    // enter the text, while the values are bound.
    std::string sql = "INSERT INTO " + s.table + " (";
    for (size_t c = 0; c < cols.size(); ++c) sql += (c ? ", " : "") + cols[c];
    sql += ") VALUES (";
    for (size_t c = 0; c < cols.size(); ++c) sql += c ? ", ?" : "?";
    sql += ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      const std::string err = sqlite3_errmsg(db);
      sqlite3_finalize(st);
      throw BadSource(RowPlace(rel, i, row) + ": " + err);
    }
    for (size_t c = 0; c < vals.size(); ++c) Bind(st, static_cast<int>(c + 1), vals[c]);
    const int rc = sqlite3_step(st);
    // A broken constraint shows up at the step, not at the prepare. The text is copied before the
    // statement is finalized, since a later call on the connection may replace it.
    const std::string err = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) throw BadSource(RowPlace(rel, i, row) + ": " + err);
  }
}

}  // namespace

size_t LoadCatalogue(sqlite3* db, const fs::path& dir) {
  // A missing folder is no fault: it answers 0, and the caller can go on with what its SQL files
  // gave.
  if (!fs::is_directory(dir)) return 0;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory iteration has no fixed order; sorting makes the order of the inserts, and the fault
  // reported first, the same on each run.
  std::sort(files.begin(), files.end());
  const fs::path base = dir.parent_path();
  try {
    std::vector<Source> sources;
    for (const auto& f : files) sources.push_back(Parse(f, base));
    Buttons tool{"s_tlbtn", "tl_ID", "tl_Name", {}, {}};
    Buttons menu{"s_mnbtn", "mn_ID", "mn_Name", {}, {}};
    // Both indexes must be complete before the first Insert, which resolves trees against them
    // through pointers; tool and menu therefore have to outlive the insert loop.
    ReadButtons(sources, tool, base);
    ReadButtons(sources, menu, base);
    const std::map<std::string, const Buttons*> buttons = {{"s_tlbtn", &tool}, {"s_mnbtn", &menu}};
    for (const auto& s : sources) Insert(db, s, base, buttons);
  } catch (const BadSource& e) {
    std::fprintf(stderr, "mkdb: %s\n", e.what());
    return kCatalogueFailed;
  }
  return files.size();
}
