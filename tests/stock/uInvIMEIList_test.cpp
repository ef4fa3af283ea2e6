// The batch and serial stock lists of the tracked lines, the serial
// generator and the serial files of the import, over documents saved and
// posted through the save route (the fixture's book posts on save).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFixture.h"
#include "StockOracle.h"
#include "stock/uInvIMEIList.h"
#include "support/FileBytes.h"
#include "support/TestDB.h"
#include "support/WorkbookMaker.h"

using namespace savefx;

namespace {

using TSns = std::vector<std::string>;

// The serials of a file: a workbook's first column of its first sheet (by
// content, whatever the name), a text's lines in UTF-8 or GB18030; trimmed,
// empty ones left out, order and repeats kept. What cannot be read answers
// false with the user's message.
TEST(SerialFile, WorkbooksAndTextsGiveTheirSerialsInOrder) {
  TTempDir dir;
  const std::vector<TWbSheet> sheets = {
      {"表1", {WbText(1, 1, " A-01 "), WbText(2, 1, "不读"), WbNum(1, 2, 13800000000.0), WbText(1, 3, "   "),
               WbText(1, 9, "序列9"), WbText(1, 10, "A-01")}},
      {"表2", {WbText(1, 1, "不读")}}};
  const TSns fromBook = {"A-01", "13800000000", "序列9", "A-01"};
  ASSERT_TRUE(MakeXlsx(dir.File("a.xlsx"), sheets));
  ASSERT_TRUE(MakeXlsx(dir.File("inline.txt"), sheets, true));  // a workbook whatever its name
  std::string err;
  ASSERT_TRUE(MakeXls(dir.File("a.xls"), sheets, &err)) << err;
  WriteAll(dir.File("utf8.txt"), "\xEF\xBB\xBF" "序列1\r\n  X2 \n\n\tX3\r");
  WriteAll(dir.File("gbk.txt"), "\xD0\xF2\xC1\xD0\x31\r\nX2\r\n");  // "序列1" in GB18030
  WriteAll(dir.File("empty.xlsx"), "");
  WriteAll(dir.File("bad.xls"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "rubbish");
  struct TCase {
    std::string File;
    bool Ok;
    TSns Want;
    std::string Err;
  };
  const std::vector<TCase> cases = {
      {"a.xlsx", true, fromBook, ""},
      {"a.xls", true, fromBook, ""},
      {"inline.txt", true, fromBook, ""},
      {"utf8.txt", true, {"序列1", "X2", "X3"}, ""},
      {"gbk.txt", true, {"序列1", "X2"}, ""},
      {"empty.xlsx", true, {}, ""},  // no signature: an empty text
      {"bad.xls", false, {}, "文件损坏或格式与内容不符！"},
      {"missing.txt", false, {}, "无法读取文件：" + dir.File("missing.txt")},
  };
  for (const TCase& c : cases) {
    TSns got = {"left over"};
    std::string why;
    EXPECT_EQ(ReadSerialFile(dir.File(c.File), got, why), c.Ok) << c.File;
    EXPECT_EQ(got, c.Want) << c.File;
    EXPECT_EQ(why, c.Err) << c.File;
  }
}

TEST(SerialGenerator, CountsTheDigitRunAtThePositionKeepingWidthPrefixAndSuffix) {
  struct Case {
    std::string start;
    int count, pos;
    TSns want;
    int wantPos;
  };
  const Case cases[] = {
      {"A0099", 3, 5, {"A0099", "A0100", "A0101"}, 5},
      {"0099", 3, 4, {"0099", "0100", "0101"}, 4},
      {"SN-12-B", 3, 7, {"SN-12-B", "SN-13-B", "SN-14-B"}, 5},
      {"AB009-X", 2, 5, {"AB009-X", "AB010-X"}, 5},
      {"AB009-X7", 2, 5, {"AB009-X7", "AB010-X7"}, 5},   // the run at the position, not the last one
      {"AB009-X7", 2, 8, {"AB009-X7", "AB009-X8"}, 8},
      {"99", 2, 2, {"99", "100"}, 2},                      // the counter widens past its width
      {"ABC", 3, 3, {"ABC", "ABC", "ABC"}, 0},             // no digit: copies
      {"批号7号", 2, 4, {"批号7号", "批号8号"}, 3},         // positions count characters
      {"X1", 0, 2, {"X1"}, 2},                             // at least one
  };
  for (const Case& c : cases) {
    int pos = c.pos;
    EXPECT_EQ(GenerateSerials(c.start, c.count, pos), c.want) << c.start << " @" << c.pos;
    EXPECT_EQ(pos, c.wantPos) << c.start;
  }
  int pos = 1;
  EXPECT_EQ(GenerateSerials("A1", 80, pos).size(), 50u);
  pos = 3;
  // the run ends at the position: a long serial counts in its part up to it
  EXPECT_EQ(GenerateSerials("12345678901234567890", 2, pos).back(), "12445678901234567890");
}

class TrackingLists : public SaveFixture {
protected:
  // A tracked line: a batch (shelf life to zTo) or a serial number.
  static void Track(ISuperObject& req, size_t i, const std::string& sn, int kind, const std::string& to = "") {
    ISuperObject l = req.A("SRE").At(i);
    l.SetS("sre_IMEI", sn);
    l.SetI("sre_IsIMEI", kind);
    l.SetS("sre_ShelEDate", to);
  }
  void Save(const ISuperObject& req) {
    ISuperObject ans = Run("ExSave", req);
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  }
  // A line of the editor: commodity, batch or serial, quantity, unit, the
  // stored document it belongs to.
  static ISuperObject EdLine(const std::string& cm, const std::string& sn, double num, const std::string& srID,
                             const std::string& unit = "个", double staleBNum = 0) {
    ISuperObject l = ISuperObject::Object();
    l.SetS("sre_SRID", srID);
    l.SetS("sre_CmID", cm);
    l.SetS("sre_DepotID", kDepotA);
    l.SetS("sre_IMEI", sn);
    l.SetD("sre_Num", num);
    l.SetS("sre_Unit", unit);
    l.SetS("sre_Units", "个(4:箱)");
    l.SetD("sre_BNum", staleBNum);
    l.SetI("State", 1);
    return l;
  }
  static std::string Batches(TInvShelList& list) {
    std::string out;
    for (const ISuperObject& r : list.ShelList()) out += r.S("SN") + "=" + TFun::FloatToStrB(r.D("Num"), 6) + ",";
    return out;
  }
  static TSns Serials(const TInvSNList& list) {
    TSns out;
    for (const ISuperObject& r : list.SNList()) out.push_back(r.S("SN"));
    return out;
  }
};

}  // namespace

// Two lines of one document drawing on one batch: the second is offered what
// the first leaves, counted from the first line's quantity and unit as they
// stand (its stored base quantity is stale); a stored, posted sale edited
// again gets back what it took itself, also a batch it used up.
TEST_F(TrackingLists, BatchesLeaveWhatOtherLinesTakeAndGiveBackTheDocumentsOwn) {
  const std::string purchase = Id('1', 1), sale = Id('2', 1);
  ISuperObject p = Doc(102, purchase, Day(0), kSupp,
                       {{Id('E', 1), kCm1, 10, 100}, {Id('E', 2), kCm1, 5, 50}, {Id('E', 3), kCm1, 2, 20}});
  Track(p, 0, "B1", 1, "2027-06-30");
  Track(p, 1, "B2", 1, "2027-01-31");
  Track(p, 2, "B3", 1, "2028-01-31");
  Save(p);
  // another depot's batch and an unposted draft do not count
  ISuperObject other = Doc(102, Id('1', 2), Day(0), kSupp, {{Id('E', 4), kCm1, 7, 70, kDepotB}});
  Track(other, 0, "B1", 1, "2027-06-30");
  Save(other);

  // a new sale: line 0 takes 0.25 箱 (1 个) of B1; line 1 picks
  ISuperObject lines = ISuperObject::Array();
  lines.Add(EdLine(kCm1, "B1", 0.25, "", "箱", 9));
  lines.Add(EdLine(kCm1, "", 1, ""));
  TInvShelList list;
  list.SetSreData(1, lines);
  list.ReadDataDB(kDepotA);
  EXPECT_EQ(Batches(list), "B2=5,B1=9,B3=2,");  // oldest expiry first
  EXPECT_DOUBLE_EQ(list.GetMaxNum(1, "箱"), 2.25);
  EXPECT_EQ(list.ShelList().At(1).S("InvNum"), "9个");
  EXPECT_EQ(list.ShelList().At(1).S("AuxNum"), "2箱+1个");
  ISuperObject take = list.RtnData(1, 2, "箱");
  EXPECT_EQ(take.S("sre_IMEI"), "B1");
  EXPECT_DOUBLE_EQ(take.D("sre_BNum"), 8);
  EXPECT_EQ(take.S("sre_ShelEDate"), "2027-06-30");

  // the sale stored and posted: 4 of B1 and all of B3
  ISuperObject s = Doc(202, sale, Day(0), kCust, {{Id('E', 5), kCm1, 4, 40}, {Id('E', 6), kCm1, 2, 20}});
  Track(s, 0, "B1", 1);
  Track(s, 1, "B3", 1);
  Save(s);
  TInvShelList fresh;
  ISuperObject newLines = ISuperObject::Array();
  newLines.Add(EdLine(kCm1, "", 1, ""));
  fresh.SetSreData(0, newLines);
  fresh.ReadDataDB(kDepotA);
  EXPECT_EQ(Batches(fresh), "B2=5,B1=6,");

  // editing the stored sale: its own 4 of B1 and 2 of B3 come back; a line
  // added meanwhile takes 2 of B1
  ISuperObject stored = ISuperObject::Array();
  stored.Add(EdLine(kCm1, "B1", 4, sale));
  stored.Add(EdLine(kCm1, "B3", 2, sale));
  stored.Add(EdLine(kCm1, "B1", 2, sale));
  TInvShelList edit;
  edit.SetSreData(0, stored);
  edit.ReadDataDB(kDepotA);
  EXPECT_EQ(Batches(edit), "B2=5,B1=8,B3=0,");
  EXPECT_EQ(edit.SelectIMEI(), 1);
  EXPECT_DOUBLE_EQ(edit.SelectNum(), 4);
  edit.SetSreData(1, stored);
  edit.ReadDataDB(kDepotA);
  EXPECT_EQ(Batches(edit), "B2=5,B1=4,B3=2,");
}

// The serial pick of a line offers the serials in stock that no other line
// of the document carries, and keeps the line's own; a stored, posted sale
// gets back the serials it issued. A receipt learns which typed serials are
// in stock already.
TEST_F(TrackingLists, SerialsOfOtherLinesHiddenTheLinesOwnShownStockedOnesReported) {
  const std::string purchase = Id('1', 1), sale = Id('2', 1);
  ISuperObject p = Doc(102, purchase, Day(0), kSupp,
                       {{Id('E', 1), kCm2, 1, 10}, {Id('E', 2), kCm2, 1, 10}, {Id('E', 3), kCm2, 1, 10}});
  Track(p, 0, "S1", 2);
  Track(p, 1, "S2", 2);
  Track(p, 2, "S3", 2);
  Save(p);
  ISuperObject s = Doc(202, sale, Day(0), kCust, {{Id('E', 4), kCm2, 1, 15}});
  Track(s, 0, "S1", 2);
  Save(s);

  // the stored sale edited: line 0 holds S1 (which it issued), line 1 S2
  ISuperObject lines = ISuperObject::Array();
  lines.Add(EdLine(kCm2, "S1", 1, sale));
  lines.Add(EdLine(kCm2, "S2", 1, sale));
  lines.Add(EdLine(kCm1, "S3", 1, sale));  // another commodity's serial text hides nothing
  TInvSNList list;
  list.SetSreData(0, lines);
  list.ReadDataDB(kDepotA);
  EXPECT_EQ(Serials(list), (TSns{"S1", "S3"}));
  list.SetSreData(1, lines);
  list.ReadDataDB(kDepotA);
  EXPECT_EQ(Serials(list), (TSns{"S2", "S3"}));
  list.ReadDataDB(kDepotB);
  EXPECT_TRUE(Serials(list).empty());

  // a new document sees S1 sold
  ISuperObject fresh = ISuperObject::Array();
  fresh.Add(EdLine(kCm2, "", 1, ""));
  list.SetSreData(0, fresh);
  list.ReadDataDB(kDepotA);
  EXPECT_EQ(Serials(list), (TSns{"S2", "S3"}));

  // receipts: S2 and S3 are in stock, S1 was sold, S9 never came; the stored
  // purchase that brought them in does not count against itself
  EXPECT_EQ(TInvSNList::InStock(kCm2, {"S1", "S9", "S3", "S2"}, ""), (TSns{"S3", "S2"}));
  EXPECT_TRUE(TInvSNList::InStock(kCm2, {"S2", "S3"}, purchase).empty());
  EXPECT_TRUE(TInvSNList::InStock(kCm1, {"S2"}, "").empty());
  EXPECT_EQ(TInvSNList::InStockMess(2), "有2个序列号已在库存中，已自动取消选择！");
}

namespace {

// A serial number stands for one piece: once it is sold, a second sale of it
// is refused by the save with a message naming it, as is a sale from a depot
// it never came into and a sale naming it twice; the stored sale saved again
// keeps its own serial, and a return brings the serial back for a new sale.
TEST_F(TrackingLists, ASerialLeftTheDepotCannotBeSoldAgain) {
  ISuperObject p = Doc(102, Id('1', 7), Day(0), kSupp, {{Id('E', 71), kCm2, 1, 10}, {Id('E', 72), kCm2, 1, 10}});
  Track(p, 0, "SN-1", 2);
  Track(p, 1, "SN-2", 2);
  Save(p);
  const std::string first = Id('2', 7);
  ISuperObject s1 = Doc(202, first, Day(0), kCust, {{Id('E', 73), kCm2, 1, 15}});
  Track(s1, 0, "SN-1", 2);
  Save(s1);
  const int64_t docs = Count(diSR, "State = 1");

  struct TCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> lines;  // serial, depot
    std::string mess;
  };
  const std::vector<TCase> cases = {
      {"sold already", {{"SN-1", kDepotA}}, "序列号SN-1不在"},
      {"never in that depot", {{"SN-2", kDepotB}}, "序列号SN-2不在"},
      {"twice in one sale", {{"SN-2", kDepotA}, {"SN-2", kDepotA}}, "序列号SN-2在本单中重复出库，请检查！"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TLine> lines;
    for (size_t i = 0; i < c.lines.size(); ++i) lines.push_back({"", kCm2, 1, 15, c.lines[i].second});
    ISuperObject s2 = Doc(202, "", Day(0), kCust, lines);
    for (size_t i = 0; i < c.lines.size(); ++i) Track(s2, i, c.lines[i].first, 2);
    const ISuperObject ans = Run("ExSave", s2);
    EXPECT_FALSE(Ok(ans)) << ans.AsJSon();
    EXPECT_EQ(TJons::S(ans, reqkey::ResultMess).rfind(c.mess, 0), 0u) << TJons::S(ans, reqkey::ResultMess);
    EXPECT_EQ(Count(diSR, "State = 1"), docs) << "nothing of a refused sale is stored";
  }
  EXPECT_NE(TJons::S(Run("ExSave", [&] {
                       ISuperObject s = Doc(202, "", Day(0), kCust, {{"", kCm2, 1, 15}});
                       Track(s, 0, "SN-1", 2);
                       return s;
                     }()),
                     reqkey::ResultMess)
                .find("仓"),
            std::string::npos)
      << "the message names the depot";

  // the stored sale saved again keeps the serial it issued itself
  Save(s1);
  // the serial returned comes back into stock and sells again
  ISuperObject back = Doc(222, Id('3', 7), Day(0), kCust, {{Id('E', 74), kCm2, 1, 15}});
  Track(back, 0, "SN-1", 2);
  Save(back);
  ISuperObject again = Doc(202, "", Day(0), kCust, {{"", kCm2, 1, 15}});
  Track(again, 0, "SN-1", 2);
  Save(again);
  EXPECT_EQ(stockoracle::StockDiff(), "");

  // a book that audits by hand: two sales of SN-2 wait unposted; the first
  // audited takes it, the second's audit is refused and posts nothing
  AuditByHand(true);
  std::vector<std::string> waiting;
  for (int i = 0; i < 2; ++i) {
    ISuperObject s = Doc(202, "", Day(0), kCust, {{"", kCm2, 1, 15}});
    Track(s, 0, "SN-2", 2);
    const ISuperObject ans = Run("ExSave", s);
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
    waiting.push_back(TJons::S(ans.O(reqkey::SR), "sr_ID"));
  }
  EXPECT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + waiting[0] + R"("})")));
  const ISuperObject refused = Run("ExAudit", R"({"sr_ID":")" + waiting[1] + R"("})");
  EXPECT_FALSE(Ok(refused));
  EXPECT_EQ(TJons::S(refused, reqkey::ResultMess).rfind("序列号SN-2不在", 0), 0u) << refused.AsJSon();
  EXPECT_EQ(SQLiteDB->GetValueI(diSR, "sr_ID = " + TSqlMerge::X(waiting[1]), "sr_Auditing"), 0);
  EXPECT_EQ(stockoracle::StockDiff(), "");
}

}  // namespace
