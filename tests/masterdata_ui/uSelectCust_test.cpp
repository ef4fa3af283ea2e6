// The picker offscreen on a real database copy: the category tree with its
// first node, the list by category, the letter bar clicked with the mouse,
// the mnemonic box and its clear button, choosing by double click and by
// "确定", the title button, Tab round the picker (the letter bar no stop),
// and ShowSelectCust through the installed picker.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QInputMethodEvent>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "ui/uDialog.h"
#include "ui/uHintDlg.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/uCustP.h"
#include "masterdata/uSelectCust.h"
#include "support/DialogDriver.h"
#include "shell/uUserMain.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uListView.h"

namespace {

using fx::I;
using fx::S;

const std::string CT_W = "7300000000000000000000000000000C";  // customer category 批发客户
const std::string K6 = "A6000000000000000000000000000006";
const std::string K7 = "A7000000000000000000000000000007";
const std::string K8 = "A8000000000000000000000000000008";
const std::string K9 = "A9000000000000000000000000000009";

class SelectCustTest : public fx::MasterFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    MasterFixture::SetUp();
    fx::Put(diType, {{"ct_ID", S(CT_W)}, {"ct_Type", I(2)}, {"ct_Name", S("批发客户")}});
    fx::Put(diCust, {{"cn_ID", S(K6)}, {"cn_Code", S("K006")}, {"cn_Name", S("安明")}, {"cn_Abbr", S("AM")},
                     {"cn_IsCust", I(1)}, {"cn_TypeID", S(CT_W)},
                     {"cn_InvInfo", S(R"([{"CoName":"安明商行","TaxNum":"9133","S":1}])")}});
    fx::Put(diCust, {{"cn_ID", S(K7)}, {"cn_Code", S("K007")}, {"cn_Name", S("艾华")}, {"cn_Abbr", S("ah")},
                     {"cn_IsCust", I(1)}});
    fx::Put(diCust, {{"cn_ID", S(K8)}, {"cn_Code", S("K008")}, {"cn_Name", S("1号店")}, {"cn_Abbr", S("1HD")},
                     {"cn_IsCust", I(1)}});
    fx::Put(diCust, {{"cn_ID", S(K9)}, {"cn_Code", S("K009")}, {"cn_Name", S("白云")}, {"cn_Abbr", S("BY")},
                     {"cn_IsCust", I(1)}, {"cn_TypeID", S(CT_W)}});
  }
  void TearDown() override {
    if (TFHintDlg* t = TFHintDlg::Existing()) t->hide();
    TDlg::SetOpenMenuHook(nullptr);
    SetSelectCustHook(nullptr);
  }

  // The ids of the rows the list shows, in order.
  static std::set<std::string> Shown(TFSelectCust& dlg) {
    std::set<std::string> ids;
    for (int i = 0; i < dlg.lv_Data->topLevelItemCount(); ++i) ids.insert(dlg.ListView()->getDataRow(i).S("ID"));
    return ids;
  }
  // A mouse click on the letter's link in the letter bar: the point is found
  // by hovering over the bar, down each of a few columns, until the label
  // reports the link; false when no point of the bar shows it.
  static bool ClickLetter(TFSelectCust& dlg, const QString& letter) {
    QLabel* bar = dlg.hlblList;
    QString hovered;
    const QMetaObject::Connection c =
        QObject::connect(bar, &QLabel::linkHovered, bar, [&hovered](const QString& l) { hovered = l; });
    bool clicked = false;
    for (int x : {bar->width() / 2, bar->width() / 4, bar->width() * 3 / 4}) {
      for (int y = 1; y < bar->height() && !clicked; y += 2) {
        const QPoint at(x, y);
        QTest::mouseMove(bar, at);
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        if (hovered == letter) {
          QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
          clicked = true;
        }
      }
      if (clicked) break;
    }
    QObject::disconnect(c);
    return clicked;
  }
  static QTreeWidgetItem* Node(QTreeWidget* tree, const QString& caption) {
    QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
};

// Cut by a small screen (800 x 600 less the frame and a panel), the picker
// keeps its letter bar, title button, 确定 and 关闭 inside the window at their
// distance to its right and bottom edges, beside the list, not over it; at
// its design size of 1020 x 600 everything stands where it always stood.
TEST_F(SelectCustTest, ButtonsAndLetterBarFollowTheEdgesOfAWindowCutToASmallScreen) {
  TFSelectCust dlg;
  dlg.InitSelect(ditCust);
  dlg.show();
  QApplication::processEvents();
  struct TCase {
    QSize size;
  } cases[] = {{{1020, 600}}, {{798, 539}}, {{640, 480}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(geo::Text(QRect(QPoint(), c.size)));
    dlg.setMinimumSize(0, 0);
    dlg.resize(c.size);
    QApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.btnOK, dlg.btnClose, dlg.hlblList, dlg.btnTitle, dlg.lv_Data,
                                                      dlg.tv_Data, dlg.edt_Abbr})
      EXPECT_TRUE(WithinWindow(w)) << w->objectName().toStdString();
    EXPECT_TRUE(LeftOf(dlg.lv_Data, dlg.hlblList));
    EXPECT_TRUE(LeftOf(dlg.btnOK, dlg.btnClose));
    EXPECT_TRUE(Above(dlg.lv_Data, dlg.btnOK));
    EXPECT_EQ(dlg.width() - geo::InWindow(dlg.btnClose).x(), 1020 - 896) << "关闭 keeps its distance to the edge";
    // every letter stays in the bar, down two columns when it is cut short
    EXPECT_LE(dlg.hlblList->sizeHint().height(), dlg.hlblList->height());
    for (const char* letter : {"@", "M", "Z"}) {
      EXPECT_TRUE(ClickLetter(dlg, letter)) << letter;
      EXPECT_EQ(dlg.edt_Abbr->text(), "") << "the bar filters without typing";
    }
  }
  dlg.resize(1020, 600);
  QApplication::processEvents();
  EXPECT_EQ(dlg.btnOK->geometry(), QRect(786, 552, 100, 34));
  EXPECT_EQ(dlg.hlblList->geometry(), QRect(978, 50, 30, 490));
  EXPECT_EQ(dlg.lv_Data->geometry(), QRect(232, 50, 740, 490));
}

TEST_F(SelectCustTest, TreeListLetterBarAndMnemonicBox) {
  TFSelectCust dlg;
  dlg.InitSelect(ditCust);
  dlg.show();
  QApplication::processEvents();
  EXPECT_EQ(dlg.windowTitle(), "客户选择");
  EXPECT_TRUE(dlg.btnTitle->isVisible());
  EXPECT_EQ(dlg.btnTitle->text(), "新增客户");
  EXPECT_EQ(dlg.edt_Abbr->placeholderText(), "助记码筛选");
  EXPECT_EQ(dlg.edt_Abbr->maxLength(), 20);

  // the root, the first node "未分类" (id "0") in front of the categories
  ASSERT_EQ(dlg.tv_Data->topLevelItemCount(), 1);
  QTreeWidgetItem* root = dlg.tv_Data->topLevelItem(0);
  EXPECT_EQ(root->text(0), "全部客户类别");
  ASSERT_GE(root->childCount(), 2);
  EXPECT_EQ(root->child(0)->text(0), "未分类");
  EXPECT_EQ(root->child(1)->text(0), "批发客户");

  // every valid customer of the book, no supplier, staff or voided partner
  const std::set<std::string> all{fx::K1, fx::K3, fx::WALK, K6, K7, K8, K9};
  EXPECT_EQ(Shown(dlg), all);
  ISuperObject k6 = TJons::GetJArrRow("ID", K6, dlg.AllListData());
  EXPECT_EQ(k6.S("Code"), "K006");
  EXPECT_EQ(k6.S("Name"), "安明");
  EXPECT_EQ(k6.S("Abbr"), "AM");
  EXPECT_EQ(k6.S("Col_3"), R"([{"CoName":"安明商行","TaxNum":"9133","S":1}])");
  EXPECT_EQ(TJons::GetJArrRow("ID", fx::K1, dlg.AllListData()).S("Name"), "张三-三和商行");

  // a category lists its own; "未分类" lists everything again
  dlg.tv_Data->setCurrentItem(Node(dlg.tv_Data, "批发客户"));
  EXPECT_EQ(Shown(dlg), (std::set<std::string>{K6, K9}));
  dlg.tv_Data->setCurrentItem(Node(dlg.tv_Data, "未分类"));
  EXPECT_EQ(Shown(dlg), all);

  // the letter bar, clicked with the mouse: A keeps AM and ah (a partner
  // without a mnemonic passes no letter); @ keeps the digit one and the one
  // without a mnemonic
  ASSERT_TRUE(ClickLetter(dlg, "A"));
  EXPECT_EQ(Shown(dlg), (std::set<std::string>{K6, K7}));
  GrabPng(&dlg, "mp", "SelectCust_letterA.png");
  ASSERT_TRUE(ClickLetter(dlg, "@"));
  EXPECT_EQ(Shown(dlg), (std::set<std::string>{K8, fx::WALK}));

  // the mnemonic box, typed: by mnemonic, and by a part of the name; the
  // clear button shows all and empties it
  dlg.edt_Abbr->setFocus();
  QTest::keyClicks(dlg.edt_Abbr, "zs");
  EXPECT_EQ(Shown(dlg), (std::set<std::string>{fx::K1}));
  QTest::mouseClick(dlg.btnClear, Qt::LeftButton);
  {
    // Chinese comes in through the input method, as one committed text
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("安明"));
    QCoreApplication::sendEvent(dlg.edt_Abbr, &typed);
  }
  EXPECT_EQ(Shown(dlg), (std::set<std::string>{K6}));
  QTest::mouseClick(dlg.btnClear, Qt::LeftButton);
  EXPECT_EQ(Shown(dlg), all);
  EXPECT_EQ(dlg.edt_Abbr->text(), "");
  // a new category read empties the box as well
  QTest::keyClicks(dlg.edt_Abbr, "b");
  dlg.tv_Data->setCurrentItem(Node(dlg.tv_Data, "批发客户"));
  EXPECT_EQ(dlg.edt_Abbr->text(), "");
  GrabPng(&dlg, "mp", "SelectCust_category.png");
}

TEST_F(SelectCustTest, DoubleClickReturnsTheRowThroughShowSelectCust) {
  RegisterSelectCust();
  int shown = 0;
  TModalDriver driver([&](QDialog* d) {
    ++shown;
    auto* dlg = qobject_cast<TFSelectCust*>(d);
    if (!dlg) return 0;
    ShowForDriving(d);
    EXPECT_TRUE(ClickLetter(*dlg, "A"));
    // "确定" without a row only tells
    dlg->lv_Data->clearSelection();
    dlg->lv_Data->setCurrentItem(nullptr);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    TFHintDlg* tip = TFHintDlg::Existing();
    EXPECT_TRUE(tip && tip->lbl->text() == "请先选择有效的数据项！");
    // double click on the row of 安明
    for (int i = 0; i < dlg->lv_Data->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = dlg->lv_Data->topLevelItem(i);
      if (item->text(1) != "安明") continue;
      const QRect r = dlg->lv_Data->visualItemRect(item);
      // the press of the first click, then the double click
      QTest::mouseClick(dlg->lv_Data->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
      QTest::mouseDClick(dlg->lv_Data->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    return d->result();
  });
  ISuperObject row;
  EXPECT_TRUE(ShowSelectCust(row, "", "", ditCust));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(row.S("ID"), K6);
  EXPECT_EQ(row.S("Name"), "安明");
  EXPECT_EQ(row.S("cn_Code"), "K006");  // every column of the read stays

  // closed without a choice: false and the row as preset
  TModalDriver closer([](QDialog* d) {
    ShowForDriving(d);
    QTest::mouseClick(static_cast<TFSelectCust*>(d)->btnClose, Qt::LeftButton);
    return d->result();
  });
  ISuperObject kept;
  EXPECT_FALSE(ShowSelectCust(kept, fx::K1, "张三", ditCust));
  EXPECT_EQ(kept.S("ID"), fx::K1);
  EXPECT_EQ(kept.S("Name"), "张三");
}

// By keys alone: the mnemonic box typed keeps rows and selects the first of
// them (Enter used to answer "请先选择有效的数据项！" with the one match shown),
// the arrows typed in the box move the list's row while the box keeps the
// focus for more typing, and Enter takes the row selected.
TEST_F(SelectCustTest, TheMnemonicBoxTheArrowsAndEnterPickARow) {
  RegisterSelectCust();
  std::string second;
  TModalDriver driver([&](QDialog* d) {
    auto* dlg = qobject_cast<TFSelectCust*>(d);
    if (!dlg) return 0;
    ShowForDriving(d);
    dlg->edt_Abbr->setFocus();
    QTest::keyClicks(dlg->edt_Abbr, "zs");
    EXPECT_EQ(Shown(*dlg), (std::set<std::string>{fx::K1}));
    EXPECT_EQ(dlg->ListView()->DataSelRow().S("ID"), fx::K1) << "the one row kept is selected";
    QTest::keyClick(dlg->edt_Abbr, Qt::Key_Backspace);
    QTest::keyClick(dlg->edt_Abbr, Qt::Key_Backspace);
    QTest::keyClicks(dlg->edt_Abbr, "a");
    EXPECT_EQ(dlg->lv_Data->topLevelItemCount(), 2);
    if (dlg->lv_Data->topLevelItemCount() != 2) return 0;
    const std::string first = dlg->ListView()->getDataRow(0).S("ID");
    second = dlg->ListView()->getDataRow(1).S("ID");
    EXPECT_EQ(dlg->ListView()->DataSelRow().S("ID"), first);
    QTest::keyClick(dlg->edt_Abbr, Qt::Key_Down);
    EXPECT_EQ(dlg->ListView()->DataSelRow().S("ID"), second);
    EXPECT_TRUE(dlg->edt_Abbr->hasFocus()) << "the box keeps the focus";
    QTest::keyClick(dlg->edt_Abbr, Qt::Key_Up);
    QTest::keyClick(dlg->edt_Abbr, Qt::Key_Down);
    QTest::keyClick(dlg->edt_Abbr, Qt::Key_Return);
    return d->result();
  });
  ISuperObject row;
  EXPECT_TRUE(ShowSelectCust(row, "", "", ditCust));
  EXPECT_FALSE(second.empty());
  EXPECT_EQ(row.S("ID"), second) << "Enter took the row the arrows moved to";
}

// Tab goes round the picker's inputs and buttons once each: the letter bar
// is no stop (its 27 links were 27 Tabs), while the mouse still filters by
// it and "@" typed in the mnemonic box filters as the bar's "@" does.
TEST_F(SelectCustTest, TheLetterBarTakesNoTabAndStillFiltersByMouse) {
  TFSelectCust dlg;
  dlg.InitSelect(ditCmmdt);
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  dlg.edt_Abbr->setFocus();
  ASSERT_TRUE(dlg.edt_Abbr->hasFocus());
  std::vector<QWidget*> stops;
  for (int i = 0; i < 60 && (stops.empty() || QApplication::focusWidget() != dlg.edt_Abbr); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops.push_back(QApplication::focusWidget());
  }
  ASSERT_EQ(QApplication::focusWidget(), dlg.edt_Abbr) << "Tab comes round to the mnemonic box";
  EXPECT_EQ(std::count(stops.begin(), stops.end(), dlg.hlblList), 0) << "the letter bar is no Tab stop";
  EXPECT_LE(stops.size(), 8u) << "the box, its clear and title buttons, tree, list, 确定, 关闭";
  std::set<QWidget*> once(stops.begin(), stops.end());
  EXPECT_EQ(once.size(), stops.size()) << "each stop once a round";
  EXPECT_EQ(dlg.hlblList->focusPolicy(), Qt::NoFocus);

  dlg.InitSelect(ditCust);
  ASSERT_TRUE(ClickLetter(dlg, "@"));
  const std::set<std::string> byBar = Shown(dlg);
  EXPECT_EQ(byBar, (std::set<std::string>{K8, fx::WALK}));
  QTest::mouseClick(dlg.btnClear, Qt::LeftButton);
  dlg.edt_Abbr->setFocus();
  QTest::keyClicks(dlg.edt_Abbr, "@");
  EXPECT_EQ(Shown(dlg), byBar) << "typed, as clicked";
}

TEST_F(SelectCustTest, AClerkPicksOnlyThePartnersInTheDataScope) {
  // 安明 is assigned to the clerk 赵六, the others to nobody
  fx::Put(diCustE, {{"cne_ID", S(K6)}, {"cne_UserID", S(fx::USR)}});
  TUserMain clerk;
  clerk.InitData(ISuperObject::Parse(R"({"User":{"us_CNID":")" + fx::USR +
                                     R"(","us_DeptID":""},"RoleG":{"prv_IsMain":0,"prv_Me":0}})"));
  TUserMain* before = UserMainDB;
  UserMainDB = &clerk;
  TFSelectCust dlg;
  dlg.InitSelect(ditCust);
  UserMainDB = before;
  // their own partner and the walk-in customer
  EXPECT_EQ(Shown(dlg), (std::set<std::string>{K6, fx::WALK}));
}

TEST_F(SelectCustTest, KindsAndTheTitleButton) {
  struct Case {
    TDataItemType kind;
    const char* caption;
    const char* root;
    const char* first;
    const char* button;  // "" hidden
  } cases[] = {
      {ditSupp, "供应商选择", "全部供应商类别", "未分类", "新增供应商"},
      {ditUser, "用户选择", "全部岗位", "无岗位", ""},
      {ditCmmdt, "商品选择", "全部商品类别", "未分类", "新增商品"},
      {ditCustAndUser, "客户及用户选择", "全部客户类别", "未分类", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TFSelectCust dlg;
    dlg.InitSelect(c.kind);
    EXPECT_EQ(dlg.windowTitle(), c.caption);
    EXPECT_EQ(dlg.btnTitle->isVisibleTo(&dlg), std::string(c.button) != "");
    EXPECT_EQ(dlg.btnTitle->text(), c.button);
    ASSERT_EQ(dlg.tv_Data->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.tv_Data->topLevelItem(0)->text(0), c.root);
    ASSERT_GE(dlg.tv_Data->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(dlg.tv_Data->topLevelItem(0)->child(0)->text(0), c.first);
  }

  // the kind of everything (the partner of a receivable against a payable):
  // every customer and supplier, no staff or voided partner
  {
    TFSelectCust all;
    all.InitSelect(ditAll);
    EXPECT_EQ(Shown(all), (std::set<std::string>{fx::K1, fx::K3, fx::S1, fx::WALK, K6, K7, K8, K9}));
    EXPECT_FALSE(all.btnTitle->isVisibleTo(&all));
    ASSERT_EQ(all.tv_Data->topLevelItemCount(), 1);
    EXPECT_EQ(all.tv_Data->topLevelItem(0)->text(0), "全部类别");
  }

  // commodities: code, display name and unit captions
  TFSelectCust cm;
  cm.InitSelect(ditCmmdt);
  ISuperObject cup = TJons::GetJArrRow("ID", fx::CUP, cm.AllListData());
  EXPECT_EQ(cup.S("Code"), "A001");
  EXPECT_EQ(cup.S("Name"), "水杯-500ml");
  EXPECT_EQ(cup.S("Node"), cup.S("c_Units"));
  EXPECT_FALSE(cup.S("Node").empty());
  cm.show();
  QApplication::processEvents();
  GrabPng(&cm, "mp", "SelectCust_cmmdt.png");

  // "新增客户" opens the customer editor; after a save the list is read again
  TFSelectCust dlg;
  dlg.InitSelect(ditCust);
  int opened = 0;
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject&, const std::string&, TOpenType) {
    opened = id;
    fx::Put(diCust, {{"cn_ID", S("AA00000000000000000000000000000A")}, {"cn_Code", S("K010")},
                     {"cn_Name", S("新客户")}, {"cn_IsCust", I(1)}});
    return true;
  });
  QTest::mouseClick(dlg.btnTitle, Qt::LeftButton);
  EXPECT_EQ(opened, 805);
  EXPECT_TRUE(TJons::GetJArrRow("ID", "AA00000000000000000000000000000A", dlg.ListData()));
}

}  // namespace
