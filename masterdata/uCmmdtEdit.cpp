/*
 * Runs the commodity editor as a sequence of pages over one TCommdt that the dialog owns. ShowStep
 * makes a page, hands it the commodity by raw pointer and puts it into spnl_P, so the pages can
 * come and go while the data stays. Going on calls the page's CheckData, which stores the boxes;
 * the last step calls Save, whose work runs in a task and ends in SaveDone. While sv_Wait is open
 * the four button handlers return at once, which keeps the commodity to the task alone.
 */
#include "masterdata/uCmmdtEdit.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "masterdata/uCmmdtClass.h"
#include "masterdata/uCmmdtEditPg_1.h"
#include "masterdata/uCmmdtEditPg_2.h"
#include "masterdata/uCmmdtEditPg_3.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "platform/WaitOverlay.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"

namespace {

constexpr int kWidth = 860;
constexpr int kHeight = 540;
constexpr int kTitleHeight = 40;
constexpr int kButtonBar = 56;
constexpr int kMenuCmType = 9012;

}  // namespace

TFCmmdtEdit::TFCmmdtEdit(QWidget* parent) : TFFormParent(parent), qCommdt(std::make_unique<TCommdt>()) {
  setObjectName(QStringLiteral("FCmmdtEdit"));
  setWindowTitle(QStringLiteral("商品信息维护"));
  resize(kWidth, kHeight);

  pnl_Title = new QFrame(this);
  pnl_Title->setObjectName(QStringLiteral("pnl_Title"));
  hsp::Skin::SetSection(pnl_Title, hsp::section::ToolBar);
  lbl_Title = new QLabel(QStringLiteral("商品信息维护"), pnl_Title);
  lbl_Title->setObjectName(QStringLiteral("lbl_Title"));
  QFont f = lbl_Title->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 1);
  lbl_Title->setFont(f);
  SBtn_Set = new QToolButton(pnl_Title);
  SBtn_Set->setObjectName(QStringLiteral("SBtn_Set"));
  SBtn_Set->setText(QStringLiteral("设置"));
  SBtn_Set->setToolButtonStyle(Qt::ToolButtonTextOnly);
  SBtn_Set->setAutoRaise(true);
  SBtn_Set->setFocusPolicy(Qt::NoFocus);
  auto* strip = new QHBoxLayout(pnl_Title);
  strip->setContentsMargins(14, 0, 10, 0);
  strip->addWidget(lbl_Title);
  strip->addStretch(1);
  strip->addWidget(SBtn_Set);

  spnl_P = new QFrame(this);
  spnl_P->setObjectName(QStringLiteral("spnl_P"));

  // The empty rectangles are placeholders: resizeEvent places the three buttons.
  SBtn_Previous = AddButton("SBtn_Previous", QStringLiteral("上一步"), QRect());
  SBtn_NextOk = AddButton("SBtn_NextOk", QStringLiteral("下一步"), QRect());
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect());
  // Enter moves between the boxes of a page; an auto-default button in a dialog would take that
  // key as a click.
  for (QPushButton* b : {SBtn_Previous, SBtn_NextOk, SBtn_No}) b->setAutoDefault(false);
  BlueGetColoring(SBtn_NextOk);
  RedGetColoring(SBtn_No);
  connect(SBtn_Previous, &QPushButton::clicked, this, [this] { PreviousClick(); });
  connect(SBtn_NextOk, &QPushButton::clicked, this, [this] { NextOkClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { NoClick(); });
  connect(SBtn_Set, &QToolButton::clicked, this, [this] { SetClick(); });

  sv_Wait = new hsp::WaitOverlay(this);
  sv_Wait->setObjectName(QStringLiteral("sv_Wait"));
  sv_Wait->SetImage(TDm::Image(32, 15));
  // Comes last because ShowStep uses the title label, the buttons and spnl_P.
  ShowStep(0);
}

TFCmmdtEdit::~TFCmmdtEdit() {
  // the pages work on the commodity: they go first
  Tasks().Drop();
  // The work step of Save holds a raw pointer to the commodity, so it must have ended before the
  // members are destroyed.
  Tasks().WaitWork();
  FreeFrame();
}

// The buttons are laid out from the right edge. At 860 x 540 they stand at y 496, with x 740 for
// SBtn_No, 628 for SBtn_NextOk and 516 for SBtn_Previous; the page area is 840 x 438.
void TFCmmdtEdit::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  pnl_Title->setGeometry(0, 0, width(), kTitleHeight);
  spnl_P->setGeometry(10, kTitleHeight + 6, width() - 20, height() - kTitleHeight - 6 - kButtonBar);
  const int y = height() - kButtonBar + 12;
  SBtn_No->setGeometry(width() - 20 - 100, y, 100, 32);
  SBtn_NextOk->setGeometry(SBtn_No->x() - 12 - 100, y, 100, 32);
  SBtn_Previous->setGeometry(SBtn_NextOk->x() - 12 - 100, y, 100, 32);
}

std::string TFCmmdtEdit::CommdtID() const { return qCommdt->ID(); }

void TFCmmdtEdit::SetCommdtID(const std::string& v) {
  if (!v.empty()) qCommdt->ReadData(v);
  ShowStep(0);
}

// False only resets the flag; a commodity already turned into a copy stays one.
void TFCmmdtEdit::SetIsCopy(bool v) {
  qIsCopy = v;
  if (v && !qCommdt->ID().empty()) qCommdt->ClearID();
  ShowStep(0);
}

// The commodity is read before ClearID, since the copy is made from what was loaded. pData and
// zTypeID are not used.
bool TFCmmdtEdit::ReadData(const std::string& zCurrentID, const ISuperObject&, int, bool zIsCopy) {
  if (!zCurrentID.empty()) qCommdt->ReadData(zCurrentID);
  qIsCopy = zIsCopy;
  if (zIsCopy && !qCommdt->ID().empty()) qCommdt->ClearID();
  ShowStep(0);
  return true;
}

// ---- steps

void TFCmmdtEdit::ShowStep(int zStep) {
  TFrFrameParent* page = nullptr;
  switch (zStep) {
    case 1: {
      auto* p = static_cast<TFCmmdtEditPg_2*>(CreateNewFrame(FrameClassOf<TFCmmdtEditPg_2>(), nullptr));
      p->InitCommdt(qCommdt.get());
      page = p;
      break;
    }
    case 2: {
      auto* p = static_cast<TFCmmdtEditPg_3*>(CreateNewFrame(FrameClassOf<TFCmmdtEditPg_3>(), nullptr));
      p->InitCommdt(qCommdt.get());
      page = p;
      break;
    }
    // A step other than 1 or 2 ends here, and zStep is set to 0 so that qStep agrees with the page
    // shown.
    default: {
      zStep = 0;
      auto* p = static_cast<TFCmmdtEditPg_1*>(CreateNewFrame(FrameClassOf<TFCmmdtEditPg_1>(), nullptr));
      p->InitCommdt(qCommdt.get());
      page = p;
      break;
    }
  }
  qStep = zStep;
  // The page sends the focus here when Enter leaves its last usable box.
  page->BtnFocus = SBtn_NextOk;
  BeginUpdate();
  UpdateFrame(spnl_P);
  EndUpdate();
  WatchEdits(page);
  const QString title = qCommdt->State() == dsInset ? QStringLiteral("商品信息设置<新增>")
                                                    : QStringLiteral("商品信息设置<编辑>");
  setWindowTitle(title);
  lbl_Title->setText(title);
  UpdateButtons();
}

void TFCmmdtEdit::UpdateButtons() {
  SBtn_Previous->setEnabled(qStep > 0);
  // Must stay the exact opposite of the test in NextOkClick, or the caption would promise the
  // wrong action. On step 1 an empty Pro gives "保存"; with property names it gives "下一步", as the
  // variants follow.
  const bool last = qStep == 2 || (qStep == 1 && qCommdt->Pro().empty());
  SBtn_NextOk->setText(last ? QStringLiteral("保存") : QStringLiteral("下一步"));
}

void TFCmmdtEdit::NextOkClick() {
  if (sv_Wait->IsOpen() || !CurrentFrame()) return;
  // Stays off through the check and, when saving, until SaveDone, so a second click cannot start
  // the same step twice.
  SBtn_NextOk->setEnabled(false);
  bool ok = false;
  // An exception counts as a refused check: ok stays false and the page remains.
  try {
    ok = CurrentFrame()->CheckData();
  } catch (const std::exception& ex) {
    TJons::ShowTip(ex.what());
  }
  if (!ok) {
    SBtn_NextOk->setEnabled(true);
    return;
  }
  // Pro is current here, because CheckData of the first page stored it before step 1 was shown.
  if (qStep == 0 || (qStep == 1 && !qCommdt->Pro().empty())) {
    ShowStep(qStep + 1);
    SBtn_NextOk->setEnabled(true);
    return;
  }
  Save();
}

void TFCmmdtEdit::PreviousClick() {
  if (sv_Wait->IsOpen() || qStep == 0) return;
  // what was typed on the step left stays with the commodity
  if (auto* p2 = qobject_cast<TFCmmdtEditPg_2*>(CurrentFrame())) p2->StoreData();
  // The result is ignored on purpose of going back: a refused check does not hold the user on the
  // step.
  if (auto* p3 = qobject_cast<TFCmmdtEditPg_3*>(CurrentFrame())) p3->CheckData();
  ShowStep(qStep - 1);
}

// ---- save

void TFCmmdtEdit::Save() {
  sv_Wait->SetTextColor(TDm::BGColor(cltHot));
  sv_Wait->Open(QStringLiteral("正在保存，请稍后....."));
  // The name travels with the task so that SaveDone can put it into its message.
  ISuperObject items = ISuperObject::Object();
  items.SetS("Name", qCommdt->Name());
  TCommdt* commdt = qCommdt.get();
  Tasks().Exe(
      items, [this](ISuperObject& d) { SaveDone(d); },
      [commdt](ISuperObject& d) {
        // the overlay keeps the dialog's inputs away while the commodity is saved
        bool ok = false;
        // Caught inside the work step, so the text reaches the main thread as "ResultMess" and is
        // shown there.
        try {
          ok = commdt->Submit();
        } catch (const std::exception& ex) {
          d.SetS("ResultMess", ex.what());
        }
        d.SetB("Result", ok);
      });
}

void TFCmmdtEdit::SaveDone(const ISuperObject& zAnswer) {
  sv_Wait->Close();
  SBtn_NextOk->setEnabled(true);
  // On failure neither the commodity nor the page is touched, so the user can correct and save
  // again.
  if (!TJons::BV(zAnswer, "Result")) {
    const std::string mess = TJons::S(zAnswer, "ResultMess");
    if (!mess.empty()) TJons::ShowTip(mess);
    return;
  }
  zIsSave = true;
  TJons::ShowTip(TJons::S(zAnswer, "Name") + "的商品信息保存成功!继续录入下一商品或退出");
  // Cleared before ShowStep, because the new page fills itself from the commodity.
  qCommdt->ClearData();
  qIsCopy = false;
  SetIsEdit(false);
  ShowStep(0);
}

// ---- header strip and closing

void TFCmmdtEdit::SetClick() {
  if (sv_Wait->IsOpen()) return;
  TDlg::OpenMenu(kMenuCmType, nullptr, "", otNode);
  if (!CurrentFrame()) return;
  sv_Wait->SetTextColor(TDm::BGColor(cltHot));
  sv_Wait->Open(QStringLiteral("正在刷新列表..."));
  // Lets the overlay paint before the lists are read on this same thread; user input is held back
  // meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  try {
    CurrentFrame()->UpdateBoxList();
  } catch (const std::exception& ex) {
    TJons::ShowTip(ex.what());
  }
  sv_Wait->Close();
}

void TFCmmdtEdit::NoClick() {
  if (sv_Wait->IsOpen()) return;
  CloseBtnClick();
}

// Escape arrives here in a dialog, so it obeys the same overlay check as the button.
void TFCmmdtEdit::reject() { NoClick(); }

// The code passed in is dropped. One successful save is enough for 6, even if a later commodity
// was abandoned.
void TFCmmdtEdit::done(int r) {
  (void)r;
  TFFormParent::done(zIsSave ? 6 : 2);
}
