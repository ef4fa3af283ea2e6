#pragma once
// The rules of the sign-up and password-reset frames of the logon dialog,
// decided without widgets: the requests they send, the run to the server,
// and the SMS code's countdown.
//
// The server alone checks a code: the frames send the typed code as "VC"
// and show the server's refusal as it comes. The client only knows whether
// a code was asked for in this dialog and how long ago: a code counts as
// live from a request the server accepted until the countdown has run out
// (sixty ticks of the one-second timer); before that, or after, a sign-up
// or a reset is refused at once ("验证码失效，请重新获取！") and nothing is
// sent.

#include <string>

#include "core/uSuperObject.h"

inline constexpr int cVerCodeWait = 60;  // seconds before a new code may be asked
inline constexpr const char* cCaptionGetCode = "获取验证码";
inline constexpr const char* cMsgNoServerReach = "无法访问服务器，请检查网络是否畅通或关闭防火墙！";
inline constexpr const char* cMsgCodeExpired = "验证码失效，请重新获取！";
inline constexpr const char* cMsgPassDiffer = "两次输入密码不一致！";
inline constexpr const char* cMsgRegSubmitting = "正在提交注册信息...";
inline constexpr const char* cMsgResetSubmitting = "正在提交重置密码请求...";
inline constexpr const char* cMsgResetFailed = "密码重置失败，请联系珑禾客服人员！";

// The countdown of the code button and the life of the code asked for.
class TVerCodeClock {
 public:
  // A code is asked for: the countdown starts anew and no code is live
  // until the server has accepted the request.
  void Start();
  // The server accepted the request: a code is on its way.
  void CodeSent();
  // One tick of the timer: lowers the seconds left; false once the
  // countdown has run out (the timer stops, the button is enabled again).
  bool Tick();
  // The caption of the code button now.
  std::string Caption() const;
  int TimeIdx() const { return FTimeIdx; }
  bool Running() const { return FTimeIdx > 0; }
  // Whether a sign-up or a reset may send the typed code.
  bool CodeLive() const { return FSent && FTimeIdx > 0; }

 private:
  int FTimeIdx = 0;
  bool FSent = false;
};

// The requests of the two frames; texts trimmed, passwords enciphered
// (PassCipher), the typed code as "VC".
ISuperObject VerCodeRegData(const std::string& zCoName, const std::string& zPhone);
ISuperObject RegUserData(const std::string& zCoName, const std::string& zPhone, const std::string& zPass,
                         const std::string& zCode);
ISuperObject VerCodePassData(const std::string& zPhone);
ISuperObject ResetPassData(const std::string& zPhone, const std::string& zPass, const std::string& zCode);

// Sends a request of the frames to the server when its host answers a ping
// within 500 milliseconds (any thread); otherwise, and when the server
// itself gives no answer, answers {"Result": false, "ResultMess":
// cMsgNoServerReach}.
ISuperObject ExeRegRequest(const std::string& zPath, const std::string& zFun, const ISuperObject& zData);
