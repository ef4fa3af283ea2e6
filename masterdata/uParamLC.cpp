/*
 * Moves the four values between the struct, the local settings file and a JSON object, using the
 * same LocalKey entries throughout.
 */
#include "masterdata/uParamLC.h"

#include "shell/uLocalIni.h"

TParamLValues TParamLValues::Read(const TLocalIni& zIni) {
  TParamLValues v;
  v.Zoom = zIni.Read(LocalKey::Zoom);
  v.Period = zIni.Read(LocalKey::Period);
  v.GridDefRow = zIni.Read(LocalKey::GridDefRow);
  v.GridDefRowNum = zIni.Read(LocalKey::GridDefRowNum);
  return v;
}

void TParamLValues::Write(const TLocalIni& zIni) const {
  // The values go out without a range check; a 0 from a group with nothing checked is written as
  // it is.
  zIni.Write(LocalKey::Zoom, Zoom);
  zIni.Write(LocalKey::Period, Period);
  zIni.Write(LocalKey::GridDefRow, GridDefRow);
  zIni.Write(LocalKey::GridDefRowNum, GridDefRowNum);
}

ISuperObject TParamLValues::ToJson() const {
  ISuperObject o = ISuperObject::Object();
  o.SetI(LocalKey::Zoom.Name, Zoom);
  o.SetI(LocalKey::Period.Name, Period);
  o.SetI(LocalKey::GridDefRow.Name, GridDefRow);
  o.SetI(LocalKey::GridDefRowNum.Name, GridDefRowNum);
  return o;
}
