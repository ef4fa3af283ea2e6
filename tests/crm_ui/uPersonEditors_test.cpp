// The two person editors on their shared frame (masterdata/uCustDlg.h), side
// by side: leaving an unsaved dialog by Escape asks "确定要放弃修改吗？" in
// the partner editor (取消 keeps it open) and not in the resource editor,
// while "关闭" never asks and answers 2 when nothing was saved.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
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

// A keyboard user types at once: on show the first input of the panel (the
// one at the top left) has the focus, not a button of the bottom bar.
TEST_F(PersonEditorsTest, OnShowTheFirstInputHasTheFocus) {
  const struct Case {
    const char* what;
    int type;
    std::string id;
  } cases[] = {{"new customer", 805, ""}, {"customer", 805, K1}, {"new supplier", 806, ""},
               {"new resource", 801, ""}, {"resource", 801, R_NEW}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = Open(c.type, c.id);
    QWidget* first = nullptr;
    for (QWidget* w : f->spnl_P->findChildren<QWidget*>()) {
      if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) || !w->isVisible() || !w->isEnabled() ||
          qobject_cast<QLineEdit*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
        continue;
      const QPoint at = w->mapTo(f.get(), QPoint(0, 0)), best = first ? first->mapTo(f.get(), QPoint(0, 0)) : at;
      if (!first || at.y() + 5 < best.y() || (std::abs(at.y() - best.y()) <= 5 && at.x() < best.x())) first = w;
    }
    ASSERT_NE(first, nullptr);
    QWidget* focus = f->focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == first || first->isAncestorOf(focus))
        << "the focus is on " << focus->metaObject()->className() << " "
        << focus->objectName().toStdString() << ", not on " << first->objectName().toStdString();
  }
}
