#pragma once
// TLogonDBSave (route "LogonDBSave"): the local side of signing on.
//
// Online (the server answered), Logon mirrors the server's logon reply into
// the local tables and remembers the logon, all in one transaction: a failed
// part leaves nothing behind. With the logon it keeps, in the user's row of
// this machine's logons (s_logonuser, never uploaded), a salted one-way hash
// of the password he typed (core/uPassHash): the server sends no password.
// Offline (no answer from the server), it checks the typed account, book,
// branch and user against the local copy of the last online logon and the
// password against that hash (a user who never signed on online here is
// sent online), builds the same reply from the local tables, counts the
// logon and remembers it.
//
// Either way the reply carries in cLogonIdPass the password as typed (in
// the cipher of the logon exchange): the identity of the user's requests
// (TUserMain::GetUserData) is made with it.

#include "core/uBaseDBRoute.h"

class TLogonDBSave : public TBaseDBRoute {
 public:
  // Data: the logon request; ServerData: the server's reply, or nothing.
  ISuperObject Logon(const ISuperObject& Data, const ISuperObject& ServerData);
  // {"ID": company account} -> deletes its remembered logons and users.
  ISuperObject DelLocalLogonItem(const ISuperObject& Data, const ISuperObject& ServerData);
  // The server's SMS-code answers, passed through.
  ISuperObject VerCodeReg(const ISuperObject& Data, const ISuperObject& ServerData);
  ISuperObject VerCodePass(const ISuperObject& Data, const ISuperObject& ServerData);
  // {"AccID", "UID", "Pass"}: the user's remembered password becomes the
  // new one (enciphered) when one was remembered; a user remembered without
  // his password stays so. The offline check takes the new one.
  ISuperObject EditRememberedPass(const ISuperObject& Data, const ISuperObject& ServerData);

 private:
  ISuperObject LogonOnline(const ISuperObject& Data, const ISuperObject& ServerData);
  ISuperObject LogonOffline(const ISuperObject& Data);
};

// The member of a logon reply with the typed password, as carried.
inline constexpr const char* cLogonIdPass = "IdPass";

// The offline refusals, in the order of the checks.
inline constexpr const char* cMsgLogonNoAccount = "企业账户不存在，请在线登录！";
inline constexpr const char* cMsgLogonNoBook = "账套不存在或被禁用，如有变化请在线登录！";
inline constexpr const char* cMsgLogonNoAff = "机构不存在或被禁用，如有变化请在线登录！";
inline constexpr const char* cMsgLogonNoUser = "用户账号不存在，如有变化请在线登录！";
inline constexpr const char* cMsgLogonInitPass = "初始密码不正确，如有变化请在线登录！";
inline constexpr const char* cMsgLogonNeverOnline = "该用户尚未在本机联网登录过，请联网登录！";
inline constexpr const char* cMsgLogonPass = "密码不正确，如有变化请在线登录！";
inline constexpr const char* cMsgLogonStopped = "该用户被停用，如有变化请在线登录！";
inline constexpr const char* cMsgLogonNoAffRight = "该用户没有登录当前分店权限，如有变化请在线登录！";
inline constexpr const char* cMsgLogonNoBookRight = "该用户没有登录当前账套权限，如有变化请在线登录！！";

// Registers TLogonDBSave with the route registry.
void RegisterLogonDBSave();
