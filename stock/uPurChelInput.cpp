/*
 * Asks for the quantity, batch number and production date of one line and returns them as an
 * object. SetLine fills the inputs and stores the shelf life in qShelDays, which from then on
 * decides the rows Place shows, the checks CheckInput makes and the fields RtnData returns. The OK
 * button closes with 6 once CheckInput passes, and ShowPurChelInput reads the result after that.
 * An event filter on the inputs moves the focus on Enter and swallows surplus date separators.
 */
#include "stock/uPurChelInput.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "ui/uDialog.h"

namespace {

constexpr int kLeft = 20, kCaptionW = 80, kInputW = 220, kRowH = 30, kGap = 10;

// The two date types are converted through "yyyy-MM-dd" text, so neither side depends on how the
// other counts days.
QDate ToQDate(TDateTime d) {
  return QDate::fromString(QString::fromStdString(TFun::DateToStrA(d)), QStringLiteral("yyyy-MM-dd"));
}

TDateTime FromQDate(const QDate& d) {
  TDateTime out = 0;
  TryStrToDate(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString(), out);
  return out;
}

bool IsEnter(QEvent* e) {
  // The type has to be tested first, because the cast below is valid for key events alone.
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

}  // namespace

void MarkIMEIInput(QWidget* zInput, QLabel* zMess, const std::string& zText) {
  if (zInput) zInput->setStyleSheet(zText.empty() ? QString() : QStringLiteral("border: 1px solid #E02020;"));
  if (zMess) zMess->setText(QString::fromStdString(zText));
  // Focus moves just when there is a message, so clearing marks leaves the user where they are.
  if (zInput && !zText.empty()) zInput->setFocus();
}

TFPurChelInput::TFPurChelInput(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FPurChelInput"));
  auto caption = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  lbl_Num = caption("lbl_Num", "数量：");
  edt_Num = new QLineEdit(this);
  edt_Num->setObjectName(QStringLiteral("edt_Num"));
  // The pattern also lets through an empty text, "-" and ".", as well as negative numbers, so
  // CheckInput must still parse and range-check the quantity.
  edt_Num->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,12}(\\.\\d{0,6})?")),
                                                        edt_Num));
  lbl_Shel = caption("lbl_Shel", "保质期：");
  edt_Shel = new QLineEdit(this);
  edt_Shel->setObjectName(QStringLiteral("edt_Shel"));
  edt_Shel->setReadOnly(true);
  lbl_Date = caption("lbl_Date", "生产日期：");
  edt_Date = new QDateEdit(this);
  edt_Date->setObjectName(QStringLiteral("edt_Date"));
  edt_Date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edt_Date->setCalendarPopup(true);
  lbl_SN = caption("lbl_SN", "批号：");
  edt_SN = new QLineEdit(this);
  edt_SN->setObjectName(QStringLiteral("edt_SN"));
  edt_SN->setMaxLength(50);
  lbl_Mess = new QLabel(this);
  lbl_Mess->setObjectName(QStringLiteral("lbl_Mess"));
  lbl_Mess->setStyleSheet(QStringLiteral("color: #E02020;"));
  lbl_Mess->setWordWrap(true);
  // The buttons get an empty rectangle here because their position depends on the visible rows;
  // Place sets it.
  btn_Ok = AddButton("btn_Ok", QStringLiteral("确定"), QRect());
  btn_Cancel = AddButton("btn_Cancel", QStringLiteral("取消"), QRect());
  BlueGetColoring(btn_Ok);
  RedGetColoring(btn_Cancel);
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    if (CheckInput()) done(6);
  });
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { done(7); });
  connect(edt_Date, &QDateEdit::editingFinished, this, [this] { DateLeft(); });
  for (QWidget* w : {static_cast<QWidget*>(edt_Num), static_cast<QWidget*>(edt_Date), static_cast<QWidget*>(edt_SN)})
    w->installEventFilter(this);
  // Place touches all the widgets, so it comes last; qShelDays is still 0 and the shelf life rows
  // start hidden.
  Place();
}

void TFPurChelInput::SetLine(const ISuperObject& zLine) {
  setWindowTitle(QString::fromStdString(TJons::S(zLine, col::sre_CmNM) + "->批号/保质期"));
  edt_Num->setText(QString::fromStdString(TFun::FloatToStrB(TJons::DV(zLine, col::sre_Num), 6)));
  edt_SN->setText(QString::fromStdString(TJons::S(zLine, col::sre_IMEI)));
  qShelDays = static_cast<int>(TJons::IV(zLine, col::sre_ShelDays));
  if (qShelDays > 0) {
    edt_Shel->setText(QString::fromStdString(TFun::ShelToMonthCn(qShelDays)));
    TDateTime d = 0;
    const bool isDate = TryStrToDate(TJons::S(zLine, col::sre_ShelSDate), d) && TFun::IsDateValid(d);
    // setDate does not emit editingFinished, so the batch number taken from the line stays until
    // the user leaves the date box.
    edt_Date->setDate(ToQDate(isDate ? d : Today()));
  }
  // the batch of a commodity with shelf life is its production date
  edt_SN->setReadOnly(qShelDays > 0);
  edt_SN->setStyleSheet(qShelDays > 0 ? QStringLiteral("background: #EEF0F3;") : QString());
  // Repeated here because qShelDays may have changed the set of visible rows.
  Place();
}

// Hidden rows take no height. Without shelf life two rows put the message at y = 100 and the
// buttons at 146, for a height of 198; with it four rows give 180, 226 and 278. The width is 346
// in both cases.
void TFPurChelInput::Place() {
  const bool shel = qShelDays > 0;
  lbl_Shel->setVisible(shel);
  edt_Shel->setVisible(shel);
  lbl_Date->setVisible(shel);
  edt_Date->setVisible(shel);
  int y = 20;
  auto row = [&](QLabel* l, QWidget* w) {
    // isHidden tells what was asked for this widget itself; isVisible would be false for all of
    // them before the dialog is shown.
    if (w->isHidden()) return;
    l->setGeometry(kLeft, y, kCaptionW, kRowH);
    w->setGeometry(kLeft + kCaptionW + 6, y, kInputW, kRowH);
    y += kRowH + kGap;
  };
  row(lbl_Num, edt_Num);
  row(lbl_Shel, edt_Shel);
  row(lbl_Date, edt_Date);
  row(lbl_SN, edt_SN);
  const int w = kLeft * 2 + kCaptionW + 6 + kInputW;
  lbl_Mess->setGeometry(kLeft, y, w - 2 * kLeft, 36);
  y += 36 + kGap;
  btn_Cancel->setGeometry(w - kLeft - 80, y, 80, 32);
  btn_Ok->setGeometry(w - kLeft - 170, y, 80, 32);
  setFixedSize(w, y + 32 + 20);
}

// A production date of 2026-11-01 gives the batch "20261101". Without shelf life the hidden date
// box must not overwrite a typed batch.
void TFPurChelInput::DateLeft() {
  if (qShelDays > 0) edt_SN->setText(edt_Date->date().toString(QStringLiteral("yyyyMMdd")));
}

// CheckInput and RtnData both use this, so the expiry that was checked is the one returned. It has
// meaning just while qShelDays is above 0.
std::string TFPurChelInput::Expiry() const {
  return TFun::DateToStrA(TFun::ShelToMonthDt(FromQDate(edt_Date->date()), qShelDays));
}

bool TFPurChelInput::CheckInput() {
  // Old marks go first, so that after a refusal just the first failing input is marked.
  for (QWidget* w : {static_cast<QWidget*>(edt_Num), static_cast<QWidget*>(edt_Date), static_cast<QWidget*>(edt_SN)})
    MarkIMEIInput(w, lbl_Mess, "");
  double num = 0;
  // The EqualFloat test also refuses a positive amount so small that it counts as zero.
  if (!TryStrToFloat(edt_Num->text().toStdString(), num) || num <= 0 || TFun::EqualFloat(num, 0) == 0) {
    MarkIMEIInput(edt_Num, lbl_Mess, "请输入商品数量！");
    return false;
  }
  if (qShelDays <= 0) {
    // A batch of blanks counts as missing, matching the trimming in RtnData.
    if (Trim(edt_SN->text().toStdString()).empty()) {
      MarkIMEIInput(edt_SN, lbl_Mess, "请输入批号！");
      return false;
    }
    return true;
  }
  // Goods that expire today are refused; the expiry has to be tomorrow or later.
  if (TFun::EqualDate(TFun::StrToDateA(Expiry()), Today()) <= 0) {
    MarkIMEIInput(edt_Date, lbl_Mess, "请输入正确的生产日期（漏输入或加上保质期当前已经过期）！");
    return false;
  }
  return true;
}

// Makes no checks of its own, so it is meant to be called after CheckInput has passed.
ISuperObject TFPurChelInput::RtnData() {
  ISuperObject r = ISuperObject::Object();
  double num = 0;
  TryStrToFloat(edt_Num->text().toStdString(), num);
  r.SetD(col::sre_Num, num);
  std::string sn = Trim(edt_SN->text().toStdString());
  if (qShelDays > 0) {
    r.SetS(col::sre_ShelSDate, TFun::DateToStrA(FromQDate(edt_Date->date())));
    r.SetS(col::sre_ShelEDate, Expiry());
    // Covers a line that came without a batch and was confirmed before the date box wrote one.
    if (sn.empty()) sn = edt_Date->date().toString(QStringLiteral("yyyyMMdd")).toStdString();
  }
  r.SetS(col::sre_IMEI, sn);
  return r;
}

// Decides whether a separator key is dropped. The last digit of "2026" is noted in the year
// section; the box then moves to the month, so a "-" that follows finds another section and is
// taken. After "5" in the month the section may be unchanged, and then "-" passes and moves on as
// usual.
bool TFPurChelInput::DateKeyTaken(const QKeyEvent* k) {
  const QString t = k->text();
  const bool digit = t.size() == 1 && t[0].isDigit();
  const bool separator = t == u"-" || t == u"/" || t == u".";
  // "2026-11-01" typed whole: "2026" fills the year and the box goes on to
  // the month, so that "-" must not move it on again to the day
  const bool taken = separator && FAfterDigit && edt_Date->currentSectionIndex() != FDigitSection;
  // A dropped separator clears the flag too, so a second one in a row reaches the box.
  FAfterDigit = digit;
  // The filter runs before the box handles the key, so this is the section the digit was typed
  // into, not the one the box moves to.
  if (digit) FDigitSection = edt_Date->currentSectionIndex();
  return taken;
}

bool TFPurChelInput::eventFilter(QObject* obj, QEvent* e) {
  // This test stands before the Enter handling so that each key pressed in the date box updates
  // the digit state.
  if (obj == edt_Date && e->type() == QEvent::KeyPress && DateKeyTaken(static_cast<QKeyEvent*>(e))) return true;
  // A digit typed before the box lost the focus must not swallow a separator typed after
  // returning.
  if (obj == edt_Date && e->type() == QEvent::FocusIn) FAfterDigit = false;
  if (!IsEnter(e)) return TFFormParent::eventFilter(obj, e);
  if (obj == edt_Num) {
    if (edt_Date->isVisibleTo(this))
      edt_Date->setFocus();
    else if (!edt_SN->isReadOnly())
      edt_SN->setFocus();
    else
      btn_Ok->setFocus();
  } else if (obj == edt_Date) {
    // The Enter is consumed below and never reaches the date box, so the batch is written here
    // directly.
    DateLeft();
    btn_Ok->setFocus();
  } else if (obj == edt_SN && !edt_SN->text().trimmed().isEmpty()) {
    btn_Ok->setFocus();
  }
  // Enter is consumed even when the batch is empty, so the focus simply stays there.
  return true;
}

ISuperObject ShowPurChelInput(const ISuperObject& zLine) {
  TFPurChelInput dlg;
  dlg.SetLine(zLine);
  if (TDlg::ShowDlgM(&dlg) != 6) return ISuperObject();
  return dlg.RtnData();
}
