// The sale-side invoice list (销售开票, group 2007) as a clerk uses it,
// offscreen on a copy of the shipped database: two sales of one customer
// selected and registered as one invoice through "合并开票" and the dialog,
// the rows then showing their invoice states and numbers; rendered to
// /tmp/png/ivc/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "stock/QuickViewFixture.h"
#include "stock/uIvcEdit.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "ui/uDialog.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uInvList.h"
#include "ui/uInvListF.h"

using namespace savefx;

namespace {

const QString kWho = QStringLiteral("ivc");

class IvcList : public QuickViewFixture {
 protected:
  std::vector<QPointer<QWidget>> tabs;

  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override {
    QuickViewFixture::SetUp();
    TFrInvList::InstallListHooks();
    RegisterStockScreens();
    Put(diCust, R"({"cn_ID":")" + kCust + R"(","cn_InvInfo":"[{\"CoName\":\"三友商行\",\"TaxNum\":\"91330100-Y\",\"S\":1}]"})");
  }
  void TearDown() override {
    TDlg::SetModalHook(nullptr);
    for (QPointer<QWidget>& t : tabs) delete t.data();
    TFrInvList::RemoveListHooks();
    QuickViewFixture::TearDown();
  }
  std::string Sale(int n, double amount) {
    const std::string id = Id('2', n);
    Save(Doc(203, id, Day(0), kCust, {{Id('E', n), kCm1, 2, amount}}));
    return id;
  }
  static int GridRow(TFrInvList* page, const std::string& id) {
    hsp::DataGrid* grid = page->ASG_Data;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
      if (page->GridE()->GridData()->GetRowData(r).S("fns_SRID") == id) return r;
    return -1;
  }
  static std::string Cell(TFrInvList* page, const char* field, int row) {
    const int col = page->GridE()->GridStrc()->GetFieldIndex(field);
    return col < 0 ? "?" : page->ASG_Data->Cells(col, row).toStdString();
  }
};

TEST_F(IvcList, TwoSalesOfOneCustomerRegisteredAsOneInvoice) {
  const std::string a = Sale(1, 1000), b = Sale(2, 500);
  TFrInvList* page = ShowListPage(2007, 1280, 520, tabs);
  ASSERT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
  // the first read has no stored query: the month's documents
  ASSERT_TRUE(ClickQueryAndWait(page));
  int ra = GridRow(page, a), rb = GridRow(page, b);
  ASSERT_GE(ra, 0);
  ASSERT_GE(rb, 0);
  EXPECT_EQ(Cell(page, "SRStateNM", ra), "待开票");
  EXPECT_EQ(Cell(page, "CustNM", ra), "张三-三友商行");

  page->ASG_Data->SelectRow(ra);
  page->ASG_Data->SelectRow(rb, true);
  bool shown = false;
  TDlg::SetModalHook([&](QDialog* d) {
    auto* f = qobject_cast<TFIvcEdit*>(d);
    if (!f) return 0;
    f->show();
    QApplication::processEvents();
    shown = true;
    EXPECT_EQ(f->windowTitle().toStdString(), "张三发票登记");
    EXPECT_EQ(f->lbl_CoName->text().toStdString(), "开款单位");
    EXPECT_EQ(f->edt_Money->text().toStdString(), "1500元");
    EXPECT_EQ(f->edt_TaxNum->text().toStdString(), "91330100-Y");
    EXPECT_FALSE(f->edt_TaxNum->isEnabled());
    f->edt_InvCode->setFocus();
    QTest::keyClicks(f->edt_InvCode, "KP-0001");
    // the second sale only in part
    f->IEC()->SetAmount(1, 200);
    f->IEF()->FillData();
    EXPECT_EQ(f->edt_Money->text().toStdString(), "1200元");
    GrabPng(f, kWho, "ivc_list_dialog.png");
    QTest::mouseClick(f->SBtn_NextOk, Qt::LeftButton);
    return f->result();
  });
  TipLog log;
  auto* btn = page->findChild<QWidget*>(QStringLiteral("T_BatDrw"));
  ASSERT_NE(btn, nullptr);
  page->InvObj()->ToolBtnClick(btn);
  ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  QApplication::processEvents();
  EXPECT_TRUE(shown);
  EXPECT_EQ(log.tips, std::vector<std::string>{"保存成功!"});
  // the list opens on the documents awaiting their invoice: the sale now
  // fully invoiced has left it, the other shows its part
  EXPECT_LT(GridRow(page, a), 0);
  rb = GridRow(page, b);
  ASSERT_GE(rb, 0);
  EXPECT_EQ(Cell(page, "SRStateNM", rb), "部分开票");
  EXPECT_EQ(Cell(page, "codeList", rb), "KP-0001");
  EXPECT_DOUBLE_EQ(page->GridE()->GridData()->GetRowData(rb).D("fns_AmountIW"), 300);
  GrabPng(page, kWho, "ivc_list.png");
  // the state box on "全部开票" shows the other one
  QComboBox* state = nullptr;
  for (QComboBox* box : page->findChildren<QComboBox*>())
    if (box->findText(QStringLiteral("全部开票")) >= 0) state = box;
  ASSERT_NE(state, nullptr);
  Choose(state, QStringLiteral("全部开票"));
  ASSERT_TRUE(ClickQueryAndWait(page));
  ra = GridRow(page, a);
  ASSERT_GE(ra, 0);
  EXPECT_EQ(Cell(page, "SRStateNM", ra), "全部开票");
  EXPECT_EQ(Cell(page, "codeList", ra), "KP-0001");
  EXPECT_LT(GridRow(page, b), 0);
  GrabPng(page, kWho, "ivc_list_done.png");
}


// The rows ticked in the "选" column by mouse are the rows "合并开票" works
// on: two sales of different customers ticked are refused with the list's
// own text and no dialog, two sales of one customer open one dialog over
// both (the tick used to stay in the grid, and the button took the row
// last clicked alone).
TEST_F(IvcList, RowsTickedByMouseAreTheRowsMergedOrRefused) {
  const std::string kCust2 = Id('A', 9);
  Put(diCust, R"({"cn_ID":")" + kCust2 + R"(","cn_Name":"赵六","cn_CoName":"赵六百货","cn_IsCust":1})");
  const std::string a = Sale(1, 1000), b = Sale(2, 300);
  const std::string c = Id('2', 3);
  Save(Doc(203, c, Day(0), kCust2, {{Id('E', 3), kCm1, 1, 200}}));
  TFrInvList* page = ShowListPage(2007, 1280, 520, tabs);
  ASSERT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
  ASSERT_TRUE(ClickQueryAndWait(page));
  hsp::DataGrid* grid = page->ASG_Data;
  const int sel = page->GridE()->GridStrc()->GetFieldIndex("Sel");
  ASSERT_GT(sel, 0);
  const auto tick = [&](const std::string& id, bool on = true) {
    const int r = GridRow(page, id);
    ASSERT_GE(r, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->ViewCellRect(sel, r).center());
    QApplication::processEvents();
    EXPECT_EQ(grid->Checked(sel, r), on) << id;
  };
  std::vector<std::vector<std::string>> opened;
  TDlg::SetModalHook([&](QDialog* d) {
    auto* f = qobject_cast<TFIvcEdit*>(d);
    if (!f) return 0;
    std::vector<std::string> codes;
    for (const ISuperObject& r : f->IEC()->DataRows()) codes.push_back(r.S("fns_SRID"));
    opened.push_back(codes);
    return 0;  // closed without saving
  });
  auto* btn = page->findChild<QWidget*>(QStringLiteral("T_BatDrw"));
  ASSERT_NE(btn, nullptr);

  tick(b);
  tick(c);
  {
    TipLog log;
    page->InvObj()->ToolBtnClick(btn);
    QApplication::processEvents();
    EXPECT_EQ(log.tips, std::vector<std::string>{"所选择的客户不一致，请选择同一客户的单据合并开票!"});
  }
  EXPECT_TRUE(opened.empty());

  tick(c, false);  // untick the other customer's sale
  tick(a);
  page->InvObj()->ToolBtnClick(btn);
  QApplication::processEvents();
  ASSERT_EQ(opened.size(), 1u);
  std::vector<std::string> got = opened[0];
  std::sort(got.begin(), got.end());
  std::vector<std::string> want{a, b};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
}

}  // namespace
