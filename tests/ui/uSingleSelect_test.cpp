// The single or multiple choice: the items pre-chosen by exact values (never
// by a part of another value), the limit with its alert colours and message,
// nothing chosen, the answers of one and of several items, closing.
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"
#include "ui/uPopupList.h"
#include "ui/uSingleSelect.h"

namespace {

// Runs ShowSingleSelect; act drives the dialog (its clicks on "确定" may
// bring message boxes, answered with "确定" and recorded in messages).
struct TSelectRun {
  std::vector<std::string> messages;
  std::string answer;
  TSelectRun(const std::string& list, const std::string& sel, int count, std::function<void(TFSingleSelect*)> act) {
    EnsureGuiApp();
    TModalDriver drive([&](QDialog* d) {
      if (auto* box = qobject_cast<TFMessDlg*>(d)) {
        messages.push_back(box->lbl_Mess->text().toStdString());
        return 1;
      }
      auto* dlg = qobject_cast<TFSingleSelect*>(d);
      if (!dlg) return 0;
      ShowForDriving(dlg);
      act(dlg);
      if (dlg->isVisible()) QTest::mouseClick(dlg->sbtbtn1, Qt::LeftButton);  // still open: 关闭
      return dlg->result();
    });
    answer = ShowSingleSelect(list, sel, count);
  }
};

QTreeWidgetItem* ItemNamed(QTreeWidget* lv, const char* name) {
  for (int i = 0; i < lv->topLevelItemCount(); ++i)
    if (lv->topLevelItem(i)->text(0) == QString::fromUtf8(name)) return lv->topLevelItem(i);
  return nullptr;
}

std::set<std::string> Chosen(TFSingleSelect* d, bool checks) {
  std::set<std::string> on;
  for (int i = 0; i < d->lv1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* it = d->lv1->topLevelItem(i);
    if (checks ? it->checkState(0) == Qt::Checked : it->isSelected()) on.insert(it->text(0).toStdString());
  }
  return on;
}

void Click(QTreeWidget* lv, QTreeWidgetItem* item) {
  QRect r = lv->visualItemRect(item);
  QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 10, r.center().y()));
}

}  // namespace

TEST(SelectItems, NamesAndValues) {
  auto items = SelectItems("现金:1,银行:10,支票,:7,a:b:c");
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].Name, "现金");
  EXPECT_EQ(items[0].Value, "1");
  EXPECT_EQ(items[2].Name, "支票");
  EXPECT_EQ(items[2].Value, "支票");
  EXPECT_EQ(items[3].Name, "");
  EXPECT_EQ(items[4].Value, "b:c") << "split at the first colon";
  EXPECT_TRUE(SelectItems("").empty());
}

TEST(ShowSingleSelect, PreChoosesExactValuesOnly) {
  struct Case {
    const char* list;
    const char* sel;
    int count;
    std::set<std::string> chosen;
    const char* caption;
  } cases[] = {
      // a value 1 is not chosen by 10: the whole value must match
      {"一:1,十:10,二:2", "10", 0, {"十"}, "项目名称（多选）"},
      {"一:1,十:10,二:2", "10,2", 3, {"十", "二"}, "项目名称（最多可选3个）"},
      {"1,10,100", "100", 0, {"100"}, "项目名称（多选）"},
      {"1,10,100", "", 0, {}, "项目名称（多选）"},
      {"红,红色", "红色", 1, {"红色"}, "项目名称"},
      {"一:1,十:10", "10", 1, {"十"}, "项目名称"},
      {"一:1,十:10", "0", 1, {}, "项目名称"},
  };
  for (const Case& c : cases) {
    std::set<std::string> chosen;
    QString caption;
    bool checkable = false;
    TSelectRun run(c.list, c.sel, c.count, [&](TFSingleSelect* d) {
      chosen = Chosen(d, c.count != 1);
      caption = d->lv1->headerItem()->text(0);
      checkable = d->lv1->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid();
    });
    EXPECT_EQ(chosen, c.chosen) << c.list << " / " << c.sel;
    EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.list;
    EXPECT_EQ(checkable, c.count != 1) << "check boxes unless one item is chosen";
    EXPECT_EQ(run.answer, "") << "closed: no answer";
  }
}

TEST(ShowSingleSelect, LimitAndNothingChosenKeepTheDialogOpen) {
  // three checked of at most two: alert colours, refused, then two pass
  TSelectRun over("甲:A,乙:B,丙:C,丁:D", "", 2, [](TFSingleSelect* d) {
    for (const char* n : {"丙", "甲", "乙"}) ItemNamed(d->lv1, n)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(d->IsOverLimit());
    EXPECT_EQ(ItemNamed(d->lv1, "甲")->background(0).color(), TDm::BGColor(cltDel));
    EXPECT_EQ(ItemNamed(d->lv1, "甲")->foreground(0).color(), TDm::TextColor(cltDel));
    EXPECT_NE(ItemNamed(d->lv1, "丁")->background(0).color(), TDm::BGColor(cltDel)) << "unchecked rows keep theirs";
    QTest::mouseClick(d->sbtbtn2, Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    ItemNamed(d->lv1, "乙")->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(d->IsOverLimit());
    EXPECT_EQ(ItemNamed(d->lv1, "甲")->background(0).color(), TDm::BGColor(cltOdd)) << "back to alternating rows";
    EXPECT_EQ(ItemNamed(d->lv1, "乙")->background(0).color(), TDm::BGColor(cltEven));
    QTest::mouseClick(d->sbtbtn2, Qt::LeftButton);
  });
  EXPECT_EQ(over.messages, std::vector<std::string>{"您选择的项目太多了！"});
  EXPECT_EQ(over.answer, "A,C") << "checked values in list order";

  // nothing checked, then one; without a limit any number
  TSelectRun none("甲:A,乙:B,丙:C", "", 0, [](TFSingleSelect* d) {
    QTest::mouseClick(d->sbtbtn2, Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    for (const char* n : {"丙", "甲", "乙"}) ItemNamed(d->lv1, n)->setCheckState(0, Qt::Checked);
    QTest::mouseClick(d->sbtbtn2, Qt::LeftButton);
  });
  EXPECT_EQ(none.messages, std::vector<std::string>{"请至少选择一项目！"});
  EXPECT_EQ(none.answer, "A,B,C");

  // one item: the selected one's value; none selected is refused
  TSelectRun one("一:1,十:10,二:2", "", 1, [](TFSingleSelect* d) {
    QTest::mouseClick(d->sbtbtn2, Qt::LeftButton);
    Click(d->lv1, ItemNamed(d->lv1, "十"));
    QTest::mouseClick(d->sbtbtn2, Qt::LeftButton);
  });
  EXPECT_EQ(one.messages, std::vector<std::string>{"请至少选择一项目！"});
  EXPECT_EQ(one.answer, "10");

  // a pre-chosen item is answered as it stands
  TSelectRun kept("一:1,十:10,二:2", "2", 0, [](TFSingleSelect* d) { QTest::mouseClick(d->sbtbtn2, Qt::LeftButton); });
  EXPECT_TRUE(kept.messages.empty());
  EXPECT_EQ(kept.answer, "2");

  // 关闭 answers nothing, whatever is checked
  TSelectRun closed("甲:A,乙:B", "A", 0, [](TFSingleSelect* d) { QTest::mouseClick(d->sbtbtn1, Qt::LeftButton); });
  EXPECT_EQ(closed.answer, "");
}
