// The resource editor's controller on a copy of the database file: the
// required inputs, a copy of a resource already turned into a customer, the
// take-over of the resource holding a typed phone, and the custom fields in
// slot order (the partner editor reads them in the same order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrmFixture.h"
#include "core/uUserContext.h"
#include "crm/uCrmCustC.h"
#include "masterdata/uCustC.h"
#include "shell/uRecordNo.h"
#include "support/TestTips.h"

using namespace crmfx;

namespace {

// Stands in for the user at the yes/no question of a save: each question text is kept in asked and
// the reply is whatever answer holds, so a test can run the same save with "no" and then with
// "yes".
class CrmCustC : public CrmFixture {
protected:
  void SetUp() override {
    CrmFixture::SetUp();
    RecCatalog = &catalog;  // the record types 801 and 805
    TCrmCustC::SetAskHook([this](const std::string& q) {
      asked.push_back(q);
      return answer;
    });
  }
  void TearDown() override {
    // The hook captures this fixture and RecCatalog points at its member, so both are reset before
    // the fixture is destroyed; otherwise a later test would reach a dead object.
    TCrmCustC::SetAskHook(nullptr);
    RecCatalog = nullptr;
  }
  // R2 is a customer already, with contacts, a level, a mark and values in
  // two custom slots (one of them without an input).
  void MakeR2Rich() {
    // Same crn_ID as the row from CrmFixture, now with State 1 instead of 2 and with non-default
    // values in the members the tests expect to be cleared by a copy or kept by a take-over.
    Put(diCrmCust, {{"crn_ID", S(R2)},
                    {"crn_Name", S("李四138")},
                    {"crn_PhnNum", S("0571-88000001")},
                    {"crn_IsCust", I(1)},
                    {"crn_Sign", I(3)},
                    {"crn_LevelID", S(LV)},
                    {"crn_CCount", I(4)},
                    {"crn_CTimeAvgLen", I(17)},
                    {"crn_LTime", S("2026-04-30 23:59:59")},
                    {"crn_CTime", S("2026-05-02 09:00:00")},
                    {"crn_CoName", S("四海")},
                    {"crn_C_1", S("旧一")},
                    {"crn_C_5", S("无输入")},
                    {"State", I(1)}});
    // Only slot 1 gets a field definition; crn_C_5 holds a value that no input shows, which the
    // take-over test relies on.
    Put(diCrmFld, {{"crf_ID", S("CF000000000000000000000000000001")}, {"crf_CC", I(0)}, {"crf_Fld", S("1")},
                   {"crf_Cpt", S("爱好")}});
  }
  TRecNo catalog;
  std::vector<std::string> asked;
  bool answer = true;
};

TEST_F(CrmCustC, RequiredInputsAreCheckedInOrder) {
  using E = TCrmCustC::TInputErr;
  // The row with every input wrong pins the order: name before owner before phone. A name of
  // blanks counts as empty, an owner must look like an id, and a landline with a dash passes while
  // 12345 does not.
  struct Case {
    const char *name, *user, *phone;
    E want;
  } cases[] = {
      {"", "E1000000000000000000000000000001", "13800000009", E::Name},
      {"  ", "E1000000000000000000000000000001", "13800000009", E::Name},
      {"张三", "", "13800000009", E::User},
      {"张三", "not an id", "13800000009", E::User},
      {"张三", "E1000000000000000000000000000001", "12345", E::Tel},
      {"", "", "12345", E::Name},
      {"张三", "E1000000000000000000000000000001", "0571-8800", E::None},
      {"张三", "E1000000000000000000000000000001", "13800000009", E::None},
  };
  // A new controller for each case, so no input carries over from the one before.
  for (const Case& c : cases) {
    TCrmCustC ctl;
    ctl.CrmCust().SetS("crn_Name", c.name);
    ctl.CrmCust().SetS("crn_UserID", c.user);
    ctl.CrmCust().SetS("crn_PhnNum", c.phone);
    EXPECT_EQ(ctl.CheckInput(), c.want) << c.name << "|" << c.user << "|" << c.phone;
  }
  EXPECT_EQ(TCrmCustC::InputErrText(E::Name), "请输入有效的客户姓名！");
  EXPECT_EQ(TCrmCustC::InputErrText(E::User), "请选择有效的归属人！");
  EXPECT_EQ(TCrmCustC::InputErrText(E::Tel), "请输入正确的电话号码！");
  EXPECT_EQ(TCrmCustC::InputErrMember(E::User), "crn_UserID");
}

TEST_F(CrmCustC, ACopyOfACustomerIsAPlainNewResource) {
  MakeR2Rich();
  TCrmCustC ctl;
  // With true the row is read as a copy: the controller stays in the new state and the id is
  // empty, so the save below adds a row instead of changing R2.
  ASSERT_TRUE(ctl.ReadData(R2, true));
  EXPECT_TRUE(ctl.IsNew());
  const ISuperObject& row = ctl.CrmCust();
  for (const char* key : {"crn_ID", "crn_Name", "crn_PhnNum", "crn_TlpNum", "crn_WeChat", "crn_LTime", "crn_LevelID"})
    EXPECT_EQ(row.S(key), "") << key;
  for (const char* key : {"crn_IsCust", "crn_Sign", "crn_CCount", "crn_CTimeAvgLen"}) EXPECT_EQ(row.I(key), 0) << key;
  EXPECT_EQ(row.I("State"), 1);
  EXPECT_EQ(row.S("crn_CoName"), "四海");  // what the person shares with the copy stays

  ctl.CrmCust().SetS("crn_Name", "王复制");
  ctl.CrmCust().SetS("crn_PhnNum", "13900000077");
  ASSERT_TRUE(ctl.SaveData(stpSave));
  const ISuperObject saved = SQLiteDB->GetRow(diCrmCust, "crn_PhnNum = '13900000077'", "*", "", false);
  ASSERT_TRUE(saved);
  EXPECT_NE(saved.S("crn_ID"), R2);
  EXPECT_EQ(saved.I("crn_IsCust"), 0);
  EXPECT_EQ(saved.I("crn_CCount"), 0);
  EXPECT_EQ(saved.S("crn_CTime"), TodayText());
  // The abbreviation is derived on saving from the pinyin initials of the name: 王复制 gives wfz.
  EXPECT_EQ(saved.S("crn_Abbr"), "wfz");
  EXPECT_EQ(Resource(R2).S("crn_Name"), "李四138");  // the source is untouched
}

TEST_F(CrmCustC, TakingOverTheHolderOfAPhoneWritesTheInputsOnly) {
  MakeR2Rich();
  TCrmCustC ctl;
  ASSERT_TRUE(ctl.ReadFld());
  ctl.CrmCust().SetS("crn_Name", "李四新");
  ctl.CrmCust().SetS("crn_PhnNum", "0571-88000001");
  ctl.CrmCust().SetS("crn_C_1", "新一");

  // "no": nothing is saved, the row stays as typed
  answer = false;
  EXPECT_FALSE(ctl.SaveData(stpSave));
  // The question names the stored holder, 李四138, not the name just typed.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "联系电话已存在(李四138)，是否覆盖！");
  EXPECT_EQ(ctl.CrmCust().S("crn_Name"), "李四新");
  EXPECT_EQ(Resource(R2).S("crn_Name"), "李四138");

  answer = true;
  // The same controller saves again with its inputs kept; only the reply differs.
  ASSERT_TRUE(ctl.SaveData(stpSave));
  const ISuperObject r2 = Resource(R2);
  EXPECT_EQ(r2.S("crn_Name"), "李四新");
  EXPECT_EQ(r2.S("crn_Abbr"), "lsx");
  EXPECT_EQ(r2.S("crn_C_1"), "新一");
  EXPECT_EQ(r2.S("crn_CoName"), "");  // an input: the typed (empty) value
  // what the inputs do not hold stays as stored
  EXPECT_EQ(r2.I("crn_IsCust"), 1);
  EXPECT_EQ(r2.I("crn_Sign"), 3);
  EXPECT_EQ(r2.S("crn_LevelID"), LV);
  EXPECT_EQ(r2.I("crn_CCount"), 4);
  EXPECT_EQ(r2.I("crn_CTimeAvgLen"), 17);
  EXPECT_EQ(r2.S("crn_CTime"), "2026-05-02 09:00:00");
  EXPECT_EQ(r2.S("crn_C_5"), "无输入");
  // Still one row with this phone: the take-over wrote into R2 and added no second resource.
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM c_crmcust WHERE crn_PhnNum = '0571-88000001'", "N"), 1);

  // editing the taken-over resource again asks nothing
  asked.clear();
  // The phone is now the edited row's own, so finding it in the table must not raise the question
  // again.
  ctl.CrmCust().SetS("crn_WeChat", "wx");
  ASSERT_TRUE(ctl.SaveData(stpSave));
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Resource(R2).S("crn_WeChat"), "wx");
}

TEST_F(CrmCustC, SaveNewStartsAFreshRowOwnedByTheUser) {
  TCrmCustC ctl;
  ctl.CrmCust().SetS("crn_Name", "赵一");
  ctl.CrmCust().SetS("crn_PhnNum", "13900000088");
  ASSERT_TRUE(ctl.SaveData(stpSaveNew));
  EXPECT_TRUE(ctl.IsNew());
  EXPECT_EQ(ctl.CrmCust().S("crn_Name"), "");
  EXPECT_EQ(ctl.CrmCust().S("crn_ID"), "");
  EXPECT_EQ(ctl.CrmCust().S("crn_UserID"), UserMainCtx()->U_ID());
  TipLog tips;
  // The name is empty too, yet the tip is about the phone and differs from the InputErrText
  // wording, so SaveData does not report the result of CheckInput here.
  EXPECT_FALSE(ctl.SaveData(stpSave));  // no phone
  ASSERT_EQ(tips.tips.size(), 1u);
  EXPECT_EQ(tips.tips[0], "请录入联系电话！");
}

TEST_F(CrmCustC, CustomFieldsComeInSlotOrderInBothEditors) {
  int n = 0;
  // The ids ascend in this insertion order, so sorting by id would give 10, 2, 0 and sorting the
  // slots as text 0, 10, 2; only numeric order gives 0, 2, 10. Slot 13 is expected in neither
  // editor.
  for (const char* slot : {"10", "2", "0", "13"}) {
    const std::string id = "CF00000000000000000000000000001" + std::to_string(n++);
    Put(diCrmFld, {{"crf_ID", S(id)}, {"crf_CC", I(0)}, {"crf_Fld", S(slot)}, {"crf_Cpt", S(slot)}});
  }
  TCrmCustC crm;
  ASSERT_TRUE(crm.ReadFld());
  std::vector<std::string> got;
  for (const ISuperObject& d : crm.CrmFld()) got.push_back(d.S("crf_Fld"));
  EXPECT_EQ(got, (std::vector<std::string>{"crn_C_0", "crn_C_2", "crn_C_10"}));

  // The same definitions serve the partner editor, with the slot number behind cne_C_ instead of
  // crn_C_.
  TCustC cust(805);
  ASSERT_TRUE(cust.ReadFld());
  got.clear();
  for (const ISuperObject& d : cust.FldData()) got.push_back(d.S("crf_Fld"));
  EXPECT_EQ(got, (std::vector<std::string>{"cne_C_0", "cne_C_2", "cne_C_10"}));
}

}  // namespace
