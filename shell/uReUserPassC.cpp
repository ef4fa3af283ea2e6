/*
 * Sends the new password to the server and, once that is accepted, hands the same cipher to the
 * session and the remembered logon. Nothing on this side changes after a refusal or without a
 * signed-on user.
 */
#include "uReUserPassC.h"

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "shell/uLogonC.h"
#include "shell/uUserMain.h"

ISuperObject EditPassData(const std::string& zUserID, const std::string& zPass) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("ID", zUserID);
  r.SetS("Ps", PassCipher(zPass));
  return r;
}

bool EditUserPass(const std::string& zPass) {
  if (!UserMain) return false;
  const ISuperObject data = EditPassData(UserMain->U_ID(), zPass);
  if (!TJons::IsValid(DataPostEx.Exe("UserDBSave", "ExEditPass", data, true))) return false;
  // The cipher is taken from the request, not made again, so the session holds exactly what the
  // server received.
  TakeNewPass(data.S("Ps"));
  return true;
}

void TakeNewPass(const std::string& zCipher) {
  if (!UserMain) return;
  UserMain->SetLoginPass(zCipher);
  ISuperObject remembered = ISuperObject::Object();
  remembered.SetI("AccID", UserMain->E_ID());
  remembered.SetS("UID", UserMain->U_ID());
  remembered.SetS("Pass", zCipher);
  DataPostEx.Exe("LogonDBSave", "EditRememberedPass", remembered, false);
}
