// The resource list (group 8010) on the business list page and the
// allocation dialog, offscreen on a real encrypted database: converted
// resources in the highlight colour with their mark images, "T_Distr"
// without a selection, the allocation of two selected rows with one
// unticked (refused without a staff member, then saved and the list read
// again), and the customer list's "T_Distr". Pictures go to /tmp/png/crmlist/.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/uListRouteBase.h"
#include "crm/uAlloc.h"
#include "crm/uCrmScreens.h"
#include "crm_ui/CrmDispatch.h"
#include "crm_ui/CrmUiFixture.h"
#include "masterdata/uCustRoute.h"
#include "masterdata/uCustTip.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "support/DialogDriver.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uDateTo.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uInvList.h"
#include "ui/uInvListC.h"
#include "ui/uTool.h"

using namespace crmfx;

namespace {

constexpr const char* kWho = "crmlist";

class CrmListTest : public CrmUiFixture {
 protected:
  void SetUp() override {
    CrmUiFixture::SetUp();
    TCustTip::Register();
    TFrInvList::InstallListHooks();
    RegisterCrmScreens();
  }
  void TearDown() override {
    for (QPointer<QWidget>& t : tabs) delete t.data();
    TFrInvList::RemoveListHooks();
    CrmUiFixture::TearDown();
  }

  // The resource list read with no date condition.
  TFrInvList* OpenList() {
    TFrInvList* page = ShowListPage(8010, 1280, 520, tabs);
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
    page->InvObj()->DateTo()->SetDateValue("2000-01-01 > " + TodayText());
    // the owner condition starts on the user: every owner instead
    for (QComboBox* box : page->spnl_TopInput->findChildren<QComboBox*>())
      if (box->currentText() == QStringLiteral("测试员")) Choose(box, QStringLiteral("<不选>"));
    EXPECT_TRUE(ClickQueryAndWait(page));
    EXPECT_EQ(page->PurList()->ListRoute().QryData().S("Cust"), "");
    QApplication::processEvents();
    return page;
  }
  static QAbstractButton* Tool(TFrInvList* page, const char* name) {
    return page->InvObj()->FTool()->GetSpeedButton(name);
  }
  static int SelCol(TFAlloc* f) { return f->GridE()->GridStrc()->GetFieldIndex("Sel"); }
  static void ClickCheck(TFAlloc* f, int row) {
    hsp::DataGrid* g = f->ASG_Data;
    const QRect r = g->CellRect(SelCol(f), row);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(f, r.center()));
  }

  std::vector<QPointer<QWidget>> tabs;
};

}  // namespace

TEST_F(CrmListTest, ConvertedRowsInTheHighlightColourWithTheirMarks) {
  TFrInvList* page = OpenList();
  const int conv = ListGridRow(page, "crn_ID", R_CUST), plain = ListGridRow(page, "crn_ID", R_NEW);
  ASSERT_GE(conv, 0);
  ASSERT_GE(plain, 0);
  EXPECT_EQ(ListCell(page, "crn_Name", conv), "张三");
  EXPECT_EQ(ListCell(page, "crn_CustNode", conv), "老客户");
  EXPECT_EQ(ListCell(page, "crn_CustNode", plain), "资源");
  EXPECT_EQ(ListCell(page, "crn_LevelNM", conv), "意向");
  EXPECT_EQ(ListCell(page, "crn_UserNM", conv), "赵六");
  EXPECT_EQ(ListCell(page, "StateNM", conv), "有效");
  // the mark: picture 1 for mark 2, none for a resource without one
  EXPECT_EQ(ListCell(page, "crn_SignNM", conv), "&sgn1");
  EXPECT_EQ(hsp::DataGrid::SgnImageIndex(QString::fromStdString(ListCell(page, "crn_SignNM", conv))), 1);
  EXPECT_EQ(ListCell(page, "crn_SignNM", plain), "&sgn-1");
  // the mark is the first data column; the name follows it
  EXPECT_EQ(page->GridE()->GridStrc()->GetFieldIndex("crn_SignNM"), 1);
  EXPECT_EQ(ListTextColour(page, conv), TDm::BGColor(cltHot));
  // the owner condition is captioned as the owner
  bool ownerCaption = false;
  for (QComboBox* box : page->spnl_TopInput->findChildren<QComboBox*>())
    if (auto* cap = hsp::CaptionOf(box)) ownerCaption = ownerCaption || cap->Caption() == QStringLiteral("归属人");
  EXPECT_TRUE(ownerCaption);
  EXPECT_NE(ListTextColour(page, plain), TDm::BGColor(cltHot));
  GrabPng(page, kWho, "resource_list.png");
}

TEST_F(CrmListTest, DistrWithoutSelectionThenTheAllocationOfTheTickedRow) {
  TFrInvList* page = OpenList();
  QAbstractButton* distr = Tool(page, "Distr");
  ASSERT_NE(distr, nullptr);
  hsp::DataGrid* grid = page->ASG_Data;
  const int conv = ListGridRow(page, "crn_ID", R_CUST), plain = ListGridRow(page, "crn_ID", R_NEW);
  ASSERT_GE(conv, 0);
  ASSERT_GE(plain, 0);

  TDialogDispatch dispatch;
  TipLog tips;
  int shown = 0;
  std::vector<std::string> tipsInDialog;
  TModalDriver driver([&](QDialog* d) {
    auto* f = qobject_cast<TFAlloc*>(d);
    if (!f) return 0;
    ++shown;
    ShowForDriving(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("资源分配确认"));
    EXPECT_FALSE(f->IsCust());
    hsp::DataGrid* g = f->ASG_Data;
    TGridStrc* s = f->GridE()->GridStrc();
    // the check column took the mark's place; the name follows it
    EXPECT_EQ(SelCol(f), 1);
    EXPECT_EQ(g->Cells(1, 0), QStringLiteral("选择"));
    EXPECT_EQ(s->GetFieldIndex("crn_SignNM"), -1);
    EXPECT_EQ(s->GetFieldIndex("crn_Name"), 2);
    EXPECT_EQ(s->GetFieldIndex("MBtn"), -1);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->DataRowCount(), 2);
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r) EXPECT_TRUE(g->Checked(1, r)) << r;
    EXPECT_EQ(f->cbb_Guy->currentIndex(), -1) << "nobody chosen at first";
    // 李四 unticked
    int liRow = -1;
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
      if (TJons::S(f->GridE()->GridData()->GetRowData(r), "crn_ID") == R_NEW) liRow = r;
    EXPECT_GE(liRow, 0);
    ClickCheck(f, liRow);
    EXPECT_FALSE(g->Checked(1, liRow));
    EXPECT_EQ(f->CheckedIdList(), R_CUST);
    // no staff member: refused with its mark, the dialog stays
    const size_t before = tips.tips.size();
    QTest::mouseClick(f->btn_Save, Qt::LeftButton);
    tipsInDialog.assign(tips.tips.begin() + static_cast<long>(before), tips.tips.end());
    EXPECT_TRUE(TCon::IsEditErr(f->cbb_Guy));
    EXPECT_EQ(f->result(), 0);
    GrabPng(f, kWho, "allocation.png");
    Choose(f->cbb_Guy, QStringLiteral("测试员"));
    QTest::mouseClick(f->btn_Save, Qt::LeftButton);
    return f->result();
  });

  // nothing selected: the hint, no dialog
  grid->ClearRowSelection();
  QTest::mouseClick(distr, Qt::LeftButton);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请在下表选择要分配出去的行，拖动鼠标可选多行！"}));
  EXPECT_EQ(shown, 0);

  // both selected, one unticked in the dialog
  tips.tips.clear();
  grid->SetCurrent(2, conv);
  grid->SelectRow(conv);
  grid->SelectRow(plain, true);
  QTest::mouseClick(distr, Qt::LeftButton);
  ASSERT_TRUE(WaitForListReads(page));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(tipsInDialog, (std::vector<std::string>{"请选择资源分配给谁！"}));
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), "资源转移成功！");
  const ISuperObject moved = Resource(R_CUST), kept = Resource(R_NEW);
  EXPECT_EQ(moved.S("Owner"), UserMainCtx()->U_ID());
  EXPECT_EQ(moved.I("UpdateCt"), 0) << "marked for the upload";
  EXPECT_EQ(kept.S("Owner"), USR) << "the unticked row keeps its owner";
  // the list was read again
  const int again = ListGridRow(page, "crn_ID", R_CUST);
  ASSERT_GE(again, 0);
  EXPECT_EQ(ListCell(page, "crn_UserNM", again), "测试员");
}

// The customer list hands its selection over the same way; the customer's
// owner moves, in its extension row.
TEST_F(CrmListTest, CustomerListDistrAllocatesCustomers) {
  TDialogDispatch dispatch;
  TBaseLC::InstallGroupMaker();
  auto tips = std::make_unique<TipLog>();
  bool isCust = false;
  TModalDriver driver([&](QDialog* d) {
    auto* f = qobject_cast<TFAlloc*>(d);
    if (!f) return 0;
    ShowForDriving(f);
    isCust = f->IsCust();
    EXPECT_EQ(f->ASG_Data->DataRowCount(), 1) << "the walk-in customer is left out";
    Choose(f->cbb_Guy, QStringLiteral("赵六"));
    // every row unticked: nothing to hand over
    const int row = f->ASG_Data->FirstDataRow();
    ClickCheck(f, row);
    const size_t before = tips->tips.size();
    QTest::mouseClick(f->btn_Save, Qt::LeftButton);
    EXPECT_EQ(std::vector<std::string>(tips->tips.begin() + static_cast<long>(before), tips->tips.end()),
              (std::vector<std::string>{"请选择要分配的资源!"}));
    EXPECT_EQ(f->result(), 0);
    ClickCheck(f, row);
    QTest::mouseClick(f->btn_Save, Qt::LeftButton);
    return f->result();
  });
  TCustRoute customers(TCustRoute::cCustGroup);
  ISuperObject data = ISuperObject::Object();
  ISuperObject sel = ISuperObject::Array();
  sel.Add(ISuperObject::Parse(R"({"cn_ID":")" + K1 + R"(","cn_Name":"张三"})"));
  sel.Add(ISuperObject::Parse(R"({"cn_ID":")" + WALK + R"(","cn_Name":"零售客户","cn_System":1})"));
  data.SetO("SelData", sel);
  data.SetO("Grid", ISuperObject::Parse(R"([{"fld":"","cpt":"序","w":35},{"fld":"cn_SignNM","cpt":"标记","w":40},)"
                                        R"({"fld":"cn_Name","cpt":"客户名称","w":140}])"));
  customers.ExcModule(data, "T_Distr");
  EXPECT_TRUE(isCust);
  ASSERT_FALSE(tips->tips.empty());
  EXPECT_EQ(tips->tips.back(), "资源转移成功！");
  const ISuperObject row = SQLiteDB->ExecQry("SELECT HEX(cne_UserID) AS U, UpdateCt FROM " + TSqlMerge::T(diCustE) +
                                             " WHERE cne_ID = " + TSqlMerge::X(K1))
                               .At(0);
  EXPECT_EQ(row.S("U"), USR);
  EXPECT_EQ(row.I("UpdateCt"), 0);
  TListRouteBase::SetGroupMaker(nullptr);
}
