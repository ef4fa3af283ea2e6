/*
 * Builds the request objects for an SMS code, a sign-up and a password reset, and sends them
 * through ExeRegRequest, which turns an unreachable host and a silent server into the same
 * refusal. TVerCodeClock runs beside them: Start when a code is asked for, CodeSent once that
 * request is accepted, then Tick for each timer event.
 */
#include "uLogonRegC.h"

#include "core/uBaseDB.h"
#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uServerDB.h"
#include "core/uStrFun.h"
#include "core/uTimeCheckNet.h"
#include "shell/uLogonC.h"

void TVerCodeClock::Start() {
  FTimeIdx = cVerCodeWait;
  FSent = false;
}

// An acceptance that arrives when the countdown is already at 0 leaves no code live.
void TVerCodeClock::CodeSent() { FSent = FTimeIdx > 0; }

bool TVerCodeClock::Tick() {
  // From 1 a tick goes to 0 and returns false; further ticks stay at 0, never below.
  if (FTimeIdx > 0) --FTimeIdx;
  return FTimeIdx > 0;
}

std::string TVerCodeClock::Caption() const {
  return FTimeIdx > 0 ? std::to_string(FTimeIdx) + "秒后重新获取" : cCaptionGetCode;
}

namespace {

ISuperObject Request(const std::string& zPhone) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("T", StrTrim(zPhone));
  return r;
}

}  // namespace

ISuperObject VerCodeRegData(const std::string& zCoName, const std::string& zPhone) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("C", StrTrim(zCoName));
  r.SetS("T", StrTrim(zPhone));
  r.SetI("D", 0);
  r.SetS("Logon", "Logon");
  return r;
}

ISuperObject RegUserData(const std::string& zCoName, const std::string& zPhone, const std::string& zPass,
                         const std::string& zCode) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("C", StrTrim(zCoName));
  r.SetS("T", StrTrim(zPhone));
  r.SetS("P", PassCipher(zPass));
  r.SetS("Logon", "Logon");
  r.SetS("VC", StrTrim(zCode));
  return r;
}

ISuperObject VerCodePassData(const std::string& zPhone) {
  ISuperObject r = Request(zPhone);
  r.SetS("Logon", "Logon");
  return r;
}

ISuperObject ResetPassData(const std::string& zPhone, const std::string& zPass, const std::string& zCode) {
  ISuperObject r = Request(zPhone);
  r.SetS("P", PassCipher(zPass));
  r.SetS("Logon", "Logon");
  r.SetS("VC", StrTrim(zCode));
  return r;
}

ISuperObject ExeRegRequest(const std::string& zPath, const std::string& zFun, const ISuperObject& zData) {
  // The ping comes first, so a dead host costs about half a second instead of a full request.
  if (PingHost(ServerHost(), 500, false)) {
    // a host that answers while its server does not is no server either
    ISuperObject answer = DataPostEx.Exe(zPath, zFun, zData, true);
    if (!ServerUnreached(answer)) return answer;
  }
  return TBaseDB::ResultFalse(cMsgNoServerReach);
}
