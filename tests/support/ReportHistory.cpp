/*
 * Builds a pseudo-random trading history for the signed-on company and book. Seed writes the
 * master rows, then an opening purchase per depot, then one or two stages of documents, and last
 * copies the rows under other companies and books. Within a stage the stock documents must come
 * first, because the fund documents and invoices are chosen by querying what those left in the
 * tables. Stock documents and most fund documents go through the DataPostEx routes, while master
 * rows, invoices and copies are written directly. One THistory travels through the steps and
 * collects ids, the document count and refusals, so a refused document does not stop the run.
 */
#include "ReportHistory.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uRequestKeys.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"

// Lines are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace reporthistory {

namespace {

// Pads on the left to 32 characters, the hex length of a 16-byte id: HId('D', 11) is thirty D's
// and then 11. The letter must be a hex digit, A to F, because such an id is also spliced into SQL
// as an x'...' literal.
std::string HId(char c, int n) {
  std::string tail = std::to_string(n);
  return std::string(32 - tail.size(), c) + tail;
}

void Put(TDcItem item, const ISuperObject& row) { SQLiteDB->Ignore(item, row); }

// An object without a Result member counts as success too, which SeedFunds relies on when it
// starts from an empty object.
bool Ok(const ISuperObject& zAns) { return zAns.IsObject() && !(zAns.Has(reqkey::Result) && !zAns.B(reqkey::Result)); }

ISuperObject Obj(std::initializer_list<std::pair<const char*, ISuperObject>> members) {
  ISuperObject o = ISuperObject::Object();
  for (const auto& [k, v] : members) o.SetO(k, v);
  return o;
}
ISuperObject S(const std::string& v) { return ISuperObject::String(v); }
ISuperObject I(int64_t v) { return ISuperObject::Int(v); }
ISuperObject D(double v) { return ISuperObject::Double(v); }

// Num counts in the line's Unit and BNum in base units, so 2 boxes of 12 are Num 2 and BNum 24.
// Amount is the total of the line, not its price. ID is filled only where a later document has to
// name the line in its PurEID.
struct TLine {
  std::string Cm, Depot, DepotTo, PurEID, IMEI, Unit;
  double Num = 1, BNum = 1, Amount = 0;
  std::string ID;
};

// An entry of a document's own fund part: subject, money, money account.
struct TPart {
  int Sbj = 0;
  double Money = 0;
  // Stays empty on entries that name no money account.
  std::string Acc;
};

// Saves stock documents and draws the random values for them. It keeps references to the options
// and the history, so both must outlive it.
class TWriter {
 public:
  TWriter(const TOptions& o, THistory& h) : FOpt(o), FH(h), FRand(o.Seed) {}

  std::string Day(int k) const { return TFun::DateToStrA(TFun::StrToDateA(FOpt.FirstDay) + k); }
  int RandDay() { return Pick(FOpt.Days); }
  // Gives 0 to n - 1. n must be positive, since 0 would divide by zero. A plain remainder over
  // mt19937 yields the same numbers with each standard library, which the std distributions do not
  // promise.
  int Pick(int n) { return static_cast<int>(FRand() % static_cast<uint32_t>(n)); }
  double Qty() { return 1 + Pick(9); }
  // Quarter steps from 2 to 11.75 (2 + 39 * 0.25), which binary doubles hold exactly.
  double Price() { return 2 + Pick(40) * 0.25; }

  // Saves a document; its id, or "" when refused.
  std::string Save(int type, const std::string& date, const std::string& cust, const std::vector<TLine>& lines,
                   const std::string& depot, const std::string& depotTo = "", const std::vector<TPart>& part = {},
                   bool audit = true) {
    // The id is made here rather than left to the route, so that the caller can void, audit or
    // un-audit the document by it later.
    const std::string id = NewRecordID();
    ISuperObject sr = Obj({{"sr_ID", S(id)}, {"sr_TypeID", I(type)}, {"sr_Code", S(Code(type))},
                           {"sr_CustID", S(cust)}, {"sr_Date", S(date)}, {"sr_DepotID", S(depot)},
                           {"sr_DepotToID", S(depotTo)}, {"sr_GuyID", S("")}, {"State", I(1)}});
    // Orders carry a second date: a random day plus 3, held to the last day of the history. With
    // 30 days a draw of 28 gives 31 and is cut to 29. The draw takes no account of the document's
    // own date.
    if (type == 101 || type == 201) sr.SetS("sr_ArDate", Day(std::min(FOpt.Days - 1, RandDay() + 3)));
    ISuperObject sre = ISuperObject::Array();
    double sum = 0;
    for (const TLine& l : lines) {
      ISuperObject e = Obj({{"sre_ID", S(l.ID)}, {"sre_TypeID", I(type)}, {"sre_CmID", S(l.Cm)},
                            {"sre_CmNM", S("商品")}, {"sre_Unit", S(l.Unit)}, {"sre_Num", D(l.Num)},
                            {"sre_BNum", D(l.BNum)}, {"sre_Price", D(l.Num > 0 ? l.Amount / l.Num : 0)},
                            {"sre_Amount", D(l.Amount)}, {"sre_BAmount", D(l.Amount)}, {"sre_DepotID", S(l.Depot)},
                            {"sre_DepotToID", S(l.DepotTo)}, {"sre_PurEID", S(l.PurEID)}, {"sre_IMEI", S(l.IMEI)},
                            {"sre_IsIMEI", I(l.IMEI.empty() ? 0 : 1)}, {"State", I(1)}});
      sre.Add(e);
      sum += l.Amount;
    }
    // The header total is added up from the lines, so the two agree whatever amounts the caller
    // passes.
    sr.SetD("sr_SumMoney", sum);
    ISuperObject req = ISuperObject::Object();
    req.SetO(reqkey::SR, sr);
    req.SetO(reqkey::SRE, sre);
    ISuperObject srf = ISuperObject::Object(), srfe = ISuperObject::Array();
    if (!part.empty()) {
      // Types from 200 up take fund type 601, the lower ones 501. The fund code reuses the counter
      // that Code has just advanced, so P7 belongs to the document whose code ends in 00007.
      // Without a part both fund members are still sent, but empty.
      const int fnType = type > 199 ? 601 : 501;
      srf = Obj({{"fn_ID", S("")}, {"fn_TypeID", I(fnType)}, {"fn_Code", S("P" + std::to_string(FCodes))},
                 {"fn_IsSR", I(2)}, {"fn_GuyID", S("")}, {"State", I(1)}});
      for (const TPart& p : part)
        srfe.Add(Obj({{"fne_ID", S("")}, {"fne_SbjCode", I(p.Sbj)}, {"fne_Money", D(p.Money)},
                      {"fne_FnAccID", S(p.Acc)}, {"State", I(1)}}));
    }
    req.SetO(reqkey::SRF, srf);
    req.SetO(reqkey::SRFE, srfe);
    req.SetI(reqkey::IsAudit, audit ? 1 : 0);
    const ISuperObject ans = DataPostEx.Save("InvDBSave", "ExSave", req);
    // A refused document is neither counted nor listed in Saved; only its message is kept. The
    // empty id tells the caller to skip whatever builds on the document. Its code number stays
    // used up.
    if (!Told(ans, std::to_string(type) + " " + date)) return "";
    FH.Saved.push_back(id);
    ++FH.Documents;
    if (!audit) FH.Unaudited.push_back(id);
    return id;
  }

  // SeedDocs passes 0 to void a document and 2 to delete it.
  bool State(const std::string& id, int state) {
    return Told(DataPostEx.Save("InvDBSave", "ExState", Obj({{"sr_ID", S(id)}, {"State", I(state)}})), "state " + id);
  }
  bool Audit(const std::string& id, bool on) {
    return Told(DataPostEx.Save("InvDBSave", on ? "ExAudit" : "ExUnAudit", Obj({{"sr_ID", S(id)}})),
                (on ? "audit " : "un-audit ") + id);
  }
  // True when the route did it; else its refusal is kept.
  bool Told(const ISuperObject& ans, const std::string& what) {
    if (Ok(ans)) return true;
    FH.Refused.push_back(what + ": " + TJons::S(ans, reqkey::ResultMess));
    return false;
  }

  // One counter serves all the types, so H103-00001 is followed by H203-00002 and no number comes
  // twice.
  std::string Code(int type) { return "H" + std::to_string(type) + "-" + TFun::IntToStr0(++FCodes, 5); }

 private:
  const TOptions& FOpt;
  THistory& FH;
  // One generator feeds all draws of this class, so adding, dropping or moving a single draw
  // changes the documents that follow for the same seed.
  std::mt19937 FRand;
  int FCodes = 0;
};

// Fills the lists in THistory that later steps index by position. SeedDocs draws with fixed
// bounds, 3 for depots, commodities and customers and 2 for suppliers, so a list that changes its
// length needs those bounds changed as well.
void MasterRows(THistory& h) {
  h.Depots = {HId('D', 11), HId('D', 12), HId('D', 13)};
  const char* depotNames[] = {"总仓", "门店", "门店"};  // two depots of one name
  for (size_t i = 0; i < h.Depots.size(); ++i)
    Put(diDepot, Obj({{"dp_ID", S(h.Depots[i])}, {"dp_Name", S(depotNames[i])}}));
  h.BoxCm = HId('C', 11);
  h.NoUnitCm = HId('C', 12);
  h.Service = HId('C', 13);
  h.BatchCm = HId('C', 14);
  h.SerialCm = HId('C', 15);
  const std::string plain = HId('C', 16);
  // Only these three are drawn at random. The service, batch and serial commodities are left out
  // because their lines need special handling and have branches of their own.
  h.Commodities = {h.BoxCm, h.NoUnitCm, plain};
  // The unit text puts 12 bottles in a box. SeedDocs multiplies by a literal 12 for this
  // commodity, so the two must change together.
  Put(diCmmdt, Obj({{"c_ID", S(h.BoxCm)}, {"c_Name", S("矿泉水")}, {"c_Spec", S("550ml")}, {"c_UnitBase", S("瓶")},
                    {"c_Units", S("瓶(12:箱)")}, {"c_UnitIn", S("箱")}, {"c_UnitOut", S("瓶")}, {"c_IsMain", I(1)}}));
  Put(diCmmdt, Obj({{"c_ID", S(h.NoUnitCm)}, {"c_Name", S("毛巾")}, {"c_UnitBase", S("条")}, {"c_Units", S("条")},
                    {"c_UnitIn", S("")}, {"c_UnitOut", S("")}, {"c_IsMain", I(1)}}));
  Put(diCmmdt, Obj({{"c_ID", S(plain)}, {"c_Name", S("水杯")}, {"c_UnitBase", S("个")}, {"c_Units", S("个")},
                    {"c_IsMain", I(1)}}));
  Put(diCmmdt, Obj({{"c_ID", S(h.Service)}, {"c_Name", S("送货费")}, {"c_UnitBase", S("次")}, {"c_Nature", S("服务")},
                    {"c_IsMain", I(1)}}));
  // c_FineID sets the kind of tracking: 1 here for the commodity kept by batch, 2 below for the
  // one kept by serial number.
  Put(diCmmdt, Obj({{"c_ID", S(h.BatchCm)}, {"c_Name", S("酸奶")}, {"c_UnitBase", S("盒")}, {"c_FineID", I(1)},
                    {"c_ShelDay", I(21)}, {"c_IsMain", I(1)}}));
  Put(diCmmdt, Obj({{"c_ID", S(h.SerialCm)}, {"c_Name", S("电饭煲")}, {"c_UnitBase", S("台")}, {"c_FineID", I(2)},
                    {"c_IsMain", I(1)}}));
  h.Customers = {HId('A', 11), HId('A', 12), HId('A', 13)};
  const char* custNames[] = {"王五", "王五", "赵六"};  // two partners of one name
  for (size_t i = 0; i < h.Customers.size(); ++i)
    Put(diCust, Obj({{"cn_ID", S(h.Customers[i])}, {"cn_Name", S(custNames[i])}, {"cn_IsCust", I(1)}}));
  h.Suppliers = {HId('A', 21), HId('A', 22)};
  Put(diCust, Obj({{"cn_ID", S(h.Suppliers[0])}, {"cn_Name", S("甲供应商")}, {"cn_CoName", S("甲公司")}, {"cn_IsSupp", I(1)}}));
  // the second supplier buys too: its claims and debts are written off against each other
  Put(diCust, Obj({{"cn_ID", S(h.Suppliers[1])}, {"cn_Name", S("乙供应商")}, {"cn_IsSupp", I(1)}, {"cn_IsCust", I(1)}}));
  h.Accounts = {HId('F', 11), HId('F', 12)};
  Put(diFnAcc, Obj({{"fa_ID", S(h.Accounts[0])}, {"fa_Name", S("现金")}}));
  Put(diFnAcc, Obj({{"fa_ID", S(h.Accounts[1])}, {"fa_Name", S("银行")}}));
  // The handler is a row of the partner table as well, but with neither the customer nor the
  // supplier flag.
  h.Guy = HId('A', 31);
  Put(diCust, Obj({{"cn_ID", S(h.Guy)}, {"cn_Name", S("小李")}}));
}

// Copies the documents and lines of the signed-on company and book as rows
// of another company and book, under new ids.
void CopyTo(long long zCompany, long long zBook) {
  TUserContext* ctx = UserMainCtx();
  const std::string from = "UserCode = " + std::to_string(ctx->E_ID()) + " AND AccBookID = " + std::to_string(ctx->B_ID());
  const std::string to = std::to_string(zCompany) + ", " + std::to_string(zBook);
  // The map pairs each old header id with a new random one, so the two inserts below, headers and
  // then lines, agree on the new id. There is no filter on State, so voided and deleted documents
  // are copied as such. The drop clears a map left behind by a run that broke off.
  SQLiteDB->ExecSql("DROP TABLE IF EXISTS temp.hist_map; CREATE TEMP TABLE hist_map AS SELECT sr_ID AS Old, "
                    "randomblob(16) AS New FROM m_stockrecord WHERE " + from);
  SQLiteDB->ExecSql(
      "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_CustID, sr_Date, sr_ArDate, sr_DepotID, sr_DepotToID, "
      "sr_Auditing, sr_IsEnd, sr_SumMoney, AccPer, UserCode, AccBookID, State) "
      "SELECT m.New, h.sr_TypeID, h.sr_Code, h.sr_CustID, h.sr_Date, h.sr_ArDate, h.sr_DepotID, h.sr_DepotToID, "
      "h.sr_Auditing, h.sr_IsEnd, h.sr_SumMoney, h.AccPer, " + to + ", h.State FROM m_stockrecord AS h "
      "JOIN temp.hist_map AS m ON m.Old = h.sr_ID");
  // Lines are picked through their header's place in the map, not by their own company and book.
  // sre_PurEID is not among the columns, so a copied delivery does not point back to the order
  // line it was copied beside.
  SQLiteDB->ExecSql(
      "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_Unit, sre_Num, sre_BNum, sre_Amount, "
      "sre_CostNum, sre_CostAmount, sre_DepotID, sre_IMEI, sre_Auditing, sre_Time, AccPer, UserCode, AccBookID, State) "
      "SELECT randomblob(16), m.New, e.sre_TypeID, e.sre_CmID, e.sre_Unit, e.sre_Num, e.sre_BNum, e.sre_Amount, "
      "e.sre_CostNum, e.sre_CostAmount, e.sre_DepotID, e.sre_IMEI, e.sre_Auditing, e.sre_Time, e.AccPer, " + to +
      ", e.State FROM m_stockrecorde AS e JOIN temp.hist_map AS m ON m.Old = e.sre_SRID");
  SQLiteDB->ExecSql("DROP TABLE temp.hist_map");
}


// ---- fund documents --------------------------------------------------------


ISuperObject FnHead(const std::string& zID, int zType, const std::string& zCode, const std::string& zCust,
                    const std::string& zGuy, const std::string& zDate, int zIsSR) {
  // The header goes in as not audited; auditing is asked for by the IsAudit member of the request
  // around it.
  return Obj({{"fn_ID", S(zID)}, {"fn_TypeID", I(zType)}, {"fn_Code", S(zCode)}, {"fn_CustID", S(zCust)},
              {"fn_GuyID", S(zGuy)}, {"fn_Date", S(zDate)}, {"fn_IsSR", I(zIsSR)}, {"fn_Auditing", I(0)},
              {"State", I(1)}});
}

ISuperObject FnEntry(int zSbj, double zMoney, const std::string& zAcc, const std::string& zSomm = "") {
  return Obj({{"fne_ID", S(NewRecordID())}, {"fne_SbjCode", I(zSbj)}, {"fne_Money", D(zMoney)},
              {"fne_FnAccID", S(zAcc)}, {"fne_Somm", S(zSomm)}, {"State", I(1)}});
}

// Copies the fund headers, entries, open items and applications of the
// signed-on book under another company and book.
void CopyFundsTo(long long zCompany, long long zBook) {
  // Unlike CopyTo this keeps no map: the ids and the links between rows each get a fresh random
  // value. Copied entries therefore cannot be joined to the copied headers, nor open items to the
  // copied documents. The copies serve reads that select by company and book.
  TUserContext* ctx = UserMainCtx();
  const std::string from = "UserCode = " + std::to_string(ctx->E_ID()) + " AND AccBookID = " + std::to_string(ctx->B_ID());
  const std::string to = std::to_string(zCompany) + ", " + std::to_string(zBook);
  SQLiteDB->ExecSql(
      "INSERT INTO f_finance (fn_ID, fn_TypeID, fn_Code, fn_SRID, fn_CustID, fn_Date, fn_IsSR, fn_GuyID, "
      "fn_Auditing, AccPer, UserCode, AccBookID, State) SELECT randomblob(16), fn_TypeID, fn_Code, randomblob(16), "
      "fn_CustID, fn_Date, fn_IsSR, fn_GuyID, fn_Auditing, AccPer, " + to + ", State FROM f_finance WHERE " + from);
  SQLiteDB->ExecSql(
      "INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Somm, fne_Money, fne_FnAccID, fne_Date, "
      "fne_Auditing, AccPer, UserCode, AccBookID, State) SELECT randomblob(16), randomblob(16), randomblob(16), "
      "fne_SbjCode, fne_Somm, fne_Money, fne_FnAccID, fne_Date, fne_Auditing, AccPer, " + to +
      ", State FROM f_financee WHERE " + from);
  SQLiteDB->ExecSql(
      "INSERT INTO f_customer (fc_ID, fc_TypeID, fc_CustID, fc_Date, fc_Amount, fc_RsdAmount, AccPer, UserCode, "
      "AccBookID, State) SELECT randomblob(16), fc_TypeID, fc_CustID, fc_Date, fc_Amount, fc_RsdAmount, AccPer, " +
      to + ", State FROM f_customer WHERE " + from);
}

// The days of one stage, FirstDay + From .. FirstDay + To.
struct TStage {
  // Both ends belong to the stage, so its length is To - From + 1.
  int From = 0, To = 0;
  // False only for the first of two stages. Seed then calls Between after it, and SeedDocs leaves
  // no document unaudited in it.
  bool Last = true;
};

// The fund documents of a stage: settlements of its open sales and
// purchases, advances, other income and expense, a transfer between the
// money accounts and a write-off of a partner's claim against its debt.
void SeedFunds(const TOptions& zOptions, const TStage& zStage, THistory& h, std::mt19937& zRand, int& zSeq) {
  auto pick = [&](int n) { return static_cast<int>(zRand() % static_cast<uint32_t>(n)); };
  auto day = [&](int k) { return TFun::DateToStrA(TFun::StrToDateA(zOptions.FirstDay) + k); };
  auto stageDay = [&] { return day(zStage.From + pick(zStage.To - zStage.From + 1)); };
  auto code = [&](int type) { return "F" + std::to_string(type) + "-" + TFun::IntToStr0(++zSeq, 4); };
  // Posts a request and counts it. On a refusal it keeps the message and returns an empty answer,
  // which the caller can test for.
  auto save = [&](const char* route, int type, const std::string& date, const ISuperObject& req) {
    const ISuperObject ans = DataPostEx.Save(route, "ExSave", req);
    if (!Ok(ans)) {
      h.Refused.push_back(std::to_string(type) + " " + date + ": " + TJons::S(ans, reqkey::ResultMess));
      return ISuperObject();
    }
    ++h.Documents;
    return ans;
  };
  TUserContext* ctx = UserMainCtx();
  const std::string scope = " AND s.UserCode = " + std::to_string(ctx->E_ID()) + " AND s.AccBookID = " +
                            std::to_string(ctx->B_ID()) + " AND s.sr_Date BETWEEN '" + day(zStage.From) + "' AND '" +
                            day(zStage.To) + "'";
  // The open item has the id of its document, and fc_RsdAmount is what is still unpaid. The floor
  // of 2 keeps later sums positive: an item of 2.01 less 0.4 left open and 1 discount still pays
  // 0.61. The text ends inside the WHERE, so callers append further AND conditions.
  const std::string openSql =
      "SELECT HEX(s.sr_ID) AS ID, s.sr_TypeID, HEX(s.sr_CustID) AS Cust, s.sr_Date, c.fc_RsdAmount FROM m_stockrecord "
      "AS s INNER JOIN f_customer AS c ON c.fc_ID = s.sr_ID WHERE s.State = 1 AND s.sr_Auditing = 1 AND c.State = 1 "
      "AND c.fc_RsdAmount > 2";
  // Moves a date on by 0 to 3 days but not past the stage: with To at 19, day 18 and a draw of 3
  // give day 19. Documents of the stage are thus never settled before their own date.
  auto later = [&](const std::string& date) {
    const int first = static_cast<int>(TFun::StrToDateA(date) - TFun::StrToDateA(zOptions.FirstDay));
    return day(std::min(zStage.To, first + pick(4)));
  };

  // the second supplier's claim (a sale to it) written off against its debt (a purchase)
  const std::string both = " AND s.sr_CustID = x'" + h.Suppliers[1] + "'" + scope + " ORDER BY s.sr_Date DESC LIMIT 1";
  // Takes the partner's latest open sale and latest open purchase of the stage. This runs before
  // the settlements, which could otherwise close either item first. SeedDocs saves a sale to this
  // partner in each stage, but a purchase from it depends on the draws.
  const ISuperObject claim = SQLiteDB->ExecQry(openSql + " AND s.sr_TypeID = 203" + both);
  const ISuperObject debt = SQLiteDB->ExecQry(openSql + " AND s.sr_TypeID = 103" + both);
  if (claim.Length() == 1 && debt.Length() == 1) {
    const ISuperObject c = claim.At(0), d = debt.At(0);
    // Stays 0.5 below the smaller item and never exceeds 4.5, so both items remain partly open. A
    // claim of 30 against a debt of 3.2 writes off 2.7.
    const double money = std::min({c.D("fc_RsdAmount"), d.D("fc_RsdAmount"), 5.0}) - 0.5;
    const std::string date = later(std::max(c.S("sr_Date"), d.S("sr_Date")));
    ISuperObject fn = FnHead("", 301, code(301), h.Suppliers[1], h.Guy, date, 0);
    fn.SetS("fn_CustToID", "");
    ISuperObject fne = ISuperObject::Array();
    // Each entry names its own document and both carry the same money: 2401 for the sale, 1402 for
    // the purchase.
    fne.Add(Obj({{"fne_SRID", S(c.S("ID"))}, {"fne_SbjCode", I(2401)}, {"fne_Money", D(money)}, {"State", I(1)}}));
    fne.Add(Obj({{"fne_SRID", S(d.S("ID"))}, {"fne_SbjCode", I(1402)}, {"fne_Money", D(money)}, {"State", I(1)}}));
    save("WriteOffDBSave", 301, date, Obj({{"Fn", fn}, {"FnE", fne}, {reqkey::IsAudit, I(1)}}));
  } else {
    h.Refused.push_back("301: no claim and debt of one partner to write off");
  }

  // settlements: every third open sale or purchase, on its day or later, with a
  // discount of 1; every other one leaves 0.4 open
  const ISuperObject open = SQLiteDB->ExecQry(openSql + " AND s.sr_TypeID IN (103, 203)" + scope +
                                              " ORDER BY s.sr_Date, s.sr_Code");
  int n = 0;
  for (const ISuperObject& d : open) {
    if (n++ % 3 != 0) continue;
    const int type = d.I("sr_TypeID") == 203 ? 601 : 501;
    // Shifts the subjects to the side of the document: 601 books on 2303 and 2102, 501 on 1303 and
    // 1102.
    const int side = type == 601 ? 2000 : 1000;
    // n has already been advanced here. Documents 0, 3, 6 and 9 arrive with n at 1, 4, 7 and 10,
    // so the second and fourth settlements are those that leave 0.4 open.
    const double rsd = d.D("fc_RsdAmount"), left = (n % 2 == 0) ? 0.4 : 0;
    const std::string date = later(d.S("sr_Date"));
    ISuperObject fns = ISuperObject::Array();
    fns.Add(Obj({{"fns_SRID", S(d.S("ID"))}, {"fns_AmountT", D(rsd - left)}}));
    ISuperObject fne = ISuperObject::Array();
    // Payment and discount must add up to the amount applied above: with 100 open and 0.4 left,
    // 99.6 is applied as 98.6 paid and 1 discount. The rounding removes the noise of the binary
    // subtraction.
    fne.Add(FnEntry(side + 303, TFun::RoundFloatEx(rsd - left - 1, 6), h.Accounts[pick(2)]));
    fne.Add(FnEntry(side + 102, 1, "", "折扣"));
    save("PaySrDBSave", type, date, Obj({{"Fn", FnHead("", type, code(type), d.S("Cust"), h.Guy, date, 1)}, {"FnS", fns},
                                        {"FnE", fne}, {"IsAudit", I(1)}}));
  }

  // advances received from customers and paid to suppliers
  for (int k = 0; zOptions.Advance && k < 6; ++k) {
    // Three of each kind in turn, of 20 to 65 in steps of 5. Without an Advance callback the loop
    // does not run at all.
    const bool received = k % 2 == 0;
    const std::string& cust =
        received ? h.Customers[pick(static_cast<int>(h.Customers.size()))] : h.Suppliers[pick(2)];
    zOptions.Advance(received ? 604 : 504, 20.0 + 5 * pick(10), cust, stageDay(), h.Accounts[pick(2)], h.Guy);
    ++h.Documents;
  }

  // other income and expense, one of them voided afterwards; some without a partner
  std::string voided;
  for (int k = 0; k < 10; ++k) {
    // Even k are 502 and odd k 602. The partner is missing for k 0, 3, 6 and 9, the handler for k
    // 0, 4 and 8, so document 0 has neither.
    const int type = k % 2 == 0 ? 502 : 602;
    const std::string date = stageDay();
    const std::string cust = k % 3 == 0 ? "" : h.Customers[pick(static_cast<int>(h.Customers.size()))];
    ISuperObject fne = ISuperObject::Array();
    fne.Add(FnEntry(type == 502 ? 5101 : 6101, 10 + pick(90), h.Accounts[pick(2)], "杂项"));
    if (pick(2) == 0) fne.Add(FnEntry(type == 502 ? 5102 : 6102, 5 + pick(20), h.Accounts[pick(2)]));
    const ISuperObject ans = save("PayOtherDBSave", type, date,
                                  Obj({{"Fn", FnHead("", type, code(type), cust, k % 4 == 0 ? "" : h.Guy, date, 0)},
                                       {"FnE", fne}, {reqkey::IsAudit, I(1)}}));
    // k 3 is a 602 without a partner. Its header was sent with an empty id, so the id has to be
    // read from the answer.
    if (ans && k == 3) voided = TJons::S(ans.O("Fn"), "fn_ID");
  }
  if (!voided.empty()) {
    // a book that audits by hand voids only what is not audited
    ISuperObject ans = ISuperObject::Object();
    // The empty object passes Ok, so a book that does not audit by hand goes straight to the
    // voiding. With ByHand a refused un-audit skips the voiding, and its message is the one kept.
    if (zOptions.ByHand) ans = DataPostEx.Save("PayOtherDBSave", "ExUnAudit", Obj({{"fn_ID", S(voided)}}));
    if (Ok(ans)) ans = DataPostEx.Save("PayOtherDBSave", "ExState", Obj({{"fn_ID", S(voided)}, {"State", I(0)}}));
    if (!Ok(ans)) h.Refused.push_back("602 voided: " + TJons::S(ans, reqkey::ResultMess));
  }

  // money moved from the bank to the cash box
  {
    const std::string date = stageDay();
    const double money = 30 + pick(50);
    ISuperObject fne = ISuperObject::Array();
    // The two entries carry equal money, 2901 on the bank and 1901 on the cash box, so the
    // transfer leaves the sum of the accounts unchanged.
    fne.Add(FnEntry(2901, money, h.Accounts[1]));
    fne.Add(FnEntry(1901, money, h.Accounts[0]));
    save("PayTranDBSave", 603, date,
         Obj({{"Fn", FnHead("", 603, code(603), "", h.Guy, date, 0)}, {"FnE", fne}, {reqkey::IsAudit, I(1)}}));
  }

}

// Invoices over the posted sales and purchases of a stage, written as rows:
// every fifth document in part; the second invoice of each stage deleted.
void SeedInvoices(const TOptions& zOptions, const TStage& zStage, THistory& h, int& zSeq) {
  auto day = [&](int k) { return TFun::DateToStrA(TFun::StrToDateA(zOptions.FirstDay) + k); };
  TUserContext* ctx = UserMainCtx();
  const ISuperObject docs = SQLiteDB->ExecQry(
      "SELECT HEX(sr_ID) AS ID, sr_SumMoney AS M FROM m_stockrecord WHERE sr_TypeID IN (103, 203) AND State = 1 AND "
      "sr_Auditing = 1 AND UserCode = " + std::to_string(ctx->E_ID()) + " AND AccBookID = " +
      std::to_string(ctx->B_ID()) + " AND sr_Date BETWEEN '" + day(zStage.From) + "' AND '" + day(zStage.To) +
      "' ORDER BY sr_Date, sr_Code");
  // i walks the documents in fives while k counts the invoices: 12 documents give invoices for 0,
  // 5 and 10, and the one for document 5 is deleted. A stage with five documents or fewer gets no
  // deleted invoice.
  for (size_t i = 0, k = 0; i < docs.Length(); i += 5, ++k) {
    // The counter runs on through the stages, so ids and codes do not repeat.
    const std::string inv = HId('E', ++zSeq);
    const bool deleted = k == 1;
    const double money = TFun::RoundFloatEx(docs.At(i).D("M") / 2, 2);
    Put(diInvoice, Obj({{"mi_ID", S(inv)}, {"mi_Code", S("HFP" + std::to_string(zSeq))}, {"mi_Money", D(money)},
                        {"State", I(deleted ? 0 : 1)}}));
    // The line keeps State 1 even under a deleted header, so only the header's State tells that
    // the invoice is void.
    Put(diInvoiceE, Obj({{"mie_ID", S(inv)}, {"mie_SRID", S(docs.At(i).S("ID"))}, {"mie_Money", D(money)},
                         {"State", I(1)}}));
    // A later stage replaces the id of an earlier one.
    if (deleted) h.DeletedInvoice = inv;
  }
}

// The stock documents of a stage.
void SeedDocs(const TOptions& zOptions, const TStage& zStage, int zDocs, TWriter& w, THistory& h,
              std::set<std::string>& soldSerials) {
  const std::string& d0 = h.Depots[0];
  const std::string& acc = h.Accounts[0];
  // The sale below falls on the second day of the stage, or on its only day. In a first stage of
  // two days or more that puts it after the opening purchases.
  const int span = zStage.To - zStage.From + 1;
  // a sale to the second supplier, whose claim a write-off takes
  w.Save(203, w.Day(zStage.From + std::min(1, span - 1)), h.Suppliers[1],
         {{.Cm = h.Commodities[2], .Depot = d0, .Num = 2, .BNum = 2, .Amount = 30}}, d0);
  for (int n = 0; n < zDocs; ++n) {
    // Ten equal chances: sales take two of them, and each other branch below takes one.
    const int kind = w.Pick(10);
    // the opening purchases hold the first day of the history alone
    const int first = zStage.From == 0 ? 1 : zStage.From;
    const std::string day = w.Day(first + w.Pick(std::max(1, zStage.To - first + 1)));
    const int di = w.Pick(3);
    const std::string depot = h.Depots[di];
    const std::string cm = h.Commodities[w.Pick(3)];
    const std::string cust = h.Customers[w.Pick(3)], supp = h.Suppliers[w.Pick(2)];
    const double q = w.Qty();
    if (kind == 0) {  // purchase, in boxes of 12 for the boxed water, now and then paid in part on the document
      const bool box = cm == h.BoxCm;
      // The price is per base unit, so 3 boxes at 2.50 come to 3 * 2.50 * 12 = 90, with Num 3 and
      // BNum 36.
      const double amount = q * w.Price() * (box ? 12 : 1);
      std::vector<TPart> part;
      if (w.Pick(4) == 0) part = {{1201, 2, ""}, {1101, 1, ""}, {1301, std::floor(amount / 2), acc}};
      w.Save(103, day, supp, {{.Cm = cm, .Depot = depot, .Unit = box ? "箱" : "", .Num = q, .BNum = box ? q * 12 : q,
                                .Amount = amount}}, depot, "", part);
    } else if (kind <= 2) {  // sale, with a service sometimes, now and then paid in part on the document
      const double amount = q * w.Price() * 2;
      std::vector<TLine> lines{{.Cm = cm, .Depot = depot, .Num = q, .BNum = q, .Amount = amount}};
      if (w.Pick(3) == 0) lines.push_back({.Cm = h.Service, .Depot = depot, .Num = 1, .BNum = 1, .Amount = 15});
      std::vector<TPart> part;
      // The money paid is half the goods rounded down, 22 for an amount of 45. A service line's 15
      // is not part of that base.
      if (w.Pick(4) == 0) part = {{2201, 3, ""}, {2101, 1, ""}, {2301, std::floor(amount / 2), acc}};
      w.Save(203, day, cust, lines, depot, "", part);
    } else if (kind == 3) {  // returns
      if (w.Pick(2) == 0) w.Save(123, day, supp, {{.Cm = cm, .Depot = depot, .Num = 1, .BNum = 1, .Amount = w.Price()}}, depot);
      else w.Save(223, day, cust, {{.Cm = cm, .Depot = depot, .Num = 1, .BNum = 1, .Amount = w.Price() * 2}}, depot);
    } else if (kind == 4) {  // a transfer to another depot
      // A step of 1 or 2 modulo 3 never lands on the source depot: from depot 2 it reaches 0 or 1.
      const std::string to = h.Depots[(di + 1 + w.Pick(2)) % 3];
      w.Save(299, day, "", {{.Cm = cm, .Depot = depot, .DepotTo = to, .Num = 1, .BNum = 1, .Amount = 0}}, depot, to);
    } else if (kind == 5) {  // a stock check's gain or loss
      w.Save(w.Pick(2) == 0 ? 104 : 204, day, "", {{.Cm = cm, .Depot = depot, .Num = 1, .BNum = 1, .Amount = w.Price()}},
             depot);
    } else if (kind == 6) {  // a sales order delivered in part, a return from the delivery now and then
      // The id of the order line is made in advance because the delivery and its return name it in
      // PurEID. All three keep the price of 10: 10 pieces for 100, 4 for 40, 1 for 10. If the
      // order is refused, nothing follows it.
      const std::string orderLine = NewRecordID();
      if (w.Save(201, day, cust, {{.Cm = cm, .Depot = d0, .Num = 10, .BNum = 10, .Amount = 100, .ID = orderLine}}, d0).empty())
        continue;
      const std::string dl = w.Save(202, day, cust, {{.Cm = cm, .Depot = d0, .PurEID = orderLine, .Num = 4, .BNum = 4, .Amount = 40}}, d0);
      if (!dl.empty() && w.Pick(2) == 0)
        w.Save(222, day, cust, {{.Cm = cm, .Depot = d0, .PurEID = orderLine, .Num = 1, .BNum = 1, .Amount = 10}}, d0);
    } else if (kind == 7) {  // a purchase order delivered in part, a return from the delivery now and then
      // The same chain at a price of 5, with 8 ordered and 5 delivered; about one delivery in
      // three has a piece returned.
      const std::string orderLine = NewRecordID();
      if (w.Save(101, day, supp, {{.Cm = cm, .Depot = d0, .Num = 8, .BNum = 8, .Amount = 40, .ID = orderLine}}, d0).empty())
        continue;
      const std::string dl = w.Save(102, day, supp, {{.Cm = cm, .Depot = d0, .PurEID = orderLine, .Num = 5, .BNum = 5, .Amount = 25}}, d0);
      if (!dl.empty() && w.Pick(3) == 0)
        w.Save(122, day, supp, {{.Cm = cm, .Depot = d0, .PurEID = orderLine, .Num = 1, .BNum = 1, .Amount = 5}}, d0);
    } else if (kind == 8) {  // tracked lines: a batch sold or bought, a serial number sold once
      const int what = w.Pick(3);
      // The last two characters of the depot id, 11 to 13, make the numbers that Seed stocked in
      // that depot at the opening, such as S11-1 and batch B11.
      const std::string serial = "S" + depot.substr(30) + "-1";
      // A serial already sold turns into a purchase of a new batch, B11N beside the opening B11.
      // The serial is remembered only after its sale was accepted, and the set lives in Seed so
      // that it holds across the stages.
      if (what == 0)
        w.Save(203, day, cust, {{.Cm = h.BatchCm, .Depot = depot, .IMEI = "B" + depot.substr(30), .Num = 1, .BNum = 1, .Amount = 6}}, depot);
      else if (what == 1 || soldSerials.count(serial))
        w.Save(103, day, supp, {{.Cm = h.BatchCm, .Depot = depot, .IMEI = "B" + depot.substr(30) + "N", .Num = 5, .BNum = 5, .Amount = 15}}, depot);
      else if (!w.Save(203, day, cust, {{.Cm = h.SerialCm, .Depot = depot, .IMEI = serial, .Num = 1, .BNum = 1, .Amount = 260}}, depot).empty())
        soldSerials.insert(serial);
    } else {  // a document voided or deleted afterwards; by hand also unaudited, or un-audited again
      // 0 voids and 1 deletes. Only in the last stage of a book audited by hand are there also 2,
      // saved unaudited, 3, un-audited, and 4, un-audited and audited again.
      const int what = w.Pick(zOptions.ByHand && zStage.Last ? 5 : 2);
      const std::vector<TLine> line{{.Cm = cm, .Depot = depot, .Num = 1, .BNum = 1, .Amount = 9}};
      if (what == 2) {
        w.Save(203, day, cust, line, depot, "", {}, false);
        continue;
      }
      const std::string id = w.Save(203, day, cust, line, depot);
      if (id.empty()) continue;
      if (what < 2) {
        // a book that audits by hand voids or deletes only what is not audited
        if (!zOptions.ByHand || w.Audit(id, false)) w.State(id, what == 0 ? 0 : 2);
      } else if (w.Audit(id, false)) {  // un-audited; the last kind audited once more
        // Save lists only documents posted without audit, so one un-audited afterwards has to be
        // added here.
        if (what == 4) w.Audit(id, true);
        else h.Unaudited.push_back(id);
      }
    }
  }
}

}  // namespace

THistory Seed(const TOptions& zOptions) {
  THistory h;
  h.Seed = zOptions.Seed;
  MasterRows(h);
  TWriter w(zOptions, h);
  // enough stock for the documents: the opening grows with them
  const double scale = std::max(1, zOptions.Docs / 100);
  // the opening purchases on the first day: every stock commodity in every depot
  for (const std::string& depot : h.Depots) {
    // The scale is a whole-number division: 250 documents give 2, so 100 of each plain commodity
    // per depot, and anything below 200 gives 1.
    std::vector<TLine> lines;
    for (const std::string& cm : h.Commodities)
      lines.push_back({.Cm = cm, .Depot = depot, .Num = 50 * scale, .BNum = 50 * scale, .Amount = 50 * scale * w.Price()});
    lines.push_back({.Cm = h.BatchCm, .Depot = depot, .IMEI = "B" + depot.substr(30), .Num = 30 * scale,
                     .BNum = 30 * scale, .Amount = 90 * scale});
    // A serial number stands for a single piece, so these two lines do not grow with the scale.
    // SeedDocs sells only the "-1" piece.
    lines.push_back({.Cm = h.SerialCm, .Depot = depot, .IMEI = "S" + depot.substr(30) + "-1", .Num = 1, .BNum = 1, .Amount = 200});
    lines.push_back({.Cm = h.SerialCm, .Depot = depot, .IMEI = "S" + depot.substr(30) + "-2", .Num = 1, .BNum = 1, .Amount = 210});
    w.Save(103, w.Day(0), h.Suppliers[0], lines, depot);
  }
  std::vector<TStage> stages;
  // A split needs a day strictly inside the history: 60 days with SecondFrom 40 give days 0 to 39
  // and 40 to 59. Other values leave one stage over all days.
  if (zOptions.SecondFrom > 0 && zOptions.SecondFrom < zOptions.Days)
    stages = {{0, zOptions.SecondFrom - 1, false}, {zOptions.SecondFrom, zOptions.Days - 1, true}};
  else
    stages = {{0, zOptions.Days - 1, true}};
  std::set<std::string> soldSerials;
  // Funds draw from a generator of their own, so turning them on or off does not change the draws
  // for the stock documents.
  std::mt19937 rand(zOptions.Seed + 1);
  int fundSeq = 0, invoiceSeq = 0;
  for (const TStage& stage : stages) {
    // Each stage gets its share of the rounds by days: of 100 over 60 days, 40 days get 66 and 20
    // days get 33, the fractions being dropped. A round can save up to three documents, and the
    // opening purchases come on top.
    const int docs = zOptions.Docs * (stage.To - stage.From + 1) / zOptions.Days;
    SeedDocs(zOptions, stage, docs, w, h, soldSerials);
    if (zOptions.Funds) SeedFunds(zOptions, stage, h, rand, fundSeq);
    SeedInvoices(zOptions, stage, h, invoiceSeq);
    if (!stage.Last && zOptions.Between) zOptions.Between();
  }
  // Last point at which the history is complete and no copied rows have been added yet.
  if (zOptions.BeforeCopies) zOptions.BeforeCopies(h);
  for (const auto& [company, book] : zOptions.Others) {
    CopyTo(company, book);
    if (zOptions.Funds) CopyFundsTo(company, book);
  }
  return h;
}

}  // namespace reporthistory
