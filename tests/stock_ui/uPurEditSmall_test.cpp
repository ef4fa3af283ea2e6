// The stock document editor on a small screen, offscreen: the sale editor in
// the room a tab of the main window gives it on 800 × 600 keeps five lines of
// its grid in sight and scrolls the page instead of squeezing them; its
// number and every caption of its header are shown whole; on 1024 × 768 it
// looks as it always did (no scrolling, the grid takes what the bars leave);
// a transfer, without payment inputs, fits 800 × 600 without scrolling. The
// help line under the grid never shows a cut sentence: on 800 × 600 it is
// shortened with "…" and whole in its tip, on 1024 × 768 whole as before.
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "funds/uPurPay.h"
#include "masterdata/uCustTip.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock_ui/CatalogPage.h"
#include "support/GuiTest.h"
#include "ui/uEditFit.h"
#include "ui/uPanel.h"

namespace {

using namespace savefx;

const QString kWho = QStringLiteral("st-small");

// What a tab of the main window shows of a page: the window's title, menu
// and tab bars above it, its status bar below, a border beside it.
QSize PageRoom(int zScreenW, int zScreenH) { return {zScreenW - 20, zScreenH - 92 - 22}; }

// The text of a label fits its width (a label narrower than its text cuts it).
void ExpectWhole(const QLabel* l, const char* what) {
  ASSERT_NE(l, nullptr) << what;
  const int need = l->fontMetrics().horizontalAdvance(l->text());
  EXPECT_LE(need, l->contentsRect().width()) << what << ": " << l->text().toStdString();
}

class PurEditSmall : public CatalogPage {
 protected:
  PurEditSmall() : CatalogPage("XC") {}

  void SetUp() override {
    CatalogPage::SetUp();
    // the sale as the program shows it: logistics inputs and the address row
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diRe) +
                      R"( SET re_Items = '{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","IsDate":true,)"
                      R"("DateC":"出库","IsDepot":true,"DepotC":"仓库","IsPay":true,"IsPayBox":true,"PayP":"收",)"
                      R"("IsBar":true,"IsLogst":true,"IsCustAddr":true}' WHERE re_ID = 202)");
  }

  // The heights of the page's shown bars (all but the grid).
  int Bars() const {
    int h = 0;
    for (QWidget* w : {static_cast<QWidget*>(page->spnl_TopTool), static_cast<QWidget*>(page->spnl_TopInput),
                       static_cast<QWidget*>(page->spnl_BttGrid), static_cast<QWidget*>(page->spnl_BttInput),
                       static_cast<QWidget*>(page->spnl_BttBtn)})
      if (w->isVisibleTo(page)) h += w->height();
    return h;
  }
  // The page as EditFit lays it out in the room its scroll area shows.
  TEditFit Fit() const {
    return EditFit(page->sbx_Page->viewport()->height(), Bars(), page->spnl_Grid->minimumHeight());
  }
  // The widget wholly within what the page's scroll area shows.
  bool InSight(QWidget* w) const {
    QWidget* vp = page->sbx_Page->viewport();
    return vp->rect().contains(QRect(w->mapTo(vp, QPoint(0, 0)), w->size()));
  }
  bool Scrolls() const { return page->sbx_Page->verticalScrollBar()->maximum() > 0; }

  // Every shown input of the header lies inside the header.
  void ExpectHeaderWhole() {
    for (QWidget* w : page->spnl_TopInput->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->isVisibleTo(page)) continue;
      EXPECT_TRUE(page->spnl_TopInput->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
  }
  void ExpectWholeTexts() {
    ExpectWhole(page->lbl_Code, "the number");
    EXPECT_TRUE(page->spnl_TopTool->rect().contains(page->lbl_Code->geometry())) << "the number inside its bar";
    if (page->lbl_Caption->isVisible()) {
      EXPECT_FALSE(page->lbl_Caption->geometry().intersects(page->lbl_Code->geometry()))
          << "the caption clear of the number";
    }
    for (QWidget* w : page->spnl_TopInput->findChildren<QWidget*>()) {
      hsp::BoundCaption* c = hsp::CaptionOf(w);
      if (!c || !w->isVisibleTo(page) || !c->BoundLabel()) continue;
      ExpectWhole(c->BoundLabel(), c->Caption().toStdString().c_str());
    }
  }
};

TEST_F(PurEditSmall, TheSaleEditorOn800x600KeepsFiveLinesAndWholeTexts) {
  const QScreen* scr = QGuiApplication::primaryScreen();
  ASSERT_NE(scr, nullptr);
  ASSERT_EQ(scr->geometry().width(), 800) << "the offscreen screen, whose width the header's columns follow";
  Open(202, PageRoom(800, 600));
  ASSERT_TRUE(page->spnl_BttInput->isVisible()) << "the payment inputs of a sale";
  EXPECT_GE(page->ASG_Data->VisibleRowCount(), kEditGridRows) << "grid " << page->ASG_Data->height();
  const TEditFit fit = Fit();
  EXPECT_TRUE(fit.Scrolls) << "the sale's bars and five lines are taller than 800 × 600 leaves";
  EXPECT_TRUE(Scrolls());
  EXPECT_EQ(page->sPanel1->height(), fit.Page);
  EXPECT_EQ(page->sPanel1->width(), page->sbx_Page->viewport()->width()) << "nothing scrolls across";
  ExpectWholeTexts();
  // the row kept for the delivery address gives way while no address shows
  const int rowH = page->PIF()->UPanel()->RowHight();
  const int full = page->PIF()->UPanel()->GetPnlHeight();
  EXPECT_FALSE(page->lblAddress->isVisible());
  EXPECT_EQ(page->spnl_TopInput->height(), full - rowH) << "two rows of inputs, no empty third";
  ExpectHeaderWhole();
  GrabPng(page, kWho, "sale_800x600.png");

  // the footer in sight once scrolled down, the grid still five lines
  page->sbx_Page->verticalScrollBar()->setValue(page->sbx_Page->verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  const QRect shown = page->sbx_Page->viewport()->rect();
  const QRect footer(page->spnl_BttBtn->mapTo(page->sbx_Page->viewport(), QPoint(0, 0)), page->spnl_BttBtn->size());
  EXPECT_TRUE(shown.contains(footer)) << "the navigation bar reached by scrolling";

  // the focus going to an input out of sight scrolls it into sight: the
  // footer's first input after the grid's last cell, then the first header input
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page));
  page->sbx_Page->verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  QWidget* footerInput = page->PIF()->PurPay()->edt_Disc;
  ASSERT_NE(footerInput, nullptr);
  EXPECT_FALSE(InSight(footerInput)) << "below the fold before";
  footerInput->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(InSight(footerInput));
  page->edt_Cust->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(InSight(page->edt_Cust));

  // a return's long number (with the returned document's) stays whole too
  page->lbl_Code->setText(QStringLiteral("单号：XT01261215071800；被退单号：XC01261215071800"));
  page->spnl_TopToolResize();
  ExpectWholeTexts();
}

TEST_F(PurEditSmall, LargerScreensKeepTheirLookAndATransferFitsSmall) {
  for (const QSize room : {PageRoom(1024, 768), PageRoom(1366, 768)}) {
    SCOPED_TRACE(std::to_string(room.width()) + "x" + std::to_string(room.height()));
    Open(202, room);
    EXPECT_FALSE(Scrolls());
    EXPECT_EQ(page->spnl_TopInput->height(), page->PIF()->UPanel()->GetPnlHeight())
        << "the address's row kept, as before";
    ExpectHeaderWhole();
    EXPECT_EQ(page->spnl_Grid->height(), page->sbx_Page->viewport()->height() - Bars())
        << "the grid takes what the bars leave, as before";
    EXPECT_EQ(page->sPanel1->height(), page->height());
    EXPECT_GE(page->ASG_Data->VisibleRowCount(), kEditGridRows);
    ExpectWholeTexts();
  }
  Open(299, PageRoom(800, 600));
  EXPECT_FALSE(Scrolls()) << "a transfer has no payment inputs";
  EXPECT_GE(page->ASG_Data->VisibleRowCount(), kEditGridRows);
  ExpectWholeTexts();
  GrabPng(page, kWho, "transfer_800x600.png");
}

// On 800 × 600 a delivery address shown takes its row back, and the grid
// still keeps its five lines.
TEST_F(PurEditSmall, AShownAddressTakesItsRowBackOnASmallScreen) {
  const std::string logst = Id('7', 71), addr = Id('9', 71);
  Put(diType, R"({"ct_ID":")" + logst + R"(","ct_PID":"","ct_Layer":0,"ct_Type":16,"ct_Name":"顺丰"})");
  Put(diCustAddr, R"({"ca_ID":")" + addr + R"(","ca_CnID":")" + kCust +
                      R"(","ca_Contact":"小王","ca_Tel":"13900000001","ca_Prv":"浙江省","ca_City":"杭州市","ca_Adr":"文一路1号","ca_IsDef":1,"State":1})");
  Open(202, PageRoom(800, 600));
  const int full = page->PIF()->UPanel()->GetPnlHeight();
  EXPECT_LT(page->spnl_TopInput->height(), full);
  page->PIF()->CustTip()->Init(kCust);
  Choose(page->cbb_Logst, QStringLiteral("顺丰"));
  QCoreApplication::processEvents();
  ASSERT_TRUE(page->lblAddress->isVisible());
  EXPECT_EQ(page->spnl_TopInput->height(), full);
  ExpectHeaderWhole();
  EXPECT_GE(page->ASG_Data->VisibleRowCount(), kEditGridRows);
  EXPECT_EQ(page->sPanel1->height(), Fit().Page);
  GrabPng(page, kWho, "sale_address_800x600.png");
}

TEST_F(PurEditSmall, TheHelpLineIsWholeOrShortenedWithItsWholeTextInTheTip) {
  const QString tail = QStringLiteral("按键盘“-”键删除一行)");
  for (const int type : {299, 202}) {
    SCOPED_TRACE(type);
    Open(type, PageRoom(800, 600));
    hsp::ElideLabel* help = page->lbl_Help;
    ASSERT_TRUE(help->isVisibleTo(page));
    EXPECT_TRUE(help->text().endsWith(tail)) << "the text kept whole: " << help->text().toStdString();
    EXPECT_LT(help->geometry().right(), page->SBtn_IFri->x()) << "clear of the navigation buttons";
    EXPECT_TRUE(help->Elided()) << "800 × 600 has not the room for the whole help";
    EXPECT_TRUE(help->ShownText().endsWith(QChar(0x2026))) << help->ShownText().toStdString();
    EXPECT_LE(help->fontMetrics().horizontalAdvance(help->ShownText()), help->contentsRect().width())
        << "what is drawn fits: no sentence cut off at the edge";
    EXPECT_TRUE(help->toolTip().isEmpty()) << "the tip comes from the label, the whole text";
    if (type == 299) GrabPng(page, kWho, "transfer_help_800x600.png");

    Open(type, PageRoom(1024, 768));
    EXPECT_FALSE(page->lbl_Help->Elided()) << "1024 × 768 shows the whole help, as before";
    ExpectWhole(page->lbl_Help, "the help line");
    if (type == 299) GrabPng(page, kWho, "transfer_1024x768.png");
  }
}

}  // namespace
