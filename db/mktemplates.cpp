// mktemplates: writes the spreadsheet templates of the imports
// (masterdata/uImportTemplate) into a folder, as the stand-in server serves
// them: "<group>.zip" holding one entry named "<group>" (the ".xlsx"
// workbook), and "sha256.json" with the SHA-256 of each archive by group.
//
//   hs_mktemplates FOLDER
//
// The workbooks carry a fixed creation time and the archives fixed entry
// times, so the same description gives the same bytes and digests.

#include <xlsxwriter.h>
#include <zip.h>

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "masterdata/uImportTemplate.h"

namespace fs = std::filesystem;

namespace {

// Builds one workbook with a sheet for each TImportSheet: row 0 holds the code and the note, row 1
// the titles, row 2 the examples. Sheet column 0 is kept for the code, so description column i
// lands in sheet column i + 1. After a failed write ok stays false and the remaining writes are
// skipped, but the function still runs on to the close.
bool WriteWorkbook(const TImportTemplate& t, const std::string& file) {
  lxw_workbook* wb = workbook_new(file.c_str());
  if (!wb) return false;
  lxw_doc_properties props{};
  props.title = const_cast<char*>("导入模板");
  std::tm when{};
  // tm_year counts from 1900. timegm reads the fields as UTC, so the machine's time zone does not
  // change the bytes; left unset, the library would put in the current time.
  when.tm_year = 2026 - 1900;
  when.tm_mday = 1;
  props.created = timegm(&when);
  workbook_set_properties(wb, &props);
  lxw_format* code = workbook_add_format(wb);
  format_set_bold(code);
  lxw_format* note = workbook_add_format(wb);
  format_set_font_color(note, LXW_COLOR_RED);
  lxw_format* title = workbook_add_format(wb);
  format_set_bold(title);
  format_set_bg_color(title, 0xDDEBF7);
  format_set_border(title, LXW_BORDER_THIN);
  lxw_format* required = workbook_add_format(wb);
  format_set_bold(required);
  format_set_font_color(required, LXW_COLOR_RED);
  format_set_bg_color(required, 0xDDEBF7);
  format_set_border(required, LXW_BORDER_THIN);
  lxw_format* example = workbook_add_format(wb);
  format_set_font_color(example, LXW_COLOR_GRAY);
  format_set_italic(example);
  // every cell a text, so that codes, telephones and bar codes keep their digits
  lxw_format* text = workbook_add_format(wb);
  format_set_num_format(text, "@");
  bool ok = true;
  for (const TImportSheet& s : t.Sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, s.Name.c_str());
    // The comma expression closes the workbook, and so frees it, before answering false.
    if (!ws) return workbook_close(wb), false;
    ok = ok && worksheet_write_string(ws, 0, 0, s.Code.c_str(), code) == LXW_NO_ERROR;
    ok = ok && worksheet_write_string(ws, 0, 1, ImportTemplateNote().c_str(), note) == LXW_NO_ERROR;
    worksheet_set_column(ws, 0, 0, 8, nullptr);
    for (size_t i = 0; i < s.Columns.size(); ++i) {
      const TImportColumn& c = s.Columns[i];
      const lxw_col_t col = static_cast<lxw_col_t>(i + 1);
      // The text format takes effect in the cells left empty here, which are filled in later; the
      // titles and examples carry formats of their own.
      worksheet_set_column(ws, col, col, 14, text);
      ok = ok && worksheet_write_string(ws, 1, col, c.Title.c_str(), c.Required ? required : title) == LXW_NO_ERROR;
      if (!c.Example.empty())
        ok = ok && worksheet_write_string(ws, 2, col, c.Example.c_str(), example) == LXW_NO_ERROR;
    }
    // Keeps rows 0 and 1, the note and the titles, in view while the sheet is scrolled.
    worksheet_freeze_panes(ws, 2, 0);
  }
  // The close stands before ok so that it runs after a failed write too: it both writes the file
  // and frees the workbook.
  return workbook_close(wb) == LXW_NO_ERROR && ok;
}

// An unreadable file gives an empty string, which main takes as a failure when it reads the
// workbook.
std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WriteZip(const std::string& zipName, const std::string& entry, const std::string& data) {
  zipFile zf = zipOpen64(zipName.c_str(), APPEND_STATUS_CREATE);
  if (!zf) return false;
  zip_fileinfo zi{};
  // The fields are second, minute, hour, day, month and year; the month counts from 0, the year is
  // written in full.
  zi.tmz_date = {0, 0, 0, 1, 0, 2026};
  const bool ok = zipOpenNewFileInZip64(zf, entry.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
                  zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK &&
                  zipCloseFileInZip(zf) == ZIP_OK;
  // zipClose comes first so that the archive is closed even when writing the entry failed.
  return zipClose(zf, nullptr) == ZIP_OK && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hs_mktemplates FOLDER\n");
    return 2;
  }
  const fs::path out(argv[1]);
  std::error_code ec;
  fs::create_directories(out, ec);
  std::string digests = "{";
  for (const TImportTemplate& t : ImportTemplates()) {
    const std::string name = std::to_string(t.Group);
    const std::string xlsx = (out / (name + ".xlsx.part")).string();
    const std::string zip = (out / (name + ".zip")).string();
    const bool made = WriteWorkbook(t, xlsx);
    const std::string bytes = made ? ReadFile(xlsx) : std::string();
    // The workbook is only a step towards the archive and is removed whether or not it was made.
    fs::remove(xlsx, ec);
    fs::remove(zip + ".part", ec);
    if (bytes.empty() || !WriteZip(zip + ".part", name, bytes)) {
      std::fprintf(stderr, "mktemplates: cannot write %s\n", zip.c_str());
      return 1;
    }
    // The archive gets its final name only once it is complete, so a failed write leaves no
    // half-written file under that name.
    fs::rename(zip + ".part", zip, ec);
    if (ec) {
      std::fprintf(stderr, "mktemplates: cannot write %s\n", zip.c_str());
      return 1;
    }
    const QByteArray sha =
        QCryptographicHash::hash(QByteArray::fromStdString(ReadFile(zip)), QCryptographicHash::Sha256).toHex();
    // digests starts as "{", so a size above 1 means that an entry is already there and a comma is
    // due.
    digests += std::string(digests.size() > 1 ? ", " : "") + "\"" + name + "\": \"" + sha.toStdString() + "\"";
  }
  digests += "}\n";
  const fs::path list = out / "sha256.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the rename.
  std::ofstream(list.string() + ".part", std::ios::binary) << digests;
  fs::rename(list.string() + ".part", list, ec);
  if (ec) {
    std::fprintf(stderr, "mktemplates: cannot write %s\n", list.string().c_str());
    return 1;
  }
  std::printf("mktemplates: %zu templates in %s\n", ImportTemplates().size(), out.string().c_str());
  return 0;
}
