#include "funds/uPaySrDB.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "funds/uFnDocPost.h"
#include "funds/uPayDBCust.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"

namespace {

constexpr const char* cMsgBadData = "提交数据有误！";

// Subject offsets of a settlement's money rows on the type's side base.
constexpr int cSbjPaidNow = 303;
constexpr int cSbjAdvance = 305;

// The request member that holds the data: the request itself, or its "Data".
ISuperObject Body(const ISuperObject& pData, const char* zProbe) {
  if (pData.IsObject() && pData.Has(zProbe)) return pData;
  ISuperObject d = pData.O("Data");
  return d && d.IsObject() ? d : pData;
}

// An id as the rows compare it: upper case, the all-zero id read as empty.
std::string IdKey(std::string s) {
  bool zeros = true;
  for (char& c : s) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    zeros = zeros && c == '0';
  }
  return zeros ? std::string() : s;
}

// What makes a stored entry the same row of the same document.
using TEntryKey = std::tuple<std::string, int64_t, std::string, std::string>;  // document, subject, account, name

TEntryKey KeyOf(const std::string& zDoc, const ISuperObject& e) {
  return {IdKey(zDoc), TJons::IV(e, col::fne_SbjCode), IdKey(TJons::S(e, col::fne_FnAccID)),
          TJons::S(e, col::fne_Somm)};
}

// The stored entries of a settlement by what makes them the same row; each
// is handed out once.
class TStoredEntries {
 public:
  explicit TStoredEntries(const std::string& zFnID) {
    if (zFnID.empty()) return;
    for (const ISuperObject& r :
         SQLiteDB->ExecQry("SELECT HEX(fne_ID) AS fne_ID, HEX(fne_SRID) AS fne_SRID, fne_SbjCode, "
                           "HEX(fne_FnAccID) AS fne_FnAccID, fne_Somm FROM " + TSqlMerge::T(diFnE) +
                           " WHERE fne_FNID = " + TSqlMerge::X(zFnID) + " ORDER BY rowid"))
      FFree[KeyOf(TJons::S(r, col::fne_SRID), r)].push_back(TJons::S(r, col::fne_ID));
  }
  // The id of a stored entry of this key not handed out yet; empty when none.
  std::string Take(const TEntryKey& zKey) {
    auto it = FFree.find(zKey);
    if (it == FFree.end() || it->second.empty()) return "";
    std::string id = it->second.front();
    it->second.erase(it->second.begin());
    return id;
  }

 private:
  std::map<TEntryKey, std::vector<std::string>> FFree;
};

// The spread of the request's money rows over its documents, as entries to
// write: stored entries of the same row and document keep their ids.
ISuperObject SpreadEntries(const ISuperObject& zReq, const std::string& zFnID, const std::string& zDate,
                           int64_t zSbjJS) {
  // the documents this settlement settles, with their amounts
  std::vector<std::string> docs;
  std::vector<double> amounts;
  for (const ISuperObject& s : TJons::Arr(zReq.O("FnS"))) {
    const double t = TJons::DV(s, "fns_AmountT");
    if (TFun::EqualFloat(t, 0) == 0) continue;
    docs.push_back(TJons::S(s, "fns_SRID"));
    amounts.push_back(t);
  }
  // the money rows the editor keeps (a row it marked removed stays out)
  std::vector<ISuperObject> rows;
  ISuperObject advance;
  for (const ISuperObject& e : TJons::Arr(zReq.O("FnE"))) {
    if (!e.IsObject() || TJons::IV(e, "State", istValid) != istValid) continue;
    if (TJons::IV(e, col::fne_SbjCode) == zSbjJS + cSbjAdvance) {
      if (!advance) advance = e;
      continue;
    }
    rows.push_back(e);
  }
  const double total = std::accumulate(amounts.begin(), amounts.end(), 0.0);
  if (docs.empty() ? !advance : TFun::EqualFloat(total, 0) <= 0) throw std::runtime_error(cMsgPaySrNotAbove0);

  std::vector<TPaySrSpread::TRow> spreadRows;
  for (const ISuperObject& e : rows) {
    const int64_t sbj = TJons::IV(e, col::fne_SbjCode);
    const int64_t coe = SQLiteDB->GetValueI(
        "SELECT sc_Coe FROM " + TSqlMerge::T(diSbjcode) + " WHERE sc_ID = " + TSqlMerge::IV(sbj), "sc_Coe");
    spreadRows.push_back({TJons::DV(e, col::fne_Money), coe > 0 ? -1 : 1, sbj == zSbjJS + cSbjPaidNow});
  }
  const auto shares = docs.empty() ? std::vector<std::vector<long long>>() : TPaySrSpread::Shares(spreadRows, amounts);

  // stored entries first: each row of each document takes the stored entry
  // of the same document, subject, account and name, once
  TStoredEntries stored(zFnID);
  std::vector<std::vector<std::string>> ids(rows.size(), std::vector<std::string>(docs.size()));
  std::set<std::pair<std::string, std::string>> taken;  // (entry id, document) written
  for (size_t d = 0; d < docs.size(); ++d)
    for (size_t k = 0; k < rows.size(); ++k) {
      ids[k][d] = stored.Take(KeyOf(docs[d], rows[k]));
      if (!ids[k][d].empty()) taken.insert({IdKey(ids[k][d]), IdKey(docs[d])});
    }
  // every other row keeps its own id over all its documents: the editor's,
  // unless another row or a stored entry already holds it
  std::set<std::string> rowIDs;
  for (size_t k = 0; k < rows.size(); ++k) {
    std::string own = IdKey(TJons::S(rows[k], col::fne_ID));
    bool clash = own.empty() || !rowIDs.insert(own).second;
    for (size_t d = 0; d < docs.size() && !clash; ++d) clash = ids[k][d].empty() && taken.count({own, IdKey(docs[d])});
    if (clash) own = NewRecordID();
    for (size_t d = 0; d < docs.size(); ++d)
      if (ids[k][d].empty()) ids[k][d] = own;
  }

  ISuperObject out = ISuperObject::Array();
  auto entry = [&](const ISuperObject& zRow, const std::string& zID, const std::string& zDoc, double zMoney) {
    ISuperObject e = zRow.Clone();
    e.SetS(col::fne_ID, zID);
    e.SetS(col::fne_FNID, zFnID);
    e.SetS(col::fne_SRID, zDoc);
    e.SetD(col::fne_Money, zMoney);
    e.SetS(col::fne_Date, zDate);
    e.SetI(col::fne_Auditing, 0);
    e.SetI("State", istValid);
    out.Add(e);
  };
  for (size_t d = 0; d < docs.size(); ++d)
    for (size_t k = 0; k < rows.size(); ++k) entry(rows[k], ids[k][d], docs[d], TPaySrSpread::Money(shares[k][d]));
  if (advance) {
    std::string id = stored.Take(KeyOf("", advance));
    if (id.empty()) {
      id = IdKey(TJons::S(advance, col::fne_ID));
      if (id.empty() || rowIDs.count(id) || taken.count({id, ""})) id = NewRecordID();
    }
    entry(advance, id, "", TJons::DV(advance, col::fne_Money));
  }
  return out;
}

ISuperObject ReadBack(const std::string& zFnID) { return TReadDB_Fn().ReadFnSList(zFnID); }

}  // namespace

// ---- the spread ---------------------------------------------------------------

long long TPaySrSpread::Units(double zMoney) { return std::llround(TFun::RoundFloatEx(zMoney, 6) * 1e6); }

double TPaySrSpread::Money(long long zUnits) { return static_cast<double>(zUnits) / 1e6; }

std::vector<std::vector<long long>> TPaySrSpread::Shares(const std::vector<TRow>& zRows,
                                                         const std::vector<double>& zDocs) {
  const size_t n = zDocs.size();
  std::vector<long long> docUnits(n);
  __int128 total = 0;
  for (size_t d = 0; d < n; ++d) total += docUnits[d] = Units(zDocs[d]);
  std::vector<std::vector<long long>> out(zRows.size(), std::vector<long long>(n, 0));
  if (n == 0 || total <= 0) return out;

  // each row by the largest remainder: the exact share floored, the units
  // left over to the documents with the largest remainders, the earlier first
  __int128 signedSum = 0;
  for (size_t k = 0; k < zRows.size(); ++k) {
    const long long m = Units(zRows[k].Money);
    signedSum += static_cast<__int128>(zRows[k].Sign) * m;
    std::vector<__int128> rem(n);
    long long given = 0;
    for (size_t d = 0; d < n; ++d) {
      const __int128 num = static_cast<__int128>(m) * docUnits[d];
      __int128 q = num / total;
      if (num % total != 0 && num < 0) --q;  // floor
      rem[d] = num - q * total;
      out[k][d] = static_cast<long long>(q);
      given += out[k][d];
    }
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rem[a] > rem[b]; });
    for (long long left = m - given, i = 0; left > 0; --left, ++i) ++out[k][order[static_cast<size_t>(i) % n]];
  }

  // when the rows settle the documents' total, each document's net is made
  // its own amount on the largest paid-now row; the corrections add up to 0
  if (signedSum != total) return out;
  size_t c = zRows.size();
  for (size_t k = 0; k < zRows.size(); ++k)
    if (zRows[k].PaidNow && (c == zRows.size() || std::fabs(zRows[k].Money) > std::fabs(zRows[c].Money))) c = k;
  if (c == zRows.size()) return out;
  for (size_t d = 0; d < n; ++d) {
    long long net = 0;
    for (size_t k = 0; k < zRows.size(); ++k) net += zRows[k].Sign * out[k][d];
    out[c][d] += (docUnits[d] - net) * zRows[c].Sign;
  }
  return out;
}

// ---- reading ------------------------------------------------------------------

ISuperObject TPaySrDBRead::ExNowInvList(const ISuperObject& pData, const ISuperObject&) {
  int64_t type = 0;
  TryStrToInt64(GetDataS(pData, "TypeID"), type);
  return GetReadDBFn()->NowInvList(static_cast<int>(type));
}

ISuperObject TPaySrDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject qry = pData.O("Data").IsObject() && pData.O("Data").Count() > 0 ? pData.O("Data") : pData;
  qry = qry.IsObject() ? qry.Clone() : ISuperObject::Object();
  qry.SetB("ShowSR", false);
  return GetReadDBFn()->ReadPaySRList(qry);
}

ISuperObject TPaySrDBRead::ExReadNewRow(const ISuperObject& pData, const ISuperObject&) {
  int64_t side = 0;
  TryStrToInt64(GetDataS(pData, "SbjJS"), side);
  return GetReadDBFn()->ReadSrNList(GetDataS(pData, "CustID"), static_cast<int>(side));
}

ISuperObject TPaySrDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  return GetReadDBFn()->ReadFnSList(GetDataS(pData, "ID"));
}

// ---- saving -------------------------------------------------------------------

ISuperObject TPaySrDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  const ISuperObject body = Body(pData, "Fn");
  if (!body.IsObject() || !body.O("Fn").IsObject()) return ResultFalse(cMsgBadData);
  const ISuperObject req = body.Clone();
  ISuperObject fn = req.O("Fn");
  const std::string storedID = TJons::S(fn, col::fn_ID);
  const TFnDocPost::TStored was = TFnDocPost::Stored(storedID);
  const bool stored = was.Exists;
  std::string mess;
  if (!TFnDocPost::MaySave(was, mess)) return ResultFalse(mess);
  if (!TFnDocPost::SaveInPeriod(stored ? storedID : "", TJons::S(fn, col::fn_Date), mess)) return ResultFalse(mess);
  const bool audit = TFnDocPost::AuditsOnSave(req);
  const bool wasAudited = was.Audited;
  // in a book that audits by hand, auditing here or taking an audited
  // settlement out of the books is an audit of its own
  if (TFnDocPost::BookAuditsByHand() && (audit || wasAudited) && !TFnDocPost::MayAudit(mess)) return ResultFalse(mess);

  const int64_t type = TJons::IV(fn, col::fn_TypeID);
  const int64_t side = SQLiteDB->GetValueI(
      "SELECT re_SbjJS FROM " + TSqlMerge::T(diRecordno) + " WHERE re_ID = " + TSqlMerge::IV(type), "re_SbjJS");
  std::string id;
  TFnDocPost post;
  const bool ok = TFnDocPost::InOneTransaction(
      [&] {
        // an audited settlement comes out of the books before it changes
        if (wasAudited) post.Audit(storedID, false);
        TSaveDBFn* w = GetSaveDBFn();
        if (stored) w->ClearFnE(storedID);
        fn.SetI(col::fn_IsSR, 1);
        fn.SetI(col::fn_Auditing, 0);
        fn.SetI("State", istValid);
        id = w->SaveFn(fn);
        ISuperObject entries = SpreadEntries(req, id, TJons::S(fn, col::fn_Date), side);
        w->SaveFnE(entries, id, static_cast<int>(type), true);
        GetSaveDBFc()->FneToFc(id);
        if (audit) post.Audit(id, true);
      },
      mess);
  if (!ok) return ResultFalse(mess);
  return ReadBack(id);
}

namespace {

ISuperObject AuditAnswer(const ISuperObject& pData, bool zIsAd) {
  const std::string id = TBaseDB::GetDataS(pData, col::fn_ID);
  if (id.empty()) return TBaseDB::ResultFalse(cMsgBadData);
  std::string mess;
  if (!TFnDocPost::MayAudit(mess) || !TFnDocPost::SaveInPeriod(id, "", mess)) return TBaseDB::ResultFalse(mess);
  TFnDocPost post;
  if (!TFnDocPost::InOneTransaction([&] { post.Audit(id, zIsAd); }, mess)) return TBaseDB::ResultFalse(mess);
  return ReadBack(id);
}

}  // namespace

ISuperObject TPaySrDBSave::ExAudit(const ISuperObject& pData, const ISuperObject&) { return AuditAnswer(pData, true); }

ISuperObject TPaySrDBSave::ExUnAudit(const ISuperObject& pData, const ISuperObject&) {
  return AuditAnswer(pData, false);
}
