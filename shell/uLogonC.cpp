/*
 * Turns the remembered rows into a current choice of account, book, branch and user, and that
 * choice into a logon request. An InitLogon answer fills FLastData and FUserListData.
 * SelectFirstLogon then takes the names of the first row, and ReadLastUser looks up the user of
 * the account so chosen, so the two must run in that order. The list getters filter the same two
 * arrays afresh on each call. ExeLogon is static and works on the request alone, not on this
 * state.
 */
#include "uLogonC.h"

#include <set>

#include "core/uBaseDB.h"
#include "core/uColsCompany.h"
#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uServerDB.h"
#include "core/uStrFun.h"
#include "core/uTimeCheckNet.h"

namespace {

// The rows of an array whose member texts equal the values, each distinct
// text of zDistinct kept once (its first row); no zDistinct keeps every row.
ISuperObject PickRows(const ISuperObject& zRows, const TJons::TStrings& zKeys, const TJons::TStrings& zValues,
                      const char* zDistinct) {
  // zKeys and zValues are read in parallel, so zValues needs at least as many entries as zKeys.
  // With both empty, each object row matches.
  ISuperObject out = ISuperObject::Array();
  std::set<std::string> seen;
  for (const ISuperObject& row : zRows) {
    if (!row.IsObject()) continue;
    bool match = true;
    for (size_t i = 0; i < zKeys.size() && match; ++i) match = TJons::S(row, zKeys[i]) == zValues[i];
    if (!match) continue;
    // Recorded only after the row has matched, so that another account's row cannot use up a book
    // name this account has too.
    if (zDistinct && !seen.insert(TJons::S(row, zDistinct)).second) continue;
    out.Add(row);
  }
  return out;
}

// A member copied from one object into another (a JSON null when missing).
void CopyMember(const ISuperObject& zTo, const char* zToKey, const ISuperObject& zFrom, const char* zFromKey) {
  const ISuperObject* v = zFrom.Find(zFromKey);
  zTo.SetO(zToKey, v ? *v : ISuperObject::Null());
}

}  // namespace

TLogonC::TLogonC() : FLastData(ISuperObject::Array()), FUserListData(ISuperObject::Array()) {
  SelectFirstLogon();
}

bool ServerUnreached(const ISuperObject& zAnswer) {
  // The messages are compared whole: a text with anything added counts as a refusal, and ExeLogon
  // then does not fall back.
  if (!zAnswer.IsObject() || zAnswer.B("Result")) return false;
  const std::string mess = zAnswer.S("ResultMess");
  return mess == cMsgConnFail || mess == cMsgNoCloud;
}

// ---------------------------------------------------------------- loading

void TLogonC::InitData() { InitData(DataPostEx.Exe("LogonDBRead", "InitLogon", nullptr, false)); }

void TLogonC::InitData(const ISuperObject& zAnswer) {
  FInitData = zAnswer;
  if (zAnswer.IsObject() && TJons::IsValid(zAnswer)) {
    FLastData = TJons::Arr(zAnswer.A("Last"));
    FUserListData = TJons::Arr(zAnswer.A("User"));
    FCurrentDBVer = zAnswer.I("DBVer");
  } else {
    // A rejected answer also clears what an earlier load left, so the selection below cannot pick
    // a stale row.
    FLastData = ISuperObject::Array();
    FUserListData = ISuperObject::Array();
    FCurrentDBVer = 0;
  }
  SelectFirstLogon();
  ReadLastUser();
}

void TLogonC::SelectFirstLogon() {
  const ISuperObject first = FLastData.At(0);
  FSelAccNM = TJons::S(first, "acc_Lname");
  FSelBookName = TJons::S(first, col::ab_Name);
  if (FSelBookName.empty()) FSelBookName = cLogonDefBook;
  FSelAffltName = TJons::S(first, col::af_Name);
  if (FSelAffltName.empty()) FSelAffltName = cLogonDefAff;
}

// ---------------------------------------------------------------- the logon

ISuperObject TLogonC::SubmitData() const {
  ISuperObject r = ISuperObject::Object();
  r.SetS("Logon", "Logon");
  r.SetS("acc_Lname", FSelAccNM);
  r.SetS(col::ab_Name, FSelBookName);
  r.SetS(col::af_Name, FSelAffltName);
  r.SetS("UserName", FSelUserName);
  // Already enciphered, by SetSelUserPass or as remembered in au_Pass; enciphering it here would
  // do so twice.
  r.SetS("UserPass", FSelUserPass);
  r.SetB("IsPass", FIsSavePass);
  r.SetI("VarNum", cLogonVarNum);
  return r;
}

ISuperObject TLogonC::ExeLogon(const ISuperObject& zRequest, bool* zOffline) {
  // Set before anything can throw, so the caller's flag is defined after an exception too; it then
  // stays false.
  if (zOffline) *zOffline = false;
  try {
    bool toServer = PingHost(ServerHost(), 500, false);
    ISuperObject answer = DataPostEx.Exe("LogonDBSave", "Logon", zRequest, toServer);
    // a server gone between the two pings: the offline check
    if (toServer && ServerUnreached(answer)) {
      // toServer also feeds zOffline. If the ping succeeds but the answer is cMsgConnFail, the
      // request runs again locally and zOffline becomes true; after a failed ping the first run
      // was already local and is not repeated.
      toServer = false;
      answer = DataPostEx.Exe("LogonDBSave", "Logon", zRequest, false);
    }
    if (zOffline) *zOffline = !toServer;
    return answer;
  } catch (...) {
    return TBaseDB::ResultFalse("");
  }
}

std::string TLogonC::FailText(const ISuperObject& zAnswer) {
  if (zAnswer.IsObject() && zAnswer.B("Result")) return "";
  // Empty text stands for success, so a refusal without a message must get the general text.
  const std::string mess = TJons::S(zAnswer, "ResultMess");
  return mess.empty() ? cMsgLogonFailed : mess;
}

// ---------------------------------------------------------------- lists

void TLogonC::ReadLastUser() {
  // The user depends on FSelAccNM; SetSelAccNM does not refresh it, so this has to run again after
  // the account changes.
  const ISuperObject row = GetUserList().At(0);
  FSelUserName = TJons::S(row, "au_Name");
  FSelUserPass = TJons::S(row, "au_Pass");
  FIsSavePass = !FSelUserPass.empty();
}

ISuperObject TLogonC::GetAccList() const {
  // the row of a machine where nobody signed on yet names no account
  ISuperObject rows = PickRows(FLastData, {}, {}, "acc_Lname");
  // Removes from the new array PickRows built; FLastData keeps its nameless row.
  TJons::DelJArrRowV(rows, "acc_Lname", std::string_view());
  return rows;
}

ISuperObject TLogonC::GetBookList(const std::string& zAcc) const {
  return PickRows(FLastData, {"acc_Lname"}, {zAcc}, col::ab_Name);
}

ISuperObject TLogonC::GetAffltList(const std::string& zAcc, const std::string& zBook) const {
  // No distinct member is given, so a branch remembered twice is listed twice.
  return PickRows(FLastData, {"acc_Lname", col::ab_Name}, {zAcc, zBook}, nullptr);
}

ISuperObject TLogonC::GetUserList() const {
  // User rows carry a code, not the logon name: an account with la_UserCode 7 gets the rows whose
  // au_UserCode is 7.
  const int64_t accID = TJons::IV(TJons::GetJArrRow("acc_Lname", FSelAccNM, FLastData), "la_UserCode");
  if (accID <= 0) return ISuperObject::Array();
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& row : FUserListData)
    if (row.IsObject() && TJons::IV(row, "au_UserCode") == accID) out.Add(row);
  return out;
}

bool TLogonC::DelAcc(int64_t zAccID) {
  ISuperObject data = ISuperObject::Object();
  data.SetI("ID", zAccID);
  // The list in memory changes only after the local delete has succeeded.
  if (!TJons::IsValid(DataPostEx.Exe("LogonDBSave", "DelLocalLogonItem", data, false), true)) return false;
  TJons::ShowTip("删除成功！");
  TJons::DelJArrRowV(FLastData, "acc_ID", zAccID);
  return true;
}

void TLogonC::RegToLogonList(const ISuperObject& zReg) {
  // Both rows take their code from "U", the link GetUserList follows, and go in at index 0, where
  // SelectFirstLogon looks. "PS" is copied unchanged, so it must arrive enciphered.
  ISuperObject last = ISuperObject::Object();
  CopyMember(last, "la_UserCode", zReg, "U");
  CopyMember(last, "acc_PhNum", zReg, "P");
  CopyMember(last, "acc_Lname", zReg, "N");
  CopyMember(last, "la_BookID", zReg, "B");
  CopyMember(last, col::ab_Name, zReg, "BN");
  CopyMember(last, "la_AffID", zReg, "A");
  CopyMember(last, col::af_Name, zReg, "AN");
  last.SetS("la_Date", "");
  FLastData.Insert(0, last);
  ISuperObject user = ISuperObject::Object();
  CopyMember(user, "au_UserCode", zReg, "U");
  CopyMember(user, "au_Pass", zReg, "PS");
  CopyMember(user, "au_Name", zReg, "UN");
  user.SetS("au_UID", "");
  user.SetI("State", 1);
  FUserListData.Insert(0, user);
  SelectFirstLogon();
  ReadLastUser();
}

// ---------------------------------------------------------------- the password

std::string TLogonC::SelUserPass() const { return DecryptStr(FSelUserPass); }

// FIsSavePass is left as it was; a new password does not alter whether it is to be remembered.
void TLogonC::SetSelUserPass(const std::string& zPlain) { FSelUserPass = PassCipher(zPlain); }

std::string TLogonC::SelUserPassText() const { return PassText(FSelUserPass); }
