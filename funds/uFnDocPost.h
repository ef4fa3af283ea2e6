#pragma once
// TFnDocPost: the audit and the state change of a stored fund document, one
// road for every fund kind. The save routes of settlements, other income and
// expense, write-offs and transfers and the fund list all go through it, so
// that a document's open items and partner balances always follow its flags
// and its State, whoever changed them.
//
// What follows a change, by the document's kind (KindOf):
//   settlement (501, 601)        the flags, the applications, the partner
//   write-off (301 ... 313)      the flags, the applications, both partners
//   any other fund document      the flags only (other income and expense,
//                                transfers)
// The customer postings are re-run from the stored rows, never adjusted by
// differences: FneToFc, then AuditFc with the entries in every state (a
// voided or deleted entry takes its application with it), then the balances
// of fn_CustID and fn_CustToID. The document's own open item (fn_SRID, the
// item a write-off moves to a second partner) is posted by FneToFc with the
// State and audit of its entries.
//
// Everything here runs inside the caller's transaction (Audit, SetState and
// Repost refuse at entry, writing nothing, without one); InOneTransaction
// opens one for a route. The book questions every fund route asks (does the
// book audit by hand, may the user audit, is a date in the open period) are
// answered here too, so that the routes ask them in one way.

#include <functional>
#include <string>

#include "core/uBaseDB.h"
#include "core/uFunction.h"
#include "core/uSuperObject.h"

enum class TFnPostKind { Flags, Settlement, WriteOff };

// The refusal of saving a voided or deleted document again, after its code.
inline constexpr const char* cMsgFnNotValid = "单据已作废或删除，不能保存！";
// a fund document's save that did not go through
inline constexpr const char* cMsgFnSaveFail = "保存数据失败，请稍后重试！";
// Why an editor shows a stored document read-only that would otherwise be
// editable: its date lies in a month already closed.
inline constexpr const char* cMsgMonthClosed = "已月结";

class TFnDocPost : public TBaseDB {
 public:
  TFnDocPost() = default;

  // The kind of postings a fund type takes.
  static TFnPostKind KindOf(int64_t zTypeID);

  // Sets (zIsAd) or clears the audit flags of fund document zFnID, then
  // re-runs its customer postings by kind. Raises "财务单据没找到！" when the
  // document is not stored.
  void Audit(const std::string& zFnID, bool zIsAd);

  // Gives fund document zFnID the State zState (TSaveDBFn::SetFnState: the
  // entries in 0 and 5 are left as they are), then re-runs its customer
  // postings by kind. Raises "财务单据没找到！" when it is not stored.
  void SetState(const std::string& zFnID, int zState);

  // Re-runs the customer postings of zFnID from its stored rows (nothing for
  // the kinds with flags only).
  void Repost(const std::string& zFnID);

  // A stored header as a save or a state change judges it (the signed-on
  // company's); Exists false when zFnID is empty or not stored.
  struct TStored {
    bool Exists = false;
    std::string Code;
    std::string Date;
    int64_t State = 0;
    bool Audited = false;
  };
  static TStored Stored(const std::string& zFnID);
  // A save may write the document: it is new, or stored and valid. A voided
  // or deleted one keeps what it was (written again, its entries would count
  // under a header that no list shows): false with its code + cMsgFnNotValid
  // in zMess. Every fund save route asks it before anything else is judged.
  static bool MaySave(const TStored& zWas, std::string& zMess);

  // The stored header is audited (fn_Auditing 1).
  static bool IsAudited(const std::string& zFnID);

  // The book audits documents by hand (B_IsAdu); false while nobody is signed on.
  static bool BookAuditsByHand();
  // A save request {"IsAudit", ...} is audited in the same save: the book
  // does not audit by hand, or the request asks for it.
  static bool AuditsOnSave(const ISuperObject& zReq);
  // The signed-on user may audit and un-audit; otherwise false with
  // cMsgRightRefused (shell/uRights.h) in zMess.
  static bool MayAudit(std::string& zMess);

  // Where a date ("yyyy-mm-dd") stands against the open accounting period of
  // the signed-on book (zFirst, zLast: the period, when one is known). Without
  // a signed-on book, or a book without a valid current period, every date is
  // open. The fund routes and the stock routes judge dates by it.
  enum class TPeriodDay { Open, NoDate, Closed };
  static TPeriodDay PeriodDay(const std::string& zDate, TDateTime& zFirst, TDateTime& zLast);
  // A stored document of zDate lies in a month already closed: it can only
  // be looked at (its editor shows it read-only, saying why: cMsgMonthClosed).
  static bool InClosedMonth(const std::string& zDate);

  // The date ("yyyy-mm-dd") may be posted: it does not lie before the
  // first day of the book's open accounting period (in a closed month);
  // otherwise false with "请在" + first day + "至" + last day + "之间" in
  // zMess ("单据日期无效：" + the text for a text that is no date). Without a
  // signed-on book, or a book without a current period, only the date is tested.
  static bool DateInPeriod(const std::string& zDate, std::string& zMess);
  // A save may go on: the new date zNewDate (when given) and the stored
  // date of zFnID (when the document is stored) both lie in the open period.
  static bool SaveInPeriod(const std::string& zFnID, const std::string& zNewDate, std::string& zMess);

  // Runs zWork in one transaction, with every partner balance it touches
  // recomputed once at its end. Answers true on commit; false after a roll
  // back, with the failure's message in zMess (zFallback when it has none).
  static bool InOneTransaction(const std::function<void()>& zWork, std::string& zMess,
                               const char* zFallback = "保存数据失败，请稍后重试！");
};
