// The commands a document's state allows, as a table over every family of
// document editor (each with the buttons its types' bars hold) and every
// state; the audit right of the save actions; what deleting a line does.
#include "ui/uDocRules.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Words(const std::string& zText) {
  std::istringstream in(zText);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The commands the rule may decide on each family's bar (the types' tool
// lists without New, PriStt, PrvStt, HList, Exit and the assembly's
// SaveTemp, which no state touches).
const char* const kOrder = "Save SaveNew SaveAdu SaveUnAdu SaveDraft Close UnClose Exp Print Preview Log Notice Share "
                           "ToExcel Input";                                    // 101 采购订单
const char* const kSaleOrder = "Save SaveNew SaveAdu SaveUnAdu SaveDraft Close UnClose Exp ExpToPur Print Preview Log "
                               "Notice Share ToExcel Input";                   // 201 销售订单
const char* const kReceipt = "Save SaveNew SaveAdu SaveUnAdu SaveDraft Print Preview Log Notice Share ToExcel Input";
const char* const kAssembly = "Save SaveNew SaveAdu SaveUnAdu Print Preview Log Notice Share ToExcel";
const char* const kFund = "Save SaveNew SaveAdu SaveUnAdu Print Preview Log Notice Share ToExcel Input";  // 501 603 301
// 860 生产计划 and 851 工程项目: a submission stands for the audit, always by
// hand; a state other than 1 or 4 is only looked at.
const char* const kPlan = "Save SaveAdu SaveUnAdu Print Preview Log ToExcel";
const char* const kFundExp = "Save SaveNew SaveAdu SaveUnAdu Print Preview Log Notice Share Exp ToExcel Input";  // 502

TDocState St(TSeal zSeal, bool zByHand, bool zMonthClosed = false) {
  TDocState s;
  s.Seal = zSeal;
  s.BookAudits = zByHand;
  s.MonthClosed = zMonthClosed;
  return s;
}

struct TCase {
  const char* Family;
  const char* Bar;
  TDocState State;
  const char* On;  // the bar's commands enabled; every other one is disabled
};

}  // namespace

TEST(DocCommands, EveryFamilyAndState) {
  const TCase cases[] = {
      // a book that audits by hand
      {"order new", kOrder, St(tslNode, true), "Save SaveNew SaveAdu SaveDraft Input"},
      {"order saved", kOrder, St(tslEdit, true), "Save SaveNew SaveAdu SaveDraft Close Print Preview Log ToExcel"},
      {"order audited", kOrder, St(tslAudit, true),
       "SaveUnAdu SaveDraft Close Exp Print Preview Log Notice Share ToExcel"},
      {"order closed", kOrder, St(tslClose, true), "Save SaveNew SaveAdu SaveDraft UnClose"},
      {"order voided", kOrder, St(tslLock, true), ""},
      {"order deleted", kOrder, St(tslDel, true), ""},
      {"order saved, month closed", kOrder, St(tslEdit, true, true), "Print Preview Log ToExcel"},
      {"order audited, month closed", kOrder, St(tslAudit, true, true), "Exp Print Preview Log Notice Share ToExcel"},
      {"order draft", kOrder, St(tslDraft, true), "Save SaveNew SaveAdu SaveDraft Close"},
      {"sale order audited", kSaleOrder, St(tslAudit, true),
       "SaveUnAdu SaveDraft Close Exp ExpToPur Print Preview Log Notice Share ToExcel"},
      {"sale order voided", kSaleOrder, St(tslLock, true), ""},
      {"sale order audited, month closed", kSaleOrder, St(tslAudit, true, true),
       "Exp ExpToPur Print Preview Log Notice Share ToExcel"},
      {"receipt new", kReceipt, St(tslNode, true), "Save SaveNew SaveAdu SaveDraft Input"},
      {"receipt audited", kReceipt, St(tslAudit, true), "SaveUnAdu SaveDraft Print Preview Log Notice Share ToExcel"},
      {"assembly new", kAssembly, St(tslNode, true), "Save SaveNew SaveAdu"},
      {"assembly saved", kAssembly, St(tslEdit, true), "Save SaveNew SaveAdu Print Preview Log ToExcel"},
      {"assembly audited", kAssembly, St(tslAudit, true), "SaveUnAdu Print Preview Log Notice Share ToExcel"},
      {"assembly voided", kAssembly, St(tslLock, true), ""},
      {"settlement new", kFund, St(tslNode, true), "Save SaveNew SaveAdu Input"},
      {"settlement saved", kFund, St(tslEdit, true), "Save SaveNew SaveAdu Print Preview Log ToExcel"},
      {"settlement audited", kFund, St(tslAudit, true), "SaveUnAdu Print Preview Log Notice Share ToExcel"},
      {"settlement voided", kFund, St(tslLock, true), ""},
      {"settlement audited, month closed", kFund, St(tslAudit, true, true), "Print Preview Log Notice Share ToExcel"},
      {"other income audited", kFundExp, St(tslAudit, true), "SaveUnAdu Print Preview Log Notice Share Exp ToExcel"},
      {"other income saved", kFundExp, St(tslEdit, true), "Save SaveNew SaveAdu Print Preview Log ToExcel"},
      {"other income deleted", kFundExp, St(tslDel, true), ""},
      {"plan new", kPlan, St(tslNode, true), "Save SaveAdu"},
      {"plan saved", kPlan, St(tslEdit, true), "Save SaveAdu Print Preview Log ToExcel"},
      {"plan submitted", kPlan, St(tslAudit, true), "SaveUnAdu Print Preview Log ToExcel"},
      {"plan voided or closed", kPlan, St(tslLock, true), ""},
      // a book that audits every save: no audit commands, saves always
      {"order new, posts", kOrder, St(tslNode, false), "Save SaveNew SaveDraft Input"},
      {"order saved, posts", kOrder, St(tslEdit, false),
       "Save SaveNew SaveDraft Close Exp Print Preview Log Notice Share ToExcel"},
      {"order closed, posts", kOrder, St(tslClose, false), "Save SaveNew SaveDraft UnClose"},
      {"order voided, posts", kOrder, St(tslLock, false), ""},
      {"order saved, month closed, posts", kOrder, St(tslEdit, false, true),
       "Exp Print Preview Log Notice Share ToExcel"},
      {"sale order new, posts", kSaleOrder, St(tslNode, false), "Save SaveNew SaveDraft ExpToPur Input"},
      {"assembly saved, posts", kAssembly, St(tslEdit, false), "Save SaveNew Print Preview Log Notice Share ToExcel"},
      {"settlement new, posts", kFund, St(tslNode, false), "Save SaveNew Input"},
      {"settlement saved, posts", kFund, St(tslEdit, false), "Save SaveNew Print Preview Log Notice Share ToExcel"},
      {"settlement voided, posts", kFund, St(tslLock, false), ""},
      {"other income new, posts", kFundExp, St(tslNode, false), "Save SaveNew Input"},
      {"other income saved, posts", kFundExp, St(tslEdit, false),
       "Save SaveNew Print Preview Log Notice Share Exp ToExcel"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Family);
    const TDocCommands cmds = DocCommands(k.State);
    const std::vector<std::string> on = Words(k.On);
    const std::set<std::string> want(on.begin(), on.end());
    for (const std::string& b : Words(k.Bar)) {
      // every command on a bar is decided in every state: nothing of the
      // document shown before stays
      EXPECT_TRUE(cmds.Decided(b)) << b;
      EXPECT_EQ(cmds.On(b), want.count(b) > 0) << b;
    }
    for (const std::string& w : want) EXPECT_NE(std::string(k.Bar).find(w), std::string::npos) << w;
  }
}

// A new document of a closed month is still a new document: the month
// closes stored documents only.
TEST(DocCommands, MonthClosedTouchesOnlyStoredDocuments) {
  const TDocCommands cmds = DocCommands(St(tslNode, true, true));
  for (const char* b : {"Save", "SaveNew", "SaveAdu", "Input"}) EXPECT_TRUE(cmds.On(b)) << b;
}

TEST(DocCommands, AuditActionsNeedTheRight) {
  TDocState may, mayNot;
  mayNot.MayAudit = false;
  struct {
    TSaveType Type;
    bool Audits;
  } const rows[] = {{stpSave, false},     {stpSaveNew, false},   {stpClose, false},     {stpUnClose, false},
                    {sptDraft, false},    {stpSaveAudit, true},  {stpSaveUnAudit, true}, {stpAudit, true},
                    {stpUnAudit, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.Type));
    EXPECT_TRUE(DocMayRun(r.Type, may));
    EXPECT_EQ(DocMayRun(r.Type, mayNot), !r.Audits);
  }
}

TEST(DelLine, StoredLinesAreMarkedUnsavedOnesLeave) {
  ISuperObject rows = ISuperObject::Parse(
      R"([{"id":"a","State":1},{"id":"b","State":0},{"id":"c"},{"id":""},{"id":"e","State":1}])");
  // a stored valid line is marked deleted, a deleted one restored, one
  // without a State counts as valid
  EXPECT_TRUE(DelLineAt(rows, 0, true));
  EXPECT_TRUE(DelLineAt(rows, 1, true));
  EXPECT_TRUE(DelLineAt(rows, 2, true));
  EXPECT_EQ(TJons::IV(rows.At(0), "State"), 0);
  EXPECT_EQ(TJons::IV(rows.At(1), "State"), 1);
  EXPECT_EQ(TJons::IV(rows.At(2), "State", 1), 0);
  // an unsaved line leaves the array
  EXPECT_FALSE(DelLineAt(rows, 3, false));
  ASSERT_EQ(rows.Length(), 4u);
  EXPECT_EQ(TJons::S(rows.At(3), "id"), "e");
  // out of range: nothing changes
  EXPECT_FALSE(DelLineAt(rows, 4, false));
  EXPECT_FALSE(DelLineAt(rows, -1, false));
  EXPECT_EQ(rows.Length(), 4u);
  // the line alone: marked when stored, untouched when not (its grid drops it)
  ISuperObject line = ISuperObject::Parse(R"({"State":1})");
  EXPECT_FALSE(DelLineMark(line, false));
  EXPECT_EQ(TJons::IV(line, "State"), 1);
  EXPECT_TRUE(DelLineMark(line, true));
  EXPECT_EQ(TJons::IV(line, "State"), 0);
}
