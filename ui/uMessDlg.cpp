/*
 * Builds a fixed-size, stay-on-top box and runs it modally for a yes/no answer. ShowMessDlg makes
 * a fresh box, sets buttons, picture and message in turn, then reads the modal result. SetBtn only
 * shifts buttons sideways; SetMess ends in FitText, which sets the heights, so the two can run in
 * either order.
 */
#include "uMessDlg.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>

#include <memory>

#include "ui/uControlFun.h"
#include "ui/uDialog.h"

namespace {

constexpr int kWidth = 397;
constexpr int kHeight = 175;
constexpr int kTextLeft = 108;
constexpr int kTextTop = 32;
constexpr int kButtonTop = 120;

}  // namespace

// Each search resumes where the last tag was cut, so text before that point is not scanned again.
// A tag runs from the first "<" to the next ">": "a<<b>>c" loses "<<b>" and gives "a>c".
std::string StripMarkup(const std::string& text) {
  std::string s = text;
  size_t pos = 0;
  for (;;) {
    size_t lt = s.find('<', pos);
    if (lt == std::string::npos || lt + 1 >= s.size()) break;
    size_t gt = s.find('>', lt + 1);
    if (gt == std::string::npos) break;
    s.erase(lt, gt - lt + 1);
    pos = lt;
  }
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR stays.
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    out += s[i];
  }
  return out;
}

TFMessDlg::TFMessDlg(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("TFMessDlg"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setFixedSize(kWidth, kHeight);
  // the box's frame, drawn by the skin under everything else (a dialog
  // itself takes only a background from a style sheet): the box stands out
  // from the page behind it
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("fr_Mess"));
  frame->setGeometry(0, 0, kWidth, kHeight);
  frame->lower();

  sImage1 = new QLabel(this);
  sImage1->setObjectName(QStringLiteral("sImage1"));
  sImage1->setGeometry(17, 32, 64, 64);
  sImage1->setAlignment(Qt::AlignCenter);

  lbl_Mess = new QLabel(this);
  lbl_Mess->setObjectName(QStringLiteral("lbl_Mess"));
  // StripMarkup can leave a lone "<" in the text; plain format shows it literally instead of
  // letting the label guess at rich text.
  lbl_Mess->setTextFormat(Qt::PlainText);
  lbl_Mess->setWordWrap(true);
  lbl_Mess->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lbl_Mess->setGeometry(kTextLeft, kTextTop, kWidth - kTextLeft - 20, 64);

  SBtn_Ok = AddButton("SBtn_Ok", QStringLiteral("确定"), QRect(155, kButtonTop, 100, 31));
  BlueGetColoring(SBtn_Ok);
  connect(SBtn_Ok, &QPushButton::clicked, this, [this] { done(1); });

  SBtn_Cancel = AddButton("SBtn_Cancel", QStringLiteral("取消"), QRect(285, kButtonTop, 100, 31));
  connect(SBtn_Cancel, &QPushButton::clicked, this, [this] { done(2); });
  SBtn_Ok->setDefault(true);
}

// With both buttons 100 wide, a lone one sits at (397 - 100) / 2 = 148; in a pair it goes to 285 -
// 15 - 100 = 170.
void TFMessDlg::SetBtn(TMsgDlgBtns pMsgDlgBtn) {
  if (pMsgDlgBtn == mbOK) {
    SBtn_Ok->move((width() - SBtn_Ok->width()) / 2, SBtn_Ok->y());
    SBtn_Cancel->hide();
  } else {
    SBtn_Ok->move(SBtn_Cancel->x() - 15 - SBtn_Ok->width(), SBtn_Ok->y());
    SBtn_Cancel->show();
  }
}

void TFMessDlg::SetStateImg(TMsgDlgType pMsgDlgType) {
  struct TPicture {
    TMsgDlgType kind;
    int index;
    QStyle::StandardPixmap pixmap;
  };
  static const TPicture pictures[] = {
      {mtWarning, 2, QStyle::SP_MessageBoxWarning},
      {mtError, 0, QStyle::SP_MessageBoxCritical},
      {mtInformation, 1, QStyle::SP_MessageBoxInformation},
      {mtConfirmation, 3, QStyle::SP_MessageBoxQuestion},
  };
  // mtCustom has no row here, so a new box given that kind stays without a picture and
  // ImageIndex() stays -1.
  for (const TPicture& p : pictures)
    if (p.kind == pMsgDlgType) {
      FImage = p.index;
      sImage1->setPixmap(style()->standardIcon(p.pixmap, nullptr, this).pixmap(64, 64));
    }
}

void TFMessDlg::SetMess(const std::string& pTitle, const std::string& pText) {
  setWindowTitle(QString::fromStdString(pTitle));
  lbl_Mess->setText(QString::fromStdString(StripMarkup(pText)));
  FitText();
}

void TFMessDlg::FitText() {
  // a long message makes the box taller; the buttons keep below it
  int w = lbl_Mess->width();
  int h = std::max(64, lbl_Mess->heightForWidth(w));
  // A text 64 high gives 32 + 64 + 24 - 120 = 0, the plain box. At 100 high, extra is 36: the box
  // grows to 211 and the buttons drop to 156.
  int extra = std::max(0, kTextTop + h + 24 - kButtonTop);
  setFixedSize(kWidth, kHeight + extra);
  lbl_Mess->setGeometry(kTextLeft, kTextTop, w, h);
  SBtn_Ok->move(SBtn_Ok->x(), kButtonTop + extra);
  SBtn_Cancel->move(SBtn_Cancel->x(), kButtonTop + extra);
}

bool ShowMessDlg(const std::string& pTitle, const std::string& pText, TMsgDlgType pKind, TMsgDlgBtns pBtns) {
  auto dlg = std::make_unique<TFMessDlg>(TCon::DialogOwner());
  dlg->setObjectName(QStringLiteral("TFMessDlg%1").arg(QRandomGenerator::global()->bounded(10000)));
  dlg->SetBtn(pBtns);
  dlg->SetStateImg(pKind);
  dlg->SetMess(pTitle, pText);
  // Any result other than 1 counts as a no. The box is freed on return, after its result has been
  // read.
  return TDlg::ExecModal(dlg.get()) == 1;
}
