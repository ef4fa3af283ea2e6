#pragma once
// The save fixture with what the assembly tests add: a product, a commodity
// tracked by serial numbers, a staff member and a second account; the record
// catalogue, the tip and print hooks; and builders of the controller's lines
// and expense rows as the wizard page fills them.

#include <string>
#include <vector>

#include "SaveFixture.h"
#include "core/uInitDataRow.h"
#include "masterdata/uCustP.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/uInvEditC.h"
#include "stock/uInvGroupC.h"

namespace groupfx {

using namespace savefx;

inline const std::string kProd = Id('C', 9);     // the product
inline const std::string kTracked = Id('C', 8);  // tracked by serial numbers
inline const std::string kStaff = Id('A', 7);
inline const std::string kAcc2 = Id('F', 2);

class GroupFixture : public SaveFixture {
 protected:
  TRecNo catalog;
  std::vector<std::string> tips;
  std::vector<TInvPrintInput> prints;

  void SetUp() override {
    SaveFixture::SetUp();
    // the commodity pick reads through the master-data routes
    RegisterMasterdataRoutes();
    Put(diCmmdt, R"({"c_ID":")" + kProd + R"(","c_Name":"组合书柜","c_Spec":"","c_UnitBase":"台","c_IsMain":1})");
    Put(diCmmdt, R"({"c_ID":")" + kTracked +
                     R"(","c_Name":"主板","c_Spec":"","c_UnitBase":"块","c_IsMain":1,"c_FineID":2})");
    Put(diCust, R"({"cn_ID":")" + kStaff + R"(","cn_Name":"王五","cn_IsUser":1})");
    Put(diFnAcc, R"({"fa_ID":")" + kAcc2 + R"(","fa_Name":"银行","fa_Code":"02"})");
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TInvEditC::SetPrintHook([this](const TInvPrintInput& p) { prints.push_back(p); });
  }
  void TearDown() override {
    TInvEditC::SetPrintHook(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
  bool Tipped(const std::string& t) const {
    for (const std::string& s : tips)
      if (s == t) return true;
    return false;
  }

  // A line of commodity cm as the pick gives it, then quantity and price.
  static ISuperObject PickLine(const std::string& cm, double num, double price = 0,
                               const std::string& depot = kDepotA) {
    ISuperObject l = ISuperObject::Object();
    NewRowSRE(l);
    SetCmmdtToSrE(cm, depot, "", l, 0, true, false);
    l.SetD("sre_Num", num);
    l.SetD("sre_Price", price);
    l.SetD("sre_Amount", num * price);
    l.SetS("sre_DepotID", depot);
    return l;
  }
  // Fills the document: header depot, product, parts and scrap.
  static void Fill(TInvGroupC& c, const std::string& prod, double num, const std::vector<ISuperObject>& parts,
                   const std::vector<ISuperObject>& scrap = {}) {
    c.SrObj()->SetDepotID(kDepotA);
    c.SrObj()->SetGuyID(kUser);
    c.SrObj()->SetSrDate(TFun::StrToDateA(Day(0)));
    c.SrEM()->Clear();
    c.SrEM()->SetSreData(PickLine(prod, num));
    c.SrET()->Clear();
    for (const ISuperObject& p : parts) c.SrET()->SetSreData(p);
    c.SrEC()->Clear();
    for (const ISuperObject& s : scrap) c.SrEC()->SetSreData(s);
  }
  // An expense row as the grid fills it.
  static ISuperObject Exp(TInvGroupC& c, const std::string& cust, const std::string& custNM, const std::string& somm,
                          double money, const std::string& acc = kAcc, const std::string& accNM = "现金") {
    ISuperObject r = c.AddNullFnERow(true);
    r.SetS("fn_CustID", cust);
    r.SetS("fn_CustNM", custNM);
    r.SetS("fne_Somm", somm);
    r.SetD("fne_Money", money);
    r.SetS("fne_FnAccID", acc);
    r.SetS("fne_FnAccNM", accNM);
    return r;
  }
};

}  // namespace groupfx
