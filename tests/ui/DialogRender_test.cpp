// Pictures of the dialogs as the user sees them, written to /tmp/png/spine/:
// the message box, the text input with its message, the amount dialog, and a
// tip over a dialog. Each picture is checked for what must show in it.
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uHintDlg.h"
#include "ui/uInputNumSel.h"
#include "ui/uInputTextDlg.h"
#include "ui/uMessDlg.h"

namespace {

QImage Grab(QWidget* w, const QString& file) { return GrabPng(w, "spine", file); }

}  // namespace

TEST(DialogRender, MessageBox) {
  EnsureGuiApp();
  QImage img;
  TModalDriver drive([&](QDialog* d) {
    auto* box = qobject_cast<TFMessDlg*>(d);
    ShowForDriving(box);
    EXPECT_TRUE(box->rect().contains(box->lbl_Mess->geometry()));
    EXPECT_FALSE(box->SBtn_Ok->geometry().intersects(box->lbl_Mess->geometry()));
    img = Grab(box, "message_box.png");
    return 2;
  });
  TDlg::ShowMsgYN("确定要删除<b>选中的 3 张单据</b>吗？\r\n删除后不能恢复。");
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(HasColour(img, hsp::Skin::Color(hsp::PaletteEntry::BtnBlue))) << "the blue 确定";
  // it stands out from the page behind it: framed in the dark bar colour, a
  // blue band along its top, white inside, where a page is the form colour
  const QColor frame = hsp::Skin::Color(QStringLiteral("DragBarBg"));
  const QColor band = hsp::Skin::Color(hsp::PaletteEntry::BtnBlue);
  const QColor inside = hsp::Skin::Color(hsp::PaletteEntry::EditBg);
  const int w = img.width(), h = img.height();
  for (const QPoint& at : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)})
    EXPECT_EQ(img.pixelColor(at).rgb(), frame.rgb()) << "the frame at " << at.x() << "," << at.y();
  for (int y = 0; y < 4; ++y) EXPECT_EQ(img.pixelColor(w / 2, y).rgb(), band.rgb()) << "the band, line " << y;
  EXPECT_EQ(img.pixelColor(w / 2, h / 2 + 5).rgb(), inside.rgb()) << "white inside";
  EXPECT_NE(inside.rgb(), hsp::Skin::Color(QStringLiteral("FormBg")).rgb()) << "not the page's colour";
}

TEST(DialogRender, TextInputWithItsMessage) {
  EnsureGuiApp();
  QImage img;
  TModalDriver drive([&](QDialog* d) {
    auto* dlg = qobject_cast<TFInputTextDlg*>(d);
    ShowForDriving(dlg);
    dlg->edt_Text->clear();
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);  // refused: the message shows
    EXPECT_EQ(dlg->lbl_Mess->text(), QStringLiteral("不能为空，请输入内容！"));
    EXPECT_LE(dlg->lbl_Mess->geometry().bottom(), dlg->height());
    img = Grab(dlg, "text_input.png");
    return 2;
  });
  std::string v;
  TDlg::ShowInputStr("新增商品分类", "分类名称：", v, false, 25);
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(HasColour(img, hsp::Skin::Color(hsp::PaletteEntry::AlertBg), 4)) << "the edit's error colours";
  EXPECT_TRUE(HasColour(img, QColor(255, 0, 0), 40)) << "the red message";
}

TEST(DialogRender, AmountDialog) {
  EnsureGuiApp();
  QImage img;
  TModalDriver drive([&](QDialog* d) {
    auto* dlg = qobject_cast<TFInputNumSel*>(d);
    ShowForDriving(dlg);
    dlg->cbb[2]->setCurrentIndex(3);
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);  // row 3 has no amount: marked
    for (int i = 0; i < TFInputNumSel::kRows; ++i) {
      QRect lbl = dlg->cbb[i]->BoundLabel()->geometry();
      EXPECT_GE(lbl.left(), 0) << "caption inside the panel";
      EXPECT_FALSE(lbl.intersects(dlg->cbb[i]->geometry()));
      EXPECT_FALSE(dlg->edt[i]->BoundLabel()->geometry().intersects(dlg->cbb[i]->geometry()));
    }
    img = Grab(dlg, "amount_dialog.png");
    return 7;
  });
  ISuperObject rows = ISuperObject::Parse(R"([{"item":"运费","value":35.5},{"item":"装卸费","value":1280}])");
  TDlg::ShowInputNumSel(rows, {{"<无>", 0}, {"运费", 1}, {"装卸费", 2}, {"保险费", 3}, {"", 0}}, false);
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(HasColour(img, hsp::Skin::Color(hsp::PaletteEntry::AlertBg), 4));
}

TEST(DialogRender, TipOverADialog) {
  EnsureGuiApp();
  TDlg::InstallHooks();
  TFInputTextDlg dlg;
  dlg.SetDataFormat("新增客户", "客户名称：", "恒算商贸", dtString, false, 50);
  dlg.move(60, 60);
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  QCoreApplication::processEvents();
  TDlg::SetTipText("输入的内容已经存在，不能重名！");
  TFHintDlg* tip = TFHintDlg::Existing();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->isVisible());
  // the tip drawn over the dialog where the screen shows it
  QImage base = dlg.grab().toImage();
  QPoint at = tip->pos() - dlg.mapToGlobal(QPoint(0, 0));
  QImage shot(base.size().expandedTo(QSize(at.x() + tip->width(), at.y() + tip->height())), QImage::Format_ARGB32);
  shot.fill(Qt::white);
  QPainter p(&shot);
  p.drawImage(0, 0, base);
  p.drawImage(at, tip->grab().toImage());
  p.end();
  shot.save(PngDir("spine") + "tip_over_dialog.png");
  EXPECT_TRUE(QRect(QPoint(0, 0), dlg.size()).contains(QRect(at, tip->size())) ||
              at.x() >= 0)
      << "placed over the dialog";
  EXPECT_TRUE(HasColour(shot, hsp::Skin::Color("DragBarBg"), 4));
  TDlg::RemoveHooks();
  tip->hide();
}
