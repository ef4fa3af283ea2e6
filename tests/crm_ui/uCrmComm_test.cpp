// The communication page offscreen on a real encrypted database, driven by
// clicks and keys: a person without records, the length 00:00:00 refused, a
// deal on a resource turning the page into the customer page, the history
// captions, 2,000 records opened without an item frame until one is opened,
// "T_SaveNew" from the saved level and the follow-up reminder. Pictures go to
// /tmp/png/crmcomm/.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uListRouteBase.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "crm/uCrmComm.h"
#include "crm/uCrmCommC.h"
#include "crm/uCrmCommItem.h"
#include "crm/uCrmRoutes.h"
#include "crm/uCrmScreens.h"
#include "crm/uNoticeEdit.h"
#include "masterdata/MasterFixture.h"
#include "platform/CaptionedControls.h"
#include "platform/CollapsibleList.h"
#include "platform/Labels.h"
#include "ui/uGridInfo.h"
#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "ui/uBaseLC.h"
#include "ui/uControlFun.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"

namespace {

using fx::I;
using fx::S;

const QString kWho = QStringLiteral("crmcomm");
const std::string R1 = "C1100000000000000000000000000001";
const std::string R2 = "C1200000000000000000000000000002";
const std::string L1 = "7A000000000000000000000000000001";
const std::string L2 = "7A000000000000000000000000000002";
const std::string L3 = "7A000000000000000000000000000003";

class CrmCommPage : public fx::MasterFixture {
 protected:
  TRecNo catalog;
  TFrCrmComm* page = nullptr;
  std::vector<std::string> tips;

  void SetUp() override {
    EnsureGuiApp();
    MasterFixture::SetUp();
    RegisterCrmRoutes();
    RegisterCrmScreens();
    RecCatalog = &catalog;
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    for (const auto& [id, name] : {std::pair{L1, "初次接触"}, {L2, "有意向"}, {L3, "待签约"}})
      fx::Put(diType, {{"ct_ID", S(id)}, {"ct_Type", I(7)}, {"ct_Name", S(name)}});
    int n = 0;
    for (const char* way : {"电话", "微信", "上门拜访", "邮件"})
      fx::Put(diType, {{"ct_ID", S("7B00000000000000000000000000000" + std::to_string(++n))},
                       {"ct_Type", I(8)}, {"ct_Name", S(way)}});
    fx::Put(diCrmCust, {{"crn_ID", S(R1)}, {"crn_Name", S("张三")}, {"crn_PhnNum", S("13800000001")},
                        {"crn_CoName", S("三合公司")}, {"crn_UserID", S(fx::USR)}, {"crn_LevelID", S(L1)},
                        {"crn_Prv", S("浙江省")}, {"crn_City", S("杭州市")}, {"crn_Adr", S("文一路1号")},
                        {"crn_CTime", S("2026-01-02")}, {"crn_WeChat", S("zs-wx")}});
    fx::Put(diCrmCust, {{"crn_ID", S(R2)}, {"crn_Name", S("李四")}, {"crn_PhnNum", S("13800000002")},
                        {"crn_LevelID", S(L1)}});
  }
  void TearDown() override {
    delete page;
    page = nullptr;
    TFrCrmComm::SetTimeTipHook(nullptr);
    TListRouteBase::SetOpenHook(nullptr);
    TListRouteBase::SetGroupMaker(nullptr);
    UserMain = nullptr;
    TJons::SetTipHook(nullptr);
    RecCatalog = nullptr;
    MasterFixture::TearDown();
  }

  void Open(int type, const std::string& id) {
    page = static_cast<TFrCrmComm*>(TPageFrames::Create("TFrCrmComm", nullptr));
    ASSERT_NE(page, nullptr);
    page->resize(1280, 820);
    ISuperObject pam = ISuperObject::Object();
    pam.SetI("TypeID", type);
    pam.SetS("CrrnID", id);
    pam.SetO("Data", ISuperObject::Object());
    page->Init(pam);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    page->Action();
  }
  static QAbstractButton* ToolButtonOf(TFrCrmComm* p, const char* name) {
    return p->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
  }
  QAbstractButton* ToolButton(const char* name) const { return ToolButtonOf(page, name); }
  void Tool(const char* name) {
    QAbstractButton* b = ToolButton(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Chinese typed as the input method commits it.
  static void TypeCn(QWidget* w, const QString& text) {
    w->setFocus();
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
  }
  // A record as a synchronised row.
  static void PutRecord(const std::string& person, int n, const std::string& time, const std::string& len,
                        const std::string& keyword, int deal = 0) {
    char id[40];
    std::snprintf(id, sizeof id, "CC%030d", n);
    fx::Put(diCrmComm, {{"crc_ID", S(id)}, {"crc_CRNID", S(person)}, {"crc_TypeID", I(810)},
                        {"crc_Time", S(time)}, {"crc_TimeLen", S(len)}, {"crc_keyword", S(keyword)},
                        {"crc_Type", S("电话")}, {"crc_Init", S("我方")}, {"crc_NLevelID", S(L2)},
                        {"crc_comm", S("客户询问价格与交货期，已发报价单。")}, {"crc_IsDeal", I(deal)},
                        {"crc_UserID", S(fx::USR)}});
  }
  // The inputs of a valid record except the length.
  void FillRecord(const QString& keyword) {
    Choose(page->cmb_Type, QStringLiteral("电话"));
    page->edt_Keyword->clear();
    TypeCn(page->edt_Keyword, keyword);
    page->mmo_Comm->setFocus();
    TypeCn(page->mmo_Comm, QStringLiteral("介绍了新品，约好下周再谈。"));
  }
  static int64_t Records(const std::string& person) {
    return SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diCrmComm) +
                                   " WHERE crc_CRNID = " + TSqlMerge::X(person),
                               "N");
  }
};

// On a page as short as an 800 x 600 screen leaves it, every input of the
// record stays within reach: the page scrolls up and down, and an input the
// focus goes to (the required keyword under the content, where a refused
// save sends it) is scrolled whole into sight. It stood below the page.
TEST_F(CrmCommPage, OnAShortPageAFocusedInputIsScrolledIntoSight) {
  Open(810, R2);
  // in a tab of the main window, as the program shows it (a window of its
  // own would grow to what its layout needs)
  QWidget tab;
  tab.resize(785, 430);
  page->setParent(&tab);
  const auto back = qScopeGuard([this] { page->setParent(nullptr); });  // the fixture frees the page
  page->setGeometry(0, 0, 785, 430);
  tab.show();
  page->show();
  QApplication::processEvents();
  ASSERT_EQ(page->height(), 430);
  auto inSight = [this](QWidget* w) {
    const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    return page->rect().contains(r);
  };
  for (QWidget* w : std::initializer_list<QWidget*>{page->edt_Keyword, page->mmo_Comm, page->cmb_Level}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(inSight(w));
  }
  // a save refused for the keyword brings the marked keyword into sight, the
  // focus left where it was (the message alone named an input out of sight)
  auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("sbx_Page"));
  ASSERT_NE(scroll, nullptr);
  FillRecord(QString());
  page->edt_TimeLen->setTime(QTime(0, 10, 0));
  page->cmb_Level->setFocus();
  scroll->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  ASSERT_FALSE(inSight(page->edt_Keyword)) << "below the fold before";
  Tool("T_Save");
  QApplication::processEvents();
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), "请输入有效的沟通关键字！");
  EXPECT_TRUE(TCon::IsEditErr(page->edt_Keyword));
  EXPECT_TRUE(inSight(page->edt_Keyword));
  EXPECT_EQ(Records(R2), 0);
  // at full size nothing moves: the top bar stays at the top
  tab.resize(1280, 820);
  page->setGeometry(0, 0, 1280, 820);
  QApplication::processEvents();
  page->cmb_Level->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(page->spnl_TopTool->mapTo(page, QPoint(0, 0)).y(), 0);
}

// By keys alone the required keyword under the content is reached: Tab
// leaves the multi-line content box for it (the box used to take Tab as a
// character and keep the focus), Shift+Tab goes back; nothing is typed into
// the content by either.
TEST_F(CrmCommPage, TabLeavesTheContentForTheKeywordAndShiftTabComesBack) {
  Open(810, R2);
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page));
  page->mmo_Comm->setFocus();
  ASSERT_TRUE(page->mmo_Comm->hasFocus());
  QTest::keyClicks(page->mmo_Comm, "abc");
  QTest::keyClick(page->mmo_Comm, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), page->edt_Keyword);
  QTest::keyClick(page->edt_Keyword, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), page->mmo_Comm);
  EXPECT_EQ(page->mmo_Comm->toPlainText(), QStringLiteral("abc")) << "no tab typed into the content";
}

TEST_F(CrmCommPage, NoRecordsAndTheLengthRequired) {
  Open(810, R2);
  EXPECT_TRUE(page->lbl_His->isVisible());
  EXPECT_EQ(page->lbl_His->text(), QStringLiteral("暂没有沟通记录..."));
  EXPECT_FALSE(page->lst_His->isVisible());
  EXPECT_EQ(page->lbl_Caption->text().toStdString(), page->C()->Name());
  EXPECT_EQ(ToolButton("T_Edit")->text(), QStringLiteral("修改资源信息"));
  EXPECT_EQ(page->chk_Deal->text().remove(QLatin1Char('\n')), QStringLiteral("本次是否成交（成交则自动转成老客户）"));
  EXPECT_EQ(page->cmb_Level->currentText(), QStringLiteral("初次接触"));
  GrabPng(page, kWho, "empty.png");

  FillRecord(QStringLiteral("报价"));
  Tool("T_Save");
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), "请输入有效的沟通时长！");
  EXPECT_EQ(Records(R2), 0);
  EXPECT_EQ(page->edt_Keyword->text(), QStringLiteral("报价"));  // the inputs stay
  EXPECT_TRUE(TCon::IsEditErr(page->edt_TimeLen));

  // the content is cut at 1,000 characters; the way's note shows for the
  // third and the eighth way only
  page->mmo_Comm->setFocus();
  TypeCn(page->mmo_Comm, QString(1005, QChar(0x6587)));
  EXPECT_EQ(page->mmo_Comm->toPlainText().size(), 1000);
  EXPECT_FALSE(page->edt_TypeNode->isVisible());
  Choose(page->cmb_Type, QStringLiteral("上门拜访"));
  EXPECT_TRUE(page->edt_TypeNode->isVisible());
  Choose(page->cmb_Type, QStringLiteral("电话"));
  EXPECT_FALSE(page->edt_TypeNode->isVisible());
  EXPECT_TRUE(ToolButton("T_Save")->isEnabled());  // back after the refused save

  // without keywords the keywords are named first
  page->edt_Keyword->clear();
  page->edt_TimeLen->setTime(QTime(0, 10, 0));
  Tool("T_Save");
  EXPECT_EQ(tips.back(), "请输入有效的沟通关键字！");
  EXPECT_EQ(Records(R2), 0);
  // the corrected length loses its mark, the keywords take it
  EXPECT_FALSE(TCon::IsEditErr(page->edt_TimeLen));
  EXPECT_TRUE(TCon::IsEditErr(page->edt_Keyword));
}

TEST_F(CrmCommPage, DealTurnsThePageIntoTheCustomerPage) {
  PutRecord(R1, 1, "2019-05-01 14:30:00", "00:25:30", "报价 样品");
  Open(810, R1);
  ASSERT_TRUE(page->lst_His->isVisible());
  ASSERT_EQ(page->lst_His->Count(), 1);
  EXPECT_TRUE(page->lst_His->Caption(0).startsWith(QStringLiteral("19-05-01 14:30[")));
  EXPECT_EQ(page->lst_His->Caption(0), QStringLiteral("19-05-01 14:30[25分钟] 报价 样品"));
  EXPECT_EQ(page->lbl_User->text(), QStringLiteral("资源归属人:赵六"));

  // one history item open for the pictures
  QTest::mouseClick(page->lst_His->viewport(), Qt::LeftButton, {}, page->lst_His->HeaderRect(0).center());
  ASSERT_TRUE(page->lst_His->IsOpen(0));
  Choose(page->cmb_Level, QStringLiteral("待签约"));
  FillRecord(QStringLiteral("签约"));
  page->edt_TimeLen->setTime(QTime(0, 40, 0));
  QTest::mouseClick(page->chk_Deal, Qt::LeftButton, {}, QPoint(8, page->chk_Deal->height() / 2));
  ASSERT_TRUE(page->chk_Deal->isChecked());
  GrabPng(page, kWho, "before-deal.png");

  Tool("T_Save");
  EXPECT_EQ(page->C()->TypeID(), 811);
  EXPECT_EQ(ToolButton("T_Edit")->text(), QStringLiteral("修改老客户信息"));
  EXPECT_EQ(page->chk_Deal->text(), QStringLiteral("本次是否成交"));
  EXPECT_EQ(page->C()->PersonPrefix(), "cne");
  EXPECT_EQ(page->C()->PersonS("_LevelNM"), "待签约");
  EXPECT_EQ(page->lbl_User->text(), QStringLiteral("资源归属人:赵六"));
  EXPECT_EQ(page->lbl_Caption->text().toStdString(), page->C()->Name() + "{编辑状态}");
  EXPECT_EQ(SQLiteDB->GetValueI(diCrmCust, "crn_ID = " + TSqlMerge::X(R1), "crn_IsCust"), 1);
  EXPECT_EQ(SQLiteDB->GetValue(diCust, "cn_ID = " + TSqlMerge::X(R1), "cn_Name"), "张三");
  ASSERT_EQ(page->lst_His->Count(), 2);
  QTest::mouseClick(page->lst_His->viewport(), Qt::LeftButton, {}, page->lst_His->HeaderRect(1).center());
  GrabPng(page, kWho, "after-deal.png");
}

TEST_F(CrmCommPage, ThousandsOfRecordsOpenWithoutItemFrames) {
  SQLiteDB->Start();
  for (int i = 0; i < 2000; ++i) {
    char time[32];
    std::snprintf(time, sizeof time, "2025-%02d-%02d %02d:%02d:00", 1 + i % 12, 1 + i % 28, 8 + i % 10, i % 60);
    PutRecord(R1, 100 + i, time, "00:05:00", "回访" + std::to_string(i));
  }
  SQLiteDB->Commit();
  Open(810, R1);
  EXPECT_EQ(page->lst_His->Count(), 2000);
  EXPECT_EQ(TFrCrmCommItem::LiveCount(), 0);
  page->lst_His->EnsureVisible(1999);
  QTest::mouseClick(page->lst_His->viewport(), Qt::LeftButton, {}, page->lst_His->HeaderRect(1999).center());
  EXPECT_EQ(TFrCrmCommItem::LiveCount(), 1);
  auto* item = qobject_cast<TFrCrmCommItem*>(page->lst_His->Body(1999));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->height(), item->GridInfo()->Height());
}

TEST_F(CrmCommPage, SaveNewStartsFromTheSavedLevelAndTimeTip) {
  Open(810, R1);
  Choose(page->cmb_Level, QStringLiteral("有意向"));
  FillRecord(QStringLiteral("报价"));
  page->edt_TimeLen->setTime(QTime(0, 12, 0));
  Tool("T_SaveNew");
  EXPECT_EQ(Records(R1), 1);
  EXPECT_TRUE(page->C()->OID().empty());
  EXPECT_EQ(page->cmb_Level->currentText(), QStringLiteral("有意向"));
  EXPECT_EQ(page->edt_Keyword->text(), QString());
  EXPECT_EQ(page->edt_TimeLen->time(), QTime(0, 0, 0));
  EXPECT_EQ(page->lst_His->Count(), 0);  // not read again until the next read

  struct Asked {
    int item = -1;
    std::string title, note, from;
    bool remind = false;
  } asked;
  TFrCrmComm::SetTimeTipHook([&](int item, const std::string& title, const std::string& note, bool remind,
                                 const std::string& from) {
    asked = {item, title, note, from, remind};
    return true;
  });
  Tool("T_TimeTip");
  EXPECT_EQ(asked.item, static_cast<int>(diCrmComm));
  EXPECT_EQ(asked.title, "请及时回访客户 张三(" + TodayText() + "设定提醒)");
  EXPECT_EQ(asked.note, "电话号码:13800000001\n三合公司");
  EXPECT_TRUE(asked.remind);
  EXPECT_EQ(asked.from, R1);

  // "T_New" asks first; "取消" keeps the inputs
  TypeCn(page->edt_Keyword, QStringLiteral("样品"));
  {
    TMsgAnswers answers({false});
    Tool("T_New");
    ASSERT_EQ(answers.Count(), 1);
    EXPECT_EQ(answers.Texts()[0], "确定要放弃修改，新建一次沟通记录吗？");
  }
  EXPECT_EQ(page->edt_Keyword->text(), QStringLiteral("样品"));
}

}  // namespace

namespace {

// The customer list's row command "M_NewComm" goes through the dispatcher and
// the page manager to the communication page of that customer (811).
TEST_F(CrmCommPage, NewCommOnTheCustomerListOpensTheCustomerPage) {
  fx::Put(diCustE, {{"cne_ID", S(fx::K1)}, {"cne_PhnNum", S("13900000001")}, {"cne_UserID", S(fx::USR)},
                    {"cne_LevelID", S(L2)}});
  PutRecord(fx::K1, 7, "2026-02-01 10:00:00", "00:15:00", "回访");
  TUserMain user;  // an administrator may open every record type
  user.InitData(ISuperObject::Parse(R"({"NeInfo":{"acc_ID":1001},"AccBook":{},"RoleG":{"prv_IsMain":1}})"));
  UserMain = &user;
  QTabWidget tabs;
  tabs.resize(1280, 820);
  TMainOpenPage pages(&tabs);
  TMainMenu menu({[&](TMenuPageType t, int64_t id, const std::string& crrn, TOpenType ot, const ISuperObject& d) {
                    pages.OpenPage(t, static_cast<int>(id), crrn, ot, d);
                  },
                  nullptr});
  TListRouteBase::SetOpenHook([&](int type, const std::string& id, TOpenType ot, const ISuperObject& data) {
    return menu.Open(type, id, ot, data);
  });
  TBaseLC::InstallGroupMaker();
  TBaseLC group(8001);
  TListRouteRef route = RouteRegistry().CreateListRoute(group.QryClass(), 8001);
  ASSERT_TRUE(route);
  route->ExcModule(ISuperObject::Parse(R"({"cn_ID":")" + fx::K1 + R"(","cn_Name":"张三"})"), "M_NewComm");
  TListRouteBase::SetOpenHook(nullptr);
  TListRouteBase::SetGroupMaker(nullptr);

  ASSERT_EQ(tabs.count(), 1);
  auto* shown = dynamic_cast<TFrCrmComm*>(TMainOpenPage::PageFrame(tabs.widget(0)));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->C()->TypeID(), 811);
  EXPECT_EQ(shown->C()->CID(), fx::K1);
  EXPECT_EQ(shown->C()->PersonS("_PhnNum"), "13900000001");
  EXPECT_EQ(shown->C()->PersonS("_LevelNM"), "有意向");
  EXPECT_EQ(shown->lst_His->Count(), 1);
  EXPECT_EQ(ToolButtonOf(shown, "T_Edit")->text(), QStringLiteral("修改老客户信息"));
  EXPECT_EQ(shown->chk_Deal->text(), QStringLiteral("本次是否成交"));

  EXPECT_FALSE(shown->IsEdit());
  // another customer replaces the first on the same tab
  fx::Put(diCustE, {{"cne_ID", S(fx::K3)}, {"cne_PhnNum", S("13900000003")}});
  TListRouteBase::SetOpenHook([&](int type, const std::string& id, TOpenType ot, const ISuperObject& data) {
    return menu.Open(type, id, ot, data);
  });
  TBaseLC::InstallGroupMaker();
  route->ExcModule(ISuperObject::Parse(R"({"cn_ID":")" + fx::K3 + R"(","cn_Name":"王五"})"), "M_NewComm");
  ASSERT_EQ(tabs.count(), 1);
  EXPECT_EQ(TMainOpenPage::PageFrame(tabs.widget(0)), shown);
  EXPECT_EQ(shown->C()->CID(), fx::K3);
  EXPECT_EQ(shown->C()->PersonS("_PhnNum"), "13900000003");
  EXPECT_FALSE(shown->lst_His->isVisible());
}

}  // namespace

namespace {

// "T_TimeTip" opens the reminder editor with the follow-up of the person:
// the title, the phone and company as the note, the kind "重要", tomorrow and
// the current hour. Every tool command of the type is on the bar.
TEST_F(CrmCommPage, TimeTipOpensTheReminderEditor) {
  RegisterCrmScreens();  // the reminder editor behind "T_TimeTip"
  Open(810, R1);
  for (const char* name : {"T_Save", "T_SaveNew", "T_New", "T_Edit", "T_Custom", "T_TimeTip", "T_Exit"})
    EXPECT_NE(ToolButton(name), nullptr) << name;
  struct Seen {
    QString title, note;
    bool important = false;
    QDate date;
    int hour = -1;
  } seen;
  const QDateTime before = QDateTime::currentDateTime();
  {
    TModalDriver driver([&](QDialog* d) {
      auto* e = qobject_cast<TFNoticeEdit*>(d);
      if (!e) return 0;
      seen = {e->edt_Name->text(), e->mmo_Node->toPlainText(), e->rb_Kind[1]->isChecked(), e->edt_Date->Date(),
              e->spn_Hour->value()};
      GrabPng(e, kWho, "timetip.png");
      return 2;
    });
    Tool("T_TimeTip");
    EXPECT_EQ(driver.Shown(), 1);
  }
  const QDateTime after = QDateTime::currentDateTime();
  EXPECT_EQ(seen.title.toStdString(), "请及时回访客户 张三(" + TodayText() + "设定提醒)");
  EXPECT_EQ(seen.note, QStringLiteral("电话号码:13800000001\n三合公司"));
  EXPECT_TRUE(seen.important);
  EXPECT_TRUE(seen.date == before.date().addDays(1) || seen.date == after.date().addDays(1));
  EXPECT_TRUE(seen.hour == before.time().hour() || seen.hour == after.time().hour());
  EXPECT_TRUE(ToolButton("T_TimeTip")->isEnabled());
}

}  // namespace
