/*
 * Registers invoices over stock documents, deletes them, and marks documents that get none. The
 * route methods run their work inside Answer, which turns exceptions into result objects. Request
 * data is checked before the transaction opens, so a refusal finds nothing to undo. Inside it the
 * invoice rows are written or set to State 0 first, and RecomputeIvcState then derives sr_IsIcvEnd
 * from the amounts as they now stand.
 */
#include "stock/uIvcDBSave.h"

#include <set>
#include <stdexcept>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "masterdata/uMasterRead.h"

namespace {

constexpr const char* cMsgSaveFail = "保存数据失败，请稍后重试！";
constexpr const char* cMsgBadData = "提交数据有误！";
constexpr const char* cMsgNoIvc = "所选单据没有登记发票！";
constexpr const char* cIDKey = "fns_SRID";

// A request that is refused before anything is written.
struct EBadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Scope(const std::string& a) { return TSqlMerge::FixWhere(a, false); }

// "x'..',x'..'" of ids already checked.
std::string IdList(const std::vector<std::string>& zIDs) {
  // Callers bring at least one id: DocIDs refuses an empty array, ExSave refuses a request without
  // lines, and DeleteFor stops when it finds no invoice.
  std::string list;
  for (const std::string& id : zIDs) list += (list.empty() ? "" : ",") + TSqlMerge::X(id);
  return list;
}

// The distinct document ids of list rows; refused when a row has none or
// the rows are no array.
std::vector<std::string> DocIDs(const ISuperObject& zRows) {
  if (!zRows.IsArray() || zRows.Length() == 0) throw EBadRequest(cMsgBadData);
  std::set<std::string> seen;
  std::vector<std::string> ids;
  for (const ISuperObject& r : zRows) {
    const std::string id = TJons::S(r, cIDKey);
    if (!IsRowID(id)) throw EBadRequest(cMsgBadData);
    // The set finds repeats while the vector keeps the order of the rows. A repeated row is
    // dropped here, whereas ExSave refuses a repeated document.
    if (seen.insert(id).second) ids.push_back(id);
  }
  return ids;
}

// Refuses ids of which any is not a valid document of the book.
void CheckDocs(const std::vector<std::string>& zIDs) {
  // The count must equal the number of ids: of three ids with one document at State 0 it is 2, and
  // the whole request is refused. This works only with distinct ids, since IN counts a document
  // once.
  const int64_t n = SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diSR) + " AS S WHERE S.sr_ID IN (" +
                                            IdList(zIDs) + ") AND S.State = 1 AND " + Scope("S"),
                                        "N");
  if (n != static_cast<int64_t>(zIDs.size())) throw EBadRequest(cMsgBadData);
}

ISuperObject OneMember(const char* zKey, int64_t zValue) {
  ISuperObject row = ISuperObject::Object();
  row.SetI(zKey, zValue);
  return row;
}

// Answers a write: the refusal's text, the failure's "保存数据失败，请稍后重试！"
// (its transaction rolled back), else success.
template <class F>
ISuperObject Answer(F&& zWork) {
  // EBadRequest is itself a std::exception, so its handler has to come first; otherwise a refusal
  // would be answered with the general failure text.
  try {
    zWork();
  } catch (const EBadRequest& e) {
    return TBaseDB::ResultFalse(e.what());
  } catch (const std::exception&) {
    return TBaseDB::ResultFalse(cMsgSaveFail);
  }
  return TBaseDB::ResultTrue("");
}

// The valid invoices of the book with a valid line for one of the documents.
std::vector<std::string> InvoicesOf(const std::vector<std::string>& zDocs) {
  std::vector<std::string> ids;
  // DISTINCT is needed because an invoice with lines for two of the documents would come twice.
  // HEX gives the id as text, the form that IdList takes.
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT DISTINCT HEX(I.mi_ID) AS ID FROM " + TSqlMerge::T(diInvoice) + " AS I INNER JOIN " +
           TSqlMerge::T(diInvoiceE) + " AS E ON E.mie_ID = I.mi_ID WHERE E.mie_SRID IN (" + IdList(zDocs) +
           ") AND E.State = 1 AND I.State = 1 AND " + Scope("I")))
    ids.push_back(TJons::S(r, "ID"));
  return ids;
}

// Deletes the registrations of the documents: their invoices and all the
// lines of those invoices, then recomputes every document they covered.
void DeleteFor(const std::vector<std::string>& zDocs) {
  const std::vector<std::string> ivcs = InvoicesOf(zDocs);
  if (ivcs.empty()) throw EBadRequest(cMsgNoIvc);
  const std::string list = IdList(ivcs);
  std::vector<std::string> covered;
  // Read before the update, because the State = 1 filter would find nothing afterwards. If an
  // invoice covers documents A and B, deleting for A removes B's line too, so B has to be
  // recomputed as well.
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT DISTINCT HEX(mie_SRID) AS ID FROM " +
                                                 TSqlMerge::T(diInvoiceE) + " WHERE mie_ID IN (" + list +
                                                 ") AND State = 1"))
    covered.push_back(TJons::S(r, "ID"));
  RunInTransaction([&] {
    SQLiteDB->UpdateData(diInvoice, "mi_ID IN (" + list + ")", OneMember("State", 0));
    SQLiteDB->UpdateData(diInvoiceE, "mie_ID IN (" + list + ")", OneMember("State", 0));
    // Runs after both updates, so that the deleted lines no longer count as invoiced.
    for (const std::string& id : covered) TIvcDBSave::RecomputeIvcState(id);
  });
}

// Sets state 3 or 4 on the documents that are not fully invoiced.
void MarkNo(const std::vector<std::string>& zDocs, int64_t zState) {
  // A request without IsIcvEnd arrives here as -1 and is refused.
  if (zState != 3 && zState != 4) throw EBadRequest(cMsgBadData);
  CheckDocs(zDocs);
  RunInTransaction([&] {
    // Fully invoiced documents (state 2) are passed over without an error. A partly invoiced one
    // loses its state 1 to the mark.
    SQLiteDB->UpdateData(diSR, "sr_ID IN (" + IdList(zDocs) + ") AND sr_IsIcvEnd <> 2",
                         OneMember(col::sr_IsIcvEnd, zState));
  });
}

}  // namespace

// With 105 payable, 0 invoiced gives 0, 40 gives 1, and both 105 and 120 give 2. Nothing invoiced
// is tested first, so a document with 0 payable is not taken as fully invoiced.
int IvcStateOf(double zPayable, double zInvoiced) {
  if (TFun::EqualFloat(zInvoiced, 0) == 0) return 0;
  return TFun::EqualFloat(zPayable - zInvoiced, 0) > 0 ? 1 : 2;
}

void TIvcDBSave::RecomputeIvcState(const std::string& zSRID) {
  RequireTransaction("TIvcDBSave::RecomputeIvcState");
  const ISuperObject row = SQLiteDB->QueryRow(
      "SELECT IFNULL(fns_Amount, 0) AS A, IFNULL(fns_AmountE, 0) AS E, IFNULL(fns_AmountD, 0) AS D, "
      "IFNULL(fns_AmountI, 0) AS I FROM " + TSqlMerge::T(diSRFPay_V) + " WHERE fns_SRID = ?",
      {TSqlArg::Id(zSRID)});
  if (!row.IsObject()) return;  // no document that invoices are registered for
  // The same sum as IvcPayable in the read route, under shorter names. Change both together, or
  // the list's open amount and the stored state will disagree.
  const double payable = TJons::DV(row, "E") + TJons::DV(row, "A") - TJons::DV(row, "D");
  // Replaces whatever state was there, including a mark of 3 or 4 set by MarkNo.
  SQLiteDB->UpdateWhere(diSR, "sr_ID = ?", {TSqlArg::Id(zSRID)},
                        OneMember(col::sr_IsIcvEnd, IvcStateOf(payable, TJons::DV(row, "I"))));
}

ISuperObject TIvcDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  return Answer([&] {
    const ISuperObject ivc = pData.O("Ivc"), lines = pData.A("IvcE");
    if (!ivc.IsObject() || !lines.IsArray() || lines.Length() == 0) throw EBadRequest(cMsgBadData);
    if (TJons::S(ivc, "mi_Code").empty()) throw EBadRequest(cMsgBadData);
    // every line names a document of the book once, with an amount above 0
    std::set<std::string> seen;
    std::vector<std::string> docs;
    double sum = 0;
    for (const ISuperObject& l : lines) {
      const std::string id = TJons::S(l, "mie_SRID");
      const double money = TJons::DV(l, "mie_Money");
      // A second line for the same document fails at the insert into seen, and an amount that
      // EqualFloat takes as 0 or less is refused too.
      if (!IsRowID(id) || !seen.insert(id).second || TFun::EqualFloat(money, 0) <= 0)
        throw EBadRequest(cMsgBadData);
      docs.push_back(id);
      sum += money;
    }
    CheckDocs(docs);
    const std::string custID = TJons::S(pData, "CustID"), coRows = TJons::S(pData, "CoRows");
    ISuperObject titles;
    // Titles are handled only when both the partner and the text are given. Otherwise titles stays
    // unset and the partner row is left alone at the end.
    if (!custID.empty() && !coRows.empty()) {
      titles = ISuperObject::Parse(coRows);
      if (!IsRowID(custID) || !titles.IsArray()) throw EBadRequest(cMsgBadData);
    }
    ISuperObject head = ISuperObject::Object();
    NewRowInvoice(head);
    // Only the named members are taken from the request. mi_ID and mi_Money are set further down,
    // so values sent for them have no effect.
    for (const char* k : {"mi_Date", "mi_CoName", "mi_Code", "mi_TaxNum", "mi_Node", "mi_GuyID"})
      head.SetS(k, TJons::S(ivc, k));
    for (const char* k : {"mi_TypeID", "mi_Type"}) head.SetI(k, TJons::IV(ivc, k));
    head.SetI("mi_Refund", TJons::IV(ivc, "mi_Refund", 1));
    const std::string ivcID = UserMainCtx() ? UserMainCtx()->SysCode() : std::string();
    // Without a user context the id is empty, and the request is refused before the transaction.
    if (!IsRowID(ivcID)) throw EBadRequest(cMsgBadData);
    head.SetS("mi_ID", ivcID);
    head.SetD("mi_Money", sum);
    RunInTransaction([&] {
      // Thrown as a plain runtime_error, not as EBadRequest: it rolls the transaction back and is
      // answered with the general failure text.
      if (SQLiteDB->InsertData(diInvoice, head) < 1) throw std::runtime_error("invoice header not written");
      for (const ISuperObject& l : lines) {
        ISuperObject e = ISuperObject::Object();
        NewRowInvoiceE(e);
        e.SetS("mie_ID", ivcID);
        e.SetS("mie_SRID", TJons::S(l, "mie_SRID"));
        e.SetD("mie_Money", TJons::DV(l, "mie_Money"));
        e.SetI("mie_Type", TJons::IV(l, "mie_Type"));
        if (SQLiteDB->InsertData(diInvoiceE, e) < 1) throw std::runtime_error("invoice line not written");
        // Once per line is enough, because no document appears on two lines. The line has to be
        // inserted before its amount can count.
        RecomputeIvcState(TJons::S(l, "mie_SRID"));
      }
      // the walk-in partner's titles are never stored
      if (titles.IsArray()) {
        ISuperObject cust = ISuperObject::Object();
        cust.SetS(col::cn_InvInfo, coRows);
        // The walk-in partner matches no row here, which is no error, so the invoice is still
        // saved. A NULL cn_System counts as an ordinary partner.
        SQLiteDB->UpdateWhere(diCust, "cn_ID = ? AND IFNULL(cn_System, 0) <> 1", {TSqlArg::Id(custID)}, cust);
      }
    });
  });
}

ISuperObject TIvcDBSave::ExDelete(const ISuperObject& pData, const ISuperObject&) {
  return Answer([&] {
    ISuperObject rows = ISuperObject::Array();
    // The single row is wrapped in an array, so that it passes the same checks as a batch.
    rows.Add(pData);
    DeleteFor(DocIDs(rows));
  });
}

ISuperObject TIvcDBSave::ExBatDelete(const ISuperObject& pData, const ISuperObject&) {
  return Answer([&] { DeleteFor(DocIDs(pData.A("Data"))); });
}

ISuperObject TIvcDBSave::ExNo(const ISuperObject& pData, const ISuperObject&) {
  return Answer([&] {
    ISuperObject rows = ISuperObject::Array();
    rows.Add(pData);
    MarkNo(DocIDs(rows), TJons::IV(pData, "IsIcvEnd", -1));
  });
}

ISuperObject TIvcDBSave::ExBatNo(const ISuperObject& pData, const ISuperObject&) {
  return Answer([&] { MarkNo(DocIDs(pData.A("Data")), TJons::IV(pData, "IsIcvEnd", -1)); });
}
