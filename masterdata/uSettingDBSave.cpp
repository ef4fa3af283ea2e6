/*
 * Writes saved settings rows to the local tables: each Edit operation passes pDataS to UpdateToDB
 * with its own table item and ignores pData.
 */
#include "masterdata/uSettingDBSave.h"

ISuperObject TSettingDBSave::EditAfflt(const ISuperObject&, const ISuperObject& pDataS) {
  return UpdateToDB(pDataS, diAF);
}

ISuperObject TSettingDBSave::EditBooks(const ISuperObject&, const ISuperObject& pDataS) {
  return UpdateToDB(pDataS, diAccBook);
}

ISuperObject TSettingDBSave::EditDepotPos(const ISuperObject&, const ISuperObject& pDataS) {
  return UpdateToDB(pDataS, diDepotP);
}

ISuperObject TSettingDBSave::EditFnAcc(const ISuperObject&, const ISuperObject& pDataS) {
  return UpdateToDB(pDataS, diFnAcc);
}

// The target is fixed to diSbjcode; unlike the SbjTypeC read, no TypeID is looked at.
ISuperObject TSettingDBSave::EditSbjType(const ISuperObject&, const ISuperObject& pDataS) {
  return UpdateToDB(pDataS, diSbjcode);
}

ISuperObject TSettingDBSave::EditType(const ISuperObject&, const ISuperObject& pDataS) {
  return UpdateToDB(pDataS, diType);
}

ISuperObject TSettingDBSave::EditUnit(const ISuperObject&, const ISuperObject& pDataS) {
  return UpdateToDB(pDataS, diUnits);
}

// Nothing is written locally here; the rows go straight back to the caller.
ISuperObject TSettingDBSave::ClearData(const ISuperObject&, const ISuperObject& pDataS) { return pDataS; }
