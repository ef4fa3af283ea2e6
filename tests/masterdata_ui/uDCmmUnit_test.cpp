// The unit-group page offscreen against the real server binary: groups
// added through the unit dialog (driven by keys), a duplicate refused, the
// save through the server, a stored group deleted and saved; the settings
// page base (parameter type, edited mark); the groups as combo items keeping
// their ids; pictures of the page (/tmp/png/mu/).
#include "masterdata/uDCmmUnit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/uSQLiteDB.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uUnitListClass.h"
#include "platform/CaptionedControls.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uListView.h"
#include "ui/uMessDlg.h"

namespace {

// Takes the bytes as UTF-8, so the Chinese captions in the tests compare as text whatever the
// platform's 8-bit locale is.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Sends one click per QChar with the character as the event's text and Key_unknown as its code,
// since Chinese characters have no Qt key code of their own. An input that reads the event's text
// receives them as if typed.
void TypeKeys(QWidget* w, const QString& text) {
  for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Answers the unit dialog by keys: the base, Space for the group when there
// are auxiliary units, Enter, then name, Enter, ratio, Enter for each, and
// a click on 确定;
// message boxes on the way are recorded and confirmed; a dialog still open
// after 确定 is closed with 7.
class UnitDialogKeys {
public:
  // Name and ratio of the auxiliary units, in the order they are typed. The ratio stays text so
  // that a test can type 12 as "12" or as "12.00". The pointers are not copied into strings, so
  // they must outlive the object; the tests pass literals.
  std::vector<std::pair<const char*, const char*>> aux;
  const char* base = "";
  std::vector<std::string> messages;
  // Declared last, so the fields Answer reads exist before the driver starts and are still there
  // when it ends. The lambda holds this, so an instance must stay where it was made.
  TModalDriver driver{[this](QDialog* dlg) { return Answer(dlg); }};

private:
  // Runs for a dialog that comes up while the driver lives, including a message box raised during
  // the 确定 click below, when the outer call has not yet returned. A dialog of neither type gets 0.
  int Answer(QDialog* dlg) {
    if (auto* box = qobject_cast<TFMessDlg*>(dlg)) {
      messages.push_back(box->lbl_Mess->text().toStdString());
      return 1;
    }
    auto* d = qobject_cast<TFCmmdtUnitEdit*>(dlg);
    if (!d) return 0;
    ShowForDriving(d);
    TypeKeys(d->edt_Unit, Q(base));
    // With a base alone the group is left untouched and the loop below has nothing to type, so
    // Enter in the base leads straight to 确定.
    if (!aux.empty()) QTest::keyClick(d->edt_Unit, Qt::Key_Space);
    QTest::keyClick(d->edt_Unit, Qt::Key_Return);
    for (size_t k = 0; k < aux.size(); ++k) {
      // The field is whichever one Enter moved the focus to, so the loop also checks the dialog's
      // Enter order: for 盒/12 and 箱/144 the Enter after 12 has to land in the name field of 箱.
      // Focus must work for this, which is why the dialog is shown for driving first.
      QWidget* name = QApplication::focusWidget();
      TypeKeys(name, Q(aux[k].first));
      QTest::keyClick(name, Qt::Key_Return);
      auto* ratio = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      // Typing then replaces what the field already holds instead of being added to it.
      ratio->selectAll();
      TypeKeys(ratio, Q(aux[k].second));
      QTest::keyClick(ratio, Qt::Key_Return);
    }
    QTest::mouseClick(d->SBtn_Ok, Qt::LeftButton);
    // A refused group can leave the dialog up. Ending it here lets the page's call return;
    // otherwise its modal loop would keep the test waiting.
    if (d->isVisible()) d->done(7);
    return d->result();
  }
};

// The application and the routes are set up once for the suite, before a fixture object exists.
// The server is a member, so each test starts with its own and a group saved by one test is not
// seen by another.
class DCmmUnitPage : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterMasterdataRoutes();
  }

  // Builds a page in the order it needs: the parameters first, because the page takes its type
  // from TypeID and raises an error without a valid one, then AfterCreation, then show. The caller
  // owns the page.
  static std::unique_ptr<TFrDCmmUnit> NewPage() {
    auto page = std::make_unique<TFrDCmmUnit>();
    ISuperObject pamm = ISuperObject::Object();
    pamm.SetS("Name", "计量单位");
    pamm.SetI("TypeID", diUnits);
    pamm.SetI("MaxLayer", 0);
    page->SetPamm(pamm);
    page->AfterCreation();
    page->show();
    return page;
  }

  // Gives the texts of the five visible columns. For a row that does not exist topLevelItem
  // returns null and the result is empty, so a comparison fails instead of crashing.
  static std::vector<QString> Row(const TFrDCmmUnit& page, int i) {
    std::vector<QString> r;
    QTreeWidgetItem* item = page.lv_Data->topLevelItem(i);
    for (int c = 0; c < 5 && item; ++c) r.push_back(item->text(c));
    return r;
  }

  // Returns the first row whose base unit matches, or -1. An index holds only until the list is
  // filled again, so the tests look the row up anew after a change.
  static int FindRow(const TFrDCmmUnit& page, const char* base) {
    for (int i = 0; i < page.lv_Data->topLevelItemCount(); ++i)
      if (page.lv_Data->topLevelItem(i)->text(0) == Q(base)) return i;
    return -1;
  }

  // The pages are locals of the test body, so they are destroyed before the server they talk to.
  TDemoServer Demo;
};

// Takes the page through its whole life in one run: two groups added, a third refused, a save, a
// deletion that waits for the next save, and a second page that reads the result. The stages build
// on each other, so their order matters.
TEST_F(DCmmUnitPage, NewGroupsAreSavedThroughTheServerAndDeletedOnesGo) {
  auto page = NewPage();
  // the list and its buttons on the page, the buttons over the list, wide
  // enough for their captions and clear of each other
  EXPECT_TRUE(Inside(page->lv_Data, page.get()));
  QPushButton* const buttons[] = {page->btn_New, page->btn_Del, page->btn_Refresh};
  for (QPushButton* b : buttons) {
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_TRUE(Inside(b, page.get()));
    EXPECT_TRUE(FitsText(b, b->text()));
    EXPECT_TRUE(Above(b, page->lv_Data)) << "the buttons over the list";
    for (QPushButton* other : buttons) {
      if (other != b) {
        EXPECT_FALSE(Overlaps(b, other));
      }
    }
  }
  EXPECT_GT(page->lv_Data->width(), page->width() / 2) << "the list takes most of the page";
  EXPECT_EQ(page->FTypeID(), diUnits);
  QTreeWidgetItem* head = page->lv_Data->headerItem();
  ASSERT_EQ(page->lv_Data->columnCount(), 5) << "the hidden columns get no list column";
  const char* captions[5] = {"主计量单位", "辅助单位一", "辅助单位二", "辅助单位三", "辅助单位四"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(head->text(c), Q(captions[c]));
  // Later counts are relative to this one, so the test does not depend on how many groups the
  // server starts with: before + 2 after the adding, before + 1 after the deletion is saved.
  const int before = page->lv_Data->topLevelItemCount();

  {
    // The braces end this driver before the next one is made, so two scripts are not waiting for
    // the same dialog.
    UnitDialogKeys keys;
    keys.base = "个";
    keys.aux = {{"盒", "12"}, {"箱", "144"}};
    page->NewClick();
    EXPECT_EQ(keys.driver.Shown(), 1);
  }
  {
    UnitDialogKeys keys;
    keys.base = "支";
    // Goes through the button and not NewClick, which checks that the button is connected; this
    // group has a base and no auxiliary units.
    QTest::mouseClick(page->btn_New, Qt::LeftButton);
  }
  // the same group with its ratios typed another way
  UnitDialogKeys dup;
  dup.base = "个";
  dup.aux = {{"盒", "12.00"}, {"箱", "144"}};
  page->NewClick();
  // The ratio typed as 12.00 comes out as 12个 here, so the refusal rests on the ratio's value and
  // not on its spelling.
  EXPECT_EQ(dup.messages, (std::vector<std::string>{"【个,盒(12个),箱(144个)】已存在，不能重复！"}));

  ASSERT_EQ(page->lv_Data->topLevelItemCount(), before + 2);
  const int box = FindRow(*page, "个");
  ASSERT_GE(box, 0);
  EXPECT_EQ(Row(*page, box), (std::vector<QString>{Q("个"), Q("盒(12个)"), Q("箱(144个)"), Q(""), Q("")}));
  EXPECT_TRUE(page->IsEdit());
  GrabPng(page.get(), "mu", "unit-page-new.png");

  {
    TipLog tips;
    ASSERT_TRUE(page->SaveData(true));
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"保存成功！"}));
  }
  EXPECT_FALSE(page->IsEdit());
  ASSERT_EQ(page->lv_Data->topLevelItemCount(), before + 2);
  // The stored text puts the ratio before the name, 12:盒, while the list shows the same unit as
  // 盒(12个).
  ISuperObject stored = SQLiteDB->GetRow(diUnits, "cu_Unt = '个(12:盒;144:箱)'", "*", "", false);
  ASSERT_TRUE(stored);
  EXPECT_GT(stored.I("UpdateCt"), 0) << "written here as the server's row";
  EXPECT_EQ(stored.S("cu_ID").size(), 32u);

  // nothing checked: nothing deleted
  {
    TipLog tips;
    QTest::mouseClick(page->btn_Del, Qt::LeftButton);
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"请选择要删除的记录！"}));
  }
  const int piece = FindRow(*page, "支");
  ASSERT_GE(piece, 0);
  // The delete button goes by the check mark in the first column; the click before this one found
  // none set and gave the tip.
  page->lv_Data->topLevelItem(piece)->setCheckState(0, Qt::Checked);
  QTest::mouseClick(page->btn_Del, Qt::LeftButton);
  ASSERT_EQ(page->lv_Data->topLevelItemCount(), before + 2) << "kept, marked, until the save";
  // State 0 is the deletion mark. The row has to stay in the list so that the save still has it to
  // send.
  EXPECT_EQ(page->ListView()->getDataRow(FindRow(*page, "支")).I("State"), 0);
  EXPECT_TRUE(page->IsEdit());
  GrabPng(page.get(), "mu", "unit-page-deleted.png");
  ASSERT_TRUE(page->SaveData(false));
  EXPECT_EQ(page->lv_Data->topLevelItemCount(), before + 1);
  EXPECT_EQ(FindRow(*page, "支"), -1);

  // a page opened afresh reads what was saved
  auto again = NewPage();
  // The first page is still open, so this count comes from what was stored and not from its rows.
  EXPECT_EQ(again->lv_Data->topLevelItemCount(), before + 1);
  EXPECT_GE(FindRow(*again, "个"), 0);
  GrabPng(again.get(), "mu", "unit-page-saved.png");
}

// The refusals are tried before the call that succeeds: once IsEdit is true, a later check that
// nothing was marked would prove nothing.
TEST_F(DCmmUnitPage, ThePageBaseMarksEditsAndNeedsAValidType) {
  auto page = NewPage();
  // Declared after the page, so it is destroyed first and leaves its parent. The other way round
  // the page would delete a child that lives on the stack.
  QLineEdit edit(page.get());
  page->EditChange(&edit);
  EXPECT_FALSE(page->IsEdit()) << "an empty input marks nothing";
  edit.setText(Q("瓶"));
  page->SetIsSysUpdate(true);
  page->EditChange(&edit);
  EXPECT_FALSE(page->IsEdit()) << "not while the page fills itself";
  page->SetIsSysUpdate(false);
  page->EditChange(&edit);
  EXPECT_TRUE(page->IsEdit());

  // Three ways to have no type: the field missing, a negative number, and no parameter object at
  // all. They end in the same error.
  for (const char* pamm : {R"({"Name":"x"})", R"({"TypeID":-1})", "null"}) {
    SCOPED_TRACE(pamm);
    page->SetPamm(ISuperObject::Parse(pamm));
    EXPECT_EQ(Raised([&] { page->FTypeID(); }), "无效类型");
  }
}

// Needs no server, because the list is filled from JSON; hence a plain TEST without the fixture.
TEST(UnitComboBox, ItemsKeepTheirGroupIds) {
  EnsureGuiApp();
  const std::string a = "0AFF00000000000000000000000000B1", b = "C0000000000000000000000000000002",
                    gone = "DEAD0000000000000000000000000003";
  TUnitList list;
  list.LoadRows(ISuperObject::Parse("[{\"cu_ID\":\"" + a + "\",\"cu_Unt\":\"个(12:盒;144:箱)\"},{\"cu_ID\":\"" + b +
                                    "\",\"cu_Unt\":\"支\"},{\"cu_ID\":\"" + gone + "\",\"cu_Unt\":\"台\"}]"));
  // Marked before the box is filled, so three loaded groups give two items and the id of 台 is not
  // found.
  list.GetUnitObj("台")->SetState(dsDelete);
  QComboBox box;
  // An item from an earlier filling; the count of 2 below shows that it was cleared and not kept
  // in front.
  box.addItem(Q("旧的"));
  UpdateToComboBox(list, &box);
  ASSERT_EQ(box.count(), 2);
  EXPECT_EQ(box.itemText(0), Q("个,盒(12个),箱(144个)"));
  EXPECT_EQ(box.itemText(1), Q("支"));
  EXPECT_EQ(box.itemData(0).toString().toStdString(), a);
  EXPECT_EQ(box.itemData(1).toString().toStdString(), b);
  EXPECT_EQ(box.findData(QString::fromStdString(b)), 1);
  EXPECT_EQ(box.findData(QString::fromStdString(gone)), -1);
  int id = 0;
  EXPECT_FALSE(hsp::ItemIdOf(&box, 0, id)) << "an id text is not read as a number";
}

}  // namespace
