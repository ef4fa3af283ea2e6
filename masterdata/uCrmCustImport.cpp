#include "masterdata/uCrmCustImport.h"

#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "ui/uReadListData.h"

namespace {

// Sheet columns 1 to 12 in order; 13 to 25 hold the custom fields.
const char* const cCols[] = {"crn_LevelNM", "crn_Name",   "crn_Abbr",   "crn_Sex",   "crn_CoName",
                             "crn_PhnNum",  "crn_TlpNum", "crn_WeChat", "crn_SourceNM", "crn_Prv",
                             "crn_City",    "crn_Adr"};

}  // namespace

void TCrmCustImport::Init(int zTypeID) {
  TImportBase::Init(zTypeID);
  FTypeName = "资源";
  FSheetCount = 1;
  SetReadDict("Level", PickToEntries(ReadListData(diCrmLvl), 7));
  SetReadDict("Source", PickToEntries(ReadListData(diCrmSource), 15));
}

void TCrmCustImport::SetSheetDataTo(const TImportSheets& zBook, int zSheetIndex) {
  ReadPersonRows(zBook, zSheetIndex, {std::begin(cCols), std::end(cCols)}, "crn_C_");
}

void TCrmCustImport::BuildRecords() {
  BeginPersonRecords("crn_PhnNum",
                     "SELECT crn_PhnNum FROM " + TSqlMerge::T(diCrmCust) + " WHERE " + TSqlMerge::FixWhere("", true));
  TUserContext* ctx = UserMainCtx();
  const std::string userID = ctx ? ctx->U_ID() : std::string();
  const std::string now = NowDateTimeText();
  for (const ISuperObject& row : FData) {
    ISuperObject rec;
    NewRowCrmCust(rec);
    const std::string name = row.S("crn_Name");
    rec.SetS("crn_ID", NewRecordID());
    rec.SetS("crn_UserID", userID);
    rec.SetI("crn_IsCust", 0);
    rec.SetI("crn_Sign", 0);
    rec.SetS("crn_LevelID", FindOrAddType("Level", 7, row.S("crn_LevelNM")));
    rec.SetS("crn_Source", FindOrAddType("Source", 15, row.S("crn_SourceNM")));
    for (const char* key : {"crn_Name", "crn_Sex", "crn_CoName", "crn_TlpNum", "crn_PhnNum", "crn_WeChat", "crn_Prv",
                            "crn_City", "crn_Adr"})
      rec.SetS(key, row.S(key));
    rec.SetS("crn_Abbr", AbbrOf(row, "crn_Abbr", name));
    rec.SetS("crn_CTime", now);
    rec.SetS("crn_LTime", "");
    rec.SetI("crn_CCount", 0);
    rec.SetD("crn_CTimeAvgLen", 0);
    rec.SetI("State", 1);
    CopyCustom(row, rec, "crn_C_");
    FSaveData.Add(rec);
  }
}
