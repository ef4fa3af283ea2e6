/*
 * Edits a date range in two fields and writes it as text into the owner control. SetOwnerControl
 * remembers the owner and parses its text through TextToRange into the fields; from then on the
 * fields hold the range, and DateTo reads it back from them. Preset buttons and function keys meet
 * in KeySel, which fills the fields and confirms through SBtn_OkClick. Confirming and clearing
 * both write the owner's text first and then close; the close button leaves that text as it was.
 */
#include "uSelectDateTo.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/CaptionedControls.h"
#include "ui/uControlFun.h"
#include "ui/uPopupList.h"

namespace {

TSharedForm<TFSelectDateTo> gSelectDateTo;

// Caption of the preset of F1 .. F8.
const char* const kPresetCaptions[8] = {"今天", "昨天", "前天", "三天内", "本周", "本月", "本季", "本年"};
// Where each preset button stands: row, column (the first row holds F4 F3 F2 F1).
constexpr int kPresetPlace[8][2] = {{0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 3}, {1, 2}, {1, 1}, {1, 0}};

// Monday of the week of the day (day 0, 1899-12-30, was a Saturday).
TDateTime WeekStart(TDateTime zDay) {
  int64_t d = static_cast<int64_t>(zDay);
  // Day 2 is a Monday, so d - 2 modulo 7 counts the days since Monday: day 45000 gives 2 and the
  // week starts on 44998. The added 7 keeps the result from going negative for days before day 2,
  // such as day 1, which gives 6.
  int64_t sinceMonday = ((d - 2) % 7 + 7) % 7;
  return static_cast<TDateTime>(d - sinceMonday);
}

TDateTime ReadDate(const hsp::CapDateEdit* e) { return TFun::StrToDateA(e->DateText().toStdString()); }

}  // namespace

TFSelectDateTo::TFSelectDateTo(QWidget* parent) : TFToolFormParent(parent) {
  setObjectName(QStringLiteral("FSelectDateTo"));
  setFixedSize(370, 200);

  gb_Date = new QGroupBox(QStringLiteral("选择日期"), this);
  gb_Date->setObjectName(QStringLiteral("gb_Date"));
  gb_Date->setGeometry(10, 6, 350, 68);
  edtSDate = new hsp::CapDateEdit(gb_Date);
  edtSDate->setObjectName(QStringLiteral("edtSDate"));
  edtSDate->setGeometry(38, 28, 128, 28);
  edtSDate->SetCaption(QStringLiteral("从"));
  edtEDate = new hsp::CapDateEdit(gb_Date);
  edtEDate->setObjectName(QStringLiteral("edtEDate"));
  edtEDate->setGeometry(210, 28, 128, 28);
  edtEDate->SetCaption(QStringLiteral("至"));
  SetRange(Today(), Today());

  for (int i = 0; i < 8; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(kPresetCaptions[i]), this);
    b->setObjectName(QStringLiteral("SBtn_F%1").arg(i + 1));
    b->setToolTip(QStringLiteral("F%1").arg(i + 1));
    // Columns are 88 apart and rows 36: F1 (row 0, column 3) lands at x 274, y 82, and F8 (row 1,
    // column 0) at x 10, y 118.
    b->setGeometry(10 + kPresetPlace[i][1] * 88, 82 + kPresetPlace[i][0] * 36, 82, 30);
    // Neither Enter nor a click may draw a preset into the focus order: Enter does not press it,
    // and a click leaves the focus in the date field.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    // Goes the way of the key itself; this relies on Qt numbering F1 to F8 consecutively.
    connect(b, &QPushButton::clicked, this, [this, i] { KeySel(Qt::Key_F1 + i); });
    SBtn_Pre[i] = b;
  }

  SBtn_Clear = new QPushButton(QStringLiteral("清除"), this);
  SBtn_Clear->setObjectName(QStringLiteral("SBtn_Clear"));
  SBtn_Clear->setGeometry(10, 160, 82, 30);
  SBtn_Clear->hide();
  SBtn_Ok = new QPushButton(QStringLiteral("确定"), this);
  SBtn_Ok->setObjectName(QStringLiteral("SBtn_Ok"));
  SBtn_Ok->setGeometry(186, 160, 82, 30);
  BlueGetColoring(SBtn_Ok);
  SBtn_No = new QPushButton(QStringLiteral("关闭"), this);
  SBtn_No->setObjectName(QStringLiteral("SBtn_No"));
  SBtn_No->setGeometry(274, 160, 82, 30);
  connect(SBtn_Ok, &QPushButton::clicked, this, &TFSelectDateTo::SBtn_OkClick);
  connect(SBtn_No, &QPushButton::clicked, this, &TFSelectDateTo::CloseUp);
  connect(SBtn_Clear, &QPushButton::clicked, this, &TFSelectDateTo::SBtn_ClearClick);
}

void TFSelectDateTo::TextToRange(const std::string& zText, TDateTime zToday, TDateTime& zSDate,
                                 TDateTime& zEDate) {
  size_t gt = zText.find('>');
  std::string first = Trim(gt == std::string::npos ? zText : zText.substr(0, gt));
  std::string second = gt == std::string::npos ? std::string() : Trim(zText.substr(gt + 1));
  auto read = [zToday](const std::string& part) {
    TDateTime d;
    return TryStrToDate(part, d) ? d : DateOf(zToday);
  };
  // "2024-03-10 > 2024-03-05" reads as the 10th and the 5th and comes out as the 5th to the 10th.
  // "2024-03-10" alone leaves the second part empty and gives that day twice.
  TDateTime a = read(first);
  TDateTime b = second.empty() ? a : read(second);
  zSDate = std::min(a, b);
  zEDate = std::max(a, b);
}

bool TFSelectDateTo::PresetRange(int zIdx, TDateTime zToday, TDateTime& zSDate, TDateTime& zEDate) {
  const TDateTime today = DateOf(zToday);
  int y, m, d;
  DecodeDate(today, y, m, d);
  // Most presets end today; the two single-day cases below overwrite this. It is set before the
  // index is checked, so after a false result zEDate has changed and should not be used.
  zEDate = today;
  switch (zIdx) {
    case 0: zSDate = today; break;
    case 1: zSDate = zEDate = today - 1; break;
    case 2: zSDate = zEDate = today - 2; break;
    // Counts back three days besides today: on the 10th the range is the 7th to the 10th.
    case 3: zSDate = today - 3; break;
    case 4: zSDate = WeekStart(today); break;
    case 5: zSDate = TFun::DateMonthStart(today); break;
    case 6: zSDate = TFun::DateQuarterStart(today); break;
    case 7: zSDate = EncodeDate(y, 1, 1); break;
    default: return false;
  }
  return true;
}

void TFSelectDateTo::SetRange(TDateTime zSDate, TDateTime zEDate) {
  edtSDate->SetDateText(QString::fromStdString(TFun::DateToStrA(zSDate)));
  edtEDate->SetDateText(QString::fromStdString(TFun::DateToStrA(zEDate)));
}

void TFSelectDateTo::SetOwnerControl(QWidget* Owner) {
  // A null owner leaves the former owner and the range in place.
  if (!Owner) return;
  qOwnerControl = Owner;
  SetDateTo(TCon::EditText(Owner));
}

std::string TFSelectDateTo::DateTo() const { return TFun::DateTwoToStr(ReadDate(edtSDate), ReadDate(edtEDate)); }

void TFSelectDateTo::SetDateTo(const std::string& zText) {
  TDateTime s, e;
  TextToRange(zText, Today(), s, e);
  SetRange(s, e);
}

// Asks for the button's own hidden flag, not isVisible(), which would be false for as long as the
// window itself is not shown.
bool TFSelectDateTo::IsClear() const { return !SBtn_Clear->isHidden(); }

void TFSelectDateTo::SetIsClear(bool zIsClear) { SBtn_Clear->setVisible(zIsClear); }

bool TFSelectDateTo::KeySel(int Key) {
  TDateTime s, e;
  // The index is the distance from F1: F3 gives 2, while F9 gives 8, which PresetRange refuses, so
  // the key stays unused.
  if (Key < Qt::Key_F1 || !PresetRange(Key - Qt::Key_F1, Today(), s, e)) return false;
  // The fields must be set first, because SBtn_OkClick takes the range from them.
  SetRange(s, e);
  SBtn_OkClick();
  return true;
}

void TFSelectDateTo::SBtn_OkClick() {
  SetOwnerText(qOwnerControl, DateTo());
  CloseUp();
}

void TFSelectDateTo::SBtn_ClearClick() {
  // The fields are emptied too, so the window does not keep the old range; the owner gets an empty
  // text directly instead of one built by DateTo.
  edtSDate->SetDateText(QString());
  edtEDate->SetDateText(QString());
  SetOwnerText(qOwnerControl, "");
  CloseUp();
}

void TFSelectDateTo::CloseUp() { CloseOwnerPopup(qOwnerControl, this); }

void TFSelectDateTo::keyPressEvent(QKeyEvent* e) {
  // F1 .. F8 reach the window also from its inputs, which leave them unused
  if (KeySel(e->key())) return;
  TFToolFormParent::keyPressEvent(e);
}

void SelectDateToKey(int Key) {
  // A hidden instance ignores the key; otherwise F1 to F8 would write a date into the owner it
  // last served.
  if (TFSelectDateTo* w = gSelectDateTo.Get(); w && w->isVisible()) w->KeySel(Key);
}

TFSelectDateTo* FSelectDateTo() { return gSelectDateTo.Get(); }

TFSelectDateTo* CreateSelectDateTo() { return gSelectDateTo.Create(); }

void FreeSelectDateTo() { gSelectDateTo.Free(); }
