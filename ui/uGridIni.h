#pragma once
// TGridIni: the settings of one grid (its column widths and a few options)
// kept as one JSON object in the local settings table "cs_ini", item type
// "ColW", item name = the grid's settings key, shared by every user of the
// company on this machine (not per user).
//
// Settings object: {<field>: width in pixels, "OpenHintMode": Boolean (true
// switches the hover and double-click quick view off), "FontSize": integer
// (reserved, 10), "ToolShowPost": Boolean (reserved, false)}.
//
// Headless; main thread only. A stored text that is not a JSON object is
// ignored. The destructor writes the settings back (also when nothing
// changed); a failing write there is recorded as an internal error, never
// raised.

#include <string>

#include "core/uSuperObject.h"

class TGridIni {
 public:
  // Empty settings, then FName(pName) (which reads the stored row).
  explicit TGridIni(const std::string& pName = "");
  ~TGridIni();
  TGridIni(const TGridIni&) = delete;
  TGridIni& operator=(const TGridIni&) = delete;

  // The settings key; setting it reads the stored row of the new key.
  const std::string& Name() const { return qName; }
  void FName(const std::string& pName);

  // Reads the "ColW" row of the key and merges it into the settings (members
  // already present are replaced); nothing when the text is not an object.
  void ReadColWidth();
  // Writes the whole settings object as JSON text to the "ColW" row of the key.
  void SaveColWidth();

  // The settings object itself (shared, not a copy).
  const ISuperObject& ColWidth() const { return qIniData; }
  // Merges the members of pValue into the settings (present members replaced).
  void SetColWidth(const ISuperObject& pValue);
  // The saved width of a field; -1 when the settings hold none.
  int Width(const std::string& pField) const;

  bool HOpenHintMode() const;
  void SetHOpenHintMode(bool v);
  bool ToolShowPost() const;
  void SetToolShowPost(bool v);
  int ToolFontSize() const;
  void SetToolFontSize(int v);

  // The settings item type of "cs_ini".
  static constexpr const char* kItemType = "ColW";

 private:
  ISuperObject qIniData;
  std::string qName;
};
