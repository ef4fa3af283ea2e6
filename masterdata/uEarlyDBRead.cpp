#include "masterdata/uEarlyDBRead.h"

#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "shell/uUserMain.h"

ISuperObject TEarlyDBRead::InitialAcc(const ISuperObject&, const ISuperObject&) {
  if (!UserMainDB) return ResultFalse("请先登录！");
  const TUserMain& u = *UserMainDB;
  const std::string book = " AND AccBookID = " + std::to_string(u.B_ID()) + " AND UserCode = " + u.E_UserCode();
  ISuperObject fn = SQLiteDB->GetRow(diFn,
                                     "fn_TypeID = 901 AND AffltID = " + std::to_string(u.A_ID()) + book +
                                         " AND State > 0",
                                     "*", " ORDER BY fn_Date DESC, UpdateDate DESC", false);
  ISuperObject fne = ISuperObject::Array();
  if (fn && fn.IsObject()) {
    // the period follows the branch's opening period
    fn.SetI("AccPer", u.A_PerBegin());
    fn.SetS("fn_Date", TFun::DateToStrA(u.MPerDate(u.A_PerBegin())));
    ISuperObject lines =
        SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diFnE) + " WHERE fne_FNID = " +
                          TSqlMerge::X(TJons::S(fn, "fn_ID")) + " AND UserCode = " + u.E_UserCode());
    if (lines.IsArray()) fne = lines;
  } else {
    fn = ISuperObject::Object();
  }
  ISuperObject ac = SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diFnAcc) + " WHERE State = 1" + book +
                                      " ORDER BY fa_Fix DESC, fa_Code");
  if (!ac.IsArray()) ac = ISuperObject::Array();
  for (const ISuperObject& a : ac) {
    double money = 0;
    for (const ISuperObject& line : fne)
      if (TJons::S(line, "fne_FnAccID") == TJons::S(a, "fa_ID") && TJons::IV(line, "State", 1) > 0)
        money = TJons::DV(line, "fne_Money");
    a.SetD("fne_Money", money);
    a.SetB("OldItem", true);
  }
  ISuperObject out = ISuperObject::Object();
  out.SetO("Fn", fn);
  out.SetO("FnE", fne);
  out.SetO("Ac", ac);
  return out;
}
