#include "masterdata/uEarlyDBSave.h"

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uEarlyDBRead.h"
#include "shell/uUserMain.h"

ISuperObject TEarlyDBSave::InitAcc(const ISuperObject& pData, const ISuperObject& pDataS) {
  ISuperObject fn = pDataS.O("Fn");
  if (!fn.IsObject() || TJons::S(fn, "fn_ID").empty()) return ResultFalse("服务器返回数据校验有误，请稍后重试！");
  if (!UserMainDB) return ResultFalse("请先登录！");
  const TUserMain& u = *UserMainDB;
  RunInTransaction([&] {
    // one opening fund document per book and branch
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diFn) + " SET State = 0 WHERE fn_TypeID = 901 AND AffltID = " +
                      std::to_string(u.A_ID()) + " AND AccBookID = " + std::to_string(u.B_ID()) +
                      " AND UserCode = " + u.E_UserCode() + " AND fn_ID <> " + TSqlMerge::X(TJons::S(fn, "fn_ID")));
    SQLiteDB->IgnoreSync(diFnAcc, pDataS.O("Ac"));
    SQLiteDB->IgnoreSync(diFn, fn);
    // the lines belong to no stock document: the all-zero document part of
    // their key reads as empty text
    for (const ISuperObject& line : TJons::Arr(pDataS.O("FnE")))
      if (TJons::S(line, "fne_SRID").empty()) line.SetS("fne_SRID", "00000000000000000000000000000000");
    SQLiteDB->IgnoreSync(diFnE, pDataS.O("FnE"));
  });
  return TEarlyDBRead().InitialAcc(pData, ISuperObject());
}
