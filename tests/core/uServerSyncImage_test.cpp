// The rows of an upload kept as read, and their stamping: a row still exactly
// as it went up takes the stamp; a row changed here since in any way (a
// text, its letter case, a number, an identifier, a NULL) keeps its mark, as
// does a row that was stamped meanwhile or is gone.

#include "core/uServerSyncImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSyncDBRead.h"
#include "support/TestDB.h"

namespace {

struct TCase {
  const char* Name;
  std::function<void(const std::string& where)> Change;  // the change made after the read (none: empty)
  bool Stamped;                                          // whether the stamp reaches the row
};

void Exec(const std::string& sql) { SQLiteDB->ExecSql(sql); }

TEST(ServerSyncImages, OnlyRowsStillAsTheyWentUpTakeTheStamp) {
  TTestDB db;
  TTestLogon logon;
  const TCase cases[] = {
      {"unchanged", nullptr, true},
      {"name edited", [](const std::string& w) { Exec("UPDATE b_cmmdt SET c_Name = '改过' WHERE " + w); }, false},
      {"edited and edited back",
       [](const std::string& w) {
         Exec("UPDATE b_cmmdt SET c_Name = '改过' WHERE " + w);
         Exec("UPDATE b_cmmdt SET c_Name = 'Bolt' WHERE " + w);
       },
       true},
      {"letter case", [](const std::string& w) { Exec("UPDATE b_cmmdt SET c_Name = 'BOLT' WHERE " + w); }, false},
      {"price", [](const std::string& w) { Exec("UPDATE b_cmmdt SET c_Price = 2.5000001 WHERE " + w); }, false},
      {"integer", [](const std::string& w) { Exec("UPDATE b_cmmdt SET c_CodeIdx = 1 WHERE " + w); }, false},
      {"identifier", [](const std::string& w) { Exec("UPDATE b_cmmdt SET c_TypeID = x'0A0B' WHERE " + w); }, false},
      {"text to NULL", [](const std::string& w) { Exec("UPDATE b_cmmdt SET c_Spec = NULL WHERE " + w); }, false},
      {"written again as it was",
       [](const std::string& w) { Exec("UPDATE b_cmmdt SET c_Name = c_Name, UpdateCt = 0 WHERE " + w); }, true},
      {"stamped meanwhile", [](const std::string& w) { Exec("UPDATE b_cmmdt SET UpdateCt = 3 WHERE " + w); }, false},
      {"deleted", [](const std::string& w) { Exec("DELETE FROM b_cmmdt WHERE " + w); }, false},
  };
  std::vector<std::string> ids;
  for (const TCase& c : cases) {
    const std::string id = NewRecordID();
    ids.push_back(id);
    ISuperObject row = ISuperObject::Object();
    row.SetS("c_ID", id);
    row.SetS("c_Name", "Bolt");
    row.SetS("c_Code", "007");
    row.SetS("c_Spec", c.Name);
    row.SetD("c_Price", 2.5);
    row.SetS("c_TypeID", NewRecordID());
    row.SetI("State", 1);
    ASSERT_GT(SQLiteDB->Ignore(diCmmdt, row), 0);
  }

  TServerSyncImages images;
  ISuperObject upload = TServerSyncDBRead().LocalData(false, &images);
  ASSERT_TRUE(upload);
  EXPECT_TRUE(upload.B(cSyncAskStamps)) << "an upload that keeps its rows asks for stamps";
  ASSERT_EQ(images.Rows(), std::size(cases));
  ASSERT_EQ(upload.O("Data").A("b_cmmdt").Length(), std::size(cases));

  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].Change) cases[i].Change("c_ID = x'" + ids[i] + "'");

  EXPECT_THROW(images.Stamp(41, "2026-12-13 10:00:00"), std::logic_error) << "only inside a transaction";
  int64_t stamped = 0;
  RunInTransaction([&] { stamped = images.Stamp(41, "2026-12-13 10:00:00"); });

  int64_t expected = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].Name);
    ISuperObject row = SQLiteDB->GetRow(diCmmdt, "c_ID = x'" + ids[i] + "'", "UpdateCt,UpdateDate");
    if (cases[i].Stamped) {
      ++expected;
      ASSERT_TRUE(row);
      EXPECT_EQ(row.I("UpdateCt"), 41);
      EXPECT_EQ(row.S("UpdateDate"), "2026-12-13 10:00:00");
    } else if (row) {
      EXPECT_NE(row.I("UpdateCt"), 41);
    }
  }
  EXPECT_EQ(stamped, expected);
  EXPECT_FALSE(SQLiteDB->GetRow(diCmmdt, "c_ID = x'" + ids.back() + "'", "c_ID")) << "a gone row stays gone";
}

// Without images the upload is as it always was: no stamps asked for.
TEST(ServerSyncImages, AnUploadWithoutImagesAsksForWholeRows) {
  TTestDB db;
  TTestLogon logon;
  ISuperObject row = ISuperObject::Object();
  row.SetS("c_ID", NewRecordID());
  row.SetS("c_Name", "Nut");
  ASSERT_GT(SQLiteDB->Ignore(diCmmdt, row), 0);
  ISuperObject upload = TServerSyncDBRead().LocalData(false);
  ASSERT_TRUE(upload);
  EXPECT_FALSE(upload.Has(cSyncAskStamps));
  EXPECT_EQ(upload.O("Data").A("b_cmmdt").Length(), 1u);
}

// The upload as it goes up, written as text straight from the marked rows'
// columns, is byte for byte the upload made as values and printed, over a
// table of tricky stored values in the text, number and identifier columns
// of two tables, in every way a run reads: with and without images, a run
// that fills up within a table or after a single row (More), a full
// resynchronisation. So are its form field on the wire, its held-back rows,
// its images, and the uploaded rows read back from the text (what an answer
// of whole rows is judged against), also when written over the text of a
// former upload.
TEST(ServerSyncUpload, TheUploadWrittenAsTextIsTheUploadMadeAsValuesByteForByte) {
  TTestDB db;
  TTestLogon logon;
  const char* values[] = {
      "'say \"hi\"'", "'back\\slash\\'", "char(1,2,8,9,10,12,13,27,31,127)", "'商品名称 规格'",
      "'😀 𝄞 four bytes'", "CAST(x'EDA080EDB080' AS TEXT)", "CAST(x'FF41C080E282' AS TEXT)",
      "CAST(x'4100420043' AS TEXT)", "NULL", "''", "'null'", "'0012'", "' 12 '", "'a``b~~c'",
      "9223372036854775807", "-9223372036854775808", "0.1", "1e300", "5e-324", "-0.0", "1.0/3", "1e999",
      "3.0", "x'0A0B'", "x'00000000000000000000000000000000'", "'1e5'"};
  for (const char* v : values) {
    const std::string id = NewRecordID();
    ISuperObject row = ISuperObject::Object();
    row.SetS("c_ID", id);
    row.SetS("c_Name", "Bolt");
    row.SetI("State", 1);
    ASSERT_GT(SQLiteDB->Ignore(diCmmdt, row), 0);
    const std::string all = v;
    Exec("UPDATE b_cmmdt SET c_Name = " + all + ", c_Spec = " + all + ", c_Price = " + all + ", c_CodeIdx = " + all +
         ", c_TypeID = " + all + " WHERE c_ID = x'" + id + "'");
    ISuperObject depot = ISuperObject::Object();
    depot.SetS("dp_ID", NewRecordID());
    depot.SetS("dp_Name", "仓库");
    ASSERT_GT(SQLiteDB->Ignore(diDepot, depot), 0);
    Exec("UPDATE b_depot SET dp_Name = " + all + ", dp_IsPos = " + all + " WHERE dp_ID = x'" +
         depot.S("dp_ID") + "'");
  }
  struct TRun {
    const char* Name;
    bool Images;
    int64_t Most;
    bool All;
  };
  const TRun runs[] = {{"with images", true, 20000, false},
                       {"without images", false, 20000, false},
                       {"full within a table", true, 7, false},
                       {"full after the first table", true, static_cast<int64_t>(std::size(values)), false},
                       {"one row", true, 1, false},
                       {"a full resynchronisation", true, 20000, true}};
  const int64_t most = TServerSyncDBRead::MaxUploadRows;
  auto dataField = [](const std::vector<std::string>& fields) {
    for (const std::string& f : fields)
      if (f.starts_with("Data=")) return f;
    return std::string();
  };
  for (const TRun& r : runs) {
    SCOPED_TRACE(r.Name);
    TServerSyncDBRead::MaxUploadRows = r.Most;
    TServerSyncImages made, written;
    ISuperObject old = TServerSyncDBRead().LocalData(r.All, r.Images ? &made : nullptr);
    ASSERT_TRUE(old);
    TServerSyncDBRead::TUpload up;
    ASSERT_TRUE(TServerSyncDBRead().LocalUpload(r.All, r.Images ? &written : nullptr, up));
    EXPECT_EQ(up.More, old.B("More"));
    EXPECT_EQ(up.NotData.AsJSon(), old.O("NotData").AsJSon());
    old.Delete("More");
    old.Delete("NotData");
    EXPECT_EQ(up.Text, old.AsJSon());
    EXPECT_EQ(written.Rows(), made.Rows());
    EXPECT_EQ(dataField(JsonToPostList(GetPostJson("DataServerSync", "DataSync", nullptr), &up.Text)),
              dataField(JsonToPostList(GetPostJson("DataServerSync", "DataSync", old))));
    EXPECT_EQ(TServerSyncDBRead::UploadedRows(up.Text).AsJSon(), old.O("Data").AsJSon());
    // written over a former upload's longer text, whose room it takes: the
    // same bytes, none of the former left
    TServerSyncImages again;
    TServerSyncDBRead::TUpload over;
    over.Text = std::string(2 * up.Text.size() + 64, '\x7f');
    ASSERT_TRUE(TServerSyncDBRead().LocalUpload(r.All, r.Images ? &again : nullptr, over));
    EXPECT_EQ(over.Text, up.Text);
    EXPECT_EQ(again.Rows(), made.Rows());
  }
  TServerSyncDBRead::MaxUploadRows = most;
  EXPECT_EQ(TServerSyncDBRead::UploadedRows("{\"LT\":1,").AsJSon(), "") << "a text that is no upload holds no rows";
}

}  // namespace
