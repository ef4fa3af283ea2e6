/*
 * Lets the user pick company account, book and branch for the next logon. AfterCreation fills the
 * three boxes from FLogonC, each drop-down asks FLogonC for its list when it opens, and btn4Click
 * writes the three texts back before it moves on to the logon frame. The lists depend on each
 * other: books are asked for by the account in the box, branches by account and book.
 */
#include "uLogonSwitch.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <stdexcept>

#include "core/uColsCompany.h"
#include "core/uStrFun.h"
#include "platform/CaptionedControls.h"
#include "shell/uLogonC.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPopupList.h"

std::string DelAccQuestion(const std::string& zCaption) { return "确定要删除" + zCaption + "登录信息吗？"; }

TFrLogonSwitch::TFrLogonSwitch(QWidget* AOwner) : TFrLogonParent(AOwner) {
  setObjectName(QStringLiteral("FrLogonSwitch"));

  auto box = [this](const char* name, const QString& caption, int top) {
    auto* b = new hsp::CapPopupBox(this);
    b->setObjectName(QString::fromLatin1(name));
    b->SetCaption(caption);
    b->setGeometry(QRect(kBoxLeft, top, kBoxWidth, kBoxHeight));
    return b;
  };
  pb_Acc = box("pb_Acc", QStringLiteral("公司账户"), 14);
  pb_Acc->setPlaceholderText(QStringLiteral("注册恒算宝所用手机号码."));
  pb_Book = box("pb_Book", QStringLiteral("登录账套"), 54);
  pb_Aff = box("pb_Aff", QStringLiteral("登录机构"), 94);
  BindPopup(pb_Acc, [this] { AccPopup(); });
  BindPopup(pb_Book, [this] { BookPopup(); });
  BindPopup(pb_Aff, [this] { AffPopup(); });

  imgAccTip = new QLabel(QStringLiteral("提示：公司账户为您注册时所用的手机号码."), this);
  imgAccTip->setObjectName(QStringLiteral("imgAccTip"));
  imgAccTip->setAlignment(Qt::AlignCenter);
  imgAccTip->setGeometry(QRect(0, 130, kFrameWidth, 20));
  imgAccTip->setStyleSheet(QStringLiteral("color: #8a5a00;"));

  btn4 = MainButton("btn4", QStringLiteral("确 定"), 156);

  sSpeedButton1 = TextButton("sSpeedButton1", QStringLiteral("直接登录"));
  btn3 = TextButton("btn3", QStringLiteral("免费注册"));
  PlaceTextRow({sSpeedButton1, btn3}, 202);

  setTabOrder(pb_Acc, pb_Book);
  setTabOrder(pb_Book, pb_Aff);
  setTabOrder(pb_Aff, btn4);

  // Follows typing as well as the setText in AfterCreation, so the tip fits whatever account is in
  // the box.
  connect(pb_Acc, &QLineEdit::textChanged, this, [this] { ShowAccTip(); });
  connect(btn4, &QPushButton::clicked, this, [this] { btn4Click(); });
  connect(sSpeedButton1, &QToolButton::clicked, this,
          [this] { DialogLater([](Tfrm_Logon* d) { d->UserLogon(); }); });
  connect(btn3, &QToolButton::clicked, this, [this] { DialogLater([](Tfrm_Logon* d) { d->UserReg(); }); });
}

void TFrLogonSwitch::AfterCreation() {
  if (!FLogonC) return;
  pb_Acc->setText(QString::fromStdString(FLogonC->SelAccNM()));
  pb_Book->setText(QString::fromStdString(FLogonC->SelBookName()));
  pb_Aff->setText(QString::fromStdString(FLogonC->SelAffltName()));
  ShowAccTip();
}

void TFrLogonSwitch::ShowAccTip() { imgAccTip->setVisible(TCon::EditText(pb_Acc) != cLogonDemoAcc); }

void TFrLogonSwitch::SetFocusControl() {
  btn4->setEnabled(true);
  pb_Acc->setFocus();
}

void TFrLogonSwitch::btn4Click() {
  if (!FLogonC) return;
  const std::string acc = StrTrim(TCon::EditText(pb_Acc));
  const std::string book = StrTrim(TCon::EditText(pb_Book));
  const std::string aff = StrTrim(TCon::EditText(pb_Aff));
  // Nothing is written to FLogonC until all three texts have passed; an empty one shows its
  // message and leaves the earlier selection whole.
  try {
    TCon::ChkErr(acc.empty(), pb_Acc);
    TCon::ChkErr(book.empty(), pb_Book);
    TCon::ChkErr(aff.empty(), pb_Aff);
  } catch (const std::exception& e) {
    TDlg::SetTipText(e.what());
    return;
  }
  FLogonC->SetSelAccNM(acc);
  FLogonC->SetSelBookName(book);
  FLogonC->SetSelAffltName(aff);
  // Comes after the three setters, so that it works with the new selection and not the previous
  // one.
  FLogonC->ReadLastUser();
  DialogLater([](Tfrm_Logon* d) { d->UserLogon(); });
}

void TFrLogonSwitch::AccPopup() {
  TFPopupList* list = FPopupList();
  if (!list || !FLogonC) return;
  list->SetOwnerControl(pb_Acc);
  // The list keeps the callback below and may call it after this frame is gone, hence a guarded
  // pointer instead of this.
  QPointer<TFrLogonSwitch> self(this);
  list->SetData(FLogonC->GetAccList(), "acc_Lname", [self](ISuperObject row) {
    if (!self || !TDlg::ShowMsgYN(DelAccQuestion(TJons::S(row, "acc_Lname")))) return;
    // Tested a second time because the frame can be destroyed while the question is open.
    if (self && self->FLogonC) self->FLogonC->DelAcc(TJons::IV(row, "acc_ID"));
  });
}

void TFrLogonSwitch::BookPopup() {
  TFPopupList* list = FPopupList();
  if (!list || !FLogonC) return;
  list->SetOwnerControl(pb_Book);
  // Reads the box and not the stored selection, so an account just typed already decides which
  // books are offered.
  list->SetData(FLogonC->GetBookList(StrTrim(TCon::EditText(pb_Acc))), col::ab_Name);
}

void TFrLogonSwitch::AffPopup() {
  TFPopupList* list = FPopupList();
  if (!list || !FLogonC) return;
  list->SetOwnerControl(pb_Aff);
  // Account and book both come from the boxes as they stand, before btn4Click has stored either.
  list->SetData(FLogonC->GetAffltList(StrTrim(TCon::EditText(pb_Acc)), StrTrim(TCon::EditText(pb_Book))), col::af_Name);
}
