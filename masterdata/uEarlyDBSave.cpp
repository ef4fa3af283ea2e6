#include "masterdata/uEarlyDBSave.h"

ISuperObject TEarlyDBSave::InitCmmdt(const ISuperObject&, const ISuperObject& pDataS) {
  if (!pDataS.IsObject()) return ResultFalse("账套数据有误！");
  UpdateToDB(pDataS, diAccBook);
  return pDataS;
}
