/*
 * Keeps the sections of a logon reply as shared JSON objects and answers questions about book,
 * branch, company and user by reading them at each call, so a merged change shows at once.
 * InitData fills the sections first; SwitchUser, the merging methods and the setters change them
 * later, and a change of the book recomputes its date range. The period functions all rest on
 * PeriodStart. The table of issued document codes and the hooks belong to the process, not to one
 * instance.
 */
#include "uUserMain.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "core/uColsCompany.h"
#include "core/uColsContact.h"
#include "core/uDataPostEx.h"
#include "core/uHook.h"
#include "core/uMoneyText.h"
#include "core/uPassHash.h"
#include "shell/uLogonDBSave.h"
#include "uLocalIni.h"
#include "uRecordNo.h"

TUserMain* UserMain = nullptr;
TUserMain* UserMainDB = nullptr;

namespace {

constexpr int64_t cMsPerDay = 86400000;
constexpr int64_t cSecPerDay = 86400;
constexpr int64_t cUnixEpochDay = 25569;  // 1970-01-01 as days since 1899-12-30
constexpr int64_t cChinaOffsetMs = 28800LL * 1000;  // UTC+8

// Every member of pFrom written into pInto (later members overwrite).
void MergeInto(const ISuperObject& pInto, const ISuperObject& pFrom) {
  // A missing side leaves pInto as it was, so callers can pass optional sections of the reply
  // unchecked.
  if (!pInto.IsObject() || !pFrom.IsObject()) return;
  for (const auto& m : pFrom.Members()) {
    // pInto is const, so a second handle to the same object does the writing; the caller's object
    // changes.
    ISuperObject into = pInto;
    into.SetO(m.first, m.second);
  }
}

bool IsGiven(const ISuperObject& o) { return !TJons::IsNull(o); }

// Whole days since 1899-12-30 and milliseconds of the day of a date-time,
// counted exactly from its calendar parts.
int64_t DayNumber(TDateTime d) {
  int y, m, dd;
  DecodeDate(d, y, m, dd);
  return static_cast<int64_t>(EncodeDate(y, m, dd));
}

int64_t MsOfDay(TDateTime d) {
  int h, n, s, z;
  DecodeTime(d, h, n, s, z);
  // 01:02:03.004 gives ((1 * 60 + 2) * 60 + 3) * 1000 + 4 = 3723004. The 60LL carries the sum in
  // 64 bits.
  return ((h * 60LL + n) * 60 + s) * 1000 + z;
}

std::string TwoDigits(int v) {
  // The remainder keeps the text at two digits: the year 2024 gives "24", the hour 7 gives "07".
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v % 100);
  return buf;
}

// Last second (days since 1899-12-30 * 86400 + second of day) given to a
// code, by prefix and user index.
std::mutex gCodeLock;
// Keyed by the head of the code (prefix plus user index) and guarded by gCodeLock. It lives in
// memory, so the sequence starts afresh with each run of the program.
std::map<std::string, int64_t> gLastCodeSecond;

// Both hooks are shared by all contexts: setting one replaces it for UserMain and UserMainDB
// alike.
THook<void(int32_t, bool)> gShowScore;
THook<void(const TUserMain&)> gBookChanged;

// Money is shown with the places of the signed-on book (the user interface's
// context first).
[[maybe_unused]] const bool gPlacesInstalled = [] {
  // Initialising the constant does the registration, so no start-up code has to call it. The inner
  // lambda looks the context up at each call, so the places follow a later logon; with nobody
  // signed on the defaults of TMoneyPlaces apply.
  SetMoneyPlacesSource([] {
    const TUserMain* c = UserMain ? UserMain : UserMainDB;
    if (!c) return TMoneyPlaces{};
    return TMoneyPlaces{static_cast<int>(c->B_FPlace()), static_cast<int>(c->B_PPlace())};
  });
  return true;
}();

}  // namespace

// FRole receives this while the members declared after it are not yet built, so its constructor
// may keep the pointer but must not read them.
TUserMain::TUserMain(const std::string& pIniFile) : FRole(this) {
  const TLocalIni ini(pIniFile);
  FPeriod = ini.Read(LocalKey::Period);
  FGridDefRow = ini.Read(LocalKey::GridDefRow);
  FGridDefRowNum = ini.Read(LocalKey::GridDefRowNum);
}

TUserMain::~TUserMain() {
  // Withdraws the registration only if it is this instance's own: deleting UserMainDB must leave
  // UserMain registered for the data layer.
  if (UserMainCtx() == this) SetUserMainCtx(nullptr);
}

// ---------------------------------------------------------------------------
// reply

void TUserMain::InitData(ISuperObject zServerData) {
  FServerData = zServerData;
  ISuperObject book = FServerData.O("AccBook");
  // Here and for the branch, customers, user, company and role below, a section absent from the
  // reply leaves the earlier value in place.
  if (IsGiven(book)) FBookData = book;
  ISuperObject aff = FServerData.O("Afflt");
  if (IsGiven(aff)) FAffAfflt = aff;
  ISuperObject cust = FServerData.O("Cust");
  if (IsGiven(cust)) FCustDefData = cust;
  ISuperObject user = FServerData.O("User");
  if (IsGiven(user)) {
    // FUserData is the reply's own User object, so the merges also change the reply. UserInfo
    // comes last and wins where it shares a column name with UserBook or User.
    FUserData = user;
    MergeInto(FUserData, FServerData.O("UserBook"));
    MergeInto(FUserData, FServerData.O("UserInfo"));
  }
  ISuperObject en = FServerData.O("NeInfo");
  if (IsGiven(en)) {
    FEnData = en;
    MergeInto(FEnData, FServerData.O("AccUnt"));
  }
  // Must be set before the role is loaded, which receives a pointer to this member. Unlike the
  // sections above, an absent Dept or Vers replaces the old value.
  FDeptData = FServerData.O("Dept");
  ISuperObject role = FServerData.O("RoleG");
  if (IsGiven(role)) FRole.InitData(role, &FDeptData);
  FVer = FServerData.O("Vers");
  SetScoreNum(static_cast<int32_t>(TJons::IV(FServerData.O("Score"), "ar_Gold")));
  // Needs FBookData in place, because the range is worked out from the book's current period and
  // start day.
  SetPerRange();
  // The caller must have assigned UserMain before calling InitData, or these registrations are
  // skipped. Other instances, such as UserMainDB, leave the global state alone.
  if (this == UserMain) {
    // the data layer's fixed columns and the identity of server requests
    SetUserMainCtx(this);
    // The hook reads the global pointer at each request instead of capturing this, so it follows a
    // new logon and gives an empty identity once UserMain is null.
    SetPostIdentityHook([] { return UserMain ? UserMain->GetUserData() : std::string(); });
    gShowScore.Run(ScoreNum(), false);
  }
}

void TUserMain::SetShowScoreHook(TShowScoreHook hook) { gShowScore.Set(std::move(hook)); }

void TUserMain::SetBookChangedHook(TBookChangedHook hook) { gBookChanged.Set(std::move(hook)); }

// Changes the user, his customers section in the reply and his role; the book, branch and company
// of the logon stay.
void TUserMain::SwitchUser(ISuperObject zServerData) {
  for (const char* key : {"Cust", "UserBook", "UserInfo", "RoleG", "User", cLogonIdPass}) {
    ISuperObject v = zServerData.O(key);
    // A key missing from the new reply is written as null, so the previous user's section or
    // password does not stay in FServerData. The loop includes cLogonIdPass, from which
    // GetUserData builds the identity of later requests.
    if (FServerData.IsObject()) FServerData.SetO(key, v.IsNil() ? ISuperObject::Null() : v);
  }
  ISuperObject user = zServerData.O("User");
  if (IsGiven(user)) {
    FUserData = user;
    MergeInto(FUserData, zServerData.O("UserBook"));
    MergeInto(FUserData, zServerData.O("UserInfo"));
  }
  ISuperObject role = zServerData.O("RoleG");
  // The new role is read against the department list of the logon, which a switch does not
  // replace.
  if (IsGiven(role)) FRole.InitData(role, &FDeptData);
}

void TUserMain::SetLoginPass(const std::string& zCipher) {
  // the logon row shows only that a password of his own is set
  if (FUserData.IsObject()) FUserData.SetS(col::au_LoginPass, cPassSetMark);
  // The merge at the logon copied the members of UserBook into the user object, so a value set in
  // one does not appear in the other; both get the mark.
  ISuperObject book = FServerData.IsObject() ? FServerData.O("UserBook") : ISuperObject();
  if (book.IsObject()) book.SetS(col::au_LoginPass, cPassSetMark);
  // This is the key GetUserData reads, so the next request already carries the new password.
  if (FServerData.IsObject()) FServerData.SetS(cLogonIdPass, zCipher);
}

void TUserMain::SetHomeMasks(const ISuperObject& zMasks) {
  ISuperObject book = FServerData.IsObject() ? FServerData.O("UserBook") : ISuperObject();
  for (const char* col : {col::au_IndexesTop, col::au_Indexes, col::au_Trend, col::au_Ratio, col::au_TipList}) {
    // A mask that was not saved is skipped; reading it anyway would overwrite the kept value.
    if (!zMasks.IsObject() || !zMasks.Has(col)) continue;
    const int64_t v = zMasks.I(col);
    if (FUserData.IsObject()) FUserData.SetI(col, v);
    // The comparison avoids a second write should both handles refer to one object.
    if (book.IsObject() && book != FUserData) book.SetI(col, v);
  }
}

void TUserMain::UpdataData(ISuperObject zBookData, ISuperObject zAffData, ISuperObject zEnData) {
  const bool book = IsGiven(zBookData);
  if (book) {
    MergeInto(FBookData, zBookData);
    // The merged book may carry a new ab_PerNow or ab_PerBeginDay, from which MinDate and MaxDate
    // are derived.
    SetPerRange();
  }
  if (IsGiven(zAffData)) MergeInto(FAffAfflt, zAffData);
  if (IsGiven(zEnData)) MergeInto(FEnData, zEnData);
  // Runs last, so the listener sees the new branch and company data and the new range, not just
  // the book.
  if (book) gBookChanged.Run(*this);
}

void TUserMain::UpdateBooks(ISuperObject NewData) {
  if (TJons::IsNull(NewData)) return;
  // Keeps the merge from changing which book this context stands for. NewData is a shared handle,
  // so the caller's object loses the key too.
  NewData.Delete(col::ab_ID);
  MergeInto(FBookData, NewData);
  SetPerRange();
  gBookChanged.Run(*this);
}

// ---------------------------------------------------------------------------
// account book

namespace {
int64_t Int(const ISuperObject& o, const char* key) { return TJons::IV(o, key, 0); }
// Just the value 1 counts as set; a missing member or another number reads false.
bool Flag(const ISuperObject& o, const char* key) { return TJons::IV(o, key, 0) == 1; }
std::string Text(const ISuperObject& o, const char* key) { return TJons::S(o, key); }
bool Bit(const ISuperObject& o, const char* key, int64_t bit) { return HasBit(bit, TJons::IV(o, key, 0)); }
// A date member; today when it does not read (pThrow false) or the date
// parser's error (pThrow true).
TDateTime DateMember(const ISuperObject& o, const char* key, bool pThrow) {
  std::string s = TJons::S(o, key);
  TDateTime d = 0;
  if (TryStrToDate(s, d)) return d;
  if (pThrow) throw std::runtime_error("“" + s + "”不是有效的日期");
  return Today();
}
}  // namespace

int64_t TUserMain::B_ID() const { return Int(FBookData, col::ab_ID); }
std::string TUserMain::B_Name() const { return Text(FBookData, col::ab_Name); }
bool TUserMain::B_IsMain() const { return Flag(FBookData, col::ab_IsMain); }
std::string TUserMain::B_Date() const { return Text(FBookData, col::ab_Date); }
int64_t TUserMain::B_PerBegin() const { return Int(FBookData, col::ab_PerBegin); }
int64_t TUserMain::B_PerNow() const { return Int(FBookData, col::ab_PerNow); }
int64_t TUserMain::B_PerBeginDay() const { return Int(FBookData, col::ab_PerBeginDay); }
bool TUserMain::B_IsAdu() const { return Flag(FBookData, col::ab_IsAdu); }
bool TUserMain::B_IsPro() const { return Flag(FBookData, col::ab_IsPro); }
// places of money and of unit prices: a book row without them has the
// column's default, 2
int64_t TUserMain::B_FPlace() const { return TJons::IV(FBookData, col::ab_FPlace, 2); }
int64_t TUserMain::B_PPlace() const { return TJons::IV(FBookData, col::ab_PPlace, 2); }
int64_t TUserMain::B_Cost() const { return Int(FBookData, col::ab_Cost); }
int64_t TUserMain::B_State() const { return Int(FBookData, "State"); }
// Both texts come from SetPerRange. The empty text it leaves when there is no valid period does
// not read as a date, so both ends become today.
TDateTime TUserMain::B_MaxDate() const { return DateMember(FBookData, "MaxDate", false); }
TDateTime TUserMain::B_MinDate() const { return DateMember(FBookData, "MinDate", false); }
double TUserMain::B_Tax() const { return TJons::DV(FBookData, col::ab_Tax, 0); }
bool TUserMain::B_IsIvc() const { return Flag(FBookData, col::ab_IsIvc); }
bool TUserMain::B_IsBegin() const { return Flag(FBookData, col::ab_IsBegin); }
bool TUserMain::B_IsWizard() const { return Flag(FBookData, col::ab_IsWizard); }

// ab_IsCmS packs the switches as bits: a value of 5 (1 + 4) turns on C_IsUnits and C_IsShel and
// leaves the other bits off.
bool TUserMain::C_IsUnits() const { return Bit(FBookData, col::ab_IsCmS, 1); }
bool TUserMain::C_IsSN() const { return Bit(FBookData, col::ab_IsCmS, 2); }
bool TUserMain::C_IsShel() const { return Bit(FBookData, col::ab_IsCmS, 4); }
bool TUserMain::C_IsPro() const { return Bit(FBookData, col::ab_IsCmS, 8); }
bool TUserMain::C_IsNameR() const { return Bit(FBookData, col::ab_IsCmS, 16); }
bool TUserMain::C_IsBarR() const { return Bit(FBookData, col::ab_IsCmS, 32); }
bool TUserMain::C_IsLowp() const { return Bit(FBookData, col::ab_IsCmS, 64); }
bool TUserMain::C_IsUnit() const { return Bit(FBookData, col::ab_IsCmS, 128); }
int64_t TUserMain::C_IsCmS() const { return Int(FBookData, col::ab_IsCmS); }
std::string TUserMain::C_CmPrice() const { return Text(FBookData, col::ab_CmPrice); }

// branch
int64_t TUserMain::A_ID() const { return Int(FAffAfflt, col::af_ID); }
int64_t TUserMain::A_IsMain() const { return Int(FAffAfflt, col::af_IsMain); }
std::string TUserMain::A_Name() const { return Text(FAffAfflt, col::af_Name); }
std::string TUserMain::A_Tel() const { return Text(FAffAfflt, col::af_Tel); }
std::string TUserMain::A_Add() const { return Text(FAffAfflt, col::af_Add); }
TDateTime TUserMain::A_Date() const { return DateMember(FAffAfflt, col::af_Date, true); }
int64_t TUserMain::A_PerBegin() const { return Int(FAffAfflt, col::af_PerBegin); }
bool TUserMain::A_IsBegin() const { return Flag(FAffAfflt, col::af_IsBegin); }
int64_t TUserMain::A_State() const { return Int(FAffAfflt, "State"); }

// company account
int64_t TUserMain::E_ID() const { return Int(FEnData, "acc_ID"); }
std::string TUserMain::E_PhNum() const { return Text(FEnData, "acc_PhNum"); }
std::string TUserMain::E_Lname() const { return Text(FEnData, "acc_Lname"); }
std::string TUserMain::E_Name() const { return Text(FEnData, "cef_CoName"); }
std::string TUserMain::E_UserCode() const { return std::to_string(E_ID()); }
std::string TUserMain::E_Regdate() const { return Text(FEnData, "acc_Regdate"); }
std::string TUserMain::E_Lastdate() const { return Text(FEnData, "acc_Lastdate"); }
int64_t TUserMain::E_Lcount() const { return Int(FEnData, "acc_Lcount"); }
int64_t TUserMain::E_Type() const { return Int(FEnData, "acc_Type"); }
int64_t TUserMain::E_State() const { return Int(FEnData, "acc_State"); }
int64_t TUserMain::E_ClearData() const { return Int(FEnData, "acc_ClearNum"); }
int64_t TUserMain::E_CoNameEditNum() const { return Int(FEnData, "cef_CoNameEditNum"); }

// user
std::string TUserMain::U_ID() const { return Text(FUserData, col::us_CNID); }
bool TUserMain::U_IsMain() const { return Flag(FUserData, col::us_IsMain); }
std::string TUserMain::U_Name() const { return Text(FUserData, col::cn_Name); }
std::string TUserMain::U_LoginName() const { return Text(FUserData, col::au_LoginName); }
int64_t TUserMain::U_UState() const { return Int(FUserData, col::us_State); }
int64_t TUserMain::U_AffltID() const { return Int(FUserData, col::us_AffltID); }
std::string TUserMain::U_AffltNM() const { return Text(FUserData, col::us_AffltNM); }
std::string TUserMain::U_DeptID() const { return Text(FUserData, col::us_DeptID); }
std::string TUserMain::U_DeptNM() const { return Text(FUserData, col::us_DeptNM); }
int64_t TUserMain::U_AState() const { return Int(FUserData, col::au_State); }
std::string TUserMain::U_DepotP() const { return Text(FUserData, col::au_DepotP); }
TDateTime TUserMain::U_LoginDate() const { return DateMember(FUserData, col::au_LoginDate, true); }
std::string TUserMain::U_LoginPass() const { return Text(FUserData, col::au_LoginPass); }
std::string TUserMain::U_InitPass() const { return Text(FUserData, col::au_InitPass); }
TDateTime TUserMain::U_FirstDate() const { return DateMember(FUserData, col::au_FirstDate, true); }
std::string TUserMain::U_DefAccID() const { return Text(FUserData, col::au_DefAcc); }
std::string TUserMain::U_DefDepotID() const { return Text(FUserData, col::au_DefDepot); }
int64_t TUserMain::U_Idx() const { return Int(FUserData, col::us_Idx); }
int64_t TUserMain::U_IndexesTop() const { return Int(FUserData, col::au_IndexesTop); }
int64_t TUserMain::U_Indexes() const { return Int(FUserData, col::au_Indexes); }
int64_t TUserMain::U_Trend() const { return Int(FUserData, col::au_Trend); }
int64_t TUserMain::U_Ratio() const { return Int(FUserData, col::au_Ratio); }
int64_t TUserMain::U_TipList() const { return Int(FUserData, col::au_TipList); }
// The main user reads false even when his row carries the flag.
bool TUserMain::U_IsNotAdu() const { return Flag(FUserData, col::au_IsNotAdu) && !U_IsMain(); }
std::string TUserMain::U_DefCustID() const {
  // One list serves both kinds of contact: the row flagged cn_IsCust gives the default customer,
  // the row flagged cn_IsSupp the default supplier.
  return TJons::S(TJons::GetJArrRow(col::cn_IsCust, "1", FCustDefData), col::cn_ID);
}
std::string TUserMain::U_DefCustNM() const {
  return TJons::S(TJons::GetJArrRow(col::cn_IsCust, "1", FCustDefData), col::cn_Name);
}
std::string TUserMain::U_DefSuppID() const {
  return TJons::S(TJons::GetJArrRow(col::cn_IsSupp, "1", FCustDefData), col::cn_ID);
}
std::string TUserMain::U_DefSuppNM() const {
  return TJons::S(TJons::GetJArrRow(col::cn_IsSupp, "1", FCustDefData), col::cn_Name);
}

std::string TUserMain::GetPriCpt(int pLevel, const std::string& pText) const {
  static const char* const cDefault[] = {"零售价", "最低限价", "批发价", "Vip价", "网商价", "渠道价"};
  ISuperObject captions;
  if (TJons::StrToJson(pText.empty() ? C_CmPrice() : pText, captions) && captions.IsObject()) {
    std::string cpt = TJons::S(captions, std::to_string(pLevel));
    // An empty or absent caption falls through to the default. With {"1":"A"}, level 1 gives "A"
    // and level 3 gives cDefault[2], "批发价"; levels 0 and 7 give empty text.
    if (!cpt.empty()) return cpt;
  }
  return pLevel >= 1 && pLevel <= 6 ? cDefault[pLevel - 1] : "";
}

// ---------------------------------------------------------------------------
// codes, identity, time stamps

std::string TUserMain::GetCode(const std::string& pPrefix) const { return GetCodeAt(pPrefix, Now()); }

std::string TUserMain::GetCode(int zTypeID) const {
  // Without a catalogue the prefix is empty, and the code consists of the user index and the time.
  return GetCode(RecCatalog ? RecCatalog->GetRecValue(zTypeID, "re_Prefix") : std::string());
}

std::string TUserMain::GetCodeAt(const std::string& pPrefix, TDateTime zAt) const {
  // The user index is part of the key, so each prefix and index pair counts its own seconds.
  // Prefix "CK" with index 3 gives the head "CK03".
  const std::string head = pPrefix + TFun::IntToStr0(U_Idx(), 2);
  int64_t second = DayNumber(zAt) * cSecPerDay + MsOfDay(zAt) / 1000;
  {
    // Comparing and storing must happen under one lock, or two threads could take the same second.
    std::lock_guard<std::mutex> g(gCodeLock);
    int64_t& last = gLastCodeSecond[head];
    // A new head starts at 0, so its first code keeps the real time. Three calls within second 100
    // give 100, 101 and 102; a clock set back also continues from the last second given.
    if (second <= last) second = last + 1;
    last = second;
  }
  int y, m, d;
  // The date is decoded from the second taken, not from zAt, so a code pushed past 23:59:59 moves
  // to 00:00:00 of the next day.
  DecodeDate(static_cast<TDateTime>(second / cSecPerDay), y, m, d);
  int64_t s = second % cSecPerDay;
  // Second 25689 of 2024-05-06 splits into 7, 8 and 9, so the head "CK03" becomes
  // "CK03240506070809".
  return head + TwoDigits(y) + TwoDigits(m) + TwoDigits(d) + TwoDigits(static_cast<int>(s / 3600)) +
         TwoDigits(static_cast<int>(s / 60 % 60)) + TwoDigits(static_cast<int>(s % 60));
}

int64_t TUserMain::LocalToStamp(TDateTime zLocal) {
  // 1970-01-01 08:00 local gives day 25569 - 25569 = 0 and 28800000 - 28800000 = 0 ms. The offset
  // is fixed; the time zone of the machine is not consulted.
  return (DayNumber(zLocal) - cUnixEpochDay) * cMsPerDay + MsOfDay(zLocal) - cChinaOffsetMs;
}

int64_t TUserMain::GetTimeStamp(TDateTime zDate) const {
  // DayNumber drops any time of day in zDate, and the clock supplies it instead.
  return (DayNumber(zDate) - cUnixEpochDay) * cMsPerDay + MsOfDay(Now()) - cChinaOffsetMs;
}

int64_t TUserMain::Timestamp() const { return LocalToStamp(Now()); }

std::string TUserMain::GetUserData() const {
  // FEnData stays nil until a reply with company data arrives, so it serves as the test for a
  // logon.
  if (FEnData.IsNil()) return "";
  ISuperObject id = ISuperObject::Object();
  id.SetI("E", E_ID());
  id.SetS("U", U_ID());
  id.SetI("B", B_ID());
  id.SetI("A", A_ID());
  // the password its user typed at the logon (or switch, or change), as
  // carried: no row of the server holds anything that stands for it
  const std::string pass = Text(FServerData, cLogonIdPass);
  id.SetS("P", pass);
  id.SetS("I", "");
  return id.AsJSon();
}

// ---------------------------------------------------------------------------
// accounting periods

TDateTime TUserMain::PeriodStart(int64_t zPer) const {
  int64_t per = zPer == 0 ? B_PerNow() : zPer;
  // 202405 splits into year 2024 and month 5. A book without a current period yields 0 here and
  // fails the check below.
  int y = static_cast<int>(per / 100), m = static_cast<int>(per % 100);
  if (y < 1 || y > 9999 || m < 1 || m > 12) throw std::runtime_error("会计期间无效：" + std::to_string(per));
  int64_t day = B_PerBeginDay();
  int days = DaysInMonth(y, m);
  // A start day of 31 in period 202402 is clamped to 29, so the period starts on 2024-02-29.
  int d = day < 2 ? 1 : static_cast<int>(day > days ? days : day);
  return EncodeDate(y, m, d);
}

TDateTime TUserMain::MPerDate(int64_t zPer) const { return PeriodStart(zPer); }

TDateTime TUserMain::PeriodEnd(int64_t zPer) const {
  int64_t per = zPer == 0 ? B_PerNow() : zPer;
  // Without this check 202400 would step on to the valid 202401 and return a date instead of
  // failing.
  PeriodStart(per);  // checks the period
  // December steps to January of the next year: 202312 gives 202401. With start day 5 that period
  // begins on 2024-01-05, so 202312 ends on 2024-01-04.
  int64_t next = per % 100 == 12 ? (per / 100 + 1) * 100 + 1 : per + 1;
  return PeriodStart(next) - 1;
}

int64_t TUserMain::GetAccPerID(TDateTime zDate) const {
  int y, m, d;
  DecodeDate(zDate, y, m, d);
  int64_t per = y * 100LL + m;
  // A day before the start day still belongs to the previous period. With start day 26, 2024-01-10
  // gives 202312 and 2024-01-26 gives 202401. DateOf keeps the time of day out of the comparison.
  if (DateOf(zDate) < PeriodStart(per)) per = m == 1 ? (y - 1) * 100LL + 12 : per - 1;
  return per;
}

int64_t TUserMain::GetAccPerID(const std::string& zDate) const {
  TDateTime d = 0;
  return GetAccPerID(TryStrToDate(zDate, d) ? d : Today());
}

void TUserMain::SetPerRange() {
  if (!FBookData.IsObject()) return;
  std::string minDate, maxDate;
  // Either call throws on an invalid period; both texts are then cleared, so the range is not left
  // half set.
  try {
    minDate = TFun::DateToStrA(MPerDate(0));
    maxDate = TFun::DateToStrA(PeriodEnd(0));
  } catch (const std::exception&) {
    minDate.clear();  // no valid current period: the range reads as today
    maxDate.clear();
  }
  // Stored as members of the shared book object, so the other context reads the same range. Run
  // this again after any change of ab_PerNow or ab_PerBeginDay.
  FBookData.SetS("MinDate", minDate);
  FBookData.SetS("MaxDate", maxDate);
}

bool TUserMain::DateBetween(TDateTime zDate, std::string& zMess) const {
  TDateTime lo = B_MinDate(), hi = B_MaxDate();
  // The message is filled in even when the date fits, so the caller must go by the result. Both
  // ends of the range count as inside.
  zMess = "请在" + TFun::DateToStrA(lo) + "至" + TFun::DateToStrA(hi) + "之间";
  TDateTime day = DateOf(zDate);
  return DateOf(lo) <= day && day <= DateOf(hi);
}

std::string TUserMain::NewDocDate() const {
  // B_MinDate is today when the book has no valid period
  const TDateTime today = DateOf(Today()), first = DateOf(B_MinDate());
  return TFun::DateToStrA(today < first ? first : today);
}

std::string TUserMain::DatePeriod() const {
  TDateTime today = Today();
  TDateTime start;
  // On 2024-05-20 setting 3 gives the 18th to the 20th, setting 4 the 13th to the 20th and setting
  // 5 starts on the 1st. Another value, such as the -1 of a damaged setting, gives empty text.
  switch (FPeriod) {
    case 1: start = today; break;
    case 2: start = today - 1; break;
    case 3: start = today - 2; break;
    case 4: start = today - 7; break;
    case 5: start = TFun::DateMonthStart(today); break;
    default: return "";
  }
  return TFun::DateTwoToStr(start, today);
}

// Periods are yyyymm numbers, so a plain comparison follows time: a begun branch that started in
// 202403 reads true once the book stands at 202404, and false while it is still at 202403.
bool TUserMain::IsFirstCheckout() const { return A_IsBegin() && A_PerBegin() < B_PerNow(); }

std::string TUserMain::BoolAccPerCn() const {
  // Reads the stored texts directly, so the fallback to today of B_MinDate and B_MaxDate does not
  // apply here.
  return TFun::DateValueD(TJons::S(FBookData, "MinDate")) + " -> " + TFun::DateValueD(TJons::S(FBookData, "MaxDate"));
}

std::string TUserMain::CurrentNetMess() const {
  // Worker threads write this text, so it is copied out under the lock; a reference would be read
  // after the lock is released.
  std::lock_guard<std::mutex> g(FNetMessLock);
  return FCurrentNetMess;
}

void TUserMain::SetCurrentNetMess(const std::string& v) {
  std::lock_guard<std::mutex> g(FNetMessLock);
  FCurrentNetMess = v;
}
