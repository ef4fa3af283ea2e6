#pragma once
// The values of the personal page (个性化参数): the default date range of
// lists ("Period"), the font size ("Zoom"), the empty lines of a new
// document ("GridDefRow") and their custom number ("GridDefRowNum"), kept in
// the local settings file (shell/uLocalIni). A value is the number of the
// chosen option (1 first); a damaged value reads -1 and chooses none.
// They take effect at the next start.
//
// Headless; any thread.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

class TLocalIni;

struct TParamLValues {
  int32_t Zoom = 1;
  int32_t Period = 1;
  int32_t GridDefRow = 1;
  int32_t GridDefRowNum = 1;
  bool operator==(const TParamLValues&) const = default;

  // Each key with its default 1.
  static TParamLValues Read(const TLocalIni& zIni);
  // The four keys as decimal text, one write each.
  void Write(const TLocalIni& zIni) const;
  // {"Zoom", "Period", "GridDefRow", "GridDefRowNum"} as integers.
  ISuperObject ToJson() const;
};
