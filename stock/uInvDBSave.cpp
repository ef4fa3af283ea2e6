#include "stock/uInvDBSave.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <vector>

#include "core/uColsStock.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uPayDBCust.h"
#include "funds/uSaveDB_Fn.h"
#include "shell/uUserLogDB.h"
#include "stock/uInvAuditing.h"
#include "stock/uInvDBRead.h"
#include "stock/uPlanEnd.h"
#include "stock/uRecTypes.h"
#include "stock/uSaveCheckDB.h"
#include "stock/uSaveDB_Sr.h"
#include "stock/uSerialGuard.h"

namespace {

constexpr const char* cMsgBadData = "提交数据有误！";
constexpr const char* cMsgBusy = "网络忙，请稍后重试！";
constexpr const char* cMsgBatAudit = "批审失败，请单独审核！";
constexpr const char* cMsgSaveFail = "保存数据失败，请稍后重试！";

std::string Eq(const char* zKey, const std::string& zID) { return std::string(zKey) + " = " + TSqlMerge::X(zID); }

ISuperObject StateRow(int zState) {
  ISuperObject row = ISuperObject::Object();
  row.SetI("State", zState);
  return row;
}

// One transaction of a save, an audit or a state change: every partner
// balance its steps touch is recomputed once, at its end.
template <class F>
void InOneSave(F&& work) {
  TTransaction tx;
  TPartnerBalances balances;
  work();
  balances.Flush();
  tx.Commit();
}

// The request member that holds the data: the request itself, or its "Data".
ISuperObject Body(const ISuperObject& pData, const char* zProbe) {
  if (pData.IsObject() && pData.Has(zProbe)) return pData;
  ISuperObject d = pData.O("Data");
  return d ? d : pData;
}


}  // namespace

void TInvDBSave::AuditOne(const std::string& zID, bool zIsAd, bool zSaved) {
  // a serial another document issued since this one was saved is not posted twice
  std::string mess;
  if (zIsAd && !TSaveCheckDB().CheckStoredIMEI(zID, mess)) throw std::runtime_error(mess);
  TInvAuditing posting;
  if (zSaved)
    posting.PostSaved(zID);
  else
    posting.AccntInv(zID, zIsAd);
  GetLog()->AddLog(zID, static_cast<uint16_t>(zIsAd ? 32 : 64), ISuperObject());
  TPlanEnd::UpdateOfDoc(zID);
}

bool TInvDBSave::DocInOpenPeriod(const std::string& zID, std::string& zMess) {
  const std::string date =
      TJons::S(SQLiteDB->GetRowBy(diSR, "sr_ID = ?", {TSqlArg::Id(zID)}, col::sr_Date), col::sr_Date);
  return date.empty() || TSaveCheckDB::IsOpenPeriod(date, zMess);
}

// ---- save -------------------------------------------------------------------

bool TInvDBSave::SaveDoc(ISuperObject& req, const TFundStep& zFundStep, std::string& zID, std::string& zMess) {
  zID.clear();
  if (!req.IsObject() || !req.O(reqkey::SR).IsObject()) {
    zMess = cMsgBadData;
    return false;
  }
  TSaveCheckDB check;
  if (!check.CheckSave(req, zMess)) return false;
  // a book without manual audit posts every save; otherwise the request asks
  const bool audit = !TSaveCheckDB::BookAuditsByHand() || TJons::IV(req, reqkey::IsAudit) == 1;

  std::string id;
  try {
    InOneSave([&] {
      // An audited document comes out of the books before it changes, so that
      // the depots, commodities and order lines it leaves are counted again
      // without it; the audit below posts it where it is now.
      const std::string stored = TJons::S(req.O(reqkey::SR), col::sr_ID);
      const TSerialGuard serials(stored, req.A(reqkey::SRE));
      const std::string planWas = TPlanEnd::PlanOf(stored);
      if (!stored.empty() && TJons::IV(SQLiteDB->QueryRow("SELECT sr_Auditing FROM " + TSqlMerge::T(diSR) +
                                                              " WHERE sr_ID = ?",
                                                          {TSqlArg::Id(stored)}),
                                       col::sr_Auditing, -1) == 1) {
        TInvAuditing posting;
        posting.AccntInv(stored, false);
      }
      TSaveDB_Sr* w = GetSaveDBSr();
      const TStoredHeader was = w->SaveSR(req);
      id = was.ID;
      // lines posted in this same transaction are written posted; a document
      // naming serials keeps the flags off until its serials are checked
      const bool posted = audit && serials.Empty();
      w->SaveSRE(req, was, posted);
      if (zFundStep) zFundStep(*w, req, was);
      GetLog()->AddLog(id, static_cast<uint16_t>(4), req);
      if (audit) AuditOne(id, true, posted);
      if (!serials.Empty()) serials.Check(id);
      // the plan it left and the plan it names now count it afresh
      const std::string planNow = TPlanEnd::PlanOf(id);
      if (planWas != planNow) TPlanEnd::Update(planWas);
      TPlanEnd::Update(planNow);
    });
  } catch (const std::exception& e) {
    zMess = *e.what() ? e.what() : cMsgSaveFail;
    return false;
  } catch (...) {
    zMess = cMsgSaveFail;
    return false;
  }
  zID = id;
  return true;
}

ISuperObject TInvDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject req = Body(pData, reqkey::SR);
  std::string id, mess;
  if (!SaveDoc(
          req, [](TSaveDB_Sr& w, ISuperObject& r, const TStoredHeader& was) { w.SaveSRF(r, was); }, id, mess))
    return ResultFalse(mess);
  TInvDBRead reader;
  return reader.ReadArrData(id, false);
}

// ---- audit ------------------------------------------------------------------

namespace {

ISuperObject AuditAnswer(TInvDBSave& self, const ISuperObject& pData, bool zIsAd) {
  const std::string id = TBaseDB::GetDataS(pData, col::sr_ID);
  if (id.empty()) return TBaseDB::ResultFalse(cMsgBadData);
  std::string mess;
  const std::string date = SQLiteDB->GetValue(diSR, Eq(col::sr_ID, id), col::sr_Date);
  if (!date.empty() && !TSaveCheckDB::IsOpenPeriod(date, mess)) return TBaseDB::ResultFalse(mess);
  if (!zIsAd && !TSaveCheckDB::BookAuditsByHand()) return TBaseDB::ResultFalse(cMsgNoUnAudit);
  try {
    InOneSave([&] {
      const TSerialGuard serials(id);
      self.AuditOne(id, zIsAd);
      if (!serials.Empty()) serials.Check(id);
    });
  } catch (const std::exception& e) {
    // a refusal of the posting (a voided document, a line without depot) is
    // told as it is; anything without a message is the busy text
    return TBaseDB::ResultFalse(*e.what() ? e.what() : cMsgBusy);
  } catch (...) {
    return TBaseDB::ResultFalse(cMsgBusy);
  }
  return TBaseDB::ResultTrue("");
}

}  // namespace

ISuperObject TInvDBSave::ExAudit(const ISuperObject& pData, const ISuperObject&) {
  return AuditAnswer(*this, pData, true);
}

ISuperObject TInvDBSave::ExUnAudit(const ISuperObject& pData, const ISuperObject&) {
  return AuditAnswer(*this, pData, false);
}

ISuperObject TInvDBSave::BatAudit(const ISuperObject& pData, bool zIsAd) {
  ISuperObject rows = pData.IsArray() ? pData : pData.A("Data");
  std::vector<std::string> ids;
  for (const ISuperObject& r : TJons::Arr(rows)) {
    const std::string id = TJons::S(r, "ID");
    if (!id.empty()) ids.push_back(id);
  }
  if (ids.empty()) return ResultFalse("请选择操作记录！");
  // refusals first, so that nothing starts when one document may not change
  std::string refused;
  for (const std::string& id : ids) {
    std::string mess;
    if (!DocInOpenPeriod(id, mess))
      refused += "\r\n" + SQLiteDB->GetValue(diSR, Eq(col::sr_ID, id), col::sr_Code) + "：" + mess;
  }
  if (!refused.empty()) return ResultFalse(cMsgBatAudit + refused);
  try {
    InOneSave([&] {
      for (const std::string& id : ids) {
        const TSerialGuard serials(id);
        AuditOne(id, zIsAd);
        if (!serials.Empty()) serials.Check(id);
      }
    });
  } catch (...) {
    return ResultFalse(cMsgBatAudit);
  }
  return ResultTrue("");
}

ISuperObject TInvDBSave::ExBatAudit(const ISuperObject& pData, const ISuperObject&) { return BatAudit(pData, true); }

ISuperObject TInvDBSave::ExBatAuditUn(const ISuperObject& pData, const ISuperObject&) {
  if (!TSaveCheckDB::BookAuditsByHand()) return ResultFalse(cMsgNoUnAudit);
  return BatAudit(pData, false);
}

// ---- state ------------------------------------------------------------------

TStateVerdict TInvDBSave::MayChangeState(const TStateFacts& f, int zState) {
  auto refuse = [](std::string mess) { return TStateVerdict{TStateVerdict::Refused, std::move(mess)}; };
  if (zState < istDel || zState > istHang) return refuse(cMsgBadData);
  if (!f.Exists) return refuse("单据不存在或已被删除！");
  if (f.State == zState) return {TStateVerdict::Unchanged, ""};  // nothing to change
  const bool pulls = zState == istDel || zState == istLock;
  if (pulls && f.ByHand && f.Audited) return refuse(f.Code + "审核模式下不能作废或删除，请先弃审！");
  // A deleted document has left its lines and fund entries deleted with the
  // ones removed before; it cannot be told which to bring back, so it stays
  // deleted rather than coming back as a header without its lines.
  if (f.State == istDel) return refuse(f.Code + "单据已删除，不能恢复！");
  // A document that a settlement or a write-off has settled, or whose deposit
  // a delivery has taken over, keeps its place in the books: voided or
  // deleted, it would take the entries that name it along, and the money
  // received or paid on it would leave its account and its partner while the
  // settlement or the delivery still counts it.
  if (pulls && f.IsSettled) return refuse(f.Code + f.Settled);
  // an invoice registered for it would lose its document
  if (pulls && f.HasInvoice) return refuse(f.Code + "单据发票已经绑定，不能继续编辑单据！");
  // the sheet has posted its difference through another document since
  if (zState == istValid && f.SideTaken)
    return refuse(f.Code + (f.TypeID == rectype::kCheckGain ? "盘点单已重新生成盘盈单，不能恢复！"
                                                            : "盘点单已重新生成盘亏单，不能恢复！"));
  // closing ends what is left of an order; other documents have nothing to end
  if (zState == istClose && !f.IsOrder) return refuse(f.Code + "不是订单，不能关闭！");
  // only a valid order has anything left to end
  if (zState == istClose && f.State != istValid) return refuse(f.Code + "单据被关闭或作废，不能继续操作！");
  if (!f.InOpenPeriod) return refuse(f.Code + f.Period);
  return {TStateVerdict::Change, ""};
}

TStateFacts TInvDBSave::StateFacts(const std::string& zID, int zState) {
  TStateFacts f;
  ISuperObject row = SQLiteDB->QueryRow("SELECT sr_Auditing, State, sr_Code, sr_TypeID, sr_Date, HEX(sr_PdID) AS sr_PdID FROM " +
                                            TSqlMerge::T(diSR) + " WHERE sr_ID = ? AND UserCode = ?",
                                        {TSqlArg::Id(zID), UserMainCtx() ? UserMainCtx()->E_ID() : 0});
  if (!row) return f;
  f.Exists = true;
  f.Code = TJons::S(row, col::sr_Code);
  f.State = TJons::IV(row, "State");
  f.Audited = TJons::IV(row, col::sr_Auditing) == 1;
  f.TypeID = TJons::IV(row, col::sr_TypeID);
  if (rectype::IsCheckResult(f.TypeID)) f.SheetID = TJons::S(row, col::sr_PdID);
  if (f.State == zState) return f;
  f.ByHand = TSaveCheckDB::BookAuditsByHand();
  if (zState == istDel || zState == istLock) {
    TSaveCheckDB check;
    f.IsSettled = !check.CheckFnnPR(zID, f.Settled) || !check.IsNotTakenOver(zID, f.Settled);
    f.HasInvoice = TSaveCheckDB::HasInvoiceLine(zID);
  }
  if (zState == istValid) f.SideTaken = !TSaveCheckDB::SheetSideOther(f.SheetID, f.TypeID, zID).empty();
  if (zState == istClose) f.IsOrder = rectype::IsOrder(TJons::IV(row, col::sr_TypeID));
  f.InOpenPeriod = TSaveCheckDB::IsOpenPeriod(TJons::S(row, col::sr_Date), f.Period);
  return f;
}

void TInvDBSave::ApplyState(const std::string& zID, const TStateFacts& f, int zState) {
  const int64_t cur = f.State;
  const std::string sr = TSqlMerge::X(zID);
  SQLiteDB->UpdateData(diSR, "sr_ID = " + sr, StateRow(zState));
  SQLiteDB->UpdateData(diSRE, "sre_SRID = " + sr + " AND State NOT IN (0, 5)", StateRow(zState));
  if (!f.SheetID.empty()) MoveSheetSide(zID, f, zState);
  TSaveDB_Sr* w = GetSaveDBSr();
  // Closing an order ends what is left to deliver, not the money received on
  // it: its deposit, and the deposit its deliveries took over, stay where they
  // are, and so they are when it is reopened.
  if (zState != istClose && !(cur == istClose && zState == istValid)) {
    // every entry of the document's own fund part follows it, also the
    // deposit it took from its order (that entry names the order)
    SQLiteDB->UpdateData(diFnE,
                         "fne_FNID IN (SELECT fn_ID FROM " + TSqlMerge::T(diFn) + " WHERE fn_SRID = " + sr +
                             ") AND State NOT IN (0, 5)",
                         StateRow(zState));
    w->SaveDBFn()->SetSrFnState(zID, zState);
    // and so do the applications those entries make
    w->SaveDBFc()->FollowEntries("fne_SRID = " + sr + " OR fne_FNID IN (SELECT fn_ID FROM " + TSqlMerge::T(diFn) +
                                 " WHERE fn_SRID = " + sr + ")");
  }

  // stock, costs and order states follow the new state: a valid or closed
  // document is posted again (always, in a book without manual audit), any
  // other state takes the posting away
  if (zState == istValid || zState == istClose) {
    if (f.Audited || !f.ByHand) {
      ISuperObject flag = ISuperObject::Object();
      flag.SetI(col::sr_Auditing, 0);
      SQLiteDB->UpdateData(diSR, "sr_ID = " + sr, flag);
      AuditOne(zID, true);
    }
  } else if (f.Audited) {
    AuditOne(zID, false);
  }
  w->RepostFc(zID);
  ISuperObject log = ISuperObject::Object();
  log.SetS(col::sr_ID, zID);
  log.SetI("State", zState);
  GetLog()->AddLog(zID, static_cast<TInvState>(zState), log);
  // a document leaving or coming back to the books counts for its plan again
  TPlanEnd::UpdateOfDoc(zID);
}

void TInvDBSave::MoveSheetSide(const std::string& zID, const TStateFacts& f, int zState) {
  const bool gain = f.TypeID == rectype::kCheckGain;
  const std::string st = gain ? "ic_PrSt" : "ic_DeSt", doc = gain ? "ic_PrID" : "ic_DeID";
  ISuperObject side = ISuperObject::Object();
  if (zState == istValid) {
    side.SetI(st, 2);
    side.SetS(doc, zID);
    SQLiteDB->UpdateWhere(diIc, "ic_ID = ?", {TSqlArg::Id(f.SheetID)}, side);
  } else if (zState == istDel || zState == istLock) {
    side.SetI(st, 1);
    side.SetS(doc, "");
    SQLiteDB->UpdateWhere(diIc, "ic_ID = ? AND " + doc + " = ?", {TSqlArg::Id(f.SheetID), TSqlArg::Id(zID)}, side);
  }
}

bool TInvDBSave::ChangeState(const std::string& zID, int zState, std::string& zMess) {
  const TStateFacts facts = StateFacts(zID, zState);
  const TStateVerdict v = MayChangeState(facts, zState);
  if (v.Step == TStateVerdict::Refused) {
    zMess = v.Mess;
    return false;
  }
  if (v.Step != TStateVerdict::Change) return true;
  const TSerialGuard serials(zID);
  if (serials.Empty()) {
    ApplyState(zID, facts, zState);
    return true;
  }
  // a change its serials refuse is undone alone: the other documents of a
  // batch state change go on
  TTransaction step;
  ApplyState(zID, facts, zState);
  const std::string worse = serials.Refusal(zID);
  if (!worse.empty()) {
    zMess = facts.Code + worse;
    return false;
  }
  step.Commit();
  return true;
}

ISuperObject TInvDBSave::ExState(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = GetDataS(pData, col::sr_ID);
  const std::string state = GetDataS(pData, "State");
  if (id.empty() || state.empty()) return ResultFalse(cMsgBadData);
  std::string mess;
  bool done = false;
  try {
    TTransaction tx;  // a refusal leaves it to roll back
    TPartnerBalances balances;
    done = ChangeState(id, static_cast<int>(TJons::IV(Body(pData, "State"), "State", -1)), mess);
    if (done) {
      balances.Flush();
      tx.Commit();
    }
  } catch (const std::exception& e) {
    return ResultFalse(*e.what() ? e.what() : cMsgSaveFail);
  }
  return done ? ResultTrue("") : ResultFalse(mess);
}

ISuperObject TInvDBSave::ExClose(const ISuperObject& pData, const ISuperObject& pDataS) {
  ISuperObject req = ISuperObject::Object();
  req.SetS(col::sr_ID, GetDataS(pData, col::sr_ID));
  req.SetI("State", istClose);
  return ExState(req, pDataS);
}

ISuperObject TInvDBSave::ExUnClose(const ISuperObject& pData, const ISuperObject& pDataS) {
  ISuperObject req = ISuperObject::Object();
  req.SetS(col::sr_ID, GetDataS(pData, col::sr_ID));
  req.SetI("State", istValid);
  return ExState(req, pDataS);
}

ISuperObject TInvDBSave::ExBatState(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject body = Body(pData, "IDList");
  const int state = static_cast<int>(TJons::IV(body, "State", -1));
  ISuperObject refused = ISuperObject::Array();
  std::string messages;
  try {
    const std::vector<std::string> ids = GetIDList(body);
    InOneSave([&] {
      for (const std::string& id : ids) {
        std::string mess;
        if (ChangeState(id, state, mess)) continue;
        ISuperObject r = ISuperObject::Object();
        r.SetS("ID", id);
        r.SetS("Mess", mess);
        refused.Add(r);
        messages += (messages.empty() ? "" : "\r\n") + mess;
      }
    });
  } catch (const std::exception& e) {
    return ResultFalse(*e.what() ? e.what() : cMsgSaveFail);
  }
  ISuperObject ans = ResultTrue(messages);
  ans.SetO("Refused", refused);
  return ans;
}

// ---- sign and remark ---------------------------------------------------------

namespace {
const TBaseDBRoute::THeaderMember cSign{diSR, col::sr_ID, nullptr, col::sr_Sign};
const TBaseDBRoute::THeaderMember cNode{diSR, col::sr_ID, nullptr, col::sr_Node, true};
}  // namespace

TBaseDBRoute::TSignAndNode TInvDBSave::SignAndNode() const { return {&cSign, &cNode}; }
