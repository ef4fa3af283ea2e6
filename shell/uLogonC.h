#pragma once
// TLogonC: the controller of the logon dialog, shared by its frames. It
// holds the logons and users remembered on this machine and the current
// choice of company account, book, branch, user and password, and builds the
// logon request from that choice.
//
// The password is never held as typed: SetSelUserPass trims, escapes and
// enciphers it, and SubmitData sends the enciphered text. A remembered
// password ("au_Pass") is kept in the same form; SelUserPassText gives the
// text as the user typed it, which is what a password box shows (putting
// that text back through SetSelUserPass gives the same cipher).
//
// The account, book and branch lists compare the account's logon name
// ("acc_Lname"), the text the account box shows: an account without a
// phone number (the demo company) has its books and branches like any other.
//
// InitData runs on a task thread (the dialog's initial load); everything
// else on the main thread.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

// The client's version number sent with every logon.
inline constexpr int cLogonVarNum = 126;
// The product title and the internal build number of the footer.
inline constexpr const char* cLogonProduct = "恒算宝V9";
inline constexpr const char* cLogonBuild = "2.30.528";
// The book and branch of a logon that names none.
inline constexpr const char* cLogonDefBook = "默认账套";
inline constexpr const char* cLogonDefAff = "总部";
// The demo company and its user.
inline constexpr const char* cLogonDemoAcc = "演示账户";
inline constexpr const char* cLogonDemoUser = "演示";
inline constexpr const char* cLogonDemoPass = "1";
// The general failure of a logon.
inline constexpr const char* cMsgLogonFailed = "登录失败,请检查网络或与管理员联系！";
// The notice of a logon the offline check accepted.
inline constexpr const char* cMsgLogonOffline = "无法连接服务器，已离线登录：数据保存在本机，联网后自动同步。";

// Whether an answer of the gateway says that the server was not reached
// (no answer at all), as opposed to a refusal by the server.
bool ServerUnreached(const ISuperObject& zAnswer);

class TLogonC {
 public:
  TLogonC();

  // Reads the remembered logons and users ("LogonDBRead" / "InitLogon",
  // locally) and selects the first logon and its last user.
  void InitData();
  // The same from an answer of that request: a valid answer gives its lists
  // and version; anything else empty lists and version 0.
  void InitData(const ISuperObject& zAnswer);

  // The logon request of the current choice.
  ISuperObject SubmitData() const;
  // Runs a logon request (task thread): to the server when it answers a
  // ping, otherwise the offline check, which also runs when the server
  // gives no answer at all (gone between the ping and the post); answers
  // the route's reply. A failure on the way gives {"Result": false}.
  // zOffline, when given, tells whether the offline check answered.
  static ISuperObject ExeLogon(const ISuperObject& zRequest, bool* zOffline = nullptr);
  // The text a refused or failed logon shows: its "ResultMess", or the
  // general failure text; empty when the answer accepts the logon.
  static std::string FailText(const ISuperObject& zAnswer);

  // The first remembered user of the chosen account becomes the user, with
  // its remembered password.
  void ReadLastUser();

  // The remembered accounts, each once (its newest row); the row of a
  // machine where nobody signed on yet names none and is left out.
  ISuperObject GetAccList() const;
  // The books remembered for an account, each once.
  ISuperObject GetBookList(const std::string& zAcc) const;
  // The branches remembered for an account and book.
  ISuperObject GetAffltList(const std::string& zAcc, const std::string& zBook) const;
  // The remembered users of the chosen account; empty when it has none.
  ISuperObject GetUserList() const;

  // Forgets the logons and users of a company account (locally); true when
  // done.
  bool DelAcc(int64_t zAccID);
  // Puts a new company account (the answer of a sign-up) on top of the
  // lists and selects it.
  void RegToLogonList(const ISuperObject& zReg);

  // ---- the choice
  const std::string& SelAccNM() const { return FSelAccNM; }
  void SetSelAccNM(const std::string& v) { FSelAccNM = v; }
  const std::string& SelBookName() const { return FSelBookName; }
  void SetSelBookName(const std::string& v) { FSelBookName = v; }
  const std::string& SelAffltName() const { return FSelAffltName; }
  void SetSelAffltName(const std::string& v) { FSelAffltName = v; }
  const std::string& SelUserName() const { return FSelUserName; }
  void SetSelUserName(const std::string& v) { FSelUserName = v; }
  // The deciphered password (in its escaped form).
  std::string SelUserPass() const;
  // The password as typed: trimmed, escaped, enciphered and kept.
  void SetSelUserPass(const std::string& zPlain);
  // The password as the user typed it (what a password box shows).
  std::string SelUserPassText() const;
  // The enciphered password, as sent and remembered.
  const std::string& SelUserPassCipher() const { return FSelUserPass; }
  bool IsSavePass() const { return FIsSavePass; }
  void SetIsSavePass(bool v) { FIsSavePass = v; }

  const ISuperObject& LastData() const { return FLastData; }
  const ISuperObject& UserListData() const { return FUserListData; }
  int64_t CurrentDBVer() const { return FCurrentDBVer; }

 private:
  void SelectFirstLogon();

  ISuperObject FInitData;
  ISuperObject FLastData;
  ISuperObject FUserListData;
  int64_t FCurrentDBVer = 0;
  std::string FSelAccNM;
  std::string FSelBookName;
  std::string FSelAffltName;
  std::string FSelUserName;
  std::string FSelUserPass;
  bool FIsSavePass = false;
};
