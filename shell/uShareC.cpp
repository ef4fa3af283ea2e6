/*
 * Holds the rules of the referral screens apart from their widgets: the display columns of a
 * friend row, the check and the save row of a registration, and the share link. FillShareRow
 * writes into the row it is given, so callers need no result. TShareInput checks and saves the
 * same trimmed texts.
 */
#include "uShareC.h"

#include "core/uEncrypt.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uPhoneNumber.h"
#include "core/uStrFun.h"

void FillShareRow(const ISuperObject& zRow) {
  if (!zRow.IsObject()) return;
  // The unregistered text is the default; the branch for a positive as_ToID overwrites it.
  zRow.SetS("av_ToState", "未注册");
  if (TJons::IV(zRow, "as_ToID") > 0) {
    zRow.SetS("as_State", "已注册");
    zRow.SetS("av_ToState", TJons::S(zRow, "av_NameSuffix") + "(" + TJons::S(zRow, "av_LevelName") + ")");
  } else {
    const int64_t days = TJons::IV(zRow, "DayDiff");
    // With DayDiff 10 below kShareDays the state reads "10天过期"; one day above the limit it reads
    // "已过期".
    if (days > kShareDays)
      zRow.SetS("as_State", "已过期");
    else if (days < kShareDays)
      zRow.SetS("as_State", std::to_string(kShareDays - days) + "天过期");
    // exactly the last day: the state the server sent
  }
  std::string qy = "未知";
  const std::string prv = TJons::S(zRow, "as_Prv");
  // Province "A" with city "B" gives "A>B", and "A" alone stays "A". A city without a province is
  // ignored and the region stays "未知".
  if (!prv.empty()) {
    qy = prv;
    const std::string city = TJons::S(zRow, "as_City");
    if (!city.empty()) qy += ">" + city;
  }
  zRow.SetS("as_Qy", qy);
}

void FillShareRows(const ISuperObject& zRows) {
  if (!zRows.IsArray()) return;
  for (const ISuperObject& row : zRows) FillShareRow(row);
}

std::string ShareTelCaption(const std::string& zTel) {
  return CountedCaption("手机号", zTel);
}

TShareInput::TCheck TShareInput::Check() const {
  // The first failure decides: name, then an empty number, then its form. Text of spaces only
  // counts as empty.
  if (StrTrim(Name).empty()) return scNoName;
  const std::string tel = StrTrim(Tel);
  if (tel.empty()) return scNoTel;
  if (!IsPhone(tel)) return scBadTel;
  return scOk;
}

ISuperObject TShareInput::SaveRow() const {
  ISuperObject row = ISuperObject::Object();
  row.SetS("as_ID", "");
  row.SetS("as_ToCustName", StrTrim(Name));
  // Trimmed as in Check, so the number saved is the number that was checked.
  row.SetS("as_ToTel", StrTrim(Tel));
  row.SetS("as_ToCoName", StrTrim(CoName));
  row.SetS("as_Prv", Prv);
  row.SetS("as_City", City);
  ChkRowID(row, "as_ID");
  return row;
}

std::string ShareCheckText(TShareInput::TCheck zCheck) {
  switch (zCheck) {
    case TShareInput::scNoName:
      return "请输入有效的姓名！";
    case TShareInput::scNoTel:
      return "请输入有效的手机号！";
    case TShareInput::scBadTel:
      return "请输入正确的电话号码！";
    case TShareInput::scOk:
      break;
  }
  return "";
}

std::string ShareLink(const std::string& zSite, const std::string& zPhNum, const std::string& zUserID) {
  ISuperObject who = ISuperObject::Object();
  who.SetS("T", zPhNum);
  who.SetS("U", zUserID);
  // What follows "#" is the URL fragment, which browsers keep to themselves and do not send when
  // they request the page.
  return zSite + kSharePage + "#" + EncryptStrB(who.AsJSon());
}
