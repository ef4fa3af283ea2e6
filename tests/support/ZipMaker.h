#pragma once
// Zip archives made by tests (header only): entries with any name (also
// names no archiver should write), contents, and the permission bits and
// file type of an archiver on Unix when a mode is given.

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/TestDB.h"

struct TZipItem {
  std::string Name;
  std::string Data;
  uint32_t Mode = 0;  // st_mode bits (S_IFREG | 0755, S_IFLNK | 0777, ...); 0: none recorded
  bool Stored = false;  // without compression
};

inline void MakeZip(const std::string& file, const std::vector<TZipItem>& items) {
  zipFile zf = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
  if (!zf) throw std::runtime_error("cannot make " + file);
  for (const TZipItem& it : items) {
    zip_fileinfo zi{};
    zi.tmz_date = {0, 0, 12, 1, 0, 2026};
    zi.external_fa = static_cast<uLong>(it.Mode) << 16;
    const uLong madeBy = it.Mode ? ((3u << 8) | 20u) : 20u;
    if (zipOpenNewFileInZip4_64(zf, it.Name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr,
                                it.Stored ? 0 : Z_DEFLATED, it.Stored ? 0 : 1, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                Z_DEFAULT_STRATEGY, nullptr, 0, madeBy, 0, 1) != ZIP_OK ||
        (!it.Data.empty() &&
         zipWriteInFileInZip(zf, it.Data.data(), static_cast<unsigned>(it.Data.size())) != ZIP_OK) ||
        zipCloseFileInZip(zf) != ZIP_OK) {
      zipClose(zf, nullptr);
      throw std::runtime_error("cannot write " + it.Name + " into " + file);
    }
  }
  zipClose(zf, nullptr);
}

// The bytes of such an archive.
inline std::string ZipBytes(const std::vector<TZipItem>& items) {
  TTempDir d;
  MakeZip(d.File("a.zip"), items);
  return ReadAll(d.File("a.zip"));
}

// A shell script that appends its arguments as one line to marker (the
// small program the update tests have started).
inline std::string MarkerScript(const std::string& marker, const std::string& tag = "ran") {
  return "#!/bin/sh\necho \"" + tag + " $*\" >> '" + marker + "'\n";
}
