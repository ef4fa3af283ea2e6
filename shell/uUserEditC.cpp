/*
 * Holds one user as a single flat object, qData, in which the person, workspace and user columns
 * lie side by side. Clear or ReadData fills it, ToInput turns it into the texts of the inputs, and
 * FromInput puts the edited texts back before SaveData sends the object and takes over the answer.
 * Check only reports a result, so the caller has to stop on it before calling FromInput.
 */
#include "shell/uUserEditC.h"

#include "core/uColsCompany.h"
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
  // Without a comma find gives npos and substr takes the whole text: "12, 15" gives "12", "12"
  // stays "12", and an empty list stays empty.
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
  d.SetS(col::au_CNID, "");
  d.SetS(col::au_DepotP, "");
  d.SetS(col::au_Books, book);
  d.SetS(col::au_Afflts, branch > 0 ? std::to_string(branch) : std::string());
  for (const char* k : {col::au_LoginName, col::au_InitPass, col::au_RoleID, col::au_DefAcc, col::au_DefDepot})
    d.SetS(k, "");
  // the user row
  d.SetS(col::us_CNID, "");
  d.SetI(col::us_IsMain, 0);
  d.SetI(col::us_State, 1);
  d.SetI(col::us_AffltID, branch);
  for (const char* k : {col::us_DeptID, col::us_Date, col::us_DpDate, col::us_IDcard, col::us_Ice, col::us_IceTel})
    d.SetS(k, "");
  d.SetI("State", 1);
  qData = d;
}

bool TUserEditC::ReadData(const std::string& zID, bool zIsCopy) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zID);
  ISuperObject row = DataPostEx.Exe("UserDBRead", "ExReadRow", req, false, true);
  // qData is replaced only after this test, so a failed read leaves the current user in place.
  if (!row.IsObject() || !TJons::IsValid(row) || TJons::S(row, col::us_CNID).empty()) return false;
  if (zIsCopy) {
    // a new user: nothing that names, identifies or signs on the read one
    for (const char* k : {col::us_CNID, col::cn_ID, col::au_CNID, col::cne_ID, col::cn_Name, col::cn_Code, col::cn_Abbr,
                          col::au_LoginName, col::au_InitPass, col::au_LoginPass})
      row.SetS(k, "");
    row.SetI(col::us_IsMain, 0);
    row.SetI("State", 1);
    row.SetI(col::us_State, 1);
  }
  // Set only for a stored user with a logon name, whose password box may then stay empty. A copy
  // that gets a logon name needs a password of its own.
  FPassKept = !zIsCopy && !StrTrim(TJons::S(row, col::au_LoginName)).empty();
  qData = row;
  return true;
}

bool TUserEditC::SaveData() {
  ChkRowID(qData, col::us_CNID);
  const std::string id = TJons::S(qData, col::us_CNID);
  // The person, workspace and extension rows share the user's id, so it is copied only after
  // ChkRowID has dealt with us_CNID.
  for (const char* k : {col::cn_ID, col::au_CNID, col::cne_ID}) qData.SetS(k, id);
  ISuperObject ans = DataPostEx.Exe("UserDBSave", "ExSave", qData, true, true);
  if (!TJons::IsValid(ans) || !ans.IsObject()) return false;
  // The answer is merged: its members overwrite, the others stay as entered. Clone keeps qData
  // from sharing values with the answer.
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
  // The cne_ column wins as soon as it exists, even when empty; a blank user from Clear has none,
  // so cn_Tel is read.
  in.Tel = TJons::S(d, d.Has(col::cne_PhnNum) ? col::cne_PhnNum : "cn_Tel");
  in.Add = TJons::S(d, d.Has(col::cne_Adr) ? col::cne_Adr : "cn_Add");
  in.IDcard = TJons::S(d, col::us_IDcard);
  in.Date = TJons::S(d, col::us_Date);
  in.Ice = TJons::S(d, col::us_Ice);
  in.IceTel = TJons::S(d, col::us_IceTel);
  in.LoginName = TJons::S(d, col::au_LoginName);
  in.LoginPass = PassText(TJons::S(d, col::au_InitPass));
  in.AffltID = TJons::S(d, col::us_AffltID);
  in.DeptID = TJons::S(d, col::us_DeptID);
  in.RoleID = TJons::S(d, col::au_RoleID);
  in.Depots = TJons::S(d, col::au_DepotP);
  in.Books = TJons::S(d, col::au_Books);
  in.Affs = TJons::S(d, col::au_Afflts);
  in.AduIndex = TJons::IV(d, col::au_IsNotAdu) == 0 ? 0 : 1;
  return in;
}

TUserEditC::TCheck TUserEditC::Check(const TUserInput& zIn, bool zPassKept) {
  if (StrTrim(zIn.Name).empty()) return ckName;
  // Logon name "li" with an empty password gives ckPass, but ckOk when zPassKept is set; without a
  // logon name no password is asked for. Spaces alone count as empty.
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
  d.SetI(col::au_IsNotAdu, zIn.AduIndex);
  d.SetS(col::au_DepotP, zIn.Depots);
  d.SetS(col::au_Books, zIn.Books);
  d.SetS(col::au_Afflts, zIn.Affs);
  d.SetS(col::au_LoginName, zIn.LoginName);
  d.SetS(col::au_InitPass, PassCipher(StrTrim(zIn.LoginPass)));
  d.SetS(col::au_DefDepot, FirstItem(zIn.Depots));
  const TUserContext* ctx = UserMainCtx();
  d.SetI(col::us_AffltID, ctx ? ctx->A_ID() : 0);
  d.SetS(col::us_Date, zIn.Date);
  d.SetS(col::us_IDcard, StrTrim(zIn.IDcard));
  d.SetS(col::us_Ice, StrTrim(zIn.Ice));
  d.SetS(col::us_IceTel, StrTrim(zIn.IceTel));
  // Without the rights, the department and group in qData stay as they were read.
  if (zRights) {
    int64_t branch = 0;
    // A text that is no number, such as an empty one, gives branch 0.
    if (!TryStrToInt64(zIn.AffltID, branch)) branch = 0;
    d.SetI(col::us_AffltID, branch);
    d.SetS(col::us_DeptID, zIn.DeptID);
    d.SetS(col::au_RoleID, zIn.RoleID);
  }
}

bool TUserEditC::IsMain() const { return TJons::IV(qData, col::us_IsMain) != 0; }

// Empty for a blank user or a copy until SaveData has set the ids.
std::string TUserEditC::AID() const { return TJons::S(qData, col::cn_ID); }
