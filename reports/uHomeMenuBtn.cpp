/*
 * Lays out the set-up guide as a grid of buttons and runs what each one stands for. The menu
 * number decides: above 0 opens that menu, 0 the appearance dialog, below 0 asks for confirmation
 * and ends the guide.
 */
#include "uHomeMenuBtn.h"

#include <QPushButton>

#include "core/uDataPostEx.h"
#include "shell/uMainForm.h"
#include "ui/uDialog.h"

namespace {

constexpr int kBtnW = 180, kBtnH = 72, kGap = 20, kCols = 4;

void OpenSettLParam() {
  // The function is copied out first and called after UpdateScreens has returned, so the dialog
  // does not run inside that call.
  std::function<void()> fn;
  TfMainForm::UpdateScreens([&fn](TMainFormScreens& s) { fn = s.SettLParam; });
  if (fn) fn();
}

}  // namespace

TFrHomeMenuBtn::TFrHomeMenuBtn(QWidget* AOwner) : TFrFrameParent(AOwner), pnlBtns(new QWidget(this)) {
  setObjectName("FrHomeMenuBtn");
  pnlBtns->setObjectName("pnlBtns");
  struct Btn {
    const char* text;
    int menu;  // 0: the appearance dialog, -1: finish the set-up
  } btns[] = {{"初始化向导", 9034}, {"仓库设置", 9003}, {"商品维护", 9004},         {"供应商维护", 8002},
              {"客户维护", 8001},   {"用户维护", 9002}, {"个性化设置", 0}, {"完成设置，打开工作台", -1}};
  int i = 0;
  for (const Btn& b : btns) {
    auto* btn = new QPushButton(QString::fromUtf8(b.text), pnlBtns);
    btn->setObjectName(QString("btnGuide%1").arg(i + 1));
    // Button 5 (counted from 0) falls in column 1 of row 1, at x 200 and y 92.
    btn->setGeometry((i % kCols) * (kBtnW + kGap), (i / kCols) * (kBtnH + kGap), kBtnW, kBtnH);
    QFont f = btn->font();
    f.setPointSize(11);
    f.setBold(true);
    btn->setFont(f);
    // Copied because btns is local to the constructor, while the click comes later.
    const int menu = b.menu;
    connect(btn, &QPushButton::clicked, this, [this, menu] {
      if (menu > 0)
        TDlg::OpenMenu(menu, nullptr, "", otNode);
      else if (menu == 0)
        OpenSettLParam();
      else
        Finish();
    });
    FButtons.push_back(btn);
    ++i;
  }
  pnlBtns->resize(kCols * kBtnW + (kCols - 1) * kGap, 2 * kBtnH + kGap);
}

void TFrHomeMenuBtn::Finish() {
  if (!TDlg::ShowMsgYN("确定已经设置完成，进入工作台吗？")) return;
  const ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "SetNotShowWizard", nullptr, true);
  // The tip appears only on a valid answer.
  if (TJons::IsValid(answer)) TJons::ShowTip("已成功切换，下次启动时自动进入工作台!");
}

void TFrHomeMenuBtn::resizeEvent(QResizeEvent* e) {
  TFrFrameParent::resizeEvent(e);
  pnlBtns->move(std::max(0, (width() - pnlBtns->width()) / 2), std::max(0, (height() - pnlBtns->height()) / 2));
}
