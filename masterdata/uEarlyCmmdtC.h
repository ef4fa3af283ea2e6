#pragma once
// The data of the commodity page (商品管理方式): the commodity switches of
// the account book, the bit set ab_IsCmS, and the captions of the six price
// levels, ab_CmPrice, a JSON object {"1": …, "6": …} built through the JSON
// model (so any caption, quotes included, stays one member). Saving sends
// {"ab_ID", "ab_IsCmS", "ab_CmPrice"} to "EarlyDBSave"/"InitCmmdt" (server
// first) and merges the answered book into the logon context, so the
// switches take effect at once in the session.
//
// Headless; main thread (the logon context of the user interface).

#include <array>
#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

class TEarlyCmmdtC {
public:
  // One switch: its bit, the caption of its box and the line beneath it.
  struct TSwitch {
    int64_t Bit;
    const char* Caption;
    const char* Hint;
    bool Shown;  // false: the page only keeps the stored bit
  };
  static const std::array<TSwitch, 9>& Switches();
  static constexpr int kLevels = 6;
  using TCaptions = std::array<std::string, kLevels>;
  // The longest caption, in characters.
  static constexpr int kCaptionLength = 4;

  // What the page starts from: zData ({"ab_IsCmS", "ab_CmPrice"}, the
  // set-up wizard's part collected before) when it holds the switches, else
  // the logon context's book (also for the wizard's empty part of a step
  // not yet left).
  explicit TEarlyCmmdtC(const ISuperObject& zData = nullptr);

  int64_t Bits() const { return FBits; }
  bool Has(int64_t zBit) const { return (FBits & zBit) != 0; }
  // The captions shown, level 1 first: each as the book's captions name it,
  // else the level's usual caption.
  const TCaptions& Captions() const { return FCaptions; }

  // The save object of the ticked bits of the shown boxes (with the stored
  // bits of the hidden ones) and the captions as typed.
  ISuperObject SaveObject(int64_t zTickedBits, const TCaptions& zCaptions) const;
  // The captions as the JSON text of ab_CmPrice.
  static std::string CaptionsJson(const TCaptions& zCaptions);
  // Sends the save object; a valid answer is merged into the logon
  // context's book and, when asked, shows "保存成功！": true. Otherwise false,
  // the session unchanged (the server's message shows as a tip).
  static bool Save(const ISuperObject& zSaveObject, bool zIsShowTip);

private:
  int64_t FBits = 0;
  TCaptions FCaptions;
};
