/*
 * Creates, resets and reloads a fund document's header row, with its type held fixed throughout.
 */
#include "funds/uPayFn.h"

#include "core/uColsFunds.h"
#include "core/uInitDataRow.h"

TPayFn::TPayFn(int pTypeID, TFnType IsSR) : TBaseC(pTypeID), qPay(ISuperObject::Object()), qIsSR(IsSR) {
  qPay.SetI(col::fn_TypeID, pTypeID);
  Clear();
}

void TPayFn::Clear() {
  qPay = ISuperObject::Object();
  NewRowFn(qPay, TypeID(), qIsSR);
}

void TPayFn::SetPayData(const ISuperObject& Value) {
  if (!Value.IsObject()) return;
  qPay = Value.Clone();
  // The incoming row may name another type; the one given at construction wins.
  qPay.SetI(col::fn_TypeID, TypeID());
  FPrintPam.SetPrintPamData(qPay);
}

TSeal TPayFn::Seal() const { return StateToSeal(static_cast<TInvState>(State()), AID(), Audt()); }
