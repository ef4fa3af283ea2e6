#pragma once
// The world of the CRM screens' tests (header only): the master-data fixture
// (a copy of the built database, company 1001, book 1) with the CRM routes,
// the catalogue, the address lists and a logon context; the signed-on user
// and 赵六 as staff; three custom fields of resources and customers (行业 a
// drop-down of two choices, 生日, 爱好); two levels; and resources:
//
//   R_CUST  张三, 13900000001, turned into a customer, mark 2, five contacts,
//           created 2025-03-01, level 意向
//   R_NEW   李四, 13900000002, a plain resource created today
//   R_OFF   王五, voided
//
// Plus the helpers that type into and choose in a generated panel.

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "core/uFunction.h"
#include "core/uResoucesMain.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "crm/uCrmRoutes.h"
#include "masterdata/MasterFixture.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/GuiTest.h"

namespace crmfx {

using namespace fx;

inline const std::string R_CUST = "CC000000000000000000000000000001";
inline const std::string R_NEW = "CC000000000000000000000000000002";
inline const std::string R_OFF = "CC000000000000000000000000000003";
inline const std::string LVL_A = "7700000000000000000000000000000A";
inline const std::string LVL_B = "7700000000000000000000000000000B";

class CrmUiFixture : public MasterFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    MasterFixture::SetUp();
    RegisterCrmRoutes();
    RecCatalog = &catalog;
    ResoucesMain = &resouces;
    user.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":0}})"));
    user.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":1,"prv_Me":3,"prv_Price":3})"), nullptr);
    UserMain = &user;
    // the signed-on user and 赵六 (USR) are the staff
    Put(diCust, {{"cn_ID", S(UserMainCtx()->U_ID())}, {"cn_Name", S("测试员")}, {"cn_IsUser", I(1)}});
    Put(diUser, {{"us_CNID", S(UserMainCtx()->U_ID())}, {"us_AffltID", I(1)}});
    Put(diUser, {{"us_CNID", S(USR)}, {"us_AffltID", I(1)}});
    Put(diType, {{"ct_ID", S(LVL_A)}, {"ct_Type", I(7)}, {"ct_Name", S("意向")}});
    Put(diType, {{"ct_ID", S(LVL_B)}, {"ct_Type", I(7)}, {"ct_Name", S("成交")}});
    PutFld("F0000000000000000000000000000001", "0", "行业", 1, "零售,批发");
    PutFld("F0000000000000000000000000000002", "1", "生日", 0, "");
    PutFld("F0000000000000000000000000000003", "4", "爱好", 0, "");
    Put(diCrmCust, {{"crn_ID", S(R_CUST)},          {"crn_Name", S("张三")},       {"crn_CoName", S("三和商行")},
                    {"crn_PhnNum", S("13900000001")}, {"crn_IsCust", I(1)},        {"crn_Sign", I(2)},
                    {"crn_CCount", I(5)},             {"crn_CTimeAvgLen", I(12)},  {"crn_CTime", S("2025-03-01")},
                    {"crn_LTime", S("2025-04-01 10:00:00")}, {"crn_LevelID", S(LVL_A)}, {"crn_UserID", S(USR)},
                    {"crn_C_0", S("批发")}});
    Put(diCrmCust, {{"crn_ID", S(R_NEW)},           {"crn_Name", S("李四")},  {"crn_PhnNum", S("13900000002")},
                    {"crn_CTime", S(TodayText())}, {"crn_UserID", S(USR)}});
    Put(diCrmCust, {{"crn_ID", S(R_OFF)}, {"crn_Name", S("王五")}, {"crn_PhnNum", S("13900000003")},
                    {"crn_CTime", S(TodayText())}, {"State", I(2)}});
  }
  void TearDown() override {
    UserMain = nullptr;
    ResoucesMain = nullptr;
    RecCatalog = nullptr;
  }

  static void PutFld(const std::string& id, const std::string& slot, const std::string& cpt, int type,
                     const std::string& list) {
    Put(diCrmFld, {{"crf_ID", S(id)},
                   {"crf_CC", I(0)},
                   {"crf_Fld", S(slot)},
                   {"crf_Cpt", S(cpt)},
                   {"crf_Type", I(type)},
                   {"crf_List", S(list)}});
  }

  // The stored resource of that id (every column, ids as text).
  static ISuperObject Resource(const std::string& id) {
    ISuperObject rows = SQLiteDB->ExecQry("SELECT HEX(crn_ID) AS ID, HEX(crn_LevelID) AS LevelID, HEX(crn_UserID) AS "
                                          "Owner, * FROM " + TSqlMerge::T(diCrmCust) + " WHERE crn_ID = " +
                                          TSqlMerge::X(id));
    return rows.Length() == 1 ? rows.At(0) : ISuperObject();
  }
  static ISuperObject ResourceWhere(const std::string& where) {
    ISuperObject rows = SQLiteDB->ExecQry("SELECT HEX(crn_ID) AS ID, HEX(crn_LevelID) AS LevelID, HEX(crn_UserID) AS "
                                          "Owner, * FROM " + TSqlMerge::T(diCrmCust) + " WHERE " + where);
    return rows.Length() == 1 ? rows.At(0) : ISuperObject();
  }
  static int64_t ResourceCount() {
    return SQLiteDB->ExecQry("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diCrmCust)).At(0).I("N");
  }

  // Types the text into the line edit as a user would, replacing its text.
  static void TypeInto(QLineEdit* e, const QString& text) {
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    TypeText(e, text);
  }
  // Chooses the item of the text with the keyboard.
  static void ChooseByKeys(QComboBox* c, const QString& text) {
    ASSERT_NE(c, nullptr);
    const int at = c->findText(text, Qt::MatchContains);
    ASSERT_GE(at, 0) << "no " << text.toStdString();
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    if (c->currentIndex() != 0 && at == 0) QTest::keyClick(c, Qt::Key_Up);
    while (c->currentIndex() < at) QTest::keyClick(c, Qt::Key_Down);
    ASSERT_EQ(c->currentIndex(), at);
  }

  // The dialog and the box over its middle, as the user sees them, saved.
  static void GrabWithBox(QWidget* dlg, QWidget* box, const QString& who, const QString& file) {
    QImage img = dlg->grab().toImage();
    const QImage over = box->grab().toImage();
    QPainter p(&img);
    p.drawImage(QPoint((img.width() - over.width()) / 2, (img.height() - over.height()) / 2), over);
    p.end();
    img.save(PngDir(who) + file);
  }

  TRecNo catalog;
  TResoucesMain resouces;
  TUserMain user;
};

}  // namespace crmfx
