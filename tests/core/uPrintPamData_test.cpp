#include <gtest/gtest.h>

#include "core/uFunction.h"
#include "core/uPrintPamData.h"

namespace {

// Customer, a date, a second parameter of the same field, a hidden one.
TPrintPamData Sample() {
  TPrintPamData p;
  p.AddPrintPam("sr_CustNM", "客户", "", true);
  p.AddPrintPamD("sr_Date", "日期", EncodeDate(2019, 5, 7), true);
  p.AddPrintPam("sr_CustNM", "客户2", "旧", true);
  p.AddPrintPam("sr_Node", "备注", "原备注", false);
  return p;
}

}  // namespace

TEST(PrintPamData, AddKeepsTheFourMembersInOrderAndWritesDatesAsText) {
  TPrintPamData p = Sample();
  ASSERT_EQ(p.PrintPam().Length(), 4u);
  ISuperObject d = p.PrintPam().At(1);
  EXPECT_EQ(d.AsJSon(), R"({"Field":"sr_Date","Caption":"日期","Value":"2019-05-07","IsShow":true})");
  EXPECT_FALSE(p.PrintPam().At(3).B("IsShow"));
  p.ClearPrintPam();
  EXPECT_EQ(p.PrintPam().Length(), 0u);
  EXPECT_TRUE(p.PrintPam().IsArray());
}

TEST(PrintPamData, GetAndSetValueActOnTheFirstParameterOfTheFieldOnly) {
  TPrintPamData p = Sample();
  EXPECT_EQ(p.GetValue("sr_CustNM"), "");
  p.SetValue("sr_CustNM", "张三");
  EXPECT_EQ(p.GetValue("sr_CustNM"), "张三");
  EXPECT_EQ(p.PrintPam().At(2).S("Value"), "旧");
  // unknown fields: nothing read, nothing written
  EXPECT_EQ(p.GetValue("sr_Missing"), "");
  p.SetValue("sr_Missing", "x");
  EXPECT_EQ(p.PrintPam().Length(), 4u);
}

TEST(PrintPamData, SetPrintPamDataFillsFromTheRowAndKeepsWhatTheRowLacks) {
  TPrintPamData p = Sample();
  ISuperObject row = ISuperObject::Parse(
      R"({"sr_CustNM":"李四","sr_Date":"2020-01-02","sr_SumMoney":12.5,"sr_Other":"不相关"})");
  p.SetPrintPamData(row);
  EXPECT_EQ(p.GetValue("sr_CustNM"), "李四");
  EXPECT_EQ(p.PrintPam().At(2).S("Value"), "旧");  // second of the same field untouched
  EXPECT_EQ(p.GetValue("sr_Date"), "2020-01-02");
  EXPECT_EQ(p.GetValue("sr_Node"), "原备注");       // the row has no sr_Node
  EXPECT_EQ(p.PrintPam().Length(), 4u);           // members without a parameter add none

  // numbers as their text; a nil or non-object row changes nothing
  p.AddPrintPam("sr_SumMoney", "金额", "", true);
  p.SetPrintPamData(row);
  EXPECT_EQ(p.GetValue("sr_SumMoney"), "12.5");
  p.SetPrintPamData(ISuperObject());
  p.SetPrintPamData(ISuperObject::Array());
  EXPECT_EQ(p.GetValue("sr_CustNM"), "李四");
}
