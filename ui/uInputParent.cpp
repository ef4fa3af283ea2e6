/*
 * Runs a one-value input dialog around an edit that a descendant hands over with SetEdit. That
 * call has to come before SetDataFormat, which without an edit sets only the title, the prompt and
 * the stored kind. The stored kind then steers both the typing limits and the test in ChkInput,
 * whose message MarkInput puts on the edit and the message line. Changes to the input method are
 * undone in done.
 */
#include "uInputParent.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/uControlFun.h"

TFInputParent::TFInputParent(QWidget* parent) : TFFormParent(parent) {
  setFixedSize(544, 103);
  lbl_Prompt = new QLabel(this);
  lbl_Prompt->setObjectName(QStringLiteral("lbl_Prompt"));
  lbl_Prompt->move(15, 20);

  lbl_Mess = new QLabel(this);
  lbl_Mess->setObjectName(QStringLiteral("lbl_Mess"));
  lbl_Mess->setGeometry(8, 78, 289, 17);
  lbl_Mess->setStyleSheet(QStringLiteral("color: #ff0000; font-size: 12px;"));

  SBtn_Ok = AddButton("SBtn_Ok", QStringLiteral("确定"), QRect(311, 63, 100, 25));
  BlueGetColoring(SBtn_Ok);
  connect(SBtn_Ok, &QPushButton::clicked, this, [this] {
    if (ChkInput()) done(6);
  });

  SBtn_No = AddButton("SBtn_No", QStringLiteral("取消"), QRect(426, 63, 100, 25));
  RedGetColoring(SBtn_No);
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

TFInputParent::~TFInputParent() = default;

// textEdited fires for typing but not for setText, so the setText inside LimitChars does not call
// it again.
void TFInputParent::SetEdit(QLineEdit* e) {
  qEdit = e;
  connect(e, &QLineEdit::textEdited, this, [this] { LimitChars(); });
}

void TFInputParent::SetDataFormat(const std::string& pCaption, const std::string& pPromptLable,
                                  const std::string& pValue, TDataType pType, bool pIsEmpty, int pTextLength,
                                  const std::string& pMaskText) {
  setWindowTitle(QString::fromStdString(pCaption.empty() ? "请输入内容" : pCaption));
  lbl_Prompt->setText(QString::fromStdString(pPromptLable));
  lbl_Prompt->adjustSize();
  FDataType = pType;
  FIsEmpty = pIsEmpty;
  // Cleared first, so that the limit of an earlier text kind does not cut a number or a masked
  // text.
  FMaxChars = 0;
  if (!qEdit) return;
  switch (pType) {
    case dtNumber:
    case dtDouble:
    case dtMoney: {
      int decimals = pType == dtNumber ? 0 : pType == dtDouble ? 8 : 2;
      // With dtMoney and a pTextLength of 100 the validator gets the range -1e15 to 100 and two
      // decimals; with 0 the top is 1e15.
      double top = pTextLength > 0 ? pTextLength : 1e15;
      auto* v = new QDoubleValidator(-1e15, top, decimals, qEdit);
      // Standard notation refuses exponents such as 1e5, and the C locale fixes the point as the
      // decimal separator whatever the system uses.
      v->setNotation(QDoubleValidator::StandardNotation);
      v->setLocale(QLocale::c());
      qEdit->setValidator(v);
      break;
    }
    case dtString:
      FMaxChars = pTextLength > 0 ? pTextLength : 0;
      break;
    case dtLetter:
      FMaxChars = pTextLength > 0 ? pTextLength : 0;
      TCon::CloseIme(qEdit);
      FImeOff = true;
      break;
    case dtMask:
      qEdit->setInputMask(QString::fromStdString(pMaskText));
      break;
    default:
      break;
  }
  qEdit->setText(QString::fromStdString(pValue));
  // A value set by code raises no textEdited, so a start value that is too long is cut here.
  LimitChars();
  // from 2 pixels right of the prompt to 10 pixels before the right edge of "取消"
  int left = lbl_Prompt->x() + lbl_Prompt->width() + 2;
  // With "取消" at 426 and 100 wide this is 516; a prompt 80 wide gives left 97 and an edit 419
  // wide. A very long prompt still leaves the edit 40.
  int right = SBtn_No->x() + SBtn_No->width() - 10;
  qEdit->setGeometry(left, 16, std::max(40, right - left), 28);
}

void TFInputParent::LimitChars() {
  if (!qEdit || FMaxChars <= 0) return;
  // Counting code points makes a character that takes two UTF-16 units count as one, and the cut
  // cannot split it.
  QList<uint> cps = qEdit->text().toUcs4();
  if (cps.size() <= FMaxChars) return;
  int cursor = qEdit->cursorPosition();
  QString cut = QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData()), FMaxChars);
  qEdit->setText(cut);
  // setText moves the cursor to the end, so the former position is put back, limited to the
  // shorter text.
  qEdit->setCursorPosition(std::min<int>(cursor, cut.size()));
}

std::string TFInputParent::GetText() const { return qEdit ? Trim(qEdit->text().toStdString()) : ""; }

bool TFInputParent::ChkInput() {
  std::string text = GetText();
  std::string mess;
  if (!FIsEmpty) {
    switch (FDataType) {
      case dtNumber:
      case dtDouble:
      case dtMoney:
        // Text that falls back to the default 0 is refused like a typed 0; negative values pass.
        if (StrToFloatDef(text, 0) == 0) mess = "不能等于0！";
        break;
      case dtString:
      case dtLetter:
      case dtMask:
        if (text.empty()) mess = "不能为空，请输入内容！";
        break;
      default:
        break;
    }
  }
  // Asked only once the kind's own test has passed, and also when an empty value is allowed.
  if (mess.empty() && onCheck && onCheck(text)) mess = "输入的内容已经存在，不能重名！";
  if (!mess.empty()) {
    MarkInput(mess);
    return false;
  }
  if (qEdit) {
    TCon::ClearEditErr(qEdit);
    qEdit->setToolTip(QString());
  }
  lbl_Mess->clear();
  return true;
}

void TFInputParent::MarkInput(const std::string& mess) {
  QString m = QString::fromStdString(mess);
  if (qEdit) {
    qEdit->setToolTip(m);
    TCon::SetEditErr(qEdit, mess, false);
  }
  lbl_Mess->setText(lbl_Mess->fontMetrics().elidedText(m, Qt::ElideRight, lbl_Mess->width()));
  lbl_Mess->setToolTip(m);
}

// The flag is cleared so that a second call does not switch the input method on again.
void TFInputParent::done(int r) {
  if (FImeOff && qEdit) {
    TCon::OpenIme(qEdit);
    FImeOff = false;
  }
  TFFormParent::done(r);
}
