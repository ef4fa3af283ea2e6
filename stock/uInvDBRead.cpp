/*
 * Answers read requests for stock documents by passing them to the TReadDB_Sr reader.
 * Single-document reads meet in ReadArrData, which gathers header, lines and fund part into one
 * object. The fund part comes through an installable hook, so fund data appears after its reader
 * has been set. List, navigation and price requests go to the reader directly.
 */
#include "stock/uInvDBRead.h"

#include <mutex>

#include "core/uColsStock.h"
#include "core/uHook.h"
#include "core/uRequestKeys.h"
#include "stock/uReadDB_Sr.h"

namespace {

// Shared by all route instances, so replacing the reader affects every later document read.
THook<ISuperObject(TBaseDBRoute& pRoute, const std::string& zSRID)> gFnReader;

// A request member read at top level or under "Data".
std::string Arg(const ISuperObject& pData, const char* zKey) { return TBaseDB::GetDataS(pData, zKey); }

}  // namespace

void TInvDBRead::SetSrFnReader(TSrFnReader fn) { gFnReader.Set(std::move(fn)); }
TInvDBRead::TSrFnReader TInvDBRead::SrFnReader() { return gFnReader.Get(); }

ISuperObject TInvDBRead::ReadArrData(const std::string& zID, bool pIsPur) {
  TReadDB_Sr* rd = GetReadDBSr();
  ISuperObject ans = ISuperObject::Object();
  ISuperObject sr = rd->ReadSR(zID);
  // a document that does not exist answers an empty header
  if (sr.Count() > 0) sr.SetO("InvList", rd->ReadNowInvList(TJons::IV(sr, col::sr_TypeID)));
  ans.SetO(reqkey::SR, sr);
  ans.SetO(reqkey::SRE, rd->ReadSrE(zID));
  ISuperObject fnPart = gFnReader.CallOr(ISuperObject(), *this, zID);
  ISuperObject srf = fnPart.O("Fn"), srfe = fnPart.A("FnE");
  // Callers get {} and [] instead of null when a fund part is absent.
  ans.SetO(reqkey::SRF, srf.IsObject() ? srf : ISuperObject::Object());
  ans.SetO(reqkey::SRFE, srfe ? srfe : ISuperObject::Array());
  if (pIsPur) {
    ans.SetO("PurE", rd->ReadPurAllE(zID));
    ans.SetO("PurF", rd->ReadPurAllFn(zID));
  }
  return ans;
}

ISuperObject TInvDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  return ReadArrData(Arg(pData, "ID"), false);
}

ISuperObject TInvDBRead::ExReadSwt(const ISuperObject& pData, const ISuperObject&) {
  return ReadArrData(Arg(pData, "ID"), true);
}

ISuperObject TInvDBRead::ExNowInvList(const ISuperObject& pData, const ISuperObject&) {
  int64_t type = 0;
  TryStrToInt64(Arg(pData, "TypeID"), type);
  return GetReadDBSr()->ReadNowInvList(type);
}

ISuperObject TInvDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  // An empty "Data" falls back to the request itself: {"Data": {}, "SbjJS": 1} sorts by 1.
  ISuperObject qry = pData.O("Data").IsObject() && pData.O("Data").Count() > 0 ? pData.O("Data") : pData;
  TReadDB_Sr* rd = GetReadDBSr();
  ISuperObject rows = rd->ReadListData(rd->GetWhere(qry));
  // Sorts the fetched rows in place, so it must follow the read.
  rd->DataSorting(rows, TJons::IV(qry, "SbjJS"));
  return rows;
}

ISuperObject TInvDBRead::ExPrice(const ISuperObject& pData, const ISuperObject&) {
  return GetReadDBSr()->ReadPrice(Arg(pData, "CmID"), Arg(pData, "CustID"), TFun::StrToBool(Arg(pData, "IsCost")));
}
