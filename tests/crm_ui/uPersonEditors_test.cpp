// The two person editors on their shared frame (masterdata/uCustDlg.h), side
// by side: leaving an unsaved dialog by Escape asks "确定要放弃修改吗？" in
// the partner editor (取消 keeps it open) and not in the resource editor,
// while "关闭" never asks and answers 2 when nothing was saved.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crm/uCrmCust.h"
#include "crm_ui/CrmUiFixture.h"
#include "masterdata/uCust.h"
#include "support/DialogDriver.h"

using namespace crmfx;

namespace {

class PersonEditorsTest : public CrmUiFixture {
 protected:
  static std::unique_ptr<TFCustDlg> Open(int type, const std::string& id) {
    std::unique_ptr<TFCustDlg> f;
    if (type == 801)
      f = std::make_unique<TFCrmCust>();
    else
      f = std::make_unique<TFCust>();
    EXPECT_TRUE(f->ReadData_(id, ISuperObject(), type, false));
    ShowForDriving(f.get());
    return f;
  }
};

}  // namespace

TEST_F(PersonEditorsTest, LeavingUnsavedAsksOnlyInThePartnerEditor) {
  const struct Case {
    const char* what;
    int type;
    std::string id;
    bool asks;
  } cases[] = {{"new customer", 805, "", true},
               {"customer", 805, K1, true},
               {"new supplier", 806, "", true},
               {"new resource", 801, "", false},
               {"resource", 801, R_NEW, false}};
  const std::vector<std::string> question = {"确定要放弃修改吗？"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Escape: the partner editor asks (取消 first, then 确定)
      auto f = Open(c.type, c.id);
      TAskDriver ask(nullptr);
      ask.answers = {false};
      QTest::keyClick(f.get(), Qt::Key_Escape);
      EXPECT_EQ(ask.asked, c.asks ? question : std::vector<std::string>{});
      if (c.asks) {
        EXPECT_TRUE(f->isVisible()) << "取消 keeps it open";
        QTest::keyClick(f.get(), Qt::Key_Escape);  // 确定 this time
      }
      EXPECT_FALSE(f->isVisible());
      EXPECT_EQ(f->result(), 2) << "nothing saved";
    }
    {
      // "关闭" asks nothing
      auto f = Open(c.type, c.id);
      TAskDriver ask(nullptr);
      QTest::mouseClick(f->SBtn_No, Qt::LeftButton);
      EXPECT_TRUE(ask.asked.empty());
      EXPECT_FALSE(f->isVisible());
      EXPECT_EQ(f->result(), 2);
    }
  }
}
