/*
 * Checks the shared enumerations, the column record and the small helpers against literal
 * expectations. One template drives each enumeration through its count, its name function and its
 * reverse lookup, while a table pins chosen ordinals. Columns and JSON values are written to text
 * and parsed back, which tests both directions together. The last part looks, from inside a
 * destructor, at whether the owning variable is already empty.
 */
#include "core/uTypeUnits.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every value has a distinct name that reads back to it; values outside the
// enumeration have no name.
template <class E>
void ExpectNamesRoundTrip(int count, const char* (*name)(E), std::optional<E> (*from)(std::string_view)) {
  // Two values with one name could not both read back, so a repeated name fails here and is shown
  // in the message.
  std::set<std::string> seen;
  for (int i = 0; i < count; ++i) {
    std::string n = name(static_cast<E>(i));
    ASSERT_FALSE(n.empty()) << i;
    EXPECT_TRUE(seen.insert(n).second) << n;
    EXPECT_EQ(from(n), static_cast<E>(i)) << n;
    // The lookup ignores case, so names that differ only in case would clash here too.
    EXPECT_EQ(from(UpperCase(n)), static_cast<E>(i)) << n;
  }
  // One past the last value and -1 are the nearest misses on either side; the result must be an
  // empty string, since a null pointer fails EXPECT_STREQ against "".
  EXPECT_STREQ(name(static_cast<E>(count)), "");
  EXPECT_STREQ(name(static_cast<E>(-1)), "");
  EXPECT_EQ(from("no such name"), std::nullopt);
  EXPECT_EQ(from(""), std::nullopt);
}

TEST(TypeUnitsEnums, NamesRoundTripForEveryEnumeration) {
// The macro pastes the type name into three others: TSeal needs TSealCount, TSealName and
// TSealFromName to exist under exactly those names.
#define ROUND_TRIP(E) ExpectNamesRoundTrip<E>(E##Count, &E##Name, &E##FromName)
  ROUND_TRIP(TInvState);
  ROUND_TRIP(TRecType);
  ROUND_TRIP(TFnType);
  ROUND_TRIP(TIMEIType);
  ROUND_TRIP(TSaveType);
  ROUND_TRIP(TOpenType);
  ROUND_TRIP(TMenuPageType);
  ROUND_TRIP(TSeal);
  ROUND_TRIP(TWrOffIO);
  ROUND_TRIP(TCtrlType);
  ROUND_TRIP(TCtrlLType);
  ROUND_TRIP(TDataItemType);
  ROUND_TRIP(TDataType);
  ROUND_TRIP(TDataState);
  ROUND_TRIP(TNetType);
  ROUND_TRIP(TImgStateType);
  ROUND_TRIP(TTextBoxType);
  ROUND_TRIP(TDcItem);
  ROUND_TRIP(TColType);
#undef ROUND_TRIP
}

TEST(TypeUnitsEnums, StoredOrdinalsAndNamesAgree) {
  // Ordinals are stored in columns and the names looked up in the table map,
  // so both must stay where they are.
  const struct { int Ordinal; int Want; const char* Name; const char* WantName; } cases[] = {
      {diNode, 0, TDcItemName(diNode), "diNode"},       {diCust, 50, TDcItemName(diCust), "diCust"},
      {diSR, 61, TDcItemName(diSR), "diSR"},            {diSRE, 62, TDcItemName(diSRE), "diSRE"},
      {diPrice, 79, TDcItemName(diPrice), "diPrice"},   {diFnC, 109, TDcItemName(diFnC), "diFnC"},
      {diInv, 120, TDcItemName(diInv), "diInv"},        {diCrmSource, 148, TDcItemName(diCrmSource), "diCrmSource"},
      {diEnd, 149, TDcItemName(diEnd), "diEnd"},        {istHang, 5, TInvStateName(istHang), "istHang"},
      {sptDraft, 16, TSaveTypeName(sptDraft), "sptDraft"}, {mtEnd, 27, TMenuPageTypeName(mtEnd), "mtEnd"},
      {tctHide, 21, TColTypeName(tctHide), "tctHide"},  {ditCustAndUser, 7, TDataItemTypeName(ditCustAndUser), "ditCustAndUser"},
      {tbtFreeBox, 10, TTextBoxTypeName(tbtFreeBox), "tbtFreeBox"}, {is_line, 2, TImgStateTypeName(is_line), "is_line"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.Ordinal, c.Want) << c.WantName;
    EXPECT_STREQ(c.Name, c.WantName);
  }
  // diEnd is itself a counted value, so its ordinal 149 gives a count of 150.
  EXPECT_EQ(TDcItemCount, 150);
  // The class name is the value's name without "mt"; mtNode and mtEnd have no page class and give
  // an empty string.
  EXPECT_EQ(TMenuPageClassName(mtTFrPurEdit), "TFrPurEdit");
  EXPECT_EQ(TMenuPageClassName(mtTFrUReportTemp), "TFrUReportTemp");
  EXPECT_EQ(TMenuPageClassName(mtNode), "");
  EXPECT_EQ(TMenuPageClassName(mtEnd), "");
}

TEST(TypeUnitsCol, ColumnJsonFormBothWays) {
  TCol col;
  col.SetItem("cm_Code", "编码", 90, taRightJustify, {tctID, tctAutoCol}, true, "商品");
  ISuperObject j = col.ColData();
  EXPECT_EQ(j.AsJSon(),
            R"({"fld":"cm_Code","cpt":"编码","alg":"右对齐","w":90,"IsBtn":false,"IsAud":false,"IsShow":false,)"
            R"("IsHide":false,"IsState":false,"auto":true,"IsID":true,"IsPrint":false})");

  // Every written trait and every alignment survives the round trip; the
  // traits that have no key, the title and the edit flag are not written.
  const TColType written[] = {tctBtn, tctAud, tctShow, tctHide, tctState, tctAutoCol, tctID, tctPrint};
  const TAlignment algs[] = {taLeftJustify, taRightJustify, taCenter};
  for (TColType t : written) {
    for (TAlignment a : algs) {
      TCol c;
      // Each of the 8 traits is paired with tctNum and tctEdit, which have no key, so exactly one
      // trait must come back in each of the 24 combinations.
      c.SetItem("f", "标题", 7, a, {t, tctNum, tctEdit}, true, "组");
      TCol back = TCol::FromColData(ParseJson(c.ColData().AsJSon()));
      EXPECT_EQ(back.Field, "f");
      EXPECT_EQ(back.Caption, "标题");
      EXPECT_EQ(back.Width, 7);
      EXPECT_EQ(back.Alg, a);
      EXPECT_EQ(back.ColType, TColTypes{t}) << TColTypeName(t);
      EXPECT_FALSE(back.IsEdit);
      EXPECT_EQ(back.Title, "");
    }
  }
  // An unknown alignment word falls back to left, and a nil object gives a column with no field
  // and no traits.
  EXPECT_EQ(AlgFromName("不知道"), taLeftJustify);
  TCol empty = TCol::FromColData(ISuperObject());
  EXPECT_EQ(empty.Field, "");
  EXPECT_TRUE(empty.ColType.Empty());

  TCol c;
  c.SetType({tctCheck});
  c.SetEdit(true);
  EXPECT_TRUE(c.ColType.Has(tctCheck));
  EXPECT_FALSE(c.ColType.Has(tctNode));
  EXPECT_TRUE(c.IsEdit);
}

TEST(TypeUnitsHelpers, DictionaryKindsAndErrorLog) {
  std::vector<std::string> logged;
  // The hook holds a reference to the local vector, so it has to be removed before the test
  // returns.
  SetErrTipHook([&](const std::string& s) { logged.push_back(s); });
  const struct { TDcItem Item; int Type; } kinds[] = {
      {diCmType, 0},  {diSuppType, 1}, {diCustType, 2}, {diPro, 3},        {diCmDIM, 4},    {diCmmBrand, 5},
      {diCmmTag, 6},  {diCrmLvl, 7},   {diCrmComway, 8}, {diPurExp, 9},    {diSaleExp, 10}, {diDept, 11},
      {diPrjType, 12}, {diPrjState, 13}, {diGroupExp, 14}, {diCrmSource, 15}, {diLogst, 16},
  };
  for (const auto& k : kinds) EXPECT_EQ(bTypeIdx(k.Item), k.Type) << TDcItemName(k.Item);
  EXPECT_TRUE(logged.empty());
  // An item that is not a dictionary kind gives -1 and writes one log line.
  EXPECT_EQ(bTypeIdx(diCmmdt), -1);
  EXPECT_EQ(logged, std::vector<std::string>{"bTypeIdx  TDcItem越界"});
  SetErrTipHook(nullptr);
  EXPECT_EQ(bTypeIdx(diEnd), -1);  // no writer installed: nothing happens
}

TEST(TypeUnitsHelpers, CaptionsAndLinks) {
  EXPECT_EQ(GridBtnHtml(0), "<P align=\"center\"></P>");
  // 5 sets bits 0 and 2 and gives two links; 255 sets eight bits, but only five links exist.
  EXPECT_EQ(GridBtnHtml(5), "<P align=\"center\"><A href=\"add\"><IMG src=\"add\"></A> <A href=\"del\">删除</A></P>");
  EXPECT_EQ(GridBtnHtml(255),
            "<P align=\"center\"><A href=\"add\"><IMG src=\"add\"></A> <A href=\"edt\"><IMG src=\"edt\"></A> "
            "<A href=\"cpy\"><IMG src=\"cpy\"></A> <A href=\"del\">删除</A> <A href=\"ulk\">恢复</A></P>");

  // Captions follow the bits from the lowest up: 5 is 1 + 4, the first and third names. 256 is the
  // ninth bit, which has no name, and the main flag overrides the bits altogether.
  const struct { int64_t Bits, IsMain; const char* Want; } prices[] = {
      {5, 0, "成本价,批发价"}, {0, 0, ""}, {5, 1, "全权限"}, {255, 0, "成本价,零售价,批发价,网价,VIP价,限价,渠道价,查看电话"},
      {256, 0, ""},
  };
  for (const auto& p : prices) EXPECT_EQ(PriceRightsCpt(p.Bits, p.IsMain), p.Want) << p.Bits;
  EXPECT_EQ(PriceRightCpt(3), "");

  const struct { int64_t Me, IsMain; const char* Want; } scopes[] = {
      {0, 0, "自己"}, {1, 0, "本人及下属"}, {2, 0, "本人及所在总/分店"}, {3, 0, "全部"}, {0, 1, "全部"}, {-1, 0, "全部"},
  };
  for (const auto& s : scopes) EXPECT_EQ(DataRightCpt(s.Me, s.IsMain), s.Want) << s.Me;

  EXPECT_EQ(GetEndStateFmt(1), "部分%s货");
  EXPECT_EQ(GetEndStateFmt(3), "");
  EXPECT_STREQ(InvStateNames[istLock], "作废");
  EXPECT_STREQ(IMEITypeNames[imeSN], "含序列号");
  EXPECT_STREQ(CostTypeNames[2], "先进先出");

  // The first argument holds the bits wanted: 5 (101) lies wholly within 7 (111), but 4 (100)
  // lacks the lowest bit.
  EXPECT_TRUE(HasBit(5, 7));
  EXPECT_FALSE(HasBit(5, 4));
  EXPECT_TRUE(StrInArr("b", {"a", "b"}));
  EXPECT_FALSE(StrInArr("B", {"a", "b"}));
  EXPECT_TRUE(IntInArr(3, {1, 3}));
  EXPECT_FALSE(ArrHasInt({}, 0));
  EXPECT_EQ(IifStr(false, "a", "b"), "b");
  EXPECT_EQ(ZoomLevel, 1);
  EXPECT_FALSE(GridPaging);
}

TEST(TypeUnitsJson, Constructors) {
  // Empty text means an empty container, whereas text that cannot be parsed gives nil, as with
  // "a:" below.
  ISuperObject o = NewJson("");
  ASSERT_TRUE(o.IsObject());
  EXPECT_EQ(o.Count(), 0u);
  ISuperObject a = NewJArr("");
  ASSERT_TRUE(a.IsArray());
  EXPECT_EQ(a.Length(), 0u);

  EXPECT_EQ(NewJson("'ID':'A1','Text':'甲'").AsJSon(), R"({"ID":"A1","Text":"甲"})");
  EXPECT_EQ(NewJson("ID:1,Text:\"x\"").AsJSon(), R"({"ID":1,"Text":"x"})");
  EXPECT_EQ(NewJArr("{ID:1},{ID:2}").Length(), 2u);
  EXPECT_TRUE(NewJson("a:").IsNil());
  EXPECT_TRUE(ParseJson("not json").IsNil());
  // Parsing stops after the first complete value and ignores what follows.
  EXPECT_EQ(ParseJson("[1] tail").Length(), 1u);

  // Pasted into the quoted text that NewJson takes, several of these would end the string early;
  // NewJsonS has to carry them unchanged.
  for (const char* v : {"O'Brien", "it's \"quoted\"", "a\\b\nc", "", "'", "😀 '), (--"}) {
    ISuperObject s = NewJsonS("k", v);
    EXPECT_EQ(s.S("k"), v);
    EXPECT_EQ(ParseJson(s.AsJSon()).S("k"), v) << s.AsJSon();
  }
  // This is -(2^53 + 1), which a double cannot hold and would round to -9007199254740992, so the
  // number must stay a 64-bit integer throughout.
  EXPECT_EQ(NewJsonI("n", -9007199254740993).I("n"), -9007199254740993);
  EXPECT_EQ(NewJsonI("n", 7).AsJSon(), R"({"n":7})");
}

// An owned object whose destructor looks back through the variable that held it.
struct TProbe {
  TProbe** Holder;
  bool* SawEmpty;
  ~TProbe() { *SawEmpty = *Holder == nullptr; }
};
struct TUProbe {
  std::unique_ptr<TUProbe>* Holder;
  bool* SawEmpty;
  ~TUProbe() { *SawEmpty = !*Holder; }
};

TEST(TypeUnitsFreeNil, ClearsTheVariableBeforeDestroying) {
  bool sawEmpty = false;
  TProbe* p = nullptr;
  // The variable has to exist before the probe is made, because the probe keeps its address.
  p = new TProbe{&p, &sawEmpty};
  FreeNil(p);
  EXPECT_EQ(p, nullptr);
  EXPECT_TRUE(sawEmpty);
  FreeNil(p);  // already null: nothing

  bool uSawEmpty = false;
  std::unique_ptr<TUProbe> u;
  u.reset(new TUProbe{&u, &uSawEmpty});
  ASSERT_FALSE(uSawEmpty);
  FreeNil(u);
  EXPECT_FALSE(u);
  EXPECT_TRUE(uSawEmpty);
  FreeNil(u);
}

}  // namespace
