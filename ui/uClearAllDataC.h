#pragma once
// What the clear-data dialog (ui/uClearAllData) decides without widgets.
//
// Five boxes choose what the server clears besides nothing: the business
// documents (Inv), then the commodities (Cm) and the partners (Cust), then
// the other users (User), then the auxiliary dictionaries (Type). Each box
// is offered only once the ones before it are all ticked:
//   Cm, Cust  enabled exactly when Inv is ticked;
//   User      enabled exactly when Inv, Cm and Cust are ticked;
//   Type      enabled exactly when Inv, Cm, User and Cust are ticked;
// a box that is not enabled is not ticked. Inv is always enabled.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

struct TClearBox {
  bool Checked = false;
  bool Enabled = false;
};

struct TClearBoxes {
  TClearBox Inv{false, true};
  TClearBox Cm, Type, User, Cust;

  // Applies the rules above after a change.
  void Apply();
};

// "清除" + book + "运营数据（还可清除" + clears left + "次）".
std::string ClearCaption(const std::string& zBookName, int64_t zLeft);

// The request data of "SettingDBSave"."ClearData": "P" the password
// (trimmed, SQL-escaped, scrambled with EncryptStr; never plain), "C"
// commodities, "T" auxiliary data, "I" business data, "U" users, "S"
// partners.
ISuperObject ClearRequest(const std::string& zPass, const TClearBoxes& zBoxes);

// The clears left after a clear: the answer's "ClearNum", else the
// "acc_ClearNum" of its account row "AccUnt"; -1 when it carries neither.
int64_t ClearNumOfAnswer(const ISuperObject& zAnswer);

inline constexpr const char* kClearNotSynced = "还有未同步到服务器的数据，请先同步后再清除！";
