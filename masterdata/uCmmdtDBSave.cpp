#include "masterdata/uCmmdtDBSave.h"

#include <stdexcept>

#include "core/uSQLiteDB.h"
#include "masterdata/uCmmdtDBRead.h"

namespace {

// Rows of a server answer (a row or an array of rows) written as sent; a
// null answer writes nothing.
void WriteServerRows(TDcItem zItem, const ISuperObject& pRows) {
  if (!pRows || pRows.DataType() == stNull) return;
  if (!pRows.IsArray() && !pRows.IsObject()) throw std::runtime_error("服务器返回的数据格式有误！");
  if (pRows.IsArray() && pRows.Length() == 0) return;
  SQLiteDB->IgnoreSync(zItem, pRows);
}

ISuperObject WriteAnswer(const ISuperObject& pDataS) {
  TTransaction tx;
  WriteServerRows(diCmmdt, pDataS);
  tx.Commit();
  return pDataS;
}

}  // namespace

ISuperObject TCmmdtDBSave::ExSave(const ISuperObject& pData, const ISuperObject& pDataS) {
  const ISuperObject main = pDataS.O("Data");
  if (!main.IsObject()) throw std::runtime_error("服务器没有返回商品数据，保存失败！");
  ISuperObject answer = pDataS.Clone();
  {
    TTransaction tx;
    WriteServerRows(diCmmdt, main);
    const ISuperObject pro = pDataS.A("Pro");
    // a removed variant (State 0) is written, and left out of the answer
    answer.SetO("Pro", pro && pro.Length() ? UpdateToDB(pro, diCmmdt) : ISuperObject::Array());
    tx.Commit();
  }
  // the codes as they are now: the next new commodity numbers on from the saved one
  answer.SetO("CodeList", TCmmdtDBRead().ExCodeList(pData, pDataS));
  return answer;
}

ISuperObject TCmmdtDBSave::ExBatState(const ISuperObject&, const ISuperObject& pDataS) { return WriteAnswer(pDataS); }

ISuperObject TCmmdtDBSave::ExBatNode(const ISuperObject&, const ISuperObject& pDataS) { return WriteAnswer(pDataS); }

ISuperObject TCmmdtDBSave::ExState(const ISuperObject&, const ISuperObject& pDataS) { return WriteAnswer(pDataS); }

ISuperObject TCmmdtDBSave::ExBatImport(const ISuperObject&, const ISuperObject& pDataS) {
  TTransaction tx;
  WriteServerRows(diCmmdt, pDataS.O("C"));
  WriteServerRows(diType, pDataS.O("T"));
  WriteServerRows(diUnits, pDataS.O("U"));
  tx.Commit();
  ISuperObject answer = ISuperObject::Object();
  answer.SetB("Result", true);
  answer.SetS("ResultMess", "");
  return answer;
}
