/*
 * Checks the logic behind clearing data without opening a dialog: the rules linking five tick
 * boxes, the request built from them and a password, and the count read from an answer. The box
 * tests change ticks, run Apply and compare the whole state as one five-letter string. The request
 * tests decode the password field again to prove what it carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uEncrypt.h"
#include "core/uStrFun.h"
#include "ui/uClearAllDataC.h"

namespace {

// The boxes as "IMSUT" (business, commodities, partners, users, auxiliary):
// upper case ticked, lower case not, "-" disabled and unticked.
std::string Shown(const TClearBoxes& b) {
  std::string s;
  auto put = [&s](const TClearBox& x, char c) {
    // Enabled is tested first, so a disabled box shows "-" whatever its tick; otherwise 'M' - 'A'
    // + 'a' gives 'm'.
    s += !x.Enabled ? '-' : x.Checked ? c : static_cast<char>(c - 'A' + 'a');
  };
  put(b.Inv, 'I');
  put(b.Cm, 'M');
  put(b.Cust, 'S');
  put(b.User, 'U');
  put(b.Type, 'T');
  return s;
}

// Ticks as the user would: the boxes named in zTicked ticked, the rest as
// the rules left them, then the rules.
void Tick(TClearBoxes& b, const std::string& zTicked, bool zOn) {
  for (char c : zTicked) {
    TClearBox* x = c == 'I' ? &b.Inv : c == 'M' ? &b.Cm : c == 'S' ? &b.Cust : c == 'U' ? &b.User : &b.Type;
    if (x->Enabled) x->Checked = zOn;
    // The rules run after each letter, since one tick may enable the next box: in "IMSU" the U
    // takes effect only because I, M and S were settled before it. Letter order therefore matters.
    b.Apply();
  }
}

}  // namespace

// A sequence of user ticks and what the five boxes then show.
TEST(ClearBoxes, EachBoxIsOfferedOnlyOnceTheOnesBeforeItAreTicked) {
  struct TStep {
    // An empty string ticks nothing and shows the state left by the first Apply.
    const char* Ticks;
    bool On;
    const char* Shown;
  };
  struct TCase {
    const char* Name;
    std::vector<TStep> Steps;
  } cases[] = {
      {"at creation", {{"", true, "i----"}}},
      {"business offers commodities and partners", {{"I", true, "Ims--"}}},
      {"business, commodities, partners offer users", {{"IMS", true, "IMSu-"}}},
      {"users offer auxiliary data", {{"IMSU", true, "IMSUt"}, {"T", true, "IMSUT"}}},
      {"unticking commodities unticks and disables users and auxiliary",
       {{"IMSUT", true, "IMSUT"}, {"M", false, "ImS--"}}},
      {"unticking business unticks everything", {{"IMSUT", true, "IMSUT"}, {"I", false, "i----"}}},
      {"a disabled box cannot be ticked", {{"U", true, "i----"}, {"IT", true, "Ims--"}}},
      {"ticking business again offers but does not tick", {{"IMS", true, "IMSu-"}, {"I", false, "i----"},
                                                           {"I", true, "Ims--"}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts with fresh boxes, while its steps build on one another.
    TClearBoxes b;
    b.Apply();
    for (const TStep& s : c.Steps) {
      Tick(b, s.Ticks, s.On);
      EXPECT_EQ(Shown(b), s.Shown) << "after " << (s.On ? "ticking " : "unticking ") << s.Ticks;
    }
  }
}

// Boxes ticked behind the rules' back (a stale state) are settled by one
// Apply.
TEST(ClearBoxes, OneApplySettlesAnyState) {
  TClearBoxes b;
  b.Cm = {true, true};
  b.User = {true, true};
  b.Type = {true, true};
  b.Apply();
  EXPECT_EQ(Shown(b), "i----");
  // Business and commodities are ticked but partners are not, so commodities keep their tick while
  // users and auxiliary lose theirs in the same pass.
  b.Inv.Checked = true;
  b.Cm.Checked = true;
  b.Cust.Checked = false;
  b.User = {true, true};
  b.Type = {true, true};
  b.Apply();
  EXPECT_EQ(Shown(b), "IMs--");
}

TEST(ClearRequest, ThePasswordTravelsEscapedAndScrambledNeverPlain) {
  TClearBoxes b;
  b.Inv.Checked = b.Cm.Checked = b.Cust.Checked = true;
  b.Apply();
  // The blanks, quote, slash and backslash exercise both trimming and escaping; the recovered text
  // lacks only the outer blanks.
  const std::string pass = " it's/\\x ";
  const ISuperObject data = ClearRequest(pass, b);
  const std::string p = data.S("P");
  EXPECT_EQ(p.find("it"), std::string::npos);
  EXPECT_EQ(p.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(DecryptStr(p), FilteredSqlStr(pass));
  EXPECT_EQ(RecoverySqlStr(DecryptStr(p)), "it's/\\x");
  EXPECT_TRUE(data.B("I"));
  // The request names commodities "C", where Shown writes 'M'.
  EXPECT_TRUE(data.B("C"));
  EXPECT_TRUE(data.B("S"));
  EXPECT_FALSE(data.B("U"));
  EXPECT_FALSE(data.B("T"));
  EXPECT_EQ(data.AsJSon().find("it's"), std::string::npos);
}

TEST(ClearRequest, CaptionAndTheCountOfTheAnswer) {
  EXPECT_EQ(ClearCaption("默认账套", 3), "清除默认账套运营数据（还可清除3次）");
  ISuperObject answer = ISuperObject::Object();
  answer.SetB("Result", true);
  // -1 means the answer names no count, which keeps it apart from a real 0.
  EXPECT_EQ(ClearNumOfAnswer(answer), -1);
  ISuperObject acc = ISuperObject::Object();
  acc.SetI("acc_ClearNum", 2);
  answer.SetO("AccUnt", acc);
  EXPECT_EQ(ClearNumOfAnswer(answer), 2);
  answer.SetI("ClearNum", 0);
  EXPECT_EQ(ClearNumOfAnswer(answer), 0) << "the count the answer names first";
  EXPECT_EQ(ClearNumOfAnswer(ISuperObject()), -1);
}
