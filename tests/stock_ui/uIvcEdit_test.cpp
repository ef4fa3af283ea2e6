// The dialog "发票登记" offscreen over two documents of one supplier read
// through the invoice list route: its caption, amounts and known title, the
// refusals of an empty number and of a sum of 0, and the request it hands
// back; rendered to /tmp/png/ivc/.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stock/SaveFixture.h"
#include "shell/uRecordNo.h"
#include "stock/uIvcEdit.h"
#include "stock/uIvcRoute.h"
#include "support/GuiTest.h"
#include "ui/uBaseLC.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"

using namespace savefx;

namespace {

// Saves two documents of one supplier, reads them through the invoice list route and passes the
// rows to ShowIvcEdit. A modal hook then plays the user inside that call: it checks the opening
// state, provokes both refusals, enters a valid part amount and confirms. The request handed back
// is compared with what was entered and finally saved, so the dialog's output is also proven
// against the database.
const QString kWho = QStringLiteral("ivc");
const std::string kSupp2 = Id('A', 3);

class IvcEdit : public SaveFixture {
 protected:
  TRecNo catalog;
  std::vector<std::string> tips;
  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    RecCatalog = &catalog;
    UserMain = &book;
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":3,"prv_Price":3})"), nullptr);
    TBaseLC::InstallGroupMaker();
    // The hook captures this fixture, and the globals above point at its members, so TearDown has
    // to clear them before the fixture is gone.
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    Put(diCust, R"({"cn_ID":")" + kSupp2 +
                    R"(","cn_Name":"王五","cn_IsSupp":1,"cn_InvInfo":"[{\"CoName\":\"王五商行\",\"TaxNum\":\"91330100-X\",\"S\":1}]"})");
  }
  void TearDown() override {
    TDlg::SetModalHook(nullptr);
    TListRouteBase::SetGroupMaker(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
};

TEST_F(IvcEdit, ShowsThePartnerAmountsAndTitleAndRefusesWhatCannotBeSaved) {
  for (int n : {1, 2}) {
    // The amounts are 500 and 1000, which gives the 1500元 the dialog opens with.
    ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('9', n), Day(0), kSupp2, {{Id('8', n), kCm1, 10, 500.0 * n}}))));
  }
  TIvcRoute route(1009);
  ISuperObject q = ISuperObject::Parse(R"({"SelID":"","DateF":""})");
  const ISuperObject rows = route.ExcModule(q, "QryData");
  ASSERT_EQ(rows.Length(), 2u);

  bool checked = false;
  TDlg::SetModalHook([&](QDialog* d) {
    auto* f = qobject_cast<TFIvcEdit*>(d);
    // Other dialogs are answered with 0. The checks in this hook are EXPECT ones, since ASSERT
    // needs a function returning void.
    if (!f) return 0;
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->windowTitle().toStdString(), "王五发票登记");
    EXPECT_EQ(f->edt_Money->text().toStdString(), "1500元");
    EXPECT_EQ(f->cbb_CoName->currentText().toStdString(), "王五商行");
    EXPECT_EQ(f->edt_TaxNum->text().toStdString(), "91330100-X");
    EXPECT_FALSE(f->edt_TaxNum->isEnabled());
    EXPECT_EQ(f->lbl_CoName->text().toStdString(), "收款单位");
    GrabPng(f, kWho, "ivc_dialog.png");
    // an unknown title frees the tax number
    f->cbb_CoName->setEditText(QStringLiteral("新抬头"));
    EXPECT_TRUE(f->edt_TaxNum->isEnabled());
    EXPECT_TRUE(f->edt_TaxNum->text().isEmpty());
    // Going back to the known title matters for the end of the test, where the request must carry
    // its tax number again.
    f->cbb_CoName->setEditText(QStringLiteral("王五商行"));
    // no number: the field is marked, the dialog stays
    QTest::mouseClick(f->SBtn_NextOk, Qt::LeftButton);
    EXPECT_TRUE(TCon::IsEditErr(f->edt_InvCode));
    EXPECT_EQ(f->result(), 0);
    GrabPng(f, kWho, "ivc_dialog_no_number.png");
    f->edt_InvCode->setFocus();
    QTest::keyClicks(f->edt_InvCode, "FP-001");
    // nothing ticked: the sum tip
    f->IEC()->SetAmount(0, 0);
    f->IEC()->SetAmount(1, 0);
    f->IEF()->FillData();
    EXPECT_EQ(f->edt_Money->text().toStdString(), "");
    // Drops tips from the earlier steps, so the comparison sees just the one from this click.
    tips.clear();
    QTest::mouseClick(f->SBtn_NextOk, Qt::LeftButton);
    EXPECT_EQ(tips, std::vector<std::string>{TIvcEditC::cMsgNoSum});
    EXPECT_EQ(f->result(), 0);
    // the second document only, 300 of its 1000
    f->IEC()->SetAmount(1, 300);
    f->IEF()->FillData();
    EXPECT_EQ(f->edt_Money->text().toStdString(), "300元");
    GrabPng(f, kWho, "ivc_dialog_filled.png");
    QTest::mouseClick(f->SBtn_NextOk, Qt::LeftButton);
    checked = true;
    // The accepted result becomes the outcome of ShowIvcEdit, which must be true below.
    return f->result();
  });
  ISuperObject req;
  ASSERT_TRUE(ShowIvcEdit(route.ReType(), rows, req));
  // Guards against a hook that never reached its last step.
  ASSERT_TRUE(checked);
  EXPECT_EQ(req.O("Ivc").S("mi_Code"), "FP-001");
  EXPECT_EQ(req.O("Ivc").S("mi_TaxNum"), "91330100-X");
  EXPECT_DOUBLE_EQ(req.O("Ivc").D("mi_Money"), 300);
  // The first document, left at 0, gets no line in the request; row index 1 is the document with
  // Id('9', 2).
  ASSERT_EQ(req.A("IvcE").Length(), 1u);
  EXPECT_EQ(req.A("IvcE").At(0).S("mie_SRID"), Id('9', 2));
  EXPECT_TRUE(Ok(DataPostEx.Save("IvcDBSave", "ExSave", req)));
  EXPECT_EQ(Count(diInvoiceE, "mie_SRID = " + TSqlMerge::X(Id('9', 2)) + " AND State = 1"), 1);
}

}  // namespace
