// The delivery-address rows as the list shows them, the phone caption, and
// the editor's inputs: which one is missing first and the row they save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stock/uLogstAddrC.h"

namespace {

ISuperObject Addr(const char* contact, const char* prv, const char* city, int isDef) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("ca_ID", "AD000000000000000000000000000001");
  r.SetS("ca_Contact", contact);
  r.SetS("ca_Tel", "13900000000");
  r.SetS("ca_Prv", prv);
  r.SetS("ca_City", city);
  r.SetS("ca_Adr", "文一路1号");
  r.SetI("ca_IsDef", isDef);
  return r;
}

}  // namespace

TEST(LogstAddrRows, ListRowsNameRegionAndLinks) {
  struct Case {
    const char* contact;
    const char* prv;
    const char* city;
    int isDef;
    const char* name;
    const char* region;
    const char* edit;
    const char* del;
  };
  const std::vector<Case> cases = {
      {"小王", "浙江省", "杭州市", 0, "小王", "浙江省>杭州市", "编辑", "作废"},
      {"小王", "浙江省", "杭州市", 1, "小王-默认", "浙江省>杭州市", "", ""},  // the default: no links
      {"小李", "北京市", "", 0, "小李", "北京市", "编辑", "作废"},             // no city: the province alone
      {"小李", "北京市", "", 1, "小李-默认", "北京市", "", ""},
      {"", "", "", 0, "", "", "编辑", "作废"},
  };
  ISuperObject rows = ISuperObject::Array();
  for (const Case& c : cases) rows.Add(Addr(c.contact, c.prv, c.city, c.isDef));
  rows.AddS("not a row");
  LogstListRows(rows);
  ASSERT_EQ(rows.Length(), cases.size() + 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    const ISuperObject r = rows.At(i);
    EXPECT_EQ(r.S("ca_Name"), cases[i].name) << i;
    EXPECT_EQ(r.S("ca_Prv"), cases[i].region) << i;
    EXPECT_EQ(r.S("edit"), cases[i].edit) << i;
    EXPECT_EQ(r.S("del"), cases[i].del) << i;
    EXPECT_EQ(r.S("ca_Contact"), cases[i].contact) << "the contact itself stays " << i;
  }
  LogstListRows(ISuperObject());  // nothing to complete
  LogstListRows(ISuperObject::Object());
}

TEST(LogstAddrRows, PhoneCaptionCountsCharacters) {
  EXPECT_EQ(LogstTelCaption(""), "联系电话");
  EXPECT_EQ(LogstTelCaption("1"), "联系电话(1)");
  EXPECT_EQ(LogstTelCaption("13900000000"), "联系电话(11)");
  EXPECT_EQ(LogstTelCaption("０５７１"), "联系电话(4)") << "characters, not bytes";
}

TEST(LogstAddrInput, FirstMissingInTheInputsOrder) {
  const TLogstAddrInput full{"小王", "139", "浙江省", "杭州市", "文一路1号"};
  EXPECT_EQ(full.FirstMissing(), -1);
  for (int i = 0; i < 5; ++i) {
    TLogstAddrInput in = full;
    std::string* fields[] = {&in.Contact, &in.Tel, &in.Prv, &in.City, &in.Adr};
    *fields[i] = i % 2 ? "" : "  ";  // empty or blank
    EXPECT_EQ(in.FirstMissing(), i);
    if (i < 4) *fields[4] = "";  // a later gap does not hide the first
    EXPECT_EQ(in.FirstMissing(), i);
  }
  EXPECT_EQ(TLogstAddrInput{}.FirstMissing(), 0);
}

TEST(LogstAddrInput, SaveRowIsTheCustomersValidNonDefaultAddress) {
  const TLogstAddrInput in{" 小王 ", "139", "浙江省", "杭州市", " 文一路1号 "};
  // a new address gets an id of its own each time
  ISuperObject a = in.SaveRow(ISuperObject(), "A1000000000000000000000000000001");
  ISuperObject b = in.SaveRow(ISuperObject(), "A1000000000000000000000000000001");
  EXPECT_EQ(a.S("ca_ID").size(), 32u);
  EXPECT_NE(a.S("ca_ID"), b.S("ca_ID"));
  EXPECT_EQ(a.S("ca_CnID"), "A1000000000000000000000000000001");
  EXPECT_EQ(a.S("ca_Contact"), "小王");
  EXPECT_EQ(a.S("ca_Tel"), "139");
  EXPECT_EQ(a.S("ca_Prv"), "浙江省");
  EXPECT_EQ(a.S("ca_City"), "杭州市");
  EXPECT_EQ(a.S("ca_Adr"), "文一路1号");
  EXPECT_EQ(a.I("ca_IsDef"), 0);
  EXPECT_EQ(a.I("State"), 1);

  // an edited address keeps its id and its other columns, is never made the
  // default here, and the row read is not touched
  ISuperObject read = Addr("老王", "北京市", "", 1);
  read.SetI("State", 0);
  read.SetI("UpdateCt", 7);
  ISuperObject saved = in.SaveRow(read, "A1000000000000000000000000000001");
  EXPECT_EQ(saved.S("ca_ID"), "AD000000000000000000000000000001");
  EXPECT_EQ(saved.I("UpdateCt"), 7);
  EXPECT_EQ(saved.I("ca_IsDef"), 0);
  EXPECT_EQ(saved.I("State"), 1);
  EXPECT_EQ(saved.S("ca_City"), "杭州市");
  EXPECT_EQ(read.S("ca_Contact"), "老王");
  EXPECT_EQ(read.I("ca_IsDef"), 1);
}
