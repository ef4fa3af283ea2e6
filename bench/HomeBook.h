#pragma once
// A home-page book written straight into the open database with INSERT ...
// SELECT over a counter (the benchmark's large and small books, and the
// page tests' book whose reads take a while): documents of ten lines
// (purchases, sales, returns, orders, transfers; one in fifty of the last 30
// days left unaudited) over some days up to today, a tenth settled on a
// money account, one in fifty an other income or expense, an open item per
// sale and purchase, the kept stock of 5,000 commodities in 4 depots as the
// posted lines leave it (so that it equals the stock balance report), 20,000
// partners with balances, 50,000 CRM resources with 200,000 communication
// records, 2,000 reminders; a tenth of the documents belong to a second
// company. Book 1 of company 1001 (HomeCompany sets another: the second
// company is the next number); every row uploaded.

#include <algorithm>
#include <string>

#include "BenchLines.h"
#include "core/uSQLiteDB.h"

namespace bench {

constexpr int kCms = 5000, kDepots = 4, kParts = 20000, kResources = 50000, kRecords = 200000, kNotices = 2000;
constexpr int kHomeDays = 3 * 365;
inline void Exec(const std::string& sql) { SQLiteDB->ExecSql(sql); }

// The company the book is written for (1001 unless set; the demo company
// signed on through the stand-in server is 1); the second company is the
// next number.
inline int& HomeCompany() {
  static int company = 1001;
  return company;
}
inline std::string HomeCo() { return std::to_string(HomeCompany()); }
// The company of counter i: a tenth belong to the second one.
inline std::string CoOf() {
  return "CASE WHEN i % 10 = 9 THEN " + std::to_string(HomeCompany() + 1) + " ELSE " + HomeCo() + " END";
}
// The day of counter i of n: spread over the zDays days up to today, the
// last counters on today.
inline std::string DayOf(const std::string& i, long long n, long long zDays = kHomeDays) {
  return "date('now', 'localtime', '-' || (" + std::to_string(zDays - 1) + " - (" + i + ") * " + std::to_string(zDays) +
         " / " + std::to_string(n) + ") || ' days')";
}

inline void HomeMasterRows() {
  const std::string fixed = "1, 1, 1, 1";  // AccBookID, AffltID, UpdateCt (uploaded), State
  Exec(Counter(20) + "INSERT INTO b_type (ct_ID, ct_Name, UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " +
       IdOf('T', "i") + ", '类别' || i, " + HomeCo() + ", " + fixed + " FROM n");
  Exec(Counter(kDepots) + "INSERT INTO b_depot (dp_ID, dp_Name, UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " +
       IdOf('D', "i") + ", '仓库' || i, " + HomeCo() + ", " + fixed + " FROM n");
  Exec(Counter(kCms) + "INSERT INTO b_cmmdt (c_ID, c_Name, c_TypeID, c_UnitBase, c_IsMain, UserCode, AccBookID,"
       " AffltID, UpdateCt, State) SELECT " + IdOf('C', "i") + ", '商品' || i, " + IdOf('T', "i % 20") + ", '个', 1, " + HomeCo() + ", " +
       fixed + " FROM n");
  Exec(Counter(kParts) + "INSERT INTO c_customer (cn_ID, cn_Name, cn_IsCust, cn_IsSupp, cn_FcAR, cn_FcAP, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('A', "i") + ", '往来' || i, 1, 1, (i % 7) * 10.5, (i % 5) * 3.25, " +
       CoOf() + ", " + fixed + " FROM n");
  Exec("INSERT INTO b_fnaccount (fa_ID, fa_Name, UserCode, AccBookID, AffltID, UpdateCt, State) VALUES (" + IdOf('F', "0") +
       ", '现金', " + HomeCo() + ", " + fixed + "), (" + IdOf('F', "1") + ", '银行', " + HomeCo() + ", " +
       fixed + ")");
  Exec(Counter(kCms * kDepots) + "INSERT INTO i_inv (i_ID, i_CmID, i_DepotID, i_Num, i_Amount, i_Min, i_Max, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('I', "i") + ", " + IdOf('C', "i / 4") + ", " + IdOf('D', "i % 4") +
       ", (i % 97) - 3, ((i % 97) - 3) * 5.5, CASE WHEN i % 13 = 0 THEN 50 ELSE 0 END, CASE WHEN i % 17 = 0 THEN 60"
       " ELSE 0 END, " + HomeCo() + ", " + fixed + " FROM n");
}

// The documents of a book of `lines` lines over the `days` days up to today.
inline void HomeDocuments(long long lines, long long days) {
  const long long docs = lines / 10;
  TTransaction tx;
  // documents: type by i % 20, day spread over the three years
  Exec("CREATE TEMP TABLE hd (d INTEGER PRIMARY KEY, ty INTEGER, dt TEXT, cu INTEGER, dp INTEGER, co INTEGER,"
       " au INTEGER);" + Counter(static_cast<int>(docs)) + "INSERT INTO hd SELECT i, CASE i % 20 WHEN 0 THEN 101"
       " WHEN 1 THEN 201 WHEN 2 THEN 122 WHEN 3 THEN 222 WHEN 4 THEN 299 ELSE CASE WHEN i % 2 = 0 THEN 103 ELSE 203"
       " END END, " + DayOf("i", docs, days) + ", i % " + std::to_string(kParts) + ", i % " + std::to_string(kDepots) +
       ", " + CoOf() + ", CASE WHEN i % 50 = 7 AND i >= " + std::to_string(docs - docs * 30 / days) +
       " THEN 0 ELSE 1 END FROM n;");
  Exec("INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_ArDate, sr_CustID, sr_DepotID, sr_Auditing,"
       " AccPer, UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('S', "d") + ", ty, 'D' || printf('%08d', d), dt,"
       " dt, " + IdOf('A', "cu") + ", " + IdOf('D', "dp") + ", au, CAST(strftime('%Y%m', dt) AS INTEGER), co, 1, 1, 1, 1"
       " FROM hd ORDER BY d;");
  Exec(Counter(static_cast<int>(docs * 10)) +
       "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_Unit, sre_Num, sre_BNum,"
       " sre_Price, sre_Amount, sre_BAmount, sre_CostAmount, sre_Auditing, AccPer, UserCode, AccBookID, AffltID, UpdateCt,"
       " State)"
       " SELECT " + IdOf('L', "n.i") + ", " + IdOf('S', "h.d") + ", CASE WHEN h.ty = 299 AND n.i % 2 = 1 THEN 199"
       " ELSE h.ty END, " + IdOf('C', "(h.d * 37 + n.i % 10) % " + std::to_string(kCms)) + ", " + IdOf('D', "h.dp") +
       ", '个', 2, 2, 5.5, 11, 11 + (n.i % 3), 8.25, h.au, CAST(strftime('%Y%m', h.dt) AS INTEGER), h.co, 1, 1, 1, 1"
       " FROM n INNER JOIN hd AS h ON h.d = n.i / 10 ORDER BY n.i;");
  // open items of sales and purchases
  Exec("INSERT INTO f_customer (fc_ID, fc_TypeID, fc_CustID, fc_Date, fc_Amount, fc_RsdAmount, AccPer, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('S', "d") + ", ty, " + IdOf('A', "cu") + ", dt, 110,"
       " CASE WHEN d % 3 = 0 THEN 110 ELSE 0 END, CAST(strftime('%Y%m', dt) AS INTEGER), co, 1, 1, 1, au"
       " FROM hd WHERE ty IN (103, 203, 122, 222);");
  // settlements of a tenth, other income and expense of one in fifty
  Exec("INSERT INTO f_finance (fn_ID, fn_TypeID, fn_Code, fn_CustID, fn_Date, fn_IsSR, fn_Auditing, AccPer, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('N', "d") + ", CASE WHEN d % 50 = 5 THEN 602 WHEN d % 50 = 15"
       " THEN 502 WHEN ty IN (203, 222) THEN 601 ELSE 501 END, 'J' || printf('%08d', d), " + IdOf('A', "cu") +
       ", dt, 0, 1, CAST(strftime('%Y%m', dt) AS INTEGER), co, 1, 1, 1, 1 FROM hd WHERE d % 10 = 5 ORDER BY d;");
  Exec("INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Money, fne_FnAccID, fne_Somm, AccPer,"
       " UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('P', "d") + ", " + IdOf('N', "d") + ", " +
       IdOf('S', "d") + ", CASE WHEN d % 50 = 5 THEN 6101 WHEN d % 50 = 15 THEN 5101 WHEN ty IN (203, 222) THEN 2303"
       " ELSE 1303 END, 99, " + IdOf('F', "d % 2") + ", '结算', CAST(strftime('%Y%m', dt) AS INTEGER), co, 1, 1, 1, 1"
       " FROM hd WHERE d % 10 = 5;");
  Exec("DROP TABLE hd;");
  // CRM and reminders
  Exec(Counter(kResources) + "INSERT INTO c_crmcust (crn_ID, crn_Name, crn_IsCust, crn_CTime, crn_LTime, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('R', "i") + ", '资源' || i, i % 9 = 0, " +
       DayOf("i", kResources) + ", " + DayOf("i", kResources) + ", " + CoOf() + ", 1, 1, 1, 1 FROM n;");
  Exec(Counter(kRecords) + "INSERT INTO c_crmcomm (crc_ID, crc_CRNID, crc_Time, crc_IsDeal, UserCode, AccBookID,"
       " AffltID, UpdateCt, State) SELECT " + IdOf('M', "i") + ", " + IdOf('R', "i % " + std::to_string(kResources)) + ", " +
       DayOf("i", kRecords) + " || ' 10:00:00', i % 20 = 0, " + CoOf() + ", 1, 1, 1, 1 FROM n;");
  Exec(Counter(kNotices) + "INSERT INTO s_notice (nt_ID, nt_Name, nt_Node, nt_Date, nt_End, nt_FromUserID,"
       " nt_ToUserID, UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('E', "i") + ", '提醒' || i, '内容', " +
       DayOf("i", kNotices) + ", 1, " + IdOf('A', "i % 50") + ", " + IdOf('A', "0") + ", " + CoOf() + ", 1, 1, 1, 1 FROM n;");
  tx.Commit();
}

// The kept stock (i_inv) as posting leaves it: per commodity and depot the
// posted lines' quantity and cost (i_invend_v, the stock balance report's
// rows), the quantity issued beyond the stock kept apart as i_Missing.
inline void HomeKeptStock() {
  TTransaction tx;
  Exec("CREATE TEMP TABLE hk (co INTEGER, bk INTEGER, cm BLOB, dp BLOB, n REAL, a REAL, PRIMARY KEY (co, bk, cm, dp));"
       "INSERT INTO hk SELECT UserCode, AccBookID, CmID, DepotID, SUM(Num), SUM(Amount) FROM i_invend_v"
       " GROUP BY UserCode, AccBookID, CmID, DepotID;"
       "UPDATE i_inv SET"
       " i_Num = IFNULL((SELECT n FROM hk WHERE co = UserCode AND bk = AccBookID AND cm = i_CmID AND dp = i_DepotID), 0),"
       " i_Amount = IFNULL((SELECT a FROM hk WHERE co = UserCode AND bk = AccBookID AND cm = i_CmID AND dp = i_DepotID), 0);"
       "UPDATE i_inv SET i_Missing = MAX(-i_Num, 0), i_Num = MAX(i_Num, 0);"
       "DROP TABLE hk;");
  tx.Commit();
}

// The master rows, then the documents of `lines` lines over `days` days and
// the stock they leave.
inline void HomeBook(long long lines, long long days) {
  HomeMasterRows();
  HomeDocuments(lines, days);
  HomeKeptStock();
}

}  // namespace bench

