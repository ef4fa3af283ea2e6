// Pictures of the pop-ups as the user sees them, written to /tmp/png/popups/:
// the date picker, the check list, the single choice over its limit, the
// drop-down list, today's documents, the batch window and the type-ahead
// list. Each picture is checked for what must show in it.
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/uDataPostEx.h"
#include "core/uSQLMerge.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"
#include "ui/uNumEditBat.h"
#include "ui/uPopupCheckList.h"
#include "ui/uPopupList.h"
#include "ui/uSelectDataTip.h"
#include "ui/uSelectDateTo.h"
#include "ui/uSelectInv.h"
#include "ui/uSingleSelect.h"

namespace {

QImage Grab(QWidget* w, const QString& file) { return GrabPng(w, "popups", file); }

// Every child widget shown lies inside the window and no two of the listed
// ones overlap.
void ExpectLaidOut(QWidget* w, const std::vector<QWidget*>& parts) {
  // isHidden() asks only for the widget's own hidden state, not whether its window is on screen,
  // so a part switched off on purpose is skipped while the rest are still measured.
  for (QWidget* p : parts) {
    if (p->isHidden()) continue;
    EXPECT_TRUE(Inside(p, w)) << p->objectName().toStdString();
  }
  // j starts after i, so each pair is compared once and no part with itself: four parts give six
  // comparisons. An empty list checks nothing.
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) {
      if (parts[i]->isHidden() || parts[j]->isHidden()) continue;
      EXPECT_FALSE(Overlaps(parts[i], parts[j]))
          << parts[i]->objectName().toStdString() << " / " << parts[j]->objectName().toStdString();
    }
}

}  // namespace

TEST(PopupRender, DatePicker) {
  EnsureGuiApp();
  TFSelectDateTo pick;
  pick.SetIsClear(true);
  // The later date stands first in this text. The last check of the test wants the start input to
  // read 2026-05-01, the earlier of the two.
  pick.SetDateTo("2026-05-14 > 2026-05-01");
  pick.show();
  std::vector<QWidget*> parts{pick.gb_Date, pick.SBtn_Ok, pick.SBtn_No, pick.SBtn_Clear};
  for (QPushButton* b : pick.SBtn_Pre) parts.push_back(b);
  ExpectLaidOut(&pick, parts);
  // The casts turn both captions into plain QWidget pointers, the type the loop works with. A
  // missing caption ends the test before Inside() would get a null pointer.
  for (QWidget* label : {static_cast<QWidget*>(pick.edtSDate->BoundLabel()), static_cast<QWidget*>(pick.edtEDate->BoundLabel())}) {
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(Inside(label, pick.gb_Date)) << "the captions 从 and 至 show";
  }
  QImage img = Grab(&pick, "date_picker.png");
  EXPECT_TRUE(HasColour(img, hsp::Skin::Color(hsp::PaletteEntry::BtnBlue))) << "the blue 确定";
  EXPECT_EQ(pick.edtSDate->DateText(), QStringLiteral("2026-05-01"));
}

TEST(PopupRender, CheckList) {
  EnsureGuiApp();
  QWidget win;
  auto* box = new hsp::CapPopupBox(&win);
  box->setGeometry(10, 10, 260, 28);
  // Three of the eight names offered below already stand in the owner's text when the list is
  // bound to it and filled.
  box->setText(QStringLiteral("现金,支票,微信"));
  TFPopupCheckList cl;
  cl.SetOwnerControl(box);
  cl.SetData(std::string("现金,转账,支票,微信,支付宝,银行承兑汇票,商业汇票,冲抵预收款"), "新增结算方式");
  cl.resize(327, 300);
  cl.show();
  ExpectLaidOut(&cl, {cl.lv_Data, cl.spnl_Btn});
  ExpectLaidOut(cl.spnl_Btn, {cl.SBtn_Clear, cl.SBtn_New, cl.SBtn_Ok});
  QImage img = Grab(&cl, "check_list.png");
  EXPECT_TRUE(HasColour(img, TDm::BGColor(cltEven), 2)) << "the even rows";
  EXPECT_TRUE(HasColour(img, hsp::Skin::Color(hsp::PaletteEntry::BtnBlue)));
  // every row shows whole
  QTreeWidgetItem* last = cl.lv_Data->topLevelItem(cl.lv_Data->topLevelItemCount() - 1);
  // visualItemRect() gives viewport coordinates, so the viewport's height is the measure, not the
  // list's, which counts its frame too. Rows run from top to bottom, so when the last of them ends
  // inside, none above it is cut off at the bottom.
  EXPECT_LE(cl.lv_Data->visualItemRect(last).bottom(), cl.lv_Data->viewport()->height());
}

TEST(PopupRender, SingleChoiceOverItsLimit) {
  EnsureGuiApp();
  QImage img;
  // The choice is modal: the call further down returns only once the dialog has ended. So the
  // driver gets its handler first, and the picture comes out through img, captured by reference.
  TModalDriver drive([&](QDialog* d) {
    auto* dlg = qobject_cast<TFSingleSelect*>(d);
    // qobject_cast gives null for a dialog of another class. Leaving here keeps img null, and the
    // ASSERT after the call then fails the test.
    if (!dlg) return 1;
    ShowForDriving(dlg);
    // Three rows are checked against the limit of 2 passed as the last argument below, so the
    // alert colour has something to show on.
    for (int i : {0, 2, 3}) dlg->lv1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    ExpectLaidOut(dlg, {dlg->lv1, dlg->sbtbtn1, dlg->sbtbtn2});
    img = Grab(dlg, "single_choice.png");
    return 2;
  });
  ShowSingleSelect("零售价:1,批发价:2,会员价:3,网店价:4,渠道价:5,最低售价:6,最近售价:7", "2", 2);
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(HasColour(img, TDm::BGColor(cltDel), 2)) << "checked rows over the limit in the alert colours";
  EXPECT_TRUE(HasColour(img, hsp::Skin::Color(hsp::PaletteEntry::BtnRed))) << "the red 关闭";
}

TEST(PopupRender, DropDownListAndTodaysDocuments) {
  EnsureGuiApp();
  QWidget win;
  win.resize(300, 60);
  auto* box = new hsp::CapPopupBox(&win);
  box->setGeometry(10, 10, 260, 28);
  box->setText(QStringLiteral("饮具"));
  win.show();
  TFPopupList list;
  list.SetOwnerControl(box);
  list.SetData(ISuperObject::Parse(R"([{"N":"饮具"},{"N":"文具"},{"N":"厨具"},{"N":"清洁用品"}])"), "N",
               [](ISuperObject) {});
  box->SetPopupWindow(&list);
  box->ShowPopup();
  // Only the height is changed. The width stays as ShowPopup() left it, so the comparison with the
  // owner's width still means something.
  list.resize(list.width(), 140);
  Grab(&list, "drop_down_list.png");
  EXPECT_EQ(list.width(), box->width()) << "as wide as its owner";
  EXPECT_TRUE(DropsUnder(&list, box));
  box->ClosePopup();

  ISuperObject docs = ISuperObject::Parse(
      R"([{"ID":"1","Code":"XS20260514001","Cust":"三和商行","Guy":"张三","Date":"09:12"},)"
      R"({"ID":"2","Code":"XS20260514002","Cust":"零售客户","Guy":"李四","Date":"10:47"}])");
  ShowSelectInv(box, docs, nullptr);
  Grab(FSelectInv(), "todays_documents.png");
  ShowSelectInv(box, ISuperObject::Array(), nullptr);
  QImage empty = Grab(FSelectInv(), "todays_documents_none.png");
  EXPECT_TRUE(Inside(FSelectInv()->btn_GoTo, FSelectInv()));
  FSelectInv()->close();
}

TEST(PopupRender, BatchWindowAndTypeAhead) {
  EnsureGuiApp();
  ShowNumEditBat("单价批量增减（含税）", 3, 2, false, naRight, nullptr, QRect(100, 100, 80, 24));
  TFNumEditBat* w = FNumEditBat();
  w->SBtn_UP->setChecked(true);
  ExpectLaidOut(w, {w->dBar_Top, w->SBtn_UP, w->SBtn_LEFT, w->SBtn_2, w->SBtn_RIGHT, w->SBtn_DOWN, w->rb_JE, w->rb2,
                    w->lbl_Num, w->edt_Num, w->SBtn_1});
  for (QPushButton* b : {w->SBtn_2, w->SBtn_LEFT, w->SBtn_1})
    EXPECT_TRUE(FitsText(b, b->text(), 4));
  QImage img = Grab(w, "batch_window.png");
  EXPECT_TRUE(HasColour(img, hsp::Skin::Color("DragBarBg"))) << "the drag bar";
  EXPECT_TRUE(HasColour(img, hsp::Skin::Color(hsp::PaletteEntry::SelectBg), 2)) << "buttons that are down show so";
  CloseNumEditBat();

  // The runner answers every request with the same three rows, whatever was asked, so the
  // type-ahead list fills without a query being run.
  DataPostEx.SetLocalRunner([](const std::string&, std::string& ans) {
    ans = TSqlMerge::RtnData(
        1, "", ISuperObject::Parse(R"([{"cn_ID":"A1","cn_Name":"张三-三和商行","cn_Code":"K001"},)"
                                   R"({"cn_ID":"A2","cn_Name":"张飞","cn_Code":"K004"},)"
                                   R"({"cn_ID":"A3","cn_Name":"张家港五金","cn_Code":"K012"}])"));
  });
  QWidget win;
  auto* edit = new hsp::CapComboEdit(&win);
  edit->setGeometry(10, 10, 200, 28);
  edit->setText(QStringLiteral("张"));
  win.show();
  ShowSelectDataTip(edit, ditCust, "", false, nullptr);
  TFSelectDataTip* tip = FSelectDataTip();
  tip->resize(tip->width(), 120);
  QImage tipImg = Grab(tip, "type_ahead.png");
  EXPECT_EQ(tip->width(), 350);
  EXPECT_TRUE(HasColour(tipImg, hsp::Skin::Color(hsp::PaletteEntry::FocusSelectBg), 30) ||
              HasColour(tipImg, hsp::Skin::Color(hsp::PaletteEntry::SelectBg), 30))
      << "the first row selected";
  CloseSelectDataTip();
  // DataPostEx outlives this test, so the runner is taken out again; left in, it would go on
  // answering requests of later tests in the same process.
  DataPostEx.SetLocalRunner(nullptr);
}
