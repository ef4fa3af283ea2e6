// The logon context: keeps the whole logon reply of the signed-on user and
// answers every question the program asks about the signed-on company
// account (E_), account book (B_, and its commodity switches C_), branch
// (A_) and user (U_), about the user's permission group, the accounting
// periods, new record identifiers, document codes and time stamps. Nothing
// here reads the database: everything comes from the logon reply, three
// local settings ("lm.ini", section "Main") and the clock.
//
// Two instances live while a user is signed on: UserMain (the user
// interface, the fixed columns of the data layer, the identity of server
// requests) and UserMainDB (the data scopes of routes, reports and the
// dashboard). Both hold references to the same reply objects, so a change
// merged through one is seen through the other.
//
// Accounting periods: a period yyyymm starts on the book's start day
// (ab_PerBeginDay; below 2 means calendar months) of its month, clamped to
// the month's last day, and ends the day before the next period starts.
// MPerDate, the period range and GetAccPerID all follow this one rule.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "uRole.h"

class TUserMain : public TUserContext {
public:
  // Reads "Period", "GridDefRow" and "GridDefRowNum" of the local settings
  // (TLocalIni) from pIniFile (empty: "lm.ini" in the program folder); a
  // damaged value reads -1.
  explicit TUserMain(const std::string& pIniFile = "");
  ~TUserMain() override;
  TUserMain(const TUserMain&) = delete;
  TUserMain& operator=(const TUserMain&) = delete;

  void InitData(ISuperObject zServerData);
  // The main window's reward counters (TfMainForm.ShowScore): InitData of
  // UserMain shows the reply's points through it at once, without flashing.
  // Installed by the program; empty: nothing is shown.
  using TShowScoreHook = std::function<void(int32_t zScoreNum, bool zIsFlash)>;
  static void SetShowScoreHook(TShowScoreHook hook);
  // Told after the book data of a context changed (UpdataData with book
  // data, UpdateBooks): the closing of a month moves the current period, and
  // what shows the period follows. Installed by the main window; runs on
  // the thread that changed the data; empty: nobody is told.
  using TBookChangedHook = std::function<void(const TUserMain& zCtx)>;
  static void SetBookChangedHook(TBookChangedHook hook);
  void SwitchUser(ISuperObject zServerData);
  // The user's new logon password (enciphered), accepted by the server: the
  // identity of later requests carries it. Written into the shared reply
  // objects, so UserMainDB sees it too.
  void SetLoginPass(const std::string& zCipher);
  // The home page's masks just saved (au_IndexesTop, au_Indexes, au_Trend,
  // au_Ratio, au_TipList, each taken when present): the logon context answers
  // them from now on, for UserMainDB too.
  void SetHomeMasks(const ISuperObject& zMasks);
  void UpdataData(ISuperObject zBookData, ISuperObject zAffData, ISuperObject zEnData);
  void UpdateBooks(ISuperObject NewData);

  const ISuperObject& ServerData() const { return FServerData; }
  TRole& Role() { return FRole; }
  const TRole& Role() const { return FRole; }
  const ISuperObject& Ver() const { return FVer; }
  TNetType NetType() const { return ntpNet; }

  // account book
  int64_t B_ID() const override;
  std::string B_Name() const;
  bool B_IsMain() const;
  std::string B_Date() const;
  int64_t B_PerBegin() const;
  int64_t B_PerNow() const override;
  int64_t B_PerBeginDay() const;
  bool B_IsAdu() const;
  bool B_IsPro() const;
  int64_t B_FPlace() const;
  int64_t B_PPlace() const;
  int64_t B_Cost() const;
  int64_t B_State() const;
  TDateTime B_MaxDate() const;  // today when the range is not set
  TDateTime B_MinDate() const;
  double B_Tax() const;
  bool B_IsIvc() const;
  bool B_IsBegin() const;
  bool B_IsWizard() const;

  // commodity switches of the account book
  bool C_IsUnits() const;
  bool C_IsSN() const;
  bool C_IsShel() const;
  bool C_IsPro() const;
  bool C_IsNameR() const;
  bool C_IsBarR() const;
  bool C_IsLowp() const;
  std::string C_PrCpt() const { return GetPriCpt(1); }
  std::string C_LowCpt() const { return GetPriCpt(2); }
  std::string C_WtoCpt() const { return GetPriCpt(3); }
  std::string C_VipCpt() const { return GetPriCpt(4); }
  std::string C_NetCpt() const { return GetPriCpt(5); }
  std::string C_ChanCpt() const { return GetPriCpt(6); }
  bool C_IsUnit() const;
  bool C_IsOutShel() const { return true; }
  int64_t C_IsCmS() const;
  std::string C_CmPrice() const;

  // branch
  int64_t A_ID() const override;
  int64_t A_IsMain() const;
  std::string A_Name() const;
  std::string A_Tel() const;
  std::string A_Add() const;
  TDateTime A_Date() const;  // throws when af_Date is not a date
  int64_t A_PerBegin() const;
  bool A_IsBegin() const;
  int64_t A_State() const;

  // company account
  int64_t E_ID() const override;
  std::string E_PhNum() const;
  std::string E_Lname() const;
  std::string E_Name() const;
  std::string E_UserCode() const override;
  std::string E_Regdate() const;
  std::string E_Lastdate() const;
  int64_t E_Lcount() const;
  int64_t E_Type() const;
  int64_t E_State() const;
  int64_t E_ClearData() const;
  int64_t E_CoNameEditNum() const;

  // user
  std::string U_ID() const override;
  bool U_IsMain() const;
  std::string U_Name() const override;
  std::string U_LoginName() const;
  int64_t U_UState() const;
  int64_t U_AffltID() const;
  std::string U_AffltNM() const;
  std::string U_DeptID() const override;
  std::string U_DeptNM() const;
  int64_t U_AState() const;
  std::string U_DepotP() const;
  TDateTime U_LoginDate() const;  // throws when au_LoginDate is not a date
  std::string U_LoginPass() const;
  std::string U_InitPass() const;
  TDateTime U_FirstDate() const;  // throws when au_FirstDate is not a date
  std::string U_DefAccID() const;
  std::string U_DefDepotID() const;
  int64_t U_Idx() const;
  int64_t U_IndexesTop() const;
  int64_t U_Indexes() const;
  int64_t U_Trend() const;
  int64_t U_Ratio() const;
  int64_t U_TipList() const;
  bool U_IsNotAdu() const;
  std::string U_DefCustID() const override;
  std::string U_DefCustNM() const override;
  std::string U_DefSuppID() const override;
  std::string U_DefSuppNM() const override;

  int32_t UserCodeI() const { return static_cast<int32_t>(E_ID()); }
  std::string UserCodeS() const { return E_UserCode(); }

  // Caption of price level 1..6: from pText (empty: the book's ab_CmPrice)
  // when it is a JSON object naming the level, else the default caption.
  std::string GetPriCpt(int pLevel, const std::string& pText = "") const;

  // Document codes: prefix + U_Idx (two digits at least) + "yymmddhhnnss".
  // Codes of one prefix and user are unique in the process: a code that
  // would repeat an earlier one takes the next free second.
  std::string GetCode(const std::string& pPrefix) const;
  std::string GetCode(int zTypeID) const override;  // prefix re_Prefix of the record type
  // Today, or the first day of the open period (B_MinDate) while today lies
  // in a month already closed. A today after the period's last day stays:
  // the month is still to be closed, and the save says so.
  std::string NewDocDate() const override;
  std::string GetCodeAt(const std::string& pPrefix, TDateTime zAt) const;

  // Record identifier and update time.
  std::string NewUID() const { return SysCode(); }

  // Time stamps: milliseconds from 1970-01-01 00:00:00.000 UTC to a local
  // date and time of China (UTC+8).
  static int64_t LocalToStamp(TDateTime zLocal);
  int64_t GetTimeStamp(TDateTime zDate) const;  // zDate at the current time of day
  int64_t Timestamp() const;

  // The identity text {"E","U","B","A","P","I"} sent with server requests;
  // "" before the logon.
  std::string GetUserData() const;

  // Accounting periods.
  TDateTime MPerDate(int64_t zPer) const;  // the first day of period zPer (0: B_PerNow)
  TDateTime PeriodEnd(int64_t zPer) const; // the last day of period zPer (0: B_PerNow)
  int64_t GetAccPerID(TDateTime zDate) const;
  int64_t GetAccPerID(const std::string& zDate) const;  // a text that is no date counts as today
  bool DateBetween(TDateTime zDate, std::string& zMess) const;
  std::string DatePeriod() const;
  bool IsFirstCheckout() const;
  std::string BoolAccPerCn() const;

  int64_t GetCostAccID(int64_t pCmdCostAccID) const { return pCmdCostAccID == 0 ? 1 : pCmdCostAccID; }
  double GetTax(double pCmdTax) const { return pCmdTax; }

  void SetServerMess(ISuperObject) {}
  void SetServerMess(const std::string&) {}

  // local settings read at creation
  int32_t Period() const { return FPeriod; }
  int32_t GridDefRow() const { return FGridDefRow; }
  int32_t GridDefRowNum() const { return FGridDefRowNum; }

  // written by the network test and the synchroniser from worker threads
  bool CurrentNet() const { return FCurrentNet.load(); }
  void SetCurrentNet(bool v) { FCurrentNet.store(v); }
  std::string CurrentNetMess() const;
  void SetCurrentNetMess(const std::string& v);
  double CurrentNetSpeed() const { return FCurrentNetSpeed.load(); }
  void SetCurrentNetSpeed(double v) { FCurrentNetSpeed.store(v); }
  int32_t GoldNum() const { return FGoldNum.load(); }
  void SetGoldNum(int32_t v) { FGoldNum.store(v); }
  int32_t Yuanbao() const { return FYuanbao.load(); }
  void SetYuanbao(int32_t v) { FYuanbao.store(v); }
  int32_t ScoreNum() const { return FScoreNum.load(); }
  void SetScoreNum(int32_t v) { FScoreNum.store(v); }
  int32_t NotSyncNum() const { return FNotSyncNum.load(); }
  void SetNotSyncNum(int32_t v) { FNotSyncNum.store(v); }

private:
  TDateTime PeriodStart(int64_t zPer) const;
  void SetPerRange();

  ISuperObject FServerData;
  ISuperObject FBookData;
  ISuperObject FAffAfflt;
  ISuperObject FCustDefData;
  ISuperObject FUserData;
  ISuperObject FEnData;
  TRole FRole;
  ISuperObject FVer;
  ISuperObject FDeptData;
  std::atomic<bool> FCurrentNet{false};
  mutable std::mutex FNetMessLock;
  std::string FCurrentNetMess;
  std::atomic<double> FCurrentNetSpeed{0};
  std::atomic<int32_t> FGoldNum{0};
  std::atomic<int32_t> FYuanbao{0};
  std::atomic<int32_t> FScoreNum{0};
  int32_t FPeriod = 1;
  int32_t FGridDefRow = 1;
  int32_t FGridDefRowNum = 1;
  std::atomic<int32_t> FNotSyncNum{0};
};

// The two logon contexts of the program (nullptr while nobody is signed on).
// InitData of UserMain makes it the context that the data layer reads.
extern TUserMain* UserMain;
extern TUserMain* UserMainDB;
