#pragma once
// The CRM reports: the new customers and the new suppliers, the journal of
// communication records with the persons they concern, the deal analysis
// per customer, and the resource sources (no rows). Each reads the local
// database only; rows are keyed by column names and aliases ("cn_Name",
// "CommCount"), which the groups' reg_ColHead names.
//
// Query keys: "CustID" the owner (a staff member: cne_UserID of partners,
// crn_UserID of resources), "CnTypeID" the partner category, "LevelID" the
// level, "TlpNum" a text found anywhere in the initials, the other phone,
// the contact phone or the name (matched literally, "%" and "_" included),
// and the date range on "DateF" (only the class's own column, else the read
// is refused). Ids must be hexadecimal, else the read is refused. Phones
// are always masked ("****" from the fourth character, "--" for none).
//
// TRCuSpNewNumDB: the partners of one side by creation time (cne_CTime, its
//   date part against the days), system partners left out. Added:
//   "cn_SignNM", the masked cne_PhnNum, cn_TypeNM ("未分类" when empty).
//   TRCustNewNumDB the customers, TRSuppNewNumDB the suppliers.
// TRCustCommDB: the valid records (Cm.crc_Time in the range) of customers
//   and of resources not yet customers, so that a converted resource is
//   listed once, as "老客户"; by person, oldest first. Added: "SignNM",
//   the masked "PhnNum", "IsDeal" ("是"), "LevelNM" ("old>new" when the
//   level changed), crc_TimeLen as whole minutes + "分", "StateNM".
// TRCustDealDB: one row per customer with at least one deal record (in the
//   range of CnC.crc_Time): "DealCount" the deal records, "NewDealTime" the
//   latest, "DealSpace" the average whole days between the deals (walked in
//   time order from the conversion day cne_ZTime, by their date parts) +
//   "天" or "--", "RPMaxLen" the days since the oldest open receivable
//   (c_custrp) + "天" while the receivable cn_FcAR is above 0, else "--",
//   "CommCount" and "CommAvgLen" (the stored average in minutes + "分").
// TRCustSourceDB: always no rows.

#include <string>
#include <vector>

#include "reports/uReportBase.h"

// The new partners of one side; the two registered classes name the side.
class TRCuSpNewNumDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

 protected:
  explicit TRCuSpNewNumDB(bool zIsCust) : FIsCust(zIsCust) {}

 private:
  bool FIsCust;
};

class TRCustNewNumDB : public TRCuSpNewNumDB {
 public:
  static constexpr const char* cName = "TRCustNewNumDB";
  static constexpr const char* cDateF = "CnE.cne_CTime";
  TRCustNewNumDB() : TRCuSpNewNumDB(true) {}
};

class TRSuppNewNumDB : public TRCuSpNewNumDB {
 public:
  static constexpr const char* cName = "TRSuppNewNumDB";
  TRSuppNewNumDB() : TRCuSpNewNumDB(false) {}
};

class TRCustCommDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRCustCommDB";
  static constexpr const char* cDateF = "Cm.crc_Time";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};

class TRCustDealDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRCustDealDB";
  static constexpr const char* cDateF = "CnC.crc_Time";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};

class TRCustSourceDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRCustSourceDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};

// The five registered classes in the report registry.
void RegisterCrmReports();

// The average whole days between deal times (any order, "yyyy-mm-dd" or
// "yyyy-mm-dd hh:nn:ss"), walked in time order from the day zFrom: gaps of 0
// days and times that are no date count nothing. "N天", or "--" when no gap
// counted.
std::string DealSpaceText(const std::string& zFrom, std::vector<std::string> zTimes);
