/*
 * Turns partner records from the server into the display rows of the chooser and narrows them by
 * initial letter. Both reads go through Read, which replaces FList; Filter then picks from that
 * list without another request, so a letter applies to the last category or text read. The side
 * chosen at construction decides captions, record type and which balance is shown.
 */
#include "funds/uPaySrCust.h"

#include "core/uColsContact.h"
#include "core/uColsType.h"
#include "core/uMoneyText.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "shell/uRole.h"

namespace {

std::string Joined(const std::string& a, const std::string& b, const char* sep) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + sep + b;
}

// Plain ASCII ranges, so the first byte of a Chinese abbreviation in UTF-8 is no letter and its
// partner falls under "@", whatever the locale.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TPaySrCust::TPaySrCust(bool zIsSupp, const std::string& zCustCpt)
    : FIsSupp(zIsSupp), FCustCpt(zCustCpt), FList(ISuperObject::Array()) {}

std::string TPaySrCust::SearchCaption() const {
  return std::string("<b><font Color=\"#0000FF\">") + (FIsSupp ? "供应商选择" : "客户选择") + "</font></b>";
}

std::string TPaySrCust::TreeRoot() const { return FIsSupp ? "全部供应商类别" : "全部客户类别"; }

std::string TPaySrCust::NoChoiceMess() const { return "请选择有效的" + FCustCpt + "！"; }

std::vector<TCol> TPaySrCust::Cols() const {
  std::vector<TCol> c(7);
  c[0].SetItem("Code", "编号", 80, taLeftJustify, {}, false);
  c[1].SetItem("PName", "姓名", 120, taLeftJustify, {}, false);
  c[2].SetItem("CoName", "公司", 260, taLeftJustify, {}, false);
  c[3].SetItem("Tel", "联系电话", 220, taLeftJustify, {}, false);
  c[4].SetItem("Region", "区域", 160, taLeftJustify, {}, false);
  c[5].SetItem("FcOR", FIsSupp ? "应付余额" : "应收余额", 120, taRightJustify, {}, false);
  c[6].SetItem("Node", "备注", 60, taLeftJustify, {}, false);
  return c;
}

std::vector<TColGive> TPaySrCust::ColGives() {
  using enum TColGive;
  // code, name, company, telephone, area, balance, remark: a telephone
  // number is read whole, as a code
  return {Whole, Whole, Caption, Whole, Caption, Whole, Caption};
}

// The result is built in locals and no member changes, which matters because the tree is read on a
// task thread. The uncategorised row is added before the request, so it comes first whatever the
// answer holds.
ISuperObject TPaySrCust::ReadTypes() const {
  ISuperObject out = ISuperObject::Array();
  ISuperObject none = ISuperObject::Object();
  none.SetS(col::ct_ID, "0");
  none.SetS(col::ct_PID, "");
  none.SetS(col::ct_Name, "未分类");
  out.Add(none);
  ISuperObject req = ISuperObject::Object();
  req.SetI("TypeID", FIsSupp ? 54 : 55);
  ISuperObject ans = DataPostEx.Exe("SettingDBRead", "EditType", req);
  for (const ISuperObject& r : TJons::Arr(ans)) out.Add(r);
  return out;
}

bool TPaySrCust::ReadByType(const std::string& zType) { return Read("Type", zType); }

bool TPaySrCust::ReadByText(const std::string& zText) { return Read("Text", zText); }

bool TPaySrCust::Read(const char* zKey, const std::string& zValue) {
  // Replaced before the request, so a refused read leaves no partners of the former choice behind.
  FList = ISuperObject::Array();
  ISuperObject req = ISuperObject::Object();
  req.SetB("IsCustA", true);
  req.SetB("NoSys", true);
  req.SetS(zKey, zValue);
  req.SetI("TypeID", FIsSupp ? ditSupp : ditCust);
  ISuperObject ans = DataPostEx.Exe("CustDBRead", "ExTipData", req);
  // An empty array passes and returns true: finding no partner is a successful read, unlike a
  // refusal.
  if (!ans.IsArray()) return false;
  // the numbers as the user's group may see them: cut short without the phone right
  const TRole& role = ViewerRole();
  // An empty number skips GetTelCode and stays empty, so Joined adds its space just between two
  // numbers that exist.
  auto tel = [&role](const std::string& zNum) { return zNum.empty() ? zNum : role.GetTelCode(zNum); };
  for (const ISuperObject& c : ans) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("ID", TJons::S(c, col::cn_ID));
    r.SetS("Code", TJons::S(c, col::cn_Code));
    r.SetS("Name", TJons::S(c, col::cn_Name));
    r.SetS("PName", TJons::S(c, TJons::S(c, "OName").empty() ? col::cn_Name : "OName"));
    r.SetS("CoName", TJons::S(c, col::cn_CoName));
    r.SetS("Tel", Joined(tel(TJons::S(c, col::cne_PhnNum)), tel(TJons::S(c, col::cne_TlpNum)), " "));
    r.SetS("Region", TJons::S(c, col::cne_Prv) + TJons::S(c, col::cne_City));
    r.SetS("FcOR", MoneyText(TJons::DV(c, FIsSupp ? col::cn_FcAP : col::cn_FcAR)));
    r.SetS("Node", TJons::S(c, col::cne_Node));
    r.SetS("Abbr", TJons::S(c, col::cn_Abbr));
    FList.Add(r);
  }
  return true;
}

// The first byte of Abbr decides, in either case: "bj01" is kept by "B", while "9x" is kept by
// "@". A partner without Abbr passes every choice, so a missing abbreviation cannot hide it. An
// empty zLetter keeps those partners alone.
ISuperObject TPaySrCust::Filter(const std::string& zLetter) const {
  if (zLetter == "清") return FList;
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& r : FList) {
    const std::string abbr = TJons::S(r, "Abbr");
    bool keep;
    if (zLetter == "@")
      keep = abbr.empty() || !IsLetter(abbr[0]);
    else
      keep = abbr.empty() || (!zLetter.empty() && Upper(abbr[0]) == Upper(zLetter[0]));
    if (keep) out.Add(r);
  }
  return out;
}
