#pragma once
// The save fixture's signed-on book for the quick view: the record-type
// catalogue and the screens' logon context (the price rights) installed, and
// the list rows read as the list page reads them.

#include <string>

#include "SaveFixture.h"
#include "shell/uRecordNo.h"

namespace savefx {

class QuickViewFixture : public SaveFixture {
protected:
  TRecNo catalogue;
  TRecNo* prevCatalogue = nullptr;
  TUserMain* prevUser = nullptr;

  void SetUp() override {
    SaveFixture::SetUp();
    prevCatalogue = RecCatalog;
    RecCatalog = &catalogue;
    prevUser = UserMain;
    UserMain = &book;
    Rights(3);
  }
  void TearDown() override {
    UserMain = prevUser;
    RecCatalog = prevCatalogue;
    SaveFixture::TearDown();
  }
  // The price rights (1 cost prices, 2 sales prices) over the whole book.
  void Rights(int zPrice) {
    book.Role().InitData(
        ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":3,"prv_Price":)" + std::to_string(zPrice) + "}"), nullptr);
  }
  void Save(const ISuperObject& req) {
    ISuperObject ans = Run("ExSave", req);
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  }
  // The list row of a document as the list page reads it (null when the
  // list does not hold it).
  static ISuperObject ListRow(const std::string& id, const std::string& reList) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("ReList", reList);
    q.SetI("SbjJS", reList[0] == '1' ? 1000 : 2000);
    for (const ISuperObject& r : DataPostEx.Exe("InvDBRead", "ExReadList", q))
      if (r.S("sr_ID") == id) return r;
    return ISuperObject();
  }
};

}  // namespace savefx
