/*
 * Turns the rows of a one-sheet CRM workbook into new resource records. Init loads the level and
 * source dictionaries, SetSheetDataTo reads the cells, and BuildRecords goes through FData and
 * appends one record per row to FSaveData. Init has to come first, since the records look up
 * levels and sources in the dictionaries it registers.
 */
#include "masterdata/uCrmCustImport.h"

#include "core/uColsCrm.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "ui/uReadListData.h"

namespace {

// Sheet columns 1 to 12 in order; 13 to 25 hold the custom fields.
const char* const cCols[] = {col::crn_LevelNM, col::crn_Name,   col::crn_Abbr,   col::crn_Sex,
                             col::crn_CoName,  col::crn_PhnNum, col::crn_TlpNum, col::crn_WeChat,
                             "crn_SourceNM",   col::crn_Prv,    col::crn_City,   col::crn_Adr};

}  // namespace

void TCrmCustImport::Init(int zTypeID) {
  TImportBase::Init(zTypeID);
  FTypeName = "资源";
  FSheetCount = 1;
  SetReadDict("Level", PickToEntries(ReadListData(diCrmLvl), 7));
  SetReadDict("Source", PickToEntries(ReadListData(diCrmSource), 15));
}

void TCrmCustImport::SetSheetDataTo(const TImportSheets& zBook, int zSheetIndex) {
  // The order of cCols decides which field a cell lands in, so it must follow the sheet's columns.
  ReadPersonRows(zBook, zSheetIndex, {std::begin(cCols), std::end(cCols)}, "crn_C_");
}

void TCrmCustImport::BuildRecords() {
  BeginPersonRecords(col::crn_PhnNum,
                     "SELECT crn_PhnNum FROM " + TSqlMerge::T(diCrmCust) + " WHERE " + TSqlMerge::FixWhere("", true));
  TUserContext* ctx = UserMainCtx();
  const std::string userID = ctx ? ctx->U_ID() : std::string();
  // Taken once before the loop, so the records of one run share the same creation time.
  const std::string now = NowDateTimeText();
  for (const ISuperObject& row : FData) {
    ISuperObject rec;
    NewRowCrmCust(rec);
    const std::string name = row.S(col::crn_Name);
    rec.SetS(col::crn_ID, NewRecordID());
    rec.SetS(col::crn_UserID, userID);
    rec.SetI(col::crn_IsCust, 0);
    rec.SetI(col::crn_Sign, 0);
    // The sheet gives level and source as names while the record stores what FindOrAddType
    // returns; the key and number must match those used in Init.
    rec.SetS(col::crn_LevelID, FindOrAddType("Level", 7, row.S(col::crn_LevelNM)));
    rec.SetS(col::crn_Source, FindOrAddType("Source", 15, row.S("crn_SourceNM")));
    for (const char* key : {col::crn_Name, col::crn_Sex, col::crn_CoName, col::crn_TlpNum, col::crn_PhnNum,
                            col::crn_WeChat, col::crn_Prv, col::crn_City, col::crn_Adr})
      rec.SetS(key, row.S(key));
    rec.SetS(col::crn_Abbr, AbbrOf(row, col::crn_Abbr, name));
    rec.SetS(col::crn_CTime, now);
    rec.SetS(col::crn_LTime, "");
    rec.SetI(col::crn_CCount, 0);
    rec.SetD(col::crn_CTimeAvgLen, 0);
    rec.SetI("State", 1);
    // The prefix must equal the one given to ReadPersonRows, or the custom fields would be looked
    // up under other names.
    CopyCustom(row, rec, "crn_C_");
    FSaveData.Add(rec);
  }
}
