#pragma once
// Workbooks made by tests and benchmarks (header only), from one description
// of their sheets and cells:
// - ".xlsx" with libxlsxwriter, in its normal mode (shared strings) or its
//   constant-memory mode (inline strings);
// - ".xls" with xlwt through the system's Python (Debian's python3-xlwt,
//   installed by scripts/setup);
// - ".xlsx" with openpyxl (python3-openpyxl), from a few lines of Python.
// The program linking this must link libxlsxwriter (hs_platform does).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <xlsxwriter.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// A cell: a text, a number, or rich text (runs, every other one bold).
struct TWbCell {
  int Col = 1;  // from 1 ("A")
  int Row = 1;  // from 1
  std::string Text;
  double Num = 0;
  bool IsNum = false;
  std::vector<std::string> Runs;
};
inline TWbCell WbText(int col, int row, std::string text) { return {col, row, std::move(text)}; }
inline TWbCell WbNum(int col, int row, double v) { return {col, row, "", v, true}; }
inline TWbCell WbRich(int col, int row, std::vector<std::string> runs) { return {col, row, "", 0, false, std::move(runs)}; }

struct TWbSheet {
  std::string Name;
  std::vector<TWbCell> Cells;
};

// Writes the sheets with libxlsxwriter; false when it refused.
inline bool MakeXlsx(const std::string& file, std::vector<TWbSheet> sheets, bool constantMemory = false) {
  lxw_workbook_options opts{};
  opts.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* wb = workbook_new_opt(file.c_str(), &opts);
  if (!wb) return false;
  lxw_format* bold = workbook_add_format(wb);
  format_set_bold(bold);
  bool ok = true;
  for (TWbSheet& s : sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, s.Name.c_str());
    if (!ws) {
      ok = false;
      continue;
    }
    // constant-memory mode takes the rows in order only
    std::stable_sort(s.Cells.begin(), s.Cells.end(), [](const TWbCell& a, const TWbCell& b) {
      return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
    });
    for (const TWbCell& c : s.Cells) {
      const lxw_row_t r = static_cast<lxw_row_t>(c.Row - 1);
      const lxw_col_t k = static_cast<lxw_col_t>(c.Col - 1);
      lxw_error e;
      if (!c.Runs.empty()) {
        std::vector<lxw_rich_string_tuple> parts(c.Runs.size());
        std::vector<lxw_rich_string_tuple*> list;
        for (size_t i = 0; i < c.Runs.size(); ++i) {
          parts[i].format = i % 2 ? bold : nullptr;
          parts[i].string = const_cast<char*>(c.Runs[i].c_str());
          list.push_back(&parts[i]);
        }
        list.push_back(nullptr);
        e = worksheet_write_rich_string(ws, r, k, list.data(), nullptr);
      } else if (c.IsNum) {
        e = worksheet_write_number(ws, r, k, c.Num, nullptr);
      } else {
        e = worksheet_write_string(ws, r, k, c.Text.c_str(), nullptr);
      }
      ok = ok && e == LXW_NO_ERROR;
    }
  }
  return workbook_close(wb) == LXW_NO_ERROR && ok;
}

// Runs a Python script with the system's Python (never a user's own one);
// false with its error output in err when it failed.
inline bool RunPython(const std::string& script, const std::vector<std::string>& args, std::string* err = nullptr) {
  QStringList list{QStringLiteral("-c"), QString::fromStdString(script)};
  for (const std::string& a : args) list << QString::fromStdString(a);
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), list);
  const bool ok = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!ok && err) *err = p.readAllStandardError().toStdString();
  return ok;
}

// Writes the sheets as ".xls" with xlwt; false (with why in err) when Python
// or xlwt failed.
inline bool MakeXls(const std::string& file, const std::vector<TWbSheet>& sheets, std::string* err = nullptr) {
  QJsonArray js;
  for (const TWbSheet& s : sheets) {
    QJsonArray cells;
    for (const TWbCell& c : s.Cells) {
      QJsonArray runs;
      for (const std::string& r : c.Runs) runs.append(QString::fromStdString(r));
      cells.append(QJsonArray{c.Row - 1, c.Col - 1, c.IsNum ? QJsonValue(c.Num) : QJsonValue(QString::fromStdString(c.Text)),
                              runs});
    }
    js.append(QJsonObject{{"name", QString::fromStdString(s.Name)}, {"cells", cells}});
  }
  const std::string desc = file + ".json";
  std::ofstream(desc, std::ios::binary) << QJsonDocument(js).toJson(QJsonDocument::Compact).toStdString();
  static const char* script = R"PY(
import json, sys, xlwt
sheets = json.load(open(sys.argv[1], encoding="utf-8"))
wb = xlwt.Workbook(encoding="utf-8")
bold = xlwt.Font(); bold.bold = True
for s in sheets:
    ws = wb.add_sheet(s["name"], cell_overwrite_ok=True)
    for r, c, v, runs in s["cells"]:
        if runs:
            ws.write_rich_text(r, c, [(t, bold) if i % 2 else t for i, t in enumerate(runs)])
        else:
            ws.write(r, c, v)
wb.save(sys.argv[2])
)PY";
  const bool ok = RunPython(script, {desc, file}, err);
  std::remove(desc.c_str());
  if (!ok && err) *err = "python3-xlwt (scripts/setup) could not write " + file + ": " + *err;
  return ok;
}

// Writes a workbook with openpyxl (Debian's python3-openpyxl, installed by
// scripts/setup): the script's body gets the module as openpyxl, a new
// workbook as wb, its first sheet as ws, and is followed by wb.save(file).
inline bool MakeXlsxOpenpyxl(const std::string& file, const std::string& body, std::string* err = nullptr) {
  const std::string script =
      "import sys, openpyxl\nwb = openpyxl.Workbook()\nws = wb.active\n" + body + "\nwb.save(sys.argv[1])\n";
  const bool ok = RunPython(script, {file}, err);
  if (!ok && err) *err = "python3-openpyxl (scripts/setup) could not write " + file + ": " + *err;
  return ok;
}
