// The account journal read as it was read before its entries were ordered
// here: the same rows, member for member (names, kinds, values), in the same
// order, over a small book of the cases its order and balance turn on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObjectText.h"
#include "core/uUserContext.h"
#include "reports/uReportBase.h"
#include "reports/uRTranDB.h"
#include "reports/uReportPartners.h"
#include "reports/uReportsRoutes.h"
#include "stock/SaveFixture.h"

using namespace savefx;

namespace {

// The journal as the program read it before: the engine ordered the entries
// (ORDER BY account, day, document and entry rows) and the rows were made by
// the report base's generic reader, then completed. Its openings and the
// conditions on its entries are the program's own (they are unchanged).
class TJournalBefore : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};

ISuperObject TJournalBefore::ReadList(const ISuperObject& zQryPam) {
  const std::string from = " FROM " + TSqlMerge::T(diFn) + " AS Fn INNER JOIN " + TSqlMerge::T(diFnE) +
                           " AS FnE ON FnE.fne_FNID = Fn.fn_ID INNER JOIN " + TSqlMerge::T(diSbjcode) +
                           " AS SJ ON SJ.sc_ID = FnE.fne_SbjCode INNER JOIN " + TSqlMerge::T(diFnAcc) +
                           " AS AC ON AC.fa_ID = FnE.fne_FnAccID ";
  const ISuperObject opens = ExecRows(TRTranDB::OpeningSql(zQryPam));

  // The handler's and the partner's ids stand where their names go: the
  // names are put in from the partners read apart (an id of no partner
  // shows as empty, as the outer joins read it). The account's id is read as
  // stored (the row's text of a blob id is its hexadecimal, made once for
  // each account's run of rows).
  TReportSql sql(
      "SELECT AC.fa_Name AS 账户, AC.fa_ID AS fa_ID, Fn.fn_Date AS 日期, RE.re_Name AS 单据类型,"
      " Fn.fn_GuyID AS 经手人, Fn.fn_CustID AS cn_ID, '' AS cn_CoName, '' AS cn_Name,"
      " CASE WHEN SJ.sc_IO < 0 THEN FnE.fne_Money ELSE 0 END AS 支出,"
      " CASE WHEN SJ.sc_IO > 0 THEN FnE.fne_Money ELSE 0 END AS 收入, FnE.fne_Somm AS 备注" +
      from + " INNER JOIN " + TSqlMerge::T(diRecordno) + " AS RE ON RE.re_ID = Fn.fn_TypeID");
  DefWhere(sql, zQryPam, "Fn");
  TRTranDB::EntryWhere(sql, zQryPam, true);
  DateWhere(sql, "AND", zQryPam);
  ClosingWhere(sql, "AND", "Fn.fn_Date", zQryPam);
  // A day's entries in the order their documents were made (the row order
  // of the documents: a save updates a document in place), never by their
  // codes, whose prefixes differ by type.
  sql += " AND Fn.fn_TypeID < " + std::to_string(TRTranDB::cOpeningType) +
         " ORDER BY FnE.fne_FnAccID, Fn.fn_Date, Fn.rowid, FnE.rowid";
  // each row's handler and partner, found as the row is read (their names
  // are read after, all at once)
  TReportPartners partners;
  std::vector<const TReportPartner*> of;  // two a row: the handler, the partner
  std::string made;
  auto idText = [&](const ISuperObject& zID) -> std::string_view {
    if (const std::string* t = SuperTextOf(zID)) return *t;
    return made = zID.AsString();
  };
  size_t guyAt = 0, custAt = 0;
  // room for the name and the balance
  const ISuperObject rows = ExecRows(sql, 2, [&](const ISuperObject& zRow) {
    if (of.empty()) {
      guyAt = PlaceOf(zRow, "经手人");
      custAt = PlaceOf(zRow, col::cn_ID);
    }
    const TMembers m = zRow.Members();
    for (const size_t at : {guyAt, custAt}) of.push_back(partners.Note(idText(m[at].second)));
  });

  std::map<std::string, double> opening;
  for (const ISuperObject& o : opens) opening[o.S(col::fne_FnAccID)] = TFun::RoundFloatEx(o.D("Money"), 2);
  // the running balance per account, and each account's first row
  std::map<std::string, size_t> first;
  std::string acc;
  double balance = 0;
  // the statement's columns by their place in every row, found once
  auto place = [&](std::string_view zKey) { return rows.Length() > 0 ? PlaceOf(rows.Elements()[0], zKey) : 0; };
  const size_t idAt = place(col::fa_ID), typeAt = place("单据类型"), inAt = place("收入"), outAt = place("支出");
  partners.Read();
  const ISuperObject none = ISuperObject::String("");
  for (size_t i = 0; i < rows.Length(); ++i) {
    const ISuperObject& r = rows.Elements()[i];
    const TReportPartner* guy = of[i * 2] && of[i * 2]->ID ? of[i * 2] : nullptr;
    const TReportPartner* cust = of[i * 2 + 1] && of[i * 2 + 1]->ID ? of[i * 2 + 1] : nullptr;
    r.SetO("经手人", guy ? guy->Name : none);
    // a partner's id reads as the row holds it already (the same text):
    // replaced only where no partner is (the value made for it is freed)
    if (!cust) r.SetO(col::cn_ID, none);
    r.SetO(col::cn_CoName, cust ? cust->CoName : none);
    r.SetO(col::cn_Name, cust ? cust->Name : none);
    const TMembers m = r.Members();
    const ISuperObject& id = m[idAt].second;
    if (!id.TextEquals(acc)) {
      acc = id.AsString();
      const auto it = opening.find(acc);
      balance = it == opening.end() ? 0 : it->second;
    }
    if (!m[typeAt].second.TextEquals("期初")) first.try_emplace(acc, i);
    balance = TFun::RoundFloatEx(balance + m[inAt].second.AsDouble() - m[outAt].second.AsDouble(), 2);
    // neither is a column of the statement (adding may move the members: last)
    r.AddMember("往来单位", cust ? cust->Shown : none);
    r.AddMember("余额", ISuperObject::Double(balance));
  }
  // each opening right before its account's first row, or at the end
  std::vector<std::vector<ISuperObject>> before(rows.Length() + 1);
  for (const ISuperObject& o : opens) {
    const std::string id = o.S(col::fne_FnAccID);
    if (id.empty()) continue;
    o.SetS("单据类型", "期初");
    o.SetD("Money", opening[id]);
    o.SetD("余额", opening[id]);
    const auto it = first.find(id);
    before[it == first.end() ? rows.Length() : it->second].push_back(o);
  }
  ISuperObject out = ISuperObject::Array();
  out.Reserve(rows.Length() + opens.Length());
  for (size_t i = 0; i <= rows.Length(); ++i) {
    for (const ISuperObject& o : before[i]) out.Add(o);
    if (i < rows.Length()) out.Add(rows.Elements()[i]);
  }
  return out;
}

const std::string kAcc2 = Id('F', 2), kAcc3 = Id('A', 3), kAccOther = Id('F', 4);
const std::string kWang = Id('B', 1), kZhao = Id('B', 2), kGone = Id('B', 7), kGuy = Id('B', 9);

class JournalRows : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterReportsRoutes();
    TReportRegistry::Get().Register<TJournalBefore>("TJournalBefore", {"Fn.fn_Date"});
    // by their ids: kAcc3 (A…3), kAcc (F…1), kAcc2 (F…2), whatever the order
    // of their names or of the types and days of their entries
    Put(diFnAcc, R"({"fa_ID":")" + kAcc2 + R"(","fa_Name":"银行","fa_Code":"02"})");
    Put(diFnAcc, R"({"fa_ID":")" + kAcc3 + R"(","fa_Name":"备用金","fa_Code":"03"})");
    Put(diFnAcc, R"({"fa_ID":")" + kAccOther + R"(","fa_Name":"外币","fa_Code":"04"})");
    Put(diCust, R"({"cn_ID":")" + kWang + R"(","cn_Name":"王五","cn_CoName":"王记","cn_IsCust":1})");
    Put(diCust, R"({"cn_ID":")" + kZhao + R"(","cn_Name":"赵六","cn_IsSupp":1})");
    Put(diCust, R"({"cn_ID":")" + kGuy + R"(","cn_Name":"小李"})");
    In = SQLiteDB->GetValueI("SELECT MIN(sc_ID) AS N FROM s_sbjcode WHERE sc_IO > 0", "N");
    Out = SQLiteDB->GetValueI("SELECT MIN(sc_ID) AS N FROM s_sbjcode WHERE sc_IO < 0", "N");
    Neither = SQLiteDB->GetValueI("SELECT MIN(sc_ID) AS N FROM s_sbjcode WHERE sc_IO = 0", "N");
  }
  void TearDown() override {
    TReportRegistry::Get().Remove("TJournalBefore");
    SaveFixture::TearDown();
  }
  static std::string Day(int k) { return TFun::DateToStrA(OpenFrom() + k); }

  struct TDoc {
    int Type;
    int Day;
    std::string Cust, Guy;
    struct TE {
      long long Sbj;
      std::string Money;  // SQL: a number, NULL
      std::string Acc;    // "" for none
      std::string Somm;   // SQL: a text, NULL
    };
    std::vector<TE> Entries;
    int State = 1, Auditing = 1;
    long long Company = 0;  // 0: the book's
  };
  // Writes a document and its entries as they are stored, in this order
  // (their rows follow it).
  std::string Write(const TDoc& d) {
    const std::string id = Id('D', 100 + ++FSeq);
    const long long co = d.Company ? d.Company : UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
    const std::string scope = std::to_string(co) + ", " + std::to_string(bk) + ", 1";
    SQLiteDB->ExecSql("INSERT INTO f_finance (fn_ID, fn_TypeID, fn_Code, fn_CustID, fn_GuyID, fn_Date, fn_Auditing,"
                      " UserCode, AccBookID, AffltID, State) VALUES (" + TSqlMerge::X(id) + ", " +
                      std::to_string(d.Type) + ", 'J" + std::to_string(100 - FSeq) + "', " + SqlId(d.Cust) + ", " +
                      SqlId(d.Guy) + ", '" + Day(d.Day) + "', " + std::to_string(d.Auditing) + ", " + scope +
                      ", " + std::to_string(d.State) + ")");
    Rewrite(id, d, co);
    return id;
  }
  // Writes the document's entries anew, as a save of the document does (the
  // document keeps its row, its entries take new ones).
  void Rewrite(const std::string& id, const TDoc& d, long long co = 0) {
    if (!co) co = UserMainCtx()->E_ID();
    const std::string scope = std::to_string(co) + ", " + std::to_string(UserMainCtx()->B_ID()) + ", 1";
    SQLiteDB->ExecSql("DELETE FROM f_financee WHERE fne_FNID = " + TSqlMerge::X(id));
    for (const TDoc::TE& e : d.Entries)
      SQLiteDB->ExecSql("INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Money, fne_FnAccID,"
                        " fne_Somm, UserCode, AccBookID, AffltID, State) VALUES (" + TSqlMerge::X(Id('E', 300 + ++FSeq)) +
                        ", " + TSqlMerge::X(id) + ", zeroblob(16), " + std::to_string(e.Sbj) + ", " + e.Money + ", " +
                        SqlId(e.Acc) + ", " + e.Somm + ", " + scope + ", 1)");
  }

  // An id as SQL: its blob, NULL for none.
  static std::string SqlId(const std::string& v) { return v.empty() ? std::string("NULL") : TSqlMerge::X(v); }
  // A row as "name:kind:value" members in order.
  static std::string Members(const ISuperObject& r) {
    std::string s;
    for (const auto& [name, v] : r.Members())
      s += std::string(name) + ":" + std::to_string(v ? static_cast<int>(v.DataType()) : -1) + ":" +
           (v ? v.AsJSon() : "null") + " | ";
    return s;
  }
  static std::vector<std::string> Rows(const std::string& cls, const ISuperObject& q) {
    const std::unique_ptr<TReportBase> r = TReportRegistry::Get().Create(cls);
    std::vector<std::string> out;
    for (const ISuperObject& row : r->ReadList(q)) out.push_back(Members(row));
    return out;
  }

  long long In = 0, Out = 0, Neither = 0;
  int FSeq = 0;
};

// The book: documents written in an order that is neither their types' nor
// their days' (the engine finds them by type and day), several on one day
// in several documents, one document with entries of two accounts in turn
// and saved again after a later one (its entries newer than that one's),
// entries before the range (an opening) and of the opening type, an account
// with an opening and no entry in the range, an account with no entry at
// all, a partner that is gone, a handler, entries on both range edges and
// outside them, a money that is NULL, one of a subject of neither side,
// entries of no account, of an account or a type that is not there, and
// documents that do not count (void, not audited, another company's).
TEST_F(JournalRows, AreTheRowsReadBeforeMemberForMemberAndInOrder) {
  const TDoc first{602, 5, kWang, kGuy, {{In, "10", kAcc2, "'甲'"}, {In, "20", kAcc, "'乙'"}, {Out, "5", kAcc2, "NULL"}}};
  const std::string firstID = Write(first);
  Write({502, 5, kZhao, "", {{Out, "7", kAcc, "'丙'"}, {Out, "3.25", kAcc2, "''"}}});
  Rewrite(firstID, first);  // saved again: still the day's first document, its entries now the newest
  Write({501, 5, kGone, kGuy, {{Out, "2", kAcc, "' 空格 '"}}});
  Write({602, 7, "", "", {{In, "1.1", kAcc, "NULL"}, {In, "NULL", kAcc2, "NULL"}}});
  Write({601, 3, kWang, "", {{In, "100", kAcc2, "'首日'"}, {Neither, "4", kAcc, "NULL"}, {In, "9", "", "NULL"}}});
  Write({602, 3, kZhao, kGone, {{In, "0.1", kAcc, "NULL"}, {In, "0.2", kAcc, "NULL"}}});
  Write({501, 9, kWang, "", {{Out, "8", kAcc, "'末日'"}}});
  Write({502, 10, kWang, "", {{Out, "1000", kAcc, "NULL"}}});  // after the range
  Write({602, 1, "", "", {{In, "50", kAcc3, "NULL"}, {In, "30", kAcc2, "NULL"}}});  // before it
  Write({901, 4, "", "", {{In, "500", kAcc, "'期初'"}}});  // the opening type, whatever its day
  Write({602, 5, kWang, "", {{In, "70", kAcc, "NULL"}}, 0});   // void
  Write({602, 5, kWang, "", {{In, "71", kAcc, "NULL"}}, 1, 0});  // not audited
  Write({602, 5, kWang, "", {{In, "72", kAcc, "NULL"}}, 1, 1, 999});  // another company's
  Write({502, 5, kZhao, "", {{Out, "6", kAcc, "NULL"}, {In, "0.3", kAcc2, "NULL"}}});
  // a day whose only money received is NULL beside entries that do not
  // count: of an account and of a type that are not there (the NULL reads
  // as the kind of the money of the entries that count)
  const long long noType = SQLiteDB->GetValueI(
      "SELECT MIN(re_ID + 1) AS N FROM s_recordno WHERE re_ID BETWEEN 1 AND 800 AND re_ID + 1 NOT IN"
      " (SELECT re_ID FROM s_recordno)", "N");
  ASSERT_GT(noType, 0);
  Write({602, 11, "", "", {{In, "NULL", kAcc2, "NULL"}, {In, "5.5", Id('C', 8), "NULL"}}});
  Write({static_cast<int>(noType), 11, "", "", {{In, "6.5", kAcc2, "NULL"}}});

  auto q = [](std::initializer_list<std::pair<const char*, std::string>> kv) {
    ISuperObject o = ISuperObject::Parse(R"({"DateF":"Fn.fn_Date"})");
    for (const auto& [k, v] : kv) o.SetS(k, v);
    return o;
  };
  struct TCase {
    const char* What;
    ISuperObject Query;
    size_t AtLeast;  // rows the case must show, so that it reads what it means to
  };
  const TCase cases[] = {
      {"the range with both edges", q({{"SDate", Day(3)}, {"EDate", Day(9)}}), 15},
      {"one day of many documents", q({{"SDate", Day(5)}, {"EDate", Day(5)}}), 9},
      {"no entry in range: the openings alone", q({{"SDate", Day(8)}, {"EDate", Day(8)}}), 3},
      {"no start: the opening type only", q({{"EDate", Day(9)}}), 15},
      {"a range given backwards", q({{"SDate", Day(9)}, {"EDate", Day(3)}}), 15},
      {"one account", q({{"SDate", Day(3)}, {"EDate", Day(9)}, {"AccID", kAcc2}}), 5},
      {"one partner", q({{"SDate", Day(2)}, {"EDate", Day(9)}, {"CustID", kWang}}), 4},
      {"one handler", q({{"SDate", Day(2)}, {"EDate", Day(9)}, {"GuyID", kGuy}}), 4},
      {"a partner that is gone", q({{"SDate", Day(2)}, {"EDate", Day(9)}, {"CustID", kGone}}), 1},
      {"entries of no account or type beside a NULL", q({{"SDate", Day(11)}, {"EDate", Day(11)}}), 2},
  };
  for (const TCase& c : cases) {
    const std::vector<std::string> want = Rows("TJournalBefore", c.Query), got = Rows("TRTranDB", c.Query);
    EXPECT_GE(want.size(), c.AtLeast) << c.What;
    ASSERT_EQ(got.size(), want.size()) << c.What;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << c.What << ", row " << i;
  }
}

}  // namespace
