#include "stock/uSaveCheckDB.h"

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uFnDocPost.h"
#include "stock/uInvIMEIList.h"
#include "stock/uRecTypes.h"

namespace {

std::string Where(const char* zKey, const std::string& zID) { return std::string(zKey) + " = " + TSqlMerge::X(zID); }

// The first row of the item whose zKey is the id (within the company when
// zScoped), by one statement text for every id: the connection prepares it
// once and keeps it for every save after.
ISuperObject RowByID(TDcItem zItem, const char* zKey, const std::string& zID, const std::string& zFields,
                     bool zScoped = true) {
  return SQLiteDB->GetRowBy(zItem, std::string(zKey) + " = ?", {TSqlArg::Id(zID)}, zFields, zScoped);
}

}  // namespace

bool TSaveCheckDB::BookAuditsByHand() { return TFnDocPost::BookAuditsByHand(); }

bool TSaveCheckDB::IsOpenPeriod(const std::string& zDate, std::string& zMess) {
  TDateTime first = 0, last = 0;
  switch (TFnDocPost::PeriodDay(zDate, first, last)) {
    case TFnDocPost::TPeriodDay::Open: return true;
    case TFnDocPost::TPeriodDay::NoDate: zMess = "单据日期无效：" + zDate; return false;
    case TFnDocPost::TPeriodDay::Closed: break;
  }
  TDateTime day = 0;
  TryStrToDate(zDate, day);
  zMess = "单据日期" + TFun::DateToStrA(day) + "所在的会计期间已经结账，不能继续操作！";
  return false;
}

bool TSaveCheckDB::IsCust(const std::string& zCustID, std::string& zMess) {
  if (zCustID.empty()) return true;
  ISuperObject row = RowByID(diCust, col::cn_ID, zCustID, col::cn_Name);
  if (!TJons::IsNull(row) && !TJons::S(row, col::cn_Name).empty()) return true;
  zMess = "往来单位无效！";
  return false;
}

bool TSaveCheckDB::IsPurIsEnd(const std::string& zPurID, std::string& zMess) {
  if (zPurID.empty()) return true;
  ISuperObject row = RowByID(diSR, col::sr_ID, zPurID, "sr_IsEnd, State, sr_Auditing");
  zMess = OrderRefusal(row, BookAuditsByHand());
  return zMess.empty();
}

std::string TSaveCheckDB::OrderRefusal(const ISuperObject& zOrder, bool zAuditsByHand) {
  if (TJons::IsNull(zOrder)) return "订单已经不存在了！";
  if (TJons::IV(zOrder, col::sr_IsEnd) == 2) return "订单已完结，不能继续操作！";
  if (TJons::IV(zOrder, "State") != istValid) return "订单被关闭或作废，不能继续操作！";
  if (zAuditsByHand && TJons::IV(zOrder, col::sr_Auditing) == 0) return "订单还未审核，不能继续操作！";
  return {};
}

bool TSaveCheckDB::IsPurAudit(const std::string& zID, std::string& zMess) {
  if (zID.empty()) return true;  // a new document gets its id when it is written
  ISuperObject row = RowByID(diSR, col::sr_ID, zID, "State, sr_Auditing");
  if (TJons::IsNull(row)) return true;
  if (TJons::IV(row, "State") != istValid) {
    zMess = "单据被关闭或作废，不能继续操作！";
    return false;
  }
  if (BookAuditsByHand() && TJons::IV(row, col::sr_Auditing) == 1) {
    zMess = "单据已经审核，不能继续操作！";
    return false;
  }
  return true;
}

namespace {

// Over the valid entries naming the document in valid fund documents of the
// company that meet the condition on the fund header F and its entries FE:
// what zWhat works out (by default how many there are). The company is bound
// to ?1 and the document to ?2, which the condition may name as well.
double EntriesNaming(const std::string& zID, const std::string& zFnCond, const char* zWhat = "COUNT(*)") {
  return TJons::DV(SQLiteDB->QueryRow("SELECT " + std::string(zWhat) + " AS N FROM " + TSqlMerge::T(diFn) +
                                          " AS F INNER JOIN " + TSqlMerge::T(diFnE) +
                                          " AS FE ON F.fn_ID = FE.fne_FNID WHERE F.UserCode = ?1"
                                          " AND FE.State = 1 AND F.State = 1 AND FE.fne_SRID = ?2 AND " + zFnCond,
                                      {UserMainCtx() ? UserMainCtx()->E_ID() : 0, TSqlArg::Id(zID)}),
                   "N");
}

const char* const cMoneySum = "IFNULL(SUM(FE.fne_Money), 0)";

// The entries of other stock documents' payment parts that took money paid on
// the document over (the deposit of an order released into its delivery).
constexpr const char* kTakenOverCond = "F.fn_IsSR = 2 AND F.fn_SRID <> ?2";

// Money paid on the document itself, now or as a deposit: what a delivery
// made from it can take over.
bool IsPaidSubject(int64_t zSbj) { return zSbj % 1000 == 301 || zSbj % 1000 == 302; }

bool IsHexKey(const std::string& z) {
  if (z.empty() || z.size() % 2 != 0) return false;
  for (const char c : z)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// What the document's payment part holds as paid once the request is written:
// the request's entries as they will be stored, and the stored entries the
// request leaves out, which the save keeps as they are.
double PaidAfterSave(const std::string& zID, const ISuperObject& pSRF, const ISuperObject& pSRFE) {
  // with no entries sent the save leaves the payment part alone; a payment
  // part sent as voided takes all its money along
  if (TJons::GetJArrCount(pSRFE) > 0 && pSRF.IsObject() && TJons::IV(pSRF, "State", istValid) != istValid) return 0;
  double paid = 0;
  std::string sent;
  for (const ISuperObject& e : TJons::Arr(pSRFE)) {
    const std::string fne = TJons::S(e, col::fne_ID);
    if (IsHexKey(fne)) sent += (sent.empty() ? "" : ",") + TSqlMerge::X(fne);
    const double money = TJons::DV(e, col::fne_Money);
    if (IsPaidSubject(TJons::IV(e, col::fne_SbjCode)) && TJons::IV(e, "State", istValid) == istValid &&
        TFun::EqualFloat(money, 0) > 0)
      paid += money;
  }
  std::string kept = "F.fn_IsSR = 2 AND F.fn_SRID = " + TSqlMerge::X(zID) + " AND FE.fne_SbjCode % 1000 IN (301, 302)";
  if (!sent.empty()) kept += " AND FE.fne_ID NOT IN (" + sent + ")";
  return paid + EntriesNaming(zID, kept, cMoneySum);
}

}  // namespace

bool TSaveCheckDB::CheckFnnPR(const std::string& zID, std::string& zMess) {
  if (zID.empty() || EntriesNaming(zID, "F.fn_IsSR != 2") <= 0) return true;
  zMess = "本单据已被财务核销，不能继续编辑！";
  return false;
}

bool TSaveCheckDB::IsNotTakenOver(const std::string& zID, std::string& zMess) {
  if (zID.empty() || EntriesNaming(zID, kTakenOverCond) <= 0) return true;
  zMess = "定金已转入其他单据，不能作废或删除！";
  return false;
}

bool TSaveCheckDB::KeepsTakenOver(const std::string& zID, const ISuperObject& pSRF, const ISuperObject& pSRFE,
                                  std::string& zMess) {
  if (zID.empty()) return true;
  const double taken = EntriesNaming(zID, kTakenOverCond, cMoneySum);
  if (TFun::EqualFloat(taken, 0) <= 0) return true;
  if (TFun::EqualFloat(PaidAfterSave(zID, pSRF, pSRFE), taken) >= 0) return true;
  zMess = SQLiteDB->GetValue(diSR, Where(col::sr_ID, zID), col::sr_Code) + "定金已转入其他单据，不能少于已转入的金额！";
  return false;
}

bool TSaveCheckDB::CheckInvoice(const std::string& zID, std::string& zMess) {
  if (zID.empty()) return true;  // a new document has no invoice yet
  ISuperObject row = SQLiteDB->GetRowBy(diInvoiceE, "mie_SRID = ? AND State = 1", {TSqlArg::Id(zID)}, "mie_ID", false);
  if (TJons::IsNull(row)) return true;
  zMess = "单据发票已经绑定，不能继续编辑单据！";
  return false;
}

bool TSaveCheckDB::HasInvoiceLine(const std::string& zID) {
  if (zID.empty()) return false;
  return static_cast<bool>(SQLiteDB->QueryRow(
      "SELECT 1 AS x FROM " + TSqlMerge::T(diInvoiceE) + " AS E JOIN " + TSqlMerge::T(diInvoice) +
          " AS I ON I.mi_ID = E.mie_ID AND I.State = 1 WHERE E.mie_SRID = ? AND E.State = 1 LIMIT 1",
      {TSqlArg::Id(zID)}));
}

std::string TSaveCheckDB::SheetSideOther(const std::string& zSheetID, int64_t zTypeID, const std::string& zID) {
  if (zSheetID.empty() || !rectype::IsCheckResult(zTypeID)) return {};
  const bool gain = zTypeID == rectype::kCheckGain;
  const std::string st = gain ? "ic_PrSt" : "ic_DeSt", doc = gain ? "ic_PrID" : "ic_DeID";
  ISuperObject row = SQLiteDB->QueryRow("SELECT HEX(SR.sr_ID) AS id FROM " + TSqlMerge::T(diIc) + " AS IC JOIN " +
                                            TSqlMerge::T(diSR) + " AS SR ON SR.sr_ID = IC." + doc +
                                            " AND SR.State = 1 WHERE IC.ic_ID = ? AND IC." + st + " = 2",
                                        {TSqlArg::Id(zSheetID)});
  const std::string other = TJons::S(row, "id");
  return UpperCase(other) == UpperCase(zID) ? std::string() : other;
}

bool TSaveCheckDB::CheckSheetSide(const ISuperObject& pSR, std::string& zMess) {
  const int64_t type = TJons::IV(pSR, col::sr_TypeID);
  if (SheetSideOther(TJons::S(pSR, col::sr_PdID), type, TJons::S(pSR, col::sr_ID)).empty()) return true;
  zMess = type == rectype::kCheckGain ? "不能重复生成盘盈单！" : "不能重复生成盘亏单！";
  return false;
}

namespace {

// The line type takes stock out of its depot (direction re_Coe × re_Refund 1).
bool IssuesStock(int64_t zLineType, std::map<int64_t, bool>& zKnown) {
  const auto it = zKnown.find(zLineType);
  if (it != zKnown.end()) return it->second;
  const bool out = SQLiteDB->GetValueI("SELECT re_Coe * re_Refund AS D FROM " + TSqlMerge::T(diRecordno) +
                                           " WHERE re_IsStock = 1 AND re_ID = " + std::to_string(zLineType),
                                       "D") == 1;
  zKnown.emplace(zLineType, out);
  return out;
}

}  // namespace

bool TSaveCheckDB::CheckIMEI(const ISuperObject& pSR, const ISuperObject& pSRE, std::string& zMess) {
  // A serial number stands for one piece: a line issuing it needs it in stock
  // in its depot (what this document posted itself counts as there), and the
  // document issues it once.
  std::map<int64_t, bool> issues;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> serials;  // by commodity and depot
  std::set<std::string> seen;
  for (const ISuperObject& l : TJons::Arr(pSRE)) {
    if (TJons::IV(l, "State", istValid) != istValid || TJons::IV(l, col::sre_IsIMEI) != 2) continue;
    if (!IssuesStock(TJons::IV(l, col::sre_TypeID, TJons::IV(pSR, col::sr_TypeID)), issues)) continue;
    const std::string cm = UpperCase(TJons::S(l, col::sre_CmID));
    std::string depot = UpperCase(TJons::S(l, col::sre_DepotID));
    if (depot.empty()) depot = UpperCase(TJons::S(pSR, col::sr_DepotID));
    for (std::string sn : TFun::StrToList(TJons::S(l, col::sre_IMEI))) {
      sn = Trim(sn);
      if (sn.empty()) continue;
      if (!seen.insert(cm + "/" + depot + "/" + sn).second) {
        zMess = "序列号" + sn + "在本单中重复出库，请检查！";
        return false;
      }
      serials[{cm, depot}].push_back(sn);
    }
  }
  const std::string id = TJons::S(pSR, col::sr_ID);
  for (const auto& [key, sns] : serials) {
    const std::vector<std::string> stocked = TInvSNList::InStock(key.first, sns, id, key.second);
    const std::set<std::string> in(stocked.begin(), stocked.end());
    for (const std::string& sn : sns) {
      if (in.count(sn)) continue;
      const std::string depot = SQLiteDB->GetValue(diDepot, Where(col::dp_ID, key.second), col::dp_Name);
      zMess = "序列号" + sn + "不在" + (depot.empty() ? std::string("该仓库") : "仓库“" + depot + "”") +
              "的库存中（已出库或未入库），不能保存！";
      return false;
    }
  }
  return true;
}

bool TSaveCheckDB::CheckStoredIMEI(const std::string& zID, std::string& zMess) {
  if (zID.empty()) return true;
  const ISuperObject sr = SQLiteDB->QueryRow(
      "SELECT HEX(sr_ID) AS sr_ID, sr_TypeID, HEX(sr_DepotID) AS sr_DepotID FROM " + TSqlMerge::T(diSR) +
          " WHERE sr_ID = ?",
      {TSqlArg::Id(zID)});
  if (!sr) return true;
  const ISuperObject lines = SQLiteDB->Query(
      "SELECT HEX(sre_CmID) AS sre_CmID, HEX(sre_DepotID) AS sre_DepotID, sre_IMEI, sre_IsIMEI, sre_TypeID, State FROM " +
          TSqlMerge::T(diSRE) + " WHERE sre_SRID = ? AND sre_IsIMEI = 2",
      {TSqlArg::Id(zID)});
  return CheckIMEI(sr, lines, zMess);
}

bool TSaveCheckDB::IsPayAudit(const std::string& zFnID, std::string& zMess) {
  if (zFnID.empty()) return false;
  ISuperObject row = SQLiteDB->GetRow(diFn, Where(col::fn_ID, zFnID), col::fn_Auditing);
  if (!TJons::IsNull(row) && TJons::IV(row, col::fn_Auditing) == 0) return true;
  zMess = "单据已经审核，不能继续操作！";
  return false;
}

bool TSaveCheckDB::CheckCrmTelNum(const std::string& zTelNum) {
  ISuperObject row = SQLiteDB->GetRow(diCrmCust, "crn_TlpNum = " + TSqlMerge::Y(zTelNum), col::crn_ID);
  return !TJons::IsNull(row);
}

bool TSaveCheckDB::CheckSave(const ISuperObject& pData, std::string& zMess) {
  zMess.clear();
  const ISuperObject sr = pData.O(reqkey::SR);
  if (!sr.IsObject()) {
    zMess = "提交数据有误！";
    return false;
  }
  const std::string id = TJons::S(sr, col::sr_ID);
  const int64_t type = TJons::IV(sr, col::sr_TypeID);
  if (!IsOpenPeriod(TJons::S(sr, col::sr_Date), zMess)) return false;
  // a stored document may not leave a closed period either
  if (!id.empty()) {
    const std::string stored = TJons::S(RowByID(diSR, col::sr_ID, id, col::sr_Date), col::sr_Date);
    if (!stored.empty() && !IsOpenPeriod(stored, zMess)) return false;
  }
  if (!IsCust(TJons::S(sr, col::sr_CustID), zMess)) return false;
  if ((type == 102 || type == 202) && !IsPurIsEnd(TJons::S(sr, col::sr_PurID), zMess)) return false;
  if (!IsPurAudit(id, zMess)) return false;
  if (!CheckFnnPR(id, zMess)) return false;
  if (!KeepsTakenOver(id, pData.O(reqkey::SRF), pData.O(reqkey::SRFE), zMess)) return false;
  if (!CheckInvoice(id, zMess)) return false;
  if (!CheckSheetSide(sr, zMess)) return false;
  return CheckIMEI(sr, pData.O(reqkey::SRE), zMess);
}
