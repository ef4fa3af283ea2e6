// The dictionary window offscreen against the real server binary: opened on
// 商品类别 (9012), categories added three levels deep by clicks on the tree's
// links and names typed into the input dialog, saved and stored; the
// question when an edited editor is left; an id of no kind; the money
// accounts with a fixed account that keeps its name. Pictures go to
// /tmp/set2-png/.
#include "masterdata/uDict.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uSQLiteDB.h"
#include "masterdata/uDictEdit.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/HtmlTreeView.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uHTreeView.h"
#include "ui/uInputTextDlg.h"
#include "ui/uMessDlg.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

void SavePng(QWidget* w, const char* file) {
  // mkpath also succeeds when the folder is already there, so each picture can ask for it.
  QDir().mkpath(QStringLiteral("/tmp/set2-png"));
  w->grab().save(QStringLiteral("/tmp/set2-png/") + QString::fromLatin1(file));
}

// Answers the window's dialogs: names typed into the input dialog in turn
// (then "确定"), questions answered in turn (yes when none is left); records
// the questions' texts.
struct TAnswers {
  // Taken from the front. A test can push a name in front of those still waiting to have it used
  // next.
  std::deque<std::string> Names;
  // An empty queue means yes, so a test lists just the answers up to its last no.
  std::deque<bool> Yes;
  std::vector<std::string> Asked;
  // Declared last, so the queues exist before the first dialog is answered and outlive the driver.
  TModalDriver Driver{[this](QDialog* d) { return Answer(d); }};

  int Answer(QDialog* d) {
    if (auto* box = qobject_cast<TFMessDlg*>(d)) {
      Asked.push_back(box->lbl_Mess->text().toStdString());
      // One answer is used up for each box, whichever button is pressed in the end.
      const bool yes = Yes.empty() ? true : Yes.front();
      if (!Yes.empty()) Yes.pop_front();
      ShowForDriving(box);
      // A box whose cancel button is hidden can be answered by 确定 alone, so it gets that even when
      // the queue says no.
      QTest::mouseClick(yes || box->SBtn_Cancel->isHidden() ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
      return box->result();
    }
    if (auto* in = qobject_cast<TFInputTextDlg*>(d)) {
      if (Names.empty()) return 2;
      ShowForDriving(in);
      in->edt_Text->clear();
      TypeText(in->edt_Text, QString::fromStdString(Names.front()));
      Names.pop_front();
      QTest::mouseClick(in->SBtn_Ok, Qt::LeftButton);
      // Still visible means the name was refused. The dialog is then cancelled, and as the name
      // has left the queue, the next input gets the following one.
      if (in->isVisible()) QTest::mouseClick(in->SBtn_No, Qt::LeftButton);
      return in->result();
    }
    return 0;
  }
};

// Each test gets its own server and opens a TFDict by the id of a kind. The helpers below find
// nodes by the name of their row and click where the link is drawn, so the tests need no knowledge
// of ids or positions.
class DictWindow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterMasterdataRoutes();
  }
  void SetUp() override {
    StartDemo();
    TDlg::InstallHooks();
  }
  // Runs before the members are destroyed, so the hooks are gone while the server still exists.
  void TearDown() override { TDlg::RemoveHooks(); }

  static void Open(TFDict& dlg, int zID) {
    // ReadData_ also returns true for an id of no kind and for a kind without right; those cases
    // show as a window without a page. The events are processed after show so that the window is
    // laid out before it is clicked.
    ASSERT_TRUE(dlg.ReadData_("", nullptr, zID, false));
    dlg.show();
    QCoreApplication::processEvents();
  }
  static THTreeView* Tree(TFDict& dlg) {
    // Null when no page is shown or when the page is not a tree, as with the units.
    auto* page = qobject_cast<TFrDictTree*>(dlg.Page());
    return page ? page->Tree() : nullptr;
  }
  // Clicks a link of the node of the named row, as a user does.
  static void ClickLink(TFDict& dlg, const char* zName, const char* zLink) {
    // Finds the row by ct_Name and the node by ct_ID. The account page is searched the same way,
    // so its rows must carry these two fields beside their own fa_ ones.
    THTreeView* tree = Tree(dlg);
    ASSERT_TRUE(tree);
    hsp::HtmlTreeView* view = tree->HTreeView();
    // Brings the layout up to date first, since the link's rectangle is asked for right after and
    // a new node may have none yet.
    view->doItemsLayout();
    const ISuperObject row = TJons::GetJArrRow("ct_Name", zName, RowsOf(dlg));
    QStandardItem* node = row ? tree->FindNode(TJons::S(row, "ct_ID")) : nullptr;
    ASSERT_TRUE(node) << zName;
    const QRect r = view->AnchorRect(node, Q(zLink));
    ASSERT_FALSE(r.isEmpty()) << zName << " has no link " << zLink;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  }
  static ISuperObject RowsOf(TFDict& dlg) {
    // The three editors are asked in turn, as each offers its rows through its own DtC. Any other
    // page gives a nil object.
    if (auto* p = qobject_cast<TFrDictEdit*>(dlg.Page())) return p->DtC().Data();
    if (auto* p = qobject_cast<TFrDAccountType*>(dlg.Page())) return p->DtC().Data();
    if (auto* p = qobject_cast<TFrDSbjType*>(dlg.Page())) return p->DtC().Data();
    return {};
  }
  static QStringList Links(TFDict& dlg, const char* zName) {
    THTreeView* tree = Tree(dlg);
    const ISuperObject row = TJons::GetJArrRow("ct_Name", zName, RowsOf(dlg));
    QStandardItem* node = row ? tree->FindNode(TJons::S(row, "ct_ID")) : nullptr;
    return node ? tree->HTreeView()->Anchors(node) : QStringList();
  }

  // the demo company on the server, prepared by the fixture that needs it
  virtual std::function<void(const std::string&)> PrepareStore() const { return {}; }
  std::unique_ptr<TDemoServer> Demo;
  // Called from SetUp and not from a constructor: PrepareStore is virtual, and while the base is
  // being constructed a call would not reach the override of a derived fixture.
  void StartDemo() { Demo = std::make_unique<TDemoServer>(PrepareStore()); }
};

// Follows one editor from the first category to the change of kind. The rows saved in the first
// half are what the rename and the two questions in the second half work on.
TEST_F(DictWindow, CommodityCategoriesThreeLevelsDeepAreSavedThroughTheServer) {
  TFDict dlg;
  Open(dlg, 9012);
  auto* page = qobject_cast<TFrDictEdit*>(dlg.Page());
  ASSERT_TRUE(page) << "商品类别 is a category tree";
  EXPECT_EQ(dlg.CurrentTypeID(), 9012);
  EXPECT_TRUE(dlg.MenuButton(9012)->isChecked());
  EXPECT_EQ(dlg.CurrentDownBtn(), dlg.MenuButton(9012));
  EXPECT_EQ(dlg.windowTitle(), Q("数据字典 - 商品类别"));
  EXPECT_EQ(page->lbl_Name->text(), Q("商品类别"));
  EXPECT_EQ(page->btn_Add->text(), Q("新增商品类别"));
  EXPECT_TRUE(page->btn_Expand->isVisibleTo(page)) << "three levels: the tree folds";
  for (QWidget* b : {static_cast<QWidget*>(page->btn_Add), static_cast<QWidget*>(page->btn_Expand),
                     static_cast<QWidget*>(page->btn_Collapse)}) {
    EXPECT_TRUE(FitsText(b, qobject_cast<QPushButton*>(b)->text()));
    EXPECT_TRUE(Inside(b, page));
  }
  EXPECT_FALSE(Overlaps(page->lbl_Name, page->btn_Expand));
  EXPECT_TRUE(Inside(page, dlg.spnl_R));
  for (QPushButton* b : {dlg.SBtn_NextOk, dlg.SBtn_No}) EXPECT_TRUE(WithinWindow(b));
  EXPECT_FALSE(page->IsEdit());

  TAnswers answers;
  // The button takes 食品; the other two wait for the add links further down.
  answers.Names = {"食品", "饮料", "果汁"};
  QTest::mouseClick(page->btn_Add, Qt::LeftButton);
  EXPECT_TRUE(page->IsEdit()) << "an added category marks the editor edited";
  // a name taken at that level is refused by the input dialog (given up here)
  answers.Names.push_front("食品");
  // Taken after 食品 was added, so an unchanged count shows that the second 食品 made no row.
  const size_t rows = page->DtC().Data().Length();
  QTest::mouseClick(page->btn_Add, Qt::LeftButton);
  EXPECT_EQ(page->DtC().Data().Length(), rows);
  // Goes down one level at a time: 饮料 becomes the child of 食品, and only then is there a node whose
  // link can add 果汁.
  ClickLink(dlg, "食品", "add");
  ClickLink(dlg, "饮料", "add");
  ASSERT_TRUE(answers.Names.empty());
  EXPECT_EQ(Links(dlg, "果汁"), QStringList({"edt", "del"})) << "the third level takes no child";
  // 饮料 holds a child and so offers no del, while 果汁 without children does; add ends at the third
  // level.
  EXPECT_EQ(Links(dlg, "饮料"), QStringList({"edt", "add"}));
  SavePng(&dlg, "dict-9012-three-levels.png");

  {
    TipLog tips;
    QTest::mouseClick(dlg.SBtn_NextOk, Qt::LeftButton);
    EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"});
  }
  EXPECT_FALSE(page->IsEdit());
  // Layers count from 0, so the order by ct_Layer gives 食品, 饮料, 果汁 at 0, 1 and 2.
  const ISuperObject stored = SQLiteDB->ExecQry("SELECT ct_Name, ct_Layer, HEX(ct_ID) AS id FROM b_type WHERE "
                                                "ct_Type = 0 AND UserCode = 1 AND State = 1 ORDER BY ct_Layer");
  ASSERT_EQ(stored.Length(), 3u);
  const char* names[3] = {"食品", "饮料", "果汁"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(stored.At(i).S("ct_Name"), names[i]);
    EXPECT_EQ(stored.At(i).I("ct_Layer"), i);
    EXPECT_GT(stored.At(i).I("UpdateCt"), -1);
  }
  EXPECT_EQ(Links(dlg, "果汁"), QStringList({"edt", "del"})) << "the tree is filled again from the answer";
  SavePng(&dlg, "dict-9012-saved.png");

  // a rename marks the editor; leaving it asks, and no keeps it and its button
  answers.Names = {"水果汁"};
  ClickLink(dlg, "果汁", "edt");
  EXPECT_TRUE(page->IsEdit());
  answers.Yes = {false};
  QTest::mouseClick(dlg.MenuButton(9023), Qt::LeftButton);
  EXPECT_EQ(answers.Asked, std::vector<std::string>{"确定要放弃修改吗！"});
  // Compares the pointer: the same editor is still there with its unsaved rename, not a new one
  // for the same kind.
  EXPECT_EQ(dlg.Page(), page);
  EXPECT_TRUE(dlg.MenuButton(9012)->isChecked());
  EXPECT_FALSE(dlg.MenuButton(9023)->isChecked());
  // the button of the kind shown does nothing
  QTest::mouseClick(dlg.MenuButton(9012), Qt::LeftButton);
  EXPECT_EQ(dlg.Page(), page);
  // Still the one question from before, although the editor is edited: the current kind's button
  // ends before asking.
  EXPECT_EQ(answers.Asked.size(), 1u);
  // yes: the brand list, one level, no folding
  answers.Yes = {true};
  QTest::mouseClick(dlg.MenuButton(9023), Qt::LeftButton);
  // The window now shows another page, so the new one is fetched and the earlier pointer is not
  // used from here on.
  auto* brands = qobject_cast<TFrDictEdit*>(dlg.Page());
  ASSERT_TRUE(brands);
  EXPECT_EQ(dlg.CurrentTypeID(), 9023);
  EXPECT_EQ(brands->btn_Add->text(), Q("新增商品品牌类别"));
  EXPECT_FALSE(brands->btn_Expand->isVisibleTo(brands));
  EXPECT_TRUE(dlg.MenuButton(9023)->isChecked());
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT 1 AS x FROM b_type WHERE ct_Name = '水果汁'").Length(), 0u)
      << "the rename was dropped";

  // closing an unedited editor asks nothing
  QTest::mouseClick(dlg.SBtn_No, Qt::LeftButton);
  // The two are the no and the yes given to the change of kind; closing has added none.
  EXPECT_EQ(answers.Asked.size(), 2u);
  EXPECT_EQ(dlg.result(), 2);
}

TEST_F(DictWindow, AnIdOfNoKindShowsNoEditorAndTheUnitsShowTheUnitPage) {
  TFDict none;
  Open(none, 9026);
  EXPECT_EQ(none.Page(), nullptr);
  EXPECT_EQ(none.CurrentDownBtn(), nullptr);
  // With no kind chosen the menu has no button pressed, so the window does not claim a kind it
  // cannot show.
  for (const TDictKind& k : DictKinds()) EXPECT_FALSE(none.MenuButton(k.ID)->isChecked()) << k.Caption;
  SavePng(&none, "dict-9026-none.png");

  TFDict units;
  Open(units, 9025);
  ASSERT_TRUE(units.Page());
  // Compared by class name, which needs no header of the unit page here.
  EXPECT_STREQ(units.Page()->metaObject()->className(), "TFrDCmmUnit");
  // every menu button wide enough for its caption, inside the window
  for (const TDictKind& k : DictKinds()) {
    QToolButton* b = units.MenuButton(k.ID);
    EXPECT_TRUE(FitsText(b, b->text(), 22)) << k.Caption;
  }
}

// 其它收款项目 (9016): an item added by the window comes back from the save
// with an integer id; closing with an unsaved item asks, and no keeps the
// window open.
TEST_F(DictWindow, IncomeItemsAreSavedAndAnEditedEditorAsksBeforeClosing) {
  TFDict dlg;
  Open(dlg, 9016);
  auto* page = qobject_cast<TFrDSbjType*>(dlg.Page());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->btn_Add->text(), Q("新增其它收款项目"));
  EXPECT_FALSE(page->btn_Expand->isVisibleTo(page)) << "a flat list";
  TAnswers answers;
  answers.Names = {"场地租金"};
  QTest::mouseClick(page->btn_Add, Qt::LeftButton);
  EXPECT_TRUE(page->IsEdit());
  EXPECT_TRUE(Links(dlg, "场地租金").contains("del"));
  EXPECT_FALSE(Links(dlg, "场地租金").contains("add")) << "items take no children";
  QTest::mouseClick(dlg.SBtn_NextOk, Qt::LeftButton);
  EXPECT_FALSE(page->IsEdit());
  // Looked up after the save, so this is the row as the server's answer left it.
  const ISuperObject item = TJons::GetJArrRow("ct_Name", "场地租金", page->DtC().Data());
  ASSERT_TRUE(item);
  EXPECT_EQ(item.O("sc_ID").DataType(), stInt);
  EXPECT_EQ(item.I("sc_Coe"), 1);
  SavePng(&dlg, "dict-9016-items.png");

  answers.Names = {"押金收入"};
  QTest::mouseClick(page->btn_Add, Qt::LeftButton);
  // One no for the button. The queue is then empty, so the question raised by Escape further down
  // gets the default yes and the window closes.
  answers.Yes = {false};
  QTest::mouseClick(dlg.SBtn_No, Qt::LeftButton);
  EXPECT_EQ(answers.Asked, std::vector<std::string>{"确定要放弃修改吗！"});
  EXPECT_TRUE(dlg.isVisible()) << "no keeps the window open";
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_EQ(answers.Asked.size(), 2u) << "Escape asks as well";
  EXPECT_FALSE(dlg.isVisible()) << "yes closes";
}

// Checks the right in both places: when the window is opened on a refused kind, and when a refused
// kind is clicked while an allowed one is shown.
TEST_F(DictWindow, AKindWithoutRightIsRefusedWithTheTip) {
  // a clerk's group that grants the commodity categories only
  Demo->Ctx().Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":1,"prv_Re":"{\"9012\":1}"})"),
                              nullptr);
  const std::vector<std::string> refusal{"权限不足，请联系管理员！"};
  TFDict refused;
  {
    TipLog tips;
    Open(refused, 9023);
    EXPECT_EQ(tips.tips, refusal);
  }
  EXPECT_EQ(refused.Page(), nullptr);
  EXPECT_FALSE(refused.MenuButton(9023)->isChecked());

  TFDict dlg;
  Open(dlg, 9012);
  TFrSettFrParent* page = dlg.Page();
  ASSERT_TRUE(page);
  TAnswers answers;
  TipLog tips;
  QTest::mouseClick(dlg.MenuButton(9023), Qt::LeftButton);
  // The refusal comes before anything is taken down: same editor, same kind, same button pressed.
  EXPECT_EQ(dlg.Page(), page);
  EXPECT_EQ(dlg.CurrentTypeID(), 9012);
  EXPECT_TRUE(dlg.MenuButton(9012)->isChecked());
  EXPECT_FALSE(dlg.MenuButton(9023)->isChecked());
  EXPECT_TRUE(answers.Asked.empty()) << "no question";
  EXPECT_EQ(tips.tips, refusal);
}

// A fixed account of the company, here and on the server.
const char* const kFixedAccount =
    "INSERT INTO b_fnaccount (fa_ID, fa_Fix, fa_Code, fa_Name, UserCode, AccBookID, AffltID, UpdateCt, State) "
    "VALUES (x'FA00000000000000000000000000F002', 1, '001', '库存现金', 1, 1, 1, 1, 1)";

// Puts the fixed account into both stores, since the window works on the local data and saves
// through the server: PrepareStore covers the server's, SetUp the local one.
class AccountDictWindow : public DictWindow {
protected:
  std::function<void(const std::string&)> PrepareStore() const override {
    // Opens the store for this one statement; the temporary closes it again at the end of the
    // line. The lambda captures nothing, so it can be handed on freely.
    return [](const std::string& store) { TSQLiteDB(store).ExecSql(kFixedAccount); };
  }
  void SetUp() override {
    // The base comes first, so the demo is running when the row is inserted locally.
    DictWindow::SetUp();
    SQLiteDB->ExecSql(kFixedAccount);
  }
};

TEST_F(AccountDictWindow, TheFixedMoneyAccountKeepsItsNameAndNewAccountsMarkTheEditor) {
  TFDict dlg;
  Open(dlg, 9017);
  auto* page = qobject_cast<TFrDAccountType*>(dlg.Page());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->btn_Add->text(), Q("新增收支账户项目"));

  std::vector<std::string> tips;
  // The tree reports its refusals through its own hook, so they are collected here and not by a
  // TipLog.
  THTreeView::SetTipHook([&](const std::string& t) { tips.push_back(t); });
  TAnswers answers;
  // A name laid out for an input that must not appear: if the rename asked for one, 现金 would be
  // taken and the count below would be 0.
  answers.Names = {"现金"};
  ClickLink(dlg, "库存现金", "edt");
  ClickLink(dlg, "库存现金", "del");
  EXPECT_EQ(tips, (std::vector<std::string>{"系统固定账户不能删除或改名！", "系统固定账户不能删除或改名！"}));
  EXPECT_EQ(answers.Names.size(), 1u) << "no name was asked for";
  EXPECT_TRUE(answers.Asked.empty()) << "no question was asked";
  EXPECT_FALSE(page->IsEdit());

  // Assigning replaces the unused 现金, so the new account gets this name.
  answers.Names = {"招商银行"};
  QTest::mouseClick(page->btn_Add, Qt::LeftButton);
  EXPECT_TRUE(page->IsEdit()) << "a new account marks the editor edited";
  SavePng(&dlg, "dict-9017-accounts.png");
  QTest::mouseClick(dlg.SBtn_NextOk, Qt::LeftButton);
  EXPECT_FALSE(page->IsEdit());
  const ISuperObject bank = TJons::GetJArrRow("fa_Name", "招商银行", page->DtC().Data());
  ASSERT_TRUE(bank) << page->DtC().Data().AsJSon();
  // 0 marks an ordinary account, where the row inserted by the fixture has 1.
  EXPECT_EQ(bank.I("fa_Fix"), 0);
}

}  // namespace
