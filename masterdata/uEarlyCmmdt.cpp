/*
 * Builds a settings page with a grid of switches and six price caption boxes, and moves values
 * between these widgets and a TEarlyCmmdtC. The constructor only creates widgets; Init creates the
 * data object and fills them, so it has to run before ReturnSaveData has anything to give.
 * ReturnSaveData gathers ticks and texts and leaves the final object to the data class, and
 * SaveData posts that object. The widget arrays follow the order of the switch table and of the
 * price levels, which ties both directions together by index.
 */
#include "masterdata/uEarlyCmmdt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TFrEarlyCmmdt::TFrEarlyCmmdt(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName(QStringLiteral("FrEarlyCmmdt"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 10);
  lay->setSpacing(12);

  auto* gbSwitch = new QGroupBox(QStringLiteral("商品信息设置"), this);
  gbSwitch->setObjectName(QStringLiteral("gb_Cmmdt"));
  auto* grid = new QGridLayout(gbSwitch);
  grid->setContentsMargins(16, 14, 16, 10);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(2);
  const auto& switches = TEarlyCmmdtC::Switches();
  for (size_t i = 0; i < switches.size(); ++i) {
    const TEarlyCmmdtC::TSwitch& s = switches[i];
    auto* box = new QCheckBox(QString::fromUtf8(s.Caption), gbSwitch);
    box->setObjectName(QStringLiteral("chk_Cms_%1").arg(s.Bit));
    auto* hint = new QLabel(QString::fromUtf8(s.Hint), gbSwitch);
    hint->setObjectName(QStringLiteral("lbl_Cms_%1").arg(s.Bit));
    hint->setStyleSheet(QStringLiteral("color: #8a97a8; padding-left: 22px;"));
    hint->setWordWrap(true);
    // Two switches stand side by side and each takes two grid rows, the hint under its box: index
    // 3 gives column 1, with the box in row 2 and the hint in row 3.
    const int row = static_cast<int>(i / 2) * 2, col = static_cast<int>(i % 2);
    grid->addWidget(box, row, col);
    grid->addWidget(hint, row + 1, col);
    // A hidden switch still gets its box, so each entry of chk_Cms is a valid pointer and the
    // loops in Init and ReturnSaveData need no check.
    box->setVisible(s.Shown);
    hint->setVisible(s.Shown);
    chk_Cms[i] = box;
    // toggled also fires when code calls setChecked, which is why Init brackets its filling with
    // SetIsSysUpdate.
    connect(box, &QCheckBox::toggled, this, &TFrEarlyCmmdt::MarkEdited);
  }
  lay->addWidget(gbSwitch);

  auto* gbPrice = new QGroupBox(QStringLiteral("自定义商品单价类别"), this);
  gbPrice->setObjectName(QStringLiteral("gb_Price"));
  auto* prices = new QGridLayout(gbPrice);
  prices->setContentsMargins(16, 14, 16, 12);
  prices->setHorizontalSpacing(10);
  prices->setVerticalSpacing(10);
  const char* const names[6] = {"edt_Pr", "edt_LOW", "edt_WTO", "edt_VIP", "edt_Net", "edt_CHAN"};
  const char* const labels[6] = {"价格一：", "价格二：", "价格三：", "价格四：", "价格五：", "价格六："};
  // These addresses let the loop set the named members; names, labels and edits must keep the same
  // order, which is also that of Captions().
  QLineEdit** edits[6] = {&edt_Pr, &edt_LOW, &edt_WTO, &edt_VIP, &edt_Net, &edt_CHAN};
  for (int i = 0; i < 6; ++i) {
    auto* e = new QLineEdit(gbPrice);
    e->setObjectName(QString::fromLatin1(names[i]));
    e->setMaxLength(TEarlyCmmdtC::kCaptionLength);
    e->setFixedWidth(120);
    // Three pairs of label and box fill a row: index 4 gives row 1, with the label in column 2 and
    // the box in column 3.
    const int row = i / 3, col = (i % 3) * 2;
    prices->addWidget(new QLabel(QString::fromUtf8(labels[i]), gbPrice), row, col, Qt::AlignRight);
    prices->addWidget(e, row, col + 1);
    *edits[i] = e;
    // textEdited fires for typing only, not for setText, so filling the boxes in Init does not
    // reach this handler.
    connect(e, &QLineEdit::textEdited, this, [this, e] { EditChange(e); });
  }
  // Column 6 lies to the right of the last box and takes the spare width, keeping the pairs
  // together on the left.
  prices->setColumnStretch(6, 1);
  lay->addWidget(gbPrice);
  auto* note = new QLabel(QStringLiteral("提示：单价类别名称最多4个字，留空则使用默认名称。"), this);
  note->setObjectName(QStringLiteral("lbl_Tip"));
  note->setStyleSheet(QStringLiteral("color: #8a97a8;"));
  lay->addWidget(note);
  lay->addStretch(1);
}

TFrEarlyCmmdt::~TFrEarlyCmmdt() = default;

// Index 0 is price level 1. Init and ReturnSaveData both rely on this order, so a swap here would
// bind two boxes to the wrong levels.
std::array<QLineEdit*, 6> TFrEarlyCmmdt::Captions() const { return {edt_Pr, edt_LOW, edt_WTO, edt_VIP, edt_Net, edt_CHAN}; }

void TFrEarlyCmmdt::Init() {
  // A fresh data object on each call drops the earlier state. A page parameter that is no object
  // yields a null reference, which makes the data class start from the logon context.
  FC = std::make_unique<TEarlyCmmdtC>(Pamm().IsObject() ? Pamm().O("Data") : ISuperObject());
  SetIsSysUpdate(true);
  const auto& switches = TEarlyCmmdtC::Switches();
  for (size_t i = 0; i < switches.size(); ++i) chk_Cms[i]->setChecked(FC->Has(switches[i].Bit));
  const auto edits = Captions();
  for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(Q(FC->Captions()[i]));
  SetIsSysUpdate(false);
  // Cleared last, so the freshly filled page starts as unedited.
  SetIsEdit(false);
}

ISuperObject TFrEarlyCmmdt::ReturnSaveData() {
  // Before Init there are no stored bits to merge with, so a null reference is returned.
  if (!FC) return {};
  int64_t bits = 0;
  const auto& switches = TEarlyCmmdtC::Switches();
  // The hidden box is read as well, but SaveObject ignores its tick and uses the stored bit.
  for (size_t i = 0; i < switches.size(); ++i)
    if (chk_Cms[i]->isChecked()) bits |= switches[i].Bit;
  TEarlyCmmdtC::TCaptions captions;
  const auto edits = Captions();
  for (size_t i = 0; i < edits.size(); ++i) captions[i] = edits[i]->text().toStdString();
  return FC->SaveObject(bits, captions);
}

bool TFrEarlyCmmdt::SaveData(bool aIsShowTip) {
  const bool ok = TEarlyCmmdtC::Save(ReturnSaveData(), aIsShowTip);
  SetIsEdit(false);
  return ok;
}
