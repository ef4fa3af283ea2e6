// The customer and supplier editor, offscreen, driven by keys and clicks on
// a real database copy: the panel of each side with custom fields, the
// mnemonic and the cities, refused saves that keep every typed value, a new
// customer stored and read back, the duplicate-phone question, a copy, and
// the tool button "设置", captions clear of the boxes before them. Pictures
// go to /tmp/png/mcf/.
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

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uResoucesMain.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "crm/uCrmRoutes.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/uCust.h"
#include "masterdata/uCustC.h"
#include "masterdata/uMasterdataScreens.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uInputCtrls.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uScreenClasses.h"

using namespace fx;

namespace {

constexpr const char* kWho = "mcf";
// These ids are written as plain hexadecimal text, turned into SQL by TSqlMerge::X and compared as
// strings with what Row reads back, so the case of their letters counts.
const std::string kCustCat = "7300000000000000000000000000000C";
const std::string kSuppCat = "7400000000000000000000000000000D";
const std::string kSource = "7500000000000000000000000000000E";

// Points the program's globals at members made afresh for each test. The editors the tests open
// are locals of the test body, so they are gone before TearDown takes those globals away; an
// editor kept as a member would outlive them.
class CustEditorTest : public MasterFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    MasterFixture::SetUp();
    RegisterCrmRoutes();
    // The globals must stand before Open is called, since the tests build their editors on them.
    // They borrow the members and own nothing.
    RecCatalog = &catalog;
    ResoucesMain = &resouces;
    UserMain = &user;  // the book's price captions (the shipped ones)
    // categories of each side, a source, the signed-on user as staff; K1 in
    // a category and owned by a person the staff list does not offer
    Put(diType, {{"ct_ID", S(kCustCat)}, {"ct_Type", I(2)}, {"ct_Name", S("批发客户")}});
    // ct_Type decides which box offers a row: the tests pick the row of type 2 in a customer's
    // cn_TypeID, the one of type 1 in a supplier's cn_TypeID, and the one of type 15 in
    // cne_Source.
    Put(diType, {{"ct_ID", S(kSuppCat)}, {"ct_Type", I(1)}, {"ct_Name", S("原料供应")}});
    Put(diType, {{"ct_ID", S(kSource)}, {"ct_Type", I(15)}, {"ct_Name", S("展会")}});
    // The signed-on user needs both rows under one id, a partner marked cn_IsUser and a user
    // record. NewCustomerIsStoredAndReadBack expects this name in cne_UserID without choosing it.
    Put(diCust, {{"cn_ID", S(UserMainCtx()->U_ID())}, {"cn_Name", S("测试员")}, {"cn_IsUser", I(1)}});
    Put(diUser, {{"us_CNID", S(UserMainCtx()->U_ID())}, {"us_AffltID", I(1)}});
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCust) + " SET cn_TypeID = " + TSqlMerge::X(kCustCat) +
                      " WHERE cn_ID = " + TSqlMerge::X(K1));
    // RegisteredDialogOpensACopy depends on this owner: its box for cne_UserID comes up blank, yet
    // the stored copy must still carry USR.
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCustE) + " SET cne_UserID = " + TSqlMerge::X(USR) +
                      " WHERE cne_ID = " + TSqlMerge::X(K1));
    // three custom fields per side, and one whose slot has no column
    PutFld("F0000000000000000000000000000001", 0, "0", "行业", 1, "零售,批发,餐饮");
    PutFld("F0000000000000000000000000000002", 0, "1", "生日", 0, "");
    PutFld("F0000000000000000000000000000003", 0, "4", "爱好", 0, "");
    // Slot 13 must leave no trace on the panel. The expected lists of the first test hold just
    // slots 0, 1 and 4 for a customer and 0, 2 and 3 for a supplier.
    PutFld("F0000000000000000000000000000004", 0, "13", "多余", 0, "");
    PutFld("F0000000000000000000000000000005", 2, "0", "主营", 0, "");
    PutFld("F0000000000000000000000000000006", 2, "2", "账期", 1, "月结,季结");
    PutFld("F0000000000000000000000000000007", 2, "3", "开户行", 0, "");
  }
  // The three members are destroyed after TearDown returns, so the globals are emptied here, while
  // what they point at still exists.
  void TearDown() override {
    UserMain = nullptr;
    ResoucesMain = nullptr;
    RecCatalog = nullptr;
  }

  // Stores one custom field. The slot becomes the end of the member name, so "4" is reached as
  // cne_C_4. A cc of 0 puts the field on the customer panel and 2 on the supplier panel. Type 1
  // gives a combo box filled from the comma-separated list, type 0 a plain line edit, for which
  // the tests pass an empty list.
  static void PutFld(const std::string& id, int cc, const std::string& slot, const std::string& cpt, int type,
                     const std::string& list) {
    Put(diCrmFld, {{"crf_ID", S(id)},
                   {"crf_CC", I(cc)},
                   {"crf_Fld", S(slot)},
                   {"crf_Cpt", S(cpt)},
                   {"crf_Type", I(type)},
                   {"crf_List", S(list)}});
  }

  // A new editor of the type, read as the dispatcher reads it.
  std::unique_ptr<TFCust> Open(int type, const std::string& id = "", bool copy = false) {
    // An empty id gives a new partner. The data is read before the window is shown. The check is
    // EXPECT because the fatal ASSERT macros of GoogleTest work only in functions returning void,
    // so a failed read is reported and the test runs on.
    auto f = std::make_unique<TFCust>();
    EXPECT_TRUE(f->ReadData_(id, ISuperObject(), type, copy));
    ShowForDriving(f.get());
    return f;
  }

  // Gives null for a member the panel does not have; the first test uses that to prove that
  // suppliers have no source and no price type.
  static TICBase* Box(TFCust* f, const std::string& fld) { return f->CustF()->UPanel()->GetInputBox(fld); }
  // The cast gives null when the input is another kind of widget. Asking Edit for cne_C_0, which
  // is a combo box, therefore fails the null check in Type instead of typing into the wrong
  // control.
  static QLineEdit* Edit(TFCust* f, const std::string& fld) { return qobject_cast<QLineEdit*>(f->CustF()->Input(fld)); }
  static QComboBox* Combo(TFCust* f, const std::string& fld) { return qobject_cast<QComboBox*>(f->CustF()->Input(fld)); }

  // Replaces what the box holds: everything is selected and deleted by key before the new text
  // goes in, so a value filled in earlier does not mix with it. A failed ASSERT leaves this helper
  // but not the test that called it.
  static void Type(TFCust* f, const std::string& fld, const QString& text) {
    QLineEdit* e = Edit(f, fld);
    ASSERT_NE(e, nullptr) << fld;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    TypeText(e, text);
  }
  // Chooses the item of the text with the keyboard, as a user would.
  static void Choose(TFCust* f, const std::string& fld, const QString& text) {
    QComboBox* c = Combo(f, fld);
    ASSERT_NE(c, nullptr) << fld;
    // MatchContains takes the first entry that holds the text, so pass a text that no earlier
    // entry holds as well.
    const int at = c->findText(text, Qt::MatchContains);
    ASSERT_GE(at, 0) << fld << " has no " << text.toStdString();
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    // Counts down from the top: an entry at index 2 takes Home and two presses of Down. The check
    // after the loop catches a list where a key moved differently, for example past a disabled
    // entry.
    for (int i = 0; i < at; ++i) QTest::keyClick(c, Qt::Key_Down);
    ASSERT_EQ(c->currentIndex(), at);
  }

  // Reads one partner with its cn_ and cne_ columns, the id as hexadecimal text under the name ID.
  // No match and several matches both give an empty object, so callers check IsObject before they
  // trust the fields, and the condition has to fit a single partner.
  static ISuperObject Row(const std::string& where) {
    ISuperObject rows = SQLiteDB->ExecQry("SELECT HEX(cn_ID) AS ID, * FROM " + TSqlMerge::T(diCustA) + " WHERE " + where);
    return rows.Length() == 1 ? rows.At(0) : ISuperObject();
  }
  // Counts partners of every kind, so "1 = 1" takes in customers, suppliers and the staff row from
  // SetUp. The tests therefore compare with a count taken beforehand, not with a fixed number.
  static int64_t Count(const std::string& where) {
    return SQLiteDB->ExecQry("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diCust) + " WHERE " + where).At(0).I("N");
  }

  TRecNo catalog;
  TResoucesMain resouces;
  TUserMain user;
};

}  // namespace

TEST_F(CustEditorTest, PanelOfCustomerAndSupplierWithCustomFields) {
  struct Case {
    int type;
    const char* title;
    bool hasSourceAndPrice;
    int prvCol, cityCol;
    std::vector<std::string> custom;  // members of the custom fields, in order
    const char* png;
  } cases[] = {
      {805, "客户新增", true, 2, 4, {"cne_C_0", "cne_C_1", "cne_C_4"}, "cust_805.png"},
      {806, "供应商新增", false, 0, 2, {"cne_C_0", "cne_C_2", "cne_C_3"}, "supp_806.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto f = Open(c.type);
    TUPanel* pnl = f->CustF()->UPanel();
    EXPECT_EQ(f->windowTitle().toStdString(), c.title);
    EXPECT_EQ(f->lbl_Title->text().toStdString(), c.title);
    EXPECT_TRUE(f->lbl_Title->isVisible());
    EXPECT_TRUE(f->T_SaveNew->isHidden());
    EXPECT_EQ(f->sTitleBarBtnItems0->text(), QStringLiteral("设置"));
    EXPECT_EQ(f->sTitleBarBtnItems0->toolTip(), QStringLiteral("选择列表字典设置"));
    EXPECT_TRUE(f->pnl_Title->geometry().contains(f->sTitleBarBtnItems0->geometry()));

    // Comparing presence with the flag checks both directions: the box has to be there for 805 and
    // has to be missing for 806.
    EXPECT_EQ(Box(f.get(), "cne_Source") != nullptr, c.hasSourceAndPrice);
    EXPECT_EQ(Box(f.get(), "cn_PriceTp") != nullptr, c.hasSourceAndPrice);
    for (const char* fld : {"cne_Prv", "cne_City"}) {
      TICBase* b = Box(f.get(), fld);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->Row(), 4);
      EXPECT_EQ(b->Col(), std::string(fld) == "cne_Prv" ? c.prvCol : c.cityCol);
    }
    // the custom fields: row 7, three in a row; slot 13 has none
    std::vector<std::string> custom;
    // Collects the members that start with cne_C_ in panel order. Comparing the whole list then
    // proves the order and the absence of any extra field in one step.
    for (int i = 0; i < pnl->Count(); ++i)
      if (pnl->GetFld(i).rfind("cne_C_", 0) == 0) custom.push_back(pnl->GetFld(i));
    EXPECT_EQ(custom, c.custom);
    // Runs over the members found, not those expected, so Box gives no null here even when the
    // comparison above has failed.
    for (size_t i = 0; i < custom.size(); ++i) {
      TICBase* b = Box(f.get(), custom[i]);
      EXPECT_EQ(b->Row(), 7);
      // Columns rise by two for each field, so the three custom fields stand at 0, 2 and 4.
      EXPECT_EQ(b->Col(), 2 * static_cast<int>(i));
    }
    // everything inside the dialog, nothing overlapping the buttons
    const QRect inner = f->spnl_P->rect();
    for (int i = 0; i < pnl->Count(); ++i) {
      QWidget* w = pnl->GetItem(i)->Ctrl();
      EXPECT_TRUE(inner.contains(w->geometry())) << pnl->GetFld(i);
    }
    EXPECT_LE(f->spnl_P->geometry().bottom(), f->pnl_Bottom->geometry().top());
    // Maps the last pixel column of the button, at width - 1, into the dialog. For a button 80
    // wide that is 79; 80 would already lie one pixel outside and fail a button that fits exactly.
    EXPECT_TRUE(f->rect().contains(f->SBtn_No->mapTo(f.get(), QPoint(f->SBtn_No->width() - 1, 0))));
    GrabPng(f.get(), kWho, c.png);
  }
}

TEST_F(CustEditorTest, RegisteredDialogOpensACopy) {
  RegisterMasterdataScreens();
  // The dialog is made by its class name, which has to be registered first. dlg owns it, and f is
  // the same object seen as TFCust.
  std::unique_ptr<TFFormParent> dlg(TDialogClasses::Create("TFCust"));
  ASSERT_NE(dlg, nullptr);
  auto* f = qobject_cast<TFCust*>(dlg.get());
  ASSERT_NE(f, nullptr);
  // a partner that cannot be read: the dialog is not shown
  {
    TFCust unknown;
    EXPECT_FALSE(unknown.ReadData_("ABCDEF00000000000000000000000000", ISuperObject(), 805, false));
  }
  ASSERT_TRUE(f->ReadData_(K1, ISuperObject(), 805, true));
  ShowForDriving(f);
  // a copy keeps the company and the category, loses name, phone and price type
  EXPECT_EQ(f->windowTitle(), QStringLiteral("客户新增"));
  EXPECT_EQ(Edit(f, "cn_CoName")->text(), QStringLiteral("三和商行"));
  EXPECT_EQ(Edit(f, "cn_Name")->text(), QString());
  EXPECT_EQ(Edit(f, "cne_PhnNum")->text(), QString());
  EXPECT_EQ(Box(f, "cn_PriceTp")->GetID(), "");
  EXPECT_EQ(Combo(f, "cn_TypeID")->currentText(), QStringLiteral("批发客户"));
  EXPECT_EQ(Box(f, "cne_UserID")->GetID(), "") << "an owner the staff list does not offer";

  // the price type is required: refused with its mark, the typed values stay
  TipLog tips;
  Type(f, "cn_Name", QStringLiteral("张三分号"));
  Type(f, "cne_PhnNum", QStringLiteral("13911112222"));
  QTest::mouseClick(f->T_Save, Qt::LeftButton);
  // Comparing the whole log proves that exactly one tip came up, so the refused save did not go on
  // to further messages.
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请选择有效的价格类型！"}));
  EXPECT_TRUE(TCon::IsEditErr(Combo(f, "cn_PriceTp")));
  EXPECT_EQ(Edit(f, "cn_Name")->text(), QStringLiteral("张三分号"));
  EXPECT_EQ(Edit(f, "cne_PhnNum")->text(), QStringLiteral("13911112222"));
  EXPECT_EQ(f->result(), 0) << "still open";
  GrabPng(f, kWho, "copy_price_type_refused.png");

  // chosen: the copy is a new customer, the original unchanged
  Choose(f, "cn_PriceTp", QStringLiteral("批发价"));
  QTest::mouseClick(f->T_Save, Qt::LeftButton);
  // The dialog's result tells how it ended: 6 after a stored save, 2 after the close button, and 0
  // as long as it is open.
  EXPECT_EQ(f->result(), 6);
  // The copy is looked up by the phone number typed for it, which no other partner in this test
  // has. The name or the company would be a weaker key, as the company is shared with K1.
  ISuperObject copy = Row("cne_PhnNum = '13911112222'");
  ASSERT_TRUE(copy.IsObject());
  EXPECT_NE(copy.S("ID"), K1);
  EXPECT_EQ(copy.S("cn_Name"), "张三分号");
  EXPECT_EQ(copy.I("cn_PriceTp"), 3);
  EXPECT_EQ(copy.S("cn_CoName"), "三和商行");
  EXPECT_EQ(copy.S("cn_TypeID"), kCustCat);
  EXPECT_EQ(copy.S("cne_UserID"), USR) << "kept, though not shown";
  EXPECT_EQ(Row("cn_ID = " + TSqlMerge::X(K1)).S("cn_Name"), "张三");
}

TEST_F(CustEditorTest, EmptyNameIsRefusedAndTheTypedValuesStay) {
  TipLog tips;
  auto f = Open(805);
  const int64_t before = Count("1 = 1");
  Type(f.get(), "cn_CoName", QStringLiteral("东方贸易"));
  Type(f.get(), "cne_PhnNum", QStringLiteral("13700001111"));
  Type(f.get(), "cne_Adr", QStringLiteral("解放路 8 号"));
  Type(f.get(), "cne_C_4", QStringLiteral("钓鱼"));
  Choose(f.get(), "cne_C_0", QStringLiteral("批发"));
  QTest::mouseClick(f->T_Save, Qt::LeftButton);

  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请输入正确姓名！"}));
  EXPECT_TRUE(TCon::IsEditErr(Edit(f.get(), "cn_Name")));
  EXPECT_EQ(f->result(), 0);
  EXPECT_FALSE(f->IsWaitOpen());
  EXPECT_EQ(Count("1 = 1"), before) << "nothing written";
  EXPECT_EQ(Edit(f.get(), "cn_CoName")->text(), QStringLiteral("东方贸易"));
  EXPECT_EQ(Edit(f.get(), "cne_PhnNum")->text(), QStringLiteral("13700001111"));
  EXPECT_EQ(Edit(f.get(), "cne_Adr")->text(), QStringLiteral("解放路 8 号"));
  EXPECT_EQ(Edit(f.get(), "cne_C_4")->text(), QStringLiteral("钓鱼"));
  EXPECT_EQ(Combo(f.get(), "cne_C_0")->currentText(), QStringLiteral("批发"));
  GrabPng(f.get(), kWho, "empty_name_refused.png");

  // a phone number that is none
  tips.tips.clear();
  // The name has to be filled in before the phone check can be seen; with an empty name the save
  // would be refused for that, as above.
  Type(f.get(), "cn_Name", QStringLiteral("赵钱"));
  Type(f.get(), "cne_PhnNum", QStringLiteral("12345"));
  QTest::mouseClick(f->T_Save, Qt::LeftButton);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请输入正确的电话号码！"}));
  EXPECT_TRUE(TCon::IsEditErr(Edit(f.get(), "cne_PhnNum")));
  EXPECT_EQ(Edit(f.get(), "cn_Name")->text(), QStringLiteral("赵钱"));
  EXPECT_EQ(Count("1 = 1"), before);
}

TEST_F(CustEditorTest, NewCustomerIsStoredAndReadBack) {
  auto f = Open(805);
  // offered the next customer code (the book's customers run to K004)
  EXPECT_EQ(Edit(f.get(), "cn_Code")->text(), QStringLiteral("K005"));
  // the name fills the mnemonic; letters and digits stay as typed
  Type(f.get(), "cn_Name", QStringLiteral("张三丰A1"));
  // Each Chinese character gives the first letter of its pinyin, so zhang, san, feng become "zsf",
  // and "A1" follows unchanged.
  EXPECT_EQ(Edit(f.get(), "cn_Abbr")->text(), QStringLiteral("zsfA1"));
  Type(f.get(), "cne_PhnNum", QStringLiteral("13600002222"));
  Type(f.get(), "cne_C_1", QStringLiteral("五月"));
  Choose(f.get(), "cn_Sex", QStringLiteral("男"));
  Choose(f.get(), "cn_TypeID", QStringLiteral("批发客户"));
  Choose(f.get(), "cne_Source", QStringLiteral("展会"));
  EXPECT_EQ(Combo(f.get(), "cne_UserID")->currentText(), QStringLiteral("测试员")) << "a new customer is the user's";

  // the province fills the cities, none chosen
  const std::string prv = TFun::StrToList(resouces.PRList(), ',').at(1);
  // Takes the second province of the program's own list and the first city of that province, so
  // the test names no place itself and the pair is sure to belong together.
  const std::string city = TFun::StrToList(resouces.GetCityList(prv), ',').at(0);
  Choose(f.get(), "cne_Prv", QString::fromStdString(prv));
  // The city has to stay blank after the province is chosen; a city selected on its own would be
  // stored without the user having picked it.
  EXPECT_EQ(Box(f.get(), "cne_City")->GetID(), "");
  EXPECT_GT(Combo(f.get(), "cne_City")->count(), 1);
  Choose(f.get(), "cne_City", QString::fromStdString(city));
  GrabPng(f.get(), kWho, "new_customer_typed.png");

  QTest::mouseClick(f->T_Save, Qt::LeftButton);
  EXPECT_EQ(f->result(), 6);
  EXPECT_EQ(f->CustF()->Result(), 6);

  ISuperObject row = Row("cne_PhnNum = '13600002222'");
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.S("cn_Name"), "张三丰A1");
  EXPECT_EQ(row.S("cn_Code"), "K005");
  EXPECT_EQ(row.S("cn_Abbr"), "zsfA1");
  EXPECT_EQ(row.I("cn_IsCust"), 1);
  EXPECT_EQ(row.I("cn_IsSupp"), 0);
  // The test never touches the price type, so 1 is what a new customer starts with. A copy starts
  // blank instead and is refused until one is chosen.
  EXPECT_EQ(row.I("cn_PriceTp"), 1);
  EXPECT_EQ(row.S("cn_Sex"), "男");
  EXPECT_EQ(row.S("cne_Prv"), prv);
  EXPECT_EQ(row.S("cne_City"), city);
  EXPECT_EQ(row.S("cn_TypeID"), kCustCat);
  EXPECT_EQ(row.S("cne_Source"), kSource);
  EXPECT_EQ(row.S("cne_UserID"), UserMainCtx()->U_ID());
  EXPECT_EQ(row.S("cne_C_1"), "五月");
  // Only the day is compared: the first ten characters of a stored "2025-03-01 10:20:30" are
  // "2025-03-01".
  EXPECT_EQ(row.S("cne_CTime").substr(0, 10), FormatDateTime("yyyy-mm-dd", Now()));

  // opened again: every input shows what was stored, the title says so
  auto again = Open(805, row.S("ID"));
  EXPECT_EQ(again->windowTitle(), QStringLiteral("客户修改"));
  EXPECT_EQ(Edit(again.get(), "cn_Name")->text(), QStringLiteral("张三丰A1"));
  // A harder check than the plain texts, because the stored city can be shown only if the list of
  // its province has been filled again.
  EXPECT_EQ(Combo(again.get(), "cne_City")->currentText().toStdString(), city);
  EXPECT_EQ(Edit(again.get(), "cne_C_1")->text(), QStringLiteral("五月"));
  EXPECT_EQ(Edit(again.get(), "cn_Abbr")->text(), QStringLiteral("zsfA1"));
}

TEST_F(CustEditorTest, SupplierIsStoredAsSupplier) {
  auto f = Open(806);
  // the suppliers' own numbering
  EXPECT_EQ(Edit(f.get(), "cn_Code")->text(), QStringLiteral("G002"));
  GrabPng(f.get(), kWho, "new_supplier_code.png");
  Type(f.get(), "cn_Name", QStringLiteral("供货商甲"));
  // a customer's number is free for a supplier
  Type(f.get(), "cne_PhnNum", QStringLiteral("13800000001"));
  Choose(f.get(), "cne_C_2", QStringLiteral("季结"));
  Choose(f.get(), "cn_TypeID", QStringLiteral("原料供应"));
  // Set up before the click so that a question would be counted. The same number typed for a
  // customer does raise one, as DuplicatePhoneCancelLeavesTheRecordNew shows.
  TMsgAnswers answers;
  QTest::mouseClick(f->T_Save, Qt::LeftButton);
  EXPECT_EQ(answers.Count(), 0);
  EXPECT_EQ(f->result(), 6);
  // Looked up by name, since K1 has the same phone number: a search by phone would match two
  // partners, and Row would give an empty object.
  ISuperObject row = Row("cn_Name = '供货商甲'");
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.I("cn_IsSupp"), 1);
  EXPECT_EQ(row.I("cn_IsCust"), 0);
  EXPECT_EQ(row.S("cn_Code"), "G002");
  EXPECT_EQ(row.S("cne_C_2"), "季结");
  EXPECT_EQ(row.S("cn_TypeID"), kSuppCat);
  EXPECT_EQ(row.S("cne_UserID"), "") << "a new supplier has no owner";
}

TEST_F(CustEditorTest, DuplicatePhoneCancelLeavesTheRecordNew) {
  auto f = Open(805);
  const int64_t before = Count("1 = 1");
  Type(f.get(), "cn_Name", QStringLiteral("张三二号"));
  Type(f.get(), "cne_PhnNum", QStringLiteral("13800000001"));  // K1's number
  // the question box the screens install, answered "取消"
  RegisterMasterdataScreens();
  {
    TMsgAnswers answers({false});
    QTest::mouseClick(f->T_Save, Qt::LeftButton);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"联系电话已存在(张三)，是否覆盖！"}));
  }
  EXPECT_EQ(f->result(), 0) << "still open";
  // Cancelling must not tie the editor to K1. If it did, the next save, with another number, would
  // change K1 instead of adding the partner counted below.
  EXPECT_TRUE(f->CustF()->CustC()->IsNew());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("客户新增"));
  EXPECT_EQ(Edit(f.get(), "cn_Name")->text(), QStringLiteral("张三二号"));
  EXPECT_EQ(Count("1 = 1"), before);
  EXPECT_EQ(Row("cn_ID = " + TSqlMerge::X(K1)).S("cn_Name"), "张三");

  // a different number then saves a new customer
  Type(f.get(), "cne_PhnNum", QStringLiteral("13800000009"));
  QTest::mouseClick(f->T_Save, Qt::LeftButton);
  EXPECT_EQ(f->result(), 6);
  EXPECT_EQ(Count("1 = 1"), before + 1);
  EXPECT_TRUE(Row("cne_PhnNum = '13800000009'").IsObject());

  // "确定" takes K1 over: its name is the typed one, its creation day and
  // contact count stay, no partner is added
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCustE) +
                    " SET cne_CTime = '2025-03-01', cne_CCount = 5 WHERE cne_ID = " + TSqlMerge::X(K1));
  // The SQL above gives K1 a day and a count that a new record would not have, so a takeover that
  // reset them would show. A second editor is needed because the first has ended with its save.
  auto g = Open(805);
  Type(g.get(), "cn_Name", QStringLiteral("张三新名"));
  Type(g.get(), "cne_PhnNum", QStringLiteral("13800000001"));
  {
    TMsgAnswers answers({true});
    QTest::mouseClick(g->T_Save, Qt::LeftButton);
    EXPECT_EQ(answers.Count(), 1);
  }
  EXPECT_EQ(g->result(), 6);
  // The one extra partner is still the one saved by the first editor; the takeover added none.
  EXPECT_EQ(Count("1 = 1"), before + 1);
  ISuperObject k1 = Row("cn_ID = " + TSqlMerge::X(K1));
  EXPECT_EQ(k1.S("cn_Name"), "张三新名");
  EXPECT_EQ(k1.S("cne_CTime"), "2025-03-01");
  EXPECT_EQ(k1.I("cne_CCount"), 5);
}

TEST_F(CustEditorTest, SettingsButtonOpensTheDictionaryAndKeepsTheChoices) {
  std::vector<int> opened;
  // The hook notes the menu id and returns true at once, so no dictionary window appears and the
  // click returns directly to the editor.
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject&, const std::string&, TOpenType) {
    opened.push_back(id);
    return true;
  });
  auto cust = Open(805);
  Type(cust.get(), "cn_Name", QStringLiteral("留着"));
  Choose(cust.get(), "cn_PriceTp", QStringLiteral("Vip价"));
  Choose(cust.get(), "cne_C_0", QStringLiteral("餐饮"));
  Choose(cust.get(), "cn_TypeID", QStringLiteral("批发客户"));
  // the dictionary window adds a category meanwhile
  Put(diType, {{"ct_ID", S("7600000000000000000000000000000F")}, {"ct_Type", I(2)}, {"ct_Name", S("零售客户")}});
  QTest::mouseClick(cust->sTitleBarBtnItems0, Qt::LeftButton);
  EXPECT_GE(Combo(cust.get(), "cn_TypeID")->findText(QStringLiteral("零售客户"), Qt::MatchContains), 0);
  // Refilling the list may move entries, so the choice has to be found again by what it is, not by
  // its position.
  EXPECT_EQ(Combo(cust.get(), "cn_TypeID")->currentText(), QStringLiteral("批发客户"));
  EXPECT_FALSE(cust->IsWaitOpen());
  EXPECT_EQ(Box(cust.get(), "cn_PriceTp")->GetID(), "4");
  EXPECT_EQ(Combo(cust.get(), "cne_C_0")->currentText(), QStringLiteral("餐饮"));
  EXPECT_EQ(Edit(cust.get(), "cn_Name")->text(), QStringLiteral("留着"));

  auto supp = Open(806);
  QTest::mouseClick(supp->sTitleBarBtnItems0, Qt::LeftButton);
  // The hook holds a reference to the local list opened and must be removed before that goes out
  // of scope, or a later test would write into a dead vector.
  TDlg::SetOpenMenuHook(nullptr);
  // One id per side, in the order of the clicks: 9010 from the customer editor, 9011 from the
  // supplier editor.
  EXPECT_EQ(opened, (std::vector<int>{9010, 9011}));
}

TEST_F(CustEditorTest, EnterWalksThePanelAndCloseKeepsTheResult) {
  auto f = Open(806);
  Edit(f.get(), "cn_Name")->setFocus();
  QTest::keyClick(Edit(f.get(), "cn_Name"), Qt::Key_Return);
  // an empty required name keeps the focus
  EXPECT_EQ(QApplication::focusWidget(), Edit(f.get(), "cn_Name"));
  TypeText(Edit(f.get(), "cn_Name"), QStringLiteral("王"));
  QTest::keyClick(Edit(f.get(), "cn_Name"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Edit(f.get(), "cn_Abbr"));
  // after the last input comes "关闭"
  QWidget* last = f->CustF()->PnlMF()->ConList().back();
  // The last input is taken from the Enter order itself, so the test still holds when fields are
  // added to the panel.
  last->setFocus();
  QTest::keyClick(last, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->SBtn_No);

  QTest::mouseClick(f->SBtn_No, Qt::LeftButton);
  EXPECT_EQ(f->result(), 2);
}

// Every caption stands clear of the box before it on its row, also a phone
// caption grown by the count of the digits typed ("联系电话(11)").
TEST_F(CustEditorTest, CaptionsStandClearOfTheBoxBeforeThem) {
  for (int type : {805, 806}) {
    SCOPED_TRACE(type);
    auto f = Open(type);
    Type(f.get(), "cne_PhnNum", QStringLiteral("13800000001"));
    Type(f.get(), "cne_TlpNum", QStringLiteral("075512345678"));
    QCoreApplication::processEvents();
    TUPanel* pnl = f->CustF()->UPanel();
    // Has to hold before anything is measured: eleven digits give "(11)", and without the longer
    // caption the check below would pass without testing the tight case.
    ASSERT_EQ(pnl->GetInputBox("cne_PhnNum")->GetCpt(), "联系电话(11)");
    for (int i = 0; i < pnl->Count(); ++i) {
      hsp::BoundCaption* cap = hsp::CaptionOf(pnl->GetItem(i)->Ctrl());
      // Inputs without a visible caption have nothing that could touch a neighbour.
      if (!cap || !cap->BoundLabel() || !cap->BoundLabel()->isVisible()) continue;
      QWidget* label = cap->BoundLabel();
      // the caption as drawn, with the 3 pixels either side that keep it apart
      const QRect drawn = label->geometry().adjusted(-3, 0, 3, 0);
      for (int j = 0; j < pnl->Count(); ++j) {
        QWidget* other = pnl->GetItem(j)->Ctrl();
        if (j == i || !other || !other->isVisible() || pnl->GetItem(j)->IsLine()) continue;
        // A label at x 100 and 50 wide covers 100 to 149, widened 97 to 152. A box on its row
        // whose last pixel is at 96 is clear, one ending at 97 fails. Boxes on other rows do not
        // intersect, so comparing with all of them is harmless.
        EXPECT_FALSE(drawn.intersects(other->geometry()))
            << cap->Caption().toStdString() << " touches " << pnl->GetFld(j);
      }
    }
    GrabPng(f.get(), kWho, QStringLiteral("captions_%1.png").arg(type));
  }
}
