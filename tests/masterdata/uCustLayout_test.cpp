// The partner editor's panel descriptions (fixed inputs of a customer and a
// supplier, custom fields three per row from row 7, only slots 0 to 12) and
// the order of the checks a save makes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/uTypeUnits.h"
#include "masterdata/uCustLayout.h"

namespace {

using TPlace = std::tuple<int, int, int>;  // row, column, span

// Keyed by name, the result does not depend on the order of the controls. Two controls with the
// same name would collapse into one, so the tests also check the size of the list.
std::map<std::string, TPlace> Places(const std::vector<TCustCtrl>& zCtrls) {
  std::map<std::string, TPlace> out;
  for (const TCustCtrl& c : zCtrls) out[c.Name] = {c.Row, c.Col, c.ColS};
  return out;
}

// The result points into the vector passed in and is valid only as long as that vector lives
// unchanged. A missing name gives a null pointer.
const TCustCtrl* Find(const std::vector<TCustCtrl>& zCtrls, const std::string& zName) {
  for (const TCustCtrl& c : zCtrls)
    if (c.Name == zName) return &c;
  return nullptr;
}

// Entries have the form id=caption. The ids are what a record stores in cn_PriceTp, so the save
// checks below accept 1 to 6.
const std::string kPri = "1=零售价,2=最低限价,3=批发价,4=Vip价,5=网商价,6=渠道价";

}  // namespace

TEST(CustLayout, FixedInputsOfCustomerAndSupplier) {
  const std::vector<TCustCtrl> cust = CustFixedCtrls(true, "客户", kPri, "浙江,江苏");
  const std::vector<TCustCtrl> supp = CustFixedCtrls(false, "供应商", kPri, "浙江,江苏");
  // Each place is row, first column and span on a grid six columns wide. In row 0 the category
  // takes columns 0 to 3 and the code columns 4 and 5.
  const std::map<std::string, TPlace> common = {
      {"TypeID", {0, 0, 4}}, {"Code", {0, 4, 2}},   {"Name", {1, 0, 2}}, {"Abbr", {1, 2, 2}},
      {"Sex", {1, 4, 2}},    {"CoName", {2, 0, 4}}, {"Tel", {2, 4, 2}},  {"PhnNum", {3, 0, 2}},
      {"WeChat", {3, 2, 2}}, {"Add", {5, 0, 4}},    {"UserID", {5, 4, 2}}, {"Line_1", {6, 0, 6}},
  };
  // On the customer side the price type opens row 4, so province and city start at columns 2 and
  // 4.
  std::map<std::string, TPlace> custWant = common;
  custWant["Source"] = {3, 4, 2};
  custWant["PriceTp"] = {4, 0, 2};
  custWant["Prv"] = {4, 2, 2};
  custWant["City"] = {4, 4, 2};
  // Without the price type, province and city move two columns to the left, so row 4 has no hole
  // at its start.
  std::map<std::string, TPlace> suppWant = common;  // no source, no price type
  suppWant["Prv"] = {4, 0, 2};
  suppWant["City"] = {4, 2, 2};
  EXPECT_EQ(Places(cust), custWant);
  EXPECT_EQ(Places(supp), suppWant);
  // Twelve shared inputs plus four for a customer make 16, and plus two for a supplier 14. The
  // sizes would also reveal a repeated name that the maps hide.
  EXPECT_EQ(cust.size(), 16u);
  EXPECT_EQ(supp.size(), 14u);

  // captions by side, required inputs with their hint, the lists
  struct Want {
    const char* name;
    std::string cpt, fld;
    // Marks a required input, and the expected hint is derived from it below, so a required field
    // without its hint fails.
    bool check;
    TDcItem dataType;
  } custCases[] = {
      {"TypeID", "客户类别", "cn_TypeID", false, diCustType},
      {"Code", "客户编号", "cn_Code", false, diNode},
      {"Name", "客户姓名", "cn_Name", true, diNode},
      {"Abbr", "姓名缩写", "cn_Abbr", true, diNode},
      {"Tel", "联系电话", "cne_PhnNum", true, diNode},
      {"PriceTp", "价格类型", "cn_PriceTp", true, diNode},
      {"Source", "客户来源", "cne_Source", false, diCrmSource},
      {"UserID", "归属人", "cne_UserID", false, diGuy},
  };
  for (const Want& w : custCases) {
    SCOPED_TRACE(w.name);
    const TCustCtrl* d = Find(cust, w.name);
    ASSERT_NE(d, nullptr);
    // The reads from here on follow the pointer, which is why the null check before them is an
    // ASSERT.
    EXPECT_EQ(d->Cpt, w.cpt);
    EXPECT_EQ(d->Fld, w.fld);
    EXPECT_EQ(d->Check, w.check);
    EXPECT_EQ(d->Hint, w.check ? "必填项" : "");
    EXPECT_EQ(d->DataType, w.dataType);
  }
  EXPECT_EQ(Find(supp, "TypeID")->Cpt, "供应商类别");
  EXPECT_EQ(Find(supp, "TypeID")->DataType, diSuppType);
  EXPECT_EQ(Find(supp, "Name")->Cpt, "供应商姓名");
  EXPECT_EQ(Find(cust, "PriceTp")->List, kPri);
  // A plain comma list is turned into id=caption pairs with the same text on both sides, so what
  // is stored is the text itself. The price list already has that form and passes through
  // unchanged.
  EXPECT_EQ(Find(cust, "Prv")->List, "浙江=浙江,江苏=江苏");
  EXPECT_EQ(Find(cust, "Sex")->List, "男=男,女=女");
  // The separator sits among the inputs but has no field, so nothing can be read from it or saved
  // through it.
  EXPECT_EQ(Find(cust, "Line_1")->Type, ctrLine);
  EXPECT_EQ(Find(cust, "Line_1")->Fld, "");
  EXPECT_EQ(Find(cust, "Line_1")->LType, tctlNotCaption);
}

TEST(CustLayout, CustomFieldsOnlyForSlotsZeroToTwelve) {
  // A name is a member only as the prefix followed by a slot from 0 to 12 in its plain form. This
  // is why cne_C_07 fails although slot 7 exists.
  struct Member {
    std::string fld;
    bool ok;
  } members[] = {{"cne_C_0", true}, {"cne_C_12", true}, {"cne_C_7", true}, {"cne_C_13", false},
                 {"cne_C_07", false}, {"7", false},     {"", false},       {"cne_C_", false},
                 {"crn_C_1", false}};
  for (const Member& m : members) EXPECT_EQ(IsCustFldMember(m.fld), m.ok) << m.fld;

  // fourteen definitions as the reader may answer them: slot 13 has no
  // column. The partner editor lays them out from row 7, the resource editor
  // from row 5 with its own prefix; the other prefix's members get nothing.
  struct Layout {
    const char* prefix;
    int firstRow;
    // The prefix of the other editor, used to show that definitions meant for one editor produce
    // no controls in the other.
    const char* other;
  } layouts[] = {{"cne_C_", kCustFldFirstRow, "crn_C_"}, {"crn_C_", 5, "cne_C_"}};
  EXPECT_EQ(kCustFldFirstRow, 7);
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.prefix);
    ISuperObject flds = ISuperObject::Array();
    // The loop runs to 13 inclusive and so offers one slot too many. Only slot 1 is a combo box
    // with a list, to check that type and list stay with their own field.
    for (int i = 0; i <= 13; ++i) {
      ISuperObject f = ISuperObject::Object();
      f.SetS("crf_Fld", l.prefix + std::to_string(i));
      f.SetS("crf_Cpt", "字段" + std::to_string(i));
      f.SetI("crf_Type", i == 1 ? ctrComBox : ctrEdit);
      f.SetS("crf_List", i == 1 ? "甲,乙,丙" : "");
      flds.Add(f);
    }
    const std::vector<TCustCtrl> descs = CustFldCtrls(flds, l.firstRow, l.prefix);
    // Fourteen definitions go in and thirteen come out. Because the dropped one is the last, the
    // index still equals the slot number in the checks below.
    ASSERT_EQ(descs.size(), 13u);
    for (size_t i = 0; i < descs.size(); ++i) {
      SCOPED_TRACE(i);
      const TCustCtrl& d = descs[i];
      EXPECT_EQ(d.Fld, l.prefix + std::to_string(i));
      EXPECT_EQ(d.Name, d.Fld);
      // Three fields share a row and each is two columns wide. In the partner editor slot 7 lands
      // in row 7 + 7/3 = 9 at column 2 * (7 % 3) = 2, and slot 12 starts row 11 alone.
      EXPECT_EQ(d.Row, l.firstRow + int(i) / 3);
      EXPECT_EQ(d.Col, 2 * (int(i) % 3));
      EXPECT_EQ(d.ColS, 2);
    }
    EXPECT_EQ(descs[1].List, "甲=甲,乙=乙,丙=丙");
    EXPECT_EQ(descs[1].Type, ctrComBox);
    EXPECT_EQ(descs[2].Cpt, "字段2");
    EXPECT_TRUE(CustFldCtrls(flds, l.firstRow, l.other).empty());
  }
  for (const Member& m : std::vector<Member>{{"crn_C_0", true}, {"crn_C_12", true}, {"crn_C_13", false},
                                             {"cne_C_1", false}, {"crn_C_", false}})
    EXPECT_EQ(IsFldMember(m.fld, "crn_C_"), m.ok) << m.fld;

  // a row out of range between others takes no place
  ISuperObject mixed = ISuperObject::Parse(
      R"([{"crf_Fld":"cne_C_3","crf_Cpt":"甲"},{"crf_Fld":"cne_C_99","crf_Cpt":"坏"},)"
      R"({"crf_Fld":"cne_C_5","crf_Cpt":"乙"}])");
  // The prefix is left out here, and the default has to accept the cne_C_ fields.
  const std::vector<TCustCtrl> two = CustFldCtrls(mixed, kCustFldFirstRow);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].Fld, "cne_C_3");
  EXPECT_EQ(two[1].Fld, "cne_C_5");
  // Places are counted by accepted fields, not by slot number or position in the input. The field
  // cne_C_5 is the second accepted one, so it takes column 2, where counting the refused row would
  // put it at column 4.
  EXPECT_EQ(two[1].Col, 2);
  EXPECT_EQ(two[1].Row, 7);
  // Nil definitions give an empty list, so a caller can lay out the fixed inputs without checking
  // first.
  EXPECT_TRUE(CustFldCtrls(ISuperObject(), kCustFldFirstRow).empty());
}

// The checks run name, telephone, price type, and the first failure is the one reported. The first
// record is wrong in all three and must answer Name, and the third is wrong in two and must answer
// Tel.
TEST(CustLayout, SaveChecksInOrder) {
  struct Case {
    const char* rec;
    bool isCust;
    TCustInputErr err;
  } cases[] = {
      {R"({"cn_Name":"","cne_PhnNum":"x","cn_PriceTp":""})", true, TCustInputErr::Name},
      {R"({"cn_Name":"   ","cne_PhnNum":"13800000001","cn_PriceTp":"1"})", true, TCustInputErr::Name},
      {R"({"cn_Name":"张三","cne_PhnNum":"","cn_PriceTp":""})", true, TCustInputErr::Tel},
      {R"({"cn_Name":"张三","cne_PhnNum":"1380000000","cn_PriceTp":"1"})", true, TCustInputErr::Tel},
      {R"({"cn_Name":"张三","cne_PhnNum":"13800000001","cn_PriceTp":""})", true, TCustInputErr::PriceTp},
      {R"({"cn_Name":"张三","cne_PhnNum":"13800000001","cn_PriceTp":"7"})", true, TCustInputErr::PriceTp},
      {R"({"cn_Name":"张三","cne_PhnNum":"13800000001","cn_PriceTp":"0"})", true, TCustInputErr::PriceTp},
      {R"({"cn_Name":"张三","cne_PhnNum":"13800000001","cn_PriceTp":"2"})", true, TCustInputErr::None},
      {R"({"cn_Name":"张三","cne_PhnNum":" 0571-88886666 ","cn_PriceTp":6})", true, TCustInputErr::None},
      // a supplier has no price type
      {R"({"cn_Name":"王五","cne_PhnNum":"13800000001","cn_PriceTp":""})", false, TCustInputErr::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rec);
    // The accepted records also fix the tolerance of the checks: blanks around the telephone
    // number are allowed, and the price type may arrive as the number 6 as well as a text.
    EXPECT_EQ(CheckCustInput(ISuperObject::Parse(c.rec), c.isCust, kPri), c.err);
  }
  EXPECT_EQ(CustInputErrText(TCustInputErr::Name), "请输入正确姓名！");
  EXPECT_EQ(CustInputErrText(TCustInputErr::Tel), "请输入正确的电话号码！");
  EXPECT_TRUE(IsListID("3", kPri));
  // An empty id is refused even when the list has an entry with an empty key, so a required choice
  // cannot be met by a blank entry.
  EXPECT_FALSE(IsListID("", "=空,1=甲"));
  // Only the part before the equals sign counts as the id, so a caption is not accepted in its
  // place.
  EXPECT_FALSE(IsListID("零售价", kPri));
}
