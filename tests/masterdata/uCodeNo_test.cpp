// The numbering of master-record codes: the next free code of a prefix, and
// the partners' codes per side, distinct from the commodities' "C".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/uCodeNo.h"

namespace {

TEST(CodeNo, TheNextFreeCodeOfAPrefix) {
  const struct {
    std::vector<std::string> codes;
    std::string prefix, next;
  } cases[] = {
      {{"A00001", "A00057", "A00002"}, "A", "A00058"},
      {{"K0001", "C0007"}, "K", "K0002"},
      {{"K0001", "C0007"}, "C", "C0008"},
      {{"C0001"}, "B", ""},        // no code of the prefix: the caller decides
      {{}, "K", ""},
      {{"KH", "K0009"}, "KH", "KH1"},  // codes of the prefix without digits
      {{"K0009", "K0010"}, "K", "K0011"},
      {{"G-9", "G-10"}, "G", "G-11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(NextCode(c.codes, c.prefix), c.next);
  }
}

TEST(CodeNo, PartnersAreNumberedPerSideApartFromCommodities) {
  // a book's first customer and supplier; the commodities' C codes are not theirs
  EXPECT_EQ(NewPartnerCode({}, true), "K0001");
  EXPECT_EQ(NewPartnerCode({}, false), "G0001");
  EXPECT_EQ(NewPartnerCode({"C0001", "S0001"}, true), "K0001");
  EXPECT_EQ(NewPartnerCode({"C0001", "S0001"}, false), "G0001");
  // each side goes on from its own greatest code
  EXPECT_EQ(NewPartnerCode({"K0001", "K0002", "G0005"}, true), "K0003");
  EXPECT_EQ(NewPartnerCode({"K0001", "K0002", "G0005"}, false), "G0006");
  EXPECT_STRNE(cCustCodePrefix, "C");
  EXPECT_STRNE(cSuppCodePrefix, "C");
  EXPECT_STRNE(cCustCodePrefix, cSuppCodePrefix);
}

// Many new partners at once (an import): consecutive free codes past the
// side's greatest, stepping over any already taken.
TEST(CodeNo, ManyNewPartnersGetConsecutiveFreeCodes) {
  EXPECT_EQ(NewPartnerCodes({}, true, 3), (std::vector<std::string>{"K0001", "K0002", "K0003"}));
  EXPECT_EQ(NewPartnerCodes({"K0001", "K0004", "G0009"}, true, 2), (std::vector<std::string>{"K0005", "K0006"}));
  EXPECT_EQ(NewPartnerCodes({"K0001", "K0004", "G0009"}, false, 2), (std::vector<std::string>{"G0010", "G0011"}));
  EXPECT_EQ(NewPartnerCodes({"K0001"}, true, 0), std::vector<std::string>{});
}

}  // namespace
