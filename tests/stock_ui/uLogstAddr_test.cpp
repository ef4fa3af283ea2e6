// The delivery addresses of a customer offscreen on a database copy, driven
// by clicks and keys and rendered to /tmp/png/sa/: the list with its default
// address, links and confirmation, adding, editing and voiding an address
// (a refused void is not reported done), the editor's checks in order, its
// phone caption, catalogue boxes and Enter order, a refused save that keeps
// the input, and the chosen address becoming the one the document shows.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uLocalDB.h"
#include "core/uResoucesMain.h"
#include "core/uSQLMerge.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/uCustP.h"
#include "masterdata/uCustTipModel.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "stock/uLogstAddr.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uListView.h"
#include "ui/uMessDlg.h"

namespace {

using fx::I;
using fx::K1;
using fx::K3;
using fx::S;

const QString kWho = QStringLiteral("sa");
const std::string kA1 = "AD000000000000000000000000000001";  // K1's default, no city
const std::string kA2 = "AD000000000000000000000000000002";
const std::string kA3 = "AD000000000000000000000000000003";  // voided

QString Q(const char* s) { return QString::fromUtf8(s); }

// Every modal dialog goes here: message boxes are answered in turn ("确定"
// once the answers are used up) and their texts kept; an address editor is
// handed to the test's driver.
class TDriver {
 public:
  // Answers are used up over the driver's whole life, because FNext is never reset. A list
  // assigned after a box has already shown is read from the middle: with one box behind it,
  // {false, true} would begin with true.
  std::vector<bool> answers;
  std::vector<std::string> asked;
  std::function<int(TFLogstAddrEdit*)> editor;
  std::function<int(TFLogstAddr*)> list;
  // Counts every modal dialog that reaches the handler, including kinds it does not drive, so a
  // value of 0 proves that a click or call opened nothing.
  int shown = 0;

  TDriver()
      : FDriver([this](QDialog* d) {
          ++shown;
          if (auto* box = qobject_cast<TFMessDlg*>(d)) {
            asked.push_back(box->lbl_Mess->text().toStdString());
            const bool yes = FNext < answers.size() ? answers[FNext] : true;
            ++FNext;
            ShowForDriving(box);
            QTest::mouseClick(yes ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
            return box->result();
          }
          if (auto* e = qobject_cast<TFLogstAddrEdit*>(d)) {
            // Without a driver the editor is not shown and simply gets 2, which differs from the 6
            // that a confirmed dialog ends with, so the caller goes on as after a dismissed
            // dialog.
            if (!editor) return 2;
            ShowForDriving(e);
            QTest::qWait(20);
            return editor(e);
          }
          if (auto* l = qobject_cast<TFLogstAddr*>(d)) {
            if (!list) return 2;
            ShowForDriving(l);
            QTest::qWait(20);
            return list(l);
          }
          return 0;
        }) {}

 private:
  size_t FNext = 0;
  // Declared last so that it is built after the fields its handler uses and destroyed before them.
  // The handler captures this, so a TDriver must stay where it was constructed.
  TModalDriver FDriver;
};

class LogstAddrTest : public fx::MasterFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    MasterFixture::SetUp();
    // The global points into this fixture, so TearDown clears it before the member goes away. The
    // province and city boxes are checked against the same object's lists.
    ResoucesMain = &resouces;
    Addr(kA1, K1, "小王", "13900000001", "北京市", "", "长安街1号", 1, 1);
    Addr(kA2, K1, "小李", "13900000002", "浙江省", "杭州市", "文一路2号", 0, 1);
    Addr(kA3, K1, "老张", "13900000003", "浙江省", "宁波市", "中山路3号", 0, 0);
  }
  void TearDown() override {
    // A runner installed by Refuse would outlive its test and go on refusing requests in the next
    // one.
    DataPostEx.SetLocalRunner(nullptr);
    ResoucesMain = nullptr;
  }

  static void Addr(const std::string& id, const std::string& cust, const char* contact, const char* tel,
                   const char* prv, const char* city, const char* adr, int isDef, int state) {
    fx::Put(diCustAddr, {{"ca_ID", S(id)}, {"ca_CnID", S(cust)}, {"ca_Contact", S(contact)}, {"ca_Tel", S(tel)},
                         {"ca_Prv", S(prv)}, {"ca_City", S(city)}, {"ca_Adr", S(adr)}, {"ca_IsDef", I(isDef)},
                         {"State", I(state)}});
  }
  // The stored address.
  static ISuperObject Stored(const std::string& id) {
    return SQLiteDB->GetRow(diCustAddr, "ca_ID = " + TSqlMerge::X(id), "*");
  }
  static int64_t Count(const std::string& where) {
    return SQLiteDB->GetValueI(
        "SELECT COUNT(*) AS n FROM " + TSqlMerge::T(diCustAddr) + " WHERE " + where, "n");
  }
  // Requests of one operation raise with the message instead of running.
  static void Refuse(const std::string& zFun, const std::string& zMess) {
    // Only the named operation raises. Any other request still runs against the local database, so
    // with "ExLogstDel" refused the list can still read its rows. The runner stays in place until
    // SetLocalRunner is called again.
    DataPostEx.SetLocalRunner([zFun, zMess](const std::string& req, std::string& ans) {
      if (ISuperObject::Parse(req).S("Fun") == zFun) throw std::runtime_error(zMess);
      TLocalDB().LocalData(req, ans);
    });
  }

  // The list item showing the address.
  static int ItemOf(TFLogstAddr& d, const std::string& id) {
    // Finds the row by id because the tests assume no list order. It relies on data row i
    // belonging to item i, and gives -1 for an address that is not listed, which ClickCell then
    // fails on.
    for (int i = 0; i < d.lvMain->topLevelItemCount(); ++i)
      if (d.ListBox()->getDataRow(i).S("ca_ID") == id) return i;
    return -1;
  }
  // A mouse click in the cell of the item and the field's column.
  static void ClickCell(TFLogstAddr& d, int item, const std::string& field) {
    QTreeWidget* lv = d.lvMain;
    // The column is found by field name, since the two link columns share the caption "..." and
    // differ only as "edit" and "del". A failed ASSERT leaves this helper only; the calling test
    // runs on.
    const int col = d.ListBox()->GetColIdx(field);
    ASSERT_GE(col, 0) << field;
    ASSERT_GE(item, 0);
    const QRect r = lv->visualItemRect(lv->topLevelItem(item));
    // Takes the middle of the column from the header and the height from the item, both in
    // viewport coordinates. A column starting at 200 and 80 wide is clicked at x = 240.
    const int x = lv->header()->sectionViewportPosition(col) + lv->header()->sectionSize(col) / 2;
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, r.center().y()));
  }
  static std::vector<std::string> Contacts(TFLogstAddr& d) {
    std::vector<std::string> out;
    // The first column carries the "-默认" suffix of the default address, so expected lists must
    // include it. Sorting compares UTF-8 bytes, which puts 小李 before 小王-默认 before 小赵; expected
    // lists must be written in that order.
    for (int i = 0; i < d.lvMain->topLevelItemCount(); ++i) out.push_back(d.lvMain->topLevelItem(i)->text(0).toStdString());
    std::sort(out.begin(), out.end());
    return out;
  }
  static void Choose(QComboBox* c, const QString& text) {
    const int at = c->findText(text);
    ASSERT_GE(at, 0) << text.toStdString();
    c->setFocus();
    // Moves as a user would, with Home to entry 0 and then one Down per step, so the box reports
    // user activation, which setting the index in code would not. Entry 0 needs no Down at all.
    QTest::keyClick(c, Qt::Key_Home);
    for (int i = 0; i < at; ++i) QTest::keyClick(c, Qt::Key_Down);
    ASSERT_EQ(c->currentIndex(), at);
  }
  static void Retype(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    // Deleting and typing by key raises the line edit's textEdited signal, which setText does not.
    // An empty text just leaves the box cleared, as the phone caption check needs.
    QTest::keyClick(e, Qt::Key_Delete);
    TypeText(e, text);
  }
  static bool SaveDone(TFFormParent* d) {
    // True means only that the wait overlay has gone within 30 seconds, not that the save
    // succeeded. A refused save ends the same way, so callers also look at result() or the stored
    // row.
    return QTest::qWaitFor([d] { return !d->IsWaitOpen(); }, 30000);
  }
  // Opens the list of K1 the way exec() would and lets it read.
  static void Open(TFLogstAddr& d) {
    ASSERT_TRUE(d.InitData(K1, "张三"));
    ShowForDriving(&d);
    QTest::qWait(20);
  }

  TResoucesMain resouces;
  // Gathers the tips of the whole test, so tips.tips is cleared before a step whose tips are
  // compared exactly.
  TipLog tips;
};

}  // namespace

TEST_F(LogstAddrTest, ListShowsTheDefaultWithoutLinksAndConfirmsTheSelected) {
  TDriver drv;
  TFLogstAddr d;
  Open(d);
  EXPECT_EQ(d.windowTitle(), Q("<张三>物流信息"));
  EXPECT_EQ(d.btnTitle->text(), Q("新增物流地址"));
  EXPECT_EQ(d.T_Save->text(), Q("确认"));
  EXPECT_EQ(d.SBtn_No->text(), Q("取消"));
  QTreeWidgetItem* head = d.lvMain->headerItem();
  const std::vector<const char*> caps = {"联系人", "联系电话", "区域", "地址", "...", "..."};
  ASSERT_EQ(d.lvMain->columnCount(), 6);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(head->text(c), Q(caps[c])) << c;

  // the voided address is not listed
  ASSERT_EQ(d.lvMain->topLevelItemCount(), 2);
  QTreeWidgetItem* def = d.lvMain->topLevelItem(ItemOf(d, kA1));
  QTreeWidgetItem* other = d.lvMain->topLevelItem(ItemOf(d, kA2));
  EXPECT_EQ(def->text(0), Q("小王-默认"));
  EXPECT_EQ(def->text(2), Q("北京市")) << "no city: the province alone";
  EXPECT_EQ(def->text(4), QString());
  EXPECT_EQ(def->text(5), QString());
  EXPECT_EQ(other->text(0), Q("小李"));
  EXPECT_EQ(other->text(1), Q("13900000002"));
  EXPECT_EQ(other->text(2), Q("浙江省>杭州市"));
  EXPECT_EQ(other->text(3), Q("文一路2号"));
  EXPECT_EQ(other->text(4), Q("编辑"));
  EXPECT_EQ(other->text(5), Q("作废"));
  GrabPng(&d, kWho, "logst_list.png");

  // the default address offers neither an edit nor a void
  ClickCell(d, ItemOf(d, kA1), "edit");
  ClickCell(d, ItemOf(d, kA1), "del");
  EXPECT_EQ(drv.shown, 0);

  // confirming without a selection keeps the dialog open
  d.lvMain->clearSelection();
  // Clearing the selection leaves the current item set, so both are dropped; otherwise a row could
  // still count as chosen when the button is pressed.
  d.lvMain->setCurrentItem(nullptr);
  QTest::mouseClick(d.T_Save, Qt::LeftButton);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请选择物流信息.."}));
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(d.result(), 6);

  // a click selects; "确认" takes it
  ClickCell(d, ItemOf(d, kA2), "ca_Adr");
  QTest::mouseClick(d.T_Save, Qt::LeftButton);
  EXPECT_EQ(d.result(), 6);
  EXPECT_EQ(d.CaID(), kA2);
  EXPECT_EQ(drv.shown, 0);
}

TEST_F(LogstAddrTest, AddEditAndVoidThroughTheList) {
  TDriver drv;
  TFLogstAddr d;
  Open(d);
  // Both names are taken from the catalogue by position, so the test follows its contents. It
  // needs at least eleven provinces, and two cities in the chosen one.
  const std::string prv = TFun::StrToList(resouces.PRList(), ',').at(10);
  const std::string city = TFun::StrToList(resouces.GetCityList(prv), ',').at(1);

  // 新增物流地址: typed into the editor, saved, listed
  drv.editor = [&](TFLogstAddrEdit* e) {
    EXPECT_EQ(e->windowTitle(), Q("<张三>物流信息编辑"));
    EXPECT_EQ(e->edtContact->text(), QString());
    Retype(e->edtContact, Q("小赵"));
    Retype(e->edtTel, Q("13700000004"));
    Choose(e->cbb_Prv, QString::fromStdString(prv));
    Choose(e->cbb_City, QString::fromStdString(city));
    Retype(e->edt_Adr, Q("解放路4号"));
    GrabPng(e, kWho, "logst_edit_new.png");
    QTest::mouseClick(e->SBtn_Ok, Qt::LeftButton);
    EXPECT_TRUE(SaveDone(e));
    return e->result();
  };
  // The editor is modal, so the driver above runs inside this click. When the click returns, the
  // address is saved and the list has been read again, and the checks can follow without waiting.
  QTest::mouseClick(d.btnTitle, Qt::LeftButton);
  EXPECT_EQ(drv.shown, 1);
  ASSERT_EQ(d.lvMain->topLevelItemCount(), 3);
  EXPECT_EQ(Contacts(d), (std::vector<std::string>{"小李", "小王-默认", "小赵"}));
  // The id columns hold bytes, so they are read through HEX() to compare with K1, which is written
  // as hex text.
  ISuperObject added = SQLiteDB->GetRow(diCustAddr, "ca_Contact = '小赵'", "HEX(ca_ID) AS ID, HEX(ca_CnID) AS CnID, *");
  ASSERT_TRUE(added.IsObject());
  EXPECT_EQ(added.S("CnID"), K1);
  EXPECT_EQ(added.S("ca_Tel"), "13700000004");
  EXPECT_EQ(added.S("ca_Prv"), prv);
  EXPECT_EQ(added.S("ca_City"), city);
  EXPECT_EQ(added.S("ca_Adr"), "解放路4号");
  EXPECT_EQ(added.I("ca_IsDef"), 0) << "never made the default here";
  EXPECT_EQ(added.I("State"), 1);
  EXPECT_EQ(Count("ca_IsDef = 1"), 1);

  // 编辑: the editor shows the stored address; the change is listed
  drv.editor = [&](TFLogstAddrEdit* e) {
    EXPECT_EQ(e->ID(), kA2);
    EXPECT_EQ(e->edtContact->text(), Q("小李"));
    EXPECT_EQ(e->edtTel->text(), Q("13900000002"));
    EXPECT_EQ(TCon::Cpt(e->edtTel), "联系电话(11)");
    EXPECT_EQ(e->cbb_Prv->currentText(), Q("浙江省"));
    EXPECT_EQ(e->cbb_City->currentText(), Q("杭州市"));
    EXPECT_EQ(e->cbb_City->count(), static_cast<int>(TFun::StrToList(resouces.GetCityList("浙江省"), ',').size()) + 1)
        << "the province's cities and <不选>";
    EXPECT_EQ(e->edt_Adr->text(), Q("文一路2号"));
    EXPECT_FALSE(e->IsEdit()) << "filling is no edit";
    GrabPng(e, kWho, "logst_edit_existing.png");
    Retype(e->edt_Adr, Q("文二路20号"));
    QTest::mouseClick(e->SBtn_Ok, Qt::LeftButton);
    EXPECT_TRUE(SaveDone(e));
    return e->result();
  };
  ClickCell(d, ItemOf(d, kA2), "edit");
  EXPECT_EQ(drv.shown, 2);
  EXPECT_EQ(d.lvMain->topLevelItem(ItemOf(d, kA2))->text(3), Q("文二路20号"));
  EXPECT_EQ(Stored(kA2).S("ca_Adr"), "文二路20号");
  EXPECT_EQ(Stored(kA2).S("ca_Contact"), "小李");
  EXPECT_EQ(Count("ca_IsDef = 1"), 1);

  // 作废: "取消" leaves it; "确定" voids it, says so and lists the rest
  drv.answers = {false, true};
  ClickCell(d, ItemOf(d, kA2), "del");
  EXPECT_EQ(drv.asked, (std::vector<std::string>{"确认要作废选择物流信息吗？"}));
  EXPECT_EQ(Stored(kA2).I("State"), 1);
  EXPECT_EQ(d.lvMain->topLevelItemCount(), 3);
  tips.tips.clear();
  ClickCell(d, ItemOf(d, kA2), "del");
  EXPECT_EQ(drv.asked.size(), 2u);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"作废成功！"}));
  EXPECT_EQ(Stored(kA2).I("State"), 0);
  EXPECT_EQ(ItemOf(d, kA2), -1);
  EXPECT_EQ(Contacts(d), (std::vector<std::string>{"小王-默认", "小赵"}));
  GrabPng(&d, kWho, "logst_list_after_void.png");
}

TEST_F(LogstAddrTest, RefusedVoidIsNotReportedDone) {
  TDriver drv;
  TFLogstAddr d;
  Open(d);
  // Installed after Open so that the first read of the list is untouched. The driver has no
  // answers set, so the question gets "确定" and the void request is really sent.
  Refuse("ExLogstDel", "服务器连接出错，稍后重试！");
  ClickCell(d, ItemOf(d, kA2), "del");
  EXPECT_EQ(drv.asked, (std::vector<std::string>{"确认要作废选择物流信息吗？"}));
  // The exact comparison also rules out a "作废成功！" following the error.
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"服务器连接出错，稍后重试！"}));
  EXPECT_EQ(Stored(kA2).I("State"), 1);
  EXPECT_EQ(ItemOf(d, kA2) >= 0, true) << "the list stays as it was";
  EXPECT_EQ(d.lvMain->topLevelItemCount(), 2);
}

TEST_F(LogstAddrTest, EditorChecksInOrderAndKeepsTheInputOnARefusedSave) {
  TFLogstAddrEdit e;
  // An empty id starts a new address. After the successful save at the end, ID() returns the id
  // under which the row was stored.
  ASSERT_TRUE(e.InitData("", K1, "张三"));
  ShowForDriving(&e);
  QTest::qWait(20);
  EXPECT_EQ(e.SBtn_Ok->text(), Q("确定"));
  EXPECT_EQ(e.SBtn_No->text(), Q("关闭"));
  EXPECT_EQ(e.edtTel->maxLength(), 11);
  EXPECT_EQ(e.edt_Adr->maxLength(), 100);
  EXPECT_EQ(e.cbb_Prv->itemText(0), Q("<不选>"));
  EXPECT_EQ(e.cbb_Prv->count(), static_cast<int>(TFun::StrToList(resouces.PRList(), ',').size()) + 1);
  EXPECT_EQ(e.cbb_City->count(), 1) << "no province, no cities";
  // Counts every row, the voided one included, so any insert by a rejected save would show.
  const int64_t before = Count("1 = 1");

  // the phone caption counts what is typed; eleven characters at most
  e.edtTel->setFocus();
  QTest::keyClicks(e.edtTel, Q("13800"));
  EXPECT_EQ(TCon::Cpt(e.edtTel), "联系电话(5)");
  // Five characters are already in the box, so of these eight only the first six fit: 13800 and
  // 000000 make eleven, and the closing 99 is dropped.
  QTest::keyClicks(e.edtTel, Q("00000099"));
  EXPECT_EQ(e.edtTel->text(), Q("13800000000"));
  EXPECT_EQ(TCon::Cpt(e.edtTel), "联系电话(11)");
  {
    // the caption ending in a bracket keeps its distance from the box and is
    // shown whole
    hsp::CaptionLabel* lbl = hsp::CaptionOf(e.edtTel)->BoundLabel();
    ASSERT_NE(lbl, nullptr);
    EXPECT_TRUE(LeftOf(lbl, e.edtTel, 6));
    EXPECT_TRUE(FitsText(lbl, Q("联系电话(11)")));
    EXPECT_TRUE(WithinWindow(lbl));
    EXPECT_TRUE(SameRow(lbl, e.edtTel));
    GrabPng(&e, kWho, "logst_edit_tel11.png");
  }
  Retype(e.edtTel, QString());
  EXPECT_EQ(TCon::Cpt(e.edtTel), "联系电话");

  // the first missing input is marked and named, in the inputs' order
  struct Step {
    // Supplies the input that the previous step was refused for, so the next press gets exactly
    // one check further. The fills build on each other, so the steps cannot be reordered; the
    // first one fills nothing.
    std::function<void()> fill;
    QWidget* marked;
    const char* tip;
  };
  const std::vector<Step> steps = {
      {[] {}, e.edtContact, "请输入有效的联系人！"},
      {[&] { Retype(e.edtContact, Q("小孙")); }, e.edtTel, "请输入有效的联系电话！"},
      {[&] { Retype(e.edtTel, Q("13600000005")); }, e.cbb_Prv, "请选择有效的所在省份！"},
      {[&] { Choose(e.cbb_Prv, Q("浙江省")); }, e.cbb_City, "请选择有效的所在城市！"},
      {[&] { Choose(e.cbb_City, Q("杭州市")); }, e.edt_Adr, "请输入有效的公司地址！"},
  };
  for (const Step& s : steps) {
    s.fill();
    tips.tips.clear();
    QTest::mouseClick(e.SBtn_Ok, Qt::LeftButton);
    EXPECT_EQ(tips.tips, (std::vector<std::string>{s.tip}));
    EXPECT_TRUE(TCon::IsEditErr(s.marked)) << s.tip;
    EXPECT_EQ(QApplication::focusWidget(), s.marked) << s.tip;
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(Count("1 = 1"), before);
  }
  GrabPng(&e, kWho, "logst_edit_missing_address.png");
  EXPECT_TRUE(TCon::IsEditErr(e.edt_Adr));
  EXPECT_FALSE(TCon::IsEditErr(e.edtContact)) << "a given input is no longer marked";

  // another province offers its own cities and drops the chosen one
  Choose(e.cbb_Prv, Q("北京市"));
  EXPECT_EQ(e.cbb_City->currentText(), Q("<不选>"));
  EXPECT_GE(e.cbb_City->findText(Q("海淀区")), 0);
  EXPECT_LT(e.cbb_City->findText(Q("杭州市")), 0);
  // Changing the province has reset the city to "<不选>". Without a new choice the city check would
  // stop the save below before its request is sent.
  Choose(e.cbb_City, Q("海淀区"));

  // Enter runs through the inputs to "确定"
  e.edtContact->setFocus();
  QTest::keyClick(e.edtContact, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), e.edtTel);
  Retype(e.edt_Adr, Q("中关村5号"));
  // Return on the last input moves the focus to the button.
  QTest::keyClick(e.edt_Adr, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), e.SBtn_Ok);

  // a refused save keeps the dialog open with the input; a later one saves
  Refuse("ExLogstSave", "保存数据失败，请稍后重试！");
  tips.tips.clear();
  QTest::mouseClick(e.SBtn_Ok, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(&e));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"保存数据失败，请稍后重试！"}));
  EXPECT_TRUE(e.isVisible());
  EXPECT_NE(e.result(), 6);
  EXPECT_EQ(e.edt_Adr->text(), Q("中关村5号"));
  EXPECT_EQ(Count("1 = 1"), before);
  // Brings back the normal handling of requests. The same dialog is then pressed again without
  // retyping, which shows that the refusal left its input usable.
  DataPostEx.SetLocalRunner(nullptr);
  QTest::mouseClick(e.SBtn_Ok, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(&e));
  EXPECT_EQ(e.result(), 6);
  EXPECT_EQ(Count("1 = 1"), before + 1);
  ISuperObject saved = Stored(e.ID());
  EXPECT_EQ(saved.S("ca_Contact"), "小孙");
  EXPECT_EQ(saved.S("ca_Prv"), "北京市");
  EXPECT_EQ(saved.S("ca_City"), "海淀区");
}

TEST_F(LogstAddrTest, AnAddressOutsideTheCatalogueIsKeptAsStored) {
  // Reuses the id that SetUp stored as voided, now with State 1 and a province, city and phone
  // number that the catalogue and the usual eleven digits do not cover.
  Addr(kA3, K1, "老张", "0574-1", "海外", "新加坡", "乌节路3号", 0, 1);
  TDriver drv;
  drv.editor = [&](TFLogstAddrEdit* e) {
    EXPECT_EQ(e->cbb_Prv->currentText(), Q("海外"));
    EXPECT_EQ(e->cbb_City->currentText(), Q("新加坡"));
    // Nothing is changed before saving, so the stored values must come back exactly as the boxes
    // took them in.
    QTest::mouseClick(e->SBtn_Ok, Qt::LeftButton);
    EXPECT_TRUE(SaveDone(e));
    return e->result();
  };
  EXPECT_TRUE(ShowLogstAddrEdit(kA3, K1, "张三"));
  ISuperObject kept = Stored(kA3);
  EXPECT_EQ(kept.S("ca_Prv"), "海外");
  EXPECT_EQ(kept.S("ca_City"), "新加坡");
  EXPECT_EQ(kept.S("ca_Tel"), "0574-1");
}

TEST_F(LogstAddrTest, TheChosenAddressBecomesTheDefaultTheDocumentShows) {
  TCustTipModel cust;
  cust.CustTp = "ditCust";
  ISuperObject k1 = ISuperObject::Object();
  EXPECT_EQ(GetLogstInfo(cust.GetCustAddr(K1, k1)).find("小王") != std::string::npos, true);

  TDriver drv;
  // closed without a choice: nothing changes
  drv.list = [](TFLogstAddr* l) {
    QTest::mouseClick(l->SBtn_No, Qt::LeftButton);
    return l->result();
  };
  EXPECT_FALSE(SwitchLogstAddr(K1, "张三"));
  EXPECT_EQ(Stored(kA1).I("ca_IsDef"), 1);

  // another address chosen: it is the customer's only default now
  drv.list = [this](TFLogstAddr* l) {
    ClickCell(*l, ItemOf(*l, kA2), "ca_Name");
    QTest::mouseClick(l->T_Save, Qt::LeftButton);
    return l->result();
  };
  EXPECT_TRUE(SwitchLogstAddr(K1, "张三"));
  // Both rows are checked because the flag has to move: setting it on the new address alone would
  // leave the customer with two defaults.
  EXPECT_EQ(Stored(kA2).I("ca_IsDef"), 1);
  EXPECT_EQ(Stored(kA1).I("ca_IsDef"), 0);
  const std::string label = GetLogstInfo(cust.GetCustAddr(K1, k1));
  EXPECT_NE(label.find("小李"), std::string::npos) << label;
  EXPECT_NE(label.find("文一路2号"), std::string::npos) << label;

  // the list now shows the new default without links
  drv.list = [this](TFLogstAddr* l) {
    EXPECT_EQ(l->lvMain->topLevelItem(ItemOf(*l, kA2))->text(0), Q("小李-默认"));
    EXPECT_EQ(l->lvMain->topLevelItem(ItemOf(*l, kA1))->text(4), Q("编辑"));
    // Only looks at the list and presses nothing. Any result other than 6 counts as no choice, so
    // the call below returns false.
    return 2;
  };
  EXPECT_FALSE(SwitchLogstAddr(K1, "张三"));
  // One list for each of the three calls and no message box: switching the default asks no
  // question.
  EXPECT_EQ(drv.shown, 3);
}

TEST_F(LogstAddrTest, NoDialogWithoutACustomer) {
  TDriver drv;
  // A marker value, to show that the output argument is left untouched when no dialog opens.
  std::string caID = "x";
  EXPECT_FALSE(ShowLogstAddr("", "", caID));
  EXPECT_FALSE(ShowLogstAddrEdit("", "", ""));
  EXPECT_FALSE(SwitchLogstAddr("", ""));
  EXPECT_EQ(drv.shown, 0);
  EXPECT_EQ(caID, "x");
  // One tip from each of the three calls, none of which gets as far as a dialog.
  EXPECT_EQ(tips.tips, (std::vector<std::string>(3, "请先选择客户！")));
}
