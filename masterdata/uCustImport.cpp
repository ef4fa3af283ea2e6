/*
 * Turns the rows of a partner sheet into full partner records, for customers or suppliers
 * depending on the import type. Init loads the category and source dictionaries, CheckPage0 the
 * codes in use, and SetSheetDataTo maps the sheet columns to members. BuildRecords relies on all
 * of these when it fills FSaveData from FData.
 */
#include "masterdata/uCustImport.h"

#include "core/uColsContact.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "masterdata/uCodeNo.h"
#include "ui/uReadListData.h"

namespace {

// Sheet columns 1 to 14 in order; 15 to 27 hold the custom fields.
const char* const cCols[] = {col::cn_Code,    col::cn_Name,    col::cn_Abbr,    col::cn_Sex,    col::cn_CoName,
                             col::cne_PhnNum, col::cne_TlpNum, col::cne_WeChat, col::cn_TypeNM, "cne_SourceNM",
                             "cn_PriceTpNM",  col::cne_Prv,    col::cne_City,   col::cne_Adr};

}  // namespace

void TCustImport::Init(int zTypeID) {
  TImportBase::Init(zTypeID);
  FTypeName = IsCust() ? "客户" : "供应商";
  FSheetCount = 1;
  SetCodeKey(col::cn_Code);
  // The numbers 2, 1 and 15 are the same ones BuildRecords passes to FindOrAddType, so change both
  // places together.
  SetReadDict("Type", PickToEntries(ReadListData(IsCust() ? diCustType : diSuppType), IsCust() ? 2 : 1));
  SetReadDict("Source", PickToEntries(ReadListData(diCrmSource), 15));
}

bool TCustImport::CheckPage0() {
  // Only codes of the side being imported count; a partner that is both customer and supplier is
  // found from either side. BuildRecords later numbers new partners past this list.
  SetKnownCodes(ReadTexts(TSqlMerge::Select(diCust, col::cn_Code) + " WHERE " + TSqlMerge::FixWhere("", true) +
                          (IsCust() ? " AND cn_IsCust = 1" : " AND cn_IsSupp = 1") + " AND IFNULL(cn_Code, '') <> ''"));
  return TImportBase::CheckPage0();
}

void TCustImport::SetSheetDataTo(const TImportSheets& zBook, int zSheetIndex) {
  // Columns are bound by position, so the order of cCols is the order of the sheet. The members
  // ending in NM hold captions, which BuildRecords translates into ids or numbers.
  ReadPersonRows(zBook, zSheetIndex, {std::begin(cCols), std::end(cCols)}, "cne_C_");
}

// The whole caption must match: "批发价" gives 3, while an empty or unknown caption gives 1.
int TCustImport::PriceType(const std::string& zCaption) {
  static const std::pair<const char*, int> types[] = {
      {"最低限价", 2}, {"批发价", 3}, {"VIP价", 4}, {"网商价", 5}, {"渠道价", 6}};
  for (const auto& [caption, type] : types)
    if (zCaption == caption) return type;
  return 1;
}

void TCustImport::BuildRecords() {
  // phone numbers are unique on each side
  BeginPersonRecords(col::cne_PhnNum, "SELECT cne_PhnNum FROM " + TSqlMerge::T(diCustA) + " WHERE " +
                                       (IsCust() ? "cn_IsCust = 1" : "cn_IsSupp = 1") + " AND " +
                                       TSqlMerge::FixWhere("", true));
  TUserContext* ctx = UserMainCtx();
  const std::string userID = ctx ? ctx->U_ID() : std::string();
  // Taken once, so all records of one import carry the same time.
  const std::string now = NowDateTimeText();
  // codes for the rows without one, past the book's and the file's
  std::vector<std::string> codes = KnownCodes();
  // A first pass collects the file's own codes, so that no new code can repeat one from a later
  // row. With rows "A1", "" and "", "A1" joins the known codes and two new ones are requested.
  size_t without = 0;
  for (const ISuperObject& row : FData) {
    if (row.S(col::cn_Code).empty()) ++without;
    else codes.push_back(row.S(col::cn_Code));
  }
  const std::vector<std::string> given = NewPartnerCodes(codes, IsCust(), without);
  size_t next = 0;
  for (const ISuperObject& row : FData) {
    ISuperObject rec;
    NewRowCust(rec);
    // One id serves the partner row and its extension row; cn_ID and cne_ID must stay equal.
    const std::string id = NewRecordID(), name = row.S(col::cn_Name);
    rec.SetS(col::cn_ID, id);
    rec.SetI(col::cn_System, 0);
    rec.SetI(col::cn_Sign, 0);
    rec.SetI(col::cn_IsUser, 0);
    rec.SetD(col::cn_FcAP, 0);
    rec.SetD(col::cn_FcAR, 0);
    rec.SetS(col::cn_InvInfo, "");
    rec.SetI("State", 1);
    rec.SetS(col::cn_TypeID, FindOrAddType("Type", IsCust() ? 2 : 1, row.S(col::cn_TypeNM)));
    for (const char* key : {col::cn_Name, col::cn_CoName, col::cn_Sex}) rec.SetS(key, row.S(key));
    // New codes are handed out in row order. The test for an empty code must match the counting
    // pass above, or the index would run past the codes requested.
    rec.SetS(col::cn_Code, row.S(col::cn_Code).empty() ? given[next++] : row.S(col::cn_Code));
    rec.SetS(col::cn_Abbr, AbbrOf(row, col::cn_Abbr, name));
    rec.SetI(col::cn_IsCust, IsCust() ? 1 : 0);
    rec.SetI(col::cn_IsSupp, IsCust() ? 0 : 1);
    rec.SetI(col::cn_PriceTp, PriceType(row.S("cn_PriceTpNM")));
    rec.SetS(col::cne_ID, id);
    rec.SetS(col::cne_UserID, userID);
    rec.SetS(col::cne_LevelID, "");
    rec.SetS(col::cne_Source, FindOrAddType("Source", 15, row.S("cne_SourceNM")));
    for (const char* key :
         {col::cne_TlpNum, col::cne_PhnNum, col::cne_WeChat, col::cne_Prv, col::cne_City, col::cne_Adr})
      rec.SetS(key, row.S(key));
    // the day of creation as a date (the partner list filters on it); the
    // last change with its time
    rec.SetS(col::cne_CTime, now.substr(0, 10));
    rec.SetS(col::cne_ZTime, now);
    rec.SetS(col::cne_LTime, "");
    rec.SetI(col::cne_CCount, 0);
    rec.SetD(col::cne_CTimeAvgLen, 0);
    rec.SetS(col::cne_Node, "");
    CopyCustom(row, rec, "cne_C_");
    FSaveData.Add(rec);
  }
}
