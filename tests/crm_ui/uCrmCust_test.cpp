// The resource editor, offscreen, driven by keys and clicks on a real
// database copy: its panel with the custom fields, the cities of a
// province, refused saves that keep every typed value, the duplicate-phone
// question and the takeover that keeps the other resource's customer state,
// counters and creation day, "再录一位", and a copy of a converted resource
// opened through the menu dispatcher. Pictures go to /tmp/png/crmcust/.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crm_ui/CrmUiFixture.h"
#include "crm/uCrmCust.h"
#include "crm/uCrmCustC.h"
#include "crm/uCrmScreens.h"
#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "crm_ui/CrmDispatch.h"
#include "support/DialogDriver.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uInputCtrls.h"
#include "ui/uMessDlg.h"
#include "ui/uPanel.h"
#include "ui/uScreenClasses.h"

using namespace crmfx;

namespace {

constexpr const char* kWho = "crmcust";

// Open() hands the test an editor that it owns. Box() looks a field up in the panel and gives the
// input's description (grid place, hint, chosen ID), while Edit() and Combo() give the Qt widget
// behind the same field name.
class CrmCustEditorTest : public CrmUiFixture {
 protected:
  void SetUp() override {
    CrmUiFixture::SetUp();
    RegisterCrmScreens();
  }

  // An empty id opens the editor for a new resource. The data is read before the dialog is shown.
  // The read is checked with EXPECT because the fatal ASSERT macros need a function returning
  // void, so a failed read is reported and the test still goes on.
  std::unique_ptr<TFCrmCust> Open(const std::string& id = "", bool copy = false) {
    auto f = std::make_unique<TFCrmCust>();
    EXPECT_TRUE(f->ReadData_(id, ISuperObject(), 801, copy));
    ShowForDriving(f.get());
    return f;
  }

  static TICBase* Box(TFCrmCust* f, const std::string& fld) { return f->CrmCustF()->UPanel()->GetInputBox(fld); }
  // The cast yields null if the field's input is not a line edit, and most callers use the pointer
  // unchecked. Ask here only for text fields, and use Combo() for drop-downs such as crn_C_0 or
  // crn_UserID.
  static QLineEdit* Edit(TFCrmCust* f, const std::string& fld) {
    return qobject_cast<QLineEdit*>(f->CrmCustF()->Input(fld));
  }
  static QComboBox* Combo(TFCrmCust* f, const std::string& fld) {
    return qobject_cast<QComboBox*>(f->CrmCustF()->Input(fld));
  }
};

}  // namespace

TEST_F(CrmCustEditorTest, PanelOfFixedInputsAndCustomFieldsAndTheCitiesOfAProvince) {
  auto f = Open();
  TUPanel* pnl = f->CrmCustF()->UPanel();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("客户资源新增"));
  EXPECT_EQ(f->lbl_Title->text(), QStringLiteral("客户资源新增"));
  EXPECT_FALSE(f->T_SaveNew->isHidden()) << "a new resource may be followed by another";
  EXPECT_EQ(f->sTitleBarBtnItems0->text(), QStringLiteral("设置"));
  // the layout: row, column and span of every input on six columns
  struct Place {
    const char* fld;
    int row, col, span;
  } places[] = {{"crn_Name", 0, 0, 2},   {"crn_CoName", 0, 2, 4}, {"crn_PhnNum", 1, 0, 2}, {"crn_TlpNum", 1, 2, 2},
                {"crn_WeChat", 1, 4, 2}, {"crn_Source", 2, 0, 2}, {"crn_Prv", 2, 2, 2},    {"crn_City", 2, 4, 2},
                {"crn_Adr", 3, 0, 4},    {"crn_UserID", 3, 4, 2}, {"crn_C_0", 5, 0, 2},    {"crn_C_1", 5, 2, 2},
                {"crn_C_4", 5, 4, 2}};
  // In the table the spans of each listed row add up to the six columns, for example 2 + 4 in row
  // 0 and 4 + 2 in row 3. No listed input stands in row 4: the custom fields start in row 5. A
  // moved or widened input has to be changed in the table too.
  for (const Place& p : places) {
    TICBase* b = Box(f.get(), p.fld);
    ASSERT_NE(b, nullptr) << p.fld;
    EXPECT_EQ(b->Row(), p.row) << p.fld;
    EXPECT_EQ(b->Col(), p.col) << p.fld;
    EXPECT_EQ(b->ColSpan(), p.span) << p.fld;
  }
  // The hint stands on the two inputs without which a save is refused, as the empty name and the
  // empty phone in the next test show.
  EXPECT_EQ(Box(f.get(), "crn_Name")->GetTextHint(), "必填项");
  EXPECT_EQ(Box(f.get(), "crn_PhnNum")->GetTextHint(), "必填项");
  // the drop-down custom field offers its two choices
  QComboBox* trade = Combo(f.get(), "crn_C_0");
  ASSERT_NE(trade, nullptr);
  // findText() returns -1 for a missing entry, so any index from 0 up means the choice is offered,
  // wherever it stands in the list.
  EXPECT_GE(trade->findText(QStringLiteral("零售")), 0);
  EXPECT_GE(trade->findText(QStringLiteral("批发")), 0);
  // a new resource belongs to the user
  EXPECT_EQ(Combo(f.get(), "crn_UserID")->currentText(), QStringLiteral("测试员"));
  // everything inside the dialog, nothing overlapping the buttons
  for (int i = 0; i < pnl->Count(); ++i)
    EXPECT_TRUE(f->spnl_P->rect().contains(pnl->GetItem(i)->Ctrl()->geometry())) << pnl->GetFld(i);
  EXPECT_LE(f->spnl_P->geometry().bottom(), f->pnl_Bottom->geometry().top());

  // the province fills the cities, none chosen; another province other cities
  const std::vector<std::string> prvs = TFun::StrToList(resouces.PRList(), ',');
  // The loop below takes entries 1 and 2, so the list needs at least three.
  ASSERT_GE(prvs.size(), 3u);
  // Two provinces run one after the other on the same editor. The second pass starts with the
  // first one's cities already loaded, so it checks that the city list is filled anew, and each
  // pass expects no city to be chosen yet.
  for (const std::string& prv : {prvs[1], prvs[2]}) {
    SCOPED_TRACE(prv);
    ChooseByKeys(Combo(f.get(), "crn_Prv"), QString::fromStdString(prv));
    QComboBox* city = Combo(f.get(), "crn_City");
    EXPECT_EQ(Box(f.get(), "crn_City")->GetID(), "");
    const std::vector<std::string> cities = TFun::StrToList(resouces.GetCityList(prv), ',');
    ASSERT_FALSE(cities.empty());
    EXPECT_GE(city->findText(QString::fromStdString(cities.front())), 0);
    EXPECT_GE(city->findText(QString::fromStdString(cities.back())), 0);
  }
  GrabPng(f.get(), kWho, "resource_new.png");

  // "设置": the sources' dictionary, then the lists again with the choices kept
  std::vector<int> opened;
  // The hook takes the place of the dictionary screen. It adds a source to the database while that
  // screen would be open, so 展会 can appear in the source list only if the editor reads its lists
  // after the call returns.
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject&, const std::string&, TOpenType) {
    opened.push_back(id);
    Put(diType, {{"ct_ID", S("7500000000000000000000000000000E")}, {"ct_Type", I(15)}, {"ct_Name", S("展会")}});
    return true;
  });
  // Chosen before 设置 is clicked, so that the reading of the lists has a choice it could lose.
  ChooseByKeys(trade, QStringLiteral("零售"));
  QTest::mouseClick(f->sTitleBarBtnItems0, Qt::LeftButton);
  // The hook is static and holds a reference to the local vector, so it is removed before that
  // vector goes out of scope.
  TDlg::SetOpenMenuHook(nullptr);
  // Comparing the whole vector checks the number of calls as well as the menu id: one click opens
  // one screen.
  EXPECT_EQ(opened, (std::vector<int>{9037}));
  EXPECT_GE(Combo(f.get(), "crn_Source")->findText(QStringLiteral("展会")), 0);
  // The pointer was taken before the lists were read again, so this also relies on the same combo
  // box being refilled rather than replaced by a new one.
  EXPECT_EQ(trade->currentText(), QStringLiteral("零售"));
  EXPECT_FALSE(f->IsWaitOpen());
}

TEST_F(CrmCustEditorTest, RefusedSavesMarkTheirInputAndKeepEveryTypedValue) {
  // Each case spoils a single input: the name is empty beside a good phone, or the phone is too
  // short or empty beside a good name. The tip and the marked input therefore have one possible
  // cause.
  const struct Case {
    const char* name;
    const char* phone;
    const char* tip;
    const char* marked;
  } cases[] = {
      {"", "13700001111", "请输入有效的客户姓名！", "crn_Name"},
      {"赵钱", "12345", "请输入正确的电话号码！", "crn_PhnNum"},
      {"赵钱", "", "请输入正确的电话号码！", "crn_PhnNum"},
  };
  // Taken once for all cases, which works because no case may add a row.
  const int64_t before = ResourceCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.phone);
    // A new editor for each case, so that no mark or text of the case before is left on it.
    auto f = Open();
    TipLog tips;
    TypeInto(Edit(f.get(), "crn_Name"), QString::fromUtf8(c.name));
    TypeInto(Edit(f.get(), "crn_PhnNum"), QString::fromUtf8(c.phone));
    // The values below have nothing to do with the refusal. They cover a fixed text field, a
    // custom text field and a custom drop-down, so a refused save that resets any of these kinds
    // is noticed.
    TypeInto(Edit(f.get(), "crn_CoName"), QStringLiteral("东方贸易"));
    TypeInto(Edit(f.get(), "crn_C_4"), QStringLiteral("钓鱼"));
    ChooseByKeys(Combo(f.get(), "crn_C_0"), QStringLiteral("批发"));
    QTest::mouseClick(f->T_Save, Qt::LeftButton);
    EXPECT_EQ(tips.tips, (std::vector<std::string>{c.tip}));
    EXPECT_TRUE(TCon::IsEditErr(f->CrmCustF()->Input(c.marked)));
    // Closing an unsaved editor sets 2, as the Escape test shows, so 0 means that the dialog has
    // not been closed at all.
    EXPECT_EQ(f->result(), 0) << "still open";
    EXPECT_TRUE(f->T_Save->isEnabled());
    EXPECT_EQ(ResourceCount(), before) << "nothing written";
    EXPECT_EQ(Edit(f.get(), "crn_Name")->text(), QString::fromUtf8(c.name));
    EXPECT_EQ(Edit(f.get(), "crn_PhnNum")->text(), QString::fromUtf8(c.phone));
    EXPECT_EQ(Edit(f.get(), "crn_CoName")->text(), QStringLiteral("东方贸易"));
    EXPECT_EQ(Edit(f.get(), "crn_C_4")->text(), QStringLiteral("钓鱼"));
    EXPECT_EQ(Combo(f.get(), "crn_C_0")->currentText(), QStringLiteral("批发"));
    // Converted to std::string because == on two char pointers compares addresses, not text.
    if (std::string(c.phone) == "12345") GrabPng(f.get(), kWho, "phone_refused.png");
  }
}

TEST_F(CrmCustEditorTest, DuplicatePhoneAsksAndTheTakeoverKeepsTheCustomerStateAndCounters) {
  auto f = Open();
  const int64_t before = ResourceCount();
  TypeInto(Edit(f.get(), "crn_Name"), QStringLiteral("张三新"));
  TypeInto(Edit(f.get(), "crn_PhnNum"), QStringLiteral("13900000001"));  // R_CUST's phone
  TypeInto(Edit(f.get(), "crn_CoName"), QStringLiteral("新和贸易"));
  TypeInto(Edit(f.get(), "crn_C_1"), QStringLiteral("五月"));
  ChooseByKeys(Combo(f.get(), "crn_C_0"), QStringLiteral("零售"));
  // "取消": nothing saved, the dialog as it was
  {
    // The prepared answer lives only in this block. The second save needs the real message box,
    // which the driver below clicks itself.
    TMsgAnswers answers({false});
    QTest::mouseClick(f->T_Save, Qt::LeftButton);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"联系电话已存在(张三)，是否覆盖！"}));
  }
  EXPECT_EQ(f->result(), 0);
  // After a refused takeover the editor must still stand for a new resource and not have switched
  // to the one that owns the phone.
  EXPECT_EQ(f->windowTitle(), QStringLiteral("客户资源新增"));
  EXPECT_EQ(Edit(f.get(), "crn_Name")->text(), QStringLiteral("张三新"));
  EXPECT_EQ(Resource(R_CUST).S("crn_Name"), "张三");
  EXPECT_EQ(ResourceCount(), before);

  // "确定", the question pictured over the editor
  std::vector<std::string> asked;
  {
    // Dialogs of another class get 0 and are left alone. The question is answered by a click on
    // its own button, and its result is passed back.
    TModalDriver driver([&](QDialog* d) {
      auto* box = qobject_cast<TFMessDlg*>(d);
      if (!box) return 0;
      asked.push_back(box->lbl_Mess->text().toStdString());
      ShowForDriving(box);
      GrabWithBox(f.get(), box, kWho, "duplicate_phone_question.png");
      QTest::mouseClick(box->SBtn_Ok, Qt::LeftButton);
      return box->result();
    });
    QTest::mouseClick(f->T_Save, Qt::LeftButton);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"联系电话已存在(张三)，是否覆盖！"}));
  EXPECT_EQ(f->CrmCustF()->Result(), 6);
  EXPECT_EQ(ResourceCount(), before) << "the other resource took the data, none was added";
  const ISuperObject r = Resource(R_CUST);
  ASSERT_TRUE(r.IsObject());
  EXPECT_EQ(r.S("crn_Name"), "张三新");
  EXPECT_EQ(r.S("crn_CoName"), "新和贸易");
  EXPECT_EQ(r.S("crn_C_1"), "五月");
  EXPECT_EQ(r.S("crn_C_0"), "零售");
  EXPECT_EQ(r.S("Owner"), UserMainCtx()->U_ID()) << "the owner the editor showed";
  // what the person is and did stays
  EXPECT_EQ(r.I("crn_IsCust"), 1);
  // The new editor never held these values, so they can only come from the stored row. A save that
  // wrote the whole row afresh would lose them; the creation day, for one, would become today, as
  // it does for a plain new resource.
  EXPECT_EQ(r.I("crn_CCount"), 5);
  EXPECT_EQ(r.I("crn_CTimeAvgLen"), 12);
  EXPECT_EQ(r.S("crn_CTime"), "2025-03-01");
  EXPECT_EQ(r.S("crn_LTime"), "2025-04-01 10:00:00");
  EXPECT_EQ(r.I("crn_Sign"), 2);
  EXPECT_EQ(r.S("LevelID"), LVL_A);
}

TEST_F(CrmCustEditorTest, SaveNewKeepsTheDialogOpenWithEmptyInputsAndTheUserAsOwner) {
  auto f = Open();
  const int64_t before = ResourceCount();
  TypeInto(Edit(f.get(), "crn_Name"), QStringLiteral("周七"));
  TypeInto(Edit(f.get(), "crn_PhnNum"), QStringLiteral("0571-88886666"));
  TypeInto(Edit(f.get(), "crn_Adr"), QStringLiteral("解放路 8 号"));
  // An owner other than the preset one, which serves two checks: the row must carry 赵六's ID, and
  // the emptied editor must go back to 测试员.
  ChooseByKeys(Combo(f.get(), "crn_UserID"), QStringLiteral("赵六"));
  ChooseByKeys(Combo(f.get(), "crn_C_0"), QStringLiteral("批发"));
  QTest::mouseClick(f->T_SaveNew, Qt::LeftButton);

  EXPECT_EQ(f->result(), 0) << "still open";
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(ResourceCount(), before + 1);
  // The test never learns the new row's ID, so it finds the row by the phone it typed.
  const ISuperObject r = ResourceWhere("crn_PhnNum = '0571-88886666'");
  ASSERT_TRUE(r.IsObject());
  EXPECT_EQ(r.S("crn_Name"), "周七");
  // Nobody typed this; the save derives it from the name, the pinyin initials of 周 (z) and 七 (q).
  EXPECT_EQ(r.S("crn_Abbr"), "zq");
  EXPECT_EQ(r.S("Owner"), USR);
  EXPECT_EQ(r.S("crn_C_0"), "批发");
  EXPECT_EQ(r.S("crn_CTime"), TodayText());
  EXPECT_EQ(r.I("crn_IsCust"), 0);
  // empty again, the owner the user's, a new resource
  for (const char* fld : {"crn_Name", "crn_PhnNum", "crn_Adr"})
    EXPECT_EQ(Edit(f.get(), fld)->text(), QString()) << fld;
  EXPECT_EQ(Box(f.get(), "crn_C_0")->GetID(), "");
  EXPECT_EQ(Combo(f.get(), "crn_UserID")->currentText(), QStringLiteral("测试员"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("客户资源新增"));
  GrabPng(f.get(), kWho, "after_save_new.png");

  // the next one is another new resource; closing tells the list to read again
  TypeInto(Edit(f.get(), "crn_Name"), QStringLiteral("吴八"));
  TypeInto(Edit(f.get(), "crn_PhnNum"), QStringLiteral("13600000008"));
  QTest::mouseClick(f->T_Save, Qt::LeftButton);
  // One row from T_SaveNew and one from T_Save. The second must not overwrite the first, so the
  // editor has to have dropped the first row's ID.
  EXPECT_EQ(ResourceCount(), before + 2);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("客户资源修改")) << "saved: further saves update it";
  EXPECT_EQ(Edit(f.get(), "crn_Name")->text(), QStringLiteral("吴八"));
  QTest::mouseClick(f->SBtn_No, Qt::LeftButton);
  EXPECT_EQ(f->result(), 6);
}

// A resource saved and the dialog then closed by Escape or by its close box,
// not by 关闭: it still tells the list to read again (6), as 关闭 does; closed
// unsaved it tells nothing (2). The list showed no new row after Escape.
TEST_F(CrmCustEditorTest, EscapeOrTheCloseBoxAfterASaveTellsTheListToReadAgain) {
  struct TCase {
    const char* what;
    bool save, closeBox;
    int result;
  } cases[] = {
      {"saved, Escape", true, false, 6},
      {"saved, the close box", true, true, 6},
      {"unsaved, Escape", false, false, 2},
  };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = Open();
    f->show();
    TypeInto(Edit(f.get(), "crn_Name"), QStringLiteral("郑九"));
    // Rows saved by earlier cases stay in the database, so each case needs its own phone or the
    // duplicate question would come up. The counter adds one digit, giving 13600000100,
    // 13600000101 and so on; beyond ten cases the number would grow to twelve digits.
    TypeInto(Edit(f.get(), "crn_PhnNum"), QString::fromStdString("1360000010" + std::to_string(n++)));
    if (c.save) {
      QTest::mouseClick(f->T_Save, Qt::LeftButton);
      ASSERT_EQ(f->windowTitle(), QStringLiteral("客户资源修改")) << "saved, still open";
    }
    // The two ways out take different paths in Qt: close() goes through the close event, while
    // Escape, which the line edit does not use, travels up to the dialog and rejects it. Both must
    // end with the same result.
    if (c.closeBox)
      f->close();
    else
      QTest::keyClick(Edit(f.get(), "crn_Name"), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), c.result);
  }
}

// Through the dispatcher as the list opens it: the copy of a converted
// resource opens as new without its person, and saves a plain new resource.
TEST_F(CrmCustEditorTest, CopyOfAConvertedResourceSavesAPlainNewResource) {
  TDialogDispatch dispatch;
  TMainMenu& menu = dispatch.Menu;
  {
    // a resource that cannot be read: the dialog is not shown
    TFCrmCust unknown;
    EXPECT_FALSE(unknown.ReadData_("ABCDEF00000000000000000000000000", ISuperObject(), 801, false));
  }
  const int64_t before = ResourceCount();
  std::string title;
  bool saveNewHidden = false;
  // The dialog is modal, so this runs while menu.Open() is still waiting. What is checked after
  // the call has to be copied out here, since the editor is then finished.
  TModalDriver driver([&](QDialog* d) {
    auto* f = qobject_cast<TFCrmCust*>(d);
    if (!f) return 0;
    ShowForDriving(f);
    title = f->windowTitle().toStdString();
    saveNewHidden = f->T_SaveNew->isHidden();
    // Name and phone come up empty and the company and custom choice are carried over. Both empty
    // inputs must be filled before the save, which would otherwise be refused.
    EXPECT_EQ(Edit(f, "crn_Name")->text(), QString());
    EXPECT_EQ(Edit(f, "crn_PhnNum")->text(), QString());
    EXPECT_EQ(Edit(f, "crn_CoName")->text(), QStringLiteral("三和商行"));
    EXPECT_EQ(Combo(f, "crn_C_0")->currentText(), QStringLiteral("批发"));
    GrabPng(f, kWho, "copy_of_converted.png");
    TypeInto(Edit(f, "crn_Name"), QStringLiteral("张三副本"));
    TypeInto(Edit(f, "crn_PhnNum"), QStringLiteral("13900000009"));
    QTest::mouseClick(f->T_Save, Qt::LeftButton);
    return f->result();
  });
  EXPECT_TRUE(menu.Open(801, R_CUST, otCopy, ISuperObject())) << "a save ends the dialog with 6";
  EXPECT_EQ(driver.Shown(), 1);
  EXPECT_EQ(title, "客户资源新增");
  // Hidden although the title says 新增: unlike a plain new resource, a copy opened this way is not
  // followed by another.
  EXPECT_TRUE(saveNewHidden);
  EXPECT_EQ(ResourceCount(), before + 1);
  const ISuperObject r = ResourceWhere("crn_PhnNum = '13900000009'");
  ASSERT_TRUE(r.IsObject());
  EXPECT_NE(r.S("ID"), R_CUST);
  EXPECT_EQ(r.S("crn_Name"), "张三副本");
  EXPECT_EQ(r.S("crn_CoName"), "三和商行");
  // The source row is a customer with 5 contacts, an average length of 12, sign 2 and a level.
  // Zeros and empty texts here show that none of this came along with the copy.
  EXPECT_EQ(r.I("crn_IsCust"), 0);
  EXPECT_EQ(r.I("crn_CCount"), 0);
  EXPECT_EQ(r.I("crn_CTimeAvgLen"), 0);
  EXPECT_EQ(r.I("crn_Sign"), 0);
  EXPECT_EQ(r.S("LevelID"), "");
  EXPECT_EQ(r.S("crn_LTime"), "");
  EXPECT_EQ(r.S("crn_CTime"), TodayText());
  EXPECT_EQ(Resource(R_CUST).S("crn_Name"), "张三") << "the original unchanged";

  // edited through the dispatcher: the row's values, "修改", closed by its save
  std::vector<std::string> asked;
  TModalDriver edit([&](QDialog* d) {
    // A message box is noted and then falls through to the 0 below. The empty list checked after
    // the call thus proves that saving a resource under its own phone raises no duplicate
    // question.
    if (auto* box = qobject_cast<TFMessDlg*>(d)) asked.push_back(box->lbl_Mess->text().toStdString());
    auto* f = qobject_cast<TFCrmCust*>(d);
    if (!f) return 0;
    ShowForDriving(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("客户资源修改"));
    EXPECT_TRUE(f->T_SaveNew->isHidden());
    EXPECT_EQ(Edit(f, "crn_Name")->text(), QStringLiteral("李四"));
    EXPECT_EQ(Combo(f, "crn_UserID")->currentText(), QStringLiteral("赵六"));
    TypeInto(Edit(f, "crn_WeChat"), QStringLiteral("lisi88"));
    QTest::mouseClick(f->T_Save, Qt::LeftButton);  // its own phone asks nothing
    return f->result();
  });
  EXPECT_TRUE(menu.Open(801, R_NEW, otNode, ISuperObject()));
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Resource(R_NEW).S("crn_WeChat"), "lisi88");
}
