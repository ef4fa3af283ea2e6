// The reminder editor and list offscreen on a database copy, driven by clicks
// and keys and rendered to /tmp/png/nt/: a follow-up reminder arriving with
// its presets and saved to a colleague on two week days, the checks that
// refuse a reminder that could never show, the colleague option closed to a
// user who sees only his own records, the shared and the own list with their
// links and questions, stopped rows in the error colours, and the list
// opened from the main window's "提醒列表".
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uLocalDB.h"
#include "crm/NoticeFixture.h"
#include "crm/uCrmScreens.h"
#include "crm/uNoticeEdit.h"
#include "crm/uNoticeList.h"
#include "platform/CaptionedControls.h"
#include "shell/uMainForm.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"
#include "ui/uListView.h"
#include "ui/uMessDlg.h"

namespace {

using namespace ntfx;

const QString kWho = QStringLiteral("nt");
const std::string kCust = "A1000000000000000000000000000001";
// TDateTime counts days, so the time is a fraction of one: 14.5 / 24 adds fourteen and a half
// hours. The half hour matters, as the first test expects the editor to drop it.
const TDateTime kNow = EncodeDate(2026, 3, 6) + 14.5 / 24;  // 14:30

QString Q(const char* s) { return QString::fromUtf8(s); }

// Every modal dialog goes here: message boxes are answered in turn ("确定"
// once the answers are used up) and their texts kept; the editor and the
// list are handed to the test's drivers.
class TDriver : public TAskDriver {
 public:
  // Both functions return the dialog's result. They are looked up when a dialog opens, so a test
  // may put in a new one between two dialogs, even from inside the list's own driver.
  std::function<int(TFNoticeEdit*)> editor;
  std::function<int(TFNoticeList*)> list;

  // The base is built before editor and list exist, so the lambda may just keep this here and read
  // the members later. A dialog without a driver gets 2, which ends it without saving; 0 leaves
  // any other dialog to the base, which answers the message boxes.
  TDriver()
      : TAskDriver([this](QDialog* d) {
          if (auto* e = qobject_cast<TFNoticeEdit*>(d)) {
            if (!editor) return 2;
            ShowForDriving(e);
            return editor(e);
          }
          if (auto* l = qobject_cast<TFNoticeList*>(d)) {
            if (!list) return 2;
            ShowForDriving(l);
            return list(l);
          }
          return 0;
        }) {}
};

class NoticeScreens : public NoticeFixture {
 protected:
  // The application must exist before any widget. The three users get company rows with the same
  // us_AffltID, and UserMain has to point at book before a dialog asks for the user's rights.
  void SetUp() override {
    EnsureGuiApp();
    NoticeFixture::SetUp();
    for (const std::string& id : {ME, COLL, OTHER})
      PutCompanyRow(diUser, {{"us_CNID", ISuperObject::String(id)}, {"us_AffltID", ISuperObject::Int(1)}});
    UserMain = &book;
    Scope(1);
  }
  // gtest calls this before the fixture is destroyed, so the global pointer is cleared while book
  // still exists.
  void TearDown() override {
    UserMain = nullptr;
    TDlg::SetModalHook(nullptr);
  }
  // prv_Me decides whether a colleague can be addressed: 1 opens that option, 0 closes it. It may
  // be called again in the middle of a test and counts for the editor opened next.
  void Scope(int zScope) {
    book.Role().InitData(ISuperObject::Parse("{\"prv_IsMain\":0,\"prv_Me\":" + std::to_string(zScope) + "}"),
                         nullptr);
  }

  // Selecting and deleting first makes the typed text replace the old one instead of being added
  // to it.
  static void Retype(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    TypeText(e, text);
  }
  // With the old number selected the digits replace it, so "9" over 14 gives 9 and not 149. The
  // Tab leaves the field, which ends the input and commits the value before the next step.
  static void SetSpin(QSpinBox* s, const char* text) {
    s->setFocus();
    s->selectAll();
    QTest::keyClicks(s, text);
    QTest::keyClick(s, Qt::Key_Tab);
  }
  // The list read and filled.
  static bool Filled(TFNoticeList* l, int zRows) {
    // The row count alone is not enough: stopping a reminder leaves 3 rows before and after the
    // list is read again. So the wait window must also be gone and no task pending. False after 30
    // seconds.
    return QTest::qWaitFor(
        [l, zRows] { return l->Form()->FList->RowCount() == zRows && !l->IsWaitOpen() && l->Tasks().Pending() == 0; },
        30000);
  }
  static int ItemOf(TFNoticeList* l, const std::string& id) {
    // Takes tree item i and data row i as the same reminder. An index is good until the list is
    // read again, which is why the tests look it up anew after each change.
    for (int i = 0; i < l->lvMain->topLevelItemCount(); ++i)
      if (l->Form()->FList->getDataRow(i).S("nt_ID") == id) return i;
    return -1;
  }
  // The item must exist: topLevelItem gives null for an index out of range, such as the -1 from
  // ItemOf.
  static QString Cell(TFNoticeList* l, int item, const char* field) {
    return l->lvMain->topLevelItem(item)->text(l->Form()->FList->GetColIdx(field));
  }
  // An ASSERT that fails here leaves just this helper; the calling driver goes on.
  static void ClickCell(TFNoticeList* l, int item, const char* field) {
    QTreeWidget* lv = l->lvMain;
    const int col = l->Form()->FList->GetColIdx(field);
    ASSERT_GE(col, 0) << field;
    ASSERT_GE(item, 0);
    // This rectangle spans the whole row, so it supplies the height alone. The x comes from the
    // header: a section starting at 200 and 60 wide is clicked at 230.
    const QRect r = lv->visualItemRect(lv->topLevelItem(item));
    const int x = lv->header()->sectionViewportPosition(col) + lv->header()->sectionSize(col) / 2;
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, r.center().y()));
  }

  TUserMain book;
  // Collects the tips in the order shown. The tests compare the entire list, so an extra or
  // missing tip fails them too.
  TipLog tips;
};

TEST_F(NoticeScreens, AFollowUpArrivesWithItsPresetsAndIsSavedToAColleagueOnTwoDays) {
  TDriver drv;
  const std::string title = "请及时回访客户 张三(2026-03-06设定提醒)";
  // Runs while NewNoticeDlg below is waiting in its modal dialog; what it returns ends that
  // dialog.
  drv.editor = [&](TFNoticeEdit* e) {
    EXPECT_EQ(e->windowTitle().toStdString(), "事件提醒");
    EXPECT_EQ(e->edt_Name->text().toStdString(), title);
    EXPECT_TRUE(e->rb_Kind[1]->isChecked());  // "重要"
    EXPECT_EQ(e->rb_Kind[1]->text().toStdString(), "重要");
    EXPECT_TRUE(e->rb_Date->isChecked());
    EXPECT_TRUE(e->edt_Date->isEnabled());
    // The presets come from kNow and not from the clock: the day after 2026-03-06, at 14:30 cut
    // down to the full hour.
    EXPECT_EQ(e->edt_Date->DateText().toStdString(), "2026-03-07");
    EXPECT_EQ(e->spn_Hour->value(), 14);
    EXPECT_EQ(e->spn_Minute->value(), 0);
    EXPECT_TRUE(e->rb_Me->isChecked());
    EXPECT_FALSE(e->cbb_Coll->isEnabled());
    for (QWidget* hidden : {static_cast<QWidget*>(e->rb_Dept), static_cast<QWidget*>(e->rb_DeptDown),
                            static_cast<QWidget*>(e->rb_Afflt), static_cast<QWidget*>(e->rb_All)})
      EXPECT_TRUE(hidden->isHidden());

    QTest::mouseClick(e->rb_Week, Qt::LeftButton);
    EXPECT_FALSE(e->edt_Date->isEnabled());
    // Buttons 0 and 4 are Monday and Friday. Each stands for one bit, 1 and 16, which makes the 17
    // expected in nt_ToWeek.
    QTest::mouseClick(e->btn_Week[0], Qt::LeftButton);
    QTest::mouseClick(e->btn_Week[4], Qt::LeftButton);
    SetSpin(e->spn_Hour, "9");
    SetSpin(e->spn_Minute, "5");
    QTest::mouseClick(e->chk_Top, Qt::LeftButton);
    QTest::mouseClick(e->rb_Coll, Qt::LeftButton);
    EXPECT_TRUE(e->cbb_Coll->isEnabled());
    Choose(e->cbb_Coll, Q("李同事"));
    GrabPng(e, kWho, "editor.png");
    QTest::mouseClick(e->T_Save, Qt::LeftButton);
    return e->result();
  };
  ASSERT_TRUE(NewNoticeDlg(146, title, "带上样品", true, kCust, kNow));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"已设置提醒成功！", "设置成功！"}));

  ISuperObject rows = SQLiteDB->ExecQry("SELECT nt_ID FROM " + TSqlMerge::T(diNotice));
  ASSERT_EQ(rows.Length(), 1u);
  const ISuperObject row = Stored(rows.At(0).S("nt_ID"));
  EXPECT_EQ(row.S("nt_Name"), title);
  EXPECT_EQ(row.S("nt_Node"), "带上样品");
  // The index of the checked rb_Kind button.
  EXPECT_EQ(row.I("nt_ImgIdx"), 1);
  EXPECT_EQ(row.I("nt_Count"), 3);
  EXPECT_EQ(row.I("nt_ToWeek"), 17);
  EXPECT_EQ(row.S("nt_ToTime"), "09:05:00");
  EXPECT_EQ(row.I("nt_Top"), 5);
  EXPECT_EQ(row.I("nt_NtList"), 2);
  EXPECT_EQ(row.S("nt_ToUserID"), COLL);
  EXPECT_EQ(row.S("nt_FromUserID"), ME);
  EXPECT_EQ(row.S("nt_FromID"), kCust);
  EXPECT_EQ(row.I("nt_TypeID"), 146);
  // The row is dated by the real day of the run, unlike the presets, so a fixed date would not do
  // here.
  EXPECT_EQ(row.S("nt_Date"), TodayText());
}

TEST_F(NoticeScreens, RemindersThatCouldNeverShowAreRefusedAndTheTypedValuesStay) {
  TDriver drv;
  // Five saves in one dialog: three refused by the input checks, one by the failing store, the
  // last one accepted. After a refusal the result stays 0, which keeps the dialog open for the
  // next step.
  drv.editor = [&](TFNoticeEdit* e) {
    QTest::mouseClick(e->T_Save, Qt::LeftButton);  // no title
    EXPECT_TRUE(TCon::IsEditErr(e->edt_Name));
    TypeText(e->edt_Name, Q("月底盘点"));
    EXPECT_FALSE(TCon::IsEditErr(e->edt_Name));

    QTest::mouseClick(e->rb_Coll, Qt::LeftButton);
    QTest::mouseClick(e->T_Save, Qt::LeftButton);  // no colleague
    EXPECT_TRUE(TCon::IsEditErr(e->cbb_Coll));

    // Back to the user himself, since the colleague is still missing and would be refused again;
    // the week day is then all that is wrong.
    QTest::mouseClick(e->rb_Me, Qt::LeftButton);
    QTest::mouseClick(e->rb_Week, Qt::LeftButton);
    QTest::mouseClick(e->T_Save, Qt::LeftButton);  // no week day
    EXPECT_TRUE(TCon::IsEditErr(e->pnl_Week));
    GrabPng(e, kWho, "editor_refused.png");
    EXPECT_EQ(e->result(), 0);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->edt_Name->text().toStdString(), "月底盘点");

    // the month's end: the day input closes
    QTest::mouseClick(e->rb_Month, Qt::LeftButton);
    QTest::mouseClick(e->chk_MonthEnd, Qt::LeftButton);
    EXPECT_FALSE(e->spn_MonthDay->isEnabled());

    // a refused save shows the answer's message and keeps the dialog
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) {
      // Fails the save alone and passes other requests on to the local database, so the rest of
      // the editor keeps working. The exception's text is what must come up as the tip.
      if (ISuperObject::Parse(req).S("Fun") == "ExSave") throw std::runtime_error("磁盘已满");
      TLocalDB().LocalData(req, ans);
    });
    QTest::mouseClick(e->T_Save, Qt::LeftButton);
    // Without the runner the same click goes through, with the values typed before the failure.
    DataPostEx.SetLocalRunner(nullptr);
    EXPECT_EQ(e->result(), 0);
    EXPECT_TRUE(e->isVisible());
    QTest::mouseClick(e->T_Save, Qt::LeftButton);
    return e->result();
  };
  ASSERT_TRUE(NewNoticeDlg(0, "", "", false, ME, kNow));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请输入有效的提醒事件！", "请选择有效的同事！", "请输入有效的星期！",
                                                 "磁盘已满", "已设置提醒成功！", "设置成功！"}));
  ISuperObject rows = SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diNotice));
  // One row after five saves: the refused ones stored nothing.
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).I("nt_Count"), 4);
  // The month's end is stored as day 0.
  EXPECT_EQ(rows.At(0).I("nt_ToMonth"), 0);
  EXPECT_EQ(rows.At(0).I("nt_ImgIdx"), 3);  // "提醒" without the remind flag

  // a user who sees only his own records cannot address a colleague
  Scope(0);
  // Replaces the first driver; the click on the disabled option must change nothing. Returning 2
  // cancels, so NewNoticeDlg answers false.
  drv.editor = [&](TFNoticeEdit* e) {
    EXPECT_FALSE(e->rb_Coll->isEnabled());
    QTest::mouseClick(e->rb_Coll, Qt::LeftButton);
    EXPECT_TRUE(e->rb_Me->isChecked());
    EXPECT_FALSE(e->cbb_Coll->isEnabled());
    return 2;
  };
  EXPECT_FALSE(NewNoticeDlg(0, "自己的", "", false, ME, kNow));
}

TEST_F(NoticeScreens, SharedAndOwnListsWithTheirLinks) {
  // 17 is 1 + 16, shown in the list as "每周一,五".
  TNoticeInput weekly = Input("周会");
  weekly.Repeat = nrWeekly;
  weekly.WeekBits = 17;
  const std::string toColl = Save(1, ME, Input("给同事", ntColl, COLL), Today());
  const std::string fromColl = Save(2, COLL, Input("同事给我", ntColl, ME), Today());
  const std::string own = Save(3, ME, weekly, Today());
  const std::string gone = Save(4, ME, Input("已删除"), Today());
  // Deleted before the list opens, so the shared list has 3 rows out of the 4 saved.
  ASSERT_TRUE(DataPostEx.Save("NoticeDBSave", "ExDel", ISuperObject::Parse("{\"ID\":\"" + gone + "\"}")).B("Result"));

  {
  // The block ends this driver before the second one is made, so each has its own answers and its
  // own record of questions.
  TDriver drv;
  drv.answers = {true};
  drv.list = [&](TFNoticeList* l) {
    EXPECT_EQ(l->windowTitle().toStdString(), "定时提醒列表");
    EXPECT_EQ(l->btnTitle->text().toStdString(), "新增提醒");
    EXPECT_TRUE(Filled(l, 3));
    // GetColIdx is negative for a column the list does not have. The sender's column marks the
    // shared list, the edit column the own one.
    EXPECT_GE(l->Form()->FList->GetColIdx("nt_FromUserNM"), 0);
    EXPECT_LT(l->Form()->FList->GetColIdx("nt_Edit"), 0);
    const int a = ItemOf(l, toColl), b = ItemOf(l, fromColl), c = ItemOf(l, own);
    EXPECT_EQ(Cell(l, a, "ToIt").toStdString(), "李同事");
    EXPECT_EQ(Cell(l, b, "ToIt").toStdString(), "测试员");
    EXPECT_EQ(Cell(l, b, "nt_FromUserNM").toStdString(), "李同事");
    EXPECT_EQ(Cell(l, c, "ToRm").toStdString(), "每周一,五");
    EXPECT_EQ(Cell(l, c, "nt_ToTime").toStdString(), "09时05分");
    EXPECT_EQ(Cell(l, c, "nt_Del").toStdString(), "停止");

    ClickCell(l, c, "nt_Del");
    EXPECT_TRUE(Filled(l, 3));
    // The list was read again after the stop, so the earlier index c may no longer fit.
    const int s = ItemOf(l, own);
    EXPECT_EQ(Cell(l, s, "nt_StateNM").toStdString(), "结束");
    EXPECT_EQ(Cell(l, s, "nt_Del").toStdString(), "--");
    QTreeWidgetItem* stopped = l->lvMain->topLevelItem(s);
    const int nameCol = l->Form()->FList->GetColIdx("nt_Name");
    EXPECT_EQ(stopped->background(nameCol).color(), TDm::BGColor(cltErr));
    EXPECT_EQ(stopped->foreground(nameCol).color(), TDm::TextColor(cltErr));
    EXPECT_NE(l->lvMain->topLevelItem(ItemOf(l, toColl))->background(nameCol).color(), TDm::BGColor(cltErr));
    // A selected row is painted in the selection colour, which would hide the error colours in the
    // picture.
    l->lvMain->clearSelection();
    GrabPng(l, kWho, "list_shared.png");
    // The proof comes after the list closes: drv.asked holds the one question from the first
    // click.
    ClickCell(l, s, "nt_Del");  // "--": no link
    return 2;
  };
  ShowNoticeList(false);
  EXPECT_EQ(drv.asked, (std::vector<std::string>{"确定要停止所选消息提醒吗？"}));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"成功停止！"}));
  EXPECT_EQ(Stored(own).I("nt_End"), 1);
  }

  // the own list: edit, a delete declined and one done, a new reminder
  tips.tips.clear();
  TDriver drv;
  // Answers for the two delete questions, in order: the first is declined, the second confirmed.
  drv.answers = {false, true};
  drv.list = [&](TFNoticeList* l) {
    EXPECT_TRUE(Filled(l, 2));  // its stopped one stays; the colleague's is not the user's
    EXPECT_LT(l->Form()->FList->GetColIdx("nt_FromUserNM"), 0);
    EXPECT_EQ(Cell(l, ItemOf(l, toColl), "nt_Edit").toStdString(), "修改");
    EXPECT_EQ(Cell(l, ItemOf(l, own), "nt_Del").toStdString(), "删除");
    GrabPng(l, kWho, "list_own.png");

    // Set from inside the list's driver because the editor opens on top of the list, during the
    // click on "修改".
    drv.editor = [&](TFNoticeEdit* e) {
      // the stored row is read once the editor shows
      EXPECT_TRUE(QTest::qWaitFor([e] { return !e->edt_Name->text().isEmpty() && !e->IsWaitOpen(); }, 30000));
      EXPECT_EQ(e->edt_Name->text().toStdString(), "给同事");
      EXPECT_TRUE(e->rb_Coll->isChecked());
      EXPECT_EQ(e->cbb_Coll->currentText().toStdString(), "李同事");
      EXPECT_EQ(e->spn_Hour->value(), 9);
      EXPECT_EQ(e->spn_Minute->value(), 5);
      Retype(e->edt_Name, Q("给同事改"));
      QTest::mouseClick(e->T_Save, Qt::LeftButton);
      return e->result();
    };
    ClickCell(l, ItemOf(l, toColl), "nt_Edit");
    // Waits for the new title itself, as the count is 2 before and after the edit and would prove
    // nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cell(l, ItemOf(l, toColl), "nt_Name") == Q("给同事改"); }, 30000));

    ClickCell(l, ItemOf(l, own), "nt_Del");  // declined
    EXPECT_EQ(l->Form()->FList->RowCount(), 2);
    ClickCell(l, ItemOf(l, own), "nt_Del");
    EXPECT_TRUE(Filled(l, 1));

    drv.editor = [&](TFNoticeEdit* e) {
      EXPECT_TRUE(e->rb_Kind[3]->isChecked());
      EXPECT_TRUE(e->edt_Name->text().isEmpty());
      TypeText(e->edt_Name, Q("新的提醒"));
      QTest::mouseClick(e->T_Save, Qt::LeftButton);
      return e->result();
    };
    QTest::mouseClick(l->btnTitle, Qt::LeftButton);
    // One row was left after the delete, and the new reminder makes two again.
    EXPECT_TRUE(Filled(l, 2));
    return 2;
  };
  ShowNoticeList(true);
  EXPECT_EQ(drv.asked, (std::vector<std::string>{"确定要删除所选消息吗？", "确定要删除所选消息吗？"}));
  EXPECT_EQ(Stored(toColl).S("nt_Name"), "给同事改");
  // The edit changed the existing row instead of adding another.
  EXPECT_EQ(Stored(toColl).S("nt_ID"), toColl);
  // Deleting keeps the row in the table and sets its State to 0.
  EXPECT_EQ(Stored(own).I("State"), 0);
  ISuperObject fresh = SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diNotice) + " WHERE nt_Name = '新的提醒'");
  ASSERT_EQ(fresh.Length(), 1u);
  EXPECT_EQ(fresh.At(0).S("nt_FromID"), ME);
  EXPECT_EQ(fresh.At(0).I("nt_TypeID"), 0);
}

// The lists are wider than a screen of 800 x 600 (the offscreen screen
// here): the dialog is fitted to the screen, and 新增提醒, the list and 关闭
// stay inside it, the list scrolling sideways instead (the buttons stood past
// the dialog's right edge, out of reach).
TEST_F(NoticeScreens, TheListsAndTheirButtonsStayInsideANarrowScreen) {
  for (bool isMe : {false, true}) {
    TDriver drv;
    bool shown = false;
    drv.list = [&](TFNoticeList* l) {
      shown = true;
      // No reminders are saved in this test, so the width comes from the columns alone.
      EXPECT_TRUE(Filled(l, 0));
      const QRect area = l->screen()->availableGeometry();
      // Guards the test itself: if the columns fitted the screen, the checks below would pass
      // without showing anything.
      EXPECT_LT(area.width(), l->lvMain->header()->length()) << "the screen is narrower than the columns";
      EXPECT_TRUE(area.contains(l->frameGeometry())) << isMe;
      // geometry() is in the parent's coordinates, which match l->rect() for widgets placed
      // directly on the dialog.
      for (QWidget* w : std::vector<QWidget*>{l->btnTitle, l->lvMain, l->SBtn_No})
        EXPECT_TRUE(l->rect().contains(w->geometry())) << isMe << " " << w->objectName().toStdString();
      GrabPng(l, kWho, isMe ? "list_own_narrow.png" : "list_shared_narrow.png");
      return 2;
    };
    ShowNoticeList(isMe);
    // The checks sit in the driver, so a list that did not open would otherwise pass unnoticed.
    EXPECT_TRUE(shown) << isMe;
  }
}

TEST_F(NoticeScreens, TheMainWindowsReminderButtonOpensTheSharedList) {
  Save(1, COLL, Input("同事给我", ntColl, ME), Today());
  TRecNo catalog;
  RecCatalog = &catalog;
  TTempDir dir;
  RegisterCrmScreens();
  bool shown = false;
  {
    // Its settings file lies in the temporary directory, apart from any real one. The inner block
    // destroys the form before the screens and the catalog it may use are taken away.
    TfMainForm form(QString::fromStdString(dir.File("lm.ini")));
    TDriver drv;
    drv.list = [&](TFNoticeList* l) {
      shown = true;
      EXPECT_TRUE(Filled(l, 1));
      EXPECT_GE(l->Form()->FList->GetColIdx("nt_FromUserNM"), 0);  // the shared list
      return 2;
    };
    QTest::mouseClick(form.btnRemind, Qt::LeftButton);
  }
  EXPECT_TRUE(shown);
  // Both are global and would carry over into later tests; catalog also ends with this function.
  TfMainForm::SetScreens({});
  RecCatalog = nullptr;
}

}  // namespace
