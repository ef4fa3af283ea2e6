#include "shell/uUserEditC.h"

#include "core/uColsContact.h"
#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"

namespace {

// The first item of a comma list.
std::string FirstItem(const std::string& zList) {
  const size_t comma = zList.find(',');
  return StrTrim(zList.substr(0, comma));
}

}  // namespace

TUserEditC::TUserEditC() { Clear(); }

void TUserEditC::Clear() {
  FPassKept = false;
  const TUserContext* ctx = UserMainCtx();
  const std::string book = ctx ? std::to_string(ctx->B_ID()) : std::string();
  const int64_t branch = ctx ? ctx->A_ID() : 0;
  ISuperObject d = ISuperObject::Object();
  // the person row
  for (const char* k : {col::cn_ID, col::cn_TypeID, col::cn_Code, col::cn_Name, col::cn_Abbr, col::cn_CoName})
    d.SetS(k, "");
  d.SetI(col::cn_IsCust, 0);
  d.SetI(col::cn_IsSupp, 0);
  d.SetI(col::cn_IsUser, 1);
  for (const char* k : {col::cn_Sex, "cn_Tel", "cn_Date", "cn_Add"}) d.SetS(k, "");
  // the logon and workspace row
  d.SetS("au_CNID", "");
  d.SetS("au_DepotP", "");
  d.SetS("au_Books", book);
  d.SetS("au_Afflts", branch > 0 ? std::to_string(branch) : std::string());
  for (const char* k : {"au_LoginName", "au_InitPass", "au_RoleID", "au_DefAcc", "au_DefDepot"}) d.SetS(k, "");
  // the user row
  d.SetS("us_CNID", "");
  d.SetI("us_IsMain", 0);
  d.SetI("us_State", 1);
  d.SetI("us_AffltID", branch);
  for (const char* k : {"us_DeptID", "us_Date", "us_DpDate", "us_IDcard", "us_Ice", "us_IceTel"}) d.SetS(k, "");
  d.SetI("State", 1);
  qData = d;
}

bool TUserEditC::ReadData(const std::string& zID, bool zIsCopy) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zID);
  ISuperObject row = DataPostEx.Exe("UserDBRead", "ExReadRow", req, false, true);
  if (!row.IsObject() || !TJons::IsValid(row) || TJons::S(row, "us_CNID").empty()) return false;
  if (zIsCopy) {
    // a new user: nothing that names, identifies or signs on the read one
    for (const char* k : {"us_CNID", col::cn_ID, "au_CNID", col::cne_ID, col::cn_Name, col::cn_Code, col::cn_Abbr,
                          "au_LoginName", "au_InitPass", "au_LoginPass"})
      row.SetS(k, "");
    row.SetI("us_IsMain", 0);
    row.SetI("State", 1);
    row.SetI("us_State", 1);
  }
  FPassKept = !zIsCopy && !StrTrim(TJons::S(row, "au_LoginName")).empty();
  qData = row;
  return true;
}

bool TUserEditC::SaveData() {
  ChkRowID(qData, "us_CNID");
  const std::string id = TJons::S(qData, "us_CNID");
  for (const char* k : {col::cn_ID, "au_CNID", col::cne_ID}) qData.SetS(k, id);
  ISuperObject ans = DataPostEx.Exe("UserDBSave", "ExSave", qData, true, true);
  if (!TJons::IsValid(ans) || !ans.IsObject()) return false;
  for (const auto& [key, value] : ans.Members()) qData.SetO(key, value.Clone());
  return true;
}

TUserInput TUserEditC::ToInput() const {
  const ISuperObject& d = qData;
  TUserInput in;
  in.Code = TJons::S(d, col::cn_Code);
  in.Name = TJons::S(d, col::cn_Name);
  in.Abbr = TJons::S(d, col::cn_Abbr);
  in.Sex = TJons::S(d, col::cn_Sex);
  in.Tel = TJons::S(d, d.Has(col::cne_PhnNum) ? col::cne_PhnNum : "cn_Tel");
  in.Add = TJons::S(d, d.Has(col::cne_Adr) ? col::cne_Adr : "cn_Add");
  in.IDcard = TJons::S(d, "us_IDcard");
  in.Date = TJons::S(d, "us_Date");
  in.Ice = TJons::S(d, "us_Ice");
  in.IceTel = TJons::S(d, "us_IceTel");
  in.LoginName = TJons::S(d, "au_LoginName");
  in.LoginPass = PassText(TJons::S(d, "au_InitPass"));
  in.AffltID = TJons::S(d, "us_AffltID");
  in.DeptID = TJons::S(d, "us_DeptID");
  in.RoleID = TJons::S(d, "au_RoleID");
  in.Depots = TJons::S(d, "au_DepotP");
  in.Books = TJons::S(d, "au_Books");
  in.Affs = TJons::S(d, "au_Afflts");
  in.AduIndex = TJons::IV(d, "au_IsNotAdu") == 0 ? 0 : 1;
  return in;
}

TUserEditC::TCheck TUserEditC::Check(const TUserInput& zIn, bool zPassKept) {
  if (StrTrim(zIn.Name).empty()) return ckName;
  if (!StrTrim(zIn.LoginName).empty() && StrTrim(zIn.LoginPass).empty() && !zPassKept) return ckPass;
  return ckOk;
}

void TUserEditC::FromInput(const TUserInput& zIn, bool zRights) {
  ISuperObject& d = qData;
  d.SetS(col::cn_Code, StrTrim(zIn.Code));
  d.SetS(col::cn_Name, StrTrim(zIn.Name));
  d.SetS(col::cn_Abbr, StrTrim(zIn.Abbr));
  d.SetS(col::cn_Sex, zIn.Sex);
  d.SetS("cn_Tel", StrTrim(zIn.Tel));
  d.SetS("cn_Date", zIn.Date);
  d.SetS("cn_Add", StrTrim(zIn.Add));
  // the telephone and address also go into the extension row the view reads
  d.SetS(col::cne_PhnNum, StrTrim(zIn.Tel));
  d.SetS(col::cne_Adr, StrTrim(zIn.Add));
  d.SetI("au_IsNotAdu", zIn.AduIndex);
  d.SetS("au_DepotP", zIn.Depots);
  d.SetS("au_Books", zIn.Books);
  d.SetS("au_Afflts", zIn.Affs);
  d.SetS("au_LoginName", zIn.LoginName);
  d.SetS("au_InitPass", PassCipher(StrTrim(zIn.LoginPass)));
  d.SetS("au_DefDepot", FirstItem(zIn.Depots));
  const TUserContext* ctx = UserMainCtx();
  d.SetI("us_AffltID", ctx ? ctx->A_ID() : 0);
  d.SetS("us_Date", zIn.Date);
  d.SetS("us_IDcard", StrTrim(zIn.IDcard));
  d.SetS("us_Ice", StrTrim(zIn.Ice));
  d.SetS("us_IceTel", StrTrim(zIn.IceTel));
  if (zRights) {
    int64_t branch = 0;
    if (!TryStrToInt64(zIn.AffltID, branch)) branch = 0;
    d.SetI("us_AffltID", branch);
    d.SetS("us_DeptID", zIn.DeptID);
    d.SetS("au_RoleID", zIn.RoleID);
  }
}

bool TUserEditC::IsMain() const { return TJons::IV(qData, "us_IsMain") != 0; }

std::string TUserEditC::AID() const { return TJons::S(qData, col::cn_ID); }
