#pragma once
// Assembly and disassembly requests as the assembly page builds them, and
// their save on the one save road of stock documents with the expense
// writer as its fund step.

#include <string>
#include <vector>

#include "SaveFixture.h"
#include "stock/uInvDBSave.h"
#include "stock/uSaveDB_Sr.h"

namespace asmfx {

using namespace savefx;

inline const std::string kCmScrap = Id('C', 4);  // a commodity that comes back as scrap
inline const std::string kStaff = kUser;         // a staff member paid for the work

inline void AddScrapCommodity() {
  Put(diCmmdt, R"({"c_ID":")" + kCmScrap + R"(","c_Name":"边料","c_UnitBase":"块","c_IsMain":1})");
}

struct TPay {
  std::string Payee;
  double Money = 0;
  std::string Somm = "加工费";
  std::string EntryID;  // a stored entry sent back
};

// An assembly (151: product 152, parts 253, scrap 154) or disassembly (251:
// product 252, parts 153) request as the assembly page builds it, with one
// expense record per payee in the order of their first rows.
inline ISuperObject AsmDoc(int kind, const std::string& id, const TLine& product, const std::vector<TLine>& parts,
                    const std::vector<TLine>& scrap = {}, const std::vector<TPay>& pays = {},
                    const std::string& plan = "", const std::string& project = "") {
  const bool asmb = kind == 151;
  ISuperObject req = Doc(kind, id, Day(0), "", {});
  ISuperObject sr = req.O(reqkey::SR);
  sr.SetS("sr_PlanID", plan);
  sr.SetS("sr_ProjectID", project);
  ISuperObject sre = ISuperObject::Array();
  ISuperObject m = Line(asmb ? 152 : 252, product);
  m.SetS("sre_SREID", product.ID);
  sre.Add(m);
  for (const TLine& p : parts) {
    ISuperObject e = Line(asmb ? 253 : 153, p);
    e.SetS("sre_SREID", product.ID);
    sre.Add(e);
  }
  for (const TLine& c : scrap) {
    ISuperObject e = Line(154, c);
    e.SetD("sre_Amount", 0);
    e.SetD("sre_BAmount", 0);
    sre.Add(e);
  }
  req.SetO(reqkey::SRE, sre);
  ISuperObject recs = ISuperObject::Array();
  std::vector<std::string> order;
  for (const TPay& p : pays) {
    size_t at = 0;
    while (at < order.size() && order[at] != p.Payee) ++at;
    if (at == order.size()) {
      order.push_back(p.Payee);
      ISuperObject rec = ISuperObject::Object();
      rec.SetS("fn_ID", "");
      rec.SetS("fn_CustID", p.Payee);
      rec.SetO(reqkey::FnE, ISuperObject::Array());
      recs.Add(rec);
    }
    ISuperObject e = ISuperObject::Object();
    e.SetS("fne_ID", p.EntryID);
    e.SetI("fne_SbjCode", 1203);
    e.SetS("fne_Somm", p.Somm);
    e.SetD("fne_Money", p.Money);
    e.SetS("fne_FnAccID", kAcc);
    recs.At(at).O(reqkey::FnE).Add(e);
  }
  req.SetO(reqkey::SRFS, recs);
  return req;
}

// Stores a request on the save road with the expense writer as its fund
// step; "" on success, else the refusal.
inline std::string Store(ISuperObject req, bool audit = false) {
  req.SetI(reqkey::IsAudit, audit ? 1 : 0);
  TInvDBSave road;
  std::string id, mess;
  const bool ok = road.SaveDoc(
      req, [](TSaveDB_Sr& w, ISuperObject& r, const TStoredHeader&) { w.SaveSRFS(r); }, id, mess);
  return ok ? "" : (mess.empty() ? "?" : mess);
}

// A purchase of num at amount into depot A, saved audited yesterday.
inline void Buy(const std::string& id, const std::string& cm, double num, double amount) {
  ISuperObject req = Doc(102, id, Day(-1), kSupp, {{Id('B', static_cast<int>(id.back())), cm, num, amount}});
  req.SetI(reqkey::IsAudit, 1);
  const ISuperObject ans = DataPostEx.Save("InvDBSave", "ExSave", req);
  ASSERT_TRUE(ans.IsObject() && !(ans.Has(reqkey::Result) && !ans.B(reqkey::Result))) << id << ": " << ans.AsJSon();
}

}  // namespace asmfx
