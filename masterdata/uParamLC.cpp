#include "masterdata/uParamLC.h"

#include "shell/uLocalIni.h"

TParamLValues TParamLValues::Read(const TLocalIni& zIni) {
  TParamLValues v;
  v.Zoom = zIni.ReadInt("Zoom", 1);
  v.Period = zIni.ReadInt("Period", 1);
  v.GridDefRow = zIni.ReadInt("GridDefRow", 1);
  v.GridDefRowNum = zIni.ReadInt("GridDefRowNum", 1);
  return v;
}

void TParamLValues::Write(const TLocalIni& zIni) const {
  zIni.WriteInt("Zoom", Zoom);
  zIni.WriteInt("Period", Period);
  zIni.WriteInt("GridDefRow", GridDefRow);
  zIni.WriteInt("GridDefRowNum", GridDefRowNum);
}

ISuperObject TParamLValues::ToJson() const {
  ISuperObject o = ISuperObject::Object();
  o.SetI("Zoom", Zoom);
  o.SetI("Period", Period);
  o.SetI("GridDefRow", GridDefRow);
  o.SetI("GridDefRowNum", GridDefRowNum);
  return o;
}
