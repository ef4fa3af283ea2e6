// The quick-view window offscreen: a list row's page, the self-closing hover
// view, the modal view, no context menu, and the window wired into the list
// pages by the stock screens' registration.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "platform/WebView.h"
#include "stock/QuickViewFixture.h"
#include "stock/uInvTipForm.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "ui/uGridTipForm.h"
#include "ui/uScreenClasses.h"

using namespace savefx;

namespace {

// Saves a two-line sale, reads it back as a list row and hands that row to the quick-view form,
// whose text is then checked. The first test takes one form through both uses: ReadData accepts
// the row, ShowDataToWeb writes the page and starts the closing timer, and once the timer has
// hidden the form it is shown again as modal, where the timer stays off. The second test follows
// the shared window from registration to release.
class InvTipForm : public QuickViewFixture {
protected:
  ISuperObject row;

  static void SetUpTestSuite() { EnsureGuiApp(); }

  void SetUp() override {
    QuickViewFixture::SetUp();
    const std::string sale = Id('2', 1);
    ISuperObject req = Doc(203, sale, Day(0), kCust, {{Id('E', 1), kCm1, 2, 100}, {Id('E', 2), kCm2, 5, 37.5}},
                           {{2301, 60}, {2101, 7.5}});
    req.A("SRE").At(0).SetS("sre_Node", "加急 <b>&");
    req.A("SRE").At(0).SetS("sre_CmNM", "螺丝-M3");
    req.A("SRE").At(1).SetS("sre_CmNM", "螺母");
    Save(req);
    row = ListRow(sale, "203");
    // Fails here rather than in the tests: after a fatal failure in SetUp the test body is not
    // run, so no test works on a nil row.
    ASSERT_FALSE(row.IsNil());
  }
};

}  // namespace

TEST_F(InvTipForm, HoverViewShowsTheRowAndClosesItselfModalViewStays) {
  TFInvTipForm form;
  form.sWebBrowser1->SetProgramFolder(GuiProgramDir());
  // ReadData turns down 4001 and a nil row. The accepted read that follows still leaves the timer
  // idle.
  EXPECT_FALSE(form.ReadData(4001, 1, row));
  EXPECT_FALSE(form.ReadData(2002, 1, ISuperObject()));
  ASSERT_TRUE(form.ReadData(2002, 1, row));
  EXPECT_EQ(form.tmr1->interval(), 10000);
  EXPECT_TRUE(form.tmr1->isSingleShot());
  EXPECT_FALSE(form.tmr1->isActive());

  form.show();
  form.ShowDataToWeb();
  EXPECT_TRUE(form.tmr1->isActive());
  const QString text = form.sWebBrowser1->toPlainText();
  for (const char* want : {"单据信息", "结算信息", "未结金额", "螺丝-M3", "加急 <b>&;", "张三"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << "\n" << text.toStdString();

  // no context menu, right clicks swallowed
  EXPECT_EQ(form.sWebBrowser1->contextMenuPolicy(), Qt::NoContextMenu);
  // A scroll area receives its mouse and context menu events on the viewport, so they are sent
  // there.
  QWidget* view = form.sWebBrowser1->viewport();
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
  EXPECT_TRUE(QCoreApplication::sendEvent(view, &menu));
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  EXPECT_TRUE(QCoreApplication::sendEvent(view, &right));

  QTest::qWait(50);
  EXPECT_FALSE(GrabPng(&form, "sv", "quickview.png").isNull());

  // the hover view closes itself when its time is up
  form.tmr1->setInterval(30);
  // Starts the countdown again with 30 ms, well inside the 2000 ms wait.
  form.ShowDataToWeb();
  QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 2000);

  // a modal view writes its page when shown and stays open
  form.sWebBrowser1->clear();
  // setModal takes effect because the form is hidden by now. The page was emptied first, so the
  // text found after show was written by show itself.
  form.setModal(true);
  form.show();
  EXPECT_FALSE(form.tmr1->isActive());
  EXPECT_TRUE(form.sWebBrowser1->toPlainText().contains(QStringLiteral("未结金额")));
  form.ShowDataToWeb();
  EXPECT_FALSE(form.tmr1->isActive());
  form.close();
}

TEST_F(InvTipForm, TheRegistrationMakesItTheListPagesQuickView) {
  RegisterStockScreens();
  ASSERT_TRUE(TSharedForms::Has("TFInvTipForm"));
  EXPECT_EQ(TGridTipForm::TipWindow(), nullptr);  // not made yet
  TSharedForms::Create({"TFInvTipForm"});
  auto* form = qobject_cast<TFInvTipForm*>(TGridTipForm::TipWindow());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form, TSharedForms::Get("TFInvTipForm"));
  // Deletes the window, so form must not be used after this.
  TSharedForms::FreeAll();
  EXPECT_EQ(TGridTipForm::TipWindow(), nullptr);
}
