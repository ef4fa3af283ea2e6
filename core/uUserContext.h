#pragma once
// What the data layer reads of the signed-on company, book, branch and user.
//
// The statement builder (fixed columns, company scopes) and the new-row
// templates need a handful of logon values. They read them through
// TUserContext, so that the core library does not depend on the shell: the
// logon context TUserMain implements this interface and registers itself with
// SetUserMainCtx when the logon succeeds. Until then (and in tests that set
// the values directly) TUserContextData serves.

#include <cstdint>
#include <string>

class TUserContext {
public:
  virtual ~TUserContext() = default;

  // company account
  virtual int64_t E_ID() const = 0;              // the value of every tenant row's UserCode
  virtual std::string E_UserCode() const;        // E_ID as decimal text
  // account book and branch
  virtual int64_t B_ID() const = 0;
  virtual int64_t B_PerNow() const = 0;          // current accounting period, yyyymm
  virtual int64_t A_ID() const = 0;
  // user
  virtual std::string U_ID() const = 0;
  virtual std::string U_Name() const = 0;
  virtual std::string U_DeptID() const = 0;
  virtual std::string U_DefCustID() const = 0;
  virtual std::string U_DefCustNM() const = 0;
  virtual std::string U_DefSuppID() const = 0;
  virtual std::string U_DefSuppNM() const = 0;

  // a new record identifier: 32 upper-case hexadecimal digits
  virtual std::string SysCode() const;
  // local date and time now as "yyyy-mm-dd HH:mm:ss"
  virtual std::string UpdateTime() const;
  // a new document code for a record type
  virtual std::string GetCode(int zTypeID) const = 0;
  // The date a new document starts with, "yyyy-mm-dd": today, or the first
  // day of the book's open accounting period while today lies in a month
  // already closed (the current month closed before its end).
  virtual std::string NewDocDate() const;
};

// Plain values, set directly; serves before the logon context exists and in
// tests.
class TUserContextData : public TUserContext {
public:
  int64_t EID = 0, BID = 0, BPerNow = 0, AID = 0;
  std::string UID, UName, UDeptID, DefCustID, DefCustNM, DefSuppID, DefSuppNM;
  std::string CodePrefix;   // GetCode gives CodePrefix + the type number

  int64_t E_ID() const override { return EID; }
  int64_t B_ID() const override { return BID; }
  int64_t B_PerNow() const override { return BPerNow; }
  int64_t A_ID() const override { return AID; }
  std::string U_ID() const override { return UID; }
  std::string U_Name() const override { return UName; }
  std::string U_DeptID() const override { return UDeptID; }
  std::string U_DefCustID() const override { return DefCustID; }
  std::string U_DefCustNM() const override { return DefCustNM; }
  std::string U_DefSuppID() const override { return DefSuppID; }
  std::string U_DefSuppNM() const override { return DefSuppNM; }
  std::string GetCode(int zTypeID) const override;
};

// The logon context the data layer reads; nullptr while nobody is signed on.
// The caller keeps ownership and clears it (SetUserMainCtx(nullptr)) before
// the context dies.
TUserContext* UserMainCtx();
void SetUserMainCtx(TUserContext* ctx);

// A new record identifier as 32 upper-case hexadecimal digits: a
// time-ordered GUID (RFC 9562 version 7: the millisecond, a count within it,
// 62 random bits). Ids ascend as they are made, so the rows a save writes
// go to the end of every index ordered by id, on the same few pages, instead
// of each to a page of its own anywhere in the index.
std::string NewRecordID();
// How finely NowDateTimeText tells the time.
enum class TTimeText { Seconds, Milliseconds };
// Local date and time now as "yyyy-mm-dd HH:mm:ss" (".zzz" after it to the
// millisecond).
std::string NowDateTimeText(TTimeText zPrecision = TTimeText::Seconds);
// Local date today as "yyyy-mm-dd".
std::string TodayText();
// The date a new document starts with: the signed-on context's NewDocDate
// (in the book's open period), today while nobody is signed on.
std::string NewDocDateText();
