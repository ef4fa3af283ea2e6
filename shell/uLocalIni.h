#pragma once
// TLocalIni: the local settings file of this machine, "lm.ini" in the program
// folder, section "Main". The keys the program keeps there:
//
//   "Zoom"           1 normal font, 2 large, 3 extra large (default 1)
//   "Period"         default date range of lists: 1 today, 2 two days,
//                    3 three days, 4 seven days, 5 this month (default 1)
//   "GridDefRow"     empty lines of a new document: 1 one, 2 fill the grid,
//                    3 custom (default 1)
//   "GridDefRowNum"  the custom number of lines, 1 to 20 (default 1)
//   "TopOpen", "LeftOpen"  "1" when the quick-tool bar / left menu is open
//   "Color"          the skin's colour as JSON text {"H","S","B"}
//
// Every reader of the file goes through here, so they all take a value the
// same way: a missing or empty integer gives the caller's default, a value
// that is not a whole number gives -1 (which matches no choice). A text that
// QSettings split at its commas (written by hand without quotes) is joined
// again. Every write opens the file, writes one key and closes it.
//
// Any thread; each call opens the file on its own.

#include <cstdint>
#include <string>

class TLocalIni {
 public:
  // zFile: the settings file; empty: "lm.ini" in the program folder.
  explicit TLocalIni(std::string zFile = "");

  const std::string& File() const { return FFile; }
  // The program folder's "lm.ini", or the file set in its place
  // (SetDefaultFile, else the environment's HS_LOCAL_INI).
  static std::string DefaultFile();
  // Puts another file in place of the program folder's (tests point it at a
  // temporary folder); empty gives the program folder's back.
  static void SetDefaultFile(const std::string& zFile);

  // The text of a key of section "Main" ("" when missing).
  std::string ReadText(const std::string& zKey) const;
  // An integer key: zDefault when missing or empty, -1 when not a whole number.
  int32_t ReadInt(const std::string& zKey, int32_t zDefault) const;
  // Writes one key of section "Main" (the file and section are made when missing).
  void WriteText(const std::string& zKey, const std::string& zValue) const;
  void WriteInt(const std::string& zKey, int64_t zValue) const;

 private:
  std::string FFile;
};
