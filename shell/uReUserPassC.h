#pragma once
// The rules of the change-password dialog, decided without widgets: the
// request and what a change the server accepted updates on this machine.
//
// The change goes to the server first ("UserDBSave" / "ExEditPass" {"ID":
// the signed-on user, "Ps": the new password trimmed, escaped and
// enciphered}). Once it is accepted, the identity sent with every later
// request must carry the new password, or the server refuses them all (the
// synchronisation too) until the program starts again: the logon context
// takes it (UserMain, and so UserMainDB), and so does the user remembered on
// this machine when his password was remembered, so that the next logon
// fills in the new one.

#include <string>

#include "core/uSuperObject.h"

inline constexpr const char* cMsgPassNotSame = "两次密码输入不同，请重新输入";
inline constexpr const char* cMsgPassChanged = "密码更新成功，下次登录请使用新密码！";

ISuperObject EditPassData(const std::string& zUserID, const std::string& zPass);
// Sends the change of the signed-on user's password; on an accepted answer
// the new password holds for this session and the remembered logon. True
// when accepted; a refusal shows the answer's text (TJons::IsValid).
bool EditUserPass(const std::string& zPass);
// The new password (enciphered) taken by the logon context and the
// remembered user of this machine.
void TakeNewPass(const std::string& zCipher);
