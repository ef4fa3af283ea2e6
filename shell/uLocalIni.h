#pragma once
// TLocalIni: the local settings file of this machine, "lm.ini" in the program
// folder, section "Main". Each key the program keeps there is declared once
// below (LocalKey), with its default and how a damaged value is taken; code
// reads and writes a key only through its declaration (Read/Write), never by
// spelling its name. See "Adding a setting" in shell/README.md.
//
// A missing or empty integer gives the key's default. A value that is not a
// whole number, or lies outside the key's range, gives the key's Damaged
// value, -1, which matches no choice: the settings page shows nothing of
// that group picked, and a reader falls back on its own (the window takes a
// zoom it does not know as normal, ZoomLevelOf). A text that QSettings split at its commas
// (written by hand without quotes) is joined again. Every write opens the
// file, writes one key and closes it.
//
// Any thread; each call opens the file on its own.

#include <cstdint>
#include <limits>
#include <string>

// An integer key of section "Main".
struct TLocalIntKey {
  const char* Name;
  int32_t Default;  // missing or empty
  int32_t Damaged;  // not a whole number, or outside [Min, Max]
  int32_t Min = std::numeric_limits<int32_t>::min();
  int32_t Max = std::numeric_limits<int32_t>::max();
};

// A text key of section "Main" ("" when missing).
struct TLocalTextKey {
  const char* Name;
};

namespace LocalKey {
// 1 normal font, 2 large, 3 extra large
inline constexpr TLocalIntKey Zoom{"Zoom", 1, -1, 1, 3};
// default date range of lists: 1 today, 2 two days, 3 three days, 4 seven
// days, 5 this month
inline constexpr TLocalIntKey Period{"Period", 1, -1};
// empty lines of a new document: 1 one, 2 fill the grid, 3 custom
inline constexpr TLocalIntKey GridDefRow{"GridDefRow", 1, -1};
// the custom number of lines (the settings page offers 1 to 20)
inline constexpr TLocalIntKey GridDefRowNum{"GridDefRowNum", 1, -1};
// "1" when the quick-tool bar / the left menu is open
inline constexpr TLocalTextKey TopOpen{"TopOpen"};
inline constexpr TLocalTextKey LeftOpen{"LeftOpen"};
// the skin's colour as JSON text {"H","S","B"}
inline constexpr TLocalTextKey Color{"Color"};

// Every declared key (the table test goes over these).
inline constexpr TLocalIntKey IntKeys[] = {Zoom, Period, GridDefRow, GridDefRowNum};
inline constexpr TLocalTextKey TextKeys[] = {TopOpen, LeftOpen, Color};
}  // namespace LocalKey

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

  // A declared key as described above, and its write.
  int32_t Read(const TLocalIntKey& zKey) const;
  void Write(const TLocalIntKey& zKey, int64_t zValue) const;
  std::string Read(const TLocalTextKey& zKey) const;
  void Write(const TLocalTextKey& zKey, const std::string& zValue) const;

  // The raw readers and writers the ones above go through, by key name.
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
