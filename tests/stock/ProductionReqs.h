#pragma once
// The requests the plan page and the project page send, for tests that save
// processing plans ("PlanDBSave") and projects ("ProjectDBSave") through the
// request gateway. A test changes what it needs in the built request (the
// plan's project or kind, the project's depot or budgets) before it sends it.

#include <string>
#include <utility>
#include <vector>

#include "SaveFixture.h"
#include "stock/uPlanDB.h"

namespace savefx {

struct TPlanPart {
  std::string Cm;
  double Num;
};

// A plan request: an assembly plan (pl_ADType 1) of zNum of zCm from depot A
// to depot B, handled by the signed-on user, with its parts document.
inline ISuperObject PlanReq(const std::string& zName, const std::string& zBH, const std::string& zDate,
                            const std::string& zCm, double zNum, int zState, const std::vector<TPlanPart>& zParts,
                            const std::string& zPlanID = "", const std::string& zSrID = "") {
  ISuperObject sr = ISuperObject::Object();
  sr.SetS("sr_ID", zSrID);
  sr.SetI("sr_TypeID", cPlanTypeID);
  sr.SetS("sr_Code", "JH-" + zBH);
  sr.SetS("sr_Date", zDate);
  sr.SetS("sr_DepotID", kDepotA);
  sr.SetS("sr_DepotToID", kDepotB);
  sr.SetI("State", 1);
  ISuperObject sre = ISuperObject::Array();
  for (const TPlanPart& p : zParts) sre.Add(Line(862, TLine{"", p.Cm, p.Num, 0}));
  ISuperObject plan = ISuperObject::Object();
  plan.SetS("pl_ID", zPlanID);
  plan.SetS("pl_BH", zBH);
  plan.SetS("pl_Name", zName);
  plan.SetS("pl_Date", zDate);
  plan.SetI("pl_ADType", 1);
  plan.SetS("pl_DepotID", kDepotA);
  plan.SetS("pl_DepotToID", kDepotB);
  plan.SetS("pl_CmdID", zCm);
  plan.SetS("pl_CmdNM", "成品");
  plan.SetD("pl_CmNum", zNum);
  plan.SetS("pl_CmUnit", "个");
  plan.SetS("pl_GuyID", kUser);
  plan.SetI("State", zState);
  ISuperObject req = ISuperObject::Object();
  req.SetO("SR", sr);
  req.SetO("SRE", sre);
  req.SetO("Plan", plan);
  return req;
}

// A project request: customer zCust, the signed-on user responsible, depot
// A, a budget of 1000, a material budget (851) of three kCm1 worth 10 and an
// expense budget (853) of 50 of processing costs beside an empty row.
inline ISuperObject ProjectReq(const std::string& zName, const std::string& zBH, const std::string& zDate, int zState,
                               const std::string& zType = "", const std::string& zCust = kCust) {
  ISuperObject pro = ISuperObject::Object();
  pro.SetS("pr_ID", "");
  pro.SetS("pr_BH", zBH);
  pro.SetS("pr_Name", zName);
  pro.SetS("pr_Type", zType);
  pro.SetS("pr_CustID", zCust);
  pro.SetS("pr_Date", zDate);
  pro.SetS("pr_SDate", Day(0));
  pro.SetS("pr_EDate", Day(0));
  pro.SetI("pr_Peri", 30);
  pro.SetS("pr_GuyID", kUser);
  pro.SetS("pr_DepotID", kDepotA);
  pro.SetD("pr_Budget", 1000);
  pro.SetS("pr_State", "计划");
  pro.SetI("State", zState);
  ISuperObject req = Doc(851, "", zDate, zCust, {{.Cm = kCm1, .Num = 3, .Amount = 10}});
  for (const ISuperObject& e : req.O("SRE")) e.SetI("sre_TypeID", 852);
  req.SetO("Pro", pro);
  ISuperObject fn = ISuperObject::Object();
  fn.SetS("fn_ID", "");
  fn.SetI("fn_TypeID", 853);
  fn.SetS("fn_Date", zDate);
  fn.SetI("State", 1);
  req.SetO("Fn", fn);
  ISuperObject fne = ISuperObject::Array();
  for (auto [sbj, money] : {std::pair<int, double>{1203, 50}, {0, 0}}) {
    ISuperObject e = ISuperObject::Object();
    e.SetS("fne_ID", "");
    e.SetI("fne_SbjCode", sbj);
    e.SetS("fne_SbjNM", sbj ? "加工费用" : "");
    e.SetD("fne_Money", money);
    e.SetS("fne_FnAccID", "");
    e.SetI("State", 1);
    fne.Add(e);
  }
  req.SetO("FnE", fne);
  return req;
}

}  // namespace savefx
