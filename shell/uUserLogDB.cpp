/*
 * Turns an operation on a record into one diUserLog row and inserts it through SQLiteDB. The
 * overloads that take a record state or an operation bit translate it to text and hand on to the
 * text overload, which alone builds and writes the row.
 */
#include "uUserLogDB.h"

#include "core/uInitDataRow.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"

std::string TUserLogDB::EditCodeName(uint16_t zEditCode) {
  switch (zEditCode) {
    case 1: return "浏览";
    case 2: return "新建";
    case 4: return "保存";
    case 8: return "删除";
    case 16: return "作废";
    case 32: return "审核";
    case 64: return "弃审";
    case 128: return "打印";
    case 256: return "导入";
    case 512: return "导出";
    default: return "";
  }
}

std::string TUserLogDB::StateName(TInvState zInvState) {
  switch (zInvState) {
    case istDel: return "删除";
    case istValid: return "恢复";
    case istLock: return "作废";
    case istClose: return "关闭";
    case istDraft: return "草稿";
    default: return "";
  }
}

void TUserLogDB::AddLog(const std::string& zSourceID, const std::string& zEditType, ISuperObject zData) {
  TUserContext* ctx = UserMainCtx();
  ISuperObject row = ISuperObject::Object();
  row.SetS("ul_ID", "");
  row.SetS("ul_SourceID", zSourceID);
  // The signed-on context supplies the time; without one the local clock does, so logging also
  // works before a logon.
  row.SetS("ul_Date", ctx ? ctx->UpdateTime() : NowDateTimeText());
  row.SetS("ul_EditType", zEditType);
  // A nil or JSON null record is stored as empty text, not as the word "null".
  row.SetS("ul_Data", zData.IsNil() || zData.DataType() == stNull ? "" : zData.AsJSon());
  row.SetI("State", 1);
  ChkRowID(row, "ul_ID");
  SQLiteDB->InsertData(diUserLog, row);
}

// A state without a name still writes its row, with an empty ul_EditType.
void TUserLogDB::AddLog(const std::string& zSourceID, TInvState zInvState, ISuperObject zData) {
  AddLog(zSourceID, StateName(zInvState), zData);
}

void TUserLogDB::AddLog(const std::string& zSourceID, uint16_t zEditCode, ISuperObject zData) {
  AddLog(zSourceID, EditCodeName(zEditCode), zData);
}
