// The batch conversion page, offscreen on a real encrypted database: the
// purchase-order list's "批量转换" over two orders of one supplier opens the
// page on its tab with the tip that batches are not converted, once; the
// page shows its inputs, the two grids with their columns and "退出" alone,
// its goods grid shows the controller's goods rows, and "退出" closes the
// tab. Opened plainly from the menu it tells nothing. Pictures go to
// /tmp/png/st-batexp/.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uInvBatExp.h"
#include "stock/uInvBatExpC.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "ui/uDialog.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uInvList.h"
#include "ui/uTool.h"

namespace {

using namespace savefx;

const QString kWho = QStringLiteral("st-batexp");

class InvBatExpPage : public SaveFixture {
 protected:
  TRecNo catalog;
  TMainMenu menu;
  std::unique_ptr<QTabWidget> pages;
  std::vector<QPointer<QWidget>> keep;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    logon.CodePrefix = "CD";
    RecCatalog = &catalog;
    catalog.CheckDB();
    UserMain = &book;
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":1,"prv_Me":3})"), nullptr);
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
    TFrInvList::InstallListHooks();
    // the page manager on a page control of its own, reached as the program reaches it
    pages = std::make_unique<QTabWidget>();
    pages->resize(1280, 760);
    pages->show();
    MainOpenPage = new TMainOpenPage(pages.get());
    menu.SetOpeners({[](TMenuPageType t, int64_t id, const std::string& crrn, TOpenType ot, const ISuperObject& data) {
                       MainOpenPage->OpenPage(t, static_cast<int>(id), crrn, ot, data);
                     },
                     {}});
    MainMenu = &menu;
    TDlg::SetOpenMenuHook([](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
      return MainMenu && MainMenu->Open(id, crrn, ot, data);
    });
  }
  void TearDown() override {
    TDlg::SetOpenMenuHook(nullptr);
    for (QPointer<QWidget>& t : keep) delete t.data();
    MainMenu = nullptr;
    FreeNil(MainOpenPage);
    pages.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TFrInvList::RemoveListHooks();
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  // A purchase order of the supplier saved today; its id.
  std::string Order(int n) {
    const std::string id = Id('1', n);
    EXPECT_TRUE(Ok(Run("ExSave", Doc(101, id, Day(0), kSupp, {{Id('E', n), kCm1, 3.0 * n, 30.0 * n}}))));
    return id;
  }
  QWidget* Tab(int zType) const { return MainOpenPage->FindTab(TMainOpenPage::TabName(mtTFrInvBatExp, zType)); }
  TFrInvBatExp* Page(int zType) const {
    QWidget* tab = Tab(zType);
    return tab ? dynamic_cast<TFrInvBatExp*>(TMainOpenPage::PageFrame(tab)) : nullptr;
  }
  // The captions of a grid's header, the row number's included.
  static std::vector<std::string> Heads(hsp::DataGrid* g) {
    std::vector<std::string> out;
    for (int c = 0; c < g->ColCount(); ++c)
      if (g->ColWidths(c) > 0) out.push_back(g->Cells(c, 0).toStdString());
    return out;
  }
  static std::vector<std::string> Captions(const std::vector<TLineCol>& zCols) {
    std::vector<std::string> out;
    for (const TLineCol& c : zCols)
      if (c.Width > 0) out.push_back(c.Caption);
    return out;
  }
  // The names of the tool bar's buttons and menu items.
  static std::vector<std::string> Tools(TFrInvBatExp* p) {
    std::vector<std::string> out;
    for (const QPointer<QObject>& o : p->PIF()->FTool()->ToolCon())
      if (o) out.push_back(o->objectName().toStdString());
    return out;
  }
};

TEST_F(InvBatExpPage, BatchConversionOfOrdersOpensTheLayoutWithItsTipOnce) {
  const std::string o1 = Order(1), o2 = Order(2);
  TFrInvList* list = ShowListPage(1001, 1280, 520, keep);
  ASSERT_TRUE(PumpEventsUntil([&] { return list->InitIsRead() && ListReadsDone(list); }));
  hsp::DataGrid* grid = list->ASG_Data;
  std::vector<int> rows;
  for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) {
    const std::string id = list->GridE()->GridData()->GetRowData(r).S("sr_ID");
    if (id == o1 || id == o2) rows.push_back(r);
  }
  ASSERT_EQ(rows.size(), 2u) << "the list shows both orders among " << grid->DataRowCount() << " rows";
  grid->SelectRow(rows[0]);
  grid->SelectRow(rows[1], true);
  QAction* batExp = nullptr;
  for (QAction* a : list->findChildren<QAction*>())
    if (a->objectName() == QLatin1String("T_BatExp")) batExp = a;
  ASSERT_NE(batExp, nullptr) << "the order list offers the batch conversion";

  TipLog tips;
  batExp->trigger();
  ASSERT_TRUE(PumpEventsUntil([&] { return Page(109) != nullptr; })) << "the batch page opens on its tab";
  TFrInvBatExp* page = Page(109);
  QCoreApplication::processEvents();
  EXPECT_EQ(tips.tips, std::vector<std::string>{cMsgBatExpClosed});
  EXPECT_EQ(pages->currentWidget(), Tab(109));

  // the layout: caption, inputs of the supplier side, "退出" alone, the two grids with their columns
  EXPECT_EQ(page->lbl_Caption->text().toStdString(), page->PIC()->Name());
  EXPECT_EQ(page->edt_Cust->Caption().toStdString(), "供应商");
  EXPECT_EQ(page->edt_Order->Caption().toStdString(), "订货");
  EXPECT_EQ(page->cbb_Guy->Caption().toStdString(), "经手人");
  EXPECT_EQ(Tools(page), std::vector<std::string>{"T_Exit"});
  EXPECT_EQ(page->grp_T->title().toStdString(), "订单信息");
  EXPECT_EQ(page->sGroupBox1->title().toStdString(), "待到货");
  EXPECT_EQ(Heads(page->ASG_Pur), Captions(TInvBatExpC::OrderCols()));
  EXPECT_EQ(Heads(page->ASG_Cmm), Captions(TInvBatExpC::GoodsCols()));
  // the orders handed in are not read into the page
  EXPECT_EQ(page->PIC()->FInvData.Length(), 0u);
  EXPECT_EQ(page->PIC()->FCmmData.Length(), 0u);
  // every input visible and inside the page, nothing laid over another
  for (QWidget* w : std::initializer_list<QWidget*>{page->edt_Cust, page->edt_Order, page->cbb_Guy, page->edt_Node,
                                                    page->edt_BarCode, page->ASG_Pur, page->ASG_Cmm}) {
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    EXPECT_TRUE(page->rect().contains(r)) << w->objectName().toStdString();
  }
  EXPECT_LE(page->edt_Cust->geometry().right(), page->edt_Order->geometry().left());
  EXPECT_LE(page->edt_Order->geometry().right(), page->cbb_Guy->geometry().left());
  GrabPng(pages.get(), kWho, "batch_conversion.png");

  // the tab in front again, and the same orders handed in again: told once per opening, not per activation
  page->Action();
  EXPECT_EQ(tips.tips.size(), 1u);

  // the goods grid shows the goods rows, the order grid the order rows
  ISuperObject goods = ISuperObject::Object();
  goods.SetS("sre_CmNM", "螺丝钉");
  goods.SetD("sre_Num", 12);
  goods.SetI("State", 1);
  page->PIC()->FCmmData.Add(goods);
  page->PIF()->FillData();
  const int cmNM = page->PIF()->FCmmGridE()->GridStrc()->GetFieldIndex("sre_CmNM");
  EXPECT_EQ(page->ASG_Cmm->Cells(cmNM, page->ASG_Cmm->FirstDataRow()).toStdString(), "螺丝钉");
  EXPECT_EQ(page->PIF()->FInvGridE()->GridData()->GetRowData(page->ASG_Pur->FirstDataRow()).IsNil(), true)
      << "the order grid has no row";
  GrabPng(pages.get(), kWho, "batch_goods_row.png");

  // "退出" closes the tab
  QAbstractButton* exit = page->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_Exit"));
  ASSERT_NE(exit, nullptr);
  QTest::mouseClick(exit, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Tab(109), nullptr);
}

TEST_F(InvBatExpPage, OpenedPlainlyItTellsNothingAndTakesItsSide) {
  TipLog tips;
  MainMenu->Open(209, "", otNode, ISuperObject());
  ASSERT_TRUE(PumpEventsUntil([&] { return Page(209) != nullptr; }));
  QCoreApplication::processEvents();
  TFrInvBatExp* page = Page(209);
  EXPECT_TRUE(tips.tips.empty());
  EXPECT_EQ(page->edt_Cust->Caption().toStdString(), "客户");
  EXPECT_EQ(Tools(page), std::vector<std::string>{"T_Exit"});
  GrabPng(pages.get(), kWho, "batch_conversion_sale.png");
}

}  // namespace
