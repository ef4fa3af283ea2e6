// The list route of the resource list on a copy of the database file: the
// display columns of its rows, its colours, and the commands that open the
// editor, the allocation, the custom fields and the communication page
// (answered through the open hook).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CrmFixture.h"
#include "core/uDataPostEx.h"
#include "core/uListRouteBase.h"
#include "crm/uCrmRoute.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/TestTips.h"
#include "ui/uBaseLC.h"

using namespace crmfx;

namespace {

// Drives TCrmRoute with an open hook in place of the screens. A command or an edit request goes to
// the route, the route calls the hook, and the hook notes the opening as type/id/mode and returns
// openAnswer, which decides whether the route goes on as after a save. The hook, the group maker,
// RecCatalog and UserMain are shared by the whole program and are set for a single test, so each
// test must leave them cleared.
class CrmRoute : public CrmFixture {
protected:
  void SetUp() override {
    CrmFixture::SetUp();
    RecCatalog = &catalog;
    TBaseLC::InstallGroupMaker();
    TListRouteBase::SetOpenHook([this](int type, const std::string& id, TOpenType ot, const ISuperObject& data) {
      opened.push_back(std::to_string(type) + "/" + id + "/" + (ot == otCopy ? "copy" : "node"));
      openData = data;
      return openAnswer;
    });
  }
  // The hook holds this fixture's address and RecCatalog points at its member, so neither may
  // outlive the test. UserMain is cleared here too because a failed ASSERT leaves the display test
  // before its own reset, with the pointer still on a local viewer.
  void TearDown() override {
    TListRouteBase::SetGroupMaker(nullptr);
    TListRouteBase::SetOpenHook(nullptr);
    RecCatalog = nullptr;
    UserMain = nullptr;
  }
  // Builds the page as the list hands it over, with rows that carry their id alone. No ids give an
  // empty SelData array, not a missing one.
  static ISuperObject Sel(std::initializer_list<std::string> ids) {
    ISuperObject page = ISuperObject::Object();
    ISuperObject sel = ISuperObject::Array();
    for (const std::string& id : ids) sel.Add(ISuperObject::Parse(R"({"crn_ID":")" + id + R"("})"));
    page.SetO("SelData", sel);
    return page;
  }
  TRecNo catalog;
  std::vector<std::string> opened;
  ISuperObject openData;
  // What the hook returns: true for a screen that saved, false for one closed without saving.
  bool openAnswer = true;
};

TEST_F(CrmRoute, DisplayColumnsOfARow) {
  // The price value goes into the viewer's logon reply: with 0 the phone keeps its first three and
  // last four digits, with 128 it shows whole, and an empty phone shows "--" in both cases. The
  // mark's picture is its number less one, so 5 gives "&sgn4", while 0 and a missing mark both
  // give "&sgn-1".
  struct Case {
    int price;
    const char* row;
    std::map<std::string, std::string> want;
  } cases[] = {
      {0, R"({"crn_IsCust":1})", {{"crn_CustNode", "老客户"}}},
      {0, R"({"crn_IsCust":0})", {{"crn_CustNode", "资源"}}},
      {0, R"({})", {{"crn_CustNode", "资源"}, {"crn_SignNM", "&sgn-1"}, {"crn_PhnNum", "--"}}},
      {0, R"({"State":0})", {{"StateNM", "删除"}}},
      {0, R"({"State":1})", {{"StateNM", "有效"}}},
      {0, R"({"State":2})", {{"StateNM", "作废"}}},
      {0, R"({"crn_Sign":0})", {{"crn_SignNM", "&sgn-1"}}},
      {0, R"({"crn_Sign":1})", {{"crn_SignNM", "&sgn0"}}},
      {0, R"({"crn_Sign":5})", {{"crn_SignNM", "&sgn4"}}},
      {0, R"({"crn_PhnNum":"13800000001"})", {{"crn_PhnNum", "138****0001"}}},
      {128, R"({"crn_PhnNum":"13800000001"})", {{"crn_PhnNum", "13800000001"}}},
      {0, R"({"crn_PhnNum":""})", {{"crn_PhnNum", "--"}}},
      {128, R"({"crn_PhnNum":""})", {{"crn_PhnNum", "--"}}},
  };
  for (const Case& c : cases) {
    // The viewer lives for one turn of the loop, so UserMain must be set back to null before the
    // turn ends.
    TUserMain viewer;
    viewer.InitData(fx::LogonReply(c.price));
    UserMain = &viewer;
    TCrmRoute route(8010);
    ISuperObject rows = ISuperObject::Array();
    rows.Add(ISuperObject::Parse(c.row));
    const ISuperObject dressed = route.AfterRead(rows);
    ASSERT_EQ(dressed.Length(), 1);
    for (const auto& [key, value] : c.want) EXPECT_EQ(dressed.At(0).S(key), value) << c.price << " " << c.row;
    UserMain = nullptr;
  }
}

TEST_F(CrmRoute, ReadsTheListAndColoursTheCustomers) {
  TCrmRoute route(8010);
  // Starts as false, so that the true checked below can only come from the read.
  bool valid = false;
  const ISuperObject rows = route.ReadData(ISuperObject::Parse(R"({"Valid":true})"), valid);
  ASSERT_TRUE(valid);
  // The eight listed resources of the fixture less the voided R2.
  EXPECT_EQ(rows.Length(), 7);
  // The customer column is made for display, so a value in every row shows that ReadData dresses
  // its rows as AfterRead does.
  for (const ISuperObject& r : rows) EXPECT_FALSE(r.S("crn_CustNode").empty());

  struct Case {
    const char* row;
    bool hot;
  } cases[] = {{R"({"crn_IsCust":1,"State":1})", true},
               {R"({"crn_IsCust":0,"State":1})", false},
               {R"({"crn_IsCust":0,"State":0})", false},   // no state colours here
               {R"({"crn_IsCust":1,"State":2})", true}};
  // Brush and font are new for each row because OnCellColor fills them in; a role left from the
  // row before would be counted for this one. The hot role follows crn_IsCust alone, so a voided
  // customer has it as well.
  for (const Case& c : cases) {
    TCellBrush brush;
    TCellFont font;
    route.OnCellColor(ISuperObject::Parse(c.row), {}, brush, font);
    // The role is optional and may be read only once it is known to be set.
    EXPECT_EQ(font.Role.has_value() && *font.Role == cCellRoleHot, c.hot) << c.row;
    EXPECT_FALSE(font.StrikeOut.has_value()) << c.row;
    EXPECT_FALSE(brush.Role.has_value() || brush.Color.has_value()) << c.row;
  }
  EXPECT_TRUE(route.ShowValidSwitch());
  EXPECT_TRUE(route.IsActionReadFromDB());
}

TEST_F(CrmRoute, CommandsOpenTheirScreens) {
  TCrmRoute route(8010);
  TipLog tips;
  // no row selected: a tip, nothing opens
  EXPECT_FALSE(route.OnExcModule(Sel({}), "T_Distr"));
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(tips.tips.size(), 1u);
  EXPECT_EQ(tips.tips[0], "请在下表选择要分配出去的行，拖动鼠标可选多行！");

  // the allocation of resources, the list read again after it
  const ISuperObject rows = route.OnExcModule(Sel({R1, R3}), "T_Distr");
  ASSERT_EQ(opened.size(), 1u);
  // Record type 804, no id, opened as a node: the resources travel in the data, not in the id.
  EXPECT_EQ(opened[0], "804//node");
  EXPECT_FALSE(openData.B("IsCust"));
  EXPECT_EQ(openData.A("SelData").Length(), 2);
  EXPECT_TRUE(rows.IsArray());
  EXPECT_EQ(tips.tips.back(), "资源转移成功！");
  // a dialog closed without saving: nothing read, no tip
  openAnswer = false;
  // The tips of the earlier steps are still in the log, so silence is measured as an unchanged
  // count.
  const size_t tipCount = tips.tips.size();
  EXPECT_FALSE(route.OnExcModule(Sel({R1}), "T_Distr"));
  EXPECT_EQ(tips.tips.size(), tipCount);
  openAnswer = true;

  // Eight calls follow and six openings are expected. The communication page is 811 for a customer
  // and 810 for a resource; the row with an empty id and the unknown command open nothing. The
  // custom fields open as 802 with 801 in the place of the id.
  opened.clear();
  route.OnExcModule(ISuperObject::Parse(R"({"crn_ID":")" + R2 + R"(","crn_IsCust":1})"), "M_NewComm");
  route.OnExcModule(ISuperObject::Parse(R"({"crn_ID":")" + R1 + R"(","crn_IsCust":0})"), "M_NewComm");
  route.OnExcModule(ISuperObject::Parse(R"({"crn_ID":""})"), "M_NewComm");
  route.OnExcModule(ISuperObject::Object(), "T_Custom");
  route.OnExcModule(ISuperObject::Object(), "T_Unknown");
  route.OpenEdit(ISuperObject::Object(), true, 0, false);
  route.OpenEdit(ISuperObject::Parse(R"({"crn_ID":")" + R1 + R"("})"), false, 0, false);
  // Differs from the call before in the last argument alone, which turns the opening from a node
  // into a copy.
  route.OpenEdit(ISuperObject::Parse(R"({"crn_ID":")" + R1 + R"("})"), false, 0, true);
  EXPECT_EQ(opened, (std::vector<std::string>{"811/" + R2 + "/node", "810/" + R1 + "/node", "802/801/node",
                                              "801//node", "801/" + R1 + "/node", "801/" + R1 + "/copy"}));
}

}  // namespace
