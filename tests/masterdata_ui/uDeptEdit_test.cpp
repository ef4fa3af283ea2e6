// The department dialog offscreen against the real server binary: only a
// group that grants the departments (9028) opens it, through the hook the
// user administration calls; the tree takes four levels and no fifth and is
// stored through the server; closing an edited tree asks, and no keeps the
// dialog. Pictures go to /tmp/png/DeptEdit/.
#include "masterdata/uDeptEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/uSQLiteDB.h"
#include "masterdata/uDictEdit.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "platform/HtmlTreeView.h"
#include "shell/uUserRoute.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uHTreeView.h"
#include "ui/uInputTextDlg.h"
#include "ui/uMessDlg.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// ShowDeptEdit returns when its dialog has ended, so a test puts its steps into OnShown and then
// makes the call. Drive answers the dialogs that come up, taking names from Names and the yes or
// no from AnswerYes, and keeps the questions in Asked.
class DeptDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterMasterdataRoutes();
    // installs the hook the user administration calls
    RegisterMasterdataScreens();
  }
  // The server is up before the hooks are installed, and TearDown takes them down in the reverse
  // order.
  void SetUp() override {
    Demo = std::make_unique<TDemoServer>();
    TDlg::InstallHooks();
  }
  void TearDown() override {
    TDlg::RemoveHooks();
    Demo.reset();
  }
  // A clerk's group that grants, or does not grant, the departments.
  void Clerk(bool zDept) {
    // prv_Re is JSON held as text inside JSON, hence the escaped quotes: Clerk(false) gives
    // {"9002":1,"9028":0}. 9002 is granted in both cases, so a refusal in the users list comes
    // from the departments and not from the list itself.
    Demo->Ctx().Role().InitData(
        ISuperObject::Parse(std::string(R"({"prv_IsMain":0,"prv_Me":1,"prv_Re":"{\"9002\":1,\"9028\":)") +
                            (zDept ? "1" : "0") + R"(}"})"),
        nullptr);
  }

  // Drives the department dialog when it is shown: adds 一级 > 二级 > 三级 >
  // 四级 by the tree's links, tries a fifth level, and saves.
  int Drive(QDialog* d) {
    // Chosen by the dialog's type. A click made in OnShown can raise a question or a name input,
    // so Drive is entered again while its call for the department dialog is still running.
    if (auto* box = qobject_cast<TFMessDlg*>(d)) {
      Asked.push_back(box->lbl_Mess->text().toStdString());
      ShowForDriving(box);
      QTest::mouseClick(AnswerYes ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
      return box->result();
    }
    if (auto* in = qobject_cast<TFInputTextDlg*>(d)) {
      // With no name left the input is given up, so a click too many does not hang the test.
      if (Names.empty()) return 2;
      ShowForDriving(in);
      in->edt_Text->clear();
      TypeText(in->edt_Text, QString::fromStdString(Names.front()));
      Names.pop_front();
      QTest::mouseClick(in->SBtn_Ok, Qt::LeftButton);
      return in->result();
    }
    auto* dlg = qobject_cast<TFDeptEdit*>(d);
    if (!dlg) return 0;
    ShowForDriving(dlg);
    if (OnShown) OnShown(*dlg);
    return dlg->result();
  }
  static THTreeView* Tree(TFDeptEdit& dlg) { return dlg.FDept() ? dlg.FDept()->Tree() : nullptr; }
  // Goes from the name to its row, from the row's ct_ID to the node, and returns the node's links;
  // the list is empty when there is no such row or node.
  static QStringList Links(TFDeptEdit& dlg, const char* zName) {
    THTreeView* tree = Tree(dlg);
    const ISuperObject row = TJons::GetJArrRow("ct_Name", zName, dlg.FDept()->DtC().Data());
    QStandardItem* node = row ? tree->FindNode(TJons::S(row, "ct_ID")) : nullptr;
    return node ? tree->HTreeView()->Anchors(node) : QStringList();
  }
  static void ClickLink(TFDeptEdit& dlg, const char* zName, const char* zLink) {
    THTreeView* tree = Tree(dlg);
    ASSERT_TRUE(tree);
    hsp::HtmlTreeView* view = tree->HTreeView();
    // A node added a moment ago may not have been laid out yet, and its link would then have no
    // rectangle to click.
    view->doItemsLayout();
    const ISuperObject row = TJons::GetJArrRow("ct_Name", zName, dlg.FDept()->DtC().Data());
    QStandardItem* node = row ? tree->FindNode(TJons::S(row, "ct_ID")) : nullptr;
    ASSERT_TRUE(node) << zName;
    const QRect r = view->AnchorRect(node, Q(zLink));
    ASSERT_FALSE(r.isEmpty()) << zName << " has no link " << zLink;
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  }

  std::unique_ptr<TDemoServer> Demo;
  std::deque<std::string> Names;
  std::vector<std::string> Asked;
  bool AnswerYes = true;
  std::function<void(TFDeptEdit&)> OnShown;
  // Declared last: it is made after the fields Drive uses and destroyed before them.
  TModalDriver Driver{[this](QDialog* d) { return Drive(d); }};
};

}  // namespace

// Tries the three ways in: the function itself, the hook of the user administration and the
// command of the users list. Each gives one tip, which makes the three equal texts.
TEST_F(DeptDialog, WithoutTheDepartmentRightNothingOpensAndTheTipSaysWhy) {
  Clerk(false);
  TipLog tips;
  EXPECT_FALSE(ShowDeptEdit());
  EXPECT_FALSE(TUserRoute::ShowDeptEdit());
  // the users list's "T_Dept"
  TUserRoute users(9002);
  EXPECT_TRUE(users.ExcModule(ISuperObject::Object(), "T_Dept").IsNil());
  EXPECT_EQ(Driver.Shown(), 0) << "no dialog, no question";
  EXPECT_EQ(tips.tips, std::vector<std::string>(3, "权限不足，请联系管理员！"));
  // and without the hook the user administration opens nothing either
  Clerk(true);
  // Now the right is granted, so the missing hook is the one reason left for false.
  TUserRoute::SetDeptEditHook(nullptr);
  EXPECT_FALSE(TUserRoute::ShowDeptEdit());
  EXPECT_EQ(Driver.Shown(), 0);
  // The hook is installed once for the suite, so it must be put back for the tests that follow.
  TUserRoute::SetDeptEditHook(&ShowDeptEdit);
}

TEST_F(DeptDialog, TheTreeTakesFourLevelsAndNoFifthAndIsStored) {
  Clerk(true);
  // Stored here and run later, when the call after it shows the dialog.
  OnShown = [this](TFDeptEdit& dlg) {
    TFrDictEdit* page = dlg.FDept();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), Q("FDept"));
    EXPECT_EQ(page->lbl_Name->text(), Q("用户岗位类别"));
    EXPECT_EQ(page->btn_Add->text(), Q("新增用户岗位类别"));
    EXPECT_TRUE(page->btn_Expand->isVisibleTo(page)) << "four levels fold";
    // One name for each of the four clicks: the button takes 总部 for the top level, and each add
    // link takes the next name for a child of the node clicked. A parent must exist before its
    // link can be used.
    Names = {"总部", "销售部", "华东组", "一班"};
    QTest::mouseClick(page->btn_Add, Qt::LeftButton);
    ClickLink(dlg, "总部", "add");
    ClickLink(dlg, "销售部", "add");
    ClickLink(dlg, "华东组", "add");
    EXPECT_TRUE(Names.empty());
    EXPECT_TRUE(Links(dlg, "华东组").contains("add")) << "the third level takes a child";
    EXPECT_FALSE(Links(dlg, "一班").contains("add")) << "the fourth level takes none";
    EXPECT_TRUE(page->IsEdit());
    GrabPng(&dlg, "DeptEdit", "four-levels.png");
    TipLog tips;
    QTest::mouseClick(dlg.SBtn_Save, Qt::LeftButton);
    EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"});
  };
  EXPECT_TRUE(TUserRoute::ShowDeptEdit()) << "saved: the dialog ends with yes";
  // Layers count from 0, so ordering by ct_Layer returns the chain from the top, 总部 at 0 to 一班 at
  // 3, and the row index equals the layer.
  const ISuperObject stored = SQLiteDB->ExecQry(
      "SELECT ct_Name, ct_Layer FROM b_type WHERE ct_Type = " + std::to_string(bTypeIdx(diDept)) +
      " AND State = 1 AND ct_Name IN ('总部', '销售部', '华东组', '一班') ORDER BY ct_Layer");
  ASSERT_EQ(stored.Length(), 4u);
  const char* names[4] = {"总部", "销售部", "华东组", "一班"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(stored.At(i).S("ct_Name"), names[i]);
    EXPECT_EQ(stored.At(i).I("ct_Layer"), i);
  }
}

// Asks twice on one dialog: the button with the answer no, then Escape with yes. AnswerYes is read
// when a question comes up, so it is set before each of them.
TEST_F(DeptDialog, ClosingAnEditedTreeAsksAndNoKeepsTheDialog) {
  Clerk(true);
  OnShown = [this](TFDeptEdit& dlg) {
    Names = {"仓储部"};
    QTest::mouseClick(dlg.FDept()->btn_Add, Qt::LeftButton);
    AnswerYes = false;
    QTest::mouseClick(dlg.SBtn_No, Qt::LeftButton);
    EXPECT_EQ(Asked, std::vector<std::string>{"确定要放弃修改吗！"});
    EXPECT_TRUE(dlg.isVisible()) << "no keeps the dialog";
    AnswerYes = true;
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(Asked.size(), 2u) << "Escape asks as well";
    EXPECT_FALSE(dlg.isVisible());
  };
  EXPECT_FALSE(ShowDeptEdit()) << "closed: no";
  // The category was given up with the dialog, so nothing of it may be in the store.
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT 1 AS x FROM b_type WHERE ct_Name = '仓储部'").Length(), 0u);
}
